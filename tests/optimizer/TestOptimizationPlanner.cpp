/*
 * Tests OptimizationPlanner from its score floor and preservation post-pass up to complete plans.
 * The isolated slots build a proposed result by hand and score it with a fake engine, so that
 * deltas of a few hundredths can be set exactly and analysis calls can be counted. The route and
 * determinism slots pass no analyzer and run on the built-in catalog and knowledge, which
 * initTestCase loads for the whole class. Since the chosen route is not part of the result, it is
 * read from captured log lines, which makes the bracketed tags and their key=value words part of
 * what is tested.
 */
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationPlanner.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "storage/ShowcaseRecipes.h"
#include "support/Builders.h"
#include "support/BuiltInKnowledge.h"
#include "support/FixturePaths.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QHashFunctions>
#include <QTest>

#include <memory>

// Needed so that Recipe can travel through QVariant as a test data column.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// The dry lines sum to 1000 g (800 + 120 + 80). The last argument of each line is the catalog key,
// and the bait type is set explicitly rather than left to be derived from the name.
Recipe builtInPopup()
{
    Recipe recipe = recipeOf({recipeLine("Popup Plain Base Mix", 800.0, "dry", "popup_plain_base_mix"),
                              recipeLine("Fishmeal", 120.0, "dry", "fishmeal"),
                              recipeLine("Krill Meal", 80.0, "dry", "krill_meal")},
                             6.0);
    recipe.name = QStringLiteral("Planner pop-up");
    recipe.baitType = BaitType::Popup;
    return recipe;
}

// Also 1000 g in total: 600 + 250 + 150.
Recipe builtInWafter()
{
    Recipe recipe = recipeOf({recipeLine("Neutral Buoyancy Base", 600.0, "dry", "neutral_buoyancy_base"),
                              recipeLine("Fishmeal", 250.0, "dry", "fishmeal"),
                              recipeLine("Krill Meal", 150.0, "dry", "krill_meal")},
                             5.0);
    recipe.name = QStringLiteral("Planner wafter");
    recipe.baitType = BaitType::Wafter;
    return recipe;
}

/** A wet boilie without any preservation. */
Recipe plainBoilie()
{
    // The bait type is not assigned, so it stays at whatever Recipe starts with. The amounts again
    // sum to 1000 g.
    Recipe recipe = recipeOf({recipeLine("LT94 Fishmeal", 400.0, "dry", "lt94_fishmeal"),
                              recipeLine("Semolina", 350.0, "dry", "semolina"),
                              recipeLine("Soya Flour Full Fat", 250.0, "dry", "soya_flour_full_fat")},
                             6.0, 40.0);
    recipe.name = QStringLiteral("Planner boilie");
    return recipe;
}

/** Everything of a result that a user or a later step can see. */
QString fingerprint(const OptimizationResult &r)
{
    // Seventeen significant digits are enough to tell any two different doubles apart, so even a
    // last-bit difference between two runs changes the text.
    QStringList parts{r.message,
                      QString::number(r.scoreDelta, 'g', 17),
                      QString::number(r.optimizedDisplayScore, 'g', 17),
                      QString::number(r.carpAttraction, 'g', 17),
                      QString::number(r.hasCandidate),
                      QString::number(r.canApply),
                      r.evidenceNotes.join(QLatin1Char('|')),
                      r.missingIngredients.join(QLatin1Char('|'))};
    // The lists are written in their stored order without sorting, so the same changes in a
    // different order count as a different result.
    for (const OptimizationChange &c : r.changes)
        parts << c.action << c.ingredient << QString::number(c.grams, 'g', 17);
    for (const OptimizationSuggestion &s : r.suggestions)
        parts << s.action << s.ingredientName << QString::number(s.grams, 'g', 17) << s.goal << s.note;
    for (const RecipeLine &line : r.optimizedRecipe.items)
        parts << line.name << QString::number(line.gramsPerKg, 'g', 17);
    for (const OptimizationSettingChange &c : r.preservationChanges)
        parts << c.id << QString::number(c.after, 'g', 17);
    // A new visible field of OptimizationResult has to be added to these parts, otherwise the
    // determinism and pass-through checks will not notice it.
    return parts.join(QLatin1Char(';'));
}

