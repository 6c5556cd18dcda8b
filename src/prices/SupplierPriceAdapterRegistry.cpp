#include "prices/SupplierPriceAdapterRegistry.h"

const QList<SupplierPriceAdapterRegistryEntry> &supplierPriceAdapterRegistry()
{
    // Each shop adapter adds its row here at its registry position.
    static const QList<SupplierPriceAdapterRegistryEntry> entries{};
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
