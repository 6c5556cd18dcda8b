#include "CsvText.h"

#include <QLocale>
#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>

QString csvQuoteField(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    const bool needsQuotes = out.contains(QLatin1Char(',')) || out.contains(QLatin1Char('"'))
                             || out.contains(QLatin1Char('\n')) || out.contains(QLatin1Char('\r'));
    if (needsQuotes)
        return QLatin1Char('"') + out + QLatin1Char('"');
    return out;
}

QString csvTextField(const QString &text, CsvQuoting quoting)
{
    QString field = text;
    if (!field.isEmpty()) {
        const QChar first = field.at(0);
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r'))
            field.prepend(QLatin1Char('\''));
    }
    if (quoting == CsvQuoting::WhenNeeded)
        return csvQuoteField(field);
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QStringList splitCsvLine(QStringView line, QChar separator)
{
    QStringList fields;
    constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();
    splitCsvLineWithin(line, CsvRowLimits{unlimited, unlimited}, false, &fields, separator);
    return fields;
}

bool splitCsvLineWithin(QStringView line, const CsvRowLimits &limits, bool trim, QStringList *fields, QChar separator)
{
    fields->clear();
    QString current;
    const auto finishField = [&]() {
        if (fields->size() >= limits.maxFields)
            return false;
        fields->append(trim ? current.trimmed() : current);
        current.clear();
        return true;
    };
    // A field is taken in runs between its quotes and separators, not a character at a
    // time: the catalog's start reads some 12,000 cells, most of them one run.
    const auto appendRun = [&](QStringView run) {
        if (current.size() + run.size() > limits.maxCellChars)
            return false;
        current.append(run);
        return true;
    };
    bool inQuotes = false;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        qsizetype end = i;
        while (end < n && line.at(end) != QLatin1Char('"') && (inQuotes || line.at(end) != separator))
            ++end;
        if (!appendRun(line.sliced(i, end - i))) {
            fields->clear();
            return false;
        }
        if (end == n)
            break;
        bool ok = true;
        i = end + 1;
        if (line.at(end) == QLatin1Char('"')) {
            if (inQuotes && i < n && line.at(i) == QLatin1Char('"')) {
                ok = appendRun(line.sliced(end, 1));
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else {
            ok = finishField();
        }
        if (!ok) {
            fields->clear();
            return false;
        }
    }
    if (!finishField()) {
        fields->clear();
        return false;
    }
    return true;
}

void forEachCsvRow(QStringView text, const std::function<bool(QStringView row, bool unterminated)> &visit)
{
    bool inQuotes = false;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            // A doubled quote toggles twice, so the state stays right without
            // looking ahead; the characters stay in the row for splitCsvLine.
            inQuotes = !inQuotes;
        } else if (!inQuotes && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            const QStringView row = text.sliced(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
            if (!visit(row, false))
                return;
        }
    }
    if (start < n)
        visit(text.sliced(start), inQuotes);
}

QStringList splitCsvRows(const QString &text)
{
    QStringList rows;
    forEachCsvRow(text, [&rows](QStringView row, bool) {
        rows.append(row.toString());
        return true;
    });
    return rows;
}

qsizetype countNonBlankLines(QStringView text)
{
    qsizetype count = 0;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text.at(i) != QLatin1Char('\n') && text.at(i) != QLatin1Char('\r'))
            continue;
        if (!text.sliced(start, i - start).trimmed().isEmpty())
            ++count;
        if (i + 1 < n && text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    return count;
}

namespace {

/** A UTF-8 byte that continues a character (10xxxxxx). */
bool continuesCharacter(char c)
{
    return (uchar(c) & 0xC0) == 0x80;
}

/** `startsText`: the line is the first of the text, where decoding drops a byte-order mark. */
bool blankUtf8Line(QByteArrayView line, bool startsText)
{
    bool beyondAscii = false;
    for (const char c : line) {
        if (uchar(c) >= 0x80)
            beyondAscii = true;
        else if (c != ' ' && c != '\t' && c != '\v' && c != '\f')
            return false;
    }
    if (!beyondAscii)
        return true;
    // Only white space outside ASCII is left to find (U+00A0, U+3000, ...).
    // Pieces end before a byte that starts a character, so each decodes as it
    // would within the whole text; more than three continuation bytes in a row
    // are invalid and decode to U+FFFD, which is not blank.
    constexpr qsizetype kPiece = 4096;
    for (qsizetype start = 0; start < line.size();) {
        qsizetype end = qMin(start + kPiece, line.size());
        for (int extra = 0; end < line.size() && continuesCharacter(line[end]); ++end) {
            if (++extra > 3)
                return false;
        }
        const QByteArrayView piece = line.sliced(start, end - start);
        // Decoding drops a byte-order mark that starts its input, the text's
        // first one only: anywhere else U+FEFF is a character, not white space.
        if (piece.startsWith("\xEF\xBB\xBF") && !(startsText && start == 0))
            return false;
        if (!QString::fromUtf8(piece).trimmed().isEmpty())
            return false;
        start = end;
    }
    return true;
}

} // namespace

qsizetype countNonBlankUtf8Lines(QByteArrayView utf8)
{
    qsizetype count = 0;
    qsizetype start = 0;
    const qsizetype n = utf8.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && utf8[i] != '\n' && utf8[i] != '\r')
            continue;
        if (!blankUtf8Line(utf8.sliced(start, i - start), start == 0))
            ++count;
        if (i + 1 < n && utf8[i] == '\r' && utf8[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return count;
}

namespace {

/**
 * The UTF-16 after a byte-order mark, strictly: a cut-off last byte or a lone
 * surrogate is damage, never a replacement character. -1 when it decodes, else
 * the byte offset of the first unit that does not.
 */
qsizetype decodeUtf16(QByteArrayView bytes, bool littleEndian, QString *text)
{
    const qsizetype units = (bytes.size() - 2) / 2;
    QString decoded(units, Qt::Uninitialized);
    QChar *out = decoded.data();
    for (qsizetype i = 0; i < units; ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 + 2 * i + (littleEndian ? 0 : 1)]);
        const auto high = static_cast<unsigned char>(bytes[2 + 2 * i + (littleEndian ? 1 : 0)]);
        out[i] = QChar(char16_t(high << 8 | low));
    }
    for (qsizetype i = 0; i < units; ++i) {
        const QChar unit = decoded.at(i);
        if (unit.isHighSurrogate() && i + 1 < units && decoded.at(i + 1).isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            return 2 + 2 * i;
    }
    if (bytes.size() % 2 != 0)
        return bytes.size() - 1;
    *text = std::move(decoded);
    return -1;
}

} // namespace

CsvTextEncoding decodeCsvText(QByteArrayView bytes, QString *text, qsizetype *badOffset)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        const qsizetype bad = decodeUtf16(bytes, littleEndian, text);
        if (bad < 0)
            return littleEndian ? CsvTextEncoding::Utf16LittleEndian : CsvTextEncoding::Utf16BigEndian;
        text->clear();
        if (badOffset)
            *badOffset = bad;
        return CsvTextEncoding::UnreadableUtf16;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (decoded.startsWith(QChar(0xFEFF)))
            decoded.remove(0, 1);
        *text = std::move(decoded);
        return CsvTextEncoding::Utf8;
    }
    // 0x80…0x9F as Windows-1252 has them; 0 marks the five it leaves undefined. The rest is Latin-1.
    static constexpr char16_t kHighControls[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString windows;
    windows.resize(bytes.size());
    QChar *out = windows.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char16_t unit = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
        if (unit == 0 && byte != 0) {
            text->clear();
            if (badOffset)
                *badOffset = i;
            return CsvTextEncoding::Unreadable;
        }
        out[i] = QChar(unit);
    }
    *text = std::move(windows);
    return CsvTextEncoding::Windows1252;
}

double parseCsvNumber(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // "nan" and "inf" parse in the C locale but are no stock figure.
    return ok && std::isfinite(value) ? value : 0.0;
}

QString formatCsvNumber(double value)
{
    // The shortest digits that read back as the same double: exact, and "0.0085" where 16
    // significant digits wrote "0.008500000000000001" (and 17 would have been needed for others).
    // Fixed notation reads in every spreadsheet; 400 characters hold any finite double so.
    if (!std::isfinite(value))
        return QString::number(value, 'g', 16);
    char digits[400];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return QString::fromLatin1(digits, written.ptr - digits);
}
