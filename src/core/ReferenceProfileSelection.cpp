#include "core/ReferenceProfileSelection.h"

#include "core/NamedEnumTable.h"

namespace {

constexpr NamedEnum<ReferenceSelectionStatus> kStatusNames[] = {
    {ReferenceSelectionStatus::None, "none"},
    {ReferenceSelectionStatus::Active, "active"},
    {ReferenceSelectionStatus::MissingProfile, "missing_profile"},
    {ReferenceSelectionStatus::ProfileUpdated, "profile_updated"},
    {ReferenceSelectionStatus::Legacy, "legacy"},
};

constexpr NamedEnum<ReferenceSelectionSource> kSourceNames[] = {
    {ReferenceSelectionSource::UserSelected, "user_selected"},
    {ReferenceSelectionSource::SuggestedAccepted, "suggested_accepted"},
    {ReferenceSelectionSource::Imported, "imported"},
    {ReferenceSelectionSource::DefaultWorkspace, "default_workspace"},
    {ReferenceSelectionSource::LegacyEnvironment, "legacy_environment"},
};

} // namespace

QString referenceSelectionStatusToString(ReferenceSelectionStatus status)
{
    return enumNameOf(kStatusNames, status, "none");
}

ReferenceSelectionStatus referenceSelectionStatusFromString(const QString &text, bool *ok)
{
    return enumValueOf(kStatusNames, text, ReferenceSelectionStatus::None, ok);
}

QString referenceSelectionSourceToString(ReferenceSelectionSource source)
{
    return enumNameOf(kSourceNames, source, "user_selected");
}

ReferenceSelectionSource referenceSelectionSourceFromString(const QString &text, bool *ok)
{
    return enumValueOf(kSourceNames, text, ReferenceSelectionSource::UserSelected, ok);
}

bool ReferenceProfileSelection::isEmpty() const
{
    return profileId.trimmed().isEmpty() && status == ReferenceSelectionStatus::None;
}

bool ReferenceProfileSelection::hasSelection() const
{
    return !profileId.trimmed().isEmpty() && status != ReferenceSelectionStatus::None;
}
