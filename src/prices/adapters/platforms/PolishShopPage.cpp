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
    const auto any = [&page](std::initializer_list<const char *> marks) {
        for (const char *mark : marks) {
            if (page.contains(QString::fromUtf8(mark), Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    if (any({"£", "&pound;", "\"GBP\"", "'GBP'"}))
        return QStringLiteral("GBP");
    if (any({"€", "&euro;", "\"EUR\"", "'EUR'"}))
        return QStringLiteral("EUR");
    if (page.contains(QStringLiteral("zł")) || any({"&#122;&#322;", "PLN"}))
        return QStringLiteral("PLN");
    return QString();
}
