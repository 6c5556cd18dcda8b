#pragma once

#include "core/production/ProductionProcessObservations.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

struct BatchRecord;
struct ProductionRecord;

/** One inventory item as the production log knows its supplier (one row per item). */
struct InventorySupplierRow
{
    int ingredientIndex = -1;
    /** Catalog name at that index; empty when the index is outside the catalog. */
    QString ingredientName;
    QString supplier;
    QString supplierWebsite;
};

/** The observations an editor opens with, and which items were derived. */
struct ObservationPrefillResult
{
    ProductionProcessObservations observations;
    int derivedCount = 0;
    /** Keys of the derived items in the order they were derived. */
    QStringList derivedFields;
};

/** Confidence of every value derived from the committed batch or the frozen record. */
inline constexpr double kDerivedObservationConfidence = 0.55;

/**
 * The first batch whose trimmed id equals the trimmed `batchId` (letter case
 * counts); none for an id that is blank.
 */
std::optional<BatchRecord> findBatchById(const QList<BatchRecord> &batches, const QString &batchId);

/**
 * Replaces `cell` with a derived value (source DerivedFromFrozenSnapshot,
 * confidence 0.55, `label` as note, recorded now) unless the cell was observed
 * by a person or an import, or `value` is not finite or below 0. A derived
 * cell counts once in `derivedCount` and appends `fieldKey` to `derivedFields`.
 */
void fillDerivedObservation(ObservationValue &cell, double value, const QString &unit, const QString &label,
                            int &derivedCount, QStringList &derivedFields, const QString &fieldKey);

/**
 * The record's observations completed with what the committed batch and the
 * frozen record already know: eggs used, the liquid phase as the plan gave it
 * (the batch's liquids and its eggs at `eggLiquidMl` each), the estimated
 * finished mass from `batch` (when given and recorded), the wet mass, and one
 * ingredient row per frozen item when the observations have none (with the
 * first inventory supplier of that ingredient). Observed values stay.
 */
ObservationPrefillResult prefillObservationsFromCommittedBatch(const ProductionRecord &record,
                                                               const std::optional<BatchRecord> &batch,
                                                               const QList<InventorySupplierRow> &suppliers,
                                                               double eggLiquidMl);

/**
 * SHA-256 (lower-case hex) of the trimmed lower-cased recipe name, the version
 * number, the trimmed lower-cased version label and each ingredient's trimmed
 * lower-cased name with its grams (6 decimals), joined with "|". Callers pass
 * the pairs sorted (see `sortedCompositionPairs`).
 */
QString productionCompositionFingerprint(const QString &recipeName, int versionNumber, const QString &versionLabel,
                                         const QList<QPair<QString, double>> &ingredientAmounts);

/** The pairs sorted by name (code-unit order), ties by amount, stable. */
QList<QPair<QString, double>> sortedCompositionPairs(QList<QPair<QString, double>> pairs);

/**
 * The fingerprint of a record's frozen composition: its frozen recipe name (the
 * header's when blank), version number, the version label (the frozen one, else
 * the number) and the frozen items' grams per kg, sorted.
 */
QString productionRecordFingerprint(const ProductionRecord &record);
