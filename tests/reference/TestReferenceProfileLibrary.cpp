/*
 * Runs Qt Test cases against the one reference profile library of the process, which merges a
 * folder of built-in JSON profiles with a user store file and its ".bak" copy. Before each case
 * the data folder is wiped, the manual clock is set back and a new folder of three built-ins is
 * written. The library object itself keeps its state from case to case, so cases that depend on
 * its contents call reload first. From there they change profiles and compare what the library
 * holds in memory, the bytes on disk, the change signal and the captured log.
 */
#include "reference/ReferenceProfileLibrary.h"

#include "core/ReferenceProfileJson.h"
#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "platform/DiagnosticSwitches.h"
#include "storage/SerialFileWriter.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureFiles.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using TestSupport::readFile;
using TestSupport::TemporaryDataFolder;
using TestSupport::writeFile;

namespace {

// Builds the smallest profile the library accepts as a user's own. An empty name is filled in, so
// "imp" becomes "Name of imp", while a name of blanks is not empty and passes through, which the
// missing-name refusal needs. The creation time is left unset, so a case can see what an update
// puts there.
ReferenceProfile userProfile(const QString &id, const QString &name = QString())
{
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = name.isEmpty() ? QStringLiteral("Name of ") + id : name;
    p.origin = ReferenceProfileOrigin::UserCreated;
    return p;
}

// Seeds go through the store writer instead of literal JSON, so entries stand in the order that
// writer gives them and not in the order of the list passed in.
QByteArray storeOf(const QList<ReferenceProfile> &profiles)
{
    return QJsonDocument(writeReferenceProfileStore(profiles)).toJson(QJsonDocument::Indented);
}

QStringList idsOf(const QList<ReferenceProfile> &profiles)
{
    QStringList ids;
    for (const ReferenceProfile &p : profiles)
        ids << p.profileId;
    return ids;
}

// Bytes that are not JSON turn into an empty object, which then goes to the strict reader. A
// failed read yields a marker entry instead of an empty list, so that a broken document cannot
// pass where a case expects a document with no profiles.
QStringList idsInDocument(const QByteArray &bytes)
{
    QList<ReferenceProfile> profiles;
    if (!readReferenceProfileStoreStrict(QJsonDocument::fromJson(bytes).object(), &profiles))
        return {QStringLiteral("<unreadable>")};
    return idsOf(profiles);
}

// The path follows HOME, the test mode and the application name, so it must not be used before
// initTestCase has set all three.
QString storePath()
{
    return AppDataPaths::userReferenceProfilesFile();
}

QString bakPath()
{
    return storePath() + QStringLiteral(".bak");
}

// Lists files kept aside in the store's folder, sorted by name so a case can compare the whole
// list and notice an unexpected extra file. A folder that does not exist gives an empty list.
QStringList quarantinedNames()
{
    return QDir(QFileInfo(storePath()).absolutePath())
        .entryList({QStringLiteral("*.corrupted")}, QDir::Files, QDir::Name);
}

ReferenceProfileLibrary &library()
{
    return ReferenceProfileLibrary::instance();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init before each one and
// before each data row. A slot ending in _data supplies the rows for the slot of the same name.
// Keep emptyBeforeFirstReload ahead of every case that reloads.
class TestReferenceProfileLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void emptyBeforeFirstReload();
    void reloadWithMissingDirectory_data();
    void reloadWithMissingDirectory();
    void reloadMergesAndStamps();
    void loadOnceReadsAFolderOnce_data();
    void loadOnceReadsAFolderOnce();
    void userProfileNeverShadowsBuiltIn();
    void backupRecovery_data();
    void backupRecovery();
    void recoveryThenWriteKeepsGoodBackup();
    void unreadableStoreIsMovedAsideBeforeWrite_data();
    void unreadableStoreIsMovedAsideBeforeWrite();
    void twoWritesLeaveFirstInBackup();
    void signalsOnlyOnChanges();
    void refusals_data();
    void refusals();
    void updateStampsAndReplaces();
    void archiveAndRestore();
    void createProfileDefaults_data();
    void createProfileDefaults();
    void duplicateBuiltIn();
    void exports();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void writesGoThroughTheRunner_data();
    void writesGoThroughTheRunner();
    void builtInFolderBesideTheExecutable_data();
    void builtInFolderBesideTheExecutable();

private:
    void writeBuiltIn(const QString &fileName, const QByteArray &json);

    // Lives as long as the test object, because HOME points into it during all cases, and is
    // deleted with its contents afterwards.
    QTemporaryDir m_home;
    // Replaced in init, so a built-in that one case adds, such as "b" in exports, is gone in the
    // next.
    std::unique_ptr<TemporaryDataFolder> m_builtIns;
    // Clock holds the address of this member, so it is reset by assignment and has to stay
    // registered no longer than the test object lives.
    ManualClock m_clock;
};

// Redirects everything the library reads from its surroundings before the library is first used.
// If a check in here fails, Qt Test runs none of the cases.
void TestReferenceProfileLibrary::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The store lives in a data folder below a home of this test's own.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestReferenceProfileLibrary"));
    // Must be set before the switches are applied. Several cases look for log lines that carry
    // this name as their tag.
    qputenv("QVN_REFERENCE_PROFILE_DIAG", "1");
    applyDiagnosticSwitches();
    Clock::setInstance(&m_clock);
    // Guards the user's real data: init deletes the store's folder with everything in it, so no
    // case may run unless that folder lies below the temporary home.
    QVERIFY(storePath().startsWith(m_home.path()));
}

void TestReferenceProfileLibrary::cleanupTestCase()
{
    // Takes the clock out of use while the member it points to still exists.
    Clock::setInstance(nullptr);
}

