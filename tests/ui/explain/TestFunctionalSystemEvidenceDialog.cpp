/*
 * Checks the text report that buildEvidenceText makes from a FunctionalSystemSnapshot, and the
 * window that displays this same report. Each test fills a snapshot by hand, mostly through
 * `system`, renders it and compares lines. Where one system is of interest, blockOf cuts its lines
 * out of the report and lineStarting can pick one of them, so the heading and other systems do not
 * affect the result. Expected strings are written out in full, which makes line order, blank lines
 * and punctuation part of what is tested.
 */
#include "ui/explain/FunctionalSystemEvidenceDialog.h"

#include "ui/common/ModalHelper.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// Three em dashes, the separator line that blockOf looks for. Giving the code point keeps the
// value independent of the encoding of the source file.
const QString kDash3 = QString(3, QChar(0x2014));

// Only these four fields are set and the rest keep their defaults. The block tests depend on that:
// coverage prints as "Partial", while texts and lists a test does not fill stay empty.
FunctionalSystemResult system(const QString &id, FunctionalSystemState state, double confidence)
{
    FunctionalSystemResult s;
    s.systemId = id;
    s.state = state;
    s.confidence01 = confidence;
    s.coverage = RelationshipCoverage::Partial;
    return s;
}

/** The block of the system shown as `name`: its lines after the separator and name, up to the blank line. */
QStringList blockOf(const QString &text, const QString &name)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Stops one line early because the body reads line i + 1. A separator counts only when the
    // wanted name is the very next line, so the name appearing elsewhere in the report does not
    // start a block.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) == kDash3 && lines.at(i + 1) == name) {
            QStringList block;
            // The block ends at the first empty line or at the end of the text, so the last system
            // in a report needs no blank line after it.
            for (int j = i + 2; j < lines.size() && !lines.at(j).isEmpty(); ++j)
                block << lines.at(j);
            return block;
        }
    }
    // A marker rather than an empty list: a failed comparison then tells a system that was not
    // found from one that has no lines.
    return {QStringLiteral("<no block>")};
}

// Returns the first match, or a null string if there is none, so a missing line shows up as a
// failed comparison. Pass the colon and blank too: "Confidence: " does not match "Confidence note:
// ", but "Confidence" would.
QString lineStarting(const QStringList &block, const QString &prefix)
{
    for (const QString &line : block) {
        if (line.startsWith(prefix))
            return line;
    }
    return QString();
}

} // namespace

