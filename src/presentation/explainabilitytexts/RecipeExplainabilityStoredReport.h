#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"

#include <QString>

/**
 * Reports kept in production records: the repair that makes a stored report
 * and its presence flag agree on load, the short frozen text the production
 * log shows, and the HTML document the report dialog exports. A stored report
 * is never composed anew. Translated in the context "RecipeExplainability".
 */
namespace RecipeExplainability {

/**
 * Repairs a stored report against its flag, both in place: drops repeated
 * statements (same id, title and body), rebuilds an empty section order,
 * sets or clears the flag to match whether the report is usable, and replaces
 * an invalid report by a default one. Returns the last step's id and message;
 * with a null argument nothing changes and the result is empty.
 */
RecipeExplainabilityRepairResult repairStoredReport(bool *hasReport, RecipeExplainabilityReport *report);

/** Title (optional), summary or the not-stored text, strategy and confidence with two decimals. */
QString frozenReportText(const RecipeExplainabilityReport &report, bool withTitle);
/** "Frozen Recipe Explainability Report", translated. */
QString frozenReportTitle();
/** What a record without a usable report shows, translated. */
QString reportNotStoredText();

/** "&", "<", ">" and '"' replaced by their entities, ampersands first. */
QString htmlEscape(const QString &text);
/** The export document: the report's plain text in a <pre> under a frozen or current heading. */
QString toHtml(const RecipeExplainabilityReport &report);

} // namespace RecipeExplainability