// Clears the files and the clock but not the library, which still holds the profiles, load error
// and folder of the case before until the next reload.
void TestReferenceProfileLibrary::init()
{
    m_clock = ManualClock();
    // The fixed base behind the literal times in the cases: a change made without advancing the
    // clock is stamped 2026-03-04T05:06:07Z.
    m_clock.setUtcBase(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
    // Removes the whole folder, so the store, its backup and files kept aside by an earlier case
    // all go together.
    QDir(QFileInfo(storePath()).absolutePath()).removeRecursively();
    m_builtIns = std::make_unique<TemporaryDataFolder>();
    // The three built-ins cover two kinds of id. "balanced" and "popup" are reserved, so a user
    // profile cannot take them, while "starter_mix" is not. The last one sits in mix.json, which
    // shows that the id comes from the JSON and not from the file name.
    writeBuiltIn(QStringLiteral("balanced.json"),
                 R"({"profileId":"balanced","displayName":"Balanced","source":"starter",
                     "targetProperties":[{"propertyId":"protein","unitId":"percent","targetRange":{"min":12}}]})");
    writeBuiltIn(QStringLiteral("popup.json"), R"({"profileId":"popup","displayName":"Pop-up"})");
    writeBuiltIn(QStringLiteral("mix.json"), R"({"profileId":"starter_mix","displayName":"Starter mix"})");
}

void TestReferenceProfileLibrary::writeBuiltIn(const QString &fileName, const QByteArray &json)
{
    // A failing QVERIFY returns from this helper only. The case is marked as failed, but its
    // caller carries on with the next line.
    QVERIFY(m_builtIns->write(fileName, json));
}

// Holds only while nothing in the process has loaded the library, since no call here takes it back
// to its unloaded state.
void TestReferenceProfileLibrary::emptyBeforeFirstReload()
{
    QCOMPARE(library().findProfile(QStringLiteral("balanced")), nullptr);
    QVERIFY(library().profiles().isEmpty());
    QVERIFY(library().directory().isEmpty());
}

void TestReferenceProfileLibrary::reloadWithMissingDirectory_data()
{
    QTest::addColumn<bool>("withUserStore");
    QTest::addRow("no user store") << false;
    QTest::addRow("with user store") << true;
}

// A missing built-in folder is recorded as an error but does not stop the user store from loading.
// The result of reload tells whether the library ended up with any profiles: false with no store,
// true with one user profile.
void TestReferenceProfileLibrary::reloadWithMissingDirectory()
{
    QFETCH(bool, withUserStore);
    if (withUserStore)
        QVERIFY(writeFile(storePath(), storeOf({userProfile("mine")})));
    QSignalSpy changed(&library(), &ReferenceProfileLibrary::libraryChanged);
    LogCapture log;
    // A path inside an existing folder that is never created, so the lookup fails for the missing
    // folder and not for a missing parent.
    const QString missing = m_builtIns->filePath(QStringLiteral("absent"));
    QCOMPARE(library().reload(missing), withUserStore);
    // The signal is sent even when reload returns false, because the contents may have been
    // replaced by an empty set.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(library().builtInSet().errors, QStringList{QStringLiteral("directory_missing")});
    QVERIFY(library().builtInProfiles().isEmpty());
    QCOMPARE(library().userProfiles().size(), withUserStore ? 1 : 0);
    // The bool is formatted as a number, so the row with a store looks for "user=1" and the other
    // for "user=0", which matches the count of user profiles in both.
    QCOMPARE(log.linesContaining(QStringLiteral("reload builtin=0 user=%1 dir=%2").arg(withUserStore).arg(missing))
                 .size(),
             1);
}

void TestReferenceProfileLibrary::loadOnceReadsAFolderOnce_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("readAgain");
    // 0: the folder read, 1: the same folder by another path, 2: any folder, 3: another folder.
    QTest::addRow("the folder read") << 0 << false;
    QTest::addRow("the same folder by another path") << 1 << false;
    QTest::addRow("any folder") << 2 << false;
    QTest::addRow("another folder") << 3 << true;
}

// The folder is loaded once with reload, then asked for again through loadOnce. Only a folder that
// really differs from the loaded one may cause a second read, and the signal count and the
// reported directory show whether it did.
void TestReferenceProfileLibrary::loadOnceReadsAFolderOnce()
{
    // Both tabs that show the library read it on first use; the second read announced a
    // change that was none, and the tab that read first rebuilt its page for it.
    QFETCH(int, asked);
    QFETCH(bool, readAgain);
    const QString folder = m_builtIns->path();
    QVERIFY(library().reload(folder));
    TemporaryDataFolder other;
    QVERIFY(other.write(QStringLiteral("other.json"), R"({"profileId":"other","displayName":"Other"})"));
    // Indexed by the row's number. The second entry spells the same folder differently, as in
    // "/tmp/x/../x" for "/tmp/x", so comparing the texts of the paths would not be enough. The
    // empty third entry is content with whatever folder is loaded.
    const QString paths[] = {folder, folder + QStringLiteral("/../") + QFileInfo(folder).fileName(), QString(),
                             other.path()};
    QSignalSpy changed(&library(), &ReferenceProfileLibrary::libraryChanged);
    QVERIFY(library().loadOnce(paths[asked]));
    QCOMPARE(changed.count(), readAgain ? 1 : 0);
    QCOMPARE(library().directory(), readAgain ? other.path() : folder);
    QCOMPARE(library().findProfile(QStringLiteral("other")) != nullptr, readAgain);
    // After another folder was read the built-ins of the first are not expected, so "balanced" is
    // required only in the rows without a second read.
    QVERIFY(library().findProfile(QStringLiteral("balanced")) != nullptr || readAgain);
}

