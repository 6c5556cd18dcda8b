#pragma once

#include "core/production/PredictionSnapshot.h"

#include "QvnVersion.h"

#include <QDateTime>
#include <QString>

struct RecipeCompositionInsight;

/** The application version written when a capture is given none: the version of this build. */
inline constexpr char kPredictionAppVersionFallback[] = QVN_VERSION;

/**
 * Freezes what `insight` predicted: the 0-to-1 fractions are kept only when
 * finite and within 1e-9 of the range (then clamped), the 0-to-100 scores are
 * divided by 100 and clamped, the two scores are taken as they are; non-finite
 * values stay absent. `capturedAt` is taken in UTC (now when invalid), a blank
 * `appVersion` becomes this build's version (`QVN_VERSION`). The record keeps the stored word of `baitType`.
 */
PredictionSnapshot capturePredictionSnapshot(const RecipeCompositionInsight &insight, BaitType baitType,
                                             const QString &appVersion, const QDateTime &capturedAt);
