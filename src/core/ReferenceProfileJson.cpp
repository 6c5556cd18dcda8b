/*
 * Converts reference profiles, their targets and their provenance to and from JSON, one profile at
 * a time or as a store document. Data flows through nested layers: a store function walks the
 * profile list, the profile function handles one entry, and that one delegates to the header,
 * provenance and target functions. Failures travel back up as a status whose code is kept while
 * each layer may wrap the message with its own context. Both store readers share the
 * single-profile reader and differ in what they do when an entry fails. No state is kept between
 * calls.
 */
#include "ReferenceProfileJson.h"

#include "platform/JsonFields.h"
#include "core/ReferenceProfileValidation.h"
#include "platform/StatusCode.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kMin = QStringLiteral("min");
const QString kMax = QStringLiteral("max");
const QString kPreferred = QStringLiteral("preferred");

// Gives the free functions below a tr() whose translation context is "ReferenceProfileJson".
// Translations are looked up by that context, so changing the name detaches the existing ones.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfileJson)
};

OperationStatus unsupportedSchema(int version)
{
    return OperationStatus::failure(QStringLiteral("unsupported_schema"),
                                    Text::tr("The reference profile data has schema version %1, which this "
                                             "version of the program cannot read.")
                                        .arg(version));
}

// Shared answer of the readers that take an output pointer when that pointer is null.
OperationStatus noOutput()
{
    return OperationStatus::failure(QStringLiteral("no_output"), Text::tr("No place was given for the profiles read."));
}

// Leaves the key out for empty text, so an absent key and an empty text mean the same in the
// written JSON. Text made only of blanks is not empty here and is written.
void insertIfNotEmpty(QJsonObject &object, const char *key, const QString &text)
{
    if (!text.isEmpty())
        object.insert(QLatin1String(key), text);
}

// The trimmed text at `key`, or the trimmed text at `fallbackKey` when that is empty.
QString trimmedWithFallback(const QJsonObject &object, const char *key, const char *fallbackKey)
{
    // Trimming comes before the test, so a blank main text also falls back: "displayName" of "  "
    // with "displayNameKey" of "abc" gives "abc".
    const QString main = JsonFields::text(object, key).trimmed();
    return main.isEmpty() ? JsonFields::text(object, fallbackKey).trimmed() : main;
}

// Data without the field counts as version 1 and so passes the schema checks of the readers.
int schemaVersionOf(const QJsonObject &object)
{
    return JsonFields::wholeNumber(object, "schemaVersion", 1);
}

} // namespace

