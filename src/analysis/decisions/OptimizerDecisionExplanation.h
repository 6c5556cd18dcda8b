#pragma once

#include "analysis/results/InsightConfig.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/LruCache.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <optional>

struct Recipe;
struct RecipeCompositionInsight;

/** How sure the explanation is of its prediction. */
enum class DecisionConfidence : qint32 { VeryHigh = 0, High = 1, Medium = 2, Low = 3 };

/** How the prediction was obtained; 1 and 3 are not produced. */
enum class DecisionEvidenceBasis : qint32 { Simulated = 0, Advisory = 2, Unavailable = 4 };

/** Whether a metric moved toward its preferred range or objective. */
enum class MetricChangeDirection : qint32 { Neutral = 0, Closer = 1, Farther = 2 };

/** One metric of one analysed recipe. */
struct DecisionMetricSnapshot
{
    QString metricKey;
    QString metricLabel;
    double value = 0.0;
    /** The better direction depends on the bait objective. */
    bool objectiveDependent = false;
    /** `PropertyMetric` number whose preferred range applies. */
    qint32 propertyId = 1;
    bool hasPreferredRange = false;
};

/** One before/after row; without values (`available` false) it carries only a label and a note. */
struct DecisionMetricDelta
{
    QString metricKey;
    QString metricLabel;
    double before = 0.0;
    double after = 0.0;
    double delta = 0.0;
    bool available = false;
    bool objectiveDependent = false;
    bool primary = false;
    /** `MetricChangeDirection`. */
    qint32 direction = 0;
    QString note;
    /**
     * The metric was already outside its preferred range and moves further
     * away: always shown, whatever the size of the step, with a note that says so.
     */
    bool worsensOutsideRange = false;
};

/** One option considered and not selected. */
struct DecisionAlternative
{
    QString name;
    QString reasonText;
    QString reasonCode;
    QString detailText;
    QString actionText;
    QString donorName;
    double donorGrams = -1.0;
    double grams = -1.0;
};

/** Why a proposal was made and what a whole-recipe simulation predicts for it. */
struct OptimizerDecisionExplanationReport
{
    QString actionId;
    QString category;
    QString title;
    QString proposedChange;
    QString ingredientId;
    QString ingredientName;
    double amountGrams = 0.0;
    QString detailText;
    QString replacementId;
    QString replacementName;
    /** −1 when unset. */
    double replacementGrams = -1.0;
    MutationKind mutationKind = MutationKind::None;
    QString proposedChangeNote;
    QString metricKey;
    QString metricLabel;
    double currentValue = 0.0;
    bool hasCurrentValue = false;
    QString rangeStatusText;
    QString preferredRangeText;
    QString summary;
    QString rootCause;
    QString rootCauseFallback;
    QList<DecisionMetricDelta> effects;
    QList<DecisionMetricDelta> tradeOffs;
    DecisionEvidenceBasis evidenceBasis = DecisionEvidenceBasis::Unavailable;
    bool simulated = false;
    QString predictionNote;
    QString whyThisOption;
    /** At most three. */
    QList<DecisionAlternative> alternatives;
    bool hasCarpAttraction = false;
    qint32 carpAttractionBefore = 0;
    qint32 carpAttractionAfter = 0;
    DecisionConfidence confidence = DecisionConfidence::Medium;
    QString confidenceNote;
    /** Cache key. */
    QString explanationId;
    qint64 generation = 0;
    bool applicable = false;
};

/**
 * What a caller hands to an explanation. The pointees must outlive the call;
 * the explanation only reads them.
 */
struct DecisionExplanationContext
{
    const Recipe *recipe = nullptr;
    const RecipeCompositionInsight *insight = nullptr;
    /** Carried for the caller; the explanation does not read it. */
    AppSettings settings;
    const IngredientCatalog *catalog = nullptr;
    InsightConfig options;
    qint64 generation = 0;
    qint32 optimizationProfile = -1;
};

/**
 * The optimizer decision explanation: its text utilities, the before-and-after
 * metric comparison, the report text and the process-wide report cache. All
 * user texts are translated in the context "OptimizerDecisionExplanation".
 */
