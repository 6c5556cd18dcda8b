// The binding, hardness, solubility, leakage and breakdown rules: their gates,
// the pending notes left to the background jobs, the notes that say why no
// change was proven, and the proven binder item.
#include "FakeCompositionEngine.h"

#include "advisor/RecipeImprovementAdvisor.h"
#include "advisor/StructureAdviceRules.h"
#include "analysis/results/InsightConfig.h"
#include "support/Builders.h"

#include <QTest>

#include <atomic>
#include <cmath>
#include <limits>

using TestSupport::identityRow;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// These five scores are what the rule gates read in these tests. Every use below fills them by
// position in a brace list, so the order binding, hardness, solubility, leakage, structure
// matters: all five are doubles, and a swapped pair would still compile. A shorter list leaves the
// remaining fields at the defaults given here.
struct Metrics
{
    double binding = 0.6;
    double hardness = 0.6;
    double solubility = 0.5;
    double leakage = 0.5;
    double structure = 60.0;
};

// Digestibility and recipe quality stay fixed, so two insights built here differ only in the five
// scores of Metrics, and a changed outcome can be traced to one of them.
RecipeCompositionInsight insightWith(const Metrics &m)
{
    RecipeCompositionInsight insight;
    insight.bindingScore = m.binding;
    insight.hardnessScore = m.hardness;
    insight.solubilityScore = m.solubility;
    insight.leakageScore = m.leakage;
    insight.structureScore = m.structure;
    insight.digestibilityScore = 0.7;
    insight.recipeQualityScore = 60.0;
    return insight;
}

// The lines add up to 500 + 300 + 200 = 1000 g, so a dose in grams and a dose in g/kg have the
// same number. None of the three ids occurs in kCatalog, so every catalogue entry would be a new
// line in this recipe.
Recipe dryRecipe()
{
    return recipeOf({recipeLine("Fishmeal", 500.0, "dry", "fishmeal"), recipeLine("Semolina", 300.0, "dry", "semolina"),
                     recipeLine("Soya Flour", 200.0, "dry", "soya_flour")});
}

// Configs hold the address of this catalogue, and namespace scope keeps it alive for every test.
// Wheat gluten and rennet casein are the two entries that the proven binder test expects to see
// suggested.
const IngredientCatalog kCatalog{identityRow("wheat_gluten", "Wheat Gluten", "dry"),
                                 identityRow("rennet_casein", "Rennet Casein", "dry"),
                                 identityRow("yeast_extract", "Yeast Extract", "dry"),
                                 identityRow("whey_protein", "Whey Protein", "dry")};

// With both flags set, a rule that would need a dose search leaves a pending note instead of
// running it. The config stores the pointer as given, so the catalogue must outlive the config.
InsightConfig deferredConfig(const IngredientCatalog *catalog)
{
    InsightConfig config;
    config.catalog = catalog;
    config.deferBinding = true;
    config.deferSolHard = true;
    return config;
}

// Returns the first note with this rule key, or null if there is none. The pointer leads into the
// advice passed in, so keep that advice in a named variable while using the result.
const AdviceEvaluationNote *noteFor(const RecipeImprovementAdvice &advice, const QString &key)
{
    for (const AdviceEvaluationNote &note : advice.evaluationNotes) {
        if (note.ruleKey == key)
            return &note;
    }
    return nullptr;
}

// Works like noteFor, but over the items: first match or null, valid only as long as the advice
// lives.
const RecipeImprovementItem *itemFor(const RecipeImprovementAdvice &advice, const QString &key)
{
    for (const RecipeImprovementItem &item : advice.items) {
        if (item.ruleKey == key)
            return &item;
    }
    return nullptr;
}

/** What a rule left: "item", a note status, or "" for nothing. */
QString outcomeOf(const RecipeImprovementAdvice &advice, const QString &key)
{
    // The item is looked up first, so a rule that left both an item and a note reads as "item".
    if (itemFor(advice, key))
        return QStringLiteral("item");
    // With no note the result is a null QString, which compares equal to "" in Qt. That is how the
    // table rows expecting "" match a rule that stayed quiet.
    const AdviceEvaluationNote *note = noteFor(advice, key);
    return note ? note->status : QString();
}

} // namespace

