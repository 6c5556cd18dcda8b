/*
 * Decides whether an ingredient passes a list's filter state, and maps view numbers onto the view
 * flags. `matches` joins the four partial tests with "and" and stops at the first that fails; a
 * criterion that is not set passes everything. The two view setters write only the flags that
 * `matchesViewFlags` reads, so category, tag and text choices survive a change of view.
 */
#include "IngredientFilterCriteria.h"

#include "core/Ingredient.h"
#include "platform/Clock.h"

namespace {

bool equalsIgnoringCase(const QString &value, const QString &filter)
{
    return value.compare(filter, Qt::CaseInsensitive) == 0;
}

} // namespace

// `daysTo` counts midnights passed, not spans of 24 hours. With both times in UTC, a use on 1
// March at 23:59 is recent through all of 31 March (30) and no longer on 1 April (31). An
// ingredient without a valid time of use is never recent.
bool Ingredient::usedRecently(const QDateTime &reference) const
{
    if (!lastUsedAt.isValid())
        return false;
    const QDateTime now = reference.isValid() ? reference.toUTC() : Clock::instance().currentUtc();
    const QDateTime used = lastUsedAt.toUTC();
    // A use stamped after now (clock changes, other devices) still counts as recent.
    return used > now || used.daysTo(now) <= 30;
}

bool IngredientFilterCriteria::hasCategoryFilter() const
{
    return !category.trimmed().isEmpty();
}

bool IngredientFilterCriteria::hasSecondaryCategoryFilter() const
{
    return !secondaryCategory.trimmed().isEmpty();
}

bool IngredientFilterCriteria::hasTagFilter() const
{
    return !tags.isEmpty();
}

bool IngredientFilterCriteria::matchesCategory(const Ingredient &ingredient) const
{
    if (!hasCategoryFilter())
        return true;
    if (ingredient.categoryUnresolved)
        return false;
    const QString id = ingredient.primaryCategoryId.trimmed();
    return !id.isEmpty() && equalsIgnoringCase(id, category);
}

// Unlike the primary test, this one does not look at `categoryUnresolved`.
bool IngredientFilterCriteria::matchesSecondaryCategory(const Ingredient &ingredient) const
{
    if (!hasSecondaryCategoryFilter())
        return true;
    const QString id = ingredient.secondaryCategoryId.trimmed();
    return !id.isEmpty() && equalsIgnoringCase(id, secondaryCategory);
}

bool IngredientFilterCriteria::matchesTags(const Ingredient &ingredient) const
{
    if (tags.isEmpty())
        return true;
    // With tags {x, y} selected, an ingredient tagged {x, z} passes here but fails the loop below.
    // Any mode number other than `Any` is treated as `All`.
    if (tagMatchMode == TagMatchMode::Any)
        return ingredient.tagIds.intersects(tags);
    for (const QString &tag : tags) {
        if (!ingredient.tagIds.contains(tag))
            return false;
    }
    return true;
}

bool IngredientFilterCriteria::matchesViewFlags(const Ingredient &ingredient) const
{
    // `hiddenOnly` takes precedence: when it is set, `excludeHidden` is not consulted.
    if (hiddenOnly) {
        if (!ingredient.isHidden())
            return false;
    } else if (excludeHidden && ingredient.isHidden()) {
        return false;
    }
    if (favouritesOnly && !ingredient.isFavourite())
        return false;
    if (recentOnly && !ingredient.usedRecently())
        return false;
    if (myIngredientsOnly && !ingredient.isInMyIngredients())
        return false;
    return true;
}

bool IngredientFilterCriteria::matches(const Ingredient &ingredient) const
{
    return matchesCategory(ingredient) && matchesSecondaryCategory(ingredient) && matchesTags(ingredient)
        && matchesViewFlags(ingredient);
}

void IngredientFilterCriteria::setViewMode(int view)
{
    // All five flags are reset first, so nothing of the previous view remains. Numbers without a
    // case of their own keep just this state: everything except hidden ingredients.
    favouritesOnly = false;
    hiddenOnly = false;
    recentOnly = false;
    myIngredientsOnly = false;
    excludeHidden = true;
    switch (view) {
    case int(CatalogViewFilter::MyIngredients):
        myIngredientsOnly = true;
        break;
    case int(CatalogViewFilter::Favourites):
        favouritesOnly = true;
        break;
    case int(CatalogViewFilter::Recent):
        recentOnly = true;
        break;
    default:
        break;
    }
}

void IngredientFilterCriteria::setCatalogViewMode(int view)
{
    // This has to run first, because it clears `hiddenOnly` and sets `excludeHidden`, which the
    // Hidden view then reverses.
    setViewMode(view);
    if (view == int(CatalogViewFilter::Hidden)) {
        hiddenOnly = true;
        excludeHidden = false;
    }
}
