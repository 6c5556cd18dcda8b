#pragma once

#include <QString>

struct Recipe;

/**
 * The liquid base against which a propylene glycol target is set, per
 * kilogram of dry mix (ml, a gram of liquid counted as a millilitre).
 */
struct PreservationLiquidBase
{
    /** flavour + liquid + oil + egg liquid + extra water; propylene glycol is not part of it. */
    double liquidBaseMl = 0.0;
    double liquidMl = 0.0;
    double flavourMl = 0.0;
    double oilMl = 0.0;
    double eggLiquidMl = 0.0;
    double extraWaterMl = 0.0;
    double propyleneGlycolMl = 0.0;
    double directWaterMl = 0.0;
    double eggWaterMl = 0.0;
    double waterPhaseMl = 0.0;
};

/** Amounts per kilogram of dry mix that reach a preservation target. */
struct PreservationTargetPlan
{
    /** 0 none, 1 three months, 2 six months, 3 twelve months or more. */
    int profile = 0;
    double liquidBaseMl = 0.0;
    double targetPropyleneGlycolMl = 0.0;
    double sorbateTargetG = 0.0;
    double saltTargetG = 0.0;
    /** Propylene glycol as a share of the liquid base. */
    double propyleneGlycolFraction = 0.0;
    bool active = false;
    /** "3 months shelf stable", "6 months shelf stable", "12+ months shelf stable" or "None"; untranslated. */
    QString label = QStringLiteral("None");
};

namespace ShelfLifeEstimator {

/**
 * The recipe's liquid base: its liquid, flavour and oil lines (by type), the
 * fresh egg liquid (eggs × `eggLiquidMl`) and the extra water; propylene
 * glycol lines of any type are collected apart.
 */
PreservationLiquidBase liquidBaseForPreservation(const Recipe &recipe, double eggLiquidMl);

/**
 * The amounts of preservation `profile` for a liquid base of `liquidBaseMl`
 * (a negative base counts as 0). A profile outside 1..3 gives an inactive
 * plan with profile 0 and label "None".
 */
PreservationTargetPlan preservationTargetPlan(int profile, double liquidBaseMl);

/**
 * The lower-cased text names propylene glycol (and no polysorbate or tween
 * that may list it as a solvent).
 */
bool isPropyleneGlycolText(const QString &lowerText);

} // namespace ShelfLifeEstimator
