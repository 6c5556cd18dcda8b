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
    void noPictureOfAWindowNotOnScreen();
};

void TestTabCrossfade::pictureIsThePageAsDrawn()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTRY_VERIFY(w.red->paints > 0);
    // Read from the window, the page is not drawn again for its picture.
    const int paints = w.red->paints;
    const QPixmap picture = pictureAsShown(w.red);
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

QTEST_MAIN(TestTabCrossfade)
#include "TestTabCrossfade.moc"
