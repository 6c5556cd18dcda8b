/*
 * Runs the two explanation builders, one for an optimizer candidate and one for a recipe
 * improvement item, against a shared loaded fixture and checks the reports they return. Small
 * factory functions build the inputs, and expected predictions come from analysing the edited
 * recipe separately through the fixture. Reports may be kept in a process-wide cache, which is
 * emptied before each test run so that one case cannot answer for another. The later tests cover
 * the helper functions that pick metrics, amounts, donors and notes, mostly as data tables.
 */
#include "DecisionExplanationFixture.h"

#include "advisor/DecisionExplanationBuilders.h"
#include "core/RecipeImprovementAdvice.h"
#include "optimizer/OptimizationResult.h"
#include "support/ShippedTranslation.h"

#include <QTest>

#include <cmath>

using namespace OptimizerDecisionExplanation;

namespace {

// Grams are signed by the caller: reductions in this file are passed as negative numbers,
// additions as positive ones.
OptimizationChange change(const QString &action, const QString &ingredient, double grams)
{
    OptimizationChange c;
    c.action = action;
    c.ingredient = ingredient;
    c.grams = grams;
    return c;
}

OptimizationSuggestion suggestion(const QString &ingredient, const QString &goal)
{
    OptimizationSuggestion s;
    s.ingredientName = ingredient;
    s.goal = goal;
    return s;
}

/** Fishmeal moved into rice flour by `grams`. */
OptimizationResult candidate(const Recipe &base, double grams)
{
    OptimizationResult r;
    r.hasCandidate = true;
    r.message = QStringLiteral("Candidate found.");
    r.optimizedDisplayScore = 81.25;
    r.optimizedRecipe = base;
    r.optimizedRecipe.items[0].gramsPerKg -= grams;
    r.optimizedRecipe.items[1].gramsPerKg += grams;
    r.changes << change(QStringLiteral("reduce"), QStringLiteral("fishmeal"), -grams)
              << change(QStringLiteral("increase"), QStringLiteral("rice_flour"), grams);
    return r;
}

// Action 1 is the reduce case. The amount is stored as a positive delta, unlike the negative grams
// in an optimizer change, and no donor is set, so the builder has to choose which line receives
// the grams.
RecipeImprovementItem reduceItem(const QString &id, double grams)
{
    RecipeImprovementItem item;
    item.title = QStringLiteral("Lower the fishmeal");
    item.suggestion = QStringLiteral("adjust %1 -%2 g").arg(id).arg(grams);
    item.ruleKey = QStringLiteral("improve.test_reduce");
    item.reason = QStringLiteral("Binding is low.");
    item.candidateId = id;
    item.ingredientAction = 1;
    item.amountDelta = grams;
    item.targetMetric = QStringLiteral("binding");
    item.evidence.eligibility = 0;
    return item;
}

// Action 0 is the add case. No reason, donor or mutation kind is set here; tests that need an
// exact replacement or an egg albumin note fill those in themselves.
RecipeImprovementItem addItem(double grams)
{
    RecipeImprovementItem item;
    item.title = QStringLiteral("Add egg albumin");
    item.suggestion = QStringLiteral("+%1 g of Egg Albumin").arg(grams);
    item.ruleKey = QStringLiteral("improve.test_add");
    item.candidateId = QStringLiteral("egg_albumin");
    item.candidateName = QStringLiteral("Egg Albumin");
    item.ingredientAction = 0;
    item.amountDelta = grams;
    item.targetMetric = QStringLiteral("binding");
    item.evidence.eligibility = 0;
    return item;
}

// Looks in both lists because a metric row may be reported as an effect or as a trade-off,
// depending on how it moved. The return value 0.0 could also be a real score, so callers must
// check found before they use it.
double effectAfter(const OptimizerDecisionExplanationReport &report, const QString &key, bool *found)
{
    for (const DecisionMetricDelta &row : report.effects + report.tradeOffs) {
        if (row.metricKey == key) {
            *found = true;
            return row.after;
        }
    }
    *found = false;
    return 0.0;
}

} // namespace

// The fixture is loaded once and shared by all tests, so no test edits its recipe or insight in
// place. Tests that need other data copy the recipe or the context, or build a local fixture.
class TestDecisionExplanationBuilders : public QObject
{
    Q_OBJECT

    DecisionExplanationFixture fx;

private slots:
    // A failure here makes Qt Test skip the remaining tests, so the others can index into the
    // recipe without checking that it was loaded.
    void initTestCase() { QVERIFY2(fx.load(), qPrintable(fx.showcase.error)); }
    // Qt Test calls this before each test function and again before each data row. Without it a
    // report cached by an earlier row could be returned in place of a new calculation.
    void init() { clearCache(); }

