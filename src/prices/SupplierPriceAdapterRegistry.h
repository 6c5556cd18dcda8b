#pragma once

#include "prices/SupplierPriceAdapter.h"

#include <QList>

#include <memory>
#include <vector>

/** One row of the shop adapter table: its registry position, the class name and a factory. */
struct SupplierPriceAdapterRegistryEntry
{
    int position;
    const char *className;
    std::unique_ptr<SupplierPriceAdapter> (*factory)();
};

/**
 * The shop adapters in registry order (position 1 first); the order decides
 * which adapter claims an address that several could read.
 */
const QList<SupplierPriceAdapterRegistryEntry> &supplierPriceAdapterRegistry();

/** One new adapter per registry row, in registry order. */
std::vector<std::unique_ptr<SupplierPriceAdapter>> createAdapters();
