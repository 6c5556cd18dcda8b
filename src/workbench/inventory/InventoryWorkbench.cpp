/*
 * Turns the session's stock, lots, supplier prices, catalog and settings into one cached display
 * state, and carries the edits made on it back to the session. Simple field edits copy the
 * session's item list, change the copy and hand it back; quantities go through inventory
 * transactions, and lot work and file imports through a captured transaction context. The
 * session's signals then mark the cache stale, and the next state() call rebuilds it. A row is a
 * position in the session's item list and a catalog index a position in its catalog, so the two
 * must not be mixed up. Of the stock itself this object keeps the display rows and the items last
 * removed, for one undo.
 */
#include "workbench/inventory/InventoryWorkbench.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientSearch.h"
#include "core/xlsx/XlsxReader.h"
#include "inventory/InventoryLog.h"
#include "inventory/LotCosting.h"
#include "platform/Clock.h"
#include "platform/ManagedFileService.h"
#include "prices/PriceIntelligenceDialogModel.h"
#include "prices/PriceIntelligenceStatusPresenter.h"
#include "session/AppSession.h"
#include "session/ConfirmedChange.h"
#include "session/SessionPriceDashboardInventory.h"
#include "workbench/prices/PriceIntelligenceWorkbench.h"
#include "workbench/settings/SettingsWorkbench.h"

#include <QDir>
#include <QSet>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Gives code outside the class, and the class itself, a tr() whose context is
// "InventoryWorkbench", the context QObject's own tr() uses in that class, so both kinds of text
// share one set of translations.
struct InventoryWorkbenchText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryWorkbench)
};

// Files name and match ingredients in the language the session shows them in.
std::function<QString(const Ingredient &)> inventoryDisplayNames(const DisplayLanguage &language)
{
    // The language is captured by value: the returned function is stored in requests and may run
    // after the reference passed in has gone.
    return [language](const Ingredient &ingredient) { return IngredientNameLocalizer::displayName(ingredient, language); };
}

std::function<QStringList(const Ingredient &)> inventoryAliases(const DisplayLanguage &language)
{
    return [language](const Ingredient &ingredient) { return IngredientNameLocalizer::aliases(ingredient.id, language); };
}

// Guards the subscripts into the catalog, since an item's index may point nowhere. With 3
// ingredients, 0 to 2 pass, while -1 and 3 are refused.
bool isCatalogRow(const IngredientCatalog &catalog, int index)
{
    return index >= 0 && index < catalog.size();
}

} // namespace

