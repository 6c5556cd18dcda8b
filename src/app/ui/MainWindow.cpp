#include "MainWindow.h"

#include "app/StartupProbe.h"
#include "app/ui/AppRelaunch.h"
#include "app/ui/MainWindowGeometryTrace.h"
#include "app/ui/MainWindowPrompts.h"
#include "app/ui/SessionLoader.h"
#include "app/ui/SplashScreen.h"
#include "storage/WindowStateFile.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientUserMetaController.h"
#include "ui/compare/RecipeCompareTab.h"
#include "inventory/InventoryFingerprint.h"
#include "ui/inventory/InventoryTab.h"
#include "prices/SupplierPriceService.h"
#include "ui/prices/PriceIntelligenceDashboardTab.h"
#include "ui/production/BatchesTab.h"
#include "ui/production/OverviewTab.h"
#include "session/SessionBatchInventory.h"
#include "platform/AppDataPaths.h"
#include "platform/DebounceTimer.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "platform/ManagedFileService.h"
#include "session/AppSession.h"
#include "session/BackupRestoreService.h"
#include "storage/PersistenceManager.h"
#include "support/DataSafetyServices.h"
#include "support/DataSafetyTexts.h"
#include "platform/WorkProgress.h"
#include "ui/support/AboutTab.h"
#include "ui/UiLog.h"
#include "ui/catalog/CatalogTab.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/StyleManager.h"
#include "ui/common/TintedIcon.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/UiScale.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/settings/SettingsTab.h"
#include "QvnVersion.h"

#include <QApplication>
#include <QStackedWidget>
#include <QCloseEvent>
#include <QDateTime>
#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QFileInfo>
#include <QLayout>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int kDownstreamDebounceMs = 200;
// The usage source of ingredients that are acquired rather than used.
constexpr int kUsageSourceAcquire = 7;
// Long enough after an inventory rebuild that building search texts does not delay it.
constexpr int kSearchPrewarmDelayMs = 800;
constexpr int kManagedFolderNoticeVersion = 1;

struct TabText
{
    const char *title;
    const char *toolTip;
};

// Titles and tooltips by tab index; the indices never change.
const TabText kTabTexts[MainWindow::TabCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Ingredient Catalog"),
     QT_TRANSLATE_NOOP("MainWindow", "Browse all ingredients available in QVN.")},
    {QT_TRANSLATE_NOOP("MainWindow", "My Inventory"),
     QT_TRANSLATE_NOOP("MainWindow", "Track the ingredients you currently have in stock, including quantity and cost.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Recipes"),
     QT_TRANSLATE_NOOP("MainWindow", "Create and edit My Recipes or experiment in Recipe Lab.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Insights"),
     QT_TRANSLATE_NOOP("MainWindow", "Look deeper into a recipe: analysis, character, reference profiles and advice.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Compare"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Compare two recipes or versions side by side. QVN does not declare an overall winner.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Batches"),
     QT_TRANSLATE_NOOP("MainWindow", "Prepare, scale and review batches before they are recorded as production.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Production Log"),
     QT_TRANSLATE_NOOP("MainWindow", "Review committed production history and frozen batch details.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Overview"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Settings"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr},
};

QString tabTitle(int index)
{
    return QCoreApplication::translate("MainWindow", kTabTexts[index].title);
}

QString tabToolTip(int index)
{
    const char *text = kTabTexts[index].toolTip;
    return text ? QCoreApplication::translate("MainWindow", text) : QString();
}

/** A tab whose area this build does not have yet: it keeps its place and says so. */
QWidget *makeUnavailablePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *empty = new UiEmptyStateWidget(page);
    UiEmptyStateContent content;
    content.title = QCoreApplication::translate("MainWindow", "Not available yet");
    content.description =
        QCoreApplication::translate("MainWindow", "This part of Quorvane is not included in this version.");
    empty->setContent(content);
    // Wide enough that the sentence stays on one line in the middle of the page.
    empty->setMinimumWidth(480);
    layout->addWidget(empty, 0, Qt::AlignCenter);
    return page;
}

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hhmmss"));
}

} // namespace

MainWindow::MainWindow(AppSession *session, QWidget *parent, SplashScreen *splash)
    : QMainWindow(parent)
    , m_session(session)
    , m_settingsWorkbench(session)
    , m_splash(splash)
{
    buildWindow();
    m_splash = nullptr;
}

MainWindow::~MainWindow()
{
    // Tabs may read the session while they go: they go first.
    delete m_tabs;
    m_tabs = nullptr;
}

void MainWindow::buildWindow()
{
    // Closing the window ends the program; start-up never deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    UiScale::updateFromScreen();
    m_prompts = std::make_unique<MainWindowPrompts>();
    resize(1500, 900);
    retranslateUi();

    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    // A failed save stays in view until a save succeeds; a toast would vanish.
    m_saveFailureBanner = new QLabel(central);
    m_saveFailureBanner->setObjectName(QStringLiteral("saveFailureBanner"));
    m_saveFailureBanner->setWordWrap(true);
    m_saveFailureBanner->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_saveFailureBanner->setAutoFillBackground(true);
    m_saveFailureBanner->setMargin(8);
    QPalette bannerColours = m_saveFailureBanner->palette();
    bannerColours.setColor(QPalette::Window, QColor(0x8b, 0x1a, 0x1a));
    bannerColours.setColor(QPalette::WindowText, Qt::white);
    m_saveFailureBanner->setPalette(bannerColours);
    m_saveFailureBanner->hide();
    centralLayout->addWidget(m_saveFailureBanner);
    m_tabs = new QTabWidget(central);
    centralLayout->addWidget(m_tabs, 1);
    setCentralWidget(central);
    buildTabs();
    setupGeometryTrace();
    setupTabTransition();

    auto *welcome = new QAction(tr("Welcome && Quick Start"), this);
    welcome->setObjectName(QStringLiteral("welcomeAction"));
    welcome->setShortcut(QKeySequence(Qt::Key_F1));
    welcome->setShortcutContext(Qt::WindowShortcut);
    welcome->setToolTip(tr("Show the Welcome and Quick Start guide (F1)"));
    connect(welcome, &QAction::triggered, this, &MainWindow::showWelcomeDialog);
    addAction(welcome);

    connect(m_session, &AppSession::userMetaSaveFailed, this, [this](const QString &diagnostic) {
        showSaveFailureOnce(tr("Could not save ingredient preferences.\n%1").arg(diagnostic));
    });
    connect(m_session, &AppSession::saveFailed, this, [this](const QString &path, const QString &message) {
        showSaveFailureOnce(tr("Could not save %1.\n%2").arg(QFileInfo(path).fileName(), message));
    });
    connect(m_session, &AppSession::unsavedFilesChanged, this, &MainWindow::updateSaveFailureBanner);
    updateSaveFailureBanner();
    // Start-up showed its own notices over the splash; later ones open here.
    connect(m_session, &AppSession::noticeRaised, this, [this](const SessionNotice &notice) {
        if (m_session->isLoaded())
            showSessionNotice(notice, messageBoxParent());
    });

    // A burst of recipe edits reaches the tabs that work on copies once, after the last.
    m_recipesDownstreamDebounce = new DebounceTimer(this);
    m_recipesDownstreamDebounce->setObjectName(QStringLiteral("m_recipesDownstreamDebounce"));
    m_recipesDownstreamDebounce->setInterval(std::chrono::milliseconds(kDownstreamDebounceMs));
    connect(m_recipesDownstreamDebounce, &DebounceTimer::timeout, this, &MainWindow::onRecipesDownstreamDebounceTimeout);
    connect(m_session, &AppSession::recipesChanged, m_recipesDownstreamDebounce, &DebounceTimer::start);
    connect(m_session, &AppSession::labRecipesChanged, m_recipesDownstreamDebounce, &DebounceTimer::start);

    connect(m_session, &AppSession::inventoryChanged, this, &MainWindow::rebuildInventoryRows);
    connect(m_session, &AppSession::catalogChanged, this, &MainWindow::rebuildInventoryRows);
    rebuildInventoryRows();

    connect(this, &MainWindow::uiScaleChanged, this, &MainWindow::applyUiScale);
    emit uiScaleChanged();

    // Without a saved window state this is a first start: open where recipes are made.
    if (!QFileInfo::exists(dataFilePath(QStringLiteral("ui_state.bin"))))
        m_tabs->setCurrentIndex(RecipesTab);

    connect(StyleManager::instance(), &StyleManager::themeChanged, this, &MainWindow::retintIcons);
    QTimer::singleShot(0, this, &MainWindow::retintIcons);
}

