#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kSource = QStringLiteral("CarpCompanyPriceAdapter");

struct Patterns
{
    QRegularExpression wholePart{QStringLiteral(
        "(?i)^\\s*\\d+(?:[.,]\\d+)?\\s*(?:kg|kilograms?|g|gms?|grams?|ml|millilit(?:er|re)s?|l|lit(?:er|re)s?)\\s*$")};
    QRegularExpression inName{QStringLiteral(
        "(?i)\\b\\d+(?:[.,]\\d+)?\\s*(?:kg|kilograms?|g|gms?|grams?|ml|millilit(?:er|re)s?|l|lit(?:er|re)s?)\\b")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

bool readOfferPrice(const QJsonObject &offer, double *price)
{
    const QJsonValue value = offer.value(QLatin1String("price"));
    double number = 0.0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    if (!std::isfinite(number) || !(number > 0.0))
        return false;
    *price = number;
    return true;
}

bool parseMassOrVolumePack(const QString &name, double *amount, QString *unit)
{
    int found = 0;
    double partAmount = 0.0;
    QString partUnit;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        double a = 0.0;
        QString u;
        if (patterns().wholePart.match(part).hasMatch() && SupplierPriceExtraction::parsePackSize(part, &a, &u)) {
            ++found;
            partAmount = a;
            partUnit = u;
        }
    }
    if (found == 1) {
        *amount = partAmount;
        *unit = partUnit;
        return true;
    }
    if (found > 1)
        return false; // the name states more than one size
    QRegularExpressionMatchIterator matches = patterns().inName.globalMatch(name);
    int count = 0;
    while (matches.hasNext() && count < 2) {
        matches.next();
        ++count;
    }
    return count == 1 && SupplierPriceExtraction::parsePackSize(name, amount, unit);
}

} // namespace

QString CarpCompanyPriceAdapter::displayName() const
{
    return QStringLiteral("Carp Company");
}

bool CarpCompanyPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::CarpCompany));
}

QStringList CarpCompanyPriceAdapter::policyTags() const
{
    return {QStringLiteral("shopify_productgroup_variants"), QStringLiteral("logical_identity_and_physical_package"),
            QStringLiteral("grouped_mass_and_liquid_variants"), QStringLiteral("gbp"), QStringLiteral("availability")};
}

SupplierPriceCheckStatus CarpCompanyPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                        QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = kSource + QLatin1String(": access verification page");
        return S::AccessVerificationRequired;
    }
    QList<QJsonObject> groups;
    bool malformedGroup = false;
    for (const QString &script : shopJsonLdScripts(page)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(script.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            malformedGroup = malformedGroup || script.contains(QLatin1String("ProductGroup"), Qt::CaseInsensitive);
            continue;
        }
        if (document.isObject()) {
            appendIfProductGroup(groups, document.object());
            const QJsonArray graph = document.object().value(QLatin1String("@graph")).toArray();
            for (const QJsonValue &element : graph)
                appendIfProductGroup(groups, element);
        } else if (document.isArray()) {
            const QJsonArray elements = document.array();
            for (const QJsonValue &element : elements)
                appendIfProductGroup(groups, element);
        }
    }
    if (groups.isEmpty()) {
        if (malformedGroup) {
            diagnostic = kSource + QLatin1String(": malformed ProductGroup JSON-LD");
            return S::MalformedData;
        }
        diagnostic = kSource + QLatin1String(": no ProductGroup");
        return S::NoPrice;
    }
    // The same group written twice still leaves no single owner.
    if (groups.size() > 1) {
        diagnostic = kSource + QLatin1String(": multiple owning ProductGroups");
        return S::AmbiguousPrice;
    }
    const QJsonObject group = groups.first();
    const QString groupName = group.value(QLatin1String("name")).toString().trimmed();
    const QString groupId = group.value(QLatin1String("productGroupID")).toVariant().toString().trimmed();
    const QJsonArray variants = group.value(QLatin1String("hasVariant")).toArray();
    if (variants.isEmpty()) {
        diagnostic = kSource + QLatin1String(": ProductGroup has no itemized variants");
        return S::MultipleVariantsNoItemizedOffers;
    }
    const QString prefix = groupName + QLatin1String(" - ");
    int missingPack = 0;
    int missingPrice = 0;
    SupplierPriceCandidates made;
    for (const QJsonValue &variantValue : variants) {
        if (!variantValue.isObject())
            continue;
        const QJsonObject variant = variantValue.toObject();
        QString variantName = variant.value(QLatin1String("name")).toString().trimmed();
        if (!groupName.isEmpty() && variantName.startsWith(prefix, Qt::CaseInsensitive))
            variantName = variantName.mid(prefix.size()).trimmed();
        double amount = 0.0;
        QString unit;
        if (!parseMassOrVolumePack(variantName, &amount, &unit)) {
            ++missingPack;
            continue;
        }
        const QJsonValue offers = variant.value(QLatin1String("offers"));
        QJsonObject offer;
        if (offers.isObject())
            offer = offers.toObject();
        else if (offers.isArray() && offers.toArray().size() == 1 && offers.toArray().at(0).isObject())
            offer = offers.toArray().at(0).toObject();
        double price = 0.0;
        if (offer.isEmpty() || !jsonLdTypeContains(offer.value(QLatin1String("@type")), QStringLiteral("Offer"))
            || !readOfferPrice(offer, &price)) {
            ++missingPrice;
            continue;
        }
        if (offer.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper() != QLatin1String("GBP")) {
            diagnostic = kSource + QLatin1String(": non-GBP itemized Offer");
            return S::UnsupportedCurrency;
        }
        SupplierPriceCandidate candidate;
        const QString sku = variant.value(QLatin1String("sku")).toString().trimmed();
        candidate.label = variantName;
        if (!sku.isEmpty())
            candidate.id = sku;
        else if (!groupId.isEmpty())
            candidate.id = groupId + QLatin1Char(':') + QString::number(made.size());
        else
            candidate.id = candidate.label;
        candidate.productName = groupName;
        candidate.sku = sku;
        candidate.productCode = sku;
        candidate.price = price;
        candidate.setCurrency(QStringLiteral("GBP"), CurrencyProvenance::ExplicitSource);
        candidate.packAmount = amount;
        candidate.packUnit = unit;
        candidate.packSizeKnown = true;
        candidate.source = kSource;
        candidate.confidence = 0.92;
        candidate.priceOrigin = SupplierPriceOrigin::Stated;
        candidate.offerKind = SupplierOfferKind::DistinctPackage;
        candidate.availability = SupplierPriceExtraction::schemaOrgAvailability(offer);
        candidate.available = candidate.availability != QLatin1String("OutOfStock");
        candidate.sourceOrder = int(made.size());
        made.append(candidate);
    }
    if (made.isEmpty()) {
        diagnostic = kSource + QStringLiteral(": no safe package-price bindings (missingPack=%1 missingPrice=%2)")
                                   .arg(missingPack)
                                   .arg(missingPrice);
        return missingPrice > 0 ? S::MultipleVariantsNoItemizedOffers : S::AmbiguousPrice;
    }
    candidates = std::move(made);
    diagnostic = kSource + QLatin1String(" ProductGroup logical variants");
    return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
}
