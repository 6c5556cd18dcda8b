// Importing a recipe exchange file whose lines are not in stock: every line is
// resolved against the whole built-in catalog. The catalog's key index is built
// once per import; built per line, 1,001 lines took seconds.
#include "BenchKnowledge.h"
#include "storage/RecipeExchangeImport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;

/** A .qvnrecipe document of one recipe holding `ingredients`. */
QByteArray importDocumentOf(const QJsonArray &ingredients)
{
    const QJsonObject recipe{{QStringLiteral("name"), QStringLiteral("Bench")},
                             {QStringLiteral("ingredients"), ingredients}};
    return QJsonDocument(QJsonObject{{QStringLiteral("formatVersion"), QStringLiteral("1.0")},
                                     {QStringLiteral("recipe"), recipe}})
        .toJson(QJsonDocument::Compact);
}

QByteArray importDocument(int lines)
{
    QJsonArray ingredients;
    for (int i = 0; i < lines; ++i) {
        // Alternate catalog names with unknown ones, so both resolution outcomes are paid for.
        const Ingredient &row = g_catalog.at(i % g_catalog.size());
        const QString name = i % 2 == 0 ? row.name : QStringLiteral("Unknown meal %1").arg(i);
        ingredients.append(QJsonObject{{QStringLiteral("ingredientId"), i % 2 == 0 ? row.id : QString()},
                                       {QStringLiteral("ingredientName"), name},
                                       {QStringLiteral("grams"), 1.0}});
    }
    return importDocumentOf(ingredients);
}

void BM_ImportLinesNotInStock(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qvnrecipe"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(importDocument(int(state.range(0)))) < 0) {
        state.SkipWithError("cannot write the import file");
        return;
    }
    file.close();
    for (auto _ : state) {
        const RecipeImportResult result = readRecipeImportFile(path, {}, &g_catalog);
        if (!result.ok) {
            state.SkipWithError("import failed");
            return;
        }
        benchmark::DoNotOptimize(result.lines.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["catalogRows"] = double(g_catalog.size());
}
BENCHMARK(BM_ImportLinesNotInStock)->Arg(25)->Arg(1001)->Unit(benchmark::kMillisecond);

QByteArray distinctUnknownLinesDocument(int lines)
{
    QJsonArray ingredients;
    for (int i = 0; i < lines; ++i) {
        ingredients.append(QJsonObject{{QStringLiteral("ingredientId"), QStringLiteral("unknown_%1").arg(i)},
                                       {QStringLiteral("ingredientName"), QStringLiteral("Unknown meal %1").arg(i)},
                                       {QStringLiteral("grams"), 1.0}});
    }
    return importDocumentOf(ingredients);
}

// Every line unknown and named differently, so each adds a label to the list of
// unmatched ones: 120,000 lines (about 10 MB, inside the import's size cap)
// must stay linear, which the fitted complexity shows.
void BM_ImportDistinctUnknownLines(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unknown.qvnrecipe"));
    QFile file(path);
    const QByteArray document = distinctUnknownLinesDocument(int(state.range(0)));
    if (!file.open(QIODevice::WriteOnly) || file.write(document) < 0) {
        state.SkipWithError("cannot write the import file");
        return;
    }
    file.close();
    for (auto _ : state) {
        const RecipeImportResult result = readRecipeImportFile(path, {}, &g_catalog);
        if (!result.ok || result.unmatchedIngredients.size() != state.range(0)) {
            state.SkipWithError("import failed or lost labels");
            return;
        }
        benchmark::DoNotOptimize(result.lines.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    state.counters["fileBytes"] = double(document.size());
}
BENCHMARK(BM_ImportDistinctUnknownLines)
    ->Arg(15000)
    ->Arg(30000)
    ->Arg(60000)
    ->Arg(120000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
