/*
 * Turns the findings in m_results into text for the user: what is wrong, what to do about it, and
 * a report that joins the two. Both the remedy and the sentence are chosen by the finding's id
 * first and by where its file lies second, so the order of the tests decides. addRemedies writes
 * into the results and has to run after the checks and before a report is built; the report
 * methods just read them. For a damaged data file the remedy is put together from the copies found
 * on disk at that moment.
 */
#include "support/DataHealthChecker.h"

#include "support/BackupArchiveService.h"
#include "platform/AppDataPaths.h"
#include "platform/InstallDataPath.h"
#include "production/BatchCommitAgreement.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <initializer_list>

namespace {

using Severity = DataHealthSeverity;

// Compares cleaned path text and does not follow links. The added slash keeps "/data" from
// matching "/database/x.json", and it also means that the folder does not lie inside itself.
// Cleaning resolves "..", so "/data/../etc/x" is not taken as inside "/data".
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
    // Example: "recipes_2024-05-01_143000.json" yields "2024-05-01_143000" and is shown as
    // "2024-05-01 14:30". The closing dot ties the stamp to the end of the base name.
    static const QRegularExpression stamp(QStringLiteral("_(\\d{4}-\\d{2}-\\d{2}_\\d{6})\\."));
    const QRegularExpressionMatch match = stamp.match(QFileInfo(copyPath).fileName());
    if (match.hasMatch()) {
        const QDateTime saved = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_hhmmss"));
        // Digits can fit the pattern and still be no date, such as month 13; the file's own time
        // is used then.
        if (saved.isValid())
            return saved.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    // The weaker source: copying a file about can change its modification time, while the name
    // keeps the save time.
    return QFileInfo(copyPath).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Returns the full path of the most recently modified zip file, or an empty string when no folder
// is given or it holds none. The date is written only when a path is returned, so callers should
// test the path first.
QString newestArchive(const QString &folder, QString *date)
{
    if (folder.isEmpty())
        return QString();
    // QDir::Time sorts the newest first, which the use of first() below relies on.
    const QFileInfoList archives =
        QDir(folder).entryInfoList({QStringLiteral("*.zip")}, QDir::Files, QDir::Time);
    if (archives.isEmpty())
        return QString();
    *date = archives.first().lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return archives.first().absoluteFilePath();
}

// Finds the damaged versions kept beside a data file, newest first, as bare file names. For
// "recipes.json" it matches names that begin with "recipes.json" and end in ".corrupted".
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

// Builds the advice from what exists: a rolling copy first, then the newest archive, then a note
// on the damaged version set aside. Each part appears only if its file was found, and the parts
// are joined into one paragraph. The archive sentence starts with "Or" when a rolling copy was
// offered before it.
QString dataFileRemedy(const QString &path, const QString &archiveFolder)
{
    const QString name = QFileInfo(path).fileName();
    QStringList steps;
    const QStringList copies = AppDataPaths::rollingCopies(path);
    if (!copies.isEmpty()) {
        // The first copy is offered as the newest, and the sentence below calls the others older,
        // so the list must come newest first. Filling all three places in one arg() call keeps a
        // "%1" inside a file name from being replaced in turn.
        QString step = DataHealthChecker::tr("Close Quorvane and copy the rolling copy backup/%1 (saved %2) over %3.")
                           .arg(QFileInfo(copies.first()).fileName(), rollingCopyDate(copies.first()), name);
        if (copies.size() > 1)
            step += QLatin1Char(' ') + DataHealthChecker::tr("Older copies are in the same folder.");
        steps << step;
    }
    QString archiveDate;
    const QString archive = newestArchive(archiveFolder, &archiveDate);
    // A restore's safety archive holds the data as it was before that restore:
    // offered without a word, it reads as the latest backup of the data now.
    if (!archive.isEmpty() && BackupArchiveService::isPreRestoreSafetyBackup(QFileInfo(archive).fileName()))
        steps << (copies.isEmpty()
                      ? DataHealthChecker::tr("Restore the newest backup archive %1 with Settings > Restore Backup. "
                                              "It is the safety copy a restore made on %2 of the data as it was "
                                              "before that restore.")
                      : DataHealthChecker::tr("Or restore the newest backup archive %1 with Settings > Restore Backup. "
                                              "It is the safety copy a restore made on %2 of the data as it was "
                                              "before that restore."))
                     .arg(QFileInfo(archive).fileName(), archiveDate);
    else if (!archive.isEmpty())
        steps << (copies.isEmpty() ? DataHealthChecker::tr("Restore the newest backup archive %1 (created %2) with "
                                                           "Settings > Restore Backup.")
                                   : DataHealthChecker::tr("Or restore the newest backup archive %1 (created %2) with "
                                                           "Settings > Restore Backup."))
                     .arg(QFileInfo(archive).fileName(), archiveDate);
    // These are not offered for restoring, since they are the damaged data itself.
    const QStringList kept = setAsideCopies(path);
    if (!kept.isEmpty())
        steps << DataHealthChecker::tr("The damaged version was kept as %1; keep it until your data looks right.")
                     .arg(kept.first());
    // A version set aside does not count as a copy here, so this advice can follow the note about
    // it.
    if (copies.isEmpty() && archive.isEmpty())
        steps << DataHealthChecker::tr("No copy of this file exists yet. Use Settings > Export Support Package and ask "
                                       "for help.");
    return steps.join(QLatin1Char(' '));
}

// True if the id ends in at least one of the given texts; an empty list gives false.
bool hasAnySuffix(const QString &id, std::initializer_list<const char *> suffixes)
{
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&id](const char *suffix) { return id.endsWith(QLatin1String(suffix)); });
}

