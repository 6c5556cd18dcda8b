/*
 * Checks the advisor that proposes small ingredient swaps to bring a boilie recipe closer to a
 * wafter, on a balanced path (0) and an HNV path (1). A call either refuses its input or works
 * through both paths: proposals are prechecked, dry-run into a projected snapshot, tested against
 * safeguards and a minimum improvement, then ranked and cut to three. The tests run the whole call
 * through AdvisorSetup, one path with controlled projections through ControlledPath, and the
 * single steps directly. Counters and fingerprints of the advice tie the stages together.
 */
#include "advisor/wafter/BoilieToWafterAdvisor.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/hookbait/RecipeIdentity.h"
#include "advisor/wafter/WafterProposalEvaluation.h"
#include "advisor/wafter/WafterProposals.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"
#include "support/WafterAdvisorFixtures.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace TestSupport;

namespace {

/** One advisor call's data; the request points into it. */
struct AdvisorSetup
{
    // The request keeps pointers to these members, so a test can edit catalog, recipe or candidate
    // after construction and the next advise() sees the change.
    IngredientCatalog catalog = wafterFixtureCatalog();
    InsightConfig config;
    QList<InventoryIngredientRow> rows;
    Recipe recipe = wafterFixtureBoilie();
    BoilieWafterCandidateAnalysis candidate;
    BoilieToWafterAdviceRequest request;

    // A physics balance of 0.6 is the normal case; tests that need the balanced path to propose
    // buoyancy aids pass 0.40 or 0.3.
    explicit AdvisorSetup(HookbaitAvailability availability = HookbaitAvailability::Available,
                          double physicsBalance = 0.6)
    {
        config = wafterFixtureConfig(&catalog);
        // The candidate is derived from the recipe as it is now. A test that changes the recipe
        // later must rebuild the candidate or clear its content fingerprint, or the advisor
        // refuses the pair.
        candidate = wafterCandidateOf(recipe, availability, physicsBalance);
        request.recipe = &recipe;
        request.candidate = &candidate;
        request.catalog = &catalog;
        request.ingredientRows = &rows;
        request.config = &config;
        request.optIn = true;
    }
    // A copy would hold a request that still points into the original object.
    AdvisorSetup(const AdvisorSetup &) = delete;

    /** The HNV path has nothing to do: aligned with its gates passed. */
    void alignHnv()
    {
        // Tests use this to silence the HNV path, so that the proposal and dry run counts come
        // from the balanced path alone.
        candidate.hnvProfile->readiness = HookbaitReadiness::Aligned;
        candidate.hnvProfile->mandatoryPassed = true;
    }
    // The gate is added to both paths; a test that wants it on one path has to clear the other
    // list afterwards.
    void failGate(const QString &gate)
    {
        candidate.balancedProfile->failedGates << gate;
        candidate.hnvProfile->failedGates << gate;
    }

    BoilieToWafterAdvice advise() const { return adviseBoilieToWafter(request); }
};

using SetupEdit = std::function<void(AdvisorSetup &)>;

// A snapshot that passes the safeguards on both paths. The edits start from these values:
// readiness 2 leaves room for a step up to 3, and a balance of 0.5 can fall below 0.42.
WafterCandidateSnapshot soundSnapshot()
{
    WafterCandidateSnapshot s;
    s.balancedReadiness = 2;
    s.hnvReadiness = 2;
    s.mechanicalScore100 = 60.0;
    s.biologicalScore100 = 50.0;
    s.mechanicalReconciled = true;
    s.biologicalReconciled = true;
    s.physicsBalance01 = 0.5;
    s.solubleReleasePotential01 = 0.4;
    s.structuralBreakdownRisk01 = 0.3;
    s.structuralRetentionEvidence01 = 0.5;
    s.releaseQuality01 = 0.5;
    return s;
}

using SnapshotEdit = std::function<void(WafterCandidateSnapshot &)>;

// In the rows below kind 2 adds an ingredient from a current amount of 0 and kind 1 takes mass
// away with a negative delta. The flag after the liquid argument is false just for such additions.
WafterFormulationOperation operation(const char *id, int kind, double current, double delta, int liquid = 0)
{
    return makeWafterOperation(QString::fromLatin1(id), QString::fromLatin1(id), kind, current, delta, liquid,
                               kind != 2, false, true);
}

// The goal is the same for each proposal built here; duplicateKey() changes it by hand to show
// that it does not count for the key.
WafterDevelopmentProposal proposalOf(QList<WafterFormulationOperation> operations)
{
    WafterDevelopmentProposal proposal;
    proposal.goalId = QStringLiteral("goal_mechanical_balance");
    proposal.operations = std::move(operations);
    return proposal;
}

// Only the fields that ranking reads are set. One-letter fingerprints let a test read the
// resulting order as a short word.
WafterDevelopmentRecommendation ranked(const char *goal, double rankScore, const char *fingerprint)
{
    WafterDevelopmentRecommendation r;
    r.goalId = QString::fromLatin1(goal);
    r.rankScore = rankScore;
    r.fingerprint = QString::fromLatin1(fingerprint);
    return r;
}

// Rules that hold for advice with finished paths. Refused advice and the review items for
// insufficient evidence do not follow them, so those tests do not call this.
void checkCounters(const BoilieToWafterAdvice &advice)
{
    QCOMPARE(advice.proposalRejectionIds.size(), advice.rejectedCount);
    QCOMPARE(advice.displayedCount,
             int(advice.balancedPath.recommendations.size() + advice.hnvPath.recommendations.size()));
    // Six is two paths times the limit of three recommendations; the 36 dry runs below are two
    // paths times eighteen.
    QVERIFY2(advice.displayedCount <= 6, qPrintable(QString::number(advice.displayedCount)));
    QVERIFY(advice.dryRunCount <= 36);
    // This is no equality: proposals left over when the dry runs are used up, and accepted ones
    // beyond the best three, are counted neither as rejected nor as displayed.
    QVERIFY(advice.rejectedCount + advice.displayedCount <= advice.proposalCount);
    // The fingerprint covers the method, the source candidate and both paths in this order, so a
    // change in one path changes the whole.
    QCOMPARE(advice.advisorFingerprint,
             sha1HexOfText(advice.methodologyId + advice.sourceCandidateFingerprint + advice.balancedPath.fingerprint
                           + advice.hnvPath.fingerprint));
}

/** Grams of the three buoyancy aids in `recipe`. */
double aidGrams(const Recipe &recipe)
{
    double grams = 0.0;
    for (const RecipeLine &line : recipe.items) {
        // The prefix matches every id that begins with "cork", so a new catalog row with such an
        // id would count as an aid here too.
        if (line.ingredientId.startsWith(QLatin1String("cork")) || line.ingredientId == QLatin1String("popup_base"))
            grams += line.gramsPerKg;
    }
    return grams;
}

/**
 * A path of `setup` whose dry runs answer with a projection whose physics balance
 * rises by `gainPerGram` per gram of buoyancy aid: improvement 0.35 × gain.
 */
struct ControlledPath
{
    // The context points to the advice and baseline in this struct and to the setup it was built
    // from. The setup has to outlive it, and the struct must stay where it was built.
    BoilieToWafterAdvice advice;
    WafterCandidateSnapshot baseline;
    WafterPathContext context;