// Loads three built-ins and three user entries, one of which clashes with a reserved id. The
// clashing entry is dropped and reported, leaving five profiles in id order.
void TestReferenceProfileLibrary::reloadMergesAndStamps()
{
    // Its display name is "Name of balanced", so the name found later tells which of the two
    // profiles won.
    ReferenceProfile ownBalanced = userProfile("balanced");
    QVERIFY(writeFile(storePath(), storeOf({userProfile("zeta"), ownBalanced, userProfile("alpha")})));
    LogCapture log;
    QVERIFY(library().reload(m_builtIns->path()));
    QCOMPARE(idsOf(library().profiles()), (QStringList{"alpha", "balanced", "popup", "starter_mix", "zeta"}));
    // The store is written sorted by id, so "balanced" is its second entry.
    QCOMPARE(library().skippedUserEntries(), QStringList{QStringLiteral("entry_1:builtin_collision:balanced")});
    QCOMPARE(log.linesContaining(QStringLiteral("user_store_skipped entry_1:builtin_collision:balanced")).size(), 1);

    const ReferenceProfile *balanced = library().findProfile(QStringLiteral("balanced"));
    QVERIFY(balanced);
    QCOMPARE(balanced->origin, ReferenceProfileOrigin::BuiltIn);
    QCOMPARE(balanced->displayName, QStringLiteral("Balanced"));
    const ReferenceProfile *mix = library().findProfile(QStringLiteral("starter_mix"));
    QVERIFY(mix);
    // The JSON of this built-in says nothing about where it comes from, so both provenance values
    // must have been filled in while loading.
    QCOMPARE(mix->provenance.sourceName, QStringLiteral("QVN starter"));
    QCOMPARE(mix->provenance.sourceType, ReferenceProvenanceSourceType::BuiltIn);

    // An empty argument reloads the folder used before.
    QVERIFY(library().reload());
    QCOMPARE(library().directory(), m_builtIns->path());
    QCOMPARE(library().builtInProfiles().size(), 3);
}

// An id that clashes but is not reserved is kept, unlike "balanced" in the merge case. Both
// profiles stay in the list with the built-in directly before the user's own, and a lookup by id
// returns the built-in.
void TestReferenceProfileLibrary::userProfileNeverShadowsBuiltIn()
{
    // A user entry (e.g. from an older build) with the id of a built-in outside the reserved set.
    ReferenceProfile own = userProfile("starter_mix", QStringLiteral("Own mix"));
    QVERIFY(writeFile(storePath(), storeOf({own, userProfile("a")})));
    // Repeated because the two entries have equal ids: sorting by id alone does not settle their
    // order, and it has to come out the same on every reload.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(library().reload(m_builtIns->path()));
        const QList<ReferenceProfile> merged = library().profiles();
        QCOMPARE(idsOf(merged), (QStringList{"a", "balanced", "popup", "starter_mix", "starter_mix"}));
        QCOMPARE(merged.at(3).origin, ReferenceProfileOrigin::BuiltIn);
        QCOMPARE(merged.at(4).displayName, QStringLiteral("Own mix"));
        const ReferenceProfile *found = library().findProfile(QStringLiteral("starter_mix"));
        QVERIFY(found);
        QCOMPARE(found->displayName, QStringLiteral("Starter mix"));
    }
    // A change of the user profiles rebuilds the list the same way.
    QVERIFY(library().updateProfile(userProfile("b")));
    QCOMPARE(library().findProfile(QStringLiteral("starter_mix"))->displayName, QStringLiteral("Starter mix"));
    // With "b" added the order is a, b, balanced, popup, starter_mix, starter_mix, so the user's
    // entry moves from index 4 to index 5.
    QCOMPARE(library().profiles().at(5).displayName, QStringLiteral("Own mix"));
}

// Each row leaves the store unusable in a different way: broken JSON, valid JSON with a schema
// version that is not accepted, valid JSON whose root is not an object, and no file at all.
void TestReferenceProfileLibrary::backupRecovery_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<bool>("storeExists");

    QTest::addRow("store does not parse") << QByteArray("{\"profiles\": [") << true;
    QTest::addRow("store from a newer build") << QByteArray(R"({"schemaVersion":2,"profiles":[]})") << true;
    QTest::addRow("store root is an array") << QByteArray("[]") << true;
    QTest::addRow("store missing") << QByteArray() << false;
}

void TestReferenceProfileLibrary::backupRecovery()
{
    QFETCH(QByteArray, store);
    QFETCH(bool, storeExists);
    if (storeExists)
        QVERIFY(writeFile(storePath(), store));
    else
        QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
    QVERIFY(writeFile(bakPath(), storeOf({userProfile("from_bak")})));

    LogCapture log;
    QVERIFY(library().reload(m_builtIns->path()));
    QVERIFY(library().userStoreRecoveredFromBackup());
    // A load from the backup counts as a success. The error is set only when neither file can be
    // read, so callers must ask for the recovery separately.
    QVERIFY(library().userStoreLoadError().isEmpty());
    QCOMPARE(idsOf(library().userProfiles()), QStringList{QStringLiteral("from_bak")});
    QCOMPARE(log.linesContaining(QStringLiteral("user_store_backup_recovery ") + bakPath()).size(), 1);
    // Reading never rewrites the files.
    QCOMPARE(QFileInfo::exists(storePath()), storeExists);
    if (storeExists)
        QCOMPARE(readFile(storePath()), store);
}

// An ordinary write makes the previous store the new backup. After a recovery that would replace
// the only readable copy with the damaged one, so the first write has to treat the store
// differently.
void TestReferenceProfileLibrary::recoveryThenWriteKeepsGoodBackup()
{
    const QByteArray damaged("{\"profiles\": [");
    const QByteArray good = storeOf({userProfile("from_bak")});
    QVERIFY(writeFile(storePath(), damaged));
    QVERIFY(writeFile(bakPath(), good));
    QVERIFY(library().reload(m_builtIns->path()));

    const OperationStatus updated = library().updateProfile(userProfile("new_one"));
    QVERIFY2(updated, qPrintable(updated.message));
    // The damaged store is kept aside, not copied over the good backup.
    QCOMPARE(readFile(bakPath()), good);
    QCOMPARE(quarantinedNames(), QStringList{QStringLiteral("user_profiles.json.corrupted")});
    QCOMPARE(readFile(storePath() + QStringLiteral(".corrupted")), damaged);
    // The new store holds the recovered profile next to the new one, which shows that the write
    // starts from what was loaded out of the backup.
    QCOMPARE(idsInDocument(readFile(storePath())), (QStringList{"from_bak", "new_one"}));
    QCOMPARE(library().quarantinedUserStoreFiles(), QStringList{storePath() + QStringLiteral(".corrupted")});
}

