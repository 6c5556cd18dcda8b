/*
 * Takes profile files through the two import steps: previewReferenceProfileImport() reads the
 * bytes and lists problems and colliding ids, then commitImport() applies a decision per colliding
 * profile and writes the store. The tests share one library instance, so init() rebuilds a known
 * state: the built-in balanced and one archived user profile, mine. Refused commits are checked by
 * the user ids still being just mine, and in places also by unchanged store bytes and a silent
 * change signal. A manual clock makes the time stamps predictable.
 */
#include "reference/ReferenceProfileImport.h"

#include "core/ReferenceProfileJson.h"
#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "platform/DiagnosticSwitches.h"
#include "reference/ReferenceProfileLibrary.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureFiles.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLocale>
#include <QtTest>

using TestSupport::readFile;
using TestSupport::TemporaryDataFolder;

namespace {

// The one process-wide instance, so whatever a test imports stays in memory until init() reloads.
ReferenceProfileLibrary &library()
{
    return ReferenceProfileLibrary::instance();
}

// The protein minimum is the handle for making two profiles with one id differ in content. The
// origin passes through the parser, so tests can state it as it would appear in a file.
QJsonObject profileJson(const QString &id, const QString &origin = QStringLiteral("UserCreated"),
                        double proteinMin = 12)
{
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = QStringLiteral("File ") + id;
    p.origin = parseReferenceProfileOrigin(origin);
    ReferenceTargetProperty protein;
    protein.propertyId = QStringLiteral("protein");
    protein.unitId = QStringLiteral("percent");
    protein.min = proteinMin;
    p.targetProperties = {protein};
    return writeReferenceProfileJson(p);
}

// Wraps the profiles in the store layout with schema version 1. A bare profile object is the other
// accepted form, covered by singleProfileObject().
QByteArray fileOf(const QList<QJsonObject> &profiles)
{
    QJsonArray array;
    for (const QJsonObject &profile : profiles)
        array.append(profile);
    return QJsonDocument(QJsonObject{{"schemaVersion", 1}, {"profiles", array}}).toJson();
}

// Both ids are the same because the decision concerns an incoming profile that collides with the
// existing one of that id. The reserved flag is worked out from the id, as the action alone does
// not tell it.
ReferenceProfileImportDecision decision(const QString &id, ReferenceProfileImportAction action)
{
    ReferenceProfileImportDecision d;
    d.profileId = id;
    d.existingProfileId = id;
    d.reservedBuiltIn = isReservedBuiltInProfileId(id);
    d.action = action;
    return d;
}

// Order and repeats are kept, so a test can tell one duplicate report from two.
QStringList issueCodes(const ReferenceProfileImportPreview &preview)
{
    QStringList codes;
    for (const ReferenceProfileIssue &issue : preview.issues)
        codes << issue.code;
    return codes;
}

// Archived profiles are listed too; the archived mine from init() is expected in the result.
QStringList userIds()
{
    QStringList ids;
    for (const ReferenceProfile &p : library().userProfiles())
        ids << p.profileId;
    return ids;
}

} // namespace

class TestReferenceProfileImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void previewFailures_data();
    void previewFailures();
    void singleProfileObject();
    void builtInOriginAdjusted_data();
    void builtInOriginAdjusted();
    void duplicateIdsRefuseCommit();
    void withoutDecisions();
    void replaceExisting();
    void reservedIdDecisions_data();
    void reservedIdDecisions();
    void cancelStoresNothing();
    void refusalNamesTheErrorIssue();
    void failedWriteLeavesLibrary();

private:
    QTemporaryDir m_home;
    std::unique_ptr<TemporaryDataFolder> m_builtIns;
    // Installed by address in initTestCase(), so it must outlive its use as the global clock.
    ManualClock m_clock;
};

void TestReferenceProfileImport::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestReferenceProfileImport"));
    qputenv("QVN_REFERENCE_PROFILE_DIAG", "1");
    applyDiagnosticSwitches();
    // Only the address is handed over. init() can therefore reset the clock by assigning to
    // m_clock without installing it again.
    Clock::setInstance(&m_clock);
}