InventoryWorkbench::InventoryWorkbench(AppSession *session, SettingsWorkbench *settings, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_settings(settings)
{
    // These three sources feed the rows directly: the items, the names and units, and the price
    // status. A change in one of them marks the cache stale and tells the view at once.
    connect(m_session, &AppSession::inventoryChanged, this, &InventoryWorkbench::markChanged);
    connect(m_session, &AppSession::catalogChanged, this, &InventoryWorkbench::markChanged);
    connect(m_session, &AppSession::supplierPriceStoreChanged, this, &InventoryWorkbench::markChanged);
    // A row's Value is worth what its lots cost: a lot's change alone changes the rows too.
    connect(m_session, &AppSession::lotStoreChanged, this, [this] {
        markChanged();
        emit summaryChanged();
    });
    // A renamed ingredient or a new setting is shown at the next rendering the window asks for.
    connect(m_session, &AppSession::ingredientEdited, this, [this] { m_stale = true; });
    connect(m_session, &AppSession::settingsChanged, this, [this] { m_stale = true; });
}

InventoryWorkbench::~InventoryWorkbench() = default;

void InventoryWorkbench::markChanged()
{
    // The flag goes up before the signal. A slot that calls state() while changed() is being
    // emitted then gets rebuilt rows, not the old ones.
    m_stale = true;
    emit changed();
}

OperationStatus InventoryWorkbench::noRow()
{
    // A row can go between the edit and its arrival (an import, a removal, a refill of the table).
    return OperationStatus::failure(QStringLiteral("no_row"), tr("That item is no longer in the inventory."));
}

// Success means the number may be stored; `negativeText` is the caller's wording for a value below
// zero. The finiteness test is needed on its own because NaN < 0.0 is false, so NaN would pass the
// sign test. Zero is accepted, -0.01 is not.
OperationStatus InventoryWorkbench::unusableNumber(double value, const QString &negativeText)
{
    // A typed text that is no number would be stored as NaN and poison every sum it enters.
    if (!std::isfinite(value))
        return OperationStatus::failure(QStringLiteral("not_finite"),
                                        tr("The value must be a number; the previous value is kept."));
    if (value < 0.0)
        return OperationStatus::failure(QStringLiteral("negative"), negativeText);
    return OperationStatus::success();
}

// Rebuilds on demand and returns a reference to the cache, whose content the next rebuild
// replaces, so a caller that changes the session must call again instead of reading on. Lots,
// supplier prices and settings have no revision compared here; for them the stale flag alone
// forces a rebuild, so their signals must stay connected in the constructor.
const InventoryDisplayState &InventoryWorkbench::state() const
{
    // The revisions catch a change read before this workbench heard of it (another listener of the same signal).
    if (!m_stale && m_inventoryRevision == m_session->inventoryRevision()
        && m_catalogRevision == m_session->catalogRevision())
        return m_state;
    const IngredientCatalog &catalog = m_session->catalog();
    const AppSettings &settings = m_session->settings();
    const QList<InventoryItem> &items = m_session->inventoryItems();
    const DisplayLanguage language = m_session->displayLanguage();
    InventoryDisplayState state;
    state.costPerKg = settings.inventoryCostPerKg;
    state.costModeText = inventoryCostModeText(settings.currency, state.costPerKg);
    state.currency = settings.currency;
    state.precision = settings.precision;
    state.tooltipsEnabled = settings.tooltipsEnabled;
    const InventoryLotStore &lots = m_session->inventoryLotStore();
    state.summary = summarizeInventory(items, lots);
    state.exampleStockNote = inventoryExampleStockNote(items);
    state.rows.reserve(items.size());
    // Valued for the whole list in one call and then read by position: values.at(k) belongs to
    // items.at(k), so the item list must not be filtered or reordered between the two.
    const QList<double> values = LotCosting::stockValues(lots, items);
    for (qsizetype k = 0; k < items.size(); ++k) {
        const InventoryItem &item = items.at(k);
        SupplierPriceStatusSnapshot priceState;
        // An item whose index is outside the catalog still gets a row. Its price state stays at
        // the default and its price details are left empty, so the number of rows equals the
        // number of items.
        const bool known = isCatalogRow(catalog, item.ingredientIndex);
        if (known) {
            const Ingredient &ingredient = catalog[item.ingredientIndex];
            // An item without a unit of its own is priced in its ingredient's unit, the same
            // fallback priceTarget() uses for the dialog.
            priceState = buildSupplierPriceStatus(ingredient.id, m_session->supplierPriceStore(), item.costPerUnit,
                                                  item.unit.isEmpty() ? ingredient.unit : item.unit,
                                                  settings.currency);
        }
        const PriceStatusPresentation price = PriceIntelligenceStatusPresenter::describe(priceState, QLocale());
        InventoryRowState row;
        row.display = inventoryRowDisplay(item, values.at(k), catalog, state.costPerKg, settings.precision, settings.currency,
                                          price.label, language);
        row.catalogIndex = item.ingredientIndex;
        row.priceDetails = known ? price.details : QString();
        row.notes = item.notes;
        state.rows.append(row);
    }
    m_state = state;
    m_stale = false;
    // The revisions are stored together with the rows they describe. If they were not, the
    // comparison at the top would keep failing and each call would rebuild the state.
    m_inventoryRevision = m_session->inventoryRevision();
    m_catalogRevision = m_session->catalogRevision();
    return m_state;
}

// The result's `shown` list runs parallel to the rows of state(): one flag per row, in the same
// order, hidden rows included. A caller must therefore apply it to the same state it was computed
// from, before another edit.
InventoryFilterResult InventoryWorkbench::filterRows(const InventoryRowFilter &filter) const
{
    const InventoryDisplayState &current = state();
    const IngredientCatalog &catalog = m_session->catalog();
    const IngredientFilterCriteria &criteria = filter.criteria;
    const bool categoryActive =
        criteria.hasCategoryFilter() || criteria.hasSecondaryCategoryFilter() || criteria.hasTagFilter();
    InventoryFilterResult result;
    int visible = 0;
    for (const InventoryRowState &row : current.rows) {
        // Without a category or tag filter a row passes this part unseen. With one, a row outside
        // the catalog has no ingredient to test and stays hidden: an item at index -1 is judged by
        // the search text alone until a tag is chosen, then disappears.
        bool categoryPasses = !categoryActive;
        if (categoryActive && isCatalogRow(catalog, row.catalogIndex)) {
            const Ingredient &ingredient = catalog[row.catalogIndex];
            categoryPasses = criteria.matchesCategory(ingredient) && criteria.matchesSecondaryCategory(ingredient)
                             && criteria.matchesTags(ingredient);
        }
        const bool shown = categoryPasses && inventoryRowMatchesSearch(row.display, filter.needle);
        result.shown.append(shown);
        if (shown)
            ++visible;
    }
    // Both counts are passed because no rows at all and no visible rows are different cases: 0 of
    // 0 is an empty inventory, 0 of 12 is a filter that matches nothing.
    result.emptyState = inventoryEmptyState(int(current.rows.size()), visible);
    return result;
}

const AppSettings &InventoryWorkbench::settings() const
{
    return m_session->settings();
}

const IngredientCatalog &InventoryWorkbench::catalog() const
{
    return m_session->catalog();
}

DisplayLanguage InventoryWorkbench::displayLanguage() const
{
    return m_session->displayLanguage();
}

QString InventoryWorkbench::ingredientName(int catalogIndex) const
{
    const IngredientCatalog &catalog = m_session->catalog();
    return isCatalogRow(catalog, catalogIndex)
               ? IngredientNameLocalizer::displayName(catalog[catalogIndex], m_session->displayLanguage())
               : QString();
}

// Returns the first row that holds the ingredient, or -1. addIngredient() refuses an ingredient
// already stocked, so rows added there do not create a second match.
int InventoryWorkbench::rowOfIngredient(int catalogIndex) const
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    for (int row = 0; row < items.size(); ++row) {
        if (items[row].ingredientIndex == catalogIndex)
            return row;
    }
    return -1;
}

