// A long working session in the real window, as a bait maker spends an afternoon: the
// same round of work again and again (amount edits, batch commits, a walk over every
// tab, an optimizer preview, a label PDF, a CSV export, a theme and a language picked),
// and what the process holds afterwards. A session that only works must not keep
// growing: after `rounds` and again after four times as many, the resident memory,
// the threads and the open files are read, and the growth per round between the two
// is what stays behind each round (0 when caches are bounded and every thread and file
// a round opens is given back). Offscreen, over a fresh data folder. Beside them, what
// the analysis caches weigh their entries at (once full they stay at their budget) and
// the share of their look-ups that found an entry, before and after they are full: a
// bound that is too tight shows as a lower share in the later rounds.
//   bench_ui_long_session --leave-out=label,optimizer   (those two left out of every round)
// `BM_WorkingDay` is the day the real window was measured over: step after step, four amount
// edits, four tab switches, a batch commit, a label PDF and an optimizer preview, each through
// the window's own buttons and boxes, on the X server of DISPLAY when there is one (as the
// user's window is drawn; offscreen else). It gives the resident memory and the heap kept per
// 100 operations after the first step, the resident pages of the window thread's malloc
// arena at the two reads (what the holes among its blocks keep besides them), the threads and
// open files at the start and the end, the share of the two analysis caches' look-ups over the
// day that found an entry, and `dayFlat` (1 when it is flat: at most 1 MB kept per 100
// operations, threads and files back to their count); the program exits with 1 when a day was
// not flat.
#include "BenchMemory.h"
#include "BenchWidgets.h"
#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "support/ui/JourneyWindow.h"
#include "platform/AppDataPaths.h"
#include "platform/HeapRelease.h"
#include "platform/IdleHeapRelease.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/insightstab/OptimizationPreviewDialog.h"
#include "ui/inventory/InventoryTab.h"
#include "ui/common/OptimizationProgressButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

/**
 * What the process holds: resident memory, the heap in use, threads and open files.
 * The resident figure moves by a few MB with where the heap's free holes fall; the
 * heap in use is what is held.
 */
struct Footprint
{
    double residentMB = 0.0;
    /**
     * The resident pages of the window thread's malloc arena (the `[heap]` mapping): beside the
     * heap in use, what the holes between its live blocks keep resident.
     */
    double mainArenaResidentMB = 0.0;
    double heapMB = 0.0;
    int threads = 0;
    int openFiles = 0;
    /** How long one release of the heap's freed pages took here, as the window's pause makes it. */
    double releaseMs = 0.0;
    /** What the analysis caches weigh their entries at (the user's analyses, the advice's copies). */
    double analysisCacheMB = 0.0;
    double simulationCacheMB = 0.0;
    /** The look-ups the two caches answered so far, found and not. */
    InsightCache::Lookups analysisLookups;
    InsightCache::Lookups simulationLookups;
};

/** The share of the look-ups between `from` and `to` that found their entry; 0 without any. */
double hitRate(const InsightCache::Lookups &from, const InsightCache::Lookups &to)
{
    const double hits = double(to.hits - from.hits);
    const double asked = hits + double(to.misses - from.misses);
    return asked > 0.0 ? hits / asked : 0.0;
}

