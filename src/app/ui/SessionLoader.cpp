#include "app/ui/SessionLoader.h"

#include "app/StartupProbe.h"
#include "app/ui/SplashScreen.h"
#include "platform/DataFileRecovery.h"
#include "app/ui/UiTranslator.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/PlainMessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

/**
 * Runs a load's file read on a thread of its own while this thread's loop turns, so the
 * splash paints and answers the window system while a big store is parsed (hundreds of
 * milliseconds at a few years' data). Input waits until the read is done: nothing of the
 * store is the session's before then.
 */
void readWhileTheLoopTurns(const std::function<void()> &work)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> reader(QThread::create(work));
    QObject::connect(reader.get(), &QThread::finished, &loop, &QEventLoop::quit);
    reader->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    reader->wait();
}

} // namespace

SessionLoader::SessionLoader(AppSession &session, SplashProgressSink *splash)
    : m_session(session)
    , m_splash(splash)
{
}

void SessionLoader::loadData()
{
    // A box runs the event loop, and every timer with it: opened in the middle
    // of the load, it would let a save run over a store not read yet. Notices
    // wait until every step has run.
    QList<SessionNotice> queued;
    const QMetaObject::Connection notices = QObject::connect(
        &m_session, &AppSession::noticeRaised, &m_session,
        [&queued](const SessionNotice &notice) { queued.append(notice); });
    // Only here: a read later in the run (a restore, say) must not turn the loop under its caller.
    m_session.setFileReadRunner(readWhileTheLoopTurns);
    for (const AppSession::LoadStep &step : AppSession::loadSteps()) {
        if (step.stage == AppSession::LoadStage::Finish)
            break;
        runStep(step);
        if (step.stage == AppSession::LoadStage::Settings)
            applySessionSettings(m_session);
    }
    m_session.setFileReadRunner({});
    QObject::disconnect(notices);
    // The splash is the only window now: the notices open over it.
    auto *splash = dynamic_cast<QWidget *>(m_splash);
    for (const SessionNotice &notice : std::as_const(queued))
        showSessionNotice(notice, splash && splash->isVisible() ? splash : nullptr);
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
    usePlainText(box);
    box.setDefaultButton(QMessageBox::NoButton);
    execInFront(box);
}

int execInFront(QMessageBox &box)
{
    const QWidget *parent = box.parentWidget();
    if (!parent || parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Once shown: a window another program raised meanwhile goes behind it again.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    return box.exec();
}
