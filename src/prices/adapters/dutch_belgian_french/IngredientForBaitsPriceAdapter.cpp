/*
 * Lifts the variant list out of the page's variant picker and feeds it to the shared Shopify
 * reader. The page is searched for the picker's JSON script, the variants are joined with the page
 * title into a product object, and that object is wrapped in a script element of its own. The
 * shared reader thus sees only this product's data and supplies the candidates, diagnostic and
 * status. Challenge pages, broken JSON and an empty variant list are refused before that step.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/ShopifyProductJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QString kName = QStringLiteral("IngredientForBaitsPriceAdapter");

struct Patterns
{
    // Captures the content of the first JSON script that follows an opening variant-radios or
    // variant-selects tag. The lazy matches stop at the nearest script and at its first closing
    // tag.
    QRegularExpression variantScript{QStringLiteral(
        "(?is)<variant-(?:radios|selects)\\b[^>]*>.*?<script\\b[^>]*type\\s*=\\s*[\"']application/json[\"'][^>]*>(.*?)"
        "</script>")};
    QRegularExpression titleHeading{
        QStringLiteral("(?is)<h1\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct__title\\b[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression tag{QStringLiteral("(?is)<[^>]+>")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Accepts either a bare array of variants or an object with a "variants" array. An empty result
// has two meanings, told apart by malformed: false when there is no script or the array is empty,
// true when the JSON does not parse or the object holds no variants.
QJsonArray ingredientForBaitsVariants(const QString &page, bool *malformed)
{
    *malformed = false;
    const QRegularExpressionMatch match = patterns().variantScript.match(page);
    if (!match.hasMatch())
        return QJsonArray();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(match.captured(1).trimmed().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        *malformed = true;
        return QJsonArray();
    }
    if (document.isArray())
        return document.array();
    if (document.isObject()) {
        // toArray gives an empty array for a missing key as well as for a value of another type,
        // so both end up flagged as malformed.
        const QJsonArray variants = document.object().value(QLatin1String("variants")).toArray();
        *malformed = variants.isEmpty();
        return variants;
    }
    return QJsonArray();
}

// Falls back to the first h1 if none carries the product title class. Returns an empty string when
// the page has no heading, and the product object then gets an empty title.
QString ingredientForBaitsTitle(const QString &page)
{
    QRegularExpressionMatch match = patterns().titleHeading.match(page);
    if (!match.hasMatch())
        match = patterns().heading.match(page);
    if (!match.hasMatch())
        return QString();
    QString title = match.captured(1);
    title.replace(patterns().tag, QStringLiteral(" "));
    return title.simplified();
}

} // namespace

QString IngredientForBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("Ingredient For Baits");
}

bool IngredientForBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::IngredientForBaits));
}

QStringList IngredientForBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("shopify_variant_json"), QStringLiteral("package_variant_price"), QStringLiteral("eur"),
            QStringLiteral("availability")};
}

SupplierPriceCheckStatus IngredientForBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                               QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    bool malformed = false;
    const QJsonArray variants = ingredientForBaitsVariants(page, &malformed);
    // Has to come before the isEmpty check, because a malformed script also returns an empty array
    // and would be reported as a page without variants.
    if (malformed) {
        diagnostic = kName + QLatin1String(": malformed variant JSON");
        return S::MalformedData;
    }
    if (variants.isEmpty()) {
        diagnostic = kName + QLatin1String(": no product-owned variants");
        return S::MultipleVariantsNoItemizedOffers;
    }
    // The picker's variants become the product JSON the shared Shopify reader knows.
    const QJsonObject product{{QStringLiteral("title"), ingredientForBaitsTitle(page)},
                              {QStringLiteral("variants"), variants}};
    // Serialising through QJsonDocument takes care of quoting, so a title containing quotation
    // marks still forms valid JSON.
    const QByteArray synthetic = QByteArrayLiteral("<script type=\"application/json\" id=\"ProductJson-ifb\">")
                                 + QJsonDocument(product).toJson(QJsonDocument::Compact) + QByteArrayLiteral("</script>");
    ShopifyProductJsonOptions options;
    // Gives the shared reader this adapter's name to work under.
    options.sourceName = kName;
    ShopParseResult parsed = parseShopifyProductJson(synthetic, options);
    // Only the candidates are moved out, so the diagnostic and status of parsed can still be read
    // afterwards.
    candidates = std::move(parsed.candidates);
    diagnostic = parsed.diagnostic;
    return parsed.status;
}
