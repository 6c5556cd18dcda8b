#include "support/RestoredFileCheck.h"

#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientUserMetaStore.h"
#include "platform/InputLimits.h"
#include "platform/JsonTextSpans.h"
#include "reference/ReferenceProfileLibrary.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/InventoryFile.h"
#include "storage/LotAndPriceFiles.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/SettingsFile.h"
#include "support/BackupSizeLimits.h"

#include <QBuffer>
#include <QHash>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

namespace {

enum class Root { Object, Array };

OperationStatus notItsKind(const QString &path, const QString &why)
{
    return OperationStatus::failure(QStringLiteral("archive_entry_unreadable"),
                                    QStringLiteral("Archive entry does not read as its kind: %1 (%2)").arg(path, why));
}

/** The parser's own words for what is wrong at a place of the text. */
QString parserWords(QJsonParseError::ParseError error)
{
    QJsonParseError said{};
    said.error = error;
    return said.errorString();
}

/**
 * Walks a JSON text read from a device a piece at a time and tells whether it is
 * one the program's readers parse, holding no more than one record of it: the
 * root's brackets, commas and keys are followed here, and each value below them
 * (an element of the root array, an element of an array the root object holds,
 * any other member of the root) is cut out of the text and handed to the parser
 * itself, with the depth it has left. A text is thus accepted exactly when the
 * whole document's parse would accept it, and a file of a few years' records is
 * checked in the memory of one of them.
 */
class JsonTextWalk
{
public:
    /** Each element of the root array, in order, parsed. */
    using ElementSeen = std::function<std::optional<QString>(qsizetype index, const QJsonValue &element)>;

    /** `watchedKeys`: the root members whose value kind `memberKind` tells. */
    JsonTextWalk(QIODevice &device, const InputLimits &limits, const QStringList &watchedKeys = {})
        : m_device(device), m_limits(limits), m_watchedKeys(watchedKeys)
    {
    }

    /**
     * Success for a text of one JSON object or array within the limits, and for no
     * text at all (a backup stores the empty files it finds and the start-up
     * recovery deals with them); otherwise the reason, in the words of the parser
     * where it is a parse error. Of each watched root member the kind of its value
     * is kept (of the last one written, as the parser keeps it): '{', '[', '"' or
     * the first byte of a scalar.
     */
    OperationStatus walk(Root expected, const ElementSeen &elementSeen = {})
    {
        m_elementSeen = elementSeen;
        fill(3);
        if (m_buffer.isEmpty() && !m_overLimit)
            return OperationStatus::success();
        // The parser skips a byte-order mark at the very start, and only there.
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
        const int first = nextToken();
        if (first != '{' && first != '[')
            return failure(QJsonParseError::IllegalValue);
        const bool object = first == '{';
        ++m_pos;
        if (!(object ? walkRootObject() : walkArray(1, true)))
            return failure();
        if (nextToken() >= 0)
            return failure(QJsonParseError::GarbageAtEnd);
        if (m_overLimit)
            return failure();
        if (object != (expected == Root::Object))
            return OperationStatus::failure(QStringLiteral("wrong_root"), expected == Root::Object
                                                                               ? QStringLiteral("not a JSON object")
                                                                               : QStringLiteral("not a JSON array"));
        return OperationStatus::success();
    }

    /** The kind of the root member `key`'s value, 0 when the root holds no such member. */
    char memberKind(const QString &key) const { return m_memberKinds.value(key, 0); }

private:
    // Reads until `wanted` bytes lie unread in the buffer, or the text ends.
    bool fill(qsizetype wanted)
    {
        while (m_buffer.size() - m_pos < wanted) {
            if (m_ended)
                return false;
            // What was walked past is let go of first: the buffer holds the unread rest only.
            if (m_pos > 0) {
                const qsizetype rest = m_buffer.size() - m_pos;
                std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, size_t(rest));
                m_buffer.resize(rest);
                m_dropped += m_pos;
                m_pos = 0;
            }
            // Reads grow with what was read, from a few kilobytes (most data files are no
            // bigger) to a piece; a value longer than that is read in reads as long as the part
            // already held, so scanning it again after each costs twice its length, not its square.
            const qsizetype before = m_buffer.size();
            const qint64 want = std::max<qint64>(std::clamp<qint64>(m_readBytes, kFirstReadBytes, kPieceBytes), before);
            m_buffer.resize(before + want);
            const qint64 got = m_device.read(m_buffer.data() + before, want);
            m_buffer.resize(before + std::max<qint64>(got, 0));
            if (got <= 0) {
                m_ended = true;
            } else {
                m_readBytes += got;
                if (m_readBytes > m_limits.maxBytes) {
                    m_overLimit = true;
                    m_ended = true;
                    return false;
                }
            }
        }
        return true;
    }

