/*
 * Pins down how unit words, pack amounts and prices turn into comparable numbers. Unit words are
 * folded to one spelling, amounts are converted to g, ml or unit, and a package price is divided
 * by the converted amount. Further tests cover the change between two prices and the reading of
 * pack sizes, price numbers and currency codes from text or JSON. Out parameters are seeded with
 * values that no row expects, so a test can tell a call that wrote its result from one that left
 * it alone.
 */
#include "prices/extraction/PackSizes.h"
#include "support/NearCompare.h"

#include <QJsonValue>
#include <QtTest>

#include <limits>

class TestPackSizes : public QObject
{
    Q_OBJECT

private slots:
    void normalizeUnit_data();
    void normalizeUnit();
    void unitFamilies();
    void toBaseUnit_data();
    void toBaseUnit();
    void packagePrice_data();
    void packagePrice();
    void packagePriceNeedsOutputs();
    void priceChange_data();
    void priceChange();
    void parsePackSize_data();
    void parsePackSize();
    void parsePriceNumber_data();
    void parsePriceNumber();
    void currencyCode();
};

void TestPackSizes::normalizeUnit_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("unit");
    // Outer blanks and letter case are dropped before the word is looked up.
    QTest::addRow("padded KG") << QStringLiteral(" KG ") << QStringLiteral("kg");
    QTest::addRow("Kilo") << QStringLiteral("Kilo") << QStringLiteral("kg");
    QTest::addRow("Litres") << QStringLiteral("Litres") << QStringLiteral("l");
    QTest::addRow("Pcs") << QStringLiteral("Pcs") << QStringLiteral("unit");
    QTest::addRow("count") << QStringLiteral("count") << QStringLiteral("unit");
    QTest::addRow("gms") << QStringLiteral("gms") << QStringLiteral("g");
    QTest::addRow("millilitres") << QStringLiteral("Millilitres") << QStringLiteral("ml");
    QTest::addRow("LBS") << QStringLiteral("LBS") << QStringLiteral("lb");
    QTest::addRow("Ounces") << QStringLiteral("Ounces") << QStringLiteral("oz");
    // A fluid ounce is no ounce: US and imperial differ, and neither weighs.
    QTest::addRow("fl oz unknown") << QStringLiteral("fl oz") << QStringLiteral("fl oz");
    // An unknown word stays as it is, so a price for it is an unsupported unit.
    QTest::addRow("Gramm unknown") << QStringLiteral("Gramm") << QStringLiteral("gramm");
    // Trimming and lower-casing apply to unknown words too, so "Box " comes back as "box".
    QTest::addRow("Box unknown") << QStringLiteral("Box ") << QStringLiteral("box");
    // Blank text gives an empty unit, not an unknown one. packagePrice depends on the difference:
    // a blank unit is a missing pack size, "box" an unsupported unit.
    QTest::addRow("blank") << QStringLiteral("   ") << QString();
}

void TestPackSizes::normalizeUnit()
{
    QFETCH(QString, word);
    QFETCH(QString, unit);
    QCOMPARE(normalizePackUnit(word), unit);
}

void TestPackSizes::unitFamilies()
{
    // The family checks take any known spelling, so callers need not normalize the word first.
    QVERIFY(isMassPackUnit(QStringLiteral("Kilo")));
    QVERIFY(isVolumePackUnit(QStringLiteral("litre")));
    QVERIFY(isCountPackUnit(QStringLiteral("pieces")));
    QVERIFY(!isMassPackUnit(QStringLiteral("ml")));
    QVERIFY(isMassPackUnit(QStringLiteral("lbs")) && isMassPackUnit(QStringLiteral("oz")));
    // Comparable means of the same family, not the same unit: ounces and grams both weigh and
    // share the base unit g.
    QVERIFY(packUnitsComparable(QStringLiteral("oz"), QStringLiteral("g")));
    QVERIFY(!packUnitsComparable(QStringLiteral("oz"), QStringLiteral("ml")));
    QVERIFY(packUnitsComparable(QStringLiteral("g"), QStringLiteral("kg")));
    QVERIFY(packUnitsComparable(QStringLiteral("pcs"), QStringLiteral("unit")));
    QVERIFY(!packUnitsComparable(QStringLiteral("ml"), QStringLiteral("kg")));
    // A unit without a family is not comparable even with itself, since one box says nothing about
    // the content of another.
    QVERIFY(!packUnitsComparable(QStringLiteral("box"), QStringLiteral("box")));
}

