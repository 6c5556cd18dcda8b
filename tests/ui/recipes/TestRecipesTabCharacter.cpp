/*
 * Checks the recipe character card on the recipes tab, and the profile cache behind it, by driving
 * a real session and tab through the fixture. Each case builds small two-ingredient families, puts
 * them in My Recipes with show(), triggers a refresh, then reads the card's description back. The
 * first group covers the card's state, the version comparison and the general display refresh. The
 * second plants a profile under a key no listed recipe has, causes a data or catalog change, and
 * looks at whether that profile survived and whether the card was filled again.
 */
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/cards/RecipeSideCards.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using TestSupport::catalogLine;

namespace {

Ingredient catalogRow(const QString &id, const QString &name, const QString &primary, const QString &secondary)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.form = RecipeLineType::Dry;
    i.primaryCategoryId = primary;
    i.secondaryCategoryId = secondary;
    return i;
}

/** A fishmeal-led mix, or a cereal-led one: two characters far apart. */
QList<RecipeLine> marineLines()
{
    // The two shares add up to 1000 g per kg, as they do in cerealLines().
    return {catalogLine(QStringLiteral("fishmeal"), QStringLiteral("fishmeal"), 800.0),
            catalogLine(QStringLiteral("semolina"), QStringLiteral("semolina"), 200.0)};
}

// Uses the same two ingredients in the same order as marineLines(), so versions built from the two
// differ in proportions only.
QList<RecipeLine> cerealLines()
{
    return {catalogLine(QStringLiteral("fishmeal"), QStringLiteral("fishmeal"), 50.0),
            catalogLine(QStringLiteral("semolina"), QStringLiteral("semolina"), 950.0)};
}

/**
 * One version per entry of `numbers`, in that stored order; the one at
 * `activeIndex` is active. `cereal` lists the version numbers that get the
 * cereal-led lines, the others the fishmeal-led ones.
 */
RecipeFamily family(const QList<int> &numbers, int activeIndex, const QList<int> &cereal = {})
{
    // `activeIndex` is a position in `numbers`, while `cereal` holds version numbers. With numbers
    // {4, 1, 3}, activeIndex 0 and cereal {1}, v4 is active and the second stored version gets the
    // cereal-led lines.
    RecipeFamily f;
    f.familyName = QStringLiteral("Carp");
    f.type = RecipeType::Boilie;
    for (int i = 0; i < numbers.size(); ++i) {
        RecipeVersion v;
        v.versionNumber = numbers.at(i);
        v.name = f.familyName;
        v.isActive = i == activeIndex;
        v.items = cereal.contains(v.versionNumber) ? cerealLines() : marineLines();
        v.eggsPerKg = 4.0;
        f.versions.append(v);
    }
    // Runs after the loop so that the versions are already in the family when ids are checked.
    f.ensureValidIds();
    return f;
}

} // namespace

// QObject has to stay the first base class, because moc requires it.
class TestRecipesTabCharacter : public QObject, protected RecipesTabFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row, so each row gets its own session
    // and tab. A slot ending in _data supplies the rows for the slot of the same name.
    void init();
    void cleanup();

    void cardStates_data();
    void cardStates();
    void versionChange_data();
    void versionChange();
    void displayRefreshUpdatesTheCard();
    void dataChangeEmptiesTheCache_data();
    void dataChangeEmptiesTheCache();
    void newCatalogEmptiesTheCache_data();
    void newCatalogEmptiesTheCache();

private:

    /** Lists `list` in My Recipes, selects row 0 and shows version `versionIndex` (-1: the active one). */
    void show(const QList<RecipeFamily> &list, int versionIndex = -1);
    // Looks the card up on every call instead of keeping a pointer, as the tab is opened and
    // closed once per row.
    RecipeCharacterSummaryCard *card() const
    {
        return part<RecipeCharacterSummaryCard>("recipesRecipeCharacterSummaryHost");
    }
    const RecipeCharacterDescription &shown() const { return card()->description(); }
    /** Stores a profile of an unrelated recipe, so that emptying the cache shows. */
    void storeForeignProfile();
    bool foreignProfileCached() const;

    /** The profile cache the session shares with every recipe view. */
    RecipeCharacterCache &cache() const { return m_session->characterCache(); }

    // The catalog given to the session in init(). Tests that need another one change a copy, and
    // storeForeignProfile() builds its profile from these rows.
    QList<Ingredient> m_catalog;
};

