// The hook-bait evidence chain that every wafter and pop-up analysis runs, and so
// every optimizer trial pays for: release evidence, the balanced and HNV target
// profiles, the dual performance, the biological snapshot and the time model, for a
// 24-line pop-up and a 24-line wafter with their analysis values already computed,
// and the explanation set the insights view builds over the pop-up's results.
#include "analysis/physics/BaitPhysics.h"
#include "analysis/hookbait/HookbaitBiologicalSnapshot.h"
#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "advisor/wafter/HookbaitExplanationEntries.h"
#include "analysis/hookbait/HookbaitReleaseEvidenceModel.h"
#include "analysis/hookbait/HookbaitTargetProfiles.h"
#include "analysis/hookbait/HookbaitTimeModelBuilder.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "core/Recipe.h"

#include <benchmark/benchmark.h>

namespace {

// Measures a chain of models in which later steps read the results of earlier ones: release
// evidence, two target profiles, dual performance, biological snapshot and time model. Hookbait
// supplies a recipe with hand-set analysis values, and buildChain runs the full order for bait
// kind 1 (wafter) or 2 (pop-up). Built prepares the intermediate results of a wafter once, so that
// a later model can be timed alone. Most inputs carry raw pointers, so the hook bait and the
// earlier results must stay alive while a model runs.
constexpr int kDryLines = 20;
constexpr int kLiquidLines = 4;

// Recipe lines and analysis values are set independently. Nothing here derives the insight from
// the lines, so a changed line leaves the scores as they are, and the time of the analysis itself
// stays out of the measurements.
struct Hookbait
{
    Recipe recipe;
    RecipeCompositionInsight insight;
    BaitPhysicsEstimate physics;
    RecipeConfidence confidence;
    int baitKind = 1;

