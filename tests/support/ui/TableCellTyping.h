#pragma once

// Typing into a table cell as a user does, for the widget tests and the journeys.

#include <QString>

class QTableView;

namespace TableCellTyping {

/**
 * Scrolls to the cell, double-clicks it (after a first click, as with a real
 * mouse), types `text` over what its editor shows and presses Return. False
 * when the cell is missing or no editor opened.
 */
bool typeIntoCell(QTableView *table, int row, int column, const QString &text);

} // namespace TableCellTyping
