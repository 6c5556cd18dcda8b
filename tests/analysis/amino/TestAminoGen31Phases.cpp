/*
 * Runs computeShadowCore and computeCoverageDimensions over small recipes and compares the protein
 * and amino mass per group, and the share of protein that rests on a borrowed reference profile,
 * with figures worked out by hand. Tests build a catalog in a local variable and pass its address
 * through configWith. Qt Test calls a slot ending in _data first and then runs the slot of the
 * same name once per row it added. The last test shuffles the recipe lines, because their order
 * must not change the results.
 */
#include "analysis/amino/gen31/AminoGen31CoverageDimensions.h"
#include "analysis/amino/gen31/AminoGen31ShadowCore.h"

#include "analysis/amino/AminoFixtures.h"
#include "catalog/ReferenceCodes.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <algorithm>

using namespace AminoGen31;
using AminoFixtures::configWith;
using AminoFixtures::ingredient;
using AminoFixtures::recipe;

namespace {

/** Twelve known values: group g of the result is 2 + g (paired groups 1 + 1 + g). */
void setFullProfile(Ingredient &i)
{
    // Entries 1 and 2 form one pair (1.5 + 1.5 = 3, group 1) and entries 9 and 10 the other (5 + 5
    // = 10, group 8). No two groups share a value, so a figure booked under the wrong group shows
    // up.
    AminoFixtures::setProfile(i, {2, 1.5, 1.5, 4, 5, 6, 7, 8, 9, 5, 5, 11}, QStringLiteral("measured"));
}

/**
 * fish_meal: measured full profile, 80 % protein. no_cys_meal: no cysteine, 50 %.
 * soy_isolate: 75 % protein without any amino values. custom_meal: user-added,
 * 50 % protein, borrows fish_meal's profile by reference. oil, l_lysine, qual_meal
 * (qualitative only, 40 %), trace_meal (1 % protein, reference-assigned).
 */
IngredientCatalog catalog()
{
    Ingredient fish = ingredient(QStringLiteral("fish_meal"), QStringLiteral("Fish meal"),
                                 QStringLiteral("Marine Protein"), 80);
    setFullProfile(fish);
    Ingredient noCys = ingredient(QStringLiteral("no_cys_meal"), QStringLiteral("No cys meal"),
                                  QStringLiteral("Marine Protein"), 50);
    setFullProfile(noCys);
    // A negative entry reads as unknown, so the methionine and cysteine pair of this meal has one
    // member left.
    noCys.aminoProfile[2] = -1;
    Ingredient soy = ingredient(QStringLiteral("soy_isolate"), QStringLiteral("Soy isolate"),
                                QStringLiteral("Plant Protein"), 75);
    Ingredient custom = ingredient(QStringLiteral("custom_meal"), QStringLiteral("Custom meal"), QString(), 50);
    custom.userAdded = true;
    custom.hasReferenceAssignment = true;
    custom.referenceAssignment.referenceIngredientId = QStringLiteral("fish_meal");
    custom.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    custom.referenceAssignment.policy.useAminoProfile = true;
    // Copied after the reference assignment is set, so trace_meal borrows fish_meal's profile too.
    // Its 1 % protein lets the tests place a protein mass close to the 1e-9 g limit.
    Ingredient trace = custom;
    trace.id = QStringLiteral("trace_meal");
    trace.name = QStringLiteral("Trace meal");
    trace.protein.set(1);
    Ingredient oil = ingredient(QStringLiteral("salmon_oil"), QStringLiteral("Salmon oil"), QStringLiteral("Oil"));
    oil.form = RecipeLineType::Liquid;
    oil.unit = QStringLiteral("ml");
    Ingredient lysine = ingredient(QStringLiteral("l_lysine"), QStringLiteral("L-Lysine"), QStringLiteral("Additive"),
                                   95);
    Ingredient qualitative = ingredient(QStringLiteral("qual_meal"), QStringLiteral("Qual meal"),
                                       QStringLiteral("Marine Protein"), 40);
    qualitative.aminoSourceNote = QStringLiteral("high in free amino acids");
    qualitative.profileCompleteness = QStringLiteral("none");
    Ingredient bare = ingredient(QStringLiteral("bare_meal"), QStringLiteral("Bare meal"), QString());
    return {fish, noCys, soy, custom, oil, lysine, qualitative, trace, bare};
}

double share(const Recipe &r, const IngredientCatalog &c, const QList<InventoryIngredientRow> &rows = {})
{
    return computeCoverageDimensions(r, rows, configWith(&c)).comparableReferenceShare01;
}

} // namespace

