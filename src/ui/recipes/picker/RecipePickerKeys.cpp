#include "ui/recipes/picker/RecipePickerKeys.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTimer>

namespace {

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && !(key->modifiers() & ~Qt::KeypadModifier);
}

QSet<QString> lineNames(const QTableView *table)
{
    QSet<QString> names;
    const QAbstractItemModel *model = table->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        names.insert(model->index(row, 0).data().toString());
    return names;
}

} // namespace

RecipePickerKeys::RecipePickerKeys(QLineEdit *search, QTableWidget *picker, QTableView *recipeTable,
                                   std::function<void(int row)> addRow, QObject *parent)
    : QObject(parent)
    , m_search(search)
    , m_picker(picker)
    , m_recipeTable(recipeTable)
    , m_addRow(std::move(addRow))
{
    // Both tables were left out of the focus chain, which left no road to a recipe line without a mouse.
    for (QTableView *table : {static_cast<QTableView *>(picker), recipeTable}) {
        table->setFocusPolicy(Qt::StrongFocus);
        table->installEventFilter(this);
    }
    search->installEventFilter(this);
    connect(recipeTable->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &RecipePickerKeys::carryAmountOverRefill);
    // Return, Tab or Esc in the editor: the amount is the user's from here on. The amount column has a
    // delegate of its own, and only the delegate that made the editor reports its closing. An editor
    // the view hid because its row is being refilled loses the focus and reports a closing too: that
    // one is no choice of the user's, and the editor opens again on the line (carryAmountOverRefill).
    // The view has hidden an editor closed by Return, Tab or Esc too by the time this hears of it: the
    // key itself tells the two apart (see eventFilter).
    QAbstractItemDelegate *amounts = recipeTable->itemDelegateForColumn(kAmountColumn);
    connect(amounts ? amounts : recipeTable->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *editor) {
                if (!m_editorEndedByKey && editor && editor == m_editor && !editor->isVisible())
                    return;
                m_editedLine.clear();
            });
}

int RecipePickerKeys::shownRowFrom(int from) const
{
    for (int row = qMax(0, from); row < m_picker->rowCount(); ++row) {
        if (!m_picker->isRowHidden(row) && m_picker->item(row, 0))
            return row;
    }
    return -1;
}

void RecipePickerKeys::addAndEditAmount(int pickerRow)
{
    if (pickerRow < 0 || !m_recipeTable)
        return;
    const QSet<QString> before = lineNames(m_recipeTable);
    m_addRow(pickerRow);
    QString added;
    for (const QString &name : lineNames(m_recipeTable)) {
        if (!before.contains(name))
            added = name;
    }
    if (added.isEmpty())
        return;
    m_recipeTable->setFocus(Qt::OtherFocusReason);
    // The add fills the table again once more when its analysis is merged in the same turn: an editor
    // opened now would edit a cell that is gone. The line is found by its name when the table has settled.
    QTimer::singleShot(0, this, [this, added] { editAmountOf(added, QString()); });
}

void RecipePickerKeys::editAmountOf(const QString &lineName, const QString &typed)
{
    if (!m_recipeTable)
        return;
    const QAbstractItemModel *model = m_recipeTable->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() != lineName)
            continue;
        m_recipeTable->setFocus(Qt::OtherFocusReason);
        const QModelIndex amount = model->index(row, kAmountColumn);
        m_recipeTable->setCurrentIndex(amount);
        if (!(amount.flags() & Qt::ItemIsEditable))
            return;
        m_recipeTable->edit(amount);
        m_editor = nullptr;
        for (QLineEdit *editor : m_recipeTable->viewport()->findChildren<QLineEdit *>()) {
            if (!editor->isHidden())
                m_editor = editor;
        }
        m_editedLine = m_editor ? lineName : QString();
        m_openedText = m_editor ? m_editor->text() : QString();
        m_editorEndedByKey = false;
        if (m_editor)
            m_editor->installEventFilter(this);
        if (m_editor && !typed.isEmpty())
            m_editor->setText(typed);
        return;
    }
}

void RecipePickerKeys::carryAmountOverRefill()
{
    // The analysis of the new line arrives a moment after the add and fills the table again, which drops
    // an open editor: it opens again on the same line with what was typed so far.
    if (m_editedLine.isEmpty() || !m_editor)
        return;
    const QString line = m_editedLine;
    // The cell's own text, as the editor opened with it, is nothing typed: the editor opens on it again
    // selected, so the first key replaces it.
    const QString typed = m_editor->text() == m_openedText ? QString() : m_editor->text();
    m_editedLine.clear();
    QTimer::singleShot(0, this, [this, line, typed] { editAmountOf(line, typed); });
}

bool RecipePickerKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_picker || !m_search)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_editor) {
        // The keys that end an edit: the closing they bring is the user's (see the constructor).
        const int code = key->key();
        if (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Tab || code == Qt::Key_Backtab
            || code == Qt::Key_Escape)
            m_editorEndedByKey = true;
        return false;
    }
    if (watched == m_search) {
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
            const int row = shownRowFrom(0);
            if (row < 0)
                return false;
            m_picker->setFocus(Qt::OtherFocusReason);
            m_picker->setCurrentCell(row, 0);
            return true;
        }
        if (isEnter(key)) {
            const int current = m_picker->currentRow();
            const bool currentShown = current >= 0 && !m_picker->isRowHidden(current) && m_picker->item(current, 0);
            addAndEditAmount(currentShown ? current : shownRowFrom(0));
            return true;
        }
        return false;
    }
    if (watched == m_picker && m_picker->hasFocus()) {
        if (isEnter(key)) {
            addAndEditAmount(m_picker->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Up && key->modifiers() == Qt::NoModifier
            && shownRowFrom(0) == m_picker->currentRow()) {
            m_search->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}