class TestFunctionalSystemEvidenceDialog : public QObject
{
    Q_OBJECT

private slots:
    // Each lower bound belongs to the higher band: 0.75 is already High and 0.7499 still Medium,
    // 0.35 is Low and 0.3499 Very low.
    void confidenceBands_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("band");
        QTest::addRow("0.75") << 0.75 << "High";
        QTest::addRow("0.7499") << 0.7499 << "Medium";
        QTest::addRow("0.55") << 0.55 << "Medium";
        QTest::addRow("0.35") << 0.35 << "Low";
        QTest::addRow("0.3499") << 0.3499 << "Very low";
    }
    void confidenceBands()
    {
        QFETCH(double, confidence);
        QFETCH(QString, band);
        FunctionalSystemSnapshot snapshot;
        snapshot.systems << system(QStringLiteral("Binding"), FunctionalSystemState::Adequate, confidence);
        const QStringList block = blockOf(FunctionalSystemEvidenceDialog::buildEvidenceText(snapshot, false),
                                          QStringLiteral("Binding"));
        QCOMPARE(lineStarting(block, QStringLiteral("Confidence: ")), QStringLiteral("Confidence: ") + band);
    }

    // The state travels as an int and is cast back in the test, so the column needs no metatype
    // for the enum. Only NotEvaluable replaces the explanation with a fixed sentence, and a
    // supporting contributor decides which of the two is used.
    void nutritionSentences_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("supportingContributor");
        QTest::addColumn<QString>("firstLine");
        QTest::addRow("not evaluable without evidence")
            << int(FunctionalSystemState::NotEvaluable) << false
            << "Nutrition cannot be evaluated yet because finished protein and fat coverage evidence is unavailable "
               "for this functional system.";
        QTest::addRow("not evaluable with a supporting contributor")
            << int(FunctionalSystemState::NotEvaluable) << true
            << "Nutrition evidence is partial: recipe nutrition signals are present, but this functional system "
               "still needs finished protein and fat coverage together before it can be fully evaluated. Broader "
               "amino or digestibility cards elsewhere do not by themselves complete this system.";
        QTest::addRow("other state keeps its explanation")
            << int(FunctionalSystemState::Limited) << true << "Protein is low for a feed bait.";
    }
    void nutritionSentences()
    {
        QFETCH(int, state);
        QFETCH(bool, supportingContributor);
        QFETCH(QString, firstLine);
        FunctionalSystemResult nutrition = system(QStringLiteral("Nutrition"), FunctionalSystemState(state), 0.4);
        // Set for every row, with blanks around it: the NotEvaluable rows must ignore it, and the
        // Limited row must show it trimmed.
        nutrition.explanation = QStringLiteral("  Protein is low for a feed bait. ");
        if (supportingContributor)
            nutrition.supportingContributors << QStringLiteral("milk_protein");
        FunctionalSystemSnapshot snapshot;
        snapshot.systems << nutrition;
        const QStringList block = blockOf(FunctionalSystemEvidenceDialog::buildEvidenceText(snapshot, false),
                                          QStringLiteral("Nutrition"));
        // value(0) yields an empty string for an empty block, where at(0) would be out of range.
        QCOMPARE(block.value(0), firstLine);
    }

    // Compares two complete blocks, one with nearly every field filled and one with hardly any, to
    // fix the order of the lines and to show which are dropped and which stay when there is
    // nothing to list.
    void systemBlockLines()
    {
        // A confidence of 0.6 lies between 0.55 and 0.75 and therefore prints as Medium.
        FunctionalSystemResult binding = system(QStringLiteral("Binding"), FunctionalSystemState::Limited, 0.6);
        // The state is spelled in capitals here, so leaving out the "State" line must not depend
        // on upper or lower case.
        binding.explanation = QStringLiteral("Binding is LIMITED by the low egg share.");
        binding.expressionState = FunctionalExpressionState::PartiallyRestricted;
        binding.confidenceExplanation = QStringLiteral(" Two lines lack binding data. ");
        binding.primaryContributors << QStringLiteral("egg_albumen") << QStringLiteral("Semolina");
        // Once trimmed, the first entry repeats a primary contributor. The single "Contributors"
        // line lists primaries first and each ingredient once, hence Egg Albumen, Semolina, Wheat
        // Gluten. Ids such as wheat_gluten are turned into capitalised words.
        binding.supportingContributors << QStringLiteral(" egg_albumen ") << QStringLiteral("wheat_gluten");
        binding.supportingSystems << QStringLiteral("Structure") << QStringLiteral("LiquidPhase");
        binding.limitations << QStringLiteral("Low egg share") << QStringLiteral("No gluten data");

        FunctionalSystemResult buoyancy = system(QStringLiteral("Buoyancy"), FunctionalSystemState::Strong, 0.9);
        // The id itself must not appear in the report; its presence only adds the general
        // "Evidence note" line. Binding has no rule ids and so gets no such line.
        buoyancy.activatedRuleIds << QStringLiteral("rule.buoyancy.cork");

        FunctionalSystemSnapshot snapshot;
        snapshot.systems << binding << buoyancy;
        const QString text = FunctionalSystemEvidenceDialog::buildEvidenceText(snapshot, false);

        // An empty "Restricting systems" list still gets its line, with an em dash as the value.
        // Limitations are treated differently: their line is written here but is absent for
        // Buoyancy, which has none.
        const QStringList expectedBinding = {
            QStringLiteral("Binding is LIMITED by the low egg share."),
            // "State" is left out: the explanation already names the state.
            QStringLiteral("Expression: Partially restricted"),
            QStringLiteral("Coverage: Partial"),
            QStringLiteral("Confidence: Medium"),
            QStringLiteral("Confidence note: Two lines lack binding data."),
            QStringLiteral("Contributors: Egg Albumen, Semolina, Wheat Gluten"),
            QStringLiteral("Restricting systems: ") + QChar(0x2014),
            QStringLiteral("Supporting systems: Structure, Liquid phase"),
            QStringLiteral("Limitations: Low egg share, No gluten data"),
        };
        QCOMPARE(blockOf(text, QStringLiteral("Binding")), expectedBinding);

        // Without an explanation the block opens with the state. The confidence note is left out
        // as well, since that text is empty.
        const QStringList expectedBuoyancy = {
            QStringLiteral("State: Strong"),
            // Unknown expression is never written.
            QStringLiteral("Coverage: Partial"),
            QStringLiteral("Confidence: High"),
            QStringLiteral("Contributors: ") + QChar(0x2014),
            QStringLiteral("Restricting systems: ") + QChar(0x2014),
            QStringLiteral("Supporting systems: ") + QChar(0x2014),
            QStringLiteral("Evidence note: Additional formulation rules contributed to this system evaluation."),
        };
        QCOMPARE(blockOf(text, QStringLiteral("Buoyancy")), expectedBuoyancy);
    }

    void headingSummariesAndEmptySnapshot()
    {
        FunctionalSystemSnapshot snapshot;
        snapshot.balance.summaryExplanation = QStringLiteral("  Balanced overall. ");
        snapshot.confidenceSummary = QStringLiteral("Confidence is moderate.");
        snapshot.strongestSystems << QStringLiteral("MatrixOpenness");
        snapshot.conflictedSystems << QStringLiteral("Binding") << QStringLiteral("LeakageRelease");
        // The effect is filled in although the snapshot has no systems, to show that it then
        // leaves no trace in the report.
        CrossSystemEffect effect;
        effect.sourceSystemId = QStringLiteral("Binding");
        effect.targetSystemId = QStringLiteral("Solubility");
        snapshot.crossSystemEffects << effect;

        // The empty strings stand for blank lines, one below the heading and one below the
        // summaries. split() keeps empty parts, so both are compared. System ids appear under
        // their display names, such as "Matrix openness" for MatrixOpenness.
        const QStringList expected = {
            QStringLiteral("Frozen Functional Systems evidence"),
            QString(),
            QStringLiteral("Balanced overall."),
            QStringLiteral("Confidence is moderate."),
            QStringLiteral("Strongest: Matrix openness"),
            QStringLiteral("Conflicted: Binding, Leakage & release"),
            QString(),
            // Effects are listed only below systems; none here.
            QStringLiteral("No evaluated functional systems are available for this recipe."),
        };
        QCOMPARE(FunctionalSystemEvidenceDialog::buildEvidenceText(snapshot, true).split(QLatin1Char('\n')), expected);

        // With no summaries the two blank lines meet, which gives three line breaks in a row. The
        // "Strongest" and "Conflicted" lines vanish when their lists are empty.
        QCOMPARE(FunctionalSystemEvidenceDialog::buildEvidenceText(FunctionalSystemSnapshot(), false),
                 QStringLiteral("Current Functional Systems evidence\n\n\nNo evaluated functional systems are "
                                "available for this recipe."));
    }

    // Evidence that reads like an internal reference is withheld: a text such as
    // "rule.binding.egg", or one in which a word contains an underscore. Blank evidence gets no
    // line either.
    void crossSystemEvidence_data()
    {
        QTest::addColumn<QString>("evidence");
        QTest::addColumn<bool>("shown");
        QTest::addRow("plain evidence") << "Egg protein sets the matrix." << true;
        QTest::addRow("rule reference") << "rule.binding.egg" << false;
        QTest::addRow("token with underscore") << "egg binding_support" << false;
        QTest::addRow("blank") << "   " << false;
    }
    void crossSystemEvidence()
    {
        QFETCH(QString, evidence);
        QFETCH(bool, shown);
        FunctionalSystemSnapshot snapshot;
        // One evaluated system is needed for effects to be listed at all. The target,
        // LeakageRelease, has no result of its own here and is still shown by its display name.
        snapshot.systems << system(QStringLiteral("Binding"), FunctionalSystemState::Strong, 0.8);
        CrossSystemEffect effect;
        effect.sourceSystemId = QStringLiteral("Binding");
        effect.targetSystemId = QStringLiteral("LeakageRelease");
        effect.effectType = CrossSystemEffectType::Restricts;
        effect.explanation = QStringLiteral(" A firm matrix slows release. ");
        effect.evidence = evidence;
        snapshot.crossSystemEffects << effect;

        // The sentence and its explanation are expected in every row; only the "Evidence" line
        // depends on the data. The explanation is trimmed and then indented by two blanks.
        QStringList tail = {QStringLiteral("Cross-system effects"),
                            QStringLiteral("• Binding Restricts Leakage & release"),
                            QStringLiteral("  A firm matrix slows release.")};
        if (shown)
            tail << QStringLiteral("  Evidence: ") + evidence;
        const QString text = FunctionalSystemEvidenceDialog::buildEvidenceText(snapshot, false);
        // Matching the end of the report proves that nothing follows the effects, so a withheld
        // evidence line cannot slip in unnoticed. The leading line breaks require a blank line
        // before the section.
        QVERIFY2(text.endsWith(QStringLiteral("\n\n") + tail.join(QLatin1Char('\n'))), qPrintable(text));
    }

    // The window title and the first line of the text differ for live data, where only the text
    // says "Current". For frozen data they are the same.
    void windowTitles_data()
    {
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLine");
        QTest::addRow("live") << false << "Functional Systems evidence" << "Current Functional Systems evidence";
        QTest::addRow("frozen") << true << "Frozen Functional Systems evidence" << "Frozen Functional Systems evidence";
    }
    void windowTitles()
    {
        QFETCH(bool, frozen);
        QFETCH(QString, title);
        QFETCH(QString, firstLine);
        FunctionalSystemSnapshot snapshot;
        snapshot.systems << system(QStringLiteral("Structure"), FunctionalSystemState::Strong, 0.8);
        ModalWatcher watcher;
        QString shownTitle;
        QString text;
        // Has to be registered before showEvidence, because the callback is what reads the window
        // while it is up. Title and text are copied into locals, so the checks afterwards do not
        // touch the dialog.
        watcher.expect([&](QDialog *dialog) {
            shownTitle = dialog->windowTitle();
            auto *view = dialog->findChild<QPlainTextEdit *>();
            // A failing QVERIFY returns from the lambda only. `text` then stays empty and the
            // comparisons below fail too.
            QVERIFY(view->isReadOnly());
            text = view->toPlainText();
        });
        FunctionalSystemEvidenceDialog::showEvidence(nullptr, snapshot, frozen);
        // Exactly one dialog must have been shown; with none, the copied strings would still be
        // empty.
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(shownTitle, title);
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), firstLine);
        QCOMPARE(text, FunctionalSystemEvidenceDialog::buildEvidenceText(snapshot, frozen));
    }
};

QTEST_MAIN(TestFunctionalSystemEvidenceDialog)
#include "TestFunctionalSystemEvidenceDialog.moc"
