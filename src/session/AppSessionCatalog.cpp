// The catalog changes the user makes from the catalog tab: add, edit, remove
// and the restore of the built-in catalog. Each writes "ingredients.json" at
// once, behind the writes already queued, and says whether it landed. The
// start-up write is queued the same way but not waited for.

#include "session/AppSession.h"

#include "catalog/CatalogAssembly.h"
#include "catalog/CatalogLog.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientUserMeta.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/SavedCatalogRepair.h"
#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "platform/InstallDataPath.h"
#include "storage/PersistenceManager.h"
#include "storage/SerialFileWriter.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <utility>

namespace {

// Gives the free functions and methods here a tr() whose translation context is "AppSession", so
// their texts are looked up together with those of the class itself.
class SessionCatalogText
{
    Q_DECLARE_TR_FUNCTIONS(AppSession)
};

// The one folding rule for comparing ids in this code: " Ros-1 " and "ros-1" both become "ros-1".
// A blank id folds to an empty key, which callers must treat as "no id" and not as a match.
QString idKey(const QString &id)
{
    return id.trimmed().toLower();
}

/** Position of each id in `catalog`: exact spelling first, then the trimmed, lower-cased key. */
struct CatalogIdIndex
{
    // Rows with a blank id are left out, so they can't be found by id. With "Ros-1" at 0 and
    // "ros-1" at 1, both spellings get an exact entry, while the folded key "ros-1" stays at 0.
    explicit CatalogIdIndex(const IngredientCatalog &catalog)
    {
        for (int i = 0; i < catalog.size(); ++i) {
            const QString &id = catalog.at(i).id;
            if (id.trimmed().isEmpty())
                continue;
            if (!exact.contains(id))
                exact.insert(id, i);
            if (!folded.contains(idKey(id)))
                folded.insert(idKey(id), i);
        }
    }

    // Returns -1 for a blank or unknown id. Exact spelling is tried first so that ids differing
    // only in case stay apart: with "Ros-1" at 0 and "ros-1" at 1, "ros-1" gives 1, but "ROS-1"
    // falls through to the folded key and gives 0.
    int find(const QString &id) const
    {
        if (id.trimmed().isEmpty())
            return -1;
        const auto hit = exact.constFind(id);
        if (hit != exact.constEnd())
            return hit.value();
        return folded.value(idKey(id), -1);
    }

    // The first row of an id wins, as in every other lookup by id.
    QHash<QString, int> exact;
    QHash<QString, int> folded;
};


/** The id a holder of `index` in `oldCatalog` refers to when it stores none itself. */
QString idAt(const IngredientCatalog &oldCatalog, int index)
{
    // An index outside the old catalog, including the -1 of an unlinked holder, gives an empty id,
    // which the lookup in turn answers with -1.
    return index >= 0 && index < oldCatalog.size() ? oldCatalog.at(index).id : QString();
}

/** New position of a holder that stores `id` and `index` of `oldCatalog`; true when it changed. */
bool relink(int &index, const QString &id, const IngredientCatalog &oldCatalog, const CatalogIdIndex &newIndex)
{
    // A stored id outranks the position; the old row's id is used only when the holder has none.
    // Taking "b" out of a, b, c moves a holder of "c" from 2 to 1, sets a holder of "b" to -1 and
    // leaves a holder of "a" alone. The stored id isn't touched, so a holder set to -1 links again
    // once a later catalog contains that id.
    const QString key = id.trimmed().isEmpty() ? idAt(oldCatalog, index) : id;
    const int moved = newIndex.find(key);
    if (moved == index)
        return false;
    index = moved;
    return true;
}

bool relinkFamilies(QList<RecipeFamily> &families, const IngredientCatalog &oldCatalog,
                    const CatalogIdIndex &newIndex)
{
    bool changed = false;
    for (RecipeFamily &family : families) {
        for (RecipeVersion &version : family.versions) {
            for (RecipeLine &line : version.items) {
                // Has to be read before relink, which overwrites the index this id is derived
                // from.
                const QString previousId = idAt(oldCatalog, line.ingredientIndex);
                if (relink(line.ingredientIndex, line.ingredientId, oldCatalog, newIndex)) {
                    changed = true;
                    // A line that knew its ingredient only by position keeps knowing it by id.
                    if (line.ingredientId.trimmed().isEmpty() && line.ingredientIndex >= 0)
                        line.ingredientId = previousId;
                }
            }
        }
    }
    return changed;
}

} // namespace

