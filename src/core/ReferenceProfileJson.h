#pragma once

// The one JSON form of reference profiles: the user's store, export files and import
// files hold store documents {"schemaVersion": 1, "profiles": [...]}; recipe target
// snapshots reuse the target object. Readers never throw and report snake_case codes;
// writers never fail. In-memory metadata maps are neither written nor read.

#include "core/ReferenceProfile.h"
#include "platform/OperationStatus.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/**
 * The bound at `key`: a JSON number, or a text that parses completely as a C-locale
 * decimal (blanks around allowed); unset for anything else and for non-finite results.
 */
std::optional<double> readOptionalJsonDouble(const QJsonObject &object, const QString &key);

/** The provenance object; "sourceType" always, each text only when not empty. */
QJsonObject writeReferenceProfileProvenance(const ReferenceProfileProvenance &provenance);
/** Reads a provenance object; an unknown or missing "sourceType" is BuiltIn. Never fails. */
ReferenceProfileProvenance readReferenceProfileProvenance(const QJsonObject &object);

/** The target object; "targetRange" holds only the bounds that are set. */
QJsonObject writeReferenceTargetJson(const ReferenceTargetProperty &target);

/** Where a profile object comes from; the two differ only in how a target's faults are reported. */
enum class ReferenceProfileJsonSource {
    /** The user's store, export and import files: the target reader rejects a bad tolerance itself. */
    Store,
    /** A built-in profile file: a bad tolerance is left for the profile validation to reject. */
    BuiltInFile,
};

/** One target as read, with the outcome of the read. */
struct ReferenceTargetRead
{
    ReferenceTargetProperty target;
    OperationStatus status;
};

/**
 * Reads one target. Fails with "invalid_property_id" (a store target then keeps its
 * defaults, a built-in one only that id) or, from the store, "invalid_tolerance"; the
 * message names the property and the cause.
 */
[[nodiscard]] ReferenceTargetRead readReferenceTargetJson(
    const QJsonObject &object, ReferenceProfileJsonSource source = ReferenceProfileJsonSource::Store);

/**
 * Reads the fields every profile object carries into `profile`: the trimmed id, the
 * display name and description (each falling back to its "…Key" form), the trimmed
 * category, the version (1 when missing), author and source. Other fields are untouched.
 */
void readReferenceProfileHeader(const QJsonObject &object, ReferenceProfile &profile);

/**
 * Appends the targets of "targetProperties" to `targets`, passing over entries that
 * are not objects. Fails with the status of the first target that could not be read;
 * the targets before it stay appended.
 */
[[nodiscard]] OperationStatus readReferenceTargetList(const QJsonObject &object, ReferenceProfileJsonSource source,
                                                      QList<ReferenceTargetProperty> &targets);

/** The profile object; tags and targets are written sorted, the profile is not changed. */
QJsonObject writeReferenceProfileJson(const ReferenceProfile &profile);
/**
 * Reads and validates one profile. Success: `profile` is replaced. Fails with
 * "unsupported_schema", a target reader's code, the first validation code or
 * "invalid_profile" ("no_output" without a `profile`), leaving `profile` as it was;
 * the message names the profile and the cause.
 */
[[nodiscard]] OperationStatus readReferenceProfileJson(const QJsonObject &object, ReferenceProfile *profile);

/** Store document: "schemaVersion" 1 and the profiles sorted by id. */
QJsonObject writeReferenceProfileStore(const QList<ReferenceProfile> &profiles);
/**
 * Lenient reader of the user store: bad entries are skipped and noted
 * ("entry_<i>:not_object", "entry_<i>:<code>", "entry_<i>:builtin_collision:<id>",
 * "entry_<i>:duplicate_id:<id>"). Fails only with "unsupported_schema", with
 * "no_profile_list" when the object has no "profiles" array (another store's file),
 * and with "no_output" without `profiles`.
 */
[[nodiscard]] OperationStatus readReferenceProfileStore(const QJsonObject &document, QList<ReferenceProfile> *profiles,
                                                        QStringList *skippedEntries = nullptr);
/**
 * Strict reader of import files: the first bad entry fails the document
 * ("invalid_profile_entry" or the profile's code, the message naming the entry);
 * `profiles` then keeps those read before it. "unsupported_schema" and "no_output"
 * as the lenient reader.
 */
[[nodiscard]] OperationStatus readReferenceProfileStoreStrict(const QJsonObject &document,
                                                              QList<ReferenceProfile> *profiles);
