#include "InventoryFile.h"

#include <QCoreApplication>
#include <QUtf8StringView>

#include "core/CsvText.h"
#include "storage/StorageLog.h"

#include <QHash>
#include <QLocale>

#include <cmath>
#include <functional>
#include <limits>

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

QString inventoryText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

/** Non-blank rows that did not reach the row reader, by cause. */
struct RowLoss
{
    int shortRows = 0;
    int overLimits = 0;
    int pastMaxRows = 0;
    /** Lines (the opening row included) swallowed by a quote that is never closed. */
    int unterminated = 0;

    int total() const { return shortRows + overLimits + pastMaxRows + unterminated; }
};

/** Hands every readable row's fields to `onRow` and counts the others. */
RowLoss readRows(const QString &text, const std::function<void(const QStringList &fields)> &onRow)
{
    RowLoss loss;
    qsizetype rows = 0;
    QStringList fields;
    forEachCsvRow(text, [&](QStringView row, bool unterminated) {
        if (row.trimmed().isEmpty())
            return true;
        if (unterminated) {
            // A writer always closes its quotes: the quote is damage, and every
            // line after it would otherwise vanish into one field.
            loss.unterminated += int(qMin<qsizetype>(countNonBlankLines(row), std::numeric_limits<int>::max()));
        } else if (++rows > kInventoryFileMaxRows) {
            ++loss.pastMaxRows;
        } else if (!splitCsvLineWithin(row, kInventoryRowLimits, false, &fields)) {
            ++loss.overLimits;
        } else if (fields.size() < 6) {
            ++loss.shortRows;
        } else {
            onRow(fields);
        }
        return true;
    });
    return loss;
}

void logLostRows(int rowsLost)
{
    if (rowsLost > 0)
        qCWarning(lcStorage).noquote().nospace() << "[INVENTORY_AUTOSAVE_ROWS_LOST] rowsLost=" << rowsLost;
}

} // namespace

