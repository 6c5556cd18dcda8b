/*
 * Counts the display refreshes, keeps the trace of the last finished one and turns it into a debug
 * line and an audit record. A trace starts in begin, gathers stage times through
 * recordRefreshStageTiming and ends in finish, which stamps the total, stores a copy and then
 * decides what gets written. The caller holds the trace in between, so the recorder's own state is
 * just counters, the last reason and that copy. The score lines and the scope fields are static
 * and touch none of it.
 */
#include "ui/recipes/RecipesRefreshRecorder.h"

#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "core/Vocabulary.h"
#include "platform/GuiFreezeAudit.h"
#include "ui/UiLog.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QDebug>
#include <QThreadPool>

void recordRefreshStageTiming(RecipesRefreshTrace &trace, const QString &stage, qint64 ms)
{
    // A missing key is inserted as 0 first, so a stage that runs twice is summed: 5 ms and then 7
    // ms leave 12.
    trace.stageMs[stage] += ms;
}

RecipesRefreshTrace RecipesRefreshRecorder::begin(const QString &reason, quint64 revision, int flags)
{
    // Count and reason change at the start, so while a refresh runs lastReason() already names it
    // and lastTrace() still holds the one finished before.
    ++m_refreshes;
    m_lastReason = reason;
    RecipesRefreshTrace trace;
    trace.reason = reason;
    trace.revision = revision;
    trace.flags = flags;
    return trace;
}

bool RecipesRefreshRecorder::sourceIsBuiltIn(const RecipeFamily *family, QString *sourceClass)
{
    // The null test must come first because the family is dereferenced after it; no family counts
    // as "user".
    const bool builtIn = family && RecipeWorkbench::familyIsBuiltInShowcase(*family);
    if (sourceClass)
        *sourceClass = builtIn ? QStringLiteral("builtin") : QStringLiteral("user");
    return builtIn;
}

QJsonObject RecipesRefreshRecorder::scopeFields(const QString &reason, const Recipe *shown, quint64 revision,
                                                bool tabVisible)
{
    // Only built when the audit is on: the refresh runs on every edit.
    if (!GuiFreezeAudit::isEnabled())
        return {};
    QJsonObject fields;
    fields.insert(QStringLiteral("reason"), reason);
    fields.insert(QStringLiteral("recipe"), shown ? shown->name : QString());
    // JSON numbers are doubles, which hold a revision exactly up to 2^53.
    fields.insert(QStringLiteral("generation"), double(revision));
    fields.insert(QStringLiteral("tabVisible"), tabVisible);
    return fields;
}

void RecipesRefreshRecorder::finish(RecipesRefreshTrace &trace, const QElapsedTimer &clock, End end, quint64 revision,
                                    const Recipe *shown, const RecipeFamily *family)
{
    trace.totalMs = clock.elapsed();
    // Copied after the total is set and before the first return, so lastTrace() also shows a
    // refresh that reports nothing. An Empty end skips the revision check below and still gets its
    // debug line.
    m_lastTrace = trace;
    // A refresh overtaken by an edit reports nothing: its figures describe a recipe no longer shown.
    if (end != End::Empty && revision != trace.revision)
        return;

    // Keeps the line from being assembled while the category is off.
    if (lcUiEditTrace().isDebugEnabled()) {
        QString line = QStringLiteral("[RecipesEditTrace] reason=%1 rev=%2 totalMs=%3")
                           .arg(trace.reason)
                           .arg(trace.revision)
                           .arg(trace.totalMs);
        switch (end) {
        case End::Empty:
            line += QStringLiteral(" empty=1");
            break;
        case End::BatchOnly:
            line += QStringLiteral(" batchOnly=1");
            break;
        case End::Full:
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
    if (end == End::Empty || (end == End::BatchOnly && trace.stageMs.isEmpty()))
        return;
    if (!GuiFreezeAudit::isEnabled())
        return;
    QString sourceClass;
    const bool builtIn = sourceIsBuiltIn(family, &sourceClass);
    QJsonObject stages;
    for (auto it = trace.stageMs.constBegin(); it != trace.stageMs.constEnd(); ++it)
        stages.insert(it.key(), double(it.value()));
    // Relaxed loads of separate counters: each value is a snapshot of its own moment, and together
    // they need not add up.
    const AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    const QThreadPool *pool = QThreadPool::globalInstance();
    QJsonObject fields;
    fields.insert(QStringLiteral("reason"), trace.reason);
    fields.insert(QStringLiteral("recipe"), shown ? shown->name : QString());
    fields.insert(QStringLiteral("isBuiltInShowcase"), builtIn);
    fields.insert(QStringLiteral("sourceClass"), sourceClass);
    // Equals the trace's revision here, since an Empty end or a differing revision has already
    // returned.
    fields.insert(QStringLiteral("revision"), double(revision));
    fields.insert(QStringLiteral("stages"), stages);
    fields.insert(QStringLiteral("solHardActive"), int(counters.solHardActive.loadRelaxed()));
    fields.insert(QStringLiteral("bindingActive"), int(counters.bindingActive.loadRelaxed()));
    fields.insert(QStringLiteral("poolActive"), pool ? pool->activeThreadCount() : -1);
    // The duration comes from the trace, so the time spent building these fields is not counted in
    // it.
    GuiFreezeAudit::phaseEnd(QStringLiteral("BSFD runRecipeDisplayRefresh stages"), trace.totalMs, fields);
}

void RecipesRefreshRecorder::writeScoreSource(const Recipe &copy, const RecipeCompositionInsight &insight,
                                              BaitType baitType, double index, double shown)
{
    // Both numbers by name: a bare "score" beside a different number on screen reads as a fault.
    qCInfo(lcUi).noquote().nospace()
        << "[UI_SCORE_SOURCE] tab=Recipes recipe=" << copy.name << " shownScore=" << QString::number(shown, 'f', 1)
        << " analysisIndex=" << index << " source=RecipeDisplayState::displayScore";
    // The probe prints two decimals where the line above prints one: a shown score of 71.26
    // appears as 71.3 there and 71.26 here.
    if (lcUiScore().isDebugEnabled())
        qCDebug(lcUiScore).noquote() << QStringLiteral("[UI_SCORE] baitType=%1 performanceScore=%2 "
                                                       "recipeQualityScore=%3 finalDisplayed=%4")
                                  .arg(baitTypeWord(baitType))
                                  .arg(insight.performanceScore, 0, 'f', 2)
                                  .arg(insight.recipeQualityScore, 0, 'f', 2)
                                  .arg(shown, 0, 'f', 2);
}
