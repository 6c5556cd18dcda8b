/*
 * Exercises the progress button through its public interface and through the pixels it paints.
 * Progress values go in through setProgress and are read back either as the stored number, as a
 * count of paint events, or as coloured pixels in a grabbed image. The theme test works on
 * application-wide state, so it puts an empty style sheet back once it has its picture.
 */
#include "ui/common/OptimizationProgressButton.h"
#include "ui/common/theme/StyleManager.h"
#include "support/ui/PaintCounter.h"

#include <QApplication>

#include <QImage>
#include <QtTest>

namespace {

// Runs several passes because handling one event can post another, such as a repaint requested by
// an update.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestOptimizationProgressButton : public QObject
{
    Q_OBJECT

private slots:
    void clampsProgress_data()
    {
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("stored");
        QTest::addRow("above one") << 1.7 << 1.0;
        QTest::addRow("below zero") << -0.3 << 0.0;
        QTest::addRow("inside") << 0.25 << 0.25;
    }

    void clampsProgress()
    {
        QFETCH(double, input);
        QFETCH(double, stored);
        OptimizationProgressButton button;
        button.setProgress(input);
        QCOMPARE(button.progress(), stored);
    }

    void repaintsOnlyOnRealChange()
    {
        OptimizationProgressButton button;
        PaintCounter counter;
        button.installEventFilter(&counter);
        button.resize(120, 30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setProgress(0.5);
        settle();

        // The first exposure and the step to 0.5 have painted by now, so the count that follows
        // belongs to the next setProgress alone.
        counter.paints = 0;
        // A difference of 1e-13 counts as no change: no paint may follow.
        button.setProgress(0.5000000000001);
        settle();
        QCOMPARE(counter.paints, 0);
        QCOMPARE(button.progress(), 0.5);

        button.setProgress(0.6);
        settle();
        QVERIFY(counter.paints > 0);
    }

    void fillWidthFollowsProgress_data()
    {
        QTest::addColumn<bool>("primary");
        QTest::addColumn<int>("buttonWidth");
        QTest::addColumn<double>("progress");
        QTest::addColumn<int>("filled");
        // The fill runs inside a one pixel edge on each side and is rounded up: (202 - 2) * 0.5 =
        // 100, and (102 - 2) * 0.333 = 33.3 gives 34.
        QTest::addRow("primary half of 202") << true << 202 << 0.5 << 100;
        QTest::addRow("plain half of 202") << false << 202 << 0.5 << 100;
        QTest::addRow("ceil of a fraction") << true << 102 << 0.333 << 34;
        QTest::addRow("full") << true << 102 << 1.0 << 100;
        QTest::addRow("nothing") << true << 102 << 0.0 << 0;
    }

    void fillWidthFollowsProgress()
    {
        QFETCH(bool, primary);
        QFETCH(int, buttonWidth);
        QFETCH(double, progress);
        QFETCH(int, filled);
        OptimizationProgressButton button;
        if (primary)
            button.setProperty("role", "primary");
        // Pure, far apart colours let the loop below tell the fill from the rest: red passes its
        // test, while white fails on green and blue fails on red.
        QPalette palette = button.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Button, Qt::blue);
        palette.setColor(QPalette::Highlight, Qt::red);
        button.setPalette(palette);
        button.resize(buttonWidth, 30);
        button.setProgress(progress);

        // One row at mid height is enough, since the fill grows sideways. grab() renders the
        // button without it being shown.
        const QImage image = button.grab().toImage();
        int reddish = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, image.height() / 2);
            if (c.red() > 150 && c.green() < 90)
                ++reddish;
        }
        QCOMPARE(reddish, filled);
    }

    void primaryLookFollowsTheTheme_data()
    {
        QTest::addColumn<StyleManager::Theme>("theme");
        QTest::addColumn<QColor>("fill");
        QTest::addRow("light") << StyleManager::Theme::Light << QColor(107, 114, 128);
        QTest::addRow("dark") << StyleManager::Theme::Dark << QColor(74, 80, 87);
        // The gold sheet paints primary buttons gold; the theme is still dark.
        QTest::addRow("gold") << StyleManager::Theme::QvnGold << QColor(74, 80, 87);
    }

    void primaryLookFollowsTheTheme()
    {
        QFETCH(StyleManager::Theme, theme);
        QFETCH(QColor, fill);
        StyleManager::instance()->applyTheme(qApp, theme);
        OptimizationProgressButton button;
        button.setProperty("role", "primary");
        button.resize(100, 30);
        const QImage image = button.grab().toImage();
        QCOMPARE(image.pixelColor(50, 15).rgb(), fill.rgb());
        // The sheet belongs to the application and would otherwise still style the buttons of
        // later tests.
        qApp->setStyleSheet(QString());
    }
};

QTEST_MAIN(TestOptimizationProgressButton)
#include "TestOptimizationProgressButton.moc"
