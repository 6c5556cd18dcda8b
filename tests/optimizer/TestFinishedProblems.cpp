/*
 * Checks the score and the wording that come from comparing the problem codes of a baseline with
 * those of a candidate. finishedProblemAdjustment returns a number clamped at both ends,
 * finishedProblemBenefitLines returns a short list of sentences, and ingredientReasonText holds
 * the ingredient wording that can close that list. Qt Test runs a slot ending in _data first and
 * then the slot of the same name once per row, so column names and types must match the QFETCH
 * calls. The log test has no table and works through a debug switch instead.
 */
#include "core/Recipe.h"
#include "optimizer/FinishedProblems.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

// Lets the test table carry a Recipe; it must come before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

class TestFinishedProblems : public QObject
{
    Q_OBJECT
private slots:
    void adjustment_data()
    {
        QTest::addColumn<QStringList>("baseline");
        QTest::addColumn<QStringList>("candidate");
        QTest::addColumn<double>("expected");
        // Yield is worth 1.0 by the duplicates row below, so moisture brings the other 3.0, and
        // the sum stays under the 4.5 limit.
        QTest::addRow("moisture and yield fixed") << QStringList{"moisture_too_high", "poor_yield"} << QStringList{}
                                                  << 4.0;
        // Moisture alone costs 3.8 and an unknown code 1.3; even at that flat rate for the other
        // two the sum would be -3.8 - 2.6 = -6.4, past the lower limit.
        QTest::addRow("three costly codes introduced clamp to -4.5")
            << QStringList{} << QStringList{"egg_overload", "weak_structure_balance", "moisture_too_high"} << -4.5;
        QTest::addRow("moisture introduced") << QStringList{} << QStringList{"moisture_too_high"} << -3.8;
        // The code is neither fixed nor introduced, yet -1.0 remains: the penalty follows from its
        // presence in the candidate, not from being new there.
        QTest::addRow("code in both costs its penalty only") << QStringList{"low_drying_loss"}
                                                             << QStringList{"low_drying_loss"} << -1.0;
        QTest::addRow("duplicates count once") << QStringList{"poor_yield", "poor_yield"} << QStringList{} << 1.0;
        QTest::addRow("drying loss fixed") << QStringList{"low_drying_loss"} << QStringList{} << 1.0 + 1.2;
        // Drying loss brings 2.2, as in the row above, so the limit is reached only while the
        // other fix is worth at least 2.3.
        QTest::addRow("fixes clamp to 4.5") << QStringList{"excess_internal_water", "low_drying_loss"}
                                            << QStringList{} << 4.5;
        QTest::addRow("unknown code counts only") << QStringList{} << QStringList{"something_new"} << -1.3;
        QTest::addRow("nothing") << QStringList{} << QStringList{} << 0.0;
    }
    void adjustment()
    {
        QFETCH(QStringList, baseline);
        QFETCH(QStringList, candidate);
        QFETCH(double, expected);
        QVN_COMPARE_NEAR(finishedProblemAdjustment(baseline, candidate, 2), expected, 1e-9);
    }

    // An empty value leaves this log off. One capture spans both halves, so the check for no lines
    // has to run before the second call writes its line.
    void moderateLogNeedsNonEmptySwitch()
    {
        LogCapture capture("qvn.optimizer");
        {
            ScopedSwitch empty("QVN_DEBUG_OPT_FINISHED_MODERATE", QByteArray());
            finishedProblemAdjustment({QStringLiteral("poor_yield")}, {}, 3);
        }
        QVERIFY(capture.linesContaining(QStringLiteral("[OPT_FINISHED_MODERATE]")).isEmpty());
        {
            ScopedSwitch on("QVN_DEBUG_OPT_FINISHED_MODERATE", "1");
            finishedProblemAdjustment({QStringLiteral("poor_yield")}, {}, 3);
        }
        const QStringList lines = capture.linesContaining(QStringLiteral("[OPT_FINISHED_MODERATE]"));
        QCOMPARE(lines, QStringList{"[OPT_FINISHED_MODERATE] profile=3 fixed=1 introduced=0 adjustment=1"});
    }