namespace {

/** Pages the first window does not show: built when first shown, so start-up does not pay for them. */
bool builtOnFirstShow(int index)
{
    switch (index) {
    case MainWindow::CatalogTab:
    case MainWindow::InventoryTab:
    case MainWindow::InsightsTab:
    case MainWindow::CompareTab:
    case MainWindow::BatchesTab:
    case MainWindow::ProductionLogTab:
    case MainWindow::OverviewTab:
    case MainWindow::SettingsTabIndex:
    case MainWindow::AboutTab:
        return true;
    default:
        return false;
    }
}

/** Pages may shrink with the window; each scrolls or wraps its own content. */
void makeShrinkable(QWidget *page)
{
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (page->minimumWidth() > 0 || page->minimumHeight() > 0)
        page->setMinimumSize(0, 0);
}

} // namespace

void MainWindow::buildTabs()
{
    // Pages are born inside the tab widget's page stack: adding a finished page from
    // elsewhere re-applies the style sheet to every widget in it, a seventh of start-up.
    QWidget *pageParent = m_tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pageParent)
        pageParent = this;
    // The batch commit and deletion work on it whether or not the batches page was built.
    m_batchInventory = std::make_unique<SessionBatchInventory>(*m_session);
    // The restore is the session's ledger and lot file, whether or not the inventory page is built.
    recordPendingInventoryRestore();
    for (int index = 0; index < TabCount; ++index) {
        QWidget *page = nullptr;
        if (builtOnFirstShow(index)) {
            page = new QWidget(pageParent);
            m_pendingPages[index] = page;
        } else {
            page = createPage(index, pageParent);
        }
        m_tabs->addTab(page, tabTitle(index));
        m_tabs->setTabToolTip(index, tabToolTip(index));
        makeShrinkable(page);
    }
    // First, so that every other handler of the switch already sees the real page.
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::ensurePage);
    connectCatalogTab();
    connectRecipesRequests();
}

QWidget *MainWindow::createPage(int index, QWidget *pageParent)
{
    switch (index) {
    case SettingsTabIndex:
        m_settingsTab = new SettingsTab(&m_settingsWorkbench, pageParent);
        connectSettingsTab();
        return m_settingsTab;
    case RecipesTab:
        return createRecipesTab(pageParent);
    case AboutTab:
        m_aboutTab = new ::AboutTab(pageParent);
        m_aboutTab->setObjectName(QStringLiteral("aboutTab"));
        // The verified installer has started: close as the user would, saving first.
        connect(m_aboutTab, &::AboutTab::quitForUpdateInstallRequested, this, &QWidget::close);
        return m_aboutTab;
    case InventoryTab:
        return createInventoryTab(pageParent);
    case BatchesTab:
        return createBatchesTab(pageParent);
    case ProductionLogTab:
        return createProductionLogTab(pageParent);
    case OverviewTab:
        return createOverviewTab(pageParent);
    case CompareTab:
        return createCompareTab(pageParent);
    case InsightsTab:
        return createInsightsTab(pageParent);
    case CatalogTab:
        m_catalogTab = new ::CatalogTab(m_session, pageParent);
        m_catalogTab->setObjectName(QStringLiteral("ingredientCatalogTab"));
        connect(m_catalogTab, &::CatalogTab::addToInventoryRequested, this,
                &MainWindow::addCatalogIngredientToInventory);
        return m_catalogTab;
    default:
        return makeUnavailablePage(pageParent);
    }
}

void MainWindow::ensurePage(int index)
{
    if (index < 0 || index >= TabCount || !m_pendingPages[index])
        return;
    QWidget *standIn = std::exchange(m_pendingPages[index], nullptr);
    QWidget *page = createPage(index, standIn->parentWidget());
    makeShrinkable(page);
    {
        // The swap is not a switch: nobody outside hears of it.
        const QSignalBlocker blocker(m_tabs);
        const int current = m_tabs->currentIndex();
        m_tabs->removeTab(index);
        m_tabs->insertTab(index, page, tabTitle(index));
        m_tabs->setTabToolTip(index, tabToolTip(index));
        m_tabs->setCurrentIndex(current);
    }
    // Still inside the stand-in's own switch signal: it goes once that has returned.
    standIn->deleteLater();

    const QColor iconColour = themeIconColor(QApplication::palette());
    switch (index) {
    case SettingsTabIndex:
        applyUiScaleToLayouts(m_settingsTab);
        m_settingsTab->updateIconColors(iconColour);
        break;
    case CatalogTab:
        m_catalogTab->updateIconColors(iconColour);
        break;
    case InventoryTab:
        m_inventoryTab->updateIconColors(iconColour);
        break;
    case BatchesTab:
        m_batchesTab->updateIconColors(iconColour);
        break;
    case OverviewTab:
        m_overviewTab->updateIconColors(iconColour);
        break;
    case CompareTab:
        retintCompareTab(iconColour);
        break;
    default:
        break;
    }
    // Before the first downstream push there is nothing to hand on; afterwards the
    // new page gets now what the last push gave the others.
    if (startupHydrationInProgress() || m_downstreamPushCount == 0)
        return;
    if (index == BatchesTab && m_recipesTab)
        m_batchesTab->setRecipesSnapshot(m_recipesTab->getBatchSnapshot());
    else if (index == InsightsTab)
        pushRecipesToInsights();
    else if (index == CompareTab)
        pushRecipesToCompareTab();
}

