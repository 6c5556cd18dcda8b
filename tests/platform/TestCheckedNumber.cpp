/*
 * Checks a conversion from double to integer types that gives a value only when the number is
 * whole and fits the type, and an empty optional otherwise. A table covers int, and direct checks
 * cover the edges of wider, unsigned and narrower types.
 */
#include "platform/CheckedNumber.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestCheckedNumber : public QObject
{
    Q_OBJECT

private slots:
    void toInt_data();
    void toInt();
    void edgesOfWiderTypes();
};

void TestCheckedNumber::toInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("expected");
    QTest::addRow("zero") << 0.0 << true << 0;
    // Negative zero compares equal to zero, and int has no signed zero, so it is accepted as 0.
    QTest::addRow("negative zero") << -0.0 << true << 0;
    QTest::addRow("whole") << 42.0 << true << 42;
    QTest::addRow("negative") << -7.0 << true << -7;
    QTest::addRow("largest int") << 2147483647.0 << true << std::numeric_limits<int>::max();
    QTest::addRow("smallest int") << -2147483648.0 << true << std::numeric_limits<int>::min();
    // A double holds every int exactly, so this really is one past the edge and not a rounded
    // neighbour. In refused rows the expected 0 is a filler that toInt() does not compare.
    QTest::addRow("one past the largest") << 2147483648.0 << false << 0;
    QTest::addRow("one below the smallest") << -2147483649.0 << false << 0;
    // Values that files carried and a plain cast turned into undefined behaviour.
    QTest::addRow("1e38") << 1e38 << false << 0;
    QTest::addRow("1e30") << 1e30 << false << 0;
    QTest::addRow("-1e308") << -1e308 << false << 0;
    QTest::addRow("fraction") << 2.5 << false << 0;
    // Not zero, however close: a check with a tolerance would wrongly accept it.
    QTest::addRow("tiny fraction") << 1e-300 << false << 0;
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << false << 0;
    // Every ordered comparison with NaN is false, so a check that only refuses values below or
    // above the range would let it through.
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TestCheckedNumber::toInt()
{
    QFETCH(double, value);
    QFETCH(bool, accepted);
    QFETCH(int, expected);
    const std::optional<int> converted = checkedWholeNumber<int>(value);
    QCOMPARE(converted.has_value(), accepted);
    if (accepted)
        QCOMPARE(*converted, expected);
}

void TestCheckedNumber::edgesOfWiderTypes()
{
    // 2^63 is where a plain cast to 64 bits overflows; the largest qint64 itself
    // rounds up to it as a double, so it cannot be accepted either.
    QVERIFY(!checkedWholeNumber<qint64>(std::ldexp(1.0, 63)).has_value());
    // The lower edge is a power of two and exact as a double, so it is accepted. An empty result
    // would turn into 0 here, which differs from the expected value and fails the check.
    QCOMPARE(checkedWholeNumber<qint64>(-std::ldexp(1.0, 63)).value_or(0), std::numeric_limits<qint64>::min());
    QCOMPARE(checkedWholeNumber<qint64>(std::ldexp(1.0, 62)).value_or(0), qint64(1) << 62);
    QCOMPARE(checkedWholeNumber<quint32>(4294967295.0).value_or(0), std::numeric_limits<quint32>::max());
    QVERIFY(!checkedWholeNumber<quint32>(4294967296.0).has_value());
    QVERIFY(!checkedWholeNumber<quint32>(-1.0).has_value());
    QCOMPARE(checkedWholeNumber<qint8>(-128.0).value_or(0), qint8(-128));
    QVERIFY(!checkedWholeNumber<qint8>(128.0).has_value());
}

QTEST_GUILESS_MAIN(TestCheckedNumber)
#include "TestCheckedNumber.moc"
