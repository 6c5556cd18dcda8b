#include "MainWindow.h"

#include "app/StartupProbe.h"
#include "app/ui/AppRelaunch.h"
#include "app/ui/MainWindowGeometryTrace.h"
#include "app/ui/MainWindowPrompts.h"
#include "ui/common/TabCrossfade.h"
#include "ui/production/ProductionLogTab.h"
#include "app/ui/SessionLoader.h"
#include "app/ui/SplashScreen.h"
#include "catalog/IngredientNameLocalizer.h"
#include "ui/inventory/InventoryTab.h"
#include "prices/SupplierPriceService.h"
#include "ui/prices/PriceIntelligenceDashboardTab.h"
#include "ui/production/BatchesTab.h"
#include "ui/production/OverviewTab.h"
#include "session/SessionBatchInventory.h"
#include "platform/DebounceTimer.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "session/AppSession.h"
#include "session/BackupRestoreService.h"
#include "storage/PersistenceManager.h"
#include "support/DataSafetyServices.h"
#include "support/UpdateChecker.h"
#include "ui/support/AboutTab.h"
#include "ui/UiLog.h"
#include "ui/catalog/CatalogTab.h"
#include "ui/insightstab/InsightsTab.h"
#include "app/ui/MainWindowShortcuts.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ComboBoxAccessible.h"
#include "ui/common/ControlNameRule.h"
#include "ui/common/ItemViewKeyboardPolicy.h"
#include "ui/common/StyleManager.h"
#include "ui/common/SteadyTabWidget.h"
#include "ui/common/TintedIcon.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/UiScale.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/settings/SettingsTab.h"
#include "platform/HeapRelease.h"
#include "QvnVersion.h"
#include "workbench/recipes/RecipeSnapshots.h"

#include <QApplication>
#include <QStackedWidget>
#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QFileInfo>
#include <QLayout>
#include <QPalette>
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
// Long enough after an inventory rebuild that building search texts does not delay it.
constexpr int kSearchPrewarmDelayMs = 800;
// A page's first show, its refresh and the tab fade (0.18 s) are over by then.
constexpr int kHeapReleaseAfterPageBuildMs = 1500;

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

    // Before any tab is built: the rules hold for every view and control the tabs and their dialogs make.
    QCoreApplication::instance()->installEventFilter(new ItemViewKeyboardPolicy(this));
    QCoreApplication::instance()->installEventFilter(new ControlNameRule(this));
    ComboBoxAccessible::install();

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
    // Every label that changes inside a page asks the tabs for a new layout; a plain tab
    // widget answers each by repainting the whole window.
    m_tabs = new SteadyTabWidget(central);
    centralLayout->addWidget(m_tabs, 1);
    setCentralWidget(central);
    buildTabs();
    setupGeometryTrace();
    setupTabTransition();

    auto *welcome = new QAction(tr("Welcome && Quick Start"), this);
    welcome->setObjectName(QStringLiteral("welcomeAction"));
    connect(welcome, &QAction::triggered, this, &MainWindow::showWelcomeDialog);
    addAction(welcome);
    // F1 is the current tab's help; the welcome is the help of a tab that has none.
    auto *shortcuts =
        new MainWindowShortcuts(this, m_tabs, [this] { startNewRecipeFromKeyboard(); }, [welcome] { welcome->trigger(); });
    connect(this, &MainWindow::pagePlacedAfterSwitch, shortcuts, &MainWindowShortcuts::nameKeysInPage);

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
        if (!m_session->isLoaded())
            return;
        ++m_noticesOpen;
        showSessionNotice(notice, messageBoxParent());
        --m_noticesOpen;
        if (m_noticesOpen == 0 && m_welcomeAfterNotices) {
            m_welcomeAfterNotices = false;
            QTimer::singleShot(0, this, &MainWindow::showWelcomeDialog);
        }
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
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, &MainWindow::fillPagesAgainForTheme);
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
    // Made now, the batches' and the log's workbenches prepare what the history and the log first
    // show once the stores are read.
    batchesWorkbench();
    productionWorkbench();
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
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::openPage);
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
        // The settings keep the newest manifest's issue date: one issued before it is a replay.
        m_aboutTab->updateChecker()->setNewestIssuedAt(readManifestTime(
            QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).value(kNewestManifestIssuedAtSetting).toString()));
        connect(m_aboutTab->updateChecker(), &UpdateChecker::newestIssuedAtChanged, this, [this](const QDateTime &at) {
            m_session->writePlatformSettings({{QLatin1String(kNewestManifestIssuedAtSetting), at.toString(Qt::ISODate)}});
        });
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
        return createCatalogTab(pageParent);
    default:
        return makeUnavailablePage(pageParent);
    }
}

