#pragma once

#include "prices/SupplierPriceIntelligenceStore.h"

#include <QList>
#include <QString>

/** Why a link's price can or cannot be compared with the others. */
enum class PriceComparability : int {
    Comparable = 0,
    NotPriced = 1,
    PackSizeMissing = 2,
    CurrencyUnknown = 5,
};

/** One supplier link as the price dialog's link table shows it. */
struct SupplierLinkPriceRow
{
    QString linkId;
    QString ingredientId;
    QString supplierName;
    /** "%1 %2" of the preferred pack. */
    QString packageText;
    double lastSuccessfulPrice = 0.0;
    /** Per base unit, when comparable. */
    double normalizedPrice = 0.0;
    QString baseUnit;
    /** "EUR 12.5000/kg", when comparable. */
    QString unitPriceText;
    QString currency;
    CurrencyProvenance currencyProvenance = CurrencyProvenance::Missing;
    QDateTime lastCheckedAt;
    /** The age of the last success, with a failed last attempt named beside it. */
    QString lastCheckedText;
    SupplierPriceCheckStatus lastCheckStatus = SupplierPriceCheckStatus::Ok;
    bool hasLastCheckStatus = false;
    QString statusText;
    bool preferred = false;
    bool comparable = false;
    /** The lowest price per base unit among the links it can be compared with. */
    bool lowestKnownPrice = false;
    PriceComparability comparability = PriceComparability::NotPriced;
    QString productUrl;
};

/** Price, normalized price and pack above 0, pack unit and currency not blank. */
bool isPricedSupplierLink(const SupplierProductLink &link);

/** One row, without the lowest-price mark. */
SupplierLinkPriceRow buildSupplierLinkPriceRow(const SupplierProductLink &link, const QString &preferredLinkId);

/**
 * One row per link, in order; among rows of one currency and unit family the
 * cheapest per base unit (equal to 12 significant digits) are marked.
 */
QList<SupplierLinkPriceRow> buildSupplierLinkPriceRows(const QList<SupplierProductLink> &links,
                                                        const QString &preferredLinkId);
