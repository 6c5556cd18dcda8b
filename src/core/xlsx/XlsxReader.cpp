/*
 * Reads an Excel workbook from a file or from memory into sheets of typed cells, and answers
 * questions about their values, formats, dates and references. open() and openData() check size
 * and kind, open the ZIP archive and hand it to read(), which checks the declared sizes, follows
 * the relationship parts to the workbook, loads shared strings and styles, and then parses each
 * worksheet. Shared strings must be loaded before the sheets, because cells refer to them by
 * index. Results are gathered in locals and moved into the reader only at the end, so a failed
 * read leaves no sheets or styles behind.
 */
#include "core/xlsx/XlsxReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <zip.h>

namespace {

// Kept apart from the status so the wording is translated at the time of the failure, in the
// language then installed.
QString openFailedText()
{
    return QCoreApplication::translate("XlsxReader", "Could not open Excel file.");
}

// One code and one text serve for a missing file, an exceeded limit and a damaged package alike;
// only encryption is reported differently.
OperationStatus openFailed()
{
    return OperationStatus::failure(QStringLiteral("xlsx_open_failed"), openFailedText());
}

/**
 * A password-protected workbook is no ZIP archive but a compound file holding
 * the encrypted package: said as such, since "could not open" sends the user
 * looking for damage that is not there.
 */
bool isEncryptedPackage(const QByteArray &head)
{
    static const QByteArray compoundMagic = QByteArray::fromHex("D0CF11E0A1B11AE1");
    return head.startsWith(compoundMagic);
}

OperationStatus encrypted()
{
    return OperationStatus::failure(
        QStringLiteral("xlsx_encrypted"),
        QCoreApplication::translate("XlsxReader", "The workbook is encrypted (protected by a password). Save it "
                                                  "without a password and import it again."));
}

/**
 * Text as the format stores it: "_xHHHH_" stands for the character with that
 * code (a carriage return, a tab, a control character), "_x005F_" for an
 * underscore before such a sequence.
 */
QString decodeEscapes(const QString &stored)
{
    // Most texts hold no escape, and this returns them without building a second string.
    if (!stored.contains(QLatin1String("_x")))
        return stored;
    QString text;
    text.reserve(stored.size());
    const qsizetype n = stored.size();
    for (qsizetype i = 0; i < n; ++i) {
        // An escape is seven characters long, from `i` to `i + 6`, so the bound makes sure the
        // closing underscore exists before it is read.
        if (stored.at(i) == QLatin1Char('_') && i + 6 < n && stored.at(i + 1) == QLatin1Char('x')
            && stored.at(i + 6) == QLatin1Char('_')) {
            bool ok = false;
            const uint code = stored.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                // Four hex digits are at most FFFF and so fit one UTF-16 unit; a character beyond
                // that range takes two escapes, one for each surrogate.
                text.append(QChar(char16_t(code)));
                // Skips six characters and the loop's own step the seventh. The decoded character
                // is not examined again, so "_x005F_x000D_" becomes the literal text "_x000D_" and
                // not a carriage return.
                i += 6;
                continue;
            }
        }
        text.append(stored.at(i));
    }
    return text;
}

/** Closes (discarding) an archive on every way out. */
struct ArchiveHandle
{
    // Owned by this handle, which discards it on destruction; the handle must not be copied, or
    // the same archive would be discarded twice.
    zip_t *archive = nullptr;
    ~ArchiveHandle()
    {
        if (archive)
            zip_discard(archive);
    }
};

/**
 * The part `name`, read by index and never past its declared size; false
 * when it is missing, too large or holds more or less than it declares.
 */
