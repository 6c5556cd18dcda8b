/*
 * Checks the backup manifest at both ends: the registry of files a backup covers, and the JSON
 * text that describes one finished backup. Most cases start from one manifest that passes, change
 * a single thing, turn it into bytes and send it through BackupManifest::fromJson and then
 * validateAll, so a row's error can only come from its own change. The registry is compared with
 * DataFileTable and the size limits, which must list the same files. Error texts are compared word
 * for word, so rewording a message means changing the rows here too.
 */
#include "storage/DataFileTable.h"
#include "support/BackupManifest.h"
#include "support/BackupSizeLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace {

// The SHA-256 of zero bytes, which the "empty" row of digests_data pins down. Elsewhere it is only
// a well-formed digest: the entries made below claim 2 bytes and still carry it, which works
// because validateAll has no file content to hash.
const QString kEmptyDigest = QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

// Builds one entry of the manifest's "files" array. The default status gives an entry that passes;
// any other word reaches the JSON as it is, which is how the unknown status "kept" gets tested.
QJsonObject fileEntry(const QString &path, const QString &sourceName, const QString &status = QStringLiteral("included"))
{
    QJsonObject entry{{"path", path}, {"sourceName", sourceName}, {"status", status}};
    // A missing file has neither size nor digest, and toJson leaves out the same two keys (see
    // roundTrip). An unknown status still gets both, so the status is the only thing wrong with
    // it.
    if (status != QLatin1String("missing")) {
        entry.insert("bytes", 2);
        entry.insert("sha256", kEmptyDigest);
    }
    return entry;
}

// The baseline for the validation rows. It has to pass as it stands, and its summary has to agree
// with its one entry of 2 bytes: included 1, totalBytes 2. Break either and many unrelated rows
// fail at once.
QJsonObject validManifest()
{
    return QJsonObject{{"format", "qvn_backup"},
                       {"formatVersion", 1},
                       {"appVersion", "0.9.9.2"},
                       {"appVersionDisplay", "0.9.9.2 beta"},
                       {"createdAtUtc", "2026-01-01T12:00:00Z"},
                       {"platform", "debian"},
                       {"hostApp", "Quorvane"},
                       {"files", QJsonArray{fileEntry("data/settings.json", "settings.json")}},
                       {"summary", QJsonObject{{"included", 1}, {"missing", 0}, {"empty", 0}, {"totalBytes", 2}}}};
}

QByteArray toBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

} // namespace

// Lets the row type take part in Qt's meta-type system, which the QList<BackupRegistryRow> column
// of registryDuplicates_data goes through.
Q_DECLARE_METATYPE(BackupRegistryRow)

/* The manifest a restore trusts: what it reads, what it refuses, and the registry it checks against. */
class TestBackupManifest : public QObject
{
    Q_OBJECT
private slots:
    void registryFollowsTheDataFileTable();
    // Qt Test pairs a slot with the slot of the same name plus _data, runs the latter first and
    // then calls the test once per row. Renaming one without the other leaves QFETCH with no data.
    void registryDuplicates_data();
    void registryDuplicates();
    void digests_data();
    void digests();
    void validation_data();
    void validation();
    void unreadableText_data();
    void unreadableText();
    void roundTrip();
    void summaryWarnings();
};

