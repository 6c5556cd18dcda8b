/*
 * Rewords finished advice items, swapping titles for softer ones and adding notes to the reasons.
 * The two note passes work alike: they first reduce the analysis to a few flags, then walk the
 * items and choose by title which ones get a note. The title thus serves as an item's identity, so
 * items must be titled before the passes run, in the interface language active at that time. Both
 * passes know the normal and the softened wording of the titles they look for, so they can run
 * before or after `fineTuneTitle`.
 */
#include "advisor/AdviceTitlesAndNotes.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>

namespace {

struct Text
{
    // Gives the free functions here a `tr` of their own. The context has to stay equal to the one
    // in the `QT_TRANSLATE_NOOP` marks; under another one the lookup would miss and return the
    // English source, which matches no translated title.
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

void appendNote(RecipeImprovementItem &item, const QString &note)
{
    // Searching for the whole note keeps a repeated pass from adding it twice, as long as the
    // language, and with it the text, is unchanged.
    if (note.isEmpty() || item.reason.contains(note))
        return;
    if (!item.reason.isEmpty())
        item.reason += QLatin1Char(' ');
    item.reason += note;
}

bool titleContainsAny(const QString &title, std::initializer_list<const char *> titles)
{
    for (const char *t : titles) {
        // A part of the title is enough, unlike in `fineTuneTitle`: in English, "Fine-tune oil
        // load context" is also found by "Fine-tune oil load".
        if (title.contains(Text::tr(t)))
            return true;
    }
    return false;
}

bool isSolubleAttractionItem(const RecipeImprovementItem &item)
{
    return titleContainsAny(item.title, {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Improve soluble attraction"),
                                         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune soluble attraction")});
}

bool isType(const DetectedInteraction &entry, std::initializer_list<RelationshipType> types)
{
    for (const RelationshipType type : types) {
        if (entry.relationshipType == type)
            return true;
    }
    return false;
}

} // namespace

namespace RecipeImprovementAdvisor {

QString fineTuneTitle(const QString &title)
{
    // Each pair holds the normal title and its softer form. The macro only marks the literals for
    // extraction, so the table keeps source texts and translation happens at each comparison; a
    // change of language needs no rebuild.
    static const char *const pairs[][2] = {
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Reduce oil load"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune oil load")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Review oil load trade-off"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune oil load context")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Stabilize breakdown"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune breakdown stability")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Improve amino balance"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune amino balance")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Improve soluble attraction"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune soluble attraction")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Improve Binding"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune Binding")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Improve digestibility"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune digestibility")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Strengthen nutritional profile"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune nutritional profile")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Increase energy signal"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune energy signal")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Reduce Hardness"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune Hardness")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Improve shelf stability support"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune shelf stability support")},
        {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Balance buoyancy and leakage"),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune buoyancy and leakage")},
    };
    for (const auto &pair : pairs) {
        if (title == Text::tr(pair[0]))
            return Text::tr(pair[1]);
    }
    // A softened title is not the first entry of any pair, so it comes back as it is and a second
    // call changes nothing more.
    return title;
}

