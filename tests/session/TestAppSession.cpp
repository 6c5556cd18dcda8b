/*
 * Drives a whole application session against a temporary data folder and checks what it loads,
 * announces and writes. Some tests place files first and then load; others change a store through
 * the session and read the saved file back through the storage functions. A change can be observed
 * at three points: a signal and perhaps a revision, a pending save waiting for its delay, and a
 * write on the writer thread. Tests therefore flush or advance a manual clock to start a save and
 * wait for pending writes before they look at the disk.
 */
#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientRecognizer.h"
#include "core/production/ProductionRecord.h"
#include "platform/Clock.h"
#include "platform/SaveFailure.h"
#include "session/AppSession.h"
#include "storage/BatchHistoryFile.h"
#include "storage/PersistenceManager.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/SettingsFile.h"
#include "support/Builders.h"
#include "support/FixtureFiles.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Builds a family whose versions are numbered from 1 and whose lines have made-up ingredient ids
// such as "unknown_0". Ids and the active version are settled last, once all versions are in
// place.
RecipeFamily family(const QString &name, int versions = 1, int lines = 1)
{
    RecipeFamily result;
    result.familyName = name;
    for (int v = 0; v < versions; ++v) {
        RecipeVersion version;
        version.versionNumber = v + 1;
        version.name = name;
        for (int l = 0; l < lines; ++l)
            version.items.append(RecipeLine{-1, QStringLiteral("Line %1").arg(l), RecipeLineType::Dry, 40.0,
                                            QStringLiteral("unknown_%1").arg(l)});
        result.versions.append(version);
    }
    result.ensureValidIds();
    result.normalizeActiveVersion();
    return result;
}

// Replaces the file's content and reports a short write as failure. The file is closed, and so
// flushed, when the function returns, which lets a session read it at once. Parent folders are not
// created; tests that need one make it first.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

/** Every store signal of a session, recorded by name in emission order. */
class StoreSignalLog : public QObject
{
public:
    // Create it after the session and after any preparing changes, since signals sent earlier are
    // not recorded. Being declared later, it is also destroyed first, which ends the connections.
    explicit StoreSignalLog(AppSession &session)
    {
        // Makes one recording slot per signal. The inner lambda keeps the bare pointer to the
        // name, which holds because the names passed below are string literals.
        const auto record = [this](const char *name) { return [this, name] { names.append(QLatin1String(name)); }; };
        connect(&session, &AppSession::catalogChanged, this, record("catalog"));
        connect(&session, &AppSession::categoryMapChanged, this, record("categoryMap"));
        connect(&session, &AppSession::settingsChanged, this, record("settings"));
        connect(&session, &AppSession::recipesChanged, this, record("recipes"));
        connect(&session, &AppSession::labRecipesChanged, this, record("labRecipes"));
        connect(&session, &AppSession::inventoryChanged, this, record("inventory"));
        connect(&session, &AppSession::lotStoreChanged, this, record("lotStore"));
        connect(&session, &AppSession::supplierPriceStoreChanged, this, record("supplierPrices"));
        connect(&session, &AppSession::batchHistoryChanged, this, record("batchHistory"));
        connect(&session, &AppSession::productionLogChanged, this, record("productionLog"));
    }
    // Kept in order and with repeats, so a comparison with an exact list also catches a signal
    // sent twice or one that was not expected.
    QStringList names;
};

} // namespace

// Each test, and each row of a table test, gets its own empty data folder. Sessions are local to
// the tests, so they end, and write what is still pending, before cleanup() removes the folder.
class TestAppSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadRunsTheStepsInOrderWithTheirTexts();
    void freezeAuditNamesEachLoadStep();
    void loadFillsEveryStoreFromItsFile();
    void stockRowOfAnUnknownKeyIsSaidAndKept();
    void damagedBatchHistoryIsANotice();
    void leftoversOfStoppedWritesGoAtStart();
    void aDataFolderGoneOrReplacedIsNotWritten_data();
    void aDataFolderGoneOrReplacedIsNotWritten();
    void unwritableFolderIsSaidBeforeLoading_data();
    void unwritableFolderIsSaidBeforeLoading();
    void changeSignalsAndRevisions_data();
    void changeSignalsAndRevisions();
    void loadingSchedulesNoRecipeSave();
    void changesAfterLoadingAreSavedDebounced();
    void inPlaceRecipeEditIsSavedWithoutRuntimeIds();
    void productionLogChangeIsWrittenAtOnce();
    void largeStoreIsWrittenOffTheGuiThread();
    void destroyingTheSessionWritesPendingChanges();
    void learnedCategoriesAreSavedDebounced();
    void derivedInventoryRowsFollowTheStores();

private:
    std::unique_ptr<AppSession> loadedSession();
    // Requires the folder made by init(); it gives the full path of a name in it and creates
    // nothing.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAppSession::initTestCase()
{
    // Test mode and the two names are set before a session exists, so that standard paths looked
    // up later lead to the test locations and not to the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTestAppSession"));
    QCoreApplication::setApplicationName(QStringLiteral("TestAppSession"));
}

void TestAppSession::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAppSession::cleanup()
{
    // Also runs after a failed check has left a test early. Some tests install a clock that lives
    // on their stack, so the global pointer must not remain set for the next test.
    Clock::setInstance(nullptr);
    m_dir.reset();
}

