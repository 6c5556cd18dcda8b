/*
 * Sorts ingredients into dry, liquid and flavour and answers yes/no word questions about them for
 * the guided rules. Structured fields come first: a set form settles the phase, then category,
 * then the oil and humectant flags, and word lists are consulted when that leaves the phase
 * Unknown. The functions that take a text expect the lower-case result of
 * guidedIngredientSearchText, so callers build it once and pass it along. The catalog matching at
 * the end scores ingredients over the same text and ranks them. Nothing is kept between calls
 * except the constant word lists, which are built on first use.
 */
#include "guided/GuidedIngredientTests.h"

#include "guided/GuidedKeywords.h"

#include <QHash>
#include <QSet>

#include <algorithm>

QString guidedIngredientSearchText(const Ingredient &ingredient)
{
    // The spaces and line break keep the last word of one field from joining the first word of the
    // next. They also pad short fields: an id of "pg" sits in the text as " pg " with a space on
    // both sides.
    static const QString separator = QStringLiteral(" \n ");
    QString text;
    text.reserve(256);
    // Needs to be a named local, because the array below stores its address and the loop reads it
    // later.
    const QString form = recipeLineTypeWord(ingredient.form);
    const QString *fields[] = {&ingredient.name,           &ingredient.id,          &ingredient.category,
                               &form,                      &ingredient.functionalTags, &ingredient.intelligenceTags,
                               &ingredient.functionalRole, &ingredient.seasonal,     &ingredient.description,
                               &ingredient.notes,          &ingredient.matchedKey};
    bool first = true;
    for (const QString *field : fields) {
        if (!first)
            text += separator;
        first = false;
        text += *field;
    }
    return text.toLower();
}

// Works from the most explicit source to the least, and the first that answers wins. An ingredient
// with a dry form and the oil flag is therefore Dry, and one with category "aroma" and the oil
// flag but no form is Flavour.
GuidedIngredientPhase guidedIngredientPhase(const Ingredient &ingredient)
{
    if (ingredient.form) {
        switch (*ingredient.form) {
        case RecipeLineType::Dry:
            return GuidedIngredientPhase::Dry;
        case RecipeLineType::Liquid:
            return GuidedIngredientPhase::Liquid;
        case RecipeLineType::Flavour:
            return GuidedIngredientPhase::Flavour;
        }
    }
    // The category has to equal one of these words as a whole after trimming and lower-casing;
    // "flavour powder" would not count and falls through to the flags.
    const QString category = ingredient.category.trimmed().toLower();
    if (category == QLatin1String("flavour") || category == QLatin1String("flavor")
        || category == QLatin1String("aroma"))
        return GuidedIngredientPhase::Flavour;
    if (category == QLatin1String("oil") || category == QLatin1String("liquid food"))
        return GuidedIngredientPhase::Liquid;
    if (ingredient.isOil || ingredient.isHumectant)
        return GuidedIngredientPhase::Liquid;
    return GuidedIngredientPhase::Unknown;
}

bool guidedIsLiquidIngredient(const Ingredient &ingredient, const QString &searchText)
{
    const GuidedIngredientPhase phase = guidedIngredientPhase(ingredient);
    if (phase == GuidedIngredientPhase::Liquid || phase == GuidedIngredientPhase::Flavour)
        return true;
    // A known dry phase ends the test here, so a word such as "syrup" in the description or notes
    // cannot turn a dry ingredient into a liquid.
    if (phase == GuidedIngredientPhase::Dry)
        return false;
    // Applies to an Unknown phase. "Salmon hydrolysate" is liquid at once, while "salmon
    // hydrolysate powder" goes on to the word list. The word "powder" counts wherever it stands in
    // the search text, notes and description included.
    if (searchText.contains(QLatin1String("hydrolysate")) && !searchText.contains(QLatin1String("powder")))
        return true;
    static const GuidedKeywordList liquidWords(
        "propylene glycol| pg |glycerin|glycerine|glycerol|liquid preservative|liquid hydrolysate|liquid flavour|"
        "liquid flavor|liquid sweetener|liquid extract|extract liquid|sweetener|syrup|corn steep liquor|csl");
    return liquidWords.foundIn(searchText);
}

RecipeLineType guidedRecipeSectionOf(const Ingredient &ingredient)
{
    // Category and flags are not consulted, so this can differ from the phase: an ingredient with
    // category "oil" and no form has the Liquid phase, but its section comes from the empty form.
    return recipeLineTypeOfForm(ingredient.form);
}