::CatalogTab *MainWindow::catalogTab()
{
    ensurePage(CatalogTab);
    return m_catalogTab;
}

::InventoryTab *MainWindow::inventoryTab()
{
    ensurePage(InventoryTab);
    return m_inventoryTab;
}

::PriceIntelligenceDashboardTab *MainWindow::priceDashboard()
{
    ensurePage(InventoryTab);
    return m_priceDashboard;
}

::SettingsTab *MainWindow::settingsTab()
{
    ensurePage(SettingsTabIndex);
    return m_settingsTab;
}

::AboutTab *MainWindow::aboutTab()
{
    ensurePage(AboutTab);
    return m_aboutTab;
}

::BatchesTab *MainWindow::batchesTab()
{
    ensurePage(BatchesTab);
    return m_batchesTab;
}

::ProductionLogTab *MainWindow::productionLogTab()
{
    ensurePage(ProductionLogTab);
    return m_productionLogTab;
}

::OverviewTab *MainWindow::overviewTab()
{
    ensurePage(OverviewTab);
    return m_overviewTab;
}

::InsightsTab *MainWindow::insightsTab()
{
    ensurePage(InsightsTab);
    return m_insightsTab;
}

void MainWindow::connectRecipesRequests()
{
    // Remembered while the insights page is not built; it starts in the mode last reported.
    connect(m_recipesTab, &::RecipesTab::amountDisplayModeChanged, this, [this](bool percent) {
        m_recipesPercentMode = percent;
        if (!m_insightsTab)
            return;
        m_insightsTab->setAmountDisplayMode(percent);
        m_insightsTab->runDeferredUpdate();
    });
    connect(m_recipesTab, &::RecipesTab::compareRecipeVersionsRequested, this,
            [this](const QString &name, int leftVersion, int rightVersion) {
                ensurePage(CompareTab);
                pushRecipesToCompareTab();
                m_compareTab->selectRecipes(name, leftVersion, name, rightVersion);
                m_tabs->setCurrentIndex(CompareTab);
            });
}

::RecipesTab *MainWindow::createRecipesTab(QWidget *pageParent)
{
    m_recipesTab = new ::RecipesTab(&m_session->settings(), pageParent);
    m_recipesTab->setObjectName(QStringLiteral("recipesTab"));
    m_recipesTab->setSession(m_session);
    m_recipesTab->setIngredientIntelligence(&m_session->ingredientIntelligence());
    m_recipesTab->setSharedCharacterCache(&m_session->characterCache());
    // While the session is still filling its stores the tab skips its refreshes;
    // the last start-up step ends that.
    m_recipesTab->setStartupHydrationInProgress(startupHydrationInProgress());
    connect(m_session, &AppSession::loadStepStarted, m_recipesTab, [this](AppSession::LoadStage stage) {
        if (stage == AppSession::LoadStage::Finish)
            m_recipesTab->setStartupHydrationInProgress(false);
    });
    m_recipesTab->setCatalogIngredients(&m_session->catalog());
    connect(m_recipesTab, &::RecipesTab::addLabIngredientsToInventoryRequested, this,
            &MainWindow::onAddLabIngredientsToInventory);
    connect(m_recipesTab, &::RecipesTab::viewRecipeCharacterDetailsRequested, this,
            &MainWindow::showRecipeCharacterDetails);
    // Ingredients put into a recipe join My Ingredients; all but an acquisition also count as a use.
    connect(m_recipesTab, &::RecipesTab::recipeIngredientsCommitted, this,
            [this](const QStringList &ids, ::RecipesTab::IngredientUsageSource source) {
                IngredientUserMetaController *controller = m_session->userMetaController();
                if (!controller)
                    return;
                if (int(source) == kUsageSourceAcquire)
                    controller->acquireIngredients(ids);
                else
                    controller->recordIngredientUses(ids, int(source));
            });
    // Read at every call: the versions compare against the stock as it is now.
    m_recipesTab->setInventoryFingerprintProvider(
        [session = m_session] { return inventoryFingerprint(session->inventoryItems()); });
    // The rows come before the families: installing them prices every active version,
    // and without rows each would be marked not calculated until its next edit.
    m_recipesTab->setInventoryIngredients(m_session->inventoryRows());
    // The session has read both workspaces; the tab adds its runtime ids and the showcases.
    m_recipesTab->setRecipeFamilies(m_session->myRecipeFamilies());
    m_recipesTab->setLabRecipeFamilies(m_session->recipeLabFamilies());
    return m_recipesTab;
}

void MainWindow::connectSettingsTab()
{
    m_settingsTab->setWelcomeDialogAvailable(true);
    connect(m_settingsTab, &SettingsTab::requestShowWelcomeDialog, this, &MainWindow::showWelcomeDialog);
    m_settingsTab->setCatalogRestoreAvailable(true);
    m_settingsTab->setDataSafetyAvailable(m_dataSafety != nullptr);

    // The tab writes nothing: its platform preferences go to the session's writer,
    // ahead of the settings save that `onSettingsChanged` waits for.
    connect(m_settingsTab, &SettingsTab::platformSettingsChanged, this, [this](const QVariantMap &changes) {
        m_session->writePlatformSettings(changes);
    });
    connect(m_settingsTab, &SettingsTab::settingsChanged, this, &MainWindow::onSettingsChanged);
    connect(m_settingsTab, &SettingsTab::themeChanged, this, [this] {
        StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(m_session->settings().theme));
        QTimer::singleShot(0, this, &MainWindow::retintIcons);
    });
    connect(m_settingsTab, &SettingsTab::restartRequested, this, [this](const QStringList &arguments) {
        // The tab has set the new language in the session: the close writes it,
        // and the new process starts once this one has saved and left its event loop.
        m_session->notifySettingsChanged();
        AppRelaunch::request(arguments);
        close();
    });
    connect(m_settingsTab, &SettingsTab::createBackupRequested, this, &MainWindow::onCreateBackupRequested);
    connect(m_settingsTab, &SettingsTab::restoreBackupRequested, this, &MainWindow::onRestoreBackupRequested);
    connect(m_settingsTab, &SettingsTab::exportSupportPackageRequested, this,
            &MainWindow::onExportSupportPackageRequested);
    connect(m_settingsTab, &SettingsTab::checkDataHealthRequested, this, &MainWindow::checkDataHealth);
    connect(m_settingsTab, &SettingsTab::restoreDefaultIngredientCatalogRequested, this,
            [this] { restoreDefaultIngredientCatalog(true); });
}

