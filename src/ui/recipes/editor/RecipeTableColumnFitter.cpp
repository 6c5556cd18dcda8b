#include "RecipeTableColumnFitter.h"

#include "models/RecipeLinesModel.h"
#include "ui/common/theme/ThemeCellPadding.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace {

// The names keep this many characters before the effect title elides: "CPSP 90 Pre-digested Fis…".
constexpr int kReadableCharacters = 24;
const QString kEllipsis = QStringLiteral("\u2026");

/**
 * Effect texts cut at a word: "Thermal Set ++ · Dough …" reads, "Thermal Set ++ · Do…"
 * does not. Where no word fits, the first effect's marks ("+++") show; a text
 * without marks is cut as the style cuts it. A cell with a short form shows it instead
 * of a cut text.
 */
class WordElidingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only painting cuts: the size hint must keep asking for the whole text.
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        // Each paint of a cell would measure its text again, and each cut word by word.
        shown.text = RecipeTableColumnFitter::shownText(shown, index, &m_cuts);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
    }

private:
    mutable RecipeTableColumnFitter::ShownCuts m_cuts;
};

// Enough for every effect text of a recipe at the few widths a pane gives the column.
constexpr qsizetype kKeptCuts = 512;

} // namespace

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
    m_table->setItemDelegateForColumn(m_squeezedColumn, new WordElidingDelegate(this));
    connectModel();
}

QString RecipeTableColumnFitter::shownText(const QStyleOptionViewItem &option, const QModelIndex &index,
                                           ShownCuts *cuts)
{
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget).width()
                     - 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1);
    ShownCuts::Cut measured;
    ShownCuts::Cut *cut = &measured;
    if (cuts) {
        if (cuts->font != option.font || cuts->cuts.size() >= kKeptCuts) {
            cuts->cuts.clear();
            cuts->font = option.font;
        }
        const auto key = std::make_pair(option.text, room);
        auto kept = cuts->cuts.find(key);
        if (kept == cuts->cuts.end())
            kept = cuts->cuts.insert(key, {option.fontMetrics.horizontalAdvance(option.text) <= room, std::nullopt});
        cut = &kept.value();
    } else {
        measured.fits = option.fontMetrics.horizontalAdvance(option.text) <= room;
    }
    if (cut->fits)
        return option.text;
    // The short form is the model's to change: it is asked at every paint.
    const QString compact = index.data(RecipeLinesModel::CompactTextRole).toString();
    if (!compact.isEmpty())
        return compact;
    if (!cut->atWord)
        cut->atWord = elideAtWord(option.text, option.fontMetrics, room);
    return *cut->atWord;
}

QString RecipeTableColumnFitter::elideAtWord(const QString &text, const QFontMetrics &metrics, int room)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    for (qsizetype cut = text.lastIndexOf(QLatin1Char(' ')); cut > 0; cut = text.lastIndexOf(QLatin1Char(' '), cut - 1)) {
        // A separator left before the ellipsis ("Binding + ·…") says nothing.
        const QString head = text.left(cut).trimmed();
        QString kept = head;
        while (!kept.isEmpty() && !kept.back().isLetterOrNumber() && !kept.endsWith(QLatin1Char('+'))
               && !kept.endsWith(QLatin1Char('-')))
            kept.chop(1);
        kept = kept.trimmed();
        if (!kept.isEmpty() && metrics.horizontalAdvance(kept + QLatin1Char(' ') + kEllipsis) <= room)
            return kept + QLatin1Char(' ') + kEllipsis;
    }
    // Too narrow for a word: the first effect's marks still say how strong it is (the tip names it).
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QStringLiteral("\u00b7"))
            break;
        const bool marks = std::all_of(word.cbegin(), word.cend(), [](QChar c) {
            return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212);
        });
        if (marks) {
            if (metrics.horizontalAdvance(word) <= room)
                return word;
            break;
        }
    }
    return metrics.elidedText(text, Qt::ElideRight, std::max(0, room));
}

