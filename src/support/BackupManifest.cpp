/*
 * Turns the data-file table into the list of files a backup holds, and writes, reads and checks
 * the JSON manifest that describes them. The rows come from the same table that later decides
 * which manifest paths are accepted, so both directions follow one source. Reading and judging are
 * separate: `fromJson` only fills the fields, and the validate methods then refuse what does not
 * fit, with `validateAll` running them in a fixed order. Wrong summary counts are gathered as
 * warnings and do not fail validation.
 */
#include "support/BackupManifest.h"

#include "platform/JsonTextWriter.h"
#include "platform/JsonFields.h"
#include "storage/DataFileTable.h"
#include "support/DataSafetyTexts.h"
#include "support/SafeZipArchive.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QSet>

namespace {

// The text is both the message and the input from which `backupErrorCode` derives the code, so
// rewording a message here can also change the code callers receive.
OperationStatus manifestError(const QString &text)
{
    return OperationStatus::failure(backupErrorCode(text), text);
}

QString archivePathOf(const DataFileEntry &row)
{
    return QStringLiteral("data/") + QLatin1String(row.name);
}

// Keeps only what follows the last slash: a row named "sub/a.json" gives "a.json". Rows in
// different subfolders can therefore share a source name, which `checkBackupRegistry` reports.
QString sourceNameOf(const DataFileEntry &row)
{
    return QString::fromLatin1(row.name).section(QLatin1Char('/'), -1);
}

// Returns null for a path without the "data/" prefix, for a name the table does not know and for a
// row not marked as backed up. The allowlist check and the source name lookup both rest on this
// one answer.
const DataFileEntry *backedUpRow(const QString &archivePath)
{
    if (!archivePath.startsWith(QLatin1String("data/")))
        return nullptr;
    // Five is the length of "data/", so "data/a.json" is looked up as "a.json"; this undoes
    // `archivePathOf`.
    const DataFileEntry *row = DataFileTable::find(archivePath.mid(5), DataFileFolder::Data);
    return row && row->backedUp ? row : nullptr;
}

// A number that does not convert to a whole 64-bit value becomes 0, so the result alone does not
// tell a bad value from a real zero.
qint64 wholeNumber64(const QJsonObject &object, const char *key)
{
    return checkedWholeNumber<qint64>(JsonFields::number(object, key)).value_or(0);
}

// An empty file still counts as stored: its entry carries a size and a digest like an included
// one. Only these two statuses have "bytes" and "sha256" in the manifest.
bool storesContent(const QString &status)
{
    return status == QLatin1String("included") || status == QLatin1String("empty");
}

} // namespace

QList<BackupRegistryRow> backupFileRegistry(const QString &dataDirectory)
{
    // The names come from the compiled-in table and never change: made once, as every
    // backup, preview and restore asks for the rows again.
    static const QList<BackupRegistryRow> named = [] {
        QList<BackupRegistryRow> rows;
        for (const DataFileEntry &row : DataFileTable::backedUpEntries()) {
            // Rows of other folders are left out, because `backedUpRow` looks archive paths up in
            // the Data folder only and would refuse them on restore.
            if (row.folder == DataFileFolder::Data)
                rows.append({archivePathOf(row), sourceNameOf(row), QString(), row.file});
        }
        return rows;
    }();
    // The list is a copy, and the loop's write access detaches it, so one call's data folder never
    // leaks into the shared static rows.
    QList<BackupRegistryRow> rows = named;
    for (BackupRegistryRow &row : rows)
        row.sourcePath = DataFileTable::pathIn(dataDirectory, row.file);
    return rows;
}

// Stops at the first archive path or source name seen twice, compared exactly, including case. An
// empty list passes.
OperationStatus checkBackupRegistry(const QList<BackupRegistryRow> &rows)
{
    QSet<QString> paths;
    QSet<QString> names;
    for (const BackupRegistryRow &row : rows) {
        if (paths.contains(row.archivePath))
            return manifestError(QStringLiteral("Duplicate archive path in backup registry: %1").arg(row.archivePath));
        if (names.contains(row.sourceName))
            return manifestError(QStringLiteral("Duplicate source name in backup registry: %1").arg(row.sourceName));
        paths.insert(row.archivePath);
        names.insert(row.sourceName);
    }
    return OperationStatus::success();
}

bool isBackupAllowlistedPath(const QString &path)
{
    return backedUpRow(path) != nullptr;
}

QString backupSourceNameForPath(const QString &path)
{
    const DataFileEntry *row = backedUpRow(path);
    return row ? sourceNameOf(*row) : QString();
}

// Gives 64 lower-case hex digits, the form to which `fromJson` brings the digests it reads.
QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool isKnownBackupFileStatus(const QString &status)
{
    return storesContent(status) || status == QLatin1String("missing");
}