std::unique_ptr<AppSession> TestAppSession::loadedSession()
{
    auto session = std::make_unique<AppSession>();
    // The folder has to be set before loadAll(), which reads from it. Calling this helper again in
    // one test gives a second session over the files the first one left.
    session->setDataDirectory(m_dir->path());
    // A short delay keeps tests with real timers quick. Tests that depend on the exact moment of a
    // save install a manual clock before they call this helper, so that the delay is measured by
    // it.
    session->persistenceManager()->setAutosaveDelay(std::chrono::milliseconds(50));
    session->loadAll();
    return session;
}

void TestAppSession::loadRunsTheStepsInOrderWithTheirTexts()
{
    AppSession session;
    session.setDataDirectory(m_dir->path());
    QStringList reported;
    QSignalSpy started(&session, &AppSession::loadStepStarted);
    // The callback and the loadStepStarted signal are two ways to follow the same steps, and both
    // are expected once per step.
    session.loadAll([&](const AppSession::LoadStep &step) {
        reported.append(QStringLiteral("%1 %2").arg(AppSession::loadStepText(step)).arg(step.progress));
    });
    const QStringList expected{
        "Preparing interface… 10",    "Creating tabs… 18",          "Loading settings… 24",
        "Creating feature tabs… 40",  "Creating feature tabs… 45",  "Loading inventory… 55",
        "Loading recipes… 65",        "Loading production log… 75", "Finalizing UI… 85",
        "Starting application… 100",
    };
    QCOMPARE(reported, expected);
    QCOMPARE(started.count(), expected.size());
    using Stage = AppSession::LoadStage;
    const QList<Stage> stages{Stage::Registry,    Stage::ConnectStores, Stage::Settings,      Stage::Catalog,
                              Stage::CatalogDone, Stage::Inventory,     Stage::Recipes,       Stage::ProductionLog,
                              Stage::BatchHistory, Stage::Finish};
    QCOMPARE(session.completedStages(), stages);
    QVERIFY(session.isLoaded());
    // The folder is empty at this point, so a catalog of more than 500 entries has to come from
    // what the program brings along.
    QVERIFY2(session.catalog().size() > 500, qPrintable(QString::number(session.catalog().size())));
    QVERIFY(session.ingredientCatalog() != nullptr);
    QVERIFY(session.catalogRevision() > 0);
    QVERIFY(session.categoryMapRevision() > 0);
    QVERIFY(session.loadNotices().isEmpty());
}

void TestAppSession::freezeAuditNamesEachLoadStep()
{
    // Each step holds the window's loop behind the splash (hundreds of milliseconds over a big
    // folder): a stall the audit reports names the step it ran in.
    const ScopedSwitch audit("QVN_AUDIT_GUI_FREEZE", "1");
    LogCapture log;
    AppSession session;
    session.setDataDirectory(m_dir->path());
    session.loadAll();
    QStringList begun;
    for (const QString &line : log.linesContaining(QStringLiteral("[QVN_AUDIT_GUI_FREEZE]"))) {
        // The audit line has a prefix before its JSON, so parsing starts at the first brace. Text
        // that does not parse gives an empty object, whose empty function name fails the filter
        // below.
        const QJsonObject record = QJsonDocument::fromJson(line.mid(line.indexOf(QLatin1Char('{'))).toUtf8()).object();
        const QString function = record.value(QStringLiteral("function")).toString();
        // Other functions may be audited too, and a step can have records for other phases.
        // Keeping the begin records of load steps leaves one name per step, in the order they ran.
        if (function.startsWith(QLatin1String("AppSession::runLoadStep"))
            && record.value(QStringLiteral("phase")).toString() == QLatin1String("begin"))
            begun << function;
    }
    const QStringList expected{"AppSession::runLoadStep 0 Preparing interface…",
                               "AppSession::runLoadStep 1 Creating tabs…",
                               "AppSession::runLoadStep 2 Loading settings…",
                               "AppSession::runLoadStep 3 Creating feature tabs…",
                               "AppSession::runLoadStep 4 Creating feature tabs…",
                               "AppSession::runLoadStep 5 Loading inventory…",
                               "AppSession::runLoadStep 6 Loading recipes…",
                               "AppSession::runLoadStep 7 Loading production log…",
                               "AppSession::runLoadStep 8 Finalizing UI…",
                               "AppSession::runLoadStep 9 Starting application…"};
    QCOMPARE(begun, expected);
}

