// Every registered shop adapter reading a realistic 2 MiB product page and
// hostile ones. Goal: each well under 100 ms; page-level scans must stay
// linear however many tags a page leaves unclosed. The hostile pages of
// unclosed tags run at 1 and 2 MiB (the response limit), and the table after
// the run gives each adapter's ratio between the two: 2 is linear, 4 quadratic.
#include "BenchRatios.h"
#include "prices/SupplierPriceAdapterRegistry.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// Measures how long each shop adapter takes to parse large pages. The first benchmark argument
// picks the adapter, and runAll creates it, parses the page repeatedly and labels the row. Pages
// are built once and reused across adapters; those made of a repeated unit also take a size as
// second argument. main runs everything through a ratio reporter, which can print its table only
// after all sizes have been timed.
constexpr qsizetype kMiB = 1024 * 1024;
constexpr qsizetype kPageBytes = 2 * kMiB;

QByteArray realisticPage()
{
    // The head offers price data in four forms: JSON-LD, an escaped variations attribute, a bulk
    // price in running text and a meta tag. Decimals appear with both point and comma.
    QByteArray page = "<!DOCTYPE html><html><head><title>Fishmeal Mix</title>"
                      "<script type=\"application/ld+json\">{\"@type\":\"Product\",\"name\":\"Fishmeal Mix\",\"sku\":\"FM\","
                      "\"offers\":{\"@type\":\"Offer\",\"price\":\"12.50\",\"priceCurrency\":\"EUR\"}}</script></head><body>"
                      "<form data-product_variations=\"[{&quot;attributes&quot;:{&quot;attribute_pa_gewicht&quot;:"
                      "&quot;1-kilo&quot;},&quot;display_price&quot;:12.5,&quot;variation_id&quot;:101}]\"></form>"
                      "<p>bei 10 kg = 2,95 &euro; pro kg</p><meta itemprop=\"price\" content=\"12,50\">";
    // Stopping 4096 bytes early leaves room for the last tile and the closing tags, so the page
    // stays below 2 MiB.
    while (page.size() < kPageBytes - 4096)
        page += "<li class=\"product-tile\"><a href=\"/p/1\"><span class=\"name\">Pop-Up Dumbells Fruit</span>"
                "<span class=\"price\">4,99 &euro;</span></a></li>\n<p>Ein fischiger Grundmix mit 30 % Fischmehl, "
                "ideal für Herbstboilies.</p>\n";
    return page + "</body></html>";
}

QByteArray repeated(const QByteArray &unit, qsizetype bytes)
{
    QByteArray page;
    page.reserve(bytes);
    // Adds whole units only and never exceeds the limit. The 40-byte option unit fits 26214 times
    // into 1 MiB, leaving 16 bytes unused. An empty unit would never end the loop.
    while (page.size() + unit.size() <= bytes)
        page += unit;
    return page;
}

void runAll(benchmark::State &state, const QByteArray &page)
{
    // The vector owns the adapters, so it has to live as long as the reference taken from it
    // below.
    const std::vector<std::unique_ptr<SupplierPriceAdapter>> adapters = createAdapters();
    const std::size_t index = std::size_t(state.range(0));
    // The arguments were counted from the registry, not from this vector. If the two differ in
    // length, the run is reported as an error instead of reading past the end.
    if (index >= adapters.size()) {
        state.SkipWithError("no adapter at this index");
        return;
    }
    const SupplierPriceAdapter &adapter = *adapters[index];
    for (auto _ : state) {
        // New outputs per iteration, so candidates do not pile up from one parse to the next. A
        // page the adapter refuses is timed like any other.
        SupplierPriceCandidates candidates;
        QString diagnostic;
        benchmark::DoNotOptimize(adapter.parse(page, candidates, diagnostic));
    }
    state.SetLabel(adapter.displayName().toStdString());
}

void adapterArgs(benchmark::internal::Benchmark *bench)
{
    // Apply calls this during registration, before main starts, so the registry must be usable
    // during static initialization. A new registry entry gets its runs without a change here.
    for (qsizetype i = 0; i < supplierPriceAdapterRegistry().size(); ++i)
        bench->Arg(int64_t(i));
    bench->Unit(benchmark::kMillisecond);
}

