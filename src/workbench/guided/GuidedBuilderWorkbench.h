#pragma once

#include "guided/GuidedBudgetSubstitution.h"
#include "guided/GuidedBuilderContext.h"
#include "guided/GuidedDialogRules.h"
#include "guided/GuidedLabCreation.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReplacementPanel.h"
#include "guided/GuidedReviewPanels.h"
#include "guided/GuidedSelection.h"
#include "guided/GuidedSuggestionGroups.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

class GuidedBuilderHost;
class GuidedCandidateRunner;
struct GuidedCandidateResult;
struct GuidedPoolRequest;
struct GuidedSuggestionPoolResult;
struct Recipe;

/** One row of the builder's suggestion list, as the dialog shows it. */
struct GuidedBuilderRow
{
    GuidedRowKind kind = GuidedRowKind::Info;
    QString text;
    QString tooltip;
    /** The user ticks it (reference liquids, suggestions, budget offers). */
    bool checkable = false;
    bool checked = false;
    /** Headers and explanation rows of the addition sections may be selected. */
    bool selectable = false;
    bool bold = false;
    /** Explanation rows are drawn in the placeholder colour. */
    bool muted = false;
    /** -1 for rows without an ingredient. */
    int catalogIndex = -1;
    /** Reference lines: g/kg or ml/kg. */
    double amount = 0.0;
    /** Rows of an addition section: its source (0 to 6); -1 elsewhere. */
    int source = -1;
    /** Explanation rows: the detail lines, the collapsed text and whether they are shown. */
    QStringList details;
    QString collapsedText;
    bool expanded = false;
    /** Budget rows: the substitution they apply when checked. */
    GuidedBudgetSubstitutionRecord budget;
};

/** One titled group of check boxes of the "Base Mix Categories" step. */
struct GuidedCategoryGroup
{
    QString title;
    /** Indices into `GuidedBuilderWorkbench::baseCategoryLabels()`. */
    int first = 0;
    int count = 0;
    /** The pop-up / wafter group, shown for those types only. */
    bool popupWafter = false;
};

/** A choice of a fixed list: its label and the value behind it. */
struct GuidedBuilderOption
{
    QString text;
    QString id;
    int value = 0;
};

/**
 * The state of the "Guided Recipe Builder" and what it shows: the choices of
 * the four steps (or the Free Experiment form), the option lists that follow
 * the bait type, the suggestion rows of the last step with their check
 * states, the review and preview pages, the replacement panel and the button
 * row. The dialog renders it and forwards every user action as one call;
 * each call ends with `changed`. Catalog, stock and recipe creation come from
 * the host, read at each use. The candidate engine runs off the GUI thread;
 * its late result refreshes the rows, keeping the checks the user set
 * meanwhile. Pools and group rows of the last few states are remembered
 * while the host's catalog is versioned. Texts in the "GuidedText" context.
 */
class GuidedBuilderWorkbench : public QObject
{
    Q_OBJECT

public:
    explicit GuidedBuilderWorkbench(GuidedBuilderHost &host, QObject *parent = nullptr);
    ~GuidedBuilderWorkbench() override;

    // --- fixed lists -------------------------------------------------------
    /** Boilie, pop-up, wafter, with the type values 0, 2, 1. */
    static QList<GuidedBuilderOption> typeOptions();
    /** The boilie styles with their ids. */
    static QList<GuidedBuilderOption> styleOptions();
    /** The preservation profiles 0 to 3. */
    static QList<GuidedBuilderOption> preservationOptions();
    /** The availability choices with their ids ("full_catalog", "prefer_owned", "owned_only"). */
    static QList<GuidedBuilderOption> availabilityOptions();
    static QStringList baseCategoryLabels();
    static QList<GuidedCategoryGroup> categoryGroups();
    static QStringList functionalLayerLabels();

    // --- state ---------------------------------------------------------------
    bool freeExperiment() const { return m_free; }
    int page() const { return m_page; }
    QString name() const { return m_name; }
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int type() const { return m_type; }
    QString typeText() const;
    int styleIndex() const { return m_style; }
    /** The boilie style id; empty for wafters and pop-ups. */
    QString styleId() const;
    QString styleText() const;
    const QStringList &purposeOptions() const { return m_purposeOptions; }
    int purposeIndex() const { return m_purpose; }
    QString purpose() const { return m_purposeOptions.value(m_purpose); }
    int preservationProfile() const { return m_preservation; }
    QString preservationText() const;
    const QStringList &eggSystemOptions() const { return m_eggOptions; }
    int eggSystemIndex() const { return m_egg; }
    QString eggSystem() const { return m_eggOptions.value(m_egg); }
    const QStringList &primaryOptions() const { return m_primaryOptions; }
    int primaryIndex() const { return m_primary; }
    QString primary() const { return m_primaryOptions.value(m_primary); }
    const QStringList &secondaryOptions() const { return m_secondaryOptions; }
    int secondaryIndex() const { return m_secondary; }
    QString secondary() const { return m_secondaryOptions.value(m_secondary); }
    const QStringList &budgetOptions() const { return m_budgetOptions; }
    int budgetIndex() const { return m_budget; }
    QString budget() const { return m_budgetOptions.value(m_budget); }
    QString availability() const { return m_availability; }
    const QList<bool> &baseCategoryChecks() const { return m_baseChecks; }
    const QList<bool> &functionalLayerChecks() const { return m_layerChecks; }
    bool customize() const { return m_replacement.customize(); }
    bool starterAmounts() const { return m_starterAmounts; }

