#pragma once

#include "presentation/hookbait/HookbaitTargetPresentation.h"

#include <QList>
#include <QString>
#include <QStringList>

struct HookbaitDualPerformance;
struct HookbaitPerformanceDimension;
struct HookbaitReleaseEvidence;
struct HookbaitSignalAdvantage;
struct HookbaitTargetProfileResult;
struct HookbaitTimeModel;

/** Why a hook-bait presentation is shown. */
enum class HookbaitPresentationContext : qint32 {
    NativeWafter = 0,
    NativePopup = 1,
    BoilieWafterCandidate = 2,
};

/** One weighted group of a performance view. */
struct HookbaitPerformanceGroupRow
{
    QString groupId;
    /** Group key, or the id when no key table lists it. */
    QString labelKey;
    double score01 = 0.0;
    double weight = 0.0;
    /** Points on the 0..100 scale. */
    double contributionPoints = 0.0;
    bool localCapApplied = false;
    double localCapFactor = 1.0;
};

/** One gate or cap of a performance view. */
struct HookbaitPerformanceAdjustmentRow
{
    QString adjustmentId;
    QString kindKey;
    /** The model's reason code or sentence; may be empty. */
    QString reasonKey;
    double scoreBefore = 0.0;
    double scoreAfter = 0.0;
    /** After minus before, as the model computed it. */
    double deltaPoints = 0.0;
};

/** The mechanical or biological performance as its card shows it. */
struct HookbaitPerformanceView
{
    QString titleKey;
    double score100 = 0.0;
    double preAdjustmentScore100 = 0.0;
    QString availabilityKey;
    double confidence01 = 0.0;
    QString contextKey;
    QList<HookbaitPerformanceGroupRow> groups;
    QList<HookbaitPerformanceAdjustmentRow> adjustments;
    QStringList strengthKeys;
    QStringList limitingFactorKeys;
    QStringList disclaimerKeys;
    QString fingerprint;
    bool available = false;
};

/** One release and structure metric. */
struct HookbaitReleaseMetricRow
{
    QString metricId;
    QString labelKey;
    QString explanationKey;
    QString directionKey;
    double value01 = 0.0;
    /** "very_low" … "very_high" or "unavailable". */
    QString levelKey;
    bool hasLevel = false;
    /** 0 no target profile applies, 1 Balanced and HNV disagree, 2 exactly one applies, 3 both agree. */
    quint32 targetAgreement = 0;
    /** "below_target", "within_target", "above_target" or empty. */
    QString targetStatusKey;
    /** "balanced", "hnv" or empty. */
    QString targetProfileId;
};

/** The release and structure evidence as its card shows it. */
struct HookbaitReleaseStructureView
{
    bool available = false;
    /** Five rows in a fixed order. */
    QList<HookbaitReleaseMetricRow> metrics;
    QStringList strengthKeys;
    QStringList issueKeys;
    /** The issues' reason sentences. */
    QStringList limitationKeys;
    QString semanticsKey;
    QString fingerprint;
};

/** One immersion checkpoint of the time view. */
struct HookbaitTimeCheckpointRow
{
    /** "initial", "hour6", "hour12", "hour24". */
    QString checkpointId;
    QString labelKey;
    QString surfaceKey;
    QString coreKey;
    QString releaseKey;
    QString usabilityKey;
    double retention01 = 0.0;
    double release01 = 0.0;
    double remainingSignal01 = 0.0;
    double effectiveSuitability01 = 0.0;
    bool relativeRetentionDefined = false;
    /** 0 when not defined. */
    double relativeRetention01 = 0.0;
    /** "relative_retention_undefined_zero_baseline" when not defined, else empty. */
    QString relativeRetentionNoteKey;
    QString effectiveLabelKey;
    QString relativeLabelKey;
};

/** The time-aware behaviour as its card shows it. */
struct HookbaitTimeView
{
    bool available = false;
    QString availabilityKey;
    double confidence01 = 0.0;
    double initialSuitability01 = 0.0;
    QString initialSuitabilityLabelKey;
    QString basisKey;
    /** Four rows when available. */
    QList<HookbaitTimeCheckpointRow> checkpoints;
    QStringList disclaimerKeys;
    QString fingerprint;
};

/** One compared signal group. */
struct HookbaitSignalComponentRow
{
    QString componentId;
    QString groupKey;
    double hookbait01 = 0.0;
    double feed01 = 0.0;
    /** −1..1. */
    double delta = 0.0;
    QString statusKey;
};