Footprint footprint()
{
    Footprint now;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                now.residentMB = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
            else if (line.startsWith("Threads:"))
                now.threads = line.mid(8).trimmed().toInt();
        }
    }
    // Closed again before the open files are counted below.
    if (QFile maps(QStringLiteral("/proc/self/smaps")); maps.open(QIODevice::ReadOnly)) {
        // Read line by line into a buffer on the stack: a listing read whole, or its lines
        // copied, would leave pieces among the heap's blocks, the layout this figure is about.
        char line[512];
        bool inArena = false;
        while (maps.readLine(line, sizeof line) > 0) {
            // A mapping starts with its address range in lower-case hex, its fields with a capital.
            if (std::isdigit(uchar(line[0])) || std::islower(uchar(line[0])))
                inArena = std::strstr(line, "[heap]") != nullptr;
            else if (inArena && std::strncmp(line, "Rss:", 4) == 0)
                now.mainArenaResidentMB = std::strtod(line + 4, nullptr) / 1024.0;
        }
    }
    QElapsedTimer release;
    release.start();
    malloc_trim(0);
    now.releaseMs = double(release.nsecsElapsed()) / 1e6;
    now.heapMB = bench::heapInUse() / (1024.0 * 1024.0);
    // The listing itself holds one descriptor open while it reads.
    now.openFiles = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size()) - 1;
    now.analysisCacheMB = double(RecipeInsightsService::insightCache().bytes()) / (1024.0 * 1024.0);
    now.simulationCacheMB = double(RecipeInsightsService::simulationInsightCache().bytes()) / (1024.0 * 1024.0);
    now.analysisLookups = RecipeInsightsService::insightCache().lookups();
    now.simulationLookups = RecipeInsightsService::simulationInsightCache().lookups();
    return now;
}

// The operations `--leave-out=` names (edits, batches, walk, optimizer, label, csv, look),
// left out of every round: what the others alone leave behind.
QStringList g_leftOut;

// Optimizer previews read and closed so far.
int g_previewsClosed = 0;

// The buttons a user who goes ahead with the work presses, in the order they are looked for.
const char *const kGoAhead[] = {"Commit Batch", "Export", "Later", "Yes", "OK", "Save", "Close"};

/**
 * Answers any box as a user who goes on with the work does: an optimizer preview is
 * read and closed (a preview, nothing applied), a question gets the button that goes
 * ahead ("Commit Batch", "Later" for a restart, "Yes", "OK"), else its default.
 */
void goAhead(QWidget *box)
{
    if (auto *preview = qobject_cast<OptimizationPreviewDialog *>(box)) {
        ++g_previewsClosed;
        preview->reject();
        return;
    }
    for (const char *text : kGoAhead) {
        if (QAbstractButton *button = JourneyWindow::button(box, QString::fromLatin1(text))) {
            button->click();
            return;
        }
    }
    if (auto *question = qobject_cast<QMessageBox *>(box); question && question->defaultButton()) {
        question->defaultButton()->click();
        return;
    }
    box->close();
}

/** Keeps `count` go-ahead answers queued: a round's boxes are answered whatever their number. */
void queueAnswers(JourneyWindow &journey, int count)
{
    while (journey.pendingAnswers() < count)
        journey.handleNextDialog(goAhead);
}

QComboBox *listOffering(QWidget *page, const QString &data)
{
    for (QComboBox *list : page->findChildren<QComboBox *>()) {
        if (list->findData(data) >= 0)
            return list;
    }
    return nullptr;
}

class Round
{
public:
    explicit Round(JourneyWindow &journey) : m_journey(journey), m_window(journey.window()) {}

    bool run(int round)
    {
        const auto step = [](const char *name, auto &&work) { return g_leftOut.contains(QLatin1String(name)) || work(); };
        return step("edits", [&] { return editAmounts(round); }) && step("batches", [&] { return commitBatches(); })
               && step("walk", [&] { return walkTabs(); }) && step("optimizer", [&] { return previewOptimizer(); })
               && step("label", [&] { return exportLabel(); }) && step("csv", [&] { return exportCsv(round); })
               && step("look", [&] { return switchThemeAndLanguage(); });
    }

    QString failure;

private:
    /** Records what went wrong, with the last boxes the round answered or closed. */
    bool fail(const char *what)
    {
        failure = QString::fromUtf8(what) + QStringLiteral("; last boxes: ")
                  + m_journey.boxTexts().mid(m_journey.boxTexts().size() - 3).join(QStringLiteral(" | "))
                  + QStringLiteral("; closed unanswered: ") + m_journey.unanswered().join(QStringLiteral(" | "));
        return false;
    }

public:
    bool editAmounts(int round, int edits = 10)
    {
        JourneyWindow::RecipesParts parts = m_journey.openRecipesTab();
        if (!parts.complete() || parts.recipeTable->model()->rowCount() == 0)
            return fail("no recipe to edit");
        for (int edit = 0; edit < edits; ++edit) {
            const QString amount = QString::number(40 + (round * 10 + edit) % 7);
            if (!JourneyWindow::typeIntoCell(parts.recipeTable, edit % parts.recipeTable->model()->rowCount(), 1, amount))
                return fail("an amount could not be typed");
            // The analysis after the edit's debounce.
            QTest::qWait(250);
        }
        return true;
    }

