#pragma once

#include "core/AppSettings.h"
#include "core/production/BatchRecord.h"
#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/inventory/InventoryLotUsage.h"
#include "core/production/ProductionRecord.h"
#include "core/RecipeVersionSnapshot.h"
#include "production/BatchInventory.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ProductionStore;
struct RecipeCompositionInsight;

/** What the batches tab hands over when the user confirmed a batch. */
struct BatchCommitRequest
{
    QString recipeName;
    QList<int> ingredientIndices;
    /** Amount of each ingredient for the whole batch, grams or millilitres. */
    QList<double> amounts;
    /** Each line's name as the plan shows it, for the lot choice; the catalog's name where it is missing. */
    QStringList lineNames;
    double batchKg = 0.0;
    double wetMixKg = 0.0;
    /** The drying text as stored (`BatchPlanning::dryingProfileStored`); its code comes from `BatchPlanning::dryingCodeForText`. */
    QString dryingProfile;
    double yieldFactor = 0.0;
    QString lotId;
    QString lotNote;

    /** The planned version (none without a selection). */
    std::optional<RecipeVersionSnapshot> entry;
    /** No locked version keeps what the planned version holds (`lockedVersionKeeping`): the commit locks it. */
    bool producedDiffersFromLastLocked = false;
    /** Where the planned version stands in "My Recipes" (family, version); -1 when it is not there. */
    int producedFamilyIndex = -1;
    int producedVersionIndex = -1;
    /** A locked version that holds the lines of a planned draft (`lockedVersionKeeping`). */
    struct KeepingVersion
    {
        int versionNumber = 0;
        QString versionId;
        QDateTime lockedAtUtc;
    };
    /**
     * Set when the planned version is a draft whose lines a locked version keeps (a batch made right after
     * Lock + Create New Version): the commit leaves the draft editable, so the batch and its production
     * record name the locked version, whose lines no later edit changes.
     */
    std::optional<KeepingVersion> keepingVersion;

    AppSettings settings;
    const QList<Ingredient> *catalog = nullptr;
    QList<InventoryIngredientRow> inventoryRows;
    /** The commit's clock; the batch id and all timestamps come from it. */
    QDateTime nowUtc;
    /** Local date of the lot id. */
    QDate today;
    /**
     * The version of the program that makes the batch, written into the batch
     * and its production record; blank writes this build's version (`QVN_VERSION`).
     */
    QString appVersion;
    /** The ingredient intelligence the hook-bait physics reads; may be null (no hook-bait evidence then). */
    const IngredientIntelligenceMap *intelligence = nullptr;
    /**
     * Freezes the analysis's relationship, functional-system and explainability
     * evidence into the record in the log's own form (the store's owner knows
     * it); without it the record keeps none.
     */
    std::function<void(const RecipeCompositionInsight &insight, ProductionFrozenSnapshot &frozen)>
        freezeKnowledgeEvidence;
};

/** The lots a user chose for a batch, and what they were told of them on the way. */
struct BatchLotChoice
{
    QList<InventoryLotUsage> usages;
    /** The warnings of the choice's check (`BatchInventory::checkLotSelection`) already shown. */
    QStringList warningsShown;
};

/** The questions the road asks on the way; a widget layer answers them. */
struct BatchCommitPrompts
{
    /** Ask "Recipe not locked" of the recipe by its shown name; true only for Yes. */
    std::function<bool(const QString &recipeName, int versionNumber)> confirmUnlocked;
    /** Run the lot selection; none when the user cancelled. */
    std::function<std::optional<BatchLotChoice>(const QList<int> &indices, const QList<double> &amounts,
                                                const QStringList &names)>
        chooseLots;
    /** Show an accepted selection's warning that the lot choice did not show already. */
    std::function<void(const QString &warning)> showLotWarning;
};

/** How the road ended; `Refused` is input the road never started on (see `refusal`). */
enum class BatchCommitOutcome { Cancelled, InsufficientStock, Committed, Refused };

struct BatchCommitResult
{
    BatchCommitOutcome outcome = BatchCommitOutcome::Cancelled;
    QString batchId;
    QString lotId;
    /** Insufficient stock: the translated message and the ingredient to highlight. */
    QString stockMessage;
    int highlightIngredientIndex = -1;
    /** Refused: the translated reason. */
    QString refusal;
    /** Files that could not be written; the records stay in memory. */
    QStringList failedFiles;
    /** The success text, set only when every save landed. */
    QString successText;
    /** The commit locked the produced version in its change (it differed from every locked one). */
    bool lockProducedVersion = false;
    /** Where the produced version stands in "My Recipes" (the request's place); -1 when it is not there. */
    int producedFamilyIndex = -1;
    int producedVersionIndex = -1;
    BatchRecord batch;
    ProductionRecord production;
};

/**
 * The batch commit road: lock question, lot selection, one BatchCommit
 * deduction, the batch record and the production record with frozen prediction
 * and evidence, and their saves through the store. Nothing changes before the
 * deduction; after it nothing is rolled back.
 */
class BatchCommitService
{
public:
    BatchCommitService(BatchInventory &inventory, ProductionStore &store);

    BatchCommitResult commit(const BatchCommitRequest &request, const BatchCommitPrompts &prompts);

    /**
     * "B" + the UTC seconds of `nowUtc`, raised by one while the history or an
     * unreversed ledger entry already uses it.
     */
    QString uniqueBatchId(const QDateTime &nowUtc) const;

    /** The batch record the commit writes; `costPerUnit` is what each line cost per unit (from the deduction). */
    static BatchRecord buildBatchRecord(const BatchCommitRequest &request, const QString &batchId,
                                        const QList<double> &costPerUnit, const QString &lotId);
    /**
     * The production record of a batch record (frozen analysis only with an
     * entry); `lotsUsed` names the raw-material lots of each line, in line order.
     */
    static ProductionRecord buildProductionRecord(const BatchCommitRequest &request, const BatchRecord &batch,
                                                  const QList<double> &costPerUnit,
                                                  const QList<QStringList> &lotsUsed = {});

private:
    BatchInventory &m_inventory;
    ProductionStore &m_store;
};
