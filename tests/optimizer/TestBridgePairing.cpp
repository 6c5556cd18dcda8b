/*
 * Checks which ingredients may act as the primary or the support of a bridge pair, and how a raw
 * list of changes is reduced to its canonical form. Acceptance depends on the profile number, the
 * functional tags, the nutrient values and, for boilies, the goal set. Pop-ups have their own
 * functions, some of which look traits up in a table built beforehand from the catalog. The change
 * list tests stand alone and use none of the pairing code.
 */
#include "core/Ingredient.h"
#include "optimizer/BridgePairing.h"
#include "optimizer/IngredientTraits.h"
#include "optimizer/OptimizationResult.h"

#include <QTest>

// Lets whole change lists be stored in the test table and fetched back by type. It has to stand at
// file scope, ahead of the first use in a column.
Q_DECLARE_METATYPE(QList<OptimizationChange>)

namespace {

// Negative arguments leave the value unset, so a row can test an ingredient for which a figure is
// missing rather than zero.
Ingredient ingredient(const QString &id, const QString &name, const QString &tags, double digestibility = -1.0,
                      double solubility = -1.0)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.functionalTags = tags;
    if (digestibility >= 0.0)
        i.digestibility.set(digestibility);
    if (solubility >= 0.0)
        i.solubility.set(solubility);
    return i;
}

OptimizationChange change(const char *action, const char *name, double grams)
{
    return OptimizationChange{QString::fromLatin1(action), QString::fromLatin1(name), grams};
}

} // namespace

