// Functional knowledge on a generated corpus the size of the complete one (516 technical
// and 516 plain records, German overlays for every text): the first use of the access
// layer, which parses both stores and runs the stale check, and the catalog's technical
// presentation in German.
#include "BenchMemory.h"
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainPresenter.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainStore.h"
#include "analysis/functional/IngredientFunctionalKnowledgePresenter.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "core/DisplayLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Writes a synthetic knowledge corpus into a temporary folder, points the resource root at it and
// times loading and presenting it. The order matters: main writes the files and sets the root
// before a benchmark runs, and the cold benchmark is registered first because the stores are
// process-wide instances that later calls find loaded. The presenters are then asked for the
// generated ids in turn. Texts, paths and digests are all derived from technicalRecord(), so the
// stores see a consistent set.
constexpr int kRecords = 516;

// Pads the number to three digits, so 7 gives ingredient_007_meal and the last record is
// ingredient_515_meal. All cross-references are built through this function and so hit existing
// records.
QString recordId(int i)
{
    return QStringLiteral("ingredient_%1_meal").arg(i, 3, 10, QLatin1Char('0'));
}

/** A sentence of about 200 characters that mentions another ingredient now and then. */
QString sentence(int record, int part)
{
    // The part number and the record id make each text unique in the corpus as long as a record
    // doesn't use a part twice. Equal texts would give equal digests.
    QString s = QStringLiteral("Part %1 of %2 says how this ingredient behaves in a bait dough, during the boil "
                               "and in the finished bait, with enough words to be realistic.")
                    .arg(part)
                    .arg(recordId(record));
    // With the part numbers technicalRecord() uses, this hits 0, 12, 21, 30, 60 and 63, so 6 of a
    // record's 18 texts carry a reference. The modulo wraps record 515 to record 0.
    if (part % 3 == 0)
        s += QStringLiteral(" Compare {{ingredient:%1}} for the difference.").arg(recordId((record + 1) % kRecords));
    return s;
}

// Shared shape of the four effect and use sections. Their text sits one level down, which is why
// their paths end in ".summary".
QJsonObject summary(const QString &text)
{
    return QJsonObject{{QStringLiteral("summary"), text}, {QStringLiteral("applicability"), QStringLiteral("APPLICABLE")},
                       {QStringLiteral("evidence"), QJsonObject{{QStringLiteral("sourceClass"), QStringLiteral("BaitIndustryPractice")},
                                                                {QStringLiteral("confidence"), QStringLiteral("Medium")}}}};
}

// Builds one record with 18 texts. Each group has its own range of part numbers (0-2, 10-12,
// 20-22, 30-31, 40-41, 50, 60-63), so no two texts are alike. A text added or removed here needs
// the same change in kTechnicalPaths.
QJsonObject technicalRecord(int i)
{
    QJsonArray functions, mechanisms, limitations, comparisons;
    for (int k = 0; k < 3; ++k) {
        functions.append(sentence(i, k));
        mechanisms.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("m%1").arg(k)},
                                      {QStringLiteral("summary"), sentence(i, 10 + k)},
                                      {QStringLiteral("mechanismClass"), QStringLiteral("COMPOSITION")}});
        limitations.append(sentence(i, 20 + k));
    }
    for (int k = 0; k < 2; ++k) {
        // Points two and three records ahead, with wrap-around: record 515 is compared with 1 and
        // 2, never with itself.
        comparisons.append(QJsonObject{{QStringLiteral("otherIngredientId"), recordId((i + k + 2) % kRecords)},
                                       {QStringLiteral("summary"), sentence(i, 30 + k)},
                                       {QStringLiteral("note"), sentence(i, 40 + k)}});
    }
    return QJsonObject{
        {QStringLiteral("id"), recordId(i)},
        {QStringLiteral("knowledgeStatus"), QStringLiteral("CURATED_KNOWLEDGE")},
        {QStringLiteral("identity"), QJsonObject{{QStringLiteral("shortDefinition"), sentence(i, 50)}}},
        {QStringLiteral("primaryFunctions"), functions},
        {QStringLiteral("mechanisms"), mechanisms},
        {QStringLiteral("practicalUses"), summary(sentence(i, 60))},
        {QStringLiteral("doughEffects"), summary(sentence(i, 61))},
        {QStringLiteral("cookingEffects"), summary(sentence(i, 62))},
        {QStringLiteral("finishedBaitEffects"), summary(sentence(i, 63))},
        {QStringLiteral("limitations"), limitations},
        {QStringLiteral("comparisons"), comparisons},
    };
}

