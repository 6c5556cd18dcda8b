/*
 * Builds the analysis pane together with the helpers that work on its widgets, and hands widgets
 * of this pane and of the editor to the information layout. The pane has to come first, because
 * the improvement bar, the body scroll and the status lines are all constructed from it. Texts are
 * set in a separate step that creates nothing, so it can run again when the language changes. The
 * layout gets its widgets before its orientation is worked out.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/cards/RecipeStatusLines.h"

#include "ui/common/ScrollableInsightCard.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/recipes/cards/RecipeAnalysisBodyScroll.h"
#include "ui/recipes/cards/RecipeDiagnosticsStrip.h"
#include "ui/recipes/cards/RecipeInformationPanel.h"
#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/improvements/RecipeImprovementBar.h"
#include "ui/recipes/water/RecipeBatchPanel.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>

namespace {

// Only marked for translation here; the text is translated by tr() at the point of use, so the
// context has to stay the class name.
const char *const kSelectRecipeForReport = QT_TRANSLATE_NOOP("RecipesTab",
                                                             "Select a recipe with diagnostic detail to open the report.");

} // namespace

void RecipesTab::buildAnalysisPanel()
{
    analysisPane = new RecipesAnalysisPane(m_workbench->batchScaleFactor(), workspaceSplitter);
    improvementBar = new RecipeImprovementBar(m_workbench, analysisPane->guidedImprovementBar(), &prompts, this);
    analysisScroll = new RecipeAnalysisBodyScroll(analysisPane->analysisBodyScroll(), analysisPane->diagnosisPanel(), this);

    // Created with the analysis pane, shown at the foot of the picker.
    editor->addAcceptInventoryButton();

    statusLines = new RecipeStatusLines(
        m_workbench,
        {[this] { return m_selection.recipe(); }, [this] { return refreshContext(); },
         [this] {
             // Pending edits are flushed before the revisions are compared, so the report is
             // judged against the latest state. A report made at revision 7 is rebuilt once the
             // workbench stands at 8, and a blank one is rebuilt at any revision.
             flushPendingRecipeRefresh();
             if (shownState()->quickReportRevision != m_workbench->revision()
                 || shownState()->quickReport.trimmed().isEmpty())
                 runRecipeDisplayRefresh(RefreshDiagnosticsView, QStringLiteral("diagnostics_view"));
         }},
        editor, analysisPane, &recipeInfoLayout, this);

    retranslateAnalysisPanel();
    statusLines->setReportAvailability(false, tr(kSelectRecipeForReport));
    // Stacked until the pane is shown and wide enough to put card and strip side by side.
    installRecipeInfoLayout();
    recipeInfoLayout.updateRecipeInfoDiagnosticsOrientation();
}

void RecipesTab::retranslateAnalysisPanel()
{
    analysisPane->retranslate();
    editor->acceptInventoryButton()->setText(tr("Accept inventory changes"));
}

void RecipesTab::installRecipeInfoLayout()
{
    RecipeInformationLayout::Widgets widgets;
    widgets.analysisPanel = analysisPane;
    widgets.analysisColumn = analysisPane;
    widgets.batchScalingPanel = analysisPane->batchPanel();
    widgets.diagnosisPanel = analysisPane->diagnosisPanel();
    widgets.analysisBodyScroll = analysisPane->analysisBodyScroll();
    widgets.infoDiagnosticsHost = analysisPane->recipeInfoDiagnosticsHost();
    widgets.infoCard = analysisPane->recipeInfoCard();
    widgets.diagnosticsStrip = analysisPane->diagnosticsStrip();
    widgets.infoGrid = analysisPane->infoPanel()->grid();
    // These widgets belong to the editor, not to the analysis pane, so the editor must exist
    // before this runs.
    widgets.amountModeHost = editor->amountModeHost();
    widgets.amountRow = editor->amountModeRow();
    widgets.amountSegment = editor->amountModeSegment();
    widgets.gramsButton = editor->gramsButton();
    widgets.percentButton = editor->percentButton();
    widgets.baseMixIndicator = editor->baseMixTotalLabel();
    recipeInfoLayout.setWidgets(widgets);
}
