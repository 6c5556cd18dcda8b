// Identity costs on the hot paths: the canonical key (computed inside loops over
// the catalog) and resolving every line of a recipe against a full catalog with a
// key index built once, and against the stock of that catalog.
#include "BenchCatalog.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientKeyIndex.h"
#include "analysis/catalogprep/IngredientResolution.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/RecipeLine.h"
#include "inventory/RecipeIngredientResolution.h"

#include <QFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

// Measures canonical key creation, the building of a key index, and the resolving of recipe lines
// against a catalog or its stock rows. makeCatalog supplies the rows, and makeRecipe picks lines
// from them and adds a few fixed ones. Indexes and lookups are built before the resolving loops,
// so those loops time the resolving alone. An index or lookup belongs to the exact list it was
// built from, and the two are passed on together.
constexpr int kCatalogRows = 518;
constexpr int kRecipeLines = 30;

// An empty `id` marks a line that can be found by its name alone.
struct Line
{
    QString id;
    QString name;
    RecipeLineType kind = RecipeLineType::Dry;
};

// The built-in catalog when it is compiled in; otherwise rows of the same shape.
QList<Ingredient> makeCatalog()
{
    QList<Ingredient> rows;
    QFile file(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"));
    // The path lies in the Qt resource system. If the resource is not linked in, opening fails and
    // the generated rows below fill the whole catalog.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        // Drops the heading row.
        in.readLine();
        while (!in.atEnd()) {
            const QStringList f = in.readLine().split(QLatin1Char(','));
            // The split does not understand quoting, so a name such as "A, b" would break into two
            // fields; rows with a quote in the name are skipped. The size test has to come first,
            // as fields 1 to 3 are read afterwards.
            if (f.size() < 4 || f.at(1).contains(QLatin1Char('"')))
                continue;
            Ingredient row;
            row.id = f.at(0).trimmed().toLower();
            row.name = f.at(1);
            // The flavour test wins over the liquid one, so a liquid flavour is stored as Flavour.
            // Anything that matches neither becomes Dry.
            row.form = f.at(2).contains(QLatin1String("Flavour")) ? RecipeLineType::Flavour
                : f.at(3) == QLatin1String("liquid")             ? RecipeLineType::Liquid
                                                                  : RecipeLineType::Dry;
            rows.append(row);
        }
    }
    static const char *const words[] = {"fish", "krill", "squid", "liver", "yeast", "milk", "whey",
                                        "soya", "maize", "wheat", "hemp", "tiger", "nut", "mussel"};
    static const char *const forms[] = {"meal", "powder", "extract", "flour", "oil", "hydrolysate"};
    // Tops the list up to 518 rows and adds none if the file already gave that many, so the
    // catalog can also be larger.
    for (int i = 0; rows.size() < kCatalogRows; ++i) {
        Ingredient row;
        const QString a = QString::fromLatin1(words[i % 14]);
        // The word changes with each row and the form after every 14. Row 0 is fish_meal_0, row 14
        // fish_powder_14 and row 56 fish_oil_56. The 84 pairs start over at fish_meal_84, where
        // only the number keeps the id unique.
        const QString b = QString::fromLatin1(forms[(i / 14) % 6]);
        row.id = QStringLiteral("%1_%2_%3").arg(a, b).arg(i);
        row.name = QStringLiteral("%1 %2 %3").arg(a, b).arg(i);
        row.form = b == QLatin1String("oil") ? RecipeLineType::Liquid : RecipeLineType::Dry;
        rows.append(row);
    }
    return rows;
}

