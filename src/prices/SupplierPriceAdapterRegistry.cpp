/*
 * Holds the ordered table of shop adapters and builds the adapter objects from it. A row pairs a
 * position and a class name with a pointer to a factory function, so the table itself creates no
 * adapter; `createAdapters` walks the rows from front to back and calls the factories. The order
 * of the rows therefore becomes the order of the returned vector. A new shop needs its adapter's
 * header included here and a row in the table.
 */
#include "prices/SupplierPriceAdapterRegistry.h"

#include "prices/adapters/BaitServicePriceAdapter.h"
#include "prices/adapters/CoreShopPriceAdapters.h"
#include "prices/adapters/JohnBakerBaitsPriceAdapter.h"
#include "prices/adapters/JtlShopAdapters.h"
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"
#include "prices/adapters/french_polish/PlGateShopPriceAdapters.h"
#include "prices/adapters/EuroShopAdapters.h"
#include "prices/adapters/HungarianShopAdapters.h"
#include "prices/adapters/ItalianShopAdapters.h"
#include "prices/adapters/PolishShopAdapters.h"
#include "prices/adapters/ShopifyProductJsonAdapters.h"
#include "prices/adapters/WooCommerceForwardingAdapters.h"

namespace {

// Gives each adapter class a plain function whose address fits the `factory` member of a row.
// `Adapter` must derive publicly from `SupplierPriceAdapter` and be constructible without
// arguments, or its row does not compile. The result is converted to a pointer to the base class,
// whose virtual destructor lets the owner delete the adapter without knowing its type.
template<typename Adapter>
std::unique_ptr<SupplierPriceAdapter> make()
{
    return std::make_unique<Adapter>();
}

} // namespace

