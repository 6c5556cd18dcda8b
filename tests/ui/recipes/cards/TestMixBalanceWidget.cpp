/*
 * Checks a panel of four balance bars and the segmented bar itself under Qt Test. The layout test
 * feeds a live panel a series of widths, then reads both its column flag and the grid cell of each
 * bar, so flag and layout have to agree. The bar tests go from numbers to pixels: first the static
 * helpers for the lit count and the segment rectangles, then a grabbed image sampled at rectangles
 * from the same helper. No widget is shared between tests.
 */
#include "ui/common/theme/StyleManager.h"
#include "ui/recipes/cards/MixBalanceBar.h"
#include "ui/recipes/cards/MixBalanceWidget.h"

#include <QGridLayout>
#include <QtTest>

#include <limits>

namespace {

// Row and column of `bar` in the panel's grid.
QPoint cellOf(MixBalanceWidget &panel, QWidget *bar)
{
    // The returned point holds the column in x and the row in y, so QPoint(1, 0) is the second
    // column of the first row. The panel must have a child named mixBalanceGridHost that carries a
    // QGridLayout.
    auto *grid = qobject_cast<QGridLayout *>(panel.findChild<QWidget *>(QStringLiteral("mixBalanceGridHost"))->layout());
    // For a bar outside the grid, indexOf gives -1 and getItemPosition leaves these values alone,
    // so the result is (-1, -1) and matches no expected cell.
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(bar), &row, &column, &rowSpan, &columnSpan);
    return QPoint(column, row);
}

} // namespace