    ControlledPath(const AdvisorSetup &setup, double gainPerGram)
    {
        // buildWafterDevelopmentPath() is called without the full advisor around it, so the advice
        // fields that recommendations take over are filled here.
        advice.availability = int(setup.candidate.availability);
        advice.confidence01 = 0.7;
        advice.nonClaims = QStringList{QStringLiteral("analytical_preview_only")};
        baseline = buildWafterCandidateSnapshot(setup.candidate, {});
        const double startBalance = baseline.physicsBalance01;
        context = WafterPathContext{&baseline, &advice, &setup.recipe, &setup.request, {}};
        // Both numbers are captured by value, because the lambda is called after the constructor
        // has returned. With a start of 0.40 and a gain of 0.002, a swap that adds 15 g projects
        // 0.40 + 0.03 = 0.43.
        context.dryRun = [startBalance, gainPerGram](const BoilieWafterCandidateInput &input) {
            return wafterCandidateOf(*input.recipe, HookbaitAvailability::Available,
                                     startBalance + gainPerGram * aidGrams(*input.recipe));
        };
    }
};

} // namespace

// std::function and the proposal type are registered so that the tables can hold edits as cells
// and apply them to a fresh object for each row.
Q_DECLARE_METATYPE(SetupEdit)
Q_DECLARE_METATYPE(SnapshotEdit)
Q_DECLARE_METATYPE(WafterDevelopmentProposal)

class TestBoilieToWafterAdvisor : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void emptyContentFingerprintIsAccepted();
    void configurationFingerprint();
    void statusAndNameTexts();
    void candidateSnapshot();
    void insufficientEvidenceGivesReviews();
    void alignedPathNeedsNothing();
    void noEligibleIngredient();
    void blockerWithoutProposals();
    void blockedPathKeepsItsLimitation();
    void dryRunsStopAtEighteen();
    void duplicateProposalsAreNotDryRun();
    void acceptedProjectionsBecomeRecommendations();
    void confidenceLimitedBenefit_data();
    void confidenceLimitedBenefit();
    void liquidBasisChange();
    void precheck_data();
    void precheck();
    void duplicateKey();
    void safeguards_data();
    void safeguards();
    void improvementScore_data();
    void improvementScore();
    void improvementThresholds_data();
    void improvementThresholds();
    void rankScore();
    void ranking();
    void debugLines();
};

// The column sourceKept tells whether the refusal came after the candidate was accepted as
// matching the recipe. Only then does the advice carry its fingerprint and confidence.
void TestBoilieToWafterAdvisor::refusals_data()
{
    QTest::addColumn<SetupEdit>("edit");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("sourceKept");

    QTest::addRow("opt-in off") << SetupEdit([](AdvisorSetup &s) { s.request.optIn = false; })
                                << QStringLiteral("opt_in_off") << false;
    QTest::addRow("no recipe") << SetupEdit([](AdvisorSetup &s) { s.request.recipe = nullptr; })
                               << QStringLiteral("missing_input") << false;
    QTest::addRow("no candidate") << SetupEdit([](AdvisorSetup &s) { s.request.candidate = nullptr; })
                                  << QStringLiteral("missing_input") << false;
    QTest::addRow("no rows") << SetupEdit([](AdvisorSetup &s) { s.request.ingredientRows = nullptr; })
                             << QStringLiteral("missing_input") << false;
    QTest::addRow("no configuration") << SetupEdit([](AdvisorSetup &s) { s.request.config = nullptr; })
                                      << QStringLiteral("missing_input") << false;
    // The recipe is edited after the candidate was built, and the reason must still name the bait
    // type rather than a mismatch.
    QTest::addRow("wafter recipe") << SetupEdit([](AdvisorSetup &s) { s.recipe.baitType = BaitType::Wafter; })
                                   << QStringLiteral("not_boilie") << false;
    QTest::addRow("pop-up recipe") << SetupEdit([](AdvisorSetup &s) { s.recipe.baitType = BaitType::Popup; })
                                   << QStringLiteral("not_boilie") << false;
    QTest::addRow("candidate not applicable") << SetupEdit([](AdvisorSetup &s) { s.candidate.applicable = false; })
                                              << QStringLiteral("candidate_not_applicable") << false;
    // One more gram per kg in a single line is enough to make the candidate stale.
    QTest::addRow("recipe changed since the candidate") << SetupEdit([](AdvisorSetup &s) {
        s.recipe.items[0].gramsPerKg += 1.0;
    }) << QStringLiteral("candidate_fingerprint_mismatch") << false;
    // The fingerprint is taken while the extra line is still called garlic paste. Afterwards only
    // the name changes and the 10 g stay, so the mismatch shows that the name of a custom line is
    // part of the fingerprint.
    QTest::addRow("custom line swapped since the candidate") << SetupEdit([](AdvisorSetup &s) {
        s.recipe.items << recipeLine(QStringLiteral("Garlic paste"), 10.0, QStringLiteral("dry"));
        s.candidate.contentFingerprint = recipeContentFingerprint(s.recipe);
        s.recipe.items.last().name = QStringLiteral("Tiger nut flour");
    }) << QStringLiteral("candidate_fingerprint_mismatch") << false;
    // The one refusal that comes after the fingerprint check: the candidate does belong to this
    // recipe, so its data is kept.
    QTest::addRow("candidate not applicable by availability") << SetupEdit([](AdvisorSetup &s) {
        s.candidate.availability = HookbaitAvailability::NotApplicable;
    }) << QStringLiteral("candidate_availability_na") << true;
}

void TestBoilieToWafterAdvisor::refusals()
{
    QFETCH(SetupEdit, edit);
    QFETCH(QString, reason);
    QFETCH(bool, sourceKept);
    AdvisorSetup setup;
    // The edit has to run before advise(), since the request only points to the data.
    edit(setup);
    const BoilieToWafterAdvice advice = setup.advise();

    QVERIFY(!advice.applicable);
    QCOMPARE(advice.availability, 3);
    // The reason is checked through the fingerprint, which is the hash of "na|" followed by the
    // reason.
    QCOMPARE(advice.advisorFingerprint, sha1HexOfText(QStringLiteral("na|") + reason));
    QCOMPARE(advice.methodologyId, QStringLiteral("boilie_to_wafter_advisor_4.10k.2"));
    QCOMPARE(advice.balancedPath.targetKind, 0);
    QCOMPARE(advice.hnvPath.targetKind, 1);
    // A refused advice still has two typed paths, but with status none and no content, so a reader
    // can treat it like any other.
    for (const WafterDevelopmentPath *path : {&advice.balancedPath, &advice.hnvPath}) {
        QCOMPARE(wafterDevelopmentPathStatusName(path->status), QStringLiteral("none"));
        QVERIFY(path->recommendations.isEmpty() && path->fingerprint.isEmpty() && path->nonClaims.isEmpty());
    }
    QCOMPARE(advice.proposalCount + advice.rejectedCount + advice.dryRunCount + advice.displayedCount, 0);
    // The limits are constants of the method and are filled in even when nothing was tried.
    QCOMPARE(advice.proposalLimit, 24);
    QCOMPARE(advice.dryRunLimit, 18);
    QCOMPARE(advice.recommendationLimit, 3);
    QVERIFY(advice.nonClaims.isEmpty() && advice.limitations.isEmpty());
    QCOMPARE(advice.baselineReused, sourceKept);
    QCOMPARE(advice.sourceCandidateFingerprint, sourceKept ? setup.candidate.fingerprint : QString());
    // 0.7 is the confidence the fixture candidate carries; it is passed on only together with the
    // source fingerprint.
    QVN_COMPARE_NEAR(advice.confidence01, sourceKept ? 0.7 : 0.0, 1e-12);
}

