// Ingredient reference costs: the effective analytical identity that every analysis
// resolves for each recipe line (through the catalog id index, and by a scan for
// comparison), and one run of the reference suggestion engine over the catalog.
#include "BenchKnowledge.h"

#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientIdIndex.h"
#include "catalog/IngredientReferenceOperations.h"
#include "reference/IngredientReferenceSuggestions.h"

#include <QDateTime>

namespace {

constexpr int kRecipeLines = 30;

IngredientCatalog g_catalog;

const IngredientCatalog &builtInCatalog()
{
    return g_catalog;
}

/**
 * Thirty custom lines spread over the catalog: a third mapped to a standard
 * ingredient, a third with a reference assignment, a third plain. Every one of the
 * mapped and assigned lines needs catalog lookups.
 */
QList<Ingredient> makeRecipe(const IngredientCatalog &catalog)
{
    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    QList<Ingredient> lines;
    for (int i = 0; i < kRecipeLines && !catalog.isEmpty(); ++i) {
        const Ingredient &target = catalog.at((i * 37 + 400) % catalog.size());
        Ingredient line;
        line.id = QStringLiteral("custom_line_%1").arg(i);
        line.name = QStringLiteral("Custom line %1").arg(i);
        line.userAdded = true;
        // The workload needs every mapping to hold: a refusal is a fault of the fixture, not a figure.
        const OperationStatus mapped = i % 3 == 0   ? confirmIdentityMapping(line, target.id, 0.95, {}, &catalog, now)
                                       : i % 3 == 1 ? assignReference(line, target.id, &catalog, now)
                                                    : OperationStatus::success();
        if (!mapped)
            qFatal("a reference of the benchmark's lines was refused: %s", qPrintable(mapped.message));
        lines << line;
    }
    return lines;
}

void BM_ResolveRecipeIdentityWithIndex(benchmark::State &state)
{
    const IngredientCatalog &catalog = builtInCatalog();
    const QList<Ingredient> recipe = makeRecipe(catalog);
    const IngredientIdIndex index(catalog);
    for (auto _ : state) {
        for (const Ingredient &line : recipe)
            benchmark::DoNotOptimize(resolveEffectiveAnalyticalIdentity(line, index));
    }
    state.SetItemsProcessed(state.iterations() * recipe.size());
    state.counters["rows"] = double(catalog.size());
}
BENCHMARK(BM_ResolveRecipeIdentityWithIndex)->Unit(benchmark::kMicrosecond);

void BM_ResolveRecipeIdentityByScan(benchmark::State &state)
{
    const IngredientCatalog &catalog = builtInCatalog();
    const QList<Ingredient> recipe = makeRecipe(catalog);
    for (auto _ : state) {
        for (const Ingredient &line : recipe)
            benchmark::DoNotOptimize(resolveEffectiveAnalyticalIdentity(line, &catalog));
    }
    state.SetItemsProcessed(state.iterations() * recipe.size());
}
BENCHMARK(BM_ResolveRecipeIdentityByScan)->Unit(benchmark::kMicrosecond);

void BM_BuildIdIndex(benchmark::State &state)
{
    const IngredientCatalog &catalog = builtInCatalog();
    for (auto _ : state)
        benchmark::DoNotOptimize(IngredientIdIndex(catalog));
}
BENCHMARK(BM_BuildIdIndex)->Unit(benchmark::kMicrosecond);

void BM_SuggestReferencesForCustomFishMeal(benchmark::State &state)
{
    const IngredientCatalog &catalog = builtInCatalog();
    Ingredient subject;
    subject.id = QStringLiteral("my_fish_meal");
    subject.name = QStringLiteral("Norwegian fish meal LT 70");
    subject.category = QStringLiteral("Marine protein");
    subject.form = RecipeLineType::Dry;
    subject.userAdded = true;
    subject.protein = OptionalNumber(70);
    subject.fat = OptionalNumber(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(suggestIngredientReferences({&subject, {}, {}, &catalog, {}}));
    state.counters["rows"] = double(catalog.size());
}
BENCHMARK(BM_SuggestReferencesForCustomFishMeal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInCatalog<QCoreApplication>(argc, argv, &g_catalog);
}
