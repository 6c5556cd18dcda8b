#pragma once

#include "production/ProductionSheetContent.h"
#include "production/ProductionSheetWorkbook.h"
#include "workbench/recipes/display/RecipeDisplayState.h"
#include "workbench/recipes/display/RecipeRefreshContext.h"

#include <QObject>

#include <functional>

class QWidget;
class RecipeBatchPanel;
class RecipeWorkbench;
struct Recipe;
struct RecipeProductionSheetRequest;
struct RecipeVersion;

/**
 * The Recipes tab's two production sheets of the version the editor shows:
 * the kitchen's workbook and the A4 PDF, at the batch size the batch panel
 * holds (the value still being typed counts). What they print is worked out
 * by `RecipeProductionSheet` from the display state the screen shows; this
 * class asks for the file, refuses what cannot be printed and tells the
 * outcome in boxes over its view. Object name "recipeProductionSheetExport".
 */
class RecipeProductionSheetExport : public QObject
{
    Q_OBJECT

public:
    /** What the tab shows: the version as a recipe (null without one) and the context it was refreshed with. */
    struct Shown
    {
        std::function<const Recipe *()> recipe;
        std::function<RecipeRefreshContext()> context;
    };

    /** Over `workbench` (not owned, outlives it); boxes open over `view`, which owns the export. */
    RecipeProductionSheetExport(RecipeWorkbench *workbench, Shown shown, QWidget *view);

    /** The panel whose typed batch size the sheets are written for (not owned; null: the workbench's batch). */
    void setBatchPanel(RecipeBatchPanel *panel) { m_batchPanel = panel; }

    /** Everything the workbook shows for the current recipe; empty without one. */
    ProductionSheetWorkbookData workbookData() const;
    /** What the PDF sheet shows; a default record in the Recipe Lab or without a current version. */
    ProductionSheetContent pdfContent() const;

public slots:
    /** The working version as the kitchen's workbook; refused while inventory changes are not accepted. */
    void exportWorkbook();
    /** Prints the working version's production sheet as an A4 PDF; nothing in the Recipe Lab. */
    void exportPdf();

private:
    /** The typed batch size, else the workbench's batch weight. */
    double targetBatchKg() const;
    /** The state the sheets print: pending edits refreshed first, else the kept state. */
    RecipeDisplayState displayState() const;
    /** The version and batch facts of a sheet of `version`. */
    RecipeProductionSheetRequest request(const RecipeVersion &version) const;

    RecipeWorkbench *m_workbench = nullptr;
    Shown m_shown;
    QWidget *m_view = nullptr;
    RecipeBatchPanel *m_batchPanel = nullptr;
};
