/*
 * Checks readTypedDecimal, which reads typed text under a given QLocale and returns a status, a
 * value and, for ambiguous text, two candidate readings. Rows give locale, text, status and value;
 * readings() compares the value only for Ok and the candidates only for Ambiguous.
 */
#include "core/TypedDecimal.h"

#include <QtTest>

Q_DECLARE_METATYPE(TypedDecimal::Status)

class TestTypedDecimal : public QObject
{
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
};

void TestTypedDecimal::readings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TypedDecimal::Status>("status");
    // Rows whose status is not Ok carry 0.0 as a filler that is not compared.
    QTest::addColumn<double>("value");
    using S = TypedDecimal::Status;

    // A German system locale under an English interface: the point people type is a decimal mark.
    QTest::addRow("de: 1.5") << "de_DE" << "1.5" << S::Ok << 1.5;
    QTest::addRow("de: 2,5") << "de_DE" << "2,5" << S::Ok << 2.5;
    // A group has three digits, so a single digit after the point leaves only the decimal reading,
    // even in German.
    QTest::addRow("de: 152.5") << "de_DE" << "152.5" << S::Ok << 152.5;
    QTest::addRow("de: 12.25") << "de_DE" << "12.25" << S::Ok << 12.25;
    QTest::addRow("de: 4") << "de_DE" << "4" << S::Ok << 4.0;
    // One and a half, or fifteen hundred: refused, never guessed.
    QTest::addRow("de: 1.500 reads two ways") << "de_DE" << "1.500" << S::Ambiguous << 0.0;
    QTest::addRow("de: 1,500 is the decimal comma") << "de_DE" << "1,500" << S::Ok << 1.5;
    QTest::addRow("de: both marks") << "de_DE" << "1.234,5" << S::Ok << 1234.5;
    // A number has at most one decimal mark, so two points can only separate groups.
    QTest::addRow("de: two groups") << "de_DE" << "1.234.567" << S::Ok << 1234567.0;
    QTest::addRow("en: 1,500 reads two ways") << "en_US" << "1,500" << S::Ambiguous << 0.0;
    QTest::addRow("en: 1.500") << "en_US" << "1.500" << S::Ok << 1.5;
    QTest::addRow("en: 2,5") << "en_US" << "2,5" << S::Ok << 2.5;
    QTest::addRow("en: both marks") << "en_US" << "1,234.5" << S::Ok << 1234.5;
    QTest::addRow("fr: 1.5") << "fr_FR" << "1.5" << S::Ok << 1.5;
    QTest::addRow("empty") << "de_DE" << "  " << S::Empty << 0.0;
    QTest::addRow("letters") << "de_DE" << "1.5kg" << S::NotANumber << 0.0;
    QTest::addRow("negative") << "de_DE" << "-1.5" << S::NotANumber << 0.0;
    QTest::addRow("exponent") << "en_US" << "1e3" << S::NotANumber << 0.0;
}

void TestTypedDecimal::readings()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(TypedDecimal::Status, status);
    QFETCH(double, value);
    const TypedDecimal read = readTypedDecimal(typed, QLocale(locale));
    QCOMPARE(read.status, status);
    if (status == TypedDecimal::Status::Ok)
        QVERIFY2(qAbs(read.value - value) < 1e-12, qPrintable(QStringLiteral("%1 read as %2").arg(typed).arg(read.value)));
    // Both ambiguous rows use the digits 1500, so the readings are fixed here. An ambiguous row
    // with other digits would need its own expected values.
    if (status == TypedDecimal::Status::Ambiguous) {
        QCOMPARE(read.decimalReading, 1.5);
        QCOMPARE(read.groupedReading, 1500.0);
    }
}

QTEST_GUILESS_MAIN(TestTypedDecimal)
#include "TestTypedDecimal.moc"
