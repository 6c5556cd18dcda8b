#include "ui/common/TabCrossfade.h"

#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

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

/** A window with a margin around a stack of a red and a blue page, the red one shown. */
struct Window
{
    QWidget window;
    QStackedWidget *stack = new QStackedWidget(&window);
    ColourPage *red = new ColourPage(Qt::red, stack);
    ColourPage *blue = new ColourPage(Qt::blue, stack);

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(17, 23, 17, 23);
        layout->addWidget(stack);
        stack->addWidget(red);
        stack->addWidget(blue);
        window.resize(320, 240);
    }
};

QImage pixels(const QPixmap &picture)
{
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestTabCrossfade : public QObject
{
    Q_OBJECT
private slots:
    void pictureIsThePageAsDrawn();
    void pageLeftIsPicturedAsItWasLastShown();
    void noPictureOfAWindowNotOnScreen();
};

void TestTabCrossfade::pictureIsThePageAsDrawn()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTRY_VERIFY(w.red->paints > 0);
    const QPixmap picture = pictureAsShown(w.red);
    QVERIFY(!picture.isNull());
    // The page's own area, not the window's corner: the margins are outside it.
    QCOMPARE(picture.deviceIndependentSize().toSize(), w.red->size());
    QCOMPARE(pixels(picture), pixels(w.red->grab()));
}

void TestTabCrossfade::pageLeftIsPicturedAsItWasLastShown()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTRY_VERIFY(w.red->paints > 0);
    w.stack->setCurrentWidget(w.blue);
    // The switch is made, nothing is drawn yet: the page left, now hidden, is read as the
    // window last showed it, without drawing it again.
    const int paints = w.red->paints;
    const QImage picture = pixels(pictureAsShown(w.red));
    QCOMPARE(w.red->paints, paints);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::red));
}

void TestTabCrossfade::noPictureOfAWindowNotOnScreen()
{
    Window w;
    // Never shown, its store holds nothing of it; the caller draws the page instead.
    QVERIFY(pictureAsShown(w.red).isNull());
    QVERIFY(pictureAsShown(nullptr).isNull());
}

QTEST_MAIN(TestTabCrossfade)
#include "TestTabCrossfade.moc"
