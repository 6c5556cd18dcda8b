/*
 * Computes recipe character profiles through a cache of limited size and checks when a stored one
 * is reused, when a new one is made and when nothing is stored. The cache key joins recipe key,
 * version, recipe fingerprint, bait type and catalog fingerprint, so a change in one of these
 * leads to another entry. The catalog fingerprint follows ids only; after an edit under an
 * unchanged id the cache has to be invalidated before the next request. Tests start from the
 * catalog that initTestCase() fills and edit only copies of it. Reuse is recognised by shared list
 * storage, because a recomputed profile can hold equal values.
 */
#include "CharacterFixture.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "platform/InstallDataPath.h"
#include "support/Builders.h"

#include <QtTest>

#include <algorithm>

namespace {

namespace Lane = CharacterLane;
using TestSupport::recipeLine;

RecipeLine dry(const QString &id, double grams)
{
    return recipeLine(id, grams, QStringLiteral("dry"), id);
}

// The defaults add up to 1000 g/kg. Tests reach the lines by position: items[0] is the fishmeal
// and items[1] the semolina, so their order has to stay.
Recipe fishmealRecipe(double fishmeal = 600, double semolina = 400)
{
    Recipe recipe = TestSupport::recipeOf({dry(QStringLiteral("test_fishmeal"), fishmeal),
                                           dry(QStringLiteral("test_semolina"), semolina)});
    recipe.name = QStringLiteral("Fishmeal base");
    return recipe;
}

/** True when two profiles share their stored lists, i.e. one is a copy of the other. */
bool sameStoredProfile(const RecipeCharacterProfile &a, const RecipeCharacterProfile &b)
{
    // Copies of a Qt list share one buffer until one is modified, so equal addresses mean a copy
    // and not a second computation. Empty lists are ruled out because two unrelated ones can both
    // have a null address. Both profiles are alive here, so an address cannot have been freed and
    // used again.
    return !a.contributions.isEmpty() && a.contributions.constData() == b.contributions.constData();
}

/** Everything a profile shows and exports, as text, so two profiles compare in full. */
QStringList shownProfile(const RecipeCharacterProfile &p)
{
    // arg() writes a double with six significant digits, so differences beyond that do not show up
    // in the comparison.
    QStringList out{QStringLiteral("base %1 sensory %2 clarity %3 confidence %4")
                        .arg(p.primary.baseLane)
                        .arg(p.primary.sensoryLane)
                        .arg(p.clarity)
                        .arg(p.confidence),
                    QStringLiteral("coverage %1 %2 %3 unknown %4")
                        .arg(p.baseCoverage01)
                        .arg(p.sensoryCoverage01)
                        .arg(p.functionalCoverage01)
                        .arg(p.unknownShare01),
                    p.issues.join(QLatin1Char(','))};
    // Contributions are written in stored order, so two profiles with the same entries in another
    // order count as different.
    for (const CharacterContribution &c : p.contributions) {
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                   .arg(c.ingredientId)
                   .arg(c.group)
                   .arg(c.lane)
                   .arg(c.evidenceLevel)
                   .arg(c.weight)
                   .arg(c.contribution01)
                   .arg(c.issues.join(QLatin1Char(',')));
    }
    return out;
}

RecipeCharacterProfile profileWithKey(const QString &recipeKey)
{
    // Enough for tests that only store and evict. With its empty contributions,
    // sameStoredProfile() would return false even for a copy of it.
    RecipeCharacterProfile p;
    p.recipeKey = recipeKey;
    return p;
}

} // namespace

// Needed for the "changed" column, which carries whole recipes from the data function to the test.
Q_DECLARE_METATYPE(Recipe)

class TestRecipeCharacterCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingToCompute_data();
    void nothingToCompute();
    void secondRequestIsServedFromCache();
    void recipeFingerprint_data();
    void recipeFingerprint();
    void catalogLookupAndFingerprint();
    void keyText();
    void baitTypeEntersTheKeyResolved();
    void withoutCatalogNothingIsCached_data();
    void withoutCatalogNothingIsCached();
    void oldestStoreIsEvicted();
    void invalidateRecomputesWithCurrentData();
    void changedCatalogIdsAreNoticed();
    void anotherCatalogObjectIsUsed();
    void recomputedProfileMatchesAFreshCache_data();
    void recomputedProfileMatchesAFreshCache();

private:
    // Filled once and then left as it is: the tests share this object, so an edit here would leak
    // into the ones that run later. Copying is cheap, as the list detaches on the first write.
    IngredientCatalog m_catalog;
};

void TestRecipeCharacterCache::initTestCase()
{
    // Qt Test runs initTestCase() once, before the first test function. The data directory is set
    // before categories and catalog are loaded.
    setInstallDataDirOverride(TestPaths::buildDataDir());
    CharacterFixture::loadShippedCategories();
    m_catalog = CharacterFixture::characterCatalog();
}

void TestRecipeCharacterCache::nothingToCompute_data()
{
    // Separates a null recipe pointer from a recipe that exists but has no lines; the two give
    // different states.
    QTest::addColumn<bool>("null");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<int>("state");
    QTest::addRow("no recipe") << true << QList<double>{} << int(CharacterProfileState::NoRecipe);
    QTest::addRow("no lines") << false << QList<double>{} << int(CharacterProfileState::NoAmounts);
    QTest::addRow("all 0 g/kg") << false << QList<double>{0.0, 0.0} << int(CharacterProfileState::NoAmounts);
    // With -5 and 0 no line has a positive amount, which counts the same as having no amounts at
    // all.
    QTest::addRow("negative amounts") << false << QList<double>{-5.0, 0.0} << int(CharacterProfileState::NoAmounts);
}

void TestRecipeCharacterCache::nothingToCompute()
{
    QFETCH(bool, null);
    QFETCH(QList<double>, amounts);
    QFETCH(int, state);
    Recipe recipe;
    for (double grams : std::as_const(amounts))
        recipe.items << dry(QStringLiteral("test_fishmeal"), grams);
    RecipeCharacterCache cache;
    const RecipeCharacterProfileResult result =
        RecipeCharacter::profileForRecipe(cache, null ? nullptr : &recipe, QStringLiteral("r"), &m_catalog);
    QCOMPARE(result.state, state);
    QVERIFY(!result.profile.has_value());
    // A request that yields no profile must not leave an entry behind either.
    QVERIFY(RecipeCharacter::cachedKeyTexts(cache).isEmpty());
}

void TestRecipeCharacterCache::secondRequestIsServedFromCache()
{
    RecipeCharacterCache cache;
    const Recipe recipe = fishmealRecipe();
    const RecipeCharacterProfileResult first =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("family-1"), &m_catalog);
    const RecipeCharacterProfileResult second =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("family-1"), &m_catalog);

    QCOMPARE(first.state, int(CharacterProfileState::ComputedWithCatalog));
    QCOMPARE(second.state, int(CharacterProfileState::ComputedWithCatalog));
    // Both optionals are checked before they are dereferenced below; a failed QVERIFY leaves the
    // test function at once.
    QVERIFY(first.profile && second.profile);
    QCOMPARE(RecipeCharacter::cachedKeyTexts(cache).size(), 1);
    // Equal values would not prove a cache hit; a shared buffer does.
    QVERIFY(sameStoredProfile(*first.profile, *second.profile));
    QCOMPARE(second.profile->primary.baseLane, int(Lane::Fishmeal));
    QCOMPARE(second.profile->recipeKey, QStringLiteral("family-1"));

    // Another recipe key is another entry.
    const RecipeCharacterProfileResult other =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("family-2"), &m_catalog);
    // The recipe and catalog are the same, yet the profile is computed anew, since a stored
    // profile carries its own recipeKey.
    QVERIFY(!sameStoredProfile(*first.profile, *other.profile));
    QCOMPARE(RecipeCharacter::cachedKeyTexts(cache).size(), 2);
}