void TestRecipesTabCharacter::init()
{
    openSession();
    QVERIFY(m_dir->isValid());
    m_catalog = {catalogRow(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("MARINE"),
                            QStringLiteral("FISHMEAL")),
                 catalogRow(QStringLiteral("semolina"), QStringLiteral("Semolina"), QStringLiteral("CEREAL"),
                            QStringLiteral("CEREAL"))};
    // The catalog is set before the tab opens, so the tab starts with both ingredients known.
    m_session->setCatalog(m_catalog);
    openTab();
}

void TestRecipesTabCharacter::cleanup()
{
    closeTab();
}

void TestRecipesTabCharacter::show(const QList<RecipeFamily> &list, int versionIndex)
{
    // The order matters: the families must be stored before the list is rebuilt with row 0
    // selected, and the version is picked within that selection before it is loaded into the
    // editor. Callers still trigger the refresh they want to test themselves.
    setFamilies(RecipeWorkspace::MyRecipes, list);
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    m_tab->refreshRecipeList(0);
    m_tab->workbench()->selection().selectVersion(versionIndex);
    m_tab->loadRecipeToEditor(false);
}

// The shown recipe's own profile would be a poor witness, since refreshing the card after the
// cache was emptied can store it again. Nothing in the tab uses the "foreign" key, so its absence
// afterwards means the cache was emptied.
void TestRecipesTabCharacter::storeForeignProfile()
{
    const Recipe other = Recipe::fromVersion(family({1}, 0).versions.first(), RecipeType::Boilie);
    RecipeCharacter::profileForRecipe(cache(), &other, QStringLiteral("foreign"), &m_catalog);
    // A failing QVERIFY leaves only this helper, not the calling test, although the failure is
    // still recorded.
    QVERIFY(foreignProfileCached());
}

bool TestRecipesTabCharacter::foreignProfileCached() const
{
    // The recipe key passed when storing comes first in the key text, followed by "|", so the
    // prefix identifies the planted profile whatever follows it.
    const QStringList keys = RecipeCharacter::cachedKeyTexts(cache());
    return std::any_of(keys.cbegin(), keys.cend(),
                       [](const QString &key) { return key.startsWith(QStringLiteral("foreign|")); });
}

// ---------------------------------------------------------------------------
// What the card shows

void TestRecipesTabCharacter::cardStates_data()
{
    QTest::addColumn<bool>("withRecipe");
    QTest::addColumn<double>("grams");
    QTest::addColumn<int>("catalogKind");
    QTest::addColumn<int>("expectedState");

    // catalogKind: 0 none, 1 the two rows, 2 rows without ids.
    QTest::addRow("no recipe") << false << 500.0 << 1 << int(RecipeCharacterDescriptionState::NoRecipe);
    // Both lines stay in the recipe with 0 g each, so this differs from a recipe that has no
    // lines. The 500 g used in the other rows gives 500 + 500 = 1000 g per kg.
    QTest::addRow("lines without mass") << true << 0.0 << 1 << int(RecipeCharacterDescriptionState::NoIngredients);
    QTest::addRow("no catalog") << true << 500.0 << 0 << int(RecipeCharacterDescriptionState::MetadataPending);
    QTest::addRow("catalog without ids") << true << 500.0 << 2
                                         << int(RecipeCharacterDescriptionState::MetadataPending);
    QTest::addRow("described") << true << 500.0 << 1 << int(RecipeCharacterDescriptionState::Described);
}

