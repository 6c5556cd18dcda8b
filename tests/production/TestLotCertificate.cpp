/*
 * Checks the plan of a lot certificate as data: a content struct goes in, and a list of text and
 * line elements with positions comes out. Lot lines are first drawn from a production record by
 * rawMaterialLotLines and then placed by lotCertificateElements. Without such lines the layout has
 * nine elements at fixed heights; with them the signature rule must still come below the lots.
 */
#include "production/LotCertificate.h"

#include "core/production/ProductionRecord.h"

#include <QtTest>

class TestLotCertificate : public QObject
{
    Q_OBJECT

private slots:
    void elements_data();
    void elements();
    void rawMaterialLotsAreListed();
    void baseName_data();
    void baseName();
};

void TestLotCertificate::elements_data()
{
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("versionLine");

    QTest::newRow("complete row") << QStringLiteral("L-12") << QStringLiteral("v3") << QStringLiteral("LOT: L-12")
                                  << QStringLiteral("Version: v3");
    QTest::newRow("no lot, no version") << QString() << QString() << QStringLiteral("LOT: ")
                                        << QStringLiteral("Version: ");
    // A placeholder-like text in a cell is printed as it is, not expanded.
    QTest::newRow("placeholder in cell") << QStringLiteral("%2") << QStringLiteral("v1") << QStringLiteral("LOT: %2")
                                         << QStringLiteral("Version: v1");
}

void TestLotCertificate::elements()
{
    QFETCH(QString, lot);
    QFETCH(QString, version);
    QFETCH(QString, heading);
    QFETCH(QString, versionLine);

    LotCertificateContent content;
    content.lot = lot;
    // The ampersand and angle brackets must reach the element unchanged; plain text is expected,
    // not escaped markup.
    content.recipe = QStringLiteral("Krill & Tiger <v2>");
    content.version = version;
    content.batchKg = QStringLiteral("12.50");
    content.producedAt = QStringLiteral("-");
    content.operatorName = QStringLiteral("Ana");

    const QList<LotCertificateElement> elements = lotCertificateElements(content);
    // With no raw material lots there are exactly nine elements. The checks below address them by
    // index, so the order is part of what is tested: 7 is the signature rule, which has no text,
    // and 8 is its caption.
    QCOMPARE(elements.size(), 9);
    const QStringList expectedTexts{QStringLiteral("Quorvane"), heading,
                                    QStringLiteral("Recipe: Krill & Tiger <v2>"), versionLine,
                                    QStringLiteral("Batch weight: 12.50 kg"), QStringLiteral("Produced at: -"),
                                    QStringLiteral("Operator: Ana"), QString(), QStringLiteral("Authorized Signature")};
    const QList<int> baselines{300, 450, 650, 750, 850, 950, 1050, 1250, 1330};
    for (int i = 0; i < elements.size(); ++i) {
        const LotCertificateElement &element = elements[i];
        QCOMPARE(element.kind == LotCertificateElement::Kind::Line, i == 7);
        QCOMPARE(element.text, expectedTexts[i]);
        QCOMPARE(element.position, QPoint(200, baselines[i]));
    }
    // The rule runs level from x = 200 to x = 1000 at y = 1250, and its caption sits 80 units
    // lower, at 1330.
    QCOMPARE(elements[7].lineEnd, QPoint(1000, 1250));
    QVERIFY(elements[0].bold && elements[1].bold && !elements[2].bold);
    QCOMPARE(elements[0].pointSize, 20);
    QCOMPARE(elements[1].pointSize, 28);
    QCOMPARE(elements[8].pointSize, 14);
}

// A producer traces a batch back to the deliveries it was made from: the certificate names them.
void TestLotCertificate::rawMaterialLotsAreListed()
{
    ProductionRecord record;
    ProductionRecordItem fishmeal;
    fishmeal.name = QStringLiteral("LT94 Fishmeal");
    fishmeal.lotsUsed = {QStringLiteral("F-8102"), QStringLiteral("F-7731")};
    // Salt has no lots, so rawMaterialLotLines leaves it out instead of printing a name with
    // nothing after it.
    ProductionRecordItem salt;
    salt.name = QStringLiteral("Sea salt");
    record.frozen.items = {fishmeal, salt};
    const QStringList lines = rawMaterialLotLines(record);
    QCOMPARE(lines, QStringList{QStringLiteral("LT94 Fishmeal: F-8102, F-7731")});

    LotCertificateContent content;
    content.lot = QStringLiteral("270101-001");
    content.rawMaterialLots = lines;
    const QList<LotCertificateElement> elements = lotCertificateElements(content);
    QStringList texts;
    // -1 means not found, so a missing lots line fails the check against 1050, the height of the
    // operator line. A missing signature rule likewise stays at -1 and cannot pass the comparison
    // with lotsLine.
    int lotsLine = -1;
    int signatureRule = -1;
    for (int i = 0; i < elements.size(); ++i) {
        texts << elements[i].text;
        if (elements[i].text == lines.first())
            lotsLine = elements[i].position.y();
        if (elements[i].kind == LotCertificateElement::Kind::Line)
            signatureRule = elements[i].position.y();
    }
    QVERIFY2(texts.contains(QStringLiteral("Raw material lots")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(lotsLine > 1050);
    // The signature stays below the lots, never over them.
    QVERIFY2(signatureRule > lotsLine, qPrintable(QStringLiteral("rule %1, lots %2").arg(signatureRule).arg(lotsLine)));
}

void TestLotCertificate::baseName_data()
{
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lot") << QStringLiteral("L-12") << QStringLiteral("Lot_L-12_Certificate");
    // An empty lot still gives a name; the underscores on both sides of it remain, hence the
    // double one.
    QTest::newRow("no lot") << QString() << QStringLiteral("Lot__Certificate");
}

void TestLotCertificate::baseName()
{
    QFETCH(QString, lot);
    QFETCH(QString, expected);
    QCOMPARE(lotCertificateBaseName(lot), expected);
}

QTEST_MAIN(TestLotCertificate)
#include "TestLotCertificate.moc"
