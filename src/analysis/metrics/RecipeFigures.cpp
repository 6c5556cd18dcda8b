/*
 * Estimates drying time, durability advice, shelf life and seasonal grades from the grams a batch
 * recipe holds of certain kinds of ingredients. Each line is first resolved to an ingredient where
 * possible, and `gradedContentOf` then gives it a single content; the summed grams are compared
 * with fixed limits. Oil, glycol and alcohol are graded on lines that are not dry, sweeteners on
 * any line. Grade words are stored in their source language and translated by `gradeText`.
 */
#include "analysis/metrics/RecipeFigures.h"

#include "analysis/catalogprep/PreservationWords.h"
#include "analysis/catalogprep/RecipeLineClassification.h"
#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/BatchRecipeSnapshot.h"

#include <QCoreApplication>

namespace {

bool isDryItem(const RecipeLine &line)
{
    return line.type == RecipeLineType::Dry;
}

// Goes by line type alone, so oils and glycols count as liquid here as well.
double nonDryGrams(const BatchRecipeSnapshot &snapshot)
{
    double grams = 0.0;
    for (const RecipeLine &line : snapshot.items) {
        if (!isDryItem(line))
            grams += line.gramsPerKg;
    }
    return grams;
}

// A plain, case-sensitive substring search: pass text already in lower case, and words that cannot
// turn up inside unrelated ones.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

/** Grams per kilogram of dry mix of each graded content. */
struct GradedGrams
{
    double oil = 0.0;
    double glycol = 0.0;
    double alcohol = 0.0;
    double sweet = 0.0;
};

// The inventory is optional; without it the line is resolved with a null row.
GradedContent contentOfLine(const RecipeLine &line, const RecipeFigureSources &sources)
{
    const InventoryIngredientRow *row
        = sources.inventoryRows ? inventoryRowForIndex(*sources.inventoryRows, line.ingredientIndex) : nullptr;
    return RecipeMath::gradedContentOf(line, RecipeMath::resolveLineIngredient(sources.catalog, line, row));
}

// Each line adds to one sum at most, and lines graded Other add to none.
GradedGrams gradedGrams(const BatchRecipeSnapshot &snapshot, const RecipeFigureSources &sources)
{
    GradedGrams grams;
    for (const RecipeLine &line : snapshot.items) {
        const GradedContent content = contentOfLine(line, sources);
        switch (content) {
        case GradedContent::Oil:
            grams.oil += line.gramsPerKg;
            break;
        case GradedContent::Glycol:
            grams.glycol += line.gramsPerKg;
            break;
        case GradedContent::Alcohol:
            grams.alcohol += line.gramsPerKg;
            break;
        case GradedContent::Sweet:
            grams.sweet += line.gramsPerKg;
            break;
        case GradedContent::Other:
            break;
        }
    }
    return grams;
}

// Words at word starts or as whole words, so "boilie" holds no oil, "sweetcorn"
// is no sweetener and "polypropylene glycol" is no glycol.
const QList<Keyword> &oilWords()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid;
    // C++ makes this initialization thread-safe. The other word lists work the same way.
    static const QList<Keyword> words{{QStringLiteral("oil"), KeywordMatchMode::WordStart}};
    return words;
}

const QList<Keyword> &glycolWords()
{
    static const QList<Keyword> words{{QStringLiteral("pg"), KeywordMatchMode::WholeWord},
                                      {QStringLiteral("mpg"), KeywordMatchMode::WholeWord},
                                      {QStringLiteral("propylenglycol"), KeywordMatchMode::WholeWord},
                                      {QStringLiteral("monopropylenglycol"), KeywordMatchMode::WholeWord}};
    return words;
}

