/*
 * Feeds hand-built liquid rows to the contribution panel and its dialog and compares the texts
 * they show. One builder makes a row with the 70/30 split, the other a row with a given moisture;
 * setRows scales and formats them into a five-column table and a summary label, which the tests
 * read back as strings. The expected texts fix the rounding, the handling of bad scale factors and
 * the counting of sources.
 */
#include "analysis/water/LiquidComposition.h"
#include "ui/recipes/water/LiquidContributionDialog.h"
#include "ui/recipes/water/LiquidContributionPanelWidget.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <limits>

namespace {

// A plain 70/30 fallback liquid.
LiquidCompositionRow fallbackRow(const QString &name, double amount)
{
    // The row carries unscaled values; setRows applies the batch factor. A millilitre counts as a
    // gram here, so 40 ml gives 28 g of water and 12 g of solids.
    LiquidCompositionRow row;
    row.id = name.toLower();
    row.name = name;
    row.amount = amount;
    row.physicalMl = amount;
    row.fallbackWaterG = 0.7 * amount;
    row.fallbackSolidsG = 0.3 * amount;
    row.source = QStringLiteral("fallback");
    return row;
}

// A liquid with its own data sheet split.
LiquidCompositionRow specRow(const QString &name, double amount, double moisturePct)
{
    // Starting from the fallback row keeps the 70/30 figures in place, since both deltas are
    // measured against them. For 20 ml at 50 % moisture the water is 10 g against 14 g, a delta of
    // -4 g, and the dry matter 10 g against 6 g, a delta of +4 g.
    LiquidCompositionRow row = fallbackRow(name, amount);
    row.usesComposition = true;
    row.effectiveWaterG = amount * moisturePct / 100.0;
    row.effectiveDryMatterG = amount - row.effectiveWaterG;
    row.waterDeltaG = row.effectiveWaterG - row.fallbackWaterG;
    row.dryMatterDeltaG = row.effectiveDryMatterG - row.fallbackSolidsG;
    row.source = QStringLiteral("supplier_spec");
    return row;
}

QString cellText(const LiquidContributionPanelWidget &panel, int row, int column)
{
    // QTableWidget returns null for a cell that was never filled; the empty string then fails a
    // text comparison instead of crashing the test.
    const QTableWidgetItem *item = panel.table()->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestLiquidContributionPanel : public QObject
{
    Q_OBJECT

private slots:
    void amountsKeepADecimalBelowTen_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("waterText");
        // The decimals of the amount are chosen before rounding: 9.96 is below 10, so it prints as
        // 10.0, while exactly 10 prints without a decimal. Water keeps one decimal at these sizes:
        // 0.7 × 9.96 = 6.972 gives 7.0 and 0.7 × 123.4 = 86.38 gives 86.4.
        QTest::addRow("9.96 rounds up but keeps its decimal") << 9.96 << QStringLiteral("10.0 ml")
                                                              << QStringLiteral("7.0 g");
        QTest::addRow("exactly 10") << 10.0 << QStringLiteral("10 ml") << QStringLiteral("7.0 g");
        QTest::addRow("9.94") << 9.94 << QStringLiteral("9.9 ml") << QStringLiteral("7.0 g");
        QTest::addRow("large amount") << 123.4 << QStringLiteral("123 ml") << QStringLiteral("86.4 g");
    }

    void amountsKeepADecimalBelowTen()
    {
        QFETCH(double, amount);
        QFETCH(QString, amountText);
        QFETCH(QString, waterText);
        LiquidContributionPanelWidget panel;
        panel.setRows({fallbackRow(QStringLiteral("Milk"), amount)}, 1.0);
        QCOMPARE(panel.table()->rowCount(), 1);
        QCOMPARE(cellText(panel, 0, 0), QStringLiteral("Milk"));
        QCOMPARE(cellText(panel, 0, 1), amountText);
        QCOMPARE(cellText(panel, 0, 2), waterText);
        QVERIFY2(panel.summaryLabel()->text().startsWith(QStringLiteral("Total liquid: %1\n").arg(amountText)),
                 qPrintable(panel.summaryLabel()->text()));
    }

    void scaleFactorMultipliesEveryValue_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("waterText");
        QTest::addColumn<QString>("dryText");
        QTest::addRow("zero counts as one") << 0.0 << QStringLiteral("40 ml") << QStringLiteral("28.0 g")
                                            << QStringLiteral("12.0 g");
        QTest::addRow("negative counts as one") << -2.0 << QStringLiteral("40 ml") << QStringLiteral("28.0 g")
                                                << QStringLiteral("12.0 g");
        // NaN compares false with every number, so a check for factor <= 0 alone would let it
        // through into the products.
        QTest::addRow("not a number counts as one") << std::numeric_limits<double>::quiet_NaN()
                                                    << QStringLiteral("40 ml") << QStringLiteral("28.0 g")
                                                    << QStringLiteral("12.0 g");
        QTest::addRow("two and a half") << 2.5 << QStringLiteral("100 ml") << QStringLiteral("70.0 g")
                                        << QStringLiteral("30.0 g");
        // The decimal rule sees the scaled amount: 40 × 0.2 = 8 falls below 10 and gains a
        // decimal.
        QTest::addRow("quarter batch") << 0.2 << QStringLiteral("8.0 ml") << QStringLiteral("5.6 g")
                                       << QStringLiteral("2.4 g");
    }

