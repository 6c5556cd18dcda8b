#include "MainWindow.h"

#include "app/StartupProbe.h"
#include "platform/AppDataPaths.h"
#include "platform/DataFileRecovery.h"
#include "platform/InterfaceLanguage.h"
#include "app/ui/UiTranslator.h"
#include "app/ui/SplashScreen.h"
#include "catalog/CatalogAssembly.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/QvnCategoryRegistry.h"
#include "ui/UiLog.h"
#include "platform/InstallDataPath.h"
#include "storage/BatchHistoryFile.h"
#include "storage/PersistenceManager.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/StyleManager.h"
#include "ui/common/ToastWidget.h"
#include "QvnVersion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>

namespace {

const char *const kSplashContext = "SplashScreen";

QString splashText(const char *sourceText)
{
    return QCoreApplication::translate(kSplashContext, sourceText);
}

} // namespace

MainWindow::MainWindow(QWidget *parent, SplashScreen *splash)
    : QMainWindow(parent)
    , m_splash(splash)
{
    // Closing the window ends the program; start-up never deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    QCoreApplication::processEvents();

    resize(1500, 900);
    retranslateUi();

    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Preparing interface…")), 10);
    QvnCategoryRegistry::instance().ensureLoaded();
    m_ingredientUserMetaController = new IngredientUserMetaController(this);
    connect(m_ingredientUserMetaController, &IngredientUserMetaController::persistFailed, this,
            [this](const QString &diagnostic) {
                showSaveFailureOnce(tr("Could not save ingredient preferences.\n%1").arg(diagnostic));
            });

    QDir().mkpath(AppDataPaths::dataDir());

    m_tabs = new QTabWidget(this);
    setCentralWidget(m_tabs);
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Creating tabs…")), 18);

    m_persistenceManager = new PersistenceManager(this);
    m_persistenceManager->setSettings(&m_settings);
    connect(m_persistenceManager, &PersistenceManager::recoveryReported, this, &MainWindow::showDataNotice);
    connect(m_persistenceManager, &PersistenceManager::saveFailed, this,
            [this](const QString &path, const QString &message) {
                showSaveFailureOnce(tr("Could not save %1.\n%2").arg(QFileInfo(path).fileName(), message));
            });

    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Loading settings…")), 24);
    loadSettingsAndApply();

    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Creating feature tabs…")), 40);
    loadIngredients();
    QCoreApplication::processEvents();
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Creating feature tabs…")), 45);
    // Feature tabs are created and wired here, in their fixed order.

    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Loading inventory…")), 55);
    QCoreApplication::processEvents();
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Loading recipes…")), 65);
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Loading production log…")), 75);
    m_persistenceManager->loadProductionLog(m_productionRecords);
    QCoreApplication::processEvents();
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Finalizing UI…")), 85);
    // The main tabs are added here in index order.
    loadBatchHistory();
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Starting application…")), 100);

    m_startupHydrationInProgress = false;
    m_splash = nullptr;
}

MainWindow::~MainWindow() = default;

void MainWindow::loadSettingsAndApply()
{
    m_persistenceManager->loadSettings();
    // The platform store's choice wins over the settings file when it names a language.
    const QString stored =
        QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).value(QStringLiteral("language")).toString().trimmed();
    const QString wanted = !stored.isEmpty() && stored != QLatin1String("system") ? stored : m_settings.language;
    const QString language = chooseInterfaceLanguage(wanted, QLocale::system().name(), interfaceTranslationExists);
    m_settings.language = language;
    qApp->setProperty("app_language", language);
    installUiTranslator(language);
    setTooltipsEnabled(m_settings.tooltipsEnabled);
    StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(m_settings.theme));
}

void MainWindow::loadBatchHistory()
{
    const QString path = AppDataPaths::batchesFile();
    const DataFileRecoveryResult result = loadBatchHistoryWithRecovery(path, m_batchHistory);
    m_batchHistoryWritesBlocked = result.writesBlocked();
    if (result.needsNotice()) {
        showDataNotice(result.title, result.message);
        acknowledgeDataFileNotice(path);
    }
}

