#include "production/ProductionOutcome.h"

#include "core/ProductionRecord.h"

#include <cmath>

namespace {

constexpr double kTiny = 1e-9;

} // namespace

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
        outcome.finishedKg = frozen.wetMixKg * frozen.yieldFactor;
        outcome.hasFinishedKg = true;
    } else if (record.batchKg > kTiny) {
        // A size, not an outcome: counted as produced kilograms but never as a yield.
        outcome.finishedKg = record.batchKg;
        outcome.hasFinishedKg = true;
        return outcome;
    }
    if (outcome.hasFinishedKg && outcome.wetMassKg > kTiny) {
        outcome.yieldPercent = outcome.finishedKg / outcome.wetMassKg * 100.0;
        outcome.hasYield = true;
    }
    return outcome;
}
