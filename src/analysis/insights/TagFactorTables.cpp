/*
 * Turns an ingredient's tag text into multipliers for the separate aspects of the analysis.
 * `ingredientTagList` normalises the text, and each factor function then walks its own table from
 * top to bottom and takes the first row that shares a tag with the ingredient. Factors of several
 * matching tags are never combined, so row order is part of the result. `lineTagFactors` gathers
 * all of them for one line.
 */
#include "analysis/insights/TagFactorTables.h"

#include <initializer_list>

namespace {

// One table row: any one of `tags` is enough to select `factor`. The lists refer to temporary
// arrays that live only for the `firstMatch` call, so rows must not be stored beyond it.
struct TagRow
{
    std::initializer_list<const char *> tags;
    double factor;
};

// Rows decide the priority, not the order of the ingredient's tags or the size of the factor. Tags
// must match whole: "fish_meal" does not select a "fish" row. An empty tag list gives `fallback`.
double firstMatch(const QStringList &tags, std::initializer_list<TagRow> rows, double fallback)
{
    for (const TagRow &row : rows) {
        for (const char *tag : row.tags) {
            if (tags.contains(QLatin1String(tag)))
                return row.factor;
        }
    }
    return fallback;
}

} // namespace

namespace RecipeInsightsService {

QStringList ingredientTagList(const QString &tagsText)
{
    QStringList tags;
    const QStringList parts = tagsText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // "Fish-Meal, ,Milk Powder" becomes "fish_meal" and "milk_powder". The split drops only
        // zero-length parts, so the blank one in the middle is removed by the check after
        // trimming. Duplicates stay and do no harm to a first-match lookup.
        QString tag = part.trimmed().toLower();
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        tag.replace(QLatin1Char(' '), QLatin1Char('_'));
        if (!tag.isEmpty())
            tags << tag;
    }
    return tags;
}

double influenceRoleFactor(const QStringList &tags, bool binderProtein)
{
    // Tested ahead of the table so that it overrides stronger tags: "flavour" with "hydrolysate"
    // gives 0.15, not 1.0.
    if (tags.contains(QLatin1String("flavour")))
        return 0.15;
    // With `binderProtein` the additive tag is ignored and the table decides: "additive" with
    // "protein" gives 1.1 instead of 0.3.
    if (!binderProtein && tags.contains(QLatin1String("additive")))
        return 0.3;
    // Protein stands above marine, so an ingredient with both tags gets 1.1 and not 1.15.
    return firstMatch(tags,
                      {{{"oil"}, 0.55},
                       {{"extract", "yeast"}, 0.85},
                       {{"hydrolysate"}, 1.0},
                       {{"protein"}, 1.1},
                       {{"marine"}, 1.15},
                       {{"milk"}, 1.1}},
                      1.0);
}

double influenceActivityFactor(const QStringList &tags)
{
    // Here marine comes before protein, the reverse of the role table: both tags together give
    // 1.4.
    return firstMatch(tags,
                      {{{"hydrolysate"}, 2.2},
                       {{"yeast"}, 2.0},
                       {{"extract"}, 1.8},
                       {{"krill"}, 1.6},
                       {{"marine"}, 1.4},
                       {{"protein", "milk"}, 1.3},
                       {{"oil"}, 1.25},
                       {{"birdfood"}, 1.1},
                       {{"cereal"}, 0.75},
                       {{"fiber", "fibre"}, 0.65}},
                      1.0);
}

double influenceSignalFactor(const QStringList &tags)
{
    // Birdfood stands above oil despite its smaller factor, so an ingredient tagged with both gets
    // 1.3.
    return firstMatch(tags,
                      {{{"hydrolysate"}, 3.5},
                       {{"yeast"}, 3.0},
                       {{"extract"}, 2.8},
                       {{"krill"}, 2.6},
                       {{"marine"}, 2.2},
                       {{"milk"}, 2.0},
                       {{"protein"}, 1.8},
                       {{"birdfood"}, 1.3},
                       {{"oil"}, 1.4},
                       {{"cereal"}, 0.7},
                       {{"fiber", "fibre"}, 0.5}},
                      1.0);
}