// Walks registry and table by index, so their order has to agree as well as their content. For a
// table name settings.json under /d the row must read data/settings.json in the archive and
// /d/settings.json on disk.
void TestBackupManifest::registryFollowsTheDataFileTable()
{
    const QList<BackupRegistryRow> rows = backupFileRegistry(QStringLiteral("/d"));
    const QList<DataFileEntry> table = DataFileTable::backedUpEntries();
    QCOMPARE(rows.size(), table.size());
    // The count is fixed here as well: a file added to the table and the registry together still
    // fails until this number changes. The restore tests count on the same 13 for their missing
    // files.
    QCOMPARE(rows.size(), 13);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].archivePath, QStringLiteral("data/") + QLatin1String(table[i].name));
        QCOMPARE(rows[i].sourcePath, QStringLiteral("/d/") + QLatin1String(table[i].name));
        QVERIFY(isBackupAllowlistedPath(rows[i].archivePath));
        QCOMPARE(backupSourceNameForPath(rows[i].archivePath), rows[i].sourceName);
    }
    QVERIFY(checkBackupRegistry(rows).ok);
    // The archive's limits are summed over the same files, each at the limit its reader keeps.
    QCOMPARE(std::size(BackupSizeLimits::kBackedUpFiles), size_t(table.size()));
    // Equal counts alone would miss a swapped file. With every table file also found among the
    // limits, the two lists match, provided the table names no file twice.
    for (qsizetype i = 0; i < table.size(); ++i) {
        QCOMPARE(rows[i].file, table[i].file);
        QVERIFY2(std::find(std::begin(BackupSizeLimits::kBackedUpFiles), std::end(BackupSizeLimits::kBackedUpFiles),
                           table[i].file)
                     != std::end(BackupSizeLimits::kBackedUpFiles),
                 table[i].name);
        QVERIFY2(BackupSizeLimits::readLimit(table[i].file) > 0, table[i].name);
    }
    // The archive path keeps the subfolder, the source name is only the last part. Two files in
    // different folders could therefore share a source name, which is why checkBackupRegistry
    // looks for that too.
    QCOMPARE(backupSourceNameForPath(QStringLiteral("data/reference_profiles/user_profiles.json")),
             QStringLiteral("user_profiles.json"));
    // Files the table keeps out of backups are not allowlisted, in any spelling.
    QVERIFY(!isBackupAllowlistedPath(QStringLiteral("data/ui_state.bin")));
    // The lookup compares the whole path exactly as given: a capital letter, a leading slash or a
    // lost data/ prefix is enough to fall off the list.
    QVERIFY(!isBackupAllowlistedPath(QStringLiteral("data/Settings.json")));
    QVERIFY(!isBackupAllowlistedPath(QStringLiteral("/data/settings.json")));
    QVERIFY(!isBackupAllowlistedPath(QStringLiteral("settings.json")));
}

void TestBackupManifest::registryDuplicates_data()
{
    QTest::addColumn<QList<BackupRegistryRow>>("rows");
    QTest::addColumn<QString>("error");
    const BackupRegistryRow a{"data/a.json", "a.json", "/d/a.json"};
    QTest::newRow("unique") << QList<BackupRegistryRow>{a, {"data/b.json", "b.json", "/d/b.json"}} << "";
    QTest::newRow("same path") << QList<BackupRegistryRow>{a, {"data/a.json", "c.json", "/d/c.json"}}
                               << "Duplicate archive path in backup registry: data/a.json";
    // The paths differ here, data/a.json and data/x/a.json, so only the source name can collide.
    QTest::newRow("same name") << QList<BackupRegistryRow>{a, {"data/x/a.json", "a.json", "/d/x/a.json"}}
                               << "Duplicate source name in backup registry: a.json";
}

void TestBackupManifest::registryDuplicates()
{
    QFETCH(QList<BackupRegistryRow>, rows);
    QFETCH(QString, error);
    // Only the message is compared; an empty one stands for a registry that passes.
    QCOMPARE(checkBackupRegistry(rows).message, error);
}

void TestBackupManifest::digests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("digest");
    // A default QByteArray is null as well as empty, and must still hash as zero bytes.
    QTest::newRow("empty") << QByteArray() << kEmptyDigest;
    QTest::newRow("abc") << QByteArray("abc")
                         << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
}

void TestBackupManifest::digests()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, digest);
    // The comparison is exact, so sha256Hex has to return lowercase hex without separators.
    QCOMPARE(sha256Hex(bytes), digest);
}