void MainWindow::retranslateUi()
{
    setWindowTitle(tr("Quorvane v%1").arg(QStringLiteral(QVN_VERSION_LABEL)));
    // Only the start-up text is ours to replace; a later message stays as it is.
    if (statusBar()->currentMessage() == m_readyText) {
        m_readyText = tr("Ready");
        statusBar()->showMessage(m_readyText);
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    // Loading the settings switches the language while this window is being built.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

QWidget *MainWindow::messageBoxParent()
{
    if (isVisible())
        return this;
    if (m_splash && m_splash->isVisible())
        return m_splash;
    return nullptr;
}

void MainWindow::showDataNotice(const QString &title, const QString &message)
{
    showNoticeBox(QMessageBox::Warning, title, message);
}

void MainWindow::showNoticeBox(QMessageBox::Icon icon, const QString &title, const QString &message)
{
    if (StartupProbe::isActive()) {
        StartupProbe::recordNotice(QStringLiteral("box"), title, message);
        return;
    }
    QMessageBox box(icon, title, message, QMessageBox::Ok, messageBoxParent());
    box.setDefaultButton(QMessageBox::NoButton);
    box.exec();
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

void MainWindow::closeEvent(QCloseEvent *event)
{
    qCInfo(lcUi).noquote() << "[APP_CLOSE_EVENT] begin";
    if (m_persistenceManager)
        m_persistenceManager->flushPending();
    QMainWindow::closeEvent(event);
    qCInfo(lcUi).noquote() << "[APP_CLOSE_EVENT] accepted";
}

void MainWindow::reportSplashProgress(const QString &text, int progress)
{
    if (!m_splash)
        return;
    if (m_startupHydrationInProgress) {
        m_splash->setStatus(text, progress);
        return;
    }
    m_splash->setStatusText(text);
    m_splash->setProgress(progress);
}

void MainWindow::loadIngredients()
{
    CatalogAssemblyInputs inputs;
    inputs.dataDir = AppDataPaths::dataDir();
    inputs.classifiedCatalogPath = locateClassifiedCatalogCsv();
    inputs.intelligencePath = installDataFilePath(QStringLiteral("ingredient_intelligence.json"));
    const CatalogAssemblyResult result =
        assembleIngredientCatalog(inputs, m_catalog, m_ingredientIntelligence, m_ingredientUserMeta);
    m_catalogFileProtected = result.catalogFileProtected;

    for (const CatalogAssemblyMessage &message : result.messages) {
        const QMessageBox::Icon icon = message.severity == CatalogAssemblyMessage::Severity::Critical
                                           ? QMessageBox::Critical
                                           : QMessageBox::Warning;
        showNoticeBox(icon, message.title, message.text);
        if (!message.noticeFile.isEmpty())
            acknowledgeDataFileNotice(message.noticeFile);
    }

    // Without a catalog there is nothing to lay the user's marks over.
    if (result.firstStart && m_catalog.isEmpty())
        return;
    m_ingredientUsageTracker.bind(&m_catalog, &m_ingredientUserMeta);
    m_ingredientUserMetaController->bind(&m_catalog, &m_ingredientUserMeta, &m_ingredientUsageTracker,
                                         AppDataPaths::ingredientUserMetaFile());
}

void MainWindow::finalShow()
{
    // Saved window state ("ui_state.bin") is restored here once it is kept.
    showMaximized();
    raise();
    activateWindow();
}

QString MainWindow::locateClassifiedCatalogCsvIn(const QString &applicationDir)
{
    static const char *const candidates[] = {
        "data/ingredient_catalog_CLASSIFIED.csv",
        "ingredient_catalog_CLASSIFIED.csv",
    };
    const QDir dir(applicationDir);
    for (const char *candidate : candidates) {
        const QString path = QDir::cleanPath(dir.absoluteFilePath(QString::fromLatin1(candidate)));
        if (QFileInfo::exists(path))
            return path;
    }
    return QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv");
}

QString MainWindow::locateClassifiedCatalogCsv()
{
    return locateClassifiedCatalogCsvIn(QCoreApplication::applicationDirPath());
}
