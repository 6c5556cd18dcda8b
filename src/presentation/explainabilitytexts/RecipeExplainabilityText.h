#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"

#include <QString>

/**
 * The plain text a user reads of a report, live or frozen: header, executive
 * summary, the sections in the report's own order and a closing confidence
 * and coverage line. Statement texts are shown with internal ids removed.
 * Translated in the context "RecipeExplainability".
 */
namespace RecipeExplainability {

/** Lines joined by single line feeds, none after the last; never fails. */
QString toPlainText(const RecipeExplainabilityReport &report);

/** The translated title of a known section id; any other id unchanged. */
QString sectionTitle(const QString &sectionId);

/**
 * "Complete", "Partial", "Limited" or "Unavailable" (translated) for those ids
 * in any case and for an empty id; any other id trimmed and unchanged.
 */
QString coverageText(const QString &coverageId);

/**
 * A report's overall confidence (0..1) in the words every screen gives it: "High" (≥ 0.75),
 * "Medium" (≥ 0.55), "Low" (≥ 0.35) or "Very low", translated.
 */
QString confidenceWord(double confidence01);

} // namespace RecipeExplainability
