#pragma once

#include "core/RecipeFamily.h"
#include "workbench/recipes/families/RecipeWorkspace.h"

#include <QString>
#include <QStringList>

class RecipeWorkbench;

/**
 * The rows of the recipe list: which family of a workspace stands at which row.
 *
 * A family has a row when it has an active version and, in "My Recipes", when
 * the snapshots list it (a built-in showcase only while they are shown): the
 * rows the batches list too (`RecipeSnapshots::hasBatchRow`). Rows count up in list order. The list,
 * the Lab selector, the tests' and the audit's row numbers all read this one rule.
 * It reads the workbench's families and pick as they are at each call (the
 * workbench is not owned and outlives it). No widgets.
 */
class RecipeFamilyRows
{
public:
    explicit RecipeFamilyRows(const RecipeWorkbench &workbench) : m_workbench(workbench) {}

    /** Whether `family` has a row in the list of `workspace`. */
    bool listed(const RecipeFamily &family, RecipeWorkspace workspace) const;
    /** The index of the family at `row` of `workspace`'s list; -1 for a negative row or none there. */
    int familyIndexAt(RecipeWorkspace workspace, int row) const;
    /** The row of family `familyIndex` of `workspace`; -1 for an index out of range or a family without a row. */
    int rowOf(RecipeWorkspace workspace, int familyIndex) const;
    /**
     * The rows of `workspace`'s families before index `familyIndex` (of all of them for an
     * index past the end, none for a negative one): the row a family at that index has, or
     * had before it was removed, since the families before it stay where they are.
     */
    int rowsBefore(RecipeWorkspace workspace, int familyIndex) const;
    /** The row of the family picked in the shown workspace; -1 when none is picked or it has no row. */
    int pickedRow() const;
    /**
     * The row, in the shown workspace, of the family with runtime id `key`, or
     * (for an empty key) named `name`; both trimmed, any case. -1 when none listed matches.
     */
    int rowOfFamily(const QString &key, const QString &name) const;
    /**
     * The Lab selector's entries, one per listed Lab family in row order: its name with
     * its bait type's stored word in brackets ("Trial (popup)"), unless the name already
     * ends so (any case, blanks around), as names of new Lab recipes do.
     */
    QStringList labSelectorNames() const;
    /** `name`, or "name 2", "name 3", … until no family of `workspace`, listed or not, is named so (any case). */
    QString uniqueName(RecipeWorkspace workspace, const QString &name) const;

private:
    const RecipeWorkbench &m_workbench;
};
