#include "ui/common/tabs/TabCrossfade.h"
#include "platform/Clock.h"

#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

/** A plain page filled with one colour, that counts the times it is drawn. */
class ColourPage : public QWidget
{
public:
    ColourPage(const QColor &colour, QWidget *parent) : QWidget(parent)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QWidget::paintEvent(event);
    }
};

/** A square that draws a pattern of its own pixels' positions: no two rows alike. */
class PatternPage : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QImage pattern(size(), QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x + 3 * y) & 255));
        QPainter(this).drawImage(QPoint(0, 0), pattern);
    }
};

/** A window with a margin around a stack that shows a red page. */
struct Window
{
    QWidget window;
    QStackedWidget *stack = new QStackedWidget(&window);
    ColourPage *red = new ColourPage(Qt::red, stack);

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(17, 23, 17, 23);
        layout->addWidget(stack);
        stack->addWidget(red);
        window.resize(320, 240);
    }
};

QImage pixels(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage pixels(const QPixmap &picture)
{
    return pixels(picture.toImage());
}

QImage filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/** The window of `Window` with a blue page entered after the red one: the red page's picture as it was shown. */
struct Switched : Window
{
    ColourPage *blue = new ColourPage(Qt::blue, stack);
    QImage left;

    bool switchToBlue()
    {
        stack->addWidget(blue);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        if (!QTest::qWaitFor([this] { return red->paints > 0; }))
            return false;
        left = pictureAsShown(red);
        stack->setCurrentWidget(blue);
        return !left.isNull();
    }

    /** The fade of the red page out over the blue one, shown on top of the stack. */
    TabCrossfade *startFade()
    {
        auto *fade = new TabCrossfade(left, blue, stack);
        fade->show();
        fade->raise();
        return fade;
    }
};

/** What an animation wrote into its property, and at which of its times. */
class WrittenValues : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal value READ value WRITE setValue)

public:
    QAbstractAnimation *animation = nullptr;
    QList<QPair<int, qreal>> writes;

    qreal value() const { return writes.isEmpty() ? 0.0 : writes.last().second; }
    void setValue(qreal value) { writes.append({animation ? animation->currentTime() : -1, value}); }
};

} // namespace

class TestTabCrossfade : public QObject
{
    Q_OBJECT
private slots:
    // A case that stops at a failed check leaves no clock of its own behind for the next one.
    void cleanup() { Clock::setInstance(nullptr); }

    void pictureIsThePageAsDrawn();
    void noPictureOfAWindowNotOnScreen();
    void differingSquares_data();
    void differingSquares();
    void fadeDrawsThePageEnteredOnce();
    void pageChangedUnderTheFadeShowsThrough();
    void contentArrivingLateFadesIn();
    void framesStayInsideAStackThatShrinks();
    void framesMixAlikeWhereverThePagesDiffer_data();
    void framesMixAlikeWhereverThePagesDiffer();
    void theCurvesLastStepsShowThePage_data();
    void theCurvesLastStepsShowThePage();
    void theNextFadeDrawsIntoTheLastFadesPictures();
    void keptPicturesGoAfterAPause_data();
    void keptPicturesGoAfterAPause();
    void pacedAnimationWritesAFrameAnIntervalAndTheEnd_data();
    void pacedAnimationWritesAFrameAnIntervalAndTheEnd();
};

void TestTabCrossfade::pictureIsThePageAsDrawn()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTRY_VERIFY(w.red->paints > 0);
    // Read from the window, the page is not drawn again for its picture.
    const int paints = w.red->paints;
    const QImage picture = pictureAsShown(w.red);
    QCOMPARE(w.red->paints, paints);
    QVERIFY(!picture.isNull());
    // The page's own area, not the window's corner: the margins are outside it.
    QCOMPARE(picture.deviceIndependentSize().toSize(), w.red->size());
    QCOMPARE(pixels(picture), pixels(w.red->grab()));
}