    // --- what the dialog shows ---------------------------------------------------
    QString introText() const;
    QString stepCaption() const { return guidedStepCaption(m_page); }
    GuidedNavigationState navigation() const { return guidedNavigationState(m_page, m_free, m_name); }
    /** The boilie style row is shown (guided mode, boilie). */
    bool styleRowVisible() const { return !m_free && m_type == 0; }
    /** The pop-up / wafter categories are shown (those types only). */
    bool popupWafterVisible() const { return m_type == 1 || m_type == 2; }
    /** Steps 2 and 3 say that their choices only filter the reference recipe's extras. */
    bool referenceBaseNotesVisible() const;
    /** The rows of the suggestion list below the preservation rows. */
    const QList<GuidedBuilderRow> &rows() const { return m_rows; }
    /** The preservation block above them (a header and its lines), rebuilt with the review. */
    const QList<GuidedBuilderRow> &preservationRows() const { return m_preservationRows; }
    QString previewHtml() const { return m_previewHtml; }
    QString directionHtml() const { return m_directionShownHtml; }
    QString reviewHtml() const { return m_reviewHtml; }
    /** The review keeps its scroll position across a refresh (guided mode). */
    bool reviewKeepsScroll() const { return m_reviewKeepsScroll; }
    const GuidedReplacementPanelView &replacementView() const { return m_replacement.view(); }
    /** Bumped when the rows (and the preview texts) are rebuilt. */
    quint64 previewGeneration() const { return m_previewGeneration; }
    /** Bumped when the review and the preservation rows are rebuilt. */
    quint64 reviewGeneration() const { return m_reviewGeneration; }
    /** Bumped when the replacement panel's view may have changed. */
    quint64 replacementGeneration() const { return m_replacementGeneration; }
    /** The request the current choices make (checked rows, replacements, substitutions). */
    GuidedCreationRequest currentRequest() const;
    /** The runner computing the candidate engine's result off the GUI thread. */
    GuidedCandidateRunner *candidateRunner() const { return m_candidateRunner; }

