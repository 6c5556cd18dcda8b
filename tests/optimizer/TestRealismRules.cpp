/*
 * Checks which ingredients may enter a recipe under a goal profile and how they are split into
 * primary and support pools. The helpers build small catalogs in memory; buildIngredientTraitTable
 * turns a catalog into traits, and buildRealismPools picks and orders pointers from them. The
 * slots go from the single allow-list decision to whole pools, then to the cuts, the usage limits
 * and the admission of one ingredient to a popup pool. Some rules show only in the qvn.optimizer
 * log, which LogCapture collects from the moment it is constructed.
 */
#include "core/Ingredient.h"
#include "optimizer/IngredientTraits.h"
#include "optimizer/RealismRules.h"
#include "support/LogCapture.h"

#include <QTest>

// The allowList rows carry whole ingredients, and QTest columns store their values through the Qt
// meta-type system.
Q_DECLARE_METATYPE(Ingredient)

namespace {

// Category and tags default to empty, so a row can show that the name alone decides. The id is the
// name in lower case with underscores, so different names give different ids here.
Ingredient ing(const QString &name, const QString &category = QString(), const QString &tags = QString())
{
    Ingredient i;
    i.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    i.name = name;
    i.category = category;
    i.functionalTags = tags;
    i.matchConfidence = 1.0;
    return i;
}

// Takes the ingredient by value, so the calls can be nested without touching a shared object. An
// ingredient that never passes through here has no limit set, which is a different state from a
// limit of 0.
Ingredient withUsageMax(Ingredient i, double pct)
{
    i.usageMax.set(pct);
    return i;
}

Ingredient withProtein(Ingredient i, double pct)
{
    i.protein.set(pct);
    return i;
}

QStringList names(const QList<const Ingredient *> &pool)
{
    QStringList out;
    for (const Ingredient *i : pool)
        out.append(i->name);
    return out;
}

} // namespace

