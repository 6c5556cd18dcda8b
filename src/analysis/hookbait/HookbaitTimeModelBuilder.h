#pragma once

#include "analysis/results/HookbaitTimeModel.h"
#include "core/BaitType.h"

#include <QString>

struct BaitPhysicsEstimate;
struct HookbaitBiologicalSnapshot;
struct HookbaitDualPerformance;
struct HookbaitReleaseEvidence;
struct RecipeCompositionInsight;

enum class HookbaitTimeCheckpointId : qint32 { Initial = 0, Hour6 = 1, Hour12 = 2, Hour24 = 3 };
enum class HookbaitBuoyancyBasis : qint32 { WafterBalanceSuitability = 0, PopupLiftSuitability = 1 };
enum class HookbaitSurfaceClass : qint32 { Firm = 0, SlightlySoftened = 1, Softened = 2, StronglySoftened = 3, Unavailable = 4 };
enum class HookbaitCoreClass : qint32 { Stable = 0, ModeratelyWeakened = 1, Weak = 2, FailureRisk = 3, Unavailable = 4 };
enum class HookbaitReleaseClass : qint32 {
    InitialSignal = 0,
    Strong = 1,
    Sustained = 2,
    Declining = 3,
    LowRemaining = 4,
    Unavailable = 5,
};
enum class HookbaitStructuralUse : qint32 {
    StructurallySuitable = 0,
    SuitableWithSoftening = 1,
    ReducedStructuralReliability = 2,
    StructuralFailureRisk = 3,
    Unavailable = 4,
};

/** What the time model reads; every pointer is borrowed and may be null. */
struct HookbaitTimeModelInput
{
    BaitType baitKind = BaitType::Boilie;
    const RecipeCompositionInsight *insight = nullptr;
    /** Its balance score (0..100) is read. */
    const BaitPhysicsEstimate *physics = nullptr;
    const HookbaitReleaseEvidence *releaseEvidence = nullptr;
    const HookbaitDualPerformance *dualPerformance = nullptr;
    const HookbaitBiologicalSnapshot *biologicalSnapshot = nullptr;
    /** The recipe confidence's overall value, 0..1; null when none was evaluated. */
    const double *recipeConfidence = nullptr;
    /** Evaluate a boilie as a hook bait. */
    bool boilieAuditEnabled = false;
};

/**
 * The uncalibrated behaviour of a hook bait over one day in a fixed reference
 * environment: surface softening, core integrity, retention, release and effective
 * buoyancy at the initial, 6, 12 and 24 hour checkpoints, with classes, strengths,
 * risks, the ten non-claims and fingerprints. Its confidence never exceeds 0.55; a
 * usable result is confidence_limited. Never fails; pure.
 */
HookbaitTimeModel buildHookbaitTimeModel(const HookbaitTimeModelInput &input);

/** The stored word of the kind: "boilie", "wafter" or "popup". */
QString hookbaitBaitKindName(BaitType baitKind);
/** "popup_lift_suitability" for 1, else "wafter_balance_suitability". */
QString hookbaitBuoyancyBasisName(int basis);
/** "initial", "hour6", "hour12", "hour24"; every other value "initial". */
QString hookbaitTimeCheckpointName(int checkpoint);
/** "structurally_suitable" … "structural_failure_risk" for 0..3; else "unavailable". */
QString hookbaitStructuralUseName(int use);
