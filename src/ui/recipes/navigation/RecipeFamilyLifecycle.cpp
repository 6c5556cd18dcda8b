#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"

#include "core/BaitType.h"
#include "core/DisplayNumber.h"
#include "core/RecipeUsagePurpose.h"
#include "ui/UiLog.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/navigation/RecipeVersionHistoryDialog.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "workbench/recipes/figures/DryLineTotal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// This part's own texts, under its own context: they move with the code that shows them.
struct LifecycleText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeFamilyLifecycle)
};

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
        + LifecycleText::tr("Production Log history for past batches is not deleted by this action.");
    confirmation.note = LifecycleText::tr("This action cannot be undone.");
    confirmation.confirmLabel = confirmLabel;
    confirmation.cancelLabel = LifecycleText::tr("Cancel");
    return confirmation;
}

} // namespace

RecipeFamilyLifecycle::RecipeFamilyLifecycle(RecipeWorkbench &workbench, const RecipesTabPrompts &prompts,
                                             RecipesNavigationPanel *navigation, ShownRecipe shownRecipe,
                                             QWidget *dialogParent)
    : QObject(dialogParent)
    , m_workbench(workbench)
    , m_selection(workbench.selection())
    , m_prompts(prompts)
    , m_navigation(navigation)
    , m_shownRecipe(std::move(shownRecipe))
    , m_dialogParent(dialogParent)
{
    setObjectName(QStringLiteral("recipeFamilyLifecycle"));
}

void RecipeFamilyLifecycle::toggleActiveVersionLock()
{
    if (m_selection.inspectingHistoricalVersion())
        return;
    const RecipeVersion *version = m_selection.activeVersion();
    if (!version)
        return;

    const bool lock = !version->isLocked;
    if (!lock) {
        QString typed;
        if (!m_prompts.askText(LifecycleText::tr("Unlock Recipe"),
                             LifecycleText::tr("This version is production-approved. Type %1 to allow editing.").arg(kUnlockWord),
                             QString(), &typed))
            return;
        if (typed != kUnlockWord) {
            // The word is exact on purpose; a refusal without a word looks like a fault.
            m_prompts.message(0, LifecycleText::tr("Still Locked"),
                            LifecycleText::tr("The version stays locked. To unlock it, type %1 exactly, in capital letters.")
                                .arg(kUnlockWord));
            return;
        }
    } else if (const Recipe *recipe = m_shownRecipe()) {
        // A production-approved version is weighed as it stands, while the analysis that rated it
        // scaled the dry lines to a kilogram: a mix off the kilogram is locked only on purpose.
        const DryLineTotal dryLines = dryLineTotalOf(*recipe);
        if (dryLines.offKilogram_g != 0.0) {
            const QString off = displayNumber(std::abs(dryLines.offKilogram_g), 1);
            const QString text =
                (dryLines.offKilogram_g > 0.0
                     ? LifecycleText::tr("The dry mix of this version is %1 g, %2 g over a kilogram. Its scores were worked out "
                          "on the mix scaled to 1000 g; a batch is weighed as the amounts stand.")
                     : LifecycleText::tr("The dry mix of this version is %1 g, %2 g under a kilogram. Its scores were worked out "
                          "on the mix scaled to 1000 g; a batch is weighed as the amounts stand."))
                    .arg(displayNumber(dryLines.grams, 1), off)
                + QStringLiteral("\n\n") + LifecycleText::tr("Lock it as production-approved anyway?");
            if (!m_prompts.choose || !m_prompts.choose(LifecycleText::tr("Lock Recipe"), text, LifecycleText::tr("Lock Anyway")))
                return;
        }
    }
    // The list, the lock state and the editor follow the workbench's `versionChanged`.
    (void)m_prompts.accepted(m_workbench.setActiveVersionLocked(lock));
}

