/*
 * Checks how text becomes a number when point and comma can each be the decimal sign or a
 * digit-group sign. One table reads typed text under a locale's convention, one reads file cells
 * under a given decimal sign, and one first gathers evidence from a column's cells and reads under
 * the convention drawn from it. All three end in readNumber, whose result is a status: Ok with a
 * value, Ambiguous with two candidate readings, or a refusal.
 */
#include "core/NumberReader.h"

#include <QtTest>

// The nested enum has to be a Qt meta type to serve as a table column.
Q_DECLARE_METATYPE(NumberReading::Status)

class TestNumberReader : public QObject
{
    Q_OBJECT
private slots:
    void typed_data();
    void typed();
    void fileColumn_data();
    void fileColumn();
    void columnEvidence_data();
    void columnEvidence();
};

void TestNumberReader::typed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NumberReading::Status>("status");
    // The value is compared only in Ok rows and the two readings only in Ambiguous rows; elsewhere
    // the 0.0 entries are fillers that no check looks at.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("decimalReading");
    QTest::addColumn<double>("groupedReading");
    using S = NumberReading::Status;
    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    const QString fr = QStringLiteral("fr_FR");
    const QString c = QStringLiteral("C");

    // A leading 0 before a sign is never a group of thousands, in either language.
    QTest::addRow("en: 0,125") << en << "0,125" << S::Ok << 0.125 << 0.0 << 0.0;
    QTest::addRow("en: 0.125") << en << "0.125" << S::Ok << 0.125 << 0.0 << 0.0;
    QTest::addRow("de: 0.125") << de << "0.125" << S::Ok << 0.125 << 0.0 << 0.0;
    QTest::addRow("de: 0,125") << de << "0,125" << S::Ok << 0.125 << 0.0 << 0.0;
    QTest::addRow("de: 0,004") << de << "0,004" << S::Ok << 0.004 << 0.0 << 0.0;
    // No digit stands before the comma, so it cannot close a group and is the decimal sign even in
    // English.
    QTest::addRow("en: ,125") << en << ",125" << S::Ok << 0.125 << 0.0 << 0.0;
    // One sign before other than three digits can only be the decimal sign.
    QTest::addRow("en: 12,5") << en << "12,5" << S::Ok << 12.5 << 0.0 << 0.0;
    QTest::addRow("de: 12.5") << de << "12.5" << S::Ok << 12.5 << 0.0 << 0.0;
    QTest::addRow("de: 12.25") << de << "12.25" << S::Ok << 12.25 << 0.0 << 0.0;
    QTest::addRow("de: 1234.567: a first group has three digits at most") << de << "1234.567" << S::Ok << 1234.567
                                                                          << 0.0 << 0.0;
    // The interface language's own decimal sign before three digits reads as it.
    QTest::addRow("en: 1.250") << en << "1.250" << S::Ok << 1.25 << 0.0 << 0.0;
    QTest::addRow("de: 1,250") << de << "1,250" << S::Ok << 1.25 << 0.0 << 0.0;
    QTest::addRow("C: 1.250") << c << "1.250" << S::Ok << 1.25 << 0.0 << 0.0;
    // Its digit-group sign before three digits reads two ways: refused with both readings.
    QTest::addRow("en: 1,250 reads two ways") << en << "1,250" << S::Ambiguous << 0.0 << 1.25 << 1250.0;
    QTest::addRow("de: 1.500 reads two ways") << de << "1.500" << S::Ambiguous << 0.0 << 1.5 << 1500.0;
    QTest::addRow("C: 1,250 reads two ways") << c << "1,250" << S::Ambiguous << 0.0 << 1.25 << 1250.0;
    // French groups with a blank, not a point, yet this form is still refused: the doubt arises
    // because the point is not the French decimal sign.
    QTest::addRow("fr: 2.500 reads two ways") << fr << "2.500" << S::Ambiguous << 0.0 << 2.5 << 2500.0;
    // The sign applies to both readings.
    QTest::addRow("en: -1,250 reads two ways") << en << "-1,250" << S::Ambiguous << 0.0 << -1.25 << -1250.0;
    // A first group of three digits groups as well as one of one or two.
    QTest::addRow("en: 250,000 reads two ways") << en << "250,000" << S::Ambiguous << 0.0 << 250.0 << 250000.0;
    QTest::addRow("de: 100.000 reads two ways") << de << "100.000" << S::Ambiguous << 0.0 << 100.0 << 100000.0;
    // Both signs: the last one is the decimal sign, whatever the language.
    QTest::addRow("en: 1,234.5") << en << "1,234.5" << S::Ok << 1234.5 << 0.0 << 0.0;
    // The comma comes last, so it is the decimal sign although English groups with it; the point
    // then groups 234, which gives 1234.5.
    QTest::addRow("en: 1.234,5") << en << "1.234,5" << S::Ok << 1234.5 << 0.0 << 0.0;
    QTest::addRow("de: 1.234,5") << de << "1.234,5" << S::Ok << 1234.5 << 0.0 << 0.0;
    QTest::addRow("de: 3,000.0") << de << "3,000.0" << S::Ok << 3000.0 << 0.0 << 0.0;
    // A number has one decimal sign at most, so a repeated point can only group, and no second
    // kind of sign is needed to settle it.
    QTest::addRow("de: 1.234.567") << de << "1.234.567" << S::Ok << 1234567.0 << 0.0 << 0.0;
    QTest::addRow("en: 1,234,567.25") << en << "1,234,567.25" << S::Ok << 1234567.25 << 0.0 << 0.0;
    // Blanks group digits, and only in threes.
    QTest::addRow("de: 1 234,5") << de << "1 234,5" << S::Ok << 1234.5 << 0.0 << 0.0;
    // Written as an escape because the character looks like an ordinary blank in the source.
    QTest::addRow("fr: 2 500,25 (narrow no-break space)") << fr << QStringLiteral("2\u202F500,25") << S::Ok << 2500.25
                                                          << 0.0 << 0.0;
    QTest::addRow("de: 1\u00A0234 (no-break space)") << de << QStringLiteral("1\u00A0234") << S::Ok << 1234.0 << 0.0
                                                     << 0.0;
    QTest::addRow("en: 99 999") << en << "99 999" << S::Ok << 99999.0 << 0.0 << 0.0;
    // The apostrophe groups under de_DE too; no Swiss locale is needed.
    QTest::addRow("de: 1'234,5 (Swiss)") << de << "1'234,5" << S::Ok << 1234.5 << 0.0 << 0.0;
    // Refused rather than read as 125 or 12.5, because the last group has a single digit.
    QTest::addRow("en: 12 5 is no number") << en << "12 5" << S::NotANumber << 0.0 << 0.0 << 0.0;
    QTest::addRow("en: 1 2345 is no number") << en << "1 2345" << S::NotANumber << 0.0 << 0.0 << 0.0;
    // A minus is kept so that its caller refuses it as below zero.
    QTest::addRow("en: -10") << en << "-10" << S::Ok << -10.0 << 0.0 << 0.0;
    // U+2212 is a different character from the hyphen on the keyboard and has to count as a minus
    // as well.
    QTest::addRow("de: typographic minus") << de << QStringLiteral("\u22122,5") << S::Ok << -2.5 << 0.0 << 0.0;
    QTest::addRow("en: plain") << en << "  80 " << S::Ok << 80.0 << 0.0 << 0.0;
    QTest::addRow("en: trailing point") << en << "5." << S::Ok << 5.0 << 0.0 << 0.0;
    // Nothing but blanks has its own status, so a caller can tell a field left empty from one that
    // cannot be read.
    QTest::addRow("en: empty") << en << "  " << S::Empty << 0.0 << 0.0 << 0.0;
    QTest::addRow("en: abc") << en << "abc" << S::NotANumber << 0.0 << 0.0 << 0.0;
    QTest::addRow("en: unit glued") << en << "1.5kg" << S::NotANumber << 0.0 << 0.0 << 0.0;
    // The repeated comma has to be a group sign, but then 2 and 5 are groups of one digit.
    QTest::addRow("en: two decimal signs") << en << "1,2,5" << S::NotANumber << 0.0 << 0.0 << 0.0;
    QTest::addRow("de: decimal sign twice with a group") << de << "1.2,3,4" << S::NotANumber << 0.0 << 0.0 << 0.0;
    // With the last sign as decimal sign, the point would have to group a single 5; with the point
    // as decimal sign, a group would follow it. Neither holds.
    QTest::addRow("en: group after the decimal sign") << en << "1.5,000" << S::NotANumber << 0.0 << 0.0 << 0.0;
    // The last group, 456, is complete, but the 23 before it has only two digits.
    QTest::addRow("en: short group") << en << "1,23,456.5" << S::NotANumber << 0.0 << 0.0 << 0.0;
    // The point comes last and is the decimal sign, so the comma must group, and a first group
    // cannot be 0. Without the ".5" the same text reads as 0.125.
    QTest::addRow("en: group starting with 0") << en << "0,125.5" << S::NotANumber << 0.0 << 0.0 << 0.0;
    QTest::addRow("en: two signs in a row") << en << "1..5" << S::NotANumber << 0.0 << 0.0 << 0.0;
    QTest::addRow("en: a sign alone") << en << "." << S::NotANumber << 0.0 << 0.0 << 0.0;
    QTest::addRow("en: a minus alone") << en << "-" << S::NotANumber << 0.0 << 0.0 << 0.0;
    QTest::addRow("en: inf") << en << "inf" << S::NotANumber << 0.0 << 0.0 << 0.0;
    // Exponents are refused in typed text but accepted in file cells, as the fileColumn rows show.
    QTest::addRow("en: nobody types an exponent") << en << "1e3" << S::NotANumber << 0.0 << 0.0 << 0.0;
}

