/*
 * Checks what RecipeCharacterMutationGuard writes into a RecipeImprovementItem when a suggested
 * change takes grams from a donor ingredient: note lines, warning, guard fields and the action
 * number. The data-driven slots build a small recipe, pass it to annotate with the donor and the
 * grams removed, then compare both the text and the fields of the same item. Two more groups test
 * the parts behind the notes, ingredientFamily and dryComponentRank, by direct calls. Expected
 * texts are literal English sentences, so a wording change in the guard must be repeated here.
 */
#include "advisor/RecipeCharacterMutationGuard.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"
#include "support/Builders.h"
#include "support/NearCompare.h"
#include "ui/common/MarkingTranslator.h"

#include <QtTest>

// Qt Test keeps column values in QVariant, so Recipe has to be a known meta type before
// addColumn<Recipe> and QFETCH can use it. The macro must stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Recipe)

namespace {

const DisplayLanguage kEnglish = displayLanguageOf(QStringLiteral("en"));

// The category is set after identityRow has filled the row, because ingredientFamily is tested on
// exactly this field.
Ingredient categorised(const QString &id, const QString &name, const QString &category)
{
    Ingredient i = TestSupport::identityRow(id, name, "dry");
    i.category = category;
    return i;
}

} // namespace

class TestRecipeCharacterMutationGuard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row.
    // Renaming one of the two alone would leave the test without its rows.
    void annotatesTheReducedDonor_data();
    void annotatesTheReducedDonor();
    void completeRemovalBecomesReviewOnly_data();
    void completeRemovalBecomesReviewOnly();
    void leavesTheItemWhenNothingIsRemoved();
    void ingredientFamily_data();
    void ingredientFamily();
    void familyChangeLine();
    void dryRankKeepsRecipeOrderForEqualAmounts();
};

