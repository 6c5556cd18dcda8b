#pragma once

#include <QByteArray>
#include <QString>

/**
 * FNV-1a 64 of `bytes`: a fixed hash for values that are stored, so they stay
 * the same across Qt versions and runs (unlike `qHash`).
 */
inline quint64 fnv1a64(const QByteArray &bytes)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : bytes) {
        hash ^= quint64(quint8(byte));
        hash *= 1099511628211ULL;
    }
    return hash;
}

/** FNV-1a 64 of the UTF-8 bytes of `text`, as an unsigned decimal number. */
inline QString fnv1a64Text(const QString &text)
{
    return QString::number(fnv1a64(text.toUtf8()));
}
