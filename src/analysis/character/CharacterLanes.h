#pragma once

#include <QString>

/*
 * The shared vocabulary of recipe character: lanes, lane groups, evidence
 * levels, availability codes and the lane assignment record. Codes are plain
 * integers because they are compared, sorted and stored across the character
 * records; their numbering is part of the contract. Ids are stable,
 * untranslated texts.
 */

/** Character lane codes. Ids repeat across groups (14/28 "unknown", 12/31 "technical_hookbait"). */
namespace CharacterLane {
enum Code : int {
    Marine = 0,
    Fishmeal = 1,
    Crustacean = 2,
    Mollusc = 3,
    LiverMeat = 4,
    Insect = 5,
    DairyCream = 6,
    Birdfood = 7,
    CerealSeed = 8,
    PlantProtein = 9,
    YeastFermented = 10,
    Egg = 11,
    TechnicalHookbaitBase = 12,
    NeutralBase = 13,
    BaseUnknown = 14,
    SavouryUmami = 15,
    Sweet = 16,
    Creamy = 17,
    Fruity = 18,
    Spicy = 19,
    Nutty = 20,
    MarineSignal = 21,
    ShellfishSignal = 22,
    SquidSignal = 23,
    LiverSignal = 24,
    YeastSignal = 25,
    Oily = 26,
    NeutralSensory = 27,
    SensoryUnknown = 28,
    Salty = 29,
    TechnicalNeutralBase = 30,
    TechnicalHookbaitFunctional = 31,
    StructuralBase = 32,
    NaturalFoodBase = 33,
    HighSignalLowFood = 34,
    HydrolysateRich = 35,
    DenseNutritive = 36,
    OpenReleaseOriented = 37,
};
} // namespace CharacterLane

/** The three lane groups. */
namespace CharacterLaneGroup {
enum Code : int { BaseIdentity = 0, SensoryDirection = 1, FunctionalTechnical = 2 };
}

/** Evidence behind one lane assignment, strongest first. */
namespace CharacterEvidenceLevel {
enum Code : int { DetailedProfile = 0, CatalogMatch = 1, Estimated = 2, Limited = 3 };
}

/** Whether a recipe character could be stated. */
namespace CharacterAvailability {
enum Code : int { Available = 0, TechnicalNeutralBase = 1, Mixed = 2, Unknown = 3, Unavailable = 4 };
}

/** Where a provenance tag comes from, read from its prefix. */
namespace CharacterProvenanceClass {
enum Code : int { ExactIngredient = 0, IngredientCatalog = 1, IngredientIntelligence = 2, ControlledFallback = 3 };
}

/** One lane that an ingredient feeds. */
struct CharacterLaneAssignment
{
    int group = CharacterLaneGroup::BaseIdentity;
    int lane = CharacterLane::BaseUnknown;
    int evidenceLevel = CharacterEvidenceLevel::Limited;
    /** 0 to 1: how strongly the ingredient expresses the lane, before any recipe amount. */
    double weight = 0.0;
    /** Which rule produced the assignment ("secondary:FISHMEAL", "id_rule:…", …). */
    QString provenanceTag;
    /** One snake_case caveat that travels into the recipe's issue list; may be empty. */
    QString issueCode;
};

namespace RecipeCharacter {

/** Id of a lane code; "unknown" for codes outside 0 to 37. */
QString laneId(int lane);

/** Id of a lane group: "base_identity", "sensory_direction", "functional_technical", else "unknown_lane". */
QString laneGroupId(int group);

/** Id of an availability code; "Unknown" for codes outside 0 to 4. */
QString availabilityId(int availability);

/** Rank of an evidence level: 4, 3, 2, 1 for levels 0 to 3, else 0. Higher is stronger. */
int evidenceRank(int level);

/** Base lanes 1 to 14: every base identity lane except "marine". */
bool isSpecificBaseLane(int lane);

/** The base lanes that name a distinct food family: 1 to 7, 9 and 10. */
bool isDistinctiveBaseLane(int lane);

/** False only for the two "unknown" lanes (14, 28) and "salty" (29). */
bool isCharacterBearingLane(int lane);

/**
 * An assignment of the given values; the weight is clamped to 0..1 and a weight
 * that is not a number becomes 0.
 */
CharacterLaneAssignment makeAssignment(int group, int lane, int evidenceLevel, double weight,
                                       const QString &provenanceTag, const QString &issueCode = QString());

/**
 * The provenance class of a tag, by its case-sensitive prefix: "id_rule:" exact
 * ingredient; "secondary:" and "primary:" catalog; "tag:" and "intel:"
 * intelligence; "fg:", "fallback:" and the empty tag controlled fallback; any
 * other text catalog.
 */
int provenanceClass(const QString &provenanceTag);

/** Key of a lane within its group, "<group id>|<lane id>", unique across groups. */
QString laneKey(int group, int lane);

} // namespace RecipeCharacter