/** A result that proposes `candidate` against a baseline display score of `baselineDisplay`. */
OptimizationResult proposal(const Recipe &candidate, double baselineDisplay, double displayed, double scoreDelta)
{
    // The change list must not be empty: applyScoreFloor leaves results without changes alone, and
    // the floor would then not be tested at all.
    OptimizationResult result;
    result.baseline.displayScore = baselineDisplay;
    result.baseline.valid = true;
    result.optimizedRecipe = candidate;
    result.optimizedDisplayScore = displayed;
    result.scoreDelta = scoreDelta;
    result.hasCandidate = true;
    result.canApply = true;
    result.changes = {{QStringLiteral("adjust"), QStringLiteral("Fishmeal"), 100.0}};
    OptimizationSuggestion suggestion;
    suggestion.ingredientName = QStringLiteral("Fishmeal");
    result.suggestions = {suggestion};
    return result;
}

// Returns the word after "action=" in the last score floor line, up to the next space; 7 is the
// length of that marker. A line containing "action=clamped reason=x" gives "clamped". With no line
// or no marker the result is a null string, which matches none of the expected actions.
QString floorAction(const LogCapture &log)
{
    const QStringList lines = log.linesContaining(QStringLiteral("[OPT_SCORE_FLOOR]"));
    if (lines.isEmpty())
        return QString();
    const QString line = lines.constLast();
    const qsizetype at = line.indexOf(QLatin1String("action="));
    return at < 0 ? QString() : line.mid(at + 7).section(QLatin1Char(' '), 0, 0);
}

} // namespace

