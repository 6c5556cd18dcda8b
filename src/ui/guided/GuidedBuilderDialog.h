#pragma once

#include "guided/GuidedLabCreation.h"

#include <QDialog>
#include <QList>

class GuidedBuilderWorkbench;
class GuidedCandidateRunner;
struct GuidedBuilderRow;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

/**
 * The modal "Guided Recipe Builder": a four-step wizard (Recipe Target, Base
 * Mix Categories, Functional Layers, Review & Create) or the one-page Free
 * Experiment form. It shows what the `GuidedBuilderWorkbench` it is handed
 * holds and forwards every user action to it; the workbench reads the catalog
 * and creates recipes through its host.
 */
class GuidedBuilderDialog : public QDialog
{
    Q_OBJECT

public:
    /** Row kinds of the suggestion list, in `KindRole` of each item (the workbench's `GuidedRowKind`). */
    enum RowKind { ReferenceBaseRow = 1, ReferenceLiquidRow = 2, SuggestedRow = 3, HeaderRow = 4, InfoRow = 5,
                   BudgetRow = 6, ExplanationRow = 7 };
    static constexpr int KindRole = Qt::UserRole + 10;

    /** Margins and spacing of the application's layouts (the dialog does not reach into the shared ui code). */
    struct Metrics
    {
        int margin = 9;
        int spacing = 6;
    };

    /** Shows and drives `workbench` (not owned; its builder keeps it past the dialog). */
    GuidedBuilderDialog(GuidedBuilderWorkbench &workbench, Metrics metrics, QWidget *parent = nullptr);
    ~GuidedBuilderDialog() override;

    /** The builder's state and what the dialog shows of it. */
    GuidedBuilderWorkbench &workbench() const { return *m_workbench; }
    /** The request the current choices make (checked rows, replacements, substitutions). */
    GuidedCreationRequest currentRequest() const;

    void refreshPreview();
    /** The runner computing the candidate engine's result off the GUI thread. */
    GuidedCandidateRunner *candidateRunner() const;

signals:
    /** The help button was pressed; the owner shows the "How it works" panel beside `anchor`. */
    void helpRequested(QWidget *anchor);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildPageTarget(QWidget *page);
    /** Widens the first step's column by what its longest translated entry misses, as far as the dialog allows. */
    void fitTargetColumn();
    void buildPageCategories(QWidget *page);
    void buildPageLayers(QWidget *page);
    void buildPageReview(QWidget *page);
    QLabel *addReferenceBaseNote(QVBoxLayout *layout, const char *objectName);
    void addCheckGrid(QWidget *parent, QVBoxLayout *layout, const QString &title, const QStringList &labels,
                      QList<QCheckBox *> *boxes, QGroupBox **groupOut = nullptr);
    void connectControls();
    void connectSuggestionList();

    /** Shows the workbench's state: every control is set silently, the list and pages only when they changed. */
    void render();
    void renderTargetPage();
    void renderSuggestions();
    void renderReplacementPanel();
    QListWidgetItem *makeItem(const GuidedBuilderRow &row) const;
    /** The workbench row of list row `listRow`, -1 for the preservation rows above them. */
    int workbenchRow(int listRow) const;
    void createRecipe(bool guided);

    GuidedBuilderWorkbench *m_workbench = nullptr;
    Metrics m_metrics;
    bool m_rendering = false;
    quint64 m_shownPreview = 0;
    quint64 m_shownReview = 0;
    quint64 m_shownReplacement = 0;
    int m_shownPreservationRows = 0;
    /** The first step's column width once fitted to its entries; 0 while the English bounds hold them. */
    int m_fittedTargetWidth = 0;
    bool m_targetFitted = false;

    QLabel *introLabel = nullptr;
    QLabel *stepLabel = nullptr;
    /** Steps 2 and 3: their choices only filter the suggestions of a reference recipe. */
    QList<QLabel *> referenceBaseNotes;
    QStackedWidget *pages = nullptr;
    QRadioButton *freeExperimentRadio = nullptr;
    QRadioButton *guidedModeRadio = nullptr;
    QGroupBox *recipeGroup = nullptr;
    QGroupBox *strategyGroup = nullptr;
    QGroupBox *availabilityBox = nullptr;
    QWidget *rightColumn = nullptr;
    QWidget *targetColumn = nullptr;
    QHBoxLayout *targetRow = nullptr;
    QLineEdit *nameEdit = nullptr;
    QComboBox *typeCombo = nullptr;
    QComboBox *styleCombo = nullptr;
    QLabel *styleLabel = nullptr;
    QComboBox *purposeCombo = nullptr;
    QComboBox *preservationCombo = nullptr;
    QLabel *preservationLabel = nullptr;
    QComboBox *eggSystemCombo = nullptr;
    QLabel *eggSystemLabel = nullptr;
    QComboBox *primaryStrategyCombo = nullptr;
    QComboBox *secondaryStrategyCombo = nullptr;
    QComboBox *budgetCombo = nullptr;
    QButtonGroup *availabilityGroup = nullptr;
    QTextBrowser *previewBrowser = nullptr;
    QList<QCheckBox *> baseCategoryChecks;
    QGroupBox *popupWafterGroup = nullptr;
    QList<QCheckBox *> functionalLayerChecks;
    QTextBrowser *reviewBrowser = nullptr;
    QTextBrowser *directionBrowser = nullptr;
    QCheckBox *customizeCheck = nullptr;
    QWidget *replacementPanel = nullptr;
    QComboBox *baseIngredientCombo = nullptr;
    QComboBox *replaceWithCombo = nullptr;
    QLabel *replacementAmountLabel = nullptr;
    QLabel *replacementRoleLabel = nullptr;
    QLabel *replacementHintLabel = nullptr;
    QListWidget *suggestionList = nullptr;
    QPushButton *selectAllButton = nullptr;
    QPushButton *clearAllButton = nullptr;
    QCheckBox *starterAmountsCheck = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *createGuidedButton = nullptr;
    QPushButton *createFreeButton = nullptr;
};
