#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;
struct OperationStatus;
struct StockChoice;
struct UiDestructiveConfirmation;

/**
 * The Recipes tab's questions and messages, replaceable so that the life-cycle
 * operations can run without a user; `modalOver` gives the modal boxes the tab
 * starts with.
 */
struct RecipesTabPrompts
{
    std::function<bool(const UiDestructiveConfirmation &)> confirm;
    /** A single-line text input; returns false when cancelled. */
    std::function<bool(const QString &title, const QString &label, const QString &initial, QString *text)> askText;
    /** icon 0 information, 1 warning. */
    std::function<void(int icon, const QString &title, const QString &text)> message;
    /** Type as `ToastWidget::Type`. */
    std::function<void(const QString &text, int type)> toast;
    /** A question with one action (title, text, the action's button text) and Cancel; true for the action. */
    std::function<bool(const QString &title, const QString &text, const QString &acceptLabel)> choose;
    /** The file to import (title, start folder, name filter); empty when cancelled. Unset: the open-file dialog. */
    std::function<QString(const QString &title, const QString &folder, const QString &filter)> pickImportFile;

    /**
     * Which of `choices` to stock and how much (its id and quantity); false when
     * cancelled. Unset: the stock dialog.
     */
    std::function<bool(const QList<StockChoice> &choices, QString *id, double *quantity)> pickStock;

    /**
     * Whether a command went through: a refusal that says why is shown as a
     * warning toast (when toasts are set). Returns `status.ok`.
     */
    bool accepted(const OperationStatus &status) const;

    /** Modal boxes and toasts over `parent` (which must outlive the prompts); no import picker. */
    static RecipesTabPrompts modalOver(QWidget *parent);
};
