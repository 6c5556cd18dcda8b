/*
 * Compares two identical pages pixel by pixel, one whose scroll bar is handled by ScrollBarFader
 * and one whose bar carries a plain QGraphicsOpacityEffect. Both are drawn at opacity 0.6, given
 * the same change, then drawn again at the row's level. The plain effect serves as the reference,
 * so no expected picture is stored.
 */
#include "ui/common/ScrollBarFader.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

/** A bar on a patterned page, so a picture of the bar drawn in the wrong place shows. */
struct BarPage
{
    // Must stay declared before bar, whose initialiser uses page.get(). The page is also the bar's
    // parent and deletes it.
    std::unique_ptr<QWidget> page = std::make_unique<QWidget>();
    QScrollBar *bar = new QScrollBar(Qt::Vertical, page.get());

    BarPage()
    {
        page->resize(120, 240);
        page->setAutoFillBackground(true);
        QPalette stripes = page->palette();
        stripes.setBrush(QPalette::Window, QBrush(Qt::darkCyan, Qt::BDiagPattern));
        page->setPalette(stripes);
        bar->setRange(0, 400);
        bar->setPageStep(100);
        bar->setValue(120);
        bar->setGeometry(90, 10, 16, 220);
        page->show();
    }

    // Null when the bar has no effect or one of another class, so callers check it before setting
    // an opacity.
    QGraphicsOpacityEffect *effect() const { return qobject_cast<QGraphicsOpacityEffect *>(bar->graphicsEffect()); }

    QImage frame() const
    {
        // A new QImage holds undefined pixels. The white fill gives both pages the same ground
        // between the stripes.
        QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        page->render(&image);
        return image;
    }
};

using Step = std::function<void(QScrollBar *)>;

} // namespace

// Lets QTest store a callable in a data column and fetch it again.
Q_DECLARE_METATYPE(Step)

/* The fading bar is drawn as Qt's own opacity effect draws it, at every frame of a fade. */
class TestScrollBarFader : public QObject
{
    Q_OBJECT

private slots:
    void fadeFramesMatchQtsEffect_data()
    {
        QTest::addColumn<Step>("between");
        QTest::addColumn<qreal>("level");
        QTest::addRow("the next frame") << Step([](QScrollBar *) {}) << 0.3;
        QTest::addRow("the range grew") << Step([](QScrollBar *bar) { bar->setRange(0, 2000); }) << 0.3;
        QTest::addRow("the page step changed") << Step([](QScrollBar *bar) { bar->setPageStep(20); }) << 0.3;
        QTest::addRow("the bar moved") << Step([](QScrollBar *bar) { bar->move(20, 10); }) << 0.3;
        QTest::addRow("the bar got longer") << Step([](QScrollBar *bar) { bar->resize(16, 120); }) << 0.3;
        QTest::addRow("the bar was disabled") << Step([](QScrollBar *bar) { bar->setEnabled(false); }) << 0.3;
        QTest::addRow("the bar's colours changed") << Step([](QScrollBar *bar) {
            QPalette red = bar->palette();
            red.setColor(QPalette::Button, Qt::red);
            red.setColor(QPalette::Window, Qt::red);
            bar->setPalette(red);
        }) << 0.3;
        // The two ends of the range: at 1.0 the bar is fully drawn, at 0.0 only the page's stripes
        // may remain.
        QTest::addRow("fully shown") << Step([](QScrollBar *) {}) << 1.0;
        QTest::addRow("hidden") << Step([](QScrollBar *) {}) << 0.0;
    }

    void fadeFramesMatchQtsEffect()
    {
        QFETCH(Step, between);
        QFETCH(qreal, level);
        BarPage faded;
        new ScrollBarFader(faded.bar, nullptr);
        // Constructing the fader must already have put an opacity effect on the bar; the opacity
        // calls below depend on it.
        QVERIFY(faded.effect());
        BarPage reference;
        auto *qtEffect = new QGraphicsOpacityEffect(reference.bar);
        reference.bar->setGraphicsEffect(qtEffect);

        // A frame of the fade first; then, as the fade goes on, what changed, and its next frame.
        faded.effect()->setOpacity(0.6);
        qtEffect->setOpacity(0.6);
        QCOMPARE(faded.frame(), reference.frame());
        // The change lands between two frames, so anything kept from the 0.6 frame, such as an old
        // size, position or colour, would show as a difference in the second comparison.
        between(faded.bar);
        between(reference.bar);
        faded.effect()->setOpacity(level);
        qtEffect->setOpacity(level);
        QCOMPARE(faded.frame(), reference.frame());
    }
};

QTEST_MAIN(TestScrollBarFader)
#include "TestScrollBarFader.moc"