namespace {

/** Named by its tab: a stall the audit's watchdog sees while a page is built says which page. */
QString pageBuildPhase(int index)
{
    return QStringLiteral("MainWindow::ensurePage tab %1").arg(index);
}

} // namespace

void MainWindow::ensurePage(int index)
{
    if (index < 0 || index >= TabCount || !m_pendingPages[index])
        return;
    const GuiFreezeAuditScope audit(pageBuildPhase(index));
    while (m_pendingPages[index])
        advancePageBuild(index);
}

void MainWindow::openPage(int index)
{
    // A switch while another page is built across turns: that page goes in place first, and
    // the picture held over the stack with it.
    if (m_slicedPageBuild >= 0 && m_slicedPageBuild != index)
        ensurePage(m_slicedPageBuild);
    if (index < 0 || index >= TabCount || !m_pendingPages[index] || m_slicedPageBuild == index)
        return;
    // Pages whose build (their history's table, its columns fitted to the rows, the plan) runs
    // longer than a turn should: the window would not answer a key or paint for all of it.
    const bool longBuild = index == BatchesTab || index == ProductionLogTab;
    QWidget *stack = m_pendingPages[index]->parentWidget();
    // The stack has switched but nothing is repainted yet: it still shows the page left.
    const QImage left = longBuild && isVisible() ? pictureAsShown(stack) : QImage();
    if (left.isNull()) {
        ensurePage(index);
        return;
    }
    m_pageBuildCurtain = new HeldPicture(left, stack);
    m_slicedPageBuild = index;
    {
        const GuiFreezeAuditScope audit(pageBuildPhase(index));
        advancePageBuild(index);
    }
    scheduleSlicedPageBuild();
}

void MainWindow::scheduleSlicedPageBuild()
{
    if (!m_pageBuildTimer) {
        // A timer, not a queued call: queued calls run one after the other before the loop looks
        // at its timers, a paint or a key, so the steps would hold the window as one.
        m_pageBuildTimer = new QTimer(this);
        m_pageBuildTimer->setSingleShot(true);
        m_pageBuildTimer->setInterval(0);
        connect(m_pageBuildTimer, &QTimer::timeout, this, [this] {
            const int building = m_slicedPageBuild;
            if (building < 0 || !m_pendingPages[building])
                return;
            {
                const GuiFreezeAuditScope audit(pageBuildPhase(building));
                advancePageBuild(building);
            }
            if (m_pendingPages[building])
                scheduleSlicedPageBuild();
        });
    }
    m_pageBuildTimer->start();
}

