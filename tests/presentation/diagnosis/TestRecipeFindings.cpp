/*
 * Checks the rules that turn loose diagnosis sentences and codes into findings: building and
 * appending a finding, sorting sentences into families, picking titles and advice, joining keys
 * and merging repeats. A slot whose name ends in _data fills a table, and QTest runs the slot of
 * the same name once for each row. The merge tests hand a list to
 * RecipeWarningEngine::deduplicateFindings, which changes it in place, and then read the survivors
 * by position. Severity 0 is the most severe, and the classification and merge checks both rest on
 * that.
 */
#include "presentation/diagnosis/FindingClassification.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"

#include <QTest>

namespace {

RecipeDiagnosticFinding finding(int severity, const QString &key, const QString &text, int order = 70,
                                const QString &title = QString(), const QString &advice = QString())
{
    return makeRecipeDiagnosticFinding(severity, RecipeFindingKind::Structure, key, title, text, advice,
                                       RecipeFindingSource::SourceAnalysis, QString(), order, 1.0);
}

const QString swelling = QStringLiteral("The mix may swell significantly during cooking.");

} // namespace

class TestRecipeFindings : public QObject
{
    Q_OBJECT
private slots:
    // Critical findings and warnings hide the notes: 2, 1, 5, 0 names 2 critical and 1 warning and
    // leaves the 5 notes unsaid, while 0, 0, 1, 0 gives 1 note.
    void summary_data()
    {
        QTest::addColumn<int>("critical");
        QTest::addColumn<int>("warning");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("ok");
        QTest::addColumn<QString>("expected");
        QTest::addRow("critical and warnings, notes unsaid") << 2 << 1 << 5 << 0 << QStringLiteral("2 critical \u00B7 1 warning");
        QTest::addRow("one critical alone") << 1 << 0 << 3 << 0 << "1 critical";
        QTest::addRow("warnings hide notes") << 0 << 3 << 2 << 0 << "3 warnings";
        QTest::addRow("one warning") << 0 << 1 << 0 << 0 << "1 warning";
        QTest::addRow("one note") << 0 << 0 << 1 << 0 << "1 note";
        // 0, 0, 0, 2 and four zeros must read differently, so the ok count cannot be dropped from
        // the call.
        QTest::addRow("ok findings only") << 0 << 0 << 0 << 2 << "No urgent issues";
        QTest::addRow("nothing") << 0 << 0 << 0 << 0 << "No warnings";
    }
    void summary()
    {
        QFETCH(int, critical);
        QFETCH(int, warning);
        QFETCH(int, note);
        QFETCH(int, ok);
        QFETCH(QString, expected);
        QCOMPARE(warningSummaryText(critical, warning, note, ok), expected);
    }

