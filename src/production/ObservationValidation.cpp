/*
 * Checks production observations in two separate ways: validateProductionObservations returns
 * issues with messages for a form, and countObservationHealth returns plain tallies of
 * questionable cells. Both walk constant tables that name the cells to inspect, and cells without
 * a value are skipped. Validation goes on to compare drying times, masses against the input mass,
 * and ingredient rows with each other. An issue flagged as an error is what hasValidationErrors
 * looks for; the others are warnings. Nothing here changes the observations.
 */
#include "production/ObservationValidation.h"

#include "core/production/ProductionProcessObservations.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Uses the context name "ProductionObservation" for its translations, the same as the editing
// code, so both draw on one set of texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionObservation)
};

using Observations = ProductionProcessObservations;

// Ties a cell to the key reported with its issues. The key is converted as Latin-1, so it must
// stay within that character set.
struct CellRule
{
    const char *key;
    ProcessObservationCell cell;
};

// A cell is checked for finiteness and sign only if it is listed here, so a new quantity that
// cannot be negative needs its own entry.
constexpr CellRule kNonNegative[] = {
    {"eggsUsedActual", ProcessObservationCell::EggsUsedActual},
    {"extraWaterMl", ProcessObservationCell::ExtraWaterMl},
    {"hydrationAdjustmentMl", ProcessObservationCell::HydrationAdjustmentMl},
    {"liquidPhaseTotalMl", ProcessObservationCell::LiquidPhaseTotalMl},
    {"restingDurationMin", ProcessObservationCell::RestingDurationMin},
    {"mixingDurationMin", ProcessObservationCell::MixingDurationMin},
    {"cookingDurationMin", ProcessObservationCell::CookingDurationMin},
    {"coolingDurationMin", ProcessObservationCell::CoolingDurationMin},
    {"dryingDurationMin", ProcessObservationCell::DryingDurationMin},
    {"startingWetMassKg", ProcessObservationCell::StartingWetMassKg},
    {"finishedMassKg", ProcessObservationCell::FinishedMassKg},
    {"wasteMassKg", ProcessObservationCell::WasteMassKg},
    {"rejectedMassKg", ProcessObservationCell::RejectedMassKg},
    {"loadSizeKg", ProcessObservationCell::LoadSizeKg},
    {"targetDiameterMm", ProcessObservationCell::TargetDiameterMm},
    {"actualDiameterMm", ProcessObservationCell::ActualDiameterMm},
};

// Kept apart from the list above because these cells have an upper limit too; listing one in both
// would report a negative value twice.
constexpr CellRule kPercentages[] = {
    {"finalMoisturePct", ProcessObservationCell::FinalMoisturePct},
    {"dryingHumidityPct", ProcessObservationCell::DryingHumidityPct},
};

// Beyond this the mass is above the input only by rounding.
constexpr double kMassTolerance = 1e-9;

// The flags add range checks. A cell with both set to false is still tallied for non-finite
// values, a missing unit and doubtful provenance.
struct HealthRule
{
    ProcessObservationCell cell;
    bool notNegative;
    bool percent;
};

// Independent of the validation tables: a cell added there is not tallied until it is listed here
// as well.
constexpr HealthRule kHealth[] = {
    {ProcessObservationCell::FinishedMassKg, true, false}, {ProcessObservationCell::WasteMassKg, true, false},
    {ProcessObservationCell::RejectedMassKg, true, false}, {ProcessObservationCell::StartingWetMassKg, true, false},
    {ProcessObservationCell::LoadSizeKg, true, false}, {ProcessObservationCell::EggsUsedActual, false, false},
    {ProcessObservationCell::ExtraWaterMl, false, false}, {ProcessObservationCell::CookingDurationMin, false, false},
    {ProcessObservationCell::DryingDurationMin, false, false}, {ProcessObservationCell::ActualDiameterMm, false, false},
    {ProcessObservationCell::FinalMoisturePct, false, true}, {ProcessObservationCell::DryingHumidityPct, false, true},
};

FieldValidationIssue issue(const char *field, const QString &message, bool isError)
{
    return FieldValidationIssue{QString::fromLatin1(field), message, isError};
}

// A missing or non-finite value is never above a limit. An infinite waste mass is therefore
// reported once as not finite, and not a second time as exceeding the input.
bool above(const ObservationValue &cell, double limit)
{
    return cell.hasValue && std::isfinite(cell.value) && cell.value > limit;
}

} // namespace

