#pragma once

#include "advisor/ControlledImpact.h"

#include <QJsonObject>

/** The export forms of a controlled analysis. Pure; any thread. */
namespace ControlledIngredientImpact {

/**
 * The report object ("schemaVersion" 1): request, baseline identity, scores,
 * every delta list, scope, the series when valid and, with
 * `includeBaselineFormula`, the baseline's lines. A context without a result
 * still gives every unconditional member from the defaults.
 */
QJsonObject jsonReport(const ControlledImpactContext &context, bool includeBaselineFormula);

/**
 * A UTF-8 HTML page with the title and the summary and diagnostics texts, each
 * escaped in a pre element. The head declares the charset: the texts hold
 * "—" and "→".
 */
QString htmlReport(const ControlledImpactContext &context);

} // namespace ControlledIngredientImpact