// The two directions are not exact opposites. A dry-form ingredient named "Liquid X" without the
// oil flag passes for a liquid line through its name and for a dry line through its phase. A
// dry-form ingredient with the oil flag passes for a liquid line only.
bool guidedFormMatches(const Ingredient &ingredient, const QString &searchText, bool expectLiquid)
{
    const GuidedIngredientPhase phase = guidedIngredientPhase(ingredient);
    const bool liquidPhase = phase == GuidedIngredientPhase::Liquid || phase == GuidedIngredientPhase::Flavour;
    if (expectLiquid) {
        return liquidPhase || ingredient.isOil
               || ingredient.name.trimmed().startsWith(QLatin1String("liquid"), Qt::CaseInsensitive)
               || guidedIsLiquidIngredient(ingredient, searchText);
    }
    if (liquidPhase || ingredient.isOil || guidedIsLiquidIngredient(ingredient, searchText))
        return false;
    if (phase == GuidedIngredientPhase::Dry)
        return true;
    // Reached with an Unknown phase and no liquid word found so far. The name gets a second check
    // because the list used there has entries the first one lacks, such as "liquid bait" and
    // "liquid food".
    return !labGuidedIsLiquidCandidate(ingredient);
}

QString guidedPhaseLabel(int phase)
{
    // The case numbers repeat the values of GuidedIngredientPhase and have to change together with
    // them.
    switch (phase) {
    case 0:
        return QStringLiteral("Dry");
    case 1:
        return QStringLiteral("Liquid");
    case 2:
        return QStringLiteral("Flavour");
    default:
        return QStringLiteral("Unknown");
    }
}

bool labGuidedIsLiquidCandidate(const Ingredient &ingredient)
{
    const GuidedIngredientPhase phase = guidedIngredientPhase(ingredient);
    if (phase == GuidedIngredientPhase::Liquid || phase == GuidedIngredientPhase::Flavour)
        return true;
    if (phase == GuidedIngredientPhase::Dry)
        return false;
    // Searched in the name alone, so a description that mentions a syrup does not make the
    // ingredient a liquid. There is no plain "sweetener" entry and no hydrolysate rule here, which
    // makes this test narrower than guidedIsLiquidIngredient.
    static const GuidedKeywordList liquidNames(
        "propylene glycol|glycerin|glycerine|glycerol|syrup|csl|corn steep liquor|liquid preservative|"
        "liquid hydrolysate|liquid yeast extract|liquid flavour|liquid flavor|liquid sweetener|liquid extract|"
        "liquid bait|liquid food");
    return liquidNames.foundIn(ingredient.name.trimmed().toLower());
}

bool labGuidedIsLiquidOrHumectant(const Ingredient &ingredient, const QString &searchText)
{
    // A set form outranks the flags: a dry form gives false even with the humectant flag, and a
    // flavour form gives true.
    if (ingredient.form)
        return *ingredient.form != RecipeLineType::Dry;
    if (ingredient.isOil || ingredient.isHumectant)
        return true;
    static const GuidedKeywordList words("propylene glycol| pg |glycerin|glycerine|glycerol|liquid preservative");
    return words.foundIn(searchText);
}

bool labGuidedIsPreservativeOrHumectant(const QString &text)
{
    static const GuidedKeywordList words(
        "potassium sorbate|sorbate|liquid preservative|preservative|propylene glycol| pg |glycerin|glycerine|"
        "glycerol|salt|sea salt|sodium chloride|citric acid|acidifier|tocopherol|tocopherols|mixed tocopherols|"
        "antioxidant|humectant|vinegar|acetic");
    return words.foundIn(text);
}

bool labGuidedIsShelfSupportItem(const QString &text)
{
    // Order has no effect on a yes/no answer. A word added here also has to go into the list of
    // labGuidedIsPreservativeOrHumectant, or the two functions stop agreeing.
    static const GuidedKeywordList words(
        "potassium sorbate|sorbate|liquid preservative|preservative|citric acid|acidifier|vinegar|acetic|salt|"
        "sea salt|sodium chloride|propylene glycol| pg |glycerin|glycerine|glycerol|humectant|antioxidant|"
        "tocopherol|tocopherols|mixed tocopherols");
    return words.foundIn(text);
}

bool labGuidedIsAttractorAdditive(const QString &text)
{
    // Plain "hydrolysate" is not listed; it counts as part of "hydrolysate powder" or "fish
    // protein hydrolysate".
    static const GuidedKeywordList words(
        "hydrolysate powder|liver powder|liver hydrolysate powder|krill hydrolysate powder|krill meal|glm|"
        "green-lipped|green lipped|yeast extract|betaine|amino|fish protein hydrolysate");
    return words.foundIn(text);
}

bool labGuidedIsBuoyancyItem(const QString &text)
{
    static const GuidedKeywordList words("popup|pop-up|pop up|wafter|airball|air ball|buoyancy|buoyant|cork|foam");
    return words.foundIn(text);
}

