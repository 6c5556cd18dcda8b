#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesEditorPanel.h"
#include "ui/recipes/RecipesNavigationPanel.h"

#include "ui/UiLog.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/RecipeVersionHistoryDialog.h"
#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "core/DisplayNumber.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>

namespace {

// Typed exactly (case and blanks count) so that unlocking a production-approved
// version is a deliberate act, never a stray confirmation.
const QString kUnlockWord = QStringLiteral("UNLOCK");

UiDestructiveConfirmation deletion(const QString &title, const QString &heading, const QString &description,
                                   const QString &confirmLabel)
{
    UiDestructiveConfirmation confirmation;
    confirmation.title = title;
    confirmation.question = heading;
    confirmation.impact = description + QLatin1Char('\n')
        + RecipesTab::tr("Production Log history for past batches is not deleted by this action.");
    confirmation.note = RecipesTab::tr("This action cannot be undone.");
    confirmation.confirmLabel = confirmLabel;
    confirmation.cancelLabel = RecipesTab::tr("Cancel");
    return confirmation;
}

} // namespace

// ---------------------------------------------------------------------------
// Shared tail and prompts

void RecipesTab::connectLifecycleButtons()
{
    const auto unique = Qt::UniqueConnection;
    connect(navigation, &RecipesNavigationPanel::lockRequested, this, &RecipesTab::toggleActiveVersionLock, unique);
    connect(navigation, &RecipesNavigationPanel::deleteVersionRequested, this, &RecipesTab::deleteSelectedVersion, unique);
    connect(navigation, &RecipesNavigationPanel::deleteRecipeRequested, this, &RecipesTab::deleteRecipe, unique);
    connect(navigation, &RecipesNavigationPanel::historyRequested, this, &RecipesTab::openVersionHistory, unique);
    connect(editor, &RecipesEditorPanel::createVersionRequested, this, &RecipesTab::createNewVersion, unique);
    connect(navigation, &RecipesNavigationPanel::newRecipeRequested, this, &RecipesTab::newRecipe, unique);
    connect(navigation, &RecipesNavigationPanel::renameRecipeRequested, this, &RecipesTab::renameRecipe, unique);
    connect(navigation, &RecipesNavigationPanel::saveAsMyRecipeRequested, this, &RecipesTab::saveCurrentLabRecipeAsMyRecipe,
            unique);
}

void RecipesTab::announceCurrentWorkspaceChanged()
{
    if (currentWorkspace() == RecipeWorkspace::RecipeLab)
        announceLabRecipesChanged();
    else
        announceRecipesChanged();
}

void RecipesTab::repairCurrentFamily(bool ensureIds)
{
    const RecipeFamily *shown = currentFamily();
    if (!shown)
        return;
    RecipeFamily repaired = *shown;
    if (ensureIds)
        repaired.ensureValidIds();
    repaired.normalizeActiveVersion();
    // A repair of what was read, not an edit: the next save writes it.
    m_workbench->selection().storeFamily(currentWorkspace(), m_workbench->selection().familyIndex(), repaired,
                                         RecipeStoreMode::Quiet);
}

void RecipesTab::selectActiveVersionOf(const RecipeFamily &family)
{
    m_workbench->selection().selectVersion(family.activeFlagIndex());
}

void RecipesTab::refreshAfterFamilyChange(std::optional<int> preferredRow, bool deferAnalysis)
{
    refreshRecipeList(preferredRow);
    loadRecipeToEditor(deferAnalysis);
    updateRecipeDisplay();
}

// ---------------------------------------------------------------------------
// Lock and unlock

