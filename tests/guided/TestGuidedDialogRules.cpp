/*
 * Feeds table rows to the guided builder's plain decision functions and compares the texts,
 * indexes and flags that come back. A slot ending in _data declares columns and fills rows; the
 * slot of the same name without the suffix then runs once per row, reading inputs with QFETCH and
 * expectations with QFETCH or QTEST. Bait types travel as 0 for boilie, 1 for wafter and 2 for
 * pop-up, and wizard pages count from 0. No row depends on another, so rows can be added or
 * reordered.
 */
#include "guided/GuidedDialogRules.h"

#include <QTest>

/*
 * The builder dialog's decisions without a widget: which strategy and purpose
 * a refilled list keeps, the default names, the egg default and which buttons
 * the wizard offers where.
 */
class TestGuidedDialogRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these private slots itself and pairs rows with tests by name alone, so both
    // halves of a pair have to be renamed together.
    void strategyAfterTypeChange_data();
    void strategyAfterTypeChange();
    void purposeAfterTypeChange_data();
    void purposeAfterTypeChange();
    void defaultNameFollowsStrategy_data();
    void defaultNameFollowsStrategy();
    void navigation_data();
    void navigation();
    void explanationRows_data();
    void explanationRows();
    void eggDefaultAndCaptions();
    void dryTotalWarning_data();
    void dryTotalWarning();
    void budgetNote_data();
    void budgetNote();
};

void TestGuidedDialogRules::strategyAfterTypeChange_data()
{
    QTest::addColumn<int>("newType");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("expected");

    QTest::addRow("pop-up balanced to boilie") << 0 << "Popup balanced" << "Balanced";
    // Holds only while the wafter list has no plain "Balanced" entry; otherwise the remembered
    // text would match itself and be kept.
    QTest::addRow("boilie balanced to wafter") << 1 << "Balanced" << "Wafter balanced";
    QTest::addRow("shared strategy kept") << 2 << "High attraction" << "High attraction";
    // The expected text uses the list's own spelling, because the test reads the item back through
    // the index instead of echoing the remembered string.
    QTest::addRow("case-insensitive match") << 1 << "hard HOOKBAIT" << "Hard hookbait";
    QTest::addRow("boilie-only strategy to pop-up") << 2 << "Low-cost formulation" << "Popup balanced";
}

void TestGuidedDialogRules::strategyAfterTypeChange()
{
    QFETCH(int, newType);
    QFETCH(QString, remembered);
    QFETCH(QString, expected);
    const QStringList items = guidedPrimaryStrategyOptions(newType);
    const int index = guidedPickListIndex(items, remembered, QStringLiteral("Balanced"));
    // A failed QVERIFY leaves the function, so items.at() below is never reached with -1.
    QVERIFY(index >= 0);
    QCOMPARE(items.at(index), expected);
}

void TestGuidedDialogRules::purposeAfterTypeChange_data()
{
    QTest::addColumn<int>("newType");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("expected");

    QTest::addRow("custom survives pop-up to wafter") << 1 << "Custom / experimental" << "Custom / experimental";
    // "Hookbait" must not match as a part of "Pop-up hookbait" by design of the lookup alone: the
    // row only fixes the entry that ends up selected for type 2.
    QTest::addRow("hookbait does not survive boilie to pop-up") << 2 << "Hookbait" << "Pop-up hookbait";
    QTest::addRow("nothing chosen takes the first") << 0 << "" << "Feeding boilie";
}

void TestGuidedDialogRules::purposeAfterTypeChange()
{
    QFETCH(int, newType);
    QFETCH(QString, remembered);
    QFETCH(QString, expected);
    const QStringList items = guidedUsagePurposeOptions(newType);
    // Unlike the strategy test, no preferred fallback is named here, so a remembered purpose that
    // the new list lacks has to land on an entry by the lookup's own default.
    QCOMPARE(items.at(guidedPickListIndex(items, remembered, QString())), expected);
}

void TestGuidedDialogRules::defaultNameFollowsStrategy_data()
{
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<QString>("name");

    QTest::addRow("economy") << "Low-cost formulation" << "New Economy Bait";
    QTest::addRow("balanced") << "Balanced" << "New Lab Recipe";
    QTest::addRow("pop-up") << "Popup balanced" << "New Pop-up";
    QTest::addRow("neutral wafter") << "Neutral buoyancy" << "New Neutral Wafter";
    QTest::addRow("hard hookbait") << "Hard hookbait" << "New Hard Hookbait";
    // Unknown strategies share the name of "Balanced", so a caller gets a usable recipe name for a
    // strategy that has no entry of its own.
    QTest::addRow("unknown") << "Something else" << "New Lab Recipe";
    // Exact text: a differently cased strategy is not one of the list's items.
    QTest::addRow("case differs") << "winter bait" << "New Lab Recipe";
}

void TestGuidedDialogRules::defaultNameFollowsStrategy()
{
    QFETCH(QString, strategy);
    QFETCH(QString, name);
    QCOMPARE(guidedDefaultRecipeNameForStrategy(strategy), name);
}

void TestGuidedDialogRules::navigation_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("backEnabled");
    QTest::addColumn<bool>("nextVisible");
    QTest::addColumn<bool>("createGuidedVisible");
    QTest::addColumn<bool>("createGuidedEnabled");
    QTest::addColumn<bool>("createFreeEnabled");

    QTest::addRow("guided page 1") << 0 << false << "Bait" << false << true << false << false << false;
    QTest::addRow("guided page 3") << 2 << false << "Bait" << true << true << false << false << false;
    QTest::addRow("guided page 4") << 3 << false << "Bait" << true << false << true << true << false;
    // A blank name disables the create button but leaves it visible; visibility follows the page,
    // enabling follows the trimmed name.
    QTest::addRow("guided page 4 blank name") << 3 << false << "   " << true << false << true << false << false;
    // Free mode ignores the page: page 2 would enable Back and show Next in guided mode, yet both
    // are off here.
    QTest::addRow("free any page") << 2 << true << "B" << false << false << false << false << true;
    QTest::addRow("free blank name") << 0 << true << " \t" << false << false << false << false << false;
}