class TestOptimizationPlanner : public QObject
{
    Q_OBJECT
private:
    QList<Ingredient> m_catalog;

private slots:
    // The catalog is filled once and shared by all slots, which only read it. A failure here makes
    // Qt Test skip the rest, so later slots need not check for an empty catalog.
    void initTestCase()
    {
        const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void noTargetRunsNothing()
    {
        // Profile -1 together with preservation profile 0 means that nothing was selected. The
        // fake engine counts its calls, which proves that the planner returns before any analysis
        // instead of discarding one.
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        LogCapture log("qvn.optimizer");
        const OptimizationResult result = OptimizationPlanner::plan(showcaseEliteBalancedFishmeal(), {}, m_catalog, -1,
                                                                    0, OptimizerConstraints(), 55.0,
                                                                    TestSupport::fakeAnalyzer(engine));
        QCOMPARE(result.message, QStringLiteral("No optimization or preservation target selected."));
        QVERIFY(!result.canApply);
        QVERIFY(!result.hasCandidate);
        QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
        QCOMPARE(engine->calls, 0);
        // No baseline either: the only line is the entry.
        QCOMPARE(log.linesContaining(QStringLiteral("[BAIT_TYPE_CALL]")).size(), 0);
        QCOMPARE(log.linesContaining(QStringLiteral("[OPT_SCORE_FLOOR]")).size(), 0);
    }

    void scoreFloor_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("preservationProfile");
        QTest::addColumn<double>("candidateDrop");
        QTest::addColumn<double>("displayed");
        QTest::addColumn<double>("scoreDelta");
        QTest::addColumn<QString>("action");
        // Preservation only: the display is held at the baseline, never refused.
        QTest::addRow("preservation only, 0.06 below") << -1 << 2 << 0.06 << 60.0 << 0.0 << "clamped";
        // Together with the row above, this brackets the tolerance: 0.04 below is accepted and
        // 0.06 is not. The determinism slot uses -0.05 as the same limit.
        QTest::addRow("preservation only, 0.04 below") << -1 << 2 << 0.04 << 60.0 << 0.0 << "accepted";
        // The candidate itself scores level with the baseline here, so the reported gain of -0.06
        // alone causes the rejection.
        QTest::addRow("normal route, gain -0.06") << 2 << 0 << 0.0 << 60.0 << -0.06 << "rejected";
        QTest::addRow("normal route, gain -0.04") << 2 << 0 << 0.0 << 60.0 << -0.04 << "accepted";
        // The reverse case: a reported gain of 6 does not rescue a candidate whose own display
        // score has fallen to 59.94.
        QTest::addRow("normal route, candidate 0.06 below") << 2 << 2 << 0.06 << 66.0 << 6.0 << "rejected";
        // The search reports on its own scale: a display baseline above the
        // reported score is no drop when the candidate itself scores higher.
        QTest::addRow("improved pop-up, performance baseline above its quality")
            << 2 << 0 << -1.0 << 65.0 << 5.0 << "accepted";
        // The reported 48 lies 12 below the baseline display of 60, yet the candidate itself
        // scores 60.5 and the gain is positive, so it passes.
        QTest::addRow("shelf-stable combined score below the display baseline")
            << 5 << 0 << -0.5 << 48.0 << 6.0 << "accepted";
    }
    void scoreFloor()
    {
        QFETCH(int, profile);
        QFETCH(int, preservationProfile);
        QFETCH(double, candidateDrop);
        QFETCH(double, displayed);
        QFETCH(double, scoreDelta);
        QFETCH(QString, action);
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        // The candidate's display score is 60 minus the drop; the baseline shows 60.
        engine->weightPerGram = {{"fishmeal", -candidateDrop / 100.0}};
        // The 100 g of fishmeal cancels the division by 100 in the weight. A drop of 0.06 gives
        // -0.0006 per gram, times 100 g is -0.06, hence a score of 59.94; a drop of -1.0 gives 61.
        // Changing this amount would move every row off its intended distance from the tolerance.
        Recipe candidate = recipeOf({recipeLine("Fishmeal", 100.0), recipeLine("Semolina", 900.0)});
        candidate.baitType = BaitType::Popup;
        LogCapture log("qvn.optimizer");
        const OptimizationResult result = OptimizationPlanner::applyScoreFloor(
            proposal(candidate, 60.0, displayed, scoreDelta), candidate, profile, preservationProfile, {}, m_catalog,
            55.0, TestSupport::fakeAnalyzer(engine));
        QCOMPARE(floorAction(log), action);
        // The tag shows that the candidate was scored afresh by the analyzer, whichever action
        // followed.
        QCOMPARE(engine->lastTag, QStringLiteral("PreservationDisplayScore"));
        // A rejection has to clear the whole proposal, not just the apply flag: changes and
        // suggestions go, and the scores return to the baseline's 60 with a delta of 0, so that
        // nothing of the refused candidate remains on show.
        if (action == QLatin1String("rejected")) {
            QVERIFY(!result.hasCandidate);
            QVERIFY(!result.canApply);
            QVERIFY(result.changes.isEmpty());
            QVERIFY(result.suggestions.isEmpty());
            QVN_COMPARE_NEAR(result.optimizedDisplayScore, 60.0, 1e-12);
            QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
            QCOMPARE(result.message, QStringLiteral("No safe optimization found that improves this recipe."));
            QCOMPARE(result.optimizedRecipe.items.size(), candidate.items.size());
            return;
        }
        QVERIFY(result.hasCandidate);
        QVERIFY(result.canApply);
        QCOMPARE(result.changes.size(), 1);
        // Without an optimization profile the display is pinned to the baseline for "clamped" and
        // "accepted" alike. On the normal route the proposal's own numbers pass through, such as
        // 65 with a gain of 5, and are not replaced by the candidate score of 61 used for the
        // decision.
        if (profile == -1) {
            QVN_COMPARE_NEAR(result.optimizedDisplayScore, 60.0, 1e-12);
            QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
        } else {
            QVN_COMPARE_NEAR(result.optimizedDisplayScore, displayed, 1e-12);
            QVN_COMPARE_NEAR(result.scoreDelta, scoreDelta, 1e-12);
        }
    }

    void resultsWithoutChangesPassUntouched()
    {
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        // A displayed 12 against a baseline of 70 and a delta of -3 would both fail the floor. The
        // result can therefore stay unchanged only if the empty change list is tested first.
        OptimizationResult nothing;
        nothing.baseline.displayScore = 70.0;
        nothing.optimizedDisplayScore = 12.0;
        nothing.scoreDelta = -3.0;
        nothing.canApply = false;
        nothing.message = QStringLiteral("Unable to analyze recipe baseline.");
        LogCapture log("qvn.optimizer");
        const OptimizationResult result = OptimizationPlanner::applyScoreFloor(
            nothing, builtInPopup(), 2, 0, {}, m_catalog, 55.0, TestSupport::fakeAnalyzer(engine));
        QCOMPARE(engine->calls, 0);
        QVERIFY(log.linesContaining(QStringLiteral("[OPT_SCORE_FLOOR]")).constFirst().contains("reason=no_changes"));
        // Comparing fingerprints also covers the message, so the explanation of why the analysis
        // failed survives.
        QCOMPARE(fingerprint(result), fingerprint(nothing));
    }

