/*
 * Delegates the page to the shared WooCommerce variation reader and decides what to report when
 * that reader finds no price. Results other than NoPrice are handed on unchanged. For NoPrice, the
 * page is searched for signs of a price range, which selects between two refusal statuses, both
 * with an empty candidate list.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/WooCommerceVariations.h"

#include <QRegularExpression>

namespace {

const QString kName = QStringLiteral("BoilieDesignIngredientsPriceAdapter");

// Matches either visible text such as "Vanaf € 5" or structured data whose type is AggregateOffer.
// A digit must follow the currency mark, so the word "from" alone does not count.
const QRegularExpression &fromPricePattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?i)\\b(?:vanaf|from)\\s*(?:€|&euro;|eur)\\s*\\d|\"@type\"\\s*:\\s*\"AggregateOffer\"")); // thread-safe one-time initialisation
    return pattern;
}

} // namespace

QString BoilieDesignIngredientsPriceAdapter::displayName() const
{
    return QStringLiteral("BoilieDesign Ingredients");
}

bool BoilieDesignIngredientsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::BoilieDesignIngredients));
}

QStringList BoilieDesignIngredientsPriceAdapter::policyTags() const
{
    return {QStringLiteral("woocommerce_data_product_variations"), QStringLiteral("mass_and_volume_variants"),
            QStringLiteral("dutch_english_from_price_fail_closed"), QStringLiteral("dosage_not_package"),
            QStringLiteral("eur"), QStringLiteral("availability")};
}

SupplierPriceCheckStatus BoilieDesignIngredientsPriceAdapter::parse(const QByteArray &body,
                                                                    SupplierPriceCandidates &candidates,
                                                                    QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    ShopParseResult parsed = parseWooCommerceVariations(body, kName);
    // Failures other than NoPrice also leave here, together with the diagnostic the shared reader
    // gave them.
    if (parsed.status != S::NoPrice) {
        candidates = std::move(parsed.candidates);
        diagnostic = parsed.diagnostic;
        return parsed.status;
    }
    // A price range is no package price; both refusals keep the generic reader away.
    if (fromPricePattern().match(QString::fromUtf8(body)).hasMatch()) {
        diagnostic = kName + QLatin1String(": Vanaf/From without itemized variations");
        return S::MultipleVariantsNoItemizedOffers;
    }
    diagnostic = kName + QLatin1String(": no owning itemized product variations");
    return S::AdapterParseFailed;
}
