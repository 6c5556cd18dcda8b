#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <vector>

// Reading JSON text forward in one pass, for files too big to build a document
// of first: a strict scanner that declines whatever it is not sure of, and a
// pool that lets equal texts of one read share one string.

/** True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF). */
inline bool isStrictUtf8(const uchar *p, const uchar *end)
{
    const auto continuation = [](uchar c) { return (c & 0xc0) == 0x80; };
    while (p < end) {
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        qsizetype need = 0;
        uchar low = 0x80;
        uchar high = 0xbf;
        if (c >= 0xc2 && c <= 0xdf) {
            need = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            need = 2;
            if (c == 0xe0)
                low = 0xa0;
            else if (c == 0xed)
                high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            need = 3;
            if (c == 0xf0)
                low = 0x90;
            else if (c == 0xf4)
                high = 0x8f;
        } else {
            return false;
        }
        if (end - p <= need || p[1] < low || p[1] > high)
            return false;
        for (qsizetype i = 2; i <= need; ++i) {
            if (!continuation(p[i]))
                return false;
        }
        p += need + 1;
    }
    return true;
}

/** The eight bytes at `p` as one word (the caller knows they are there). */
inline quint64 jsonWordAt(const void *p)
{
    quint64 word;
    std::memcpy(&word, p, 8);
    return word;
}

/**
 * The high bit of each byte of `block` that ends a plain run: a byte of 0x80
 * or more, one below 0x20, a quote or a backslash. The lowest bit set marks
 * the first such byte exactly (a borrow only reaches bytes above a true one).
 */
inline quint64 jsonStopBytes(quint64 block)
{
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 highs = 0x8080808080808080ull;
    const auto hasZeroByte = [](quint64 v) { return (v - ones) & ~v & highs; };
    return (block | ((block - ones * 0x20) & ~block) | hasZeroByte(block ^ (ones * '"'))
            | hasZeroByte(block ^ (ones * '\\')))
           & highs;
}

/** The first byte from `p` on that ends a plain run (see `jsonStopBytes`), or `end`. */
inline const uchar *jsonPlainRunEnd(const uchar *p, const uchar *end)
{
    while (end - p >= 8) {
        if (const quint64 stop = jsonStopBytes(jsonWordAt(p)))
            return p + (std::countr_zero(stop) >> 3);
        p += 8;
    }
    while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\')
        ++p;
    return p;
}

/** Whether the `length` bytes at `a` and `b` are equal, both readable a whole word past them. */
Q_ALWAYS_INLINE bool jsonSameWords(const void *a, const void *b, qsizetype length)
{
    const char *x = static_cast<const char *>(a);
    const char *y = static_cast<const char *>(b);
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8) {
        if (jsonWordAt(x + i) != jsonWordAt(y + i))
            return false;
    }
    if (i == length)
        return true;
    const quint64 mask = (quint64(1) << (8 * (length - i))) - 1;
    return ((jsonWordAt(x + i) ^ jsonWordAt(y + i)) & mask) == 0;
}

