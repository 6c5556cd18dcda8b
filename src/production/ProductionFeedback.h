#pragma once

#include "core/production/PredictionSnapshot.h"
#include "core/production/ProductionProcessObservations.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ProductionRecord;

/** What the prediction-versus-observed block needs of a production record. */
struct ProductionFeedbackView
{
    /** The record id trimmed, or the batch id trimmed when that is empty. */
    QString displayId;
    QString batchId;
    QString recipeFamilyId;
    QString recipeVersionId;
    QString recipeName;
    int recipeVersion = 0;
    QString goalProfileId;
    QDateTime producedAtUtc;
    double batchKg = 0.0;
    QString compositionFingerprint;
    /** `ProductionFeedbackStatus` as int. */
    int feedbackStatus = 0;
    bool hasPredictionSnapshot = false;
    PredictionSnapshot predictionSnapshot;
    bool hasProcessObservations = false;
    ProductionProcessObservations processObservations;
};

/**
 * The feedback lines of the structured observations in a fixed order
 * (rolling, cooking breakage, hardness and release against the prediction,
 * water stability, buoyancy and its duration, shelf, shelf failure time in
 * local time). Context "ProductionFeedbackStatus".
 */
QStringList productionFeedbackStatusLines(const ProductionProcessObservations &observations);

/** The view of a record; prediction and observations are copied only under their flags. */
ProductionFeedbackView makeProductionFeedbackView(const ProductionRecord &record);

/**
 * The HTML block: a "QVN Prediction" section with hardness, solubility and
 * leakage (on the 0..100 scale of the Insights tab) when any of them was predicted, then the "Observed
 * Production" section with the feedback status and its lines. Context
 * "ProductionFeedbackEvidence".
 */
QString productionFeedbackEvidenceHtml(const ProductionFeedbackView &view);

/** `productionFeedbackEvidenceHtml` of the record's view. */
QString productionFeedbackEvidenceHtmlForRecord(const ProductionRecord &record);

/** True when `a` orders before `b`. */
bool isEarlierDateTime(const QDateTime &a, const QDateTime &b);
