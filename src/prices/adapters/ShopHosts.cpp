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
        {6, "rolled-baits.de", false},
        {7, "carptime-baits.de", false},
        {8, "carpforce.de", false},
        {9, "mm-baits.de", false},
        {10, "boiliescout.de", false},
        {11, "progressive-baiting.de", false},
        {12, "pr-baits.de", false},
        {13, "mm-baitservice.at", false},
        // Also served under "shop."; its adapter claims that host too.
        {14, "boiliemaschine.at", false},
        {15, "carpskitchen.at", false},
        {16, "carpline24.de", false},
        {17, "aabaits.co.uk", false},
        {18, "qualitybaits.co.uk", false},
        {19, "bacarelexpress.co.uk", false},
        {20, "specimenbaits.co.uk", false},
        {21, "ccmoore.com", false},
        {22, "targetbaits.co.uk", false},
        {23, "dnabaits.com", false},
        {24, "premierbaits.co.uk", false},
        {25, "blakesbaits.co.uk", false},
        {26, "carpcompany.co.uk", false},
        {27, "johnbakerbaits.co.uk", false},
        {28, "rollinbaits.co.uk", false},
        {29, "qqbaitproducts.nl", false},
        {30, "boiliedesign-ingredients.nl", false},
        {31, "rotterdamvisaas.nl", false},
        {32, "basboilieshop.nl", false},
        {33, "powerflavours.nl", false},
        {34, "hengelsport-flavours.nl", false},
        {35, "dreambaits.nl", false},
        {36, "reniersfishing.be", false},
        {37, "rouletesbouillettes.fr", false},
        {38, "naturalbaits.fr", false},
        {39, "ingredientforbaits.com", false},
        {40, "cookcarpconcept.fr", false},
        {41, "carpboiliesnatural.fr", false},
        {42, "carpeconcept.fr", false},
        {43, "carptarget.pl", false},
        {44, "carptravel.pl", false},
        {45, "dbaits.pl", false},
        {46, "rockworld.pl", false},
        {47, "baitzone.pl", false},
        {48, "infinitycarp.pl", false},
        {49, "massivebaits.pl", false},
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
