/*
 * Checks the exact texts and visibility of a dialog that sets the current amino result beside an
 * experimental one. Most tests start from the same two fixtures, change a few fields, pass them to
 * setComparison and read the section labels back by object name. Those dialogs are never shown;
 * only the last test opens one through showComparison, with a handler that inspects and closes it.
 * The fixtures are returned by value, so a change in one test cannot reach another.
 */
#include "ui/explain/AminoGen31ComparisonDialog.h"

#include "core/Recipe.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/common/ModalHelper.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace AminoGen31;

namespace {

// Baseline for the authoritative side: two groups, listed by the dialog in the order they are
// added here. The coverage 0.834 is shown as a whole percentage, 83%.
AminoLimitingResult currentResult()
{
    AminoLimitingResult r;
    r.valid = true;
    LimitingAminoGroup lysine;
    lysine.name = QStringLiteral("Lysine");
    LimitingAminoGroup methionine;
    methionine.name = QStringLiteral("Methionine + Cystine");
    r.limitingGroups << lysine << methionine;
    r.confidenceLabel = QStringLiteral("Medium");
    r.coverage = 0.834;
    return r;
}

// Baseline for the experimental side, with one row for each kind of group text: row 0 ranked with
// full figures, row 3 ranked without ratio or coverage, row 8 a partial pair that is not ranked.
// The expected texts name these rows Lysine, Tryptophan and Phenylalanine + Tyrosine.
DisplayDiagnostic rankedDiagnostic()
{
    DisplayDiagnostic d;
    d.state = 0;
    d.currentAvailable = true;
    d.experimentalAvailable = true;
    d.methodologyId = QStringLiteral("amino_hybrid_core_gen31_4.12d_shadow_v6");
    d.referencePatternId = QStringLiteral("relative_fish_carp_inspired_internal_v1");
    d.thresholdSetId = QStringLiteral("gen31_limiting_thresholds_4.12d_shadow_v6");
    d.eligibility = Eligibility::Eligible;
    // The order of this list sets the numbering, not the row index: 3 comes first, so Tryptophan
    // is number 1 and Lysine number 2.
    d.experimentalLimitingGroups = {3, 0};
    // The rows have to exist before they are indexed below. Rows left untouched do not appear in
    // the expected group details.
    for (int i = 0; i < 10; ++i)
        d.groupRows << DisplayGroupRow(i);
    d.groupRows[0].inCurrent = true;
    d.groupRows[0].inExperimental = true;
    d.groupRows[0].rankedLimiting = true;
    // Shown with three decimals, so 0.8126 becomes 0.813. Row 3 sets no ratio, and its details
    // line leaves that part out instead of printing a zero.
    d.groupRows[0].ratioToReference = 0.8126;
    d.groupRows[0].ratioBand = RatioBand::Below;
    d.groupRows[0].evidenceIndication = EvidenceIndication::MeasuredSupported;
    // The two fractions become the line "62% / 90%" under Lysine; Tryptophan has no coverage set
    // and gets no such line.
    d.groupRows[0].directCoverage01 = 0.62;
    d.groupRows[0].fullCoverage01 = 0.9;
    d.groupRows[3].inExperimental = true;
    d.groupRows[3].rankedLimiting = true;
    d.groupRows[3].ratioBand = RatioBand::WellBelow;
    d.groupRows[3].evidenceIndication = EvidenceIndication::LiteratureSupported;
    // Row 8 is missing from the ranking list, so it shows up only in the group details, marked as
    // not ranked. Its ratio band is left alone and reads as Unknown there.
    d.groupRows[8].partialPair = true;
    d.groupRows[8].evidenceIndication = EvidenceIndication::FallbackDependentIndication;
    // Each note gives one bullet in the difference section, in this order.
    d.notes = {DisplayNote::OnlyMaterialLimitations, DisplayNote::FallbackDisabled, DisplayNote::OrderDiffers};
    return d;
}

Recipe recipeNamed(const QString &name)
{
    Recipe recipe;
    recipe.name = name;
    return recipe;
}

// Relies on the naming rule that a section's text label is called like its frame plus "Body". The
// result of findChild is used without a null check, so the section name must match one in the
// dialog.
QString bodyOf(const AminoGen31ComparisonDialog &dialog, const char *section)
{
    return dialog.findChild<QLabel *>(QLatin1String(section) + QStringLiteral("Body"))->text();
}

// Gives the frame itself, for checks on whether a whole section is shown or hidden.
QFrame *sectionFrame(const AminoGen31ComparisonDialog &dialog, const char *section)
{
    return dialog.findChild<QFrame *>(QLatin1String(section));
}

} // namespace