    // --- commands ---------------------------------------------------------------
    void goBack();
    void goNext();
    /** The page shown by other means (0 to 3); a no-op for the page already current. */
    void setPage(int page);
    void setFreeExperiment(bool free);
    /** The name as the program or a clear sets it: no refresh. */
    void setName(const QString &name);
    /** The name as the user typed it: the default name no longer follows the strategy. */
    void editName(const QString &name);
    /** `type` 0 boilie, 1 wafter, 2 pop-up. */
    void setType(int type);
    void setStyleIndex(int index);
    /** The purpose changed without the user choosing it: no refresh. */
    void setPurposeIndex(int index);
    /** The user chose purpose `index`: it is kept across type changes where it exists. */
    void choosePurpose(int index);
    void setPreservationProfile(int profile);
    void setEggSystemIndex(int index);
    void chooseEggSystem(int index);
    void setPrimaryIndex(int index);
    void setSecondaryIndex(int index);
    void setBudgetIndex(int index);
    void setAvailability(const QString &id);
    /** The user ticked or cleared base category `index`. */
    void setBaseCategory(int index, bool checked);
    void setFunctionalLayer(int index, bool checked);
    void setCustomize(bool on);
    void setStarterAmounts(bool on);
    /** The user picked base line `row` of the replacement panel. */
    void selectReplacementBase(int row);
    /** The user picked candidate `row` for the current base line. */
    void selectReplacementCandidate(int row);
    /** The user ticked or cleared row `row` of `rows()`; false for a row that cannot be ticked. */
    bool setRowChecked(int row, bool checked);
    /**
     * Ticks (`checked`) or clears every row of `rows()` that can be ticked, at
     * once, with one review; the number of rows that changed (0: nothing to do).
     */
    int setAllRowsChecked(bool checked);
    /** Opens or closes explanation row `row`; false for any other row. */
    bool toggleExplanation(int row);
    /** Opens or closes `row` when it is an explanation row (at most five detail lines); false otherwise. */
    static bool toggleExplanationRow(GuidedBuilderRow &row);
    /** A link of the review was followed: a balance finding opens or closes. */
    void followReviewLink(const QString &url);
    /** Rebuilds the rows and the preview from the current choices. */
    void refreshPreview();
    /** Rebuilds the review and the preservation rows. */
    void refreshReview();
    /**
     * Creates the guided recipe of `currentRequest` through the host. Without a
     * name nothing is created and `refusal` says why; false also when the host refused.
     */
    bool createGuided(QString *refusal);
    /** Creates the blank Free Experiment recipe through the host; as `createGuided` otherwise. */
    bool createFreeExperiment(QString *refusal);

signals:
    /** A command or a late engine result changed what the dialog shows. */
    void changed();

private:
    void fillPurposeOptions();
    void fillStrategyOptions();
    void updateCategoryVisibility();
    void applyDefaultEggSystem();
    void applyDefaultName();
    void onTypeChanged();
    void applyReferenceSelection();
    void refreshPreviewKeeping(bool keepUserChecks);
    void buildReferenceRows(const GuidedCatalog &catalog, bool *substitutionsAvailable);
    void buildBudgetRows(const GuidedCatalog &catalog, bool *substitutionsAvailable);
    void buildAdditionRows(const GuidedCatalog &catalog, const GuidedBlueprintSelection &selection,
                           bool substitutionsAvailable, bool *neutralPreview);
    void refreshReplacementPanel();
    void refreshPreservationRows(const Recipe *preserved, double mlPerEgg);
    void addHeader(const QString &text);
    void addInfo(const QString &text);
    void addSuggestionRow(const GuidedSuggestionRow &row);
    void logReferencePageCounts(bool neutralStrategy, bool neutralPreview) const;
    GuidedReferencePlan currentPlan() const;
    std::shared_ptr<const GuidedCandidateResult> currentCandidates(const GuidedCatalog &catalog);
    GuidedBuilderContext currentContext(const GuidedCatalog &catalog, const QSet<QString> &stock,
                                        const QDateTime &now) const;
    /** The suggestion pool of `request`, from the last few computed when one matches every input. */
    std::shared_ptr<const GuidedSuggestionPoolResult> suggestionPoolFor(const GuidedPoolRequest &request);
    /** The group rows of `request` over `pool`, from the last few built when one matches. */
    QList<GuidedSuggestionRow> suggestionGroupRowsFor(const GuidedGroupRequest &request,
                                                      const std::shared_ptr<const GuidedSuggestionPoolResult> &pool);
    QStringList checkedBaseCategories() const;
    QStringList checkedFunctionalLayers() const;
    void finish();

    GuidedBuilderHost &m_host;
    GuidedCandidateRunner *m_candidateRunner = nullptr;

    bool m_free = false;
    int m_page = 0;
    QString m_name;
    bool m_nameEditedByUser = false;
    int m_type = 0;
    int m_style = 0;
    QStringList m_purposeOptions;
    int m_purpose = -1;
    bool m_purposeChosenByUser = false;
    int m_preservation = 0;
    QStringList m_eggOptions;
    int m_egg = -1;
    bool m_eggChosenByUser = false;
    QStringList m_primaryOptions;
    int m_primary = -1;
    QStringList m_secondaryOptions;
    int m_secondary = -1;
    QStringList m_budgetOptions;
    int m_budget = 0;
    QString m_availability = QStringLiteral("prefer_owned");
    QList<bool> m_baseChecks;
    QList<bool> m_layerChecks;
    bool m_baseCategoriesTouched = false;
    bool m_functionalLayersTouched = false;
    bool m_starterAmounts = true;

    QList<GuidedBuilderRow> m_rows;
    QList<GuidedBuilderRow> m_preservationRows;
    QString m_previewHtml;
    QString m_directionShownHtml;
    QString m_reviewHtml;
    bool m_reviewKeepsScroll = false;
    quint64 m_previewGeneration = 0;
    quint64 m_reviewGeneration = 0;
    quint64 m_replacementGeneration = 0;

    GuidedReferencePlan m_replacementPlan;
    GuidedReplacementPanel m_replacement;
    GuidedReviewBalanceState m_balanceState;
    static constexpr qsizetype PoolMemorySize = 6;
    QList<std::pair<QString, std::shared_ptr<const GuidedSuggestionPoolResult>>> m_poolMemory;
    struct GroupMemory
    {
        QString key;
        std::shared_ptr<const GuidedSuggestionPoolResult> pool;
        QList<GuidedSuggestionRow> rows;
    };
    QList<GroupMemory> m_groupMemory;
    QStringList m_directionKey;
    QString m_directionHtml;
    mutable QStringList m_planKey;
    mutable GuidedReferencePlan m_plan;
};
