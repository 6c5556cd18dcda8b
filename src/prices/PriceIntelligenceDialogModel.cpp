/*
 * Computes the texts and decisions of a price dialog from plain structs, without touching a
 * widget. buildPriceDialogPreview normalizes the form's package to a price per base unit, checks
 * it against the inventory's unit family and currency, and reports why applying is refused.
 * buildApplyConfirmationText then takes a price that is already normalized and words the question.
 * Prices stay per g, ml or piece and are scaled to kg or litre only while being written, next to a
 * label from priceDialogDisplayUnitLabel. Label, history and source type helpers stand on their
 * own, and SupplierPriceStoreAccess::over builds the callback through which a store is changed.
 */
#include "prices/PriceIntelligenceDialogModel.h"

#include "core/DisplayDate.h"
#include "core/CurrencyFormat.h"
#include "prices/PriceIntelligenceStatusPresenter.h"
#include "prices/extraction/PackSizes.h"

#include <QStringList>

#include <algorithm>

namespace {

// Translation context for the free functions below. The unnamed namespace keeps it apart from the
// struct of the same name in the dashboard source, which carries another context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PriceIntelligenceDialogModel)
};

} // namespace

// Both members stay empty for a null store, which makes isValid() false.
SupplierPriceStoreAccess SupplierPriceStoreAccess::over(SupplierPriceIntelligenceStore *store)
{
    SupplierPriceStoreAccess access;
    if (!store)
        return access;
    access.store = store;
    // Captures the bare pointer, so the store must outlive this access and every copy of it. The
    // change is run on the store at once, with no saving or announcing; an owner who needs those
    // supplies its own function.
    access.change = [store](const Change &change) { change(*store); };
    return access;
}

// Has to name the unit that pricePerKgOrLitre scales to, since callers print the two side by side.
// A unit of no known family is labelled as weight.
QString priceDialogDisplayUnitLabel(const QString &inventoryUnit)
{
    if (isVolumePackUnit(inventoryUnit))
        return QStringLiteral("l");
    if (isCountPackUnit(inventoryUnit))
        return QStringLiteral("unit");
    return QStringLiteral("kg");
}

QString priceDialogCostText(double costPerBaseUnit, const QString &inventoryUnit, const QString &currency,
                            int precision)
{
    return QStringLiteral("%1/%2").arg(formatCurrencyAmount(pricePerKgOrLitre(costPerBaseUnit, inventoryUnit), currency,
                                                            precision),
                                       priceDialogDisplayUnitLabel(inventoryUnit));
}

QString priceDialogPackText(double amount, const QString &unit)
{
    // The negated test catches NaN as well as zero and negative amounts.
    if (!(amount > 0.0))
        return {};
    // With six significant digits 0.5 stays "0.5" and 1000 stays "1000", but from 1000000 on the
    // number turns to exponent form, "1e+06".
    return QStringLiteral("%1 %2").arg(QString::number(amount, 'g', 6), unit);
}

QString supplierCandidatePackText(const SupplierPriceCandidate &candidate)
{
    // The flag decides, not the amount: packAmount and packUnit count only when it is set.
    if (!candidate.packSizeKnown)
        return {};
    return QStringLiteral("%1 %2").arg(QString::number(candidate.packAmount, 'g', 6), candidate.packUnit);
}

namespace {

// Leaves out the percent sign, which the callers' own texts add. Zero counts as positive: "+0.00".
QString signedPercent(double percent)
{
    return QStringLiteral("%1%2").arg(percent >= 0.0 ? QStringLiteral("+") : QString(),
                                      QString::number(percent, 'f', 2));
}

} // namespace

QString priceDialogNoConversionText(const QString &supplierCurrency, const QString &inventoryCurrency)
{
    return Texts::tr("The supplier price uses %1, while your QVN Inventory uses %2. Price conversion is not "
                     "performed automatically.")
        .arg(supplierCurrency, inventoryCurrency);
}

