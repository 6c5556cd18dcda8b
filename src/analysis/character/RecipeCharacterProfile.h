#pragma once

#include "analysis/character/CatalogIngredientIndex.h"
#include "analysis/character/LaneGroupDominance.h"
#include "core/BaitType.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class IngredientCharacterMemo;
struct Ingredient;
struct Recipe;
struct RecipeLine;

/*
 * What a recipe is as food, apart from any quality judgement: its base
 * identity, sensory direction and functional role, how distinctly one identity
 * stands out, how many directions it has and how far the ingredient evidence
 * can be trusted. Computed from the recipe's lines and the catalog; a value
 * that nothing persists.
 */

/** Catalog ingredients by exact id; null when there is no catalog. Shared read-only. */
using CatalogIngredientLookup = std::shared_ptr<const CatalogIngredientIndex>;

/** What decides a cached profile besides the bait type and the model version. */
struct RecipeCharacterCacheKey
{
    QString recipeKey;
    QString versionKey;
    QString recipeFingerprint;
    QString catalogFingerprint;
};

namespace CharacterClarity {
enum Code : int { Clear = 0, Moderate = 1, Mixed = 2, Insufficient = 3 };
}

namespace CharacterComplexity {
enum Code : int { Simple = 0, Layered = 1, Complex = 2, Unknown = 3 };
}

namespace CharacterConfidence {
enum Code : int { High = 0, Medium = 1, Low = 2, Insufficient = 3 };
}

/** The lanes that name a recipe. */
struct CharacterPrimaryLanes
{
    int availability = 3;
    int baseLane = 14;
    bool hasBaseLane = false;
    /** The sensory summary's dominant lane: 14 while it has none. */
    int sensoryLane = 28;
    bool hasSensoryLane = false;
    int functionalLane = 30;
    bool hasFunctionalLane = false;
};

/** One ingredient line's part in one lane. */
struct CharacterContribution
{
    /** "missing_id" for an unresolved line without an id. */
    QString ingredientId;
    int group = 0;
    int lane = 14;
    int role = CharacterRole::None;
    /** The line's amount, g (or ml) per kg of dry mix, at least 0. */
    double grams = 0.0;
    QString unit;
    /** The assignment's strength on this line, 0..1; 0 for unresolved lines. */
    double contribution01 = 0.0;
    int evidenceLevel = 3;
    double weight = 0.0;
    QString provenance;
    QStringList issues;
};

/** A recipe's character. Fractions ending in "01" run from 0 to 1. */
struct RecipeCharacterProfile
{
    int modelVersion = 1;
    QString recipeKey;
    QString versionKey;
    QString recipeFingerprint;
    BaitType baitType = BaitType::Boilie;
    /** `CharacterAvailability`; never 4 here. */
    int availability = 3;
    CharacterGroupSummary base;
    CharacterGroupSummary sensory;
    CharacterGroupSummary functional;
    CharacterPrimaryLanes primary;
    QList<int> supportingLanes;
    QList<int> accentLanes;
    int clarity = CharacterClarity::Insufficient;
    int complexity = CharacterComplexity::Unknown;
    int confidence = CharacterConfidence::Insufficient;
    double clarityScore01 = 0.0;
    double complexityScore01 = 0.0;
    double confidenceScore01 = 0.0;
    double baseCoverage01 = 0.0;
    double sensoryCoverage01 = 0.0;
    /** Structural-base share of the dry mass. */
    double functionalCoverage01 = 0.0;
    /** Share of the recipe mass whose character is unknown. */
    double unknownShare01 = 0.0;
    QList<CharacterContribution> contributions;
    /** snake_case codes, each once, sorted. */
    QStringList issues;
};

namespace RecipeCharacter {

/**
 * The character profile of `recipe`. Lines of one ingredient and kind are
 * merged first; a line takes part when its amount is above 0 and is resolved
 * when `lookup` holds its exact id. A null or empty lookup leaves every line
 * unresolved. The first three texts of `key` are copied into the profile.
 * Never fails: missing data ends in the unknown lanes and issue codes.
 * A `memo` made for `lookup` spares classifying its ingredients again.
 */
RecipeCharacterProfile computeProfile(const Recipe &recipe, const CatalogIngredientLookup &lookup,
                                      const RecipeCharacterCacheKey &key, IngredientCharacterMemo *memo = nullptr);

/** "ml" for a liquid or flavour line, else the ingredient's unit (trimmed, lower case), else "g". */
QString lineUnit(const RecipeLine &line, const Ingredient *ingredient);

/** Appends `code` unless it is empty or already listed. */
void appendUnique(QStringList &list, const QString &code);

/** Order of contributions: ingredient id, then group, then lane id text. */
bool contributionBefore(const CharacterContribution &a, const CharacterContribution &b);

/**
 * Clarity from the availability, the base summary and the base coverage: Clear
 * needs a dominant base whose leading share is at least 0.45 at a coverage of
 * at least 0.35.
 */
int clarityOf(int availability, const CharacterGroupSummary &base, double baseCoverage01);

/**
 * Complexity from the character-bearing base and sensory lanes at a share of
 * 0.08 or more (derived entries and "neutral_sensory" do not count).
 */
int complexityOf(const CharacterGroupSummary &base, const CharacterGroupSummary &sensory);

/** Character confidence from unknown share, base coverage, the profile's issues and the clarity. */
int confidenceOf(double unknownShare01, double baseCoverage01, const QStringList &issues,
                 const CharacterGroupSummary &base, const CharacterGroupSummary &sensory, int clarity);

} // namespace RecipeCharacter
