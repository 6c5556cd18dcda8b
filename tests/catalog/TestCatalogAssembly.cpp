/*
 * Runs assembleIngredientCatalog on real files and checks what a start-up loads, merges, repairs,
 * writes and reports. A test prepares the classified table, the intelligence file and, where
 * needed, a saved catalog or user marks, then calls boot() once or more to play successive starts.
 * Each boot() begins with empty objects, so rows and marks pass from one start to the next through
 * the data directory alone. init() empties that directory and rewrites both input files before
 * each test, which keeps the tests independent of their order.
 */
#include "support/CatalogFixtures.h"
#include "support/LogCapture.h"

#include "platform/AppDataPaths.h"
#include "catalog/CatalogAssembly.h"
#include "catalog/IngredientUsageTracker.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/IngredientUserMetaStore.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/Clock.h"
#include "platform/InstallDataPath.h"
#include "catalog/IngredientCatalogFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/DiagnosticSwitches.h"

#include <QDir>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace CatalogFixtures;

namespace {

/** One start-up: what the main window holds afterwards. */
struct Boot
{
    CatalogAssemblyResult result;
    IngredientCatalog catalog;
    IngredientIntelligenceMap intelligence;
    IngredientUserMetaStore userMeta;

    // The id must match exactly, case included. The pointer leads into this object's catalog, so
    // it is valid only while the Boot lives and its catalog is unchanged; an unknown id gives
    // null.
    const Ingredient *row(const QString &id) const
    {
        for (const Ingredient &r : catalog) {
            if (r.id == id)
                return &r;
        }
        return nullptr;
    }
    QStringList ids() const
    {
        QStringList list;
        for (const Ingredient &r : catalog)
            list << r.id;
        return list;
    }
    bool hasMessage(const QString &title) const
    {
        for (const CatalogAssemblyMessage &m : result.messages) {
            if (m.title == title)
                return true;
        }
        return false;
    }
};

// The order is part of the contract: tests expect it in ids() and edit krillmeal as row 0 and
// wheatflour as row 1 of the saved catalog.
QList<CsvRow> defaultRows()
{
    CsvRow krill = row("krillmeal", "Krill Meal").withAmino(12);
    CsvRow wheat = row("wheatflour", "Wheat Flour");
    wheat.category = "Cereal";
    wheat.protein = "12";
    CsvRow hemp = row("hempoil", "Hemp Oil");
    hemp.category = "Oil";
    hemp.state = "liquid";
    return {krill, wheat, hemp};
}

// For krillmeal, tests read the first number back as binding, the third as digestibility and the
// fourth as attraction. Its digestibility of 0.85 differs from the table's 0.8, which shows which
// source a value came from.
QJsonObject defaultIntelligence()
{
    return {{"krillmeal", intelligence(0.35, 0.25, 0.85, 0.9, 0.55)},
            {"wheatflour", intelligence(0.7, 0.3, 0.75, 0.2, 0.65)},
            {"hempoil", intelligence(0.1, 0.05, 0.9, 0.5, 0.92)}};
}

// Builds a row as the saved file holds it, with both flag keys present. The legacy test takes
// these keys out again to imitate files that lack them.
QJsonObject rowJson(const QString &id, const QString &name, bool userAdded, bool userModified)
{
    return {{"id", id}, {"name", name}, {"category", "Marine Protein"}, {"tab", "dry"}, {"unit", "g"},
            {"protein", 65}, {"userAdded", userAdded}, {"userModified", userModified}};
}

} // namespace

class TestCatalogAssembly : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void firstStartWritesEveryBuiltInRow();
    void unchangedRestartDoesNotRewrite();
    void handedWriteIsLeftToTheCaller_data();
    void handedWriteIsLeftToTheCaller();
    void newBuiltInRowIsAppended();
    void legacyFileIsBackedUpAndTagged_data();
    void legacyFileIsBackedUpAndTagged();
    void damagedFileIsRestoredFromBackup();
    void damagedFileWithoutBackupIsMovedAside();
    void catalogThatCannotBeMovedAsideIsProtected();
    void userMarksSurviveRestarts();
    void damagedUserMarks_data();
    void damagedUserMarks();
    void editedValuesSurviveRestarts_data();
    void editedValuesSurviveRestarts();
    void untouchedRowLosesFalseModifiedFlag();
    void unreadableClassifiedCatalog();
    void fingerprintDump_data();
    void fingerprintDump();

