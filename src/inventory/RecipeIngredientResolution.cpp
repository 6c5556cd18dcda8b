/*
 * Finds the inventory row that stands for a recipe line, a name or a catalog index. `rebuild`
 * turns a row list into hash tables that hold positions in that list, so the look-ups take the
 * same `rows` again beside the lookup and turn a position back into a pointer. Resolving a line
 * also writes to the lookup, as it remembers failures there; the look-ups by name and by index
 * only read it.
 */
#include "inventory/RecipeIngredientResolution.h"

#include "analysis/catalogprep/IngredientResolution.h"
#include "core/RecipeLine.h"

namespace {

// A position past the end, as from a lookup built over a longer list, gives null; one that is in
// range but stale cannot be told apart here.
const InventoryIngredientRow *rowAt(const QList<InventoryIngredientRow> &rows, int position)
{
    return position >= 0 && position < rows.size() ? &rows.at(position) : nullptr;
}

const InventoryIngredientRow *rowFor(const QHash<QString, int> &hash, const QString &key,
                                     const QList<InventoryIngredientRow> &rows)
{
    const auto it = hash.constFind(key);
    return it == hash.cend() ? nullptr : rowAt(rows, it.value());
}

} // namespace

void InventoryRowLookup::rebuild(const QList<InventoryIngredientRow> &rows)
{
    byIndex.clear();
    byName.clear();
    ambiguousNames.clear();
    unresolvedMemo.clear();
    rowsAsCatalog.clear();
    rowsAsCatalog.reserve(rows.size());
    for (const InventoryIngredientRow &row : rows) {
        // A row without an id is known by the key its files store it under.
        Ingredient ingredient;
        ingredient.id = ingredientLookupKey(row);
        ingredient.name = row.name;
        ingredient.form = row.form;
        rowsAsCatalog.append(ingredient);
    }
    // Built once the loop has appended one entry per row, skipping none, so position i means the
    // same row in both lists.
    rowKeys = IngredientKeyIndex(rowsAsCatalog);
    const qsizetype room = rows.size() * 2;
    byIndex.reserve(room);
    byName.reserve(room);
    for (int i = 0; i < rows.size(); ++i) {
        const InventoryIngredientRow &row = rows.at(i);
        // `insert` would replace an earlier entry, so the `contains` test is what lets the first
        // row win.
        if (row.ingredientIndex >= 0 && !byIndex.contains(row.ingredientIndex))
            byIndex.insert(row.ingredientIndex, i);
        const QString nameKey = normalizeIngredientName(row.name);
        // With rows "Fish-Meal", "fish meal" and "fish_meal", the second takes the name out of
        // `byName`; without this test the third would put it back as if unique.
        if (nameKey.isEmpty() || ambiguousNames.contains(nameKey))
            continue;
        const auto it = byName.constFind(nameKey);
        if (it == byName.cend()) {
            byName.insert(nameKey, i);
        } else if (it.value() != i) {
            byName.erase(it);
            ambiguousNames.insert(nameKey);
        }
    }
}

QString normalizeIngredientName(const QString &name)
{
    // Blanks are collapsed last because the replacements create new ones: "-Fish__Meal-" becomes "
    // fish  meal " and then "fish meal". A name of dashes alone ends up empty.
    QString key = name.toLower().trimmed();
    key.replace(QLatin1Char('-'), QLatin1Char(' '));
    key.replace(QLatin1Char('_'), QLatin1Char(' '));
    return key.simplified();
}

const InventoryIngredientRow *resolveRecipeIngredient(const RecipeLine &line,
                                                      const QList<InventoryIngredientRow> &rows,
                                                      InventoryRowLookup &lookup)
{
    const IngredientLineQuery query = IngredientLineQuery::of(line);
    // The line breaks keep neighbouring fields apart, so id "a" with name "bc" differs from id
    // "ab" with name "c".
    const QString memoKey = query.id + QLatin1Char('\n') + query.name + QLatin1Char('\n')
                            + recipeLineTypeWord(line.type) + QLatin1Char('\n') + QString::number(query.catalogIndex);
    if (lookup.unresolvedMemo.contains(memoKey))
        return nullptr;
    // The stock decides by the catalog's own rules, so a line is priced and deducted
    // as the ingredient the analysis reads, or as none.
    const IngredientResolution resolution =
        IngredientIdentity::resolveLine(query, lookup.rowsAsCatalog, lookup.rowKeys, &lookup.byIndex);
    if (resolution.resolved) {
        // The resolver's `catalogIndex` is used as a position in `rowsAsCatalog`, hence in `rows`,
        // not as a row's `ingredientIndex`.
        if (const InventoryIngredientRow *row = rowAt(rows, resolution.catalogIndex))
            return row;
    }
    lookup.unresolvedMemo.insert(memoKey, true);
    return nullptr;
}

QString resolveLineIngredientId(const RecipeLine &line, const QList<InventoryIngredientRow> &rows)
{
    if (!line.ingredientId.isEmpty())
        return line.ingredientId;
    // Without this, a line with index -1 would match a row that also carries -1.
    if (line.ingredientIndex < 0)
        return QString();
    for (const InventoryIngredientRow &row : rows) {
        if (row.ingredientIndex == line.ingredientIndex && !row.id.isEmpty())
            return row.id;
    }
    return QString();
}

const InventoryIngredientRow *findInventoryRowByName(const QString &name,
                                                     const QList<InventoryIngredientRow> &rows,
                                                     const InventoryRowLookup &lookup)
{
    for (const InventoryIngredientRow &row : rows) {
        if (row.name == name)
            return &row;
    }
    const QString key = normalizeIngredientName(name);
    if (key.isEmpty())
        return nullptr;
    if (!lookup.ambiguousNames.contains(key)) {
        if (const InventoryIngredientRow *row = rowFor(lookup.byName, key, rows))
            return row;
    }
    // Reached for shared names too: "FISH MEAL" over "Fish-Meal" and "fish meal" gives the first
    // of them.
    for (const InventoryIngredientRow &row : rows) {
        if (normalizeIngredientName(row.name) == key)
            return &row;
    }
    return nullptr;
}

const InventoryIngredientRow *findInventoryRowByIndex(int index,
                                                      const QList<InventoryIngredientRow> &rows,
                                                      const InventoryRowLookup &lookup)
{
    const auto it = lookup.byIndex.constFind(index);
    return it == lookup.byIndex.cend() ? nullptr : rowAt(rows, it.value());
}
