/*
 * Shows a borrowed list of ingredients as a table in which row n is entry n of the list. No
 * ingredient is copied: `data` reads the list, the stock predicate and the language source
 * whenever a view asks. A change in any of them therefore has to be announced, by a reset for the
 * whole list or by one of the narrower refresh methods for the cells concerned.
 */
#include "IngredientTableModel.h"

#include "catalog/IngredientAmino.h"
#include "catalog/IngredientNameLocalizer.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// The stock mark takes the text colour of the current theme; it is painted once
// per colour and rebuilt when a theme change gives the palette another one.
struct StockIcon
{
    QIcon icon;
    QColor colour;
};

StockIcon &stockIconCache()
{
    static StockIcon cache;
    return cache;
}

QVariant stockIcon()
{
    const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
    StockIcon &cache = stockIconCache();
    // The icon is null until a first success, so a failed load is tried again at the next call.
    if (!cache.icon.isNull() && cache.colour == text)
        return cache.icon;
    QPixmap pixmap(QStringLiteral(":/images/in_inventory_star.png"));
    if (pixmap.isNull())
        return {};
    QPainter painter;
    if (!painter.begin(&pixmap))
        return {};
    // `SourceIn` keeps the picture's transparency and replaces its colour: a half-transparent edge
    // pixel stays half transparent, now in the text colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), text);
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    cache.icon = QIcon(pixmap);
    cache.colour = text;
    return cache.icon;
}

QFont boldFont()
{
    QFont font;
    font.setWeight(QFont::Bold);
    return font;
}

QFont starFont()
{
    QFont font;
    font.setPointSize(11);
    return font;
}

} // namespace

IngredientTableModel::IngredientTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void IngredientTableModel::setIngredients(const QList<Ingredient> *catalog)
{
    beginResetModel();
    // Only the pointer is kept, so the list must outlive its use here. It is swapped inside the
    // reset so that views drop their old indexes along with it.
    m_catalog = catalog;
    endResetModel();
}

void IngredientTableModel::refresh()
{
    // An absent or empty list returns without a reset.
    if (!m_catalog || m_catalog->isEmpty())
        return;
    beginResetModel();
    endResetModel();
}

void IngredientTableModel::setLanguageSource(std::function<DisplayLanguage()> language)
{
    // Nothing is emitted, here or in `setInStockPredicate`: cells already shown change only after
    // a refresh.
    m_language = std::move(language);
}

void IngredientTableModel::setInStockPredicate(std::function<bool(int)> inStock)
{
    m_inStock = std::move(inStock);
}

const Ingredient *IngredientTableModel::ingredientAt(int row) const
{
    if (!m_catalog || row < 0 || row >= m_catalog->size())
        return nullptr;
    // Points into the list itself and is valid only until the list changes. A row out of range
    // gives null, which the refresh methods use as their test.
    return &m_catalog->at(row);
}

int IngredientTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (parent.isValid() || !m_catalog)
        return 0;
    return int(m_catalog->size());
}

int IngredientTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool IngredientTableModel::isInStock(int row) const
{
    // Without a predicate nothing counts as in stock.
    return m_inStock && m_inStock(row);
}