// An empty shareLine or rankLine means that the guard has nothing to say there, and the test then
// expects the matching field to be -1 instead of looking for a line.
void TestRecipeCharacterMutationGuard::annotatesTheReducedDonor_data()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<QString>("donorId");
    QTest::addColumn<double>("removed");
    QTest::addColumn<QString>("amountLine");
    QTest::addColumn<QString>("shareLine");
    QTest::addColumn<QString>("rankLine");
    QTest::addColumn<bool>("removesCompletely");
    QTest::addColumn<QString>("warning");
    // The donor as the notes name it: a built-in ingredient by its catalog name, not its id.
    QTest::addColumn<QString>("shownName");

    // Ranks 1 and 2 both count as main ingredients. Taking 20 g from 120 g gives 20 / 120 = 16.7%,
    // shown as 17%, and the rank sentence is used a second time as the warning.
    const Recipe main = TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 120.0, "dry", "semolina"),
                                               TestSupport::recipeLine("Fishmeal", 100.0, "dry", "fishmeal")});
    QTest::addRow("largest line cut by 20")
        << main << "semolina" << 20.0 << "Amount: 120 g → 100 g (removes 20 g)"
        << "This change removes 17% of this ingredient."
        << "This change affects one of the recipe's main ingredients." << false
        << "This change affects one of the recipe's main ingredients." << "Semolina";

    // Egg Albumen is fifth by weight, so it gets the milder rank sentence and no warning. 2.5 / 8
    // = 31.25% is shown as 31%. Amounts such as 8.0 and 5.5 carry one decimal, while 20 and above
    // appear here as whole grams. The expected name is the id as passed, not the line's own name.
    const Recipe small = TestSupport::recipeOf({TestSupport::recipeLine("A", 300.0, "dry", "a"),
                                                TestSupport::recipeLine("B", 200.0, "dry", "b"),
                                                TestSupport::recipeLine("C", 100.0, "dry", "c"),
                                                TestSupport::recipeLine("D", 50.0, "dry", "d"),
                                                TestSupport::recipeLine("Egg Albumen", 8.0, "dry", "egg_albumen")});
    QTest::addRow("small fifth line shows decimals")
        << small << "egg_albumen" << 2.5 << "Amount: 8.0 g → 5.5 g (removes 2.5 g)"
        << "This change removes 31% of this ingredient."
        << "This ingredient is currently among the five largest dry components." << false << "" << "egg_albumen";

    // The Semolina line has no id, so the donor text can match only its name. 20 / 300 = 6.7%
    // becomes 7%.
    const Recipe nameOnly = TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 300.0),
                                                   TestSupport::recipeLine("Fishmeal", 200.0, "dry", "fishmeal")});
    QTest::addRow("donor chosen by the name of a line without id")
        << nameOnly << "Semolina" << 20.0 << "Amount: 300 g → 280 g (removes 20 g)"
        << "This change removes 7% of this ingredient."
        << "This change affects one of the recipe's main ingredients." << false
        << "This change affects one of the recipe's main ingredients." << "Semolina";

    // The current amount is looked up among dry lines, so the 30 g of oil count as 0 g. The
    // remainder stops at 0 instead of going to -5, which makes this a complete removal. With a
    // base of 0 g there is no share and no rank.
    const Recipe liquid = TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 300.0, "dry", "semolina"),
                                                 TestSupport::recipeLine("Salmon Oil", 30.0, "liquid", "salmon_oil")});
    QTest::addRow("donor that is no dry line counts as 0 g")
        << liquid << "salmon_oil" << 5.0 << "Amount: 0.0 g → 0.0 g (removes 5.0 g)" << "" << "" << true
        << "Recipe character review: this change removes Salmon Oil completely from the recipe." << "Salmon Oil";

    // Zero grams removed from a donor that is present still produces notes, unlike the empty case
    // in leavesTheItemWhenNothingIsRemoved. The rank sentence appears, but it does not become a
    // warning.
    QTest::addRow("nothing removed from a present donor")
        << main << "fishmeal" << 0.0 << "Amount: 100 g → 100 g (removes 0.0 g)"
        << "This change removes 0% of this ingredient."
        << "This change affects one of the recipe's main ingredients." << false << "" << "Fishmeal";
}

void TestRecipeCharacterMutationGuard::annotatesTheReducedDonor()
{
    QFETCH(Recipe, recipe);
    QFETCH(QString, donorId);
    QFETCH(double, removed);
    QFETCH(QString, amountLine);
    QFETCH(QString, shareLine);
    QFETCH(QString, rankLine);
    QFETCH(bool, removesCompletely);
    QFETCH(QString, warning);
    QFETCH(QString, shownName);

    RecipeImprovementItem item;
    // Starting at 3 makes both outcomes visible: a partial cut keeps 3, a complete removal turns
    // it into 5.
    item.ingredientAction = 3;
    // The donor name is empty, so guardIngredientName has to fall back to the donor id. The
    // current amount of -1.0 stands for "not given" and makes the guard read the grams from the
    // recipe.
    RecipeCharacterMutationGuard::annotate(&item, recipe, nullptr, donorId, QString(), -1.0, removed,
                                           "yeast_extract", "Yeast Extract", kEnglish);
    // Splitting first makes contains compare whole lines. A plain substring search would accept
    // "7% of this ingredient" inside "17% of this ingredient".
    const QStringList lines = item.characterNotes.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(amountLine), qPrintable(item.characterNotes));
    QVERIFY2(lines.contains(QStringLiteral("Ingredient: %1").arg(shownName)), qPrintable(item.characterNotes));
    QCOMPARE(item.guardIngredientName, donorId);
    if (shareLine.isEmpty()) {
        QCOMPARE(item.guardRemovedShare, -1.0);
        QVERIFY(!item.characterNotes.contains(QLatin1String("% of this ingredient")));
    } else {
        QVERIFY2(lines.contains(shareLine), qPrintable(item.characterNotes));
    }
    if (rankLine.isEmpty())
        QCOMPARE(item.guardDryRank, -1);
    else
        QVERIFY2(lines.contains(rankLine), qPrintable(item.characterNotes));
    // The same expected flag drives three fields, because a complete removal must also ask for a
    // character review and switch the action to 5.
    QCOMPARE(item.removesIngredient, removesCompletely);
    QCOMPARE(item.needsCharacterReview, removesCompletely);
    QCOMPARE(item.ingredientAction, removesCompletely ? 5 : 3);
    QCOMPARE(item.characterWarning, warning);
}

