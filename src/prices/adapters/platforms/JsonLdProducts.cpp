/*
 * Walks parsed JSON-LD for product objects and reads the offer, price and stock facts that shop
 * adapters need from them. The two public collectors share one recursive walk and differ in
 * whether product groups are kept. singleJsonLdOffer narrows an offers value to one object, whose
 * price member can go to readJsonLdPrice and which the availability functions take whole. The
 * functions keep no state, and missing or oddly typed values give an empty result or false.
 */
#include "prices/adapters/platforms/JsonLdProducts.h"

#include <QJsonArray>

#include <cmath>

namespace {

// JSON-LD nests a few levels; the bound keeps a hostile "@graph" chain off the stack.
constexpr int kMaxDepth = 128;

// Appends a matching object before it looks into its "@graph", so parents come ahead of their
// children. Each array and each "@graph" step adds one to depth; whatever lies deeper than the
// bound is left out silently.
void collect(const QJsonValue &value, QList<QJsonObject> *products, bool withGroups, int depth)
{
    if (depth > kMaxDepth)
        return;
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (const QJsonValue &item : items)
            collect(item, products, withGroups, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    const QJsonValue type = object.value(QLatin1String("@type"));
    // The type test looks for a substring, so "ProductGroup" also passes as "Product". Leaving
    // groups out therefore needs the second test.
    if (jsonLdTypeContains(type, QStringLiteral("Product"))
        && (withGroups || !jsonLdTypeContains(type, QStringLiteral("ProductGroup"))))
        products->append(object);
    if (object.contains(QLatin1String("@graph")))
        collect(object.value(QLatin1String("@graph")), products, withGroups, depth + 1);
}

QString availabilityText(const QJsonObject &offer)
{
    const QJsonValue value = offer.value(QLatin1String("availability"));
    return value.isString() ? value.toString() : QString();
}

} // namespace

// Being a substring test, it accepts a full schema.org address as well as the bare word. Array
// entries that are not strings are passed over.
bool jsonLdTypeContains(const QJsonValue &typeValue, const QString &type)
{
    if (typeValue.isString())
        return typeValue.toString().contains(type, Qt::CaseInsensitive);
    if (typeValue.isArray()) {
        const QJsonArray items = typeValue.toArray();
        for (const QJsonValue &item : items) {
            if (item.isString() && item.toString().contains(type, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

void collectJsonLdProducts(const QJsonValue &value, QList<QJsonObject> *products)
{
    // Found objects are added to what the list already holds; a null list makes the call do
    // nothing.
    if (products)
        collect(value, products, true, 0);
}

void collectJsonLdProductsExceptGroups(const QJsonValue &value, QList<QJsonObject> *products)
{
    if (products)
        collect(value, products, false, 0);
}

// Looks at the value itself and does not descend into arrays or "@graph".
void appendIfProductGroup(QList<QJsonObject> &groups, const QJsonValue &value)
{
    if (value.isObject() && jsonLdTypeContains(value.toObject().value(QLatin1String("@type")), QStringLiteral("ProductGroup")))
        groups.append(value.toObject());
}

QJsonObject singleJsonLdOffer(const QJsonValue &offers, bool *aggregate)
{
    // Reset first, so the flag is right on each return path. It lets a caller tell an aggregate
    // from an absent or ambiguous offer, as both give an empty object.
    if (aggregate)
        *aggregate = false;
    QJsonValue candidate = offers;
    if (offers.isArray()) {
        const QJsonArray items = offers.toArray();
        // With two or more offers there is no ground for choosing one, so none is returned.
        if (items.size() != 1)
            return {};
        candidate = items.first();
    }
    if (!candidate.isObject())
        return {};
    const QJsonObject offer = candidate.toObject();
    if (jsonLdTypeContains(offer.value(QLatin1String("@type")), QStringLiteral("AggregateOffer"))) {
        if (aggregate)
            *aggregate = true;
        return {};
    }
    return offer;
}

bool readJsonLdPrice(const QJsonValue &value, double *price)
{
    if (!price)
        return false;
    double number = 0.0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        // The comma becomes a point: "12,50" gives 12.5. A value with a thousands separator, such
        // as "1.234,50", turns into "1.234.50" and is refused instead of misread.
        number = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    // On this and the other failure paths the caller's price keeps its old value.
    if (!std::isfinite(number) || !(number > 0.0))
        return false;
    *price = number;
    return true;
}

// A back-order text gives an empty string here; schemaOrgAvailability is the function that reports
// it.
QString jsonLdOfferAvailability(const QJsonObject &offer)
{
    const QString text = availabilityText(offer);
    if (text.contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("SoldOut"), Qt::CaseInsensitive))
        return QStringLiteral("OutOfStock");
    if (text.contains(QLatin1String("InStock"), Qt::CaseInsensitive))
        return QStringLiteral("InStock");
    return QString();
}

QString jsonLdProductFingerprint(const QJsonObject &product)
{
    const auto text = [&product](const char *key) {
        const QJsonValue value = product.value(QLatin1String(key));
        return value.isString() ? value.toString().trimmed() : QString();
    };
    double price = 0.0;
    const QJsonObject offer = singleJsonLdOffer(product.value(QLatin1String("offers")));
    if (!readJsonLdPrice(offer.value(QLatin1String("price")), &price))
        price = 0.0;
    // The arguments are filled in together, so a "%2" inside a product name is not expanded. A
    // name "Wax" with sku "W1" and price "12,5" gives "Wax|W1|12.50"; without one readable offer
    // the price part is 0.00, and name and sku alone tell products apart.
    return QStringLiteral("%1|%2|%3").arg(text("name"), text("sku"), QString::number(price, 'f', 2));
}

namespace SupplierPriceExtraction {

QString schemaOrgAvailability(const QJsonObject &offer)
{
    const QString text = availabilityText(offer);
    if (text.contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("SoldOut"), Qt::CaseInsensitive))
        return QStringLiteral("OutOfStock");
    if (text.contains(QLatin1String("BackOrder"), Qt::CaseInsensitive))
        return QStringLiteral("BackOrder");
    if (text.contains(QLatin1String("InStock"), Qt::CaseInsensitive))
        return QStringLiteral("InStock");
    return QString();
}

} // namespace SupplierPriceExtraction
