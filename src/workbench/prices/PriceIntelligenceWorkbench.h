#pragma once

#include "platform/OperationStatus.h"
#include "prices/PriceIntelligenceDialogModel.h"
#include "prices/SupplierPriceRecords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

struct AppSettings;

/** What the price dialog's form holds at the moment of a call. */
struct PriceDialogFields
{
    QString supplierName;
    QString supplierWebsite;
    QString productUrl;
    double packagePrice = 0.0;
    double packAmount = 0.0;
    /** The pack unit selector's text. */
    QString packUnit;
    /** The currency selector's code; empty while its "Select currency…" entry is chosen. */
    QString selectedCurrency;
    /** The package / variant selector's row. */
    int variantIndex = 0;
};

/** What the currency selector is to show: its placeholder or a code. */
struct PriceCurrencyChoice
{
    bool placeholder = true;
    QString code;
};

/** What an offer puts into the form. */
struct PriceCandidateFill
{
    double price = 0.0;
    bool packSizeKnown = false;
    double packAmount = 0.0;
    /** The normalized pack unit ("kg", "g", "l", "ml", "unit"). */
    QString packUnit;
    PriceCurrencyChoice currency;
    /** The offer names no reliable currency: the status line says so. */
    bool currencyUndetermined = false;
};

/** One row of the supplier link table, column texts in order. */
struct PriceLinkTableRow
{
    QString linkId;
    QString productUrl;
    QStringList columns;
};

/** What the dialog does with a finished price check. */
struct PriceCheckFinish
{
    /** List the offers and fill the form from row `variantIndex`. */
    bool showOffers = false;
    int variantIndex = 0;
    /** The link table changed (every check is recorded on its link): redraw it and select this link. */
    bool tableChanged = false;
    QString selectLinkId;
    /** A failed check shows the link's own currency again. */
    std::optional<PriceCurrencyChoice> currency;
    QString status;
};

/** The first step of Apply Price. */
struct PriceApplyStep
{
    enum class Kind {
        /** Nothing applied: `message` says why (a warning). */
        Refused,
        /** A foreign price was kept for reference only: `message` says so (information). */
        RecordedOnly,
        /** Ask `message`; on Yes call `apply`. */
        Confirm,
    };
    Kind kind = Kind::Refused;
    QString message;
};

/**
 * The state of "Price Intelligence" for one inventory ingredient and what it
 * computes: the link shown in the form, the offers of the last check, the
 * detected currency and where the form's price came from, the link table and
 * history lines, the preview of the form and every change of the live
 * supplier price store (saving the form to its link, adding, removing and
 * preferring links, recording a check, applying a price). The dialog keeps the
 * form's widgets and the price check service (which works off the GUI
 * thread) and hands the form's values to each call. Texts translated in the
 * "PriceIntelligenceWorkbench" context.
 */
class PriceIntelligenceWorkbench
{
    Q_DECLARE_TR_FUNCTIONS(PriceIntelligenceWorkbench)

public:
    /**
     * How a confirmed price reaches the inventory item: `storeChange` (the link and
     * the history entry) and the item's supplier, website and cost per g, ml or piece
     * are changed and written as one change; the status of that write.
     */
    using InventoryApply = std::function<OperationStatus(const std::function<void()> &storeChange,
                                                         const QString &supplierName, const QString &supplierWebsite,
                                                         double costPerUnit)>;

    /** `settings` (may be null: two decimals, the context's currency) is read at each use. */
    PriceIntelligenceWorkbench(const PriceIntelligenceDialogContext &context, const SupplierPriceStoreAccess &store,
                               const AppSettings *settings);

    const PriceIntelligenceDialogContext &context() const { return m_context; }
    /** A live store is reachable; without one nothing is read or written. */
    bool hasStore() const { return store() != nullptr; }
    int precision() const;
    QString settingsCurrency() const;
    /** The link the form edits; empty before the first link exists. */
    QString currentLinkId() const { return m_currentLinkId; }
    /** The link the form edits, else the preferred one; empty when neither exists. */
    SupplierProductLink currentOrPreferredLink() const;
    /** The preferred link, which the form shows first; it becomes the current link. */
    SupplierProductLink openPreferredLink();
    /** The preferred link id of the ingredient's entry. */
    QString preferredLinkId() const;
    bool applied() const { return m_applied; }
    /** Cost per g, ml or piece to write into the inventory item. */
    double newInventoryCost() const { return m_newInventoryCost; }
    bool checkInProgress() const { return m_checkInProgress; }

    // --- what the dialog shows ---------------------------------------------------
    /** "€1.00/kg": the inventory cost per kg, l or unit. */
    QString currentCostText() const;
    QList<PriceLinkTableRow> linkTableRows() const;
    /** The history lines, or the one "No price history yet." line. */
    QStringList historyLines() const;
    /** The offers of the last check as the variant selector lists them. */
    QStringList offerLabels() const;
    /** The product title of the offer in the form; empty when none. */
    QString productTitle() const { return m_productTitle; }
    /** "Checked: …" of the link's last success; empty when it never succeeded. */
    static QString lastCheckedToolTip(const SupplierProductLink &link);
    PriceDialogPreview preview(const PriceDialogFields &fields) const;
    /** `shown` with the "currency could not be determined" notice where it belongs. */
    QString statusWithCurrencyNotice(const QString &shown) const;

