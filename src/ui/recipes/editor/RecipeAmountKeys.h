#pragma once

#include <QAbstractItemView>
#include <QStyledItemDelegate>

class QTableView;

/**
 * The keyboard road through the editor table's amounts, kept in one place so
 * that the table's other keys can join it: typing on a selected amount cell or
 * F2 opens its editor with the old text selected, so what is typed replaces it;
 * Enter stores the amount and moves to the next line's amount, ready for the
 * next number; Escape leaves the stored amount as it was. A refused amount
 * keeps the cursor on its line with the refused text open and selected, so the
 * retry is typed over it. Tab into the table lands on an amount, so the first
 * digit typed there opens it. A ten-line recipe is then typed without the mouse.
 *
 * Installed as the delegate of the amount column; owned by the table.
 */
class RecipeAmountKeys : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /** Makes the keys work on `table`'s column `amountColumn`; the table owns what is installed. */
    static void install(QTableView *table, int amountColumn);

    /**
     * The edit triggers of a table whose amounts may be edited (`editable`): a
     * double click, a click into the selected cell, F2 and any printable key;
     * none for a read-only version.
     */
    static QAbstractItemView::EditTriggers editTriggers(bool editable);

    /**
     * Says that the amount `typed` just stored into `table` was refused. When an
     * Enter in the amount editor committed it, the editor opens again on the same
     * line holding `typed`, selected; otherwise (a paste, a click elsewhere) nothing
     * changes here. A table without these keys is left alone.
     */
    static void holdRefused(QTableView *table, const QString &typed);

    /**
     * Fills the amount editor from the cell; an open editor whose text is the cell's already,
     * or which the user has typed into, is left as it is (its selection and typing stay).
     */
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    RecipeAmountKeys(QTableView *table, int amountColumn);
    void reopenRefused(int row, const QString &typed);
    void enterByKeyboard();

    QTableView *m_table = nullptr;
    int m_amountColumn = 1;
    /** True while an Enter commits the editor's text: only then does a refusal hold the line. */
    bool m_committing = false;
    /** The refused text of the commit under way; null when it was stored. */
    QString m_refused;
};
