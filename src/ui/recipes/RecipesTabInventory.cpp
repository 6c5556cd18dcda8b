#include "ui/recipes/RecipesTab.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "inventory/InventoryLineChanges.h"
#include "platform/Clock.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/RecipeIngredientPicker.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "core/Vocabulary.h"

#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

QString utcStamp()
{
    return Clock::instance().currentUtc().toUTC().toString(Qt::ISODate);
}

// More ids than this are summed up in the question instead of listed.
constexpr int kListedMissingIds = 10;

} // namespace

// ---------------------------------------------------------------------------
// Resolution of lines to rows

const QList<InventoryIngredientRow> &RecipesTab::inventoryIngredients() const
{
    return m_workbench->inventoryRows();
}

const QList<Ingredient> *RecipesTab::catalogIngredients() const
{
    return m_workbench->catalog();
}

const InventoryIngredientRow *RecipesTab::ingredientRowForLine(const RecipeLine &line) const
{
    return m_workbench->inventoryRowForLine(line);
}

const InventoryIngredientRow *RecipesTab::findInventoryRowByName(const QString &name) const
{
    return m_workbench->inventoryRowByName(name);
}

const InventoryIngredientRow *RecipesTab::findInventoryRowByIndex(int index) const
{
    return m_workbench->inventoryRowByIndex(index);
}

bool RecipesTab::syncVersionLineIndexes(RecipeVersion &version) const
{
    bool changed = false;
    for (RecipeLine &line : version.items) {
        const InventoryIngredientRow *row = ingredientRowForLine(line);
        if (row && row->ingredientIndex != line.ingredientIndex) {
            line.ingredientIndex = row->ingredientIndex;
            changed = true;
        }
    }
    return changed;
}

// ---------------------------------------------------------------------------
// Costs and fingerprints

void RecipesTab::stampInventorySnapshot(RecipeVersion &version) const
{
    if (!inventoryFingerprintProvider)
        return;
    version.inventoryFingerprint = inventoryFingerprintProvider();
    version.costLines.clear();
    version.costLines.reserve(inventoryIngredients().size());
    for (const InventoryIngredientRow &row : std::as_const(inventoryIngredients()))
        version.costLines.append({row.ingredientIndex, row.costPerUnit, row.name});
}

void RecipesTab::rebaseInventoryFingerprint(RecipeVersion &version)
{
    if (!inventoryFingerprintProvider)
        return;
    const QString fingerprint = inventoryFingerprintProvider();
    version.inventoryFingerprint = fingerprint;
    currentInventoryFingerprint = fingerprint;

    version.costLines.clear();
    version.costLines.reserve(inventoryIngredients().size());
    for (const InventoryIngredientRow &row : std::as_const(inventoryIngredients()))
        version.costLines.append({row.ingredientIndex, row.costPerUnit, row.name});

    m_workbench->recalculateVersionCosts(version);
    version.lastCalculatedAtUtc = utcStamp();
}

void RecipesTab::acceptInventoryChanges()
{
    const RecipeVersion *shown = currentVersion();
    if (!shown || !inventoryFingerprintProvider)
        return;
    RecipeVersion version = *shown;
    rebaseInventoryFingerprint(version);
    // Announced below, in the workspace the version lives in.
    m_workbench->storeVersion(m_workbench->selection().versionAddress(), version, RecipeStoreMode::Quiet);

    refreshAcceptInventoryButton();
    showToast(this, tr("Inventory changes accepted"), ToastWidget::Success);
    // The stamp belongs to the workspace the version lives in: announcing the
    // other one would leave an accepted Lab recipe unsaved and stale after a restart.
    if (currentWorkspace() == RecipeWorkspace::RecipeLab)
        announceLabRecipesChanged();
    else
        announceRecipesChanged();
}

bool RecipesTab::evaluateInventoryChanges(const Recipe &recipe, QString *details) const
{
    if (details)
        details->clear();
    if (recipe.items.isEmpty())
        return false;

    QStringList missing;
    for (const RecipeLine &line : recipe.items) {
        if (!ingredientRowForLine(line))
            missing.append(line.name);
    }
    const bool changed = inventoryChangesPending(recipe);
    const QStringList changes = changed && !recipe.costLines.isEmpty() ? changedInventoryLines(recipe) : QStringList();
    if (missing.isEmpty() && !changed)
        return false;

    if (details) {
        QStringList lines;
        if (!missing.isEmpty())
            lines.append(tr("Missing ingredients: %1").arg(missing.join(QStringLiteral(", "))));
        if (changed) {
            if (changes.isEmpty()) {
                lines.append(tr("Inventory costs or units have changed"));
            } else {
                lines.append(tr("Inventory changes detected:"));
                for (const QString &change : changes)
                    lines.append(tr("• %1").arg(change));
            }
        }
        *details = lines.join(QLatin1Char('\n'));
    }
    return true;
}

