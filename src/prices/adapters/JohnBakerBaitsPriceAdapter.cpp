/*
 * Reads a WooCommerce product page and keeps only the packages sold without an optional hookbait.
 * The shared variation parser produces the candidates first; parse then reads the same page's
 * data-product_variations attribute again to see which variations decline the add-on. The two
 * readings are joined by variation id. When no variation has a hookbait attribute, the shared
 * parser's result is passed on unchanged.
 */
#include "prices/adapters/JohnBakerBaitsPriceAdapter.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/WooCommerceVariations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kSource = QStringLiteral("JohnBakerBaitsPriceAdapter");

struct AttributePatterns
{
    // The value ends at the next quote of the kind that opened it, so quotes of that kind inside
    // the JSON must be written as entities.
    QRegularExpression doubleQuoted{QStringLiteral("(?is)\\bdata-product_variations\\s*=\\s*\"([^\"]*)\"")};
    QRegularExpression singleQuoted{QStringLiteral("(?is)\\bdata-product_variations\\s*=\\s*'([^']*)'")};
};

const AttributePatterns &patterns()
{
    static const AttributePatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// The ampersand has to be decoded last. "&amp;quot;" then becomes the literal text "&quot;";
// decoded first, it would turn into a bare quote and end the JSON string early.
QString decodeVariationAttributeEntities(QString text)
{
    text.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    text.replace(QLatin1String("&#034;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return text;
}

// Returns an empty string when neither quoting style is found. That does not parse as a JSON
// array, so parse reports it as malformed data.
QString readProductVariationsAttribute(const QString &page)
{
    QRegularExpressionMatch match = patterns().doubleQuoted.match(page);
    if (!match.hasMatch())
        match = patterns().singleQuoted.match(page);
    return match.hasMatch() ? decodeVariationAttributeEntities(match.captured(1)).trimmed() : QString();
}

// The whole value must match after trimming and lower-casing: "No" declines the hookbait, while
// "no-mix" does not. An empty value does not count as declining either.
bool isHookbaitFreeChoice(const QString &value)
{
    const QString choice = value.trimmed().toLower();
    return choice == QLatin1String("no") || choice == QLatin1String("none") || choice == QLatin1String("no-thanks")
           || choice == QLatin1String("without-hookbait-mix");
}

} // namespace

QString JohnBakerBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("John Baker Baits");
}

bool JohnBakerBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::JohnBakerBaits));
}

QStringList JohnBakerBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("woocommerce_data_product_variations"),
            QStringLiteral("standalone_package_excludes_optional_addon"), QStringLiteral("mass_and_volume_variants"),
            QStringLiteral("gbp"), QStringLiteral("availability")};
}

SupplierPriceCheckStatus JohnBakerBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                           QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    ShopParseResult parsed = parseWooCommerceVariations(body, kSource);
    // Failures of the shared parser go back as they are; the add-on filter applies only to a list
    // that was read successfully.
    if (parsed.status != S::Ok && parsed.status != S::MultipleVariants) {
        candidates = std::move(parsed.candidates);
        diagnostic = parsed.diagnostic;
        return parsed.status;
    }
    const QJsonDocument document =
        QJsonDocument::fromJson(readProductVariationsAttribute(QString::fromUtf8(body)).toUtf8());
    if (!document.isArray()) {
        candidates.clear();
        diagnostic = kSource + QLatin1String(": malformed variation data");
        return S::MalformedData;
    }
    bool hasAddOn = false;
    QSet<QString> hookbaitFree;
    const QJsonArray variations = document.array();
    for (const QJsonValue &value : variations) {
        if (!value.isObject())
            continue;
        const QJsonObject variation = value.toObject();
        const QJsonObject attributes = variation.value(QLatin1String("attributes")).toObject();
        bool declines = false;
        bool hasKey = false;
        for (auto it = attributes.begin(); it != attributes.end(); ++it) {
            // The attribute key is matched by substring, so a key such as "attribute_hookbait-mix"
            // is recognised whatever surrounds the word.
            if (!it.key().contains(QLatin1String("hookbait"), Qt::CaseInsensitive))
                continue;
            hasKey = true;
            declines = isHookbaitFreeChoice(it.value().isString() ? it.value().toString() : QString());
        }
        // One variation with the attribute switches the filter on for the whole page. Variations
        // without the attribute are then dropped as well, since only those that decline it are
        // kept.
        hasAddOn = hasAddOn || hasKey;
        const QJsonValue id = variation.value(QLatin1String("variation_id"));
        // Only a positive numeric id can be matched later; a missing id or one written as a string
        // becomes 0 and is not added to the set.
        const qint64 variationId = id.isDouble() ? qint64(id.toDouble()) : 0;
        if (hasKey && declines && variationId > 0)
            hookbaitFree.insert(QString::number(variationId));
    }
    if (!hasAddOn) {
        candidates = std::move(parsed.candidates);
        diagnostic = parsed.diagnostic;
        return parsed.status;
    }
    SupplierPriceCandidates kept;
    for (SupplierPriceCandidate candidate : std::as_const(parsed.candidates)) {
        // The ids are compared as decimal text, the form in which the set was filled.
        if (!hookbaitFree.contains(candidate.id))
            continue;
        candidate.label += QStringLiteral(" — base mix only");
        kept.append(candidate);
    }
    // Without a standalone price the page fails, so a price that includes the add-on is not passed
    // off as that of the base mix.
    if (kept.isEmpty()) {
        candidates.clear();
        diagnostic = kSource + QLatin1String(": no itemized standalone base-mix price");
        return S::MultipleVariantsNoItemizedOffers;
    }
    candidates = std::move(kept);
    diagnostic = kSource + QLatin1String(": optional hookbait add-on excluded");
    // The status is worked out again from the kept list: one size with and without hookbait
    // arrives as two candidates and leaves as one, which is Ok.
    return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
}