void RecipesTab::toggleActiveVersionLock()
{
    if (isViewingHistoricalVersion())
        return;
    const RecipeVersion *version = activeVersion();
    if (!version)
        return;

    const bool lock = !version->isLocked;
    if (!lock) {
        QString typed;
        if (!prompts.askText(tr("Unlock Recipe"),
                             tr("This version is production-approved. Type %1 to allow editing.").arg(kUnlockWord),
                             QString(), &typed))
            return;
        if (typed != kUnlockWord) {
            // The word is exact on purpose; a refusal without a word looks like a fault.
            prompts.message(0, tr("Still Locked"),
                            tr("The version stays locked. To unlock it, type %1 exactly, in capital letters.")
                                .arg(kUnlockWord));
            return;
        }
    } else if (const Recipe *recipe = currentRecipe()) {
        // A production-approved version is weighed as it stands, while the analysis that rated it
        // scaled the dry lines to a kilogram: a mix off the kilogram is locked only on purpose.
        const DryLineTotal dryLines = dryLineTotalOf(*recipe);
        if (dryLines.offKilogram_g != 0.0) {
            const QString off = displayNumber(std::abs(dryLines.offKilogram_g), 1);
            const QString text =
                (dryLines.offKilogram_g > 0.0
                     ? tr("The dry mix of this version is %1 g, %2 g over a kilogram. Its scores were worked out "
                          "on the mix scaled to 1000 g; a batch is weighed as the amounts stand.")
                     : tr("The dry mix of this version is %1 g, %2 g under a kilogram. Its scores were worked out "
                          "on the mix scaled to 1000 g; a batch is weighed as the amounts stand."))
                    .arg(displayNumber(dryLines.grams, 1), off)
                + QStringLiteral("\n\n") + tr("Lock it as production-approved anyway?");
            if (!prompts.choose || !prompts.choose(tr("Lock Recipe"), text, tr("Lock Anyway")))
                return;
        }
    }
    if (!editAccepted(m_workbench->editor().setVersionLocked(lock)))
        return;

    refreshRecipeList();
    updateLockState();
    loadRecipeToEditor(true);
}

// ---------------------------------------------------------------------------
// Deletion

void RecipesTab::deleteSelectedVersion()
{
    const RecipeFamily *picked = currentFamily();
    if (!picked || !navigation->versionCombo())
        return;
    // A copy: the deletion replaces the family in the session.
    const RecipeFamily family = *picked;
    const int familyIndex = m_workbench->selection().familyIndex();
    const int index = navigation->versionCombo()->currentIndex();
    if (family.versions.isEmpty() || index < 0 || index >= family.versions.size())
        return;

    if (family.versions.at(index).isLocked) {
        prompts.message(0, tr("Version Locked"), tr("Production-approved versions cannot be deleted."));
        return;
    }

    if (family.versions.size() == 1) {
        if (!prompts.confirm(deletion(tr("Delete Recipe"), tr("Delete recipe \"%1\"?").arg(family.familyName),
                                      tr("This removes the only version and deletes the recipe."),
                                      tr("Delete Recipe"))))
            return;
        removeRecipeFamilyAt(familyIndex);
        if (writeConfirmed(tr("Delete Recipe")))
            prompts.toast(tr("Recipe deleted"), ToastWidget::Info);
        return;
    }

    if (!prompts.confirm(deletion(tr("Delete Version"),
                                  tr("Delete version v%1 from \"%2\"?")
                                      .arg(family.versions.at(index).versionNumber)
                                      .arg(family.familyName),
                                  tr("Only this version will be removed. Other versions of the recipe remain."),
                                  tr("Delete Version"))))
        return;

    // The version that moves into the deleted place takes over, or the new last one.
    m_workbench->selection().removeVersion(index);

    if (const RecipeVersion *shown = currentVersion()) {
        RecipeVersion version = *shown;
        m_workbench->inventoryLink().rebase(version);
        m_workbench->editor().storeVersion(m_workbench->selection().versionAddress(), version, RecipeStoreMode::Quiet);
    }

    refreshRecipeList();
    loadRecipeToEditor(false);
    updateRecipeDisplay();
    if (writeConfirmed(tr("Delete Version")))
        prompts.toast(tr("Version deleted"), ToastWidget::Info);
}

void RecipesTab::deleteRecipe()
{
    const RecipeFamily *picked = currentFamily();
    if (!picked)
        return;
    const RecipeFamily &family = *picked;
    const int familyIndex = m_workbench->selection().familyIndex();

    const bool anyLocked = std::any_of(family.versions.cbegin(), family.versions.cend(),
                                       [](const RecipeVersion &version) { return version.isLocked; });
    if (anyLocked) {
        prompts.message(0, tr("Recipe Locked"),
                        tr("This recipe is production-approved and cannot be deleted.\n\n"
                           "Unlock it first to allow deletion."));
        return;
    }

    if (!prompts.confirm(deletion(tr("Delete Recipe"), tr("Delete recipe \"%1\"?").arg(family.familyName),
                                  tr("This removes the recipe and all of its versions from My Recipes / Recipe Lab."),
                                  tr("Delete Recipe"))))
        return;

    removeRecipeFamilyAt(familyIndex);
    if (writeConfirmed(tr("Delete Recipe")))
        prompts.toast(tr("Recipe deleted"), ToastWidget::Info);
    qCDebug(lcUi).noquote().nospace() << "[RECIPE_DELETE_PERSISTENCE_SIGNAL]" << " emitted=" << 1;
}

