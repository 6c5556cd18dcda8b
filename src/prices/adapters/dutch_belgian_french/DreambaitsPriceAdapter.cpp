/*
 * Collects one candidate for each usable product-weight option on the page, taking size and price
 * from the option's own attributes. Results gather in a local list and reach the caller only after
 * two checks: no package may appear at two prices, and no other select element may offer a real
 * choice. Failing either check reports an ambiguous price with an empty list, because the prices
 * could then depend on something the options do not show. The attribute and text helpers serve
 * both the option loop and the selector check, and their patterns are compiled once and shared.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/extraction/PackSizes.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kName = QStringLiteral("DreambaitsPriceAdapter");

struct Patterns
{
    // Group 1 holds the attributes and group 2 the inner markup; the select pattern below has the
    // same layout, so its group 2 can be searched for options.
    QRegularExpression option{QStringLiteral("(?is)<option\\b([^>]*)>(.*?)</option>")};
    QRegularExpression select{QStringLiteral("(?is)<select\\b([^>]*)>(.*?)</select>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1\\b[^>]*>(.*?)</h1>")};
    QRegularExpression tag{QStringLiteral("(?is)<[^>]+>")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Returns a reference into a static table that is not changed after it is built, so the reference
// stays valid. A new attribute name has to be added to the list below, or its lookups come back
// empty.
const QRegularExpression &attributePattern(const QString &name)
{
    // The few attribute names this reader asks for, compiled once each.
    static const QHash<QString, QRegularExpression> compiled = [] {
        QHash<QString, QRegularExpression> table;
        for (const char *attribute : {"id", "value", "data-role", "data-weight", "data-price"}) {
            const QString key = QString::fromLatin1(attribute);
            table.insert(key, QRegularExpression(QStringLiteral("(?i)\\b%1\\s*=\\s*[\"']([^\"']*)[\"']")
                                                     .arg(QRegularExpression::escape(key))));
        }
        return table;
    }();
    // An empty negative lookahead cannot match, so a name outside the table behaves like an absent
    // attribute.
    static const QRegularExpression unknown(QStringLiteral("(?!)"));
    const auto it = compiled.constFind(name);
    return it == compiled.constEnd() ? unknown : *it;
}

// An absent attribute and an empty one both give an empty string; callers cannot tell them apart.
QString dreambaitsAttributeValue(const QString &attributes, const QString &name)
{
    const QRegularExpressionMatch match = attributePattern(name).match(attributes);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Tags become spaces rather than nothing, so "1 kg<br>bag" reads "1 kg bag" and not "1 kgbag". The
// final simplified() collapses the extra spaces.
QString dreambaitsCleanText(QString html)
{
    html.replace(patterns().tag, QStringLiteral(" "));
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    html.replace(QChar(0x00A0), QLatin1Char(' '));
    return html.simplified();
}

// Looks for a select, other than the one with id "weight", that has at least two real choices. A
// list with a blank-valued placeholder and one flavour passes; the same list with two flavours
// returns true.
bool dreambaitsHasUnboundLogicalSelector(const QString &page)
{
    QRegularExpressionMatchIterator selects = patterns().select.globalMatch(page);
    while (selects.hasNext()) {
        const QRegularExpressionMatch select = selects.next();
        if (dreambaitsAttributeValue(select.captured(1), QStringLiteral("id")).compare(QLatin1String("weight"),
                                                                                      Qt::CaseInsensitive)
            == 0)
            continue;
        // Counted afresh for each select, so two lists with one choice each do not add up to two.
        int choices = 0;
        QRegularExpressionMatchIterator options = patterns().option.globalMatch(select.captured(2));
        while (options.hasNext()) {
            const QRegularExpressionMatch option = options.next();
            // The increment comes last in the condition, so an option without a value or visible
            // text is not counted.
            if (!dreambaitsAttributeValue(option.captured(1), QStringLiteral("value")).isEmpty()
                && !dreambaitsCleanText(option.captured(2)).isEmpty() && ++choices > 1)
                return true;
        }
    }
    return false;
}

} // namespace

QString DreambaitsPriceAdapter::displayName() const
{
    return QStringLiteral("Dreambaits");
}

bool DreambaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::Dreambaits));
}

QStringList DreambaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("fork_cms_product_weight_options"), QStringLiteral("variant_uuid"),
            QStringLiteral("logical_selector_fail_closed"), QStringLiteral("diameter_and_deals_ignored"),
            QStringLiteral("eur"), QStringLiteral("physical_mass_and_volume")};
}

SupplierPriceCheckStatus DreambaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                       QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = kName + QLatin1String(": access verification page");
        return S::AccessVerificationRequired;
    }
    const QRegularExpressionMatch heading = patterns().heading.match(page);
    const QString productName = heading.hasMatch() ? dreambaitsCleanText(heading.captured(1)) : QString();
    SupplierPriceCandidates made;
    // Remembers the price seen for each amount and unit, to detect one package offered at two
    // prices.
    QHash<QString, double> pricesByPackage;
    // Affects the result only if no option at all was usable; otherwise broken options are simply
    // left out.
    bool malformed = false;
    QRegularExpressionMatchIterator options = patterns().option.globalMatch(page);
    while (options.hasNext()) {
        const QRegularExpressionMatch option = options.next();
        const QString attributes = option.captured(1);
        // Options with another role, such as entries of other lists, are passed over without
        // counting as malformed.
        if (dreambaitsAttributeValue(attributes, QStringLiteral("data-role"))
                .compare(QLatin1String("product-weight"), Qt::CaseInsensitive)
            != 0)
            continue;
        const QString value = dreambaitsAttributeValue(attributes, QStringLiteral("value"));
        double amount = 0.0;
        QString unit;
        bool ok = false;
        // "12,50" is read as 12.5. A missing data-price gives an empty string, which fails the
        // conversion and clears ok.
        const double price =
            dreambaitsAttributeValue(attributes, QStringLiteral("data-price")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (value.isEmpty()
            || !SupplierPriceExtraction::parsePackSize(dreambaitsAttributeValue(attributes, QStringLiteral("data-weight")),
                                                       &amount, &unit)
            || !ok || !std::isfinite(price) || !(price > 0.0)) {
            malformed = true;
            continue;
        }
        // One weight at two prices: something else on the page decides the price.
        const QString key = QStringLiteral("%1|%2").arg(QString::number(amount, 'g', 15), unit.toLower());
        // With 1 kg at 10.00 already stored, a second 1 kg at 12.00 ends the whole read, and made
        // is discarded. The same package at the same price is accepted and adds another candidate.
        // The small tolerance keeps rounding noise from counting as a difference.
        const auto known = pricesByPackage.constFind(key);
        if (known != pricesByPackage.constEnd() && std::abs(*known - price) > 1e-9) {
            diagnostic = kName + QLatin1String(": duplicate package has unbound logical prices");
            return S::AmbiguousPrice;
        }
        pricesByPackage.insert(key, price);
        SupplierPriceCandidate candidate;
        candidate.id = value;
        candidate.productCode = value;
        candidate.label = dreambaitsCleanText(option.captured(2));
        candidate.productName = productName;
        candidate.price = price;
        candidate.packAmount = amount;
        candidate.packUnit = unit;
        candidate.packSizeKnown = true;
        candidate.source = kName + QLatin1String(" itemized product-weight option");
        candidate.confidence = 0.94;
        candidate.priceOrigin = SupplierPriceOrigin::Stated;
        candidate.offerKind = SupplierOfferKind::DistinctPackage;
        // Tests the raw attribute text, because disabled is a bare HTML attribute that needs no
        // value for the lookup helper to find.
        const bool disabled = attributes.contains(QLatin1String("disabled"), Qt::CaseInsensitive);
        candidate.availability = disabled ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
        candidate.available = !disabled;
        made.append(candidate);
    }
    // Separates a page whose weight options were all unreadable from one that has none.
    if (made.isEmpty()) {
        diagnostic = malformed ? kName + QLatin1String(": malformed product-weight evidence")
                               : kName + QLatin1String(": no itemized product-weight evidence");
        return malformed ? S::MalformedData : S::EvidenceRequired;
    }
    // Runs after the loop, so a page without usable weight options reports that first.
    if (dreambaitsHasUnboundLogicalSelector(page)) {
        diagnostic = kName + QLatin1String(": logical selector is not bound to package prices");
        return S::AmbiguousPrice;
    }
    // The caller's list is filled only here; each earlier return leaves it empty.
    candidates = std::move(made);
    diagnostic = kName + QLatin1String(" itemized physical package options");
    // Count the caller's list, since made has just been moved from.
    return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
}
