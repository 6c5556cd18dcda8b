#pragma once

#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "platform/OperationStatus.h"
#include "core/BaitType.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** The kind of controlled change; its stable id is `ControlledIngredientImpact::modeId`. */
enum class ControlledImpactMode : qint32 {
    Remove = 0,
    Add = 1,
    Quantity = 2,
    Replace = 3,
    DiminishingReturns = 4,
};

/** How the comparison subject changed between the two recipes. */
enum class ControlledChangeKind : qint32 {
    Added = 0,
    Removed = 1,
    AmountChanged = 2,
    Replaced = 3,
    None = 4,
};

/** How well the deltas isolate one ingredient. */
enum class AttributionScope : qint32 {
    SingleIngredientControlledChange = 0,
    MultiIngredientChange = 1,
    Replacement = 2,
    Unknown = 3,
};

/** How the benefit of a step series develops. */
enum class DiminishingReturnsClass : qint32 {
    IncreasingBenefit = 0,
    DiminishingBenefit = 1,
    Plateau = 2,
    NegativeReturn = 3,
    InsufficientEvidence = 4,
};

/** What the user asked to test. Amounts are g per kg of dry mix. */
struct ControlledImpactRequest
{
    ControlledImpactMode mode = ControlledImpactMode::Remove;
    QString ingredientId;
    QString ingredientName;
    QString replacementIngredientId;
    QString replacementName;
    /** Add: grams to add; Quantity: new amount; Replace: replacement amount unless preserved. */
    double proposedAmountG = 0.0;
    /** Replace only: the replacement takes the source's current amount. */
    bool preserveOriginalAmount = false;
    /** DiminishingReturns only: amounts added to the current amount, one test each. */
    QList<double> incrementsG;
};

/** The recipe state an analysis refers to, frozen at open or refresh. */
struct ControlledImpactBaseline
{
    Recipe recipe;
    RecipeCompositionInsight insight;
    /** The settings `insight` was analysed with; its catalog resolves the lines for the data confidence. */
    InsightConfig config;
    QString recipeName;
    BaitType recipeType = BaitType::Boilie;
    /** `recipeFingerprint` of `recipe`. */
    QString recipeIdentity;
    /** ISO-8601 UTC, to the second. */
    QString capturedAtUtc;
    bool valid = false;
};

/** One analysis score before and after a change. */
struct ScoreStageDelta
{
    QString propertyId;
    double before = 0.0;
    double after = 0.0;
    double delta = 0.0;
};

/** Outcome of one single-change test, or the summary of a step series. */
struct ControlledImpactResult
{
    QString ingredientId;
    QString ingredientName;
    ControlledChangeKind changeKind = ControlledChangeKind::None;
    double gramsBefore = 0.0;
    double gramsAfter = 0.0;
    double gramsDelta = 0.0;
    double shareBeforePct = 0.0;
    double shareAfterPct = 0.0;
    /** Raw recipe quality index. */
    double qualityBefore = 0.0;
    double qualityAfter = 0.0;
    double qualityDelta = 0.0;
    /** Calibrated display scores; −1 when not computed. */
    double displayScoreBefore = -1.0;
    double displayScoreAfter = -1.0;
    double displayScoreDelta = 0.0;
    QList<PerformanceContribution> attribution;
    QList<ScoreStageDelta> stageDeltas;
    QStringList functionalSystemDeltas;
    QStringList aminoDeltas;
    QStringList referenceProfileDeltas;
    /** 0..1: how well the deltas isolate one ingredient. */
    double confidence = 1.0;
    AttributionScope scope = AttributionScope::Unknown;
    QStringList warnings;
    QStringList normalizationEffects;
    bool valid = false;
};

/** Outcome of a step series, one entry per increment in the given order. */
struct DiminishingReturnsSeries
{
    QList<double> incrementsG;
    /** Raw quality index after each step. */
    QList<double> scoreAfter;
    QList<double> gains;
    QList<double> marginalGains;
    bool diminishing = false;
    bool negativeReturn = false;
    bool valid = false;
};

/** Outcome of a request validation; `message` is translated. */
struct ControlledImpactValidation
{
    bool ok = false;
    QString code;
    QString message;
};

/** The recipe `ControlledImpactContext::buildAppliedRecipe` built, or why there is none. */
struct ControlledImpactApplied
{
    std::optional<Recipe> recipe;
    OperationStatus status;
};

