/*
 * Walks the recipe list through scripted selections and records each one with the freeze audit.
 * post() picks at most one of two delayed runs by diagnostic switch; the run checks allowed(),
 * takes its rows from entries() and moves the table's current cell. The PFSR probe returns to the
 * event loop between selections, while the BSFD cycle pumps events itself after each one, so
 * queued work falls inside the measured time. Both work from a snapshot of row numbers, which has
 * to match the order of the table.
 */
#include "ui/recipes/RecipesSelectionDiagnostics.h"

#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "platform/DiagnosticSwitches.h"
#include "platform/GuiFreezeAudit.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>

namespace {

// -1 stands for no pool, which keeps it apart from 0, an idle one.
int poolActive()
{
    const QThreadPool *pool = QThreadPool::globalInstance();
    return pool ? pool->activeThreadCount() : -1;
}

void insertActiveJobs(QJsonObject &fields)
{
    // Written into both the begin and the end record of a selection, so the two can be compared
    // key by key.
    const AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    fields.insert(QStringLiteral("solHardActive"), int(counters.solHardActive.loadRelaxed()));
    fields.insert(QStringLiteral("bindingActive"), int(counters.bindingActive.loadRelaxed()));
    fields.insert(QStringLiteral("poolActive"), poolActive());
}

// Lets the selection's queued work (advice jobs, timers) run as it would between user clicks.
void drainEvents(int rounds, int maxMs)
{
    // A round ends early once no events are left, so `maxMs` is a ceiling and not a wait: 4 rounds
    // of 250 ms take about a second at most, unless a single handler runs longer. Work still
    // running on pool threads is not waited for.
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, maxMs);
}

} // namespace

// The tab becomes the QObject parent, so this object is destroyed with it, and the pending timers
// that use it as context then no longer fire.
RecipesSelectionDiagnostics::RecipesSelectionDiagnostics(RecipesTab *tab, const RecipeWorkbench *workbench,
                                                         QTableWidget *recipeList)
    : QObject(tab)
    , m_tab(tab)
    , m_workbench(workbench)
    , m_list(recipeList)
{
    setObjectName(QStringLiteral("recipesSelectionDiagnostics"));
}

bool RecipesSelectionDiagnostics::allowed() const
{
    // The workspace matters because entries() numbers the rows of My Recipes; with another
    // workspace selected those numbers would not describe the list.
    return GuiFreezeAudit::isEnabled() && m_list && m_workbench->selection().workspace() == RecipeWorkspace::MyRecipes;
}

QList<RecipesSelectionCycleEntry> RecipesSelectionDiagnostics::entries() const
{
    QList<RecipesSelectionCycleEntry> entries;
    const RecipeFamilyRows rows(*m_workbench);
    for (const RecipeFamily &family : m_workbench->selection().familiesOf(RecipeWorkspace::MyRecipes)) {
        if (!rows.listed(family, RecipeWorkspace::MyRecipes))
            continue;
        RecipesSelectionCycleEntry entry;
        // The row is the number of entries taken so far, so a family that is not listed uses up no
        // number: with A listed, B not and C listed, A gets 0 and C gets 1.
        entry.row = int(entries.size());
        entry.familyName = family.familyName;
        entry.isBuiltInShowcase = RecipeWorkbench::familyIsBuiltInShowcase(family);
        entry.recipeId = family.recipeId;
        entries.append(entry);
    }
    return entries;
}

void RecipesSelectionDiagnostics::post()
{
    // The BSFD switch wins when both are set, so the two scripts never move the selection at the
    // same time.
    const bool bsfd = diagnosticSwitchSet("QVN_AUDIT_BSFD_CYCLE");
    if (bsfd)
        QTimer::singleShot(14000, this, [this] { runBsfdCycle(); });
    else if (diagnosticSwitchSet("QVN_AUDIT_PFSR_SELECT"))
        QTimer::singleShot(12000, this, [this] { runPfsrProbe(); });
}

// Picks two rows, A and B, and visits A, B, A. B is the first family with "elite" in its name, or
// else the second row; -1 marks a row that does not exist.
void RecipesSelectionDiagnostics::runPfsrProbe()
{
    if (!allowed())
        return;
    const QList<RecipesSelectionCycleEntry> listed = entries();
    int rowA = listed.isEmpty() ? -1 : 0;
    const int second = listed.size() > 1 ? 1 : -1;
    int elite = -1;
    for (const RecipesSelectionCycleEntry &entry : listed) {
        if (entry.familyName.contains(QLatin1String("elite"), Qt::CaseInsensitive)) {
            elite = entry.row;
            break;
        }
    }
    int rowB = second;
    if (elite >= 0) {
        // Keeps A and B apart when the match is the top row: with elite 0 and second 1, A becomes
        // 1 and B becomes 0. With elite 3, A stays 0 and B is 3.
        if (elite == rowA && second >= 0)
            rowA = second;
        rowB = elite;
    }
    if (rowA >= 0)
        selectRowNoDrain(rowA, QStringLiteral("rowA_first"));
    // Both timers start now, so B is selected after 2 s and A again after 20 s, leaving B about 18
    // s with the event loop running normally.
    QTimer::singleShot(2000, this, [this, rowB] { selectRowNoDrain(rowB, QStringLiteral("rowB_elite_or_second")); });
    QTimer::singleShot(20000, this, [this, rowA] { selectRowNoDrain(rowA, QStringLiteral("back_to_rowA")); });
}

