#pragma once

#include <QList>
#include <QString>
#include <QUrl>

/**
 * Each shop an adapter is written for, by name; the value is its position in
 * the adapter registry, so a claim never repeats that number by hand.
 */
enum class Shop : int {
    BaitService = 1,
    FeedStimulants = 2,
    SuccessfulBaits = 3,
    KingBaits = 4,
    SelfmadeBaits = 5,
    RolledBaits = 6,
    Carptime = 7,
    CarpForce = 8,
    MmBaits = 9,
    Boiliescout = 10,
    ProgressiveBaiting = 11,
    PrBaits = 12,
    MmBaitserviceAt = 13,
    BoiliemaschineAt = 14,
    CarpsKitchenAt = 15,
    Carpline24 = 16,
    AaBaits = 17,
    QualityBaits = 18,
    BacarelExpress = 19,
    SpecimenBaits = 20,
    CcMoore = 21,
    TargetBaits = 22,
    DnaBaits = 23,
    PremierBaits = 24,
    BlakesBaits = 25,
    CarpCompany = 26,
    JohnBakerBaits = 27,
    RollinBaits = 28,
    QAndQBaitproducts = 29,
    BoilieDesignIngredients = 30,
    RotterdamVisaas = 31,
    BasBoilieShop = 32,
    PowerFlavours = 33,
    HengelsportFlavours = 34,
    Dreambaits = 35,
    ReniersFishing = 36,
    RouleTesBouillettes = 37,
    NaturalBaits = 38,
    IngredientForBaits = 39,
    CookCarpConcept = 40,
    CarpBoiliesNatural = 41,
    CarpeConcept = 42,
    CarpTarget = 43,
    CarpTravel = 44,
    DBaits = 45,
    Rockworld = 46,
    BaitZone = 47,
    InfinityCarp = 48,
    MassiveBaits = 49,
    SklepMietus = 50,
    CarpCity = 51,
    PagliariniFishing = 52,
    PreZoo = 53,
    FreedomBaits = 54,
    CarpLab = 55,
    LaMincio = 56,
    Carpbait = 57,
    SensationBaits = 58,
    TtmBio = 59,
    SCarpProduct = 60,
    CarpmaniaHu = 61,
    CarpHunterHu = 62,
    ExtremeFishingHu = 63,
};

/** The web host of one shop. */
struct SupplierShopHost
{
    Shop shop;
    /** Lower-case host name, without "www.". */
    const char *host;
    /** False while nobody has checked the host against the shop's live address. */
    bool confirmed;
};

/**
 * Which host each shop adapter claims: product configuration, one table for
 * every `canHandle` and every test.
 */
const QList<SupplierShopHost> &supplierShopHosts();

/** The host of `shop`, or empty when the table has none. */
QString supplierShopHost(Shop shop);

/**
 * The common claim rule: a valid http or https address whose host (fully
 * decoded, trimmed, any case) is `shopHost` or "www." followed by it. With
 * `exactHostOnly` the "www." form is refused too.
 */
bool urlIsOnShopHost(const QUrl &url, const QString &shopHost, bool exactHostOnly = false);
