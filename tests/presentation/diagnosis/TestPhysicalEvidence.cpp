/*
 * Checks how the quality of ingredient data becomes evidence about a recipe's density, buoyancy
 * and water absorption, from the tier of one catalog row up to the sentences shown to the user.
 * Recipes built from a small constant catalog, or from unknown ids, run through evidence functions
 * that sort lines into tiers, tally grams and names, and derive coverage, a level and texts. Tiers
 * run from 0, explicit, through 1, heuristic, and 2, fallback, to 3, missing; a higher level
 * likewise means weaker evidence. The tests share just the read-only catalog, so they depend on no
 * order.
 */
#include "analysis/catalogprep/PreparedCatalog.h"
#include "presentation/diagnosis/PhysicalEvidence.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QTest>

namespace {

// The flags are independent so that contradictory rows can be built too. The density of 0.6 is set
// just when hasDensity is true, which separates a stated value without an origin flag (soya, tier
// 2) from no value at all (bare, tier 3).
Ingredient densityRow(const char *id, const char *name, bool explicitDensity, bool heuristic, bool hasDensity)
{
    Ingredient row = TestSupport::identityRow(QString::fromLatin1(id), QString::fromLatin1(name), QStringLiteral("dry"));
    row.densityExplicit = explicitDensity;
    row.densityFromModel = heuristic;
    if (hasDensity)
        row.density = OptionalNumber(0.6);
    return row;
}

// The static list is built on the first call and lives until the program ends, so pointers to it
// and to its rows stay valid in every test. Keep it const, or one test could change the input of
// the next.
const IngredientCatalog &catalog()
{
    static const IngredientCatalog rows{
        densityRow("fishmeal", "Fishmeal", true, false, true),
        densityRow("semolina", "Semolina", false, true, true),
        densityRow("soya", "Soya Flour", false, false, true),
        densityRow("bare", "Bare Row", false, false, false),
        densityRow("modelled", "Modelled", true, true, true),
    };
    return rows;
}

// The id also serves as the line's name, which is why the expected sentences read fishmeal in
// lower case and not the catalog's Fishmeal. Repeated ids stay separate lines here; merging is the
// tally's work.
Recipe recipeOf(std::initializer_list<std::pair<const char *, double>> lines)
{
    Recipe recipe;
    for (const auto &[id, grams] : lines)
        recipe.items.append(TestSupport::recipeLine(QString::fromLatin1(id), grams, QStringLiteral("dry"),
                                                    QString::fromLatin1(id)));
    return recipe;
}

// Runs the density analysis without a prepared index and without a recipe confidence. Omitting the
// second argument selects the shared catalog, while an explicit nullptr means that there is no
// catalog.
MetricEvidence density(const Recipe &recipe, const IngredientCatalog *rows = &catalog())
{
    return densityPhysicsEvidence(&recipe, PhysicalEvidenceCatalog{rows, nullptr}, nullptr, true);
}

// Builds a record by hand, so the trust sentence can be tested on levels alone, without a recipe
// that would lead to them.
MetricEvidence evaluated(int kind, int level)
{
    MetricEvidence e;
    e.kind = kind;
    e.evaluable = true;
    e.level = level;
    return e;
}

} // namespace

