/*
 * Turns one ingredient into weighted lane assignments and, separately, decides how far a recipe
 * line takes part in the three lane groups. classifyIngredient ends at an exact id rule when one
 * matches; otherwise it fills in a copy of the ingredient, reads primary key, secondary key and
 * tags from that copy, and passes one growing list through the cascade, the primary stage and the
 * late rules. The order is part of the logic, because later stages look at what earlier ones
 * appended and normalizeAssignments settles duplicates at the end. technicalExclusion shares the
 * registry and taxonomy lookups but does not use the assigned lanes. The memo caches both results
 * behind one mutex.
 */
#include "analysis/character/IngredientCharacterClassifier.h"

#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"
#include "core/KeywordMatch.h"

#include <QHash>
#include <QMutexLocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

namespace Lane = CharacterLane;
namespace Ev = CharacterEvidenceLevel;
using RecipeCharacter::makeAssignment;
using Classification = IngredientCharacterClassification;

constexpr int kBase = CharacterLaneGroup::BaseIdentity;
constexpr int kSensory = CharacterLaneGroup::SensoryDirection;
constexpr int kFunctional = CharacterLaneGroup::FunctionalTechnical;

// Compares the whole text and is case-sensitive, so callers upper-case category keys before they
// pass them in.
bool isOneOf(const QString &text, std::initializer_list<const char *> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](const char *k) { return text == QLatin1String(k); });
}

// Matches substrings, which lets one stem cover several spellings: "glycer" finds both "glycerine"
// and "glycerol".
bool containsAny(const QString &text, std::initializer_list<const char *> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](const char *p) { return text.contains(QLatin1String(p)); });
}

// An empty result means that the registry knows no such category; both callers then go on to their
// own fallback.
QString registryCategoryId(const QString &categoryText)
{
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    registry.ensureInstalled();
    return registry.resolveCategory(categoryText).id;
}

void ensureTaxonomyLoaded()
{
    // Without the rules file the taxonomy still decides from stored ids and tag texts.
    (void)IngredientTaxonomyClassifier::instance().ensureLoaded();
}

// Evidence level and weight for the base lane and the sensory lane of one exact id. The lanes
// themselves are fixed in exactIdRules, so a row can only tune how strongly they count.
struct YeastRule
{
    const char *id;
    int baseLevel;
    double baseWeight;
    int sensoryLevel;
    double sensoryWeight;
};

// Ids are compared as a whole and differ from each other, so the row order does not matter. The
// array size has to grow with the rows.
constexpr std::array<YeastRule, 4> kYeastRules{{
    {"brewers_yeast_excell", Ev::CatalogMatch, 0.65, Ev::Estimated, 0.3},
    {"autolysed_yeast", Ev::DetailedProfile, 0.8, Ev::CatalogMatch, 0.45},
    {"yeast_extract_brocacel", Ev::DetailedProfile, 0.75, Ev::CatalogMatch, 0.5},
    {"yeast_culture_brocacel", Ev::DetailedProfile, 0.7, Ev::CatalogMatch, 0.35},
}};

