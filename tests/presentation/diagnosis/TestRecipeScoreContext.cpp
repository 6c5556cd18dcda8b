/*
 * Builds score contexts from small recipes and checks both the decisions, kept as numbers, flags
 * and note keys, and the texts made from them. The context tests follow one path: a local recipe,
 * an input holding a pointer to it, buildRecipeScoreContext, then buildRecipeScoreContextTexts on
 * the result. The recipe has to outlive the input, because only its address is stored there. Gram
 * formatting and the comparison of two dry totals are checked on their own.
 */
#include "presentation/diagnosis/RecipeScoreContext.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QTest>

#include <optional>

namespace {

// Splits the dry weight 60 to 40 and adds 300 g of liquid eggs. The eggs must not enter the dry
// total, so the argument is also the total a test expects.
Recipe dryRecipe(double dryGrams)
{
    Recipe recipe;
    recipe.items << TestSupport::recipeLine(QStringLiteral("Semolina"), dryGrams * 0.6)
                 << TestSupport::recipeLine(QStringLiteral("Fishmeal"), dryGrams * 0.4)
                 << TestSupport::recipeLine(QStringLiteral("Eggs"), 300.0, QStringLiteral("liquid"));
    return recipe;
}

using Scores = std::array<double, 5>;

} // namespace

// A QTest column needs a type known to QVariant. The macro has to stand outside the unnamed
// namespace, and the alias is needed because the comma in the array type would split the macro's
// argument.
Q_DECLARE_METATYPE(Scores)