class TestPhysicalEvidence : public QObject
{
    Q_OBJECT
private slots:
    void densityTiers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("tier");
        QTest::addRow("explicit") << "fishmeal" << 0;
        QTest::addRow("heuristic") << "semolina" << 1;
        // Both flags are set on this row, and the modelled one wins: the result is tier 1, not 0.
        QTest::addRow("explicit but modelled is heuristic") << "modelled" << 1;
        QTest::addRow("stated value only") << "soya" << 2;
        QTest::addRow("nothing stated") << "bare" << 3;
    }
    void densityTiers()
    {
        QFETCH(QString, id);
        QFETCH(int, tier);
        const Ingredient *row = MetricEvidence::findCatalogIngredientForLine(&catalog(), id, QString());
        // Needed for more than the pointer's sake: a null row counts as tier 3, so without this
        // check the bare case would pass even if the lookup found nothing.
        QVERIFY(row);
        QCOMPARE(int(densityEvidenceTier(row)), tier);
        QCOMPARE(int(densityEvidenceTier(nullptr)), 3);
    }

    // Unlike density, where a row without a value is missing, a plain row still gets the fallback
    // tier 2 for these two properties. Tier 3 is left for having no row, and the explicit flag
    // alone lifts the row to tier 0.
    void otherPropertyTiers()
    {
        Ingredient row = TestSupport::identityRow(QStringLiteral("x"), QStringLiteral("Plain"), QStringLiteral("dry"));
        QCOMPARE(int(waterAbsorptionEvidenceTier(&row)), 2);
        QCOMPARE(int(buoyancyEvidenceTier(&row)), 2);
        row.waterAbsorptionExplicit = true;
        row.buoyancyFactorExplicit = true;
        QCOMPARE(int(waterAbsorptionEvidenceTier(&row)), 0);
        QCOMPARE(int(buoyancyEvidenceTier(&row)), 0);
        QCOMPARE(int(buoyancyEvidenceTier(nullptr)), 3);
        QCOMPARE(int(waterAbsorptionEvidenceTier(nullptr)), 3);
    }

    // Coverage is not simply the explicit share of the mass. Half explicit and half heuristic
    // gives 0.5, although heuristic data alone gives 0.35. Missing mass pulls the result under the
    // explicit share: 750 g of 1000 g gives 0.54 and not 0.75, and 400 g of 1000 g gives 0.29 and
    // not 0.4, whereas 300 g of fallback beside 700 g explicit leaves 0.7.
    void coverageRule_data()
    {
        QTest::addColumn<double>("explicitGrams");
        QTest::addColumn<double>("heuristicGrams");
        QTest::addColumn<double>("fallbackGrams");
        QTest::addColumn<double>("missingGrams");
        QTest::addColumn<double>("coverage");
        QTest::addColumn<int>("level");
        QTest::addRow("all explicit") << 500.0 << 0.0 << 0.0 << 0.0 << 1.0 << 0;
        QTest::addRow("all heuristic") << 0.0 << 500.0 << 0.0 << 0.0 << 0.35 << 2;
        QTest::addRow("half and half") << 250.0 << 250.0 << 0.0 << 0.0 << 0.5 << 2;
        QTest::addRow("40 explicit 60 missing") << 400.0 << 0.0 << 0.0 << 600.0 << 0.29 << 3;
        QTest::addRow("70 explicit 30 fallback") << 700.0 << 0.0 << 300.0 << 0.0 << 0.7 << 1;
        QTest::addRow("a quarter missing stays low") << 750.0 << 0.0 << 0.0 << 250.0 << 0.54 << 2;
    }
    void coverageRule()
    {
        QFETCH(double, explicitGrams);
        QFETCH(double, heuristicGrams);
        QFETCH(double, fallbackGrams);
        QFETCH(double, missingGrams);
        QFETCH(double, coverage);
        QFETCH(int, level);
        Recipe recipe;
        // A zero amount adds no line, so each case holds just the tiers it names. The ids differ,
        // which keeps the lines from merging.
        if (explicitGrams > 0)
            recipe.items << TestSupport::recipeLine(QStringLiteral("Fishmeal"), explicitGrams, QStringLiteral("dry"),
                                                    QStringLiteral("fishmeal"));
        if (heuristicGrams > 0)
            recipe.items << TestSupport::recipeLine(QStringLiteral("Semolina"), heuristicGrams, QStringLiteral("dry"),
                                                    QStringLiteral("semolina"));
        if (fallbackGrams > 0)
            recipe.items << TestSupport::recipeLine(QStringLiteral("Soya"), fallbackGrams, QStringLiteral("dry"),
                                                    QStringLiteral("soya"));
        // No catalog row has this id or name, which is what makes the line missing.
        if (missingGrams > 0)
            recipe.items << TestSupport::recipeLine(QStringLiteral("Mystery"), missingGrams, QStringLiteral("dry"),
                                                    QStringLiteral("mystery"));
        const MetricEvidence e = density(recipe);
        QVERIFY(e.evaluable);
        QVERIFY2(qAbs(e.coverage01 - coverage) < 1e-9,
                 qPrintable(QStringLiteral("%1 vs %2").arg(e.coverage01).arg(coverage)));
        QCOMPARE(e.level, level);
        QCOMPARE(e.key, QStringLiteral("density"));
        QCOMPARE(e.ledgerCode, QStringLiteral("physics_density"));
    }

    // The coverage text counts ingredients, not grams: 300 g of fishmeal reads 1 / 1. Comparing
    // the whole summary list, not searching it, also catches a surplus sentence.
    void allExplicitHasOnlyTheStrongestSentence()
    {
        const MetricEvidence e = density(recipeOf({{"fishmeal", 300.0}}));
        QCOMPARE(e.evidenceTierSummary, QStringList{QStringLiteral("Explicit measured data (fishmeal)")});
        QVERIFY(e.improvements.isEmpty());
        QCOMPARE(e.coverageText, QStringLiteral("Explicit: 1 / 1\nHeuristic: 0 / 1\nFallback: 0 / 1\nMissing: 0 / 1"));
    }

    // Having no catalog is a valid, weak result and not a failure: the record stays evaluable,
    // with coverage 0 at level 3, and offers one improvement for each of the two missing lines.
    void noCatalogMakesEverythingMissing()
    {
        const MetricEvidence e = density(recipeOf({{"fishmeal", 300.0}, {"soya", 100.0}}), nullptr);
        QVERIFY(e.evaluable);
        QCOMPARE(e.coverage01, 0.0);
        QCOMPARE(e.level, 3);
        QCOMPARE(e.missingCount, 2);
        QVERIFY2(e.evidenceTierSummary.value(1).startsWith(QStringLiteral("Missing evidence for: ")),
                 qPrintable(e.evidenceTierSummary.join(QLatin1Char('|'))));
        QCOMPARE(e.improvements.size(), 2);
    }

    // A line of 0 g and a line with a blank name and no id are both left out of the tally, so
    // nothing remains to judge. That note differs from the one for a null recipe or a false last
    // argument, which is returned even when the recipe has a usable line.
    void nothingToTally()
    {
        Recipe recipe = recipeOf({{"fishmeal", 0.0}});
        recipe.items << TestSupport::recipeLine(QStringLiteral("  "), 100.0, QStringLiteral("dry"), QString());
        const MetricEvidence e = density(recipe);
        QVERIFY(!e.evaluable);
        QCOMPARE(e.note, QStringLiteral("Density: physical evidence is not available for this bait type."));
        const Recipe some = recipeOf({{"fishmeal", 10.0}});
        QCOMPARE(densityPhysicsEvidence(&some, {}, nullptr, false).note, QStringLiteral("No recipe analysis available."));
        QCOMPARE(densityPhysicsEvidence(nullptr, {}, nullptr, true).note, QStringLiteral("No recipe analysis available."));
    }

    // Lines merge by id without regard to case: soya with 100 g and Soya with 50 g become one
    // ingredient of 150 g, listed under the name of the first line.
    void linesWithOneKeyMerge()
    {
        Recipe recipe;
        recipe.items << TestSupport::recipeLine(QStringLiteral("Soya first"), 100.0, QStringLiteral("dry"),
                                                QStringLiteral("soya"))
                     << TestSupport::recipeLine(QStringLiteral("Soya again"), 50.0, QStringLiteral("dry"),
                                                QStringLiteral("Soya"));
        const PhysicalEvidenceTally t =
            collectPhysicalEvidenceLines(recipe, {&catalog(), nullptr}, densityEvidenceTier);
        QCOMPARE(t.ingredientCount, 1);
        QCOMPARE(t.totalGrams, 150.0);
        QCOMPARE(t.fallbackNames, QStringList{QStringLiteral("Soya first")});

        // The stronger tier wins: the second line's name finds the explicit row that its id does not.
        Recipe mixed;
        // The first line finds no row and the second finds fishmeal by name. Merged, all 40 + 10 =
        // 50 g count as explicit, yet the name kept is still the first line's, Unknown.
        mixed.items << TestSupport::recipeLine(QStringLiteral("Unknown"), 40.0, QStringLiteral("dry"),
                                               QStringLiteral("house_mix"))
                    << TestSupport::recipeLine(QStringLiteral("Fishmeal"), 10.0, QStringLiteral("dry"),
                                               QStringLiteral("house_mix"));
        const PreparedCatalog prepared(catalog());
        // The lookup must give the same tally with and without the prepared index. The cast is
        // needed because the elements of a braced list in a range-for must share one type.
        for (const PreparedCatalog *index : {static_cast<const PreparedCatalog *>(nullptr), &prepared}) {
            const PhysicalEvidenceTally merged =
                collectPhysicalEvidenceLines(mixed, {&catalog(), index}, densityEvidenceTier);
            QCOMPARE(merged.ingredientCount, 1);
            QCOMPARE(merged.explicitCount, 1);
            QCOMPARE(merged.explicitGrams, 50.0);
            QCOMPARE(merged.explicitNames, QStringList{QStringLiteral("Unknown")});
        }
    }

    // The count covers all nine lines, while the list of names stops at eight, so the list's size
    // must not be used as the count.
    void nineMissingKeepEightNames()
    {
        Recipe recipe;
        for (int i = 0; i < 9; ++i)
            recipe.items << TestSupport::recipeLine(QStringLiteral("Unknown %1").arg(i), 10.0, QStringLiteral("dry"),
                                                    QStringLiteral("unknown_%1").arg(i));
        const MetricEvidence e = density(recipe);
        QCOMPARE(e.missingCount, 9);
        QCOMPARE(e.missingEvidence.size(), 8);
    }

    // Semolina is heuristic for density, but that flag does not carry over: its water absorption
    // is counted as fallback.
    void waterAbsorptionNeverHeuristic()
    {
        const Recipe recipe = recipeOf({{"semolina", 200.0}});
        const MetricEvidence e =
            waterAbsorptionPhysicsEvidence(&recipe, PhysicalEvidenceCatalog{&catalog(), nullptr}, nullptr, true);
        QCOMPARE(e.fallbackCount, 1);
        QCOMPARE(e.inferredCount, 0);
        QVERIFY(e.limitations.value(0).startsWith(QStringLiteral("Dedicated ingredient-level water-absorption")));
        QVERIFY(e.supportingEvidence.value(0).startsWith(QStringLiteral("Supporting evidence uses catalog")));
    }

    // The score of 0.624 appears rounded as 62%, and just as a supporting sentence; the factor is
    // matched by its id.
    void physicalDataFactorIsASupportingSignal()
    {
        RecipeConfidence confidence;
        RecipeConfidenceFactor factor;
        factor.id = QStringLiteral("physical_data");
        factor.score = 0.624;
        confidence.factors << factor;
        const Recipe recipe = recipeOf({{"fishmeal", 300.0}});
        const MetricEvidence e =
            densityPhysicsEvidence(&recipe, PhysicalEvidenceCatalog{&catalog(), nullptr}, &confidence, true);
        QVERIFY(e.supportingEvidence.contains(
            QStringLiteral("Recipe-wide physical-data coverage is only a supporting signal (62%).")));
    }

    // Missing ingredients come first and are given as a number when no names were collected.
    // Heuristic data reads differently with an explicit ingredient beside it than without one, and
    // fallback beside heuristic yields two sentences joined by a space.
    void limitingTexts_data()
    {
        QTest::addColumn<int>("explicitCount");
        QTest::addColumn<int>("heuristicCount");
        QTest::addColumn<int>("fallbackCount");
        QTest::addColumn<int>("missingCount");
        QTest::addColumn<QString>("text");
        QTest::addRow("explicit only") << 2 << 0 << 0 << 0 << "";
        QTest::addRow("missing without names") << 1 << 0 << 0 << 2 << "Missing evidence for: 2 ingredient(s)";
        QTest::addRow("heuristic beside explicit") << 1 << 1 << 0 << 0
                                                   << "Heuristic-only coverage remains for some ingredients.";
        QTest::addRow("heuristic only") << 0 << 2 << 0 << 0 << "No explicit measured data is available.";
        QTest::addRow("fallback only") << 0 << 0 << 1 << 0
                                       << "No explicit or heuristic lift/density data is available.";
        QTest::addRow("fallback beside heuristic")
            << 0 << 1 << 1 << 0
            << "Fallback estimates remain for some ingredients. No explicit measured data is available.";
    }
    void limitingTexts()
    {
        QFETCH(int, explicitCount);
        QFETCH(int, heuristicCount);
        QFETCH(int, fallbackCount);
        QFETCH(int, missingCount);
        QFETCH(QString, text);
        // The name lists stay empty on purpose, which leads to the wording with a count. The total
        // is kept equal to the sum of the four tiers.
        PhysicalEvidenceTally t;
        t.explicitCount = explicitCount;
        t.heuristicCount = heuristicCount;
        t.fallbackCount = fallbackCount;
        t.missingCount = missingCount;
        t.ingredientCount = explicitCount + heuristicCount + fallbackCount + missingCount;
        QCOMPARE(limitingPhysicalEvidenceText(t), text);
    }

    // The weaker of the two levels sets the verdict, and a limiting factor is named just when both
    // records are evaluable and their levels differ. Levels 1 and 2 give limited, with buoyancy to
    // blame; 2 and 2 give limited with no blame. A record that is not evaluable is passed over, so
    // buoyancy at level 0 alone reads as sufficient.
    void trustText_data()
    {
        QTest::addColumn<bool>("densityEvaluable");
        QTest::addColumn<int>("densityLevel");
        QTest::addColumn<bool>("buoyancyEvaluable");
        QTest::addColumn<int>("buoyancyLevel");
        QTest::addColumn<QString>("text");
        QTest::addRow("buoyancy weaker") << true << 1 << true << 2
                                         << "Physical prediction trust: limited. Buoyancy evidence is the limiting factor.";
        QTest::addRow("density weaker") << true << 3 << true << 0
                                        << "Physical prediction trust: not enough physical evidence. Density evidence "
                                           "is the limiting factor.";
        QTest::addRow("only buoyancy") << false << 4 << true << 0
                                       << "Physical prediction trust: sufficient for a meaningful prediction.";
        QTest::addRow("equal levels") << true << 2 << true << 2 << "Physical prediction trust: limited.";
        QTest::addRow("neither") << false << 4 << false << 4
                                 << "Physical prediction trust: not enough physical evidence.";
    }
    void trustText()
    {
        QFETCH(bool, densityEvaluable);
        QFETCH(int, densityLevel);
        QFETCH(bool, buoyancyEvaluable);
        QFETCH(int, buoyancyLevel);
        QFETCH(QString, text);
        MetricEvidence d = evaluated(14, densityLevel);
        d.evaluable = densityEvaluable;
        MetricEvidence b = evaluated(15, buoyancyLevel);
        b.evaluable = buoyancyEvaluable;
        QCOMPARE(physicalPredictionTrustText(d, b), text);
    }
};

// The guiless main creates a core application, so the test runs without a display. The moc include
// after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestPhysicalEvidence)
#include "TestPhysicalEvidence.moc"
