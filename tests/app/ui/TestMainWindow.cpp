#include "app/ui/AppRelaunch.h"
#include "app/ui/MainWindow.h"
#include "ui/common/tabs/TabCrossfade.h"
#include "workbench/settings/SettingsWorkbench.h"
#include "support/WelcomeSettings.h"
#include "ui/prices/PriceIntelligenceDashboardTab.h"
#include "ui/inventory/InventoryTab.h"
#include "app/ui/MainWindowPrompts.h"
#include "ui/compare/RecipeCompareTab.h"
#include "ui/insightstab/InsightsTab.h"
#include "workbench/compare/CompareWorkbench.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "ui/production/BatchesTab.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "core/production/BatchRecord.h"
#include "production/BatchCommitService.h"
#include "core/RecipeFamily.h"
#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "platform/InstallDataPath.h"
#include "prices/SupplierPriceIntelligenceStore.h"
#include "session/AppSession.h"
#include "storage/PendingRestoreMarker.h"
#include "storage/PersistenceManager.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/SettingsFile.h"
#include "storage/ShowcaseRecipes.h"
#include "storage/WindowStateFile.h"
#include "support/DataSafetyServices.h"
#include "support/DataSafetyTexts.h"
#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"
#include "support/ForceEnglishNames.h"
#include "support/ui/ThemeForScope.h"
#include "ui/common/ToastWidget.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "ui/settings/SettingsTab.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDirIterator>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QHash>
#include <QResizeEvent>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(UnsavedQuitChoice)

namespace {

/** What the scripted dialogs answer and what they were shown; outlives the window. */
struct PromptLog
{
    QStringList calls;
    bool acceptTargets = true;
    bool confirm = true;
    bool restart = true;
    QString importChoice = QStringLiteral("/backups/QVN_backup.zip");
    QString targetFolder = QStringLiteral("/managed");
    UiDestructiveConfirmation lastConfirmation;
    UiFailureMessage lastFailure;
    QString lastReason;
    QString lastWarning;
    qsizetype shownResults = -1;
    /** The answers to the quit dialog over unsaved files, one per showing; then `Quit`. */
    QList<UnsavedQuitChoice> unsavedChoices;
    QString lastUnsavedText;
    /** The folder "Save Copy Elsewhere" picks; empty cancels. */
    QString chosenFolder;
    /** The titles of the progress dialogs shown, and how many are still open. */
    QStringList progressShown;
    int progressOpen = 0;
};

/** Scripted answers to every dialog, with a record of what was shown. */
class ScriptedPrompts : public MainWindowPrompts
{
public:
    explicit ScriptedPrompts(PromptLog &log) : log(log) {}

    ManagedExportTarget exportTarget(QWidget *, const QString &title, const QString &, const QString &suggestedName,
                                     const QString &suffix) override
    {
        log.calls << QStringLiteral("exportTarget:") + title;
        ManagedExportTarget target;
        target.accepted = log.acceptTargets;
        target.path = log.targetFolder + QLatin1Char('/') + suggestedName + QLatin1Char('.') + suffix;
        return target;
    }
    QString importPath(QWidget *, const QString &title, const QString &, const QString &) override
    {
        log.calls << QStringLiteral("importPath:") + title;
        return log.importChoice;
    }
    bool confirmDestructive(QWidget *, const UiDestructiveConfirmation &confirmation) override
    {
        log.calls << QStringLiteral("log.confirm:") + confirmation.title;
        log.lastConfirmation = confirmation;
        return log.confirm;
    }
    void completed(QWidget *, const UiCompletedMessage &message) override
    {
        log.calls << QStringLiteral("completed:") + message.title;
    }
    void failed(QWidget *, const UiFailureMessage &message) override
    {
        log.calls << QStringLiteral("failed:") + message.title;
        log.lastFailure = message;
    }
    void exportSucceeded(QWidget *, const QString &title, const QString &) override
    {
        log.calls << QStringLiteral("exportSucceeded:") + title;
    }
    void exportFailed(QWidget *, const QString &title, const QString &, const QString &reason) override
    {
        log.calls << QStringLiteral("exportFailed:") + title;
        log.lastReason = reason;
    }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        log.calls << QStringLiteral("warning:") + title;
        log.lastWarning = text;
    }
    void information(QWidget *, const QString &title, const QString &) override
    {
        log.calls << QStringLiteral("information:") + title;
    }
    bool restartAfterRestore(QWidget *, const RestoreResult &) override
    {
        log.calls << QStringLiteral("restartAfterRestore");
        return log.restart;
    }
    std::function<void()> showProgress(QWidget *, const QString &title, std::shared_ptr<WorkProgress>, bool) override
    {
        log.progressShown << title;
        ++log.progressOpen;
        return [&log = log] { --log.progressOpen; };
    }
    bool chooseSupportPackageContents(QWidget *, SupportPackageConsent *) override
    {
        log.calls << QStringLiteral("supportDialog");
        return true;
    }
    void showDataHealthReport(QWidget *, const DataHealthChecker &checker, const std::function<void()> &) override
    {
        log.calls << QStringLiteral("healthReport");
        log.shownResults = checker.results().size();
    }
    // Closed at once: a window kept up past the welcome's moment would wait for it.
    WelcomeAction welcome(QWidget *, const WelcomeStore &, int, const WelcomeCounts &) override
    {
        log.calls << QStringLiteral("welcome");
        return WelcomeAction::None;
    }
    bool managedFolderNotice(QWidget *, const QString &, bool *checkForUpdates) override
    {
        log.calls << QStringLiteral("folderNotice");
        return false;
    }

    UnsavedQuitChoice unsavedOnQuit(QWidget *, const QString &title, const QString &text) override
    {
        log.calls << QStringLiteral("unsavedOnQuit:") + title;
        log.lastUnsavedText = text;
        return log.unsavedChoices.isEmpty() ? UnsavedQuitChoice::Quit : log.unsavedChoices.takeFirst();
    }
    QString chooseFolder(QWidget *, const QString &title, const QString &) override
    {
        log.calls << QStringLiteral("chooseFolder:") + title;
        return log.chosenFolder;
    }

    PromptLog &log;
};

/** Archive work that answers as told and records the order of calls. */
class FakeDataSafety : public DataSafetyServices
{
public:
    // The window runs these on a worker; the test reads `calls` once the flow is done.
    OperationStatus createBackup(const QString &path, WorkProgress *) override
    {
        calls << QStringLiteral("createBackup");
        return outcome(path, succeed, errorText);
    }
    OperationStatus previewRestore(const QString &path, RestorePreview &preview, WorkProgress *) override
    {
        calls << QStringLiteral("previewRestore");
        preview.appVersion = QStringLiteral("0.9.9.2");
        preview.createdAtUtc = QStringLiteral("2026-12-01T10:00:00Z");
        preview.restorableCount = 4;
        return outcome(path, previewError.isEmpty(), previewError);
    }
    OperationStatus applyRestore(const QString &path, RestoreResult &result, WorkProgress *) override
    {
        calls << QStringLiteral("applyRestore");
        if (onApply)
            onApply();
        result.restoredCount = 4;
        result.safetyBackupPath = QStringLiteral("/managed/Backups/QVN_prerestore.zip");
        if (applyOutcome)
            return applyOutcome(result);
        return outcome(path, succeed, errorText);
    }
    OperationStatus writeSupportPackage(const QString &path, const SupportPackageConsent &,
                                        std::shared_ptr<const ReferenceProfileLibraryView>, WorkProgress *) override
    {
        calls << QStringLiteral("writeSupportPackage");
        return outcome(path, succeed, errorText);
    }
    DataHealthChecker runDataHealth(std::shared_ptr<const ReferenceProfileLibraryView>, WorkProgress *) override
    {
        calls << QStringLiteral("runDataHealth");
        DataHealthChecker checker;
        checker.addResult(DataHealthSeverity::Error, QStringLiteral("e"), QStringLiteral("E."));
        checker.addResult(DataHealthSeverity::Warn, QStringLiteral("w1"), QStringLiteral("W."));
        checker.addResult(DataHealthSeverity::Warn, QStringLiteral("w2"), QStringLiteral("W."));
        return checker;
    }

    /** A failure with no error text has no message either, as an archive writer without a reason reports it. */
    static OperationStatus outcome(const QString &path, bool ok, const QString &error)
    {
        if (ok)
            return OperationStatus::success();
        return error.isEmpty() ? OperationStatus::failure(QStringLiteral("operation_failed"), QString())
                               : archiveFailure(path, error);
    }

    QStringList calls;
    bool succeed = true;
    QString errorText;
    QString previewError;
    std::function<void()> onApply;
    /** When set, what the restore ends with (after the fields above), as the archive service reports it. */
    std::function<OperationStatus(RestoreResult &)> applyOutcome;
};

RecipeFamily family(const QString &name)
{
    RecipeFamily result;
    result.familyName = name;
    RecipeVersion version;
    version.name = name;
    version.items.append(RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 400.0,
                                    QStringLiteral("fishmeal")});
    result.versions.append(version);
    result.ensureValidIds();
    result.normalizeActiveVersion();
    return result;
}

/** Every data file below `folder` (rolling copies and the restore flag aside) with its hash. */
QMap<QString, QByteArray> snapshotOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".flag")))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

QString lastToastText()
{
    const QList<ToastWidget *> toasts = ToastWidget::openToasts();
    if (toasts.isEmpty())
        return {};
    QStringList texts;
    for (QLabel *label : toasts.last()->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('|'));
}

/** Counts the events of one type that reach the objects it filters. */
class EventCounter : public QObject
{
public:
    EventCounter(QEvent::Type type, int *count) : m_type(type), m_count(count) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

/** Whether the page at `index` is built, not the empty stand-in it holds until first shown. */
bool pageBuilt(const MainWindow &w, int index)
{
    return w.tabs()->widget(index)->metaObject() != &QWidget::staticMetaObject;
}

} // namespace