void TestRecipeCharacterCache::recipeFingerprint_data()
{
    QTest::addColumn<Recipe>("changed");
    QTest::addColumn<bool>("same");
    // These amounts must match the recipe that recipeFingerprint() builds for its "before" value,
    // or the rows would compare two different bases.
    const Recipe base = fishmealRecipe(100.0, 50.0);
    Recipe r = base;
    // 100.0004 still counts as 100.000: amounts enter the fingerprint at a resolution of 0.001
    // g/kg.
    r.items[0].gramsPerKg += 0.0004;
    QTest::addRow("0.0004 g/kg more") << r << true;
    r = base;
    // 99.9996 also has to give 100.000. Cutting off the digits would give 99.999 and another
    // fingerprint, so this row pins down rounding to the nearest step.
    r.items[0].gramsPerKg -= 0.0004;
    QTest::addRow("0.0004 g/kg less") << r << true;
    r = base;
    // One full step, 100.001, is the smallest change here that has to be noticed.
    r.items[0].gramsPerKg += 0.001;
    QTest::addRow("0.001 g/kg more") << r << false;
    r = base;
    // Same ingredients with the same amounts, but line order is part of the fingerprint.
    r.items.swapItemsAt(0, 1);
    QTest::addRow("lines swapped") << r << false;
    r = base;
    r.items[1].ingredientId = QStringLiteral("test_birdfood");
    QTest::addRow("another ingredient") << r << false;
    r = base;
    // The profile is built from ids and amounts, so renaming a line must not cost a new
    // computation.
    r.items[1].name = QStringLiteral("renamed");
    QTest::addRow("a line name") << r << true;
    r = base;
    // The bait type that the base recipe already has and an explicit Boilie must lead to the same
    // fingerprint.
    r.baitType = BaitType::Boilie;
    QTest::addRow("bait type in another case") << r << true;
    r = base;
    r.baitType = BaitType::Popup;
    QTest::addRow("another bait type") << r << false;
}

void TestRecipeCharacterCache::recipeFingerprint()
{
    QFETCH(Recipe, changed);
    QFETCH(bool, same);
    const QString before = RecipeCharacter::recipeFingerprint(fishmealRecipe(100.0, 50.0));
    const QString after = RecipeCharacter::recipeFingerprint(changed);
    QCOMPARE(after == before, same);
    // The fingerprint is an unsigned 64-bit number in decimal text. toULongLong() reads base 10,
    // so a letter, a sign such as "-" or an empty text clears the flag.
    bool decimal = false;
    after.toULongLong(&decimal);
    QVERIFY2(decimal, qPrintable(after));
}