    // `kind` selects the buoyancy and physics values as well as the stored bait kind. Only 2 gives
    // the pop-up numbers; any other value gets the wafter ones.
    explicit Hookbait(int kind) : baitKind(kind)
    {
        // Names that hit the keyword groups now and then, as a real mix does.
        const QStringList stems{QStringLiteral("fishmeal"), QStringLiteral("krill_hydrolysate"),
                                QStringLiteral("brewers_yeast"), QStringLiteral("semolina"),
                                QStringLiteral("liver_extract"), QStringLiteral("milk_protein")};
        for (int i = 0; i < kDryLines + kLiquidLines; ++i) {
            RecipeLine line;
            const bool liquid = i >= kDryLines;
            line.ingredientId = QStringLiteral("%1_%2").arg(stems.at(i % stems.size())).arg(i);
            line.name = QStringLiteral("Ingredient %1").arg(i);
            line.type = liquid ? RecipeLineType::Liquid : RecipeLineType::Dry;
            // Twenty dry lines of 50 g make up the 1000 g base; the four liquids add 60 g on top.
            line.gramsPerKg = liquid ? 15.0 : 1000.0 / kDryLines;
            recipe.items << line;
        }
        recipe.name = QStringLiteral("Bench hook bait");
        recipe.extraWaterMlPerKg = 60.0;
        // Two scales meet in this block. Solubility, porosity, leakage and the like are fractions
        // of 1, while structure, attraction and buoyancy are points out of 100, which buildChain
        // divides before handing them to the target profiles.
        insight.solubilityScore = 0.55;
        insight.porosityScore = 0.5;
        insight.leakageScore = 0.45;
        insight.waterAbsorptionScore = 0.6;
        insight.hydrationDemand = 0.6;
        insight.structureScore = 58.0;
        insight.attractionScore = 62.0;
        insight.buoyancyScore = kind == 2 ? 74.0 : 40.0;
        // A wafter has no pop-up class, marked by -1. buildChain reads this score only for kind 2,
        // so the marker is never scaled into -0.01.
        insight.popupBuoyancyClassScore = kind == 2 ? 81.0 : -1.0;
        insight.finishedProteinPct = 38.0;
        insight.finishedProteinCoverage01 = 0.85;
        insight.digestibilityScore = 0.68;
        insight.aminoLimiting.valid = true;
        insight.aminoLimiting.coverage = 0.7;
        insight.aminoLimiting.avgConfidence = 0.6;
        insight.freeAminoSignal.detected = true;
        insight.freeAminoSignal.signal = 0.42;
        insight.freeAminoSignal.freeScore = 0.3;
        insight.freeAminoSignal.peptideScore = 0.5;
        insight.freeAminoSignal.hydrolysateGrams = 50.0;
        insight.freeAminoSignal.topContributors = QStringList{QStringLiteral("Ingredient 1")};
        // The values are positional, so they have to follow the field order of
        // BaitPhysicsEstimate.
        physics = {kind == 2 ? 74.0 : 52.0, 48.0, kind == 2 ? 74.0 : 96.0, false};
        confidence.overall = 0.68;
    }
};

/** The six model results of one hook bait. */
struct ChainResults
{
    HookbaitReleaseEvidence release;
    HookbaitTargetProfileResult balanced;
    HookbaitTargetProfileResult hnv;
    HookbaitDualPerformance dual;
    HookbaitBiologicalSnapshot snapshot;
    HookbaitTimeModel time;
};

/** The six models in the composition analysis's order. */
ChainResults buildChain(const Hookbait &h)
{
    // This input takes the whole RecipeConfidence object, whereas the later models get a pointer
    // to its overall number alone.
    HookbaitReleaseEvidenceInput releaseInput;
    releaseInput.recipe = &h.recipe;
    releaseInput.insight = &h.insight;
    releaseInput.physics = &h.physics;
    releaseInput.recipeConfidence = &h.confidence;
    releaseInput.baitKind = h.baitKind;
    ChainResults r;
    r.release = buildHookbaitReleaseEvidence(releaseInput);

    HookbaitTargetProfileInput profileInput;
    profileInput.baitKind = h.baitKind;
    // The evidence is copied into the profile input, unlike the later inputs, which point at
    // `r.release`.
    profileInput.releaseEvidence = r.release;
    profileInput.physicsBalance01 = h.physics.balanceScore / 100.0;
    profileInput.leakage01 = h.insight.leakageScore;
    profileInput.attraction01 = h.insight.attractionScore / 100.0;
    profileInput.freeAminoSignal = h.insight.freeAminoSignal.signal;
    // For the pop-up this yields a lift of 0.74 and a stability of 0.81. For a wafter both fields
    // keep their defaults.
    if (h.baitKind == 2) {
        profileInput.popupLift01 = h.insight.buoyancyScore / 100.0;
        profileInput.popupStability01 = h.insight.popupBuoyancyClassScore / 100.0;
    }
    // One input serves both calls; only the first argument differs, 0 for the balanced profile and
    // 1 for the HNV one.
    r.balanced = evaluateHookbaitTargetProfiles(0, profileInput);
    r.hnv = evaluateHookbaitTargetProfiles(1, profileInput);

    // The three remaining inputs store the address of this local, so it has to live until the time
    // model has been built.
    const double confidence = h.confidence.overall;
    HookbaitDualPerformanceInput dualInput;
    dualInput.baitKind = baitTypeFromInt(h.baitKind);
    dualInput.insight = &h.insight;
    dualInput.physics = &h.physics;
    // These pointers lead into `r`, so the release evidence and both profiles must already be
    // filled in at this point.
    dualInput.releaseEvidence = &r.release;
    dualInput.balancedProfile = &r.balanced;
    dualInput.hnvProfile = &r.hnv;
    dualInput.recipeConfidence = &confidence;
    dualInput.recipe = &h.recipe;
    r.dual = buildHookbaitDualPerformance(dualInput);

    HookbaitBiologicalSnapshotInput snapshotInput;
    snapshotInput.baitKind = h.baitKind;
    snapshotInput.insight = &h.insight;
    snapshotInput.releaseEvidence = &r.release;
    snapshotInput.recipeConfidence = &confidence;
    r.snapshot = buildHookbaitBiologicalSnapshot(snapshotInput);

    // The time model comes last because it reads both the dual performance and the snapshot built
    // just above.
    HookbaitTimeModelInput timeInput;
    timeInput.baitKind = baitTypeFromInt(h.baitKind);
    timeInput.insight = &h.insight;
    timeInput.physics = &h.physics;
    timeInput.releaseEvidence = &r.release;
    timeInput.dualPerformance = &r.dual;
    timeInput.biologicalSnapshot = &r.snapshot;
    timeInput.recipeConfidence = &confidence;
    r.time = buildHookbaitTimeModel(timeInput);

    return r;
}

/** Runs the chain; returns a checksum so nothing is optimised away. */
qsizetype runChain(const Hookbait &h)
{
    // The full chain is rebuilt on each call, including the preparation of its inputs, so both are
    // part of the time reported by the chain benchmarks. The sum takes one size from each of the
    // six results.
    const ChainResults r = buildChain(h);
    return r.release.fingerprint.size() + r.balanced.targets.size() + r.hnv.failedGates.size()
           + r.dual.fingerprint.size() + r.snapshot.evidence.size() + r.time.checkpoints.size();
}

void BM_HookbaitModelsPopup(benchmark::State &state)
{
    const Hookbait popup(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(runChain(popup));
}
BENCHMARK(BM_HookbaitModelsPopup)->Unit(benchmark::kMicrosecond);

void BM_HookbaitModelsWafter(benchmark::State &state)
{
    const Hookbait wafter(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(runChain(wafter));
}
BENCHMARK(BM_HookbaitModelsWafter)->Unit(benchmark::kMicrosecond);

/** The release evidence alone: the one model that walks the recipe lines. */
void BM_HookbaitReleaseEvidence(benchmark::State &state)
{
    const Hookbait wafter(1);
    // The input is filled once, outside the loop, and points into `wafter`, which lives until the
    // function returns.
    HookbaitReleaseEvidenceInput input;
    input.recipe = &wafter.recipe;
    input.insight = &wafter.insight;
    input.physics = &wafter.physics;
    input.recipeConfidence = &wafter.confidence;
    input.baitKind = wafter.baitKind;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildHookbaitReleaseEvidence(input));
}
BENCHMARK(BM_HookbaitReleaseEvidence)->Unit(benchmark::kMicrosecond);

/** Each later model on its own, over the results of the models before it. */
struct Built
{
    Hookbait wafter{1};
    HookbaitReleaseEvidence release;
    HookbaitTargetProfileInput profileInput;
    HookbaitTargetProfileResult balanced;
    HookbaitTargetProfileResult hnv;
    HookbaitDualPerformance dual;
    HookbaitBiologicalSnapshot snapshot;
    // Kept as a member because the dual, snapshot and time inputs point at it. It repeats the
    // overall confidence that Hookbait sets, and its initializer has run before the constructor
    // body takes its address.
    double confidence = 0.68;

    // Follows the order of buildChain up to the snapshot; the time model is left to its own
    // benchmark. Each assignment has to come before the call that reads it.
    Built()
    {
        HookbaitReleaseEvidenceInput input;
        input.recipe = &wafter.recipe;
        input.insight = &wafter.insight;
        input.physics = &wafter.physics;
        input.recipeConfidence = &wafter.confidence;
        input.baitKind = 1;
        release = buildHookbaitReleaseEvidence(input);
        profileInput.baitKind = 1;
        profileInput.releaseEvidence = release;
        // Only the balance is given here. Leakage, attraction and the free amino signal keep their
        // defaults, so the profiles can differ from those buildChain computes for the same wafter.
        profileInput.physicsBalance01 = 0.96;
        balanced = evaluateHookbaitTargetProfiles(0, profileInput);
        hnv = evaluateHookbaitTargetProfiles(1, profileInput);
        // dualInput points at `release`, `balanced` and `hnv`, so this call has to follow the
        // three assignments above.
        dual = buildHookbaitDualPerformance(dualInput());
        // Positional values: bait kind, insight, release evidence, confidence and a closing flag.
        // buildChain names the first four and leaves the flag at its default.
        snapshot = buildHookbaitBiologicalSnapshot({1, &wafter.insight, &release, &confidence, false});
    }

    // Returns pointers into this object, so the Built it is called on must outlive the input.
    // Unlike buildChain it leaves `recipe` at its default.
    HookbaitDualPerformanceInput dualInput() const
    {
        HookbaitDualPerformanceInput in;
        in.baitKind = BaitType::Wafter;
        in.insight = &wafter.insight;
        in.physics = &wafter.physics;
        in.releaseEvidence = &release;
        in.balancedProfile = &balanced;
        in.hnvProfile = &hnv;
        in.recipeConfidence = &confidence;
        return in;
    }
};

// One iteration evaluates both profiles, so the reported time is that of the pair, not of a single
// evaluation.
void BM_HookbaitTargetProfilesBoth(benchmark::State &state)
{
    const Built built;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateHookbaitTargetProfiles(0, built.profileInput));
        benchmark::DoNotOptimize(evaluateHookbaitTargetProfiles(1, built.profileInput));
    }
}
BENCHMARK(BM_HookbaitTargetProfilesBoth)->Unit(benchmark::kMicrosecond);