// `key` is compared as it comes, so the caller must pass it in canonical form already. Items
// outside the catalog are skipped, and the first match wins.
int InventoryWorkbench::rowOfCanonicalKey(const QString &key) const
{
    const IngredientCatalog &catalog = m_session->catalog();
    const QList<InventoryItem> &items = m_session->inventoryItems();
    for (int row = 0; row < items.size(); ++row) {
        const int index = items[row].ingredientIndex;
        if (!isCatalogRow(catalog, index))
            continue;
        const Ingredient &ingredient = catalog[index];
        // An ingredient without an ID is known by its name, so its key is made from the name
        // instead of from an empty text.
        if (canonicalIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id) == key)
            return row;
    }
    return -1;
}

bool InventoryWorkbench::isStocked(int catalogIndex) const
{
    return rowOfIngredient(catalogIndex) >= 0;
}

// The common path of the single-field edits. `edit` works on a copy of the list, so the session's
// own items stay unchanged until the whole list is handed over. The row is checked here, which
// lets the callers pass on whatever row the table gave them.
template<typename Edit>
OperationStatus InventoryWorkbench::editItem(int row, Edit edit)
{
    QList<InventoryItem> items = m_session->inventoryItems();
    if (row < 0 || row >= items.size())
        return noRow();
    edit(items[row]);
    // The session announces the change; the state is rebuilt from it.
    m_session->setInventoryItems(items);
    return OperationStatus::success();
}

// Differs from the other setters in that it does not write the field through editItem(): the
// change is a manual correction transaction from the stored quantity to the typed one. The checks
// run in order: the row exists, its lots allow a direct edit, the value really differs.
OperationStatus InventoryWorkbench::setQuantity(int row, double typed)
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    if (row < 0 || row >= items.size())
        return noRow();
    const InventoryItem item = items[row];
    // For an item whose quantity is governed by its lots, this text explains why it cannot be
    // typed over; an empty text means the edit may go on.
    if (const QString refusal = quantityEditRefusal(m_session->inventoryLotStore(), item.ingredientIndex);
        !refusal.isEmpty())
        return OperationStatus::failure(QStringLiteral("lot_tracked"), refusal);
    // A difference within the tolerance makes no transaction, so leaving a cell without a real
    // change adds no correction. The status is still ok, and the code "unchanged" lets a caller
    // tell it from a correction that was made.
    if (std::abs(typed - item.quantity) <= kLotEmptyTolerance)
        return {true, QStringLiteral("unchanged"), QString()};
    const InventoryTransactionResult result = m_session->applyInventoryTransaction(
        InventoryTransactionService::makeManualCorrectionRequest(item.ingredientIndex, item.quantity, typed,
                                                                 QStringLiteral("user")));
    if (!result.ok)
        return OperationStatus::failure(QStringLiteral("correction_refused"), result.message);
    return OperationStatus::success();
}

// `typed` is in whatever the cost column shows, per kilogram or per unit. The current mode goes
// with it to inventoryCostFromEntry(), because the item stores its cost per unit in both modes.
OperationStatus InventoryWorkbench::setCost(int row, double typed)
{
    if (const OperationStatus refused =
            unusableNumber(typed, tr("A cost cannot be below zero; the previous value is kept."));
        !refused.ok)
        return refused;
    const bool perKg = m_session->settings().inventoryCostPerKg;
    return editItem(row, [typed, perKg](InventoryItem &item) { item.costPerUnit = inventoryCostFromEntry(typed, perKg); });
}

OperationStatus InventoryWorkbench::setMinimum(int row, double minimum)
{
    if (const OperationStatus refused =
            unusableNumber(minimum, tr("A minimum stock cannot be below zero; the previous value is kept."));
        !refused.ok)
        return refused;
    return editItem(row, [minimum](InventoryItem &item) { item.minStock = minimum; });
}

// Stored as typed, an empty text included. Capturing by reference is enough here and in the next
// two setters, because editItem() runs the lambda before it returns.
OperationStatus InventoryWorkbench::setSupplier(int row, const QString &supplier)
{
    return editItem(row, [&supplier](InventoryItem &item) { item.supplier = supplier; });
}

OperationStatus InventoryWorkbench::setSupplierWebsite(int row, const QString &website)
{
    return editItem(row, [&website](InventoryItem &item) { item.supplierWebsite = website; });
}

OperationStatus InventoryWorkbench::setNotes(int row, const QString &notes)
{
    return editItem(row, [&notes](InventoryItem &item) { item.notes = notes; });
}

