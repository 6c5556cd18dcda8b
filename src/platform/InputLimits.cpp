#include "platform/InputLimits.h"

#include "platform/JsonRecordShape.h"
#include "platform/JsonTextSpans.h"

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

JsonTextFaults jsonTextFaults(QByteArrayView text, int stopAbove)
{
    JsonTextFaults faults;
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
    // A closing bracket with none open: the text is no JSON, and which keys its
    // objects hold is past saying, so keys are no longer compared.
    bool keysLost = false;
    int depth = 0;
    const char *const p = text.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Indentation, eight spaces at a step.
        while (i + 8 <= n && jsonWordAt(p + i) == 0x2020202020202020ull)
            i += 8;
        if (i >= n)
            break;
        const char c = p[i];
        if (c == '"') {
            const qsizetype start = i + 1;
            qsizetype end = start;
            for (;;) {
                end = jsonSkipUnmarkedWords(text, end, [](quint64 word) {
                    constexpr quint64 ones = 0x0101010101010101ull;
                    // A byte below 0x20 borrows into its high bit; one of 0x80 or more has it set already.
                    const quint64 control = (word - ones * 0x20) & ~word & (ones * 0x80);
                    return control | jsonWordHasByte(word, '"') | jsonWordHasByte(word, '\\');
                });
                if (end >= n)
                    break;
                const uchar b = uchar(p[end]);
                if (b == '"')
                    break;
                if (b == '\\') {
                    // The escaped byte is passed unlooked-at, a raw control byte too.
                    end += 2;
                    continue;
                }
                if (b < 0x20 && faults.controlByteAt < 0)
                    faults.controlByteAt = end;
                ++end;
            }
            if (!keysLost && faults.repeatedKey.at < 0 && !levels.empty() && levels.back().object
                && levels.back().expectKey) {
                levels.back().expectKey = false;
                const QByteArrayView key = text.sliced(start, qMin(end, n) - start);
                for (size_t k = levels.back().firstKey; k < keys.size(); ++k) {
                    if (keys[k] == key) {
                        faults.repeatedKey = {i, QString::fromUtf8(key)};
                        break;
                    }
                }
                keys.push_back(key);
            }
            i = end + 1;
            continue;
        }
        if (c == '{' || c == '[') {
            if (++depth > faults.depth) {
                faults.depth = depth;
                if (depth > stopAbove)
                    return faults;
            }
            if (!keysLost)
                levels.push_back({c == '{', c == '{', keys.size()});
        } else if (c == '}' || c == ']') {
            if (depth > 0)
                --depth;
            if (levels.empty()) {
                keysLost = true;
            } else if (!keysLost) {
                keys.resize(levels.back().firstKey);
                levels.pop_back();
            }
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectKey = true;
        }
        ++i;
    }
    return faults;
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

OperationStatus parseJsonWithinLimit(const QByteArray &bytes, int maxDepth, QJsonDocument *document)
{
    return parseJsonWithinLimit(bytes, maxDepth, document, JsonTextPlace{});
}

OperationStatus parseJsonWithinLimit(const QByteArray &bytes, int maxDepth, QJsonDocument *document,
                                     const JsonTextPlace &place)
{
    *document = QJsonDocument();
    const JsonTextFaults faults = jsonTextFaults(bytes, maxDepth);
    if (faults.depth > maxDepth)
        return OperationStatus::failure(QStringLiteral("json_too_deep"),
                                        InputLimitsText::tr("The file nests its data deeper than %1 levels.")
                                            .arg(maxDepth + place.levelsAbove));
    QJsonParseError error{};
    QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return OperationStatus::failure(QStringLiteral("not_json"), error.errorString());
    if (const qsizetype at = faults.controlByteAt; at >= 0)
        return OperationStatus::failure(QStringLiteral("not_json"),
                                        InputLimitsText::tr("The file holds a control character inside a text "
                                                            "at byte %1, which JSON does not allow.")
                                            .arg(place.firstByte + at + 1));
    // One of the two values would be lost without a word: the file is damaged where it says two things.
    if (const JsonRepeatedKey &repeated = faults.repeatedKey; repeated.at >= 0)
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
