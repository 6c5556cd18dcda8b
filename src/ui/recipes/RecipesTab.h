#pragma once

#include "advisor/ControlledImpact.h"
#include "analysis/diagnosis/RecipeDiagnosticFinding.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "analysis/insights/InsightConfig.h"
#include "analysis/insights/RecipeCompositionInsight.h"
#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/RecipeEnums.h"
#include "core/RecipeFamily.h"
#include "core/RecipeImprovementAdvice.h"
#include "models/AnalysisContentCache.h"
#include "ui/recipes/GuidedImprovementUndo.h"
#include "ui/recipes/RecipeInformationLayout.h"
#include "ui/recipes/RecipeWorkspace.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class AnimatedNumberLabel;
class AppSession;
class HookbaitPerformanceSummaryWidget;
class HookbaitSetupWidget;
class InfoPanel;
class IngredientPickerFilterBar;
class MetricStatusIndicator;
class QAction;
class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QTableWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
class RecipeAnalysisFindingsHost;
class RecipeCharacterSummaryCard;
class RecipeDiagnosisPanel;
class RecipeEggSourceWidget;
class RecipeIngredientKnowledgePanel;
class RecipesWorkspaceController;
class ScrollableInsightCard;
class UiEmptyStateWidget;
struct AppSettings;

/**
 * The Recipes tab: the navigation, editor and analysis panes of the "My
 * Recipes" and "Recipe Lab" workspaces in one splitter.
 *
 * The recipe families of both workspaces belong to the session (`setSession`);
 * the tab keeps no copy of them. Its getters read the session's lists, and
 * whatever the tab changes in them it announces through the session
 * (`AppSession::notifyRecipesChanged`, `notifyLabRecipesChanged`) and through
 * its own `recipesChanged` / `labRecipesChanged`.
 *
 * The class is shared by feature: each section below belongs to one concern
 * and its own RecipesTab*.cpp file. GUI thread only.
 */
class RecipesTab : public QWidget
{
    Q_OBJECT

public:
    // ---------------------------------------------------------------------
    // Construction and session (RecipesTab.cpp)

    /**
     * Builds the whole widget tree. `settings` (not owned) must outlive the tab;
     * the tab reads `showPrebuiltRecipes` and the egg liquid from it.
     */
    RecipesTab(AppSettings *settings, QWidget *parent);
    ~RecipesTab() override;

    /**
     * The session that owns both workspaces' families (not owned, may be null;
     * without one both lists read as empty). Set once by the main window before
     * the families are installed.
     */
    void setSession(AppSession *session);
    AppSession *session() const { return m_session; }

    // ---------------------------------------------------------------------
    // State and recipe families (RecipesTabState.cpp)

    /** The family index of the current list at list row `row`; -1 for a negative row or none. */
    int familyIndexForRow(int row) const;
    /** The same mapping over "My Recipes", whatever workspace is shown. */
    int familyIndexForRowInMyRecipes(int row) const;
    /** A family one of whose active versions carries the exact showcase note. */
    static bool familyIsBuiltInShowcase(const RecipeFamily &family);

    /** The active version (first flagged) of the current family; null when none. */
    RecipeVersion *activeVersion();
    /** For a "My Recipes" family index: its first active version's index; 0 when out of range or none is active. */
    int activeVersionIndexAt(int familyIndex) const;
    /** The version at `selectedVersionIndex` when in range, else the active one; null when none. */
    RecipeVersion *currentVersion();
    const RecipeVersion *currentVersion() const;
    /** An index is chosen, and it is not the active version's. */
    bool isViewingHistoricalVersion() const;
    /** Edits are refused: a historical version is inspected or the active version is locked. */
    bool activeVersionEditingBlocked() const;

    /**
     * The current version as a `Recipe`; null when there is none. Each overload
     * rebuilds one kept object on every call and returns it: the pointer lives
     * as long as the tab, its content until the next call of the same overload.
     * The kept object's `runtimeSessionId` survives the rebuilds.
     */
    Recipe *currentRecipe();
    const Recipe *currentRecipe() const;
    /** The current family's runtime id, or its name when that is empty; empty without a current family. */
    QString currentRecipeId() const;
    /** "mode|name|row|versionNumber", or "mode|none" without a current recipe. */
    QString analysisViewStateKey() const;