void TestRecipeCharacterCache::catalogLookupAndFingerprint()
{
    const QString fingerprint = RecipeCharacter::catalogFingerprint(RecipeCharacter::buildCatalogLookup(&m_catalog));

    IngredientCatalog reordered = m_catalog;
    // Row order must not matter: sorting the catalog differently would otherwise miss every stored
    // profile.
    std::reverse(reordered.begin(), reordered.end());
    QCOMPARE(RecipeCharacter::catalogFingerprint(RecipeCharacter::buildCatalogLookup(&reordered)), fingerprint);

    IngredientCatalog shorter = m_catalog;
    // One id less is a different set of ids, so the fingerprint has to change.
    shorter.removeLast();
    QVERIFY(RecipeCharacter::catalogFingerprint(RecipeCharacter::buildCatalogLookup(&shorter)) != fingerprint);

    // Changed data under the same ids leaves the fingerprint alone: that is what invalidating is for.
    IngredientCatalog edited = m_catalog;
    edited[0].secondaryCategoryId = QStringLiteral("KRILL");
    QCOMPARE(RecipeCharacter::catalogFingerprint(RecipeCharacter::buildCatalogLookup(&edited)), fingerprint);

    IngredientCatalog duplicate = m_catalog;
    Ingredient later = duplicate.first();
    later.name = QStringLiteral("later row");
    duplicate << later;
    // The lookup points into the catalog's rows, so the catalog must outlive it and must not be
    // modified meanwhile. For a repeated id the last row wins: the appended copy adds a row but no
    // entry, and the size stays that of m_catalog. The address check below reads through as_const,
    // because a non-const last() may detach the list and move its rows.
    const CatalogIngredientLookup lookup = RecipeCharacter::buildCatalogLookup(&duplicate);
    QCOMPARE(lookup->size(), m_catalog.size());
    QVERIFY(lookup->find(later.id));
    QCOMPARE(lookup->find(later.id)->name, QStringLiteral("later row"));
    // The lookup reads the catalog's own rows: a copy of every ingredient beside the
    // session's catalog was most of what the character kept.
    QCOMPARE(lookup->find(later.id), &std::as_const(duplicate).last());

    QVERIFY(!RecipeCharacter::buildCatalogLookup(nullptr));
    // Rows without an id cannot be looked up, so a catalog made only of them gives a null lookup,
    // just like a null catalog.
    const IngredientCatalog withoutIds{Ingredient{}, Ingredient{}};
    QVERIFY(!RecipeCharacter::buildCatalogLookup(&withoutIds));
    // A null lookup and an empty index share the fingerprint "0", so callers need no special case
    // before building a key.
    QCOMPARE(RecipeCharacter::catalogFingerprint(nullptr), QStringLiteral("0"));
    QCOMPARE(RecipeCharacter::catalogFingerprint(std::make_shared<const CatalogIngredientIndex>()),
             QStringLiteral("0"));
}

void TestRecipeCharacterCache::keyText()
{
    const RecipeCharacterCacheKey key{QStringLiteral("family-1"), QString(), QStringLiteral("123"),
                                      QStringLiteral("456")};
    // The parts are recipe key, version, recipe fingerprint, bait type, the number passed in and
    // catalog fingerprint. An empty version keeps its place, which gives the "||", so the later
    // parts do not shift.
    QCOMPARE(RecipeCharacter::cacheKeyText(key, BaitType::Boilie, 1),
             QStringLiteral("family-1||123|boilie|1|456"));
    const RecipeCharacterCacheKey made = RecipeCharacter::cacheKey(QStringLiteral("a"), QStringLiteral("3"),
                                                                  fishmealRecipe(), nullptr);
    QCOMPARE(made.recipeKey, QStringLiteral("a"));
    QCOMPARE(made.versionKey, QStringLiteral("3"));
    QCOMPARE(made.recipeFingerprint, RecipeCharacter::recipeFingerprint(fishmealRecipe()));
    // The null lookup passed to cacheKey() shows up as "0".
    QCOMPARE(made.catalogFingerprint, QStringLiteral("0"));
}

void TestRecipeCharacterCache::baitTypeEntersTheKeyResolved()
{
    RecipeCharacterCache cache;
    Recipe recipe = fishmealRecipe();
    recipe.baitType = BaitType::Boilie;
    (void)RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &m_catalog);
    recipe.baitType = BaitType::Boilie;
    (void)RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &m_catalog);
    // Both requests carry the same bait type, so the second one finds the entry of the first.
    QCOMPARE(RecipeCharacter::cachedKeyTexts(cache).size(), 1);

    recipe.baitType = BaitType::Popup;
    const RecipeCharacterProfileResult popup =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &m_catalog);
    // Only the bait type differs from the earlier requests, and that is enough for a second entry.
    QCOMPARE(RecipeCharacter::cachedKeyTexts(cache).size(), 2);
    QCOMPARE(popup.profile->baitType, BaitType::Popup);

    recipe.baitType = BaitType::Wafter;
    recipe.name = QStringLiteral("Night bait (wafter)");
    const RecipeCharacterProfileResult wafter =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &m_catalog, QStringLiteral("2"));
    QCOMPARE(wafter.profile->baitType, BaitType::Wafter);
    QCOMPARE(wafter.profile->versionKey, QStringLiteral("2"));
    // The newest entry is last in the list. Its text starts with the recipe key "r" and then the
    // version "2" that was passed as the extra argument.
    QVERIFY(RecipeCharacter::cachedKeyTexts(cache).last().startsWith(QStringLiteral("r|2|")));
}

