/*
 * Checks that PictureFiles reads PNG and JPEG files and turns down empty, oversized, damaged or
 * non-image ones with the right code. The helpers build the file contents in memory; each data row
 * writes one of them to a temporary file and reads it back as a logo or as an ingredient picture.
 */
#include "models/PictureFiles.h"

#include "support/FixtureFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

/** The CRC-32 every PNG chunk ends with (ISO 3309, the polynomial PNG files use). */
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// The length field counts the data alone, while the CRC covers type and data. For a 13-byte header
// the length bytes are 00 00 00 0D.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray typed = QByteArray(type) + data;
    chunk += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32Of(typed), crc.data());
    return chunk + crc;
}

/** A PNG header that declares `width` × `height` RGB pixels over a few bytes of data. */
QByteArray declaredPng(quint32 width, quint32 height)
{
    // Width fills bytes 0 to 3 and height bytes 4 to 7; the last three stay zero for compression,
    // filter and interlace.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    // qCompress puts a four-byte length before the zlib stream; mid(4) removes it, because IDAT
    // holds the bare stream.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) + pngChunk("IEND", QByteArray());
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage smallPicture()
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(200, 150, 20));
    return image;
}

} // namespace

class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreDecodedWithinTheirLimits_data();
    void picturesAreDecodedWithinTheirLimits();
    void builtInPictureIsRead();

private:
    QTemporaryDir m_dir;
};

void TestPictureFiles::picturesAreDecodedWithinTheirLimits_data()
{
    QTest::addColumn<bool>("logo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSize>("size");

    const QByteArray png = encoded(smallPicture(), "PNG");
    const QByteArray jpeg = encoded(smallPicture(), "JPG");
    // If an encoder were missing, its bytes would be empty and the row would test an empty file
    // instead.
    QVERIFY(!png.isEmpty() && !jpeg.isEmpty());
    // 8200 × 8200 at 32 bits is just past the 256 MiB Qt may allocate for one picture.
    const QByteArray pastTheLimit = declaredPng(8200, 8200);
    // The padding follows a complete PNG and brings the file to 8,388,609 bytes, so size is what
    // this row tests.
    const QByteArray overTheCap = png + QByteArray(8 * 1024 * 1024 + 1 - png.size(), '\0');
    for (const bool logo : {true, false}) {
        const char *what = logo ? "logo" : "picture";
        const QString notAnImage = logo ? QStringLiteral("logo_not_an_image") : QStringLiteral("picture_not_an_image");
        QTest::addRow("%s: a PNG", what) << logo << png << QString() << QSize(24, 16);
        QTest::addRow("%s: a JPEG", what) << logo << jpeg << QString() << QSize(24, 16);
        QTest::addRow("%s: a picture past the allocation limit", what) << logo << pastTheLimit << notAnImage << QSize();
        QTest::addRow("%s: text", what) << logo << QByteArray("Krill meal, 500 g\n") << notAnImage << QSize();
        // The PNG signature survives but the end of the data is gone; the reader must not return a
        // partial picture.
        QTest::addRow("%s: a PNG cut in half", what) << logo << png.left(png.size() / 2) << notAnImage << QSize();
        QTest::addRow("%s: one byte over 8 MiB", what)
            << logo << overTheCap << (logo ? QStringLiteral("file_too_large") : QStringLiteral("picture_too_large"))
            << QSize();
    }
    QTest::addRow("logo: an empty file") << true << QByteArray() << "logo_empty" << QSize();
    QTest::addRow("picture: an empty file") << false << QByteArray() << "picture_empty" << QSize();
}

void TestPictureFiles::picturesAreDecodedWithinTheirLimits()
{
    QFETCH(bool, logo);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, code);
    QFETCH(QSize, size);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("chosen.img"));
    QVERIFY(TestSupport::writeFile(path, bytes));

    // Starts as a real 4 × 4 image, so the isNull check below proves that a failed read clears it.
    QImage image(4, 4, QImage::Format_RGB32);
    const OperationStatus read =
        logo ? PictureFiles::readLogoImage(path, &image) : PictureFiles::readIngredientPicture(path, &image);
    // An empty code marks the rows that must succeed.
    if (code.isEmpty()) {
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(image.size(), size);
        return;
    }
    QCOMPARE(read.code, code);
    QVERIFY(image.isNull());
    QVERIFY2(read.message.contains(QDir::toNativeSeparators(path)), qPrintable(read.message));
}

void TestPictureFiles::builtInPictureIsRead()
{
    // The panel shows the built-in placeholder through the same reader.
    QImage image;
    const OperationStatus read =
        PictureFiles::readIngredientPicture(QStringLiteral(":/images/placeholder_ingredient.png"), &image);
    QVERIFY2(read.ok, qPrintable(read.message));
    QVERIFY(!image.isNull());
}

// QImage needs no GUI application, so a core one is enough here.
QTEST_GUILESS_MAIN(TestPictureFiles)
#include "TestPictureFiles.moc"