/** Every adapter at 1 and 2 MiB of the page. */
void adapterSizeArgs(benchmark::internal::Benchmark *bench)
{
    for (qsizetype i = 0; i < supplierPriceAdapterRegistry().size(); ++i) {
        // The order matters: runAll reads the adapter from range 0 and hostilePage the size from
        // range 1.
        bench->Args({int64_t(i), 1});
        bench->Args({int64_t(i), 2});
    }
    // The name MiB is also the one main gives the reporter, so change both together.
    bench->ArgNames({"adapter", "MiB"});
    bench->Unit(benchmark::kMillisecond);
}

/** `unit` repeated to the benchmark's size (its second argument, in MiB), built once per size. */
const QByteArray &hostilePage(const benchmark::State &state, const QByteArray &unit)
{
    // Shared by all benchmarks with a size argument and kept until the program ends: four units at
    // 1 and 2 MiB come to about 12 MiB. A map leaves existing entries in place when others are
    // added, so returned references stay valid.
    static std::map<std::pair<QByteArray, int64_t>, QByteArray> pages;
    const auto key = std::make_pair(unit, state.range(1));
    auto it = pages.find(key);
    if (it == pages.end())
        it = pages.emplace(key, repeated(unit, qsizetype(state.range(1)) * kMiB)).first;
    return it->second;
}

void BM_RealisticPage(benchmark::State &state)
{
    // Static, because this function is entered again for every adapter and the page need not be
    // rebuilt.
    static const QByteArray page = realisticPage();
    runAll(state, page);
}
BENCHMARK(BM_RealisticPage)->Apply(adapterArgs);

void BM_UnclosedOptions(benchmark::State &state)
{
    runAll(state, hostilePage(state, "<option class=\"variation\" value=\"x\">1 kg"));
}
BENCHMARK(BM_UnclosedOptions)->Apply(adapterSizeArgs);

void BM_LongAttribute(benchmark::State &state)
{
    // One attribute value of 1 MiB stands before the only price text, so a scan has to get past it
    // first.
    static const QByteArray page = "<div title=\"" + QByteArray(1024 * 1024, 'a') + "\"><p>bei 5 kg = 3,20 € pro kg</p>";
    runAll(state, page);
}
BENCHMARK(BM_LongAttribute)->Apply(adapterArgs);

void BM_DeepJson(benchmark::State &state)
{
    // Half a million arrays open and none closes, while the attribute itself is properly quoted. A
    // parser recursing once per level would go 500000 deep.
    static const QByteArray page = "<form data-product_variations='" + QByteArray(500000, '[') + "'></form>";
    runAll(state, page);
}
BENCHMARK(BM_DeepJson)->Apply(adapterArgs);

void BM_UnclosedScripts(benchmark::State &state)
{
    // Neither element ever closes, so a search for an end tag that restarts at each opening tag
    // would reach the end of the page every time.
    runAll(state, hostilePage(state, "<script>var a=1;<style>"));
}
BENCHMARK(BM_UnclosedScripts)->Apply(adapterSizeArgs);

void BM_UnclosedRows(benchmark::State &state)
{
    // Table rows, list entries, options and product blocks that never close.
    runAll(state, hostilePage(state, "<tr><td class=\"ctd_cname\">1 kg<li>CONF. 1 KG 4 &euro;<option value=\"1\">1 kg"
                                     "<div class=\"product-title\"><h3>Mais</h3><section class=\"ertekeles\">"
                                     "<div class=\"related\">"));
}
BENCHMARK(BM_UnclosedRows)->Apply(adapterSizeArgs);

void BM_UnclosedProductParts(benchmark::State &state)
{
    // Headings, price elements, JSON-LD blocks, drop-downs and tables that never close.
    runAll(state, hostilePage(state,
                              "<h1><script type=\"application/ld+json\">{\"price\":1<span class=\"current-price-value\">"
                              "<div class=\"product__current-price\"><select id=\"zawartosc\"><option selected>"
                              "<td class=\"ctd_price\"><td data-label=\"PREZZO\"><variant-radios><p class=\"price\">"
                              "<table class=\"parameter-table\"><bdi><span class=\"woocommerce-Price-amount\">"
                              "Lista dei modelli<table><form class=\"product\">"));
}
BENCHMARK(BM_UnclosedProductParts)->Apply(adapterSizeArgs);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("MiB");
    // The reporter passed here takes the place of the default console output and sees every
    // finished run.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the runs, as the ratios need both sizes of an adapter. The unit matches the
    // milliseconds set in adapterSizeArgs.
    reporter.printRatios("ms");
    benchmark::Shutdown();
    return 0;
}
