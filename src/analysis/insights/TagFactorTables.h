#pragma once

#include <QStringList>

/*
 * Multipliers read from a line's ingredient tag list. Each table is an ordered
 * list of rows; the first row with a tag in the list decides, else the
 * default. Tags match only as whole elements, compared exactly. Pure functions
 * over constant tables, safe on any thread.
 */
namespace RecipeInsightsService {

/**
 * The ingredient tag list of a knowledge tags text: split at ",", empty parts
 * dropped, each part trimmed, lower-cased and with "-" and " " read as "_".
 */
QStringList ingredientTagList(const QString &tagsText);

/** Influence share of the line by its role; `binderProtein` skips the "additive" row. Default 1.0. */
double influenceRoleFactor(const QStringList &tags, bool binderProtein);
/** Influence by how active the ingredient is (hydrolysate 2.2 ... fiber 0.65). Default 1.0. */
double influenceActivityFactor(const QStringList &tags);
/** Influence by signal strength (hydrolysate 3.5 ... fiber 0.5). Default 1.0. */
double influenceSignalFactor(const QStringList &tags);
/** Digestibility adjustment factor. Default 0.95. */
double digestibilityTagFactor(const QStringList &tags);
/** Nutrition factor. Default 0.9. */
double nutritionTagFactor(const QStringList &tags);
/** Amino signal factor. Default 0.2. */
double aminoSignalTagFactor(const QStringList &tags);
/** Diffusion speed factor. Default 0.4. */
double diffusionSpeedTagFactor(const QStringList &tags);
/** Cold water factor. Default 1.0. */
double coldWaterTagFactor(const QStringList &tags);
/** Feeding signal factor. Default 0.6. */
double feedingSignalTagFactor(const QStringList &tags);
/** Water activity factor (lower preserves better). Default 0.75. */
double waterActivityTagFactor(const QStringList &tags);

/** Every factor above for one tag list, answered once for a line's identity. */
struct LineTagFactors
{
    double influenceRole = 1.0;
    /** `influenceRoleFactor` with `binderProtein` set. */
    double influenceRoleBinderProtein = 1.0;
    double influenceActivity = 1.0;
    double influenceSignal = 1.0;
    double digestibility = 0.95;
    double nutrition = 0.9;
    double aminoSignal = 0.2;
    double diffusionSpeed = 0.4;
    double coldWater = 1.0;
    double feedingSignal = 0.6;
    double waterActivity = 0.75;
};

/** The factors of `tags`, each as its own function gives it. */
LineTagFactors lineTagFactors(const QStringList &tags);

} // namespace RecipeInsightsService