/**
 * One baseline, the current request, the latest result or series and a cache of
 * earlier single-change results of that baseline. A plain value owned by the
 * impact dialog; GUI thread.
 */
struct ControlledImpactContext
{
    ControlledImpactBaseline baseline;
    ControlledImpactRequest request;
    ControlledImpactResult result;
    DiminishingReturnsSeries series;
    DiminishingReturnsClass diminishingClass = DiminishingReturnsClass::InsufficientEvidence;
    QHash<QString, ControlledImpactResult> resultCache;
    /** Line type of each known ingredient id, for lines that applying appends. */
    QHash<QString, RecipeLineType> lineTypes;

    /** Installs a baseline: fills a missing identity and capture time, clears cache and result. */
    void setBaseline(const ControlledImpactBaseline &newBaseline);
    void setRequest(const ControlledImpactRequest &newRequest);
    /** Checks `req` against the baseline; stops at the first failure. */
    ControlledImpactValidation validateRequest(const ControlledImpactRequest &req) const;
    void resetResult();
    /** Stores a single-change result and empties the series. */
    void setResult(const ControlledImpactResult &newResult);
    /** Stores and classifies a series and fills the result's summary fields from it. */
    void setDiminishingResult(const DiminishingReturnsSeries &newSeries);
    /** The series' flag in step mode, else the result's. */
    bool hasResult() const;
    /** True without a valid baseline or when `currentRecipe`'s fingerprint differs. */
    bool baselineIsStale(const Recipe &currentRecipe) const;
    /** Copies a cached result into `out`; false when absent (then `out` is untouched). */
    bool lookupCachedResult(const QString &key, ControlledImpactResult *out) const;
    void storeCachedResult(const QString &key, const ControlledImpactResult &cached);
    void clearCache();
    /** Records the line types of the ingredients the rows and the catalog know. */
    void setLineTypes(const QList<InventoryIngredientRow> &rows, const IngredientCatalog *catalog);

    /**
     * Whether the current result may be applied to `currentRecipe`. Refusals:
     * "no_result", "not_single_change", "recipe_changed" or the refusal of
     * `buildAppliedRecipe`, each with the text the dialog shows.
     */
    [[nodiscard]] OperationStatus canApply(const Recipe &currentRecipe) const;
    /** `canApply` giving a refusal's text through `message` (may be null); true when allowed. */
    bool canApply(const Recipe &currentRecipe, QString *message) const;
    /**
     * The baseline recipe with `req` applied, or no recipe and a failed status:
     * the code and message of `validateRequest`, "not_single_change" or "unknown_mode".
     */
    [[nodiscard]] ControlledImpactApplied buildAppliedRecipe(const ControlledImpactRequest &req) const;

private:
    /** The baseline with a validated `req` applied; nothing for a mode that is no single change. */
    std::optional<Recipe> appliedRecipe(const ControlledImpactRequest &req) const;
};

namespace ControlledIngredientImpact {

/** "Remove", "Add", "Quantity", "Replace", "DiminishingReturns"; unknown values give "Remove". */
QString modeId(ControlledImpactMode mode);
/** The enumerator name; unknown values give "Unknown". */
QString attributionScopeId(AttributionScope scope);
/** The enumerator name; unknown values give "InsufficientEvidence". */
QString diminishingClassId(DiminishingReturnsClass cls);

/**
 * SHA-1 (40 lower-case hex digits) of the analysable content: name, bait type,
 * eggs, extra water and the sorted "id=grams/type" entries, four decimals.
 * Notes and the other fields do not enter it.
 */
QString recipeFingerprint(const Recipe &recipe);

/** Baseline identity, mode, ids, amount (4 decimals) and preserve flag joined by "|". */
QString cacheKey(const ControlledImpactContext &context, const ControlledImpactRequest &request);

/** One info line "[QVN_INGREDIENT_IMPACT_UI_DIAG] event detail" while the switch is on. */
void uiDiag(const QString &event, const QString &detail = QString());

/**
 * Line type for a line of `id` that has to be appended: the ingredient's own
 * form from the analysis rows, else from the catalog, read as a line kind;
 * else dry. Liquids and flavours must not land in the dry mix.
 */
RecipeLineType lineTypeFor(const QString &id, const QList<InventoryIngredientRow> &rows, const IngredientCatalog *catalog);

} // namespace ControlledIngredientImpact
