#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <type_traits>

/**
 * An estimate of the heap a value keeps alive, for caches that are bounded by
 * bytes rather than entries. Texts and lists count their allocated capacity
 * plus malloc's header and rounding; numbers, flags and enums live inside
 * their owner's block and count nothing. Data the value shares with another
 * holder counts nothing: the catalog's ids and names, a table's texts and
 * literals stay alive whatever the value does, and an analysis hands out many
 * of them. So weigh a value before copying it: a copy shares all of it. A
 * struct is walked by a `heapBytes(const T &)`
 * found beside it (argument-dependent lookup) that sums its texts and lists
 * with `HeapBytes::sum`; a struct of numbers only needs none.
 */
namespace HeapBytes {

/** One malloc block holding `payload` bytes: glibc adds an 8-byte header and rounds to 16. */
constexpr qsizetype block(qsizetype payload)
{
    return payload <= 0 ? 0 : (payload + 8 + 15) / 16 * 16;
}

/** Qt's array header in front of every text and list block (reference count, flags, capacity). */
constexpr qsizetype kArrayHeader = 16;

inline qsizetype of(const QString &text)
{
    // A literal keeps its data in the program image and reads as shared.
    return text.isDetached() ? block(kArrayHeader + (text.capacity() + 1) * qsizetype(sizeof(QChar))) : 0;
}

inline qsizetype of(const QByteArray &bytes)
{
    return bytes.isDetached() ? block(kArrayHeader + bytes.capacity() + 1) : 0;
}

qsizetype of(const QVariant &value);
qsizetype of(const QVariantMap &map);

template<typename T>
qsizetype of(const QList<T> &list);

template<typename A, typename B>
qsizetype of(const std::pair<A, B> &pair);

template<typename T>
qsizetype of(const std::optional<T> &value);

/** Any other value: nothing for numbers and plain structs, else its own `heapBytes`. */
template<typename T>
qsizetype of(const T &value)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_trivially_copyable_v<T>)
        return 0;
    else
        return heapBytes(value);
}

template<typename T>
qsizetype of(const QList<T> &list)
{
    if (!list.isDetached())
        return 0;
    qsizetype bytes = block(kArrayHeader + list.capacity() * qsizetype(sizeof(T)));
    if constexpr (!(std::is_arithmetic_v<T> || std::is_enum_v<T>)) {
        for (const T &element : list)
            bytes += of(element);
    }
    return bytes;
}

template<typename A, typename B>
qsizetype of(const std::pair<A, B> &pair)
{
    return of(pair.first) + of(pair.second);
}

template<typename T>
qsizetype of(const std::optional<T> &value)
{
    return value ? of(*value) : 0;
}

/** The heap of every part, summed: a struct's walk lists its texts and lists. */
template<typename... Parts>
qsizetype sum(const Parts &...parts)
{
    return (qsizetype(0) + ... + of(parts));
}

} // namespace HeapBytes
