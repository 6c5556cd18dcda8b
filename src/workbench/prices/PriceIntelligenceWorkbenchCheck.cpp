/*
 * Runs a price check from request to recorded result and carries a form's price on into the store
 * and the inventory. A check starts in startCheck, which hands out a request number; the outcome
 * comes back through acceptsOutcome and then finishCheck, which records the attempt on the link
 * and, for a priced result, writes the chosen offer there too. Applying goes in two calls:
 * prepareApply refuses, records a foreign price or asks for confirmation, and apply then does the
 * writing. Both halves share the current link id, the offers and the flags that tell where the
 * form's price came from.
 */
#include "workbench/prices/PriceIntelligenceWorkbench.h"

#include "platform/Clock.h"
#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/PackSizes.h"

// A price check of the form's link and Apply Price, with what each writes into the store.

quint64 PriceIntelligenceWorkbench::startCheck(const PriceDialogFields &fields, QString *refusal)
{
    // This refusal comes before any state changes, so a check already under way stays the latest
    // request and its outcome is still accepted.
    if (fields.productUrl.trimmed().isEmpty()) {
        *refusal = tr("Product URL is required to check price.");
        return 0;
    }
    recordCheckedAddress(fields);
    forgetOffers();
    m_detectedCurrency.clear();
    m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
    m_currencyFromSource = false;
    m_checkInProgress = true;
    // Counting up before returning keeps 0 free for the refusal above. With the counter at 4 this
    // check gets 5, and any outcome still carrying 4 is stale from here on.
    return ++m_requestCounter;
}

// Settles which link the check belongs to. Afterwards the preferred link has become the current
// one if the form had none, so the result is recorded on the link whose address was read.
void PriceIntelligenceWorkbench::recordCheckedAddress(const PriceDialogFields &fields)
{
    const SupplierProductLink current = currentOrPreferredLink();
    // The first check of an ingredient without a link makes one from the form.
    if (current.linkId.isEmpty()) {
        saveForm(fields);
        return;
    }
    // Set even when the address is unchanged and nothing gets written: the failure branch of
    // finishCheck looks the link up by this id.
    m_currentLinkId = current.linkId;
    // The link keeps the address its check read, so the result recorded is that page's.
    const QString address = fields.productUrl.trimmed();
    if (!store() || address == current.productUrl)
        return;
    // A full copy with one field replaced: supplier, pack and prices stay the link's own, even if
    // the form shows other values that were not saved.
    SupplierProductLink link = current;
    link.productUrl = address;
    link.preferred = linkIsPreferred(link);
    changeStore([&](SupplierPriceIntelligenceStore &s) { s.upsertLink(link); });
}

// If request 5 is running and the dialog closes, cancelCheck moves the counter to 6, and the late
// outcome 5 no longer matches. The number 0 passes at any time because it belongs to no request.
bool PriceIntelligenceWorkbench::acceptsOutcome(const SupplierPriceCheckOutcome &outcome) const
{
    return outcome.requestId == 0 || outcome.requestId == m_requestCounter;
}

// Records the attempt alone, whatever its status; price, pack and currency are left as they were.
// An empty return means that nothing was written, which finishCheck reads as an unchanged table.
QString PriceIntelligenceWorkbench::recordCheckOnCurrentLink(SupplierPriceCheckStatus status, const QDateTime &time,
                                                             const QString &detail)
{
    if (!store() || m_context.ingredientId.trimmed().isEmpty())
        return {};
    SupplierProductLink link = currentOrPreferredLink();
    if (link.linkId.isEmpty())
        return {};
    // An older file's success time is its attempt time: keep it before a new attempt replaces that.
    link.lastSucceededAt = lastSuccessfulCheck(link);
    link.lastCheckedAt = time;
    link.lastCheckStatus = status;
    link.hasLastCheckStatus = true;
    link.lastCheckDetail = detail;
    link.preferred = linkIsPreferred(link);
    changeStore([&](SupplierPriceIntelligenceStore &s) { s.upsertLink(link); });
    return link.linkId;
}

