#pragma once

#include "analysis/metrics/ConfidenceEvidence.h"
#include "catalog/IngredientIntelligence.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;
struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** How reliable a 0..1 value is; `NotApplicable` where it does not apply. */
enum class RecipeConfidenceLevel : qint32 {
    VeryHigh = 0,
    High = 1,
    Moderate = 2,
    Limited = 3,
    Low = 4,
    NotApplicable = 5,
};

/** Weight of a data gap. */
enum class IssueSeverity : qint32 {
    Advisory = 0,
    Gap = 1,
    MajorGap = 2,
};

/** One scored dimension of the data confidence. */
struct RecipeConfidenceFactor
{
    QString id;
    QString label;
    /** 0..1; 0 when not applicable. */
    double score = 0.0;
    RecipeConfidenceLevel level = RecipeConfidenceLevel::Low;
    bool applicable = true;
    double coverage = 0.0;
    qint32 supportingCount = 0;
    qint32 gapCount = 0;
    QString explanation;
    QStringList notes;
};

/** One data gap. */
struct RecipeConfidenceIssue
{
    /** Stable code, e.g. "unresolved_ingredient". */
    QString code;
    IssueSeverity severity = IssueSeverity::Advisory;
    QString title;
    QString message;
    QString action;
    QStringList ingredients;
    /** Grams per kilogram of dry mix of the rows concerned. */
    double affectedMass = 0.0;
};

/** One data strength. */
struct RecipeConfidenceStrength
{
    QString id;
    QString title;
    QString detail;
};

/**
 * How much of an analysis rests on real data rather than on defaults and
 * fallbacks. Not a quality score: a poor recipe with complete data has high
 * confidence. Texts are translated in the context "RecipeConfidence".
 *
 * Every function is reentrant. The only shared state is the intelligence
 * database, loaded once and read-only afterwards.
 */
struct RecipeConfidence
{
    Q_DECLARE_TR_FUNCTIONS(RecipeConfidence)

public:
    /** 0..1. */
    double overall = 0.0;
    RecipeConfidenceLevel level = RecipeConfidenceLevel::NotApplicable;
    /** The six dimensions in a fixed order; empty for an empty recipe. */
    QList<RecipeConfidenceFactor> factors;
    /** Data gaps, in rule order. */
    QList<RecipeConfidenceIssue> issues;
    /** Data strengths, in rule order. */
    QList<RecipeConfidenceStrength> strengths;
    QString summary;
    QString methodologyVersion = QStringLiteral("4.9.0");
    /** 40 lower-case hexadecimal digits. */
    QString fingerprint;
    /** `overall` × 100, rounded half away from zero. */
    qint32 percent = 0;

    /**
     * The data confidence of `recipe` as analysed into `insight` with `config`.
     * `catalog` overrides the options' catalog; with neither no line resolves.
     * Never fails: every input yields a complete record (an empty recipe gives
     * the single "empty_recipe" gap and no factors). Pass the recipe as entered,
     * not its rescaled analysis copy: dry lines more than 0.5 g away from 1000 g
     * cap the overall value at the share of the basis they match
     * (`RecipeMath::dryTotalKilogramMatch`) and add the "dry_total_off_kilogram" gap.
     * The intelligence records are those the analysis reads: the snapshot pinned
     * for this thread, else `config.snapshot`, else the published one.
     */
    static RecipeConfidence evaluate(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                     const InsightConfig &config, const QList<Ingredient> *catalog = nullptr);
    /** `evaluate` with the options' catalog. */
    static RecipeConfidence evaluateForRecipe(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                              const InsightConfig &config);

    /**
     * The per-line evidence of `recipe`: lines with a finite amount above 1e-9
     * are checked against `catalog` and the intelligence records `intelligence`
     * (either may be null: nothing resolves there); other lines are ignored
     * entirely. Pure.
     */
    static ConfidenceEvidenceSummary collectEvidence(const Recipe &recipe, const QList<Ingredient> *catalog,
                                                     const IngredientIntelligenceMap *intelligence);

    /**
     * One dimension: when `applicable`, the value clamped to 0..1 (non-finite
     * gives 0) and its level; otherwise score 0 and `NotApplicable`. The coverage
     * is clamped the same way.
     */
    static RecipeConfidenceFactor makeFactor(const QString &id, const QString &label, bool applicable, double value,
                                             double coverage, qint32 supportingCount, qint32 gapCount,
                                             const QString &explanation, const QStringList &notes);

    /**
     * SHA-1 (40 lower-case hex digits) of the header fields, every line sorted by
     * id, name and amount, the methodology and `overall` to six decimals. The
     * line order of the recipe does not matter; lines whose amount is not a
     * number sort after all others. (Named apart from the `fingerprint` field
     * it fills.)
     */
    static QString computeFingerprint(const Recipe &recipe, qint32 baitKind, double overall);

    /**
     * Plain multi-line report: title, "level — percent%", summary, methodology,
     * then "- " with the first three gap titles and "+ " with the first three
     * strength titles.
     */
    static QString detailsText(const RecipeConfidence &confidence);

    /**
     * Level of a 0..1 value: `NotApplicable` unless `applicable`; else the value
     * (non-finite reads 0, clamped to 0..1) against the lower bounds 0.90, 0.75,
     * 0.55 and 0.30, a value on a bound belonging to the higher level.
     */
    static RecipeConfidenceLevel levelForValue(double value, bool applicable);
    /** Translated label ("Very High" … "Not applicable"); a value outside 0..5 reads "Low". */
    static QString levelLabel(RecipeConfidenceLevel level);
    /** Key for logs ("very_high" … "not_applicable"); a value outside 0..5 reads "low". */
    static QString levelKey(RecipeConfidenceLevel level);
};
