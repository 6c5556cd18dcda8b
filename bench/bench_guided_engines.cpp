// The guided engines on the built-in catalog and on one five times its size:
// an uncached candidate computation (scoring, ordering and shelves) and a
// balance evaluation of a 20-ingredient selection.
#include "BenchKnowledge.h"
#include "guided/GuidedBalanceEngine.h"
#include "guided/GuidedCandidateEngine.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;
IngredientCatalog g_fiveFold;

const IngredientCatalog &catalogFor(const benchmark::State &state)
{
    if (g_fiveFold.isEmpty()) {
        for (int copy = 0; copy < 5; ++copy) {
            for (Ingredient ingredient : std::as_const(g_catalog)) {
                if (copy > 0)
                    ingredient.id += QStringLiteral("_%1").arg(copy);
                g_fiveFold.append(ingredient);
            }
        }
    }
    return state.range(0) == 5 ? g_fiveFold : g_catalog;
}

GuidedBuilderContext marineContext()
{
    return guidedBuilderContextFromSelections(0, QStringLiteral("boilie_marine_fishmeal_feeding"),
                                              QStringLiteral("Feeding boilie"), QStringLiteral("High attraction"),
                                              QStringLiteral("Instant action"), QStringLiteral("Economy"),
                                              QStringLiteral("High attraction winter"), 3,
                                              QStringLiteral("prefer_owned"), 0);
}

void BM_GuidedCandidatesUncached(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    const GuidedBuilderContext context = marineContext();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state)
        benchmark::DoNotOptimize(GuidedCandidateEngine::computeCandidates(context, catalog, {}, now).shelves.size());
    state.counters["ingredients"] = double(catalog.size());
}
BENCHMARK(BM_GuidedCandidatesUncached)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_GuidedBalance20(benchmark::State &state)
{
    QList<qint32> selection;
    for (qint32 i = 0; i < 20 && i < g_catalog.size(); ++i)
        selection << i * 7 % qint32(g_catalog.size());
    const GuidedBuilderContext context = marineContext();
    for (auto _ : state)
        benchmark::DoNotOptimize(GuidedBalanceEngine::evaluate(context, g_catalog, selection).findings.size());
}
BENCHMARK(BM_GuidedBalance20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInCatalog<QCoreApplication>(argc, argv, &g_catalog);
}