void TestTabCrossfade::noPictureOfAWindowNotOnScreen()
{
    Window w;
    // Never shown, its store holds nothing of it; the caller draws the page instead.
    QVERIFY(pictureAsShown(w.red).isNull());
    QVERIFY(pictureAsShown(nullptr).isNull());
}

void TestTabCrossfade::differingSquares_data()
{
    QTest::addColumn<QImage>("other");
    QTest::addColumn<QRect>("within");
    QTest::addColumn<QRegion>("differing");
    const QImage white = filled(QSize(40, 20), Qt::white);
    QImage onePixel = white;
    onePixel.setPixelColor(20, 5, Qt::black);
    QImage lastColumn = white;
    lastColumn.setPixelColor(39, 19, Qt::black);
    const QRect all;
    QTest::addRow("the same") << white << all << QRegion();
    // The 16 px square holding the pixel, clipped to the picture where it runs past it.
    QTest::addRow("one pixel") << onePixel << all << QRegion(16, 0, 16, 16);
    QTest::addRow("the last pixel") << lastColumn << all << QRegion(32, 16, 8, 4);
    // Asked about part of the pictures: the squares of the same grid that meet that part.
    QTest::addRow("one pixel, asked near it") << onePixel << QRect(30, 14, 4, 4) << QRegion(16, 0, 16, 16);
    QTest::addRow("one pixel, asked elsewhere") << onePixel << QRect(0, 0, 10, 10) << QRegion();
    QTest::addRow("another size") << filled(QSize(40, 21), Qt::white) << all << QRegion(0, 0, 40, 21);
    QTest::addRow("none") << QImage() << all << QRegion(0, 0, 40, 20);
}

void TestTabCrossfade::differingSquares()
{
    QFETCH(QImage, other);
    QFETCH(QRect, within);
    QFETCH(QRegion, differing);
    const QImage white = filled(QSize(40, 20), Qt::white);
    QCOMPARE(picturesDiffer(white, other, within), differing);
    QCOMPARE(picturesDiffer(other, white, within), differing);
}

void TestTabCrossfade::fadeDrawsThePageEnteredOnce()
{
    Switched w;
    QVERIFY(w.switchToBlue());
    TabCrossfade *fade = w.startFade();
    QCOMPARE(fade->geometry(), w.blue->geometry());
    // The window draws the page beneath the overlay once; the overlay keeps those pixels.
    QTRY_VERIFY(fade->pageReadFromWindow());
    QCOMPARE(fade->blendedRegion(), QRegion(fade->rect()));
    // Half way, the window shows the two pages blended: neither red nor blue.
    fade->setLeavingOpacity(0.5);
    const QColor halfWay = pixels(pictureAsShown(w.blue)).pixelColor(10, 10);
    QVERIFY2(halfWay.red() > 100 && halfWay.blue() > 100, qPrintable(halfWay.name()));
    fade->setLeavingOpacity(0.0);
    QTest::qWait(50);
    QCOMPARE(w.blue->paints, 1);
    // Its last frame is the page, which is not drawn again when the overlay goes.
    const QPointer<TabCrossfade> ended(fade);
    fade->end();
    QTRY_VERIFY(ended.isNull());
    QTest::qWait(50);
    QCOMPARE(w.blue->paints, 1);
    QCOMPARE(pixels(pictureAsShown(w.blue)), pixels(w.blue->grab()));
    // Nothing is left over the page: its own repaints reach the window.
    w.blue->setPalette(QPalette(Qt::green));
    w.blue->update();
    QTRY_COMPARE(pixels(pictureAsShown(w.blue)).pixelColor(10, 10), QColor(Qt::green));
}

