#pragma once

#include <QImage>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRegion>
#include <QWidget>

#include <array>
#include <chrono>

class DebounceTimer;

/**
 * The pictures of the fade that ended last, kept for a moment for the next one. A walk
 * through the tabs fades again within a second, and each fade's two pictures of the page
 * are fresh blocks of their own that thousands of page faults fill as they are written
 * (about 2 ms of a fade at 1280x800, more than its mixing). Left alone for `kHold`, they
 * go back, so a window at rest holds none.
 *
 * Belongs to the thread it lives in; its timer reads `Clock::instance()`.
 */
class FadePictures : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kHold{1000};

    explicit FadePictures(QObject *parent = nullptr);
    ~FadePictures() override;

    /** A picture of `size` and `format`, one kept if one fits; its pixels are whatever they were. */
    QImage take(const QSize &size, QImage::Format format);
    /** Keeps `picture` for the next fade, unless something else still shares its pixels; it is null after. */
    void keep(QImage &picture);
    /** The pictures kept now. */
    int keptCount() const;

private:
    void drop();

    std::array<QImage, 2> m_kept;
    DebounceTimer *m_drop = nullptr;
};

/**
 * The page's pixels as its window last drew them, copied from the window's backing store
 * in the store's own pixel format; null when they cannot be read there: the window is not
 * on screen, its store is not an image, or the window composes GL surfaces (a GL widget
 * was put in it), whose pixels live outside the store. Reading them costs a copy; a grab
 * of the page draws it again.
 */
QImage pictureAsShown(QWidget *page, FadePictures *pictures = nullptr);

/**
 * Where two pictures of the same size differ, in their own logical pixels, in squares
 * of a few pixels on one grid; the whole area when they cannot be compared (other sizes,
 * ratios or pixel depths). Null pictures differ everywhere they cover. With `within`,
 * only the squares that meet it are compared.
 */
QRegion picturesDiffer(const QImage &a, const QImage &b, const QRect &within = QRect());

/**
 * A picture held over the whole of its parent, drawn 1:1 and opaque: the page left stays in
 * view while the page entered is still being built beneath it, and nothing half-built shows.
 */
class HeldPicture : public QWidget
{
    Q_OBJECT

public:
    /** Holds `picture` (as `pictureAsShown` takes it) over all of `parent`, at once. */
    HeldPicture(const QImage &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

/**
 * A cross-fade from the page being left to the page entered: the picture of the one left
 * drawn over the page entered, its opacity falling to nothing.
 *
 * The page entered is drawn once, for real: the overlay is transparent, so the window
 * draws the page beneath the overlay's first paint, and the overlay reads those pixels
 * from the window's store as the page's picture before it covers them with the page
 * left. Each later frame is written straight into the window's store where the two
 * pictures differ and flushed: one pass over the two pictures, no page, nothing else of
 * the window repainted.
 * Should the page change meanwhile, the window repaints it beneath the overlay, which
 * reads the new pixels into its picture and blends over them. So the last frame is the
 * page as it stands, and when the fade ends the overlay leaves without making the page
 * paint itself once more.
 *
 * Where the store cannot be read or written (not an image, a GL surface in the window)
 * the page is drawn apart into a picture, the overlay is opaque, its frames go through
 * ordinary repaints and the page is drawn again when it goes.
 */
class TabCrossfade : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal leavingOpacity READ leavingOpacity WRITE setLeavingOpacity)

public:
    /**
     * Fades `leaving` off `page`; the overlay takes the page's geometry within `parent`.
     * With `pictures`, the page's picture is taken from there and both go back there.
     */
    TabCrossfade(const QImage &leaving, QWidget *page, QWidget *parent, FadePictures *pictures = nullptr);
    ~TabCrossfade() override;

    qreal leavingOpacity() const { return m_leavingOpacity; }
    /** Draws a frame where the pictures differ, and only when the blend would change a pixel. */
    void setLeavingOpacity(qreal opacity);
    /**
     * The fade has ended: the overlay goes (deleted later) and its pictures at once. Where
     * its last frame is the page as it stands, the page is not drawn again; where the page
     * was drawn apart and its changes stayed hidden, it repaints.
     */
    void end();
    /** Where a frame can differ from the page entered; empty until the page's picture is taken. */
    QRegion blendedRegion() const { return m_differing; }
    /** The page entered was pictured from the window's own drawing of it, not drawn apart. */
    bool pageReadFromWindow() const { return m_readFromWindow; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Stage { Picturing, Blending, Inert };

    /**
     * Takes the page's picture from the store under the overlay where the window has just
     * drawn it (`painted`): all of it the first time, the parts that changed later; false
     * when it cannot.
     */
    bool readPageFromWindow(const QRegion &painted);
    /** Draws the page into its picture, where the window cannot be read. */
    void drawPageApart();
    /** One frame drawn into the window's store and flushed; false when the store cannot take it. */
    bool drawFrameIntoWindow();
    /**
     * Writes the frame over `area` (the overlay's pixels) into the window's store, where
     * the window has drawn the overlay; false when the store cannot be written in place.
     */
    bool mixIntoStore(const QRegion &area) const;
    /** The parts of the overlay under widgets stacked above it, which a frame must not overwrite. */
    QRegion coveredFromAbove() const;
    void drawBlend(QPainter &painter, const QRegion &area) const;

    /** The pictures go back to `m_pictures`, or are let go. */
    void releasePictures();

    QImage m_leaving;
    QImage m_entering;
    QPointer<QWidget> m_page;
    QPointer<FadePictures> m_pictures;
    QRegion m_differing;
    qreal m_leavingOpacity = 1.0;
    Stage m_stage = Stage::Picturing;
    bool m_storeTakesFrames = false;
    bool m_readFromWindow = false;
    /** Qt's own mark of the overlay for a repaint at its show is still to come. */
    bool m_showMarkPending = false;
    /** A paint since the show covered all of the overlay. */
    bool m_paintedWholeSinceShow = false;
};

/**
 * A property animation that writes its value at most once in `frameInterval` of its own
 * time: the first tick after a start at once, then the first tick at least an interval
 * after the last one written, and always the end value. The tab fade's frames mix two
 * pictures of a whole page on the CPU each; at every other tick of the animation timer a
 * 180 ms fade draws six frames instead of eleven, which the eye does not tell apart in so
 * short a fade, for about half the work. Between two writes the target keeps the value
 * last written, so what it shows and what it holds agree.
 */
class PacedPropertyAnimation : public QPropertyAnimation
{
    Q_OBJECT

public:
    explicit PacedPropertyAnimation(std::chrono::milliseconds frameInterval, QObject *parent = nullptr);

protected:
    void updateCurrentValue(const QVariant &value) override;
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;

private:
    std::chrono::milliseconds m_frameInterval;
    /** The time of the last value written since the start; -1 before the first tick. */
    int m_writtenAtMs = -1;
};