    // A result without a candidate must still give a readable report, with low confidence and a
    // note. Its id stays empty and nothing enters the cache.
    void candidateWithoutCandidateIsNotCached()
    {
        OptimizationResult result;
        const OptimizerDecisionExplanationReport report = explainOptimizationCandidate(result, fx.context());
        QCOMPARE(report.confidence, DecisionConfidence::Low);
        QCOMPARE(report.confidenceNote, QStringLiteral("No optimizer candidate is available to explain."));
        QCOMPARE(report.evidenceBasis, DecisionEvidenceBasis::Unavailable);
        QVERIFY(!report.applicable);
        QVERIFY(report.explanationId.isEmpty());
        // The lock is taken only after the builder has returned and covers the direct read of the
        // shared cache.
        QMutexLocker lock(&cacheMutex());
        QCOMPARE(cache().size(), 0);
    }

    // Feeds one candidate with deliberately mixed changes, notes and suggestions to check what the
    // report keeps, rewords, trims or leaves out.
    void candidateIsExplained()
    {
        // The helper's own change list is thrown away, but its edited recipe stays. The texts
        // below therefore come from the hand-made changes, while the predicted values still come
        // from moving 40 g of fishmeal into rice flour.
        OptimizationResult result = candidate(fx.recipe, 40.0);
        result.changes.clear();
        // Of these seven changes, the 0.4 g add and the blank entry do not qualify. The five left
        // are more than the four phrases allowed, so the final whey reduction is dropped. The
        // action cut is worded as Reduce and increase as Add, while replace keeps its own word.
        result.changes << change(QStringLiteral("add"), QStringLiteral("rice_flour"), 40.0)
                       << change(QStringLiteral("add"), QStringLiteral("whey_protein_concentrate"), 0.4)
                       << change(QStringLiteral("replace"), QStringLiteral("Maize"), 0.4)
                       << change(QStringLiteral("cut"), QStringLiteral("fishmeal"), -40.0)
                       << change(QStringLiteral("  "), QStringLiteral(" "), 9.0)
                       << change(QStringLiteral("increase"), QStringLiteral("soya_flour"), 5.0)
                       << change(QStringLiteral("reduce"), QStringLiteral("whey_protein_concentrate"), -5.0);
        // Only the last note may reach the explanation. The first restates a score gain, the
        // second contains an internal key, and the third is blank; the last one is also expected
        // without its outer spaces.
        result.evidenceNotes << QStringLiteral("Improves Recipe Quality by 4 points")
                             << QStringLiteral("see optimizer.binding") << QStringLiteral("   ") << QStringLiteral(" Keeps the rolling texture. ");
        // Four of the five goals carry rejection wording, in varying case and position, and the
        // goal for a does not. The report is expected to hold three alternatives, so at least one
        // rejected suggestion has to be left out.
        result.suggestions << suggestion(QStringLiteral("whey_protein_concentrate"), QStringLiteral("Rejected: too costly"))
                           << suggestion(QStringLiteral("a"), QStringLiteral("Adds protein"))
                           << suggestion(QStringLiteral("b"), QStringLiteral("not selected: weaker"))
                           << suggestion(QStringLiteral("c"), QStringLiteral("REJECTED twice"))
                           << suggestion(QStringLiteral("d"), QStringLiteral("rejected, fourth"));
        const OptimizerDecisionExplanationReport report = explainOptimizationCandidate(result, fx.context());
        QCOMPARE(report.evidenceBasis, DecisionEvidenceBasis::Simulated);
        QVERIFY(report.simulated);
        QVERIFY(report.applicable);
        QCOMPARE(report.confidence, DecisionConfidence::High);
        // Five qualifying changes give four phrases; the 0.4 g add is skipped, the replace is kept.
        QCOMPARE(report.proposedChange, QStringLiteral("Add 40 g of Rice Flour; replace Maize 0 g; "
                                                       "Reduce Fishmeal by 40 g; Add 5 g of Soya Flour"));
        QCOMPARE(report.whyThisOption, QStringLiteral("Keeps the rolling texture."));
        QCOMPARE(report.alternatives.size(), 3);
        QCOMPARE(report.alternatives.first().name, QStringLiteral("Whey"));
        QCOMPARE(report.alternatives.first().reasonCode, QStringLiteral("optimizer_recorded"));
        QVERIFY(buildReportText(report).contains(QStringLiteral("Not selected: Rejected: too costly")));
        bool primaryFound = false;
        // The order of effects is not fixed by this check. It only requires that some effect row
        // is both primary and about recipe quality.
        for (const DecisionMetricDelta &row : report.effects)
            primaryFound = primaryFound || (row.primary && row.metricKey == QLatin1String("recipe_quality"));
        QVERIFY(primaryFound);
        // An absolute tolerance is used, and the value is printed on failure, because the score is
        // a calculated double.
        QVERIFY2(std::abs(report.currentValue - recipeQualityScore(fx.insight)) < 1e-9,
                 qPrintable(QString::number(report.currentValue)));
        // The prediction is the analysis of the optimized recipe itself.
        bool found = false;
        // The insight holds binding as a fraction and the report holds it on a scale of 100, hence
        // the factor. A score of 0.55 would have to appear as 55.
        const double bindingAfter = effectAfter(report, QStringLiteral("binding"), &found);
        if (found) {
            const double expected = fx.analyse(result.optimizedRecipe).bindingScore * 100.0;
            QVERIFY2(std::abs(bindingAfter - expected) < 1e-9,
                     qPrintable(QStringLiteral("%1 vs %2").arg(bindingAfter).arg(expected)));
        }
        // Checked after the comparison, so a report with no binding row fails here instead of
        // passing because the block above was skipped.
        QVERIFY(found);
    }

