#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct BatchRecord;
struct ObservationValue;
struct ProductionRecord;

/**
 * What one production run gave: its finished mass and yield. A mass the user
 * weighed and logged replaces the estimate frozen at the commit, so every
 * summary of the batch (overview, intelligence, log, sheets) reads one figure.
 */
struct ProductionOutcome
{
    /** Finished mass in kg; 0 when nothing is known. */
    double finishedKg = 0.0;
    bool hasFinishedKg = false;
    /** `finishedKg` is the logged (weighed) mass, not the commit's estimate. */
    bool finishedMeasured = false;
    /** Wet dough mass in kg the yield refers to; 0 when unknown. */
    double wetMassKg = 0.0;
    /** Finished mass per wet mass, percent; only with `hasYield`. */
    double yieldPercent = 0.0;
    bool hasYield = false;
};

/**
 * The outcome of `record`. The finished mass is the logged "finished mass"
 * observation when the user entered a positive finite value; otherwise the committed
 * wet mix times the frozen yield factor when both are above 1e-9; otherwise
 * the batch size (dry mix, kg) without a yield. The yield is the finished mass
 * over the wet mass: a logged finished mass over the logged wet mass when that
 * holds a positive value, else over the committed wet mix; an estimate without
 * a wet mix has none.
 */
ProductionOutcome productionOutcome(const ProductionRecord &record);

/**
 * The value of a logged cell when a person or an import supplied it
 * (ObservationValue::isObserved) and it is a positive, finite number; none
 * otherwise, so a value prefilled from the commit never counts as measured.
 */
std::optional<double> loggedPositiveValue(const ObservationValue &cell);

/**
 * The weighed finished mass (kg) of each batch id that has one among
 * `records`; the last weighed run of an id wins, as the log reads top to
 * bottom. Batches never weighed are absent: their mass is the commit's estimate.
 */
QHash<QString, double> weighedFinishedKgByBatch(const QList<ProductionRecord> &records);

/** A committed batch's finished mass and cost per finished kg, as every batch table and export shows them. */
struct BatchFinishedCost
{
    /** Finished mass in kg; 0 when none is known. */
    double finishedKg = 0.0;
    /** `finishedKg` was weighed and logged; otherwise it is the commit's estimate. */
    bool weighed = false;
    /** Total cost per finished kg; 0 without a finished mass or a cost. */
    double costPerKg = 0.0;
};

/**
 * The batch at its weighed mass when `weighedKg` (from `weighedFinishedKgByBatch`)
 * holds its id, else at the commit's estimate with the cost per kg it stored
 * (or its total over the estimate when it stored none).
 */
BatchFinishedCost batchFinishedCost(const BatchRecord &batch, const QHash<QString, double> &weighedKg);

/**
 * A finished mass as every table shows it: "7.60 (weighed)" or "7.95 (estimated)", the kilograms
 * with two decimals in the interface language's digits; translated in the context
 * "ProductionOutcome". The batch history and the production log both say which one a cell
 * holds, as the Overview counts its estimates.
 */
QString finishedMassCellText(double finishedKg, bool weighed);