void RecipeFamilyLifecycle::deleteSelectedVersion()
{
    const RecipeFamily *picked = m_selection.family();
    if (!picked || !m_navigation->versionCombo())
        return;
    // A copy: the deletion replaces the family in the session.
    const RecipeFamily family = *picked;
    const int familyIndex = m_selection.familyIndex();
    const int index = m_navigation->versionCombo()->currentIndex();
    if (family.versions.isEmpty() || index < 0 || index >= family.versions.size())
        return;

    if (family.versions.at(index).isLocked) {
        m_prompts.message(0, LifecycleText::tr("Version Locked"), LifecycleText::tr("Production-approved versions cannot be deleted."));
        return;
    }

    if (family.versions.size() == 1) {
        removeFamilyOnConfirmation(familyIndex, LifecycleText::tr("This removes the only version and deletes the recipe."));
        return;
    }

    if (!m_prompts.confirm(deletion(LifecycleText::tr("Delete Version"),
                                  LifecycleText::tr("Delete version v%1 from \"%2\"?")
                                      .arg(family.versions.at(index).versionNumber)
                                      .arg(family.familyName),
                                  LifecycleText::tr("Only this version will be removed. Other versions of the recipe remain."),
                                  LifecycleText::tr("Delete Version"))))
        return;

    // The list, the editor and the display follow the workbench's `versionChanged`.
    if (!m_workbench.removePickedVersion(index))
        return;
    if (writeConfirmed(LifecycleText::tr("Delete Version")))
        m_prompts.toast(LifecycleText::tr("Version deleted"), ToastWidget::Info);
}

void RecipeFamilyLifecycle::deleteRecipe()
{
    const RecipeFamily *picked = m_selection.family();
    if (!picked)
        return;
    const RecipeFamily &family = *picked;
    const int familyIndex = m_selection.familyIndex();

    const bool anyLocked = std::any_of(family.versions.cbegin(), family.versions.cend(),
                                       [](const RecipeVersion &version) { return version.isLocked; });
    if (anyLocked) {
        m_prompts.message(0, LifecycleText::tr("Recipe Locked"),
                        LifecycleText::tr("This recipe is production-approved and cannot be deleted.\n\n"
                           "Unlock it first to allow deletion."));
        return;
    }

    if (!removeFamilyOnConfirmation(
            familyIndex, LifecycleText::tr("This removes the recipe and all of its versions from My Recipes / Recipe Lab.")))
        return;
    qCDebug(lcUi).noquote().nospace() << "[RECIPE_DELETE_PERSISTENCE_SIGNAL]" << " emitted=" << 1;
}

bool RecipeFamilyLifecycle::removeFamilyOnConfirmation(int familyIndex, const QString &description)
{
    const QString name = m_selection.familiesOf(m_selection.workspace()).value(familyIndex).familyName;
    if (!m_prompts.confirm(deletion(LifecycleText::tr("Delete Recipe"), LifecycleText::tr("Delete recipe \"%1\"?").arg(name),
                                    description, LifecycleText::tr("Delete Recipe"))))
        return false;
    removeFamilyAt(familyIndex);
    if (writeConfirmed(LifecycleText::tr("Delete Recipe")))
        m_prompts.toast(LifecycleText::tr("Recipe deleted"), ToastWidget::Info);
    return true;
}

void RecipeFamilyLifecycle::removeFamilyAt(int familyIndex)
{
    const QList<RecipeFamily> &families = m_selection.families();
    if (familyIndex < 0 || familyIndex >= families.size())
        return;

    const int row = RecipeFamilyRows(m_workbench).pickedRow();
    const QString mode = m_selection.workspace() == RecipeWorkspace::RecipeLab ? QStringLiteral("RecipeLab")
                                                                      : QStringLiteral("MyRecipes");
    qCDebug(lcUi).noquote().nospace() << "[RECIPE_DELETE_BEGIN] " << "mode=" + mode << " familyIndex=" << familyIndex
                            << " visibleRow=" << row << " familyCountBefore=" << families.size();

    // The session holds the lists; the pick moves off the removed family. The list, the
    // editor and the display follow the workbench's `versionChanged`.
    m_workbench.removeFamily(familyIndex);
}