// With no content fingerprint there is nothing to compare, so the candidate is accepted although
// the recipe has changed by 25 g since.
void TestBoilieToWafterAdvisor::emptyContentFingerprintIsAccepted()
{
    AdvisorSetup setup;
    // Both paths are set to aligned, so the test does not depend on the dry runs.
    setup.alignHnv();
    setup.candidate.balancedProfile->readiness = HookbaitReadiness::Aligned;
    setup.candidate.contentFingerprint.clear();
    setup.recipe.items[0].gramsPerKg += 25.0;
    const BoilieToWafterAdvice advice = setup.advise();
    QVERIFY(advice.applicable);
    QVERIFY(advice.baselineReused);
    QCOMPARE(advice.sourceCandidateFingerprint, setup.candidate.fingerprint);
    QCOMPARE(advice.nonClaims.size(), 5);
    QCOMPARE(advice.nonClaims.first(), QStringLiteral("analytical_preview_only"));
    // The path repeats the claims of the advice, so it can be shown on its own with the same
    // reservations.
    QCOMPARE(advice.balancedPath.nonClaims, advice.nonClaims);
    checkCounters(advice);
}

void TestBoilieToWafterAdvisor::configurationFingerprint()
{
    // A fixed value makes a change to the advisor's configuration visible; whoever changes a
    // setting on purpose has to update it.
    QCOMPARE(boilieToWafterAdvisorConfigFingerprint(), QStringLiteral("9fdccede51a3cad148edfa45a354684dc6481f5a"));
    QCOMPARE(AdvisorSetup().advise().advisorFingerprint.size(), 40);
    AdvisorSetup off;
    off.request.optIn = false;
    // refusals() builds its expected value with the same hash helper as the advisor, so a change
    // in that helper would go unnoticed there. The literal here does not move with it.
    QCOMPARE(off.advise().advisorFingerprint, QStringLiteral("4f8ff4a7f47e4ebcf51aec1b2a7100345ac74e0f"));
}

void TestBoilieToWafterAdvisor::statusAndNameTexts()
{
    const QStringList statuses{QStringLiteral("none"), QStringLiteral("already_aligned"),
                               QStringLiteral("no_safe_improvement"), QStringLiteral("insufficient_evidence"),
                               QStringLiteral("no_eligible_ingredient"), QStringLiteral("mechanical_blocker")};
    // The index is the stored status number, so the order of this list matters: tests below
    // compare with 1 for aligned, 2 for no improvement and 3 for insufficient evidence.
    for (int i = 0; i < statuses.size(); ++i)
        QCOMPARE(wafterDevelopmentPathStatusName(i), statuses.at(i));
    // Unknown numbers fall back to a default name, and the default differs: none for a status,
    // medium for a priority, available in catalog for an ingredient.
    QCOMPARE(wafterDevelopmentPathStatusName(6), QStringLiteral("none"));
    QCOMPARE(wafterRecommendationPriorityName(0), QStringLiteral("critical"));
    QCOMPARE(wafterRecommendationPriorityName(3), QStringLiteral("low"));
    QCOMPARE(wafterRecommendationPriorityName(-1), QStringLiteral("medium"));
    QCOMPARE(wafterCandidateAvailabilityName(1), QStringLiteral("in_inventory"));
    QCOMPARE(wafterCandidateAvailabilityName(3), QStringLiteral("not_in_inventory"));
    QCOMPARE(wafterCandidateAvailabilityName(9), QStringLiteral("available_in_catalog"));
}

void TestBoilieToWafterAdvisor::candidateSnapshot()
{
    BoilieWafterCandidateAnalysis candidate =
        wafterCandidateOf(wafterFixtureBoilie(), HookbaitAvailability::Available, 0.62);
    candidate.balancedProfile->failedGates = QStringList{QStringLiteral("release_quality")};
    // Without an HNV profile the snapshot falls back to readiness 0, which the fingerprint below
    // shows as its last field.
    candidate.hnvProfile.reset();
    // The three focus metrics cover a gate that passes, one that failed and one the profile does
    // not know.
    const WafterCandidateSnapshot s = buildWafterCandidateSnapshot(
        candidate, {QStringLiteral("physics_balance"), QStringLiteral("release_quality"), QStringLiteral("unknown")});

    QCOMPARE(s.candidateFingerprint, candidate.fingerprint);
    QCOMPARE(s.balancedReadiness, 2);
    QCOMPARE(s.balancedFailedGates, QStringList{QStringLiteral("release_quality")});
    QCOMPARE(s.hnvReadiness, 0);
    QVN_COMPARE_NEAR(s.physicsBalance01, 0.62, 1e-12);
    // The release evidence replaces the four release metrics of the profile.
    QVN_COMPARE_NEAR(s.solubleReleasePotential01, 0.5, 1e-12);
    QVN_COMPARE_NEAR(s.structuralBreakdownRisk01, 0.2, 1e-12);
    QVN_COMPARE_NEAR(s.structuralRetentionEvidence01, 0.6, 1e-12);
    QVN_COMPARE_NEAR(s.releaseQuality01, 0.55, 1e-12);
    QVERIFY(s.mechanicalReconciled && s.biologicalReconciled);
    QCOMPARE(s.mechanicalAvailability, 0);
    QCOMPARE(s.metricDeltas.size(), 3);
    // Focus deltas read the profile's own metric, not the release evidence.
    QVN_COMPARE_NEAR(s.metricDeltas.at(1).before, 0.5, 1e-12);
    QVERIFY(s.metricDeltas.at(1).known);
    // An unknown metric keeps its place in the list and is marked as not known, so the deltas stay
    // in step with the metrics asked for.
    QVERIFY(!s.metricDeltas.at(2).known);
    // Scores go into the hash with six decimals, followed by the balanced and the HNV readiness.
    // Another number format would change every fingerprint.
    QCOMPARE(s.fingerprint, sha1HexOfText(candidate.fingerprint + QStringLiteral("|60.000000|50.000000|2|0")));

    // Changing the biological score from 50 to 49 and nothing else breaks its reconciliation,
    // which the safeguards later refuse.
    candidate.dualPerformance->biological.score100 = 49.0;
    QVERIFY(!buildWafterCandidateSnapshot(candidate, {}).biologicalReconciled);
    // An empty candidate has neither score, so both report availability 3, not applicable, instead
    // of a usable zero.
    const WafterCandidateSnapshot empty = buildWafterCandidateSnapshot(BoilieWafterCandidateAnalysis{}, {});
    QCOMPARE(empty.mechanicalAvailability, 3);
    QCOMPARE(empty.biologicalAvailability, 3);
}

