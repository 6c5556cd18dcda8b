#include "app/ui/SessionLoader.h"

#include "app/StartupProbe.h"
#include "app/ui/SplashScreen.h"
#include "platform/DataFileRecovery.h"
#include "app/ui/UiTranslator.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/StyleManager.h"

#include <QApplication>
#include <QMessageBox>

SessionLoader::SessionLoader(AppSession &session, SplashProgressSink *splash)
    : m_session(session)
    , m_splash(splash)
{
}

void SessionLoader::loadData()
{
    // While loading, the splash is the only window: notices open over it.
    const QMetaObject::Connection notices =
        QObject::connect(&m_session, &AppSession::noticeRaised, &m_session, [this](const SessionNotice &notice) {
            auto *splash = dynamic_cast<QWidget *>(m_splash);
            showSessionNotice(notice, splash && splash->isVisible() ? splash : nullptr);
        });
    for (const AppSession::LoadStep &step : AppSession::loadSteps()) {
        if (step.stage == AppSession::LoadStage::Finish)
            break;
        runStep(step);
        if (step.stage == AppSession::LoadStage::Settings)
            applySessionSettings(m_session);
    }
    QObject::disconnect(notices);
}

void SessionLoader::finish()
{
    for (const AppSession::LoadStep &step : AppSession::loadSteps()) {
        if (step.stage == AppSession::LoadStage::Finish)
            runStep(step);
    }
}

void SessionLoader::runStep(const AppSession::LoadStep &step)
{
    if (m_splash) {
        // Both setters repaint and let the splash breathe before the step blocks.
        m_splash->setStatusText(AppSession::loadStepText(step));
        m_splash->setProgress(step.progress);
    }
    m_session.runLoadStep(step.stage);
}

void applySessionSettings(const AppSession &session)
{
    const AppSettings &settings = session.settings();
    installUiTranslator(session.interfaceLanguage());
    setTooltipsEnabled(settings.tooltipsEnabled);
    StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(settings.theme));
}

void showSessionNotice(const SessionNotice &notice, QWidget *parent)
{
    if (!notice.noticeFile.isEmpty())
        acknowledgeDataFileNotice(notice.noticeFile);
    if (StartupProbe::isActive()) {
        StartupProbe::recordNotice(QStringLiteral("box"), notice.title, notice.text);
        return;
    }
    const QMessageBox::Icon icon =
        notice.severity == SessionNotice::Severity::Critical ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(icon, notice.title, notice.text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::NoButton);
    box.exec();
}