    // Weights are held to the range 0 to 1: -0.5 is stored as 0, 1.7 as 1, and 0.42 passes
    // unchanged.
    void factoryClampsTheWeight_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("stored");
        QTest::addRow("below zero") << -0.5 << 0.0;
        QTest::addRow("above one") << 1.7 << 1.0;
        QTest::addRow("inside") << 0.42 << 0.42;
    }
    void factoryClampsTheWeight()
    {
        QFETCH(double, weight);
        QFETCH(double, stored);
        // Severity 1, kind 4, source 2 and order 12 all differ, so two int arguments swapped
        // inside the factory would show up in the checks below.
        const RecipeDiagnosticFinding f = makeRecipeDiagnosticFinding(1, 4, QStringLiteral("k"), QStringLiteral("T"),
                                                                      QStringLiteral("x"), QStringLiteral("a"), 2,
                                                                      QStringLiteral("c"), 12, weight);
        // The tolerance is absolute because the stored value can be 0, where a relative comparison
        // of doubles is of no use.
        QVERIFY2(qAbs(f.weight - stored) < 1e-12, qPrintable(QStringLiteral("%1 vs %2").arg(f.weight).arg(stored)));
        QCOMPARE(f.severity, 1);
        QCOMPARE(f.kind, 4);
        QCOMPARE(f.source, 2);
        QCOMPARE(f.order, 12);
        QCOMPARE(f.category, QStringLiteral("c"));
        QVERIFY(!f.hasCurrentValue && !f.hasTarget && f.problemCode.isEmpty());
    }

    // A finding is dropped only when title and text are both blank after trimming. The first has a
    // title, the second has only spaces and a tab, the third has only text, so the size goes 1, 1,
    // 2.
    void appendSkipsOnlyFullyBlankFindings()
    {
        QList<RecipeDiagnosticFinding> list;
        appendFinding(list, finding(1, QStringLiteral("a"), QStringLiteral("   "), 1, QStringLiteral("T")));
        QCOMPARE(list.size(), 1);
        appendFinding(list, finding(1, QStringLiteral("b"), QStringLiteral(" \t"), 1, QStringLiteral("  ")));
        QCOMPARE(list.size(), 1);
        appendFinding(list, finding(1, QStringLiteral("c"), QStringLiteral("text only")));
        QCOMPARE(list.size(), 2);
    }

    // The place of a kind comes from its rank, not from its numeric value: kind 8 comes first with
    // rank 0. Kinds without a rank get 99 and so fall behind Usage at 11.
    void ranksAndClasses()
    {
        QCOMPARE(findingKindRank(8), 0);
        QCOMPARE(findingKindRank(RecipeFindingKind::Version), 1);
        QCOMPARE(findingKindRank(RecipeFindingKind::Usage), 11);
        QCOMPARE(findingKindRank(12), 99);
        QCOMPARE(findingKindRank(-1), 99);
        QCOMPARE(severityClass(2), 2);
        QCOMPARE(severityClass(3), 3);
        QCOMPARE(severityClass(-4), 3);
        RecipeWarningList empty;
        // A list that has not been built is not valid, though its counts are zero; valid is what
        // tells it apart from a built list with no findings.
        QVERIFY(!empty.valid && empty.findings.isEmpty() && empty.summary.isEmpty());
        QCOMPARE(empty.criticalCount + empty.warningCount + empty.noteCount + empty.okCount, 0);
    }

    // One sentence goes through four functions, and each row gives their joint result. Default and
    // Default title are fallbacks that the test itself passes in, so a row expecting one of them
    // says that no family matched for that answer.
    void classifiesSentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("advice");
        QTest::addRow("swelling") << swelling << 2 << "Process note" << "Cooking swelling note"
                                  << "Review this during small-batch testing and adjust binders only if swelling "
                                     "causes handling problems.";
        QTest::addRow("oil and cold water") << "High oil level may reduce cold water attraction." << 1 << "Default"
                                            << "Oil and attraction"
                                            << "Review oil level for cold-water use; reducing oil or balancing it "
                                               "with soluble attractors may improve release.";
        QTest::addRow("solubility trade-off") << "Bait is very soluble; high leakage." << 2 << "Trade-off" << "Trade-off"
                                              << "Test breakdown time in water and adjust soluble ingredients only if "
                                                 "the bait breaks down faster than intended.";
        QTest::addRow("blocking") << "Recipe has no dry mix." << 0 << "Default" << "Default title"
                                  << "Review this warning before production.";
        QTest::addRow("no family") << "Something unusual happened." << 1 << "Default" << "Default title"
                                   << "Review this warning before production.";
        QTest::addRow("egg note in upper case") << "RUBBERY BAIT expected." << 2 << "Finished bait note"
                                                << "High egg content"
                                                << "Review egg level only if the bait feels too rubbery or dense "
                                                   "after testing.";
        // Title and advice are found separately, so the advice can be specific while the title is
        // still the fallback.
        QTest::addRow("starch and oil") << "Starch binders with oil can trap flavour." << 1 << "Default"
                                        << "Default title"
                                        << "Check whether starch binders and oil level match your intended leakage "
                                           "profile.";
        // A note with no title of its own gets Review note instead of the caller's fallback.
        QTest::addRow("generic note") << "Low drying loss for this recipe." << 2 << "Finished bait note"
                                      << "Review note"
                                      << "Review the drying profile or drying time if you need lower residual "
                                         "moisture or a harder finished bait.";
    }
    void classifiesSentences()
    {
        QFETCH(QString, text);
        QFETCH(int, severity);
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QString, advice);
        QCOMPARE(severityFromText(text), severity);
        QCOMPARE(noteFamilyCategory(text, QStringLiteral("Default")), category);
        QCOMPARE(tradeOffTitle(text, QStringLiteral("Default title")), title);
        QCOMPARE(tradeOffAdviceText(text, severity), advice);
    }

    // The answers are remembered per text: a code that completes a phrase, or
    // that decides by itself, must never leak into the answer for the text alone.
    void familiesFollowCodeAndText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blocking");
        QTest::addColumn<bool>("egg");
        QTest::addColumn<bool>("moisture");
        // The first four rows share this text and differ only in the code, so an answer remembered
        // under the text alone would come out wrong in a later row.
        const QString text = QStringLiteral("dry mix in the bowl");
        // Code and text are read together: "no" followed by "dry mix in the bowl" contains "no dry
        // mix", which neither half holds alone.
        QTest::addRow("code completes a blocking phrase") << "no" << text << true << false << false;
        QTest::addRow("the same text without it") << "" << text << false << false << false;
        QTest::addRow("an egg code") << "egg_overload" << text << false << true << false;
        QTest::addRow("a drying code") << "low_drying_loss" << text << false << false << true;
        QTest::addRow("the text decides") << "" << "Bait retains too much water." << false << false << true;
        QTest::addRow("in upper case") << "" << "BAIT RETAINS TOO MUCH WATER." << false << false << true;
    }
    void familiesFollowCodeAndText()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(bool, blocking);
        QFETCH(bool, egg);
        QFETCH(bool, moisture);
        // Twice: the first answer is computed, the second remembered.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(matchesBlockingFamily(code, text), blocking);
            QCOMPARE(matchesEggFamily(code, text), egg);
            QCOMPARE(matchesMoistureFamily(code, text), moisture);
        }
    }

    // The title depends on code and text, the kind on the code alone. Codes of one kind can still
    // have different titles: weak_structure_balance and weak_binding are both 1, but only the
    // second gets a binding title.
    void finishedProblemTitlesAndKinds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");
        QTest::addRow("egg overload") << "egg_overload" << "anything" << "High egg content" << 2;
        QTest::addRow("too dry reads moisture") << "too_dry" << "Finished bait moisture is too low." << "Moisture warning" << 10;
        QTest::addRow("poor yield") << "poor_yield" << "Finished-bait yield factor is low." << "Yield warning" << 2;
        QTest::addRow("low protein") << "low_finished_protein" << "Finished-bait protein is low." << "Finished bait warning" << 10;
        QTest::addRow("excess water") << "excess_internal_water" << "x" << "High moisture retention factor" << 2;
        QTest::addRow("low drying loss") << "low_drying_loss" << "x" << "Low drying loss" << 2;
        QTest::addRow("structure code") << "weak_structure_balance" << "x" << "Finished bait warning" << 1;
        QTest::addRow("binding code") << "weak_binding" << "x" << "Binding warning" << 1;
    }
    void finishedProblemTitlesAndKinds()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, kind);
        QCOMPARE(moistureNoteTitle(code, text), title);
        QCOMPARE(moistureTopicClass(code), kind);
    }

    // Both parts are trimmed, and the dot is added only between two non-empty parts. A blank
    // suffix leaves the base without a trailing dot, and an empty base leaves the suffix without a
    // leading one.
    void joinsKeys_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("key");
        QTest::addRow("trimmed base and index") << "  insight.warning " << "3" << "insight.warning.3";
        QTest::addRow("blank suffix") << "finished.problem" << "  " << "finished.problem";
        QTest::addRow("empty base") << "" << " x " << "x";
    }
    void joinsKeys()
    {
        QFETCH(QString, base);
        QFETCH(QString, suffix);
        QFETCH(QString, key);
        QCOMPARE(joinFindingKey(base, suffix), key);
    }

    // Five findings shrink to three. Two count as repeats when their keys are equal, or when their
    // texts are equal after trimming and ignoring case; the earlier one stays in its place and
    // takes over parts of the later one.
    void mergesRepeats()
    {
        QList<RecipeDiagnosticFinding> list{
            finding(1, QStringLiteral("insight.warning.0"), QStringLiteral("Weak binding."), 70),
            finding(2, QStringLiteral("other"), QStringLiteral("Unrelated."), 90, QStringLiteral("Kept title")),
            finding(1, QStringLiteral("insight.conflict.0"), QStringLiteral("  weak BINDING.  "), 75,
                    QStringLiteral("Later title"), QStringLiteral("Later advice")),
            finding(0, QStringLiteral("other"), QStringLiteral("Different text, same key."), 10,
                    QStringLiteral("Ignored")),
            // Inner spacing differs: not a repeat.
            finding(1, QStringLiteral("insight.ratio.0"), QStringLiteral("Weak  binding."), 85),
        };
        RecipeWarningEngine::deduplicateFindings(list);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).key, QStringLiteral("insight.warning.0"));
        // Both repeats have severity 1, so the smaller order counts: 70 against 75.
        QCOMPARE(list.at(0).order, 70);
        // The first finding had no title or advice, so the repeat fills both gaps; its key and
        // text are not taken over.
        QCOMPARE(list.at(0).title, QStringLiteral("Later title"));
        QCOMPARE(list.at(0).advice, QStringLiteral("Later advice"));
        QCOMPARE(list.at(0).text, QStringLiteral("Weak binding."));
        // A more severe repeat raises the severity but keeps the first order, title and text.
        QCOMPARE(list.at(1).severity, 0);
        // The repeat's order of 10 is smaller but is not taken, because the severities differ, 2
        // against 0.
        QCOMPARE(list.at(1).order, 90);
        QCOMPARE(list.at(1).title, QStringLiteral("Kept title"));
        QCOMPARE(list.at(1).text, QStringLiteral("Unrelated."));
        QCOMPARE(list.at(2).key, QStringLiteral("insight.ratio.0"));
    }

    // The merge works through the list in turn. Severity 2 with orders 90 and 40 becomes order 40;
    // then the severity 1 repeat raises the severity and leaves the order at 40 rather than
    // bringing in its 5. The key stays that of the first finding.
    void equalSeverityRepeatTakesTheSmallerOrder()
    {
        QList<RecipeDiagnosticFinding> list{finding(2, QStringLiteral("a"), QStringLiteral("Same."), 90),
                                            finding(2, QStringLiteral("b"), QStringLiteral("same."), 40),
                                            finding(1, QStringLiteral("c"), QStringLiteral("Same."), 5)};
        RecipeWarningEngine::deduplicateFindings(list);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).key, QStringLiteral("a"));
        QCOMPARE(list.at(0).severity, 1);
        QCOMPARE(list.at(0).order, 40);
    }

    // Severity moves only towards 0 in a merge. These two share a key but not a text, and the
    // later 2 must not replace the 0.
    void criticalIsNeverLowered()
    {
        QList<RecipeDiagnosticFinding> list{finding(0, QStringLiteral("a"), QStringLiteral("Same.")),
                                            finding(2, QStringLiteral("a"), QStringLiteral("Other."))};
        RecipeWarningEngine::deduplicateFindings(list);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).severity, 0);
    }
};

// Supplies a main with a QCoreApplication and no GUI. The moc file is included after the class
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRecipeFindings)
#include "TestRecipeFindings.moc"
