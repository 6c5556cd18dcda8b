#include "ui/recipes/editor/RecipeAmountKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

RecipeAmountKeys::RecipeAmountKeys(QTableView *table, int amountColumn)
    : QStyledItemDelegate(table)
    , m_table(table)
    , m_amountColumn(amountColumn)
{
    setObjectName(QStringLiteral("recipeAmountKeys"));
}

void RecipeAmountKeys::install(QTableView *table, int amountColumn)
{
    if (!table)
        return;
    auto *keys = new RecipeAmountKeys(table, amountColumn);
    table->setItemDelegateForColumn(amountColumn, keys);
    table->installEventFilter(keys);
}

void RecipeAmountKeys::enterByKeyboard()
{
    // Tabbed into, the table had no cell or the ingredient's name: the digits typed next went nowhere.
    const QAbstractItemModel *model = m_table->model();
    if (!model || model->rowCount() == 0 || m_table->currentIndex().column() == m_amountColumn)
        return;
    m_table->setCurrentIndex(model->index(qMax(m_table->currentIndex().row(), 0), m_amountColumn));
}

QAbstractItemView::EditTriggers RecipeAmountKeys::editTriggers(bool editable)
{
    if (!editable)
        return QAbstractItemView::NoEditTriggers;
    return QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
         | QAbstractItemView::AnyKeyPressed;
}

void RecipeAmountKeys::holdRefused(QTableView *table, const QString &typed)
{
    const QAbstractItemModel *model = table ? table->model() : nullptr;
    for (int column = 0; model && column < model->columnCount(); ++column) {
        auto *keys = qobject_cast<RecipeAmountKeys *>(table->itemDelegateForColumn(column));
        if (keys && keys->m_committing)
            keys->m_refused = typed.isNull() ? QStringLiteral("") : typed;
    }
}

void RecipeAmountKeys::reopenRefused(int row, const QString &typed)
{
    const QModelIndex amount = m_table->model() ? m_table->model()->index(row, m_amountColumn) : QModelIndex();
    m_table->setCurrentIndex(amount);
    m_table->setFocus(Qt::OtherFocusReason);
    if (!amount.isValid() || !(amount.flags() & Qt::ItemIsEditable))
        return;
    m_table->edit(amount);
    for (QLineEdit *editor : m_table->viewport()->findChildren<QLineEdit *>()) {
        if (editor->isHidden())
            continue;
        editor->setText(typed);
        editor->selectAll();
    }
}

void RecipeAmountKeys::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The lines model tells its view that every line changed when the version is followed (the
    // analysis of a line just added arrives a moment after it): an open amount whose cell still
    // says the same keeps its selected text, so the first key replaces it, and what the user
    // has typed is never overwritten under their fingers.
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        if (line->isModified() || line->text() == index.data(Qt::EditRole).toString())
            return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

bool RecipeAmountKeys::eventFilter(QObject *editor, QEvent *event)
{
    if (editor == m_table) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                enterByKeyboard();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(editor, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
        return QStyledItemDelegate::eventFilter(editor, event);

    // The row is read before the commit: storing the amount redraws the table.
    const int row = m_table->currentIndex().row();
    auto *widget = qobject_cast<QWidget *>(editor);
    if (!widget)
        return QStyledItemDelegate::eventFilter(editor, event);
    m_refused = QString();
    m_committing = true;
    emit commitData(widget);
    m_committing = false;
    emit closeEditor(widget, QAbstractItemDelegate::NoHint);
    // A refused amount is retried on its own line: moving on would leave the retry a key further away.
    if (!m_refused.isNull()) {
        const QString typed = m_refused;
        m_refused = QString();
        if (row >= 0)
            reopenRefused(row, typed);
        return true;
    }
    // A stored amount: the next line is the one to type into; the last line keeps the cell,
    // so the next key edits it again rather than nothing.
    const int rows = m_table->model() ? m_table->model()->rowCount() : 0;
    const int next = row + 1 < rows ? row + 1 : row;
    if (next >= 0)
        m_table->setCurrentIndex(m_table->model()->index(next, m_amountColumn));
    m_table->setFocus(Qt::OtherFocusReason);
    return true;
}
