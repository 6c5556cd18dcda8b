/*
 * Turns a topic key into a finished set of help texts: topic() compares the key with a chain of
 * literals, and the matching branch builds its HelpTopic on the spot. Each branch goes through
 * makeTopic, and the two topics that offer a follow-up button then pass the result to
 * addRelatedAction before returning it. Nothing is cached or shared between calls, so a topic
 * fetched earlier keeps the language it was built in until it is fetched again. The keys are plain
 * identifiers and stay outside tr().
 */
#include "HelpContent.h"

namespace {

// Fills the text fields only. The related-action fields keep their defaults from HelpTopic, so a
// topic has no follow-up button until addRelatedAction is called on it. Title, summary and note
// are all QString and arrive already translated; swapping two of them still compiles and only
// shows up on screen.
HelpTopic makeTopic(const QString &key, const QString &title, const QString &summary,
                    const QStringList &bullets, const QString &note)
{
    HelpTopic topic;
    topic.key = key;
    topic.title = title;
    topic.summary = summary;
    topic.bullets = bullets;
    topic.note = note;
    //: Accessible description of a help button; %1 is the topic title.
    topic.accessibleDescription = HelpContent::tr("%1 — help topic").arg(title);
    // With no translation installed, the title "About Hardness" gives the description "About
    // Hardness — help topic". HelpContent::tr is spelled out because a free function has no tr()
    // of its own, and it keeps this text in the same translation context as the others.
    return topic;
}

// Sets the flag, the action and the label together, since the flag alone would announce a button
// with neither a target nor a text. The topic is changed in place; relatedActionAvailable stays
// true, so it is up to the host to switch the action off.
void addRelatedAction(HelpTopic &topic, HelpRelatedAction action, const QString &label)
{
    topic.hasRelatedAction = true;
    topic.relatedAction = action;
    topic.relatedActionLabel = label;
}

} // namespace