private:
    /** A start-up; with `submitWrite` set, the catalog's write is handed to it. */
    Boot boot(const std::function<void(const IngredientCatalog &)> &submitWrite = {}) const;
    QString catalogPath() const { return AppDataPaths::ingredientsFile(); }
    QString csvPath() const { return m_install.filePath("catalog.csv"); }
    QString intelligencePath() const { return m_install.filePath("ingredient_intelligence.json"); }
    /** Makes the boot find rows edited as the catalog tab would: loads, changes, saves. */
    void editSavedCatalog(const std::function<void(IngredientCatalog &)> &edit) const;

    QTemporaryDir m_home;
    QTemporaryDir m_install;
    // Installed as the global clock by address, so cleanupTestCase() must withdraw it before this
    // object is destroyed.
    ManualClock m_clock;
};

void TestCatalogAssembly::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_install.isValid());
    // The home directory, application name and test mode are set before the first path is asked
    // for, because init() deletes the whole data directory.
    qputenv("HOME", m_home.path().toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("QvnAssemblyTest"));
    QStandardPaths::setTestModeEnabled(true);
    setInstallDataDirOverride(m_install.path());
    // A missing file installs the built-in registry.
    QCOMPARE(QvnCategoryRegistry::instance().ensureLoaded(m_install.filePath("no_registry.json")).code, QStringLiteral("file_missing"));
    // Lets debug lines of this category through; several tests count tagged log lines with
    // LogCapture.
    setExtraLogFilterRules(QStringLiteral("qvn.catalog.debug=true"));
    Clock::setInstance(&m_clock);
}

void TestCatalogAssembly::cleanupTestCase()
{
    Clock::setInstance(nullptr);
    setInstallDataDirOverride(QString());
}

// Qt Test calls this before each test function and also before each data row, so rows of one table
// share no files either. The input files are written anew because some tests replace or delete
// them.
void TestCatalogAssembly::init()
{
    QDir(AppDataPaths::dataDir()).removeRecursively();
    QVERIFY(writeCsv(csvPath(), defaultRows()));
    QVERIFY(writeIntelligence(intelligencePath(), defaultIntelligence()));
    // A value inherited from the environment would otherwise turn on the dump that
    // fingerprintDump() examines.
    qunsetenv("QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG");
    applyDiagnosticSwitches();
    m_clock.advanceMs(5000);
}

// With no callback the assembly writes the catalog file itself and reports it as saved. With one,
// it passes the rows on and reports saveSubmitted instead.
Boot TestCatalogAssembly::boot(const std::function<void(const IngredientCatalog &)> &submitWrite) const
{
    Boot b;
    CatalogAssemblyInputs inputs;
    inputs.dataDir = AppDataPaths::dataDir();
    inputs.classifiedCatalogPath = csvPath();
    inputs.intelligencePath = intelligencePath();
    inputs.submitCatalogWrite = submitWrite;
    b.result = assembleIngredientCatalog(inputs, b.catalog, b.intelligence, b.userMeta);
    return b;
}

// Needs a catalog file on disk, so callers boot once before. A failed check in here leaves only
// this helper: the test is marked as failed, but its remaining lines still run.
void TestCatalogAssembly::editSavedCatalog(const std::function<void(IngredientCatalog &)> &edit) const
{
    IngredientCatalog saved;
    QVERIFY(loadIngredientCatalogJson(catalogPath(), &saved));
    edit(saved);
    QVERIFY(saveIngredientCatalogJson(catalogPath(), saved).ok);
}

void TestCatalogAssembly::firstStartWritesEveryBuiltInRow()
{
    LogCapture log;
    const Boot b = boot();
    QVERIFY(b.result.firstStart);
    QVERIFY(b.result.saved);
    QVERIFY(b.result.messages.isEmpty());
    QCOMPARE(b.ids(), (QStringList{"krillmeal", "wheatflour", "hempoil"}));
    // On a first start no row comes from a saved file, so all three built-in rows count as newly
    // merged.
    QCOMPARE(b.result.counters.mergedNewDefaultCount, 3);
    for (const Ingredient &r : b.catalog) {
        QVERIFY(!r.userAdded && !r.userModified);
        QCOMPARE(r.matchMethod, QStringLiteral("Exact Database"));
    }
    // Enriched: the intelligence record's binding, not the table's.
    QCOMPARE(b.row("krillmeal")->binding.value, 0.35);

    IngredientCatalog saved;
    IngredientCatalogLoadReport report;
    QVERIFY(loadIngredientCatalogJson(catalogPath(), &saved, &report));
    QCOMPARE(saved.size(), 3);
    QCOMPARE(report.schemaVersion, 3);
    // The flag keys are written even when both flags are false, as they are for these rows. A file
    // without them is taken for a legacy one and migrated at the next start.
    QVERIFY(report.sawUserFlagKeys);
    // Reading 0.35 back from disk shows that the rows were enriched before they were written, not
    // only in memory.
    QCOMPARE(saved.at(0).binding.value, 0.35);
    QCOMPARE(log.linesContaining("[CATALOG_BOOT]").size(), 1);
    QVERIFY(log.linesContaining("[CATALOG_BOOT]").first().contains("loadedUserCount=0 mergedNewDefaultCount=3"));
}

