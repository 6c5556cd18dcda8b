#pragma once

#include <QObject>

/**
 * How every table and list of the application answers the keyboard, so that
 * a user who does not use a mouse can go through a table as through any other
 * control. Installed once on the application by the main window, it holds for
 * the views of every tab and dialog, also those made later:
 * - Tab and Shift+Tab leave a view for the next or previous control; the arrow
 *   keys move inside it. A view that walks its cells with Tab traps a keyboard
 *   user in a table of hundreds of cells, and moves the current row (and with
 *   it the selection) on the way.
 * - F6 and Shift+F6 leave a view as Tab and Shift+Tab do, also while a cell
 *   editor has the focus.
 * - Ctrl+Tab, and Esc outside an editor, are left to the window around the
 *   view: they switch the main tabs and close a dialog.
 * - In a table of one shown column, a list to its user, Home and End go to the
 *   first and last row (in a wider table they move along the row).
 */
class ItemViewKeyboardPolicy : public QObject
{
    Q_OBJECT
public:
    explicit ItemViewKeyboardPolicy(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