// The request number is not compared here, so the caller has to ask acceptsOutcome first; a stale
// outcome would otherwise overwrite the link and the offers. A priced result writes the link
// twice: first the attempt, then the offer's values.
PriceCheckFinish PriceIntelligenceWorkbench::finishCheck(const SupplierPriceCheckOutcome &outcome,
                                                         const PriceDialogFields &fields)
{
    PriceCheckFinish finish;
    m_checkInProgress = false;
    m_lastCheckFailed = false;
    // Read once, so that the attempt and the success of one check carry the same time.
    const QDateTime now = Clock::instance().currentUtc();
    // A check writes what it found, never the form: its supplier and website stay the link's.
    // A failed check is an attempt too: the table's "Last checked" and status follow it.
    finish.selectLinkId = recordCheckOnCurrentLink(outcome.status, now, outcome.detail);
    finish.tableChanged = !finish.selectLinkId.isEmpty();

    switch (outcome.status) {
    case SupplierPriceCheckStatus::Ok:
    case SupplierPriceCheckStatus::VariantSelectionRequired:
    case SupplierPriceCheckStatus::MultipleVariants: {
        m_candidates = outcome.candidates;
        // The outcome's own choice stands when there is no store or the form has no complete pack,
        // for example an amount of 0 or an empty unit.
        int index = outcome.selectedIndex;
        // Among several packs, pick the one the form showed.
        if (store() && fields.packAmount > 0.0 && !fields.packUnit.isEmpty()) {
            SupplierPriceExtractionResult selection;
            selection.status = outcome.status;
            selection.candidates = m_candidates;
            // The outcome's index is not carried over: the search for the form's pack starts from
            // the first offer.
            selection.selectedIndex = 0;
            SupplierPriceExtraction::selectCandidate(&selection, fields.packAmount, fields.packUnit);
            // The list is taken back together with the index, so that the index counts rows of the
            // same list the dialog will show.
            m_candidates = selection.candidates;
            index = selection.selectedIndex;
        }
        finish.showOffers = true;
        finish.variantIndex = index;
        m_priceFromCheck = !m_candidates.isEmpty();
        m_manuallyEdited = false;
        if (store() && !m_candidates.isEmpty()) {
            // Fetched again after the attempt was recorded. The copy written back below then
            // includes the detail text stored there, which this block does not set itself.
            SupplierProductLink link = currentOrPreferredLink();
            const SupplierPriceCandidate &chosen = m_candidates.at(offerIndex(index));
            link.lastSuccessfulPrice = chosen.price;
            // The link's pack is the one the form now shows: its row and its price per kg follow the offer.
            if (chosen.packSizeKnown && chosen.packAmount > 0.0 && !chosen.packUnit.isEmpty()) {
                link.preferredPackAmount = chosen.packAmount;
                link.preferredPackUnit = normalizePackUnit(chosen.packUnit);
            }
            // An offer without a code clears the link's currency only if its provenance is
            // Missing. With an empty code and any other provenance, a link that holds EUR keeps
            // it, along with its provenance.
            if (!chosen.currency.isEmpty() || chosen.currencyProvenance == CurrencyProvenance::Missing) {
                link.currency = chosen.currency;
                link.currencyProvenance = chosen.currencyProvenance;
            }
            // The price per base unit is worked out from the pack where possible, and the offer's
            // own unit price is only the fallback. If neither is available, the link's earlier
            // value stays.
            double perBase = 0.0;
            QString baseUnit;
            if (normalizePackagePrice(chosen.price, chosen.packAmount, chosen.packUnit, &perBase, &baseUnit))
                link.lastNormalizedPrice = perBase;
            else if (chosen.normalizedUnitPriceKnown)
                link.lastNormalizedPrice = chosen.normalizedUnitPrice;
            link.lastCheckedAt = now;
            link.lastSucceededAt = now;
            link.lastCheckStatus = outcome.status;
            link.hasLastCheckStatus = true;
            link.preferred = linkIsPreferred(link);
            changeStore([&](SupplierPriceIntelligenceStore &s) { s.upsertLink(link); });
            finish.tableChanged = true;
            finish.selectLinkId = link.linkId;
        }
        finish.status = m_candidates.size() >= 2
                            ? tr("This product contains multiple package options. Select the package you want to use.")
                            : tr("Price found. Review and Apply Price to update Inventory.");
        break;
    }
    // The offers are shown, but no price goes into the link; only the attempt recorded above
    // remains. The check does not count as failed, so m_lastCheckFailed does not hold prepareApply
    // back.
    case SupplierPriceCheckStatus::MissingPackSize:
        m_candidates = outcome.candidates;
        m_priceFromCheck = !m_candidates.isEmpty();
        finish.showOffers = true;
        finish.variantIndex = outcome.selectedIndex;
        finish.status = priceCheckStatusText(outcome);
        break;
    // Every other status is a failure. The flag makes prepareApply refuse, so the price still
    // standing in the form is not applied as if the check had confirmed it.
    default:
        m_priceFromCheck = false;
        m_lastCheckFailed = true;
        finish.status = priceCheckStatusText(outcome);
        // startCheck cleared the detected currency, so the link's own is taken up again here. For
        // a link with an empty code and a provenance other than Missing, finish.currency stays
        // unset and the selector is left alone.
        if (const SupplierPriceIntelligenceStore *current = store(); current && !m_currentLinkId.isEmpty()) {
            const SupplierProductLink link = current->linkById(m_context.ingredientId, m_currentLinkId);
            if (!link.currency.isEmpty() || link.currencyProvenance == CurrencyProvenance::Missing)
                finish.currency = takeDetectedCurrency(link.currency, link.currencyProvenance);
        }
        break;
    }
    return finish;
}

