#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QLineEdit;
class QTableView;
class QTableWidget;

/**
 * Adding recipe lines from the keyboard, as with a spreadsheet's autocomplete:
 * Down in the picker's search moves into its list (Up on its first row goes
 * back); Enter in the search adds the current match (the first when none is
 * current), Enter in the list adds the current row. After an add the recipe
 * table has the focus with the new line's amount cell open for typing. Both
 * tables take focus by Tab and click, so a keyboard user can reach every line.
 * The widgets belong to the recipes tab's editor; `addRow` adds picker row
 * `row` as a double click on it does, with its checks and messages.
 */
class RecipePickerKeys : public QObject
{
    Q_OBJECT
public:
    /** The recipe table's amount column, where a new line's amount is typed. */
    static constexpr int kAmountColumn = 1;

    RecipePickerKeys(QLineEdit *search, QTableWidget *picker, QTableView *recipeTable,
                     std::function<void(int row)> addRow, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** The first picker row shown from `from` on, or -1. */
    int shownRowFrom(int from) const;
    void addAndEditAmount(int pickerRow);
    /** Opens the amount editor of the line named `lineName`, holding `typed` when not empty. */
    void editAmountOf(const QString &lineName, const QString &typed);
    void carryAmountOverRefill();

    QPointer<QLineEdit> m_search;
    QPointer<QTableWidget> m_picker;
    QPointer<QTableView> m_recipeTable;
    std::function<void(int)> m_addRow;
    /** The line whose amount editor this opened, until the editor closes. */
    QString m_editedLine;
    QPointer<QLineEdit> m_editor;
    /** The text `m_editor` opened with (the cell's amount), to tell it from what the user typed. */
    QString m_openedText;
    /** Return, Tab or Esc was pressed in `m_editor`: its closing is the user's, not the refill's. */
    bool m_editorEndedByKey = false;
};
