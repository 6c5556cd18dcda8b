#include "RecipeTableColumnFitter.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace {

// The names keep a quarter of the table: enough to tell the lines apart on a wide table.
constexpr int kStretchShareDivisor = 4;

} // namespace

RecipeTableColumnFitter::RecipeTableColumnFitter(QTableView *table, int stretchColumn, int squeezedColumn)
    : QObject(table)
    , m_table(table)
    , m_stretchColumn(stretchColumn)
    , m_squeezedColumn(squeezedColumn)
{
    // Rebuilding the table inserts its rows one at a time: one fit afterwards is enough.
    m_refit.setSingleShot(true);
    m_refit.setInterval(0);
    connect(&m_refit, &QTimer::timeout, this, &RecipeTableColumnFitter::fit);

    QHeaderView *header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column) {
        header->setSectionResizeMode(column, column == m_stretchColumn    ? QHeaderView::Stretch
                                             : column == m_squeezedColumn ? QHeaderView::Interactive
                                                                          : QHeaderView::ResizeToContents);
    }
    m_table->viewport()->installEventFilter(this);
    m_table->installEventFilter(this);
    // Only the visible rows are measured, so scrolling may bring a longer text.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, &m_refit, qOverload<>(&QTimer::start));
    connectModel();
}

void RecipeTableColumnFitter::connectModel()
{
    QAbstractItemModel *model = m_table->model();
    if (!model)
        return;
    const auto refit = qOverload<>(&QTimer::start);
    connect(model, &QAbstractItemModel::dataChanged, &m_refit, refit);
    connect(model, &QAbstractItemModel::headerDataChanged, &m_refit, refit);
    connect(model, &QAbstractItemModel::rowsInserted, &m_refit, refit);
    connect(model, &QAbstractItemModel::rowsRemoved, &m_refit, refit);
    connect(model, &QAbstractItemModel::modelReset, &m_refit, refit);
    connect(model, &QAbstractItemModel::layoutChanged, &m_refit, refit);
}

int RecipeTableColumnFitter::wantedWidth(int column) const
{
    // QTableView hides the measure that QAbstractItemView offers.
    const QAbstractItemView *view = m_table;
    return std::max(view->sizeHintForColumn(column), m_table->horizontalHeader()->sectionSizeHint(column));
}

int RecipeTableColumnFitter::stretchMinimum() const
{
    const int share = std::min(wantedWidth(m_stretchColumn), m_table->viewport()->width() / kStretchShareDivisor);
    return std::max(m_table->horizontalHeader()->sectionSizeHint(m_stretchColumn), share);
}

void RecipeTableColumnFitter::fit()
{
    QHeaderView *header = m_table->horizontalHeader();
    if (m_squeezedColumn >= header->count() || header->isSectionHidden(m_squeezedColumn))
        return;
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column != m_stretchColumn && column != m_squeezedColumn && !header->isSectionHidden(column))
            others += wantedWidth(column);
    }
    const int room = m_table->viewport()->width() - others - stretchMinimum();
    // The header title always reads; past that the effect texts elide and their tool tips hold them.
    const int floor = header->sectionSizeHint(m_squeezedColumn);
    const int width = std::max(floor, std::min(wantedWidth(m_squeezedColumn), room));
    if (header->sectionSize(m_squeezedColumn) != width)
        header->resizeSection(m_squeezedColumn, width);
}

bool RecipeTableColumnFitter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_table->viewport())
            m_refit.start();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (watched == m_table)
            m_refit.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
