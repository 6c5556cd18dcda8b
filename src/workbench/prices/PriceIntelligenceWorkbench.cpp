/*
 * Keeps the state behind a price dialog for one ingredient: the supplier link being edited, the
 * offers a check found, and whether price and currency came from a check or from the user. Reads
 * go through store(), which may be null, so methods return empty results then; edits go through
 * changeStore(). The dialog passes its field values in, and they are combined with
 * m_currencyFromSource and the detected currency to give the currency that is shown and saved.
 * Form values are saved under m_currentLinkId, so a method that switches links has to save before
 * it changes that id.
 */
#include "workbench/prices/PriceIntelligenceWorkbench.h"

#include "core/DisplayDate.h"
#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "platform/Clock.h"
#include "prices/PriceIntelligenceStatusPresenter.h"
#include "prices/SupplierLinkPriceRows.h"
#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/PackSizes.h"


#include <algorithm>

namespace {

// Stands in the last-price cell of a link whose last successful price is not above zero.
const QString kPriceDash = QStringLiteral("\u2014");

} // namespace

// `settings` may be null: amounts then use 2 decimals and the inventory's currency.
PriceIntelligenceWorkbench::PriceIntelligenceWorkbench(const PriceIntelligenceDialogContext &context,
                                                       const SupplierPriceStoreAccess &store,
                                                       const AppSettings *settings)
    : m_context(context)
    , m_store(store)
    , m_settings(settings)
{
}

int PriceIntelligenceWorkbench::precision() const
{
    return m_settings ? m_settings->precision : 2;
}

QString PriceIntelligenceWorkbench::settingsCurrency() const
{
    return m_settings ? m_settings->currency : m_context.inventoryCurrency;
}

// Does nothing, and reports nothing, when the store access is invalid. Callers that need the
// outcome start from false and set it inside `change`; they read it right after this call, so the
// change has to run before it returns.
void PriceIntelligenceWorkbench::changeStore(const SupplierPriceStoreAccess::Change &change)
{
    if (m_store.isValid())
        m_store.change(change);
}

// An id the store no longer knows comes back as a link without an id, so the preferred link takes
// over. The result still has an empty linkId when neither exists, which saveForm() takes as the
// sign to create a link.
SupplierProductLink PriceIntelligenceWorkbench::currentOrPreferredLink() const
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current)
        return {};
    SupplierProductLink link;
    if (!m_currentLinkId.isEmpty())
        link = current->linkById(m_context.ingredientId, m_currentLinkId);
    if (link.linkId.isEmpty())
        link = current->preferredLink(m_context.ingredientId);
    return link;
}

SupplierProductLink PriceIntelligenceWorkbench::openPreferredLink()
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current)
        return {};
    const SupplierProductLink link = current->preferredLink(m_context.ingredientId);
    // Becomes empty when the ingredient has no preferred link; selectLink() and addLink() then
    // skip saving the form.
    m_currentLinkId = link.linkId;
    return link;
}

QString PriceIntelligenceWorkbench::preferredLinkId() const
{
    const SupplierPriceIntelligenceStore *current = store();
    return current ? current->entry(m_context.ingredientId).preferredLinkId : QString();
}

// While the entry names no preferred link, any link counts as preferred. Without a store only the
// link's own flag is left to go by.
bool PriceIntelligenceWorkbench::linkIsPreferred(const SupplierProductLink &link) const
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current)
        return link.preferred;
    const SupplierPriceIntelligenceEntry entry = current->entry(m_context.ingredientId);
    return link.linkId == entry.preferredLinkId || entry.preferredLinkId.isEmpty();
}

// --- what the dialog shows ---------------------------------------------------------

QString PriceIntelligenceWorkbench::currentCostText() const
{
    return priceDialogCostText(m_context.inventoryCostPerUnit, m_context.inventoryUnit, settingsCurrency(), precision());
}

