// Which catalog ingredient a recipe line stands for, by id, alias, name, row or
// catalog index, with hash lookups in the catalog's key index.
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoCatalogIndex.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"

namespace {

// Expects a key already passed through `canonicalIngredientKey`, since the table's own keys are
// built that way; a raw id could miss. The returned target is a plain id, which the caller must
// canonicalize before asking the index.
const QString &idAliasTarget(const QString &idKey)
{
    // Function-local statics: built once, thread-safe.
    static const QHash<QString, QString> table = {
        {canonicalIngredientKey(QStringLiteral("cpsp_90_pre_digested_fishmeal")),
         QStringLiteral("predigested_marine_meal")},
    };
    // The function returns a reference, so the "no alias" answer needs an object that outlives the
    // call; callers test it with `isEmpty()`.
    static const QString none;
    const auto it = table.constFind(idKey);
    return it == table.cend() ? none : it.value();
}

// Keyed by the `stripNonAlphanumeric` form of a name, not by its canonical key, so the two alias
// tables can't share a lookup key.
const QString &nameAliasTarget(const QString &nameWords)
{
    // Four spellings lead to one target id; the lambda fills the table during the static's
    // one-time initialization.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const char *name : {"cpsp 90 pre digested fishmeal", "cpsp90 pre digested fishmeal",
                                 "pre digested fishmeal", "predigested fishmeal"})
            t.insert(RecipeMath::stripNonAlphanumeric(QString::fromLatin1(name)),
                     QStringLiteral("predigested_marine_meal"));
        return t;
    }();
    static const QString none;
    const auto it = table.constFind(nameWords);
    return it == table.cend() ? none : it.value();
}

// Turns an index position into a row pointer; a negative position means no match. There is no
// check here against the catalog's size, so the index must have been built for this same catalog.
const Ingredient *at(const IngredientCatalog &catalog, int position)
{
    return position >= 0 ? &catalog.at(position) : nullptr;
}

/** First row whose id equals `text` exactly, else whose id's canonical key equals the text's. */
const Ingredient *findById(const IngredientCatalog &catalog, const AminoCatalogIndex &index, const QString &text)
{
    if (text.isEmpty())
        return nullptr;
    // The exact id goes first so that, when several ids share a canonical key, the row spelled
    // like the text wins.
    if (const Ingredient *exact = at(catalog, index.firstByExactId(text)))
        return exact;
    const QString key = canonicalIngredientKey(text);
    return key.isEmpty() ? nullptr : at(catalog, index.firstByIdKey(key));
}

} // namespace

const Ingredient *AminoLimitingModel::findCatalogIngredient(const IngredientCatalog *catalog,
                                                            const QString &ingredientId, const QString &name)
{
    if (!catalog || catalog->isEmpty())
        return nullptr;
    // The result points into the catalog, not into the index, so it doesn't depend on the index
    // staying alive.
    return findCatalogIngredient(*catalog, *AminoCatalogIndex::forCatalog(*catalog), ingredientId, name);
}

const Ingredient *AminoLimitingModel::findCatalogIngredient(const IngredientCatalog &catalog,
                                                            const AminoCatalogIndex &index,
                                                            const QString &ingredientId, const QString &name)
{
    if (catalog.isEmpty())
        return nullptr;
    // Empty keys never match: a text without identity names no row.
    if (!ingredientId.isEmpty()) {
        const QString key = canonicalIngredientKey(ingredientId);
        if (!key.isEmpty()) {
            // The direct match comes before the alias: a catalog that has a row under the old id
            // keeps using that row.
            if (const Ingredient *found = at(catalog, index.firstByIdKey(key)))
                return found;
            const QString &alias = idAliasTarget(key);
            if (!alias.isEmpty()) {
                if (const Ingredient *found = at(catalog, index.firstByIdKey(canonicalIngredientKey(alias))))
                    return found;
            }
        }
    }
    // Also reached when an id was given but matched neither directly nor by alias.
    if (!name.isEmpty()) {
        const QString key = canonicalIngredientKey(name);
        if (!key.isEmpty()) {
            if (const Ingredient *found = at(catalog, index.firstByNameKey(key)))
                return found;
        }
        const QString words = RecipeMath::stripNonAlphanumeric(name);
        if (!words.isEmpty()) {
            if (const Ingredient *found = at(catalog, index.firstByNameWords(words)))
                return found;
            const QString &alias = nameAliasTarget(words);
            // Last resort, so its result is final: nullptr when the catalog has no row for the
            // alias target.
            if (!alias.isEmpty())
                return at(catalog, index.firstByIdKey(canonicalIngredientKey(alias)));
        }
    }
    return nullptr;
}

const Ingredient *AminoLimitingModel::findCatalogIngredientFallback(const IngredientCatalog *catalog,
                                                                    const RecipeLine &line,
                                                                    const InventoryIngredientRow *row)
{
    if (!catalog)
        return nullptr;
    return findCatalogIngredientFallback(*catalog, *AminoCatalogIndex::forCatalog(*catalog), line, row);
}

const Ingredient *AminoLimitingModel::findCatalogIngredientFallback(const IngredientCatalog &catalog,
                                                                    const AminoCatalogIndex &index,
                                                                    const RecipeLine &line,
                                                                    const InventoryIngredientRow *row)
{
    // Only a bounds check: with 5 rows, positions 0 to 4 give a row, while -1 and 5 give nullptr.
    // It is held back until the end because any text match outranks the position.
    const Ingredient *indexCandidate
        = line.ingredientIndex >= 0 && line.ingredientIndex < catalog.size() ? &catalog.at(line.ingredientIndex)
                                                                              : nullptr;
    // List order is priority: the line's own id and name come before those of its row.
    QStringList candidates;
    IngredientIdentity::appendIfAbsent(candidates, line.ingredientId);
    IngredientIdentity::appendIfAbsent(candidates, line.name);
    if (row) {
        IngredientIdentity::appendIfAbsent(candidates, row->id);
        IngredientIdentity::appendIfAbsent(candidates, row->name);
        IngredientIdentity::appendIfAbsent(candidates, ingredientLookupKey(*row));
    }
    for (const QString &candidate : std::as_const(candidates)) {
        if (canonicalIngredientKey(candidate).isEmpty())
            continue;
        // All keys of one candidate are tried before the next candidate, so a family key of the
        // line's id beats an exact match on the row's id.
        for (const QString &key : IngredientIdentity::candidateKeysWithFamily(candidate)) {
            if (const Ingredient *found = findById(catalog, index, key))
                return found;
        }
    }
    return indexCandidate;
}

void AminoLimitingModel::appendIngredientHint(const QHash<QString, QString> *hints, const QString &text,
                                              QString &lineText)
{
    if (!hints || hints->isEmpty() || text.isEmpty())
        return;
    for (const QString &key : IngredientIdentity::candidateKeysExact(text)) {
        const auto it = hints->constFind(key);
        if (it != hints->cend()) {
            // The blank keeps the hint from fusing with the last word of `lineText`. Returning
            // here means one call adds at most one hint, even if later keys have hints too.
            lineText += QLatin1Char(' ') + it.value();
            return;
        }
    }
}
