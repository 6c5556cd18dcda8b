/*
 * Checks XlsxReader against workbooks saved by XlsxWriter, packages put together by hand from XML
 * parts, broken or oversized input, and a file written by openpyxl. The static helpers for cell
 * references, date formats and serial dates are tested directly on values, without a workbook. A
 * slot with a companion ending in _data runs once per row of that table, and QFETCH picks the
 * columns by name. The file-based tests share one temporary directory. The fixture builders make a
 * small valid package, which the damage tests then alter by position, so the order of its entries
 * matters.
 */
#include "core/xlsx/XlsxReader.h"
#include "core/xlsx/XlsxWriter.h"
#include "support/PythonTools.h"
#include "support/ZipFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestXlsxReader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void writtenCellsReadBack_data();
    void writtenCellsReadBack();
    void layoutAndStylesReadBack();
    void longTextIsCutToTheCellLimit();
    void failedSaveLeavesNoFile();
    void handBuiltWorkbookParts_data();
    void handBuiltWorkbookParts();
    void damagedArchivesRefused_data();
    void damagedArchivesRefused();
    void oversizedFileRefusedBeforeReading();
    void references_data();
    void references();
    void dateKinds_data();
    void dateKinds();
    void serialDates_data();
    void serialDates();
    void numberFormatsOfOpenpyxlCells_data();
    void numberFormatsOfOpenpyxlCells();

private:
    // Only joins the name to the directory: nothing is created, and a missing subfolder stays
    // missing.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // One directory for the whole test object, removed with it. Files outlive the row that wrote
    // them: cells.xlsx, hand.xlsx and bad.xlsx are written again for each row, while formats.xlsx
    // is kept on purpose and reused.
    QTemporaryDir m_dir;
};

void TestXlsxReader::init()
{
    // Qt Test calls init() before each test function and each data row. If this check fails, the
    // body of that row is not run, so the tests need no check of their own for the directory.
    QVERIFY(m_dir.isValid());
}

void TestXlsxReader::writtenCellsReadBack_data()
{
    // One column is enough: the text is both what goes in and what must come out, so a change on
    // either side of the round trip shows up.
    QTest::addColumn<QString>("text");
    QTest::addRow("plain") << QStringLiteral("Fish meal");
    // Texts that a spreadsheet would evaluate stay string cells, without an apostrophe.
    QTest::addRow("formula") << QStringLiteral("=HYPERLINK(\"http://x\",\"y\")");
    QTest::addRow("plus") << QStringLiteral("+49 123");
    QTest::addRow("minus") << QStringLiteral("-5");
    QTest::addRow("at") << QStringLiteral("@SUM(A1)");
    // Read as a number this would become 12 and lose its leading zeros, as article numbers and
    // postcodes do.
    QTest::addRow("number-like") << QStringLiteral("0012");
    // The text holds a literal "&amp;". It has to be escaped once more on writing and unescaped
    // once on reading; one step too few or too many would turn it into "&" or leave "&amp;amp;".
    QTest::addRow("markup") << QStringLiteral("<b>&amp; \"q\"</b>");
    QTest::addRow("umlaut and line break") << QStringLiteral("Größe\nzweite Zeile");
}