void RecipesTab::removeRecipeFamilyAt(int familyIndex)
{
    const QList<RecipeFamily> &families = currentFamilies();
    if (familyIndex < 0 || familyIndex >= families.size())
        return;

    const int row = selectedRecipeRow();
    const QString mode = currentWorkspace() == RecipeWorkspace::RecipeLab ? QStringLiteral("RecipeLab")
                                                                      : QStringLiteral("MyRecipes");
    qCDebug(lcUi).noquote().nospace() << "[RECIPE_DELETE_BEGIN] " << "mode=" + mode << " familyIndex=" << familyIndex
                            << " visibleRow=" << row << " familyCountBefore=" << families.size();

    // The session holds the lists; the pick moves off the removed family.
    m_workbench->selection().removeFamily(familyIndex);

    std::optional<int> preferredRow;
    if (!families.isEmpty() && qMin(int(families.size()) - 1, row) >= 0)
        preferredRow = qMin(int(families.size()) - 1, row);
    refreshRecipeList(preferredRow);

    const int rows = navigation->recipeList() ? navigation->recipeList()->rowCount() : 0;
    if (rows > 0) {
        const int current = selectedRecipeRow();
        if (current < 0 || current >= rows)
            selectRecipeRow(preferredRow ? qBound(0, *preferredRow, rows - 1) : 0);
        if (const RecipeFamily *family = currentFamily())
            selectActiveVersionOf(*family);
        loadRecipeToEditor(false);
        updateRecipeDisplay();
        qCDebug(lcUi).noquote().nospace() << "[RECIPE_DELETE_REFRESH]" << " familyCountAfter=" << families.size()
                                << " recipeListRows=" << rows << " selectedRow=" << selectedRecipeRow()
                                << " action=loaded_selected";
        return;
    }

    if (editor->recipeTable())
        editor->recipeTable()->setRowCount(0);
    loadRecipeToEditor(false);
    updateRecipeDisplay();
    qCDebug(lcUi).noquote().nospace() << "[RECIPE_DELETE_REFRESH]" << " familyCountAfter=" << families.size()
                            << " recipeListRows=" << rows << " selectedRow=" << -1 << " action=cleared";
}

// ---------------------------------------------------------------------------
// Production finalisation

void RecipesTab::showProducedVersionLock(int familyIndex, bool pickMoved)
{
    // The commit locked the produced version in its own change. The tab shows the family as it now
    // stands: the recipe open moved to the family's current version only when it is that family, and a
    // recipe of another family (or of the Lab) stays as it was shown.
    if (familyIndex < 0 || familyIndex >= familiesOf(RecipeWorkspace::MyRecipes).size()
        || currentWorkspace() != RecipeWorkspace::MyRecipes)
        return;
    if (pickMoved)
        refreshAfterFamilyChange(std::nullopt, false);
    else
        refreshRecipeList(std::nullopt);
}

// ---------------------------------------------------------------------------
// History, restore and comparison

void RecipesTab::openVersionHistory()
{
    if (currentWorkspace() == RecipeWorkspace::RecipeLab) {
        prompts.message(0, tr("Version History"), tr("Version History is available in My Recipes."));
        return;
    }
    if (!currentFamily())
        return;
    // The dialog addresses versions by their ids.
    repairCurrentFamily(true);
    const RecipeFamily *family = currentFamily();

    const bool showcase = RecipeWorkbench::familyIsBuiltInShowcase(*family);
    RecipeVersionHistoryDialog dialog(this);
    dialog.setNameLanguage(m_workbench->displayLanguage());
    dialog.setFamily(*family, m_workbench->selection().versionIndex());
    dialog.setRestoreAllowed(!showcase);
    connect(&dialog, &RecipeVersionHistoryDialog::inspectionChanged, this,
            [this](int versionIndex) { inspectVersion(versionIndex, true); });
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The dialog's copy may be older than the family by now, so indices are
    // re-checked by the operations themselves.
    const int selected = dialog.selectedVersionIndex();
    if (dialog.compareToCurrentRequested()) {
        const RecipeFamily *current = currentFamily();
        const int active = current ? current->activeFlagIndex() : -1;
        if (selected >= 0 && active >= 0)
            compareVersions(selected, active);
    } else if (dialog.compareTwoRequested()) {
        compareVersions(dialog.compareIndexA(), dialog.compareIndexB());
    } else if (dialog.createVersionRequested()) {
        const RecipeFamily *current = currentFamily();
        if (current)
            createNewVersionFrom(current->activeFlagIndex());
    } else if (dialog.restoreRequested()) {
        if (showcase)
            prompts.message(0, tr("Restore Version"),
                            tr("Built-in showcase recipes cannot be restored as editable copies."));
        else
            restoreVersion(selected);
    }
}

