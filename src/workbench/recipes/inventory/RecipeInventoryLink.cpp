/*
 * Compares recipes with the stock and writes the stock's state into versions. The inventory rows,
 * settings and figures come from the workbench, while the fingerprint comes from a replaceable
 * provider function. `stampSnapshot` and `rebase` record the prices of the moment in a version;
 * `changesPending` and `evaluate` later hold the current rows against that record.
 * `refreshCalculationState` renews costs without taking a new snapshot, so a price change stays
 * pending until `rebase` accepts it.
 */
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/CurrencyFormat.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "inventory/InventoryFingerprint.h"
#include "inventory/InventoryLineChanges.h"
#include "platform/Clock.h"
#include "prices/PriceIntelligenceDialogModel.h"
#include "session/AppSession.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// UTC text to the second, ending in Z, so stamps written in different time zones can be compared.
QString utcStamp()
{
    return Clock::instance().currentUtc().toUTC().toString(Qt::ISODate);
}

} // namespace

// The explanations keep the translation context of the tab they were written in.

RecipeInventoryLink::RecipeInventoryLink(const RecipeWorkbench &workbench)
    : m_workbench(workbench)
{
    readStockOf(workbench.session());
}

// The function keeps the bare `session` pointer, so the session has to live until another source
// is set. Passing null empties the provider, after which `hasProvider` is false and stamping
// stops.
void RecipeInventoryLink::readStockOf(const AppSession *session)
{
    // Read at every call: the versions compare against the stock as it is now.
    if (session)
        m_provider = [session] { return inventoryFingerprint(session->inventoryItems()); };
    else
        m_provider = {};
}

void RecipeInventoryLink::setFingerprintProvider(std::function<QString()> provider)
{
    m_provider = std::move(provider);
}

void RecipeInventoryLink::readFingerprint()
{
    if (m_provider)
        m_fingerprint = m_provider();
}

bool RecipeInventoryLink::syncLineIndexes(RecipeVersion &version) const
{
    bool changed = false;
    for (RecipeLine &line : version.items) {
        // A line without a row keeps the index it had. A line at index 4 whose row now stands at 7
        // is rewritten to 7 and makes the result true.
        const InventoryIngredientRow *row = m_workbench.inventoryRowForLine(line);
        if (row && row->ingredientIndex != line.ingredientIndex) {
            line.ingredientIndex = row->ingredientIndex;
            changed = true;
        }
    }
    return changed;
}

// Lighter than `rebase`: costs and calculation time stay as they are, and the link's own kept
// fingerprint is not updated.
void RecipeInventoryLink::stampSnapshot(RecipeVersion &version) const
{
    if (!m_provider)
        return;
    version.inventoryFingerprint = m_provider();
    version.costLines.clear();
    version.costLines.reserve(m_workbench.inventoryRows().size());
    // The whole stock is recorded, not just the rows this version uses, so a line added later also
    // has an earlier price to be compared with.
    for (const InventoryIngredientRow &row : std::as_const(m_workbench.inventoryRows()))
        version.costLines.append({row.ingredientIndex, row.costPerUnit, row.name});
    version.pricedEggCostPerUnit = m_workbench.settings().eggCostPerUnit;
}

void RecipeInventoryLink::rebase(RecipeVersion &version)
{
    if (!m_provider)
        return;
    // The provider is asked once, so the version and the link are sure to keep the same
    // fingerprint; a second call would read the stock anew.
    const QString fingerprint = m_provider();
    version.inventoryFingerprint = fingerprint;
    m_fingerprint = fingerprint;

    version.costLines.clear();
    version.costLines.reserve(m_workbench.inventoryRows().size());
    for (const InventoryIngredientRow &row : std::as_const(m_workbench.inventoryRows()))
        version.costLines.append({row.ingredientIndex, row.costPerUnit, row.name});
    version.pricedEggCostPerUnit = m_workbench.settings().eggCostPerUnit;

    m_workbench.figures().recalculateVersionCosts(version);
    version.lastCalculatedAtUtc = utcStamp();
}

bool RecipeInventoryLink::evaluate(const Recipe &recipe, QString *details, bool *hasMissing) const
{
    // Both outputs are reset before the first return, so a caller never reads values left from an
    // earlier call.
    if (details)
        details->clear();
    if (hasMissing)
        *hasMissing = false;
    if (recipe.items.isEmpty())
        return false;

    QStringList missing;
    for (const RecipeLine &line : recipe.items) {
        if (!m_workbench.inventoryRowForLine(line))
            missing.append(line.name);
    }
    if (hasMissing)
        *hasMissing = !missing.isEmpty();
    // Missing lines and price changes are found separately, and either one makes the recipe out of
    // date. With one missing line and no price change the result is true, `hasMissing` is true and
    // the text holds the missing names alone. With a price change alone the result is also true,
    // but `hasMissing` stays false.
    const bool changed = changesPending(recipe);
    const QStringList changes = changed ? changedLines(recipe) : QStringList();
    if (missing.isEmpty() && !changed)
        return false;

    if (details) {
        QStringList lines;
        if (!missing.isEmpty())
            lines.append(QCoreApplication::translate("RecipeInventoryLink", "Missing ingredients: %1")
                             .arg(missing.join(QStringLiteral(", "))));
        if (changed) {
            lines.append(QCoreApplication::translate("RecipeInventoryLink", "Inventory changes detected:"));
            for (const QString &change : changes)
                lines.append(QCoreApplication::translate("RecipeInventoryLink", "• %1").arg(change));
        }
        *details = lines.join(QLatin1Char('\n'));
    }
    return true;
}