SupplierWebsiteTarget InventoryWorkbench::websiteTarget(int row) const
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    if (row < 0 || row >= items.size())
        return {};
    return supplierWebsiteTarget(items[row].supplierWebsite);
}

// Flips how costs are shown and typed. No item's costPerUnit is touched, so switching back and
// forth does not change a stored cost.
OperationStatus InventoryWorkbench::toggleCostMode()
{
    return m_settings->setSetting(SettingKey::InventoryCostPerKg, !m_session->settings().inventoryCostPerKg);
}

// Returns false both for an index outside the catalog and for an ingredient that already has a
// row; in neither case is anything changed. The new row takes its unit and ID from the catalog and
// leaves its other fields at their defaults.
bool InventoryWorkbench::addIngredient(int catalogIndex)
{
    const IngredientCatalog &catalog = m_session->catalog();
    if (!isCatalogRow(catalog, catalogIndex) || isStocked(catalogIndex))
        return false;
    QList<InventoryItem> items = m_session->inventoryItems();
    InventoryItem item;
    item.ingredientIndex = catalogIndex;
    item.unit = catalog[catalogIndex].unit;
    item.ingredientId = catalog[catalogIndex].id;
    items.append(item);
    m_session->setInventoryItems(items);
    // The announcement follows the hand-over, so a listener finds the new item in the session. The
    // ID goes out trimmed and in lower case; an ingredient without one is stocked but not
    // announced.
    const QString id = m_session->catalog()[catalogIndex].id.trimmed().toLower();
    if (!id.isEmpty())
        emit ingredientsAcquired({id});
    return true;
}

// Sets the stock to `quantity` and does not add to it: a row that holds 200 and is given 500 ends
// at 500, not 700. The quantity is checked before addIngredient(), so an unusable one leaves no
// new empty row behind.
OperationStatus InventoryWorkbench::stockIngredient(int catalogIndex, double quantity)
{
    if (!isCatalogRow(m_session->catalog(), catalogIndex))
        return noRow();
    // Stock of nothing is what the row had already: the user asked for stock to cook with.
    if (!std::isfinite(quantity) || quantity <= 0.0)
        return OperationStatus::failure(QStringLiteral("not_positive"),
                                        tr("Type a quantity above zero to put the ingredient in stock."));
    (void)addIngredient(catalogIndex);
    // The result of addIngredient() can be ignored because the index was checked above: false can
    // then mean just that the row exists. The row is looked up afterwards, and setQuantity() may
    // still refuse it, for example for an item tracked in lots.
    return setQuantity(rowOfIngredient(catalogIndex), quantity);
}

// Keeps the removed items for undoLastRemoval(). Each call replaces what the previous one kept, so
// one removal at a time can be undone. Returns the number of items removed.
int InventoryWorkbench::removeRows(const QList<int> &rows)
{
    QList<InventoryItem> items = m_session->inventoryItems();
    m_removedItems = removeInventoryRows(items, rows);
    m_session->setInventoryItems(items);
    return int(m_removedItems.size());
}

bool InventoryWorkbench::undoLastRemoval()
{
    if (m_removedItems.isEmpty())
        return false;
    QList<InventoryItem> items = m_session->inventoryItems();
    // The items go back into the session's current list, not into a copy from before the removal,
    // so edits made since then are not rolled back. The kept list is then cleared, and a second
    // undo returns false.
    restoreInventoryRows(items, m_removedItems);
    m_removedItems.clear();
    m_session->setInventoryItems(items);
    return true;
}

int InventoryWorkbench::exampleStockCount() const
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    return int(items.size() - withoutExampleStock(items).size());
}

// Works in two steps: a correction takes each example item's quantity to zero, then the rows
// themselves are taken out. The correction comes first because it needs the items still in the
// inventory. `removed` may be null.
OperationStatus InventoryWorkbench::removeExampleStock(int *removed)
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    InventoryTransactionRequest request;
    QSet<int> examples;
    for (const InventoryItem &item : items) {
        if (!item.isExample)
            continue;
        // Remembered before the correction runs, since the example mark is gone from the items
        // afterwards and could no longer pick out the rows.
        examples.insert(item.ingredientIndex);
        const InventoryTransactionRequest correction = InventoryTransactionService::makeManualCorrectionRequest(
            item.ingredientIndex, item.quantity, 0.0, QStringLiteral("user"));
        // The first correction becomes the request as a whole and so supplies its general fields;
        // later ones add just their lines. Three example items thus make one request with three
        // lines and one result to check.
        if (request.lines.isEmpty())
            request = correction;
        else
            request.lines += correction.lines;
    }
    if (removed)
        *removed = int(request.lines.size());
    // With no example stock there is nothing to correct or to write, and that counts as success.
    if (request.lines.isEmpty())
        return OperationStatus::success();
    // Opened ahead of both session changes, the correction and the removal of the rows, and
    // written once after the second. The status returned at the end is that of this write.
    ConfirmedChange change(m_session, tr("Remove example stock"));
    if (const InventoryTransactionResult result = m_session->applyInventoryTransaction(request); !result.ok)
        return OperationStatus::failure(QStringLiteral("correction_refused"), result.message);
    // The correction's items are the service's own, without the example mark: the rows go by ingredient.
    QList<InventoryItem> kept = m_session->inventoryItems();
    kept.removeIf([&examples](const InventoryItem &item) { return examples.contains(item.ingredientIndex); });
    m_session->setInventoryItems(kept);
    return change.write();
}

