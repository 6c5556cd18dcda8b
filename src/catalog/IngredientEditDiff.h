#pragma once

#include <QtGlobal>

struct Ingredient;

/**
 * Which groups of an ingredient's fields an edit changed. The catalog's edit
 * action derives from it which views to refresh and whether recipe analysis
 * runs again: a rename or a changed note runs none.
 */
class IngredientEditDiff
{
public:
    enum Flag : quint32 {
        NameChanged = 0x001,
        ImageChanged = 0x002,
        CategoryChanged = 0x004,
        NutritionChanged = 0x008,
        PhysicalChanged = 0x010,
        AminoChanged = 0x020,
        ReferenceChanged = 0x040,
        TabOrUnitChanged = 0x080,
        NotesChanged = 0x100,
        UsageRangeChanged = 0x200,
        IdentityMappingChanged = 0x400,
    };

    /**
     * The groups whose change needs recipe analysis again. A custom ingredient
     * borrows its amino profile through its identity mapping as through its
     * reference, so a new mapping changes the analysis just as much.
     */
    static constexpr quint32 kAnalysisMask = CategoryChanged | NutritionChanged | PhysicalChanged | AminoChanged
                                             | ReferenceChanged | TabOrUnitChanged | UsageRangeChanged
                                             | IdentityMappingChanged;

    /**
     * Compares the ingredient as it was with the edited one (after the category
     * fields were derived again). Ids, tags, user marks, timestamps and knowledge
     * blocks take no part.
     */
    static IngredientEditDiff compare(const Ingredient &before, const Ingredient &after);

    /** Only the name changed. */
    static bool isNameOnly(quint32 flags) { return flags == NameChanged; }
    /** Only the image changed. */
    static bool isImageOnly(quint32 flags) { return flags == ImageChanged; }
    /** Only description or notes changed. */
    static bool isNotesOnly(quint32 flags) { return flags == NotesChanged; }
    /** Any group that feeds recipe analysis changed. */
    static bool needsAnalysis(quint32 flags) { return (flags & kAnalysisMask) != 0; }

    quint32 flags = 0;
};

/** What the edit action refreshes after an edit. */
struct IngredientEditRefreshPlan
{
    bool refreshCatalogRow = false;
    bool refreshInventoryNames = false;
    bool refreshRecipeLabels = false;
    bool refreshInfoPanel = false;
    bool refreshSearchIndex = false;
    bool rebuildInventorySnapshot = false;
    bool refreshInsights = false;
    bool refreshCompare = false;
    bool resetCatalogModel = false;
};

/** The refresh plan of the changed groups `flags`. */
IngredientEditRefreshPlan ingredientEditRefreshPlan(quint32 flags);