bool hasAnyPrefix(const QString &id, std::initializer_list<const char *> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&id](const char *prefix) { return id.startsWith(QLatin1String(prefix)); });
}

} // namespace

// Gives each warning and error a remedy and leaves Info and Pass results untouched. Tests on the
// id come before those on the path, because a finding with its own advice may also name a file in
// the data folder and would otherwise get the general advice on copies.
void DataHealthChecker::addRemedies(const QString &dataDirectory, const QString &backupArchiveFolder)
{
    const QString install = installDataDir();
    for (DataHealthResult &result : m_results) {
        if (result.severity != Severity::Warn && result.severity != Severity::Error)
            continue;
        if (result.id == QLatin1String("corrupted_present")) {
            result.remedy = tr("These are damaged versions that were set aside when a good copy was put back. Keep "
                               "them until your data looks right, then delete them.");
        } else if (result.id.startsWith(kBatchCommitGapIdPrefix)) {
            // The id is the prefix followed by a word for the kind of gap; the detail supplies the
            // rest of what the text needs.
            const auto gap = batchCommitGapFromWord(result.id.mid(kBatchCommitGapIdPrefix.size()));
            // An unknown word leaves the remedy empty, and userReportText then drops the "What you
            // can do" line.
            result.remedy = gap ? batchCommitGapRemedy({result.detail, *gap}) : QString();
        } else if (result.id == kDataFileLeftOutOfBackupsId) {
            result.remedy = tr("Put a copy of the file the link points to in the data folder in the link's place, "
                               "then make a new backup.");
        } else if (result.id == QLatin1String("disk_space_low")) {
            result.remedy = tr("Make room on that disk (empty the trash, move large files away), then check again.");
        } else if (result.id == QLatin1String("appdata_not_writable")) {
            result.remedy = tr("Make sure your user account may write to that folder, then start Quorvane again.");
        } else if (liesInsideFolder(result.file, dataDirectory) && !QFileInfo(result.file).isDir()) {
            // Folders are kept out because this advice is about putting one file back. A data file
            // that is missing altogether is not a folder either, so it still gets its copies
            // offered.
            result.remedy = dataFileRemedy(result.file, backupArchiveFolder);
        } else if (liesInsideFolder(result.file, install)) {
            // Tested after the data folder, so a file that lies in both is treated as the user's
            // own.
            result.remedy = tr("Install Quorvane again; your own data is not touched.");
        } else {
            // Also takes findings without a file, since an empty path lies inside no folder.
            result.remedy = tr("Use Settings > Export Support Package and ask for help.");
        }
    }
}

QString DataHealthChecker::userMessage(const DataHealthResult &result)
{
    // The technical message names a check's own vocabulary ("not valid JSON array",
    // "flag/payload mismatch"); the user is told what it means for their data, by
    // the kind of the finding its id names.
    const QString &id = result.id;
    // Empty when the finding has no file; the branches that show it are meant for findings that
    // name one.
    const QString name = QFileInfo(result.file).fileName();
    if (id == QLatin1String("corrupted_present"))
        return tr("Damaged versions of data files were set aside in the data folder: %1.").arg(result.detail);
    if (id.startsWith(kBatchCommitGapIdPrefix)) {
        // If the word is not known, control goes on to the tests below, so the user still gets a
        // sentence.
        if (const auto gap = batchCommitGapFromWord(id.mid(kBatchCommitGapIdPrefix.size())))
            return batchCommitGapText({result.detail, *gap});
    }
    if (id == kDataFileLeftOutOfBackupsId)
        return tr("%1 is a link to a file elsewhere: backups and support packages leave it out, so a restore would "
                  "not bring it back.")
            .arg(name);
    if (id == QLatin1String("disk_space_low"))
        return tr("The disk that holds your data is almost full (less than 50 MB free); saving may fail.");
    if (id == QLatin1String("appdata_missing"))
        return tr("The data folder does not exist.");
    if (id == QLatin1String("appdata_not_writable"))
        return tr("The data folder cannot be written to, so your changes cannot be saved.");
    if (id == QLatin1String("recipes_autosave_missing"))
        return tr("Your recipes file %1 is missing, although it was saved before.").arg(name);
    if (id == QLatin1String("ingredients_count_low") || id == QLatin1String("amino_profiles_low"))
        return tr("Your ingredient catalog holds fewer ingredients or amino acid profiles than the one installed "
                  "with Quorvane.");
    if (id.startsWith(QLatin1String("recipes_workspace_layout_")))
        return tr("The saved layout of the Recipes tab cannot be used; the default layout is shown.");
    // The file field holds the profile's name here, so it is shown whole and not cut down to a
    // file name.
    if (id.startsWith(QLatin1String("rp_")))
        return tr("The reference profile %1 needs attention.").arg(result.file);
    if (id.startsWith(QLatin1String("decision_evidence_")))
        return tr("A self-check of Quorvane's analysis failed.");
    // Has to come before the suffix tests: an unreadable installed file is cured by installing
    // again, so the user is not told about its bytes.
    if (liesInsideFolder(result.file, installDataDir())
        || hasAnyPrefix(id, {"rel_", "fs_", "fsr_", "ingredient_relationships_", "functional_systems_"}))
        return tr("A file installed with Quorvane is missing or damaged.");
    // The cause is added only when it is known; otherwise the sentence ends after the plain
    // statement.
    if (id.endsWith(QLatin1String("_unreadable")))
        return result.damage == DataFileDamage::Unknown ? tr("%1 cannot be read.").arg(name)
                                                        : tr("%1 cannot be read: %2").arg(name, damageText(result.damage));
    // These endings mean that the file was read but its content could not be used, as with
    // production_log_invalid_json.
    if (hasAnySuffix(id, {"_invalid_json", "_load_failed", "_missing_array", "_parse_failed"}))
        return result.damage == DataFileDamage::Unknown
                   ? tr("%1 is damaged: Quorvane cannot read what it holds.").arg(name)
                   : tr("%1 is damaged: %2").arg(name, damageText(result.damage));
    // The last resort for findings about single entries. The warnings from the production log's
    // table, such as production_log_duplicate_batch_id, end up here.
    return tr("Some entries in %1 do not fit together; the rest of the file is used.").arg(name);
}

