#pragma once

// A device that takes a given number of bytes and then refuses, as a disk that fills
// up does: what it took is kept, so a test sees both the writer's verdict and where
// the text was cut.

#include <QByteArray>
#include <QIODevice>

namespace TestSupport {

class ShortWriteDevice : public QIODevice
{
public:
    /** Takes at most `capacity_bytes` in all; every write past it is short. */
    explicit ShortWriteDevice(qint64 capacity_bytes) : m_capacity_bytes(capacity_bytes)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    const QByteArray &taken() const { return m_taken; }
    /** How many write calls reached the device. */
    int writes() const { return m_writes; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        ++m_writes;
        const qint64 room = m_capacity_bytes - m_taken.size();
        const qint64 taken = std::min(room, length);
        if (taken <= 0)
            return -1;
        m_taken.append(data, taken);
        return taken;
    }

private:
    qint64 m_capacity_bytes;
    QByteArray m_taken;
    int m_writes = 0;
};

} // namespace TestSupport