QList<PriceLinkTableRow> PriceIntelligenceWorkbench::linkTableRows() const
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current)
        return {};
    const SupplierPriceIntelligenceEntry entry = current->entry(m_context.ingredientId);
    QList<PriceLinkTableRow> table;
    for (const SupplierLinkPriceRow &row : buildSupplierLinkPriceRows(entry.links, entry.preferredLinkId)) {
        QString unitPrice = tr("Not comparable");
        if (row.comparable)
            unitPrice = row.lowestKnownPrice ? tr("%1 (Lowest known price)").arg(row.unitPriceText) : row.unitPriceText;
        // The cells are positional and must keep the order of the table's columns: supplier,
        // package, last price, unit price, currency, last check, status, preferred.
        table.append({row.linkId, row.productUrl,
                      {row.supplierName, row.packageText,
                       row.lastSuccessfulPrice > 0.0
                           ? formatCurrencyAmount(row.lastSuccessfulPrice, row.currency, precision())
                           : kPriceDash,
                       unitPrice, row.currency.isEmpty() ? tr("Not detected") : row.currency,
                       row.lastCheckedAt.isValid() ? row.lastCheckedText : tr("Never"), row.statusText,
                       row.preferred ? tr("Yes") : QString()}});
    }
    return table;
}

// Never returns an empty list: without a store or observations it holds one placeholder line.
QStringList PriceIntelligenceWorkbench::historyLines() const
{
    QStringList lines;
    if (const SupplierPriceIntelligenceStore *current = store()) {
        for (const SupplierPriceObservation &observation : current->observations(m_context.ingredientId))
            lines.append(priceHistoryLine(observation, settingsCurrency(), precision(), m_context.inventoryUnit));
    }
    if (lines.isEmpty())
        lines.append(tr("No price history yet."));
    return lines;
}

// Label i belongs to offer i, so a position in this list can be passed to chooseOffer() as it is.
QStringList PriceIntelligenceWorkbench::offerLabels() const
{
    QStringList labels;
    for (const SupplierPriceCandidate &candidate : m_candidates)
        labels.append(supplierCandidateOptionLabel(candidate, m_context.inventoryCurrency, precision()));
    return labels;
}

QString PriceIntelligenceWorkbench::lastCheckedToolTip(const SupplierProductLink &link)
{
    const QDateTime succeeded = lastSuccessfulCheck(link);
    return succeeded.isValid() ? tr("Checked: %1").arg(displayDateTime(succeeded))
                               : QString();
}

int PriceIntelligenceWorkbench::offerIndex(int variantIndex) const
{
    // std::clamp needs its upper bound not below its lower one, and an empty list would give -1.
    // The 0 returned here is no valid offer, so callers must check for an empty list before
    // indexing. With 3 offers, -1 becomes 0 and 7 becomes 2.
    if (m_candidates.isEmpty())
        return 0;
    return std::clamp(variantIndex, 0, int(m_candidates.size()) - 1);
}

bool PriceIntelligenceWorkbench::offerUnavailable(int variantIndex) const
{
    if (m_candidates.isEmpty())
        return false;
    const SupplierPriceCandidate &candidate = m_candidates.at(offerIndex(variantIndex));
    // An offer counts as unavailable only when the flag is backed by an availability text; a false
    // flag with a blank text does not count.
    return !candidate.available && !candidate.availability.trimmed().isEmpty();
}

SupplierPriceSourceType PriceIntelligenceWorkbench::sourceType(int variantIndex) const
{
    return priceFormSourceType(m_manuallyEdited, m_priceFromCheck, m_candidates, offerIndex(variantIndex));
}

