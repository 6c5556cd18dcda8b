#include "production/ObservationValidation.h"

#include "core/ProductionProcessObservations.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionObservation)
};

using Observations = ProductionProcessObservations;

struct CellRule
{
    const char *key;
    ObservationValue Observations::*member;
};

constexpr CellRule kNonNegative[] = {
    {"eggsUsedActual", &Observations::eggsUsedActual},
    {"extraWaterMl", &Observations::extraWaterMl},
    {"hydrationAdjustmentMl", &Observations::hydrationAdjustmentMl},
    {"liquidPhaseTotalMl", &Observations::liquidPhaseTotalMl},
    {"restingDurationMin", &Observations::restingDurationMin},
    {"mixingDurationMin", &Observations::mixingDurationMin},
    {"cookingDurationMin", &Observations::cookingDurationMin},
    {"coolingDurationMin", &Observations::coolingDurationMin},
    {"dryingDurationMin", &Observations::dryingDurationMin},
    {"startingWetMassKg", &Observations::startingWetMassKg},
    {"finishedMassKg", &Observations::finishedMassKg},
    {"wasteMassKg", &Observations::wasteMassKg},
    {"rejectedMassKg", &Observations::rejectedMassKg},
    {"loadSizeKg", &Observations::loadSizeKg},
    {"targetDiameterMm", &Observations::targetDiameterMm},
    {"actualDiameterMm", &Observations::actualDiameterMm},
};

constexpr CellRule kPercentages[] = {
    {"finalMoisturePct", &Observations::finalMoisturePct},
    {"dryingHumidityPct", &Observations::dryingHumidityPct},
};

// Beyond this the mass is above the input only by rounding.
constexpr double kMassTolerance = 1e-9;

struct HealthRule
{
    ObservationValue Observations::*member;
    bool notNegative;
    bool percent;
};

constexpr HealthRule kHealth[] = {
    {&Observations::finishedMassKg, true, false},   {&Observations::wasteMassKg, true, false},
    {&Observations::rejectedMassKg, true, false},   {&Observations::startingWetMassKg, true, false},
    {&Observations::loadSizeKg, true, false},       {&Observations::eggsUsedActual, false, false},
    {&Observations::extraWaterMl, false, false},    {&Observations::cookingDurationMin, false, false},
    {&Observations::dryingDurationMin, false, false}, {&Observations::actualDiameterMm, false, false},
    {&Observations::finalMoisturePct, false, true}, {&Observations::dryingHumidityPct, false, true},
};

FieldValidationIssue issue(const char *field, const QString &message, bool isError)
{
    return FieldValidationIssue{QString::fromLatin1(field), message, isError};
}

bool above(const ObservationValue &cell, double limit)
{
    return cell.hasValue && std::isfinite(cell.value) && cell.value > limit;
}

} // namespace

QList<FieldValidationIssue> validateProductionObservations(const ProductionProcessObservations &o, double inputMassKg)
{
    QList<FieldValidationIssue> issues;
    for (const CellRule &rule : kNonNegative) {
        const ObservationValue &cell = o.*(rule.member);
        if (!cell.hasValue)
            continue;
        if (!std::isfinite(cell.value))
            issues << issue(rule.key, Text::tr("Value must be a finite number."), true);
        else if (cell.value < 0.0)
            issues << issue(rule.key, Text::tr("Value must not be negative."), true);
    }
    for (const CellRule &rule : kPercentages) {
        const ObservationValue &cell = o.*(rule.member);
        if (cell.hasValue && !(std::isfinite(cell.value) && cell.value >= 0.0 && cell.value <= 100.0))
            issues << issue(rule.key,
                            Text::tr("Percentage must be between %1 and %2.")
                                .arg(QString::number(0.0, 'f', 0), QString::number(100.0, 'f', 0)),
                            true);
    }
    if (o.dryingStartUtc.isValid() && o.dryingEndUtc.isValid() && o.dryingEndUtc < o.dryingStartUtc)
        issues << issue("dryingEndUtc", Text::tr("Drying end must not be before drying start."), true);

    if (inputMassKg > 0.0) {
        if (above(o.wasteMassKg, inputMassKg + kMassTolerance))
            issues << issue("wasteMassKg", Text::tr("Waste mass exceeds supported input mass."), true);
        if (above(o.rejectedMassKg, inputMassKg + kMassTolerance))
            issues << issue("rejectedMassKg", Text::tr("Rejected mass exceeds supported input mass."), true);
        if (above(o.finishedMassKg, 1.5 * inputMassKg))
            issues << issue("finishedMassKg",
                            Text::tr("Finished mass is unusually high relative to input (warning)."), false);
    }

    QSet<QString> seen;
    for (const ProductionIngredientUsage &row : o.ingredientUsages) {
        const QString lot = row.lotNumber.trimmed();
        const QString key = row.canonicalIngredientId + QLatin1Char('|') + lot;
        if (!lot.isEmpty()) {
            if (seen.contains(key)) {
                issues << issue("ingredientUsages", Text::tr("Duplicate lot assignment for the same ingredient."), true);
                break;
            }
            seen.insert(key);
        }
        if (row.evidenceSource == ObservationSourceType::Measured && row.amount.hasValue
            && row.amount.sourceType == ObservationSourceType::DerivedFromFrozenSnapshot)
            issues << issue("ingredientUsages", Text::tr("Derived amount labelled as measured (repairable)."), false);
    }
    return issues;
}

bool hasValidationErrors(const QList<FieldValidationIssue> &issues)
{
    return std::any_of(issues.cbegin(), issues.cend(), [](const FieldValidationIssue &i) { return i.isError; });
}

ObservationHealthCounts countObservationHealth(const ProductionProcessObservations &o)
{
    ObservationHealthCounts counts;
    for (const HealthRule &rule : kHealth) {
        const ObservationValue &cell = o.*(rule.member);
        if (!cell.hasValue)
            continue;
        if (!std::isfinite(cell.value))
            ++counts.nonFiniteCount;
        if (rule.notNegative && cell.value < 0.0)
            ++counts.negativeCount;
        if (rule.percent && (cell.value < 0.0 || cell.value > 100.0))
            ++counts.percentOutOfRangeCount;
        if (cell.unit.trimmed().isEmpty())
            ++counts.missingUnitCount;
        if (cell.sourceType == ObservationSourceType::Measured
            && (cell.note.contains(QLatin1String("derived"), Qt::CaseInsensitive)
                || cell.note.contains(QLatin1String("committed_batch"), Qt::CaseInsensitive)))
            ++counts.measuredButDerivedCount;
    }
    return counts;
}
