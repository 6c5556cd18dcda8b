// Where the welcome dialog and the quick-start guide send the user, the fade
// between main tabs, and the optional geometry recorder.

#include "MainWindow.h"

#include "app/ui/MainWindowGeometryTrace.h"
#include "platform/DiagnosticSwitch.h"
#include "platform/ProductLinks.h"
#include "app/ui/MainWindowPrompts.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "storage/SerialFileWriter.h"
#include "ui/help/WelcomeDialog.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/catalog/CatalogInventoryLink.h"
#include "ui/catalog/CatalogTab.h"
#include "ui/common/tabs/TabCrossfade.h"
#include "ui/settings/SettingsTab.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QCoreApplication>
#include <QUrl>
#include <QHash>
#include <QPropertyAnimation>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int kTabFadeMs = 180;
// Every other tick of the animation timer (16 ms), with room for a tick that comes early.
constexpr std::chrono::milliseconds kTabFadeFrameInterval{28};

} // namespace

void MainWindow::handleWelcomeAction(int action)
{
    if (!m_tabs)
        return;
    const auto showRecipes = [this](RecipeWorkspace workspace) {
        if (!m_recipesTab)
            return;
        m_recipesTab->setMode(workspace);
        m_tabs->setCurrentIndex(RecipesTab);
        m_recipesTab->focusRecipeList();
    };
    const auto showPage = [this](int index) {
        m_tabs->setCurrentIndex(index);
        if (QWidget *page = m_tabs->widget(index))
            page->setFocus(Qt::OtherFocusReason);
    };
    switch (WelcomeAction(action)) {
    case WelcomeAction::OpenMyRecipes:
        showRecipes(RecipeWorkspace::MyRecipes);
        break;
    case WelcomeAction::TryRecipeLab:
        showRecipes(RecipeWorkspace::RecipeLab);
        break;
    case WelcomeAction::OpenGuidedBuilder:
        showRecipes(RecipeWorkspace::RecipeLab);
        // Queued: the builder runs modally and must not nest inside the welcome panel's handler.
        if (m_recipesTab)
            QTimer::singleShot(0, m_recipesTab, [tab = m_recipesTab] { tab->showGuidedLabBuilder(); });
        break;
    case WelcomeAction::OpenCatalog:
        if (m_tabs->count() > 0) {
            m_tabs->setCurrentIndex(CatalogTab);
            if (m_catalogTab)
                m_catalogTab->focusSearch();
        }
        break;
    case WelcomeAction::OpenInventory:
        // The inventory page does its own focusing; without it there is nowhere to go.
        if (CatalogInventoryLink *inventory = inventoryLink()) {
            m_tabs->setCurrentIndex(InventoryTab);
            inventory->focusPrimaryControl();
        }
        break;
    case WelcomeAction::ShowQuickStart:
        showQuickStartDialog();
        break;
    case WelcomeAction::OpenSettings:
        if (::SettingsTab *settings = settingsTab()) {
            m_tabs->setCurrentWidget(settings);
            settings->setFocus(Qt::OtherFocusReason);
        }
        break;
    case WelcomeAction::OpenBatches:
        showPage(BatchesTab);
        break;
    case WelcomeAction::OpenProductionLog:
        showPage(ProductionLogTab);
        break;
    case WelcomeAction::OpenWebsite:
        openProductWebsite();
        break;
    case WelcomeAction::ContactSupport:
        openSupportEmail();
        break;
    case WelcomeAction::None:
        break;
    }
}

void MainWindow::maybeShowWelcomeDialog()
{
    const int forceSwitch = diagnosticSwitchInt("QVN_SHOW_WELCOME");
    if (!WelcomeSettings::opensAtStartup(WelcomeDialog::isDoNotShowAgain(m_welcomeStore), forceSwitch))
        return;
    if (!m_session->productionStoresLoaded()) {
        // Its checklist counts the production records: it opens once they are read, the window free meanwhile.
        connect(m_session, &AppSession::productionStoresRead, this, &MainWindow::showWelcomeAfterNotices,
                Qt::SingleShotConnection);
        m_session->loadProductionStoresInBackground();
        return;
    }
    showWelcomeAfterNotices();
}