class TestRecipeScoreContext : public QObject
{
    Q_OBJECT
private slots:
    // Completion is 1 when the total is met, 2 when it is short, and 0 in the near cases, where
    // the chip stays neutral. Both 985 and 1005 count as near.
    void displayTotal_data()
    {
        QTest::addColumn<double>("dry");
        QTest::addColumn<int>("completion");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("chip");
        QTest::addRow("998 is at the total") << 998.0 << 1 << "explicit_target_met" << "At display total";
        QTest::addRow("980 is below") << 980.0 << 2 << "explicit_target_short" << "Below display total";
        QTest::addRow("985 is near") << 985.0 << 0 << "near_explicit_target" << "Total Dry Formulation";
        QTest::addRow("1005 is near") << 1005.0 << 0 << "near_explicit_target" << "Total Dry Formulation";
    }
    void displayTotal()
    {
        QFETCH(double, dry);
        QFETCH(int, completion);
        QFETCH(QString, note);
        QFETCH(QString, chip);
        const Recipe recipe = dryRecipe(dry);
        RecipeScoreContextInput input;
        input.recipe = &recipe;
        input.percentDisplay = true;
        const RecipeScoreContext context = buildRecipeScoreContext(input);
        // 0.6 and 0.4 of a weight need not add up to it exactly in binary, hence the tolerance.
        QVERIFY2(qAbs(context.dryTotal - dry) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(context.dryTotal).arg(dry)));
        QCOMPARE(context.completion, completion);
        // Only the ends are fixed here: the display note comes first and the ratios note last.
        QCOMPARE(context.noteKeys.first(), note);
        QCOMPARE(context.noteKeys.last(), QStringLiteral("ratios_current_composition"));
        QCOMPARE(context.basisKeys,
                 QStringList{QStringLiteral("percent_display_convention_not_production_requirement")});
        const RecipeScoreContextTexts texts = buildRecipeScoreContextTexts(context);
        QCOMPARE(texts.statusChip, chip);
        QCOMPARE(texts.dryChip, QStringLiteral("%1 g").arg(dry));
        QVERIFY2(texts.completenessText.startsWith(QStringLiteral("Percent mode · ")), qPrintable(texts.completenessText));
    }

    void withoutPercentDisplay()
    {
        const Recipe recipe = dryRecipe(990.0);
        RecipeScoreContextInput input;
        input.recipe = &recipe;
        input.optimizationGoal = -1;
        const RecipeScoreContext context = buildRecipeScoreContext(input);
        QVERIFY(!context.hasDisplayTotal);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(context.noteKeys,
                 (QStringList{QStringLiteral("current_composition"), QStringLiteral("ratios_current_composition")}));
        const RecipeScoreContextTexts texts = buildRecipeScoreContextTexts(context);
        // Goal -1 stands for no goal, so no goal text is made; 0 is a real goal, labelled
        // Balanced.
        QVERIFY(texts.goalText.isEmpty());
        QCOMPARE(texts.summary,
                 QStringLiteral("Total Dry Formulation. 990 g. Sum of all dry table ingredients (990 g). Distinct "
                                "from Base Mix, which excludes Egg System dry solids when that accounting mode is "
                                "active."));
    }

    // A move from 996 to 1000 g is 4 g and passes as unchanged; from 995 g it is 5 g and counts as
    // renormalized.
    void renormalization_data()
    {
        QTest::addColumn<double>("previous");
        QTest::addColumn<bool>("renormalized");
        QTest::addRow("4 g apart") << 996.0 << false;
        QTest::addRow("5 g apart") << 995.0 << true;
    }
    void renormalization()
    {
        QFETCH(double, previous);
        QFETCH(bool, renormalized);
        const Recipe recipe = dryRecipe(1000.0);
        RecipeScoreContextInput input;
        input.recipe = &recipe;
        input.previousDryTotal = previous;
        const RecipeScoreContext context = buildRecipeScoreContext(input);
        QCOMPARE(context.renormalized, renormalized);
        QCOMPARE(context.noteKeys.contains(QStringLiteral("renormalization_note")), renormalized);
        QCOMPARE(buildRecipeScoreContextTexts(context).renormalizationText.isEmpty(), !renormalized);
    }

    // The result is the 1-based place of the one score that reaches 67, or 0 when none or more
    // than one does. With 67 in the fourth place the answer is 4; 70 and 80 together give 0. A
    // score of -1 means unavailable.
    void specialistEmphasis_data()
    {
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<int>("emphasis");
        QTest::addRow("two high") << Scores{70, 80, 10, 10, 10} << 0;
        QTest::addRow("attraction alone") << Scores{70, 50, 10, 10, 10} << 1;
        QTest::addRow("exactly 67 qualifies") << Scores{-1, 10, 10, 67, -1} << 4;
        QTest::addRow("none available") << Scores{-1, -1, -1, -1, -1} << 0;
    }
    void specialistEmphasis()
    {
        QFETCH(Scores, scores);
        QFETCH(int, emphasis);
        const Recipe recipe = dryRecipe(1000.0);
        RecipeScoreContextInput input;
        input.recipe = &recipe;
        input.emphasisScores = scores;
        const RecipeScoreContext context = buildRecipeScoreContext(input);
        QCOMPARE(context.specialistEmphasis, emphasis);
        const QString text = buildRecipeScoreContextTexts(context).specialistText;
        QCOMPARE(text.isEmpty(), emphasis == 0);
        if (emphasis == 1)
            QCOMPARE(text, QStringLiteral("Specialized profile: attraction is emphasized above the balanced technical "
                                          "mid-range."));
    }

    void goal()
    {
        const Recipe recipe = dryRecipe(1000.0);
        RecipeScoreContextInput input;
        input.recipe = &recipe;
        input.optimizationGoal = 1;
        const RecipeScoreContext context = buildRecipeScoreContext(input);
        QVERIFY(context.noteKeys.contains(QStringLiteral("optimization_goal_present")));
        const QString goal = buildRecipeScoreContextTexts(context).goalText;
        // A left-over %1 would mean that the label was never put into the template.
        QVERIFY2(goal.startsWith(QStringLiteral("Optimization goal: ")) && !goal.contains(QStringLiteral("%1")),
                 qPrintable(goal));
        QCOMPARE(optimizationGoalLabel(99), QStringLiteral("None"));
        QCOMPARE(optimizationGoalLabel(0), QStringLiteral("Balanced"));
    }

    // 1000 and 995.5 differ by 4.5 g and count as equivalent; 990 differs by 10 g and gets the
    // sentence about changed proportions.
    void compareTotals_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("text");
        QTest::addRow("equivalent") << 1000.0 << 995.5 << "A: 1000 g dry · B: 995.5 g dry · Dry totals are equivalent.";
        QTest::addRow("differ by 10") << 1000.0 << 990.0
                                      << "A: 1000 g dry · B: 990 g dry · Totals differ by 10 g. Part of any score "
                                         "difference may result from changed ingredient proportions.";
    }
    void compareTotals()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, text);
        QCOMPARE(compareDryTotalsText(a, b), text);
    }

    // The value is rounded to one decimal before a zero decimal is dropped: 999.96 becomes 1000.0
    // and then 1000, while 999.94 becomes 999.9.
    void grams()
    {
        QCOMPARE(formatScoreContextGrams(999.96), QStringLiteral("1000"));
        QCOMPARE(formatScoreContextGrams(999.94), QStringLiteral("999.9"));
        QCOMPARE(formatScoreContextGrams(12.0), QStringLiteral("12"));
    }
};

QTEST_GUILESS_MAIN(TestRecipeScoreContext)
#include "TestRecipeScoreContext.moc"
