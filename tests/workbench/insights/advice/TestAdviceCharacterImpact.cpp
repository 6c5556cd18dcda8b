/*
 * Checks how a suggested ingredient amount is put into a recipe and when that yields a text about
 * the recipe's character. recipeWithSuggestedAmount returns the changed recipe, while
 * adviceCharacterImpactText answers with an empty string when there is nothing to preview. Both
 * are free functions, so the tests need no workbench.
 */
#include "workbench/insights/advice/AdviceCharacterImpact.h"

#include <QtTest>

namespace {

Recipe semolinaRecipe()
{
    RecipeLine line;
    line.ingredientId = QStringLiteral("semolina");
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = 1000.0;
    Recipe recipe;
    recipe.items = {line};
    return recipe;
}

// Contains the recipe's own semolina as well as the suggested fishmeal, so both can be looked up.
IngredientCatalog fishmealCatalog()
{
    Ingredient fishmeal;
    fishmeal.id = QStringLiteral("fishmeal");
    fishmeal.name = QStringLiteral("Fishmeal");
    Ingredient semolina;
    semolina.id = QStringLiteral("semolina");
    semolina.name = QStringLiteral("Semolina");
    return IngredientCatalog{fishmeal, semolina};
}

} // namespace

class TestAdviceCharacterImpact : public QObject
{
    Q_OBJECT

private slots:
    void suggestedAmountLandsOnTheFirstLine();
    void previewOnlyForAPreviewableItem_data();
    void previewOnlyForAPreviewableItem();
};

void TestAdviceCharacterImpact::suggestedAmountLandsOnTheFirstLine()
{
    Recipe recipe = semolinaRecipe();
    // Fishmeal is not in the recipe yet, so a dry line is appended. It is linked by its id, and
    // its index stays at -1.
    const Recipe added = recipeWithSuggestedAmount(recipe, QStringLiteral("fishmeal"), 100.0);
    QCOMPARE(added.items.size(), 2);
    QCOMPARE(added.items.last().ingredientId, QStringLiteral("fishmeal"));
    QCOMPARE(added.items.last().type, RecipeLineType::Dry);
    QCOMPARE(added.items.last().ingredientIndex, -1);
    QCOMPARE(added.items.last().gramsPerKg, 100.0);

    // A recipe with the ingredient twice: only the first line moves, nothing is appended.
    recipe.items.append(recipe.items.first());
    const Recipe moved = recipeWithSuggestedAmount(recipe, QStringLiteral("semolina"), 50.0);
    QCOMPARE(moved.items.size(), 2);
    QCOMPARE(moved.items.at(0).gramsPerKg, 50.0);
    QCOMPARE(moved.items.at(1).gramsPerKg, 1000.0);
    // The function works on a copy: the caller's recipe still has its 1000 after the suggestion of
    // 50.
    QCOMPARE(recipe.items.at(0).gramsPerKg, 1000.0);
}

// Each failing row changes one input of the first, passing row, so it shows which condition blocks
// the preview.
void TestAdviceCharacterImpact::previewOnlyForAPreviewableItem_data()
{
    QTest::addColumn<QString>("candidateId");
    QTest::addColumn<double>("suggested");
    QTest::addColumn<bool>("withCatalog");
    QTest::addColumn<bool>("expected");
    QTest::addRow("new ingredient") << QStringLiteral("fishmeal") << 100.0 << true << true;
    QTest::addRow("no catalog") << QStringLiteral("fishmeal") << 100.0 << false << false;
    QTest::addRow("blank candidate") << QStringLiteral("  ") << 100.0 << true << false;
    QTest::addRow("zero amount") << QStringLiteral("fishmeal") << 0.0 << true << false;
    QTest::addRow("no amount") << QStringLiteral("fishmeal") << -1.0 << true << false;
    // NaN needs its own row: comparisons such as "<= 0" are false for it, so a check written that
    // way would let it through.
    QTest::addRow("not a number") << QStringLiteral("fishmeal") << std::numeric_limits<double>::quiet_NaN() << true
                                  << false;
}

void TestAdviceCharacterImpact::previewOnlyForAPreviewableItem()
{
    QFETCH(QString, candidateId);
    QFETCH(double, suggested);
    QFETCH(bool, withCatalog);
    QFETCH(bool, expected);
    const IngredientCatalog catalog = fishmealCatalog();
    RecipeImprovementItem item;
    item.candidateId = candidateId;
    item.suggestedAmount = suggested;
    // Without a catalog the function gets a null pointer and has to answer with an empty text.
    const QString text = adviceCharacterImpactText(semolinaRecipe(), item, withCatalog ? &catalog : nullptr);
    QCOMPARE(!text.isEmpty(), expected);
}

QTEST_GUILESS_MAIN(TestAdviceCharacterImpact)
#include "TestAdviceCharacterImpact.moc"