// Each _data slot fills the table for the test of the same name. Tests about gates and deferral
// call analyze; tests about what a search finds call analyzeWithEngine and pass their own engine,
// so they control what each trial reports.
class TestStructureAdviceRules : public QObject
{
    Q_OBJECT
private slots:
    // Many rows come in pairs on either side of a limit. A row checks only the rule it names, so
    // another rule may also react to the same scores without failing the row.
    void gates_data()
    {
        QTest::addColumn<double>("binding");
        QTest::addColumn<double>("hardness");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<double>("leakage");
        QTest::addColumn<double>("structure");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("outcome");

        const QString pending = QStringLiteral("EvaluationPending");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Only structure differs between this row and the next. At 40 the soft, leaky recipe gets
        // a pending binding note; at 55 the same binding, hardness and leakage get nothing.
        QTest::addRow("soft leaky, structure 40") << 0.45 << 0.35 << 0.5 << 0.70 << 40.0 << "improve.low_binding"
                                                  << pending;
        QTest::addRow("soft leaky, structure 55") << 0.45 << 0.35 << 0.5 << 0.70 << 55.0 << "improve.low_binding"
                                                  << "";
        // Hardness 0.6 and leakage 0.5 are neither soft nor leaky here, so binding 0.41 has to
        // trigger the rule by itself. Structure 54.9 is still low enough.
        QTest::addRow("binding 0.41") << 0.41 << 0.6 << 0.5 << 0.5 << 54.9 << "improve.low_binding" << pending;
        // On a percent scale 42 means 0.42, just above the 0.41 of the previous row, so no binding
        // note is expected.
        QTest::addRow("binding 42 read as 0.42") << 42.0 << 0.6 << 0.5 << 0.5 << 40.0 << "improve.low_binding" << "";
        QTest::addRow("binding not a number") << nan << 0.6 << 0.5 << 0.5 << 40.0 << "improve.low_binding" << "";
        // High hardness is not enough for this rule. With hardness 0.80 in both rows, solubility
        // 0.40 leaves nothing and 0.39 leaves a pending note.
        QTest::addRow("hardness 0.80, solubility 0.40") << 0.6 << 0.80 << 0.40 << 0.5 << 60.0 << "improve.too_hard"
                                                        << "";
        QTest::addRow("hardness 0.80, solubility 0.39") << 0.6 << 0.80 << 0.39 << 0.5 << 60.0 << "improve.too_hard"
                                                        << pending;
        // The limit is exclusive: 0.37 is low, 0.38 is not.
        QTest::addRow("solubility 0.37") << 0.6 << 0.6 << 0.37 << 0.5 << 60.0 << "improve.low_solubility" << pending;
        QTest::addRow("solubility 0.38") << 0.6 << 0.6 << 0.38 << 0.5 << 60.0 << "improve.low_solubility" << "";
        // This rule gives its item at once although both deferral flags are set. The next row uses
        // the same scores to check that the breakdown rule leaves nothing when release is this
        // slow.
        QTest::addRow("leakage 0.20: early release")
            << 0.6 << 0.6 << 0.90 << 0.20 << 60.0 << "improve.low_leakage" << "item";
        QTest::addRow("leakage 0.20: breakdown not evaluated")
            << 0.6 << 0.6 << 0.90 << 0.20 << 60.0 << "improve.high_solubility" << "";
        // Solubility is 0.90 here and in the next row, so leakage decides: 0.80 counts as fast
        // breakdown, exactly 0.72 does not.
        QTest::addRow("fast breakdown") << 0.6 << 0.6 << 0.90 << 0.80 << 60.0 << "improve.high_solubility" << pending;
        QTest::addRow("leakage 0.72 not above") << 0.6 << 0.6 << 0.90 << 0.72 << 60.0 << "improve.high_solubility"
                                                << "";
    }

    void gates()
    {
        QFETCH(double, binding);
        QFETCH(double, hardness);
        QFETCH(double, solubility);
        QFETCH(double, leakage);
        QFETCH(double, structure);
        QFETCH(QString, rule);
        QFETCH(QString, outcome);
        // The brace list must follow the field order of Metrics.
        const RecipeImprovementAdvice advice =
            RecipeImprovementAdvisor::analyze(dryRecipe(), {}, insightWith({binding, hardness, solubility, leakage, structure}),
                                              deferredConfig(&kCatalog));
        QCOMPARE(outcomeOf(advice, rule), outcome);
        // A pending note must come with its flag. Binding has a flag of its own, while hardness,
        // solubility and breakdown share solHardPending. Reading the note's message needs no null
        // check, because the comparison above has already returned unless the outcome came from a
        // note.
        if (outcome == QLatin1String("EvaluationPending")) {
            const bool bindingRule = rule == QLatin1String("improve.low_binding");
            QCOMPARE(bindingRule ? advice.bindingPending : advice.solHardPending, true);
            QCOMPARE(noteFor(advice, rule)->message, QStringLiteral("Checking improvement options…"));
        }
    }

