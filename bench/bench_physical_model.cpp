// The per-recipe physical model bundle that every display refresh runs: the
// analysis lines on the dry kilogram, the egg system, liquid composition and
// moisture, and the nutrition on its three bases, for a 30-line recipe against a
// 518-row catalog.
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/water/DryMassAccounting.h"
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/eggs/EggSourceEditorState.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/water/LiquidComposition.h"
#include "analysis/water/MoistureModel.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "catalog/ClassifiedCatalogCsv.h"

#include <benchmark/benchmark.h>

namespace {

// Times the physical calculations first singly, then chained, on one shared fixture. The fixture
// takes or generates a catalog, derives inventory rows from it and picks the recipe lines by
// index. The single benchmarks read that recipe as built, while the bundle first normalizes a
// copy, hands it to each later stage and feeds the dried mass into nutrition.
constexpr int kCatalogRows = 518;
// The three line counts add up to the recipe size: 22 + 6 + 2 = 30.
constexpr int kDryLines = 22;
constexpr int kLiquidLines = 6;
constexpr int kFlavourLines = 2;

// The built-in catalog table when the source tree has it; otherwise rows of the same shape.
QList<Ingredient> makeCatalog()
{
    QList<Ingredient> catalog;
    const QString path = QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv");
    // The import has to succeed and yield at least 518 rows. A longer table is kept whole, so
    // timings with it cover more rows than the generated one.
    if (importClassifiedCatalogCsv(path, &catalog) && catalog.size() >= kCatalogRows)
        return catalog;
    // Drops rows that a failed or short import may have left, so the generated table has exactly
    // 518.
    catalog.clear();
    for (int i = 0; i < kCatalogRows; ++i) {
        Ingredient row;
        // Rows 0, 5, 10 and so on are liquid, which gives 104 liquid and 414 dry rows.
        const bool liquid = i % 5 == 0;
        row.id = QStringLiteral("%1_ingredient_%2").arg(liquid ? QStringLiteral("liquid") : QStringLiteral("meal")).arg(i);
        row.name = QStringLiteral("%1 Ingredient %2").arg(liquid ? QStringLiteral("Liquid") : QStringLiteral("Meal")).arg(i);
        row.form = liquid ? RecipeLineType::Liquid : RecipeLineType::Dry;
        row.protein.set(10.0 + i % 70);
        // Rows divisible by three keep their fat unset, so the calculations also meet missing
        // values. Fiber differs: row 7 gets an explicit 0, not a gap.
        if (i % 3)
            row.fat.set(2.0 + i % 12);
        row.fiber.set(i % 7);
        row.isOil = liquid && i % 4 == 0;
        // Holds for multiples of 15 only. The other liquids have no composition of their own, so
        // both cases occur in the table. Moisture and dry matter add up to 100.
        if (liquid && i % 3 == 0) {
            row.liquidComposition.present = true;
            row.liquidComposition.moisturePct = 60;
            row.liquidComposition.dryMatterPct = 40;
            row.liquidComposition.sourceQuality = QStringLiteral("class_estimate");
        }
        catalog << row;
    }
    // Row 7 is dry because 7 is not a multiple of five. Renaming it gives the generated catalog
    // one egg ingredient at a fixed place.
    catalog[7].id = QStringLiteral("whole_egg_powder");
    catalog[7].name = QStringLiteral("Whole Egg Powder");
    return catalog;
}

struct Fixture
{
    // Initialized before the constructor body runs, which needs the filled catalog to build the
    // rows and the recipe.
    QList<Ingredient> catalog = makeCatalog();
    QList<InventoryIngredientRow> rows;
    Recipe recipe;
    AppSettings settings;