void TestBackupManifest::validation_data()
{
    QTest::addColumn<QJsonObject>("manifest");
    QTest::addColumn<QString>("error");
    // Returns a fresh copy of the valid manifest with one key replaced, so rows can't affect each
    // other. Undefined means that the key is taken out altogether.
    const auto with = [](const char *key, const QJsonValue &value) {
        QJsonObject object = validManifest();
        if (value.isUndefined())
            object.remove(QLatin1String(key));
        else
            object.insert(QLatin1String(key), value);
        return object;
    };
    const auto withFiles = [&with](const QJsonArray &files) { return with("files", files); };

    QTest::newRow("valid") << validManifest() << "";
    // The host name is informative only; validation does not hold a backup to it.
    QTest::newRow("other host passes") << with("hostApp", "Somebody") << "";
    QTest::newRow("no format") << with("format", QJsonValue::Undefined) << "Unsupported backup format.";
    QTest::newRow("no format version") << with("formatVersion", QJsonValue::Undefined)
                                       << "Unsupported backup format version: -1";
    QTest::newRow("format version 2") << with("formatVersion", 2) << "Unsupported backup format version: 2";
    // A version that is not a whole number reads like an absent one, as -1. Rounding 1.5 down to 1
    // would let the manifest pass.
    QTest::newRow("fractional version") << with("formatVersion", 1.5) << "Unsupported backup format version: -1";
    QTest::newRow("no app version") << with("appVersion", QJsonValue::Undefined) << "Manifest is missing appVersion.";
    // An empty string counts as missing, the same as a key that is not there.
    QTest::newRow("no creation time") << with("createdAtUtc", "") << "Manifest is missing createdAtUtc.";
    QTest::newRow("no files") << withFiles({}) << "Manifest contains no file entries.";
    // Elements that are not objects are dropped on reading, so this list ends up as empty as the
    // one above. The next row shows that they do no harm beside a real entry.
    QTest::newRow("only non-objects") << withFiles({1, "x"}) << "Manifest contains no file entries.";
    QTest::newRow("non-objects skipped") << withFiles({1, fileEntry("data/settings.json", "settings.json"), "x"})
                                         << "";
    QJsonObject noStatus = fileEntry("data/settings.json", "settings.json");
    noStatus.remove("status");
    QTest::newRow("no status") << withFiles({noStatus}) << "Manifest file entry is missing required fields.";
    QJsonObject noDigest = fileEntry("data/settings.json", "settings.json");
    noDigest.remove("sha256");
    QTest::newRow("no digest") << withFiles({noDigest}) << "Manifest entry data/settings.json is missing sha256.";
    QTest::newRow("unknown status") << withFiles({fileEntry("data/settings.json", "settings.json", "kept")})
                                    << "Manifest entry data/settings.json has unknown status.";
    // The summary still says one file is included, yet the row passes: validateAll does not weigh
    // the summary against the entries. That is left to collectSummaryWarnings.
    QTest::newRow("missing without bytes") << withFiles({fileEntry("data/settings.json", "settings.json", "missing")})
                                           << "";
    // Backslashes become slashes and the leading one goes, so \data\settings.json turns into
    // data/settings.json and meets the first entry. The other source name, x.json, keeps the name
    // check from firing instead.
    QTest::newRow("duplicate after normalizing")
        << withFiles({fileEntry("data/settings.json", "settings.json"), fileEntry("\\data\\settings.json", "x.json")})
        << "Duplicate file path in backup manifest: data/settings.json";
    // The second entry is also a path and name mismatch. The expected text shows that duplicates
    // are reported first.
    QTest::newRow("duplicate source name")
        << withFiles({fileEntry("data/settings.json", "settings.json"), fileEntry("data/batches.json", "settings.json")})
        << "Duplicate source name in backup manifest: settings.json";
    QTest::newRow("not allowlisted") << withFiles({fileEntry("data/notes.txt", "notes.txt")})
                                     << "Manifest entry data/notes.txt is not allowlisted.";
    QTest::newRow("wrong source name") << withFiles({fileEntry("data/settings.json", "recipes.json")})
                                       << "Manifest path/sourceName mismatch: data/settings.json";
    QTest::newRow("case differs") << withFiles({fileEntry("data/Settings.json", "settings.json")})
                                  << "Manifest entry data/Settings.json is not allowlisted.";
}

// Goes through bytes rather than handing over the object, so the parser is part of the test. Every
// row must parse: fromJson judges the text, validateAll what it says.
void TestBackupManifest::validation()
{
    QFETCH(QJsonObject, manifest);
    QFETCH(QString, error);
    const BackupManifest read = BackupManifest::fromJson(toBytes(manifest));
    QVERIFY2(read.parsed, qPrintable(read.error));
    const OperationStatus status = read.validateAll();
    QCOMPARE(status.message, error);
    // A status with a message but ok, or failed without a message, would mislead a caller that
    // looks at only one of the two.
    QCOMPARE(status.ok, error.isEmpty());
}