/*
 * The window's own duties: its tab order, where it opens, the downstream push,
 * saving everything at close (and saying what failed), the settings reaction
 * and the data-safety flows.
 */
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tenTitledPagesAndTheFirstTab_data();
    void tenTitledPagesAndTheFirstTab();
    void recipesPageShowsTheSessionsFamilies_data();
    void recipesPageShowsTheSessionsFamilies();
    void firstShowOpensAtItsSizeOrTheSavedState_data();
    void firstShowOpensAtItsSizeOrTheSavedState();
    void pagesAreBuiltWhenFirstShown();
    void aPageBuiltOnItsFirstShowIsLaidOutAtItsSize_data();
    void aPageBuiltOnItsFirstShowIsLaidOutAtItsSize();
    void aFirstOpeningShowsNoOtherPage_data();
    void aFirstOpeningShowsNoOtherPage();
    void aPageIsFirstPaintedAtTheSizeItKeeps_data();
    void aPageIsFirstPaintedAtTheSizeItKeeps();
    void aLongFirstOpeningLetsTheWindowTurnBehindThePageLeft_data();
    void aLongFirstOpeningLetsTheWindowTurnBehindThePageLeft();
    void aTabOpenedAgainPaintsItsPageOnce_data();
    void aTabOpenedAgainPaintsItsPageOnce();
    void fadesOfAWalkThroughTheTabsShareTheirPictures();
    void thePagesKeepTheirPlaceThroughAWalk();
    void aPageBuiltAcrossTurnsFadesInAsTheWindowDrewIt_data();
    void aPageBuiltAcrossTurnsFadesInAsTheWindowDrewIt();
    void aPageLeftWhileBuiltAcrossTurnsRefreshesAtItsShow_data();
    void aPageLeftWhileBuiltAcrossTurnsRefreshesAtItsShow();
    void aPageBuiltOnItsFirstShowGetsItsStyleOnce_data();
    void aPageBuiltOnItsFirstShowGetsItsStyleOnce();
    void inventoryIsReachedWithoutItsPage();
    void priceDashboardIsMadeWhenItsTabFirstOpens();
    void quietPriceCheckBuildsTheInventoryAreaOnlyForALink_data();
    void quietPriceCheckBuildsTheInventoryAreaOnlyForALink();
    void theLastLoadStepAnalysesTheShownRecipe();
    void firstDisplayIsPreparedBeforeTheShow_data();
    void firstDisplayIsPreparedBeforeTheShow();
    void searchTextsWaitForTheRecipesPageOnScreen_data();
    void searchTextsWaitForTheRecipesPageOnScreen();
    void preparedWindowIsOnlyMappedAtTheShow_data();
    void preparedWindowIsOnlyMappedAtTheShow();
    void windowStateRoundTrip();
    void aLayoutChangedJustBeforeTheCloseIsWritten();
    void settingsPageBuiltLateKnowsTheBackupServices_data();
    void settingsPageBuiltLateKnowsTheBackupServices();
    void savedFrontPageIsBuiltAtFirstShow_data();
    void savedFrontPageIsBuiltAtFirstShow();
    void savedTabOutsideTheRangeIsIgnored();
    void recipeEditsArePushedOnceAfterTheLast();
    void closeWritesWhatThisRunChanged_data();
    void closeWritesWhatThisRunChanged();
    void closeReportsFilesNotWritten();
    void failedSaveKeepsABannerUntilASaveLands();
    void quitOffersCopiesOfUnsavedFiles_data();
    void quitOffersCopiesOfUnsavedFiles();
    void closePushesAPendingEditBeforeSaving_data();
    void closePushesAPendingEditBeforeSaving();
    void settingsSavedOnlyWhenWritten_data();
    void settingsSavedOnlyWhenWritten();
    void aThemePickedIsSavedAndRefillsNothing_data();
    void aThemePickedIsSavedAndRefillsNothing();
    void backupFlow_data();
    void backupFlow();
    void restoreFlowStopsWhereTheUserStops_data();
    void restoreFlowStopsWhereTheUserStops();
    void restoreFailureNamesTheCause();
    void restoreOnAFullDiskSaysTheDisk_data();
    void restoreOnAFullDiskSaysTheDisk();
    void successfulRestoreSealsTheData();
    void dataHealthFlushesAndShowsTheReport();
    void pendingRestoreIsRecordedOnceAndTheFlagRemoved();
    void managedFolderNoticeOnce();
    void batchCommitAndDeletionThroughTheWindow();

private:
    std::unique_ptr<AppSession> loadedSession();
    /** A session over the data folder with every load step run but the last, as start-up builds the window over it. */
    std::unique_ptr<AppSession> sessionBeforeTheLastLoadStep();
    /** A window over `session` with scripted prompts and fake archive work. */
    MainWindow *window(AppSession &session);
    /** Shows the window at 1280 x 800, a laptop's screen, and waits until it is on screen. */
    static bool shownAtAScreensSize(MainWindow &w);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_data;
    PromptLog m_log;
    FakeDataSafety m_safety;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Settings of a home of its own: the test clears and writes them, and a suite run in another
    // checkout at the same time must neither see nor wipe them. Test mode alone puts them under the
    // real home's .qttest folder, which every checkout shares; the home itself moves here.
    TestSupport::useSettingsHome(m_home.path());
    const QString settingsFile = QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).fileName();
    QVERIFY2(settingsFile.startsWith(m_home.path()), qPrintable(settingsFile));
    setInstallDataDirOverride(TestPaths::buildDataDir());
}

void TestMainWindow::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    m_safety = FakeDataSafety();
    m_log = PromptLog();
    QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).clear();
    AppRelaunch::clear();
}

void TestMainWindow::cleanup()
{
    Clock::setInstance(nullptr);
    AppRelaunch::clear();
    m_data.reset();
}

std::unique_ptr<AppSession> TestMainWindow::loadedSession()
{
    auto session = std::make_unique<AppSession>();
    session->setDataDirectory(m_data->path());
    session->loadAll();
    return session;
}

std::unique_ptr<AppSession> TestMainWindow::sessionBeforeTheLastLoadStep()
{
    auto session = std::make_unique<AppSession>();
    session->setDataDirectory(m_data->path());
    for (const AppSession::LoadStep &step : AppSession::loadSteps()) {
        if (step.stage != AppSession::LoadStage::Finish)
            session->runLoadStep(step.stage);
    }
    return session;
}