QString AppSession::catalogFilePath() const
{
    return dataDirectory() + QStringLiteral("/ingredients.json");
}

// Blocks the calling thread until the writer is idle. Both refusals return before anything is
// queued, so the mark a caller has put in m_unwritten stays and the change still counts as
// unsaved.
OperationStatus AppSession::saveCatalogNow()
{
    if (m_catalogFileProtected)
        return OperationStatus::failure(QStringLiteral("catalog_protected"),
                                        SessionCatalogText::tr("The ingredient catalog file could not be read at "
                                                               "start and is kept as it is."));
    if (m_persistence->writesSealed())
        return OperationStatus::failure(QStringLiteral("writes_sealed"),
                                        SessionCatalogText::tr("Data files were restored from a backup; restart "
                                                               "Quorvane to save again."));
    // The callback fills this local by reference, so the wait below must come before the return.
    // "not_run" is what the caller gets if the callback never reported.
    OperationStatus written = OperationStatus::failure(QStringLiteral("not_run"), QString());
    // On the writer's queue, so an earlier queued write of any file lands first.
    submitCatalogWrite(m_catalog, [&written](const OperationStatus &status) { written = status; });
    m_persistence->writer().waitForIdle();
    return written;
}

// Both write jobs hold the snapshot by value, so a later change to m_catalog can't alter a write
// already queued. `done` may be empty, as it is for the start-up write.
void AppSession::submitCatalogWrite(const IngredientCatalog &snapshot,
                                    std::function<void(const OperationStatus &)> done)
{
    m_persistence->ensureDataFolder();
    const QString path = catalogFilePath();
    // Until the write lands, the closing saves write the catalog again.
    m_unwritten.insert(ClosingStore::Catalog);
    // The first job writes the real file and keeps rolling copies; the second writes the same rows
    // to whatever target it is handed and keeps none.
    m_persistence->submitWrite(
        path, [path, snapshot] { return saveIngredientCatalogJson(path, snapshot, AppDataPaths::rollingCopiesKept); },
        [snapshot](const QString &target) { return saveIngredientCatalogJson(target, snapshot, 0); },
        [this, path, done = std::move(done)](const OperationStatus &status) {
            if (status.ok)
                m_unwritten.remove(ClosingStore::Catalog);
            else
                qCWarning(lcCatalog).noquote().nospace()
                    << "[CATALOG_SAVE] failed path=" << path << " code=" << status.code;
            if (done)
                done(status);
        });
}

OperationStatus AppSession::addIngredient(const Ingredient &ingredient)
{
    Ingredient row = ingredient;
    const QDateTime now = Clock::instance().currentUtc();
    // The creation mark is set before the marks are laid over the row, and `owned` is set after
    // that, so the new row ends up owned whatever the marks say.
    m_userMeta.markCreated(row.id, now);
    m_userMeta.applyToIngredient(row);
    row.owned = true;
    // Appending leaves existing positions as they are, so stock and recipe lines need no
    // relinking.
    m_catalog.append(row);
    ++m_catalogRevision;
    // Marked here as well as in submitCatalogWrite, because saveCatalogNow can refuse before it
    // gets that far. The returned status covers the catalog file alone; a failed save of the marks
    // shows only in m_unwritten.
    m_unwritten.insert(ClosingStore::Catalog);
    if (!m_userMetaController->persist().ok)
        m_unwritten.insert(ClosingStore::IngredientPreferences);
    const OperationStatus written = saveCatalogNow();
    emit catalogChanged();
    return written;
}