void MainWindow::setPrompts(std::unique_ptr<MainWindowPrompts> prompts)
{
    m_prompts = prompts ? std::move(prompts) : std::make_unique<MainWindowPrompts>();
}

void MainWindow::setDataSafetyServices(DataSafetyServices *services)
{
    m_dataSafety = services ? std::make_unique<BackupRestoreService>(*m_session, *services) : nullptr;
    if (m_dataSafety)
        m_dataSafety->setNotSavedHandler([this](const OperationStatus &notSaved) {
            // Heard while the writer hands over its results: the box opens once that is done.
            QTimer::singleShot(0, this, [this, message = notSaved.message] { reportNotWritten(message); });
        });
    if (m_settingsTab)
        m_settingsTab->setDataSafetyAvailable(services != nullptr);
}

QString MainWindow::dataFilePath(const QString &fileName) const
{
    return m_session->dataDirectory() + QLatin1Char('/') + fileName;
}

RecipeCharacterCache &MainWindow::characterCache() const
{
    return m_session->characterCache();
}

const QList<InventoryIngredientRow> &MainWindow::inventoryRows() const
{
    return m_session->inventoryRows();
}

bool MainWindow::startupHydrationInProgress() const
{
    return !m_session->isLoaded();
}

void MainWindow::loadIngredients()
{
    m_session->loadIngredients();
}

// ---------------------------------------------------------------------------
// Downstream push and inventory rows

void MainWindow::onRecipesDownstreamDebounceTimeout()
{
    // The first show pushes once start-up has filled every store.
    if (startupHydrationInProgress())
        return;
    const bool compareVisible = false;
    GuiFreezeAuditScope outer(QStringLiteral("PCR MainWindow recipesDownstreamDebounce"),
                              {{QStringLiteral("compareVisible"), compareVisible}});
    GuiFreezeAuditScope inner(QStringLiteral("PCR debounce updateBatchesRecipes"));
    updateBatchesRecipes();
}

void MainWindow::updateBatchesRecipes()
{
    ++m_downstreamPushCount;
    GuiFreezeAuditScope scope(QStringLiteral("PFS5 MainWindow::updateBatchesRecipes"),
                              {{QStringLiteral("regardlessOfActiveTab"), true},
                               {QStringLiteral("batchesVisible"), false},
                               {QStringLiteral("insightsVisible"), false},
                               {QStringLiteral("compareVisible"), false},
                               {QStringLiteral("recipesVisible"), false},
                               {QStringLiteral("callIndex"), m_downstreamPushCount}});
    // The batches, insights and compare tabs take their snapshots here, in that
    // order, once they exist; until then there is nobody to hand them to.
    if (m_batchesTab && m_recipesTab)
        m_batchesTab->setRecipesSnapshot(m_recipesTab->getBatchSnapshot());
    emit recipesPushedDownstream(m_downstreamPushCount);
}

void MainWindow::rebuildInventoryRows()
{
    // The session rebuilt the rows before this window heard of the change.
    if (m_recipesTab) {
        m_recipesTab->setInventoryIngredients(m_session->inventoryRows());
        m_recipesTab->setCatalogIngredients(&m_session->catalog());
        // The rows carry the data the characters are classified from.
        m_recipesTab->notifyCharacterDataChanged();
    }
    // Before the window is up the first show schedules it: built behind the splash it
    // was start-up work the first window does not need.
    if (isVisible())
        schedulePickerSearchPrewarm();
    if (!startupHydrationInProgress())
        updateBatchesRecipes();
}

void MainWindow::schedulePickerSearchPrewarm()
{
    // The picker's search texts are built after the rows are shown, not while they are rebuilt.
    QTimer::singleShot(kSearchPrewarmDelayMs, this, [this] {
        if (m_recipesTab && !startupHydrationInProgress())
            m_recipesTab->prewarmIngredientSearchCaches();
    });
}

// ---------------------------------------------------------------------------
// First show and window state

void MainWindow::finalShow()
{
    GuiFreezeAuditScope scope(QStringLiteral("MainWindow::finalShow"));
    const bool maximized = applyOpeningState();
    // Selecting the page that was already in front announces nothing: a page
    // built on first show would stay a blank stand-in.
    ensurePage(m_tabs->currentIndex());
    if (maximized)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
    schedulePickerSearchPrewarm();
    // The first window shows neither the batches nor the production log: they are read now, off this thread.
    QTimer::singleShot(0, m_session, [session = m_session] { session->loadProductionStoresInBackground(); });
    // The quiet price check of all linked ingredients, once, after the window is up.
    QTimer::singleShot(0, this, &MainWindow::startStartupPriceRefresh);
    if (!m_startupUpdateCheckScheduled && m_session->settings().automaticallyCheckForUpdates) {
        m_startupUpdateCheckScheduled = true;
        // The About page runs the quiet check; it is built once the window is up.
        QTimer::singleShot(0, this, [this] {
            if (::AboutTab *about = aboutTab())
                about->scheduleStartupUpdateCheck();
        });
    }

    QTimer::singleShot(0, this, [this] {
        GuiFreezeAuditScope post(QStringLiteral("MainWindow::postFinalShow refreshAfterStartupHydration"),
                                 {{QStringLiteral("regardlessOfActiveTab"), true},
                                  {QStringLiteral("pfsLabel"), QStringLiteral("PFS0")}});
        GuiFreezeAudit::phase(QStringLiteral("PFS0 postFinalShow callback"), QStringLiteral("begin"),
                              {{QStringLiteral("regardlessOfActiveTab"), true}});
        if (!m_recipesTab || startupHydrationInProgress()) {
            GuiFreezeAudit::phase(QStringLiteral("PFS0 postFinalShow callback"), QStringLiteral("end"),
                                  {{QStringLiteral("aborted"), true}});
            return;
        }
        {
            // Start-up skipped the tab's refreshes: the picker and the shown recipe's analysis come now.
            GuiFreezeAuditScope refresh(QStringLiteral("PFS1 RecipesTab::refreshAfterStartupHydration"));
            m_recipesTab->refreshAfterStartupHydration();
        }
        {
            GuiFreezeAuditScope push(QStringLiteral("PFS5 call updateBatchesRecipes"));
            updateBatchesRecipes();
        }
        GuiFreezeAudit::phase(QStringLiteral("PFS14 postFinalShow callback"), QStringLiteral("end"),
                              {{QStringLiteral("aborted"), false}});
    });
    // One box at a time: the folder notice first, then the welcome.
    QTimer::singleShot(800, this, [this] {
        showManagedFolderNoticeIfNeeded();
        maybeShowWelcomeDialog();
    });
}