void TestTabCrossfade::pageChangedUnderTheFadeShowsThrough()
{
    Switched w;
    QVERIFY(w.switchToBlue());
    TabCrossfade *fade = w.startFade();
    QTRY_VERIFY(fade->pageReadFromWindow());
    fade->setLeavingOpacity(0.5);
    // A change of the page while the overlay covers it: the page left still fades over the
    // page as it now is, and the fade ends on the new page, not on its old picture.
    w.blue->setPalette(QPalette(Qt::green));
    w.blue->update();
    QTRY_VERIFY(w.blue->paints == 2);
    const QColor halfWay = pixels(pictureAsShown(w.blue)).pixelColor(10, 10);
    QVERIFY2(halfWay.red() > 100 && halfWay.green() > 100 && halfWay.blue() < 50, qPrintable(halfWay.name()));
    fade->setLeavingOpacity(0.25);
    fade->setLeavingOpacity(0.0);
    fade->end();
    QTest::qWait(50);
    QCOMPARE(pixels(pictureAsShown(w.blue)), pixels(w.blue->grab()));
    QCOMPARE(pixels(pictureAsShown(w.blue)).pixelColor(10, 10), QColor(Qt::green));
}

void TestTabCrossfade::contentArrivingLateFadesIn()
{
    // The page entered first shows what the page left showed (a page emptied while it
    // fills): nothing to blend. Its content then arrives under the running fade.
    Switched w;
    w.blue->setPalette(QPalette(Qt::red));
    QVERIFY(w.switchToBlue());
    TabCrossfade *fade = w.startFade();
    QTRY_VERIFY(fade->pageReadFromWindow());
    QVERIFY(fade->blendedRegion().isEmpty());
    fade->setLeavingOpacity(0.5);
    w.blue->setPalette(QPalette(Qt::green));
    w.blue->update();
    QTRY_VERIFY(w.blue->paints == 2);
    // It fades in under the page left like the rest, instead of popping in at once.
    QCOMPARE(fade->blendedRegion(), QRegion(fade->rect()));
    const QColor halfWay = pixels(pictureAsShown(w.blue)).pixelColor(10, 10);
    QVERIFY2(halfWay.red() > 100 && halfWay.green() > 100, qPrintable(halfWay.name()));
    fade->setLeavingOpacity(0.0);
    fade->end();
    QTest::qWait(50);
    QCOMPARE(pixels(pictureAsShown(w.blue)).pixelColor(10, 10), QColor(Qt::green));
}

void TestTabCrossfade::framesStayInsideAStackThatShrinks()
{
    // The main window's tab bar grows under a bolder title after the switch: the pages move
    // down and get shorter while the overlay keeps the size the page had. A frame drawn
    // into the window past the stack's edge would stay there, since nothing paints it over.
    Switched w;
    QVERIFY(w.switchToBlue());
    TabCrossfade *fade = w.startFade();
    QTRY_VERIFY(fade->pageReadFromWindow());
    const int top = w.stack->y();
    w.window.layout()->setContentsMargins(17, 23 + 8, 17, 23);
    QTRY_COMPARE(w.stack->y(), top + 8);
    QTest::qWait(50);
    const QPoint belowTheStack(40, w.stack->geometry().bottom() + 4);
    QVERIFY(fade->geometry().bottom() + w.stack->y() > belowTheStack.y());
    const QColor before = pixels(pictureAsShown(&w.window)).pixelColor(belowTheStack);
    fade->setLeavingOpacity(0.5);
    QCOMPARE(pixels(pictureAsShown(&w.window)).pixelColor(belowTheStack), before);
    fade->setLeavingOpacity(0.0);
    fade->end();
}

