/*
 * Shows the liquid contribution panel in a modal window, with a muted note below it and a Close
 * button. Rows and scale factor pass straight through setRows() to the panel, which does the
 * formatting and totals. A language change rewrites the title and the note here, while the panel
 * handles the same event for its own texts.
 */
#include "ui/recipes/water/LiquidContributionDialog.h"

#include "ui/common/theme/UiScale.h"
#include "ui/recipes/water/LiquidContributionPanelWidget.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

LiquidContributionDialog::LiquidContributionDialog(QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    resize(720, 420);
    auto *layout = new QVBoxLayout(this);
    const int margin = UiScale::contentMargin();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(UiScale::spacing());

    m_panel = new LiquidContributionPanelWidget(this);
    // Lifts the panel's height cap; otherwise the stretch factor below could not make the table
    // grow with the window.
    m_panel->setExpandedTable(true);
    layout->addWidget(m_panel, 1);

    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(m_note);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    // Has to come after m_note exists, because it writes the note's text.
    retranslateUi();
}

void LiquidContributionDialog::setRows(const QList<LiquidCompositionRow> &rows, double scaleFactor)
{
    m_panel->setRows(rows, scaleFactor);
}

void LiquidContributionDialog::retranslateUi()
{
    setWindowTitle(tr("Liquid Contribution"));
    m_note->setText(tr("Supplier/manufacturer specs are used when available. Other liquid foods use safe catalog "
                       "fallback assumptions."));
}

void LiquidContributionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