// The first matching row adds its assignments; later rows are not tried.
void catalogCascade(const QString &P, const QString &S, const QSet<QString> &T, Classification &out)
{
    // Provenance of the assignments below. Besides explaining a result, the tag breaks ties in
    // replaces, so changing its text can change which of two equal assignments is kept.
    const QString sTag = QStringLiteral("secondary:") + S;
    // A row reached through its alternative condition with no secondary category names that condition instead.
    const auto tagOr = [&](const QString &alternative) { return S.isEmpty() ? alternative : sTag; };

    if (S == QLatin1String("FISHMEAL")) {
        out << makeAssignment(kBase, Lane::Fishmeal, Ev::DetailedProfile, 1.0, sTag)
            << makeAssignment(kSensory, Lane::MarineSignal, Ev::CatalogMatch, 0.35, sTag)
            << makeAssignment(kFunctional, Lane::NaturalFoodBase, Ev::CatalogMatch, 0.55, sTag);
        return;
    }
    if (isOneOf(S, {"KRILL", "SHELLFISH", "MUSSEL", "GAMMARUS"})) {
        out << makeAssignment(kBase, Lane::Crustacean, Ev::DetailedProfile, 1.0, sTag)
            << makeAssignment(kSensory, Lane::ShellfishSignal, Ev::DetailedProfile, 0.55, sTag)
            << makeAssignment(kFunctional, Lane::NaturalFoodBase, Ev::CatalogMatch, 0.55, sTag);
        return;
    }
    if (S == QLatin1String("SQUID")) {
        out << makeAssignment(kBase, Lane::Mollusc, Ev::DetailedProfile, 1.0, sTag)
            << makeAssignment(kSensory, Lane::SquidSignal, Ev::DetailedProfile, 0.6, sTag)
            << makeAssignment(kFunctional, Lane::NaturalFoodBase, Ev::CatalogMatch, 0.55, sTag);
        return;
    }
    // Both functional assignments survive normalizing because they name different lanes. A
    // HYDROLYSED tag makes lateStage append HydrolysateRich again at 0.6; with the same evidence
    // level the 0.8 from here is kept.
    if (isOneOf(S, {"MARINE_HYDROLYSATE", "HYDROLYSATE_LIQUID"})) {
        const QString issue = QStringLiteral("hydrolysate_classification_uncertain");
        out << makeAssignment(kBase, Lane::Fishmeal, Ev::CatalogMatch, 0.55, sTag, issue)
            << makeAssignment(kSensory, Lane::MarineSignal, Ev::CatalogMatch, 0.7, sTag, issue)
            << makeAssignment(kFunctional, Lane::HydrolysateRich, Ev::CatalogMatch, 0.8, sTag, issue)
            << makeAssignment(kFunctional, Lane::OpenReleaseOriented, Ev::Estimated, 0.4, sTag,
                              QStringLiteral("open_release_not_leakage_score"));
        return;
    }
    if (isOneOf(S, {"LIVER_LIQUID", "LIQUID_LIVER", "ANIMAL_PROTEIN"})) {
        out << makeAssignment(kBase, Lane::LiverMeat, Ev::DetailedProfile, 0.9, sTag)
            << makeAssignment(kSensory, Lane::LiverSignal, Ev::DetailedProfile, 0.65, sTag)
            << makeAssignment(kSensory, Lane::SavouryUmami, Ev::CatalogMatch, 0.45, sTag);
        return;
    }
    // The tag alone is enough here, but only if no row above matched: FISHMEAL tagged INSECT stays
    // fishmeal. With a secondary category such as NUT_MEAL and the INSECT tag, the row still wins
    // over the nut row further down, and the provenance reads "secondary:NUT_MEAL" because tagOr
    // names the tag only when the secondary category is empty.
    if (S == QLatin1String("INSECT_PROTEIN") || T.contains(QStringLiteral("INSECT"))) {
        out << makeAssignment(kBase, Lane::Insect, Ev::DetailedProfile, 0.85, tagOr(QStringLiteral("tag:INSECT")));
        return;
    }
    if (isOneOf(S, {"CASEIN", "CASEINATE", "WHEY", "MILK_POWDER", "MILK_PROTEIN_OTHER"})) {
        const QString issue = QStringLiteral("milk_not_auto_creamy_flavour");
        out << makeAssignment(kBase, Lane::DairyCream, Ev::DetailedProfile, 1.0, sTag, issue)
            << makeAssignment(kFunctional, Lane::StructuralBase, Ev::CatalogMatch, 0.35, sTag, issue);
        return;
    }
    // The primary key also leads here, so birdfood with an unlisted secondary category still gets
    // its base. Spice is added at 0.7 in this row, which stops lateStage from adding its own 0.5
    // for the SPICY tag.
    if (isOneOf(S, {"SPICED_BIRDFOOD", "EGG_BIRDFOOD", "SEED_BIRDFOOD"}) || P == QLatin1String("BIRDFOOD")) {
        out << makeAssignment(kBase, Lane::Birdfood, Ev::DetailedProfile, 1.0, tagOr(QStringLiteral("primary:BIRDFOOD")));
        if (S == QLatin1String("SPICED_BIRDFOOD") || T.contains(QStringLiteral("SPICY")))
            out << makeAssignment(kSensory, Lane::Spicy, Ev::DetailedProfile, 0.7,
                                  QStringLiteral("adapter_rule:birdfood_spice"));
        return;
    }
    // Stands before the sweetener and flavour rows, so a FLAVOUR ingredient tagged YEAST ends here
    // and gets none of the flavour assignments.
    if (isOneOf(S, {"YEAST_ADDITIVE", "YEAST_LIQUID"}) || T.contains(QStringLiteral("YEAST"))) {
        const QString tag = tagOr(QStringLiteral("tag:YEAST"));
        const QString issue = QStringLiteral("yeast_processing_classification_uncertain");
        out << makeAssignment(kBase, Lane::YeastFermented, Ev::CatalogMatch, 0.7, tag, issue)
            << makeAssignment(kSensory, Lane::YeastSignal, Ev::Estimated, 0.35, tag, issue);
        return;
    }
    if (isOneOf(S, {"POPUP_BASE", "MICROBALLOON", "CORK", "FLOATATION_MATERIAL", "HOOKBAIT_HARDENER"})
        || P == QLatin1String("HOOKBAIT_TECH")) {
        const QString tag = tagOr(QStringLiteral("primary:HOOKBAIT_TECH"));
        out << makeAssignment(kBase, Lane::TechnicalHookbaitBase, Ev::DetailedProfile, 1.0, tag)
            << makeAssignment(kFunctional, Lane::TechnicalHookbaitFunctional, Ev::DetailedProfile, 1.0, tag);
        return;
    }
    // Adds no base identity, so primaryStage still runs afterwards. A sweetener with primary key
    // ADDITIVE ends up with Sweet 0.95, HighSignalLowFood 0.6 and NeutralBase 0.25.
    if (isOneOf(S, {"SWEETENER", "SWEETENER_ADDITIVE"})) {
        const QString issue = QStringLiteral("no_potency_metadata");
        out << makeAssignment(kSensory, Lane::Sweet, Ev::DetailedProfile, 0.95, sTag, issue)
            << makeAssignment(kFunctional, Lane::HighSignalLowFood, Ev::CatalogMatch, 0.6, sTag, issue);
        return;
    }
    // Like the sweetener row, this one leaves the base open. For primary key FLAVOUR, primaryStage
    // has no branch of its own and adds BaseUnknown, at 0.8 normally or at 1.0 for a custom
    // ingredient.
    if (isOneOf(S, {"ESSENTIAL_OIL", "LIQUID_FLAVOUR"}) || P == QLatin1String("FLAVOUR")) {
        const QString issue = QStringLiteral("no_potency_metadata");
        struct Direction
        {
            const char *tag;
            int lane;
            double weight;
        };
        // Direction tags are not exclusive: SWEET together with FRUITY gives two sensory
        // assignments of 0.9 each.
        static constexpr std::array<Direction, 4> kDirections{{
            {"SWEET", Lane::Sweet, 0.9},
            {"FRUITY", Lane::Fruity, 0.9},
            {"SPICY", Lane::Spicy, 0.9},
            {"SAVOURY", Lane::SavouryUmami, 0.85},
        }};
        bool anyDirection = false;
        for (const Direction &d : kDirections) {
            const QString word = QString::fromLatin1(d.tag);
            if (!T.contains(word))
                continue;
            anyDirection = true;
            out << makeAssignment(kSensory, d.lane, Ev::DetailedProfile, d.weight, QStringLiteral("tag:") + word, issue);
        }
        // Without a direction tag the sensory group still gets an entry, marked as unknown with
        // limited evidence, so that the gap stays visible in the result.
        if (!anyDirection)
            out << makeAssignment(kSensory, Lane::SensoryUnknown, Ev::Limited, 0.5,
                                  QStringLiteral("adapter_rule:flavour_without_direction_tag"),
                                  QStringLiteral("missing_sensory_usage_range"));
        out << makeAssignment(kFunctional, Lane::HighSignalLowFood, Ev::DetailedProfile, 0.7,
                              QStringLiteral("primary:FLAVOUR"), issue);
        return;
    }
    if (isOneOf(S, {"NUT_SEED_PROTEIN", "NUT_MEAL", "NUT_OIL", "SEED_OIL", "SEED_PLANT_OIL"})) {
        out << makeAssignment(kBase, Lane::CerealSeed, Ev::DetailedProfile, 0.8, sTag)
            << makeAssignment(kSensory, Lane::Nutty, Ev::CatalogMatch, 0.35, sTag);
        // NUT_OIL, SEED_OIL and SEED_PLANT_OIL take this extra lane, so NUT_OIL yields CerealSeed
        // 0.8, Nutty 0.35 and Oily 0.4. This is the last row and has no return; a row added below
        // it would need one here to keep the first-match rule.
        if (S.contains(QLatin1String("OIL")))
            out << makeAssignment(kSensory, Lane::Oily, Ev::DetailedProfile, 0.4, sTag);
    }
}

