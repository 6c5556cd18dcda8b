/*
 * Keeps the probe file's path in process-wide state and appends notices to that file. An empty
 * path means the probe is off, so initFromEnvironment has to run before the other functions can
 * see it as active.
 */
#include "StartupProbe.h"

#include "app/AppLog.h"
#include "platform/DiagnosticSwitches.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <ctime>

namespace {

QString &probePath()
{
    static QString path;
    return path;
}

bool &initialised()
{
    static bool done = false;
    return done;
}

} // namespace

void StartupProbe::initFromEnvironment()
{
    if (initialised())
        return;
    // Set before the value is read, so an unset variable also counts as read.
    initialised() = true;
    probePath() = QString::fromLocal8Bit(diagnosticSwitchValue("QVN_STARTUP_PROBE"));
    if (!probePath().isEmpty())
        qCInfo(lcApp).noquote() << "[STARTUP_PROBE] notices go to" << probePath();
}

bool StartupProbe::isActive()
{
    return !probePath().isEmpty();
}

bool StartupProbe::recordNotice(const QString &kind, const QString &title, const QString &text)
{
    QFile file(probePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QJsonObject line{{QStringLiteral("kind"), kind},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("text"), text}};
    // Compact JSON escapes line breaks inside the texts, so each notice stays on one line. The
    // file closes on return, which leaves earlier notices written if the program later crashes.
    return file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n') > 0;
}

void StartupProbe::logWindowReady()
{
    // On Linux std::clock is the CPU time of every thread of the process (elsewhere it may be wall time).
    const long long cpuMs = static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC;
    qCInfo(lcApp).noquote().nospace() << "[STARTUP_PROBE] window ready cpuMs=" << cpuMs;
}
