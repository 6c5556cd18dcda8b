/*
 * Feeds the same block to one deflate stream once per repetition, then finishes the stream with an
 * extra pass that has no input.
 */
#include "support/GzipBody.h"

#include <zlib.h>

QByteArray gzipped(const QByteArray &content, qint64 times)
{
    z_stream stream{};
    // 15 window bits + 16: a gzip header and trailer instead of zlib's.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    char buffer[64 * 1024];
    // With `times` 2, the passes at 2 and 1 feed `content` and the pass at 0 finishes.
    for (qint64 left = times; left >= 0; --left) {
        const bool last = left == 0;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(content.constData()));
        stream.avail_in = last ? 0 : uInt(content.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            // Z_BUF_ERROR is no failure here: after output that exactly filled the buffer, the
            // next call may have nothing left to do.
            if (deflate(&stream, flush) == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                return {};
            }
            out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}