    // Both requests run within one test, with no cache clearing between them. If the cache
    // identity were built from the score alone, the 150 g request would get the 20 g report back,
    // and the proposed change would show the wrong amount.
    void equalScoresWithDifferentChangesAreNotShared()
    {
        const OptimizationResult small = candidate(fx.recipe, 20.0);
        const OptimizationResult large = candidate(fx.recipe, 150.0);
        QCOMPARE(small.optimizedDisplayScore, large.optimizedDisplayScore);
        const OptimizerDecisionExplanationReport a = explainOptimizationCandidate(small, fx.context());
        const OptimizerDecisionExplanationReport b = explainOptimizationCandidate(large, fx.context());
        QVERIFY(a.explanationId != b.explanationId);
        QVERIFY(a.proposedChange != b.proposedChange);
        QCOMPARE(b.proposedChange, QStringLiteral("Reduce Fishmeal by 150 g; Add 150 g of Rice Flour"));
    }

    void changesNamedInTheInterfaceLanguage()
    {
        // The lines keep the English names they were made with; a German explanation names the ingredients in German.
        DecisionExplanationContext german = fx.context(7);
        // Only the language option is switched; no scoped translation is created in this test. The
        // German ingredient names must therefore follow from the option and the ingredient data.
        german.options.language = displayLanguageOf(QStringLiteral("de"));
        const OptimizerDecisionExplanationReport report =
            explainOptimizationCandidate(candidate(fx.recipe, 60.0), german);
        QVERIFY2(report.proposedChange.contains(QStringLiteral("Fischmehl"))
                     && report.proposedChange.contains(QStringLiteral("Reismehl")),
                 qPrintable(report.proposedChange));
        QVERIFY2(!report.proposedChange.contains(QStringLiteral("Rice Flour")), qPrintable(report.proposedChange));
    }

    // The flag selects which of the two builders is called. Each row also gives the category text
    // that builder must produce in German.
    void explanationFollowsTheInterfaceLanguage_data()
    {
        QTest::addColumn<bool>("optimizer");
        QTest::addColumn<QString>("germanCategory");
        QTest::addRow("optimizer candidate") << true << QStringLiteral("Optimiererprofil");
        QTest::addRow("recipe improvement") << false << QStringLiteral("Struktur / Härte");
    }

    void explanationFollowsTheInterfaceLanguage()
    {
        // The same request asked again after a language switch, in one process: the
        // second language's report, not the first one's from the cache.
        QFETCH(bool, optimizer);
        QFETCH(QString, germanCategory);
        const OptimizationResult result = candidate(fx.recipe, 45.0);
        const RecipeImprovementItem item = reduceItem(QStringLiteral("fishmeal"), 45.0);
        // Both branches use the same inputs on each call, so the language is the only thing that
        // differs between requests. The context is a fresh copy each time, which keeps the option
        // from leaking into the next call.
        const auto explain = [&](const QString &language) {
            DecisionExplanationContext context = fx.context(3);
            context.options.language = displayLanguageOf(language);
            return optimizer ? explainOptimizationCandidate(result, context) : explainRecipeImprovement(item, context);
        };
        const OptimizerDecisionExplanationReport english = explain(QStringLiteral("en"));
        QVERIFY(english.category != germanCategory);
        {
            // The block limits how long the German translation lives. It is destroyed before the
            // English request is repeated; without the braces it would still exist during that
            // last call.
            const TestSupport::ScopedShippedTranslation german(QStringLiteral("de"));
            QVERIFY(german.isLoaded());
            const OptimizerDecisionExplanationReport report = explain(QStringLiteral("de"));
            QCOMPARE(report.category, germanCategory);
            QVERIFY(buildReportText(report) != buildReportText(english));
        }
        // Switching back must give the first English text again, whether it is found in the cache
        // or built anew. This catches an English entry that was overwritten by the German report.
        const OptimizerDecisionExplanationReport back = explain(QStringLiteral("en"));
        QCOMPARE(back.category, english.category);
        QCOMPARE(buildReportText(back), buildReportText(english));
    }

