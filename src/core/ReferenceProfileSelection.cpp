#include "core/ReferenceProfileSelection.h"

namespace {

template<typename E>
struct Named
{
    E value;
    const char *name;
};

constexpr Named<ReferenceSelectionStatus> kStatusNames[] = {
    {ReferenceSelectionStatus::None, "none"},
    {ReferenceSelectionStatus::Active, "active"},
    {ReferenceSelectionStatus::MissingProfile, "missing_profile"},
    {ReferenceSelectionStatus::ProfileUpdated, "profile_updated"},
    {ReferenceSelectionStatus::Legacy, "legacy"},
};

constexpr Named<ReferenceSelectionSource> kSourceNames[] = {
    {ReferenceSelectionSource::UserSelected, "user_selected"},
    {ReferenceSelectionSource::SuggestedAccepted, "suggested_accepted"},
    {ReferenceSelectionSource::Imported, "imported"},
    {ReferenceSelectionSource::DefaultWorkspace, "default_workspace"},
    {ReferenceSelectionSource::LegacyEnvironment, "legacy_environment"},
};

template<typename E, size_t N>
QString nameOf(const Named<E> (&table)[N], E value, const char *fallback)
{
    for (const auto &entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.name);
    }
    return QString::fromLatin1(fallback);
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

QString referenceSelectionStatusToString(ReferenceSelectionStatus status)
{
    return nameOf(kStatusNames, status, "none");
}

ReferenceSelectionStatus referenceSelectionStatusFromString(const QString &text, bool *ok)
{
    return valueOf(kStatusNames, text, ReferenceSelectionStatus::None, ok);
}

QString referenceSelectionSourceToString(ReferenceSelectionSource source)
{
    return nameOf(kSourceNames, source, "user_selected");
}

ReferenceSelectionSource referenceSelectionSourceFromString(const QString &text, bool *ok)
{
    return valueOf(kSourceNames, text, ReferenceSelectionSource::UserSelected, ok);
}

bool ReferenceProfileSelection::isEmpty() const
{
    return profileId.trimmed().isEmpty() && status == ReferenceSelectionStatus::None;
}
