#pragma once

#include <QHash>
#include <QList>
#include <QString>

/**
 * The metrics an explanation can be asked for. The numbering is also the
 * recipes tab's selected metric and the insights view's metric argument, so it
 * travels as a plain integer; values outside 0..8 are tolerated everywhere.
 */
enum class DiagnosisMetric : qint32 {
    Overall = 0,
    Binding = 1,
    Hardness = 2,
    Structure = 3,
    Solubility = 4,
    Leakage = 5,
    Digestibility = 6,
    FatOil = 7,
    RecipeQuality = 8,
};

/** Which way an ingredient moves a metric. */
enum class InfluenceDirection : qint32 {
    Up = 0,
    Down = 1,
    Neutral = 2,
};

/** Strength of an influence: 0 none, 1 weak, 2 moderate, 3 strong. */
using InfluenceLevel = qint32;

/** One ingredient's effect on the selected metric, shown in the effect column. */
struct IngredientEffectCell
{
    QString effectText;
    /** The tooltip's first line. */
    QString ingredientName;
    /** The tooltip body: EFFECT / WHY / ATTRIBUTION or CONTEXT paragraphs. */
    QString detailText;
    InfluenceDirection direction = InfluenceDirection::Neutral;
    InfluenceLevel level = 0;
    /** A default cell means that nothing is known. */
    bool present = false;
    /** The direction is neither good nor bad in itself (shown amber). */
    bool cautionTone = false;
};

/**
 * Cells by the ingredient key of a recipe line (trimmed id, else the name;
 * compared exactly). When two lines share a key the later line's cell wins.
 */
using IngredientEffectMap = QHash<QString, IngredientEffectCell>;

/** One line of a metric explanation: a contributor, term, aggregate or limit. */
struct MetricExplanationRow
{
    QString id;
    QString label;
    InfluenceDirection direction = InfluenceDirection::Neutral;
    InfluenceLevel level = 0;
    /** Ledger or term the row comes from ("functional_binding", "soluble_mobile", ...). */
    QString sourceKey;
    /** "ingredient", "mechanism", "aggregate", "limit" or "stage". */
    QString rowKind;
    QString detail;
    bool hasKnowledgeNote = false;
    /** "watchOut", "inTheDough", ... */
    QString knowledgeSectionKey;
    QString knowledgeText;
};

/** The explanation of one metric for the "Why is ...?" dialog. */
struct MetricExplanationResult
{
    DiagnosisMetric metric = DiagnosisMetric::Overall;
    QString title;
    /** 0..100; meaningful only with `hasDisplayValue`. */
    double displayValue = 0.0;
    bool hasDisplayValue = false;
    QString statusText;
    /** Fraction 0..1; shown only when above 0. */
    double confidence = 0.0;
    QString rangeText;
    QList<MetricExplanationRow> contributors;
    QList<MetricExplanationRow> limits;
    QList<MetricExplanationRow> terms;
    QList<MetricExplanationRow> otherInfluences;
    QString interpretation;
    QString attributionNote;
    /** Contributor rows listed before "+ N additional contributors"; below 1 means 5. */
    qint32 maxContributors = 5;
};

/** One effect of a line in the Overall summary. */
struct OverallEffect
{
    QString label;
    InfluenceLevel level = 0;
};