void TestCatalogAssembly::unchangedRestartDoesNotRewrite()
{
    boot();
    const QByteArray before = readBytes(catalogPath());
    // Equal bytes alone would not reveal a rewrite with the same content; the modification time
    // does.
    const QDateTime modified = QFileInfo(catalogPath()).lastModified();
    LogCapture log;
    const Boot b = boot();
    QVERIFY(!b.result.firstStart);
    QVERIFY(!b.result.saved);
    QCOMPARE(readBytes(catalogPath()), before);
    QCOMPARE(QFileInfo(catalogPath()).lastModified(), modified);
    QVERIFY(log.linesContaining("[QVN_CATALOG_BOOT_SAVE]").isEmpty());
    // The rows that counted as merged on the first start now count as loaded, so there is nothing
    // new to save.
    QCOMPARE(b.result.counters.loadedUserCount, 3);
    QCOMPARE(b.result.counters.mergedNewDefaultCount, 0);
    QCOMPARE(b.catalog.size(), 3);
}

void TestCatalogAssembly::newBuiltInRowIsAppended()
{
    boot();
    editSavedCatalog([](IngredientCatalog &c) {
        Ingredient mine;
        mine.id = "my_mix";
        mine.name = "My Mix";
        mine.userAdded = mine.userModified = true;
        c.append(mine);
    });
    QList<CsvRow> rows = defaultRows();
    // Placed second in the table, yet expected last in the catalog: saved rows keep their order
    // and new built-in rows follow them.
    rows.insert(1, row("tigernut", "Tiger Nut"));
    // The insertion moved wheatflour from index 1 to 2. Were the blanks and capitals of its id to
    // matter, it would be appended as a second new row and the merge count below would be 2.
    rows[2].id = " WheatFlour "; // the same ingredient as the saved row, spelt differently
    QVERIFY(writeCsv(csvPath(), rows));

    LogCapture log;
    const Boot b = boot();
    QCOMPARE(b.ids(), (QStringList{"krillmeal", "wheatflour", "hempoil", "my_mix", "tigernut"}));
    QCOMPARE(b.result.counters.mergedNewDefaultCount, 1);
    QVERIFY(!b.row("tigernut")->userAdded && !b.row("tigernut")->userModified);
    QVERIFY(b.result.saved);
    QCOMPARE(log.linesContaining("[QVN_CATALOG_BOOT_SAVE]").size(), 1);
    // Three saved rows were also found in the table: krillmeal, wheatflour and hempoil. The user's
    // my_mix has no counterpart there and is not counted.
    QVERIFY(log.linesContaining("[CATALOG_MERGE] action=kept_existing_user_row count=3").size() == 1);

    IngredientCatalog saved;
    QVERIFY(loadIngredientCatalogJson(catalogPath(), &saved));
    QCOMPARE(saved.size(), 5);
    QCOMPARE(saved.last().id, QStringLiteral("tigernut"));
    QVERIFY(saved.at(3).userAdded);
}

// A handedRows of -1 stands for no hand-over at all. The 4 is made up of three saved rows and the
// new tigernut.
void TestCatalogAssembly::handedWriteIsLeftToTheCaller_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<bool>("newBuiltInRow");
    QTest::addColumn<int>("handedRows");
    QTest::addRow("first start") << false << false << 3;
    QTest::addRow("new built-in row") << true << true << 4;
    QTest::addRow("nothing changed") << true << false << -1;
}

