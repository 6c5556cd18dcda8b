#include "prices/BoundedBodyDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace {

// 15 window bits with 32 added: zlib reads a gzip or a zlib header, whichever comes.
constexpr int kGzipOrZlibWindow = 15 + 32;
// Some servers send "deflate" without the zlib header: raw deflate, negative window bits.
constexpr int kRawDeflateWindow = -15;
// Decoded in pieces of this size, so a piece past the limit is never made whole.
constexpr qsizetype kPieceBytes = 64 * 1024;

} // namespace

struct BoundedBodyDecoder::Inflater
{
    z_stream stream{};
    bool open = false;
    bool ended = false;

    bool start(int windowBits)
    {
        close();
        stream = z_stream{};
        open = inflateInit2(&stream, windowBits) == Z_OK;
        ended = false;
        return open;
    }
    void close()
    {
        if (open)
            inflateEnd(&stream);
        open = false;
    }
    ~Inflater() { close(); }
};

BoundedBodyDecoder::BoundedBodyDecoder(const QByteArray &contentEncoding, qint64 limit)
    : m_limit(limit)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
        m_inflater = std::make_unique<Inflater>();
        if (!m_inflater->start(kGzipOrZlibWindow))
            m_state = State::Corrupt;
    }
}

BoundedBodyDecoder::~BoundedBodyDecoder() = default;

QByteArray BoundedBodyDecoder::takeBody()
{
    return std::exchange(m_body, QByteArray());
}

BoundedBodyDecoder::State BoundedBodyDecoder::append(const QByteArray &bytes)
{
    if (m_state != State::Reading || bytes.isEmpty())
        return m_state;
    if (!m_inflater) {
        m_body.append(bytes.constData(), std::min<qint64>(bytes.size(), m_limit + 1 - m_body.size()));
        if (m_body.size() > m_limit)
            m_state = State::TooLarge;
        return m_state;
    }
    m_state = decode(bytes);
    m_fed = true;
    return m_state;
}

BoundedBodyDecoder::State BoundedBodyDecoder::decode(const QByteArray &bytes)
{
    Inflater &inflater = *m_inflater;
    if (inflater.ended)
        return State::Reading; // bytes after the end of the stream are not part of the page
    z_stream &stream = inflater.stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    while (stream.avail_in > 0) {
        const qsizetype before = m_body.size();
        // One byte past the limit is enough to know: the page is too large.
        const qsizetype room = std::min<qint64>(kPieceBytes, m_limit + 1 - before);
        m_body.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef *>(m_body.data() + before);
        stream.avail_out = uInt(room);
        const int result = inflate(&stream, Z_NO_FLUSH);
        m_body.resize(before + room - qsizetype(stream.avail_out));
        if (m_body.size() > m_limit)
            return State::TooLarge;
        if (result == Z_STREAM_END) {
            inflater.ended = true;
            return State::Reading;
        }
        if (result == Z_DATA_ERROR && !m_rawDeflate && !m_fed && stream.total_out == 0) {
            // Not a gzip or zlib header: read it once more as raw deflate.
            m_rawDeflate = true;
            if (!inflater.start(kRawDeflateWindow))
                return State::Corrupt;
            return decode(bytes);
        }
        if (result != Z_OK && result != Z_BUF_ERROR)
            return State::Corrupt;
        if (result == Z_BUF_ERROR && stream.avail_out != 0)
            break; // needs more input
    }
    return State::Reading;
}