bool readPart(zip_t *archive, const QString &name, QByteArray *bytes)
{
    // Cleared first, so that a caller reusing one buffer for several parts never sees the previous
    // part after a failure.
    bytes->clear();
    const QByteArray utf8 = name.toUtf8();
    const zip_int64_t index = zip_name_locate(archive, utf8.constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Without a valid size flag the `size` field means nothing, so such an entry is refused before
    // the field is used.
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    if (stat.size > zip_uint64_t(XlsxReader::kMaxPartBytes))
        return false;
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file)
        return false;
    // One byte more than declared is asked for, which exposes a part that is longer than it says:
    // with 10 declared, an 11th byte makes `total` 11 and the comparison below fails.
    bytes->resize(qsizetype(stat.size) + 1);
    zip_int64_t total = 0;
    while (total < zip_int64_t(bytes->size())) {
        // zip_fread may deliver less than was asked for, so reading goes on until the buffer is
        // full, the data ends (0) or an error occurs (negative).
        const zip_int64_t read = zip_fread(file, bytes->data() + total, zip_uint64_t(bytes->size() - total));
        if (read <= 0) {
            // A declared size is never negative, so -1 cannot match it and a read error fails the
            // check below, even for an empty part.
            if (read < 0)
                total = -1;
            break;
        }
        total += read;
    }
    zip_fclose(file);
    if (total != zip_int64_t(stat.size)) {
        bytes->clear();
        return false;
    }
    // Drops the extra byte again, leaving exactly the part's content.
    bytes->resize(qsizetype(total));
    return true;
}

/** `target` of a relationship of the part in `baseFolder` ("xl/") as an archive path. */
QString resolveTarget(const QString &baseFolder, const QString &target)
{
    // A leading slash means the target counts from the package root. From "xl/", both
    // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : baseFolder + target;
    QStringList kept;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // Each ".." takes away the folder before it, so "xl/" with "../docProps/app.xml" gives
        // "docProps/app.xml"; at the root there is nothing to remove and it is ignored.
        if (part == QLatin1String(".."))
            kept.isEmpty() ? void() : kept.removeLast();
        else if (!part.isEmpty() && part != QLatin1String("."))
            kept.append(part);
    }
    return kept.join(QLatin1Char('/'));
}

// The result keeps its trailing slash, so a relative target can be appended directly; a part at
// the root has an empty folder.
QString folderOf(const QString &partPath)
{
    const qsizetype slash = partPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : partPath.left(slash + 1);
}

// The relationships of a part lie in a "_rels" folder beside it: "xl/workbook.xml" has
// "xl/_rels/workbook.xml.rels". Without a slash, `slash + 1` is 0 and the whole name is kept.
QString relsPathOf(const QString &partPath)
{
    const qsizetype slash = partPath.lastIndexOf(QLatin1Char('/'));
    return folderOf(partPath) + QStringLiteral("_rels/") + partPath.mid(slash + 1) + QStringLiteral(".rels");
}

// A link from one part to another, with the target already resolved to an archive path that
// readPart() can look up.
struct Relationship
{
    QString type;
    QString target;
};

// Maps relationship ids to their links. The ids are unique only within one relationships part, so
// the maps of different parts must not be merged.
QHash<QString, Relationship> readRelationships(const QByteArray &xmlBytes, const QString &baseFolder)
{
    QHash<QString, Relationship> relationships;
    QXmlStreamReader xml(xmlBytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const auto attributes = xml.attributes();
            // An external target is an address outside the package, not the name of an archive
            // entry.
            if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            relationships.insert(attributes.value(QLatin1String("Id")).toString(),
                                 {attributes.value(QLatin1String("Type")).toString(),
                                  resolveTarget(baseFolder, attributes.value(QLatin1String("Target")).toString())});
        }
    }
    return relationships;
}

/** The value of an attribute by local name, whatever its namespace prefix. */
QString attributeByLocalName(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    // The relationship id of a sheet is usually written "r:id", but the prefix is the writer's
    // choice; only the name after the colon is fixed.
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == name)
            return attribute.value().toString();
    }
    return {};
}

/**
 * The text of the current <si> or <is> element: every <t> outside phonetic
 * runs, concatenated. Leaves the reader on the element's end.
 */
QString readRichText(QXmlStreamReader &xml)
{
    QString text;
    int phoneticDepth = 0;
    const QString endName = xml.name().toString();
    // Counts the open elements, starting with the one the reader stands on; the loop ends when
    // that one closes.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            // Phonetic runs hold reading aids for East Asian text; their <t> would otherwise be
            // mixed into the visible text.
            if (xml.name() == QLatin1String("rPh"))
                ++phoneticDepth;
            else if (xml.name() == QLatin1String("t") && phoneticDepth == 0) {
                text += decodeEscapes(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                // readElementText() has already consumed the end of <t>, so the loop never sees
                // that end element and the count has to be lowered here. Otherwise the loop would
                // run on past the end of the string.
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                --phoneticDepth;
        }
    }
    return text;
}