bool TestMainWindow::shownAtAScreensSize(MainWindow &w)
{
    w.resize(1280, 800);
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

MainWindow *TestMainWindow::window(AppSession &session)
{
    auto *window = new MainWindow(&session, nullptr, nullptr);
    m_log.targetFolder = m_data->path();
    window->setPrompts(std::make_unique<ScriptedPrompts>(m_log));
    window->setDataSafetyServices(&m_safety);
    return window;
}

void TestMainWindow::tenTitledPagesAndTheFirstTab_data()
{
    QTest::addColumn<bool>("savedState");
    QTest::addColumn<int>("current");
    QTest::newRow("first start opens on Recipes") << false << int(MainWindow::RecipesTab);
    QTest::newRow("saved state: restored at first show") << true << int(MainWindow::CatalogTab);
}

void TestMainWindow::tenTitledPagesAndTheFirstTab()
{
    QFETCH(bool, savedState);
    QFETCH(int, current);
    if (savedState) {
        QFile file(m_data->filePath(QStringLiteral("ui_state.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    const QStringList titles{"Ingredient Catalog", "My Inventory", "Recipes", "Insights", "Compare",
                             "Batches", "Production Log", "Overview", "Settings", "About"};
    QCOMPARE(w->tabs()->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(w->tabs()->tabText(i), titles.at(i));
    SettingsTab *settings = w->settingsTab();
    QCOMPARE(w->tabs()->widget(MainWindow::SettingsTabIndex), settings);
    QCOMPARE(w->tabs()->currentIndex(), current);
    QCOMPARE(w->tabs()->tabToolTip(0), QStringLiteral("Browse all ingredients available in QVN."));
}

void TestMainWindow::recipesPageShowsTheSessionsFamilies_data()
{
    QTest::addColumn<bool>("showShowcases");
    QTest::newRow("showcases on") << true;
    QTest::newRow("showcases off") << false;
}

void TestMainWindow::recipesPageShowsTheSessionsFamilies()
{
    QFETCH(bool, showShowcases);
    AppSettings settings;
    settings.showPrebuiltRecipes = showShowcases;
    QVERIFY(saveSettingsJson(m_data->filePath(QStringLiteral("settings.json")), settings).ok);
    QVERIFY(saveRecipeFamiliesJson(m_data->filePath(QStringLiteral("recipes_autosave.json")), {family("Mine")}).ok);
    QVERIFY(saveRecipeFamiliesJson(m_data->filePath(QStringLiteral("recipe_lab_autosave.json")), {family("Trial")}).ok);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));

    RecipesTab *tab = w->recipesTab();
    QVERIFY(tab);
    QCOMPARE(w->tabs()->widget(MainWindow::RecipesTab), static_cast<QWidget *>(tab));
    QCOMPARE(tab->workbench()->session(), session.get());
    // The tab reads the session's lists: the user's family first, then the showcases.
    const QList<RecipeFamily> &mine = session->myRecipeFamilies();
    QCOMPARE(&tab->workbench()->selection().familiesOf(RecipeWorkspace::MyRecipes), &mine);
    QCOMPARE(mine.first().familyName, QStringLiteral("Mine"));
    QCOMPARE(mine.size(), showShowcases ? 1 + int(ShowcaseRecipes().size()) : 1);
    QVERIFY(isValidUuidString(mine.first().recipeId));
    QVERIFY(isValidUuidString(tab->workbench()->selection().familiesOf(RecipeWorkspace::RecipeLab).first().recipeId));
}

void TestMainWindow::firstShowOpensAtItsSizeOrTheSavedState_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("savedMaximized");
    QTest::newRow("first start") << false << false;
    QTest::newRow("saved as a normal window") << true << false;
    QTest::newRow("saved maximized") << true << true;
}

void TestMainWindow::firstShowOpensAtItsSizeOrTheSavedState()
{
    QFETCH(bool, saved);
    QFETCH(bool, savedMaximized);
    auto session = loadedSession();
    if (saved) {
        std::unique_ptr<MainWindow> first(window(*session));
        first->setGeometry(20, 30, 700, 520);
        if (savedMaximized)
            first->showMaximized();
        first->saveUiState();
        session->persistenceManager()->waitForPendingWrites();
    }
    std::unique_ptr<MainWindow> w(window(*session));
    w->finalShow();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QRect available = w->screen()->availableGeometry();
    QCOMPARE(w->isMaximized(), saved ? savedMaximized : firstStartOpensMaximized(available));
    if (!saved && !firstStartOpensMaximized(available))
        QCOMPARE(w->size(), firstStartWindowGeometry(available).size());
}

void TestMainWindow::pagesAreBuiltWhenFirstShown()
{
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QTabWidget *tabs = w->tabs();
    for (int index : {int(MainWindow::CatalogTab), int(MainWindow::InventoryTab), int(MainWindow::InsightsTab),
                      int(MainWindow::CompareTab), int(MainWindow::BatchesTab), int(MainWindow::ProductionLogTab),
                      int(MainWindow::OverviewTab), int(MainWindow::SettingsTabIndex), int(MainWindow::AboutTab)}) {
        // Until then the tab holds an empty stand-in.
        const QMetaObject *page = tabs->widget(index)->metaObject();
        QVERIFY2(page == &QWidget::staticMetaObject, page->className());
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // After start-up's push a page built later gets what the push gave the others.
    w->updateBatchesRecipes();
    QSignalSpy switches(tabs, &QTabWidget::currentChanged);
    tabs->setCurrentIndex(MainWindow::BatchesTab);
    QCOMPARE(switches.size(), 1);
    QCOMPARE(switches.first().first().toInt(), int(MainWindow::BatchesTab));
    QCOMPARE(tabs->currentIndex(), int(MainWindow::BatchesTab));
    // Its build takes a few turns of the event loop; then the page is in place.
    QVERIFY(QTest::qWaitFor([&w] { return w->pageInPlace(MainWindow::BatchesTab); }));
    auto *batches = qobject_cast<BatchesTab *>(tabs->currentWidget());
    QVERIFY(batches);
    QCOMPARE(tabs->count(), int(MainWindow::TabCount));
    QCOMPARE(tabs->tabText(MainWindow::BatchesTab), QStringLiteral("Batches"));
    QCOMPARE(tabs->tabToolTip(MainWindow::BatchesTab),
             QStringLiteral("Prepare, scale and review batches before they are recorded as production."));
    // It shows the pushed recipes and plans from the recipes tab's versions.
    QVERIFY(batches->selectedRecipeEntry().has_value());
    // Built once: leaving and coming back keeps the page.
    tabs->setCurrentIndex(MainWindow::SettingsTabIndex);
    tabs->setCurrentIndex(MainWindow::BatchesTab);
    QCOMPARE(tabs->currentWidget(), static_cast<QWidget *>(batches));
    QCOMPARE(w->batchesTab(), batches);

    // A compare request of the recipes tab builds the compare page, fills it and opens it.
    const QString family = session->myRecipeFamilies().constFirst().familyName;
    emit w->recipesTab()->compareRecipeVersionsRequested(family, 1, 1);
    QCOMPARE(tabs->currentIndex(), int(MainWindow::CompareTab));
    auto *compare = qobject_cast<RecipeCompareTab *>(tabs->currentWidget());
    QVERIFY(compare);
    // Shown at once: the pushed versions are compared.
    QVERIFY(compare->workbench().comparisonCount() > 0);

    // The inventory area: both of its pages, over the session's stock.
    tabs->setCurrentIndex(MainWindow::InventoryTab);
    auto *area = qobject_cast<QTabWidget *>(tabs->currentWidget());
    QVERIFY(area);
    QCOMPARE(area->objectName(), QStringLiteral("inventoryAreaTabs"));
    QCOMPARE(tabs->tabText(MainWindow::InventoryTab), QStringLiteral("My Inventory"));
    QCOMPARE(area->widget(0), static_cast<QWidget *>(w->inventoryTab()));
    // Asked for, the dashboard is made in its page's place.
    QWidget *dashboard = w->priceDashboard();
    QCOMPARE(area->widget(1), dashboard);
    QCOMPARE(w->inventoryTab()->table()->rowCount(), int(session->inventoryItems().size()));
}

namespace {

/**
 * The size each widget has when it first receives an event of `type`: at its polish, just
 * before its first layout pass, or at its first paint.
 */
class FirstSizes : public QObject
{
public:
    explicit FirstSizes(QEvent::Type type) : m_type(type) { qApp->installEventFilter(this); }
    ~FirstSizes() override { qApp->removeEventFilter(this); }
    QHash<QObject *, QSize> sizes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != m_type || !watched->isWidgetType() || sizes.contains(watched))
            return false;
        // A widget deleted meanwhile leaves its address to a new one, which starts from nothing.
        connect(watched, &QObject::destroyed, this, [this, watched] { sizes.remove(watched); });
        sizes.insert(watched, static_cast<QWidget *>(watched)->size());
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

void TestMainWindow::aPageBuiltOnItsFirstShowIsLaidOutAtItsSize_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("catalog") << int(MainWindow::CatalogTab);
    QTest::newRow("insights") << int(MainWindow::InsightsTab);
    QTest::newRow("batches") << int(MainWindow::BatchesTab);
    QTest::newRow("overview") << int(MainWindow::OverviewTab);
}

void TestMainWindow::aPageBuiltOnItsFirstShowIsLaidOutAtItsSize()
{
    // Built in the tab switch, a page had Qt's default size when it showed: its first layout
    // pass, which comes right after the show's polish, measured every text of it at that
    // size, before the page stack placed it.
    QFETCH(int, tab);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    FirstSizes polished(QEvent::Polish);
    tabs->setCurrentIndex(tab);
    QVERIFY(QTest::qWaitFor([&w, tab] { return w->pageInPlace(tab); }));
    QCoreApplication::processEvents();
    QWidget *page = tabs->widget(tab);
    QVERIFY(page->isVisible());
    QVERIFY(polished.sizes.contains(page));
    QCOMPARE(polished.sizes.value(page), page->size());
}

namespace {

/** Every widget that receives an event of `type`, with how often, while it lives. */
class EventCounts : public QObject
{
public:
    explicit EventCounts(QEvent::Type type) : m_type(type) { qApp->installEventFilter(this); }
    ~EventCounts() override { qApp->removeEventFilter(this); }
    QHash<QObject *, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != m_type || !watched->isWidgetType())
            return false;
        // A widget deleted meanwhile leaves its address to a new one, which starts from nothing.
        if (!counts.contains(watched))
            connect(watched, &QObject::destroyed, this, [this, watched] { counts.remove(watched); });
        ++counts[watched];
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

void TestMainWindow::aFirstOpeningShowsNoOtherPage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("tab");
    // Each page's neighbour on the right is already built: the recipes page beside the
    // inventory area, the settings page of a first opening of the overview seen before.
    QTest::newRow("inventory beside the recipes") << int(MainWindow::CatalogTab) << int(MainWindow::InventoryTab);
    QTest::newRow("catalog beside a stand-in") << int(MainWindow::RecipesTab) << int(MainWindow::CatalogTab);
    QTest::newRow("overview beside the settings") << int(MainWindow::SettingsTabIndex) << int(MainWindow::OverviewTab);
}

void TestMainWindow::aFirstOpeningShowsNoOtherPage()
{
    // The page built takes the stand-in's place without handing the stack to another page
    // meanwhile: the recipes page was shown, laid out at a passing size and hidden again
    // inside the inventory area's first opening.
    QFETCH(int, from);
    QFETCH(int, tab);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    tabs->setCurrentIndex(from);
    QCoreApplication::processEvents();
    QSignalSpy switches(tabs, &QTabWidget::currentChanged);
    EventCounts shows(QEvent::Show);
    tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QWidget *page = tabs->widget(tab);
    QVERIFY(page->isVisible());
    QCOMPARE(switches.size(), 1);
    QCOMPARE(tabs->currentIndex(), tab);
    for (int index = 0; index < tabs->count(); ++index) {
        if (index != tab)
            QVERIFY2(!shows.counts.contains(tabs->widget(index)), qPrintable(tabs->tabText(index)));
    }
}

void TestMainWindow::aPageIsFirstPaintedAtTheSizeItKeeps_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("insights") << int(MainWindow::InsightsTab);
    QTest::newRow("compare") << int(MainWindow::CompareTab);
    QTest::newRow("catalog") << int(MainWindow::CatalogTab);
    QTest::newRow("batches") << int(MainWindow::BatchesTab);
    QTest::newRow("settings") << int(MainWindow::SettingsTabIndex);
}

void TestMainWindow::aPageIsFirstPaintedAtTheSizeItKeeps()
{
    // A page's layout requests waited behind the paint its show asked for: the insights page
    // was painted, then its scroll area found the bar was needed, and the whole page was laid
    // out and painted again, a bar's width narrower; compare's buttons got their icons after
    // the paint and widened.
    QFETCH(int, tab);
    const ThemeForScope themed{StyleManager::Theme::Light};
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    FirstSizes painted(QEvent::Paint);
    tabs->setCurrentIndex(tab);
    QVERIFY(QTest::qWaitFor([&w, tab] { return w->pageInPlace(tab); }));
    QWidget *page = tabs->widget(tab);
    QVERIFY(QTest::qWaitFor([&] { return painted.sizes.contains(page); }));
    // What the show left queued, and what that queues in turn.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QStringList resized;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        const auto first = painted.sizes.constFind(widget);
        if (first != painted.sizes.cend() && widget->isVisible() && *first != widget->size())
            resized << QStringLiteral("%1 %2 %3x%4 -> %5x%6")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                           .arg(first->width())
                           .arg(first->height())
                           .arg(widget->width())
                           .arg(widget->height());
    }
    QVERIFY2(resized.isEmpty(), qPrintable(QStringLiteral("%1 resized after their first paint: ").arg(resized.size())
                                           + resized.mid(0, 8).join(QStringLiteral(", "))));
}

void TestMainWindow::aLongFirstOpeningLetsTheWindowTurnBehindThePageLeft_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("batches") << int(MainWindow::BatchesTab);
    QTest::newRow("production log") << int(MainWindow::ProductionLogTab);
    QTest::newRow("insights") << int(MainWindow::InsightsTab);
    QTest::newRow("compare") << int(MainWindow::CompareTab);
}

void TestMainWindow::aLongFirstOpeningLetsTheWindowTurnBehindThePageLeft()
{
    // These two pages were built inside the switch in one go: over a few years' history the
    // window took no key and painted nothing for a tenth of a second and more. Built across
    // turns, the event loop runs between the steps, and until the page entered is whole the
    // window shows the page left: never the empty stand-in or a page half filled.
    QFETCH(int, tab);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    tabs->setCurrentIndex(MainWindow::AboutTab);
    // Past the fade: the window shows the page left as it stays.
    QTest::qWait(400);
    QWidget *stack = tabs->currentWidget()->parentWidget();
    const QImage left = pictureAsShown(stack);
    QVERIFY(!left.isNull());
    int turnsBeforeInPlace = 0;
    bool showsThePageLeft = true;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, [&] {
        if (w->pageInPlace(tab))
            return;
        ++turnsBeforeInPlace;
        showsThePageLeft = showsThePageLeft && pictureAsShown(stack) == left;
    });
    turn.start();
    tabs->setCurrentIndex(tab);
    QVERIFY(QTest::qWaitFor([&w, tab] { return w->pageInPlace(tab); }));
    QTest::qWait(400);
    turn.stop();
    QVERIFY(turnsBeforeInPlace > 0);
    QVERIFY(showsThePageLeft);
    QVERIFY(pictureAsShown(stack) != left);
}

void TestMainWindow::aTabOpenedAgainPaintsItsPageOnce_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("catalog") << int(MainWindow::CatalogTab);
    QTest::newRow("inventory") << int(MainWindow::InventoryTab);
    QTest::newRow("settings") << int(MainWindow::SettingsTabIndex);
}

void TestMainWindow::aTabOpenedAgainPaintsItsPageOnce()
{
    // The paint the fade's overlay asks for at its show draws the page beneath all of it, and
    // the overlay reads the page there. Qt's own mark of the shown overlay came a turn later
    // and had the window draw the whole page beneath it once more, at every click.
    QFETCH(int, tab);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    // Opened once before, so that only the switch paints.
    tabs->setCurrentIndex(tab);
    QVERIFY(QTest::qWaitFor([&w, tab] { return w->pageInPlace(tab); }));
    tabs->setCurrentIndex(MainWindow::AboutTab);
    QTest::qWait(400);
    QPointer<TabCrossfade> fade;
    connect(w.get(), &MainWindow::tabFadeStarted, this,
            [&](QWidget *target) { fade = target->parentWidget()->findChild<TabCrossfade *>(); });
    EventCounts paints(QEvent::Paint);
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    QVERIFY(QTest::qWaitFor([&fade] { return fade && fade->pageReadFromWindow(); }));
    // Until the fade has ended and what it left queued has run.
    QVERIFY(QTest::qWaitFor([&fade] { return !fade; }));
    QTest::qWait(100);
    QCOMPARE(paints.counts.value(tabs->widget(tab)), 1);
}

