#pragma once

#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReplacementPanel.h"
#include "guided/GuidedReplacementRoles.h"
#include "guided/GuidedReviewPanels.h"
#include "guided/GuidedSuggestionGroups.h"

#include <QDialog>
#include <QList>

#include <memory>

class GuidedBuilderHost;
class GuidedCandidateRunner;
struct GuidedCandidateResult;
struct GuidedCatalog;
struct GuidedPoolRequest;
struct GuidedSuggestionPoolResult;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class QWidget;
struct GuidedCreationRequest;

/**
 * The modal "Guided Recipe Builder": a four-step wizard (Recipe Target, Base
 * Mix Categories, Functional Layers, Review & Create) or the one-page Free
 * Experiment form. Every decision it shows comes from the model-side guided
 * rules; it reads the catalog and creates recipes only through its host.
 */
class GuidedBuilderDialog : public QDialog
{
    Q_OBJECT

public:
    /** Row kinds of the suggestion list, in `KindRole`. */
    enum RowKind { ReferenceBaseRow = 1, ReferenceLiquidRow = 2, SuggestedRow = 3, HeaderRow = 4, InfoRow = 5,
                   BudgetRow = 6, ExplanationRow = 7 };
    static constexpr int KindRole = Qt::UserRole + 10;
    static constexpr int CatalogIndexRole = Qt::UserRole + 11;
    static constexpr int AmountRole = Qt::UserRole + 12;
    static constexpr int BudgetOfferRole = Qt::UserRole + 13;
    /** Addition source of a row of an addition section (0 to 6). */
    static constexpr int AdditionSourceRole = Qt::UserRole + 1;
    /** Budget rows: the substitution record's fields. */
    static constexpr int ReplacementIndexRole = Qt::UserRole + 15;
    static constexpr int SubstitutionModeRole = Qt::UserRole + 16;
    static constexpr int RuleIdRole = Qt::UserRole + 17;
    static constexpr int OriginalAmountRole = Qt::UserRole + 18;
    static constexpr int ReplaceAmountRole = Qt::UserRole + 19;
    static constexpr int KeepOriginalAmountRole = Qt::UserRole + 20;
    static constexpr int PremiumClassRole = Qt::UserRole + 21;
    static constexpr int OriginalNameRole = Qt::UserRole + 22;
    static constexpr int ReplacementNameRole = Qt::UserRole + 23;
    static constexpr int SubstitutionDescriptionRole = Qt::UserRole + 24;
    static constexpr int LineKeyRole = Qt::UserRole + 27;
    /** Detail lines of an explanation row or of a suggestion with reasons. */
    static constexpr int DetailsRole = Qt::UserRole + 26;
    /** Rows of the preservation block, which the review owns and rebuilds. */
    static constexpr int PreservationRowRole = Qt::UserRole + 25;
    static constexpr int ExpandedRole = Qt::UserRole + 28;
    static constexpr int CollapsedTextRole = Qt::UserRole + 29;

    /** Margins and spacing of the application's layouts (the dialog does not reach into the shared ui code). */
    struct Metrics
    {
        int margin = 9;
        int spacing = 6;
    };

    GuidedBuilderDialog(GuidedBuilderHost &host, Metrics metrics, QWidget *parent = nullptr);

    /** The request the current choices make (checked rows, replacements, substitutions). */
    GuidedCreationRequest currentRequest() const;

    void refreshPreview();
    void refreshReview();
    /** Opens or closes an explanation row; false for any other row. */
    bool toggleSuggestionGroup(QListWidgetItem *item);
    /** The runner computing the candidate engine's result off the GUI thread. */
    GuidedCandidateRunner *candidateRunner() const { return m_candidateRunner; }

signals:
    /** The help button was pressed; the owner shows the "How it works" panel beside `anchor`. */
    void helpRequested(QWidget *anchor);

private:
    void buildPageTarget(QWidget *page);
    void buildPageCategories(QWidget *page);
    void buildPageLayers(QWidget *page);
    void buildPageReview(QWidget *page);
    void addCategoryGroup(QWidget *parent, class QVBoxLayout *layout, const QString &title,
                          const QStringList &labels, QList<QCheckBox *> *groupList = nullptr,
                          QGroupBox **groupOut = nullptr);
    void connectControls();