QByteArray BackupManifest::toJson() const
{
    // Written as the document writer writes it (keys in its order), without building
    // the document first: every backup and every restore's safety backup writes one, and
    // the document's objects cost more than the few kilobytes of text.
    JsonTextWriter writer(1024 + 320 * files.size());
    // The keys of each object are written in alphabetical order by hand; a new field has to be put
    // at its sorted place to keep that order.
    writer.beginObject();
    writer.key("appVersion");
    writer.string(appVersion);
    writer.key("appVersionDisplay");
    writer.string(appVersionDisplay);
    writer.key("createdAtUtc");
    writer.string(createdAtUtc);
    writer.key("files");
    writer.beginArray();
    for (const BackupManifestFileEntry &entry : files) {
        const bool stored = storesContent(entry.status);
        writer.beginObject();
        if (stored) {
            writer.key("bytes");
            // JSON numbers are doubles here, which hold whole numbers exactly up to 2^53, far
            // above real file sizes.
            writer.number(double(entry.bytes));
        }
        writer.key("path");
        writer.string(entry.path);
        if (stored) {
            writer.key("sha256");
            writer.string(entry.sha256);
        }
        writer.key("sourceName");
        writer.string(entry.sourceName);
        writer.key("status");
        writer.string(entry.status);
        writer.endObject();
    }
    writer.endArray();
    writer.key("format");
    writer.string(format);
    writer.key("formatVersion");
    writer.integer(formatVersion);
    writer.key("hostApp");
    writer.string(hostApp);
    writer.key("platform");
    writer.string(platform);
    writer.key("summary");
    writer.beginObject();
    writer.key("empty");
    writer.integer(summary.empty);
    writer.key("included");
    writer.integer(summary.included);
    writer.key("missing");
    writer.integer(summary.missing);
    writer.key("totalBytes");
    writer.number(double(summary.totalBytes));
    writer.endObject();
    writer.endObject();
    return writer.take();
}

BackupManifest BackupManifest::fromJson(const QByteArray &json)
{
    BackupManifest manifest;
    // Checked before parsing, so an oversized text never costs the memory of a parsed document. A
    // text of exactly the limit is still read.
    if (json.size() > kMaxJsonBytes) {
        manifest.error = QStringLiteral("Manifest is too large.");
        return manifest;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        manifest.error = parseError.errorString();
        return manifest;
    }
    if (!document.isObject()) {
        manifest.error = QStringLiteral("Manifest is not a valid JSON object.");
        return manifest;
    }
    const QJsonObject root = document.object();
    manifest.format = JsonFields::text(root, "format");
    manifest.appVersion = JsonFields::text(root, "appVersion");
    manifest.appVersionDisplay = JsonFields::text(root, "appVersionDisplay");
    manifest.createdAtUtc = JsonFields::text(root, "createdAtUtc");
    manifest.platform = JsonFields::text(root, "platform");
    manifest.hostApp = JsonFields::text(root, "hostApp");
    // An absent version reads as -1, which `validateFormatVersion` refuses.
    manifest.formatVersion = JsonFields::wholeNumber(root, "formatVersion", -1);

    const QJsonObject summaryObject = JsonFields::object(root, "summary");
    manifest.summary.included = JsonFields::wholeNumber(summaryObject, "included");
    manifest.summary.missing = JsonFields::wholeNumber(summaryObject, "missing");
    manifest.summary.empty = JsonFields::wholeNumber(summaryObject, "empty");
    manifest.summary.totalBytes = wholeNumber64(summaryObject, "totalBytes");

    // Array elements that are not objects are skipped without an error, so `files` can be shorter
    // than the array in the text.
    for (const QJsonValue &value : JsonFields::array(root, "files")) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        BackupManifestFileEntry entry;
        entry.path = JsonFields::text(object, "path");
        entry.sourceName = JsonFields::text(object, "sourceName");
        entry.status = JsonFields::text(object, "status");
        entry.bytes = wholeNumber64(object, "bytes");
        // Trimmed and lower-cased so that a digest written in capitals still equals the output of
        // `sha256Hex`.
        entry.sha256 = JsonFields::text(object, "sha256").trimmed().toLower();
        manifest.files.append(entry);
    }
    // Reached only when the text was a JSON object; it says nothing about whether the fields are
    // valid, which the validate methods decide.
    manifest.parsed = true;
    return manifest;
}

OperationStatus BackupManifest::validateFormat() const
{
    if (format != QLatin1String("qvn_backup"))
        return manifestError(QStringLiteral("Unsupported backup format."));
    return OperationStatus::success();
}

