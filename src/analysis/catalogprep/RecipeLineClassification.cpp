/*
 * Lines are matched to catalog entries by id, canonical key or name; the water, oil and humectant
 * tests then read the line, its inventory row and the ingredient the caller passes in. Those tests
 * resolve nothing themselves, so a caller resolves first and hands over the result, which may be
 * null. Resolution goes through findCatalogIngredientById, which asks a prepared catalog when one
 * is in scope and otherwise scans the list. Verdicts that follow from a text alone are kept in
 * function-local static memos shared by all callers.
 */
#include "analysis/catalogprep/RecipeLineClassification.h"

#include "catalog/CanonicalIngredientKey.h"
#include "analysis/catalogprep/CatalogKeyCache.h"
#include "catalog/IngredientIdentity.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/KeywordMatch.h"
#include "core/RecipeLine.h"
#include "core/SharedMemo.h"

namespace {

/** The line's and the row's own id and name, in the order the identity tests use. */
QStringList identityTexts(const RecipeLine &line, const InventoryIngredientRow *row)
{
    QStringList texts;
    if (!line.ingredientId.isEmpty())
        texts << line.ingredientId;
    texts << line.name;
    if (row) {
        if (!row->id.isEmpty())
            texts << row->id;
        texts << row->name;
    }
    return texts;
}

} // namespace

const Ingredient *RecipeMath::findCatalogIngredientById(const QList<Ingredient> *catalog, const QString &text)
{
    if (!catalog || text.isEmpty())
        return nullptr;
    // The prepared catalog answers both steps by lookup. It has to keep the order of the scan
    // below, exact id first and canonical key second, or results would differ depending on whether
    // a scope is active.
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(*catalog)) {
        int row = prepared->firstRowOfExactId(text);
        if (row < 0) {
            const QString key = canonicalIngredientKey(text);
            row = key.isEmpty() ? -1 : prepared->firstRowOfIdKey(key);
        }
        return row >= 0 ? &catalog->at(row) : nullptr;
    }
    // The exact pass covers the whole list before any key is compared, so an exact id at position
    // 7 wins over a key match at position 2.
    for (const Ingredient &ingredient : *catalog) {
        if (ingredient.id == text)
            return &ingredient;
    }
    const QString key = canonicalIngredientKey(text);
    // Without this stop, a text that yields no key would match an entry whose own key is empty.
    if (key.isEmpty())
        return nullptr;
    for (qsizetype i = 0; i < catalog->size(); ++i) {
        if (CatalogKeyCache::idKey(*catalog, i) == key)
            return &catalog->at(i);
    }
    return nullptr;
}

const Ingredient *RecipeMath::resolveLineIngredient(const QList<Ingredient> *catalog, const RecipeLine &line,
                                                    const InventoryIngredientRow *row)
{
    if (!catalog)
        return nullptr;
    // An index outside the catalog, -1 included, becomes null here, so the code below need not
    // check the range again.
    const Ingredient *indexed = line.ingredientIndex >= 0 && line.ingredientIndex < catalog->size()
                                    ? &catalog->at(line.ingredientIndex)
                                    : nullptr;

    // An id made of blanks counts as no id. Candidates are tried in order of line name, row id,
    // row name and row lookup key, and the first hit wins; the index serves only after all of them
    // have failed.
    if (line.ingredientId.trimmed().isEmpty()) {
        QStringList candidates;
        IngredientIdentity::appendIfAbsent(candidates, line.name);
        if (row) {
            IngredientIdentity::appendIfAbsent(candidates, row->id);
            IngredientIdentity::appendIfAbsent(candidates, row->name);
            IngredientIdentity::appendIfAbsent(candidates, ingredientLookupKey(*row));
        }
        for (const QString &candidate : std::as_const(candidates)) {
            if (canonicalIngredientKey(candidate).isEmpty())
                continue;
            for (const QString &key : IngredientIdentity::candidateKeysWithFamily(candidate)) {
                if (const Ingredient *found = findCatalogIngredientById(catalog, key))
                    return found;
            }
        }
        return indexed;
    }

    for (const QString &key : IngredientIdentity::exactIdKeys(line.ingredientId)) {
        if (const Ingredient *found = findCatalogIngredientById(catalog, key))
            return found;
    }
    // Here the index can only confirm the id: its entry is accepted when both canonical keys
    // agree.
    if (indexed && canonicalIngredientKey(indexed->id) == canonicalIngredientKey(line.ingredientId))
        return indexed;
    return nullptr;
}

