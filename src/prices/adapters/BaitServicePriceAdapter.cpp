#include "prices/adapters/BaitServicePriceAdapter.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Real option elements are short; the caps keep hostile pages linear.
constexpr qsizetype kMaxOpenTag = 64 * 1024;
constexpr qsizetype kMaxOptionContent = 64 * 1024;
const QString kSource = QStringLiteral("BaitServicePriceAdapter");

struct BaitServiceTier
{
    double amount = 0.0;
    QString unit;
    double unitPrice = 0.0;
};

struct BaitServiceVariation
{
    QString label;
    double packAmount = 0.0;
    QString packUnit;
    bool hasPackSize = false;
    double surcharge = 0.0;
    bool hasSurcharge = false;
    QString value;
};

struct BaitServicePatterns
{
    QRegularExpression itempropPrice{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']price[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression itempropCurrency{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']priceCurrency[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression itempropSku{QStringLiteral("(?is)itemprop\\s*=\\s*[\"']sku[\"'][^>]*>\\s*([^<]{1,64})\\s*<")};
    QRegularExpression articleNumber{QStringLiteral("(?is)Artikelnummer\\s*:\\s*(?:<[^>]+>\\s*)*([^<\\s]{1,64})")};
    QRegularExpression tier{QStringLiteral("(?i)\\bbei\\s+(\\d+(?:[.,]\\d+)?)\\s*(kg|g|ml|l)\\s*=\\s*(\\d+[.,]\\d+)\\s*"
                                           "(?:€|eur)?\\s*pro\\s*(kg|g|ml|l)\\b")};
    QRegularExpression variationClass{QStringLiteral("(?i)class\\s*=\\s*[\"'][^\"']*variation[^\"']*[\"']")};
    QRegularExpression dataOriginal{QStringLiteral("(?i)\\bdata-original\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression value{QStringLiteral("(?i)\\bvalue\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression surcharge{
        QStringLiteral("(?i)label-surcharge[^>]*>\\s*\\+\\s*(\\d+[.,]\\d+)\\s*(?:€|&euro;|&#8364;)?")};
    QRegularExpression twoSizes{
        QStringLiteral("(?i)(\\d+(?:[.,]\\d+)?\\s*(?:kg|g|ml|l)).{0,40}(\\d+(?:[.,]\\d+)?\\s*(?:kg|g|ml|l))")};
};

const BaitServicePatterns &patterns()
{
    static const BaitServicePatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString decodeBaitServiceEntities(QString text)
{
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&#8364;"), QStringLiteral("€"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return text;
}

QString baitServicePageText(const QString &html)
{
    QString text = decodeBaitServiceEntities(html);
    // Linear scans: a lazy pattern would search again from every unclosed tag.
    text = SupplierPriceExtraction::removeMarkupElements(text, QLatin1StringView("script"));
    text = SupplierPriceExtraction::removeMarkupElements(text, QLatin1StringView("style"));
    return SupplierPriceExtraction::stripMarkupTags(text, u" ").simplified();
}

double parseBaitServiceNumber(const QString &text, bool *ok)
{
    QString kept;
    for (QChar c : decodeBaitServiceEntities(text).trimmed()) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept.append(c);
    }
    bool converted = false;
    const double number = kept.toDouble(&converted);
    *ok = converted && std::isfinite(number) && number > 0.0;
    return *ok ? number : 0.0;
}

QString amountText(double amount)
{
    return QString::number(amount, 'g', 6);
}

double readItempropPrice(const QString &html, QString *explicitCode)
{
    const QRegularExpressionMatch match = patterns().itempropPrice.match(html);
    if (!match.hasMatch())
        return 0.0;
    bool ok = false;
    const double price = parseBaitServiceNumber(match.captured(1), &ok);
    if (!ok)
        return 0.0;
    const QRegularExpressionMatch currency = patterns().itempropCurrency.match(html);
    if (currency.hasMatch())
        *explicitCode = currency.captured(1).trimmed().toUpper();
    return price;
}

QString readBaitServiceSku(const QString &html)
{
    QRegularExpressionMatch match = patterns().itempropSku.match(html);
    if (match.hasMatch())
        return match.captured(1).trimmed();
    match = patterns().articleNumber.match(html);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QString euroCurrencyFromText(const QString &text)
{
    if (text.contains(QStringLiteral("€")) || text.contains(QLatin1String("&euro;"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("eur"), Qt::CaseInsensitive))
        return QStringLiteral("EUR");
    return QString();
}

void applyBaitServiceCurrency(SupplierPriceCandidate &candidate, const QString &explicitCode, const QString &text)
{
    if (!explicitCode.trimmed().isEmpty()) {
        candidate.setCurrency(explicitCode, CurrencyProvenance::ExplicitSource);
        return;
    }
    candidate.setCurrency(euroCurrencyFromText(text), CurrencyProvenance::SymbolDerived);
}

QList<BaitServiceTier> parseBaitServiceTiers(const QString &pageText)
{
    QList<BaitServiceTier> tiers;
    QRegularExpressionMatchIterator it = patterns().tier.globalMatch(pageText);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const double amount = match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || !(amount > 0.0))
            continue;
        bool priceOk = false;
        const double quoted = parseBaitServiceNumber(match.captured(3), &priceOk);
        if (!priceOk)
            continue;
        const QString unit = normalizePackUnit(match.captured(2));
        const QString quotedUnit = normalizePackUnit(match.captured(4));
        if (isMassPackUnit(unit) != isMassPackUnit(quotedUnit) || isVolumePackUnit(unit) != isVolumePackUnit(quotedUnit))
            continue;
        double unitPrice = quoted;
        if (unit != quotedUnit) {
            double tierBase = 0.0;
            double quotedBase = 0.0;
            QString tierBaseUnit;
            QString quotedBaseUnit;
            if (!packAmountToBaseUnit(1.0, unit, &tierBase, &tierBaseUnit)
                || !packAmountToBaseUnit(1.0, quotedUnit, &quotedBase, &quotedBaseUnit) || tierBaseUnit != quotedBaseUnit
                || !(tierBase > 0.0) || !(quotedBase > 0.0))
                continue;
            unitPrice = quoted * tierBase / quotedBase;
        }
        tiers.append({amount, unit, unitPrice});
    }
    return tiers;
}

QList<BaitServiceVariation> parseBaitServiceVariations(const QString &page)
{
    QList<BaitServiceVariation> variations;
    SupplierPriceExtraction::MarkupElementScanner options(page, QLatin1StringView("option"), true, kMaxOpenTag,
                                                          kMaxOptionContent, &patterns().variationClass);
    SupplierPriceExtraction::MarkupElement option;
    while (options.next(&option)) {
        const QString attributes = option.attributes.toString();
        const QString content = decodeBaitServiceEntities(option.inner.toString());
        BaitServiceVariation variation;
        const QRegularExpressionMatch original = patterns().dataOriginal.match(attributes);
        variation.label = original.hasMatch() ? original.captured(1).trimmed() : baitServicePageText(content);
        const QRegularExpressionMatch value = patterns().value.match(attributes);
        variation.value = value.hasMatch() ? value.captured(1).trimmed() : QString();
        variation.hasPackSize =
            SupplierPriceExtraction::parsePackSize(variation.label, &variation.packAmount, &variation.packUnit);
        const QRegularExpressionMatch surcharge = patterns().surcharge.match(content);
        if (surcharge.hasMatch())
            variation.surcharge = parseBaitServiceNumber(surcharge.captured(1), &variation.hasSurcharge);
        if (variation.hasPackSize)
            variations.append(variation);
    }
    return variations;
}

SupplierPriceCandidate makeBaitServiceTierCandidate(const BaitServiceTier &tier, const QString &sku,
                                                    const QString &explicitCode, const QString &pageText, int index)
{
    SupplierPriceCandidate candidate;
    candidate.sourceOrder = index;
    candidate.packAmount = tier.amount;
    candidate.packUnit = tier.unit;
    candidate.packSizeKnown = true;
    applyBaitServiceCurrency(candidate, explicitCode, pageText);
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.id = sku.isEmpty() ? QStringLiteral("%1-%2").arg(amountText(tier.amount), tier.unit)
                                 : QStringLiteral("%1-%2%3").arg(sku, amountText(tier.amount), tier.unit);
    candidate.label = QStringLiteral("%1 %2").arg(amountText(tier.amount), tier.unit);
    candidate.source = kSource;
    candidate.confidence = 0.9;
    candidate.price = tier.unitPrice * tier.amount;
    candidate.priceOrigin = SupplierPriceOrigin::Computed;
    candidate.offerKind = SupplierOfferKind::QuantityTier;
    double baseAmount = 0.0;
    double oneUnit = 0.0;
    QString baseUnit;
    if (packAmountToBaseUnit(tier.amount, tier.unit, &baseAmount, &baseUnit) && baseAmount > 0.0
        && packAmountToBaseUnit(1.0, tier.unit, &oneUnit, &baseUnit) && oneUnit > 0.0) {
        candidate.normalizedUnitPrice = tier.unitPrice / oneUnit;
        candidate.normalizedUnitPriceKnown = true;
    }
    return candidate;
}

SupplierPriceCheckStatus countStatus(const SupplierPriceCandidates &candidates)
{
    return candidates.size() == 1 ? SupplierPriceCheckStatus::Ok : SupplierPriceCheckStatus::MultipleVariants;
}

} // namespace

QString BaitServicePriceAdapter::displayName() const
{
    return QStringLiteral("Bait Service");
}

bool BaitServicePriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::BaitService));
}