void TestReferenceProfileImport::cleanupTestCase()
{
    // Drops the global pointer before m_clock is destroyed with the test object.
    Clock::setInstance(nullptr);
}

void TestReferenceProfileImport::init()
{
    m_clock = ManualClock();
    // This fixed UTC moment is the one that the modifiedAt checks expect on imported profiles.
    m_clock.setUtcBase(QDateTime(QDate(2026, 7, 8), QTime(9, 10, 11), Qt::UTC));
    // The store must be gone before reload() below, or the profiles of the previous test would be
    // loaded again.
    QDir(AppDataPaths::dataDir()).removeRecursively();
    m_builtIns = std::make_unique<TemporaryDataFolder>();
    QVERIFY(m_builtIns->write("balanced.json", R"({"profileId":"balanced","displayName":"Balanced"})"));
    QVERIFY(library().reload(m_builtIns->path()));
    ReferenceProfile mine;
    mine.profileId = QStringLiteral("mine");
    mine.displayName = QStringLiteral("Mine");
    mine.origin = ReferenceProfileOrigin::UserCreated;
    // Serves as a marker: a skipped import leaves mine archived, while a replacement by the file's
    // unarchived profile clears the flag.
    mine.archived = true;
    mine.createdAt = QStringLiteral("2025-01-01T00:00:00Z");
    // Adds mine although the library does not hold it yet, and it has to follow reload(), which
    // would otherwise start from a store without it.
    QVERIFY(library().updateProfile(mine));
}

void TestReferenceProfileImport::previewFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // Valid JSON, but the top level must be an object, so it gets the same code as broken text.
    QTest::addRow("array top level") << QByteArray("[]") << "json_parse";
    QTest::addRow("not json") << QByteArray("{ profiles") << "json_parse";
    // Stricter than loading the user store, where a bad entry is skipped with a warning: here a
    // single one fails the whole preview.
    QTest::addRow("entry not an object") << QByteArray(R"({"schemaVersion":1,"profiles":[3]})")
                                         << "invalid_profile_entry";
    // The profile list is empty, so the schema number is the only thing left to refuse.
    QTest::addRow("store schema 2") << QByteArray(R"({"schemaVersion":2,"profiles":[]})") << "unsupported_schema";
    QTest::addRow("single profile schema 2")
        << QByteArray(R"({"schemaVersion":2,"profileId":"x","displayName":"X"})") << "unsupported_schema";
    // Over the limits the text is refused before it is parsed.
    QTest::addRow("nested too deep") << QByteArray(R"({"profiles":)") + QByteArray(200, '[') << "json_too_deep";
    // The 15 bytes of valid JSON are padded with maxBytes spaces, giving the cap plus 15. Trailing
    // spaces are legal JSON, so only the size can cause the refusal.
    QTest::addRow("larger than the cap")
        << QByteArray(R"({"profiles":[]})") + QByteArray(kReferenceProfileImportLimits.maxBytes, ' ')
        << "file_too_large";
}

void TestReferenceProfileImport::previewFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const ReferenceProfileImportPreview preview = previewReferenceProfileImport(library(), bytes);
    QCOMPARE(preview.error, error);
    QVERIFY(!preview.ok);
    QVERIFY(preview.profiles.isEmpty());
    // The message has to state the cap as the current locale formats it, so the expected text is
    // formatted in the same way instead of being typed out.
    if (error == QLatin1String("file_too_large"))
        QVERIFY2(preview.errorMessage.contains(QLocale().formattedDataSize(kReferenceProfileImportLimits.maxBytes)),
                 qPrintable(preview.errorMessage));
    // The row opens one object and 200 arrays, 201 levels in all, well past the 64 named in the
    // message. The brackets are never closed, so getting json_too_deep and not json_parse shows
    // that depth is judged first.
    if (error == QLatin1String("json_too_deep"))
        QVERIFY2(preview.errorMessage.contains(QLatin1String("64")), qPrintable(preview.errorMessage));

    // The commit answers with the read failure and stores nothing.
    const OperationStatus committed = library().commitImport(preview, {});
    QVERIFY(!committed);
    // The read error of the preview is passed on as the code of the commit.
    QCOMPARE(committed.code, error);
    QCOMPARE(userIds(), QStringList{"mine"});
}

