/*
 * Checks where AppDataPaths puts data files and managed folders, and how it rotates, prunes, lists
 * and restores rolling copies. Everything happens below one temporary home: initTestCase redirects
 * the standard paths there and installs a manual clock, and init empties the home and resets the
 * clock before each test and data row, so stamped names can be predicted exactly. The backup tests
 * write a data file, rotate or restore it, move the clock themselves and read the resulting files.
 * The fallback tests make a folder impossible to create by putting a plain file in its place.
 */
#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

using Getter = QString (*)();

// Sorted by name, which for copies of one file means oldest first, because the stamp runs from
// year down to second. A folder that does not exist gives an empty list, the same as an empty one.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Lets the data tables carry a function pointer, so one test body can run every getter listed.
Q_DECLARE_METATYPE(Getter)

class TestAppDataPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every standard location lives below this temporary home, so the test
        // never reaches the real documents or data folders.
        QVERIFY(m_home.isValid());
        // QStandardPaths works from HOME on this platform. XDG_DOCUMENTS_DIR is cleared so that a
        // value from the user's session cannot influence the Documents location.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qunsetenv("XDG_DOCUMENTS_DIR");
        qputenv("TZ", "UTC");
        // Makes the C library read the TZ value just set; without it, local time could keep the
        // zone the process started with.
        tzset();
        // The application name becomes the last part of the data folder, which dataFileGetters
        // checks as "/QuorvaneTest".
        QCoreApplication::setApplicationName(QStringLiteral("QuorvaneTest"));
        QStandardPaths::setTestModeEnabled(true);
        Clock::setInstance(&m_clock);
    }
    // The clock is a member of this object, so the global pointer to it is withdrawn before the
    // object goes away.
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    // QTest calls this before each test function and again before each data row. Removing the home
    // deletes the folder itself, so it is made again under the same path, which HOME still names.
    // The clock is reset by assignment, which keeps the object, and so the address given to
    // Clock::setInstance, the same.
    void init()
    {
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        m_clock = ManualClock();
    }

    // The last column tells whether a getter also creates a folder of its own beyond the data
    // folder: the parent folder for a .json path, the path itself for anything else.
    void dataFileGetters_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("createsFolder");
        QTest::addRow("settings") << Getter(&AppDataPaths::settingsFile) << "settings.json" << false;
        QTest::addRow("ingredients") << Getter(&AppDataPaths::ingredientsFile) << "ingredients.json" << false;
        QTest::addRow("recipes autosave") << Getter(&AppDataPaths::recipesAutosaveFile) << "recipes_autosave.json" << false;
        QTest::addRow("recipe lab autosave") << Getter(&AppDataPaths::recipeLabAutosaveFile) << "recipe_lab_autosave.json" << false;
        QTest::addRow("recipes") << Getter(&AppDataPaths::recipesFile) << "recipes.json" << false;
        QTest::addRow("batches") << Getter(&AppDataPaths::batchesFile) << "batches.json" << false;
        QTest::addRow("production log") << Getter(&AppDataPaths::productionLogFile) << "production_log.json" << false;
        QTest::addRow("inventory autosave") << Getter(&AppDataPaths::inventoryAutosaveFile) << "inventory_autosave.csv" << false;
        QTest::addRow("inventory lots") << Getter(&AppDataPaths::inventoryLotsFile) << "inventory_lots.json" << false;
        QTest::addRow("user meta") << Getter(&AppDataPaths::ingredientUserMetaFile) << "ingredient_user_meta.json" << false;
        QTest::addRow("supplier prices") << Getter(&AppDataPaths::supplierPriceIntelligenceFile) << "supplier_price_intelligence.json" << false;
        QTest::addRow("workspace layout") << Getter(&AppDataPaths::recipesWorkspaceLayoutFile) << "recipes_workspace_layout.json" << false;
        QTest::addRow("reference profiles") << Getter(&AppDataPaths::userReferenceProfilesFile) << "reference_profiles/user_profiles.json" << true;
        QTest::addRow("updates") << Getter(&AppDataPaths::updatesDir) << "updates" << true;
        QTest::addRow("rolling backup folder") << Getter(&AppDataPaths::rollingBackupDir) << "backup" << false;
        QTest::addRow("catalog backups folder") << Getter(&AppDataPaths::backupsDir) << "backups" << false;
    }
    void dataFileGetters()
    {
        QFETCH(Getter, getter);
        QFETCH(QString, name);
        QFETCH(bool, createsFolder);

        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(dataDir.startsWith(m_home.path()));
        QVERIFY(dataDir.endsWith(QStringLiteral("/QuorvaneTest")));
        // Holds because init has just emptied the home. It makes the later isDir check meaningful:
        // the getter itself must have created the data folder.
        QVERIFY(!QFileInfo::exists(dataDir));

        const QString path = getter();
        QCOMPARE(path, dataDir + QLatin1Char('/') + name);
        QVERIFY(QFileInfo(dataDir).isDir());
        // A getter only names a data file; the file must not come into being by asking for its
        // path.
        QVERIFY(!QFileInfo(path).isFile());
        // For "reference_profiles/user_profiles.json" this is the reference_profiles folder, for
        // "updates" the path itself. For a .json file directly in the data folder it is the data
        // folder, which exists by now, so the last branch leaves it out.
        const QString createdFolder = name.endsWith(QLatin1String(".json"))
                                          ? QFileInfo(path).absolutePath()
                                          : path;
        if (createsFolder)
            QVERIFY(QFileInfo(createdFolder).isDir());
        else if (createdFolder != dataDir)
            QVERIFY(!QFileInfo::exists(createdFolder));
    }

    void rollingCopyName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::addRow("json") << "ingredients.json" << "ingredients_2026-01-01_120000.json";
        QTest::addRow("csv") << "inventory_autosave.csv" << "inventory_autosave_2026-01-01_120000.csv";
        // The stamp goes before the first dot, not the last, so everything after the first dot
        // counts as the suffix and is kept whole.
        QTest::addRow("several dots") << "a.b.json" << "a_2026-01-01_120000.b.json";
    }
    void rollingCopyName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        // The clock is not moved between this call and the rotation below, so both must arrive at
        // the same stamp. The expected names show that a fresh ManualClock stands at 2026-01-01
        // 12:00:00 UTC.
        QCOMPARE(AppDataPaths::rollingCopyName(fileName, m_clock.currentUtc()), expected);

        // The same name is used by a real rotation.
        const QString path = dataPath(fileName);
        // The data folder does not exist yet at this point, so the test relies on writeFile to
        // create missing parent folders.
        QVERIFY(writeFile(path, "content"));
        AppDataPaths::rotateBackup(path, AppDataPaths::rollingCopiesKept);
        QCOMPARE(filesIn(backupDir()), QStringList{expected});
        QCOMPARE(readFile(backupDir() + QLatin1Char('/') + expected), QByteArray("content"));
    }

    // Rotating a file that was not saved yet is a quiet no-op: not even the backup folder may
    // appear.
    void rotatingMissingFileCreatesNothing()
    {
        AppDataPaths::rotateBackup(dataPath(QStringLiteral("ingredients.json")), 10);
        QVERIFY(!QFileInfo::exists(backupDir()));
    }

    // Saves the contents 0 to 10, each a second apart so that each copy gets its own stamp.
    // Keeping ten must drop only the first, which leaves contents 1 to 10.
    void elevenRotationsKeepTenNewest()
    {
        const QString path = dataPath(QStringLiteral("ingredients.json"));
        QStringList expected;
        for (int i = 0; i < 11; ++i) {
            QVERIFY(writeFile(path, QByteArray::number(i)));
            expected.append(AppDataPaths::rollingCopyName(QStringLiteral("ingredients.json"),
                                                          m_clock.currentUtc()));
            AppDataPaths::rotateBackup(path, 10);
            m_clock.advanceMs(1000);
        }
        // Eleven names were collected; the oldest is the one that pruning has to remove.
        expected.removeFirst();
        const QStringList kept = filesIn(backupDir());
        QCOMPARE(kept, expected);
        QCOMPARE(readFile(backupDir() + QLatin1Char('/') + kept.first()), QByteArray("1"));
        QCOMPARE(readFile(backupDir() + QLatin1Char('/') + kept.last()), QByteArray("10"));
    }

    void pruningFollowsStampNotFileTime()
    {
        const QString path = dataPath(QStringLiteral("recipes.json"));
        QVERIFY(writeFile(path, "current"));
        // Three older copies whose file times claim the opposite order.
        const QStringList older = {QStringLiteral("recipes_2025-01-01_000000.json"),
                                   QStringLiteral("recipes_2025-06-01_000000.json"),
                                   QStringLiteral("recipes_2025-12-01_000000.json")};
        // The oldest stamp gets today's file time and the newest stamp the time two days ago.
        // Pruning by file time would therefore drop the December copy and keep the January one.
        for (int i = 0; i < older.size(); ++i) {
            const QString copy = backupDir() + QLatin1Char('/') + older.at(i);
            QVERIFY(writeFile(copy, older.at(i).toUtf8()));
            QFile file(copy);
            // setFileTime needs an open file. ReadWrite leaves the content alone, where WriteOnly
            // on its own would truncate it.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-i),
                                     QFileDevice::FileModificationTime));
        }
        // Keeping two leaves room for the copy made by this call and one older copy, the one
        // stamped December 2025.
        AppDataPaths::rotateBackup(path, 2);
        QCOMPARE(filesIn(backupDir()),
                 (QStringList{older.at(2), QStringLiteral("recipes_2026-01-01_120000.json")}));
    }

    // Copies of recipes_autosave.json also begin with "recipes_", so matching by that prefix alone
    // would take them for copies of recipes.json. Rotating recipes.json with a limit of one would
    // then delete them. The expected total is the ten autosave copies plus one.
    void rotationLeavesOtherFilesCopiesAlone()
    {
        const QString autosave = dataPath(QStringLiteral("recipes_autosave.json"));
        QVERIFY(writeFile(autosave, "autosave"));
        for (int i = 0; i < 10; ++i) {
            AppDataPaths::rotateBackup(autosave, 10);
            m_clock.advanceMs(1000);
        }
        const QStringList autosaveCopies = filesIn(backupDir());
        QCOMPARE(autosaveCopies.size(), 10);

        const QString recipes = dataPath(QStringLiteral("recipes.json"));
        QVERIFY(writeFile(recipes, "recipes"));
        AppDataPaths::rotateBackup(recipes, 1);
        QStringList all = filesIn(backupDir());
        QCOMPARE(all.size(), 11);
        for (const QString &name : autosaveCopies)
            QVERIFY2(all.contains(name), qPrintable(name));
    }

    // Fewer copies than the limit must pass through pruning untouched, so three rotations against
    // a limit of ten leave three.
    void keepCountAboveCopiesDeletesNothing()
    {
        const QString path = dataPath(QStringLiteral("batches.json"));
        QVERIFY(writeFile(path, "b"));
        for (int i = 0; i < 3; ++i) {
            AppDataPaths::rotateBackup(path, 10);
            m_clock.advanceMs(60 * 1000);
        }
        QCOMPARE(filesIn(backupDir()).size(), 3);
    }

    // Each row saves files of the given sizes in order, oldest first, with a rotation after each
    // save. Counting from the newest copy back, copies stay until the count or the total size
    // would go over its limit.
    void copiesStayWithinTheirByteBudget_data()
    {
        QTest::addColumn<QList<int>>("savedSizes");
        QTest::addColumn<int>("keep");
        QTest::addColumn<qint64>("budgetBytes");
        QTest::addColumn<int>("copiesKept");
        QTest::addRow("the count binds first") << QList<int>{100, 100, 100, 100, 100} << 3 << qint64(10000) << 3;
        // Two copies make 800 bytes; a third would make 1200, over the 1000 allowed.
        QTest::addRow("the budget binds first") << QList<int>{400, 400, 400, 400, 400, 400} << 10 << qint64(1000) << 2;
        QTest::addRow("copies exactly at the budget stay") << QList<int>{500, 500, 500} << 10 << qint64(1000) << 2;
        // The newest copy stays whatever its size, as it is the only one that holds the last save.
        // Its 2000 bytes leave no budget for the two small ones before it.
        QTest::addRow("a newest copy over the budget stays alone") << QList<int>{100, 100, 2000} << 10 << qint64(1000) << 1;
        // The 2000-byte save stays alone when it is the newest and pushes out the 100 bytes before
        // it. The next save makes 2100 bytes together with it, so the large copy goes too. The
        // last save brings the total to 200 bytes, and two copies remain.
        QTest::addRow("an older copy over the budget takes every older one with it")
            << QList<int>{100, 2000, 100, 100} << 10 << qint64(1000) << 2;
    }
    void copiesStayWithinTheirByteBudget()
    {
        QFETCH(QList<int>, savedSizes);
        QFETCH(int, keep);
        QFETCH(qint64, budgetBytes);
        QFETCH(int, copiesKept);
        const QString path = dataPath(QStringLiteral("production_log.json"));
        QList<QByteArray> saved;
        for (int i = 0; i < savedSizes.size(); ++i) {
            // Each save is filled with its own letter, so the content tells which save a copy came
            // from, even when sizes are equal.
            saved.append(QByteArray(savedSizes.at(i), char('a' + i)));
            QVERIFY(writeFile(path, saved.last()));
            AppDataPaths::rotateBackup(path, keep, budgetBytes);
            m_clock.advanceMs(1000);
        }
        // The list must come back newest first, which is the reverse of the order in saved.
        const QStringList copies = AppDataPaths::rollingCopies(path);
        QCOMPARE(copies.size(), copiesKept);
        // The copies left are the newest saves, newest first: the first equals the file.
        for (int i = 0; i < copies.size(); ++i)
            QCOMPARE(readFile(copies.at(i)), saved.at(saved.size() - 1 - i));
    }

    void defaultByteBudgetKeepsNineCopiesOf7MiB()
    {
        // Eleven saves of a 7 MiB file: nine copies make 63 MiB and fit in 64 MiB, a tenth
        // would not. Only the size counts, so the saved file is a sparse one.
        const qint64 sevenMiB = 7LL * 1024 * 1024;
        const QString path = dataPath(QStringLiteral("production_log.json"));
        for (int i = 0; i < 11; ++i) {
            QVERIFY(writeFile(path, QByteArray::number(i)));
            // Growing the file leaves its first bytes in place, so the number just written still
            // identifies the save.
            QVERIFY(QFile::resize(path, sevenMiB));
            // No budget is passed, so the default applies. The limit of ten copies would allow one
            // more than the nine expected, which shows that the size decides.
            AppDataPaths::rotateBackup(path, 10);
            m_clock.advanceMs(1000);
        }
        const QStringList copies = AppDataPaths::rollingCopies(path);
        QCOMPARE(copies.size(), 9);
        QCOMPARE(QFileInfo(copies.first()).size(), sevenMiB);
        QCOMPARE(readFile(copies.first()).left(2), QByteArray("10"));
    }

    void clockSetBackKeepsTheNewestCopyFirst_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addRow("ten kept") << 10;
        // With only one copy kept, a wrong idea of which is newest would delete the copy of the
        // last save.
        QTest::addRow("one kept") << 1;
    }
    void clockSetBackKeepsTheNewestCopyFirst()
    {
        QFETCH(int, keep);
        const QString path = dataPath(QStringLiteral("batches.json"));
        QVERIFY(writeFile(path, R"({"batches":[{"batchKg":152}]})"));
        AppDataPaths::rotateBackup(path, keep);
        m_clock.advanceMs(60 * 1000);
        // The clock set back a day, then a save: its copy is the newest all the same.
        m_clock.setUtcBase(m_clock.currentUtc().addDays(-1));
        QVERIFY(writeFile(path, R"({"batches":[{"batchKg":199}]})"));
        AppDataPaths::rotateBackup(path, keep);
        const QStringList copies = AppDataPaths::rollingCopies(path);
        // Two saves give two copies at most, so keep 10 expects 2 and keep 1 expects 1.
        QCOMPARE(copies.size(), std::min(keep, 2));
        QCOMPARE(readFile(copies.first()), QByteArray(R"({"batches":[{"batchKg":199}]})"));
        // A recovery takes that one.
        QVERIFY(writeFile(path, "damaged"));
        QVERIFY(AppDataPaths::restoreNewestRollingCopy(path).ok);
        QCOMPARE(readFile(path), QByteArray(R"({"batches":[{"batchKg":199}]})"));
    }

    void twoRotationsInOneSecondKeepTheNewerContent()
    {
        // The newest copy must equal the file, or a restore would lose the last save.
        const QString path = dataPath(QStringLiteral("batches.json"));
        QVERIFY(writeFile(path, "older"));
        AppDataPaths::rotateBackup(path, 10);
        QVERIFY(writeFile(path, "newer"));
        // Stamps are precise to the second, so 400 ms later the copy gets the same name. The
        // second rotation has to replace the earlier copy rather than skip it because the name is
        // taken.
        m_clock.advanceMs(400);
        AppDataPaths::rotateBackup(path, 10);
        const QStringList copies = filesIn(backupDir());
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(backupDir() + QLatin1Char('/') + copies.first()), QByteArray("newer"));
    }

    void rollingCopiesNewestFirstWithoutQuarantines()
    {
        const QString path = dataPath(QStringLiteral("batches.json"));
        QVERIFY(QDir().mkpath(backupDir()));
        // Two names are real copies. The third is a quarantined copy, and the fourth has "user"
        // between the base name and the stamp, so it belongs to another file. Both must be left
        // out, although they carry the later stamps.
        const QStringList names = {QStringLiteral("batches_2025-03-01_120000.json"),
                                   QStringLiteral("batches_2025-03-02_080000.json"),
                                   QStringLiteral("batches_2025-03-03_080000.json.corrupted"),
                                   QStringLiteral("batches_user_2025-03-04_080000.json")};
        for (const QString &name : names)
            QVERIFY(writeFile(backupDir() + QLatin1Char('/') + name, name.toUtf8()));
        QCOMPARE(AppDataPaths::rollingCopies(path),
                 (QStringList{backupDir() + QStringLiteral("/batches_2025-03-02_080000.json"),
                              backupDir() + QStringLiteral("/batches_2025-03-01_120000.json")}));
    }

    // Rows with an empty restoredFrom must leave the data as it is. An expected quarantine name
    // tells where the damaged file has to be found afterwards.
    void restoreLatestBackup_data()
    {
        QTest::addColumn<bool>("hasBackupFolder");
        QTest::addColumn<QStringList>("copies");       // names in "backup", content = name
        QTest::addColumn<bool>("dataFileExists");
        QTest::addColumn<bool>("earlierQuarantine");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("restoredFrom");
        QTest::addColumn<QString>("quarantineName");   // empty: none expected

        const QString newest = QStringLiteral("ingredients_2025-03-02_080000.json");
        // The older copy has the later time of day, 23:59:59 against 08:00:00, so the date must be
        // compared before the time.
        const QStringList two = {QStringLiteral("ingredients_2025-03-01_235959.json"), newest};
        QTest::addRow("no backup folder")
            << false << QStringList() << true << false << false << QString() << QString();
        // Neither name is a copy of ingredients.json: the first only shares its beginning and the
        // second belongs to recipes.json.
        QTest::addRow("folder without copies of this file")
            << true << QStringList{QStringLiteral("ingredients_user_2025-03-01_000000.json"),
                                   QStringLiteral("recipes_2025-03-01_000000.json")}
            << true << false << false << QString() << QString();
        // The base name and stamp fit, but a copy must also have the data file's own suffix.
        QTest::addRow("csv copy is not restored")
            << true << QStringList{QStringLiteral("ingredients_2025-03-01_000000.csv")}
            << true << false << false << QString() << QString();
        QTest::addRow("damaged file replaced by newest copy")
            << true << two << true << false << true << newest
            << QStringLiteral("ingredients.json.corrupted");
        // There is nothing to quarantine here, yet the restore still succeeds and creates the
        // file.
        QTest::addRow("missing data file")
            << true << two << false << false << true << newest << QString();
        // The plain quarantine name is already taken, so the new one carries the clock's stamp and
        // the earlier file is not overwritten.
        QTest::addRow("earlier quarantine present")
            << true << two << true << true << true << newest
            << QStringLiteral("ingredients.json.2026-01-01_120000.corrupted");
    }
    void restoreLatestBackup()
    {
        QFETCH(bool, hasBackupFolder);
        QFETCH(QStringList, copies);
        QFETCH(bool, dataFileExists);
        QFETCH(bool, earlierQuarantine);
        QFETCH(bool, restored);
        QFETCH(QString, restoredFrom);
        QFETCH(QString, quarantineName);

        const QString path = dataPath(QStringLiteral("ingredients.json"));
        const QByteArray damaged("{ damaged");
        if (dataFileExists)
            QVERIFY(writeFile(path, damaged));
        if (hasBackupFolder)
            QVERIFY(QDir().mkpath(backupDir()));
        for (int i = 0; i < copies.size(); ++i) {
            const QString copy = backupDir() + QLatin1Char('/') + copies.at(i);
            // The content of each copy is its own name, so the restored file shows which copy it
            // came from.
            QVERIFY(writeFile(copy, copies.at(i).toUtf8()));
            // File times run against the stamps; the stamp decides.
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-i),
                                     QFileDevice::FileModificationTime));
        }
        const QString firstQuarantine = path + QStringLiteral(".corrupted");
        if (earlierQuarantine)
            QVERIFY(writeFile(firstQuarantine, "earlier damage"));

        QCOMPARE(AppDataPaths::restoreLatestBackup(path), restored);
        if (!restored) {
            // Nothing changed, so the status form meets the same state and says why.
            const OperationStatus again = AppDataPaths::restoreNewestRollingCopy(path);
            QCOMPARE(again.code, QStringLiteral("no_rolling_copy"));
            QVERIFY2(again.message.contains(QDir::toNativeSeparators(path)), qPrintable(again.message));
        }

        if (restored)
            QCOMPARE(readFile(path), restoredFrom.toUtf8());
        else if (dataFileExists)
            QCOMPARE(readFile(path), damaged);
        if (earlierQuarantine)
            QCOMPARE(readFile(firstQuarantine), QByteArray("earlier damage"));
        if (!quarantineName.isEmpty())
            QCOMPARE(readFile(dataPath(quarantineName)), damaged);

        QStringList quarantines = QDir(dataDir()).entryList({QStringLiteral("*.corrupted")}, QDir::Files);
        // Counts both quarantines, earlier and new, so an unexpected extra one is noticed as well
        // as a missing one.
        const int expectedQuarantines = (earlierQuarantine ? 1 : 0) + (quarantineName.isEmpty() ? 0 : 1);
        QCOMPARE(quarantines.size(), expectedQuarantines);
        // Restoring must copy, not move: each rolling copy is still there with its content and can
        // be used again.
        for (const QString &copy : copies)
            QCOMPARE(readFile(backupDir() + QLatin1Char('/') + copy), copy.toUtf8());
    }

    // The clock stands still over three restores. The first damaged file takes the plain
    // .corrupted name, the second the stamped name and the third the stamped name with _2, so no
    // damaged content is lost.
    void secondRestoreInSameSecondGetsItsOwnQuarantine()
    {
        const QString path = dataPath(QStringLiteral("batches.json"));
        QVERIFY(writeFile(backupDir() + QStringLiteral("/batches_2025-01-01_000000.json"), "good"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(writeFile(path, "damage " + QByteArray::number(i)));
            QVERIFY(AppDataPaths::restoreLatestBackup(path));
        }
        const QStringList quarantines =
            QDir(dataDir()).entryList({QStringLiteral("*.corrupted")}, QDir::Files, QDir::Name);
        QCOMPARE(quarantines,
                 (QStringList{QStringLiteral("batches.json.2026-01-01_120000.corrupted"),
                              QStringLiteral("batches.json.2026-01-01_120000_2.corrupted"),
                              QStringLiteral("batches.json.corrupted")}));
        // In name order the _2 file comes second, and it holds the damage of the third round.
        QCOMPARE(readFile(dataPath(quarantines.at(1))), QByteArray("damage 2"));
        QCOMPARE(readFile(path), QByteArray("good"));
    }

    void restoreFailureLeavesDataFile()
    {
        // The data "file" is a folder: it cannot be quarantined nor replaced.
        const QString path = dataPath(QStringLiteral("recipes_autosave.json"));
        // The inner folder makes the obstacle a folder with content, and it doubles as a marker:
        // if it is still there, nothing was moved or replaced.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));
        QVERIFY(writeFile(backupDir() + QStringLiteral("/recipes_autosave_2025-01-01_000000.json"), "good"));
        QVERIFY(!AppDataPaths::restoreLatestBackup(path));
        QVERIFY(QFileInfo(path + QStringLiteral("/inner")).isDir());
        // Without a type filter the listing includes folders too, so a folder renamed to a
        // quarantine would also be found.
        QVERIFY(QDir(dataDir()).entryList({QStringLiteral("*.corrupted")}).isEmpty());

        const OperationStatus status = AppDataPaths::restoreNewestRollingCopy(path);
        // The restore stops at the quarantine step. Replacing the data without having put the old
        // content aside first would lose it.
        QCOMPARE(status.code, QStringLiteral("quarantine_failed"));
        QVERIFY2(status.message.contains(QDir::toNativeSeparators(path)), qPrintable(status.message));
        QVERIFY(QFileInfo(path + QStringLiteral("/inner")).isDir());
    }

    // The root is tried in Documents, then in the home, then in the data folder. Each row blocks
    // one more place, and the expected warnings name each place given up and the one used in the
    // end.
    void managedRootFallbacks_data()
    {
        QTest::addColumn<QStringList>("blocked");   // paths below home made into plain files
        QTest::addColumn<QString>("expectedRoot");  // relative to home
        QTest::addColumn<QStringList>("warnings");
        QTest::addRow("documents")
            << QStringList() << QStringLiteral("Documents/Quorvane") << QStringList();
        QTest::addRow("home fallback")
            << QStringList{QStringLiteral("Documents/Quorvane")} << QStringLiteral("Quorvane")
            << QStringList{QStringLiteral("AppDataPaths: cannot create Documents/Quorvane; trying Home."),
                           QStringLiteral("AppDataPaths: using Home/Quorvane fallback.")};
        QTest::addRow("data folder fallback")
            << QStringList{QStringLiteral("Documents/Quorvane"), QStringLiteral("Quorvane")}
            << QStringLiteral(".qttest/share/QuorvaneTest/UserExchange/Quorvane")
            << QStringList{QStringLiteral("AppDataPaths: cannot create Documents/Quorvane; trying Home."),
                           QStringLiteral("AppDataPaths: cannot create Home/Quorvane; trying AppData."),
                           QStringLiteral("AppDataPaths: using AppData/UserExchange/Quorvane fallback.")};
    }
    void managedRootFallbacks()
    {
        QFETCH(QStringList, blocked);
        QFETCH(QString, expectedRoot);
        QFETCH(QStringList, warnings);
        for (const QString &relative : blocked)
            QVERIFY(writeFile(m_home.filePath(relative), "not a folder"));

        // The steps down to a fallback have their own warnings; a "failed" warning from
        // AppDataPaths would be a different problem, so it fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("AppDataPaths: failed")));
        for (int call = 0; call < 2; ++call) {   // the warnings repeat at every call
            // Must be set up before the call. QTest fails a test when an ignored message does not
            // arrive, so this also proves that each warning is written, once per call.
            for (const QString &warning : warnings)
                QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
            QCOMPARE(AppDataPaths::managedRoot(), m_home.filePath(expectedRoot));
        }
        QVERIFY(QFileInfo(m_home.filePath(expectedRoot)).isDir());
    }

    void managedRootIsCleaned()
    {
        // HOME now contains "/sub/../". The returned root must have that resolved, as it is
        // compared as plain text. The folder sub is created so that the path also works on disk.
        qputenv("HOME", (m_home.path() + QStringLiteral("/sub/../")).toLocal8Bit());
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("sub"))));
        const QString root = AppDataPaths::managedRoot();
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the altered HOME to the tests after it.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QCOMPARE(root, m_home.filePath(QStringLiteral("Documents/Quorvane")));
    }

    void managedSubfolderGetters_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<QString>("relative");
        QTest::addRow("imports") << Getter(&AppDataPaths::importsDir) << "Imports";
        QTest::addRow("recipes") << Getter(&AppDataPaths::exportsRecipesDir) << "Exports/Recipes";
        QTest::addRow("inventory") << Getter(&AppDataPaths::exportsInventoryDir) << "Exports/Inventory";
        QTest::addRow("reference profiles") << Getter(&AppDataPaths::exportsReferenceProfilesDir) << "Exports/Reference Profiles";
        QTest::addRow("comparisons") << Getter(&AppDataPaths::exportsComparisonsDir) << "Exports/Comparisons";
        QTest::addRow("production") << Getter(&AppDataPaths::exportsProductionDir) << "Exports/Production";
        QTest::addRow("reports") << Getter(&AppDataPaths::exportsReportsDir) << "Exports/Reports";
        QTest::addRow("labels") << Getter(&AppDataPaths::exportsLabelsDir) << "Exports/Labels";
        QTest::addRow("backups") << Getter(&AppDataPaths::managedBackupsDir) << "Backups";
        QTest::addRow("support") << Getter(&AppDataPaths::supportDir) << "Support";
    }
    // The folder is absent before the call and present after it, so the getter itself creates it,
    // including the parents such as Exports.
    void managedSubfolderGetters()
    {
        QFETCH(Getter, getter);
        QFETCH(QString, relative);
        const QString expected = m_home.filePath(QStringLiteral("Documents/Quorvane/") + relative);
        QVERIFY(!QFileInfo::exists(expected));
        QCOMPARE(getter(), expected);
        QVERIFY(QFileInfo(expected).isDir());
    }

    // The caller gets the full path even when the folder could not be made, so the returned string
    // is no proof that it exists; only the warning tells. The "/./" in the argument must be gone
    // from the result.
    void managedSubdirReportsFailureOnlyInLog()
    {
        const QString root = m_home.filePath(QStringLiteral("root"));
        QVERIFY(writeFile(root + QStringLiteral("/Support"), "file, not folder"));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("AppDataPaths: failed to create directory %1/Support")
                                            .arg(root)));
        QCOMPARE(AppDataPaths::managedSubdir(root + QStringLiteral("/./"), QStringLiteral("Support")),
                 root + QStringLiteral("/Support"));
    }

    // A warning or critical text may contain the temporary home, which is known only at run time,
    // hence the placeholder in the rows.
    void ensureManagedFolderTree_data()
    {
        QTest::addColumn<QStringList>("blocked");   // paths below home made into plain files
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("warnings");    // "%HOME%" stands for the home folder
        QTest::addColumn<QString>("critical");
        QTest::addRow("all created") << QStringList() << QString() << QString() << QStringList() << QString();
        // One blocked subfolder is enough to make the whole result a failure, with a code that
        // differs from that of a missing root.
        QTest::addRow("subfolder blocked")
            << QStringList{QStringLiteral("Documents/Quorvane/Exports/Labels")}
            << QStringLiteral("managed_subfolder_unavailable")
            << QStringLiteral("A managed subfolder could not be created.")
            << QStringList{QStringLiteral("AppDataPaths: failed to create directory "
                                          "%HOME%/Documents/Quorvane/Exports/Labels")}
            << QString();
        // All three places are blocked. In the data folder the parent UserExchange is the plain
        // file, so the Quorvane folder below it cannot be created either, and the last attempt is
        // logged as critical.
        QTest::addRow("no place for the root")
            << QStringList{QStringLiteral("Documents/Quorvane"), QStringLiteral("Quorvane"),
                           QStringLiteral(".qttest/share/QuorvaneTest/UserExchange")}
            << QStringLiteral("managed_root_unavailable")
            << QStringLiteral("The Quorvane folder could not be created.")
            << QStringList{QStringLiteral("AppDataPaths: cannot create Documents/Quorvane; trying Home."),
                           QStringLiteral("AppDataPaths: cannot create Home/Quorvane; trying AppData.")}
            << QStringLiteral("AppDataPaths: cannot create managed folder at "
                              "%HOME%/.qttest/share/QuorvaneTest/UserExchange/Quorvane");
    }
    void ensureManagedFolderTree()
    {
        QFETCH(QStringList, blocked);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QStringList, warnings);
        QFETCH(QString, critical);
        for (const QString &relative : blocked)
            QVERIFY(writeFile(m_home.filePath(relative), "not a folder"));
        // The loop takes each warning by value because replace edits the string in place, and the
        // list from QFETCH should keep its placeholders.
        for (QString warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning.replace(QStringLiteral("%HOME%"), m_home.path())));
        if (!critical.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(critical.replace(QStringLiteral("%HOME%"), m_home.path())));

        const OperationStatus status = AppDataPaths::ensureManagedFolderTree();
        QCOMPARE(status.code, code);
        // An empty code is how the rows mark success, so ok and the code must agree.
        QCOMPARE(status.ok, code.isEmpty());
        QCOMPARE(status.message, message);
        if (status.ok) {
            // The full tree is checked only on success and in Documents, as no row expects success
            // with a fallback root. Exports is listed on its own as well as through its
            // subfolders.
            const QString root = m_home.filePath(QStringLiteral("Documents/Quorvane"));
            const QStringList all = {"Imports", "Exports", "Exports/Recipes", "Exports/Inventory",
                                     "Exports/Reference Profiles", "Exports/Comparisons",
                                     "Exports/Production", "Exports/Reports", "Exports/Labels",
                                     "Backups", "Support"};
            for (const QString &sub : all)
                QVERIFY2(QFileInfo(root + QLatin1Char('/') + sub).isDir(), qPrintable(sub));
        }
    }

private:
    // These helpers only build paths. They create nothing and do not go through AppDataPaths, so
    // the tests can check a location independently of the getters and see whether a folder was
    // missing beforehand.
    static QString dataDir() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    static QString dataPath(const QString &name) { return dataDir() + QLatin1Char('/') + name; }
    static QString backupDir() { return dataPath(QStringLiteral("backup")); }

    // Lives as long as the test object; QTemporaryDir deletes the folder when it is destroyed.
    QTemporaryDir m_home;
    // Moves only when a test advances or sets it, so stamps depend on the steps of a test and not
    // on how long it runs.
    ManualClock m_clock;
};

QTEST_GUILESS_MAIN(TestAppDataPaths)
#include "TestAppDataPaths.moc"