void MainWindow::prepareFirstShow()
{
    if (m_firstShowPrepared || !m_recipesTab || startupHydrationInProgress())
        return;
    m_firstShowPrepared = true;
    GuiFreezeAuditScope scope(QStringLiteral("MainWindow::prepareFirstShow"));
    // Shown, the page would analyse its recipe inside show(), before the window is drawn.
    m_recipesTab->refreshAfterStartupHydration();
    // A maximized window gets its size from the window manager only when it is mapped.
    if (applyOpeningState())
        return;
    ensurePage(m_tabs->currentIndex());
    layOutOffScreen();
}

bool MainWindow::applyOpeningState()
{
    if (m_openingStateApplied)
        return m_opensMaximized;
    m_openingStateApplied = true;
    if (QFileInfo::exists(dataFilePath(QStringLiteral("ui_state.bin")))) {
        m_opensMaximized = restoreUiState();
    } else if (QScreen *screen = this->screen()) {
        setGeometry(firstStartWindowGeometry(screen->availableGeometry()));
    }
    return m_opensMaximized;
}

void MainWindow::layOutOffScreen()
{
    // Polish, layout at this size and the pages' show-time work happen now, off screen;
    // the show after the splash then maps a window whose tree is already laid out.
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    // Word-wrapped labels settle in a second layout pass, which a hidden window would
    // keep waiting until it is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
}

bool MainWindow::restoreUiState()
{
    SavedWindowState saved;
    if (const OperationStatus read = readWindowStateFile(dataFilePath(QStringLiteral("ui_state.bin")), saved); !read) {
        qCWarning(lcUi).noquote() << "[UI_STATE] event=restore_failed code=" + read.code << "reason=" + read.message;
        return false;
    }
    restoreGeometry(saved.geometry);
    restoreState(saved.state, 0);
    if (!saved.maximized) {
        QScreen *screen = QGuiApplication::screenAt(frameGeometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect clamped = clampWindowGeometry(geometry(), screen->availableGeometry());
            if (clamped != geometry())
                setGeometry(clamped);
        }
    }
    if (saved.currentTab >= 0 && saved.currentTab < m_tabs->count())
        m_tabs->setCurrentIndex(saved.currentTab);
    return saved.maximized;
}

void MainWindow::saveUiState()
{
    SavedWindowState state;
    state.geometry = saveGeometry();
    state.state = saveState(0);
    state.currentTab = m_tabs ? m_tabs->currentIndex() : 0;
    state.maximized = isMaximized();
    m_session->submitWindowState(state);
}

