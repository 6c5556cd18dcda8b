#pragma once

#include <QByteArray>
#include <QMutex>
#include <QStringList>

/**
 * The lines of this run that a support package carries ("diagnostic_log.txt"): what
 * went wrong where nobody was shown it, such as an update check refused after the
 * start. The window's side writes, a support package on the writer thread reads:
 * every call is thread-safe. Each line is escaped and cut as a log line is
 * (`LogEscaping::escaped`, `LineLimit::bounded`) and stamped with the clock's UTC time;
 * only the newest `kLinesKept` are kept, so a run of years cannot grow it. Owned by
 * the start-up, which outlives the window and the support package's services.
 */
class DiagnosticLog
{
public:
    /** 200 lines: a run's failures several times over, a few tens of kB at most. */
    static constexpr qsizetype kLinesKept = 200;

    /** Adds `line` ("[UPDATER] check failed redirect_policy …"), stamped, the oldest dropped past `kLinesKept`. */
    void append(const QString &line);
    /** The kept lines, oldest first, each "<UTC time> <line>". */
    QStringList lines() const;
    /** The kept lines as UTF-8 text, one per line; empty when none. */
    QByteArray text() const;

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};
