#pragma once

#include "core/DisplayLanguage.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/ReferenceProfileSelection.h"
#include "advisor/ControlledImpact.h"
#include "advisor/RecipeCoach.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "ui/common/combos/ContentsLengthComboBox.h"
#include "ui/common/keyboard/FocusReturnTarget.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "workbench/insights/InsightsDisplayState.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class InsightsWorkbench;
class ReferenceProfilePanel;
struct InsightsReferenceAction;
struct InsightsControlledLaunch;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;
struct OptimizationResult;
class QPushButton;
class RecipeCharacterCache;

/**
 * The Insights page: a selector row (recipe, goal profile, preservation
 * profile, help) over a scroll area holding the card grid. It renders the
 * display state its `InsightsWorkbench` builds and sends every change of a
 * recipe out through its signals, with the recipe's index in the list the
 * main window pushed; it keeps no recipe of its own. The grid is built once;
 * refreshes only fill texts and values. Its columns follow the width: three
 * side by side, two, or one.
 */
class InsightsTab : public QWidget
{
    Q_OBJECT
public:
    /**
     * A tab over `workbench` (not owned, outlives the tab), which the window
     * builds over the session; the tab shares its session's profile cache.
     */
    InsightsTab(InsightsWorkbench *workbench, QWidget *parent);
    ~InsightsTab() override;

    // ---------------------------------------------------------------------
    // Calls of the main window

    /** Replaces the recipe list (copies), keeps the selection, refreshes now or when shown. */
    void setRecipes(const QList<Recipe> &recipes);
    void setAmountDisplayMode(bool percent);
    void markDirty();
    /** Refreshes once when something arrived while hidden or hydrating. */
    void runDeferredUpdate();
    /** Catalog or inventory data changed: empties the character cache (during start-up only marks dirty). */
    void refreshRecipeCharacterSource();
    /** Selects the recipe by session id or name and brings its character card into view. */
    void showRecipeCharacterDetails(const QString &recipeKey, const QString &versionNumber, bool focusCharacterChange);

    // ---------------------------------------------------------------------
    // State for the frame's readers

