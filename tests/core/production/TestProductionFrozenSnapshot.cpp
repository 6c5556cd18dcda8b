#include "core/production/ProductionFrozenSnapshot.h"

#include "support/HeapInUse.h"

#include <QJsonArray>
#include <QtTest>

namespace {

/**
 * A section shaped as a breakdown is: 150 rows with their texts and a figure
 * each; `figure` is the value of row 7 and of the total, `rows` how many there are.
 */
QJsonObject section(double figure, int rows = 150)
{
    QJsonArray contributions;
    for (int i = 0; i < rows; ++i) {
        QJsonObject row;
        row.insert(QStringLiteral("id"), QStringLiteral("stage-%1").arg(i));
        row.insert(QStringLiteral("explanation"),
                   QStringLiteral("How the binding and the solubility of the mix set stage %1 of the score").arg(i));
        row.insert(QStringLiteral("arguments"), QJsonArray{QStringLiteral("fishmeal"), QStringLiteral("rice flour")});
        row.insert(QStringLiteral("points"), i == 7 ? figure : double(i));
        contributions.append(row);
    }
    QJsonObject breakdown;
    breakdown.insert(QStringLiteral("contributions"), contributions);
    breakdown.insert(QStringLiteral("finalScore"), figure);
    return breakdown;
}

} // namespace

class TestProductionFrozenSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void runSharesWhatItFrozeAlike_data();
    void runSharesWhatItFrozeAlike();
};

void TestProductionFrozenSnapshot::runSharesWhatItFrozeAlike_data()
{
    QTest::addColumn<double>("figure");
    QTest::addColumn<int>("rows");
    // At most: the share of the later run's own heap it still holds after sharing.
    QTest::addColumn<double>("heldAtMost");
    QTest::addRow("frozen alike") << 1.5 << 150 << 0.05;
    QTest::addRow("one figure differs") << 2.5 << 150 << 0.15;
    QTest::addRow("one row more") << 1.5 << 151 << 0.15;
    QTest::addRow("half the rows") << 2.5 << 75 << 0.2;
}

void TestProductionFrozenSnapshot::runSharesWhatItFrozeAlike()
{
    QFETCH(double, figure);
    QFETCH(int, rows);
    QFETCH(double, heldAtMost);
    if (!TestSupport::heapInUseAvailable())
        QSKIP("malloc gives no count of the heap in use here");

    ProductionFrozenSnapshot earlier;
    earlier.performanceBreakdown = section(1.5);
    earlier.explainabilityReport = section(1.5);
    const double before = TestSupport::heapInUse();
    auto fresh = std::make_unique<ProductionFrozenSnapshot>();
    // Built on their own, as a commit freezes them from its analysis.
    fresh->performanceBreakdown = section(figure, rows);
    fresh->explainabilityReport = section(figure, rows);
    const double own = TestSupport::heapInUse() - before;

    shareEvidenceWith(*fresh, earlier);

    const double held = TestSupport::heapInUse() - before;
    QVERIFY2(held <= heldAtMost * own, qPrintable(QStringLiteral("still holds %1 of its %2 bytes").arg(held).arg(own)));
    // What a reader of either run finds is what each froze.
    QCOMPARE(fresh->performanceBreakdown, section(figure, rows));
    QCOMPARE(fresh->explainabilityReport, section(figure, rows));
    QCOMPARE(earlier.performanceBreakdown, section(1.5));
    QVERIFY(fresh->interactionEvidence.isEmpty());
}

QTEST_GUILESS_MAIN(TestProductionFrozenSnapshot)
#include "TestProductionFrozenSnapshot.moc"
