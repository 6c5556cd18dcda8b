/*
 * Drives a PersistenceManager against a real temporary folder and two fake tabs, and checks what
 * reaches the disk, what reaches the tabs and what the user is told. Data goes from a tab's change
 * signal through a delayed or immediate save to a file, and back from the file through a load into
 * the tab. The fakes count reads and log the calls that hand them data, so a test can tell a save
 * that ran from one that was held back. Writes finish in the background: a test must call
 * waitForPendingWrites() or flushPending() before it looks at a file. The tests also damage, block
 * or oversize files and check that the user's bytes survive beside or in place of the new ones.
 */
#include "core/AppSettings.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Clock.h"
#include "platform/DataFileRecovery.h"
#include "core/Ingredient.h"
#include "core/production/ProductionRecord.h"
#include "storage/PersistenceManager.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/SettingsFile.h"
#include "support/Builders.h"
#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::identityRow;
using TestSupport::writeFile;

namespace {

// Half the default of 500 ms. Tests on a ManualClock step over it without waiting; with the real
// clock it is long enough for a test to see a save still pending right after the signal.
constexpr std::chrono::milliseconds kShortDelay{250};

// Global because the two fakes know nothing of each other, yet startup order is checked across
// both. init() clears it; without that, calls of an earlier test would show up in the comparison.
QStringList g_calls; // order of host calls across both fake tabs

// Stands in for the recipe tab. Its setters store the list and emit the change signal at once, so
// a manager that took its own handover for a user edit would schedule a save, which the startup
// and repair tests would notice.
class FakeRecipesTab : public QObject, public RecipeWorkspaceHost
{
    Q_OBJECT
public:
    QList<RecipeFamily> myFamilies;
    QList<RecipeFamily> labFamilies;
    QList<Ingredient> catalog;
    // Off by default, so ingredientCatalog() gives null and recipe lines are not matched against
    // anything. Tests about ingredient indexes must set this as well as fill the catalog.
    bool hasCatalog = false;
    int setMyCalls = 0;
    int setLabCalls = 0;
    // Counts how often the manager fetched the list. Tests use it as the number of recipe saves
    // that ran: 0 means the timer has not fired, 2 would mean a doubled save.
    int myReads = 0;
    int labReads = 0;
    QList<int> unmatchedNotices;
    // Taken when the manager reads the list, so the difference to the time of the last signal is
    // the delay that was really kept.
    QList<qint64> myReadTimes; // on Clock::instance()

    // The interface makes this const, but a read must be counted. The cast is well defined because
    // the tests create the fakes as non-const objects.
    QList<RecipeFamily> getMyRecipeFamilies() const override
    {
        auto *self = const_cast<FakeRecipesTab *>(this);
        ++self->myReads;
        self->myReadTimes.append(Clock::instance().monotonicMs());
        return myFamilies;
    }
    // Assigns before it emits, so a slot that reads the tab back during the signal already sees
    // the new list.
    void setRecipeFamilies(const QList<RecipeFamily> &families) override
    {
        g_calls << QStringLiteral("setRecipeFamilies");
        ++setMyCalls;
        myFamilies = families;
        emit recipesChanged();
    }
    QList<RecipeFamily> labRecipeFamilies() const override
    {
        ++const_cast<FakeRecipesTab *>(this)->labReads;
        return labFamilies;
    }
    void setLabRecipeFamilies(const QList<RecipeFamily> &families) override
    {
        g_calls << QStringLiteral("setLabRecipeFamilies");
        ++setLabCalls;
        labFamilies = families;
        emit labRecipesChanged();
    }
    const QList<Ingredient> *ingredientCatalog() const override
    {
        return hasCatalog ? &catalog : nullptr;
    }
    // Keeps the counts in a list and not a sum, so a test can tell one notice for two lines, {2},
    // from two notices for one line each, {1, 1}.
    void notifyUnmatchedRecipeIngredients(int count) override { unmatchedNotices.append(count); }

signals:
    void recipesChanged();
    void labRecipesChanged();
};

// Stands in for the inventory tab. What a save reads (items, lots, supplier) is kept apart from
// what a load hands over (restoredItems, restoredLots, restoredSupplier), so a test can see which
// of the two ended up in a file.
class FakeInventoryTab : public QObject, public InventoryWorkspaceHost
{
    Q_OBJECT
public:
    QByteArray items = "12,2.5,kg,3,0.5,,Mill,\n";
    QByteArray restoredItems;
    QStringList unmatchedKeys;
    int restoreItemsCalls = 0;
    int applySettingsCalls = 0;
    int resetLotCalls = 0;
    QJsonObject lots{{"schemaVersion", 1}, {"lots", QJsonArray{QJsonObject{{"lotId", "L1"}}}}};
    QJsonObject restoredLots;
    int restoreLotCalls = 0;
    // Set to false to play a tab that refuses a file which is valid JSON but not a lot store it
    // can read, such as {"lots":"L1"}.
    bool acceptsLots = true;
    QByteArray supplier = R"({"schemaVersion":1,"ingredients":{}})";
    QByteArray restoredSupplier;
    int restoreSupplierCalls = 0;
    int itemReads = 0;
    int supplierReads = 0;

    void applySettings() override
    {
        g_calls << QStringLiteral("applySettings");
        ++applySettingsCalls;
    }
    // The stock read counts as one inventory save; startupWritesNothingBack() relies on it staying
    // 0 after a load.
    QByteArray inventoryAutosaveContent() const override
    {
        ++const_cast<FakeInventoryTab *>(this)->itemReads;
        return items;
    }
    // Emits inventoryChanged() in the middle of the restore. The manager must not take this for an
    // edit, since the save it starts also writes the lots and prices, which startup loads after
    // the stock.
    QStringList restoreInventoryAutosave(const QByteArray &content) override
    {
        g_calls << QStringLiteral("restoreInventoryAutosave");
        ++restoreItemsCalls;
        restoredItems = content;
        emit inventoryChanged();
        return unmatchedKeys;
    }
    // Reached when there is no lot file at all. A damaged file must not end up here, which
    // lotFileCases() checks through the counter.
    void resetLotStore() override
    {
        g_calls << QStringLiteral("resetLotStore");
        ++resetLotCalls;
    }
    // Returns three steps that share one object: the first declines the raw bytes, the second
    // takes the parsed root or refuses it, the third puts the accepted root in place. The shared
    // pointer is needed because the steps run after this function has returned; they also hold
    // `this`, so the tab must outlive the reader.
    LotStoreReader lotStoreReader(int) override
    {
        auto read = std::make_shared<QJsonObject>();
        return {[](const QByteArray &) { return false; },
                [this, read](const QJsonObject &root) {
                    // Counts the attempt before the answer, so a refused file still adds one here
                    // while restoredLots stays empty.
                    ++restoreLotCalls;
                    if (!acceptsLots)
                        return false;
                    *read = root;
                    // The root is only parked here. The tab's own state changes in the next step,
                    // so a refusal leaves it as it was.
                    return true;
                },
                [this, read] {
                    // Logged on taking over the store and not on reading it, so g_calls shows the
                    // moment the tab's lots change.
                    g_calls << QStringLiteral("restoreLotStore");
                    restoredLots = *read;
                }};
    }
    QJsonObject lotStoreJson() const override { return lots; }
    // Unlike the stock, this is also called with empty content: startup does so when there is no
    // price file, and a damaged file without a copy leads to the same.
    void restoreSupplierPriceStore(const QByteArray &content) override
    {
        g_calls << QStringLiteral("restoreSupplierPriceStore");
        ++restoreSupplierCalls;
        restoredSupplier = content;
    }
    // A price save writes these bytes unchanged, which lets tests compare the file with `supplier`
    // byte for byte.
    QByteArray supplierPriceStoreContent() const override
    {
        ++const_cast<FakeInventoryTab *>(this)->supplierReads;
        return supplier;
    }

signals:
    void inventoryChanged();
    void supplierPriceStoreChanged();
    void settingsChanged();
};

// Builds a family with one version that bears the same name. The ids are filled in after the
// version is appended so that it gets one too; savedRecipesLoadBack() compares the family id
// across a save and a load.
RecipeFamily family(const QString &name, const QList<RecipeLine> &lines = {})
{
    RecipeFamily result;
    result.familyName = name;
    RecipeVersion version;
    version.name = name;
    version.items = lines;
    result.versions.append(version);
    result.ensureValidIds();
    result.normalizeActiveVersion();
    return result;
}

// A file that cannot be opened gives the same empty result as an empty one. Where the difference
// matters, tests check QFile::exists() or the size as well.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** Expects the save failure log line for `path`; its reason must match `reason`. */
void expectSaveFailureLog(const QString &path, const QString &reason)
{
    // QtTest lets one matching line pass for each call and fails the test if that line never
    // comes, so this is a check and not just a filter. The path is escaped because its dots would
    // match any character, and (?s) lets the reason run over several lines.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\\[SAVE_FAILED\\] path=")
                                            + QRegularExpression::escape(path)
                                            + QStringLiteral(" reason=(?s)") + reason + QStringLiteral("$")));
}

// Sorted by name, which is oldest first because the time stamp in the name runs from year down to
// second. A folder that does not exist gives an empty list.
QStringList backupCopies(const QString &dataDir, const QString &baseName)
{
    return QDir(dataDir + "/backup")
        .entryList({baseName + "_*.json"}, QDir::Files, QDir::Name);
}

} // namespace

