/*
 * Checks that a main window empties its recipe character cache when the session's catalog or
 * inventory changes, and that a summary card's requests open one shared details dialog. Each test
 * makes its own AppSession first and then the window that points to it. The cache is filled either
 * by calling profileForRecipe directly or through the recipes tab. The two cache tests run the
 * same table of session changes, passed as callables in the test data, and then read the cache's
 * key texts to see which entries remain.
 */
#include "workbench/recipes/RecipeWorkbench.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterTexts.h"
#include "app/ui/MainWindow.h"
#include "core/inventory/InventoryItem.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/FixturePaths.h"
#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/recipes/cards/RecipeSideCards.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The one catalog entry of these tests. Recipe lines name it "Fishmeal" while its own name is
// "Test fishmeal", so the id is the text that ties them together; change it here and in the lines
// alike.
Ingredient fishmeal()
{
    Ingredient i;
    i.id = QStringLiteral("test_fishmeal");
    i.name = QStringLiteral("Test fishmeal");
    i.primaryCategoryId = QStringLiteral("MARINE");
    i.secondaryCategoryId = QStringLiteral("FISHMEAL");
    i.tagIds = {QStringLiteral("MARINE_SOURCE")};
    return i;
}

using SessionChange = std::function<void(AppSession &)>;

} // namespace

// Test data columns carry their values through the meta-type system, so the std::function type has
// to be declared to it. The macro specialises a Qt template and therefore stands outside the
// anonymous namespace.
Q_DECLARE_METATYPE(SessionChange)

/*
 * The window owns the character cache the recipe views share. Cached profiles
 * keep their key when an ingredient changes under the same id, so every catalog
 * or inventory change of the session must empty it.
 */
class TestMainWindowCharacterCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sessionChangesEmptyTheCache_data();
    void sessionChangesEmptyTheCache();
    void recipesTabDescribesAgainFromTheSharedCache_data();
    void recipesTabDescribesAgainFromTheSharedCache();
    void cardRequestOpensTheCharacterDetails_data();
    void cardRequestOpensTheCharacterDetails();

private:
    /** A window over `session` with one fishmeal recipe, loaded in the recipes tab. */
    std::unique_ptr<MainWindow> openFishmealRecipe(AppSession &session);

    // One directory for the whole run, removed with the test object. Every session here is pointed
    // at it, so a test sets the catalog it needs instead of counting on an empty directory.
    QTemporaryDir m_data;
};

// The session must outlive the returned window, which is given a pointer to it; callers declare
// the session first so that it is destroyed last. Catalog and recipe are installed before the
// window exists, so a test's own change is the first one made under that window.
std::unique_ptr<MainWindow> TestMainWindowCharacterCache::openFishmealRecipe(AppSession &session)
{
    session.setDataDirectory(m_data.path());
    session.setCatalog(IngredientCatalog{fishmeal()});
    RecipeFamily family;
    family.familyName = QStringLiteral("Carp");
    RecipeVersion version;
    version.versionNumber = 1;
    version.isActive = true;
    version.items = {TestSupport::recipeLine(QStringLiteral("Fishmeal"), 500, QStringLiteral("dry"),
                                             QStringLiteral("test_fishmeal"))};
    family.versions = {version};
    session.installMyRecipeFamilies({family});
    auto window = std::make_unique<MainWindow>(&session, nullptr, nullptr);
    // QVERIFY cannot be used in a function that returns a value, so a tab that is not found is
    // passed over here and the callers check for it themselves.
    if (auto *tab = window->findChild<RecipesTab *>(QStringLiteral("recipesTab"))) {
        tab->setStartupHydrationInProgress(false);
        tab->refreshRecipeList(0);
        tab->loadRecipeToEditor(false);
    }
    return window;
}

void TestMainWindowCharacterCache::initTestCase()
{
    // Has to come before any session or window is made: test mode moves the standard writable
    // locations away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_data.isValid());
    setInstallDataDirOverride(TestPaths::buildDataDir());
}

void TestMainWindowCharacterCache::sessionChangesEmptyTheCache_data()
{
    QTest::addColumn<SessionChange>("change");
    QTest::addRow("whole catalog") << SessionChange([](AppSession &s) {
        // The catalog is replaced by its own content, so the cache must be emptied because of the
        // call and not because of a difference.
        s.setCatalog(s.catalog());
    });
    QTest::addRow("one ingredient") << SessionChange([](AppSession &s) {
        Ingredient changed = s.catalog().first();
        // Only the secondary category moves, from FISHMEAL to KRILL; the id stays test_fishmeal.
        // This is the case where an old profile would still be found under its key.
        changed.secondaryCategoryId = QStringLiteral("KRILL");
        s.updateIngredient(0, changed);
    });
    QTest::addRow("inventory items") << SessionChange([](AppSession &s) {
        s.setInventoryItems(QList<InventoryItem>{});
    });
}