QByteArray inventoryAutosaveCsv(const QList<InventoryItem> &items, const QStringList &catalogIdsByIndex)
{
    // An empty inventory is one line break, never zero bytes: zero bytes are
    // what a cut-off write leaves, and the reader refuses them as damage.
    if (items.isEmpty())
        return QByteArray(kLineEnd);
    QString text;
    for (const InventoryItem &item : items) {
        QString id = item.ingredientId.trimmed();
        if (item.ingredientIndex >= 0 && item.ingredientIndex < catalogIdsByIndex.size()
            && !catalogIdsByIndex.at(item.ingredientIndex).trimmed().isEmpty()) {
            id = catalogIdsByIndex.at(item.ingredientIndex).trimmed();
        }
        QStringList fields = {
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
        // A tenth field only when set: files without example stock stay as they were, and a reader that
        // knows nine fields passes over the tenth.
        if (item.isExample)
            fields.append(QStringLiteral("example"));
        text += fields.join(QLatin1Char(','));
        text += QLatin1String(kLineEnd);
    }
    return text.toUtf8();
}

InventoryAutosaveReadResult parseInventoryAutosaveCsv(const QByteArray &bytes,
                                                      const QStringList &catalogIdsByIndex)
{
    InventoryAutosaveReadResult result;
    if (bytes.size() > kInventoryFileMaxBytes) {
        // Counted on the bytes: a refused file is never turned into text.
        QByteArrayView rest(bytes);
        if (rest.startsWith("\xEF\xBB\xBF"))
            rest = rest.sliced(3);
        result.rowsLost = int(qMin<qsizetype>(countNonBlankUtf8Lines(rest), std::numeric_limits<int>::max()));
        logLostRows(result.rowsLost);
        return result;
    }
    const QString text = inventoryText(bytes);
    const CatalogIdLookup lookup(catalogIdsByIndex);
    const bool canRelink = !catalogIdsByIndex.isEmpty();

    const RowLoss loss = readRows(text, [&](const QStringList &fields) {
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
        item.isExample = fields.size() > 9 && fields.at(9).trimmed() == QLatin1String("example");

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
    });
    result.shortRowsDropped = loss.shortRows;
    result.rowsLost = loss.total();
    logLostRows(result.rowsLost);

    if (result.relinkedById > 0 || result.unresolvedIds > 0) {
        qCInfo(lcStorage).noquote().nospace() << "[INVENTORY_AUTOSAVE_RELINK] relinkedById=" << result.relinkedById
                                              << " unresolvedIds=" << result.unresolvedIds;
    }
    return result;
}

OperationStatus checkInventoryAutosaveCsv(const QByteArray &bytes, const QStringList &catalogIdsByIndex)
{
    const auto damaged = [](const QString &why) {
        return OperationStatus::failure(
            QStringLiteral("inventory_damaged"),
            QCoreApplication::translate("InventoryFile", "The inventory file is damaged.") + QLatin1Char(' ') + why);
    };
    if (bytes.isEmpty())
        return damaged(QCoreApplication::translate("InventoryFile", "It is empty."));
    if (bytes.size() > kInventoryFileMaxBytes)
        return damaged(QCoreApplication::translate("InventoryFile", "It is larger than %1 and was not read.")
                           .arg(QLocale().formattedDataSize(kInventoryFileMaxBytes)));
    if (bytes.contains('\0') || !QUtf8StringView(bytes).isValidUtf8())
        return damaged(QCoreApplication::translate("InventoryFile", "It is not text."));
    int badIndex = 0;
    int row = 0;
    // The first row that holds what no save of the program writes: an ingredient
    // a second time, or an amount the inventory cannot hold.
    QString impossible;
    QHash<QString, int> rowOfIngredient;
    const CatalogIdLookup lookup(catalogIdsByIndex);
    const RowLoss loss = readRows(inventoryText(bytes), [&](const QStringList &fields) {
        ++row;
        bool isIndex = false;
        fields.at(0).trimmed().toInt(&isIndex);
        // The quantity, cost and minimum are written as numbers: one that does not
        // read would become 0 and be saved so, a quiet loss of the stock figure.
        const auto unreadableNumber = [&fields](int column) {
            const QString text = fields.at(column).trimmed();
            bool ok = false;
            const double value = QLocale::c().toDouble(text, &ok);
            return !text.isEmpty() && !(ok && std::isfinite(value));
        };
        if (!isIndex || unreadableNumber(1) || unreadableNumber(3) || unreadableNumber(4)) {
            ++badIndex;
            return;
        }
        if (!impossible.isEmpty())
            return;
        const QString id = fields.size() > 8 ? fields.at(8).trimmed() : QString();
        const QString ingredient =
            id.isEmpty() ? QCoreApplication::translate("InventoryFile", "index %1").arg(fields.at(0).trimmed()) : id;
        // Rows find their ingredient by id, case aside, else by index (`CatalogIdLookup`).
        // An index by its number ("007" is 7), as the read takes it.
        QString key = id.isEmpty() ? QLatin1Char('#') + QString::number(parseIndex(fields.at(0))) : id.toLower();
        if (!id.isEmpty() && !catalogIdsByIndex.isEmpty()) {
            // As the read finds it: the id's place in the catalog, so that a row by index and a
            // row by id that the read turns into one ingredient are one ingredient here too.
            if (const int position = lookup.find(id); position >= 0)
                key = QLatin1Char('#') + QString::number(position);
        }
        if (const auto first = rowOfIngredient.constFind(key); first != rowOfIngredient.constEnd()) {
            impossible = QCoreApplication::translate("InventoryFile", "Row %1 repeats the ingredient %2 of row %3.")
                             .arg(row)
                             .arg(ingredient)
                             .arg(first.value());
            return;
        }
        rowOfIngredient.insert(key, row);
        // One sentence each, so that every language words the column as it must.
        const char *const outside[] = {
            QT_TRANSLATE_NOOP("InventoryFile", "Row %1 (%2): the quantity %3 is not a number from 0 to %4."),
            QT_TRANSLATE_NOOP("InventoryFile", "Row %1 (%2): the cost %3 is not a number from 0 to %4."),
            QT_TRANSLATE_NOOP("InventoryFile", "Row %1 (%2): the minimum %3 is not a number from 0 to %4."),
        };
        const int columnAt[] = {1, 3, 4};
        for (int c = 0; c < 3; ++c) {
            const QString text = fields.at(columnAt[c]).trimmed();
            if (text.isEmpty() || isInventoryAmount(parseCsvNumber(text)))
                continue;
            impossible = QCoreApplication::translate("InventoryFile", outside[c])
                             .arg(row)
                             .arg(ingredient, text, QLocale().toString(kInventoryAmountMaximum, 'f', 0));
            return;
        }
    });
    const int unreadable = loss.total() + badIndex;
    if (unreadable > 0)
        return damaged(QCoreApplication::translate("InventoryFile", "%n row(s) cannot be read.", nullptr, unreadable));
    if (!impossible.isEmpty())
        return damaged(impossible);
    // Every row is written with its line break: a file that stops without one
    // was cut off inside its last row, which would read as a shorter, wrong one.
    if (!bytes.endsWith('\n'))
        return damaged(QCoreApplication::translate("InventoryFile", "It ends in the middle of a row."));
    return OperationStatus::success();
}
