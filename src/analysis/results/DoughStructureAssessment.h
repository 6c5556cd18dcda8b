#pragma once

#include <QList>
#include <QString>

/** One ingredient's (or the fresh eggs') share in a dough mechanism. */
struct DoughStructureContribution
{
    /** Canonical key of the ingredient, or "egg_source:fresh". */
    QString id;
    QString name;
    /** "dough_cohesion", "thermal_set" or "elasticity". */
    QString kind;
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
    QString cohesionState;
    QString textureState;
    QString thermalSetState;
    QString structureState;
    QString hydrationState;
    QList<DoughStructureContribution> contributions;
};
