#pragma once

#include "production/ProductionSheetContent.h"
#include "production/ProductionSheetWorkbook.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/display/RecipeDisplayState.h"

#include <QLocale>
#include <QString>

/** What the production sheet needs besides the display state: the version and the batch. */
struct RecipeProductionSheetRequest
{
    QString versionName;
    int versionNumber = 1;
    bool locked = false;
    /** "yyyy-MM-dd HH:mm", local time. */
    QString generatedAt;
    /** The target batch in kilograms and its factor over the base batch. */
    double batchKg = 1.0;
    double scaleFactor = 1.0;
    /** The context the display state was refreshed with; the shelf-life analysis is asked with it. */
    RecipeRefreshContext context;
    /** The interface language's locale, for the date of the prices the cost is at. */
    QLocale locale;
};

/*
 * The production sheet of the recipe a display state was built for. Every
 * value the recipes tab also shows is read from the state and worded by the
 * functions the tab's views use, so paper and screen agree; the rest (shelf
 * life, nutrition, character, the coarse quick figures) is computed with the
 * workbench's own inputs. Texts are translated in the "RecipeProductionSheet" context.
 */
namespace RecipeProductionSheet {

/**
 * The workbook's content for `state` (which should hold the findings stage:
 * without it hardness and breakdown read "Not available"). An empty state
 * gives the default data. Runs one shelf-life analysis; GUI thread.
 */
ProductionSheetWorkbookData workbookData(const RecipeWorkbench &workbench, const RecipeDisplayState &state,
                                         const RecipeProductionSheetRequest &request);

/**
 * What the PDF sheet of `version` shows for `recipe` (the version as the
 * editor shows it) at the request's batch: the workbook's figures for `state`,
 * the lines the stock holds, the egg system, the hook-bait physics against
 * `insight` (may be null) and the character. GUI thread.
 */
ProductionSheetContent pdfContent(const RecipeWorkbench &workbench, const RecipeDisplayState &state,
                                  const RecipeProductionSheetRequest &request, const RecipeVersion &version,
                                  const Recipe &recipe, const RecipeCompositionInsight *insight);

/** Why a PDF of `sheet` cannot be written (no name, batch size or lines); empty when it can. */
QString pdfRefusal(const ProductionSheetContent &sheet);

} // namespace RecipeProductionSheet
