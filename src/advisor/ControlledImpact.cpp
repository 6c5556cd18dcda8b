/*
 * Turns requests, recipes and enum values into the plain text that other steps compare, store and
 * export. The recipe hash serves as a baseline's identity, and the cache key puts that stored
 * identity in front of the request's fields, so results of different recipe contents get different
 * keys. The functions keep no state between calls; beside them stand a switched diagnostic line
 * and the lookup of an ingredient's line type.
 */
#include "ControlledImpact.h"

#include "advisor/CoachImpactLog.h"

#include <QCryptographicHash>

#include <algorithm>

namespace ControlledIngredientImpact {

QString modeId(ControlledImpactMode mode)
{
    // The cast lets a value outside the enumerators reach the default; Remove (0) has no case of
    // its own and takes the same way.
    switch (static_cast<int>(mode)) {
    case 1: return QStringLiteral("Add");
    case 2: return QStringLiteral("Quantity");
    case 3: return QStringLiteral("Replace");
    case 4: return QStringLiteral("DiminishingReturns");
    default: return QStringLiteral("Remove");
    }
}

QString attributionScopeId(AttributionScope scope)
{
    switch (static_cast<int>(scope)) {
    case 0: return QStringLiteral("SingleIngredientControlledChange");
    case 1: return QStringLiteral("MultiIngredientChange");
    case 2: return QStringLiteral("Replacement");
    default: return QStringLiteral("Unknown");
    }
}

QString diminishingClassId(DiminishingReturnsClass cls)
{
    switch (static_cast<int>(cls)) {
    case 0: return QStringLiteral("IncreasingBenefit");
    case 1: return QStringLiteral("DiminishingBenefit");
    case 2: return QStringLiteral("Plateau");
    case 3: return QStringLiteral("NegativeReturn");
    default: return QStringLiteral("InsufficientEvidence");
    }
}

QString recipeFingerprint(const Recipe &recipe)
{
    QStringList entries;
    entries.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items)
        entries.append(line.ingredientId.trimmed() + QLatin1Char('=') + QString::number(line.gramsPerKg, 'f', 4)
                       + QLatin1Char('/') + recipeLineTypeWord(line.type));
    // Sorted so that reordering the lines leaves the hash unchanged. Amounts are compared as
    // printed: 12.00001 and 12.00002 both enter as "12.0000" and count as equal.
    std::sort(entries.begin(), entries.end());
    const QString text = recipe.name + QLatin1Char('|') + baitTypeWord(recipe.baitType) + QLatin1Char('|')
                         + QString::number(recipe.eggsPerKg, 'f', 4) + QLatin1Char('|')
                         + QString::number(recipe.extraWaterMlPerKg, 'f', 4) + QLatin1Char('|')
                         + entries.join(QLatin1Char(';'));
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString cacheKey(const ControlledImpactContext &context, const ControlledImpactRequest &request)
{
    return QStringList{context.baseline.recipeIdentity,
                       modeId(request.mode),
                       request.ingredientId,
                       request.replacementIngredientId,
                       QString::number(request.proposedAmountG, 'f', 4),
                       request.preserveOriginalAmount ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char('|'));
}

void uiDiag(const QString &event, const QString &detail)
{
    // The category lets info lines through by default, so this debug-level check is what keeps the
    // line silent while the switch is off.
    if (!lcControlledImpact().isDebugEnabled())
        return;
    qCInfo(lcControlledImpact).noquote() << QStringLiteral("[QVN_INGREDIENT_IMPACT_UI_DIAG] %1 %2").arg(event, detail);
}

RecipeLineType lineTypeFor(const QString &id, const QList<InventoryIngredientRow> &rows, const IngredientCatalog *catalog)
{
    const QString key = id.trimmed();
    for (const InventoryIngredientRow &row : rows) {
        // A matching row without a form does not end the search; later rows and then the catalog
        // may still supply one.
        if (ingredientLookupKey(row).trimmed() == key && row.form)
            return *row.form;
    }
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            if (ingredient.id.trimmed() == key && ingredient.form)
                return *ingredient.form;
        }
    }
    return RecipeLineType::Dry;
}

} // namespace ControlledIngredientImpact
