#include "ui/recipes/navigation/NotesEditorDialog.h"

#include "ui/common/ActionAvailability.h"
#include "ui/common/theme/StyleManager.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

NotesEditorDialog::NotesEditorDialog(const QString &recipeName, const QString &notes, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("notesEditorDialog"));
    setModal(true);
    resize(760, 520);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    m_recipeCaption = new QLabel(this);
    m_recipeCaption->setProperty("role", QStringLiteral("form-label"));
    layout->addWidget(m_recipeCaption);

    m_recipeName = new QLabel(recipeName, this);
    m_recipeName->setObjectName(QStringLiteral("notesEditorRecipeName"));
    m_recipeName->setTextFormat(Qt::PlainText);
    m_recipeName->setWordWrap(true);
    m_recipeName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont nameFont = m_recipeName->font();
    nameFont.setWeight(QFont::DemiBold);
    m_recipeName->setFont(nameFont);
    // Read as typed: the accessible name of a label is its text with "&" taken as a shortcut mark.
    m_recipeName->setAccessibleName(recipeName);
    layout->addWidget(m_recipeName);

    // A plain-text editor: pasted rich text arrives as its plain text.
    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("notesEditorText"));
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_editor->setPlainText(notes);
    layout->addWidget(m_editor, 1);

    m_readOnlyLabel = new QLabel(this);
    m_readOnlyLabel->setObjectName(QStringLiteral("notesEditorReadOnlyReason"));
    m_readOnlyLabel->setProperty("role", QStringLiteral("warning"));
    m_readOnlyLabel->setTextFormat(Qt::PlainText);
    m_readOnlyLabel->setWordWrap(true);
    m_readOnlyLabel->hide();
    layout->addWidget(m_readOnlyLabel);

    // Own buttons in the box's roles: the box would put its standard texts back on a language change.
    m_buttons = new QDialogButtonBox(this);
    m_saveButton = m_buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_saveButton->setObjectName(QStringLiteral("notesEditorSaveButton"));
    m_cancelButton = m_buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_cancelButton->setObjectName(QStringLiteral("notesEditorCancelButton"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    retranslateUi();
    applyThemeStyle();
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] { applyThemeStyle(); });
    m_editor->setFocus();
}

void NotesEditorDialog::applyThemeStyle()
{
    // A tinted note rather than coloured text: the caution colour alone is too faint on the light theme.
    const QColor caution = StyleManager::cautionColor();
    m_readOnlyLabel->setStyleSheet(
        QStringLiteral("QLabel#notesEditorReadOnlyReason { background: rgba(%1, %2, %3, 40); color: %4; "
                       "border-left: 3px solid %5; border-radius: 4px; padding: 6px 8px; }")
            .arg(caution.red())
            .arg(caution.green())
            .arg(caution.blue())
            .arg(StyleManager::textColor().name(), caution.name()));
}

QString NotesEditorDialog::notesText() const
{
    return m_editor ? m_editor->toPlainText() : QString();
}

void NotesEditorDialog::setReadOnlyReason(ReadOnlyReason reason)
{
    m_readOnlyReason = reason;
    applyReadOnlyState();
}

QString NotesEditorDialog::readOnlyReasonText(ReadOnlyReason reason)
{
    switch (reason) {
    case ReadOnlyReason::LockedVersion:
        return tr("This version is locked (production-approved), so its notes are read-only. "
                  "Create a new version to change them.");
    case ReadOnlyReason::HistoricalVersion:
        return tr("This is a historical version, so its notes are read-only. "
                  "Return to the current version to change them.");
    case ReadOnlyReason::None:
        break;
    }
    return QString();
}

void NotesEditorDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void NotesEditorDialog::retranslateUi()
{
    setWindowTitle(tr("Recipe Notes"));
    m_recipeCaption->setText(tr("Recipe:"));
    m_editor->setPlaceholderText(tr("Add notes about this recipe (strategy, usage, results...)"));
    // Named for what it is: a reader otherwise took the recipe's name above it.
    m_editor->setAccessibleName(tr("Notes"));
    m_saveButton->setText(tr("Save"));
    applyReadOnlyState();
}

void NotesEditorDialog::applyReadOnlyState()
{
    const bool readOnly = isReadOnly();
    const QString reason = readOnlyReasonText(m_readOnlyReason);
    m_editor->setReadOnly(readOnly);
    m_readOnlyLabel->setText(reason);
    m_readOnlyLabel->setVisible(readOnly);
    setActionAvailability(m_saveButton, !readOnly, QString(), reason);
    // Nothing can be saved, so the way out says what it does.
    m_cancelButton->setText(readOnly ? tr("Close") : tr("Cancel"));
}