bool labGuidedMatchesReferenceFamily(const QString &text)
{
    static const GuidedKeywordList fishmealWords("cpsp|predigested fishmeal|pre-digested fishmeal|fishmeal|fish meal");
    // Has to run before the family list, which would otherwise accept a hydrolysate through a side
    // word such as "wheat". A text with "hydrolysate" and "cpsp" passes this check and then
    // matches "cpsp" below.
    if (text.contains(QLatin1String("hydrolysate")) && !fishmealWords.foundIn(text))
        return false;
    static const GuidedKeywordList families(
        "semolina|pre-cooked semolina|wheat flour|wheat|maize meal|maize flour|toasted maize meal|maize|corn meal|"
        "corn flour|corn|rice flour|rice|cereal|flour|breadcrumb|bread crumb|breadmeal|biscuit meal|red biscuit|"
        "biscuit|soya flour|soy flour|full-fat soy|full fat soy|soya|soy|soybean|pea protein|lupin|birdfood|"
        "bird food|eggfood|egg food|red factor|nectarblend|robin red|clo birdfood|clo|fishmeal|fish meal|lt94|cpsp|"
        "predigested fishmeal|pre-digested fishmeal|krill meal|shrimp meal|squid meal|tuna meal|salmon meal|"
        "acid casein|calcium caseinate|sodium caseinate|casein|whey protein|whey|milk protein|lactalbumin|"
        "egg albumin|peanut flour|peanut meal|peanut|tigernut|tiger nut|hemp meal|hemp flour|seed meal|nut meal|"
        "wheat gluten|gluten|binder");
    return families.foundIn(text);
}

namespace {

int matchCountWithText(const Ingredient &ingredient, const QString &searchText, const QStringList &keywords)
{
    int count = 0;
    for (const QString &keyword : keywords) {
        if (keyword.isEmpty())
            continue;
        // A missing oil content counts as low, so a non-oil ingredient without data scores. With
        // data, 9.9 scores by value, while 10.0 needs the words "low oil" in the text.
        if (keyword == QLatin1String("low oil")) {
            const bool lowByValue = !ingredient.isOil
                                    && (!ingredient.oilContent.has || ingredient.oilContent.value < 10.0);
            if (lowByValue || guidedTextHasKeyword(searchText, keyword))
                ++count;
        } else if (keyword == QLatin1String("low water")) {
            // Skipped without a text search, so a keyword list holding nothing else gives a score
            // of 0 and no matches.
            continue;
        } else if (keyword == QLatin1String("humectant")) {
            if (ingredient.isHumectant || guidedTextHasKeyword(searchText, keyword))
                ++count;
        } else if (guidedTextHasKeyword(searchText, keyword)) {
            ++count;
        }
    }
    return count;
}

} // namespace

int labGuidedKeywordMatchCount(const Ingredient &ingredient, const QStringList &keywords)
{
    if (keywords.isEmpty())
        return 0;
    return matchCountWithText(ingredient, guidedIngredientSearchText(ingredient), keywords);
}

QList<GuidedKeywordMatch> labGuidedMatchIngredientsByKeywords(const IngredientCatalog *catalog,
                                                             const QStringList &keywords, int limit)
{
    // The empty function makes the other overload build each search text itself.
    return labGuidedMatchIngredientsByKeywords(catalog, keywords, limit, {});
}

QList<GuidedKeywordMatch> labGuidedMatchIngredientsByKeywords(const IngredientCatalog *catalog,
                                                             const QStringList &keywords, int limit,
                                                             const std::function<QString(qsizetype)> &searchTextOf)
{
    if (!catalog || catalog->isEmpty() || keywords.isEmpty())
        return {};
    // Normalising lets the special keywords be recognised, since they are compared exactly: " Low
    // Oil " becomes "low oil". Repeats stay in and raise the score.
    QStringList normalized;
    for (const QString &keyword : keywords) {
        const QString key = keyword.trimmed().toLower();
        if (!key.isEmpty())
            normalized << key;
    }
    if (normalized.isEmpty())
        return {};

    struct Entry
    {
        int index;
        QString name;
        QString key;
        int score;
    };
    QList<Entry> kept;
    QSet<QString> seen;
    for (qsizetype i = 0; i < catalog->size(); ++i) {
        const Ingredient &ingredient = catalog->at(i);
        const QString name = ingredient.name.trimmed();
        if (name.isEmpty())
            continue;
        const QString key = name.toLower();
        if (seen.contains(key))
            continue;
        // The supplier receives the catalog index and has to return the text of that same
        // ingredient, or scores land on the wrong entry.
        const int score = matchCountWithText(ingredient, searchTextOf ? searchTextOf(i) : guidedIngredientSearchText(ingredient), normalized);
        if (score <= 0)
            continue;
        // A name is marked after it has scored, not when first met. If the first of two equal
        // names scores 0, the second still gets its chance; once one has scored, a later duplicate
        // is dropped even if it would score higher.
        seen.insert(key);
        kept.append({int(i), name, key, score});
    }
    // Keys are unique among the kept entries, so no two compare equal and the result order is
    // fully determined although std::sort is not stable.
    std::sort(kept.begin(), kept.end(), [](const Entry &a, const Entry &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.key < b.key;
    });
    // Cutting after the sort keeps the best scores; cutting earlier would keep whichever came
    // first in the catalog.
    if (limit > 0 && kept.size() > limit)
        kept.resize(limit);
    QList<GuidedKeywordMatch> result;
    result.reserve(kept.size());
    for (const Entry &entry : kept)
        result.append({entry.index, entry.name, entry.score});
    return result;
}
