#pragma once

#include "core/AppSettings.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "core/RecipeVersionSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "inventory/RecipeIngredientResolution.h"
#include "workbench/recipes/families/RecipeWorkspaceSelection.h"

#include <QList>
#include <QStringList>

#include <functional>

class AppSession;

/** The batch the recipe editor is set to, which the batch snapshots carry. */
struct RecipeSnapshotBatch
{
    double weightKg = 1.0;
    /** The weight over the editor's base weight. */
    double scaleFactor = 1.0;
};

/**
 * The recipes the batches, compare and insights views take, read from the
 * session's "My Recipes" (and for the insights the Recipe Lab) as they are at
 * each call; without a session every list is empty. Showcase families are left
 * out while the settings hide them. A batch snapshot uses the kitchen's egg size
 * from the settings, the batch given and, for a line without a row index, the
 * inventory row the line stands on. The session, settings and rows are not
 * owned and must outlive the object; it is meant to be made, asked and dropped.
 */
class RecipeSnapshots
{
public:
    /** Over `session`'s families, settings and inventory rows. */
    RecipeSnapshots(const AppSession &session, RecipeSnapshotBatch batch);
    /** Over `session`'s families (null: none) with the settings and rows given. */
    RecipeSnapshots(const AppSession *session, const AppSettings &settings,
                    const QList<InventoryIngredientRow> &rows, RecipeSnapshotBatch batch);

    /** Whether `family` takes part in the snapshots and the My Recipes list: showcases only while shown. */
    static bool listed(const RecipeFamily &family, const AppSettings &settings);
    /** Whether `family` has a row in `batches`: it is listed and has an active version. */
    static bool hasBatchRow(const RecipeFamily &family, const AppSettings &settings);

    /** The active version of every listed "My Recipes" family, for the batches tab. */
    QList<RecipeVersionSnapshot> batches() const;
    /** The stored name of each of `batches`, in its order, made without a snapshot: the batches tab's rows. */
    QStringList batchNames() const;
    /**
     * The index in `families` of the family whose snapshot is row `row` of `batches`
     * over `families` with `settings`; -1 for a row past the list or below 0. Read
     * without making a snapshot.
     */
    static int familyIndexOfBatchRow(const QList<RecipeFamily> &families, const AppSettings &settings, int row);
    /** One version of a "My Recipes" family (showcases included); the empty snapshot when out of range. */
    RecipeVersionSnapshot batchForVersion(int familyIndex, int versionIndex) const;
    /** Every version of every listed "My Recipes" family as stored (lines unresolved), for the compare tab. */
    QList<RecipeVersionSnapshot> compares() const;
    /** The active version of every listed "My Recipes" family as a `Recipe`, with its family's runtime id. */
    QList<Recipe> recipes() const;
    /** `recipes`, then the Lab's active versions named "[Lab] " + the trimmed family name. */
    QList<Recipe> insightsRecipes() const;
    /**
     * Where the `index`-th of `insightsRecipes` is kept: its family's active
     * version in "My Recipes" or the Lab; not set out of range.
     */
    RecipeVersionAddress insightsAddress(int index) const;
    /** The index in `insightsRecipes` of family `family` of `workspace`; -1 when it is not listed. */
    int insightsIndexOf(RecipeWorkspace workspace, int family) const;

private:
    /** The fields every snapshot of a version carries: names, eggs and their source, water, batch, usage and profiles. */
    RecipeVersionSnapshot versionBase(const RecipeVersion &version) const;
    /** A batch snapshot of `version`, stamped with its family's id and bait type. */
    RecipeVersionSnapshot familyBatch(const RecipeFamily &family, const RecipeVersion &version) const;
    const QList<RecipeFamily> &myFamilies() const;
    /**
     * Calls `visit` with the address of every family in the insights list's order
     * (its active version's index as `active`) until it returns false.
     */
    void walkInsightsFamilies(const std::function<bool(RecipeWorkspace workspace, int family, int active)> &visit) const;

    const AppSession *m_session = nullptr;
    const AppSettings &m_settings;
    const QList<InventoryIngredientRow> &m_rows;
    /** Memoises lines that found no row, so the const readers write to it; made when first needed. */
    mutable InventoryRowLookup m_lookup;
    mutable bool m_lookupBuilt = false;
    RecipeSnapshotBatch m_batch;
};