void TestAppSession::stockRowOfAnUnknownKeyIsSaidAndKept()
{
    // The first start writes the catalog; its first two keys are real ones.
    QStringList keys;
    {
        auto first = loadedSession();
        // The block ends the first session before the second one opens the same folder. The keys
        // are copied out because the catalog goes away with its session.
        for (const Ingredient &ingredient : first->catalog())
            keys.append(ingredient.id);
        QVERIFY(keys.size() > 2);
        first->flushPending();
    }
    QString flipped = keys.at(1);
    // Changes the first character to x, or to y where it already is x, so the key always differs
    // from the real one by a single character. The check that follows makes sure the result is not
    // another ingredient's key.
    flipped[0] = flipped.at(0) == QLatin1Char('x') ? QLatin1Char('y') : QLatin1Char('x');
    QVERIFY(!keys.contains(flipped, Qt::CaseInsensitive));
    // The first column is a catalog row number and the last one the ingredient key. The second
    // line has the valid number 1 with an unknown key, so a loader that trusted the number would
    // book the 700 g on the wrong ingredient.
    const QByteArray stock = "0,2500,g,0,0,,,," + keys.at(0).toUtf8() + "\n1,700,g,0,0,,,," + flipped.toUtf8() + "\n";
    QVERIFY(writeFile(path("inventory_autosave.csv"), stock));

    auto session = loadedSession();
    QStringList said;
    for (const SessionNotice &notice : session->loadNotices()) {
        if (notice.title == QLatin1String("Inventory rows not matched"))
            said << notice.text;
    }
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(flipped), qPrintable(said.first()));
    // Kept with its key, the amount as read: never a row of some other ingredient, nor dropped.
    QCOMPARE(session->inventoryItems().size(), 2);
    QCOMPARE(session->inventoryItems().at(1).ingredientId, flipped);
    QCOMPARE(session->inventoryItems().at(1).quantity, 700.0);
    // Saving must not lose the row either: the unknown key has to be in the file again after a
    // flush.
    session->flushPending();
    QVERIFY(TestSupport::readFile(path("inventory_autosave.csv")).contains(flipped.toUtf8()));
}

void TestAppSession::loadFillsEveryStoreFromItsFile()
{
    AppSettings settings;
    settings.theme = QStringLiteral("qvn_gold");
    settings.currency = QStringLiteral("GBP");
    // Hidden, so "My Recipes" holds what the file holds and no showcase beside it.
    settings.showPrebuiltRecipes = false;
    QVERIFY(saveSettingsJson(path("settings.json"), settings).ok);
    QVERIFY(saveRecipeFamiliesJson(path("recipes_autosave.json"), {family("Mine")}).ok);
    QFile recipesFile(path("recipes_autosave.json"));
    QVERIFY(recipesFile.open(QIODevice::ReadOnly));
    // Keeps the exact bytes before any session has seen the file. They are compared at the end,
    // which would also reveal a rewrite that merely changes the formatting.
    const QByteArray recipesBytes = recipesFile.readAll();
    recipesFile.close();
    QVERIFY(saveRecipeFamiliesJson(path("recipe_lab_autosave.json"), {family("Lab A"), family("Lab B")}).ok);
    BatchRecord batch;
    batch.batchId = QStringLiteral("B1");
    batch.recipeName = QStringLiteral("Krill");
    QVERIFY(saveBatchHistoryJson(path("batches.json"), {batch}).ok);
    // The last column, the key, is empty here. The row is then matched by its number: 0 gives the
    // first ingredient of the catalog, as checked below.
    QVERIFY(writeFile(path("inventory_autosave.csv"), "0,2500,g,3,0.5,,Mill,,\n"));
    const QByteArray prices = R"({"ingredients":{"krill":{"links":[{"linkId":"L1","productUrl":"https://shop.example/k"}]}}})";
    QVERIFY(writeFile(path("supplier_price_intelligence.json"), prices));

    AppSession session;
    session.setDataDirectory(m_dir->path());
    StoreSignalLog log(session);
    session.loadAll();
    QCOMPARE(session.supplierPriceStore().preferredLink(QStringLiteral("krill")).productUrl,
             QStringLiteral("https://shop.example/k"));

    QCOMPARE(session.settings().theme, QStringLiteral("qvn_gold"));
    QCOMPARE(session.settings().currency, QStringLiteral("GBP"));
    QCOMPARE(session.myRecipeFamilies().size(), 1);
    QCOMPARE(session.myRecipeFamilies().first().familyName, QStringLiteral("Mine"));
    QCOMPARE(session.recipeLabFamilies().size(), 2);
    // This first call is what reads the batch history. It stands before the comparison of the
    // signal names, so a signal sent by the late read would show up there.
    QCOMPARE(session.batchHistory().size(), 1);
    QCOMPARE(session.inventoryItems().size(), 1);
    QCOMPARE(session.inventoryItems().first().ingredientId, session.catalog().first().id);
    QVERIFY(session.productionRecords().isEmpty());
    // The stores are filled in the start-up order; the batch history, read when first
    // asked for, announces nothing: nobody could have seen it empty.
    const QStringList order{"categoryMap", "catalog", "inventory", "recipes", "labRecipes"};
    QCOMPARE(log.names, order);
    // Reading the workspaces wrote nothing back to them.
    session.flushPending();
    QVERIFY(recipesFile.open(QIODevice::ReadOnly));
    QCOMPARE(recipesFile.readAll(), recipesBytes);
}

void TestAppSession::damagedBatchHistoryIsANotice()
{
    QVERIFY(writeFile(path("batches.json"), "{ damaged"));
    AppSession session;
    session.setDataDirectory(m_dir->path());
    QSignalSpy notices(&session, &AppSession::noticeRaised);
    session.loadAll();
    // The damaged file is met here and not in loadAll(), because the history is read on first use.
    // The reader gets an empty list, a .corrupted file is left in the folder, and later saves of
    // the history stay allowed.
    QVERIFY(session.batchHistory().isEmpty());
    QVERIFY(QFileInfo::exists(path("batches.json.corrupted")));
    QVERIFY(!session.batchHistoryWritesBlocked());
    // The box opens once the reader that asked has returned.
    QTRY_COMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().value<SessionNotice>().title, QStringLiteral("Batch history not recovered"));
}