void TestNumberReader::typed()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(NumberReading::Status, status);
    QFETCH(double, value);
    QFETCH(double, decimalReading);
    QFETCH(double, groupedReading);
    const NumberReading read = readNumber(typed, typedNumberConvention(QLocale(locale)));
    QCOMPARE(read.status, status);
    // Compared with == because QCOMPARE is fuzzy for doubles; a reading that is off in its last
    // bits has to fail.
    if (status == NumberReading::Status::Ok)
        QVERIFY2(read.value == value, qPrintable(QStringLiteral("%1 read as %2, not %3").arg(typed).arg(read.value).arg(value)));
    if (status == NumberReading::Status::Ambiguous) {
        QCOMPARE(read.decimalReading, decimalReading);
        QCOMPARE(read.groupedReading, groupedReading);
    }
}

void TestNumberReader::fileColumn_data()
{
    QTest::addColumn<QString>("decimalSign");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    // A settled column reads the two-way form by its sign.
    QTest::addRow(", column: 1.500") << "," << "1.500" << true << 1500.0;
    QTest::addRow(", column: 3.000") << "," << "3.000" << true << 3000.0;
    QTest::addRow(", column: 1,500") << "," << "1,500" << true << 1.5;
    QTest::addRow(". column: 1.500") << "." << "1.500" << true << 1.5;
    QTest::addRow(". column: 1,000") << "." << "1,000" << true << 1000.0;
    // A cell's own form still wins over its column's sign.
    QTest::addRow(". column: 4,50") << "." << "4,50" << true << 4.5;
    // The point comes last, so the cell itself shows a decimal point and the column's comma is
    // overruled.
    QTest::addRow(", column: 3,000.0") << "," << "3,000.0" << true << 3000.0;
    // A group cannot start with 0, so the point is the decimal sign even in a comma column.
    QTest::addRow(", column: 0.125") << "," << "0.125" << true << 0.125;
    // What Python and spreadsheets write for small numbers.
    QTest::addRow(". column: 1e-05") << "." << "1e-05" << true << 1e-05;
    QTest::addRow(". column: 4.5E+3") << "." << "4.5E+3" << true << 4500.0;
    // The exponent is well formed, but the result is beyond the range of a double, so the cell is
    // refused instead of read as infinity.
    QTest::addRow(". column: 1e999 overflows") << "." << "1e999" << false << 0.0;
    // Digits are needed on both sides of the e: here the ones before it are absent, in the next
    // row the ones after it.
    QTest::addRow(". column: e5") << "." << "e5" << false << 0.0;
    QTest::addRow(". column: 1e") << "." << "1e" << false << 0.0;
    QTest::addRow(". column: 1e5x") << "." << "1e5x" << false << 0.0;
}