void MainWindow::showManagedFolderNoticeIfNeeded()
{
    const QSettings store(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
    if (store.value(QStringLiteral("ManagedFolder/NoticeVersion"), 0).toInt() >= kManagedFolderNoticeVersion)
        return;
    const OperationStatus tree = AppDataPaths::ensureManagedFolderTree();
    if (!tree.ok) {
        // Tried again at the next start: the notice only counts once the folder exists.
        qCWarning(lcUi) << "[MANAGED_FOLDER] tree create failed:" << tree.message;
        return;
    }
    const QString root = AppDataPaths::managedRoot();
    if (m_prompts->managedFolderNotice(this, root)) {
        const OperationStatus opened = ManagedFileService::openFolder(root);
        if (!opened.ok) {
            m_prompts->warning(this, tr("Open Folder"),
                               tr("The folder could not be opened automatically.\n\nPath:\n%1\n\n%2")
                                   .arg(root, opened.message));
        }
    }
    PersistenceManager *persistence = m_session->persistenceManager();
    persistence->writePlatformSettings({{QStringLiteral("ManagedFolder/NoticeVersion"), kManagedFolderNoticeVersion}});
    // Once a start: the mark must be in the store before anything asks again.
    persistence->waitForPendingWrites();
}

// ---------------------------------------------------------------------------
// Settings

void MainWindow::onSettingsChanged()
{
    m_session->notifySettingsChanged();
    const OperationStatus saved = m_session->persistenceManager()->saveSettingsNow();
    m_recipesTab->refreshPrebuiltRecipesVisibility();
    rebuildInventoryRows();
    updateBatchesRecipes();
    setTooltipsEnabled(m_session->settings().tooltipsEnabled);
    if (m_inventoryTab)
        m_inventoryTab->applySettings();
    if (saved.ok) {
        showToast(this, tr("Settings saved"), ToastWidget::Info);
    } else {
        qCWarning(lcUi).noquote() << "[SETTINGS] save failed:" << saved.code << saved.message;
        showToast(this, tr("Settings were not saved.\n%1").arg(saved.message), ToastWidget::Warning);
    }
}

// ---------------------------------------------------------------------------
// Data safety

void MainWindow::flushData()
{
    m_dataSafety->submitEverything();
}

void MainWindow::reportNotWritten(const QString &message)
{
    qCWarning(lcUi).noquote() << "[SAVE_ALL] not written:" << message;
    m_prompts->warning(messageBoxParent(), tr("Data not saved"), message);
}

std::shared_ptr<WorkProgress> MainWindow::beginDataSafetyJob(const QString &title, bool cancellable)
{
    m_dataSafetyBusy = true;
    auto progress = std::make_shared<WorkProgress>();
    m_closeDataSafetyProgress = m_prompts->showProgress(this, title, progress, cancellable);
    return progress;
}

void MainWindow::endDataSafetyJob()
{
    m_dataSafetyBusy = false;
    if (const std::function<void()> close = std::exchange(m_closeDataSafetyProgress, {}))
        close();
}

namespace {

/** The user stopped the job: it wrote nothing, and there is nothing more to say. */
bool cancelledByTheUser(const OperationStatus &status)
{
    return status.code == QLatin1String("cancelled");
}

} // namespace

void MainWindow::onCreateBackupRequested()
{
    if (!m_dataSafety || m_dataSafetyBusy)
        return;
    flushData();
    const ManagedExportTarget target =
        m_prompts->exportTarget(this, tr("Create Backup"), AppDataPaths::managedBackupsDir(),
                                QStringLiteral("QVN_backup_%1").arg(timeStamp()), QStringLiteral("zip"));
    if (!target.accepted)
        return;
    m_dataSafety->startBackup(target.path, beginDataSafetyJob(tr("Create Backup"), true),
                              [this, target](const OperationStatus &created) {
        endDataSafetyJob();
        if (cancelledByTheUser(created))
            return;
        if (created.ok) {
            // The welcome checklist's backup item is the user's action: it ticks when a backup was made.
            const WelcomeStore store = welcomeStore();
            WelcomeSettings::apply(store, {{WelcomeSettings::kChecklistAcknowledged,
                                            WelcomeSettings::withAcknowledgement(WelcomeSettings::acknowledged(store),
                                                                                 WelcomeSettings::kCreateBackupKey, true)}});
            UiCompletedMessage message;
            message.title = tr("Backup Created");
            message.message = tr("The backup was created successfully.");
            message.detail = tr("File: %1").arg(QFileInfo(target.path).fileName());
            message.note = tr("Keep this backup in a safe place. Use Restore Backup only when you intend to replace "
                              "current QVN data.");
            message.openPath = target.path;
            m_prompts->completed(this, message);
            return;
        }
        const QString reason = created.message.isEmpty() ? tr("Could not create backup.") : created.message;
        m_prompts->failed(this, exportFailedMessage(tr("Backup Failed"), target.path, reason));
    });
}

void MainWindow::onRestoreBackupRequested()
{
    if (!m_dataSafety || m_dataSafetyBusy)
        return;
    const QString path = m_prompts->importPath(this, tr("Restore Backup"), AppDataPaths::managedBackupsDir(),
                                               tr("QVN Backup (*.zip);;All Files (*)"));
    if (path.isEmpty())
        return;

    m_dataSafety->startRestorePreview(path, beginDataSafetyJob(tr("Restore Backup"), true),
                                      [this, path](const OperationStatus &previewed, const RestorePreview &preview) {
        endDataSafetyJob();
        if (cancelledByTheUser(previewed))
            return;
        if (!previewed.ok) {
            m_prompts->failed(this, UiFailureMessage(tr("Restore Failed"),
                                                     tr("The selected backup could not be validated and was not restored."),
                                                     tr("Current QVN data was not changed."),
                                                     tr("Choose a valid QVN backup (.zip) created by Create Backup, or "
                                                        "export a Support Package if you need help."),
                                                     previewed.message));
            return;
        }

        QString summary = tr("Backup file: %1\nBackup version: %2\nCreated: %3\nFiles to restore: %4")
                              .arg(QFileInfo(path).fileName(),
                                   preview.appVersionDisplay.isEmpty() ? preview.appVersion : preview.appVersionDisplay,
                                   preview.createdAtUtc)
                              .arg(preview.restorableCount);
        if (!preview.warnings.isEmpty())
            summary += QStringLiteral("\n\n") + preview.warnings.join(QLatin1Char('\n'));
        QString fileList;
        for (const RestorePreviewFile &file : preview.files)
            fileList += file.path + QStringLiteral(" [") + backupFileStatusLabel(file.status) + QStringLiteral("]\n");
        if (!fileList.isEmpty())
            summary += QStringLiteral("\n\n") + fileList.trimmed();

        UiDestructiveConfirmation confirmation;
        confirmation.title = tr("Restore Backup");
        confirmation.question = tr("Restore this backup and replace current Quorvane data?");
        confirmation.impact = summary + QStringLiteral("\n\n")
                              + tr("Current recipes, inventory, settings and related local data files may be replaced. "
                                   "Unsaved in-memory edits may be lost. The application will need to reload after a "
                                   "successful restore.");
        confirmation.note = tr("A safety backup of your current data will be created first. This restore cannot be "
                               "undone except by restoring that safety backup (or another backup).");
        confirmation.confirmLabel = tr("Restore Backup");
        confirmation.cancelLabel = tr("Cancel");
        // Not irreversible: the safety backup undoes it, as the note says. The standard
        // "cannot be undone" sentence would contradict that.
        confirmation.irreversible = false;
        if (!m_prompts->confirmDestructive(this, confirmation))
            return;
        applyConfirmedRestore(path);
    });
}

void MainWindow::applyConfirmedRestore(const QString &path)
{
    flushData();
    m_dataSafety->startRestore(path, beginDataSafetyJob(tr("Restore Backup"), false),
                               [this](const OperationStatus &restored, const RestoreResult &result) {
        endDataSafetyJob();
        if (restored.ok) {
            // The service sealed the session's writes; the window's close writes nothing either.
            m_dataSealed = true;
            offerRestartAfterRestore(this, result);
            return;
        }

        UiFailureMessage failure;
        if (result.rolledBack) {
            failure.title = tr("Restore Failed — Data Protected");
            failure.message =
                tr("Restore failed while applying restored files. Quorvane attempted to roll back the changed files.");
            failure.impact = tr("Rolled back files: %1").arg(result.rolledBackCount);
            if (!result.safetyBackupPath.isEmpty())
                failure.impact += QStringLiteral("\n\n") + tr("A safety backup of your data was created before restore:")
                                  + QLatin1Char('\n') + result.safetyBackupPath;
            if (!result.recoveryFolder.isEmpty())
                failure.impact += QStringLiteral("\n\n")
                                  + tr("Automatic rollback was incomplete. Recovery files remain in:")
                                  + QLatin1Char('\n') + result.recoveryFolder;
            failure.advice = tr("If anything looks wrong, restart Quorvane and restore the safety backup shown above.");
        } else {
            failure.title = tr("Restore Failed");
            failure.message = tr("The backup could not be restored.");
            failure.impact = tr("Current Quorvane data was not changed.");
            if (!result.safetyBackupPath.isEmpty())
                failure.impact +=
                    QStringLiteral("\n\n") + tr("Safety backup:") + QLatin1Char('\n') + result.safetyBackupPath;
            failure.advice = tr("Choose the backup file again, verify it is not in use by another application, and try "
                                "Restore Backup again.");
        }
        failure.details = restored.message;
        failure.hasDetails = !failure.details.isEmpty();
        m_prompts->failed(this, failure);
    });
}

void MainWindow::offerRestartAfterRestore(QWidget *parent, const RestoreResult &result)
{
    if (m_prompts->restartAfterRestore(parent, result))
        AppRelaunch::request({});
    // The sealed close saves nothing; the new process starts after this one has ended.
    close();
}

void MainWindow::onExportSupportPackageRequested()
{
    if (!m_dataSafety || m_dataSafetyBusy)
        return;
    SupportPackageConsent consent;
    if (!m_prompts->chooseSupportPackageContents(this, &consent))
        return;
    const ManagedExportTarget target =
        m_prompts->exportTarget(this, tr("Export Support Package"), AppDataPaths::supportDir(),
                                QStringLiteral("QVN_support_%1").arg(timeStamp()), QStringLiteral("zip"));
    if (!target.accepted)
        return;
    flushData();
    m_dataSafety->startSupportPackage(target.path, consent, beginDataSafetyJob(tr("Export Support Package"), true),
                                      [this, target](const OperationStatus &written) {
        endDataSafetyJob();
        if (cancelledByTheUser(written))
            return;
        if (written.ok) {
            m_prompts->exportSucceeded(this, tr("Export Support Package"), target.path);
            return;
        }
        const QString reason = written.message.isEmpty() ? tr("Could not create support package.") : written.message;
        m_prompts->exportFailed(this, tr("Export Support Package"), target.path, reason);
    });
}

void MainWindow::checkDataHealth()
{
    if (!m_dataSafety || m_dataSafetyBusy)
        return;
    // The checks read the files: the service writes what is still pending in memory first.
    m_dataSafety->startDataHealth(beginDataSafetyJob(tr("Data Health Report"), true),
                                  [this](const DataHealthChecker &checker) {
        endDataSafetyJob();
        if (checker.cancelled())
            return;
        m_prompts->showDataHealthReport(this, checker, [this, checker] { saveDataHealthReport(this, checker); });
    });
}

void MainWindow::saveDataHealthReport(QWidget *parent, const DataHealthChecker &checker)
{
    const ManagedExportTarget target =
        m_prompts->exportTarget(parent, tr("Save Data Health Report"), AppDataPaths::supportDir(),
                                QStringLiteral("QVN_data_health_report_%1").arg(timeStamp()), QStringLiteral("txt"));
    if (!target.accepted)
        return;
    const OperationStatus written = ManagedFileService::writeFileAtomically(target.path, checker.savedReportText(QDir::homePath()).toUtf8());
    if (written.ok) {
        m_prompts->exportSucceeded(parent, tr("Save Data Health Report"), target.path);
        return;
    }
    m_prompts->exportFailed(parent, tr("Save Failed"), target.path,
                            written.message.isEmpty() ? tr("Could not write the data health report.") : written.message);
}

// ---------------------------------------------------------------------------
// Saving and shut-down

bool MainWindow::dataSealed() const
{
    return m_dataSealed || m_session->writesSealed();
}

bool MainWindow::saveAll()
{
    if (dataSealed())
        return false;
    // The session copies the stores and the writer thread writes them; the
    // program is about to end, so this is the one place that waits for them.
    m_session->submitClosingSaves();
    m_session->persistenceManager()->waitForPendingWrites();
    // Failed writes are in the session's unsaved files; what is left was refused without a write.
    const QList<UnsavedDataFile> unsaved = m_session->unsavedFiles();
    QStringList refused;
    for (const QString &line : m_session->takeClosingSaveFailures()) {
        const QString fileName = line.section(QLatin1Char(':'), 0, 0);
        const bool listed = std::any_of(unsaved.cbegin(), unsaved.cend(), [&](const UnsavedDataFile &file) {
                                            return QFileInfo(file.path).fileName() == fileName;
                                        });
        if (!listed)
            refused << line;
    }
    if (unsaved.isEmpty() && refused.isEmpty())
        return true;
    offerUnsavedCopies(refused);
    return false;
}

void MainWindow::offerUnsavedCopies(const QStringList &otherFailures)
{
    const QList<UnsavedDataFile> unsaved = m_session->unsavedFiles();
    const QDir dataFolder(m_session->dataDirectory());
    QStringList lines;
    for (const UnsavedDataFile &file : unsaved)
        lines << QStringLiteral("• ") + QDir::toNativeSeparators(dataFolder.relativeFilePath(file.path));
    for (const QString &line : otherFailures)
        lines << QStringLiteral("• ") + line;
    const QString text =
        tr("These files could not be saved in %1:\n%2\n\nTheir changes are lost when Quorvane quits unless a "
           "copy is saved elsewhere.")
            .arg(QDir::toNativeSeparators(m_session->dataDirectory()), lines.join(QLatin1Char('\n')));
    qCWarning(lcUi).noquote().nospace() << "[SAVE_ALL] notSaved=" << lines.size();
    const bool anyCopy = std::any_of(unsaved.cbegin(), unsaved.cend(), [](const UnsavedDataFile &file) {
        return file.canCopy;
    });
    if (StartupProbe::isActive()) {
        // Nobody can answer under the probe: the question is recorded and the run quits.
        StartupProbe::recordNotice(QStringLiteral("quit"), tr("Data not saved"), text);
        return;
    }
    if (!anyCopy) {
        reportNotWritten(text);
        return;
    }
    for (;;) {
        const UnsavedQuitChoice choice = m_prompts->unsavedOnQuit(messageBoxParent(), tr("Data not saved"), text);
        if (choice == UnsavedQuitChoice::Quit)
            return;
        QString folder;
        if (choice == UnsavedQuitChoice::CopyToExportFolder) {
            folder = AppDataPaths::managedSubdir(AppDataPaths::managedRoot(), QStringLiteral("Exports/Unsaved Data"))
                     + QLatin1Char('/') + QStringLiteral("QVN_unsaved_%1").arg(timeStamp());
        } else {
            folder = m_prompts->chooseFolder(messageBoxParent(), tr("Save Copy Elsewhere"),
                                             AppDataPaths::managedRoot());
            if (folder.isEmpty())
                continue;
        }
        const OperationStatus copied = m_session->saveUnsavedCopiesTo(folder);
        if (copied.ok) {
            UiCompletedMessage message;
            message.title = tr("Copies Saved");
            message.message = tr("A copy of each unsaved file was saved.");
            message.detail = tr("Folder: %1").arg(QDir::toNativeSeparators(folder));
            message.openPath = folder;
            m_prompts->completed(messageBoxParent(), message);
            return;
        }
        m_prompts->exportFailed(messageBoxParent(), tr("Copies Not Saved"), folder, copied.message);
    }
}

void MainWindow::updateSaveFailureBanner()
{
    if (!m_saveFailureBanner)
        return;
    const QList<UnsavedDataFile> unsaved = m_session->unsavedFiles();
    if (unsaved.isEmpty()) {
        // Nothing failed yet, but start-up found that nothing can be written.
        const QString problem = m_session->dataFolderProblem();
        m_saveFailureBanner->setText(problem);
        m_saveFailureBanner->setVisible(!problem.isEmpty());
        return;
    }
    const UnsavedDataFile &latest = unsaved.first();
    const QString text = tr("Changes are not being saved (%n file(s)). Folder: %1\n%2", nullptr, int(unsaved.size()))
                             .arg(QDir::toNativeSeparators(QFileInfo(latest.path).absolutePath()), latest.message);
    // The probe shows nothing: it records each text the banner comes to show.
    if (StartupProbe::isActive() && text != m_saveFailureBanner->text())
        StartupProbe::recordNotice(QStringLiteral("banner"), QString(), text);
    m_saveFailureBanner->setText(text);
    m_saveFailureBanner->show();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    qCDebug(lcUi).noquote() << "[APP_CLOSE_EVENT] begin";
    // An edit still waiting for its display refresh is finished before anything is written.
    if (m_recipesTab) {
        m_recipesTab->flushPendingRecipeRefresh();
        // A layout change made in the last 400 ms has not been written yet.
        m_recipesTab->flushWorkspaceLayout();
    }
    if (m_recipesDownstreamDebounce->isActive()) {
        m_recipesDownstreamDebounce->stop();
        updateBatchesRecipes();
    }
    if (!dataSealed()) {
        saveUiState();
        m_session->flushPending();
        saveAll();
    }
    shutdown();
    event->accept();
    qCDebug(lcUi).noquote() << "[APP_CLOSE_EVENT] accepted";
    qCDebug(lcUi).noquote() << "[APP_CLOSE_EVENT] end";
    QCoreApplication::quit();
}

void MainWindow::shutdown()
{
    if (m_aboutTab)
        m_aboutTab->abortUpdateNetwork();
    if (m_recipesDownstreamDebounce) {
        const bool active = m_recipesDownstreamDebounce->isActive();
        qCDebug(lcUi).noquote().nospace() << "[APP_SHUTDOWN_STOP_TIMER] name=m_recipesDownstreamDebounce activeBefore="
                                << (active ? "true" : "false");
        m_recipesDownstreamDebounce->stop();
    }
    const auto stopRunning = [](auto *timer) {
        if (!timer->isActive())
            return;
        const QString name = timer->objectName().isEmpty() ? QString::fromLatin1(timer->metaObject()->className())
                                                           : timer->objectName();
        qCDebug(lcUi).noquote().nospace() << "[APP_SHUTDOWN_STOP_TIMER] name=" << name << " activeBefore=true";
        timer->stop();
    };
    for (QTimer *timer : findChildren<QTimer *>())
        stopRunning(timer);
    for (DebounceTimer *timer : findChildren<DebounceTimer *>())
        stopRunning(timer);
    qCDebug(lcUi).noquote()
        << "[APP_SHUTDOWN_THREAD] name=<global-scan-unavailable> runningBefore=<n/a> stopped=<n/a>";
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        qCDebug(lcUi).noquote().nospace() << "[APP_SHUTDOWN_TOPLEVEL] class=" << widget->metaObject()->className()
                                << " visible=" << (widget->isVisible() ? "true" : "false")
                                << " title=" << widget->windowTitle();
        if (widget != this && widget->isVisible())
            widget->close();
    }
}