void TestMainWindow::thePagesKeepTheirPlaceThroughAWalk()
{
    // The theme frames the focused tab and sets the selected title heavier: the bar took the
    // focus after its first layout and grew at the first switch, and every page built by then
    // was laid out again a few pixels shorter.
    const ThemeForScope themed{StyleManager::Theme::Light};
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    QTabBar *bar = tabs->tabBar();
    QTRY_VERIFY(bar->hasFocus());
    // What the focus set off, in the turns after it.
    QTest::qWait(50);
    const int shownFirst = tabs->currentIndex();
    QVERIFY(w->pageInPlace(shownFirst));
    const QRect firstPage = tabs->widget(shownFirst)->geometry();
    const QRect firstBar = bar->geometry();
    for (int tab = 0; tab < MainWindow::TabCount; ++tab) {
        tabs->setCurrentIndex(tab);
        QVERIFY(QTest::qWaitFor([&w, tab] { return w->pageInPlace(tab); }));
        QTest::qWait(20);
        QVERIFY2(tabs->widget(tab)->geometry() == firstPage,
                 qPrintable(QStringLiteral("tab %1 stands at %2,%3 %4x%5, the first page stood %6x%7")
                                .arg(tab)
                                .arg(tabs->widget(tab)->x())
                                .arg(tabs->widget(tab)->y())
                                .arg(tabs->widget(tab)->width())
                                .arg(tabs->widget(tab)->height())
                                .arg(firstPage.width())
                                .arg(firstPage.height())));
        QCOMPARE(bar->geometry().height(), firstBar.height());
        // Every title in view, the last one selected and heavier as well.
        QCOMPARE(bar->tabRect(0).left(), 0);
        QVERIFY2(bar->tabRect(MainWindow::TabCount - 1).right() < bar->width(), qPrintable(QString::number(tab)));
    }
}

void TestMainWindow::fadesOfAWalkThroughTheTabsShareTheirPictures()
{
    // Each fade took two fresh pictures of a whole page, filled page fault by page fault;
    // a walk through the tabs fades again within a second and draws into the last ones.
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    const QList<int> walk{MainWindow::SettingsTabIndex, MainWindow::AboutTab, MainWindow::SettingsTabIndex};
    for (int tab : walk) {
        tabs->setCurrentIndex(tab);
        QVERIFY(QTest::qWaitFor([&w, tab] { return w->pageInPlace(tab); }));
    }
    QTest::qWait(400);
    auto *pictures = w->findChild<FadePictures *>();
    QVERIFY(pictures);
    QCOMPARE(pictures->keptCount(), 2);
    QPointer<TabCrossfade> fade;
    connect(w.get(), &MainWindow::tabFadeStarted, this,
            [&](QWidget *target) { fade = target->parentWidget()->findChild<TabCrossfade *>(); });
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(MainWindow::AboutTab).center());
    QVERIFY(QTest::qWaitFor([&fade] { return fade && fade->pageReadFromWindow(); }));
    QCOMPARE(pictures->keptCount(), 0);
    QVERIFY(QTest::qWaitFor([&fade] { return !fade; }));
    QCOMPARE(pictures->keptCount(), 2);
    // A window left alone holds none.
    QTRY_COMPARE_WITH_TIMEOUT(pictures->keptCount(), 0, int(FadePictures::kHold.count()) * 3);
}

void TestMainWindow::aPageBuiltAcrossTurnsFadesInAsTheWindowDrewIt_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("batches") << int(MainWindow::BatchesTab);
    QTest::newRow("insights") << int(MainWindow::InsightsTab);
    QTest::newRow("compare") << int(MainWindow::CompareTab);
}

void TestMainWindow::aPageBuiltAcrossTurnsFadesInAsTheWindowDrewIt()
{
    // The fade over a page built across turns started a turn after the page took its place:
    // the page was painted bare first, and the overlay, shown while the window's next paint
    // was already asked for, saw only part of the page drawn beneath it, so the page was
    // drawn apart again and every frame painted through the overlay.
    QFETCH(int, tab);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    tabs->setCurrentIndex(MainWindow::AboutTab);
    QTest::qWait(400);
    QPointer<TabCrossfade> fade;
    bool placedBeforeTheFade = false;
    connect(w.get(), &MainWindow::pagePlacedAfterSwitch, this, [&] { placedBeforeTheFade = !fade; });
    connect(w.get(), &MainWindow::tabFadeStarted, this,
            [&](QWidget *target) { fade = target->parentWidget()->findChild<TabCrossfade *>(); });
    tabs->setCurrentIndex(tab);
    QVERIFY(QTest::qWaitFor([&w, tab] { return w->pageInPlace(tab); }));
    QVERIFY(placedBeforeTheFade);
    QVERIFY(QTest::qWaitFor([&fade] { return fade; }));
    QVERIFY(QTest::qWaitFor([&fade] { return !fade || fade->pageReadFromWindow(); }));
    QVERIFY2(fade, "the fade ended without reading the page from the window");
}

void TestMainWindow::aPageLeftWhileBuiltAcrossTurnsRefreshesAtItsShow_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("insights") << int(MainWindow::InsightsTab);
    QTest::newRow("compare") << int(MainWindow::CompareTab);
}

void TestMainWindow::aPageLeftWhileBuiltAcrossTurnsRefreshesAtItsShow()
{
    // The refresh the show would run is run a turn before the page goes in place. Another tab
    // chosen in between completes the page hidden: its workbench must not go on taking itself
    // for shown, refreshing a hidden page and leaving nothing to refresh at the page's own show.
    QFETCH(int, tab);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    tabs->setCurrentIndex(MainWindow::AboutTab);
    QTest::qWait(400);
    // Looked up in the stack, not through the window's accessors, which complete the build.
    const auto viewShown = [tabs, tab] {
        if (tab == MainWindow::InsightsTab) {
            const auto *page = tabs->findChild<InsightsTab *>();
            return page && page->workbench()->viewVisible();
        }
        const auto *page = tabs->findChild<RecipeCompareTab *>();
        return page && page->workbench().viewVisible();
    };
    bool leftWhilePresented = false;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, [&] {
        if (leftWhilePresented || w->pageInPlace(tab) || !viewShown())
            return;
        leftWhilePresented = true;
        tabs->setCurrentIndex(MainWindow::SettingsTabIndex);
    });
    turn.start();
    tabs->setCurrentIndex(tab);
    QVERIFY(QTest::qWaitFor([&w, tab] { return w->pageInPlace(tab); }));
    turn.stop();
    QVERIFY2(leftWhilePresented, "the page went in place before its view was presented");
    QCOMPARE(tabs->currentIndex(), int(MainWindow::SettingsTabIndex));
    QVERIFY(!viewShown());
    tabs->setCurrentIndex(tab);
    QTRY_VERIFY(viewShown());
}

void TestMainWindow::aPageBuiltOnItsFirstShowGetsItsStyleOnce_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("catalog") << int(MainWindow::CatalogTab);
    QTest::newRow("inventory area") << int(MainWindow::InventoryTab);
    QTest::newRow("batches") << int(MainWindow::BatchesTab);
}

void TestMainWindow::aPageBuiltOnItsFirstShowGetsItsStyleOnce()
{
    // A widget made outside its place and moved in gets the style again, with every widget
    // inside it: the catalog's panes were each moved once or twice, a third of its opening.
    QFETCH(int, tab);
    // The style is applied again only under a style sheet, as the program always has one.
    const ThemeForScope themed{StyleManager::Theme::Light};
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    EventCounts restyled(QEvent::StyleChange);
    tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QWidget *page = tabs->widget(tab);
    QVERIFY(page->isVisible());
    QStringList moved;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        // Each widget gets the style once as it is made in its parent.
        if (restyled.counts.value(widget) > 1)
            moved << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
    }
    QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("%1 restyled: ").arg(moved.size()) + moved.mid(0, 12).join(QStringLiteral(", "))));
}

void TestMainWindow::priceDashboardIsMadeWhenItsTabFirstOpens()
{
    // The inventory area opens on the stock: its price dashboard, about a hundred widgets, was
    // built and styled with it although hidden behind its tab.
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(shownAtAScreensSize(*w));
    QTabWidget *tabs = w->tabs();
    tabs->setCurrentIndex(MainWindow::InventoryTab);
    auto *area = qobject_cast<QTabWidget *>(tabs->currentWidget());
    QVERIFY(area);
    QCOMPARE(area->count(), 2);
    QVERIFY(!qobject_cast<PriceIntelligenceDashboardTab *>(area->widget(1)));
    QVERIFY(!area->findChild<PriceIntelligenceDashboardTab *>());
    QCOMPARE(area->currentIndex(), 0);

    QSignalSpy switches(area, &QTabWidget::currentChanged);
    area->setCurrentIndex(1);
    auto *dashboard = qobject_cast<PriceIntelligenceDashboardTab *>(area->widget(1));
    QVERIFY(dashboard);
    QCOMPARE(area->currentWidget(), static_cast<QWidget *>(dashboard));
    QVERIFY(dashboard->isVisible());
    QCOMPARE(area->count(), 2);
    QCOMPARE(area->tabText(1), QStringLiteral("Price Intelligence"));
    QCOMPARE(switches.size(), 1);
    QCOMPARE(w->priceDashboard(), dashboard);
    // Made once: back to the stock and again to the prices keeps it.
    area->setCurrentIndex(0);
    area->setCurrentIndex(1);
    QCOMPARE(area->widget(1), static_cast<QWidget *>(dashboard));
    QCOMPARE(area->findChildren<PriceIntelligenceDashboardTab *>().size(), 1);
}

void TestMainWindow::inventoryIsReachedWithoutItsPage()
{
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(!pageBuilt(*w, MainWindow::InventoryTab));
    QVERIFY(!session->inventoryItems().isEmpty());
    const int index = session->inventoryItems().first().ingredientIndex;
    const auto quantityNow = [&session, index] {
        for (const InventoryItem &item : session->inventoryItems()) {
            if (item.ingredientIndex == index)
                return item.quantity;
        }
        return -1.0;
    };

    // The recipes tab's stock columns follow the session's stock.
    QList<InventoryItem> items = session->inventoryItems();
    items.first().quantity = 1234.0;
    session->setInventoryItems(items);
    const InventoryIngredientRow *row = w->recipesTab()->workbench()->inventoryRowByIndex(index);
    QVERIFY(row);
    QCOMPARE(row->quantity, 1234.0);

    // A batch commit deducts through the session.
    BatchCommitRequest form;
    form.recipeName = QStringLiteral("Unopened inventory batch");
    form.ingredientIndices = {index};
    form.amounts = {234.0};
    form.batchKg = 1.0;
    form.wetMixKg = 1.5;
    form.yieldFactor = 0.8;
    form.dryingProfile = QStringLiteral("Air dry (standard)");
    w->handleBatchCommit(form);
    QCOMPARE(session->batchHistory().size(), 1);
    QCOMPARE(quantityNow(), 1000.0);
    QCOMPARE(w->recipesTab()->workbench()->inventoryRowByIndex(index)->quantity, 1000.0);
    QVERIFY(!pageBuilt(*w, MainWindow::InventoryTab));

    // Opened afterwards, the page shows the stock as it is now.
    w->tabs()->setCurrentIndex(MainWindow::InventoryTab);
    QVERIFY(pageBuilt(*w, MainWindow::InventoryTab));
    QCOMPARE(w->inventoryTab()->table()->rowCount(), int(session->inventoryItems().size()));
}