// Fills `target`, which must not be null, with what lot handling needs to know about a row. A row
// that is gone returns false and leaves `target` as it was.
bool InventoryWorkbench::lotTarget(int row, InventoryLotTarget *target) const
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    if (row < 0 || row >= items.size())
        return false;
    const InventoryItem &item = items[row];
    const IngredientCatalog &catalog = m_session->catalog();
    *target = {};
    // The target was cleared just before, so for an item outside the catalog the names and the ID
    // stay empty and do not carry over from an earlier row. `ingredientName` is the catalog's own
    // name, `shownName` the one in the display language.
    target->catalogIndex = item.ingredientIndex;
    if (isCatalogRow(catalog, item.ingredientIndex)) {
        target->ingredientName = catalog[item.ingredientIndex].name;
        target->ingredientId = catalog[item.ingredientIndex].id;
        target->shownName = ingredientName(item.ingredientIndex);
    }
    target->unit = item.unit;
    target->supplier = item.supplier;
    target->costEntry = {m_session->settings().inventoryCostPerKg, m_session->settings().currency, item.costPerUnit};
    return true;
}

InventoryTransactionContext InventoryWorkbench::lotContext() const
{
    return m_session->captureTransactionContext();
}

// Takes the context by value because its items are adjusted before it is applied. The rows of the
// ingredient are refilled from the context's own lot store: the session still holds the old lots
// at this point, and a row filled from them would disagree with the lots applied next to it.
void InventoryWorkbench::applyLotChanges(int catalogIndex, InventoryTransactionContext context)
{
    for (InventoryItem &stocked : context.items) {
        if (stocked.ingredientIndex == catalogIndex)
            fillRowFromLots(stocked, context.lotStore);
    }
    m_session->applyTransactionContext(context);
}

QList<InventoryTransaction> InventoryWorkbench::ledger() const
{
    return m_session->inventoryLedger();
}

// The returned functions hold copies of the catalog, lots, costs and settings and no pointer to
// this object, so they can outlive it. They also stay as they were at this call: a later rename or
// currency change needs a new set.
InventoryHistoryLabels InventoryWorkbench::historyLabels() const
{
    const IngredientCatalog catalog = m_session->catalog();
    const InventoryLotStore lots = m_session->inventoryLotStore();
    InventoryHistoryLabels labels;
    labels.ingredientName = [catalog, language = m_session->displayLanguage()](int index) {
        return isCatalogRow(catalog, index) ? IngredientNameLocalizer::displayName(catalog[index], language) : QString();
    };
    labels.unit = [catalog](int index) { return isCatalogRow(catalog, index) ? catalog[index].unit : QString(); };
    labels.lotText = [lots](const QString &lotId) {
        const InventoryLot *lot = lots.findLot(lotId);
        return lot ? lot->numberText() : QString();
    };
    // The item's cost goes along with the lots to the valuation of a change. An ingredient no
    // longer in the inventory is not in the table, and costs.value() then yields 0.0.
    QHash<int, double> costs;
    for (const InventoryItem &item : m_session->inventoryItems())
        costs.insert(item.ingredientIndex, item.costPerUnit);
    labels.changeValue = [lots, costs](const InventoryBalanceSnapshot &snapshot) {
        return LotCosting::balanceChangeValue(snapshot, lots, costs.value(snapshot.ingredientIndex));
    };
    labels.money = [currency = m_session->settings().currency, precision = m_session->settings().precision](double amount) {
        return formatInventoryMoney(amount, currency, precision);
    };
    return labels;
}

// Checks in turn that the ingredient exists, has an ID and is stocked, and names the first
// obstacle. `target` is written once all three hold, so a failure leaves it unchanged.
OperationStatus InventoryWorkbench::priceTarget(int catalogIndex, InventoryPriceTarget *target) const
{
    const IngredientCatalog &catalog = m_session->catalog();
    if (!isCatalogRow(catalog, catalogIndex))
        return OperationStatus::failure(QStringLiteral("no_ingredient"), InventoryWorkbenchText::tr("Ingredient identity is missing."));
    const Ingredient &ingredient = catalog[catalogIndex];
    if (ingredient.id.trimmed().isEmpty())
        return OperationStatus::failure(QStringLiteral("no_stable_id"),
                                        InventoryWorkbenchText::tr("Stable ingredient ID is required for supplier price links."));
    const int row = rowOfIngredient(catalogIndex);
    if (row < 0)
        return OperationStatus::failure(QStringLiteral("not_stocked"), InventoryWorkbenchText::tr("Ingredient is not in Inventory."));
    const InventoryItem &item = m_session->inventoryItems()[row];
    *target = {};
    target->row = row;
    PriceIntelligenceDialogContext &context = target->context;
    // The ID is trimmed here, and priceWorkbench() compares it with trimmed catalog IDs when it
    // looks for the row again; both sides must keep the same form.
    context.ingredientId = ingredient.id.trimmed();
    context.ingredientName = IngredientNameLocalizer::displayName(ingredient, m_session->displayLanguage());
    context.inventoryUnit = item.unit.isEmpty() ? ingredient.unit : item.unit;
    context.inventoryCostPerUnit = item.costPerUnit;
    context.supplierName = item.supplier;
    context.supplierWebsite = item.supplierWebsite;
    context.inventoryCurrency = m_session->settings().currency;
    context.heldInLots = heldInLots(catalogIndex);
    context.stockValue = LotCosting::stockValue(m_session->inventoryLotStore(), item);
    return OperationStatus::success();
}

