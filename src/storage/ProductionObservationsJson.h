#pragma once

#include "core/production/ProductionProcessObservations.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

/**
 * The stored form of a production run's process observations inside a
 * production log entry, and the load repair that runs on every entry read.
 * It sits with the production log's reader, below the production services,
 * so the file format needs nothing of the services that use the records.
 */

/** Outcome of `repairProductionObservations`: what was changed, in order. */
struct ObservationRepairResult
{
    bool changed = false;
    QStringList codes;
};

/**
 * Canonical observation unit: "KG"/"kilogram"/"kilograms" give "kg", "G"/"gram"/
 * "grams" "g", "ML"/"millilitre"/"milliliter" "ml", "MIN"/"mins"/"minutes" "min",
 * "MM"/"millimetre"/"millimeter" "mm" (any letter case); "percent" and "pct" in
 * lower case give "%". Anything else comes back trimmed.
 */
QString normalizeObservationUnit(const QString &unit);

/**
 * Relabels a measured cell whose note says it was derived ("derived", "prefill"
 * or "committed_batch", any letter case) as DerivedFromFrozenSnapshot and
 * appends "downgrade_measured_to_derived" to `codes` (when given). Returns true
 * when it changed the cell; a null cell changes nothing. Each repair it makes
 * is written as "[QVN_PRODUCTION_INTELLIGENCE_DIAG] repair <code>" under the
 * same switch as the production intelligence's own events.
 */
bool downgradeMeasuredToDerived(ObservationValue *cell, QStringList *codes);

/** One value cell as a JSON object ("value" only with a value, the time only when valid). */
QJsonObject writeObservationValueJson(const ObservationValue &cell);
/** Reads a value cell; unknown words give Unavailable / LegacyUnknown, units are normalised. */
ObservationValue readObservationValueJson(const QJsonObject &object);

/** The observations object; keys without content are left out. */
QJsonObject writeProductionObservationsJson(const ProductionProcessObservations &observations);
/** Reads the observations object; never fails, unknown keys are ignored. */
ProductionProcessObservations readProductionObservationsJson(const QJsonObject &object);

/**
 * The load repair: relabels derived cells, removes repeated lot assignments of
 * the same ingredient and makes the flag say whether the observations hold
 * anything. Either pointer may be null; then nothing is done.
 */
ObservationRepairResult repairProductionObservations(bool *hasProcessObservations,
                                                     ProductionProcessObservations *observations);
