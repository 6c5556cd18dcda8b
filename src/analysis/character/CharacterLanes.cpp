/*
 * Translates the integer codes of recipe character into stable ids, ranks and yes/no classes, and
 * builds lane assignments. Lane ids come from a table indexed by code, while the other ids and
 * ranks come from switches; codes outside the known values get a fallback instead of failing. The
 * table and the lane range tests rely on the enum's numbering, so renumbering a lane means
 * revising them together.
 */
#include "analysis/character/CharacterLanes.h"

#include <array>

namespace {

// The position is the lane code: entry 22 is "shellfish_signal" because ShellfishSignal is 22.
// Inserting an id in the middle would shift the name of each later lane.
constexpr std::array<const char *, 38> kLaneIds = {
    "marine",          "fishmeal",           "crustacean",       "mollusc",
    "liver_meat",      "insect",             "dairy_cream",      "birdfood",
    "cereal_seed",     "plant_protein",      "yeast_fermented",  "egg",
    "technical_hookbait", "neutral_base",    "unknown",          "savoury_umami",
    "sweet",           "creamy",             "fruity",           "spicy",
    "nutty",           "marine_signal",      "shellfish_signal", "squid_signal",
    "liver_signal",    "yeast_signal",       "oily",             "neutral_sensory",
    "unknown",         "salty",              "technical_neutral_base", "technical_hookbait",
    "structural_base", "natural_food_base",  "high_signal_low_food", "hydrolysate_rich",
    "dense_nutritive", "open_release_oriented",
};

} // namespace

QString RecipeCharacter::laneId(int lane)
{
    // The negative check has to come before the cast below, which would turn -1 into a huge index.
    if (lane < 0 || lane >= int(kLaneIds.size()))
        return QStringLiteral("unknown");
    return QString::fromLatin1(kLaneIds[std::size_t(lane)]);
}

QString RecipeCharacter::laneGroupId(int group)
{
    switch (group) {
    case CharacterLaneGroup::BaseIdentity:
        return QStringLiteral("base_identity");
    case CharacterLaneGroup::SensoryDirection:
        return QStringLiteral("sensory_direction");
    case CharacterLaneGroup::FunctionalTechnical:
        return QStringLiteral("functional_technical");
    default:
        return QStringLiteral("unknown_lane");
    }
}

QString RecipeCharacter::availabilityId(int availability)
{
    switch (availability) {
    case CharacterAvailability::Available:
        return QStringLiteral("Available");
    case CharacterAvailability::TechnicalNeutralBase:
        return QStringLiteral("TechnicalNeutralBase");
    case CharacterAvailability::Mixed:
        return QStringLiteral("Mixed");
    case CharacterAvailability::Unavailable:
        return QStringLiteral("Unavailable");
    default:
        return QStringLiteral("Unknown");
    }
}

// Reverses the code order, where 0 is the strongest, so that a larger number means better
// evidence. An unknown level ranks 0, below Limited at 1.
int RecipeCharacter::evidenceRank(int level)
{
    switch (level) {
    case CharacterEvidenceLevel::DetailedProfile:
        return 4;
    case CharacterEvidenceLevel::CatalogMatch:
        return 3;
    case CharacterEvidenceLevel::Estimated:
        return 2;
    case CharacterEvidenceLevel::Limited:
        return 1;
    default:
        return 0;
    }
}

bool RecipeCharacter::isSpecificBaseLane(int lane)
{
    return lane >= CharacterLane::Fishmeal && lane <= CharacterLane::BaseUnknown;
}

bool RecipeCharacter::isDistinctiveBaseLane(int lane)
{
    // CerealSeed (8) sits between the range's end at 7 and PlantProtein (9), so it is left out, as
    // are Egg (11) and the lanes after it.
    return (lane >= CharacterLane::Fishmeal && lane <= CharacterLane::Birdfood)
        || lane == CharacterLane::PlantProtein || lane == CharacterLane::YeastFermented;
}

bool RecipeCharacter::isCharacterBearingLane(int lane)
{
    return lane != CharacterLane::BaseUnknown && lane != CharacterLane::SensoryUnknown
        && lane != CharacterLane::Salty;
}

// Only the weight is adjusted: 1.7 becomes 1.0 and -0.2 becomes 0.0. Group, lane and evidence
// level are stored unchecked, so a lane that does not belong to its group is kept as given.
CharacterLaneAssignment RecipeCharacter::makeAssignment(int group, int lane, int evidenceLevel, double weight,
                                                        const QString &provenanceTag, const QString &issueCode)
{
    CharacterLaneAssignment a;
    a.group = group;
    a.lane = lane;
    a.evidenceLevel = evidenceLevel;
    // NaN fails both comparisons and ends at 0.
    a.weight = weight > 1.0 ? 1.0 : (weight >= 0.0 ? weight : 0.0);
    a.provenanceTag = provenanceTag;
    a.issueCode = issueCode;
    return a;
}

// The colon is part of each prefix: "tag:x" is intelligence, but "tagx" matches nothing and ends
// as catalog, like other unknown texts. Only an empty tag or a listed fallback prefix yields
// ControlledFallback.
int RecipeCharacter::provenanceClass(const QString &tag)
{
    if (tag.startsWith(QLatin1String("id_rule:")))
        return CharacterProvenanceClass::ExactIngredient;
    if (tag.startsWith(QLatin1String("secondary:")) || tag.startsWith(QLatin1String("primary:")))
        return CharacterProvenanceClass::IngredientCatalog;
    if (tag.startsWith(QLatin1String("tag:")) || tag.startsWith(QLatin1String("intel:")))
        return CharacterProvenanceClass::IngredientIntelligence;
    if (tag.isEmpty() || tag.startsWith(QLatin1String("fg:")) || tag.startsWith(QLatin1String("fallback:")))
        return CharacterProvenanceClass::ControlledFallback;
    return CharacterProvenanceClass::IngredientCatalog;
}

// The group is needed because lane ids repeat: codes 14 and 28 are both "unknown", but give
// "base_identity|unknown" and "sensory_direction|unknown" in their own groups.
QString RecipeCharacter::laneKey(int group, int lane)
{
    return laneGroupId(group) + QLatin1Char('|') + laneId(lane);
}
