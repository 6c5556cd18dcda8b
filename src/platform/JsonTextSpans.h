#pragma once

#include <QByteArrayView>

#include <algorithm>

// Where the tokens of a JSON text end, found without parsing it: for readers
// that cut a big file into pieces the parser then checks one by one. Each
// returns one past the token, or -1 when the text ends first.

inline bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/** The first index from `i` that is not JSON white space (the text's size when none is). */
inline qsizetype jsonSkipSpace(QByteArrayView text, qsizetype i)
{
    while (i < text.size() && isJsonSpace(text[i]))
        ++i;
    return i;
}

/** One past the closing quote of the string that opens at `i`; -1 when it never closes. */
inline qsizetype jsonStringEnd(QByteArrayView text, qsizetype i)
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
 * find); -1 when it never closes. `deepest`, when given, is set to how deep the
 * brackets nest, the container's own counted (as `jsonNestingDepth` counts).
 */
inline qsizetype jsonContainerEnd(QByteArrayView text, qsizetype i, int *deepest = nullptr)
{
    int depth = 0;
    int most = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = jsonStringEnd(text, i);
            if (i < 0)
                return -1;
            --i;
        } else if (c == '{' || c == '[') {
            most = std::max(most, ++depth);
        } else if ((c == '}' || c == ']') && --depth == 0) {
            if (deepest)
                *deepest = most;
            return i + 1;
        }
    }
    return -1;
}

/** One past the value that starts at `i` (a scalar ends at the next separator or space); -1 when cut off. */
inline qsizetype jsonValueEnd(QByteArrayView text, qsizetype i)
{
    if (i >= text.size())
        return -1;
    if (text[i] == '{' || text[i] == '[')
        return jsonContainerEnd(text, i);
    if (text[i] == '"')
        return jsonStringEnd(text, i);
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !isJsonSpace(text[i]))
        ++i;
    return i;
}