class TestRealismRules : public QObject
{
    Q_OBJECT
private slots:
    void allowList_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("allowed");
        QTest::addRow("salt under balanced") << ing("Salt") << 0 << false;
        QTest::addRow("glycerine without a bulk word") << ing("Glycerine", "Additive") << 0 << false;
        // The same Salt is refused under profile 0; here even its limit of 2 percent does not keep
        // it out.
        QTest::addRow("freezer accepts everything") << withUsageMax(ing("Salt"), 2.0) << 6 << true;
        QTest::addRow("robin red by name despite pigment")
            << ing("Robin Red", "Birdfood", "pigment,color") << 3 << true;
        QTest::addRow("green lipped mussel extract by name") << ing("Green Lipped Mussel Extract") << 2 << true;
        // The name says nothing about meal, so the category text has to be searched as well. The
        // next row swaps only meal for oil and is refused.
        QTest::addRow("fish meal through the bulk word meal") << ing("Herring", "fish meal") << 1 << true;
        QTest::addRow("fish oil refused") << ing("Herring", "fish oil") << 1 << false;
        // Only a small positive limit excludes: 3 percent is refused, while a missing limit and a
        // limit of 0 both leave the flour allowed.
        QTest::addRow("soya flour limited to 3 percent") << withUsageMax(ing("Soya flour"), 3.0) << 0 << false;
        QTest::addRow("soya flour without a limit") << ing("Soya flour") << 0 << true;
        QTest::addRow("soya flour with limit 0") << withUsageMax(ing("Soya flour"), 0.0) << 0 << true;
        // The category wins over the name: protein in the name does not help once the category is
        // amino acid.
        QTest::addRow("amino acid category refuses a protein")
            << ing("Pea protein blend", "amino acid") << 7 << false;
        // CLO must match as a whole word; a plain substring search would also accept Clove oil.
        QTest::addRow("CLO as a word") << ing("CLO") << 0 << true;
        QTest::addRow("clove oil is no CLO") << ing("Clove oil") << 0 << false;
    }
    void allowList()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(int, profile);
        QTEST(realismAllowList(ingredient, profile), "allowed");
    }

    void poolsByProfile_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<QStringList>("primary");
        QTest::addColumn<QStringList>("support");
        // Catalog order: see the slot; pool scores decide the order within a pool.
        QTest::addRow("none: every allow-listed primary, ordered by protein")
            << -1 << "boilie" << QStringList{"Fishmeal", "Casein", "Whey protein", "Soya flour"}
            << QStringList{"Liver extract"};
        // Under profile 6 Liver extract moves up to the primary pool, which leaves support empty.
        QTest::addRow("freezer boilie passes over a plain sweetener")
            << 6 << "boilie" << QStringList{"Fishmeal", "Casein", "Whey protein", "Soya flour", "Liver extract"}
            << QStringList{};
        QTest::addRow("hardness boilie takes binders")
            << 4 << "boilie" << QStringList{"Casein"} << QStringList{"Liver extract"};
    }
    void poolsByProfile()
    {
        QFETCH(int, profile);
        QFETCH(QString, baitType);
        // The catalog is deliberately not in protein order, so the expected 68, 60, 50, 44 can
        // only come from sorting. Betaine HCl, Sweetener and Mystery appear in no expected pool.
        // The pools hold pointers, so the catalog has to stay alive until the last comparison.
        const QList<Ingredient> catalog{
            withProtein(ing("Soya flour", "Plant Protein", "protein"), 44.0),
            withUsageMax(ing("Betaine HCl", "Additive", "amino"), 4.0),
            withProtein(ing("Fishmeal", "Marine Protein", "protein,fishmeal"), 68.0),
            withProtein(ing("Whey protein", "Milk Protein", "milk,soluble"), 50.0),
            withProtein(ing("Casein", "Milk Protein", "casein,binder"), 60.0),
            ing("Liver extract", "Liquid Food", "liver,liquid"),
            ing("Sweetener", "Additive", "sweetener,color"),
            [] { Ingredient blank = ing("Mystery"); blank.matchConfidence = 0.0; return blank; }(),
        };
        const QList<IngredientTraits> traits = buildIngredientTraitTable(catalog);
        const RealismPools pools = buildRealismPools(traits, profile, baitTypeFromText(baitType), {});
        QTEST(names(pools.primaryPool), "primary");
        QTEST(names(pools.supportPool), "support");
    }

    void popupSupportCutsFollowThePrimaryPool_data()
    {
        QTest::addColumn<int>("primaries");
        QTest::addColumn<int>("supports");
        QTest::addRow("20 primaries keep 5 supports") << 20 << 5;
        QTest::addRow("3 primaries keep 4 supports") << 3 << 4;
    }
    void popupSupportCutsFollowThePrimaryPool()
    {
        QFETCH(int, primaries);
        QList<Ingredient> catalog;
        // Protein falls from 80 in steps of 1, which gives the primaries distinct values. Both
        // loops finish before the trait table is built, because a growing QList may move its
        // elements.
        for (int i = 0; i < primaries; ++i)
            catalog.append(withProtein(ing(QStringLiteral("Egg albumin %1").arg(i), "Binder", "albumin"), 80.0 - i));
        for (int i = 0; i < 8; ++i)
            catalog.append(ing(QStringLiteral("Betaine liquid %1").arg(i), "Liquid Food", "liquid"));
        const QList<IngredientTraits> traits = buildIngredientTraitTable(catalog);
        // The capture has to exist before the pools are built, or the fill message would be
        // missed.
        LogCapture log("qvn.optimizer");
        const RealismPools pools = buildRealismPools(traits, 4, BaitType::Popup, {});
        QCOMPARE(pools.primaryPool.size(), qsizetype(primaries));
        QTEST(int(pools.supportPool.size()), "supports");
        // The message is expected once when there are fewer than 15 primaries; the rows try 3 and
        // 20, one on either side.
        QCOMPARE(log.linesContaining("[OPT_REALISM][STRICT_NO_EMERGENCY_FILL] primaryPool=").size(),
                 primaries < 15 ? 1 : 0);
        // Equal scores keep catalog order.
        QCOMPARE(pools.supportPool.constFirst()->name, QStringLiteral("Betaine liquid 0"));
    }

    void usageLimitsKeepIngredientsOutOfPools()
    {
        // Three equal binders differ only in their limit: 4 percent keeps one out, 5 lets one in,
        // and 0 counts as no limit.
        const QList<Ingredient> catalog{withUsageMax(ing("Casein A", "Binder", "casein"), 4.0),
                                        withUsageMax(ing("Casein B", "Binder", "casein"), 5.0),
                                        withUsageMax(ing("Casein C", "Binder", "casein"), 0.0)};
        const RealismPools pools = buildRealismPools(buildIngredientTraitTable(catalog), 4, BaitType::Boilie, {});
        QCOMPARE(names(pools.primaryPool), (QStringList{"Casein B", "Casein C"}));
    }

    void admitPopupPoolOnce()
    {
        const Ingredient fishmeal = ing("Fishmeal", "Marine Protein", "protein");
        Ingredient nameless;
        QList<const Ingredient *> pool;
        QSet<QString> keys;
        // The keys set is passed along with the pool, so the second call with the same ingredient
        // finds it known and adds nothing.
        admitPopupPoolIngredient(fishmeal, pool, keys, 2);
        admitPopupPoolIngredient(fishmeal, pool, keys, 2);
        admitPopupPoolIngredient(nameless, pool, keys, 6);
        QCOMPARE(pool.size(), 1);
        // Starting the capture only now keeps messages from the earlier calls out of the count.
        // Salt is a temporary that ends with its statement, so it may be passed only because it is
        // refused; an admitted ingredient must outlive the pool, as fishmeal does.
        LogCapture log("qvn.optimizer");
        admitPopupPoolIngredient(ing("Salt"), pool, keys, 2);
        QCOMPARE(pool.size(), 1);
        QCOMPARE(log.linesContaining("[OPT_REALISM][REJECT_TRIAL]").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRealismRules)
#include "TestRealismRules.moc"