    bool commitBatches(int count = 2)
    {
        QWidget *batches = m_journey.openTab(MainWindow::BatchesTab);
        auto *recipe = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
        auto *size = batches->findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"));
        auto *commit = batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
        if (!recipe || !size || !commit || recipe->count() == 0)
            return fail("the batches tab has no recipe to commit");
        for (int batch = 0; batch < count; ++batch) {
            recipe->setCurrentIndex(recipe->count() > 1 ? 1 : 0);
            // The smallest batches: the first start's stock lasts the 33 rounds of the longest run.
            size->setValue(0.1);
            if (!JourneyWindow::waitFor([commit] { return commit->isEnabled(); }))
                return fail("the commit button stayed disabled");
            const qsizetype before = m_journey.session()->batchHistory().size();
            queueAnswers(m_journey, 6);
            QTest::mouseClick(commit, Qt::LeftButton);
            if (!JourneyWindow::waitFor([&] { return m_journey.session()->batchHistory().size() == before + 1; }))
                return fail("a batch was not committed");
        }
        return true;
    }

    bool walkTabs()
    {
        for (int tab = 0; tab < MainWindow::TabCount; ++tab) {
            m_journey.openTab(tab);
            QTest::qWait(200);
        }
        return true;
    }

    /** `count` switches to the tabs after the one shown, as Ctrl+Tab goes. */
    bool switchTabs(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_journey.openTab((m_window->tabs()->currentIndex() + 1) % MainWindow::TabCount);
            QTest::qWait(200);
        }
        return true;
    }

    bool previewOptimizer()
    {
        m_journey.openTab(MainWindow::InsightsTab);
        InsightsTab *insights = m_window->insightsTab();
        // A run needs a goal: the balanced one, chosen as the user picks it from the list.
        QComboBox *goals = insights->goalProfileSelector();
        const int balanced = goals->findText(QStringLiteral("Balanced"), Qt::MatchContains);
        if (balanced < 0)
            return fail("no balanced goal to optimize for");
        if (goals->currentIndex() != balanced) {
            goals->setCurrentIndex(balanced);
            emit goals->activated(balanced);
        }
        OptimizationProgressButton *optimize = insights->grid().optimizeButton;
        if (!JourneyWindow::waitFor([optimize] { return optimize->isEnabled(); }, 30000))
            return fail("the optimizer could not be started");
        const int previews = g_previewsClosed;
        queueAnswers(m_journey, 6);
        QTest::mouseClick(optimize, Qt::LeftButton);
        if (!JourneyWindow::waitFor([previews] { return g_previewsClosed > previews; }, 120000))
            return fail("the optimizer preview did not open");
        return JourneyWindow::waitFor([optimize] { return optimize->isEnabled(); }, 30000)
               || fail("the optimizer did not end");
    }

    bool exportLabel()
    {
        QWidget *log = m_journey.openTab(MainWindow::ProductionLogTab);
        auto *table = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
        if (!table || !JourneyWindow::waitFor([table] { return table->model()->rowCount() > 0; }))
            return fail("the production log has no run");
        table->selectRow(0);
        QAction *pdf = JourneyWindow::menuAction(log->findChild<QPushButton *>(QStringLiteral("productionLogExportLabel")),
                                                 QStringLiteral("Export as PDF…"));
        if (!pdf)
            return fail("no label export");
        const QDateTime asked = QDateTime::currentDateTime().addSecs(-1);
        queueAnswers(m_journey, 6);
        pdf->trigger();
        return JourneyWindow::waitFor([asked] { return newestLabel() >= asked; }, 30000) || fail("no label PDF was written");
    }

