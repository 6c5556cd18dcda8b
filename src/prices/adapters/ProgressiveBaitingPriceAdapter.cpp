#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/extraction/PackSizes.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kSource = QStringLiteral("ProgressiveBaitingPriceAdapter");

const QRegularExpression &warmupScriptPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?is)<script[^>]*id\\s*=\\s*['\"]wix-warmup-data['\"][^>]*>(.*?)</script>")); // thread-safe one-time initialisation
    return pattern;
}

bool isAccessVerificationPage(const QString &page)
{
    const QString head = page.left(8000).toLower();
    return shopPageHeadIsChallenge(head)
           || (head.contains(QLatin1String("captcha")) && head.contains(QLatin1String("challenge")));
}

QJsonObject readWixWarmupData(const QString &page)
{
    const QRegularExpressionMatch match = warmupScriptPattern().match(page);
    if (!match.hasMatch())
        return QJsonObject();
    const QJsonDocument document = QJsonDocument::fromJson(match.captured(1).trimmed().toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

QJsonObject findWixCatalogProduct(const QJsonObject &warmup)
{
    const QJsonObject apps = warmup.value(QLatin1String("appsWarmupData")).toObject();
    for (auto app = apps.begin(); app != apps.end(); ++app) {
        if (!app.value().isObject())
            continue;
        const QJsonObject widgets = app.value().toObject();
        for (auto widget = widgets.begin(); widget != widgets.end(); ++widget) {
            if (!widget.value().isObject())
                continue;
            const QJsonObject product = widget.value()
                                            .toObject()
                                            .value(QLatin1String("catalog"))
                                            .toObject()
                                            .value(QLatin1String("product"))
                                            .toObject();
            if (!product.isEmpty() && product.contains(QLatin1String("price")))
                return product;
        }
    }
    return QJsonObject();
}

int selectionId(const QJsonValue &value)
{
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    // Out of int range (or fractional) is no selection id; checked before the cast.
    if (!(number >= 0.0 && number <= 2147483647.0) || number != std::floor(number))
        return -1;
    return int(number);
}

QHash<int, QString> collectWixPackSelections(const QJsonArray &options)
{
    static const char *const quantityWords[] = {"menge", "size", "pack", "gewicht", "quantity", "inhalt"};
    QHash<int, QString> selections;
    for (const QJsonValue &optionValue : options) {
        if (!optionValue.isObject())
            continue;
        const QJsonObject option = optionValue.toObject();
        // Title and key together: a "Menge" key under any title counts.
        const QString name = (option.value(QLatin1String("title")).toString() + QLatin1Char(' ')
                              + option.value(QLatin1String("key")).toString())
                                 .toLower();
        bool quantityLike = false;
        for (const char *word : quantityWords)
            quantityLike = quantityLike || name.contains(QLatin1String(word));
        if (!quantityLike)
            continue;
        const QJsonArray values = option.value(QLatin1String("selections")).toArray();
        for (const QJsonValue &selectionValue : values) {
            if (!selectionValue.isObject())
                continue;
            const QJsonObject selection = selectionValue.toObject();
            const int id = selectionId(selection.value(QLatin1String("id")));
            QString text = selection.value(QLatin1String("value")).toString().trimmed();
            if (text.isEmpty())
                text = selection.value(QLatin1String("key")).toString().trimmed();
            double amount = 0.0;
            QString unit;
            if (id >= 0 && SupplierPriceExtraction::parsePackSize(text, &amount, &unit))
                selections.insert(id, text);
        }
    }
    return selections;
}

SupplierPriceCandidate makeWixCandidate(double amount, const QString &unit, double price, const QString &currency,
                                        const QString &label, const QString &sku, const QString &id, bool available,
                                        int sourceOrder)
{
    SupplierPriceCandidate candidate;
    candidate.id = id.isEmpty() ? sku : id;
    candidate.label = label;
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.price = price;
    candidate.setCurrency(currency, CurrencyProvenance::ExplicitSource);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = kSource;
    candidate.confidence = 0.9;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.available = available;
    candidate.availability = available ? QStringLiteral("InStock") : QStringLiteral("OutOfStock");
    candidate.sourceOrder = sourceOrder;
    return candidate;
}

} // namespace

QString ProgressiveBaitingPriceAdapter::displayName() const
{
    return QStringLiteral("Progressive Baiting");
}

bool ProgressiveBaitingPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::ProgressiveBaiting));
}

