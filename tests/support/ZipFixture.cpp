/*
 * Writes ZIP archives byte by byte, so that tests control what the headers say. Each entry goes
 * out as a local header with its data while its central directory record gathers in a second
 * buffer; that buffer and the end record follow after the last entry. Both headers of an entry
 * must agree on its method, checksum, sizes and name.
 */
#include "support/ZipFixture.h"

#include <QFile>
#include <QtEndian>

#include <array>

namespace {

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Raw deflate data: qCompress adds a 4-byte length, a 2-byte zlib header and a 4-byte checksum.
QByteArray rawDeflate(const QByteArray &data)
{
    const QByteArray wrapped = qCompress(data, 9);
    return wrapped.mid(6, wrapped.size() - 10);
}

} // namespace

quint32 zipCrc32(const QByteArray &data)
{
    // The table is built once, on the first call, and shared by later ones.
    static const auto table = [] {
        std::array<quint32, 256> values{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[i] = c;
        }
        return values;
    }();
    // The register starts with all bits set and is inverted at the end, so empty data gives 0.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray buildZipFixture(const QList<ZipFixtureEntry> &entries)
{
    QByteArray archive;
    QByteArray central;
    for (const ZipFixtureEntry &entry : entries) {
        const QByteArray stored = entry.deflate ? rawDeflate(entry.data) : entry.data;
        // Only the uncompressed size can be made false: 10 bytes claiming 1000 put 1000 in both
        // headers, while the checksum and the stored size still describe the real data.
        const quint32 size = entry.claimedSize.value_or(quint32(entry.data.size()));
        const quint32 crc = zipCrc32(entry.data);
        const quint16 method = entry.deflate ? 8 : 0;
        // Taken before the local header is appended, since the central record must point at that
        // header's first byte; it is 0 for the first entry.
        const quint32 offset = quint32(archive.size());

        put32(archive, 0x04034b50);
        put16(archive, 20);
        put16(archive, 0x0800); // names are UTF-8
        put16(archive, method);
        put16(archive, 0);
        put16(archive, 0x21);
        put32(archive, crc);
        put32(archive, quint32(stored.size()));
        put32(archive, size);
        put16(archive, quint16(entry.name.size()));
        put16(archive, 0);
        archive.append(entry.name);
        archive.append(stored);

        put32(central, 0x02014b50);
        // "Version made by": its high byte 3 says Unix, whose mode sits in the external attributes.
        put16(central, entry.unixMode ? quint16((3 << 8) | 20) : 20);
        put16(central, 20);
        put16(central, 0x0800);
        put16(central, method);
        put16(central, 0);
        put16(central, 0x21);
        put32(central, crc);
        put32(central, quint32(stored.size()));
        put32(central, size);
        put16(central, quint16(entry.name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        // The mode fills the upper 16 bits, so 0120777 becomes 0xA1FF0000. Without a mode, a name
        // ending in "/" gets the DOS directory bit instead.
        put32(central, entry.unixMode ? (*entry.unixMode << 16) : (entry.name.endsWith('/') ? 0x10 : 0));
        put32(central, offset);
        central.append(entry.name);
    }
    // Measured before the directory is appended, because the end record needs the place where it
    // starts.
    const quint32 centralOffset = quint32(archive.size());
    archive.append(central);
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    // The count is written twice, for this disk and for the whole archive, which are the same
    // here.
    put16(archive, quint16(entries.size()));
    put16(archive, quint16(entries.size()));
    put32(archive, quint32(central.size()));
    put32(archive, centralOffset);
    put16(archive, 0);
    return archive;
}

bool writeZipFixture(const QString &path, const QList<ZipFixtureEntry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = buildZipFixture(entries);
    return file.write(bytes) == bytes.size();
}