QStringList readSharedStrings(const QByteArray &bytes)
{
    QStringList strings;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        // Every <si> adds an entry, even an empty one, because cells name a string by its position
        // and a skipped entry would shift all that follow.
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings.append(readRichText(xml));
    }
    return strings;
}

/**
 * The formats a workbook names by id without writing them out (ECMA-376 part 1,
 * 18.8.30). Ids 27–36 and 50–58 are the East Asian languages' own dates and
 * times, written in the language of the reader's Excel: given here as a date
 * (or a time, 32 and 33) in the same letters, which is all a reader asks of them.
 */
QString builtInNumberFormat(int id)
{
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/?\?");
    case 14: return QStringLiteral("mm-dd-yy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yy h:mm");
    case 32: case 33: return QStringLiteral("h:mm:ss");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mmss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default:
        // Reached only by ids without a label of their own, so 32 and 33 have already been
        // answered as times. Other unlisted ids become "General", which dateKindOf() takes for no
        // date.
        if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58))
            return QStringLiteral("yyyy-mm-dd");
        return QStringLiteral("General");
    }
}

// Colours are stored as eight hex digits with alpha first, so "FF336699" becomes "336699". A
// colour given by theme or index has no `rgb` attribute and yields an empty text.
QString rgbOf(const QXmlStreamAttributes &attributes)
{
    const QString argb = attributes.value(QLatin1String("rgb")).toString().toUpper();
    return argb.size() == 8 ? argb.mid(2) : argb;
}

// Returns one style for each <xf> of <cellXfs>, in file order, since a cell's `s` attribute is an
// index into that list. Fonts and fills are likewise found by position.
QList<XlsxCellStyle> readStyles(const QByteArray &bytes)
{
    QHash<int, QString> numberFormats;
    struct Font { bool bold = false; QString color; };
    QList<Font> fonts;
    QList<QString> fills;
    QList<XlsxCellStyle> styles;
    // The same element names occur elsewhere in the styles part: <cellStyleXfs> also holds <xf>,
    // and <dxfs> holds <font> and <fill>. Counting those would shift the indexes, so elements are
    // taken only inside their own section.
    enum class Section { None, Fonts, Fills, CellXfs };
    Section section = Section::None;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("fonts") || xml.name() == QLatin1String("fills")
                || xml.name() == QLatin1String("cellXfs"))
                section = Section::None;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        const auto attributes = xml.attributes();
        if (name == QLatin1String("numFmt")) {
            numberFormats.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                                 attributes.value(QLatin1String("formatCode")).toString());
        } else if (name == QLatin1String("fonts")) {
            section = Section::Fonts;
        } else if (name == QLatin1String("fills")) {
            section = Section::Fills;
        } else if (name == QLatin1String("cellXfs")) {
            section = Section::CellXfs;
        } else if (section == Section::Fonts && name == QLatin1String("font")) {
            fonts.append(Font{});
        } else if (section == Section::Fonts && name == QLatin1String("b") && !fonts.isEmpty()) {
            // A <b/> without `val` means bold; the attribute is needed only to switch it off.
            fonts.last().bold = attributes.value(QLatin1String("val")) != QLatin1String("0");
        } else if (section == Section::Fonts && name == QLatin1String("color") && !fonts.isEmpty()) {
            fonts.last().color = rgbOf(attributes);
        } else if (section == Section::Fills && name == QLatin1String("fill")) {
            fills.append(QString());
        } else if (section == Section::Fills && name == QLatin1String("fgColor") && !fills.isEmpty()) {
            // Only the foreground colour is kept, which is the visible one in a solid fill; a fill
            // without it keeps the empty text added for it.
            fills.last() = rgbOf(attributes);
        } else if (section == Section::CellXfs && name == QLatin1String("xf")) {
            XlsxCellStyle style;
            const int formatId = attributes.value(QLatin1String("numFmtId")).toInt();
            // Formats are resolved at once, which relies on <numFmts>, <fonts> and <fills>
            // standing before <cellXfs>, as the schema orders them. A format written out in the
            // file wins over the built-in one of the same id.
            style.numberFormat = numberFormats.contains(formatId) ? numberFormats.value(formatId)
                                                                   : builtInNumberFormat(formatId);
            // value() gives a default font, neither bold nor coloured, when the index lies outside
            // the list.
            const Font font = fonts.value(attributes.value(QLatin1String("fontId")).toInt());
            style.bold = font.bold;
            style.fontColor = font.color;
            style.fillColor = fills.value(attributes.value(QLatin1String("fillId")).toInt());
            styles.append(style);
        } else if (section == Section::CellXfs && name == QLatin1String("alignment") && !styles.isEmpty()) {
            // <alignment> is a child of the <xf> just appended, so it completes the last style.
            styles.last().wrapText = attributes.value(QLatin1String("wrapText")) == QLatin1String("1")
                                     || attributes.value(QLatin1String("wrapText")) == QLatin1String("true");
        }
    }
    return styles;
}