// Builds the history entry from the form, not from the link. The preview passed in has to be made
// from the same fields, or the price per unit would not belong to the package price beside it.
SupplierPriceObservation PriceIntelligenceWorkbench::observation(const PriceDialogPreview &result,
                                                                 const PriceDialogFields &fields, bool applied) const
{
    SupplierPriceObservation observation;
    observation.timestamp = Clock::instance().currentUtc();
    observation.ingredientId = m_context.ingredientId;
    observation.supplier = fields.supplierName.trimmed();
    observation.productUrl = fields.productUrl.trimmed();
    observation.supplierProductCode = m_productCode;
    observation.candidateLabel = m_variantLabel;
    // Without an offer label the entry is named after the pack in the form, so a price typed by
    // hand can still be told apart in the history.
    if (observation.candidateLabel.isEmpty())
        observation.candidateLabel = priceDialogPackText(fields.packAmount, fields.packUnit);
    observation.packagePrice = fields.packagePrice;
    observation.currency = effectiveCurrency(fields.selectedCurrency);
    observation.currencyProvenance = effectiveCurrencyProvenance(fields.selectedCurrency);
    observation.packAmount = fields.packAmount;
    observation.packUnit = fields.packUnit;
    observation.normalizedUnitPrice = result.pricePerBaseUnit;
    observation.normalizedUnit = result.baseUnit;
    observation.sourceType = sourceType(fields.variantIndex);
    observation.status = SupplierPriceCheckStatus::Ok;
    observation.appliedToInventory = applied;
    return observation;
}

