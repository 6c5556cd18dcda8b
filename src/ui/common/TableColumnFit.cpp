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
    if (const QScreen *shown = table->screen()) {
        const int rowHeight = std::max(1, table->verticalHeader()->defaultSectionSize());
        table->verticalHeader()->setResizeContentsPrecision(shown->availableGeometry().height() / rowHeight + 1);
    }
    QHeaderView *header = table->horizontalHeader();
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
