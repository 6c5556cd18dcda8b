/*
 * Pins how RecipeConfidence turns a score into a level, and a level into a label and a key. Qt
 * Test calls each function ending in _data first, then runs the slot of the matching name once per
 * row. Levels travel as plain int, so a row can also hold numbers outside the named levels.
 */
#include "analysis/metrics/RecipeConfidence.h"

#include <QTest>

#include <limits>

class TestConfidenceLevels : public QObject
{
    Q_OBJECT
private slots:
    void levelForValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("applicable");
        QTest::addColumn<int>("level");
        // A bound belongs to the better level: 0.90 gives 0, while 0.8999 drops to 1.
        QTest::addRow("0.90 on the bound") << 0.90 << true << 0;
        QTest::addRow("0.8999") << 0.8999 << true << 1;
        QTest::addRow("0.75") << 0.75 << true << 1;
        QTest::addRow("0.7499") << 0.7499 << true << 2;
        QTest::addRow("0.55") << 0.55 << true << 2;
        QTest::addRow("0.30") << 0.30 << true << 3;
        QTest::addRow("0.2999") << 0.2999 << true << 4;
        // NaN fails each ordered comparison with a bound, yet it must end in a defined level: 4,
        // like a score below 0.30.
        QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true << 4;
        QTest::addRow("1.7 clamps") << 1.7 << true << 0;
        QTest::addRow("negative") << -0.4 << true << 4;
        // The flag outranks the score, as 0.95 alone would give 0.
        QTest::addRow("not applicable") << 0.95 << false << 5;
    }
    void levelForValue()
    {
        QFETCH(double, value);
        QFETCH(bool, applicable);
        QFETCH(int, level);
        QCOMPARE(int(RecipeConfidence::levelForValue(value, applicable)), level);
    }

    void labelsAndKeys_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("key");
        QTest::addRow("0") << 0 << "Very High" << "very_high";
        QTest::addRow("1") << 1 << "High" << "high";
        QTest::addRow("2") << 2 << "Moderate" << "moderate";
        QTest::addRow("3") << 3 << "Limited" << "limited";
        QTest::addRow("4") << 4 << "Low" << "low";
        QTest::addRow("5") << 5 << "Not applicable" << "not_applicable";
        // Numbers outside 0 to 5 fall back to the lowest confidence instead of an empty text.
        QTest::addRow("7 reads low") << 7 << "Low" << "low";
        QTest::addRow("-1 reads low") << -1 << "Low" << "low";
    }
    void labelsAndKeys()
    {
        QFETCH(int, level);
        QFETCH(QString, label);
        QFETCH(QString, key);
        QCOMPARE(RecipeConfidence::levelLabel(static_cast<RecipeConfidenceLevel>(level)), label);
        QCOMPARE(RecipeConfidence::levelKey(static_cast<RecipeConfidenceLevel>(level)), key);
    }
};

QTEST_GUILESS_MAIN(TestConfidenceLevels)
#include "TestConfidenceLevels.moc"
