#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

/** What kind of ingredient change an advice item makes, for trying it on a recipe. */
enum class MutationKind : int { None = 0, DryReplacement = 1, LiquidPerKgAdd = 2, ManualAdvisory = 3, Other = 4 };
Q_DECLARE_METATYPE(MutationKind)

/** The evidence of a decision's required properties. */
struct DecisionEvidenceCoverage
{
    /** 0 complete, 1 partial, 2 unavailable, 3 historical coverage not recorded. */
    qint32 eligibility = 2;
    double coverage01 = 0.0;
    bool coverageKnown = false;
    QStringList requiredProperties;
    QStringList availableProperties;
    QStringList partialProperties;
    QStringList unavailableProperties;
    QStringList legacyProperties;
    bool fallback = false;
};

/** Why one tested candidate of a rule was or was not preferred. */
struct CandidateDecision
{
    QString displayName;
    QString key;
    QString sourceTag;
    double score = 0.0;
    bool chosen = false;
    /** Why it was not picked; empty for the chosen entry. */
    QString reasonCode;
    QString explanation;
    /** A simulated trial of this ingredient exists and succeeded. */
    bool evaluated = false;
    double targetDelta = 0.0;
    qint32 targetDeltaPoints = 0;
    /** g/kg. */
    double dose = 0.0;
    QString targetOutcome;
    QString donorId;
    /** g/kg taken from the donor; −1 without an evaluated trial. */
    double donorDose = -1.0;
};

/** Why the oil advice recommends its dose, and what the chosen move does. */
struct DoseSearchSummary
{
    /** A dose was selected. */
    bool present = false;
    /** "BoundaryReachedSmallestClearingDose", "SingleValidPositiveCandidate", "BoundaryUnreachableSmallerPositiveAdjustment" or "None". */
    QString reasonCode;
    /** The chosen move takes the Oil Load out of the high band. */
    bool boundaryReached = false;
    /** Oil Load intensity, 0..15. */
    double intensityBefore = 0.0;
    double intensityAfter = 0.0;
    /** Untranslated band keys ("High", "Moderate" ...). */
    QString bandBefore;
    QString bandAfter;
    /** g/kg moved from the source into the replacement. */
    double actualDose = 0.0;
    QString sourceId;
    QString replacementId;
    /** The dose in percent of the dry mix and of the source line. */
    double doseShareOfDry = 0.0;
    double doseShareOfSource = 0.0;
};

/** One improvement suggestion of the advisor. */
struct RecipeImprovementItem
{
    QString title;
    QString suggestion;
    QString amountText;
    QString reason;
    /** "High", "Medium" or "Low". */
    QString priorityText;
    /** The improve.* key of the rule, e.g. "improve.low_binding". */
    QString ruleKey;
    /** 0 structure/hardness, 1 release/lipid balance, 2 energy/oil, 3 nutrition, 4 shelf/preservation. */
    qint32 category = 0;
    /** 0 High, 1 Medium, 2 Low. */
    qint32 priorityLevel = 2;
    QString detail;
    QString candidateName;
    QString candidateId;
    /** 0 and 3 add, 1 and 4 set a quantity, 2 replace, 5 no direct ingredient change. */
    qint32 ingredientAction = 5;
    /** g/kg; −1 when not set. */
    double currentAmount = -1.0;
    /** g/kg; −1 when not set. */
    double suggestedAmount = -1.0;
    QString amountUnit;
    double amountDelta = 0.0;
    QString tradeOff;
    /** 0..1. */
    double confidence = 0.6;
    QString mergeKey;
    QString source = QStringLiteral("RecipeImprovementAdvisor");
    qint32 ruleOrder = 1000;
    bool actionParam = false;
    qint32 evidenceLevel = 0;
    DecisionEvidenceCoverage evidence;
    QStringList evidenceProperties;
    QString targetMetric;
    QString predictionText;
    QString donorId;
    double donorAmount = -1.0;
    QString donorName;
    MutationKind mutationKind = MutationKind::None;
    QList<CandidateDecision> candidateDecisions;
    bool simulated = false;
    QString targetOutcome;
    QString overallOutcome;
    double predictedDelta = 0.0;
    qint32 predictedDeltaPoints = 0;
    bool removesIngredient = false;
    bool needsCharacterReview = false;
    QString guardIngredientId;
    QString guardIngredientName;
    double guardCurrentAmount = -1.0;
    double guardRemovedAmount = -1.0;
    double guardRemainingAmount = -1.0;
    double guardRemovedShare = -1.0;
    qint32 guardDryRank = -1;
    bool guardMainIngredient = false;
    bool guardTopFive = false;
    QString guardFamilyBefore;
    QString guardFamilyAfter;
    bool guardFamilyChanges = false;
    QString characterWarning;
    /** The guard's note lines joined by newlines. */
    QString characterNotes;
    bool roleTextPresent = false;
    QString roleTextKey;
    QString roleText;
    bool roleTextFlag = false;
    bool watchOutPresent = false;
    QString watchOutText;
    bool watchOutFlag = false;
    bool notStructuralBinder = false;
    /** The issue the suggestion answers, in words; the decision explanation's root cause. */
    QString issueText;
    /** Why this option rather than the alternatives, in words. */
    QString whyThisOption;
    /** The oil advice's dose search; absent for every other rule. */
    std::optional<DoseSearchSummary> doseSearch;
};

/** Why a rule produced no suggestion, or left it to a background job. */
struct AdviceEvaluationNote
{
    QString ruleKey;
    QString title;
    QString message;
    /** "NoCandidate", "EvaluationPending", "EvaluatedNoneMeaningful", "NoMassConservingDonor", "SimulationUnavailable". */
    QString status;
    qint32 priorityLevel = 2;
    DecisionEvidenceCoverage evidence;
};

/** The advisor's ranked suggestions for one analysed recipe. */
struct RecipeImprovementAdvice
{
    /** The rule pass ran; false for the empty result inside a recommendation simulation. */
    bool valid = false;
    QList<RecipeImprovementItem> items;
    QList<AdviceEvaluationNote> evaluationNotes;
    QString summary;
    QStringList notes;
    bool bindingPending = false;
    bool solHardPending = false;
    QString goalProfileId;
};
