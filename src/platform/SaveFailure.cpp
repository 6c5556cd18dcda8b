/*
 * Finds out why a save failed and words it for the user. inspectFailedSave gathers facts from the
 * disk, and describeFailedSave turns them into one cause, code and message without touching the
 * disk; explainFailedSave joins the two. The disk is examined after the failure, so the facts show
 * its state at that moment, not when the write was tried. probeFolderWrite uses the same path to
 * report on a folder before a real save.
 */
#include "SaveFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

namespace {

// Carries no data; it gives the free functions here a tr() with the translation context
// "SaveFailure".
struct SaveFailureText
{
    Q_DECLARE_TR_FUNCTIONS(SaveFailure)
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// System texts may end in a full stop; the messages add their own.
QString withoutFinalStop(QString text)
{
    text = text.trimmed();
    // Removes a whole run of stops, so "failed..." becomes "failed".
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

bool isOutOfSpace(const QString &systemMessage)
{
    // Both sides lose their final stop before they are compared. On Linux, "Could not write
    // a.json: No space left on device." matches through its ending.
    const QString reason = withoutFinalStop(systemMessage);
    if (reason.isEmpty())
        return false;
    // Qt words a failed write with the system's text for its error number; a caller may put
    // what it was doing before it ("Could not write …: <reason>").
    for (const int error : {ENOSPC,
#ifdef EDQUOT
                            EDQUOT
#endif
         }) {
        const QString text = withoutFinalStop(qt_error_string(error));
        // The ": " is part of the match, so a longer text that merely ends in the same words is
        // not taken for the system's reason.
        if (reason.compare(text, Qt::CaseInsensitive) == 0
            || reason.endsWith(QStringLiteral(": ") + text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString notEnoughSpaceText(const QString &folder)
{
    // Has no final stop because describeFailedSave continues the sentence with "to save" and the
    // file name.
    return SaveFailureText::tr("There is not enough space in %1").arg(shown(folder));
}

OperationStatus dataFolderGoneStatus(const QString &folder)
{
    return OperationStatus::failure(
        QStringLiteral("data_folder_gone"),
        SaveFailureText::tr("The data folder %1 was moved, renamed or replaced while Quorvane was running, so "
                            "nothing is saved there and no new folder is made in its place. Your changes are kept "
                            "in memory: put the folder back where it was, or quit Quorvane and save a copy of the "
                            "unsaved files when it offers to.")
            .arg(shown(folder)));
}

SaveFailureFacts inspectFailedSave(const QString &filePath, const QString &systemMessage)
{
    SaveFailureFacts facts;
    // Made absolute first, so the folder and the search for an existing ancestor do not depend on
    // a relative path.
    facts.filePath = QFileInfo(filePath).absoluteFilePath();
    facts.systemMessage = systemMessage;
    const QFileInfo file(facts.filePath);
    const QFileInfo folder(file.absolutePath());
    facts.folderExists = folder.isDir();
    // A missing folder counts as not writable, whereas a missing file below counts as writable:
    // the file can still be created, so it must not be blamed as read-only.
    facts.folderWritable = facts.folderExists && folder.isWritable();
    facts.fileExists = file.exists();
    facts.fileWritable = !facts.fileExists || file.isWritable();
    facts.outOfSpace = isOutOfSpace(systemMessage);
    if (!facts.folderExists) {
        // Climbs to the nearest path that exists. For "/a/b/c/x.json" with only "/a" present it
        // tries "/a/b/c", then "/a/b", and stops at "/a". If "/a/b" is a file, it stops there, and
        // that file is what blocks the folder. The folder path itself is tried first, as a file
        // may have its name.
        QString ancestor = folder.absoluteFilePath();
        while (!QFileInfo::exists(ancestor)) {
            const QString parent = QFileInfo(ancestor).absolutePath();
            // A root is its own parent; without this test the loop would never end when even the
            // root is missing, such as an absent drive.
            if (parent == ancestor)
                break;
            ancestor = parent;
        }
        const QFileInfo blocking(ancestor);
        facts.blockingPath = ancestor;
        facts.blockingPathIsFolder = blocking.isDir();
        facts.blockingPathWritable = blocking.isWritable();
    }
    return facts;
}

SaveFailureReport describeFailedSave(const SaveFailureFacts &facts)
{
    SaveFailureReport report;
    const QString folder = QFileInfo(facts.filePath).absolutePath();
    // The checks run from the folder inwards and the first match wins. A missing folder comes
    // first because its folderWritable is false too and would otherwise be reported as read-only.
    if (!facts.folderExists) {
        // The system's text is the fallback; a blocking path that is a file or is read-only gives
        // a more exact reason and replaces it.
        QString reason = withoutFinalStop(facts.systemMessage);
        if (!facts.blockingPath.isEmpty() && !facts.blockingPathIsFolder)
            reason = SaveFailureText::tr("%1 is a file, not a folder").arg(shown(facts.blockingPath));
        else if (!facts.blockingPath.isEmpty() && !facts.blockingPathWritable)
            reason = SaveFailureText::tr("%1 is read-only").arg(shown(facts.blockingPath));
        report.cause = SaveFailureCause::FolderNotCreated;
        report.causeCode = QStringLiteral("data_folder_not_created");
        report.message = SaveFailureText::tr("The data folder %1 could not be created: %2.\n"
                                             "Make the place above it a folder you can write to, then "
                                             "restart the application. Until then nothing is saved.")
                             .arg(shown(folder), reason);
        return report;
    }
    if (!facts.folderWritable) {
        report.cause = SaveFailureCause::FolderReadOnly;
        report.causeCode = QStringLiteral("data_folder_read_only");
        report.message = SaveFailureText::tr("The data folder %1 is read-only, so %2 could not be saved.\n"
                                             "Allow writing to the folder; your next change is then "
                                             "saved again.")
                             .arg(shown(folder), QFileInfo(facts.filePath).fileName());
        return report;
    }
    // Reached only when the folder exists and is writable, so the file's own permissions are what
    // is left to blame.
    if (facts.fileExists && !facts.fileWritable) {
        report.cause = SaveFailureCause::FileReadOnly;
        report.causeCode = QStringLiteral("file_read_only");
        report.message = SaveFailureText::tr("%1 is read-only and could not be saved.\n"
                                             "Allow writing to the file; your next change is then "
                                             "saved again.")
                             .arg(shown(facts.filePath));
        return report;
    }
    if (facts.outOfSpace) {
        report.cause = SaveFailureCause::DiskFull;
        report.causeCode = QStringLiteral("disk_full");
        // Both texts go into one arg() call, which fills the places in a single pass, so a "%2"
        // inside a folder name stays text.
        report.message = SaveFailureText::tr("%1 to save %2.\n"
                                             "Free some space on that disk; your next change is then saved "
                                             "again.")
                             .arg(notEnoughSpaceText(folder), QFileInfo(facts.filePath).fileName());
        return report;
    }
    // No known cause matched: cause keeps the value a new report starts with, and the message
    // passes on the system's reason.
    report.causeCode = QStringLiteral("write_failed");
    report.message = SaveFailureText::tr("%1 could not be saved: %2.\n"
                                         "Check that the disk is not full and the data folder can be "
                                         "written to; your next change is then saved again.")
                         .arg(shown(facts.filePath), withoutFinalStop(facts.systemMessage));
    return report;
}

SaveFailureReport explainFailedSave(const QString &filePath, const QString &systemMessage)
{
    return describeFailedSave(inspectFailedSave(filePath, systemMessage));
}

std::optional<SaveFailureReport> probeFolderWrite(const QString &folder, const QString &sampleFile)
{
    // Qt replaces the X's with characters that make the name unique and deletes the file when
    // probe goes out of scope, on either return.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write_probe_XXXXXX")));
    // flush() matters because write() may only fill a buffer; a full disk can show up when the
    // bytes are handed to the system. No value returned means the folder took the write.
    if (probe.open() && probe.write("ok", 2) == 2 && probe.flush())
        return std::nullopt;
    // sampleFile is not written; it gives the report a file to name and inspect.
    return explainFailedSave(QDir(folder).filePath(sampleFile), probe.errorString());
}