void TestReferenceProfileLibrary::unreadableStoreIsMovedAsideBeforeWrite_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QByteArray>("backup");

    // Well-formed JSON with a profile in it, refused only for its version. Its content is still
    // worth something to the user, so it must be kept byte for byte.
    const QByteArray newer(R"({"schemaVersion":2,"profiles":[{"profileId":"kept","displayName":"Kept"}]})");
    QTest::addRow("newer store, no backup") << newer << QByteArray();
    QTest::addRow("newer store and newer backup") << newer << newer;
    QTest::addRow("broken store, broken backup") << QByteArray("{") << QByteArray("not json");
    // A missing store alone is not an error, but a backup that cannot be read next to it is, and
    // gives the same code as the other rows.
    QTest::addRow("no store, broken backup") << QByteArray() << QByteArray("not json");
}

// With nothing readable the library starts with no user profiles. The first write must then move
// the unreadable files out of the way instead of overwriting them or turning them into a backup.
void TestReferenceProfileLibrary::unreadableStoreIsMovedAsideBeforeWrite()
{
    QFETCH(QByteArray, store);
    QFETCH(QByteArray, backup);
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
    if (!store.isEmpty())
        QVERIFY(writeFile(storePath(), store));
    if (!backup.isEmpty())
        QVERIFY(writeFile(bakPath(), backup));

    LogCapture log;
    QVERIFY(library().reload(m_builtIns->path()));
    QCOMPARE(library().userStoreLoadError(), QStringLiteral("user_store_parse"));
    QVERIFY(library().userProfiles().isEmpty());
    QVERIFY(!library().userStoreRecoveredFromBackup());
    // The reload carries on without the store, but says so, naming the store.
    const QStringList warned = log.linesContaining(QStringLiteral("event=user_store_unreadable code=user_store_parse"));
    QCOMPARE(warned.size(), 1);
    QVERIFY2(warned.constFirst().contains(QDir::toNativeSeparators(storePath())), qPrintable(warned.constFirst()));

    // Two updates are needed to see both effects. The first moves the unreadable files aside and
    // writes a store with "fresh". The second makes that store the backup, so the backup ends with
    // "fresh" alone and the store with both.
    for (const char *id : {"fresh", "fresher"}) {
        const OperationStatus updated = library().updateProfile(userProfile(id));
        QVERIFY2(updated, qPrintable(updated.message));
    }
    // Both unreadable files are still on disk, untouched, under their kept names.
    QStringList expected;
    if (!store.isEmpty()) {
        expected << QStringLiteral("user_profiles.json.corrupted");
        QCOMPARE(readFile(storePath() + QStringLiteral(".corrupted")), store);
    }
    if (!backup.isEmpty()) {
        expected << QStringLiteral("user_profiles.json.bak.corrupted");
        QCOMPARE(readFile(bakPath() + QStringLiteral(".corrupted")), backup);
    }
    // Names were added store first, but "user_profiles.json.bak.corrupted" sorts before
    // "user_profiles.json.corrupted", and the listing is sorted by name.
    expected.sort();
    QCOMPARE(quarantinedNames(), expected);
    QCOMPARE(idsInDocument(readFile(storePath())), (QStringList{"fresh", "fresher"}));
    QCOMPARE(idsInDocument(readFile(bakPath())), QStringList{QStringLiteral("fresh")});
    // The load error stays visible for the dialogs and the health check.
    QCOMPARE(library().userStoreLoadError(), QStringLiteral("user_store_parse"));
}

// The first write has no earlier store to save, so no backup appears. The second saves the bytes
// of the first exactly as they were.
void TestReferenceProfileLibrary::twoWritesLeaveFirstInBackup()
{
    QVERIFY(library().reload(m_builtIns->path()));
    QVERIFY(!QFileInfo::exists(storePath()));
    QVERIFY(library().updateProfile(userProfile("first")));
    QVERIFY(!QFileInfo::exists(bakPath()));
    const QByteArray afterFirst = readFile(storePath());
    QVERIFY(library().updateProfile(userProfile("second")));
    QCOMPARE(readFile(bakPath()), afterFirst);
    QCOMPARE(idsInDocument(readFile(storePath())), (QStringList{"first", "second"}));
    // The store and the export of user profiles are the same document to the byte, so a change to
    // the format of one has to reach the other.
    QCOMPARE(readFile(storePath()), library().exportUserProfiles());
}

