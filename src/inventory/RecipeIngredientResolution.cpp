#include "inventory/RecipeIngredientResolution.h"

#include "analysis/catalogprep/IngredientResolution.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/RecipeLine.h"

namespace {

QString lowerKey(const QString &text)
{
    return text.trimmed().toLower();
}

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

// The row the resolver is sure of: one it resolved, or the first of rows that all
// carry the line's display name and take its kind. Family candidates share no more
// than a word or a prefix with the line, so none of them is its ingredient.
const InventoryIngredientRow *sureRow(const IngredientResolution &resolution,
                                      const QList<InventoryIngredientRow> &rows, const InventoryRowLookup &lookup)
{
    if (resolution.resolved)
        return rowAt(rows, resolution.catalogIndex);
    if (resolution.kind != IngredientResolutionKind::AMBIGUOUS_DISPLAY_NAME)
        return nullptr;
    for (const QString &id : resolution.candidateIds) {
        const int position = lookup.rowKeys.firstIndexOfIdKey(canonicalIngredientKey(id));
        if (position >= 0)
            return rowAt(rows, position);
    }
    return nullptr;
}

} // namespace

void InventoryRowLookup::rebuild(const QList<InventoryIngredientRow> &rows)
{
    byId.clear();
    byIndex.clear();
    byName.clear();
    ambiguousNames.clear();
    unresolvedMemo.clear();
    rowsAsCatalog.clear();
    rowsAsCatalog.reserve(rows.size());
    for (const InventoryIngredientRow &row : rows) {
        Ingredient ingredient;
        ingredient.id = row.id;
        ingredient.name = row.name;
        ingredient.tab = row.tab;
        rowsAsCatalog.append(ingredient);
    }
    rowKeys = IngredientKeyIndex(rowsAsCatalog);
    const qsizetype room = rows.size() * 2;
    byId.reserve(room);
    byIndex.reserve(room);
    byName.reserve(room);
    for (int i = 0; i < rows.size(); ++i) {
        const InventoryIngredientRow &row = rows.at(i);
        if (row.ingredientIndex >= 0)
            byIndex.insert(row.ingredientIndex, i);
        const QString key = lowerKey(ingredientLookupKey(row));
        if (!key.isEmpty())
            byId.insert(key, i);
        const QString nameKey = normalizeIngredientName(row.name);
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
    QString key = name.toLower().trimmed();
    key.replace(QLatin1Char('-'), QLatin1Char(' '));
    key.replace(QLatin1Char('_'), QLatin1Char(' '));
    return key.simplified();
}

const InventoryIngredientRow *resolveRecipeIngredient(const RecipeLine &line,
                                                      const QList<InventoryIngredientRow> &rows,
                                                      InventoryRowLookup &lookup)
{
    const QString lineId = lowerKey(line.ingredientId);
    const QString nameKey = normalizeIngredientName(line.name);
    const QString memoKey = lineId + QLatin1Char('\n') + nameKey;
    if (lookup.unresolvedMemo.contains(memoKey))
        return nullptr;

    if (line.ingredientIndex >= 0) {
        const auto it = lookup.byIndex.constFind(line.ingredientIndex);
        if (it != lookup.byIndex.cend()) {
            if (const InventoryIngredientRow *row = rowAt(rows, it.value())) {
                // A stale index may point at another ingredient: with an id, the
                // row must carry it, otherwise the id step below decides.
                const QString rowKey = lowerKey(ingredientLookupKey(*row));
                if (lineId.isEmpty() || (!rowKey.isEmpty() && rowKey == lineId))
                    return row;
            }
        }
    }
    if (!lineId.isEmpty()) {
        if (const InventoryIngredientRow *row = rowFor(lookup.byId, lineId, rows))
            return row;
    }
    if (!nameKey.isEmpty() && !lookup.ambiguousNames.contains(nameKey)) {
        if (const InventoryIngredientRow *row = rowFor(lookup.byName, nameKey, rows))
            return row;
    }
    for (const InventoryIngredientRow &row : rows) {
        if (row.name == line.name)
            return &row;
    }
    // A line with an id is the row of that id or none. A line without one is known by
    // its name only, which older recipes wrote as the ingredient's former name, the
    // form its id keeps: the resolver reads the name as that id too, so it meets the
    // row of that id or of its proven alias. Only what it is sure of counts; a line
    // it merely finds candidates for stays unmatched rather than drawing on the stock
    // of another ingredient that shares a word with it.
    if (lineId.isEmpty()) {
        const IngredientResolution resolution =
            IngredientIdentity::resolve(line.name, line.name, line.type, lookup.rowsAsCatalog, lookup.rowKeys);
        if (const InventoryIngredientRow *row = sureRow(resolution, rows, lookup))
            return row;
    }
    lookup.unresolvedMemo.insert(memoKey, true);
    return nullptr;
}

QString resolveLineIngredientId(const RecipeLine &line, const QList<InventoryIngredientRow> &rows)
{
    if (!line.ingredientId.isEmpty())
        return line.ingredientId;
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