void TestAppSession::leftoversOfStoppedWritesGoAtStart()
{
    // A write stopped between its temporary file and the rename leaves "<file>.XXXXXX" beside it.
    const QStringList leftovers{QStringLiteral("batches.json.aB3xY9"), QStringLiteral("settings.json.0Kq7Zt"),
                                QStringLiteral("inventory_change.journal.Q1w2E3"),
                                QStringLiteral("reference_profiles/user_profiles.json.mP4dLs")};
    // What is not a write's own temporary file stays: the user's copies, kept damage, other names.
    const QStringList kept{QStringLiteral("batches.json.backup"), QStringLiteral("batches.json.corrupted"),
                           QStringLiteral("batches.json.aB3xY9z"), QStringLiteral("notes.txt.aB3xY9"),
                           QStringLiteral("qvn.lock.Ab12Cd"), QStringLiteral("backup.json.aB3xY9")};
    // writeFile() does not create folders, so the one for the user profiles has to exist before
    // the loop writes into it.
    QVERIFY(QDir().mkpath(path(QStringLiteral("reference_profiles"))));
    for (const QString &name : leftovers + kept)
        QVERIFY2(writeFile(path(name), "{\"half\":"), qPrintable(name));
    const auto session = loadedSession();
    for (const QString &name : leftovers)
        QVERIFY2(!QFileInfo::exists(path(name)), qPrintable(name + QStringLiteral(" is still there")));
    for (const QString &name : kept)
        QVERIFY2(QFileInfo::exists(path(name)), qPrintable(name + QStringLiteral(" was removed")));
}

void TestAppSession::aDataFolderGoneOrReplacedIsNotWritten_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addRow("moved away") << false;
    QTest::addRow("another folder in its place") << true;
}