const QList<Keyword> &sweetWords()
{
    using M = KeywordMatchMode;
    // Word starts also let longer forms through, such as "sweeteners" or "syrups", while
    // whole-word entries need the exact word.
    static const QList<Keyword> words{
        {QStringLiteral("sugar"), M::WordStart},      {QStringLiteral("sweetener"), M::WordStart},
        {QStringLiteral("sucrose"), M::WholeWord},    {QStringLiteral("dextrose"), M::WholeWord},
        {QStringLiteral("glucose"), M::WholeWord},    {QStringLiteral("fructose"), M::WholeWord},
        {QStringLiteral("honey"), M::WholeWord},      {QStringLiteral("molasses"), M::WholeWord},
        {QStringLiteral("syrup"), M::WordStart},      {QStringLiteral("sucralose"), M::WholeWord},
        {QStringLiteral("saccharin"), M::WordStart},  {QStringLiteral("acesulfame"), M::WordStart},
        {QStringLiteral("nhdc"), M::WholeWord},       {QStringLiteral("stevia"), M::WholeWord},
        {QStringLiteral("xylitol"), M::WholeWord}};
    return words;
}

const QList<Keyword> &alcoholWords()
{
    static const QList<Keyword> words{{QStringLiteral("alcohol"), KeywordMatchMode::WholeWord},
                                      {QStringLiteral("ethanol"), KeywordMatchMode::WholeWord}};
    return words;
}

} // namespace

// The first match wins, in the order oil, glycol, sweet, alcohol. An unresolved liquid named
// "honey oil" is therefore Oil, and a dry "oil powder" is Other, because dry lines are tested for
// sweeteners only.
GradedContent RecipeMath::gradedContentOf(const RecipeLine &line, const Ingredient *ingredient)
{
    const bool dry = isDryItem(line);
    QString text = line.name;
    if (ingredient) {
        // For a resolved ingredient `isOilLine` alone decides about oil; the oil keywords are
        // consulted only when nothing was resolved.
        if (!dry && isOilLine(line, nullptr, ingredient))
            return GradedContent::Oil;
        // From here the ingredient's own texts replace the line's name, and its category can
        // settle the content too.
        text = ingredient->id + QLatin1Char(' ') + ingredient->name + QLatin1Char(' ') + ingredient->category;
    } else if (!dry && matchesAnyKeyword(text, oilWords())) {
        return GradedContent::Oil;
    }
    const QString lower = text.toLower();
    if (!dry && (isPropyleneGlycolIngredient(lower) || matchesAnyKeyword(lower, glycolWords())))
        return GradedContent::Glycol;
    // Before alcohol: a sugar alcohol is a sweetener.
    if (matchesAnyKeyword(lower, sweetWords()))
        return GradedContent::Sweet;
    if (!dry && matchesAnyKeyword(lower, alcoholWords()))
        return GradedContent::Alcohol;
    return GradedContent::Other;
}

// Upper limits are exclusive: 119 g of liquid gives 12 hours, 120 g gives 24, 250 g gives 36 and
// 350 g gives 48.
int RecipeMath::dryingTimeHours(const BatchRecipeSnapshot &snapshot)
{
    if (snapshot.items.isEmpty())
        return 12;
    const double liquid = nonDryGrams(snapshot);
    if (liquid < 120.0)
        return 12;
    if (liquid < 250.0)
        return 24;
    if (liquid < 350.0)
        return 36;
    return 48;
}

// Several hints can apply at once: 320 g of liquid with 10 g of oil gets both the liquid and the
// rolling hint. The "well balanced" line appears only if none did, that is with at most 300 g of
// liquid and 20 to 120 g of oil.
QStringList RecipeMath::durabilityAdvice(const BatchRecipeSnapshot &snapshot, const RecipeFigureSources &sources)
{
    const double liquid = nonDryGrams(snapshot);
    const double oil = gradedGrams(snapshot, sources).oil;
    QStringList advice;
    if (liquid > 300.0)
        advice << QStringLiteral("Reduce liquids to improve durability.");
    if (oil < 20.0)
        advice << QStringLiteral("Add small amount of oil to improve rolling.");
    if (oil > 120.0)
        advice << QStringLiteral("High oil content may reduce leakage.");
    if (advice.isEmpty())
        advice << QStringLiteral("Recipe looks well balanced.");
    return advice;
}

