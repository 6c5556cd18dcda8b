/*
 * Wraps a writer function so that one content can be streamed to a device or collected in memory
 * through the same path.
 */
#include "platform/StreamedContent.h"

#include <QBuffer>

StreamedContent::StreamedContent(Write write) : m_write(std::move(write)) {}

StreamedContent StreamedContent::made(std::function<QByteArray()> make)
{
    return StreamedContent([make = std::move(make)](QIODevice &device) {
        const QByteArray bytes = make();
        return device.write(bytes) == bytes.size();
    });
}

bool StreamedContent::writeTo(QIODevice &device) const
{
    return !m_write || m_write(device);
}

QByteArray StreamedContent::bytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A failed write gives an empty array, the same result as no content.
    if (!buffer.open(QIODevice::WriteOnly) || !writeTo(buffer))
        return {};
    buffer.close();
    return bytes;
}
