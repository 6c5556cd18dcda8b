/*
 * Checks that two threads using one RecipeCharacterCache get the same profiles as a single thread
 * would. Forty recipes are first computed one after another against a cache of their own, and
 * their summaries become the expected values. Two workers then request the same recipes from a
 * second cache in different orders. The workers only count; the main thread judges the counts and
 * the remaining keys after joining both.
 */
#include "CharacterFixture.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "platform/InstallDataPath.h"
#include "support/Builders.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

/** What two computations of one recipe must agree on. */
QString summaryOf(const RecipeCharacterProfile &p)
{
    double strength = 0.0;
    for (const CharacterContribution &c : p.contributions)
        strength += c.contribution01;
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(p.recipeKey, p.recipeFingerprint)
        .arg(p.availability)
        .arg(p.base.dominantLane)
        .arg(p.issues.join(QLatin1Char(',')))
        .arg(p.contributions.size())
        .arg(strength, 0, 'g', 12);
}

} // namespace

/*
 * Two threads share one cache: lookups, stores, evictions (more recipes than
 * the cache holds), the kept catalog lookup and emptying all run side by side.
 * Run under ThreadSanitizer by `make tsan`.
 */
class TestRecipeCharacterCacheThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoThreadsShareOneCache();
};

void TestRecipeCharacterCacheThreads::initTestCase()
{
    // The registry and taxonomy load on first use; that happens here, before any worker starts.
    setInstallDataDirOverride(TestPaths::buildDataDir());
    CharacterFixture::loadShippedCategories();
}

void TestRecipeCharacterCacheThreads::twoThreadsShareOneCache()
{
    const IngredientCatalog catalog = CharacterFixture::characterCatalog();
    const QStringList ids{"test_fishmeal", "test_krill", "test_birdfood", "test_semolina", "test_casein"};
    QList<Recipe> recipes;
    for (int i = 0; i < 40; ++i) {
        // The two dry lines add up to 1000 and never share an ingredient, since i and i + 2 differ
        // modulo 5. Recipe 7 gets 370 of test_birdfood and 630 of test_casein.
        Recipe recipe = TestSupport::recipeOf(
            {TestSupport::recipeLine(QString(), 300 + 10 * i, QStringLiteral("dry"), ids.at(i % ids.size())),
             TestSupport::recipeLine(QString(), 700 - 10 * i, QStringLiteral("dry"), ids.at((i + 2) % ids.size())),
             TestSupport::recipeLine(QString(), 5, QStringLiteral("flavour"), QStringLiteral("watermelon_flavour"))});
        recipe.baitType = i % 3 == 0 ? BaitType::Popup : BaitType::Boilie;
        recipes << recipe;
    }
    const auto keyOf = [](int i) { return QStringLiteral("recipe-%1").arg(i); };

    QStringList expected;
    {
        RecipeCharacterCache reference;
        for (int i = 0; i < recipes.size(); ++i)
            expected << summaryOf(*RecipeCharacter::profileForRecipe(reference, &recipes.at(i), keyOf(i), &catalog).profile);
    }

    RecipeCharacterCache shared;
    // A failing QCOMPARE would only return from the lambda, so the workers count mismatches here
    // instead.
    std::atomic<int> mismatches{0};
    std::atomic<int> requests{0};
    const auto work = [&](int start, int step, bool invalidates) {
        for (int n = 0; n < 3 * int(recipes.size()); ++n) {
            // Step 3 has no factor in common with 40, so the second worker also meets each recipe
            // once per 40 requests: 7, 10, 13 up to 37, then 0.
            const int i = (start + n * step) % int(recipes.size());
            const RecipeCharacterProfileResult result =
                RecipeCharacter::profileForRecipe(shared, &recipes.at(i), keyOf(i), &catalog);
            if (result.state != CharacterProfileState::ComputedWithCatalog || !result.profile
                || summaryOf(*result.profile) != expected.at(i))
                ++mismatches;
            ++requests;
            // True at n = 24, 49, 74 and 99, so four times in 120 requests.
            if (invalidates && n % 25 == 24)
                RecipeCharacter::invalidateCache(shared);
        }
    };
    std::thread first(work, 0, 1, false);
    std::thread second(work, 7, 3, true);
    // The lambda holds references to locals of this function, so both threads must end before it
    // returns.
    first.join();
    second.join();

    QCOMPARE(requests.load(), 6 * int(recipes.size()));
    QCOMPARE(mismatches.load(), 0);
    // Which keys remain depends on how the threads interleaved, so only the size limit and the
    // absence of duplicates are checked.
    const QStringList held = RecipeCharacter::cachedKeyTexts(shared);
    QVERIFY2(held.size() <= RecipeCharacter::kCharacterCacheCapacity, qPrintable(QString::number(held.size())));
    QCOMPARE(QSet<QString>(held.cbegin(), held.cend()).size(), held.size());
}

QTEST_GUILESS_MAIN(TestRecipeCharacterCacheThreads)
#include "TestRecipeCharacterCacheThreads.moc"
