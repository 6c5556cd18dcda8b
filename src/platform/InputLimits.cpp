#include "platform/InputLimits.h"

#include "platform/JsonRecordShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QLocale>
#include <QResource>

#include <vector>

namespace {

struct InputLimitsText
{
    Q_DECLARE_TR_FUNCTIONS(InputLimits)
};

OperationStatus tooLarge(const QString &path, qint64 maxBytes)
{
    return OperationStatus::failure(QStringLiteral("file_too_large"),
                                    InputLimitsText::tr("The file %1 is larger than %2 and was not read.")
                                        .arg(QDir::toNativeSeparators(path), QLocale().formattedDataSize(maxBytes)));
}

} // namespace

qsizetype firstControlByteInString(QByteArrayView text)
{
    bool inString = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(text[i]);
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c < 0x20)
            return i;
        if (c == '\\')
            ++i;
        else if (c == '"')
            inString = false;
    }
    return -1;
}

JsonRepeatedKey firstRepeatedKey(QByteArrayView text)
{
    // The keys of every open object, innermost last: an object holds a few dozen
    // keys at most, so a look along its own keys costs less than a set per object.
    struct Level
    {
        bool object;
        bool expectKey;
        size_t firstKey;
    };
    std::vector<Level> levels;
    std::vector<QByteArrayView> keys;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '"') {
            const qsizetype start = i + 1;
            qsizetype end = start;
            while (end < n && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            if (!levels.empty() && levels.back().object && levels.back().expectKey) {
                levels.back().expectKey = false;
                const QByteArrayView key = text.sliced(start, qMin(end, n) - start);
                for (size_t k = levels.back().firstKey; k < keys.size(); ++k) {
                    if (keys[k] == key)
                        return {i, QString::fromUtf8(key)};
                }
                keys.push_back(key);
            }
            i = end;
        } else if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', keys.size()});
        } else if (c == '}' || c == ']') {
            if (levels.empty())
                break;
            keys.resize(levels.back().firstKey);
            levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectKey = true;
        }
    }
    return {};
}

OperationStatus readFileWithinLimit(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    bytes->clear();
    // A compressed resource opened as a file is unpacked whole into the file's engine
    // and then copied piece by piece: twice its size at once. Unpacked here it is held once.
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() != QResource::NoCompression) {
            if (resource.uncompressedSize() > maxBytes)
                return tooLarge(path, maxBytes);
            *bytes = resource.uncompressedData();
            return OperationStatus::success();
        }
    }
    // A pipe or a device in a file's place would hold the open until something writes to it.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return OperationStatus::failure(QStringLiteral("file_unreadable"), QStringLiteral("Not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OperationStatus::failure(QStringLiteral("file_unreadable"), file.errorString());
    if (file.size() > maxBytes)
        return tooLarge(path, maxBytes);
    // Read in pieces: asking for the whole limit at once allocates all of it,
    // however small the file. The limit is checked again as the file may have
    // grown since its size was taken, or report no size at all.
    QByteArray read;
    read.reserve(file.size());
    char piece[64 * 1024];
    for (;;) {
        const qint64 n = file.read(piece, sizeof piece);
        if (n < 0)
            return OperationStatus::failure(QStringLiteral("file_unreadable"), file.errorString());
        if (n == 0)
            break;
        read.append(piece, n);
        if (read.size() > maxBytes)
            return tooLarge(path, maxBytes);
    }
    *bytes = std::move(read);
    return OperationStatus::success();
}

int jsonNestingDepth(QByteArrayView text, int stopAbove)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > stopAbove)
                    return deepest;
            }
        } else if (c == ']' || c == '}') {
            // Unbalanced closing brackets are the parser's to report.
            if (depth > 0)
                --depth;
        }
    }
    return deepest;
}

OperationStatus parseJsonWithinLimit(const QByteArray &bytes, int maxDepth, QJsonDocument *document)
{
    return parseJsonWithinLimit(bytes, maxDepth, document, JsonTextPlace{});
}

OperationStatus parseJsonWithinLimit(const QByteArray &bytes, int maxDepth, QJsonDocument *document,
                                     const JsonTextPlace &place)
{
    *document = QJsonDocument();
    if (jsonNestingDepth(bytes, maxDepth) > maxDepth)
        return OperationStatus::failure(QStringLiteral("json_too_deep"),
                                        InputLimitsText::tr("The file nests its data deeper than %1 levels.")
                                            .arg(maxDepth + place.levelsAbove));
    QJsonParseError error{};
    QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return OperationStatus::failure(QStringLiteral("not_json"), error.errorString());
    if (const qsizetype at = firstControlByteInString(bytes); at >= 0)
        return OperationStatus::failure(QStringLiteral("not_json"),
                                        InputLimitsText::tr("The file holds a control character inside a text "
                                                            "at byte %1, which JSON does not allow.")
                                            .arg(place.firstByte + at + 1));
    // One of the two values would be lost without a word: the file is damaged where it says two things.
    if (const JsonRepeatedKey repeated = firstRepeatedKey(bytes); repeated.at >= 0)
        return OperationStatus::failure(kRecordDamagedCode,
                                        InputLimitsText::tr("The key \"%1\" is written twice in one group of fields "
                                                            "(at byte %2); only one of its values could be read.")
                                            .arg(repeated.key)
                                            .arg(place.firstByte + repeated.at + 1));
    *document = std::move(parsed);
    return OperationStatus::success();
}

OperationStatus readJsonFileWithinLimits(const QString &path, const InputLimits &limits, QJsonDocument *document)
{
    *document = QJsonDocument();
    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(path, limits.maxBytes, &bytes);
    if (!read)
        return read;
    return parseJsonWithinLimit(bytes, limits.maxJsonDepth, document);
}