class TestAminoGen31ComparisonDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initialSize once per row. The width 550 is 55% of 1000, the large screen stops
    // at 720x640 and the tiny one does not go below 480x420, even though 480 by 420 takes up most
    // of a 640x480 screen.
    void initialSize_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::addRow("small screen") << QSize(1000, 600) << QSize(550, 420);
        QTest::addRow("large screen") << QSize(1920, 1040) << QSize(720, 640);
        QTest::addRow("tiny screen keeps the floor") << QSize(640, 480) << QSize(480, 420);
        // A default QSize is invalid (-1 x -1) and stands for the lack of a screen; the result is
        // the same as for a large one.
        QTest::addRow("no screen") << QSize() << QSize(720, 640);
    }
    void initialSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(AminoGen31ComparisonDialog::initialSizeFor(available), expected);
    }

    void rankedComparison()
    {
        AminoGen31ComparisonDialog dialog;
        // The blanks around the name are deliberate: the subtitle must show it trimmed.
        dialog.setComparison(recipeNamed(QStringLiteral("  Spring Krill  ")), currentResult(), rankedDiagnostic());

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Relative Amino Balance — experimental comparison"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("aminoGen31Subtitle"))->text(),
                 QStringLiteral("Experimental amino comparison preview — not used in scores\nRecipe: Spring Krill"));
        QCOMPARE(bodyOf(dialog, "aminoGen31ProductionSection"),
                 QStringLiteral("Authoritative — used by scores\n1. Lysine\n2. Methionine + Cystine\n\n"
                                "Estimate quality: Medium\nAmino coverage: 83%\n\n"
                                "See the Insights card for the full authoritative breakdown."));
        QCOMPARE(bodyOf(dialog, "aminoGen31ExperimentalSection"),
                 QStringLiteral("⚠ Experimental comparison\n"
                                "Relative limitations identified against the internal reference pattern.\n"
                                "Not used by scores\n\n"
                                "1. Tryptophan — Well below reference\n   Literature-supported indication\n"
                                "2. Lysine — Below reference\n   Measured-supported indication\n"
                                "   Coverage (direct / full): 62% / 90%"));
        QCOMPARE(bodyOf(dialog, "aminoGen31DifferenceSection"),
                 QStringLiteral("• The experimental method reports only material relative limitations and does not "
                                "force three results.\n• Fallback evidence is disabled in this comparison.\n"
                                "• The order differs because the two methods use different eligibility and coverage "
                                "rules."));
        // isHidden() is used because this dialog is never shown: isVisible() would be false for
        // every child, while isHidden() tells whether the section itself was hidden.
        QVERIFY(!sectionFrame(dialog, "aminoGen31DifferenceSection")->isHidden());
        QCOMPARE(bodyOf(dialog, "aminoGen31DetailsSection"),
                 QStringLiteral("Methodology: amino_hybrid_core_gen31_4.12d_shadow_v6\n"
                                "Reference pattern: relative_fish_carp_inspired_internal_v1\n"
                                "Threshold set: gen31_limiting_thresholds_4.12d_shadow_v6\n"
                                "Eligibility: Experimental comparison\n"
                                "Primary-only / fallback disabled: yes\n\n"
                                "Group details\n"
                                "Lysine — Ranked in experimental comparison — Ratio to reference: 0.813 — "
                                "Evidence: Measured-supported indication — Interpretation: Below reference\n"
                                "Tryptophan — Ranked in experimental comparison — "
                                "Evidence: Literature-supported indication — Interpretation: Well below reference\n"
                                "Phenylalanine + Tyrosine — Partial / lower-bound pair evidence (not ranked as "
                                "complete) — Evidence: Insufficient direct evidence — Interpretation: Unknown"));
    }

    // Eligibility travels as an int and is cast in the test, which lets a row use a number that
    // has no text. The expected strings are plain literals, which Qt Test reads as UTF-8, so the
    // warning sign and the curly apostrophe survive.
    void statusTexts_data()
    {
        QTest::addColumn<bool>("computed");
        QTest::addColumn<int>("eligibility");
        QTest::addColumn<bool>("ranked");
        QTest::addColumn<QString>("experimental");
        // Eligibility 0 and a filled ranking are kept here on purpose: a diagnostic that was not
        // computed must show the unavailable text whatever the other fields say.
        QTest::addRow("not computed")
            << false << 0 << true
            << "⚠ Experimental comparison unavailable\nThe preview could not be calculated for the current "
               "recipe.\nNot used by scores";
        // An eligible recipe with an empty ranking is a result of its own, not an error, so a
        // sentence takes the place of the numbered list.
        QTest::addRow("eligible without ranking")
            << true << 0 << false
            << "⚠ No material relative limitations\nNo relative limitation exceeded the current materiality "
               "threshold.\nNot used by scores\n\nNo material relative limitations were identified above the "
               "current threshold.";
        QTest::addRow("insufficient evidence")
            << true << 1 << false
            << "⚠ Insufficient direct evidence\nThe experimental comparison was withheld because the available "
               "amino evidence is incomplete.\nNot used by scores";
        QTest::addRow("low protein")
            << true << 2 << false
            << "⚠ Not applicable\nThe recipe’s nutritional protein level is too low for this diagnostic.\nNot used "
               "by scores";
        QTest::addRow("unresolved roles")
            << true << 5 << false
            << "⚠ Comparison withheld\nSome ingredients have an unresolved nutritional role that could materially "
               "change the result.\nNot used by scores";
        // The value 6 has no text, so title and explanation stay empty while the warning sign and
        // the "Not used by scores" line remain.
        QTest::addRow("unknown eligibility") << true << 6 << false << "⚠ \n\nNot used by scores";
    }
    void statusTexts()
    {
        QFETCH(bool, computed);
        QFETCH(int, eligibility);
        QFETCH(bool, ranked);
        QFETCH(QString, experimental);
        DisplayDiagnostic d = rankedDiagnostic();
        // Availability and state are changed together so that the diagnostic stays consistent:
        // state 0 goes with a computed comparison, state 2 with one that was not.
        d.experimentalAvailable = computed;
        d.state = computed ? 0 : 2;
        d.eligibility = Eligibility(eligibility);
        // Only the list is emptied; rows 0 and 3 keep their rankedLimiting flag. The numbered list
        // must therefore follow experimentalLimitingGroups and not the row flags.
        if (!ranked)
            d.experimentalLimitingGroups.clear();
        AminoGen31ComparisonDialog dialog;
        dialog.setComparison(recipeNamed(QString()), currentResult(), d);
        QCOMPARE(bodyOf(dialog, "aminoGen31ExperimentalSection"), experimental);
        // Without a computed comparison the details section shows one sentence in place of the
        // methodology and group lines.
        if (!computed)
            QCOMPARE(bodyOf(dialog, "aminoGen31DetailsSection"), QStringLiteral("Experimental details unavailable."));
    }

    // The authoritative section needs two things at once: a valid current result and a diagnostic
    // marked as having it. If either is missing, the same unavailable text appears.
    void currentResultVariants_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("diagnosticCopy");
        QTest::addColumn<bool>("withQuality");
        QTest::addColumn<QString>("body");
        QTest::addRow("no quality and no coverage")
            << true << true << false
            << "Authoritative — used by scores\n1. Lysine\n2. Methionine + Cystine\n\nSee the Insights card for "
               "the full authoritative breakdown.";
        QTest::addRow("result not valid")
            << false << true << true
            << "Current QVN result unavailable\nThe main Insights card remains the authoritative detailed view when "
               "available.";
        QTest::addRow("diagnostic copy not available")
            << true << false << true
            << "Current QVN result unavailable\nThe main Insights card remains the authoritative detailed view when "
               "available.";
    }
    void currentResultVariants()
    {
        QFETCH(bool, valid);
        QFETCH(bool, diagnosticCopy);
        QFETCH(bool, withQuality);
        QFETCH(QString, body);
        AminoLimitingResult current = currentResult();
        current.valid = valid;
        // An empty label and a coverage of zero count as not known. Both lines and their paragraph
        // disappear, instead of showing an empty quality or "0%".
        if (!withQuality) {
            current.confidenceLabel.clear();
            current.coverage = 0.0;
        }
        DisplayDiagnostic d = rankedDiagnostic();
        d.currentAvailable = diagnosticCopy;
        AminoGen31ComparisonDialog dialog;
        dialog.setComparison(recipeNamed(QString()), current, d);
        QCOMPARE(bodyOf(dialog, "aminoGen31ProductionSection"), body);
    }

    // An empty name and one made only of blanks both drop the "Recipe:" line, so trimming has to
    // come before the test for emptiness.
    void blankNameAndMarkupStayPlain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subtitle");
        QTest::addRow("empty") << "" << "Experimental amino comparison preview — not used in scores";
        QTest::addRow("blanks") << "   " << "Experimental amino comparison preview — not used in scores";
        QTest::addRow("markup in the name")
            << "<b>Mine</b>" << "Experimental amino comparison preview — not used in scores\nRecipe: <b>Mine</b>";
    }
    void blankNameAndMarkupStayPlain()
    {
        QFETCH(QString, name);
        QFETCH(QString, subtitle);
        AminoGen31ComparisonDialog dialog;
        dialog.setComparison(recipeNamed(name), currentResult(), rankedDiagnostic());
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("aminoGen31Subtitle"));
        QCOMPARE(label->text(), subtitle);
        // A QLabel left on automatic format would take the tags for rich text and show a bold
        // "Mine"; plain text keeps what the user typed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Notes without a text of their own add no bullet. With 15 and -1 as the only entries nothing
    // is left to show, so the section is hidden even though the note list is not empty.
    void differenceSectionHiddenWithoutTexts()
    {
        DisplayDiagnostic d = rankedDiagnostic();
        d.notes = {DisplayNote(15), DisplayNote(-1)};
        AminoGen31ComparisonDialog dialog;
        dialog.setComparison(recipeNamed(QString()), currentResult(), d);
        QVERIFY(sectionFrame(dialog, "aminoGen31DifferenceSection")->isHidden());
    }

    // With unresolved roles, an extra block appears between the fallback line and the group
    // details. Rounding is to one decimal: 0.0456 becomes 4.6% and 12.34 becomes 12.3 ml. The
    // baseline leaves these fields unset, and rankedComparison expects no such block.
    void unresolvedRolesInDetails()
    {
        DisplayDiagnostic d = rankedDiagnostic();
        d.unknownRoleLineCount = 2;
        d.unknownRoleDryFraction01 = 0.0456;
        d.unknownRoleLiquidVolume = 12.34;
        d.proteinEquivalentResolvable = false;
        AminoGen31ComparisonDialog dialog;
        dialog.setComparison(recipeNamed(QString()), currentResult(), d);
        // The searched text includes the end of the line before the block and the heading after
        // it, which fixes its position as well as its content. On failure the whole body is
        // printed.
        QVERIFY2(bodyOf(dialog, "aminoGen31DetailsSection")
                     .contains(QStringLiteral("yes\n\nUnresolved nutritional roles\nUnresolved ingredients: 2\n"
                                              "Unresolved dry fraction: 4.6%\nUnresolved liquid volume: 12.3 ml\n"
                                              "Protein-equivalent resolvable: no\n\nGroup details\n")),
                 qPrintable(bodyOf(dialog, "aminoGen31DetailsSection")));
    }

    // Details start collapsed, and the button names the next action, not the current state. The
    // second click checks that text and visibility both return to where they began.
    void detailsToggleTwice()
    {
        AminoGen31ComparisonDialog dialog;
        dialog.setComparison(recipeNamed(QStringLiteral("A")), currentResult(), rankedDiagnostic());
        auto *toggle = dialog.findChild<QToolButton *>(QStringLiteral("aminoGen31DetailsToggle"));
        QFrame *details = sectionFrame(dialog, "aminoGen31DetailsSection");
        QCOMPARE(toggle->text(), QStringLiteral("Show details"));
        QVERIFY(details->isHidden());
        toggle->click();
        QCOMPARE(toggle->text(), QStringLiteral("Hide details"));
        QVERIFY(!details->isHidden());
        toggle->click();
        QCOMPARE(toggle->text(), QStringLiteral("Show details"));
        QVERIFY(details->isHidden());
    }

    // Checks the static entry point and that an open dialog renews its texts when the language
    // changes, without another call to setComparison.
    void showComparisonAndLanguageChange()
    {
        ModalWatcher watcher;
        QString closeName;
        QString afterSwitch;
        QString toggleText;
        // The handler is registered before showComparison, as the dialog is only reachable while
        // that call runs. It copies the texts into outer variables, so the comparisons below do
        // not depend on a dialog that has been closed.
        watcher.expect([&](QDialog *dialog) {
            auto *close = dialog->findChild<QPushButton *>(QStringLiteral("aminoGen31CloseButton"));
            // Read before the translator is installed, so the English name is expected later.
            closeName = close->accessibleName();
            MarkingTranslator translator("AminoGen31ComparisonDialog");
            // From here on the dialog's strings come back marked. A label that kept its old text
            // would lack the mark and fail the checks at the end.
            translator.install();
            afterSwitch = dialog->findChild<QLabel *>(QStringLiteral("aminoGen31ProductionSectionBody"))->text();
            toggleText = dialog->findChild<QToolButton *>(QStringLiteral("aminoGen31DetailsToggle"))->text();
            // Clicking the button closes the dialog and lets showComparison return.
            close->click();
        });
        AminoGen31ComparisonDialog::showComparison(nullptr, recipeNamed(QStringLiteral("A")), currentResult(),
                                                   rankedDiagnostic());
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(closeName, QStringLiteral("Close experimental comparison dialog"));
        // Only the start is compared, because the body goes on with group names and figures after
        // the marked heading.
        QVERIFY2(afterSwitch.startsWith(MarkingTranslator::marked(QStringLiteral("Authoritative — used by scores"))),
                 qPrintable(afterSwitch));
        QCOMPARE(toggleText, MarkingTranslator::marked(QStringLiteral("Show details")));
    }
};

// QTEST_MAIN supplies main() and the application object that widgets need. The moc file is
// included after the class because Q_OBJECT is used in a source file, not a header.
QTEST_MAIN(TestAminoGen31ComparisonDialog)
#include "TestAminoGen31ComparisonDialog.moc"