void TestTabCrossfade::framesMixAlikeWhereverThePagesDiffer_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QList<QRect>>("squares");
    QTest::addColumn<qreal>("opacity");
    // Levels of the fade's curve where mixing the two pages by other roundings lands a
    // step apart from drawing the page left over the page entered in one rectangle.
    const QList<QRect> two{QRect(16, 16, 32, 32), QRect(96, 48, 32, 32)};
    QTest::addRow("two squares, first frame") << QSize(320, 240) << two << 0.756;
    QTest::addRow("two squares, half way") << QSize(320, 240) << two << 0.5;
    QTest::addRow("two squares, a third") << QSize(320, 240) << two << 0.33;
    QTest::addRow("two squares, late") << QSize(320, 240) << two << 0.054;
    // Rows of a width that is no multiple of eight pixels: each row of the store starts
    // elsewhere against the vectors the frame is written in.
    QTest::addRow("two squares, rows of an odd width") << QSize(333, 240) << two << 0.5;
    QTest::addRow("two squares, rows of an odd width, the end") << QSize(333, 240) << two << 0.0;
    // A page's worth of rows, mixed by the window's thread alone in bands.
    const QList<QRect> most{QRect(0, 0, 1024, 608), QRect(32, 640, 256, 48), QRect(512, 624, 480, 64)};
    QTest::addRow("most of a big window, half way") << QSize(1100, 760) << most << 0.5;
    QTest::addRow("most of a big window, late") << QSize(1100, 760) << most << 0.054;
    // More than a full-HD page, whose bands the window's thread shares with the pool's.
    const QList<QRect> fullHd{QRect(0, 0, 1920, 1088), QRect(32, 1104, 256, 48), QRect(512, 1104, 480, 64)};
    QTest::addRow("most of a full-HD window, half way") << QSize(2000, 1240) << fullHd << 0.5;
    QTest::addRow("most of a full-HD window, late") << QSize(2000, 1240) << fullHd << 0.054;
}

void TestTabCrossfade::framesMixAlikeWhereverThePagesDiffer()
{
    // The page entered shows the page left's colour but for some squares, which show a
    // pattern: the frames blend those squares only. Every pixel of a frame there is the
    // mix a painter draws for the page left at that opacity over the page entered, in one
    // rectangle, wherever it lies.
    QFETCH(QSize, windowSize);
    QFETCH(QList<QRect>, squares);
    QFETCH(qreal, opacity);
    const QColor left(240, 17, 129);
    Switched w;
    w.window.resize(windowSize);
    w.red->setPalette(QPalette(left));
    w.blue->setPalette(QPalette(left));
    QRegion differing;
    for (const QRect &square : squares) {
        (new PatternPage(w.blue))->setGeometry(square);
        differing += square;
    }
    QVERIFY(w.switchToBlue());
    TabCrossfade *fade = w.startFade();
    QTRY_VERIFY(fade->pageReadFromWindow());
    QCOMPARE(fade->blendedRegion(), differing);
    fade->setLeavingOpacity(opacity);
    QImage expected = w.blue->grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        painter.setOpacity(opacity);
        const QImage leftPicture = filled(expected.size(), left);
        for (const QRect &rect : differing)
            painter.drawImage(rect.topLeft(), leftPicture, rect);
    }
    const QImage shown = pixels(pictureAsShown(w.blue));
    QCOMPARE(shown.size(), expected.size());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 at %2,%3, %4 expected")
                                     .arg(shown.pixelColor(x, y).name())
                                     .arg(x)
                                     .arg(y)
                                     .arg(expected.pixelColor(x, y).name())));
        }
    }
    fade->setLeavingOpacity(0.0);
    fade->end();
}

void TestTabCrossfade::theCurvesLastStepsShowThePage_data()
{
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<bool>("showsThePage");
    // The fade's frame a tick before its end, two 256ths of the page left.
    QTest::addRow("the step before the end") << 0.0117 << true;
    QTest::addRow("one 256th") << 0.004 << true;
    QTest::addRow("four 256ths") << 0.016 << false;
    QTest::addRow("a twentieth") << 0.054 << false;
}

void TestTabCrossfade::theCurvesLastStepsShowThePage()
{
    // White over black, where a step of the page left is the most plainly seen.
    QFETCH(qreal, opacity);
    QFETCH(bool, showsThePage);
    Switched w;
    w.window.resize(320, 240);
    w.red->setPalette(QPalette(Qt::white));
    w.blue->setPalette(QPalette(Qt::black));
    QVERIFY(w.switchToBlue());
    const QImage page = pixels(w.blue->grab());
    TabCrossfade *fade = w.startFade();
    QTRY_VERIFY(fade->pageReadFromWindow());
    fade->setLeavingOpacity(opacity);
    QCOMPARE(pixels(pictureAsShown(w.blue)) == page, showsThePage);
    // The end writes the page, whichever step came before it.
    fade->setLeavingOpacity(0.0);
    QCOMPARE(pixels(pictureAsShown(w.blue)), page);
    fade->end();
}

