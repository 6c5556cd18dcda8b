#pragma once

#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileJson.h"
#include "platform/OperationStatus.h"
#include "platform/InputLimits.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

/** Limits of one built-in profile file; each takes about 4 KiB. */
inline constexpr InputLimits kBuiltInReferenceProfileFileLimits{1 * kMiB, 32};

/**
 * Reads one built-in profile file: a JSON object describing one profile, without
 * schema, origin, tags or provenance keys (those are set here: BuiltIn, schema 1,
 * provenance source name "QVN starter" for a "starter" source or a reserved id).
 * Fails with "cannot_open", "file_too_large" or "json_too_deep" (over
 * `kBuiltInReferenceProfileFileLimits`, not read), "json_parse",
 * "invalid_property_id" or the first validation error; the message names the file
 * and the cause, and `profile` (may be null) is left untouched.
 */
[[nodiscard]] OperationStatus readBuiltInReferenceProfileFile(const QString &path, ReferenceProfile *profile);

/**
 * Reads one target of a built-in file. A property id that fails the id rule fails
 * with "invalid_property_id" and gives only that id with defaults; a bad tolerance
 * is left for the profile validation to reject.
 */
[[nodiscard]] ReferenceTargetRead readBuiltInReferenceTargetJson(const QJsonObject &object);

/** A list of profiles sorted by id, with the outcome of loading them. A plain value. */
struct ReferenceProfileSet
{
    /** Ascending by id in UTF-16 code-unit order; equal ids keep the order they were added in. */
    QList<ReferenceProfile> profiles;
    /** The last load or fill produced at least one profile. */
    bool ok = false;
    /** Directory of the last `loadDirectory`; empty after `setProfiles`. */
    QString directory;
    int loadedCount = 0;
    int failedCount = 0;
    /** Ids of `profiles`, ascending. */
    QStringList loadedProfileIds;
    /** File names (without directory) that failed, in processing order. */
    QStringList failedFiles;
    /** "<file>:<reason>" per failed file, then possibly "no_profiles_loaded"; or only "directory_missing". */
    QStringList errors;

    /** Back to the default, empty set. */
    void clear();
    /**
     * Reads every "*.json" file of `directoryPath` (letter case of the suffix ignored,
     * hidden files skipped) in file-name order. Returns `ok`. Duplicate ids are kept.
     */
    bool loadDirectory(const QString &directoryPath);
    /** Fills the set from profiles already in memory, sorted by id. */
    void setProfiles(const QList<ReferenceProfile> &list);
    /** The first profile whose id equals `profileId` exactly, or null; valid until the set changes. */
    const ReferenceProfile *findProfile(const QString &profileId) const;
};

/** Stable sort by profile id in UTF-16 code-unit order. */
void sortReferenceProfilesById(QList<ReferenceProfile> &profiles);