void MainWindow::advancePageBuild(int index)
{
    QWidget *standIn = m_pendingPages[index];
    switch (m_pageBuildSteps[index]) {
    case PageBuildStep::NotBegun: {
        QWidget *page = createPage(index, standIn->parentWidget());
        m_pagesInBuild[index] = page;
        makeShrinkable(page);
        // A new page has Qt's default size until the page stack places it, after it has shown:
        // its first layout pass, at the show, measured every text at a tenth of its width.
        page->setGeometry(standIn->parentWidget()->contentsRect());
        m_pageBuildSteps[index] = PageBuildStep::Made;
        return;
    }
    case PageBuildStep::Made: {
        // The insights and compare pages get their recipes before they show: each fills while
        // hidden and is laid out once, filled, instead of empty first and then again with its texts.
        const bool pushed = !startupHydrationInProgress() && m_downstreamPushCount > 0;
        m_pageBuildSteps[index] = PageBuildStep::Filled;
        if (index == InsightsTab && pushed) {
            pushRecipesToInsights();
            return;
        }
        if (index == CompareTab && pushed) {
            pushRecipesToCompareTab();
            return;
        }
        if (index == BatchesTab && pushed && m_recipesTab) {
            // The batches page too plans the pushed recipe while hidden, and is laid out once, filled.
            m_batchesTab->setRecipesSnapshot(recipeSnapshots().batches());
            m_batchesTab->presentBeforeFirstShow();
            return;
        }
        if (index == ProductionLogTab) {
            // Measuring the rows in view for every column is the longest part of the log's build.
            m_productionLogTab->fitColumnsToRows();
            return;
        }
        // Nothing to fill: the page goes in place in this step.
        break;
    }
    case PageBuildStep::Filled:
        break;
    }
    QWidget *page = std::exchange(m_pagesInBuild[index], nullptr);
    m_pendingPages[index] = nullptr;
    {
        // The swap is not a switch: nobody outside hears of it.
        const QSignalBlocker blocker(m_tabs);
        const int current = m_tabs->currentIndex();
        // The page goes in before the stand-in leaves, and is current first if the stand-in was:
        // a current stand-in removed first handed the stack to its neighbour, which was shown,
        // laid out at the passing size of a bar one tab short, and hidden again.
        m_tabs->insertTab(index, page, tabTitle(index));
        m_tabs->setTabToolTip(index, tabToolTip(index));
        if (current == index)
            m_tabs->setCurrentIndex(index);
        m_tabs->removeTab(index + 1);
        m_tabs->setCurrentIndex(current);
    }
    // Still inside the stand-in's own switch signal: it goes once that has returned.
    standIn->deleteLater();
    // The build's temporaries (layout passes, style polish, the first refresh, the fade's
    // pictures) are freed once the page has shown: their pages go back then, not kept resident.
    QTimer::singleShot(kHeapReleaseAfterPageBuildMs, this, [] { HeapRelease::releaseFreedPages(); });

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
    // A page shown here has its layout requests queued behind the paint its show asked for: a
    // scroll area learns that its content needs the bar only after the page was painted without
    // it, a button that got its icon just now is wider, and the whole page is laid out and painted
    // again. Settled now, the first paint is the page as it stays.
    if (page->isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (m_slicedPageBuild == index) {
        m_slicedPageBuild = -1;
        // Gone as the page shows: the next paint is the page, filled and laid out, under the fade.
        delete m_pageBuildCurtain;
        emit pagePlacedAfterSwitch(page);
    }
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
    ensurePriceDashboard();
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
    connect(m_settingsTab, &SettingsTab::themeChanged, this, &MainWindow::applySettingsTheme);
    connect(m_settingsTab, &SettingsTab::themeChosen, this, &MainWindow::onThemeChosen);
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
    GuiFreezeAuditScope outer(QStringLiteral("MainWindow recipesDownstreamDebounce"));
    GuiFreezeAuditScope inner(QStringLiteral("debounce updateBatchesRecipes"));
    updateBatchesRecipes();
}

void MainWindow::updateBatchesRecipes()
{
    ++m_downstreamPushCount;
    GuiFreezeAuditScope scope(QStringLiteral("MainWindow::updateBatchesRecipes"),
                              {{QStringLiteral("callIndex"), m_downstreamPushCount}});
    // The batches, insights and compare tabs take their snapshots here, in that
    // order, once they exist; until then there is nobody to hand them to.
    if (m_batchesTab && m_recipesTab)
        m_batchesTab->setRecipesSnapshot(recipeSnapshots().batches());
    emit recipesPushedDownstream(m_downstreamPushCount);
}

void MainWindow::rebuildInventoryRows()
{
    // The recipe workbench follows the session's rows itself. Before the window is up
    // the first show schedules the prewarm: built behind the splash it was start-up
    // work the first window does not need.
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
// Settings

void MainWindow::onSettingsChanged()
{
    m_session->notifySettingsChanged();
    const OperationStatus saved = m_session->persistenceManager()->saveSettingsNow();
    rebuildInventoryRows();
    updateBatchesRecipes();
    setTooltipsEnabled(m_session->settings().tooltipsEnabled);
    if (m_inventoryTab)
        m_inventoryTab->applySettings();
    reportSettingsSave(saved);
}

void MainWindow::applySettingsTheme()
{
    // The icons follow through the manager's signal.
    StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(m_session->settings().theme));
}

void MainWindow::onThemeChosen()
{
    applySettingsTheme();
    reportSettingsSave(m_session->persistenceManager()->saveSettingsNow());
}

void MainWindow::fillPagesAgainForTheme()
{
    m_filledBeforeTheme[RecipesTab] = m_recipesTab != nullptr;
    m_filledBeforeTheme[InsightsTab] = m_insightsTab != nullptr;
    m_filledBeforeTheme[CompareTab] = m_compareTab != nullptr;
    m_filledBeforeTheme[BatchesTab] = m_batchesTab != nullptr;
    if (m_tabs)
        fillPageAgainForTheme(m_tabs->currentIndex());
}

void MainWindow::fillPageAgainForTheme(int index)
{
    if (index < 0 || index >= TabCount || !std::exchange(m_filledBeforeTheme[index], false))
        return;
    switch (index) {
    case RecipesTab:
        m_recipesTab->refreshRecipeTable(true);
        break;
    case InsightsTab:
        pushRecipesToInsights();
        break;
    case CompareTab:
        pushRecipesToCompareTab();
        break;
    case BatchesTab:
        m_batchesTab->setRecipesSnapshot(recipeSnapshots().batches());
        break;
    default:
        break;
    }
    // As for a page built at its opening: its first paint is the page as it stays.
    if (m_tabs->widget(index)->isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void MainWindow::reportSettingsSave(const OperationStatus &saved)
{
    if (saved.ok) {
        showToast(this, tr("Settings saved"), ToastWidget::Info);
    } else {
        qCWarning(lcUi).noquote() << "[SETTINGS] save failed:" << saved.code << saved.message;
        showToast(this, tr("Settings were not saved.\n%1").arg(saved.message), ToastWidget::Warning);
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