double digestibilityTagFactor(const QStringList &tags)
{
    // The 1.0 row is not neutral: it lifts fish ingredients above the 0.95 of unmatched ones, and
    // it wins over yeast, so "marine" with "yeast" gives 1.0 and not 1.06.
    return firstMatch(tags,
                      {{{"hydrolysate"}, 1.18},
                       {{"milk"}, 1.1},
                       {{"marine", "fish", "krill"}, 1.0},
                       {{"yeast"}, 1.06},
                       {{"plant", "soy"}, 0.88},
                       {{"cereal"}, 0.55}},
                      0.95);
}

double nutritionTagFactor(const QStringList &tags)
{
    return firstMatch(tags,
                      {{{"hydrolysate"}, 1.25},
                       {{"milk"}, 1.15},
                       {{"marine", "fish", "krill"}, 1.0},
                       {{"yeast"}, 1.05},
                       {{"plant", "soy"}, 0.75},
                       {{"cereal"}, 0.3}},
                      0.9);
}

double aminoSignalTagFactor(const QStringList &tags)
{
    // The fallback of 0.2 lies above the cereal and plant row, so removing that row would double
    // their factor. A lone "protein" tag has no row and gets the fallback.
    return firstMatch(tags,
                      {{{"hydrolysate"}, 1.3},
                       {{"yeast"}, 1.2},
                       {{"extract"}, 1.1},
                       {{"marine", "fish", "krill"}, 0.8},
                       {{"milk"}, 0.4},
                       {{"cereal", "plant"}, 0.1}},
                      0.2);
}

double diffusionSpeedTagFactor(const QStringList &tags)
{
    // Krill precedes marine so that an ingredient with both tags keeps 1.1 rather than 0.95.
    return firstMatch(tags,
                      {{{"hydrolysate"}, 1.4},
                       {{"yeast"}, 1.25},
                       {{"extract"}, 1.2},
                       {{"liver"}, 1.15},
                       {{"krill"}, 1.1},
                       {{"marine"}, 0.95},
                       {{"milk"}, 0.75},
                       {{"cereal"}, 0.2}},
                      0.4);
}

double coldWaterTagFactor(const QStringList &tags)
{
    // Krill has no row here: alone it gets the fallback 1.0, together with "marine" 0.9.
    return firstMatch(tags,
                      {{{"hydrolysate"}, 1.3},
                       {{"yeast"}, 1.2},
                       {{"extract"}, 1.15},
                       {{"milk"}, 1.1},
                       {{"marine", "fish"}, 0.9},
                       {{"oil"}, 0.7},
                       {{"cereal"}, 0.8}},
                      1.0);
}

double feedingSignalTagFactor(const QStringList &tags)
{
    // Liver and krill come before the general marine row, which would otherwise reduce them to 1.0
    // when both tags are present.
    return firstMatch(tags,
                      {{{"hydrolysate"}, 1.35},
                       {{"liver"}, 1.25},
                       {{"krill"}, 1.2},
                       {{"yeast"}, 1.15},
                       {{"marine", "fish"}, 1.0},
                       {{"milk"}, 0.8},
                       {{"cereal", "plant"}, 0.4}},
                      0.6);
}

double waterActivityTagFactor(const QStringList &tags)
{
    // The factors rise down the table, so among several matching tags the lowest wins: "salt" with
    // "milk" gives 0.6. Unmatched ingredients get 0.75, below cereal.
    return firstMatch(tags,
                      {{{"salt"}, 0.6},
                       {{"humectant"}, 0.65},
                       {{"hydrolysate"}, 0.85},
                       {{"yeast"}, 0.9},
                       {{"milk"}, 0.95},
                       {{"cereal"}, 1.0}},
                      0.75);
}

LineTagFactors lineTagFactors(const QStringList &tags)
{
    LineTagFactors factors;
    // Both role variants are kept so that the choice can be made later without the tags. They
    // differ only for a line tagged "additive" and not "flavour".
    factors.influenceRole = influenceRoleFactor(tags, false);
    factors.influenceRoleBinderProtein = influenceRoleFactor(tags, true);
    factors.influenceActivity = influenceActivityFactor(tags);
    factors.influenceSignal = influenceSignalFactor(tags);
    factors.digestibility = digestibilityTagFactor(tags);
    factors.nutrition = nutritionTagFactor(tags);
    factors.aminoSignal = aminoSignalTagFactor(tags);
    factors.diffusionSpeed = diffusionSpeedTagFactor(tags);
    factors.coldWater = coldWaterTagFactor(tags);
    factors.feedingSignal = feedingSignalTagFactor(tags);
    factors.waterActivity = waterActivityTagFactor(tags);
    return factors;
}

} // namespace RecipeInsightsService
