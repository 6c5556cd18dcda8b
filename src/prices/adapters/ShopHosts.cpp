#include "prices/adapters/ShopHosts.h"

const QList<SupplierShopHost> &supplierShopHosts()
{
    // None of these has been checked against the shop's live address yet.
    static const QList<SupplierShopHost> hosts{
        {1, "bait-service.de", false},
        {2, "feedstimulants.com", false},
        // A sub-domain itself: its adapter claims this host only.
        {3, "shop.successful-baits.de", false},
        {4, "king-baits.de", false},
        {5, "selfmade-baits.de", false},
        {7, "carptime-baits.de", false},
        {8, "carpforce.de", false},
        {10, "boiliescout.de", false},
        {13, "mm-baitservice.at", false},
        {15, "carpskitchen.at", false},
        {17, "aabaits.co.uk", false},
        {18, "qualitybaits.co.uk", false},
        {23, "dnabaits.com", false},
        {24, "premierbaits.co.uk", false},
        {25, "blakesbaits.co.uk", false},
        {27, "johnbakerbaits.co.uk", false},
        {28, "rollinbaits.co.uk", false},
        {50, "sklep-mietus.pl", false},
        {51, "carpcity.pl", false},
        {52, "pagliarinifishing.it", false},
        {53, "pre-zoo.it", false},
        {54, "freedombaits.it", false},
        {55, "carplab.it", false},
        {56, "lamincio.it", false},
        {57, "carpbait.it", false},
        {58, "sensationbaits.hu", false},
        {59, "ttm-bio.hu", false},
        {60, "s-carp.hu", false},
        {61, "carpmania.hu", false},
        {62, "carphunter.hu", false},
        {63, "extremefishing.hu", false},
    };
    return hosts;
}

QString supplierShopHost(int position)
{
    for (const SupplierShopHost &row : supplierShopHosts()) {
        if (row.position == position)
            return QString::fromLatin1(row.host);
    }
    return QString();
}

bool urlIsOnShopHost(const QUrl &url, const QString &shopHost, bool exactHostOnly)
{
    if (!url.isValid() || shopHost.isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = url.host(QUrl::FullyDecoded).trimmed().toLower();
    return host == shopHost || (!exactHostOnly && host == QLatin1String("www.") + shopHost);
}