void TestAppSession::aDataFolderGoneOrReplacedIsNotWritten()
{
    QFETCH(bool, replaced);
    // A folder below the temporary one is used, so that it can be renamed while the temporary
    // folder itself stays in place for clean-up.
    const QString folder = path(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    AppSession session;
    session.setDataDirectory(folder);
    session.loadAll();
    // The session is loaded and still holds the old path. The later write must notice that the
    // path no longer leads to the folder that was opened, even where a new folder has the same
    // name.
    QVERIFY(QDir().rename(folder, path(QStringLiteral("moved"))));
    if (replaced)
        QVERIFY(QDir().mkpath(folder));

    AppSettings settings = session.settings();
    settings.operatorName = QStringLiteral("After the move");
    session.setSettings(settings);
    // The flush starts the save without waiting for its delay, and the wait lets the writer
    // finish. Without both, the checks below could pass simply because nothing had been tried yet.
    session.flushPending();
    session.persistenceManager()->waitForPendingWrites();
    // Nothing lands where the folder was, and nothing is made there.
    QCOMPARE(QFileInfo::exists(folder), replaced);
    if (replaced)
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // The change is kept and listed as unsaved, with the folder and the way out.
    QCOMPARE(session.settings().operatorName, QStringLiteral("After the move"));
    const QList<UnsavedDataFile> unsaved = session.unsavedFiles();
    // Other files may be listed as unsaved as well, so the entry is looked up by file name instead
    // of by position.
    const auto settingsFile = std::find_if(unsaved.cbegin(), unsaved.cend(), [](const UnsavedDataFile &file) {
        return QFileInfo(file.path).fileName() == QLatin1String("settings.json");
    });
    QVERIFY(settingsFile != unsaved.cend());
    QVERIFY2(settingsFile->message.contains(QStringLiteral("The data folder %1 was moved, renamed or replaced")
                                                .arg(QDir::toNativeSeparators(folder))),
             qPrintable(settingsFile->message));
}

void TestAppSession::unwritableFolderIsSaidBeforeLoading_data()
{
    QTest::addColumn<bool>("fileInPlace");
    QTest::addColumn<QString>("expected");
    // A file where the folder goes stops every writer, root included.
    QTest::addRow("a file where the folder goes") << true << "could not be created";
    // Root cannot be given a read-only folder: the probe stands in for the file system.
    QTest::addRow("read-only folder") << false << "is read-only, so settings.json could not be saved";
}

void TestAppSession::unwritableFolderIsSaidBeforeLoading()
{
    QFETCH(bool, fileInPlace);
    QFETCH(QString, expected);
    const QString folder = m_dir->filePath(QStringLiteral("data"));
    AppSession session;
    session.setDataDirectory(folder);
    session.persistenceManager()->setAutosaveDelay(std::chrono::milliseconds(0));
    QStringList probed;
    if (fileInPlace) {
        QVERIFY(writeFile(folder, "not a folder"));
    } else {
        QVERIFY(QDir().mkpath(folder));
        session.setFolderWriteProbe([&probed](const QString &probedFolder, const QString &sampleFile) {
            probed << probedFolder;
            SaveFailureFacts facts;
            facts.filePath = QDir(probedFolder).filePath(sampleFile);
            facts.systemMessage = QStringLiteral("Permission denied");
            facts.folderWritable = false;
            return std::optional<SaveFailureReport>(describeFailedSave(facts));
        });
    }
    QSignalSpy notices(&session, &AppSession::noticeRaised);
    QSignalSpy unsavedChanges(&session, &AppSession::unsavedFilesChanged);

    // Said by the first step, before a file is read or the window exists.
    using Stage = AppSession::LoadStage;
    // The stages are run one by one from here, because loadAll() would not allow a look at the
    // session between the first step and the rest.
    session.runLoadStep(Stage::Registry);
    QCOMPARE(notices.count(), 1);
    const auto notice = notices.first().first().value<SessionNotice>();
    QCOMPARE(notice.title, QStringLiteral("Changes cannot be saved"));
    QVERIFY2(notice.text.contains(expected), qPrintable(notice.text));
    // The same text is kept as the session's current problem after the notice was sent, so it can
    // still be read later. The change of unsaved files is signalled as well.
    QCOMPARE(session.dataFolderProblem(), notice.text);
    QVERIFY(unsavedChanges.count() > 0);
    if (!fileInPlace)
        QCOMPARE(probed, QStringList{folder});

    // Said once: the rest of the start does not say it again.
    for (Stage stage : {Stage::ConnectStores, Stage::Settings, Stage::Catalog, Stage::CatalogDone, Stage::Inventory,
                        Stage::Recipes, Stage::ProductionLog, Stage::BatchHistory, Stage::Finish})
        session.runLoadStep(stage);
    int folderNotices = 0;
    // Counts by title, since a later step may raise a notice about something else. One is
    // expected: the notice of the first step and no repeat.
    for (const QList<QVariant> &raised : std::as_const(notices))
        folderNotices += raised.first().value<SessionNotice>().title == notice.title ? 1 : 0;
    QCOMPARE(folderNotices, 1);
    session.persistenceManager()->waitForPendingWrites();

    // Once the folder takes writes again, the first save that lands ends the problem
    // (the stand-in's folder took every save of the start).
    if (fileInPlace) {
        QCOMPARE(session.dataFolderProblem(), notice.text);
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        // Cleared so that the check at the end counts signals sent after the folder was repaired
        // and not those from the start.
        unsavedChanges.clear();
        session.setRecipeFamilies({family("Saved")});
        session.persistenceManager()->flushPending();
        session.persistenceManager()->waitForPendingWrites();
        // The problem ends through a save that succeeds, not because the folder exists again; the
        // event loop is kept running while the session takes in the result.
        QTRY_VERIFY(session.dataFolderProblem().isEmpty());
        QVERIFY(unsavedChanges.count() > 0);
    }
}

void TestAppSession::changeSignalsAndRevisions_data()
{
    // The store value does double duty: it picks the change to make and, apart from the
    // "ingredient" and "InPlace" rows, it is also the name of the expected signal. The revision
    // column names the counter that must move, and empty means none of the three does.
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("revision");
    QTest::addRow("catalog replaced") << "catalog" << "catalog";
    QTest::addRow("ingredient edited") << "ingredient" << "catalog";
    QTest::addRow("category map") << "categoryMap" << "categoryMap";
    QTest::addRow("inventory items") << "inventory" << "inventory";
    // Lots share the inventory revision but have a signal of their own, so code that caches by
    // revision must also treat a change of lots as a change of inventory.
    QTest::addRow("lot store") << "lotStore" << "inventory";
    QTest::addRow("supplier prices") << "supplierPrices" << "";
    QTest::addRow("supplier prices edited in place") << "supplierPricesInPlace" << "";
    QTest::addRow("settings") << "settings" << "";
    QTest::addRow("my recipes") << "recipes" << "";
    QTest::addRow("recipe lab") << "labRecipes" << "";
    QTest::addRow("my recipes edited in place") << "recipesInPlace" << "";
    QTest::addRow("recipe lab edited in place") << "labRecipesInPlace" << "";
    QTest::addRow("batch history") << "batchHistory" << "";
    QTest::addRow("production log") << "productionLog" << "";
}

void TestAppSession::changeSignalsAndRevisions()
{
    QFETCH(QString, store);
    QFETCH(QString, revision);
    AppSession session;
    session.setDataDirectory(m_dir->path());
    Ingredient salmon;
    salmon.id = QStringLiteral("salmon_oil");
    // Gives the session a known catalog without loading. It comes before the log and the stored
    // revisions, so its own signal and step are not counted.
    session.setCatalog({salmon});
    StoreSignalLog log(session);
    const quint64 catalogBefore = session.catalogRevision();
    const quint64 inventoryBefore = session.inventoryRevision();
    const quint64 categoriesBefore = session.categoryMapRevision();

    if (store == "catalog") {
        session.setCatalog({salmon, salmon});
    } else if (store == "ingredient") {
        salmon.name = QStringLiteral("Salmon Oil");
        session.updateIngredient(0, salmon);
    } else if (store == "categoryMap") {
        session.notifyCategoryMapChanged();
    } else if (store == "inventory") {
        session.setInventoryItems({InventoryItem()});
    } else if (store == "lotStore") {
        session.setLotStore(InventoryLotStore());
    } else if (store == "supplierPrices") {
        session.setSupplierPriceStore("{}");
    } else if (store == "supplierPricesInPlace") {
        session.changeSupplierPriceStore([](SupplierPriceIntelligenceStore &prices) {
            SupplierProductLink link;
            link.ingredientId = QStringLiteral("krill");
            // A failing QVERIFY returns from this lambda and not from the test, though the failure
            // is still recorded. The content check after the call looks at the store itself.
            QVERIFY(prices.upsertLink(link));
        });
        QVERIFY(session.supplierPriceStoreContent().contains("krill"));
    } else if (store == "settings") {
        session.setSettings(AppSettings());
    } else if (store == "recipes") {
        session.setRecipeFamilies({family("A")});
    } else if (store == "labRecipes") {
        session.setLabRecipeFamilies({family("B")});
    } else if (store == "recipesInPlace") {
        // Installing is silent and the notify call after it announces the change. Since exactly
        // one name is expected, a signal from the install step would fail the row.
        session.installMyRecipeFamilies({family("A")});
        session.notifyRecipesChanged();
    } else if (store == "labRecipesInPlace") {
        session.installRecipeLabFamilies({family("B")});
        session.notifyLabRecipesChanged();
    } else if (store == "batchHistory") {
        session.setBatchHistory({BatchRecord()});
    } else if (store == "productionLog") {
        session.setProductionRecords({ProductionRecord()});
    }
    QString signalName = store == "ingredient" ? QStringLiteral("catalog") : store;
    // Turns "recipesInPlace" into "recipes": an edit in place has to look the same to receivers as
    // a replaced list.
    signalName.remove(QStringLiteral("InPlace"));
    QCOMPARE(log.names, QStringList{signalName});
    // All three counters are compared in each row. The named one has to go up by exactly 1 and the
    // others must stay, so a change that touches a counter needlessly is caught too.
    QCOMPARE(session.catalogRevision(), catalogBefore + (revision == "catalog" ? 1 : 0));
    QCOMPARE(session.inventoryRevision(), inventoryBefore + (revision == "inventory" ? 1 : 0));
    QCOMPARE(session.categoryMapRevision(), categoriesBefore + (revision == "categoryMap" ? 1 : 0));
    // Some changes start a write. Waiting for it here keeps the writer from working in a folder
    // that cleanup() is about to remove.
    session.persistenceManager()->waitForPendingWrites();
}

void TestAppSession::loadingSchedulesNoRecipeSave()
{
    AppSession session;
    session.setDataDirectory(m_dir->path());
    for (const AppSession::LoadStep &step : AppSession::loadSteps()) {
        // Stops just short of Finish, the step that ends loading. Until it has run, changes count
        // as filling the stores and not as edits by the user.
        if (step.stage == AppSession::LoadStage::Finish)
            break;
        session.runLoadStep(step.stage);
    }
    session.setRecipeFamilies({family("Hydrated by a tab")});
    session.setLabRecipeFamilies({family("Lab")});
    QVERIFY2(!session.persistenceManager()->hasPendingSaves(), "filling the stores at start-up schedules a save");
    session.runLoadStep(AppSession::LoadStage::Finish);
    session.setRecipeFamilies({family("Edited")});
    QVERIFY(session.persistenceManager()->hasPendingSaves());
    session.flushPending();
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path("recipes_autosave.json"), read).ok);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().familyName, QStringLiteral("Edited"));
    // The lab recipes were set during loading alone. Finishing the load does not schedule them
    // afterwards, so even the flush creates no file for them.
    QVERIFY(!QFileInfo::exists(path("recipe_lab_autosave.json")));
}

