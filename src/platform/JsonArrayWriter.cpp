#include "platform/JsonArrayWriter.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// 1 MiB: a write call per megabyte costs nothing beside making its text, and the
// text waiting stays small beside the records it is made of.
constexpr qsizetype kWrittenPiece_bytes = 1024 * 1024;

QByteArray indentation(int level)
{
    return QByteArray(4 * level, ' ');
}

/**
 * What Qt's writer puts around an element at `level` nested in as many one-element arrays:
 * before it, each level's bracket line and the element's indentation; after it, each
 * level's closing line and the document's line break.
 */
qsizetype framingBefore(int level)
{
    qsizetype bytes = 4 * (level + 1);
    for (int k = 0; k <= level; ++k)
        bytes += 4 * k + 2;
    return bytes;
}

qsizetype framingAfter(int level)
{
    qsizetype bytes = 1;
    for (int k = 0; k <= level; ++k)
        bytes += 4 * k + 2;
    return bytes;
}

} // namespace

JsonArrayWriter::JsonArrayWriter(QIODevice &device, int level) : m_device(device), m_level(level)
{
    m_pending.reserve(kWrittenPiece_bytes + kWrittenPiece_bytes / 4);
}

void JsonArrayWriter::raw(QByteArrayView text)
{
    m_pending.append(text);
    flushWhenFull();
}

void JsonArrayWriter::begin()
{
    m_hasElements = false;
    m_pending.append("[\n");
}

void JsonArrayWriter::append(const QJsonObject &element)
{
    // The element laid out where it stands: inside as many arrays as the array is deep, so
    // Qt indents it at its level, and the framing of those arrays cut off again.
    QJsonArray nested;
    nested.append(element);
    for (int k = 0; k < m_level; ++k) {
        // Appended, not braced: a braced array of one array is a copy of it.
        QJsonArray outer;
        outer.append(nested);
        nested = outer;
    }
    const QByteArray text = QJsonDocument(nested).toJson(QJsonDocument::Indented);
    const qsizetype before = framingBefore(m_level);
    const qsizetype after = framingAfter(m_level);
    if (m_hasElements)
        m_pending.append(",\n");
    m_hasElements = true;
    m_pending.append(indentation(m_level + 1));
    m_pending.append(QByteArrayView(text).sliced(before, text.size() - before - after));
    flushWhenFull();
}

void JsonArrayWriter::end()
{
    if (m_hasElements)
        m_pending.append('\n');
    m_pending.append(indentation(m_level));
    m_pending.append(']');
}

bool JsonArrayWriter::finish()
{
    if (!m_pending.isEmpty() && !m_failed && m_device.write(m_pending) != m_pending.size())
        m_failed = true;
    m_pending.clear();
    return !m_failed;
}

void JsonArrayWriter::flushWhenFull()
{
    if (m_pending.size() >= kWrittenPiece_bytes) {
        if (!m_failed && m_device.write(m_pending) != m_pending.size())
            m_failed = true;
        // Cleared, not freed: the next megabyte reuses the buffer.
        m_pending.resize(0);
    }
}
