#pragma once

#include "core/ReferenceProfile.h"
#include "platform/FileWriteRunner.h"
#include "platform/OperationStatus.h"
#include "platform/InputLimits.h"
#include "reference/ReferenceProfileImportRecords.h"
#include "reference/ReferenceProfileSet.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * The folder of the built-in profile files: "reference_profiles" in the data folder
 * beside the executable. Only a developer running from a build tree
 * (QVN_DEV_DATA_FALLBACK) also gets "data/reference_profiles" below the working
 * directory when the install's folder is missing. Empty when no candidate exists.
 */
QString builtInReferenceProfileDirectory();

/** Limits of the user's profile store file: a thousand profiles take about 4 MiB. */
inline constexpr InputLimits kReferenceProfileStoreLimits{16 * kMiB, 64};

/**
 * Reads a user store file within `kReferenceProfileStoreLimits`, leniently
 * (`readReferenceProfileStore`: bad entries are skipped and noted in `notes`).
 * Fails with the codes of `readJsonObjectFile` (a file over the limits is not
 * read; the message names the file or the depth, and the limit) or
 * "unsupported_schema", leaving `profiles` and `notes` untouched.
 */
[[nodiscard]] OperationStatus readReferenceProfileStoreFile(const QString &path, QList<ReferenceProfile> *profiles,
                                                            QStringList *notes);

/** A copy made by `ReferenceProfileLibrary::duplicateProfile`, with the outcome. */
struct ReferenceProfileDuplicate
{
    /** Empty id on failure. */
    ReferenceProfile profile;
    OperationStatus status;
};

/**
 * The one process-wide place where reference profiles live: the built-in profiles of
 * the data folder merged with the user's own, kept in the store file
 * `AppDataPaths::userReferenceProfilesFile` with one backup generation (".bak").
 *
 * GUI thread only; only the creation of the instance is thread-safe. Every change
 * rewrites the whole store through the write runner (the session's writer thread)
 * and waits for it; a failed or refused write leaves the store file and the library
 * exactly as they were. A store that could not be read is never overwritten: it is
 * moved aside under a free ".corrupted" name before the next write.
 */
class ReferenceProfileLibrary : public QObject
{
    Q_OBJECT

public:
    static ReferenceProfileLibrary &instance();

    /**
     * Reloads the built-in profiles from `builtInDirectory` (empty: the folder of the
     * previous reload, else `builtInReferenceProfileDirectory`) and the user store,
     * rebuilds the merged list and emits `libraryChanged`, whatever was loaded.
     * True when the merged list is not empty.
     */
    bool reload(const QString &builtInDirectory = QString());
    /**
     * Reloads as `reload` does unless the library has read `builtInDirectory` already
     * (empty: any folder): a second read would announce a change that is none, and every
     * view of the library would refresh for nothing. True when the merged list is not empty.
     */
    bool loadOnce(const QString &builtInDirectory);

    /** Copy of the merged list, sorted by id (built-in first among equal ids). */
    QList<ReferenceProfile> profiles(bool includeArchived = true) const;
    /** The merged profiles that are not archived, in merged order. */
    QList<ReferenceProfile> activeProfiles() const;
    /** First merged profile with exactly this id (archived included), or null; valid until the next change. */
    const ReferenceProfile *findProfile(const QString &profileId) const;

    /** A new user profile named `displayName` (trimmed; "New Profile" when empty); not stored. */
    ReferenceProfile createProfile(const QString &displayName) const;
    /**
     * A user copy of any merged profile with a new id and " (Copy)" after its name; not
     * stored. Unknown source: "source_not_found" and a profile with an empty id.
     */
    [[nodiscard]] ReferenceProfileDuplicate duplicateProfile(const QString &sourceProfileId) const;

    /**
     * Inserts or replaces a user profile and writes the store. Fails with
     * "builtin_immutable", the code of the first error-severity review issue, or the
     * write's code ("cannot_write_user_store", "write_incomplete", "commit_failed",
     * "cannot_quarantine_user_store", the message naming the file and the cause).
     */
    [[nodiscard]] OperationStatus updateProfile(const ReferenceProfile &profile);

    /** Marks a user profile archived. "builtin_immutable", "not_found" or a write code. */
    [[nodiscard]] OperationStatus archiveProfile(const QString &profileId);

    /** Clears the archived mark of a user profile. "not_found" or a write code. */
    [[nodiscard]] OperationStatus restoreProfile(const QString &profileId);

