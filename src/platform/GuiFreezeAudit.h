#pragma once

#include <QJsonObject>
#include <QString>

/**
 * GUI-thread timing audit, switched on by the environment variable
 * "QVN_AUDIT_GUI_FREEZE". Records go to the log and to
 * "qvn_gui_freeze_audit.jsonl" in the temporary folder, one JSON line each,
 * with the thread they came from so that work on the GUI thread stands out.
 */
class GuiFreezeAudit
{
public:
    /** Whether the switch is set; read from the environment at every call. */
    static bool isEnabled();

    /** Writes `fields` with "function" and "phase" set (overwriting existing keys). */
    static void phase(const QString &function, const QString &phaseName,
                      const QJsonObject &fields = {});

    /** Writes an "end" record of `function` carrying "durationMs". */
    static void phaseEnd(const QString &function, qint64 durationMs,
                         const QJsonObject &fields = {});

    /**
     * Adds the time and thread fields ("tsUtc", "threadId", "guiThreadId",
     * "isGuiThread", "poolActive", "poolMax", "idealThreadCount") and writes the
     * line. Does nothing when the switch is not set.
     */
    static void write(const QJsonObject &fields);

    /**
     * Names what the GUI thread begins now for `guiPhaseBeganSince` without writing a
     * record: the events its loop hands out, too many to write each. A phase begun with
     * a record in the same time wins over it. Does nothing off the GUI thread or with the
     * switch off.
     */
    static void markGuiPhase(const QString &function);

    /**
     * The function of the last "begin" record the GUI thread wrote at or after
     * `monotonicNs` (steady clock, ns), else the last `markGuiPhase` since then, or
     * empty: what the GUI thread started while its event loop stood still. Safe from
     * any thread.
     */
    static QString guiPhaseBeganSince(qint64 monotonicNs);
    /** The steady clock in ns that `guiPhaseBeganSince` compares with: real time, never the injectable clock. */
    static qint64 steadyNs();

    /**
     * Latches the GUI thread id on first use (the first audit call happens on the
     * GUI thread during start-up) and says whether the caller runs on it.
     */
    static bool isGuiThread();
};
