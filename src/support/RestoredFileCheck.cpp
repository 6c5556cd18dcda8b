#include "support/RestoredFileCheck.h"

#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientUserMetaStore.h"
#include "inventory/InventoryService.h"
#include "platform/InputLimits.h"
#include "reference/ReferenceProfileLibrary.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/InventoryFile.h"
#include "storage/LotAndPriceFiles.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/SettingsFile.h"
#include "support/BackupSizeLimits.h"

#include <QJsonDocument>

namespace {

enum class Root { Object, Array };

OperationStatus notItsKind(const QString &path, const QString &why)
{
    return OperationStatus::failure(QStringLiteral("archive_entry_unreadable"),
                                    QStringLiteral("Archive entry does not read as its kind: %1 (%2)").arg(path, why));
}

OperationStatus checkJson(const QString &path, const QByteArray &bytes, const InputLimits &limits, Root root,
                          QJsonDocument *document)
{
    if (bytes.size() > limits.maxBytes)
        return notItsKind(path, QStringLiteral("too large"));
    if (const OperationStatus parsed = parseJsonWithinLimit(bytes, limits.maxJsonDepth, document); !parsed)
        return notItsKind(path, parsed.message);
    if (root == Root::Object ? !document->isObject() : !document->isArray())
        return notItsKind(path, root == Root::Object ? QStringLiteral("not a JSON object")
                                                     : QStringLiteral("not a JSON array"));
    return OperationStatus::success();
}

} // namespace

OperationStatus checkRestoredFileKind(const QString &dataPath, const QByteArray &bytes)
{
    const DataFileEntry *entry = DataFileTable::find(dataPath, DataFileFolder::Data);
    if (!entry || bytes.isEmpty())
        return OperationStatus::success();
    // A file larger than the program reads of it could not come back: one limit per
    // file, the one its reader keeps (the backup's own table).
    if (const qint64 limit = BackupSizeLimits::readLimit(entry->file); limit > 0 && bytes.size() > limit)
        return notItsKind(dataPath, QStringLiteral("too large"));
    QJsonDocument document;
    const auto json = [&](const InputLimits &limits, Root root) {
        return checkJson(dataPath, bytes, limits, root, &document);
    };
    // No default: a file added to the table must say here how it is read.
    switch (entry->file) {
    case DataFile::Settings:
        return json(kSettingsFileLimits, Root::Object);
    case DataFile::Ingredients:
        return json(kIngredientCatalogFileLimits, Root::Object);
    case DataFile::IngredientUserMeta:
        return json(IngredientUserMetaStore::kFileLimits, Root::Object);
    case DataFile::MyRecipes:
    case DataFile::RecipeLab: {
        QList<RecipeFamily> families;
        if (const OperationStatus read = parseRecipeFamiliesJson(bytes, families); !read)
            return notItsKind(dataPath, read.message);
        return OperationStatus::success();
    }
    case DataFile::FlatRecipes:
        return json(kRecipeFamilyFileLimits, Root::Object);
    case DataFile::InventoryItems:
        if (const OperationStatus read = checkInventoryAutosaveCsv(bytes); !read)
            return notItsKind(dataPath, read.message);
        return OperationStatus::success();
    case DataFile::InventoryLots: {
        // Read as a start reads it, in one pass over the text: the document of a few
        // years' lot file took four times its size in memory beside it.
        InventoryService inventory;
        if (inventory.restoreFromLotFileText(bytes, kLotAndPriceFileLimits.maxJsonDepth))
            return OperationStatus::success();
        if (const OperationStatus read = json(kLotAndPriceFileLimits, Root::Object); !read)
            return read;
        if (!inventory.restoreFromLotFile(document.object()))
            return notItsKind(dataPath, QStringLiteral("no lot store"));
        return OperationStatus::success();
    }
    case DataFile::SupplierPrices:
        return json(kLotAndPriceFileLimits, Root::Object);
    case DataFile::ProductionLog:
        return json(kProductionLogFileLimits, Root::Array);
    case DataFile::BatchHistory:
        return json(kBatchHistoryFileLimits, Root::Object);
    case DataFile::UserReferenceProfiles:
    case DataFile::UserReferenceProfilesCopy:
        return json(kReferenceProfileStoreLimits, Root::Object);
    case DataFile::RecipesWorkspaceLayout:
        return json(InputLimits{kRecipesWorkspaceLayoutMaxBytes, 16}, Root::Object);
    case DataFile::InventoryJournal:
    case DataFile::WindowState:
    case DataFile::PendingInventoryRestore:
    case DataFile::IngredientLearning:
    case DataFile::PlatformSettings:
    case DataFile::AdvisorLiveDump:
    case DataFile::DataFolderLock:
        // Never in a backup: the manifest's allow-list refuses them before this check.
        return OperationStatus::success();
    }
    return OperationStatus::success();
}