// Supplies a base, or at least a broad direction, from the primary key alone. One branch runs, and
// each appends something, which is why the final list is not empty even when the cascade matched
// nothing. Most weights are lower than those of the matching cascade rows, since the primary key
// says less.
void primaryStage(const QString &P, bool custom, Classification &out)
{
    const QString tag = QStringLiteral("primary:") + P;
    if (P == QLatin1String("MARINE")) {
        out << makeAssignment(kBase, Lane::Fishmeal, Ev::CatalogMatch, 0.7, tag)
            << makeAssignment(kSensory, Lane::MarineSignal, Ev::CatalogMatch, 0.3, tag);
    } else if (P == QLatin1String("MILK")) {
        out << makeAssignment(kBase, Lane::DairyCream, Ev::CatalogMatch, 0.9, tag,
                              QStringLiteral("milk_not_auto_creamy_flavour"));
    } else if (P == QLatin1String("ANIMAL")) {
        out << makeAssignment(kBase, Lane::LiverMeat, Ev::Estimated, 0.55, tag);
    } else if (P == QLatin1String("PLANT_PROTEIN")) {
        out << makeAssignment(kBase, Lane::PlantProtein, Ev::CatalogMatch, 0.9, tag);
    } else if (P == QLatin1String("CEREAL")) {
        out << makeAssignment(kBase, Lane::CerealSeed, Ev::CatalogMatch, 0.85, tag)
            << makeAssignment(kFunctional, Lane::StructuralBase, Ev::CatalogMatch, 0.7, tag)
            << makeAssignment(kSensory, Lane::NeutralSensory, Ev::Estimated, 0.35, tag);
    } else if (P == QLatin1String("BINDER") || P == QLatin1String("FIBRE")) {
        out << makeAssignment(kBase, Lane::NeutralBase, Ev::CatalogMatch, 0.7, tag)
            << makeAssignment(kFunctional, Lane::StructuralBase, Ev::DetailedProfile, 0.85, tag);
    } else if (P == QLatin1String("OIL")) {
        // The one branch without a base assignment: an oil that no cascade row named is described
        // by its sensory lane only.
        out << makeAssignment(kSensory, Lane::Oily, Ev::CatalogMatch, 0.55, tag);
    } else if (P == QLatin1String("ADDITIVE")) {
        out << makeAssignment(kBase, Lane::NeutralBase, Ev::Estimated, 0.25, tag,
                              QStringLiteral("additive_not_character_family"));
    } else if (custom || P.isEmpty()) {
        // The custom flag counts only after the known keys have failed: a user-added MARINE
        // ingredient still gets Fishmeal 0.7. An unknown but present key on a catalog ingredient
        // goes to the last branch, with the lower weight 0.8 and its own key as provenance.
        out << makeAssignment(kBase, Lane::BaseUnknown, Ev::Limited, 1.0, QStringLiteral("unresolved_or_custom"),
                              QStringLiteral("custom_ingredient_unmapped"));
    } else {
        out << makeAssignment(kBase, Lane::BaseUnknown, Ev::Limited, 0.8, tag,
                              QStringLiteral("missing_character_metadata"));
    }
}