    // --- currency ----------------------------------------------------------------
    /** The link's currency in the form; none for an old link without a code (the selector's choice stands). */
    std::optional<PriceCurrencyChoice> takeLinkCurrency(const SupplierProductLink &link);
    /** The user picked an entry of the currency selector. */
    void chooseCurrency(bool placeholder);
    QString effectiveCurrency(const QString &selectedCurrency) const;
    CurrencyProvenance effectiveCurrencyProvenance(const QString &selectedCurrency) const;

    // --- commands ------------------------------------------------------------------
    /** The user changed the price or the pack by hand: the form is a manual price now. */
    void editFields();
    /** Writes the form into its link (made when none exists; preferred when the entry has none). */
    void saveForm(const PriceDialogFields &fields);
    /** The form moves to link `id`, the old link saved first; false when it is the form's link already. */
    bool selectLink(const QString &id, const PriceDialogFields &fields);
    /** Drops the offers of the last check. */
    void forgetOffers();
    /** Offer `index` fills the form. */
    PriceCandidateFill chooseOffer(int index);
    /** Whether one more link may be added; else `refusal` says why. */
    bool canAddLink(QString *refusal) const;
    /** Adds a link named `name` for `address` and makes it the form's; false with `refusal` when refused. */
    bool addLink(const QString &name, const QString &address, const PriceDialogFields &fields, QString *refusal);
    /** Removes link `id`; the form moves to the preferred link (none when it was the last). */
    bool removeLink(const QString &id);
    void setPreferredLink(const QString &id, const PriceDialogFields &fields);
    /**
     * Starts a check of the form's product URL: the request id for the service; 0 with
     * `refusal` when no URL. The link keeps the address checked (a first check makes the
     * link from the form); its other fields change only by what the check finds.
     */
    quint64 startCheck(const PriceDialogFields &fields, QString *refusal);
    /** Makes every later outcome stale (the dialog closes). */
    void cancelCheck() { ++m_requestCounter; }
    /** The outcome answers the latest request (0: an answer outside any request). */
    bool acceptsOutcome(const SupplierPriceCheckOutcome &outcome) const;
    /** Records the check on the link and takes its offers; among several, the one of the form's pack is chosen. */
    PriceCheckFinish finishCheck(const SupplierPriceCheckOutcome &outcome, const PriceDialogFields &fields);
    PriceApplyStep prepareApply(const PriceDialogFields &fields);
    /** The inventory half of `apply`; without one only the store is changed. */
    void setInventoryApply(InventoryApply apply) { m_inventoryApply = std::move(apply); }
    /**
     * Applies the confirmed price: the link, its history and the inventory item
     * (`setInventoryApply`) change and are written as one change; `applied` becomes
     * true once that write landed. A failed write is returned (its message says why)
     * and `applied` stays false.
     */
    OperationStatus apply(const PriceDialogFields &fields);

private:
    const SupplierPriceIntelligenceStore *store() const { return m_store.isValid() ? m_store.store : nullptr; }
    void changeStore(const SupplierPriceStoreAccess::Change &change);
    PriceCurrencyChoice takeDetectedCurrency(const QString &code, CurrencyProvenance provenance);
    bool linkIsPreferred(const SupplierProductLink &link) const;
    int offerIndex(int variantIndex) const;
    bool offerUnavailable(int variantIndex) const;
    SupplierPriceSourceType sourceType(int variantIndex) const;
    SupplierPriceObservation observation(const PriceDialogPreview &preview, const PriceDialogFields &fields,
                                         bool applied) const;
    /** The form's product URL becomes its link's before a check; no link yet: the form makes one. */
    void recordCheckedAddress(const PriceDialogFields &fields);
    /** Writes the attempt into the form's link; the link's id, empty when there is none. */
    QString recordCheckOnCurrentLink(SupplierPriceCheckStatus status, const QDateTime &time, const QString &detail);

    PriceIntelligenceDialogContext m_context;
    SupplierPriceStoreAccess m_store;
    InventoryApply m_inventoryApply;
    const AppSettings *m_settings = nullptr;

    QString m_currentLinkId;
    QString m_detectedCurrency;
    CurrencyProvenance m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
    bool m_currencyFromSource = false;
    SupplierPriceCandidates m_candidates;
    QString m_variantLabel;
    QString m_productCode;
    QString m_productTitle;
    bool m_applied = false;
    double m_newInventoryCost = 0.0;
    bool m_checkInProgress = false;
    /** The last check failed and the form was not edited since (Apply waits). */
    bool m_lastCheckFailed = false;
    bool m_priceFromCheck = false;
    bool m_manuallyEdited = false;
    quint64 m_requestCounter = 0;
};