void MainWindow::showWelcomeAfterNotices()
{
    // A notice opened under the welcome would sit behind it, unseen, until the
    // welcome closes: the welcome opens once the notices were answered.
    if (m_noticesOpen > 0) {
        m_welcomeAfterNotices = true;
        return;
    }
    showWelcomeDialog();
}

WelcomeStore MainWindow::welcomeStore() const
{
    // The dialog's choices travel on the session's writer, like every platform setting.
    WelcomeStore store = m_welcomeStore;
    if (!store.write) {
        store.write = [persistence = m_session->persistenceManager()](const QVariantMap &changes) {
            persistence->writePlatformSettings(changes);
        };
    }
    return store;
}

void MainWindow::showWelcomeDialog()
{
    MainWindowPrompts::WelcomeCounts counts;
    // Only what the user did ticks the list: the showcase recipes and the example stock of a first
    // start are there before any action.
    if (m_recipeWorkbench) {
        const RecipeWorkspaceSelection &picked = m_recipeWorkbench->selection();
        counts.recipes = WelcomeSettings::userRecipeCount(picked.familiesOf(picked.workspace()));
    }
    // The session's stock, whether or not its page was built.
    counts.inventoryItems = WelcomeSettings::userStockCount(m_session->inventoryItems());
    counts.productionRecords = int(m_session->productionRecords().size());
    // The dialog's choices travel on the session's writer, like every platform setting.
    const WelcomeAction action =
        m_prompts->welcome(this, welcomeStore(), diagnosticSwitchInt("QVN_SHOW_WELCOME"), counts);
    handleWelcomeAction(int(action));
    // The tab's own start-up box reads the store: the choice must have landed first.
    m_session->persistenceManager()->writer().waitForIdle();
    if (m_settingsTab)
        m_settingsTab->refreshWelcomeCheckbox();
}

void MainWindow::showQuickStartDialog()
{
    m_prompts->quickStart(this, [this](const QString &stepId) { openQuickStartStep(stepId); });
}

void MainWindow::openSupportEmail()
{
    const QString address = productSupportEmail();
    if (m_prompts->openUrl(QUrl(QStringLiteral("mailto:") + address)))
        return;
    m_prompts->warning(this, QCoreApplication::translate("QvnExternalLinks", "Contact Support"),
                       QCoreApplication::translate("QvnExternalLinks",
                                                   "Could not open your email client automatically. Please email %1 "
                                                   "directly.")
                           .arg(address));
}

void MainWindow::openProductWebsite()
{
    const QUrl website(productWebsiteUrl());
    if (m_prompts->openUrl(website))
        return;
    m_prompts->warning(this, QCoreApplication::translate("QvnExternalLinks", "Open Website"),
                       QCoreApplication::translate("QvnExternalLinks",
                                                   "Could not open the website automatically. Please visit %1 in your "
                                                   "browser.")
                           .arg(website.host()));
}

void MainWindow::openQuickStartStep(const QString &key)
{
    static const QHash<QString, int> destinations{
        {QStringLiteral("catalog"), int(WelcomeAction::OpenCatalog)},
        {QStringLiteral("inventory"), int(WelcomeAction::OpenInventory)},
        {QStringLiteral("my_recipes"), int(WelcomeAction::OpenMyRecipes)},
        {QStringLiteral("diagnosis"), int(WelcomeAction::OpenMyRecipes)},
        {QStringLiteral("recipe_lab"), int(WelcomeAction::TryRecipeLab)},
        {QStringLiteral("guided_builder"), int(WelcomeAction::OpenGuidedBuilder)},
        {QStringLiteral("batches"), int(WelcomeAction::OpenBatches)},
        {QStringLiteral("production_log"), int(WelcomeAction::OpenProductionLog)},
        {QStringLiteral("settings_data"), int(WelcomeAction::OpenSettings)},
    };
    const auto destination = destinations.constFind(key);
    if (destination != destinations.constEnd())
        handleWelcomeAction(destination.value());
}

