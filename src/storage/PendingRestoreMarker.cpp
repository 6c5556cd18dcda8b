/*
 * Builds and parses the two texts of the restore marker, so that what the two builders return is
 * what readPendingRestoreMarker recognises, with surrounding whitespace ignored.
 */
#include "storage/PendingRestoreMarker.h"

#include <QFile>
#include <QFileInfo>

namespace {

// "restored " and a file name: an archive name is one path part, far below this.
constexpr qint64 kMarkerMaxBytes = 4 * 1024;
const QByteArray kPendingWord = QByteArrayLiteral("restored");

} // namespace

QByteArray pendingRestoreMarkerBytes(const QString &archiveName)
{
    return kPendingWord + ' ' + archiveName.toUtf8();
}

QByteArray announcedRestoreMarkerBytes()
{
    return QByteArrayLiteral("1");
}

std::optional<PendingRestoreMarker> readPendingRestoreMarker(const QString &path)
{
    const QFileInfo info(path);
    // Checked before the open: isFile() is false for a missing path and for a folder, and the size
    // test keeps readAll() small.
    if (!info.isFile() || info.size() > kMarkerMaxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll().trimmed();
    if (content == announcedRestoreMarkerBytes())
        return PendingRestoreMarker{true, QString()};
    // "restored a.zip" gives "a.zip", "restored" alone an empty name, and "restoredX" no marker.
    if (content == kPendingWord || content.startsWith(kPendingWord + ' '))
        return PendingRestoreMarker{false, QString::fromUtf8(content.mid(kPendingWord.size())).trimmed()};
    return std::nullopt;
}
