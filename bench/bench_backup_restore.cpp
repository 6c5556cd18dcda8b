// A backup, its restore preview and the restore of 50 MB of data files: five
// files of 10 MB of JSON records, as a large catalog, price store, recipe file,
// production log and batch history would be. Creation compresses everything; the preview reads and hashes
// every entry; the restore does the preview again, a safety backup of the same
// size, extraction, the second digest check and the replacements. The window
// runs each of them on the session's writer thread: the last two benchmarks
// measure its own event loop meanwhile (a 5 ms timer's longest gap, which
// includes the machine's scheduling delays on a busy host); the synchronous
// times above are what the window's thread was blocked for before.
//
// The generator's data folder at ×1 and ×2 (173 and 346 MB, the lot file 94 and
// 189 MB): a backup and a restore each, with how far the resident memory rose.
// Files are streamed in and out of the archive, so the rise stays near the largest
// file the restore checks, not the folder; the time grows with the data (2.0 per
// doubling is linear).
#include "BenchDataFolder.h"
#include "BenchKnowledge.h"
#include "BenchMain.h"
#include "BenchMemory.h"
#include "session/AppSession.h"
#include "session/BackupRestoreService.h"
#include "support/BackupArchiveService.h"
#include "support/LocalDataSafetyServices.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kFileBytes = 10 * 1000 * 1000;

// An array of records, or (`asObject`) an object holding one: a restore checks
// that each file still reads as its kind, and most data files are objects.
QByteArray jsonLikeText(quint32 seed, bool asObject)
{
    QRandomGenerator random(seed);
    QByteArray text;
    text.reserve(kFileBytes + 128);
    text.append(asObject ? "{\"entries\": [\n" : "[\n");
    while (text.size() < kFileBytes) {
        text.append("  {\"id\": \"");
        text.append(QByteArray::number(random.generate(), 16));
        text.append("\", \"grams\": ");
        text.append(QByteArray::number(random.bounded(100000) / 100.0));
        text.append(", \"note\": \"batch of the week\"},\n");
    }
    text.chop(2);
    text.append(asObject ? "\n]}\n" : "\n]\n");
    return text;
}

struct FiftyMegabytes
{
    QTemporaryDir root;
    BackupContext context;
    QString archive;

    FiftyMegabytes()
    {
        context = {root.filePath(QStringLiteral("data")), root.filePath(QStringLiteral("Backups")),
                   QStringLiteral("0.9.9.2"), QStringLiteral("bench")};
        QDir().mkpath(context.dataDirectory);
        const std::pair<const char *, bool> names[] = {{"ingredients.json", true},
                                                       {"supplier_price_intelligence.json", true},
                                                       {"recipes.json", true},
                                                       {"production_log.json", false},
                                                       {"batches.json", true}};
        quint32 seed = 1;
        for (const auto &[name, asObject] : names) {
            QFile file(context.dataDirectory + QLatin1Char('/') + QLatin1String(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(jsonLikeText(seed++, asObject));
        }
        archive = root.filePath(QStringLiteral("backup.zip"));
    }
};

void BM_CreateBackup(benchmark::State &state)
{
    FiftyMegabytes data;
    for (auto _ : state) {
        if (!BackupArchiveService::createBackup(data.context, data.archive).ok)
            state.SkipWithError("backup failed");
    }
    state.SetBytesProcessed(state.iterations() * 5 * kFileBytes);
}
BENCHMARK(BM_CreateBackup)->Unit(benchmark::kMillisecond);

void BM_PreviewRestore(benchmark::State &state)
{
    FiftyMegabytes data;
    if (!BackupArchiveService::createBackup(data.context, data.archive).ok) {
        state.SkipWithError("backup failed");
        return;
    }
    for (auto _ : state) {
        RestorePreview preview;
        if (!BackupArchiveService::previewRestore(data.context, data.archive, preview).ok)
            state.SkipWithError("preview failed");
    }
    state.SetBytesProcessed(state.iterations() * 5 * kFileBytes);
}
BENCHMARK(BM_PreviewRestore)->Unit(benchmark::kMillisecond);

void BM_ApplyRestore(benchmark::State &state)
{
    FiftyMegabytes data;
    if (!BackupArchiveService::createBackup(data.context, data.archive).ok) {
        state.SkipWithError("backup failed");
        return;
    }
    for (auto _ : state) {
        RestoreResult result;
        if (!BackupArchiveService::applyRestore(data.context, data.archive, result).ok)
            state.SkipWithError("restore failed");
        state.PauseTiming();
        QFile::remove(result.safetyBackupPath);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * 5 * kFileBytes);
}
BENCHMARK(BM_ApplyRestore)->Unit(benchmark::kMillisecond);

/** The window's side of a data-safety job: a session with its writer thread, the service over the 50 MB. */
struct WindowSide
{
    QTemporaryDir sessionFolder;
    AppSession session;
    std::unique_ptr<LocalDataSafetyServices> archives;
    std::unique_ptr<BackupRestoreService> service;

    explicit WindowSide(const BackupContext &context)
    {
        session.setDataDirectory(sessionFolder.path());
        session.runLoadStep(AppSession::LoadStage::ConnectStores);
        session.runLoadStep(AppSession::LoadStage::Finish);
        archives = std::make_unique<LocalDataSafetyServices>(context, session.persistenceManager());
        service = std::make_unique<BackupRestoreService>(session, *archives);
    }
};

/** Runs `start` (which calls its argument when the job is done) under a ticking event loop; the longest gap. */
double longestTickGapWhile(const std::function<void(const std::function<void()> &)> &start)
{
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QElapsedTimer clock;
    qint64 last_ns = 0;
    double longest_ms = 0;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now_ns = clock.nsecsElapsed();
        longest_ms = std::max(longest_ms, (now_ns - last_ns) / 1e6);
        last_ns = now_ns;
    });
    clock.start();
    tick.start();
    // The hand-over on this thread counts as a gap too.
    start([&loop] { loop.quit(); });
    loop.exec();
    return std::max(longest_ms, (clock.nsecsElapsed() - last_ns) / 1e6);
}