// When the evidence is too thin, each path holds one item that asks for a review, and no exact
// amounts are worked out.
void TestBoilieToWafterAdvisor::insufficientEvidenceGivesReviews()
{
    AdvisorSetup setup(HookbaitAvailability::InsufficientEvidence);
    const BoilieToWafterAdvice advice = setup.advise();
    QVERIFY(advice.applicable);
    QCOMPARE(advice.availability, 2);
    for (const WafterDevelopmentPath *path : {&advice.balancedPath, &advice.hnvPath}) {
        QCOMPARE(path->status, 3);
        QCOMPARE(path->recommendations.size(), 1);
        const WafterDevelopmentRecommendation &review = path->recommendations.first();
        // The id depends only on the path, so the review keeps the same id for every recipe.
        const QString id = path->targetKind == 0 ? QStringLiteral("review_balanced") : QStringLiteral("review_hnv");
        QCOMPARE(review.recommendationId, id);
        QCOMPARE(review.priority, 2);
        QCOMPARE(review.goalId, QStringLiteral("goal_review_data"));
        QCOMPARE(review.limitations, QStringList{QStringLiteral("limitation_withhold_exact_ops")});
        QCOMPARE(review.operations.size(), 1);
        // The single operation has kind 4, which differs from the kinds that add or take away mass
        // in the tables below.
        QCOMPARE(review.operations.first().kind, 4);
        QCOMPARE(review.operations.first().availability, 3);
        QVERIFY(review.liquidBasisPreserved && !review.dryMassPreserved);
        // The path hashes the fingerprint of its one review, which is itself the hash of the id.
        QCOMPARE(path->fingerprint, sha1HexOfText(sha1HexOfText(id)));
    }
    QCOMPARE(advice.proposalCount, 0);
    QCOMPARE(advice.dryRunCount, 0);
    // Reviews are not counted as displayed, although each path holds one; this is why
    // checkCounters() is not used here.
    QCOMPARE(advice.displayedCount, 0);
}

void TestBoilieToWafterAdvisor::alignedPathNeedsNothing()
{
    // The balanced path is aligned; the HNV path has soluble foods to add.
    AdvisorSetup setup;
    // Readiness alone is raised; the path then needs no proposals and its fingerprint comes from a
    // fixed text.
    setup.candidate.balancedProfile->readiness = HookbaitReadiness::Aligned;
    const BoilieToWafterAdvice advice = setup.advise();
    QCOMPARE(advice.balancedPath.status, 1);
    QCOMPARE(advice.balancedPath.fingerprint, sha1HexOfText(QStringLiteral("aligned|balanced")));
    QVERIFY(advice.balancedPath.recommendations.isEmpty());
    QCOMPARE(advice.balancedPath.projectedReadiness, 3);
    // All eight proposals come from the HNV path, and all fit within its limit of 18 dry runs.
    QCOMPARE(advice.proposalCount, 8);
    QCOMPARE(advice.dryRunCount, 8);
    // The dry runs use the real analysis here, so the test accepts both a kept recommendation and
    // none, and checks whatever was kept.
    QVERIFY2(advice.hnvPath.status == 0 || advice.hnvPath.status == 2, qPrintable(QString::number(advice.hnvPath.status)));
    for (const WafterDevelopmentRecommendation &r : advice.hnvPath.recommendations) {
        QCOMPARE(r.goalId, QStringLiteral("goal_hnv_soluble_signal"));
        // The five claims of the advice come first; a limitation of the single recommendation may
        // follow them, so only the start is compared.
        QCOMPARE(r.limitations.mid(0, 5), advice.nonClaims);
        QCOMPARE(r.recommendationId.size(), 16);
    }
    checkCounters(advice);
}

void TestBoilieToWafterAdvisor::noEligibleIngredient()
{
    AdvisorSetup setup;
    setup.catalog.resize(4); // the carriers and the fishmeal only
    // The failed balance gate blocks both paths, so each has a reason to look for an ingredient
    // and finds none.
    setup.failGate(QStringLiteral("physics_balance"));
    const BoilieToWafterAdvice advice = setup.advise();
    for (const WafterDevelopmentPath *path : {&advice.balancedPath, &advice.hnvPath}) {
        QCOMPARE(wafterDevelopmentPathStatusName(path->status), QStringLiteral("no_eligible_ingredient"));
        // For a path without proposals the fingerprint is the word empty and the status number,
        // here 4.
        QCOMPARE(path->fingerprint, sha1HexOfText(QStringLiteral("empty|4")));
        QCOMPARE(path->limitations, QStringList{QStringLiteral("blocker_mechanical_viability")});
    }
    // Both paths report the same limitation, but the advice lists it once.
    QCOMPARE(advice.limitations, QStringList{QStringLiteral("blocker_mechanical_viability")});
    QCOMPARE(advice.proposalCount, 0);
}

void TestBoilieToWafterAdvisor::blockerWithoutProposals()
{
    // Aids, binder and soluble foods exist, but the recipe holds nothing that can give up mass.
    AdvisorSetup setup;
    setup.recipe = makeRecipe({{"fishmeal", "Fishmeal", "dry", 1000}});
    setup.recipe.name = QStringLiteral("Test boilie");
    // The recipe was replaced, so the candidate has to be built again; the old one would be
    // refused for its fingerprint.
    setup.candidate = wafterCandidateOf(setup.recipe, HookbaitAvailability::Available);
    // The risk is raised in the release evidence, which the snapshot reads in place of the
    // profile's own metric. The test adds no failed gate; the high risk is enough to block both
    // paths.
    setup.candidate.releaseEvidence->structuralBreakdownRisk01 = 0.88;
    const BoilieToWafterAdvice advice = setup.advise();
    for (const WafterDevelopmentPath *path : {&advice.balancedPath, &advice.hnvPath}) {
        QCOMPARE(wafterDevelopmentPathStatusName(path->status), QStringLiteral("mechanical_blocker"));
        // Status 5 tells this case apart from the one above: suitable ingredients exist, but no
        // swap can be built without a line to take mass from.
        QCOMPARE(path->fingerprint, sha1HexOfText(QStringLiteral("empty|5")));
    }
    QCOMPARE(advice.limitations, QStringList{QStringLiteral("blocker_mechanical_viability")});
    QCOMPARE(advice.proposalCount, 0);
    checkCounters(advice);
}