void BM_HookbaitDualPerformance(benchmark::State &state)
{
    const Built built;
    const HookbaitDualPerformanceInput input = built.dualInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildHookbaitDualPerformance(input));
}
BENCHMARK(BM_HookbaitDualPerformance)->Unit(benchmark::kMicrosecond);

void BM_HookbaitBiologicalSnapshot(benchmark::State &state)
{
    const Built built;
    // The same positional order as in the Built constructor; the pointers stay valid because
    // `built` is declared first and lives through the loop.
    const HookbaitBiologicalSnapshotInput input{1, &built.wafter.insight, &built.release, &built.confidence, false};
    for (auto _ : state)
        benchmark::DoNotOptimize(buildHookbaitBiologicalSnapshot(input));
}
BENCHMARK(BM_HookbaitBiologicalSnapshot)->Unit(benchmark::kMicrosecond);

void BM_HookbaitTimeModel(benchmark::State &state)
{
    const Built built;
    HookbaitTimeModelInput input;
    input.baitKind = BaitType::Wafter;
    input.insight = &built.wafter.insight;
    input.physics = &built.wafter.physics;
    input.releaseEvidence = &built.release;
    input.dualPerformance = &built.dual;
    input.biologicalSnapshot = &built.snapshot;
    input.recipeConfidence = &built.confidence;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildHookbaitTimeModel(input));
}
BENCHMARK(BM_HookbaitTimeModel)->Unit(benchmark::kMicrosecond);

