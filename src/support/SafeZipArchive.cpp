#include "support/SafeZipArchive.h"

#include "support/DataSafetyTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

using namespace SafeZipArchive;

namespace {

OperationStatus archiveError(const QString &text)
{
    return OperationStatus::failure(backupErrorCode(text), text);
}

// An opened archive that is always closed, also on every failure path.
struct ZipCloser
{
    void operator()(zip_t *archive) const
    {
        if (archive)
            zip_discard(archive);
    }
};
using ZipReader = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser
{
    void operator()(zip_file_t *file) const
    {
        if (file)
            zip_fclose(file);
    }
};

ZipReader openReader(const QString &archivePath, int *error = nullptr)
{
    int code = 0;
    ZipReader reader(zip_open(QDir::toNativeSeparators(archivePath).toUtf8().constData(), ZIP_RDONLY, &code));
    if (error)
        *error = code;
    return reader;
}

// Unix keeps the file type in the top bits of the mode, which ZIP stores in the
// upper half of the external attributes when the entry was made on Unix.
constexpr quint32 kUnixTypeMask = 0170000;
constexpr quint32 kUnixRegular = 0100000;
constexpr quint32 kUnixDirectory = 0040000;

bool isSpecialEntry(zip_t *archive, quint64 index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return false;
    const quint32 type = (attributes >> 16) & kUnixTypeMask;
    // A mode of 0 carries no type (some tools leave it empty): read as a plain file.
    return type != 0 && type != kUnixRegular && type != kUnixDirectory;
}

bool readEntryInfo(zip_t *archive, quint64 index, ArchiveEntryInfo &info)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, ZIP_FL_ENC_GUESS, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) || !stat.name)
        return false;
    info.index = index;
    // Names are cut at 511 bytes, as a fixed buffer would; nothing longer is a valid data path.
    const QByteArray raw = QByteArray(stat.name).left(511);
    info.name = normalizeArchivePath(QString::fromUtf8(raw));
    info.isDirectory = raw.endsWith('/');
    info.uncompressedSize = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : 0;
    info.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(stat.comp_size) : 0;
    info.isSpecial = isSpecialEntry(archive, index);
    info.compressionMethod = (stat.valid & ZIP_STAT_COMP_METHOD) ? qint32(stat.comp_method) : 0;
    info.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    return true;
}

QString compressionMethodName(qint32 method)
{
    switch (method) {
    case ZIP_CM_BZIP2: return QStringLiteral("bzip2");
    case ZIP_CM_LZMA: return QStringLiteral("LZMA");
    case ZIP_CM_LZMA2: return QStringLiteral("LZMA2");
    case ZIP_CM_XZ: return QStringLiteral("XZ");
    case 93: return QStringLiteral("Zstandard"); // ZIP_CM_ZSTD, not named by older libzip
    case ZIP_CM_DEFLATE64: return QStringLiteral("Deflate64");
    case ZIP_CM_PPMD: return QStringLiteral("PPMd");
    default: return QStringLiteral("method %1").arg(method);
    }
}

/**
 * What keeps an entry from being read although the archive is sound: said as
 * such, since "could not read" reads as damage and sends the user looking for
 * a cut-off copy.
 */
OperationStatus checkEntryReadable(const ArchiveEntryInfo &info)
{
    if (info.isDirectory)
        return OperationStatus::success();
    if (info.encrypted)
        return archiveError(QStringLiteral("Archive entry is encrypted: %1").arg(info.name));
    if (!zip_compression_method_supported(zip_int32_t(info.compressionMethod), 0))
        return archiveError(QStringLiteral("Archive entry uses an unsupported compression method: %1 (%2)")
                                .arg(compressionMethodName(info.compressionMethod), info.name));
    return OperationStatus::success();
}

/** The signature a split archive's first part starts with. */
bool startsAsSplitArchive(const QString &archivePath)
{
    QFile file(archivePath);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x07\x08", 4);
}

bool ratioSuspicious(const ArchiveEntryInfo &info)
{
    return info.uncompressedSize > kRatioCheckFromBytes && info.compressedSize >= 1
           && double(info.uncompressedSize) / double(info.compressedSize) > kMaxCompressionRatio;
}

OperationStatus checkEntrySize(const ArchiveEntryInfo &info)
{
    if (info.isDirectory)
        return OperationStatus::success();
    if (info.uncompressedSize > kMaxEntryBytes)
        return archiveError(QStringLiteral("Archive entry is too large: %1").arg(info.name));
    if (ratioSuspicious(info))
        return archiveError(QStringLiteral("Archive compression ratio is suspicious."));
    return OperationStatus::success();
}

