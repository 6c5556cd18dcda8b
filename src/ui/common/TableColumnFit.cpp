#include "ui/common/TableColumnFit.h"

#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include <algorithm>

void fitColumnsToShownRows(QTableView *table, const QList<int> &minimumWidths, int freeColumn)
{
    // As many rows as the table's screen shows at most: 33 of 24 px on a laptop's 800 px, 60 on a
    // 1440 px screen. Sixty everywhere measured twice the rows a laptop ever shows, the longest
    // part of the production log's first opening.
    // A column's measure reads as many rows as the precision of the header its sections are in,
    // the horizontal one: set on the vertical header (which counts the columns a row's height
    // reads), every fit read Qt's default of a thousand rows, 70 ms at each batch commit.
    QHeaderView *header = table->horizontalHeader();
    if (const QScreen *shown = table->screen()) {
        const int rowHeight = std::max(1, table->verticalHeader()->defaultSectionSize());
        header->setResizeContentsPrecision(shown->availableGeometry().height() / rowHeight + 1);
    }
    for (int c = 0; c < minimumWidths.size() && c < header->count(); ++c) {
        if (c == freeColumn)
            continue;
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        // sizeHintForColumn is public in QAbstractItemView; QTableView hides it as protected.
        const int cells = static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(c);
        header->resizeSection(c, std::max({minimumWidths.at(c), header->sectionSizeHint(c), cells}));
    }
}

void fillRoomWithColumn(QTableView *table, int column, int minimumWidth)
{
    QHeaderView *header = table->horizontalHeader();
    if (column < 0 || column >= header->count())
        return;
    int others = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (c != column && !header->isSectionHidden(c))
            others += header->sectionSize(c);
    }
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    // At 1920 px the fixed widths of a 1280 px window left names cut beside empty space.
    header->resizeSection(column, std::max(minimumWidth, table->viewport()->width() - others));
}