// The four sums overlap on purpose of the tests, not by share: a liquid propylene glycol line
// counts in full as both moisture and humectant. They are then checked from the best preserved
// case downwards.
ShelfLifeFactors RecipeMath::shelfLifeFactors(const BatchRecipeSnapshot &snapshot, const RecipeFigureSources &sources)
{
    double moisture = 0.0;
    double humectant = 0.0;
    double preservative = 0.0;
    double saltSugar = 0.0;
    for (const RecipeLine &line : snapshot.items) {
        const QString name = line.name.toLower();
        const double grams = line.gramsPerKg;
        // The graded content may rest on the resolved ingredient, whereas the name tests below
        // read the line's own name; either one is enough.
        const GradedContent content = contentOfLine(line, sources);
        if (line.type != RecipeLineType::Dry)
            moisture += grams;
        if (name.contains(QLatin1String("egg")))
            moisture += 0.6 * grams;
        // Word tests where a substring would misfire ("pg" inside other words, "unsalted").
        if (content == GradedContent::Glycol || containsWord(name, u"pg") || mentionsPropyleneGlycol(name)
            || containsAny(name, {"glycer", "sorbitol"}))
            humectant += grams;
        if (isPotassiumSorbateIngredient(name) || containsAny(name, {"benzoate", "propionate"}))
            preservative += grams;
        if (content == GradedContent::Sweet || isSaltIngredient(name)
            || containsAny(name, {"sodium", "sugar", "dextrose"}))
            saltSugar += grams;
    }

    ShelfLifeFactors result;
    // Must come before the humectant test, which would otherwise claim some of these recipes. With
    // 50 g of humectant and 150 g of moisture, 2 g of preservative gives 365 days, and none gives
    // 30.
    if (preservative > 1.0 && humectant > 10.0 && moisture < 200.0) {
        result.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Low"));
        result.estimatedDays = 365;
    } else if (humectant > 40.0) {
        result.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Low"));
        result.estimatedDays = 30;
    } else if (moisture > 300.0) {
        result.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "High"));
        result.estimatedDays = 2;
        // Humectant is at most 40 g in this branch, since larger amounts were taken above. Only
        // this branch adds factors.
        if (humectant > 10.0)
            result.factors << QStringLiteral("Humectants reduce water activity");
        if (preservative > 1.0)
            result.factors << QStringLiteral("Preservatives inhibit microbial growth");
        if (saltSugar > 5.0)
            result.factors << QStringLiteral("Salt/sugar lower water activity");
        result.factors << QStringLiteral("High free moisture increases spoilage risk")
                       << QStringLiteral("Excess moisture promotes mold");
    } else {
        result.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Medium"));
        result.estimatedDays = 5;
    }
    return result;
}

// The context must match the one in the `QT_TRANSLATE_NOOP` marks, which only flag the words for
// translation. A word without a translation comes back unchanged.
QString RecipeMath::gradeText(const QString &word)
{
    return QCoreApplication::translate("RecipeGrade", word.toUtf8().constData());
}

SeasonalPerformance RecipeMath::seasonalPerformance(const BatchRecipeSnapshot &snapshot,
                                                    const RecipeFigureSources &sources)
{
    const GradedGrams grams = gradedGrams(snapshot, sources);
    const double oil = grams.oil;
    const double alcohol = grams.alcohol;
    const double sweet = grams.sweet;
    SeasonalPerformance grades;
    // Alcohol or sweetener outranks oil in cold water, while summer looks at oil first. With 60 g
    // of oil and 12 g of alcohol, cold water is Excellent but summer only Moderate, as alcohol has
    // to exceed 15 g there.
    if (alcohol > 10.0 || sweet > 50.0)
        grades.coldWater = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Excellent"));
    else if (oil < 50.0)
        grades.coldWater = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Good"));
    else
        grades.coldWater = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Moderate"));
    if (oil > 80.0)
        grades.summer = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Excellent"));
    else if (alcohol > 15.0)
        grades.summer = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Good"));
    else
        grades.summer = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Moderate"));
    return grades;
}
