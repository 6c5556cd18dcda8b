/*
 * Checks the steps that get a recipe ready for analysis: lines of the same ingredient are merged
 * into a new recipe, then the dry lines are scaled in place so that they sum to 1000 g. The merge
 * and normalize tables give input lines with the expected result, and the slots of the same names
 * run them. Further slots cover a null recipe and stored amounts that are negative or not finite,
 * which must drop out of both the dry and the non-dry sums.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/water/LineGramSums.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::catalogLine;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

class TestAnalysisLines : public QObject
{
    Q_OBJECT

private slots:
    // The rows show what makes two lines the same: the type and either the id or, without an id,
    // the catalog index. A merged line stands where the first of its lines stood.
    void merge_data()
    {
        QTest::addColumn<QList<RecipeLine>>("input");
        QTest::addColumn<QList<RecipeLine>>("expected");

        // Both spellings reduce to anchovy_meal, so 300 + 200 = 500. The merged line carries the
        // reduced id but keeps the first line's name, while Semolina, which has no partner, keeps
        // its id as written.
        QTest::addRow("same id in two spellings") << QList<RecipeLine>{catalogLine("Anchovy Meal", "Anchovy Meal", 300),
                                                                       catalogLine("Semolina", "Semolina", 100),
                                                                       catalogLine("anchovy_meal", "anchovy_meal", 200)}
                                                  << QList<RecipeLine>{catalogLine("anchovy_meal", "Anchovy Meal", 500),
                                                                       catalogLine("Semolina", "Semolina", 100)};
        // The older spelling is mapped to squid_flavour before comparing, giving 5 + 10 = 15; the
        // name still comes from the first line.
        QTest::addRow("legacy flavour id")
            << QList<RecipeLine>{catalogLine("squid_flavor", "squid_flavor", 5, "flavour"),
                                 catalogLine("squid_flavour", "squid_flavour", 10, "flavour")}
            << QList<RecipeLine>{catalogLine("squid_flavour", "squid_flavor", 15, "flavour")};
        // The type is part of the key. Adding the liquid 20 to the dry 50 would change the dry
        // total.
        QTest::addRow("dry and liquid stay apart")
            << QList<RecipeLine>{catalogLine("krill", "krill", 50), catalogLine("krill", "krill", 20, "liquid")}
            << QList<RecipeLine>{catalogLine("krill", "krill", 50), catalogLine("krill", "krill", 20, "liquid")};
        // With no id, index 7 identifies the ingredient, and the merged line receives the id
        // "idx:7" although neither input had one.
        QTest::addRow("same index without id")
            << QList<RecipeLine>{recipeLine("Meal A", 100, "dry", "", 7), recipeLine("Meal B", 50, "dry", "", 7)}
            << QList<RecipeLine>{recipeLine("Meal A", 150, "dry", "idx:7", 7)};
        // An equal name is no proof of the same ingredient, so lines with neither id nor index
        // stay separate.
        QTest::addRow("no id no index never merged")
            << QList<RecipeLine>{recipeLine("Salt", 100), recipeLine("Salt", 50)}
            << QList<RecipeLine>{recipeLine("Salt", 100), recipeLine("Salt", 50)};
        // The first line has a blank name and no index; both gaps are filled from the second line,
        // and the amounts still add up to 150.
        QTest::addRow("index and empty name taken from later line")
            << QList<RecipeLine>{catalogLine("fishmeal", " ", 100), recipeLine("Fishmeal", 50, "dry", "fishmeal", 4)}
            << QList<RecipeLine>{recipeLine("Fishmeal", 150, "dry", "fishmeal", 4)};
        // A line without a partner is not rewritten, so even the old id spelling survives.
        QTest::addRow("one line copied unchanged")
            << QList<RecipeLine>{catalogLine("squid_flavor", "squid_flavor", 5, "flavour")}
            << QList<RecipeLine>{catalogLine("squid_flavor", "squid_flavor", 5, "flavour")};
    }

    void merge()
    {
        QFETCH(QList<RecipeLine>, input);
        QFETCH(QList<RecipeLine>, expected);
        const Recipe original = recipeOf(input);
        const Recipe merged = RecipeMath::buildAnalysisLines(original);
        // The size is compared first because QCOMPARE leaves the slot on failure, which keeps the
        // at(i) calls below in range.
        QCOMPARE(merged.items.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const RecipeLine &got = merged.items.at(i);
            const RecipeLine &want = expected.at(i);
            QCOMPARE(got.ingredientId, want.ingredientId);
            QCOMPARE(got.gramsPerKg, want.gramsPerKg);
            QCOMPARE(got.type, want.type);
            QCOMPARE(got.ingredientIndex, want.ingredientIndex);
            QCOMPARE(got.name, want.name);
        }
        QCOMPARE(original.items.size(), input.size()); // the input is not changed
    }

    // "normalized" tells whether the amounts were scaled, "deviates" whether the total is far
    // enough from 1000 g to be reported; the two can differ.
    void normalize_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<double>("drySum");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("normalized");
        QTest::addColumn<bool>("deviates");
        // 500 + 300 = 800, so the "DRY" spelling counts as dry and the factor is 1000 / 800 =
        // 1.25. The 40 g of oil is neither counted nor scaled.
        QTest::addRow("800 g scaled") << QList<RecipeLine>{catalogLine("a", "a", 500),
                                                           catalogLine("b", "b", 300, "DRY"),
                                                           catalogLine("oil", "oil", 40, "liquid")}
                                      << 800.0 << 1.25 << true << true;
        QTest::addRow("exactly 1000") << QList<RecipeLine>{catalogLine("a", "a", 1000)} << 1000.0 << 1.0 << false
                                      << false;
        // A dry sum of 0 can't be divided by, so the factor stays 1 and nothing is reported.
        QTest::addRow("no dry lines") << QList<RecipeLine>{catalogLine("oil", "oil", 40, "liquid")} << 0.0 << 1.0
                                      << false << false;
        // 1000.3 g is scaled by about 0.9997 yet does not count as deviating: the reporting
        // tolerance is wider than the one for scaling.
        QTest::addRow("small deviation still scaled")
            << QList<RecipeLine>{catalogLine("a", "a", 1000.3)} << 1000.3 << 1000.0 / 1000.3 << true << false;
        // Only the 500 g of "a" is dry, hence the factor 2; counting the flavour line would give
        // 1000 and no scaling.
        QTest::addRow("a flavour line is not dry")
            << QList<RecipeLine>{catalogLine("a", "a", 500), catalogLine("b", "b", 500, "flavour")} << 500.0 << 2.0 << true
            << true;
    }

    void normalize()
    {
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(double, drySum);
        QFETCH(double, factor);
        QFETCH(bool, normalized);
        // The recipe is changed in place, while "lines" keeps the amounts from before for the
        // comparison in the loop.
        Recipe recipe = recipeOf(lines);
        QCOMPARE(RecipeMath::dryGramsOfRecipe(recipe), drySum);
        // QTEST fetches the "deviates" column itself, which is why there is no QFETCH for it.
        QTEST(RecipeMath::dryTotalDeviatesFromKilogram(drySum), "deviates");
        const DryKilogramNormalization n = RecipeMath::normalizeDryToKilogram(&recipe);
        QCOMPARE(n.drySum, drySum);
        QCOMPARE(n.factor, factor);
        QCOMPARE(n.normalized, normalized);
        for (int i = 0; i < lines.size(); ++i) {
            const bool dry = lines.at(i).type == RecipeLineType::Dry;
            // Scaling must touch dry lines alone; any other type has to keep its amount.
            const double expected = dry ? lines.at(i).gramsPerKg * factor : lines.at(i).gramsPerKg;
            QVERIFY2(qAbs(recipe.items.at(i).gramsPerKg - expected) < 1e-9,
                     qPrintable(QString("line %1: %2 vs %3").arg(i).arg(recipe.items.at(i).gramsPerKg).arg(expected)));
        }
        // Checked only after scaling, since a recipe without dry lines legitimately stays at 0.
        if (normalized)
            QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(recipe), 1000.0, 1e-9);
    }

    void normalizeNullRecipe()
    {
        // A null recipe is accepted and gives the neutral result: sum 0, factor 1, not normalized.
        const DryKilogramNormalization n = RecipeMath::normalizeDryToKilogram(nullptr);
        QCOMPARE(n.drySum, 0.0);
        QCOMPARE(n.factor, 1.0);
        QVERIFY(!n.normalized);
        // Totals that are infinite or negative are not reported as deviating, though both are far
        // from 1000.
        QVERIFY(!RecipeMath::dryTotalDeviatesFromKilogram(qInf()));
        QVERIFY(!RecipeMath::dryTotalDeviatesFromKilogram(-5.0));
    }

    // Every figure reads the dry mass from the one sum: a bad stored amount counts 0 in
    // the dry total the table shows, the hydration the slider sets and the compare totals
    // alike, and adds no liquid either.
    void aBadStoredAmountCountsZero_data()
    {
        // Not-a-number needs a row of its own: a single one added to a sum makes the whole sum
        // not-a-number, and comparisons such as "less than 0" don't catch it.
        QTest::addColumn<double>("bad");
        QTest::addRow("negative") << -100.0;
        QTest::addRow("not a number") << qQNaN();
        QTest::addRow("infinite") << qInf();
        QTest::addRow("minus infinity") << -qInf();
    }

    void aBadStoredAmountCountsZero()
    {
        QFETCH(double, bad);
        // The bad amount sits in a dry line and in a liquid one, each next to a good line, so the
        // expected sums are the good amounts alone: 600 and 40.
        const Recipe recipe = recipeOf({catalogLine("a", "a", 600), catalogLine("b", "b", bad),
                                        catalogLine("oil", "oil", 40, "liquid"), catalogLine("c", "c", bad, "liquid")});
        QCOMPARE(RecipeMath::dryGramsOfRecipe(recipe), 600.0);
        QCOMPARE(RecipeMath::nonDryGramsOfLines(recipe), 40.0);
    }
};

// Runs the slots with a core application only; no display is needed.
QTEST_GUILESS_MAIN(TestAnalysisLines)
#include "TestAnalysisLines.moc"
