#pragma once

#include <QMetaType>
#include <QString>

/** Predicted lift (pop-ups) or relative buoyancy (wafters) of a hook bait. */
enum class HookbaitLiftClass : int {
    NotApplicable = 0,
    Unknown = 1,
    Weak = 2,
    Moderate = 3,
    Strong = 4,
};

/** How well the hook-bait prediction is backed by ingredient physics data. */
enum class HookbaitPhysicsConfidence : int {
    Unknown = 0,
    Low = 1,
    Medium = 2,
    High = 3,
};

/** Qualitative limits of a hook-bait prediction, as bits of `limitationFlags`. */
enum HookbaitLimitation : int {
    HookbaitLimitationQualitativePrediction = 1,
    HookbaitLimitationNoPhysicalForce = 2,
    HookbaitLimitationNoHookWeightModel = 4,
    HookbaitLimitationNoDiameterPhysics = 8,
    HookbaitLimitationSparsePhysicsMetadata = 16,
    HookbaitLimitationHeuristicDominant = 32,
    HookbaitLimitationNoCalibratedTarget = 64,
};

/**
 * Hook-bait physics diagnosis of one recipe: which ingredients back the
 * lift or buoyancy prediction with data, the lift class, the confidence and
 * the qualitative limits, and which hook-bait target applies. Filled by the
 * diagnosis; shown by the hook-bait setup and performance cards and frozen at
 * batch commit. The default describes a boilie with nothing diagnosed.
 */
struct HookbaitSetupSnapshot
{
    /** A `BaitType` value: 0 boilie, 1 wafter, 2 pop-up. */
    int baitKind = 0;
    /** "boilie", "wafter" or "popup". */
    QString effectiveType = QStringLiteral("boilie");
    bool isHookbait = false;
    bool isPopup = false;
    bool isWafter = false;
    /** Always equal to `isHookbait`. */
    bool physicsApplicable = false;
    /** A `HookbaitLiftClass` value. */
    int liftClass = 0;
    /** Buoyancy and density tendency, 0..1; meaningful only with their known flags. */
    double buoyancy01 = 0.0;
    double density01 = 0.0;
    bool buoyancyKnown = false;
    bool densityKnown = false;
    /** A pop-up buoyancy ingredient with an explicit factor of at least 0.25 is present. */
    bool explicitLiftSupport = false;
    /** A pop-up buoyancy ingredient recognised without such a factor is present. */
    bool estimatedLiftSupport = false;
    bool popupBuoyancyPresent = false;
    /** Relevant lines with explicit buoyancy or density data. */
    int explicitCount = 0;
    /** Relevant lines recognised only as buoyancy aids. */
    int estimatedCount = 0;
    /** Relevant lines without physics data. */
    int missingCount = 0;
    /** Lines above 1e-9 g/kg; the three counts above sum to it. */
    int relevantCount = 0;
    /** explicit / relevant, 0..1. */
    double explicitShare = 0.0;
    /** (explicit + estimated) / relevant, 0..1. */
    double coveredShare = 0.0;
    /** A `HookbaitPhysicsConfidence` value. */
    int physicsConfidence = 0;
    /** "not_hookbait", "no_matched_physics", "explicit_dominant", "heuristic_dominant", "sparse_metadata" or "mixed_coverage". */
    QString diagnosisCode;
    /** `HookbaitLimitation` bits; 0 for a boilie. */
    int limitationFlags = 0;
    /** "hookbait_qualitative_limitations" for a hook bait, else empty. */
    QString limitationsCode;
    bool targetOverlayEnabled = false;
    bool targetSelected = false;
    bool wafterDiagnosisEnabled = false;
    /** "popup" or "wafter" for a hook bait. */
    QString targetProfileId;
    /** The selected reference profile id, when any. */
    QString targetSource;
    /** "wafter_diagnosis" for a wafter. */
    QString wafterDiagnosisCode;
    /** Copies of the three flags above, for the cards. */
    bool overlayAvailable = false;
    bool selectionAvailable = false;
    bool wafterDiagnosisAvailable = false;
    QString recipeLabel;
    QString versionLabel;
    /** The analysis revision the diagnosis belongs to. */
    QString sourceRevision;
};

/**
 * The reference profile whose buoyancy band the performance card shows: the
 * snapshot's target key, else "popup" or "wafter"; empty when the snapshot asks
 * for no target.
 */
inline QString hookbaitTargetProfileKey(const HookbaitSetupSnapshot &snapshot)
{
    if (!snapshot.overlayAvailable)
        return {};
    const QString key = snapshot.targetProfileId.trimmed();
    if (!key.isEmpty())
        return key;
    return snapshot.isPopup ? QStringLiteral("popup") : QStringLiteral("wafter");
}

Q_DECLARE_METATYPE(HookbaitSetupSnapshot)