std::optional<double> readOptionalJsonDouble(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return std::nullopt;
    // A bound may be a number or a text: 2.5 and " 2.5 " both give 2.5, while "2.5 mm" gives
    // nothing, because the whole trimmed text has to parse.
    double value = 0.0;
    if (it.value().isDouble()) {
        value = it.value().toDouble();
    } else if (it.value().isString()) {
        bool ok = false;
        value = it.value().toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Texts such as "inf" and "nan" parse with ok set to true, so the parse check alone would let
    // them through as bounds.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The source type is the only key written unconditionally, so even an otherwise blank provenance
// gives an object with one entry.
QJsonObject writeReferenceProfileProvenance(const ReferenceProfileProvenance &provenance)
{
    QJsonObject object;
    insertIfNotEmpty(object, "notes", provenance.notes);
    insertIfNotEmpty(object, "sourceFileName", provenance.sourceFileName);
    insertIfNotEmpty(object, "sourceName", provenance.sourceName);
    insertIfNotEmpty(object, "sourceProfileId", provenance.sourceProfileId);
    object.insert(QStringLiteral("sourceType"), provenanceSourceTypeName(provenance.sourceType));
    return object;
}

// Texts are taken as stored, without trimming, so what the writer put out comes back unchanged.
ReferenceProfileProvenance readReferenceProfileProvenance(const QJsonObject &object)
{
    ReferenceProfileProvenance provenance;
    provenance.sourceType = parseProvenanceSourceType(JsonFields::text(object, "sourceType"));
    provenance.sourceName = JsonFields::text(object, "sourceName");
    provenance.sourceProfileId = JsonFields::text(object, "sourceProfileId");
    provenance.sourceFileName = JsonFields::text(object, "sourceFileName");
    provenance.notes = JsonFields::text(object, "notes");
    return provenance;
}

QJsonObject writeReferenceTargetJson(const ReferenceTargetProperty &target)
{
    // The range object is inserted even when it has no bounds. A target with only min 1.5 gives
    // {"min": 1.5}, one without bounds gives {}, and the reader turns each missing key back into
    // an unset bound rather than zero.
    QJsonObject range;
    if (target.max)
        range.insert(kMax, *target.max);
    if (target.min)
        range.insert(kMin, *target.min);
    if (target.preferred)
        range.insert(kPreferred, *target.preferred);

    QJsonObject object;
    object.insert(QStringLiteral("comparisonMode"), referenceComparisonModeName(target.comparisonMode));
    object.insert(QStringLiteral("importance"), referenceTargetImportanceName(target.importance));
    insertIfNotEmpty(object, "notes", target.notes);
    object.insert(QStringLiteral("propertyId"), target.propertyId);
    object.insert(QStringLiteral("targetRange"), range);
    object.insert(QStringLiteral("tolerance"), target.tolerance);
    object.insert(QStringLiteral("unitId"), target.unitId);
    return object;
}

// The id is read first because both failure messages name it. The status is assigned only on
// failure; on success it stays as constructed, which readReferenceTargetList takes as good.
ReferenceTargetRead readReferenceTargetJson(const QJsonObject &object, ReferenceProfileJsonSource source)
{
    const bool builtIn = source == ReferenceProfileJsonSource::BuiltInFile;
    ReferenceTargetRead read;
    ReferenceTargetProperty &target = read.target;
    const QString id = JsonFields::text(object, "propertyId").trimmed();
    if (!isValidReferenceProfileId(id)) {
        // Only a built-in target carries the rejected id out, so its caller still sees which
        // property was named.
        if (builtIn)
            target.propertyId = id;
        read.status = OperationStatus::failure(QStringLiteral("invalid_property_id"),
                                               Text::tr("A target names the property \"%1\", which is not a valid id.")
                                                   .arg(id));
        return read;
    }
    target.propertyId = id;
    // A name that is not known does not fail the read here: the result of the parser is taken as
    // it is.
    target.importance = parseReferenceTargetImportance(JsonFields::text(object, "importance"));
    target.comparisonMode = parseReferenceComparisonMode(JsonFields::text(object, "comparisonMode"));
    target.tolerance = JsonFields::number(object, "tolerance", 0.1);
    // Zero is accepted and -0.1 is rejected. The finite test is needed as well, since a comparison
    // with NaN is false and would let NaN pass. For a built-in file the value goes on unchecked to
    // the later validation.
    if (!builtIn && (!std::isfinite(target.tolerance) || target.tolerance < 0.0)) {
        read.status = OperationStatus::failure(QStringLiteral("invalid_tolerance"),
                                               Text::tr("The target \"%1\" has a tolerance that is negative or not "
                                                        "a number.")
                                                   .arg(id));
        return read;
    }
    target.unitId = JsonFields::text(object, "unitId");
    target.notes = JsonFields::text(object, "notes");
    const QJsonObject range = JsonFields::object(object, "targetRange");
    target.min = readOptionalJsonDouble(range, kMin);
    target.max = readOptionalJsonDouble(range, kMax);
    target.preferred = readOptionalJsonDouble(range, kPreferred);
    const QString preferredValue = QStringLiteral("preferredValue");
    // A "preferredValue" on the target itself takes precedence over "preferred" inside the range.
    // Its presence decides, so with 5 in the range and 7 here the result is 7, and a value here
    // that cannot be read leaves the preferred bound unset.
    if (object.contains(preferredValue))
        target.preferred = readOptionalJsonDouble(object, preferredValue);
    return read;
}

// Fills the profile in place and reports nothing; whether the id, category and names are
// acceptable is left to the validation that the caller runs.
void readReferenceProfileHeader(const QJsonObject &object, ReferenceProfile &profile)
{
    profile.profileId = JsonFields::text(object, "profileId").trimmed();
    profile.displayName = trimmedWithFallback(object, "displayName", "displayNameKey");
    profile.description = trimmedWithFallback(object, "description", "descriptionKey");
    profile.profileCategory = JsonFields::text(object, "profileCategory").trimmed();
    profile.version = JsonFields::wholeNumber(object, "version", 1);
    profile.author = JsonFields::text(object, "author");
    profile.source = JsonFields::text(object, "source");
}

OperationStatus readReferenceTargetList(const QJsonObject &object, ReferenceProfileJsonSource source,
                                        QList<ReferenceTargetProperty> &targets)
{
    const QJsonArray array = JsonFields::array(object, "targetProperties");
    for (const QJsonValue &value : array) {
        // An entry that is no object is dropped without notice, whereas an object with a bad id or
        // tolerance ends the whole list: [5, {good}] appends one target and succeeds.
        if (!value.isObject())
            continue;
        ReferenceTargetRead target = readReferenceTargetJson(value.toObject(), source);
        if (!target.status)
            return target.status;
        targets.append(std::move(target.target));
    }
    return OperationStatus::success();
}

// Sorting the tags and targets makes the output independent of their order in memory, except among
// targets that share a property id.
QJsonObject writeReferenceProfileJson(const ReferenceProfile &profile)
{
    QJsonObject object;
    object.insert(QStringLiteral("archived"), profile.archived);
    insertIfNotEmpty(object, "author", profile.author);
    insertIfNotEmpty(object, "createdAt", profile.createdAt);
    insertIfNotEmpty(object, "description", profile.description);
    object.insert(QStringLiteral("displayName"), profile.displayName);
    insertIfNotEmpty(object, "modifiedAt", profile.modifiedAt);
    object.insert(QStringLiteral("origin"), referenceProfileOriginName(profile.origin));
    object.insert(QStringLiteral("profileCategory"), profile.profileCategory);
    object.insert(QStringLiteral("profileId"), profile.profileId);
    object.insert(QStringLiteral("provenance"), writeReferenceProfileProvenance(profile.provenance));
    // Written as the profile holds it. readReferenceProfileJson accepts only 1, so a profile with
    // another value could not be read back.
    object.insert(QStringLiteral("schemaVersion"), profile.schemaVersion);
    insertIfNotEmpty(object, "source", profile.source);

    if (!profile.tags.isEmpty()) {
        QStringList tags = profile.tags;
        std::sort(tags.begin(), tags.end());
        object.insert(QStringLiteral("tags"), QJsonArray::fromStringList(tags));
    }

    QList<ReferenceTargetProperty> targets = profile.targetProperties;
    // The sort is stable so that targets with the same property id keep their relative order from
    // one save to the next.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const ReferenceTargetProperty &a, const ReferenceTargetProperty &b) {
                         return a.propertyId < b.propertyId;
                     });
    QJsonArray targetArray;
    for (const ReferenceTargetProperty &target : std::as_const(targets))
        targetArray.append(writeReferenceTargetJson(target));
    object.insert(QStringLiteral("targetProperties"), targetArray);
    object.insert(QStringLiteral("version"), profile.version);
    return object;
}

