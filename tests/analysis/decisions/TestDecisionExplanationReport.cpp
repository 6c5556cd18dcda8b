/*
 * Checks the plain text that buildReportText() composes from a report, and the cache that keeps
 * reports by their id. The text tests fill just the fields they need and cut one section out of
 * the result with sectionBody(), so the other sections do not matter to them. The cache is shared
 * state, so each cache test starts with clearCache(). Lookups and size checks are made while
 * holding cacheMutex(), whereas storeCached() and clearCache() are called without it.
 */
#include "analysis/decisions/OptimizerDecisionExplanation.h"

#include <QTest>

using namespace OptimizerDecisionExplanation;

namespace {

// Builds a delta the way the report shows it: the label comes from the key, so "binding" is
// printed as "Binding", and the change is after minus before, so a fall is negative.
DecisionMetricDelta row(const QString &key, double before, double after, bool available = true)
{
    DecisionMetricDelta r;
    r.metricKey = key;
    r.metricLabel = metricLabel(key);
    r.before = before;
    r.after = after;
    r.delta = after - before;
    r.available = available;
    return r;
}

// Returns the text between a heading and the next known heading, or an empty string when the
// heading is missing. For "CONFIDENCE\nMedium" the heading is found at 0, the body starts at 0 +
// 10 + 1 = 11, and the result is "Medium".
QString sectionBody(const QString &text, const QString &heading)
{
    const qsizetype start = text.indexOf(heading + QLatin1Char('\n'));
    if (start < 0)
        return QString();
    const qsizetype bodyStart = start + heading.size() + 1;
    // Each heading that can follow a section must be listed here. One that is not would be
    // returned as part of the body before it.
    static const QStringList headings{"PROPOSED CHANGE", "WHY THIS WAS SUGGESTED", "WHAT IS CAUSING THE ISSUE",
                                      "PREDICTED EFFECTS", "TRADE-OFFS", "WHY THIS OPTION",
                                      "OTHER OPTIONS CONSIDERED", "CONFIDENCE"};
    // The nearest following heading wins, whatever its place in the list; the last section runs to
    // the end of the text. A blank line alone cannot end a section, because effects and trade-offs
    // have blank lines between their own rows.
    qsizetype end = text.size();
    for (const QString &h : headings) {
        const qsizetype at = text.indexOf(QStringLiteral("\n\n") + h + QLatin1Char('\n'), bodyStart);
        if (at >= 0 && at < end)
            end = at;
    }
    return text.mid(bodyStart, end - bodyStart);
}

} // namespace

class TestDecisionExplanationReport : public QObject
{
    Q_OBJECT
private slots:
    void defaultReportIsOnlyConfidence()
    {
        // Sections without content are left out with their headings. Confidence alone remains,
        // since it has a default level.
        QCOMPARE(buildReportText(OptimizerDecisionExplanationReport()), QStringLiteral("CONFIDENCE\nMedium"));
    }

