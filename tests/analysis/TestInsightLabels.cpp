#include "analysis/insights/InsightLabels.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QTest>

class TestInsightLabels : public QObject
{
    Q_OBJECT

private slots:
    void fiveLevel_data();
    void fiveLevel();
    void hardness_data();
    void hardness();
    void confidence_data();
    void confidence();
    void hookbaitQuality_data();
    void hookbaitQuality();
    void profileRowsByBaitType_data();
    void profileRowsByBaitType();
};

void TestInsightLabels::fiveLevel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addRow("negative") << -0.1 << QStringLiteral("None");
    QTest::addRow("just below 0.15") << 0.1499 << QStringLiteral("None");
    QTest::addRow("0.15") << 0.15 << QStringLiteral("Low");
    QTest::addRow("0.3") << 0.3 << QStringLiteral("Medium");
    QTest::addRow("0.5") << 0.5 << QStringLiteral("High");
    QTest::addRow("0.75") << 0.75 << QStringLiteral("Very High");
}

void TestInsightLabels::fiveLevel()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(fiveLevelLabel(value), label);
}

void TestInsightLabels::hardness_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addRow("0.19") << 0.19 << QStringLiteral("Very Soft");
    QTest::addRow("0.2") << 0.2 << QStringLiteral("Soft");
    QTest::addRow("0.35") << 0.35 << QStringLiteral("Medium");
    QTest::addRow("0.5") << 0.5 << QStringLiteral("Firm");
    QTest::addRow("0.65") << 0.65 << QStringLiteral("Hard");
    QTest::addRow("0.79") << 0.79 << QStringLiteral("Hard");
    QTest::addRow("0.8") << 0.8 << QStringLiteral("Very Hard");
}

void TestInsightLabels::hardness()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(hardnessLabel(value), label);
}

void TestInsightLabels::confidence_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addRow("0.39") << 0.39 << QStringLiteral("Low");
    QTest::addRow("0.4") << 0.4 << QStringLiteral("Medium");
    QTest::addRow("0.69") << 0.69 << QStringLiteral("Medium");
    QTest::addRow("0.7") << 0.7 << QStringLiteral("High");
}

void TestInsightLabels::confidence()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(confidenceLevelLabel(value), label);
}

void TestInsightLabels::hookbaitQuality_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("label");
    QTest::addRow("120 clamped") << 120.0 << QStringLiteral("Elite");
    QTest::addRow("70") << 70.0 << QStringLiteral("Very Good");
    QTest::addRow("65") << 65.0 << QStringLiteral("Good");
    QTest::addRow("58") << 58.0 << QStringLiteral("Average");
    QTest::addRow("48") << 48.0 << QStringLiteral("Problematic");
    QTest::addRow("-5") << -5.0 << QStringLiteral("Problematic");
}

void TestInsightLabels::hookbaitQuality()
{
    QFETCH(double, score);
    QFETCH(QString, label);
    QCOMPARE(hookbaitQualityLabel(score), label);
    RecipeCompositionInsight insight;
    RecipeInsightsService::assignHookbaitQualityLabel(insight, score);
    QCOMPARE(insight.qualityLabel, label);
}

void TestInsightLabels::profileRowsByBaitType_data()
{
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QStringList>("rows");
    const QStringList full{QStringLiteral("Seasonal performance: S"), QStringLiteral("Feeding strategy: T"),
                           QStringLiteral("Water type suitability: W")};
    QTest::addRow("boilie") << 0 << full;
    QTest::addRow("wafter") << 1 << full;
    QTest::addRow("pop-up has no feeding strategy")
        << 2 << QStringList{QStringLiteral("Seasonal performance: S"), QStringLiteral("Water type suitability: W")};
    // A stored integer converts through the one rule: an unknown one is a boilie.
    QTest::addRow("unknown stored type reads as a boilie") << 7 << full;
}

void TestInsightLabels::profileRowsByBaitType()
{
    QFETCH(int, storedType);
    QFETCH(QStringList, rows);
    const BaitType baitType = baitTypeFromInt(storedType);
    QCOMPARE(profileRows(baitType, QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("W")), rows);
    RecipeCompositionInsight insight;
    insight.behaviourInsights << QStringLiteral("earlier row");
    RecipeInsightsService::addProfileRows(insight, baitType, QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("W"));
    QCOMPARE(insight.behaviourInsights, QStringList{"earlier row"} + rows);
}

QTEST_GUILESS_MAIN(TestInsightLabels)
#include "TestInsightLabels.moc"
#include "core/BaitType.h"