void RecipeTableColumnFitter::connectModel()
{
    QAbstractItemModel *model = m_table->model();
    if (!model)
        return;
    m_model = model;
    const auto look = qOverload<>(&QTimer::start);
    connect(model, &QAbstractItemModel::dataChanged, &m_refit, look);
    connect(model, &QAbstractItemModel::headerDataChanged, &m_refit, look);
    connect(model, &QAbstractItemModel::rowsInserted, &m_refit, look);
    connect(model, &QAbstractItemModel::rowsRemoved, &m_refit, look);
    connect(model, &QAbstractItemModel::modelReset, &m_refit, look);
    connect(model, &QAbstractItemModel::layoutChanged, &m_refit, look);

    // Only the cells asked change their measure; a header's is not kept. The rows and columns
    // are dropped as they start to change and again once they have, so nothing measured in
    // between is kept.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                dropMeasures(topLeft.column(), bottomRight.column());
            });
    const auto dropAll = [this] { dropAllMeasures(); };
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, dropAll);
    connect(model, &QAbstractItemModel::rowsInserted, this, dropAll);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, dropAll);
    connect(model, &QAbstractItemModel::rowsRemoved, this, dropAll);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, dropAll);
    connect(model, &QAbstractItemModel::rowsMoved, this, dropAll);
    connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, dropAll);
    connect(model, &QAbstractItemModel::columnsInserted, this, dropAll);
    connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, dropAll);
    connect(model, &QAbstractItemModel::columnsRemoved, this, dropAll);
    connect(model, &QAbstractItemModel::columnsAboutToBeMoved, this, dropAll);
    connect(model, &QAbstractItemModel::columnsMoved, this, dropAll);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, dropAll);
    connect(model, &QAbstractItemModel::modelReset, this, dropAll);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, dropAll);
    connect(model, &QAbstractItemModel::layoutChanged, this, dropAll);
}

RecipeTableColumnFitter::CellMeasures &RecipeTableColumnFitter::measures(int column) const
{
    // Hiding a row sends no signal: the hidden rows are compared instead, a look at each row's section.
    QList<int> hidden;
    const QAbstractItemModel *model = m_table->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (m_table->isRowHidden(row))
            hidden << row;
    }
    if (hidden != m_measuredHiddenRows || model != m_model.data()) {
        m_measures.clear();
        m_measuredHiddenRows = std::move(hidden);
    }
    if (m_measures.size() <= column)
        m_measures.resize(column + 1);
    return m_measures[column];
}

void RecipeTableColumnFitter::dropMeasures(int first, int last)
{
    for (int column = std::max(first, 0); column <= last && column < m_measures.size(); ++column)
        m_measures[column] = CellMeasures();
}

void RecipeTableColumnFitter::dropAllMeasures()
{
    m_measures.clear();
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

int RecipeTableColumnFitter::widestCell(int column, const std::function<int(const QModelIndex &)> &cellWidth) const
{
    // Every row, not only the visible ones: scrolling must not change the fit.
    const QAbstractItemModel *model = m_table->model();
    int width = 0;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (!m_table->isRowHidden(row))
            width = std::max(width, cellWidth(model->index(row, column)));
    }
    return width;
}

int RecipeTableColumnFitter::cellsWidth(int column) const
{
    if (const int kept = measures(column).cells; kept >= 0)
        return kept;
    // QTableView hides the measure that QAbstractItemView offers.
    const QAbstractItemView *view = m_table;
    const int cells = widestCell(column, [view](const QModelIndex &index) { return view->sizeHintForIndex(index).width(); });
    measures(column).cells = cells;
    return cells;
}

int RecipeTableColumnFitter::wantedWidth(int column) const
{
    return std::max(m_table->horizontalHeader()->sectionSizeHint(column), cellsWidth(column));
}

int RecipeTableColumnFitter::shortColumnWidth(int column) const
{
    // An amount that gains a digit (a larger batch, 95 g to 105 g) still reads; a header
    // wider than its cells ("Amount" over "45.0 g") already leaves that room.
    const int digit = m_table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    return std::max(m_table->horizontalHeader()->sectionSizeHint(column), cellsWidth(column) + digit);
}

int RecipeTableColumnFitter::readableWidth() const
{
    const QHeaderView *header = m_table->horizontalHeader();
    int width = readableNameWidth();
    for (int column = 0; column < header->count(); ++column) {
        if (column == m_stretchColumn || header->isSectionHidden(column))
            continue;
        width += column == m_squeezedColumn ? header->sectionSizeHint(column) : shortColumnWidth(column);
    }
    return width;
}

int RecipeTableColumnFitter::stretchMinimum() const
{
    return wantedWidth(m_stretchColumn);
}

int RecipeTableColumnFitter::shownWidth(const QModelIndex &index, const QString &shown) const
{
    // The cell's own padding (margins, icon, decoration) around the part of its text that shows.
    const QAbstractItemView *view = m_table;
    const QString text = index.data().toString();
    const QFontMetrics metrics = m_table->fontMetrics();
    return view->sizeHintForIndex(index).width() - metrics.horizontalAdvance(text) + metrics.horizontalAdvance(shown);
}