namespace OptimizerDecisionExplanation {

/** True when the text holds a word that must never reach the user (ignoring case). */
bool containsInternalTokens(const QString &text);

/**
 * An internal action command in words: "adjust Fishmeal -25 g" → "Reduce
 * Fishmeal by 25 g", "+40 g of Semolina — keeps binding" → "Add 40 g of
 * Semolina"; other texts come back trimmed and cut at a dash.
 */
QString humanizeActionText(const QString &text);

/** The user label of a metric key; unknown keys are spelled from the key. */
QString metricLabel(const QString &key);

/** "label\nbefore → after" and either "No meaningful change" or the change and the note. */
QString formatPredictedChange(const QString &label, double before, double after, int decimals,
                              const QString &note);

/** The range-status sentence of a normal food boilie for status 0, 1, 2, 3 and 5; else empty. */
QString rangeStatusLabel(int status);

/** A preferred-band state word ("BELOW_PREFERRED" ...) as its sentence; other texts unchanged. */
QString preferredBandText(const QString &state);

/** The trade-off heading for a metric key or label. */
QString tradeOffTitle(const QString &keyOrLabel);

/** "Very High", "High", "Medium" or "Low", untranslated. */
QString confidenceWord(DecisionConfidence confidence);

/** Why an alternative was not selected, for a reason code. */
QString notSelectedReasonText(const QString &reasonCode, const DecisionAlternative &alternative);

/**
 * `value` in fixed notation with `decimals` decimals, "+" before a positive
 * value; empty when |value| < 0.05 (no meaningful change) or not finite.
 */
QString formatSignedDelta(double value, int decimals);

/**
 * True when the trimmed text looks like a stored id rather than a name: at
 * least 3 characters, lower-case letters, digits, "_", "." and "-" only,
 * starting with a letter or digit, and not just digits and points.
 */
bool isInternalIdentifier(const QString &text);

/** "fish_meal-lt94" → "Fish Meal Lt94": "_", "-" and "." become word breaks, each word capitalised. */
QString identifierAsWords(const QString &reference);

/**
 * A readable name for an ingredient reference (an id or a name): the trimmed
 * name of the first recipe line whose id (with a non-blank name) or trimmed
 * name matches it ignoring case; else of the first catalog ingredient with a
 * non-blank name whose id or name matches; else an internal identifier
 * spelled as words ("fish_meal.lt" → "Fish Meal Lt"); else the trimmed
 * reference. Recipe and catalog may be null. Empty stays empty.
 */
QString ingredientDisplayName(const QString &reference, const Recipe *recipe = nullptr,
                              const IngredientCatalog *catalog = nullptr);

/**
 * Carp attraction display value 0..100 of an analysis: the fishing score of
 * the insight and recipe on the calibrated attraction scale, truncated.
 */
int carpAttractionScore(const RecipeCompositionInsight &insight, const Recipe &recipe);

/** The calibrated 0..100 Recipe Quality Score of an insight. */
double recipeQualityScore(const RecipeCompositionInsight &insight);

/** Appends one snapshot labelled with `metricLabel` of its key. */
void addMetricSnapshot(QList<DecisionMetricSnapshot> &list, const QString &key, double value,
                       bool objectiveDependent, qint32 propertyId, bool hasPreferredRange);

/**
 * The compared metrics of one analysis in fixed order; carp attraction only
 * with a recipe, finished values only when computed.
 */
QList<DecisionMetricSnapshot> buildMetricSnapshots(const RecipeCompositionInsight &insight,
                                                   const Recipe *recipe = nullptr);

/** Whether the change moved the metric toward or away from its preferred range. */
MetricChangeDirection changeDirection(const DecisionMetricSnapshot &before, const DecisionMetricSnapshot &after);

/** The sentence under a changed metric. */
QString effectNote(MetricChangeDirection direction, bool objectiveDependent, const QString &key, double delta);

/** Same lines in the same order with the same ids and grams, and the same eggs. */
bool recipeUnchanged(const Recipe &copy, const Recipe &live);

/**
 * Compares two analyses into the report's effects and trade-offs and sets its
 * carp attraction scores. A row is kept when it is the primary or bypass
 * metric or moved by 0.35 or more; a row that moved away from its range goes
 * to the trade-offs unless it is primary.
 */
void buildMetricRows(OptimizerDecisionExplanationReport &report, const RecipeCompositionInsight &beforeInsight,
                     const Recipe &beforeRecipe, const RecipeCompositionInsight &afterInsight,
                     const Recipe &afterRecipe, const QString &primaryKey, const QString &bypassKey);

/**
 * The analysis options of a simulation: the context's options with the
 * simulation tag appended to the caller tag after "|".
 */
InsightConfig simulationOptions(const InsightConfig &options, const QString &simulationTag);

/** Marks the report as aborted because the source recipe changed during its simulation. */
void markSimulationAborted(OptimizerDecisionExplanationReport &report);

/** The sectioned plain text of the explanation dialog, scrubbed of internal words. */
QString buildReportText(const OptimizerDecisionExplanationReport &report);

/** The mutex that guards `cache()`; never held across a simulation. */
QMutex &cacheMutex();

/**
 * The finished reports kept. Every optimizer run and every improvement explained
 * on a new recipe revision makes a report under a new id, so a session that keeps
 * working would keep all of them; only the last few are asked for again (the same
 * candidate or advice item opened twice), and 32 keep a session's recent ones.
 */
constexpr qsizetype kCachedReports = 32;

/**
 * Finished reports by explanation id, least recently used dropped first past
 * `kCachedReports`; access only under `cacheMutex()`.
 */
LruCache<QString, OptimizerDecisionExplanationReport> &cache();

/** The cached report of `id`, now the most recently used; the caller holds `cacheMutex()`. */
std::optional<OptimizerDecisionExplanationReport> findCached(const QString &id);

/**
 * Stores `report` under its explanation id as the most recently used, replacing
 * an earlier entry; the least recently used one goes past `kCachedReports`.
 */
void storeCached(const OptimizerDecisionExplanationReport &report);

/** Drops every cached report. */
void clearCache();

} // namespace OptimizerDecisionExplanation
