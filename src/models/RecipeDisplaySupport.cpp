#include "models/RecipeDisplaySupport.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"
#include "core/RecipeLine.h"
#include "models/RecipeNumberFormat.h"
#include "workbench/recipes/RecipeAmountEntry.h"

#include <optional>

namespace {

std::optional<double> optionalOf(const OptionalNumber &number)
{
    return number.isSet() ? std::optional<double>(number.value) : std::nullopt;
}

QString usageRangeOf(const OptionalNumber &min, const OptionalNumber &max)
{
    return RecipeNumberFormat::formatOptionalRange(optionalOf(min), optionalOf(max));
}

const Ingredient *catalogIngredientForLine(const RecipeLine &line, const QList<Ingredient> &catalog)
{
    const QString lineId = line.ingredientId.trimmed().toLower();
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog)) {
        int row = lineId.isEmpty() ? -1 : prepared->firstRowOfFoldedId(lineId);
        if (row < 0 && !line.name.isEmpty())
            row = prepared->firstRowOfFoldedName(line.name.toCaseFolded());
        return row >= 0 ? &catalog.at(row) : nullptr;
    }
    if (!lineId.isEmpty()) {
        for (const Ingredient &ingredient : catalog) {
            if (ingredient.id.trimmed().toLower() == lineId)
                return &ingredient;
        }
    }
    for (const Ingredient &ingredient : catalog) {
        if (ingredient.name.compare(line.name, Qt::CaseInsensitive) == 0)
            return &ingredient;
    }
    return nullptr;
}

} // namespace

namespace RecipeDisplaySupport {

bool countsTowardBaseMix(RecipeLineType type)
{
    return RecipeAmountEntry::countsTowardBaseMix(type);
}

QString usageRangeTextForLine(const RecipeLine &line, const InventoryIngredientRow *resolvedRow,
                              const QList<Ingredient> *catalog)
{
    if (resolvedRow)
        return usageRangeOf(resolvedRow->usageMin, resolvedRow->usageMax);
    if (catalog) {
        if (const Ingredient *ingredient = catalogIngredientForLine(line, *catalog))
            return usageRangeOf(ingredient->usageMin, ingredient->usageMax);
    }
    return QStringLiteral("-");
}

const InventoryIngredientRow *sourceRowAt(const QList<InventoryIngredientRow> &rows, qsizetype index)
{
    if (index < 0 || index >= rows.size())
        return nullptr;
    return &rows.at(index);
}

} // namespace RecipeDisplaySupport
