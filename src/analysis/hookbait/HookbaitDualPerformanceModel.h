#pragma once

#include "analysis/amino/gen31/AminoGen31HybridResult.h"
#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/hookbait/HookbaitEvidenceGroups.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"

#include <QList>
#include <QString>

struct BaitPhysicsEstimate;
struct HookbaitReleaseEvidence;
struct HookbaitTargetProfileResult;
struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** What the dual performance reads; every pointer is borrowed and may be null. */
struct HookbaitDualPerformanceInput
{
    BaitType baitKind = BaitType::Boilie;
    const RecipeCompositionInsight *insight = nullptr;
    const BaitPhysicsEstimate *physics = nullptr;
    /** Null when the release evidence was not built. */
    const HookbaitReleaseEvidence *releaseEvidence = nullptr;
    const HookbaitTargetProfileResult *balancedProfile = nullptr;
    const HookbaitTargetProfileResult *hnvProfile = nullptr;
    /** The recipe confidence's overall value, 0..1; null when none was evaluated. */
    const double *recipeConfidence = nullptr;
    /** Read only by the GEN 3.1 amino route. */
    const Recipe *recipe = nullptr;
    const IngredientCatalog *catalog = nullptr;
    const InsightConfig *insightConfig = nullptr;
    /** Score a boilie as a hook bait. */
    bool boilieAuditEnabled = false;
};

/** The parts of a GEN 3.1 amino result that the biological route checks. */
struct HookbaitGen31GroupEntry
{
    /** One of the up to three most limiting groups. */
    bool flagged = false;
    double value = 0.0;
};

struct HookbaitGen31RouteEvidence
{
    QString methodologyId;
    /** Non-finite or negative amino values in the input. */
    bool inputError = false;
    /** 0 for a usable result. */
    int status = 0;
    /** At least one essential group was flagged as limiting. */
    bool hasFlaggedResult = false;
    double coverage01 = 0.0;
    QList<HookbaitGen31GroupEntry> essentialGroups;
};

/**
 * The mechanical and the biological 0..100 scores of a hook bait, each from four
 * weighted evidence groups and one gate, with availability, confidence,
 * contributions, adjustments, evidence, strengths and limiting factors. Never
 * fails: missing inputs give insufficient_evidence or not_applicable. Reentrant;
 * the biological dimension carries the amino route it took (`aminoRouteId`).
 */
HookbaitDualPerformance buildHookbaitDualPerformance(const HookbaitDualPerformanceInput &input);

/** The mechanical dimension; `release` stands in as a default record when none was built. */
HookbaitPerformanceDimension computeHookbaitMechanicalDimension(BaitType baitKind, const BaitPhysicsEstimate *physics,
                                                                const HookbaitReleaseEvidence &release,
                                                                const RecipeCompositionInsight *insight,
                                                                const double *recipeConfidence,
                                                                bool boilieAuditEnabled);

/** The biological dimension; recipe, catalog and options feed only the GEN 3.1 amino route. */
HookbaitPerformanceDimension computeHookbaitBiologicalDimension(BaitType baitKind,
                                                                const HookbaitReleaseEvidence &release,
                                                                const RecipeCompositionInsight *insight,
                                                                const double *recipeConfidence, bool boilieAuditEnabled,
                                                                const Recipe *recipe, const IngredientCatalog *catalog,
                                                                const InsightConfig *insightConfig);

/**
 * Checks a GEN 3.1 result for use by the nutritional group: sets `routeId` and,
 * when the result is supported, valid and has flagged groups, fills `aminoOverride`
 * (coverage, mean of the flagged values) and returns true.
 */
bool selectHookbaitAminoRoute(const HookbaitGen31RouteEvidence &result, HookbaitAminoRouteOverride *aminoOverride,
                              QString *routeId);

/**
 * What the amino route reads of a GEN 3.1 hybrid run: its methodology id; an
 * input error when the run was rejected for a non-finite or negative amino
 * value; status 0 only for an eligible, not rejected run (else the eligibility
 * code, or 1 when rejected); a flagged result when it ranked a limiting group;
 * the coverage as the mean full coverage of the ten groups; one entry per group,
 * flagged when limiting, its value the ratio to the reference (NaN when unknown).
 */
HookbaitGen31RouteEvidence hookbaitGen31RouteEvidenceOf(const AminoGen31::HybridResult &run);

/** The GEN 3.1 hybrid run of `recipe` on `catalog` (no stock rows), as the amino route reads it. */
HookbaitGen31RouteEvidence hookbaitGen31RouteEvidence(const Recipe &recipe, const IngredientCatalog &catalog,
                                                      const InsightConfig &config);

/** "prefix|methodology|baitType|mech|bio|mechAvail|bioAvail" (scores with six decimals), hashed. */
QString hookbaitDualPerformanceFingerprint(const QString &prefix, const QString &methodologyId, double mechanical100,
                                           double biological100, int mechanicalAvailability,
                                           int biologicalAvailability, BaitType baitKind);

/** "available", "confidence_limited", "insufficient_evidence"; 3 and every other value "not_applicable". */
QString hookbaitAvailabilityName(int availability);

/** Appends one group contribution (points = score × weight × 100) and returns the points. */
double appendHookbaitGroupContribution(QList<HookbaitGroupContribution> &contributions, const QString &groupId,
                                       double score01, double effectiveScore01, double localCap01, bool localCapApplied,
                                       double weight);

/** Appends one adjustment (delta = after − before) and returns `after`. */
double appendHookbaitScoreAdjustment(QList<HookbaitScoreAdjustment> &adjustments, const QString &adjustmentId,
                                     qint32 kind, double before, double after, const QString &reasonCode);

/** Whether the biological route consults the GEN 3.1 amino model; off by default. */
bool isHookbaitGen31AminoRouteEnabled();
/** Test hook: turns the GEN 3.1 amino route on or off for the whole process. */
void setHookbaitGen31AminoRouteEnabled(bool enabled);
