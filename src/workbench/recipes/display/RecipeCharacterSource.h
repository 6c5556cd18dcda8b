#pragma once

#include "analysis/character/RecipeCharacterDescription.h"
#include "core/DisplayLanguage.h"

#include <QString>

#include <memory>
#include <optional>

class RecipeCharacterCache;
class RecipeWorkbench;
struct Recipe;
struct RecipeFamily;
struct RecipeVersion;

/**
 * The character of the recipe the editor shows: its profile from the shared
 * (else its own) profile cache, told against the family's version numbered
 * just below, with the catalog's display names kept while the catalog, its
 * revision and the language stay.
 */
class RecipeCharacterSource
{
public:
    /** Over `workbench` (not owned, must outlive the source); shares its session's profile cache when it has one. */
    explicit RecipeCharacterSource(const RecipeWorkbench &workbench);
    ~RecipeCharacterSource();

    /** The profile cache shared with the other recipe views (not owned); null goes back to the own one. */
    void setSharedCache(RecipeCharacterCache *cache) { m_sharedCache = cache; }
    /** The shared cache, else the own one (made on first use). */
    RecipeCharacterCache &cache();
    /** Forgets the cached profiles (an ingredient changed under the same id). */
    void invalidate();

    /**
     * The character of `recipe`, the shown `version` of `family` (either may be
     * null), keyed by `recipeId`; lanes and evidence with `includeDetails`.
     * Empty when the workbench's revision moved while it was computed.
     */
    std::optional<RecipeCharacterDescription> describe(const Recipe *recipe, const QString &recipeId,
                                                       const RecipeFamily *family, const RecipeVersion *version,
                                                       bool includeDetails);

private:
    /**
     * The ingredient display names, kept while the catalog, its revision and the
     * interface language stay; rebuilt per call for an unversioned catalog.
     */
    CharacterIngredientNames ingredientNames();

    const RecipeWorkbench &m_workbench;
    RecipeCharacterCache *m_sharedCache = nullptr;
    std::shared_ptr<RecipeCharacterCache> m_ownCache;
    CharacterIngredientNames m_namesMemo;
    const void *m_namesCatalog = nullptr;
    quint64 m_namesRevision = 0;
    DisplayLanguage m_namesLanguage;
};
