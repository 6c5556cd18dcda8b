/*
 * Applies each edit of a recipe to a copy of the stored data and hands the copy to the selection,
 * so a refused or failed edit leaves the stored recipe as it was. Most commands check their own
 * input and then pass a small change function to one shared routine, which finds the version,
 * applies the guards, stores the copy and moves the revision on. Renaming, adding a family and the
 * plain version store go to the selection directly. The egg-source rules work on the copy before
 * it is stored.
 */
#include "workbench/recipes/editor/RecipeEditor.h"

#include "analysis/eggs/EggSourceInference.h"
#include "analysis/metrics/GoalProfile.h"
#include "platform/Clock.h"

#include <QCoreApplication>

#include <cmath>

namespace {

/** A finite amount not below zero: what a line, an egg count or a water amount may hold. */
bool usableAmount(double value)
{
    // Zero passes. NaN fails both tests, while positive infinity fails only the first, so the
    // comparison alone would not do.
    return std::isfinite(value) && value >= 0.0;
}

// Gives the free function below a `tr` in the translation context of RecipeEditor, the same one
// the class's own messages use.
struct RecipeStoreText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeEditor)
};

/** The session took nothing (its lists changed under the edit): said, so that no edit counts as done that was not kept. */
OperationStatus notStored()
{
    return OperationStatus::failure(QStringLiteral("not_stored"),
                                    RecipeStoreText::tr("The change could not be stored; the recipe is kept as it was."));
}

} // namespace

RecipeEditor::RecipeEditor(EggSourceReview review)
    : m_review(std::move(review))
{
}

// Without a review function the answer is false, so the call is never made on an empty
// std::function, which would throw.
bool RecipeEditor::needsReview(const RecipeVersion &version, EggSourceMode mode) const
{
    return m_review && m_review(version, mode);
}

// With no active record the key is not compared at all and the answer is false.
bool RecipeEditor::dropStaleImprovement(const QString &currentKey)
{
    if (!m_improvementUndo.active)
        return false;
    return m_improvementUndo.dropIfStale(currentKey);
}

void RecipeEditor::setVersionEggsPerKg(RecipeVersion &version, double eggsPerKg)
{
    version.eggsPerKg = eggsPerKg;
    if (version.eggSourceExplicitlySelected)
        return;
    // The count must already be in the version here, because the inference reads it from there
    // together with the lines. An explicit choice has returned above, so a new egg count does not
    // overwrite it.
    version.eggSourceMode = RecipeMath::inferEggSourceMode(version.eggsPerKg, version.items);
    version.eggSourceReviewRequired = version.eggSourceMode == EggSourceMode::Mixed;
    version.eggSourceModeSet = false;
}

// A choice that is not explicit changes only the mode and clears the explicit flag, which lets the
// next egg count infer the source again. The review flag and the mass accounting keep their values
// in that case. An explicit choice of no egg source also leaves the mass accounting as it is.
void RecipeEditor::applyEggSourceMode(RecipeVersion &version, EggSourceMode mode, bool explicitSelection) const
{
    version.eggSourceMode = mode;
    version.eggSourceExplicitlySelected = explicitSelection;
    if (!explicitSelection)
        return;
    version.eggSourceModeSet = true;
    // Asked after the mode and both selection flags are set, so the review function sees the
    // version with the new choice in it.
    version.eggSourceReviewRequired = needsReview(version, mode);
    // With an egg source chosen, the egg solids are the egg system's, not part of the Base Mix.
    if (mode != EggSourceMode::None)
        version.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
}

// The change function runs before this returns, which is why callers can capture their arguments
// by reference. It runs only once the address has resolved and the guards have passed.
OperationStatus RecipeEditor::editVersion(const RecipeVersionAddress &address, bool guarded,
                                             const std::function<void(RecipeVersion &)> &change)
{
    const RecipeVersion *stored = m_selection.versionAt(address);
    if (!stored)
        return OperationStatus::failure(QStringLiteral("no_version"), tr("No recipe version is open for editing."));
    if (guarded) {
        // Inspection concerns the version on screen, so the historical test applies only when the
        // address is the shown one. An edit addressed to another version skips it but still meets
        // the lock test below.
        const bool shown = address == m_selection.versionAddress();
        if (shown && m_selection.inspectingHistoricalVersion())
            return OperationStatus::failure(
                QStringLiteral("historical_version"),
                tr("This is an earlier version, kept as it was. Switch to the active version to make changes."));
        if (stored->isLocked)
            return OperationStatus::failure(
                QStringLiteral("version_locked"),
                tr("This version is locked. Unlock it or create a new version to apply changes."));
    }
    // The change works on a copy; if storing fails, the copy is dropped and the revision stays
    // where it was.
    RecipeVersion version = *stored;
    change(version);
    if (!m_selection.storeVersion(address, version, RecipeStoreMode::Edit))
        return notStored();
    bumpRevision();
    return OperationStatus::success();
}

