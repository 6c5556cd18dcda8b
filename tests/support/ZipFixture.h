#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

/**
 * Hand-built ZIP archives for the archive readers' tests: entries can claim
 * sizes their data does not have, so hostile archives need no outside tool.
 */
struct ZipFixtureEntry
{
    QByteArray name;
    /** The entry's real content. */
    QByteArray data;
    /** Deflate the data (else stored). */
    bool deflate = false;
    /** The uncompressed size the headers claim; the real size when unset. */
    std::optional<quint32> claimedSize;
    /**
     * A Unix file mode stored in the central directory (made by Unix), such as
     * 0120777 for a symbolic link; unset stores none, as a DOS tool does.
     */
    std::optional<quint32> unixMode = std::nullopt;
};

Q_DECLARE_METATYPE(ZipFixtureEntry)

/** The bytes of a ZIP archive holding `entries` in order. */
QByteArray buildZipFixture(const QList<ZipFixtureEntry> &entries);

/** Writes `buildZipFixture(entries)` to `path`; false when the file could not be written. */
bool writeZipFixture(const QString &path, const QList<ZipFixtureEntry> &entries);

/** The CRC-32 ZIP stores for `data`. */
quint32 zipCrc32(const QByteArray &data);
