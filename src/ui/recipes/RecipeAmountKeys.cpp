#include "ui/recipes/RecipeAmountKeys.h"

#include <QKeyEvent>
#include <QTableWidget>

RecipeAmountKeys::RecipeAmountKeys(QTableWidget *table, int amountColumn)
    : QStyledItemDelegate(table)
    , m_table(table)
    , m_amountColumn(amountColumn)
{
    setObjectName(QStringLiteral("recipeAmountKeys"));
}

void RecipeAmountKeys::install(QTableWidget *table, int amountColumn)
{
    if (!table)
        return;
    table->setItemDelegateForColumn(amountColumn, new RecipeAmountKeys(table, amountColumn));
}

QAbstractItemView::EditTriggers RecipeAmountKeys::editTriggers(bool editable)
{
    if (!editable)
        return QAbstractItemView::NoEditTriggers;
    return QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
         | QAbstractItemView::AnyKeyPressed;
}

bool RecipeAmountKeys::eventFilter(QObject *editor, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(editor, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
        return QStyledItemDelegate::eventFilter(editor, event);

    // The row is read before the commit: storing the amount redraws the table.
    const int row = m_table->currentRow();
    auto *widget = qobject_cast<QWidget *>(editor);
    if (!widget)
        return QStyledItemDelegate::eventFilter(editor, event);
    emit commitData(widget);
    emit closeEditor(widget, QAbstractItemDelegate::NoHint);
    // A refused or stored amount: either way the next line is the one to type into; the last
    // line keeps the cell, so the next key edits it again rather than nothing.
    const int next = row + 1 < m_table->rowCount() ? row + 1 : row;
    if (next >= 0)
        m_table->setCurrentCell(next, m_amountColumn);
    m_table->setFocus(Qt::OtherFocusReason);
    return true;
}
