#pragma once

#include "presentation/metricexplanations/MetricExplanationRecords.h"

#include <QList>
#include <QString>

struct Recipe;
struct RecipeLine;

/**
 * The words, levels, amount texts and cell presentation shared by every metric
 * explanation. Free functions without state, callable from any thread; texts
 * are translated in the context "MetricExplanation".
 */
namespace MetricExplanation {

/** The metric's label ("Overall", "Binding", ..., "Recipe Quality"); values outside 1..8 read as Overall. */
QString propertyLabel(DiagnosisMetric metric);

/** The effect column header ("Contribution", "Binding Effect", ...); values outside 1..8 read as Overall. */
QString effectColumnTitle(DiagnosisMetric metric);

/** The nine metrics in ascending order, for the metric selector. */
QList<DiagnosisMetric> allProperties();

/** The strength of a signed magnitude from |x|: below 0.008 → 0, 0.03 → 1, 0.08 → 2, else 3. */
InfluenceLevel strengthLevel(double x);

/** "+", "++", "+++" for levels 1..3; empty for any other level. */
QString levelMarks(InfluenceLevel level);

/** Up above 1e-9, Down below -1e-9, else Neutral. */
InfluenceDirection directionOf(double x);

/** The influence word of a cell or row; the direction counts only for Solubility, Leakage and Fat & Oil. */
QString influenceLabel(DiagnosisMetric metric, InfluenceLevel level, InfluenceDirection direction);

/** "Neutral", "Weak positive adjustment", "strong positive", "moderate negative", ... */
QString adjustmentLabel(InfluenceLevel level, InfluenceDirection direction);

/** A liquid line. */
bool isLiquidLine(const RecipeLine &line);

/**
 * "%1 g" or "%1 ml" of the line's grams per kilogram (of `amount` when `line`
 * is null): one decimal below 10, none from 10 upward; millilitres when forced
 * or the line is a liquid line.
 */
QString amountText(const RecipeLine *line, double amount, bool forceMillilitres = false);

/**
 * Summed grams per kilogram of the recipe's lines that belong to `key`: the
 * same preferred canonical id, or the line's id or name equal to the key in any
 * letter case. `liquid`, when given, tells whether any of them is a liquid line.
 */
double summedAmountForKey(const Recipe &recipe, const QString &key, bool *liquid = nullptr);

/**
 * The amount text of the recipe's summed amount for the key; the line's own
 * amount when the sum is not above 1e-9; empty without sum and without line.
 */
QString amountTextForKey(const Recipe &recipe, const QString &key, const RecipeLine *line);

/** "No relevant effect". */
QString noRelevantEffectText();

/** Makes `cell` the property-scoped "No relevant effect" cell of the ingredient; `cautionTone` is kept. */
void setNoRelevantEffect(IngredientEffectCell &cell, const QString &ingredientName);

/**
 * A short excerpt of a knowledge text: its first bullet ("• " or "- "), joined
 * with the second when both together have at most 280 characters; without
 * bullets the first line. Empty for a blank text.
 */
QString condensedBullets(const QString &text);

/**
 * Sets `result.rangeText` to the preferred-range text of `propertyMetric`
 * (0 hardness, 1 binding, 2 structure, ...) for a normal food boilie, judged
 * at `displayValue` (0..100); leaves it unchanged when the metric has no range.
 */
void setPreferredRangeText(MetricExplanationResult &result, qint32 propertyMetric, double displayValue);

/** The ingredient key of a recipe line: the trimmed id, else the name as written. */
QString ingredientKeyOf(const RecipeLine &line);

/** The cell shown for `line`: looked up by its key, then by its name; a default cell when neither is present. */
IngredientEffectCell cellForLine(const IngredientEffectMap &map, const RecipeLine &line);

/** The effect column text: the cell's text when present and non-blank, else "No relevant effect". */
QString cellDisplayText(const IngredientEffectCell &cell);

/**
 * The mark the effect column shows where the cell's text does not fit whole: "0" beside the
 * strength marks ("+++", "−") for a cell that credits the ingredient with nothing (no relevant
 * effect, no direct attribution), whose first word alone ("No …", "Keine …") says nothing.
 * Empty for every other cell: its text is cut after a word.
 */
QString cellCompactText(const IngredientEffectCell &cell);

/**
 * The rich-text tooltip of a cell, or empty when it has no explanation. The
 * name and the whole detail are HTML-escaped before line breaks become
 * "<br/>": details quote recipe line names, which imported recipes carry.
 */
QString cellToolTip(const IngredientEffectCell &cell);

/** A colour as red, green and blue 0..255, so model code needs no GUI types. */
struct EffectRgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const EffectRgb &, const EffectRgb &) = default;
};

/** Amber for a caution tone, green for Up and red for Down with a level above 0, else grey. */
EffectRgb cellColour(const IngredientEffectCell &cell);

} // namespace MetricExplanation

/** The stored metric key of a metric ("binding", "fat_oil", ...); "overall" outside 1..8. */
QString metricKeyForDiagnosisMetric(DiagnosisMetric metric);

/**
 * The metric a stored key names, compared trimmed and lower-cased; "oil" is
 * read as Fat & Oil and "quality" as Recipe Quality. Any other text is Overall.
 */
DiagnosisMetric diagnosisMetricFromKey(const QString &key);