    /** The session's "My Recipes" families, for the main window and the recipes autosave. */
    QList<RecipeFamily> &getMyRecipeFamilies();
    /** A copy of the session's "Recipe Lab" families. */
    QList<RecipeFamily> labRecipeFamilies() const;
    /**
     * Installs `families` as "My Recipes" in the session: gives them runtime
     * ids and, with `showPrebuiltRecipes` on, adds the showcase families.
     * Loading, not an edit: nothing is announced.
     */
    void setRecipeFamilies(const QList<RecipeFamily> &families);
    /** Installs `families` as the "Recipe Lab" in the session, with runtime ids; nothing is announced. */
    void setLabRecipeFamilies(const QList<RecipeFamily> &families);

    /** A new family of one active, empty version named `name`. */
    RecipeFamily createRecipeFamily(const QString &name, RecipeType type) const;
    /** Gives a family whose trimmed `recipeId` is empty a new UUID without braces. */
    static void ensureRecipeFamilyId(RecipeFamily &family);
    static void ensureRecipeFamilyIds(QList<RecipeFamily> &families);
    /** Appends each built-in showcase recipe that no family of `families` is named after (trimmed, any case). */
    static void appendBuiltInShowcaseFamilies(QList<RecipeFamily> &families);

    /** The main window's shared ingredient-intelligence table (not owned). */
    void setIngredientIntelligence(const IngredientIntelligenceMap *intelligence);
    /** Returns the inventory's current fingerprint; while unset, calculation states are not refreshed. */
    void setInventoryFingerprintProvider(std::function<QString()> provider);

    /** Set by the main window while start-up fills the stores; clearing it ends the post-start refresh too. */
    void setStartupHydrationInProgress(bool inProgress);

    /** The workspace the list and the editor show. */
    RecipeWorkspace currentWorkspace() const { return workspaceMode; }

    // ---------------------------------------------------------------------
    // Texts, tool tips, icons and help (RecipesTabTexts.cpp)

    /**
     * Tints every button icon in `colour` (the window's theme icon colour) at
     * its table size, which also becomes the button's icon size. Buttons that
     * were never created are skipped.
     */
    void refreshIcons(const QColor &colour);
    /** Sets the action tool tips, or empties them while tool tips are switched off. */
    void applyToolTips();

    // ---------------------------------------------------------------------
    // Display support (RecipesTabDisplaySupport.cpp)

    /** Grams per kilogram of the current version's lines typed exactly "dry"; 0 without a version. */
    double totalDryMass() const;
    /** Grams per kilogram of the current recipe's lines not typed exactly "dry"; 0 without a recipe. */
    double totalNonDryMass() const;
    /** The current version's Base Mix grams per kilogram (egg-system dry lines left out in mode 1). */
    double totalDryPlusFlavourMass() const;
    /** Keeps `entry` under `key` in the content cache (at most 8 entries, never dropping the newest). */
    void storeContentCacheEntry(const QString &key, const AnalysisCacheEntry &entry);

public slots:
    /** Follows a change of `showPrebuiltRecipes`: adds the showcase families when it was switched on. */
    void refreshPrebuiltRecipesVisibility();

    // Layout of the information card, the diagnostics strip and the amount row (RecipesTabLayout.cpp)
    void syncRecipeInfoColumnLayout();
    void syncRecipeInformationRowHeights();
    void updateRecipeInfoDiagnosticsOrientation();
    void syncAmountModeHostLayout();

signals:
    /** "My Recipes" changed (after the session was told). */
    void recipesChanged();
    /** The "Recipe Lab" changed (after the session was told). */
    void labRecipesChanged();

public slots:
    // Recipe table context actions (RecipesTabContextActions.cpp)

    /**
     * Runs the controlled ingredient impact dialog on the current recipe with
     * `preselectIngredientId`, or the current line's ingredient when that is
     * empty. An applied result changes only an editable active version.
     */
    void openControlledIngredientImpact(ControlledImpactMode mode = ControlledImpactMode::Remove,
                                        const QString &preselectIngredientId = QString());
    /** Shows the knowledge of the current table line's ingredient, or clears the panel. */
    void refreshRecipeIngredientKnowledgePanel();

protected:
    void changeEvent(QEvent *event) override;

private:
    friend class TestRecipesTabState;
    friend class TestRecipesTabConstruction;
    friend class TestRecipesTabTexts;
    friend class TestRecipesTabContextActions;

    // ---------------------------------------------------------------------
    // Texts, tool tips, icons and help (RecipesTabTexts.cpp)

    /** The texts that depend on the workspace or are refilled on a language change. */
    void retranslateTabTexts();
    /** Opens "About Recipes" beside the info button. */
    void showRecipesHelpPanel();
    /** The help panel that is open, if any (it deletes itself on closing). */
    QPointer<InfoPanel> recipesHelpPanel;

    // ---------------------------------------------------------------------
    // Recipe table context actions (RecipesTabContextActions.cpp)