/** The first two phases of the hybrid run: per-group figures and the comparable-reference share. */
class TestAminoGen31Phases : public QObject
{
    Q_OBJECT

private slots:
    // Three ways to end up without a dry line. The unknown ingredient has 900 g, so it cannot be
    // dropped for being too small.
    void nothingDryGivesNothing_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addRow("empty recipe") << recipe({});
        QTest::addRow("only liquid") << recipe({{"salmon_oil", "Salmon oil", "liquid", 50}});
        QTest::addRow("ingredient not found") << recipe({{"nowhere", "Nowhere", "dry", 900}});
    }
    void nothingDryGivesNothing()
    {
        QFETCH(Recipe, recipe);
        const IngredientCatalog c = catalog();
        const ShadowCoreResult r = computeShadowCore(recipe, {}, configWith(&c), nullptr);
        QVERIFY(r.lines.isEmpty());
        for (int g = 0; g < kGroupCount; ++g) {
            // Qt compares doubles relative to the smaller magnitude, so against 0.0 nothing but an
            // exact zero passes.
            QCOMPARE(r.groupAminoMass.at(g), 0.0);
            QCOMPARE(r.groupProteinMass.at(g), 0.0);
            QVERIFY(!r.groupValued.at(g));
            QVERIFY(!r.groupPartial.at(g));
        }
        QCOMPARE(share(recipe, c), 0.0);
    }

    void noCatalogFindsNoLine()
    {
        const Recipe r = recipe({{"fish_meal", "Fish meal", "dry", 500}});
        QVERIFY(computeShadowCore(r, {}, InsightConfig(), nullptr).lines.isEmpty());
    }

    void groupFiguresOfOneProtein()
    {
        const IngredientCatalog c = catalog();
        const ShadowCoreResult r =
            computeShadowCore(recipe({{"fish_meal", "Fish meal", "dry", 500}}), {}, configWith(&c), nullptr);
        QCOMPARE(r.lines.size(), 1);
        const LineEvidence &line = r.lines.at(0);
        QVN_COMPARE_NEAR(line.proteinMassGPerKg, 400.0, 1e-9);
        QCOMPARE(line.evidenceClass, EvidenceClass::Measured);
        QCOMPARE(line.profileKind, QStringLiteral("intact_protein"));
        for (int g = 0; g < kGroupCount; ++g) {
            // The 400 g (500 g at 80 %) count in full for the group, and value is grams per 100 g
            // of protein: group 3 holds 5, so 400 * 5 / 100 = 20 g. Dividing the two masses must
            // give the 5 back.
            const double value = line.profile.groups.at(g).value;
            QVN_COMPARE_NEAR(r.groupProteinMass.at(g), 400.0, 1e-9);
            QVN_COMPARE_NEAR(r.groupAminoMass.at(g), 4.0 * value, 1e-9);
            QVN_COMPARE_NEAR(r.groupAminoMass.at(g) / r.groupProteinMass.at(g) * 100.0, value, 1e-9);
            QVERIFY(r.groupValued.at(g));
            QVERIFY(!r.groupPartial.at(g));
        }
    }

    void missingCysteineMakesAPartialPair()
    {
        const IngredientCatalog c = catalog();
        const ShadowCoreResult r = computeShadowCore(
            recipe({{"fish_meal", "Fish meal", "dry", 100}, {"no_cys_meal", "No cys meal", "dry", 200}}), {},
            configWith(&c), nullptr);
        const int pair = kMethionineCystineGroup;
        // One incomplete line is enough to mark the pair partial, while the complete fish meal
        // still makes it valued, so both flags can be set together.
        QVERIFY(r.groupPartial.at(pair));
        QVERIFY(r.groupValued.at(pair));
        // Only the fish meal's complete value carries mass for the pair; every other group has both lines.
        QVN_COMPARE_NEAR(r.groupProteinMass.at(pair), 80.0, 1e-9);
        QVN_COMPARE_NEAR(r.groupAminoMass.at(pair), 80.0 * 3.0 / 100.0, 1e-9);
        // Both lines have a value for group 0, so 80 g of fish protein and 200 g * 50 % = 100 g
        // add up to 180 g.
        QVN_COMPARE_NEAR(r.groupProteinMass.at(0), 180.0, 1e-9);
        QVERIFY(!r.groupPartial.at(0));
    }

    void recordsWithoutGroupFigures_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<bool>("excluded");
        // By its 95 % this line would bring 28.5 g of protein, but a free amino acid is not
        // counted as protein and sets excludedFromProtein.
        QTest::addRow("free amino acid") << recipe({{"l_lysine", "L-Lysine", "dry", 30}}) << true;
        // 1.25e-9 g * 80 % is 1e-9 g, which sits on the limit and does not count; the mass has to
        // exceed it.
        QTest::addRow("protein mass 1e-9") << recipe({{"fish_meal", "Fish meal", "dry", 1.25e-9}}) << false;
        QTest::addRow("no profile") << recipe({{"soy_isolate", "Soy isolate", "dry", 200}}) << false;
    }
    void recordsWithoutGroupFigures()
    {
        QFETCH(Recipe, recipe);
        QFETCH(bool, excluded);
        const IngredientCatalog c = catalog();
        const ShadowCoreResult r = computeShadowCore(recipe, {}, configWith(&c), nullptr);
        // The line is still listed: dropping out concerns the group sums, not the list of
        // evidence.
        QCOMPARE(r.lines.size(), 1);
        QCOMPARE(r.lines.at(0).excludedFromProtein, excluded);
        for (int g = 0; g < kGroupCount; ++g) {
            QCOMPARE(r.groupProteinMass.at(g), 0.0);
            QVERIFY(!r.groupValued.at(g));
        }
    }

    void equalEvidenceIsSummedOnce()
    {
        const IngredientCatalog c = catalog();
        // The two lines make 150 g, or 120 g of protein at 80 %. The result keeps them apart, so
        // code that wants equal evidence in one entry has to call mergedEvidenceInVisitOrder
        // itself.
        const ShadowCoreResult r = computeShadowCore(
            recipe({{"fish_meal", "Fish meal", "dry", 100}, {"fish_meal", "Fish meal", "dry", 50}}), {},
            configWith(&c), nullptr);
        QCOMPARE(r.lines.size(), 2); // unmerged
        QVN_COMPARE_NEAR(r.groupProteinMass.at(0), 120.0, 1e-9);
        const QList<LineEvidence> merged = mergedEvidenceInVisitOrder(r.lines);
        QCOMPARE(merged.size(), 1);
        QVN_COMPARE_NEAR(merged.at(0).gramsPerKg, 150.0, 1e-12);
    }

    void lineHeader()
    {
        // The line carries no id (the catalog's is taken) and the catalog row no protein (the stock row's is).
        IngredientCatalog c = catalog();
        c[2].protein.clear();
        // The line's id is empty, so index 2, which the stock row carries as well, links the line
        // to soy_isolate.
        Recipe r = recipe({{"", "Soy", "dry", 200}});
        r.items[0].ingredientIndex = 2;
        InventoryIngredientRow row;
        row.ingredientIndex = 2;
        row.id = QStringLiteral("soy_isolate");
        row.protein.set(60);
        const ShadowCoreResult result = computeShadowCore(r, {row}, configWith(&c), nullptr);
        QCOMPARE(result.lines.size(), 1);
        QCOMPARE(result.lines.at(0).ingredientId, QStringLiteral("soy_isolate"));
        QVN_COMPARE_NEAR(result.lines.at(0).proteinPercent, 60.0, 1e-12);
        QVN_COMPARE_NEAR(result.lines.at(0).proteinMassGPerKg, 120.0, 1e-9);
        // Having no amino values is a different outcome from not being found in the catalog, so
        // the two flags are checked apart.
        QVERIFY(result.lines.at(0).profileUnavailable);
        QVERIFY(!result.lines.at(0).noCatalogIngredient);
    }

    // Recipe lines find their ingredient without regard to letter case, but the keys of the
    // declaration map are compared as written, and a key in other letters has no effect.
    void declarationsMatchIdsExactly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("applied");
        QTest::addRow("exact id") << "no_cys_meal" << true;
        QTest::addRow("other letter case") << "No_Cys_Meal" << false;
    }
    void declarationsMatchIdsExactly()
    {
        QFETCH(QString, key);
        QFETCH(bool, applied);
        const IngredientCatalog c = catalog();
        FallbackDeclarationMap declarations;
        FallbackDeclaration d;
        d.mode = FallbackMode::Estimate;
        d.sourceIngredientId = QStringLiteral("fish_meal");
        declarations.insert(key, d);
        const ShadowCoreResult r = computeShadowCore(recipe({{"no_cys_meal", "No cys meal", "dry", 200}}), {},
                                                     configWith(&c), &declarations);
        // When the declaration applies, fish_meal supplies the missing cysteine and the pair is no
        // longer partial; otherwise the gap stays.
        QCOMPARE(r.lines.at(0).profile.fallbackFilled, applied);
        QCOMPARE(r.groupPartial.at(kMethionineCystineGroup), !applied);
    }

    void comparableShare_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<double>("expected");

        QTest::addRow("only free amino") << recipe({{"l_lysine", "L-Lysine", "dry", 50}}) << 0.0;
        QTest::addRow("reference-assigned alone") << recipe({{"custom_meal", "Custom meal", "dry", 100}}) << 1.0;
        QTest::addRow("own measured profile") << recipe({{"fish_meal", "Fish meal", "dry", 100}}) << 0.0;
        // 50 g of borrowed protein beside 150 g of protein without any amino values.
        QTest::addRow("a quarter") << recipe({{"custom_meal", "Custom meal", "dry", 100},
                                              {"soy_isolate", "Soy isolate", "dry", 200}})
                                   << 0.25;
        // 187.5 g at 80 % is again 150 g: measured protein widens the denominator just as protein
        // without a profile does, 50 / 200.
        QTest::addRow("a quarter with measured protein") << recipe({{"custom_meal", "Custom meal", "dry", 100},
                                                                    {"fish_meal", "Fish meal", "dry", 187.5}})
                                                         << 0.25;
        // qual_meal would add 160 g and l_lysine 76 g; counting them would pull the share down to
        // 50 / 436, about 0.115.
        QTest::addRow("qualitative and free amino stay out")
            << recipe({{"custom_meal", "Custom meal", "dry", 100},
                       {"qual_meal", "Qual meal", "dry", 400},
                       {"soy_isolate", "Soy isolate", "dry", 200},
                       {"l_lysine", "L-Lysine", "dry", 80}})
            << 0.25;
        // 6e-8 g at 1 % is 6e-10 g, under the 1e-9 limit, but two equal lines make 1.2e-9 g.
        // Merging has to come before the limit is applied, or this row would read 0.
        QTest::addRow("two lines of 6e-10 merge and count") << recipe({{"trace_meal", "Trace meal", "dry", 6e-8},
                                                                       {"trace_meal", "Trace meal", "dry", 6e-8}})
                                                            << 1.0;
        QTest::addRow("one line of 6e-10 does not") << recipe({{"trace_meal", "Trace meal", "dry", 6e-8}}) << 0.0;
    }
    void comparableShare()
    {
        QFETCH(Recipe, recipe);
        QFETCH(double, expected);
        const IngredientCatalog c = catalog();
        QVN_COMPARE_NEAR(share(recipe, c), expected, 1e-12);
    }

    void reorderedLinesGiveTheSameResults()
    {
        const IngredientCatalog c = catalog();
        // Repeated lines with amounts whose sums depend on the order of addition.
        Recipe r = recipe({{"custom_meal", "Custom meal", "dry", 0.1},
                           {"soy_isolate", "Soy isolate", "dry", 0.7},
                           {"custom_meal", "Custom meal", "dry", 0.2},
                           {"fish_meal", "Fish meal", "dry", 0.3},
                           {"custom_meal", "Custom meal", "dry", 0.3},
                           {"fish_meal", "Fish meal", "dry", 1e17},
                           {"fish_meal", "Fish meal", "dry", 1.0},
                           {"fish_meal", "Fish meal", "dry", -1e17},
                           {"no_cys_meal", "No cys meal", "dry", 40}});
        // Taken in the original order as the yardstick for the shuffled runs. Near 1e17
        // neighbouring doubles lie 16 apart, so 1e17 + 1.0 is still 1e17: a plain running sum
        // keeps or loses the 1.0 depending on when -1e17 arrives.
        const double firstShare = share(r, c);
        const ShadowCoreResult first = computeShadowCore(r, {}, configWith(&c), nullptr);
        QVERIFY(firstShare > 0.0);
        // next_permutation moves forward from the order it is given and stops at the last one, so
        // the lines must start sorted by the same comparison.
        std::sort(r.items.begin(), r.items.end(),
                  [](const RecipeLine &a, const RecipeLine &b) { return a.gramsPerKg < b.gramsPerKg; });
        int permutations = 0;
        do {
            QCOMPARE(share(r, c), firstShare);
            const ShadowCoreResult again = computeShadowCore(r, {}, configWith(&c), nullptr);
            QCOMPARE(again.groupAminoMass, first.groupAminoMass);
            QCOMPARE(again.groupProteinMass, first.groupProteinMass);
            ++permutations;
        } while (permutations < 200 && std::next_permutation(r.items.begin(), r.items.end(),
                                                             [](const RecipeLine &a, const RecipeLine &b) {
                                                                 return a.gramsPerKg < b.gramsPerKg;
                                                             }));
        // Fails if the permutations ran out early. The two lines of 0.3 count as equal, which
        // still leaves 9! / 2 = 181440 orders.
        QCOMPARE(permutations, 200);
        // Two hundred orders shuffle just the last six positions (five distinct lines give 120),
        // so -1e17, 0.1 and 0.2 are still in front. Reversing moves them to the end.
        std::reverse(r.items.begin(), r.items.end());
        QCOMPARE(share(r, c), firstShare);
    }
};

QTEST_GUILESS_MAIN(TestAminoGen31Phases)
#include "TestAminoGen31Phases.moc"
