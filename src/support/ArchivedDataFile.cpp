/*
 * Opens a data file once, reads it through for its length and SHA-256, and hands the same open
 * file on as an archive entry, so a path replaced meanwhile does not change which file is packed.
 * The outcome of takeDataFileForArchive lies in kind and status together, and leftOut reads both
 * to tell a file to be named from a failure. leftOutFileText words each such file, and
 * leftOutFilesNote joins the texts into one sentence.
 */
#include "support/ArchivedDataFile.h"

#include "platform/WorkProgress.h"
#include "support/DataSafetyTexts.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <memory>

namespace {

struct ArchivedDataFileText
{
    Q_DECLARE_TR_FUNCTIONS(ArchivedDataFile)
};

// The kind is kept, because leftOut needs it beside the status code to recognize a regular file
// that is too large.
ArchivedDataFile withStatus(ArchivedDataFile file, const OperationStatus &status)
{
    file.status = status;
    file.entry = {};
    return file;
}

} // namespace

bool ArchivedDataFile::leftOut() const
{
    switch (kind) {
    case DataFolderFileKind::SymbolicLink:
    case DataFolderFileKind::Special:
    case DataFolderFileKind::OutsideFolder:
        return true;
    case DataFolderFileKind::Regular:
        // A regular file that could not be read, or whose reading was cancelled, is a failure and
        // not a file left out.
        return status.code == QLatin1String("data_file_too_large");
    case DataFolderFileKind::Missing:
    case DataFolderFileKind::Unreadable:
        return false;
    }
    return false;
}

ArchivedDataFile takeDataFileForArchive(const QString &dataDirectory, const QString &sourcePath,
                                        const QString &archivePath, qint64 readLimit, const WorkProgress *progress)
{
    ArchivedDataFile taken;
    DataFolderFile opened = openDataFolderFile(dataDirectory, sourcePath);
    taken.kind = opened.kind;
    if (opened.kind == DataFolderFileKind::Unreadable)
        return withStatus(std::move(taken), OperationStatus::failure(QStringLiteral("file_unreadable"), opened.error));
    if (opened.kind != DataFolderFileKind::Regular)
        return taken;
    // The status carries no text: createBackup recognizes the code and words its own message with
    // the path and limit.
    const OperationStatus tooLarge = OperationStatus::failure(QStringLiteral("data_file_too_large"), QString());
    if (opened.size > readLimit)
        return withStatus(std::move(taken), tooLarge);
    QFile &file = *opened.file;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    char piece[64 * 1024];
    qint64 read = 0;
    for (;;) {
        if (progress && progress->cancelRequested())
            return withStatus(std::move(taken), cancelledByUser());
        // One byte past the limit is asked for at most: a file that grew since it was
        // opened is seen as too large without reading on.
        const qint64 n = file.read(piece, qint64(std::min<qint64>(sizeof piece, readLimit + 1 - read)));
        if (n < 0)
            return withStatus(std::move(taken),
                              OperationStatus::failure(QStringLiteral("file_unreadable"), file.errorString()));
        // Zero means the end of the file, since at least one byte is requested each time. With a
        // limit of 100000 the requests are 65536 and then 34465 bytes; a file of exactly 100000
        // gives 34464, and a last request for one byte gives 0.
        if (n == 0)
            break;
        read += n;
        if (read > readLimit)
            return withStatus(std::move(taken), tooLarge);
        digest.addData(QByteArrayView(piece, n));
    }
    // An empty file is taken as well, with 0 bytes and the digest of no data.
    taken.bytes = read;
    taken.sha256 = QString::fromLatin1(digest.result().toHex());
    taken.entry = ArchiveEntrySource::dataFile(archivePath, sourcePath);
    taken.entry.openedSource = std::shared_ptr<QFile>(std::move(opened.file));
    // The length is what was digested, not the size seen at opening, so it matches the digest even
    // if the file changed in between.
    taken.entry.openedLength = read;
    return taken;
}

QString leftOutFileText(const QString &sourceName, const ArchivedDataFile &file)
{
    switch (file.kind) {
    case DataFolderFileKind::SymbolicLink:
        return ArchivedDataFileText::tr("%1 (a symbolic link)").arg(sourceName);
    case DataFolderFileKind::Special:
        return ArchivedDataFileText::tr("%1 (not a regular file, such as a pipe)").arg(sourceName);
    case DataFolderFileKind::OutsideFolder:
        return ArchivedDataFileText::tr("%1 (in a folder that leads out of the data folder)").arg(sourceName);
    // The status is not looked at here, so this wording is right only for a file whose leftOut()
    // is true.
    case DataFolderFileKind::Regular:
        return ArchivedDataFileText::tr("%1 (larger than Quorvane reads of it)").arg(sourceName);
    case DataFolderFileKind::Missing:
    case DataFolderFileKind::Unreadable:
        break;
    }
    return sourceName;
}

QString leftOutFilesNote(const QStringList &leftOut)
{
    if (leftOut.isEmpty())
        return {};
    return ArchivedDataFileText::tr("Left out: %1. Only the data folder's own files are read; a link or a special "
                                    "file in a data file's place is not followed.")
        .arg(leftOut.join(QStringLiteral(", ")));
}
