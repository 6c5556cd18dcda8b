/*
 * Feeds a few records into a session, analyses them with a typed filter and a grouping code, and
 * checks the report, its text and its JSON export. The order of calls matters: setRecords() only
 * supplies input, analyze() builds the report, and resultText() and exportDocument() then describe
 * that last report until analyze() runs again. analyze() returns a reference to the same report
 * object that report() gives out.
 */
#include "production/ProductionIntelligenceSession.h"

#include "support/Builders.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using TestSupport::productionRecord;

class TestProductionIntelligenceSession : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data fills a table, and its partner
    // runs once for each row.
    void controlsBecomeTheQuery_data();
    void controlsBecomeTheQuery();
    void recordsAreACopy();
    void textAndExportFollowTheLastReport();
};

void TestProductionIntelligenceSession::controlsBecomeTheQuery_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<int>("included");
    QTest::addColumn<ProductionGroupingMode>("mode");
    QTest::addRow("no filter") << QString() << QStringLiteral("SameRecipeAcrossVersions") << 3
                               << ProductionGroupingMode::SameRecipeAcrossVersions;
    // Trimming and a match that ignores case are both needed here: "  alpha " has to find b1 and
    // b2, both named "Alpha", and leave out b3.
    QTest::addRow("typed with spaces") << QStringLiteral("  alpha ") << QStringLiteral("SameRecipeAcrossVersions")
                                       << 2 << ProductionGroupingMode::SameRecipeAcrossVersions;
    // A grouping code the parser does not know is no error; it falls back to SameRecipeVersion,
    // and the filter still applies.
    QTest::addRow("unknown grouping") << QStringLiteral("Alpha") << QStringLiteral("by_moon") << 2
                                      << ProductionGroupingMode::SameRecipeVersion;
    QTest::addRow("no match") << QStringLiteral("Gamma") << QStringLiteral("SameRecipeVersion") << 0
                              << ProductionGroupingMode::SameRecipeVersion;
}

void TestProductionIntelligenceSession::controlsBecomeTheQuery()
{
    QFETCH(QString, filter);
    QFETCH(QString, grouping);
    QFETCH(int, included);
    QFETCH(ProductionGroupingMode, mode);
    ProductionIntelligenceSession session;
    session.setRecords({productionRecord(QStringLiteral("b1"), QStringLiteral("Alpha"), 1),
                        productionRecord(QStringLiteral("b2"), QStringLiteral("Alpha"), 1),
                        productionRecord(QStringLiteral("b3"), QStringLiteral("Beta"), 2)});
    const ProductionIntelligenceReport &report = session.analyze(filter, grouping);
    QCOMPARE(report.includedRecordIds.size(), included);
    QCOMPARE(report.groupingMode, mode);
    QCOMPARE(&report, &session.report());
    // The typed filter is the trimmed one: the analysis id must not change with stray spaces.
    const QString id = report.analysisId;
    // In the row without a filter this passes two spaces, which must count as no filter at all.
    QCOMPARE(session.analyze(QLatin1Char(' ') + filter + QLatin1Char(' '), grouping).analysisId, id);
}

void TestProductionIntelligenceSession::recordsAreACopy()
{
    QList<ProductionRecord> records{productionRecord(QStringLiteral("b1"), QStringLiteral("Alpha"), 1)};
    ProductionIntelligenceSession session;
    session.setRecords(records);
    // The list grows after it was handed over; if the session still looked at the caller's list,
    // b2 would turn up in the result too.
    records.append(productionRecord(QStringLiteral("b2"), QStringLiteral("Alpha"), 1));
    QCOMPARE(session.analyze(QString(), QString()).includedRecordIds, QStringList{QStringLiteral("b1")});
}

void TestProductionIntelligenceSession::textAndExportFollowTheLastReport()
{
    ProductionIntelligenceSession session;
    QVERIFY(session.report().includedRecordIds.isEmpty());
    session.setRecords({productionRecord(QStringLiteral("b1"), QStringLiteral("Alpha"), 1)});
    session.analyze(QString(), QString());
    const QString first = session.resultText();
    QVERIFY(!first.isEmpty());
    // New records change nothing until the next analysis: export and text are of the report shown.
    session.setRecords({});
    const QJsonObject exported = QJsonDocument::fromJson(session.exportDocument()).object();
    // Broken JSON also ends here, since fromJson() then gives a null document whose object is
    // empty; the raw export is printed as the failure message.
    QVERIFY2(!exported.isEmpty(), session.exportDocument().constData());
    QCOMPARE(session.resultText(), first);
    QCOMPARE(exported.value(QStringLiteral("analysisId")).toString(), session.report().analysisId);
    session.analyze(QString(), QString());
    QVERIFY(session.report().includedRecordIds.isEmpty());
}

QTEST_GUILESS_MAIN(TestProductionIntelligenceSession)
#include "TestProductionIntelligenceSession.moc"