    // Uses a marked report to tell a cache hit from a new calculation, since two honest runs of
    // the same request would look alike.
    void clearCacheRunsTheSimulationAgain()
    {
        const OptimizationResult result = candidate(fx.recipe, 30.0);
        OptimizerDecisionExplanationReport first = explainOptimizationCandidate(result, fx.context());
        QVERIFY(!first.explanationId.isEmpty());
        // Mark the cached entry: a hit hands back the mark, a fresh run does not.
        first.summary = QStringLiteral("from the cache");
        // The altered report keeps its explanation id, so it takes the place of the entry that the
        // first call stored. That is why the id is checked for being non-empty beforehand.
        storeCached(first);
        QCOMPARE(explainOptimizationCandidate(result, fx.context()).summary, QStringLiteral("from the cache"));
        clearCache();
        const OptimizerDecisionExplanationReport fresh = explainOptimizationCandidate(result, fx.context());
        QCOMPARE(fresh.summary, QStringLiteral("Candidate found."));
        QVERIFY(fresh.simulated);
    }

    // The rows fix the order of precedence: an explicit key beats the rule, the shelf and water
    // retention rules beat title words, and fat words beat binding words. Recipe quality is the
    // fallback when nothing matches.
    void metricKeyForItem_data()
    {
        QTest::addColumn<QString>("explicitKey");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        // Qt Test stores plain string literals in a row as QString, which is why they fit the
        // QString columns.
        QTest::addRow("explicit key trimmed and lowered") << "Binding " << "improve.shelf" << "" << "binding";
        QTest::addRow("shelf rule wins over binding words") << "" << "improve.shelf_life" << "Raise binding"
                                                            << "finished_moisture";
        QTest::addRow("water retention rule") << "" << "improve.water_retention" << "Binding" << "drying_loss";
        QTest::addRow("oil before binding") << "" << "improve.x" << "Fat load hurts binding" << "fat_oil";
        QTest::addRow("hardness") << "" << "improve.x" << "Too HARD" << "hardness";
        QTest::addRow("protein") << "" << "improve.x" << "More protein" << "digestibility";
        QTest::addRow("nothing known") << "" << "improve.x" << "Colour" << "recipe_quality";
    }
    void metricKeyForItem()
    {
        QFETCH(QString, explicitKey);
        QFETCH(QString, rule);
        QFETCH(QString, title);
        QFETCH(QString, key);
        RecipeImprovementItem item;
        item.targetMetric = explicitKey;
        item.ruleKey = rule;
        item.title = title;
        // The namespace must be written out. Inside the class the plain name finds the test slot
        // of the same name first, and the using directive does not help. The same holds for the
        // other slots named after the function they test.
        QCOMPARE(OptimizerDecisionExplanation::metricKeyForItem(item), key);
    }