private:
    bool exportCsv(int round)
    {
        m_journey.openTab(MainWindow::InventoryTab);
        auto *tab = m_window->findChild<InventoryTab *>();
        if (!tab)
            return fail("no inventory tab");
        const QString path = m_journey.documentsPath() + QStringLiteral("/stock-%1.csv").arg(round);
        InventoryTab::FileHooks hooks;
        hooks.chooseExportPath = [path](QWidget *, const QString &, const QString &, const QString &) { return path; };
        tab->setFileHooks(hooks);
        QAction *csv = JourneyWindow::menuAction(tab->findChild<QPushButton *>(QStringLiteral("inventoryExportButton")),
                                                 QStringLiteral("CSV (.csv)"));
        if (!csv)
            return fail("no CSV export");
        queueAnswers(m_journey, 6);
        csv->trigger();
        return JourneyWindow::waitFor([&] { return QFile::exists(path); }) || fail("no CSV was written");
    }

public:
    bool switchThemeAndLanguage()
    {
        QWidget *settings = m_journey.openTab(MainWindow::SettingsTabIndex);
        QComboBox *themes = listOffering(settings, QStringLiteral("qvn_gold"));
        QComboBox *languages = listOffering(settings, QStringLiteral("de"));
        if (!themes || !languages)
            return fail("no theme or language list");
        themes->setCurrentIndex((themes->currentIndex() + 1) % themes->count());
        QTest::qWait(300);
        for (const char *code : {"de", "en"}) {
            queueAnswers(m_journey, 6);
            languages->setCurrentIndex(languages->findData(QString::fromLatin1(code)));
            QTest::qWait(300);
        }
        return true;
    }

private:
    /** When the newest label PDF was written; invalid when there is none. */
    static QDateTime newestLabel()
    {
        const QFileInfoList labels =
            QDir(AppDataPaths::exportsLabelsDir()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        return labels.isEmpty() ? QDateTime() : labels.first().lastModified();
    }

    JourneyWindow &m_journey;
    MainWindow *m_window;
};

/**
 * Lets what a round set off end: the pool's jobs, the writer's saves, and the pause after
 * the last input in which the window gives the freed pages back, as a user who stops does.
 */
Footprint settled()
{
    QTest::qWait(2000);
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(int(IdleHeapRelease::kQuietInterval.count()) + 500);
    return footprint();
}

/**
 * Starts the window as a start of the program does, with the process-wide caches empty:
 * not with what the run before left in them. False, with the run marked, when it did not start.
 */
bool startWindow(benchmark::State &state, JourneyWindow &journey)
{
    RecipeInsightsService::insightCache().clear();
    RecipeInsightsService::simulationInsightCache().clear();
    OptimizerDecisionExplanation::clearCache();
    if (journey.isValid() && journey.start(1280, 800))
        return true;
    state.SkipWithError("the window did not start");
    return false;
}