// Returns from the first literal that matches. The keys all differ, so the order of the branches
// has no effect, but a second branch with a key already used would never be reached. The number of
// bullets runs from three to seven, so a view cannot count on a fixed number of rows.
HelpTopic HelpContent::topic(const QString &key)
{
    // Adjacent literals are joined into one source text, so a piece that breaks off inside a
    // sentence has to keep its trailing space. Translations are looked up by the joined text, so
    // editing any piece detaches the existing translation.
    if (key == QLatin1String("egg_system")) {
        return makeTopic(
            key, tr("About the Egg System"),
            tr("The application sorts the egg content of a recipe into Fresh Eggs, Whole Egg Powder "
               "(WEP) or Mixed, based on what the recipe contains."),
            {tr("Fresh eggs, whole egg powder and mixed are separate, explicit sources; the "
                "application never guesses between them."),
             tr("Albumin is a structural ingredient and is never counted as whole egg powder."),
             tr("Switching the egg source changes how hydration and structure are summarised, not "
                "the formula itself.")},
            tr("This panel explains the classification; it does not change any calculation."));
    }
    // Held in a non-const local because the related action is added after makeTopic has returned.
    if (key == QLatin1String("recipe_diagnosis")) {
        HelpTopic t = makeTopic(
            key, tr("About Recipe Diagnosis"),
            tr("A compact overview of the key recipe metrics: protein, structure, binding, "
               "solubility, leakage, hardness, digestibility and energy."),
            {tr("Each metric reflects the recipe exactly as it is built."),
             tr("The diagnosis is analytical guidance, not a guarantee of fishing performance."),
             tr("The detailed diagnostics give the full breakdown of every metric.")},
            tr("The diagnosis summarises the existing analysis and does not predict catch "
               "results."));
        // Gives the reader a way to the breakdown that the last bullet mentions. The enum value
        // only names what to open; opening it is left to the host.
        addRelatedAction(t, HelpRelatedAction::OpenDetailedDiagnostics,
                         tr("View Detailed Diagnostics"));
        return t;
    }
    // Keeps certainty about the data apart from the quality of the recipe. The recipe_character
    // topic refers to Data Confidence by name, so a new name here has to be carried over there.
    if (key == QLatin1String("data_confidence")) {
        return makeTopic(
            key, tr("About Data Confidence"),
            tr("Shows how complete and reliable the ingredient data behind this recipe is. It is "
               "not a measure of recipe quality."),
            {tr("Confidence rests on the completeness and reliability of the ingredient data."),
             tr("A recipe can be well built at moderate confidence; the two are independent."),
             tr("Unknown values are treated as unknown, never as zero.")},
            tr("Low confidence means less certain data, not a poor recipe."));
    }
    // Sets Hardness against Binding because both appear as separate metrics in the
    // recipe_diagnosis summary and are easily mixed up.
    if (key == QLatin1String("hardness")) {
        return makeTopic(
            key, tr("About Hardness"),
            tr("An estimate of how firm the finished bait can become, from the structural and heat-setting "
               "ingredients of the mix."),
            {tr("Binders, egg protein and dense meals raise the estimate; oils, soluble powders and coarse "
                "particles lower it."),
             tr("Hardness is not Binding: binding is how well the dough holds together while it is rolled and "
                "cooked."),
             tr("Boiling time, drying and storage change the real hardness and are only partly modelled.")},
            tr("Use the estimate to compare recipes; test a few baits in the water before relying on it."));
    }
    // Covers findings only; advice on what to change is the subject of suggested_improvements.
    if (key == QLatin1String("critical_points")) {
        return makeTopic(
            key, tr("About Critical Points"),
            tr("Important issues found by the existing diagnostics that deserve attention before "
               "production."),
            {tr("Nothing extra is calculated for this list."),
             tr("The points are informational and are never corrected automatically."),
             tr("You decide whether and how to change the recipe.")},
            tr("This list never modifies the recipe."));
    }
    // The first bullet and the note make the same promise, that a change needs an explicit action,
    // so they have to be edited together.
    if (key == QLatin1String("suggested_improvements")) {
        return makeTopic(
            key, tr("About Suggested Improvements"),
            tr("Advisory changes generated from the existing analysis of the recipe."),
            {tr("Suggestions are advice only; Improve never applies a change by itself."),
             tr("You choose whether to act on a suggestion."),
             tr("Locked recipe versions cannot be altered by suggestions.")},
            tr("Applying an improvement always needs an explicit action from you."));
    }
    // Commit Batch, the Batches tab and the Production Log are written out inside the sentences,
    // so renaming one of them in the interface does not update it here.
    if (key == QLatin1String("batch_scaling")) {
        return makeTopic(
            key, tr("About Batch Scaling"),
            tr("Previews the ingredient and liquid quantities for a target batch size."),
            {tr("Changing the target weight only updates the preview."),
             tr("Commit Batch on the Batches tab records the batch in the Production Log."),
             tr("The preview follows the selected recipe version.")},
            tr("The preview commits nothing; only Commit Batch records history."));
    }
    // The subject is Physics Confidence, meaning how much of the input data is known; the expected
    // behaviour of the bait belongs to hookbait_performance. Explicit, Estimated and Missing are
    // the only grades the text allows for.
    if (key == QLatin1String("hookbait_setup")) {
        return makeTopic(
            key, tr("About Hookbait Setup"),
            tr("Summarises the recipe's Physics Confidence: how much of the input data behind the "
               "hookbait behaviour is known."),
            {tr("Evidence is grouped as Explicit, Estimated or Missing, never as Verified."),
             tr("Explicit means the value was provided directly; Estimated means it was inferred."),
             tr("The summary is qualitative.")},
            tr("Physics Confidence describes data completeness only, not fishing performance."));
    }
    // Counterpart of hookbait_setup: this one describes behaviour, as relative comparisons, and
    // names hook weight and hook diameter as forces left out.
    if (key == QLatin1String("hookbait_performance")) {
        return makeTopic(
            key, tr("About Hookbait Performance"),
            tr("A relative, qualitative summary of the expected behaviour of the bait."),
            {tr("Values are relative comparisons, not measurements."),
             tr("The forces of hook weight and hook diameter are not modelled."),
             tr("Water testing is the best way to confirm the real behaviour.")},
            tr("Treat this as a starting indicator and always confirm it by water testing."));
    }
    // The title names no metric, so the accessible description reads just "About this score — help
    // topic". The metric's own name, Boilie Recipe Quality, appears only in the last bullet.
    if (key == QLatin1String("score_context")) {
        return makeTopic(
            key, tr("About this score"),
            tr("The live score measures how well the current composition meets the application's "
               "technical performance criteria. It does not rate single ingredients."),
            {tr("A lower score does not mean a poor ingredient; the formula as a whole may have "
                "left the target ranges."),
             tr("Removing an ingredient can raise the score."),
             tr("A change of the dry total changes the proportions of the remaining ingredients."),
             tr("Current formulation means the recipe as it is now; no completion percentage is "
                "invented without an explicit target."),
             tr("An optimization goal guides the ranking of the advisor and the optimizer but "
                "does not change the headline technical score of Boilie Recipe Quality.")},
            tr("This explanation is presentation only and recalculates nothing."));
    }
    // Concerns the state of the local data files, whereas data_confidence concerns how well the
    // ingredient values are known.
    if (key == QLatin1String("data_health")) {
        return makeTopic(
            key, tr("About Data Health"),
            tr("Check Data Health inspects your local data files for problems such as missing or "
               "damaged entries."),
            {tr("Warnings do not mean the data is unusable; many are informational."),
             tr("Not every issue is repaired automatically."),
             tr("Create a backup before running a restore.")},
            tr("Some issues need a manual review or help from support."));
    }
    // Introduces terms that the two topics after it use without explaining them: the base, sensory
    // and functional split for recipe_character_change, and Technical Neutral Base and Character
    // Confidence for recipe_character_optimization. Rename them in all three together.
    if (key == QLatin1String("recipe_character")) {
        HelpTopic t = makeTopic(
            key, tr("About Recipe Character"),
            tr("The interpreted identity of a formulation: its base food direction, sensory "
               "accents and functional context. It is not a measure of recipe quality and not a "
               "catch prediction."),
            {tr("Base Identity covers food and mix foundations such as fishmeal, crustacean or "
                "dairy."),
             tr("Sensory Direction covers flavour and signal evidence such as sweet, spicy or "
                "marine."),
             tr("Functional Context covers technical roles such as a technical neutral base or "
                "hookbait materials."),
             tr("Character Clarity, Complexity and Character Confidence are separate from quality "
                "and from Data Confidence."),
             tr("A Technical Neutral Base is a stable technical framework without a final food or "
                "sensory direction."),
             tr("Unknown means the character evidence is incomplete, not that the recipe is "
                "invalid."),
             tr("Some yeast and processing classifications remain uncertain.")},
            tr("The character is observational and changes no scores, warnings or recipes."));
        addRelatedAction(t, HelpRelatedAction::OpenCharacterDetails, tr("View Character Details"));
        return t;
    }
    // Lists the four drift bands from least to most change; recipe_character_optimization shortens
    // the last two to Meaningful and Fundamental. The third and fourth bullets separate two
    // comparisons: a version against its predecessor, and the two sides picked in the compare
    // view.
    if (key == QLatin1String("recipe_character_change")) {
        return makeTopic(
            key, tr("About Character Change"),
            tr("Shows how the character differs between two derived snapshots, described as "
               "drift."),
            {tr("Drift is banded as Preserved, Slightly Shifted, Meaningfully Changed or "
                "Fundamentally Changed."),
             tr("The Base, Sensory and Functional lanes are compared independently."),
             tr("Version comparison uses the previous canonical version of the same recipe "
                "family."),
             tr("The left/right comparison of the compare view uses the selected recipes and "
                "versions."),
             tr("Low confidence limits certainty but does not invent Unknown availability."),
             tr("No overall winner or improvement claim is shown.")},
            tr("Drift is observational and changes nothing."));
    }
    // The bullets rank technical rules first and character second, which is why the last one
    // limits reordering to candidates that are nearly equal technically.
    if (key == QLatin1String("recipe_character_optimization")) {
        return makeTopic(
            key, tr("About Character-Aware Optimization"),
            tr("Character-aware ranking uses the detected character as soft context when "
               "explaining and ordering otherwise valid optimizer or advisor candidates, without "
               "changing technical scores."),
            {tr("Technical constraints, eligibility and minimum-improvement rules stay primary."),
             tr("Character-preserving does not mean technically better."),
             tr("A Meaningful or Fundamental change is descriptive, not a fault."),
             tr("A Technical Neutral Base is not forced to stay neutral."),
             tr("Low Character Confidence limits the influence on the ranking."),
             tr("Applying an optimization stays an explicit decision of yours."),
             tr("Prefer character-preserving suggestions reorders only within a small "
                "technical-equivalence band.")},
            tr("Character impact never excludes a valid candidate and never changes the recipe "
               "by itself."));
    }
    // Reached for an unknown or empty key. The returned topic has an empty key field too, which
    // lets a caller tell it from a real one; no error is reported.
    return {};
}