bool RecipeInventoryLink::changesPending(const Recipe &recipe) const
{
    if (recipe.items.isEmpty() || !m_provider)
        return false;
    // Out of date only when a row one of the lines stands on really changed, named with its old and new
    // price. The fingerprint covers the whole stock, so it also moves for rows this recipe does not use
    // (a batch's consumption reprices an item from its remaining lots); without a cost snapshot (a file
    // written before versions kept theirs, a showcase) nothing can be named, and nothing is asked.
    return !recipe.costLines.isEmpty() && !changedLines(recipe).isEmpty();
}

// Neither the provider nor the fingerprint plays a part here: the answer rests on the recipe's
// cost lines and the current rows. `changesPending` adds the conditions under which the changes
// are to be reported.
QStringList RecipeInventoryLink::changedLines(const Recipe &recipe) const
{
    const QString &currency = m_workbench.settings().currency;
    const int precision = m_workbench.settings().precision;
    QStringList changes;
    const QList<InventoryPriceChange> priceChanges =
        linePriceChanges(recipe.items, recipe.costLines, m_workbench.inventoryRows(), m_workbench.inventoryLookup());
    for (const InventoryPriceChange &change : priceChanges) {
        // Per kg or l, as the inventory and the price dialog show a price: a gram's price rounded to
        // cents read "€ 0.01 → € 0.01" for a change from 11.90 to 11.50 a kilogram.
        changes.append(QCoreApplication::translate("RecipeInventoryLink", "%1: price %2 → %3")
                           .arg(change.name,
                                priceDialogCostText(change.snapshotCostPerUnit, change.unit, currency, precision),
                                priceDialogCostText(change.currentCostPerUnit, change.unit, currency, precision)));
    }
    return changes;
}

bool RecipeInventoryLink::refreshCalculationState(RecipeVersion &version) const
{
    // Nothing to price counts as complete at zero cost. The result is still false, since no
    // calculation took place, and the calculation time is left alone.
    if (version.items.isEmpty()) {
        version.dryLinesCost = 0.0;
        version.otherLinesCost = 0.0;
        version.eggCost = 0.0;
        version.totalCost = 0.0;
        version.costComplete = true;
        return false;
    }
    const bool allResolve =
        std::all_of(version.items.cbegin(), version.items.cend(),
                    [this](const RecipeLine &line) { return m_workbench.inventoryRowForLine(line) != nullptr; });
    // Just the flag changes: the amounts and the time of the last full calculation remain, so
    // readers have to check `costComplete` before they trust the total.
    if (!allResolve) {
        version.costComplete = false;
        return false;
    }
    version.lastCalculatedAtUtc = utcStamp();
    m_workbench.figures().recalculateVersionCosts(version);
    return true;
}

QStringList RecipeInventoryLink::missingIngredientIds(const RecipeVersion &version) const
{
    QStringList ids;
    QSet<QString> taken;
    for (const RecipeLine &line : version.items) {
        if (m_workbench.inventoryRowForLine(line))
            continue;
        const QString id = line.ingredientId.trimmed();
        // The id is preferred and the name stands in when the id is blank. The canonical key
        // serves to spot repeats; what is returned is the trimmed text of the first line, so lines
        // with the ids "corn" and " corn " give one entry, "corn".
        const QString text = id.isEmpty() ? line.name.trimmed() : id;
        if (text.isEmpty())
            continue;
        // One entry per ingredient, however its lines spell it.
        const QString key = canonicalIngredientKey(text);
        if (key.isEmpty() || taken.contains(key))
            continue;
        taken.insert(key);
        ids.append(text);
    }
    return ids;
}

bool RecipeInventoryLink::versionHasLineFor(const RecipeVersion &version, const InventoryIngredientRow &row)
{
    return lineIndexFor(version, row) >= 0;
}

int RecipeInventoryLink::lineIndexFor(const RecipeVersion &version, const InventoryIngredientRow &row)
{
    // A row without an id is compared by its lookup key instead, lowercased like the line ids
    // below.
    QString key = row.id.trimmed().toLower();
    if (key.isEmpty())
        key = ingredientLookupKey(row).trimmed().toLower();
    for (int index = 0; index < version.items.size(); ++index) {
        const RecipeLine &line = version.items.at(index);
        // A negative index marks no match here; otherwise a row and a line that both hold -1 would
        // be taken for the same ingredient.
        if (row.ingredientIndex >= 0 && row.ingredientIndex == line.ingredientIndex)
            return index;
        const QString lineKey = line.ingredientId.trimmed().toLower();
        if (!lineKey.isEmpty() && !key.isEmpty() && lineKey == key)
            return index;
        if (line.name.compare(row.name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}