void RecipesSelectionDiagnostics::selectRowNoDrain(int row, const QString &label)
{
    // Turns away the -1 of a missing row, and a row the table has lost since the timer was set.
    if (!m_list || row < 0 || row >= m_list->rowCount())
        return;
    QJsonObject fields;
    fields.insert(QStringLiteral("label"), label);
    fields.insert(QStringLiteral("row"), row);
    fields.insert(QStringLiteral("bsfdCycle"), false);
    GuiFreezeAudit::phase(QStringLiteral("PFSR selectNoDrain"), QStringLiteral("begin"), fields);
    // Slots connected directly to the table's signals run inside this call, so the end record
    // follows the synchronous part of the selection; queued work comes after it.
    m_list->setCurrentCell(row, 0);
    const Recipe *current = m_tab->workbench()->selection().recipe();
    QJsonObject end;
    end.insert(QStringLiteral("label"), label);
    end.insert(QStringLiteral("row"), row);
    end.insert(QStringLiteral("recipe"), current ? current->name : QString());
    GuiFreezeAudit::phase(QStringLiteral("PFSR selectNoDrain"), QStringLiteral("end"), end);
}

void RecipesSelectionDiagnostics::runBsfdCycle()
{
    if (!allowed())
        return;
    QList<RecipesSelectionCycleEntry> user;
    QList<RecipesSelectionCycleEntry> builtIn;
    // Both lists keep the table order, and each entry keeps its own table row: user[0] may well
    // sit at row 4.
    for (const RecipesSelectionCycleEntry &entry : entries())
        (entry.isBuiltInShowcase ? builtIn : user).append(entry);

    QJsonObject start;
    start.insert(QStringLiteral("userRows"), int(user.size()));
    start.insert(QStringLiteral("builtinRows"), int(builtIn.size()));
    GuiFreezeAudit::phase(QStringLiteral("BSFD cycle start"), QStringLiteral("instant"), start);

    // A, B, A puts a first visit and a revisit of the same recipe side by side in the log.
    if (user.size() >= 2) {
        selectRowAndDrain(user[0], QStringLiteral("userA_first"));
        selectRowAndDrain(user[1], QStringLiteral("userA_to_userB"));
        selectRowAndDrain(user[0], QStringLiteral("userB_to_userA_revisit"));
    } else if (user.size() == 1) {
        selectRowAndDrain(user[0], QStringLiteral("userA_first"));
        if (!builtIn.isEmpty())
            selectRowAndDrain(builtIn[0], QStringLiteral("userA_to_builtin0"));
        selectRowAndDrain(user[0], QStringLiteral("builtin_to_userA_revisit"));
    }

    const int builtInCount = int(builtIn.size());
    for (int i = 0; i < builtInCount; ++i) {
        const QString prefix = QStringLiteral("builtin%1").arg(i);
        // Wraps round to the first: of three built-ins, the last one (i = 2) uses builtIn[0]. With
        // a single built-in this is the entry itself, hence the tests for at least two below.
        const RecipesSelectionCycleEntry &other = builtIn[(i + 1) % builtInCount];
        if (!user.isEmpty())
            selectRowAndDrain(user[0], prefix + QStringLiteral("_away_user"));
        else if (builtInCount >= 2)
            selectRowAndDrain(other, prefix + QStringLiteral("_away_other"));
        // The step away comes first because setting the cell that is already current changes
        // nothing; the second step away serves the revisit in the same way.
        selectRowAndDrain(builtIn[i], prefix + QStringLiteral("_first"));
        if (!user.isEmpty())
            selectRowAndDrain(user[0], prefix + QStringLiteral("_away2"));
        else if (builtInCount >= 2)
            selectRowAndDrain(other, prefix + QStringLiteral("_away2"));
        selectRowAndDrain(builtIn[i], prefix + QStringLiteral("_revisit"));
    }

    if (!user.isEmpty() && !builtIn.isEmpty()) {
        selectRowAndDrain(user[0], QStringLiteral("cross_user"));
        selectRowAndDrain(builtIn[0], QStringLiteral("cross_user_to_elite"));
        selectRowAndDrain(user[0], QStringLiteral("cross_elite_to_user"));
    }

    if (builtInCount >= 3) {
        // A reference to the live counters, so the end record reads new values. The difference is
        // what was started in between: 10 at begin and 14 at end mean 4 jobs.
        AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
        QJsonObject begin;
        begin.insert(QStringLiteral("solHardStarted"), int(counters.solHardStarted.loadRelaxed()));
        begin.insert(QStringLiteral("bindingStarted"), int(counters.bindingStarted.loadRelaxed()));
        GuiFreezeAudit::phase(QStringLiteral("BSFD rapid builtin switch"), QStringLiteral("begin"), begin);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 3; ++i) {
            if (builtIn[i].row < m_list->rowCount())
                m_list->setCurrentCell(builtIn[i].row, 0);
            // One short round instead of the usual four, so work queued by one selection can still
            // be under way when the next arrives. The order is 0, 1, 2 and back to 0, and only
            // then a full drain.
            drainEvents(1, 50);
        }
        if (builtIn[0].row < m_list->rowCount())
            m_list->setCurrentCell(builtIn[0].row, 0);
        drainEvents(4, 250);
        QJsonObject end;
        end.insert(QStringLiteral("solHardStarted"), int(counters.solHardStarted.loadRelaxed()));
        end.insert(QStringLiteral("solHardCancelRequested"), int(counters.solHardCancelRequested.loadRelaxed()));
        end.insert(QStringLiteral("bindingStarted"), int(counters.bindingStarted.loadRelaxed()));
        end.insert(QStringLiteral("bindingCancelRequested"), int(counters.bindingCancelRequested.loadRelaxed()));
        // Not reset at the start of the burst, so the peak may date from before it.
        end.insert(QStringLiteral("peakActiveJobs"), int(counters.peakActiveJobs.loadRelaxed()));
        end.insert(QStringLiteral("poolActive"), poolActive());
        GuiFreezeAudit::phaseEnd(QStringLiteral("BSFD rapid builtin switch"), clock.elapsed(), end);
    }

    // Reached whichever of the blocks above ran, so a start record without this one means that the
    // cycle did not get to its end.
    GuiFreezeAudit::phase(QStringLiteral("BSFD cycle complete"), QStringLiteral("instant"));
}