// The table is a function-local static: it is built on the first call, C++ guarantees that this
// happens once even with several threads, and the returned reference stays valid until static
// objects are destroyed at program end. Positions are written by hand and run one ahead of the
// list index, so index 0 holds position 1 and index 62 holds position 63. Inserting a row in the
// middle means renumbering those after it. The class name is a string literal that the compiler
// does not compare with the template argument, so change both together.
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
        {6, "RolledBaitsPriceAdapter", make<RolledBaitsPriceAdapter>},
        {7, "CarptimePriceAdapter", make<CarptimePriceAdapter>},
        {8, "CarpForcePriceAdapter", make<CarpForcePriceAdapter>},
        {9, "MmBaitsPriceAdapter", make<MmBaitsPriceAdapter>},
        {10, "BoiliescoutPriceAdapter", make<BoiliescoutPriceAdapter>},
        {11, "ProgressiveBaitingPriceAdapter", make<ProgressiveBaitingPriceAdapter>},
        {12, "PrBaitsPriceAdapter", make<PrBaitsPriceAdapter>},
        {13, "MmBaitserviceAtPriceAdapter", make<MmBaitserviceAtPriceAdapter>},
        {14, "BoiliemaschineAtPriceAdapter", make<BoiliemaschineAtPriceAdapter>},
        {15, "CarpsKitchenAtPriceAdapter", make<CarpsKitchenAtPriceAdapter>},
        {16, "Carpline24PriceAdapter", make<Carpline24PriceAdapter>},
        {17, "AaBaitsPriceAdapter", make<AaBaitsPriceAdapter>},
        {18, "QualityBaitsPriceAdapter", make<QualityBaitsPriceAdapter>},
        {19, "BacarelExpressPriceAdapter", make<BacarelExpressPriceAdapter>},
        {20, "SpecimenBaitsPriceAdapter", make<SpecimenBaitsPriceAdapter>},
        {21, "CcMoorePriceAdapter", make<CcMoorePriceAdapter>},
        {22, "TargetBaitsPriceAdapter", make<TargetBaitsPriceAdapter>},
        {23, "DnaBaitsPriceAdapter", make<DnaBaitsPriceAdapter>},
        {24, "PremierBaitsPriceAdapter", make<PremierBaitsPriceAdapter>},
        {25, "BlakesBaitsPriceAdapter", make<BlakesBaitsPriceAdapter>},
        {26, "CarpCompanyPriceAdapter", make<CarpCompanyPriceAdapter>},
        {27, "JohnBakerBaitsPriceAdapter", make<JohnBakerBaitsPriceAdapter>},
        {28, "RollinBaitsPriceAdapter", make<RollinBaitsPriceAdapter>},
        {29, "QAndQBaitproductsPriceAdapter", make<QAndQBaitproductsPriceAdapter>},
        {30, "BoilieDesignIngredientsPriceAdapter", make<BoilieDesignIngredientsPriceAdapter>},
        {31, "RotterdamVisaasPriceAdapter", make<RotterdamVisaasPriceAdapter>},
        {32, "BasBoilieShopPriceAdapter", make<BasBoilieShopPriceAdapter>},
        {33, "PowerFlavoursPriceAdapter", make<PowerFlavoursPriceAdapter>},
        {34, "HengelsportFlavoursPriceAdapter", make<HengelsportFlavoursPriceAdapter>},
        {35, "DreambaitsPriceAdapter", make<DreambaitsPriceAdapter>},
        {36, "ReniersFishingPriceAdapter", make<ReniersFishingPriceAdapter>},
        {37, "RouleTesBouillettesPriceAdapter", make<RouleTesBouillettesPriceAdapter>},
        {38, "NaturalBaitsPriceAdapter", make<NaturalBaitsPriceAdapter>},
        {39, "IngredientForBaitsPriceAdapter", make<IngredientForBaitsPriceAdapter>},
        {40, "CookCarpConceptPriceAdapter", make<CookCarpConceptPriceAdapter>},
        {41, "CarpBoiliesNaturalPriceAdapter", make<CarpBoiliesNaturalPriceAdapter>},
        {42, "CarpeConceptPriceAdapter", make<CarpeConceptPriceAdapter>},
        {43, "CarpTargetPriceAdapter", make<CarpTargetPriceAdapter>},
        {44, "CarpTravelPriceAdapter", make<CarpTravelPriceAdapter>},
        {45, "DBaitsPriceAdapter", make<DBaitsPriceAdapter>},
        {46, "RockworldPriceAdapter", make<RockworldPriceAdapter>},
        {47, "BaitZonePriceAdapter", make<BaitZonePriceAdapter>},
        {48, "InfinityCarpPriceAdapter", make<InfinityCarpPriceAdapter>},
        {49, "MassiveBaitsPriceAdapter", make<MassiveBaitsPriceAdapter>},
        {50, "SklepMietusPriceAdapter", make<SklepMietusPriceAdapter>},
        {51, "CarpCityPriceAdapter", make<CarpCityPriceAdapter>},
        {52, "PagliariniFishingPriceAdapter", make<PagliariniFishingPriceAdapter>},
        {53, "PreZooPriceAdapter", make<PreZooPriceAdapter>},
        {54, "FreedomBaitsPriceAdapter", make<FreedomBaitsPriceAdapter>},
        {55, "CarpLabPriceAdapter", make<CarpLabPriceAdapter>},
        {56, "LaMincioPriceAdapter", make<LaMincioPriceAdapter>},
        {57, "CarpbaitPriceAdapter", make<CarpbaitPriceAdapter>},
        {58, "SensationBaitsPriceAdapter", make<SensationBaitsPriceAdapter>},
        {59, "TtmBioPriceAdapter", make<TtmBioPriceAdapter>},
        {60, "SCarpProductPriceAdapter", make<SCarpProductPriceAdapter>},
        {61, "CarpmaniaHuPriceAdapter", make<CarpmaniaHuPriceAdapter>},
        {62, "CarpHunterHuPriceAdapter", make<CarpHunterHuPriceAdapter>},
        {63, "ExtremeFishingHuPriceAdapter", make<ExtremeFishingHuPriceAdapter>},
    };
    return entries;
}

// Builds new objects on each call and hands their ownership to the caller; nothing is cached here.
// The result is a `std::vector` because `unique_ptr` can be moved but not copied, while `QList`
// shares its data implicitly and needs copyable elements.
std::vector<std::unique_ptr<SupplierPriceAdapter>> createAdapters()
{
    std::vector<std::unique_ptr<SupplierPriceAdapter>> adapters;
    const QList<SupplierPriceAdapterRegistryEntry> &entries = supplierPriceAdapterRegistry();
    adapters.reserve(std::size_t(entries.size()));
    // Appending in table order keeps the precedence of the rows. A skipped row closes the gap, so
    // an index in the result equals position minus one only while no factory gives null; `make`
    // does not, as `make_unique` throws when it cannot allocate.
    for (const SupplierPriceAdapterRegistryEntry &entry : entries) {
        // A factory that gives nothing leaves its shop's pages to the generic reader.
        if (std::unique_ptr<SupplierPriceAdapter> adapter = entry.factory())
            adapters.push_back(std::move(adapter));
    }
    return adapters;
}
