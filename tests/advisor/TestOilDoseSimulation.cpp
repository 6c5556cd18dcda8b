// Moving part of an oil-carrying dry ingredient into a lower-oil dry base:
// the base search, the fixed-total move, the dose grid and the band edge.
#include "OilAdviceFixture.h"
#include "analysis/catalogprep/AnalysisLines.h"

#include "advisor/BoundaryDoseSearch.h"
#include "advisor/OilDoseSimulation.h"
#include "analysis/results/InsightConfig.h"
#include "support/Builders.h"
#include "support/GermanBands.h"
#include "support/NearCompare.h"

#include <QCoreApplication>
#include <QTest>

#include <limits>

using TestSupport::GermanBands;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

/** Hemp seed meal carries the oil: 0.2 base plus 0.01 per g/kg of it. */
FakeOilEngine hempEngine()
{
    // The score is linear in the hemp grams, so expected values can be worked out by hand: 55 g
    // gives 0.2 + 0.55 = 0.75.
    FakeOilEngine fake;
    fake.base = 0.2;
    fake.perGram.insert(QStringLiteral("hemp_seed_meal"), 0.01);
    return fake;
}

// The semolina takes up what the hemp leaves, so the dry total is 1000 g for any hemp amount from
// 0 to 600: with 55 g it is 400 + 55 + 545. The tests address lines by position: 1 is the hemp, 2
// the semolina and 3 the liquid oil, which does not count as dry.
Recipe hempRecipe(double hempGrams)
{
    return recipeOf({recipeLine("Fishmeal", 400.0, "dry", "fishmeal"),
                     recipeLine("Hemp Seed Meal", hempGrams, "dry", "hemp_seed_meal"),
                     recipeLine("Semolina", 600.0 - hempGrams, "dry", "semolina"),
                     recipeLine("Salmon Oil", 10.0, "liquid", "salmon_oil")});
}

} // namespace

// Builds up from the parts to the whole: the band limits, the search for a base and the move are
// tested alone, then the dose simulation that joins them. The simulation gets its analysis engine
// as an argument, so a fake with a linear score makes each dose's effect exact.
class TestOilDoseSimulation : public QObject
{
    Q_OBJECT
private slots:
    // Each limit is tested from both sides. The lower limit belongs to the band it opens: 5.99 is
    // still Low, 6 is already Moderate.
    void intensityBands_data()
    {
        QTest::addColumn<double>("intensity");
        QTest::addColumn<QString>("band");
        QTest::addRow("3.49") << 3.49 << "Very Low";
        QTest::addRow("3.5") << 3.5 << "Low";
        QTest::addRow("5.99") << 5.99 << "Low";
        QTest::addRow("6") << 6.0 << "Moderate";
        QTest::addRow("9.49") << 9.49 << "Moderate";
        QTest::addRow("9.5") << 9.5 << "High";
        QTest::addRow("12.49") << 12.49 << "High";
        QTest::addRow("12.5") << 12.5 << "Very High";
    }

    void intensityBands()
    {
        QFETCH(double, intensity);
        QFETCH(QString, band);
        QCOMPARE(RecipeImprovementAdvisor::oilIntensityBand(intensity), band);
    }

