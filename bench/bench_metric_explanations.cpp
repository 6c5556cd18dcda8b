// The effect column of the recipes tab: the per-line explanation of each
// selected metric for a 30-line recipe over a 518-row catalog, with a binding
// attribution per dry line and mechanism and a digestibility ledger row per line.
#include "presentation/metricexplanations/IngredientEffectExplanation.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <benchmark/benchmark.h>

namespace {

// Fills one fixture with a catalog, stock rows, a recipe and the analysis results that belong to
// its lines, then times the explanation call on it. The fixture is built once, in that order,
// because each part takes ids or indices from the one before, and it is read-only afterwards. One
// benchmark runs each metric separately to show where the time goes, the other runs all of them
// per iteration for the total.
constexpr int kCatalogRows = 518;
constexpr int kDryLines = 24;
constexpr int kLiquidLines = 6;

QString idOf(int i)
{
    // Tested before the sevens, so 35 becomes liquid_hydrolysate_35 and not a krill meal. Even
    // multiples of five are oils, odd ones hydrolysates.
    if (i % 5 == 0)
        return i % 2 == 0 ? QStringLiteral("salmon_oil_%1").arg(i) : QStringLiteral("liquid_hydrolysate_%1").arg(i);
    if (i % 7 == 0)
        return QStringLiteral("krill_meal_%1").arg(i);
    return QStringLiteral("cereal_flour_%1").arg(i);
}

struct Fixture
{
    QList<Ingredient> catalog;
    QList<InventoryIngredientRow> rows;
    Recipe recipe;
    FunctionalBindingAttributionProfile profile;
    AnalysisLedgers ledgers;
    // Names as an English session shows them.
    DisplayLanguage language = displayLanguageOf(QStringLiteral("en"));

    Fixture()
    {
        for (int i = 0; i < kCatalogRows; ++i) {
            Ingredient row;
            // Must stay the same test as in idOf, or ids and forms would disagree.
            const bool liquid = i % 5 == 0;
            row.id = idOf(i);
            row.name = QStringLiteral("Ingredient %1").arg(i);
            row.form = liquid ? RecipeLineType::Liquid : RecipeLineType::Dry;
            row.protein.set(8.0 + i % 70);
            row.fat.set(1.0 + i % 15);
            catalog << row;
            // Two of every three ingredients are in stock, 346 rows in all. Positions therefore
            // differ from the catalog's: ingredient 3 is the third stock row, and ingredientIndex
            // keeps the link.
            if (i % 3 != 2) {
                InventoryIngredientRow stock;
                stock.ingredientIndex = i;
                stock.id = row.id;
                stock.name = row.name;
                stock.protein = row.protein;
                stock.fat = row.fat;
                rows << stock;
            }
        }
        // Copies id and name from the catalog, so the catalog must be filled first and the index
        // must lie inside it.
        const auto addLine = [this](int index, const QString &type, double grams) {
            RecipeLine line;
            line.ingredientIndex = index;
            line.ingredientId = catalog.at(index).id;
            line.name = catalog.at(index).name;
            line.type = recipeLineTypeFromWord(type);
            line.gramsPerKg = grams;
            recipe.items << line;
        };
        for (int i = 0; i < kDryLines; ++i)
            addLine((i * 13) % (kCatalogRows / 5) * 5 + 1 + i % 4, QStringLiteral("dry"), 1000.0 / kDryLines);
        for (int i = 0; i < kLiquidLines; ++i)
            addLine((i * 7) % (kCatalogRows / 5) * 5, QStringLiteral("liquid"), 12.0);

        profile.present = true;
        profile.doughCohesionRaw = 0.6;
        profile.doughCohesion01 = 0.52;
        ledgers.valid = true;
        int n = 0;
        for (const RecipeLine &line : std::as_const(recipe.items)) {
            ++n;
            // Comes before the dry check, so liquid lines get a ledger row too.
            ledgers.digestibilityRows.append({line.ingredientId, 0.002 * n});
            if (line.type != RecipeLineType::Dry)
                continue;
            for (const char *mechanism : {"dough_cohesion", "thermal_set", "elasticity"})
                profile.attributions.append({line.ingredientId, line.name, QLatin1String(mechanism), 0.004 * (n % 9),
                                             QStringLiteral("explicit_cereal_starch_system")});
        }
    }
};

const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

void BM_ExplainIngredients(benchmark::State &state)
{
    const Fixture &f = fixture();
    // The benchmark argument is the numeric value of the metric; the label puts its readable name
    // beside the figure.
    const auto metric = static_cast<DiagnosisMetric>(state.range(0));
    state.SetLabel(MetricExplanation::propertyLabel(metric).toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(MetricExplanation::explainIngredients(metric, f.profile, f.ledgers, f.recipe, f.rows,
                                                                       &f.catalog, f.language));
}
// Both ends are included, giving nine runs. A metric with a value above 8 would need a wider range
// here, while the benchmark below takes its list from allProperties.
BENCHMARK(BM_ExplainIngredients)->DenseRange(0, 8);

void BM_ExplainIngredientsAllMetrics(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        for (DiagnosisMetric metric : MetricExplanation::allProperties())
            benchmark::DoNotOptimize(MetricExplanation::explainIngredients(metric, f.profile, f.ledgers, f.recipe,
                                                                           f.rows, &f.catalog, f.language));
    }
}
BENCHMARK(BM_ExplainIngredientsAllMetrics);

} // namespace

BENCHMARK_MAIN();
