/*
 * Records which reference profile was chosen and later tells whether that profile has changed.
 * Making a selection stores the id, the version, a fingerprint of the comparison-relevant fields
 * and a copy of the targets in the metadata. The fingerprint is a hash of a canonical text, and
 * fingerprintState builds it again from the current profile to compare with the stored one. The
 * JSON functions carry the selection to and from storage, turning an id without a usable status
 * into a legacy selection.
 */
#include "core/ReferenceProfileSelection.h"

#include "core/NamedEnumTable.h"
#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileJson.h"
#include "core/TargetSnapshotEntries.h"
#include "platform/Clock.h"

#include <QCryptographicHash>
#include <QJsonValue>
#include <QStringList>
#include <QVariantList>

#include <cmath>

namespace {

// These names are the stored form and serve both writing and parsing, so renaming one makes
// existing data unreadable as that status. The parser lower-cases its input before the lookup,
// which is why the names are kept in lower case.
constexpr NamedEnum<ReferenceSelectionStatus> kStatusNames[] = {
    {ReferenceSelectionStatus::None, "none"},
    {ReferenceSelectionStatus::Active, "active"},
    {ReferenceSelectionStatus::MissingProfile, "missing_profile"},
    {ReferenceSelectionStatus::ProfileUpdated, "profile_updated"},
    {ReferenceSelectionStatus::Legacy, "legacy"},
};

// Stored names under the same rules as the status names; a text that is not found here reads as
// user_selected.
constexpr NamedEnum<ReferenceSelectionSource> kSourceNames[] = {
    {ReferenceSelectionSource::UserSelected, "user_selected"},
    {ReferenceSelectionSource::SuggestedAccepted, "suggested_accepted"},
    {ReferenceSelectionSource::Imported, "imported"},
    {ReferenceSelectionSource::DefaultWorkspace, "default_workspace"},
    {ReferenceSelectionSource::LegacyEnvironment, "legacy_environment"},
};

// Keeps neighbouring pieces of the canonical text apart: without it "a1" followed by "2" and "a"
// followed by "12" would both give "a12".
const QChar kUnitSeparator(0x1F);

// Fixes the precision of the fingerprint: 0.1 and 0.1000001 both become "0.100000", so a
// difference that vanishes in rounding does not count as a change.
QString sixDecimals(double value)
{
    // 'f' formatting is locale-independent and correctly rounded.
    return QString::number(value, 'f', 6);
}

// An unset bound gives "-", which differs from a bound of zero, "0.000000", so setting or clearing
// a bound changes the fingerprint.
QString optionalSixDecimals(const std::optional<double> &value)
{
    if (!value || !std::isfinite(*value))
        return QStringLiteral("-");
    return sixDecimals(*value);
}

// A value of another type counts as missing: a version stored as the number 3 instead of the text
// "3" reads as empty.
QString stringOrEmpty(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

void insertIfNotEmpty(QJsonObject &object, const char *key, const QString &text)
{
    if (!text.isEmpty())
        object.insert(QLatin1String(key), text);
}

} // namespace

QString referenceSelectionStatusName(ReferenceSelectionStatus status)
{
    return enumNameOf(kStatusNames, status, "none");
}

ReferenceSelectionStatus parseReferenceSelectionStatus(const QString &text, bool *ok)
{
    return enumValueOf(kStatusNames, text.trimmed().toLower(), ReferenceSelectionStatus::None, ok);
}

QString referenceSelectionSourceName(ReferenceSelectionSource source)
{
    return enumNameOf(kSourceNames, source, "user_selected");
}

ReferenceSelectionSource parseReferenceSelectionSource(const QString &text, bool *ok)
{
    return enumValueOf(kSourceNames, text.trimmed().toLower(), ReferenceSelectionSource::UserSelected, ok);
}

// Not the opposite of hasSelection: a blank id with status Active is neither empty nor a
// selection. The JSON writer uses this test, so such a state is still written.
bool ReferenceProfileSelection::isEmpty() const
{
    return profileId.trimmed().isEmpty() && status == ReferenceSelectionStatus::None;
}

bool ReferenceProfileSelection::hasSelection() const
{
    return !profileId.trimmed().isEmpty() && status != ReferenceSelectionStatus::None;
}

// The order of the tests matters: a missing profile is reported before a missing fingerprint, and
// only with both present can they be compared. The stored status counts only as None or not None,
// and the result is returned without updating it.
ReferenceSelectionStatus ReferenceProfileSelection::fingerprintState(const ReferenceProfile *profile) const
{
    if (!hasSelection())
        return ReferenceSelectionStatus::None;
    if (!profile)
        return ReferenceSelectionStatus::MissingProfile;
    if (selectedProfileFingerprint.isEmpty())
        return ReferenceSelectionStatus::Legacy;
    return referenceProfileFingerprint(*profile) == selectedProfileFingerprint ? ReferenceSelectionStatus::Active
                                                                               : ReferenceSelectionStatus::ProfileUpdated;
}

bool ReferenceProfileSelection::hasUsableTargetSnapshot() const
{
    // The leading :: is needed because the member of the same name hides the free function.
    return ::hasUsableTargetSnapshot(metadata);
}

// Depends on entries actually being obtained from the metadata, not on the snapshot key merely
// being there.
bool hasUsableTargetSnapshot(const QVariantMap &metadata)
{
    return !targetSnapshotEntries(metadata).isEmpty();
}

// Defines what counts as a change of a profile. Names, descriptions, notes and tags are left out,
// so editing them keeps a selection Active. Targets are taken in list order, so reordering them
// gives another text. Any change to the pieces, their order or their format alters the
// fingerprints, and selections stored earlier would then report ProfileUpdated.
QString referenceProfileCanonicalText(const ReferenceProfile &profile)
{
    QStringList pieces;
    // Three pieces for the profile and eight for each target, so two targets make 19. Keep the
    // count in step with the pieces added below.
    pieces.reserve(3 + 8 * profile.targetProperties.size());
    pieces << profile.profileId.trimmed().toLower() << QString::number(profile.version)
           << profile.profileCategory.trimmed().toLower();
    for (const ReferenceTargetProperty &target : profile.targetProperties) {
        pieces << target.propertyId.trimmed().toLower() << referenceTargetImportanceName(target.importance)
               << referenceComparisonModeName(target.comparisonMode) << target.unitId.trimmed().toLower()
               << sixDecimals(target.tolerance) << optionalSixDecimals(target.min)
               << optionalSixDecimals(target.max) << optionalSixDecimals(target.preferred);
    }
    return pieces.join(kUnitSeparator);
}

// The result is 40 hexadecimal digits in lower case. Stored selections are compared with it as
// text, so the algorithm and the digit form have to stay the same.
QString referenceProfileFingerprint(const ReferenceProfile &profile)
{
    const QByteArray digest =
        QCryptographicHash::hash(referenceProfileCanonicalText(profile).toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex());
}

// Replaces these four metadata keys and leaves others alone. The targets go through the same
// writer as the profile store, so a snapshot has the store's form of a target.
void writeTargetSnapshotJson(ReferenceProfileSelection &selection, const ReferenceProfile &profile)
{
    QVariantList targets;
    targets.reserve(profile.targetProperties.size());
    for (const ReferenceTargetProperty &target : profile.targetProperties)
        targets.append(writeReferenceTargetJson(target).toVariantMap());
    selection.metadata.insert(QStringLiteral("targetSnapshot"), targets);
    selection.metadata.insert(QStringLiteral("targetSnapshotDisplayName"), profile.displayName);
    selection.metadata.insert(QStringLiteral("schemaVersion"), 1);
    selection.metadata.insert(QStringLiteral("snapshotProfileId"), profile.profileId.trimmed());
}

ReferenceProfileSelection makeReferenceProfileSelection(const ReferenceProfile &profile,
                                                        ReferenceSelectionSource source)
{
    // One reading of the clock serves both timestamps, so a new selection has equal selected and
    // modified times. The text is in UTC with whole seconds.
    const QString now = Clock::instance().currentUtc().toUTC().toString(Qt::ISODate);
    ReferenceProfileSelection selection;
    selection.profileId = profile.profileId.trimmed();
    selection.status = ReferenceSelectionStatus::Active;
    selection.source = source;
    selection.selectedProfileVersion = QString::number(profile.version);
    // Taken from the same profile as the snapshot, so fingerprintState reports Active until a
    // field in the canonical text changes.
    selection.selectedProfileFingerprint = referenceProfileFingerprint(profile);
    selection.selectedUtc = now;
    selection.modifiedUtc = now;
    writeTargetSnapshotJson(selection, profile);
    return selection;
}

ReferenceProfileSelection readReferenceProfileSelectionJson(const QJsonObject &object)
{
    ReferenceProfileSelection selection;
    if (object.isEmpty())
        return selection;
    selection.profileId = stringOrEmpty(object, "profileId").trimmed();
    // Missing, unknown and "none" all come out as None here; next to a profile id the last step
    // below then makes each of them Legacy.
    selection.status = parseReferenceSelectionStatus(stringOrEmpty(object, "status"));
    selection.source = parseReferenceSelectionSource(stringOrEmpty(object, "source"));
    selection.selectedProfileVersion = stringOrEmpty(object, "selectedProfileVersion");
    selection.selectedProfileFingerprint = stringOrEmpty(object, "selectedProfileFingerprint");
    selection.selectedUtc = stringOrEmpty(object, "selectedUtc");
    selection.modifiedUtc = stringOrEmpty(object, "modifiedUtc");
    const QJsonValue metadata = object.value(QLatin1String("metadata"));
    if (metadata.isObject())
        selection.metadata = metadata.toObject().toVariantMap();
    // A profile id without a readable status was stored before statuses existed.
    if (!selection.profileId.isEmpty() && selection.status == ReferenceSelectionStatus::None)
        selection.status = ReferenceSelectionStatus::Legacy;
    return selection;
}

// An empty selection gives an empty object, which the reader turns back into a default selection.
QJsonObject writeReferenceProfileSelectionJson(const ReferenceProfileSelection &selection)
{
    QJsonObject object;
    if (selection.isEmpty())
        return object;
    object.insert(QStringLiteral("profileId"), selection.profileId.trimmed());
    object.insert(QStringLiteral("status"), referenceSelectionStatusName(selection.status));
    object.insert(QStringLiteral("source"), referenceSelectionSourceName(selection.source));
    insertIfNotEmpty(object, "selectedProfileVersion", selection.selectedProfileVersion);
    insertIfNotEmpty(object, "selectedProfileFingerprint", selection.selectedProfileFingerprint);
    insertIfNotEmpty(object, "selectedUtc", selection.selectedUtc);
    insertIfNotEmpty(object, "modifiedUtc", selection.modifiedUtc);
    if (!selection.metadata.isEmpty())
        object.insert(QStringLiteral("metadata"), QJsonObject::fromVariantMap(selection.metadata));
    return object;
}
