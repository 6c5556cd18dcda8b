#include "ui/common/TabCrossfade.h"

#include <QBackingStore>
#include <QImage>
#include <QOpenGLWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/** The window's backing store as an image, while the window is on screen; null otherwise. */
QImage *storeImage(QWidget *widget)
{
    QWidget *window = widget->window();
    QWindow *surface = window->windowHandle();
    QBackingStore *store = window->backingStore();
    if (!window->isVisible() || !surface || !surface->isExposed() || !store)
        return nullptr;
    QPaintDevice *device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage *>(device);
}

/** The pixels of `area` (the window's logical pixels) in the store, at its ratio; null when outside it. */
QPixmap storePixels(const QImage &shown, const QRect &area)
{
    const qreal ratio = shown.devicePixelRatio();
    const QRect pixels(QPoint(qRound(area.x() * ratio), qRound(area.y() * ratio)),
                       QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    if (pixels.isEmpty() || !shown.rect().contains(pixels))
        return {};
    QPixmap picture = QPixmap::fromImage(shown.copy(pixels));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

QPixmap pictureAsShown(QWidget *page)
{
    if (!page)
        return {};
    const QImage *shown = storeImage(page);
    if (!shown || page->findChild<QOpenGLWidget *>())
        return {};
    return storePixels(*shown, QRect(page->mapTo(page->window(), QPoint(0, 0)), page->size()));
}

namespace {

// 16 px squares: fine enough that a page's margins and the rows both pages share stay out
// of the blend, coarse enough that the region stays a few hundred rectangles.
constexpr int kDifferenceTilePx = 16;

/** The level the raster engine blends at: two opacities of one level draw the same pixels. */
int blendLevel(qreal opacity)
{
    return qRound(qBound(0.0, opacity, 1.0) * 256.0);
}

/** The window holds a GL surface, which makes it compose its flushes with textures. */
bool windowHoldsGl(QWidget *widget)
{
    return widget->window()->findChild<QOpenGLWidget *>() != nullptr;
}

/** Draws the `area` of a picture the size of the overlay 1:1: a blit of its rectangles, never a scaling. */
void blit(QPainter &painter, const QPixmap &picture, const QRegion &area)
{
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect &rect : area)
        painter.drawPixmap(rect.topLeft(), picture,
                           QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio));
}

bool tileDiffers(const QImage &a, const QImage &b, const QRect &tile)
{
    const qsizetype bytes = qsizetype(tile.width()) * 4;
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        const uchar *rowA = a.constScanLine(y) + qsizetype(tile.left()) * 4;
        const uchar *rowB = b.constScanLine(y) + qsizetype(tile.left()) * 4;
        if (std::memcmp(rowA, rowB, size_t(bytes)) != 0)
            return true;
    }
    return false;
}

} // namespace

