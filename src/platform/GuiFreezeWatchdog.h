#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class QTimer;

/**
 * Watches the event loop of the thread that made it (the GUI thread) for the
 * GUI-freeze audit, whatever the work that holds it up: a heartbeat timer on
 * that thread stamps the time at every turn of its loop, and a thread of the
 * watchdog's own looks at the stamp. A loop that has not turned for longer
 * than the limit gets a "stall" record with "phase" "begin" from the watchdog
 * thread while it lasts (so a hang is seen too) and one with "phase" "end" and
 * "durationMs" from the GUI thread once its loop turns again. Both carry
 * "lastPhase", the audit phase the GUI thread began last before the stall,
 * which says where to look. Writes nothing while the audit is off.
 */
class GuiFreezeWatchdog : public QObject
{
    Q_OBJECT
public:
    /** 50 ms: beyond it a key press or a paint is seen to wait. */
    static constexpr int kDefaultStallMs = 50;

    /** Watches the calling thread's loop from `start()` on; a stall is a loop that did not turn for over `stallMs`. */
    explicit GuiFreezeWatchdog(int stallMs = kDefaultStallMs, QObject *parent = nullptr);
    /** Stops the watchdog thread; a stall still open is not written. */
    ~GuiFreezeWatchdog() override;

    /**
     * Starts the heartbeat and the watchdog thread when the audit is on; does
     * nothing otherwise or when already started. Call on the watched thread.
     */
    void start();
    bool isRunning() const { return m_watcher.joinable(); }

    /** The function name of every record this watchdog writes. */
    static QString functionName();

    GuiFreezeWatchdog(const GuiFreezeWatchdog &) = delete;
    GuiFreezeWatchdog &operator=(const GuiFreezeWatchdog &) = delete;

protected:
    /**
     * Names the loop's own work for a stall in which no audit phase began: a window's
     * paint ("paint <class>", an update request), its exposure ("expose <class>") and a
     * layout pass ("layout <class>"). A window's first paint and layout passes are what
     * holds the loop after a show, and no scope of ours runs them.
     */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void beat();
    void watch();

    const int m_stallMs;
    QTimer *m_heartbeat = nullptr;
    /** Monotonic ns of the heartbeat's last turn; written by the watched thread, read by the watchdog. */
    std::atomic<qint64> m_lastBeatNs{0};
    /** Set by the watchdog when it has written the begin of the stall now open. */
    std::atomic<bool> m_stallOpen{false};
    std::thread m_watcher;
    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;
    bool m_stop = false;
};