void TestNumberReader::fileColumn()
{
    QFETCH(QString, decimalSign);
    QFETCH(QString, cell);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // Only the first character is used, so the column must never hold an empty string.
    const NumberReading read = readNumber(cell, fileNumberConvention(decimalSign.at(0)));
    QCOMPARE(read.ok(), ok);
    if (ok)
        QVERIFY2(read.value == value, qPrintable(QStringLiteral("%1 read as %2").arg(cell).arg(read.value)));
}

void TestNumberReader::columnEvidence_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<NumberReading::Status>("status");
    QTest::addColumn<double>("value");
    using S = NumberReading::Status;

    // "4,50" has two digits after its comma, which makes the comma the decimal sign. The point in
    // "1.500" then groups, giving 1500, and the "." fallback is not used.
    QTest::addRow("decimal commas make 1.500 a thousand and a half")
        << QStringList{"4,50", "1.500", "12"} << "." << "1.500" << S::Ok << 1500.0;
    QTest::addRow("decimal points make 1.500 one and a half")
        << QStringList{"4.5", "1.500"} << "," << "1.500" << S::Ok << 1.5;
    // In "3,000.0" the last sign is the point, so commas group in this column and "1,000" is 1000
    // despite the comma fallback.
    QTest::addRow("a comma before a point makes 1,000 a thousand")
        << QStringList{"3,000.0", "1,000"} << "," << "1,000" << S::Ok << 1000.0;
    QTest::addRow("repeated points are groups: the decimal sign is the comma")
        << QStringList{"1.234.567", "2.500"} << "." << "2.500" << S::Ok << 2500.0;
    // Both signed cells read two ways and 7 has no sign, so the fallback comma decides and the
    // point groups.
    QTest::addRow("nothing settles it: the fallback reads")
        << QStringList{"1.500", "3.000", "7"} << "," << "1.500" << S::Ok << 1500.0;
    // A cell that is no number gives no evidence either way.
    QTest::addRow("nothing settles it, point fallback")
        << QStringList{"1.500", "abc"} << "." << "1.500" << S::Ok << 1.5;
    // "4,50" speaks for the comma and "2.25" for the point. The fallback does not break such a
    // tie, it only stands in when there is no evidence at all.
    QTest::addRow("both signs shown: a two-way cell is refused")
        << QStringList{"4,50", "2.25", "1.500"} << "," << "1.500" << S::Ambiguous << 0.0;
    QTest::addRow("both signs shown: a settled cell still reads")
        << QStringList{"4,50", "2.25"} << "," << "2.25" << S::Ok << 2.25;
}

void TestNumberReader::columnEvidence()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, fallback);
    QFETCH(QString, cell);
    QFETCH(NumberReading::Status, status);
    QFETCH(double, value);
    NumberColumnEvidence evidence;
    for (const QString &text : cells)
        evidence.add(text);
    // The convention is asked for after the whole column was added, since a late cell can settle,
    // or contradict, what the earlier ones showed.
    const NumberReading read = readNumber(cell, evidence.convention(fallback.at(0)));
    QCOMPARE(read.status, status);
    if (status == NumberReading::Status::Ok)
        QVERIFY2(read.value == value, qPrintable(QStringLiteral("%1 read as %2").arg(cell).arg(read.value)));
}

QTEST_GUILESS_MAIN(TestNumberReader)
#include "TestNumberReader.moc"