// QtTest runs init() and cleanup() around each test function, and for a function with a _data
// partner around each row, so rows do not see each other's files or fakes. A manager is a local of
// its test and is gone before cleanup() deletes the tabs, so the flush in its destructor can still
// read them.
class TestPersistenceManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultDelayIs500ms();
    void burstOfChangesSavesOnceAfterTheLast();
    void loadingFlagsHoldRecipeAndInventorySaves();
    void emptyStoreNeverReadIsNotWrittenOverItsFile_data();
    void emptyStoreNeverReadIsNotWrittenOverItsFile();
    void inventorySettingsChangeSchedulesSettingsOnly();
    void supplierPriceChangeWritesAtOnce();
    void flushWithIdleTimersWritesInventoryFilesAndPrices();
    void flushWritesPendingSettingsOnce();
    void destructorFlushesPendingSave();
    void detachedAndDestroyedHostsAreIgnored();
    void startupLoadsInFixedOrder();
    void startupWritesNothingBack();
    void lotFileCases_data();
    void lotFileCases();
    void damagedLotFileIsKeptAsideBeforeFlush_data();
    void damagedLotFileIsKeptAsideBeforeFlush();
    void lotFileThatCannotBeKeptAsideIsNotWritten();
    void damagedSupplierPriceFileIsKeptAsideBeforeFlush();
    void settingsLoadAppliesToInventory();
    void missingRecipeFilesGiveEmptyWorkspaces();
    void emptyListSavedOnPurposeIsValid();
    void savedRecipesLoadBack();
    void rollingBackupsOfMyRecipes();
    void damagedWorkspaceRestoredFromBackup_data();
    void damagedWorkspaceRestoredFromBackup();
    void damagedWorkspaceWithoutBackupIsSetAside();
    void damagedFileThatCannotBeSetAsideBlocksSaves();
    void earlierQuarantineCopiesAreKept();
    void failedSaveIsReported();
    void unsavedFileStaysUntilItsSaveLands_data();
    void unsavedFileStaysUntilItsSaveLands();
    void unmatchedLinesNoticedForMyRecipesOnly();
    void repairedLinesHandedBackWithoutNewSave();
    void repairLeavesUnchangedVersionsShared();
    void platformSettingsAreWrittenByTheWriter();
    void productionLogRoundTripAndRecovery();
    void damagedInventoryFile_data();
    void damagedInventoryFile();
    void damagedSupplierPriceFile_data();
    void damagedSupplierPriceFile();
    void damagedSettingsAreSetAsideOnce();
    void fileOverItsLimitIsLeftAsItIs_data();
    void fileOverItsLimitIsLeftAsItIs();
    void pendingNoticeOfAMovedFileIsShownAtNextLoad();

private:
    // Works for files that do not exist yet; the name may contain a folder, as in "backup/".
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void attach(PersistenceManager &manager);

    // One folder for the whole run. init() empties it rather than making a new one, so its path
    // stays the same from test to test.
    QTemporaryDir m_dir;
    // Both tabs are owned here: created in init(), deleted in cleanup(). A test that deletes one
    // itself must set the pointer to null, or cleanup() would delete it twice.
    FakeRecipesTab *m_recipes = nullptr;
    FakeInventoryTab *m_inventory = nullptr;
    // The manager keeps a pointer to this object and loads into it, so a test reads the loaded
    // values straight from here. It is put back to defaults in init().
    AppSettings m_settings;
};

// Points Qt's standard locations at test folders, so code that asks for them does not touch the
// data of the user who runs the tests.
void TestPersistenceManager::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestPersistenceManager::init()
{
    QVERIFY(m_dir.isValid());
    // Removes the folder itself together with its content, so it has to be made again before a
    // test can write into it.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    m_recipes = new FakeRecipesTab;
    m_inventory = new FakeInventoryTab;
    m_settings = AppSettings();
    g_calls.clear();
}

// QtTest calls this after a failed check too, so a test that returned early leaves neither tabs
// nor a clock behind.
void TestPersistenceManager::cleanup()
{
    delete m_recipes;
    delete m_inventory;
    m_recipes = nullptr;
    m_inventory = nullptr;
    // A ManualClock lives on the stack of its test. Left installed, it would be a pointer to a
    // dead object for the next test.
    Clock::setInstance(nullptr);
}

// Connects the manager to everything a running program would give it. Nothing is loaded here: a
// test that calls no load has a manager that has read none of its files.
void TestPersistenceManager::attach(PersistenceManager &manager)
{
    manager.setDataDirectory(m_dir.path());
    // Must come before the signals a test emits, or the wait would follow the 500 ms default and
    // the steps measured in kShortDelay would come out wrong.
    manager.setAutosaveDelay(kShortDelay);
    manager.setSettings(&m_settings);
    manager.connectInventorySignals(m_inventory);
    manager.connectRecipeSignals(m_recipes);
    // As the window does once a notice was shown: its pending marker goes.
    connect(&manager, &PersistenceManager::recoveryReported, &manager,
            [](const QString &, const QString &, const QString &noticeFile) {
                // The file name is empty for a notice that left no marker on disk. Without this
                // step the marker would stay and the same damage would be reported again at the
                // next load.
                if (!noticeFile.isEmpty())
                    acknowledgeDataFileNotice(noticeFile);
            });
}

// attach() is left out on purpose of the check, because it replaces the delay.
void TestPersistenceManager::defaultDelayIs500ms()
{
    PersistenceManager manager;
    QCOMPARE(manager.autosaveDelay(), std::chrono::milliseconds(500));
    QVERIFY(!manager.hasPendingSaves());
}

void TestPersistenceManager::burstOfChangesSavesOnceAfterTheLast()
{
    // Declared before the manager and so destroyed after it: the flush in the manager's destructor
    // may still ask for the time.
    ManualClock clock;
    Clock::setInstance(&clock);
    PersistenceManager manager;
    attach(manager);
    m_recipes->myFamilies = {family("Krill")};

    // The burst lasts longer than the delay: only a timer that restarts on
    // every change keeps the save back until after the last one.
    const qint64 gap_ms = kShortDelay.count() * 4 / 5;
    // With a gap of 200 ms the signals fall at 0, 200 and 400 ms. A timer started by the first and
    // not restarted would fire at 250 ms, before the third.
    qint64 lastSignal = 0;
    for (int i = 0; i < 3; ++i) {
        // No step before the first signal, so the burst begins at the clock's starting time. The
        // check after each step then catches a save that slipped in between two signals.
        if (i > 0)
            clock.advanceMs(gap_ms);
        QCOMPARE(m_recipes->myReads, 0);
        lastSignal = clock.monotonicMs();
        emit m_recipes->recipesChanged();
    }
    QVERIFY(manager.hasPendingSaves());
    // Stops at 649 ms when the burst began at 0: 249 ms after the last signal, one short of the
    // delay.
    clock.advanceMs(kShortDelay.count() - 1);
    QCoreApplication::processEvents();
    QCOMPARE(m_recipes->myReads, 0);
    QVERIFY(manager.hasPendingSaves());

    // Reaches 650 ms. Advancing the clock runs the timers that fall due, so the read is there
    // without a turn of the event loop.
    clock.advanceMs(1);
    QCOMPARE(m_recipes->myReads, 1);
    QCOMPARE(m_recipes->myReadTimes.first() - lastSignal, kShortDelay.count());
    // No timer left running: no second save can follow.
    QVERIFY(!manager.hasPendingSaves());
    // Ten more delays, 2500 ms, would fire any timer that had been left repeating or been started
    // twice.
    clock.advanceMs(10 * kShortDelay.count());
    QCoreApplication::processEvents();
    QCOMPARE(m_recipes->myReads, 1);
    manager.waitForPendingWrites();
    // My Recipes and the Recipe Lab have separate timers and files: a change in one must not write
    // the other.
    QVERIFY(QFile::exists(path("recipes_autosave.json")));
    QVERIFY(!QFile::exists(path("recipe_lab_autosave.json")));
}

// Covers both directions of the flag: a signal during loading starts nothing, and raising the flag
// drops what was already waiting. A save that got through here would write a half-loaded workspace
// over its file.
void TestPersistenceManager::loadingFlagsHoldRecipeAndInventorySaves()
{
    PersistenceManager manager;
    attach(manager);

    manager.setLoading(true);
    emit m_recipes->recipesChanged();
    emit m_recipes->labRecipesChanged();
    // The inventory save writes the lots and prices too, which may not be read yet.
    emit m_inventory->inventoryChanged();
    QVERIFY(!manager.hasPendingSaves());

    manager.setLoading(false);
    emit m_recipes->recipesChanged();
    emit m_recipes->labRecipesChanged();
    QVERIFY(manager.hasPendingSaves());
    manager.setLoading(true); // drops both pending saves
    QVERIFY(!manager.hasPendingSaves());
    manager.setLoading(false); // and does not replay them
    QVERIFY(!manager.hasPendingSaves());
    QCoreApplication::processEvents();
    QCOMPARE(m_recipes->myReads, 0);
    QCOMPARE(m_recipes->labReads, 0);
}

