/*
 * Checks the profile library and the places that refer to its profiles, and gathers what it finds
 * in one report. A view first copies the library's state; the checks then go over the profiles,
 * the load state of the user store and the references that the usage scan returns. The scan
 * resolves ids through the same view, so profiles and references are judged against one state.
 * Pending saves have to be flushed before the scan reads the files, which the entry point without
 * a view does. Findings are appended in the order of the checks, and the healthy entry is added
 * only if none of them reported anything.
 */
#include "ReferenceProfileHealthCheck.h"

#include "core/ReferenceProfileValidation.h"
#include "platform/AppDataPaths.h"
#include "reference/ReferenceProfileLibrary.h"

#include <QSet>

namespace {

LibraryHealthFinding finding(const char *code, LibraryHealthLevel level, const char *message,
                             const QString &profileId = QString())
{
    LibraryHealthFinding f;
    f.code = QLatin1String(code);
    f.level = level;
    f.message = QString::fromUtf8(message);
    f.profileId = profileId;
    return f;
}

// Both conditions must hold: a profile with a reserved id counts as built-in even when its origin
// says otherwise. The counts and the collision check below rest on this split.
bool isUserProfile(const ReferenceProfile &profile)
{
    return profile.origin != ReferenceProfileOrigin::BuiltIn && !isReservedBuiltInProfileId(profile.profileId);
}

void checkProfiles(const QList<ReferenceProfile> &profiles, LibraryHealthReport &report)
{
    // The built-in ids are collected in a pass of their own, so that a collision is found whether
    // the user profile comes before or after the built-in one.
    QSet<QString> builtInIds;
    for (const ReferenceProfile &profile : profiles) {
        if (!isUserProfile(profile))
            builtInIds.insert(profile.profileId);
    }

    QSet<QString> seen;
    for (const ReferenceProfile &profile : profiles) {
        const bool user = isUserProfile(profile);
        if (user) {
            ++report.userCount;
            // Exactly one of the two counters goes up, so archived and active together always
            // equal the user count.
            ++(profile.archived ? report.archivedUserCount : report.activeUserCount);
        } else {
            ++report.builtInCount;
        }
        // The first profile with an id passes and each later one is reported: three profiles
        // sharing an id give two findings.
        if (seen.contains(profile.profileId))
            report.findings << finding("duplicate_canonical_id", LibraryHealthLevel::Blocking,
                                       "Duplicate canonical profile ID", profile.profileId);
        seen.insert(profile.profileId);
        // Reported on the user profile's side. Such a pair also yields the duplicate finding
        // above, on whichever of the two comes second.
        if (user && builtInIds.contains(profile.profileId))
            report.findings << finding("user_builtin_collision", LibraryHealthLevel::Blocking,
                                       "User profile collides with built-in ID", profile.profileId);
        // An invalid id does not end the checks for this profile; its content is still reviewed
        // below.
        if (!isValidReferenceProfileId(profile.profileId)) {
            LibraryHealthFinding invalid = finding("invalid_canonical_id", LibraryHealthLevel::Error,
                                                   "Invalid canonical ID format", profile.profileId);
            invalid.repairable = true;
            invalid.repairAction = QStringLiteral("remove_unreferenced_invalid");
            report.findings << invalid;
        }
        // The review's own codes and messages are passed on. Severity Error stays an error and any
        // other severity becomes a warning.
        for (const ReferenceProfileIssue &issue : reviewReferenceProfileIssues(profile)) {
            LibraryHealthFinding reviewed;
            reviewed.code = issue.code;
            reviewed.message = issue.message;
            reviewed.level = issue.severity == ReferenceProfileIssueSeverity::Error ? LibraryHealthLevel::Error
                                                                                     : LibraryHealthLevel::Warning;
            reviewed.profileId = profile.profileId;
            if (issue.subject)
                reviewed.detail = *issue.subject;
            report.findings << reviewed;
        }
    }
}

// Reports what the library noted when it loaded the user's profiles. The three checks are
// independent, so one load may give several kinds of finding.
void checkStore(const ReferenceProfileLibraryView &library, LibraryHealthReport &report)
{
    for (const QString &note : library.skippedUserEntries) {
        LibraryHealthFinding skipped = finding("skipped_invalid_user_entry", LibraryHealthLevel::Warning,
                                               "Skipped invalid user profile entry on load");
        skipped.detail = note;
        report.findings << skipped;
    }
    if (library.userStoreRecoveredFromBackup)
        report.findings << finding("user_store_recovered_from_backup", LibraryHealthLevel::Repairable,
                                   "User profile store recovered from atomic backup");
    // Neither the store nor its backup could be read: the user's profiles are not in
    // the library at all, which no other finding would reveal.
    if (!library.userStoreLoadError.isEmpty()) {
        LibraryHealthFinding unreadable = finding("user_store_unreadable", LibraryHealthLevel::Error,
                                                  "User profile store could not be read");
        unreadable.detail = AppDataPaths::userReferenceProfilesFile();
        // The profiles could not be loaded, so the report must not claim that what they held is
        // preserved.
        unreadable.historyPreserved = false;
        report.findings << unreadable;
    }
}

// Turns the state of one reference into at most one finding. An active profile gives none here;
// whether its snapshot is usable is left to checkMutableReference.
void checkReference(const ProfileReferenceUsage &reference, LibraryHealthReport &report)
{
    LibraryHealthFinding f;
    f.profileId = reference.profileId;
    f.ownerId = reference.ownerId;
    f.detail = reference.stateName;
    // Default for the cases that do not set the flag themselves. The comparison goes by the
    // enumerators' numbers: states 0 and 1 count as preserved even without a snapshot, so
    // reordering the enum would change the result.
    f.historyPreserved = reference.hasUsableSnapshot || static_cast<int>(reference.state) < 2;
    switch (reference.state) {
    case ProfileReferenceState::ResolvedActive:
        return;
    case ProfileReferenceState::ResolvedArchived:
        // A locked version keeps what it was made against; only a live choice is a problem.
        if (reference.historical)
            return;
        f.code = QStringLiteral("archived_actively_selected");
        f.level = LibraryHealthLevel::Warning;
        f.message = QStringLiteral("Archived profile is still actively selected");
        f.repairable = true;
        f.repairAction = QStringLiteral("restore_archived");
        break;
    // The copied targets stand in for the missing profile, so this is information rather than an
    // error, and no repair is offered.
    case ProfileReferenceState::MissingWithUsableSnapshot:
        f.code = QStringLiteral("missing_with_usable_snapshot");
        f.level = LibraryHealthLevel::Informational;
        f.message = QStringLiteral("Missing source profile with usable copied targets");
        f.historyPreserved = true;
        break;
    // Neither the profile nor a copy of its targets is left, which makes this an error without a
    // repair action.
    case ProfileReferenceState::MissingWithoutSnapshot:
        f.code = QStringLiteral("missing_without_snapshot");
        f.level = LibraryHealthLevel::Error;
        f.message = QStringLiteral("Missing source profile without target snapshot");
        f.historyPreserved = false;
        break;
    case ProfileReferenceState::FingerprintMismatchWithSnapshot:
        f.code = QStringLiteral("fingerprint_mismatch_with_snapshot");
        f.level = LibraryHealthLevel::Informational;
        f.message = QString::fromUtf8("Profile update available \u2014 acknowledge to refresh snapshot");
        f.historyPreserved = true;
        // Refreshing would replace the targets a locked version was made against, so only a live
        // reference is offered the repair.
        if (!reference.historical) {
            f.repairable = true;
            f.repairAction = QStringLiteral("acknowledge_refresh");
        }
        break;
    case ProfileReferenceState::FingerprintMismatchWithoutSnapshot:
        f.code = QStringLiteral("fingerprint_mismatch_without_snapshot");
        f.level = LibraryHealthLevel::Warning;
        f.message = QStringLiteral("Fingerprint mismatch without copied targets");
        f.historyPreserved = false;
        f.repairable = true;
        f.repairAction = QStringLiteral("rebuild_fingerprint");
        break;
    // This case and the next one leave the preserved flag as computed above, so it follows the
    // usable snapshot unless the state's number is below 2.
    case ProfileReferenceState::InvalidCanonicalId:
        f.code = QStringLiteral("invalid_reference_id");
        f.level = LibraryHealthLevel::Error;
        f.message = QStringLiteral("Invalid canonical reference ID");
        break;
    case ProfileReferenceState::UnsupportedLegacyReference:
        f.code = QStringLiteral("unsupported_legacy_reference");
        f.level = LibraryHealthLevel::Warning;
        f.message = QStringLiteral("Unsupported legacy profile reference");
        break;
    }
    // The switch has no default. A new state needs a case of its own, otherwise it would arrive
    // here with an empty code and message.
    report.findings << f;
}

// Covers what the state alone does not tell about live references. The two checks are independent,
// so one reference can give both findings, in addition to the one from checkReference.
void checkMutableReference(const ProfileReferenceUsage &reference, LibraryHealthReport &report)
{
    if (reference.historical)
        return;
    // Both ids must be present to be compared; a reference without a snapshot id is not a
    // mismatch. The finding carries the selected id as its profile and the snapshot's id as its
    // detail.
    if (!reference.snapshotProfileId.isEmpty() && !reference.profileId.isEmpty()
        && reference.snapshotProfileId != reference.profileId) {
        LibraryHealthFinding mismatch = finding("selection_snapshot_profile_id_mismatch", LibraryHealthLevel::Error,
                                                "Selection profile ID differs from snapshot profile ID",
                                                reference.profileId);
        mismatch.ownerId = reference.ownerId;
        mismatch.detail = reference.snapshotProfileId;
        mismatch.historyPreserved = reference.hasUsableSnapshot;
        report.findings << mismatch;
    }
    // checkReference stays silent on active profiles, so this is the one place where their missing
    // snapshot shows up. The profile still exists, so a fresh copy of its targets can be taken,
    // hence the repair action.
    if (reference.state == ProfileReferenceState::ResolvedActive && !reference.hasUsableSnapshot) {
        LibraryHealthFinding missing = finding("active_mutable_missing_usable_snapshot", LibraryHealthLevel::Warning,
                                               "Active mutable reference is missing a usable target snapshot",
                                               reference.profileId);
        missing.ownerId = reference.ownerId;
        missing.historyPreserved = false;
        missing.repairable = true;
        missing.repairAction = QStringLiteral("acknowledge_refresh");
        report.findings << missing;
    }
}

} // namespace