void TestGuidedDialogRules::navigation()
{
    QFETCH(int, page);
    QFETCH(bool, free);
    QFETCH(QString, name);
    const GuidedNavigationState state = guidedNavigationState(page, free, name);
    // QTEST compares with the named column of the current row, so the string must match an
    // addColumn name exactly.
    QTEST(state.backEnabled, "backEnabled");
    QTEST(state.nextVisible, "nextVisible");
    QTEST(state.createGuidedVisible, "createGuidedVisible");
    QTEST(state.createGuidedEnabled, "createGuidedEnabled");
    QTEST(state.createFreeEnabled, "createFreeEnabled");
    // These two flags depend on the mode alone, so they are derived from the input instead of
    // taking up two more columns.
    QCOMPARE(state.createFreeVisible, free);
    QCOMPARE(state.stepCaptionVisible, !free);
}

void TestGuidedDialogRules::explanationRows_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("expandable");

    QTest::addRow("seven") << 7 << 5 << true;
    // Six is the smallest count that collapses: five lines are shown and one stays hidden. With
    // exactly five nothing is hidden, so the row below is not expandable.
    QTest::addRow("six") << 6 << 5 << true;
    QTest::addRow("five") << 5 << 5 << false;
    QTest::addRow("none") << 0 << 0 << false;
}

void TestGuidedDialogRules::explanationRows()
{
    QFETCH(int, lines);
    QStringList detail;
    for (int i = 0; i < lines; ++i)
        detail.append(QStringLiteral("line %1").arg(i));
    const QStringList collapsed = guidedCollapsedExplanation(detail);
    QTEST(int(collapsed.size()), "shown");
    QTEST(guidedExplanationExpandable(detail), "expandable");
    // The collapsed row shows the first lines, in order.
    QCOMPARE(collapsed, detail.mid(0, collapsed.size()));
}

// Egg defaults are compared as texts looked up through the index, so reordering the options is
// fine as long as the index follows. Only type 0 starts with fresh eggs.
void TestGuidedDialogRules::eggDefaultAndCaptions()
{
    const QStringList eggs = guidedEggSystemOptions();
    QCOMPARE(eggs.at(guidedDefaultEggSystemIndex(0)), QStringLiteral("Fresh eggs"));
    QCOMPARE(eggs.at(guidedDefaultEggSystemIndex(1)), QStringLiteral("Manual / no egg guidance"));
    QCOMPARE(eggs.at(guidedDefaultEggSystemIndex(2)), QStringLiteral("Manual / no egg guidance"));
    QCOMPARE(guidedStepCaption(3), QStringLiteral("Step 4 of 4 — Review & Create"));
    // Captions exist for pages 0 to 3 only. Page 3 reads "Step 4 of 4", and an index on either
    // side of the range gives an empty text instead of a wrong number.
    QVERIFY(guidedStepCaption(4).isEmpty());
    QVERIFY(guidedStepCaption(-1).isEmpty());
    // An empty list is the case where even a named fallback cannot be selected, so the result is
    // -1.
    QCOMPARE(guidedPickListIndex({}, QStringLiteral("x"), QStringLiteral("y")), -1);
}

void TestGuidedDialogRules::dryTotalWarning_data()
{
    QTest::addColumn<double>("dryTotal");
    QTest::addColumn<QString>("warning");

    // The band is tested on the unrounded value: 984.9 warns although the message prints it as
    // 985, while a true 985.0 in the next row stays silent.
    QTest::addRow("just outside, rounded")
        << 984.9 << "Reference warning: resolved dry total is 985 g/kg; expected 1000 g/kg.";
    QTest::addRow("at the band") << 985.0 << "";
    QTest::addRow("exact") << 1000.0 << "";
    QTest::addRow("above the band")
        << 1015.2 << "Reference warning: resolved dry total is 1015 g/kg; expected 1000 g/kg.";
    // A total of zero is reported like other totals outside the band; it is not treated as
    // "nothing to check yet".
    QTest::addRow("nothing resolved") << 0.0 << "Reference warning: resolved dry total is 0 g/kg; expected 1000 g/kg.";
}

void TestGuidedDialogRules::dryTotalWarning()
{
    QFETCH(double, dryTotal);
    QTEST(guidedReferenceDryTotalWarning(dryTotal), "warning");
}

void TestGuidedDialogRules::budgetNote_data()
{
    QTest::addColumn<QString>("budget");
    QTest::addColumn<QString>("note");

    const QString guidance = QStringLiteral("Budget is currently guidance for suggestions, not a true cost optimizer.");
    QTest::addRow("economy") << "Economy" << guidance;
    // Outer blanks and letter case are ignored, so this input gets the same note as a clean
    // "Premium" would.
    QTest::addRow("premium, blanks and case") << "  premium " << guidance;
    QTest::addRow("balanced") << "Balanced" << "Balanced budget is neutral guidance.";
    QTest::addRow("not considered") << "Not considered" << "";
    QTest::addRow("empty") << "" << "";
}

void TestGuidedDialogRules::budgetNote()
{
    QFETCH(QString, budget);
    QTEST(guidedBudgetNote(budget), "note");
}

// Supplies main() with a QCoreApplication, so the test runs without a display. The .moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestGuidedDialogRules)
#include "TestGuidedDialogRules.moc"
