#pragma once

#include <QList>

class QTableView;

/**
 * Fixes every column of `table` but `freeColumn` at the widest of its entry in `minimumWidths`,
 * its header text and its cells in the rows one screen of the table shows at most, so neither
 * a header nor a value is cut ("1,47 …", "Lufttrocknu…" in German). Only those rows are
 * measured: a history of years is never read whole for a width. `freeColumn` (the long text
 * column, or -1 for none) keeps its resize mode and its size; columns past `minimumWidths`
 * are left as they are.
 */
void fitColumnsToShownRows(QTableView *table, const QList<int> &minimumWidths, int freeColumn);

/**
 * Gives `column` of `table` the room the other shown columns leave in its viewport, never less
 * than `minimumWidth` px: below that the table scrolls sideways rather than cut the long text
 * to a few letters. Call it again when the viewport is resized.
 */
void fillRoomWithColumn(QTableView *table, int column, int minimumWidth);