bool RecipesTab::inventoryChangesPending(const Recipe &recipe) const
{
    if (recipe.items.isEmpty() || !inventoryFingerprintProvider)
        return false;
    // Out of date only when a row one of the lines stands on really changed. The fingerprint covers the
    // whole stock, so it also moves for rows this recipe does not use; it is only consulted when no
    // snapshot exists (a recipe read from file), and a recipe never priced (a showcase) has nothing to
    // be out of date against.
    if (!recipe.costLines.isEmpty())
        return !changedInventoryLines(recipe).isEmpty();
    return !recipe.inventoryFingerprint.isEmpty() && inventoryFingerprintProvider() != recipe.inventoryFingerprint;
}

bool RecipesTab::inventoryChangesPendingAt(int familyIndex, int versionIndex) const
{
    const QList<RecipeFamily> &families = familiesOf(RecipeWorkspace::MyRecipes);
    if (familyIndex < 0 || familyIndex >= families.size() || versionIndex < 0
        || versionIndex >= families.at(familyIndex).versions.size())
        return false;
    const RecipeFamily &family = families.at(familyIndex);
    return inventoryChangesPending(Recipe::fromVersion(family.versions.at(versionIndex), family.type));
}

bool RecipesTab::acceptInventoryChangesAt(int familyIndex, int versionIndex)
{
    const RecipeVersionAddress address{RecipeWorkspace::MyRecipes, familyIndex, versionIndex};
    const RecipeVersion *stored = m_workbench->selection().versionAt(address);
    if (!inventoryFingerprintProvider || !stored)
        return false;
    RecipeVersion version = *stored;
    rebaseInventoryFingerprint(version);
    m_workbench->storeVersion(address, version, RecipeStoreMode::Quiet);
    refreshAcceptInventoryButton();
    showToast(this, tr("Inventory changes accepted"), ToastWidget::Success);
    announceRecipesChanged();
    return true;
}

void RecipesTab::refreshAcceptInventoryButton()
{
    if (!acceptInventoryButton)
        return;
    const RecipeVersion *version = currentVersion();
    const Recipe *recipe = version ? currentRecipe() : nullptr;
    setActionAvailability(acceptInventoryButton, recipe && inventoryChangesPending(*recipe),
                          tr("Update this recipe to match the current Inventory quantities and availability."),
                          version ? tr("Inventory matches this recipe — nothing to accept.")
                                  : tr("Select a recipe to accept inventory changes."));
}

QStringList RecipesTab::changedInventoryLines(const Recipe &recipe) const
{
    const QString &currency = m_workbench->settings().currency;
    const int precision = m_workbench->settings().precision;
    QStringList changes;
    for (const InventoryPriceChange &change : linePriceChanges(recipe.items, recipe.costLines, inventoryIngredients(),
                                                                m_workbench->inventoryLookup())) {
        changes.append(QStringLiteral("%1: price %2 → %3")
                           .arg(change.name, formatCurrencyAmount(change.snapshotCostPerUnit, currency, precision),
                                formatCurrencyAmount(change.currentCostPerUnit, currency, precision)));
    }
    return changes;
}

bool RecipesTab::refreshActiveVersionCalculationState(RecipeVersion &version) const
{
    if (version.items.isEmpty()) {
        version.dryLinesCost = 0.0;
        version.otherLinesCost = 0.0;
        version.eggCost = 0.0;
        version.totalCost = 0.0;
        version.costComplete = true;
        return false;
    }
    const bool allResolve = std::all_of(version.items.cbegin(), version.items.cend(),
                                        [this](const RecipeLine &line) { return ingredientRowForLine(line) != nullptr; });
    if (!allResolve) {
        version.costComplete = false;
        return false;
    }
    version.lastCalculatedAtUtc = utcStamp();
    m_workbench->recalculateVersionCosts(version);
    return true;
}

bool RecipesTab::refreshCalculationStateOf(RecipeWorkspace workspace)
{
    bool changed = false;
    const QList<RecipeFamily> &families = familiesOf(workspace);
    for (int f = 0; f < families.size(); ++f) {
        for (int v = 0; v < families.at(f).versions.size(); ++v) {
            if (!families.at(f).versions.at(v).isActive)
                continue;
            RecipeVersion version = families.at(f).versions.at(v);
            changed |= refreshActiveVersionCalculationState(version);
            // Stamps and costs follow from the lines: the caller announces when the workspace counts as changed.
            m_workbench->storeVersion({workspace, f, v}, version, RecipeStoreMode::Quiet);
        }
    }
    return changed;
}

void RecipesTab::applyVersionCalculationState(bool emitChangeSignals)
{
    if (!inventoryFingerprintProvider)
        return;
    const bool myRecipesChanged = refreshCalculationStateOf(RecipeWorkspace::MyRecipes);
    const bool labChanged = refreshCalculationStateOf(RecipeWorkspace::RecipeLab);
    if (!emitChangeSignals)
        return;
    if (myRecipesChanged)
        announceRecipesChanged();
    if (labChanged)
        announceLabRecipesChanged();
}

// ---------------------------------------------------------------------------
// Rows and catalog from the main window