// Adds what the tags say beyond the category. The direction rules append only when the lane is
// absent, so a stronger entry from the cascade is left alone. Several rules can fire for one
// ingredient: a cereal tagged SWEET and FRUITY gains both lanes at 0.5.
void lateStage(const QString &P, const QString &S, const QSet<QString> &T, Classification &out)
{
    using RecipeCharacter::hasSensoryAssignment;
    // An ingredient handled by the flavour row already has its Sweet lane. The test on the primary
    // key also keeps the lane off a flavour that an earlier row took, for example through its
    // YEAST tag.
    if (T.contains(QStringLiteral("SWEET")) && !hasSensoryAssignment(out, Lane::Sweet) && P != QLatin1String("FLAVOUR"))
        out << makeAssignment(kSensory, Lane::Sweet, Ev::CatalogMatch, 0.5, QStringLiteral("tag:SWEET"));
    if (T.contains(QStringLiteral("SPICY")) && !hasSensoryAssignment(out, Lane::Spicy))
        out << makeAssignment(kSensory, Lane::Spicy, Ev::CatalogMatch, 0.5, QStringLiteral("tag:SPICY"));
    if (T.contains(QStringLiteral("FRUITY")) && !hasSensoryAssignment(out, Lane::Fruity))
        out << makeAssignment(kSensory, Lane::Fruity, Ev::CatalogMatch, 0.5, QStringLiteral("tag:FRUITY"));
    if (T.contains(QStringLiteral("SAVOURY")) && !hasSensoryAssignment(out, Lane::SavouryUmami))
        out << makeAssignment(kSensory, Lane::SavouryUmami, Ev::CatalogMatch, 0.45, QStringLiteral("tag:SAVOURY"));
    // Needs no check for an existing entry, because normalizeAssignments merges a second
    // HydrolysateRich into the first.
    if (T.contains(QStringLiteral("HYDROLYSED")))
        out << makeAssignment(kFunctional, Lane::HydrolysateRich, Ev::CatalogMatch, 0.6, QStringLiteral("tag:HYDROLYSED"),
                              QStringLiteral("hydrolysate_classification_uncertain"));
    // Matches any secondary key containing EGG except the birdfood one, which the cascade has
    // already given its own base. The Egg base is added next to whatever base is there and does
    // not replace it.
    if (S.contains(QLatin1String("EGG")) && S != QLatin1String("EGG_BIRDFOOD")) {
        const QString tag = QStringLiteral("secondary:") + S;
        out << makeAssignment(kBase, Lane::Egg, Ev::CatalogMatch, 0.4, tag)
            << makeAssignment(kFunctional, Lane::StructuralBase, Ev::DetailedProfile, 0.75, tag);
    }
}

