#pragma once

#include "core/Ingredient.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

/*
 * Ties imported inventory rows to catalog rows: by the exact id a row
 * carries, else by a name key that exactly one catalog row owns. Names that
 * several rows answer to are never guessed.
 */

/** Trimmed, lower-cased, "-" and "_" as spaces, white space runs as one space. */
QString normalizeImportLabel(const QString &text);

enum class InventoryImportMatchStatus {
    MatchedById = 0,
    MatchedByName = 1,
    AmbiguousName = 2,
    UnknownName = 3,
    UnknownId = 4,
    EmptyName = 5,
};

struct InventoryImportMatchResult
{
    int index = -1;
    InventoryImportMatchStatus status = InventoryImportMatchStatus::EmptyName;
};

/** Ties imported rows to catalog rows by exact id or by a name key that exactly one row owns. */
struct InventoryImportMatcher
{
    QHash<QString, int> idToIndex;
    QHash<QString, int> nameKeyToIndex;
    QSet<QString> ambiguousNameKeys;

    static InventoryImportMatcher build(const IngredientCatalog &catalog,
                                        const std::function<QString(const Ingredient &)> &displayName,
                                        const std::function<QStringList(const Ingredient &)> &aliases);
    InventoryImportMatchResult match(const QString &idText, const QString &ingredientText) const;
};
