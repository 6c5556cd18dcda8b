/*
 * Builds the main window while the splash is up, loads the ingredient catalog on the way, and
 * later shows the window maximized. The constructor does its work in one go, reporting percentages
 * that rise from 10 to 100 and handling pending events by hand between steps. loadIngredients()
 * hands the data paths to the catalog assembly, shows its messages and then binds the usage
 * tracker and the user meta controller to the window's members, so the controller has to exist
 * before it runs.
 */
#include "MainWindow.h"

#include "app/AppDataPaths.h"
#include "app/ui/SplashScreen.h"
#include "catalog/CatalogAssembly.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/InstallDataPath.h"
#include "ui/common/ToastWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Must stay the same as the context in the QT_TRANSLATE_NOOP calls below: translate() looks a text
// up by context and source, and returns the source text when the pair is unknown.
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
    // No event loop runs until the constructor returns, so without these calls repaints of the
    // splash would wait until the end of start-up.
    QCoreApplication::processEvents();

    setWindowTitle(tr("Quorvane v%1").arg(QStringLiteral("0.9.9.2 beta")));
    resize(1500, 900);
    statusBar()->showMessage(tr("Ready"));

    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Preparing interface…")), 10);
    QvnCategoryRegistry::instance().ensureLoaded();
    // Made before loadIngredients(), which calls bind() on it. The window is its parent and
    // deletes it.
    m_ingredientUserMetaController = new IngredientUserMetaController(this);
    connect(m_ingredientUserMetaController, &IngredientUserMetaController::persistFailed, this,
            [this](const QString &diagnostic) {
                showToast(this, tr("Could not save ingredient preferences.\n%1").arg(diagnostic),
                          ToastWidget::Error);
            });

    m_tabs = new QTabWidget(this);
    setCentralWidget(m_tabs);
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Creating tabs…")), 18);

    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Loading settings…")), 24);
    // Settings, interface language and theme are applied here.

    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Creating feature tabs…")), 40);
    loadIngredients();
    QCoreApplication::processEvents();
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Creating feature tabs…")), 45);
    // Feature tabs are created and wired here, in their fixed order.

    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Loading inventory…")), 55);
    QCoreApplication::processEvents();
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Loading recipes…")), 65);
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Loading production log…")), 75);
    QCoreApplication::processEvents();
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Finalizing UI…")), 85);
    // The main tabs are added here in index order; damaged stores are recovered after.
    reportSplashProgress(splashText(QT_TRANSLATE_NOOP("SplashScreen", "Starting application…")), 100);

    m_startupHydrationInProgress = false;
    // With the pointer gone, any later reportSplashProgress() returns at once, so the splash may
    // be destroyed once construction is over.
    m_splash = nullptr;
}

MainWindow::~MainWindow() = default;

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

    // exec() blocks, so the messages appear one after another in the order of the result, and
    // start-up waits until each box is closed. Every severity other than Critical gets the warning
    // icon.
    for (const CatalogAssemblyMessage &message : result.messages) {
        const QMessageBox::Icon icon = message.severity == CatalogAssemblyMessage::Severity::Critical
                                           ? QMessageBox::Critical
                                           : QMessageBox::Warning;
        QMessageBox box(icon, message.title, message.text, QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::NoButton);
        box.exec();
    }

    // Without a catalog there is nothing to lay the user's marks over.
    if (result.firstStart && m_catalog.isEmpty())
        return;
    // The return above needs both a first start and an empty catalog; a later start with an empty
    // catalog still comes here and binds.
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
    // The first existing file wins: for "/opt/app" the path
    // "/opt/app/data/ingredient_catalog_CLASSIFIED.csv" is tried before
    // "/opt/app/ingredient_catalog_CLASSIFIED.csv". When neither exists, the ":/" path below names
    // a Qt resource inside the program.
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