/** Whether the `length` bytes at `a` and `b` are equal; short texts, the common case, without a call. */
Q_ALWAYS_INLINE bool jsonSameBytes(const char *a, const char *b, qsizetype length)
{
    if (length >= 8) {
        for (qsizetype i = 0; i + 8 <= length; i += 8) {
            if (jsonWordAt(a + i) != jsonWordAt(b + i))
                return false;
        }
        return jsonWordAt(a + length - 8) == jsonWordAt(b + length - 8);
    }
    for (qsizetype i = 0; i < length; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

/**
 * A key as this program writes it, for the scanner to expect and the writer
 * to copy: the indentation, the quote, the key, the quote, the colon and the
 * space, in a block padded with zeros, so that both may go a whole word at a
 * time. The indentation of a level `d` deep is the last `4 d` spaces.
 */
struct JsonQuotedKey
{
    /** Room for the indentation of eight levels. */
    static constexpr qsizetype kIndentRoom = 32;
    static constexpr qsizetype kRoom = 48;
    /** Keys of up to this many bytes. */
    static constexpr qsizetype kLongest = kRoom - 8 - 4;

    std::array<char, kIndentRoom + kRoom> line{};
    /** The key's own length; the quoted key is `length + 4` bytes. */
    qsizetype length = 0;

    static JsonQuotedKey of(const char *key)
    {
        JsonQuotedKey quoted;
        quoted.length = qsizetype(std::strlen(key));
        Q_ASSERT(quoted.length <= kLongest);
        char *at = quoted.line.data();
        std::memset(at, ' ', size_t(kIndentRoom));
        at[kIndentRoom] = '"';
        std::memcpy(at + kIndentRoom + 1, key, size_t(quoted.length));
        std::memcpy(at + kIndentRoom + 1 + quoted.length, "\": ", 3);
        return quoted;
    }

    const char *key() const { return line.data() + kIndentRoom + 1; }
    /** The quoted key after `indent` spaces (at most `kIndentRoom`); `indent + size()` bytes. */
    const char *indented(qsizetype indent) const { return line.data() + kIndentRoom - indent; }
    qsizetype size() const { return length + 4; }
};

/**
 * Equal texts of one read as one shared string: the usages of a lot repeat its
 * ids, names and supplier, the usages of a run its batch and record ids. Keyed
 * by the bytes in the file being read, which outlives the pool.
 */
class JsonTextPool
{
public:
    JsonTextPool() { m_slots.resize(1024); }

    /** The text a field read last, kept beside the pool: most fields repeat their value from the record before. */
    struct Recent
    {
        const char *bytes = nullptr;
        qsizetype length = -1;
        QString text;
    };

    /** `text`, asking `recent` (the field's last text) before the pool, and leaving it there (where the result is). */
    const QString &text(const char *bytes, qsizetype length, bool ascii, Recent *recent)
    {
        if (recent->length == length && jsonSameBytes(recent->bytes, bytes, length))
            return recent->text;
        recent->bytes = bytes;
        recent->length = length;
        recent->text = text(bytes, length, ascii);
        return recent->text;
    }

    /** The string for the plain (escape-free) `bytes`; `ascii` when every byte is below 0x80. */
    QString text(const char *bytes, qsizetype length, bool ascii)
    {
        // A word at a time: the texts are ids and names of a few dozen bytes.
        quint64 hash = 1469598103934665603ull ^ quint64(length);
        qsizetype i = 0;
        for (; i + 8 <= length; i += 8) {
            hash = (hash ^ jsonWordAt(bytes + i)) * 0x9e3779b97f4a7c15ull;
            hash ^= hash >> 29;
        }
        for (; i < length; ++i)
            hash = (hash ^ uchar(bytes[i])) * 1099511628211ull;
        hash ^= hash >> 32;
        hash |= 1; // 0 marks an empty slot
        const size_t mask = m_slots.size() - 1;
        for (size_t at = size_t(hash) & mask;; at = (at + 1) & mask) {
            Slot &slot = m_slots[at];
            if (slot.hash == 0) {
                slot.hash = hash;
                slot.bytes = bytes;
                slot.length = length;
                slot.text = ascii ? QString::fromLatin1(bytes, length) : QString::fromUtf8(bytes, length);
                const QString made = slot.text;
                if (++m_used * 2 > m_slots.size())
                    grow();
                return made;
            }
            if (slot.hash == hash && slot.length == length && jsonSameBytes(slot.bytes, bytes, length))
                return slot.text;
        }
    }

private:
    struct Slot
    {
        quint64 hash = 0;
        const char *bytes = nullptr;
        qsizetype length = 0;
        QString text;
    };

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (Slot &slot : old) {
            if (slot.hash == 0)
                continue;
            size_t at = size_t(slot.hash) & mask;
            while (m_slots[at].hash != 0)
                at = (at + 1) & mask;
            m_slots[at] = std::move(slot);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

/**
 * A forward reader of strict JSON (RFC 8259 without a byte-order mark). Any
 * deviation, and anything the document parser might read otherwise, makes it
 * decline: every call returns false from then on.
 */
class JsonTextScanner
{
public:
    JsonTextScanner(QByteArrayView text, int maxDepth)
        : m_begin(reinterpret_cast<const uchar *>(text.data())), m_p(m_begin), m_end(m_p + text.size()),
          m_maxDepth(std::clamp(maxDepth, 0, kMaxLevels))
    {
    }

    /** The kind of the next value: '{', '[', '"', '0' (a number), 't', 'f', 'n', or 0 at the end or after a decline. */
    char peek()
    {
        skipSpace();
        if (m_failed || m_p == m_end)
            return 0;
        const uchar c = *m_p;
        if (c == '-' || (c >= '0' && c <= '9'))
            return '0';
        return char(c);
    }

    bool beginObject() { return open('{'); }
    bool beginArray() { return open('['); }

    /** The next key of the open object into `key`; false at its end (consumed) or on a decline. */
    bool nextKey(QByteArrayView *key) { return nextKey(key, nullptr, 0); }

    /**
     * The same, trying `expected` (`length` plain ASCII bytes) first: a file
     * written by this program gives its keys in a known order, and comparing
     * the expected key whole is cheaper than reading one byte by byte.
     */
    bool nextKey(QByteArrayView *key, const char *expected, qsizetype length)
    {
        return nextKey(key, expected, length, nullptr);
    }

    /**
     * The same, expecting `expected` and telling in `asExpected` whether it
     * came: when the text before it is the indented writer's own (a line
     * break, four spaces a level, the key, a colon and a space), it is taken
     * in a few word comparisons; any other text goes the general way.
     */
    Q_ALWAYS_INLINE bool nextKey(QByteArrayView *key, const JsonQuotedKey &expected, bool *asExpected)
    {
        *asExpected = nextKeyAsWritten(key, expected);
        return *asExpected || nextKeyOtherwise(key, expected, asExpected);
    }

    /**
     * Takes `expected` when it comes next in the writer's own form; false,
     * and nothing read, otherwise (the caller may try another key).
     */
    Q_ALWAYS_INLINE bool nextKeyAsWritten(QByteArrayView *key, const JsonQuotedKey &expected)
    {
        if (m_failed || m_depth == 0)
            return false;
        bool &first = m_first[m_depth - 1];
        const qsizetype indent = 4 * qsizetype(m_depth);
        const qsizetype lead = first ? 1 : 2;
        const qsizetype line = indent + expected.size();
        // Room for a whole word past the line, and a byte left for the value.
        if (indent > JsonQuotedKey::kIndentRoom || m_end - m_p <= lead + line + 8)
            return false;
        const uchar *p = m_p;
        const bool opening = first ? p[0] == '\n' : p[0] == ',' && p[1] == '\n';
        if (!opening || !jsonSameWords(p + lead, expected.indented(indent), line))
            return false;
        first = false;
        p += lead + indent;
        *key = QByteArrayView(p + 1, expected.length);
        m_p = p + expected.size();
        return true;
    }

    /**
     * Closes the open object when its end comes next in the writer's own form
     * (a line break, its own indentation, the brace); false, and nothing
     * read, otherwise.
     */
    Q_ALWAYS_INLINE bool closeObjectAsWritten()
    {
        if (m_failed || m_depth == 0)
            return false;
        const qsizetype indent = 4 * qsizetype(m_depth - 1);
        if (indent > JsonQuotedKey::kIndentRoom || m_end - m_p <= 1 + indent + 8 || m_p[0] != '\n'
            || m_p[1 + indent] != '}' || m_first[m_depth - 1])
            return false;
        static constexpr char spaces[] = "                                        ";
        if (!jsonSameWords(m_p + 1, spaces, indent))
            return false;
        m_p += 2 + indent;
        --m_depth;
        return true;
    }

    /** `nextKey` for a text in another form than the writer's, out of the way of the common case. */
    Q_NEVER_INLINE bool nextKeyOtherwise(QByteArrayView *key, const JsonQuotedKey &expected, bool *asExpected)
    {
        if (!nextKey(key, expected.key(), expected.length))
            return false;
        *asExpected = key->size() == expected.length
                      && std::memcmp(key->data(), expected.key(), size_t(expected.length)) == 0;
        return true;
    }

private:
    bool nextKey(QByteArrayView *key, const char *expected, qsizetype length, std::nullptr_t)
    {
        if (!nextItem('}'))
            return false;
        if (m_p == m_end || *m_p != '"')
            return fail();
        const uchar *start = ++m_p;
        if (expected && m_end - m_p > length && m_p[length] == '"' && std::memcmp(m_p, expected, size_t(length)) == 0) {
            m_p += length;
        } else {
            m_p = jsonPlainRunEnd(m_p, m_end);
            while (m_p < m_end && *m_p != '"') {
                // This file's keys are plain ASCII; anything else is for the document reader.
                if (*m_p == '\\' || *m_p < 0x20 || *m_p >= 0x80)
                    return fail();
                ++m_p;
            }
            if (m_p == m_end)
                return fail();
        }
        *key = QByteArrayView(start, m_p - start);
        ++m_p;
        // The document writer puts one space after the colon, none before it.
        if (m_p < m_end && *m_p == ':') {
            ++m_p;
            return true;
        }
        skipSpace();
        if (m_p == m_end || *m_p != ':')
            return fail();
        ++m_p;
        return true;
    }

public:
    /** Whether the open array has another element; false at its end (consumed) or on a decline. */
    bool nextElement() { return nextItem(']'); }

    /** A string value into `out`; with `pool`, equal texts share one string. */
    bool readString(QString *out, JsonTextPool *pool = nullptr, JsonTextPool::Recent *recent = nullptr)
    {
        skipSpace();
        if (m_p == m_end || *m_p != '"')
            return fail();
        const uchar *start = ++m_p;
        bool ascii = true;
        // Wide bytes are let through here and checked as UTF-8 below.
        while ((m_p = jsonPlainRunEnd(m_p, m_end)) < m_end && *m_p >= 0x80) {
            ascii = false;
            ++m_p;
        }
        if (m_p == m_end || *m_p < 0x20)
            return fail();
        if (*m_p == '\\')
            return readEscapedString(start, out);
        const qsizetype length = m_p - start;
        const char *chars = reinterpret_cast<const char *>(start);
        ++m_p;
        if (!ascii && !isStrictUtf8(start, start + length))
            return fail();
        if (length == 0) {
            *out = QString();
            return true;
        }
        if (pool) {
            if (recent)
                *out = pool->text(chars, length, ascii, recent);
            else
                *out = pool->text(chars, length, ascii);
            return true;
        }
        *out = ascii ? QString::fromLatin1(chars, length) : QString::fromUtf8(chars, length);
        return true;
    }

    /** Reads past a string value, checking it as `readString` does, without making the string. */
    bool skipString()
    {
        skipSpace();
        if (m_p == m_end || *m_p != '"')
            return fail();
        ++m_p;
        const uchar *run = m_p;
        bool ascii = true;
        while (true) {
            while ((m_p = jsonPlainRunEnd(m_p, m_end)) < m_end && *m_p >= 0x80) {
                ascii = false;
                ++m_p;
            }
            if (m_p == m_end || *m_p < 0x20 || (!ascii && !isStrictUtf8(run, m_p)))
                return fail();
            if (*m_p == '"') {
                ++m_p;
                return true;
            }
            // A backslash: one escape as readEscapedString takes it.
            ++m_p;
            if (m_p == m_end)
                return fail();
            const uchar escape = *m_p++;
            if (escape == 'u') {
                char16_t unit = 0;
                if (!hex4(&unit))
                    return false;
            } else if (!std::strchr("\"\\/bfnrt", escape) || escape == 0) {
                return fail();
            }
            run = m_p;
            ascii = true;
        }
    }

    /** A number value; whole numbers written without a fraction or exponent read as the document reads them. */
    bool readNumber(double *out) { return number(out); }

    /** Reads past a number, checking it as `readNumber` does; only a long one or one with an exponent is converted. */
    bool skipNumber() { return number(nullptr); }

    bool readBool(bool *out)
    {
        if (literal("true")) {
            *out = true;
            return true;
        }
        if (literal("false")) {
            *out = false;
            return true;
        }
        return fail();
    }

    /** Reads past the next value of any kind, checking it as strictly as the rest. */
    bool skipValue()
    {
        // Most values of a record are texts and numbers.
        skipSpace();
        if (!m_failed && m_p != m_end) {
            if (*m_p == '"')
                return skipString();
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))
                return skipNumber();
        }
        switch (peek()) {
        case '{': {
            if (!beginObject())
                return false;
            QByteArrayView key;
            while (nextKey(&key)) {
                if (!skipValue())
                    return false;
            }
            return !m_failed;
        }
        case '[':
            if (!beginArray())
                return false;
            while (nextElement()) {
                if (!skipValue())
                    return false;
            }
            return !m_failed;
        case '"':
            return skipString();
        case '0':
            return skipNumber();
        case 't':
        case 'f': {
            bool ignored = false;
            return readBool(&ignored);
        }
        case 'n':
            return literal("null") || fail();
        default:
            return fail();
        }
    }

    /** Whether only white space is left. */
    bool atEnd()
    {
        skipSpace();
        return !m_failed && m_p == m_end;
    }

    bool ok() const { return !m_failed; }
    /** The bytes read so far (after a `peek`, the offset of the next value). */
    qsizetype offset() const { return m_p - m_begin; }
    bool fail()
    {
        m_failed = true;
        m_p = m_end;
        return false;
    }

private:
    static constexpr int kMaxLevels = 256;

    Q_ALWAYS_INLINE void skipSpace()
    {
        // Most calls find nothing to skip.
        if (m_p == m_end || *m_p > ' ')
            return;
        skipSomeSpace();
    }

    Q_NEVER_INLINE void skipSomeSpace()
    {
        // The one space after a colon, or a line break and an indentation.
        if (*m_p == ' ' && m_end - m_p > 1 && m_p[1] > ' ') {
            ++m_p;
            return;
        }
        // The indented form puts a line break and runs of spaces before every key.
        if (*m_p == '\n')
            ++m_p;
        while (m_end - m_p >= 8) {
            quint64 block;
            std::memcpy(&block, m_p, 8);
            if (block != 0x2020202020202020ull)
                break;
            m_p += 8;
        }
        if (m_end - m_p >= 4 && std::memcmp(m_p, "    ", 4) == 0)
            m_p += 4;
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    /** The number at the scanner into `out`; without `out` only checked, converted only when it could be out of range. */
    bool number(double *out)
    {
        skipSpace();
        const uchar *start = m_p;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (m_p == m_end)
            return fail();
        if (*m_p == '0') {
            ++m_p;
        } else if (*m_p >= '1' && *m_p <= '9') {
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        } else {
            return fail();
        }
        bool whole = true;
        if (m_p < m_end && *m_p == '.') {
            whole = false;
            ++m_p;
            if (!digits())
                return false;
        }
        bool exponent = false;
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            whole = false;
            exponent = true;
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!digits())
                return false;
        }
        // Without an exponent, a number of fewer than 300 digits is within a double's range.
        if (!out && !exponent && m_p - start < 300)
            return true;
        // A whole number of at most 15 digits is exact in a double: made here, as the conversion would make it.
        if (whole && m_p - start <= 15) {
            const bool negative = *start == '-';
            qint64 value = 0;
            for (const uchar *d = start + (negative ? 1 : 0); d < m_p; ++d)
                value = value * 10 + (*d - '0');
            // "-0" is the integer 0 to the document reader.
            *out = double(negative ? -value : value);
            return true;
        }
        double value = 0.0;
        const char *first = reinterpret_cast<const char *>(start);
        const char *last = reinterpret_cast<const char *>(m_p);
        const auto [end, ec] = std::from_chars(first, last, value);
        // Out of range (1e999, 1e-400) the document reader refuses the file.
        if (ec != std::errc() || end != last)
            return fail();
        // "-0" is the integer 0 to the document reader.
        if (out)
            *out = whole && value == 0.0 ? 0.0 : value;
        return true;
    }

    bool open(char bracket)
    {
        skipSpace();
        if (m_p == m_end || *m_p != uchar(bracket) || m_depth >= m_maxDepth)
            return fail();
        ++m_p;
        m_first[m_depth++] = true;
        return true;
    }

    /** Past the separator to the next item of the open container, or past its `closing` bracket (false). */
    bool nextItem(char closing)
    {
        if (m_failed || m_depth == 0)
            return false;
        skipSpace();
        if (m_p == m_end)
            return fail();
        bool &first = m_first[m_depth - 1];
        if (*m_p == uchar(closing)) {
            ++m_p;
            --m_depth;
            return false;
        }
        if (!first) {
            if (*m_p != ',')
                return fail();
            ++m_p;
            skipSpace();
            if (m_p == m_end || *m_p == uchar(closing))
                return fail();
        }
        first = false;
        return true;
    }

    /** At least one digit, and every digit that follows. */
    bool digits()
    {
        const uchar *start = m_p;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        return m_p > start || fail();
    }

    bool literal(const char *word)
    {
        skipSpace();
        const size_t length = std::strlen(word);
        if (size_t(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0)
            return false;
        m_p += length;
        return true;
    }

    static int hexValue(uchar c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    bool hex4(char16_t *out)
    {
        if (m_end - m_p < 4)
            return fail();
        uint value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(m_p[i]);
            if (digit < 0)
                return fail();
            value = value * 16 + uint(digit);
        }
        m_p += 4;
        *out = char16_t(value);
        return true;
    }

    /** The rest of a string that holds escapes, `start` its first character, `m_p` at the first backslash. */
    bool readEscapedString(const uchar *start, QString *out)
    {
        QString text;
        const auto appendRun = [&text](const uchar *from, const uchar *to) {
            if (!isStrictUtf8(from, to))
                return false;
            text += QString::fromUtf8(reinterpret_cast<const char *>(from), to - from);
            return true;
        };
        const uchar *run = start;
        while (true) {
            while (m_p < m_end && *m_p != '"' && *m_p != '\\' && *m_p >= 0x20)
                ++m_p;
            if (m_p == m_end || *m_p < 0x20 || !appendRun(run, m_p))
                return fail();
            if (*m_p == '"') {
                ++m_p;
                *out = text;
                return true;
            }
            ++m_p;
            if (m_p == m_end)
                return fail();
            const uchar escape = *m_p++;
            switch (escape) {
            case '"': text += u'"'; break;
            case '\\': text += u'\\'; break;
            case '/': text += u'/'; break;
            case 'b': text += u'\b'; break;
            case 'f': text += u'\f'; break;
            case 'n': text += u'\n'; break;
            case 'r': text += u'\r'; break;
            case 't': text += u'\t'; break;
            case 'u': {
                // Each escape is one UTF-16 unit, as the document reader takes it: two of
                // them make a pair, and a lone surrogate or a NUL stays what it is.
                char16_t unit = 0;
                if (!hex4(&unit))
                    return false;
                text += QChar(unit);
                break;
            }
            default:
                return fail();
            }
            run = m_p;
        }
    }

    const uchar *m_begin;
    const uchar *m_p;
    const uchar *m_end;
    int m_maxDepth;
    int m_depth = 0;
    bool m_failed = false;
    std::array<bool, kMaxLevels> m_first{};
};
