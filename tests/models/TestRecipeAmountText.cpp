#include "models/RecipeAmountText.h"

#include <QLocale>
#include <QtTest>

class TestRecipeAmountText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void parses_data();
    void parses();
    void nullOutIsAllowed();
};

void TestRecipeAmountText::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestRecipeAmountText::parses_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    const QString de = QStringLiteral("de_DE");
    const QString c = QStringLiteral("C");
    const QString fr = QStringLiteral("fr_FR");

    QTest::addRow("de: grouped by a blank, comma decimal, unit") << de << QStringLiteral("1 234,5 g") << true << 1234.5;
    QTest::addRow("de: grouped by a no-break space")
        << de << QStringLiteral("1\u00A0234,5 g") << true << 1234.5;
    QTest::addRow("de: grouped by a narrow no-break space")
        << de << QStringLiteral("1\u202F234,5") << true << 1234.5;
    QTest::addRow("de: two groups") << de << QStringLiteral("1 234 567,5 g") << true << 1234567.5;
    QTest::addRow("de: comma decimal with percent") << de << QStringLiteral("12,5 %") << true << 12.5;
    QTest::addRow("de: point decimal falls back to C") << de << QStringLiteral("12.5%") << true << 12.5;
    QTest::addRow("de: grams per kilogram") << de << QStringLiteral("100 g/kg") << true << 100.0;
    QTest::addRow("de: millilitres") << de << QStringLiteral("40 ml") << true << 40.0;
    QTest::addRow("de: letters") << de << QStringLiteral("viel") << false << 0.0;
    QTest::addRow("fr: narrow no-break grouping, comma decimal")
        << fr << QStringLiteral("2\u202F500,25 ml") << true << 2500.25;

    const QString en = QStringLiteral("en_US");
    QTest::addRow("en: a decimal comma is read as one") << en << QStringLiteral("12,5") << true << 12.5;
    QTest::addRow("en: a decimal comma with a unit") << en << QStringLiteral("0,75 g") << true << 0.75;
    QTest::addRow("en: a comma before three digits groups thousands") << en << QStringLiteral("1,234") << true
                                                                     << 1234.0;
    QTest::addRow("C: a decimal comma is read as one") << c << QStringLiteral("12,5") << true << 12.5;
    QTest::addRow("C: two commas are no number") << c << QStringLiteral("1,2,5") << false << 0.0;

    QTest::addRow("C: plain number") << c << QStringLiteral("80") << true << 80.0;
    QTest::addRow("C: blanks around") << c << QStringLiteral("  7 g  ") << true << 7.0;
    QTest::addRow("C: unit glued, any case") << c << QStringLiteral("40ML") << true << 40.0;
    QTest::addRow("C: grams glued") << c << QStringLiteral("12.5G") << true << 12.5;
    QTest::addRow("C: several percent signs") << c << QStringLiteral("12.5 % %") << true << 12.5;
    QTest::addRow("C: full-width percent") << c << QStringLiteral("12\uFF05") << true << 12.0;
    QTest::addRow("C: minus sign stays") << c << QStringLiteral("-5") << true << -5.0;
    // So that the cell refuses it for being below zero, not for being no number.
    QTest::addRow("C: the typographic minus is a minus") << c << QStringLiteral("\u22125 g") << true << -5.0;
    QTest::addRow("C: a short second group is a second word") << c << QStringLiteral("12 5") << true << 12.0;
    QTest::addRow("C: a long second group is a second word") << c << QStringLiteral("1 2345") << true << 1.0;
    QTest::addRow("C: empty") << c << QString() << false << 0.0;
    QTest::addRow("C: only blanks and percent") << c << QStringLiteral("  % ") << false << 0.0;
    QTest::addRow("C: unit alone") << c << QStringLiteral("g") << false << 0.0;
    QTest::addRow("C: letters before the number") << c << QStringLiteral("abc 12") << false << 0.0;
}

void TestRecipeAmountText::parses()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);

    QLocale::setDefault(QLocale(locale));
    const double untouched = -999.0;
    double out = untouched;
    QCOMPARE(parseRecipeAmountText(text, &out), ok);
    const double expected = ok ? value : untouched;
    QVERIFY2(qAbs(out - expected) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(out).arg(expected)));
}

void TestRecipeAmountText::nullOutIsAllowed()
{
    QVERIFY(parseRecipeAmountText(QStringLiteral("5 g"), nullptr));
    QVERIFY(!parseRecipeAmountText(QStringLiteral("x"), nullptr));
}

QTEST_GUILESS_MAIN(TestRecipeAmountText)
#include "TestRecipeAmountText.moc"
