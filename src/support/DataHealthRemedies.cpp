#include "support/DataHealthChecker.h"

#include "platform/AppDataPaths.h"
#include "platform/InstallDataPath.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

using Severity = DataHealthSeverity;

bool liesInsideFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString cleanPath = QDir::cleanPath(path);
    return cleanPath.startsWith(cleanFolder + QLatin1Char('/'));
}

/** The save time a rolling copy carries in its name ("base_yyyy-MM-dd_hhmmss.suffix"). */
QString rollingCopyDate(const QString &copyPath)
{
    static const QRegularExpression stamp(QStringLiteral("_(\\d{4}-\\d{2}-\\d{2}_\\d{6})\\."));
    const QRegularExpressionMatch match = stamp.match(QFileInfo(copyPath).fileName());
    if (match.hasMatch()) {
        const QDateTime saved = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_hhmmss"));
        if (saved.isValid())
            return saved.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    return QFileInfo(copyPath).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString newestArchive(const QString &folder, QString *date)
{
    if (folder.isEmpty())
        return QString();
    const QFileInfoList archives =
        QDir(folder).entryInfoList({QStringLiteral("*.zip")}, QDir::Files, QDir::Time);
    if (archives.isEmpty())
        return QString();
    *date = archives.first().lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return archives.first().absoluteFilePath();
}

QStringList setAsideCopies(const QString &path)
{
    const QFileInfo info(path);
    QStringList found;
    const QFileInfoList kept = info.dir().entryInfoList({info.fileName() + QStringLiteral("*.corrupted")}, QDir::Files,
                                                        QDir::Time);
    for (const QFileInfo &copy : kept)
        found << copy.fileName();
    return found;
}

QString dataFileRemedy(const QString &path, const QString &archiveFolder)
{
    const QString name = QFileInfo(path).fileName();
    QStringList steps;
    const QStringList copies = AppDataPaths::rollingCopies(path);
    if (!copies.isEmpty()) {
        QString step = QStringLiteral("Close Quorvane and copy the rolling copy backup/%1 (saved %2) over %3.")
                           .arg(QFileInfo(copies.first()).fileName(), rollingCopyDate(copies.first()), name);
        if (copies.size() > 1)
            step += QStringLiteral(" Older copies are in the same folder.");
        steps << step;
    }
    QString archiveDate;
    const QString archive = newestArchive(archiveFolder, &archiveDate);
    if (!archive.isEmpty())
        steps << (copies.isEmpty() ? QStringLiteral("Restore the newest backup archive %1 (created %2) with Settings > "
                                                    "Restore Backup.")
                                   : QStringLiteral("Or restore the newest backup archive %1 (created %2) with "
                                                    "Settings > Restore Backup."))
                     .arg(QFileInfo(archive).fileName(), archiveDate);
    const QStringList kept = setAsideCopies(path);
    if (!kept.isEmpty())
        steps << QStringLiteral("The damaged version was kept as %1; keep it until your data looks right.")
                     .arg(kept.first());
    if (copies.isEmpty() && archive.isEmpty())
        steps << QStringLiteral("No copy of this file exists yet. Use Settings > Export Support Package and ask for help.");
    return steps.join(QLatin1Char(' '));
}

} // namespace

void DataHealthChecker::addRemedies(const QString &dataDirectory, const QString &backupArchiveFolder)
{
    const QString install = installDataDir();
    for (DataHealthResult &result : m_results) {
        if (result.severity != Severity::Warn && result.severity != Severity::Error)
            continue;
        if (result.id == QLatin1String("corrupted_present")) {
            result.remedy = QStringLiteral("These are damaged versions that were set aside when a good copy was put "
                                           "back. Keep them until your data looks right, then delete them.");
        } else if (liesInsideFolder(result.file, dataDirectory) && !QFileInfo(result.file).isDir()) {
            result.remedy = dataFileRemedy(result.file, backupArchiveFolder);
        } else if (liesInsideFolder(result.file, install)) {
            result.remedy = QStringLiteral("A file installed with Quorvane is missing or damaged. Install Quorvane "
                                           "again; your own data is not touched.");
        } else {
            result.remedy = QStringLiteral("Use Settings > Export Support Package and ask for help.");
        }
    }
}

QString DataHealthChecker::userReportText(const QString &homeDirectory) const
{
    QString text;
    QTextStream out(&text);
    int shown = 0;
    for (const Severity severity : {Severity::Error, Severity::Warn}) {
        for (const DataHealthResult &result : m_results) {
            if (result.severity != severity)
                continue;
            ++shown;
            out << (severity == Severity::Error ? "Error: " : "Warning: ")
                << withHomeShortened(result.message, homeDirectory) << '\n';
            if (!result.file.isEmpty())
                out << "  File: " << withHomeShortened(result.file, homeDirectory) << '\n';
            if (!result.remedy.isEmpty())
                out << "  What you can do: " << withHomeShortened(result.remedy, homeDirectory) << '\n';
            out << '\n';
        }
    }
    if (shown == 0)
        out << "No problems were found.\n\n";
    out << "Checks passed: " << countBySeverity(Severity::Pass) << '\n';
    out << "Notes: " << countBySeverity(Severity::Info) << '\n';
    out.flush();
    return text;
}

QString DataHealthChecker::savedReportText(const QString &homeDirectory) const
{
    return userReportText(homeDirectory) + QStringLiteral("\n\nTechnical details\n\n") + reportText(homeDirectory);
}
