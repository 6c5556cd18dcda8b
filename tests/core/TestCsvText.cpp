/*
 * Pins down how CSV text is quoted, split into rows and fields, decoded from bytes, and how
 * numbers are read and written. Nearly all tests are table-driven: a slot ending in _data fills
 * the rows, and Qt Test runs the slot of the same name without that ending once per row. Quoting
 * and splitting are checked apart against literal text and then together, by splitting a line
 * built from quoted fields. The number tests also run under a German default locale, which must
 * not leak into the file format.
 */
#include "core/CsvText.h"

#include <QLocale>
#include <QtTest>

class TestCsvText : public QObject
{
    Q_OBJECT
private slots:
    void quoteField_data();
    void quoteField();
    void textField_data();
    void textField();
    void splitLine_data();
    void splitLine();
    void splitLineWithinLimits_data();
    void splitLineWithinLimits();
    void quotedFieldsSurviveSplit_data();
    void quotedFieldsSurviveSplit();
    void splitRows_data();
    void splitRows();
    void nonBlankUtf8Lines_data();
    void nonBlankUtf8Lines();
    void decodedText_data();
    void decodedText();
    void numbers_data();
    void numbers();
    void numbersIgnoreCommaDecimalLocale();
};

void TestCsvText::quoteField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("plain") << "kg" << "kg";
    // Blanks alone do not call for quotes, and they are not trimmed either.
    QTest::addRow("spaces kept") << "  a b " << "  a b ";
    QTest::addRow("comma") << "dry, cool" << "\"dry, cool\"";
    // The inner quote is doubled and the whole field wrapped: 5" bag becomes "5"" bag".
    QTest::addRow("quote doubled") << "5\" bag" << "\"5\"\" bag\"";
    QTest::addRow("line feed") << "a\nb" << "\"a\nb\"";
    QTest::addRow("carriage return") << "a\rb" << "\"a\rb\"";
    QTest::addRow("empty") << "" << "";
}

void TestCsvText::quoteField()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(csvQuoteField(text), expected);
}

void TestCsvText::textField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("always");
    QTest::addColumn<QString>("expected");
    QTest::addRow("plain, always") << "Krill" << true << "\"Krill\"";
    QTest::addRow("plain, when needed") << "Krill" << false << "Krill";
    QTest::addRow("empty, always") << "" << true << "\"\"";
    QTest::addRow("empty, when needed") << "" << false << "";
    // The apostrophe goes in front of the text first, then the quotes are doubled and the field
    // wrapped. In the other order the apostrophe would stand outside the quotes.
    QTest::addRow("formula") << "=HYPERLINK(\"x\")" << true << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::addRow("plus") << "+1" << false << "'+1";
    QTest::addRow("minus") << "-cmd" << false << "'-cmd";
    QTest::addRow("at") << "@SUM" << false << "'@SUM";
    // A tab at the start gets the apostrophe but no quotes, while the carriage return in the next
    // row needs both, because it would also break the row.
    QTest::addRow("tab") << "\tx" << false << "'\tx";
    QTest::addRow("carriage return") << "\rx" << false << "\"'\rx\"";
    QTest::addRow("sign inside stays") << "a=b" << false << "a=b";
    // Only the very first character decides, so a blank before the equals sign leaves the text as
    // it is.
    QTest::addRow("leading space is no formula") << " =x" << false << " =x";
    QTest::addRow("comma, when needed") << "a,b" << false << "\"a,b\"";
    QTest::addRow("quote, always") << "5\" bag" << true << "\"5\"\" bag\"";
}

void TestCsvText::textField()
{
    QFETCH(QString, text);
    QFETCH(bool, always);
    QFETCH(QString, expected);
    QCOMPARE(csvTextField(text, always ? CsvQuoting::Always : CsvQuoting::WhenNeeded), expected);
}