// Each of the three files is tried twice. The pair shows that emptiness alone decides nothing: the
// same empty store is refused when its file was never read and saved when it was.
void TestPersistenceManager::emptyStoreNeverReadIsNotWrittenOverItsFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("readFirst");
    for (const char *file : {"inventory_autosave.csv", "inventory_lots.json", "supplier_price_intelligence.json"}) {
        QTest::addRow("%s, never read", file) << QString::fromLatin1(file) << false;
        QTest::addRow("%s, read and then emptied", file) << QString::fromLatin1(file) << true;
    }
}

void TestPersistenceManager::emptyStoreNeverReadIsNotWrittenOverItsFile()
{
    // Only the file of the row is put on disk. The other two do not exist, so an empty store may
    // be written for them without loss.
    QFETCH(QString, file);
    QFETCH(bool, readFirst);
    const QHash<QString, QByteArray> held = {
        {"inventory_autosave.csv", "12,2.5,kg,3,0.5,,Mill,,fish_meal\n"},
        {"inventory_lots.json", R"({"schemaVersion":1,"lots":[{"lotId":"L1"}],"inventoryTransactions":[]})"},
        {"supplier_price_intelligence.json",
         R"({"schemaVersion":1,"ingredients":{"fish_meal":{"ingredientId":"fish_meal","links":[{"linkId":"k1"}]}}})"},
    };
    QVERIFY(writeFile(path(file), held.value(file)));
    PersistenceManager manager;
    attach(manager);
    if (readFirst) {
        if (file == QLatin1String("inventory_autosave.csv"))
            manager.loadInventoryAutosave();
        else if (file == QLatin1String("inventory_lots.json"))
            manager.loadInventoryLots();
        else
            manager.loadSupplierPriceStore();
    }
    // What an unread store holds: nothing.
    m_inventory->items = "\n";
    // Still a valid store with a schema version, so the refusal has to look at what the store
    // holds and not at whether there are bytes to write.
    m_inventory->lots = QJsonObject{{"schemaVersion", 1}, {"lots", QJsonArray()}};
    m_inventory->supplier = R"({"schemaVersion":1,"ingredients":{}})";
    // The refusal has its own log tag, SAVE_REFUSED, apart from the SAVE_FAILED of a write that
    // went wrong. Registered before the flush because the line must be expected by the time it is
    // logged.
    if (!readFirst)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[SAVE_REFUSED\\] path=")
                                                + QRegularExpression::escape(path(file))));
    // Flushing writes the stock, the lots and the prices even with no timer running, so no change
    // signal is needed here.
    manager.flushPending();
    if (readFirst)
        QVERIFY2(readFile(path(file)) != held.value(file), "a store the user emptied was not saved");
    else
        QCOMPARE(readFile(path(file)), held.value(file));
    // The other files had no content to lose and are written as usual.
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        // Checks the size and not mere existence, as a refusal that spread to the other files
        // could leave them empty or absent.
        if (it.key() != file)
            QVERIFY2(QFileInfo(path(it.key())).size() > 0, qPrintable(it.key()));
    }
}

// Settings changed from the inventory tab take the settings timer. The stock file must stay
// absent, because a display option does not alter any stock.
void TestPersistenceManager::inventorySettingsChangeSchedulesSettingsOnly()
{
    ManualClock clock;
    Clock::setInstance(&clock);
    PersistenceManager manager;
    attach(manager);
    m_settings.inventoryCostPerKg = true;
    emit m_inventory->settingsChanged();
    // Right after the signal there is no file yet: this save waits for its delay, unlike a price
    // change.
    QVERIFY(!QFile::exists(path("settings.json")));
    clock.advanceMs(kShortDelay.count());
    QVERIFY(!manager.hasPendingSaves());
    manager.waitForPendingWrites();
    QVERIFY(QFile::exists(path("settings.json")));
    QVERIFY(!QFile::exists(path("inventory_autosave.csv")));
    // Read back through the loader into fresh defaults, so the flag can be true only if it came
    // from the file.
    AppSettings read;
    QVERIFY(loadSettingsJson(path("settings.json"), read));
    QVERIFY(read.inventoryCostPerKg);
}

// A price change does not wait for the autosave delay, and it does not use up the inventory save
// that was already waiting: that one is still pending at the end and its file still absent.
void TestPersistenceManager::supplierPriceChangeWritesAtOnce()
{
    PersistenceManager manager;
    attach(manager);
    emit m_inventory->inventoryChanged();
    QVERIFY(manager.hasPendingSaves());
    // The write must be under way as soon as the signal returns, before the event loop has had a
    // chance to fire a timer.
    emit m_inventory->supplierPriceStoreChanged();
    QVERIFY2(manager.hasWritesInFlight(), "the supplier price save waited for a timer");
    manager.waitForPendingWrites();
    QCOMPARE(readFile(path("supplier_price_intelligence.json")), m_inventory->supplier);
    QVERIFY(!QFile::exists(path("inventory_autosave.csv")));
    QVERIFY(manager.hasPendingSaves());
}

// The comparison is with the full list of files, so it also shows that recipes and settings, for
// which nothing was pending, are not written by a flush.
void TestPersistenceManager::flushWithIdleTimersWritesInventoryFilesAndPrices()
{
    PersistenceManager manager;
    attach(manager);
    manager.flushPending();
    // The stock goes with the lot file's ledger: they are written as one change.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name),
             QStringList({"inventory_autosave.csv", "inventory_lots.json", "supplier_price_intelligence.json"}));
    QCOMPARE(QJsonDocument::fromJson(readFile(path("inventory_lots.json"))).object(),
             m_inventory->lots);
}

// Three timers are running when the flush comes. It has to stop them as well as do their work, or
// each store would be written a second time when its delay ran out.
void TestPersistenceManager::flushWritesPendingSettingsOnce()
{
    PersistenceManager manager;
    attach(manager);
    emit m_inventory->settingsChanged();
    emit m_recipes->recipesChanged();
    emit m_inventory->inventoryChanged();
    manager.flushPending();
    QVERIFY(!manager.hasPendingSaves());
    QVERIFY(QFile::exists(path("settings.json")));
    QVERIFY(QFile::exists(path("recipes_autosave.json")));
    QCOMPARE(readFile(path("inventory_autosave.csv")), m_inventory->items);
    QCOMPARE(m_recipes->myReads, 1);
    QCOMPARE(m_inventory->itemReads, 1);

    // With the file removed, a late second write would be visible as the file coming back.
    QFile::remove(path("settings.json"));
    QVERIFY(!manager.hasPendingSaves());
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(path("settings.json")));
    QCOMPARE(m_recipes->myReads, 1);
}

// The inner block ends the manager's life with its timer still running. The file is absent before
// the closing brace and complete after it, so the destructor must both start the write and wait
// for it.
void TestPersistenceManager::destructorFlushesPendingSave()
{
    {
        PersistenceManager manager;
        attach(manager);
        m_recipes->myFamilies = {family("Pending")};
        emit m_recipes->recipesChanged();
        QVERIFY(!QFile::exists(path("recipes_autosave.json")));
    }
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path("recipes_autosave.json"), read).ok);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].familyName, QStringLiteral("Pending"));
}

// Every load and save is called first with no tab and no settings attached, then once with a tab
// that was deleted after its signal. Neither case may crash, and neither may leave a file.
void TestPersistenceManager::detachedAndDestroyedHostsAreIgnored()
{
    PersistenceManager manager;
    manager.setDataDirectory(m_dir.path());
    manager.loadSettings();
    manager.saveSettings();
    manager.loadInventoryAutosave();
    manager.saveInventoryAutosave();
    manager.loadInventoryLots();
    manager.saveInventoryLots();
    manager.loadSupplierPriceStore();
    manager.saveSupplierPriceStore();
    manager.loadRecipes();
    manager.saveRecipes();
    manager.loadLabRecipes();
    manager.saveLabRecipes();
    manager.flushPending();
    // Folders are listed too, so an empty backup folder would count as something written.
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    attach(manager);
    emit m_recipes->recipesChanged();
    delete m_recipes;
    // Keeps cleanup() from deleting the tab again; deleting null does nothing.
    m_recipes = nullptr;
    manager.flushPending(); // the pending save finds no tab and writes nothing
    QVERIFY(!QFile::exists(path("recipes_autosave.json")));
}

// The stock is restored before the lots and the lots before the prices, with the recipes last. The
// list is compared whole, so an extra call or a call made twice fails as well as a wrong order.
void TestPersistenceManager::startupLoadsInFixedOrder()
{
    QVERIFY(writeFile(path("inventory_autosave.csv"), "1,2,kg,0,0,\n"));
    // An object without a "lots" key is enough here: the fake accepts whatever root it is given,
    // and the test is about order.
    QVERIFY(writeFile(path("inventory_lots.json"), R"({"schemaVersion":1})"));
    QVERIFY(saveRecipeFamiliesJson(path("recipes_autosave.json"), {family("Mine")}).ok);
    QVERIFY(saveRecipeFamiliesJson(path("recipe_lab_autosave.json"), {family("Lab")}).ok);

    PersistenceManager manager;
    attach(manager);
    manager.loadStartupData();
    QCOMPARE(g_calls, QStringList({"restoreInventoryAutosave", "restoreLotStore",
                                   "restoreSupplierPriceStore", "setRecipeFamilies",
                                   "setLabRecipeFamilies"}));
    QCOMPARE(m_recipes->myFamilies[0].familyName, QStringLiteral("Mine"));
    QCOMPARE(m_recipes->labFamilies[0].familyName, QStringLiteral("Lab"));
    QCOMPARE(m_inventory->restoredItems, QByteArray("1,2,kg,0,0,\n"));
    // No price file was written, yet the restore call is in the list above: the tab is told to
    // start with an empty store.
    QVERIFY(m_inventory->restoredSupplier.isEmpty());
}

