/*
 * Pins down which recipe lines popupReduceTargets offers for reduction, in what order and up to
 * what limit, and which line dominantBaseLineName names for a bait type. Most checks are tables: a
 * data slot fills rows with small built recipes, and the slot of the same name runs once for each
 * row. The reduce-target checks share one constant catalogue, whose tags and values decide how a
 * recipe line with a matching name is treated. Lines whose names are not in it are judged without
 * catalogue facts.
 */
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/DominantBaseLine.h"
#include "optimizer/PopupReduceTargets.h"
#include "support/Builders.h"
#include "support/LogCapture.h"

#include <QTest>

// Lets a whole Recipe be a column of a test table, so that addColumn and QFETCH can store it and
// read it back.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// A negative number means "not given": the field is then left unset, which the code under test can
// tell apart from a real 0.0. That is how "Plain Fishmeal" ends up with tags but no values.
Ingredient catalogRow(const QString &name, const QString &tags, double solubility = -1.0, double digestibility = -1.0,
                      double bindingStrength = -1.0)
{
    Ingredient i;
    // The id follows from the name, so "Plain Fishmeal" gets plain_fishmeal.
    i.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    i.name = name;
    i.functionalTags = tags;
    if (solubility >= 0.0)
        i.solubility.set(solubility);
    if (digestibility >= 0.0)
        i.digestibility.set(digestibility);
    if (bindingStrength >= 0.0)
        i.bindingRating.set(bindingStrength);
    return i;
}