OperationStatus checkLimits(zip_t *archive, QList<ArchiveEntryInfo> *entries)
{
    if (entries)
        entries->clear();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > kMaxEntries)
        return archiveError(QStringLiteral("Archive has too many entries."));
    QList<ArchiveEntryInfo> listed;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        ArchiveEntryInfo info;
        if (!readEntryInfo(archive, quint64(i), info))
            continue;
        // Extracted as bytes, a link's target text would land where a data file
        // belongs; no backup of ours holds one.
        if (info.isSpecial)
            return archiveError(QStringLiteral("Archive entry is not a regular file: %1").arg(info.name));
        if (!info.isDirectory) {
            if (OperationStatus entryOk = checkEntrySize(info); !entryOk)
                return entryOk;
            total += info.uncompressedSize;
        }
        listed.append(info);
    }
    if (total > kMaxTotalBytes)
        return archiveError(QStringLiteral("Archive total uncompressed size is too large."));
    if (entries)
        *entries = std::move(listed);
    return OperationStatus::success();
}

OperationStatus openChecked(const QString &archivePath, ZipReader &reader, QList<ArchiveEntryInfo> *entries)
{
    if (OperationStatus sized = checkArchiveFileSize(archivePath); !sized)
        return sized;
    int error = 0;
    reader = openReader(archivePath, &error);
    if (!reader) {
        // The file exists and has a size (checked above): what libzip cannot
        // read as an archive was cut off while copying, or is no ZIP at all.
        if (error == ZIP_ER_MULTIDISK || ((error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS) && startsAsSplitArchive(archivePath)))
            return archiveError(QStringLiteral("Archive is split into several parts."));
        if (error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS || error == ZIP_ER_EOF || error == ZIP_ER_CRC
            || error == ZIP_ER_COMPNOTSUPP)
            return archiveError(QStringLiteral("Archive is damaged or incomplete."));
        return archiveError(QStringLiteral("Archive path cannot be opened."));
    }
    return checkLimits(reader.get(), entries);
}

// Reads the entry by its index, at most its checked size plus one byte: an entry whose
// data runs past what its header claims is refused rather than trusted.
OperationStatus readByIndex(zip_t *archive, const ArchiveEntryInfo &entry, QByteArray &data)
{
    data.clear();
    const QString unreadable = QStringLiteral("Could not read archive entry: %1").arg(entry.name);
    if (entry.isDirectory)
        return OperationStatus::success();
    if (OperationStatus sized = checkEntrySize(entry); !sized)
        return sized;
    if (OperationStatus readable = checkEntryReadable(entry); !readable)
        return readable;
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, entry.index, 0));
    if (!file)
        return archiveError(unreadable);
    const qint64 limit = entry.uncompressedSize + 1;
    QByteArray buffer(qsizetype(limit), Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < limit) {
        const zip_int64_t got = zip_fread(file.get(), buffer.data() + filled, zip_uint64_t(limit - filled));
        if (got < 0)
            return archiveError(unreadable);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > entry.uncompressedSize)
        return archiveError(QStringLiteral("Archive entry is too large: %1").arg(entry.name));
    if (filled != entry.uncompressedSize)
        return archiveError(unreadable);
    buffer.truncate(qsizetype(filled));
    data = std::move(buffer);
    return OperationStatus::success();
}

// Opens the archive again for an entry listed before. The file may have changed since
// it was listed: the entry must still be the one checked.
OperationStatus reopenListedEntry(const QString &archivePath, const ArchiveEntryInfo &entry, ZipReader &reader)
{
    reader = openReader(archivePath);
    if (!reader)
        return archiveError(QStringLiteral("Archive path cannot be opened."));
    ArchiveEntryInfo current;
    if (!readEntryInfo(reader.get(), entry.index, current) || current.name != entry.name
        || current.uncompressedSize != entry.uncompressedSize || current.compressedSize != entry.compressedSize)
        return archiveError(QStringLiteral("Could not read archive entry: %1").arg(entry.name));
    return OperationStatus::success();
}

const QRegularExpression &driveLetterPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]:"));
    return pattern;
}

} // namespace

QString normalizeArchivePath(const QString &path)
{
    QString normalized = path.trimmed();
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    qsizetype leading = 0;
    while (leading < normalized.size() && normalized.at(leading) == QLatin1Char('/'))
        ++leading;
    return normalized.mid(leading);
}

