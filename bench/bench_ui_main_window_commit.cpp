// A batch commit as the window makes it, over a bait maker's data folder of a few
// years (BenchDataFolder.h: ×1 is 10,000 batches and production runs, its lots mostly
// past their dates), ×1 and ×4 in one run: the Production Log opened first, as a user
// who looks at the last runs before the next batch (its table shares the log and the
// history the commit appends to), then the Commit Batch click on the Batches tab,
// every box it opens answered as a user who reads it (the confirmation, the lot
// choice as suggested, its warnings), until the writer thread has written the change
// and the window has been quiet long enough to give freed memory back.
//
//   bench_ui_main_window_commit                 ×1 and ×4
//   bench_ui_main_window_commit --scales=1,2,4  the sizes to run
//
// Counters: "residentRiseMB", what the process holds after the commit above what it
// held before the click; "peakRiseMB", how far the resident memory rose on the way;
// "filesMB", the data files' size; "longestStallMs", the longest wait of a 5 ms timer
// on the window's thread past its interval from the click to the end; "commitCpuMs",
// the window thread's CPU from the click until the commit is handed to the writer (the
// boxes drawn and answered included): the window's own wait for a commit, which must
// not grow with the history; "boxes", the boxes the commit opened. Goals at every size:
// a resident rise ≤ 50 MB, a peak rise ≤ the files' size + 100 MB, no stall over 50 ms.
// The ratios ×4 to ×1 are printed for the rise, the peak and the window's CPU. The
// program exits with 1 when a goal is missed.
#include "BenchDataFolder.h"
#include "BenchKnowledge.h"
#include "BenchScales.h"
#include "BenchSettle.h"
#include "BenchStallProbe.h"
#include "BenchWidgets.h"
#include "BenchWindowSession.h"
#include "app/ui/MainWindow.h"
#include "platform/HeapRelease.h"
#include "storage/PersistenceManager.h"
#include "ui/production/BatchesTab.h"

#include "../tests/support/ResidentPeak.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr double kResidentRiseGoalMB = 50.0;
constexpr double kPeakAboveFilesGoalMB = 100.0;
using bench::kStallGoalMs;
// Longer than the window's wait before it gives freed heap pages back.
constexpr int kGiveBackQuietMs = 4000;
constexpr double kMB = 1024.0 * 1024.0;

IngredientCatalog g_catalog;
QList<int> g_scales{1, 4};

struct CommitFigures
{
    double residentRiseMB = 0.0;
    double peakRiseMB = 0.0;
    double filesMB = 0.0;
    double longestStallMs = 0.0;
    double commitCpuMs = 0.0;
    int boxes = 0;
};
std::map<int, CommitFigures> g_figures;

double residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    return 0.0;
}

/** Answers every box as a user who reads it and goes on: Yes or OK, the lot choice as suggested. */
struct CommitBoxAnswerer
{
    QTimer timer;
    int boxes = 0;
    QList<QPointer<QWidget>> m_answered;

    CommitBoxAnswerer()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            // A dialog whose answer opens boxes of its own is active again while it closes: answered once.
            if (std::any_of(m_answered.cbegin(), m_answered.cend(),
                            [modal](const QPointer<QWidget> &answered) { return answered == modal; }))
                return;
            m_answered.append(modal);
            ++boxes;
            // Answered from the event loop, not from this timer: an answer may open the next box.
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                for (QAbstractButton *button : box->buttons()) {
                    const QMessageBox::ButtonRole role = box->buttonRole(button);
                    if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) {
                        QTimer::singleShot(0, button, [button] { button->click(); });
                        return;
                    }
                }
                QTimer::singleShot(0, box, [box] { box->reject(); });
            } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
            }
        });
        timer.start(10);
    }
};

