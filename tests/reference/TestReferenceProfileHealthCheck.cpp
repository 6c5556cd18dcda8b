/*
 * Exercises checkReferenceProfileLibraryHealth() by putting real files into a temporary data
 * folder and comparing the finding codes that come back. Profiles reach the check through the
 * shared library, so store and built-in files are written before reload(), while recipe autosave
 * files need to be in place only when the check runs. init() empties the folder but does not
 * reload, so a test that runs the check reloads first; otherwise it would still see the previous
 * test's profiles.
 */
#include "reference/ReferenceProfileHealthCheck.h"

#include "core/ReferenceProfileJson.h"
#include "platform/AppDataPaths.h"
#include "platform/DiagnosticSwitches.h"
#include "reference/ReferenceProfileLibrary.h"
#include "support/FixtureFiles.h"
#include "support/LogCapture.h"
#include "support/ReferenceFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::referenceLibrary;
using TestSupport::TemporaryDataFolder;
using TestSupport::userProteinProfile;
using TestSupport::writeFile;

namespace {

// Goes through the production writer, so the fixture follows the format the library writes instead
// of a hand-typed copy of it.
QByteArray storeOf(const QList<ReferenceProfile> &profiles)
{
    return QJsonDocument(writeReferenceProfileStore(profiles)).toJson();
}

// The workspace is a top-level JSON array of families, here with a single entry.
QByteArray workspaceOf(const RecipeFamily &family)
{
    return QJsonDocument(QJsonArray{family.toJson()}).toJson();
}

// Keeps the report's order and repeats, so comparing the result with a list pins the sequence of
// findings and not just their presence.
QStringList codesOf(const LibraryHealthReport &report)
{
    QStringList codes;
    for (const LibraryHealthFinding &finding : report.findings)
        codes << finding.code;
    return codes;
}

// Used where a test cares about one code and other findings may be in the report as well.
QList<LibraryHealthFinding> findingsWithCode(const LibraryHealthReport &report, const QString &code)
{
    QList<LibraryHealthFinding> found;
    for (const LibraryHealthFinding &finding : report.findings) {
        if (finding.code == code)
            found << finding;
    }
    return found;
}

} // namespace

class TestReferenceProfileHealthCheck : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots by name: initTestCase() once at the start, init() before each test,
    // and a slot ending in _data supplies the rows for its namesake.
    void initTestCase();
    // Runs again before each data row, so rows of one table do not see files left by the row
    // before.
    void init();

    void emptyLibraryIsHealthy();
    void duplicateIdsOnTheSecond();
    void userProfileOnBuiltInId();
    void invalidStoredProfile();
    void storeState_data();
    void storeState();
    void referenceFindings_data();
    void referenceFindings();
    void snapshotOfOtherProfile();
    void malformedLabFile();
    void levelNames();

private:
    // Lives as long as the test object and deletes its folder when destroyed, so HOME stays valid
    // for the whole run.
    QTemporaryDir m_home;
    // Replaced in init(), which gives the next test an empty built-in folder and destroys the
    // previous TemporaryDataFolder object.
    std::unique_ptr<TemporaryDataFolder> m_builtIns;
};

void TestReferenceProfileHealthCheck::initTestCase()
{
    QVERIFY(m_home.isValid());
    // HOME, test mode and the application name are set before the first AppDataPaths call, because
    // standard paths are derived from them.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestReferenceProfileHealthCheck"));
    // The variable has to be in the environment before applyDiagnosticSwitches() runs;
    // emptyLibraryIsHealthy() later looks for an integrity line in the log.
    qputenv("QVN_REFERENCE_PROFILE_DIAG", "1");
    applyDiagnosticSwitches();
    // When initTestCase() fails, Qt Test runs no test function and no init(). An autosave path
    // outside the temporary home therefore ends the run before init() deletes the data folder.
    QVERIFY(AppDataPaths::recipesAutosaveFile().startsWith(m_home.path()));
}

void TestReferenceProfileHealthCheck::init()
{
    // Removes stores, backups and autosave files together. The in-memory library is untouched by
    // this and keeps its old profiles until the next reload().
    QDir(AppDataPaths::dataDir()).removeRecursively();
    m_builtIns = std::make_unique<TemporaryDataFolder>();
}

