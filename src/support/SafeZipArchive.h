#pragma once

#include "platform/OperationStatus.h"
#include "support/BackupSizeLimits.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QString>

#include <memory>

/**
 * The ZIP layer of backups and support packages. Writing goes through a
 * temporary file that replaces the destination only when the archive is
 * complete. Reading never trusts the archive: the file size, the entry count,
 * each entry's size and compression ratio and the entry names are checked
 * against fixed limits before anything is read, and an entry is then read by
 * the index that passed the checks, never looked up again by name.
 *
 * Failures carry a fixed English message (`backupErrorUserMessage` turns it
 * into the user's wording) and the code `backupErrorCode` gives it. All calls
 * are synchronous and share no state.
 */
namespace SafeZipArchive {

/**
 * Largest archive file that is opened at all: every data file at its read limit,
 * stored (ZIP never needs much more than what it holds).
 */
constexpr qint64 kMaxArchiveFileBytes = BackupSizeLimits::allFiles() + 16 * kMiB;
/** Most entries an archive may hold (directories included). */
constexpr qint64 kMaxEntries = 64;
/** Largest uncompressed entry: the largest data file the program reads. */
constexpr qint64 kMaxEntryBytes = BackupSizeLimits::largestFile();
/** Largest sum of the uncompressed sizes of all file entries: every data file at its read limit. */
constexpr qint64 kMaxTotalBytes = BackupSizeLimits::allFiles();
/** Entries above this size must not compress better than `kMaxCompressionRatio`. */
constexpr qint64 kRatioCheckFromBytes = 1048576;
constexpr double kMaxCompressionRatio = 100.0;
/** Entries smaller than this are written stored, not deflated. */
constexpr qint64 kStoreBelowBytes = 16 * 1024;

} // namespace SafeZipArchive

/** One entry to be written. */
struct ArchiveEntrySource
{
    /** The name inside the archive, stored as UTF-8 exactly as given. */
    QString archivePath;
    /**
     * A file whose whole content becomes the entry when `inlineBytes` is empty; it is
     * read while the archive is written, a piece at a time, never whole in memory.
     */
    QString sourceFilePath;
    /** The entry's content; used whenever it is not empty. */
    QByteArray inlineBytes;
    /**
     * The Unix permission bits stored with the entry, which `unzip` gives the file it
     * makes: readable by all, written by the owner only, unless the entry is private
     * (`kPrivateEntryMode`, every data file: see `dataFile`).
     */
    quint32 unixMode = kPublicEntryMode;
    /**
     * The source file already opened for reading (see `takeDataFileForArchive`): the
     * writer packs its first `openedLength` bytes and never opens `sourceFilePath`
     * again, so what is packed is the file that was checked and read. Null: the writer
     * opens `sourceFilePath` itself.
     */
    std::shared_ptr<QFile> openedSource{};
    qint64 openedLength = -1;

    static constexpr quint32 kPublicEntryMode = 0644;
    static constexpr quint32 kPrivateEntryMode = 0600;

    /**
     * An entry holding one of the user's data files (recipes, stock, prices, settings, …):
     * readable by the user alone once unpacked, in a backup and a support package alike.
     */
    static ArchiveEntrySource dataFile(const QString &archivePath, const QString &sourceFilePath,
                                       const QByteArray &inlineBytes = {})
    {
        return {archivePath, sourceFilePath, inlineBytes, kPrivateEntryMode};
    }
};

/** What the reader found about one stored entry. */
struct ArchiveEntryInfo
{
    /** The entry's index in the archive; reads go through it. */
    quint64 index = 0;
    /** The stored name, decoded as UTF-8 and normalized (`normalizeArchivePath`). */
    QString name;
    qint64 uncompressedSize = 0;
    qint64 compressedSize = 0;
    bool isDirectory = false;
    /**
     * The entry is stored as a symbolic link, a device, a pipe or another Unix
     * file type that is neither a plain file nor a folder. Listing refuses it.
     */
    bool isSpecial = false;
    /** ZIP's compression method number (0 stored, 8 deflate, 14 LZMA, …). */
    qint32 compressionMethod = 0;
    /** The entry is encrypted (password-protected). */
    bool encrypted = false;
};

/** Trims, turns backslashes into slashes and drops leading slashes; nothing else. */
QString normalizeArchivePath(const QString &path);

/**
 * True when the normalized `path` is refused as an archive entry name: empty,
 * parent traversal (".." anywhere), absolute, a drive letter, a blocked file
 * type (".exe", ".dll", …), the window-state file "ui_state.bin", or inside
 * "backup/" or "backups/". `reason` (optional) gets the refusal's text.
 */