void TestXlsxReader::writtenCellsReadBack()
{
    QFETCH(QString, text);
    const QString file = path(QStringLiteral("cells.xlsx"));
    {
        // The block ends the writer's life before the file is looked at, so the checks below see
        // what is on disk once the writer is gone.
        XlsxWriter writer(file);
        writer.addSheet(QStringLiteral("Data"));
        // The three cells lie at (2,3), (3,1) and (4,2), so that the four bounds checked further
        // down differ from the defaults of a sheet starting at A1: rows 2 to 4, columns 1 to 3.
        writer.writeText(2, 3, text);
        writer.writeNumber(3, 1, 0.004);
        writer.writeNumber(4, 2, -1250.5);
        QVERIFY(writer.save().ok);
    }
    // The temporary name is the target's name plus ".tmp". After a successful save only the final
    // file may remain.
    QVERIFY(!QFile::exists(file + QStringLiteral(".tmp")));
    XlsxReader reader;
    const OperationStatus opened = reader.open(file);
    QVERIFY2(opened.ok, qPrintable(opened.message));
    QCOMPARE(reader.sheetNames(), QStringList{QStringLiteral("Data")});
    const XlsxSheet &sheet = reader.sheet(0);
    QCOMPARE(sheet.cell(2, 3).kind, XlsxCell::Kind::Text);
    QCOMPARE(sheet.text(2, 3), text);
    QCOMPARE(sheet.cell(3, 1).kind, XlsxCell::Kind::Number);
    QCOMPARE(sheet.number(3, 1), 0.004);
    // A number cell also has a text form. It must be the short decimal, not an exponent or the
    // digits of the binary approximation.
    QCOMPARE(sheet.text(3, 1), QStringLiteral("0.004"));
    QCOMPARE(sheet.number(4, 2), -1250.5);
    QCOMPARE(sheet.firstRow, 2);
    QCOMPARE(sheet.lastRow, 4);
    QCOMPARE(sheet.firstColumn, 1);
    QCOMPARE(sheet.lastColumn, 3);
    // Starts as true so that the false checked below can only come from number(). A cell that is
    // not there reads as 0.0, and this flag is what tells it from a stored zero.
    bool ok = true;
    QCOMPARE(sheet.number(9, 9, &ok), 0.0);
    QVERIFY(!ok);
}

