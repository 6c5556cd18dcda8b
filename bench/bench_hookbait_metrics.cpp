// The per-recipe hook-bait and contribution work of the insights and compare
// views: the hook-bait physics diagnosis (physics catalog collection included)
// and the cost, fat and protein decompositions of a 40-line pop-up recipe over a
// 518-row catalog with stock rows for two thirds of it.
#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "analysis/metrics/PropertyContribution.h"
#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <benchmark/benchmark.h>

namespace {

// Times the hook-bait physics diagnosis and three property decompositions over one synthetic
// recipe. A shared fixture generates the catalog, the stock rows, the knowledge map and the recipe
// by modular arithmetic, so the data is the same in every run. The benchmarks read it through a
// const reference and prepare the fixture before their timed loops. The decomposition inputs hold
// pointers into the fixture, which therefore has to outlive them.
constexpr int kCatalogRows = 518;
constexpr int kDryLines = 32;
constexpr int kLiquidLines = 8;

struct Fixture
{
    QList<Ingredient> catalog;
    QList<InventoryIngredientRow> rows;
    IngredientIntelligenceMap intelligence;
    Recipe recipe;

    Fixture()
    {
        for (int i = 0; i < kCatalogRows; ++i) {
            Ingredient row;
            const bool liquid = i % 5 == 0;
            row.id = QStringLiteral("%1_ingredient_%2").arg(liquid ? QStringLiteral("liquid") : QStringLiteral("meal")).arg(i);
            row.name = QStringLiteral("Ingredient %1").arg(i);
            row.form = liquid ? RecipeLineType::Liquid : RecipeLineType::Dry;
            if (i % 9 != 4)
                row.protein.set(8.0 + i % 70);
            row.fat.set(1.0 + i % 15);
            catalog << row;
            if (i % 3 != 2) {
                InventoryIngredientRow stock;
                // This is the catalog position, not the position in `rows`: row 2 is skipped, so
                // the third stock row carries index 3.
                stock.ingredientIndex = i;
                stock.id = row.id;
                stock.name = row.name;
                stock.costPerUnit = 0.002 + 0.0001 * (i % 40);
                stock.protein = row.protein;
                stock.fat = row.fat;
                rows << stock;
            }
            // Most ingredients are in the knowledge file; a few state a buoyancy or a pop-up role.
            if (i % 4 != 3) {
                IngredientIntelligence k;
                k.tags = i % 11 == 0 ? QStringLiteral("popup_base,filler") : QStringLiteral("protein,meal");
                k.hasBuoyancyFactor = i % 6 == 0;
                // The factor is non-zero only together with its flag: row 6 gets 0.16, row 7 gets
                // false and 0.0.
                k.buoyancyFactor = k.hasBuoyancyFactor ? 0.1 + 0.01 * (i % 50) : 0.0;
                k.density = 0.4 + 0.002 * (i % 200);
                intelligence.insert(row.id, k);
            }
        }
        // Copies id and name from the catalog row at `index`, so it can run only after the loop
        // above has filled the catalog.
        const auto addLine = [this](int index, const QString &type, double grams) {
            RecipeLine line;
            line.ingredientIndex = index;
            line.ingredientId = catalog.at(index).id;
            line.name = catalog.at(index).name;
            line.type = recipeLineTypeFromWord(type);
            line.gramsPerKg = grams;
            recipe.items << line;
        };
        // Every fifth catalog row is a liquid: dry lines take rows 5k + 1, liquid lines rows 5k.
        for (int i = 0; i < kDryLines; ++i)
            addLine((i * 13) % (kCatalogRows / 5) * 5 + 1, QStringLiteral("dry"), 1000.0 / kDryLines);
        for (int i = 0; i < kLiquidLines; ++i)
            addLine((i * 7) % (kCatalogRows / 5) * 5, QStringLiteral("liquid"), 12.0);
        recipe.name = QStringLiteral("Benchmark (popup)");
        recipe.baitType = BaitType::Popup;
        recipe.eggsPerKg = 4;
        recipe.mlPerEgg = 55;
    }

    // Hands out addresses of the fixture's own members, so the result must not be used after the
    // fixture is gone.
    PropertyContributionInput input(qint32 basis) const
    {
        PropertyContributionInput in;
        in.recipe = &recipe;
        in.inventoryRows = &rows;
        in.catalog = &catalog;
        in.eggCostPerUnit = 0.3;
        in.nutritionBasis = basis;
        return in;
    }
};

// The static local is built on the first call and then shared, so whichever benchmark runs first
// pays for it outside its timed loop.
const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

void BM_HookbaitDiagnosis(benchmark::State &state)
{
    const Fixture &f = fixture();
    HookbaitSetupContext context;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    for (auto _ : state) {
        const BaitPhysics::PhysicsTable physics = collectHookbaitCatalogIngredients(f.recipe, &f.intelligence);
        benchmark::DoNotOptimize(diagnoseHookbaitPhysics(f.recipe, physics, context));
    }
}
BENCHMARK(BM_HookbaitDiagnosis);

void BM_DecomposeCost(benchmark::State &state)
{
    const PropertyContributionInput input = fixture().input(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(PropertyContribution::decomposeCost(input));
}
BENCHMARK(BM_DecomposeCost);

void BM_DecomposeFat(benchmark::State &state)
{
    const PropertyContributionInput input = fixture().input(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(PropertyContribution::decomposeFat(input));
}
BENCHMARK(BM_DecomposeFat);

void BM_DecomposeProtein(benchmark::State &state)
{
    const PropertyContributionInput input = fixture().input(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(PropertyContribution::decomposeProtein(input));
}
BENCHMARK(BM_DecomposeProtein);

} // namespace

BENCHMARK_MAIN();