QRegion picturesDiffer(const QPixmap &a, const QPixmap &b, const QRect &within)
{
    const QRect whole(QPoint(0, 0), a.deviceIndependentSize().toSize().expandedTo(b.deviceIndependentSize().toSize()));
    const QRect asked = within.isNull() ? whole : within & whole;
    if (a.isNull() || b.isNull() || a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio())
        return QRegion(asked);
    const QImage imageA = a.toImage();
    const QImage imageB = b.toImage();
    if (imageA.depth() != 32 || imageB.depth() != 32)
        return QRegion(asked);
    const qreal ratio = a.devicePixelRatio();
    const QSize pixels = imageA.size();
    // The squares of one grid for every call: the asked area in device pixels, widened to it.
    const int firstTop = int(std::floor(asked.top() * ratio)) / kDifferenceTilePx * kDifferenceTilePx;
    const int firstLeft = int(std::floor(asked.left() * ratio)) / kDifferenceTilePx * kDifferenceTilePx;
    const int endBottom = std::min(pixels.height(), int(std::ceil((asked.bottom() + 1) * ratio)));
    const int endRight = std::min(pixels.width(), int(std::ceil((asked.right() + 1) * ratio)));
    QList<QRect> rects;
    qsizetype previousBand = 0;
    for (int top = firstTop; top < endBottom; top += kDifferenceTilePx) {
        const int height = std::min(kDifferenceTilePx, pixels.height() - top);
        const qsizetype band = rects.size();
        int runStart = -1;
        const auto closeRun = [&](int end) {
            if (runStart < 0)
                return;
            // Device pixels to the pictures' own, rounded outward so a blend covers every changed pixel.
            const int left = int(std::floor(runStart / ratio));
            const int right = int(std::ceil(end / ratio));
            const int y0 = int(std::floor(top / ratio));
            const int y1 = int(std::ceil((top + height) / ratio));
            rects.append(QRect(left, y0, right - left, y1 - y0));
            runStart = -1;
        };
        for (int left = firstLeft; left < endRight; left += kDifferenceTilePx) {
            const int width = std::min(kDifferenceTilePx, pixels.width() - left);
            if (tileDiffers(imageA, imageB, QRect(left, top, width, height))) {
                if (runStart < 0)
                    runStart = left;
            } else {
                closeRun(left);
            }
        }
        closeRun(std::min(pixels.width(), (endRight + kDifferenceTilePx - 1) / kDifferenceTilePx * kDifferenceTilePx));
        // A band that repeats the one above it lengthens that band's rectangles: the
        // region's own form, and fewer blits a frame.
        const qsizetype count = band - previousBand;
        bool repeats = count > 0 && rects.size() - band == count;
        for (qsizetype i = 0; repeats && i < count; ++i) {
            const QRect &above = rects.at(previousBand + i);
            const QRect &here = rects.at(band + i);
            repeats = above.left() == here.left() && above.right() == here.right() && above.bottom() + 1 == here.top();
        }
        if (repeats) {
            for (qsizetype i = 0; i < count; ++i)
                rects[previousBand + i].setBottom(rects.at(band + i).bottom());
            rects.resize(band);
        } else {
            previousBand = band;
        }
    }
    QRegion region;
    if (ratio == 1.0) {
        // Whole bands, each sorted left to right and apart: already the region's own form.
        region.setRects(rects.constData(), int(rects.size()));
    } else {
        // Rounded outward, the bands of other ratios can overlap by a pixel.
        for (const QRect &rect : std::as_const(rects))
            region += rect;
    }
    return region;
}

TabCrossfade::TabCrossfade(const QPixmap &leaving, QWidget *page, QWidget *parent)
    : QWidget(parent)
    , m_leaving(leaving)
    , m_page(page)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (page)
        setGeometry(QRect(parent->mapFrom(page->parentWidget(), page->pos()), page->size()));
    m_storeTakesFrames = !windowHoldsGl(this);
    // Not opaque: the window draws whatever it repaints beneath the overlay first, and the
    // overlay reads it. Where the window cannot be read, the page is drawn apart now.
    if (!page || !m_storeTakesFrames || !storeImage(this))
        drawPageApart();
}

void TabCrossfade::drawPageApart()
{
    m_entering = m_page ? m_page->grab(QRect(QPoint(0, 0), QSize(-1, -1))) : m_leaving;
    m_differing = picturesDiffer(m_leaving, m_entering);
    m_stage = Stage::Blending;
    m_readFromWindow = false;
    // The picture stands for the page while the fade runs: the page is not painted beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

bool TabCrossfade::readPageFromWindow(const QRegion &painted)
{
    const QImage *store = m_storeTakesFrames ? storeImage(this) : nullptr;
    if (!store)
        return false;
    const QPoint at = mapTo(window(), QPoint(0, 0));
    if (m_entering.isNull()) {
        // Only a paint of the whole overlay had the window draw all of the page beneath it.
        if (!(QRegion(rect()) - painted).isEmpty())
            return false;
        m_entering = storePixels(*store, QRect(at, size()));
        return !m_entering.isNull();
    }
    // The page changed there and the window has just drawn it again: its picture follows,
    // and what now differs from the page left fades with the rest (content that arrives
    // late, once a page has filled, does not pop in under the fade).
    const qreal ratio = store->devicePixelRatio();
    const QRegion changed = painted & this->rect();
    {
        QPainter picture(&m_entering);
        picture.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &rect : changed)
            picture.drawImage(QRectF(rect), *store,
                              QRectF((rect.x() + at.x()) * ratio, (rect.y() + at.y()) * ratio, rect.width() * ratio,
                                     rect.height() * ratio));
    }
    if (m_stage == Stage::Blending)
        m_differing += picturesDiffer(m_leaving, m_entering, changed.boundingRect()) - coveredFromAbove();
    return true;
}