void TestBackupManifest::unreadableText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("array") << QByteArray("[1,2]") << "Manifest is not a valid JSON object.";
    // Blanks are no JSON either, so getting "too large" rather than a parse error shows that the
    // size is checked before parsing.
    QTest::newRow("over the cap") << QByteArray(BackupManifest::kMaxJsonBytes + 1, ' ') << "Manifest is too large.";
    // An empty expected text here means that any error will do, not that none is expected; the
    // wording may come from the JSON parser.
    QTest::newRow("not json") << QByteArray("{oops") << "";
}

void TestBackupManifest::unreadableText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const BackupManifest read = BackupManifest::fromJson(text);
    QVERIFY(!read.parsed);
    QVERIFY(!read.error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(read.error, error);
}

// Writes a manifest with one entry of each status and reads it back. Format, formatVersion and
// hostApp are not set here, so the values checked below are those the class supplies itself.
void TestBackupManifest::roundTrip()
{
    BackupManifest manifest;
    manifest.appVersion = QStringLiteral("1.2");
    manifest.createdAtUtc = QStringLiteral("2026-01-01T12:00:00Z");
    // 5000000000 is over 4294967296, the range of 32 bits; a narrower integer on the way would
    // bring back 705032704.
    manifest.files = {{"data/settings.json", "settings.json", 5000000000LL, "ab", "included"},
                      {"data/batches.json", "batches.json", 0, kEmptyDigest, "empty"},
                      {"data/recipes.json", "recipes.json", 0, QString(), "missing"}};
    manifest.summary = {1, 1, 1, 5000000000LL};
    const QByteArray json = manifest.toJson();
    const QJsonArray files = QJsonDocument::fromJson(json).object().value("files").toArray();
    // Index 2 is the missing file. The keys must be absent, not written as 0 and an empty string.
    QVERIFY(!files.at(2).toObject().contains("bytes"));
    QVERIFY(!files.at(2).toObject().contains("sha256"));

    const BackupManifest read = BackupManifest::fromJson(json);
    QVERIFY(read.parsed);
    QCOMPARE(read.format, QStringLiteral("qvn_backup"));
    QCOMPARE(read.hostApp, QStringLiteral("Quorvane"));
    QCOMPARE(read.formatVersion, 1);
    QCOMPARE(read.files.size(), 3);
    QCOMPARE(read.files[0].bytes, 5000000000LL);
    QCOMPARE(read.files[1].sha256, kEmptyDigest);
    QCOMPARE(read.files[2].status, QStringLiteral("missing"));
    QCOMPARE(read.summary.totalBytes, 5000000000LL);
    QVERIFY(read.validateAll().ok);

    // A digest in capitals with spaces around still matches.
    QJsonObject object = validManifest();
    QJsonObject entry = fileEntry("data/settings.json", "settings.json");
    entry.insert("sha256", QStringLiteral("  ") + kEmptyDigest.toUpper() + QStringLiteral(" "));
    object.insert("files", QJsonArray{entry});
    // The digest is read straight after fromJson, without validateAll, so it is the reading that
    // trims and lowercases it. Later comparisons can then be exact.
    QCOMPARE(BackupManifest::fromJson(toBytes(object)).files.first().sha256, kEmptyDigest);
}

void TestBackupManifest::summaryWarnings()
{
    QJsonObject object = validManifest();
    // One included entry against a summary of 13 included and 2 empty gives two warnings. Missing
    // agrees at 0, and the absent totalBytes brings no warning.
    object.insert("summary", QJsonObject{{"included", 13}, {"missing", 0}, {"empty", 2}});
    const BackupManifest read = BackupManifest::fromJson(toBytes(object));
    QVERIFY(read.validateAll().ok);
    // Starts with a warning already in the list, to show that new ones are appended and nothing is
    // cleared.
    QStringList warnings{QStringLiteral("earlier")};
    read.collectSummaryWarnings(warnings);
    QCOMPARE(warnings, (QStringList{"earlier", "Manifest summary included count (13) does not match file entries (1).",
                                    "Manifest summary empty count (2) does not match file entries (0)."}));
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc include after it is
// required because a Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestBackupManifest)
#include "TestBackupManifest.moc"