    void noBinderMeansNoCandidateAlsoWhenDeferred_data()
    {
        QTest::addColumn<bool>("deferred");
        QTest::addRow("deferred") << true;
        QTest::addRow("searched") << false;
    }

    // A catalogue without binders settles the question before any search, so the rule must answer
    // NoCandidate and not raise bindingPending, whether or not binding is deferred. Binding 0.30
    // with structure 40 makes sure the rule's gate is passed.
    void noBinderMeansNoCandidateAlsoWhenDeferred()
    {
        QFETCH(bool, deferred);
        const IngredientCatalog noBinders{identityRow("yeast_extract", "Yeast Extract", "dry")};
        InsightConfig config = deferredConfig(&noBinders);
        // Only the binding flag follows the row; the solubility and hardness searches stay
        // deferred in both.
        config.deferBinding = deferred;
        const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(
            dryRecipe(), {}, insightWith({0.30, 0.6, 0.5, 0.5, 40.0}), config);
        QCOMPARE(outcomeOf(advice, "improve.low_binding"), QStringLiteral("NoCandidate"));
        QVERIFY(!advice.bindingPending);
    }

    // Each row trips one rule. There is no structure column because the test fixes structure at
    // 40, which the binding row needs to pass its gate.
    void nothingEvaluatedIsNotANegativeFinding_data()
    {
        QTest::addColumn<double>("binding");
        QTest::addColumn<double>("hardness");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<double>("leakage");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("message");
        QTest::addRow("binding") << 0.30 << 0.6 << 0.5 << 0.5 << "improve.low_binding"
                                 << "Binding improvement options could not be evaluated for this recipe.";
        QTest::addRow("hardness") << 0.6 << 0.85 << 0.39 << 0.5 << "improve.too_hard"
                                  << "Hardness improvement options could not be evaluated for this recipe.";
        QTest::addRow("solubility") << 0.6 << 0.6 << 0.30 << 0.5 << "improve.low_solubility"
                                    << "Solubility improvement options could not be evaluated for this recipe.";
        QTest::addRow("breakdown") << 0.6 << 0.6 << 0.90 << 0.80 << "improve.high_solubility"
                                   << "Release-control improvement options could not be evaluated for this recipe.";
    }

    void nothingEvaluatedIsNotANegativeFinding()
    {
        QFETCH(double, binding);
        QFETCH(double, hardness);
        QFETCH(double, solubility);
        QFETCH(double, leakage);
        QFETCH(QString, rule);
        QFETCH(QString, message);
        // A cancelled search runs no trial: nothing was tested, so nothing
        // may be reported as "no meaningful improvement".
        const std::atomic_bool cancel{true};
        // No deferral flag is set, so the rules reach their search in this call and meet the
        // cancel flag, which is already true. The config holds its address, so the flag must
        // outlive the call.
        InsightConfig config;
        config.catalog = &kCatalog;
        config.cancelFlag = &cancel;
        int analyses = 0;
        const CompositionEngine counting = [&analyses](const Recipe &, const QList<InventoryIngredientRow> &,
                                                       const InsightConfig &) {
            // The count must still be zero at the end, so the empty insight returned here never
            // influences the advice.
            ++analyses;
            return RecipeCompositionInsight();
        };
        const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyzeWithEngine(
            dryRecipe(), {}, insightWith({binding, hardness, solubility, leakage, 40.0}), config, nullptr, counting);
        QCOMPARE(analyses, 0);
        const AdviceEvaluationNote *note = noteFor(advice, rule);
        QVERIFY(note);
        QCOMPARE(note->status, QStringLiteral("SimulationUnavailable"));
        QCOMPARE(note->message, message);
    }