void TestRecipeCharacterCache::withoutCatalogNothingIsCached_data()
{
    QTest::addColumn<bool>("null");
    QTest::addColumn<IngredientCatalog>("catalog");
    // These three catalogs have in common that no lookup can be built from them, as
    // catalogLookupAndFingerprint() shows for the null and the id-less one.
    QTest::addRow("no catalog") << true << IngredientCatalog{};
    QTest::addRow("empty catalog") << false << IngredientCatalog{};
    QTest::addRow("rows without ids") << false << IngredientCatalog{Ingredient{}};
}

void TestRecipeCharacterCache::withoutCatalogNothingIsCached()
{
    QFETCH(bool, null);
    QFETCH(IngredientCatalog, catalog);
    RecipeCharacterCache cache;
    const Recipe recipe = fishmealRecipe();
    const RecipeCharacterProfileResult result =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), null ? nullptr : &catalog);
    QCOMPARE(result.state, int(CharacterProfileState::ComputedWithoutCatalog));
    QVERIFY(result.profile);
    // No ingredient can be found without a catalog, so the whole recipe counts as unknown. A
    // profile is still returned, but it is not stored, so a later request with a catalog cannot be
    // answered with it.
    QCOMPARE(result.profile->unknownShare01, 1.0);
    QVERIFY(RecipeCharacter::cachedKeyTexts(cache).isEmpty());
}

void TestRecipeCharacterCache::oldestStoreIsEvicted()
{
    RecipeCharacterCache cache;
    const auto key = [](int i) { return QStringLiteral("k%1").arg(i); };
    // Fills the cache exactly to its limit of 32: k1 to k32 all stay, and the next new key is the
    // first to push one out.
    for (int i = 1; i <= 32; ++i)
        RecipeCharacter::storeInCache(cache, key(i), profileWithKey(key(i)));
    QCOMPARE(RecipeCharacter::cachedKeyTexts(cache).size(), 32);

    // The 33rd key removes k1, the earliest stored, which leaves k2 to k33 in order of storing.
    RecipeCharacter::storeInCache(cache, key(33), profileWithKey(key(33)));
    QStringList held = RecipeCharacter::cachedKeyTexts(cache);
    QCOMPARE(held.size(), 32);
    QVERIFY(!held.contains(key(1)));
    QCOMPARE(held.first(), key(2));
    QCOMPARE(held.last(), key(33));

    // Storing k2 again makes it the newest, so k3 goes next.
    RecipeCharacter::storeInCache(cache, key(2), profileWithKey(QStringLiteral("again")));
    RecipeCharacter::storeInCache(cache, key(34), profileWithKey(key(34)));
    // After k2 was stored again the order was k3 to k33, k2. Adding k34 drops k3 and leaves k4 to
    // k33, k2, k34: 30 + 2 = 32 entries, with k2 second to last. It may appear only once, so
    // storing an existing key has to replace the old entry.
    held = RecipeCharacter::cachedKeyTexts(cache);
    QCOMPARE(held.size(), 32);
    QVERIFY(held.contains(key(2)));
    QVERIFY(!held.contains(key(3)));
    QCOMPARE(held.count(key(2)), 1);
    QCOMPARE(held.at(held.size() - 2), key(2));
}