// A file may hold one profile object without the surrounding list; the preview turns it into a
// list of one.
void TestReferenceProfileImport::singleProfileObject()
{
    const QByteArray bytes = QJsonDocument(profileJson("river_spring")).toJson();
    const ReferenceProfileImportPreview preview = previewReferenceProfileImport(library(), bytes);
    QVERIFY(preview.ok);
    QCOMPARE(preview.profiles.size(), 1);
    QCOMPARE(preview.profiles.first().profileId, QStringLiteral("river_spring"));
    QVERIFY(preview.collidingIds.isEmpty());
}

// Both rows claim a built-in origin in the file. An unreserved id is turned into an import, while
// a reserved id keeps the claim and collides. The library does not hold cold_water here, so the
// collision comes from the reservation and not from a loaded profile.
void TestReferenceProfileImport::builtInOriginAdjusted_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("sourceType");
    QTest::addColumn<QStringList>("colliding");
    QTest::addRow("not reserved") << "river_spring" << int(ReferenceProfileOrigin::Imported)
                                  << int(ReferenceProvenanceSourceType::ImportedFile) << QStringList{};
    QTest::addRow("reserved") << "cold_water" << int(ReferenceProfileOrigin::BuiltIn)
                              << int(ReferenceProvenanceSourceType::BuiltIn) << QStringList{"cold_water"};
}

void TestReferenceProfileImport::builtInOriginAdjusted()
{
    QFETCH(QString, id);
    QFETCH(int, origin);
    QFETCH(int, sourceType);
    QFETCH(QStringList, colliding);
    const ReferenceProfileImportPreview preview =
        previewReferenceProfileImport(library(), fileOf({profileJson(id, "BuiltIn")}));
    QVERIFY(preview.ok);
    QCOMPARE(int(preview.profiles.first().origin), origin);
    QCOMPARE(int(preview.profiles.first().provenance.sourceType), sourceType);
    QCOMPARE(preview.collidingIds, colliding);
}

// The minimums are 12, 20 and 12. The second and third profile repeat the id, giving two errors,
// and the third also repeats the first one's content, giving a warning. The first occurrence is
// not reported.
void TestReferenceProfileImport::duplicateIdsRefuseCommit()
{
    const ReferenceProfileImportPreview preview = previewReferenceProfileImport(
        library(), fileOf({profileJson("twin"), profileJson("twin", "UserCreated", 20), profileJson("twin")}));
    QVERIFY(!preview.ok);
    // The error field is for files that cannot be read. This file reads well, so the refusal shows
    // only in ok and in the issues.
    QVERIFY(preview.error.isEmpty());
    // The third is also content-identical to the first.
    QCOMPARE(issueCodes(preview),
             (QStringList{"duplicate_id_in_import", "duplicate_id_in_import", "duplicate_identical_profile"}));
    QCOMPARE(preview.issues.first().severity, ReferenceProfileIssueSeverity::Error);
    QCOMPARE(preview.issues.last().severity, ReferenceProfileIssueSeverity::Warning);
    const OperationStatus committed = library().commitImport(preview, {});
    QVERIFY(!committed);
    QCOMPARE(committed.code, QStringLiteral("validation_failed"));
    QCOMPARE(userIds(), QStringList{"mine"});
}

