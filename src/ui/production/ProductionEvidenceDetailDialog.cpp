/*
 * Shows the text that `productionEvidenceText` makes of a production record in a read-only, modal
 * window with a Close button.
 */
#include "ui/production/ProductionEvidenceDetailDialog.h"

#include "core/production/ProductionRecord.h"
#include "production/ProductionEvidenceText.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ProductionEvidenceDetailDialog::ProductionEvidenceDetailDialog(const ProductionRecord &record, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("productionEvidenceDetailDialog"));
    setWindowTitle(tr("Production evidence"));
    setModal(true);
    setMinimumSize(520, 440);
    resize(640, 520);
    auto *layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setPlainText(productionEvidenceText(record));
    layout->addWidget(m_text, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    layout->addWidget(buttons);
    // The standard Close button has the reject role, so it emits `rejected`, not `accepted`, and
    // ends the dialog just as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Reads the text back from the widget, so it is what the user sees.
QString ProductionEvidenceDetailDialog::evidenceText() const
{
    return m_text->toPlainText();
}