PriceDialogPreview PriceIntelligenceWorkbench::preview(const PriceDialogFields &fields) const
{
    PriceDialogForm form;
    form.packagePrice = fields.packagePrice;
    form.packAmount = fields.packAmount;
    form.packUnit = fields.packUnit;
    // The selector's value goes through the effective currency, so a detected or missing source
    // currency overrides it in the preview exactly as it does in saveForm().
    form.effectiveCurrency = effectiveCurrency(fields.selectedCurrency);
    form.effectiveCurrencyProvenance = effectiveCurrencyProvenance(fields.selectedCurrency);
    form.checkInProgress = m_checkInProgress;
    form.lastCheckFailed = m_lastCheckFailed;
    form.selectedCandidateUnavailable = offerUnavailable(fields.variantIndex);
    return buildPriceDialogPreview(m_context, form, precision());
}

// Adds the notice only while the source decides the currency and gave none. An empty text, or one
// already asking for the currency, is replaced by the notice; a text that does not mention
// currency gets it on a second line; any other text stays. The matching uses translated words, so
// `shownText` must be in the language tr() uses.
QString PriceIntelligenceWorkbench::statusWithCurrencyNotice(const QString &shownText) const
{
    if (!m_currencyFromSource || m_detectedCurrencyProvenance != CurrencyProvenance::Missing)
        return shownText;
    const QString notice = tr("Price was detected, but the retailer's currency could not be determined reliably. "
                              "Select the currency only if you can confirm it.");
    const QString shown = shownText.trimmed();
    if (shown.isEmpty() || shown.contains(tr("Select currency"), Qt::CaseInsensitive)
        || shown.contains(tr("currency could not be determined"), Qt::CaseInsensitive))
        return notice;
    if (!shown.contains(tr("currency"), Qt::CaseInsensitive))
        return shown + QLatin1Char('\n') + notice;
    return shownText;
}

// --- currency ----------------------------------------------------------------------

PriceCurrencyChoice PriceIntelligenceWorkbench::takeDetectedCurrency(const QString &code, CurrencyProvenance provenance)
{
    // Set even when nothing was detected: the effective currency is then empty instead of falling
    // back to what the selector holds.
    m_currencyFromSource = true;
    // A code without provenance is dropped as well, so code and provenance are either both set or
    // both missing. For example " eur " with a known provenance becomes "EUR", while "EUR" with
    // Missing leaves no currency.
    if (provenance == CurrencyProvenance::Missing || code.trimmed().isEmpty()) {
        m_detectedCurrency.clear();
        m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
        return {};
    }
    m_detectedCurrency = code.trimmed().toUpper();
    m_detectedCurrencyProvenance = provenance;
    return {false, m_detectedCurrency};
}

std::optional<PriceCurrencyChoice> PriceIntelligenceWorkbench::takeLinkCurrency(const SupplierProductLink &link)
{
    if (link.currency.isEmpty() && link.currencyProvenance != CurrencyProvenance::Missing) {
        // An old link without a code: the selector's choice stands, as the user's.
        m_detectedCurrency.clear();
        m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
        m_currencyFromSource = false;
        // No value tells the caller to leave the selector alone, unlike the default choice
        // takeDetectedCurrency() returns for a missing currency.
        return std::nullopt;
    }
    return takeDetectedCurrency(link.currency, link.currencyProvenance);
}

// Picking the placeholder counts as a source without a currency, so the effective currency is
// empty. Picking a real currency hands the decision to the selector and marks the form as edited
// by hand; the code itself is not kept here but arrives later in the fields.
void PriceIntelligenceWorkbench::chooseCurrency(bool placeholder)
{
    m_detectedCurrency.clear();
    m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
    if (placeholder) {
        m_currencyFromSource = true;
    } else {
        m_currencyFromSource = false;
        m_priceFromCheck = false;
        m_manuallyEdited = true;
    }
}

// `selectedCurrency` counts only while the source does not decide. With "usd" selected and "EUR"
// detected the result is "EUR"; once the user has chosen, it is "USD".
QString PriceIntelligenceWorkbench::effectiveCurrency(const QString &selectedCurrency) const
{
    if (m_currencyFromSource) {
        if (m_detectedCurrencyProvenance == CurrencyProvenance::Missing || m_detectedCurrency.trimmed().isEmpty())
            return {};
        return m_detectedCurrency.trimmed().toUpper();
    }
    return selectedCurrency.trimmed().toUpper();
}

