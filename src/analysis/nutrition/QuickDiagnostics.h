#pragma once

#include "analysis/physics/BuoyancyClassification.h"
#include "analysis/nutrition/DryNutrition.h"
#include "core/BaitType.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

/** A display name with a value (a cost amount or a protein share). */
using NamedValue = QPair<QString, double>;

/** Orders the pairs by value, larger first; equal values keep no defined order. */
void sortNamedValuesDescending(QList<NamedValue> &values);

/** How a wafter with a given liquid load is likely to sit. */
enum class WafterBalance { Neutral, Lift, Heavy, Variable };

/**
 * Everything the quick diagnostics report of a recipe shows, worked out by the
 * caller from the recipe, its analysis and its one-kilogram drying result.
 * Masses are per kilogram of dry mix.
 */
struct QuickDiagnosticsInputs
{
    /** The one-kilogram drying result is valid; the three values below count only then. */
    bool dryingValid = false;
    double finishedMass_g = 0.0;
    /** Fraction: finished mass over wet mass. */
    double yieldFactor = 0.0;
    double moisture_pct = 0.0;

    /** The recipe's egg powder covers the proposed eggs. */
    bool eggsCoveredByPowder = false;
    double powderEggEquivalent = 0.0;
    double suggestedEggs = 0.0;
    double liquidPhase_ml = 0.0;
    /** Extra water proposed beside the eggs; shown when above 0. */
    double suggestedExtraWater_ml = 0.0;
    /**
     * Egg powder in the recipe needs water in place of the liquid of the fresh
     * eggs it replaced; otherwise the extra water only brings the dough up to
     * the rolling band.
     */
    bool extraWaterForEggPowder = false;
    /** The egg proposal's sentence; shown when not empty. */
    QString recommendationNote;

    /** The rolling dough's verdict as every screen words it (`RecipeMath::doughWorkability`'s label). */
    QString doughVerdict;
    QString bindingText;
    QString solubilityText;

    /** Each block is shown only when its result is valid; the finished bait needs `dryingValid` too. */
    DryNutritionResult wetDoughNutrition;
    DryNutritionResult dryMixNutrition;
    DryNutritionResult finishedBaitNutrition;

    /** The cost snapshot is complete; the cost sections need it. */
    bool costComplete = false;
    /** Cost of one kilogram of dry mix. */
    double costPerKg = 0.0;
    /** Per line with an inventory row: cost of its grams per kilogram. */
    QList<NamedValue> costDrivers;
    /** Per dry line with an inventory row: its protein grams per kilogram. */
    QList<NamedValue> proteinShares;
    QString currency;
    int currencyPrecision = 2;
};

/**
 * The "Recipe Quick Diagnostics" report of the recipes tab and its small
 * formulas: the liquid load and the buoyancy words. Pure
 * functions; texts are translated in the context "QuickDiagnostics".
 */
class QuickDiagnostics
{
    Q_DECLARE_TR_FUNCTIONS(QuickDiagnostics)

public:
    /** Liquid load in percent of the dry mass: 100 × (liquids + egg liquid + water) / dry; 0 without dry mass. */
    static double liquidLoadPercent(double dryMass, double nonDryMass, double eggLiquid, double extraWater);

    /** "High lift" up to 45 %, "Strong lift" up to 55, "Moderate lift" up to 65, else "Low lift". */
    static QString popupLiftWord(double liquidLoad_pct);

    /**
     * With a lift booster: neutral for 45..55 % and lift below 45; otherwise
     * heavy with a weighting ingredient above 55 %, else variable.
     */
    static WafterBalance wafterBalance(double liquidLoad_pct, bool hasLiftBooster, bool hasWeighting);

    /**
     * The buoyancy text of a pop-up or a wafter (the word, the load and a
     * hint); empty for a boilie.
     */
    static QString buoyancyText(BaitType baitType, double liquidLoad_pct, bool hasLiftBooster,
                                bool hasWeighting);

    /** The buoyancy section appended to the report: a blank line, "BUOYANCY", a rule and `text`. */
    static QString buoyancySection(const QString &text);

    /** The report text from `inputs`, each line ending in "\n". */
    static QString report(const QuickDiagnosticsInputs &inputs);
};