// Gives the shortest digits that read back as the same double, so 0.1 appears as "0.1" and not
// with a tail of rounding digits.
QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

/** Reads the cells of one sheet; false when the workbook's cells pass `*cellBudget`. */
bool readSheet(const QByteArray &bytes, const QStringList &sharedStrings, XlsxSheet *sheet, qsizetype *cellBudget)
{
    QXmlStreamReader xml(bytes);
    int currentRow = 0;
    int currentColumn = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        const auto attributes = xml.attributes();
        if (name == QLatin1String("row")) {
            const int stated = attributes.value(QLatin1String("r")).toInt();
            // The row number is optional in the format; a row without one follows the row before
            // it, so after row 4 it is row 5.
            currentRow = stated > 0 ? stated : currentRow + 1;
            currentColumn = 0;
            if (attributes.hasAttribute(QLatin1String("ht")) && currentRow <= XlsxReader::kMaxRows)
                sheet->rowHeights.insert(currentRow, attributes.value(QLatin1String("ht")).toDouble());
        } else if (name == QLatin1String("mergeCell")) {
            sheet->mergedRanges.append(attributes.value(QLatin1String("ref")).toString());
        } else if (name == QLatin1String("c")) {
            int row = currentRow;
            // A cell without a reference stands right of the previous cell, or in column 1 at the
            // start of a row.
            int column = currentColumn + 1;
            if (attributes.hasAttribute(QLatin1String("r"))
                && !XlsxReader::parseReference(attributes.value(QLatin1String("r")), &row, &column))
                row = 0;
            currentColumn = column;
            const QString type = attributes.value(QLatin1String("t")).toString();
            // -1 tells a cell without a style attribute from one that names style 0.
            const int style = attributes.hasAttribute(QLatin1String("s"))
                                  ? attributes.value(QLatin1String("s")).toInt() : -1;
            QString value;
            bool hasValue = false;
            QString inlineText;
            bool hasInline = false;
            QString formula;
            bool hasFormula = false;
            // Collects the children first and decides afterwards, since the meaning of <v> depends
            // on the cell's type and on whether there is a formula.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    hasValue = true;
                } else if (xml.name() == QLatin1String("is")) {
                    inlineText = readRichText(xml);
                    hasInline = true;
                } else if (xml.name() == QLatin1String("f")) {
                    formula = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    hasFormula = true;
                }
            }
            if (row < 1 || row > XlsxReader::kMaxRows || column < 1 || column > XlsxReader::kMaxColumns)
                continue;
            const quint64 key = XlsxSheet::key(row, column);
            // Stored before the value is looked at, so an empty but formatted cell still has its
            // style for cellStyle() and numberFormat().
            if (style >= 0)
                sheet->cellStyles.insert(key, style);
            XlsxCell cell;
            if (type == QLatin1String("inlineStr")) {
                if (hasInline) {
                    cell.kind = XlsxCell::Kind::Text;
                    cell.text = inlineText;
                }
            } else if (hasFormula && (!hasValue || (value.trimmed().isEmpty() && type != QLatin1String("str")))) {
                // openpyxl writes every formula with an empty <v>: no stored result either.
                cell.kind = XlsxCell::Kind::Formula;
                // Only a formula without a stored result comes out as a formula; one with a result
                // is read as that result by the branches below. For type "str" an empty result is
                // a genuine empty text.
                cell.text = QLatin1Char('=') + formula;
            } else if (!hasValue) {
                // A styled cell without a value is no part of the used range.
            } else if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.trimmed().toInt(&ok);
                cell.kind = XlsxCell::Kind::Text;
                // The value is an index into the shared strings; a malformed or out-of-range index
                // gives an empty text, and the cell still counts as used.
                cell.text = ok ? sharedStrings.value(index) : QString();
            } else if (type == QLatin1String("str")) {
                cell.kind = XlsxCell::Kind::Text;
                cell.text = decodeEscapes(value);
            } else if (type == QLatin1String("b")) {
                cell.kind = XlsxCell::Kind::Boolean;
                cell.number = value.trimmed() == QLatin1String("1") ? 1.0 : 0.0;
                cell.text = cell.number != 0.0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1String("e")) {
                cell.kind = XlsxCell::Kind::Error;
                cell.text = value;
            } else {
                bool ok = false;
                // The file writes numbers with a point whatever the user's language, hence the C
                // locale. What is not a finite number leaves the cell empty, and it is skipped
                // below.
                const double number = QLocale::c().toDouble(value.trimmed(), &ok);
                if (ok && std::isfinite(number)) {
                    cell.kind = XlsxCell::Kind::Number;
                    cell.number = number;
                    cell.text = numberText(number);
                }
            }
            if (cell.kind == XlsxCell::Kind::Empty)
                continue;
            // The budget is shared by all sheets of the workbook and charged once per position:
            // with 2 left, two new cells pass and the third makes it -1 and fails the read. A
            // repeated reference replaces the earlier cell free of charge.
            if (!sheet->cells.contains(key) && --*cellBudget < 0)
                return false;
            sheet->cells.insert(key, cell);
            // Rows count from 1, so 0 means that no cell has been stored yet; the first one sets
            // all four bounds of the used range.
            if (sheet->firstRow == 0) {
                sheet->firstRow = sheet->lastRow = row;
                sheet->firstColumn = sheet->lastColumn = column;
            } else {
                sheet->firstRow = qMin(sheet->firstRow, row);
                sheet->lastRow = qMax(sheet->lastRow, row);
                sheet->firstColumn = qMin(sheet->firstColumn, column);
                sheet->lastColumn = qMax(sheet->lastColumn, column);
            }
        }
    }
    return true;
}

} // namespace

