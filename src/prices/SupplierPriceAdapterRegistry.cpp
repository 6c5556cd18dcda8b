#include "prices/SupplierPriceAdapterRegistry.h"

#include "prices/adapters/BaitServicePriceAdapter.h"
#include "prices/adapters/EuroShopAdapters.h"
#include "prices/adapters/ItalianShopAdapters.h"
#include "prices/adapters/JohnBakerBaitsPriceAdapter.h"
#include "prices/adapters/JtlShopAdapters.h"
#include "prices/adapters/PolishShopAdapters.h"
#include "prices/adapters/ShopifyProductJsonAdapters.h"
#include "prices/adapters/WooCommerceForwardingAdapters.h"

namespace {

template<typename Adapter>
std::unique_ptr<SupplierPriceAdapter> make()
{
    return std::make_unique<Adapter>();
}

} // namespace

const QList<SupplierPriceAdapterRegistryEntry> &supplierPriceAdapterRegistry()
{
    // Registry order decides which adapter claims an address; each shop
    // adapter takes its row at its position.
    static const QList<SupplierPriceAdapterRegistryEntry> entries{
        {1, "BaitServicePriceAdapter", make<BaitServicePriceAdapter>},
        {2, "FeedStimulantsPriceAdapter", make<FeedStimulantsPriceAdapter>},
        {3, "SuccessfulBaitsPriceAdapter", make<SuccessfulBaitsPriceAdapter>},
        {4, "KingBaitsPriceAdapter", make<KingBaitsPriceAdapter>},
        {5, "SelfmadeBaitsPriceAdapter", make<SelfmadeBaitsPriceAdapter>},
        {7, "CarptimePriceAdapter", make<CarptimePriceAdapter>},
        {8, "CarpForcePriceAdapter", make<CarpForcePriceAdapter>},
        {10, "BoiliescoutPriceAdapter", make<BoiliescoutPriceAdapter>},
        {13, "MmBaitserviceAtPriceAdapter", make<MmBaitserviceAtPriceAdapter>},
        {15, "CarpsKitchenAtPriceAdapter", make<CarpsKitchenAtPriceAdapter>},
        {17, "AaBaitsPriceAdapter", make<AaBaitsPriceAdapter>},
        {18, "QualityBaitsPriceAdapter", make<QualityBaitsPriceAdapter>},
        {23, "DnaBaitsPriceAdapter", make<DnaBaitsPriceAdapter>},
        {24, "PremierBaitsPriceAdapter", make<PremierBaitsPriceAdapter>},
        {25, "BlakesBaitsPriceAdapter", make<BlakesBaitsPriceAdapter>},
        {27, "JohnBakerBaitsPriceAdapter", make<JohnBakerBaitsPriceAdapter>},
        {28, "RollinBaitsPriceAdapter", make<RollinBaitsPriceAdapter>},
        {50, "SklepMietusPriceAdapter", make<SklepMietusPriceAdapter>},
        {51, "CarpCityPriceAdapter", make<CarpCityPriceAdapter>},
        {52, "PagliariniFishingPriceAdapter", make<PagliariniFishingPriceAdapter>},
        {53, "PreZooPriceAdapter", make<PreZooPriceAdapter>},
        {54, "FreedomBaitsPriceAdapter", make<FreedomBaitsPriceAdapter>},
        {55, "CarpLabPriceAdapter", make<CarpLabPriceAdapter>},
        {56, "LaMincioPriceAdapter", make<LaMincioPriceAdapter>},
        {57, "CarpbaitPriceAdapter", make<CarpbaitPriceAdapter>},
    };
    return entries;
}

std::vector<std::unique_ptr<SupplierPriceAdapter>> createAdapters()
{
    std::vector<std::unique_ptr<SupplierPriceAdapter>> adapters;
    const QList<SupplierPriceAdapterRegistryEntry> &entries = supplierPriceAdapterRegistry();
    adapters.reserve(std::size_t(entries.size()));
    for (const SupplierPriceAdapterRegistryEntry &entry : entries)
        adapters.push_back(entry.factory());
    return adapters;
}
