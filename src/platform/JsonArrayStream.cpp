#include "platform/JsonArrayStream.h"

#include "platform/InputLimits.h"
#include "platform/JsonTextSpans.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// 256 kB: several records per piece, and a piece small beside the store it fills.
constexpr qint64 kPieceBytes = 256 * 1024;

} // namespace

JsonArrayStream::JsonArrayStream(QIODevice *device, int maxDepth, qint64 maxBytes)
    : m_device(device)
    , m_maxDepth(maxDepth)
    , m_maxBytes(maxBytes)
{
}

bool JsonArrayStream::readMore()
{
    // What was delivered is let go of first: the buffer holds the unread rest only.
    // Moved down by hand: QByteArray::remove(0, n) would leave the room at the front,
    // and every resize after it would then reallocate.
    if (m_pos > 0) {
        const qsizetype rest = m_buffer.size() - m_pos;
        std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, size_t(rest));
        m_buffer.resize(rest);
        m_pos = 0;
    }
    // An element longer than a piece is read in pieces as long as the part already
    // read, so scanning it again after each costs twice its length, not its square.
    const qsizetype before = m_buffer.size();
    const qint64 want = std::max<qint64>(kPieceBytes, before);
    m_buffer.resize(before + want);
    const qint64 n = m_device->read(m_buffer.data() + before, want);
    m_buffer.resize(before + std::max<qint64>(n, 0));
    if (n <= 0)
        return false;
    m_readBytes += n;
    return m_readBytes <= m_maxBytes;
}

qsizetype JsonArrayStream::nextToken()
{
    for (;;) {
        m_pos = jsonSkipSpace(m_buffer, m_pos);
        if (m_pos < m_buffer.size())
            return m_pos;
        if (!readMore())
            return -1;
    }
}

JsonArrayStream::Next JsonArrayStream::finish(Next how)
{
    m_finished = true;
    m_finishedAs = how;
    m_buffer = QByteArray();
    m_pos = 0;
    return how;
}

qsizetype JsonArrayStream::expectedCount() const
{
    if (m_firstElementBytes == 0)
        return 0;
    // 5 % over: a list that must grow holds its old and its new block at once.
    return qsizetype(double(m_device->size()) / double(m_firstElementBytes) * 1.05) + 1;
}

std::optional<QJsonObject> parsedJsonElement(QByteArrayView element)
{
    // The parser takes a raw control byte in a text, which JSON does not allow:
    // declined, so the whole document's read reports the damage.
    // A key given twice is read by the parser as its last value alone: declined for the same reason.
    if (const JsonTextFaults faults = jsonTextFaults(element, std::numeric_limits<int>::max());
        faults.controlByteAt >= 0 || faults.repeatedKey.at >= 0)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(element.data(), element.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

JsonArrayStream::Next JsonArrayStream::next(QJsonObject *object)
{
    QByteArrayView element;
    const Next next = nextText(&element);
    if (next != Next::Object)
        return next;
    const std::optional<QJsonObject> parsed = parsedJsonElement(element);
    if (!parsed)
        return finish(Next::Declined);
    *object = *parsed;
    return Next::Object;
}

JsonArrayStream::Next JsonArrayStream::nextText(QByteArrayView *element)
{
    if (m_finished)
        return m_finishedAs;
    qsizetype i = nextToken();
    if (i < 0)
        return finish(Next::Declined);
    if (!m_opened) {
        if (m_buffer[i] != '[')
            return finish(Next::Declined);
        m_opened = true;
        m_pos = i + 1;
        i = nextToken();
        if (i < 0)
            return finish(Next::Declined);
        // An empty array: the closing bracket is read as after an element.
        if (m_buffer[i] == ']')
            m_afterElement = true;
    }
    if (m_afterElement) {
        if (m_buffer[i] == ']') {
            m_pos = i + 1;
            // Only white space may follow the array.
            return finish(nextToken() < 0 && m_device->atEnd() && m_readBytes <= m_maxBytes ? Next::End
                                                                                               : Next::Declined);
        }
        if (m_buffer[i] != ',')
            return finish(Next::Declined);
        m_pos = i + 1;
        i = nextToken();
        if (i < 0)
            return finish(Next::Declined);
    }
    if (m_buffer[i] != '{')
        return finish(Next::Declined);
    qsizetype end = -1;
    int depth = 0;
    while ((end = jsonContainerEnd(m_buffer, m_pos, &depth)) < 0) {
        if (!readMore())
            return finish(Next::Declined);
    }
    // The array is the document's first level.
    if (depth > m_maxDepth - 1)
        return finish(Next::Declined);
    *element = QByteArrayView(m_buffer.constData() + m_pos, end - m_pos);
    if (m_firstElementBytes == 0)
        m_firstElementBytes = end - m_pos;
    m_pos = end;
    m_afterElement = true;
    return Next::Object;
}