void TestBoilieToWafterAdvisor::blockedPathKeepsItsLimitation()
{
    AdvisorSetup setup;
    setup.alignHnv();
    setup.failGate(QStringLiteral("structural_retention_evidence"));
    // failGate() has put the gate on both paths, so it is taken off the HNV path again, which must
    // stay aligned. This has to come after the call.
    setup.candidate.hnvProfile->failedGates.clear();
    const BoilieToWafterAdvice advice = setup.advise();
    const WafterDevelopmentPath &path = advice.balancedPath;
    // Dry runs decide between a kept recommendation and none; the blocker stays either way.
    QVERIFY2(path.status == 0 || path.status == 2, qPrintable(QString::number(path.status)));
    QCOMPARE(path.limitations, QStringList{QStringLiteral("blocker_mechanical_viability")});
    QCOMPARE(advice.limitations, path.limitations);
    // Several proposals have to exist, or the checks on the recommendations would say nothing
    // about a blocked path.
    QVERIFY(advice.proposalCount >= 2);
    for (const WafterDevelopmentRecommendation &r : path.recommendations) {
        // On a blocked path what is kept has priority 0, critical, and a mechanical goal; soluble
        // foods must not be offered before the bait holds together.
        QCOMPARE(r.priority, 0);
        QVERIFY2(r.goalId.startsWith(QLatin1String("goal_mechanical")), qPrintable(r.goalId));
    }
    QCOMPARE(advice.hnvPath.status, 1);
    checkCounters(advice);
}

void TestBoilieToWafterAdvisor::dryRunsStopAtEighteen()
{
    // A poor balance blocks the balanced path: 3 aids × 3 carriers × 4 doses, cut to 24 proposals.
    AdvisorSetup setup(HookbaitAvailability::Available, 0.3);
    // With the HNV path aligned, the counts below belong to the balanced path alone.
    setup.alignHnv();
    const BoilieToWafterAdvice advice = setup.advise();
    QCOMPARE(advice.proposalCount, 24);
    QCOMPARE(advice.dryRunCount, 18);
    // The six proposals after the last dry run are dropped without a refusal id.
    QVERIFY(advice.rejectedCount + advice.displayedCount <= 18);
    QVERIFY(advice.balancedPath.recommendations.size() <= 3);
    checkCounters(advice);
}

void TestBoilieToWafterAdvisor::duplicateProposalsAreNotDryRun()
{
    // One ingredient is both buoyancy aid and binder: its structure proposals repeat its balance ones.
    AdvisorSetup setup(HookbaitAvailability::Available, 0.40);
    setup.alignHnv();
    // Cutting the catalog to its first four rows removes the usual aids, binder and soluble foods,
    // so the added row is the only one that can fill those roles.
    setup.catalog.resize(4);
    setup.catalog << wafterRow(QStringLiteral("cork_binder"), QStringLiteral("cork binder"));
    setup.catalog.last().buoyancyFactor = 0.3;
    setup.catalog.last().buoyancyFactorExplicit = true;
    const BoilieToWafterAdvice advice = setup.advise();
    // One aid with three carriers and four doses gives 12 balance proposals, and 8 structure
    // proposals come on top.
    QCOMPARE(advice.proposalCount, 20);
    // The 8 repeats are refused before the dry run, so they use up none of the 18 runs.
    QCOMPARE(advice.dryRunCount, 12);
    QCOMPARE(advice.proposalRejectionIds.count(QStringLiteral("reject_duplicate_fingerprint")), 8);
    checkCounters(advice);
}

void TestBoilieToWafterAdvisor::acceptedProjectionsBecomeRecommendations()
{
    AdvisorSetup setup(HookbaitAvailability::Available, 0.40);
    // At 0.002 per gram the doses of 5, 10, 15 and 20 g score 0.35 × 0.01 to 0.35 × 0.04, that is
    // 0.0035, 0.007, 0.0105 and 0.014. The limit of 0.01 lies between the second and the third.
    ControlledPath path(setup, 0.002);
    const WafterDevelopmentPath result = buildWafterDevelopmentPath(path.context, 0);
    const BoilieToWafterAdvice &advice = path.advice;

    // 24 balance proposals; 18 dry runs; 5 and 10 g give less than 0.01, 15 and 20 g are kept.
    QCOMPARE(advice.proposalCount, 24);
    QCOMPARE(advice.dryRunCount, 18);
    // Eighteen runs cover four full rounds of the four doses and then 5 and 10 g of a fifth: 4 × 2
    // + 2 = 10 refusals. The other eight are accepted.
    QCOMPARE(advice.proposalRejectionIds.count(QStringLiteral("reject_meaningful_improvement")), 10);
    QCOMPARE(advice.rejectedCount, 10);
    QCOMPARE(result.status, 0);
    // Eight were accepted and three are shown; the other five are not rejections, so they appear
    // in no counter.
    QCOMPARE(result.recommendations.size(), 3);
    QCOMPARE(advice.displayedCount, 3);
    // 15 g moves less mass than 20 g and ranks first; equal scores go by fingerprint.
    for (int i = 0; i < 3; ++i) {
        const WafterDevelopmentRecommendation &r = result.recommendations.at(i);
        // The smaller dose wins because moved mass costs 0.3 points per gram: 15 g gives 0.37 -
        // 4.5 and 20 g gives 0.49 - 6. The better score of the larger dose cannot make up for
        // that.
        QCOMPARE(r.operations.first().delta, 15.0);
        if (i > 0)
            QVERIFY(result.recommendations.at(i - 1).fingerprint < r.fingerprint);
    }
    const WafterDevelopmentRecommendation &best = result.recommendations.first();
    QCOMPARE(best.goalId, QStringLiteral("goal_mechanical_balance"));
    QCOMPARE(best.priority, 0);
    QVN_COMPARE_NEAR(best.improvementScore, 0.35 * 0.03, 1e-9);
    QCOMPARE(best.projected.metricDeltas.size(), 1);
    QCOMPARE(best.projected.metricDeltas.first().metricId, QStringLiteral("physics_balance"));
    QVN_COMPARE_NEAR(best.projected.metricDeltas.first().before, 0.40, 1e-12);
    QVN_COMPARE_NEAR(best.projected.metricDeltas.first().after, 0.43, 1e-12);
    QVERIFY(best.projected.metricDeltas.first().known);
    // The gate passes after the swap but had not failed before, so it is not reported as improved.
    QVERIFY(best.gatePassed && !best.gateImproved && best.breakdownBelowLimit);
    QVERIFY(best.dryMassPreserved && best.liquidBasisPreserved);
    QCOMPARE(best.limitations, advice.nonClaims);
    QVN_COMPARE_NEAR(best.confidence01, 0.7, 1e-12);
    // The 3.5 is 5 times the confidence of 0.7, and the 4.5 is 0.3 for each of the 15 g;
    // rankScore() checks the same rates with other numbers.
    QVN_COMPARE_NEAR(best.rankScore, 40 + 0.35 * 0.03 * 35 + 3.5 - 4 - 4.5 + 3, 1e-9);
    QString key;
    for (const WafterFormulationOperation &op : best.operations)
        key += op.token + QLatin1Char(';');
    // The id joins the operation tokens, each followed by a semicolon, with the projected
    // fingerprint. The same swap with another projection therefore gets another id.
    QCOMPARE(best.recommendationId, sha1HexOfText(key + QLatin1Char('|') + best.projected.fingerprint).left(16));
    QCOMPARE(best.fingerprint, sha1HexOfText(best.recommendationId + QLatin1Char('|') + best.projected.fingerprint));
    QCOMPARE(best.baseline.fingerprint, path.baseline.fingerprint);
    QCOMPARE(result.projectedReadiness, best.projected.balancedReadiness);
    QVERIFY(result.gatesProjectedPassed);
    // The path hash starts with the name of the path and runs through the shown recommendations in
    // ranked order, so a changed order changes it too.
    QString fingerprintText = QStringLiteral("balanced");
    for (const WafterDevelopmentRecommendation &r : result.recommendations)
        fingerprintText += r.fingerprint;
    QCOMPARE(result.fingerprint, sha1HexOfText(fingerprintText));
}

