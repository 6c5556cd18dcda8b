/*
 * Turns the numeric codes, issue codes and profiles of the character analysis into display text in
 * the current language. Fixed titles and notes are translated directly, while lane names and issue
 * sentences sit in two constant tables as source text and pass through translated() when asked
 * for. Some functions build on others: tierLabel() borrows the role words, ingredientChangeText()
 * the change words, and headlineName() falls back on laneLabel(). No state is kept here, so calls
 * need no order, and a caller that stores a returned string must ask again after a language
 * change.
 */
#include "analysis/character/RecipeCharacterTexts.h"

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/RecipeCharacterProfile.h"

#include <QCoreApplication>

#include <array>

namespace {

namespace Lane = CharacterLane;

// Must equal the context literal in the QT_TRANSLATE_NOOP entries below. With another name the
// lookup in translated() finds no entry and the English source text is shown.
const char *const kContext = "RecipeCharacter";

// Looks up source text that is held in a variable. The lupdate tool collects strings from
// literals, so it learns nothing from this call; text passed here must be marked with
// QT_TRANSLATE_NOOP where it is written, as both tables do.
QString translated(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// Indexed directly by lane code, so an entry's position is its meaning: code 0 gives "Marine", 16
// "Sweet" and 37 "Open-release oriented". A new lane needs its label at the matching position and
// a larger array size. Too many entries fail to compile, but too few leave null pointers at the
// end without an error. "Unknown" and "Technical hookbait" stand twice because different codes
// share the word.
constexpr std::array<const char *, 38> kLaneLabels = {
    QT_TRANSLATE_NOOP("RecipeCharacter", "Marine"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Fishmeal"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Crustacean"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Mollusc"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Liver / meat"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Insect"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Dairy"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Birdfood"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Cereal / seed"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Plant protein"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Yeast"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Egg"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Technical hookbait"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Neutral base"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Unknown"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Savoury / umami"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Sweet"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Creamy"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Fruity"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Spicy"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Nutty"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Marine signal"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Shellfish signal"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Squid signal"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Liver signal"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Yeast signal"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Oily"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Neutral sensory"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Unknown"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Salty"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Technical neutral base"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Technical hookbait"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Structural base"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Natural-food base"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "High signal, low food"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Hydrolysate-rich"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Dense nutritive"),
    QT_TRANSLATE_NOOP("RecipeCharacter", "Open-release oriented"),
};

// Pairs an issue code with its sentence. Both pointers refer to string literals, which live as
// long as the program, so nothing here owns or frees memory.
struct IssueSentence
{
    // Lookup key for issueText(); it is not translated and has to match the incoming code
    // character for character.
    const char *code;
    // English text and translation key in one, so rewording it detaches the existing translations
    // until they are updated.
    const char *text;
};

// issueText() searches this from top to bottom, so the order has no effect while the codes are
// unique; of two equal codes the first would win. A new issue code shows only the general sentence
// until it has a row here and the array size is raised.
constexpr std::array<IssueSentence, 14> kIssueSentences = {{
    {"missing_character_metadata", QT_TRANSLATE_NOOP("RecipeCharacter", "Some ingredients have no character data in the catalog.")},
    {"unknown_ingredient", QT_TRANSLATE_NOOP("RecipeCharacter", "One or more ingredients could not be resolved.")},
    {"custom_ingredient_unmapped",
     QT_TRANSLATE_NOOP("RecipeCharacter", "A custom ingredient could not be mapped to a character family.")},
    {"missing_sensory_usage_range",
     QT_TRANSLATE_NOOP("RecipeCharacter", "Sensory evidence lacks typical or maximum use ranges.")},
    {"cross_unit_comparison_limited",
     QT_TRANSLATE_NOOP("RecipeCharacter", "Dry and liquid amounts are not fully comparable.")},
    {"processing_classification_pending_phase8",
     QT_TRANSLATE_NOOP("RecipeCharacter", "LT94 fishmeal counts as fishmeal; its low-temperature processing is not weighed on its own.")},
    {"yeast_processing_classification_uncertain",
     QT_TRANSLATE_NOOP("RecipeCharacter", "Yeast processing classification is uncertain.")},
    {"hydrolysate_classification_uncertain",
     QT_TRANSLATE_NOOP("RecipeCharacter", "Hydrolysate classification is uncertain.")},
    {"low_lane_coverage", QT_TRANSLATE_NOOP("RecipeCharacter", "Lane evidence coverage is low.")},
    {"dominance_tie", QT_TRANSLATE_NOOP("RecipeCharacter", "Leading character families are similarly prominent.")},
    {"technical_base_without_final_character",
     QT_TRANSLATE_NOOP("RecipeCharacter", "A technical base is present without a final food or sensory direction.")},
    {"legacy_ingredient_resolution_limited",
     QT_TRANSLATE_NOOP("RecipeCharacter", "Legacy ingredient resolution is limited.")},
    {"insufficient_character_coverage",
     QT_TRANSLATE_NOOP("RecipeCharacter", "Ingredient-character evidence is incomplete.")},
    {"empty_recipe_mass", QT_TRANSLATE_NOOP("RecipeCharacter", "The recipe has no measurable ingredient mass.")},
}};

} // namespace

// clang-format off
QString RecipeCharacter::title() { return QCoreApplication::translate("RecipeCharacter", "Recipe Character"); }
// These one-line functions write context and text as literals instead of calling translated(), so
// lupdate can collect them without a separate QT_TRANSLATE_NOOP mark.
QString RecipeCharacter::collapseAllText() { return QCoreApplication::translate("RecipeCharacter", "Collapse All"); }
QString RecipeCharacter::expandAllText() { return QCoreApplication::translate("RecipeCharacter", "Expand All"); }
QString RecipeCharacter::hideDetailsText() { return QCoreApplication::translate("RecipeCharacter", "Hide details"); }
QString RecipeCharacter::showDetailsText() { return QCoreApplication::translate("RecipeCharacter", "Show details"); }
QString RecipeCharacter::viewDetailsText() { return QCoreApplication::translate("RecipeCharacter", "View Character Details"); }
QString RecipeCharacter::viewChangeText() { return QCoreApplication::translate("RecipeCharacter", "View Character Change"); }
QString RecipeCharacter::currentVersionText() { return QCoreApplication::translate("RecipeCharacter", "Current Version"); }
QString RecipeCharacter::previousVersionText() { return QCoreApplication::translate("RecipeCharacter", "Previous Version"); }
QString RecipeCharacter::versionChangeTitle() { return QCoreApplication::translate("RecipeCharacter", "Character Change from Previous Version"); }
QString RecipeCharacter::comparisonTitle() { return QCoreApplication::translate("RecipeCharacter", "Recipe Character Comparison"); }
QString RecipeCharacter::leftRecipeTitle() { return QCoreApplication::translate("RecipeCharacter", "Left recipe character"); }
QString RecipeCharacter::rightRecipeTitle() { return QCoreApplication::translate("RecipeCharacter", "Right recipe character"); }
QString RecipeCharacter::largestChangesTitle() { return QCoreApplication::translate("RecipeCharacter", "Largest Character Changes"); }
QString RecipeCharacter::unchangedText() { return QCoreApplication::translate("RecipeCharacter", "Recipe character is unchanged between these selections."); }
QString RecipeCharacter::functionalContextNote() { return QCoreApplication::translate("RecipeCharacter", "Functional context may differ by bait type and does not imply a food-character difference."); }
QString RecipeCharacter::evidenceDetailsTitle() { return QCoreApplication::translate("RecipeCharacter", "Character evidence details"); }
QString RecipeCharacter::otherContributionsText() { return QCoreApplication::translate("RecipeCharacter", "Other mapped contributions"); }
QString RecipeCharacter::baseIdentityTitle() { return QCoreApplication::translate("RecipeCharacter", "Base Identity"); }
QString RecipeCharacter::sensoryDirectionTitle() { return QCoreApplication::translate("RecipeCharacter", "Sensory Direction"); }
QString RecipeCharacter::functionalContextTitle() { return QCoreApplication::translate("RecipeCharacter", "Functional Context"); }
// roleLabel() uses the same source text in the same context, so this heading and the role word
// share one translation entry. They can differ in another language only if one gets a
// disambiguation, as "Clear" has in clarityLabel(). The same holds for accentTitle().
QString RecipeCharacter::supportingTitle() { return QCoreApplication::translate("RecipeCharacter", "Supporting"); }
QString RecipeCharacter::accentTitle() { return QCoreApplication::translate("RecipeCharacter", "Accent"); }
QString RecipeCharacter::contributionTitle() { return QCoreApplication::translate("RecipeCharacter", "Character Contribution"); }
QString RecipeCharacter::clarityTitle() { return QCoreApplication::translate("RecipeCharacter", "Character Clarity"); }
QString RecipeCharacter::complexityTitle() { return QCoreApplication::translate("RecipeCharacter", "Character Complexity"); }
QString RecipeCharacter::confidenceTitle() { return QCoreApplication::translate("RecipeCharacter", "Character Confidence"); }
QString RecipeCharacter::evidenceTitle() { return QCoreApplication::translate("RecipeCharacter", "Evidence and Limitations"); }
QString RecipeCharacter::primaryCharacterTitle() { return QCoreApplication::translate("RecipeCharacter", "Primary character"); }
QString RecipeCharacter::driftTitle() { return QCoreApplication::translate("RecipeCharacter", "Character drift"); }
// This and the next four texts tell apart the reasons for showing no character: no selection, no
// ingredients, work in progress, ingredient data not ready, and evidence that is too weak. The
// caller picks between them; undeterminedText() is also used by situationText().
QString RecipeCharacter::noRecipeText() { return QCoreApplication::translate("RecipeCharacter", "Select a recipe to view its character."); }
QString RecipeCharacter::emptyRecipeText() { return QCoreApplication::translate("RecipeCharacter", "Add ingredients to establish recipe character."); }
QString RecipeCharacter::updatingText() { return QCoreApplication::translate("RecipeCharacter", "Updating recipe character\u2026"); }
QString RecipeCharacter::metadataPendingText() { return QCoreApplication::translate("RecipeCharacter", "Recipe character will appear when ingredient data is ready."); }
QString RecipeCharacter::undeterminedText() { return QCoreApplication::translate("RecipeCharacter", "Recipe character cannot yet be determined reliably from the available ingredient data."); }
QString RecipeCharacter::catalogSnapshotNote() { return QCoreApplication::translate("RecipeCharacter", "Character values reflect the ingredient catalog and taxonomy available when this report was generated."); }
QString RecipeCharacter::exportDisclaimer() { return QCoreApplication::translate("RecipeCharacter", "Recipe Character is a derived current-state analysis generated at export time. It is not Recipe Quality and does not predict catch results."); }
// clang-format on

QString RecipeCharacter::clarityLabel(int clarity)
{
    // The switch runs over a plain int, so the compiler does not warn when CharacterClarity gains
    // a level; a new one reads "Insufficient" until it has a case here. The other label switches
    // over an int behave the same way with their own fallbacks.
    switch (clarity) {
    case CharacterClarity::Clear:
        // An adjective (a clear character), not the verb of a button.
        return QCoreApplication::translate("RecipeCharacter", "Clear", "character clarity level");
    case CharacterClarity::Moderate:
        return QCoreApplication::translate("RecipeCharacter", "Moderate");
    case CharacterClarity::Mixed:
        return QCoreApplication::translate("RecipeCharacter", "Mixed");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Insufficient");
    }
}

// An unrecognised code reads "Unknown" and not "Simple", so a missing assessment is not presented
// as a simple recipe.
QString RecipeCharacter::complexityLabel(int complexity)
{
    switch (complexity) {
    case CharacterComplexity::Simple:
        return QCoreApplication::translate("RecipeCharacter", "Simple");
    case CharacterComplexity::Layered:
        return QCoreApplication::translate("RecipeCharacter", "Layered");
    case CharacterComplexity::Complex:
        return QCoreApplication::translate("RecipeCharacter", "Complex");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Unknown");
    }
}

QString RecipeCharacter::confidenceLabel(int confidence)
{
    switch (confidence) {
    case CharacterConfidence::High:
        return QCoreApplication::translate("RecipeCharacter", "High");
    case CharacterConfidence::Medium:
        return QCoreApplication::translate("RecipeCharacter", "Medium");
    case CharacterConfidence::Low:
        return QCoreApplication::translate("RecipeCharacter", "Low");
    // Distinct from "Low", so an unexpected code does not claim a measured confidence. The word
    // shares its translation entry with the clarityLabel() fallback, so one translation has to fit
    // both clarity and confidence.
    default:
        return QCoreApplication::translate("RecipeCharacter", "Insufficient");
    }
}

// Unrecognised levels get a cautious wording, so a code this switch does not know does not
// overstate the evidence.
QString RecipeCharacter::evidenceLevelLabel(int level)
{
    switch (level) {
    case CharacterEvidenceLevel::DetailedProfile:
        return QCoreApplication::translate("RecipeCharacter", "Detailed profile");
    case CharacterEvidenceLevel::CatalogMatch:
        return QCoreApplication::translate("RecipeCharacter", "Catalog match");
    case CharacterEvidenceLevel::Estimated:
        return QCoreApplication::translate("RecipeCharacter", "Estimated");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Limited evidence");
    }
}

// Role 0 and unknown codes give an empty text rather than a fallback word, so a caller can leave
// the role out by testing isEmpty(). The numbering from 1 matters to tierLabel(), which calls this
// with a shifted code.
QString RecipeCharacter::roleLabel(int role)
{
    switch (role) {
    case 1:
        return QCoreApplication::translate("RecipeCharacter", "Dominant");
    case 2:
        return QCoreApplication::translate("RecipeCharacter", "Supporting");
    case 3:
        return QCoreApplication::translate("RecipeCharacter", "Accent");
    default:
        return QString();
    }
}

// Tiers count from 0 and roles from 1, hence the shift: tier 0 becomes role 1, "Dominant", and
// tier 2 becomes role 3, "Accent". Tier 3 has no matching role and reads "Minor"; -1 and 4 both
// read "General". Renumbering the roles means changing this mapping too.
QString RecipeCharacter::tierLabel(int tier)
{
    // The three role tiers share the role words, so a translation can never make them drift apart.
    if (tier >= 0 && tier <= 2)
        return roleLabel(tier + 1);
    if (tier == 3)
        return QCoreApplication::translate("RecipeCharacter", "Minor");
    return QCoreApplication::translate("RecipeCharacter", "General");
}

// These short words have entries of their own, apart from the section headings: "Base" here, "Base
// Identity" in baseIdentityTitle(). Changing one leaves the other as it is.
QString RecipeCharacter::groupLabel(int group)
{
    switch (group) {
    case CharacterLaneGroup::BaseIdentity:
        return QCoreApplication::translate("RecipeCharacter", "Base");
    case CharacterLaneGroup::SensoryDirection:
        return QCoreApplication::translate("RecipeCharacter", "Sensory");
    case CharacterLaneGroup::FunctionalTechnical:
        return QCoreApplication::translate("RecipeCharacter", "Functional");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Unknown");
    }
}

// The cases are bare numbers, so they have to be kept in step with the comparison states by hand.
// Since 0 is "Comparable", a state that was merely zero-initialised reads as comparable; the
// fallback needs a negative value or one above 2.
QString RecipeCharacter::comparisonStateLabel(int state)
{
    switch (state) {
    case 0:
        return QCoreApplication::translate("RecipeCharacter", "Comparable");
    case 1:
        return QCoreApplication::translate("RecipeCharacter", "Partially Comparable");
    case 2:
        return QCoreApplication::translate("RecipeCharacter", "Not Comparable");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Comparison Unknown");
    }
}

// The steps rise from 0, preserved, to 3, the largest change. versionChangeText() spells out the
// same four steps in sentences of its own, so a new magnitude has to be added to both switches.
QString RecipeCharacter::changeMagnitudeLabel(int magnitude)
{
    switch (magnitude) {
    case 0:
        return QCoreApplication::translate("RecipeCharacter", "Character Preserved");
    case 1:
        return QCoreApplication::translate("RecipeCharacter", "Slightly Shifted");
    case 2:
        return QCoreApplication::translate("RecipeCharacter", "Meaningfully Changed");
    case 3:
        return QCoreApplication::translate("RecipeCharacter", "Fundamentally Changed");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Comparison Unknown");
    }
}

// The word serves as a label and, in lower case, inside ingredientChangeText(): kind 5 reads
// "Became Dominant" alone and "became dominant" in the sentence. A new kind without a case would
// read "Unchanged" in both places.
QString RecipeCharacter::changeKindLabel(int kind)
{
    switch (kind) {
    case 1:
        return QCoreApplication::translate("RecipeCharacter", "Added");
    case 2:
        return QCoreApplication::translate("RecipeCharacter", "Removed");
    case 3:
        return QCoreApplication::translate("RecipeCharacter", "Increased");
    case 4:
        return QCoreApplication::translate("RecipeCharacter", "Decreased");
    case 5:
        return QCoreApplication::translate("RecipeCharacter", "Became Dominant");
    case 6:
        return QCoreApplication::translate("RecipeCharacter", "No Longer Dominant");
    case 7:
        return QCoreApplication::translate("RecipeCharacter", "Role strengthened");
    case 8:
        return QCoreApplication::translate("RecipeCharacter", "Role reduced");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Unchanged");
    }
}

QString RecipeCharacter::laneLabel(int lane)
{
    // The test must come before the indexing: operator[] of std::array is not required to check
    // its bounds, and the cast to std::size_t would turn -1 into a huge index. With 38 labels,
    // codes 0 to 37 pass.
    if (lane < 0 || lane >= int(kLaneLabels.size()))
        return QCoreApplication::translate("RecipeCharacter", "Unknown");
    return translated(kLaneLabels[std::size_t(lane)]);
}

// Empty and "unavailable" are different answers. Without `available` the result is empty whatever
// the magnitude; with it, a magnitude outside 0 to 3 gives the sentence saying that the comparison
// is unavailable. Each magnitude has a whole sentence, because a prefix joined to
// changeMagnitudeLabel() would fix a word order that does not suit every language.
QString RecipeCharacter::versionChangeText(int magnitude, bool available)
{
    if (!available)
        return QString();
    switch (magnitude) {
    case 0:
        return QCoreApplication::translate("RecipeCharacter", "Since previous version: Character preserved");
    case 1:
        return QCoreApplication::translate("RecipeCharacter", "Since previous version: Slightly shifted");
    case 2:
        return QCoreApplication::translate("RecipeCharacter", "Since previous version: Meaningfully changed");
    case 3:
        return QCoreApplication::translate("RecipeCharacter", "Since previous version: Fundamentally changed");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Previous-version comparison unavailable");
    }
}

// Takes the lane as finished display text. The parameter hides the laneLabel() function inside
// this body, so the caller has to do that lookup first. In English, "Krill", "Sweet" and kind 3
// give "Krill changed a contribution: Sweet (increased)."
QString RecipeCharacter::ingredientChangeText(const QString &name, const QString &laneLabel, int kind)
{
    // One multi-argument substitution, so a "%2" inside the name is not filled in turn. The lane
    // stands after a colon: after "the ... contribution" it would need a case of its own.
    return QCoreApplication::translate("RecipeCharacter", "%1 changed a contribution: %2 (%3).")
        .arg(name, laneLabel, changeKindLabel(kind).toLower());
}

// provenanceClass() interprets the tag; this function only words the resulting class. A class
// without a case here is worded as coming from the ingredient catalog.
QString RecipeCharacter::provenanceLabel(const QString &tag)
{
    switch (provenanceClass(tag)) {
    case CharacterProvenanceClass::ExactIngredient:
        return QCoreApplication::translate("RecipeCharacter", "From exact ingredient classification");
    case CharacterProvenanceClass::IngredientIntelligence:
        return QCoreApplication::translate("RecipeCharacter", "From ingredient intelligence");
    case CharacterProvenanceClass::ControlledFallback:
        return QCoreApplication::translate("RecipeCharacter", "From a controlled fallback");
    default:
        return QCoreApplication::translate("RecipeCharacter", "From ingredient catalog");
    }
}

QString RecipeCharacter::issueText(const QString &code)
{
    // Tested first, since an empty code matches no row and would otherwise be reported as an
    // additional limitation.
    if (code.isEmpty())
        return QString();
    // The comparison is case-sensitive and covers the whole code: "dominance_tie" finds its
    // sentence, "Dominance_Tie" does not.
    for (const IssueSentence &entry : kIssueSentences) {
        if (code == QLatin1String(entry.code))
            return translated(entry.text);
    }
    // An unlisted code still produces a sentence, so a limitation does not vanish just because it
    // has no wording of its own.
    return QCoreApplication::translate("RecipeCharacter", "Additional character evidence limitations apply.");
}

// Covers the same availability cases as headlineName(), which gives the short name where this
// gives the explanation. A new availability value concerns both: here it would yield no sentence,
// there it would be named from its primary lanes.
QString RecipeCharacter::situationText(const RecipeCharacterProfile &profile)
{
    switch (profile.availability) {
    case CharacterAvailability::TechnicalNeutralBase:
        return QCoreApplication::translate(
            "RecipeCharacter", "This recipe currently forms a technical base. A final food or sensory direction "
                               "has not yet been clearly established.");
    case CharacterAvailability::Mixed:
        return QCoreApplication::translate("RecipeCharacter", "Several character directions are similarly prominent.");
    case CharacterAvailability::Unknown:
    case CharacterAvailability::Unavailable:
        return undeterminedText();
    default:
        return QString();
    }
}

// Availability decides first, then a base and sensory pair that has a name of its own, then the
// base lane, then the sensory lane. The primary lanes are read only when the first switch has not
// returned, so a tied or purely technical recipe is not named after a single lane.
QString RecipeCharacter::headlineName(const RecipeCharacterProfile &profile)
{
    switch (profile.availability) {
    case CharacterAvailability::TechnicalNeutralBase:
        return QCoreApplication::translate("RecipeCharacter", "Technical neutral base");
    case CharacterAvailability::Mixed:
        return QCoreApplication::translate("RecipeCharacter", "Mixed recipe character");
    case CharacterAvailability::Unknown:
    case CharacterAvailability::Unavailable:
        return QCoreApplication::translate("RecipeCharacter", "Recipe character unknown");
    default:
        break;
    }
    const CharacterPrimaryLanes &primary = profile.primary;
    // The base lane outranks the sensory one. Birdfood with Spicy reads "Spicy birdfood", but
    // Birdfood with Sweet is no named pair, so the sensory lane is left out and the headline is
    // "Birdfood".
    if (primary.hasBaseLane) {
        if (primary.hasSensoryLane) {
            // Pairs have to be tested before the switch on the base lane, because that switch
            // returns in every branch.
            if (primary.baseLane == Lane::Birdfood && primary.sensoryLane == Lane::Spicy)
                return QCoreApplication::translate("RecipeCharacter", "Spicy birdfood");
            if (primary.baseLane == Lane::DairyCream && primary.sensoryLane == Lane::Sweet)
                return QCoreApplication::translate("RecipeCharacter", "Sweet creamy");
        }
        // Headline wording may differ from the lane table: Fishmeal reads "Marine fishmeal" here,
        // while the table holds "Fishmeal". Where the words are equal, as with "Mollusc", both use
        // one translation entry. Lanes without a case take their table label, so a new base lane
        // gets a headline without an edit here.
        switch (primary.baseLane) {
        case Lane::Fishmeal:
            return QCoreApplication::translate("RecipeCharacter", "Marine fishmeal");
        case Lane::Crustacean:
            return QCoreApplication::translate("RecipeCharacter", "Crustacean and shellfish");
        case Lane::Mollusc:
            return QCoreApplication::translate("RecipeCharacter", "Mollusc");
        case Lane::LiverMeat:
            return QCoreApplication::translate("RecipeCharacter", "Liver / meat");
        case Lane::Birdfood:
            return QCoreApplication::translate("RecipeCharacter", "Birdfood");
        case Lane::DairyCream:
            return QCoreApplication::translate("RecipeCharacter", "Dairy");
        case Lane::YeastFermented:
            return QCoreApplication::translate("RecipeCharacter", "Yeast");
        case Lane::PlantProtein:
            return QCoreApplication::translate("RecipeCharacter", "Plant protein");
        case Lane::CerealSeed:
            return QCoreApplication::translate("RecipeCharacter", "Cereal / seed");
        case Lane::Insect:
            return QCoreApplication::translate("RecipeCharacter", "Insect");
        default:
            return laneLabel(primary.baseLane);
        }
    }
    // Reached only when no base lane is set; `baseLane` is not read in that case.
    if (primary.hasSensoryLane)
        return laneLabel(primary.sensoryLane);
    // A profile that passes the availability switch but has neither lane gets the same words as an
    // unknown one, so the headline is not left blank.
    return QCoreApplication::translate("RecipeCharacter", "Recipe character unknown");
}