// ---------------------------------------------------------------------------
// Chrome

void MainWindow::retranslateUi()
{
    setWindowTitle(tr("Quorvane v%1").arg(QStringLiteral(QVN_VERSION_LABEL)));
    updateSaveFailureBanner();
    if (m_tabs) {
        for (int index = 0; index < m_tabs->count() && index < TabCount; ++index) {
            m_tabs->setTabText(index, tabTitle(index));
            if (index <= InventoryTab)
                m_tabs->setTabToolTip(index, tabToolTip(index));
        }
    }
    if (m_inventoryAreaTabs && m_inventoryAreaTabs->count() == 2) {
        m_inventoryAreaTabs->setTabText(0, tr("Inventory"));
        m_inventoryAreaTabs->setTabText(1, tr("Price Intelligence"));
    }
    // Only the start-up text is ours to replace; a later message stays as it is.
    if (statusBar()->currentMessage() == m_readyText) {
        m_readyText = tr("Ready");
        statusBar()->showMessage(m_readyText);
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (UiScale::updateFromScreen())
        emit uiScaleChanged();
}

void MainWindow::applyUiScale()
{
    if (m_settingsTab)
        applyUiScaleToLayouts(m_settingsTab);
    m_tabs->updateGeometry();
}

void MainWindow::retintIcons()
{
    const QColor colour = themeIconColor(QApplication::palette());
    if (m_settingsTab)
        m_settingsTab->updateIconColors(colour);
    if (m_catalogTab)
        m_catalogTab->updateIconColors(colour);
    if (m_inventoryTab)
        m_inventoryTab->updateIconColors(colour);
    if (m_recipesTab)
        m_recipesTab->refreshIcons(colour);
    retintCompareTab(colour);
    if (m_batchesTab)
        m_batchesTab->updateIconColors(colour);
    if (m_overviewTab)
        m_overviewTab->updateIconColors(colour);
}

QWidget *MainWindow::messageBoxParent()
{
    if (isVisible())
        return this;
    if (m_splash && m_splash->isVisible())
        return m_splash;
    return nullptr;
}

void MainWindow::showSaveFailureOnce(const QString &message)
{
    // A failing folder fails every save; the user hears of each file and cause once.
    if (m_shownSaveFailures.contains(message))
        return;
    m_shownSaveFailures.insert(message);
    if (StartupProbe::isActive()) {
        StartupProbe::recordNotice(QStringLiteral("toast"), QString(), message);
        return;
    }
    showToast(this, message, ToastWidget::Error);
}

QString MainWindow::locateClassifiedCatalogCsvIn(const QString &applicationDir)
{
    return AppSession::locateClassifiedCatalogCsvIn(applicationDir);
}

QString MainWindow::locateClassifiedCatalogCsv()
{
    return locateClassifiedCatalogCsvIn(QCoreApplication::applicationDirPath());
}

void applyUiScaleToLayouts(QWidget *widget)
{
    if (!widget)
        return;
    const int margin = UiScale::contentMargin();
    const int spacing = UiScale::spacing();
    const QList<QLayout *> layouts = widget->findChildren<QLayout *>();
    for (QLayout *layout : layouts) {
        if (layout->spacing() >= 0)
            layout->setSpacing(layout->spacing() <= spacing ? spacing : margin);
        const QMargins m = layout->contentsMargins();
        if (m.left() != 0 || m.top() != 0 || m.right() != 0 || m.bottom() != 0)
            layout->setContentsMargins(margin, margin, margin, margin);
    }
    widget->updateGeometry();
}
