#pragma once

#include "core/production/ProductionProcessObservations.h"
#include "core/production/PredictionSnapshot.h"
#include "core/production/ProductionFrozenSnapshot.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

/**
 * One committed production run of the production log. Never changed after the
 * commit except for its process observations and their flag.
 */
struct ProductionRecord
{
    QString batchId;
    /** Empty while the record is identified by `batchId`. */
    QString productionRecordId;
    QString lotId;
    QString recipeName;
    int recipeVersion = 0;
    /** Batch size, kg of dry mix. */
    double batchKg = 0.0;
    QString operatorName;
    QDateTime producedAtUtc;
    QString recipeFamilyId;
    QString recipeVersionId;
    QString goalProfileId;
    QString compositionFingerprint;
    ProductionFrozenSnapshot frozen;
    bool hasPredictionSnapshot = false;
    PredictionSnapshot predictionSnapshot;
    bool hasProcessObservations = false;
    ProductionProcessObservations processObservations;
    /**
     * The batch of this run was deleted (its stock given back). The record stays, so the run is still
     * traceable, but it counts in no figure of what was produced. Stored only when true.
     */
    bool deleted = false;

    /**
     * Record-level evidence keys that failed their check on load, exactly as
     * read; written back unchanged (see `ProductionFrozenSnapshot::preservedSections`).
     */
    QJsonObject preservedSections;
};
