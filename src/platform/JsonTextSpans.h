#pragma once

#include "platform/JsonTextScanner.h"

#include <QByteArrayView>

#include <algorithm>
#include <bit>

// Where the tokens of a JSON text end, found without parsing it: for readers
// that cut a big file into pieces the parser then checks one by one. Each
// returns one past the token, or -1 when the text ends first.

inline bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/** Nonzero when a byte of the eight in `word` is `c`; the high bit of each such byte set. */
inline quint64 jsonWordHasByte(quint64 word, char c)
{
    constexpr quint64 ones = 0x0101010101010101ull;
    const quint64 x = word ^ (ones * static_cast<unsigned char>(c));
    return (x - ones) & ~x & (ones * 0x80);
}

/**
 * From `i`, past every whole word of eight bytes in which `marks` (a word to a
 * mask of `jsonWordHasByte`s) finds nothing, to the first byte it marks, or to
 * the last few bytes that make no whole word. A written store is more than half
 * indentation and plain text, passed this way in one step for eight bytes.
 */
template<typename Marks>
inline qsizetype jsonSkipUnmarkedWords(QByteArrayView text, qsizetype i, Marks marks)
{
    while (i + 8 <= text.size()) {
        if (const quint64 found = marks(jsonWordAt(text.data() + i)))
            return i + (std::countr_zero(found) >> 3);
        i += 8;
    }
    return i;
}

/** The first index from `i` that is not JSON white space (the text's size when none is). */
inline qsizetype jsonSkipSpace(QByteArrayView text, qsizetype i)
{
    const qsizetype size = text.size();
    for (;;) {
        // Eight spaces: the indentation the writer puts before a deep key.
        while (i + 8 <= size && jsonWordAt(text.data() + i) == 0x2020202020202020ull)
            i += 8;
        if (i < size && isJsonSpace(text[i])) {
            ++i;
            continue;
        }
        return i;
    }
}

/** One past the closing quote of the string that opens at `i`; -1 when it never closes. */
inline qsizetype jsonStringEnd(QByteArrayView text, qsizetype i)
{
    const qsizetype size = text.size();
    for (++i; i < size;) {
        i = jsonSkipUnmarkedWords(text, i, [](quint64 word) {
            return jsonWordHasByte(word, '"') | jsonWordHasByte(word, '\\');
        });
        if (i >= size)
            break;
        if (text[i] == '\\')
            i += 2;
        else if (text[i] == '"')
            return i + 1;
        else
            ++i;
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
    const qsizetype size = text.size();
    int depth = 0;
    int most = 0;
    while (i < size) {
        // Setting bit 5 makes '[' a '{' and ']' a '}' and no other byte either.
        i = jsonSkipUnmarkedWords(text, i, [](quint64 word) {
            const quint64 folded = word | 0x2020202020202020ull;
            return jsonWordHasByte(word, '"') | jsonWordHasByte(folded, '{') | jsonWordHasByte(folded, '}');
        });
        if (i >= size)
            break;
        const char c = text[i];
        if (c == '"') {
            i = jsonStringEnd(text, i);
            if (i < 0)
                return -1;
            continue;
        }
        if (c == '{' || c == '[') {
            most = std::max(most, ++depth);
        } else if ((c == '}' || c == ']') && --depth == 0) {
            if (deepest)
                *deepest = most;
            return i + 1;
        }
        ++i;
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