// Creating, duplicating and exporting only hand back data, and refused changes leave the library
// as it was, so none of them may signal. Each accepted update, archive, restore and reload signals
// once, which takes the count from 0 to 4.
void TestReferenceProfileLibrary::signalsOnlyOnChanges()
{
    QVERIFY(library().reload(m_builtIns->path()));
    QSignalSpy changed(&library(), &ReferenceProfileLibrary::libraryChanged);

    // The new profile is only returned. It enters the library with the update further down, which
    // is where the first signal comes from.
    const ReferenceProfile created = library().createProfile(QStringLiteral("Mine"));
    QVERIFY(library().duplicateProfile(QStringLiteral("balanced")).status);
    QVERIFY(!library().duplicateProfile(QStringLiteral("nothing")).status);
    library().exportProfiles({QStringLiteral("balanced")});
    library().exportUserProfiles();
    QCOMPARE(changed.count(), 0);

    QVERIFY(library().updateProfile(created));
    QCOMPARE(changed.count(), 1);
    // Refused because of its id, since its name and origin are those of profiles that are accepted
    // elsewhere.
    QVERIFY(!library().updateProfile(userProfile("Bad")));
    QVERIFY(!library().archiveProfile(QStringLiteral("popup")));
    QVERIFY(!library().restoreProfile(QStringLiteral("nothing")));
    QCOMPARE(changed.count(), 1);
    QVERIFY(library().archiveProfile(created.profileId));
    QCOMPARE(changed.count(), 2);
    QVERIFY(library().restoreProfile(created.profileId));
    QCOMPARE(changed.count(), 3);
    QVERIFY(library().reload());
    // A reload signals even though the store on disk is the one the library just wrote.
    QCOMPARE(changed.count(), 4);
}

// An empty code means that the operation succeeds. For archive, restore and duplicate only the id
// of the profile is used, the rest of it is ignored.
void TestReferenceProfileLibrary::refusals_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<ReferenceProfile>("profile");
    QTest::addColumn<QString>("code");

    ReferenceProfile builtInOrigin = userProfile("free_id");
    builtInOrigin.origin = ReferenceProfileOrigin::BuiltIn;
    // Here the origin alone causes the refusal, as the id is free. The row after it is the
    // reverse: a user's profile whose id is reserved although the folder has no built-in with that
    // id.
    QTest::addRow("update built-in origin, free id") << "update" << builtInOrigin << "builtin_immutable";
    QTest::addRow("update reserved id") << "update" << userProfile("river") << "builtin_immutable";

    // The empty tag gives a warning and the property gives an error, with the warning coming
    // first. The status must carry the code of the error, so taking the first finding of the list
    // would be wrong.
    ReferenceProfile warningFirst = userProfile("mine");
    warningFirst.tags = {QString()};
    ReferenceTargetProperty unknown;
    unknown.propertyId = QStringLiteral("moisture");
    warningFirst.targetProperties = {unknown};
    QTest::addRow("update reports the first error, not a leading warning")
        << "update" << warningFirst << "unknown_property";
    ReferenceProfile onlyWarnings = userProfile("mine");
    // An empty tag and two tags that differ only in case are both just warnings, so the update
    // goes through.
    onlyWarnings.tags = {QString(), QStringLiteral("x"), QStringLiteral("X")};
    QTest::addRow("update with warnings only succeeds") << "update" << onlyWarnings << "";
    ReferenceProfile noName = userProfile("mine", QStringLiteral(" "));
    QTest::addRow("update without a name") << "update" << noName << "missing_display_name";

    // Archive trims the id before comparing it with the reserved ones, so " popup " is still
    // recognised. Duplicate does not trim, which is why " balanced" in the last row is not found.
    QTest::addRow("archive reserved id") << "archive" << userProfile(" popup ") << "builtin_immutable";
    // Archive looks among the user profiles only. A built-in whose id is not reserved is therefore
    // unknown to it, not immutable.
    QTest::addRow("archive built-in with free id") << "archive" << userProfile("starter_mix") << "not_found";
    QTest::addRow("archive unknown") << "archive" << userProfile("nothing") << "not_found";
    QTest::addRow("restore unknown") << "restore" << userProfile("nothing") << "not_found";
    QTest::addRow("restore built-in") << "restore" << userProfile("balanced") << "not_found";
    QTest::addRow("duplicate unknown") << "duplicate" << userProfile("nothing") << "source_not_found";
    QTest::addRow("duplicate trims nothing") << "duplicate" << userProfile(" balanced") << "source_not_found";
}

// Runs one operation against a library without a user store. A refusal must leave the profiles
// unchanged and must not create a store file.
void TestReferenceProfileLibrary::refusals()
{
    QFETCH(QString, operation);
    QFETCH(ReferenceProfile, profile);
    QFETCH(QString, code);
    QVERIFY(library().reload(m_builtIns->path()));
    const QList<ReferenceProfile> before = library().profiles();

    OperationStatus status;
    bool ok = false;
    if (operation == QLatin1String("update")) {
        status = library().updateProfile(profile);
        ok = status.ok;
    } else if (operation == QLatin1String("archive")) {
        status = library().archiveProfile(profile.profileId);
        ok = status.ok;
    } else if (operation == QLatin1String("restore")) {
        status = library().restoreProfile(profile.profileId);
        ok = status.ok;
    } else {
        const ReferenceProfileDuplicate copy = library().duplicateProfile(profile.profileId);
        status = copy.status;
        // For the other operations the flag is copied from the status. Here it comes from the
        // returned profile, so the comparison below checks that a refused copy has an empty id and
        // a successful one does not.
        ok = !copy.profile.profileId.isEmpty();
    }
    QCOMPARE(ok, code.isEmpty());
    QCOMPARE(status.ok, ok);
    QCOMPARE(status.code, code);
    if (!ok) {
        QCOMPARE(idsOf(library().profiles()), idsOf(before));
        QVERIFY(!QFileInfo::exists(storePath()));

        // The status form refuses with the same code and a text the user can read.
        OperationStatus status;
        if (operation == QLatin1String("update"))
            status = library().updateProfile(profile);
        else if (operation == QLatin1String("archive"))
            status = library().archiveProfile(profile.profileId);
        else if (operation == QLatin1String("restore"))
            status = library().restoreProfile(profile.profileId);
        else
            status = library().duplicateProfile(profile.profileId).status;
        QVERIFY(!status);
        QCOMPARE(status.code, code);
        QVERIFY2(!status.message.isEmpty() && status.message != code, qPrintable(status.message));
        QCOMPARE(idsOf(library().profiles()), idsOf(before));
    }
}

