#pragma once

#include "core/BaitType.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

struct Recipe;
struct RecipeCompositionInsight;
struct PerformanceBreakdownDelta;
struct BreakdownDisplayScores;

/** How a contribution value was obtained. Stored as its integer. */
enum class AttributionKind : qint32 {
    ExactWeightedComponent = 0,
    ExactPipelineStage = 1,
    DerivedDelta = 2,
    Residual = 3,
    Informational = 4,
};

/** Sign class of a contribution (dead band 1e-9). Stored as its integer. */
enum class ContributionPolarity : qint32 {
    Positive = 0,
    Negative = 1,
    Neutral = 2,
};

/** One row of a performance breakdown: points one component or stage adds to the score. */
struct PerformanceContribution
{
    QString contributionId;
    QString stageId;
    QString categoryId;
    /** Display label ("Nutrition", "Final residual"). */
    QString category;
    /** Points this row adds to the score (negative lowers it). */
    double contribution = 0.0;
    AttributionKind attributionKind = AttributionKind::ExactPipelineStage;
    ContributionPolarity polarity = ContributionPolarity::Neutral;
    QString explanationKey;
    QStringList explanationArguments;
    QString explanation;
    double confidence01 = 1.0;
    /** "weighted_component", "bonus", "penalty", "clamp", "normalization", "residual", "delta". */
    QString calculationSource;
    qint32 sequence = 0;
    bool isResidual = false;
    bool isRecipeTypeSpecific = false;
    qint32 schemaVersion = 2;

    /** The stored object; every key is written. */
    static QJsonObject toJson(const PerformanceContribution &row);
    /**
     * Reads a stored row. Missing or mistyped keys take their defaults, empty
     * ids are completed from each other, and an object of an older writer
     * without "attributionKind" gets its kind derived. Values are not checked.
     */
    static PerformanceContribution fromJson(const QJsonObject &object);
};

/** Informational share note on one ingredient of a breakdown. */
struct BreakdownIngredientImpact
{
    QString ingredientId;
    QString ingredientName;
    /** "HighShare", "ModerateShare", "MinorShare", "VerySmallShare" or "WarningReferenced". */
    QString role;
    QString explanation;
    /** Share of the ingredient in percent. */
    double sharePct = 0.0;
    QString attributionKind = QStringLiteral("Informational");
};

/**
 * Attribution of a recipe's final score to its components and pipeline
 * stages. The rows add up to `finalScore` once the breakdown is finalized.
 */
struct RecipePerformanceBreakdown
{
    /** Quality score, or the performance score of a pop-up or wafter, two decimals. */
    double finalScore = 0.0;
    /** The kind whose score model ran. */
    BaitType baitType = BaitType::Boilie;
    /** ISO 8601 UTC text of the moment the breakdown was opened. */
    QString generatedAtUtc;
    double overallConfidence01 = 1.0;
    QList<PerformanceContribution> contributions;
    QList<BreakdownIngredientImpact> ingredientImpacts;
    QStringList saturationMessages;
    QStringList recipeTypeModifierNotes;
    qint32 schemaVersion = 2;
    /** A frozen copy inside a production record. */
    bool frozen = false;
    /** Opened by a scoring path; may be finalized, shown and frozen. */
    bool valid = false;

    Q_DECLARE_TR_FUNCTIONS(RecipePerformance)

public:
    /** Sum of the rows' values in list order. */
    static double contributionSum(const RecipePerformanceBreakdown &breakdown);

    /**
     * Replaces the saturation notes and ingredient impacts from the analysis
     * that owns the breakdown (role-group shares, ingredient shares, warnings,
     * oil, solubility, leakage). Does not change the score. Null: nothing.
     */
    static void build(RecipePerformanceBreakdown *breakdown, const RecipeCompositionInsight &analysis);

    /**
     * Per-category change from `before` to `after` (rows keyed by id, summed,
     * keys in code-unit order, changes below 1e-6 left out). Not valid when
     * either breakdown is not valid. The caller fills `baselineSource`.
     */
    static PerformanceBreakdownDelta categoryDelta(const RecipePerformanceBreakdown &before,
                                                   const RecipePerformanceBreakdown &after);