void TestPackSizes::toBaseUnit_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("baseAmount");
    QTest::addColumn<QString>("baseUnit");
    QTest::addRow("1.5 kg") << 1.5 << QStringLiteral("kg") << true << 1500.0 << QStringLiteral("g");
    QTest::addRow("0.75 l") << 0.75 << QStringLiteral("l") << true << 750.0 << QStringLiteral("ml");
    // 1 lb = 0.45359237 kg by the 1959 agreement, 1 oz = 1/16 lb.
    QTest::addRow("2 lb") << 2.0 << QStringLiteral("lb") << true << 907.18474 << QStringLiteral("g");
    // 750 oz are 46.875 lb, and 46.875 times 453.59237 g gives 21262.14234375 g.
    QTest::addRow("750 oz") << 750.0 << QStringLiteral("oz") << true << 21262.14234375 << QStringLiteral("g");
    QTest::addRow("10 pcs") << 10.0 << QStringLiteral("pcs") << true << 10.0 << QStringLiteral("unit");
    // Zero is refused even for a known unit, because the result serves as a divisor for the price.
    QTest::addRow("0 kg") << 0.0 << QStringLiteral("kg") << false << 0.0 << QString();
    QTest::addRow("5 box") << 5.0 << QStringLiteral("box") << false << 0.0 << QString();
    QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << QStringLiteral("g") << false << 0.0
                              << QString();
}

void TestPackSizes::toBaseUnit()
{
    QFETCH(double, amount);
    QFETCH(QString, unit);
    QFETCH(bool, ok);
    QFETCH(double, baseAmount);
    QFETCH(QString, baseUnit);
    // Both seeds must survive a failed call, so a caller may keep earlier values in these
    // variables.
    double outAmount = -1.0;
    QString outUnit = QStringLiteral("untouched");
    QCOMPARE(packAmountToBaseUnit(amount, unit, &outAmount, &outUnit), ok);
    if (ok) {
        QVN_COMPARE_NEAR(outAmount, baseAmount, 1e-9);
        QCOMPARE(outUnit, baseUnit);
    } else {
        QCOMPARE(outAmount, -1.0);
        QCOMPARE(outUnit, QStringLiteral("untouched"));
    }
}

void TestPackSizes::packagePrice_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("perBase");
    QTest::addColumn<QString>("baseUnit");
    QTest::addColumn<QString>("error");
    // 12.5 for 1 kg is 12.5 / 1000 g = 0.0125 per gram.
    QTest::addRow("12.5 per kg") << 12.5 << 1.0 << QStringLiteral("kg") << true << 0.0125 << QStringLiteral("g")
                                 << QString();
    // A price of zero is valid and gives zero per gram; the price is refused below zero or when it
    // is not a number.
    QTest::addRow("free 500 g") << 0.0 << 500.0 << QStringLiteral("g") << true << 0.0 << QStringLiteral("g")
                                << QString();
    QTest::addRow("negative") << -1.0 << 1.0 << QStringLiteral("kg") << false << 0.0 << QString()
                              << QStringLiteral("INVALID_PACKAGE_PRICE");
    // NaN compares false with everything, so a plain test for a price below zero would let it
    // through.
    QTest::addRow("nan") << std::numeric_limits<double>::quiet_NaN() << 1.0 << QStringLiteral("kg") << false << 0.0
                         << QString() << QStringLiteral("INVALID_PACKAGE_PRICE");
    // The amount is fine here and the unit is what fails, hence a different error from the rows
    // below.
    QTest::addRow("box") << 10.0 << 5.0 << QStringLiteral("box") << false << 0.0 << QString()
                         << QStringLiteral("UNSUPPORTED_PACK_UNIT");
    QTest::addRow("0 kg") << 10.0 << 0.0 << QStringLiteral("kg") << false << 0.0 << QString()
                          << QStringLiteral("MISSING_PACK_SIZE");
    QTest::addRow("blank unit") << 10.0 << 5.0 << QStringLiteral(" ") << false << 0.0 << QString()
                                << QStringLiteral("MISSING_PACK_SIZE");
    // The amount is above zero but so small that the price would come to 1e16 per gram; it is
    // reported like a missing size.
    QTest::addRow("tiny pack") << 10.0 << 1e-15 << QStringLiteral("g") << false << 0.0 << QString()
                               << QStringLiteral("MISSING_PACK_SIZE");
    // Pieces have no smaller unit, so 4.5 for 10 pieces is 0.45 per unit.
    QTest::addRow("per piece") << 4.5 << 10.0 << QStringLiteral("pcs") << true << 0.45 << QStringLiteral("unit")
                               << QString();
}