class TestMixBalanceWidget : public QObject
{
    Q_OBJECT

private slots:
    void columnsFollowTheWidthWithHysteresis_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("twoColumns");
        QTest::addRow("first 419 gives one") << QList<int>{419} << false;
        QTest::addRow("first 420 gives two") << QList<int>{420} << true;
        QTest::addRow("419 then 420 gives two") << QList<int>{419, 420} << true;
        QTest::addRow("one column stays below 420") << QList<int>{300, 419} << false;
        // With two columns up, falling below 420 is not enough to lose them: 381 keeps two and 380
        // gives one. The order of the widths therefore matters.
        QTest::addRow("two then 381 keeps two") << QList<int>{419, 420, 381} << true;
        QTest::addRow("two then 380 gives one") << QList<int>{419, 420, 381, 380} << false;
    }

    void columnsFollowTheWidthWithHysteresis()
    {
        QFETCH(QList<int>, widths);
        QFETCH(bool, twoColumns);
        MixBalanceWidget panel;
        // Qt holds back resize events for a hidden widget, so without show() the panel would not
        // react to each width in turn.
        panel.show();
        for (int w : widths) {
            panel.resize(w, panel.height());
            // A minimum size could clamp the resize, and the threshold would then be tested at a
            // different width.
            QCOMPARE(panel.width(), w);
        }
        QCOMPARE(panel.twoColumns(), twoColumns);
        const QPoint leakage = cellOf(panel, panel.leakageBar());
        const QPoint energy = cellOf(panel, panel.energyBar());
        // Two columns fill row by row: structure and leakage, then digestibility and energy. One
        // column keeps that same order from top to bottom.
        QCOMPARE(cellOf(panel, panel.structureBar()), QPoint(0, 0));
        QCOMPARE(leakage, twoColumns ? QPoint(1, 0) : QPoint(0, 1));
        QCOMPARE(cellOf(panel, panel.digestibilityBar()), twoColumns ? QPoint(0, 1) : QPoint(0, 2));
        QCOMPARE(energy, twoColumns ? QPoint(1, 1) : QPoint(0, 3));
    }

    void activeSegments_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<int>("lit");
        // Ten segments: 0.74 gives 7.4 and rounds to 7, 0.75 gives 7.5 and rounds to 8, and 0.05
        // gives 0.5 and rounds to 1.
        QTest::addRow("0.74") << 0.74 << true << 7;
        QTest::addRow("0.75 rounds half up") << 0.75 << true << 8;
        QTest::addRow("0.05 lights one") << 0.05 << true << 1;
        QTest::addRow("above one lights all") << 1.7 << true << 10;
        QTest::addRow("negative lights none") << -0.3 << true << 0;
        QTest::addRow("no value lights none") << 0.9 << false << 0;
        // NaN compares false with every bound, so a range clamp alone need not catch it; zero is
        // expected even though hasValue is true.
        QTest::addRow("not a number lights none") << std::numeric_limits<double>::quiet_NaN() << true << 0;
    }

    void activeSegments()
    {
        QFETCH(double, value);
        QFETCH(bool, hasValue);
        QFETCH(int, lit);
        QCOMPARE(MixBalanceBar::activeSegments(value, hasValue), lit);
    }

    void segmentGeometry_data()
    {
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<int>("segmentWidth");
        QTest::addRow("20 px bar") << 20 << 1;
        // Nine 1 px gaps alone exceed 5 px, so the width falls back to 1 px and the segments run
        // past the bar's right edge.
        QTest::addRow("5 px bar still 1 px") << 5 << 1;
        QTest::addRow("109 px bar") << 109 << 10;
        // (118 - 9) / 10 is 10.9 and is cut to 10; the spare pixels stay free at the right end.
        QTest::addRow("118 px bar truncates") << 118 << 10;
    }

    void segmentGeometry()
    {
        QFETCH(int, barWidth);
        QFETCH(int, segmentWidth);
        const QRect bar(1, 14, barWidth, 8);
        for (int i = 0; i < MixBalanceBar::kSegments; ++i) {
            const QRect r = MixBalanceBar::segmentRect(bar, i);
            QCOMPARE(r.width(), segmentWidth);
            QCOMPARE(r.left(), 1 + i * (segmentWidth + 1));
            QCOMPARE(r.top(), 14);
            QCOMPARE(r.height(), 8);
        }
    }

    void barPaintsLitAndUnlitSegments()
    {
        MixBalanceBar bar(QStringLiteral("Structure"));
        QCOMPARE(bar.objectName(), QStringLiteral("mixBalanceBar"));
        QVERIFY(!bar.hasValue());
        bar.resize(211, 32);
        bar.setValue(0.75);
        const QImage image = bar.grab().toImage();
        const int fontHeight = bar.fontMetrics().height();
        // Has to match the area the bar paints its segments in, below the label text. At 211 px
        // wide it is 209 px, which gives segments of (209 - 9) / 10 = 20 px.
        const QRect area(1, fontHeight + 2, bar.width() - 2, std::max(6, bar.height() - fontHeight - 4));
        const qreal ratio = image.devicePixelRatio();
        auto centre = [&](int i) {
            // Segment rectangles are in logical pixels while the grabbed image is in device
            // pixels, hence the scaling by the ratio.
            const QPoint p = MixBalanceBar::segmentRect(area, i).center();
            return image.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
        };
        for (int i = 0; i < MixBalanceBar::kSegments; ++i) {
            const bool lit = i < 8;
            const QColor expected = StyleManager::balanceBarColor(i, MixBalanceBar::kSegments, lit);
            if (lit) {
                QVERIFY2(centre(i).rgb() == expected.rgb(),
                         qPrintable(QStringLiteral("segment %1: %2 vs %3").arg(i).arg(centre(i).name(), expected.name())));
            } else {
                // An unlit segment only has to differ from the lit colour of the same index; its
                // exact shade is not pinned.
                QVERIFY2(centre(i).rgb() != StyleManager::balanceBarColor(i, MixBalanceBar::kSegments, true).rgb(),
                         qPrintable(QStringLiteral("segment %1 should be unlit").arg(i)));
            }
        }
    }

    void panelNamesAndTexts()
    {
        MixBalanceWidget panel;
        QCOMPARE(panel.objectName(), QStringLiteral("mixBalanceWidget"));
        QCOMPARE(panel.accessibleName(), QStringLiteral("Mix balance"));
        QCOMPARE(panel.structureBar()->objectName(), QStringLiteral("mixBalanceStructureBar"));
        QCOMPARE(panel.energyBar()->objectName(), QStringLiteral("mixBalanceEnergyBar"));
        QCOMPARE(panel.energyBar()->label(), QStringLiteral("Fat & Oil Load"));
        QCOMPARE(panel.digestibilityBar()->label(), QStringLiteral("Digestibility Index"));
        QVERIFY(panel.toolTip().contains(QStringLiteral("not an overall pass/fail verdict")));
        QVERIFY(panel.leakageBar()->toolTip().contains(QStringLiteral("not an overall pass/fail verdict")));
        QVERIFY(panel.twoColumns());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include below is required
// because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestMixBalanceWidget)
#include "TestMixBalanceWidget.moc"
