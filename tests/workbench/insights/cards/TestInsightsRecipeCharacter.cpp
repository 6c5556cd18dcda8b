/*
 * Checks the recipe character card from missing input to a full description. Each data row picks
 * one input state; the test builds a recipe and a catalog, spoils one of them to match, and calls
 * describeInsightsRecipeCharacter once with a fresh cache. States that cannot be described must
 * give a fixed headline and no details. The described state must give its own headline, details
 * with lanes and ingredient names. Shipped categories are loaded once, before the first row runs.
 */
#include "analysis/character/CharacterFixture.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterTexts.h"
#include "support/Builders.h"
#include "workbench/insights/cards/InsightsRecipeCharacter.h"

#include <QtTest>

#include <algorithm>

namespace {

RecipeLine dry(const QString &id, double grams)
{
    return TestSupport::recipeLine(id, grams, QStringLiteral("dry"), id);
}

Recipe fishmealRecipe()
{
    Recipe recipe = TestSupport::recipeOf(
        {dry(QStringLiteral("test_fishmeal"), 600), dry(QStringLiteral("test_semolina"), 400)});
    recipe.name = QStringLiteral("Fishmeal base");
    return recipe;
}

enum class Input { NoRecipe, NoLines, ZeroAmounts, NoCatalog, Described };

} // namespace

// Lets QTest carry Input in a data column; the macro has to stand at global scope, so it follows
// the closed namespace.
Q_DECLARE_METATYPE(Input)

class TestInsightsRecipeCharacter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CharacterFixture::loadShippedCategories(); }
    void cardDescription_data();
    void cardDescription();
};

void TestInsightsRecipeCharacter::cardDescription_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("stateText");
    QTest::newRow("nothing selected") << Input::NoRecipe << RecipeCharacter::noRecipeText();
    QTest::newRow("no lines") << Input::NoLines << RecipeCharacter::emptyRecipeText();
    // Lines that all weigh 0 g must read the same as a recipe with no lines.
    QTest::newRow("only zero amounts") << Input::ZeroAmounts << RecipeCharacter::emptyRecipeText();
    QTest::newRow("no catalog yet") << Input::NoCatalog << RecipeCharacter::metadataPendingText();
    // The empty text marks the one row that goes past the early return below.
    QTest::newRow("described") << Input::Described << QString();
}

void TestInsightsRecipeCharacter::cardDescription()
{
    QFETCH(Input, input);
    QFETCH(QString, stateText);
    IngredientCatalog catalog = CharacterFixture::characterCatalog();
    for (Ingredient &ingredient : catalog) {
        // Renaming the catalog row gives the final check a name that differs from both the id and
        // the recipe line's name, which is the id itself.
        if (ingredient.id == QLatin1String("test_fishmeal"))
            ingredient.name = QStringLiteral("LT Fishmeal");
    }
    Recipe recipe = fishmealRecipe();
    if (input == Input::NoLines)
        recipe.items.clear();
    if (input == Input::ZeroAmounts) {
        for (RecipeLine &line : recipe.items)
            line.gramsPerKg = 0.0;
    }
    RecipeCharacterCache store;
    const RecipeCharacterDescription description = describeInsightsRecipeCharacter(
        input == Input::NoRecipe ? nullptr : &recipe, input == Input::NoCatalog ? nullptr : &catalog, store, displayLanguageOf(QStringLiteral("en")));
    if (!stateText.isEmpty()) {
        QCOMPARE(description.headline, stateText);
        QVERIFY(!description.hasDetails);
        return;
    }
    // A described recipe must not fall back to any waiting or empty text, including the updating
    // one that no row expects.
    for (const QString &state : {RecipeCharacter::noRecipeText(), RecipeCharacter::emptyRecipeText(),
                                 RecipeCharacter::metadataPendingText(), RecipeCharacter::updatingText()})
        QVERIFY2(description.headline != state, qPrintable(description.headline));
    QVERIFY(!description.headline.isEmpty());
    // The details dialog and the card draw the evidence tree from these.
    QVERIFY(description.hasDetails);
    const bool anyLane = std::any_of(description.details.groups.cbegin(), description.details.groups.cend(),
                                     [](const CharacterGroupDetails &group) { return !group.lanes.isEmpty(); });
    QVERIFY(anyLane);
    QVERIFY(description.ingredientNames);
    QCOMPARE(description.ingredientNames->value(QStringLiteral("test_fishmeal")), QStringLiteral("LT Fishmeal"));
}

QTEST_GUILESS_MAIN(TestInsightsRecipeCharacter)
#include "TestInsightsRecipeCharacter.moc"
