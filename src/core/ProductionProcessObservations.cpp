#include "core/ProductionProcessObservations.h"

namespace {

template<typename E>
struct Named
{
    E value;
    const char *name;
};

constexpr Named<ObservationAvailability> kAvailabilityNames[] = {
    {ObservationAvailability::Available, "Available"},
    {ObservationAvailability::Partial, "Partial"},
    {ObservationAvailability::Unavailable, "Unavailable"},
    {ObservationAvailability::NotApplicable, "NotApplicable"},
    {ObservationAvailability::LegacyUnknown, "LegacyUnknown"},
};

constexpr Named<ObservationSourceType> kSourceTypeNames[] = {
    {ObservationSourceType::Measured, "Measured"},
    {ObservationSourceType::UserEntered, "UserEntered"},
    {ObservationSourceType::DerivedFromFrozenSnapshot, "DerivedFromFrozenSnapshot"},
    {ObservationSourceType::DeterministicallyReconstructed, "DeterministicallyReconstructed"},
    {ObservationSourceType::Imported, "Imported"},
    {ObservationSourceType::LegacyUnknown, "LegacyUnknown"},
};

template<typename E, size_t N>
QString nameOf(const Named<E> (&table)[N], E value)
{
    for (const auto &entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.name);
    }
    return QStringLiteral("Unknown");
}

template<typename E, size_t N>
E valueOf(const Named<E> (&table)[N], const QString &text, E fallback, bool *ok)
{
    const QString wanted = text.trimmed();
    for (const auto &entry : table) {
        if (wanted == QLatin1String(entry.name)) {
            if (ok)
                *ok = true;
            return entry.value;
        }
    }
    if (ok)
        *ok = false;
    return fallback;
}

} // namespace

QString observationAvailabilityToString(ObservationAvailability availability)
{
    return nameOf(kAvailabilityNames, availability);
}

ObservationAvailability observationAvailabilityFromString(const QString &text, bool *ok)
{
    return valueOf(kAvailabilityNames, text, ObservationAvailability::LegacyUnknown, ok);
}

QString observationSourceTypeToString(ObservationSourceType sourceType)
{
    return nameOf(kSourceTypeNames, sourceType);
}

ObservationSourceType observationSourceTypeFromString(const QString &text, bool *ok)
{
    return valueOf(kSourceTypeNames, text, ObservationSourceType::LegacyUnknown, ok);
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