void TestXlsxReader::layoutAndStylesReadBack()
{
    const QString file = path(QStringLiteral("layout.xlsx"));
    XlsxWriter writer(file);
    writer.addSheet(QStringLiteral("First"));
    writer.writeText(1, 1, QStringLiteral("one"));
    // Cells go to the sheet added last, so the styled ones below belong to "Second", which is
    // index 1 when read back.
    writer.addSheet(QStringLiteral("Second"));
    XlsxFormat spec;
    spec.bold = true;
    spec.fontColor = 0xA00000;
    spec.fillColor = 0xFFEBEE;
    spec.numberFormat = QStringLiteral("#,##0.00");
    const auto styled = writer.addFormat(spec);
    // Resets the fields, otherwise the second format would inherit bold and both colours from the
    // first. The check that the other style is not bold depends on this.
    spec = {};
    spec.wrapText = true;
    // The percent sign is quoted, so it is plain text in the format: 12.5 shows as 12.5%, whereas
    // an unquoted sign would multiply the value by 100. The quotes therefore have to survive the
    // round trip.
    spec.numberFormat = QStringLiteral("0.0\"%\"");
    const auto wrapped = writer.addFormat(spec);
    // The arguments are first row, first column, last row, last column: 1, 1, 1, 4 comes back as
    // A1:D1, with the text in its top left cell.
    writer.mergeText(1, 1, 1, 4, QStringLiteral("Title"), styled);
    writer.writeNumber(2, 2, 4.0, styled);
    writer.writeNumber(3, 2, 12.5, wrapped);
    writer.setRowHeight(2, 26);
    writer.setColumnWidth(1, 1, 36);
    QVERIFY(writer.save().ok);

    XlsxReader reader;
    QVERIFY(reader.open(file).ok);
    QCOMPARE(reader.sheetNames(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    QCOMPARE(reader.sheetIndex(QStringLiteral("Second")), 1);
    // The lookup is case-sensitive, and a name that does not match gives -1 instead of a nearby
    // sheet.
    QCOMPARE(reader.sheetIndex(QStringLiteral("second")), -1);
    const XlsxSheet &sheet = reader.sheet(1);
    QCOMPARE(sheet.mergedRanges, QStringList{QStringLiteral("A1:D1")});
    QCOMPARE(sheet.text(1, 1), QStringLiteral("Title"));
    QCOMPARE(sheet.rowHeights.value(2), 26.0);
    const XlsxCellStyle style = reader.cellStyle(1, 2, 2);
    QCOMPARE(style.numberFormat, QStringLiteral("#,##0.00"));
    QVERIFY(style.bold);
    // Colours go in as 0xRRGGBB numbers and come back as six upper-case hex digits, with neither
    // an alpha prefix nor a leading "#".
    QCOMPARE(style.fontColor, QStringLiteral("A00000"));
    QCOMPARE(style.fillColor, QStringLiteral("FFEBEE"));
    const XlsxCellStyle other = reader.cellStyle(1, 3, 2);
    QCOMPARE(other.numberFormat, QStringLiteral("0.0\"%\""));
    QVERIFY(other.wrapText);
    QVERIFY(!other.bold);
    // Nothing was written at (9,9). Asking for its style is allowed and yields the default number
    // format.
    QCOMPARE(reader.cellStyle(1, 9, 9).numberFormat, QStringLiteral("General"));
}

void TestXlsxReader::longTextIsCutToTheCellLimit()
{
    // Two UTF-8 bytes per character: the limit counts characters, not bytes.
    const QString file = path(QStringLiteral("long.xlsx"));
    XlsxWriter writer(file);
    writer.addSheet(QStringLiteral("Notes"));
    // 40000 characters are 80000 bytes in UTF-8. A cut that counted bytes would keep about half
    // the expected text and could split a character in two. Saving has to succeed all the same,
    // since too long a text is shortened and is no error.
    writer.writeText(1, 1, QString(40000, QChar(u'ä')));
    const OperationStatus saved = writer.save();
    QVERIFY2(saved.ok, qPrintable(saved.message));
    XlsxReader reader;
    QVERIFY(reader.open(file).ok);
    QCOMPARE(reader.sheet(0).text(1, 1), QString(XlsxWriter::kMaxCellChars, QChar(u'ä')));
}

void TestXlsxReader::failedSaveLeavesNoFile()
{
    // Neither folder of this path exists, so the save cannot create its file. The writer must
    // report that with a message and leave nothing under the final name or the temporary one.
    const QString file = m_dir.filePath(QStringLiteral("missing/folder/out.xlsx"));
    XlsxWriter writer(file);
    writer.addSheet(QStringLiteral("S"));
    writer.writeText(1, 1, QStringLiteral("x"));
    const OperationStatus saved = writer.save();
    QVERIFY(!saved.ok);
    QVERIFY(!saved.message.isEmpty());
    QVERIFY(!QFile::exists(file));
    QVERIFY(!QFile::exists(file + QStringLiteral(".tmp")));
}

namespace {

const QByteArray kContentTypes = "<?xml version=\"1.0\"?><Types/>";
// The package's entry point: the relationship of type officeDocument names the workbook part, with
// a target relative to the package root.
const QByteArray kRootRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";

// Mixes both forms of target. "sharedStrings.xml" is relative to the workbook's folder and means
// xl/sharedStrings.xml, while "/xl/worksheets/a.xml" starts at the package root; the two must lead
// to the entry names that workbookEntries() uses.
QByteArray workbookRels(bool withChart)
{
    QByteArray rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rS\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rA\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "worksheet\" Target=\"/xl/worksheets/a.xml\"/>";
    if (withChart)
        rels += "<Relationship Id=\"rC\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "chartsheet\" Target=\"chartsheets/c.xml\"/>";
    return rels + "</Relationships>";
}

// Sets name, data and compression only. The size in the header keeps the fixture's default until a
// damage test overwrites claimedSize.
ZipFixtureEntry entry(const QByteArray &name, const QByteArray &data, bool deflate = false)
{
    ZipFixtureEntry made;
    made.name = name;
    made.data = data;
    made.deflate = deflate;
    return made;
}

// Builds a valid package around one worksheet named Stock. The chart sheet, if wanted, is listed
// first, which moves Stock from index 0 to 1, the tab that the zero-based activeTab="1" selects.
// The shared strings are 0 = "Krill" and 1 = "Fish meal", the latter joined from two runs; the
// phonetic text in rPh is no part of it.
QList<ZipFixtureEntry> workbookEntries(const QByteArray &sheetXml, bool withChart = false)
{
    QByteArray workbook = "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                          "<bookViews><workbookView activeTab=\"1\"/></bookViews><sheets>";
    if (withChart)
        workbook += "<sheet name=\"Chart\" sheetId=\"2\" r:id=\"rC\"/>";
    workbook += "<sheet name=\"Stock\" sheetId=\"1\" r:id=\"rA\"/></sheets></workbook>";
    // Keep this order: damagedArchivesRefused_data() removes entry 2 as the workbook part and
    // treats the last entry as the worksheet, which holds as long as no chart is added. The
    // worksheet is the one deflated entry, so stored and compressed data are both read.
    QList<ZipFixtureEntry> entries{entry("[Content_Types].xml", kContentTypes),
                                   entry("_rels/.rels", kRootRels),
                                   entry("xl/workbook.xml", workbook),
                                   entry("xl/_rels/workbook.xml.rels", workbookRels(withChart)),
                                   entry("xl/sharedStrings.xml",
                                         "<sst><si><t>Krill</t></si><si><r><t>Fish</t></r><r><t> meal</t></r>"
                                         "<rPh><t>ignored</t></rPh></si></sst>"),
                                   entry("xl/worksheets/a.xml", sheetXml, true)};
    if (withChart)
        entries.append(entry("xl/chartsheets/c.xml", "<chartsheet/>"));
    return entries;
}

} // namespace

void TestXlsxReader::handBuiltWorkbookParts_data()
{
    QTest::addColumn<QByteArray>("sheetXml");
    QTest::addColumn<bool>("withChart");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("text");
    // The enum travels as an int, here and in the date tables, and the tests cast the reader's
    // value the same way before comparing. A failure therefore prints the enum's number.
    QTest::addColumn<int>("kind");

    const QByteArray head = "<worksheet><sheetData>";
    const QByteArray tail = "</sheetData></worksheet>";
    QTest::addRow("shared string") << head + "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>0</v></c></row>" + tail << false
                                   << QStringLiteral("B3") << QStringLiteral("Krill") << int(XlsxCell::Kind::Text);
    // The one row with a chart sheet, so it also covers a Stock sheet that is not at index 0.
    QTest::addRow("rich shared string without phonetics")
        << head + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>" + tail << true << QStringLiteral("A1")
        << QStringLiteral("Fish meal") << int(XlsxCell::Kind::Text);
    QTest::addRow("inline string") << head + "<row r=\"2\"><c r=\"C2\" t=\"inlineStr\"><is><t>Zutat</t></is></c></row>"
                                          + tail
                                   << false << QStringLiteral("C2") << QStringLiteral("Zutat")
                                   << int(XlsxCell::Kind::Text);
    // Without an r attribute a cell takes the next column in its row: the first is A4, the second
    // B4 with 2.5. Both are stored, which the cell count at the end of the test allows for.
    QTest::addRow("cell without reference follows the row")
        << head + "<row r=\"4\"><c><v>1</v></c><c><v>2.5</v></c></row>" + tail << false << QStringLiteral("B4")
        << QStringLiteral("2.5") << int(XlsxCell::Kind::Number);
    QTest::addRow("formula string keeps its cached value")
        << head + "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>A2</f><v>cached</v></c></row>" + tail << false
        << QStringLiteral("A1") << QStringLiteral("cached") << int(XlsxCell::Kind::Text);
    // openpyxl writes each formula with an empty <v>: a result nobody computed, never 0.
    QTest::addRow("formula with an empty stored value")
        << head + "<row r=\"2\"><c r=\"B2\"><f>200+200</f><v></v></c></row>" + tail << false
        << QStringLiteral("B2") << QStringLiteral("=200+200") << int(XlsxCell::Kind::Formula);
    // The type decides between this row and the one above. t="str" says that the formula gave a
    // string, so an empty value is a real, empty result; without a type an empty value means no
    // result, and the formula itself is shown.
    QTest::addRow("text formula with an empty cached value is empty text")
        << head + "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>IF(B1,\"x\",\"\")</f><v></v></c></row>" + tail
        << false << QStringLiteral("A1") << QString() << int(XlsxCell::Kind::Text);
    QTest::addRow("boolean") << head + "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c></row>" + tail << false
                             << QStringLiteral("A1") << QStringLiteral("TRUE") << int(XlsxCell::Kind::Boolean);
    // The table holds two strings, so index 99 points past its end. The cell stays a text cell
    // with no text, and the workbook still opens.
    QTest::addRow("shared index out of range is empty text")
        << head + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>99</v></c></row>" + tail << false << QStringLiteral("A1")
        << QString() << int(XlsxCell::Kind::Text);
    // XFD is column 16384, the last one, so XFE is 16385. Only that cell is dropped: A1, which
    // follows it in the same row, is still read, and the sheet ends up with one cell.
    QTest::addRow("cell past the sheet limits is dropped")
        << head + "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c><c r=\"A1\"><v>7</v></c></row>" + tail << false
        << QStringLiteral("A1") << QStringLiteral("7") << int(XlsxCell::Kind::Number);
}

void TestXlsxReader::handBuiltWorkbookParts()
{
    QFETCH(QByteArray, sheetXml);
    QFETCH(bool, withChart);
    QFETCH(QString, reference);
    QFETCH(QString, text);
    QFETCH(int, kind);
    const QString file = path(QStringLiteral("hand.xlsx"));
    QVERIFY(writeZipFixture(file, workbookEntries(sheetXml, withChart)));
    XlsxReader reader;
    const OperationStatus opened = reader.open(file);
    QVERIFY2(opened.ok, qPrintable(opened.message));
    // Looked up by name because the index depends on whether a chart sheet comes first.
    const int stock = reader.sheetIndex(QStringLiteral("Stock"));
    QVERIFY(stock >= 0);
    QVERIFY(reader.sheet(stock).isWorksheet);
    if (withChart) {
        QCOMPARE(reader.sheetCount(), 2);
        // A chart sheet counts as a sheet and keeps its place, so indexes match the workbook's
        // tabs, but it is marked as having no cells to read.
        QVERIFY(!reader.sheet(reader.sheetIndex(QStringLiteral("Chart"))).isWorksheet);
        QCOMPARE(reader.activeSheet(), 1);
    }
    int row = 0, column = 0;
    QVERIFY(XlsxReader::parseReference(reference, &row, &column));
    QCOMPARE(int(reader.sheet(stock).cell(row, column).kind), kind);
    QCOMPARE(reader.sheet(stock).text(row, column), text);
    // Counts the stored cells to catch extra ones, such as the cell past the limits. The B4 row
    // alone has two.
    QCOMPARE(reader.sheet(stock).cells.size(), qsizetype(1) + (reference == QLatin1String("B4") ? 1 : 0));
}

void TestXlsxReader::damagedArchivesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray sheet = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>";
    // Begins with the signature of a ZIP entry, so looking at the first four bytes is not enough
    // to recognise it as damaged.
    QTest::addRow("not a zip") << QByteArray("PK\x03\x04 definitely not a workbook");
    QTest::addRow("empty") << QByteArray();
    QList<ZipFixtureEntry> noWorkbook = workbookEntries(sheet);
    // Entry 2 is xl/workbook.xml; the root relationships still point to it.
    noWorkbook.removeAt(2);
    QTest::addRow("no workbook part") << buildZipFixture(noWorkbook);
    QList<ZipFixtureEntry> missingSheet = workbookEntries(sheet);
    // Drops the worksheet while the workbook and its relationships still name it. The whole file
    // is refused rather than opened with a sheet less.
    missingSheet.removeLast();
    QTest::addRow("sheet part missing") << buildZipFixture(missingSheet);
    // The header claims 3 GiB: refused before anything is inflated.
    QList<ZipFixtureEntry> expanding = workbookEntries(sheet);
    // The factors are unsigned because 3221225472 fits in 32 unsigned bits but would overflow a
    // signed int.
    expanding.last().claimedSize = 3u * 1024u * 1024u * 1024u;
    QTest::addRow("entry expanding past the limit") << buildZipFixture(expanding);
    // Each entry stays below the part limit, together they pass the total.
    QList<ZipFixtureEntry> together = workbookEntries(sheet);
    // Three entries of one byte claim 100 MiB each, 314572800 bytes together. No relationship
    // refers to them, so the total has to count entries that are not needed for reading the
    // sheets.
    for (int i = 0; i < 3; ++i) {
        ZipFixtureEntry extra = entry(QByteArray("xl/media/image") + QByteArray::number(i) + ".bin", "x");
        extra.claimedSize = 100u * 1024u * 1024u;
        together.append(extra);
    }
    QTest::addRow("entries expanding past the total together") << buildZipFixture(together);
    // The header claims less than the data holds: never read past the claim.
    QList<ZipFixtureEntry> lying = workbookEntries(sheet);
    lying.last().claimedSize = 10;
    QTest::addRow("entry longer than it claims") << buildZipFixture(lying);
}

void TestXlsxReader::damagedArchivesRefused()
{
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("bad.xlsx"));
    {
        // The inner block closes the file, and so flushes it, before the reader opens it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    XlsxReader reader;
    const OperationStatus opened = reader.open(file);
    QVERIFY(!opened.ok);
    QCOMPARE(opened.message, QStringLiteral("Could not open Excel file."));
    // A refused file leaves no half-read sheets behind. The same bytes are then given to
    // openData(), which must refuse them too, so the checks cannot depend on having a file.
    QCOMPARE(reader.sheetCount(), 0);
    XlsxReader fromMemory;
    QVERIFY(!fromMemory.openData(bytes).ok);
    QCOMPARE(fromMemory.sheetCount(), 0);
}

void TestXlsxReader::oversizedFileRefusedBeforeReading()
{
    const QString file = path(QStringLiteral("huge.xlsx"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Growing the file sets its length to one byte over the limit without the test having to write
    // or hold that much data.
    QVERIFY(out.resize(XlsxReader::kMaxFileBytes + 1));
    out.close();
    XlsxReader reader;
    const OperationStatus opened = reader.open(file);
    QVERIFY(!opened.ok);
    QCOMPARE(opened.code, QStringLiteral("xlsx_open_failed"));
}

void TestXlsxReader::references_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Row comes before column in the table, the reverse of the written reference: "j26" is row 26,
    // column 10, and "AA10" is row 10, column 26 + 1 = 27.
    QTest::addRow("A1") << QStringLiteral("A1") << true << 1 << 1;
    QTest::addRow("lower case") << QStringLiteral("j26") << true << 26 << 10;
    QTest::addRow("AA10") << QStringLiteral("AA10") << true << 10 << 27;
    // XFD is 24*676 + 6*26 + 4 = 16384, and 1048576 is the last row. The two rows after this one
    // go one past each limit.
    QTest::addRow("last cell") << QStringLiteral("XFD1048576") << true << 1048576 << 16384;
    QTest::addRow("column past the limit") << QStringLiteral("XFE1") << false << 0 << 0;
    QTest::addRow("row past the limit") << QStringLiteral("A1048577") << false << 0 << 0;
    QTest::addRow("row zero") << QStringLiteral("A0") << false << 0 << 0;
    QTest::addRow("no row") << QStringLiteral("AB") << false << 0 << 0;
    QTest::addRow("no column") << QStringLiteral("12") << false << 0 << 0;
    // A general number parser would accept "-1" as the row, so the part after the letters must
    // consist of digits.
    QTest::addRow("sign") << QStringLiteral("A-1") << false << 0 << 0;
}

void TestXlsxReader::references()
{
    QFETCH(QString, reference);
    QFETCH(bool, valid);
    QFETCH(int, row);
    QFETCH(int, column);
    int gotRow = 0, gotColumn = 0;
    QCOMPARE(XlsxReader::parseReference(reference, &gotRow, &gotColumn), valid);
    // For a refused reference the row and column in the table are mere fillers, and what the
    // outputs hold then is not checked.
    if (!valid)
        return;
    QCOMPARE(gotRow, row);
    QCOMPARE(gotColumn, column);
    // The way back gives capitals, so "j26" returns as "J26".
    QCOMPARE(XlsxReader::reference(row, column), reference.toUpper());
}

void TestXlsxReader::dateKinds_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");
    const int none = int(XlsxDateKind::None), date = int(XlsxDateKind::Date), time = int(XlsxDateKind::Time),
              both = int(XlsxDateKind::DateTime);
    QTest::addRow("General") << "General" << none;
    QTest::addRow("grouped decimals") << "#,##0.00" << none;
    QTest::addRow("scientific") << "0.00E+00" << none;
    // Letters in quotes are literal text: the m and s of "ms" must not count as minutes and
    // seconds. The next row does the same with a backslash, which makes the single character after
    // it literal.
    QTest::addRow("quoted unit letters") << "0.0 \"kg\";-0.0 \"ms\"" << none;
    QTest::addRow("escaped unit letters") << "0.0\\ \\h" << none;
    // Brackets hold colours, currencies and languages, whose letters do not count either, such as
    // the d in Red. "[h]" and "[ss]" further down are the exception, because there the brackets
    // mean elapsed time.
    QTest::addRow("colour and currency brackets") << "[Red][$EUR-407] #,##0.00" << none;
    QTest::addRow("padding and fill characters") << "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)" << none;
    QTest::addRow("German date") << "DD.MM.YYYY" << date;
    QTest::addRow("month and year") << "mmm-yy" << date;
    QTest::addRow("language bracket before a date") << "[$-407]d. mmmm yyyy" << date;
    // An m is a month or a minute depending on its neighbours: beside seconds or after hours it is
    // minutes. In "m/d/yy h:mm" the first m is the month and the later ones are minutes, hence
    // both kinds.
    QTest::addRow("minutes and seconds") << "mm:ss" << time;
    QTest::addRow("hours with AM/PM") << "h:mm AM/PM" << time;
    QTest::addRow("elapsed hours") << "[h]:mm" << time;
    QTest::addRow("elapsed seconds alone") << "[ss]" << time;
    QTest::addRow("date and time") << "m/d/yy h:mm" << both;
}

void TestXlsxReader::dateKinds()
{
    QFETCH(QString, format);
    QFETCH(int, kind);
    QCOMPARE(int(XlsxReader::dateKindOf(format)), kind);
}

void TestXlsxReader::serialDates_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("shown");
    // Dates as Excel and LibreOffice show these serials.
    QTest::addRow("1.5 typed in a German sheet") << 46508.0 << false << "2027-05-01T00:00:00Z";
    // Excel counts a 29 February 1900 that did not exist, as serial 60. Serials below it count
    // from 31 December 1899, so 8 is 8 January; those above it count from 30 December, so 61 is 1
    // March.
    QTest::addRow("serial 8 in the 1900 system") << 8.0 << false << "1900-01-08T00:00:00Z";
    QTest::addRow("the day before Excel's 29 February 1900") << 59.0 << false << "1900-02-28T00:00:00Z";
    QTest::addRow("the day after it") << 61.0 << false << "1900-03-01T00:00:00Z";
    QTest::addRow("noon") << 45292.5 << false << "2024-01-01T12:00:00Z";
    // The fraction ends 8.64 milliseconds before midnight. Cutting it off to whole seconds would
    // show 23:59:59 of the day before.
    QTest::addRow("a time of day rounding to the next day") << 45292.9999999 << false << "2024-01-02T00:00:00Z";
    QTest::addRow("the 1904 system") << 0.0 << true << "1904-01-01T00:00:00Z";
    QTest::addRow("the 1904 system, 1,462 days later") << 46508.0 << true << "2031-05-02T00:00:00Z";
    // Serials outside the calendar give an invalid QDateTime, which the test turns into an empty
    // string to compare.
    QTest::addRow("negative") << -1.0 << false << "";
    QTest::addRow("past the year 9999") << 3e6 << false << "";
}