void BM_LongSession(benchmark::State &state)
{
    const int rounds = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        JourneyWindow journey;
        if (!startWindow(state, journey))
            return;
        Round round(journey);
        // The first round makes what every later one reuses (each page, the fonts, the label's layout).
        if (!round.run(0)) {
            state.SkipWithError(qPrintable(round.failure));
            return;
        }
        const Footprint first = settled();
        state.ResumeTiming();
        int done = 1;
        Footprint atN;
        for (; done <= 4 * rounds; ++done) {
            if (!round.run(done)) {
                state.SkipWithError(qPrintable(QStringLiteral("round %1: ").arg(done) + round.failure));
                return;
            }
            if (done == rounds)
                atN = settled();
        }
        state.PauseTiming();
        const Footprint at4N = settled();
        const double laterRounds = 3.0 * rounds;
        state.counters["residentAfterFirstMB"] = first.residentMB;
        state.counters["residentAtN_MB"] = atN.residentMB;
        state.counters["residentAt4N_MB"] = at4N.residentMB;
        state.counters["residentPerRoundMB"] = (at4N.residentMB - atN.residentMB) / laterRounds;
        state.counters["residentRiseNTo4N_MB"] = at4N.residentMB - atN.residentMB;
        state.counters["heapAfterFirstMB"] = first.heapMB;
        state.counters["heapAtN_MB"] = atN.heapMB;
        state.counters["heapAt4N_MB"] = at4N.heapMB;
        state.counters["heapPerRoundMB"] = (at4N.heapMB - atN.heapMB) / laterRounds;
        state.counters["threadsFirst"] = first.threads;
        state.counters["threadsAtN"] = atN.threads;
        state.counters["threadsAt4N"] = at4N.threads;
        state.counters["openFilesFirst"] = first.openFiles;
        state.counters["openFilesAtN"] = atN.openFiles;
        state.counters["openFilesAt4N"] = at4N.openFiles;
        state.counters["analysisCacheAtN_MB"] = atN.analysisCacheMB;
        state.counters["analysisCacheAt4N_MB"] = at4N.analysisCacheMB;
        state.counters["simulationCacheAtN_MB"] = atN.simulationCacheMB;
        state.counters["simulationCacheAt4N_MB"] = at4N.simulationCacheMB;
        // Whether the caches' bounds cost hits: the later rounds' share, once the caches are full.
        state.counters["analysisCacheHitRateNTo4N"] = hitRate(atN.analysisLookups, at4N.analysisLookups);
        state.counters["analysisCacheHitRateFirstToN"] = hitRate(first.analysisLookups, atN.analysisLookups);
        state.counters["simulationCacheHitRateNTo4N"] = hitRate(atN.simulationLookups, at4N.simulationLookups);
        state.counters["releaseAt4N_ms"] = at4N.releaseMs;
        state.counters["unansweredBoxes"] = double(journey.unanswered().size());
        state.ResumeTiming();
    }
}
// A round holds about a minute's edits of a working session: 8 and 32 rounds are about its
// eighth and thirtieth minute, after the analysis cache is full.
BENCHMARK(BM_LongSession)->ArgName("rounds")->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);

// The operations of one step of the day: four edits, four switches, a commit, a label, a preview.
constexpr int kDayStepOperations = 11;
// The most a working day may keep per 100 operations once its first step has built what every
// later one reuses: the edits and switches of a session alone keep about 0.8 MB.
constexpr double kDayMBPer100Operations = 1.0;
// Whether a working day run was not flat, for the exit status.
bool g_dayNotFlat = false;

/**
 * The real window's working day, step by step: four amount edits in the recipes table, four
 * switches to the next tab, a batch of the second recipe committed, the newest run's label
 * exported as a PDF and an optimizer preview read and closed, every box answered as a user
 * who goes on does. After the first step (the pages, the fonts, the label's layout made) and
 * after all of them, once what they set off has ended: what stays per 100 operations.
 */
