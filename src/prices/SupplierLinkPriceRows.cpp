/*
 * Turns stored supplier links into display rows and marks the cheapest ones. The single-row
 * builder copies the link's data, settles its texts and decides whether its price can be compared;
 * the list builder runs it over the links, then groups the comparable rows by currency and pack
 * unit family to set `lowestKnownPrice`. A row's index equals its link's index throughout, and the
 * grouping relies on that.
 */
#include "prices/SupplierLinkPriceRows.h"

#include "prices/PriceIntelligenceStatusPresenter.h"
#include "prices/extraction/PackSizes.h"

#include <algorithm>
#include <cmath>

namespace {

// Rejects Missing and numbers outside 0 to LegacyUnknown, since an int cast into the enum can hold
// a value that no enumerator names.
bool knownProvenance(CurrencyProvenance provenance)
{
    const int code = int(provenance);
    return code >= 0 && code <= int(CurrencyProvenance::LegacyUnknown) && provenance != CurrencyProvenance::Missing;
}

// Equal to about twelve significant digits, as Qt's fuzzy compare of doubles.
bool fuzzyEqual(double p, double m)
{
    // Adding 1.0 keeps the test usable at 0 and makes it nearly absolute for small prices: 0.0125
    // and 0.0125000000001 differ by 1e-13, scaled to 0.1, which is below 1.0125, so they count as
    // equal.
    return std::abs((p + 1.0) - (m + 1.0)) * 1e12 <= std::min(std::abs(p + 1.0), std::abs(m + 1.0));
}

} // namespace

bool isPricedSupplierLink(const SupplierProductLink &link)
{
    return link.lastNormalizedPrice > 0.0 && link.lastSuccessfulPrice > 0.0 && link.preferredPackAmount > 0.0
           && !link.preferredPackUnit.trimmed().isEmpty() && !link.currency.trimmed().isEmpty();
}

SupplierLinkPriceRow buildSupplierLinkPriceRow(const SupplierProductLink &link, const QString &preferredLinkId)
{
    SupplierLinkPriceRow row;
    row.linkId = link.linkId;
    row.ingredientId = link.ingredientId;
    row.supplierName = link.supplierName;
    row.lastSuccessfulPrice = link.lastSuccessfulPrice;
    row.currencyProvenance = link.currencyProvenance;
    row.lastCheckedAt = link.lastCheckedAt;
    row.lastCheckedText = PriceIntelligenceStatusPresenter::lastCheckedText(link);
    row.lastCheckStatus = link.lastCheckStatus;
    row.hasLastCheckStatus = link.hasLastCheckStatus;
    row.productUrl = link.productUrl;
    row.currency = link.currency.trimmed().toUpper();
    if (link.preferredPackAmount > 0.0 && !link.preferredPackUnit.trimmed().isEmpty())
        row.packageText = QStringLiteral("%1 %2").arg(QString::number(link.preferredPackAmount, 'g', 6),
                                                      link.preferredPackUnit);
    if (link.hasLastCheckStatus)
        row.statusText = link.lastCheckStatus == SupplierPriceCheckStatus::Ok
                             ? PriceIntelligenceStatusPresenter::kindLabel(PriceStatusKind::Checked)
                             : PriceIntelligenceStatusPresenter::failureText(link.lastCheckStatus,
                                                                            link.lastCheckDetail);
    else
        row.statusText = PriceIntelligenceStatusPresenter::kindLabel(link.lastCheckedAt.isValid()
                                                                         ? PriceStatusKind::Checked
                                                                         : PriceStatusKind::NeverChecked);
    // Either source is enough: the link's own flag, or a match with a non-empty preferred id.
    row.preferred = link.preferred || (!preferredLinkId.isEmpty() && link.linkId == preferredLinkId);

    double baseAmount = 0.0;
    QString baseUnit;
    // The first failing test names the reason, so the order matters: a blank pack unit wins over
    // an unknown currency, and both win over a missing price. A link with a unit but a pack amount
    // of 0 fails in `isPricedSupplierLink` and becomes NotPriced. Outside the last branch
    // `comparable` stays false and `normalizedPrice` 0.
    if (link.preferredPackUnit.trimmed().isEmpty())
        row.comparability = PriceComparability::PackSizeMissing;
    else if (row.currency.isEmpty() || !knownProvenance(link.currencyProvenance))
        row.comparability = PriceComparability::CurrencyUnknown;
    else if (!isPricedSupplierLink(link))
        row.comparability = PriceComparability::NotPriced;
    else if (!packAmountToBaseUnit(link.preferredPackAmount, link.preferredPackUnit, &baseAmount, &baseUnit))
        row.comparability = PriceComparability::PackSizeMissing;
    else {
        row.comparability = PriceComparability::Comparable;
        row.comparable = true;
        row.normalizedPrice = link.lastNormalizedPrice;
        row.baseUnit = baseUnit;
        const QString shownUnit = isVolumePackUnit(link.preferredPackUnit) ? QStringLiteral("l")
                                  : isCountPackUnit(link.preferredPackUnit) ? QStringLiteral("unit")
                                                                            : QStringLiteral("kg");
        // With base unit g, a stored 0.0125 EUR is multiplied by 1000 and shown as "EUR
        // 12.5000/kg".
        row.unitPriceText = QStringLiteral("%1 %2/%3").arg(
            row.currency, QString::number(pricePerKgOrLitre(link.lastNormalizedPrice, baseUnit), 'f', 4), shownUnit);
    }
    return row;
}

QList<SupplierLinkPriceRow> buildSupplierLinkPriceRows(const QList<SupplierProductLink> &links,
                                                        const QString &preferredLinkId)
{
    QList<SupplierLinkPriceRow> rows;
    rows.reserve(links.size());
    for (const SupplierProductLink &link : links)
        rows.append(buildSupplierLinkPriceRow(link, preferredLinkId));
    QList<bool> grouped(rows.size(), false);
    for (qsizetype head = 0; head < rows.size(); ++head) {
        if (!rows.at(head).comparable || grouped.at(head))
            continue;
        QList<qsizetype> members{head};
        grouped[head] = true;
        const QString headUnit = links.at(head).preferredPackUnit;
        for (qsizetype j = head + 1; j < rows.size(); ++j) {
            // Candidates are compared with the group's head alone. `row.currency` is already
            // trimmed and upper-cased, so " eur" and "EUR" meet in one group.
            if (!rows.at(j).comparable || grouped.at(j) || rows.at(j).currency != rows.at(head).currency
                || !packUnitsComparable(links.at(j).preferredPackUnit, headUnit))
                continue;
            members.append(j);
            grouped[j] = true;
        }
        // The minimum must be known before marking starts. With 0.0125 and 0.0100 in one group the
        // second is marked; ties are all marked, and a row alone in its group is its own lowest.
        double lowest = rows.at(head).normalizedPrice;
        for (qsizetype member : std::as_const(members))
            lowest = std::min(lowest, rows.at(member).normalizedPrice);
        for (qsizetype member : std::as_const(members)) {
            if (fuzzyEqual(rows.at(member).normalizedPrice, lowest))
                rows[member].lowestKnownPrice = true;
        }
    }
    return rows;
}