    InsightsWorkbench *workbench() const { return m_workbench; }
    /** The selector's index when it addresses a recipe, else -1. */
    int currentRecipeIndex() const;
    QComboBox *recipeSelector() const { return m_recipeSelector; }
    QComboBox *goalProfileSelector() const { return m_goalProfileSelector; }
    QComboBox *preservationProfileSelector() const { return m_preservationProfileSelector; }
    QToolButton *infoButton() const { return m_infoButton; }
    /** The selector row's way to the reference-profile panel, whatever the window's height. */
    QPushButton *referenceProfileJumpButton() const { return m_referenceJumpButton; }
    /** Scrolls the card that holds the reference-profile panel to the top of the view. */
    void showReferenceProfilePanel();
    QLabel *labNoticeLabel() const { return m_labNoticeLabel; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QWidget *contentWidget() const { return m_contentWidget; }
    const InsightsGridWidgets &grid() const { return m_grid; }
    ReferenceProfilePanel *referenceProfilePanel() const { return m_referencePanel; }

    /**
     * Runs the controlled ingredient analysis dialog for a launch; returns whether an
     * analysis ran in it. The default opens `ControlledIngredientImpactDialog`; tests
     * replace it to finish the dialog as they choose.
     */
    using ControlledImpactRunner =
        std::function<bool(QWidget *parent, const InsightsControlledLaunch &launch, const QString &ingredientId,
                           ControlledImpactMode mode, const std::function<void(int, const Recipe &)> &apply)>;
    void setControlledImpactRunner(ControlledImpactRunner runner);
    /** The goal and preservation selectors share the recipe selector's row (wide enough for all). */
    bool profileSelectorsInFirstRow() const;
    /** Columns of the last column sync: 1, 2 or 3; -1 before the first that applied. */
    int columnMode() const { return m_columnMode; }

    /** The selected goal's id ("none" when nothing is selected). */
    QString selectedGoalProfileId() const;
    /** The selected goal's optimizer profile; -1 for none. */
    int selectedLegacyOptimizationProfile() const;
    /** The selected preservation profile, 0 … 3. */
    int selectedPreservationProfile() const;

    /** Queues one column sync for the next turn of the event loop; repeated calls coalesce. */
    void scheduleColumnWidthSync();
    /** Gives each wrapped card text the height its width needs, so no last line is cut. */
    void fitWrappedBody(QLabel *label);
    void fitWrappedBodies();
    /** Fits the wrapped metric captions and the matrix interpretation to their widths. */
    void refitWrappedCaptions();
    /** Sets the number of visible columns and their widths from the tab's width. */
    void updateResponsiveColumns();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /** Shown, the page first runs a refresh that waited, while it is still hidden (see the definition). */
    void setVisible(bool visible) override;
    /**
     * The refresh the show would run, run now while the page is still hidden, its columns
     * chosen for its width: for a page about to show the first time, built across turns.
     * The window hides the view again (`InsightsWorkbench::setViewVisible(false)`) when the
     * page is not shown after all.
     */
    void presentBeforeFirstShow();

signals:
    void recipeOptimized(int recipeIndex, const Recipe &recipe);
    void referenceProfileSelectionChanged(int recipeIndex, const ReferenceProfileSelection &selection);
    void goalProfileIdChanged(int recipeIndex, const QString &goalProfileId);
    void addMissingIngredientsRequested(const QStringList &missingIngredientKeysOrNames);

public slots:
    /** The full refresh of the selected recipe. */
    void updateInsights();
    /** Runs the optimizer on the selected recipe toward the chosen profiles (InsightsTabOptimizer.cpp). */
    void runRecipeOptimizer();
    /** The soak preview of a wafter or pop-up for the slider's hours (InsightsTabCards.cpp). */
    void refreshPhysicsTimePreview();
    /** Describes the selected recipe's character on the Recipe Character card (InsightsTabCards.cpp). */
    void refreshRecipeCharacterUi();
    /** "Recipe Character details": the card's last description in a larger window, modal. */
    void showRecipeCharacterDetailsDialog();
    /** Moves the progress fill of "Apply Optimization" while a run lasts. */
    void onOptimizeProgressTick();
    /** Opens the Insights help panel beside the info button. */
    void showInsightsHelp();
    /** Opens the experimental GEN 3.1 amino comparison of the shown recipe (InsightsTabCards.cpp). */
    void showAminoComparison();

    // Recipe Coach (InsightsTabCoach.cpp)
    /** Rebuilds the coach card from the workbench's coach. */
    void renderCoachPanel();
    void setCoachStatus(const QString &opportunityId, int status);
    void restoreCoachRecommendation(const QString &opportunityId);
    void executeCoachAction(const RecipeCoachAction &action, const QString &opportunityId);
    /** Opens the controlled ingredient analysis for the selected recipe; true when an analysis ran in it. */
    bool openControlledIngredientImpact(const QString &ingredientId, ControlledImpactMode mode);
    void showAllCoachRecommendations();

    // Reference-profile panel requests (InsightsTabReference.cpp)
    /** Stores `selection` in the selected recipe, announces it and refreshes. */
    void applyReferenceProfileSelection(const ReferenceProfileSelection &selection);
    void chooseReferenceProfile();
    void acceptSuggestedReferenceProfile(const QString &profileId);
    void acknowledgeSelectedProfileUpdate();
    void manageReferenceProfileLibrary();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildFrame();
    /** The card grid's frame and cards, built once (InsightsTabGrid.cpp). */
    void buildInsightsGrid();
    /** The cards of the three columns, each made in `column` (InsightsTabColumnCards.cpp). */
    void buildScoreColumnCards(QWidget *column);
    void buildCompositionColumnCards(QWidget *column);
    void buildStructureColumnCards(QWidget *column);
    /** The three card columns, made in the widgets that lay them out. */
    void makeColumns();
    /** The hookbait section, made and connected the first time a recipe shows it. */
    HookbaitAnalysisV2Section *ensureHookbaitSection();
    /** Adds Recipe DNA share bars, or Functional Mix rows, until there are `count` (at most the card's limit). */
    void ensureRecipeDnaBars(int count);
    void ensureFunctionalMixRows(int count);
    void placeCards();
    /** The cards under the columns, each the full width, made in `section` (InsightsTabGrid.cpp). */
    void buildFullWidthCards(QWidget *section);
    /** The list, cost and suggestion cards of one refresh (InsightsTabCards.cpp). */
    void applyTextCards(const InsightsTextCards &texts);
    /** The cards that explain the recipe in words (InsightsTabCards.cpp). */
    void applyKnowledgeCards(const InsightsKnowledgeCards &knowledge);
    /** Finished bait and estimated shelf life (InsightsTabCards.cpp). */
    void applyShelfCards(const InsightsShelfCards &shelf);
    /** Limiting amino acids and free amino attraction (InsightsTabCards.cpp). */
    void applyAminoCards(const InsightsAminoCards &amino);
    /** The "Why is …?" explanation of property 1..8 of the shown analysis; nothing before the first refresh. */
    void showMetricExplanation(int property);
    /** The buttons that open the explanation dialogs of the shown analysis (InsightsTabCards.cpp). */
    void connectDetailActions();
    /** The opt-in wafter-candidate reading of a boilie (InsightsTabCards.cpp). */
    void applyWafterCandidateSection(const InsightsDisplayData &data);
    /** The hook-bait analysis section of a wafter or pop-up (InsightsTabCards.cpp). */
    void applyHookbaitSection(const InsightsDisplayData &data);
    /** Whether `data` shows the hook-bait section (a wafter or pop-up with its analysis). */
    static bool showsHookbaitSection(const InsightsDisplayData &data);
    /** The Recipe Improvement Suggestions body, after a refresh or a merged advice job. */
    void renderImprovementSuggestions(const InsightsDisplayState &state);
    void makeTextCard(QWidget *host, const QString &title, const QString &iconPath, QFrame **card, QLabel **body,
                      QPushButton **button, const QString &buttonText);
    void makeBehaviourChip(QGridLayout *grid, QFrame *card, const QString &title, int row, int column,
                           int valueIndex, int columnSpan);
    /** The Functional Systems label grid for `functionalSystemsLabels`; rebuilt when its column count changes. */
    void layoutFunctionalSystemsGrid(bool force);
    void applyRecipeList(const QStringList &names, int selectedIndex);
    void applyDisplayState(const InsightsDisplayState &state);
    void applyEmptyRefresh();
    /** The headline and metric cards of one refresh (InsightsTabCards.cpp). */
    void applyMetricCards(const InsightsDisplayData &data);
    /** The nine evidence affordances beside the metric bars. */
    void refreshMetricEvidenceAffordances(const InsightsDisplayData &data);
    void refreshGoalProfileSelector();
    void fillGoalSelector();
    void onGoalProfileActivated(int position);
    void onPreservationProfileChanged();
    void applySelectorTones();
    /** A secondary text: `baseStyle` with the theme's text colour dimmed; kept for theme changes. */
    static void setMutedStyle(QLabel *label, const QString &baseStyle);
    void reapplyMutedStyles();
    /** The amino comparison button follows the refreshes and opens the comparison (InsightsTabCards.cpp). */
    void connectAminoComparison();
    void onOptimizeFinished(const OptimizationResult &result, bool failed);
    /** Asks whether to apply `result` to the run's recipe and applies it when it is still the same recipe. */
    void offerOptimizationResult(const OptimizationResult &result);
    /** Puts the profile selectors beside the recipe selector when they fit, else on their own row. */
    void placeProfileSelectors();
    /** The placement a list filled while hidden left for the page's layout before its show. */
    void placeProfileSelectorsBeforeShow();
    RecipeCharacterCache &characterStore();
    /** Connects the coach card and the impact button (InsightsTabCoach.cpp). */
    void connectCoach();
    /** Creates the reference panel in its host and connects its requests (InsightsTabReference.cpp). */
    void buildReferenceProfilePanel();
    /** Hands the library's active profiles to the workbench; the library is read from disk once. */
    void syncReferenceProfiles();
    /** Redraws the reference panel for the selected recipe. */
    void renderReferenceProfilePanel();
    /** Runs a confirmed reassignment or acknowledgement chosen by the action rules. */
    void runReferenceAction(const InsightsReferenceAction &action, bool reportReassignFailure);

    InsightsWorkbench *m_workbench = nullptr;
    ReferenceProfilePanel *m_referencePanel = nullptr;
    ControlledImpactRunner m_controlledImpactRunner;
    RecipeCharacterCache *m_sharedCharacterStore = nullptr;
    std::unique_ptr<RecipeCharacterCache> m_ownCharacterStore;
    /** What the Recipe Character card shows now; the details dialog shows the same. */
    RecipeCharacterDescription m_recipeCharacterDescription;

    QWidget *m_rootContainer = nullptr;
    QWidget *m_pageWidget = nullptr;
    QLabel *m_recipeSelectorLabel = nullptr;
    ContentsLengthComboBox *m_recipeSelector = nullptr;
    bool m_profileSelectorsPlacedAtShow = false;
    QLabel *m_goalProfileLabel = nullptr;
    QComboBox *m_goalProfileSelector = nullptr;
    QLabel *m_preservationProfileLabel = nullptr;
    QComboBox *m_preservationProfileSelector = nullptr;
    QToolButton *m_infoButton = nullptr;
    QPushButton *m_referenceJumpButton = nullptr;
    QWidget *m_profileGroup = nullptr;
    QHBoxLayout *m_selectorRow = nullptr;
    QHBoxLayout *m_profileRow = nullptr;
    QLabel *m_labNoticeLabel = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contentWidget = nullptr;

    InsightsGridWidgets m_grid;
    InsightsCardDetails m_details;
    QStringList m_functionalSystemsLabels;
    /** The text cards' wrapped bodies (see `fitWrappedBody`). */
    QList<QLabel *> m_wrappedBodies;
    int m_functionalSystemsGridColumns = 0;
    QTimer *m_optimizeProgressTimer = nullptr;
    /** Where the focus goes back once a run is dealt with: the Optimize button when the run took the focus from it. */
    FocusReturnTarget m_optimizeFocusReturn;
    /** The shelf-life texts of the last run before and after (empty without a shelf sync). */
    QPair<QString, QString> m_runShelfTexts;
    int m_columnMode = -1;
    bool m_columnSyncPending = false;
};
