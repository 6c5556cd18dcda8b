// The whole start-up assembly of the ingredient catalog with the shipped
// classified catalog and intelligence file: a first start (the built-in catalog
// becomes the user's file) and an unchanged restart (read, merge, repair,
// recognise, nothing to write); and the catalog file a first start hands to the
// writer thread, written alone.
#include "BenchMain.h"
#include "CallgrindWindow.h"
#include "catalog/CatalogAssembly.h"
#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientUserMetaStore.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/AppDataPaths.h"
#include "platform/InstallDataPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

/** A data folder beside a pretend executable and a user data folder, both temporary. */
struct BenchFolders
{
    QTemporaryDir install;
    QTemporaryDir user;

    BenchFolders()
    {
        // The learning file is written beside the executable: keep it out of the build tree.
        // The taxonomy rules come along as at a real start: without them every row tried
        // to load the missing file again.
        for (const char *name : {"ingredient_intelligence.json", "category_registry_v1.json",
                                 "ingredient_taxonomy_rules.json"})
            QFile::copy(installDataFilePath(QLatin1String(name)), install.filePath(QLatin1String(name)));
        setInstallDataDirOverride(install.path());
        if (const OperationStatus registry =
                QvnCategoryRegistry::instance().ensureLoaded(install.filePath("category_registry_v1.json"));
            !registry)
            std::fprintf(stderr, "registry: %s\n", qPrintable(registry.message));
    }

    CatalogAssemblyInputs inputs() const
    {
        CatalogAssemblyInputs in;
        in.dataDir = user.path();
        in.classifiedCatalogPath = QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv");
        in.intelligencePath = install.filePath("ingredient_intelligence.json");
        return in;
    }
};

int assemble(const CatalogAssemblyInputs &inputs)
{
    IngredientCatalog catalog;
    IngredientIntelligenceMap intelligence;
    IngredientUserMetaStore userMeta;
    assembleIngredientCatalog(inputs, catalog, intelligence, userMeta);
    return int(catalog.size());
}

// Under callgrind the collected instructions divided by the measured calls are one
// first start's assembly, the built-in table read, classified and recognised.
void BM_FirstStart(benchmark::State &state)
{
    BenchFolders folders;
    const CatalogAssemblyInputs inputs = folders.inputs();
    CallgrindWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(inputs.dataDir + "/ingredients.json");
        state.ResumeTiming();
        benchmark::DoNotOptimize(window.measure([&] { return assemble(inputs); }));
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

void BM_UnchangedRestart(benchmark::State &state)
{
    BenchFolders folders;
    const CatalogAssemblyInputs inputs = folders.inputs();
    assemble(inputs);
    for (auto _ : state)
        benchmark::DoNotOptimize(assemble(inputs));
}
BENCHMARK(BM_UnchangedRestart)->Unit(benchmark::kMillisecond);

// The write of the first start's catalog (about 500 rows) that the window hands to the
// writer thread, in the file form every reader reads. Under callgrind the collected
// instructions divided by the measured calls are one write.
void BM_FirstStartCatalogWrite(benchmark::State &state)
{
    BenchFolders folders;
    const CatalogAssemblyInputs inputs = folders.inputs();
    IngredientCatalog catalog;
    IngredientIntelligenceMap intelligence;
    IngredientUserMetaStore userMeta;
    assembleIngredientCatalog(inputs, catalog, intelligence, userMeta);
    const QString path = inputs.dataDir + "/ingredients.json";
    CallgrindWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        // As on a first start: no file and no rolling copies yet.
        QDir(inputs.dataDir).removeRecursively();
        QDir().mkpath(inputs.dataDir);
        state.ResumeTiming();
        const OperationStatus saved = window.measure(
            [&] { return saveIngredientCatalogJson(path, catalog, AppDataPaths::rollingCopiesKept); });
        if (!saved) {
            state.SkipWithError("the catalog was not written");
            break;
        }
    }
    state.counters["rows"] = double(catalog.size());
}
BENCHMARK(BM_FirstStartCatalogWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runCoreBenchmarks(argc, argv);
}
