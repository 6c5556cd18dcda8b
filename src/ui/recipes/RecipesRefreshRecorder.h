#pragma once

#include "core/BaitType.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QString>

struct Recipe;
struct RecipeCompositionInsight;
struct RecipeFamily;

/** What one display refresh did and how long it took; lives for one call. */
struct RecipesRefreshTrace
{
    QString reason;
    quint64 revision = 0;
    qint64 totalMs = 0;
    /** Accumulated milliseconds per stage that ran. */
    QHash<QString, qint64> stageMs;
    int analyzeCount = 0;
    int warnCount = 0;
    int adviceCount = 0;
    int flags = 0;
};

/** Adds `ms` to the stage's entry, starting from 0. */
void recordRefreshStageTiming(RecipesRefreshTrace &trace, const QString &stage, qint64 ms);

/**
 * The record of the Recipes tab's display refreshes: how often they and the
 * batch stage ran, why the last one ran, the trace of the last one, and the
 * trace lines and GUI-freeze audit records they write.
 */
class RecipesRefreshRecorder
{
public:
    /** How a refresh ended, for the trace lines and the stage record. */
    enum class End { Empty, BatchOnly, Full };

    /** A refresh for `reason` of `revision` with `flags` starts: counted, and its trace begun. */
    RecipesRefreshTrace begin(const QString &reason, quint64 revision, int flags);
    /** The batch stage ran once more. */
    void noteBatchStage() { ++m_batchStages; }
    /**
     * Keeps the finished `trace` (its total from `clock`) and writes its trace
     * line and, under the audit, its stage record, for `shown` (may be null) of
     * `family` (may be null). A refresh overtaken by an edit (`revision` moved
     * past the trace's) reports nothing.
     */
    void finish(RecipesRefreshTrace &trace, const QElapsedTimer &clock, End end, quint64 revision,
                const Recipe *shown, const RecipeFamily *family);

    int refreshCount() const { return m_refreshes; }
    QString lastReason() const { return m_lastReason; }
    int batchStageCount() const { return m_batchStages; }
    const RecipesRefreshTrace &lastTrace() const { return m_lastTrace; }

    /** "builtin" or "user" for `family` (user without one); true for a built-in showcase. */
    static bool sourceIsBuiltIn(const RecipeFamily *family, QString *sourceClass);
    /** Fields of the outer audit scope of a refresh; empty while the audit is off. */
    static QJsonObject scopeFields(const QString &reason, const Recipe *shown, quint64 revision, bool tabVisible);
    /**
     * The score source line, always, and the score probe under its switch: `index` is the
     * analysis' score (a boilie's raw quality index), `shown` the number the indicator shows.
     */
    static void writeScoreSource(const Recipe &copy, const RecipeCompositionInsight &insight, BaitType baitType,
                                 double index, double shown);

private:
    int m_refreshes = 0;
    QString m_lastReason;
    int m_batchStages = 0;
    RecipesRefreshTrace m_lastTrace;
};
