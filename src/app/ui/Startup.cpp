#include "Startup.h"

#include "app/AppLog.h"
#include "app/StartupProbe.h"
#include "platform/InterfaceLanguage.h"
#include "app/ui/SplashScreen.h"
#include "platform/Clock.h"
#include "platform/DiagnosticSwitches.h"
#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "platform/ManagedFileService.h"
#include "QvnVersion.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include <memory>

StartupSequence::StartupSequence(SplashProgressSink *splash)
    : m_splash(splash)
{
}

void StartupSequence::markSplashShown()
{
    m_shownAtMs = Clock::instance().monotonicMs();
}

void StartupSequence::showStartupSteps()
{
    const struct
    {
        const char *text;
        int progress;
    } steps[] = {
        {QT_TR_NOOP("Preparing interface…"), 10},
        {QT_TR_NOOP("Loading ingredient catalog…"), 25},
        {QT_TR_NOOP("Loading inventory…"), 40},
        {QT_TR_NOOP("Loading recipes…"), 60},
        {QT_TR_NOOP("Building interface…"), 80},
    };
    for (const auto &step : steps) {
        m_splash->setStatusText(tr(step.text));
        m_splash->setProgress(step.progress);
    }
}

int StartupSequence::finalize()
{
    m_splash->setStatusText(tr("Finalizing…"));
    m_splash->setProgress(100);
    return splashFadeDelayMs(Clock::instance().monotonicMs() - m_shownAtMs);
}

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The QVN_… switches are read once, here, into logging-category rules.
    applyDiagnosticSwitches();
    ManagedFileService::setShellOpener(
        [](const QString &folder) { return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QVN_VERSION));
    QApplication::setStyle(QStringLiteral("Fusion"));
    StartupProbe::initFromEnvironment();

    auto settings = std::make_unique<QSettings>(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
    const QString language = chooseInterfaceLanguage(
        settings->value(QStringLiteral("language"), QStringLiteral("en")).toString(),
        QLocale::system().name(), interfaceTranslationExists);
    app.setProperty("app_language", language);
    installUiTranslator(language);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icons/qvnt_logo.png")));
    QApplication::setQuitOnLastWindowClosed(true);
    qCInfo(lcApp).noquote().nospace() << "[APP_LIFETIME] quitOnLastWindowClosed="
                            << (QApplication::quitOnLastWindowClosed() ? "true" : "false");
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                     [] { qCInfo(lcApp).noquote() << "[APP_ABOUT_TO_QUIT]"; }, Qt::DirectConnection);

    auto splash = std::make_unique<SplashScreen>(true);
    splash->show();
    StartupSequence sequence(splash.get());
    sequence.markSplashShown();

    SplashScreen *splashPtr = splash.get();
    QTimer::singleShot(0, splashPtr, [splashPtr, &sequence] {
        sequence.showStartupSteps();
        QTimer::singleShot(StartupSequence::kMainWindowDelayMs, splashPtr, [splashPtr, &sequence] {
            // Owned by itself: its close handling saves the user's data and deletes it.
            auto *window = new MainWindow(nullptr, splashPtr);
            window->hide();
            if (StartupProbe::isActive()) {
                // Start-up is complete: close as the user would (saving what is pending) and end.
                QTimer::singleShot(0, window, [window] {
                    window->close();
                    QCoreApplication::quit();
                });
                return;
            }
            QObject::connect(splashPtr, &SplashScreen::fadedOut, window, &MainWindow::finalShow);
            const int delayMs = sequence.finalize();
            QTimer::singleShot(delayMs, splashPtr, [splashPtr] {
                fadeOutAndClose(splashPtr, StartupSequence::kFadeDurationMs);
            });
        });
    });

    qCInfo(lcApp).noquote() << "[APP_LIFETIME] entering app.exec";
    const int exitCode = QApplication::exec();
    qCInfo(lcApp).noquote() << "[APP_LIFETIME] app.exec returned" << exitCode;
    splash.reset();
    settings.reset();
    return exitCode;
}
