#pragma once

#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "core/Ingredient.h"
#include "core/RecipeLineType.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct InsightConfig;
struct Recipe;

/*
 * The records of the boilie-to-wafter advisor: its request and result, the two
 * development paths with their recommendations, the candidate snapshots they
 * compare, the formulation operations and proposals behind them, and what
 * one path reads while it is built. Amounts are g per kg of the recipe, the
 * unit of recipe lines.
 */

/** What a path could not recommend, or 0 when it recommends something. */
enum class WafterDevelopmentPathStatus : int {
    None = 0,
    AlreadyAligned = 1,
    NoSafeImprovement = 2,
    InsufficientEvidence = 3,
    NoEligibleIngredient = 4,
    MechanicalBlocker = 5,
};

enum class WafterRecommendationPriority : int {
    Critical = 0,
    High = 1,
    Medium = 2,
    Low = 3,
};

/** Where an operation's ingredient is found. */
enum class WafterCandidateAvailability : int {
    InRecipe = 0,
    InInventory = 1,
    AvailableInCatalog = 2,
    NotInInventory = 3,
};

enum class WafterOperationKind : int {
    Increase = 0,
    Reduce = 1,
    Add = 2,
    Replace = 3,
    Review = 4,
};

/** One focus metric before and after a proposal. */
struct WafterMetricDelta
{
    QString metricId;
    double before = 0.0;
    double after = 0.0;
    bool known = false;
};

/** What the advisor reads of one candidate analysis. */
struct WafterCandidateSnapshot
{
    QString candidateFingerprint;
    int balancedReadiness = 0;
    bool balancedMandatoryPassed = false;
    /** Failed mandatory gate ids, e.g. "physics_balance". */
    QStringList balancedFailedGates;
    int hnvReadiness = 0;
    bool hnvMandatoryPassed = false;
    QStringList hnvFailedGates;
    double mechanicalScore100 = 0.0;
    int mechanicalAvailability = 3;
    double mechanicalConfidence = 0.0;
    /** Group points plus adjustment deltas add up to score100 (1e-6). */
    bool mechanicalReconciled = false;
    double biologicalScore100 = 0.0;
    int biologicalAvailability = 3;
    double biologicalConfidence = 0.0;
    bool biologicalReconciled = false;
    double physicsBalance01 = 0.0;
    double solubleReleasePotential01 = 0.0;
    double structuralBreakdownRisk01 = 0.0;
    double structuralRetentionEvidence01 = 0.0;
    double releaseQuality01 = 0.0;
    QList<WafterMetricDelta> metricDeltas;
    QString timeTrajectoryFingerprint;
    QStringList timeLimitations;
    QString fingerprint;
};

/** One formulation change of a proposal. */
struct WafterFormulationOperation
{
    QString ingredientId;
    /** Shown on the card and used as the name of a new recipe line. */
    QString displayName;
    int kind = int(WafterOperationKind::Review);
    double currentAmount = 0.0;
    /** Signed change, g/kg. */
    double delta = 0.0;
    /** max(current + delta, 0). */
    double projectedAmount = 0.0;
    /** 1 for a liquid line. */
    int liquid = 0;
    bool inRecipe = false;
    bool inInventory = false;
    bool inCatalog = false;
    int availability = int(WafterCandidateAvailability::AvailableInCatalog);
    /** SHA-1 hex of id, kind, delta and liquid flag: what makes two operations the same. */
    QString token;
};

/** An accepted proposal of a path, proven by a dry run (or the review placeholder). */
struct WafterDevelopmentRecommendation
{
    QString recommendationId;
    int targetKind = 0;
    int priority = int(WafterRecommendationPriority::Medium);
    QString goalId;
    QList<WafterFormulationOperation> operations;
    QStringList focusMetricIds;
    QStringList reasonIds;
    QStringList limitations;
    WafterCandidateSnapshot projected;
    WafterCandidateSnapshot baseline;
    double improvementScore = 0.0;
    double mechanicalDelta01 = 0.0;
    double biologicalDelta01 = 0.0;
    bool gateImproved = false;
    bool gatePassed = false;
    bool breakdownBelowLimit = false;
    bool dryMassPreserved = false;
    bool liquidBasisPreserved = true;
    double confidence01 = 0.0;
    double rankScore = 0.0;
    QString fingerprint;
};

