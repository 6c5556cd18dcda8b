/*
 * Fixes the order of improvement advice for a goal. diagnosisPriority gives an item a number for
 * the goal, where lower comes first and 100 means no preference; priorityTextRank turns the
 * severity word into a number, where higher comes first. sortAdviceByGoal orders by severity, goal
 * priority, rule order and rule key, and cuts the list to a limit.
 */
#include "analysis/metrics/GoalProfile.h"
#include "core/RecipeImprovementAdvice.h"

#include <QTest>

namespace {

/** An item written as "priority|rule key|metric|category|rule order". */
RecipeImprovementItem item(const QString &text)
{
    // value() returns an empty string for a missing part, so trailing fields can be left out:
    // "Low|improve.b|" gets category 0 and rule order 1000. Text that is not a number becomes 0.
    const QStringList parts = text.split(QLatin1Char('|'));
    RecipeImprovementItem result;
    result.priorityText = parts.value(0);
    result.ruleKey = parts.value(1);
    result.targetMetric = parts.value(2);
    result.category = parts.value(3).isEmpty() ? 0 : parts.value(3).toInt();
    result.ruleOrder = parts.value(4).isEmpty() ? 1000 : parts.value(4).toInt();
    return result;
}

} // namespace

class TestGoalDiagnosisPriority : public QObject
{
    Q_OBJECT
private slots:
    void priority_data()
    {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("priority");
        QTest::addRow("attraction: solubility metric") << "attraction" << "Medium||solubility" << 10;
        QTest::addRow("attraction: low solubility rule") << "attraction" << "Medium|improve.low_solubility|" << 10;
        QTest::addRow("attraction: leakage metric") << "attraction" << "Medium||leakage" << 20;
        // The metric is empty here, and category 2 is what earns the 30.
        QTest::addRow("attraction: energy category") << "attraction" << "Low|improve.other||2" << 30;
        QTest::addRow("attraction: binding") << "attraction" << "High|improve.low_binding|binding" << 100;
        QTest::addRow("digestibility: its rule") << "digestibility" << "Low|improve.low_digestibility|" << 10;
        QTest::addRow("digestibility: metric") << "digestibility" << "Low|improve.x|digestibility" << 20;
        // The amino limit rule is exempt from the metric match, which gives 20 in the row above.
        QTest::addRow("digestibility: amino limit about digestibility falls through")
            << "digestibility" << "Low|improve.amino_limit|digestibility" << 100;
        QTest::addRow("digestibility: low solubility") << "digestibility" << "Low|improve.low_solubility|" << 40;
        QTest::addRow("structural robustness: binding") << "structural_robustness" << "Low||binding" << 10;
        QTest::addRow("structural robustness: too hard") << "structural_robustness" << "Low|improve.too_hard|" << 20;
        QTest::addRow("structural robustness: high solubility")
            << "structural_robustness" << "Low|improve.high_solubility|" << 30;
        QTest::addRow("hardness: leakage") << "hardness" << "Low||leakage" << 30;
        QTest::addRow("hardness: binding") << "hardness" << "Low||binding" << 20;
        // Rule keys are trimmed and matched without regard to case. The goal id is case-sensitive,
        // so Hardness in the last row ends at 100.
        QTest::addRow("hardness: rule in capitals with spaces") << "hardness" << "Low| IMPROVE.TOO_HARD |" << 10;
        QTest::addRow("balanced ranks all alike") << "balanced" << "High||solubility" << 100;
        QTest::addRow("none ranks all alike") << "none" << "High||binding" << 100;
        QTest::addRow("legacy goal ranks all alike") << "legacy_freezer" << "High||binding" << 100;
        QTest::addRow("unknown goal ranks all alike") << "Hardness" << "High||hardness" << 100;
    }
    void priority()
    {
        QFETCH(QString, goal);
        QFETCH(QString, item);
        // The fetched QString named item hides the helper function, so the leading :: is needed to
        // reach it.
        QTEST(GoalProfile::diagnosisPriority(goal, ::item(item)), "priority");
    }