void TestCatalogAssembly::handedWriteIsLeftToTheCaller()
{
    QFETCH(bool, savedBefore);
    QFETCH(bool, newBuiltInRow);
    QFETCH(int, handedRows);
    // This start gets no callback, so it puts the file on disk that the start under test will
    // find.
    if (savedBefore)
        boot();
    if (newBuiltInRow) {
        QList<CsvRow> rows = defaultRows();
        rows.append(row("tigernut", "Tiger Nut"));
        QVERIFY(writeCsv(csvPath(), rows));
    }
    const QByteArray before = savedBefore ? readBytes(catalogPath()) : QByteArray();

    // Collecting the catalogs in a list makes a second call of the callback visible, which a
    // single variable would hide.
    QList<IngredientCatalog> handed;
    const Boot b = boot([&handed](const IngredientCatalog &catalog) { handed.append(catalog); });
    // The file is the caller's to write: the assembly leaves it as it found it.
    QCOMPARE(QFileInfo::exists(catalogPath()), savedBefore);
    if (savedBefore)
        QCOMPARE(readBytes(catalogPath()), before);
    QVERIFY(!b.result.saved);
    QVERIFY(b.result.messages.isEmpty());
    QCOMPARE(b.result.saveSubmitted, handedRows >= 0);
    QCOMPARE(handed.size(), handedRows >= 0 ? 1 : 0);
    if (handedRows < 0)
        return;
    QCOMPARE(handed.first().size(), handedRows);
    for (int i = 0; i < handedRows; ++i)
        QCOMPARE(handed.first().at(i).id, b.catalog.at(i).id);
    // What is handed is what an in-place write would have stored.
    QVERIFY(saveIngredientCatalogJson(catalogPath(), handed.first()).ok);
    const QByteArray handedBytes = readBytes(catalogPath());
    // Puts the disk back to where it was before the hand-over: no file for a first start, or the
    // earlier bytes. The start that follows writes in place from the same point, so its bytes can
    // be compared with those of the handed catalog.
    QVERIFY(QFile::remove(catalogPath()));
    if (savedBefore)
        QVERIFY(writeFileAtomically(catalogPath(), before).ok);
    boot();
    QCOMPARE(readBytes(catalogPath()), handedBytes);
}

// Each row has one reason to migrate or two: a version that is absent or below 3, or missing flag
// keys. Flags do not help an old version, and version 3 does not help a file without flags. A
// version of -1 leaves the key out.
void TestCatalogAssembly::legacyFileIsBackedUpAndTagged_data()
{
    QTest::addColumn<int>("schemaVersion");
    QTest::addColumn<bool>("withFlags");
    QTest::addRow("no schema version") << -1 << false;
    QTest::addRow("schema 2 with flags") << 2 << true;
    QTest::addRow("schema 3 without flags") << 3 << false;
}

void TestCatalogAssembly::legacyFileIsBackedUpAndTagged()
{
    QFETCH(int, schemaVersion);
    QFETCH(bool, withFlags);
    QJsonArray rows;
    for (const auto &[id, name] : {std::pair{"krillmeal", "Krill Meal"}, std::pair{"old_custom", "Old Custom"}}) {
        // Both flags start as true, even for the built-in krillmeal. In the schema 2 case this
        // shows that migration overrules stored flags instead of adopting them.
        QJsonObject o = rowJson(id, name, true, true);
        if (!withFlags) {
            o.remove("userAdded");
            o.remove("userModified");
        }
        rows.append(o);
    }
    QJsonObject root{{"ingredients", rows}};
    if (schemaVersion >= 0)
        root.insert("schemaVersion", schemaVersion);
    const QByteArray legacy = QJsonDocument(root).toJson();
    // init() has removed the data directory and no start has made it again, so it must exist
    // before the file can be written.
    QDir().mkpath(AppDataPaths::dataDir());
    QVERIFY(writeBytes(catalogPath(), legacy));

    const Boot b = boot();
    QVERIFY(b.result.counters.needsFlagMigration);
    QVERIFY(b.result.saved);
    const Ingredient *builtIn = b.row("krillmeal");
    const Ingredient *custom = b.row("old_custom");
    QVERIFY(builtIn && custom);
    // Migration tags by origin: a row whose id is in the classified table becomes an untouched
    // built-in row, and a row unknown to the table becomes the user's own.
    QVERIFY(!builtIn->userAdded && !builtIn->userModified);
    QVERIFY(custom->userAdded && custom->userModified);
    QCOMPARE(b.catalog.size(), 4); // the two other built-in rows were appended

    // The dated backup must hold the bytes from before the migration, since the catalog file
    // itself is rewritten in the new form. A rolling copy is kept beside it in its own folder.
    const QStringList dated = QDir(AppDataPaths::backupsDir()).entryList({"ingredient_catalog_backup_*.json"});
    QCOMPARE(dated.size(), 1);
    QCOMPARE(readBytes(AppDataPaths::backupsDir() + "/" + dated.first()), legacy);
    QCOMPARE(QDir(AppDataPaths::rollingBackupDir()).entryList({"ingredients_*.json"}).size(), 1);

    IngredientCatalogLoadReport report;
    IngredientCatalog saved;
    QVERIFY(loadIngredientCatalogJson(catalogPath(), &saved, &report));
    QCOMPARE(report.schemaVersion, 3);
    QVERIFY(report.sawUserFlagKeys);
}