// Action 3 is covered by the rows of annotatesTheReducedDonor. Here 2 and 4 also turn into 5,
// while 0 stays 0 even though the ingredient disappears.
void TestRecipeCharacterMutationGuard::completeRemovalBecomesReviewOnly_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("expectedAction");
    QTest::addRow("replace becomes review") << 2 << 5;
    QTest::addRow("set quantity becomes review") << 4 << 5;
    QTest::addRow("action 0 is kept") << 0 << 0;
}

void TestRecipeCharacterMutationGuard::completeRemovalBecomesReviewOnly()
{
    QFETCH(int, action);
    QFETCH(int, expectedAction);
    // All 30 g of the 30 g line are removed, so the share is 30 / 30 = 1.0 and the remainder is
    // 0.0.
    const Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine("Fishmeal", 500.0, "dry", "fishmeal"),
                                                 TestSupport::recipeLine("Semolina", 30.0, "dry", "semolina")});
    RecipeImprovementItem item;
    item.ingredientAction = action;
    // Set to true beforehand to show that the guard clears it when it changes the action, and
    // leaves it alone when action 0 is kept.
    item.actionParam = true;
    RecipeCharacterMutationGuard::annotate(&item, recipe, nullptr, "semolina", "Semolina", -1.0, 30.0, "", "", kEnglish);
    QVERIFY(item.removesIngredient);
    QCOMPARE(item.guardRemovedShare, 1.0);
    QCOMPARE(item.guardRemainingAmount, 0.0);
    QCOMPARE(item.ingredientAction, expectedAction);
    QCOMPARE(item.actionParam, expectedAction == action);
    QCOMPARE(item.characterWarning,
             QStringLiteral("Recipe character review: this change removes Semolina completely from the recipe."));
    // For a complete removal the two review sentences come before the Ingredient line, so the
    // order of the notes is checked and not just their presence.
    QVERIFY(item.characterNotes.startsWith(
        QLatin1String("This change removes Semolina completely from the recipe.\nReview the formulation intent "
                      "before applying.\nIngredient: Semolina")));
}

void TestRecipeCharacterMutationGuard::leavesTheItemWhenNothingIsRemoved()
{
    RecipeImprovementItem item;
    item.ingredientAction = 2;
    // With 0 g present and 0 g removed the guard must return before writing: the notes stay empty,
    // the amount keeps its unset value of -1.0 and the action stays 2.
    RecipeCharacterMutationGuard::annotate(&item, Recipe(), nullptr, "semolina", "Semolina", 0.0, 0.0, "", "", kEnglish);
    QVERIFY(item.characterNotes.isEmpty());
    QCOMPARE(item.guardCurrentAmount, -1.0);
    QCOMPARE(item.ingredientAction, 2);
    // A null item must be tolerated. Nothing is compared afterwards; the call passes by returning
    // without a crash.
    RecipeCharacterMutationGuard::annotate(nullptr, Recipe(), nullptr, "semolina", "Semolina", 10.0, 5.0, "", "", kEnglish);
}