void BM_WindowThreadDuringBackup(benchmark::State &state)
{
    FiftyMegabytes data;
    WindowSide window(data.context);
    double longest_ms = 0;
    for (auto _ : state) {
        longest_ms = std::max(longest_ms, longestTickGapWhile([&](const std::function<void()> &done) {
            window.service->submitEverything();
            window.service->startBackup(data.archive, nullptr, [&state, done](const OperationStatus &status) {
                if (!status.ok)
                    state.SkipWithError("backup failed");
                done();
            });
        }));
    }
    state.counters["longest_tick_gap_ms"] = longest_ms;
}
BENCHMARK(BM_WindowThreadDuringBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_WindowThreadDuringRestore(benchmark::State &state)
{
    FiftyMegabytes data;
    if (!BackupArchiveService::createBackup(data.context, data.archive).ok) {
        state.SkipWithError("backup failed");
        return;
    }
    double longest_ms = 0;
    for (auto _ : state) {
        // A restore seals the session's writes: each one gets a window of its own.
        state.PauseTiming();
        auto window = std::make_unique<WindowSide>(data.context);
        state.ResumeTiming();
        QString safetyBackup;
        longest_ms = std::max(longest_ms, longestTickGapWhile([&](const std::function<void()> &done) {
            window->service->submitEverything();
            window->service->startRestore(data.archive, nullptr,
                                          [&](const OperationStatus &status, const RestoreResult &result) {
                                              if (!status.ok)
                                                  state.SkipWithError("restore failed");
                                              safetyBackup = result.safetyBackupPath;
                                              done();
                                          });
        }));
        state.PauseTiming();
        window.reset();
        QFile::remove(safetyBackup);
        state.ResumeTiming();
    }
    state.counters["longest_tick_gap_ms"] = longest_ms;
}
BENCHMARK(BM_WindowThreadDuringRestore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/** The generator's folder at `scale` in a temporary folder, written once per scale. */
struct BigFolder
{
    QTemporaryDir root;
    BackupContext context;
    QString archive;
    double dataBytes = 0;
    bool ok = false;
};

BigFolder &bigFolder(int scale)
{
    static IngredientCatalog catalog;
    static std::map<int, std::unique_ptr<BigFolder>> folders;
    std::unique_ptr<BigFolder> &folder = folders[scale];
    if (folder)
        return *folder;
    folder = std::make_unique<BigFolder>();
    if (catalog.isEmpty() && !loadBuiltInCatalog(&catalog))
        return *folder;
    folder->context = {folder->root.filePath(QStringLiteral("data")), folder->root.filePath(QStringLiteral("Backups")),
                       QStringLiteral("0.9.9.2"), QStringLiteral("bench")};
    folder->archive = folder->root.filePath(QStringLiteral("backup.zip"));
    {
        const bench::DataFolderFiles files =
            bench::serializeDataFolder(bench::makeDataFolder(catalog, scale, bench::kLotUsagesAtOne), catalog);
        folder->ok = bench::writeDataFolder(folder->context.dataDirectory, files);
        folder->dataBytes = double(files.recipes.size() + files.inventory.size() + files.lots.size()
                                   + files.productionLog.size() + files.batches.size());
    }
    malloc_trim(0);
    return *folder;
}

void BM_BigFolderBackup(benchmark::State &state)
{
    BigFolder &folder = bigFolder(int(state.range(0)));
    if (!folder.ok) {
        state.SkipWithError("folder not written");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        bool created = false;
        const bench::ReadFootprint footprint = bench::measureRead(
            [&] { return BackupArchiveService::createBackup(folder.context, folder.archive).ok; }, &created);
        if (!created)
            state.SkipWithError("backup failed");
        peak = std::max(peak, footprint.peakBytes);
    }
    state.counters["data_MB"] = folder.dataBytes / 1e6;
    state.counters["resident_rise_MB"] = peak / 1e6;
}
BENCHMARK(BM_BigFolderBackup)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

/**
 * The resident rise of a backup made as the window makes it: a session over the
 * generator's folder at `scale`, its production stores read as after the first
 * show, then the window's flush (`BackupRestoreService::submitEverything`) and
 * the backup job behind it, on the session's writer thread, until it reports.
 */
double windowBackupRise_MB(int scale, double *seconds)
{
    BigFolder &folder = bigFolder(scale);
    if (!folder.ok)
        return -1.0;
    // The generator writes no settings: without them a first start would stock the showcase recipes.
    if (!bench::writeWholeFile(folder.context.dataDirectory + QStringLiteral("/settings.json"),
                               R"({"schemaVersion": 1, "settings": {"showPrebuiltRecipes": false}})"))
        return -1.0;
    AppSession session;
    session.setDataDirectory(folder.context.dataDirectory);
    session.loadAll();
    if (session.productionRecords().isEmpty())
        return -1.0;
    LocalDataSafetyServices archives(folder.context, session.persistenceManager());
    BackupRestoreService service(session, archives);
    bool created = false;
    QElapsedTimer clock;
    clock.start();
    const bench::ReadFootprint footprint = bench::measureRead(
        [&] {
            QEventLoop loop;
            bool ok = false;
            service.submitEverything();
            service.startBackup(folder.archive, nullptr, [&](const OperationStatus &status) {
                ok = status.ok;
                loop.quit();
            });
            loop.exec();
            return ok;
        },
        &created);
    *seconds = clock.nsecsElapsed() / 1e9;
    QFile::remove(folder.archive);
    return created ? footprint.peakBytes / 1e6 : -1.0;
}

void BM_WindowBackupRise(benchmark::State &state)
{
    double rise1 = 0;
    double rise4 = 0;
    for (auto _ : state) {
        double seconds1 = 0;
        double seconds4 = 0;
        rise1 = windowBackupRise_MB(1, &seconds1);
        rise4 = windowBackupRise_MB(4, &seconds4);
        if (rise1 < 0 || rise4 < 0) {
            state.SkipWithError("a backup failed");
            return;
        }
        state.SetIterationTime(seconds1 + seconds4);
    }
    state.counters["resident_rise_MB_x1"] = rise1;
    state.counters["resident_rise_MB_x4"] = rise4;
    state.counters["ratio_x4_to_x1"] = rise1 > 0 ? rise4 / rise1 : 0.0;
}
BENCHMARK(BM_WindowBackupRise)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_BigFolderRestore(benchmark::State &state)
{
    BigFolder &folder = bigFolder(int(state.range(0)));
    if (!folder.ok || !BackupArchiveService::createBackup(folder.context, folder.archive).ok) {
        state.SkipWithError("backup failed");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        RestoreResult result;
        bool restored = false;
        const bench::ReadFootprint footprint = bench::measureRead(
            [&] { return BackupArchiveService::applyRestore(folder.context, folder.archive, result).ok; }, &restored);
        if (!restored)
            state.SkipWithError("restore failed");
        peak = std::max(peak, footprint.peakBytes);
        state.PauseTiming();
        QFile::remove(result.safetyBackupPath);
        state.ResumeTiming();
    }
    state.counters["data_MB"] = folder.dataBytes / 1e6;
    state.counters["resident_rise_MB"] = peak / 1e6;
}
BENCHMARK(BM_BigFolderRestore)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runCoreBenchmarks(argc, argv);
}
