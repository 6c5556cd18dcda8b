#include "MainWindow.h"

#include "app/StartupProbe.h"
#include "app/ui/AppRelaunch.h"
#include "app/ui/MainWindowGeometryTrace.h"
#include "app/ui/MainWindowPrompts.h"
#include "ui/common/tabs/TabCrossfade.h"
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
#include "ui/common/combos/ComboBoxAccessible.h"
#include "ui/common/ControlNameRule.h"
#include "ui/common/keyboard/ItemViewKeyboardPolicy.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/tabs/SteadyTabWidget.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/theme/UiScale.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/settings/SettingsTab.h"
#include "platform/IdleHeapRelease.h"
#include "QvnVersion.h"
#include "workbench/recipes/families/RecipeSnapshots.h"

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
    // Input in the window and in its dialogs alike: a pause after any of it gives back what the work freed.
    m_idleHeapRelease = new IdleHeapRelease(this);
    m_idleHeapRelease->watchInputOf(QCoreApplication::instance());
    m_fadePictures = new FadePictures(this);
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

    // The stock changes inside a batch commit, which then locks the version and appends to the
    // history: the pages costed with the stock take it in a turn of their own after the commit's,
    // once for every change of the stock told until then.
    auto *stockFollow = new QTimer(this);
    stockFollow->setSingleShot(true);
    stockFollow->setInterval(0);
    connect(stockFollow, &QTimer::timeout, this, &MainWindow::rebuildInventoryRows);
    connect(m_session, &AppSession::inventoryChanged, stockFollow, qOverload<>(&QTimer::start));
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

void MainWindow::setDiagnosticLog(DiagnosticLog *log)
{
    m_diagnosticLog = log;
    if (m_aboutTab)
        m_aboutTab->updateChecker()->setDiagnosticLog(log);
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

void MainWindow::updateBatchesRecipes()
{
    ++m_downstreamPushCount;
    GuiFreezeAuditScope scope(QStringLiteral("MainWindow::updateBatchesRecipes"),
                              {{QStringLiteral("callIndex"), m_downstreamPushCount}});
    // What the snapshots are costed and analysed with changed, or they are shown for the first
    // time: the pages that follow the recipe lists by themselves (`RecipeListsFollower`) take
    // them again, once they exist; until then there is nobody to hand them to.
    if (m_batchesTab && m_recipesTab)
        m_batchesTab->setRecipeNames(recipeSnapshots().batchNames());
    pushRecipesToInsights();
    pushRecipesToCompareTab();
    emit recipesPushedDownstream(m_downstreamPushCount);
}

void MainWindow::rebuildInventoryRows()
{
    // The recipe workbench follows the session's rows itself, and the recipes page its
    // picker's search texts.
    if (!startupHydrationInProgress())
        updateBatchesRecipes();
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
    // The recipes page follows the theme itself.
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
    case InsightsTab:
        pushRecipesToInsights();
        break;
    case CompareTab:
        pushRecipesToCompareTab();
        break;
    case BatchesTab:
        m_batchesTab->setRecipeNames(recipeSnapshots().batchNames());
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