// Both fakes emit their change signal from inside the restore calls, so without a guard in the
// manager a mere start would rewrite the user's files.
void TestPersistenceManager::startupWritesNothingBack()
{
    QVERIFY(writeFile(path("inventory_autosave.csv"), "1,2,kg,0,0,\n"));
    QVERIFY(saveRecipeFamiliesJson(path("recipes_autosave.json"), {family("Mine")}).ok);
    ManualClock clock;
    Clock::setInstance(&clock);
    PersistenceManager manager;
    attach(manager);
    manager.loadStartupData();
    // Handing the recipes and the stock to the tabs schedules nothing: the stock's
    // announcement would start a save of the lots and prices beside it.
    clock.advanceMs(4 * kShortDelay.count());
    QCoreApplication::processEvents();
    QVERIFY(!manager.hasPendingSaves());
    // The read counters show more than the files would: a save that fetched the content and then
    // wrote the same bytes would go unseen on disk.
    QCOMPARE(m_inventory->itemReads, 0);
    QCOMPARE(m_inventory->supplierReads, 0);
    QCOMPARE(m_recipes->myReads, 0);
    // The first change after the load is saved as usual.
    emit m_inventory->inventoryChanged();
    // One delay after the signal a single inventory save has read both the stock and the prices,
    // so the guard ended with the load.
    clock.advanceMs(kShortDelay.count());
    QCOMPARE(m_inventory->itemReads, 1);
    QCOMPARE(m_inventory->supplierReads, 1);
}

// The two counters separate three outcomes: a missing file resets the store (1, 0), a readable one
// is restored (0, 1), and a damaged one leaves the tab alone (0, 0). Resetting on damage would
// show the user an empty store as if it were theirs.
void TestPersistenceManager::lotFileCases_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("restores");
    QTest::addRow("missing file gives empty store") << false << QByteArray() << 1 << 0;
    QTest::addRow("object is read") << true << QByteArray(R"({"schemaVersion":1,"lots":[]})") << 0
                                    << 1;
    QTest::addRow("top-level array changes nothing") << true << QByteArray("[]") << 0 << 0;
    QTest::addRow("garbage changes nothing") << true << QByteArray("{lots") << 0 << 0;
}

// The damaged rows stop before the tab is asked, since the content has no JSON object to offer it.
// An object the tab itself turns down is covered by damagedLotFileIsKeptAsideBeforeFlush().
void TestPersistenceManager::lotFileCases()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, resets);
    QFETCH(int, restores);
    if (exists)
        QVERIFY(writeFile(path("inventory_lots.json"), content));
    PersistenceManager manager;
    attach(manager);
    manager.loadInventoryLots();
    QCOMPARE(m_inventory->resetLotCalls, resets);
    QCOMPARE(m_inventory->restoreLotCalls, restores);
}

// The last row is sound JSON and passes the parser; it becomes damaged only because the tab
// refuses it. It must be kept aside just like the other two.
void TestPersistenceManager::damagedLotFileIsKeptAsideBeforeFlush_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("tabAccepts");
    QTest::addRow("garbage") << QByteArray("{lots") << true;
    QTest::addRow("top-level array") << QByteArray("[]") << true;
    QTest::addRow("object the tab cannot read") << QByteArray(R"({"lots":"L1"})") << false;
}

// After a failed load the tab's store and the file disagree. A save may go ahead only once the old
// bytes are held under another name, here the file name with ".corrupted" added.
void TestPersistenceManager::damagedLotFileIsKeptAsideBeforeFlush()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, tabAccepts);
    const QString file = path("inventory_lots.json");
    QVERIFY(writeFile(file, content));
    m_inventory->acceptsLots = tabAccepts;

    PersistenceManager manager;
    attach(manager);
    QSignalSpy failures(&manager, &PersistenceManager::saveFailed);
    manager.loadInventoryLots();
    // Also holds for the refused object: it was looked at but not taken over.
    QVERIFY(m_inventory->restoredLots.isEmpty());
    // The flush writes the tab's store; the user's lots stay kept beside it.
    manager.flushPending();
    QCOMPARE(failures.count(), 0);
    QCOMPARE(readFile(file + ".corrupted"), content);
    QCOMPARE(QJsonDocument::fromJson(readFile(file)).object(), m_inventory->lots);
}

// When the old content cannot be kept, saving is refused instead. The refusal is repeated for
// every attempt, so the user's file is not lost to a later flush.
void TestPersistenceManager::lotFileThatCannotBeKeptAsideIsNotWritten()
{
    // A folder in the file's place can be neither read nor copied aside.
    const QString file = path("inventory_lots.json");
    QVERIFY(QDir().mkpath(file));

    // Logged for the explicit save and again for the flush on destruction.
    const QString reason = QRegularExpression::escape(
        QStringLiteral("The inventory lot file is damaged and was not overwritten."));
    // Both expectations must be set before the manager exists, as the second line is logged while
    // its destructor runs at the end of the function.
    expectSaveFailureLog(file, reason + ".*");
    expectSaveFailureLog(file, reason + ".*");
    PersistenceManager manager;
    attach(manager);
    QSignalSpy failures(&manager, &PersistenceManager::saveFailed);
    manager.loadInventoryLots();
    manager.saveInventoryLots();
    manager.waitForPendingWrites();
    // One failure so far, for the explicit save. It names the lot file, not the stock file that is
    // saved along with it.
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures[0][0].toString(), file);
    QVERIFY2(failures[0][1].toString().contains("not overwritten"),
             qPrintable(failures[0][1].toString()));
}

// The content breaks off inside a key. With no rolling copy to go back to, the tab is handed an
// empty store, and the flush may then write because the damaged bytes are already held in
// ".corrupted".
void TestPersistenceManager::damagedSupplierPriceFileIsKeptAsideBeforeFlush()
{
    const QString file = path("supplier_price_intelligence.json");
    const QByteArray damaged = R"({"schemaVersion":1,"ingredients":{"krill)";
    QVERIFY(writeFile(file, damaged));

    PersistenceManager manager;
    attach(manager);
    manager.loadSupplierPriceStore();
    QCOMPARE(m_inventory->restoreSupplierCalls, 1);
    QVERIFY(m_inventory->restoredSupplier.isEmpty());
    manager.flushPending();
    QCOMPARE(readFile(file + ".corrupted"), damaged);
    QCOMPARE(readFile(file), m_inventory->supplier);
}

// Loading maps the theme name: "premium_gold" in the file arrives as "qvn_gold". The tab is told
// once to take the settings over, after which it shows the loaded values.
void TestPersistenceManager::settingsLoadAppliesToInventory()
{
    QVERIFY(writeFile(path("settings.json"), R"({"settings":{"theme":"premium_gold"}})"));
    PersistenceManager manager;
    attach(manager);
    manager.loadSettings();
    QCOMPARE(m_settings.theme, QStringLiteral("qvn_gold"));
    QCOMPARE(m_inventory->applySettingsCalls, 1);
}

// A missing file means an empty workspace, not damage: the tab's stale families are replaced by an
// empty list and no notice is given. The setter must still be called, or the old list would stay
// on screen.
void TestPersistenceManager::missingRecipeFilesGiveEmptyWorkspaces()
{
    m_recipes->myFamilies = {family("Stale")};
    m_recipes->labFamilies = {family("Stale lab")};
    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    manager.loadStartupData();
    QCOMPARE(m_recipes->setMyCalls, 1);
    QVERIFY(m_recipes->myFamilies.isEmpty());
    QVERIFY(m_recipes->labFamilies.isEmpty());
    QCOMPARE(recoveries.count(), 0);
}

// A recipe file holding [] is a valid save of nothing. Treating it as damage would bring back
// recipes the user had deleted, so it must load without a notice and without a ".corrupted" copy.
void TestPersistenceManager::emptyListSavedOnPurposeIsValid()
{
    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    manager.saveRecipes(); // the user deleted every recipe
    manager.waitForPendingWrites();
    QCOMPARE(QJsonDocument::fromJson(readFile(path("recipes_autosave.json"))).array().size(), 0);

    m_recipes->myFamilies = {family("Stale")};
    manager.loadRecipes();
    QVERIFY(m_recipes->myFamilies.isEmpty());
    QCOMPARE(recoveries.count(), 0);
    QVERIFY(!QFile::exists(path("recipes_autosave.json.corrupted")));
}

// Saves through one manager and loads through another with a fresh tab, so nothing can come from
// memory. The second manager has no inventory tab attached, which loadStartupData() has to bear.
void TestPersistenceManager::savedRecipesLoadBack()
{
    PersistenceManager manager;
    attach(manager);
    m_recipes->myFamilies = {family("A"), family("B")};
    m_recipes->labFamilies = {family("L")};
    manager.saveRecipes();
    manager.waitForPendingWrites();
    manager.saveLabRecipes();
    manager.waitForPendingWrites();

    FakeRecipesTab fresh;
    PersistenceManager reader;
    reader.setDataDirectory(m_dir.path());
    reader.connectRecipeSignals(&fresh);
    reader.loadStartupData();
    QCOMPARE(fresh.myFamilies.size(), 2);
    QCOMPARE(fresh.myFamilies[1].familyId, m_recipes->myFamilies[1].familyId);
    QCOMPARE(fresh.labFamilies.size(), 1);
    QCOMPARE(fresh.labFamilies[0].familyName, QStringLiteral("L"));
    QVERIFY(!reader.hasPendingSaves());
}