void TestRecipeCharacterCache::invalidateRecomputesWithCurrentData()
{
    RecipeCharacterCache cache;
    // The edit below goes to a copy, so the shared m_catalog keeps its fishmeal row for the other
    // tests.
    IngredientCatalog catalog = m_catalog;
    const Recipe recipe = fishmealRecipe();
    const RecipeCharacterProfileResult before =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &catalog);
    QCOMPARE(before.profile->primary.baseLane, int(Lane::Fishmeal));

    // The ingredient changes under the same id, as an edit in the catalog tab does.
    catalog[0].secondaryCategoryId = QStringLiteral("KRILL");
    // The edit changes neither the recipe nor a catalog id, so the key stays the same. Without
    // this call the next request would find the old entry and report fishmeal again.
    RecipeCharacter::invalidateCache(cache);
    QVERIFY(RecipeCharacter::cachedKeyTexts(cache).isEmpty());

    const RecipeCharacterProfileResult after =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &catalog);
    // The earlier result stays usable after the cache was emptied, as the returned profile holds
    // its own reference to the list data.
    QVERIFY(!sameStoredProfile(*before.profile, *after.profile));
    QCOMPARE(after.profile->primary.baseLane, int(Lane::Crustacean));
    QCOMPARE(RecipeCharacter::cachedKeyTexts(cache).size(), 1);
}

void TestRecipeCharacterCache::changedCatalogIdsAreNoticed()
{
    RecipeCharacterCache cache;
    IngredientCatalog catalog = m_catalog;
    Recipe recipe = fishmealRecipe();
    // This id is not in the catalog yet, so the first profile has to report it as an unknown
    // ingredient.
    recipe.items << dry(QStringLiteral("test_new_birdfood"), 300);
    const RecipeCharacterProfileResult before =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &catalog);
    QVERIFY(before.profile->issues.contains(QStringLiteral("unknown_ingredient")));

    // Same catalog object, one ingredient more: a new fingerprint and a lookup that holds it.
    catalog << CharacterFixture::row(QStringLiteral("test_new_birdfood"), QStringLiteral("BIRDFOOD"),
                                     QStringLiteral("SEED_BIRDFOOD"), {"HIGH_ENERGY"});
    // The append may have moved the rows to new storage, so pointers from the earlier lookup are
    // no longer usable; the lookup has to be built again for this request.
    const RecipeCharacterProfileResult after =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &catalog);
    QVERIFY2(!after.profile->issues.contains(QStringLiteral("unknown_ingredient")),
             qPrintable(after.profile->issues.join(QLatin1Char(','))));
    // The entry made under the old catalog fingerprint is not removed. It stays beside the new one
    // until it is evicted or the cache is invalidated.
    QCOMPARE(RecipeCharacter::cachedKeyTexts(cache).size(), 2);
}

void TestRecipeCharacterCache::anotherCatalogObjectIsUsed()
{
    RecipeCharacterCache cache;
    const Recipe recipe = TestSupport::recipeOf({dry(QStringLiteral("only_here"), 500)});
    const IngredientCatalog first{CharacterFixture::row(QStringLiteral("only_here"), QStringLiteral("MARINE"),
                                                        QStringLiteral("SQUID"), {"MARINE_SOURCE"})};
    // The same id has other data here. The "extra" row matters: it makes the set of ids differ, so
    // the two catalogs get different fingerprints and the second request cannot hit the entry of
    // the first.
    const IngredientCatalog second{CharacterFixture::row(QStringLiteral("only_here"), QStringLiteral("BIRDFOOD"),
                                                         QStringLiteral("SEED_BIRDFOOD"), {"HIGH_ENERGY"}),
                                   CharacterFixture::row(QStringLiteral("extra"), QStringLiteral("CEREAL"))};
    const RecipeCharacterProfileResult a = RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &first);
    const RecipeCharacterProfileResult b =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &second);
    // The squid row leads to mollusc, the seed row of the second catalog to birdfood, so each
    // result shows which catalog object was read.
    QCOMPARE(a.profile->primary.baseLane, int(Lane::Mollusc));
    QCOMPARE(b.profile->primary.baseLane, int(Lane::Birdfood));
}