// Replaces the row in place, so positions held elsewhere stay valid and the narrower
// ingredientEdited signal is enough. A modifiedAt set by the caller is overwritten. The edit stays
// in memory and is announced even when the save fails.
OperationStatus AppSession::editIngredient(int index, const Ingredient &edited, quint32 changeFlags)
{
    if (index < 0 || index >= m_catalog.size())
        return OperationStatus::failure(QStringLiteral("out_of_range"), QString());
    Ingredient row = edited;
    row.modifiedAt = Clock::instance().currentUtc();
    m_catalog[index] = row;
    ++m_catalogRevision;
    m_unwritten.insert(ClosingStore::Catalog);
    m_userMeta.setEntry(row, IngredientUserMeta::fromIngredient(row));
    if (!m_userMetaController->persist().ok)
        m_unwritten.insert(ClosingStore::IngredientPreferences);
    const OperationStatus written = saveCatalogNow();
    emit ingredientEdited(index, changeFlags);
    return written;
}

OperationStatus AppSession::removeIngredient(int index)
{
    if (index < 0 || index >= m_catalog.size())
        return OperationStatus::failure(QStringLiteral("out_of_range"), QString());
    if (!m_catalog.at(index).userAdded)
        return OperationStatus::failure(QStringLiteral("not_user_added"),
                                        SessionCatalogText::tr("Only ingredients you added can be removed."));
    // Copied out first, since the row is gone by the time its marks are forgotten.
    const QString id = m_catalog.at(index).id;
    // The removal is done on a copy because relinking still needs the old positions in m_catalog
    // to work out which id each holder meant.
    IngredientCatalog next = m_catalog;
    next.removeAt(index);
    replaceCatalogRelinked(next);
    // Saved by the controller, which also announces the forgotten marks.
    if (!m_userMetaController->forgetIngredient(id).ok)
        m_unwritten.insert(ClosingStore::IngredientPreferences);
    return saveCatalogNow();
}

// Swaps the catalog and moves stock and recipe positions along with it. Assigning m_catalog
// directly would leave those positions pointing at whichever rows now sit there. It doesn't save
// the catalog; callers follow it with saveCatalogNow.
void AppSession::replaceCatalogRelinked(const IngredientCatalog &catalog)
{
    const IngredientCatalog oldCatalog = m_catalog;
    const CatalogIdIndex newIndex(catalog);

    // Relinking works on copies, and a copy replaces the member only if a position in it moved, so
    // unchanged stores keep their revision and send no signal.
    QList<InventoryItem> items = m_inventoryItems;
    bool itemsChanged = false;
    for (InventoryItem &item : items) {
        const QString previousId = idAt(oldCatalog, item.ingredientIndex);
        if (relink(item.ingredientIndex, item.ingredientId, oldCatalog, newIndex)) {
            itemsChanged = true;
            if (item.ingredientId.trimmed().isEmpty() && item.ingredientIndex >= 0)
                item.ingredientId = previousId;
        }
    }
    QList<RecipeFamily> mine = m_myRecipes;
    QList<RecipeFamily> lab = m_labRecipes;
    const bool mineChanged = relinkFamilies(mine, oldCatalog, newIndex);
    const bool labChanged = relinkFamilies(lab, oldCatalog, newIndex);

    // Every store points at the new rows before anyone hears of the change.
    m_catalog = catalog;
    ++m_catalogRevision;
    m_unwritten.insert(ClosingStore::Catalog);
    if (itemsChanged) {
        m_inventoryItems = items;
        ++m_inventoryRevision;
    }
    if (mineChanged) {
        m_myRecipes = mine;
        m_unwritten.insert(ClosingStore::MyRecipes);
    }
    if (labChanged)
        m_labRecipes = lab;

    emit catalogChanged();
    if (itemsChanged)
        emit inventoryChanged();
    if (mineChanged)
        emit recipesChanged();
    if (labChanged)
        emit labRecipesChanged();
}