// Twelve saves are made, one empty and then "Save 1" to "Save 11", and ten copies may stay. Two
// must go, so the oldest left is "Save 2".
void TestPersistenceManager::rollingBackupsOfMyRecipes()
{
    ManualClock clock;
    Clock::setInstance(&clock);
    PersistenceManager manager;
    attach(manager);

    manager.saveRecipes();
    manager.waitForPendingWrites();
    // The first save also writes the first copy.
    QCOMPARE(backupCopies(m_dir.path(), "recipes_autosave").size(), 1);
    for (int save = 1; save <= 11; ++save) {
        // A copy's name holds its time to the second. Saves within one second would compete for
        // the same name, and the count and the order of the copies would no longer be certain.
        clock.advanceMs(1000);
        m_recipes->myFamilies = {family(QStringLiteral("Save %1").arg(save))};
        manager.saveRecipes();
        manager.waitForPendingWrites();
    }
    const QStringList copies = backupCopies(m_dir.path(), "recipes_autosave");
    // More than ten would mean old copies pile up; fewer would mean that a save removed more than
    // it added.
    QCOMPARE(copies.size(), 10);
    // The newest copy holds the last save, so a restore loses none.
    QList<RecipeFamily> newest;
    QVERIFY(loadRecipeFamiliesJson(m_dir.path() + "/backup/" + copies.last(), newest).ok);
    QCOMPARE(newest[0].familyName, QStringLiteral("Save 11"));
    QCOMPARE(readFile(m_dir.path() + "/backup/" + copies.last()), readFile(path("recipes_autosave.json")));
    // The oldest copies (the empty first file, then "Save 1") were removed.
    QList<RecipeFamily> oldest;
    QVERIFY(loadRecipeFamiliesJson(m_dir.path() + "/backup/" + copies.first(), oldest).ok);
    QCOMPARE(oldest[0].familyName, QStringLiteral("Save 2"));
}

// The same damage is done to each workspace in turn. Title and text differ, so a notice that names
// the wrong workspace fails; %1 takes the full path of the kept file.
void TestPersistenceManager::damagedWorkspaceRestoredFromBackup_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addRow("my recipes") << false << "recipes_autosave.json" << "Recipes recovered"
                                << "Recipe autosave was corrupted.\nLatest backup restored.\n\n"
                                   "The damaged file was kept as:\n%1";
    QTest::addRow("recipe lab") << true << "recipe_lab_autosave.json" << "Recipe Lab recovered"
                                << "Recipe Lab autosave was corrupted.\nLatest backup restored.\n\n"
                                   "The damaged file was kept as:\n%1";
}

void TestPersistenceManager::damagedWorkspaceRestoredFromBackup()
{
    QFETCH(bool, lab);
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QFETCH(QString, message);

    // Outside the inner block, so that both managers, the one that writes and the one that
    // recovers, work on the same time line.
    ManualClock clock;
    Clock::setInstance(&clock);
    {
        PersistenceManager writer;
        attach(writer);
        m_recipes->myFamilies = {family("Good")};
        m_recipes->labFamilies = {family("Good")};
        lab ? writer.saveLabRecipes() : writer.saveRecipes();
        writer.waitForPendingWrites();
        clock.advanceMs(1000);
        lab ? writer.saveLabRecipes() : writer.saveRecipes(); // copies the good file aside
        writer.waitForPendingWrites();
    }
    const QByteArray damaged = R"([{"familyName":"Half)";
    // Written directly and not through a manager, so the rolling copies still hold the good
    // family.
    QVERIFY(writeFile(path(fileName), damaged));

    // Emptied so that "Good" can come only from the copy on disk.
    m_recipes->myFamilies.clear();
    m_recipes->labFamilies.clear();
    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    manager.loadStartupData();

    // Exactly one: the other workspace has no file, and a missing file gives no notice.
    QCOMPARE(recoveries.count(), 1);
    QCOMPARE(recoveries[0][0].toString(), title);
    // The notice ends with when the copy used was saved (it was taken on the clock's first day).
    const QString notice = recoveries[0][1].toString();
    // The date is formatted with the user's locale, as in the notice, so the check holds on
    // machines with other regional settings.
    QVERIFY2(notice.startsWith(message.arg(path(fileName + ".corrupted")) + "\n\nThe copy put in its place was saved on ")
                 && notice.contains(QLocale().toString(QDate(2026, 1, 1), QLocale::ShortFormat)),
             qPrintable(notice));
    const QList<RecipeFamily> &loaded = lab ? m_recipes->labFamilies : m_recipes->myFamilies;
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded[0].familyName, QStringLiteral("Good"));
    QCOMPARE(readFile(path(fileName + ".corrupted")), damaged);
}

// With nothing to fall back on, the two workspaces part ways: My Recipes keeps the families in the
// tab, so setRecipeFamilies() is not used to empty it, while the lab is cleared. Both damaged
// files are kept.
void TestPersistenceManager::damagedWorkspaceWithoutBackupIsSetAside()
{
    const QByteArray damaged = "not json at all";
    QVERIFY(writeFile(path("recipes_autosave.json"), damaged));
    QVERIFY(writeFile(path("recipe_lab_autosave.json"), damaged));
    m_recipes->myFamilies = {family("In memory")};

    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    manager.loadStartupData();

    // One notice for each file, My Recipes first, because startup loads it first.
    QCOMPARE(recoveries.count(), 2);
    QCOMPARE(recoveries[0][0].toString(), QStringLiteral("Recipes not recovered"));
    QVERIFY(recoveries[0][1].toString().contains(".corrupted"));
    QCOMPARE(recoveries[1][0].toString(), QStringLiteral("Recipe Lab not recovered"));
    // "My Recipes" keeps what the tab holds, the lab starts empty.
    QCOMPARE(m_recipes->myFamilies.size(), 1);
    QVERIFY(m_recipes->labFamilies.isEmpty());
    QCOMPARE(readFile(path("recipes_autosave.json.corrupted")), damaged);
    QCOMPARE(readFile(path("recipe_lab_autosave.json.corrupted")), damaged);

    // The next save writes a fresh file; the damaged content stays kept.
    manager.saveRecipes();
    manager.waitForPendingWrites();
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path("recipes_autosave.json"), read).ok);
    QCOMPARE(read[0].familyName, QStringLiteral("In memory"));
    QCOMPARE(readFile(path("recipes_autosave.json.corrupted")), damaged);
}

// Follows the block from its cause to its end: a load that can neither read nor set aside pauses
// saving, the next save is reported as failed, and a later load that meets no obstacle allows
// saves again.
void TestPersistenceManager::damagedFileThatCannotBeSetAsideBlocksSaves()
{
    // A folder in the file's place can be neither read nor copied aside.
    const QString file = path("recipes_autosave.json");
    QVERIFY(QDir().mkpath(file));

    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    QSignalSpy failures(&manager, &PersistenceManager::saveFailed);
    QSignalSpy autosaveFailures(&manager, &PersistenceManager::recipesAutosaveFailed);
    manager.loadRecipes();
    QCOMPARE(recoveries.count(), 1);
    QCOMPARE(recoveries[0][0].toString(), QStringLiteral("Recipes not recovered"));
    QVERIFY(recoveries[0][1].toString().contains("paused"));

    m_recipes->myFamilies = {family("New")};
    expectSaveFailureLog(file, QStringLiteral("Autosave is paused.*"));
    manager.saveRecipes();
    manager.waitForPendingWrites();
    // Still a folder: the save neither replaced it nor removed it.
    QVERIFY(QFileInfo(file).isDir());
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures[0][0].toString(), file);
    QVERIFY2(failures[0][1].toString().contains("paused"), qPrintable(failures[0][1].toString()));
    // My Recipes has a second signal for a failed autosave, sent beside the general one.
    QCOMPARE(autosaveFailures.count(), 1);

    // Once the user has removed the obstacle, loading again lifts the block.
    QVERIFY(QDir(file).removeRecursively());
    manager.loadRecipes();
    // Set again because the load found no file and emptied the tab; without this the save would
    // write an empty list.
    m_recipes->myFamilies = {family("New")};
    manager.saveRecipes();
    manager.waitForPendingWrites();
    // Still the one failure from before, so the last save went through and reported nothing.
    QCOMPARE(failures.count(), 1);
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(file, read).ok);
    QCOMPARE(read.size(), 1);
}

// A file set aside must not replace an earlier one. The names are tried in turn: "x.corrupted",
// then "x.<stamp>.corrupted", then "x.<stamp>_2.corrupted".
void TestPersistenceManager::earlierQuarantineCopiesAreKept()
{
    ManualClock clock;
    Clock::setInstance(&clock);
    const QString file = path("recipe_lab_autosave.json");
    // Built from the manual clock in local time, the way the kept file is named. With the real
    // clock the second could change between this line and the load.
    const QString stamp =
        clock.currentUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-dd_hhmmss"));
    // Two earlier damages in the same second already hold both plain names.
    QVERIFY(writeFile(file + ".corrupted", "first damage"));
    QVERIFY(writeFile(file + "." + stamp + ".corrupted", "second damage"));
    QVERIFY(writeFile(file, "third damage"));

    PersistenceManager manager;
    attach(manager);
    manager.loadLabRecipes();

    QCOMPARE(readFile(file + ".corrupted"), QByteArray("first damage"));
    QCOMPARE(readFile(file + "." + stamp + ".corrupted"), QByteArray("second damage"));
    QCOMPARE(readFile(file + "." + stamp + "_2.corrupted"), QByteArray("third damage"));
}