void TestCatalogAssembly::damagedFileIsRestoredFromBackup()
{
    boot();
    AppDataPaths::rotateBackup(catalogPath(), AppDataPaths::rollingCopiesKept);
    const QByteArray good = readBytes(catalogPath());
    // Cut off inside the array, so the text cannot be parsed as JSON.
    QVERIFY(writeBytes(catalogPath(), "{\"ingredients\": [ truncated"));

    const Boot b = boot();
    QVERIFY(b.hasMessage("Data recovered"));
    QCOMPARE(b.result.messages.first().severity, CatalogAssemblyMessage::Severity::Warning);
    QVERIFY(!b.result.catalogFileProtected);
    QCOMPARE(b.catalog.size(), 3);
    // After the restore the start goes on as an ordinary one: the rows count as loaded from the
    // user's file, not as newly merged.
    QCOMPARE(b.result.counters.loadedUserCount, 3);
    QCOMPARE(readBytes(catalogPath()), good);
    QCOMPARE(readBytes(catalogPath() + ".corrupted"), QByteArray("{\"ingredients\": [ truncated"));
}

void TestCatalogAssembly::damagedFileWithoutBackupIsMovedAside()
{
    QDir().mkpath(AppDataPaths::dataDir());
    const QByteArray damaged("not json at all");
    QVERIFY(writeBytes(catalogPath(), damaged));
    // Two marks with different fates. krillmeal is a built-in row and gets its favourite back,
    // while my_mix has no row in the rebuilt catalog, so its mark counts as stale.
    IngredientUserMetaStore marks;
    Ingredient mine;
    mine.id = "my_mix";
    mine.owned = true;
    marks.setEntry(mine, IngredientUserMeta::fromIngredient(mine));
    Ingredient krill;
    krill.id = "krillmeal";
    krill.favourite = true;
    marks.setEntry(krill, IngredientUserMeta::fromIngredient(krill));
    QVERIFY(marks.save(AppDataPaths::ingredientUserMetaFile()).ok);
    const QByteArray metaBefore = readBytes(AppDataPaths::ingredientUserMetaFile());

    const Boot b = boot();
    QVERIFY(b.hasMessage("Ingredients file damaged"));
    QCOMPARE(b.result.messages.size(), 1);
    const CatalogAssemblyMessage &notice = b.result.messages.first();
    QCOMPARE(notice.severity, CatalogAssemblyMessage::Severity::Warning);
    QVERIFY2(notice.text.contains(catalogPath() + ".corrupted"), qPrintable(notice.text));
    QVERIFY2(notice.text.contains("built-in catalog"), qPrintable(notice.text));
    QCOMPARE(notice.noticeFile, catalogPath());
    // The damaged file is moved aside unchanged and the start goes on as a first
    // start: the built-in rows become the user's file, with its first rolling copy.
    QVERIFY(!b.result.catalogFileProtected);
    QVERIFY(b.result.firstStart);
    QVERIFY(b.result.saved);
    QCOMPARE(readBytes(catalogPath() + ".corrupted"), damaged);
    IngredientCatalog written;
    QVERIFY(loadIngredientCatalogJson(catalogPath(), &written));
    QCOMPARE(written.size(), 3);
    // value(0) gives an empty string if there is no copy, so a missing copy fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(readBytes(AppDataPaths::rollingCopies(catalogPath()).value(0)), readBytes(catalogPath()));
    QCOMPARE(b.catalog.size(), 3);
    QVERIFY(b.row("krillmeal")->favourite);
    // The marks of ingredients the damaged file held are kept, not dropped.
    QCOMPARE(b.result.staleUserMetaEntries, 1);
    QVERIFY(b.userMeta.find("my_mix"));
    // Equal bytes prove that the marks file was not rewritten without the stale entry. Should
    // my_mix come back, its mark is still there.
    QCOMPARE(readBytes(AppDataPaths::ingredientUserMetaFile()), metaBefore);

    // Until the notice was shown a restart repeats it; then it is gone, and the
    // kept file is neither read again nor copied a second time.
    const Boot again = boot();
    QVERIFY(again.hasMessage("Ingredients file damaged"));
    // The acknowledgement needs the file named by the notice, not its title. Merely starting again
    // does not count as having shown it.
    acknowledgeDataFileNotice(again.result.messages.first().noticeFile);
    const Boot shown = boot();
    QVERIFY(shown.result.messages.isEmpty());
    QCOMPARE(QDir(AppDataPaths::dataDir()).entryList({"*.corrupted"}, QDir::Files),
             QStringList{"ingredients.json.corrupted"});
}

