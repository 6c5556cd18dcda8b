#include "ui/common/TabCrossfade.h"

#include <QBackingStore>
#include <QImage>
#include <QOpenGLWidget>
#include <QPainter>
#include <QWindow>

QPixmap pictureAsShown(QWidget *page)
{
    if (!page)
        return {};
    QWidget *window = page->window();
    QWindow *surface = window->windowHandle();
    QBackingStore *store = window->backingStore();
    if (!window->isVisible() || !surface || !surface->isExposed() || !store)
        return {};
    if (page->findChild<QOpenGLWidget *>())
        return {};
    QPaintDevice *device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const QImage &shown = *static_cast<QImage *>(device);
    const qreal ratio = shown.devicePixelRatio();
    const QRect area(page->mapTo(window, QPoint(0, 0)), page->size());
    const QRect pixels(QPoint(qRound(area.x() * ratio), qRound(area.y() * ratio)),
                       QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    if (pixels.isEmpty() || !shown.rect().contains(pixels))
        return {};
    QPixmap picture = QPixmap::fromImage(shown.copy(pixels));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

TabCrossfade::TabCrossfade(const QPixmap &leaving, const QPixmap &entering, QWidget *parent)
    : QWidget(parent)
    , m_leaving(leaving)
    , m_entering(entering)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TabCrossfade::setLeavingOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_leavingOpacity))
        return;
    m_leavingOpacity = opacity;
    update();
}

void TabCrossfade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_entering);
    painter.setOpacity(m_leavingOpacity);
    painter.drawPixmap(rect(), m_leaving);
}
