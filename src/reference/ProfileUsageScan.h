#pragma once

// Which recipe versions point at which reference profile, read from the two recipe
// workspace files on disk, and the decision whether a profile may be deleted.

#include "core/RecipeFamily.h"
#include "platform/OperationStatus.h"
#include "reference/ProfileReferenceResolution.h"
#include "reference/ReferenceSelectionChange.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * Flushes the pending workspace autosaves and waits for their writes (the
 * session's `flushPending`); empty when the caller has nothing pending.
 */
using PendingSaveFlush = std::function<void()>;
/** The profile of an id, or null; empty: the library singleton's `findProfile` (GUI thread). */
using ProfileLookup = std::function<const ReferenceProfile *(const QString &profileId)>;

/** One profile reference of one recipe version. */
struct ProfileReferenceUsage
{
    /** The selection's profile id, trimmed. */
    QString profileId;
    /** ActiveRecipe for the recipes workspace file, ActiveRecipeLab for the lab file. */
    ReferenceOwnerKind ownerKind = ReferenceOwnerKind::ActiveRecipe;
    /** "<family name>#v<version number>". */
    QString ownerId;
    /** The family name, or "<family name> / <version name>" when the version has a name. */
    QString ownerLabel;
    QString sourcePath;
    /** The version is locked. */
    bool historical = false;
    /** The metadata has "targetSnapshot", whatever its value. */
    bool hasSnapshotKey = false;
    bool hasUsableSnapshot = false;
    QString storedFingerprint;
    /** Metadata "snapshotProfileId" as stored (not trimmed); empty when absent. */
    QString snapshotProfileId;
    QString stateName;
    ProfileReferenceState state = ProfileReferenceState::MissingWithoutSnapshot;
};

/** The references found in the workspace files, with what could not be read. */
struct ProfileUsageScan
{
    /** Recipes file first, then the lab file; families and versions in file order. */
    QList<ProfileReferenceUsage> references;
    /** "missing:<path>", "malformed:<path>:<reason>", then the two fixed notes. */
    QStringList notes;
    /** Files that exist and could not be read. */
    QStringList incompleteSources;
    QStringList malformedFiles;
    /** No existing file failed to read; a missing file leaves the scan complete. */
    bool complete = true;

    /**
     * Adds the references of the file at `path`, owned as `ownerKind`. `filterProfileId`
     * (exact, against the stored id) keeps only that profile's references; empty keeps all.
     */
    void scanRecipeFile(const QString &path, ReferenceOwnerKind ownerKind, const QString &filterProfileId,
                        const ProfileLookup &findProfile = {});
};

/** Whether and how a profile may be deleted, with the references that decided it. */
struct ProfileDeleteImpact
{
    /** As passed. */
    QString profileId;
    /** References from unlocked versions. */
    int activeReferences = 0;
    /** References from locked versions. */
    int historicalReferences = 0;
    /** References, active or historical, with a usable target snapshot. */
    int snapshotPreservedReferences = 0;
    /** References without a usable snapshot whose profile is missing or changed. */
    int brokenReferenceRisk = 0;
    QList<ProfileReferenceUsage> references;
    bool canDelete = false;
    bool requiresConfirmation = true;
    /** "Archive", "DeleteWithHistoricalSnapshots", "DeleteUnreferenced" or "Cancel". */
    QString recommendedAction = QStringLiteral("Archive");
    /**
     * "builtin_immutable", "active_references", "historical_without_snapshot",
     * "scan_incomplete".
     */
    QStringList blockers;
    /**
     * False when a workspace file could not be read: its references are unknown, so the
     * profile is never deleted on this decision.
     */
    bool scanComplete = true;
};

/**
 * Reads the recipe families of a workspace file: an array root, or the array under
 * "families" or else "recipes" of an object root, or an object root read as one
 * family (kept when it has a name or a version). The file is read within the
 * recipe files' own limits (`kRecipeFamilyFileLimits`); `families` is cleared first.
 * Fails with "cannot_open", "file_too_large", "json_too_deep", "not_json" or
 * "invalid_root"; the message names the file and the cause.
 */
[[nodiscard]] OperationStatus readRecipeFamiliesFile(const QString &path, QList<RecipeFamily> *families);


/** Adds the references of `family`'s versions to `scan`; see `ProfileUsageScan::scanRecipeFile`. */
void collectFamilyProfileReferences(ProfileUsageScan &scan, const RecipeFamily &family, const QString &sourcePath,
                                    ReferenceOwnerKind ownerKind, const QString &filterProfileId,
                                    const ProfileLookup &findProfile = {});

/**
 * Scans both recipe workspace files for profile references (`filterProfileId` empty:
 * all profiles). `flushPendingSaves` runs first (when not empty), so a choice made a
 * moment ago is on disk when the files are read. Reloads the library when it holds
 * no profile. GUI thread.
 */
ProfileUsageScan scanReferenceProfileUsage(const QString &filterProfileId, const PendingSaveFlush &flushPendingSaves);
/**
 * The same scan with the profiles looked up through `findProfile` and nothing
 * flushed or reloaded: any thread, when `findProfile` reads a copy of the library.
 */
ProfileUsageScan scanReferenceProfileUsageIn(const QString &filterProfileId, const ProfileLookup &findProfile);

/**
 * The delete decision for `profileId`, scanning after `flushPendingSaves`. A reserved
 * built-in id gives "Cancel" without flushing or reading any file; an incomplete scan
 * never allows deletion.
 */
ProfileDeleteImpact assessProfileDeleteImpact(const QString &profileId, const PendingSaveFlush &flushPendingSaves);
