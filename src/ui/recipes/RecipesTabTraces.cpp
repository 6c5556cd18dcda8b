/*
 * Times a display refresh and reports it in two places, the debug log and the GUI freeze audit; a
 * separate method logs which source a shown score came from. Stage times are added up in a
 * RecipesRefreshTrace, and finishRefreshTrace closes that trace with the total time, keeps it in
 * lastTrace and decides which outputs it goes to. The audit fields depend on GuiFreezeAudit being
 * enabled, the log lines on their logging categories.
 */
#include "ui/recipes/RecipesTab.h"

#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "platform/GuiFreezeAudit.h"
#include "ui/UiLog.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QDebug>
#include <QTableWidget>
#include <QThreadPool>

// Adds to the stage's total instead of replacing it, so a stage that runs twice in one refresh is
// reported as one sum: 4 ms and then 3 ms under the same name give 7 ms.
void recordRefreshStageTiming(RecipesRefreshTrace &trace, const QString &stage, qint64 ms)
{
    trace.stageMs[stage] += ms;
}

// With no current family the answer is false and the class word is "user". The out parameter may
// be null when just the answer is wanted.
bool RecipesTab::currentSourceIsBuiltIn(QString *sourceClass) const
{
    const RecipeFamily *family = currentFamily();
    const bool builtIn = family && RecipeWorkbench::familyIsBuiltInShowcase(*family);
    if (sourceClass)
        *sourceClass = builtIn ? QStringLiteral("builtin") : QStringLiteral("user");
    return builtIn;
}

// The result is empty while the audit is off, so a caller cannot count on any key being there.
// With no current recipe the name is an empty string; the key itself stays.
QJsonObject RecipesTab::refreshScopeFields(const QString &reason) const
{
    // Only built when the audit is on: the refresh runs on every edit.
    if (!GuiFreezeAudit::isEnabled())
        return {};
    const Recipe *current = currentRecipe();
    QJsonObject fields;
    fields.insert(QStringLiteral("reason"), reason);
    fields.insert(QStringLiteral("recipe"), current ? current->name : QString());
    fields.insert(QStringLiteral("generation"), double(m_workbench->revision()));
    fields.insert(QStringLiteral("tabVisible"), isVisible());
    return fields;
}

// Three gates follow one another: the revision check, the debug line and the audit record. An
// Empty end skips the revision check, may write the debug line and never reaches the audit.
void RecipesTab::finishRefreshTrace(RecipesRefreshTrace &trace, const QElapsedTimer &clock, RefreshTraceEnd end)
{
    trace.totalMs = clock.elapsed();
    // Stored ahead of the early returns, so lastTrace also holds refreshes that go unreported.
    lastTrace = trace;
    // A refresh overtaken by an edit reports nothing: its figures describe a recipe no longer shown.
    if (end != RefreshTraceEnd::Empty && m_workbench->revision() != trace.revision)
        return;

    // Checked first so that the line is not put together while the category is off.
    if (lcUiEditTrace().isDebugEnabled()) {
        QString line = QStringLiteral("[RecipesEditTrace] reason=%1 rev=%2 totalMs=%3")
                           .arg(trace.reason)
                           .arg(trace.revision)
                           .arg(trace.totalMs);
        switch (end) {
        case RefreshTraceEnd::Empty:
            line += QStringLiteral(" empty=1");
            break;
        case RefreshTraceEnd::BatchOnly:
            line += QStringLiteral(" batchOnly=1");
            break;
        case RefreshTraceEnd::Full:
            line += QStringLiteral(" analyze=%1 warn=%2 advice=%3 flags=%4")
                        .arg(trace.analyzeCount)
                        .arg(trace.warnCount)
                        .arg(trace.adviceCount)
                        .arg(trace.flags);
            break;
        }
        qCDebug(lcUiEditTrace).noquote() << line;
    }

    // A batch-only call that ran no stage has nothing to report beyond its outer scope.
    if (end == RefreshTraceEnd::Empty || (end == RefreshTraceEnd::BatchOnly && trace.stageMs.isEmpty()))
        return;
    if (!GuiFreezeAudit::isEnabled())
        return;
    QString sourceClass;
    const bool builtIn = currentSourceIsBuiltIn(&sourceClass);
    const Recipe *current = currentRecipe();
    QJsonObject stages;
    // Stage times are whole milliseconds and go into the JSON as doubles, which hold integers of
    // this size exactly.
    for (auto it = trace.stageMs.constBegin(); it != trace.stageMs.constEnd(); ++it)
        stages.insert(it.key(), double(it.value()));
    const AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    const QThreadPool *pool = QThreadPool::globalInstance();
    QJsonObject fields;
    fields.insert(QStringLiteral("reason"), trace.reason);
    fields.insert(QStringLiteral("recipe"), current ? current->name : QString());
    fields.insert(QStringLiteral("isBuiltInShowcase"), builtIn);
    fields.insert(QStringLiteral("sourceClass"), sourceClass);
    fields.insert(QStringLiteral("revision"), double(m_workbench->revision()));
    fields.insert(QStringLiteral("stages"), stages);
    // Relaxed loads are enough here: each counter is a snapshot for the report, and no other data
    // is read on the strength of it.
    fields.insert(QStringLiteral("solHardActive"), int(counters.solHardActive.loadRelaxed()));
    fields.insert(QStringLiteral("bindingActive"), int(counters.bindingActive.loadRelaxed()));
    // -1 stands for a figure that could not be had, as distinct from 0 for an idle pool.
    fields.insert(QStringLiteral("poolActive"), pool ? pool->activeThreadCount() : -1);
    GuiFreezeAudit::phaseEnd(QStringLiteral("BSFD runRecipeDisplayRefresh stages"), trace.totalMs, fields);
}

// The info line rounds the shown score to one decimal and the debug line to two, so 71.256 reads
// 71.3 in the first and 71.26 in the second.
void RecipesTab::writeScoreSourceTrace(const Recipe &copy, const RecipeCompositionInsight &insight,
                                       BaitType baitType, double index, double shown) const
{
    // Both numbers by name: a bare "score" beside a different number on screen reads as a fault.
    qCInfo(lcUi).noquote().nospace()
        << "[UI_SCORE_SOURCE] tab=Recipes recipe=" << copy.name << " shownScore=" << QString::number(shown, 'f', 1)
        << " analysisIndex=" << index << " source=RecipeDisplayState::displayScore";
    if (lcUiScore().isDebugEnabled())
        qCDebug(lcUiScore).noquote() << QStringLiteral("[UI_SCORE] baitType=%1 performanceScore=%2 "
                                                       "recipeQualityScore=%3 finalDisplayed=%4")
                                  .arg(baitTypeWord(baitType))
                                  .arg(insight.performanceScore, 0, 'f', 2)
                                  .arg(insight.recipeQualityScore, 0, 'f', 2)
                                  .arg(shown, 0, 'f', 2);
}
