/*
 * Feeds bodies to a BoundedBodyDecoder piece by piece and checks the state it ends in and the
 * bytes it holds. The data table gives the encoding name, the bytes as sent, the piece size and
 * the expected outcome, while the limit stays at 1000 decoded bytes. One page is wrapped as gzip,
 * zlib data and raw deflate, and must come out the same from all three.
 */
#include "prices/BoundedBodyDecoder.h"

#include "support/GzipBody.h"

#include <QtTest>

using State = BoundedBodyDecoder::State;
// State is a column type of the data table, so the meta-type system has to know it.
Q_DECLARE_METATYPE(BoundedBodyDecoder::State)

namespace {

/** `content` as zlib data (RFC 1950): qCompress without its 4-byte length. */
QByteArray zlibStream(const QByteArray &content)
{
    return qCompress(content).mid(4);
}

/** `content` as raw deflate (RFC 1951): the zlib data without its 2-byte header and 4-byte check. */
QByteArray rawDeflate(const QByteArray &content)
{
    const QByteArray zlib = zlibStream(content);
    // Six bytes go in total: a zlib stream of 50 bytes gives mid(2, 44), which is bytes 2 to 45.
    return zlib.mid(2, zlib.size() - 6);
}

} // namespace

class TestBoundedBodyDecoder : public QObject
{
    Q_OBJECT
private slots:
    void decodesWithinTheLimit_data();
    void decodesWithinTheLimit();
};

void TestBoundedBodyDecoder::decodesWithinTheLimit_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<qsizetype>("pieceBytes");
    QTest::addColumn<State>("state");
    QTest::addColumn<QByteArray>("decoded");

    const QByteArray page = "<html>" + QByteArray(900, 'p') + "</html>";
    constexpr qint64 kLimit = 1000;
    Q_ASSERT(page.size() < kLimit);
    // Exactly 1000 bytes still count as within the limit; they arrive as 300, 300, 300 and 100.
    QTest::addRow("plain, at the limit") << QByteArray() << QByteArray(kLimit, 'x') << qsizetype(300) << State::Reading
                                         << QByteArray(kLimit, 'x');
    // The byte that breaks the limit is kept, so the body is expected to hold 1001 bytes and not
    // 1000.
    QTest::addRow("plain, one byte over") << QByteArray("identity") << QByteArray(kLimit + 1, 'x') << qsizetype(300)
                                          << State::TooLarge << QByteArray(kLimit + 1, 'x');
    // A gzip header takes at least 10 bytes, so pieces of 7 split it between two append calls.
    QTest::addRow("gzip in pieces of 7 bytes") << QByteArray("gzip") << gzipped(page) << qsizetype(7) << State::Reading
                                               << page;
    QTest::addRow("gzip, named in capitals") << QByteArray(" GZIP ") << gzipped(page) << qsizetype(4096)
                                             << State::Reading << page;
    QTest::addRow("deflate with the zlib header") << QByteArray("deflate") << zlibStream(page) << qsizetype(64)
                                                  << State::Reading << page;
    QTest::addRow("deflate without a header") << QByteArray("deflate") << rawDeflate(page) << qsizetype(4096)
                                              << State::Reading << page;
    QTest::addRow("gzip decoding one byte over") << QByteArray("gzip") << gzipped(QByteArray(kLimit + 1, 'y'))
                                                 << qsizetype(4096) << State::TooLarge << QByteArray(kLimit + 1, 'y');
    // 64 MiB of zeros in about 64 KB: stopped one byte past the limit, never decoded further.
    QTest::addRow("a gzip bomb") << QByteArray("gzip") << gzipped(QByteArray(1024 * 1024, '\0'), 64)
                                 << qsizetype(16 * 1024) << State::TooLarge << QByteArray(kLimit + 1, '\0');
    QTest::addRow("gzip that is not gzip") << QByteArray("gzip") << QByteArray("<html>not compressed</html>")
                                           << qsizetype(4096) << State::Corrupt << QByteArray();
    QTest::addRow("an encoding not asked for passes as sent") << QByteArray("br") << page << qsizetype(4096)
                                                              << State::Reading << page;
}

void TestBoundedBodyDecoder::decodesWithinTheLimit()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, sent);
    QFETCH(qsizetype, pieceBytes);
    QFETCH(State, state);
    QFETCH(QByteArray, decoded);
    BoundedBodyDecoder decoder(encoding, 1000);
    // Feeding ends once the state leaves Reading; mid() shortens the last piece when fewer than
    // pieceBytes remain.
    for (qsizetype at = 0; at < sent.size() && decoder.state() == State::Reading; at += pieceBytes)
        decoder.append(sent.mid(at, pieceBytes));
    QCOMPARE(decoder.state(), state);
    // The bytes left after corrupt input are not pinned down; just the size bound below applies to
    // them.
    if (state != State::Corrupt)
        QCOMPARE(decoder.body(), decoded);
    QVERIFY(decoder.body().size() <= 1001);
}

QTEST_GUILESS_MAIN(TestBoundedBodyDecoder)
#include "TestBoundedBodyDecoder.moc"