// An update replaces the whole entry with the profile it is given and merges nothing from the old
// one. The modification time always comes from the clock, while the creation time is filled in
// only when the given profile has none.
void TestReferenceProfileLibrary::updateStampsAndReplaces()
{
    QVERIFY(library().reload(m_builtIns->path()));
    ReferenceProfile imported = userProfile("imp");
    imported.origin = ReferenceProfileOrigin::Imported;
    imported.createdAt = QStringLiteral("2020-01-01T00:00:00Z");
    QVERIFY(library().updateProfile(imported));
    const ReferenceProfile *stored = library().findProfile(QStringLiteral("imp"));
    QVERIFY(stored);
    QCOMPARE(stored->origin, ReferenceProfileOrigin::Imported);
    QCOMPARE(stored->createdAt, QStringLiteral("2020-01-01T00:00:00Z"));
    QCOMPARE(stored->modifiedAt, QStringLiteral("2026-03-04T05:06:07Z"));

    // 61.5 seconds after 05:06:07 is 05:07:08.5, and the stamp drops the fraction, giving
    // 05:07:08.
    m_clock.advanceMs(61500);
    ReferenceProfile renamed = userProfile("imp", QStringLiteral("Renamed"));
    QVERIFY(library().updateProfile(renamed));
    QCOMPARE(library().userProfiles().size(), 1);
    // Looked up again because the update rebuilds the list, so the pointer from before must not be
    // used any more.
    stored = library().findProfile(QStringLiteral("imp"));
    QCOMPARE(stored->displayName, QStringLiteral("Renamed"));
    QCOMPARE(stored->origin, ReferenceProfileOrigin::UserCreated);
    QCOMPARE(stored->modifiedAt, QStringLiteral("2026-03-04T05:07:08Z"));
    // The replacing profile came without a creation time, so the 2020 value is lost and both times
    // are those of this update.
    QCOMPARE(stored->createdAt, stored->modifiedAt);
}

// Archiving sets a mark and a new modification time, here 05:06:07 plus 5 seconds. The profile can
// still be found by id and is left out only of the lists that exclude archived ones.
void TestReferenceProfileLibrary::archiveAndRestore()
{
    QVERIFY(library().reload(m_builtIns->path()));
    QVERIFY(library().updateProfile(userProfile("mine")));
    LogCapture log;
    m_clock.advanceMs(5000);
    QVERIFY(library().archiveProfile(QStringLiteral("mine")));
    QCOMPARE(log.linesContaining(QStringLiteral("[QVN_REFERENCE_PROFILE_DIAG] archive mine")).size(), 1);
    QVERIFY(library().findProfile(QStringLiteral("mine"))->archived);
    QCOMPARE(library().findProfile(QStringLiteral("mine"))->modifiedAt, QStringLiteral("2026-03-04T05:06:12Z"));
    QVERIFY(idsOf(library().profiles(true)).contains(QStringLiteral("mine")));
    QVERIFY(!idsOf(library().profiles(false)).contains(QStringLiteral("mine")));
    QVERIFY(!idsOf(library().activeProfiles()).contains(QStringLiteral("mine")));

    // The archived mark survives a reload from the store.
    QVERIFY(library().reload());
    QVERIFY(library().findProfile(QStringLiteral("mine"))->archived);
    QVERIFY(library().restoreProfile(QStringLiteral("mine")));
    QVERIFY(idsOf(library().activeProfiles()).contains(QStringLiteral("mine")));
    QCOMPARE(log.linesContaining(QStringLiteral("[QVN_REFERENCE_PROFILE_DIAG] restore mine")).size(), 1);
}

void TestReferenceProfileLibrary::createProfileDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::addRow("blanks only") << "   " << "New Profile";
    QTest::addRow("empty") << "" << "New Profile";
    QTest::addRow("trimmed") << "  Winter mix " << "Winter mix";
}

// Needs no reload, because creating a profile depends on the name and the clock and not on what is
// loaded.
void TestReferenceProfileLibrary::createProfileDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    const ReferenceProfile p = library().createProfile(name);
    QCOMPARE(p.displayName, displayName);
    QVERIFY(p.profileId.startsWith(QStringLiteral("user.reference-profile.")));
    QVERIFY(isValidReferenceProfileId(p.profileId));
    QCOMPARE(p.profileCategory, QStringLiteral("custom"));
    QCOMPARE(p.origin, ReferenceProfileOrigin::UserCreated);
    QCOMPARE(p.author, QStringLiteral("User"));
    QCOMPARE(p.source, QStringLiteral("user"));
    QCOMPARE(p.provenance.sourceType, ReferenceProvenanceSourceType::UserAuthored);
    // The manual clock moves only when a case advances it, so reading it after the call gives the
    // very time that was stamped. Being UTC, the ISO text ends in "Z".
    QCOMPARE(p.createdAt, m_clock.currentUtc().toString(Qt::ISODate));
    QVERIFY(p.createdAt.endsWith(QLatin1Char('Z')));
    QCOMPARE(p.modifiedAt, p.createdAt);
    QVERIFY(p.isUserEditable());
}