// What the insights view asks for under a pop-up analysis: the capped, fingerprinted
// explanation set over all of its model results.
void BM_HookbaitExplanationsPopup(benchmark::State &state)
{
    const Hookbait popup(2);
    // The chain runs once before the timed loop, so only the building of the explanations is
    // measured. `r` must stay in scope, as the input points at its members.
    const ChainResults r = buildChain(popup);
    HookbaitExplanationInput input;
    input.context = HookbaitExplanationContext::NativePopupCurrent;
    input.baitType = 2;
    // The mechanical and biological parts both sit inside the dual result, which is not passed as
    // a whole.
    input.mechanical = &r.dual.mechanical;
    input.biological = &r.dual.biological;
    input.releaseEvidence = &r.release;
    input.balancedProfile = &r.balanced;
    input.hnvProfile = &r.hnv;
    input.timeModel = &r.time;
    int items = 0;
    for (auto _ : state) {
        const HookbaitExplanationSet set = buildHookbaitExplanations(input);
        // Counts kept and suppressed entries together: 10 kept and 3 suppressed would report 13.
        // The variable lives outside the loop so that the counter can show the last iteration's
        // value.
        items = int(set.items.size() + set.suppressedNoiseCount);
        benchmark::DoNotOptimize(set.fingerprint);
    }
    state.counters["builtItems"] = items;
}
BENCHMARK(BM_HookbaitExplanationsPopup)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
