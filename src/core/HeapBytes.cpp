#include "core/HeapBytes.h"

namespace HeapBytes {

qsizetype of(const QVariant &value)
{
    // Only the kinds the analysis keeps in its maps are walked; anything else
    // counts as one private block of its type's size.
    switch (value.typeId()) {
    case QMetaType::QString:
        return of(value.toString());
    case QMetaType::QStringList:
        return of(value.toStringList());
    case QMetaType::QVariantMap:
        return block(sizeof(QVariantMap)) + of(value.toMap());
    case QMetaType::QVariantList:
        return of(value.toList());
    default:
        return value.metaType().sizeOf() > qsizetype(sizeof(QVariant) - sizeof(void *))
                   ? block(value.metaType().sizeOf())
                   : 0;
    }
}

qsizetype of(const QVariantMap &map)
{
    if (map.isEmpty() || !map.isDetached())
        return 0;
    // std::map underneath: one red-black node (three links and a colour) per pair.
    constexpr qsizetype node = 4 * qsizetype(sizeof(void *)) + qsizetype(sizeof(QString) + sizeof(QVariant));
    qsizetype bytes = block(64);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        bytes += block(node) + of(it.key()) + of(it.value());
    return bytes;
}

} // namespace HeapBytes