void TestCatalogAssembly::catalogThatCannotBeMovedAsideIsProtected()
{
    // A folder holds the file's name: it cannot be read nor moved, so nothing
    // may write there; the session runs on the built-in rows.
    QVERIFY(QDir().mkpath(catalogPath()));
    const Boot b = boot();
    QCOMPARE(b.result.messages.size(), 1);
    // Critical rather than the warning used when the file could be moved aside, because here the
    // user's file stays blocked for the session.
    QCOMPARE(b.result.messages.first().severity, CatalogAssemblyMessage::Severity::Critical);
    QVERIFY(b.result.catalogFileProtected);
    QVERIFY(!b.result.saved);
    QVERIFY(QFileInfo(catalogPath()).isDir());
    QCOMPARE(b.catalog.size(), 3);
    // No move took place, so there must be neither a kept file nor a marker for a notice to be
    // repeated.
    QVERIFY(QDir(AppDataPaths::dataDir()).entryList({"*.corrupted", "*.notice-pending"}).isEmpty());
}

void TestCatalogAssembly::userMarksSurviveRestarts()
{
    // Not const, as the tracker and the controller work on its catalog and marks through pointers.
    // Being declared first, it is also destroyed after them.
    Boot first = boot();
    IngredientUsageTracker tracker;
    tracker.bind(&first.catalog, &first.userMeta);
    IngredientUserMetaController controller;
    controller.bind(&first.catalog, &first.userMeta, &tracker, AppDataPaths::ingredientUserMetaFile());
    QVERIFY(controller.setFavourite("krillmeal", true));
    QVERIFY(controller.setHidden("wheatflour", true));
    QVERIFY(controller.setOwned("hempoil", true));
    // The id is given in capitals and must still reach krillmeal.
    QVERIFY(controller.recordIngredientUse("KRILLMEAL"));

    // Nothing was saved by hand: the new start sees the marks only because the controller wrote
    // them to the file it was bound to.
    const Boot b = boot();
    QVERIFY(b.result.userMetaLoaded);
    QVERIFY(b.row("krillmeal")->favourite);
    QCOMPARE(b.row("krillmeal")->usageCount, 1);
    // The manual clock has not been moved since the use was recorded, so the stored time can be
    // compared with the present one.
    QCOMPARE(b.row("krillmeal")->lastUsedAt, m_clock.currentUtc());
    QVERIFY(b.row("wheatflour")->hidden);
    QVERIFY(!b.row("wheatflour")->favourite);
    QVERIFY(b.row("hempoil")->owned);
    QVERIFY(b.row("krillmeal")->owned); // a used ingredient joins My Ingredients
    QVERIFY(!b.row("wheatflour")->owned);
}

void TestCatalogAssembly::damagedUserMarks_data()
{
    QTest::addColumn<bool>("withCopy");
    QTest::addRow("restored from its rolling copy") << true;
    QTest::addRow("no copy: run on without marks") << false;
}

void TestCatalogAssembly::damagedUserMarks()
{
    QFETCH(bool, withCopy);
    boot();
    IngredientUserMetaStore marks;
    Ingredient krill;
    krill.id = "krillmeal";
    krill.favourite = true;
    marks.setEntry(krill, IngredientUserMeta::fromIngredient(krill));
    const QString path = AppDataPaths::ingredientUserMetaFile();
    QVERIFY(marks.save(path).ok);
    if (withCopy)
        AppDataPaths::rotateBackup(path, AppDataPaths::rollingCopiesKept);
    // Valid JSON, but with an array at the root. Damage is thus more than a syntax error; a wrong
    // shape counts too.
    QVERIFY(writeBytes(path, "[\"damaged\"]"));

    const Boot b = boot();
    // In the case without a copy the start still succeeds, with an empty store and no favourite on
    // the row.
    QCOMPARE(b.result.userMetaLoaded, withCopy);
    QCOMPARE(b.row("krillmeal")->favourite, withCopy);
    QCOMPARE(b.userMeta.size(), withCopy ? 1 : 0);
    // The damaged file is kept aside before any save of the marks may replace it;
    // without a copy it is moved, so the next start finds nothing damaged.
    QCOMPARE(readBytes(path + ".corrupted"), QByteArray("[\"damaged\"]"));
    QCOMPARE(QFileInfo::exists(path), withCopy);
    QVERIFY(b.hasMessage(withCopy ? "Ingredient preferences recovered" : "Ingredient preferences damaged"));
}

