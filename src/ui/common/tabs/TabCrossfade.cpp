#include "ui/common/tabs/TabCrossfade.h"

#include "platform/DebounceTimer.h"

#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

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

/**
 * The window composes its flushes with textures: a GL widget was put in it, which turns
 * its surface to OpenGL for as long as it lives, and the widget's pixels are not in the
 * store. The surface tells at once; looking for such a widget among the window's objects
 * took more than half a millisecond at every switch.
 */
bool windowComposesGl(const QWidget *widget)
{
    const QWindow *surface = widget->window()->windowHandle();
    return surface && surface->surfaceType() != QSurface::RasterSurface;
}

/** A format of one 32-bit word a pixel: such pictures are copied, compared and mixed a word at a time. */
bool wordPixels(const QImage &image)
{
    return !image.isNull() && image.depth() == 32;
}

/** `area` (the window's logical pixels) in the store's device pixels. */
QRect devicePixels(const QImage &shown, const QRect &area)
{
    const qreal ratio = shown.devicePixelRatio();
    return QRect(QPoint(qRound(area.x() * ratio), qRound(area.y() * ratio)),
                 QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
}

/** Copies the `pixels` of `from` (device pixels) into `to` at `at`, row by row: both of one word a pixel. */
void copyPixels(QImage &to, const QPoint &at, const QImage &from, const QRect &pixels)
{
    const size_t rowBytes = size_t(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(to.scanLine(at.y() + y) + qsizetype(at.x()) * 4,
                    from.constScanLine(pixels.y() + y) + qsizetype(pixels.x()) * 4, rowBytes);
}

/** The pixels of `area` (the window's logical pixels) in the store, at its ratio; null when outside it. */
QImage storePixels(const QImage &shown, const QRect &area, FadePictures *pictures)
{
    const QRect pixels = devicePixels(shown, area);
    if (pixels.isEmpty() || !shown.rect().contains(pixels))
        return {};
    // In the store's own format: no conversion, and nothing to look for in its alpha.
    QImage picture;
    if (wordPixels(shown)) {
        // From the heap like any image: blocks of their own in huge pages took as long to
        // fault in and zero as the ordinary pages they saved, and held half a megabyte more.
        picture = pictures ? pictures->take(pixels.size(), shown.format()) : QImage(pixels.size(), shown.format());
        if (picture.isNull())
            return {};
        copyPixels(picture, QPoint(0, 0), shown, pixels);
    } else {
        picture = shown.copy(pixels);
    }
    picture.setDevicePixelRatio(shown.devicePixelRatio());
    return picture;
}

} // namespace

FadePictures::FadePictures(QObject *parent)
    : QObject(parent)
    , m_drop(new DebounceTimer(this))
{
    m_drop->setObjectName(QStringLiteral("fadePicturesDrop"));
    m_drop->setInterval(kHold);
    connect(m_drop, &DebounceTimer::timeout, this, &FadePictures::drop);
}

FadePictures::~FadePictures() = default;

QImage FadePictures::take(const QSize &size, QImage::Format format)
{
    for (QImage &kept : m_kept) {
        if (kept.size() == size && kept.format() == format && kept.isDetached())
            return std::exchange(kept, QImage());
    }
    return QImage(size, format);
}

void FadePictures::keep(QImage &picture)
{
    QImage given = std::exchange(picture, QImage());
    if (given.isNull() || !given.isDetached())
        return;
    // An empty place first, else the place of a picture of another size: a page that
    // changed its size (a bar shown, the window resized) leaves no stale pictures behind.
    QImage *place = nullptr;
    for (QImage &kept : m_kept) {
        if (kept.isNull()) {
            place = &kept;
            break;
        }
    }
    for (QImage &kept : m_kept) {
        if (!place && kept.size() != given.size())
            place = &kept;
    }
    if (!place)
        return;
    *place = std::move(given);
    m_drop->start();
}

int FadePictures::keptCount() const
{
    return int(std::count_if(m_kept.cbegin(), m_kept.cend(), [](const QImage &kept) { return !kept.isNull(); }));
}

void FadePictures::drop()
{
    for (QImage &kept : m_kept)
        kept = QImage();
}

QImage pictureAsShown(QWidget *page, FadePictures *pictures)
{
    if (!page)
        return {};
    const QImage *shown = storeImage(page);
    if (!shown || windowComposesGl(page))
        return {};
    return storePixels(*shown, QRect(page->mapTo(page->window(), QPoint(0, 0)), page->size()), pictures);
}

namespace {

// 16 px squares: fine enough that a page's margins and the rows both pages share stay out
// of the blend, coarse enough that the region stays a few hundred rectangles.
constexpr int kDifferenceTilePx = 16;

// The highest level of the page left that a frame draws as the page entered.
constexpr int kUnseenLevel = 2;

/** The level the raster engine blends at (it cuts, not rounds): two opacities of one level draw the same pixels. */
int blendLevel(qreal opacity)
{
    return int(qBound(0.0, opacity, 1.0) * 256.0);
}

/** Draws the `area` of a picture the size of the overlay 1:1: a blit of its rectangles, never a scaling. */
void blit(QPainter &painter, const QImage &picture, const QRegion &area)
{
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect &rect : area)
        painter.drawImage(QPointF(rect.topLeft()), picture,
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

// A pixel of a frame: the page left over the page entered at `alpha` (0 to 255), each
// channel rounded as the raster engine mixes an opaque picture drawn with an opacity in
// one rectangle. Two channels at a time, eight bits apart.
inline quint32 mixPixel(quint32 leaving, quint32 entering, quint32 alpha)
{
    const quint32 rest = 255 - alpha;
    quint32 low = (leaving & 0xff00ff) * alpha + (entering & 0xff00ff) * rest;
    low = ((low + ((low >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 high = ((leaving >> 8) & 0xff00ff) * alpha + ((entering >> 8) & 0xff00ff) * rest;
    high = (high + ((high >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return high | low;
}

void mixRowPlain(quint32 *out, const quint32 *leaving, const quint32 *entering, int count, quint32 alpha)
{
    for (int i = 0; i < count; ++i)
        out[i] = mixPixel(leaving[i], entering[i], alpha);
}

using MixRow = void (*)(quint32 *, const quint32 *, const quint32 *, int, quint32);
using CopyRow = void (*)(quint32 *, const quint32 *, int);

void copyRowPlain(quint32 *out, const quint32 *from, int count)
{
    std::memcpy(out, from, size_t(count) * 4);
}

void writesDonePlain() {}

/** How a frame writes its rows: mixed, copied, and made whole in memory at the end. */
struct RowWriters
{
    MixRow mix = mixRowPlain;
    CopyRow copy = copyRowPlain;
    void (*done)() = writesDonePlain;
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// A frame's rows go to the window's store, which the display server reads as soon as the
// frame is flushed: the lines it read are no longer this thread's, and a plain store had to
// fetch each one back before writing it (about twice the time of the mixing itself). They
// are written past the cache instead, in whole aligned vectors, the few pixels before the
// first aligned one plainly.
__attribute__((target("avx2"))) inline __m256i mixEight(__m256i l, __m256i e, __m256i ofLeaving, __m256i ofEntering)
{
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i lowBytes = _mm256_set1_epi32(0x00ff00ff);
    __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(l, lowBytes), ofLeaving),
                                   _mm256_mullo_epi16(_mm256_and_si256(e, lowBytes), ofEntering));
    __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(l, 8), ofLeaving),
                                    _mm256_mullo_epi16(_mm256_srli_epi16(e, 8), ofEntering));
    low = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(low, _mm256_srli_epi16(low, 8)), half), 8);
    high = _mm256_andnot_si256(lowBytes, _mm256_add_epi16(_mm256_add_epi16(high, _mm256_srli_epi16(high, 8)), half));
    return _mm256_or_si256(low, high);
}

/** The pixels of `out` before its first one on a vector's boundary, at most `count`. */
inline int unalignedHead(const quint32 *out, int count)
{
    const auto misaligned = int((reinterpret_cast<quintptr>(out) & 31) / 4);
    return std::min(count, misaligned == 0 ? 0 : 8 - misaligned);
}

// The same arithmetic, eight pixels at a time.
__attribute__((target("avx2"))) void mixRowWide(quint32 *out, const quint32 *leaving, const quint32 *entering,
                                                int count, quint32 alpha)
{
    const __m256i ofLeaving = _mm256_set1_epi16(short(alpha));
    const __m256i ofEntering = _mm256_set1_epi16(short(255 - alpha));
    int i = unalignedHead(out, count);
    mixRowPlain(out, leaving, entering, i, alpha);
    for (; i + 8 <= count; i += 8) {
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(leaving + i));
        const __m256i e = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(entering + i));
        _mm256_stream_si256(reinterpret_cast<__m256i *>(out + i), mixEight(l, e, ofLeaving, ofEntering));
    }
    mixRowPlain(out + i, leaving + i, entering + i, count - i, alpha);
}

__attribute__((target("avx2"))) void copyRowWide(quint32 *out, const quint32 *from, int count)
{
    int i = unalignedHead(out, count);
    copyRowPlain(out, from, i);
    for (; i + 8 <= count; i += 8)
        _mm256_stream_si256(reinterpret_cast<__m256i *>(out + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + i)));
    copyRowPlain(out + i, from + i, count - i);
}

// Writes past the cache are ordered with none that follow: the frame is whole in memory
// before it is counted written, and so before it is flushed.
void writesDoneWide()
{
    _mm_sfence();
}

const RowWriters &rowWriters()
{
    static const RowWriters chosen = __builtin_cpu_supports("avx2")
                                         ? RowWriters{mixRowWide, copyRowWide, writesDoneWide}
                                         : RowWriters{};
    return chosen;
}
#else
const RowWriters &rowWriters()
{
    static const RowWriters plain;
    return plain;
}
#endif

/**
 * A frame's rows, in bands that the window's thread and the pool's free threads share: the
 * pictures' device pixels `rects` of one word a pixel, written into `target` with the
 * pictures' origin at `at`. A band is taken by whoever comes first; the window's thread
 * takes bands until none is left and then waits for those still being written, so a pool
 * with no free thread only leaves it all to the window's thread.
 */
struct FrameRows
{
    uchar *target = nullptr;
    qsizetype targetLine = 0;
    QPoint at;
    const uchar *leaving = nullptr;
    qsizetype leavingLine = 0;
    const uchar *entering = nullptr;
    qsizetype enteringLine = 0;
    QList<QRect> rects;
    int top = 0;
    int bands = 0;
    int level = 0;
    std::atomic<int> next{0};
    int written = 0;
    std::mutex lock;
    std::condition_variable allWritten;
};

// About 0.03 ms of one thread's mixing across a page: a frame over a whole page is some sixteen bands.
constexpr int kBandRows = 48;
// Below about a full-HD page a frame is mixed by the window's thread alone, about 0.3 ms
// at 1280x800: handing bands out wakes pool threads for every frame, and those wake-ups
// and switches cost the process more CPU than the part of a millisecond they save the window.
constexpr qsizetype kSharedFramePixels = 1920 * 1080;
constexpr int kMaxHelpers = 3;

void writeBand(const FrameRows &rows, int band)
{
    const int top = rows.top + band * kBandRows;
    const int bottom = top + kBandRows - 1;
    const auto alpha = quint32(rows.level * 255) >> 8; // the raster engine's scale of an opaque picture's opacity
    const RowWriters &writers = rowWriters();
    for (const QRect &rect : rows.rects) {
        const int first = std::max(top, rect.top());
        const int last = std::min(bottom, rect.bottom());
        for (int y = first; y <= last; ++y) {
            auto *out = reinterpret_cast<quint32 *>(rows.target + (rows.at.y() + y) * rows.targetLine) + rows.at.x()
                        + rect.left();
            const auto *leaving = reinterpret_cast<const quint32 *>(rows.leaving + y * rows.leavingLine) + rect.left();
            const auto *entering = reinterpret_cast<const quint32 *>(rows.entering + y * rows.enteringLine) + rect.left();
            if (rows.level <= 0 || rows.level >= 256)
                writers.copy(out, rows.level <= 0 ? entering : leaving, rect.width());
            else
                writers.mix(out, leaving, entering, rect.width(), alpha);
        }
    }
}

void writeBands(FrameRows &rows)
{
    int written = 0;
    for (int band = rows.next.fetch_add(1); band < rows.bands; band = rows.next.fetch_add(1)) {
        writeBand(rows, band);
        ++written;
    }
    if (written == 0)
        return;
    rowWriters().done();
    const std::lock_guard<std::mutex> guard(rows.lock);
    rows.written += written;
    if (rows.written == rows.bands)
        rows.allWritten.notify_all();
}

/**
 * Writes the frame at `level` into `target` over `area` (the pictures' device pixels, of
 * one word a pixel), the pictures' origin at `at` in the target: the page entered where
 * the page left is gone, the page left where it is whole, the two mixed between. A frame
 * reads the two pictures once and writes the target once, where blitting the page entered
 * and drawing the page left over it wrote the target twice and read it again between.
 */
void mixPictures(QImage &target, const QPoint &at, const QImage &leaving, const QImage &entering,
                 const QRegion &area, int level)
{
    const QRect bounds = leaving.rect() & entering.rect() & target.rect().translated(-at);
    auto rows = std::make_shared<FrameRows>();
    qsizetype pixels = 0;
    for (const QRect &rect : area) {
        if (const QRect inside = rect & bounds; !inside.isEmpty()) {
            rows->rects.append(inside);
            pixels += qsizetype(inside.width()) * inside.height();
        }
    }
    if (rows->rects.isEmpty())
        return;
    const QRect span = QRegion(area & bounds).boundingRect();
    rows->target = target.bits();
    rows->targetLine = target.bytesPerLine();
    rows->at = at;
    rows->leaving = leaving.constBits();
    rows->leavingLine = leaving.bytesPerLine();
    rows->entering = entering.constBits();
    rows->enteringLine = entering.bytesPerLine();
    rows->top = span.top();
    rows->bands = (span.height() + kBandRows - 1) / kBandRows;
    rows->level = level;
    if (pixels >= kSharedFramePixels && rows->bands > 1) {
        // Pool threads that are free when asked take bands too; one that starts late finds none.
        const int helpers = std::min({kMaxHelpers, rows->bands - 1, QThread::idealThreadCount() - 1});
        for (int i = 0; i < helpers; ++i)
            QThreadPool::globalInstance()->start([rows] { writeBands(*rows); });
    }
    writeBands(*rows);
    std::unique_lock<std::mutex> guard(rows->lock);
    rows->allWritten.wait(guard, [&rows] { return rows->written == rows->bands; });
}

/** `area` (logical pixels) in the device pixels of a picture at `ratio`, rounded outward. */
QRegion deviceRegion(const QRegion &area, qreal ratio)
{
    if (ratio == 1.0)
        return area;
    QRegion pixels;
    for (const QRect &rect : area)
        pixels += QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio).toAlignedRect();
    return pixels;
}

} // namespace

