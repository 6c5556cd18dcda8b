// The data behind advice items: unavailable protein or amino data turns an
// item into a note, partial data is said once, and the protein note.
#include "advisor/AdviceDecisionEvidence.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <limits>

namespace {

// Fills only the four fields given and leaves the evidence fields at their defaults, so any
// evidence a test reads later was put there by the advisor. The default reason ends in a full stop
// because the partial-data sentence is joined on behind it.
RecipeImprovementItem item(const QString &ruleKey, const QString &title, int category,
                           const QString &reason = QStringLiteral("Reason."))
{
    RecipeImprovementItem i;
    i.ruleKey = ruleKey;
    i.title = title;
    i.category = category;
    i.reason = reason;
    return i;
}

// The key and title are repeated literally in the checks on notes, since a note takes over both
// from the item it replaces. Change them here and those checks must change too.
RecipeImprovementItem proteinItem()
{
    return item(QStringLiteral("improve.low_protein"), QStringLiteral("Strengthen nutritional profile"), 3);
}

// Counts matches instead of stopping at the first, so a note added twice shows up as 2 and fails a
// comparison with 1.
int notesFor(const RecipeImprovementAdvice &advice, const QString &ruleKey)
{
    int n = 0;
    for (const AdviceEvaluationNote &note : advice.evaluationNotes)
        n += note.ruleKey == ruleKey ? 1 : 0;
    return n;
}

// Compared word for word with the advisor's output, which carries no closing full stop after this
// sentence.
const QString kPartial = QStringLiteral("Recommendation based on partial data");

} // namespace

