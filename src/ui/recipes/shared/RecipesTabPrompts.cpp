/*
 * Supplies the ready-made prompt callbacks and reduces a command's status to a yes or no. The
 * lambdas capture only the parent pointer, so copies of the returned struct share nothing else.
 * pickImportFile and pickStock stay empty here, and calling an empty std::function throws, so
 * callers have to test those two first.
 */
#include "ui/recipes/shared/RecipesTabPrompts.h"

#include "platform/OperationStatus.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/PlainMessageBox.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
struct RecipesTabPromptsText
{
    Q_DECLARE_TR_FUNCTIONS(RecipesTabPrompts)
};
} // namespace

RecipesTabPrompts RecipesTabPrompts::modalOver(QWidget *parent)
{
    RecipesTabPrompts prompts;
    prompts.confirm = [parent](const UiDestructiveConfirmation &confirmation) {
        return confirmDestructiveAction(parent, confirmation);
    };
    prompts.askText = [parent](const QString &title, const QString &label, const QString &initial, QString *text) {
        bool ok = false;
        const QString entered = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
        // The caller's string changes only on OK; an empty entry confirmed with OK still returns
        // true.
        if (ok && text)
            *text = entered;
        return ok;
    };
    prompts.message = [parent](int icon, const QString &title, const QString &text) {
        if (icon == 1)
            PlainMessageBox::warning(parent, title, text, QMessageBox::Ok);
        else
            PlainMessageBox::information(parent, title, text, QMessageBox::Ok);
    };
    prompts.toast = [parent](const QString &text, int type) { showToast(parent, text, ToastWidget::Type(type)); };
    prompts.choose = [parent](const QString &title, const QString &text, const QString &acceptLabel) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
        usePlainText(box);
        QPushButton *accept = box.addButton(acceptLabel, QMessageBox::AcceptRole);
        // The button keeps the tab's translation context it was written in.
        box.addButton(RecipesTabPromptsText::tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(accept);
        box.exec();
        // Escape or closing the box counts as its reject button, so both return false.
        return box.clickedButton() == accept;
    };
    return prompts;
}

bool RecipesTabPrompts::accepted(const OperationStatus &status) const
{
    // A failure without a message returns false with nothing shown. The toast member is tested
    // because it can be unset.
    if (!status.ok && !status.message.isEmpty() && toast)
        toast(status.message, ToastWidget::Warning);
    return status.ok;
}
