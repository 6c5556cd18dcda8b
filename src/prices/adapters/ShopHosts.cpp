#include "prices/adapters/ShopHosts.h"

const QList<SupplierShopHost> &supplierShopHosts()
{
    // None of these has been checked against the shop's live address yet.
    static const QList<SupplierShopHost> hosts{
        {Shop::BaitService, "bait-service.de", false},
        {Shop::FeedStimulants, "feedstimulants.com", false},
        // A sub-domain itself: its adapter claims this host only.
        {Shop::SuccessfulBaits, "shop.successful-baits.de", false},
        {Shop::KingBaits, "king-baits.de", false},
        {Shop::SelfmadeBaits, "selfmade-baits.de", false},
        {Shop::RolledBaits, "rolled-baits.de", false},
        {Shop::Carptime, "carptime-baits.de", false},
        {Shop::CarpForce, "carpforce.de", false},
        {Shop::MmBaits, "mm-baits.de", false},
        {Shop::Boiliescout, "boiliescout.de", false},
        {Shop::ProgressiveBaiting, "progressive-baiting.de", false},
        {Shop::PrBaits, "pr-baits.de", false},
        {Shop::MmBaitserviceAt, "mm-baitservice.at", false},
        // Also served under "shop."; its adapter claims that host too.
        {Shop::BoiliemaschineAt, "boiliemaschine.at", false},
        {Shop::CarpsKitchenAt, "carpskitchen.at", false},
        {Shop::Carpline24, "carpline24.de", false},
        {Shop::AaBaits, "aabaits.co.uk", false},
        {Shop::QualityBaits, "qualitybaits.co.uk", false},
        {Shop::BacarelExpress, "bacarelexpress.co.uk", false},
        {Shop::SpecimenBaits, "specimenbaits.co.uk", false},
        {Shop::CcMoore, "ccmoore.com", false},
        {Shop::TargetBaits, "targetbaits.co.uk", false},
        {Shop::DnaBaits, "dnabaits.com", false},
        {Shop::PremierBaits, "premierbaits.co.uk", false},
        {Shop::BlakesBaits, "blakesbaits.co.uk", false},
        {Shop::CarpCompany, "carpcompany.co.uk", false},
        {Shop::JohnBakerBaits, "johnbakerbaits.co.uk", false},
        {Shop::RollinBaits, "rollinbaits.co.uk", false},
        {Shop::QAndQBaitproducts, "qqbaitproducts.nl", false},
        {Shop::BoilieDesignIngredients, "boiliedesign-ingredients.nl", false},
        {Shop::RotterdamVisaas, "rotterdamvisaas.nl", false},
        {Shop::BasBoilieShop, "basboilieshop.nl", false},
        {Shop::PowerFlavours, "powerflavours.nl", false},
        {Shop::HengelsportFlavours, "hengelsport-flavours.nl", false},
        {Shop::Dreambaits, "dreambaits.nl", false},
        {Shop::ReniersFishing, "reniersfishing.be", false},
        {Shop::RouleTesBouillettes, "rouletesbouillettes.fr", false},
        {Shop::NaturalBaits, "naturalbaits.fr", false},
        {Shop::IngredientForBaits, "ingredientforbaits.com", false},
        {Shop::CookCarpConcept, "cookcarpconcept.fr", false},
        {Shop::CarpBoiliesNatural, "carpboiliesnatural.fr", false},
        {Shop::CarpeConcept, "carpeconcept.fr", false},
        {Shop::CarpTarget, "carptarget.pl", false},
        {Shop::CarpTravel, "carptravel.pl", false},
        {Shop::DBaits, "dbaits.pl", false},
        {Shop::Rockworld, "rockworld.pl", false},
        {Shop::BaitZone, "baitzone.pl", false},
        {Shop::InfinityCarp, "infinitycarp.pl", false},
        {Shop::MassiveBaits, "massivebaits.pl", false},
        {Shop::SklepMietus, "sklep-mietus.pl", false},
        {Shop::CarpCity, "carpcity.pl", false},
        {Shop::PagliariniFishing, "pagliarinifishing.it", false},
        {Shop::PreZoo, "pre-zoo.it", false},
        {Shop::FreedomBaits, "freedombaits.it", false},
        {Shop::CarpLab, "carplab.it", false},
        {Shop::LaMincio, "lamincio.it", false},
        {Shop::Carpbait, "carpbait.it", false},
        {Shop::SensationBaits, "sensationbaits.hu", false},
        {Shop::TtmBio, "ttm-bio.hu", false},
        {Shop::SCarpProduct, "s-carp.hu", false},
        {Shop::CarpmaniaHu, "carpmania.hu", false},
        {Shop::CarpHunterHu, "carphunter.hu", false},
        {Shop::ExtremeFishingHu, "extremefishing.hu", false},
    };
    return hosts;
}

QString supplierShopHost(Shop shop)
{
    for (const SupplierShopHost &row : supplierShopHosts()) {
        if (row.shop == shop)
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