void MainWindow::setupGeometryTrace()
{
    if (!diagnosticSwitchSet("QVN_GEOMETRY_TRACE"))
        return;
    m_geometryTrace = new MainWindowGeometryTrace(this, this);
    QWidget *page = m_tabs->currentWidget();
    m_geometryTrace->setContext(page ? page->objectName() : QStringLiteral("startup"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *page = m_tabs->widget(index);
        m_geometryTrace->setContext(page ? QString::fromLatin1(page->metaObject()->className())
                                         : QStringLiteral("tab"));
        m_geometryTrace->recordSample(QStringLiteral("TabChanged"));
    });
}

void MainWindow::setupTabTransition()
{
    m_tabTransitionsEnabled = false;
    m_lastTabIndex = m_tabs->currentIndex();
    connect(m_tabs->tabBar(), &QTabBar::tabBarClicked, this, &MainWindow::beginClickedTabTransition);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::onCurrentTabChanged);
    // Switches made while the window is being built and shown do not fade.
    QTimer::singleShot(0, this, [this] {
        m_tabTransitionsEnabled = true;
        if (m_tabs)
            m_lastTabIndex = m_tabs->currentIndex();
    });
}

void MainWindow::beginClickedTabTransition(int index)
{
    if (!m_tabs || !m_tabTransitionsEnabled)
        return;
    const int current = m_tabs->currentIndex();
    if (index < 0 || index == current)
        return;
    QWidget *from = m_tabs->widget(current);
    QWidget *to = m_tabs->widget(index);
    if (!from || !to)
        return;
    stopTabTransition();
    const int generation = ++m_tabTransitionGeneration;
    // The page left is still on screen: its pixels are read from the window, not drawn again.
    QImage snapshot = pictureAsShown(from, m_fadePictures);
    if (snapshot.isNull())
        snapshot = from->grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage();
    if (snapshot.isNull())
        return;
    m_clickTransitionPending = true;
    scheduleTabFade(index, generation, snapshot);
}

void MainWindow::scheduleTabFade(int index, int generation, const QImage &snapshot)
{
    // The page entered gets its layout first: it is pictured as it will stand.
    QTimer::singleShot(0, this, [this, snapshot, index, generation] {
        if (!m_tabs || m_tabTransitionGeneration != generation || m_tabs->currentIndex() != index)
            return;
        // A page built across turns fades in once it is in place, not its stand-in: in the turn
        // that places it and takes the held picture away, so the window's next paint draws the
        // page beneath the overlay, which reads it there. Started a turn later, the page was
        // first painted bare and then again beneath the overlay.
        if (m_slicedPageBuild == index) {
            connect(
                this, &MainWindow::pagePlacedAfterSwitch, this,
                [this, index, generation, snapshot](QWidget *page) {
                    if (m_tabs && m_tabTransitionGeneration == generation && m_tabs->currentIndex() == index
                        && m_tabs->widget(index) == page)
                        startTabFade(page, snapshot);
                },
                Qt::SingleShotConnection);
            return;
        }
        if (QWidget *page = m_tabs->widget(index))
            startTabFade(page, snapshot);
    });
}

void MainWindow::openInsightsOnWorkedRecipe()
{
    if (!m_insightsTab || !m_recipesTab)
        return;
    const RecipeWorkspaceSelection &picked = m_recipeWorkbench->selection();
    const int shown = m_recipeWorkbench->snapshots().insightsIndexOf(picked.workspace(), picked.familyIndex());
    const QList<Recipe> &listed = m_insightsTab->workbench()->recipes();
    if (shown >= 0 && shown < listed.size())
        m_insightsTab->workbench()->selectRecipeByKey(listed.at(shown).runtimeSessionId.trimmed().isEmpty()
                                                          ? listed.at(shown).name
                                                          : listed.at(shown).runtimeSessionId);
}

