#pragma once

#include "platform/JsonTextScanner.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QIODevice>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

// Writing JSON text straight from records, for files too big to build a
// document of first, in the very form the document writer gives.

/**
 * JSON as `QJsonDocument::toJson` writes it. Indented: "{" or "[" and a line
 * break, each element on a line of its own four spaces deeper, ",\n" between
 * elements, an empty container as its brackets on two lines, a line break after
 * the root. Compact: no white space at all. Both: texts escaped as the document
 * writer escapes them, numbers as the shortest text that reads back (whole
 * numbers up to 2^53 in full). The document writes an object's keys in their
 * order: the caller gives them so.
 *
 * Into memory (`take` gives the text) or into a device a piece at a time
 * (`finish`), so that a file of a few hundred megabytes is never held whole.
 */
class JsonTextWriter
{
public:
    enum class Form { Indented, Compact };

    explicit JsonTextWriter(qsizetype reserve, Form form = Form::Indented) : m_compact(form == Form::Compact)
    {
        m_out.resize(std::max<qsizetype>(reserve, 4096));
        m_pos = m_out.data();
        m_end = m_pos + m_out.size();
    }

    /**
     * Writes into `sink` (open for writing, not owned) whenever `piece` bytes
     * are waiting: the text is the same, only never whole in memory.
     */
    JsonTextWriter(QIODevice *sink, qsizetype piece) : JsonTextWriter(piece) { m_sink = sink; }

    void beginObject() { open('{', false); }
    void endObject() { close('}'); }
    void beginArray() { open('[', true); }
    void endArray() { close(']'); }

    /** An object's key; every key of this file is plain ASCII and needs no escape. */
    void key(const char *name, qsizetype length)
    {
        element();
        char *out = space(length + (m_compact ? 3 : 4));
        *out++ = '"';
        std::memcpy(out, name, size_t(length));
        out += length;
        std::memcpy(out, "\": ", m_compact ? 2 : 3);
    }

    /**
     * A record's key, ready quoted: the separator, the indentation and the key
     * go a word at a time into room held for them (what is written past the
     * end is written over next).
     */
    void key(const JsonQuotedKey &quoted)
    {
        Level &level = m_levels.back();
        const qsizetype indent = 4 * qsizetype(m_levels.size());
        if (Q_UNLIKELY(indent > JsonQuotedKey::kIndentRoom || m_compact)) {
            key(quoted.key(), quoted.length);
            return;
        }
        const qsizetype line = indent + quoted.size();
        char *out = room(2 + line + 8);
        if (level.hasElements) {
            out[0] = ',';
            out[1] = '\n';
            out += 2;
        }
        level.hasElements = true;
        const char *from = quoted.indented(indent);
        for (qsizetype i = 0; i < line; i += 8)
            std::memcpy(out + i, from + i, 8);
        m_pos = out + line;
    }

    template<size_t N>
    void key(const char (&name)[N])
    {
        key(name, qsizetype(N - 1));
    }

    void string(const QString &text)
    {
        valueStart();
        appendString(text);
    }

    void number(double value)
    {
        valueStart();
        if (!std::isfinite(value)) {
            put("null", 4);
        } else if (value == std::trunc(value) && std::abs(value) <= kWholeLimit) {
            appendInteger(qint64(value));
        } else {
            const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
            put(text.constData(), text.size());
        }
    }

    void integer(qint64 value)
    {
        valueStart();
        appendInteger(value);
    }

    void boolean(bool value)
    {
        valueStart();
        if (value)
            put("true", 4);
        else
            put("false", 5);
    }

    /** A value already in its JSON text, in this writer's form. */
    void json(QByteArrayView text)
    {
        valueStart();
        put(text.data(), text.size());
    }

    /** The date-time's text as `inventoryDateTimeText` gives it: UTC to the second with "Z", "" for a null time. */
    void dateTime(const QDateTime &value)
    {
        if (!value.isValid()) {
            string(QString());
            return;
        }
        // The same instant has the same text in UTC, whatever its zone.
        if (value == m_lastDateTime) {
            valueStart();
            put(m_lastDateTimeText.data(), 22);
            return;
        }
        const QDateTime utc = value.timeSpec() == Qt::UTC ? value : value.toUTC();
        const QDate date = utc.date();
        const QTime time = utc.time();
        char text[22];
        if (!isoDate(date, text + 1)) {
            // The text Qt gives for a year of other than four digits.
            string(value.toUTC().toString(Qt::ISODate));
            return;
        }
        text[0] = '"';
        text[11] = 'T';
        twoDigits(text + 12, time.hour());
        text[14] = ':';
        twoDigits(text + 15, time.minute());
        text[17] = ':';
        twoDigits(text + 18, time.second());
        text[20] = 'Z';
        text[21] = '"';
        valueStart();
        put(text, 22);
        m_lastDateTime = value;
        std::memcpy(m_lastDateTimeText.data(), text, 22);
    }

