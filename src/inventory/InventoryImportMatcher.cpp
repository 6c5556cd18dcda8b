/*
 * Turns the catalog into lookup tables once, then resolves each imported row against them without
 * changing them. Building and matching pass names through the same normalisation, so spellings
 * that differ only in case, dashes, underscores or spacing meet at one key. The indices returned
 * are positions in the catalog given to `build`, so they hold only while its order stays the same.
 */
#include "inventory/InventoryImportMatcher.h"

QString normalizeImportLabel(const QString &text)
{
    QString out = text.trimmed().toLower();
    out.replace(QLatin1Char('-'), QLatin1Char(' '));
    out.replace(QLatin1Char('_'), QLatin1Char(' '));
    // Collapsing comes last because the replacements can leave runs of spaces: "Oat - Bran"
    // becomes "oat   bran", then "oat bran".
    return out.simplified();
}

InventoryImportMatcher InventoryImportMatcher::build(const IngredientCatalog &catalog,
                                                     const std::function<QString(const Ingredient &)> &displayName,
                                                     const std::function<QStringList(const Ingredient &)> &aliases)
{
    InventoryImportMatcher matcher;
    matcher.idToIndex.reserve(catalog.size() * 2);
    matcher.nameKeyToIndex.reserve(catalog.size() * 4);
    const auto registerKey = [&matcher](const QString &text, int index) {
        const QString key = normalizeImportLabel(text);
        // A key once found ambiguous stays barred; otherwise a third row with that name would
        // claim it as its own.
        if (key.isEmpty() || matcher.ambiguousNameKeys.contains(key))
            return;
        const auto found = matcher.nameKeyToIndex.constFind(key);
        if (found == matcher.nameKeyToIndex.cend()) {
            // One row may register the same key repeatedly through its name, id and aliases; only
            // a different index makes a clash.
            matcher.nameKeyToIndex.insert(key, index);
        } else if (found.value() != index) {
            matcher.nameKeyToIndex.remove(key);
            matcher.ambiguousNameKeys.insert(key);
        }
    };
    for (int index = 0; index < catalog.size(); ++index) {
        const Ingredient &ingredient = catalog.at(index);
        const QString id = ingredient.id.trimmed();
        if (!id.isEmpty())
            matcher.idToIndex.insert(id, index);
        registerKey(ingredient.name, index);
        if (displayName)
            registerKey(displayName(ingredient), index);
        registerKey(ingredient.id, index);
        registerKey(QString(ingredient.id).replace(QLatin1Char('_'), QLatin1Char(' ')), index);
        if (aliases) {
            const QStringList list = aliases(ingredient);
            for (const QString &alias : list)
                registerKey(alias, index);
        }
    }
    return matcher;
}

InventoryImportMatchResult InventoryImportMatcher::match(const QString &idText, const QString &ingredientText) const
{
    const QString id = idText.trimmed();
    // A non-empty id decides alone: if unknown, the row fails even when its name would match. Ids
    // compare case-sensitively.
    if (!id.isEmpty()) {
        const auto found = idToIndex.constFind(id);
        if (found == idToIndex.cend())
            return {-1, InventoryImportMatchStatus::UnknownId};
        return {found.value(), InventoryImportMatchStatus::MatchedById};
    }
    const QString key = normalizeImportLabel(ingredientText);
    if (key.isEmpty())
        return {-1, InventoryImportMatchStatus::EmptyName};
    // Tested before the lookup, since ambiguous keys were removed from the table and would be
    // reported as unknown.
    if (ambiguousNameKeys.contains(key))
        return {-1, InventoryImportMatchStatus::AmbiguousName};
    const auto found = nameKeyToIndex.constFind(key);
    if (found == nameKeyToIndex.cend())
        return {-1, InventoryImportMatchStatus::UnknownName};
    return {found.value(), InventoryImportMatchStatus::MatchedByName};
}
