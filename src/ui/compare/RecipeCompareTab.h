#pragma once

#include "compare/RecipeCompareExports.h"
#include "compare/RecipeCompareView.h"
#include "core/AppSettings.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"
#include "core/RecipeVersionSnapshot.h"
#include "catalog/IngredientIntelligence.h"
#include "reference/ReferenceProfileSet.h"

#include <QIcon>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class HookbaitCompareSummaryWidget;
class RecipeCharacterCache;
class IntelligentComparePanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QToolButton;

/** One side's selection: a recipe name and a version (−1: none designated). */
struct RecipeCompareSelection
{
    QString recipeName;
    int versionNumber = -1;
    bool valid = false;
};

/**
 * The "Compare" tab: two recipe versions side by side. It shows the pushed
 * snapshots of the session's recipes (never editing them), renders the view
 * that `RecipeCompareViewBuilder` computes, and offers the CSV, Excel and
 * intelligent JSON exports. A hidden tab only stores pushes and marks itself
 * dirty; it rebuilds once when shown.
 */
class RecipeCompareTab : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeCompareTab(QWidget *parent = nullptr);
    ~RecipeCompareTab() override;

    /** Stores copies of the versions and rows and the settings pointer; rebuilds when visible, else marks dirty. */
    void setRecipes(const QList<RecipeVersionSnapshot> &snapshots, const QList<InventoryIngredientRow> &inventoryRows,
                    const AppSettings *settings);
    /** Remembers both selections (valid with a non-blank name and a version above 0) and applies them. */
    void selectRecipes(const QString &leftName, int leftVersion, const QString &rightName, int rightVersion);
    void setIngredientCatalog(const IngredientCatalog *catalog);
    void setIngredientIntelligence(const IngredientIntelligenceMap *intelligence);
    /** The interface language the analyses write their texts in. */
    void setLanguage(const DisplayLanguage &language);
    void markDirty() { m_dirty = true; }
    bool isDirty() const { return m_dirty; }
    void refreshComparisonIfDirty();
    /** Tints the info and export icons; an invalid colour takes the palette's window text. */
    void updateIconColors(const QColor &colour);

    /** Resolves both sides and shows their comparison, or the empty state. */
    void refreshComparison();
    /** How many comparisons were computed so far (a refresh that reaches the analyses counts once). */
    int comparisonCount() const { return m_comparisonCount; }
    /** The view of the last comparison; empty before one. */
    const std::optional<RecipeCompareView> &lastView() const { return m_view; }
    /** The CSV text of the shown comparison; empty when a side is not selected. */
    QString comparisonCsv() const;

    void copyCsv();
    void saveCsv();
    void exportExcel();
    void exportIntelligentCompareJson();

signals:
    void compareInfoAcknowledged();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void rebuildPresentationFromStoredRecipes();
    void populateRecipeLists();
    void populateVersionList(QComboBox *recipeList, QComboBox *versionList, QLabel *versionLabel);
    void fillVersionList(QComboBox *recipeList, QComboBox *versionList, QLabel *versionLabel, int wantedVersion);
    RecipeCompareSelection currentSelection(QComboBox *recipeList, QComboBox *versionList) const;
    void restoreSelection(QComboBox *recipeList, QComboBox *versionList, QLabel *versionLabel,
                          const RecipeCompareSelection &selection, bool applyDefaults, bool leftSide);
    std::optional<RecipeVersionSnapshot> selectedSnapshot(QComboBox *recipeList, QComboBox *versionList) const;
    void clearComparison();
    void renderView(const RecipeCompareView &view);
    void fillTable(const RecipeCompareView &view);
    /** Keeps room for the names and every number column, so the table never scrolls sideways. */
    void fitTableWidth();
    std::optional<RecipeCompareExportData> exportData() const;
    void showCompareInfo();
    void showCompareExplanation();
    void showPerformanceBreakdown();
    void requestProfileOfSide(bool left);
    void fillGoalSelector();
    void selectGoalInSelector(const QString &goalId);

    // Stored state
    const AppSettings *m_settings = nullptr;
    QList<RecipeVersionSnapshot> m_recipes;
    QList<InventoryIngredientRow> m_inventoryRows;
    const IngredientCatalog *m_catalog = nullptr;
    const IngredientIntelligenceMap *m_intelligence = nullptr;
    DisplayLanguage m_language;
    bool m_dirty = false;
    RecipeCompareSelection m_pendingLeft;
    RecipeCompareSelection m_pendingRight;
    std::optional<QString> m_explicitProfileId;
    QString m_goalId = QStringLiteral("none");
    bool m_goalChosenByUser = false;
    std::unique_ptr<RecipeCharacterCache> m_characterCache;
    /** The profiles the panel offers; refilled before every comparison and kept for the panel. */
    ReferenceProfileSet m_profiles;
    bool m_comparisonReady = false;
    std::optional<RecipeCompareView> m_view;
    int m_comparisonCount = 0;
    QIcon m_addedIcon;
    QIcon m_removedIcon;

    // Widgets
    QLabel *m_title = nullptr;
    QToolButton *m_infoButton = nullptr;
    QComboBox *m_leftRecipe = nullptr;
    QComboBox *m_rightRecipe = nullptr;
    QLabel *m_leftVersionLabel = nullptr;
    QLabel *m_rightVersionLabel = nullptr;
    QComboBox *m_leftVersion = nullptr;
    QComboBox *m_rightVersion = nullptr;
    QCheckBox *m_hideIdentical = nullptr;
    QCheckBox *m_showPercent = nullptr;
    QPushButton *m_copyCsv = nullptr;
    QPushButton *m_saveCsv = nullptr;
    QPushButton *m_exportExcel = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_explanationTitle = nullptr;
    QTextBrowser *m_explanation = nullptr;
    QLabel *m_goalLabel = nullptr;
    QComboBox *m_goalSelector = nullptr;
    QLabel *m_goalResult = nullptr;
    QLabel *m_characterTitle = nullptr;
    QLabel *m_characterBody = nullptr;
    QLabel *m_deltaSubtitle = nullptr;
    QLabel *m_insightDelta = nullptr;
    QLabel *m_crossTypeHeading = nullptr;
    QLabel *m_crossTypeNote = nullptr;
    QLabel *m_dataConfidence = nullptr;
    QLabel *m_scoreContext = nullptr;
    HookbaitCompareSummaryWidget *m_hookbait = nullptr;
    IntelligentComparePanel *m_panel = nullptr;
    QPushButton *m_viewExplanation = nullptr;
    QPushButton *m_viewBreakdown = nullptr;
    QList<QLabel *> m_totals;
    QLabel *m_summaryTitle = nullptr;
    QList<QLabel *> m_summaryLines;
    QLabel *m_severity = nullptr;
    QLabel *m_severityDetail = nullptr;
    QLabel *m_shiftTitle = nullptr;
    QLabel *m_texture = nullptr;
    QLabel *m_shelfLife = nullptr;
    QLabel *m_seasonal = nullptr;
    QLabel *m_optimizationTitle = nullptr;
    QLabel *m_impact = nullptr;
    QLabel *m_newWarnings = nullptr;
    QLabel *m_resolvedWarnings = nullptr;
    QLabel *m_newWarningsDetail = nullptr;
    QLabel *m_resolvedWarningsDetail = nullptr;
};