// Three saves are asked for one after the other, and each adds one failure: 1, 2, 3. The recipe
// signal follows My Recipes only and stays at 0 after the lab save.
void TestPersistenceManager::failedSaveIsReported()
{
    const QString blocker = path("blocker");
    QVERIFY(writeFile(blocker, "a file, not a folder"));
    PersistenceManager manager;
    attach(manager);
    // The data folder would have to lie inside a plain file, so it cannot be created, whatever
    // rights the test runs with.
    manager.setDataDirectory(blocker + "/data");
    // The last three are written by the flush on destruction, which only logs.
    for (const char *name : {"recipe_lab_autosave.json", "recipes_autosave.json", "settings.json",
                             "inventory_autosave.csv", "inventory_lots.json", "supplier_price_intelligence.json"})
        expectSaveFailureLog(blocker + "/data/" + QLatin1String(name), QStringLiteral(".+"));
    QSignalSpy failures(&manager, &PersistenceManager::saveFailed);
    QSignalSpy autosaveFailures(&manager, &PersistenceManager::recipesAutosaveFailed);

    manager.saveLabRecipes();
    manager.waitForPendingWrites();
    QCOMPARE(failures.count(), 1);
    QCOMPARE(autosaveFailures.count(), 0);
    QVERIFY(!failures[0][1].toString().isEmpty());

    manager.saveRecipes();
    manager.waitForPendingWrites();
    QCOMPARE(failures.count(), 2);
    QCOMPARE(autosaveFailures.count(), 1);

    manager.saveSettings();
    manager.waitForPendingWrites();
    QCOMPARE(failures.count(), 3);
    // The path in the signal is the full path of the target, which lets a listener tell which
    // store is unsaved.
    QCOMPARE(failures[2][0].toString(), blocker + "/data/settings.json");
}

// The lots row is the one with company: its save writes the stock as well, so two files fail, two
// are listed and two must land.
void TestPersistenceManager::unsavedFileStaysUntilItsSaveLands_data()
{
    QTest::addColumn<QString>("fileName");
    // Files the same save writes as one change with it: the ledger goes with the stock.
    QTest::addColumn<QStringList>("alongside");
    QTest::addRow("My Recipes") << QStringLiteral("recipes_autosave.json") << QStringList();
    QTest::addRow("Recipe Lab") << QStringLiteral("recipe_lab_autosave.json") << QStringList();
    QTest::addRow("settings") << QStringLiteral("settings.json") << QStringList();
    QTest::addRow("production log") << QStringLiteral("production_log.json") << QStringList();
    QTest::addRow("inventory lots") << QStringLiteral("inventory_lots.json")
                                    << QStringList{QStringLiteral("inventory_autosave.csv")};
}

// A failed file must stay listed, with its content at hand for a copy elsewhere, until a later
// save of that same file succeeds. Taking it off the list any earlier would hide a loss from the
// user.
void TestPersistenceManager::unsavedFileStaysUntilItsSaveLands()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, alongside);
    // Used as the expected count all through: 1 for most rows and 2 for the lots, where the stock
    // file joins in.
    const int files = 1 + int(alongside.size());
    ManualClock clock;
    Clock::setInstance(&clock);
    // A file where the data folder belongs: not even root can write into it.
    const QString dataDir = path("data");
    QVERIFY(writeFile(dataDir, "a file, not a folder"));
    PersistenceManager manager;
    attach(manager);
    manager.setDataDirectory(dataDir);
    m_recipes->myFamilies = {family("Krill")};
    m_recipes->labFamilies = {family("Lab krill")};
    ProductionRecord record;
    record.recipeName = QStringLiteral("Krill");
    // Picks the save that belongs to the file of the row and waits for it. It is called twice,
    // once against the blocked folder and once after the way is clear.
    const auto save = [&] {
        if (fileName == QLatin1String("recipes_autosave.json"))
            manager.saveRecipes();
        else if (fileName == QLatin1String("recipe_lab_autosave.json"))
            manager.saveLabRecipes();
        else if (fileName == QLatin1String("settings.json"))
            manager.saveSettings();
        else if (fileName == QLatin1String("production_log.json"))
            manager.saveProductionLog({record});
        else
            manager.saveInventoryLots();
        manager.waitForPendingWrites();
    };
    const QString target = dataDir + QLatin1Char('/') + fileName;
    // The partner file logs a failure of its own, so it needs its own expectation.
    for (const QString &other : alongside)
        expectSaveFailureLog(dataDir + QLatin1Char('/') + other, QStringLiteral(".+"));
    expectSaveFailureLog(target, QStringLiteral(".+"));
    QSignalSpy changes(&manager, &PersistenceManager::unsavedFilesChanged);

    save();
    QCOMPARE(changes.count(), files);
    const QList<UnsavedDataFile> unsaved = manager.unsavedFiles();
    QCOMPARE(unsaved.size(), files);
    // The row's own file comes first in the list, also when the stock was saved with it.
    QCOMPARE(unsaved[0].path, target);
    QVERIFY(unsaved[0].canCopy);
    QVERIFY2(unsaved[0].message.contains(dataDir), qPrintable(unsaved[0].message));

    // A copy that cannot be written is a failure, not a success.
    const QString blockedCopies = path("blocked-copies");
    // The same trick as for the data folder: a plain file where a folder would have to be made.
    QVERIFY(writeFile(blockedCopies, "a file, not a folder"));
    QVERIFY(!manager.saveUnsavedCopiesTo(blockedCopies + "/inner").ok);
    const QString copies = path("copies");
    QVERIFY(manager.saveUnsavedCopiesTo(copies).ok);
    // Copies leave the file unsaved: its folder still lacks it.
    QCOMPARE(manager.unsavedFiles().size(), files);

    // With the plain file gone, the save can create the data folder itself; nothing in the test
    // does it.
    QVERIFY(QFile::remove(dataDir));
    save();
    // The signal comes once more for each file as it leaves the list: 2 in all for a single file,
    // 4 for the lots with the stock.
    QCOMPARE(changes.count(), 2 * files);
    QVERIFY(manager.unsavedFiles().isEmpty());
    // The copy held what the failed save would have written.
    QCOMPARE(readFile(copies + QLatin1Char('/') + fileName), readFile(target));
}

// Lines are matched by ingredient id, not by the stored index. Of the three, "gone_one" and
// "gone_two" are not in the catalog, which makes a notice of 2; the lab holds the same lines but
// adds no notice.
void TestPersistenceManager::unmatchedLinesNoticedForMyRecipesOnly()
{
    const QList<RecipeLine> lines = {
        RecipeLine{2, "Gone One", RecipeLineType::Dry, 100, "gone_one"},
        RecipeLine{0, "Fish Meal LT94", RecipeLineType::Dry, 400, "fish_meal_lt94"},
        RecipeLine{-1, "Gone Two", RecipeLineType::Dry, 50, "gone_two"},
    };
    QVERIFY(saveRecipeFamiliesJson(path("recipes_autosave.json"), {family("Mine", lines)}).ok);
    QVERIFY(saveRecipeFamiliesJson(path("recipe_lab_autosave.json"), {family("Lab", lines)}).ok);
    m_recipes->hasCatalog = true;
    m_recipes->catalog = {identityRow("fish_meal_lt94", "Fish Meal LT94", QStringLiteral("dry"))};

    PersistenceManager manager;
    attach(manager);
    manager.loadStartupData();
    QCOMPARE(m_recipes->unmatchedNotices, QList<int>({2}));
    const QList<RecipeLine> &loaded = m_recipes->myFamilies[0].versions[0].items;
    // The stored index was 2, outside a catalog of one row. It becomes -1 while the id stays, so
    // the line can be matched again if the ingredient returns.
    QCOMPARE(loaded[0].ingredientIndex, -1);
    QCOMPARE(loaded[0].ingredientId, QStringLiteral("gone_one"));
    QCOMPARE(loaded[1].ingredientIndex, 0);
    QCOMPARE(m_recipes->labFamilies[0].versions[0].items[0].ingredientIndex, -1);
}

// A save repairs stale ingredient indexes and gives the repaired list back to the tab. That
// handover emits recipesChanged(), which must not schedule a further save, or each repair would
// cause another write.
void TestPersistenceManager::repairedLinesHandedBackWithoutNewSave()
{
    m_recipes->hasCatalog = true;
    m_recipes->catalog = {identityRow("salmon_oil", "Salmon Oil", "oil"),
                          identityRow("krill_meal", "Krill Meal", QStringLiteral("dry"))};
    m_recipes->myFamilies = {family("Clean", {RecipeLine{1, "Krill Meal", RecipeLineType::Dry, 200, "krill_meal"}})};

    PersistenceManager manager;
    attach(manager);
    manager.saveRecipes();
    manager.waitForPendingWrites();
    // Indexes that are already right are not handed back, so an ordinary save leaves the tab
    // undisturbed.
    QCOMPARE(m_recipes->setMyCalls, 0);

    // The catalog moved: the stored index now points at another ingredient.
    m_recipes->catalog.swapItemsAt(0, 1);
    emit m_recipes->recipesChanged();
    manager.flushPending();
    QCOMPARE(m_recipes->setMyCalls, 1);
    QCOMPARE(m_recipes->myFamilies[0].versions[0].items[0].ingredientIndex, 0);
    QVERIFY(!manager.hasPendingSaves());
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path("recipes_autosave.json"), read).ok);
    // The file has the repaired index as well: the repair came before the write, not after it.
    QCOMPARE(read[0].versions[0].items[0].ingredientIndex, 0);
}