void RecipesSelectionDiagnostics::selectRowAndDrain(const RecipesSelectionCycleEntry &entry, const QString &label)
{
    // Checked for every selection, since the events drained in between may have changed the number
    // of rows.
    if (!m_list || entry.row < 0 || entry.row >= m_list->rowCount())
        return;
    const QString sourceClass = entry.isBuiltInShowcase ? QStringLiteral("builtin") : QStringLiteral("user");
    QJsonObject begin;
    begin.insert(QStringLiteral("label"), label);
    begin.insert(QStringLiteral("row"), entry.row);
    begin.insert(QStringLiteral("recipe"), entry.familyName);
    begin.insert(QStringLiteral("isBuiltInShowcase"), entry.isBuiltInShowcase);
    begin.insert(QStringLiteral("sourceClass"), sourceClass);
    begin.insert(QStringLiteral("runtimeSessionId"), entry.recipeId);
    insertActiveJobs(begin);
    GuiFreezeAudit::phase(QStringLiteral("BSFD cycle select"), QStringLiteral("begin"), begin);

    // Started after the begin record is written, so the time covers the selection and the drain
    // but not the building of the fields.
    QElapsedTimer clock;
    clock.start();
    m_list->setCurrentCell(entry.row, 0);
    drainEvents(4, 250);

    // Read after the drain, so it names the recipe selected once the queued events have run, which
    // can be compared with the family name in the begin record.
    const Recipe *current = m_tab->workbench()->selection().recipe();
    QJsonObject end;
    end.insert(QStringLiteral("label"), label);
    end.insert(QStringLiteral("recipe"), current ? current->name : QString());
    end.insert(QStringLiteral("isBuiltInShowcase"), entry.isBuiltInShowcase);
    end.insert(QStringLiteral("sourceClass"), sourceClass);
    insertActiveJobs(end);
    end.insert(QStringLiteral("revision"), double(m_workbench->revision()));
    // Tells whether an analysis was present by the end of the drain; just the null test is
    // recorded.
    end.insert(QStringLiteral("hasCanonicalInsight"), m_workbench->currentAnalysis() != nullptr);
    GuiFreezeAudit::phaseEnd(QStringLiteral("BSFD cycle selectAndDrain"), clock.elapsed(), end);
}