// One path for each of the 18 texts of technicalRecord(), in the syntax that technicalTextAtPath
// reads. The order counts too, since writeCorpus() picks the sources of the plain units by index.
const QStringList kTechnicalPaths{
    QStringLiteral("identity.shortDefinition"), QStringLiteral("primaryFunctions[0]"), QStringLiteral("primaryFunctions[1]"),
    QStringLiteral("primaryFunctions[2]"), QStringLiteral("mechanisms[0].summary"), QStringLiteral("mechanisms[1].summary"),
    QStringLiteral("mechanisms[2].summary"), QStringLiteral("practicalUses.summary"), QStringLiteral("doughEffects.summary"),
    QStringLiteral("cookingEffects.summary"), QStringLiteral("finishedBaitEffects.summary"), QStringLiteral("limitations[0]"),
    QStringLiteral("limitations[1]"), QStringLiteral("limitations[2]"), QStringLiteral("comparisons[0].summary"),
    QStringLiteral("comparisons[0].note"), QStringLiteral("comparisons[1].summary"), QStringLiteral("comparisons[1].note")};

// Makes the parent folder first, because the overlays go into subfolders that don't exist yet.
// Returns false when the file can't be opened or nothing is written.
bool writeJson(const QString &path, const QJsonObject &root)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) > 0;
}