// The copy takes over the content, such as the target property, but gets a new id, a user's origin
// and a provenance that names its source. That makes it acceptable to an update, which would
// refuse the built-in itself.
void TestReferenceProfileLibrary::duplicateBuiltIn()
{
    QVERIFY(library().reload(m_builtIns->path()));
    LogCapture log;
    const ReferenceProfileDuplicate duplicate = library().duplicateProfile(QStringLiteral("balanced"));
    QVERIFY(duplicate.status);
    const ReferenceProfile &copy = duplicate.profile;
    QVERIFY(copy.profileId.startsWith(QStringLiteral("user.reference-profile.")));
    QCOMPARE(copy.displayName, QStringLiteral("Balanced (Copy)"));
    QCOMPARE(copy.origin, ReferenceProfileOrigin::UserCreated);
    QVERIFY(!copy.archived);
    QCOMPARE(copy.provenance.sourceType, ReferenceProvenanceSourceType::DuplicatedProfile);
    QCOMPARE(copy.provenance.sourceName, QStringLiteral("Balanced"));
    QCOMPARE(copy.provenance.sourceProfileId, QStringLiteral("balanced"));
    QCOMPARE(copy.targetProperties.size(), 1);
    QCOMPARE(copy.targetProperties.constFirst().propertyId, QStringLiteral("protein"));
    QCOMPARE(log.linesContaining(QStringLiteral("duplicate balanced>") + copy.profileId).size(), 1);
    // Not stored until updated; then it is an ordinary user profile.
    QCOMPARE(library().findProfile(copy.profileId), nullptr);
    QVERIFY(library().updateProfile(copy));
    QVERIFY(library().findProfile(copy.profileId));
}

// An export follows id order, not the order of the request, and draws on built-ins and user
// profiles alike. Asking for b, x and a gives a and b: the unknown id is dropped silently, while
// an id asked for twice is written twice.
void TestReferenceProfileLibrary::exports()
{
    writeBuiltIn(QStringLiteral("b.json"), R"({"profileId":"b","displayName":"B"})");
    QVERIFY(library().reload(m_builtIns->path()));
    QVERIFY(library().updateProfile(userProfile("a")));
    QCOMPARE(idsInDocument(library().exportProfiles({"b", "x", "a"})), (QStringList{"a", "b"}));
    QCOMPARE(idsInDocument(library().exportProfiles({"a", "a"})), (QStringList{"a", "a"}));
    // An empty request still gives a readable document, or the helper would return its marker
    // entry.
    QCOMPARE(idsInDocument(library().exportProfiles({})), QStringList{});
    QCOMPARE(idsInDocument(library().exportUserProfiles()), QStringList{QStringLiteral("a")});
    // Pins the indented form with four spaces, which a compact export would not contain.
    QVERIFY(library().exportUserProfiles().contains("\n    \"profiles\""));
}

void TestReferenceProfileLibrary::failedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("operation");
    QTest::addRow("read-only folder, update") << "read-only" << "update";
    QTest::addRow("read-only folder, archive") << "read-only" << "archive";
    QTest::addRow("full disk, update") << "full-disk" << "update";
    QTest::addRow("full disk, archive") << "full-disk" << "archive";
}

// Makes a write fail in one of two ways and checks that neither the file nor the profiles in
// memory moved on. An update must not leave "big" behind and an archive must not leave "kept"
// marked.
void TestReferenceProfileLibrary::failedWriteChangesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, operation);
#ifdef Q_OS_UNIX
    if (fault == QLatin1String("read-only") && ::geteuid() == 0)
        QSKIP("runs as root, for whom permission bits do not bind; the full-disk row covers the write failure");
    QVERIFY(library().reload(m_builtIns->path()));
    // Larger than the simulated free space, so every rewrite of the store fails.
    ReferenceProfile kept = userProfile("kept");
    // The 20000 characters exceed the 8192 byte limit set below. As "kept" is part of every
    // rewrite, adding another small profile fails as surely as archiving this one.
    kept.description = QString(20000, QLatin1Char('k'));
    QVERIFY(library().updateProfile(kept));
    const QByteArray storeBefore = readFile(storePath());
    const QList<ReferenceProfile> userBefore = library().userProfiles();
    QSignalSpy changed(&library(), &ReferenceProfileLibrary::libraryChanged);

    OperationStatus status;
    const auto operate = [&] {
        return operation == QLatin1String("update") ? library().updateProfile(userProfile("big"))
                                                    : library().archiveProfile(QStringLiteral("kept"));
    };
    const QString folder = QFileInfo(storePath()).absolutePath();
    if (fault == QLatin1String("read-only")) {
        // Without the write permission no file can be created or renamed in the folder, while the
        // existing store can still be read for the comparison.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        status = operate();
        // Given back before any check, since a failing check returns at once and would leave a
        // folder that init cannot clear for the next row.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!status);
        QCOMPARE(status.code, QStringLiteral("cannot_write_user_store"));
    } else {
        {
            // Held in a block of its own so that the limit is lifted before the checks and before
            // the later write, which again needs more than 8192 bytes.
            TestSupport::FileSizeLimit limit(8192);
            if (!limit.active())
                QSKIP("cannot lower the file size limit here");
            status = operate();
        }
        QVERIFY(!status);
        // The limit may be noticed while the bytes are written or only when the file is committed,
        // so either code is right.
        QVERIFY2(status.code == QLatin1String("write_incomplete") || status.code == QLatin1String("commit_failed"),
                 qPrintable(status.code));
    }
    // The message says which file could not be written.
    QVERIFY2(status.message.contains(QDir::toNativeSeparators(storePath())), qPrintable(status.message));

    QCOMPARE(readFile(storePath()), storeBefore);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(idsOf(library().userProfiles()), idsOf(userBefore));
    QVERIFY(!library().userProfiles().constFirst().archived);
    QCOMPARE(library().findProfile(QStringLiteral("big")), nullptr);
    QVERIFY(!library().findProfile(QStringLiteral("kept"))->archived);

    // The next successful write stores only its own change, not the failed one.
    QVERIFY(library().updateProfile(userProfile("later")));
    QCOMPARE(idsInDocument(readFile(storePath())), (QStringList{"kept", "later"}));
    QVERIFY(!library().findProfile(QStringLiteral("kept"))->archived);
#else
    Q_UNUSED(fault)
    Q_UNUSED(operation)
    QSKIP("the write faults are simulated with Unix facilities");
#endif
}

void TestReferenceProfileLibrary::writesGoThroughTheRunner_data()
{
    QTest::addColumn<bool>("sealed");
    QTest::addRow("writer thread") << false;
    QTest::addRow("writes sealed after a restore") << true;
}

