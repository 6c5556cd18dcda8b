#include "workbench/recipes/RecipeWorkbench.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include <algorithm>

namespace {

/**
 * An edit that comes in a stream (typing, dragging, a spin box): the batch totals at
 * once for `immediateReason`, the analysis once the stream pauses for `reason`.
 */
RecipeEditRefresh streamed(const QString &reason, const QString &immediateReason)
{
    RecipeEditRefresh refresh;
    refresh.reason = reason;
    refresh.immediateReason = immediateReason;
    return refresh;
}

/** A click (the egg card, a whole dough): the whole display at once. */
RecipeEditRefresh click()
{
    RecipeEditRefresh refresh;
    refresh.now = RecipeEditRefresh::Now::Everything;
    return refresh;
}

/** A line added or removed: the editor loads the version again. */
RecipeEditRefresh anotherLineSet()
{
    RecipeEditRefresh refresh;
    refresh.now = RecipeEditRefresh::Now::Reload;
    return refresh;
}

/** A quiet refusal: the control was not in a state to edit; nothing to tell. */
OperationStatus nothingToEdit(const char *code)
{
    return OperationStatus::failure(QString::fromLatin1(code), QString());
}

} // namespace

OperationStatus RecipeWorkbench::applied(OperationStatus status, const RecipeEditRefresh &refresh,
                                         RecipeVersionFields fields)
{
    if (status.ok)
        announceEdit(fields, refresh);
    return status;
}

void RecipeWorkbench::announceEdit(RecipeVersionFields fields, const RecipeEditRefresh &refresh)
{
    m_editRefresh = refresh;
    emit versionChanged(selection().versionAddress(), fields);
    m_editRefresh = RecipeEditRefresh();
}

TypedAmount RecipeWorkbench::typeAmount(int line, double typed, bool percentMode)
{
    const RecipeWorkspace workspace = selection().workspace();
    const TypedAmount amount = m_stamps->typeAmount(line, typed, percentMode);
    if (!amount.stored())
        return amount;
    announceEdit(RecipeVersionField::Lines,
                 streamed(QStringLiteral("ingredient_amount"), QStringLiteral("ingredient_amount_immediate")));
    if (amount.changed() && !amount.ingredientId.isEmpty())
        recordIngredientUses({amount.ingredientId}, workspace == RecipeWorkspace::RecipeLab
                                                        ? IngredientUsageSource::LabAmountSet
                                                        : IngredientUsageSource::MyRecipesAmountSet);
    return amount;
}

OperationStatus RecipeWorkbench::addLine(const RecipeLine &line, IngredientUsageSource source)
{
    // Kept before the store: `line` may be one of the version's own.
    const QString addedId = line.ingredientId.trimmed();
    const OperationStatus status = applied(m_stamps->addLine(line), anotherLineSet(), RecipeVersionField::Lines);
    if (status.ok && !addedId.isEmpty())
        recordIngredientUses({addedId}, source);
    return status;
}

OperationStatus RecipeWorkbench::removeLine(int line)
{
    return applied(m_stamps->removeLine(line), anotherLineSet(), RecipeVersionField::Lines);
}

OperationStatus RecipeWorkbench::setEggsPerKg(double eggsPerKg)
{
    return applied(m_stamps->setEggsPerKg(eggsPerKg),
                   streamed(QStringLiteral("egg_settings"), QStringLiteral("egg_settings_immediate")),
                   RecipeVersionField::Eggs);
}

OperationStatus RecipeWorkbench::setEggSource(EggSourceMode mode, bool explicitSelection)
{
    return applied(m_editor.setEggSource(mode, explicitSelection),
                   streamed(QStringLiteral("egg_mode"), QStringLiteral("egg_mode_immediate")), RecipeVersionField::Eggs);
}

OperationStatus RecipeWorkbench::setExtraWater(double mlPerKg)
{
    return applied(m_editor.setExtraWater(mlPerKg),
                   streamed(QStringLiteral("extra_water"), QStringLiteral("extra_water_immediate")),
                   RecipeVersionField::Water);
}

OperationStatus RecipeWorkbench::setTargetHydration(double targetPercent)
{
    const Recipe *recipe = selection().recipe();
    if (!recipe)
        return nothingToEdit("no_recipe");
    const double dry = RecipeMath::dryGramsOfRecipe(*recipe);
    if (dry <= 0.0)
        return nothingToEdit("no_dry_mass");
    // The liquid the recipe brings without any extra water; the water makes up the rest.
    const WorkabilityState withoutExtra = m_figures->workability(*recipe, 0.0);
    const double extra = std::max(dry * targetPercent / 100.0 - withoutExtra.effectiveLiquidGrams, 0.0);
    return applied(m_editor.setExtraWater(extra),
                   streamed(QStringLiteral("hydration_target"), QStringLiteral("hydration_immediate")),
                   RecipeVersionField::Water);
}

