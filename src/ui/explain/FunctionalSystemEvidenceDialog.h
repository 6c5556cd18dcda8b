#pragma once

#include "analysis/knowledge/FunctionalSystemSnapshot.h"

#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;

/**
 * How the functional systems of a recipe were evaluated, as plain text: the
 * balance and coverage summaries, one block per system and the effects
 * between systems. Shows the live result of the selected recipe or a snapshot
 * frozen into a production record. GUI thread only.
 */
class FunctionalSystemEvidenceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FunctionalSystemEvidenceDialog(QWidget *parent = nullptr);
    ~FunctionalSystemEvidenceDialog() override;

    /**
     * Shows `snapshot` modally on `parent` and returns when the dialog is
     * closed; `frozen` marks a snapshot stored in a production record.
     */
    static void showEvidence(QWidget *parent, const FunctionalSystemSnapshot &snapshot, bool frozen);

    /** The evidence text of `snapshot`; a snapshot without systems says so. */
    static QString buildEvidenceText(const FunctionalSystemSnapshot &snapshot, bool frozen);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    FunctionalSystemSnapshot m_snapshot;
    bool m_frozen = false;
    QPlainTextEdit *m_view = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
