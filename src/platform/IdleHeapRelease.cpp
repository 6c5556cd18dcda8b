/*
 * Turns input presses and direct `noteWork()` calls into starts of one timer, whose timeout runs
 * the release function.
 */
#include "platform/IdleHeapRelease.h"

#include "platform/DebounceTimer.h"
#include "platform/HeapRelease.h"

#include <QEvent>

IdleHeapRelease::IdleHeapRelease(QObject *parent, std::function<void()> release)
    : QObject(parent)
    , m_quiet(new DebounceTimer(this))
    , m_release(release ? std::move(release) : std::function<void()>(&HeapRelease::releaseFreedPages))
{
    m_quiet->setObjectName(QStringLiteral("idleHeapRelease"));
    m_quiet->setInterval(kQuietInterval);
    connect(m_quiet, &DebounceTimer::timeout, this, [this] { m_release(); });
}

IdleHeapRelease::~IdleHeapRelease() = default;

void IdleHeapRelease::noteWork()
{
    m_quiet->start();
}

void IdleHeapRelease::watchInputOf(QObject *source)
{
    // A filter on the application object sees the events of every object in its thread; on a
    // window, only those sent to the window itself.
    source->installEventFilter(this);
}

bool IdleHeapRelease::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // Presses only: a burst's releases follow its presses, and a mouse that merely
    // moves over the window starts no work.
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        noteWork();
        break;
    default:
        break;
    }
    // The base class returns false, so the event still reaches `watched`.
    return QObject::eventFilter(watched, event);
}
