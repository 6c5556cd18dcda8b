/*
 * Picks a primary category for an ingredient from keywords and supplies the behaviour values
 * typical of a category. The two halves are linked only by the category text: a guessed name finds
 * its row by exact comparison, so a keyword group's name has to be spelled just as in the defaults
 * table. Both tables are constant data, and the only thing written is the ingredient handed in to
 * receive defaults.
 */
#include "IngredientCategoryGuess.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"


namespace IngredientCategoryGuess {

namespace {

using M = KeywordMatchMode;

struct KeywordGroup
{
    QList<Keyword> keywords;
    const char *category;
};

// Tested in this order; the first group with a match decides. Substrings are
// meant ("fishmeal", "walnut"); "clo" alone would fire inside clove and clover.
const QList<KeywordGroup> &keywordGroups()
{
    // Built once on the first call, which the language makes thread-safe for a local static. Group
    // order changes results: "wheat bran" holds keywords of both Cereal and Fiber and becomes
    // Cereal because that group comes earlier.
    static const QList<KeywordGroup> groups{
        {{{"birdfood", M::Substring}, {"clo", M::WholeWord}, {"copra", M::Substring}}, "Birdfood"},
        {{{"marine", M::Substring},
          {"fish", M::Substring},
          {"krill", M::Substring},
          {"squid", M::Substring},
          {"shrimp", M::Substring}},
         "Marine Protein"},
        {{{"milk", M::Substring}, {"casein", M::Substring}, {"whey", M::Substring}, {"lactalbumin", M::Substring}},
         "Milk Protein"},
        {{{"cereal", M::Substring},
          {"semolina", M::Substring},
          {"wheat", M::Substring},
          {"maize", M::Substring},
          {"corn", M::Substring},
          {"rice", M::Substring},
          {"flour", M::Substring},
          {"base mix", M::Substring},
          {"basemix", M::Substring}},
         "Cereal"},
        {{{"nut", M::Substring},
          {"tigernut", M::Substring},
          {"almond", M::Substring},
          {"peanut", M::Substring},
          {"hazelnut", M::Substring},
          {"walnut", M::Substring}},
         "Plant Protein"},
        {{{"seed", M::Substring},
          {"hemp", M::Substring},
          {"linseed", M::Substring},
          {"rapeseed", M::Substring},
          {"sesame", M::Substring},
          {"sunflower", M::Substring}},
         "Plant Protein"},
        {{{"fiber", M::Substring}, {"fibre", M::Substring}, {"bran", M::Substring}, {"cellulose", M::Substring}},
         "Fiber"},
    };
    return groups;
}

struct DefaultsRow
{
    const char *category;
    CategoryDefaults values;
};

const DefaultsRow kDefaults[] = {
    {"Marine Protein", {0.4, 0.6, 0.1, 0.2, 0.85, 0.12}},
    {"Milk Protein", {0.7, 0.7, 0.05, 0.3, 0.9, 0.05}},
    {"Cereal", {0.3, 0.5, 0.2, 0.15, 0.6, 0.04}},
    {"Birdfood", {0.2, 0.4, 0.5, 0.3, 0.65, 0.06}},
    {"Plant Protein", {0.45, 0.55, 0.15, 0.2, 0.75, 0.08}},
    {"Binder", {0.85, 0.55, 0.1, 0.15, 0.55, 0.02}},
    {"Liquid Food", {0.05, 0.9, 0.0, 0.85, 0.85, 0.05}},
    {"Oil", {0.0, 0.9, 0.0, 0.05, 1.0, 1.0}},
    {"Flavour", {0.05, 0.8, 0.0, 0.7, 0.5, 0.05}},
    {"Hookbait Tech", {0.15, 0.25, 0.4, 0.05, 0.1, 0.0}},
    {"Animal Protein", {0.5, 0.65, 0.1, 0.25, 0.85, 0.1}},
    {"Fiber", {0.1, 0.3, 0.6, 0.25, 0.4, 0.02}},
};

const CategoryDefaults kGeneralDefaults{0.2, 0.5, 0.2, 0.2, 0.6, 0.05};

} // namespace

QString guessPrimaryCategory(const Ingredient &ingredient)
{
    // A stored category wins before any keyword is tested and is not checked against either table,
    // so a user's own word comes back as it is, apart from the trimming.
    const QString category = ingredient.category.trimmed();
    if (!category.isEmpty())
        return category;
    // The spaces keep the last word of one field apart from the first word of the next. Without
    // them a name ending in "clo" would run into the first tag and no longer count as a whole
    // word.
    const QString text =
        (ingredient.name + QLatin1Char(' ') + ingredient.functionalTags + QLatin1Char(' ') + ingredient.intelligenceTags)
            .toLower();
    for (const KeywordGroup &group : keywordGroups()) {
        if (matchesAnyKeyword(text, group.keywords))
            return QString::fromLatin1(group.category);
    }
    return QStringLiteral("Additive");
}

CategoryDefaults categoryDefaults(const QString &category)
{
    for (const DefaultsRow &row : kDefaults) {
        if (category == QLatin1String(row.category))
            return row.values;
    }
    return kGeneralDefaults;
}

void applyCategoryDefaults(Ingredient &ingredient, const QString &category)
{
    const CategoryDefaults d = categoryDefaults(category);
    ingredient.binding.set(d.binding);
    ingredient.density.set(d.density);
    ingredient.categoryFactor = d.categoryFactor;
    ingredient.solubility.set(d.solubility);
    ingredient.digestibility.set(d.digestibility);
    ingredient.oilContent.set(d.oilContent);
}

} // namespace IngredientCategoryGuess