void TestBoilieToWafterAdvisor::confidenceLimitedBenefit_data()
{
    QTest::addColumn<int>("availability");
    // The numbers are the values of HookbaitAvailability: 0 for available, 1 for
    // confidence-limited.
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("limitedRefusals");
    QTest::addRow("available") << 0 << 3 << 0;
    QTest::addRow("confidence-limited") << 1 << 0 << 3;
}

void TestBoilieToWafterAdvisor::confidenceLimitedBenefit()
{
    QFETCH(int, availability);
    QFETCH(int, kept);
    QFETCH(int, limitedRefusals);
    // 10 g of buoyancy aid scores 0.012; 5 g scores 0.006.
    AdvisorSetup setup(HookbaitAvailability(availability), 0.40);
    setup.catalog.resize(5); // one aid: cork_dust
    // The gain is worked back from the score wanted: 0.012 / 0.35 is the rise in balance, divided
    // by 10 g. The score of 0.012 lies between the limit of 0.010 for available data and the limit
    // of 0.015 for limited data.
    ControlledPath path(setup, 0.012 / 0.35 / 10.0);
    const WafterDevelopmentPath result = buildWafterDevelopmentPath(path.context, 0);
    // The 10 g dose is tried with each of the three carriers, which makes three refusals for
    // limited confidence. The 5 g dose scores 0.006 and is refused under the other id in both
    // rows.
    QCOMPARE(path.advice.proposalRejectionIds.count(QStringLiteral("reject_confidence_limited_benefit")),
             limitedRefusals);
    QCOMPARE(int(result.recommendations.size()), kept);
    for (const WafterDevelopmentRecommendation &r : result.recommendations)
        QVERIFY2(r.improvementScore >= 0.012 - 1e-9, qPrintable(QString::number(r.improvementScore)));
    // With nothing kept the path reports status 2, no improvement found, rather than an empty
    // success.
    QCOMPARE(result.status, kept > 0 ? 0 : 2);
}

void TestBoilieToWafterAdvisor::liquidBasisChange()
{
    AdvisorSetup setup(HookbaitAvailability::Available, 0.40);
    ControlledPath path(setup, 0.0);
    // The projection answers with a balance of 0.5 whatever the recipe holds. The rise from 0.40
    // scores 0.035, so the improvement limit cannot hide what is tested here.
    path.context.dryRun = [](const BoilieWafterCandidateInput &input) {
        return wafterCandidateOf(*input.recipe, HookbaitAvailability::Available, 0.5);
    };
    // A lone liquid has no dry line to balance it. It is given straight to the evaluation, which
    // must accept it and mark the changed basis in flags and limitations.
    const QList<WafterDevelopmentProposal> proposals{proposalOf({operation("fish_oil", 2, 0, 10, 1)})};
    const QList<WafterDevelopmentRecommendation> kept = evaluateWafterProposals(path.context, 0, proposals, false);
    QCOMPARE(kept.size(), 1);
    QVERIFY(!kept.first().liquidBasisPreserved);
    QVERIFY(!kept.first().dryMassPreserved);
    QCOMPARE(kept.first().limitations.constLast(), QStringLiteral("limitation_liquid_basis_changed"));
    QCOMPARE(path.advice.dryRunCount, 1);
}

// The rows follow one proposal through the checks in turn; each refused row is built so that the
// earlier checks let it pass.
void TestBoilieToWafterAdvisor::precheck_data()
{
    QTest::addColumn<WafterDevelopmentProposal>("proposal");
    QTest::addColumn<QString>("refusal");

    // The largest dose the paths propose, 20 g each way, is still within the limit; the next row
    // shows that 25 g is not.
    QTest::addRow("20 g/kg dry swap") << proposalOf({operation("cork_dust", 2, 0, 20), operation("semolina", 1, 400, -20)})
                                      << QString();
    QTest::addRow("25 g/kg each way")
        << proposalOf({operation("cork_dust", 2, 0, 25), operation("semolina", 1, 400, -25)})
        << QStringLiteral("reject_displacement_exceeded");
    // The amounts balance, 5 - 3 - 2 = 0, so the number of operations is the only ground for
    // refusal.
    QTest::addRow("three operations") << proposalOf({operation("cork_dust", 2, 0, 5), operation("semolina", 1, 400, -3),
                                                     operation("maize_flour", 1, 200, -2)})
                                      << QStringLiteral("reject_too_many_ops");
    // Adding 10 g and taking 5 g leaves 5 g of dry mass too much.
    QTest::addRow("unbalanced dry swap")
        << proposalOf({operation("cork_dust", 2, 0, 10), operation("semolina", 1, 400, -5)})
        << QStringLiteral("reject_mass_not_preserved");
    QTest::addRow("liquid first passes the mass check") << proposalOf({operation("fish_oil", 2, 0, 10, 1)})
                                                        << QString();
    // The limit on moved amounts holds for liquids too, although they are exempt from the balance
    // of dry mass.
    QTest::addRow("25 ml liquid") << proposalOf({operation("fish_oil", 2, 0, 25, 1)})
                                  << QStringLiteral("reject_displacement_exceeded");
    // The two deltas cancel out, so the proposal fails only when the operations are applied and
    // the line to reduce is not found.
    QTest::addRow("reduce of a missing line")
        << proposalOf({operation("cork_dust", 2, 0, 10), operation("missing", 1, 10, -10)})
        << QStringLiteral("reject_apply_ops_failed");
    // The liquid flag gets this past the balance check, but the line is dry, so the applied copy
    // weighs 10 g more. The dry mass of the copy is compared with the original to catch this.
    QTest::addRow("liquid flag on a dry line") << proposalOf({operation("semolina", 0, 400, 10, 1)})
                                               << QStringLiteral("reject_dry_mass_tolerance");
    QTest::addRow("no operations") << proposalOf({}) << QString();
}