void RecipesTab::setInventoryIngredients(const QList<InventoryIngredientRow> &rows)
{
    m_workbench->setInventoryRows(rows);

    // The picker lists these rows: its texts and its last fill are stale.
    ingredientPicker->dropInventoryTexts();

    if (inventoryFingerprintProvider)
        currentInventoryFingerprint = inventoryFingerprintProvider();
    if (startupHydrationInProgress)
        return;

    filterInventory(QString());

    bool linesChanged = false;
    if (currentWorkspace() == RecipeWorkspace::MyRecipes && !isViewingHistoricalVersion()) {
        if (const RecipeVersion *active = activeVersion()) {
            RecipeVersion version = *active;
            linesChanged = syncVersionLineIndexes(version);
            // Announced below when a line moved.
            if (linesChanged)
                m_workbench->storeVersion(m_workbench->selection().activeVersionAddress(), version,
                                          RecipeStoreMode::Quiet);
        }
    }

    if (const RecipeVersion *version = currentVersion(); version && versionStatusLabel)
        versionStatusLabel->setText(tr("Change summary:\n%1").arg(versionNoteText(version->versionNote)));
    // A cost typed in the inventory is something to accept now, not after the next recipe click.
    refreshAcceptInventoryButton();

    if (linesChanged)
        announceRecipesChanged();
    schedulePrewarmIngredientSearchCaches();
}

void RecipesTab::setCatalogIngredients(const QList<Ingredient> *catalog)
{
    const QList<Ingredient> *previous = catalogIngredients();
    m_workbench->setCatalog(catalog);
    // The analysis key only says a catalog is set, so even the same pointer may hold edited ingredients.
    clearAllAnalysisCaches(QStringLiteral("catalog_set"));
    if (catalog != previous) {
        ingredientPicker->dropCatalogTexts();
        RecipeCharacter::invalidateCache(characterCache());
        if (!startupHydrationInProgress)
            refreshRecipeCharacterUi();
    }
    if (currentWorkspace() == RecipeWorkspace::RecipeLab && pickerFilterBar)
        filterInventory(pickerFilterBar->searchText());
    schedulePrewarmIngredientSearchCaches();
}

void RecipesTab::refreshCatalogNames()
{
    clearAllAnalysisCaches(QStringLiteral("catalog_names"));
    const QString keptQuery = ingredientPicker->lastFillQuery();
    ingredientPicker->dropSearchTexts();

    m_workbench->copyCatalogNamesIntoRows();
    if (pickerTable)
        filterInventory(keptQuery);
}

// ---------------------------------------------------------------------------
// Missing Lab ingredients

QStringList RecipesTab::missingLabIngredientIds() const
{
    QStringList ids;
    const RecipeVersion *version = currentVersion();
    if (!version)
        return ids;
    QSet<QString> taken;
    for (const RecipeLine &line : version->items) {
        if (ingredientRowForLine(line))
            continue;
        const QString id = line.ingredientId.trimmed();
        const QString text = id.isEmpty() ? line.name.trimmed() : id;
        if (text.isEmpty())
            continue;
        // One entry per ingredient, however its lines spell it.
        const QString key = canonicalIngredientKey(text);
        if (key.isEmpty() || taken.contains(key))
            continue;
        taken.insert(key);
        ids.append(text);
    }
    return ids;
}

QString RecipesTab::missingLabIngredientsMessage(const QStringList &ids)
{
    QString message = tr("The following ingredients are missing from Inventory:\n\n");
    for (int i = 0; i < ids.size() && i < kListedMissingIds; ++i)
        message += QStringLiteral("- ") + ids.at(i) + QLatin1Char('\n');
    if (ids.size() > kListedMissingIds)
        message += tr("…and %1 more.\n").arg(ids.size() - kListedMissingIds);
    message += QLatin1Char('\n') + tr("Add them to Inventory with quantity 0?");
    return message;
}

void RecipesTab::addMissingLabIngredientsToInventory()
{
    if (currentWorkspace() != RecipeWorkspace::RecipeLab)
        return;
    const QStringList ids = missingLabIngredientIds();
    const QString title = tr("Add Missing Ingredients");
    if (ids.isEmpty()) {
        QMessageBox::information(this, title, tr("All ingredients from this lab recipe are already in your Inventory."),
                                 QMessageBox::Ok);
        return;
    }
    const auto answer = QMessageBox::question(this, title, missingLabIngredientsMessage(ids),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        emit addLabIngredientsToInventoryRequested(ids);
}

void notifyUnmatchedRecipeIngredients(QWidget *widget, int count)
{
    if (count <= 0 || !widget)
        return;
    const QString text =
        count == 1 ? RecipesTab::tr("1 recipe ingredient could not be matched to the current ingredient catalog.")
                   : RecipesTab::tr("%n recipe ingredients could not be matched to the current ingredient catalog.",
                                  nullptr, count);
    if (qobject_cast<QMainWindow *>(widget->window()))
        showToast(widget, text, ToastWidget::Warning);
}