void TestMainWindowCharacterCache::sessionChangesEmptyTheCache()
{
    QFETCH(SessionChange, change);
    AppSession session;
    session.setDataDirectory(m_data.path());
    session.setCatalog(IngredientCatalog{fishmeal()});
    auto window = std::make_unique<MainWindow>(&session, nullptr, nullptr);

    const Recipe recipe = TestSupport::recipeOf(
        {TestSupport::recipeLine(QStringLiteral("Fishmeal"), 500, QStringLiteral("dry"), QStringLiteral("test_fishmeal"))});
    const RecipeCharacterProfileResult result =
        RecipeCharacter::profileForRecipe(window->characterCache(), &recipe, QStringLiteral("r"), &session.catalog());
    QCOMPARE(result.state, int(CharacterProfileState::ComputedWithCatalog));
    // Without an entry to lose, the check after the change would also pass on a cache that was
    // never filled.
    QCOMPARE(RecipeCharacter::cachedKeyTexts(window->characterCache()).size(), 1);

    change(session);
    // No event loop runs between the change and this line, so the window has to empty the cache
    // before the session call returns.
    QVERIFY(RecipeCharacter::cachedKeyTexts(window->characterCache()).isEmpty());
}

void TestMainWindowCharacterCache::recipesTabDescribesAgainFromTheSharedCache_data()
{
    sessionChangesEmptyTheCache_data();
}

// With a recipe loaded in the tab, the emptied cache is filled again at once, so an empty cache
// cannot be expected. A second entry under the key "other", which the tab has no reason to
// describe, tells the emptying from the refilling.
void TestMainWindowCharacterCache::recipesTabDescribesAgainFromTheSharedCache()
{
    QFETCH(SessionChange, change);
    AppSession session;
    const auto window = openFishmealRecipe(session);
    auto *tab = window->findChild<RecipesTab *>(QStringLiteral("recipesTab"));
    QVERIFY(tab);
    // The separator belongs to the prefix, so a family key cannot match a longer one that begins
    // the same way. The size check then rules out an empty family key, which would leave just "|".
    const QString recipeKey = tab->workbench()->selection().pickedFamilyKey() + QLatin1Char('|');
    QVERIFY(recipeKey.size() > 1);
    QVERIFY(tab->workbench()->selection().recipe());
    const Recipe other = TestSupport::recipeOf(tab->workbench()->selection().recipe()->items);
    RecipeCharacter::profileForRecipe(window->characterCache(), &other, QStringLiteral("other"), &session.catalog());

    change(session);

    // The window emptied the cache; the tab described its recipe again into the same cache.
    const QStringList keys = RecipeCharacter::cachedKeyTexts(window->characterCache());
    QVERIFY2(std::none_of(keys.cbegin(), keys.cend(), [](const QString &key) { return key.startsWith(u"other|"); }),
             qPrintable(keys.join(u' ')));
    QVERIFY2(std::any_of(keys.cbegin(), keys.cend(), [&](const QString &key) { return key.startsWith(recipeKey); }),
             qPrintable(keys.join(u' ')));
}

void TestMainWindowCharacterCache::cardRequestOpensTheCharacterDetails_data()
{
    QTest::addColumn<bool>("change");
    QTest::addRow("details") << false;
    QTest::addRow("character change") << true;
}

void TestMainWindowCharacterCache::cardRequestOpensTheCharacterDetails()
{
    QFETCH(bool, change);
    AppSession session;
    const auto window = openFishmealRecipe(session);
    auto *tab = window->findChild<RecipesTab *>(QStringLiteral("recipesTab"));
    QVERIFY(tab);
    // The card describes the loaded recipe, so the window has more than the no-recipe line to show.
    tab->findChild<RecipeSideCards *>(QStringLiteral("recipeSideCards"))->refreshCharacter();
    auto *card = tab->findChild<RecipeCharacterSummaryCard *>();
    QVERIFY(card);
    const QString headline = card->description().headline;
    QVERIFY(!headline.isEmpty());
    QVERIFY2(headline != RecipeCharacter::noRecipeText(), qPrintable(headline));
    // The card, refreshed on every edit, builds no details; the window asks for them.
    QVERIFY(!card->description().hasDetails);
    // Asking for the same recipe with details shows that the card lacks them because of how it
    // asked, not because the recipe has none.
    const std::optional<RecipeCharacterDescription> asked = tab->workbench()->describeShownCharacter(true);
    QVERIFY(asked && asked->hasDetails);

    if (change)
        emit card->viewCharacterChangeRequested();
    else
        emit card->viewCharacterDetailsRequested();

    // The emit has returned with the dialog still open, so the dialog must not be run with exec,
    // which would block the test above this line.
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("recipeCharacterDetailsDialog"));
    QVERIFY2(dialog, "the request opened nothing");
    QVERIFY(dialog->isVisible());
    auto *details = dialog->findChild<RecipeCharacterDetailsWidget *>();
    QVERIFY(details);
    QVERIFY(!details->isCompact());
    const QList<QLabel *> labels = details->findChildren<QLabel *>();
    QVERIFY2(std::any_of(labels.cbegin(), labels.cend(),
                         [&](const QLabel *label) { return label->text().startsWith(headline); }),
             qPrintable(headline));

    // A second request refills the same window instead of stacking another.
    emit card->viewCharacterDetailsRequested();
    // Both rows end with the details signal, so the "character change" row also shows that the two
    // requests share one dialog.
    QCOMPARE(window->findChildren<QDialog *>(QStringLiteral("recipeCharacterDetailsDialog")).size(), 1);
}

QTEST_MAIN(TestMainWindowCharacterCache)
#include "TestMainWindowCharacterCache.moc"
