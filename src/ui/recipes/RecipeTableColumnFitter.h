#pragma once

#include <QObject>
#include <QTimer>

class QTableView;

/**
 * Fits the columns of the recipe editor table to its width. One column (the
 * ingredient names) takes the room left over; the others get their contents'
 * width, except that the squeezed column (the effect texts) only gives way
 * once the stretching column is down to `stretchMinimum`: its header's width,
 * or a quarter of the table if its names want that much. So a narrow table
 * elides the names first and the effects last. The fitter is a child of the
 * table and refits after every resize and content change.
 */
class RecipeTableColumnFitter : public QObject
{
    Q_OBJECT
public:
    RecipeTableColumnFitter(QTableView *table, int stretchColumn, int squeezedColumn);

    /** Sizes the squeezed column for the current viewport width and contents now. */
    void fit();
    /** The width, in pixels, below which the stretching column does not shrink to make room. */
    int stretchMinimum() const;
    /** The width, in pixels, the column's header and visible cells ask for. */
    int wantedWidth(int column) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectModel();

    QTableView *m_table = nullptr;
    int m_stretchColumn = 0;
    int m_squeezedColumn = 0;
    QTimer m_refit;
};