// Installs a runner that hands each write to a writer thread and waits for it. Moving the
// unreadable store aside belongs to the job as well, so a sealed writer leaves even the damaged
// file where it was.
void TestReferenceProfileLibrary::writesGoThroughTheRunner()
{
    QFETCH(bool, sealed);
    // An unreadable store: the first write must move it aside, on the writer thread too.
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
    QVERIFY(writeFile(storePath(), QByteArray("{")));
    QVERIFY(library().reload(m_builtIns->path()));

    SerialFileWriter writer;
    // Sealed before the runner is installed, so that the very first job is already turned down.
    if (sealed)
        writer.seal();
    QThread *ranOn = nullptr;
    // Turns the writer's asynchronous interface into the direct answer the library expects. The
    // callbacks write to local variables by reference, so waiting for the writer to be idle must
    // come before the status is returned and before the thread pointer is read.
    library().setWriteRunner([&writer, &ranOn](FileWriteJob job) {
        OperationStatus status;
        writer.submit(
            [&ranOn, job] {
                ranOn = QThread::currentThread();
                return job();
            },
            [&status](const OperationStatus &done) { status = done; });
        writer.waitForIdle();
        return status;
    });
    // The library outlives this case, but the runner refers to local variables. The guard is
    // declared after the writer and so runs before it is destroyed, on an early return from a
    // failing check too. An empty runner puts back the library's own way of writing.
    const auto detach = qScopeGuard([] { library().setWriteRunner({}); });
    QSignalSpy changed(&library(), &ReferenceProfileLibrary::libraryChanged);

    const OperationStatus status = library().updateProfile(userProfile("fresh"));
    if (sealed) {
        QVERIFY(!status);
        QCOMPARE(status.code, QStringLiteral("writes_sealed"));
        // The pointer is set inside the job, so null shows that the job never started.
        QCOMPARE(ranOn, nullptr);
        // Nothing moved, nothing written, nothing changed in memory.
        QCOMPARE(readFile(storePath()), QByteArray("{"));
        QVERIFY(quarantinedNames().isEmpty());
        QVERIFY(library().quarantinedUserStoreFiles().isEmpty());
        QVERIFY(library().userProfiles().isEmpty());
        QCOMPARE(changed.count(), 0);
    } else {
        QVERIFY2(status.ok, qPrintable(status.message));
        QVERIFY(ranOn != nullptr);
        QVERIFY(ranOn != QThread::currentThread());
        QCOMPARE(idsInDocument(readFile(storePath())), QStringList{QStringLiteral("fresh")});
        QCOMPARE(quarantinedNames(), QStringList{QStringLiteral("user_profiles.json.corrupted")});
        QCOMPARE(library().quarantinedUserStoreFiles().size(), 1);
        QCOMPARE(readFile(library().quarantinedUserStoreFiles().constFirst()), QByteArray("{"));
        QCOMPARE(idsOf(library().userProfiles()), QStringList{QStringLiteral("fresh")});
        QCOMPARE(changed.count(), 1);
    }
}

// The expected text names the folder that should be chosen, and an empty text means that none is
// found.
void TestReferenceProfileLibrary::builtInFolderBesideTheExecutable_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("inWorkingDirectory");
    QTest::addColumn<bool>("developerSwitch");
    QTest::addColumn<QString>("expected");

    QTest::addRow("installed folder wins") << true << true << true << "install";
    // The same folders as in the next row, so the switch alone decides whether the working
    // directory is considered.
    QTest::addRow("working directory ignored without the switch") << false << true << false << "";
    QTest::addRow("working directory with the switch") << false << true << true << "working";
    QTest::addRow("nothing anywhere") << false << false << true << "";
}

// Sets up an install folder and a working directory, each with or without profiles, and asks which
// one is picked. The install data holds them directly in "reference_profiles", the working
// directory one level lower, below "data".
void TestReferenceProfileLibrary::builtInFolderBesideTheExecutable()
{
    QFETCH(bool, installed);
    QFETCH(bool, inWorkingDirectory);
    QFETCH(bool, developerSwitch);
    QFETCH(QString, expected);

    TemporaryDataFolder install(TemporaryDataFolder::UseAsInstallData);
    TemporaryDataFolder working;
    if (installed)
        QVERIFY(QDir().mkpath(install.filePath(QStringLiteral("reference_profiles"))));
    if (inWorkingDirectory)
        QVERIFY(QDir().mkpath(working.filePath(QStringLiteral("data/reference_profiles"))));
    // The current directory belongs to the whole process. It is put back right after the lookup
    // and before any check, so that a failure does not leave later cases in a folder that has been
    // deleted.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    // Created in both cases and kept until the function ends, so the switch has the state the row
    // asks for while the folder is looked up.
    std::unique_ptr<ScopedSwitch> devSwitch = developerSwitch
                                                  ? std::make_unique<ScopedSwitch>("QVN_DEV_DATA_FALLBACK", "1")
                                                  : std::make_unique<ScopedSwitch>("QVN_DEV_DATA_FALLBACK");
    const QString folder = builtInReferenceProfileDirectory();
    QDir::setCurrent(previous);

    // The install folder is compared as text. The working one is compared in canonical form,
    // because the system may report the current directory with symbolic links resolved and so
    // spell the same folder differently.
    if (expected == QLatin1String("install"))
        QCOMPARE(folder, install.filePath(QStringLiteral("reference_profiles")));
    else if (expected == QLatin1String("working"))
        QCOMPARE(QFileInfo(folder).canonicalFilePath(),
                 QFileInfo(working.filePath(QStringLiteral("data/reference_profiles"))).canonicalFilePath());
    else
        QCOMPARE(folder, QString());
}

// Creates a QCoreApplication without a GUI before the cases run, so they need no display. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestReferenceProfileLibrary)
#include "TestReferenceProfileLibrary.moc"