// A healthy library still yields one finding, the healthy one, so findings is not empty here and
// the log line counts issues=1 although nothing is wrong.
void TestReferenceProfileHealthCheck::emptyLibraryIsHealthy()
{
    referenceLibrary().reload(m_builtIns->path());
    QVERIFY(referenceLibrary().profiles().isEmpty());
    // Capture starts after reload(), so the line counted below comes from the check and not from
    // loading.
    LogCapture log;
    const LibraryHealthReport report = checkReferenceProfileLibraryHealth({});
    QCOMPARE(codesOf(report), QStringList{"reference_profiles_healthy"});
    QCOMPARE(report.findings.first().level, LibraryHealthLevel::Healthy);
    QCOMPARE(report.findings.first().message, QStringLiteral("Reference Profile integrity OK"));
    QVERIFY(report.scanComplete);
    // Scan notes are present even though no recipe file exists, and missing files leave
    // scanComplete true.
    QCOMPARE(report.scanNotes.size(), 4);
    QCOMPARE(log.linesContaining(QStringLiteral("integrity builtin=0 user=0 archived=0 issues=1 refs=0")).size(), 1);
}

// The clash is reported once for the pair, not once per file, while builtInCount still counts both
// files.
void TestReferenceProfileHealthCheck::duplicateIdsOnTheSecond()
{
    // Two built-in files may claim one id; the loader keeps both.
    QVERIFY(m_builtIns->write("a.json", R"({"profileId":"starter_mix","displayName":"First"})"));
    QVERIFY(m_builtIns->write("b.json", R"({"profileId":"starter_mix","displayName":"Second"})"));
    referenceLibrary().reload(m_builtIns->path());
    QCOMPARE(referenceLibrary().profiles().size(), 2);
    const LibraryHealthReport report = checkReferenceProfileLibraryHealth({});
    const QList<LibraryHealthFinding> duplicates = findingsWithCode(report, "duplicate_canonical_id");
    QCOMPARE(duplicates.size(), 1);
    QCOMPARE(duplicates.first().level, LibraryHealthLevel::Blocking);
    // The blocking finding must lead the report. Only its position is fixed here; further findings
    // may follow it.
    QCOMPARE(codesOf(report).indexOf("duplicate_canonical_id"), 0);
    QCOMPARE(report.builtInCount, 2);
}

// One clash between a user profile and a built-in gives two findings, both for starter_mix. The
// second user profile, mine, gives none, which shows that the check blames only the shared id.
void TestReferenceProfileHealthCheck::userProfileOnBuiltInId()
{
    QVERIFY(m_builtIns->write("mix.json", R"({"profileId":"starter_mix","displayName":"Starter mix"})"));
    QVERIFY(writeFile(AppDataPaths::userReferenceProfilesFile(),
                      storeOf({userProteinProfile("starter_mix"), userProteinProfile("mine")})));
    referenceLibrary().reload(m_builtIns->path());
    const LibraryHealthReport report = checkReferenceProfileLibraryHealth({});
    QCOMPARE(codesOf(report), (QStringList{"duplicate_canonical_id", "user_builtin_collision"}));
    for (const LibraryHealthFinding &finding : report.findings)
        QCOMPARE(finding.profileId, QStringLiteral("starter_mix"));
    QCOMPARE(report.builtInCount, 1);
    // The colliding user profile stays in the counts: starter_mix and mine make 2, and neither is
    // archived.
    QCOMPARE(report.userCount, 2);
    QCOMPARE(report.activeUserCount, 2);
}

void TestReferenceProfileHealthCheck::invalidStoredProfile()
{
    // A review warning of a stored profile becomes a finding of its own.
    ReferenceProfile archivedMine = userProteinProfile("mine");
    archivedMine.archived = true;
    // The tags differ only in case, so the expected duplicate_tag finding shows that tags are
    // compared without regard to case.
    archivedMine.tags = {QStringLiteral("x"), QStringLiteral("X")};
    QVERIFY(writeFile(AppDataPaths::userReferenceProfilesFile(), storeOf({archivedMine})));
    referenceLibrary().reload(m_builtIns->path());
    const LibraryHealthReport report = checkReferenceProfileLibraryHealth({});
    QCOMPARE(codesOf(report), QStringList{"duplicate_tag"});
    QCOMPARE(report.findings.first().level, LibraryHealthLevel::Warning);
    // Archiving moves the profile from the active count to the archived count, but its stored
    // content is still reviewed, hence the warning above.
    QCOMPARE(report.archivedUserCount, 1);
    QCOMPARE(report.activeUserCount, 0);
}

// An empty backup value means that no backup file is written, which is different from writing an
// empty one.
void TestReferenceProfileHealthCheck::storeState_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("level");
    const QByteArray good = storeOf({userProteinProfile("mine")});
    // The store is cut off in mid-object and the backup is whole, so the profile is loaded from
    // the backup.
    QTest::addRow("recovered from backup") << QByteArray("{ torn") << good
                                           << QStringList{"user_store_recovered_from_backup"}
                                           << int(LibraryHealthLevel::Repairable);
    // Both texts are broken JSON, so there is nothing to fall back on and the level rises from
    // Repairable to Error.
    QTest::addRow("store and backup unreadable") << QByteArray("{ torn") << QByteArray("[")
                                                 << QStringList{"user_store_unreadable"}
                                                 << int(LibraryHealthLevel::Error);
    // The store itself parses and has a valid schema; only the entry 7 is not an object. It is
    // dropped with a warning instead of failing the whole store.
    QTest::addRow("skipped entry") << QByteArray(R"({"schemaVersion":1,"profiles":[7]})") << QByteArray()
                                   << QStringList{"skipped_invalid_user_entry"} << int(LibraryHealthLevel::Warning);
}

