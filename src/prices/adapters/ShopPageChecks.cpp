#include "prices/adapters/ShopPageChecks.h"

#include <QRegularExpression>

bool isAccessVerificationPage(const QString &page)
{
    const QString head = page.left(8000).toLower();
    return head.contains(QLatin1String("challenge-platform")) || head.contains(QLatin1String("cf-browser-verification"))
           || head.contains(QLatin1String("<title>just a moment"));
}

QString firstPageCurrencyMark(const QString &page, std::initializer_list<PageCurrencyMark> marks)
{
    for (const PageCurrencyMark &mark : marks) {
        const QString code = QString::fromLatin1(mark.code);
        const bool hit = page.contains(QString::fromUtf8(mark.sign))
                         || page.contains(QLatin1String(mark.entity), Qt::CaseInsensitive)
                         || page.contains(mark.quotedCode ? QLatin1Char('"') + code + QLatin1Char('"') : code,
                                          Qt::CaseInsensitive);
        if (hit)
            return code;
    }
    return QString();
}

namespace {

constexpr PageCurrencyMark kPound{"GBP", "£", "&pound;", true};
constexpr PageCurrencyMark kEuro{"EUR", "€", "&euro;", true};
constexpr PageCurrencyMark kEuroBare{"EUR", "€", "&euro;", false};
constexpr PageCurrencyMark kZloty{"PLN", "zł", "&#122;&#322;", true};
constexpr PageCurrencyMark kZlotyBare{"PLN", "zł", "&#122;&#322;", false};

} // namespace

QString detectPageCurrency(const QString &page)
{
    return firstPageCurrencyMark(page, {kPound, kEuro, kZlotyBare});
}

QString detectPageCurrencyPlnFirst(const QString &page)
{
    return firstPageCurrencyMark(page, {kPound, kZloty, kEuro});
}

QString detectPageCurrencyEuroBare(const QString &page)
{
    return firstPageCurrencyMark(page, {kPound, kZloty, kEuroBare});
}

QString nonEuroPageCurrency(const QString &page)
{
    return firstPageCurrencyMark(page, {kPound, kZloty});
}

QString htmlFragmentToTextEuro(const QString &fragment)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QString text = fragment;
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&#160;"), QLatin1String(" "));
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(tag, QStringLiteral(" "));
    return text.simplified();
}

QString firstHeadingText(const QString &page)
{
    static const QRegularExpression heading(QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    const QRegularExpressionMatch match = heading.match(page);
    if (!match.hasMatch())
        return QString();
    QString text = match.captured(1);
    text.replace(tag, QString());
    return text.simplified();
}

QString jsonPriceText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.isString() ? value.toString() : QString();
}

QString jsonStringTrimmed(const QJsonValue &value)
{
    return value.isString() ? value.toString().trimmed() : QString();
}

QString packLabel(double amount, const QString &unit)
{
    return QStringLiteral("%1 %2").arg(QString::number(amount, 'g', 6), unit);
}

SupplierPriceCandidate shopPackageCandidate(const QString &source, double packAmount, const QString &packUnit,
                                            double price, const QString &currency)
{
    SupplierPriceCandidate candidate;
    candidate.label = packLabel(packAmount, packUnit);
    candidate.packAmount = packAmount;
    candidate.packUnit = packUnit;
    candidate.packSizeKnown = true;
    candidate.price = price;
    candidate.setCurrency(currency, CurrencyProvenance::RetailerExpected);
    candidate.source = source;
    candidate.confidence = 0.9;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    return candidate;
}

namespace {

/** Walks elements; `closeAt(from, &end)` gives where the closing tag starts (or -1) and where it ends. */
template<typename CloseAt>
QList<PageElement> walkElements(const QString &text, const QRegularExpression &opening, CloseAt closeAt, bool firstOnly)
{
    QList<PageElement> elements;
    qsizetype from = 0;
    while (from <= text.size()) {
        // The first call checks the text; checking it again for every element would cost its length each time.
        QRegularExpressionMatch match = opening.match(text, from, QRegularExpression::NormalMatch,
                                                      from == 0 ? QRegularExpression::NoMatchOption
                                                                : QRegularExpression::DontCheckSubjectStringMatchOption);
        if (!match.hasMatch())
            break;
        qsizetype end = 0;
        const qsizetype close = closeAt(match.capturedEnd(0), &end);
        // No closing after this opening: none after a later one either.
        if (close < 0)
            break;
        elements.append({std::move(match), close, end});
        if (firstOnly)
            break;
        from = end;
    }
    return elements;
}

QString removeFound(const QString &text, const QList<PageElement> &elements)
{
    if (elements.isEmpty())
        return text;
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (const PageElement &element : elements) {
        kept += QStringView(text).mid(from, element.opening.capturedStart(0) - from);
        from = element.end;
    }
    kept += QStringView(text).mid(from);
    return kept;
}

} // namespace

QList<PageElement> findElements(const QString &text, const QRegularExpression &opening, QLatin1String closing)
{
    return walkElements(text, opening, [&](qsizetype from, qsizetype *end) {
        const qsizetype close = text.indexOf(closing, from, Qt::CaseInsensitive);
        *end = close + closing.size();
        return close;
    }, false);
}

QList<PageElement> findElements(const QString &text, const QRegularExpression &opening, const QRegularExpression &closing)
{
    return walkElements(text, opening, [&](qsizetype from, qsizetype *end) {
        const QRegularExpressionMatch match = closing.match(text, from, QRegularExpression::NormalMatch,
                                                            QRegularExpression::DontCheckSubjectStringMatchOption);
        *end = match.capturedEnd(0);
        return match.hasMatch() ? match.capturedStart(0) : qsizetype(-1);
    }, false);
}

PageElement firstElement(const QString &text, const QRegularExpression &opening, QLatin1String closing)
{
    const QList<PageElement> found = walkElements(text, opening, [&](qsizetype from, qsizetype *end) {
        const qsizetype close = text.indexOf(closing, from, Qt::CaseInsensitive);
        *end = close + closing.size();
        return close;
    }, true);
    return found.value(0);
}

QString elementContent(const QString &text, const PageElement &element)
{
    const qsizetype start = element.opening.capturedEnd(0);
    return element.opening.hasMatch() ? text.mid(start, element.contentEnd - start) : QString();
}

QString removeElements(const QString &text, const QRegularExpression &opening, QLatin1String closing)
{
    return removeFound(text, findElements(text, opening, closing));
}

QString removeElements(const QString &text, const QRegularExpression &opening, const QRegularExpression &closing)
{
    return removeFound(text, findElements(text, opening, closing));
}
