#include "RecipeTableColumnFitter.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

RecipeTableColumnFitter::RecipeTableColumnFitter(QTableView *table, int stretchColumn, int squeezedColumn)
    : QObject(table)
    , m_table(table)
    , m_stretchColumn(stretchColumn)
    , m_squeezedColumn(squeezedColumn)
{
    // Rebuilding the table inserts its rows one at a time: one look afterwards is enough.
    m_refit.setSingleShot(true);
    m_refit.setInterval(0);
    connect(&m_refit, &QTimer::timeout, this, &RecipeTableColumnFitter::refitIfLinesChanged);

    QHeaderView *header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    // Only the names stretch; resizing to contents would move the other columns on every edit.
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, column == m_stretchColumn ? QHeaderView::Stretch
                                                                       : QHeaderView::Interactive);
    m_table->viewport()->installEventFilter(this);
    m_table->installEventFilter(this);
    connectModel();
}

void RecipeTableColumnFitter::connectModel()
{
    QAbstractItemModel *model = m_table->model();
    if (!model)
        return;
    const auto look = qOverload<>(&QTimer::start);
    connect(model, &QAbstractItemModel::dataChanged, &m_refit, look);
    connect(model, &QAbstractItemModel::headerDataChanged, &m_refit, look);
    connect(model, &QAbstractItemModel::rowsInserted, &m_refit, look);
    connect(model, &QAbstractItemModel::rowsRemoved, &m_refit, look);
    connect(model, &QAbstractItemModel::modelReset, &m_refit, look);
    connect(model, &QAbstractItemModel::layoutChanged, &m_refit, look);
}

QStringList RecipeTableColumnFitter::linesSignature() const
{
    QStringList signature;
    const QAbstractItemModel *model = m_table->model();
    if (!model)
        return signature;
    for (int column = 0; column < model->columnCount(); ++column)
        signature << model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString effect = model->index(row, m_squeezedColumn).data().toString();
        signature << model->index(row, m_stretchColumn).data().toString()
                  << (effect.isEmpty() ? QStringLiteral("-") : QStringLiteral("+"));
    }
    return signature;
}

void RecipeTableColumnFitter::refitIfLinesChanged()
{
    if (m_fitted && linesSignature() == m_fittedLines && !shortColumnCut())
        return;
    fit();
}

bool RecipeTableColumnFitter::shortColumnCut() const
{
    const QHeaderView *header = m_table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (column != m_stretchColumn && column != m_squeezedColumn && !header->isSectionHidden(column)
            && wantedWidth(column) > header->sectionSize(column))
            return true;
    }
    return false;
}

int RecipeTableColumnFitter::wantedWidth(int column) const
{
    // Every row, not only the visible ones: scrolling must not change the fit.
    int width = m_table->horizontalHeader()->sectionSizeHint(column);
    const QAbstractItemModel *model = m_table->model();
    if (!model)
        return width;
    // QTableView hides the measure that QAbstractItemView offers.
    const QAbstractItemView *view = m_table;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!m_table->isRowHidden(row))
            width = std::max(width, view->sizeHintForIndex(model->index(row, column)).width());
    }
    return width;
}

int RecipeTableColumnFitter::stretchMinimum() const
{
    return wantedWidth(m_stretchColumn);
}

int RecipeTableColumnFitter::readableNameWidth() const
{
    // About twenty characters: "Soya Flour Full Fat" reads, a longer name elides at its end.
    constexpr int kReadableCharacters = 20;
    const QFontMetrics metrics = m_table->fontMetrics();
    const int padding = 2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 8;
    return std::min(stretchMinimum(), metrics.averageCharWidth() * kReadableCharacters + padding);
}

int RecipeTableColumnFitter::squeezedFloor() const
{
    // Room for a few letters and the ellipsis, so a row still shows that it has an effect.
    constexpr int kFloorCharacters = 6;
    return m_table->fontMetrics().averageCharWidth() * kFloorCharacters + 8;
}

void RecipeTableColumnFitter::fit()
{
    QHeaderView *header = m_table->horizontalHeader();
    m_fittedLines = linesSignature();
    m_fitted = true;
    // An amount that gains a digit (a larger batch, 95 g to 105 g) still reads.
    const int digit = m_table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column == m_stretchColumn || column == m_squeezedColumn || header->isSectionHidden(column))
            continue;
        const int width = wantedWidth(column) + digit;
        if (header->sectionSize(column) != width)
            header->resizeSection(column, width);
        others += width;
    }
    if (m_squeezedColumn >= header->count() || header->isSectionHidden(m_squeezedColumn))
        return;
    const int viewport = m_table->viewport()->width();
    const int title = header->sectionSizeHint(m_squeezedColumn);
    int width = 0;
    if (viewport - others - stretchMinimum() >= title) {
        // Whole names and a whole effect title: the effect texts take what the names leave.
        width = std::min(wantedWidth(m_squeezedColumn), viewport - others - stretchMinimum());
    } else {
        // A name says which ingredient a row is; an effect title only what the column holds.
        // Names keep a readable width before the effect title elides (its tool tip holds it).
        width = std::clamp(viewport - others - readableNameWidth(), squeezedFloor(), title);
    }
    if (header->sectionSize(m_squeezedColumn) != width)
        header->resizeSection(m_squeezedColumn, width);
}

bool RecipeTableColumnFitter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_table->viewport())
            fit();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (watched == m_table)
            fit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
