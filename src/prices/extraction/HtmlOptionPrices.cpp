/*
 * Finds pack prices in drop-down options and radio labels by scanning the markup with
 * MarkupElementScanner and a set of shared patterns. In both extractors an element must give a
 * positive price and a pack size that parsePackSize accepts, and then goes through
 * appendPricedCandidate into the caller's list. The radio extractor skips packs already in that
 * list, so whatever ran before it takes precedence. hasClientSideVariants adds no offers; it only
 * reports variant controls that arrived empty.
 */
#include "prices/extraction/HtmlOptionPrices.h"

#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"
#include "prices/extraction/ShopSystemProductJson.h"

#include <QRegularExpression>

#include <cmath>

namespace SupplierPriceExtraction {

namespace {

// Real option and label elements are a few hundred characters; anything far
// beyond is not a pack choice and would only cost time.
constexpr qsizetype kMaxOpenTag = 64 * 1024;
// The scanner skips an element longer than this and carries on with the next one.
constexpr qsizetype kMaxElementContent = 64 * 1024;
// Counts labels looked at, not offers found, which bounds the pattern matching on pages with very
// many labels.
constexpr int kMaxLabels = 200;

// Compiled together once and shared through patterns(). Where a pattern captures an attribute,
// group 1 is its quoted text and must hold at least one character, so an empty value attribute is
// no match and leaves the id empty.
struct OptionPatterns
{
    QRegularExpression dataPrice{QStringLiteral("(?i)\\bdata-price\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression value{QStringLiteral("(?i)\\bvalue\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression radioType{QStringLiteral("(?i)type\\s*=\\s*[\"']radio[\"']")};
    QRegularExpression title{QStringLiteral("(?i)\\btitle\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression ariaLabel{QStringLiteral("(?i)\\baria-label\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression attributeName{QStringLiteral("(?i)attribute-name")};
    // The currency sign may stand on either side: "€ 12,50" fills group 1 and "12.50 €" fills
    // group 2. At most two decimals are taken, so a match can be a piece of a longer number, which
    // partOfLongerNumber has to rule out.
    QRegularExpression price{QStringLiteral(
        "(?i)(?:€|EUR|£|\\$|lei|RON|PLN|zł)\\s*([0-9]+(?:[.,][0-9]{1,2})?)|([0-9]+(?:[.,][0-9]{1,2})?)\\s*"
        "(?:€|EUR|£|\\$|lei|RON|PLN|zł)")};
};

const OptionPatterns &patterns()
{
    static const OptionPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Narrower than QChar::isDigit, which also accepts digits of other scripts, and so in line with
// the [0-9] of the price pattern.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isNumberSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// A digit, or a separator and a digit, right next to the number means it is
// the tail or the head of a longer number ("1.299,00", "12.999").
bool partOfLongerNumber(QStringView text, qsizetype start, qsizetype end)
{
    if (start > 0) {
        const QChar before = text.at(start - 1);
        if (isAsciiDigit(before))
            return true;
        if (isNumberSeparator(before) && start > 1 && isAsciiDigit(text.at(start - 2)))
            return true;
    }
    if (end < text.size()) {
        const QChar after = text.at(end);
        if (isAsciiDigit(after))
            return true;
        // A separator alone is allowed, so the full stop in "costs €12,50." does not spoil the
        // price.
        if (isNumberSeparator(after) && end + 1 < text.size() && isAsciiDigit(text.at(end + 1)))
            return true;
    }
    return false;
}

// Drops currency signs and spaces and turns commas into dots: "€ 49,90" becomes 49.90. With two
// separators, "1.299,00" becomes "1.299.00", which does not convert, so `ok` is false and the
// caller skips it.
double priceFromAttribute(const QString &raw, bool *ok)
{
    QString kept;
    for (const QChar c : raw.trimmed()) {
        // The minus is kept so that "-5" stays negative and fails the caller's test instead of
        // passing as 5.
        if (c == QLatin1Char(','))
            kept.append(QLatin1Char('.'));
        else if (isAsciiDigit(c) || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept.append(c);
    }
    return kept.toDouble(ok);
}

// A missing match and a blank capture both come back empty, so callers need only one test before
// they try the next source.
QString firstCapture(const QRegularExpression &pattern, QStringView text)
{
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Tries the sources in a fixed order: a title inside the label, an aria-label inside it, the label
// tag's own aria-label, then the text of the first div whose attributes mention "attribute-name".
// Empty means the label has no usable name.
QString labelName(QStringView inner, QStringView attributes)
{
    QString name = firstCapture(patterns().title, inner);
    if (!name.isEmpty())
        return name;
    name = firstCapture(patterns().ariaLabel, inner);
    if (name.isEmpty())
        name = firstCapture(patterns().ariaLabel, attributes);
    if (!name.isEmpty())
        return name;
    MarkupElementScanner divs(inner, QLatin1StringView("div"), false, kMaxOpenTag, kMaxElementContent,
                              &patterns().attributeName);
    MarkupElement div;
    if (divs.next(&div))
        return stripMarkupTags(div.inner).trimmed();
    return QString();
}

// Price is not compared: a pack already listed keeps the price it came with, and a second label
// for it adds nothing.
bool packAlreadyOffered(const SupplierPriceCandidates &candidates, double amount, const QString &unit)
{
    for (const SupplierPriceCandidate &c : candidates) {
        if (c.packSizeKnown && std::abs(c.packAmount - amount) <= 1e-6
            && c.packUnit.compare(unit, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// An opening option tag followed by nothing but white space and its closing tag.
bool hasEmptyOption(QStringView page)
{
    const QLatin1StringView open("<option");
    const QLatin1StringView close("</option>");
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = page.indexOf(open, pos, Qt::CaseInsensitive);
        if (start < 0)
            return false;
        const qsizetype gt = page.indexOf(QLatin1Char('>'), start + open.size());
        if (gt < 0)
            return false;
        qsizetype at = gt + 1;
        // White space between the tags still counts as empty, as a browser would show nothing
        // there.
        while (at < page.size() && page.at(at).isSpace())
            ++at;
        if (page.mid(at).startsWith(close, Qt::CaseInsensitive))
            return true;
        // Every later start inside this tag reaches the same '>'.
        pos = gt + 1;
    }
}

} // namespace

void extractSelectOptionPrices(QStringView page, SupplierPriceCandidates &candidates)
{
    MarkupElementScanner options(page, QLatin1StringView("option"), true, kMaxOpenTag, kMaxElementContent);
    MarkupElement option;
    while (options.next(&option)) {
        const QRegularExpressionMatch priceMatch = patterns().dataPrice.match(option.attributes);
        if (!priceMatch.hasMatch())
            continue;
        bool ok = false;
        const double price = priceFromAttribute(priceMatch.captured(1), &ok);
        if (!ok || !(price > 0.0))
            continue;
        SupplierPriceCandidate candidate;
        candidate.price = price;
        // Tags are removed first so that parsePackSize sees only the visible text.
        candidate.label = stripMarkupTags(option.inner).simplified();
        candidate.source = QStringLiteral("HTML select data-price");
        const QRegularExpressionMatch valueMatch = patterns().value.match(option.attributes);
        if (valueMatch.hasMatch())
            candidate.id = valueMatch.captured(1).trimmed();
        // Unlike a candidate with an unknown pack, an option without a size is dropped, so every
        // offer added here has packSizeKnown set.
        if (!parsePackSize(candidate.label, &candidate.packAmount, &candidate.packUnit))
            continue;
        candidate.packSizeKnown = true;
        appendPricedCandidate(candidates, std::move(candidate));
    }
}

void extractRadioScopedPrices(QStringView page, SupplierPriceCandidates &candidates)
{
    MarkupElementScanner labels(page, QLatin1StringView("label"), true, kMaxOpenTag, kMaxElementContent);
    MarkupElement label;
    // The count is tested before next(), so the scanner does not search for a label beyond the
    // limit.
    for (int examined = 0; examined < kMaxLabels && labels.next(&label); ++examined) {
        // Labels without either mark are passed over before the costlier name and price matching.
        if (!containsTagWithAttribute(label.inner, QLatin1StringView("input"), patterns().radioType)
            && !label.inner.contains(QLatin1String("data-product-attribute"), Qt::CaseInsensitive))
            continue;
        const QString name = labelName(label.inner, label.attributes);
        if (name.isEmpty())
            continue;
        double amount = 0.0;
        QString unit;
        // Since each accepted label is appended at once, this also catches repeats within the
        // page: of two 10 mg labels the first wins.
        if (!parsePackSize(name, &amount, &unit) || packAlreadyOffered(candidates, amount, unit))
            continue;
        const QRegularExpressionMatch priceMatch = patterns().price.match(label.inner);
        if (!priceMatch.hasMatch())
            continue;
        const int group = priceMatch.captured(1).isEmpty() ? 2 : 1;
        // The label is given up here rather than searched for a second price, which could belong
        // to something else.
        if (partOfLongerNumber(label.inner, priceMatch.capturedStart(group), priceMatch.capturedEnd(group)))
            continue;
        bool ok = false;
        // The pattern allows one separator at most, so the replacement cannot leave two dots:
        // "12,50" becomes 12.50.
        const double price = priceMatch.captured(group).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || !(price > 0.0))
            continue;
        SupplierPriceCandidate candidate;
        candidate.price = price;
        // The currency is read from the label's whole markup, not only from the sign next to the
        // matched number.
        candidate.applyCurrencyEvidence(QString(), currencyFromText(label.inner.toString()));
        candidate.label = name;
        candidate.packAmount = amount;
        candidate.packUnit = unit;
        candidate.packSizeKnown = true;
        const QRegularExpressionMatch valueMatch = patterns().value.match(label.inner);
        if (valueMatch.hasMatch())
            candidate.id = valueMatch.captured(1).trimmed();
        candidate.source = QStringLiteral("HTML attribute radio scoped price");
        appendPricedCandidate(candidates, std::move(candidate));
    }
}

bool hasClientSideVariants(QStringView page)
{
    // "<select[^>]*" has no word boundary: "<selectbox" counts as well.
    static const QRegularExpression selectAttribute(
        QStringLiteral("(?i)(name|id|class)\\s*=\\s*[\"'][^\"']*(size|variant|option)[^\"']*[\"']"));
    // An empty option or list alone proves nothing; the page must also have a drop-down whose
    // name, id or class mentions size, variant or option.
    if (!containsTagWithAttribute(page, QLatin1StringView("select"), selectAttribute, false))
        return false;
    // These signs are looked for on the whole page, not just inside the drop-down matched above.
    return hasEmptyOption(page) || page.contains(QLatin1String("data-variants=\"[]\""), Qt::CaseInsensitive)
           || page.contains(QLatin1String("\"variants\":[]"), Qt::CaseInsensitive);
}

} // namespace SupplierPriceExtraction
