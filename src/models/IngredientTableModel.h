#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QAbstractTableModel>

#include <functional>

/**
 * The one item model behind the three catalog tables. It copies nothing: it reads
 * the catalog vector that the main window owns through a pointer, one row per
 * catalog index. Columns: 0 stock mark, 1 favourite star, 2 amino, 3 name. Read
 * only. Every change of the vector's size must be followed by `setIngredients`;
 * edits in place need only the narrower refresh calls. GUI thread only.
 */
class IngredientTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { StockColumn = 0, FavouriteColumn = 1, AminoColumn = 2, NameColumn = 3, ColumnCount = 4 };

    /** Roles answered for every column. */
    enum Role {
        /** The ingredient's form (`RecipeLineType`); dry when the catalog gave none. */
        TypeRole = Qt::UserRole + 1,
        /** The catalog index (int). */
        CatalogIndexRole = Qt::UserRole + 2,
        UserAddedRole = Qt::UserRole + 3,
        HumectantRole = Qt::UserRole + 4,
        OilRole = Qt::UserRole + 5,
        FavouriteRole = Qt::UserRole + 6,
    };

    /** The colour of a favourite's star. */
    static constexpr const char *kFavouriteStarColour = "#C9A227";

    explicit IngredientTableModel(QObject *parent = nullptr);

    /** Resets the model onto `catalog` (not owned; null for an empty model). */
    void setIngredients(const QList<Ingredient> *catalog);
    /** A full reset, only when a non-empty catalog is set. */
    void refresh();
    /** Replaces the stock test (catalog index to in stock); empty means nothing is in stock. */
    void setInStockPredicate(std::function<bool(int)> inStock);
    /** Where the names' language is read when a name is shown; empty: the system's language. */
    void setLanguageSource(std::function<DisplayLanguage()> language);
    /** The record of `row`, or null without a catalog or outside it. */
    const Ingredient *ingredientAt(int row) const;

    /** Stock marks and name fonts of every row changed. */
    void refreshStockMarks();
    /** The display name of `row` changed. */
    void refreshNameCell(int row);
    /** Everything shown in `row` changed; a row outside the catalog means every row. */
    void refreshRow(int row);
    /** The favourite star of `row` changed; a row outside the catalog (−1) means every row. */
    void refreshFavouriteMark(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool isInStock(int row) const;
    void emitRows(int firstRow, int lastRow, int firstColumn, int lastColumn, const QList<int> &roles);

    const QList<Ingredient> *m_catalog = nullptr;
    std::function<DisplayLanguage()> m_language;
    std::function<bool(int)> m_inStock;
};