    // The next byte that is no white space, not taken; -1 when the text ends first.
    int nextToken()
    {
        for (;;) {
            m_pos = jsonSkipSpace(m_buffer, m_pos);
            if (m_pos < m_buffer.size())
                return uchar(m_buffer.at(m_pos));
            if (!fill(1))
                return -1;
        }
    }

    // The value that starts at the next token, taken whole (read on until it ends); empty when none does.
    QByteArray takeValue()
    {
        for (;;) {
            const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_pos);
            qsizetype end = jsonValueEnd(rest, 0);
            // A scalar ends at the buffer's end only when the text does.
            const bool scalar = !rest.isEmpty() && rest[0] != '{' && rest[0] != '[' && rest[0] != '"';
            if (end >= 0 && !(scalar && end == rest.size() && !m_ended)) {
                QByteArray value = rest.first(end).toByteArray();
                m_pos += end;
                return value;
            }
            if (!fill(m_buffer.size() - m_pos + 1)) {
                if (m_overLimit || !scalar)
                    return {};
            }
        }
    }

    // The value just taken, parsed alone at the level it sits at (`depth`: its own brackets' level).
    std::optional<QJsonValue> parseValue(const QByteArray &value, int depth)
    {
        if (value.isEmpty()) {
            fail(QJsonParseError::IllegalValue);
            return std::nullopt;
        }
        // Wrapped in a list of its own, which the parser needs around a scalar: the
        // wrapping level stands for the levels above the value but one.
        const int levelsAbove = depth - 2;
        // The messages name the file's byte and depth limit: the wrapping '[' stands before the value.
        const JsonTextPlace place{m_dropped + m_pos - value.size() - 1, levelsAbove};
        QJsonDocument document;
        const OperationStatus parsed =
            parseJsonWithinLimit('[' + value + ']', m_limits.maxJsonDepth - levelsAbove, &document, place);
        if (!parsed) {
            m_why = parsed.message;
            return std::nullopt;
        }
        return document.array().at(0);
    }

    bool walkRootObject()
    {
        int next = nextToken();
        if (next == '}') {
            ++m_pos;
            return true;
        }
        for (;;) {
            if (next != '"')
                return fail(QJsonParseError::UnterminatedObject);
            const std::optional<QJsonValue> key = parseValue(takeValue(), 2);
            if (!key)
                return false;
            if (nextToken() != ':')
                return fail(QJsonParseError::MissingNameSeparator);
            ++m_pos;
            const int kind = nextToken();
            if (kind < 0)
                return fail(QJsonParseError::UnterminatedObject);
            if (kind == '}')
                return fail(QJsonParseError::MissingObject);
            if (kind == '[') {
                ++m_pos;
                if (!walkArray(2, false))
                    return false;
            } else if (!parseValue(takeValue(), 2)) {
                return false;
            }
            if (m_watchedKeys.contains(key->toString()))
                m_memberKinds.insert(key->toString(), char(kind));
            const After after = afterValue('}', QJsonParseError::UnterminatedObject, QJsonParseError::UnterminatedObject);
            if (after != After::Another)
                return after == After::Closed;
            next = nextToken();
        }
    }

    enum class After { Closed, Another, Failed };

    /**
     * What follows a member or an element: the container's `closing` bracket (taken), or
     * a comma (taken) and another value. The parser's words for the rest: `cutOff` when
     * the text ends or the other bracket closes, `otherwise` for anything else.
     */
    After afterValue(char closing, QJsonParseError::ParseError cutOff, QJsonParseError::ParseError otherwise)
    {
        const int next = nextToken();
        if (next == closing) {
            ++m_pos;
            return After::Closed;
        }
        if (next != ',') {
            fail(next < 0 || next == (closing == '}' ? ']' : '}') ? cutOff : otherwise);
            return After::Failed;
        }
        ++m_pos;
        if (nextToken() == closing) {
            fail(QJsonParseError::MissingObject);
            return After::Failed;
        }
        return After::Another;
    }

    // The elements of the array whose '[' was taken, at nesting level `depth`.
    bool walkArray(int depth, bool isRoot)
    {
        if (depth > m_limits.maxJsonDepth)
            return fail(QJsonParseError::DeepNesting);
        int next = nextToken();
        if (next == ']') {
            ++m_pos;
            return true;
        }
        for (qsizetype index = 0;; ++index) {
            if (next < 0)
                return fail(QJsonParseError::UnterminatedArray);
            if (next == ',' || next == ']')
                return fail(QJsonParseError::IllegalValue);
            const std::optional<QJsonValue> element = parseValue(takeValue(), depth + 1);
            if (!element)
                return false;
            if (isRoot && m_elementSeen) {
                if (const std::optional<QString> refused = m_elementSeen(index, *element)) {
                    m_why = *refused;
                    m_refusedByKind = true;
                    return false;
                }
            }
            const After after = afterValue(']', QJsonParseError::UnterminatedArray, QJsonParseError::MissingValueSeparator);
            if (after != After::Another)
                return after == After::Closed;
            next = nextToken();
        }
    }

    bool fail(QJsonParseError::ParseError error)
    {
        m_why = parserWords(error);
        return false;
    }

    OperationStatus failure(std::optional<QJsonParseError::ParseError> error = std::nullopt)
    {
        if (m_overLimit)
            return OperationStatus::failure(QStringLiteral("too_large"), QStringLiteral("too large"));
        if (error)
            m_why = parserWords(*error);
        if (m_why.isEmpty())
            m_why = parserWords(QJsonParseError::IllegalValue);
        return OperationStatus::failure(m_refusedByKind ? QStringLiteral("wrong_kind") : QStringLiteral("not_json"),
                                        m_why);
    }

    // 256 kB: several records per piece, and a piece small beside the file it is cut from.
    static constexpr qint64 kPieceBytes = 256 * 1024;
    static constexpr qint64 kFirstReadBytes = 4 * 1024;

    QIODevice &m_device;
    InputLimits m_limits;
    QStringList m_watchedKeys;
    ElementSeen m_elementSeen;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    /** Bytes of the text let go of before the buffer's start. */
    qint64 m_dropped = 0;
    qint64 m_readBytes = 0;
    bool m_ended = false;
    bool m_overLimit = false;
    bool m_refusedByKind = false;
    QString m_why;
    QHash<QString, char> m_memberKinds;
};