QStringList ProgressiveBaitingPriceAdapter::policyTags() const
{
    return {QStringLiteral("wix_warmup_catalog_product"), QStringLiteral("package_display_price"),
            QStringLiteral("menge_option_variants")};
}

SupplierPriceCheckStatus ProgressiveBaitingPriceAdapter::parse(const QByteArray &body,
                                                               SupplierPriceCandidates &candidates,
                                                               QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    const QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page)) {
        diagnostic = kSource + QLatin1String(": access verification page");
        return S::AccessVerificationRequired;
    }
    const QJsonObject product = findWixCatalogProduct(readWixWarmupData(page));
    if (product.isEmpty()) {
        diagnostic = kSource + QLatin1String(": no wix catalog.product");
        return S::AdapterParseFailed;
    }
    const QString name = product.value(QLatin1String("name")).toString();
    const QString currency = product.value(QLatin1String("currency")).toString().trimmed().toUpper();
    const QJsonValue inStockValue = product.value(QLatin1String("isInStock"));
    const bool inStock = !inStockValue.isBool() || inStockValue.toBool();
    const QString sku = product.value(QLatin1String("sku")).toString().trimmed();
    const QString productId = product.value(QLatin1String("id")).toString();
    const QHash<int, QString> packSelections = collectWixPackSelections(product.value(QLatin1String("options")).toArray());
    const QJsonArray items = product.value(QLatin1String("productItems")).toArray();

    SupplierPriceCandidates made;
    if (!packSelections.isEmpty() && !items.isEmpty()) {
        for (const QJsonValue &itemValue : items) {
            const QJsonObject item = itemValue.toObject();
            const QJsonArray chosen = item.value(QLatin1String("optionsSelections")).toArray();
            if (chosen.isEmpty())
                continue;
            // Only the first selection binds: an item chosen by flavour first is not a package.
            const auto selection = packSelections.constFind(selectionId(chosen.at(0)));
            if (selection == packSelections.constEnd())
                continue;
            double amount = 0.0;
            QString unit;
            if (!SupplierPriceExtraction::parsePackSize(*selection, &amount, &unit))
                continue;
            double price = 0.0;
            if (!readPositivePriceValue(item.value(QLatin1String("price")), &price)
                && !readPositivePriceValue(item.value(QLatin1String("discountedPrice")), &price))
                continue;
            const QString status =
                item.value(QLatin1String("inventory")).toObject().value(QLatin1String("status")).toString();
            const bool available = inStock && status.compare(QLatin1String("out_of_stock"), Qt::CaseInsensitive) != 0;
            made.append(makeWixCandidate(amount, unit, price, currency, *selection, sku,
                                         item.value(QLatin1String("id")).toString(), available, int(made.size())));
        }
        if (made.isEmpty()) {
            diagnostic = kSource + QStringLiteral(": Menge options without pack↔price binding");
            return S::MultipleVariantsNoItemizedOffers;
        }
    } else {
        double amount = 0.0;
        QString unit;
        if (!SupplierPriceExtraction::parsePackSize(name, &amount, &unit)) {
            diagnostic = kSource + QLatin1String(": no pack size in product name");
            return S::MissingPackSize;
        }
        double price = 0.0;
        // At product level the discounted price comes first.
        if (!readPositivePriceValue(product.value(QLatin1String("discountedPrice")), &price)
            && !readPositivePriceValue(product.value(QLatin1String("price")), &price)) {
            diagnostic = kSource + QLatin1String(": no product price");
            return S::NoPrice;
        }
        made.append(makeWixCandidate(amount, unit, price, currency, shopPackLabel(amount, unit), sku, productId,
                                     inStock, 0));
    }
    candidates = std::move(made);
    diagnostic = kSource + QLatin1String(" wix catalog.product");
    return candidates.size() >= 2 ? S::MultipleVariants : S::Ok;
}