    /** The stored object of a breakdown; every key is written. */
    static QJsonObject toJson(const RecipePerformanceBreakdown &breakdown);
    /** Reads a stored breakdown; never fails, mistyped keys read as defaults. */
    static RecipePerformanceBreakdown fromJson(const QJsonObject &object);

    /**
     * Whether the breakdown may be stored in or kept in a production record:
     * valid, a finite score, at least one row, every row finite with at least
     * one non-blank id.
     */
    static bool isValidPayload(const RecipePerformanceBreakdown &breakdown);

    /** The report text of the breakdown dialog; `showAll` lifts the limit of eight impact lines. */
    static QString reportText(const RecipePerformanceBreakdown &breakdown, const BreakdownDisplayScores &scores,
                              bool showAll);

    /** Before/after text of a delta; empty when the delta is not valid. Either score record may be null. */
    static QString changeTable(const PerformanceBreakdownDelta &delta, const BreakdownDisplayScores *before,
                               const BreakdownDisplayScores *after);

    /** One sentence naming the most limiting negative row, or empty. */
    static QString objectiveNotes(const RecipePerformanceBreakdown &breakdown);

    /**
     * Display category of a row label ("Nutritional profile" …) in the interface
     * language; a label no area takes is the scorer's own stage name, translated.
     */
    static QString displayCategory(const QString &label);
    /**
     * A row label as the scorer named its stage, in the interface language: the exact
     * stage, where displayCategory gathers stages into their profile area.
     */
    static QString stageName(const QString &label);
    /** Strength word of a 0..100 value: ≥ 75 "Strong", ≥ 55 "Solid", ≥ 40 "Moderate", else "Watch area". */
    static QString strengthWord(double value);
    /** What a row does to the score; an informational row with an explanation gives that explanation. */
    static QString influenceText(const PerformanceContribution &row);
    /** Impact lines shown without "Show all". */
    static int defaultImpactLimit() { return 8; }
};

/** Per-category change between two breakdowns of a recipe. */
struct PerformanceBreakdownDelta
{
    double before = 0.0;
    double after = 0.0;
    /** after − before. */
    double delta = 0.0;
    /** One DerivedDelta row per category whose contribution changed. */
    QList<PerformanceContribution> rows;
    /** Where the earlier breakdown came from ("InsightsRefresh"); filled by the caller. */
    QString baselineSource;
    QString baselineGeneratedAtUtc;
    bool valid = false;
};

/** The display scores the breakdown texts print, with the analysis and recipe they came from. */
struct BreakdownDisplayScores
{
    bool breakdownValid = false;
    /** Calibrated 0..100; negative: unavailable. */
    double qualityDisplay = -1.0;
    /** 0..100; negative: unavailable. */
    qint32 attractionDisplay = -1;
    /** Not owned; null: no public profile metrics. */
    const RecipeCompositionInsight *analysis = nullptr;
    /** Not owned; null: ingredient names are shown as stored or spelled from their ids. */
    const Recipe *recipe = nullptr;
};

/**
 * Display scores of an analysis: the calibrated quality score and the carp
 * attraction display value. Both pointers are kept and must outlive the
 * result; without an analysis nothing is available, without a recipe the
 * attraction is unavailable (its elite floor reads the recipe).
 */
BreakdownDisplayScores makeDisplayScores(const RecipeCompositionInsight *analysis, const Recipe *recipe);

/** What the load-time repair of a stored breakdown did. */
struct BreakdownPayloadRepair
{
    bool changed = false;
    /** "clear_invalid_payload" or "raise_flag_for_payload". */
    QString action;
    /** "flag_true_invalid_or_empty" or "payload_without_flag". */
    QString reason;
};

/**
 * Makes a production record's breakdown flag agree with its payload: a flag
 * over an unusable payload is cleared and the breakdown reset; a usable
 * payload without the flag raises it. Null arguments: nothing changes.
 */
BreakdownPayloadRepair repairPerformanceBreakdownPayload(bool *flag, RecipePerformanceBreakdown *breakdown);