// Nothing in the catalog changes until the backup is made and the built-in rows are read, so
// either failure leaves the user's catalog as it was. After the swap a failed save doesn't undo
// it: the restored rows stay in memory, and the result carries the save status and the backup
// path.
CatalogRestoreResult AppSession::restoreDefaultCatalog(bool keepCustom)
{
    CatalogRestoreResult result;
    m_persistence->ensureDataFolder();
    const QString csvPath = m_classifiedCatalogPath.isEmpty()
                                ? locateClassifiedCatalogCsvIn(QCoreApplication::applicationDirPath())
                                : m_classifiedCatalogPath;
    // Captures the result by reference and reads it when called, so reason, ok and counts must be
    // set before each call. The counts are left out on exits that come before they are known.
    const auto logLine = [&result, keepCustom](bool withCounts) {
        QString line = QStringLiteral("[CATALOG_RESTORE_DEFAULTS] backupPath=%1 keepCustom=%2")
                           .arg(result.backupPath)
                           .arg(keepCustom ? 1 : 0);
        if (withCounts)
            line += QStringLiteral(" defaultCount=%1 keptCustomCount=%2 finalCount=%3")
                        .arg(result.defaultCount)
                        .arg(result.keptCustomCount)
                        .arg(result.finalCount);
        line += result.ok ? QStringLiteral(" success=1")
                          : QStringLiteral(" success=0 reason=") + result.reason;
        qCInfo(lcCatalog).noquote() << line;
    };

    const OperationStatus backup = backupIngredientCatalog(catalogFilePath(), &result.backupPath);
    if (!backup.ok) {
        result.reason = QStringLiteral("backup_failed");
        result.backupPath.clear();
        logLine(false);
        return result;
    }

    IngredientCatalog kept;
    if (keepCustom) {
        QSet<QString> seen;
        for (const Ingredient &row : std::as_const(m_catalog)) {
            if (!row.userAdded)
                continue;
            const QString key = idKey(row.id);
            // Of user rows sharing a folded id the first is kept. Rows without an id can't be
            // compared, so they all stay.
            if (!key.isEmpty() && seen.contains(key))
                continue;
            if (!key.isEmpty())
                seen.insert(key);
            Ingredient copy = row;
            copy.userAdded = true;
            copy.userModified = true;
            kept.append(copy);
        }
    }

    IngredientCatalog defaults;
    // An import that succeeds with no rows counts as a failure too; otherwise it would empty the
    // catalog.
    if (!importClassifiedCatalogCsv(csvPath, &defaults).ok || defaults.isEmpty()) {
        result.reason = QStringLiteral("csv_load_failed");
        logLine(false);
        return result;
    }
    for (Ingredient &row : defaults) {
        row.userAdded = false;
        row.userModified = false;
    }
    // Read only if start-up left the map empty. A failed read doesn't stop the restore; the
    // recognizer then runs with an empty map.
    if (m_intelligence.isEmpty()) {
        IngredientIntelligenceMap loaded;
        if (loadIngredientIntelligenceForBoot(installDataFilePath(QStringLiteral("ingredient_intelligence.json")),
                                              loaded)
                .ok)
            m_intelligence = loaded;
        shareIntelligenceWithAnalysis();
    }
    applyStartupIngredientRecognizer(defaults, m_intelligence);
    // Counted before the user's rows join the same list.
    result.defaultCount = int(defaults.size());

    // A built-in row wins over a user row with the same folded id. With built-in a, b, c and kept
    // "B" and "x", "B" is dropped and "x" lands at 3, giving keptCustomCount 1 and finalCount 4.
    // Stock that stored "B" then links to the built-in "b".
    QSet<QString> taken;
    for (const Ingredient &row : std::as_const(defaults))
        taken.insert(idKey(row.id));
    for (const Ingredient &row : std::as_const(kept)) {
        const QString key = idKey(row.id);
        if (!key.isEmpty() && taken.contains(key))
            continue;
        if (!key.isEmpty())
            taken.insert(key);
        defaults.append(row);
        ++result.keptCustomCount;
    }
    // Favourites, hidden rows and My Ingredients belong to the ids, not to the rows.
    m_userMeta.applyToCatalog(defaults);
    result.finalCount = int(defaults.size());

    // Relinking comes before the save, so holders of user rows that were not kept are already at
    // -1 when the file is written.
    replaceCatalogRelinked(defaults);
    result.saveStatus = saveCatalogNow();
    result.ok = result.saveStatus.ok;
    if (!result.ok)
        result.reason = QStringLiteral("save_failed");
    logLine(true);
    return result;
}