void commitOverDataFolder(benchmark::State &state, int scale)
{
    QTemporaryDir dir;
    AppSession session;
    double filesBytes = 0.0;
    {
        const bench::DataFolderFiles files =
            bench::serializeDataFolder(bench::makeDataFolder(g_catalog, scale), g_catalog);
        filesBytes = double(files.totalBytes());
        if (!dir.isValid() || !bench::writeDataFolder(dir.path(), files)) {
            state.SkipWithError("the data folder was not written");
            return;
        }
    }
    bench::loadSessionForWindow(session, dir.path());
    if (session.batchHistory().isEmpty() || session.myRecipeFamilies().isEmpty()) {
        state.SkipWithError("the data folder was not read");
        return;
    }
    session.flushPending();
    CommitFigures figures;
    figures.filesMB = filesBytes / kMB;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow>(&session, nullptr, nullptr);
        // Closes the first show's boxes until the click: a notice raised once the stores are
        // read (on a pool thread, later on a loaded machine) and the welcome after it come
        // late now and then, and a box left open there would hold the run for ever.
        auto boxCloser = std::make_unique<bench::FirstShowBoxCloser>();
        window->prepareFirstShow();
        window->finalShow();
        window->tabs()->setCurrentIndex(MainWindow::ProductionLogTab);
        bench::settle(bench::kSwitchQuietMs);
        window->tabs()->setCurrentIndex(MainWindow::BatchesTab);
        bench::settle(bench::kSwitchQuietMs);
        BatchesTab *batches = window->batchesTab();
        auto *recipe = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
        recipe->setCurrentIndex(recipe->count() > 1 ? 1 : 0);
        batches->findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"))->setValue(2.0);
        bench::settle(bench::kSwitchQuietMs);
        bench::settleFor(kGiveBackQuietMs);
        boxCloser.reset();
        const qsizetype before = session.batchHistory().size();
        const double residentBefore = residentBytes();
        const TestSupport::ResidentPeak peak;
        state.ResumeTiming();

        bench::StallProbe stalls;
        CommitBoxAnswerer answerer;
        QElapsedTimer clock;
        clock.start();
        stalls.start();
        const double gui0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        // The click returns once the boxes it opened were answered in their own loops and the
        // change was handed to the writer thread.
        batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton"))->click();
        figures.commitCpuMs = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui0;
        while ((session.batchHistory().size() == before || session.persistenceManager()->hasWritesInFlight())
               && clock.elapsed() < 120000)
            bench::settleFor(20);
        const bool committed = session.batchHistory().size() == before + 1;
        bench::settle(bench::kSwitchQuietMs);
        figures.longestStallMs = stalls.stop();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        figures.peakRiseMB = peak.riseBytes() / kMB;
        answerer.timer.stop();
        figures.boxes = answerer.boxes;
        // The window gives freed pages back once it has been quiet: what stays after that is held.
        bench::settleFor(kGiveBackQuietMs);
        figures.residentRiseMB = (residentBytes() - residentBefore) / kMB;
        window->hide();
        window.reset();
        state.ResumeTiming();
        if (!committed) {
            state.SkipWithError("the batch was not committed");
            return;
        }
    }
    g_figures[scale] = figures;
    state.counters["residentRiseMB"] = figures.residentRiseMB;
    state.counters["peakRiseMB"] = figures.peakRiseMB;
    state.counters["filesMB"] = figures.filesMB;
    state.counters["longestStallMs"] = figures.longestStallMs;
    state.counters["commitCpuMs"] = figures.commitCpuMs;
    state.counters["boxes"] = figures.boxes;
}

} // namespace

int main(int argc, char **argv)
{
    // The heap set up as the program's own start sets it, before anything allocates: the
    // resident figures are the ones a user's session has.
    HeapRelease::keepLargeBlocksOutOfTheHeap();
    HeapRelease::shareArenasBetweenThreads();
    HeapRelease::endIdlePoolThreadsSoon(*QThreadPool::globalInstance());
    if (!bench::takeScalesArgument(argc, argv, g_scales))
        return 2;
    return runWidgetBenchmarks(argc, argv, [] {
        if (!loadBuiltInCatalogAndKnowledge(&g_catalog) || g_catalog.isEmpty())
            return 1;
        for (int scale : std::as_const(g_scales)) {
            benchmark::RegisterBenchmark(("BM_WindowCommitOverDataFolder/scale:" + std::to_string(scale)).c_str(),
                                         commitOverDataFolder, scale)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RunSpecifiedBenchmarks();
        int status = 0;
        const auto first = g_figures.find(g_scales.first());
        for (const auto &[scale, at] : g_figures) {
            const bool met = at.residentRiseMB <= kResidentRiseGoalMB
                             && at.peakRiseMB <= at.filesMB + kPeakAboveFilesGoalMB && at.longestStallMs <= kStallGoalMs;
            std::printf("commit ×%d: resident rise %.0f MB (goal ≤ %.0f), peak rise %.0f MB (goal ≤ %.0f, the files "
                        "%.0f MB + %.0f), longest stall %.1f ms (goal ≤ %.0f), %d boxes: %s\n",
                        scale, at.residentRiseMB, kResidentRiseGoalMB, at.peakRiseMB, at.filesMB + kPeakAboveFilesGoalMB,
                        at.filesMB, kPeakAboveFilesGoalMB, at.longestStallMs, kStallGoalMs, at.boxes,
                        met ? "met" : "missed");
            if (first != g_figures.end() && scale != first->first && first->second.peakRiseMB > 0.0)
                std::printf("commit ×%d to ×%d: resident rise ratio %.2f, peak rise ratio %.2f, the window's CPU "
                            "%.0f / %.0f ms, ratio %.2f\n",
                            scale, first->first,
                            first->second.residentRiseMB != 0.0 ? at.residentRiseMB / first->second.residentRiseMB : 0.0,
                            at.peakRiseMB / first->second.peakRiseMB, at.commitCpuMs, first->second.commitCpuMs,
                            first->second.commitCpuMs > 0.0 ? at.commitCpuMs / first->second.commitCpuMs : 0.0);
            status = met ? status : 1;
        }
        return status;
    });
}