void addInteractionNotes(RecipeImprovementAdvice &advice, const RecipeCompositionInsight &insight)
{
    const IngredientRelationshipSnapshot &relationships = insight.interactionEvidence;
    // Candidates without a detected interaction pass this check but leave the flags below at their
    // start values, and then no note is added.
    if (relationships.candidateRelationshipCount <= 0 && relationships.detectedInteractions.isEmpty())
        return;
    bool attractionActive = false;
    bool binderActive = false;
    bool conflictActive = false;
    bool oilRelevantSeen = false;
    // Weak until shown otherwise: one active, positive oil entry clears it for good. It counts
    // only together with `oilRelevantSeen`, or a recipe without any oil relationship would get the
    // oil note.
    bool oilSupportWeak = true;
    const auto hasDomain = [](const DetectedInteraction &entry, const char *domain) {
        return entry.affectedDomains.contains(QLatin1String(domain));
    };
    for (const DetectedInteraction &entry : relationships.detectedInteractions) {
        // Skipped entries do not count as seen either, so a suppressed oil relationship alone
        // brings no note.
        if (entry.activationState == RelationshipActivationState::Suppressed || entry.experimental)
            continue;
        const bool active = entry.activationState == RelationshipActivationState::Active
                            || entry.activationState == RelationshipActivationState::PartiallyActive;
        const bool positive = entry.polarity == RelationshipPolarity::Positive;
        // A domain or a type is enough, and the tests do not exclude each other: one entry
        // affecting "Attraction" and "Binding" can set both flags.
        const bool attraction = hasDomain(entry, "Attraction") || hasDomain(entry, "Solubility")
                                || isType(entry, {RelationshipType::Complementary, RelationshipType::Synergistic,
                                                  RelationshipType::AttractionBalance,
                                                  RelationshipType::SolubilitySupport});
        const bool binder = hasDomain(entry, "Binding") || hasDomain(entry, "Structure")
                            || isType(entry, {RelationshipType::StructuralBalance, RelationshipType::BindingSupport});
        const bool oilRelevant =
            hasDomain(entry, "LiquidPhase") || isType(entry, {RelationshipType::LeakageSupport});
        if (active) {
            attractionActive = attractionActive || (attraction && positive);
            binderActive = binderActive || (binder && positive);
            // The three types count as a conflict whatever their polarity, so an active, positive
            // `Redundant` entry that affects "Binding" sets this flag and `binderActive`.
            conflictActive = conflictActive || entry.polarity == RelationshipPolarity::Negative
                             || isType(entry, {RelationshipType::Redundant, RelationshipType::Competitive,
                                               RelationshipType::Antagonistic});
        }
        // Stands outside the `active` block because inactive entries matter here: a single
        // inactive `LeakageSupport` entry leaves the support seen but weak, which gives the note;
        // a second entry that is active and positive takes it away.
        if (oilRelevant) {
            oilRelevantSeen = true;
            if (active && positive)
                oilSupportWeak = false;
        }
    }

    for (RecipeImprovementItem &item : advice.items) {
        if (isSolubleAttractionItem(item) && attractionActive)
            appendNote(item,
                       Text::tr("Interaction note: this recipe already shows active soluble-attraction ingredient "
                                "relationships. Adding more soluble hydrolysate may be redundant for attraction "
                                "balance — verify need before increasing."));
        if (titleContainsAny(item.title, {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Improve Binding"),
                                          QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune Binding")})) {
            // The two notes do not exclude each other; a binding item can get both, the binder
            // note first.
            if (binderActive)
                appendNote(item, Text::tr("Interaction note: a dense binder relationship is already active. Increasing "
                                          "albumin further may strengthen binder support at the expense of release — "
                                          "consider trade-offs."));
            if (conflictActive)
                appendNote(item,
                           Text::tr("Interaction note: a conflict/redundancy relationship is active among structural "
                                    "ingredients. Review binder balance before adding more."));
        }
        if (oilRelevantSeen && oilSupportWeak
            && titleContainsAny(item.title, {QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Reduce oil load"),
                                             QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune oil load"),
                                             QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Increase energy signal"),
                                             QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fine-tune energy signal")}))
            appendNote(item,
                       Text::tr("Interaction note: oil-related dispersion/emulsification support is weak or "
                                "unevaluable for this recipe. Increasing oil may need matching emulsifying support."));
    }
}

void addSystemNotes(RecipeImprovementAdvice &advice, const RecipeCompositionInsight &insight)
{
    const QList<FunctionalSystemResult> &systems = insight.functionalSystems.systems;
    if (systems.isEmpty())
        return;
    bool attractionStrong = false;
    bool releaseRestricted = false;
    for (const FunctionalSystemResult &system : systems) {
        if (system.systemId == QLatin1String("Attraction")
            && (system.state == FunctionalSystemState::Strong || system.state == FunctionalSystemState::Adequate))
            attractionStrong = true;
        // Attraction is judged by `state`, release by `expressionState`: a "LeakageRelease" system
        // whose state is `Strong` still counts as restricted when its expression is.
        if (system.systemId == QLatin1String("LeakageRelease")
            && (system.expressionState == FunctionalExpressionState::PartiallyRestricted
                || system.expressionState == FunctionalExpressionState::StronglyRestricted))
            releaseRestricted = true;
    }
    // Attraction only chooses between the two texts below; without restricted release there is no
    // note, however strong it is.
    if (!releaseRestricted)
        return;
    // Chosen once, as the flags describe the recipe and not an item. Attraction `Adequate` with
    // release `PartiallyRestricted` gives the first text; attraction in a state other than
    // `Strong` or `Adequate`, or missing from the list, gives the second.
    const QString note =
        attractionStrong
            ? Text::tr(
                "System note: soluble attraction appears already strong, but release may be restricted. Improving "
                "matrix openness or reducing binder density may help expression more than adding another attractor.")
            : Text::tr("System note: leakage/release expression appears restricted by the binding or structure system. "
                       "Address expression before increasing soluble load.");
    for (RecipeImprovementItem &item : advice.items) {
        if (isSolubleAttractionItem(item))
            appendNote(item, note);
    }
}

} // namespace RecipeImprovementAdvisor
