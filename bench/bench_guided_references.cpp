// Guided reference styles on the built-in catalog and on a catalog five times
// its size: building the guided search texts of a catalog revision (once per
// revision; repeated asks reuse them), resolving all ten reference styles, and
// the structured plan of a 20-ingredient boilie selection.
#include "BenchCatalog.h"
#include "BenchKnowledge.h"
#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedStructuredPlan.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;
const IngredientCatalog &catalogFor(const benchmark::State &state)
{
    // Built on first use: `g_catalog` is loaded by main before any benchmark runs.
    static const IngredientCatalog fiveFold = bench::repeatedCatalog(g_catalog, 5);
    return state.range(0) == 5 ? fiveFold : g_catalog;
}

void BM_GuidedSearchTextsBuild(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    for (auto _ : state) {
        GuidedCatalogTexts texts(catalog);
        benchmark::DoNotOptimize(texts.size());
    }
    state.counters["ingredients"] = double(catalog.size());
}
BENCHMARK(BM_GuidedSearchTextsBuild)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_GuidedSearchTextsSameRevision(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    GuidedCatalog::of(&catalog, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(GuidedCatalog::of(&catalog, 7).texts.get());
}
BENCHMARK(BM_GuidedSearchTextsSameRevision)->Arg(1)->Arg(5);

void BM_GuidedResolveAllStyles(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    const GuidedCatalog guided = GuidedCatalog::of(&catalog, 11 + quint64(state.range(0)));
    const QList<GuidedReferenceStyle> styles = guidedReferenceStyles();
    for (auto _ : state) {
        int lines = 0;
        for (const GuidedReferenceStyle &style : styles)
            lines += int(guidedResolveReferencePlan(style, guided).dryLines.size());
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_GuidedResolveAllStyles)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// A 20-ingredient boilie selection of the shipped catalog through the whole structured plan.
void BM_GuidedStructuredBuckets20(benchmark::State &state)
{
    static const QStringList ids{
        QStringLiteral("lt94_fishmeal"),     QStringLiteral("predigested_marine_meal"), QStringLiteral("krill_meal"),
        QStringLiteral("semolina"),          QStringLiteral("wheat_flour"),             QStringLiteral("maize_flour"),
        QStringLiteral("rice_flour"),        QStringLiteral("soya_flour_full_fat"),     QStringLiteral("acid_casein"),
        QStringLiteral("whey_protein"),      QStringLiteral("red_factor_birdfood"),     QStringLiteral("clo_birdfood"),
        QStringLiteral("liver_powder"),      QStringLiteral("betaine"),                 QStringLiteral("egg_albumin"),
        QStringLiteral("wheat_gluten"),      QStringLiteral("sea_salt"),                QStringLiteral("potassium_sorbate"),
        QStringLiteral("csl"),               QStringLiteral("propylene_glycol")};
    GuidedPlanRequest request;
    request.catalog = GuidedCatalog::of(&g_catalog, 3);
    for (const QString &id : ids) {
        for (int i = 0; i < g_catalog.size(); ++i) {
            if (g_catalog.at(i).id == id) {
                request.selections << i;
                break;
            }
        }
    }
    request.boilieStyle = QStringLiteral("boilie_marine_fishmeal_feeding");
    for (auto _ : state)
        benchmark::DoNotOptimize(guidedStructuredBuckets(request).size());
    state.counters["selections"] = double(request.selections.size());
}
BENCHMARK(BM_GuidedStructuredBuckets20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInCatalog<QCoreApplication>(argc, argv, &g_catalog);
}