int RecipeTableColumnFitter::readableNameWidth() const
{
    // Measured on the names themselves: capitals and digits ("CPSP 90") are wider than the average letter.
    int width = measures(m_stretchColumn).readableNames;
    if (width < 0) {
        width = widestCell(m_stretchColumn, [this](const QModelIndex &index) {
            const QString name = index.data().toString();
            return shownWidth(index,
                              name.size() > kReadableCharacters ? name.left(kReadableCharacters) + kEllipsis : name);
        });
        measures(m_stretchColumn).readableNames = width;
    }
    return std::min(stretchMinimum(), width);
}

int RecipeTableColumnFitter::squeezedKeep() const
{
    // Every effect keeps its first word whole ("Digestibility …"), so a row still says what it does;
    // a cell with a short form ("0" for no effect) keeps that instead.
    int words = measures(m_squeezedColumn).firstWords;
    if (words < 0) {
        words = widestCell(m_squeezedColumn, [this](const QModelIndex &index) {
            const QString compact = index.data(RecipeLinesModel::CompactTextRole).toString();
            if (!compact.isEmpty())
                return shownWidth(index, compact);
            const QString text = index.data().toString();
            const qsizetype space = text.indexOf(QLatin1Char(' '));
            return shownWidth(index, space < 0 ? text : text.left(space) + QLatin1Char(' ') + kEllipsis);
        });
        measures(m_squeezedColumn).firstWords = words;
    }
    const int width = std::max(m_table->horizontalHeader()->sectionSizeHint(m_squeezedColumn), words);
    return std::min(width, std::max(wantedWidth(m_squeezedColumn), squeezedFloor()));
}

int RecipeTableColumnFitter::squeezedFloor() const
{
    // Room for a few letters and the ellipsis, so a row still shows that it has an effect, and for
    // the strongest marks inside the themes' cell padding, so it shows how strong.
    constexpr int kFloorCharacters = 6;
    const QFontMetrics metrics = m_table->fontMetrics();
    return std::max(metrics.averageCharWidth() * kFloorCharacters,
                    metrics.horizontalAdvance(QStringLiteral("+++")) + kThemeCellPaddingPx)
        + 8;
}

QList<int> RecipeTableColumnFitter::fittedShape() const
{
    const QHeaderView *header = m_table->horizontalHeader();
    QList<int> shape{m_table->viewport()->width()};
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            shape << column;
    }
    return shape;
}

void RecipeTableColumnFitter::fit()
{
    QHeaderView *header = m_table->horizontalHeader();
    m_fittedLines = linesSignature();
    m_fittedShape = fittedShape();
    m_fitted = true;
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column == m_stretchColumn || column == m_squeezedColumn || header->isSectionHidden(column))
            continue;
        const int width = shortColumnWidth(column);
        if (header->sectionSize(column) != width)
            header->resizeSection(column, width);
        others += width;
    }
    if (m_squeezedColumn >= header->count() || header->isSectionHidden(m_squeezedColumn)) {
        emit columnsFitted();
        return;
    }
    const int viewport = m_table->viewport()->width();
    const int keep = squeezedKeep();
    int width = 0;
    // Measured once: each measure asks every row's cell.
    const int names = stretchMinimum();
    if (viewport - others - names >= keep) {
        // Whole names, a whole effect title and every effect's first word: the effect texts take
        // what the names leave.
        width = std::min(wantedWidth(m_squeezedColumn), viewport - others - names);
    } else {
        // A name says which ingredient a row is; an effect title only what the column holds.
        // Names keep a readable width before the effect title elides (its tool tip holds it).
        width = std::clamp(viewport - others - readableNameWidth(), std::min(squeezedFloor(), keep), keep);
    }
    if (header->sectionSize(m_squeezedColumn) != width)
        header->resizeSection(m_squeezedColumn, width);
    emit columnsFitted();
}

bool RecipeTableColumnFitter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // Only the width and the shown columns decide a fit: a table made taller or shorter, as a
        // page shown again a few pixels lower is, keeps its columns, and the measure of every
        // cell is not taken again.
        if (watched == m_table->viewport() && (!m_fitted || fittedShape() != m_fittedShape))
            fit();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (watched == m_table) {
            dropAllMeasures();
            fit();
        }
        break;
    case QEvent::LocaleChange:
        // Numbers a cell holds as numbers are written in the table's locale.
        if (watched == m_table)
            dropAllMeasures();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
