/*
 * Builds a read-only details window with two stacked views, of which one is visible at a time.
 * Each static show function goes through open(), which creates the dialog, then hides the view it
 * does not need, fills the other and shows the window. show() returns at once, so the dialog owns
 * its lifetime through the delete-on-close attribute.
 */
#include "ui/explain/InsightsCardDetailsDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Supplies tr() under the context "InsightsCardDetails" without a QObject; translations are looked
// up by that name.
struct InsightsCardDetailsText
{
    Q_DECLARE_TR_FUNCTIONS(InsightsCardDetails)
};

} // namespace

InsightsCardDetailsDialog::InsightsCardDetailsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("insightsCardDetailsDialog"));
    setModal(true);
    setMinimumSize(480, 360);
    resize(640, 520);
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);

    m_plainView = new QPlainTextEdit(this);
    m_plainView->setReadOnly(true);
    m_plainView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Must follow setReadOnly, which replaces the interaction flags itself. Keyboard selection is
    // added so the text can be marked and copied without a mouse.
    m_plainView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_plainView);

    m_htmlView = new QTextBrowser(this);
    // Card bodies are generated text; a link must neither navigate the view
    // nor start an external browser.
    m_htmlView->setOpenLinks(false);
    m_htmlView->setOpenExternalLinks(false);
    m_htmlView->hide();
    layout->addWidget(m_htmlView);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_buttons);

    retranslateUi();
}

InsightsCardDetailsDialog::~InsightsCardDetailsDialog() = default;

// Returns the dialog still hidden, so the caller can choose and fill a view first. After closing,
// the pointer dangles; do not store it.
InsightsCardDetailsDialog *InsightsCardDetailsDialog::open(QWidget *parent, const QString &title)
{
    auto *dialog = new InsightsCardDetailsDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    return dialog;
}

void InsightsCardDetailsDialog::showHtml(QWidget *parent, const QString &title, const QString &html)
{
    InsightsCardDetailsDialog *dialog = open(parent, title);
    dialog->m_plainView->hide();
    dialog->m_htmlView->show();
    dialog->m_htmlView->setHtml(html);
    // Start at the top of the body.
    dialog->m_htmlView->moveCursor(QTextCursor::Start);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void InsightsCardDetailsDialog::showPlainText(QWidget *parent, const QString &title, const QString &text)
{
    InsightsCardDetailsDialog *dialog = open(parent, title);
    dialog->m_htmlView->hide();
    dialog->m_plainView->show();
    dialog->m_plainView->setPlainText(text);
    dialog->m_plainView->moveCursor(QTextCursor::Start);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void InsightsCardDetailsDialog::changeEvent(QEvent *event)
{
    // Only the button label is renewed; title and body stay as the caller passed them.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void InsightsCardDetailsDialog::retranslateUi()
{
    m_buttons->button(QDialogButtonBox::Close)->setText(InsightsCardDetailsText::tr("Close"));
}