QRegion picturesDiffer(const QImage &a, const QImage &b, const QRect &within)
{
    const QRect whole(QPoint(0, 0), a.deviceIndependentSize().toSize().expandedTo(b.deviceIndependentSize().toSize()));
    const QRect asked = within.isNull() ? whole : within & whole;
    if (a.isNull() || b.isNull() || a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio())
        return QRegion(asked);
    if (!wordPixels(a) || !wordPixels(b))
        return QRegion(asked);
    // A picture drawn apart may come in another format than one read from the store.
    const QImage &imageA = a;
    const QImage imageB = b.format() == a.format() ? b : b.convertToFormat(a.format());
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

TabCrossfade::TabCrossfade(const QImage &leaving, QWidget *page, QWidget *parent, FadePictures *pictures)
    : QWidget(parent)
    , m_leaving(leaving)
    , m_page(page)
    , m_pictures(pictures)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (page)
        setGeometry(QRect(parent->mapFrom(page->parentWidget(), page->pos()), page->size()));
    m_storeTakesFrames = !windowComposesGl(this);
    // Not opaque: the window draws whatever it repaints beneath the overlay first, and the
    // overlay reads it. Where the window cannot be read, the page is drawn apart now.
    if (!page || !m_storeTakesFrames || !storeImage(this))
        drawPageApart();
}

