#include "platform/JsonArrayPieces.h"

#include "platform/InputLimits.h"
#include "platform/JsonTextSpans.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace {

/**
 * The objects of the array opening at `start`, one view each, and one past its
 * closing bracket; -1 when an element is not an object or something other than
 * white space and one comma stands between two.
 */
qsizetype splitElements(QByteArrayView text, qsizetype start, QList<QByteArrayView> *elements)
{
    qsizetype i = jsonSkipSpace(text, start + 1);
    if (i < text.size() && text[i] == ']')
        return i + 1;
    while (i < text.size() && text[i] == '{') {
        const qsizetype end = jsonContainerEnd(text, i);
        if (end < 0)
            return -1;
        elements->append(text.sliced(i, end - i));
        i = jsonSkipSpace(text, end);
        if (i >= text.size())
            return -1;
        if (text[i] == ']')
            return i + 1;
        if (text[i] != ',')
            return -1;
        i = jsonSkipSpace(text, i + 1);
    }
    return -1;
}

/**
 * The members of the object opening at `start`, their values (objects only) in
 * `values` and their keys in `names`, and one past its closing brace; -1 when a
 * value is not an object, a key has an escape or comes twice, or the separators
 * are not one colon and one comma.
 */
qsizetype splitMembers(QByteArrayView text, qsizetype start, QList<QByteArrayView> *values, QList<QString> *names)
{
    QSet<QByteArrayView> seen;
    qsizetype i = jsonSkipSpace(text, start + 1);
    if (i < text.size() && text[i] == '}')
        return i + 1;
    while (i < text.size() && text[i] == '"') {
        const qsizetype keyEnd = jsonStringEnd(text, i);
        if (keyEnd < 0)
            return -1;
        const QByteArrayView name = text.sliced(i + 1, keyEnd - i - 2);
        if (name.contains('\\') || seen.contains(name))
            return -1;
        seen.insert(name);
        i = jsonSkipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':')
            return -1;
        i = jsonSkipSpace(text, i + 1);
        if (i >= text.size() || text[i] != '{')
            return -1;
        const qsizetype end = jsonContainerEnd(text, i);
        if (end < 0)
            return -1;
        values->append(text.sliced(i, end - i));
        names->append(QString::fromUtf8(name));
        i = jsonSkipSpace(text, end);
        if (i >= text.size())
            return -1;
        if (text[i] == '}')
            return i + 1;
        if (text[i] != ',')
            return -1;
        i = jsonSkipSpace(text, i + 1);
    }
    return -1;
}

} // namespace

std::optional<JsonArrayPieces> JsonArrayPieces::split(QByteArrayView text, QByteArrayView key, int maxDepth)
{
    return splitUnder(text, key, maxDepth, false);
}

std::optional<JsonArrayPieces> JsonArrayPieces::splitMembers(QByteArrayView text, QByteArrayView key, int maxDepth)
{
    return splitUnder(text, key, maxDepth, true);
}

std::optional<JsonArrayPieces> JsonArrayPieces::splitUnder(QByteArrayView text, QByteArrayView key, int maxDepth,
                                                           bool members)
{
    // A raw control byte in a text is no JSON, though the parser takes it: the
    // whole document's read names it.
    if (const JsonTextFaults faults = jsonTextFaults(text, maxDepth);
        faults.depth > maxDepth || faults.controlByteAt >= 0 || faults.repeatedKey.at >= 0)
        return std::nullopt;
    JsonArrayPieces pieces;
    qsizetype i = jsonSkipSpace(text, 0);
    // The members of the top-level object, walked only to find the array; the
    // parser checks the frame once the array is cut out of it.
    if (i >= text.size() || text[i] != '{')
        return std::nullopt;
    qsizetype arrayStart = -1;
    qsizetype arrayEnd = -1;
    i = jsonSkipSpace(text, i + 1);
    while (i < text.size() && text[i] == '"') {
        const qsizetype keyEnd = jsonStringEnd(text, i);
        if (keyEnd < 0)
            return std::nullopt;
        const QByteArrayView name = text.sliced(i + 1, keyEnd - i - 2);
        // An escaped name could spell the key another way.
        if (name.contains('\\'))
            return std::nullopt;
        i = jsonSkipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':')
            return std::nullopt;
        const qsizetype valueStart = jsonSkipSpace(text, i + 1);
        qsizetype end = -1;
        if (name == key) {
            if (arrayStart >= 0 || valueStart >= text.size() || text[valueStart] != (members ? '{' : '['))
                return std::nullopt;
            end = members ? ::splitMembers(text, valueStart, &pieces.m_elements, &pieces.m_names)
                          : splitElements(text, valueStart, &pieces.m_elements);
            arrayStart = valueStart;
            arrayEnd = end;
        } else {
            end = jsonValueEnd(text, valueStart);
        }
        if (end < 0)
            return std::nullopt;
        i = jsonSkipSpace(text, end);
        if (i < text.size() && text[i] == ',')
            i = jsonSkipSpace(text, i + 1);
        else
            break;
    }
    if (arrayStart < 0)
        return std::nullopt;

    QByteArray frame;
    frame.reserve(text.size() - (arrayEnd - arrayStart) + 2);
    frame.append(text.first(arrayStart)).append(members ? "{}" : "[]").append(text.sliced(arrayEnd));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(frame, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    pieces.m_frame = document.object();
    return pieces;
}

bool JsonArrayPieces::object(qsizetype index, QJsonObject *object) const
{
    return parseObject(m_elements.at(index), object);
}

bool JsonArrayPieces::parseObject(QByteArrayView text, QJsonObject *object)
{
    QJsonParseError error{};
    // The parser copies what it keeps: the raw view costs no copy of the text.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), text.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}
