/*
 * Compares the character of a base recipe with that of an optimizer candidate and turns the
 * comparison into the texts and option state of a preview section. The constructor fills the
 * section once, and setPreferPreserving rebuilds it when the user changes the option. Both go
 * through refresh, which reuses one drift cache across evaluations.
 */
#include "workbench/insights/optimization/OptimizationCharacterPreview.h"

#include "analysis/character/CharacterDriftPreviewBuilder.h"
#include "analysis/character/RecipeCharacterTexts.h"

OptimizationCharacterImpact evaluateOptimizationCharacterImpact(const Recipe &baseRecipe, const Recipe &candidate,
                                                                const IngredientCatalog *catalog,
                                                                bool preferPreserving,
                                                                RecipeCharacterDriftCache *cache)
{
    CharacterDriftComparison comparison = buildCharacterDriftPreview(baseRecipe, candidate, catalog, cache);
    OptimizationCharacterImpact impact;
    impact.before = std::move(comparison.before);
    impact.after = std::move(comparison.after);
    impact.drift = std::move(comparison.drift);
    // The reason code depends on the base recipe's side alone, so switching the preference or the
    // candidate does not alter it. It reads the moved-to impact, because comparison has been
    // emptied by now.
    impact.reason = RecipeCharacterDrift::reasonCode(impact.before);
    impact.preview =
        RecipeCharacterDrift::previewBlock(impact.before, impact.after, impact.drift, impact.reason, preferPreserving);
    impact.valid = true;
    return impact;
}

// Whether the pair can be assessed is settled once, here. The catalog is held by pointer, so it
// has to outlive this object.
OptimizationCharacterPreview::OptimizationCharacterPreview(const Recipe &baseRecipe, const Recipe &candidate,
                                                           bool hasCandidate, const IngredientCatalog *catalog)
    : m_base(baseRecipe)
    , m_candidate(candidate)
    , m_catalog(catalog)
    , m_assessable(hasCandidate && !candidate.items.isEmpty() && catalog && !catalog->isEmpty())
    , m_cache(std::make_unique<RecipeCharacterDriftCache>())
{
    refresh();
}

OptimizationCharacterPreview::~OptimizationCharacterPreview() = default;

const OptimizationCharacterSection &OptimizationCharacterPreview::setPreferPreserving(bool prefer)
{
    // The preference is accepted only if the last refresh enabled the option. Otherwise it falls
    // back to false, and the returned section shows the option unchecked.
    m_prefer = prefer && m_section.optionEnabled;
    refresh();
    return m_section;
}

void OptimizationCharacterPreview::refresh()
{
    OptimizationCharacterSection section;
    // The impact is reset to its default, so it is not marked valid and no earlier figures remain
    // beside the unassessable text.
    if (!m_assessable) {
        m_prefer = false;
        m_impact = OptimizationCharacterImpact();
        section.body = RecipeCharacterDrift::unassessableText();
        section.accessibleName = RecipeCharacter::title();
        section.accessibleDescription = section.body;
        m_section = section;
        return;
    }
    m_impact = evaluateOptimizationCharacterImpact(m_base, m_candidate, m_catalog, m_prefer, m_cache.get());
    const CharacterDriftPreview &preview = m_impact.preview;
    section.optionEnabled = m_impact.reason.available;
    if (!section.optionEnabled)
        m_prefer = false;
    section.optionChecked = m_prefer;
    QStringList lines = preview.lines;
    // When no reason is available the ranking note leads the body, ahead of the preview's own
    // lines.
    if (!m_impact.reason.available && !preview.rankingNote.isEmpty())
        lines.prepend(preview.rankingNote);
    section.body = lines.join(QLatin1Char('\n'));
    section.showDisclosure = preview.showDisclosure;
    // The text is left empty while the disclosure is hidden, so the two fields cannot disagree.
    section.disclosureText = preview.showDisclosure ? preview.disclosureText : QString();
    section.accessibleName = preview.title;
    section.accessibleDescription = preview.accessibleSummary;
    m_section = section;
}
