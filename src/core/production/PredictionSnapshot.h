#pragma once

#include "core/BaitType.h"
#include "core/OptionalNumber.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

/**
 * What the composition analysis predicted for a recipe when a batch was
 * committed, frozen into the production record. The 0-to-1 values are
 * fractions; the two scores are unscaled. An absent value has no JSON key.
 */
struct PredictionSnapshot
{
    int schemaVersion = 1;
    QDateTime capturedAtUtc;
    QString appVersion;
    QString analysisRevision;
    /**
     * The word the record holds for the recipe's kind: `baitTypeWord` of the
     * kind at capture; older records may hold other spellings, and a record
     * read and written again keeps its own word. Empty: none stored. Only the
     * record's reader and writer and `isHookbaitPrediction` read it.
     */
    QString storedBaitTypeWord;
    OptionalNumber binding01;
    OptionalNumber hardness01;
    OptionalNumber structure01;
    OptionalNumber solubility01;
    OptionalNumber leakage01;
    OptionalNumber digestibility01;
    OptionalNumber density01;
    OptionalNumber buoyancy01;
    OptionalNumber waterAbsorption01;
    OptionalNumber recipeQualityScore;
    OptionalNumber performanceScore;
};

/**
 * The snapshot as a JSON object: "schemaVersion" always, "capturedAtUtc" when
 * valid, the texts when not empty, each value only when present.
 */
QJsonObject writePredictionSnapshotJson(const PredictionSnapshot &snapshot);

/**
 * Reads a snapshot. Any schema version is taken as stored (1 when missing or
 * not an integer). A value whose key holds null was not recorded and stays
 * absent; a value of another type than a number reads as 0.
 */
PredictionSnapshot readPredictionSnapshotJson(const QJsonObject &object);

/**
 * A frozen 0..1 score as the recipe screens show it: on the 0..100 scale,
 * rounded to a whole number ("0.47" reads "47"), so a prediction reads the
 * same in the production log as on the Insights tab.
 */
QString predictionScoreText(double value01);

/**
 * Whether the prediction was made for a hook bait: the stored word spells a
 * wafter or a pop-up as `baitTypeFromText` reads it (" Pop-Up " too), or,
 * naming no kind by itself, contains "popup", "wafter" or "hookbait" (older
 * records spell it "hookbait_popup" and the like).
 */
bool isHookbaitPrediction(const PredictionSnapshot &snapshot);
