#include "core/ProductionProcessObservations.h"

#include "core/NamedEnumTable.h"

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

QString observationAvailabilityToString(ObservationAvailability availability)
{
    return enumNameOf(kAvailabilityNames, availability, "Unknown");
}

ObservationAvailability observationAvailabilityFromString(const QString &text, bool *ok)
{
    return enumValueOf(kAvailabilityNames, text, ObservationAvailability::LegacyUnknown, ok);
}

QString observationSourceTypeToString(ObservationSourceType sourceType)
{
    return enumNameOf(kSourceTypeNames, sourceType, "Unknown");
}

ObservationSourceType observationSourceTypeFromString(const QString &text, bool *ok)
{
    return enumValueOf(kSourceTypeNames, text, ObservationSourceType::LegacyUnknown, ok);
}

QString normalizedObservationCode(const QString &code)
{
    const QString normalized = code.trimmed().toLower();
    if (normalized == QLatin1String("not_recorded"))
        return {};
    return normalized;
}

bool isObservationCodeRecorded(const QString &code)
{
    return !normalizedObservationCode(code).isEmpty();
}

bool ObservationValue::isRecorded() const
{
    return hasValue || availability == ObservationAvailability::Available
           || availability == ObservationAvailability::Partial || !note.isEmpty();
}
