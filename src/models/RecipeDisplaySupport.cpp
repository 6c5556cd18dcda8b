/*
 * Finds the usage limits of a recipe line and turns them into the cell's text or a yes-or-no mark.
 * Both go through `limitsOfLine`, so the text and the mark cannot rest on different limits. A
 * resolved inventory row comes first, then the catalog, searched by id and then by name. Nothing
 * is kept between calls.
 */
#include "models/RecipeDisplaySupport.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "core/Ingredient.h"
#include "core/RecipeLine.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "models/RecipeNumberFormat.h"
#include "workbench/recipes/editor/RecipeAmountEntry.h"

#include <optional>

namespace {

// Keeps "no limit" apart from a limit of 0, which is a set value.
std::optional<double> optionalOf(const OptionalNumber &number)
{
    return number.isSet() ? std::optional<double>(number.value) : std::nullopt;
}

QString usageRangeOf(const OptionalNumber &min, const OptionalNumber &max)
{
    return RecipeNumberFormat::formatOptionalRange(optionalOf(min), optionalOf(max));
}

// The first match wins where ids or names repeat. The result points into `catalog`, so it holds
// only while that list is unchanged.
const Ingredient *catalogIngredientForLine(const RecipeLine &line, const QList<Ingredient> &catalog)
{
    const QString lineId = line.ingredientId.trimmed().toLower();
    // With a prepared catalog in scope its indexes answer; otherwise the list is scanned. The
    // indexes take folded keys: an id " AB-1 " is looked up as "ab-1".
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog)) {
        int row = lineId.isEmpty() ? -1 : prepared->firstRowOfFoldedId(lineId);
        // An id that matches nothing still falls back to the name.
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

/** The usage limits of a line, as the usage-range cell finds them. */
struct LineLimits
{
    // Set even when the ingredient has no limits, which separates "—" (found, no limits) from "-"
    // (not found).
    bool found = false;
    OptionalNumber usageMin;
    OptionalNumber usageMax;
};

LineLimits limitsOfLine(const RecipeLine &line, const InventoryIngredientRow *resolvedRow,
                        const QList<Ingredient> *catalog)
{
    // A resolved row settles it even with both limits unset; the catalog is not asked to fill them
    // in.
    if (resolvedRow)
        return {true, resolvedRow->usageMin, resolvedRow->usageMax};
    if (catalog) {
        if (const Ingredient *ingredient = catalogIngredientForLine(line, *catalog))
            return {true, ingredient->usageMin, ingredient->usageMax};
    }
    return {};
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
    const LineLimits limits = limitsOfLine(line, resolvedRow, catalog);
    return limits.found ? usageRangeOf(limits.usageMin, limits.usageMax) : QStringLiteral("-");
}

bool lineFarOutsideUsageRange(const RecipeLine &line, const InventoryIngredientRow *resolvedRow,
                              const QList<Ingredient> *catalog)
{
    const LineLimits limits = limitsOfLine(line, resolvedRow, catalog);
    // The units differ here: the amount is in grams per kilogram, the limits in percent, so 60
    // g/kg corresponds to 6 %.
    return limits.found && RecipeMath::amountFarOutsideUsageRange(line.gramsPerKg, limits.usageMin, limits.usageMax);
}

QList<int> linesFarOutsideUsageRange(const QList<RecipeLine> &lines,
                                     const std::function<const InventoryIngredientRow *(const RecipeLine &)> &resolve,
                                     const QList<Ingredient> *catalog)
{
    QList<int> far;
    for (int row = 0; row < lines.size(); ++row) {
        const RecipeLine &line = lines.at(row);
        // Calling an empty `std::function` throws, hence the test before each call.
        if (lineFarOutsideUsageRange(line, resolve ? resolve(line) : nullptr, catalog))
            far.append(row);
    }
    return far;
}

const InventoryIngredientRow *sourceRowAt(const QList<InventoryIngredientRow> &rows, qsizetype index)
{
    // The index is signed, so a "none" value of -1 gives null instead of reaching `at`, which
    // requires a valid index.
    if (index < 0 || index >= rows.size())
        return nullptr;
    return &rows.at(index);
}

} // namespace RecipeDisplaySupport