void TestCsvText::splitLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("quoted comma") << "x,\"1,5\",y" << QStringList{"x", "1,5", "y"};
    // Quotes only switch the quoted state on and off and are dropped. Text after the closing quote
    // joins the same field, giving ab.
    QTest::addRow("quote inside word") << "\"a\"b" << QStringList{"ab"};
    // Each separator outside quotes starts a new field, so two commas give three fields, the last
    // one empty. By the same rule an empty line is one empty field.
    QTest::addRow("trailing comma") << "a,b," << QStringList{"a", "b", ""};
    QTest::addRow("empty line") << "" << QStringList{""};
    QTest::addRow("doubled quote") << "\"say \"\"hi\"\"\",z" << QStringList{"say \"hi\"", "z"};
    QTest::addRow("spaces kept") << " a , b " << QStringList{" a ", " b "};
    // A pair of quotes stands for one quote character only inside a quoted field. Outside, the
    // first opens and the second closes, and nothing is added.
    QTest::addRow("two quotes outside a quote") << "a\"\"b" << QStringList{"ab"};
    // After the opening quote and x, the next two quotes give one literal quote and the last one
    // closes the field.
    QTest::addRow("doubled quote closing a field") << "\"x\"\"\"" << QStringList{"x\""};
    // Without a closing quote the comma stays text and the rest of the line is one field; this is
    // accepted, not reported.
    QTest::addRow("quote never closed") << "\"a,b" << QStringList{"a,b"};
    QTest::addRow("separators in a row") << ",,x" << QStringList{"", "", "x"};
}

void TestCsvText::splitLineWithinLimits_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("maxFields");
    QTest::addColumn<int>("maxCellChars");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("fields at the limit") << "a,b,c" << 3 << 10 << false << "," << true << QStringList{"a", "b", "c"};
    // When a limit is exceeded the result is false and the list comes back empty, without the
    // fields read up to then.
    QTest::addRow("one field too many") << "a,b,c" << 2 << 10 << false << "," << false << QStringList{};
    QTest::addRow("a trailing separator is a field") << "a,b," << 2 << 10 << false << "," << false << QStringList{};
    // A cell limit of 0 still allows empty cells, and the empty line uses up the one field
    // allowed.
    QTest::addRow("an empty line is one field") << "" << 1 << 0 << false << "," << true << QStringList{""};
    QTest::addRow("no field allowed") << "" << 0 << 10 << false << "," << false << QStringList{};
    QTest::addRow("cell at the limit") << "abcd,e" << 2 << 4 << false << "," << true << QStringList{"abcd", "e"};
    QTest::addRow("cell one over") << "abcd,e" << 2 << 3 << false << "," << false << QStringList{};
    // No separator follows the last cell, so its length has to be checked at the end of the line
    // too.
    QTest::addRow("last cell one over") << "e,abcd" << 2 << 3 << false << "," << false << QStringList{};
    // The limit counts the cell as unquoted: a doubled quote is one character.
    QTest::addRow("unquoted cell at the limit") << "\"ab\"\"c\"" << 1 << 4 << false << "," << true
                                                << QStringList{"ab\"c"};
    QTest::addRow("unquoted cell one over") << "\"ab\"\"c\"" << 1 << 3 << false << "," << false << QStringList{};
    // The quoted comma counts as a character of its cell, not as a field: a,b is 3 characters,
    // just at the limit.
    QTest::addRow("quoted separator") << "\"a,b\",c" << 2 << 3 << false << "," << true << QStringList{"a,b", "c"};
    // Blanks count before the cell is trimmed.
    QTest::addRow("blanks count toward the limit") << " a ,b" << 2 << 2 << true << "," << false << QStringList{};
    // Each cell is 3 characters long with its blanks, so both fit the limit before trimming cuts
    // them to one.
    QTest::addRow("trimmed cells") << " a , b " << 2 << 3 << true << "," << true << QStringList{"a", "b"};
    // With a semicolon as separator the comma is ordinary text and needs no quotes.
    QTest::addRow("other separator") << "a;b,c" << 2 << 5 << false << ";" << true << QStringList{"a", "b,c"};
}

