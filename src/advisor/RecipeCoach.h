#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <limits>

/** Strength of one kind of evidence; the id goes to the diagnostic log only. */
enum class RecipeCoachEvidenceClass : qint32 {
    Unknown = 0,
    InformationalEvidence = 1,
    AnalyticalSystemEvidence = 2,
    ValidatedAdvisorEvidence = 3,
    ExactPipelineAttribution = 4,
    ExactControlledResult = 5,
};

/** Where a piece of evidence comes from; its id is the source's `name`. */
enum class RecipeCoachSource : qint32 {
    PerformanceBreakdown = 0,
    FunctionalSystems = 1,
    ReferenceProfile = 2,
    AminoIntelligence = 3,
    Explainability = 4,
    ImprovementAdvisor = 5,
    OptimizerPreview = 6,
    RecipeWarnings = 7,
};

/** Area of the recipe; numbered as the advisor's item domains, its id is the default merge key. */
enum class RecipeCoachDomain : qint32 {
    StructureHardness = 0,
    LeakageSolubility = 1,
    Attraction = 2,
    AminoNutrition = 3,
    PreservationShelfLife = 4,
    Cost = 5,
    Inventory = 6,
    RollingHydration = 7,
    ProductionReadiness = 8,
};

/** What the insights view does when an action runs. */
enum class RecipeCoachActionKind : qint32 {
    OpenPerformanceBreakdown = 0,
    OpenControlledIngredientAnalysis = 1,
    OpenFunctionalSystems = 2,
    OpenAminoIntelligence = 3,
    OpenReferenceProfiles = 4,
    OpenOptimizerPreview = 5,
    OpenRecipeImprovementAdvice = 6,
    ReviewRecipe = 7,
    NoDirectAction = 8,
};

/** The focus goal the list is ranked for. */
enum class RecipeCoachGoal : qint32 {
    None = 0,
    MaximumAttraction = 1,
    HardHookbait = 2,
    FastLeakage = 3,
    BalancedFoodBait = 4,
    WinterBait = 5,
    LongSessionBait = 6,
};

/** What the user did with an opportunity; Applied and Dismissed are settled. */
enum class RecipeCoachStatus : qint32 {
    NotInvestigated = 0,
    Previewed = 1,
    ControlledAnalysisCompleted = 2,
    Applied = 3,
    Dismissed = 4,
};

enum class RecipeCoachConfidence : qint32 {
    Unknown = 0,
    Low = 1,
    Medium = 2,
    High = 3,
};

enum class RecipeCoachGainKind : qint32 {
    Unknown = 0,
    /** Estimated from attributed score contributions. */
    NumericalRange = 1,
    /** Measured by a preview or a controlled analysis. */
    MeasuredDelta = 2,
    AuthoritativeQualitative = 3,
};

/** One piece of evidence behind an opportunity. */
struct RecipeCoachEvidenceSource
{
    /** A `RecipeCoachSource` id, or "ControlledAnalysis" for a measured controlled result. */
    QString name;
    RecipeCoachEvidenceClass evidenceClass = RecipeCoachEvidenceClass::Unknown;
    RecipeCoachConfidence confidence = RecipeCoachConfidence::Unknown;
    bool supports = true;
    bool contradicts = false;
    /** Score points behind the evidence; NaN when there are none. */
    double value = std::numeric_limits<double>::quiet_NaN();
    /** What the source says, in English. */
    QString note;
};

/** One thing the user can do for an opportunity. */
struct RecipeCoachAction
{
    RecipeCoachActionKind kind = RecipeCoachActionKind::NoDirectAction;
    QString ingredientId;
    QString ingredientName;
    /** "Add", "Quantity" or "Replace"; anything else analyses a removal. */
    QString mode;
    /** g/kg of dry mix; negative when not given. */
    double amount = -1.0;
    QString ruleId;
    /** The ingredient named by the optimizer suggestion the action came from. */
    QString previewTarget;
    bool enabled = true;
    QString disabledReason;
};

/** One ranked improvement opportunity of the selected recipe. */
struct RecipeCoachOpportunity
{
    QString id;
    QString title;
    QString summary;
    QString whyNow;
    qint32 basePriority = 0;
    RecipeCoachConfidence confidence = RecipeCoachConfidence::Unknown;
    QString evidenceReason;
    RecipeCoachGainKind gainKind = RecipeCoachGainKind::Unknown;
    bool hasGain = false;
    /** Score points. */
    double gainLow = 0.0;
    double gainHigh = 0.0;
    /** A gain counts only when `hasGain` is set and this is not. */
    bool gainUnquantified = true;
    /** "performance_breakdown_delta", "optimizer_preview_delta" or "controlled_analysis". */
    QString gainBasis;
    /** Goal ids the ranking found relevant; only ever grows. */
    QStringList goalTags;
    /** Distinct source names in the order first added. */
    QStringList sourceNames;
    /** Kept sorted by `RecipeCoach::addSource`. */
    QList<RecipeCoachEvidenceSource> sources;
    QList<RecipeCoachAction> actions;
    bool hasConflict = false;
    QStringList conflictSources;
    QString conflictNote;
    QStringList blockers;
    RecipeCoachStatus status = RecipeCoachStatus::NotInvestigated;
    RecipeCoachDomain domain = RecipeCoachDomain::StructureHardness;
    QString mergeKey;
    /** The opportunity only reports that evidence is missing. */
    bool informationalOnly = false;

