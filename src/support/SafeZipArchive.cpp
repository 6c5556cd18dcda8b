#include "support/SafeZipArchive.h"

#include "platform/AtomicFileCommit.h"
#include "support/DataSafetyTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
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

// libzip reads a file source when the archive is closed: it gets its own handle of the
// file that was opened and read (its own offset, closed by libzip), never the path again.
zip_source_t *openedFileSource(zip_t *archive, QFile &file, qint64 length)
{
    if (length <= 0)
        return zip_source_buffer(archive, nullptr, 0, 0);
    // A duplicated handle shares the offset, which the read for the digest left at the end.
    if (!file.seek(0))
        return nullptr;
#ifdef Q_OS_WIN
    const int handle = _dup(file.handle());
    FILE *stream = handle < 0 ? nullptr : _fdopen(handle, "rb");
#else
    const int handle = ::dup(file.handle());
    FILE *stream = handle < 0 ? nullptr : ::fdopen(handle, "rb");
#endif
    if (!stream) {
        if (handle >= 0)
#ifdef Q_OS_WIN
            _close(handle);
#else
            ::close(handle);
#endif
        return nullptr;
    }
    zip_source_t *source = zip_source_filep(archive, stream, 0, zip_int64_t(length));
    if (!source)
        std::fclose(stream);
    return source;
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

// The open archive and its entry, closed in that order: the entry reads from the archive.
struct ArchiveEntryReader::Handles
{
    zip_t *archive = nullptr;
    zip_file_t *file = nullptr;

    Handles() = default;
    Handles(const Handles &) = delete;
    Handles &operator=(const Handles &) = delete;
    ~Handles()
    {
        if (file)
            zip_fclose(file);
        if (archive)
            zip_discard(archive);
    }
};

ArchiveEntryReader::ArchiveEntryReader(std::unique_ptr<Handles> handles, const ArchiveEntryInfo &entry)
    : m_handles(std::move(handles)), m_name(entry.name), m_size(entry.uncompressedSize)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ArchiveEntryReader::~ArchiveEntryReader() = default;

qint64 ArchiveEntryReader::readData(char *data, qint64 maxSize)
{
    if (m_ended)
        return -1;
    // One byte past the listed size is asked for at the end: data that runs on is
    // refused as too large, never delivered.
    const qint64 left = m_size - m_delivered;
    char spare = 0;
    const bool probing = left == 0;
    const zip_int64_t got = probing ? zip_fread(m_handles->file, &spare, 1)
                                    : zip_fread(m_handles->file, data, zip_uint64_t(std::min(maxSize, left)));
    if (got < 0 || (got == 0 && !probing) || (probing && got > 0)) {
        m_ended = true;
        m_status = archiveError(probing && got > 0 ? QStringLiteral("Archive entry is too large: %1").arg(m_name)
                                                    : QStringLiteral("Could not read archive entry: %1").arg(m_name));
        return -1;
    }
    if (probing) {
        m_ended = true;
        return -1;
    }
    m_delivered += got;
    return got;
}

OperationStatus openArchiveEntryAt(const QString &archivePath, const ArchiveEntryInfo &entry,
                                   std::unique_ptr<ArchiveEntryReader> &reader)
{
    reader.reset();
    if (entry.isDirectory)
        return archiveError(QStringLiteral("Could not read archive entry: %1").arg(entry.name));
    if (OperationStatus sized = checkEntrySize(entry); !sized)
        return sized;
    if (OperationStatus readable = checkEntryReadable(entry); !readable)
        return readable;
    ZipReader archive;
    if (OperationStatus opened = reopenListedEntry(archivePath, entry, archive); !opened)
        return opened;
    auto handles = std::make_unique<ArchiveEntryReader::Handles>();
    handles->archive = archive.release();
    handles->file = zip_fopen_index(handles->archive, entry.index, 0);
    if (!handles->file)
        return archiveError(QStringLiteral("Could not read archive entry: %1").arg(entry.name));
    reader.reset(new ArchiveEntryReader(std::move(handles), entry));
    return OperationStatus::success();
}

namespace {

// The pieces a whole entry is read or copied in; a small entry takes a buffer of its
// own size: most data files are a few kB, and a restore reads each of them.
QByteArray pieceFor(const ArchiveEntryInfo &entry)
{
    constexpr qint64 kLargestPiece = 256 * 1024;
    return QByteArray(qsizetype(std::clamp<qint64>(entry.uncompressedSize, 1, kLargestPiece)), Qt::Uninitialized);
}

// Every piece of the entry to `consume` (false stops with `failed`), then the reader's verdict.
template<typename Consume>
OperationStatus readPieces(const QString &archivePath, const ArchiveEntryInfo &entry, Consume consume,
                           const OperationStatus &failed)
{
    std::unique_ptr<ArchiveEntryReader> reader;
    if (OperationStatus opened = openArchiveEntryAt(archivePath, entry, reader); !opened)
        return opened;
    QByteArray piece = pieceFor(entry);
    for (;;) {
        const qint64 got = reader->read(piece.data(), piece.size());
        if (got <= 0)
            break;
        if (!consume(QByteArrayView(piece.constData(), got)))
            return failed;
    }
    return reader->status();
}

} // namespace

OperationStatus readArchiveEntryAt(const QString &archivePath, const ArchiveEntryInfo &entry, QByteArray &data)
{
    data.clear();
    if (entry.isDirectory)
        return OperationStatus::success();
    QByteArray read;
    // The header's size is a claim until the data bears it out: it sets the first piece only.
    read.reserve(qsizetype(std::min<qint64>(entry.uncompressedSize, kMiB)));
    const OperationStatus status = readPieces(
        archivePath, entry,
        [&read](QByteArrayView piece) {
            read.append(piece);
            return true;
        },
        OperationStatus::success());
    if (status)
        data = std::move(read);
    return status;
}

OperationStatus readArchiveEntry(const QString &archivePath, const QString &entryName, QByteArray &data)
{
    data.clear();
    const QString name = normalizeArchivePath(entryName);
    QString reason;
    if (isUnsafeArchivePath(name, &reason))
        return archiveError(QStringLiteral("Archive entry name is refused: %1 (%2)").arg(name, reason));
    QList<ArchiveEntryInfo> entries;
    if (OperationStatus listed = listArchiveEntries(archivePath, entries); !listed)
        return listed;
    const ArchiveEntryInfo *entry = findArchiveEntry(entries, name);
    if (!entry)
        return archiveError(QStringLiteral("Could not read archive entry: %1").arg(name));
    return readArchiveEntryAt(archivePath, *entry, data);
}

OperationStatus extractArchiveEntryAt(const QString &archivePath, const ArchiveEntryInfo &entry,
                                      const QString &destinationPath)
{
    const OperationStatus failed =
        archiveError(QStringLiteral("Could not extract %1 to %2").arg(entry.name, destinationPath));
    if (entry.isDirectory)
        return failed;
    if (OperationStatus sized = checkEntrySize(entry); !sized)
        return sized;
    // Written as every data file is (a buffered QSaveFile commits a file cut short by a
    // full disk), the system's reason ending the text: a full disk is named as one.
    OperationStatus read = OperationStatus::success();
    bool writeFell = false;
    const OperationStatus written = commitFileAtomically(destinationPath, [&](QIODevice &out) {
        read = readPieces(
            archivePath, entry,
            [&out, &writeFell](QByteArrayView piece) {
                writeFell = out.write(piece.data(), piece.size()) != piece.size();
                return !writeFell;
            },
            failed);
        return read.ok;
    });
    if (written.ok)
        return written;
    if (!read.ok && !writeFell)
        return read;
    return archiveError(QStringLiteral("Could not extract %1 to %2: %3").arg(entry.name, destinationPath, written.message));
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
    QList<qint64> sizes;
    sizes.reserve(entries.size());
    for (const ArchiveEntrySource &entry : entries) {
        sizes.append(entry.inlineBytes.size());
        if (entry.archivePath.isEmpty() || !entry.inlineBytes.isEmpty())
            continue;
        if (entry.openedSource) {
            sizes.last() = entry.openedLength;
            continue;
        }
        if (entry.sourceFilePath.isEmpty())
            return archiveError(QStringLiteral("Archive entry has no data or source path."));
        QFile file(entry.sourceFilePath);
        if (!file.open(QIODevice::ReadOnly))
            return archiveError(
                QStringLiteral("Could not read file for archive: %1 (%2)").arg(entry.sourceFilePath, file.errorString()));
        sizes.last() = file.size();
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
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ArchiveEntrySource &entry = entries.at(i);
        if (entry.archivePath.isEmpty())
            continue;
        // Inline bytes stay alive in `entries` until the archive is closed: libzip reads them then.
        zip_source_t *source =
            !entry.inlineBytes.isEmpty()
                ? zip_source_buffer(archive, entry.inlineBytes.constData(), zip_uint64_t(entry.inlineBytes.size()), 0)
            : entry.openedSource ? openedFileSource(archive, *entry.openedSource, entry.openedLength)
                                 : zip_source_file(archive, QFile::encodeName(entry.sourceFilePath).constData(), 0, -1);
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
        // Deflate's tables (some 400 kB, cleared for every entry) cost more than it saves on a
        // file of a few kilobytes (the manifest, the settings, most stores): those are stored.
        if (sizes.at(i) < kStoreBelowBytes
            && zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0)
            return abandon(notAdded);
    }
    // libzip's reason ends the text ("Write error: No space left on device"): a full disk is named as one.
    if (zip_close(archive) != 0)
        return abandon(QStringLiteral("Could not finalize backup archive: %1")
                           .arg(QString::fromLocal8Bit(zip_error_strerror(zip_get_error(archive)))));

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