QTEST_MAIN(TestTabCrossfade)
void TestTabCrossfade::theNextFadeDrawsIntoTheLastFadesPictures()
{
    Switched w;
    FadePictures pictures;
    QVERIFY(w.switchToBlue());
    auto *fade = new TabCrossfade(w.left, w.blue, w.stack, &pictures);
    fade->show();
    fade->raise();
    QTRY_VERIFY(fade->pageReadFromWindow());
    fade->setLeavingOpacity(0.0);
    // The switch's own copy of the page left shares its pixels until it lets go of them.
    const uchar *leftPixels = w.left.constBits();
    w.left = QImage();
    fade->end();
    QCOMPARE(pictures.keptCount(), 2);
    // The next switches picture the page they leave in them, pixels and all: the blue page
    // as the window shows it, also in the picture that held the red page.
    const QImage next = pictureAsShown(w.blue, &pictures);
    const QImage second = pictureAsShown(w.blue, &pictures);
    QCOMPARE(pictures.keptCount(), 0);
    QVERIFY(next.constBits() == leftPixels || second.constBits() == leftPixels);
    QCOMPARE(pixels(next), pixels(w.blue->grab()));
    QCOMPARE(pixels(second), pixels(w.blue->grab()));
}

void TestTabCrossfade::keptPicturesGoAfterAPause_data()
{
    // Steps: "k<w>" a picture w px wide (all 40 px high) kept, "s<w>" one kept while a
    // copy still shares it, "t<w>" one taken, "+<ms>" the clock moved, "h" moved by the
    // hold, "h-<ms>" by that much less, "=<n>" pictures kept now, "r" the last taken one
    // came from those kept (its pixels are the ones kept), "f" it is fresh. Every picture
    // taken stays alive, so a fresh one cannot reuse the memory of one taken before.
    QTest::addColumn<QString>("steps");
    QTest::addRow("two kept, each taken once") << "k30 k30 =2 t30 r =1 t30 r =0 t30 f";
    QTest::addRow("a third picture finds no place") << "k30 k30 k30 =2";
    QTest::addRow("a picture of another size takes a stale place") << "k30 k30 k50 =2 t50 r t30 r =0";
    QTest::addRow("another size is not handed out") << "k30 t50 f =1";
    QTest::addRow("a shared picture is not kept") << "s30 =0 t30 f";
    QTest::addRow("all go a hold after the last one kept") << "k30 h-10 k30 =2 h-1 =2 +1 =0";
    QTest::addRow("those taken meanwhile are the caller's") << "k30 k30 t30 h =0";
}

