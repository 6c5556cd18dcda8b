#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct Patterns
{
    QRegularExpression priceHolder{QStringLiteral(
        "(?is)price-final-holder[^>]*parameter-dependent[^>]*\\b(\\d+)-(\\d+)\\b[^>]*>\\s*([^<]{1,40})")};
    QRegularExpression name{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']name[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression sku{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']sku[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression option{
        QStringLiteral("(?is)<option\\b[^>]*value\\s*=\\s*[\"'](\\d+)[\"'][^>]*>\\s*([^<]{1,64})\\s*</option>")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString decodeRolledBaitsEntities(QString text)
{
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&#8364;"), QStringLiteral("€"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

QString RolledBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("Rolled Baits");
}

bool RolledBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::RolledBaits));
}

QStringList RolledBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("shoptet_gebinde_variants"), QStringLiteral("parameter_dependent_package_prices")};
}

SupplierPriceCheckStatus RolledBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                        QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopAccessBlockPattern().match(page).hasMatch()) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    // A later price element of the same value id wins.
    QHash<QString, double> prices;
    QRegularExpressionMatchIterator holders = patterns().priceHolder.globalMatch(page);
    while (holders.hasNext()) {
        const QRegularExpressionMatch match = holders.next();
        double price = 0.0;
        if (parsePlainPriceNumber(decodeRolledBaitsEntities(match.captured(3)), &price))
            prices.insert(match.captured(2), price);
    }
    const QRegularExpressionMatch nameMatch = patterns().name.match(page);
    const QString productName =
        nameMatch.hasMatch() ? decodeRolledBaitsEntities(nameMatch.captured(1)).simplified() : QString();
    const QRegularExpressionMatch skuMatch = patterns().sku.match(page);
    const QString sku = skuMatch.hasMatch() ? skuMatch.captured(1).trimmed() : QString();

    QRegularExpressionMatchIterator options = patterns().option.globalMatch(page);
    while (options.hasNext()) {
        const QRegularExpressionMatch match = options.next();
        const QString text = decodeRolledBaitsEntities(match.captured(2)).simplified();
        // "Bitte wählen" and "Choose" are placeholders, not packages.
        if (text.contains(QStringLiteral("wählen"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("choose"), Qt::CaseInsensitive))
            continue;
        const QString valueId = match.captured(1);
        const auto price = prices.constFind(valueId);
        if (price == prices.constEnd())
            continue;
        double amount = 0.0;
        QString unit;
        if (!SupplierPriceExtraction::parsePackSize(text, &amount, &unit))
            continue;
        SupplierPriceCandidate candidate;
        candidate.id = valueId;
        candidate.label = shopPackLabel(amount, unit);
        candidate.productName = productName;
        candidate.sku = sku;
        candidate.productCode = sku;
        candidate.price = *price;
        // The shop sells in euros only.
        candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::SymbolDerived);
        candidate.packAmount = amount;
        candidate.packUnit = unit;
        candidate.packSizeKnown = true;
        candidate.source = QStringLiteral("RolledBaitsPriceAdapter");
        candidate.confidence = 0.9;
        candidate.priceOrigin = SupplierPriceOrigin::Stated;
        candidate.offerKind = SupplierOfferKind::DistinctPackage;
        candidate.sourceOrder = int(candidates.size());
        candidates.append(candidate);
    }
    if (candidates.isEmpty()) {
        diagnostic = QStringLiteral("No Shoptet Gebinde↔price bindings");
        return S::MultipleVariantsNoItemizedOffers;
    }
    diagnostic = QStringLiteral("Shoptet Gebinde package variants");
    return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
}