void TestBoilieToWafterAdvisor::precheck()
{
    QFETCH(WafterDevelopmentProposal, proposal);
    QFETCH(QString, refusal);
    const Recipe recipe = wafterFixtureBoilie();
    // A fresh set for each row, so no row can be refused as a duplicate of another.
    QSet<QString> seen;
    Recipe copy;
    QCOMPARE(precheckWafterProposal(proposal, recipe, seen, &copy), refusal);
    if (refusal.isEmpty()) {
        // The source recipe stays as it is and the swap is done in the copy. An accepted proposal
        // must leave the dry grams of that copy equal to those of the source.
        QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(copy), RecipeMath::dryGramsOfRecipe(recipe), 1e-9);
        QCOMPARE(copy.items.size() >= recipe.items.size(), true);
    }
}

// The set is shared by the calls below, as it is for the proposals of one path. Passing null for
// the copy is allowed when only the verdict is wanted.
void TestBoilieToWafterAdvisor::duplicateKey()
{
    const Recipe recipe = wafterFixtureBoilie();
    QSet<QString> seen;
    const WafterDevelopmentProposal swap =
        proposalOf({operation("cork_dust", 2, 0, 10), operation("semolina", 1, 400, -10)});
    QCOMPARE(precheckWafterProposal(swap, recipe, seen, nullptr), QString());
    // The operations are the same and only the goal differs, so the key must be made from the
    // operations. This lets a structure proposal count as a repeat of a balance one.
    WafterDevelopmentProposal sameOperations = swap;
    sameOperations.goalId = QStringLiteral("goal_mechanical_structure");
    QCOMPARE(precheckWafterProposal(sameOperations, recipe, seen, nullptr),
             QStringLiteral("reject_duplicate_fingerprint"));
    // A key is remembered even when a later check refuses the proposal.
    const WafterDevelopmentProposal tooFar =
        proposalOf({operation("cork_dust", 2, 0, 30), operation("semolina", 1, 400, -30)});
    QCOMPARE(precheckWafterProposal(tooFar, recipe, seen, nullptr), QStringLiteral("reject_displacement_exceeded"));
    QCOMPARE(precheckWafterProposal(tooFar, recipe, seen, nullptr), QStringLiteral("reject_duplicate_fingerprint"));
}

void TestBoilieToWafterAdvisor::safeguards_data()
{
    QTest::addColumn<SnapshotEdit>("edit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("passes");

    QTest::addRow("unchanged") << SnapshotEdit([](WafterCandidateSnapshot &) {}) << 0 << true;
    // The projection must carry scores that agree with their parts, whatever the path; otherwise
    // an improvement could come from a broken calculation.
    QTest::addRow("mechanics not reconciled")
        << SnapshotEdit([](WafterCandidateSnapshot &s) { s.mechanicalReconciled = false; }) << 1 << false;
    QTest::addRow("biological score not finite") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.biologicalScore100 = std::numeric_limits<double>::infinity();
    }) << 1 << false;
    QTest::addRow("breakdown risk 0.9") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.structuralBreakdownRisk01 = 0.9;
    }) << 0 << false;
    QTest::addRow("retention 0.15") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.structuralRetentionEvidence01 = 0.15;
    }) << 0 << false;
    // A retention of 0 passes where 0.15 is refused: zero is not treated as a very low value, so a
    // plain "less than" test would be wrong here.
    QTest::addRow("retention 0") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.structuralRetentionEvidence01 = 0.0;
    }) << 0 << true;
    // A gate that newly fails matters only on the path being evaluated; the next row has the same
    // edit and passes for kind 0.
    QTest::addRow("new failed gate on the path") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.hnvFailedGates << QStringLiteral("soluble_release_potential");
    }) << 1 << false;
    QTest::addRow("new failed gate on the other path") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.hnvFailedGates << QStringLiteral("soluble_release_potential");
    }) << 0 << true;
    // The balance falls from 0.50 to 0.41, so it is both below 0.42 and down by 0.09. The next row
    // shows that the HNV path does not apply this rule.
    QTest::addRow("balance falls below 0.42 by more than 0.02") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.physicsBalance01 = 0.41;
    }) << 0 << false;
    QTest::addRow("the same fall on the HNV path") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.physicsBalance01 = 0.41;
    }) << 1 << true;
}

void TestBoilieToWafterAdvisor::safeguards()
{
    QFETCH(SnapshotEdit, edit);
    QFETCH(int, kind);
    QFETCH(bool, passes);
    const WafterCandidateSnapshot baseline = soundSnapshot();
    // The projection starts as a copy, so the edit is the only difference between the two
    // snapshots.
    WafterCandidateSnapshot projected = baseline;
    edit(projected);
    QCOMPARE(wafterProjectionPassesSafeguards(baseline, projected, kind), passes);
}

void TestBoilieToWafterAdvisor::improvementScore_data()
{
    // The expected scores show the weights: 0.1 more balance gives 0.35 × 0.1 = 0.035, and 10
    // biological points count as 0.1 and give 0.25 × 0.1 = 0.025 on the HNV path.
    QTest::addColumn<SnapshotEdit>("edit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("score");

    QTest::addRow("balance +0.1") << SnapshotEdit([](WafterCandidateSnapshot &s) { s.physicsBalance01 += 0.1; }) << 0
                                  << 0.035;
    QTest::addRow("balance does not count on the HNV path")
        << SnapshotEdit([](WafterCandidateSnapshot &s) { s.physicsBalance01 += 0.1; }) << 1 << 0.0;
    // Less risk and more retention both count as gains, together 0.05 for 0.1 each; a sign error
    // in one of them would show here.
    QTest::addRow("breakdown −0.1, retention +0.1") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.structuralBreakdownRisk01 -= 0.1;
        s.structuralRetentionEvidence01 += 0.1;
    }) << 0 << 0.05;
    QTest::addRow("biological +10 on HNV") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.biologicalScore100 += 10.0;
    }) << 1 << 0.025;
    // The edit raises readiness from 2 to 3, worth 0.2. The cleared gate, worth 0.15, comes from
    // the baseline that improvementScore() prepares for this row.
    QTest::addRow("one readiness step and one gate cleared") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.hnvReadiness = 3;
    }) << 1 << 0.2 + 0.15;
    // The value 7 is no known readiness and is read as 0, two steps down from 2: -2 × 0.2 = -0.4.
    // An invalid value can thus never raise the score.
    QTest::addRow("readiness out of range counts as 0") << SnapshotEdit([](WafterCandidateSnapshot &s) {
        s.balancedReadiness = 7;
    }) << 0 << -0.4;
}

