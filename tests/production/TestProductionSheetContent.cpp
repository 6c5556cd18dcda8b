/*
 * Checks the text helpers, the page rectangle fallback and the HTML of the production sheet
 * builder, all through static calls. The HTML tests fill a content struct, build the whole page
 * and search it for exact fragments, so a change to markup, spacing or wording in the builder
 * shows up here. Fields a test leaves unset matter too, since optional blocks and rows must then
 * be absent.
 */
#include "production/ProductionSheetContent.h"

#include <QLocale>
#include <QTest>

class TestProductionSheetContent : public QObject
{
    Q_OBJECT

private slots:
    // Suffixes are taken off the end one after another, whatever their case or inner spaces:
    // \"Fish Mix (popup) ( WAFTER )\" loses both. A name that is nothing but a suffix keeps it, as
    // stripping would leave no name. A blank name comes back untrimmed, unlike the others.
    void stripBaitTypeSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addRow("plain name trimmed") << QStringLiteral("  Fish Mix ") << QStringLiteral("Fish Mix");
        QTest::addRow("two suffixes, second in capitals")
            << QStringLiteral("Fish Mix (popup) ( WAFTER )") << QStringLiteral("Fish Mix");
        QTest::addRow("suffix alone stays") << QStringLiteral(" (boilie) ") << QStringLiteral("(boilie)");
        QTest::addRow("other bracket kept") << QStringLiteral("Fish Mix (spring)")
                                            << QStringLiteral("Fish Mix (spring)");
        QTest::addRow("suffix inside the name kept") << QStringLiteral("Fish (popup) Mix")
                                                     << QStringLiteral("Fish (popup) Mix");
        QTest::addRow("blank unchanged") << QStringLiteral("  ") << QStringLiteral("  ");
    }

    void stripBaitTypeSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(ProductionSheetBuilder::stripBaitTypeSuffix(name), expected);
    }

    // The ratio is multiplied by 100 and halves go away from zero: 0.445 gives 44.5 and then 45%,
    // 0.005 gives 0.5 and then 1%. Rounding halves to even would print 44% and 0%.
    void buoyancyPercent_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("expected");
        QTest::addRow("0.456") << 0.456 << QStringLiteral("46%");
        QTest::addRow("half rounds up") << 0.445 << QStringLiteral("45%");
        QTest::addRow("0.005 rounds away from zero") << 0.005 << QStringLiteral("1%");
        QTest::addRow("full") << 1.0 << QStringLiteral("100%");
    }

    void buoyancyPercent()
    {
        QFETCH(double, ratio);
        QFETCH(QString, expected);
        QCOMPARE(ProductionSheetBuilder::buoyancyPercentText(ratio), expected);
    }

    // Without a drying estimate the finished mass is the wet dough: the sheet says there is none.
    void aMassWithoutDryingEstimateIsNotCalledFinished()
    {
        ProductionSheetContent sheet;
        sheet.estimatedWetMassG = 5320.0;
        sheet.estimatedFinishedMassG = 5320.0;
        sheet.finishedMassEstimated = false;
        const QString html = ProductionSheetBuilder::buildHtml(sheet);
        QVERIFY2(html.contains(QStringLiteral("<tr><td>Estimated finished mass</td><td>Not available (no drying "
                                              "estimate)</td></tr>")),
                 qPrintable(html.mid(html.indexOf(QStringLiteral("Summary")))));
        // Both masses are 5320, so a single hit means that only the wet mass was printed; a second
        // one would be the finished mass shown as if it were known.
        QCOMPARE(html.count(QStringLiteral("5,320.0 g")), 1);
    }

    // Recipe name, ingredient name and notes each carry markup, because each is escaped on its own
    // way into the page. The line break in the notes has to come through unchanged.
    void markupIsEscaped()
    {
        ProductionSheetContent sheet;
        sheet.recipeName = QStringLiteral("Tiger <Nut> & Co");
        sheet.lines = {{QStringLiteral("Salt & <b>pepper</b>"), QStringLiteral("dry"), 10.0, 20.0,
                        QStringLiteral("g"), {}}};
        sheet.notes = QStringLiteral("Line one\n<script>");
        const QString html = ProductionSheetBuilder::buildHtml(sheet);
        QVERIFY(html.contains(QStringLiteral("<h1>Tiger &lt;Nut&gt; &amp; Co</h1>")));
        QVERIFY(html.contains(QStringLiteral("<td>Salt &amp; &lt;b&gt;pepper&lt;/b&gt;</td>")));
        QVERIFY(html.contains(QStringLiteral("Line one\n&lt;script&gt;</div>")));
        QVERIFY(!html.contains(QStringLiteral("<script>")));
    }

    // The header check must stay ahead of the order check: indexOf gives -1 for a text that is
    // absent, so a lost ingredient header would otherwise count as coming first.
    void plainSheetHasIngredientAndSummaryTables()
    {
        ProductionSheetContent sheet;
        sheet.recipeName = QStringLiteral("Fish Mix");
        sheet.batchKg = 2.5;
        sheet.totalDryMixG = 2500.0;
        // Table figures follow the default locale; the batch size line keeps C digits.
        const QLocale previous;
        // The default locale is shared by the whole process. It is put back before the first
        // check, because a failing check returns from the function at once and would leave the
        // later tests with German figures.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString html = ProductionSheetBuilder::buildHtml(sheet);
        QLocale::setDefault(previous);
        QCOMPARE(html.count(QStringLiteral("<table ")), 2);
        QVERIFY(html.contains(QStringLiteral("Batch size: 2.50 kg")));
        QVERIFY(html.contains(QStringLiteral("<tr><td>Total dry mix</td><td>2.500,0 g</td></tr>")));
        QVERIFY(!html.contains(QStringLiteral("Shelf life")));
        QVERIFY(!html.contains(QStringLiteral("Bait type: ")));
        QVERIFY(!html.contains(QStringLiteral("Notes:")));
        // The ingredient table prints its header even without rows.
        QVERIFY(html.contains(QStringLiteral("<th style=\"width:42%\">Ingredient</th>")));
        // The ingredient table comes before the summary: the bench works from it.
        QVERIFY(html.indexOf(QStringLiteral(">Ingredient</th>")) < html.indexOf(QStringLiteral(">Summary</a></th>")));
        QVERIFY(html.contains(QStringLiteral("<div class=\"brand\">Quorvane</div>")));
        QVERIFY(html.contains(QStringLiteral("<div class=\"subtitle\">Production Sheet</div>")));
    }

    // A page counts as usable when both sides are at least 100: 99.9 falls back to A4 in points,
    // 100 is kept. The fallback also drops the offset, so the page at (10, 10) becomes one at (0,
    // 0).
    void usablePageRect_data()
    {
        QTest::addColumn<QRectF>("page");
        QTest::addColumn<QRectF>("expected");
        const QRectF a4(0.0, 0.0, 595.0, 842.0);
        QTest::addRow("invalid") << QRectF() << a4;
        QTest::addRow("negative size") << QRectF(10.0, 10.0, -400.0, 600.0) << a4;
        QTest::addRow("narrower than 100") << QRectF(0.0, 0.0, 99.9, 600.0) << a4;
        QTest::addRow("lower than 100") << QRectF(0.0, 0.0, 400.0, 99.0) << a4;
        QTest::addRow("usable page kept") << QRectF(28.0, 28.0, 539.0, 786.0) << QRectF(28.0, 28.0, 539.0, 786.0);
        QTest::addRow("just 100") << QRectF(0.0, 0.0, 100.0, 100.0) << QRectF(0.0, 0.0, 100.0, 100.0);
    }

    void usablePageRect()
    {
        QFETCH(QRectF, page);
        QFETCH(QRectF, expected);
        QCOMPARE(ProductionSheetBuilder::usablePageRect(page), expected);
    }

    // The plain call writes a row even for an empty value, while the other skips a value of
    // nothing but spaces. Both append to the same string, so the exact comparison also covers the
    // order.
    void htmlRows()
    {
        QString html;
        ProductionSheetBuilder::appendHtmlRow(html, QStringLiteral("A&B"), QString());
        ProductionSheetBuilder::appendHtmlRowIfValue(html, QStringLiteral("skipped"), QStringLiteral("  "));
        ProductionSheetBuilder::appendHtmlRowIfValue(html, QStringLiteral("Type"), QStringLiteral("<pop>"));
        QCOMPARE(html, QStringLiteral("<tr><td>A&amp;B</td><td></td></tr><tr><td>Type</td><td>&lt;pop&gt;</td></tr>"));
    }

    // Four tables are the two of a plain sheet plus the hookbait and egg blocks filled here.
    // Inside a block that is shown, a figure without a value still gets no row.
    void optionalBlocksOnlyWithValues()
    {
        ProductionSheetContent sheet;
        sheet.recipeName = QStringLiteral("Pop");
        sheet.hasHookbait = true;
        sheet.hookbaitTypeLabel = QStringLiteral("Pop-up");
        sheet.buoyancyTendency = QStringLiteral("46%");
        sheet.hookbaitNote = QStringLiteral("Qualitative.");
        sheet.eggSystemLines = {QStringLiteral("2 eggs")};
        const QString html = ProductionSheetBuilder::buildHtml(sheet);
        QCOMPARE(html.count(QStringLiteral("<table ")), 4);
        QVERIFY(html.contains(QStringLiteral("<tr><td>Buoyancy tendency</td><td>46%</td></tr>")));
        QVERIFY(!html.contains(QStringLiteral("Relative lift support")));
        QVERIFY(html.contains(QStringLiteral("<tr><td colspan=\"2\"><em><a name=\"note-hookbait\">Qualitative.</a></em></td></tr>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td colspan=\"2\">2 eggs</td></tr>")));
        QVERIFY(!html.contains(QStringLiteral("Recipe Character")));
    }
};

QTEST_GUILESS_MAIN(TestProductionSheetContent)
#include "TestProductionSheetContent.moc"
