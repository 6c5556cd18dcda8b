#include "prices/adapters/platforms/PageText.h"

#include <QRegularExpression>

#include <cmath>

QString decodeHtmlEntities(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    out.replace(QLatin1String("&#034;"), QLatin1String("\""));
    out.replace(QLatin1String("&#39;"), QLatin1String("'"));
    out.replace(QLatin1String("&apos;"), QLatin1String("'"), Qt::CaseInsensitive);
    out.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    out.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive);
    out.replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive);
    out.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    return out;
}

namespace {

QString fragmentToText(QString text, bool zloty)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&#160;"), QLatin1String(" "));
    if (zloty)
        text.replace(QLatin1String("&#122;&#322;"), QStringLiteral("zł"));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(tag, QStringLiteral(" "));
    return text.simplified();
}

} // namespace

QString htmlFragmentToText(const QString &fragment)
{
    return fragmentToText(fragment, false);
}

QString htmlFragmentToTextWithZloty(const QString &fragment)
{
    return fragmentToText(fragment, true);
}

bool parsePlainPriceNumber(const QString &text, double *value)
{
    if (!value)
        return false;
    QString kept;
    for (QChar c : text.trimmed()) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept.append(c);
    }
    bool ok = false;
    const double number = kept.toDouble(&ok);
    if (!ok || !std::isfinite(number) || !(number > 0.0))
        return false;
    *value = number;
    return true;
}
