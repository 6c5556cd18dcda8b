/*
 * Turns the shown recipe into a character description in three steps: fetch its profile through
 * the workbench's figures, compare it with the profile of the next lower version, and hand both to
 * the describer. The profiles come from one cache, either the session's or one made here on
 * demand. The workbench's revision is read first and checked again after the profile work, so a
 * result that spans a change is dropped.
 */
#include "workbench/recipes/display/RecipeCharacterSource.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include <QCoreApplication>

namespace {

/** The version of `family` with the largest number below `versionNumber`; null when there is none. */
const RecipeVersion *previousVersionOf(const RecipeFamily &family, int versionNumber)
{
    const RecipeVersion *previous = nullptr;
    for (const RecipeVersion &version : family.versions) {
        // The list need not be sorted: with versions 4, 1 and 2, asking below 4 picks 1 and then
        // 2. The strict test keeps the shown version itself out.
        if (version.versionNumber < versionNumber && (!previous || version.versionNumber > previous->versionNumber))
            previous = &version;
    }
    return previous;
}

} // namespace

RecipeCharacterSource::RecipeCharacterSource(const RecipeWorkbench &workbench)
    : m_workbench(workbench)
{
    // The profiles are shared with the other recipe views, which read the session's cache too.
    if (const AppSession *session = workbench.session())
        m_sharedCache = &session->characterCache();
}

RecipeCharacterSource::~RecipeCharacterSource() = default;

RecipeCharacterCache &RecipeCharacterSource::cache()
{
    if (m_sharedCache)
        return *m_sharedCache;
    if (!m_ownCache)
        m_ownCache = std::make_shared<RecipeCharacterCache>();
    return *m_ownCache;
}

void RecipeCharacterSource::invalidate()
{
    RecipeCharacter::invalidateCache(cache());
}

std::optional<RecipeCharacterDescription> RecipeCharacterSource::describe(const Recipe *current, const QString &recipeId,
                                                                         const RecipeFamily *family,
                                                                         const RecipeVersion *shown, bool includeDetails)
{
    RecipeCharacterDescriptionRequest request;
    // No recipe still gets a description, from the untouched request; the empty result is kept for
    // a moved revision.
    if (!current)
        return RecipeCharacter::describe(request);

    const quint64 revision = m_workbench.revision();
    // The id is set on a copy, since the caller's recipe is const.
    Recipe copy = *current;
    copy.runtimeSessionId = recipeId;
    const RecipeCharacterProfileResult profile = m_workbench.figures().characterProfile(cache(), copy, recipeId);
    if (m_workbench.revision() != revision)
        return std::nullopt;

    request.ingredientNames = ingredientNames();
    request.hasRecipe = true;
    // Lanes and evidence only for the details window: the card refreshes on every edit.
    request.includeDetails = includeDetails;
    request.hasIngredients = !copy.items.isEmpty();
    // Lines without amounts count as no ingredients here, overriding the value set just above.
    if (profile.state == CharacterProfileState::NoAmounts) {
        request.hasIngredients = false;
        return RecipeCharacter::describe(request);
    }
    if (profile.state == CharacterProfileState::ComputedWithoutCatalog) {
        request.metadataPending = true;
        return RecipeCharacter::describe(request);
    }

    // Declared outside the block below because the request keeps a pointer to it until the final
    // describe call.
    std::optional<RecipeCharacterComparison> comparison;
    if (profile.profile) {
        request.profile = &*profile.profile;
        // The change is told against the version just below the one shown, so an
        // inspected older version is never compared with a newer one.
        const RecipeVersion *previous = family && shown ? previousVersionOf(*family, shown->versionNumber) : nullptr;
        if (previous) {
            Recipe before = Recipe::fromVersion(*previous, family->type);
            before.runtimeSessionId = recipeId;
            const RecipeCharacterProfileResult previousProfile =
                m_workbench.figures().characterProfile(cache(), before, recipeId);
            // Without a profile for the older version the comparison and both labels stay unset,
            // and the recipe is described on its own.
            if (previousProfile.profile) {
                comparison = RecipeCharacter::compare(*previousProfile.profile, *profile.profile);
                request.versionComparison = &*comparison;
                request.hasPreviousVersion = true;
                request.previousVersionLabel = QCoreApplication::translate("RecipeCharacterSource", "v%1").arg(previous->versionNumber);
                request.currentVersionLabel = QCoreApplication::translate("RecipeCharacterSource", "v%1").arg(shown->versionNumber);
            }
        }
    }
    // Checked a second time because the older version's profile was computed after the first
    // check.
    if (m_workbench.revision() != revision)
        return std::nullopt;
    return RecipeCharacter::describe(request);
}

CharacterIngredientNames RecipeCharacterSource::ingredientNames()
{
    const quint64 revision = m_workbench.catalogRevision();
    const DisplayLanguage language = m_workbench.displayLanguage();
    // Revision 0 identifies no catalog state, so it rebuilds on each call. The memo is tested
    // before the language because m_namesLanguage has no value until the first build.
    if (revision == 0 || !m_namesMemo || m_namesCatalog != m_workbench.catalog()
        || m_namesRevision != revision || m_namesLanguage != language) {
        m_namesMemo = characterIngredientNames(m_workbench.catalog(), language);
        m_namesCatalog = m_workbench.catalog();
        m_namesRevision = revision;
        m_namesLanguage = language;
    }
    return m_namesMemo;
}
