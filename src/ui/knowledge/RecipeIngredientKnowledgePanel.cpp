/*
 * Keeps the selected ingredient's entry behind one button and passes it to a reused dialog on
 * demand. `setIngredient` either stores a usable entry and enables the button or goes on to
 * `showUnavailable`, which drops the entry and closes an open dialog; `clear` is the same path
 * with an empty name. `openDialog`, `retranslateUi` and the tool tip all ask `canOpenDialog`, so
 * the stored entry and `m_hasSelection` have to change together.
 */
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"

#include "ui/PlainToolTip.h"
#include "ui/knowledge/RecipeIngredientKnowledgeDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

// Looked up on each call, so the button and the tool tip take the current language when
// `retranslateUi` runs.
QString panelTitle()
{
    return RecipeIngredientKnowledgePanel::tr("Functional Knowledge");
}

} // namespace

RecipeIngredientKnowledgePanel::RecipeIngredientKnowledgePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipeIngredientKnowledgePanel"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(28);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_openButton = new QToolButton(this);
    m_openButton->setObjectName(QStringLiteral("recipeIfkOpenButton"));
    m_openButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_openButton->setAutoRaise(true);
    m_openButton->setCursor(Qt::PointingHandCursor);
    m_openButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    m_openButton->setIconSize(QSize(16, 16));
    m_openButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The button is reached with the Tab key, while a click leaves the focus where it was.
    m_openButton->setFocusPolicy(Qt::TabFocus);
    connect(m_openButton, &QToolButton::clicked, this, &RecipeIngredientKnowledgePanel::openDialog);
    layout->addWidget(m_openButton, 0, Qt::AlignVCenter);
    m_openButton->setText(panelTitle());

    updateToolTip();
    // Starts in the unavailable state: the button is shown but disabled until `setIngredient`
    // brings a usable entry.
    clear();
}

void RecipeIngredientKnowledgePanel::setIngredient(const RecipeIngredientKnowledgeEntry &entry, bool percentMode)
{
    m_percentMode = percentMode;
    // A name left from an earlier unavailable line must not outlive the new selection;
    // `showUnavailable` sets it again where needed.
    m_unavailableName.clear();
    if (entry.ingredientId.isEmpty() || !entry.hasPlainKnowledge) {
        showUnavailable(entry.displayName.isEmpty() ? entry.ingredientId : entry.displayName);
        return;
    }
    // A copy is kept because `openDialog` and `retranslateUi` use the entry long after this call
    // returns.
    m_entry = entry;
    m_hasSelection = true;
    showInHost();
    m_openButton->show();
    m_openButton->setEnabled(true);
    updateToolTip();
}

void RecipeIngredientKnowledgePanel::showUnavailable(const QString &name)
{
    m_entry = RecipeIngredientKnowledgeEntry();
    m_hasSelection = false;
    m_unavailableName = name.trimmed();
    showInHost();
    m_openButton->show();
    m_openButton->setEnabled(false);
    updateToolTip();
    // Rejecting only hides the dialog. The pointer stays set, and the next `openDialog` fills and
    // shows the same object.
    if (m_dialog && m_dialog->isVisible())
        m_dialog->reject();
}

void RecipeIngredientKnowledgePanel::clear()
{
    showUnavailable(QString());
}

bool RecipeIngredientKnowledgePanel::canOpenDialog() const
{
    return m_hasSelection && m_entry.hasPlainKnowledge && !m_entry.ingredientId.isEmpty();
}

void RecipeIngredientKnowledgePanel::openDialog()
{
    if (!canOpenDialog())
        return;
    // The QPointer turns null when the window destroys the dialog, so a later call makes a new one
    // instead of using a dead pointer.
    if (!m_dialog) {
        // Owned by the window, not deleted on close: the same dialog comes back on every open.
        m_dialog = new RecipeIngredientKnowledgeDialog(window());
        m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // Refilled on each open, because the selection or percent mode may have changed while the
    // dialog was hidden.
    m_dialog->setEntry(m_entry, m_percentMode);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void RecipeIngredientKnowledgePanel::retranslateUi()
{
    m_openButton->setText(panelTitle());
    updateToolTip();
    // The dialog renews its own window title and button text but holds no entry, so its blocks can
    // only be retranslated from here. A hidden dialog can wait for the next `openDialog`.
    if (canOpenDialog() && m_dialog && m_dialog->isVisible())
        m_dialog->setEntry(m_entry, m_percentMode);
}

RecipeIngredientKnowledgeDialog *RecipeIngredientKnowledgePanel::dialog() const
{
    return m_dialog;
}

void RecipeIngredientKnowledgePanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void RecipeIngredientKnowledgePanel::showInHost()
{
    // Before the host adds the panel to its layout, showing it would open it as a window of its own.
    if (parentWidget())
        show();
}

void RecipeIngredientKnowledgePanel::updateToolTip()
{
    const QString title = panelTitle();
    QString name;
    if (canOpenDialog()) {
        name = m_entry.displayName.trimmed();
        // A name of blanks counts as missing, and the id takes its place.
        if (name.isEmpty())
            name = m_entry.ingredientId;
    } else {
        name = m_unavailableName;
    }
    // With no name at all, as after `clear`, the title stands alone without a trailing dash.
    const QString tip = name.trimmed().isEmpty() ? title : QStringLiteral("%1 \u2013 %2").arg(title, name);
    // Names come from recipe lines and user ingredients: one that looks like markup is shown as written.
    m_openButton->setToolTip(plainToolTip(tip));
}
