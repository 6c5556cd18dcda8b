/*
 * Checks how two recipes are compared and how the resulting change list is completed, counted and
 * logged. classifyRecipeDiff sums the lines by key and emits add, remove or adjust entries, which
 * describe() flattens to one string so that a row can state the whole result. attachIngredientIds
 * then fills ids into changes that have none, looking in both the start and the result recipe. The
 * remaining slots pin the order of the changes, the counting of adds and the exact log text.
 */
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/RecipeDiff.h"
#include "support/Builders.h"
#include "support/LogCapture.h"

#include <QTest>

Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// Joins the changes in list order, so comparing the string also checks order and count.
// QString::number prints -30 and 1.5 without trailing zeros, which keeps the expected texts short.
QString describe(const QList<OptimizationChange> &changes)
{
    QStringList parts;
    for (const OptimizationChange &c : changes)
        parts << QStringLiteral("%1 %2 %3").arg(c.action, c.ingredient, QString::number(c.grams));
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestRecipeDiff : public QObject
{
    Q_OBJECT
private slots:
    void singleIngredient_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("expected");
        // An adjust carries the signed difference, 10 - 40 = -30, whereas a remove carries the old
        // amount as a positive number.
        QTest::addRow("40 to 10 adjusts") << 40.0 << 10.0 << "adjust Krill -30";
        QTest::addRow("40 to 0 removes") << 40.0 << 0.0 << "remove Krill 40";
        // An add needs more than 1 g in the new recipe. Exactly 1.0 g is still reported, but as an
        // adjust.
        QTest::addRow("0 to 1.5 adds") << 0.0 << 1.5 << "add Krill 1.5";
        QTest::addRow("0 to exactly 1.0 adjusts") << 0.0 << 1.0 << "adjust Krill 1";
        // A difference of 0.8 g is dropped as noise, while the 1.0 g above is reported.
        QTest::addRow("40 to 40.8 is no change") << 40.0 << 40.8 << "";
        // Clamping -10 to 0 leaves a difference of 0.5 g, which is too small to report; unclamped
        // it would be 10.5 g.
        QTest::addRow("negative counts as 0") << -10.0 << 0.5 << "";
    }
    void singleIngredient()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        const Recipe oldRecipe = recipeOf({recipeLine(QStringLiteral("Krill"), before)});
        const Recipe newRecipe = recipeOf({recipeLine(QStringLiteral("Krill"), after)});
        QTEST(describe(classifyRecipeDiff(oldRecipe, newRecipe)), "expected");
    }

    void identities_data()
    {
        QTest::addColumn<Recipe>("oldRecipe");
        QTest::addColumn<Recipe>("newRecipe");
        QTest::addColumn<QString>("expected");
        // 30 + 20 equals 50, so the lines have to be summed by key before they are compared; line
        // by line this would look like a change.
        QTest::addRow("split lines with equal sums")
            << recipeOf({recipeLine("Fishmeal", 30.0), recipeLine("Fishmeal", 20.0)})
            << recipeOf({recipeLine("Fishmeal", 50.0)}) << "";
        // The name Rice Flour yields the key rice_flour, so both lines are one ingredient and 20 -
        // 50 gives -30. The old line has no name, so its id is shown instead.
        QTest::addRow("id in old, same key as name in new")
            << recipeOf({recipeLine("", 50.0, "dry", "rice_flour")}) << recipeOf({recipeLine("Rice Flour", 20.0)})
            << "adjust rice_flour -30";
        // The id outranks the name: two lines called Rice with different ids are different
        // ingredients, even at equal weight.
        QTest::addRow("different keys are remove and add")
            << recipeOf({recipeLine("Rice", 50.0, "dry", "rice_a")}) << recipeOf({recipeLine("Rice", 50.0, "dry", "rice_b")})
            << "remove Rice 50; add Rice 50";
        QTest::addRow("two empty recipes") << Recipe() << Recipe() << "";
    }
    void identities()
    {
        QFETCH(Recipe, oldRecipe);
        QFETCH(Recipe, newRecipe);
        QTEST(describe(classifyRecipeDiff(oldRecipe, newRecipe)), "expected");
    }

    void diffCarriesTheLineId()
    {
        // The name the line was typed with is what the change shows; the id names it in another language.
        const Recipe oldRecipe =
            recipeOf({recipeLine("Semolina", 300.0, "dry", "semolina"), recipeLine("My mix", 50.0)});
        // Semolina drops by 25 g, My mix is gone and Krill Meal is new, so one comparison yields
        // an adjust, a remove and an add.
        const Recipe newRecipe = recipeOf({recipeLine("Semolina", 275.0, "dry", "semolina"),
                                           recipeLine("Krill Meal", 25.0, "dry", "krill_meal")});
        const QList<OptimizationChange> changes = classifyRecipeDiff(oldRecipe, newRecipe);
        QStringList ids;
        for (const OptimizationChange &change : changes)
            ids << change.ingredient + QLatin1Char('=') + change.ingredientId;
        // My mix was typed without an id, so its change keeps an empty one rather than a key
        // derived from the name.
        QCOMPARE(ids, QStringList({"Semolina=semolina", "My mix=", "Krill Meal=krill_meal"}));
    }

    void attachIds_data()
    {
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<QString>("givenId");
        QTest::addColumn<QString>("expected");
        // Krill Meal exists only in the result and Salmon Oil only in the start, so searching just
        // one of the recipes would fail one of these two rows.
        QTest::addRow("added line, in the result only") << "Krill Meal" << "" << "krill_meal";
        QTest::addRow("removed line, in the start only") << "Salmon Oil" << "" << "salmon_oil";
        QTest::addRow("named by its id, other case") << "SEMOLINA" << "" << "semolina";
        QTest::addRow("line without an id") << "My mix" << "" << "";
        QTest::addRow("no line of that name") << "Hemp Seed" << "" << "";
        // The Semolina line carries the id semolina, but a change that already has an id must not
        // be overwritten.
        QTest::addRow("an id already given is kept") << "Semolina" << "durum_semolina" << "durum_semolina";
    }
    void attachIds()
    {
        QFETCH(QString, ingredient);
        QFETCH(QString, givenId);
        const Recipe start = recipeOf({recipeLine("Semolina", 300.0, "dry", "semolina"),
                                       recipeLine("Salmon Oil", 40.0, "liquid", "salmon_oil"),
                                       recipeLine("My mix", 50.0)});
        const Recipe result = recipeOf({recipeLine("Semolina", 275.0, "dry", "semolina"),
                                        recipeLine("Krill Meal", 25.0, "dry", "krill_meal"),
                                        recipeLine("My mix", 50.0)});
        // Action and grams are the same for all rows, so only the name and the given id can
        // influence the outcome.
        QList<OptimizationChange> changes{OptimizationChange{QStringLiteral("reduce"), ingredient, 25.0, givenId}};
        attachIngredientIds(changes, start, result);
        QTEST(changes.at(0).ingredientId, "expected");
    }

    void orderFollowsFirstAppearance()
    {
        // Keys are listed old recipe first, then new ones, whatever the hashing order.
        QList<RecipeLine> before;
        QList<RecipeLine> after;
        // 40 lines make it very unlikely that iterating a hash would give the expected order by
        // chance. Each line rises by 10 g and so yields one change.
        for (int i = 0; i < 40; ++i) {
            before << recipeLine(QStringLiteral("Line %1").arg(i), 20.0);
            after << recipeLine(QStringLiteral("Line %1").arg(i), 30.0);
        }
        // Prepending B and then A puts New A first in the new recipe. Both still have to come
        // after the 40 old keys, at positions 40 and 41.
        after.prepend(recipeLine(QStringLiteral("New B"), 5.0));
        after.prepend(recipeLine(QStringLiteral("New A"), 5.0));
        const QList<OptimizationChange> changes = classifyRecipeDiff(recipeOf(before), recipeOf(after));
        QCOMPARE(changes.size(), 42);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(changes.at(i).ingredient, QStringLiteral("Line %1").arg(i));
        QCOMPARE(changes.at(40).ingredient, QString("New A"));
        QCOMPARE(changes.at(41).ingredient, QString("New B"));
    }

    void countAdds_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("expected");
        QTest::addRow("empty") << QStringList{} << 0;
        // The first three count: the action is trimmed and compared without regard to case, but as
        // a whole word, so addition does not match.
        QTest::addRow("case and blanks") << QStringList{"add", "Add", " add ", "adjust", "replace", "addition"} << 3;
    }
    void countAdds()
    {
        QFETCH(QStringList, actions);
        QList<OptimizationChange> changes;
        // The fourth field, ingredientId, is left out, since counting depends on the action alone.
        for (const QString &action : actions)
            changes.append(OptimizationChange{action, QStringLiteral("x"), 1.0});
        QTEST(countAddChanges(changes), "expected");
    }

    void changeListLog()
    {
        LogCapture capture("qvn.optimizer");
        logChangeList(QStringLiteral("[OPT_DIFF_FINAL_RAW]"),
                      {OptimizationChange{"add", "Krill", 20.0}, OptimizationChange{"adjust", "Semolina", -20.0}});
        const QStringList lines = capture.linesContaining(QStringLiteral("[OPT_DIFF_FINAL_RAW]"));
        // A summary line comes first, followed by one line per change, so two changes give three
        // lines with the same tag.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QString("[OPT_DIFF_FINAL_RAW] changes=2 addCount=1"));
        // The grams keep their sign in the log, so a reduction can be told from an increase
        // although both are called adjust.
        QCOMPARE(lines.at(2), QString("[OPT_DIFF_FINAL_RAW] action=adjust ingredient=Semolina grams=-20"));
    }
};

QTEST_GUILESS_MAIN(TestRecipeDiff)
#include "TestRecipeDiff.moc"
