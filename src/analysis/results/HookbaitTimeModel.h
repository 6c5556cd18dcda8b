#pragma once

#include "analysis/results/HookbaitDualPerformance.h"

#include <QList>
#include <QString>
#include <QStringList>

/** One checkpoint of the soak: initial, 6, 12 and 24 hours. */
struct HookbaitTimeCheckpoint
{
    /** 0 initial, 1 hour6, 2 hour12, 3 hour24. */
    qint32 checkpoint = 0;
    double surfaceSoftening01 = 0.0;
    double coreIntegrity01 = 0.0;
    double structuralRetention01 = 0.0;
    double releaseIntensity01 = 0.0;
    double remainingRelease01 = 0.0;
    double effectiveBuoyancySuitability01 = 0.0;
    double relativeBuoyancyRetention01 = 0.0;
    bool relativeBuoyancyAvailable = false;
    double legacyAlias = 0.0;
    /** 4 unavailable. */
    qint32 surfaceClass = 4;
    /** 4 unavailable. */
    qint32 coreClass = 4;
    /** 5 unavailable. */
    qint32 releaseClass = 5;
    /** 4 unavailable. */
    qint32 structuralUse = 4;
    double confidence = 0.0;
    QStringList strengths;
    QStringList risks;
    QString fingerprint;
};

/** How a wafter or pop-up is expected to change over a standard soak. */
struct HookbaitTimeModel
{
    QList<HookbaitTimeCheckpoint> checkpoints;
    HookbaitAvailability availability = HookbaitAvailability::NotApplicable;
    double confidence = 0.0;
    bool applicable = false;
    double initialBuoyancySuitability01 = 0.0;
    /** 0 wafter balance suitability, 1 pop-up lift suitability. */
    qint32 buoyancySemanticBasis = 0;
    QString trajectoryFormulaVersion = QStringLiteral("hookbait_time_model_4.10f.1");
    QString outputSemanticVersion = QStringLiteral("hookbait_time_output_semantics_4.10f.2");
    QString methodology = QStringLiteral("hookbait_time_model_4.10f.1");
    QString referenceEnvironment = QStringLiteral("standardized_reference_environment");
    QString trajectoryFingerprint;
    QString semanticFingerprint;
    QStringList limitations;
};
