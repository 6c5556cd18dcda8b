/*
 * Holds a single restart request in process-wide state until performIfRequested launches this
 * program's own executable with the stored arguments. A later request replaces an earlier one.
 */
#include "app/ui/AppRelaunch.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

struct Request
{
    bool pending = false;
    QStringList arguments;
};

Request &pendingRequest()
{
    static Request request;
    return request;
}

} // namespace

namespace AppRelaunch {

void request(const QStringList &arguments)
{
    pendingRequest() = {true, arguments};
}

bool isRequested()
{
    return pendingRequest().pending;
}

QStringList requestedArguments()
{
    return pendingRequest().arguments;
}

void clear()
{
    pendingRequest() = {};
}

bool performIfRequested(const Launcher &launcher)
{
    if (!isRequested())
        return false;
    // Copied out because clear() empties the request. Clearing before the launch means a failed
    // start is not repeated by a second call.
    const QStringList arguments = requestedArguments();
    clear();
    const QString program = QCoreApplication::applicationFilePath();
    if (launcher)
        return launcher(program, arguments);
    return QProcess::startDetached(program, arguments);
}

} // namespace AppRelaunch