ReferenceProfileLibraryView ReferenceProfileLibraryView::ofLibrary()
{
    ReferenceProfileLibrary &library = ReferenceProfileLibrary::instance();
    // An empty list is taken as a library that has not been loaded yet. The reload must come
    // before the reads below, so that the skipped entries, the backup flag and the load error
    // belong to the same load as the profiles.
    if (library.profiles(true).isEmpty())
        library.reload(QString());
    ReferenceProfileLibraryView view;
    view.profiles = library.profiles(true);
    view.skippedUserEntries = library.skippedUserEntries();
    view.userStoreRecoveredFromBackup = library.userStoreRecoveredFromBackup();
    view.userStoreLoadError = library.userStoreLoadError();
    return view;
}

// Returns the first match when ids are duplicated, and null for an unknown id. The pointer leads
// into this view's own list, so it holds only while the view lives and the list is unchanged.
const ReferenceProfile *ReferenceProfileLibraryView::findProfile(const QString &profileId) const
{
    for (const ReferenceProfile &profile : profiles) {
        if (profile.profileId == profileId)
            return &profile;
    }
    return nullptr;
}

LibraryHealthReport checkReferenceProfileLibraryHealth(const PendingSaveFlush &flushPendingSaves)
{
    // The files are the truth the scan reads: what waits for its save goes first.
    if (flushPendingSaves)
        flushPendingSaves();
    return checkReferenceProfileLibraryViewHealth(ReferenceProfileLibraryView::ofLibrary());
}

