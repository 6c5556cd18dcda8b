/*
 * Checks the porosity figure, the word it is rated with, the treatment of hookbaits and the debug
 * trace. The value tests call the formula directly and compare it with hand-worked sums, while the
 * later tests go through the full estimate, which adds the bait type and the logging. One input,
 * binding 0.4 on 1000 g of dry mix, returns in several tests, so its result of about 0.278 links
 * them.
 */
#include "analysis/insights/PorosityEstimate.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <cmath>

using namespace RecipeInsightsService;

class TestPorosityEstimate : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void rating_data();
    void rating();
    void hookbaitPassGivesNoPorosity();
    void traceOnlyWithSwitch();
};

void TestPorosityEstimate::value_data()
{
    QTest::addColumn<double>("binding");
    QTest::addColumn<double>("hardness");
    QTest::addColumn<double>("oil");
    QTest::addColumn<double>("binderGrams");
    QTest::addColumn<double>("birdfoodGrams");
    // Written as factor * openness + 0.06, where the factor is 1 - 0.52 * sealing. For the first
    // row that is 0.94592 * 0.23 + 0.06 = 0.27756.
    QTest::addColumn<double>("expected");
    // Openness 0.23 (binding fit only), sealing 0.104.
    QTest::addRow("binding fit only") << 0.4 << 0.0 << 0.0 << 0.0 << 0.0 << (1 - 0.52 * 0.104) * 0.23 + 0.06;
    // Sealing 0.84: openness (binding fit 0) is multiplied by 0.5632.
    QTest::addRow("heavy sealing") << 1.0 << 1.0 << 1.0 << 500.0 << 200.0 << 0.5632 * (0.62 * 0.22) + 0.06;
    // Sealing above 1 counts as 1 (factor 0.48).
    QTest::addRow("sealing above 1") << 1.0 << 1.0 << 1.0 << 1500.0 << 200.0 << 0.48 * (0.62 * 0.22) + 0.06;
}

void TestPorosityEstimate::value()
{
    QFETCH(double, binding);
    QFETCH(double, hardness);
    QFETCH(double, oil);
    QFETCH(double, binderGrams);
    QFETCH(double, birdfoodGrams);
    QFETCH(double, expected);
    PorosityInputs in;
    in.binding = binding;
    in.hardness = hardness;
    in.oil = oil;
    // With 1000 g of dry mix, grams turn into shares by moving the decimal point: 500 g of binder
    // is a share of 0.5, and 1500 g gives 1.5, which drives sealing past its cap.
    in.dryGrams = 1000.0;
    // A zero amount leaves the group out of the map altogether, so those rows also cover a role
    // that is absent.
    if (binderGrams > 0)
        in.roleGroups.insert(QStringLiteral("binder"), binderGrams);
    if (birdfoodGrams > 0)
        in.roleGroups.insert(QStringLiteral("birdfood"), birdfoodGrams);
    const double actual = porosityValue(in);
    QVERIFY2(std::abs(actual - expected) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(actual).arg(expected)));
}

void TestPorosityEstimate::rating_data()
{
    QTest::addColumn<double>("porosity");
    QTest::addColumn<QString>("rating");
    // Each threshold belongs to the higher rating: 0.149 is still "None", while exactly 0.15 is
    // already "Low".
    QTest::addRow("0.149") << 0.149 << QStringLiteral("None");
    QTest::addRow("0.15") << 0.15 << QStringLiteral("Low");
    QTest::addRow("0.3") << 0.3 << QStringLiteral("Medium");
    QTest::addRow("0.5") << 0.5 << QStringLiteral("High");
    QTest::addRow("0.75") << 0.75 << QStringLiteral("Very High");
}

void TestPorosityEstimate::rating()
{
    QFETCH(double, porosity);
    QFETCH(QString, rating);
    QCOMPARE(porosityRating(porosity), rating);
}

void TestPorosityEstimate::hookbaitPassGivesNoPorosity()
{
    PorosityInputs in;
    in.binding = 0.4;
    in.dryGrams = 1000.0;
    // The same inputs rate "Low" as a boilie below, so the zero score and empty rating here come
    // from the bait type and not from the mix.
    for (BaitType baitType : {BaitType::Wafter, BaitType::Popup}) {
        const PorosityEstimate estimate = estimatePorosity(in, QStringLiteral("r"), baitType);
        QCOMPARE(estimate.score, 0.0);
        QVERIFY(estimate.rating.isEmpty());
    }
    const PorosityEstimate boilie = estimatePorosity(in, QStringLiteral("r"), BaitType::Boilie);
    QCOMPARE(boilie.rating, QStringLiteral("Low"));
    // No dry grams: every fraction is 0, the floor of 0.06 stays.
    in.dryGrams = 0.0;
    // Binding has to be cleared as well, because it opens the matrix without any role group: 0.4
    // alone lifts the result from 0.06 to about 0.278.
    in.binding = 0.0;
    QCOMPARE(estimatePorosity(in, QStringLiteral("r"), BaitType::Boilie).score, 0.06);
}

void TestPorosityEstimate::traceOnlyWithSwitch()
{
    PorosityInputs in;
    in.binding = 0.4;
    in.dryGrams = 1000.0;
    {
        AnalysisLogCapture capture;
        // The switch lives only as long as this block, so it cannot reach the traced half of the
        // test.
        const ScopedSwitch off("QVN_DEBUG_POROSITY");
        estimatePorosity(in, QStringLiteral("Plain"), BaitType::Boilie);
        QVERIFY(capture.containing(QStringLiteral("[POROSITY_TRACE]")).isEmpty());
    }
    {
        AnalysisLogCapture capture;
        {
            const ScopedSwitch on("QVN_DEBUG_POROSITY", "1");
            estimatePorosity(in, QStringLiteral("Traced"), BaitType::Boilie);
            estimatePorosity(in, QStringLiteral("Traced"), BaitType::Boilie);
        }
        // Two estimates ran under the switch: the environment check is logged once for both, the
        // trace once for each.
        QCOMPARE(capture.containing(QStringLiteral("[POROSITY_ENV_CHECK]")).size(), 1);
        const QStringList traces = capture.containing(QStringLiteral("[POROSITY_TRACE]"));
        QCOMPARE(traces.size(), 2);
        // 0.278 is the 0.27756 of the "binding fit only" row at three decimals, so a change to the
        // formula has to be followed here too.
        QVERIFY2(traces.first().contains(QStringLiteral("recipe=Traced porosity=0.278 rating=Low binding=0.400")),
                 qPrintable(traces.first()));
        QVERIFY(traces.first().contains(QStringLiteral("sealing=0.104")));
    }
}

QTEST_GUILESS_MAIN(TestPorosityEstimate)
#include "TestPorosityEstimate.moc"