bool isUnsafeArchivePath(const QString &path, QString *reason)
{
    static const char *const blockedSuffixes[] = {".exe", ".dll", ".pem", ".bat", ".cmd",
                                                  ".com", ".scr", ".ps1", ".vbs"};
    const QString normalized = normalizeArchivePath(path);
    const QString lower = normalized.toLower();
    QString why;
    if (normalized.isEmpty()) {
        why = QStringLiteral("Archive path is empty.");
    } else if (normalized.contains(QLatin1String(".."))) {
        why = QStringLiteral("Archive path contains parent traversal.");
    } else if (!QDir::isRelativePath(normalized)) {
        why = QStringLiteral("Archive path is absolute.");
    } else if (driveLetterPattern().match(normalized).hasMatch()) {
        why = QStringLiteral("Archive path contains a drive letter.");
    } else if (std::any_of(std::begin(blockedSuffixes), std::end(blockedSuffixes),
                           [&lower](const char *suffix) { return lower.endsWith(QLatin1String(suffix)); })) {
        why = QStringLiteral("Archive path has a blocked file type.");
    } else if (lower.section(QLatin1Char('/'), -1) == QLatin1String("ui_state.bin")) {
        why = QStringLiteral("Archive path is a blocked system file.");
    } else if (lower.startsWith(QLatin1String("backup/")) || lower.startsWith(QLatin1String("backups/"))) {
        why = QStringLiteral("Archive path is inside a blocked backup folder.");
    }
    if (reason)
        *reason = why;
    return !why.isEmpty();
}

OperationStatus checkArchiveFileSize(const QString &archivePath)
{
    const QFileInfo info(archivePath);
    if (!info.exists() || !info.isFile())
        return archiveError(QStringLiteral("Backup file does not exist."));
    if (info.size() > kMaxArchiveFileBytes)
        return archiveError(QStringLiteral("Archive file is too large."));
    return OperationStatus::success();
}

OperationStatus checkArchiveFile(const QString &archivePath)
{
    ZipReader reader;
    return openChecked(archivePath, reader, nullptr);
}

OperationStatus listArchiveEntries(const QString &archivePath, QList<ArchiveEntryInfo> &entries)
{
    entries.clear();
    ZipReader reader;
    return openChecked(archivePath, reader, &entries);
}

const ArchiveEntryInfo *findArchiveEntry(const QList<ArchiveEntryInfo> &entries, const QString &entryName)
{
    const QString wanted = normalizeArchivePath(entryName);
    for (const ArchiveEntryInfo &entry : entries) {
        if (entry.name == wanted)
            return &entry;
    }
    return nullptr;
}

OperationStatus readArchiveEntryAt(const QString &archivePath, const ArchiveEntryInfo &entry, QByteArray &data)
{
    data.clear();
    ZipReader reader;
    if (OperationStatus opened = reopenListedEntry(archivePath, entry, reader); !opened)
        return opened;
    return readByIndex(reader.get(), entry, data);
}

OperationStatus readArchiveEntry(const QString &archivePath, const QString &entryName, QByteArray &data)
{
    data.clear();
    const QString name = normalizeArchivePath(entryName);
    QString reason;
    if (isUnsafeArchivePath(name, &reason))
        return archiveError(reason);
    ZipReader reader;
    QList<ArchiveEntryInfo> entries;
    if (OperationStatus opened = openChecked(archivePath, reader, &entries); !opened)
        return opened;
    const ArchiveEntryInfo *entry = findArchiveEntry(entries, name);
    if (!entry)
        return archiveError(QStringLiteral("Could not read archive entry: %1").arg(name));
    return readByIndex(reader.get(), *entry, data);
}