    void postPassKeepsTheOptimizedScores()
    {
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        // This is the recipe as received; the optimized copy moves 20 g from semolina to fishmeal.
        // The pass gets both, through start and result, because the final change list must span
        // the optimization and the preservation together.
        Recipe start = recipeOf({recipeLine("Fishmeal", 600.0, "dry", "fishmeal"),
                                 recipeLine("Semolina", 400.0, "dry", "semolina"),
                                 recipeLine("Strawberry flavour", 70.0, "flavour", "strawberry_flavour")},
                                2.0, 20.0);
        Recipe optimized = start;
        optimized.items[0].gramsPerKg = 620.0;
        optimized.items[1].gramsPerKg = 380.0;
        OptimizationResult result = proposal(optimized, 60.0, 66.0, 6.0);
        result.carpAttraction = 42.0;
        OptimizationPlanner::preservationPostPass(result, start, 2, {}, m_catalog, 55.0,
                                                  TestSupport::fakeAnalyzer(engine));
        // The three values were set by hand before the call, so finding them unchanged shows that
        // the pass does not overwrite the optimizer's scores with those of the preserved recipe.
        QVN_COMPARE_NEAR(result.optimizedDisplayScore, 66.0, 1e-12);
        QVN_COMPARE_NEAR(result.scoreDelta, 6.0, 1e-12);
        QVN_COMPARE_NEAR(result.carpAttraction, 42.0, 1e-12);
        // The changes run from the received recipe to the preserved one.
        QStringList names;
        // as_const keeps the range-for from detaching the implicitly shared list.
        for (const OptimizationChange &change : std::as_const(result.changes))
            names << change.action + QLatin1Char(' ') + change.ingredient;
        // Only the first two entries have a fixed position; the glycol is looked up anywhere in
        // the list, so further preservation changes do not break the test.
        QCOMPARE(names.mid(0, 2), (QStringList{"adjust Fishmeal", "adjust Semolina"}));
        QVERIFY2(names.contains(QStringLiteral("add Propylene Glycol")), qPrintable(names.join(", ")));
        // The fishmeal stays at the optimized 620 g, so the 30 g of glycol is added on top of the
        // optimized recipe and not on the received one.
        QVN_COMPARE_NEAR(lineAmountForKey(result.optimizedRecipe, QStringLiteral("Fishmeal")), 620.0, 1e-12);
        QVN_COMPARE_NEAR(lineAmountForKey(result.optimizedRecipe, QStringLiteral("Propylene Glycol")), 30.0, 1e-9);
        // Nothing is in stock, so the preserved result cannot be applied yet.
        QVERIFY(result.hasInventoryIssues);
        QVERIFY(!result.canApply);
    }