void TestCsvText::splitLineWithinLimits()
{
    QFETCH(QString, line);
    QFETCH(int, maxFields);
    QFETCH(int, maxCellChars);
    QFETCH(bool, trim);
    QFETCH(QString, separator);
    QFETCH(bool, ok);
    QFETCH(QStringList, expected);
    // The list starts with an old entry to show that the call replaces the content: on success by
    // the new fields alone, on failure by nothing.
    QStringList fields{"left over"};
    QCOMPARE(splitCsvLineWithin(line, CsvRowLimits{maxFields, maxCellChars}, trim, &fields, separator.at(0)), ok);
    QCOMPARE(fields, expected);
}

void TestCsvText::splitLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QCOMPARE(splitCsvLine(line), expected);
}

void TestCsvText::quotedFieldsSurviveSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("comma") << "a,b";
    // Three quotes are written as eight: each is doubled, and two more wrap the field.
    QTest::addRow("quotes") << "\"\"\"";
    QTest::addRow("line break") << "one\ntwo";
    QTest::addRow("leading blank") << " x";
}

void TestCsvText::quotedFieldsSurviveSplit()
{
    QFETCH(QString, text);
    // The second field shows whether the first was closed properly. A quote left open would
    // swallow the comma and "next" with it.
    const QString line = csvQuoteField(text) + QLatin1Char(',') + csvQuoteField(QStringLiteral("next"));
    QCOMPARE(splitCsvLine(line), (QStringList{text, QStringLiteral("next")}));
}

void TestCsvText::splitRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // A line break at the end closes the last row and does not start an empty one.
    QTest::addRow("lf") << "a\nb\n" << QStringList{"a", "b"};
    QTest::addRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    // An empty row in the middle is returned as an empty string, not skipped.
    QTest::addRow("blank rows kept") << "a\n\nb" << QStringList{"a", "", "b"};
    // A break inside quotes belongs to the row. Rows come back with their quotes still in place,
    // so that splitting into fields can follow.
    QTest::addRow("quoted line break") << "1,\"x\ny\",z\n2" << QStringList{"1,\"x\ny\",z", "2"};
    // The doubled quote must leave the quoted state as it was. Here the third quote in a row
    // closes the field, so the break after b ends the row.
    QTest::addRow("doubled quote then break") << "\"a\"\"\",b\nc" << QStringList{"\"a\"\"\",b", "c"};
    // An open quote turns every later break into text, so the whole rest becomes a single row.
    QTest::addRow("unterminated quote keeps rest") << "1,\"open\n2,3" << QStringList{"1,\"open\n2,3"};
}

void TestCsvText::splitRows()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(splitCsvRows(text), expected);
}

void TestCsvText::nonBlankUtf8Lines_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("expected");
    const QByteArray ideographicSpace("\xE3\x80\x80");
    QTest::addRow("empty") << QByteArray() << int(0);
    // All three line endings separate lines, giving a, b, c and d.
    QTest::addRow("lf, crlf and lone cr") << QByteArray("a\nb\r\nc\rd") << int(4);
    // The second line holds nothing but its line ending and the first only white space, so just
    // the line with x counts.
    QTest::addRow("ascii white space is blank") << QByteArray(" \t\v\f\n\r\n x \n") << int(1);
    QTest::addRow("control byte is not blank") << QByteArray("\x1F\n") << int(1);
    QTest::addRow("no-break space is blank") << QByteArray("\xC2\xA0\n\xC2\xA0x") << int(1);
    // The mark is dropped at the very start of the data only. The next two rows show it counting
    // as content once a line break or white space comes before it.
    QTest::addRow("leading byte-order mark is dropped") << QByteArray("\xEF\xBB\xBF \n") << int(0);
    QTest::addRow("byte-order mark inside is not blank") << QByteArray("\n\xEF\xBB\xBF") << int(1);
    QTest::addRow("byte-order mark after white space") << QByteArray("\xC2\xA0\xEF\xBB\xBF") << int(1);
    // An invalid byte decodes to the replacement character, which is not white space, so the line
    // counts.
    QTest::addRow("invalid byte is not blank") << QByteArray(" \xFF \n") << int(1);
    // The three-byte space is split by the line feed. Neither half is a whole character, so each
    // line holds a replacement character and both count.
    QTest::addRow("character cut at the line end") << QByteArray("\xE3\x80\n\x80") << int(2);
    // Long lines are decoded in pieces: a piece boundary inside a character
    // must not turn white space into a replacement character.
    QTest::addRow("white space across pieces") << ideographicSpace.repeated(3000) + "\n" << int(0);
    // 3000 spaces of 3 bytes make 9000 bytes before the x, which must still be found. The last
    // line is white space only, so the count is 1.
    QTest::addRow("text after pieces of white space")
        << ideographicSpace.repeated(3000) + "x\n" + ideographicSpace << int(1);
    // None of these 5000 bytes starts a character, so there is no character boundary to cut at;
    // the line must still count exactly once.
    QTest::addRow("run of continuation bytes") << QByteArray(" ") + QByteArray(5000, '\x80') << int(1);
}