void TestMainWindow::quietPriceCheckBuildsTheInventoryAreaOnlyForALink_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("settingOn");
    QTest::newRow("no link: nothing to check") << false << true;
    QTest::newRow("a linked ingredient is checked") << true << true;
    QTest::newRow("setting off: no check") << true << false;
}

void TestMainWindow::quietPriceCheckBuildsTheInventoryAreaOnlyForALink()
{
    QFETCH(bool, linked);
    QFETCH(bool, settingOn);
    auto session = loadedSession();
    AppSettings settings = session->settings();
    settings.automaticallyUpdateSupplierPricesAtStartup = settingOn;
    settings.automaticallyCheckForUpdates = false;
    session->setSettings(settings);
    QVERIFY(!session->inventoryItems().isEmpty());
    const QString id = session->catalog().at(session->inventoryItems().first().ingredientIndex).id.trimmed();
    if (linked) {
        session->changeSupplierPriceStore([&id](SupplierPriceIntelligenceStore &store) {
            SupplierProductLink link;
            link.linkId = newSupplierLinkId();
            link.ingredientId = id;
            link.supplierName = QStringLiteral("Shop");
            // Refused at once: the check's outcome is recorded without a network.
            link.productUrl = QStringLiteral("http://127.0.0.1:9/mix");
            QVERIFY(store.upsertLink(link));
            store.setPreferredLink(id, link.linkId);
        });
    }
    std::unique_ptr<MainWindow> w(window(*session));
    w->finalShow();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const bool checks = linked && settingOn;
    if (checks) {
        QTRY_VERIFY(pageBuilt(*w, MainWindow::InventoryTab));
        // The quiet run went through the dashboard and recorded its outcome on the link.
        QTRY_VERIFY(session->supplierPriceStore().preferredLink(id).hasLastCheckStatus);
    } else {
        QTest::qWait(50);
        QVERIFY(!pageBuilt(*w, MainWindow::InventoryTab));
        QVERIFY(!session->supplierPriceStore().preferredLink(id).hasLastCheckStatus);
    }
}

void TestMainWindow::theLastLoadStepAnalysesTheShownRecipe()
{
    // The loads during start-up skip the analysis; the end of the load must run it, or the
    // recipes page opens with empty diagnosis cards, and run it behind the splash, before
    // the window is shown. The window is built before the last load step, as start-up builds it.
    auto session = sessionBeforeTheLastLoadStep();
    std::unique_ptr<MainWindow> w(window(*session));
    RecipesTab *tab = w->recipesTab();
    QVERIFY(tab->workbench()->selection().version());
    QVERIFY(!tab->workbench()->currentAnalysis());
    session->runLoadStep(AppSession::LoadStage::Finish);
    QVERIFY(!w->isVisible());
    QVERIFY(tab->workbench()->currentAnalysis());
    const int runs = tab->workbench()->counters().analysisRuns;
    QVERIFY(runs >= 1);
    // The show draws that analysis; it does not run it again beside the first paint.
    w->finalShow();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::qWait(50);
    QVERIFY(tab->workbench()->currentAnalysis());
    QCOMPARE(tab->workbench()->counters().analysisRuns, runs);
}

void TestMainWindow::firstDisplayIsPreparedBeforeTheShow_data()
{
    QTest::addColumn<bool>("storesFilled");
    QTest::newRow("after the last load step") << true;
    QTest::newRow("while start-up still fills the stores") << false;
}

void TestMainWindow::firstDisplayIsPreparedBeforeTheShow()
{
    // Start-up prepares the first display behind the splash; the show itself must then
    // draw what is there instead of analysing inside show(), before the window appears.
    QFETCH(bool, storesFilled);
    auto session = sessionBeforeTheLastLoadStep();
    std::unique_ptr<MainWindow> w(window(*session));
    if (storesFilled)
        session->runLoadStep(AppSession::LoadStage::Finish);
    RecipesTab *tab = w->recipesTab();
    QVERIFY(tab->workbench()->selection().version());
    w->prepareFirstShow();
    QCOMPARE(w->firstShowPrepared(), storesFilled);
    QVERIFY(!w->isVisible());
    if (!storesFilled) {
        // Nothing to show yet: the stores' own refresh after the last step does it.
        QVERIFY(!tab->workbench()->currentAnalysis());
        return;
    }
    QVERIFY(tab->workbench()->currentAnalysis());
    const int runs = tab->workbench()->counters().analysisRuns;
    const int displays = tab->displayRefreshCount();
    QVERIFY(runs >= 1);
    QVERIFY(displays >= 1);
    w->prepareFirstShow();
    QCOMPARE(tab->workbench()->counters().analysisRuns, runs);
    w->finalShow();
    QCOMPARE(tab->workbench()->counters().analysisRuns, runs);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The prepared display is current: the first show neither analyses nor builds it again.
    QTest::qWait(50);
    QCOMPARE(tab->workbench()->counters().analysisRuns, runs);
    QCOMPARE(tab->displayRefreshCount(), displays);
}

void TestMainWindow::searchTextsWaitForTheRecipesPageOnScreen_data()
{
    QTest::addColumn<int>("frontPage");
    QTest::newRow("the recipes page in front") << int(MainWindow::RecipesTab);
    QTest::newRow("another page in front") << int(MainWindow::CatalogTab);
}

void TestMainWindow::searchTextsWaitForTheRecipesPageOnScreen()
{
    // The picker's search texts are built for the first keystroke on the recipes page: not
    // behind the splash, not while another page is all the user sees, and not before the
    // user turns to the search field (a start without a search has no reader of them).
    QFETCH(int, frontPage);
    {
        auto earlier = loadedSession();
        // The window is kept up past the start's update check: nothing goes online.
        AppSettings settings = earlier->settings();
        settings.automaticallyCheckForUpdates = false;
        earlier->setSettings(settings);
        QVERIFY(earlier->persistenceManager()->saveSettingsNow().ok);
        std::unique_ptr<MainWindow> first(window(*earlier));
        first->tabs()->setCurrentIndex(frontPage);
        first->saveUiState();
        earlier->persistenceManager()->waitForPendingWrites();
    }
    auto session = sessionBeforeTheLastLoadStep();
    std::unique_ptr<MainWindow> w(window(*session));
    session->runLoadStep(AppSession::LoadStage::Finish);
    auto *picker = w->recipesTab()->findChild<RecipeIngredientPicker *>(QStringLiteral("recipesIngredientPicker"));
    QVERIFY(picker);
    const qsizetype catalogSize = session->catalog().size();
    QVERIFY(catalogSize > 0);
    w->prepareFirstShow();
    QTest::qWait(400);
    QVERIFY(!picker->prewarmPending());
    QCOMPARE(picker->catalogSearchTextCount(), 0);

    w->finalShow();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    if (frontPage != MainWindow::RecipesTab) {
        QTest::qWait(1000);
        QCOMPARE(picker->catalogSearchTextCount(), 0);
        w->tabs()->setCurrentIndex(MainWindow::RecipesTab);
    }
    QTest::qWait(1000);
    QCOMPARE(picker->catalogSearchTextCount(), 0);
    auto *bar = w->recipesTab()->findChild<IngredientPickerFilterBar *>(QStringLiteral("recipePickerFilterBar"));
    QVERIFY(bar && bar->searchEdit()->isVisible());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(bar->searchEdit(), Qt::LeftButton);
    QVERIFY(bar->searchEdit()->hasFocus());
    QTRY_COMPARE(picker->catalogSearchTextCount(), catalogSize);
}

void TestMainWindow::preparedWindowIsOnlyMappedAtTheShow_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("savedMaximized");
    QTest::addColumn<int>("savedTab");
    QTest::newRow("first start") << false << false << int(MainWindow::RecipesTab);
    QTest::newRow("saved as a normal window on a page built when shown")
        << true << false << int(MainWindow::BatchesTab);
    QTest::newRow("saved as a normal window on the recipes page") << true << false << int(MainWindow::RecipesTab);
    QTest::newRow("saved maximized") << true << true << int(MainWindow::SettingsTabIndex);
}

void TestMainWindow::preparedWindowIsOnlyMappedAtTheShow()
{
    // Behind the splash the window takes its opening state and lays its front page out at
    // that size while hidden; the show then changes nothing but puts the window on screen.
    QFETCH(bool, saved);
    QFETCH(bool, savedMaximized);
    QFETCH(int, savedTab);
    const QRect savedGeometry(20, 30, 700, 520);
    auto session = loadedSession();
    if (saved) {
        std::unique_ptr<MainWindow> first(window(*session));
        first->setGeometry(savedGeometry);
        first->tabs()->setCurrentIndex(savedTab);
        if (savedMaximized)
            first->showMaximized();
        first->saveUiState();
        session->persistenceManager()->waitForPendingWrites();
    }
    std::unique_ptr<MainWindow> w(window(*session));
    w->prepareFirstShow();
    QVERIFY(w->firstShowPrepared());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->tabs()->currentIndex(), savedTab);
    QVERIFY(pageBuilt(*w, savedTab));
    const QSize opening =
        saved ? savedGeometry.size() : firstStartWindowGeometry(w->screen()->availableGeometry()).size();
    QWidget *front = w->tabs()->currentWidget();
    const QSize laidOut = front->size();
    if (!savedMaximized) {
        QCOMPARE(w->size(), opening);
        QVERIFY2(laidOut.width() > opening.width() / 2 && laidOut.height() > opening.height() / 2,
                 "the front page was not laid out at the opening size");
    }
    int resizes = 0;
    EventCounter counter(QEvent::Resize, &resizes);
    front->installEventFilter(&counter);
    // Nor anything on it: a part resized after the show lays its parents out again, one
    // level an event-loop turn, each time after a paint of the window.
    int partResizes = 0;
    EventCounter partCounter(QEvent::Resize, &partResizes);
    const QList<QWidget *> parts = front->findChildren<QWidget *>();
    for (QWidget *part : parts)
        part->installEventFilter(&partCounter);

    w->finalShow();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::qWait(50);
    QCOMPARE(w->isMaximized(), savedMaximized);
    QCOMPARE(w->tabs()->currentIndex(), savedTab);
    QCOMPARE(w->tabs()->currentWidget(), front);
    if (!savedMaximized) {
        QCOMPARE(w->size(), opening);
        QCOMPARE(front->size(), laidOut);
        QCOMPARE(resizes, 0);
        QCOMPARE(partResizes, 0);
    }
}

