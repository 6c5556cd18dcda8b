/*
 * Checks two recipe steps with table rows: buildAnalysisLines, which joins lines of the same
 * ingredient in a copy, and normalizeDryToKilogram, which rescales dry grams to 1000 in the recipe
 * it is given. Qt Test runs a slot once per row of the _data slot with the same name, and QFETCH
 * finds columns by name and type. Input and expected lines come from one helper, so its defaults
 * shape both sides.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/AnalysisLines.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::recipeOf;

namespace {

RecipeLine line(const QString &id, double grams, const QString &type = "dry", int index = -1,
                const QString &name = QString())
{
    RecipeLine l;
    l.ingredientId = id;
    l.gramsPerKg = grams;
    l.type = type;
    l.ingredientIndex = index;
    // An empty name falls back to the id. A test that needs a blank name therefore passes a single
    // space.
    l.name = name.isEmpty() ? id : name;
    return l;
}

} // namespace

class TestAnalysisLines : public QObject
{
    Q_OBJECT

private slots:
    void merge_data()
    {
        QTest::addColumn<QList<RecipeLine>>("input");
        QTest::addColumn<QList<RecipeLine>>("expected");

        // 300 + 200 = 500 g lands at the place of the first spelling. The joined line takes the
        // normalised id but keeps the first name, while the unjoined Semolina keeps its capital
        // letter.
        QTest::addRow("same id in two spellings")
            << QList<RecipeLine>{line("Anchovy Meal", 300), line("Semolina", 100), line("anchovy_meal", 200)}
            << QList<RecipeLine>{line("anchovy_meal", 500, "dry", -1, "Anchovy Meal"), line("Semolina", 100)};
        // The old spelling maps to the current id, so 5 + 10 = 15 g under squid_flavour; the name
        // still shows the first line's spelling.
        QTest::addRow("legacy flavour id")
            << QList<RecipeLine>{line("squid_flavor", 5, "flavour"), line("squid_flavour", 10, "flavour")}
            << QList<RecipeLine>{line("squid_flavour", 15, "flavour", -1, "squid_flavor")};
        // The type is part of the merge key, so an equal id alone does not join two lines.
        QTest::addRow("dry and liquid stay apart")
            << QList<RecipeLine>{line("krill", 50, "dry"), line("krill", 20, "liquid")}
            << QList<RecipeLine>{line("krill", 50, "dry"), line("krill", 20, "liquid")};
        // Without an id the catalog index identifies the line, and the result gets an id made from
        // it: index 7 gives idx:7 with 100 + 50 = 150 g.
        QTest::addRow("same index without id")
            << QList<RecipeLine>{line("", 100, "dry", 7, "Meal A"), line("", 50, "dry", 7, "Meal B")}
            << QList<RecipeLine>{line("idx:7", 150, "dry", 7, "Meal A")};
        // Equal names are not enough to join lines; both Salt lines keep their own grams.
        QTest::addRow("no id no index never merged")
            << QList<RecipeLine>{line("", 100, "dry", -1, "Salt"), line("", 50, "dry", -1, "Salt")}
            << QList<RecipeLine>{line("", 100, "dry", -1, "Salt"), line("", 50, "dry", -1, "Salt")};
        // The first line sets the position, but gaps in it are filled from later ones: index -1
        // becomes 4 and the blank name becomes Fishmeal.
        QTest::addRow("index and empty name taken from later line")
            << QList<RecipeLine>{line("fishmeal", 100, "dry", -1, " "), line("fishmeal", 50, "dry", 4, "Fishmeal")}
            << QList<RecipeLine>{line("fishmeal", 150, "dry", 4, "Fishmeal")};
        // With nothing to join, the old id spelling survives, unlike in the legacy row above.
        QTest::addRow("one line copied unchanged")
            << QList<RecipeLine>{line("squid_flavor", 5, "flavour")} << QList<RecipeLine>{line("squid_flavor", 5, "flavour")};
    }

    void merge()
    {
        QFETCH(QList<RecipeLine>, input);
        QFETCH(QList<RecipeLine>, expected);
        const Recipe original = recipeOf(input);
        const Recipe merged = RecipeMath::buildAnalysisLines(original);
        // Checked first, because the loop below indexes the merged list by the expected size.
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

    void normalize_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<double>("drySum");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("normalized");
        QTest::addColumn<bool>("deviates");
        // Dry is matched without regard to case: 500 + 300 = 800 g, factor 1000 / 800 = 1.25. The
        // 40 g of oil neither count nor scale.
        QTest::addRow("800 g scaled")
            << QList<RecipeLine>{line("a", 500), line("b", 300, "DRY"), line("oil", 40, "liquid")} << 800.0 << 1.25 << true << true;
        QTest::addRow("exactly 1000") << QList<RecipeLine>{line("a", 1000)} << 1000.0 << 1.0 << false << false;
        // A zero dry sum gives factor 1 instead of a division by zero, and does not count as a
        // deviation.
        QTest::addRow("no dry lines") << QList<RecipeLine>{line("oil", 40, "liquid")} << 0.0 << 1.0 << false << false;
        // Scaling and the deviation flag are separate decisions: 0.3 g off is still scaled but
        // lies within the tolerance of the flag.
        QTest::addRow("small deviation still scaled")
            << QList<RecipeLine>{line("a", 1000.3)} << 1000.3 << 1000.0 / 1000.3 << true << false;
        // The type is not trimmed, so only the first 500 g count; the factor is 2 and the second
        // line stays at 500 g.
        QTest::addRow("leading space is not dry")
            << QList<RecipeLine>{line("a", 500), line("b", 500, " dry")} << 500.0 << 2.0 << true << true;
    }

    void normalize()
    {
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(double, drySum);
        QFETCH(double, factor);
        QFETCH(bool, normalized);
        Recipe recipe = recipeOf(lines);
        // Must run before the normalisation, which changes the recipe in place.
        QCOMPARE(RecipeMath::dryGramsOfRecipe(recipe), drySum);
        QTEST(RecipeMath::dryTotalDeviatesFromKilogram(drySum), "deviates");
        const DryKilogramNormalization n = RecipeMath::normalizeDryToKilogram(&recipe);
        // The reported sum is the one from before scaling, for example 800 and not 1000.
        QCOMPARE(n.drySum, drySum);
        QCOMPARE(n.factor, factor);
        QCOMPARE(n.normalized, normalized);
        for (int i = 0; i < lines.size(); ++i) {
            // Repeats the dry rule independently of the code under test, so a line of another type
            // that gets scaled fails here.
            const bool dry = lines.at(i).type.compare("dry", Qt::CaseInsensitive) == 0;
            const double expected = dry ? lines.at(i).gramsPerKg * factor : lines.at(i).gramsPerKg;
            QVERIFY2(qAbs(recipe.items.at(i).gramsPerKg - expected) < 1e-9,
                     qPrintable(QString("line %1: %2 vs %3").arg(i).arg(recipe.items.at(i).gramsPerKg).arg(expected)));
        }
        // Rows left unscaled are skipped, since a recipe without dry lines sums to 0 and not to
        // 1000.
        if (normalized)
            QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(recipe), 1000.0, 1e-9);
    }

    void normalizeNullRecipe()
    {
        // A null recipe yields the same neutral result as one without dry lines.
        const DryKilogramNormalization n = RecipeMath::normalizeDryToKilogram(nullptr);
        QCOMPARE(n.drySum, 0.0);
        QCOMPARE(n.factor, 1.0);
        QVERIFY(!n.normalized);
        // Infinite and negative sums are not reported as deviations, although both are far from
        // 1000.
        QVERIFY(!RecipeMath::dryTotalDeviatesFromKilogram(qInf()));
        QVERIFY(!RecipeMath::dryTotalDeviatesFromKilogram(-5.0));
    }
};

QTEST_GUILESS_MAIN(TestAnalysisLines)
#include "TestAnalysisLines.moc"
