// Deleting a user profile (a method of ReferenceProfileLibrary). The decision comes
// from the scan of the recipe files, which reads the library's profiles, so the
// deletion lives apart from the rest of the library.

#include "ReferenceProfileLibrary.h"

#include "platform/StatusCode.h"
#include "reference/ProfileUsageScan.h"

OperationStatus ReferenceProfileLibrary::deleteProfile(const QString &profileId, bool confirmHistoricalDeletion,
                                                       const std::function<void()> &flushPendingSaves)
{
    if (isReservedBuiltInProfileId(profileId))
        return refusal(QStringLiteral("builtin_immutable"), profileId);

    const ProfileDeleteImpact impact = assessProfileDeleteImpact(profileId, flushPendingSaves);
    const auto refuse = [&](const QString &code, const QString &diagWord) {
        referenceProfileDiag(QStringLiteral("delete_blocked"), profileId + QLatin1Char('|') + diagWord);
        return refusal(code, profileId);
    };
    if (impact.activeReferences > 0)
        return refuse(QStringLiteral("active_references"), QStringLiteral("active_references"));
    // Deletion cannot be undone: a workspace file the scan could not read may hold
    // references to this profile, so only archiving stays open.
    if (!impact.scanComplete)
        return refuse(QStringLiteral("scan_incomplete"), QStringLiteral("scan_incomplete"));
    if (impact.historicalReferences > 0 && !(confirmHistoricalDeletion && impact.canDelete)) {
        if (impact.canDelete)
            return refuse(QStringLiteral("historical_confirmation_required"), QStringLiteral("need_confirm"));
        return refuse(QStringLiteral("historical_without_snapshot"), QStringLiteral("hist_no_snap"));
    }

    const int index = indexOfUserProfile(profileId);
    if (index < 0)
        return refusal(QStringLiteral("not_found"), profileId);
    QList<ReferenceProfile> next = m_userProfiles;
    next.removeAt(index);
    if (OperationStatus committed = commitUserProfiles(std::move(next)); !committed)
        return committed;
    referenceProfileDiag(QStringLiteral("delete"), profileId);
    emit libraryChanged();
    return OperationStatus::success();
}