QList<Line> makeRecipe(const QList<Ingredient> &catalog)
{
    QList<Line> lines;
    // Mostly lines with stable ids, some with only a name, a few legacy or unknown.
    for (int i = 0; i < 20; ++i) {
        const Ingredient &row = catalog.at((i * 37) % catalog.size());
        lines.append({row.id, row.name, recipeLineTypeOfForm(row.form)});
    }
    for (int i = 0; i < 5; ++i) {
        const Ingredient &row = catalog.at((i * 53 + 11) % catalog.size());
        lines.append({QString(), row.name, recipeLineTypeOfForm(row.form)});
    }
    lines.append({QStringLiteral("plankton_hydro"), QStringLiteral("Plankton Hydro"), RecipeLineType::Liquid});
    lines.append({QStringLiteral("super_red_haiths"), QStringLiteral("Super Red"), RecipeLineType::Dry});
    lines.append({QString(), QStringLiteral("Fish Meal"), RecipeLineType::Dry});
    lines.append({QStringLiteral("my_secret_mix"), QStringLiteral("My Secret Mix"), RecipeLineType::Dry});
    lines.append({QString(), QStringLiteral("Krill Meal (Antarctic)"), RecipeLineType::Dry});
    // 20 lines with ids, 5 with names only and 5 fixed ones give 30. Adjust the constant when
    // adding a line; the check is active in debug builds only.
    Q_ASSERT(lines.size() == kRecipeLines);
    return lines;
}

void BM_CanonicalIngredientKey(benchmark::State &state)
{
    // The texts vary in brackets, a dash outside ASCII, stray spaces, accents and a form that
    // already looks like a key.
    const QStringList texts = {
        QStringLiteral("Wheat Germ Meal"),
        QStringLiteral("Corn Steep Liquor (CSL)"),
        QStringLiteral("Betaine HCl \u2013 98%"),
        QStringLiteral(" Tiger Nut ( Ground ) Flour "),
        QStringLiteral("Cr\u00E8me fra\u00EEche"),
        QStringLiteral("predigested_marine_meal"),
    };
    for (auto _ : state) {
        for (const QString &t : texts)
            benchmark::DoNotOptimize(canonicalIngredientKey(t));
    }
    // One iteration covers all six texts, so the item rate is per key while the time is per set of
    // six.
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_CanonicalIngredientKey);

void BM_BuildKeyIndex(benchmark::State &state)
{
    const QList<Ingredient> catalog = makeCatalog();
    // The temporary index is also destroyed within the iteration, so its teardown counts towards
    // the time.
    for (auto _ : state)
        benchmark::DoNotOptimize(IngredientKeyIndex(catalog));
    state.counters["rows"] = double(catalog.size());
}
BENCHMARK(BM_BuildKeyIndex)->Unit(benchmark::kMicrosecond);

void BM_ResolveRecipeWithIndex(benchmark::State &state)
{
    const QList<Ingredient> catalog = makeCatalog();
    const IngredientKeyIndex index(catalog);
    const QList<Line> recipe = makeRecipe(catalog);
    for (auto _ : state) {
        for (const Line &line : recipe)
            benchmark::DoNotOptimize(
                IngredientIdentity::resolve(line.id, line.name, line.kind, catalog, index));
    }
    state.SetItemsProcessed(state.iterations() * recipe.size());
    state.counters["rows"] = double(catalog.size());
}
BENCHMARK(BM_ResolveRecipeWithIndex)->Unit(benchmark::kMicrosecond);

// The recipe over a stock row of every catalog row, as the costs and the stock
// deduction resolve it; lines with an id carry the catalog index they were linked to.
void BM_ResolveRecipeOverStock(benchmark::State &state)
{
    const QList<Ingredient> catalog = makeCatalog();
    const IngredientKeyIndex index(catalog);
    const QList<InventoryIngredientRow> rows =
        buildInventoryIngredientRows(catalog, bench::stockOfEveryIngredient(catalog, 1000.0));
    InventoryRowLookup lookup;
    // Has to follow the creation of `rows`, and would have to be repeated if they changed.
    lookup.rebuild(rows);
    QList<RecipeLine> lines;
    for (const Line &line : makeRecipe(catalog)) {
        RecipeLine recipeLine;
        recipeLine.ingredientId = line.id;
        recipeLine.name = line.name;
        recipeLine.type = line.kind;
        // The seven lines without an id get -1 and must be resolved without a link; the other 23
        // ask the index with the canonical form of their id.
        recipeLine.ingredientIndex = line.id.isEmpty() ? -1 : index.firstIndexOfIdKey(canonicalIngredientKey(line.id));
        lines.append(recipeLine);
    }
    for (auto _ : state) {
        // as_const keeps the loop from detaching the shared list, which would add a copy to the
        // timing.
        for (const RecipeLine &line : std::as_const(lines))
            benchmark::DoNotOptimize(resolveRecipeIngredient(line, rows, lookup));
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_ResolveRecipeOverStock)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
