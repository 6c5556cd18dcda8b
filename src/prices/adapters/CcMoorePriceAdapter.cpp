/*
 * Sorts a page of one shop into a status and a diagnostic, and adds no price candidate on any
 * path. The checks in parse run in a fixed order: access block, itemized price markers, weight
 * variant markers, then no evidence at all. The first check that matches decides, so the order
 * matters for a page that carries several kinds of marker.
 */
#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"

#include <QRegularExpression>

namespace {

struct Patterns
{
    // The option needs a non-empty data-price and a text that starts with a digit: a "5 kg" option
    // matches, a "Choose size" placeholder does not.
    QRegularExpression optionDataPrice{
        QStringLiteral("(?is)<option[^>]*data-price\\s*=\\s*[\"'][^\"']+[\"'][^>]*>\\s*\\d")};
    QRegularExpression combinations{QStringLiteral("(?i)\\bcombinations\\s*[:=]\\s*\\{")};
    // At most 200 characters without an opening brace may lie between the type and the price, so a
    // price inside a nested object does not count.
    QRegularExpression jsonOffer{QStringLiteral("(?is)\"@type\"\\s*:\\s*\"Offer\"[^\\{]{0,200}\"price\"\\s*:\\s*\"?\\d")};
    QRegularExpression variantSelector{
        QStringLiteral("(?is)product-variants|name\\s*=\\s*[\"']group\\[\\d+\\][\"']|data-product-attribute\\s*=")};
    QRegularExpression weightOption{QStringLiteral("(?i)<option[^>]*>\\s*\\d+(?:[.,]\\d+)?\\s*(?:kg|g|ml|l)\\s*<")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

bool hasItemizedPriceMarkers(const QString &page)
{
    return patterns().optionDataPrice.match(page).hasMatch() || patterns().combinations.match(page).hasMatch()
           || patterns().jsonOffer.match(page).hasMatch();
}

bool hasWeightVariantMarkers(const QString &page)
{
    return patterns().variantSelector.match(page).hasMatch() || patterns().weightOption.match(page).hasMatch();
}

} // namespace

QString CcMoorePriceAdapter::displayName() const
{
    return QStringLiteral("CC Moore");
}

bool CcMoorePriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::CcMoore));
}

QStringList CcMoorePriceAdapter::policyTags() const
{
    return {QStringLiteral("exact_host"), QStringLiteral("fail_closed_without_itemized_prices"),
            QStringLiteral("gbp_expected_when_public")};
}

SupplierPriceCheckStatus CcMoorePriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                    QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopAccessBlockPattern().match(page).hasMatch()) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    if (hasItemizedPriceMarkers(page)) {
        diagnostic = QStringLiteral("CC Moore: itemized price markers present but dedicated combination parser not "
                                    "implemented — EVIDENCE_REQUIRED");
        return S::EvidenceRequired;
    }
    // A size selector shows that packs exist but not which price belongs to which, hence
    // EvidenceRequired instead of NoPrice.
    if (hasWeightVariantMarkers(page)) {
        diagnostic =
            QStringLiteral("CC Moore: weight variants without public itemized pack↔price (DYNAMIC_PRICE_EVIDENCE_REQUIRED)");
        return S::EvidenceRequired;
    }
    diagnostic = QStringLiteral("CC Moore: no public itemized pack↔price evidence");
    return S::NoPrice;
}
