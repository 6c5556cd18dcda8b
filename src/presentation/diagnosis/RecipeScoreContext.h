#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct Recipe;

/** What the caller knows about the score being explained. */
struct RecipeScoreContextInput
{
    /** Only its lines are read. */
    const Recipe *recipe = nullptr;
    /** Amounts are shown as percentages of a 1000 g display total. */
    bool percentDisplay = false;
    /** `OptimizationProfile` number; 0 (balanced) and −1 mean no goal. */
    int optimizationGoal = 0;
    /** The dry total of the context shown before. */
    std::optional<double> previousDryTotal;
    /** Attraction, structure, digestibility, hardness, solubility on 0..100; negative when unavailable. */
    std::array<double, 5> emphasisScores{-1.0, -1.0, -1.0, -1.0, -1.0};
};

/** On what basis the recipe's overall score was computed. */
struct RecipeScoreContext
{
    /** Sum of the dry lines in grams, rounded to 0.1. */
    double dryTotal = 0.0;
    bool hasDisplayTotal = false;
    double displayTotal = 0.0;
    /** `dryTotal` as a percentage of 1000, rounded to 0.1. */
    double percentOfDisplay = 0.0;
    /** 0 near or no display total, 1 at it, 2 below it. */
    int completion = 0;
    bool percentDisplay = false;
    int optimizationGoal = 0;
    /** The dry total moved by 5 g or more since the previous context. */
    bool renormalized = false;
    /** The previous dry total rounded to 0.1, −1 when none was given. */
    double previousDryTotal = -1.0;
    /** 0 none, else 1 attraction, 2 structure, 3 digestibility, 4 hardness, 5 solubility. */
    int specialistEmphasis = 0;
    QStringList basisKeys;
    QStringList noteKeys;
};

/** The texts of a score context; empty unless they apply. Translated in the context "RecipeScoreContext". */
struct RecipeScoreContextTexts
{
    QString statusChip;
    QString dryChip;
    QString completenessText;
    QString renormalizationText;
    QString goalText;
    QString specialistText;
    QString title;
    QString summary;
};

RecipeScoreContext buildRecipeScoreContext(const RecipeScoreContextInput &input);
RecipeScoreContextTexts buildRecipeScoreContextTexts(const RecipeScoreContext &context);
/** "A: 1000 g dry · B: 990 g dry · Totals differ by 10 g. …" for two recipes compared side by side. */
QString compareDryTotalsText(double dryTotalA, double dryTotalB);
/** The whole number when within 0.05 of it, else one decimal. */
QString formatScoreContextGrams(double grams);
/** Translated label of an optimization goal number ("Attraction", "Balanced", "None" …). */
QString optimizationGoalLabel(int goal);
