/*
 * Finds a Python interpreter by running a one-line import in each candidate, and runs test scripts
 * with the one found. The first candidate that exits with 0 wins, and an empty path means none
 * did.
 */
#include "support/PythonTools.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

QStringList candidates()
{
    // The fixed system path comes first, so it is preferred over whatever PATH names. Both entries
    // may be the same file.
    QStringList found{QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        found.append(onPath);
    return found;
}

bool exitsCleanly(const QString &python, const QString &script)
{
    if (!QFile::exists(python))
        return false;
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), script});
    // A crash, a non-zero exit or more than 30 seconds all count as unusable.
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

} // namespace

namespace TestPython {

QString withOpenpyxl()
{
    for (const QString &python : candidates()) {
        if (exitsCleanly(python, QStringLiteral("import openpyxl")))
            return python;
    }
    return {};
}

QString plain()
{
    for (const QString &python : candidates()) {
        if (exitsCleanly(python, QStringLiteral("import csv")))
            return python;
    }
    return {};
}

bool run(const QString &python, const QString &script, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(python, QStringList{QStringLiteral("-c"), script} + arguments);
    const bool finished = process.waitForFinished(60000);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    // `error` may be null. After a timeout it gets only what the script had written so far.
    if (error)
        *error = QString::fromUtf8(process.readAllStandardError());
    return false;
}

} // namespace TestPython