// Decides whether primaryStage runs. Assignments of the sensory and functional groups do not
// count, however strong they are.
bool hasSpecificBase(const Classification &list)
{
    return std::any_of(list.cbegin(), list.cend(), [](const CharacterLaneAssignment &a) {
        return a.group == kBase && RecipeCharacter::isSpecificBaseLane(a.lane);
    });
}

// Whether the later of two assignments of one lane replaces the kept one.
bool replaces(const CharacterLaneAssignment &later, const CharacterLaneAssignment &kept)
{
    // Evidence comes before weight: an assignment of 0.4 with higher-ranked evidence replaces one
    // of 0.9.
    const int laterRank = RecipeCharacter::evidenceRank(later.evidenceLevel);
    const int keptRank = RecipeCharacter::evidenceRank(kept.evidenceLevel);
    if (laterRank != keptRank)
        return laterRank > keptRank;
    // Weights closer than 1e-12 count as equal, so rounding noise cannot pick the winner.
    if (later.weight > kept.weight + 1e-12)
        return true;
    // On equal evidence and weight the alphabetically smaller tag wins, which makes the outcome
    // independent of the order in which the stages appended. "primary:CEREAL" beats "tag:SWEET";
    // with identical tags the kept one stays.
    if (std::abs(later.weight - kept.weight) <= 1e-12)
        return later.provenanceTag < kept.provenanceTag;
    return false;
}

} // namespace

// The caller trims the id. A hit skips enrichment, cascade and late rules altogether, so stored
// categories and tags have no influence on these ingredients.
bool RecipeCharacter::exactIdRules(const QString &trimmedId, IngredientCharacterClassification &out)
{
    for (const YeastRule &rule : kYeastRules) {
        if (trimmedId != QLatin1String(rule.id))
            continue;
        const QString tag = QStringLiteral("id_rule:") + trimmedId;
        const QString issue = QStringLiteral("yeast_processing_classification_uncertain");
        out << makeAssignment(kBase, Lane::YeastFermented, rule.baseLevel, rule.baseWeight, tag, issue)
            << makeAssignment(kSensory, Lane::YeastSignal, rule.sensoryLevel, rule.sensoryWeight, tag, issue);
        return true;
    }
    // A prefix rule: each id that begins this way gets the same three assignments, and its full id
    // goes into the provenance. "LT94_x" does not match, since the comparison respects case.
    if (trimmedId.startsWith(QLatin1String("lt94_"))) {
        const QString tag = QStringLiteral("id_rule:") + trimmedId;
        const QString issue = QStringLiteral("processing_classification_pending_phase8");
        out << makeAssignment(kBase, Lane::Fishmeal, Ev::DetailedProfile, 1.0, tag, issue)
            << makeAssignment(kSensory, Lane::MarineSignal, Ev::CatalogMatch, 0.35, tag, issue)
            << makeAssignment(kFunctional, Lane::NaturalFoodBase, Ev::CatalogMatch, 0.55, tag);
        return true;
    }
    return false;
}