// A position without a cell gives the text of a default cell.
QString XlsxSheet::text(int row, int column) const
{
    return cells.value(key(row, column)).text;
}

// Gives the number of a numeric cell, 1 or 0 for a boolean, and the parsed value of a text such as
// " 12.5 ". Anything else, including formulas and errors, returns 0.0 with `*ok` false, so a true
// zero can be told apart only through `ok`.
double XlsxSheet::number(int row, int column, bool *ok) const
{
    const XlsxCell found = cells.value(key(row, column));
    bool parsed = false;
    double value = 0.0;
    if (found.kind == XlsxCell::Kind::Number || found.kind == XlsxCell::Kind::Boolean) {
        parsed = true;
        value = found.number;
    } else if (found.kind == XlsxCell::Kind::Text) {
        value = QLocale::c().toDouble(found.text.trimmed(), &parsed);
        // The parser also accepts words such as "inf" and "nan", which are not wanted as amounts.
        if (!parsed || !std::isfinite(value)) {
            parsed = false;
            value = 0.0;
        }
    }
    if (ok)
        *ok = parsed;
    return value;
}

QString XlsxSheet::numberFormat(int row, int column) const
{
    // A cell without a style of its own uses style 0, the workbook's default; an index outside the
    // list reads as "General".
    return numberFormats.value(cellStyles.value(key(row, column), 0), QStringLiteral("General"));
}

XlsxDateKind XlsxSheet::dateKind(int row, int column) const
{
    // A date is stored as a plain number, and only the cell's format tells that it is one.
    return XlsxReader::dateKindOf(numberFormat(row, column));
}