bool RecipesTab::restoreVersion(int versionIndex)
{
    const RecipeFamily *family = currentFamily();
    if (!family || versionIndex < 0 || versionIndex >= family->versions.size())
        return false;
    const int number = family->versions.at(versionIndex).versionNumber;
    // The note keeps the program's own words, shown in the interface language (`versionNoteText`): a note
    // stored translated read raw in any other language.
    return carryVersionOn(versionIndex, QStringLiteral("Restored from version %1").arg(number), QStringLiteral("restore_version"),
                          tr("Restore Version"), tr("Restored as v%1"))
        >= 0;
}

int RecipesTab::createNewVersion()
{
    const RecipeFamily *family = currentFamily();
    if (!family)
        return -1;
    // The version the editor shows is the one the user means: the locked active one, or an older one inspected.
    const int selected = m_workbench->selection().versionIndex();
    return createNewVersionFrom(selected >= 0 && selected < family->versions.size() ? selected
                                                                                     : family->activeFlagIndex());
}

int RecipesTab::createNewVersionFrom(int versionIndex, const std::function<bool(int)> &fill)
{
    const RecipeFamily *family = currentFamily();
    if (!family || versionIndex < 0 || versionIndex >= family->versions.size())
        return -1;
    const int number = family->versions.at(versionIndex).versionNumber;
    return carryVersionOn(versionIndex, RecipeWorkbench::createdFromNote(number), QStringLiteral("create_version"),
                          tr("Create New Version"), tr("Created as v%1"), fill);
}

bool RecipesTab::offerNewVersionForLockedEdit()
{
    if (isViewingHistoricalVersion() || !activeVersion() || !activeVersion()->isLocked)
        return false;
    if (!prompts.choose) {
        prompts.toast(lockedVersionMessage(), ToastWidget::Warning);
        return false;
    }
    if (!prompts.choose(tr("Version Locked"), lockedVersionMessage(), tr("Create New Version")))
        return false;
    return createNewVersion() >= 0;
}

QString RecipesTab::lockedVersionMessage()
{
    return tr("This version is locked. Unlock it or create a new version to apply changes.");
}

int RecipesTab::carryVersionOn(int sourceIndex, const QString &note, const QString &reason, const QString &action,
                               const QString &toastFormat, const std::function<bool(int)> &fill)
{
    if (lifecycleHooks.clearGuidedImprovementState)
        lifecycleHooks.clearGuidedImprovementState(reason);

    const int index = m_workbench->carryVersionOn(
        {currentWorkspace(), m_workbench->selection().familyIndex(), sourceIndex}, note);
    if (index < 0)
        return -1;
    const int number = currentFamily()->versions.at(index).versionNumber;
    clearAnalysisCache(reason);
    // What fills the copy is part of the same change: the copy alone is never written or announced.
    const bool filled = !fill || fill(index);

    refreshAfterFamilyChange(std::nullopt, false);
    updateLockState();
    if (!filled)
        return -1;
    if (writeConfirmed(action))
        prompts.toast(toastFormat.arg(number), ToastWidget::Success);
    return index;
}

bool RecipesTab::writeConfirmed(const QString &action)
{
    const OperationStatus written = m_workbench->writeConfirmedChange(action);
    if (!written.ok && prompts.message)
        prompts.message(1, action, written.message);
    return written.ok;
}

void RecipesTab::compareVersions(int versionIndexA, int versionIndexB)
{
    const RecipeFamily *family = currentFamily();
    if (!family)
        return;
    const int count = int(family->versions.size());
    if (versionIndexA < 0 || versionIndexA >= count || versionIndexB < 0 || versionIndexB >= count)
        return;
    emit compareRecipeVersionsRequested(family->familyName, family->versions.at(versionIndexA).versionNumber,
                                        family->versions.at(versionIndexB).versionNumber);
}