OperationStatus readReferenceProfileJson(const QJsonObject &object, ReferenceProfile *profile)
{
    if (!profile)
        return noOutput();
    // Everything is collected in a local profile and moved to the caller only after validation,
    // which is what keeps the caller's profile intact on each failure path.
    ReferenceProfile read;
    read.schemaVersion = schemaVersionOf(object);
    // Checked before the other fields, so data of another schema is not interpreted by the rules
    // of this one.
    if (read.schemaVersion != 1)
        return unsupportedSchema(read.schemaVersion);
    // Has to run before the origin is settled, because the guess below looks at the source and the
    // profile id read here.
    readReferenceProfileHeader(object, read);

    // The presence of the key decides, so even an unknown origin name goes to the parser and not
    // to the guess. Without the key, a source of exactly "starter" or a reserved id means
    // built-in; anything else counts as made by the user.
    if (object.contains(QStringLiteral("origin")))
        read.origin = parseReferenceProfileOrigin(JsonFields::text(object, "origin"));
    else if (read.source == QLatin1String("starter") || isReservedBuiltInProfileId(read.profileId))
        read.origin = ReferenceProfileOrigin::BuiltIn;
    else
        read.origin = ReferenceProfileOrigin::UserCreated;

    read.archived = JsonFields::boolean(object, "archived");
    const QJsonArray tags = JsonFields::array(object, "tags");
    // Entries that are not text or are blank are dropped without failing the profile: [" a ", 3,
    // ""] gives just "a". Repeated tags are kept.
    for (const QJsonValue &tag : tags) {
        const QString text = tag.isString() ? tag.toString().trimmed() : QString();
        if (!text.isEmpty())
            read.tags << text;
    }

    const QJsonValue provenance = object.value(QStringLiteral("provenance"));
    if (provenance.isObject()) {
        read.provenance = readReferenceProfileProvenance(provenance.toObject());
    } else {
        // Without a provenance object the source type follows the origin, so the origin must be
        // known by now. Reading an empty object instead would mark a user's profile as built-in,
        // since that is the result for a missing source type.
        read.provenance.sourceType = read.origin == ReferenceProfileOrigin::BuiltIn
                                         ? ReferenceProvenanceSourceType::BuiltIn
                                         : ReferenceProvenanceSourceType::UserAuthored;
    }
    read.createdAt = JsonFields::text(object, "createdAt");
    read.modifiedAt = JsonFields::text(object, "modifiedAt");

    if (const OperationStatus targets =
            readReferenceTargetList(object, ReferenceProfileJsonSource::Store, read.targetProperties);
        !targets) {
        // The code of the target reader is passed on unchanged so that callers can still tell the
        // cause; only the message gains the profile id. Both texts go into one arg() call, so a
        // "%2" inside the id is not taken for a placeholder.
        return OperationStatus::failure(targets.code, Text::tr("The profile \"%1\" was not read: %2")
                                                          .arg(read.profileId, targets.message));
    }

    // Runs last because it judges the completed profile, including the origin and provenance
    // derived above.
    const ReferenceProfileValidation validation = validateReferenceProfile(read);
    if (!validation.ok) {
        // Only the first error is reported, and it serves both as the status code and as the cause
        // in the message. The generic code covers a failed validation that lists no errors.
        const QString code = validation.errors.isEmpty() ? QStringLiteral("invalid_profile")
                                                         : validation.errors.constFirst();
        return OperationStatus::failure(code, Text::tr("The profile \"%1\" is not valid (%2).").arg(read.profileId, code));
    }
    *profile = std::move(read);
    return OperationStatus::success();
}

