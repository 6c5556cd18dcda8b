/*
 * Translates the two observation enums to names and back through one table each, folds observation
 * codes into a comparable form, and builds and classifies single cells. Both builders start from
 * the default cell, Unavailable with source LegacyUnknown, and change only what they know. The two
 * predicates then judge a cell by its fields alone.
 */
#include "core/ProductionProcessObservations.h"

#include "core/NamedEnumTable.h"

#include <cmath>

namespace {

constexpr NamedEnum<ObservationAvailability> kAvailabilityNames[] = {
    {ObservationAvailability::Available, "Available"},
    {ObservationAvailability::Partial, "Partial"},
    {ObservationAvailability::Unavailable, "Unavailable"},
    {ObservationAvailability::NotApplicable, "NotApplicable"},
    {ObservationAvailability::LegacyUnknown, "LegacyUnknown"},
};

constexpr NamedEnum<ObservationSourceType> kSourceTypeNames[] = {
    {ObservationSourceType::Measured, "Measured"},
    {ObservationSourceType::UserEntered, "UserEntered"},
    {ObservationSourceType::DerivedFromFrozenSnapshot, "DerivedFromFrozenSnapshot"},
    {ObservationSourceType::DeterministicallyReconstructed, "DeterministicallyReconstructed"},
    {ObservationSourceType::Imported, "Imported"},
    {ObservationSourceType::LegacyUnknown, "LegacyUnknown"},
};

} // namespace

QString observationAvailabilityCode(ObservationAvailability availability)
{
    return enumNameOf(kAvailabilityNames, availability, "Unknown");
}

ObservationAvailability parseObservationAvailability(const QString &text, bool *ok)
{
    // An unknown word reads as Unavailable, not as LegacyUnknown, so only `ok` tells it apart from
    // the word "Unavailable" itself.
    return enumValueOf(kAvailabilityNames, text, ObservationAvailability::Unavailable, ok);
}

QString observationSourceTypeCode(ObservationSourceType sourceType)
{
    return enumNameOf(kSourceTypeNames, sourceType, "Unknown");
}

ObservationSourceType parseObservationSourceType(const QString &text, bool *ok)
{
    return enumValueOf(kSourceTypeNames, text, ObservationSourceType::LegacyUnknown, ok);
}

QString normalizeObservationCode(const QString &code)
{
    const QString normalized = code.trimmed().toLower();
    // The test runs after trimming and lower-casing, so " Not_Recorded " folds to empty too.
    if (normalized == QLatin1String("not_recorded"))
        return {};
    return normalized;
}

bool isObservationCodeRecorded(const QString &code)
{
    return !normalizeObservationCode(code).isEmpty();
}

ObservationValue makeObservationValue(double value, ObservationSourceType source, const QString &unit,
                                      double confidence01)
{
    ObservationValue cell;
    cell.sourceType = source;
    cell.unit = unit;
    // Source and unit are already set here, so a rejected number keeps its origin. The note makes
    // isRecorded() true for such a cell, while isObserved() stays false because there is no value.
    if (!std::isfinite(value)) {
        cell.note = QStringLiteral("non_finite");
        return cell;
    }
    cell.hasValue = true;
    cell.value = value;
    cell.availability = ObservationAvailability::Available;
    cell.confidence01 = confidence01;
    return cell;
}

ObservationValue emptyObservationValue(const QString &unit)
{
    ObservationValue cell;
    cell.unit = unit;
    return cell;
}

bool ObservationValue::isObserved() const
{
    // The value is required first: a Measured cell without a number does not count as observed,
    // whereas a measured 0 does.
    return hasValue
           && (sourceType == ObservationSourceType::Measured || sourceType == ObservationSourceType::UserEntered
               || sourceType == ObservationSourceType::Imported);
}

bool ObservationValue::isRecorded() const
{
    return hasValue || availability == ObservationAvailability::Available
           || availability == ObservationAvailability::Partial || !note.isEmpty();
}