    void routes_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("preservationProfile");
        QTest::addColumn<QString>("dispatch");
        QTest::addColumn<QString>("floorRoute");
        QTest::addColumn<bool>("postPass");
        // The dispatch path and the floor route are separate decisions and need not agree, as the
        // next two rows show.
        QTest::addRow("preservation only") << plainBoilie() << -1 << 1
                                           << "optimizerPath=preservation_only" << "route=preservation_only" << false;
        // Profile 5 is dispatched as preservation only, but the floor still names it a normal
        // optimization because a profile was selected; the preservation target adds the
        // "plus_preservation" part. With target 0 in the last row it becomes
        // "normal_optimization_only".
        QTest::addRow("shelf-stable pop-up with a preservation target")
            << builtInPopup() << 5 << 2 << "optimizerPath=preservation_only"
            << "route=normal_optimization_plus_preservation" << false;
        QTest::addRow("shelf-stable boilie") << showcaseShelfStableKrillEggPowderBoilie() << 5 << 0
                                             << "optimizerPath=preservation_only" << "route=normal_optimization_only"
                                             << false;
    }
    void routes()
    {
        QFETCH(Recipe, recipe);
        QFETCH(int, profile);
        QFETCH(int, preservationProfile);
        LogCapture log("qvn.optimizer");
        // No analyzer is passed, so the planner uses its default one. This slot therefore depends
        // on the knowledge loaded in initTestCase.
        const OptimizationResult result =
            OptimizationPlanner::plan(recipe, {}, m_catalog, profile, preservationProfile, OptimizerConstraints(), 55.0);
        QFETCH(QString, dispatch);
        QFETCH(QString, floorRoute);
        QFETCH(bool, postPass);
        // A plan must be dispatched exactly once. The score floor is read from its last line
        // instead, which allows more than one to be logged.
        const QStringList dispatched = log.linesContaining(QStringLiteral("[OPT_PROFILE_DISPATCH]"));
        QCOMPARE(dispatched.size(), 1);
        QVERIFY2(dispatched.constFirst().contains(dispatch), qPrintable(dispatched.constFirst()));
        QVERIFY2(log.linesContaining(QStringLiteral("[OPT_SCORE_FLOOR]")).constLast().contains(floorRoute),
                 qPrintable(log.linesContaining(QStringLiteral("[OPT_SCORE_FLOOR]")).constLast()));
        // The expectation works both ways: the post-pass line must be present if the row says so
        // and absent otherwise. For the rows above, a line would mean that preservation was
        // applied a second time.
        QCOMPARE(!log.linesContaining(QStringLiteral("[PRESERVATION_POST_PASS]")).isEmpty(), postPass);
        // Shelf-stable plans must log their own routing once, with the recipe's bait type, and
        // leave no preservation support line.
        if (profile == 5) {
            QCOMPARE(log.linesContaining(QStringLiteral("[OPT_SHELF_PROFILE_ROUTED] baitType=")
                                         + baitTypeWord(recipe.baitType))
                         .size(),
                     1);
            QVERIFY(log.linesContaining(QStringLiteral("[PRESERVATION_SUPPORT]")).isEmpty());
        }
        if (profile == -1) {
            // Preservation only: the display stays at the baseline whatever the glycol does to it.
            QVN_COMPARE_NEAR(result.optimizedDisplayScore, result.baseline.displayScore, 1e-12);
            QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
            QVERIFY(result.hasCandidate);
            QVERIFY2(!result.changes.isEmpty(), qPrintable(result.evidenceNotes.join('\n')));
        }
    }

    void fullPlansAreDeterministic_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("preservationProfile");
        // The rows cross all three bait types with several profiles, and pair a preservation
        // target with three of them, so that both search and preservation run twice under
        // comparison.
        QTest::addRow("boilie balanced, six months") << showcaseEliteBalancedFishmeal() << 0 << 2;
        QTest::addRow("boilie attraction, six months") << showcaseEliteBalancedFishmeal() << 2 << 2;
        QTest::addRow("boilie hardness, six months") << showcaseEliteBalancedFishmeal() << 4 << 2;
        QTest::addRow("pop-up attraction") << builtInPopup() << 2 << 0;
        QTest::addRow("wafter balanced") << builtInWafter() << 0 << 0;
        QTest::addRow("boilie shelf stable") << showcaseShelfStableKrillEggPowderBoilie() << 5 << 0;
        QTest::addRow("wet boilie shelf stable") << plainBoilie() << 5 << 0;
    }
    void fullPlansAreDeterministic()
    {
        QFETCH(Recipe, recipe);
        QFETCH(int, profile);
        QFETCH(int, preservationProfile);
        // Both runs go through this one lambda with the same captured inputs, so that only the
        // hash seed differs between them.
        const auto plan = [&] {
            return OptimizationPlanner::plan(recipe, {}, m_catalog, profile, preservationProfile,
                                             OptimizerConstraints(), 55.0);
        };
        const OptimizationResult first = plan();
        // QHash and QSet iterate in an order that depends on the seed. Reseeding between the runs
        // exposes code that lets this order decide between equal candidates or arrange the output;
        // without it, both runs could agree by accident within one process.
        QHashSeed::resetRandomGlobalSeed();
        const OptimizationResult second = plan();
        QCOMPARE(fingerprint(second), fingerprint(first));
        // A result the user may apply never shows a score below the recipe's own.
        if (first.canApply)
            QVERIFY2(first.scoreDelta >= -0.05, qPrintable(QString::number(first.scoreDelta)));
        // This holds even when no candidate was found, since the notes are what tells the user
        // what the preservation step did or why it did nothing.
        if (preservationProfile != 0)
            QVERIFY2(!first.evidenceNotes.isEmpty(), "the preservation pass leaves its notes");
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestOptimizationPlanner)
#include "TestOptimizationPlanner.moc"