    /** A date's ISO text ("yyyy-MM-dd"), as `QDate::toString(Qt::ISODate)` gives it. */
    void date(const QDate &value)
    {
        char text[12];
        if (!value.isValid() || !isoDate(value, text + 1)) {
            string(value.toString(Qt::ISODate));
            return;
        }
        text[0] = '"';
        text[11] = '"';
        valueStart();
        put(text, 12);
    }

    QByteArray take()
    {
        if (!m_compact)
            put("\n", 1);
        m_out.resize(m_pos - m_out.data());
        return std::move(m_out);
    }

    /** Ends the text of a writer into a device and hands it the rest; false when a write fell short. */
    bool finish()
    {
        if (!m_compact)
            put("\n", 1);
        flush();
        return !m_sinkFailed;
    }

private:
    /** The document writer writes whole numbers up to this (2^53, exact in a double) in full. */
    static constexpr double kWholeLimit = 9007199254740992.0;

    struct Level
    {
        bool array = false;
        bool hasElements = false;
    };

    /** Room for `length` bytes at the end, the buffer grown when needed; the caller moves `m_pos` past what it wrote. */
    char *room(qsizetype length)
    {
        if (Q_UNLIKELY(m_end - m_pos < length))
            grow(length);
        return m_pos;
    }

    Q_DECL_COLD_FUNCTION void grow(qsizetype length)
    {
        // A writer into a device hands over what waits and reuses its buffer.
        if (m_sink) {
            flush();
            if (m_end - m_pos >= length)
                return;
        }
        const qsizetype used = m_pos - m_out.data();
        m_out.resize(std::max(2 * m_out.size(), used + length + 4096));
        m_pos = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    /** What waits goes to the sink; after a short write the rest is dropped, the text failed already. */
    void flush()
    {
        const qsizetype used = m_pos - m_out.data();
        if (used > 0 && !m_sinkFailed && m_sink->write(m_out.constData(), used) != used)
            m_sinkFailed = true;
        m_pos = m_out.data();
    }

    /** `length` bytes to write at, the buffer grown when needed. */
    char *space(qsizetype length)
    {
        char *at = room(length);
        m_pos += length;
        return at;
    }

    void put(const char *text, qsizetype length) { std::memcpy(space(length), text, size_t(length)); }

    void indent(size_t levels)
    {
        if (!m_compact)
            std::memset(space(qsizetype(4 * levels)), ' ', 4 * levels);
    }

    void open(char bracket, bool array)
    {
        valueStart();
        if (m_compact) {
            *space(1) = bracket;
        } else {
            char *out = space(2);
            out[0] = bracket;
            out[1] = '\n';
        }
        m_levels.push_back({array, false});
        m_inArray = array;
    }

    void close(char bracket)
    {
        const bool hadElements = m_levels.back().hasElements;
        m_levels.pop_back();
        m_inArray = !m_levels.empty() && m_levels.back().array;
        if (hadElements && !m_compact)
            put("\n", 1);
        indent(m_levels.size());
        *space(1) = bracket;
    }

    void element()
    {
        Level &level = m_levels.back();
        if (level.hasElements)
            put(",\n", m_compact ? 1 : 2);
        level.hasElements = true;
        indent(m_levels.size());
    }

    /** An array's values start a line of their own; an object's follow their key. */
    void valueStart()
    {
        if (m_inArray)
            element();
    }

    void appendInteger(qint64 value)
    {
        char digits[24];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
        put(digits, end - digits);
    }

    static char hexDigit(uint value) { return char(value < 10 ? '0' + value : 'a' + value - 10); }

    static void twoDigits(char *out, int value)
    {
        out[0] = char('0' + value / 10);
        out[1] = char('0' + value % 10);
    }

    /** "yyyy-MM-dd" into `out` (ten bytes) for a year of four digits; false for any other, which Qt writes. */
    static bool isoDate(const QDate &date, char *out)
    {
        int year = 0;
        int month = 0;
        int day = 0;
        date.getDate(&year, &month, &day);
        if (year < 1000 || year > 9999)
            return false;
        twoDigits(out, year / 100);
        twoDigits(out + 2, year % 100);
        out[4] = '-';
        twoDigits(out + 5, month);
        out[7] = '-';
        twoDigits(out + 8, day);
        return true;
    }

    /**
     * Whether four UTF-16 units (read as one 64-bit word) are all printable
     * ASCII that needs no escape: the common case, copied without a branch a unit.
     */
    static bool plainUnits(quint64 units)
    {
        constexpr quint64 ones = 0x0001000100010001ull;
        constexpr quint64 highs = 0x8000800080008000ull;
        const auto hasZeroUnit = [](quint64 v) { return (v - ones) & ~v & highs; };
        if (units & 0xff80ff80ff80ff80ull)
            return false;
        const quint64 stop = ((units - ones * 0x20) & ~units & highs) | hasZeroUnit(units ^ (ones * '"'))
                             | hasZeroUnit(units ^ (ones * '\\'));
        return stop == 0;
    }

    void appendString(const QString &text)
    {
        // At most six bytes a UTF-16 unit (an escape), and the quotes; eight more for a whole word written.
        const qsizetype worst = 6 * text.size() + 2 + 8;
        char *out = room(worst);
        *out++ = '"';
        // constData, not utf16(): the latter is a call per string.
        const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
        const char16_t *const end = p + text.size();
        while (p < end) {
#if defined(__SSE2__) && defined(__x86_64__)
            // Eight units at a time: narrowed with saturation (a unit past 0xff
            // becomes 0xff), the bytes are plain exactly where the units are.
            if (end - p >= 8) {
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
                const __m128i bytes = _mm_packus_epi16(units, units);
                const quint64 block = quint64(_mm_cvtsi128_si64(bytes));
                std::memcpy(out, &block, 8);
                const quint64 stop = jsonStopBytes(block);
                const int plain = stop ? std::countr_zero(stop) >> 3 : 8;
                out += plain;
                p += plain;
                if (plain == 8)
                    continue;
            }
#endif
            if (end - p >= 4) {
                quint64 units;
                std::memcpy(&units, p, 8);
                if (plainUnits(units)) {
                    for (int i = 0; i < 4; ++i)
                        out[i] = char(p[i]);
                    out += 4;
                    p += 4;
                    continue;
                }
            }
            const char16_t u = *p++;
            if (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
                *out++ = char(u);
            } else if (u < 0x80) {
                *out++ = '\\';
                switch (u) {
                case u'"': *out++ = '"'; break;
                case u'\\': *out++ = '\\'; break;
                case 0x08: *out++ = 'b'; break;
                case 0x0c: *out++ = 'f'; break;
                case 0x0a: *out++ = 'n'; break;
                case 0x0d: *out++ = 'r'; break;
                case 0x09: *out++ = 't'; break;
                default:
                    *out++ = 'u';
                    *out++ = '0';
                    *out++ = '0';
                    *out++ = hexDigit(u >> 4);
                    *out++ = hexDigit(u & 0xf);
                }
            } else if (u < 0x800) {
                *out++ = char(0xc0 | (u >> 6));
                *out++ = char(0x80 | (u & 0x3f));
            } else if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) {
                const char32_t code = QChar::surrogateToUcs4(u, *p++);
                *out++ = char(0xf0 | (code >> 18));
                *out++ = char(0x80 | ((code >> 12) & 0x3f));
                *out++ = char(0x80 | ((code >> 6) & 0x3f));
                *out++ = char(0x80 | (code & 0x3f));
            } else if (QChar::isSurrogate(u)) {
                // A lone surrogate has no UTF-8 form: the document writer escapes it.
                *out++ = '\\';
                *out++ = 'u';
                *out++ = hexDigit(u >> 12);
                *out++ = hexDigit((u >> 8) & 0xf);
                *out++ = hexDigit((u >> 4) & 0xf);
                *out++ = hexDigit(u & 0xf);
            } else {
                *out++ = char(0xe0 | (u >> 12));
                *out++ = char(0x80 | ((u >> 6) & 0x3f));
                *out++ = char(0x80 | (u & 0x3f));
            }
        }
        *out++ = '"';
        // Give back what the worst case held in reserve.
        m_pos = out;
    }

    /** The compact form: no line breaks, no indentation, no space after a key's colon. */
    bool m_compact = false;
    QByteArray m_out;
    QIODevice *m_sink = nullptr;
    bool m_sinkFailed = false;
    char *m_pos = nullptr;
    char *m_end = nullptr;
    std::vector<Level> m_levels;
    /** Whether the open container is an array (its values start lines of their own). */
    bool m_inArray = false;
    /** The last date-time written and its text: the usages of one run share their time. */
    QDateTime m_lastDateTime;
    std::array<char, 24> m_lastDateTimeText{};
};