    Fixture()
    {
        // Catalog positions split by form. Every form other than dry lands in the liquid list, and
        // both lists must be non-empty because the picks below take a remainder by their size.
        QList<int> dry;
        QList<int> liquid;
        for (int i = 0; i < catalog.size(); ++i) {
            (catalog.at(i).form == RecipeLineType::Dry ? dry : liquid).append(i);
            // One catalog row in three also becomes an inventory row, so some recipe lines can
            // have inventory data while others have just the catalog.
            if (i % 3 == 0) {
                InventoryIngredientRow row;
                row.ingredientIndex = i;
                row.id = catalog.at(i).id;
                row.name = catalog.at(i).name;
                row.form = catalog.at(i).form;
                row.costPerUnit = 0.01;
                row.protein = catalog.at(i).protein;
                row.fat = catalog.at(i).fat;
                row.fiber = catalog.at(i).fiber;
                rows << row;
            }
        }
        const auto addLine = [this](int index, const QString &type, double grams, bool withId) {
            RecipeLine line;
            line.ingredientIndex = index;
            // Without an id the line can be matched only by its index or name.
            line.ingredientId = withId ? catalog.at(index).id : QString();
            line.name = catalog.at(index).name;
            line.type = recipeLineTypeFromWord(type);
            line.gramsPerKg = grams;
            recipe.items << line;
        };
        for (int i = 0; i < kDryLines; ++i)
            addLine(dry.at((i * 17) % dry.size()), QStringLiteral("dry"), 1000.0 / kDryLines, i % 7 != 3);
        for (int i = 0; i < kLiquidLines; ++i)
            addLine(liquid.at((i * 11) % liquid.size()), QStringLiteral("liquid"), 15.0, true);
        // The offset of 5 makes these picks start away from the liquid lines: positions 5 and 18
        // against 0, 11, 22, 33, 44 and 55 in the generated table.
        for (int i = 0; i < kFlavourLines; ++i)
            addLine(liquid.at((i * 13 + 5) % liquid.size()), QStringLiteral("flavour"), 5.0, true);
        recipe.name = QStringLiteral("Benchmark boilie");
        recipe.eggsPerKg = 3;
        recipe.extraWaterMlPerKg = 60;
    }
};

Fixture &fixture()
{
    // Built on the first call and shared afterwards. Each benchmark calls this before its loop, so
    // the setup stays out of the timings, and holds it as const so that none changes the input of
    // the next.
    static Fixture f;
    return f;
}

void BM_AnalysisLines(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        // Normalization changes the recipe through the pointer, so each iteration starts from new
        // analysis lines and never from an already normalized recipe.
        Recipe copy = RecipeMath::buildAnalysisLines(f.recipe);
        benchmark::DoNotOptimize(RecipeMath::normalizeDryToKilogram(&copy));
    }
}
BENCHMARK(BM_AnalysisLines);

void BM_EggSystem(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeMath::computeEggSystem(f.recipe, f.settings, f.rows, &f.catalog));
}
BENCHMARK(BM_EggSystem);

void BM_Moisture(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        const MoistureInputs inputs = MoistureModel::computeInputs(f.recipe, f.settings, f.rows, &f.catalog);
        benchmark::DoNotOptimize(MoistureModel::computeResult(inputs, 1));
    }
}
BENCHMARK(BM_Moisture);

void BM_NutritionThreeBases(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        // One iteration covers all three bases, so the reported time is for three calls. The mass
        // is a fixed 1100.0 here, which keeps the moisture model out of this figure.
        for (NutritionBasis basis : {NutritionBasis::DryMix, NutritionBasis::AsMixed, NutritionBasis::FinishedBait})
            benchmark::DoNotOptimize(
                RecipeMath::computeDryNutrition(f.recipe, f.rows, &f.catalog, 55.0, basis, 1100.0));
    }
}
BENCHMARK(BM_NutritionThreeBases);

// Everything a display refresh computes from the physical model for one recipe.
void BM_WholeBundle(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        Recipe analysed = RecipeMath::buildAnalysisLines(f.recipe);
        // Must come before the stages below, since they all read this normalized copy.
        RecipeMath::normalizeDryToKilogram(&analysed);
        benchmark::DoNotOptimize(RecipeMath::evaluateEggSourceMode(analysed, f.settings, f.rows, &f.catalog, false));
        benchmark::DoNotOptimize(RecipeMath::computeDryMassAccounting(analysed, f.settings, f.rows, &f.catalog,
                                                                      MassAccountingMode::BasePlusEggSystem));
        benchmark::DoNotOptimize(MoistureModel::classifyLiquidLines(analysed, f.rows, &f.catalog));
        // Moisture has to run before nutrition, which takes the final mass of the dried result.
        const MoistureInputs inputs = MoistureModel::computeInputs(analysed, f.settings, f.rows, &f.catalog);
        const MoistureResult dried = MoistureModel::computeResult(inputs, 1);
        for (NutritionBasis basis : {NutritionBasis::DryMix, NutritionBasis::AsMixed, NutritionBasis::FinishedBait})
            benchmark::DoNotOptimize(RecipeMath::computeDryNutrition(analysed, f.rows, &f.catalog, 55.0, basis,
                                                                     dried.finalMass));
    }
}
BENCHMARK(BM_WholeBundle);

} // namespace

BENCHMARK_MAIN();