void TestRecipesTabCharacter::cardStates()
{
    QFETCH(bool, withRecipe);
    QFETCH(double, grams);
    QFETCH(int, catalogKind);
    QFETCH(int, expectedState);
    // Clearing the ids detaches this copy, so m_catalog keeps its own.
    QList<Ingredient> withoutIds = m_catalog;
    for (Ingredient &row : withoutIds)
        row.id.clear();
    RecipeFamily f = family({1}, 0);
    for (RecipeLine &l : f.versions.first().items)
        l.gramsPerKg = grams;
    // A described recipe first, so that every state below has to replace it.
    show({family({1}, 0)});
    part<RecipeSideCards>("recipeSideCards")->refreshCharacter();
    QCOMPARE(shown().state, int(RecipeCharacterDescriptionState::Described));
    // The catalog changes only after the card has shown Described, so an expected MetadataPending
    // cannot be left over from the start.
    putCatalog(catalogKind == 0 ? QList<Ingredient>() : catalogKind == 2 ? withoutIds : m_catalog);

    show(withRecipe ? QList<RecipeFamily>{f} : QList<RecipeFamily>{});
    part<RecipeSideCards>("recipeSideCards")->refreshCharacter();

    QCOMPARE(shown().state, expectedState);
    QCOMPARE(shown().hasRecipe, withRecipe);
    if (expectedState == RecipeCharacterDescriptionState::Described)
        QCOMPARE(shown().recipeKey, m_tab->workbench()->selection().pickedFamilyKey());
}

void TestRecipesTabCharacter::versionChange_data()
{
    // Both indexes are positions in `numbers`; an inspectIndex of -1 shows the active version. An
    // empty previousLabel means that no comparison is expected.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("activeIndex");
    QTest::addColumn<int>("inspectIndex");
    QTest::addColumn<QList<int>>("cereal");
    QTest::addColumn<QString>("previousLabel");
    QTest::addColumn<QString>("currentLabel");
    QTest::addColumn<bool>("preserved");

    // v1 differs from v3 and v4, which are alike: only a comparison with v3 shows no change.
    QTest::addRow("1, 3, 4 with 4 active compare 4 with 3")
        << QList<int>{1, 3, 4} << 2 << -1 << QList<int>{1} << QStringLiteral("v3") << QStringLiteral("v4") << true;
    // The predecessor goes by version number, not by stored position: v4 comes first here, v1
    // follows it, and v3 is still the one to compare with.
    QTest::addRow("stored out of order") << QList<int>{4, 1, 3} << 0 << -1 << QList<int>{1} << QStringLiteral("v3")
                                         << QStringLiteral("v4") << true;
    // Index 1 is v3, and the next lower number present is v1, as there is no v2. Only v1 is
    // cereal-led, so the change must not count as preserved.
    QTest::addRow("inspected v3 compares with v1")
        << QList<int>{1, 3, 4} << 2 << 1 << QList<int>{1} << QStringLiteral("v1") << QStringLiteral("v3") << false;
    QTest::addRow("inspected v1 has nothing below")
        << QList<int>{1, 3, 4} << 2 << 0 << QList<int>{1} << QString() << QString() << false;
    QTest::addRow("first version alone") << QList<int>{1} << 0 << -1 << QList<int>{} << QString() << QString()
                                         << false;
}

void TestRecipesTabCharacter::versionChange()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, activeIndex);
    QFETCH(int, inspectIndex);
    QFETCH(QList<int>, cereal);
    QFETCH(QString, previousLabel);
    QFETCH(QString, currentLabel);
    QFETCH(bool, preserved);
    show({family(numbers, activeIndex, cereal)}, inspectIndex);

    part<RecipeSideCards>("recipeSideCards")->refreshCharacter();

    QCOMPARE(shown().state, int(RecipeCharacterDescriptionState::Described));
    const bool compared = !previousLabel.isEmpty();
    QCOMPARE(shown().hasVersionComparison, compared);
    QCOMPARE(shown().previousVersionLabel, previousLabel);
    QCOMPARE(shown().currentVersionLabel, currentLabel);
    // Rows expecting a change accept any magnitude other than Preserved, so the exact thresholds
    // are not pinned here.
    if (compared)
        QCOMPARE(shown().versionChangeMagnitude == CharacterChangeMagnitude::Preserved, preserved);
}