    /** `hasGain` and not `gainUnquantified`. */
    bool gainCounts() const { return hasGain && !gainUnquantified; }
};

/** The result of one build, ranked best first. */
struct RecipeCoachState
{
    bool valid = false;
    RecipeCoachGoal goal = RecipeCoachGoal::None;
    QList<RecipeCoachOpportunity> opportunities;
    double gainLowTotal = 0.0;
    double gainHighTotal = 0.0;
    bool noQuantifiedGain = true;
    /** 40 lower-case hexadecimal digits of the analysis values the build read. */
    QString evidenceFingerprint;
};

/** What the user did with one recipe's opportunities; owned by the insights view. */
struct RecipeCoachSession
{
    QString recipeIdentity;
    QString lastFingerprint;
    QHash<QString, RecipeCoachStatus> statusById;
    /** Score points a controlled analysis measured, by opportunity id. */
    QHash<QString, double> measuredGainById;
    QSet<QString> appliedIds;
};

/** A confidence level with the reason id of the classification row that chose it. */
struct RecipeCoachClassification
{
    RecipeCoachConfidence confidence = RecipeCoachConfidence::Unknown;
    QString reason;
};

/**
 * The coach's vocabulary and record helpers. Pure, re-entrant, GUI thread in
 * practice; user texts are translated in the context "RecipeCoach".
 */
namespace RecipeCoach {

/** Stored id; values outside 1..5 give "Unknown". */
QString evidenceClassId(RecipeCoachEvidenceClass evidenceClass);
/** Stored id; values outside 1..7 give "PerformanceBreakdown". */
QString sourceId(RecipeCoachSource source);
/** Stored id; values outside 1..8 give "StructureHardness". */
QString domainId(RecipeCoachDomain domain);
/** Stored id; values outside 0..7 give "NoDirectAction". */
QString actionKindId(RecipeCoachActionKind kind);
/** Stored id; values outside 1..6 give "None". */
QString goalId(RecipeCoachGoal goal);
/** Stored id; values outside 1..4 give "NotInvestigated". */
QString statusId(RecipeCoachStatus status);
/** Gain kind id for the diagnostic log; values outside 1..3 give "Unknown". */
QString gainKindId(RecipeCoachGainKind kind);

/** Shown name of a source name: the table's text, "Controlled Analysis", else the name unchanged. */
QString sourceDisplayName(const QString &name);
/** The button label of an action kind. */
QString actionLabel(RecipeCoachActionKind kind);
/** "Not investigated", "Previewed", …; unknown values read as not investigated. */
QString statusText(RecipeCoachStatus status);
/** "High confidence", …, "Unknown confidence". */
QString confidenceText(RecipeCoachConfidence confidence);
/**
 * "Expected effect not quantified" without a counting gain; "Measured benefit:
 * %1 points" for a measured gain with equal bounds; else "Expected benefit:
 * %1–%2 points". One decimal.
 */
QString gainText(const RecipeCoachOpportunity &opportunity);

/** A default opportunity with these fields, merge key = the domain id and no gain. */
RecipeCoachOpportunity makeOpportunity(const QString &id, RecipeCoachDomain domain, const QString &title,
                                       const QString &summary, const QString &whyNow);
/** A default action of `kind`. */
RecipeCoachAction makeAction(RecipeCoachActionKind kind, bool enabled = true,
                             const QString &disabledReason = QString());
/**
 * Sets a counting gain from the smaller to the larger of `a` and `b` (score
 * points). Does nothing when either is not finite.
 */
void setGainRange(RecipeCoachOpportunity *opportunity, double a, double b, RecipeCoachGainKind kind,
                  const QString &basis);

/**
 * One info line "[QVN_RECIPE_COACH_DIAG] stage message" while the switch
 * "QVN_RECIPE_COACH_DIAG" holds a non-zero integer; otherwise nothing.
 */
void logDiag(const QString &stage, const QString &message = QString());
/** Whether `logDiag` writes; lets callers skip building costly messages. */
bool diagEnabled();

} // namespace RecipeCoach
