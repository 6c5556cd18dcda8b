#pragma once

#include "prices/SupplierPriceIntelligenceStore.h"
#include "prices/SupplierPriceRecords.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

/** What the opener of the price dialog knows of one inventory ingredient. */
struct PriceIntelligenceDialogContext
{
    /** Stable ingredient id: the key of the store entry. */
    QString ingredientId;
    QString ingredientName;
    /** The item's unit, or the catalog ingredient's when the item has none. */
    QString inventoryUnit;
    /** Cost per g, ml or piece. */
    double inventoryCostPerUnit = 0.0;
    QString supplierName;
    QString supplierWebsite;
    /** The settings currency. */
    QString inventoryCurrency;
    /**
     * The item is held in lots: its stock keeps its lots' cost, and a shop price is only
     * the next receipt's. `stockValue` is what the stock is worth, in the settings currency:
     * the inventory table's Value (`LotCosting::stockValue`).
     */
    bool heldInLots = false;
    double stockValue = 0.0;
};

/**
 * How a price view reads and changes the one live supplier price store
 * without holding a copy: `store` is read at each use, every change goes
 * through `change` (which lets the owner save and announce it).
 */
struct SupplierPriceStoreAccess
{
    using Change = std::function<void(SupplierPriceIntelligenceStore &)>;

    const SupplierPriceIntelligenceStore *store = nullptr;
    std::function<void(const Change &)> change;

    bool isValid() const { return store && change; }

    /** Access to a store the caller owns; null gives an invalid access. */
    static SupplierPriceStoreAccess over(SupplierPriceIntelligenceStore *store);
};

/** "l" for a volume unit, "unit" for a count unit, otherwise "kg". */
QString priceDialogDisplayUnitLabel(const QString &inventoryUnit);

/**
 * A stored cost per g or ml as a person reads a price: "€ 11.90/kg", "€ 4.20/l" (a count unit
 * per unit), `precision` decimals. Every text that names an item's price before and after a
 * change uses it, so no prompt says "€ 0.01 → € 0.01" for 0.0119 → 0.0115 €/g.
 */
QString priceDialogCostText(double costPerBaseUnit, const QString &inventoryUnit, const QString &currency,
                            int precision);

/** "%1 %2" of a number (six significant digits, point) and a unit; empty for an amount not above 0. */
QString priceDialogPackText(double amount, const QString &unit);

/** The pack text of an offer when its pack is known, else empty. */
QString supplierCandidatePackText(const SupplierPriceCandidate &candidate);

/** What the preview and the apply step read from the dialog's form. */
struct PriceDialogForm
{
    double packagePrice = 0.0;
    double packAmount = 0.0;
    /** The unit selector's text. */
    QString packUnit;
    QString effectiveCurrency;
    CurrencyProvenance effectiveCurrencyProvenance = CurrencyProvenance::Missing;
    bool checkInProgress = false;
    /** The last price check failed and nothing was typed or chosen since: the form shows an older price. */
    bool lastCheckFailed = false;
    /** The chosen offer is flagged unavailable with an availability text. */
    bool selectedCandidateUnavailable = false;
};

/** The preview lines and the apply state of one form. */
struct PriceDialogPreview
{
    bool normalized = false;
    /** Price per base unit and the base unit, when normalized. */
    double pricePerBaseUnit = 0.0;
    QString baseUnit;
    /** A pack-price error code, or "UNIT_FAMILY_MISMATCH". */
    QString errorCode;
    QString normalizedText;
    QString differenceText;
    /** Supplier and inventory currency both known and different. */
    bool currenciesDiffer = false;
    /** Trimmed, upper-cased supplier and inventory currencies. */
    QString supplierCurrency;
    QString inventoryCurrency;
    /** The status line to show when no check runs; empty leaves it. */
    QString statusText;
    /** Clear a status line that speaks of a price conversion. */
    bool clearConversionStatus = false;
    /** Why Apply is refused; empty when allowed. */
    QString applyBlockReason;
};

/** Normalizes the form's package and compares it with the inventory cost. */
PriceDialogPreview buildPriceDialogPreview(const PriceIntelligenceDialogContext &context, const PriceDialogForm &form,
                                           int precision);

/** "The supplier price uses %1, while your QVN Inventory uses %2. …". */
QString priceDialogNoConversionText(const QString &supplierCurrency, const QString &inventoryCurrency);

/** What the question before an apply tells. */
struct PriceDialogApplySummary
{
    QString supplierName;
    QString productTitle;
    QString variantLabel;
    double packagePrice = 0.0;
    double packAmount = 0.0;
    QString packUnit;
    QString effectiveCurrency;
    QString settingsCurrency;
    int precision = 2;
    bool manualSource = false;
};

/** The question's lines joined by line feeds. */
QString buildApplyConfirmationText(const PriceIntelligenceDialogContext &context, const PriceDialogApplySummary &summary,
                                   double pricePerBaseUnit, const QString &baseUnit);

/** MANUAL for an edited or unchecked form, else by the chosen offer's source text. */
SupplierPriceSourceType priceFormSourceType(bool manuallyEdited, bool priceFromCheck,
                                            const SupplierPriceCandidates &candidates, int selectedIndex);

/** An offer as the variant selector lists it. */
QString supplierCandidateOptionLabel(const SupplierPriceCandidate &candidate, const QString &inventoryCurrency,
                                     int precision);

/** One line of the price history list. */
QString priceHistoryLine(const SupplierPriceObservation &observation, const QString &settingsCurrency, int precision,
                         const QString &inventoryUnit);

/** The dialog's text for a failed or partial check. */
QString priceCheckStatusText(const SupplierPriceCheckOutcome &outcome);