void TestCsvText::nonBlankUtf8Lines()
{
    QFETCH(QByteArray, utf8);
    QFETCH(int, expected);
    // Counting on the decoded text is the yardstick: the version working on raw bytes has to agree
    // with it for each row.
    QCOMPARE(countNonBlankLines(QString::fromUtf8(utf8)), qsizetype(expected));
    QCOMPARE(countNonBlankUtf8Lines(utf8), qsizetype(expected));
}

void TestCsvText::decodedText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("badOffset");
    const int utf8 = int(CsvTextEncoding::Utf8);
    const int windows = int(CsvTextEncoding::Windows1252);
    const int unreadable = int(CsvTextEncoding::Unreadable);
    QTest::addRow("UTF-8 with its byte-order mark") << QByteArray("\xEF\xBB\xBFM\xC3\xBCller") << utf8
                                                    << QStringLiteral("M\u00fcller") << -1;
    // Only a leading mark is removed; further in it stays as U+FEFF.
    QTest::addRow("UTF-8 keeps a mark inside") << QByteArray("a\xEF\xBB\xBF") << utf8 << QStringLiteral("a\uFEFF")
                                               << -1;
    // Excel's ANSI CSV on a Western Windows: one byte a character, 0x80…0x9F as Windows-1252 has them.
    QTest::addRow("Windows-1252 umlauts") << QByteArray("M\xFCller, S\xF6hne & Co") << windows
                                          << QStringLiteral("M\u00fcller, S\u00f6hne & Co") << -1;
    // In Windows-1252 these bytes are printable characters, not control codes: 0x80 is the euro
    // sign and 0x96 the dash, for example.
    QTest::addRow("Windows-1252 euro, quotes and dash") << QByteArray("\x80 \x84Nord\x93 \x96 \x9F") << windows
                                                        << QStringLiteral("\u20ac \u201eNord\u201c \u2013 \u0178")
                                                        << -1;
    // Excel's "Unicode Text": UTF-16 after its byte-order mark, tabs between the fields.
    const int utf16le = int(CsvTextEncoding::Utf16LittleEndian);
    const int utf16be = int(CsvTextEncoding::Utf16BigEndian);
    const int damaged16 = int(CsvTextEncoding::UnreadableUtf16);
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end. It is 2 bytes of mark plus 14 characters of 2 bytes, 30 in all.
    QTest::addRow("UTF-16LE with its byte-order mark")
        << QByteArray("\xFF\xFEZ\0u\0t\0a\0t\0\t\0M\0\xFC\0l\0l\0e\0r\0\r\0\n\0", 30) << utf16le
        << QStringLiteral("Zutat\tM\u00fcller\r\n") << -1;
    QTest::addRow("UTF-16BE with its byte-order mark") << QByteArray("\xFE\xFF\0" "a\x20\xAC", 6) << utf16be
                                                       << QStringLiteral("a\u20ac") << -1;
    // The units are 0xD83D and 0xDE1F, low byte first, and together they make the one character
    // U+1F61F.
    QTest::addRow("UTF-16LE pair of surrogates") << QByteArray("\xFF\xFE\x3D\xD8\x1F\xDE", 6) << utf16le
                                                 << QStringLiteral("\U0001F61F") << -1;
    // The literal is split because a hex escape takes in all hex digits that follow, and the
    // letter a is one. After the mark and a whole character, the single byte at offset 4 is half a
    // unit.
    QTest::addRow("UTF-16LE cut in a character") << QByteArray("\xFF\xFE" "a\0b", 5) << damaged16 << QString() << 4;
    // 0xD83D at offset 4 needs a second surrogate after it but is followed by a plain b. The
    // offset is that of the surrogate, counted in bytes and including the mark.
    QTest::addRow("UTF-16LE lone surrogate") << QByteArray("\xFF\xFE" "a\0\x3D\xD8" "b\0", 8) << damaged16 << QString()
                                             << 4;
    // 0xFC at offset 1 rules out UTF-8 but is valid Windows-1252. The offset reported is 2, where
    // 0x81 has no character in Windows-1252 either.
    QTest::addRow("a byte neither reads") << QByteArray("M\xFC\x81ller") << unreadable << QString() << 2;
    QTest::addRow("0x9D is undefined too") << QByteArray("ok\xE9\x9D") << unreadable << QString() << 3;
}