void RecipeFamilyLifecycle::openVersionHistory()
{
    if (m_selection.workspace() == RecipeWorkspace::RecipeLab) {
        m_prompts.message(0, LifecycleText::tr("Version History"), LifecycleText::tr("Version History is available in My Recipes."));
        return;
    }
    if (!m_selection.family())
        return;
    // The dialog addresses versions by their ids.
    m_selection.repairPickedFamily(true);
    const RecipeFamily *family = m_selection.family();

    const bool showcase = RecipeWorkbench::familyIsBuiltInShowcase(*family);
    RecipeVersionHistoryDialog dialog(m_dialogParent);
    dialog.setNameLanguage(m_workbench.displayLanguage());
    dialog.setFamily(*family, m_selection.versionIndex());
    dialog.setRestoreAllowed(!showcase);
    connect(&dialog, &RecipeVersionHistoryDialog::inspectionChanged, this, &RecipeFamilyLifecycle::versionInspected);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The dialog's copy may be older than the family by now, so indices are
    // re-checked by the operations themselves.
    const int selected = dialog.selectedVersionIndex();
    if (dialog.compareToCurrentRequested()) {
        const RecipeFamily *current = m_selection.family();
        const int active = current ? current->activeFlagIndex() : -1;
        if (selected >= 0 && active >= 0)
            compareVersions(selected, active);
    } else if (dialog.compareTwoRequested()) {
        compareVersions(dialog.compareIndexA(), dialog.compareIndexB());
    } else if (dialog.createVersionRequested()) {
        const RecipeFamily *current = m_selection.family();
        if (current)
            createNewVersionFrom(current->activeFlagIndex());
    } else if (dialog.restoreRequested()) {
        if (showcase)
            m_prompts.message(0, LifecycleText::tr("Restore Version"),
                            LifecycleText::tr("Built-in showcase recipes cannot be restored as editable copies."));
        else
            restoreVersion(selected);
    }
}

bool RecipeFamilyLifecycle::restoreVersion(int versionIndex)
{
    const RecipeFamily *family = m_selection.family();
    if (!family || versionIndex < 0 || versionIndex >= family->versions.size())
        return false;
    const int number = family->versions.at(versionIndex).versionNumber;
    // The note keeps the program's own words, shown in the interface language (`versionNoteText`): a note
    // stored translated read raw in any other language.
    return carryVersionOn(versionIndex, QStringLiteral("Restored from version %1").arg(number),
                          LifecycleText::tr("Restore Version"), LifecycleText::tr("Restored as v%1"))
        >= 0;
}

int RecipeFamilyLifecycle::createNewVersion()
{
    const RecipeFamily *family = m_selection.family();
    if (!family)
        return -1;
    // The version the editor shows is the one the user means: the locked active one, or an older one inspected.
    const int selected = m_selection.versionIndex();
    return createNewVersionFrom(selected >= 0 && selected < family->versions.size() ? selected
                                                                                     : family->activeFlagIndex());
}

int RecipeFamilyLifecycle::createNewVersionFrom(int versionIndex, const std::function<bool(int)> &fill)
{
    const RecipeFamily *family = m_selection.family();
    if (!family || versionIndex < 0 || versionIndex >= family->versions.size())
        return -1;
    const int number = family->versions.at(versionIndex).versionNumber;
    return carryVersionOn(versionIndex, RecipeWorkbench::createdFromNote(number),
                          LifecycleText::tr("Create New Version"), LifecycleText::tr("Created as v%1"), fill);
}

bool RecipeFamilyLifecycle::offerNewVersionForLockedEdit()
{
    if (m_selection.inspectingHistoricalVersion() || !m_selection.activeVersionLocked())
        return false;
    if (!m_prompts.choose) {
        m_prompts.toast(lockedVersionMessage(), ToastWidget::Warning);
        return false;
    }
    if (!m_prompts.choose(LifecycleText::tr("Version Locked"), lockedVersionMessage(), LifecycleText::tr("Create New Version")))
        return false;
    return createNewVersion() >= 0;
}

QString RecipeFamilyLifecycle::lockedVersionMessage()
{
    return LifecycleText::tr("This version is locked. Unlock it or create a new version to apply changes.");
}

int RecipeFamilyLifecycle::carryVersionOn(int sourceIndex, const QString &note, const QString &action,
                               const QString &toastFormat, const std::function<bool(int)> &fill)
{
    // The tab shows the copy as the workbench tells it (`versionChanged`, `Added` and `Shown`);
    // the undoable improvement and the analysis of the version shown before go with it.
    const int index = m_workbench.carryPickedVersionOn(sourceIndex, note);
    if (index < 0)
        return -1;
    const int number = m_selection.family()->versions.at(index).versionNumber;
    // What fills the copy is part of the same change: the copy alone is never written.
    const bool filled = !fill || fill(index);
    if (!filled)
        return -1;
    if (writeConfirmed(action))
        m_prompts.toast(toastFormat.arg(number), ToastWidget::Success);
    return index;
}

bool RecipeFamilyLifecycle::writeConfirmed(const QString &action)
{
    const OperationStatus written = m_workbench.writeConfirmedChange(action);
    if (!written.ok && m_prompts.message)
        m_prompts.message(1, action, written.message);
    return written.ok;
}