// One row for each kind of value a user may edit: scores that the intelligence file also supplies,
// and plain values that come from the table.
void TestCatalogAssembly::editedValuesSurviveRestarts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addRow("binding") << "binding";
    QTest::addRow("solubility") << "solubility";
    QTest::addRow("density") << "density";
    QTest::addRow("category") << "category";
    QTest::addRow("protein") << "protein";
}

void TestCatalogAssembly::editedValuesSurviveRestarts()
{
    QFETCH(QString, field);
    boot();
    editSavedCatalog([&field](IngredientCatalog &c) {
        Ingredient &krill = c[0];
        // Set along with the value, because the flag is what marks the row as edited. The next
        // start tests whether the flag is justified and must find a real difference.
        krill.userModified = true;
        if (field == "binding") {
            krill.binding.set(0.8); // a round tenth, as users type them
            krill.bindingRating.set(0.8);
        } else if (field == "solubility") {
            krill.solubility.set(0.6);
        } else if (field == "density") {
            krill.density.set(0.71);
        } else if (field == "category") {
            krill.category = "Bird Food";
        } else {
            krill.protein.set(61);
        }
    });

    // Two restarts, because the first may itself write the file. A value kept in memory but lost
    // on saving would show up only in the second.
    for (int restart = 0; restart < 2; ++restart) {
        const Boot b = boot();
        const Ingredient *krill = b.row("krillmeal");
        QVERIFY(krill);
        QVERIFY2(krill->userModified, qPrintable(field));
        // A repair here would mean that the edit was mistaken for a generated default and its flag
        // cleared.
        QCOMPARE(b.result.counters.repairedModifiedFlags, 0);
        if (field == "binding") {
            // The intelligence file says 0.35 for this row; finding 0.8 shows that enrichment
            // leaves the edited score alone.
            QCOMPARE(krill->binding.value, 0.8);
            QCOMPARE(krill->bindingRating.value, 0.8);
        } else if (field == "solubility") {
            QCOMPARE(krill->solubility.value, 0.6);
        } else if (field == "density") {
            QCOMPARE(krill->density.value, 0.71);
        } else if (field == "category") {
            QCOMPARE(krill->category, QStringLiteral("Bird Food"));
        } else {
            QCOMPARE(krill->protein.value, 61.0);
        }
    }
}

void TestCatalogAssembly::untouchedRowLosesFalseModifiedFlag()
{
    boot();
    // Flagged, but holding only the generated scores and values of older files.
    editSavedCatalog([](IngredientCatalog &c) {
        // Only the flag is set and one score removed, neither of which is an edit. The empty
        // attraction lets the test see that a cleared row is filled again.
        c[0].userModified = true;
        c[0].attraction.clear();
        c[1].userModified = true;
        // A name that differs from the table's is a real edit, so this flag has to stay.
        c[1].name = "My Own Flour";
    });
    qputenv("QVN_DEBUG_CATALOG_MODIFIED", "1");
    applyDiagnosticSwitches();
    LogCapture log;
    const Boot b = boot();
    // Switched off again before the checks, since a failing check leaves the method at once and
    // would carry the switch into later tests.
    qunsetenv("QVN_DEBUG_CATALOG_MODIFIED");
    applyDiagnosticSwitches();
    QCOMPARE(b.result.counters.repairedModifiedFlags, 1);
    QVERIFY(b.result.saved);
    QVERIFY(!b.row("krillmeal")->userModified);
    // Cleared rows get their default intelligence again.
    QVERIFY(b.row("krillmeal")->attraction.isSet());
    // Comes from the intelligence file, as the saved row had no attraction left.
    QCOMPARE(b.row("krillmeal")->attraction.value, 0.9);
    QVERIFY(b.row("wheatflour")->userModified);
    QCOMPARE(log.linesContaining("[CATALOG_MODIFIED_SKIP] id=wheatflour reason=genuine_user_rename").size(), 1);
    QCOMPARE(log.linesContaining("[CATALOG_MODIFIED_SET] id=krillmeal reason=cleared_false_positive_bundled_default")
                 .size(),
             1);
    // The first difference that is no edit: the generated digestibility (0.85 against the table's 0.8).
    QCOMPARE(log.linesContaining("[CATALOG_MODIFIED_DRIFT_IGNORED] id=krillmeal field=digestibility saved=0.85 "
                                 "bundled=0.8 reason=generated_score_default_ignored")
                 .size(),
             1);
    // The summary counts flagged rows only: krillmeal cleared, wheatflour kept. hempoil was never
    // flagged and appears in neither number.
    QCOMPARE(log.linesContaining("[CATALOG_MODIFIED_REPAIR_SUMMARY] cleared=1 keptGenuine=1").size(), 1);
}