/** A recipe family is written with its name and its versions: anything else is another store's record. */
bool isFamilyObject(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    return value.isObject()
           && (object.contains(QLatin1String("familyName")) || object.contains(QLatin1String("versions")));
}

OperationStatus checkRecipeFamilies(const QString &path, QIODevice &content, const InputLimits &limits)
{
    // In the words of the recipe file's own reader, which refuses the same texts.
    const auto damaged = [&path](const QString &detail) {
        return notItsKind(path, QStringLiteral("The recipe file is damaged: %1").arg(detail));
    };
    JsonTextWalk walk(content, limits);
    const OperationStatus walked = walk.walk(Root::Array, [](qsizetype index, const QJsonValue &element) {
        return isFamilyObject(element)
                   ? std::nullopt
                   : std::optional<QString>(QStringLiteral("entry %1 of its list is not a recipe.").arg(index + 1));
    });
    if (walked.code == QLatin1String("too_large"))
        return notItsKind(path, walked.message);
    if (walked.code == QLatin1String("wrong_root"))
        return damaged(QStringLiteral("it does not hold a list of recipes."));
    return walked ? walked : damaged(walked.message);
}

OperationStatus checkLotFile(const QString &path, QIODevice &content, const InputLimits &limits)
{
    const QString lotsKey = QStringLiteral("lots");
    const QString ledgerKey = QStringLiteral("inventoryTransactions");
    JsonTextWalk walk(content, limits, {lotsKey, ledgerKey});
    if (const OperationStatus walked = walk.walk(Root::Object); !walked)
        return notItsKind(path, walked.message);
    // A "lots" or ledger member of another kind is a file written by something else,
    // and an object with neither is another store's (the supplier prices, say): read
    // as an empty lot store, the next save would replace it.
    const char lots = walk.memberKind(lotsKey);
    const char ledger = walk.memberKind(ledgerKey);
    if ((lots != 0 && lots != '[') || (ledger != 0 && ledger != '[') || (lots == 0 && ledger == 0))
        return notItsKind(path, QStringLiteral("no lot store"));
    return OperationStatus::success();
}