// Qt lists share their data until one of them is changed. A repair that touched each version for
// writing would copy all lines, even those it leaves alone.
void TestPersistenceManager::repairLeavesUnchangedVersionsShared()
{
    m_recipes->hasCatalog = true;
    m_recipes->catalog = {identityRow("salmon_oil", "Salmon Oil", "oil"),
                          identityRow("krill_meal", "Krill Meal", QStringLiteral("dry"))};
    // One line of one family points at the wrong row; the other family is sound.
    m_recipes->myFamilies = {family("Stale", {RecipeLine{0, "Krill Meal", RecipeLineType::Dry, 200, "krill_meal"}}),
                             family("Sound", {RecipeLine{0, "Salmon Oil", RecipeLineType::Liquid, 30, "salmon_oil"},
                                              RecipeLine{1, "Krill Meal", RecipeLineType::Dry, 200, "krill_meal"}})};
    // A second holder of the same data. Any write access through the family would detach it, which
    // the check at the end would then see.
    const QList<RecipeLine> soundLines = m_recipes->myFamilies[1].versions[0].items;

    PersistenceManager manager;
    attach(manager);
    manager.saveRecipes();
    manager.waitForPendingWrites();
    QCOMPARE(m_recipes->setMyCalls, 1);
    // The stale line did change, from 0 to 1, so the sharing below is not merely the result of a
    // repair that did nothing.
    QCOMPARE(m_recipes->myFamilies[0].versions[0].items[0].ingredientIndex, 1);
    // The repair copied only what it changed: the workspace that comes back holds the
    // sound version's own lines, not a second copy the GUI thread would have to free.
    QVERIFY(m_recipes->myFamilies[1].versions[0].items.isSharedWith(soundLines));
}

// The new values go in as one batch of key and value: a value is set, an invalid QVariant removes
// its key, and false is stored like any other value.
void TestPersistenceManager::platformSettingsAreWrittenByTheWriter()
{
    // The platform store of this test lives in a folder of its own.
    TestSupport::TemporaryDataFolder config;
    const QString previous = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // This setting is global to the process and counts for QSettings objects made later, so it
    // stands before the first store() and is put back at the end.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    // Opens the store anew for each look, so the checks read what was written rather than an
    // object the test has kept.
    const auto store = [] { return QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")); };
    // On some platforms Qt ignores the path for native settings. This stops the test there, before
    // it could write into the user's real store.
    QVERIFY2(store().fileName().startsWith(config.path()), qPrintable(store().fileName()));
    store().setValue(QStringLiteral("Welcome/Shown"), true);

    PersistenceManager manager;
    QSignalSpy failures(&manager, &PersistenceManager::saveFailed);
    manager.writePlatformSettings({{QStringLiteral("Welcome/DoNotShowAgain"), true},
                                   {QStringLiteral("Welcome/Shown"), QVariant()},
                                   {QStringLiteral("ingredients.forceEnglish"), false}});
    manager.waitForPendingWrites();
    QCOMPARE(store().value(QStringLiteral("Welcome/DoNotShowAgain")), QVariant(true));
    QVERIFY(!store().contains(QStringLiteral("Welcome/Shown")));
    QCOMPARE(store().value(QStringLiteral("ingredients.forceEnglish")).toBool(), false);
    // Needed beside the value check: an absent key also reads as false.
    QVERIFY(store().contains(QStringLiteral("ingredients.forceEnglish")));
    QCOMPARE(failures.count(), 0);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, previous);
}

// Follows one log through a missing file, two saves, damage and recovery. The list passed in is
// replaced by each load and not added to.
void TestPersistenceManager::productionLogRoundTripAndRecovery()
{
    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    QSignalSpy failures(&manager, &PersistenceManager::saveFailed);

    // Starts with one record, so a load that left the list untouched would fail the check for an
    // empty one.
    QList<ProductionRecord> records{ProductionRecord()};
    manager.loadProductionLog(records);
    QVERIFY2(records.isEmpty(), "a missing log loads as an empty list");
    QCOMPARE(recoveries.count(), 0);

    ProductionRecord first;
    first.batchId = "b-1";
    first.recipeName = "Krill Fish";
    first.batchKg = 2.5;
    manager.saveProductionLog({first});
    manager.waitForPendingWrites();
    first.batchId = "b-2";
    manager.saveProductionLog({first});
    manager.waitForPendingWrites();
    QCOMPARE(failures.count(), 0);
    manager.loadProductionLog(records);
    // The second save replaced the first record, so one comes back and not two.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().batchId, QStringLiteral("b-2"));

    // A damaged log comes back from its rolling copy, with the last save in it,
    // and the user is told once.
    QVERIFY(writeFile(path("production_log.json"), "{ broken"));
    manager.loadProductionLog(records);
    QCOMPARE(recoveries.count(), 1);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().batchId, QStringLiteral("b-2"));
    // The recovery put a sound file back in place, so this load finds nothing wrong and has
    // nothing to report.
    manager.loadProductionLog(records);
    QCOMPARE(recoveries.count(), 1);
}

// Three kinds of damage, each with and without a rolling copy. The reason counts the rows that
// cannot be read: 1 for the row cut off at "7,1,k", and 50 for the open quote, its own row and the
// 49 it swallowed.
void TestPersistenceManager::damagedInventoryFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("withCopy");
    QTest::addColumn<QString>("reason");
    const QByteArray cutOff = "12,2.5,kg,3,0.5,,Mill,,krill_meal\n7,1,k";
    // The length is given because the bytes begin with a zero; taken as a plain C string they
    // would end there and the content would be empty.
    const QByteArray garbage("\x00\x01 garbage \xff", 13);
    // A quote opened in row 1 and never closed took the next 49 rows into one
    // notes field: the file passed as sound and one item came back.
    QByteArray unclosed = "0,500,g,0,0,\"unclosed note,,,semolina\n";
    for (int i = 0; i < 49; ++i)
        unclosed += QByteArray::number(i) + ",1,g,0,0,,,,krill_meal\n";
    const QString cutOffReason = QStringLiteral("1 row(s) cannot be read.");
    const QString garbageReason = QStringLiteral("It is not text.");
    const QString unclosedReason = QStringLiteral("50 row(s) cannot be read.");
    QTest::addRow("cut off, no copy") << cutOff << false << cutOffReason;
    QTest::addRow("cut off, rolling copy") << cutOff << true << cutOffReason;
    QTest::addRow("garbage, no copy") << garbage << false << garbageReason;
    QTest::addRow("garbage, rolling copy") << garbage << true << garbageReason;
    QTest::addRow("unclosed quote, no copy") << unclosed << false << unclosedReason;
    QTest::addRow("unclosed quote, rolling copy") << unclosed << true << unclosedReason;
}

void TestPersistenceManager::damagedInventoryFile()
{
    // Every inventory save replaced the file, so a damaged one handed to the tab
    // (which drops what it cannot read) was lost at the next save.
    QFETCH(QByteArray, content);
    QFETCH(bool, withCopy);
    QFETCH(QString, reason);
    ManualClock clock;
    Clock::setInstance(&clock);
    const QString file = path("inventory_autosave.csv");
    const QByteArray lastSave = "12,2.5,kg,3,0.5,,Mill,,krill_meal\n";
    if (withCopy) {
        // Written through the atomic writer, which leaves a rolling copy beside the file. The
        // plain writeFile() below then damages the file and leaves that copy alone.
        QVERIFY(writeFileAtomically(file, lastSave, AppDataPaths::rollingCopiesKept).ok);
        clock.advanceMs(1000);
    }
    QVERIFY(writeFile(file, content));

    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    manager.loadInventoryAutosave();
    QCOMPARE(recoveries.count(), 1);
    // The title tells the two outcomes apart, and the reason at the end of the text is the same
    // for both: what was wrong with the file does not depend on whether a copy was found.
    QCOMPARE(recoveries[0][0].toString(),
             withCopy ? QStringLiteral("Inventory recovered") : QStringLiteral("Inventory not recovered"));
    const QString notice = recoveries[0][1].toString();
    QVERIFY2(notice.endsWith(reason), qPrintable(notice));
    // Without a copy the tab is not called at all, so it keeps the stock it has. Handing it an
    // empty one would make the next save write the loss to disk.
    QCOMPARE(m_inventory->restoreItemsCalls, withCopy ? 1 : 0);
    if (withCopy)
        QCOMPARE(m_inventory->restoredItems, lastSave);
    QCOMPARE(readFile(file + ".corrupted"), content);
    // The damaged file was moved and not copied: with no rolling copy to put in its place, nothing
    // is left under the old name.
    QCOMPARE(QFile::exists(file), withCopy);

    // The next save writes a sound file with its copy; the kept file stays.
    manager.saveInventoryAutosave();
    manager.waitForPendingWrites();
    QCOMPARE(readFile(file), m_inventory->items);
    // value(0) gives an empty path if there are no copies, so a missing copy shows up as a failed
    // comparison and not as a crash.
    QCOMPARE(readFile(AppDataPaths::rollingCopies(file).value(0)), m_inventory->items);
    QCOMPARE(readFile(file + ".corrupted"), content);
    Clock::setInstance(nullptr);
}