QJsonObject writeReferenceProfileStore(const QList<ReferenceProfile> &profiles)
{
    QList<ReferenceProfile> sorted = profiles;
    // Profiles with equal ids keep their order, which matters because readReferenceProfileStore
    // accepts the first of them and skips the rest.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ReferenceProfile &a, const ReferenceProfile &b) {
        return a.profileId < b.profileId;
    });
    QJsonArray array;
    for (const ReferenceProfile &profile : std::as_const(sorted))
        array.append(writeReferenceProfileJson(profile));
    QJsonObject document;
    document.insert(QStringLiteral("profiles"), array);
    // Version of the document itself, separate from the "schemaVersion" that each profile object
    // carries.
    document.insert(QStringLiteral("schemaVersion"), 1);
    return document;
}

// Success means only that the document was readable: each entry may still have been skipped, so a
// caller that cares has to look at the notes.
OperationStatus readReferenceProfileStore(const QJsonObject &document, QList<ReferenceProfile> *profiles,
                                          QStringList *skippedEntries)
{
    if (!profiles)
        return noOutput();
    // Both lists are emptied before the document is checked, so a failed read leaves them empty
    // rather than with their old content.
    profiles->clear();
    if (skippedEntries)
        skippedEntries->clear();
    if (const int version = schemaVersionOf(document); version != 1)
        return unsupportedSchema(version);
    // The store writes its list even when empty: without it the object is
    // another store's file, which read as no profiles would be saved over.
    if (!document.value(QLatin1String("profiles")).isArray())
        return OperationStatus::failure(QStringLiteral("no_profile_list"),
                                        Text::tr("The reference profile data holds no list of profiles."));

    // Does nothing when the caller passed no list. The index counts from zero: a number in second
    // place of the list is noted as "entry_1:not_object".
    const auto note = [skippedEntries](qsizetype index, const QString &what) {
        if (skippedEntries)
            skippedEntries->append(QStringLiteral("entry_%1:%2").arg(index).arg(what));
    };
    QSet<QString> acceptedIds;
    const QJsonArray entries = JsonFields::array(document, "profiles");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonValue entry = entries.at(i);
        if (!entry.isObject()) {
            note(i, QStringLiteral("not_object"));
            continue;
        }
        ReferenceProfile profile;
        if (const OperationStatus read = readReferenceProfileJson(entry.toObject(), &profile); !read) {
            note(i, read.code.isEmpty() ? QStringLiteral("invalid") : read.code);
            continue;
        }
        // A stored profile may not take the id of a built-in one, even when it is valid otherwise.
        if (isReservedBuiltInProfileId(profile.profileId)) {
            note(i, QStringLiteral("builtin_collision:") + profile.profileId);
            continue;
        }
        // The first accepted entry with an id wins. Entries skipped earlier never reach the set,
        // so a broken entry does not block a later good one with the same id.
        if (acceptedIds.contains(profile.profileId)) {
            note(i, QStringLiteral("duplicate_id:") + profile.profileId);
            continue;
        }
        // The id is recorded before the profile is moved into the list, since its content cannot
        // be relied on afterwards.
        acceptedIds.insert(profile.profileId);
        profiles->append(std::move(profile));
    }
    return OperationStatus::success();
}

// Works like the lenient reader up to the entries, then stops at the first failure instead of
// noting it. Ids are not compared with one another or with the reserved ones, so the caller
// receives them as read.
OperationStatus readReferenceProfileStoreStrict(const QJsonObject &document, QList<ReferenceProfile> *profiles)
{
    if (!profiles)
        return noOutput();
    profiles->clear();
    if (const int version = schemaVersionOf(document); version != 1)
        return unsupportedSchema(version);
    const QJsonArray entries = JsonFields::array(document, "profiles");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonValue entry = entries.at(i);
        if (!entry.isObject()) {
            // Messages count entries from one for the reader of the text, while the notes of the
            // lenient reader count from zero.
            return OperationStatus::failure(QStringLiteral("invalid_profile_entry"),
                                            Text::tr("Entry %1 of the profile list is not a profile object.").arg(i + 1));
        }
        ReferenceProfile profile;
        if (const OperationStatus read = readReferenceProfileJson(entry.toObject(), &profile); !read) {
            return OperationStatus::failure(read.code,
                                            Text::tr("Entry %1 of the profile list: %2").arg(i + 1).arg(read.message));
        }
        profiles->append(std::move(profile));
    }
    return OperationStatus::success();
}

