/*
 * Decides which kind of plan line an ingredient becomes and how many grams per kilogram of dry mix
 * it starts with. Both answers come from ordered checks on the guided search text in which the
 * first hit wins, so the order of checks and table rows is part of the rules. The dry starter
 * tries the recipe type, then the shelf strategy, then a general table. The usage range is
 * converted from stored percentages instead of being read from words.
 */
#include "guided/GuidedItemAmounts.h"

#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedStructuredClassifiers.h"
#include "guided/GuidedTexts.h"

#include <algorithm>

namespace {

bool has(const QString &text, const char *word)
{
    return guidedTextHasKeyword(text, QLatin1String(word));
}

struct AmountRow
{
    GuidedKeywordList words;
    double grams;
};

// Rows are tried from top to bottom and the first hit decides, even if a later row matches too.
// Callers can pass a negative fallback to learn that no row matched.
double firstAmount(const QString &text, const QList<AmountRow> &rows, double fallback)
{
    for (const AmountRow &row : rows) {
        if (row.words.foundIn(text))
            return row.grams;
    }
    return fallback;
}

// The negated comparison also turns a NaN into 0. One percent of 1000 g is 10 g, so 0.3 gives 3 g.
double percentToGrams(const OptionalNumber &value)
{
    // Usage values are percent of the dry mix everywhere, so 0.3 means 0.3 %, not 30 %.
    if (!value.has || !(value.value > 0.0))
        return 0.0;
    return value.value * 10.0;
}

} // namespace

// Liquid is tested first, so glycerin without a form or category becomes Liquid before the shelf
// additive test can see it. The reference family check is the last resort for texts that none of
// the earlier tests claimed.
GuidedShelfKind guidedStructuredKindOf(const Ingredient &ingredient, const QString &searchText)
{
    if (guidedIsLiquidIngredient(ingredient, searchText))
        return GuidedShelfKind::Liquid;
    if (guidedIsShelfAdditive(searchText))
        return GuidedShelfKind::DryShelf;
    if (guidedIsSolubleAttractorOrBinder(searchText))
        return GuidedShelfKind::DryFunctional;
    if (guidedIsBaseBulkIngredient(searchText))
        return GuidedShelfKind::DryBase;
    if (guidedIsFunctionalPowderOrBinder(searchText))
        return GuidedShelfKind::DryFunctional;
    return labGuidedMatchesReferenceFamily(searchText) ? GuidedShelfKind::DryBase : GuidedShelfKind::DryFunctional;
}

QString guidedShelfKindName(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("DryFunctional");
    case 2:
        return QStringLiteral("DryShelf");
    case 3:
        return QStringLiteral("Liquid");
    default:
        return QStringLiteral("DryBase");
    }
}

double guidedFunctionalStarterAmount(const QString &text)
{
    // A text with both "liver powder" and "betaine" gets 20, because the powder row stands first.
    // "Liver hydrolysate" without "powder" matches no row through those words and falls to 15.
    static const QList<AmountRow> rows{
        {GuidedKeywordList("liver hydrolysate powder|krill hydrolysate powder|hydrolysate powder|"
                           "fish protein hydrolysate powder|liver powder|yeast extract"),
         20.0},
        {GuidedKeywordList("betaine|amino"), 5.0},
        {GuidedKeywordList("egg albumin|wheat gluten|vital gluten|gluten|binder|hardener"), 40.0},
        {GuidedKeywordList("glm powder|green-lipped powder|green lipped powder"), 15.0},
    };
    return firstAmount(text, rows, 15.0);
}

double guidedShelfAdditiveStarterAmount(const QString &text)
{
    // An antioxidant whose text also says "preservative" gets 3 from the first row, not 2.
    static const QList<AmountRow> rows{
        {GuidedKeywordList("potassium sorbate|sorbate|preservative|citric acid|acidifier"), 3.0},
        {GuidedKeywordList("sea salt|rock salt|sodium chloride|salt"), 7.0},
        {GuidedKeywordList("antioxidant|tocopherol"), 2.0},
    };
    return firstAmount(text, rows, 3.0);
}