// Follows the same rule as effectiveCurrency(), so an empty currency is paired with Missing.
// Change the two together.
CurrencyProvenance PriceIntelligenceWorkbench::effectiveCurrencyProvenance(const QString &selectedCurrency) const
{
    if (m_currencyFromSource)
        return m_detectedCurrencyProvenance;
    return effectiveCurrency(selectedCurrency).isEmpty() ? CurrencyProvenance::Missing
                                                         : CurrencyProvenance::UserSelected;
}

// --- links -----------------------------------------------------------------------

void PriceIntelligenceWorkbench::editFields()
{
    // Typing ends the price's tie to the check and clears a failed check, which the preview would
    // otherwise still report. The currency state is untouched.
    m_priceFromCheck = false;
    m_manuallyEdited = true;
    m_lastCheckFailed = false;
}

void PriceIntelligenceWorkbench::saveForm(const PriceDialogFields &fields)
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current || m_context.ingredientId.trimmed().isEmpty())
        return;
    // Starts from the stored link, so values the form does not carry survive the save.
    SupplierProductLink link = currentOrPreferredLink();
    if (link.linkId.isEmpty())
        link.linkId = newSupplierLinkId();
    const SupplierPriceIntelligenceEntry entry = current->entry(m_context.ingredientId);
    // Worked out before the link is written. The first link of an entry without a preferred one
    // becomes preferred; a later, non-preferred link stays that way.
    const bool preferred = link.preferred || link.linkId == entry.preferredLinkId || entry.preferredLinkId.isEmpty();
    link.ingredientId = m_context.ingredientId;
    link.supplierName = fields.supplierName.trimmed();
    link.supplierWebsite = fields.supplierWebsite.trimmed();
    link.productUrl = fields.productUrl.trimmed();
    link.preferredPackAmount = fields.packAmount;
    link.preferredPackUnit = fields.packUnit;
    link.currency = effectiveCurrency(fields.selectedCurrency);
    link.currencyProvenance = effectiveCurrencyProvenance(fields.selectedCurrency);
    link.preferred = preferred;
    m_currentLinkId = link.linkId;
    const QString ingredientId = m_context.ingredientId;
    changeStore([&](SupplierPriceIntelligenceStore &s) {
        // The preference is set only after the store accepted the link, so it cannot point to a
        // refused one.
        if (s.upsertLink(link) && preferred)
            s.setPreferredLink(ingredientId, link.linkId);
    });
}

bool PriceIntelligenceWorkbench::selectLink(const QString &id, const PriceDialogFields &fields)
{
    // False means there is no other link to load, and nothing was saved.
    if (id.isEmpty() || id == m_currentLinkId)
        return false;
    // Must run before m_currentLinkId changes, or the old link's values would be written over the
    // new link.
    if (!m_currentLinkId.isEmpty())
        saveForm(fields);
    m_currentLinkId = id;
    m_lastCheckFailed = false;
    return true;
}

// Drops what the last check found but keeps the current link and the currency state.
void PriceIntelligenceWorkbench::forgetOffers()
{
    m_candidates.clear();
    m_variantLabel.clear();
    m_productCode.clear();
    m_productTitle.clear();
    m_priceFromCheck = false;
    m_manuallyEdited = false;
}

