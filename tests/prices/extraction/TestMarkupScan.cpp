/*
 * Checks firstMarkupElement against a regular expression built from the same row: both must agree
 * on whether an element is found, on its inner text and on its start and end offsets. The rows
 * therefore hold input and no expected result. A row gives the page, the tag, whether the name
 * must end at a word boundary, and an optional attribute pattern.
 */
#include "prices/extraction/MarkupScan.h"

#include <QRegularExpression>
#include <QtTest>

// The scan replaces lazy patterns that took quadratic time on unclosed tags;
// on every page it must find what such a pattern found, so each case is
// checked against the pattern itself.
class TestMarkupScan : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot of the same name without _data once per row filled in here.
    void firstElementAsTheLazyPattern_data();
    void firstElementAsTheLazyPattern();
};

void TestMarkupScan::firstElementAsTheLazyPattern_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("nameBoundary");
    QTest::addColumn<QString>("attributes");
    QTest::addRow("one heading") << "<html><h1 class=\"t\">Fishmeal <b>Mix</b></h1></html>" << "h1" << false << "";
    QTest::addRow("no heading") << "<html><h2>Mix</h2></html>" << "h1" << false << "";
    QTest::addRow("unclosed heading") << "<h1>Mix<h1>more" << "h1" << false << "";
    QTest::addRow("first of two") << "<H1>One</h1><h1>Two</H1>" << "h1" << false << "";
    QTest::addRow("empty heading") << "<h1></h1><h1>x</h1>" << "h1" << false << "";
    // Without a boundary "<h1" also opens "<h10>": the "0" counts as attribute text and the inner
    // text is "ten".
    QTest::addRow("name runs on, no boundary") << "<h10>ten</h1>" << "h1" << false << "";
    QTest::addRow("name runs on, boundary") << "<pre>x</p><p class=\"price\">5 zł</p>" << "p" << true
                                            << "class\\s*=\\s*[\"'][^\"']*\\bprice\\b[^\"']*[\"']";
    QTest::addRow("class filter skips others") << "<p class=\"lead\">a</p><p class=\"x price\">12,50</p>" << "p" << true
                                               << "class\\s*=\\s*[\"'][^\"']*\\bprice\\b[^\"']*[\"']";
    QTest::addRow("filter never matches") << "<p class=\"lead\">a</p>" << "p" << true
                                          << "class\\s*=\\s*[\"'][^\"']*\\bprice\\b[^\"']*[\"']";
    QTest::addRow("opening tag never closes") << "<h1 class=\"t\" text" << "h1" << false << "";
    // The opening tag ends at the first ">", even inside quotes, so the inner text here is "\">x".
    QTest::addRow("closing tag before the opening ends") << "<h1 a=\"</h1>\">x</h1>" << "h1" << false << "";
    QTest::addRow("tag across lines") << "<h1\nid='nazwa_produktu'\n>Kulki\n</h1>" << "h1" << false
                                      << "id\\s*=\\s*[\"']nazwa_produktu[\"']";
}

void TestMarkupScan::firstElementAsTheLazyPattern()
{
    QFETCH(QString, page);
    QFETCH(QString, tag);
    QFETCH(bool, nameBoundary);
    QFETCH(QString, attributes);
    const QString before = attributes.isEmpty() ? QStringLiteral("[^>]*") : QStringLiteral("[^>]*") + attributes;
    const QRegularExpression lazy(QStringLiteral("(?is)<%1%2%3[^>]*>(.*?)</%1>")
                                      .arg(tag, nameBoundary ? QStringLiteral("\\b") : QString(), before));
    // An invalid pattern matches nothing, which would pass for agreement on pages where the scan
    // finds nothing.
    QVERIFY(lazy.isValid());
    const QRegularExpression filter(QStringLiteral("(?is)") + attributes);
    const QRegularExpressionMatch expected = lazy.match(page);

    SupplierPriceExtraction::MarkupElement element;
    // The temporary from toLatin1() lives until the call returns, so the view stays valid
    // throughout it.
    const bool found = SupplierPriceExtraction::firstMarkupElement(
        page, QLatin1StringView(tag.toLatin1()), nameBoundary, &element, attributes.isEmpty() ? nullptr : &filter);
    QCOMPARE(found, expected.hasMatch());
    if (found) {
        QCOMPARE(element.inner.toString(), expected.captured(1));
        // Offsets include the tags, and the end is one past the last character: "one heading"
        // gives 6 and 44.
        QCOMPARE(element.start, expected.capturedStart(0));
        QCOMPARE(element.end, expected.capturedEnd(0));
    }
}

QTEST_GUILESS_MAIN(TestMarkupScan)
#include "TestMarkupScan.moc"