OperationStatus BackupManifest::validateFormatVersion() const
{
    // Exactly version 1 is accepted, so raising the written version needs a matching change here,
    // or new backups are refused.
    if (formatVersion != 1)
        return manifestError(QStringLiteral("Unsupported backup format version: %1").arg(formatVersion));
    return OperationStatus::success();
}

// Checks that the required fields are present and the statuses known. It does not look at the form
// of a digest or at whether a path is allowed; the latter is left to `validateEntries`.
OperationStatus BackupManifest::validate() const
{
    if (appVersion.isEmpty())
        return manifestError(QStringLiteral("Manifest is missing appVersion."));
    if (createdAtUtc.isEmpty())
        return manifestError(QStringLiteral("Manifest is missing createdAtUtc."));
    if (files.isEmpty())
        return manifestError(QStringLiteral("Manifest contains no file entries."));
    for (const BackupManifestFileEntry &entry : files) {
        if (entry.path.isEmpty() || entry.sourceName.isEmpty() || entry.status.isEmpty())
            return manifestError(QStringLiteral("Manifest file entry is missing required fields."));
        // A missing file has no content and so needs no digest, while an empty one must still name
        // the digest of zero bytes.
        if (storesContent(entry.status)) {
            if (entry.sha256.isEmpty())
                return manifestError(QStringLiteral("Manifest entry %1 is missing sha256.").arg(entry.path));
        } else if (entry.status != QLatin1String("missing")) {
            return manifestError(QStringLiteral("Manifest entry %1 has unknown status.").arg(entry.path));
        }
    }
    return OperationStatus::success();
}

OperationStatus BackupManifest::validateEntries() const
{
    QSet<QString> paths;
    QSet<QString> names;
    for (const BackupManifestFileEntry &entry : files) {
        // Compared in normalized form, so two spellings that normalize to the same path count as
        // duplicates.
        const QString path = normalizeArchivePath(entry.path);
        if (paths.contains(path))
            return manifestError(QStringLiteral("Duplicate file path in backup manifest: %1").arg(path));
        if (names.contains(entry.sourceName))
            return manifestError(QStringLiteral("Duplicate source name in backup manifest: %1").arg(entry.sourceName));
        paths.insert(path);
        names.insert(entry.sourceName);
        // An unknown status is passed over here after the duplicate checks. Within `validateAll`
        // it never gets this far, since `validate` has already refused it.
        if (!isKnownBackupFileStatus(entry.status))
            continue;
        if (!isBackupAllowlistedPath(path))
            return manifestError(QStringLiteral("Manifest entry %1 is not allowlisted.").arg(path));
        const QString expectedName = backupSourceNameForPath(path);
        // The name must be the one the table gives for the path: "data/sub/a.json" goes with
        // "a.json" only, so an entry cannot pair an allowed path with another file's name.
        if (expectedName.isEmpty() || expectedName != entry.sourceName)
            return manifestError(QStringLiteral("Manifest path/sourceName mismatch: %1").arg(path));
    }
    return OperationStatus::success();
}

// The first failure is returned and the rest is not run. Format and version come first, so a
// manifest of another version is reported as such and not as one with missing fields. Parse
// failures are told through `parsed` and `error`, which are not looked at here.
OperationStatus BackupManifest::validateAll() const
{
    if (OperationStatus ok = validateFormat(); !ok)
        return ok;
    if (OperationStatus ok = validateFormatVersion(); !ok)
        return ok;
    if (OperationStatus ok = validate(); !ok)
        return ok;
    return validateEntries();
}

// Recounts the entries by status and appends a line for each count that differs: a summary
// claiming 5 included files over 4 such entries adds one warning naming 5 and 4. Existing warnings
// stay in the list, and `totalBytes` is not compared.
void BackupManifest::collectSummaryWarnings(QStringList &warnings) const
{
    qint32 included = 0;
    qint32 missing = 0;
    qint32 empty = 0;
    for (const BackupManifestFileEntry &entry : files) {
        if (entry.status == QLatin1String("included"))
            ++included;
        else if (entry.status == QLatin1String("missing"))
            ++missing;
        else if (entry.status == QLatin1String("empty"))
            ++empty;
    }
    if (summary.included != included)
        warnings << QStringLiteral("Manifest summary included count (%1) does not match file entries (%2).")
                        .arg(summary.included)
                        .arg(included);
    if (summary.missing != missing)
        warnings << QStringLiteral("Manifest summary missing count (%1) does not match file entries (%2).")
                        .arg(summary.missing)
                        .arg(missing);
    if (summary.empty != empty)
        warnings << QStringLiteral("Manifest summary empty count (%1) does not match file entries (%2).")
                        .arg(summary.empty)
                        .arg(empty);
}