OperationStatus RecipeEditor::setLineAmount(int line, double gramsPerKg)
{
    const RecipeVersion *shown = m_selection.version();
    // The change function indexes the lines unchecked, so the range is tested here: with 4 lines,
    // 0 to 3 pass. With no version shown the test is skipped, and the shared routine answers
    // "no_version" instead.
    if (shown && (line < 0 || line >= shown->items.size()))
        return OperationStatus::failure(QStringLiteral("no_line"),
                                        tr("That ingredient is no longer in the recipe."));
    // Tested before the sign, since NaN < 0.0 is false and NaN would pass that test; negative
    // infinity is also reported as not finite.
    if (!std::isfinite(gramsPerKg))
        return OperationStatus::failure(QStringLiteral("not_finite"),
                                        tr("An amount must be a number; the previous value is kept."));
    if (gramsPerKg < 0.0)
        return OperationStatus::failure(QStringLiteral("negative"),
                                        tr("An amount cannot be below zero; the previous value is kept."));
    return editVersion(m_selection.versionAddress(), true,
                       [line, gramsPerKg](RecipeVersion &version) { version.items[line].gramsPerKg = gramsPerKg; });
}

OperationStatus RecipeEditor::addLine(const RecipeLine &line)
{
    if (!usableAmount(line.gramsPerKg))
        return OperationStatus::failure(QStringLiteral("negative"),
                                        tr("An amount cannot be below zero; the previous value is kept."));
    return editVersion(m_selection.versionAddress(), true,
                       [&line](RecipeVersion &version) { version.items.append(line); });
}

OperationStatus RecipeEditor::removeLine(int line)
{
    const RecipeVersion *shown = m_selection.version();
    // Same range rule as for setting an amount, needed because `removeAt` requires a valid index.
    if (shown && (line < 0 || line >= shown->items.size()))
        return OperationStatus::failure(QStringLiteral("no_line"),
                                        tr("That ingredient is no longer in the recipe."));
    return editVersion(m_selection.versionAddress(), true,
                       [line](RecipeVersion &version) { version.items.removeAt(line); });
}

OperationStatus RecipeEditor::setEggsPerKg(double eggsPerKg)
{
    if (!usableAmount(eggsPerKg))
        return OperationStatus::failure(QStringLiteral("negative"),
                                        tr("The egg count must be a number of 0 or more."));
    return editVersion(m_selection.versionAddress(), true,
                       [eggsPerKg](RecipeVersion &version) { setVersionEggsPerKg(version, eggsPerKg); });
}

OperationStatus RecipeEditor::setExtraWater(double mlPerKg)
{
    if (!usableAmount(mlPerKg))
        return OperationStatus::failure(QStringLiteral("negative"),
                                        tr("The extra water must be a number of 0 ml or more."));
    return editVersion(m_selection.versionAddress(), true,
                       [mlPerKg](RecipeVersion &version) { version.extraWaterMlPerKg = mlPerKg; });
}

OperationStatus RecipeEditor::setEggSource(EggSourceMode mode, bool explicitSelection)
{
    return editVersion(m_selection.versionAddress(), true, [&](RecipeVersion &version) {
        applyEggSourceMode(version, mode, explicitSelection);
    });
}

// Sets the same three selection fields as an explicit choice of the mixed source, but leaves the
// mass accounting mode untouched.
OperationStatus RecipeEditor::confirmMixedEggSource()
{
    return editVersion(m_selection.versionAddress(), true, [this](RecipeVersion &version) {
        version.eggSourceMode = EggSourceMode::Mixed;
        version.eggSourceExplicitlySelected = true;
        version.eggSourceModeSet = true;
        version.eggSourceReviewRequired = needsReview(version, EggSourceMode::Mixed);
    });
}

OperationStatus RecipeEditor::setLines(const QList<RecipeLine> &lines)
{
    // Checked before anything is changed, so one unusable amount refuses the whole list. An empty
    // list passes and clears the lines.
    for (const RecipeLine &line : lines) {
        if (!usableAmount(line.gramsPerKg))
            return OperationStatus::failure(QStringLiteral("negative"),
                                            tr("An amount cannot be below zero; the previous value is kept."));
    }
    return editVersion(m_selection.versionAddress(), true,
                       [&lines](RecipeVersion &version) { version.items = lines; });
}

OperationStatus RecipeEditor::setDough(const QList<RecipeLine> &lines, double eggsPerKg, double extraWaterMlPerKg)
{
    return setDoughAt(m_selection.versionAddress(), lines, eggsPerKg, extraWaterMlPerKg);
}