QDateTime XlsxSheet::dateTimeOfSerial(double serial) const
{
    // The same serial means different days in the two date systems, so the workbook's setting,
    // copied to the sheet by read(), has to go with it.
    return XlsxReader::dateTimeOfSerial(serial, date1904);
}

// Walks over the format and notes the date and time letters outside quoted text, escapes and
// brackets. "mm-dd-yy" is a date, "h:mm" a time and "m/d/yy h:mm" both, while "General" and "0.00"
// have none of these letters.
XlsxDateKind XlsxReader::dateKindOf(QStringView numberFormat)
{
    bool date = false;
    bool time = false;
    bool month = false; // "m": a month beside a date, minutes beside a time
    const qsizetype n = numberFormat.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = numberFormat.at(i);
        if (c == QLatin1Char('"')) {
            const qsizetype close = numberFormat.indexOf(QLatin1Char('"'), i + 1);
            // Jumps to the closing quote, or to the end when there is none, so that letters of a
            // literal such as "days" are not counted.
            i = close < 0 ? n : close;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // an escaped character, the width of one, or a fill character
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = numberFormat.indexOf(QLatin1Char(']'), i + 1);
            const QStringView inside = numberFormat.sliced(i + 1, (close < 0 ? n : close) - i - 1);
            // "[h]", "[mm]", "[ss]": hours, minutes or seconds past 24 h, 60 min, 60 s.
            if (!inside.isEmpty()
                && std::all_of(inside.begin(), inside.end(), [first = inside.at(0).toLower()](QChar letter) {
                       return letter.toLower() == first;
                   })
                && QStringView(u"hms").contains(inside.at(0).toLower()))
                time = true;
            // Other brackets hold colours, conditions or locale codes; skipping them keeps the "d"
            // of "[Red]" from looking like a day.
            i = close < 0 ? n : close;
        } else {
            switch (c.toLower().unicode()) {
            case 'd': case 'y': date = true; break;
            case 'h': case 's': time = true; break;
            case 'm': month = true; break;
            default: break;
            }
        }
    }
    // Decided only after the whole format has been read, because the letter that settles it may
    // come later: "mm:ss" means minutes, "mmm" alone a month.
    if (month && !time)
        date = true;
    if (date && time)
        return XlsxDateKind::DateTime;
    if (date)
        return XlsxDateKind::Date;
    return time ? XlsxDateKind::Time : XlsxDateKind::None;
}

QDateTime XlsxReader::dateTimeOfSerial(double serial, bool date1904)
{
    // 2958465 is 9999-12-31 in the 1900 system, the last day either system shows.
    if (!std::isfinite(serial) || serial < 0.0 || serial >= 2958466.0)
        return {};
    auto days = qint64(std::floor(serial));
    // Rounded to whole seconds, as a fraction such as 0.1 day has no exact binary form: 0.25 gives
    // 21600 seconds, which is 06:00.
    qint64 seconds = std::llround((serial - double(days)) * 86400.0);
    // Rounding can reach a full day, as with a fraction of 0.999999 (86399.9 seconds); it is
    // carried into the date, because a QTime would wrap around to midnight of the same day.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else
        // Excel counts a 29 February 1900 (serial 60) that never was, as Lotus 1-2-3 did.
        date = QDate(1899, 12, days >= 60 ? 30 : 31).addDays(days);
    // The file stores no time zone; UTC keeps the clock time as written, free of daylight-saving
    // gaps.
    return QDateTime(date, QTime(0, 0).addSecs(int(seconds)), Qt::UTC);
}

// Accepts letters followed by digits and nothing else, so "$A$1", "A", "12" and "A0" fail. `row`
// and `column` are written only on success, which readSheet() relies on to keep its running
// column.
bool XlsxReader::parseReference(QStringView reference, int *row, int *column)
{
    qsizetype i = 0;
    qint64 columnValue = 0;
    while (i < reference.size() && reference.at(i).isLetter() && reference.at(i).unicode() < 128) {
        // Letters are digits from 1 to 26 in base 26: "AB" gives 1, then 1 * 26 + 2 = 28.
        columnValue = columnValue * 26 + (reference.at(i).toUpper().unicode() - 'A' + 1);
        // Checked after every letter, so a long run of letters ends here before the value can
        // overflow; the row below is handled in the same way.
        if (columnValue > kMaxColumns)
            return false;
        ++i;
    }
    if (i == 0 || i == reference.size())
        return false;
    qint64 rowValue = 0;
    for (; i < reference.size(); ++i) {
        const QChar c = reference.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        rowValue = rowValue * 10 + (c.unicode() - '0');
        if (rowValue > kMaxRows)
            return false;
    }
    if (rowValue < 1)
        return false;
    *row = int(rowValue);
    *column = int(columnValue);
    return true;
}