QString RecipeCharacter::primaryCategoryKey(const Ingredient &ingredient)
{
    // A stored id is taken as it is, apart from trimming and upper-casing, and is not checked
    // against the registry.
    const QString stored = ingredient.primaryCategoryId.trimmed();
    if (!stored.isEmpty())
        return stored.toUpper();
    const QString resolved = registryCategoryId(ingredient.category);
    if (!resolved.isEmpty())
        return resolved.toUpper();

    // Keywords are tried from top to bottom as substrings, so the order settles texts that contain
    // two of them: "plant oil" becomes PLANT_PROTEIN because "plant" stands before "oil", and
    // "milk flavour" becomes MILK. Moving a row can therefore reclassify ingredients.
    static const std::array<std::pair<const char *, const char *>, 12> kKeywords{{
        {"marine", "MARINE"},
        {"milk", "MILK"},
        {"birdfood", "BIRDFOOD"},
        {"cereal", "CEREAL"},
        {"binder", "BINDER"},
        {"plant", "PLANT_PROTEIN"},
        {"animal", "ANIMAL"},
        {"flavour", "FLAVOUR"},
        {"flavor", "FLAVOUR"},
        {"oil", "OIL"},
        {"hookbait", "HOOKBAIT_TECH"},
        {"additive", "ADDITIVE"},
    }};
    const QString text = ingredient.category.trimmed().toLower();
    for (const auto &[keyword, key] : kKeywords) {
        if (text.contains(QLatin1String(keyword)))
            return QString::fromLatin1(key);
    }
    return QString();
}

QSet<QString> RecipeCharacter::characterTags(const Ingredient &ingredient)
{
    // Stored tags are returned unfiltered and in their stored case; the word list below applies
    // only to the free-text fallback.
    if (!ingredient.tagIds.isEmpty())
        return ingredient.tagIds;
    static const QSet<QString> kWords{
        QStringLiteral("YEAST"),   QStringLiteral("SWEET"),      QStringLiteral("SPICY"),
        QStringLiteral("FRUITY"),  QStringLiteral("SAVOURY"),    QStringLiteral("INSECT"),
        QStringLiteral("HYDROLYSED"), QStringLiteral("FERMENTED"), QStringLiteral("MARINE"),
    };
    QSet<QString> tags;
    // The separator between the two fields keeps the last tag of one from fusing with the first of
    // the other: "Sweet|Fruity" and "spicy" become "SWEET|FRUITY|SPICY". Words must match a whole
    // part, so "sweet corn" yields no tag.
    const QString text = (ingredient.functionalTags + QLatin1Char('|') + ingredient.intelligenceTags).toUpper();
    for (const QString &part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString word = part.trimmed();
        if (kWords.contains(word))
            tags.insert(word);
    }
    return tags;
}

// Works on a copy, so the catalog entry stays untouched. The primary key is filled in first so
// that the copy handed to the taxonomy already carries it.
Ingredient RecipeCharacter::enrichForClassification(const Ingredient &ingredient)
{
    Ingredient copy = ingredient;
    if (copy.primaryCategoryId.trimmed().isEmpty())
        copy.primaryCategoryId = primaryCategoryKey(ingredient);
    ensureTaxonomyLoaded();
    // The taxonomy is consulted when either the secondary category or the tags are missing. Tags
    // that are still absent afterwards come from the text fields.
    if (copy.secondaryCategoryId.trimmed().isEmpty() || copy.tagIds.isEmpty())
        IngredientTaxonomyClassifier::instance().classify(copy);
    if (copy.tagIds.isEmpty())
        copy.tagIds = characterTags(copy);
    return copy;
}

IngredientCharacterClassification RecipeCharacter::normalizeAssignments(const IngredientCharacterClassification &assignments)
{
    IngredientCharacterClassification merged;
    merged.reserve(assignments.size());
    // Maps a group and lane to an index in merged. Replacing happens in place, so the indexes stay
    // valid during the loop; sorting has to wait until it is done.
    QHash<QString, qsizetype> positionByKey;
    for (const CharacterLaneAssignment &a : assignments) {
        const QString key = laneKey(a.group, a.lane);
        const auto found = positionByKey.constFind(key);
        if (found == positionByKey.cend()) {
            positionByKey.insert(key, merged.size());
            merged << a;
        } else if (replaces(a, merged.at(*found))) {
            merged[*found] = a;
        }
    }
    // Each group and lane pair occurs once by now, so sorting by group and then lane id gives the
    // same list whatever the order of the input.
    std::sort(merged.begin(), merged.end(), [](const CharacterLaneAssignment &a, const CharacterLaneAssignment &b) {
        if (a.group != b.group)
            return a.group < b.group;
        return laneId(a.lane) < laneId(b.lane);
    });
    return merged;
}