class TestAdviceDecisionEvidence : public QObject
{
    Q_OBJECT
private slots:
    // The state column holds the enum as a number: 0 is complete, 1 partial, 2 unavailable. The
    // known flag is a separate answer, because unavailable data can still have a known coverage.
    void propertyCoverage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("coverage");
        QTest::addColumn<bool>("known");
        // Comparisons with NaN are false, so a plain test for a value below zero would let it
        // through. Its row demands the same result as a negative value.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Complete begins slightly below 1: this value is 5e-7 short and still gets state 0, while
        // the reported coverage stays 0.9999995 and is not rounded up.
        QTest::addRow("protein 0.9999995 is complete") << "protein" << 0.9999995 << 0 << 0.9999995 << true;
        QTest::addRow("protein 0.5 is partial") << "protein" << 0.5 << 1 << 0.5 << true;
        QTest::addRow("protein 1.7 is clamped") << "protein" << 1.7 << 0 << 1.0 << true;
        // Zero and -1 share state 2 and coverage 0.0. Only the known flag separates "measured as
        // nothing" from "no figure at all".
        QTest::addRow("protein 0 is unavailable but known") << "protein" << 0.0 << 2 << 0.0 << true;
        QTest::addRow("protein -1 is unknown") << "protein" << -1.0 << 2 << 0.0 << false;
        QTest::addRow("protein not a number") << "protein" << nan << 2 << 0.0 << false;
        QTest::addRow("fat") << "fat" << 0.25 << 1 << 0.25 << true;
        // A negative other than -1 is unknown as well, so -1 is not the only marker; the reported
        // coverage is raised to 0.0.
        QTest::addRow("fiber") << "fiber" << -0.5 << 2 << 0.0 << false;
        QTest::addRow("amino") << "amino" << 0.7 << 1 << 0.7 << true;
        // The fields all hold -1 in this row, yet the result is complete: a name outside protein,
        // fat, fiber and amino does not draw on them.
        QTest::addRow("any other name is complete") << "binding" << -1.0 << 0 << 1.0 << true;
        QTest::addRow("names are exact") << "Protein" << -1.0 << 0 << 1.0 << true;
    }

    void propertyCoverage()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(int, state);
        QFETCH(double, coverage);
        QFETCH(bool, known);
        RecipeCompositionInsight insight;
        // The row's value goes into all four fields so that one body serves every property name.
        insight.finishedProteinCoverage01 = value;
        insight.finishedFatCoverage01 = value;
        insight.finishedFiberCoverage01 = value;
        insight.aminoLimiting.coverage = value;
        const NutrientCoverage result = insightPropertyCoverage(name, insight);
        QCOMPARE(int(result.state), state);
        // The tolerance is far smaller than the 5e-7 between 0.9999995 and 1.0, so a result
        // rounded up to complete would fail here.
        QVN_COMPARE_NEAR(result.coverage01, coverage, 1e-12);
        QCOMPARE(result.hasCoverage01, known);
    }

    // The level column uses the same numbers as the coverage state: 0 complete, 1 partial, 2
    // unavailable. The two rows that lose their item leave the reason empty, as no item remains to
    // read it from.
    void proteinItemEvidence_data()
    {
        QTest::addColumn<double>("coverage");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("reason");
        QTest::addRow("complete 1.0") << 1.0 << true << 0 << "Reason.";
        QTest::addRow("complete 0.9999995") << 0.9999995 << true << 0 << "Reason.";
        QTest::addRow("clamped 1.7") << 1.7 << true << 0 << "Reason.";
        // One space joins the item's own reason and the added sentence; the exact comparison also
        // catches a doubled space or a repeated sentence.
        QTest::addRow("partial 0.5") << 0.5 << true << 1 << "Reason. " + kPartial;
        QTest::addRow("zero") << 0.0 << false << 2 << "";
        QTest::addRow("negative") << -1.0 << false << 2 << "";
    }

    void proteinItemEvidence()
    {
        QFETCH(double, coverage);
        QFETCH(bool, kept);
        QFETCH(int, level);
        QFETCH(QString, reason);
        RecipeCompositionInsight insight;
        insight.finishedProteinCoverage01 = coverage;
        RecipeImprovementAdvice advice;
        // The binding item is the control. It does not depend on protein, so it has to come
        // through each row untouched, and standing second it also shows that removal keeps the
        // order of the rest.
        advice.items = {proteinItem(), item(QStringLiteral("improve.low_binding"), QStringLiteral("Improve Binding"), 0)};
        RecipeImprovementAdvisor::applyDecisionEvidence(advice, insight);
        // A second pass changes nothing: the partial-data sentence is said once.
        RecipeImprovementAdvisor::applyDecisionEvidence(advice, insight);
        // Runs after the evidence passes because it has to notice the note they may have left. For
        // positive coverage it must add nothing.
        RecipeImprovementAdvisor::addProteinUnavailableNote(advice, insight);

        QCOMPARE(advice.items.size(), kept ? 2 : 1);
        // The last item is the binding one whether or not the protein item was dropped, so these
        // checks need no branch.
        const RecipeImprovementItem &binding = advice.items.last();
        QCOMPARE(binding.evidenceLevel, 0);
        QCOMPARE(binding.evidence.eligibility, 0);
        QVERIFY(binding.evidenceProperties.isEmpty());
        // Only here is the first item the protein one; after a removal the first item would be the
        // binding item.
        if (kept) {
            const RecipeImprovementItem &protein = advice.items.first();
            QCOMPARE(protein.evidenceLevel, level);
            QCOMPARE(protein.evidence.eligibility, level);
            QCOMPARE(protein.evidenceProperties, QStringList{QStringLiteral("protein")});
            QCOMPARE(protein.reason, reason);
            QVERIFY(protein.evidence.coverageKnown);
            QVERIFY(advice.evaluationNotes.isEmpty());
        } else {
            // The note stands in for the item; the protein note adds no second one.
            QCOMPARE(notesFor(advice, QStringLiteral("improve.low_protein")), 1);
            // The total is checked besides the count for the key, so a stray note under another
            // rule is caught too.
            QCOMPARE(advice.evaluationNotes.size(), 1);
        }
    }

    // Follows the single item through the change: the list ends empty, and the note keeps the rule
    // key and title while its message replaces the reason.
    void unavailableItemBecomesOneNote()
    {
        RecipeCompositionInsight insight;
        insight.finishedProteinCoverage01 = -1.0;
        RecipeImprovementAdvice advice;
        advice.items = {proteinItem()};
        RecipeImprovementAdvisor::applyDecisionEvidence(advice, insight);
        RecipeImprovementAdvisor::addProteinUnavailableNote(advice, insight);
        QVERIFY(advice.items.isEmpty());
        QCOMPARE(advice.evaluationNotes.size(), 1);
        const AdviceEvaluationNote &note = advice.evaluationNotes.first();
        QCOMPARE(note.ruleKey, QStringLiteral("improve.low_protein"));
        QCOMPARE(note.title, QStringLiteral("Strengthen nutritional profile"));
        QCOMPARE(note.message, QStringLiteral("Required data is unavailable"));
        // The status stays empty here, in contrast to notes about background jobs, which carry a
        // status such as EvaluationPending.
        QVERIFY(note.status.isEmpty());
        QCOMPARE(note.priorityLevel, 2);
        QCOMPARE(note.evidence.eligibility, 2);
        // The note names the property that was missing, so the cause can still be read after the
        // item is gone.
        QCOMPARE(note.evidence.unavailableProperties, QStringList{QStringLiteral("protein")});
    }

    // Without an item the note depends on coverage alone: unknown and zero each give one, while
    // 0.4 gives none because partial data is still usable.
    void proteinNoteWithoutItem_data()
    {
        QTest::addColumn<double>("coverage");
        QTest::addColumn<int>("notes");
        QTest::addRow("unknown coverage") << -1.0 << 1;
        QTest::addRow("zero coverage") << 0.0 << 1;
        QTest::addRow("partial coverage") << 0.4 << 0;
        QTest::addRow("complete coverage") << 1.0 << 0;
    }

    void proteinNoteWithoutItem()
    {
        QFETCH(double, coverage);
        QFETCH(int, notes);
        RecipeCompositionInsight insight;
        insight.finishedProteinCoverage01 = coverage;
        RecipeImprovementAdvice advice;
        RecipeImprovementAdvisor::addProteinUnavailableNote(advice, insight);
        // The repeated call must find the first note and leave it as the only one; otherwise the
        // count would be 2.
        RecipeImprovementAdvisor::addProteinUnavailableNote(advice, insight);
        QCOMPARE(advice.evaluationNotes.size(), notes);
        // Calling first() on an empty list is not allowed, and two of the rows expect no notes.
        if (notes)
            QCOMPARE(advice.evaluationNotes.first().title, QStringLiteral("Strengthen nutritional profile"));
    }

    // Mixes three kinds of item in one pass: one judged on protein through its category, one
    // judged on amino data, and one with no requirement.
    void categoryAndAminoItems()
    {
        RecipeCompositionInsight insight;
        // Protein at 0.5 is partial and amino at 0.0 is unavailable, so the two category-3 items
        // must part ways: the first stays at level 1, the second becomes a note.
        insight.finishedProteinCoverage01 = 0.5;
        insight.aminoLimiting.coverage = 0.0;
        RecipeImprovementAdvice advice;
        advice.items = {item(QStringLiteral("improve.low_digestibility"), QStringLiteral("Improve digestibility"), 3),
                        item(QStringLiteral("improve.amino_limit"), QStringLiteral("Fine-tune amino balance"), 3),
                        item(QStringLiteral("improve.high_oil"), QStringLiteral("Reduce oil load"), 1)};
        RecipeImprovementAdvisor::applyDecisionEvidence(advice, insight);
        // A category-3 item without rule requirements is judged on protein.
        QCOMPARE(advice.items.size(), 2);
        QCOMPARE(advice.items.at(0).evidenceProperties, QStringList{QStringLiteral("protein")});
        QCOMPARE(advice.items.at(0).evidenceLevel, 1);
        QVERIFY(advice.items.at(0).reason.endsWith(kPartial));
        // The oil item moves from index 2 to index 1 once the amino item has left the list.
        QCOMPARE(advice.items.at(1).ruleKey, QStringLiteral("improve.high_oil"));
        QCOMPARE(advice.items.at(1).evidenceLevel, 0);
        // The amino item without amino data became a note with its own title.
        QCOMPARE(advice.evaluationNotes.size(), 1);
        QCOMPARE(advice.evaluationNotes.first().ruleKey, QStringLiteral("improve.amino_limit"));
        QCOMPARE(advice.evaluationNotes.first().title, QStringLiteral("Fine-tune amino balance"));
    }

    // With no text to follow, the sentence must stand without the joining space that "Reason."
    // gets.
    void emptyReasonGetsTheSentenceAlone()
    {
        RecipeCompositionInsight insight;
        insight.aminoLimiting.coverage = 0.5;
        RecipeImprovementAdvice advice;
        advice.items = {item(QStringLiteral("improve.amino_limit"), QStringLiteral("Improve amino balance"), 3, "")};
        RecipeImprovementAdvisor::applyDecisionEvidence(advice, insight);
        QCOMPARE(advice.items.first().reason, kPartial);
        // The evidence carries the amino coverage of 0.5, which shows that the amino rule reads
        // its own property.
        QVN_COMPARE_NEAR(advice.items.first().evidence.coverage01, 0.5, 1e-12);
    }

    void diagnosticLines()
    {
        RecipeCompositionInsight insight;
        insight.finishedProteinCoverage01 = -1.0;
        RecipeImprovementAdvice advice;
        // Both items are category 3, but only the first depends on protein. The amino item is
        // generated although protein is unknown, so its own requirement takes the place of the
        // category's.
        advice.items = {proteinItem(), item(QStringLiteral("improve.amino_limit"), QStringLiteral("Improve amino balance"), 3)};
        insight.aminoLimiting.coverage = 1.0;
        // The switch and the log capture are both created before the call, so they are in place
        // when the lines are written.
        const ScopedSwitch on("QVN_DECISION_EVIDENCE_DIAG", "1");
        LogCapture log;
        RecipeImprovementAdvisor::applyDecisionEvidence(advice, insight);
        const QStringList lines = log.linesContaining(QStringLiteral("[QVN_DECISION_EVIDENCE_DIAG]"));
        // One line per item in item order, including the suppressed item that is no longer in the
        // list afterwards.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QStringLiteral("decisionId=improve.low_protein")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).contains(QStringLiteral("suppressed=true reason=indispensable_unavailable")),
                 qPrintable(lines.at(0)));
        // The reason field is written even when it is empty. The space after the equals sign
        // belongs to the checked text, so a filled-in reason would not match.
        QVERIFY2(lines.at(1).contains(QStringLiteral("generated=true suppressed=false reason= ")),
                 qPrintable(lines.at(1)));
    }
};

// The guiless main creates a QCoreApplication and needs no display. The moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAdviceDecisionEvidence)
#include "TestAdviceDecisionEvidence.moc"