// A profile computed again with the cache's kept catalog (an amount edit,
// another line kind, an ingredient changed and the cache emptied) must be the
// one a fresh cache computes for the same recipe and catalog.
void TestRecipeCharacterCache::recomputedProfileMatchesAFreshCache_data()
{
    // The words select a branch in the test. Only "amount" and "kind" are compared there; another
    // value takes the ingredient branch, so a new row needs a branch of its own.
    QTest::addColumn<QString>("edit");
    QTest::addRow("amount edit") << "amount";
    QTest::addRow("line kinds changed with an amount") << "kind";
    QTest::addRow("ingredient changed, cache emptied") << "ingredient";
}

void TestRecipeCharacterCache::recomputedProfileMatchesAFreshCache()
{
    QFETCH(QString, edit);
    IngredientCatalog catalog = m_catalog;
    // A liquid food takes part in the base by how its line is measured.
    catalog << CharacterFixture::row(QStringLiteral("test_liquid_liver"), QStringLiteral("LIQUID_FOOD"),
                                     QStringLiteral("CSL"), {"SOLUBLE"});
    // The edits below use positions: 0 is the fishmeal, 2 the flavour, 3 the water and 4 the
    // liquid liver. A line inserted earlier would make them change the wrong ingredient.
    Recipe recipe = TestSupport::recipeOf({dry(QStringLiteral("test_fishmeal"), 500),
                                           dry(QStringLiteral("test_semolina"), 300),
                                           recipeLine(QStringLiteral("watermelon_flavour"), 5,
                                                      QStringLiteral("flavour"), QStringLiteral("watermelon_flavour")),
                                           recipeLine(QStringLiteral("spring_water"), 200, QStringLiteral("liquid"),
                                                      QStringLiteral("spring_water")),
                                           recipeLine(QStringLiteral("test_liquid_liver"), 80,
                                                      QStringLiteral("liquid"), QStringLiteral("test_liquid_liver"))});
    RecipeCharacterCache cache;
    // This request fills the cache first, so the one after the edit runs with whatever the cache
    // has kept.
    const RecipeCharacterProfileResult before =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &catalog);
    QVERIFY(before.profile);

    if (edit == QLatin1String("amount")) {
        recipe.items[0].gramsPerKg = 350;
    } else if (edit == QLatin1String("kind")) {
        // The key follows ids and amounts only: an amount moves too, so the profile is computed again.
        recipe.items[0].gramsPerKg = 450;
        // Flavour, water and liquid liver become dry lines, so a result kept from their former
        // kind would differ from the fresh one.
        recipe.items[2].type = RecipeLineType::Dry;
        recipe.items[3].type = RecipeLineType::Dry;
        recipe.items[4].type = RecipeLineType::Dry;
    } else {
        // Index 0 is the fishmeal row, whose id stays the same; hence the cache is emptied right
        // after the edit.
        catalog[0].secondaryCategoryId = QStringLiteral("KRILL");
        RecipeCharacter::invalidateCache(cache);
    }
    const RecipeCharacterProfileResult after =
        RecipeCharacter::profileForRecipe(cache, &recipe, QStringLiteral("r"), &catalog);
    // An empty cache has nothing to carry over from before the edit, so its result is the
    // reference for the recomputed profile.
    RecipeCharacterCache freshCache;
    const RecipeCharacterProfileResult fresh =
        RecipeCharacter::profileForRecipe(freshCache, &recipe, QStringLiteral("r"), &catalog);
    QVERIFY(after.profile && fresh.profile);
    // Rules out a plain cache hit: the second request on the used cache must have computed its own
    // profile.
    QVERIFY(!sameStoredProfile(*before.profile, *after.profile));
    QCOMPARE(shownProfile(*after.profile), shownProfile(*fresh.profile));
    // The edit has to be visible in the text. If it were not, a stale profile would also match the
    // fresh one and the comparison above would prove nothing.
    QVERIFY(shownProfile(*after.profile) != shownProfile(*before.profile));
}

// Runs the tests with a QCoreApplication, without a GUI. The .moc include after it is needed
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestRecipeCharacterCache)
#include "TestRecipeCharacterCache.moc"
