/*
 * Runs the dry nutrition, egg and moisture calculations for one recipe on eight threads at once
 * and compares each outcome with figures computed beforehand on the calling thread. The recipe and
 * the catalog are built once and then shared read-only by the workers, while each call to compute
 * makes its own settings. Every worker writes to its own slots, and nothing is checked until all
 * of them have been joined.
 */
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/water/MoistureModel.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QtTest>

#include <thread>
#include <vector>

namespace {

/** What one worker computes for the recipe. */
struct Figures
{
    double protein = 0.0;
    double coverage = 0.0;
    double eggSolids = 0.0;
    double finalMass = 0.0;

    bool operator==(const Figures &other) const
    {
        // The comparison is exact, without a tolerance, because the same inputs must give the same
        // doubles on each thread. A NaN in a field fails too, since it differs even from itself.
        return protein == other.protein && coverage == other.coverage && eggSolids == other.eggSolids
               && finalMass == other.finalMass;
    }
};

QList<Ingredient> makeCatalog()
{
    QList<Ingredient> catalog;
    for (int i = 0; i < 200; ++i) {
        Ingredient ingredient;
        ingredient.id = QStringLiteral("Meal_%1").arg(i);
        ingredient.name = QStringLiteral("Meal %1").arg(i);
        // Only odd rows state a protein value. The recipe names every fifth row, so it meets both
        // kinds and its coverage stays strictly between 0 and 1.
        if (i % 2)
            ingredient.protein.set(i % 80);
        catalog << ingredient;
    }
    catalog[150].id = QStringLiteral("whole_egg_powder");
    return catalog;
}

Recipe makeRecipe()
{
    Recipe recipe;
    recipe.eggsPerKg = 2;
    recipe.extraWaterMlPerKg = 40;
    for (int i = 0; i < 30; ++i) {
        RecipeLine line;
        // Every fourth line has no id and leaves only its name to match. The others differ from
        // the catalog in case and separator: i = 1 asks for "meal 5" where the row is "Meal_5".
        line.ingredientId = i % 4 ? QStringLiteral("meal %1").arg(i * 5) : QString();
        line.name = i == 29 ? QStringLiteral("Whole egg powder") : QStringLiteral("Meal %1").arg(i * 5);
        line.type = RecipeLineType::Dry;
        line.gramsPerKg = 1000.0 / 30.0;
        recipe.items << line;
    }
    return recipe;
}

Figures compute(const Recipe &recipe, const QList<Ingredient> &catalog)
{
    const AppSettings settings;
    const DryNutritionResult nutrition
        = RecipeMath::computeDryNutrition(recipe, {}, &catalog, 55.0, NutritionBasis::DryMix, 0.0);
    const EggSystemState eggs = RecipeMath::computeEggSystem(recipe, settings, {}, &catalog);
    const MoistureResult dried
        = MoistureModel::computeResult(MoistureModel::computeInputs(recipe, settings, {}, &catalog), 1);
    return {nutrition.proteinPct, nutrition.proteinCoverage01, eggs.eggSolids, dried.finalMass};
}

} // namespace

class TestPhysicalModelThreads : public QObject
{
    Q_OBJECT

private slots:
    // The advice and optimizer jobs run the model on pool threads while the GUI
    // thread runs it too; every caller must get the sequential result.
    void workersAgreeWithSequentialResult()
    {
        const QList<Ingredient> catalog = makeCatalog();
        const Recipe recipe = makeRecipe();
        const Figures expected = compute(recipe, catalog);
        QVERIFY(expected.coverage > 0.0 && expected.coverage < 1.0);

        constexpr int kWorkers = 8;
        constexpr int kRunsPerWorker = 8;
        // Sized before the threads start, so no element moves while they write. Worker 3 on run 5
        // fills slot 3 * 8 + 5 = 29.
        std::vector<Figures> results(kWorkers * kRunsPerWorker);
        std::vector<std::thread> workers;
        for (int w = 0; w < kWorkers; ++w) {
            workers.emplace_back([&, w] {
                for (int run = 0; run < kRunsPerWorker; ++run)
                    results[size_t(w * kRunsPerWorker + run)] = compute(recipe, catalog);
            });
        }
        // Joining comes before the checks because a failed QVERIFY returns at once, and destroying
        // a thread that is still joinable ends the process.
        for (std::thread &worker : workers)
            worker.join();
        for (const Figures &figures : results)
            QVERIFY(figures == expected);
    }
};

QTEST_GUILESS_MAIN(TestPhysicalModelThreads)
#include "TestPhysicalModelThreads.moc"