/** The comparison with the selected feeding boilie as its card shows it. */
struct HookbaitSignalAdvantageView
{
    bool available = false;
    bool feedSelected = false;
    bool blockedCandidate = false;
    QString feedLabel;
    QString statusKey;
    double index = 0.0;
    double confidence01 = 0.0;
    QString availabilityKey;
    bool mechanicalLimited = false;
    QList<HookbaitSignalComponentRow> components;
    QStringList reasonKeys;
    QStringList limitationKeys;
    QStringList disclaimerKeys;
    QString fingerprint;
};

/** What the insights view hands to the presentation; the results are read, never kept. */
struct HookbaitAnalysisInput
{
    /** The recipe's own bait type: 0 boilie, 1 wafter, 2 pop-up. */
    int sourceBaitType = 1;
    /** The type the evidence was evaluated as; 2 selects pop-up semantics. */
    int hookbaitType = 1;
    HookbaitPresentationContext context = HookbaitPresentationContext::NativeWafter;
    const HookbaitReleaseEvidence *releaseEvidence = nullptr;
    const HookbaitTargetProfileResult *balancedTarget = nullptr;
    const HookbaitTargetProfileResult *hnvTarget = nullptr;
    const HookbaitDualPerformance *dualPerformance = nullptr;
    const HookbaitTimeModel *timeModel = nullptr;
    const HookbaitSignalAdvantage *signalAdvantage = nullptr;
    bool signalBlocked = false;
    /** Name of the selected feeding boilie; empty when none. */
    QString feedLabel;
};

/**
 * The hook-bait results of one recipe as one value record of keys, numbers and
 * fingerprints that the hook-bait analysis section and its cards render. It
 * holds no user text: every string is a key, a model code or a display name.
 */
struct HookbaitAnalysisPresentation
{
    HookbaitPresentationContext context = HookbaitPresentationContext::NativeWafter;
    int sourceBaitType = 1;
    int hookbaitType = 1;
    /** The section is to be shown. */
    bool visible = false;
    QString bannerTitleKey;
    QString bannerContextKey;
    QString bannerExplainKey;
    QStringList bannerDetailKeys;
    HookbaitPerformanceView mechanical;
    HookbaitPerformanceView biological;
    QString separateDimensionsKey;
    HookbaitReleaseStructureView releaseStructure;
    HookbaitTargetPresentation targets;
    HookbaitTimeView time;
    HookbaitSignalAdvantageView signalAdvantage;
    QString candidateSignalBlockedKey;
    QString methodId = QStringLiteral("hookbait_analysis_presentation_4.10j.1");
    /** 16 lower-case hex characters. */
    QString fingerprint;

    /**
     * The presentation of `input`. Pure and never failing: an absent or not
     * applicable result leaves its view unavailable. Writes one diagnostic line
     * when QVN_HOOKBAIT_ANALYSIS_UI_DEBUG is on. GUI thread.
     */
    static HookbaitAnalysisPresentation build(const HookbaitAnalysisInput &input);

    /** The view of one dimension; default (unavailable) when `mechanical` selects an absent half. */
    static HookbaitPerformanceView buildPerformanceView(bool mechanical, const HookbaitPerformanceDimension *mechanicalHalf,
                                                        const HookbaitPerformanceDimension *biologicalHalf,
                                                        int hookbaitType);
    /** Five metric rows with their target fit; default unless the evidence is present and evaluated. */
    static HookbaitReleaseStructureView buildReleaseStructureView(const HookbaitReleaseEvidence *evidence,
                                                                  const HookbaitTargetProfileResult *balanced,
                                                                  const HookbaitTargetProfileResult *hnv);
    /** Default unless the model is present, applicable and has exactly four checkpoints. */
    static HookbaitTimeView buildTimeView(const HookbaitTimeModel *model, int hookbaitType);
    /** Blocked, no-feed or a full comparison view. */
    static HookbaitSignalAdvantageView buildSignalAdvantageView(const HookbaitSignalAdvantage *result, bool hasFeed,
                                                                const QString &feedLabel, bool blocked);
    /** Appends one release metric row; the target fields only when the level is available. */
    static void addReleaseMetricRow(HookbaitReleaseStructureView &view, const QString &metricId,
                                    const QString &labelKey, const QString &explanationKey,
                                    const QString &directionKey, double value01, int level,
                                    const HookbaitTargetProfileResult *balanced,
                                    const HookbaitTargetProfileResult *hnv);
    /** Fills the row's agreement, status and profile from the first evaluable Balanced and HNV evaluations. */
    static void resolveTargetAgreement(HookbaitReleaseMetricRow &row, const HookbaitTargetProfileResult *balanced,
                                       const HookbaitTargetProfileResult *hnv);
};

/** The first 16 characters of the lower-case hex SHA-256 of the text's UTF-8 bytes. */
QString hookbaitShortFingerprint(const QString &text);