void TestCsvText::decodedText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QFETCH(int, badOffset);
    // A text is preset to show that unreadable bytes leave the output empty instead of keeping
    // what was there.
    QString decoded = QStringLiteral("untouched");
    qsizetype bad = -1;
    QCOMPARE(int(decodeCsvText(bytes, &decoded, &bad)), encoding);
    QCOMPARE(decoded, text);
    QCOMPARE(int(bad), badOffset);
}

void TestCsvText::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addRow("point") << "2.5" << 2.5;
    QTest::addRow("spaces") << "  3.25 " << 3.25;
    QTest::addRow("word") << "abc" << 0.0;
    // The text has to be a number as a whole: 2,5 gives 0 and not the 2 in front of the comma.
    QTest::addRow("comma decimal is not a number") << "2,5" << 0.0;
    QTest::addRow("exponent") << "1e-3" << 0.001;
    // Qt's own conversion accepts nan and inf, so these need to be turned into 0 explicitly.
    QTest::addRow("nan") << "nan" << 0.0;
    QTest::addRow("infinity") << "inf" << 0.0;
    QTest::addRow("empty") << "" << 0.0;
}

void TestCsvText::numbers()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double actual = parseCsvNumber(text);
    // The tolerance is absolute, since a relative one means little for the rows that expect 0.
    QVERIFY2(qAbs(actual - expected) < 1e-12,
             qPrintable(QStringLiteral("got %1, expected %2").arg(actual).arg(expected)));
}

void TestCsvText::numbersIgnoreCommaDecimalLocale()
{
    // A default-constructed QLocale is the current default, so it has to be taken before
    // setDefault() replaces it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Everything is computed first and compared after the locale is restored. A failing QCOMPARE
    // returns from the function at once and would leave the German locale set for whatever runs
    // next.
    const QString written = formatCsvNumber(1234.5);
    const double read = parseCsvNumber(QStringLiteral("0.125"));
    const QString three = formatCsvNumber(3.0);
    const QString small = formatCsvNumber(0.1);
    QLocale::setDefault(previous);

    // German would write 1.234,5 here; the file format keeps the point and has no grouping.
    QCOMPARE(written, QStringLiteral("1234.5"));
    QCOMPARE(three, QStringLiteral("3"));
    QCOMPARE(small, QStringLiteral("0.1"));
    QCOMPARE(read, 0.125);
}

QTEST_GUILESS_MAIN(TestCsvText)
#include "TestCsvText.moc"