    // The rows fix which source supplies the amount. A non-zero explicit amount wins and loses its
    // sign, so -25 gives 25. Otherwise a reduction uses current minus suggested, 120 - 90 = 30,
    // and an addition uses the suggestion.
    void recommendationAmountGrams_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("explicitAmount");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("suggested");
        QTest::addColumn<QString>("range");
        QTest::addColumn<double>("grams");
        QTest::addRow("explicit negative") << 1 << -25.0 << -1.0 << -1.0 << "" << 25.0;
        QTest::addRow("reduce from current") << 1 << 0.0 << 120.0 << 90.0 << "" << 30.0;
        // The current amount of -1 stands for no value and must not enter the sum: the result is
        // 15, not 15 - (-1) = 16.
        QTest::addRow("add the suggestion") << 0 << 0.0 << -1.0 << 15.0 << "" << 15.0;
        // With no usable numbers, the amount is read from the range text. The lower bound counts,
        // and a decimal comma is accepted, so 12,5-20 gives 12.5.
        QTest::addRow("range text with comma") << 5 << 0.0 << -1.0 << -1.0 << "12,5-20 g/kg" << 12.5;
        QTest::addRow("nothing") << 0 << 0.0 << -1.0 << -1.0 << "some" << 0.0;
    }
    void recommendationAmountGrams()
    {
        QFETCH(int, action);
        QFETCH(double, explicitAmount);
        QFETCH(double, current);
        QFETCH(double, suggested);
        QFETCH(QString, range);
        QFETCH(double, grams);
        RecipeImprovementItem item;
        item.ingredientAction = action;
        item.amountDelta = explicitAmount;
        item.currentAmount = current;
        item.suggestedAmount = suggested;
        item.amountText = range;
        const double got = OptimizerDecisionExplanation::recommendationAmountGrams(item);
        QVERIFY2(std::abs(got - grams) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(got).arg(grams)));
    }

    // Rice flour is preferred even when it is not the first line, and its id is matched without
    // regard to case and returned in lower case. Lines with an empty id are passed over.
    void defaultDryDonor_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("donor");
        QTest::addRow("rice flour before others") << QStringList{"fishmeal", "RICE_FLOUR", "cornmeal_coarse"}
                                                  << "rice_flour";
        QTest::addRow("first dry line with an id") << QStringList{"", "fishmeal", "krill"} << "fishmeal";
        QTest::addRow("nothing: semolina") << QStringList{} << "semolina";
    }
    void defaultDryDonor()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, donor);
        Recipe recipe;
        // Each recipe starts with a liquid line. In the row without ids it is the only line, so
        // the semolina result shows that liquids are not taken as donors.
        recipe.items << TestSupport::recipeLine(QStringLiteral("Water"), 100.0, QStringLiteral("liquid"),
                                                QStringLiteral("water"));
        for (const QString &id : ids)
            recipe.items << TestSupport::recipeLine(id, 100.0, QStringLiteral("dry"), id);
        QCOMPARE(OptimizerDecisionExplanation::defaultDryDonor(recipe), donor);
    }

    // The edits build on each other in one copy of the recipe, so the order matters. Fishmeal
    // starts at 300 g and later amounts depend on the earlier moves.
    void recipeEdits()
    {
        Recipe recipe = fx.recipe;
        // The recipe has no semolina line, so the move appends one as the fifth line. It is a dry
        // line with index -1, which code reading the index has to allow for.
        QVERIFY(moveGramsBetweenDryLines(recipe, QStringLiteral("Fishmeal"), 30.0, QStringLiteral("semolina")));
        QCOMPARE(recipe.items.size(), 5);
        QCOMPARE(recipe.items.last().ingredientId, QStringLiteral("semolina"));
        QCOMPARE(recipe.items.last().type, RecipeLineType::Dry);
        QCOMPARE(recipe.items.last().ingredientIndex, -1);
        QVERIFY2(std::abs(recipe.items.first().gramsPerKg - 270.0) < 1e-9, "fishmeal gave 30 g");
        // After the first move 270 g of fishmeal are left, so 270.01 g is just too much and is
        // refused. A move of zero grams is refused too.
        QVERIFY(!moveGramsBetweenDryLines(recipe, QStringLiteral("fishmeal"), 270.01, QStringLiteral("semolina")));
        QVERIFY(!moveGramsBetweenDryLines(recipe, QStringLiteral("fishmeal"), 0.0, QStringLiteral("semolina")));
        // An id that matches in any case adds to the existing line, here 100 + 10 = 110 g, instead
        // of creating a second one.
        QVERIFY(addGramsToLine(recipe, QStringLiteral("WHEY_PROTEIN_CONCENTRATE"), QString(), 10.0));
        QVERIFY2(std::abs(recipe.items.at(3).gramsPerKg - 110.0) < 1e-9, "whey took 10 g");
        // With an empty id the name serves as the id of the new line. When both are blank there is
        // nothing to identify the line, and the edit is refused.
        QVERIFY(addGramsToLine(recipe, QString(), QStringLiteral("Egg Albumin"), 5.0));
        QCOMPARE(recipe.items.last().ingredientId, QStringLiteral("Egg Albumin"));
        QVERIFY(!addGramsToLine(recipe, QString(), QStringLiteral("  "), 5.0));
    }

    // The item names no donor, so the builder has to fall back to rice flour. Repeating the same
    // 30 g move by hand and analysing the result shows both that the right line was chosen and
    // that the prediction comes from a real analysis.
    void reduceMovesGramsToRiceFlour()
    {
        clearCache();
        const OptimizerDecisionExplanationReport report =
            explainRecipeImprovement(reduceItem(QStringLiteral("fishmeal"), 30.0), fx.context());
        QCOMPARE(report.evidenceBasis, DecisionEvidenceBasis::Simulated);
        Recipe expected = fx.recipe;
        expected.items[0].gramsPerKg -= 30.0;
        expected.items[1].gramsPerKg += 30.0;
        bool found = false;
        const double after = effectAfter(report, QStringLiteral("binding"), &found);
        QVERIFY(found);
        const double want = fx.analyse(expected).bindingScore * 100.0;
        QVERIFY2(std::abs(after - want) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(after).arg(want)));
        // The item's target metric must come first among the effects and be marked primary, ahead
        // of other metrics that also moved.
        QCOMPARE(report.effects.first().metricKey, QStringLiteral("binding"));
        QVERIFY(report.effects.first().primary);
        QVERIFY(report.hasCurrentValue);
        QCOMPARE(report.preferredRangeText, QStringLiteral("Preferred 45\u201365"));
    }

    // Separates suggestions that can be simulated from those that remain advice. A plain addition
    // can be simulated on a pop-up but not on a boilie, where it needs a dry replacement with
    // known donor grams.
    void trialOutcome_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<int>("basis");
        QTest::addRow("reduce more than the line holds") << 0 << "boilie" << int(DecisionEvidenceBasis::Advisory);
        QTest::addRow("add on a boilie without replacement") << 1 << "boilie"
                                                             << int(DecisionEvidenceBasis::Advisory);
        QTest::addRow("add on a pop-up") << 1 << "popup" << int(DecisionEvidenceBasis::Simulated);
        QTest::addRow("exact dry replacement on a boilie") << 2 << "boilie"
                                                           << int(DecisionEvidenceBasis::Simulated);
        QTest::addRow("dry replacement without donor grams") << 3 << "boilie"
                                                             << int(DecisionEvidenceBasis::Advisory);
        QTest::addRow("no ingredient action") << 4 << "boilie" << int(DecisionEvidenceBasis::Advisory);
    }
    void trialOutcome()
    {
        QFETCH(int, kind);
        QFETCH(QString, baitType);
        QFETCH(int, basis);
        RecipeImprovementItem item;
        switch (kind) {
        case 0:
            // The fishmeal line holds 300 g, so taking 300.5 g cannot be carried out and the
            // report has to stay advisory.
            item = reduceItem(QStringLiteral("fishmeal"), 300.5);
            break;
        case 1:
            item = addItem(20.0);
            break;
        case 2:
        case 3:
            item = addItem(20.0);
            item.mutationKind = MutationKind::DryReplacement;
            item.donorId = QStringLiteral("rice_flour");
            // This is the only difference between kinds 2 and 3. With 20 g given up by rice flour
            // the replacement is exact and can be simulated; with 0 g it is only advice.
            item.donorAmount = kind == 2 ? 20.0 : 0.0;
            item.suggestedAmount = 20.0;
            break;
        default:
            item = addItem(20.0);
            item.ingredientAction = 5;
            break;
        }
        item.tradeOff = QStringLiteral("Watch the leakage.");
        Recipe recipe = fx.recipe;
        recipe.baitType = baitTypeFromText(baitType);
        // A local fixture keeps the changed bait type away from the shared one. The insight is
        // copied as it is, not analysed again for the new bait type, so this test checks the kind
        // of outcome and the wording, not predicted values.
        DecisionExplanationFixture local;
        local.showcase.catalog = fx.showcase.catalog;
        local.showcase.snapshot = fx.showcase.snapshot;
        local.recipe = recipe;
        local.insight = fx.insight;
        const OptimizerDecisionExplanationReport report = explainRecipeImprovement(item, local.context());
        QCOMPARE(int(report.evidenceBasis), basis);
        QCOMPARE(report.simulated, basis == int(DecisionEvidenceBasis::Simulated));
        QVERIFY(report.applicable);
        // Without a simulation there are no measured trade-offs. The item's own warning then
        // becomes the single row, marked as not available so that it is not read as a number.
        if (basis == int(DecisionEvidenceBasis::Advisory)) {
            QCOMPARE(report.tradeOffs.size(), 1);
            QVERIFY(!report.tradeOffs.first().available);
            QCOMPARE(report.tradeOffs.first().note, QStringLiteral("Watch the leakage."));
            QVERIFY(report.predictionNote.startsWith(QStringLiteral("This suggestion is advisory.")));
        }
        if (kind == 2) {
            QCOMPARE(report.proposedChange, QStringLiteral("Add 20 g Egg Albumin\nReduce Rice Flour by 20 g"));
            QCOMPARE(report.proposedChangeNote, QStringLiteral("Prediction assumes this exact replacement."));
        }
    }

    // Covers moves whose receiving line would be the line being reduced. The id comparison ignores
    // case, so FISHMEAL counts as fishmeal. In the last row soya flour is the next dry line and
    // can take the grams, so a simulation is possible.
    void reducingTheDonorItselfIsAdvisory_data()
    {
        QTest::addColumn<QString>("reduced");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("basis");
        // A move onto the reduced line itself leaves the recipe as it was and predicts nothing.
        QTest::addRow("semolina alone falls back to itself") << "semolina" << "" << int(DecisionEvidenceBasis::Advisory);
        QTest::addRow("replacement is the reduced line") << "fishmeal" << "FISHMEAL"
                                                         << int(DecisionEvidenceBasis::Advisory);
        QTest::addRow("first dry line is skipped for the next") << "fishmeal" << ""
                                                                << int(DecisionEvidenceBasis::Simulated);
    }
    void reducingTheDonorItselfIsAdvisory()
    {
        QFETCH(QString, reduced);
        QFETCH(QString, replacement);
        QFETCH(int, basis);
        DecisionExplanationFixture local;
        local.showcase.catalog = fx.showcase.catalog;
        local.showcase.snapshot = fx.showcase.snapshot;
        // No preferred donor id besides the reduced line: the first dry line with an id is the reduced one.
        Recipe recipe = reduced == QLatin1String("semolina")
                            ? TestSupport::makeRecipe({{"semolina", "Semolina", "dry", 1000.0}}, 8.0)
                            : TestSupport::makeRecipe({{"fishmeal", "Fishmeal", "dry", 600.0},
                                                       {"soya_flour", "Soya Flour", "dry", 400.0}},
                                                      8.0);
        local.useRecipe(recipe);
        // The 50 g reduction fits into each of these lines, so an advisory result here cannot be
        // caused by too large an amount.
        RecipeImprovementItem item = reduceItem(reduced, 50.0);
        item.donorId = replacement;
        const OptimizerDecisionExplanationReport report = explainRecipeImprovement(item, local.context(7));
        QCOMPARE(int(report.evidenceBasis), basis);
    }

    // The level depends on the confidence number and on whether a simulation ran. Simulated, 0.58
    // is Medium, 0.7 High and 0.8 VeryHigh; unsimulated, 0.55 is Medium and 0.5 Low. Eligibility 2
    // overrides the number, so even a simulated 0.9 ends at Low.
    void recommendationConfidence_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<int>("eligibility");
        QTest::addColumn<bool>("simulate");
        QTest::addColumn<int>("level");
        QTest::addRow("0.7 simulated") << 0.7 << 0 << true << int(DecisionConfidence::High);
        QTest::addRow("0.8 simulated") << 0.8 << 0 << true << int(DecisionConfidence::VeryHigh);
        QTest::addRow("0.58 simulated") << 0.58 << 0 << true << int(DecisionConfidence::Medium);
        QTest::addRow("0.55 not simulated") << 0.55 << 0 << false << int(DecisionConfidence::Medium);
        QTest::addRow("0.5 not simulated") << 0.5 << 0 << false << int(DecisionConfidence::Low);
        QTest::addRow("eligibility 2 simulated") << 0.9 << 2 << true << int(DecisionConfidence::Low);
    }
    void recommendationConfidence()
    {
        QFETCH(double, confidence);
        QFETCH(int, eligibility);
        QFETCH(bool, simulate);
        QFETCH(int, level);
        // The amount is what switches the simulation on or off: 30 g fits into the 300 g fishmeal
        // line, while 400 g does not.
        RecipeImprovementItem item = reduceItem(QStringLiteral("fishmeal"), simulate ? 30.0 : 400.0);
        item.confidence = confidence;
        item.evidence.eligibility = eligibility;
        const OptimizerDecisionExplanationReport report = explainRecipeImprovement(item, fx.context());
        QCOMPARE(report.simulated, simulate);
        QCOMPARE(int(report.confidence), level);
        if (eligibility == 2)
            QCOMPARE(report.confidenceNote, QStringLiteral("Some required ingredient properties are only partially covered."));
    }

    // Without an insight there is no current state to compare with. The builder must accept the
    // null pointer, report the explanation as unavailable and leave the cache empty, so that a
    // later request with an analysis is not answered by this report.
    void recommendationWithoutAnalysis()
    {
        DecisionExplanationContext context = fx.context();
        context.insight = nullptr;
        const OptimizerDecisionExplanationReport report =
            explainRecipeImprovement(reduceItem(QStringLiteral("fishmeal"), 30.0), context);
        QCOMPARE(report.evidenceBasis, DecisionEvidenceBasis::Unavailable);
        QCOMPARE(report.confidence, DecisionConfidence::Low);
        QMutexLocker lock(&cacheMutex());
        QCOMPARE(cache().size(), 0);
    }

    // Checks the texts of one item together: the trimmed issue text as root cause, the list of
    // alternatives, the reason for the choice, and the category derived from the binding metric.
    void recommendationTextsAndAlternatives()
    {
        RecipeImprovementItem item = addItem(20.0);
        item.issueText = QStringLiteral("  Dough crumbles. ");
        item.ruleKey = QStringLiteral("improve.low_binding");
        item.reason = QStringLiteral("Binding is low; casein was considered.");
        CandidateDecision chosen;
        chosen.displayName = QStringLiteral("Egg Albumin");
        chosen.chosen = true;
        // Not marked as chosen, but it carries the name of the recommended ingredient. Listing it
        // would offer the recommendation as an alternative to itself.
        CandidateDecision sameName = chosen;
        sameName.chosen = false;
        CandidateDecision tried;
        tried.displayName = QStringLiteral("Whey");
        tried.evaluated = true;
        tried.dose = 15.0;
        tried.donorId = QStringLiteral("rice_flour");
        tried.donorDose = 15.0;
        CandidateDecision plain;
        plain.displayName = QStringLiteral("Gelatine");
        plain.reasonCode = QStringLiteral("outside_inventory");
        // Once the chosen entry and its namesake are dropped, four entries remain for three
        // places. Whey keeps its position at the front, followed by Gelatine.
        item.candidateDecisions << chosen << sameName << tried << plain << plain << plain;
        const OptimizerDecisionExplanationReport report = explainRecipeImprovement(item, fx.context());
        QCOMPARE(report.rootCause, QStringLiteral("Dough crumbles."));
        QCOMPARE(report.alternatives.size(), 3);
        // Whey was evaluated but has no reason code, so the builder supplies lower_ranking. Its
        // dose and donor dose of 15 g each also give it an action text, which Gelatine lacks
        // because no dose was set.
        QCOMPARE(report.alternatives.at(0).reasonCode, QStringLiteral("lower_ranking"));
        QCOMPARE(report.alternatives.at(0).actionText, QStringLiteral("Add 15 g Whey\nReduce Rice Flour by 15 g"));
        QCOMPARE(report.alternatives.at(1).reasonText,
                 QStringLiteral("Gelatine was not preferred because it is outside current inventory."));
        QVERIFY(report.alternatives.at(1).actionText.isEmpty());
        QVERIFY2(report.whyThisOption.startsWith(QStringLiteral("Its profile is predicted")),
                 qPrintable(report.whyThisOption));
        // The note is appended because the item recommends egg albumin and its reason mentions
        // casein; the low binding rule would call for it as well.
        QVERIFY2(report.whyThisOption.endsWith(eggAlbuminNote()), qPrintable(report.whyThisOption));
        QCOMPARE(report.category, QStringLiteral("Structure / Hardness"));
    }

    // The three name tests must not overlap on similar words. Caseinate contains the word casein
    // but does not count as casein, and albumin on its own counts as egg albumin while bovine
    // albumin does not. Ids with underscores are accepted like names.
    void nameTests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("albumin");
        QTest::addColumn<bool>("casein");
        QTest::addColumn<bool>("caseinate");
        QTest::addRow("calcium caseinate") << "Calcium Caseinate" << false << false << true;
        QTest::addRow("micellar casein") << "Micellar Casein 90" << false << true << false;
        QTest::addRow("albumin alone") << "Albumin" << true << false << false;
        QTest::addRow("bovine albumin") << "bovine albumin" << false << false << false;
        QTest::addRow("egg albumen id") << "egg_albumen" << true << false << false;
    }
    void nameTests()
    {
        QFETCH(QString, name);
        QFETCH(bool, albumin);
        QFETCH(bool, casein);
        QFETCH(bool, caseinate);
        QCOMPARE(isEggAlbuminName(name), albumin);
        QCOMPARE(isCaseinName(name), casein);
        QCOMPARE(isCaseinateName(name), caseinate);
    }

    // The note needs an egg albumin candidate plus one further cause: a casein-type protein in the
    // reason or a binding rule, matched in any case. The Whey row has both causes and still gets
    // no note, so the name is a required condition.
    void eggAlbuminNoteForItem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("noted");
        QTest::addRow("next to caseinate") << "Egg Albumin" << "instead of caseinate" << "improve.x" << true;
        QTest::addRow("binding rule") << "Egg Albumin" << "" << "improve.Low_Binding" << true;
        QTest::addRow("other rule") << "Egg Albumin" << "" << "improve.x" << false;
        QTest::addRow("not albumin") << "Whey" << "casein" << "improve.binding" << false;
    }
    void eggAlbuminNoteForItem()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(QString, rule);
        QFETCH(bool, noted);
        RecipeImprovementItem item;
        item.candidateName = name;
        item.reason = reason;
        item.ruleKey = rule;
        QCOMPARE(OptimizerDecisionExplanation::eggAlbuminNoteForItem(item).isEmpty(), !noted);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDecisionExplanationBuilders)
#include "TestDecisionExplanationBuilders.moc"
