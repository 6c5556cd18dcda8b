#pragma once

#include "analysis/eggs/EggSourceEditorState.h"

#include <QWidget>

class ContextHelpButton;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

/**
 * The egg panel of the recipe editor: how the recipe gets its eggs, the fresh
 * eggs and extra water per kilogram, the whole egg powder water advice, and
 * the mismatch between the chosen egg source and the recipe's contents with
 * the actions that resolve it. It keeps only the last evaluation the recipes
 * tab gave it and never edits a recipe: every user action leaves as a signal.
 * While it writes its own controls, or while editing is locked, the editing
 * signals stay silent. GUI thread only.
 */
class RecipeEggSourceWidget : public QWidget
{
    Q_OBJECT
public:
    /** Full density shows every line; compact tightens spacing and shortens the note. */
    enum Density : int { Full = 0, Compact = 1 };

    explicit RecipeEggSourceWidget(QWidget *parent = nullptr);

    /** Shows `evaluation` (a copy is kept); ignored while the widget writes its own controls. */
    void setEvaluation(const EggSourceEditorState &evaluation);
    /** The recipes tab's lock: a locked version is shown but not edited. */
    void setEditingLocked(bool locked);
    /** `Density`; compact also closes the details. */
    void setDensity(int density);
    /** Writes the eggs spin box without emitting; a non-finite or non-positive value shows 0. */
    void setEggsPerKgValue(double eggsPerKg);
    /** Writes the extra-water spin box without emitting; a non-finite or non-positive value shows 0. */
    void setExtraWaterValue(double mlPerKg);
    /** Fresh eggs per kilogram as the spin box holds it. */
    double eggsPerKg() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void modeSelected(EggSourceMode mode);
    void eggsPerKgEdited(double eggsPerKg);
    void extraWaterEdited(double mlPerKg);
    void applyRemainingWaterRequested();
    void confirmMixedRequested();
    void changeModeRequested(EggSourceMode mode);
    void setFreshEggsToZeroRequested();
    void focusEggIngredientsRequested();

protected:
    void changeEvent(QEvent *event) override;
    /** The needed height follows the width, as the texts wrap. */
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildUi();
    void connectSignals();
    void retranslateUi();
    void applyNoteText();
    void applyThemeStyles();
    void refreshDisplay();
    void updateEnablement();
    void relayout();
    bool signalsSuppressed() const { return m_updating || m_editingLocked; }

    EggSourceEditorState m_evaluation;
    int m_density = Full;
    bool m_editingLocked = false;
    bool m_updating = false;

    QVBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    ContextHelpButton *m_helpButton = nullptr;
    QLabel *m_sourceLabel = nullptr;
    QComboBox *m_modeCombo = nullptr;
    QFrame *m_reviewBanner = nullptr;
    QLabel *m_reviewTitle = nullptr;
    QLabel *m_reviewBody = nullptr;
    QPushButton *m_confirmMixedButton = nullptr;
    QPushButton *m_reviewIngredientsButton = nullptr;
    QLabel *m_issueLabel = nullptr;
    QWidget *m_actionRow = nullptr;
    QPushButton *m_changeToMixedButton = nullptr;
    QPushButton *m_changeToFreshButton = nullptr;
    QPushButton *m_changeToPowderButton = nullptr;
    QPushButton *m_setEggsToZeroButton = nullptr;
    QPushButton *m_focusIngredientsButton = nullptr;
    QLabel *m_eggsLabel = nullptr;
    QDoubleSpinBox *m_eggsSpin = nullptr;
    QLabel *m_wepHeading = nullptr;
    QLabel *m_wepValueLabel = nullptr;
    QLabel *m_compoundLabel = nullptr;
    QLabel *m_albuminLabel = nullptr;
    QLabel *m_waterHeading = nullptr;
    QLabel *m_recommendedWaterLabel = nullptr;
    QLabel *m_currentWaterLabel = nullptr;
    QLabel *m_remainingWaterLabel = nullptr;
    QLabel *m_wepNoteLabel = nullptr;
    QPushButton *m_applyWaterButton = nullptr;
    QLabel *m_extraWaterLabel = nullptr;
    QDoubleSpinBox *m_extraWaterSpin = nullptr;
    QToolButton *m_detailsToggle = nullptr;
    QWidget *m_detailsPanel = nullptr;
    QLabel *m_detailsLabel = nullptr;
};