void TestCatalogAssembly::unreadableClassifiedCatalog()
{
    // With neither a table nor a saved file there are no rows at all. The start then reports the
    // failure and writes no catalog, so an empty file cannot pass for the user's catalog later.
    QFile::remove(csvPath());
    Boot b = boot();
    QVERIFY(b.result.firstStart);
    QVERIFY(b.hasMessage("Ingredient load failed"));
    QCOMPARE(b.result.messages.first().text, "CSV could not be loaded:\n\n" + csvPath());
    QVERIFY(b.catalog.isEmpty());
    QVERIFY(!QFileInfo::exists(catalogPath()));
    QVERIFY(!b.result.userMetaLoaded);

    // On a later start the saved rows stay as they were read.
    QVERIFY(writeCsv(csvPath(), defaultRows()));
    // Still a first start, as the failed one left no file; it creates the saved catalog that the
    // next part relies on.
    boot();
    QFile::remove(csvPath());
    const QByteArray saved = readBytes(catalogPath());
    b = boot();
    // Once saved rows exist, a missing table is no longer reported: they carry the session, and
    // the file is left untouched.
    QVERIFY(b.result.messages.isEmpty());
    QCOMPARE(b.catalog.size(), 3);
    QVERIFY(!b.result.saved);
    QCOMPARE(readBytes(catalogPath()), saved);
}

// The value "0" counts as off although the variable is set, while "1" and "2" both turn the dump
// on.
void TestCatalogAssembly::fingerprintDump_data()
{
    QTest::addColumn<QByteArray>("switchValue");
    QTest::addColumn<bool>("intelligencePresent");
    QTest::addColumn<bool>("userRow");
    QTest::addRow("switch 0") << QByteArray("0") << true << false;
    QTest::addRow("first start equals construction") << QByteArray("1") << true << false;
    QTest::addRow("user row differs") << QByteArray("2") << true << true;
    QTest::addRow("missing intelligence") << QByteArray("1") << false << false;
}

void TestCatalogAssembly::fingerprintDump()
{
    QFETCH(QByteArray, switchValue);
    QFETCH(bool, intelligencePresent);
    QFETCH(bool, userRow);
    boot();
    if (userRow) {
        editSavedCatalog([](IngredientCatalog &c) {
            Ingredient mine;
            mine.id = "my_mix";
            mine.name = "My Mix";
            mine.userAdded = true;
            c.append(mine);
        });
    }
    // Removed only after the first start, so the saved rows are already enriched. What fails is
    // building the catalog afresh for the comparison.
    if (!intelligencePresent)
        QFile::remove(intelligencePath());
    const QString live = AppDataPaths::dataDir() + "/catalog_fingerprint_live.json";
    const QString payload = AppDataPaths::dataDir() + "/catalog_fingerprint_payload.txt";
    // Set after the preparing start, so the dump can come only from the second one.
    qputenv("QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG", switchValue);
    applyDiagnosticSwitches();
    boot();
    qunsetenv("QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG");
    applyDiagnosticSwitches();

    if (switchValue == "0") {
        QVERIFY(!QFileInfo::exists(live));
        QVERIFY(!QFileInfo::exists(payload));
        return;
    }
    const QJsonObject dump = QJsonDocument::fromJson(readBytes(live)).object();
    QCOMPARE(dump.value("emissionPoint").toString(), QStringLiteral("MainWindow_loadIngredients"));
    QCOMPARE(dump.value("constructionCsvPath").toString(), csvPath());
    QCOMPARE(dump.value("catalogCount").toInt(), userRow ? 4 : 3);
    // If the comparison catalog cannot be built, the dump names the error and leaves the verdict
    // out. A reader must therefore test for the key, as a missing verdict is not the same as
    // false.
    if (!intelligencePresent) {
        QVERIFY(dump.contains("constructionLoadError"));
        QVERIFY(!dump.contains("liveEqualsConstruction"));
        QVERIFY(!QFileInfo::exists(payload));
        return;
    }
    // The live catalog is compared with one built from the table and the intelligence file alone.
    // The user's row makes 4 against 3, so the verdict is false.
    QCOMPARE(dump.value("liveEqualsConstruction").toBool(), !userRow);
    QCOMPARE(dump.value("constructionCatalogCount").toInt(), 3);
    // The payload describes the freshly built catalog: it begins with 3 even when the live one has
    // 4 rows.
    QVERIFY(readBytes(payload).startsWith("count=3"));
}

QTEST_GUILESS_MAIN(TestCatalogAssembly)
#include "TestCatalogAssembly.moc"