OperationStatus RecipeWorkbench::addRemainingWater()
{
    const Recipe *recipe = selection().recipe();
    if (!recipe)
        return nothingToEdit("no_recipe");
    const EggSourceEditorState state = m_figures->eggSourceState(*recipe, false);
    if (!state.canApplyRemainingWater)
        return nothingToEdit("nothing_missing");
    // The remaining water is what is still missing on top of the water already
    // planned ("Add remaining …"), so it is added, not put in its place.
    return applied(m_editor.setExtraWater(state.extraWaterMlPerKg + state.remainingWaterMl), click(),
                   RecipeVersionField::Water);
}

OperationStatus RecipeWorkbench::confirmMixedEggSource()
{
    return applied(m_editor.confirmMixedEggSource(), click(), RecipeVersionField::Eggs);
}

OperationStatus RecipeWorkbench::setFreshEggsToZero()
{
    const RecipeVersion *version = selection().version();
    if (!version)
        return nothingToEdit("no_version");
    // Straight to zero, as the button says: the whole dough with no eggs, so no egg source is
    // inferred again from the count; through the stamps, since the egg cost goes with the eggs.
    return applied(m_stamps->setDough(version->items, 0.0, version->extraWaterMlPerKg), click(),
                   RecipeVersionField::Eggs);
}

OperationStatus RecipeWorkbench::setShownDough(const QList<RecipeLine> &lines, double eggsPerKg,
                                               double extraWaterMlPerKg)
{
    // Lines, eggs and water at once: everything the editor shows of the dough follows.
    return applied(m_stamps->setDough(lines, eggsPerKg, extraWaterMlPerKg), click(), kRecipeDoughFields);
}

void RecipeWorkbench::changeBatchWeight(double kilograms)
{
    setBatchWeight(kilograms);
    // The version stays as stored: nothing for the analysis, only the batch totals at once.
    RecipeEditRefresh refresh;
    refresh.immediateReason = QStringLiteral("batch_weight");
    announceEdit(RecipeVersionField::BatchWeight, refresh);
    announceChanged(selection().workspace());
}

OperationStatus RecipeWorkbench::setActiveVersionLocked(bool locked)
{
    const RecipeVersion *active = selection().activeVersion();
    // The lock it has already: nothing changed, nothing to tell.
    const bool changes = active && active->isLocked != locked;
    const RecipeVersionAddress address = selection().activeVersionAddress();
    const OperationStatus status = m_editor.setVersionLocked(locked);
    if (status.ok && changes)
        emit versionChanged(address, RecipeVersionField::Lock);
    return status;
}

OperationStatus RecipeWorkbench::renameShownRecipe(const QString &name)
{
    const OperationStatus status = m_editor.renameRecipe(name);
    if (status.ok)
        emit versionChanged(selection().versionAddress(), RecipeVersionField::Name);
    return status;
}

bool RecipeWorkbench::removePickedVersion(int index)
{
    const RecipeVersionAddress removed{selection().workspace(), selection().familyIndex(), index};
    // The version that moves into the deleted place takes over, or the new last one.
    if (!selection().removeVersion(index))
        return false;
    if (const RecipeVersion *shown = selection().version()) {
        RecipeVersion version = *shown;
        m_inventoryLink->rebase(version);
        m_editor.storeVersion(selection().versionAddress(), version, RecipeStoreMode::Quiet);
    }
    emit versionChanged(removed, RecipeVersionField::Removed);
    return true;
}

bool RecipeWorkbench::removeFamily(int familyIndex)
{
    const RecipeWorkspace workspace = selection().workspace();
    if (!selection().removeFamily(familyIndex))
        return false;
    emit versionChanged({workspace, familyIndex, -1}, RecipeVersionField::Removed);
    return true;
}

int RecipeWorkbench::carryPickedVersionOn(int sourceIndex, const QString &note)
{
    const RecipeVersionAddress source{selection().workspace(), selection().familyIndex(), sourceIndex};
    const int index = carryVersionOn(source, note);
    if (index >= 0)
        emit versionChanged({source.workspace, source.family, index},
                            RecipeVersionFields(RecipeVersionField::Added) | RecipeVersionField::Shown);
    return index;
}