    /**
     * The table row under `viewportPos` made current, and its line's trimmed
     * ingredient id; -1 / empty when the position is below the rows, there is
     * no version or the line is free text.
     */
    QPair<int, QString> recipeTableContextTarget(const QPoint &viewportPos);
    /** The analysis settings of an impact run on `recipe`: only a boilie keeps its usage purpose. */
    InsightConfig controlledImpactConfig(const Recipe &recipe) const;
    /** The menu of a line: knowledge, then the three impact analyses. */
    QMenu *buildRecipeTableContextMenu(QWidget *parent) const;
    void showRecipeTableContextMenu(const QPoint &viewportPos);
    /**
     * Writes an impact result into the current version: its lines, eggs and
     * extra water. Refused with the read-only message (false) for a locked or
     * historical version, and when there is no version.
     */
    bool applyControlledImpactResult(const Recipe &applied);
    /** The read-only refusal, shown on `this`; replaced by tests. */
    std::function<void(const QString &)> readOnlyNotice;
    /**
     * Called after an applied impact result, to rebuild the editor table and
     * the display; the editor's refresh road is connected here by its owner.
     */
    std::function<void()> afterImpactApplied;
    /** The knowledge of the current recipe's lines, rebuilt when the line count changed. */
    RecipeIngredientKnowledgeView knowledgePanelView;
    int knowledgePanelViewLineCount = -1;
    bool knowledgePanelViewValid = false;
    void rebuildKnowledgePanelView();

    // ---------------------------------------------------------------------
    // State helpers (RecipesTabState.cpp)

    /** The session's list of `workspace`; an always-empty list without a session. */
    QList<RecipeFamily> &familiesOf(RecipeWorkspace workspace);
    const QList<RecipeFamily> &familiesOf(RecipeWorkspace workspace) const;
    /** The list of the current workspace. */
    QList<RecipeFamily> &currentFamilies() { return familiesOf(workspaceMode); }
    const QList<RecipeFamily> &currentFamilies() const { return familiesOf(workspaceMode); }
    /** The family at the recipe list's current row; null when none. */
    RecipeFamily *currentFamily();
    const RecipeFamily *currentFamily() const;
    /** Whether the family takes part in the row count of `workspace`. */
    bool familyListed(const RecipeFamily &family, RecipeWorkspace workspace) const;
    int familyIndexForRowIn(RecipeWorkspace workspace, int row) const;
    /** Fills `recipe` from the current version; false when there is none. */
    bool fillCurrentRecipe(Recipe &recipe, const char *callerTag) const;
    /** Tells the session and the tab's listeners that "My Recipes" / the Lab changed. */
    void announceRecipesChanged();
    void announceLabRecipesChanged();

    // ---------------------------------------------------------------------
    // Widget tree (RecipesTabWidgets.cpp)

    QWidget *buildHeaderRow();
    QWidget *buildNavigationPanel();
    void buildPickerHost();
    void buildIngredientsHost();
    QWidget *buildScoreColumn();
    void buildWorkspaceSplitter();
    /** Minimum width = text advance + 24 for the mode and panel toggle buttons; the layout button may shrink to 0. */
    void fitHeaderButtonWidths();
    void retranslateHeaderRow();
    void retranslateNavigationPanel();
    void retranslatePickerHost();
    void retranslateIngredientsHost();
    void retranslateEditorPanel();
    void retranslateWidgetTree();

    // ---------------------------------------------------------------------
    // Analysis panel (RecipesTabAnalysisPanel.cpp)

    void buildAnalysisPanel();
    QWidget *buildRecipeInformationPanel();
    QFrame *buildDiagnosticsActionStrip();
    QWidget *buildBatchScalingPanel();
    QWidget *buildGuidedImprovementBar(QWidget *parent);
    /** Updates the diagnostics strip: the view button's availability, the summary, and the diagnosis panel. */
    void syncDiagnosticsSummary(bool available, const QString &reason);
    void retranslateAnalysisPanel();

    // ---------------------------------------------------------------------
    // Layout (RecipesTabLayout.cpp)

    /** Hands the widgets that re-lay themselves to `recipeInfoLayout`. */
    void installRecipeInfoLayout();

    // ---------------------------------------------------------------------
    // State members

