#pragma once

// What reading a profile file for import produces and the user's answers to it: the
// preview and the decisions `ReferenceProfileLibrary::commitImport` stores from.

#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileValidation.h"
#include "platform/InputLimits.h"

#include <QList>
#include <QString>
#include <QStringList>

/** What to do with one imported profile; the number appears in the commit's diagnostic line. */
enum class ReferenceProfileImportAction : int {
    Skip = 0,
    ImportAsNew = 1,
    ReplaceExisting = 2,
    Cancel = 3,
};

/** A file read for import. Holds copies only; the library may change before the commit. */
struct ReferenceProfileImportPreview
{
    /** The file was read and no issue has error severity. */
    bool ok = false;
    /** In file order, with origin and provenance adjusted for import. */
    QList<ReferenceProfile> profiles;
    QList<ReferenceProfileIssue> issues;
    /** Ids the library already has or that are reserved built-in ids, in file order. */
    QStringList collidingIds;
    /**
     * Empty, or the code of a failure to read the file ("file_too_large" or
     * "json_too_deep" over `kReferenceProfileImportLimits`, "json_parse", a reader code).
     */
    QString error;
    /** What was refused and why: the limit for a file over it, the entry and cause for a reader code. */
    QString errorMessage;
};

/** Limits of a profile file read for import: those of the user's store. */
inline constexpr InputLimits kReferenceProfileImportLimits{16 * kMiB, 64};

/** The user's answer for one colliding id; the commit reads `profileId` and `action`. */
struct ReferenceProfileImportDecision
{
    QString profileId;
    QString existingProfileId;
    bool reservedBuiltIn = false;
    ReferenceProfileImportAction action = ReferenceProfileImportAction::Skip;
};
