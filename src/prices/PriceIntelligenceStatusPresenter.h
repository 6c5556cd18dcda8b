#pragma once

#include "prices/SupplierPriceIntelligenceStore.h"

#include <QDateTime>
#include <QString>

/** The price state of one ingredient, as every price view tells it. */
enum class PriceStatusKind : int {
    NotLinked = 0,
    NeverChecked = 1,
    EvidenceRequired = 2,
    CheckFailed = 3,
    NeedsReview = 4,
    CurrencyMismatch = 5,
    Unavailable = 6,
    PriceChanged = 7,
    MatchesInventory = 8,
    Checked = 9,
};

/** What is known of one ingredient's supplier price: its preferred link and the inventory side. */
struct SupplierPriceStatusSnapshot
{
    /** The ingredient has a usable preferred link. */
    bool linked = false;
    /** A copy of the preferred link. */
    SupplierProductLink link;
    /** Usable links other than the preferred one. */
    int otherLinkCount = 0;
    /** Inventory cost per g, ml or piece. */
    double inventoryCost = 0.0;
    QString inventoryUnit;
    QString inventoryCurrency;
};

/** The kind, a one-line label (with the check's age) and detail lines joined by "\n". */
struct PriceStatusPresentation
{
    PriceStatusKind kind = PriceStatusKind::NotLinked;
    QString label;
    QString details;
};

/** A link with an id and a product address. */
bool isUsableSupplierLink(const SupplierProductLink &link);

/** The snapshot of `ingredientId` from `store` (read only) and the inventory's cost, unit and currency. */
SupplierPriceStatusSnapshot buildSupplierPriceStatus(const QString &ingredientId,
                                                     const SupplierPriceIntelligenceStore &store,
                                                     double inventoryCost, const QString &inventoryUnit,
                                                     const QString &inventoryCurrency);

/** 0 for the kinds that need attention, 1 never checked, 3 not linked, 2 the rest. */
int priceStatusSortRank(PriceStatusKind kind);
/** The kinds of rank 0. */
bool priceStatusNeedsAttention(PriceStatusKind kind);

/**
 * Texts of the price states (context "PriceIntelligenceStatusPresenter").
 * Ages are measured against the injectable clock; `locale` writes the money
 * amounts of the detail lines.
 */
namespace PriceIntelligenceStatusPresenter {

PriceStatusPresentation describe(const SupplierPriceStatusSnapshot &snapshot, const QLocale &locale);
QString kindLabel(PriceStatusKind kind);
/** "Just now", "%1 minutes ago", "%1 hours ago", "%1 days ago"; "—" for an invalid time. */
QString relativeAge(const QDateTime &time);
/**
 * The "last checked" text of a link: the age of its last successful check;
 * when the last attempt found no price, that attempt is named as failed
 * beside it ("Failed: Just now" when no check has succeeded); "—" for a link
 * never checked.
 */
QString lastCheckedText(const SupplierProductLink &link);
/** "now", "%1m", "%1h", "%1d"; empty for an invalid time. */
QString shortAge(const QDateTime &time);
/** "%1 %2": the amount with two decimals in `locale`, the code upper-cased, or "—" without one. */
QString moneyText(double amount, const QString &currency, const QLocale &locale);
/** The host of an address, else its first 80 characters. */
QString productHostText(const QString &productUrl);
/** The user message of a check status. */
QString failureMessage(SupplierPriceCheckStatus status);
/**
 * The user message of a failed check with its detail: the shop's HTTP answer in
 * words ("The shop answered: page not found (404)") and, for a refused address,
 * the rule it broke; every other status as `failureMessage`. Every view of a
 * failed check (dialog, table row, dashboard, bulk summary) words it here.
 */
QString failureText(SupplierPriceCheckStatus status, const QString &detail);

} // namespace PriceIntelligenceStatusPresenter
