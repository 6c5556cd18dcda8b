/*
 * Pins what the egg source editor is told about a recipe: the mode guessed from its lines, the
 * mode in force, the issues found and the extra water that dry egg calls for. Most cases are table
 * driven: a _data slot fills typed columns, Qt Test runs the slot of the same name once per row,
 * and QFETCH or QTEST reads a column by its name. Recipes come from recipeOf, and withBlock lays a
 * stored egg source choice over them. Messages and issues are counted separately, because one
 * message can cover two issues.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/eggs/EggSourceEditorState.h"
#include "analysis/eggs/EggSystem.h"
#include "core/AppSettings.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/NearCompare.h"

#include <QtTest>

// Test columns keep their values in a QVariant, so custom types have to be metatypes. Declaring
// EggSourceIssue also serves the QList<EggSourceIssue> column, since Qt derives list metatypes
// from the element type.
Q_DECLARE_METATYPE(EggSourceMode)
Q_DECLARE_METATYPE(EggSourceIssue)
Q_DECLARE_METATYPE(Recipe)

namespace {

RecipeLine dryLine(const QString &name, double grams)
{
    RecipeLine l;
    l.name = name;
    l.gramsPerKg = grams;
    l.type = RecipeLineType::Dry;
    return l;
}

// A powder of zero or less adds no line at all, so such recipes stand for absent powder, not for a
// 0 g line. Negative eggs are stored unchanged, which the invalid eggs row relies on.
Recipe recipeOf(double eggs, double powder, double extraWater = 0.0)
{
    Recipe recipe;
    recipe.eggsPerKg = eggs;
    recipe.extraWaterMlPerKg = extraWater;
    recipe.items << dryLine("Fishmeal", 500);
    if (powder > 0)
        recipe.items << dryLine("Whole Egg Powder", powder);
    return recipe;
}

// Works on its own copy of the recipe. The one row without a block skips this helper, and its mode
// then has to come from the recipe's contents.
Recipe withBlock(Recipe recipe, EggSourceMode mode, bool explicitlySelected, bool review = false)
{
    recipe.eggSourceModeSet = true;
    recipe.eggSourceMode = mode;
    recipe.eggSourceExplicitlySelected = explicitlySelected;
    recipe.eggSourceReviewRequired = review;
    return recipe;
}

} // namespace

class TestEggSourceEditorState : public QObject
{
    Q_OBJECT

private slots:
    void validation_data()
    {
        // The values streamed into a row must follow the column order and match each column's type
        // exactly, hence 2.0 and not 2 for a double.
        QTest::addColumn<EggSourceMode>("mode");
        QTest::addColumn<double>("eggs");
        QTest::addColumn<double>("powder");
        QTest::addColumn<QStringList>("messages");
        QTest::addRow("none with sources") << EggSourceMode::None << 2.0 << 0.0
                                           << QStringList{"Egg source mode is None, but egg sources are present in the recipe."};
        QTest::addRow("fresh without eggs, with powder")
            << EggSourceMode::FreshEggs << 0.0 << 20.0
            << QStringList{"Egg source is Fresh eggs, but eggs per kilogram is zero.",
                           "Egg source mode is Fresh eggs, but a whole-egg replacement ingredient is present."};
        QTest::addRow("powder with eggs, no powder")
            << EggSourceMode::WholeEggPowder << 1.0 << 0.0
            << QStringList{"Egg source mode is Whole egg powder, but fresh eggs are present.",
                           "Egg source mode is Whole egg powder, but no WEP/Compound ingredient is present."};
        QTest::addRow("mixed without powder")
            << EggSourceMode::Mixed << 2.0 << 0.0
            << QStringList{"Egg source mode is Mixed, but both fresh eggs and a whole-egg replacement are required."};
        QTest::addRow("mixed complete") << EggSourceMode::Mixed << 2.0 << 10.0 << QStringList{};
        QTest::addRow("negative eggs") << EggSourceMode::None << -1.0 << 0.0 << QStringList{"Eggs per kilogram is not a valid number."};
        // NaN is not above zero, so it draws the zero message as well as the one about an invalid
        // number. The list comparison also fixes their order.
        QTest::addRow("nan eggs on fresh")
            << EggSourceMode::FreshEggs << qQNaN() << 0.0
            << QStringList{"Egg source is Fresh eggs, but eggs per kilogram is zero.", "Eggs per kilogram is not a valid number."};
        // A mode value outside the known ones matches no check and gives an empty list, even
        // though eggs are present.
        QTest::addRow("unknown mode value") << static_cast<EggSourceMode>(9) << 2.0 << 0.0 << QStringList{};
    }

    void validation()
    {
        QFETCH(EggSourceMode, mode);
        QFETCH(double, eggs);
        QFETCH(double, powder);
        EggSystemState system;
        system.wholeEggPowderG = powder;
        EggSourceSelection selection;
        selection.mode = mode;
        QTEST(validateEggSourceMode(selection, eggs, system), "messages");
    }

    void editorState_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<EggSourceMode>("inferred");
        QTest::addColumn<EggSourceMode>("effective");
        QTest::addColumn<QList<EggSourceIssue>>("issues");
        QTest::addColumn<int>("messageCount");
        QTest::addColumn<bool>("needsReview");
        // Without a stored block the inferred mode is also the effective one. 3 eggs and 20 g of
        // powder infer Mixed, which raises no issue but still asks for review, as it was not
        // selected explicitly.
        QTest::addRow("no block, eggs and powder")
            << recipeOf(3, 20) << EggSourceMode::Mixed << EggSourceMode::Mixed << QList<EggSourceIssue>{} << 0 << true;
        QTest::addRow("explicit fresh without eggs")
            << withBlock(recipeOf(0, 20), EggSourceMode::FreshEggs, true) << EggSourceMode::WholeEggPowder
            << EggSourceMode::FreshEggs
            << QList<EggSourceIssue>{EggSourceIssue::FreshModeWithoutFreshEggs, EggSourceIssue::FreshModeWithDryReplacement}
            << 2 << true;
        QTest::addRow("none and nothing") << withBlock(recipeOf(0, 0), EggSourceMode::None, false) << EggSourceMode::None
                                          << EggSourceMode::None << QList<EggSourceIssue>{} << 0 << false;
        // An invalid egg count gives a message but no issue, so an empty issue list does not mean
        // that no review is needed.
        QTest::addRow("invalid eggs") << withBlock(recipeOf(-1, 0), EggSourceMode::None, false) << EggSourceMode::None
                                      << EggSourceMode::None << QList<EggSourceIssue>{} << 1 << true;
        QTest::addRow("stored review kept") << withBlock(recipeOf(2, 0), EggSourceMode::FreshEggs, false, true)
                                            << EggSourceMode::FreshEggs << EggSourceMode::FreshEggs
                                            << QList<EggSourceIssue>{} << 0 << true;
        QTest::addRow("none with eggs") << withBlock(recipeOf(2, 0), EggSourceMode::None, true) << EggSourceMode::FreshEggs
                                        << EggSourceMode::None
                                        << QList<EggSourceIssue>{EggSourceIssue::NoneModeWithEggSources} << 1 << true;
        // Both halves of the mix are missing: that makes two issues, but a single message names
        // them together.
        QTest::addRow("mixed without either")
            << withBlock(recipeOf(0, 0), EggSourceMode::Mixed, true) << EggSourceMode::None << EggSourceMode::Mixed
            << QList<EggSourceIssue>{EggSourceIssue::MixedWithoutFreshEggs, EggSourceIssue::MixedWithoutReplacement}
            << 1 << true;
    }

    void editorState()
    {
        QFETCH(Recipe, recipe);
        // With no inventory rows and a null catalog, recognition has only the recipe's own lines
        // to go by. The last argument is the read-only flag.
        const EggSourceEditorState state = RecipeMath::evaluateEggSourceMode(recipe, AppSettings(), {}, nullptr, false);
        QVERIFY(state.valid);
        QTEST(state.inferredMode, "inferred");
        QTEST(state.effectiveMode, "effective");
        QTEST(state.issues, "issues");
        QTEST(state.needsReview, "needsReview");
        QFETCH(int, messageCount);
        // The messages are recounted from the state's own mode and egg system, so the validator is
        // checked against the same figures the editor receives.
        QCOMPARE(validateEggSourceMode({state.effectiveMode, state.explicitlySelected, false}, recipe.eggsPerKg,
                                       state.eggSystem)
                     .size(),
                 messageCount);
    }

    void water_data()
    {
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<bool>("met");
        QTest::addColumn<bool>("above");
        QTest::addColumn<double>("excess");
        QTest::addColumn<bool>("canApply");
        // 25 g of powder stands for 2 eggs; 2 x 55 ml less the 25 g of powder recommends 85 ml.
        // With 84.7 ml present, 0.3 ml is still reported as remaining, yet the advice counts as
        // met and nothing can be applied.
        QTest::addRow("within tolerance") << 84.7 << false << 85.0 - 84.7 << true << false << 0.0 << false;
        // Too much water is not "met" either: 90 - 85 gives 5 ml of excess, while the remaining
        // amount stops at 0 instead of turning negative.
        QTest::addRow("above") << 90.0 << false << 0.0 << false << true << 5.0 << false;
        QTest::addRow("read only") << 20.0 << true << 65.0 << false << false << 0.0 << false;
        QTest::addRow("can apply") << 20.0 << false << 65.0 << false << false << 0.0 << true;
    }

    void water()
    {
        QFETCH(double, extraWater);
        QFETCH(bool, readOnly);
        const EggSourceEditorState state
            = RecipeMath::evaluateEggSourceMode(recipeOf(0, 25, extraWater), AppSettings(), {}, nullptr, readOnly);
        QCOMPARE(state.recommendedWaterMl, 85.0);
        QFETCH(double, remaining);
        QFETCH(double, excess);
        // The tolerance is absolute because the expected value can be 0, where the relative
        // comparison QCOMPARE makes for doubles leaves no room for rounding.
        QVN_COMPARE_NEAR(state.remainingWaterMl, remaining, 1e-9);
        QTEST(state.recommendationMet, "met");
        QTEST(state.aboveRecommendation, "above");
        QVN_COMPARE_NEAR(state.excessWaterMl, excess, 1e-9);
        QTEST(state.canApplyRemainingWater, "canApply");
        QCOMPARE(state.readOnly, readOnly);
    }

    void dryEggEquivalents_data()
    {
        QTest::addColumn<QList<RecipeLine>>("eggLines");
        QTest::addColumn<double>("freshEggs");
        QTest::addColumn<double>("powderEggs");
        QTest::addColumn<double>("compoundEggs");
        QTest::addColumn<bool>("dryEgg");
        // 12.5 g of whole egg powder or 21 g of egg compound stand for one egg.
        QTest::addRow("powder") << QList<RecipeLine>{dryLine("Whole Egg Powder", 25)} << 0.0 << 2.0 << 0.0 << true;
        QTest::addRow("compound") << QList<RecipeLine>{dryLine("Egg Compound", 42)} << 0.0 << 0.0 << 2.0 << true;
        // 25 / 12.5 gives 2 and 21 / 21 gives 1. The 3 fresh eggs enter neither figure, as both
        // count dry egg only.
        QTest::addRow("both, beside fresh eggs")
            << QList<RecipeLine>{dryLine("Whole Egg Powder", 25), dryLine("Egg Compound", 21)} << 3.0 << 2.0 << 1.0
            << true;
        QTest::addRow("none, fresh eggs only") << QList<RecipeLine>{} << 3.0 << 0.0 << 0.0 << false;
        // Albumin binds but replaces no whole egg.
        QTest::addRow("albumin is no dry egg") << QList<RecipeLine>{dryLine("Egg Albumin", 20)} << 0.0 << 0.0 << 0.0
                                               << false;
    }

    void dryEggEquivalents()
    {
        QFETCH(QList<RecipeLine>, eggLines);
        QFETCH(double, freshEggs);
        QFETCH(double, powderEggs);
        QFETCH(double, compoundEggs);
        Recipe recipe = recipeOf(freshEggs, 0);
        recipe.items << eggLines;
        const EggSourceEditorState state = RecipeMath::evaluateEggSourceMode(recipe, AppSettings(), {}, nullptr, true);
        QVN_COMPARE_NEAR(state.wholeEggPowderEquivalents, powderEggs, 1e-9);
        QVN_COMPARE_NEAR(state.eggCompoundEquivalents, compoundEggs, 1e-9);
        QTEST(state.hasDryEgg, "dryEgg");
    }

    void lineNames()
    {
        Recipe recipe = recipeOf(0, 25);
        // The last powder line repeats the one from recipeOf in another case. The expected list
        // holds a single entry, in the spelling met first.
        recipe.items << dryLine("Egg Compound", 10) << dryLine("Egg Albumin", 5) << dryLine("whole egg powder", 5);
        RecipeLine liquidPowder = dryLine("Egg powder drink", 5);
        // The liquid type outweighs the powder in the name, so this line must not show up among
        // the powder lines.
        liquidPowder.type = RecipeLineType::Liquid;
        recipe.items << liquidPowder;
        AppSettings settings;
        settings.eggLiquidMl = -3;
        const EggSourceEditorState state = RecipeMath::evaluateEggSourceMode(recipe, settings, {}, nullptr, false);
        QCOMPARE(state.wholeEggPowderLines, QStringList({"Whole Egg Powder"}));
        QCOMPARE(state.eggCompoundLines, QStringList({"Egg Compound"}));
        QCOMPARE(state.albuminLines, QStringList({"Egg Albumin"}));
        QCOMPARE(state.eggLiquidMl, 55.0);
        QVERIFY(!EggSourceEditorState().valid);
    }

    void inferenceIgnoresOtherKinds()
    {
        RecipeLine upper = dryLine("Whole Egg Powder", 20);
        upper.type = RecipeLineType::Liquid;
        // A liquid line is no dry source whatever its name, so nothing is left to infer from.
        // Compound does count like powder, and together with 2 eggs it makes Mixed.
        QCOMPARE(RecipeMath::inferEggSourceMode(0.0, {upper}), EggSourceMode::None);
        QCOMPARE(RecipeMath::inferEggSourceMode(2.0, {dryLine("Egg Compound", 21)}), EggSourceMode::Mixed);
    }

    void issueTexts()
    {
        QCOMPARE(eggSourceIssueText(EggSourceIssue::MixedWithoutFreshEggs), QString("Mixed mode requires fresh eggs."));
        QCOMPARE(eggSourceIssueText(EggSourceIssue::NoneModeWithEggSources),
                 QString("Egg sources are present although None is selected."));
        QVERIFY(eggSourceIssueText(static_cast<EggSourceIssue>(12)).isEmpty());
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc include has to
// follow because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_GUILESS_MAIN(TestEggSourceEditorState)
#include "TestEggSourceEditorState.moc"