void TestReferenceProfileHealthCheck::storeState()
{
    QFETCH(QByteArray, store);
    QFETCH(QByteArray, backup);
    QFETCH(QStringList, codes);
    QFETCH(int, level);
    QVERIFY(writeFile(AppDataPaths::userReferenceProfilesFile(), store));
    if (!backup.isEmpty())
        QVERIFY(writeFile(ReferenceProfileLibrary::backupPath(), backup));
    referenceLibrary().reload(m_builtIns->path());
    const LibraryHealthReport report = checkReferenceProfileLibraryHealth({});
    QCOMPARE(codesOf(report), codes);
    QCOMPARE(int(report.findings.first().level), level);
    // The Repairable level and the repairable flag are separate things: even the row recovered
    // from backup has the level but offers no repair.
    QVERIFY(!report.findings.first().repairable);
}

// An empty code list stands for a healthy report. The test returns early for such rows, so their
// last two columns are placeholders that are not compared. In the rows with a finding,
// historyPreserved equals the snapshot column: a usable snapshot is what keeps the history.
void TestReferenceProfileHealthCheck::referenceFindings_data()
{
    QTest::addColumn<QString>("setup"); // archived, missing, stale
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("snapshot");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("historyPreserved");
    QTest::addColumn<QString>("repair");

    QTest::addRow("archived, unlocked") << "archived" << false << true << QStringList{"archived_actively_selected"}
                                        << true << "restore_archived";
    // A locked version may keep pointing at an archived profile; the same setup unlocked is a
    // finding.
    QTest::addRow("archived, locked") << "archived" << true << true << QStringList{} << true << "";
    QTest::addRow("missing with snapshot") << "missing" << false << true
                                           << QStringList{"missing_with_usable_snapshot"} << true << "";
    QTest::addRow("missing without snapshot")
        << "missing" << true << false << QStringList{"missing_without_snapshot"} << false << "";
    QTest::addRow("stale with snapshot, unlocked") << "stale" << false << true
                                                   << QStringList{"fingerprint_mismatch_with_snapshot"} << true
                                                   << "acknowledge_refresh";
    // Locking leaves the mismatch code unchanged but withdraws the repair, compared with the
    // unlocked row above.
    QTest::addRow("stale with snapshot, locked") << "stale" << true << true
                                                 << QStringList{"fingerprint_mismatch_with_snapshot"} << true << "";
    // Without a snapshot the mismatch offers rebuild_fingerprint, even though the version is
    // locked.
    QTest::addRow("stale without snapshot") << "stale" << true << false
                                            << QStringList{"fingerprint_mismatch_without_snapshot"} << false
                                            << "rebuild_fingerprint";
    QTest::addRow("active without snapshot, unlocked")
        << "active" << false << false << QStringList{"active_mutable_missing_usable_snapshot"} << false
        << "acknowledge_refresh";
    // The profile is present, unarchived and unchanged, so a locked version without a snapshot
    // passes as healthy, while the unlocked one above does not.
    QTest::addRow("active without snapshot, locked") << "active" << true << false << QStringList{} << true << "";
}