    void benefitLines_data()
    {
        QTest::addColumn<QStringList>("baseline");
        QTest::addColumn<QStringList>("candidate");
        QTest::addColumn<Recipe>("received");
        QTest::addColumn<Recipe>("changed");
        QTest::addColumn<QStringList>("expected");
        const Recipe base = recipeOf({recipeLine("Semolina", 100.0), recipeLine("Fishmeal", 50.0)});
        const Recipe moved = recipeOf({recipeLine("Semolina", 60.0), recipeLine("Fishmeal", 70.0)});
        // Semolina falls by 40 g and Fishmeal rises by 20 g; size counts, not sign, so the closing
        // reason is Semolina's.
        QTest::addRow("benefits then the reason of the largest change")
            << QStringList{"moisture_too_high", "poor_yield"} << QStringList{} << base << moved
            << QStringList{"Reduces excess moisture → improves drying and stability",
                           "Improves yield → more efficient bait production", "Adjusts structure and density"};
        // Both recipes are the same, so no ingredient reason follows, and the two introduced codes
        // yield a single risk line.
        QTest::addRow("benefit, then risk")
            << QStringList{"too_dry"} << QStringList{"low_finished_protein", "egg_overload"} << base << base
            << QStringList{"Improves hydration balance → better bait breakdown",
                           "Reduced protein level → weaker nutritional profile"};
        QTest::addRow("three lines leave no room for the reason")
            << QStringList{"moisture_too_high", "poor_yield", "too_dry"} << QStringList{} << base << moved
            << QStringList{"Reduces excess moisture → improves drying and stability",
                           "Improves yield → more efficient bait production",
                           "Improves hydration balance → better bait breakdown"};
        // Plasma has a reason text of its own, but an ingredient absent from the received recipe
        // does not count as a change.
        QTest::addRow("only an added ingredient gives the fallback line")
            << QStringList{} << QStringList{} << base
            << recipeOf({recipeLine("Semolina", 100.0), recipeLine("Fishmeal", 50.0), recipeLine("Blood Plasma", 30.0)})
            << QStringList{"Improves overall bait balance"};
        // Krill does change, by 10 g, but has no reason text, which gives a different sentence
        // from the case where nothing counts as changed.
        QTest::addRow("unlisted ingredient gives the balance reason")
            << QStringList{} << QStringList{} << recipeOf({recipeLine("Krill", 50.0)})
            << recipeOf({recipeLine("Krill", 40.0)})
            << QStringList{"Adjusts ingredient balance for improved performance"};
        // Both rise by 10 g. Egg Albumin wins although it is listed second, so the result does not
        // depend on recipe order.
        QTest::addRow("equal changes: the key that sorts first")
            << QStringList{} << QStringList{} << recipeOf({recipeLine("Whole Milk", 50.0), recipeLine("Egg Albumin", 50.0)})
            << recipeOf({recipeLine("Whole Milk", 60.0), recipeLine("Egg Albumin", 60.0)})
            << QStringList{"Strengthens structure and firmness"};
        QTest::addRow("below 0.25 g no reason") << QStringList{} << QStringList{} << base
                                                << recipeOf({recipeLine("Semolina", 100.2), recipeLine("Fishmeal", 50.0)})
                                                << QStringList{"Improves overall bait balance"};
    }
    void benefitLines()
    {
        QFETCH(QStringList, baseline);
        QFETCH(QStringList, candidate);
        QFETCH(Recipe, received);
        QFETCH(Recipe, changed);
        QTEST(finishedProblemBenefitLines(baseline, candidate, received, changed), "expected");
    }

    void ingredientReasons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addRow("plasma") << "blood plasma powder" << "Improves binding strength";
        // Expects the same text as Egg Albumin gets above, so the albumin match must not give way
        // to the milk wording.
        QTest::addRow("lactalbumin is albumin first") << "lactalbumin" << "Strengthens structure and firmness";
        QTest::addRow("milk") << "skimmed milk powder" << "Improves protein quality and digestibility";
        QTest::addRow("flour") << "rice flour" << "Adjusts structure and density";
        QTest::addRow("birdfood") << "red birdfood" << "Improves texture and breakdown";
        QTest::addRow("none") << "krill meal" << "";
    }
    void ingredientReasons()
    {
        QFETCH(QString, name);
        QTEST(ingredientReasonText(name), "expected");
    }
};

QTEST_GUILESS_MAIN(TestFinishedProblems)
#include "TestFinishedProblems.moc"