TabCrossfade::~TabCrossfade()
{
    // A fade cut short by the next switch still leaves its pictures for that one.
    releasePictures();
}

void TabCrossfade::releasePictures()
{
    if (m_pictures) {
        m_pictures->keep(m_leaving);
        m_pictures->keep(m_entering);
    }
    m_leaving = QImage();
    m_entering = QImage();
}

void TabCrossfade::drawPageApart()
{
    m_entering = m_page ? m_page->grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage() : m_leaving;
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
        m_entering = storePixels(*store, QRect(at, size()), m_pictures);
        return !m_entering.isNull();
    }
    // The page changed there and the window has just drawn it again: its picture follows,
    // and what now differs from the page left fades with the rest (content that arrives
    // late, once a page has filled, does not pop in under the fade).
    const QRegion changed = painted & this->rect();
    if (wordPixels(*store) && store->format() == m_entering.format()
        && store->devicePixelRatio() == m_entering.devicePixelRatio()) {
        const QRect inStore = devicePixels(*store, QRect(at, size()));
        const QRect bounds = m_entering.rect() & store->rect().translated(-inStore.topLeft());
        for (const QRect &rect : deviceRegion(changed, store->devicePixelRatio()))
            if (const QRect pixels = rect & bounds; !pixels.isEmpty())
                copyPixels(m_entering, pixels.topLeft(), *store, pixels.translated(inStore.topLeft()));
    } else {
        const qreal ratio = store->devicePixelRatio();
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
    // The curve's last steps leave at most two 256ths of the page left over the page
    // entered, a colour step or two that no eye tells from the page itself: such a frame
    // is the page, drawn a tick early, and the fade has none left to mix.
    m_leavingOpacity = blendLevel(opacity) <= kUnseenLevel ? 0.0 : opacity;
    // Late in the curve many frames fall on one level; where the pictures agree, every
    // frame is the page entered. Either way nothing on screen would change.
    if (m_stage != Stage::Blending || blendLevel(m_leavingOpacity) == before)
        return;
    if (m_readFromWindow && drawFrameIntoWindow())
        return;
    // Through a repaint: beneath a transparent overlay the page is drawn again, which is
    // slower but never wrong.
    update(m_differing);
}