void MainWindow::onCurrentTabChanged(int index)
{
    if (!m_tabs)
        return;
    fillPageAgainForTheme(index);
    // Coming from the recipe the user works on, the insights open on that recipe, not on the first one.
    // A page built across turns gets its recipes in a later turn: it is selected there.
    if (index == InsightsTab && m_lastTabIndex == RecipesTab) {
        if (m_slicedPageBuild == InsightsTab)
            m_insightsOpenOnWorkedRecipe = true;
        else
            openInsightsOnWorkedRecipe();
    }
    // The insights and compare tabs refresh here when they are shown, once they exist.
    if (!m_tabTransitionsEnabled) {
        m_lastTabIndex = index;
        return;
    }
    if (m_clickTransitionPending) {
        m_clickTransitionPending = false;
        m_lastTabIndex = index;
        return;
    }
    QWidget *from = m_tabs->widget(m_lastTabIndex);
    QWidget *to = m_tabs->widget(index);
    if (!from || !to || from == to) {
        m_lastTabIndex = index;
        return;
    }
    const int previous = m_lastTabIndex;
    const int generation = ++m_tabTransitionGeneration;
    m_lastTabIndex = index;
    // The stack has switched but nothing is repainted yet: the window still shows the
    // page left (or the frame of a fade this switch cuts short), so it is read from there.
    const QImage shown = pictureAsShown(from, m_fadePictures);
    stopTabTransition();
    if (!shown.isNull()) {
        scheduleTabFade(index, generation, shown);
        return;
    }
    // Where the window cannot be read, the page left is drawn once it is hidden and
    // laid out again; two turns later, unless a newer switch overtook it.
    QTimer::singleShot(0, this, [this, previous, index, generation] {
        if (!m_tabs || m_tabTransitionGeneration != generation)
            return;
        QTimer::singleShot(0, this, [this, previous, index, generation] {
            if (!m_tabs || m_tabTransitionGeneration != generation || m_tabs->currentIndex() != index)
                return;
            QWidget *left = m_tabs->widget(previous);
            QWidget *entered = m_tabs->widget(index);
            if (!left || !entered)
                return;
            const QImage snapshot = left->grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage();
            if (!snapshot.isNull())
                startTabFade(entered, snapshot);
        });
    });
}

void MainWindow::stopTabTransition()
{
    if (m_tabFadeAnimation && m_tabFadeAnimation->state() == QAbstractAnimation::Running)
        m_tabFadeAnimation->stop();
    if (m_tabFadeOverlay) {
        m_tabFadeOverlay->hide();
        m_tabFadeOverlay->deleteLater();
        m_tabFadeOverlay = nullptr;
    }
}

void MainWindow::startTabFade(QWidget *target, const QImage &snapshot)
{
    if (!m_tabs || !target || snapshot.isNull())
        return;
    // The page entered is drawn once, for real, and the overlay reads it from the window;
    // the fade's frames blend pictures.
    QWidget *parent = target->parentWidget() ? target->parentWidget() : m_tabs;
    if (m_tabFadeOverlay)
        m_tabFadeOverlay->deleteLater();
    auto *overlay = new TabCrossfade(snapshot, target, parent, m_fadePictures);
    overlay->raise();
    overlay->show();
    m_tabFadeOverlay = overlay;

    if (!m_tabFadeAnimation)
        m_tabFadeAnimation = new PacedPropertyAnimation(kTabFadeFrameInterval, this);
    else
        disconnect(m_tabFadeAnimation, &QAbstractAnimation::finished, nullptr, nullptr);
    m_tabFadeAnimation->stop();
    m_tabFadeAnimation->setTargetObject(overlay);
    m_tabFadeAnimation->setPropertyName("leavingOpacity");
    m_tabFadeAnimation->setDuration(kTabFadeMs);
    m_tabFadeAnimation->setStartValue(1.0);
    m_tabFadeAnimation->setEndValue(0.0);
    m_tabFadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_tabFadeAnimation, &QAbstractAnimation::finished, overlay, [this, overlay] {
        overlay->end();
        if (m_tabFadeOverlay == overlay)
            m_tabFadeOverlay = nullptr;
    });
    m_tabFadeAnimation->start(QAbstractAnimation::KeepWhenStopped);
    emit tabFadeStarted(target);
}
