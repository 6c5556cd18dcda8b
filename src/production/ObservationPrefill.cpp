/*
 * Completes a record's observations with values already known from its committed batch and frozen
 * recipe, and computes a hash that identifies a recipe composition. Prefilling works on a copy:
 * each candidate value passes through fillDerivedObservation, which decides whether the cell may
 * be replaced and records what it derived. The batch is optional, so a caller can pass the result
 * of findBatchById directly. For the hash, productionRecordFingerprint collects the frozen items,
 * sorts them and hands them to productionCompositionFingerprint, which hashes the pairs in the
 * order given.
 */
#include "production/ObservationPrefill.h"

#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

std::optional<BatchRecord> findBatchById(const QList<BatchRecord> &batches, const QString &batchId)
{
    const QString wanted = batchId.trimmed();
    // A blank id must not match a batch whose own id is blank, so it is turned away before the
    // search.
    if (wanted.isEmpty())
        return std::nullopt;
    for (const BatchRecord &batch : batches) {
        if (batch.batchId.trimmed() == wanted)
            return batch;
    }
    return std::nullopt;
}

void fillDerivedObservation(ObservationValue &cell, double value, const QString &unit, const QString &label,
                            int &derivedCount, QStringList &derivedFields, const QString &fieldKey)
{
    // A refused value leaves the cell, the count and the key list untouched. Zero is accepted,
    // while -1 and NaN are not. A cell that is not observed is replaced even if it already holds a
    // derived value.
    if (cell.isObserved() || !std::isfinite(value) || value < 0.0)
        return;
    cell = makeObservationValue(value, ObservationSourceType::DerivedFromFrozenSnapshot, unit,
                                kDerivedObservationConfidence);
    cell.note = label;
    cell.recordedAtUtc = QDateTime::currentDateTimeUtc();
    // The count and the key list must grow together, since both describe the same derived items.
    ++derivedCount;
    derivedFields << fieldKey;
}

ObservationPrefillResult prefillObservationsFromCommittedBatch(const ProductionRecord &record,
                                                               const std::optional<BatchRecord> &batch,
                                                               const QList<InventorySupplierRow> &suppliers,
                                                               double eggLiquidMl)
{
    ObservationPrefillResult result;
    // The copy keeps the record unchanged. `o`, `count` and `fields` are references into `result`,
    // so filling them fills what is returned.
    result.observations = record.processObservations;
    ProductionProcessObservations &o = result.observations;
    int &count = result.derivedCount;
    QStringList &fields = result.derivedFields;

    // The cells are held by value; each derived one is read, filled and put back.
    const auto fill = [&](ProcessObservationCell which, double value, const QString &unit, const QString &label,
                          const QString &fieldKey) {
        ObservationValue cell = o.cell(which);
        fillDerivedObservation(cell, value, unit, label, count, fields, fieldKey);
        o.setCell(which, cell);
    };
    if (batch) {
        if (batch->hasEggs)
            fill(ProcessObservationCell::EggsUsedActual, batch->eggsUsed, QStringLiteral("count"),
                 QStringLiteral("committed_batch.eggsUsed"), QStringLiteral("eggsUsedActual"));
        // The plan's liquid phase holds the eggs' liquid too: a recipe bound by eggs alone planned
        // 1,320 ml and was offered 0.
        const double eggLiquid = batch->hasEggs && eggLiquidMl > 0.0 ? batch->eggsUsed * eggLiquidMl : 0.0;
        // With liquidMlUsed 0 and 24 eggs at 55 ml, the cell receives 0 + 24 × 55 = 1320 ml. A
        // batch without hasLiquidMl gets no liquid value, whatever its eggs.
        if (batch->hasLiquidMl)
            fill(ProcessObservationCell::LiquidPhaseTotalMl, batch->liquidMlUsed + eggLiquid, QStringLiteral("ml"),
                 QStringLiteral("committed_batch.liquidMlUsed"), QStringLiteral("liquidPhaseTotalMl"));
        // No presence flag is consulted for this mass; a value above 0 is what marks it as
        // recorded.
        if (batch->finishedKg > 0.0)
            fill(ProcessObservationCell::FinishedMassKg, batch->finishedKg, QStringLiteral("kg"),
                 QStringLiteral("committed_batch.finishedKg_estimated"), QStringLiteral("finishedMassKg"));
    }
    if (record.frozen.wetMixKg > 0.0)
        fill(ProcessObservationCell::StartingWetMassKg, record.frozen.wetMixKg, QStringLiteral("kg"),
             QStringLiteral("frozen.wetMixKg"), QStringLiteral("startingWetMassKg"));

    // Rows are generated only for an empty list, so rows that already exist are neither duplicated
    // nor merged with frozen items.
    if (o.ingredientUsages.isEmpty() && !record.frozen.items.isEmpty()) {
        for (const ProductionRecordItem &item : record.frozen.items) {
            ProductionIngredientUsage row;
            // A negative index means no known ingredient: the id stays empty and the supplier
            // search below is skipped, but the row is still added under its frozen name.
            if (item.ingredientIndex >= 0)
                row.canonicalIngredientId = QString::number(item.ingredientIndex);
            row.frozenIngredientName = item.name;
            // Without a positive amount the cell stays default-constructed, so a missing amount is
            // not presented as a derived 0 g.
            if (item.totalGramsUsed > 0.0) {
                row.amount = makeObservationValue(item.totalGramsUsed, ObservationSourceType::DerivedFromFrozenSnapshot,
                                                  QStringLiteral("g"), kDerivedObservationConfidence);
                row.amount.note = QStringLiteral("frozen.totalGramsUsed");
            }
            row.evidenceSource = ObservationSourceType::DerivedFromFrozenSnapshot;
            if (item.ingredientIndex >= 0) {
                for (const InventorySupplierRow &supplier : suppliers) {
                    // The first supplier with a non-blank name wins. Blank ones are passed over,
                    // so a later row for the same ingredient can still supply the name.
                    if (supplier.ingredientIndex == item.ingredientIndex && !supplier.supplier.trimmed().isEmpty()) {
                        row.supplierName = supplier.supplier.trimmed();
                        row.inventoryItemId = QString::number(supplier.ingredientIndex);
                        break;
                    }
                }
            }
            o.ingredientUsages.append(row);
        }
        // The whole list counts as one derived item: eight generated rows raise the count by 1 and
        // add one key.
        ++count;
        fields << QStringLiteral("ingredientUsages");
    }
    return result;
}