OperationStatus extractArchiveEntryAt(const QString &archivePath, const ArchiveEntryInfo &entry,
                                      const QString &destinationPath)
{
    const QString failed = QStringLiteral("Could not extract %1 to %2").arg(entry.name, destinationPath);
    const QString unreadable = QStringLiteral("Could not read archive entry: %1").arg(entry.name);
    if (entry.isDirectory)
        return archiveError(failed);
    if (OperationStatus sized = checkEntrySize(entry); !sized)
        return sized;
    ZipReader reader;
    if (OperationStatus opened = reopenListedEntry(archivePath, entry, reader); !opened)
        return opened;
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(reader.get(), entry.index, 0));
    if (!file)
        return archiveError(unreadable);
    QSaveFile out(destinationPath);
    if (!out.open(QIODevice::WriteOnly))
        return archiveError(failed);
    // A piece at a time, so a data file of a few hundred megabytes needs no more memory
    // than a small one; at most the listed size plus one byte is read, as for a read.
    // A small entry takes a buffer of its own size: most data files are a few kB, and a
    // restore extracts each of them.
    constexpr qint64 kLargestPiece = 256 * 1024;
    QByteArray piece(qsizetype(std::min<qint64>(kLargestPiece, entry.uncompressedSize + 1)), Qt::Uninitialized);
    qint64 written = 0;
    while (written <= entry.uncompressedSize) {
        const zip_uint64_t wanted = zip_uint64_t(std::min<qint64>(piece.size(), entry.uncompressedSize + 1 - written));
        const zip_int64_t got = zip_fread(file.get(), piece.data(), wanted);
        if (got < 0)
            return archiveError(unreadable);
        if (got == 0)
            break;
        written += got;
        if (written > entry.uncompressedSize)
            return archiveError(QStringLiteral("Archive entry is too large: %1").arg(entry.name));
        if (out.write(piece.constData(), got) != got)
            return archiveError(failed);
    }
    if (written != entry.uncompressedSize)
        return archiveError(unreadable);
    if (!out.commit())
        return archiveError(failed);
    return OperationStatus::success();
}

OperationStatus writeZipArchive(const QString &destinationPath, const QList<ArchiveEntrySource> &entries)
{
    if (destinationPath.trimmed().isEmpty())
        return archiveError(QStringLiteral("Backup destination path is empty."));
    const QString folder = QFileInfo(destinationPath).absolutePath();
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        return archiveError(QStringLiteral("Could not create destination folder: %1").arg(folder));
    const QString temporaryPath = destinationPath + QStringLiteral(".tmp");
    if (QFileInfo::exists(temporaryPath))
        QFile::remove(temporaryPath);

    // Files are opened now, so a missing or unreadable one fails before anything is
    // written; libzip reads them a piece at a time when the archive is closed.
    for (const ArchiveEntrySource &entry : entries) {
        if (entry.archivePath.isEmpty() || !entry.inlineBytes.isEmpty())
            continue;
        if (entry.sourceFilePath.isEmpty())
            return archiveError(QStringLiteral("Archive entry has no data or source path."));
        QFile file(entry.sourceFilePath);
        if (!file.open(QIODevice::ReadOnly))
            return archiveError(
                QStringLiteral("Could not read file for archive: %1 (%2)").arg(entry.sourceFilePath, file.errorString()));
    }

    int openError = 0;
    zip_t *archive = zip_open(QDir::toNativeSeparators(temporaryPath).toUtf8().constData(),
                              ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive)
        return archiveError(QStringLiteral("Could not create backup archive."));
    const auto abandon = [archive, &temporaryPath](const QString &text) {
        zip_discard(archive);
        QFile::remove(temporaryPath);
        return archiveError(text);
    };
    for (const ArchiveEntrySource &entry : entries) {
        if (entry.archivePath.isEmpty())
            continue;
        // Inline bytes stay alive in `entries` until the archive is closed: libzip reads them then.
        zip_source_t *source =
            entry.inlineBytes.isEmpty()
                ? zip_source_file(archive, QFile::encodeName(entry.sourceFilePath).constData(), 0, -1)
                : zip_source_buffer(archive, entry.inlineBytes.constData(), zip_uint64_t(entry.inlineBytes.size()), 0);
        const QString notAdded = QStringLiteral("Could not add %1 to backup archive.").arg(entry.archivePath);
        if (!source)
            return abandon(notAdded);
        const zip_int64_t index = zip_file_add(archive, entry.archivePath.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return abandon(notAdded);
        }
        // Without attributes of its own an entry is unpacked 0666 less the umask of whoever unpacks it:
        // world-writable under a umask of 0. A regular file with the entry's own bits instead.
        const zip_uint32_t attributes = (kUnixRegular | (entry.unixMode & 0777)) << 16;
        if (zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, attributes) != 0)
            return abandon(notAdded);
    }
    if (zip_close(archive) != 0)
        return abandon(QStringLiteral("Could not finalize backup archive."));

    // One atomic rename replaces the old file: it stays complete until the new one is.
    std::error_code renameError;
    std::filesystem::rename(std::filesystem::path(temporaryPath.toStdU16String()),
                            std::filesystem::path(destinationPath.toStdU16String()), renameError);
    if (renameError) {
        QFile::remove(temporaryPath);
        return archiveError(QStringLiteral("Could not save backup file: %1").arg(destinationPath));
    }
    return OperationStatus::success();
}
