/*
 * Translates between a family's index in a workspace's list and its row on screen, where families
 * rejected by `listed` take up no row. Both directions walk the current list and count the
 * accepted families, so an index or row found earlier may be stale once families, their active
 * flags or the settings change. Name lookup and the Lab selector apply the same filter to stay in
 * step with the rows, while the search for a free name looks at unlisted families too.
 */
#include "workbench/recipes/families/RecipeFamilyRows.h"

#include "core/BaitType.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeSnapshots.h"

#include <algorithm>

bool RecipeFamilyRows::listed(const RecipeFamily &family, RecipeWorkspace workspace) const
{
    // "My Recipes" lists the families the batches list, by the same rule.
    if (workspace == RecipeWorkspace::MyRecipes)
        return RecipeSnapshots::hasBatchRow(family, m_workbench.settings());
    // A Lab family without an active version has nothing to show, so it has no row either.
    return family.activeFlagIndex() >= 0;
}

// With families A, B, C where B is unlisted, row 1 gives index 2, and row 2 runs off the end and
// gives -1.
int RecipeFamilyRows::familyIndexAt(RecipeWorkspace workspace, int row) const
{
    if (row < 0)
        return -1;
    const QList<RecipeFamily> &families = m_workbench.selection().familiesOf(workspace);
    int listedRow = 0;
    for (int index = 0; index < families.size(); ++index) {
        if (!listed(families.at(index), workspace))
            continue;
        if (listedRow == row)
            return index;
        ++listedRow;
    }
    return -1;
}

int RecipeFamilyRows::rowOf(RecipeWorkspace workspace, int familyIndex) const
{
    const QList<RecipeFamily> &families = m_workbench.selection().familiesOf(workspace);
    // The range test has to come first, as `listed` reads the family at that index.
    if (familyIndex < 0 || familyIndex >= families.size() || !listed(families.at(familyIndex), workspace))
        return -1;
    return rowsBefore(workspace, familyIndex);
}

int RecipeFamilyRows::rowsBefore(RecipeWorkspace workspace, int familyIndex) const
{
    const QList<RecipeFamily> &families = m_workbench.selection().familiesOf(workspace);
    // Clamping keeps the iterator within the list: for 3 families, index 9 counts all of them and
    // -1 counts none.
    const auto before = families.cbegin() + qBound(0, familyIndex, int(families.size()));
    return int(std::count_if(families.cbegin(), before,
                             [&](const RecipeFamily &family) { return listed(family, workspace); }));
}

int RecipeFamilyRows::pickedRow() const
{
    const RecipeWorkspaceSelection &selection = m_workbench.selection();
    return rowOf(selection.workspace(), selection.familyIndex());
}

int RecipeFamilyRows::rowOfFamily(const QString &key, const QString &name) const
{
    const QString wantedKey = key.trimmed();
    const QString wantedName = name.trimmed();
    if (wantedKey.isEmpty() && wantedName.isEmpty())
        return -1;
    const RecipeWorkspace workspace = m_workbench.selection().workspace();
    int row = 0;
    for (const RecipeFamily &family : m_workbench.selection().familiesOf(workspace)) {
        if (!listed(family, workspace))
            continue;
        // A key that is given decides alone: if no listed family carries it, the name is not tried
        // as a fallback.
        const bool match = wantedKey.isEmpty()
                               ? family.familyName.trimmed().compare(wantedName, Qt::CaseInsensitive) == 0
                               : family.recipeId.trimmed().compare(wantedKey, Qt::CaseInsensitive) == 0;
        if (match)
            return row;
        // Counted for listed families only, so the result is a row and not an index into the
        // families.
        ++row;
    }
    return -1;
}

QStringList RecipeFamilyRows::labSelectorNames() const
{
    QStringList names;
    for (const RecipeFamily &family : m_workbench.selection().familiesOf(RecipeWorkspace::RecipeLab)) {
        if (!listed(family, RecipeWorkspace::RecipeLab))
            continue;
        // The type key is a stored word, shown as it is.
        const QString suffix = QStringLiteral(" (%1)").arg(baitTypeWord(family.type));
        const QString name = family.familyName.trimmed();
        names.append(name.endsWith(suffix, Qt::CaseInsensitive) ? name : family.familyName + suffix);
    }
    return names;
}

QString RecipeFamilyRows::uniqueName(RecipeWorkspace workspace, const QString &name) const
{
    const QList<RecipeFamily> &families = m_workbench.selection().familiesOf(workspace);
    const auto taken = [&families](const QString &candidate) {
        return std::any_of(families.cbegin(), families.cend(), [&candidate](const RecipeFamily &family) {
            return family.familyName.compare(candidate, Qt::CaseInsensitive) == 0;
        });
    };
    if (!taken(name))
        return name;
    // Ends because the list is finite and each number gives a new candidate. With "Squid" and
    // "squid 2" taken, "Squid" becomes "Squid 3".
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 %2").arg(name).arg(n);
        if (!taken(candidate))
            return candidate;
    }
}