void TestPackSizes::packagePrice()
{
    QFETCH(double, price);
    QFETCH(double, amount);
    QFETCH(QString, unit);
    QFETCH(bool, ok);
    QFETCH(double, perBase);
    QFETCH(QString, baseUnit);
    QFETCH(QString, error);
    double outPrice = -7.0;
    QString outUnit;
    // Successful rows expect an empty error, so the call must clear what an earlier one left in
    // the string.
    QString outError = QStringLiteral("stale");
    QCOMPARE(normalizePackagePrice(price, amount, unit, &outPrice, &outUnit, &outError), ok);
    QCOMPARE(outError, error);
    if (ok) {
        QVN_COMPARE_NEAR(outPrice, perBase, 1e-12);
        QCOMPARE(outUnit, baseUnit);
    } else {
        // On failure the price keeps its seed, so a refused package cannot pass for one that costs
        // nothing.
        QCOMPARE(outPrice, -7.0);
    }
}

void TestPackSizes::packagePriceNeedsOutputs()
{
    QString error = QStringLiteral("untouched");
    QString unit;
    // The price of -1 would give INVALID_PACKAGE_PRICE, yet the error stays untouched: the missing
    // output is noticed first and reported by the return value alone.
    QVERIFY(!normalizePackagePrice(-1.0, 1.0, QStringLiteral("kg"), nullptr, &unit, &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    double price = 0.0;
    // The error argument may be left out, unlike the price output.
    QVERIFY(normalizePackagePrice(10.0, 1.0, QStringLiteral("l"), &price, &unit));
    QCOMPARE(unit, QStringLiteral("ml"));
}

void TestPackSizes::priceChange_data()
{
    QTest::addColumn<double>("oldPrice");
    QTest::addColumn<double>("newPrice");
    QTest::addColumn<double>("difference");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("valid");
    // The percentage is taken from the old price: 2 / 10 is 20, and a fall from 10 to 7.5 is -2.5
    // / 10, so -25.
    QTest::addRow("rise") << 10.0 << 12.0 << 2.0 << 20.0 << true;
    QTest::addRow("fall") << 10.0 << 7.5 << -2.5 << -25.0 << true;
    // No percentage exists from an old price of zero. The difference is still given, the
    // percentage is 0 and the flag is false, so callers must look at the flag before showing the
    // 0.
    QTest::addRow("from zero") << 0.0 << 5.0 << 5.0 << 0.0 << false;
    QTest::addRow("not finite") << 10.0 << std::numeric_limits<double>::infinity()
                                << std::numeric_limits<double>::infinity() << 0.0 << false;
}

void TestPackSizes::priceChange()
{
    QFETCH(double, oldPrice);
    QFETCH(double, newPrice);
    QFETCH(double, difference);
    QFETCH(double, percent);
    QFETCH(bool, valid);
    double outDifference = 0.0;
    double outPercent = 99.0;
    // Seeded with the opposite of the expected flag, so a call that never sets it fails in every
    // row.
    bool outValid = !valid;
    computePriceChange(oldPrice, newPrice, &outDifference, &outPercent, &outValid);
    // QCOMPARE takes two equal infinities as equal, which the "not finite" row needs; a tolerance
    // check would subtract them and get NaN.
    QCOMPARE(outDifference, difference);
    QVN_COMPARE_NEAR(outPercent, percent, 1e-9);
    QCOMPARE(outValid, valid);
}

void TestPackSizes::parsePackSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addRow("glued kg") << QStringLiteral("Boilie Mix 1kg") << true << 1.0 << QStringLiteral("kg");
    QTest::addRow("comma litre") << QStringLiteral("Liquid 0,75 L") << true << 0.75 << QStringLiteral("l");
    // A point followed by exactly three digits groups thousands, so "1.000" is 1000, while "1.5"
    // and "1.0000" keep the point as a decimal sign.
    QTest::addRow("thousands point") << QStringLiteral("1.000 g") << true << 1000.0 << QStringLiteral("g");
    // A comma before three digits is still a decimal sign, so "1,000 g" is 1 g and not 1000 g.
    QTest::addRow("comma is decimal") << QStringLiteral("1,000 g") << true << 1.0 << QStringLiteral("g");
    QTest::addRow("decimal point") << QStringLiteral("1.5 kg") << true << 1.5 << QStringLiteral("kg");
    // The grouping rule ignores the unit: "12.500 kg" is read as 12500 kg, not as twelve and a
    // half.
    QTest::addRow("thousands kg") << QStringLiteral("12.500 kg") << true << 12500.0 << QStringLiteral("kg");
    QTest::addRow("four decimals") << QStringLiteral("1.0000 g") << true << 1.0 << QStringLiteral("g");
    // The size of a single pack is returned; the factor 2 is dropped and not multiplied in.
    QTest::addRow("multipack") << QStringLiteral("2 x 500 g") << true << 500.0 << QStringLiteral("g");
    // The 5 follows a letter directly, so no number starts there, and "2x" is no size either.
    QTest::addRow("no boundary") << QStringLiteral("2x500g") << false << 0.0 << QString();
    // A size with a slash directly before or after it is not taken, so neither half of this text
    // counts. In the "price before" row a blank stands between slash and number, and the size is
    // read.
    QTest::addRow("slash after") << QStringLiteral("1kg/5kg") << false << 0.0 << QString();
    QTest::addRow("at end") << QStringLiteral("Pellets 1 kg") << true << 1.0 << QStringLiteral("kg");
    QTest::addRow("zero") << QStringLiteral("0 g") << false << 0.0 << QString();
    // The unit must be a whole word: the "G" of "Gramm" does not count as grams.
    QTest::addRow("German word") << QStringLiteral("250 Gramm") << false << 0.0 << QString();
    QTest::addRow("Stueck") << QStringLiteral("10 Stück") << false << 0.0 << QString();
    // A number with a word that is no unit does not end the search; it goes on to "1kg".
    QTest::addRow("mm then kg") << QStringLiteral("20mm 1kg") << true << 1.0 << QStringLiteral("kg");
    QTest::addRow("price after slash") << QStringLiteral("1 kg/12,90 €") << false << 0.0 << QString();
    QTest::addRow("price before") << QStringLiteral("12,90 € / 1 kg") << true << 1.0 << QStringLiteral("kg");
    QTest::addRow("pieces") << QStringLiteral("Pop-ups 10 pcs") << true << 10.0 << QStringLiteral("unit");
    QTest::addRow("blank") << QStringLiteral("   ") << false << 0.0 << QString();
}

void TestPackSizes::parsePackSize()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, amount);
    QFETCH(QString, unit);
    double outAmount = -1.0;
    QString outUnit = QStringLiteral("untouched");
    QCOMPARE(SupplierPriceExtraction::parsePackSize(text, &outAmount, &outUnit), ok);
    if (ok) {
        QVN_COMPARE_NEAR(outAmount, amount, 1e-9);
        QCOMPARE(outUnit, unit);
    } else {
        QCOMPARE(outAmount, -1.0);
        QCOMPARE(outUnit, QStringLiteral("untouched"));
    }
}

