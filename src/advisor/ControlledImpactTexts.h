#pragma once

#include "advisor/ControlledImpact.h"

/** How an attribution row is listed. */
enum class AttributionDisplayClass : qint32 {
    Exact = 0,
    Derived = 1,
    Informational = 2,
    Residual = 3,
};

/**
 * The two texts of a controlled analysis and the recipe that applying builds.
 * Lines are joined with "\n", numbers have one decimal and a point; user texts
 * are translated in the context "ControlledIngredientImpact". GUI thread.
 */
namespace ControlledIngredientImpact {

/** The result pane's summary: change, scores, band, presence, confidence, profile and formula notes. */
QString summaryText(const ControlledImpactContext &context);

/** Raw indices, confidence details, the five largest attribution rows, scope and series class. */
QString advancedDiagnosticsText(const ControlledImpactContext &context);

/** Label of a score-stage id by its lower-cased prefix ("binding…" → "Binding"); empty when unknown. */
QString propertyLabel(const QString &propertyId);

/** Residual (flag or kind), Derived, Informational or Exact. */
AttributionDisplayClass attributionDisplayClass(const PerformanceContribution &row);

/** "Exact", "Derived", "Informational" or "Residual". */
QString attributionDisplayClassText(AttributionDisplayClass cls);

/**
 * `withIngredientAmount`, except that an appended line is named `displayName`
 * (the id when empty) and takes `lineType`.
 */
Recipe withIngredientAmountNamed(const Recipe &recipe, const QString &id, double grams, const QString &displayName,
                                 RecipeLineType lineType);

/** A number with one decimal, "+" in front when above 1e-9. */
QString signedOneDecimal(double value);

} // namespace ControlledIngredientImpact
