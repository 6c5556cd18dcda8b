#include "inventory/RecipeIngredientResolution.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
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

// 100 for each of the row's keys that the line has, so a row sharing more keys
// ranks higher; a same-name match and a compatible kind outweigh any key count.
int identityMatchScore(const QStringList &lineKeys, const QString &lineName,
                       const QStringList &rowKeys, const QString &rowName, bool compatible)
{
    int score = 0;
    for (const QString &key : rowKeys) {
        if (lineKeys.contains(key))
            score += 100;
    }
    if (compatible)
        score += 5000;
    const QString lineCanonical = canonicalIngredientKey(lineName);
    if (!lineCanonical.isEmpty() && lineCanonical == canonicalIngredientKey(rowName))
        score += 100000;
    return score;
}

} // namespace

void InventoryRowLookup::rebuild(const QList<InventoryIngredientRow> &rows)
{
    byId.clear();
    byIndex.clear();
    byName.clear();
    ambiguousNames.clear();
    unresolvedMemo.clear();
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

bool ingredientTypeCompatible(const QString &lineType, const QString &rowType)
{
    const QString a = lowerKey(lineType);
    const QString b = lowerKey(rowType);
    if (a.isEmpty() || b.isEmpty() || a == b)
        return true;
    const QLatin1String liquid("liquid");
    const QLatin1String flavour("flavour");
    return (a == liquid && b == flavour) || (a == flavour && b == liquid);
}

const InventoryIngredientRow *pickIdentityCandidateRow(const InventoryRowLookup &lookup,
                                                       const QList<InventoryIngredientRow> &rows,
                                                       const RecipeLine &line,
                                                       const QStringList &lineKeys, bool exact)
{
    Q_UNUSED(lookup); // every row is a candidate: identity keys are not what the hashes index
    const InventoryIngredientRow *bestCompatible = nullptr;
    const InventoryIngredientRow *bestOther = nullptr;
    int bestCompatibleScore = -1;
    int bestOtherScore = -1;
    for (const InventoryIngredientRow &row : rows) {
        const QString rowKey = ingredientLookupKey(row);
        const QStringList rowKeys = exact
                ? IngredientIdentity::exactKeysForIdAndName(rowKey, row.name)
                : IngredientIdentity::candidateKeysForIdAndName(rowKey, row.name);
        if (!IngredientIdentity::sharesAnyKey(lineKeys, rowKeys))
            continue;
        const bool compatible = ingredientTypeCompatible(line.type, row.tab);
        const int score = identityMatchScore(lineKeys, line.name, rowKeys, row.name, compatible);
        if (compatible && score > bestCompatibleScore) {
            bestCompatible = &row;
            bestCompatibleScore = score;
        } else if (!compatible && score > bestOtherScore) {
            bestOther = &row;
            bestOtherScore = score;
        }
    }
    return bestCompatible ? bestCompatible : bestOther;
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
    if (lineId.isEmpty()) {
        const QStringList exactKeys = IngredientIdentity::exactKeysForIdAndName(QString(), line.name);
        if (const InventoryIngredientRow *row =
                    pickIdentityCandidateRow(lookup, rows, line, exactKeys, true))
            return row;
        const QStringList familyKeys =
                IngredientIdentity::candidateKeysForIdAndName(QString(), line.name);
        if (const InventoryIngredientRow *row =
                    pickIdentityCandidateRow(lookup, rows, line, familyKeys, false))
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
