#pragma once

#include "analysis/character/RecipeCharacterDrift.h"
#include "analysis/character/RecipeCharacterProfile.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <QString>

#include <memory>

/** How much an optimizer candidate moves the food identity of the recipe it came from. */
struct OptimizationCharacterImpact
{
    RecipeCharacterProfile before;
    RecipeCharacterProfile after;
    RecipeCharacterDrift drift;
    /** Whether character-preserving ranking can be offered for the base recipe, and why not. */
    CharacterRankingAvailability reason;
    /** The texts of the preview's Recipe Character section. */
    CharacterDriftPreview preview;
    bool valid = false;
};

/**
 * The character of `baseRecipe` and of `candidate` with `catalog` (may be
 * null: every line stays unresolved) and the drift between them, worded for
 * the preview with the option state `preferPreserving`. With `cache` the
 * candidate's profile is classified once per cache and reused; the drift is
 * evaluated on every call. Pure apart from the cache; never fails.
 */
OptimizationCharacterImpact evaluateOptimizationCharacterImpact(const Recipe &baseRecipe, const Recipe &candidate,
                                                                const IngredientCatalog *catalog,
                                                                bool preferPreserving,
                                                                RecipeCharacterDriftCache *cache);

/** What the Recipe Character section of the optimization preview shows. */
struct OptimizationCharacterSection
{
    /** "Prefer character-preserving suggestions": usable and ticked. */
    bool optionEnabled = false;
    bool optionChecked = false;
    /** Plain text, one statement a line; led by the reason when the option cannot be offered. */
    QString body;
    bool showDisclosure = false;
    QString disclosureText;
    QString accessibleName;
    QString accessibleDescription;
};

/**
 * The Recipe Character section of one open optimization preview: the base
 * recipe, the candidate, the option's state and the drift cache live as long
 * as the preview, so toggling the option does not classify the candidate
 * again. The option changes only these texts, never the candidate. GUI thread.
 */
class OptimizationCharacterPreview
{
public:
    /**
     * `candidate` is assessable when the result has one, it has lines and the
     * catalog is present and not empty. The option starts ticked exactly when
     * the base recipe's character allows it.
     */
    OptimizationCharacterPreview(const Recipe &baseRecipe, const Recipe &candidate, bool hasCandidate,
                                 const IngredientCatalog *catalog);
    ~OptimizationCharacterPreview();

    bool assessable() const { return m_assessable; }
    bool preferPreserving() const { return m_prefer; }
    const OptimizationCharacterSection &section() const { return m_section; }
    /** The last evaluation; not valid when the candidate cannot be assessed. */
    const OptimizationCharacterImpact &impact() const { return m_impact; }

    /** The user ticked or cleared the option: re-evaluates and returns the new section. */
    const OptimizationCharacterSection &setPreferPreserving(bool prefer);

private:
    void refresh();

    Recipe m_base;
    Recipe m_candidate;
    const IngredientCatalog *m_catalog = nullptr;
    bool m_assessable = false;
    bool m_prefer = true;
    std::unique_ptr<RecipeCharacterDriftCache> m_cache;
    OptimizationCharacterImpact m_impact;
    OptimizationCharacterSection m_section;
};