PriceDialogPreview buildPriceDialogPreview(const PriceIntelligenceDialogContext &context, const PriceDialogForm &form,
                                           int precision)
{
    PriceDialogPreview preview;
    const QString dash = QStringLiteral("\u2014");
    const QString unitLabel = priceDialogDisplayUnitLabel(context.inventoryUnit);
    QString error;
    // Writes straight into the preview, so after a unit family mismatch the price and base unit
    // can be filled although normalized is false. Readers must test normalized first. A package of
    // 2.5 kg at 12.50 comes to 0.005 per g.
    bool ok = normalizePackagePrice(form.packagePrice, form.packAmount, form.packUnit, &preview.pricePerBaseUnit,
                                    &preview.baseUnit, &error);
    // An inventory unit of no family (blank, unknown) matches no package.
    if (ok && !packUnitsComparable(preview.baseUnit, context.inventoryUnit)) {
        ok = false;
        error = QStringLiteral("UNIT_FAMILY_MISMATCH");
    }
    preview.supplierCurrency = form.effectiveCurrency.trimmed().toUpper();
    preview.inventoryCurrency = context.inventoryCurrency.trimmed().toUpper();
    // Codes are compared trimmed and in upper case, so " eur" equals "EUR". An unknown currency on
    // either side is not a difference; a missing supplier currency is caught by the last check
    // instead.
    preview.currenciesDiffer = !preview.supplierCurrency.isEmpty() && !preview.inventoryCurrency.isEmpty()
                               && preview.supplierCurrency != preview.inventoryCurrency;

    // The first reason set wins. A running or failed check is the more pressing one, so the later
    // steps write a reason only while this one is still empty.
    if (form.checkInProgress)
        preview.applyBlockReason = Texts::tr("A price check is in progress.");
    else if (form.lastCheckFailed)
        // The form still shows the price of an earlier success: applied now, it would read as today's.
        preview.applyBlockReason =
            Texts::tr("The price check failed: check again, or type the price and package to apply them.");
    // The error code and the dashes are set even when a running or failed check already blocks
    // applying, so the preview never shows a price it could not normalize.
    if (!ok) {
        preview.errorCode = error;
        preview.normalizedText = dash;
        preview.differenceText = dash;
        if (error == QLatin1String("MISSING_PACK_SIZE"))
            preview.statusText = Texts::tr("Package size is required.");
        if (preview.applyBlockReason.isEmpty()) {
            if (error == QLatin1String("MISSING_PACK_SIZE"))
                preview.applyBlockReason = Texts::tr("Enter a package size before applying.");
            else if (error == QLatin1String("UNIT_FAMILY_MISMATCH"))
                preview.applyBlockReason = Texts::tr("Package unit does not match this ingredient's unit family.");
            else
                preview.applyBlockReason = Texts::tr("Cannot normalize package price.");
        }
        return preview;
    }

    preview.normalized = true;
    const QString currency = form.effectiveCurrency.trimmed();
    // The number is scaled by the package's base unit and labelled by the inventory unit. The
    // family check above is what makes the two agree.
    preview.normalizedText =
        QStringLiteral("%1/%2").arg(
            formatCurrencyAmount(pricePerKgOrLitre(preview.pricePerBaseUnit, preview.baseUnit), currency, precision),
            unitLabel);
    // Amounts in two currencies cannot be subtracted, so the notice takes the place of the
    // difference and is repeated as status. applyBlockReason is left alone here; currenciesDiffer
    // tells the caller.
    if (preview.currenciesDiffer) {
        preview.differenceText = priceDialogNoConversionText(preview.supplierCurrency, preview.inventoryCurrency);
        preview.statusText = preview.differenceText;
    } else {
        double difference = 0.0;
        double percent = 0.0;
        bool percentValid = false;
        computePriceChange(context.inventoryCostPerUnit, preview.pricePerBaseUnit, &difference, &percent,
                           &percentValid);
        // The difference is per base unit and is scaled like a price: 0.0015 per g reads as 1.50
        // per kg. When no valid percentage exists, the amount stands alone.
        preview.differenceText = QStringLiteral("%1/%2").arg(
            formatCurrencyAmount(pricePerKgOrLitre(difference, preview.baseUnit), currency, precision), unitLabel);
        if (percentValid)
            preview.differenceText += QStringLiteral(" (%1%)").arg(signedPercent(percent));
        // An earlier preview may have left the conversion notice in the status line; once the
        // currencies no longer differ it has to go.
        preview.clearConversionStatus = true;
    }

    if (preview.applyBlockReason.isEmpty()) {
        // A currency code alone is not enough: with provenance Missing it still needs confirming.
        // Currency is asked for before availability, so a form with both problems names the
        // currency first.
        if (form.effectiveCurrency.trimmed().isEmpty()
            || form.effectiveCurrencyProvenance == CurrencyProvenance::Missing)
            preview.applyBlockReason = Texts::tr("Confirm the supplier currency before applying.");
        else if (form.selectedCandidateUnavailable)
            preview.applyBlockReason = Texts::tr("This package is currently unavailable.");
    }
    return preview;
}

