#include "prices/adapters/platforms/PolishShopPage.h"

#include <QRegularExpression>

QString stripRelatedProductSections(const QString &page)
{
    static const QRegularExpression related(QStringLiteral(
        "(?is)<(?:section|div|ul)\\b[^>]*(?:class|id)\\s*=\\s*[\"'][^\"']*(?:\\brelated\\b|upsells|cross-sells|"
        "woocommerce-loop)[^\"']*[\"'][^>]*>.*")); // thread-safe one-time initialisation
    QString cut = page;
    cut.remove(related);
    return cut;
}

QString currencyFromPageMarkers(const QString &page)
{
    // One lower-cased copy instead of a case-blind scan of the whole page per mark.
    const QString lower = page.toLower();
    const auto any = [&lower](std::initializer_list<const char *> marks) {
        for (const char *mark : marks) {
            if (lower.contains(QString::fromUtf8(mark)))
                return true;
        }
        return false;
    };
    if (any({"£", "&pound;", "\"gbp\"", "'gbp'"}))
        return QStringLiteral("GBP");
    if (any({"€", "&euro;", "\"eur\"", "'eur'"}))
        return QStringLiteral("EUR");
    if (page.contains(QStringLiteral("zł")) || any({"&#122;&#322;", "pln"}))
        return QStringLiteral("PLN");
    return QString();
}
