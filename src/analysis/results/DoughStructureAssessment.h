#pragma once

#include <QList>
#include <QString>

/*
 * The dough's mechanisms and states are these values in the program; the
 * words the texts, traces and explanations carry for them are made by
 * `doughWord` (one table, DoughStructureAssessment.cpp). `NotAssessed` is the
 * state of a dough not evaluated in full (quick mode, no dry mix): its word
 * is empty.
 */

/**
 * The mechanism a contribution feeds: "dough_cohesion", "elasticity",
 * "thermal_set". In the order of their words, which equal contributions are
 * listed in.
 */
enum class DoughMechanism { Cohesion, Elasticity, ThermalSet };
/** "low_cohesion", "moderate_cohesion", "good_cohesion", "very_high_cohesion". */
enum class DoughCohesionState { NotAssessed, Low, Moderate, Good, VeryHigh };
/** "low_thermal_set", "moderate_thermal_set", "strong_thermal_set". */
enum class DoughThermalSetState { NotAssessed, Low, Moderate, Strong };
/** "potentially_crumbly", "firm_dry", "wet_sticky", "high_cohesion_low_elasticity", "soft", "balanced". */
enum class DoughTextureState { NotAssessed, PotentiallyCrumbly, FirmDry, WetSticky, HighCohesionLowElasticity, Soft, Balanced };
/** The finished matrix: "weak", "balanced", "strong", "strong_open", "too_closed". */
enum class DoughMatrixState { NotAssessed, Weak, Balanced, Strong, StrongOpen, TooClosed };
/** "too_dry", "dry_firm", "workable", "soft", "wet_sticky". */
enum class DoughHydrationState { NotAssessed, TooDry, DryFirm, Workable, Soft, WetSticky };

/** The word of each value, as listed above; empty for `NotAssessed`. */
QString doughWord(DoughMechanism mechanism);
QString doughWord(DoughCohesionState state);
QString doughWord(DoughThermalSetState state);
QString doughWord(DoughTextureState state);
QString doughWord(DoughMatrixState state);
QString doughWord(DoughHydrationState state);

/** One ingredient's (or the fresh eggs') share in a dough mechanism. */
struct DoughStructureContribution
{
    /** Canonical key of the ingredient, or "egg_source:fresh". */
    QString id;
    QString name;
    DoughMechanism kind = DoughMechanism::Cohesion;
    double base = 0.0;
    double contribution = 0.0;
    QString mechanism;
    /** 3 confidence ≥ 0.8, 2 ≥ 0.55, 1 above 0, else 0. */
    qint8 confidenceBand = 0;
};

/** Cohesion, elasticity and thermal set of a dough with their contributions. */
struct DoughStructureAssessment
{
    /** The evaluation ran on a recipe with dry mix. */
    bool evaluated = false;
    double cohesionRaw = 0.0;
    double cohesion01 = 0.0;
    double elasticityRaw = 0.0;
    double elasticity01 = 0.0;
    double thermalSetRaw = 0.0;
    double thermalSet01 = 0.0;
    double ingredientCohesionRaw = 0.0;
    double ingredientCohesion01 = 0.0;
    double ingredientThermalSetRaw = 0.0;
    double ingredientThermalSet01 = 0.0;
    double ingredientElasticityRaw = 0.0;
    double ingredientElasticity01 = 0.0;
    double freshEggEffect = 0.0;
    double structureStrength = 0.0;
    double structureBalance = 0.0;
    double confidence = 0.0;
    DoughCohesionState cohesionState = DoughCohesionState::NotAssessed;
    DoughTextureState textureState = DoughTextureState::NotAssessed;
    DoughThermalSetState thermalSetState = DoughThermalSetState::NotAssessed;
    DoughMatrixState structureState = DoughMatrixState::NotAssessed;
    DoughHydrationState hydrationState = DoughHydrationState::NotAssessed;
    QList<DoughStructureContribution> contributions;
};