void TestBoilieToWafterAdvisor::improvementScore()
{
    QFETCH(SnapshotEdit, edit);
    QFETCH(int, kind);
    QFETCH(double, score);
    WafterCandidateSnapshot baseline = soundSnapshot();
    // Edits reach only the projection, so the failed gate of the baseline is set here for the one
    // row that needs it.
    if (QByteArray(QTest::currentDataTag()).startsWith("one readiness"))
        baseline.hnvFailedGates = QStringList{QStringLiteral("release_quality")};
    // Built anew rather than copied from the baseline, or the failed gate would be copied too and
    // never count as cleared.
    WafterCandidateSnapshot projected = soundSnapshot();
    edit(projected);
    QVN_COMPARE_NEAR(wafterImprovementScore(baseline, projected, kind), score, 1e-12);
}

void TestBoilieToWafterAdvisor::improvementThresholds_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("0.012 when available") << 0.012 << 0 << QString();
    QTest::addRow("0.012 when confidence-limited") << 0.012 << 1 << QStringLiteral("reject_confidence_limited_benefit");
    // A score equal to the limit is accepted.
    QTest::addRow("0.015 when confidence-limited") << 0.015 << 1 << QString();
    QTest::addRow("0.009") << 0.009 << 0 << QStringLiteral("reject_meaningful_improvement");
    // Each comparison with NaN is false, so the check has to be written in a way that refuses it
    // instead of letting it through.
    QTest::addRow("not a number") << std::nan("") << 0 << QStringLiteral("reject_meaningful_improvement");
}

void TestBoilieToWafterAdvisor::improvementThresholds()
{
    QFETCH(double, score);
    QFETCH(int, availability);
    QFETCH(QString, refusal);
    QCOMPARE(wafterImprovementRefusal(score, availability), refusal);
}

void TestBoilieToWafterAdvisor::rankScore()
{
    WafterDevelopmentRecommendation r;
    r.goalId = QStringLiteral("goal_balanced_release");
    r.gatePassed = true;
    r.mechanicalDelta01 = 0.1;
    r.improvementScore = 0.2;
    r.biologicalDelta01 = 0.1;
    r.confidence01 = 0.8;
    // The swap moves 10 g, which costs 3 points at 0.3 per gram.
    r.operations << operation("fish_hydrolysate", 2, 0, 10) << operation("semolina", 1, 400, -10);
    r.operations.first().inRecipe = false;
    r.operations.first().inInventory = true;
    // With both ingredients marked as not in the recipe, only the inventory bonus of 1.5 remains;
    // the last case below sets one of them back and gets 3.
    r.operations.last().inRecipe = false;
    // 40 + 5 + 7 + bio + 4 − 4 − 3 + 1.5 (inventory only)
    QVN_COMPARE_NEAR(wafterRecommendationRankScore(r, 0, false), 40 + 5 + 7 + 0.8 + 4 - 4 - 3 + 1.5, 1e-9);
    // The paths differ in one term: a biological gain of 0.1 is worth 8 × 0.1 on the balanced path
    // and 25 × 0.1 on the HNV path, so the totals are 51.3 and 53.
    QVN_COMPARE_NEAR(wafterRecommendationRankScore(r, 1, false), 40 + 5 + 7 + 2.5 + 4 - 4 - 3 + 1.5, 1e-9);
    // Under a blocker a balance goal gains 50 like the mechanical goals; a soluble goal loses 200.
    QVN_COMPARE_NEAR(wafterRecommendationRankScore(r, 0, true), 40 + 5 + 7 + 0.8 + 4 - 4 - 3 + 1.5 + 50, 1e-9);
    r.goalId = QStringLiteral("goal_hnv_soluble_signal");
    r.operations.last().inRecipe = true;
    // The total is -145.5, so under a blocker a soluble goal falls behind any mechanical one,
    // however good its other terms are.
    QVN_COMPARE_NEAR(wafterRecommendationRankScore(r, 1, true), 40 + 5 + 7 + 2.5 + 4 - 4 - 3 + 3 - 200, 1e-9);
}

void TestBoilieToWafterAdvisor::ranking()
{
    // Two entries share the score of 50, so the fingerprint has to decide between them; five
    // entries also exceed the limit of three.
    const QList<WafterDevelopmentRecommendation> accepted{
        ranked("goal_hnv_soluble_signal", 90, "d"), ranked("goal_mechanical_balance", 50, "c"),
        ranked("goal_mechanical_structure", 50, "a"), ranked("goal_balanced_release", 70, "b"),
        ranked("goal_mechanical_balance", 10, "e")};
    auto fingerprints = [](const QList<WafterDevelopmentRecommendation> &list) {
        QString text;
        for (const WafterDevelopmentRecommendation &r : list)
            text += r.fingerprint;
        return text;
    };
    // Scores 90 and 70 lead, then "a" comes before "c" at 50 and takes the last place.
    QCOMPARE(fingerprints(rankWafterRecommendations(accepted, false)), QStringLiteral("dba"));
    // Blocked: only goals that name balance, mechanics or structure, "goal_balanced_release" among them.
    QCOMPARE(fingerprints(rankWafterRecommendations(accepted, true)), QStringLiteral("bac"));
    // If no goal fits the blocker, the filter would leave nothing. The full list is then ranked as
    // usual, so "y" with score 2 comes before "x" with 1.
    const QList<WafterDevelopmentRecommendation> soluble{ranked("goal_hnv_soluble_signal", 1, "x"),
                                                         ranked("goal_hnv_soluble_signal", 2, "y")};
    QCOMPARE(fingerprints(rankWafterRecommendations(soluble, true)), QStringLiteral("yx"));
}

void TestBoilieToWafterAdvisor::debugLines()
{
    // The switch and the log capture have to be in place before the first call, and both last
    // until the end of the test.
    ScopedSwitch on("QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG", "1");
    LogCapture log("qvn.analysis.hookbait.advisor");
    AdvisorSetup off;
    off.request.optIn = false;
    // The result is not needed; the call is made for its log line.
    off.advise();
    AdvisorSetup aligned;
    aligned.alignHnv();
    // With both paths aligned nothing is proposed or dry-run, so the counts in the expected line
    // are all 0.
    aligned.candidate.balancedProfile->readiness = HookbaitReadiness::Aligned;
    const BoilieToWafterAdvice advice = aligned.advise();

    const QStringList lines = log.linesContaining(QStringLiteral("[QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG]"));
    // One line per call, and a refusal gives a short form with its reason instead of the counts.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("[QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG] reason=opt_in_off applicable=0"));
    // The line is compared in full, so the names and the order of the fields are fixed; the
    // fingerprint is cut to its first 12 characters.
    QCOMPARE(lines.at(1), QStringLiteral("[QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG] methodology=boilie_to_wafter_advisor_4.10k.2 "
                                         "baselineReused=true proposals=0 rejected=0 dryRuns=0 displayed=0 "
                                         "fingerprint=")
                              + advice.advisorFingerprint.left(12));
}

QTEST_GUILESS_MAIN(TestBoilieToWafterAdvisor)
#include "TestBoilieToWafterAdvisor.moc"
