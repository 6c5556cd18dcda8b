/*
 * Walks every version of every recipe family, runs the identity pass on a copy of its lines, and
 * stores that copy only when the pass reports changes.
 */
#include "storage/RecipeWorkspaceRepair.h"

#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "catalog/IngredientKeyIndex.h"

int repairWorkspaceLines(QList<RecipeFamily> &families, const QList<Ingredient> *catalog,
                         RecipeIngredientIndexRecoveryStats *stats)
{
    if (!catalog)
        return 0;
    const IngredientKeyIndex index(*catalog);
    int changed = 0;
    for (qsizetype f = 0; f < families.size(); ++f) {
        const qsizetype versionCount = std::as_const(families).at(f).versions.size();
        for (qsizetype v = 0; v < versionCount; ++v) {
            // A shallow copy; the pass detaches it only where it writes.
            QList<RecipeLine> lines = std::as_const(families).at(f).versions.at(v).items;
            const int linesChanged = RecipeMath::resolveRecipeLineIdentities(lines, *catalog, index, stats);
            if (linesChanged == 0)
                continue;
            changed += linesChanged;
            // The non-const access detaches the shared lists, so it comes after the zero check;
            // the reads above go through const access for the same reason.
            families[f].versions[v].items = lines;
        }
    }
    return changed;
}
