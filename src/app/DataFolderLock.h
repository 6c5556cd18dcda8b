#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

/**
 * Keeps one running program per data folder. Two programs writing the same
 * files take turns overwriting each other's saves, so the first to start holds
 * a `QLockFile` in the data folder for its whole run; a second
 * one finds it held and stays out. The lock file's name comes from the
 * data-file table. A lock left by a program that ended without
 * removing it (a crash, a kill) names a process that no longer runs and is
 * taken over, as `QLockFile` does; its age alone never makes it stale, since
 * the first program may run for days.
 *
 * The holder also listens on a local socket named after the folder, so a
 * second program can ask it to bring its window forward (`askHolderToShow`).
 */
class DataFolderLock : public QObject
{
    Q_OBJECT
public:
    enum class State {
        /** This program holds the folder. */
        Held,
        /** A running program holds it; this one must not write there. */
        HeldByOther,
        /**
         * The lock file could not be made (a read-only folder, say): nothing can be
         * written there by anyone, and the start-up's write check says so.
         */
        NotLockable,
    };

    /** Tries to take the lock file `lockFilePath` (its folder is created when missing). */
    explicit DataFolderLock(const QString &lockFilePath, QObject *parent = nullptr);
    ~DataFolderLock() override;

    State state() const { return m_state; }
    /** The lock file's path. */
    QString lockPath() const;
    /** The holding program's process id, when another one holds the lock (0 when unknown). */
    qint64 holderProcessId() const { return m_holderPid; }

    /**
     * While this program holds the lock, `show` is called (on this object's
     * thread) each time a second program asks for the window.
     */
    void listenForShowRequests(std::function<void()> show);
    /**
     * Asks the program holding the folder to bring its window forward; true
     * when it answered within `timeoutMs`.
     */
    bool askHolderToShow(int timeoutMs = 2000) const;

private:
    QString serverName() const;

    QString m_path;
    QLockFile m_lock;
    State m_state = State::NotLockable;
    qint64 m_holderPid = 0;
    QLocalServer *m_server = nullptr;
    std::function<void()> m_show;
};