QList<FieldValidationIssue> validateProductionObservations(const ProductionProcessObservations &o, double inputMassKg)
{
    QList<FieldValidationIssue> issues;
    for (const CellRule &rule : kNonNegative) {
        const ObservationValue cell = o.cell(rule.cell);
        if (!cell.hasValue)
            continue;
        // Finiteness is tested first, so negative infinity gives one issue rather than two.
        if (!std::isfinite(cell.value))
            issues << issue(rule.key, Text::tr("Value must be a finite number."), true);
        else if (cell.value < 0.0)
            issues << issue(rule.key, Text::tr("Value must not be negative."), true);
    }
    for (const CellRule &rule : kPercentages) {
        const ObservationValue cell = o.cell(rule.cell);
        // The range is written as a negated "inside" test so that NaN fails it. Both 0 and 100 are
        // accepted.
        if (cell.hasValue && !(std::isfinite(cell.value) && cell.value >= 0.0 && cell.value <= 100.0))
            issues << issue(rule.key,
                            Text::tr("Percentage must be between %1 and %2.")
                                .arg(QString::number(0.0, 'f', 0), QString::number(100.0, 'f', 0)),
                            true);
    }
    // The order is judged only when both times are known. Equal times pass.
    if (o.dryingStartUtc.isValid() && o.dryingEndUtc.isValid() && o.dryingEndUtc < o.dryingStartUtc)
        issues << issue("dryingEndUtc", Text::tr("Drying end must not be before drying start."), true);

    // An input mass of 0 or less means there is nothing to compare with, so all three mass limits
    // are skipped.
    if (inputMassKg > 0.0) {
        // With 10 kg of input, exactly 10 kg of waste passes and 10.1 kg is an error. Waste and
        // rejects are each compared alone; their sum is not checked.
        if (above(o.wasteMassKg(), inputMassKg + kMassTolerance))
            issues << issue("wasteMassKg", Text::tr("Waste mass exceeds supported input mass."), true);
        if (above(o.rejectedMassKg(), inputMassKg + kMassTolerance))
            issues << issue("rejectedMassKg", Text::tr("Rejected mass exceeds supported input mass."), true);
        // With 10 kg of input the limit is 15 kg: 15 passes and 15.2 gives a warning, which does
        // not block.
        if (above(o.finishedMassKg(), 1.5 * inputMassKg))
            issues << issue("finishedMassKg",
                            Text::tr("Finished mass is unusually high relative to input (warning)."), false);
    }

    QSet<QString> seen;
    for (const ProductionIngredientUsage &row : o.ingredientUsages) {
        const QString lot = row.lotNumber.trimmed();
        // Ingredient id and lot together form the key, so "3|A7" and "4|A7" may coexist while a
        // second "3|A7" is a duplicate. Rows without a lot are never compared.
        const QString key = row.canonicalIngredientId + QLatin1Char('|') + lot;
        if (!lot.isEmpty()) {
            if (seen.contains(key)) {
                issues << issue("ingredientUsages", Text::tr("Duplicate lot assignment for the same ingredient."), true);
                // Stops at the first duplicate, so the message appears once however many rows
                // repeat.
                break;
            }
            seen.insert(key);
        }
        // Looks for a row claiming measured evidence while its amount still carries the derived
        // source. This is a warning only.
        if (row.evidenceSource == ObservationSourceType::Measured && row.amount.hasValue
            && row.amount.sourceType == ObservationSourceType::DerivedFromFrozenSnapshot)
            issues << issue("ingredientUsages", Text::tr("Derived amount labelled as measured (repairable)."), false);
    }
    return issues;
}

// Warnings alone give false, and so does an empty list.
bool hasValidationErrors(const QList<FieldValidationIssue> &issues)
{
    return std::any_of(issues.cbegin(), issues.cend(), [](const FieldValidationIssue &i) { return i.isError; });
}

ObservationHealthCounts countObservationHealth(const ProductionProcessObservations &o)
{
    ObservationHealthCounts counts;
    for (const HealthRule &rule : kHealth) {
        const ObservationValue cell = o.cell(rule.cell);
        if (!cell.hasValue)
            continue;
        // The tallies are independent, so one cell can raise several: a finished mass of negative
        // infinity counts as non-finite and as negative. NaN counts only as non-finite here,
        // because its range comparisons are false.
        if (!std::isfinite(cell.value))
            ++counts.nonFiniteCount;
        if (rule.notNegative && cell.value < 0.0)
            ++counts.negativeCount;
        if (rule.percent && (cell.value < 0.0 || cell.value > 100.0))
            ++counts.percentOutOfRangeCount;
        if (cell.unit.trimmed().isEmpty())
            ++counts.missingUnitCount;
        // Provenance is judged from the note: a cell marked Measured whose note is
        // "committed_batch.finishedKg_estimated", as the prefill writes it, is counted.
        if (cell.sourceType == ObservationSourceType::Measured
            && (cell.note.contains(QLatin1String("derived"), Qt::CaseInsensitive)
                || cell.note.contains(QLatin1String("committed_batch"), Qt::CaseInsensitive)))
            ++counts.measuredButDerivedCount;
    }
    return counts;
}