// Works on the view it is given and flushes nothing, so a caller that may have unsaved changes
// should come through checkReferenceProfileLibraryHealth.
LibraryHealthReport checkReferenceProfileLibraryViewHealth(const ReferenceProfileLibraryView &library)
{
    LibraryHealthReport report;
    checkProfiles(library.profiles, report);
    checkStore(library, report);

    // The lookup holds the view by reference and answers from it rather than from the live
    // library.
    const ProfileUsageScan scan = scanReferenceProfileUsageIn(
        QString(), [&library](const QString &profileId) { return library.findProfile(profileId); });
    report.references = scan.references;
    report.scanNotes = scan.notes;
    report.incompleteSources = scan.incompleteSources;
    report.malformedFiles = scan.malformedFiles;
    report.scanComplete = scan.complete;
    // References may have been missed, so this finding also keeps the report from being called
    // healthy.
    if (!scan.complete) {
        LibraryHealthFinding incomplete =
            finding("scan_incomplete", LibraryHealthLevel::Warning, "Reference scan incomplete");
        incomplete.detail = scan.incompleteSources.join(QLatin1Char(','));
        report.findings << incomplete;
    }
    // Two passes put the findings about states before those about snapshots. Both helpers append
    // to the findings only, so the list of references stays unchanged while it is walked; as_const
    // keeps the loop from detaching it.
    for (const ProfileReferenceUsage &reference : std::as_const(report.references))
        checkReference(reference, report);
    for (const ProfileReferenceUsage &reference : std::as_const(report.references))
        checkMutableReference(reference, report);

    // Must stay after all the checks, since it reads an empty list as a clean result. Callers
    // therefore always get at least one finding.
    if (report.findings.isEmpty())
        report.findings << finding("reference_profiles_healthy", LibraryHealthLevel::Healthy,
                                   "Reference Profile integrity OK");
    // The issues figure is the length of the findings list, with informational and healthy entries
    // included.
    referenceProfileDiag(QStringLiteral("integrity"), QStringLiteral("builtin=%1 user=%2 archived=%3 issues=%4 refs=%5")
                                                          .arg(report.builtInCount)
                                                          .arg(report.userCount)
                                                          .arg(report.archivedUserCount)
                                                          .arg(report.findings.size())
                                                          .arg(report.references.size()));
    return report;
}

QString libraryHealthLevelName(LibraryHealthLevel level)
{
    switch (level) {
    case LibraryHealthLevel::Healthy:
        return QStringLiteral("Healthy");
    case LibraryHealthLevel::Informational:
        // Leaves the switch for the return at the end, which also covers a number outside the
        // enum.
        break;
    case LibraryHealthLevel::Warning:
        return QStringLiteral("Warning");
    case LibraryHealthLevel::Error:
        return QStringLiteral("Error");
    case LibraryHealthLevel::Repairable:
        return QStringLiteral("Repairable");
    case LibraryHealthLevel::Blocking:
        return QStringLiteral("Blocking");
    }
    return QStringLiteral("Informational");
}