/** Writes the corpus in the resource layout, digests made by the program's own functions. */
bool writeCorpus(const QString &root)
{
    using Plain = IngredientFunctionalKnowledgePlainStore;
    // Four roots keyed by record id: the two English stores and the German overlay of each. One
    // pass fills them together, because the plain and German parts need digests of the record just
    // made.
    QJsonObject technical, plain, technicalDe, plainDe;
    for (int i = 0; i < kRecords; ++i) {
        const QString id = recordId(i);
        const QJsonObject record = technicalRecord(i);
        technical.insert(id, record);

        QJsonObject technicalUnits;
        for (const QString &path : kTechnicalPaths) {
            // Reads the English text back out of the record by its path, so the digest covers the
            // text found at that path and not a separately built copy.
            const QString english = Plain::technicalTextAtPath(record, path);
            technicalUnits.insert(path, QJsonObject{{QStringLiteral("text"), QStringLiteral("DE: ") + english},
                                                    {QStringLiteral("sourceSha256"), Plain::textDigest(english)}});
        }
        technicalDe.insert(id, QJsonObject{{QStringLiteral("units"), technicalUnits}});

        QJsonObject units, unitsDe;
        const QStringList keys = IngredientFunctionalKnowledge::plainUnitKeys();
        for (int k = 0; k < keys.size(); ++k) {
            // Each plain unit cites two neighbouring paths, three further on for each key: k = 2
            // takes entries 6 and 7, mechanisms[2].summary and practicalUses.summary. With 18
            // paths, k = 6 starts again at entries 0 and 1.
            const QStringList paths{kTechnicalPaths.at((k * 3) % kTechnicalPaths.size()),
                                    kTechnicalPaths.at((k * 3 + 1) % kTechnicalPaths.size())};
            const QString text = QStringLiteral("• Plain answer %1 for %2\n• A second line").arg(k).arg(id);
            // Two links of a chain: the plain unit stores a digest of its technical sources, while
            // its German unit below stores a digest of the plain English text. Swapping them would
            // make the texts look out of date.
            units.insert(keys.at(k), QJsonObject{{QStringLiteral("text"), text},
                                                 {QStringLiteral("sourcePaths"), QJsonArray::fromStringList(paths)},
                                                 {QStringLiteral("sourceSha256"), Plain::sourceDigest(record, paths)}});
            unitsDe.insert(keys.at(k), QJsonObject{{QStringLiteral("text"), QStringLiteral("DE: ") + text},
                                                   {QStringLiteral("sourceSha256"), Plain::textDigest(text)}});
        }
        const QStringList comparisonPaths{QStringLiteral("comparisons[0].summary")};
        const QString comparisonText = QStringLiteral("Plainly different from the next one.");
        // Names the same other ingredient as comparisons[0] of the technical record, (i + 2) %
        // kRecords, which is also the path it cites.
        const QJsonArray compared{QJsonObject{{QStringLiteral("otherIngredientId"), recordId((i + 2) % kRecords)},
                                              {QStringLiteral("text"), comparisonText},
                                              {QStringLiteral("sourcePaths"), QJsonArray::fromStringList(comparisonPaths)},
                                              {QStringLiteral("sourceSha256"), Plain::sourceDigest(record, comparisonPaths)}}};
        // In the plain store the comparison is an array beside the units; in the overlay it is one
        // more flat unit whose key spells out the path.
        unitsDe.insert(QStringLiteral("comparedWith[0].text"),
                       QJsonObject{{QStringLiteral("text"), QStringLiteral("DE: ") + comparisonText},
                                   {QStringLiteral("sourceSha256"), Plain::textDigest(comparisonText)}});
        plain.insert(id, QJsonObject{{QStringLiteral("units"), units}, {QStringLiteral("comparedWith"), compared}});
        plainDe.insert(id, QJsonObject{{QStringLiteral("units"), unitsDe}});
    }
    // Wraps translated records in the overlay header. `source` repeats the schemaId of the store
    // being translated, so a renamed schema has to change in both places.
    const auto overlay = [](const char *schema, const char *source, const QJsonObject &records) {
        return QJsonObject{{QStringLiteral("schemaVersion"), 1}, {QStringLiteral("schema"), QLatin1String(schema)},
                           {QStringLiteral("locale"), QStringLiteral("de")}, {QStringLiteral("sourceSchema"), QLatin1String(source)},
                           {QStringLiteral("records"), records}};
    };
    // The && chain stops at the first file that fails, and main then gives up before any benchmark
    // runs.
    return writeJson(root + QStringLiteral("/ingredient_functional_knowledge.json"),
                     QJsonObject{{QStringLiteral("schemaVersion"), 1}, {QStringLiteral("schemaId"), QStringLiteral("qvn_ifk_v1")},
                                 {QStringLiteral("records"), technical}})
        && writeJson(root + QStringLiteral("/ingredient_functional_knowledge_plain.json"),
                     QJsonObject{{QStringLiteral("schemaVersion"), 1},
                                 {QStringLiteral("schemaId"), QStringLiteral("qvn_ifk_plain_v1")},
                                 {QStringLiteral("records"), plain}})
        && writeJson(root + QStringLiteral("/ifk_i18n/ifk_de.json"), overlay("qvn_ifk_i18n_v1", "qvn_ifk_v1", technicalDe))
        && writeJson(root + QStringLiteral("/ifk_plain_i18n/ifk_plain_de.json"),
                     overlay("qvn_ifk_plain_i18n_v1", "qvn_ifk_plain_v1", plainDe));
}

const DisplayLanguage kGerman = displayLanguageOf(QStringLiteral("de"));

// The static keeps the folder until the program exits, when its destructor removes it. Callers
// borrow the pointer and must not delete it.
QTemporaryDir *corpusDir()
{
    static QTemporaryDir dir;
    return &dir;
}