// With no decisions given, a new profile is imported and a colliding one is skipped, and the
// commit still succeeds.
void TestReferenceProfileImport::withoutDecisions()
{
    const ReferenceProfileImportPreview preview =
        previewReferenceProfileImport(library(), fileOf({profileJson("river_spring"), profileJson("mine")}));
    QVERIFY(preview.ok);
    QCOMPARE(preview.collidingIds, QStringList{"mine"});

    // The spy and the log capture start after the preview, so what they count belongs to the
    // commit.
    QSignalSpy changed(&library(), &ReferenceProfileLibrary::libraryChanged);
    LogCapture log;
    const OperationStatus committed = library().commitImport(preview, {});
    QVERIFY2(committed, qPrintable(committed.message));
    QCOMPARE(changed.count(), 1);
    const QList<ReferenceProfile> &users = library().userProfiles();
    QCOMPARE(users.size(), 2);
    // The import is appended behind mine, so the last entry is the new one.
    const ReferenceProfile &imported = users.last();
    QVERIFY2(imported.profileId.startsWith("user.reference-profile."), qPrintable(imported.profileId));
    // The imported profile gets a generated id; the id from the file survives only as the source
    // in its provenance.
    QCOMPARE(imported.provenance.sourceProfileId, QStringLiteral("river_spring"));
    QCOMPARE(imported.provenance.sourceType, ReferenceProvenanceSourceType::ImportedFile);
    QCOMPARE(imported.origin, ReferenceProfileOrigin::Imported);
    QCOMPARE(imported.modifiedAt, QStringLiteral("2026-07-08T09:10:11Z"));
    // A new profile starts with both stamps equal, taken from the same clock reading.
    QCOMPARE(imported.createdAt, imported.modifiedAt);
    QVERIFY2(library().findProfile("mine")->archived, "the colliding profile is left out");
    QCOMPARE(log.linesContaining(QStringLiteral("import_commit %1|1").arg(imported.profileId)).size(), 1);

    // It is in the store file too.
    QList<ReferenceProfile> stored;
    // Read back from disk with the strict reader, so a profile that was added in memory but not
    // saved, or saved in bad form, would be noticed.
    QVERIFY(readReferenceProfileStoreStrict(
        QJsonDocument::fromJson(readFile(AppDataPaths::userReferenceProfilesFile())).object(), &stored));
    QCOMPARE(stored.size(), 2);
}

// Replacing keeps the id and the number of profiles, while name, origin and archived state come
// from the import.
void TestReferenceProfileImport::replaceExisting()
{
    const ReferenceProfileImportPreview preview =
        previewReferenceProfileImport(library(), fileOf({profileJson("mine", "UserCreated", 18)}));
    const OperationStatus committed =
        library().commitImport(preview, {decision("mine", ReferenceProfileImportAction::ReplaceExisting)});
    QVERIFY2(committed, qPrintable(committed.message));
    QCOMPARE(userIds(), QStringList{"mine"});
    // Looked up after the commit, because a pointer taken earlier could refer to the profile that
    // was replaced.
    const ReferenceProfile *replaced = library().findProfile("mine");
    QVERIFY(replaced);
    QVERIFY(!replaced->archived);
    QCOMPARE(replaced->displayName, QStringLiteral("File mine"));
    QCOMPARE(replaced->modifiedAt, QStringLiteral("2026-07-08T09:10:11Z"));
    // The file said UserCreated; a committed import is marked Imported regardless.
    QCOMPARE(replaced->origin, ReferenceProfileOrigin::Imported);
}

// The user count includes mine from init(), so 1 means nothing was added and 2 means one import.
void TestReferenceProfileImport::reservedIdDecisions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("userCount");
    QTest::addRow("replace") << int(ReferenceProfileImportAction::ReplaceExisting) << false
                             << "builtin_replace_blocked" << 1;
    // The number 7 is cast to the action type and must be refused like a replacement, not treated
    // as permission.
    QTest::addRow("action outside the list") << 7 << false << "builtin_replace_blocked" << 1;
    // Allowed for a reserved id because the copy does not take the place of the built-in.
    QTest::addRow("import as new") << int(ReferenceProfileImportAction::ImportAsNew) << true << "" << 2;
    QTest::addRow("skip") << int(ReferenceProfileImportAction::Skip) << true << "" << 1;
}

void TestReferenceProfileImport::reservedIdDecisions()
{
    QFETCH(int, action);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, userCount);
    const ReferenceProfileImportPreview preview =
        previewReferenceProfileImport(library(), fileOf({profileJson("balanced", "BuiltIn")}));
    QVERIFY(preview.ok);
    const OperationStatus committed =
        library().commitImport(preview, {decision("balanced", static_cast<ReferenceProfileImportAction>(action))});
    QCOMPARE(committed.ok, ok);
    // A successful commit leaves the code empty, so one comparison serves both outcomes.
    QCOMPARE(committed.code, error);
    QCOMPARE(library().userProfiles().size(), userCount);
    // Whatever the decision, the id balanced must still lead to the built-in profile.
    QCOMPARE(library().findProfile("balanced")->origin, ReferenceProfileOrigin::BuiltIn);
}