// The caller owns the returned workbench, but it depends on this object and on the session: it
// holds a pointer to the session's settings, and its apply function captures `this`. It must not
// be used after either has gone.
std::unique_ptr<PriceIntelligenceWorkbench>
InventoryWorkbench::priceWorkbench(const PriceIntelligenceDialogContext &context)
{
    // Every change the dialog makes goes to the session's store and announces itself there.
    auto prices = std::make_unique<PriceIntelligenceWorkbench>(context, sessionSupplierPriceStoreAccess(m_session),
                                                               &m_session->settings());
    prices->setInventoryApply([this, id = context.ingredientId](const std::function<void()> &storeChange,
                                                                const QString &supplierName,
                                                                const QString &supplierWebsite, double costPerUnit) {
        // The price is "applied" once the store and the item both hold it on disk.
        ConfirmedChange change(m_session, tr("Apply Price"));
        // Both copies must be taken before storeChange() runs. Taken later, they would already
        // contain the new price, and putting them back after a failed write would undo nothing.
        const QByteArray pricesBefore = m_session->supplierPriceStoreContent();
        const QList<InventoryItem> itemsBefore = m_session->inventoryItems();
        storeChange();
        // The row is searched again by ingredient ID, because rows may have moved since the dialog
        // was opened. If the ingredient is no longer stocked, the row stays -1 and
        // applyPriceResult() answers with the missing-row failure.
        int row = -1;
        const IngredientCatalog &catalog = m_session->catalog();
        const QList<InventoryItem> &items = m_session->inventoryItems();
        for (int i = 0; i < items.size() && row < 0; ++i) {
            if (isCatalogRow(catalog, items[i].ingredientIndex) && catalog[items[i].ingredientIndex].id.trimmed() == id)
                row = i;
        }
        InventoryPriceResult applied;
        applied.supplierName = supplierName;
        applied.supplierWebsite = supplierWebsite;
        applied.costPerUnit = costPerUnit;
        const OperationStatus written = applyPriceResult(row, applied);
        if (!written.ok)
            return written;
        if (const OperationStatus saved = change.write(); !saved.ok) {
            // Nothing of it is on disk, and nothing stays in memory either: a later save
            // would otherwise apply the price the box said was not.
            m_session->setSupplierPriceStore(pricesBefore);
            m_session->setInventoryItems(itemsBefore);
            return OperationStatus::failure(saved.code,
                                            tr("Nothing was applied: the price and the stock are as they were.\n\n%1")
                                                .arg(saved.message));
        }
        // What the price changes when it does not become the item's cost (an item held in lots).
        return written;
    });
    return prices;
}

// True as soon as one lot that is not archived still has something left. Lots with 0 and 250
// remaining give true; a single archived lot with 250 gives false, and so does a negative index.
// applyPriceResult() uses the answer to decide whether a shop price may become the item's cost.
bool InventoryWorkbench::heldInLots(int catalogIndex) const
{
    if (catalogIndex < 0)
        return false;
    for (const InventoryLot *lot : m_session->inventoryLotStore().lotsForIngredient(catalogIndex, false)) {
        if (lot->status != InventoryLotStatus::Archived && lot->remainingQuantity > 0.0)
            return true;
    }
    return false;
}