QRegion TabCrossfade::coveredFromAbove() const
{
    QRegion covered;
    const QWidget *child = this;
    for (const QWidget *parent = parentWidget(); parent && !child->isWindow(); parent = parent->parentWidget()) {
        bool above = false;
        for (QObject *object : parent->children()) {
            if (object == child) {
                above = true;
                continue;
            }
            const auto *sibling = qobject_cast<const QWidget *>(object);
            if (above && sibling && !sibling->isWindow() && sibling->isVisible())
                covered += QRect(mapFrom(parent, sibling->pos()), sibling->size());
        }
        child = parent;
    }
    return covered & rect();
}

void TabCrossfade::setLeavingOpacity(qreal opacity)
{
    const int before = blendLevel(m_leavingOpacity);
    m_leavingOpacity = opacity;
    // Late in the curve many frames fall on one level; where the pictures agree, every
    // frame is the page entered. Either way nothing on screen would change.
    if (m_stage != Stage::Blending || blendLevel(opacity) == before)
        return;
    if (m_readFromWindow && drawFrameIntoWindow())
        return;
    // Through a repaint: beneath a transparent overlay the page is drawn again, which is
    // slower but never wrong.
    update(m_differing);
}

bool TabCrossfade::drawFrameIntoWindow()
{
    QWidget *top = window();
    if (!m_storeTakesFrames || !storeImage(this) || !isVisible())
        return false;
    // The overlay keeps the size the page had when the fade began; the page moves and
    // shrinks when the tab bar grows under a bolder title. Drawn past its parent's edge,
    // a frame would land in the store where nothing paints it over again.
    const QRegion shown = m_differing & visibleRegion();
    const QPoint at = mapTo(top, QPoint(0, 0));
    const QRegion area = shown.translated(at);
    if (area.isEmpty())
        return true;
    QBackingStore *backing = top->backingStore();
    backing->beginPaint(area);
    {
        QPainter painter(backing->paintDevice());
        painter.setClipRegion(area);
        painter.translate(at);
        drawBlend(painter, shown);
    }
    backing->endPaint();
    backing->flush(area, top->windowHandle());
    return true;
}

void TabCrossfade::end()
{
    const bool standsForPage = m_stage == Stage::Blending && m_readFromWindow;
    // The last frame must be the page itself, not a step short of it.
    if (standsForPage && blendLevel(m_leavingOpacity) != 0)
        setLeavingOpacity(0.0);
    m_stage = Stage::Inert;
    if (standsForPage) {
        // The window already shows the page as it stands. Without updates, hiding does not
        // mark the area for a repaint, and with no size left neither does the deletion: the
        // page is not drawn again for nothing. (Were a repaint asked all the same, it would
        // only draw the same pixels once more.)
        setUpdatesEnabled(false);
        hide();
        resize(0, 0);
    } else {
        hide();
    }
    deleteLater();
}

void TabCrossfade::drawBlend(QPainter &painter, const QRegion &area) const
{
    // Read from the store, the page's picture is the window's own pixels: a plain copy
    // puts it back, where blending it over the last frame would look at every pixel.
    if (m_readFromWindow)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    blit(painter, m_entering, area);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (blendLevel(m_leavingOpacity) == 0)
        return;
    painter.setOpacity(m_leavingOpacity);
    blit(painter, m_leaving, area & m_differing);
    painter.setOpacity(1.0);
}

void TabCrossfade::paintEvent(QPaintEvent *event)
{
    if (m_stage == Stage::Inert)
        return;
    QPainter painter(this);
    if (m_stage == Stage::Blending && !m_readFromWindow) {
        drawBlend(painter, event->region());
        return;
    }
    // Transparent, the overlay is painted after everything beneath it in this area: the
    // window holds the page there as it has just drawn it.
    if (!readPageFromWindow(event->region())) {
        // Unexpected, but never a frame without the page left on top: it is drawn whole,
        // and the page entered is drawn apart on the next turn.
        blit(painter, m_leaving, QRegion(rect()));
        QTimer::singleShot(0, this, [this] { drawPageApart(); });
        return;
    }
    if (m_stage == Stage::Picturing) {
        m_readFromWindow = true;
        m_stage = Stage::Blending;
        // Under a widget stacked above, a frame could overwrite that widget's pixels: there
        // the page entered stands at once (the window has just drawn it).
        m_differing = picturesDiffer(m_leaving, m_entering) - coveredFromAbove();
    }
    if (blendLevel(m_leavingOpacity) == 0)
        return;
    // The page entered is in the window already; the page left goes over it where they differ.
    painter.setOpacity(m_leavingOpacity);
    blit(painter, m_leaving, event->region() & m_differing);
}
