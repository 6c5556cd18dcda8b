/*
 * Checks the evidence rows that insightsEvidenceRows builds from a composition insight and an
 * optional map of records. One test holds the scores fixed and varies the row, the binding text
 * and whether records exist, then compares the value text. The other passes no map and pins the
 * order of the nine metric keys.
 */
#include "workbench/insights/cards/InsightsEvidenceAffordances.h"

#include <QtTest>

namespace {

MetricEvidence record(int kind)
{
    MetricEvidence evidence;
    evidence.kind = kind;
    evidence.evaluable = true;
    return evidence;
}

} // namespace

class TestInsightsEvidenceAffordances : public QObject
{
    Q_OBJECT

private slots:
    void valueTexts_data();
    void valueTexts();
    void withoutMapEveryRowClears();
};

void TestInsightsEvidenceAffordances::valueTexts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("valueText");

    QTest::addRow("binding with its text") << int(InsightsEvidenceSlot::Binding) << "Firm" << true << "73 · Firm";
    // Two spaces count as no text, so the separator is dropped as well.
    QTest::addRow("binding, blank text") << int(InsightsEvidenceSlot::Binding) << "  " << true << "73";
    QTest::addRow("binding, empty text") << int(InsightsEvidenceSlot::Binding) << "" << true << "73";
    QTest::addRow("binding without a record") << int(InsightsEvidenceSlot::Binding) << "Firm" << false << "";
    QTest::addRow("buoyancy, no text") << int(InsightsEvidenceSlot::Buoyancy) << "Firm" << true << "42";
    QTest::addRow("lift reads buoyancy") << int(InsightsEvidenceSlot::Lift) << "" << true << "42";
    QTest::addRow("density score / 100") << int(InsightsEvidenceSlot::Density) << "" << true << "66";
}

void TestInsightsEvidenceAffordances::valueTexts()
{
    QFETCH(int, slot);
    QFETCH(QString, detail);
    QFETCH(bool, recorded);
    QFETCH(QString, valueText);

    RecipeCompositionInsight insight;
    // Binding is a fraction, so 0.734 reads 73, while density is already out of 100 and 65.6
    // rounds up to 66.
    insight.bindingScore = 0.734;
    insight.bindingText = detail;
    insight.buoyancyScore = 42.4;
    insight.densityScore = 65.6;
    MetricEvidenceMap map;
    if (recorded) {
        map.insert(QStringLiteral("binding"), record(1));
        map.insert(QStringLiteral("buoyancy"), record(2));
        map.insert(QStringLiteral("density"), record(3));
    }
    // The map is passed even when empty, so the unrecorded row tests a missing record, not a
    // missing map.
    const QList<InsightsEvidenceRow> rows = insightsEvidenceRows(insight, &map);
    QCOMPARE(rows.size(), 9);
    // The slot's number doubles as the row index, so the enum and the list must keep the same
    // order.
    const InsightsEvidenceRow &row = rows.at(slot);
    QCOMPARE(int(row.slot), slot);
    QCOMPARE(row.evidence.has_value(), recorded);
    QCOMPARE(row.valueText, valueText);
}

void TestInsightsEvidenceAffordances::withoutMapEveryRowClears()
{
    const QList<InsightsEvidenceRow> rows = insightsEvidenceRows(RecipeCompositionInsight(), nullptr);
    QCOMPARE(rows.size(), 9);
    // Buoyancy stands twice because two rows read that one record.
    const QStringList keys = {"binding", "solubility", "digestibility", "fat_oil", "hardness",
                              "leakage", "buoyancy",   "buoyancy",      "density"};
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).metricKey, keys.at(i));
        QVERIFY(!rows.at(i).evidence);
        QVERIFY(!rows.at(i).label.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestInsightsEvidenceAffordances)
#include "TestInsightsEvidenceAffordances.moc"