bool RecipeMath::isWaterLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient)
{
    for (const QString &text : identityTexts(line, row)) {
        const QString key = canonicalIngredientKey(text);
        if (key == QLatin1String("water") || key == QLatin1String("aqua"))
            return true;
    }
    // A single name is judged: the ingredient's hides the row's, and the row's hides the line's.
    // "Waste Water" has no matching identity above and is then turned down here because of
    // "waste".
    QString name;
    if (ingredient && !ingredient->name.isEmpty())
        name = ingredient->name;
    else if (row && !row->name.isEmpty())
        name = row->name;
    else
        name = line.name;
    // A pure test of the name, asked per line by every moisture pass: remembered for every thread.
    static SharedMemo<bool> memo;
    // The memo is keyed by the name, so the lambda may depend on nothing else; reading the line or
    // row inside it would give one line's answer to another of the same name.
    return memo.get(name, [&] {
        const QString lower = name.toLower();
        return (lower.contains(QLatin1String("water")) || lower.contains(QLatin1String("aqua")))
               && !lower.contains(QLatin1String("oil")) && !lower.contains(QLatin1String("waste"));
    });
}

bool RecipeMath::isOilLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient)
{
    if (line.type != RecipeLineType::Liquid && line.type != RecipeLineType::Flavour)
        return false;
    const QLatin1String oil("oil");
    if (ingredient) {
        // A row's tag texts are asked about in every moisture and nutrition
        // pass; what they say follows from the texts alone.
        static SharedMemo<bool> tagsMentionOil;
        const auto mentionsOil = [&](const QString &tags) {
            return !tags.isEmpty()
                   && tagsMentionOil.get(tags, [&] { return tags.contains(oil, Qt::CaseInsensitive); });
        };
        // A given ingredient settles the question. With no flag and no "oil" in its tags the
        // answer is false, even if the line is called "Salmon Oil".
        return ingredient->isOil || mentionsOil(ingredient->functionalTags) || mentionsOil(ingredient->intelligenceTags);
    }
    if (row)
        return row->name.contains(oil, Qt::CaseInsensitive);
    return line.name.contains(oil, Qt::CaseInsensitive);
}

const Ingredient *MoistureModel::resolveLineIngredient(const QList<Ingredient> *catalog, const RecipeLine &line,
                                                       const InventoryIngredientRow *row)
{
    return RecipeMath::resolveLineIngredient(catalog, line, row);
}

bool MoistureModel::isHumectantText(const QString &text)
{
    // The moisture models ask this of the same ids, names and tag texts in every analysis.
    static SharedMemo<bool> memo;
    return memo.get(text, [&] {
        // The key is the text as given and only the computation lowers it, so spellings that
        // differ in case are separate entries with the same verdict.
        const QString lower = text.toLower();
        static const char *const kWords[] = {"humectant", "glycerin", "glycerine", "glycerol"};
        // These match anywhere in the text, also inside a longer word, unlike the whole-word tests
        // that follow.
        for (const char *word : kWords) {
            if (lower.contains(QLatin1String(word)))
                return true;
        }
        // Propylene glycol and "pg" as words, so "polypropylene glycol" or "pgx" do not count.
        return mentionsPropyleneGlycol(lower) || containsWord(lower, u"propylenglycol")
               || containsWord(lower, u"monopropylenglycol") || containsWord(lower, u"pg");
    });
}

bool MoistureModel::isHumectantLine(const RecipeLine &line, const InventoryIngredientRow *row,
                                    const Ingredient *ingredient)
{
    if (line.type == RecipeLineType::Dry)
        return false;
    if (ingredient) {
        if (ingredient->isHumectant)
            return true;
        // The space keeps the last word of one tag text from merging with the first of the other,
        // which would hide a whole word such as "pg".
        const QString tagText = (ingredient->functionalTags + QLatin1Char(' ') + ingredient->intelligenceTags).toLower();
        if (tagText.contains(QLatin1String("humectant")))
            return true;
        if (isHumectantText(ingredient->id.toLower() + QLatin1Char(' ') + ingredient->name.toLower()
                            + QLatin1Char(' ') + tagText))
            return true;
    }
    // Reached also when an ingredient was given but showed no sign of a humectant, so the line's
    // or row's own texts can still make the line one. The oil test, by contrast, stops at the
    // ingredient.
    for (const QString &text : identityTexts(line, row)) {
        if (isHumectantText(text))
            return true;
    }
    return false;
}
