#pragma once

#include "platform/OperationStatus.h"
#include "workbench/insights/advice/ControlledImpactSession.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

/**
 * The modal dialog in which the user tests one controlled change to one
 * ingredient (remove, add, change quantity, replace, or a step series), reads
 * the before/after scores with their attribution, copies or exports the
 * report and may apply a tested single change. Opened only through
 * `execForRecipe`; the runs are the `ControlledImpactSession`'s, synchronous on
 * the GUI thread.
 */
class ControlledIngredientImpactDialog : public QDialog
{
    Q_OBJECT

public:
    /** Called once with the caller's recipe index and the proposed recipe after a confirmed apply. */
    using ApplyCallback = std::function<void(int, const Recipe &)>;
    /** Writes report bytes to a path; the default is the managed atomic write. */
    using ReportWriter = std::function<OperationStatus(const QString &, const QByteArray &)>;

    explicit ControlledIngredientImpactDialog(QWidget *parent = nullptr);
    ~ControlledIngredientImpactDialog() override;

    /**
     * Builds the dialog for `recipe` with its analysis `insight` (taken as the
     * baseline, not recomputed), runs it modally and destroys it. `callback`
     * (may be empty) receives `applyRequested`. Returns whether an analysis
     * completed in the dialog, so a caller records a controlled analysis only
     * when one ran.
     */
    static bool execForRecipe(QWidget *parent, const Recipe &recipe, const RecipeCompositionInsight &insight,
                              const QList<InventoryIngredientRow> &rows, const InsightConfig &config,
                              const IngredientCatalog *catalog, int recipeIndex, const QString &preselectedIngredientId,
                              ControlledImpactMode mode, const ApplyCallback &callback);

    /** The set-up step of `execForRecipe`, for callers that show the dialog themselves. */
    void setupForRecipe(const Recipe &recipe, const RecipeCompositionInsight &insight,
                        const QList<InventoryIngredientRow> &rows, const InsightConfig &config,
                        const IngredientCatalog *catalog, int recipeIndex, const QString &preselectedIngredientId,
                        ControlledImpactMode mode);

    /** Replaces the report writer (tests make a write fail with it). */
    void setReportWriter(const ReportWriter &writer);

    /** Whether a run of this dialog has produced a result. */
    bool analysisCompleted() const { return m_analysisCompleted; }

signals:
    /** The user confirmed applying; emitted at most once, right before the dialog accepts. */
    void applyRequested(int recipeIndex, const Recipe &proposed);

private slots:
    void onModeChanged(int index);
    void onRunAnalysis();
    void onApply();
    void onCopySummary();
    void onExportJson();
    void onExportHtml();
    void onRefreshBaseline();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void populateIngredientChoices();
    void updateModeControls();
    void onSourceIngredientChanged();
    ControlledImpactRequest requestFromControls() const;
    void renderResults();
    void updateApplyState();
    void updateStaleNotice();
    void exportReport(bool json);
    ControlledImpactMode currentMode() const;
    void selectByData(QComboBox *combo, const QVariant &data);

    int m_recipeIndex = -1;
    ControlledImpactSession m_session;
    bool m_analysisCompleted = false;
    ReportWriter m_reportWriter;

    QLabel *m_staleNotice = nullptr;
    QComboBox *m_modeCombo = nullptr;
    QComboBox *m_sourceCombo = nullptr;
    QComboBox *m_replacementCombo = nullptr;
    QDoubleSpinBox *m_proposedAmountSpin = nullptr;
    QCheckBox *m_preserveAmountCheck = nullptr;
    QLabel *m_currentAmountLabel = nullptr;
    QLabel *m_normalizationNote = nullptr;
    QPushButton *m_runButton = nullptr;
    QPushButton *m_refreshBaselineButton = nullptr;
    QPlainTextEdit *m_resultsView = nullptr;
    QCheckBox *m_advancedCheck = nullptr;
    QTableWidget *m_incrementsTable = nullptr;
    QPushButton *m_applyButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_exportJsonButton = nullptr;
    QPushButton *m_exportHtmlButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_resultStatusLabel = nullptr;
    QList<QLabel *> m_formLabels;
};