// Returns the second half of a sentence: userMessage puts it after "cannot be read:" or "is
// damaged:", so each text starts in lower case and ends with a full stop.
QString DataHealthChecker::damageText(DataFileDamage damage)
{
    // Each says what the bytes show and so who or what did it; the remedy line says what to do.
    switch (damage) {
    case DataFileDamage::TooLarge:
        return tr("it is far larger than any file Quorvane writes there, so it is not read; another program's file "
                  "has probably taken its place.");
    case DataFileDamage::Empty:
        return tr("it is empty; its last save was probably cut off by a crash, a full disk or a lost connection.");
    case DataFileDamage::NotJson:
        return tr("it does not hold the text Quorvane writes (JSON) but other data; another program's file has "
                  "probably taken its place, or the file was written over.");
    case DataFileDamage::CutOff:
        return tr("it ends in the middle of its data; its last save was probably cut off by a crash, a full disk or "
                  "a lost connection.");
    case DataFileDamage::BrokenText:
        return tr("its text is broken inside, as by an edit by hand or a disk error.");
    case DataFileDamage::OtherLayout:
        return tr("it holds JSON text, but not laid out as Quorvane keeps this file; it may be another program's "
                  "file or another Quorvane file copied in its place.");
    // Has no text of its own. userMessage tests for this value before it asks, so the empty string
    // does not end up behind a colon.
    case DataFileDamage::Unknown:
        break;
    }
    return {};
}

// Lists errors before warnings by going over the results twice, which keeps the order of the
// checks within each group. Each finding gives its sentence, then its file and remedy where it has
// them, then a blank line. Without an earlier addRemedies the remedy lines are missing.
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
            // Shortened after the sentence is complete, because details and names filled into it
            // can hold paths as well.
            const QString sentence = withHomeShortened(userMessage(result), homeDirectory);
            out << (severity == Severity::Error ? tr("Error: %1").arg(sentence) : tr("Warning: %1").arg(sentence))
                << '\n';
            // A reference profile's finding names the profile, not a file.
            if (QFileInfo(result.file).isAbsolute())
                out << "  " << tr("File: %1").arg(withHomeShortened(result.file, homeDirectory)) << '\n';
            // Empty for findings that addRemedies did not reach or had no advice for.
            if (!result.remedy.isEmpty())
                out << "  " << tr("What you can do: %1").arg(withHomeShortened(result.remedy, homeDirectory)) << '\n';
            out << '\n';
        }
    }
    // Info results do not count as shown, so this line can appear although the checks left notes.
    if (shown == 0)
        out << tr("No problems were found.") << "\n\n";
    // The notes (files not made yet, counts of the stores) are a developer's words: they are
    // listed and counted in the technical details of the saved report, not counted here
    // beside a list that holds none of them.
    out << tr("Checks passed: %1").arg(countBySeverity(Severity::Pass)) << '\n';
    // The stream buffers its output, and its destructor runs after the return value has been made;
    // without this the returned text could lack its end.
    out.flush();
    return text;
}

// Puts the user's report first and the full technical report after it. Both get the same home
// directory, so paths are shortened alike in the two halves.
QString DataHealthChecker::savedReportText(const QString &homeDirectory) const
{
    return userReportText(homeDirectory) + QStringLiteral("\n\n") + tr("Technical details") + QStringLiteral("\n\n")
           + reportText(homeDirectory);
}