void RecipeFamilyLifecycle::compareVersions(int versionIndexA, int versionIndexB)
{
    const RecipeFamily *family = m_selection.family();
    if (!family)
        return;
    const int count = int(family->versions.size());
    if (versionIndexA < 0 || versionIndexA >= count || versionIndexB < 0 || versionIndexB >= count)
        return;
    emit compareRequested(family->familyName, family->versions.at(versionIndexA).versionNumber,
                                        family->versions.at(versionIndexB).versionNumber);
}

// ---------------------------------------------------------------------------
// New-recipe dialog

bool RecipeFamilyLifecycle::askNewRecipeDetails(bool labMode, QString *name, int *type, QString *usagePurpose)
{
    QDialog dialog(m_dialogParent);
    dialog.setObjectName(QStringLiteral("newRecipeDialog"));
    dialog.setWindowTitle(labMode ? LifecycleText::tr("New Lab Recipe") : LifecycleText::tr("New Recipe"));

    auto *nameEdit = new QLineEdit(&dialog);
    nameEdit->setObjectName(QStringLiteral("newRecipeNameEdit"));
    nameEdit->setPlaceholderText(LifecycleText::tr("Recipe name"));
    auto *typeCombo = new QComboBox(&dialog);
    typeCombo->setObjectName(QStringLiteral("newRecipeTypeCombo"));
    // The item index is the type's integer.
    for (const BaitType type : {BaitType::Boilie, BaitType::Wafter, BaitType::Popup})
        typeCombo->addItem(baitTypeLabel(type));
    auto *purposeCombo = new QComboBox(&dialog);
    purposeCombo->setObjectName(QStringLiteral("newRecipeUsagePurposeCombo"));
    for (const QString &value :
         {QStringLiteral("Feeding boilie"), QStringLiteral("Hookbait"), QStringLiteral("Hard hookbait")})
        purposeCombo->addItem(usagePurposeLabel(value), value);
    auto *purposeLabel = new QLabel(LifecycleText::tr("Usage Purpose:"), &dialog);

    auto *form = new QFormLayout;
    form->addRow(LifecycleText::tr("Name:"), nameEdit);
    form->addRow(LifecycleText::tr("Type:"), typeCombo);
    form->addRow(purposeLabel, purposeCombo);

    // An empty recipe has egg source None and no liquid; without saying so, the analysis of the first
    // lines reads Structure and Binding Low with no visible reason.
    auto *startNote = new QLabel(LifecycleText::tr("The new recipe starts without eggs and without liquid. Set the egg source "
                                    "and the extra water in the recipe's egg panel; until then the analysis "
                                    "reads Structure and Binding as low."),
                                 &dialog);
    startNote->setObjectName(QStringLiteral("newRecipeStartNote"));
    startNote->setProperty("role", QStringLiteral("muted"));
    startNote->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(startNote);
    layout->addWidget(buttons);

    const auto syncPurposeRow = [=] {
        // Only boilies carry a usage purpose, and the Lab does not ask for one.
        const bool visible = !labMode && typeCombo->currentIndex() == 0;
        purposeLabel->setVisible(visible);
        purposeCombo->setVisible(visible);
    };
    syncPurposeRow();
    connect(typeCombo, &QComboBox::currentIndexChanged, &dialog, syncPurposeRow);

    QString acceptedName;
    int acceptedType = 0;
    QString acceptedPurpose;
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const QString trimmed = nameEdit->text().trimmed();
        if (trimmed.isEmpty()) {
            m_prompts.message(1, LifecycleText::tr("New Recipe"), LifecycleText::tr("Please enter a recipe name."));
            return;
        }
        const int chosenType = typeCombo->currentIndex();
        const QString suffixed = appendRecipeTypeSuffix(trimmed, chosenType);
        if (labMode) {
            if (m_selection.hasFamilyNamed(RecipeWorkspace::RecipeLab, suffixed)) {
                m_prompts.message(1, LifecycleText::tr("Duplicate name"),
                                  LifecycleText::tr("A lab recipe with this name already exists. "
                                                    "Enter a different name or change the type."));
                return;
            }
        }
        acceptedName = suffixed;
        acceptedType = chosenType;
        if (chosenType == 0) {
            acceptedPurpose = normalizedUsagePurposeText(purposeCombo->currentData().toString());
            if (acceptedPurpose.isEmpty())
                acceptedPurpose = QStringLiteral("Feeding boilie");
        }
        dialog.accept();
    });

    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (name)
        *name = acceptedName;
    if (type)
        *type = acceptedType;
    if (usagePurpose)
        *usagePurpose = acceptedPurpose;
    return true;
}
