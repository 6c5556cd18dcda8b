#include "analysis/character/RecipeCharacterCache.h"
#include "app/ui/MainWindow.h"
#include "core/InventoryItem.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/FixturePaths.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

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

private:
    QTemporaryDir m_data;
};

void TestMainWindowCharacterCache::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_data.isValid());
    setInstallDataDirOverride(TestPaths::buildDataDir());
}

void TestMainWindowCharacterCache::sessionChangesEmptyTheCache_data()
{
    QTest::addColumn<SessionChange>("change");
    QTest::addRow("whole catalog") << SessionChange([](AppSession &s) {
        s.setCatalog(s.catalog());
    });
    QTest::addRow("one ingredient") << SessionChange([](AppSession &s) {
        Ingredient changed = s.catalog().first();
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
    QCOMPARE(RecipeCharacter::cachedKeyTexts(window->characterCache()).size(), 1);

    change(session);
    QVERIFY(RecipeCharacter::cachedKeyTexts(window->characterCache()).isEmpty());
}

QTEST_MAIN(TestMainWindowCharacterCache)
#include "TestMainWindowCharacterCache.moc"
