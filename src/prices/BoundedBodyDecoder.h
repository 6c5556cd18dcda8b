#pragma once

#include <QByteArray>

#include <memory>

/**
 * Decodes a page as it arrives, by its "Content-Encoding" (gzip and deflate; any
 * other value, or none, passes the bytes as they are), and stops as soon as the
 * decoded bytes pass `limit`. A size limit on the bytes received says nothing about
 * a compressed page: 1 MB of gzip can decode to 1 GiB of zeros. Here the limit holds
 * for what a reader would get, and at most `limit` + 1 decoded bytes are ever kept.
 */
class BoundedBodyDecoder
{
public:
    enum class State {
        Reading,    ///< within the limit so far
        TooLarge,   ///< the decoded bytes passed the limit; nothing more is read
        Corrupt,    ///< the compressed stream is not gzip or deflate data
    };

    BoundedBodyDecoder(const QByteArray &contentEncoding, qint64 limit);
    ~BoundedBodyDecoder();
    BoundedBodyDecoder(const BoundedBodyDecoder &) = delete;
    BoundedBodyDecoder &operator=(const BoundedBodyDecoder &) = delete;

    /** Decodes `bytes` onto `body()`; the state after them. Nothing changes once the state is not `Reading`. */
    State append(const QByteArray &bytes);
    State state() const { return m_state; }
    /** The decoded bytes so far: at most `limit` while `Reading`. */
    const QByteArray &body() const { return m_body; }
    /** Hands the decoded bytes over, leaving `body()` empty. */
    QByteArray takeBody();

private:
    struct Inflater;

    State decode(const QByteArray &bytes);

    qint64 m_limit;
    QByteArray m_body;
    State m_state = State::Reading;
    bool m_rawDeflate = false;
    bool m_fed = false;
    std::unique_ptr<Inflater> m_inflater;
};
