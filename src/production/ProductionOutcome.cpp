/*
 * Decides which finished mass and yield stand for a production run, and from these the finished
 * mass and cost per kilogram of its batch. productionOutcome ranks the possible sources and uses
 * loggedPositiveValue to accept a weighing. weighedFinishedKgByBatch condenses the weighed runs
 * into a map by batch id, and batchFinishedCost reads that map, so the map has to be built first.
 */
#include "production/ProductionOutcome.h"

#include "core/DisplayNumber.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Masses, factors and costs per kg at or below this count as absent, which also keeps them from
// serving as divisors.
constexpr double kTiny = 1e-9;

struct OutcomeText
{
    Q_DECLARE_TR_FUNCTIONS(ProductionOutcome)
};

} // namespace

QString finishedMassCellText(double finishedKg, bool weighed)
{
    const QString kg = displayNumber(finishedKg, 2);
    return weighed ? OutcomeText::tr("%1 (weighed)").arg(kg) : OutcomeText::tr("%1 (estimated)").arg(kg);
}

std::optional<double> loggedPositiveValue(const ObservationValue &cell)
{
    // A value the editor prefilled from the commit's own figures is the estimate, not a weighing.
    if (cell.isObserved() && std::isfinite(cell.value) && cell.value > kTiny)
        return cell.value;
    return std::nullopt;
}

ProductionOutcome productionOutcome(const ProductionRecord &record)
{
    ProductionOutcome outcome;
    const ProductionProcessObservations &observed = record.processObservations;
    const ProductionFrozenSnapshot &frozen = record.frozen;
    outcome.wetMassKg = frozen.wetMixKg > kTiny ? frozen.wetMixKg : 0.0;
    if (const std::optional<double> weighed = loggedPositiveValue(observed.finishedMassKg())) {
        outcome.finishedKg = *weighed;
        outcome.hasFinishedKg = true;
        outcome.finishedMeasured = true;
        // A weighed finished mass goes with a weighed wet mass when there is one.
        if (const std::optional<double> wet = loggedPositiveValue(observed.startingWetMassKg()))
            outcome.wetMassKg = *wet;
    } else if (frozen.wetMixKg > kTiny && frozen.yieldFactor > kTiny) {
        // A wet mix of 10 kg and a yield factor of 0.8 give 8 kg here, and a yield of 80 % further
        // down.
        outcome.finishedKg = frozen.wetMixKg * frozen.yieldFactor;
        outcome.hasFinishedKg = true;
    } else if (record.batchKg > kTiny) {
        // A size, not an outcome: counted as produced kilograms but never as a yield.
        outcome.finishedKg = record.batchKg;
        outcome.hasFinishedKg = true;
        // Returns before the yield step because the wet mass can already be set here, when a wet
        // mix was frozen without a usable yield factor; the batch size would then be turned into a
        // yield.
        return outcome;
    }
    if (outcome.hasFinishedKg && outcome.wetMassKg > kTiny) {
        outcome.yieldPercent = outcome.finishedKg / outcome.wetMassKg * 100.0;
        outcome.hasYield = true;
    }
    return outcome;
}

QHash<QString, double> weighedFinishedKgByBatch(const QList<ProductionRecord> &records)
{
    QHash<QString, double> weighed;
    for (const ProductionRecord &record : records) {
        const ProductionOutcome outcome = productionOutcome(record);
        if (outcome.finishedMeasured)
            weighed.insert(record.batchId, outcome.finishedKg);
    }
    return weighed;
}

BatchFinishedCost batchFinishedCost(const BatchRecord &batch, const QHash<QString, double> &weighedKg)
{
    BatchFinishedCost out;
    if (const auto weighed = weighedKg.constFind(batch.batchId); weighed != weighedKg.cend() && *weighed > kTiny) {
        out.finishedKg = *weighed;
        out.weighed = true;
        // The stored cost per kg is not used here, since it belongs to the estimated mass: a total
        // of 40 over 8 kg weighed gives 5 per kg, even if 4 was stored.
        out.costPerKg = batch.totalCost > 0.0 ? batch.totalCost / out.finishedKg : 0.0;
        return out;
    }
    out.finishedKg = std::max(0.0, batch.finishedKg);
    if (batch.costPerKgFinished > kTiny)
        out.costPerKg = batch.costPerKgFinished;
    else if (out.finishedKg > kTiny && batch.totalCost > 0.0)
        out.costPerKg = batch.totalCost / out.finishedKg;
    return out;
}