void BM_WorkingDay(benchmark::State &state)
{
    const int steps = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        JourneyWindow journey;
        if (!startWindow(state, journey))
            return;
        Round round(journey);
        const auto step = [&round](int done) {
            return round.editAmounts(done, 4) && round.switchTabs(4) && round.commitBatches(1) && round.exportLabel()
                   && round.previewOptimizer();
        };
        if (!step(0)) {
            state.SkipWithError(qPrintable(round.failure));
            return;
        }
        const Footprint first = settled();
        state.ResumeTiming();
        Footprint half;
        for (int done = 1; done <= steps; ++done) {
            if (!step(done)) {
                state.SkipWithError(qPrintable(QStringLiteral("step %1: ").arg(done) + round.failure));
                return;
            }
            if (done == steps / 2)
                half = settled();
        }
        state.PauseTiming();
        const Footprint last = settled();
        const double hundreds = double(steps * kDayStepOperations) / 100.0;
        const double residentPer100 = (last.residentMB - first.residentMB) / hundreds;
        const double heapPer100 = (last.heapMB - first.heapMB) / hundreds;
        // The second half alone: a day that is still rising at its end keeps as much there.
        const double secondHalfHundreds = double((steps - steps / 2) * kDayStepOperations) / 100.0;
        const bool flat = residentPer100 <= kDayMBPer100Operations && heapPer100 <= kDayMBPer100Operations
                          && last.threads <= first.threads && last.openFiles <= first.openFiles;
        g_dayNotFlat = g_dayNotFlat || !flat;
        state.counters["operations"] = double(steps * kDayStepOperations);
        state.counters["residentStartMB"] = first.residentMB;
        state.counters["residentEndMB"] = last.residentMB;
        state.counters["residentPer100OpsMB"] = residentPer100;
        state.counters["residentPer100OpsSecondHalfMB"] = (last.residentMB - half.residentMB) / secondHalfHundreds;
        state.counters["mainArenaResidentStartMB"] = first.mainArenaResidentMB;
        state.counters["mainArenaResidentEndMB"] = last.mainArenaResidentMB;
        state.counters["heapStartMB"] = first.heapMB;
        state.counters["heapEndMB"] = last.heapMB;
        state.counters["heapPer100OpsMB"] = heapPer100;
        state.counters["heapPer100OpsSecondHalfMB"] = (last.heapMB - half.heapMB) / secondHalfHundreds;
        state.counters["threadsStart"] = first.threads;
        state.counters["threadsEnd"] = last.threads;
        state.counters["openFilesStart"] = first.openFiles;
        state.counters["openFilesEnd"] = last.openFiles;
        state.counters["analysisCacheEndMB"] = last.analysisCacheMB;
        state.counters["simulationCacheEndMB"] = last.simulationCacheMB;
        // Whether the caches' bounds cost hits: the share of the day's look-ups after the first step that found an entry.
        state.counters["analysisCacheHitRate"] = hitRate(first.analysisLookups, last.analysisLookups);
        state.counters["analysisCacheLookups"] = double(last.analysisLookups.hits + last.analysisLookups.misses
                                                        - first.analysisLookups.hits - first.analysisLookups.misses);
        state.counters["simulationCacheHitRate"] = hitRate(first.simulationLookups, last.simulationLookups);
        state.counters["simulationCacheLookups"] = double(last.simulationLookups.hits + last.simulationLookups.misses
                                                          - first.simulationLookups.hits - first.simulationLookups.misses);
        state.counters["goalMBPer100Ops"] = kDayMBPer100Operations;
        state.counters["dayFlat"] = flat ? 1.0 : 0.0;
        state.counters["unansweredBoxes"] = double(journey.unanswered().size());
        state.ResumeTiming();
    }
}
// 19 steps, 209 operations: the day the real window was measured over (19 batches, 19 labels, 19 previews).
BENCHMARK(BM_WorkingDay)->ArgName("steps")->Arg(19)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    // The heap set up as the program's own start sets it, before anything allocates: the
    // resident figure is the one a user's session has.
    HeapRelease::keepLargeBlocksOutOfTheHeap();
    HeapRelease::shareArenasBetweenThreads();
    HeapRelease::endIdlePoolThreadsSoon(*QThreadPool::globalInstance());
    // The window helper finds the built-in data files where the journeys' runner points it:
    // the folder installed beside this program.
    for (int i = 1; i < argc; ++i) {
        const QByteArray flag(argv[i]);
        if (!flag.startsWith("--leave-out="))
            continue;
        g_leftOut = QString::fromLatin1(flag.mid(12)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    if (qEnvironmentVariableIsEmpty("QVN_TEST_BUILD_DATA_DIR"))
        qputenv("QVN_TEST_BUILD_DATA_DIR", QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + QStringLiteral("/data")));
    // The working day is drawn as the user's window is, on the X server when there is one.
    const int status = runWidgetBenchmarks(argc, argv, {}, qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    if (g_dayNotFlat)
        fprintf(stderr, "a working day was not flat: more than %.1f MB kept per 100 operations, or threads or open files "
                        "left behind (see dayFlat)\n", kDayMBPer100Operations);
    return g_dayNotFlat ? 1 : status;
}