// The inverse of parseReference() for positions from 1 up.
QString XlsxReader::reference(int row, int column)
{
    QString letters;
    // There is no digit for zero, hence the `value - 1`. Column 28 gives 27 % 26 = 1, "B", then 27
    // / 26 = 1, "A", so "AB"; column 26 gives "Z" and stops.
    for (int value = column; value > 0; value = (value - 1) / 26)
        letters.prepend(QChar(u'A' + (value - 1) % 26));
    return letters + QString::number(row);
}

QStringList XlsxReader::sheetNames() const
{
    QStringList names;
    for (const XlsxSheet &sheet : m_sheets)
        names.append(sheet.name);
    return names;
}

// The comparison is exact, case included, and -1 means that no sheet has the name.
int XlsxReader::sheetIndex(const QString &name) const
{
    for (int i = 0; i < m_sheets.size(); ++i) {
        if (m_sheets.at(i).name == name)
            return i;
    }
    return -1;
}

XlsxCellStyle XlsxReader::cellStyle(int index, int row, int column) const
{
    if (index < 0 || index >= m_sheets.size())
        return {};
    // Falls back to style 0 in the same way as XlsxSheet::numberFormat(), so both describe the
    // same style for a cell.
    const int style = m_sheets.at(index).cellStyles.value(XlsxSheet::key(row, column), 0);
    return m_styles.value(style);
}

OperationStatus XlsxReader::open(const QString &path)
{
    // The previous workbook is dropped before any check, so a failed open does not leave its
    // sheets to be mistaken for the new ones.
    m_sheets.clear();
    m_styles.clear();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return openFailed();
    // Eight bytes are the length of the signature. A file that cannot be read here goes on to
    // zip_open(), whose failure is then reported.
    if (QFile file(path); file.open(QIODevice::ReadOnly) && isEncryptedPackage(file.read(8)))
        return encrypted();
    int error = 0;
    ArchiveHandle handle;
    handle.archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!handle.archive)
        return openFailed();
    return read(handle.archive);
}

OperationStatus XlsxReader::openData(const QByteArray &bytes)
{
    m_sheets.clear();
    m_styles.clear();
    if (bytes.isEmpty() || bytes.size() > kMaxFileBytes)
        return openFailed();
    // first() must not be asked for more bytes than there are, hence the qMin for very short
    // input.
    if (isEncryptedPackage(bytes.first(qMin<qsizetype>(8, bytes.size()))))
        return encrypted();
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means that libzip neither copies nor frees the bytes. They stay the caller's and have
    // to outlive the archive, which they do because `handle` is destroyed before this method
    // returns.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return openFailed();
    }
    ArchiveHandle handle;
    handle.archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!handle.archive) {
        // An archive that opened owns its source and frees it; after a failed open the source
        // still belongs to this method.
        zip_source_free(source);
        return openFailed();
    }
    return read(handle.archive);
}