    void textRank_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rank");
        QTest::addRow("High in capitals with spaces") << " HIGH " << 3;
        QTest::addRow("medium") << "Medium" << 2;
        QTest::addRow("low") << "low" << 1;
        QTest::addRow("other text") << "Critical" << 0;
        QTest::addRow("empty") << "" << 0;
    }
    void textRank()
    {
        QFETCH(QString, text);
        QTEST(GoalProfile::priorityTextRank(text), "rank");
    }

    void sortAdvice_data()
    {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("order"); // rule keys after sorting

        // Solubility has goal priority 10 and binding 100, but High (3) beats Medium (2) before
        // the goal is considered.
        QTest::addRow("severity decides before the goal")
            << "attraction" << QStringList{"Medium|improve.low_solubility|solubility", "High|improve.low_binding|binding"}
            << 3 << QStringList{"improve.low_binding", "improve.low_solubility"};
        // Solubility (10) goes ahead of leakage (20), so improve.a overtakes improve.b.
        QTest::addRow("goal priority within one severity")
            << "attraction" << QStringList{"Medium|improve.b|leakage", "Medium|improve.a|solubility"} << 3
            << QStringList{"improve.a", "improve.b"};
        // The larger rule order goes first, so 9 precedes 5. Among the three items at 5 the key
        // decides by code unit, and a capital I (0x49) sorts before a small i (0x69).
        QTest::addRow("rule order, then rule key by code units")
            << "balanced"
            << QStringList{"Low|improve.too_hard||0|5", "Low|improve.low_binding||0|5", "Low|Improve.Z||0|5",
                           "Low|improve.zzz||0|9"}
            << 10 << QStringList{"improve.zzz", "Improve.Z", "improve.low_binding", "improve.too_hard"};
        QTest::addRow("unknown severity ranks below low")
            << "none" << QStringList{"Critical|improve.a|", "Low|improve.b|"} << 3 << QStringList{"improve.b", "improve.a"};
        // improve.b leads by severity. Then improve.d comes before improve.a against the order of
        // their keys, because hardness ranks ahead of binding for this goal. The two items without
        // a metric are cut.
        QTest::addRow("limit 3 keeps the first three of five")
            << "hardness"
            << QStringList{"Low|improve.e|", "Low|improve.d|hardness", "Low|improve.c|", "High|improve.b|",
                           "Low|improve.a|binding"}
            << 3 << QStringList{"improve.b", "improve.d", "improve.a"};
        QTest::addRow("limit above the length keeps all")
            << "hardness" << QStringList{"Low|improve.b|", "Low|improve.a|"} << 3 << QStringList{"improve.a", "improve.b"};
        QTest::addRow("limit 0 empties") << "hardness" << QStringList{"Low|improve.a|"} << 0 << QStringList();
        QTest::addRow("negative limit empties") << "hardness" << QStringList{"Low|improve.a|"} << -1 << QStringList();
        // Without the trimming the goal would be unknown, both items would rank 100 and the key
        // would put improve.a first.
        QTest::addRow("goal id is trimmed")
            << " hardness " << QStringList{"Low|improve.a|binding", "Low|improve.b|hardness"} << 3
            << QStringList{"improve.b", "improve.a"};
    }
    void sortAdvice()
    {
        QFETCH(QString, goal);
        QFETCH(QStringList, items);
        QFETCH(int, limit);
        QList<RecipeImprovementItem> list;
        for (const QString &written : items)
            list << item(written);
        // The call reorders and shortens the list itself, so the keys are collected only
        // afterwards.
        GoalProfile::sortAdviceByGoal(list, limit, goal);
        QStringList order;
        for (const RecipeImprovementItem &sorted : list)
            order << sorted.ruleKey;
        QTEST(order, "order");
    }

    void equalItemsKeepTheirOrder()
    {
        QList<RecipeImprovementItem> list;
        for (const char *title : {"first", "second", "third"}) {
            // The entries tie on severity, goal priority, rule order and key. Only a stable sort
            // keeps such items in input order; std::sort gives no such promise.
            RecipeImprovementItem entry = item(QStringLiteral("Medium|improve.same|binding"));
            entry.title = QString::fromLatin1(title);
            list << entry;
        }
        GoalProfile::sortAdviceByGoal(list, 3, QStringLiteral("attraction"));
        // The size comes first because at() must not be called with an index past the end.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).title, QStringLiteral("first"));
        QCOMPARE(list.at(1).title, QStringLiteral("second"));
        QCOMPARE(list.at(2).title, QStringLiteral("third"));
    }
};

// This main creates a QCoreApplication, so the test needs no display. The moc file is included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestGoalDiagnosisPriority)
#include "TestGoalDiagnosisPriority.moc"
