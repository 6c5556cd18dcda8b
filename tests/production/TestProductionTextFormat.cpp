/*
 * Holds productionFixedText to the output of QString::number(value, 'f', decimals), and
 * ProductionThreePlaceText::fill to that of the three-argument QString::arg. Qt is thus the
 * reference for both, and a difference in a single character fails. The numbers are checked twice:
 * on chosen rows with ties, carries and special values, then on a long generated run. The place
 * texts cover odd markers as well as inserted values that look like markers themselves.
 */
#include "production/ProductionTextFormat.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

class TestProductionTextFormat : public QObject
{
    Q_OBJECT
private slots:
    void fixedAsQt_data();
    void fixedAsQt();
    void fixedAsQtOnGeneratedAmounts();
    void placesAsArg_data();
    void placesAsArg();
};

void TestProductionTextFormat::fixedAsQt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // Worked out by hand: the exact value rounded, a tie away from zero.
    QTest::addRow("221 g") << 221.0 << 1 << "221.0";
    QTest::addRow("a quarter gram rounds up") << 0.25 << 1 << "0.3";
    QTest::addRow("three quarters") << 0.75 << 1 << "0.8";
    QTest::addRow("a half without decimals") << 2.5 << 0 << "3";
    QTest::addRow("an eighth to two places") << 0.125 << 2 << "0.13";
    QTest::addRow("a tie that carries") << 9.95 << 1 << "9.9"; // 9.95 is 9.949999… in binary: no tie
    QTest::addRow("99.75 carries into the hundreds") << 99.75 << 1 << "99.8";
    QTest::addRow("999.5 carries into a new digit") << 999.5 << 0 << "1000";
    QTest::addRow("0.05 just above a tie") << 0.05 << 1 << "0.1";
    QTest::addRow("a large amount") << 123456789.25 << 1 << "123456789.3";
    QTest::addRow("nothing") << 0.0 << 1 << "0.0";
    // The expected text of this row and the next two comes from Qt itself, so they demand
    // agreement with Qt and not a text fixed here.
    QTest::addRow("negative zero") << -0.0 << 1 << QString::number(-0.0, 'f', 1);
    QTest::addRow("negative tie") << -0.25 << 1 << QString::number(-0.25, 'f', 1);
    QTest::addRow("not finite") << std::numeric_limits<double>::infinity() << 2
                                << QString::number(std::numeric_limits<double>::infinity(), 'f', 2);
    QTest::addRow("past 10^15") << 2e15 << 1 << "2000000000000000.0";
}

void TestProductionTextFormat::fixedAsQt()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    // Qt is held to the expected text first, so a wrong expectation in a row shows up here and not
    // as a fault of productionFixedText.
    QCOMPARE(QString::number(value, 'f', decimals), expected);
    QCOMPARE(productionFixedText(value, decimals), expected);
}

void TestProductionTextFormat::fixedAsQtOnGeneratedAmounts()
{
    // Amounts as a log holds them, many of them on halves, quarters and eighths (the ties).
    std::mt19937_64 generator(42);
    std::uniform_real_distribution<double> grams(0.0, 50000.0);
    for (int i = 0; i < 200000; ++i) {
        double value = grams(generator);
        // Rounds to a whole eighth: 3.3 * 8 = 26.4, rounded to 26, gives 3.25, an exact tie at one
        // decimal.
        if (i % 3 == 0)
            value = std::round(value * 8.0) / 8.0;
        if (i % 7 == 0)
            value /= 1000.0;
        const int decimals = i % 4;
        const QString expected = QString::number(value, 'f', decimals);
        const QString made = productionFixedText(value, decimals);
        // The message prints the value with 17 significant digits, enough to get the very same
        // double back and repeat the case.
        if (made != expected)
            QFAIL(qPrintable(QStringLiteral("%1 to %2 places: %3, Qt %4")
                                 .arg(QString::number(value, 'g', 17))
                                 .arg(decimals)
                                 .arg(made, expected)));
    }
}

void TestProductionTextFormat::placesAsArg_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("in order") << "%1: actual %2 g versus planned %3 g.";
    QTest::addRow("reordered, as a translation may") << "Bei %1 geplant %3 g, tatsächlich %2 g.";
    QTest::addRow("a place twice") << "%1 (%2 / %3) %1";
    QTest::addRow("places side by side") << "%3%2%1";
    QTest::addRow("a lone percent sign") << "%1: 5 % over, %2 of %3 %";
    QTest::addRow("a percent sign before a place") << "%%1 %2 %3";
    // Qt gives the values to the distinct places in rising order, so here %3 takes the second
    // value and the third goes unused.
    QTest::addRow("a place missing") << "%1 and %3";
    QTest::addRow("a fourth place") << "%1 %2 %3 %4";
    QTest::addRow("a two-digit place") << "%1 %2 %3 %12";
    QTest::addRow("a localised place") << "%L1 %2 %3";
}

void TestProductionTextFormat::placesAsArg()
{
    QFETCH(QString, text);
    // The values contain markers to prove that filling is a single pass: "%1 (%2 / %3) %1" must
    // give "Milk %2 (221.0 / 200.0 %1) Milk %2", with the inserted %2 and %1 left alone.
    const QString first = QStringLiteral("Milk %2");
    const QString second = QStringLiteral("221.0");
    const QString third = QStringLiteral("200.0 %1");
    QCOMPARE(ProductionThreePlaceText(text).fill(first, second, third), text.arg(first, second, third));
}

QTEST_GUILESS_MAIN(TestProductionTextFormat)
#include "TestProductionTextFormat.moc"