    // Expects the id of the chosen line, or an empty string when the recipe has no suitable base.
    void lowerOilBase_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<QString>("base");
        // The rice flour stands first in the recipe, so the choice follows a ranking of ids and
        // not the line order.
        QTest::addRow("semolina before rice flour")
            << QList<RecipeLine>{recipeLine("Rice Flour", 100.0, "dry", "rice_flour"),
                                 recipeLine("Semolina", 100.0, "dry", "semolina")}
            << "semolina";
        // A preferred id is matched without regard to case or line type and beats the dry flour
        // listed before it. The id comes back as the recipe spells it, with the capital S.
        QTest::addRow("preferred id on a liquid line")
            << QList<RecipeLine>{recipeLine("Maize Flour", 100.0, "dry", "maize_flour"),
                                 recipeLine("Semolina Syrup", 10.0, "liquid", "Semolina")}
            << "Semolina";
        QTest::addRow("flour by name") << QList<RecipeLine>{recipeLine("Krill Meal", 100.0, "dry", "krill_meal"),
                                                            recipeLine("Maize Flour", 100.0, "dry", "maize_flour")}
                                       << "maize_flour";
        // Krill and fish meal are passed over although they come first; the soya meal shows that a
        // meal as such is acceptable.
        QTest::addRow("marine meals are no base")
            << QList<RecipeLine>{recipeLine("Krill Meal", 100.0, "dry", "krill_meal"),
                                 recipeLine("Fish Meal", 100.0, "dry", "fish_meal"),
                                 recipeLine("Soya Meal", 100.0, "dry", "soya_meal")}
            << "soya_meal";
        // Unlike a preferred id, a flour counts only on a dry line, so this one gives no base.
        QTest::addRow("flour only as a liquid") << QList<RecipeLine>{recipeLine("Maize Flour", 10.0, "flavour",
                                                                                "maize_flour")}
                                                << "";
        QTest::addRow("nothing") << QList<RecipeLine>{recipeLine("Fishmeal", 100.0, "dry", "fishmeal")} << "";
    }

    void lowerOilBase()
    {
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(QString, base);
        QCOMPARE(RecipeImprovementAdvisor::findLowerOilDryBase(recipeOf(lines)), base);
    }

    void fixedTotalMoveRefuses_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("grams");
        QTest::addRow("zero grams") << "hemp_seed_meal" << "semolina" << 0.0;
        // NaN makes every ordered comparison false, so a plain test for grams <= 0 would let it
        // through.
        QTest::addRow("not a number") << "hemp_seed_meal" << "semolina" << std::numeric_limits<double>::quiet_NaN();
        // Spaces only: the key has to be trimmed before it is tested for being empty.
        QTest::addRow("blank destination") << "hemp_seed_meal" << "  " << 10.0;
        // The source holds 55 g. The move is refused as a whole and not cut down to what is there.
        QTest::addRow("more than the source holds") << "hemp_seed_meal" << "semolina" << 55.1;
        // The 5 g would fit into the 10 g of salmon oil; it is the liquid line type that rules the
        // source out.
        QTest::addRow("no dry source") << "salmon_oil" << "semolina" << 5.0;
    }

    void fixedTotalMoveRefuses()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, grams);
        Recipe recipe = hempRecipe(55.0);
        // A refused move must leave the recipe as it was, so the line count and each amount are
        // compared with this copy.
        const Recipe before = recipe;
        QVERIFY(!applyFixedTotalDryMove(recipe, from, to, grams));
        QCOMPARE(recipe.items.size(), before.items.size());
        for (int i = 0; i < recipe.items.size(); ++i)
            QCOMPARE(recipe.items.at(i).gramsPerKg, before.items.at(i).gramsPerKg);
    }

    void fixedTotalMoveKeepsTheDryTotal()
    {
        Recipe byName = hempRecipe(55.0);
        // The source is found by its name, in different case from the recipe's. Moving exactly the
        // 55 g it holds is allowed: only more than that is refused.
        QVERIFY(applyFixedTotalDryMove(byName, QStringLiteral("hemp seed meal"), QStringLiteral("semolina"), 55.0));
        // The emptied line stays in the recipe at 0 g, so the positions of the other lines do not
        // shift; the semolina goes from 545 to 600 g.
        QCOMPARE(byName.items.at(1).gramsPerKg, 0.0);
        QCOMPARE(byName.items.at(2).gramsPerKg, 600.0);
        QCOMPARE(byName.items.size(), 4);

        // The only destination is a liquid line: the grams go to a new dry line.
        Recipe toLiquid = hempRecipe(55.0);
        QVERIFY(applyFixedTotalDryMove(toLiquid, QStringLiteral("hemp_seed_meal"), QStringLiteral("salmon_oil"),
                                       20.0));
        QCOMPARE(toLiquid.items.size(), 5);
        const RecipeLine &added = toLiquid.items.last();
        QCOMPARE(added.ingredientId, QStringLiteral("salmon_oil"));
        // The new line has no dry line to take its name from and shows the key it was asked for.
        QCOMPARE(added.name, QStringLiteral("salmon_oil"));
        QCOMPARE(added.type, RecipeLineType::Dry);
        QCOMPARE(added.ingredientIndex, -1);
        QCOMPARE(added.gramsPerKg, 20.0);
        // The liquid line with the same id keeps its 10 g. The dry lines add up to 400 + 35 + 545
        // + 20 = 1000 g.
        QCOMPARE(toLiquid.items.at(3).gramsPerKg, 10.0);
        QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(toLiquid), 1000.0, 1e-9);
    }

    // The nominal steps are 20 and 40 g, and the actual dose is capped at what the source holds.
    void doseGrid_data()
    {
        QTest::addColumn<double>("sourceGrams");
        QTest::addColumn<QList<double>>("doses");
        QTest::addColumn<QList<double>>("nominal");
        QTest::addColumn<QList<double>>("shareOfSource");
        QTest::addRow("55 g/kg") << 55.0 << QList<double>{20.0, 40.0} << QList<double>{20.0, 40.0}
                                 << QList<double>{36.3636, 72.7273};
        // The 40 g step is cut to the 30 g available, which is 100 % of the source, while the
        // nominal dose still says 40.
        QTest::addRow("30 g/kg") << 30.0 << QList<double>{20.0, 30.0} << QList<double>{20.0, 40.0}
                                 << QList<double>{66.6667, 100.0};
        // Both steps would be cut to 15 g. Only the first is kept, so the list has one record and
        // no duplicate.
        QTest::addRow("15 g/kg") << 15.0 << QList<double>{15.0} << QList<double>{20.0} << QList<double>{100.0};
    }

    void doseGrid()
    {
        QFETCH(double, sourceGrams);
        QFETCH(QList<double>, doses);
        QFETCH(QList<double>, nominal);
        QFETCH(QList<double>, shareOfSource);
        const FakeOilEngine fake = hempEngine();
        const Recipe recipe = hempRecipe(sourceGrams);
        const RecipeCompositionInsight baseline = fake.analyse(recipe);
        const QList<OilDoseCandidate> records = RecipeImprovementAdvisor::simulateOilDoseCandidates(
            recipe, QStringLiteral("hemp_seed_meal"), QStringLiteral("semolina"), baseline, InsightConfig(), {},
            fake.engine());
        QCOMPARE(records.size(), doses.size());
        for (int i = 0; i < records.size(); ++i) {
            const OilDoseCandidate &r = records.at(i);
            QVERIFY2(r.simulationValid, qPrintable(r.failureReason));
            QCOMPARE(r.actualDose, doses.at(i));
            QCOMPARE(r.nominalDose, nominal.at(i));
            // The looser tolerance allows for the four decimals in the table: 20 / 55 is 36.3636…
            // %.
            QVN_COMPARE_NEAR(r.doseShareOfSource, shareOfSource.at(i), 1e-3);
            // A percentage of the 1000 g dry total: 20 g is 2 %.
            QVN_COMPARE_NEAR(r.doseShareOfDry, doses.at(i) * 100.0 / 1000.0, 1e-9);
            QVN_COMPARE_NEAR(r.sourceGramsAfter, sourceGrams - doses.at(i), 1e-9);
            QVN_COMPARE_NEAR(r.replacementGramsAfter, r.replacementGramsBefore + doses.at(i), 1e-9);
            QVN_COMPARE_NEAR(r.dryTotalAfter, r.dryTotalBefore, 1e-9);
            QVN_COMPARE_NEAR(r.baselineIntensity, 15.0 * baseline.oilScore, 1e-9);
            // Intensity is 15 times the score, so moving 20 g changes it by -15 × 0.01 × 20 = -3,
            // from 11.25 to 8.25.
            QVN_COMPARE_NEAR(r.intensityChange, -15.0 * 0.01 * doses.at(i), 1e-9);
        }
    }

    // A boundary counts as reached when the dose leads out of the high range, not merely into a
    // lower band. With 75 g of hemp the 40 g dose leaves 35 g and 8.25, which is Moderate, so the
    // second entry is true.
    void boundaryUsesBandKeys_data()
    {
        QTest::addColumn<double>("hempGrams");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("baselineBand");
        QTest::addColumn<QList<bool>>("reached");
        // 0.2 + 0.01 g: 55 g is intensity 11.25 (High); 35 g 8.25, 15 g 5.25.
        QTest::addRow("High to Moderate") << 55.0 << false << "High" << QList<bool>{true, true};
        QTest::addRow("German interface") << 55.0 << true << "High" << QList<bool>{true, true};
        // 0.2 + 0.01 × 75 = 0.95 (14.25): 20 g off leaves 11.25, still High.
        QTest::addRow("Very High to High stays high") << 75.0 << false << "Very High" << QList<bool>{false, true};
    }

    void boundaryUsesBandKeys()
    {
        QFETCH(double, hempGrams);
        QFETCH(bool, german);
        QFETCH(QString, baselineBand);
        QFETCH(QList<bool>, reached);
        GermanBands translator;
        // Has to be in place before the simulation runs, so that any band text it has translated
        // comes out in German.
        if (german)
            QCoreApplication::installTranslator(&translator);
        const FakeOilEngine fake = hempEngine();
        const Recipe recipe = hempRecipe(hempGrams);
        RecipeCompositionInsight baseline = fake.analyse(recipe);
        // The displayed text must not decide the band. In the German row it reads "Hoch" while the
        // record has to say "High", and in the 75 g row it reads "High" although the intensity of
        // 14.25 makes the band "Very High".
        baseline.oilText = german ? QStringLiteral("Hoch") : QStringLiteral("High");
        const QList<OilDoseCandidate> records = RecipeImprovementAdvisor::simulateOilDoseCandidates(
            recipe, QStringLiteral("hemp_seed_meal"), QStringLiteral("semolina"), baseline, InsightConfig(), {},
            fake.engine());
        // Removed before the comparisons, which can leave the function early. In the English rows
        // nothing was installed and the call just returns false.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(records.size(), reached.size());
        for (int i = 0; i < records.size(); ++i) {
            QCOMPARE(records.at(i).baselineBand, baselineBand);
            QCOMPARE(records.at(i).boundaryReached, reached.at(i));
        }
    }

    // Here the answer is an empty list. A move that is tried and fails gives a record with a
    // reason instead, as failedMovesAreKeptWithTheirReason() shows.
    void unusableSourcesGiveNoRecords_data()
    {
        QTest::addColumn<QString>("sourceKey");
        QTest::addColumn<QString>("replacementId");
        QTest::addRow("blank source") << " " << "semolina";
        QTest::addRow("blank replacement") << "hemp_seed_meal" << "";
        // This key equals no id and no name in the recipe, so no source line is found.
        QTest::addRow("source keyed by name") << "hemp seed meal (name)" << "semolina";
        QTest::addRow("source on a liquid line") << "salmon_oil" << "semolina";
    }

    void unusableSourcesGiveNoRecords()
    {
        QFETCH(QString, sourceKey);
        QFETCH(QString, replacementId);
        const FakeOilEngine fake = hempEngine();
        const Recipe recipe = hempRecipe(55.0);
        QVERIFY(RecipeImprovementAdvisor::simulateOilDoseCandidates(recipe, sourceKey, replacementId,
                                                                    fake.analyse(recipe), InsightConfig(), {},
                                                                    fake.engine())
                    .isEmpty());
    }

    void failedMovesAreKeptWithTheirReason()
    {
        const FakeOilEngine fake = hempEngine();
        int analyses = 0;
        const CompositionEngine counting = [&](const Recipe &r, const QList<InventoryIngredientRow> &,
                                               const InsightConfig &options) {
            // Counts only the analyses that the simulation asks for; the baselines below call the
            // fake directly.
            ++analyses;
            // The nested analysis builds no advice and skips the post-score stages.
            [&] {
                // On failure these macros execute a plain return, which does not compile in a
                // lambda that returns an insight. They therefore sit in a void lambda that is
                // called at once.
                QVERIFY(options.omitAdvice);
                QVERIFY(options.skipPostScore);
                // The simulation appends its own tag to the caller's, separated by a bar, and does
                // not replace it.
                QCOMPARE(options.auditCallerTag, QStringLiteral("Caller|AQR1.OilCandidateSim"));
            }();
            return fake.analyse(r);
        };
        InsightConfig config;
        config.auditCallerTag = QStringLiteral("Caller");

        // A negative destination line is clamped in the dry total: the move would not keep the mass.
        Recipe negative = hempRecipe(55.0);
        // The dry total before is 400 + 55 + 0 = 455 g. After a move of 20 g it is 400 + 35 + 10 =
        // 445 g, because 10 g only fill up the negative amount. The 40 g dose ends at 445 g as
        // well.
        negative.items[2].gramsPerKg = -10.0;
        const QList<OilDoseCandidate> mismatch = RecipeImprovementAdvisor::simulateOilDoseCandidates(
            negative, QStringLiteral("hemp_seed_meal"), QStringLiteral("semolina"), fake.analyse(negative), config,
            {}, counting);
        QCOMPARE(mismatch.size(), 2);
        for (const OilDoseCandidate &r : mismatch) {
            QVERIFY(!r.simulationValid);
            QCOMPARE(r.failureReason, QStringLiteral("mass_mismatch"));
            QCOMPARE(r.predictedIntensity, 0.0);
        }
        // The mass check comes before the analysis, so a rejected dose never reaches the engine
        // and its predicted intensity stays 0.
        QCOMPARE(analyses, 0);

        // The source itself as the base: nothing moves, so no dose lowers the Oil Load.
        const Recipe recipe = hempRecipe(55.0);
        const QList<OilDoseCandidate> self = RecipeImprovementAdvisor::simulateOilDoseCandidates(
            recipe, QStringLiteral("hemp_seed_meal"), QStringLiteral("hemp_seed_meal"), fake.analyse(recipe), config,
            {}, counting);
        // One analysis for each of the two doses. The total from the first part was 0, so the
        // counter needs no reset.
        QCOMPARE(analyses, 2);
        QCOMPARE(self.size(), 2);
        for (const OilDoseCandidate &r : self) {
            QVERIFY(r.simulationValid);
            QCOMPARE(r.intensityChange, 0.0);
        }
        // Valid records alone are not enough: the intensity stays at 11.25, still High, so there
        // is no dose to select.
        QVERIFY(!selectBoundaryDose(self).found);
    }
};

// The QCoreApplication created by this main is also what the translator in boundaryUsesBandKeys()
// is installed on.
QTEST_GUILESS_MAIN(TestOilDoseSimulation)
#include "TestOilDoseSimulation.moc"