const QList<Ingredient> &catalog()
{
    // Built on the first call and then shared by the tests through a const reference, so changing
    // a row here can move the result of several tests at once.
    static const QList<Ingredient> rows{
        catalogRow(QStringLiteral("Fishmeal"), QStringLiteral("protein,marine"), 0.30, 0.6),
        catalogRow(QStringLiteral("Plain Fishmeal"), QStringLiteral("protein")),
        catalogRow(QStringLiteral("Yeast extract"), QStringLiteral("yeast,soluble"), 0.9, 0.8),
        catalogRow(QStringLiteral("Egg albumin"), QStringLiteral("binder,albumin"), 0.2, 0.9, 0.8),
        catalogRow(QStringLiteral("Wheat gluten"), QStringLiteral("binder,gluten"), 0.1, 0.9, 0.7),
        catalogRow(QStringLiteral("Squid meal"), QStringLiteral("marine protein,insoluble"), 0.1, 0.8),
        catalogRow(QStringLiteral("Cork mix"), QStringLiteral("cork,base")),
        catalogRow(QStringLiteral("Semolina"), QStringLiteral("cereal"), 0.1, 0.5),
    };
    return rows;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data is called first to
// fill the table for its namesake.
class TestPopupReduceTargets : public QObject
{
    Q_OBJECT
private slots:
    void targets_data()
    {
        // The column names must match the QFETCH and QTEST names in targets(), and each row must
        // stream its values in this column order.
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QStringList>("expected");
        // The same 12 g line is used in this row and the next, so only the profile can explain the
        // different answer: the smallest amount worth reducing depends on it.
        QTest::addRow("12 g qualifies under profile 2") << recipeOf({recipeLine("Rice flour", 12.0)}) << 2
                                                        << QStringList{"Rice flour"};
        QTest::addRow("12 g does not under profile 0") << recipeOf({recipeLine("Rice flour", 12.0)}) << 0
                                                       << QStringList{};
        // The type is compared after trimming and without regard to case, but as a whole word: "
        // Liquid " is skipped, while "liquids" in the next row stays a target.
        QTest::addRow("padded liquid type is skipped") << recipeOf({recipeLine("Rice flour", 50.0, " Liquid ")}) << 0
                                                       << QStringList{};
        QTest::addRow("type liquids is not a liquid") << recipeOf({recipeLine("Rice flour", 50.0, "liquids")}) << 0
                                                      << QStringList{"Rice flour"};
        // Yeast extract is the heavier line at 50 g and still missing from the result, so
        // protection removes a line instead of only ranking it lower. Under profile 4 the same
        // recipe returns both.
        QTest::addRow("yeast extract protected under 2")
            << recipeOf({recipeLine("Yeast extract", 50.0), recipeLine("Semolina", 20.0)}) << 2
            << QStringList{"Semolina"};
        QTest::addRow("yeast extract a target under 4")
            << recipeOf({recipeLine("Yeast extract", 50.0), recipeLine("Semolina", 20.0)}) << 4
            << QStringList{"Yeast extract", "Semolina"};
        QTest::addRow("binders protected under 4")
            << recipeOf({recipeLine("Egg albumin", 50.0), recipeLine("Wheat gluten", 50.0)}) << 4 << QStringList{};
        // Gluten stands second in the recipe but comes first here, since 60 g outweighs 50 g.
        // Under profile 4 binders are left out altogether.
        QTest::addRow("binders targets under 1")
            << recipeOf({recipeLine("Egg albumin", 50.0), recipeLine("Wheat gluten", 60.0)}) << 1
            << QStringList{"Wheat gluten", "Egg albumin"};
        // The tag "insoluble" contains the text "soluble", so a plain substring search would
        // wrongly protect this line.
        QTest::addRow("insoluble squid meal is no soluble carrier under 1")
            << recipeOf({recipeLine("Squid meal", 50.0)}) << 1 << QStringList{"Squid meal"};
        QTest::addRow("cork and base tags make a base line") << recipeOf({recipeLine("Cork mix", 500.0)}) << 3
                                                             << QStringList{};
        QTest::addRow("base mix by name") << recipeOf({recipeLine("Popup Base Mix", 500.0)}) << 0 << QStringList{};
        // A name that is nothing but a bracketed part is left out even at 500 g, an amount that
        // would otherwise rank high.
        QTest::addRow("bracket-only name is never returned") << recipeOf({recipeLine("(test)", 500.0)}) << 0
                                                             << QStringList{};
        // Both spellings reduce to one key, so the second line must not appear as a further
        // target. With 40 g each, the first spelling wins.
        QTest::addRow("same key once, equal scores keep the first")
            << recipeOf({recipeLine("Rice flour", 40.0), recipeLine("Rice-Flour", 40.0)}) << 6
            << QStringList{"Rice flour"};
        // The names are deliberately not in alphabetical order here, so a tie broken by name would
        // put Barley first and fail.
        QTest::addRow("equal scores keep recipe order")
            << recipeOf({recipeLine("Maize", 40.0), recipeLine("Oat", 40.0), recipeLine("Barley", 40.0)}) << 0
            << QStringList{"Maize", "Oat", "Barley"};
        // Ranking comes before the cut to five: 400, 300, 200, 100 and 60 g remain. F with 50 g
        // drops out although it stands before G in the recipe.
        QTest::addRow("limit in score order")
            << recipeOf({recipeLine("A", 20.0), recipeLine("B", 400.0), recipeLine("C", 100.0), recipeLine("D", 300.0),
                         recipeLine("E", 200.0), recipeLine("F", 50.0), recipeLine("G", 60.0)})
            << 0 << QStringList{"B", "D", "E", "C", "G"};
    }
    void targets()
    {
        QFETCH(Recipe, recipe);
        QFETCH(int, profile);
        // The limit is 5 and no keys are protected, so the rows depend on recipe, profile and
        // catalogue alone.
        QTEST(popupReduceTargets(recipe, profile, catalog(), 5, {}), "expected");
    }

    void fishmealBonus_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first");
        // The 100 g fishmeal line scores 2.5 before bonuses, the 12 g rice flour 0.3 + 5.5.
        QTest::addRow("solubility 0.30 gets no fishmeal bonus") << "Fishmeal" << "Rice flour";
        // With both bonuses the line reaches 2.5 + 4.0 + 2.0 = 8.5 against 5.8 for the rice flour.
        // The 4.0 alone would also win with 6.5, the 2.0 alone would lose with 4.5.
        QTest::addRow("fishmeal without values gets 4.0 and 2.0") << "Plain Fishmeal" << "Plain Fishmeal";
    }
    void fishmealBonus()
    {
        QFETCH(QString, line);
        const Recipe recipe = recipeOf({recipeLine("Rice flour", 12.0), recipeLine(line, 100.0)});
        // A limit of 1 leaves just the best line. value(0) yields an empty string for an empty
        // list, so a missing target shows as a failed comparison and not as an out-of-range
        // access.
        QTEST(popupReduceTargets(recipe, 2, catalog(), 1, {}).value(0), "first");
    }

    void neutralProfileScores_data()
    {
        QTest::addColumn<int>("profile");
        // Both profiles must give the same order, as the test body has one fixed expectation for
        // them.
        QTest::addRow("balanced") << 0;
        QTest::addRow("freezer") << 6;
    }
    void neutralProfileScores()
    {
        QFETCH(int, profile);
        // Semolina scores grams × 0.025 only; wheat flour adds 3.0 (100 g semolina: 2.5, 30 g flour: 3.75).
        const Recipe recipe = recipeOf({recipeLine("Semolina", 100.0), recipeLine("Wheat flour", 30.0)});
        // The flour wins with 30 × 0.025 + 3.0 = 3.75 although it is the lighter line. The extra
        // parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(popupReduceTargets(recipe, profile, catalog(), 5, {}), (QStringList{"Wheat flour", "Semolina"}));
    }

    void equalScoresStayInRecipeOrder()
    {
        // Enough equal lines that an unstable sort would shuffle them.
        QList<RecipeLine> lines;
        QStringList expected;
        for (int i = 1; i <= 40; ++i) {
            const QString name = QStringLiteral("Line %1").arg(i, 2, 10, QLatin1Char('0'));
            lines << recipeLine(name, 40.0);
            // The six expected names must match the limit of 6 passed below; the other 34 lines
            // only make the tie large.
            if (i <= 6)
                expected << name;
        }
        QCOMPARE(popupReduceTargets(recipeOf(lines), 0, catalog(), 6, {}), expected);
    }

    void protectedKeys()
    {
        // The rice flour line carries a key that differs from its name, and it is that key which
        // protects it. Maize is given none here and is still protected by its name in lower case.
        const Recipe recipe = recipeOf({recipeLine("Rice flour", 40.0, "dry", "rice_flour_x"),
                                        recipeLine("Maize", 40.0)});
        QCOMPARE(popupReduceTargets(recipe, 0, catalog(), 5, {QStringLiteral("rice_flour_x")}), QStringList{"Maize"});
        QCOMPARE(popupReduceTargets(recipe, 0, catalog(), 5, {QStringLiteral("maize")}), QStringList{"Rice flour"});
    }

    void skipLogIsCapped()
    {
        QList<RecipeLine> lines;
        for (int i = 0; i < 9; ++i)
            lines << recipeLine(QStringLiteral("Casein %1").arg(i), 20.0);
        // The capture has to exist before the call, or the messages would be missed.
        LogCapture capture("qvn.optimizer");
        QVERIFY(popupReduceTargets(recipeOf(lines), 3, catalog(), 5, {}).isEmpty());
        // Nine lines are refused but only eight are logged one by one; the summary line is counted
        // separately and must still appear once.
        QCOMPARE(capture.linesContaining(QStringLiteral("reason=struct_hard")).size(), 8);
        QCOMPARE(capture.linesContaining(QStringLiteral("[POPUP_REDUCE_TARGETS] profile=3")).size(), 1);
    }

    void dominantBaseLine_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<QString>("expected");
        QTest::addRow("boilie birdfood heavier") << recipeOf({recipeLine("Semolina", 200.0), recipeLine("Red Birdfood", 250.0)})
                                                 << "boilie" << "Red Birdfood";
        // At equal weight the earlier line stays, so a later one has to be strictly heavier to
        // replace it.
        QTest::addRow("boilie tie keeps the earlier")
            << recipeOf({recipeLine("Semolina", 250.0), recipeLine("Red Birdfood", 250.0)}) << "boilie" << "Semolina";
        QTest::addRow("boilie binder through the fallback") << recipeOf({recipeLine("Egg Binder", 80.0)}) << "boilie"
                                                            << "Egg Binder";
        QTest::addRow("boilie without base words") << recipeOf({recipeLine("Krill", 80.0)}) << "boilie" << "";
        QTest::addRow("popup fishmeal heavier") << recipeOf({recipeLine("Fishmeal", 300.0), recipeLine("Rice flour", 100.0)})
                                                << "popup" << "Fishmeal";
        // The 500 g line is passed over because of its type, whatever its weight. The row also
        // shows that "wafter" shares the hook-bait chooser.
        QTest::addRow("popup ignores a liquid marine line")
            << recipeOf({recipeLine("Marine liquid", 500.0, "liquid"), recipeLine("Rice flour", 100.0)}) << "wafter"
            << "Rice flour";
        QTest::addRow("padded Flavour type skipped")
            << recipeOf({recipeLine("Cereal flavour", 90.0, "Flavour "), recipeLine("Semolina", 10.0)}) << "boilie"
            << "Semolina";
        QTest::addRow("flavor spelling skipped")
            << recipeOf({recipeLine("Cereal flavour", 90.0, "flavor"), recipeLine("Semolina", 10.0)}) << "boilie"
            << "Semolina";
        // Weight only ranks the candidates; there is no minimum, so a line at 0 g still wins when
        // it stands alone.
        QTest::addRow("0 g can be chosen") << recipeOf({recipeLine("Semolina", 0.0)}) << "boilie" << "Semolina";
        QTest::addRow("pop-up text uses the hook-bait chooser")
            << recipeOf({recipeLine("Fishmeal", 300.0), recipeLine("Rice flour", 100.0)}) << "pop-up" << "Fishmeal";
        // Same recipe as the row above, but "popup_mix" is not recognised as a pop-up: the boilie
        // chooser takes the 100 g rice flour and passes over 300 g of fishmeal.
        QTest::addRow("unknown text uses the boilie chooser")
            << recipeOf({recipeLine("Fishmeal", 300.0), recipeLine("Rice flour", 100.0)}) << "popup_mix"
            << "Rice flour";
    }
    void dominantBaseLine()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, baitType);
        // The text goes through baitTypeFromText first, so a failing row may lie in the parsing as
        // well as in the chooser.
        QTEST(dominantBaseLineName(recipe, baitTypeFromText(baitType)), "expected");
    }
};

// Starts the tests without a GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestPopupReduceTargets)
#include "TestPopupReduceTargets.moc"
