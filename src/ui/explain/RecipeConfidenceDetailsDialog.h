#pragma once

#include "analysis/metrics/RecipeConfidence.h"

#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;

/**
 * The data confidence of the analysed recipe: level and percentage, what the
 * figure does and does not mean, each dimension, the data strengths and the
 * data gaps. Shows its own copy of the record. GUI thread only.
 */
class RecipeConfidenceDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecipeConfidenceDetailsDialog(QWidget *parent = nullptr);
    ~RecipeConfidenceDetailsDialog() override;

    /** Copies `confidence` into the dialog and rebuilds the text. */
    void setConfidence(const RecipeConfidence &confidence);

    /** Rebuilds the view's text from the dialog's copy of the record. */
    void refreshText();

    /** The text shown for `confidence` (context "RecipeConfidence"). */
    static QString detailsText(const RecipeConfidence &confidence);

    /** Shows `confidence` modally on `parent`; returns when the dialog is closed. */
    static void showDetails(QWidget *parent, const RecipeConfidence &confidence);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    RecipeConfidence m_confidence;
    QPlainTextEdit *m_view = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