// Writes the supplier and website in either case, but the cost just for an item not held in lots.
// When the cost is kept back, the status is still ok and carries the code "lot_cost_kept" with a
// message, so a caller that looks at `ok` alone misses it.
OperationStatus InventoryWorkbench::applyPriceResult(int row, const InventoryPriceResult &result)
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    // A row out of range gives -1, for which heldInLots() answers false; editItem() then reports
    // the missing row.
    const int index = row >= 0 && row < items.size() ? items.at(row).ingredientIndex : -1;
    // An item held in lots is valued and drawn at its lots' costs: a shop price written over its cost
    // showed a stock value (€ 14.99/kg) that no batch charges (its lot's € 12.00/kg). The price is
    // the next receipt's, and the box says so.
    const bool inLots = heldInLots(index);
    OperationStatus status = editItem(row, [&result, inLots](InventoryItem &item) {
        item.supplier = result.supplierName;
        item.supplierWebsite = result.supplierWebsite;
        // A negative cost or NaN fails this comparison and leaves the old cost in place, while
        // zero is accepted as a price.
        if (!inLots && item.ingredientIndex >= 0 && result.costPerUnit >= 0.0)
            item.costPerUnit = result.costPerUnit;
    });
    // Written as a negated >= so that NaN takes the same way out as a negative cost: there is no
    // shop price to explain, and the plain status is returned.
    if (!status.ok || !inLots || !(result.costPerUnit >= 0.0))
        return status;
    // Read again from the session, because the edit has replaced the list. The row is still valid,
    // as editItem() changes an item and not the length of the list.
    const InventoryItem &item = m_session->inventoryItems().at(row);
    const QList<Ingredient> &catalog = m_session->catalog();
    // The upper bound is enough here: this point is reached just for an item held in lots, and
    // heldInLots() is false for a negative index.
    const bool known = index < catalog.size();
    const QString unit = !item.unit.isEmpty() ? item.unit : known ? catalog.at(index).unit : QStringLiteral("g");
    const QString currency = m_session->settings().currency;
    const int precision = m_session->settings().precision;
    status.code = QStringLiteral("lot_cost_kept");
    status.message =
        tr("%1 is held in lots: its stock stays valued at %2, each lot at its own cost and any stock beyond the lots "
           "at the Inventory cost, as the next batch draws them. The shop price %3 is the price of the next receipt: "
           "enter it with that lot.")
            .arg(known ? IngredientNameLocalizer::displayName(catalog.at(index), m_session->displayLanguage())
                       : item.supplier,
                 formatInventoryMoney(LotCosting::stockValue(m_session->inventoryLotStore(), item), currency,
                                      precision),
                 priceDialogCostText(result.costPerUnit, unit, currency, precision));
    return status;
}

// Gathers copies of the stock and settings for one report. The local time is taken once, so
// everything made from the same request carries the same moment.
InventoryExportRequest InventoryWorkbench::exportRequest() const
{
    InventoryExportRequest request;
    request.items = m_session->inventoryItems();
    request.lots = m_session->inventoryLotStore();
    request.catalog = m_session->catalog();
    request.displayName = inventoryDisplayNames(m_session->displayLanguage());
    request.currencyCode = m_session->settings().currency;
    request.costPerKg = m_session->settings().inventoryCostPerKg;
    request.generatedAt = Clock::instance().currentUtc().toLocalTime();
    return request;
}

// A check for the caller to make before asking for a file name; exportCsv() and exportWorkbook()
// do not repeat it.
OperationStatus InventoryWorkbench::exportable() const
{
    if (!m_session->inventoryItems().isEmpty())
        return OperationStatus::success();
    return OperationStatus::failure(QStringLiteral("inventory_empty"), InventoryWorkbenchText::tr("There is no inventory to export."));
}

OperationStatus InventoryWorkbench::exportCsv(const QString &path) const
{
    OperationStatus written =
        ManagedFileService::writeFileAtomically(path, InventorySpreadsheets::csvText(exportRequest()).toUtf8());
    // A reason given by the writer is kept, as it says more than the general text, which fills in
    // when the message is empty. The status code stays as it was in both cases.
    if (!written.ok && written.message.isEmpty())
        written.message = InventoryWorkbenchText::tr("Could not write CSV file.");
    return written;
}

OperationStatus InventoryWorkbench::exportWorkbook(const QString &path) const
{
    OperationStatus written = InventorySpreadsheets::writeReport(path, exportRequest());
    // The workbook writer's own reasons name its internals; the user is told the file could not be written.
    if (!written.ok && (written.code.startsWith(QLatin1String("workbook_")) || written.message.isEmpty()))
        written.message = InventoryWorkbenchText::tr("Could not write the Excel file.");
    return written;
}

// Holds what reading a file needs to match its lines: names, aliases, language and the units of
// existing lots. The current items are not part of it; they come in with the captured context in
// importQuestion() and applyImport().
InventoryImportRequest InventoryWorkbench::importRequest() const
{
    InventoryImportRequest request;
    request.catalog = m_session->catalog();
    request.displayName = inventoryDisplayNames(m_session->displayLanguage());
    request.aliases = inventoryAliases(m_session->displayLanguage());
    request.language = m_session->displayLanguage();
    request.lotUnits = InventoryImport::lotUnitsOf(m_session->inventoryLotStore());
    return request;
}

OperationStatus InventoryWorkbench::readCsv(const QString &path, InventoryImportData *data) const
{
    return InventoryImport::readCsv(path, importRequest(), data);
}

OperationStatus InventoryWorkbench::readWorkbook(const QString &path, InventoryImportData *data) const
{
    XlsxReader reader;
    if (const OperationStatus opened = reader.open(path); !opened.ok) {
        // An encrypted workbook keeps its own status, so the caller can tell it from a file that
        // cannot be opened for another reason; the other failures are folded into one general
        // message.
        if (opened.code == QLatin1String("xlsx_encrypted"))
            return opened;
        return OperationStatus::failure(QStringLiteral("workbook_not_opened"), InventoryWorkbenchText::tr("Could not open Excel file."));
    }
    return InventoryImport::readWorkbook(reader, importRequest(), data);
}