void TestAppSession::changesAfterLoadingAreSavedDebounced()
{
    // Time moves only by hand here, so a busy machine cannot let a save slip in or out.
    ManualClock clock;
    Clock::setInstance(&clock);
    // The clock is declared and installed before the session is made, so the session's timers use
    // it, and it outlives the session, which may still need it while closing.
    auto session = loadedSession();
    const qint64 delay_ms = session->persistenceManager()->autosaveDelay().count();
    session->setRecipeFamilies({family("One")});
    session->setRecipeFamilies({family("Two")});
    session->setLabRecipeFamilies({family("Lab")});
    AppSettings settings = session->settings();
    settings.currency = QStringLiteral("USD");
    session->setSettings(settings);
    QVERIFY(session->persistenceManager()->hasPendingSaves());
    // With the helper's delay of 50 ms this moves to 49 ms after the changes. The save must still
    // be pending, and the file absent even after the events and the writer have had their turn.
    clock.advanceMs(delay_ms - 1);
    QCoreApplication::processEvents();
    QVERIFY(session->persistenceManager()->hasPendingSaves());
    session->persistenceManager()->waitForPendingWrites();
    QVERIFY2(!QFileInfo::exists(path("recipes_autosave.json")), "saved before the debounce ran out");

    // The last millisecond completes the 50. The save is started from within this call, as the
    // next check finds nothing pending without running the event loop.
    clock.advanceMs(1);
    QVERIFY(!session->persistenceManager()->hasPendingSaves());
    session->persistenceManager()->waitForPendingWrites();
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path("recipes_autosave.json"), read).ok);
    QCOMPARE(read.size(), 1);
    // "One" was replaced within the delay, so the file has just the last state.
    QCOMPARE(read.first().familyName, QStringLiteral("Two"));
    QVERIFY(loadRecipeFamiliesJson(path("recipe_lab_autosave.json"), read).ok);
    QCOMPARE(read.first().familyName, QStringLiteral("Lab"));
    AppSettings stored;
    QVERIFY(loadSettingsJson(path("settings.json"), stored));
    QCOMPARE(stored.currency, QStringLiteral("USD"));
}