double guidedStarterDryAmount(const Ingredient &ingredient, const QString &text, const QString &primary,
                              int recipeType)
{
    if (ingredient.name.trimmed().isEmpty())
        return 0.0;
    // Negative means undecided. Each later stage runs only while this holds, so a recipe type hit
    // is not overwritten by the shelf or general values.
    double amount = -1.0;
    if (recipeType == 2) {
        // A text with "airball" and "egg albumin" starts at 250, since the base row comes first.
        static const QList<AmountRow> popup{
            {GuidedKeywordList("airball|cork|pop-up base|popup base"), 250.0},
            {GuidedKeywordList("egg albumin"), 50.0},
            {GuidedKeywordList("milk protein|casein|whey"), 40.0},
        };
        amount = firstAmount(text, popup, -1.0);
    } else if (recipeType == 1) {
        static const QList<AmountRow> wafter{
            {GuidedKeywordList("cork|wafter base|buoyancy"), 80.0},
            {GuidedKeywordList("egg albumin"), 40.0},
            {GuidedKeywordList("semolina|cereal"), 80.0},
        };
        amount = firstAmount(text, wafter, -1.0);
    }
    // Compared with the translated label, so the caller has to pass the strategy text in the same
    // language.
    if (amount < 0.0 && primary == GuidedText::tr("Shelf stable")) {
        // The bare "pg" is looked for as plain characters in the middle, at the end and at the
        // start of the text. The humectant check precedes salt, so a text naming both gets 80.
        if (has(text, "glycerin") || has(text, "glycerine") || has(text, "propylene glycol")
            || text.contains(QLatin1String(" pg ")) || text.endsWith(QLatin1String(" pg"))
            || text.startsWith(QLatin1String("pg ")))
            amount = 80.0;
        else if (has(text, "salt"))
            amount = 7.0;
        else if (has(text, "potassium sorbate") || has(text, "preservative"))
            amount = 3.0;
    }
    if (amount < 0.0) {
        // Narrow words stand above the broad ones they contain: "wheat gluten" gets 40 because its
        // row precedes "wheat" with 120. The values are separate from
        // guidedFunctionalStarterAmount, where betaine starts at 5 instead of 10.
        static const QList<AmountRow> general{
            {GuidedKeywordList("betaine|amino"), 10.0},
            {GuidedKeywordList("sweetener"), 2.0},
            {GuidedKeywordList("flavour|flavor"), 5.0},
            {GuidedKeywordList("potassium sorbate|preservative"), 3.0},
            {GuidedKeywordList("salt"), 7.0},
            {GuidedKeywordList("yeast extract"), 30.0},
            {GuidedKeywordList("liver|krill"), 40.0},
            {GuidedKeywordList("glm|green-lipped|green lipped"), 20.0},
            {GuidedKeywordList("hydrolysate"), 40.0},
            {GuidedKeywordList("milk protein|whey"), 60.0},
            {GuidedKeywordList("casein"), 50.0},
            {GuidedKeywordList("egg albumin"), 40.0},
            {GuidedKeywordList("fishmeal"), 120.0},
            {GuidedKeywordList("birdfood"), 100.0},
            {GuidedKeywordList("wheat gluten"), 40.0},
            {GuidedKeywordList("semolina|maize|wheat|soya|cereal"), 120.0},
            {GuidedKeywordList("binder"), 40.0},
        };
        amount = firstAmount(text, general, 30.0);
    }
    return std::clamp(amount, 0.0, 250.0);
}

double guidedUsageMinGrams(const Ingredient &ingredient)
{
    return percentToGrams(ingredient.usageMin);
}

double guidedUsageMaxGrams(const Ingredient &ingredient)
{
    // A result of 0 stands for no stated maximum and must not be read as a cap of zero.
    return percentToGrams(ingredient.usageMax);
}

bool guidedIsCoreBaseText(const QString &text)
{
    static const GuidedKeywordList first("lt94|lt-94|fishmeal|fish meal|cpsp|pre-digested|predigested|semolina|"
                                         "wheat flour|wholemeal flour|wholemeal|maize flour|maize meal|rice flour|"
                                         "soya flour|soy flour");
    static const GuidedKeywordList milkOrBird("acid casein|rennet casein|casein|caseinate|whey protein|whey|"
                                              "milk protein|milk proteins|birdfood|bird food");
    if (first.foundIn(text))
        return true;
    // Catches flours the first list does not name, such as rye flour. A text with "nut flour" or
    // "seed flour" skips this step, but can still count through the lists above and below, for
    // example when it also mentions whey.
    if (has(text, "flour") && !has(text, "nut flour") && !has(text, "seed flour"))
        return true;
    return milkOrBird.foundIn(text);
}
