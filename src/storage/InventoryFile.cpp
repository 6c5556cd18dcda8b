#include "InventoryFile.h"

#include <QCoreApplication>
#include <QUtf8StringView>

#include "core/CsvText.h"
#include "storage/StorageLog.h"

#include <QHash>

namespace {

#ifdef Q_OS_WIN
constexpr char kLineEnd[] = "\r\n";
#else
constexpr char kLineEnd[] = "\n";
#endif

int parseIndex(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

class CatalogIdLookup
{
public:
    explicit CatalogIdLookup(const QStringList &ids)
    {
        // Walk backwards so that the first position of a repeated id wins.
        for (int i = ids.size() - 1; i >= 0; --i) {
            const QString id = ids.at(i).trimmed();
            if (id.isEmpty())
                continue;
            m_exact.insert(id, i);
            m_folded.insert(id.toLower(), i);
        }
    }

    int find(const QString &id) const
    {
        const QString key = id.trimmed();
        if (const auto it = m_exact.constFind(key); it != m_exact.constEnd())
            return it.value();
        if (const auto it = m_folded.constFind(key.toLower()); it != m_folded.constEnd())
            return it.value();
        return -1;
    }

private:
    QHash<QString, int> m_exact;
    QHash<QString, int> m_folded;
};

} // namespace

QByteArray inventoryAutosaveCsv(const QList<InventoryItem> &items, const QStringList &catalogIdsByIndex)
{
    QString text;
    for (const InventoryItem &item : items) {
        QString id = item.ingredientId.trimmed();
        if (item.ingredientIndex >= 0 && item.ingredientIndex < catalogIdsByIndex.size()
            && !catalogIdsByIndex.at(item.ingredientIndex).trimmed().isEmpty()) {
            id = catalogIdsByIndex.at(item.ingredientIndex).trimmed();
        }
        const QStringList fields = {
            QString::number(item.ingredientIndex),
            formatCsvNumber(item.quantity),
            csvQuoteField(item.unit),
            formatCsvNumber(item.costPerUnit),
            formatCsvNumber(item.minStock),
            csvQuoteField(item.notes),
            csvQuoteField(item.supplier),
            csvQuoteField(item.supplierWebsite),
            csvQuoteField(id),
        };
        text += fields.join(QLatin1Char(','));
        text += QLatin1String(kLineEnd);
    }
    return text.toUtf8();
}

InventoryAutosaveReadResult parseInventoryAutosaveCsv(const QByteArray &bytes,
                                                      const QStringList &catalogIdsByIndex)
{
    InventoryAutosaveReadResult result;
    const CatalogIdLookup lookup(catalogIdsByIndex);
    const bool canRelink = !catalogIdsByIndex.isEmpty();

    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    const QStringList rows = splitCsvRows(text);
    for (const QString &row : rows) {
        if (row.trimmed().isEmpty())
            continue;
        const QStringList fields = splitCsvLine(row);
        if (fields.size() < 6) {
            ++result.shortRowsDropped;
            continue;
        }
        InventoryItem item;
        item.ingredientIndex = parseIndex(fields.at(0));
        item.quantity = parseCsvNumber(fields.at(1));
        item.unit = fields.at(2);
        item.costPerUnit = parseCsvNumber(fields.at(3));
        item.minStock = parseCsvNumber(fields.at(4));
        item.notes = fields.at(5);
        if (fields.size() > 7) {
            item.supplier = fields.at(6);
            item.supplierWebsite = fields.at(7);
        }
        const QString storedId = fields.size() > 8 ? fields.at(8).trimmed() : QString();

        if (!storedId.isEmpty() && canRelink) {
            const int position = lookup.find(storedId);
            if (position >= 0) {
                if (position != item.ingredientIndex)
                    ++result.relinkedById;
                item.ingredientIndex = position;
                item.ingredientId = catalogIdsByIndex.at(position).trimmed();
            } else {
                // The index alone would now name some other ingredient.
                ++result.unresolvedIds;
                item.ingredientIndex = -1;
                item.ingredientId = storedId;
            }
        } else if (!storedId.isEmpty()) {
            item.ingredientId = storedId;
        } else if (item.ingredientIndex >= 0 && item.ingredientIndex < catalogIdsByIndex.size()) {
            item.ingredientId = catalogIdsByIndex.at(item.ingredientIndex).trimmed();
        }
        result.items.append(item);
    }

    if (result.relinkedById > 0 || result.unresolvedIds > 0) {
        qCInfo(lcStorage).noquote().nospace() << "[INVENTORY_AUTOSAVE_RELINK] relinkedById=" << result.relinkedById
                                              << " unresolvedIds=" << result.unresolvedIds;
    }
    return result;
}

OperationStatus checkInventoryAutosaveCsv(const QByteArray &bytes)
{
    const auto damaged = [] {
        return OperationStatus::failure(QStringLiteral("inventory_damaged"),
                                        QCoreApplication::translate("InventoryFile",
                                                                    "The inventory file is damaged."));
    };
    if (bytes.contains('\0') || !QUtf8StringView(bytes).isValidUtf8())
        return damaged();
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (const QString &row : splitCsvRows(text)) {
        if (row.trimmed().isEmpty())
            continue;
        const QStringList fields = splitCsvLine(row);
        bool isIndex = false;
        fields.value(0).trimmed().toInt(&isIndex);
        if (fields.size() < 6 || !isIndex)
            return damaged();
    }
    return OperationStatus::success();
}