    void showPage();
    void updateCreateButtons();
    void setFreeExperimentMode();
    void updateBoilieStyleRow();
    void fillPurposeOptions(int type);
    void fillStrategyOptions();
    void updateCategoryVisibility();
    void applyDefaultEggSystem();
    void onTypeChanged();
    void applyReferenceSelection();
    void refreshReplacementPanel();
    void renderReplacementPanel();
    void createGuidedRecipe();
    void createFreeExperimentRecipe();
    void refreshPreviewKeeping(bool keepUserChecks);
    std::shared_ptr<const GuidedCandidateResult> currentCandidates(const GuidedCatalog &catalog);
    GuidedBuilderContext currentContext(const GuidedCatalog &catalog, const QSet<QString> &stock,
                                        const QDateTime &now) const;
    void refreshPreservationRows(const Recipe *preserved, int profile, double mlPerEgg);
    void addSuggestionRow(const GuidedSuggestionRow &row);
    /** The suggestion pool of `request`, from the last few computed when one matches every input. */
    std::shared_ptr<const GuidedSuggestionPoolResult> suggestionPoolFor(const GuidedPoolRequest &request);
    /** The group rows of `request` over `pool`, from the last few built when one matches. */
    QList<GuidedSuggestionRow> suggestionGroupRowsFor(const GuidedGroupRequest &request,
                                                      const std::shared_ptr<const GuidedSuggestionPoolResult> &pool);
    /** Logs how many reference, liquid and extra rows page 4 shows and how many start checked. */
    void logReferencePageCounts(bool neutralStrategy, bool neutralPreview) const;

    int currentType() const;
    QString currentStyleId() const;
    GuidedReferencePlan currentPlan() const;

    GuidedBuilderHost &m_host;
    Metrics m_metrics;
    GuidedCandidateRunner *m_candidateRunner = nullptr;

    QLabel *introLabel = nullptr;
    QLabel *stepLabel = nullptr;
    /** Steps 2 and 3: their choices only filter the suggestions of a reference recipe. */
    QList<QLabel *> referenceBaseNotes;
    /** A reference recipe will be the recipe's base: steps 2 and 3 do not add to it. */
    bool buildsOnReferenceBase() const;
    QStackedWidget *pages = nullptr;
    QRadioButton *freeExperimentRadio = nullptr;
    QRadioButton *guidedModeRadio = nullptr;
    QGroupBox *recipeGroup = nullptr;
    QGroupBox *strategyGroup = nullptr;
    QGroupBox *availabilityBox = nullptr;
    QWidget *rightColumn = nullptr;
    QWidget *targetColumn = nullptr;
    class QHBoxLayout *targetRow = nullptr;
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
    QList<QCheckBox *> popupWafterChecks;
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
    QCheckBox *starterAmountsCheck = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *createGuidedButton = nullptr;
    QPushButton *createFreeButton = nullptr;

    bool nameEditedByUser = false;
    bool purposeChosenByUser = false;
    bool eggSystemChosenByUser = false;
    bool baseCategoriesTouched = false;
    bool functionalLayersTouched = false;
    bool replacementPanelUpdating = false;
    GuidedReferencePlan replacementPlan;
    GuidedReplacementPanel m_replacement;
    GuidedReviewBalanceState balanceState;
    static constexpr qsizetype PoolMemorySize = 6;
    QList<std::pair<QString, std::shared_ptr<const GuidedSuggestionPoolResult>>> m_poolMemory;
    QStringList m_directionKey;
    struct GroupMemory
    {
        QString key;
        std::shared_ptr<const GuidedSuggestionPoolResult> pool;
        QList<GuidedSuggestionRow> rows;
    };
    QList<GroupMemory> m_groupMemory;
    mutable QStringList m_planKey;
    mutable GuidedReferencePlan m_plan;
    QString m_directionHtml;
};
