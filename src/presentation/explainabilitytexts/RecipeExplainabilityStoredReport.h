#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"

#include <QString>

/**
 * Reports kept in production records: the short frozen text the production
 * log shows and the HTML document the report dialog exports (the load repair
 * is `repairStoredReport`, RecipeExplainabilityRepair.h). A stored report is
 * never composed anew. Translated in the context "RecipeExplainability".
 */
namespace RecipeExplainability {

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