class TestBridgePairing : public QObject
{
    Q_OBJECT
private slots:
    void boilieTests_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("goalKeys");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<double>("digestibility");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<bool>("primary");
        QTest::addColumn<bool>("support");
        // The limit lies above 0.35: 0.36 makes a support, exactly 0.35 does not.
        QTest::addRow("attraction: digestibility 0.36 supports") << 2 << "" << "meal" << 0.36 << -1.0 << false
                                                                  << true;
        QTest::addRow("attraction: digestibility 0.35 does not") << 2 << "" << "meal" << 0.35 << -1.0 << false
                                                                  << false;
        QTest::addRow("attraction: hydrolysate is a primary") << 2 << "" << "hydrolysate" << -1.0 << -1.0 << true
                                                               << false;
        QTest::addRow("digestibility: solubility 0.33 supports") << 1 << "" << "meal" << -1.0 << 0.33 << false
                                                                  << true;
        // Primary and support are judged separately. The binder tag makes a primary with no goals
        // set, but yeast becomes a support under structure once a goal such as leakage is present,
        // as the next row shows.
        QTest::addRow("structure: binder without goals supports nothing") << 3 << "" << "binder,yeast" << -1.0
                                                                           << -1.0 << true << false;
        QTest::addRow("structure: yeast with leakage supports") << 3 << "leakage" << "yeast" << -1.0 << -1.0
                                                                 << false << true;
        QTest::addRow("hardness: solubility 0.31 with attraction") << 4 << "attraction" << "meal" << -1.0 << 0.31
                                                                    << false << true;
        // Strong tags and high values are given on purpose: with this profile they must not
        // matter, so a refusal can only come from the profile.
        QTest::addRow("balanced accepts nothing") << 0 << "attraction" << "hydrolysate,binder" << 0.9 << 0.9
                                                  << false << false;
        QTest::addRow("freezer accepts nothing") << 6 << "" << "hydrolysate" << 0.9 << 0.9 << false << false;
        QTest::addRow("no profile accepts nothing") << -1 << "" << "casein" << 0.9 << 0.9 << false << false;
    }
    void boilieTests()
    {
        QFETCH(int, profile);
        QFETCH(QString, goalKeys);
        QFETCH(QString, tags);
        QFETCH(double, digestibility);
        QFETCH(double, solubility);
        // The key goes in whole, and an empty text leaves the set empty instead of adding an empty
        // goal.
        QSet<QString> goals;
        if (!goalKeys.isEmpty())
            goals.insert(goalKeys);
        const Ingredient i = ingredient(QStringLiteral("probe"), QStringLiteral("Probe"), tags, digestibility,
                                        solubility);
        QTEST(isBridgePrimary(i, profile), "primary");
        // The primary is named "other" so that the ban on pairing an ingredient with itself cannot
        // affect the result.
        QTEST(isBridgeSupport(i, QStringLiteral("other"), profile, goals), "support");
    }

    void popupTests()
    {
        const Ingredient binderBase = ingredient("bb", "Binder base", "binder,popup,base");
        const Ingredient solubleBase = ingredient("sb", "Soluble base", "soluble,popup,base");
        const Ingredient binder = ingredient("b", "Binder", "binder");
        const Ingredient missing = ingredient("m", "Missing", "binder,yeast");
        const QList<Ingredient> catalog{binderBase, solubleBase, binder};
        // The fourth ingredient is left out of this list, which makes it the probe for a table
        // miss.
        const QList<IngredientTraits> table = buildIngredientTraitTable(catalog);

        // A pop-up base that also binds is refused as balanced support, whereas a soluble base and
        // a plain binder are accepted.
        QVERIFY(!isPopupBalancedSupport(catalog.at(0), table));
        QVERIFY(isPopupBalancedSupport(catalog.at(1), table));
        QVERIFY(isPopupBalancedSupport(catalog.at(2), table));
        // Not in the table: read by keyword.
        QVERIFY(isPopupBalancedSupport(missing, table));

        QVERIFY(isPopupBridgePrimary(catalog.at(2), 3, table));
        // Being absent from the table matters by profile: this ingredient is tagged binder yet is
        // no primary under 3, while under 2 it is accepted.
        QVERIFY(!isPopupBridgePrimary(missing, 3, table));
        QVERIFY(isPopupBridgePrimary(missing, 2, table));

        // Under structure the pop-up support ignores the goals.
        QVERIFY(isPopupBridgeSupport(binderBase, QStringLiteral("x"), 3));
        // The same base that passes under structure is refused under the balanced profile.
        QVERIFY(!isPopupBridgeSupport(binderBase, QStringLiteral("x"), 0));
        QVERIFY(isPopupBridgeSupport(ingredient("d", "D", "meal", 0.36), QStringLiteral("x"), 2));
    }

    void supportIsNeverThePrimary_data()
    {
        QTest::addColumn<QString>("supportId");
        QTest::addColumn<QString>("supportName");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("same id") << "fish_hydrolysate" << "Fish hydrolysate" << "fish_hydrolysate" << false;
        // With no id the name serves as the key, brought to the form of an id first: "Fish
        // Hydrolysate" meets fish_hydrolysate and is refused.
        QTest::addRow("nameless support named like the primary id") << "" << "Fish Hydrolysate"
                                                                     << "fish_hydrolysate" << false;
        QTest::addRow("other ingredient") << "yeast" << "Yeast" << "fish_hydrolysate" << true;
        // An empty primary key matches nothing, so it cannot block a support.
        QTest::addRow("primary without a key") << "fish_hydrolysate" << "Fish hydrolysate" << "" << true;
    }
    void supportIsNeverThePrimary()
    {
        QFETCH(QString, supportId);
        QFETCH(QString, supportName);
        QFETCH(QString, primary);
        // The soluble tag satisfies profile 1 in both functions, which leaves the identity check
        // as the deciding factor.
        const Ingredient support = ingredient(supportId, supportName, QStringLiteral("soluble"));
        QTEST(isBridgeSupport(support, primary, 1, {}), "accepted");
        QTEST(isPopupBridgeSupport(support, primary, 1), "accepted");
    }

    void canonicalChangeList_data()
    {
        QTest::addColumn<QList<OptimizationChange>>("raw");
        QTest::addColumn<QList<OptimizationChange>>("clean");
        // "increase" folds into "add" and names are compared without regard to case: 30 + 5 = 35
        // g, under the spelling met first.
        QTest::addRow("add and increase of one key")
            << QList<OptimizationChange>{change("add", "Krill Meal", 30), change("increase", "krill meal", 5)}
            << QList<OptimizationChange>{change("add", "Krill Meal", 35)};
        // "remove" becomes "reduce" and its amount loses the sign. The larger amount comes first,
        // here 40 before 25.
        QTest::addRow("remove and add")
            << QList<OptimizationChange>{change("remove", "Semolina", -40), change("add", "Casein", 25)}
            << QList<OptimizationChange>{change("reduce", "Semolina", 40), change("add", "Casein", 25)};
        // An adjustment of exactly 1 g, in either direction, is still too small, although an add
        // of 1 g is kept. A replace is dropped whatever its size.
        QTest::addRow("small adjustments and replace vanish")
            << QList<OptimizationChange>{change("adjust", "A", 0.5), change("adjust", "B", -1), change("replace", "C", 20)}
            << QList<OptimizationChange>{};
        QTest::addRow("0.99 g dropped, 1 g kept")
            << QList<OptimizationChange>{change("add", "A", 0.99), change("add", "B", 1.0)}
            << QList<OptimizationChange>{change("add", "B", 1.0)};
        // The sign picks the action: +12 turns into an add and -20 into a reduce of 20. The action
        // word is read despite blanks and capitals.
        QTest::addRow("adjustments become adds and reduces")
            << QList<OptimizationChange>{change("adjust", "Casein", 12), change(" Adjust ", "Fishmeal", -20)}
            << QList<OptimizationChange>{change("reduce", "Fishmeal", 20), change("add", "Casein", 12)};
        // Merging goes by action as well as name, so these stay two entries and do not become an
        // add of 6.
        QTest::addRow("an add and a reduce of one key are not netted")
            << QList<OptimizationChange>{change("add", "Casein", 10), change("reduce", "Casein", 4)}
            << QList<OptimizationChange>{change("add", "Casein", 10), change("reduce", "Casein", 4)};
        QTest::addRow("equal amounts: adds first, then key order")
            << QList<OptimizationChange>{change("reduce", "Zeta", 10), change("add", "Beta", 10),
                                         change("add", "Alpha", 10)}
            << QList<OptimizationChange>{change("add", "Alpha", 10), change("add", "Beta", 10),
                                         change("reduce", "Zeta", 10)};
        QTest::addRow("a blank name is skipped")
            << QList<OptimizationChange>{change("add", "  ", 10)} << QList<OptimizationChange>{};
    }
    void canonicalChangeList()
    {
        QFETCH(QList<OptimizationChange>, raw);
        QFETCH(QList<OptimizationChange>, clean);
        // The leading colons are needed because this slot has the same name as the free function;
        // without them the call would find the slot.
        const QList<OptimizationChange> actual = ::canonicalChangeList(raw);
        // A size mismatch ends the slot here, which keeps the indexed access below within both
        // lists.
        QCOMPARE(actual.size(), clean.size());
        for (qsizetype n = 0; n < clean.size(); ++n) {
            QCOMPARE(actual.at(n).action, clean.at(n).action);
            QCOMPARE(actual.at(n).ingredient, clean.at(n).ingredient);
            QVERIFY2(std::abs(actual.at(n).grams - clean.at(n).grams) <= 1e-9,
                     qPrintable(QStringLiteral("%1 vs %2").arg(actual.at(n).grams).arg(clean.at(n).grams)));
        }
    }
};

QTEST_GUILESS_MAIN(TestBridgePairing)
#include "TestBridgePairing.moc"