// Expects a price already normalized, in the same unit family as the inventory unit, because one
// unit label serves every price line.
QString buildApplyConfirmationText(const PriceIntelligenceDialogContext &context, const PriceDialogApplySummary &summary,
                                   double pricePerBaseUnit, const QString &baseUnit)
{
    const QString unitLabel = priceDialogDisplayUnitLabel(context.inventoryUnit);
    QStringList lines;
    // Said before the question: an item held in lots keeps its lots' cost, and the box that
    // said so after the user had agreed to a "New Inventory cost" came too late.
    lines << (context.heldInLots ? Texts::tr("Record supplier price for the next receipt?")
                                 : Texts::tr("Apply supplier price?"));
    const QString supplier = summary.supplierName.trimmed();
    if (!supplier.isEmpty())
        lines << Texts::tr("Supplier: %1").arg(supplier);
    if (!summary.productTitle.isEmpty())
        lines << Texts::tr("Product: %1").arg(summary.productTitle);
    const QString pack = priceDialogPackText(summary.packAmount, summary.packUnit);
    // A variant label that already names the pack is not repeated: with "5 kg" as pack, "Bag 5 kg"
    // gives only the package line, while "Coarse" adds a variant line.
    if (summary.variantLabel.isEmpty() || summary.variantLabel.contains(pack, Qt::CaseInsensitive)) {
        if (!pack.isEmpty())
            lines << Texts::tr("Package: %1").arg(pack);
    } else {
        if (!pack.isEmpty())
            lines << Texts::tr("Package: %1").arg(pack);
        lines << Texts::tr("Variant: %1").arg(summary.variantLabel);
    }
    // Used for the supplier price and the normalized line. The inventory lines further down use
    // the settings currency.
    QString currency = summary.effectiveCurrency.trimmed();
    if (currency.isEmpty())
        currency = summary.settingsCurrency;
    if (summary.packagePrice > 0.0)
        lines << Texts::tr("Supplier price: %1").arg(formatCurrencyAmount(summary.packagePrice, currency,
                                                                          summary.precision));
    lines << Texts::tr("Normalized: %1/%2")
                 .arg(formatCurrencyAmount(pricePerKgOrLitre(pricePerBaseUnit, baseUnit), currency, summary.precision),
                      unitLabel);
    // Each figure is scaled by the unit it is stored for: the current cost by the inventory unit,
    // the new one by the package's base unit.
    const double current = pricePerKgOrLitre(context.inventoryCostPerUnit, context.inventoryUnit);
    const double next = pricePerKgOrLitre(pricePerBaseUnit, baseUnit);
    lines << Texts::tr("Current Inventory cost: %1/%2")
                 .arg(formatCurrencyAmount(current, summary.settingsCurrency, summary.precision), unitLabel);
    if (context.heldInLots) {
        // The value, not an average cost per kg: the table's Cost column is the item's own cost,
        // named just above, and its Value column is this figure.
        lines << Texts::tr("Inventory value stays %1: the next batch draws each lot at its own cost and any stock "
                           "beyond the lots at the Inventory cost.")
                     .arg(formatCurrencyAmount(context.stockValue, summary.settingsCurrency, summary.precision));
        lines << Texts::tr("%1/%2 is kept as the price of the next receipt: enter it with that lot.")
                     .arg(formatCurrencyAmount(next, summary.settingsCurrency, summary.precision), unitLabel);
    } else {
        lines << Texts::tr("New Inventory cost: %1/%2")
                     .arg(formatCurrencyAmount(next, summary.settingsCurrency, summary.precision), unitLabel);
    }
    double difference = 0.0;
    double percent = 0.0;
    bool percentValid = false;
    // Takes the unscaled prices, since scaling both sides alike would not alter the percentage.
    // The line is dropped when no valid percentage exists.
    computePriceChange(context.inventoryCostPerUnit, pricePerBaseUnit, &difference, &percent, &percentValid);
    if (percentValid)
        lines << Texts::tr("Difference: %1%").arg(signedPercent(percent));
    if (summary.manualSource)
        lines << Texts::tr("Source: Manual entry");
    return lines.join(QLatin1Char('\n'));
}

SupplierPriceSourceType priceFormSourceType(bool manuallyEdited, bool priceFromCheck,
                                            const SupplierPriceCandidates &candidates, int selectedIndex)
{
    // The empty check also protects the clamp below, whose upper bound would be -1 and so under
    // its lower bound, which std::clamp does not allow.
    if (manuallyEdited || !priceFromCheck || candidates.isEmpty())
        return SupplierPriceSourceType::Manual;
    // An index outside the list falls back to the nearest offer: with three offers, -1 becomes 0
    // and 5 becomes 2.
    const int index = std::clamp(selectedIndex, 0, int(candidates.size()) - 1);
    const QString &source = candidates.at(index).source;
    // The source is recognized by words within its text, in any case. Renaming a source so that it
    // holds neither word turns its prices into StructuredWeb.
    if (source.contains(QLatin1String("BaitService"), Qt::CaseInsensitive)
        || source.contains(QLatin1String("Adapter"), Qt::CaseInsensitive))
        return SupplierPriceSourceType::SupportedAdapter;
    return SupplierPriceSourceType::StructuredWeb;
}