void TestTabCrossfade::keptPicturesGoAfterAPause()
{
    QFETCH(QString, steps);
    ManualClock clock;
    Clock::setInstance(&clock);
    {
        FadePictures pictures;
        QList<const uchar *> keptPixels;
        QImage taken;
        QList<QImage> takenBefore;
        QImage sharer;
        const auto picture = [](int width) {
            QImage image(width, 40, QImage::Format_RGB32);
            image.fill(Qt::black);
            return image;
        };
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const int value = step.mid(1).toInt();
            switch (step.at(0).toLatin1()) {
            case 'k':
            case 's': {
                QImage given = picture(value);
                keptPixels << given.constBits();
                if (step.at(0) == QLatin1Char('s'))
                    sharer = given;
                pictures.keep(given);
                QVERIFY(given.isNull());
                break;
            }
            case 't':
                takenBefore << taken;
                taken = pictures.take(QSize(value, 40), QImage::Format_RGB32);
                QCOMPARE(taken.size(), QSize(value, 40));
                break;
            case 'r':
                QVERIFY2(keptPixels.contains(taken.constBits()), qPrintable(step));
                break;
            case 'f':
                QVERIFY2(!keptPixels.contains(taken.constBits()), qPrintable(step));
                break;
            case 'h':
                clock.advanceMs(FadePictures::kHold.count() + value);
                break;
            case '+':
                clock.advanceMs(value);
                break;
            case '=':
                QCOMPARE(pictures.keptCount(), value);
                break;
            default:
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
    }
}

void TestTabCrossfade::pacedAnimationWritesAFrameAnIntervalAndTheEnd_data()
{
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("restartAtMs");

    QTest::newRow("the animation timer's ticks") << 16 << -1;
    QTest::newRow("early ticks") << 15 << -1;
    QTest::newRow("a tick a millisecond") << 1 << -1;
    QTest::newRow("ticks slower than the interval") << 40 << -1;
    QTest::newRow("stopped and started again") << 16 << 64;
}

void TestTabCrossfade::pacedAnimationWritesAFrameAnIntervalAndTheEnd()
{
    // Each frame of the tab fade mixes two pictures of a whole page; every tick of the
    // animation timer drew one, twice as many as the eye tells apart in so short a fade.
    QFETCH(int, tickMs);
    QFETCH(int, restartAtMs);
    constexpr int kDuration = 180;
    constexpr std::chrono::milliseconds kInterval{28};

    WrittenValues target;
    PacedPropertyAnimation animation(kInterval);
    target.animation = &animation;
    animation.setTargetObject(&target);
    animation.setPropertyName("value");
    animation.setDuration(kDuration);
    animation.setStartValue(1.0);
    animation.setEndValue(0.0);
    animation.setEasingCurve(QEasingCurve::OutCubic);
    // Driven by hand: without an event loop turning, the animation timer never ticks.
    animation.start(QAbstractAnimation::KeepWhenStopped);
    QList<int> ticks;
    for (int t = tickMs; t < kDuration; t += tickMs) {
        if (t == restartAtMs) {
            animation.stop();
            target.writes.clear();
            ticks.clear();
            animation.start(QAbstractAnimation::KeepWhenStopped);
        }
        animation.setCurrentTime(t);
        ticks.append(t);
    }
    animation.setCurrentTime(kDuration);
    ticks.append(kDuration);
    QCOMPARE(animation.state(), QAbstractAnimation::Stopped);

    const QEasingCurve curve(QEasingCurve::OutCubic);
    // The start value as the animation starts (Qt writes it more than once), then the frames.
    QVERIFY(!target.writes.isEmpty());
    QList<QPair<int, qreal>> frames;
    for (const auto &write : std::as_const(target.writes)) {
        if (write.first == 0)
            QCOMPARE(write.second, 1.0);
        else
            frames.append(write);
    }
    QVERIFY(!frames.isEmpty());
    QCOMPARE(frames.first().first, ticks.first());
    QCOMPARE(frames.last(), qMakePair(kDuration, 0.0));
    int previous = -1;
    for (const auto &[at, value] : frames) {
        QVERIFY2(ticks.contains(at), qPrintable(QStringLiteral("written at %1 ms, not a tick").arg(at)));
        QVERIFY(qFuzzyCompare(1.0 + value, 1.0 + (1.0 - curve.valueForProgress(qreal(at) / kDuration))));
        if (previous >= 0 && at < kDuration)
            QVERIFY2(at - previous >= kInterval.count(),
                     qPrintable(QStringLiteral("frames at %1 and %2 ms").arg(previous).arg(at)));
        previous = at;
    }
    // No tick left out that an interval had passed for.
    int written = frames.first().first;
    for (int t : ticks) {
        const bool wasWritten = std::any_of(frames.cbegin(), frames.cend(), [t](const auto &f) { return f.first == t; });
        if (t - written >= kInterval.count()) {
            QVERIFY2(wasWritten, qPrintable(QStringLiteral("no frame at %1 ms, %2 ms after the last").arg(t).arg(t - written)));
        }
        if (wasWritten)
            written = t;
    }
}

#include "TestTabCrossfade.moc"