// Lines, eggs and water go into one store, so they change together or not at all and the revision
// moves by one. The egg count is written directly, without inferring the egg source again.
OperationStatus RecipeEditor::setDoughAt(const RecipeVersionAddress &address, const QList<RecipeLine> &lines,
                                            double eggsPerKg, double extraWaterMlPerKg)
{
    bool usable = usableAmount(eggsPerKg) && usableAmount(extraWaterMlPerKg);
    for (const RecipeLine &line : lines)
        usable = usable && usableAmount(line.gramsPerKg);
    if (!usable)
        return OperationStatus::failure(QStringLiteral("negative"),
                                        tr("An amount cannot be below zero; the previous value is kept."));
    return editVersion(address, true, [&](RecipeVersion &version) {
        version.items = lines;
        version.eggsPerKg = eggsPerKg;
        version.extraWaterMlPerKg = extraWaterMlPerKg;
    });
}

OperationStatus RecipeEditor::setNotes(const QString &notes)
{
    return editVersion(m_selection.versionAddress(), true, [&notes](RecipeVersion &version) { version.notes = notes; });
}

OperationStatus RecipeEditor::renameRecipe(const QString &name)
{
    // Trimming serves only the blank test; the name is stored as given, so " Rye " keeps its
    // spaces.
    if (name.trimmed().isEmpty())
        return OperationStatus::failure(QStringLiteral("blank_name"), tr("A recipe needs a name."));
    // Resolved first because the family and version indices of this address are used unchecked
    // below.
    const RecipeVersionAddress address = m_selection.versionAddress();
    const RecipeVersion *shown = m_selection.versionAt(address);
    if (!shown)
        return OperationStatus::failure(QStringLiteral("no_version"), tr("No recipe version is open for editing."));
    // The family name is the list's; the version keeps the name it is shown under.
    RecipeFamily family = m_selection.familiesOf(address.workspace).at(address.family);
    // Both names sit in one family copy and are stored together, so they cannot end up half
    // changed.
    family.familyName = name;
    family.versions[address.version].name = name;
    if (!m_selection.storeFamily(address.workspace, address.family, family, RecipeStoreMode::Edit))
        return notStored();
    bumpRevision();
    return OperationStatus::success();
}

OperationStatus RecipeEditor::setVersionLocked(bool locked)
{
    if (m_selection.inspectingHistoricalVersion())
        return OperationStatus::failure(
            QStringLiteral("historical_version"),
            tr("This is an earlier version, kept as it was. Switch to the active version to make changes."));
    const RecipeVersion *active = m_selection.activeVersion();
    // Already in the wanted state: nothing is stored, the revision stays and an existing lock time
    // is not renewed. With no active version this falls through to the "no_version" refusal.
    if (active && active->isLocked == locked)
        return OperationStatus::success();
    // Unguarded, because the lock guard would otherwise refuse to unlock a locked version. The
    // inspection test it skips was made above.
    return editVersion(m_selection.activeVersionAddress(), false, [locked](RecipeVersion &version) {
        version.isLocked = locked;
        version.lockedAt = locked ? Clock::instance().currentUtc() : QDateTime();
    });
}

OperationStatus RecipeEditor::setReferenceProfileSelectionAt(const RecipeVersionAddress &address,
                                                                const ReferenceProfileSelection &selection)
{
    return editVersion(address, true,
                       [&selection](RecipeVersion &version) { version.referenceProfileSelection = selection; });
}

OperationStatus RecipeEditor::setGoalProfileAt(const RecipeVersionAddress &address, const QString &goalProfileId)
{
    // Trimmed and brought to canonical form first, so the stored id is the canonical one.
    const QString id = GoalProfile::canonicalId(goalProfileId.trimmed());
    return editVersion(address, true, [&id](RecipeVersion &version) { version.goalProfileId = id; });
}

// Goes past the guards and does not move the revision on, unlike the editing commands.
bool RecipeEditor::storeVersion(const RecipeVersionAddress &address, const RecipeVersion &version,
                                   RecipeStoreMode mode)
{
    return m_selection.storeVersion(address, version, mode);
}

int RecipeEditor::addFamily(RecipeWorkspace workspace, const RecipeFamily &family)
{
    QList<RecipeFamily> families = m_selection.familiesOf(workspace);
    families.append(family);
    // The new family is last, so its index is the new size less one: appended to 3 families, it
    // gets index 3. A failed store gives -1.
    return m_selection.storeFamilies(workspace, families, RecipeStoreMode::Edit) ? int(families.size()) - 1 : -1;
}

OperationStatus RecipeEditor::undoImprovement()
{
    // The message is empty here; callers tell this refusal by its code.
    if (!m_improvementUndo.active)
        return OperationStatus::failure(QStringLiteral("nothing_to_undo"), QString());
    const GuidedImprovementUndo undo = m_improvementUndo;
    // Addressed to the active version, not the shown one. The undo record itself is not cleared
    // here.
    return editVersion(m_selection.activeVersionAddress(), true,
                       [&undo](RecipeVersion &version) { undo.restoreInto(version); });
}
