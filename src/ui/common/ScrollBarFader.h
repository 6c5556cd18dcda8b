#pragma once

#include <QObject>
#include <QTimer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QScrollBar;

/**
 * Keeps a scroll bar invisible until it is useful: fully visible while the
 * pointer is over the bar or its viewport and whenever the bar scrolls, faded
 * out 1400 ms after the pointer left or the last scroll. Owned by the bar.
 */
class ScrollBarFader : public QObject
{
    Q_OBJECT

public:
    /** Delay after the last scroll or the pointer leaving before the bar fades. */
    static constexpr int kHideDelayMs = 1400;

    /** Attaches to `bar` (which becomes the parent) and watches `viewport` for hovering. */
    ScrollBarFader(QScrollBar *bar, QWidget *viewport);

    /** Never consumes an event. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void fadeOut();

private:
    void showNow();

    QScrollBar *m_bar = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    QTimer m_hideTimer;
};
