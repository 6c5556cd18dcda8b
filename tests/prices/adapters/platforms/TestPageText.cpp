/*
 * Checks the text helpers that turn HTML fragments into plain text and plain text into a price.
 * Three table-driven tests cover entity decoding, tag removal with and without the zloty
 * references, and the strict number reader, which refuses doubtful input instead of guessing.
 */
#include "prices/adapters/platforms/PageText.h"

#include <QtTest>

class TestPageText : public QObject
{
    Q_OBJECT

private slots:
    void entities_data();
    void entities();
    void fragments_data();
    void fragments();
    void priceNumbers_data();
    void priceNumbers();
};

void TestPageText::entities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::addRow("upper-case amp") << QStringLiteral("A &AMP; B") << QStringLiteral("A & B");
    QTest::addRow("numeric quote") << QStringLiteral("&#034;x&#034;") << QStringLiteral("\"x\"");
    QTest::addRow("other numeric kept") << QStringLiteral("it&#8217;s") << QStringLiteral("it&#8217;s");
    // Pins the order of decoding: &amp; turns into & first, and the &nbsp; this creates is then
    // decoded to a space.
    QTest::addRow("escaped nbsp decoded twice") << QStringLiteral("a&amp;nbsp;b") << QStringLiteral("a b");
    // The opposite order holds for quotes: the &quot; that appears once &amp; is decoded must stay
    // as it is.
    QTest::addRow("escaped quot stays entity") << QStringLiteral("&amp;quot;") << QStringLiteral("&quot;");
    QTest::addRow("apostrophes") << QStringLiteral("&#39;&APOS;") << QStringLiteral("''");
}

void TestPageText::entities()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(decodeHtmlEntities(text), decoded);
}

void TestPageText::fragments_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("withZloty");
    QTest::addRow("nested tags over lines") << QStringLiteral("<div>\n <b>12,90</b>&nbsp;<i\nclass=\"x\">zł</i></div>")
                                           << QStringLiteral("12,90 zł") << QStringLiteral("12,90 zł");
    // Both helpers decode the space reference, but only the zloty variant turns &#122;&#322; into
    // letters.
    QTest::addRow("zloty references") << QStringLiteral("9&#160;&#122;&#322;") << QStringLiteral("9 &#122;&#322;")
                                      << QStringLiteral("9 zł");
    QTest::addRow("no-break space") << QStringLiteral("5\u00a0kg") << QStringLiteral("5 kg") << QStringLiteral("5 kg");
    QTest::addRow("empty") << QString() << QString() << QString();
}

void TestPageText::fragments()
{
    QFETCH(QString, fragment);
    QFETCH(QString, plain);
    QFETCH(QString, withZloty);
    QCOMPARE(htmlFragmentToText(fragment), plain);
    QCOMPARE(htmlFragmentToTextWithZloty(fragment), withZloty);
}

void TestPageText::priceNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addRow("zloty") << QStringLiteral("12,90 zł") << true << 12.9;
    QTest::addRow("euro before") << QStringLiteral("€ 8.50") << true << 8.5;
    QTest::addRow("space grouping") << QStringLiteral("1 299,00") << true << 1299.0;
    // With a point and a comma in one number the text is refused, while the space in "1 299,00" is
    // accepted as grouping.
    QTest::addRow("point grouping") << QStringLiteral("1.299,00") << false << 0.0;
    QTest::addRow("comma grouping") << QStringLiteral("1,299.00") << false << 0.0;
    QTest::addRow("negative") << QStringLiteral("-5,00") << false << 0.0;
    QTest::addRow("zero") << QStringLiteral("0,00") << false << 0.0;
    QTest::addRow("letters") << QStringLiteral("abc") << false << 0.0;
    QTest::addRow("two points") << QStringLiteral("12.5.0") << false << 0.0;
}

void TestPageText::priceNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // A price is never negative here, so -1.0 shows whether the output was written.
    double read = -1.0;
    QCOMPARE(parsePlainPriceNumber(text, &read), ok);
    // A refused text must leave the caller's variable untouched.
    QCOMPARE(read, ok ? value : -1.0);
    // A null output pointer gives false even for text that is readable.
    QVERIFY(!parsePlainPriceNumber(text, nullptr));
}

QTEST_GUILESS_MAIN(TestPageText)
#include "TestPageText.moc"
