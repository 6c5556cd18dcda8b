#include "platform/JsonArrayPieces.h"

#include "platform/InputLimits.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipSpace(QByteArrayView text, qsizetype i)
{
    while (i < text.size() && isJsonSpace(text[i]))
        ++i;
    return i;
}

/** One past the closing quote of the string that opens at `i`; -1 when it never closes. */
qsizetype stringEnd(QByteArrayView text, qsizetype i)
{
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return -1;
}

/**
 * One past the bracket that closes the object or array opening at `i`, brackets
 * counted outside strings whatever their kind (a mismatch is the parser's to
 * find); -1 when it never closes.
 */
qsizetype containerEnd(QByteArrayView text, qsizetype i)
{
    int depth = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = stringEnd(text, i);
            if (i < 0)
                return -1;
            --i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return -1;
}

/** One past the value that starts at `i` (a scalar ends where the next separator or space is); -1 when cut off. */
qsizetype valueEnd(QByteArrayView text, qsizetype i)
{
    if (i >= text.size())
        return -1;
    if (text[i] == '{' || text[i] == '[')
        return containerEnd(text, i);
    if (text[i] == '"')
        return stringEnd(text, i);
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !isJsonSpace(text[i]))
        ++i;
    return i;
}

/**
 * The objects of the array opening at `start`, one view each, and one past its
 * closing bracket; -1 when an element is not an object or something other than
 * white space and one comma stands between two.
 */
qsizetype splitElements(QByteArrayView text, qsizetype start, QList<QByteArrayView> *elements)
{
    qsizetype i = skipSpace(text, start + 1);
    if (i < text.size() && text[i] == ']')
        return i + 1;
    while (i < text.size() && text[i] == '{') {
        const qsizetype end = containerEnd(text, i);
        if (end < 0)
            return -1;
        elements->append(text.sliced(i, end - i));
        i = skipSpace(text, end);
        if (i >= text.size())
            return -1;
        if (text[i] == ']')
            return i + 1;
        if (text[i] != ',')
            return -1;
        i = skipSpace(text, i + 1);
    }
    return -1;
}

} // namespace

std::optional<JsonArrayPieces> JsonArrayPieces::split(QByteArrayView text, int maxDepth, QByteArrayView key)
{
    if (jsonNestingDepth(text, maxDepth) > maxDepth)
        return std::nullopt;
    JsonArrayPieces pieces;
    qsizetype i = skipSpace(text, 0);
    if (key.isEmpty()) {
        if (i >= text.size() || text[i] != '[')
            return std::nullopt;
        const qsizetype end = splitElements(text, i, &pieces.m_elements);
        if (end < 0 || skipSpace(text, end) != text.size())
            return std::nullopt;
        return pieces;
    }

    // The members of the top-level object, walked only to find the array; the
    // parser checks the frame once the array is cut out of it.
    if (i >= text.size() || text[i] != '{')
        return std::nullopt;
    qsizetype arrayStart = -1;
    qsizetype arrayEnd = -1;
    i = skipSpace(text, i + 1);
    while (i < text.size() && text[i] == '"') {
        const qsizetype keyEnd = stringEnd(text, i);
        if (keyEnd < 0)
            return std::nullopt;
        const QByteArrayView name = text.sliced(i + 1, keyEnd - i - 2);
        // An escaped name could spell the key another way.
        if (name.contains('\\'))
            return std::nullopt;
        i = skipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':')
            return std::nullopt;
        const qsizetype valueStart = skipSpace(text, i + 1);
        qsizetype end = -1;
        if (name == key) {
            if (arrayStart >= 0 || valueStart >= text.size() || text[valueStart] != '[')
                return std::nullopt;
            end = splitElements(text, valueStart, &pieces.m_elements);
            arrayStart = valueStart;
            arrayEnd = end;
        } else {
            end = valueEnd(text, valueStart);
        }
        if (end < 0)
            return std::nullopt;
        i = skipSpace(text, end);
        if (i < text.size() && text[i] == ',')
            i = skipSpace(text, i + 1);
        else
            break;
    }
    if (arrayStart < 0)
        return std::nullopt;

    QByteArray frame;
    frame.reserve(text.size() - (arrayEnd - arrayStart) + 2);
    frame.append(text.first(arrayStart)).append("[]").append(text.sliced(arrayEnd));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(frame, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    pieces.m_frame = document.object();
    return pieces;
}

bool JsonArrayPieces::object(qsizetype index, QJsonObject *object) const
{
    const QByteArrayView element = m_elements.at(index);
    QJsonParseError error{};
    // The parser copies what it keeps: the raw view costs no copy of the element.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(element.data(), element.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}