void TestMainWindow::aLayoutChangedJustBeforeTheCloseIsWritten()
{
    // The recipes layout is written 400 ms after the user's last change; a close within that
    // wait writes it too, so the next start opens it as it was left.
    auto session = loadedSession();
    QPointer<MainWindow> w = window(*session);
    w->tabs()->setCurrentIndex(MainWindow::RecipesTab);
    QVERIFY(shownAtAScreensSize(*w));
    const QString path = AppDataPaths::recipesWorkspaceLayoutFile();
    QVERIFY2(path.startsWith(m_home.path()), qPrintable(path));
    QFile::remove(path);
    auto *toggle = w->recipesTab()->findChild<QPushButton *>(QStringLiteral("recipesAnalysisToggle"));
    QVERIFY(toggle && toggle->isVisible() && toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!toggle->isChecked());
    QVERIFY(!QFile::exists(path));

    w->close();
    QTRY_VERIFY(w.isNull());
    session->flushPending();
    const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
    QCOMPARE(reread.status, int(RecipesWorkspaceLayoutOk));
    QVERIFY(reread.myRecipes.analysisUserPinnedClosed);
}

void TestMainWindow::windowStateRoundTrip()
{
    auto session = loadedSession();
    {
        std::unique_ptr<MainWindow> w(window(*session));
        w->showNormal();
        w->setGeometry(50, 60, 700, 520);
        w->tabs()->setCurrentIndex(MainWindow::BatchesTab);
        w->saveUiState();
        session->persistenceManager()->waitForPendingWrites();
    }
    std::unique_ptr<MainWindow> again(window(*session));
    QCOMPARE(again->tabs()->currentIndex(), int(MainWindow::CatalogTab));
    QCOMPARE(again->restoreUiState(), false);
    QCOMPARE(again->tabs()->currentIndex(), int(MainWindow::BatchesTab));
    QCOMPARE(again->size(), QSize(700, 520));
}

void TestMainWindow::settingsPageBuiltLateKnowsTheBackupServices_data()
{
    QTest::addColumn<bool>("withServices");
    QTest::newRow("backups available") << true;
    QTest::newRow("no backup services") << false;
}

void TestMainWindow::settingsPageBuiltLateKnowsTheBackupServices()
{
    QFETCH(bool, withServices);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(new MainWindow(session.get(), nullptr, nullptr));
    w->setPrompts(std::make_unique<ScriptedPrompts>(m_log));
    // Start-up hands the services over before the page exists.
    w->setDataSafetyServices(withServices ? &m_safety : nullptr);
    QVERIFY(!pageBuilt(*w, MainWindow::SettingsTabIndex));
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    QVERIFY(pageBuilt(*w, MainWindow::SettingsTabIndex));
    auto *settings = qobject_cast<SettingsTab *>(w->tabs()->currentWidget());
    QVERIFY(settings);
    QCOMPARE(w->settingsTab(), settings);
    QPushButton *create = nullptr;
    for (QPushButton *button : settings->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Create Backup"))
            create = button;
    }
    QVERIFY(create);
    QCOMPARE(create->isEnabled(), withServices);
    // Its requests reach the window: a change is saved.
    const QString path = m_data->filePath(QStringLiteral("settings.json"));
    QFile::remove(path);
    QVERIFY(SettingsWorkbench(session.get()).setSetting(SettingKey::Currency, QStringLiteral("GBP")).ok);
    emit settings->settingsChanged();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("GBP"));
}

void TestMainWindow::savedFrontPageIsBuiltAtFirstShow_data()
{
    QTest::addColumn<int>("savedTab");
    QTest::addColumn<QByteArray>("pageClass");
    // The first tab is in front from the start: restoring it announces no switch.
    QTest::newRow("catalog, the first tab") << int(MainWindow::CatalogTab) << QByteArray("CatalogTab");
    QTest::newRow("inventory area") << int(MainWindow::InventoryTab) << QByteArray("SteadyTabWidget");
    QTest::newRow("batches") << int(MainWindow::BatchesTab) << QByteArray("BatchesTab");
    QTest::newRow("settings") << int(MainWindow::SettingsTabIndex) << QByteArray("SettingsTab");
}

void TestMainWindow::savedFrontPageIsBuiltAtFirstShow()
{
    QFETCH(int, savedTab);
    QFETCH(QByteArray, pageClass);
    auto session = loadedSession();
    {
        std::unique_ptr<MainWindow> w(window(*session));
        w->tabs()->setCurrentIndex(savedTab);
        w->saveUiState();
        session->persistenceManager()->waitForPendingWrites();
    }
    std::unique_ptr<MainWindow> again(window(*session));
    QVERIFY(!pageBuilt(*again, savedTab));
    again->finalShow();
    QCOMPARE(again->tabs()->currentIndex(), savedTab);
    QCOMPARE(QByteArray(again->tabs()->currentWidget()->metaObject()->className()), pageClass);
}

void TestMainWindow::savedTabOutsideTheRangeIsIgnored()
{
    auto session = loadedSession();
    {
        std::unique_ptr<MainWindow> w(window(*session));
        w->tabs()->setCurrentIndex(MainWindow::CompareTab);
        w->saveUiState();
        session->persistenceManager()->waitForPendingWrites();
    }
    QFile file(m_data->filePath(QStringLiteral("ui_state.bin")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The tab index follows the geometry and the state byte arrays.
    qsizetype tab = 0;
    {
        QDataStream in(bytes);
        QByteArray skipped;
        in >> skipped >> skipped;
        tab = qsizetype(in.device()->pos());
    }
    const qint32 ten = 10;
    bytes[tab] = char((ten >> 24) & 0xff);
    bytes[tab + 1] = char((ten >> 16) & 0xff);
    bytes[tab + 2] = char((ten >> 8) & 0xff);
    bytes[tab + 3] = char(ten & 0xff);
    file.seek(0);
    file.write(bytes);
    file.close();
    std::unique_ptr<MainWindow> again(window(*session));
    again->tabs()->setCurrentIndex(MainWindow::OverviewTab);
    again->restoreUiState();
    QCOMPARE(again->tabs()->currentIndex(), int(MainWindow::OverviewTab));
}

void TestMainWindow::recipeEditsArePushedOnceAfterTheLast()
{
    // The 200 ms pause runs on a clock moved by hand, so no wait races it.
    ManualClock clock;
    Clock::setInstance(&clock);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    // The batches page follows the recipe lists; its workbench tells each list it took.
    QVERIFY(w->batchesTab());
    auto *batches = w->findChild<BatchesWorkbench *>();
    QVERIFY(batches);
    QSignalSpy followed(batches, &BatchesWorkbench::recipesFollowed);
    const int before = w->downstreamPushCount();
    session->setRecipeFamilies({family("One")});
    clock.advanceMs(100);
    session->setRecipeFamilies({family("One"), family("Two")});
    clock.advanceMs(150);
    QCoreApplication::processEvents();
    QCOMPARE(followed.count(), 0);
    clock.advanceMs(49);
    QCoreApplication::processEvents();
    QCOMPARE(followed.count(), 0);
    clock.advanceMs(1);
    QCOMPARE(followed.count(), 1);
    QCOMPARE(followed.first().first().toStringList().size(), qsizetype(2));
    clock.advanceMs(300);
    QCoreApplication::processEvents();
    QCOMPARE(followed.count(), 1);
    // The window handed nothing on for a change of the recipes.
    QCOMPARE(w->downstreamPushCount(), before);
}

void TestMainWindow::closeWritesWhatThisRunChanged_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("edits since loading") << true;
    QTest::newRow("no edits") << false;
}

void TestMainWindow::closeWritesWhatThisRunChanged()
{
    QFETCH(bool, edited);
    auto session = loadedSession();
    {
        QFile old(m_data->filePath(QStringLiteral("recipes.json")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("{\"old\":true}");
    }
    session->flushPending();
    const QMap<QString, QByteArray> before = snapshotOf(m_data->path());
    if (edited) {
        session->setRecipeFamilies({family("Kept")});
        Ingredient renamed = session->catalog().first();
        renamed.notes = QStringLiteral("edited");
        session->updateIngredient(0, renamed);
        BatchRecord batch;
        batch.recipeName = QStringLiteral("Kept");
        session->setBatchHistory({batch});
    }
    QPointer<MainWindow> w = window(*session);
    w->close();
    QTRY_VERIFY(w.isNull());
    session->flushPending();
    QVERIFY(QFileInfo::exists(m_data->filePath(QStringLiteral("ui_state.bin"))));
    const QStringList copies = QDir(m_data->filePath(QStringLiteral("backup")))
                                   .entryList({QStringLiteral("recipes_20*.json")}, QDir::Files);
    if (!edited) {
        // Nothing changed: every data file, rolling copies included, is as it was.
        QMap<QString, QByteArray> after = snapshotOf(m_data->path());
        after.remove(m_data->filePath(QStringLiteral("ui_state.bin")));
        QCOMPARE(after, before);
        QVERIFY(copies.isEmpty());
        return;
    }
    for (const char *name : {"ingredients.json", "recipes.json", "batches.json"})
        QVERIFY2(QFileInfo::exists(m_data->filePath(QLatin1String(name))), name);
    QFile recipes(m_data->filePath(QStringLiteral("recipes.json")));
    QVERIFY(recipes.open(QIODevice::ReadOnly));
    QVERIFY(recipes.readAll().contains("Kept"));
    QCOMPARE(copies.size(), 1);
}

void TestMainWindow::closeReportsFilesNotWritten()
{
    auto session = loadedSession();
    // A folder where a data file belongs: no writer can replace it, not even as root.
    QVERIFY(QDir(m_data->path()).mkdir(QStringLiteral("recipes.json")));
    session->setRecipeFamilies({family("Unsaved")});
    session->setBatchHistory({BatchRecord()});
    QPointer<MainWindow> w = window(*session);
    w->close();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(m_log.calls, QStringList{"unsavedOnQuit:Data not saved"});
    QVERIFY2(m_log.lastUnsavedText.contains(QLatin1String("recipes.json")), qPrintable(m_log.lastUnsavedText));
    QVERIFY2(!m_log.lastUnsavedText.contains(QLatin1String("batches.json")), qPrintable(m_log.lastUnsavedText));
    // The other files were still written, and the window closed.
    QVERIFY(QFileInfo::exists(m_data->filePath(QStringLiteral("batches.json"))));
}

void TestMainWindow::failedSaveKeepsABannerUntilASaveLands()
{
    auto session = loadedSession();
    QPointer<MainWindow> w = window(*session);
    QLabel *banner = w->saveFailureBanner();
    QVERIFY(banner);
    QVERIFY(banner->isHidden());
    // The autosave's target is a folder: no writer can replace it, not even as root.
    QVERIFY(QDir(m_data->path()).mkdir(QStringLiteral("recipes_autosave.json")));
    session->setRecipeFamilies({family("Edited")});
    session->persistenceManager()->flushPending();
    QVERIFY(!banner->isHidden());
    QVERIFY2(banner->text().contains(QDir::toNativeSeparators(m_data->path())), qPrintable(banner->text()));
    QVERIFY2(banner->text().contains(QLatin1String("recipes_autosave.json")), qPrintable(banner->text()));
    // Later edits keep it; no toast's timeout takes it away.
    session->setRecipeFamilies({family("Edited again")});
    session->persistenceManager()->flushPending();
    QVERIFY(!banner->isHidden());

    QVERIFY(QDir(m_data->filePath(QStringLiteral("recipes_autosave.json"))).removeRecursively());
    session->setRecipeFamilies({family("Saved at last")});
    session->persistenceManager()->flushPending();
    QVERIFY(banner->isHidden());
    QVERIFY(session->unsavedFiles().isEmpty());
    w->close();
    QTRY_VERIFY(w.isNull());
    QVERIFY(!m_log.calls.contains(QStringLiteral("unsavedOnQuit:Data not saved")));
}

void TestMainWindow::quitOffersCopiesOfUnsavedFiles_data()
{
    QTest::addColumn<QList<UnsavedQuitChoice>>("choices");
    QTest::addColumn<bool>("folderChosen");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("copied");
    QTest::addRow("quit without a copy") << QList<UnsavedQuitChoice>{UnsavedQuitChoice::Quit} << true
                                         << QStringList{"unsavedOnQuit:Data not saved"} << false;
    QTest::addRow("copy to a chosen folder")
        << QList<UnsavedQuitChoice>{UnsavedQuitChoice::CopyToChosenFolder} << true
        << QStringList{"unsavedOnQuit:Data not saved", "chooseFolder:Save Copy Elsewhere", "completed:Copies Saved"}
        << true;
    QTest::addRow("folder dialog cancelled, asked again")
        << QList<UnsavedQuitChoice>{UnsavedQuitChoice::CopyToChosenFolder, UnsavedQuitChoice::Quit} << false
        << QStringList{"unsavedOnQuit:Data not saved", "chooseFolder:Save Copy Elsewhere",
                       "unsavedOnQuit:Data not saved"}
        << false;
}

void TestMainWindow::quitOffersCopiesOfUnsavedFiles()
{
    QFETCH(QList<UnsavedQuitChoice>, choices);
    QFETCH(bool, folderChosen);
    QFETCH(QStringList, calls);
    QFETCH(bool, copied);
    auto session = loadedSession();
    QVERIFY(QDir(m_data->path()).mkdir(QStringLiteral("recipes_autosave.json")));
    QPointer<MainWindow> w = window(*session);
    session->setRecipeFamilies({family("Only in memory")});
    const QString copies = m_data->filePath(QStringLiteral("copies"));
    m_log.unsavedChoices = choices;
    m_log.chosenFolder = folderChosen ? copies : QString();
    w->close();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(m_log.calls, calls);
    // The file that holds the edits is named, with the folder it could not be saved in.
    QVERIFY2(m_log.lastUnsavedText.contains(QLatin1String("recipes_autosave.json")), qPrintable(m_log.lastUnsavedText));
    QVERIFY2(m_log.lastUnsavedText.contains(QDir::toNativeSeparators(m_data->path())), qPrintable(m_log.lastUnsavedText));
    QFile copy(copies + QStringLiteral("/recipes_autosave.json"));
    QCOMPARE(copy.exists(), copied);
    if (copied) {
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll().contains("Only in memory"));
    }
}

void TestMainWindow::closePushesAPendingEditBeforeSaving_data()
{
    QTest::addColumn<bool>("editPending");
    QTest::newRow("edit waiting for the push") << true;
    QTest::newRow("nothing pending") << false;
}

void TestMainWindow::closePushesAPendingEditBeforeSaving()
{
    QFETCH(bool, editPending);
    auto session = loadedSession();
    QPointer<MainWindow> w = window(*session);
    // The batches page, whose plan the window's state keeps, follows the recipe lists.
    QVERIFY(w->batchesTab());
    auto *batches = w->findChild<BatchesWorkbench *>();
    QVERIFY(batches);
    int pushes = 0;
    bool filesBeforePush = false;
    connect(batches, &BatchesWorkbench::recipesFollowed, this, [&] {
        ++pushes;
        filesBeforePush |= QFileInfo::exists(m_data->filePath(QStringLiteral("ui_state.bin")));
    });
    if (editPending)
        session->setRecipeFamilies({family("Late edit")});
    w->close();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(pushes, editPending ? 1 : 0);
    QVERIFY(!filesBeforePush);
    QVERIFY(QFileInfo::exists(m_data->filePath(QStringLiteral("ui_state.bin"))));
}

void TestMainWindow::settingsSavedOnlyWhenWritten_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("toast");
    QTest::newRow("written") << true << "Settings saved";
    QTest::newRow("not written") << false << "Settings were not saved.";
}

void TestMainWindow::settingsSavedOnlyWhenWritten()
{
    QFETCH(bool, writable);
    QFETCH(QString, toast);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    const QString path = m_data->filePath(QStringLiteral("settings.json"));
    QFile::remove(path);
    if (!writable)
        QVERIFY(QDir(m_data->path()).mkdir(QStringLiteral("settings.json")));
    QVERIFY(SettingsWorkbench(session.get()).setSetting(SettingKey::Currency, QStringLiteral("GBP")).ok);
    emit w->settingsTab()->settingsChanged();
    QVERIFY2(lastToastText().contains(toast), qPrintable(lastToastText()));
    if (writable) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("GBP"));
    }
    // A setting that was not written is among the files the quit names, with a copy offered.
    QPointer<MainWindow> closing = w.release();
    closing->close();
    QTRY_VERIFY(closing.isNull());
    QCOMPARE(m_log.calls.contains(QStringLiteral("unsavedOnQuit:Data not saved")), !writable);
    if (!writable)
        QVERIFY2(m_log.lastUnsavedText.contains(QLatin1String("settings.json")), qPrintable(m_log.lastUnsavedText));
}

