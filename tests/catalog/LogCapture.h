/*
 * Swaps in a Qt message handler for the object's lifetime and gathers messages in one process-wide
 * list behind one mutex, since Qt takes a plain function pointer with no object attached. Messages
 * are not passed on to the previous handler meanwhile, and a new capture starts by emptying the
 * shared list.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/** Collects every log message while it lives (restores the previous handler). */
class LogCapture
{
public:
    LogCapture()
    {
        QMutexLocker lock(&mutex());
        store().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    QStringList lines() const
    {
        /* The copy is made under the lock, as other threads may log while the caller reads. */
        QMutexLocker lock(&mutex());
        return store();
    }

    /** Lines that contain `part`. */
    QStringList linesContaining(const QString &part) const { return lines().filter(part); }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&mutex());
        store().append(message);
    }
    static QStringList &store()
    {
        static QStringList lines;
        return lines;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }

    QtMessageHandler m_previous = nullptr;
};