void TestPackSizes::parsePriceNumber_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("number");
    QTest::addRow("number") << QJsonValue(12.9) << true << 12.9;
    // A JSON number passes through with its sign; refusing negative prices is left to later steps
    // such as normalizePackagePrice.
    QTest::addRow("negative number") << QJsonValue(-3.0) << true << -3.0;
    QTest::addRow("comma and sign") << QJsonValue(QStringLiteral("12,90 €")) << true << 12.9;
    QTest::addRow("code before") << QJsonValue(QStringLiteral(" EUR 1299.00 ")) << true << 1299.0;
    // With both a point and a comma the text is refused and gives 0, instead of being read as
    // 1.299 or 1299.
    QTest::addRow("grouped German") << QJsonValue(QStringLiteral("1.299,00")) << false << 0.0;
    QTest::addRow("empty") << QJsonValue(QString()) << false << 0.0;
    // A boolean is not turned into 1.
    QTest::addRow("boolean") << QJsonValue(true) << false << 0.0;
    QTest::addRow("null") << QJsonValue(QJsonValue::Null) << false << 0.0;
}

void TestPackSizes::parsePriceNumber()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, ok);
    QFETCH(double, number);
    bool outOk = !ok;
    // This call also writes outOk, so it has to stay ahead of the check on the flag.
    QVN_COMPARE_NEAR(SupplierPriceExtraction::parsePriceNumber(value, &outOk), number, 1e-9);
    QCOMPARE(outOk, ok);
}

void TestPackSizes::currencyCode()
{
    // Text is trimmed and upper-cased; a JSON number or null gives an empty code.
    QCOMPARE(SupplierPriceExtraction::currencyCodeFromJson(QJsonValue(QStringLiteral(" eur "))), QStringLiteral("EUR"));
    QCOMPARE(SupplierPriceExtraction::currencyCodeFromJson(QJsonValue(978)), QString());
    QCOMPARE(SupplierPriceExtraction::currencyCodeFromJson(QJsonValue(QJsonValue::Null)), QString());
}

QTEST_GUILESS_MAIN(TestPackSizes)
#include "TestPackSizes.moc"