QVariant IngredientTableModel::data(const QModelIndex &index, int role) const
{
    const Ingredient *ingredient = index.isValid() ? ingredientAt(index.row()) : nullptr;
    // This guard covers every role, so the branches below may use the ingredient and `m_catalog`
    // unchecked.
    if (!ingredient)
        return {};
    const int column = index.column();
    switch (role) {
    case TypeRole:
        return QVariant::fromValue(recipeLineTypeOfForm(ingredient->form));
    case CatalogIndexRole:
        // Still the catalog position when read through a sorting proxy: the fifth entry answers 4
        // even if it is listed first.
        return index.row();
    case UserAddedRole:
        return ingredient->userAdded;
    case HumectantRole:
        return ingredient->isHumectant;
    case OilRole:
        return ingredient->isOil;
    case FavouriteRole:
        return ingredient->favourite;
    case Qt::DisplayRole:
        switch (column) {
        case StockColumn:
            return QString();
        case FavouriteColumn:
            // 0x2605 is the filled star, 0x2606 the outlined one.
            return QString(QChar(ingredient->favourite ? 0x2605 : 0x2606));
        case AminoColumn:
            return IngredientAmino::tableCellText(*ingredient, m_catalog);
        case NameColumn:
            return IngredientNameLocalizer::displayName(*ingredient, m_language ? m_language() : DisplayLanguage{});
        default:
            return {};
        }
    case Qt::DecorationRole:
        // The predicate runs each time a view asks for this role, and again for the bold name
        // below, so it should be quick.
        if (column == StockColumn && isInStock(index.row()))
            return stockIcon();
        return {};
    case Qt::ToolTipRole:
        if (column == FavouriteColumn)
            return ingredient->favourite
                ? QCoreApplication::translate("IngredientCatalog", "Remove this ingredient from Favourites")
                : QCoreApplication::translate("IngredientCatalog", "Add this ingredient to Favourites");
        if (column == AminoColumn)
            return IngredientAmino::profileTooltip(*ingredient, m_catalog);
        return {};
    case Qt::FontRole:
        if (column == NameColumn && isInStock(index.row()))
            return boldFont();
        if (column == FavouriteColumn)
            return starFont();
        return {};
    case Qt::TextAlignmentRole:
        if (column == FavouriteColumn || column == AminoColumn)
            return int(Qt::AlignCenter);
        return {};
    case Qt::ForegroundRole:
        if (column == FavouriteColumn && ingredient->favourite)
            return QBrush(QColor(QLatin1String(kFavouriteStarColour)));
        return {};
    default:
        return {};
    }
}

QVariant IngredientTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        // The stock and favourite columns have no title, only the tooltips further down.
        if (section == AminoColumn)
            return tr("Amino");
        if (section == NameColumn)
            return tr("Ingredient");
        return {};
    }
    if (role == Qt::ToolTipRole) {
        if (section == StockColumn)
            return QCoreApplication::translate("IngredientCatalog", "In stock (My Inventory)");
        if (section == FavouriteColumn)
            return QCoreApplication::translate("IngredientCatalog", "Favourites");
    }
    return {};
}

// The corners must be existing cells, as `index` gives an invalid index otherwise. Callers that
// span all rows return early on an empty table, where the last row would be -1.
void IngredientTableModel::emitRows(int firstRow, int lastRow, int firstColumn, int lastColumn,
                                    const QList<int> &roles)
{
    emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn), roles);
}

void IngredientTableModel::refreshStockMarks()
{
    if (rowCount() == 0)
        return;
    // Stock shows in two cells, as the icon and as the bold name, hence both roles over the whole
    // width.
    emitRows(0, rowCount() - 1, 0, ColumnCount - 1, {Qt::DecorationRole, Qt::FontRole});
}

void IngredientTableModel::refreshNameCell(int row)
{
    // An unknown row is ignored here, whereas `refreshRow` takes it to mean all rows.
    if (rowCount() == 0 || !ingredientAt(row))
        return;
    emitRows(row, row, NameColumn, NameColumn, {Qt::DisplayRole, Qt::ToolTipRole});
}

void IngredientTableModel::refreshRow(int row)
{
    if (rowCount() == 0)
        return;
    const QList<int> roles = {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::ForegroundRole};
    // A row outside the list, such as -1, refreshes the entire table.
    if (!ingredientAt(row))
        emitRows(0, rowCount() - 1, 0, ColumnCount - 1, roles);
    else
        emitRows(row, row, 0, ColumnCount - 1, roles);
}

void IngredientTableModel::refreshFavouriteMark(int row)
{
    if (rowCount() == 0)
        return;
    // `FavouriteRole` is listed so that receivers which check the roles also learn that the flag
    // behind the star changed.
    const QList<int> roles = {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::ForegroundRole,
                              FavouriteRole};
    // The same widening as in `refreshRow`, but limited to the star column.
    if (!ingredientAt(row))
        emitRows(0, rowCount() - 1, FavouriteColumn, FavouriteColumn, roles);
    else
        emitRows(row, row, FavouriteColumn, FavouriteColumn, roles);
}
