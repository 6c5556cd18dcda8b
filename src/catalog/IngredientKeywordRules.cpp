/*
 * Derives an ingredient's category, functional role and liquid flags from words in its lower-cased
 * name. Categories and roles come from chains of tests in which the first match wins, so the order
 * of the tests is as much a rule as the keywords. Choosing a category also writes its numeric
 * defaults and tags, and a branch with values of its own sets them afterwards. The role guess
 * reads those tags and the oil flag, so its result depends on whether a category was assigned
 * before.
 */
#include "IngredientKeywordRules.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"

namespace IngredientKeywordRules {

namespace {

using M = KeywordMatchMode;

// Stems that are wanted inside compounds ("fishmeal", "catfish", "buckwheat").
const QList<Keyword> kMarineDna{{"fish", M::Substring},  {"krill", M::Substring}, {"shrimp", M::Substring},
                                {"tuna", M::WordStart},  {"squid", M::Substring}, {"anchovy", M::Substring}};
// Shorter than the list above: "squid" or "anchovy" alone does not count as marine in the
// estimate.
const QList<Keyword> kMarineEstimate{{"fish", M::Substring}, {"krill", M::Substring}, {"shrimp", M::Substring},
                                     {"tuna", M::WordStart}};
const QList<Keyword> kLiver{{"liver", M::WordStart}};
const QList<Keyword> kExtract{{"extract", M::WordStart}};
const QList<Keyword> kMilkDna{{"caseinate", M::Substring}, {"casein", M::Substring}, {"whey", M::Substring},
                              {"lactalbumin", M::Substring}, {"milk protein", M::Substring}};
// The bare stem "milk" makes "milk powder" a milk protein here, which the stricter list above does
// not match.
const QList<Keyword> kMilkEstimate{{"casein", M::Substring}, {"whey", M::Substring}, {"lactalbumin", M::Substring},
                                   {"milk", M::Substring}};
// "albumin" also occurs in "lactalbumin"; the milk list is tested earlier and claims that name
// first.
const QList<Keyword> kBinderDna{{"gluten", M::Substring}, {"blood plasma", M::Substring}, {"albumin", M::Substring}};
// "corn" would otherwise catch peppercorn and popcorn.
const QList<Keyword> kCerealDna{{"semolina", M::Substring}, {"wheat", M::Substring}, {"maize", M::Substring},
                                {"corn", M::WordStart},     {"rice flour", M::WholeWord}};
// "flour" counts in any compound here, so "soy flour" is estimated as a cereal, while the list
// above accepts only "rice flour".
const QList<Keyword> kCerealEstimate{{"semolina", M::Substring}, {"maize", M::Substring}, {"corn", M::WordStart},
                                     {"wheat", M::Substring},    {"flour", M::Substring}};
const QList<Keyword> kAlgae{{"spirulina", M::Substring}, {"chlorella", M::Substring}, {"algae", M::Substring}};
// "oil" must not fire inside boilie, soil or broiler; "oils" and "oily" still count.
const QList<Keyword> kOil{{"oil", M::WordStart}};
// "clo" is the birdfood's own name, not the start of clove or clover.
const QList<Keyword> kBirdfood{{"birdfood", M::Substring}, {"clo", M::WholeWord}, {"copra", M::Substring}};

// Expects `lowerName` in lower case, as the keywords are; the callers convert the name once and
// reuse it.
bool matches(const QString &lowerName, const QList<Keyword> &keywords)
{
    return matchesAnyKeyword(lowerName, keywords);
}

// The defaults overwrite solubility and other values, so anything particular to one ingredient has
// to be set after this call.
void setCategory(Ingredient &ingredient, const QString &category)
{
    ingredient.category = category;
    applyCategoryDefaults(ingredient, category);
}

} // namespace

// Returns false with the ingredient unchanged when no list matches, so a caller can tell that
// nothing was recognized. Order settles names with several keywords: "wheat gluten" becomes a
// binder because gluten is tested before wheat, and "liver extract" takes the liver values.
bool recognizeByIngredientDna(Ingredient &ingredient)
{
    const QString n = ingredient.name.toLower();
    if (matches(n, kMarineDna)) {
        setCategory(ingredient, QStringLiteral("Marine Protein"));
    } else if (matches(n, kLiver)) {
        setCategory(ingredient, QStringLiteral("Additive"));
        // Replaces the 0.8 that the additive defaults have just stored. Attraction is not among
        // those defaults, so this branch and the extract branch supply it themselves.
        ingredient.solubility.set(0.85);
        ingredient.attraction.set(0.9);
    } else if (matches(n, kExtract)) {
        setCategory(ingredient, QStringLiteral("Additive"));
        ingredient.solubility.set(0.9);
        ingredient.attraction.set(0.8);
    } else if (matches(n, kMilkDna)) {
        setCategory(ingredient, QStringLiteral("Milk Protein"));
    } else if (matches(n, kBinderDna)) {
        setCategory(ingredient, QStringLiteral("Binder"));
    } else if (matches(n, kCerealDna)) {
        setCategory(ingredient, QStringLiteral("Cereal"));
    } else if (matches(n, kAlgae)) {
        setCategory(ingredient, QStringLiteral("Plant Protein"));
    } else if (matches(n, kOil)) {
        setCategory(ingredient, QStringLiteral("Oil"));
        ingredient.isOil = true;
    } else {
        return false;
    }
    return true;
}

// Unlike the recognition above, this assigns a category in every case, with "Additive" as the last
// resort. It has no binder list, so "wheat gluten" ends up as a cereal here.
void estimateCategoryByKeywords(Ingredient &ingredient)
{
    const QString n = ingredient.name.toLower();
    if (matches(n, kMarineEstimate)) {
        setCategory(ingredient, QStringLiteral("Marine Protein"));
    } else if (matches(n, kMilkEstimate)) {
        setCategory(ingredient, QStringLiteral("Milk Protein"));
    } else if (matches(n, kCerealEstimate)) {
        setCategory(ingredient, QStringLiteral("Cereal"));
    } else if (matches(n, kBirdfood)) {
        setCategory(ingredient, QStringLiteral("Birdfood"));
    } else if (matches(n, kOil)) {
        setCategory(ingredient, QStringLiteral("Oil"));
        ingredient.isOil = true;
    } else {
        setCategory(ingredient, QStringLiteral("Additive"));
    }
}

void applyCategoryDefaults(Ingredient &ingredient, const QString &category)
{
    struct Defaults
    {
        double binding, digestibility, solubility, density, oilContent;
        const char *tags;
    };
    // This row applies to each category not named below, "Additive" included. The comparison is
    // exact and case-sensitive, so a new category needs its own branch to get other numbers.
    Defaults d{0.1, 0.7, 0.8, 0.6, 0.05, "additive"};
    if (category == QLatin1String("Marine Protein"))
        d = {0.4, 0.85, 0.2, 0.6, 0.12, "protein,marine"};
    else if (category == QLatin1String("Milk Protein"))
        d = {0.75, 0.92, 0.35, 0.7, 0.05, "protein,milk"};
    else if (category == QLatin1String("Cereal"))
        d = {0.3, 0.6, 0.15, 0.5, 0.04, "cereal"};
    else if (category == QLatin1String("Birdfood"))
        d = {0.25, 0.65, 0.35, 0.45, 0.08, "birdfood"};
    else if (category == QLatin1String("Oil"))
        d = {0.0, 1.0, 0.05, 0.9, 1.0, "oil"};

    ingredient.binding.set(d.binding);
    ingredient.bindingRating.set(d.binding);
    ingredient.digestibility.set(d.digestibility);
    ingredient.solubility.set(d.solubility);
    ingredient.density.set(d.density);
    ingredient.oilContent.set(d.oilContent);
    // Replaces earlier tags. The role guess searches this text, so the word "protein" in the two
    // protein rows makes their ingredients proteins whatever their name says.
    ingredient.intelligenceTags = QString::fromLatin1(d.tags);
    // Other categories leave the factor at the value it already had.
    if (category == QLatin1String("Birdfood"))
        ingredient.categoryFactor = 0.5;
}

// Tags and name words are checked together, from the strongest claim to the weakest. "Egg albumin"
// is a protein when tagged so and a binder without tags. An untagged "wheat bran" is a cereal
// because wheat comes before bran, while "oat bran" reaches the fiber test.
QString guessFunctionalRoleFromName(const Ingredient &ingredient)
{
    const QString n = ingredient.name.toLower();
    const QString t = ingredient.intelligenceTags.toLower();
    // An oil first: fish and krill oil carry no protein, though their names hold a protein source's word.
    if (ingredient.isOil)
        return QStringLiteral("oil");
    if (t.contains(QLatin1String("protein"))
        || matches(n, {{"fish", M::Substring}, {"krill", M::Substring}, {"casein", M::Substring}, {"whey", M::Substring}}))
        return QStringLiteral("protein");
    if (matches(n, {{"gluten", M::Substring}, {"albumin", M::Substring}}) || t.contains(QLatin1String("binder")))
        return QStringLiteral("binder");
    // "rice" has to start a word, otherwise "licorice" would count as a cereal.
    if (matches(n, {{"semolina", M::Substring}, {"maize", M::Substring}, {"wheat", M::Substring}, {"rice", M::WordStart}}))
        return QStringLiteral("cereal");
    if (matches(n, {{"birdfood", M::Substring}, {"clo", M::WholeWord}}))
        return QStringLiteral("birdfood");
    // "bran" has to start a word, otherwise "membrane" would count as fiber.
    if (matches(n, {{"bran", M::WordStart}, {"fiber", M::Substring}}))
        return QStringLiteral("fiber");
    if (matches(n, {{"hydrolysate", M::Substring}, {"betain", M::Substring}, {"extract", M::WordStart}}))
        return QStringLiteral("soluble");
    return QStringLiteral("additive");
}

// The three tests are independent and not a chain, so a name can match several, and the last match
// sets the evaporation factor: a name with both propylene glycol and glycerine ends at 0.05, not
// 0.15. Without a match, flags and factor stay as they were. Rows the user added or modified are
// left alone.
void detectHumectantOrOil(Ingredient &ingredient)
{
    if (ingredient.userAdded || ingredient.userModified)
        return;
    // Trimmed because the short forms below are compared with the whole name: " PG " has to become
    // "pg". As substrings, two letters would match inside unrelated words.
    const QString n = ingredient.name.toLower().trimmed();
    if (n.contains(QLatin1String("propylene glycol")) || n.contains(QLatin1String("propylenglycol"))
        || n == QLatin1String("pg")) {
        ingredient.isHumectant = true;
        ingredient.evaporationFactor = 0.15;
    }
    if (n.contains(QLatin1String("glycerine")) || n.contains(QLatin1String("glycerin"))
        || n.contains(QLatin1String("glycerol")) || n == QLatin1String("vg")) {
        ingredient.isHumectant = true;
        ingredient.evaporationFactor = 0.05;
    }
    // Comes last, so an oil ends with a factor of 0 even when a humectant word set another one
    // above; the humectant flag then stays set as well.
    if (matches(n, kOil)) {
        ingredient.isOil = true;
        ingredient.evaporationFactor = 0.0;
    }
}

} // namespace IngredientKeywordRules