void TestReferenceProfileHealthCheck::referenceFindings()
{
    QFETCH(QString, setup);
    QFETCH(bool, locked);
    QFETCH(bool, snapshot);
    QFETCH(QStringList, codes);
    QFETCH(bool, historyPreserved);
    QFETCH(QString, repair);

    ReferenceProfile mine = userProteinProfile("mine");
    RecipeVersion version;
    version.versionNumber = 3;
    version.isLocked = locked;
    // The selection is made before mine is altered below. It therefore records the original state,
    // and the stored profile can drift away from it.
    version.referenceProfileSelection = makeReferenceProfileSelection(mine, ReferenceSelectionSource::UserSelected);
    // The snapshot is held in the selection's metadata, so clearing that leaves a reference
    // without one.
    if (!snapshot)
        version.referenceProfileSelection.metadata.clear();
    mine.archived = setup == QLatin1String("archived");
    // Changing a target after the selection was made gives the stored profile a different
    // fingerprint. This works only while 15.0 differs from the minimum set by
    // userProteinProfile().
    if (setup == QLatin1String("stale"))
        mine.targetProperties.first().min = 15.0;
    QList<ReferenceProfile> stored;
    if (setup != QLatin1String("missing"))
        stored << mine;
    // Keeps the store non-empty in the missing case, so the finding comes from the absent id and
    // not from an empty library.
    stored << userProteinProfile("other");
    QVERIFY(writeFile(AppDataPaths::userReferenceProfilesFile(), storeOf(stored)));
    RecipeFamily family;
    family.familyName = QStringLiteral("Krill");
    family.versions = {version};
    QVERIFY(writeFile(AppDataPaths::recipesAutosaveFile(), workspaceOf(family)));
    referenceLibrary().reload(m_builtIns->path());

    const LibraryHealthReport report = checkReferenceProfileLibraryHealth({});
    // The reference is counted even when it leads to no finding, which proves for the healthy rows
    // that the recipe file was really scanned.
    QCOMPARE(report.references.size(), 1);
    if (codes.isEmpty()) {
        QCOMPARE(codesOf(report), QStringList{"reference_profiles_healthy"});
        return;
    }
    QCOMPARE(codesOf(report), codes);
    const LibraryHealthFinding &finding = report.findings.first();
    QCOMPARE(finding.profileId, QStringLiteral("mine"));
    // The owner is built from the family name and version number: Krill and 3 give Krill#v3.
    QCOMPARE(finding.ownerId, QStringLiteral("Krill#v3"));
    QCOMPARE(finding.historyPreserved, historyPreserved);
    QCOMPARE(finding.repairAction, repair);
    // A finding is repairable exactly when it names a repair action.
    QCOMPARE(finding.repairable, !repair.isEmpty());
}

// The profile exists and matches the selection, so the altered snapshot id is the only thing
// wrong. The recipe goes into the lab autosave file, which shows that this file is scanned as well
// as the main one.
void TestReferenceProfileHealthCheck::snapshotOfOtherProfile()
{
    const ReferenceProfile mine = userProteinProfile("mine");
    QVERIFY(writeFile(AppDataPaths::userReferenceProfilesFile(), storeOf({mine})));
    RecipeVersion version;
    version.referenceProfileSelection = makeReferenceProfileSelection(mine, ReferenceSelectionSource::UserSelected);
    // Overwrites the id of the snapshot while the selection itself still names mine; the foreign
    // id is what the finding reports as its detail.
    version.referenceProfileSelection.metadata.insert("snapshotProfileId", QStringLiteral("cold_water"));
    RecipeFamily family;
    family.familyName = QStringLiteral("Krill");
    family.versions = {version};
    QVERIFY(writeFile(AppDataPaths::recipeLabAutosaveFile(), workspaceOf(family)));
    referenceLibrary().reload(m_builtIns->path());
    const LibraryHealthReport report = checkReferenceProfileLibraryHealth({});
    QCOMPARE(codesOf(report), QStringList{"selection_snapshot_profile_id_mismatch"});
    QCOMPARE(report.findings.first().detail, QStringLiteral("cold_water"));
    QCOMPARE(report.findings.first().level, LibraryHealthLevel::Error);
    // The snapshot is still there, so the history counts as preserved despite the Error level.
    QVERIFY(report.findings.first().historyPreserved);
}

void TestReferenceProfileHealthCheck::malformedLabFile()
{
    referenceLibrary().reload(m_builtIns->path());
    // Written after reload(), which is enough because the check reads the recipe files itself.
    QVERIFY(writeFile(AppDataPaths::recipeLabAutosaveFile(), "not json"));
    const LibraryHealthReport report = checkReferenceProfileLibraryHealth({});
    // An unreadable file replaces the healthy finding: a library without known problems must not
    // be called healthy when part of the scan failed.
    QCOMPARE(codesOf(report), QStringList{"scan_incomplete"});
    QCOMPARE(report.findings.first().detail, AppDataPaths::recipeLabAutosaveFile());
    QVERIFY(!report.scanComplete);
    QCOMPARE(report.malformedFiles, QStringList{AppDataPaths::recipeLabAutosaveFile()});
}

void TestReferenceProfileHealthCheck::levelNames()
{
    QCOMPARE(libraryHealthLevelName(LibraryHealthLevel::Repairable), QStringLiteral("Repairable"));
    QCOMPARE(libraryHealthLevelName(LibraryHealthLevel::Blocking), QStringLiteral("Blocking"));
    // A bare number cast to the enum still gets a name: 6 yields Informational.
    QCOMPARE(libraryHealthLevelName(static_cast<LibraryHealthLevel>(6)), QStringLiteral("Informational"));
}

// Supplies a main() with a QCoreApplication and no GUI. The .moc include below is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestReferenceProfileHealthCheck)
#include "TestReferenceProfileHealthCheck.moc"
