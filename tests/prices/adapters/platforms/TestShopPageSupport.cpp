/*
 * Compares shopJsonLdScripts and shopStripTags with regular expressions that serve as the
 * reference. The tables hold only input; the expected value is computed in the test by running the
 * pattern on the same text, so changing a pattern changes what the helpers must do.
 */
#include "prices/adapters/platforms/ShopPageSupport.h"

#include <QRegularExpression>
#include <QtTest>

// The page helpers scan in one pass where patterns took quadratic time on
// unclosed tags; each case is checked against the pattern they replace.
class TestShopPageSupport : public QObject
{
    Q_OBJECT

private slots:
    void jsonLdScriptsAsThePattern_data();
    void jsonLdScriptsAsThePattern();
    void tagsStrippedAsThePattern_data();
    void tagsStrippedAsThePattern();
};

void TestShopPageSupport::jsonLdScriptsAsThePattern_data()
{
    QTest::addColumn<QString>("page");
    QTest::addRow("one product") << "<script type=\"application/ld+json\"> {\"@type\":\"Product\"} </script>";
    QTest::addRow("other scripts between")
        << "<script>var a;</script><script type='application/ld+json'>{\"a\":1}</script>"
           "<script src=x></script><SCRIPT TYPE=\"application/ld+json\">[2]</SCRIPT>";
    // The lazy capture starts after the first opening tag and runs to the only closing tag, so one
    // script is expected and its text includes the second opening tag.
    QTest::addRow("unclosed before closed") << "<script type=\"application/ld+json\">{<script type=\"application/ld+json\">"
                                               "{\"b\":2}</script>";
    QTest::addRow("unclosed only") << "<script type=\"application/ld+json\">{\"price\":1<span>";
    // The pattern wants at least one character between "<script" and "type", so nothing matches.
    QTest::addRow("no space before type") << "<scripttype=\"application/ld+json\">{}</script>";
    QTest::addRow("type in another attribute's tail") << "<script data-x=\"1\" type = \"application/ld+json\" id=a>{}</script>";
}

void TestShopPageSupport::jsonLdScriptsAsThePattern()
{
    QFETCH(QString, page);
    const QRegularExpression script(
        QStringLiteral("(?is)<script[^>]+type\\s*=\\s*[\"']application/ld\\+json[\"'][^>]*>(.*?)</script>"));
    QStringList expected;
    for (QRegularExpressionMatchIterator it = script.globalMatch(page); it.hasNext();)
        expected << it.next().captured(1).trimmed();
    QCOMPARE(shopJsonLdScripts(page), expected);
}

void TestShopPageSupport::tagsStrippedAsThePattern_data()
{
    QTest::addColumn<QString>("html");
    QTest::addRow("tags and text") << "<b>12,50</b> <span class=\"z\">zł</span>";
    QTest::addRow("empty brackets stay") << "a <> b";
    // [^>]+ may run across another "<", so the match goes from the first bracket to the end of <b>
    // and leaves "5 bold".
    QTest::addRow("unclosed bracket stays") << "5 < 6 and <b>bold";
    QTest::addRow("many unclosed") << QString(200, QLatin1Char('<')) + QStringLiteral("x>");
}

void TestShopPageSupport::tagsStrippedAsThePattern()
{
    QFETCH(QString, html);
    QString expected = html;
    expected.replace(QRegularExpression(QStringLiteral("(?s)<[^>]+>")), QString());
    // The reference is simplified, so the helper must also trim and collapse white space.
    QCOMPARE(shopStripTags(html), expected.simplified());
}

QTEST_GUILESS_MAIN(TestShopPageSupport)
#include "TestShopPageSupport.moc"