    // Candidate and hardness vary independently. Hardness 0.35, with the leakage of 0.70 set in
    // the test, selects the soft, leaky reason; 0.6 selects the moderate one. The extra trade-off
    // sentence belongs to rennet casein alone.
    void provenBinderBecomesAnExactItem_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<double>("hardness");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("rennetSentence");
        QTest::addRow("soft leaky recipe") << "wheat_gluten" << 0.35
                                           << "Binding support may be insufficient under higher liquid load, so the "
                                              "bait can break down more quickly."
                                           << false;
        QTest::addRow("moderate binding") << "wheat_gluten" << 0.6
                                          << "Binding appears moderate; review binder balance if liquids are increased."
                                          << false;
        QTest::addRow("rennet casein") << "rennet_casein" << 0.6
                                       << "Binding appears moderate; review binder balance if liquids are increased."
                                       << true;
    }

    void provenBinderBecomesAnExactItem()
    {
        QFETCH(QString, candidate);
        QFETCH(double, hardness);
        QFETCH(QString, reason);
        QFETCH(bool, rennetSentence);
        FakeCompositionEngine fake;
        // 0.002 binding per gram: 10 g/kg is the first meaningful dose. The
        // recipe's binding reads 0.40, so the rule fires without a soft,
        // leaky structure too.
        fake.perGram.insert(candidate, LineEffect{0.002, 0, 0, 0, 0});
        const CompositionEngine engine = [&fake](const Recipe &r, const QList<InventoryIngredientRow> &,
                                                 const InsightConfig &) {
            RecipeCompositionInsight insight = fake.analyse(r);
            // The shift applies to the baseline and the trials alike, because both come from this
            // engine. A 10 g dose therefore still shows a gain of 10 × 0.002 = 0.02; with the
            // shift on one side only, the 0.1 gap would hide it.
            insight.bindingScore -= 0.1;
            return insight;
        };
        const Recipe recipe = dryRecipe();
        RecipeCompositionInsight baseline = engine(recipe, {}, InsightConfig());
        // These three overrides touch the baseline only, while trials keep the fake's own values.
        // They steer the gate and the reason text: structure 40 lets the rule fire, and hardness
        // chooses the wording.
        baseline.hardnessScore = hardness;
        baseline.leakageScore = 0.70;
        baseline.structureScore = 40.0;
        InsightConfig config;
        config.catalog = &kCatalog;
        const RecipeImprovementAdvice advice =
            RecipeImprovementAdvisor::analyzeWithEngine(recipe, {}, baseline, config, nullptr, engine);
        const RecipeImprovementItem *item = itemFor(advice, "improve.low_binding");
        // On failure this prints what the rule left instead, which tells a missing candidate from
        // a search without gain.
        QVERIFY2(item, qPrintable(outcomeOf(advice, "improve.low_binding")));
        const QString name = candidate == QLatin1String("wheat_gluten") ? QStringLiteral("Wheat Gluten")
                                                                        : QStringLiteral("Rennet Casein");
        QCOMPARE(item->suggestion, QStringLiteral("Add 10 g ") + name);
        QCOMPARE(item->amountText, QStringLiteral("about 10 g/kg"));
        QCOMPARE(item->reason, reason);
        QCOMPARE(item->mutationKind, MutationKind::DryReplacement);
        // Fishmeal, at 500 g the largest line, gives up the same 10 g that the binder adds, so the
        // dry total stays at 1000 g.
        QCOMPARE(item->donorId, QStringLiteral("fishmeal"));
        QCOMPARE(item->donorName, QStringLiteral("Fishmeal"));
        QVERIFY2(std::abs(item->donorAmount - 10.0) < 1e-9, qPrintable(QString::number(item->donorAmount)));
        QVERIFY(item->simulated);
        QCOMPARE(item->targetOutcome, QStringLiteral("MEANINGFUL_TARGET_IMPROVEMENT"));
        // The number is taken from the item itself, so this checks that text and field agree, not
        // how large the gain is.
        QCOMPARE(item->predictionText, QStringLiteral("Predicted Binding improvement: +%1 (simulated whole-recipe "
                                                      "analysis).")
                                           .arg(item->predictedDeltaPoints));
        // Comparing with the flag tests both directions: the sentence must end the trade-off for
        // rennet casein and must not for wheat gluten.
        QCOMPARE(item->tradeOff.endsWith(QLatin1String("generic binder-protein functional path in the current model.")),
                 rennetSentence);
        QCOMPARE(item->priorityLevel, 1);
        QVERIFY(!item->candidateDecisions.isEmpty());
    }

    void binderWithoutGainIsTestedNoneMeaningful()
    {
        // Every trial analyses exactly like the baseline: tested, no gain.
        RecipeCompositionInsight baseline = insightWith({0.30, 0.6, 0.5, 0.5, 40.0});
        // The baseline is captured by value, so every trial returns equal scores and each gain is
        // zero. Unlike the cancelled search, trials do run here, hence the different status.
        const CompositionEngine same = [baseline](const Recipe &, const QList<InventoryIngredientRow> &,
                                                  const InsightConfig &) { return baseline; };
        InsightConfig config;
        config.catalog = &kCatalog;
        const RecipeImprovementAdvice advice =
            RecipeImprovementAdvisor::analyzeWithEngine(dryRecipe(), {}, baseline, config, nullptr, same);
        QCOMPARE(outcomeOf(advice, "improve.low_binding"), QStringLiteral("EvaluatedNoneMeaningful"));
    }
};

// Runs on QCoreApplication without a display. The moc include is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestStructureAdviceRules)
#include "TestStructureAdviceRules.moc"
