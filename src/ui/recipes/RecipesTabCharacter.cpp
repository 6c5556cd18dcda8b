#include "ui/recipes/RecipesTab.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "catalog/IngredientNameLocalizer.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <memory>
#include <optional>

namespace {

/** Display names by id of every catalog ingredient that has an id. */
CharacterIngredientNames ingredientNamesOf(const QList<Ingredient> *catalog, const DisplayLanguage &language)
{
    auto names = std::make_shared<QHash<QString, QString>>();
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            if (!ingredient.id.isEmpty())
                names->insert(ingredient.id, IngredientNameLocalizer::displayName(ingredient, language));
        }
    }
    return names;
}

/** The version of `family` with the largest number below `versionNumber`; null when there is none. */
const RecipeVersion *previousVersionOf(const RecipeFamily &family, int versionNumber)
{
    const RecipeVersion *previous = nullptr;
    for (const RecipeVersion &version : family.versions) {
        if (version.versionNumber < versionNumber && (!previous || version.versionNumber > previous->versionNumber))
            previous = &version;
    }
    return previous;
}

} // namespace

RecipeCharacterCache &RecipesTab::characterCache()
{
    if (sharedCharacterCache)
        return *sharedCharacterCache;
    if (!ownCharacterCache)
        ownCharacterCache = std::make_shared<RecipeCharacterCache>();
    return *ownCharacterCache;
}

void RecipesTab::setSharedCharacterCache(RecipeCharacterCache *cache)
{
    sharedCharacterCache = cache;
}

void RecipesTab::notifyCharacterDataChanged()
{
    if (startupHydrationInProgress)
        return;
    // Cached profiles keep their key when an ingredient changes under the same id.
    RecipeCharacter::invalidateCache(characterCache());
    refreshRecipeCharacterUi();
}

void RecipesTab::refreshRecipeCharacterUi()
{
    if (!recipeCharacterCard)
        return;
    if (const std::optional<RecipeCharacterDescription> description = describeRecipeCharacter(false))
        recipeCharacterCard->setDescription(*description);
}

RecipeCharacterDescription RecipesTab::recipeCharacterDetails()
{
    return describeRecipeCharacter(true).value_or(RecipeCharacterDescription());
}

std::optional<RecipeCharacterDescription> RecipesTab::describeRecipeCharacter(bool includeDetails)
{
    RecipeCharacterDescriptionRequest request;
    const Recipe *current = currentRecipe();
    if (!current)
        return RecipeCharacter::describe(request);

    const quint64 revision = m_workbench->revision();
    const QString recipeId = currentRecipeId();
    Recipe copy = *current;
    copy.runtimeSessionId = recipeId;
    const RecipeCharacterProfileResult profile = m_workbench->characterProfile(characterCache(), copy, recipeId);
    if (m_workbench->revision() != revision)
        return std::nullopt;

    request.ingredientNames = characterIngredientNames();
    request.hasRecipe = true;
    // Lanes and evidence only for the details window: the card refreshes on every edit.
    request.includeDetails = includeDetails;
    request.hasIngredients = !copy.items.isEmpty();
    if (profile.state == CharacterProfileState::NoAmounts) {
        request.hasIngredients = false;
        return RecipeCharacter::describe(request);
    }
    if (profile.state == CharacterProfileState::ComputedWithoutCatalog) {
        request.metadataPending = true;
        return RecipeCharacter::describe(request);
    }

    std::optional<RecipeCharacterComparison> comparison;
    if (profile.profile) {
        request.profile = &*profile.profile;
        const RecipeFamily *family = currentFamily();
        const RecipeVersion *shown = currentVersion();
        // The change is told against the version just below the one shown, so an
        // inspected older version is never compared with a newer one.
        const RecipeVersion *previous = family && shown ? previousVersionOf(*family, shown->versionNumber) : nullptr;
        if (previous) {
            Recipe before = Recipe::fromVersion(*previous, family->type);
            before.runtimeSessionId = recipeId;
            const RecipeCharacterProfileResult previousProfile =
                m_workbench->characterProfile(characterCache(), before, recipeId);
            if (previousProfile.profile) {
                comparison = RecipeWorkbench::characterChange(*previousProfile.profile, *profile.profile);
                request.versionComparison = &*comparison;
                request.hasPreviousVersion = true;
                request.previousVersionLabel = tr("v%1").arg(previous->versionNumber);
                request.currentVersionLabel = tr("v%1").arg(shown->versionNumber);
            }
        }
    }
    if (m_workbench->revision() != revision)
        return std::nullopt;
    return RecipeCharacter::describe(request);
}

std::shared_ptr<const QHash<QString, QString>> RecipesTab::characterIngredientNames()
{
    const quint64 revision = catalogRevisionForAnalysis();
    const DisplayLanguage language = m_workbench->displayLanguage();
    if (revision == 0 || !characterNamesMemo || characterNamesCatalog != catalogIngredients()
        || characterNamesRevision != revision || characterNamesLanguage != language) {
        characterNamesMemo = ingredientNamesOf(catalogIngredients(), language);
        characterNamesCatalog = catalogIngredients();
        characterNamesRevision = revision;
        characterNamesLanguage = language;
    }
    return characterNamesMemo;
}
