#include "production/LotCertificate.h"

#include <QtTest>

class TestLotCertificate : public QObject
{
    Q_OBJECT

private slots:
    void elements_data();
    void elements();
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
    content.recipe = QStringLiteral("Krill & Tiger <v2>");
    content.version = version;
    content.batchKg = QStringLiteral("12.50");
    content.producedAt = QStringLiteral("-");
    content.operatorName = QStringLiteral("Ana");

    const QList<LotCertificateElement> elements = lotCertificateElements(content);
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
    QCOMPARE(elements[7].lineEnd, QPoint(1000, 1250));
    QVERIFY(elements[0].bold && elements[1].bold && !elements[2].bold);
    QCOMPARE(elements[0].pointSize, 20);
    QCOMPARE(elements[1].pointSize, 28);
    QCOMPARE(elements[8].pointSize, 14);
}

void TestLotCertificate::baseName_data()
{
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lot") << QStringLiteral("L-12") << QStringLiteral("Lot_L-12_Certificate");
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