bool RecipeCharacter::hasSensoryAssignment(const IngredientCharacterClassification &assignments, int lane)
{
    return std::any_of(assignments.cbegin(), assignments.cend(), [lane](const CharacterLaneAssignment &a) {
        return a.group == kSensory && a.lane == lane;
    });
}

IngredientCharacterClassification RecipeCharacter::classifyIngredient(const Ingredient &ingredient)
{
    const QString id = ingredient.id.trimmed();
    // Without an id nothing else is looked at, even if categories or tags are filled in. The
    // single assignment needs no normalizing.
    if (id.isEmpty()) {
        return {makeAssignment(kBase, Lane::BaseUnknown, Ev::Limited, 1.0, QStringLiteral("missing_ingredient_id"),
                               QStringLiteral("unknown_ingredient"))};
    }

    IngredientCharacterClassification out;
    if (exactIdRules(id, out))
        return normalizeAssignments(out);

    const Ingredient enriched = enrichForClassification(ingredient);
    // Called again on the enriched copy because it also upper-cases a stored id; the rules compare
    // against upper-case keys.
    const QString P = primaryCategoryKey(enriched);
    const QString S = enriched.secondaryCategoryId.trimmed().toUpper();
    // Refers into the local copy, which has to outlive the three stages below.
    const QSet<QString> &T = enriched.tagIds;
    const bool custom = enriched.categoryUnresolved || enriched.userAdded;

    catalogCascade(P, S, T, out);
    // This test has to come before lateStage, which can append an Egg base and so could change the
    // answer.
    if (!hasSpecificBase(out))
        primaryStage(P, custom, out);
    lateStage(P, S, T, out);
    return normalizeAssignments(out);
}

// The text must be the bare word: "500 ml" gives false.
bool RecipeCharacter::isLiquidMeasure(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("ml") || t == QLatin1String("l") || t == QLatin1String("liquid")
        || t == QLatin1String("flavour") || t == QLatin1String("flavor");
}

