#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

class QAbstractItemModel;
class QModelIndex;
class QStyleOptionViewItem;
class QTableView;

/**
 * Fits the columns of the recipe editor table to its width. One column (the
 * ingredient names) takes the room left over and gives way last: the
 * squeezed column (the effect texts) gets its contents' width only from what
 * the whole names leave, down to its header's and its first words' width; in a table too narrow
 * for that, the names keep their first 24 characters and the effect title
 * elides first, keeping each effect's first word as long as it can. The
 * other columns get their contents' width with room for one more digit (or
 * their header's, when wider). Cells too narrow for their text elide, the
 * effect texts at a word or, where the model gives one, as their short form
 * (no effect reads "0", not "No …"); their tool tips hold the whole text.
 *
 * A fit follows what the table holds, not each change of it: the fitter
 * refits after a change of the table's width or of its shown columns, a font or style change, and when the lines change
 * (names, column titles, which lines have an effect text), so a new recipe or
 * metric gets its fit, and when an amount or range would be cut. An edit of an
 * amount that still fits, or an effect that grows or shrinks, keeps the widths,
 * so a column never moves under the mouse while the user works on a recipe.
 * The fitter is a child of the table.
 *
 * Each measure asks every shown cell of a column, and a fit, the pane beside the table and
 * every resize of a layout pass ask the same columns again: what a column's cells ask for is
 * kept until a cell of that column changes, rows come or go or are hidden, or the table's
 * font, style or locale changes.
 */
class RecipeTableColumnFitter : public QObject
{
    Q_OBJECT
public:
    RecipeTableColumnFitter(QTableView *table, int stretchColumn, int squeezedColumn);

    /** Sizes the columns for the current viewport width and contents now. */
    void fit();
    /** The width, in pixels, below which the stretching column does not shrink to make room. */
    int stretchMinimum() const;
    /** The width, in pixels, the column's header and all its cells ask for. */
    int wantedWidth(int column) const;
    /** The width the names keep before the effect column's title elides: 24 characters of the longest. */
    int readableNameWidth() const;
    /** The width the effect column keeps while the names give way: its title and each effect's first word. */
    int squeezedKeep() const;
    /** The narrowest the effect column gets. */
    int squeezedFloor() const;
    /** The width a column other than the names and the effects gets. */
    int shortColumnWidth(int column) const;
    /**
     * The viewport width, in pixels, at which the names keep their readable width and the
     * effect title reads whole: what a pane beside the table should leave it.
     */
    int readableWidth() const;
    /** `text` cut after its last whole word that fits `room` pixels, with an ellipsis. */
    static QString elideAtWord(const QString &text, const QFontMetrics &metrics, int room);
    /** What the effect column's painting keeps of its measures, for one font. */
    struct ShownCuts
    {
        struct Cut
        {
            bool fits = false;
            /** The text cut at a word, once a cell without a short form needed it. */
            std::optional<QString> atWord;
        };
        QFont font;
        /** By text and the room, in pixels, it was painted in. */
        QHash<std::pair<QString, int>, Cut> cuts;
    };
    /**
     * What the effect column paints for `index` in `option` (set up for the cell, its text the
     * cell's): the whole text where it fits, else the cell's short form
     * (`RecipeLinesModel::CompactTextRole`), else the text cut at a word. With `cuts`, a text
     * measured before in the same font and room is not measured again; they are dropped when
     * the font differs.
     */
    static QString shownText(const QStyleOptionViewItem &option, const QModelIndex &index, ShownCuts *cuts = nullptr);

signals:
    /** The columns were sized anew (their wishes may have changed with the lines). */
    void columnsFitted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectModel();
    /** Fits only when the lines differ from those of the last fit. */
    void refitIfLinesChanged();
    /** True when an amount or range no longer fits its column (a much larger batch). */
    bool shortColumnCut() const;
    /** What decides a fit: the titles, the names, and which lines have an effect text. */
    QStringList linesSignature() const;
    /** What else decides a fit: the viewport's width and the hidden columns. */
    QList<int> fittedShape() const;
    /** The largest `cellWidth` among the column's shown rows; 0 without rows. */
    int widestCell(int column, const std::function<int(const QModelIndex &)> &cellWidth) const;
    /** The width the column's widest shown cell asks for, without its header. */
    int cellsWidth(int column) const;
    /** The width `index`'s cell asks for when only `shown` of its text shows. */
    int shownWidth(const QModelIndex &index, const QString &shown) const;

    /** What a column's shown cells ask for, each the largest over them; -1 until measured. */
    struct CellMeasures
    {
        int cells = -1;
        int readableNames = -1;
        int firstWords = -1;
    };
    /** The column's kept measures, all dropped first where other rows are hidden than when they were taken. */
    CellMeasures &measures(int column) const;
    /** Forgets the measures of the columns `first` to `last`. */
    void dropMeasures(int first, int last);
    void dropAllMeasures();

    QTableView *m_table = nullptr;
    /** The model whose changes drop the measures; another one set on the table is measured afresh each time. */
    QPointer<QAbstractItemModel> m_model;
    mutable QList<CellMeasures> m_measures;
    mutable QList<int> m_measuredHiddenRows;
    int m_stretchColumn = 0;
    int m_squeezedColumn = 0;
    QTimer m_refit;
    QStringList m_fittedLines;
    QList<int> m_fittedShape;
    bool m_fitted = false;
};