void TestXlsxReader::serialDates()
{
    QFETCH(double, serial);
    QFETCH(bool, date1904);
    QFETCH(QString, shown);
    const QDateTime got = XlsxReader::dateTimeOfSerial(serial, date1904);
    // The expected texts end in Z, so the result must be in UTC; a local time would print without
    // it and could shift with the machine's time zone.
    QCOMPARE(got.isValid() ? got.toString(Qt::ISODate) : QString(), shown);
}

namespace {

// Each cell holds 46508 (or 0.75), formatted as Excel's users format them; builtin
// formats go into the file by id only, as Excel writes them.
const char *const kFormattedCells = R"(import sys, openpyxl
book = openpyxl.Workbook()
sheet = book.active
formats = ['General', 'dd.mm.yyyy', 'mm-dd-yy', 'd-mmm', 'h:mm', '[h]:mm:ss', '#,##0.00', '0.0 "h"',
           '[$-407]DD. MMMM YYYY']
for row, code in enumerate(formats, 1):
    cell = sheet.cell(row=row, column=1, value=0.75 if 'h' in code and '"' not in code else 46508)
    cell.number_format = code
book.save(sys.argv[1])
)";

} // namespace

void TestXlsxReader::numberFormatsOfOpenpyxlCells_data()
{
    // The row number is the format's position in the script's list, counted from 1. The two lists
    // have to be changed together.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");
    const int none = int(XlsxDateKind::None), date = int(XlsxDateKind::Date), time = int(XlsxDateKind::Time);
    QTest::addRow("no format") << 1 << "General" << none;
    QTest::addRow("custom German date") << 2 << "dd.mm.yyyy" << date;
    QTest::addRow("builtin 14 by id") << 3 << "mm-dd-yy" << date;
    QTest::addRow("builtin 16 by id") << 4 << "d-mmm" << date;
    QTest::addRow("builtin 20 by id") << 5 << "h:mm" << time;
    QTest::addRow("builtin 46 by id") << 6 << "[h]:mm:ss" << time;
    QTest::addRow("builtin 4 by id") << 7 << "#,##0.00" << none;
    QTest::addRow("quoted hours") << 8 << "0.0 \"h\"" << none;
    QTest::addRow("language bracket") << 9 << "[$-407]DD. MMMM YYYY" << date;
}