// Both contents are tried because they fail at different points: one parses and has the wrong
// root, the other does not parse at all.
void TestPersistenceManager::damagedSupplierPriceFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("withCopy");
    // "[]" parses as JSON but is no store: an empty store saved over it lost the history.
    QTest::addRow("array, no copy") << QByteArray("[]") << false;
    QTest::addRow("array, rolling copy") << QByteArray("[]") << true;
    QTest::addRow("broken, no copy") << QByteArray(R"({"ingredients":{"krill)") << false;
    QTest::addRow("broken, rolling copy") << QByteArray(R"({"ingredients":{"krill)") << true;
}

// The price tab is called in both cases, once with the last good save and once with nothing, while
// the stock tab is left alone when there is no copy.
void TestPersistenceManager::damagedSupplierPriceFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, withCopy);
    ManualClock clock;
    Clock::setInstance(&clock);
    const QString file = path("supplier_price_intelligence.json");
    const QByteArray lastSave = R"({"schemaVersion":1,"ingredients":{"krill":{"links":[]}}})";
    if (withCopy) {
        QVERIFY(writeFileAtomically(file, lastSave, AppDataPaths::rollingCopiesKept).ok);
        clock.advanceMs(1000);
    }
    // From here the file holds the damage, while the copy, if there is one, holds lastSave.
    QVERIFY(writeFile(file, content));

    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    QSignalSpy failures(&manager, &PersistenceManager::saveFailed);
    manager.loadSupplierPriceStore();
    QCOMPARE(recoveries.count(), 1);
    QCOMPARE(recoveries[0][0].toString(), withCopy ? QStringLiteral("Supplier prices recovered")
                                                   : QStringLiteral("Supplier prices not recovered"));
    QCOMPARE(m_inventory->restoreSupplierCalls, 1);
    QCOMPARE(m_inventory->restoredSupplier, withCopy ? lastSave : QByteArray());
    QCOMPARE(readFile(file + ".corrupted"), content);

    // The store then saves as usual; the kept file stays, and a second load tells nothing new.
    emit m_inventory->supplierPriceStoreChanged();
    manager.waitForPendingWrites();
    // Setting the file aside settled the matter, so saving is not blocked, whether or not a copy
    // was found.
    QCOMPARE(failures.count(), 0);
    QCOMPARE(readFile(file), m_inventory->supplier);
    QCOMPARE(readFile(file + ".corrupted"), content);
    manager.loadSupplierPriceStore();
    QCOMPARE(recoveries.count(), 1);
    Clock::setInstance(nullptr);
}

// The limits are 16 MiB for the stock and 1 MiB for the settings. They are spelled out here, so
// changing them in the program makes this test fail.
void TestPersistenceManager::fileOverItsLimitIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QByteArray>("line");
    QTest::addRow("stock") << QStringLiteral("inventory_autosave.csv") << qint64(16 * 1024 * 1024)
                           << QByteArray("12,2.5,kg,3,0.5,,Mill,,fish_meal\n");
    QTest::addRow("settings") << QStringLiteral("settings.json") << qint64(1024 * 1024) << QByteArray(" ");
}

// Size alone is no sign of damage, so recovery must keep its hands off: the file stays in place,
// the older copy is not used, and saves are refused while the file is unread.
void TestPersistenceManager::fileOverItsLimitIsLeftAsItIs()
{
    QFETCH(QString, file);
    QFETCH(qint64, limit);
    QFETCH(QByteArray, line);
    // One byte over the limit: a store that grew, not a damaged one.
    QByteArray big;
    if (file == QLatin1String("settings.json"))
        big = R"({"schemaVersion":1,"settings":{"operatorName":"Ann"}})";
    // Adds whole rows while they fit, then fills with spaces. The stock row has 33 bytes: 508400
    // rows make 16777200 bytes, and 17 spaces bring it to 16777217, one over the limit.
    while (big.size() + line.size() <= limit + 1)
        big += line;
    big += QByteArray(limit + 1 - big.size(), ' ');
    QCOMPARE(qint64(big.size()), limit + 1);
    QVERIFY(writeFile(path(file), big));
    // A sound older copy lies ready, named like a rolling copy. Recovery would pick it up if it
    // took the large file for a damaged one.
    const QString copy = path("backup/") + QFileInfo(file).baseName() + "_2025-03-01_120000." + QFileInfo(file).suffix();
    QVERIFY(writeFile(copy, file == QLatin1String("settings.json") ? QByteArray(R"({"settings":{}})") : line));

    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    QSignalSpy failures(&manager, &PersistenceManager::saveFailed);
    if (file == QLatin1String("settings.json"))
        manager.loadSettings();
    else
        manager.loadInventoryAutosave();
    QCOMPARE(recoveries.count(), 1);
    const QString notice = recoveries.first().at(1).toString();
    // The notice states the limit in the user's number format, so the expected text is made by the
    // same locale function.
    QVERIFY2(notice.contains(QLocale().formattedDataSize(limit)), qPrintable(notice));
    QCOMPARE(m_inventory->restoreItemsCalls, 0);

    // Neither set aside nor replaced by the older copy, and not written over by a save.
    emit m_inventory->inventoryChanged();
    emit m_inventory->settingsChanged();
    // Expects one line, for the file that was not read. The other files of the same flush are
    // written as usual, which the failure count of 1 confirms.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[SAVE_FAILED\\] path=")
                                                          + QRegularExpression::escape(path(file))));
    manager.flushPending();
    QCOMPARE(failures.count(), 1);
    // Unread, not damaged: the words say so, and the change waits in memory.
    const QString refused = failures.first().at(1).toString();
    QVERIFY2(refused.contains(QStringLiteral("was not read (too large)")), qPrintable(refused));
    QVERIFY2(!refused.contains(QStringLiteral("damaged")), qPrintable(refused));
    QCOMPARE(qint64(QFileInfo(path(file)).size()), limit + 1);
    // Compared with == inside QVERIFY, which gives a plain yes or no and does not try to print 16
    // MiB of content on failure.
    QVERIFY(readFile(path(file)) == big);
    // No kept file and no marker: since nothing was moved, there is nothing to remind the user of
    // at the next start.
    QVERIFY(QDir(m_dir.path()).entryList({"*.corrupted", "*.notice-pending"}, QDir::Files).isEmpty());
}

// Two starts over the same folder. The first moves the [] aside and reports it; the second finds
// no settings file and stays silent, with the theme at its default both times.
void TestPersistenceManager::damagedSettingsAreSetAsideOnce()
{
    QVERIFY(writeFile(path("settings.json"), "[]"));
    for (int start = 0; start < 2; ++start) {
        PersistenceManager manager;
        attach(manager);
        m_settings = AppSettings();
        QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
        manager.loadSettings();
        QCOMPARE(recoveries.count(), start == 0 ? 1 : 0);
        QCOMPARE(m_settings.theme, AppSettings().theme);
    }
    // The kept file is the single trace left. A remaining marker would have made the second start
    // report the same damage again.
    QCOMPARE(readFile(path("settings.json.corrupted")), QByteArray("[]"));
    QCOMPARE(QDir(m_dir.path()).entryList({"*.corrupted", "*.notice-pending"}, QDir::Files),
             QStringList{"settings.json.corrupted"});
}

// The marker on disk carries a notice over from one start to the next. It goes only when the
// notice was acknowledged, which attach() does here as soon as it is reported.
void TestPersistenceManager::pendingNoticeOfAMovedFileIsShownAtNextLoad()
{
    // The log was moved aside at a start that ended before its notice was shown.
    QVERIFY(writeFile(path("production_log.json"), "{}"));
    QList<ProductionRecord> records;
    // Calls the loader directly, with no manager to pass the notice on, which leaves the state of
    // a start that ended too early: file moved, marker written, user not told.
    QVERIFY(loadProductionLogFile(path("production_log.json"), records).needsNotice());
    QVERIFY(QFile::exists(pendingDataFileNoticePath(path("production_log.json"))));

    PersistenceManager manager;
    attach(manager);
    QSignalSpy recoveries(&manager, &PersistenceManager::recoveryReported);
    manager.loadProductionLog(records);
    // The log itself is gone by now and a missing log is no damage, so this notice can come only
    // from the marker.
    QCOMPARE(recoveries.count(), 1);
    QCOMPARE(recoveries[0][0].toString(), QStringLiteral("Production log not recovered"));
    QVERIFY(recoveries[0][1].toString().contains(path("production_log.json.corrupted")));
    // The acknowledged marker has been removed, so the same notice does not come a second time.
    manager.loadProductionLog(records);
    QCOMPARE(recoveries.count(), 1);
    QVERIFY(!QFile::exists(pendingDataFileNoticePath(path("production_log.json"))));
}

// Runs with a core application only, which is enough for timers and signals and needs no display.
// The .moc file is included below because the Q_OBJECT classes, the two fakes among them, are
// defined in this .cpp.
QTEST_GUILESS_MAIN(TestPersistenceManager)
#include "TestPersistenceManager.moc"