// Never calls refreshCharacter() itself: the full display refresh alone has to bring the card up
// to date.
void TestRecipesTabCharacter::displayRefreshUpdatesTheCard()
{
    show({family({1}, 0)});
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("test"));
    QCOMPARE(shown().state, int(RecipeCharacterDescriptionState::Described));

    // A copy of the stored lines, which reaches the recipe through the editor. The card therefore
    // has to follow an edit and not just a new selection.
    QList<RecipeLine> emptied = families(RecipeWorkspace::MyRecipes).first().versions.first().items;
    for (RecipeLine &l : emptied)
        l.gramsPerKg = 0.0;
    QVERIFY(m_tab->workbench()->editor().setLines(emptied).ok);
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("test"));
    QCOMPARE(shown().state, int(RecipeCharacterDescriptionState::NoIngredients));

    // The empty display says there is no recipe any more.
    setFamilies(RecipeWorkspace::MyRecipes, {});
    m_tab->refreshRecipeList(0);
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("test"));
    QCOMPARE(shown().state, int(RecipeCharacterDescriptionState::NoRecipe));
}

// ---------------------------------------------------------------------------
// The cache

void TestRecipesTabCharacter::dataChangeEmptiesTheCache_data()
{
    QTest::addColumn<bool>("hydrating");
    QTest::addRow("after start-up") << false;
    QTest::addRow("during start-up") << true;
}

void TestRecipesTabCharacter::dataChangeEmptiesTheCache()
{
    QFETCH(bool, hydrating);
    show({family({1}, 0)});
    // A blank card: only a new refresh can show the recipe again.
    card()->setDescription(RecipeCharacterDescription());
    storeForeignProfile();
    // Set only after show() and the planted profile, so the flag affects just the notification
    // below.
    m_tab->setStartupHydrationInProgress(hydrating);

    part<RecipeSideCards>("recipeSideCards")->characterDataChanged();

    // During start-up the notification must leave things alone: the planted profile stays and the
    // card stays blank. Afterwards it empties the cache and fills the card again.
    QCOMPARE(foreignProfileCached(), hydrating);
    QCOMPARE(shown().state == RecipeCharacterDescriptionState::Described, !hydrating);
}

void TestRecipesTabCharacter::newCatalogEmptiesTheCache_data()
{
    // `change` is 0 for a catalog with a third ingredient, 1 for the same two rows set again, and
    // 2 for following the session without setting a catalog.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("hydrating");
    QTest::addColumn<bool>("emptied");
    QTest::addRow("another catalog") << 0 << false << true;
    QTest::addRow("another catalog during start-up") << 0 << true << true;
    // The same ids may carry edited data: the profiles keyed on them are stale too.
    QTest::addRow("the same ingredients again") << 1 << false << true;
    // Following the session when it set no catalog since is not a new catalog (the data
    // change that empties the cache as well waits for the end of start-up).
    QTest::addRow("no catalog set since") << 2 << true << false;
}

void TestRecipesTabCharacter::newCatalogEmptiesTheCache()
{
    QFETCH(int, change);
    QFETCH(bool, hydrating);
    QFETCH(bool, emptied);
    QList<Ingredient> other = m_catalog;
    if (change == 0)
        other.append(catalogRow(QStringLiteral("hemp"), QStringLiteral("Hemp"), QStringLiteral("SEED"),
                                QStringLiteral("SEED")));
    show({family({1}, 0)});
    card()->setDescription(RecipeCharacterDescription());
    storeForeignProfile();
    m_tab->setStartupHydrationInProgress(hydrating);

    if (change == 2)
        m_tab->followStock(false);
    else
        putCatalog(other);

    // Emptying the cache and refilling the card are separate effects. For another catalog during
    // start-up, emptied and hydrating are both true: the planted profile must be gone while the
    // card stays blank. With no catalog set, the profile stays and the card is blank too.
    QCOMPARE(foreignProfileCached(), !emptied);
    QCOMPARE(shown().state == RecipeCharacterDescriptionState::Described, emptied && !hydrating);
}

// Supplies main() for this test program. The moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TestRecipesTabCharacter)
#include "TestRecipesTabCharacter.moc"
