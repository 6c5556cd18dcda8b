#include "ScrollBarFader.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>

namespace {

/**
 * Draws the bar as `QGraphicsOpacityEffect` does, from one picture of it for all the frames of
 * a fade: the effect renders a widget into a new picture at every frame (it keeps pictures
 * for graphics items only), some twenty times a fade, though the bar stays as it was while it
 * fades. The picture is taken again when anything the bar is drawn from changes, and is let go
 * once the bar is fully shown or hidden.
 */
class FadingBarEffect : public QGraphicsOpacityEffect
{
public:
    FadingBarEffect(QScrollBar *bar, QObject *parent)
        : QGraphicsOpacityEffect(parent)
        , m_bar(bar)
    {
    }

protected:
    void draw(QPainter *painter) override
    {
        const qreal level = opacity();
        if (!m_bar || qFuzzyIsNull(level) || qFuzzyIsNull(level - 1) || sourceIsPixmap()) {
            m_picture = QPixmap();
            QGraphicsOpacityEffect::draw(painter);
            return;
        }
        const Drawn drawn = drawnNow(painter);
        if (m_picture.isNull() || !(drawn == m_drawn)) {
            m_picture = sourcePixmap(Qt::DeviceCoordinates, &m_offset, QGraphicsEffect::NoPad);
            m_drawn = drawn;
        }
        if (m_picture.isNull())
            return;
        painter->save();
        painter->setOpacity(level);
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(m_offset, m_picture);
        painter->restore();
    }

private:
    /** What the picture of the bar depends on, and where it lands. */
    struct Drawn
    {
        QTransform transform;
        const QPaintDevice *device = nullptr;
        QSize size;
        int minimum = 0;
        int maximum = 0;
        int value = 0;
        int pageStep = 0;
        qint64 palette = 0;
        bool enabled = false;
        bool active = false;
        bool underMouse = false;
        bool sliderDown = false;

        bool operator==(const Drawn &other) const = default;
    };

    Drawn drawnNow(const QPainter *painter) const
    {
        return {painter->worldTransform(), painter->device(), m_bar->size(), m_bar->minimum(), m_bar->maximum(),
                m_bar->value(), m_bar->pageStep(), m_bar->palette().cacheKey(), m_bar->isEnabled(),
                m_bar->isActiveWindow(), m_bar->underMouse(), m_bar->isSliderDown()};
    }

    QScrollBar *m_bar = nullptr;
    QPixmap m_picture;
    QPoint m_offset;
    Drawn m_drawn;
};

} // namespace

ScrollBarFader::ScrollBarFader(QScrollBar *bar, QWidget *viewport)
    : QObject(bar)
    , m_bar(bar)
{
    m_effect = new FadingBarEffect(bar, bar ? static_cast<QObject *>(bar) : this);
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