    /**
     * Removes a user profile as its delete decision (`assessProfileDeleteImpact`)
     * allows, and writes the store. Refusals (`isProfileDeleteRefusal`):
     * "active_references", "scan_incomplete", "historical_confirmation_required"
     * (call again with `confirmHistoricalDeletion` once the user agreed) or
     * "historical_without_snapshot". Other failures: "builtin_immutable",
     * "not_found" (built-in profiles included) or a write code. `flushPendingSaves`
     * (the session's `flushPending`) puts pending workspace autosaves on disk before
     * the decision's scan reads them.
     */
    [[nodiscard]] OperationStatus deleteProfile(const QString &profileId, bool confirmHistoricalDeletion = false,
                                                const std::function<void()> &flushPendingSaves = {});
    /** Whether `status` is a refusal of `deleteProfile` that references to the profile caused. */
    static bool isProfileDeleteRefusal(const OperationStatus &status);

    /**
     * Adds the profiles of `preview` to the user profiles, all or nothing. Without a
     * decision a new profile is imported under a new id (the file's id kept as its
     * provenance) and a colliding one is skipped. Fails with "validation_failed",
     * the preview's error, "cancelled", "builtin_replace_blocked", the code of the
     * first error-severity issue of a stamped profile, "collision" or a write code;
     * on failure the library and its store are unchanged.
     */
    [[nodiscard]] OperationStatus commitImport(const ReferenceProfileImportPreview &preview,
                                               const QList<ReferenceProfileImportDecision> &decisions);

    /** Indented store document of all user profiles. */
    QByteArray exportUserProfiles() const;
    /** Indented store document of the named merged profiles; unknown ids are skipped. */
    QByteArray exportProfiles(const QStringList &profileIds) const;

    /** Result of the last built-in folder load, as the loader gave it. */
    const ReferenceProfileSet &builtInSet() const { return m_builtInSet; }
    /** The built-in profiles, stamped as built-ins. */
    const QList<ReferenceProfile> &builtInProfiles() const { return m_builtInProfiles; }
    /** The user's profiles, as the store file holds them. */
    const QList<ReferenceProfile> &userProfiles() const { return m_userProfiles; }
    /** The built-in folder of the last reload. */
    QString directory() const { return m_directory; }
    /** Notes of the store entries skipped on the last load. */
    const QStringList &skippedUserEntries() const { return m_skippedUserEntries; }
    /** True when the last load took the user profiles from the backup copy. */
    bool userStoreRecoveredFromBackup() const { return m_userStoreRecoveredFromBackup; }
    /** "user_store_parse" when the last load could read neither the store nor its backup; else empty. */
    QString userStoreLoadError() const { return m_userStoreLoadError; }
    /** Where unreadable store files were moved aside since the last reload. */
    const QStringList &quarantinedUserStoreFiles() const { return m_quarantinedFiles; }

    /** The store path with ".bak" appended. */
    static QString backupPath();

    /**
     * Where the store is written: the session hands in its writer thread, and
     * takes it back (an empty runner) when it goes. Without a runner the write
     * runs on the calling thread.
     */
    void setWriteRunner(FileWriteRunner runner);

signals:
    /** After every reload and every successful change of the user profiles. */
    void libraryChanged();

private:
    ReferenceProfileLibrary() = default;

    /** Reads the store, else its backup; "user_store_parse" when neither could be read. */
    OperationStatus loadUserStore();
    OperationStatus readUserStoreFile(const QString &path, bool fromBackup);
    /**
     * Moves unreadable store files aside, refreshes the backup copy and writes
     * `profiles` as the store, through the write runner.
     */
    OperationStatus writeUserStore(const QList<ReferenceProfile> &profiles);
    /**
     * Writes `next` as the user store; only on success it becomes `userProfiles`
     * and the merged list is rebuilt. The caller logs and signals.
     */
    OperationStatus commitUserProfiles(QList<ReferenceProfile> next);
    /** The failure `code` with its translated text; `subject` is the profile id or the file. */
    static OperationStatus refusal(const QString &code, const QString &subject);
    void rebuildMergedList();
    int indexOfUserProfile(const QString &profileId) const;

    ReferenceProfileSet m_builtInSet;
    QList<ReferenceProfile> m_builtInProfiles;
    QList<ReferenceProfile> m_userProfiles;
    QList<ReferenceProfile> m_mergedProfiles;
    QString m_directory;
    QStringList m_skippedUserEntries;
    bool m_userStoreRecoveredFromBackup = false;
    QString m_userStoreLoadError;
    /** Store files that failed to read and must not be overwritten. */
    QStringList m_damagedStoreFiles;
    QStringList m_quarantinedFiles;
    FileWriteRunner m_writeRunner;
};