void TestXlsxReader::numberFormatsOfOpenpyxlCells()
{
    QFETCH(int, row);
    QFETCH(QString, format);
    QFETCH(int, kind);
    const QString python = TestPython::withOpenpyxl();
    // An absent Python or openpyxl skips the row instead of failing it.
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed here");
    const QString file = path(QStringLiteral("formats.xlsx"));
    // The first row to get here runs the script, and the later ones read the same file, so Python
    // starts once for the table.
    if (!QFile::exists(file)) {
        QString error;
        QVERIFY2(TestPython::run(python, QString::fromUtf8(kFormattedCells), {file}, &error), qPrintable(error));
    }
    XlsxReader reader;
    QVERIFY(reader.open(file).ok);
    const XlsxSheet &sheet = reader.sheet(0);
    QCOMPARE(sheet.cell(row, 1).kind, XlsxCell::Kind::Number);
    // The format is asked for in two ways, from the sheet and through the reader's cell style, and
    // both must give the same code. For a builtin format the file holds just its id, so the text
    // has to come from the reader.
    QCOMPARE(sheet.numberFormat(row, 1), format);
    QCOMPARE(int(sheet.dateKind(row, 1)), kind);
    QCOMPARE(reader.cellStyle(0, row, 1).numberFormat, format);
    // Cells with a date format hold 46508, which is 1 May 2027. The time formats hold 0.75, and in
    // the remaining rows no date is meant.
    if (kind == int(XlsxDateKind::Date))
        QCOMPARE(sheet.dateTimeOfSerial(sheet.cell(row, 1).number).date(), QDate(2027, 5, 1));
}

// Runs under a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestXlsxReader)
#include "TestXlsxReader.moc"