void TestAppSession::inPlaceRecipeEditIsSavedWithoutRuntimeIds()
{
    auto session = loadedSession();
    QVERIFY(!session->hasUnwrittenChanges(AppSession::ClosingStore::MyRecipes));
    RecipeFamily edited = family("Edited");
    // A fixed id that can be searched for in the file. Its first part, "0d6c1c8e", is looked for
    // in the raw bytes at the end, because a reader that ignores ids would hide one that had been
    // written.
    edited.recipeId = QStringLiteral("0d6c1c8e-1b7a-4d7e-9a51-5d2f00000001");
    // Appends to the families already there, so the edited one is the last in the file.
    session->installMyRecipeFamilies(session->myRecipeFamilies() + QList<RecipeFamily>{edited});
    session->notifyRecipesChanged();
    QVERIFY(session->hasUnwrittenChanges(AppSession::ClosingStore::MyRecipes));

    session->flushPending();
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path("recipes_autosave.json"), read).ok);
    QVERIFY(!read.isEmpty());
    QCOMPARE(read.last().familyName, QStringLiteral("Edited"));
    // The runtime ids, the edited family's and those the session gave the showcases,
    // live only as long as the program runs.
    for (const RecipeFamily &stored : std::as_const(read))
        QVERIFY2(stored.recipeId.isEmpty(), qPrintable(stored.familyName));
    QFile file(path("recipes_autosave.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("Edited"));
    QVERIFY(!content.contains("0d6c1c8e"));
}

void TestAppSession::productionLogChangeIsWrittenAtOnce()
{
    auto session = loadedSession();
    ProductionRecord record;
    record.batchId = QStringLiteral("b-7");
    session->setProductionRecords({record});
    // The production log has no delay: right after the change nothing is waiting for a timer, and
    // just the write itself has to be awaited.
    QVERIFY(!session->persistenceManager()->hasPendingSaves());
    session->persistenceManager()->waitForPendingWrites();

    // A second session on the same folder reads the log back, so the check covers both the saved
    // file and its loading at start.
    AppSession reloaded;
    reloaded.setDataDirectory(m_dir->path());
    reloaded.loadAll();
    QCOMPARE(reloaded.productionRecords().size(), 1);
    QCOMPARE(reloaded.productionRecords().first().batchId, QStringLiteral("b-7"));
}

void TestAppSession::largeStoreIsWrittenOffTheGuiThread()
{
    auto session = loadedSession();
    QList<RecipeFamily> families;
    // Makes 300 families of 4 versions with 20 lines each, 24,000 lines in all, to have a store
    // that is clearly large.
    for (int f = 0; f < 300; ++f)
        families.append(family(QStringLiteral("Family %1").arg(f), 4, 20));
    session->setRecipeFamilies(families);

    // Hold the writer thread: if the save wrote on this thread, the file would
    // exist as soon as the call returns.
    QSemaphore gate;
    PersistenceManager *manager = session->persistenceManager();
    // The task blocks the writer until the gate is released, so the save that follows has to queue
    // behind it.
    manager->writer().submit([&gate] { gate.acquire(); return OperationStatus::success(); }, {});
    manager->saveRecipes();
    QVERIFY(manager->hasWritesInFlight());
    QVERIFY(!QFileInfo::exists(path("recipes_autosave.json")));

    // An edit while the write waits does not change what that write stores.
    session->setRecipeFamilies({family("Later")});
    // Must come before the wait, which would otherwise wait for a task that cannot end.
    gate.release();
    manager->waitForPendingWrites();
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path("recipes_autosave.json"), read).ok);
    // The file has the 300 families from the time of the save, while the session already holds the
    // single later one. The save therefore works on its own state of the data and not on the live
    // list.
    QCOMPARE(read.size(), families.size());
    QCOMPARE(read.last().familyName, QStringLiteral("Family 299"));
    QCOMPARE(session->myRecipeFamilies().size(), 1);
}

void TestAppSession::destroyingTheSessionWritesPendingChanges()
{
    {
        auto session = loadedSession();
        // Ten minutes rule out that the timer did the saving. When the block ends, the write can
        // come from closing the session alone.
        session->persistenceManager()->setAutosaveDelay(std::chrono::minutes(10));
        session->setLabRecipeFamilies({family("Unsaved")});
        QVERIFY(session->persistenceManager()->hasPendingSaves());
    }
    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path("recipe_lab_autosave.json"), read).ok);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().familyName, QStringLiteral("Unsaved"));
}