QString supplierCandidateOptionLabel(const SupplierPriceCandidate &candidate, const QString &inventoryCurrency,
                                     int precision)
{
    const QString pack = supplierCandidatePackText(candidate);
    QString label = candidate.label.trimmed();
    // A label that repeats the pack adds nothing and is cleared. For a pack of "5 kg", "Bag 5 kg"
    // leaves just "5 kg", while "Coarse  mix" leads to "5 kg · Coarse mix".
    if (!pack.isEmpty())
        label = label.contains(pack, Qt::CaseInsensitive) ? QString() : label.simplified();
    QString head = pack;
    // Without a known pack the offer's label leads the entry, and without a label its price does.
    if (pack.isEmpty()) {
        head = candidate.label.isEmpty() ? formatCurrencyAmount(candidate.price, candidate.currency, precision)
                                         : candidate.label;
    }
    // Where the label already became the head, this comparison keeps it from appearing twice.
    if (!label.isEmpty() && label.compare(head, Qt::CaseInsensitive) != 0)
        head = QStringLiteral("%1 \u00b7 %2").arg(head, label);
    QString price = formatCurrencyAmount(candidate.price, candidate.currency, precision);
    // A foreign currency is always named by its code, never by a sign that could pass for the own one.
    if (!candidate.currency.isEmpty() && candidate.currency.compare(inventoryCurrency, Qt::CaseInsensitive) != 0)
        price = QStringLiteral("%1 %2").arg(candidate.currency.toUpper(), QString::number(candidate.price, 'f', 2));
    QString text = QStringLiteral("%1 \u2014 %2").arg(head, price);
    // An offer counts as unavailable only when the page gave an availability text as well. A blank
    // text means unknown stock whatever the flag says, and an available offer with a text gets no
    // suffix.
    if (!candidate.available && !candidate.availability.trimmed().isEmpty())
        text += Texts::tr(" (unavailable)");
    else if (candidate.availability.trimmed().isEmpty())
        // The page did not say whether the pack is in stock: saying nothing would read as orderable.
        text += Texts::tr(" (stock unknown)");
    return text;
}

QString priceHistoryLine(const SupplierPriceObservation &observation, const QString &settingsCurrency, int precision,
                         const QString &inventoryUnit)
{
    const QString dash = QStringLiteral("\u2014");
    const QString date = observation.timestamp.isValid()
                             ? displayDateTime(observation.timestamp)
                             : dash;
    QString label = observation.candidateLabel.trimmed();
    // The pack stands in for a missing label, and a dash for both, so the line keeps its columns.
    if (label.isEmpty() && observation.packAmount > 0.0 && !observation.packUnit.isEmpty())
        label = priceDialogPackText(observation.packAmount, observation.packUnit);
    if (label.isEmpty())
        label = dash;
    const QString currency = observation.currency.isEmpty() ? settingsCurrency : observation.currency;
    QString tag;
    // Manual takes precedence: a typed price that was also applied shows only "[Manual]".
    if (observation.sourceType == SupplierPriceSourceType::Manual)
        tag = QStringLiteral(" [%1]").arg(Texts::tr("Manual"));
    else if (observation.appliedToInventory)
        tag = QStringLiteral(" [%1]").arg(Texts::tr("Applied"));
    // The recorded unit decides how the price is scaled; the inventory unit steps in only when
    // none was recorded.
    const QString unit = observation.normalizedUnit.isEmpty() ? inventoryUnit : observation.normalizedUnit;
    // One arg() call fills all six places, so a percent sequence in a shop's label stays as it is.
    // A 5 kg pack at 12.50, stored as 0.0025 per g, ends in "12.50 → 2.50/kg" with the currency
    // added to both amounts.
    return QStringLiteral("%1 \u2014 %2 \u2014 %3 \u2192 %4/%5%6")
        .arg(date, label, formatCurrencyAmount(observation.packagePrice, currency, precision),
             formatCurrencyAmount(pricePerKgOrLitre(observation.normalizedUnitPrice, unit), currency, precision),
             priceDialogDisplayUnitLabel(inventoryUnit), tag);
}

QString priceCheckStatusText(const SupplierPriceCheckOutcome &outcome)
{
    // The wording is left to the presenter that also describes the dashboard's rows, so failure
    // texts are changed there.
    return PriceIntelligenceStatusPresenter::failureText(outcome.status, outcome.detail);
}
