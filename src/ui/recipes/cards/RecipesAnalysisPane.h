#pragma once

#include <QWidget>

class GuidedImprovementBar;
class HookbaitPerformanceSummaryWidget;
class QBoxLayout;
class QLabel;
class QScrollArea;
class RecipeAnalysisFindingsHost;
class RecipeBatchPanel;
class RecipeCharacterSummaryCard;
class RecipeDiagnosisPanel;
class RecipeDiagnosticsStrip;
class RecipeHydrationControls;
class RecipeInformationPanel;
class ScrollableInsightCard;

/**
 * The Recipes tab's right pane: the title row (the shown version's name and
 * state, the "Production Approved" badge) over a scrolling body of cards:
 * diagnosis, character, hook-bait performance, the information card beside
 * the diagnostics strip, batch scaling, findings and the improvement banner.
 * It owns and arranges those widgets; the tab fills them from the display
 * state and reacts to their signals. Texts in the context "RecipesTab". GUI thread.
 */
class RecipesAnalysisPane : public QWidget
{
    Q_OBJECT

public:
    /** Builds the pane under `parent` (the workspace splitter); the batch panel starts at `batchScaleFactor`. */
    RecipesAnalysisPane(double batchScaleFactor, QWidget *parent);

    /** The texts in the interface language, the cards' included. */
    void retranslate();

    /** The title: "name\nv2 • state", plain text; its visibility stays as it is. */
    void setTitle(const QString &text);
    /** Shows the title, and the badge with the lock beside it for a production-approved version. */
    void showTitleRow(bool productionApproved);
    /** Empties and hides the title and the badge: no version is shown. */
    void hideTitleRow();

    /** The pane's widgets, which the tab fills (owned by the pane). */
    QLabel *productionApprovedBadge() const { return m_productionApprovedBadge; }
    QScrollArea *analysisBodyScroll() const { return m_analysisBodyScroll; }
    RecipeDiagnosisPanel *diagnosisPanel() const { return m_diagnosisPanel; }
    RecipeCharacterSummaryCard *recipeCharacterCard() const { return m_recipeCharacterCard; }
    HookbaitPerformanceSummaryWidget *hookbaitPerformanceSummary() const { return m_hookbaitPerformanceSummary; }
    /** Holds the information card and the diagnostics strip, stacked or side by side. */
    QWidget *recipeInfoDiagnosticsHost() const { return m_recipeInfoDiagnosticsHost; }
    ScrollableInsightCard *recipeInfoCard() const { return m_recipeInfoCard; }
    /** The card's figures: masses, yield, moisture, hydration, nutrition and cost. */
    RecipeInformationPanel *infoPanel() const { return m_infoPanel; }
    /** The diagnostics card beside the information card: summary, report and improve buttons. */
    RecipeDiagnosticsStrip *diagnosticsStrip() const { return m_diagnosticsStrip; }
    /** Batch size, scale factor, target hydration and the liquid buttons. */
    RecipeBatchPanel *batchPanel() const { return m_batchPanel; }
    /** The batch panel's hydration slider and presets. */
    RecipeHydrationControls *hydrationControls() const { return m_hydrationControls; }
    RecipeAnalysisFindingsHost *findingsHost() const { return m_findingsHost; }
    GuidedImprovementBar *guidedImprovementBar() const { return m_guidedImprovementBar; }

private:
    QLabel *m_analysisTitleLabel = nullptr;
    QLabel *m_productionApprovedBadge = nullptr;
    /** The badge's row: the lock picture and the badge. */
    QWidget *m_productionApprovedRow = nullptr;
    QLabel *m_productionApprovedIcon = nullptr;
    QScrollArea *m_analysisBodyScroll = nullptr;
    QWidget *m_analysisBody = nullptr;
    RecipeDiagnosisPanel *m_diagnosisPanel = nullptr;
    RecipeCharacterSummaryCard *m_recipeCharacterCard = nullptr;
    HookbaitPerformanceSummaryWidget *m_hookbaitPerformanceSummary = nullptr;
    QWidget *m_recipeInfoDiagnosticsHost = nullptr;
    QBoxLayout *m_recipeInfoDiagnosticsLayout = nullptr;
    ScrollableInsightCard *m_recipeInfoCard = nullptr;
    RecipeInformationPanel *m_infoPanel = nullptr;
    RecipeDiagnosticsStrip *m_diagnosticsStrip = nullptr;
    RecipeBatchPanel *m_batchPanel = nullptr;
    RecipeHydrationControls *m_hydrationControls = nullptr;
    RecipeAnalysisFindingsHost *m_findingsHost = nullptr;
    GuidedImprovementBar *m_guidedImprovementBar = nullptr;
};
