#pragma once

#include "analysis/decisions/OptimizerDecisionExplanation.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;

/**
 * Why a suggested change was proposed, what it is predicted to do and what
 * else was considered: the report's title over its sectioned text. GUI thread
 * only.
 */
class OptimizerDecisionExplanationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptimizerDecisionExplanationDialog(QWidget *parent = nullptr);
    ~OptimizerDecisionExplanationDialog() override;

    /**
     * Shows the report's title (or "Why this suggestion?" when it has none)
     * and its plain text; keeps a copy for a language change.
     */
    void setReport(const OptimizerDecisionExplanationReport &report);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    OptimizerDecisionExplanationReport m_report;
    QLabel *m_heading = nullptr;
    QLabel *m_body = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