QString productionCompositionFingerprint(const QString &recipeName, int versionNumber, const QString &versionLabel,
                                         const QList<QPair<QString, double>> &ingredientAmounts)
{
    QStringList parts;
    // The order of the parts and their trimming and lower-casing are part of the hash, so changing
    // either makes stored fingerprints stop matching. The joined text looks like "feed
    // a|3|v3|flour|500.000000".
    parts << recipeName.trimmed().toLower() << QString::number(versionNumber) << versionLabel.trimmed().toLower();
    // QString::number ignores the user's locale, so the digits are the same on every machine.
    // Amounts that agree to six decimals give the same text.
    for (const auto &[name, grams] : ingredientAmounts)
        parts << name.trimmed().toLower() << QString::number(grams, 'f', 6);
    const QByteArray digest =
        QCryptographicHash::hash(parts.join(QLatin1Char('|')).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex());
}

// Takes the list by value, so the caller's order is untouched. The amount breaks ties, which gives
// two rows of one name the same order however they came in.
QList<QPair<QString, double>> sortedCompositionPairs(QList<QPair<QString, double>> pairs)
{
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second < b.second;
    });
    return pairs;
}

QString productionRecordFingerprint(const ProductionRecord &record)
{
    QList<QPair<QString, double>> pairs;
    pairs.reserve(record.frozen.items.size());
    // Uses gramsPerKg rather than totalGramsUsed, so batch size does not enter the fingerprint.
    for (const ProductionRecordItem &item : record.frozen.items)
        pairs.append({item.name, item.gramsPerKg});
    const QString name = record.frozen.recipeName.trimmed().isEmpty() ? record.recipeName : record.frozen.recipeName;
    // With a blank frozen label, version 3 appears twice in the hashed text, once as the number
    // and once as the label "3".
    const QString label = record.frozen.versionNumber.trimmed().isEmpty() ? QString::number(record.recipeVersion)
                                                                          : record.frozen.versionNumber;
    return productionCompositionFingerprint(name, record.recipeVersion, label, sortedCompositionPairs(pairs));
}