bool isUnsafeArchivePath(const QString &path, QString *reason = nullptr);

/** Fails when the file at `archivePath` is missing or larger than `kMaxArchiveFileBytes`. */
[[nodiscard]] OperationStatus checkArchiveFileSize(const QString &archivePath);

/** The size check, opening the archive and every limit, in one call. */
[[nodiscard]] OperationStatus checkArchiveFile(const QString &archivePath);

/**
 * Every entry of the archive in index order, after the size check and the
 * limits; on failure `entries` is empty. An archive that is no ZIP file or is
 * cut off fails with "Archive is damaged or incomplete.", one part of a split
 * archive with "Archive is split into several parts."; one holding an
 * entry that is not a plain file or folder (a link, say) with "Archive entry
 * is not a regular file: <name>".
 */
[[nodiscard]] OperationStatus listArchiveEntries(const QString &archivePath, QList<ArchiveEntryInfo> &entries);

/**
 * The first entry (in index order) whose normalized name equals the normalized
 * `entryName` exactly (case-sensitive), or null.
 */
const ArchiveEntryInfo *findArchiveEntry(const QList<ArchiveEntryInfo> &entries, const QString &entryName);

/**
 * Reads the entry `entry` (as listed by `listArchiveEntries` for the same
 * file) into `data`. Reads at most its listed size plus one byte: an entry
 * that holds more than its header claims is refused as too large. An
 * encrypted entry fails with "Archive entry is encrypted: <name>", one packed
 * with a method this build does not read with "Archive entry uses an
 * unsupported compression method: <method> (<name>)".
 */
[[nodiscard]] OperationStatus readArchiveEntryAt(const QString &archivePath, const ArchiveEntryInfo &entry,
                                                 QByteArray &data);

/**
 * Checks the archive, then reads the first entry named `entryName` into
 * `data`. An unsafe name is refused with its reason.
 */
[[nodiscard]] OperationStatus readArchiveEntry(const QString &archivePath, const QString &entryName, QByteArray &data);

/**
 * One entry of an archive read a piece at a time, so a data file of a few hundred
 * megabytes needs no more memory than a small one. It delivers at most the listed
 * size: an entry whose data runs past what its header claims stops there, and
 * `status()` refuses it as too large, as it refuses a read that fails or ends short.
 * Made by `openArchiveEntryAt`; read-only, sequential.
 */
class ArchiveEntryReader : public QIODevice
{
public:
    ~ArchiveEntryReader() override;

    bool isSequential() const override { return true; }
    /**
     * Success once every byte was delivered and the entry held exactly its listed
     * size; a failure ("Could not read archive entry: <name>", "Archive entry is too
     * large: <name>") once a read failed or the data ran long or short; success
     * while the entry is being read without fault.
     */
    OperationStatus status() const { return m_status; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    friend OperationStatus openArchiveEntryAt(const QString &, const ArchiveEntryInfo &,
                                              std::unique_ptr<ArchiveEntryReader> &);
    struct Handles;
    ArchiveEntryReader(std::unique_ptr<Handles> handles, const ArchiveEntryInfo &entry);

    std::unique_ptr<Handles> m_handles;
    QString m_name;
    qint64 m_size = 0;
    qint64 m_delivered = 0;
    bool m_ended = false;
    OperationStatus m_status = OperationStatus::success();
};

/**
 * Opens the entry `entry` (as listed by `listArchiveEntries` for the same file) for
 * reading into `reader`, after the checks a read makes (size, ratio, encryption,
 * method, the entry still the one listed); on failure `reader` is null.
 */
[[nodiscard]] OperationStatus openArchiveEntryAt(const QString &archivePath, const ArchiveEntryInfo &entry,
                                                 std::unique_ptr<ArchiveEntryReader> &reader);

/**
 * Writes the entry `entry` (listed from the same file) to `destinationPath`,
 * a piece at a time, replacing a file there only once the whole entry is written.
 */
[[nodiscard]] OperationStatus extractArchiveEntryAt(const QString &archivePath, const ArchiveEntryInfo &entry,
                                                    const QString &destinationPath);


/**
 * Writes `entries` (in order; an empty archive path is left out) as a ZIP
 * archive to `destinationPath`. The archive is built in
 * `destinationPath` + ".tmp" and renamed over the destination only when
 * complete; on any failure the temporary file is removed and an existing
 * destination keeps its content.
 */
[[nodiscard]] OperationStatus writeZipArchive(const QString &destinationPath, const QList<ArchiveEntrySource> &entries);