// Not a pure query: for a foreign currency it saves the form and adds a history entry, so calling
// it again records the price again. The refusals come first and write nothing. The Confirm path
// leaves the store untouched as well, so a user who answers No has changed nothing.
PriceApplyStep PriceIntelligenceWorkbench::prepareApply(const PriceDialogFields &fields)
{
    PriceApplyStep step;
    const PriceDialogPreview result = preview(fields);
    if (!result.normalized) {
        if (result.errorCode == QLatin1String("UNIT_FAMILY_MISMATCH"))
            step.message = tr("Package unit does not match this ingredient's unit family.");
        else if (result.errorCode == QLatin1String("MISSING_PACK_SIZE"))
            step.message = tr("Package size is required.");
        else
            step.message = tr("Cannot normalize package price.");
        return step;
    }
    if (offerUnavailable(fields.variantIndex)) {
        step.message = tr("This package is currently unavailable.");
        return step;
    }
    // Tested after the pack and availability checks, so their more specific messages win when
    // several reasons apply.
    if (m_lastCheckFailed) {
        step.message = result.applyBlockReason;
        return step;
    }
    if (result.currenciesDiffer) {
        // Kept for reference only: no rate is ever applied to a foreign price.
        saveForm(fields);
        if (store()) {
            // Looked up after saveForm, which makes a link when none exists yet.
            SupplierProductLink link = currentOrPreferredLink();
            const SupplierPriceObservation record = observation(result, fields, false);
            changeStore([&](SupplierPriceIntelligenceStore &s) {
                // Without a link the price is still kept as a history entry.
                if (!link.linkId.isEmpty()) {
                    link.lastSuccessfulPrice = fields.packagePrice;
                    link.lastNormalizedPrice = result.pricePerBaseUnit;
                    link.currency = effectiveCurrency(fields.selectedCurrency);
                    link.currencyProvenance = effectiveCurrencyProvenance(fields.selectedCurrency);
                    link.lastCheckedAt = Clock::instance().currentUtc();
                    // Copied from the line above instead of reading the clock again, so that both
                    // times are equal.
                    link.lastSucceededAt = link.lastCheckedAt;
                    s.upsertLink(link);
                }
                s.addObservation(record);
            });
        }
        step.kind = PriceApplyStep::Kind::RecordedOnly;
        step.message = priceDialogNoConversionText(result.supplierCurrency, result.inventoryCurrency);
        return step;
    }
    PriceDialogApplySummary summary;
    summary.supplierName = fields.supplierName;
    summary.productTitle = m_productTitle;
    summary.variantLabel = m_variantLabel;
    summary.packagePrice = fields.packagePrice;
    summary.packAmount = fields.packAmount;
    summary.packUnit = fields.packUnit;
    summary.effectiveCurrency = effectiveCurrency(fields.selectedCurrency);
    summary.settingsCurrency = settingsCurrency();
    summary.precision = precision();
    summary.manualSource = sourceType(fields.variantIndex) == SupplierPriceSourceType::Manual;
    step.kind = PriceApplyStep::Kind::Confirm;
    step.message = buildApplyConfirmationText(m_context, summary, result.pricePerBaseUnit, result.baseUnit);
    return step;
}

// Expects that prepareApply answered Confirm for the same fields. The preview is computed anew,
// but its errors and the currency difference are not tested again here.
OperationStatus PriceIntelligenceWorkbench::apply(const PriceDialogFields &fields)
{
    const PriceDialogPreview result = preview(fields);
    // Holds fields and result by reference, so the inventory callback has to run it before
    // returning and must not keep it for later.
    const auto storeChange = [this, &fields, &result] {
        saveForm(fields);
        if (!store())
            return;
        SupplierProductLink link = currentOrPreferredLink();
        link.lastSuccessfulPrice = fields.packagePrice;
        link.lastNormalizedPrice = result.pricePerBaseUnit;
        link.currency = effectiveCurrency(fields.selectedCurrency);
        link.currencyProvenance = effectiveCurrencyProvenance(fields.selectedCurrency);
        link.lastCheckedAt = Clock::instance().currentUtc();
        link.lastSucceededAt = link.lastCheckedAt;
        const SupplierPriceObservation record = observation(result, fields, true);
        changeStore([&](SupplierPriceIntelligenceStore &s) {
            s.upsertPreferredLink(link);
            s.addObservation(record);
        });
    };
    // Starts as a success, so that without an inventory callback the store change alone counts as
    // applied.
    OperationStatus written = OperationStatus::success();
    if (m_inventoryApply)
        written = m_inventoryApply(storeChange, fields.supplierName.trimmed(), fields.supplierWebsite.trimmed(),
                                   result.pricePerBaseUnit);
    else
        storeChange();
    // On a failed write both members below keep their earlier values, so the dialog does not pick
    // up a cost that never reached the inventory.
    if (!written.ok)
        return written;
    m_applied = true;
    // This is the cost per base unit, not per package: 20.00 for a 5 kg pack counted in grams
    // gives 20 / 5000 = 0.004.
    m_newInventoryCost = result.pricePerBaseUnit;
    return written;
}
