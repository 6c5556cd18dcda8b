#pragma once

#include <QMetaType>
#include <QString>

/**
 * Hook-bait physics summary of one recipe: filled by the hook-bait physics
 * diagnosis, shown by the hook-bait setup card. The default describes a
 * boilie with nothing diagnosed.
 */
struct HookbaitSetupSnapshot
{
    int baitKind = 0;
    /** "boilie", "popup" or "wafter". */
    QString effectiveBaitType = QStringLiteral("boilie");
    bool isHookbait = false;
    bool isPopup = false;
    bool isWafter = false;
    bool physicsApplicable = false;
    /** 0 not applicable, 1 unknown, 2 weak, 3 moderate, 4 strong. */
    int supportClass = 0;
    /** Relative buoyancy support, 0 to 1. */
    double buoyancySupport = 0.0;
    /** Predicted lift support, 0 to 1. */
    double liftSupport = 0.0;
    bool buoyancySupportKnown = false;
    bool liftSupportKnown = false;
    bool explicitLiftSupport = false;
    bool estimatedLiftSupport = false;
    bool popupBuoyancyPresent = false;
    int explicitCount = 0;
    int estimatedCount = 0;
    int missingCount = 0;
    int relevantCount = 0;
    double explicitRatio = 0.0;
    double coveredRatio = 0.0;
    /** 0 not a hook bait, 1 low, 2 medium, 3 high. */
    int physicsConfidence = 0;
    QString diagnosisCode;
    /** Bit set of qualitative limitations; the card shows one sentence per bit. */
    int limitationFlags = 0;
    QString limitationCode;
    bool targetOverlayEnabled = false;
    bool targetSelected = false;
    bool wafterDiagnosisEnabled = false;
    bool buoyancyTargetCalibrated = false;
    bool hardnessTargetCalibrated = false;
    bool leakageTargetCalibrated = false;
    /** "popup" or "wafter" when a built-in target applies. */
    QString targetProfileId;
    QString targetSource;
    /** "wafter_diagnosis" for wafters. */
    QString wafterDiagnosisCode;
    bool overlayAvailable = false;
    bool selectionAvailable = false;
    bool wafterDiagnosisAvailable = false;
    QString recipeLabel;
    QString versionLabel;
    QString sourceRevision;
};

Q_DECLARE_METATYPE(HookbaitSetupSnapshot)
