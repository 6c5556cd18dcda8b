// Importing a 500-row inventory workbook: reading the archive and its XML,
// matching every row by id or name and building the items, and the writer
// that produces such a report.

#include "BenchMain.h"
#include "core/xlsx/XlsxReader.h"
#include "inventory/InventoryImport.h"
#include "inventory/InventorySpreadsheets.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Generates a catalog and an inventory of known size, writes them once as a workbook in a
// temporary directory, then times reading that workbook back and writing a similar one. The shared
// fixture owns the directory, the catalog and the workbook path, and an empty path tells the
// import benchmark that the setup failed. Both benchmarks stop with an error as soon as a step
// fails.
constexpr int kRows = 500;

IngredientCatalog benchCatalog()
{
    IngredientCatalog catalog;
    for (int i = 0; i < 2000; ++i) {
        Ingredient ingredient;
        ingredient.id = QStringLiteral("ingredient_%1").arg(i);
        ingredient.name = QStringLiteral("Ingredient %1 Meal").arg(i);
        ingredient.unit = QStringLiteral("g");
        catalog.append(ingredient);
    }
    return catalog;
}

InventoryExportRequest benchRequest(const IngredientCatalog &catalog)
{
    InventoryExportRequest request;
    request.catalog = catalog;
    request.displayName = [](const Ingredient &ingredient) { return ingredient.name; };
    request.currencyCode = QStringLiteral("EUR");
    for (int i = 0; i < kRows; ++i) {
        InventoryItem item;
        // Uses every third catalog row, so the last item points at 1497 of 2000. With this step
        // kRows can grow to 667 before an index leaves the catalog.
        item.ingredientIndex = i * 3;
        item.quantity = 100.0 + i;
        item.unit = QStringLiteral("g");
        item.costPerUnit = 0.001 * (i % 17 + 1);
        // A hundred rows carry a minimum of 500. Quantities run from 100 to 599, so 80 of those
        // rows lie below it: row 395 holds 495, while row 400 holds exactly 500.
        item.minStock = i % 5 == 0 ? 500.0 : 0.0;
        item.supplier = QStringLiteral("Supplier %1").arg(i % 9);
        item.supplierWebsite = QStringLiteral("https://shop%1.example").arg(i % 9);
        item.notes = QStringLiteral("Batch note %1").arg(i);
        request.items.append(item);
    }
    return request;
}

struct Fixture
{
    Fixture()
    {
        catalog = benchCatalog();
        path = dir.filePath(QStringLiteral("inventory.xlsx"));
        // A failed write is recorded by clearing the path, since a constructor has no status to
        // return.
        if (!InventorySpreadsheets::writeReport(path, benchRequest(catalog)).ok)
            path.clear();
    }
    // Deletes its directory when destroyed, so it must live as long as the workbook is needed.
    QTemporaryDir dir;
    IngredientCatalog catalog;
    QString path;
};

Fixture &fixture()
{
    // Built on the first call and kept until the program ends, so the workbook is written once,
    // outside the timed loops.
    static Fixture shared;
    return shared;
}

void BM_ImportWorkbook500(benchmark::State &state)
{
    Fixture &f = fixture();
    if (f.path.isEmpty()) {
        state.SkipWithError("the workbook could not be written");
        return;
    }
    InventoryImportRequest request;
    request.catalog = f.catalog;
    request.displayName = [](const Ingredient &ingredient) { return ingredient.name; };
    for (auto _ : state) {
        XlsxReader reader;
        if (!reader.open(f.path).ok) {
            state.SkipWithError("the workbook could not be read");
            return;
        }
        InventoryImportData data;
        // The exact row count is checked too, so an import that drops rows cannot pass as a faster
        // one.
        if (!InventoryImport::readWorkbook(reader, request, &data).ok || data.items.size() != kRows) {
            state.SkipWithError("the workbook did not import");
            return;
        }
        benchmark::DoNotOptimize(data.items.data());
    }
}
BENCHMARK(BM_ImportWorkbook500)->Unit(benchmark::kMillisecond);

void BM_WriteReport500(benchmark::State &state)
{
    Fixture &f = fixture();
    const InventoryExportRequest request = benchRequest(f.catalog);
    // A separate file name keeps this benchmark from replacing the workbook that the import reads.
    const QString path = f.dir.filePath(QStringLiteral("written.xlsx"));
    for (auto _ : state) {
        if (!InventorySpreadsheets::writeReport(path, request).ok) {
            state.SkipWithError("the report could not be written");
            return;
        }
    }
}
BENCHMARK(BM_WriteReport500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runCoreBenchmarks(argc, argv);
}
