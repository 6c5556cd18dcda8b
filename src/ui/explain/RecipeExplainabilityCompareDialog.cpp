/*
 * Shows the comparison of two recipe explanations as read-only text produced by compareText(). The
 * comparison is stored so that the same text can be built again when the language changes.
 * showCompare() fills a temporary dialog and blocks until it is closed.
 */
#include "ui/explain/RecipeExplainabilityCompareDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

RecipeExplainabilityCompareDialog::RecipeExplainabilityCompareDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("recipeExplainabilityCompareDialog"));
    setModal(true);
    setMinimumSize(520, 420);
    resize(640, 480);

    auto *layout = new QVBoxLayout(this);
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(m_view);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_buttons);

    // Sets only the window title; the view stays empty until setComparison() is called.
    retranslateUi();
}

RecipeExplainabilityCompareDialog::~RecipeExplainabilityCompareDialog() = default;

void RecipeExplainabilityCompareDialog::setComparison(const RecipeExplainabilityComparison &comparison)
{
    // The dialog works from its own copy, so the caller's object need not outlive this call.
    m_comparison = comparison;
    m_view->setPlainText(RecipeExplainability::compareText(m_comparison));
}

void RecipeExplainabilityCompareDialog::showCompare(QWidget *parent, const RecipeExplainabilityComparison &comparison)
{
    RecipeExplainabilityCompareDialog dialog(parent);
    // Filled before exec(), which does not return until the dialog closes.
    dialog.setComparison(comparison);
    dialog.exec();
}

void RecipeExplainabilityCompareDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The text was translated when it was built, so it has to be composed anew; a new title
        // alone would leave the old language in the view.
        m_view->setPlainText(RecipeExplainability::compareText(m_comparison));
    }
    QDialog::changeEvent(event);
}

void RecipeExplainabilityCompareDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("RecipeExplainability", "Compare Explanation"));
}
