// Reading a fetched product page without a shop adapter. Lazy element patterns
// looked for a closing tag again from every opening tag, so pages of unclosed
// tags cost quadratic time; the element scans remember how far they looked.
// Goal: a realistic 2 MiB page and each adversarial page well under 100 ms.
#include "prices/extraction/StructuredWebExtraction.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kPageBytes = 2 * 1024 * 1024;

/** A shop page of about 2 MiB: JSON-LD, a variant drop-down, radio packs, product grid and filler text. */
QByteArray realisticPage()
{
    QByteArray page = "<!DOCTYPE html><html><head><title>Boilie Mix</title>"
                      "<script type=\"application/ld+json\">{\"@type\":\"Product\",\"name\":\"Boilie Mix 1kg\","
                      "\"sku\":\"BM-1\",\"offers\":{\"@type\":\"Offer\",\"price\":\"12,90\",\"priceCurrency\":\"EUR\"}}"
                      "</script></head><body><select name=\"size\">"
                      "<option value=\"1\" data-price=\"12,90\">1 kg</option>"
                      "<option value=\"5\" data-price=\"55,00\">5 kg</option></select>"
                      "<label><input type=\"radio\" title=\"10 kg\"> 99,00 €</label>";
    int tile = 0;
    while (page.size() < kPageBytes - 4096) {
        page += "<li class=\"product-tile\"><a href=\"/p/" + QByteArray::number(tile)
                + "\"><img src=\"/img/p.jpg\" alt=\"Pop-Up\"><span class=\"name\">Pop-Up Dumbells Fruit</span>"
                  "<span class=\"price\">4,99 €</span></a></li>\n<p>Ein fischiger Grundmix mit 30 % Fischmehl, "
                  "ideal für Herbstboilies und lange Ansitze am großen See.</p>\n";
        ++tile;
    }
    page += "</body></html>";
    return page;
}

QByteArray repeated(const QByteArray &unit, qsizetype times, const QByteArray &tail = {})
{
    QByteArray page;
    page.reserve(unit.size() * times + tail.size());
    for (qsizetype i = 0; i < times; ++i)
        page += unit;
    return page + tail;
}

void runPage(benchmark::State &state, const QByteArray &page)
{
    for (auto _ : state) {
        SupplierPriceExtractionResult result = SupplierPriceExtraction::extractStructuredWeb(page);
        benchmark::DoNotOptimize(result);
    }
    state.counters["pageBytes"] = double(page.size());
}

void BM_RealisticPage(benchmark::State &state)
{
    static const QByteArray page = realisticPage();
    runPage(state, page);
}
BENCHMARK(BM_RealisticPage)->Unit(benchmark::kMillisecond);

void BM_UnclosedOptions(benchmark::State &state)
{
    static const QByteArray page = repeated("<option data-price=\"1\">1 kg", 50000);
    runPage(state, page);
}
BENCHMARK(BM_UnclosedOptions)->Unit(benchmark::kMillisecond);

void BM_UnclosedLabels(benchmark::State &state)
{
    // 200 unclosed labels, then a page worth of text none of them ever closes in.
    static const QByteArray page =
        repeated("<label><input type=\"radio\" title=\"1 kg\"> 5 €", 200, QByteArray(kPageBytes - 12000, 'x'));
    runPage(state, page);
}
BENCHMARK(BM_UnclosedLabels)->Unit(benchmark::kMillisecond);

void BM_LongAttribute(benchmark::State &state)
{
    static const QByteArray page = "<div data-product=\"" + QByteArray(1024 * 1024, '{') + "\"></div><option title=\""
                                   + QByteArray(900 * 1024, 'a') + "\" data-price=\"2\">1 kg</option>";
    runPage(state, page);
}
BENCHMARK(BM_LongAttribute)->Unit(benchmark::kMillisecond);

void BM_UnclosedScripts(benchmark::State &state)
{
    static const QByteArray page = repeated("<script type=\"application/ld+json\">{\"@type\":\"Product\"", 38000);
    runPage(state, page);
}
BENCHMARK(BM_UnclosedScripts)->Unit(benchmark::kMillisecond);

void BM_UnclosedDataProduct(benchmark::State &state)
{
    static const QByteArray page = repeated(" data-product=\"{", 120000);
    runPage(state, page);
}
BENCHMARK(BM_UnclosedDataProduct)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
