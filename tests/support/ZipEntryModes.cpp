/*
 * Lists an archive's entry modes by running a short Python script and parsing its output, one line
 * per entry.
 */
#include "support/ZipEntryModes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

QMap<QString, quint32> zipEntryModes(const QString &zipPath, QString *error)
{
    QMap<QString, quint32> modes;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        *error = QStringLiteral("python3 is not installed");
        return modes;
    }
    QProcess process;
    // No shell is involved, so a path with spaces arrives whole as sys.argv[1].
    process.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import sys, zipfile\n"
                                          "for info in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                                          "    print(info.external_attr >> 16, info.filename)\n"),
                           zipPath});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return modes;
    }
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only the first space separates: "33188 docs/a b.txt" gives mode 33188 (0100644) for "docs/a
    // b.txt". Of entries with the same name, the last one wins.
    for (const QString &line : lines)
        modes.insert(line.section(QLatin1Char(' '), 1), line.section(QLatin1Char(' '), 0, 0).toUInt());
    return modes;
}