void TestMainWindow::aThemePickedIsSavedAndRefillsNothing_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("toast");
    QTest::newRow("written") << true << "Settings saved";
    QTest::newRow("not written") << false << "Settings were not saved.";
}

void TestMainWindow::aThemePickedIsSavedAndRefillsNothing()
{
    QFETCH(bool, writable);
    QFETCH(QString, toast);
    const ThemeForScope themed{StyleManager::Theme::Light};
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(SettingsWorkbench(session.get()).setSetting(SettingKey::Theme, QStringLiteral("light")).ok);
    const QString path = m_data->filePath(QStringLiteral("settings.json"));
    QFile::remove(path);
    if (!writable)
        QVERIFY(QDir(m_data->path()).mkdir(QStringLiteral("settings.json")));
    QComboBox *themes = nullptr;
    for (QComboBox *list : w->settingsTab()->findChildren<QComboBox *>()) {
        if (list->findData(QStringLiteral("qvn_gold")) >= 0)
            themes = list;
    }
    QVERIFY(themes);
    // A theme shows through the style alone: the stock rows and the recipes handed to the
    // other pages stay as they are.
    int pushes = 0;
    connect(w.get(), &MainWindow::recipesPushedDownstream, this, [&] { ++pushes; });
    themes->setCurrentIndex(themes->findData(QStringLiteral("dark")));
    QCOMPARE(StyleManager::instance()->theme(), StyleManager::Theme::Dark);
    QCOMPARE(pushes, 0);
    QVERIFY2(lastToastText().contains(toast), qPrintable(lastToastText()));
    if (writable) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"dark\""));
    }
}

void TestMainWindow::backupFlow_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("detail");
    QTest::newRow("created") << true << true << "" << QStringList{"exportTarget:Create Backup", "completed:Backup Created"}
                             << "";
    QTest::newRow("cancelled") << false << true << "" << QStringList{"exportTarget:Create Backup"} << "";
    QTest::newRow("checksum") << true << false << "Checksum mismatch for x."
                              << QStringList{"exportTarget:Create Backup", "failed:Backup Failed"}
                              << "The backup file appears to be corrupt or modified.";
    QTest::newRow("no reason") << true << false << ""
                               << QStringList{"exportTarget:Create Backup", "failed:Backup Failed"}
                               << "Could not create backup.";
}

void TestMainWindow::backupFlow()
{
    QFETCH(bool, accept);
    QFETCH(bool, succeed);
    QFETCH(QString, error);
    QFETCH(QStringList, shown);
    QFETCH(QString, detail);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    m_log.acceptTargets = accept;
    m_safety.succeed = succeed;
    m_safety.errorText = error;
    QFile::remove(m_data->filePath(QStringLiteral("batches.json")));
    // A scope of its own for the welcome checklist, written directly.
    WelcomeStore welcome;
    welcome.organization = QStringLiteral("QvnTestMainWindowBackup");
    welcome.application = QStringLiteral("Welcome");
    // Checked before the clear: a file outside the test's home is another run's or the user's.
    const QString welcomeFile = QSettings(welcome.organization, welcome.application).fileName();
    QVERIFY2(welcomeFile.startsWith(m_home.path()), qPrintable(welcomeFile));
    QSettings(welcome.organization, welcome.application).clear();
    welcome.write = [welcome](const QVariantMap &changes) {
        QSettings settings(welcome.organization, welcome.application);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            settings.setValue(it.key(), it.value());
    };
    w->setWelcomeStore(welcome);
    // A batch recorded in this run: a flush writes it.
    session->setBatchHistory({BatchRecord()});
    emit w->settingsTab()->createBackupRequested();
    // The archive is written off the window's thread, under a progress dialog.
    QCOMPARE(m_log.progressShown, accept ? QStringList{QStringLiteral("Create Backup")} : QStringList());
    QTRY_COMPARE(m_log.progressOpen, 0);
    QCOMPARE(m_log.calls, shown);
    // Only a backup that was made ticks the checklist's backup item.
    QCOMPARE(WelcomeSettings::acknowledged(welcome).contains(WelcomeSettings::kCreateBackupKey), accept && succeed);
    // The flow saved before it asked where to put the archive, also when no archive follows.
    QTRY_VERIFY(QFileInfo::exists(m_data->filePath(QStringLiteral("batches.json"))));
    QCOMPARE(m_safety.calls.contains(QStringLiteral("createBackup")), accept);
    if (!detail.isEmpty())
        QVERIFY2(m_log.lastFailure.details.contains(detail), qPrintable(m_log.lastFailure.details));
}

void TestMainWindow::restoreFlowStopsWhereTheUserStops_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("work");
    QTest::newRow("chooser cancelled") << "" << true << QStringList{};
    QTest::newRow("confirmation declined") << "/b/QVN_backup.zip" << false << QStringList{"previewRestore"};
}