PriceCandidateFill PriceIntelligenceWorkbench::chooseOffer(int index)
{
    PriceCandidateFill fill;
    // An index out of range returns the default fill and leaves the state as it was.
    if (index < 0 || index >= m_candidates.size())
        return fill;
    const SupplierPriceCandidate &candidate = m_candidates.at(index);
    fill.price = candidate.price;
    m_variantLabel = candidate.label;
    if (m_variantLabel.isEmpty() && candidate.packSizeKnown)
        m_variantLabel = supplierCandidatePackText(candidate);
    m_productCode = candidate.sku.isEmpty() ? candidate.productCode : candidate.sku;
    m_productTitle = candidate.productName.trimmed();
    fill.packSizeKnown = candidate.packSizeKnown;
    fill.packAmount = candidate.packAmount;
    fill.packUnit = normalizePackUnit(candidate.packUnit);
    if (candidate.currency.isEmpty()) {
        m_currencyFromSource = true;
        m_detectedCurrency.clear();
        m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
    } else {
        fill.currency = takeDetectedCurrency(candidate.currency, candidate.currencyProvenance);
    }
    // A code with Missing provenance counts as undetermined too: takeDetectedCurrency() has
    // already discarded it.
    fill.currencyUndetermined =
        candidate.currency.isEmpty() || candidate.currencyProvenance == CurrencyProvenance::Missing;
    return fill;
}

// `refusal` is written only when the limit is reached; without a store the result is false and the
// text stays as it was. It must not be null.
bool PriceIntelligenceWorkbench::canAddLink(QString *refusal) const
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current)
        return false;
    if (current->entry(m_context.ingredientId).links.size() >= SupplierPriceIntelligenceStore::kMaxLinks) {
        *refusal = tr("Maximum of %1 supplier links per ingredient reached.")
                       .arg(SupplierPriceIntelligenceStore::kMaxLinks);
        return false;
    }
    return true;
}

bool PriceIntelligenceWorkbench::addLink(const QString &name, const QString &address,
                                         const PriceDialogFields &fields, QString *refusal)
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current)
        return false;
    // Copied before the form is saved, so a link that save creates does not count when deciding
    // whether the new link is the first.
    const SupplierPriceIntelligenceEntry entry = current->entry(m_context.ingredientId);
    if (!m_currentLinkId.isEmpty())
        saveForm(fields);
    SupplierProductLink link;
    link.linkId = newSupplierLinkId();
    link.ingredientId = m_context.ingredientId;
    link.supplierName = name.trimmed();
    link.productUrl = address.trimmed();
    // Takes the selector's code, not the effective currency, so a currency detected for the
    // previous link is not carried over. A blank selector with inventory currency "eur" gives
    // "EUR".
    link.currency = fields.selectedCurrency.trimmed().toUpper();
    if (link.currency.isEmpty())
        link.currency = m_context.inventoryCurrency.trimmed().toUpper();
    link.currencyProvenance = CurrencyProvenance::UserSelected;
    link.preferred = entry.links.isEmpty();
    bool added = false;
    const QString ingredientId = m_context.ingredientId;
    changeStore([&](SupplierPriceIntelligenceStore &s) {
        added = s.upsertLink(link);
        if (added && link.preferred)
            s.setPreferredLink(ingredientId, link.linkId);
    });
    // Also reached when the store access is invalid. The current link stays, but form values saved
    // above are kept.
    if (!added) {
        *refusal = tr("Could not add supplier link.");
        return false;
    }
    m_currentLinkId = link.linkId;
    m_lastCheckFailed = false;
    return true;
}

bool PriceIntelligenceWorkbench::removeLink(const QString &id)
{
    bool removed = false;
    const QString ingredientId = m_context.ingredientId;
    changeStore([&](SupplierPriceIntelligenceStore &s) { removed = s.removeLink(ingredientId, id); });
    if (removed && id == m_currentLinkId)
        m_lastCheckFailed = false;
    if (removed)
        m_currentLinkId = preferredLinkId();
    return removed;
}

void PriceIntelligenceWorkbench::setPreferredLink(const QString &id, const PriceDialogFields &fields)
{
    // Saves under the link still current, before the id changes. saveForm() may itself set that
    // link as preferred, so the chosen one has to be set afterwards to win.
    saveForm(fields);
    const QString ingredientId = m_context.ingredientId;
    changeStore([&](SupplierPriceIntelligenceStore &s) { s.setPreferredLink(ingredientId, id); });
    m_currentLinkId = id;
}
