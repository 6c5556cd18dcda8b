#pragma once

#include "core/RecipeLineType.h"
#include "core/Vocabulary.h"

#include <QSet>
#include <QString>

#include <optional>

struct Ingredient;

/** How the tags of a filter combine; the tag button offers the same two values. */
namespace TagMatchMode {
/** Every selected tag must be present. */
inline constexpr int All = 0;
/** One selected tag suffices. */
inline constexpr int Any = 1;
} // namespace TagMatchMode

/**
 * The filter state of a catalog ingredient list: primary and secondary category
 * ids, tag ids with their match mode, and the view flags. A plain value shared by
 * the catalog proxies, the recipe picker, the inventory and the reference picker;
 * `type` and `searchText` are carried for the owner and never tested here. Owners
 * apply a view mode right after building one, so `excludeHidden` starts true.
 */
struct IngredientFilterCriteria
{
    QString category;
    QString secondaryCategory;
    std::optional<RecipeLineType> type;
    QString searchText;
    QSet<QString> tags;
    int tagMatchMode = TagMatchMode::Any;
    bool favouritesOnly = false;
    bool hiddenOnly = false;
    bool excludeHidden = false;
    bool recentOnly = false;
    bool myIngredientsOnly = false;

    /** `category` is not blank. */
    bool hasCategoryFilter() const;
    /** `secondaryCategory` is not blank. */
    bool hasSecondaryCategoryFilter() const;
    /** At least one tag is selected. */
    bool hasTagFilter() const;

    /**
     * A blank filter passes; otherwise an unresolved category fails and the
     * resolved primary id must equal the filter ignoring case (filter untrimmed).
     */
    bool matchesCategory(const Ingredient &ingredient) const;
    /** A blank filter passes; otherwise the secondary id must equal it ignoring case. */
    bool matchesSecondaryCategory(const Ingredient &ingredient) const;
    /** No tags pass; Any needs one of them, All every one (exact ids). */
    bool matchesTags(const Ingredient &ingredient) const;
    /** Hidden, favourite, recent (now) and My Ingredients flags as set. */
    bool matchesViewFlags(const Ingredient &ingredient) const;
    /** Category, secondary category, tags, then view flags. */
    bool matches(const Ingredient &ingredient) const;

    /**
     * The picker's view mapping of a `CatalogViewFilter` number: hidden ingredients
     * are never shown (HIDDEN acts as ALL).
     */
    void setViewMode(int view);
    /** The catalog's view mapping: HIDDEN shows only hidden ingredients. */
    void setCatalogViewMode(int view);
};