    AppSettings *settings = nullptr;
    AppSession *m_session = nullptr;
    const QList<Ingredient> *catalogIngredients = nullptr;
    QList<InventoryIngredientRow> inventoryIngredients;
    const IngredientIntelligenceMap *ingredientIntelligence = nullptr;
    std::function<QString()> inventoryFingerprintProvider;
    RecipeWorkspace workspaceMode = RecipeWorkspace::MyRecipes;
    int selectedVersionIndex = -1;
    bool showPrebuiltRecipesApplied = true;
    bool editorLoading = false;
    bool startupHydrationInProgress = false;
    bool postStartupRefreshRunning = false;
    bool percentMode = false;
    double baseBatchWeightKg = 1.0;
    double batchWeightKg = 1.0;
    double batchScaleFactor = 1.0;
    quint64 recipeRevision = 0;
    quint64 displayedRevision = 0;
    quint64 cachedInsightRevision = 0;
    quint64 quickDiagnosticsRevision = 0;
    bool cachedInsightValid = false;
    RecipeCompositionInsight cachedInsight;
    QString cachedInsightKey;
    int analysisRunCount = 0;
    int warningsBuildCount = 0;
    int adviceBuildCount = 0;
    QString pendingRefreshReason;
    QTimer *refreshTimer = nullptr;
    RecipeWarningList recipeWarnings;
    RecipeImprovementAdvice improvementAdvice;
    quint64 bindingAdviceGeneration = 0;
    quint64 solHardAdviceGeneration = 0;
    quint64 adviceSnapshotGeneration = 0;
    GuidedImprovementUndo guidedImprovementUndo;
    /** Index into the metric selector's properties (0 = overall) that the effect column shows. */
    int contributionMetric = 0;
    /** Level 2 of the analysis cache: analyses by content key. */
    AnalysisContentCache insightContentCache;
    /** The kept objects `currentRecipe` returns (one per overload). */
    mutable Recipe currentRecipeKept;
    mutable Recipe currentRecipeKeptConst;

    // ---------------------------------------------------------------------
    // Widgets: header row

    QButtonGroup *modeButtonGroup = nullptr;
    QPushButton *myRecipesModeButton = nullptr;
    QPushButton *recipeLabModeButton = nullptr;
    QPushButton *navigationToggleButton = nullptr;
    QPushButton *analysisToggleButton = nullptr;
    QToolButton *layoutMenuButton = nullptr;
    QAction *resetLayoutAction = nullptr;
    QLabel *labModeNoticeLabel = nullptr;
    QToolButton *infoButton = nullptr;

    // Widgets: navigation panel
    QScrollArea *leftSidebarScroll = nullptr;
    QWidget *navigationPanel = nullptr;
    QWidget *leftSidebarContent = nullptr;
    QPushButton *guidedBuilderButton = nullptr;
    QPushButton *newRecipeButton = nullptr;
    QPushButton *renameRecipeButton = nullptr;
    QPushButton *deleteRecipeButton = nullptr;
    QPushButton *exportRecipeButton = nullptr;
    QPushButton *importRecipeButton = nullptr;
    QPushButton *notesButton = nullptr;
    QPushButton *exportProductionSheetButton = nullptr;
    QPushButton *exportPdfButton = nullptr;
    QPushButton *saveAsMyRecipeButton = nullptr;
    QTableWidget *recipeList = nullptr;
    UiEmptyStateWidget *recipeListEmptyState = nullptr;
    QLabel *versionTitleLabel = nullptr;
    QWidget *versionRow = nullptr;
    QComboBox *versionCombo = nullptr;
    QPushButton *historyButton = nullptr;
    QPushButton *backToCurrentButton = nullptr;
    QPushButton *lockButton = nullptr;
    QPushButton *deleteVersionButton = nullptr;
    QLabel *versionStatusLabel = nullptr;
    QLabel *goalProfileLabel = nullptr;
    QLabel *labRecipeLabel = nullptr;
    QComboBox *labRecipeSelector = nullptr;
    RecipeEggSourceWidget *eggSourceWidget = nullptr;
    HookbaitSetupWidget *hookbaitSetupWidget = nullptr;