// The rows fix the order of the rules. A catalog category is looked at before the keywords, and
// among keywords "albumin" beats "soy", so Soy Albumin belongs to the egg family. Text without a
// known keyword gives an empty family.
void TestRecipeCharacterMutationGuard::ingredientFamily_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addRow("category decides") << "lt94" << "LT94" << "Fishmeal";
    QTest::addRow("category outside the table gives none") << "whey_binder" << "Whey Binder" << "";
    QTest::addRow("krill keyword") << "krill_meal" << "Krill Meal" << "Marine Protein";
    QTest::addRow("egg keyword before plant protein") << "soy_albumin" << "Soy Albumin" << "Egg System";
    QTest::addRow("plant protein last") << "soya_isolate" << "Soya Isolate" << "Plant Protein";
    QTest::addRow("nothing known") << "liver_powder" << "Liver Powder" << "";
}

void TestRecipeCharacterMutationGuard::ingredientFamily()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, family);
    // The catalog holds "LT94" while the row asks for "lt94", so the lookup has to ignore case.
    const IngredientCatalog catalog{categorised("LT94", "LT94 Fishmeal", "Fishmeal"),
                                    categorised("whey_binder", "Whey Binder", "Binder")};
    QCOMPARE(RecipeCharacterMutationGuard::ingredientFamily(id, name, &catalog), family);
}

// The donor's family comes from its catalog category. Krill Meal is not in this catalog, so its
// family comes from the keyword, and the two differ. The sentence must be the last one in the
// notes.
void TestRecipeCharacterMutationGuard::familyChangeLine()
{
    const IngredientCatalog catalog{categorised("lt94", "LT94", "Fishmeal")};
    const Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine("LT94", 300.0, "dry", "lt94")});
    RecipeImprovementItem item;
    RecipeCharacterMutationGuard::annotate(&item, recipe, &catalog, "lt94", "LT94", -1.0, 50.0, "krill_meal",
                                           "Krill Meal", kEnglish);
    QVERIFY(item.guardFamilyChanges);
    QVERIFY2(item.characterNotes.endsWith(
                 QStringLiteral("This replacement changes the ingredient family: Fishmeal → Marine Protein.")),
             qPrintable(item.characterNotes));

    // The family names are words of the sentence: translated with it, kept in English in the fields.
    MarkingTranslator marking("RecipeCharacterMutationGuard");
    // Installed after the first annotate call, whose expected text has no marks. A fresh item is
    // used afterwards so that no earlier notes mix in.
    marking.install();
    RecipeImprovementItem translated;
    RecipeCharacterMutationGuard::annotate(&translated, recipe, &catalog, "lt94", "LT94", -1.0, 50.0, "krill_meal",
                                           "Krill Meal", kEnglish);
    QVERIFY2(translated.characterNotes.endsWith(QStringLiteral(
                 "[x] This replacement changes the ingredient family: [x] Fishmeal → [x] Marine Protein.")),
             qPrintable(translated.characterNotes));
    // The field stays in English even when the sentence is translated, so code that compares
    // families does not depend on the display language.
    QCOMPARE(translated.guardFamilyAfter, QStringLiteral("Marine Protein"));
}

// Eight lines of 100 g tie, and the rank must follow their order in the recipe: " LINE_3 " gives
// rank 4. The padded upper-case ids show that spaces and case are ignored. The 500 g liquid is
// heavier than them all but is not ranked; if it were counted, each dry rank would be one too
// high.
void TestRecipeCharacterMutationGuard::dryRankKeepsRecipeOrderForEqualAmounts()
{
    QList<RecipeLine> lines;
    for (int i = 0; i < 8; ++i)
        lines.append(TestSupport::recipeLine(QStringLiteral("Line %1").arg(i), 100.0, "dry",
                                             QStringLiteral("line_%1").arg(i)));
    lines.append(TestSupport::recipeLine("Liquid", 500.0, "liquid", "liquid"));
    const Recipe recipe = TestSupport::recipeOf(lines);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(dryComponentRank(recipe, QStringLiteral(" LINE_%1 ").arg(i)), i + 1);
    QCOMPARE(dryComponentRank(recipe, "liquid"), -1);
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file
// included below is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRecipeCharacterMutationGuard)
#include "TestRecipeCharacterMutationGuard.moc"
