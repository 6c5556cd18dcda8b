#include "core/HeapBytes.h"

namespace HeapBytes {

qsizetype of(const QVariant &value)
{
    // Read in place: a converted copy would share the data and count nothing.
    // Texts, lists and maps sit inside the variant; only the kinds the analysis
    // keeps in its maps are walked, any other type too big to sit inside counts
    // as the one block it is kept in.
    const void *data = value.constData();
    switch (value.typeId()) {
    case QMetaType::QString:
        return of(*static_cast<const QString *>(data));
    case QMetaType::QStringList:
        return of(*static_cast<const QStringList *>(data));
    case QMetaType::QVariantMap:
        return of(*static_cast<const QVariantMap *>(data));
    case QMetaType::QVariantList:
        return of(*static_cast<const QVariantList *>(data));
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
