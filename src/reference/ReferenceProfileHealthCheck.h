#pragma once

// One look at the whole reference-profile setup: the library's profiles, the state of
// the user store and every profile reference in the recipe workspace files.

#include "reference/ProfileUsageScan.h"

#include <QList>
#include <QString>
#include <QStringList>

/** How serious a finding is; each consumer classes findings one by one. */
enum class LibraryHealthLevel : int {
    Healthy = 0,
    Informational = 1,
    Warning = 2,
    Error = 3,
    Repairable = 4,
    Blocking = 5,
};

/** One finding of the health check. */
struct LibraryHealthFinding
{
    QString code;
    LibraryHealthLevel level = LibraryHealthLevel::Informational;
    /** Fixed English text; not translated. */
    QString message;
    QString profileId;
    /** `ProfileReferenceUsage::ownerId` of the reference concerned. */
    QString ownerId;
    QString detail;
    /** Historical data stays available despite the finding. */
    bool historyPreserved = true;
    bool repairable = false;
    /** "remove_unreferenced_invalid", "restore_archived", "acknowledge_refresh", "rebuild_fingerprint". */
    QString repairAction;
};

/** Result of `checkReferenceProfileLibraryHealth`. */
struct LibraryHealthReport
{
    QList<LibraryHealthFinding> findings;
    QList<ProfileReferenceUsage> references;
    QStringList scanNotes;
    QStringList incompleteSources;
    QStringList malformedFiles;
    bool scanComplete = true;
    int builtInCount = 0;
    int userCount = 0;
    int activeUserCount = 0;
    int archivedUserCount = 0;
};

/**
 * What the health check reads of the library, copied so the check can run on
 * another thread than the library's (the data health run works on a worker).
 */
struct ReferenceProfileLibraryView
{
    /** The merged profiles, archived ones included, as `ReferenceProfileLibrary::profiles`. */
    QList<ReferenceProfile> profiles;
    QStringList skippedUserEntries;
    bool userStoreRecoveredFromBackup = false;
    QString userStoreLoadError;

    /** The library singleton now (reloaded first when it holds no profile). GUI thread. */
    static ReferenceProfileLibraryView ofLibrary();
    /** The first profile with exactly `profileId`, or null; valid while the view lives. */
    const ReferenceProfile *findProfile(const QString &profileId) const;
};

/**
 * Checks the library singleton and the workspace files (after `flushPendingSaves`,
 * see `scanReferenceProfileUsage`). Changes nothing; repairs are only named.
 * Reloads the library when it holds no profile. GUI thread.
 */
LibraryHealthReport checkReferenceProfileLibraryHealth(const PendingSaveFlush &flushPendingSaves);
/**
 * The same check of a copy of the library: reads only `library` and the
 * workspace files, so any thread may run it; the caller writes what is pending first.
 */
LibraryHealthReport checkReferenceProfileLibraryViewHealth(const ReferenceProfileLibraryView &library);

/** "Healthy" … "Blocking"; any other value "Informational". */
QString libraryHealthLevelName(LibraryHealthLevel level);