bool TabCrossfade::mixIntoStore(const QRegion &area) const
{
    QImage *store = m_storeTakesFrames ? storeImage(const_cast<TabCrossfade *>(this)) : nullptr;
    // Written in place only: a store shared with another image would be copied by the write.
    if (!store || !store->isDetached() || !wordPixels(*store) || store->format() != m_leaving.format()
        || store->format() != m_entering.format() || store->devicePixelRatio() != m_leaving.devicePixelRatio()
        || m_leaving.size() != m_entering.size())
        return false;
    const qreal ratio = store->devicePixelRatio();
    const QPoint at = devicePixels(*store, QRect(mapTo(window(), QPoint(0, 0)), QSize())).topLeft();
    mixPictures(*store, at, m_leaving, m_entering, deviceRegion(area, ratio), blendLevel(m_leavingOpacity));
    return true;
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
    const bool written = mixIntoStore(shown);
    if (!written) {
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
    // Nothing draws the pictures any more: they go now, not with the widget.
    releasePictures();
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

bool TabCrossfade::event(QEvent *event)
{
    // Qt's own mark of the show (all of the overlay) arrives after the paint the show asked
    // for: when that paint drew the page beneath all of the overlay, the mark would draw the
    // whole page once more beneath it, for the same pixels.
    if (event->type() == QEvent::UpdateLater && std::exchange(m_showMarkPending, false) && m_paintedWholeSinceShow)
        return true;
    return QWidget::event(event);
}

void TabCrossfade::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt marks a child shown for a repaint by a posted event, which a paint already asked for
    // (the page entered filling in) can come before: the overlay's first paint would then
    // cover part of it, where the page beneath cannot be read whole, and the page would be
    // drawn apart and every frame painted through the overlay. Marked now, the next paint
    // draws the page beneath all of it.
    m_showMarkPending = true;
    m_paintedWholeSinceShow = false;
    update();
}

void TabCrossfade::paintEvent(QPaintEvent *event)
{
    if ((QRegion(rect()) - event->region()).isEmpty())
        m_paintedWholeSinceShow = true;
    if (m_stage == Stage::Inert)
        return;
    if (m_stage == Stage::Blending && !m_readFromWindow) {
        QPainter painter(this);
        drawBlend(painter, event->region());
        return;
    }
    // Transparent, the overlay is painted after everything beneath it in this area: the
    // window holds the page there as it has just drawn it.
    if (!readPageFromWindow(event->region())) {
        // Unexpected, but never a frame without the page left on top: it is drawn whole,
        // and the page entered is drawn apart on the next turn.
        QPainter painter(this);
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
    // The page entered is in the window already; the page left goes over it where they
    // differ, written into the store as the frames are (widgets above paint after this).
    const QRegion blended = event->region() & m_differing;
    if (mixIntoStore(blended))
        return;
    QPainter painter(this);
    painter.setOpacity(m_leavingOpacity);
    blit(painter, m_leaving, blended);
}

HeldPicture::HeldPicture(const QImage &picture, QWidget *parent) : QWidget(parent), m_picture(picture)
{
    // Every pixel is the picture's: nothing beneath is drawn for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
    raise();
    show();
}

void HeldPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    blit(painter, m_picture, event->region());
}

PacedPropertyAnimation::PacedPropertyAnimation(std::chrono::milliseconds frameInterval, QObject *parent)
    : QPropertyAnimation(parent)
    , m_frameInterval(frameInterval)
{
}

void PacedPropertyAnimation::updateCurrentValue(const QVariant &value)
{
    const int now = currentTime();
    // The start value is written as the animation starts, before any frame: it does not
    // count, so the first tick draws at once. A time that went back starts the count again.
    const bool paced = m_writtenAtMs >= 0 && now >= m_writtenAtMs && now < duration();
    if (paced && now - m_writtenAtMs < m_frameInterval.count())
        return;
    if (now > 0)
        m_writtenAtMs = now;
    QPropertyAnimation::updateCurrentValue(value);
}

void PacedPropertyAnimation::updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    if (oldState == QAbstractAnimation::Stopped)
        m_writtenAtMs = -1;
    QPropertyAnimation::updateState(newState, oldState);
}