// The inventory is a small CSV file (its read limit is a few megabytes): read whole.
OperationStatus checkInventory(const QString &path, QIODevice &content, qint64 maxBytes)
{
    QByteArray bytes;
    char piece[64 * 1024];
    for (qint64 got = 0; (got = content.read(piece, sizeof piece)) > 0;) {
        bytes.append(piece, got);
        if (bytes.size() > maxBytes)
            return notItsKind(path, QStringLiteral("too large"));
    }
    if (bytes.isEmpty())
        return OperationStatus::success();
    if (const OperationStatus read = checkInventoryAutosaveCsv(bytes); !read)
        return notItsKind(path, read.message);
    return OperationStatus::success();
}

} // namespace

OperationStatus checkRestoredFileKind(const QString &dataPath, QIODevice &content)
{
    const DataFileEntry *entry = DataFileTable::find(dataPath, DataFileFolder::Data);
    if (!entry)
        return OperationStatus::success();
    // A file larger than the program reads of it could not come back: one limit per
    // file, the one its reader keeps (the backup's own table); the depth is the reader's.
    const qint64 readLimit = BackupSizeLimits::readLimit(entry->file);
    const auto sized = [readLimit](InputLimits limits) {
        if (readLimit > 0)
            limits.maxBytes = readLimit;
        return limits;
    };
    const auto json = [&](const InputLimits &limits, Root root) {
        JsonTextWalk walk(content, sized(limits));
        if (const OperationStatus walked = walk.walk(root); !walked)
            return notItsKind(dataPath, walked.message);
        return OperationStatus::success();
    };
    // No default: a file added to the table must say here how it is read.
    switch (entry->file) {
    case DataFile::Settings:
        return json(kSettingsFileLimits, Root::Object);
    case DataFile::Ingredients:
        return json(kIngredientCatalogFileLimits, Root::Object);
    case DataFile::IngredientUserMeta:
        return json(IngredientUserMetaStore::kFileLimits, Root::Object);
    case DataFile::MyRecipes:
    case DataFile::RecipeLab:
        return checkRecipeFamilies(dataPath, content, sized(kRecipeFamilyFileLimits));
    case DataFile::FlatRecipes:
        return json(kRecipeFamilyFileLimits, Root::Object);
    case DataFile::InventoryItems:
        return checkInventory(dataPath, content, sized({kInventoryFileMaxBytes, 0}).maxBytes);
    case DataFile::InventoryLots:
        return checkLotFile(dataPath, content, sized(kLotAndPriceFileLimits));
    case DataFile::SupplierPrices:
        return json(kLotAndPriceFileLimits, Root::Object);
    case DataFile::ProductionLog:
        return json(kProductionLogFileLimits, Root::Array);
    case DataFile::BatchHistory:
        return json(kBatchHistoryFileLimits, Root::Object);
    case DataFile::UserReferenceProfiles:
    case DataFile::UserReferenceProfilesCopy:
        return json(kReferenceProfileStoreLimits, Root::Object);
    case DataFile::RecipesWorkspaceLayout:
        return json(InputLimits{kRecipesWorkspaceLayoutMaxBytes, 16}, Root::Object);
    case DataFile::InventoryJournal:
    case DataFile::WindowState:
    case DataFile::PendingInventoryRestore:
    case DataFile::IngredientLearning:
    case DataFile::PlatformSettings:
    case DataFile::AdvisorLiveDump:
    case DataFile::DataFolderLock:
        // Never in a backup: the manifest's allow-list refuses them before this check.
        return OperationStatus::success();
    }
    return OperationStatus::success();
}

OperationStatus checkRestoredFileKind(const QString &dataPath, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return checkRestoredFileKind(dataPath, buffer);
}
