#pragma once

#include "presentation/explainabilitytexts/RecipeExplainabilityComparison.h"

#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;

/**
 * The explanation of two recipes compared, dimension by dimension, as
 * read-only text. Works on its own copy of the comparison. GUI thread only.
 */
class RecipeExplainabilityCompareDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecipeExplainabilityCompareDialog(QWidget *parent = nullptr);
    ~RecipeExplainabilityCompareDialog() override;

    /** Copies `comparison` into the dialog and shows its text. */
    void setComparison(const RecipeExplainabilityComparison &comparison);

    /** Shows `comparison` modally on `parent`; returns when the dialog is closed. */
    static void showCompare(QWidget *parent, const RecipeExplainabilityComparison &comparison);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    RecipeExplainabilityComparison m_comparison;
    QPlainTextEdit *m_view = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
