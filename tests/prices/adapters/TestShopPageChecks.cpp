#include "prices/adapters/ShopPageChecks.h"

#include <QRegularExpression>
#include <QtTest>

class TestShopPageChecks : public QObject
{
    Q_OBJECT

private slots:
    void accessVerification_data();
    void accessVerification();
    void currencyMarks_data();
    void currencyMarks();
    void fragmentText_data();
    void fragmentText();
    void elements_data();
    void elements();
};

void TestShopPageChecks::accessVerification_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("refused");
    QTest::addRow("title any case") << QStringLiteral("<TITLE>Just A Moment...</TITLE>") << true;
    QTest::addRow("challenge script") << QStringLiteral("<script src=\"/cdn-cgi/challenge-platform/h\">") << true;
    QTest::addRow("browser check") << QStringLiteral("<div id=\"CF-BROWSER-VERIFICATION\">") << true;
    QTest::addRow("marker at 7990") << QString(7990, QLatin1Char(' ')) + QStringLiteral("challenge-platform") << false;
    QTest::addRow("marker ending at 8000") << QString(7982, QLatin1Char(' ')) + QStringLiteral("challenge-platform") << true;
    QTest::addRow("title with a space") << QStringLiteral("<title> just a moment") << false;
    QTest::addRow("plain page") << QStringLiteral("<title>Boilies</title>") << false;
}

void TestShopPageChecks::accessVerification()
{
    QFETCH(QString, page);
    QFETCH(bool, refused);
    QCOMPARE(isAccessVerificationPage(page), refused);
}

void TestShopPageChecks::currencyMarks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("zlotyShop");
    QTest::addColumn<QString>("plnFirst");
    QTest::addColumn<QString>("euroBare");
    QTest::addColumn<QString>("nonEuro");
    QTest::addRow("nothing") << QStringLiteral("<p>12,50</p>") << QString() << QString() << QString() << QString();
    QTest::addRow("euro sign") << QStringLiteral("12 €") << QStringLiteral("EUR") << QStringLiteral("EUR")
                               << QStringLiteral("EUR") << QString();
    QTest::addRow("euro entity any case") << QStringLiteral("12 &EURO;") << QStringLiteral("EUR") << QStringLiteral("EUR")
                                          << QStringLiteral("EUR") << QString();
    QTest::addRow("bare euro code") << QStringLiteral("var c = eur;") << QString() << QString() << QStringLiteral("EUR")
                                    << QString();
    QTest::addRow("quoted euro code") << QStringLiteral("{\"c\":\"Eur\"}") << QStringLiteral("EUR") << QStringLiteral("EUR")
                                      << QStringLiteral("EUR") << QString();
    QTest::addRow("zloty and euro") << QStringLiteral("5 zł / 1 €") << QStringLiteral("EUR") << QStringLiteral("PLN")
                                    << QStringLiteral("PLN") << QStringLiteral("PLN");
    QTest::addRow("zloty entities") << QStringLiteral("5 &#122;&#322;") << QStringLiteral("PLN") << QStringLiteral("PLN")
                                    << QStringLiteral("PLN") << QStringLiteral("PLN");
    QTest::addRow("bare zloty code") << QStringLiteral("ceny w pln") << QStringLiteral("PLN") << QString() << QString()
                                     << QString();
    QTest::addRow("pound wins") << QStringLiteral("£ zł €") << QStringLiteral("GBP") << QStringLiteral("GBP")
                                << QStringLiteral("GBP") << QStringLiteral("GBP");
    QTest::addRow("bare pound code") << QStringLiteral("gbp") << QString() << QString() << QString() << QString();
}

void TestShopPageChecks::currencyMarks()
{
    QFETCH(QString, page);
    QFETCH(QString, zlotyShop);
    QFETCH(QString, plnFirst);
    QFETCH(QString, euroBare);
    QFETCH(QString, nonEuro);
    QCOMPARE(detectPageCurrency(page), zlotyShop);
    QCOMPARE(detectPageCurrencyPlnFirst(page), plnFirst);
    QCOMPARE(detectPageCurrencyEuroBare(page), euroBare);
    QCOMPARE(nonEuroPageCurrency(page), nonEuro);
}

void TestShopPageChecks::fragmentText_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("text");
    QTest::addRow("entities and tags") << QStringLiteral("<b>12,50</b>&nbsp;&euro;") << QStringLiteral("12,50 €");
    QTest::addRow("numeric space") << QStringLiteral("1&#160;kg") << QStringLiteral("1 kg");
    QTest::addRow("no-break space") << QStringLiteral(" 5\u00a0kg\n") << QStringLiteral("5 kg");
    QTest::addRow("entity case kept") << QStringLiteral("&EURO;") << QStringLiteral("&EURO;");
}

void TestShopPageChecks::fragmentText()
{
    QFETCH(QString, fragment);
    QFETCH(QString, text);
    QCOMPARE(htmlFragmentToTextEuro(fragment), text);
}

void TestShopPageChecks::elements_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QString>("removed");
    QTest::addRow("two rows") << QStringLiteral("a<tr class=x>1</tr>b<TR>2</TR>c") << QStringList{QStringLiteral("1"), QStringLiteral("2")}
                              << QStringLiteral("abc");
    QTest::addRow("first closing ends a nested element")
        << QStringLiteral("<tr><tr>1</tr>2</tr>") << QStringList{QStringLiteral("<tr>1")} << QStringLiteral("2</tr>");
    QTest::addRow("unclosed tail") << QStringLiteral("<tr>1</tr><tr>2<tr>3") << QStringList{QStringLiteral("1")}
                                   << QStringLiteral("<tr>2<tr>3");
    QTest::addRow("opening needs its word boundary") << QStringLiteral("<track>x</tr>") << QStringList{}
                                                     << QStringLiteral("<track>x</tr>");
    QTest::addRow("empty page") << QString() << QStringList{} << QString();
}

void TestShopPageChecks::elements()
{
    QFETCH(QString, page);
    QFETCH(QStringList, contents);
    QFETCH(QString, removed);
    const QRegularExpression opening(QStringLiteral("(?is)<tr\\b[^>]*>"));
    QStringList found;
    for (const PageElement &element : findElements(page, opening, QLatin1String("</tr>")))
        found << elementContent(page, element);
    QCOMPARE(found, contents);
    QCOMPARE(removeElements(page, opening, QLatin1String("</tr>")), removed);
    // The pattern form of the closing tag finds the same elements.
    QStringList byPattern;
    for (const PageElement &element : findElements(page, opening, QRegularExpression(QStringLiteral("(?i)</tr>"))))
        byPattern << elementContent(page, element);
    QCOMPARE(byPattern, contents);
    // The lazy pattern these walks stand in for agrees.
    QStringList lazy;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("(?is)<tr\\b[^>]*>(.*?)</tr>")).globalMatch(page);
    while (it.hasNext())
        lazy << it.next().captured(1);
    QCOMPARE(lazy, contents);
    const PageElement first = firstElement(page, opening, QLatin1String("</tr>"));
    QCOMPARE(elementContent(page, first), contents.value(0));
}

QTEST_GUILESS_MAIN(TestShopPageChecks)
#include "TestShopPageChecks.moc"
