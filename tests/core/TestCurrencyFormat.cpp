/*
 * Checks how an amount and its currency code become display text: sign or code in front, a blank,
 * then the number. The first table varies code, sign and decimals, and the second sets a default
 * locale for each row to see that the number follows it. That locale is global state, so it is
 * reset after each row.
 */
#include "core/CurrencyFormat.h"

#include <QLocale>
#include <QtTest>

class TestCurrencyFormat : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also after a failed one, so a row's locale cannot
    // reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void format_data();
    void format();
    void writesTheInterfaceLanguagesNumbers_data();
    void writesTheInterfaceLanguagesNumbers();
};

void TestCurrencyFormat::format_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addRow("euro") << 12.5 << QStringLiteral("EUR") << 2 << QStringLiteral("€ 12.50");
    // The code is trimmed and its case ignored before the sign is looked up.
    QTest::addRow("padded lower euro") << 12.5 << QStringLiteral(" eur ") << 2 << QStringLiteral("€ 12.50");
    QTest::addRow("dollar") << 12.5 << QStringLiteral("usd") << 2 << QStringLiteral("$ 12.50");
    QTest::addRow("pound") << 12.5 << QStringLiteral("GBP") << 2 << QStringLiteral("£ 12.50");
    // A code without a sign of its own is written out in capitals.
    QTest::addRow("other code") << 7.0 << QStringLiteral("chf") << 2 << QStringLiteral("CHF 7.00");
    QTest::addRow("one decimal") << 7.0 << QStringLiteral("pln") << 1 << QStringLiteral("PLN 7.0");
    QTest::addRow("no currency") << 12.5 << QString() << 2 << QStringLiteral("12.50");
    // A code of blanks counts as no currency, so no blank is left in front of the number.
    QTest::addRow("blank currency") << 12.5 << QStringLiteral("   ") << 2 << QStringLiteral("12.50");
    // The minus belongs to the number and comes after the currency sign.
    QTest::addRow("negative") << -3.25 << QStringLiteral("USD") << 2 << QStringLiteral("$ -3.25");
    QTest::addRow("no grouping") << 1234.5 << QStringLiteral("EUR") << 2 << QStringLiteral("€ 1234.50");
    QTest::addRow("no decimals") << 12.4 << QStringLiteral("EUR") << 0 << QStringLiteral("€ 12");
    // Text that is already a sign passes through unchanged.
    QTest::addRow("sign as code") << 12.5 << QStringLiteral("€") << 2 << QStringLiteral("€ 12.50");
}

void TestCurrencyFormat::format()
{
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(formatCurrencyAmount(amount, currency, decimals), text);
}

void TestCurrencyFormat::writesTheInterfaceLanguagesNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    // Worked out by hand from how each language writes a number: decimal comma, a point or a
    // blank between thousands; the sign and code stay in front.
    QTest::addRow("German grouping") << "de_DE" << 1234.5 << "EUR" << "€ 1.234,50";
    // The code is put in capitals and kept in front whatever the locale; only the number changes.
    QTest::addRow("German negative code") << "de_DE" << -0.5 << "pln" << "PLN -0,50";
    // Below a thousand there is no group separator, so this row tests the decimal comma alone.
    QTest::addRow("Polish small amount") << "pl_PL" << 12.5 << "PLN" << "PLN 12,50";
    QTest::addRow("French small amount") << "fr_FR" << 7.0 << "GBP" << "£ 7,00";
    QTest::addRow("English grouping") << "en_US" << 1234.5 << "USD" << "$ 1,234.50";
}

void TestCurrencyFormat::writesTheInterfaceLanguagesNumbers()
{
    QFETCH(QString, locale);
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(formatCurrencyAmount(amount, currency, 2), text);
}

QTEST_GUILESS_MAIN(TestCurrencyFormat)
#include "TestCurrencyFormat.moc"