// Only the very first call is cold: one iteration measures it. The first recipe's advice
// makes this call before the window first shows, so its resident peak is the start's:
// `peakToHeld` is how far the resident memory rose against what the stores keep (a parse
// tree of a whole file beside the records was several times them), `peakToFiles` the
// rise against the two files' bytes.
void BM_IsAvailableFromCold(benchmark::State &state)
{
    bench::ReadFootprint footprint;
    for (auto _ : state) {
        bool available = false;
        // The lambda is the measured read; its result comes back through `available`, the memory
        // figures through the return value.
        footprint = bench::measureRead([] { return IngredientFunctionalKnowledge::instance().isAvailable(); }, &available);
        if (!available)
            state.SkipWithError("the generated corpus did not load");
        benchmark::DoNotOptimize(available);
    }
    // Counts just the two English files. As an example, a rise of 12 MB over files of 6 MB
    // together gives a peakToFiles of 2.
    const QString root = corpusDir()->path();
    const double files = double(QFileInfo(root + QStringLiteral("/ingredient_functional_knowledge.json")).size()
                                + QFileInfo(root + QStringLiteral("/ingredient_functional_knowledge_plain.json")).size());
    state.counters["records"] = IngredientFunctionalKnowledgeStore::instance().recordCount();
    state.counters["peakRiseMB"] = footprint.peakBytes / (1024.0 * 1024.0);
    state.counters["heldMB"] = footprint.heldBytes / (1024.0 * 1024.0);
    // A held size of zero or less would make the ratio meaningless, so it is reported as 0.
    state.counters["peakToHeld"] = footprint.heldBytes > 0.0 ? footprint.peakBytes / footprint.heldBytes : 0.0;
    state.counters["peakToFiles"] = files > 0.0 ? footprint.peakBytes / files : 0.0;
}
// Must stay the first registration: benchmarks run in that order, and one placed before it could
// load the stores and leave nothing cold to measure.
BENCHMARK(BM_IsAvailableFromCold)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same work repeated: both parses and the stale check of every plain text.
void BM_LoadStoresWithStaleCheck(benchmark::State &state)
{
    const QString root = corpusDir()->path();
    for (auto _ : state) {
        // Calls load() on the stores directly, since isAvailable() is measured above for its first
        // use and this loop needs the parse in each iteration.
        const OperationStatus technical = IngredientFunctionalKnowledgeStore::instance().load(
            root + QStringLiteral("/ingredient_functional_knowledge.json"));
        const OperationStatus plain = IngredientFunctionalKnowledgePlainStore::instance().load(
            root + QStringLiteral("/ingredient_functional_knowledge_plain.json"));
        // Leaves the loop on a failed load, so the stale check doesn't run on incomplete stores.
        if (!technical || !plain) {
            state.SkipWithError("the generated corpus did not load");
            break;
        }
        // Comes after both loads, because the digests in the plain units were taken over texts of
        // the technical records.
        IngredientFunctionalKnowledgePlainStore::instance().markStaleUnits();
    }
}
BENCHMARK(BM_LoadStoresWithStaleCheck)->Unit(benchmark::kMillisecond);

void BM_PresentForCatalogGerman(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        // Walks through the ids, so a record comes up again only after 516 calls and the time is
        // an average over different records.
        const IngredientKnowledgePresentation p =
            IngredientFunctionalKnowledgePresenter::presentForCatalog(recordId(i++ % kRecords), kGerman);
        // hasContent is tested first, so first() isn't reached without content. writeCorpus() puts
        // "DE: " before each German text, so an English fallback would fail here rather than be
        // timed as German.
        if (!p.hasContent || !p.sections.first().items.first().startsWith(QLatin1String("DE: ")))
            state.SkipWithError("no German presentation");
        benchmark::DoNotOptimize(p.sections.size());
    }
}
BENCHMARK(BM_PresentForCatalogGerman)->Unit(benchmark::kMillisecond);

void BM_PlainPresentGerman(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        const IngredientKnowledgePresentation p =
            IngredientFunctionalKnowledgePlainPresenter::present(recordId(i++ % kRecords), kGerman);
        // Using the section count keeps the compiler from dropping the call as unused.
        benchmark::DoNotOptimize(p.sections.size());
    }
}
BENCHMARK(BM_PlainPresentGerman)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Without a complete corpus the timings would mean nothing, so the program exits with 1 before
    // the benchmarks start.
    if (!corpusDir()->isValid() || !writeCorpus(corpusDir()->path()))
        return 1;
    // Has to precede the first use of the knowledge, or the cold benchmark would not read the
    // generated files.
    FunctionalKnowledgeFiles::setResourceRoot(corpusDir()->path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