    void proposedChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("body");
        // A one-line command is reworded into a sentence. In the next row the text has a line
        // break, so it is only trimmed at both ends, and the note follows on a line of its own.
        QTest::addRow("command humanized") << "adjust Whey +20 g" << "" << "Add 20 g of Whey";
        QTest::addRow("two lines only trimmed") << "  Add 20 g Whey\nReduce Semolina by 20 g  " << "n"
                                                << "Add 20 g Whey\nReduce Semolina by 20 g\nn";
    }
    void proposedChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, note);
        QFETCH(QString, body);
        OptimizerDecisionExplanationReport r;
        r.proposedChange = change;
        r.proposedChangeNote = note;
        const QString text = buildReportText(r);
        // Also proves that nothing stands before the first heading, which sectionBody() would not
        // notice.
        QVERIFY2(text.startsWith(QStringLiteral("PROPOSED CHANGE\n")), qPrintable(text));
        QCOMPARE(sectionBody(text, QStringLiteral("PROPOSED CHANGE")), body);
    }

    void whyAndCause()
    {
        OptimizerDecisionExplanationReport r;
        r.summary = QStringLiteral("Binding is high.");
        r.metricLabel = QStringLiteral("Binding");
        // Printed with one decimal, so 70.04 appears as 70.0.
        r.currentValue = 70.04;
        r.hasCurrentValue = true;
        r.preferredRangeText = QStringLiteral("Preferred 45\u201365");
        // The state name must not reach the reader. It is printed as the sentence "Normal Food
        // Boilie: Above preferred range".
        r.rangeStatusText = QStringLiteral("ABOVE_PREFERRED");
        r.rootCauseFallback = QStringLiteral("Too much gluten.");
        const QString text = buildReportText(r);
        QCOMPARE(sectionBody(text, QStringLiteral("WHY THIS WAS SUGGESTED")),
                 QStringLiteral("Binding is high.\nCurrent Binding: 70.0 \u00b7 Preferred 45\u201365 \u00b7 "
                                "Normal Food Boilie: Above preferred range"));
        QCOMPARE(sectionBody(text, QStringLiteral("WHAT IS CAUSING THE ISSUE")), QStringLiteral("Too much gluten."));
    }

    void predictedEffects_data()
    {
        QTest::addColumn<bool>("simulated");
        QTest::addColumn<bool>("availableRow");
        QTest::addColumn<int>("carpAfter");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("body");
        // The row and both carp scores are filled in here too, but without a simulation none of
        // these figures may appear as a prediction.
        QTest::addRow("not simulated shows the note alone")
            << false << true << 60 << "Advisory." << "Advisory.";
        // The carp line is written in whole numbers (57 - 60 = -3), while the metric rows carry
        // one decimal.
        QTest::addRow("rows, carp line and note")
            << true << true << 57 << "Sim."
            << "Binding\n50.0 \u2192 55.0\nPredicted change: +5.0\n\nCarp Attraction\n60 \u2192 57\n"
               "Predicted change: -3\n\nSim.";
        QTest::addRow("equal carp scores add no line") << true << true << 60 << ""
                                                       << "Binding\n50.0 \u2192 55.0\nPredicted change: +5.0";
        // The carp scores are equal, the row is unavailable and the note is empty, so nothing is
        // left to print and the heading goes as well.
        QTest::addRow("only an empty row and nothing else: no section") << true << false << 60 << "" << "";
    }
    void predictedEffects()
    {
        QFETCH(bool, simulated);
        QFETCH(bool, availableRow);
        QFETCH(int, carpAfter);
        QFETCH(QString, note);
        QFETCH(QString, body);
        OptimizerDecisionExplanationReport r;
        r.simulated = simulated;
        r.effects << row(QStringLiteral("binding"), 50.0, 55.0, availableRow);
        // Set for each row of the table, so it is the simulated flag and the difference between
        // the scores that decide about the carp line.
        r.hasCarpAttraction = true;
        r.carpAttractionBefore = 60;
        r.carpAttractionAfter = carpAfter;
        r.predictionNote = note;
        const QString text = buildReportText(r);
        QCOMPARE(sectionBody(text, QStringLiteral("PREDICTED EFFECTS")), body);
        // sectionBody() gives an empty string both for a missing section and for an empty one.
        // This check tells them apart: no body means no heading either.
        QCOMPARE(text.contains(QStringLiteral("PREDICTED EFFECTS")), !body.isEmpty());
    }

    void carpRowSuppressesTheExtraLine()
    {
        OptimizerDecisionExplanationReport r;
        r.simulated = true;
        r.effects << row(QStringLiteral("carp_attraction"), 60.0, 70.0);
        // The scores arrive twice, once as a row and once in these fields. The row is printed and
        // the extra line is dropped, so the label occurs once.
        r.hasCarpAttraction = true;
        r.carpAttractionBefore = 60;
        r.carpAttractionAfter = 70;
        const QString body = sectionBody(buildReportText(r), QStringLiteral("PREDICTED EFFECTS"));
        QCOMPARE(body.count(QStringLiteral("Carp Attraction")), 1);
    }

    void tradeOffs()
    {
        OptimizerDecisionExplanationReport r;
        r.tradeOffs << row(QStringLiteral("leakage"), 30.0, 35.0);
        // Has a label but neither figures nor a note, so it leaves no trace in the text, not even
        // its title.
        DecisionMetricDelta silent;
        silent.metricLabel = QStringLiteral("Binding");
        r.tradeOffs << silent;
        // Has a note but no key and no figures. It gets the general title, and the note stands in
        // place of the label and the numbers.
        DecisionMetricDelta noted;
        noted.metricLabel = QStringLiteral("Formulation note");
        noted.note = QStringLiteral("Keep the water low.");
        r.tradeOffs << noted;
        QCOMPARE(sectionBody(buildReportText(r), QStringLiteral("TRADE-OFFS")),
                 QStringLiteral("Fast Release Trade-off\n\nLeakage\n30.0 \u2192 35.0\nPredicted change: +5.0\n\n"
                                "Formulation Trade-off\n\nKeep the water low."));
    }

    void alternativesAndConfidence()
    {
        OptimizerDecisionExplanationReport r;
        r.whyThisOption = QStringLiteral("Best ranked.");
        DecisionAlternative a;
        // Written as an identifier and shown as words: "egg_albumin" becomes "Egg Albumin". The
        // action below is trimmed but keeps its line break, and the reason is put after "Not
        // selected: ".
        a.name = QStringLiteral("egg_albumin");
        a.actionText = QStringLiteral(" Add 20 g Egg Albumin\nReduce Semolina by 20 g ");
        a.reasonText = QStringLiteral("Rejected: too costly");
        r.alternatives << a;
        r.confidence = DecisionConfidence::VeryHigh;
        r.confidenceNote = QStringLiteral("Simulated.");
        const QString text = buildReportText(r);
        QCOMPARE(sectionBody(text, QStringLiteral("WHY THIS OPTION")), QStringLiteral("Best ranked."));
        QCOMPARE(sectionBody(text, QStringLiteral("OTHER OPTIONS CONSIDERED")),
                 QStringLiteral("Egg Albumin\nAdd 20 g Egg Albumin\nReduce Semolina by 20 g\n"
                                "Not selected: Rejected: too costly"));
        // Confidence closes the report, with its note on the line after the level.
        QVERIFY2(text.endsWith(QStringLiteral("CONFIDENCE\nVery High\nSimulated.")), qPrintable(text));
    }

    void scrub_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("shown");
        // The signed zero is removed but the blanks around it stay, which is why the result has
        // two blanks in a row.
        QTest::addRow("zero changes vanish") << "Delta +0.0 and -0.0." << "Delta  and .";
        // Each figure contains "0.0" as a part: -0.04, +0.05 and 10.0. Only a complete signed zero
        // may be removed, so the match has to look at the characters on both sides.
        QTest::addRow("real figures stay") << "Delta -0.04 and +0.05 and 10.0" << "Delta -0.04 and +0.05 and 10.0";
        QTest::addRow("DTO as a word goes") << "The dto said so" << "The  said so";
        // The letters "dto" also occur inside "headtorch", and the plural is a different word, so
        // a plain text search would damage both.
        QTest::addRow("DTO inside words stays") << "Bring a headtorch and DTOs" << "Bring a headtorch and DTOs";
        // The "optimizer." prefix goes while the metric name after it stays. The state name goes
        // completely, and the blank it leaves at the end is trimmed.
        QTest::addRow("internal words go") << "See optimizer.binding and BELOW_PREFERRED"
                                           << "See binding and";
    }
    void scrub()
    {
        QFETCH(QString, note);
        QFETCH(QString, shown);
        OptimizerDecisionExplanationReport r;
        r.confidenceNote = note;
        QCOMPARE(buildReportText(r), QStringLiteral("CONFIDENCE\nMedium\n") + shown);
    }

    void smallNegativeValueLeavesTheArrow()
    {
        OptimizerDecisionExplanationReport r;
        // With one decimal, -0.01 reads "-0.0", which is taken out like the zero changes in
        // scrub_data(), so nothing is printed before the arrow.
        r.tradeOffs << row(QStringLiteral("binding"), -0.01, 3.0);
        const QString body = sectionBody(buildReportText(r), QStringLiteral("TRADE-OFFS"));
        QVERIFY2(body.contains(QStringLiteral("Binding\n \u2192 3.0")), qPrintable(body));
    }

    void cacheStoresFindsAndClears()
    {
        clearCache();
        OptimizerDecisionExplanationReport r;
        r.explanationId = QStringLiteral("adv|1|rule");
        r.summary = QStringLiteral("first");
        storeCached(r);
        r.summary = QStringLiteral("second");
        // The same id a second time: the later report has to replace the earlier one.
        storeCached(r);
        {
            // The lock ends with this block, so it is released before clearCache() runs. No test
            // here holds the mutex while storing or clearing.
            QMutexLocker lock(&cacheMutex());
            const std::optional<OptimizerDecisionExplanationReport> found = findCached(r.explanationId);
            QVERIFY(found.has_value());
            QCOMPARE(found->summary, QStringLiteral("second"));
            QVERIFY(!findCached(QStringLiteral("adv|2|rule")).has_value());
        }
        clearCache();
        QMutexLocker lock(&cacheMutex());
        QVERIFY(!findCached(r.explanationId).has_value());
        QCOMPARE(cache().size(), 0);
    }

    void cacheKeepsTheRecentReports_data()
    {
        // After the cache is filled with reports 0 … kCachedReports - 1 in turn, report
        // `touched` is asked for again (found or stored anew), then `more` new ones follow.
        QTest::addColumn<int>("touched");
        QTest::addColumn<bool>("touchByStoring");
        QTest::addColumn<int>("more");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<QList<int>>("evicted");
        const int last = int(kCachedReports) - 1;
        // No report is touched (-1). Three new ones push out the three oldest, which leaves 3 up
        // to last + 3, again exactly kCachedReports.
        QTest::addRow("stored in turn: the oldest go first")
            << -1 << false << 3 << QList<int>{3, last, last + 3} << QList<int>{0, 1, 2};
        // Looking up report 0 makes it the most recent, so report 1 is now the oldest and goes
        // when one new report arrives.
        QTest::addRow("a report found again stays") << 0 << false << 1 << QList<int>{0, 2, last + 1} << QList<int>{1};
        // Storing report 0 again has the same effect: two new reports push out 1 and 2 instead of
        // 0 and 1.
        QTest::addRow("a report stored again stays") << 0 << true << 2 << QList<int>{0, 3, last + 2} << QList<int>{1, 2};
    }

    void cacheKeepsTheRecentReports()
    {
        QFETCH(int, touched);
        QFETCH(bool, touchByStoring);
        QFETCH(int, more);
        QFETCH(QList<int>, kept);
        QFETCH(QList<int>, evicted);
        clearCache();
        // Builds the same report for the same number each time, so the expected id and summary can
        // be made again at the check.
        const auto report = [](int n) {
            OptimizerDecisionExplanationReport r;
            r.explanationId = QStringLiteral("opt|1|%1").arg(n);
            r.summary = QStringLiteral("report %1").arg(n);
            return r;
        };
        for (int n = 0; n < int(kCachedReports); ++n)
            storeCached(report(n));
        if (touched >= 0 && touchByStoring) {
            storeCached(report(touched));
        } else if (touched >= 0) {
            // Limited to this branch, so the mutex is free again when the loop below stores the
            // new reports.
            QMutexLocker lock(&cacheMutex());
            QVERIFY(findCached(report(touched).explanationId).has_value());
        }
        for (int n = int(kCachedReports); n < int(kCachedReports) + more; ++n)
            storeCached(report(n));
        QMutexLocker lock(&cacheMutex());
        // The size stays at the limit even after a report was stored twice, so storing again moves
        // the entry and does not add another.
        QCOMPARE(cache().size(), kCachedReports);
        // These lookups change the order of use as well, but nothing is stored after them, so they
        // cannot push anything out.
        for (int n : kept) {
            const std::optional<OptimizerDecisionExplanationReport> found = findCached(report(n).explanationId);
            QVERIFY2(found.has_value(), qPrintable(QStringLiteral("report %1 was dropped").arg(n)));
            QCOMPARE(found->summary, report(n).summary);
        }
        for (int n : evicted)
            QVERIFY2(!findCached(report(n).explanationId).has_value(), qPrintable(QStringLiteral("report %1 was kept").arg(n)));
    }
};

QTEST_GUILESS_MAIN(TestDecisionExplanationReport)
#include "TestDecisionExplanationReport.moc"
