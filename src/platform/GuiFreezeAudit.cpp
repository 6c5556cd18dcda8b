/*
 * Writes timing records and remembers what the GUI thread began last. `phaseEnd` goes through
 * `phase` and `phase` through `write`, which adds the thread data and sends the line to the log
 * and the audit file. Beside that path, `phase` and `markGuiPhase` store names with steady-clock
 * times that `guiPhaseBeganSince` reads from any thread.
 */
#include "GuiFreezeAudit.h"

#include "platform/PlatformLog.h"
#include "platform/AuditFile.h"
#include "platform/DiagnosticSwitch.h"

#include <QJsonDocument>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <mutex>

namespace {

// 0 means "not latched yet"; a single compare-and-swap fills it once per process.
std::atomic<quintptr> g_guiThreadId{0};

quintptr currentThreadId()
{
    return reinterpret_cast<quintptr>(QThread::currentThreadId());
}

// Whichever thread calls first becomes the GUI thread for the rest of the run, so that call has to
// come from the real one. When the swap fails, `expected` receives the id already stored: if 0x10
// was latched, a caller on 0x20 gets 0x10 back.
quintptr latchGuiThreadId()
{
    quintptr expected = 0;
    const quintptr current = currentThreadId();
    if (g_guiThreadId.compare_exchange_strong(expected, current))
        return current;
    return expected;
}

// The mutex keeps each name together with its time, as another thread may read them while the GUI
// thread writes.
struct LastGuiPhase
{
    std::mutex mutex;
    QString function;
    qint64 beganNs = 0;
    /** The last work the loop handed out (`markGuiPhase`): a stall's name only when no phase began in it. */
    QString marked;
    qint64 markedNs = 0;
};

LastGuiPhase &lastGuiPhase()
{
    static LastGuiPhase last;
    return last;
}

QString hexId(quintptr id)
{
    return QString::number(static_cast<qulonglong>(id), 16);
}

} // namespace

bool GuiFreezeAudit::isEnabled()
{
    return isDiagnosticSwitchSet("QVN_AUDIT_GUI_FREEZE");
}

bool GuiFreezeAudit::isGuiThread()
{
    return latchGuiThreadId() == currentThreadId();
}

void GuiFreezeAudit::markGuiPhase(const QString &function)
{
    // The switch is tested first, so a disabled audit does not latch a thread id.
    if (!isEnabled() || !isGuiThread())
        return;
    LastGuiPhase &last = lastGuiPhase();
    const std::lock_guard<std::mutex> lock(last.mutex);
    last.marked = function;
    last.markedNs = steadyNs();
}

void GuiFreezeAudit::phase(const QString &function, const QString &phaseName,
                           const QJsonObject &fields)
{
    if (!isEnabled())
        return;
    // Noted before the record is written, and the lock ends with this block, so a reader does not
    // wait for the file write.
    if (phaseName == QLatin1String("begin") && isGuiThread()) {
        LastGuiPhase &last = lastGuiPhase();
        const std::lock_guard<std::mutex> lock(last.mutex);
        last.function = function;
        last.beganNs = steadyNs();
    }
    QJsonObject record = fields;
    record.insert(QStringLiteral("function"), function);
    record.insert(QStringLiteral("phase"), phaseName);
    write(record);
}

qint64 GuiFreezeAudit::steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString GuiFreezeAudit::guiPhaseBeganSince(qint64 monotonicNs)
{
    LastGuiPhase &last = lastGuiPhase();
    const std::lock_guard<std::mutex> lock(last.mutex);
    // A begun phase wins even over a newer mark. With `beganNs` 500 and `markedNs` 800, asking
    // since 400 gives the function, since 600 the mark and since 900 an empty string.
    if (last.beganNs >= monotonicNs)
        return last.function;
    return last.markedNs >= monotonicNs ? last.marked : QString();
}

void GuiFreezeAudit::phaseEnd(const QString &function, qint64 durationMs,
                              const QJsonObject &fields)
{
    QJsonObject record = fields;
    record.insert(QStringLiteral("durationMs"), durationMs);
    phase(function, QStringLiteral("end"), record);
}

void GuiFreezeAudit::write(const QJsonObject &fields)
{
    if (!isEnabled())
        return;
    const quintptr guiId = latchGuiThreadId();
    const quintptr threadId = currentThreadId();
    // The audit's own fields are inserted after the caller's and replace any with the same key.
    QJsonObject record = fields;
    record.insert(QStringLiteral("tsUtc"), auditTimestampUtc());
    record.insert(QStringLiteral("threadId"), hexId(threadId));
    record.insert(QStringLiteral("guiThreadId"), hexId(guiId));
    record.insert(QStringLiteral("isGuiThread"), threadId == guiId);
    if (const QThreadPool *pool = QThreadPool::globalInstance()) {
        record.insert(QStringLiteral("poolActive"), pool->activeThreadCount());
        record.insert(QStringLiteral("poolMax"), pool->maxThreadCount());
        record.insert(QStringLiteral("idealThreadCount"), QThread::idealThreadCount());
    }
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact);
    qCInfo(lcPlatform).noquote() << "[QVN_AUDIT_GUI_FREEZE]" << QString::fromUtf8(line).trimmed();
    appendAuditLine(auditFilePath(QStringLiteral("qvn_gui_freeze_audit.jsonl")), line + '\n');
}
