#pragma once

// Other programs that re-save the files the program writes, for the tests that
// read such files back. Each is found where the set-up installs it, or not at all.

#include <QString>
#include <QStringList>

namespace TestPython {

/** A python3 that has openpyxl, or empty. */
QString withOpenpyxl();

/** A python3, or empty. */
QString plain();

/**
 * Runs `python -c script arguments…`; true when it exited with 0, else
 * false with its standard error in `error`.
 */
bool run(const QString &python, const QString &script, const QStringList &arguments, QString *error);

} // namespace TestPython