// Resolves the categories, turns them and the text fields into yes-or-no tests, and lets the first
// matching rule set the levels. It uses no keyword table: a category text that the registry cannot
// resolve is taken whole in upper case, so "Marine oils" becomes "MARINE OILS" and passes none of
// the exact primary tests.
IngredientCharacterParticipation RecipeCharacter::technicalExclusion(const Ingredient &ingredient,
                                                                     RecipeLineType lineKind)
{
    namespace Level = CharacterParticipationLevel;

    const QString idText = ingredient.id.trimmed().toLower();
    QString primary = ingredient.primaryCategoryId.trimmed().toUpper();
    if (primary.isEmpty())
        primary = registryCategoryId(ingredient.category).toUpper();
    if (primary.isEmpty())
        primary = ingredient.category.trimmed().toUpper();
    QString secondary = ingredient.secondaryCategoryId.trimmed().toUpper();
    if (secondary.isEmpty()) {
        ensureTaxonomyLoaded();
        // The classifier writes into its argument, so it gets a copy and only the secondary
        // category is read back.
        Ingredient copy = ingredient;
        IngredientTaxonomyClassifier::instance().classify(copy);
        secondary = copy.secondaryCategoryId.trimmed().toUpper();
    }
    // The id is part of the searched text, so an id containing "colour" or "glycer" counts just
    // like a tag. The spaces keep neighbouring words apart.
    const QString tagText = (ingredient.functionalTags + QLatin1Char(' ') + ingredient.intelligenceTags
                             + QLatin1Char(' ') + idText).toLower();

    // "water" is a word here: "spring_water" is water, "watermelon_flavour" is a flavour.
    const bool water = containsWord(idText, u"water") || containsWord(tagText, u"water")
        || containsWord(primary, u"water");
    const bool preservative = tagText.contains(QLatin1String("preserv")) || secondary.contains(QLatin1String("PRESERV"));
    // In the id "salt" may appear anywhere, while the secondary category must be exactly SALT.
    const bool salt = idText.contains(QLatin1String("salt")) || secondary == QLatin1String("SALT");
    const bool humectant = containsAny(tagText, {"humect", "glycer"});
    const bool colour = containsAny(tagText, {"colour", "color"}) || secondary.contains(QLatin1String("COLOUR"));
    // A key such as ACID_CASEIN contains ACID but names a milk protein, so CASEIN rules it out.
    const bool acid = secondary.contains(QLatin1String("ACID")) && !secondary.contains(QLatin1String("CASEIN"));
    const bool sweetener = isOneOf(secondary, {"SWEETENER", "SWEETENER_ADDITIVE"});
    const bool flavour = primary == QLatin1String("FLAVOUR") || isOneOf(secondary, {"ESSENTIAL_OIL", "LIQUID_FLAVOUR"});
    const bool oil = primary == QLatin1String("OIL");
    const bool hookbaitMaterial = primary == QLatin1String("HOOKBAIT_TECH")
        || isOneOf(secondary, {"POPUP_BASE", "MICROBALLOON", "CORK", "FLOATATION_MATERIAL"});
    const bool binderOrFibre = primary == QLatin1String("BINDER") || primary == QLatin1String("FIBRE");
    const bool cereal = primary == QLatin1String("CEREAL");
    const bool egg = secondary.contains(QLatin1String("EGG")) || containsAny(idText, {"egg", "albumin"});
    // The line kind matters only for liquid food further down; the other rules depend on the
    // ingredient alone.
    const bool liquidLine = lineKind == RecipeLineType::Liquid || lineKind == RecipeLineType::Flavour;
    const bool liquidFood = primary == QLatin1String("LIQUID_FOOD") || primary == QLatin1String("LIQUID");

    IngredientCharacterParticipation p;
    const auto set = [&p](int base, int sensory, int functional, bool technical) {
        p.baseLevel = base;
        p.sensoryLevel = sensory;
        p.functionalLevel = functional;
        p.technical = technical;
    };
    // Several tests can hold at once, and the first branch in this order decides. A sweetener
    // whose tags mention preserving gets the sweetener levels None, Full and Partial, not the
    // preservative ones. An id naming both salt and egg is treated as salt and so counts as
    // technical.
    if (water) {
        set(Level::None, Level::None, Level::None, true);
        p.water = true;
    } else if (hookbaitMaterial) {
        set(Level::Low, Level::None, Level::Full, true);
    } else if (sweetener || flavour) {
        set(Level::None, Level::Full, Level::Partial, true);
    } else if (colour) {
        set(Level::None, Level::None, Level::Low, true);
    } else if (preservative || humectant) {
        set(Level::None, Level::None, Level::Low, true);
    } else if (salt || acid) {
        set(Level::None, Level::Partial, Level::None, true);
    } else if (oil) {
        set(Level::Partial, Level::Full, Level::Partial, false);
    } else if (egg || binderOrFibre) {
        set(Level::Partial, Level::None, Level::Full, false);
    } else if (cereal) {
        set(Level::Full, Level::Partial, Level::Full, false);
    } else if (liquidLine && liquidFood) {
        set(Level::Partial, Level::Full, Level::Partial, false);
    } else {
        set(Level::Full, Level::Partial, Level::Partial, false);
    }
    // These flags come from the tests and not from the branch taken: a sweetener with a colour tag
    // keeps the sweetener levels but sets both flags.
    p.colourOrHookbaitMaterial = colour || hookbaitMaterial;
    p.sensoryAdditive = sweetener || flavour;
    return p;
}

// The key is the id as stored, untrimmed, and no other field of the ingredient is compared. A hit
// is copied into the return value while the lock is still held, so an insert from another thread
// cannot disturb it.
IngredientCharacterClassification IngredientCharacterMemo::classification(const Ingredient &ingredient)
{
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_classifications.constFind(ingredient.id);
        if (found != m_classifications.cend())
            return found.value();
    }
    // Worked out without the lock; two threads asking at once both classify and store the same result.
    IngredientCharacterClassification classification = RecipeCharacter::classifyIngredient(ingredient);
    // Locks again only for the insert, so slow registry or taxonomy work does not block other
    // readers.
    QMutexLocker locker(&m_mutex);
    m_classifications.insert(ingredient.id, classification);
    return classification;
}

IngredientCharacterParticipation IngredientCharacterMemo::participation(const Ingredient &ingredient,
                                                                        RecipeLineType lineKind)
{
    // The line kind belongs in the key because the same liquid food gets Partial, Full and Partial
    // on a liquid line but Full, Partial and Partial on another.
    const std::pair<QString, int> key(ingredient.id, int(lineKind));
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_participations.constFind(key);
        if (found != m_participations.cend())
            return found.value();
    }
    // Computed between two short locks, as in classification; a second thread that does the same
    // work merely overwrites the entry with an equal one.
    const IngredientCharacterParticipation participation = RecipeCharacter::technicalExclusion(ingredient, lineKind);
    QMutexLocker locker(&m_mutex);
    m_participations.insert(key, participation);
    return participation;
}
