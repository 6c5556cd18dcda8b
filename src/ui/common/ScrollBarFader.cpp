#include "ScrollBarFader.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QScrollBar>

ScrollBarFader::ScrollBarFader(QScrollBar *bar, QWidget *viewport)
    : QObject(bar)
    , m_bar(bar)
{
    m_effect = new QGraphicsOpacityEffect(bar ? static_cast<QObject *>(bar) : this);
    m_effect->setOpacity(0.0);
    if (bar)
        bar->setGraphicsEffect(m_effect);
    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setDuration(320);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &ScrollBarFader::fadeOut);

    if (bar) {
        bar->installEventFilter(this);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            showNow();
            m_hideTimer.start();
        });
    }
    if (viewport)
        viewport->installEventFilter(this);
}

bool ScrollBarFader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        showNow();
        m_hideTimer.stop();
    } else if (event->type() == QEvent::Leave) {
        m_hideTimer.start();
    }
    return QObject::eventFilter(watched, event);
}

void ScrollBarFader::showNow()
{
    m_animation->stop();
    m_effect->setOpacity(1.0);
}

void ScrollBarFader::fadeOut()
{
    m_animation->stop();
    m_animation->setStartValue(m_effect->opacity());
    m_animation->setEndValue(0.0);
    m_animation->start();
}