    void scaleFactorMultipliesEveryValue()
    {
        QFETCH(double, factor);
        QFETCH(QString, amountText);
        QFETCH(QString, waterText);
        QFETCH(QString, dryText);
        LiquidContributionPanelWidget panel;
        panel.setRows({fallbackRow(QStringLiteral("Liver liquid"), 40.0)}, factor);
        QCOMPARE(cellText(panel, 0, 1), amountText);
        QCOMPARE(cellText(panel, 0, 2), waterText);
        QCOMPARE(cellText(panel, 0, 3), dryText);
        QCOMPARE(panel.summaryLabel()->text(),
                 QStringLiteral("Total liquid: %1\nEstimated water from liquids: %2\nEstimated dry matter from "
                                "liquids: %3\nSupplier/spec liquids: 0\nFallback liquids: 1")
                     .arg(amountText, waterText, dryText));
    }

    void specificationRowsExplainTheirDifference_data()
    {
        QTest::addColumn<double>("moisturePct");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("tooltip");
        QTest::addRow("drier than the fallback")
            << 50.0 << 1.0 << QStringLiteral("Δ vs 70/30 fallback: water -4.0 g, dry matter +4.0 g");
        QTest::addRow("wetter, scaled by two")
            << 90.0 << 2.0 << QStringLiteral("Δ vs 70/30 fallback: water +8.0 g, dry matter -8.0 g");
        QTest::addRow("same split has no tooltip") << 70.0 << 1.0 << QString();
    }

    void specificationRowsExplainTheirDifference()
    {
        QFETCH(double, moisturePct);
        QFETCH(double, factor);
        QFETCH(QString, tooltip);
        LiquidContributionPanelWidget panel;
        panel.setRows({specRow(QStringLiteral("Hydrolysate"), 20.0, moisturePct)}, factor);
        // The explanation belongs on the name and source cells; the amount cell must stay without
        // one.
        QCOMPARE(panel.table()->item(0, 0)->toolTip(), tooltip);
        QCOMPARE(panel.table()->item(0, 4)->toolTip(), tooltip);
        QVERIFY(panel.table()->item(0, 1)->toolTip().isEmpty());
        QCOMPARE(cellText(panel, 0, 4), MoistureModel::compositionSourceLabel(specRow(QString(), 1.0, 50.0)));
    }

    void zeroDifferenceKeepsItsPlusSign()
    {
        LiquidCompositionRow row = specRow(QStringLiteral("Syrup"), 10.0, 70.0);
        // At 70 % both deltas are zero, which would suppress the tooltip. Moving one of them away
        // from zero brings it back and shows how the other, still zero, is written.
        row.dryMatterDeltaG = -1.5;
        LiquidContributionPanelWidget panel;
        panel.setRows({row}, 1.0);
        QCOMPARE(panel.table()->item(0, 0)->toolTip(),
                 QStringLiteral("Δ vs 70/30 fallback: water +0.0 g, dry matter -1.5 g"));
    }

    void totalsCountSpecAndFallbackRows()
    {
        LiquidCompositionRow oil = fallbackRow(QStringLiteral("Salmon oil"), 30.0);
        // The source key alone turns this row into oil: its 21 g of fallback water stays in the
        // row, yet the panel must show no water and all 30 g as dry matter.
        oil.source = QStringLiteral("oil");
        LiquidContributionPanelWidget panel;
        panel.setRows({specRow(QStringLiteral("Hydrolysate"), 20.0, 50.0), fallbackRow(QStringLiteral("Milk"), 5.0), oil},
                      1.0);
        // The summary adds 10 + 3.5 + 0 = 13.5 g of water and 10 + 1.5 + 30 = 41.5 g of dry
        // matter, so the oil still counts in the sums.
        QCOMPARE(panel.table()->rowCount(), 3);
        QCOMPARE(cellText(panel, 2, 2), QStringLiteral("0.0 g"));
        QCOMPARE(cellText(panel, 2, 3), QStringLiteral("30.0 g"));
        // Oil is neither a data-sheet nor a fallback liquid.
        QCOMPARE(panel.summaryLabel()->text(),
                 QStringLiteral("Total liquid: 55 ml\nEstimated water from liquids: 13.5 g\nEstimated dry matter "
                                "from liquids: 41.5 g\nSupplier/spec liquids: 1\nFallback liquids: 1"));

        // An empty list must also clear what the previous call left, so the same panel is reused
        // here.
        panel.setRows({}, 1.0);
        QCOMPARE(panel.table()->rowCount(), 0);
        QVERIFY(panel.summaryLabel()->text().isEmpty());
    }

    void tableHeightCapAndDialog()
    {
        LiquidContributionPanelWidget panel;
        QCOMPARE(panel.table()->maximumHeight(), 160);
        panel.setExpandedTable(false);
        QCOMPARE(panel.table()->maximumHeight(), 160);

        LiquidContributionDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Liquid Contribution"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.size(), QSize(720, 420));
        // In its own window the table may grow past the 160 px cap of the inline panel.
        QVERIFY(dialog.panel()->table()->maximumHeight() > 160);
        dialog.setRows({fallbackRow(QStringLiteral("Milk"), 10.0)}, 2.5);
        QCOMPARE(cellText(*dialog.panel(), 0, 1), QStringLiteral("25 ml"));
        const QStringList headers = {QStringLiteral("Ingredient"), QStringLiteral("Amount"), QStringLiteral("Water"),
                                     QStringLiteral("Dry matter"), QStringLiteral("Source")};
        for (int c = 0; c < headers.size(); ++c)
            QCOMPARE(dialog.panel()->table()->horizontalHeaderItem(c)->text(), headers.at(c));
    }
};

QTEST_MAIN(TestLiquidContributionPanel)
#include "TestLiquidContributionPanel.moc"