void TestMainWindow::restoreFlowStopsWhereTheUserStops()
{
    QFETCH(QString, archive);
    QFETCH(bool, confirm);
    QFETCH(QStringList, work);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    m_log.importChoice = archive;
    m_log.confirm = confirm;
    QFile::remove(m_data->filePath(QStringLiteral("batches.json")));
    // A batch recorded in this run: a flush writes it.
    session->setBatchHistory({BatchRecord()});
    emit w->settingsTab()->restoreBackupRequested();
    QTRY_COMPARE(m_log.progressOpen, 0);
    QCOMPARE(m_safety.calls, work);
    // Nothing was saved, changed or flagged.
    QVERIFY(!QFileInfo::exists(m_data->filePath(QStringLiteral("batches.json"))));
    QVERIFY(!QFileInfo::exists(m_data->filePath(QStringLiteral("pending_inventory_restore.flag"))));
    QVERIFY(!w->dataSealed());
    if (!archive.isEmpty()) {
        // The archive's stamp is shown as a time on the user's clock, never as the stored ISO text.
        const QString created =
            QLocale().toString(QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC).toLocalTime(), QLocale::ShortFormat);
        QVERIFY2(m_log.lastConfirmation.impact.startsWith(
                     QStringLiteral("Backup file: QVN_backup.zip\nBackup version: 0.9.9.2\nCreated: %1\nFiles to restore: 4")
                         .arg(created)),
                 qPrintable(m_log.lastConfirmation.impact));
        QVERIFY2(!m_log.lastConfirmation.impact.contains(QStringLiteral("T10:00:00Z")),
                 qPrintable(m_log.lastConfirmation.impact));
        // The safety backup undoes a restore: the box says so and adds no "cannot be undone".
        QVERIFY(!m_log.lastConfirmation.irreversible);
        QVERIFY2(m_log.lastConfirmation.note.contains(QStringLiteral("safety backup")),
                 qPrintable(m_log.lastConfirmation.note));
    }
}

void TestMainWindow::restoreFailureNamesTheCause()
{
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    m_safety.previewError = QStringLiteral("Unsupported backup format version: 3");
    emit w->settingsTab()->restoreBackupRequested();
    QTRY_COMPARE(m_log.progressOpen, 0);
    QCOMPARE(m_log.lastFailure.title, QStringLiteral("Restore Failed"));
    // The box's text names the cause and the archive it was found in, not a detail behind a button.
    QCOMPARE(m_log.lastFailure.message, QStringLiteral("Operation failed: Unsupported backup format version: 3\nFile: %1")
                                            .arg(QDir::toNativeSeparators(m_log.importChoice)));
    QVERIFY(!m_log.lastFailure.hasDetails);
    QVERIFY(!m_safety.calls.contains(QStringLiteral("applyRestore")));
}

void TestMainWindow::restoreOnAFullDiskSaysTheDisk_data()
{
    QTest::addColumn<int>("putBack");
    QTest::addColumn<QString>("recoveryFolder");
    QTest::addColumn<QString>("impact");
    QTest::addRow("before any file was replaced") << 0 << QString() << "Current Quorvane data was not changed.";
    QTest::addRow("every replaced file put back") << 2 << QString() << "Rolled back files: 2";
    QTest::addRow("not every file put back yet") << 0 << "/d/inventory_change.journal.rollback"
                                                 << "Your data files from before the restore are kept in:\n"
                                                    "/d/inventory_change.journal.rollback";
}

void TestMainWindow::restoreOnAFullDiskSaysTheDisk()
{
    QFETCH(int, putBack);
    QFETCH(QString, recoveryFolder);
    QFETCH(QString, impact);
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    const QString disk = QStringLiteral("There is not enough space in /d to restore the backup (No space left on device).");
    m_safety.applyOutcome = [&](RestoreResult &result) {
        result.rolledBack = putBack > 0;
        result.rolledBackCount = putBack;
        result.recoveryFolder = recoveryFolder;
        return OperationStatus::failure(QStringLiteral("disk_full"), disk);
    };
    emit w->settingsTab()->restoreBackupRequested();
    QTRY_COMPARE(m_log.progressOpen, 0);
    // The disk is the reason shown, and what to do is to make room and choose the backup again.
    QVERIFY2(m_log.lastFailure.message.startsWith(disk), qPrintable(m_log.lastFailure.message));
    QVERIFY2(m_log.lastFailure.impact.startsWith(impact), qPrintable(m_log.lastFailure.impact));
    QVERIFY2(m_log.lastFailure.advice.contains(QStringLiteral("Free some space on that disk, then choose the backup "
                                                              "again in Restore Backup.")),
             qPrintable(m_log.lastFailure.advice));
    // Files still to be put back by the next start: this run writes nothing over them.
    QCOMPARE(w->dataSealed(), !recoveryFolder.isEmpty());
    if (!recoveryFolder.isEmpty())
        QVERIFY2(!m_log.lastFailure.impact.contains(QStringLiteral("not changed")), qPrintable(m_log.lastFailure.impact));
}

void TestMainWindow::successfulRestoreSealsTheData()
{
    auto session = loadedSession();
    session->persistenceManager()->setAutosaveDelay(std::chrono::milliseconds(20));
    QPointer<MainWindow> w = window(*session);
    w->tabs()->setCurrentIndex(MainWindow::OverviewTab);
    QMap<QString, QByteArray> restored;
    const QString flag = m_data->filePath(QStringLiteral("pending_inventory_restore.flag"));
    m_safety.onApply = [&] {
        // What the archive put in place, its marker among the files; from here on this run must not touch it.
        QVERIFY(TestSupport::writeFile(flag, pendingRestoreMarkerBytes(QStringLiteral("b.zip"))));
        restored = snapshotOf(m_data->path());
    };
    emit w->settingsTab()->restoreBackupRequested();
    QTRY_VERIFY(w.isNull());
    // Edits after the restore (a late autosave) reach no file either.
    session->setRecipeFamilies({family("After restore")});
    QTest::qWait(100);
    session->flushPending();
    QVERIFY(!restored.isEmpty());
    QCOMPARE(snapshotOf(m_data->path()), restored);
    // The box said the restore: the marker says so, and the next start records it without a word.
    const std::optional<PendingRestoreMarker> marker = readPendingRestoreMarker(flag);
    QVERIFY(marker && marker->announced);
    QVERIFY(AppRelaunch::isRequested());
    QVERIFY(AppRelaunch::requestedArguments().isEmpty());
}

void TestMainWindow::pendingRestoreIsRecordedOnceAndTheFlagRemoved()
{
    auto session = loadedSession();
    const QString flagPath = m_data->filePath(QStringLiteral("pending_inventory_restore.flag"));
    QFile flag(flagPath);
    QVERIFY(flag.open(QIODevice::WriteOnly));
    QVERIFY(flag.write("1") == 1);
    flag.close();
    {
        std::unique_ptr<MainWindow> w(window(*session));
        // Recorded by the window, not by the inventory page, which is not built yet.
        QVERIFY(!pageBuilt(*w, MainWindow::InventoryTab));
        QVERIFY(!QFileInfo::exists(flagPath));
        QVERIFY(w->inventoryTab());
        auto *area = qobject_cast<QTabWidget *>(w->tabs()->widget(MainWindow::InventoryTab));
        QVERIFY(area);
        QCOMPARE(area->tabText(1), QStringLiteral("Price Intelligence"));
    }
    QCOMPARE(session->inventoryLedger().size(), 1);
    QCOMPARE(session->inventoryLedger()[0].transactionType, InventoryTransactionType::Restore);
    QVERIFY(!QFileInfo::exists(flagPath));
    QFile lots(m_data->filePath(QStringLiteral("inventory_lots.json")));
    QVERIFY(lots.open(QIODevice::ReadOnly));
    QVERIFY(lots.readAll().contains("\"Restore\""));
    // Without a flag the next window records nothing.
    std::unique_ptr<MainWindow> again(window(*session));
    QCOMPARE(session->inventoryLedger().size(), 1);
}

void TestMainWindow::dataHealthFlushesAndShowsTheReport()
{
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    emit w->settingsTab()->checkDataHealthRequested();
    QTRY_COMPARE(m_log.progressOpen, 0);
    QCOMPARE(m_log.progressShown, QStringList{QStringLiteral("Data Health Report")});
    QCOMPARE(m_safety.calls, QStringList{"runDataHealth"});
    QCOMPARE(m_log.calls, QStringList{"healthReport"});
    QCOMPARE(m_log.shownResults, 3);
}

void TestMainWindow::managedFolderNoticeOnce()
{
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    w->showManagedFolderNoticeIfNeeded();
    w->showManagedFolderNoticeIfNeeded();
    QCOMPARE(m_log.calls, QStringList{"folderNotice"});
    QCOMPARE(QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN"))
                 .value(QStringLiteral("ManagedFolder/NoticeVersion"))
                 .toInt(),
             1);
}

void TestMainWindow::batchCommitAndDeletionThroughTheWindow()
{
    auto session = loadedSession();
    std::unique_ptr<MainWindow> w(window(*session));
    QVERIFY(!session->inventoryItems().isEmpty());
    const InventoryItem stocked = session->inventoryItems().first();
    const auto quantityNow = [&session, &stocked] {
        for (const InventoryItem &item : session->inventoryItems()) {
            if (item.ingredientIndex == stocked.ingredientIndex)
                return item.quantity;
        }
        return -1.0;
    };

    BatchCommitRequest form;
    form.recipeName = QStringLiteral("Window batch");
    form.ingredientIndices = {stocked.ingredientIndex};
    form.amounts = {stocked.quantity + 5000.0};
    form.batchKg = 1.0;
    form.wetMixKg = 1.5;
    form.yieldFactor = 0.8;
    form.dryingProfile = QStringLiteral("Air dry (standard)");
    w->handleBatchCommit(form);
    QVERIFY2(m_log.calls.contains(QStringLiteral("warning:Insufficient Stock")), qPrintable(m_log.calls.join(',')));
    QVERIFY(m_log.lastWarning.startsWith(QStringLiteral("Batch requires %1").arg(stocked.quantity + 5000.0, 0, 'f', 2)));
    QCOMPARE(w->tabs()->currentIndex(), int(MainWindow::InventoryTab));
    QVERIFY(session->batchHistory().isEmpty());

    form.amounts = {stocked.quantity / 2.0};
    w->handleBatchCommit(form);
    QCOMPARE(session->batchHistory().size(), 1);
    QCOMPARE(session->productionRecords().size(), 1);
    QCOMPARE(quantityNow(), stocked.quantity / 2.0);
    // Written on the writer thread: the window goes on while the change lands.
    QTRY_VERIFY(QFileInfo::exists(m_data->filePath(QStringLiteral("batches.json"))));

    const QString batchId = session->batchHistory().first().batchId;
    w->deleteCommittedBatch(batchId);
    QVERIFY(session->batchHistory().isEmpty());
    QCOMPARE(session->productionRecords().size(), 1);
    QCOMPARE(quantityNow(), stocked.quantity);

    m_log.calls.clear();
    w->deleteCommittedBatch(batchId);
    QCOMPARE(m_log.calls, QStringList{"warning:Delete batch"});
    QCOMPARE(m_log.lastWarning, QStringLiteral("No BatchCommit transaction found for this batch."));
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