// Plans the import against the present inventory just to word the question; the session is not
// changed and the plan is dropped. applyImport() starts from a freshly captured context, so a
// change made while the question is open is taken into account.
InventoryImport::PlanQuestion InventoryWorkbench::importQuestion(const InventoryImportData &data) const
{
    const InventoryImport::Plan plan =
        InventoryImport::plan(m_session->captureTransactionContext(), data, m_session->catalog(),
                              inventoryDisplayNames(m_session->displayLanguage()));
    return InventoryImport::planQuestion(plan, data);
}

// Has to be called before applyImport(), which does not make a copy itself; the caller must stop
// on a failure, or the message that nothing was replaced would be untrue. `path` is set before the
// attempt and so names the intended file on failure too.
OperationStatus InventoryWorkbench::keepSafetyCopy(const QString &folder, QString *path) const
{
    // One request serves both the file name and the report, so the two show the same time. A copy
    // made at 14:07:09 has a name ending in _140709.xlsx.
    const InventoryExportRequest request = exportRequest();
    *path = QDir(folder).filePath(QStringLiteral("QVN_inventory_before_import_%1.xlsx")
                                      .arg(request.generatedAt.toString(QStringLiteral("yyyy-MM-dd_HHmmss"))));
    // mkpath() also returns true for a folder that already exists. Whether the folder or the
    // workbook fails, the caller gets the same "safety_copy_failed" with the path.
    const OperationStatus kept = QDir().mkpath(folder)
                                     ? InventorySpreadsheets::writeReport(*path, request)
                                     : OperationStatus::failure(QStringLiteral("folder_not_created"), QString());
    if (kept.ok)
        return kept;
    return OperationStatus::failure(
        QStringLiteral("safety_copy_failed"),
        InventoryWorkbenchText::tr("The copy of the inventory could not be saved as %1, so nothing was replaced.")
            .arg(QDir::toNativeSeparators(*path)));
}

// Computes the outcome on a captured context first and hands it to the session once it is
// committed. The outcome is returned in each case, so the caller can report a refusal as well.
InventoryImport::Outcome InventoryWorkbench::applyImport(const InventoryImportData &data, InventoryImportMode mode)
{
    const InventoryImport::Outcome outcome =
        InventoryImport::apply(m_session->captureTransactionContext(), data, m_session->catalog(),
                               inventoryDisplayNames(m_session->displayLanguage()), mode);
    // An import recognised as already applied, or one that was not committed, leaves the session
    // untouched and announces no ingredients.
    if (outcome.result.idempotentHit || !outcome.result.committed())
        return outcome;
    m_session->applyTransactionContext(outcome.result.context);
    QList<int> indices;
    for (const InventoryItem &item : m_session->inventoryItems())
        indices.append(item.ingredientIndex);
    // Built from the inventory as it is after the import, so ingredients stocked before are
    // announced again along with the new ones. Lower case matches the form addIngredient() sends.
    QStringList ids = uniqueCatalogIdsForIndices(m_session->catalog(), indices);
    for (QString &id : ids)
        id = id.toLower();
    if (!ids.isEmpty())
        emit ingredientsAcquired(ids);
    return outcome;
}

// Applies the matches to a copy of the catalog, then compares it with the session's catalog
// position by position and saves the rows that differ. This relies on both having the same order
// and length throughout, so nothing in the loop may add or remove ingredients.
int InventoryWorkbench::applyReferenceMatches(const QList<ReferenceImportMatch> &accepted)
{
    IngredientCatalog catalog = m_session->catalog();
    const int applied = applyReferenceImportMatches(accepted, catalog, Clock::instance().currentUtc());
    // Each changed row goes through the session so it is saved like any other edit.
    for (int index = 0; index < catalog.size() && applied > 0; ++index) {
        const Ingredient &after = catalog.at(index);
        const Ingredient &before = m_session->catalog().at(index);
        const quint32 flags = IngredientEditDiff::compare(before, after).flags;
        // Assigning the same reference again can leave the compared fields equal and change just
        // the time of assignment. Such a row still has to be saved, so the time is checked apart
        // from the flags.
        if (flags == 0 && after.referenceAssignment.assignedUtc == before.referenceAssignment.assignedUtc)
            continue;
        // The reference flag is added in each case: with flags 0 and a new assignment time, the
        // session would otherwise be told that nothing changed.
        const OperationStatus saved =
            m_session->editIngredient(index, after, flags | quint32(IngredientEditDiff::ReferenceChanged));
        // A row that cannot be saved is logged with its index and code, and the loop goes on with
        // the remaining rows.
        if (!saved.ok)
            qCWarning(lcInventory).noquote().nospace()
                << "[INVENTORY_IMPORT] reference not saved index=" << index << " code=" << saved.code;
    }
    return applied;
}
