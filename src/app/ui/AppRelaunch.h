#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/**
 * A request to start the program again once this run has shut down. The new
 * process is started only after the event loop has ended and the session
 * has saved, so it never reads data files the old one is still writing.
 */
namespace AppRelaunch {

/** Starts `program` detached with `arguments`; true when it started. */
using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

void request(const QStringList &arguments);
bool isRequested();
QStringList requestedArguments();
void clear();
/** Runs a pending request with `launcher` (the real detached start when empty) and clears it. */
bool performIfRequested(const Launcher &launcher = {});

} // namespace AppRelaunch
