// A backup, its restore preview and the restore of 50 MB of data files: five
// files of 10 MB of JSON-like text, as a large recipe workspace and production
// log would be. Creation compresses everything; the preview reads and hashes
// every entry; the restore does the preview again, a safety backup of the same
// size, extraction, the second digest check and the replacements.
#include "support/BackupArchiveService.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kFileBytes = 10 * 1000 * 1000;

QByteArray jsonLikeText(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray text;
    text.reserve(kFileBytes + 128);
    text.append("[\n");
    while (text.size() < kFileBytes) {
        text.append("  {\"id\": \"");
        text.append(QByteArray::number(random.generate(), 16));
        text.append("\", \"grams\": ");
        text.append(QByteArray::number(random.bounded(100000) / 100.0));
        text.append(", \"note\": \"batch of the week\"},\n");
    }
    text.truncate(kFileBytes);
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
        const char *names[] = {"recipes_autosave.json", "recipe_lab_autosave.json", "recipes.json",
                               "production_log.json", "batches.json"};
        quint32 seed = 1;
        for (const char *name : names) {
            QFile file(context.dataDirectory + QLatin1Char('/') + QLatin1String(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(jsonLikeText(seed++));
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

} // namespace

BENCHMARK_MAIN();
