/*
 * Records a numbered, timed sample of a window's geometry when the watched widget receives one of
 * a chosen set of events, or when a caller asks for one directly. The event filter names the event
 * and passes it to recordSample, which reads the sizes, the screen and the hints down to the page
 * in front, then appends the result. Samples whose frame leaves the available screen area are
 * counted as they are added. The context label is shared state: it marks the samples taken after
 * it is set.
 */
#include "MainWindowGeometryTrace.h"

#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QMainWindow>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

constexpr int kOffScreenTolerancePx = 8;

QString eventName(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
        return QStringLiteral("Move");
    case QEvent::Resize:
        return QStringLiteral("Resize");
    case QEvent::Show:
        return QStringLiteral("Show");
    case QEvent::ShowToParent:
        return QStringLiteral("ShowToParent");
    case QEvent::PolishRequest:
        return QStringLiteral("PolishRequest");
    case QEvent::Polish:
        return QStringLiteral("Polish");
    case QEvent::LayoutRequest:
        return QStringLiteral("LayoutRequest");
    case QEvent::LanguageChange:
        return QStringLiteral("LanguageChange");
    case QEvent::FontChange:
        return QStringLiteral("FontChange");
    case QEvent::StyleChange:
        return QStringLiteral("StyleChange");
    case QEvent::WindowStateChange:
        return QStringLiteral("WindowStateChange");
    default:
        // An empty name tells eventFilter to take no sample, so an event type is traced only if it
        // has a case here.
        return QString();
    }
}

} // namespace

MainWindowGeometryTrace::MainWindowGeometryTrace(QWidget *watched, QObject *parent)
    : QObject(parent)
    , m_watched(watched)
    , m_startMs(QDateTime::currentMSecsSinceEpoch())
{
    if (watched)
        watched->installEventFilter(this);
}

void MainWindowGeometryTrace::setContext(const QString &label)
{
    m_context = label;
}

bool MainWindowGeometryTrace::isOffScreen(const QRect &frame, const QRect &available)
{
    // With no screen found the available area stays null, and there is nothing to measure the
    // frame against.
    if (available.isNull())
        return false;
    // The comparisons are strict: with the available left edge at 0, a frame at -8 still passes
    // and one at -9 counts as off screen.
    return frame.left() < available.left() - kOffScreenTolerancePx
           || frame.top() < available.top() - kOffScreenTolerancePx
           || frame.right() > available.right() + kOffScreenTolerancePx
           || frame.bottom() > available.bottom() + kOffScreenTolerancePx;
}

void MainWindowGeometryTrace::recordSample(const QString &event, const QString &note)
{
    QWidget *window = m_watched;
    // Reading the size hints may polish the window; those events belong to this sample.
    if (!window || m_recording)
        return;
    const QScopedValueRollback<bool> recording(m_recording, true);
    GeometrySample sample;
    sample.sequence = m_sequence++;
    sample.elapsedMs = QDateTime::currentMSecsSinceEpoch() - m_startMs;
    sample.event = event;
    sample.context = m_context;
    sample.note = note;
    sample.geometry = window->geometry();
    sample.frameGeometry = window->frameGeometry();
    sample.minimumSize = window->minimumSize();
    sample.minimumSizeHint = window->minimumSizeHint();
    sample.sizeHint = window->sizeHint();
    sample.windowState = int(window->windowState());
    // No screen holds the centre of a window that lies mostly outside; the primary screen then
    // serves as the reference.
    QScreen *screen = QGuiApplication::screenAt(sample.frameGeometry.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        sample.availableGeometry = screen->availableGeometry();
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        QWidget *central = mainWindow->centralWidget();
        QWidget *container = nullptr;
        QWidget *page = nullptr;
        // The tabs may sit below a banner inside a plain central widget.
        auto *tabs = qobject_cast<QTabWidget *>(central);
        // Direct children only, so a tab widget nested deeper inside a page is not taken for the
        // main one.
        if (!tabs && central)
            tabs = central->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (tabs) {
            container = tabs;
            page = tabs->currentWidget();
        } else if (auto *stack = qobject_cast<QStackedWidget *>(central)) {
            container = stack;
            page = stack->currentWidget();
        }
        // A page implies that central and container are set too; with no current page the three
        // hints keep their defaults.
        if (page) {
            sample.centralMinimumSizeHint = central->minimumSizeHint();
            sample.containerMinimumSizeHint = container->minimumSizeHint();
            sample.pageMinimumSizeHint = page->minimumSizeHint();
        }
    }
    if (isOffScreen(sample.frameGeometry, sample.availableGeometry))
        ++m_offScreenCount;
    m_samples.append(sample);
}

bool MainWindowGeometryTrace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched) {
        const QString name = eventName(event->type());
        if (!name.isEmpty())
            recordSample(name);
    }
    // The sample is taken before the window handles the event, which then goes on to it as usual.
    return QObject::eventFilter(watched, event);
}