void TestAppSession::learnedCategoriesAreSavedDebounced()
{
    ManualClock clock;
    Clock::setInstance(&clock);
    // The learning file belongs to the install data and not to the session's folder, so a second
    // temporary folder takes its place. It is declared before the session and so still exists when
    // a closing session writes to it.
    TestSupport::TemporaryDataFolder install(TestSupport::TemporaryDataFolder::UseAsInstallData);
    IngredientRecognizer::resetForTests(install.filePath(QStringLiteral("translations_%1.json")));
    const QString learningFile = install.filePath(QStringLiteral("ingredient_learning.json"));
    // Reads the file anew at each call, so each check sees what is on disk at that moment.
    const auto stored = [&install] {
        return IngredientRecognizer::parseLearningFile(install.read(QStringLiteral("ingredient_learning.json")));
    };

    auto session = std::make_unique<AppSession>();
    session->setDataDirectory(m_dir->path());
    // Refers to an object owned by the session, so it must not be used after the session is reset
    // further down.
    PersistenceManager &persistence = *session->persistenceManager();
    for (const AppSession::LoadStep &step : AppSession::loadSteps()) {
        // Runs just before the last step, while the session still counts as loading. What is
        // recorded here must start no timer and is written when Finish has run.
        if (step.stage == AppSession::LoadStage::Finish) {
            // What a start-up pass learns row by row ...
            IngredientRecognizer::recordLearnedCategory(QStringLiteral("start_one"), QStringLiteral("Oil"));
            IngredientRecognizer::recordLearnedCategory(QStringLiteral("start_two"), QStringLiteral("Cereal"));
            session->notifyCategoryMapChanged();
            session->setCatalog(session->catalog());
            QVERIFY2(!persistence.hasPendingSaves(), "loading started a learning-file timer");
        }
        session->runLoadStep(step.stage);
    }
    // ... lands in one write at the end of loading, with no timer left running.
    QVERIFY(!persistence.hasPendingSaves());
    persistence.waitForPendingWrites();
    QCOMPARE(stored().value(QStringLiteral("start_two")), QStringLiteral("Cereal"));

    // After loading, a burst of learning is written once, the delay after the last change.
    const qint64 delay_ms = PersistenceManager::kLearningSaveDelay.count();
    IngredientRecognizer::recordLearnedCategory(QStringLiteral("later_one"), QStringLiteral("Oil"));
    session->setCatalog(session->catalog());
    // Ten milliseconds before the first delay would end, a second change starts it again. With the
    // next advance, more than one full delay has passed since "later_one", which shows that the
    // delay counts from the last change.
    clock.advanceMs(delay_ms - 10);
    IngredientRecognizer::recordLearnedCategory(QStringLiteral("later_two"), QStringLiteral("Binder"));
    session->setCatalog(session->catalog());
    clock.advanceMs(delay_ms - 1);
    QCoreApplication::processEvents();
    persistence.waitForPendingWrites();
    QVERIFY2(!stored().contains(QStringLiteral("later_one")), "written before the debounce ran out");
    QVERIFY(persistence.hasPendingSaves());
    clock.advanceMs(1);
    QVERIFY(!persistence.hasPendingSaves());
    persistence.waitForPendingWrites();
    // Compares the whole map, so the entries learned during loading must also still be in the file
    // after the second write.
    QCOMPARE(stored(), IngredientRecognizer::learnedCategories());
    QCOMPARE(stored().value(QStringLiteral("later_two")), QStringLiteral("Binder"));

    // A catalog change that taught nothing schedules nothing.
    session->setCatalog(session->catalog());
    QVERIFY(!persistence.hasPendingSaves());

    // A change still waiting when the session closes is written by the flush.
    IngredientRecognizer::recordLearnedCategory(QStringLiteral("at_exit"), QStringLiteral("Oil"));
    session->setCatalog(session->catalog());
    // The clock does not move after the last change, so its delay cannot run out and the write has
    // to come from closing the session.
    session.reset();
    QCOMPARE(stored().value(QStringLiteral("at_exit")), QStringLiteral("Oil"));
    QVERIFY(QFileInfo::exists(learningFile));
    // The recognizer's data is shared by the whole process. It is pointed back at the built-in
    // translations before the temporary install folder disappears.
    IngredientRecognizer::resetForTests(QStringLiteral(":/data/translations_%1.json"));
}

void TestAppSession::derivedInventoryRowsFollowTheStores()
{
    AppSession session;
    session.setDataDirectory(m_dir->path());
    session.setCatalog({TestSupport::identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"),
                                                 QStringLiteral("dry")),
                        TestSupport::identityRow(QStringLiteral("molasses"), QStringLiteral("Molasses"),
                                                 QStringLiteral("liquid"))});
    QVERIFY(session.inventoryRows().isEmpty());

    // A receiver connected after the session already finds the rows current.
    QStringList seen;
    // Reads the derived rows from within the signal. This holds the session to an order: the rows
    // are rebuilt before a receiver connected from outside hears of the change.
    connect(&session, &AppSession::inventoryChanged, this, [&] {
        for (const InventoryIngredientRow &row : session.inventoryRows())
            seen << row.name;
    });
    // The stock item has just an index, an id and a quantity. The name "Molasses" seen in the row
    // must therefore come from the catalog.
    InventoryItem item;
    item.ingredientIndex = 1;
    item.ingredientId = QStringLiteral("molasses");
    item.quantity = 250.0;
    session.setInventoryItems({item});
    QCOMPARE(seen, QStringList{QStringLiteral("Molasses")});

    // A rename reaches the rows without anything else.
    Ingredient renamed = session.catalog().at(1);
    renamed.name = QStringLiteral("Cane molasses");
    // Nothing touches the inventory here, so the new name can reach the row only if the edit
    // itself refreshes the derived data.
    QVERIFY(session.editIngredient(1, renamed, IngredientEditDiff::NameChanged).ok);
    QCOMPARE(session.inventoryRows().size(), 1);
    QCOMPARE(session.inventoryRows().first().name, QStringLiteral("Cane molasses"));

    // A new catalog rebuilds them.
    IngredientCatalog catalog = session.catalog();
    catalog[1].name = QStringLiteral("Black treacle");
    session.setCatalog(catalog);
    QCOMPARE(session.inventoryRows().first().name, QStringLiteral("Black treacle"));
    // Without stock there are no rows, although the catalog still has both ingredients: the rows
    // follow the stock and not the catalog.
    session.setInventoryItems({});
    QVERIFY(session.inventoryRows().isEmpty());
}

// Needs no display, as it runs on a QCoreApplication; the event loop it provides is what the
// timers and the waiting checks above depend on.
QTEST_GUILESS_MAIN(TestAppSession)
#include "TestAppSession.moc"