OperationStatus XlsxReader::read(void *archivePointer)
{
    auto *archive = static_cast<zip_t *>(archivePointer);
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries <= 0 || entries > kMaxEntries)
        return openFailed();
    // Adds up the sizes the entries declare before anything is unpacked, so an archive that would
    // expand beyond the limit is refused early. readPart() later holds each part to its declared
    // size.
    qint64 declaredTotal = 0;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return openFailed();
        // Compares with what is left instead of adding first, so a huge declared size cannot
        // overflow the sum; the difference never turns negative, since each addition passed this
        // test.
        if (stat.size > zip_uint64_t(kMaxTotalBytes - declaredTotal))
            return openFailed();
        declaredTotal += qint64(stat.size);
    }

    // The usual place, used when the package relationships are missing or name no main document.
    QString workbookPath = QStringLiteral("xl/workbook.xml");
    QByteArray bytes;
    if (readPart(archive, QStringLiteral("_rels/.rels"), &bytes)) {
        const auto packageRelationships = readRelationships(bytes, QString());
        for (const Relationship &relationship : packageRelationships) {
            // Types are compared by their ending, because the transitional and the strict variant
            // of the format use different prefixes for the same relationship.
            if (relationship.type.endsWith(QLatin1String("/officeDocument")))
                workbookPath = relationship.target;
        }
    }
    QByteArray workbookXml;
    if (!readPart(archive, workbookPath, &workbookXml))
        return openFailed();
    QHash<QString, Relationship> relationships;
    if (readPart(archive, relsPathOf(workbookPath), &bytes))
        relationships = readRelationships(bytes, folderOf(workbookPath));

    QStringList sharedStrings;
    QList<XlsxCellStyle> styles;
    for (const Relationship &relationship : std::as_const(relationships)) {
        if (relationship.type.endsWith(QLatin1String("/sharedStrings"))) {
            // A workbook that names shared strings needs them, as its text cells would otherwise
            // come out empty, so this failure ends the read. Styles are dispensable: without them
            // the formats read as "General".
            if (!readPart(archive, relationship.target, &bytes))
                return openFailed();
            sharedStrings = readSharedStrings(bytes);
        } else if (relationship.type.endsWith(QLatin1String("/styles"))) {
            if (readPart(archive, relationship.target, &bytes))
                styles = readStyles(bytes);
        }
    }

    QList<XlsxSheet> sheets;
    int activeSheet = 0;
    bool date1904 = false;
    QXmlStreamReader xml(workbookXml);
    QList<QString> sheetParts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("workbookPr")) {
            const QStringView system = attributes.value(QLatin1String("date1904"));
            date1904 = system == QLatin1String("1") || system == QLatin1String("true");
        } else if (xml.name() == QLatin1String("workbookView")) {
            // The view may stand before the list of sheets, so the index cannot be checked against
            // their number until the end.
            activeSheet = qMax(0, attributes.value(QLatin1String("activeTab")).toInt());
        } else if (xml.name() == QLatin1String("sheet")) {
            XlsxSheet sheet;
            sheet.name = attributes.value(QLatin1String("name")).toString();
            // Matched by local name, so the sheet's own "sheetId" is not confused with the
            // relationship id.
            const Relationship relationship = relationships.value(attributeByLocalName(attributes, QLatin1String("id")));
            sheet.isWorksheet = relationship.type.endsWith(QLatin1String("/worksheet"));
            // Sheets of other kinds, such as chart sheets, stay in the list without cells, so that
            // indexes keep agreeing with the workbook's order and its active tab. `sheetParts`
            // grows in step with `sheets`.
            sheets.append(sheet);
            sheetParts.append(relationship.target);
        }
    }
    if (xml.hasError() || sheets.isEmpty())
        return openFailed();
    qsizetype cellBudget = kMaxCells;
    for (int i = 0; i < sheets.size(); ++i) {
        if (!sheets.at(i).isWorksheet)
            continue;
        // One unreadable worksheet, or one that exhausts the shared budget, fails the whole
        // workbook instead of returning part of it.
        if (!readPart(archive, sheetParts.at(i), &bytes) || !readSheet(bytes, sharedStrings, &sheets[i], &cellBudget))
            return openFailed();
    }
    QStringList numberFormats;
    for (const XlsxCellStyle &style : std::as_const(styles))
        numberFormats.append(style.numberFormat);
    for (XlsxSheet &sheet : sheets) {
        // Each sheet gets the formats and the date system, so it can tell dates from numbers
        // without the reader. The list runs parallel to `m_styles`, and the same style index fits
        // both.
        sheet.numberFormats = numberFormats;
        sheet.date1904 = date1904;
    }
    m_sheets = std::move(sheets);
    m_styles = std::move(styles);
    // An active tab beyond the last sheet falls back to the first one; at least one sheet exists
    // at this point.
    m_activeSheet = activeSheet < m_sheets.size() ? activeSheet : 0;
    return OperationStatus::success();
}
