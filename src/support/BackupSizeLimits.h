#pragma once

// How large a backup may be follows from what the program reads: every data file it
// reads, a backup carries and a restore gives back whole. Nothing larger: a crafted
// archive cannot claim more room than real data of the program could fill.

#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientUserMetaStore.h"
#include "core/RecipeFamilyFileLimits.h"
#include "reference/ReferenceProfileLibrary.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/InventoryFile.h"
#include "storage/LotAndPriceFiles.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/SettingsFile.h"

#include <algorithm>

namespace BackupSizeLimits {

/**
 * The most bytes the program reads of data file `file` (its reader's limit); 0 for a
 * file no backup carries.
 */
constexpr qint64 readLimit(DataFile file)
{
    // No default: a file added to the table must say here how much of it is read.
    switch (file) {
    case DataFile::Settings:
        return kSettingsFileLimits.maxBytes;
    case DataFile::Ingredients:
        return kIngredientCatalogFileLimits.maxBytes;
    case DataFile::IngredientUserMeta:
        return IngredientUserMetaStore::kFileLimits.maxBytes;
    case DataFile::MyRecipes:
    case DataFile::RecipeLab:
    case DataFile::FlatRecipes:
        return kRecipeFamilyFileLimits.maxBytes;
    case DataFile::InventoryItems:
        return kInventoryFileMaxBytes;
    case DataFile::InventoryLots:
    case DataFile::SupplierPrices:
        return kLotAndPriceFileLimits.maxBytes;
    case DataFile::ProductionLog:
        return kProductionLogFileLimits.maxBytes;
    case DataFile::BatchHistory:
        return kBatchHistoryFileLimits.maxBytes;
    case DataFile::UserReferenceProfiles:
        return kReferenceProfileStoreLimits.maxBytes;
    case DataFile::RecipesWorkspaceLayout:
        return kRecipesWorkspaceLayoutMaxBytes;
    case DataFile::UserReferenceProfilesCopy:
    case DataFile::InventoryJournal:
    case DataFile::WindowState:
    case DataFile::PendingInventoryRestore:
    case DataFile::IngredientLearning:
    case DataFile::PlatformSettings:
    case DataFile::AdvisorLiveDump:
    case DataFile::DataFolderLock:
        return 0;
    }
    return 0;
}

/** The files a backup carries: the data-file table's backed-up rows (a test holds the two equal). */
inline constexpr DataFile kBackedUpFiles[] = {
    DataFile::Settings,      DataFile::Ingredients,    DataFile::IngredientUserMeta,
    DataFile::MyRecipes,     DataFile::RecipeLab,      DataFile::FlatRecipes,
    DataFile::InventoryItems, DataFile::InventoryLots, DataFile::SupplierPrices,
    DataFile::ProductionLog, DataFile::BatchHistory,   DataFile::UserReferenceProfiles,
    DataFile::RecipesWorkspaceLayout,
};

/** The largest data file a backup takes and a restore extracts. */
constexpr qint64 largestFile()
{
    qint64 largest = 0;
    for (DataFile file : kBackedUpFiles)
        largest = std::max(largest, readLimit(file));
    return largest;
}

/** Every backed-up file at its limit, plus room for the manifest. */
constexpr qint64 allFiles()
{
    qint64 total = 1 * kMiB;
    for (DataFile file : kBackedUpFiles)
        total += readLimit(file);
    return total;
}

} // namespace BackupSizeLimits