QStringList BaitServicePriceAdapter::policyTags() const
{
    return {QStringLiteral("staffelpreis_unit_tiers"), QStringLiteral("variation_select_pack"),
            QStringLiteral("itemprop_base_price"), QStringLiteral("supplier_sku")};
}

SupplierPriceCheckStatus BaitServicePriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                        QString &diagnostic) const
{
    candidates.clear();
    QString page = QString::fromUtf8(body);
    if (page.contains(QLatin1String("charset=iso-8859-1"), Qt::CaseInsensitive)
        || page.contains(QChar(QChar::ReplacementCharacter)))
        page = QString::fromLatin1(body);
    const QString sku = readBaitServiceSku(page);
    QString explicitCode;
    const double basePrice = readItempropPrice(page, &explicitCode);
    const QString pageText = baitServicePageText(page);

    const QList<BaitServiceTier> tiers = parseBaitServiceTiers(pageText);
    if (!tiers.isEmpty()) {
        for (int i = 0; i < tiers.size(); ++i)
            candidates.append(makeBaitServiceTierCandidate(tiers.at(i), sku, explicitCode, pageText, i));
        diagnostic = QStringLiteral("BaitService staffelpreis tiers");
        return countStatus(candidates);
    }
    const QList<BaitServiceVariation> variations = parseBaitServiceVariations(page);
    if (!variations.isEmpty()) {
        if (!(basePrice > 0.0)) {
            diagnostic = QStringLiteral("BaitService: no parseable package/price structure");
            return SupplierPriceCheckStatus::AdapterParseFailed;
        }
        bool plainTaken = false;
        for (const BaitServiceVariation &variation : variations) {
            if (!variation.hasSurcharge) {
                // Every option without a surcharge carries the same base price.
                if (plainTaken)
                    continue;
                plainTaken = true;
            }
            SupplierPriceCandidate candidate;
            candidate.sourceOrder = int(candidates.size());
            candidate.packAmount = variation.packAmount;
            candidate.packUnit = variation.packUnit;
            candidate.packSizeKnown = variation.hasPackSize;
            applyBaitServiceCurrency(candidate, explicitCode, page);
            candidate.sku = sku;
            candidate.productCode = sku;
            candidate.id = variation.value.isEmpty() ? variation.label : variation.value;
            candidate.label = variation.label;
            candidate.source = kSource;
            candidate.confidence = 0.8;
            candidate.offerKind = SupplierOfferKind::DistinctPackage;
            candidate.price = variation.hasSurcharge ? basePrice + variation.surcharge : basePrice;
            candidate.priceOrigin = variation.hasSurcharge ? SupplierPriceOrigin::Computed : SupplierPriceOrigin::Stated;
            candidates.append(candidate);
        }
        diagnostic = QStringLiteral("BaitService variation+base price");
        return countStatus(candidates);
    }
    if (basePrice > 0.0) {
        SupplierPriceCandidate candidate;
        candidate.price = basePrice;
        applyBaitServiceCurrency(candidate, explicitCode, page);
        candidate.sku = sku;
        candidate.productCode = sku;
        candidate.source = kSource;
        candidate.confidence = 0.6;
        candidate.priceOrigin = SupplierPriceOrigin::Stated;
        // Two sizes named close together: the page's pack size is not reliable.
        if (!patterns().twoSizes.match(pageText).hasMatch()
            && SupplierPriceExtraction::parsePackSize(pageText, &candidate.packAmount, &candidate.packUnit)) {
            candidate.packSizeKnown = true;
            candidate.label = QStringLiteral("%1 %2").arg(amountText(candidate.packAmount), candidate.packUnit);
            candidates.append(candidate);
            diagnostic = QStringLiteral("BaitService single package");
            return SupplierPriceCheckStatus::Ok;
        }
        diagnostic = QStringLiteral("BaitService base price without reliable pack");
        return SupplierPriceCheckStatus::MissingPackSize;
    }
    diagnostic = QStringLiteral("BaitService: no parseable package/price structure");
    return SupplierPriceCheckStatus::AdapterParseFailed;
}