    // Widgets: editor panel
    QWidget *editorPanel = nullptr;
    QWidget *pickerHost = nullptr;
    IngredientPickerFilterBar *pickerFilterBar = nullptr;
    QTableWidget *pickerTable = nullptr;
    QLabel *pickerEmptyLabel = nullptr;
    QPushButton *acceptInventoryButton = nullptr;
    QWidget *ingredientsHost = nullptr;
    QWidget *amountModeHost = nullptr;
    QWidget *amountModeRow = nullptr;
    QWidget *amountModeSegment = nullptr;
    QButtonGroup *amountModeGroup = nullptr;
    QPushButton *gramsButton = nullptr;
    QPushButton *percentButton = nullptr;
    QLabel *baseMixTotalLabel = nullptr;
    QLabel *contributionLabel = nullptr;
    QComboBox *contributionMetricCombo = nullptr;
    RecipeIngredientKnowledgePanel *ingredientKnowledgePanel = nullptr;
    QTableWidget *recipeTable = nullptr;
    UiEmptyStateWidget *recipeTableEmptyState = nullptr;
    QPushButton *removeIngredientButton = nullptr;
    QPushButton *addLabIngredientsButton = nullptr;
    QWidget *scoreColumn = nullptr;
    QLabel *qualityTitleLabel = nullptr;
    MetricStatusIndicator *qualityIndicator = nullptr;
    QProgressBar *qualityScoreBar = nullptr;
    QLabel *qualityScoreValueLabel = nullptr;
    QLabel *qualityDescriptorLabel = nullptr;
    QLabel *confidenceTitleLabel = nullptr;
    MetricStatusIndicator *confidenceIndicator = nullptr;
    QLabel *confidenceLabel = nullptr;
    QLabel *waterInsteadOfEggsNoteLabel = nullptr;

    // Widgets: workspace splitter and its responsive state
    QSplitter *workspaceSplitter = nullptr;
    RecipesWorkspaceController *workspaceController = nullptr;
    /** The responsive arrangement of the information card, the strip and the amount row. */
    RecipeInformationLayout recipeInfoLayout;

    // Widgets: analysis panel
    QWidget *analysisPanel = nullptr;
    QLabel *analysisTitleLabel = nullptr;
    QLabel *productionApprovedBadge = nullptr;
    QScrollArea *analysisBodyScroll = nullptr;
    QWidget *analysisBody = nullptr;
    RecipeDiagnosisPanel *diagnosisPanel = nullptr;
    RecipeCharacterSummaryCard *recipeCharacterCard = nullptr;
    HookbaitPerformanceSummaryWidget *hookbaitPerformanceSummary = nullptr;
    QWidget *recipeInfoDiagnosticsHost = nullptr;
    QBoxLayout *recipeInfoDiagnosticsLayout = nullptr;
    ScrollableInsightCard *recipeInfoCard = nullptr;
    QWidget *recipeInformationPanel = nullptr;
    QGridLayout *recipeInfoGrid = nullptr;
    AnimatedNumberLabel *dryMassValue = nullptr;
    AnimatedNumberLabel *liquidMassValue = nullptr;
    AnimatedNumberLabel *eggMassValue = nullptr;
    AnimatedNumberLabel *extraWaterValue = nullptr;
    AnimatedNumberLabel *wetDoughValue = nullptr;
    AnimatedNumberLabel *finishedBaitValue = nullptr;
    QLabel *yieldValueLabel = nullptr;
    QLabel *residualMoistureKeyLabel = nullptr;
    QLabel *residualMoistureValueLabel = nullptr;
    AnimatedNumberLabel *rollingHydrationValue = nullptr;
    QLabel *interpretedValueLabel = nullptr;
    QLabel *nutritionTitleLabel = nullptr;
    QLabel *nutritionLabel = nullptr;
    QLabel *nutritionCoverageLabel = nullptr;
    QLabel *nutritionBasisLabel = nullptr;
    QLabel *totalCostKeyLabel = nullptr;
    AnimatedNumberLabel *totalCostValue = nullptr;
    /** The grid's key labels in row order, for retranslation (texts are their source texts). */
    QList<QPair<QLabel *, const char *>> recipeInfoKeyLabels;
    QFrame *diagnosticsActionStrip = nullptr;
    QLabel *diagnosticsStripTitle = nullptr;
    QLabel *diagnosticsSummaryLabel = nullptr;
    QPushButton *viewDiagnosticsButton = nullptr;
    QPushButton *improveButton = nullptr;
    QWidget *batchScalingPanel = nullptr;
    QLabel *batchScalingTitleLabel = nullptr;
    QDoubleSpinBox *batchWeightSpin = nullptr;
    QLabel *scaleFactorLabel = nullptr;
    QLabel *hydrationTitleLabel = nullptr;
    QSlider *hydrationSlider = nullptr;
    QLabel *hydrationValueLabel = nullptr;
    QPushButton *hydrationPresetButton55 = nullptr;
    QPushButton *hydrationPresetButton60 = nullptr;
    QPushButton *hydrationPresetButton65 = nullptr;
    QPushButton *liquidContributionButton = nullptr;
    QPushButton *viewLiquidJarButton = nullptr;
    RecipeAnalysisFindingsHost *findingsHost = nullptr;
    QWidget *guidedImprovementBar = nullptr;
    QLabel *guidedImprovementStatusLabel = nullptr;
    QPushButton *guidedImprovementKeepButton = nullptr;
    QPushButton *guidedImprovementUndoButton = nullptr;
};