/** The way toward one target profile: where it stands and what would move it. */
struct WafterDevelopmentPath
{
    /** 0 balanced, 1 hnv. */
    int targetKind = 0;
    int currentReadiness = 0;
    int projectedReadiness = 0;
    bool gatesCurrentlyPassed = false;
    bool gatesProjectedPassed = false;
    int status = int(WafterDevelopmentPathStatus::None);
    /** At most three, best first. */
    QList<WafterDevelopmentRecommendation> recommendations;
    QStringList limitations;
    QStringList nonClaims;
    QString fingerprint;
};

/** The advisor's argument; every pointer is borrowed and may be null. */
struct BoilieToWafterAdviceRequest
{
    const Recipe *recipe = nullptr;
    const BoilieWafterCandidateAnalysis *candidate = nullptr;
    /** Where candidate ingredients are looked up; null limits them to the recipe's own lines. */
    const IngredientCatalog *catalog = nullptr;
    /** The rows the candidate was computed with; also the inventory test. */
    const QList<InventoryIngredientRow> *ingredientRows = nullptr;
    const InsightConfig *config = nullptr;
    bool optIn = false;
};

/** The advisor's result for one boilie. */
struct BoilieToWafterAdvice
{
    bool applicable = false;
    /** The candidate's availability; 3 on refusal. */
    int availability = 3;
    double confidence01 = 0.0;
    WafterDevelopmentPath balancedPath;
    WafterDevelopmentPath hnvPath = [] {
        WafterDevelopmentPath path;
        path.targetKind = 1;
        return path;
    }();
    QStringList limitations;
    QStringList nonClaims;
    QString methodologyId = QStringLiteral("boilie_to_wafter_advisor_4.10k.2");
    QString sourceCandidateFingerprint;
    QString advisorFingerprint;
    bool baselineReused = false;
    int proposalCount = 0;
    int rejectedCount = 0;
    int dryRunCount = 0;
    int displayedCount = 0;
    int proposalLimit = 24;
    int dryRunLimit = 18;
    int recommendationLimit = 3;
    /** One id per refused proposal, in order of refusal, balanced path first. */
    QStringList proposalRejectionIds;
};

/** A candidate ingredient of one role list. */
struct WafterCandidateIngredient
{
    QString ingredientId;
    QString displayName;
    RecipeLineType lineKind = RecipeLineType::Dry;
    /** Into the request's catalog; never null for a registered candidate. */
    const Ingredient *ingredient = nullptr;
    bool inRecipe = false;
    bool inInventory = false;
};

/** The four role lists of one path, each sorted recipe first, then inventory, then catalog. */
struct WafterCandidateLists
{
    QList<WafterCandidateIngredient> buoyancyAids;
    QList<WafterCandidateIngredient> binders;
    QList<WafterCandidateIngredient> solubleFoods;
    /** Dry recipe lines of at least 20 g/kg that can give up mass. */
    QList<WafterCandidateIngredient> carriers;
};

/** The dose bounds of one ingredient, g/kg. */
struct WafterDosageWindow
{
    bool valid = false;
    double minAmount = 0.0;
    double maxAmount = 0.0;
    /** Neither usage value was known, or a flavour had no maximum. */
    bool boundsFromDefaults = false;
    /** "dosage_evidence_missing_flavour" or "dosage_bounds_invalid" when invalid. */
    QString reasonId;
};

/** One or two operations aimed at one goal of a path. */
struct WafterDevelopmentProposal
{
    QString goalId;
    QStringList focusMetricIds;
    QStringList reasonIds;
    QList<WafterFormulationOperation> operations;
    int priority = int(WafterRecommendationPriority::Medium);
};

/** What one development path reads and updates. */
struct WafterPathContext
{
    /** The snapshot of the candidate passed in. */
    const WafterCandidateSnapshot *baseline = nullptr;
    /** The advice being built: availability, confidence, non-claims and counters. */
    BoilieToWafterAdvice *advice = nullptr;
    const Recipe *recipe = nullptr;
    const BoilieToWafterAdviceRequest *request = nullptr;
    /** The analysis of one dry run; empty means `analyzeBoilieAsWafterCandidate`. */
    std::function<BoilieWafterCandidateAnalysis(const BoilieWafterCandidateInput &)> dryRun;
};
