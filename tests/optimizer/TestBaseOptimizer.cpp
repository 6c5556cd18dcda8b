/*
 * Reads a text into a bait kind, checks that exactly one of the three predicates holds for it, and
 * checks which of two scores is shown for that kind. Each row passes through the same conversion,
 * so the predicates and the score choice are tested on one reading.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "optimizer/BaitTypePredicates.h"
#include "optimizer/BaseOptimizer.h"

#include <QTest>

class TestBaseOptimizer : public QObject
{
    Q_OBJECT
private slots:
    void baitTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("wafter");
        QTest::addColumn<bool>("boilie");
        QTest::addColumn<double>("displayScore");
        QTest::addRow("popup with blanks") << "  popup " << true << false << false << 80.0;
        QTest::addRow("POPUP") << "POPUP" << true << false << false << 80.0;
        QTest::addRow("pop_up") << "pop_up" << true << false << false << 80.0;
        QTest::addRow("pop-up spelling is a pop-up") << "pop-up" << true << false << false << 80.0;
        // A longer word that begins like a known one is not a pop-up; it becomes a boilie and
        // takes the boilie score.
        QTest::addRow("popup_mix") << "popup_mix" << false << false << true << 60.0;
        QTest::addRow("Pop_Up") << "Pop_Up" << true << false << false << 80.0;
        QTest::addRow("wafter") << "Wafter" << false << true << false << 80.0;
        QTest::addRow("wafter with blanks") << " wafter  " << false << true << false << 80.0;
        QTest::addRow("plural wafters") << "wafters" << false << false << true << 60.0;
        QTest::addRow("boilie") << "boilie" << false << false << true << 60.0;
        QTest::addRow("empty") << "" << false << false << true << 60.0;
    }
    void baitTypes()
    {
        QFETCH(QString, text);
        QTEST(isPopupBaitType(baitTypeFromText(text)), "popup");
        QTEST(isWafterBaitType(baitTypeFromText(text)), "wafter");
        QTEST(isBoilieBaitType(baitTypeFromText(text)), "boilie");
        // The two scores differ so that the result reveals its source: 80 is the performance
        // score, shown for pop-ups and wafters, and 60 is the recipe quality score, shown for
        // boilies.
        RecipeCompositionInsight insight;
        insight.performanceScore = 80.0;
        insight.recipeQualityScore = 60.0;
        QTEST(BaseOptimizer::selectDisplayScore(insight, baitTypeFromText(text)), "displayScore");
    }
};

QTEST_GUILESS_MAIN(TestBaseOptimizer)
#include "TestBaseOptimizer.moc"
