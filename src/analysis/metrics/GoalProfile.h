#pragma once

#include "core/BaitType.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QVariant;
struct RecipeCompositionInsight;
struct RecipeImprovementItem;

/** One row of the built-in goal table. */
struct GoalDefinition
{
    QString id;
    /** The optimizer profile the goal corresponds to; -1 for none. */
    int legacyProfile = -1;
    /** Untranslated English label; never shown (see `GoalProfile::displayLabel`). */
    QString label;
    /** Untranslated internal note; never shown. */
    QString note;
    /** A compatibility row: known, but not offered for selection. */
    bool legacy = false;
};

/** What a goal result value means. */
enum class GoalResultKind : int {
    None = 0,
    /** Balanced goal on a boilie: the recipe quality score. */
    RecipeQuality = 1,
    /** Balanced goal on a pop-up or wafter: the performance score. */
    Performance = 2,
    /** Other goal on a boilie: the legacy weighted sum. */
    LegacyWeighted = 3,
    /** Other goal on a pop-up or wafter: the 0..100 objective value. */
    Objective = 4,
};

/** How well an analysed recipe serves its goal; shown next to, never instead of, the quality. */
struct GoalResult
{
    /** The normalised goal id. */
    QString goalId;
    int legacyProfile = -1;
    GoalResultKind kind = GoalResultKind::None;
    double value = 0.0;
    bool hasValue = false;
};

/**
 * The goal profile of a recipe version: which goal ids exist, how stored and
 * typed ids normalise and map to the optimizer's integer profiles and to usage
 * purposes, the goal texts, the objective values the optimizer ranks by, the
 * goal result the views show, and the order of advice by goal.
 *
 * Ids are compared exactly and case-sensitively ("Balanced" is not
 * "balanced"); only the functions that say so trim. An id without a table row
 * survives `canonicalId` and `goalIdFromVariants` unchanged but normalises to
 * "none". Every function is reentrant; texts are translated in the context
 * "GoalProfile".
 */
struct GoalProfile
{
    Q_DECLARE_TR_FUNCTIONS(GoalProfile)

public:
    /** The nine goal rows, built once: none, balanced, attraction, digestibility, structural_robustness,
     *  hardness, then the legacy shelf-stable, freezer and high-protein rows. */
    static const QList<GoalDefinition> &goalTable();
    /** The row of exactly `id`, or nullptr (also for an empty id). Points into the table. */
    static const GoalDefinition *findGoal(const QString &id);
    static bool isKnownGoalId(const QString &id);
    /** A row exists and is not a legacy row. */
    static bool isSelectableGoalId(const QString &id);
    /** The row's legacy profile; -1 without a row. */
    static int legacyProfileIndex(const QString &id);
    /** The trimmed id when it has a row; "none" otherwise (also for an empty id). */
    static QString normalizeId(const QString &id);
    /** `legacyProfileIndex` of the normalised id. */
    static int legacyIndexOf(const QString &id);
    /** Empty for a blank id; otherwise the trimmed id (the table's own text when it has a row). */
    static QString canonicalId(const QString &id);
    /** 0 "balanced" … 7 "legacy_high_protein"; any other value "none". */
    static QString goalIdForLegacyProfile(int profile);
    /**
     * A goal stored as a text id, an older integer profile, or neither: the
     * trimmed text when it is valid and not blank (kept even without a row),
     * else the id of the valid integer profile, else "none".
     */
    static QString goalIdFromVariants(const QVariant &textValue, const QVariant &legacyValue);
    /** The non-legacy rows in table order (six, starting with "none"). */
    static QList<GoalDefinition> selectableGoals();
    /** The goal behind a selector value: empty for blank or "none", else its canonical id. */
    static QString idFromSelector(const QString &text);
    /** The goal a guided usage purpose implies; empty when it implies none. */
    static QString goalForUsagePurpose(const QString &purpose);
    /**
     * The goal a guided primary strategy (its untranslated text) maps to; the
     * strategy names follow the purpose words, so the same rules apply.
     */
    static QString goalForPrimaryStrategy(const QString &strategy);

    /** "None", "Balanced", …, "Legacy: Freezer", or "Unsupported goal (%1)"; trims the id. */
    static QString displayLabel(const QString &id);
    /** Tooltip description of a selectable goal; empty for legacy and unknown ids. Trims the id. */
    static QString description(const QString &id);
    /** One-line description by normalised id; legacy ids give the selector help text, "none" nothing. */
    static QString shortDescription(const QString &id);
    // The fixed goal texts of the recipe editor, insights and compare views, in the order they are listed there.
    /** "Goal Profile". */
    static QString title();
    static QString selectorHelpText();
    static QString selectorDescription();
    static QString continuousObjectiveNote();
    static QString noRetentionNote();
    static QString historicalNote();
    static QString legacyTitle();
    static QString unsupportedTitle();
    static QString compareGoalLabel();
    static QString betterForGoalLabel();
    static QString goalDifferenceLabel();
    static QString goalResultTitle();
    static QString goalResultNote();

    /**
     * The legacy weighted sum of optimizer profile `profile` over the metrics
     * as they are (no clamping); 0 for balanced and unknown profiles. Allocates
     * nothing.
     */
    static double legacyObjectiveScore(const RecipeCompositionInsight &insight, int profile);
    /**
     * `legacyObjectiveScore` placed between the lowest and the highest sum the
     * profile's weights allow for metrics in 0..1, on 0..100 (clamped); 0 for
     * balanced and unknown profiles.
     */
    static double legacyObjectiveScore100(const RecipeCompositionInsight &insight, int profile);
    /**
     * The 0..100 objective value of optimizer profile `profile`: a weighted sum
     * of the metrics clamped to 0..1 (buoyancy score ÷ 100); balanced, freezer
     * and unknown profiles take the performance score. Clamped to 0..100.
     * Allocates nothing and takes no lock: it runs once per optimizer trial.
     */
    static double objectiveScore(const RecipeCompositionInsight &insight, int profile);
    /**
     * The goal result of `goalId` for an analysis of a recipe of `baitType`.
     * Only the selectable goals other than "none" have one. Defined with the
     * optimizer, whose bait-type tests and display score it shares.
     */
    static GoalResult evaluateGoalResult(const RecipeCompositionInsight &insight, BaitType baitType,
                                         const QString &goalId);
    /** The value with one decimal, the legacy weighted one as "%1 / 100"; empty without a value. */
    static QString formatGoalValue(const GoalResult &result);
    /** Translated label of a kind; empty for `None` and unknown kinds. */
    static QString goalResultLabel(GoalResultKind kind);

    /**
     * How directly an advice item serves the goal: 10, 20, 30 or 40 (most
     * relevant first), 100 otherwise and for "none", "balanced", legacy and
     * unknown goals. Rule key and metric are compared trimmed and lower-cased.
     */
    static int diagnosisPriority(const QString &goalId, const RecipeImprovementItem &item);
    /** "high" 3, "medium" 2, "low" 1, anything else 0 (trimmed, any case). */
    static int priorityTextRank(const QString &text);
    /**
     * Sorts `items` stably by severity, goal priority, rule order (higher first)
     * and rule key, then keeps the first `limit` (a negative limit keeps none).
     */
    static void sortAdviceByGoal(QList<RecipeImprovementItem> &items, int limit, const QString &goalId);
    static int attractionPriority(const RecipeImprovementItem &item);
    static int digestibilityPriority(const RecipeImprovementItem &item);
    static int structuralRobustnessPriority(const RecipeImprovementItem &item);
    static int hardnessPriority(const RecipeImprovementItem &item);
};