void TestReferenceProfileImport::cancelStoresNothing()
{
    const QByteArray storeBefore = readFile(AppDataPaths::userReferenceProfilesFile());
    // The profile first collides with nothing and would be imported by itself. The cancel given
    // for mine must stop it too, so a commit is all or nothing.
    const ReferenceProfileImportPreview preview =
        previewReferenceProfileImport(library(), fileOf({profileJson("first"), profileJson("mine")}));
    QSignalSpy changed(&library(), &ReferenceProfileLibrary::libraryChanged);
    const OperationStatus committed = library().commitImport(preview, {decision("mine", ReferenceProfileImportAction::Cancel)});
    QVERIFY(!committed);
    QCOMPARE(committed.code, QStringLiteral("cancelled"));
    QCOMPARE(userIds(), QStringList{"mine"});
    // Compared byte for byte, which would also reveal a rewrite of the store with the same
    // profiles.
    QCOMPARE(readFile(AppDataPaths::userReferenceProfilesFile()), storeBefore);
    QCOMPARE(changed.count(), 0);
}

// The preview is built by hand and marked ok, so the refusal can come only from the commit's own
// review. The returned code must be that of the error, not of the tag warning listed before it.
void TestReferenceProfileImport::refusalNamesTheErrorIssue()
{
    // A preview made earlier may no longer fit; the commit reviews each profile again.
    ReferenceProfile stale;
    stale.profileId = QStringLiteral("stale");
    stale.displayName = QStringLiteral("Stale");
    stale.origin = ReferenceProfileOrigin::UserCreated;
    // Tag issues are listed ahead of target issues: a warning first, then the error.
    stale.tags = {QStringLiteral("a"), QStringLiteral("a")};
    ReferenceTargetProperty unknown;
    unknown.propertyId = QStringLiteral("sweetness");
    stale.targetProperties = {unknown};
    ReferenceProfileImportPreview preview;
    preview.ok = true;
    preview.profiles = {stale};
    const OperationStatus committed = library().commitImport(preview, {});
    QVERIFY(!committed);
    QCOMPARE(committed.code, QStringLiteral("unknown_property"));
    QCOMPARE(userIds(), QStringList{"mine"});
}

void TestReferenceProfileImport::failedWriteLeavesLibrary()
{
#ifdef Q_OS_UNIX
    const QByteArray storeBefore = readFile(AppDataPaths::userReferenceProfilesFile());
    // The description of 20000 characters makes the new store larger than the 8192 byte limit set
    // below, so it cannot be written in full.
    QJsonObject big = profileJson("big");
    big.insert("description", QString(20000, QLatin1Char('b')));
    const ReferenceProfileImportPreview preview = previewReferenceProfileImport(library(), fileOf({big}));
    QVERIFY(preview.ok);
    QSignalSpy changed(&library(), &ReferenceProfileLibrary::libraryChanged);
    // Declared outside the block so that the result outlives the limit object.
    OperationStatus committed;
    {
        // The limit object lives just for this block, so that the checks afterwards do not run
        // while it is in force.
        TestSupport::FileSizeLimit limit(8192);
        if (!limit.active())
            QSKIP("cannot lower the file size limit here");
        committed = library().commitImport(preview, {});
    }
    QVERIFY(!committed);
    const QString &error = committed.code;
    // The failure may surface while writing or when the finished file is put in place, so either
    // code is accepted.
    QVERIFY2(error == QLatin1String("write_incomplete") || error == QLatin1String("commit_failed"), qPrintable(error));
    QCOMPARE(userIds(), QStringList{"mine"});
    // The built-in balanced and mine make 2: the failed import must not stay behind in memory when
    // it did not reach the disk.
    QCOMPARE(library().profiles().size(), 2);
    QCOMPARE(readFile(AppDataPaths::userReferenceProfilesFile()), storeBefore);
    QCOMPARE(changed.count(), 0);
#else
    QSKIP("needs a file size limit");
#endif
}

// The tests need an application object but no GUI, which this main() provides.
QTEST_GUILESS_MAIN(TestReferenceProfileImport)
#include "TestReferenceProfileImport.moc"
