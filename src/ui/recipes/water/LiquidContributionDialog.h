#pragma once

#include "analysis/water/LiquidComposition.h"

#include <QDialog>
#include <QList>

class LiquidContributionPanelWidget;
class QLabel;

/** The "Liquid Contribution" window around the liquid contribution panel. */
class LiquidContributionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LiquidContributionDialog(QWidget *parent = nullptr);

    /** Hands `rows` and the batch `scaleFactor` to the panel. */
    void setRows(const QList<LiquidCompositionRow> &rows, double scaleFactor);

    LiquidContributionPanelWidget *panel() const { return m_panel; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    LiquidContributionPanelWidget *m_panel = nullptr;
    QLabel *m_note = nullptr;
};
