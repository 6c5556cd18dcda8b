/*
 * Checks the recipe breakdown window and the two-recipe compare window, mostly through real
 * dialogs. A window test first hands a ModalWatcher a lambda, then calls the static show function;
 * the lambda gets the open dialog, copies what it shows into locals and may click buttons. The
 * assertions run after the show call has returned, so they use those copies and not the widgets.
 * The headline and recipe-type tests call compareText directly and need no window.
 */
#include "ui/explain/RecipePerformanceBreakdownDialog.h"

#include "ui/common/ModalHelper.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Builds a valid breakdown with the given number of ingredient rows, numbered from 1, and a single
// Binding contribution. Tests that need an invalid record clear the flag on their own copy
// afterwards.
RecipePerformanceBreakdown breakdownWith(int impactRows, BaitType baitType = BaitType::Boilie,
                                         double finalScore = 61.2)
{
    RecipePerformanceBreakdown b;
    b.valid = true;
    b.finalScore = finalScore;
    b.baitType = baitType;
    for (int i = 0; i < impactRows; ++i) {
        BreakdownIngredientImpact impact;
        impact.ingredientId = QStringLiteral("ing%1").arg(i + 1);
        impact.ingredientName = QStringLiteral("Ingredient %1").arg(i + 1);
        impact.role = QStringLiteral("ModerateShare");
        // Shares fall by one point a row, so the rows are already in descending order: row 1 has
        // 20.0, row 9 has 12.0.
        impact.sharePct = 20.0 - i;
        b.ingredientImpacts << impact;
    }
    PerformanceContribution row;
    row.contributionId = QStringLiteral("binding_weighted");
    row.category = QStringLiteral("Binding");
    row.contribution = 12.0;
    row.attributionKind = AttributionKind::ExactWeightedComponent;
    b.contributions << row;
    return b;
}

// The flag and the score are set independently, so a test can pair a usable number with a cleared
// flag. The other fields keep their defaults.
BreakdownDisplayScores scores(bool valid, double quality)
{
    BreakdownDisplayScores s;
    s.breakdownValid = valid;
    s.qualityDisplay = quality;
    return s;
}

// The delta is derived from the two scores even when the record is marked invalid: change(50.0,
// 52.0, false) still carries 2.0, so only the flag can keep it out of the report.
PerformanceBreakdownDelta change(double before, double after, bool valid = true)
{
    PerformanceBreakdownDelta d;
    d.before = before;
    d.after = after;
    d.delta = after - before;
    d.baselineSource = QStringLiteral("InsightsRefresh");
    d.valid = valid;
    return d;
}

// Plain copies of what a dialog showed, so they can be compared after the dialog has closed.
struct ShownWindow
{
    QString title;
    QString text;
    bool showAllVisible = false;
    bool impactVisible = false;
};

// Must run while the dialog is open, because isVisible() is false for every child of a closed
// window. A button that does not exist is recorded as not visible. The dialog must contain a plain
// text edit.
ShownWindow capture(QDialog *dialog)
{
    ShownWindow w;
    w.title = dialog->windowTitle();
    w.text = dialog->findChild<QPlainTextEdit *>()->toPlainText();
    if (auto *b = dialog->findChild<QPushButton *>(QStringLiteral("breakdownShowAllButton")))
        w.showAllVisible = b->isVisible();
    if (auto *b = dialog->findChild<QPushButton *>(QStringLiteral("breakdownImpactButton")))
        w.impactVisible = b->isVisible();
    return w;
}

} // namespace

class TestRecipePerformanceBreakdownDialog : public QObject
{
    Q_OBJECT

private slots:
    // Eight ingredient rows are the most the short report holds without a toggle; the ninth row is
    // the first that needs one.
    void showAllToggle_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("toggle");
        QTest::addRow("exactly eight rows") << 8 << false;
        QTest::addRow("nine rows") << 9 << true;
    }
    void showAllToggle()
    {
        QFETCH(int, rows);
        QFETCH(bool, toggle);
        const RecipePerformanceBreakdown b = breakdownWith(rows);
        ModalWatcher watcher;
        ShownWindow first;
        QStringList labels;
        QStringList texts;
        watcher.expect([&](QDialog *dialog) {
            first = capture(dialog);
            auto *showAll = dialog->findChild<QPushButton *>(QStringLiteral("breakdownShowAllButton"));
            // With no visible button the lists stay empty; whether that is right is decided later
            // by the toggle column.
            if (!showAll->isVisible())
                return;
            // One label is taken before any click and one after each of the two clicks, giving
            // three labels and two texts.
            labels << showAll->text();
            for (int i = 0; i < 2; ++i) {
                showAll->click();
                labels << showAll->text();
                texts << dialog->findChild<QPlainTextEdit *>()->toPlainText();
            }
        });
        // No display scores are passed, so the expected report below is built with default ones.
        RecipePerformanceBreakdownDialog::showBreakdown(nullptr, b);
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(first.title, QStringLiteral("Recipe Performance Breakdown"));
        QCOMPARE(first.text, RecipePerformanceBreakdown::reportText(b, BreakdownDisplayScores(), false));
        QCOMPARE(first.showAllVisible, toggle);
        QVERIFY(!first.impactVisible);
        if (!toggle)
            return;
        QCOMPARE(labels, (QStringList{"Show all", "Show fewer", "Show all"}));
        // The first click expands the report and the second restores the short one. value() gives
        // an empty string if no click took place, so the comparison fails instead of reading past
        // the end.
        QCOMPARE(texts.value(0), RecipePerformanceBreakdown::reportText(b, BreakdownDisplayScores(), true));
        // With nine rows this is the single ingredient that separates the full report from the
        // short one.
        QVERIFY(texts.value(0).contains(QStringLiteral("Ingredient 9")));
        QCOMPARE(texts.value(1), first.text);
        QVERIFY(!first.text.contains(QStringLiteral("Ingredient 9")));
    }

    void changeTableUsesRawScoresOnBothSides()
    {
        const RecipePerformanceBreakdown b = breakdownWith(3);
        // The display score 80.4 differs on purpose from the breakdown's own 61.2, so a change
        // table that mixed the two scales would show a different After value.
        const BreakdownDisplayScores display = scores(true, 80.4);
        const PerformanceBreakdownDelta delta = change(55.5, 61.2);
        ModalWatcher watcher;
        ShownWindow shown;
        watcher.expect([&](QDialog *dialog) { shown = capture(dialog); });
        RecipePerformanceBreakdownDialog::showBreakdown(nullptr, b, delta, {}, display);
        // The report's headline is the display score; the change compares the
        // two breakdowns on their own scale.
        QCOMPARE(shown.text, RecipePerformanceBreakdown::reportText(b, display, false)
                                 + RecipePerformanceBreakdown::changeTable(delta, nullptr, nullptr));
        // The comparison above gets its expected text from changeTable itself, so this literal
        // pins the format and the sign: 61.2 - 55.5 is written as +5.7.
        QVERIFY2(shown.text.contains(QStringLiteral("Before: 55.5\n↓\nAfter: 61.2\nChange: +5.7")), qPrintable(shown.text));
    }

    // Either cleared flag is enough to drop the change table; it appears only when both records
    // are valid.
    void invalidRecordsShowNoChange_data()
    {
        QTest::addColumn<bool>("breakdownValid");
        QTest::addColumn<bool>("changeValid");
        QTest::addColumn<bool>("hasTable");
        QTest::addRow("invalid breakdown") << false << true << false;
        QTest::addRow("invalid change") << true << false << false;
        QTest::addRow("both valid") << true << true << true;
    }
    void invalidRecordsShowNoChange()
    {
        QFETCH(bool, breakdownValid);
        QFETCH(bool, changeValid);
        QFETCH(bool, hasTable);
        // Twelve rows would normally bring up the show-all button, so its absence below is due to
        // the invalid flag and not to a short list.
        RecipePerformanceBreakdown b = breakdownWith(12);
        b.valid = breakdownValid;
        ModalWatcher watcher;
        ShownWindow shown;
        watcher.expect([&](QDialog *dialog) { shown = capture(dialog); });
        RecipePerformanceBreakdownDialog::showBreakdown(nullptr, b, change(50.0, 52.0, changeValid));
        QCOMPARE(shown.text.contains(QStringLiteral("Recipe Quality change")), hasTable);
        if (!breakdownValid) {
            QCOMPARE(shown.text, QStringLiteral("No Recipe Performance Breakdown is available for this recipe."));
            QVERIFY(!shown.showAllVisible);
        }
    }

    void callbackClosesThenRunsOnce()
    {
        ModalWatcher watcher;
        int calls = 0;
        // The starting values are the opposite of what is expected, so a callback that never ran
        // cannot pass the checks.
        bool visibleDuringCallback = true;
        int resultDuringCallback = -1;
        // Set by the watcher and read in the callback, which runs before showBreakdown returns. It
        // is not used after that.
        QDialog *shownDialog = nullptr;
        ShownWindow shown;
        watcher.expect([&](QDialog *dialog) {
            shownDialog = dialog;
            shown = capture(dialog);
            // The click has to close the dialog with Accepted before the callback starts, so that
            // whatever the callback opens does not sit on top of this window.
            dialog->findChild<QPushButton *>(QStringLiteral("breakdownImpactButton"))->click();
        });
        RecipePerformanceBreakdownDialog::showBreakdown(nullptr, breakdownWith(2), std::nullopt, [&] {
            ++calls;
            visibleDuringCallback = shownDialog && shownDialog->isVisible();
            resultDuringCallback = shownDialog ? shownDialog->result() : -1;
        });
        QVERIFY(shown.impactVisible);
        QCOMPARE(calls, 1);
        QVERIFY(!visibleDuringCallback);
        QCOMPARE(resultDuringCallback, int(QDialog::Accepted));
        QVERIFY(watcher.unexpected.isEmpty());
    }

    // The display score is used only when its flag is set and it is not negative. It is rounded to
    // one decimal, 74.26 to 74.3; otherwise the headline falls back to the breakdown's final
    // score, 61.2.
    void compareHeadlines_data()
    {
        QTest::addColumn<bool>("scoresValid");
        QTest::addColumn<double>("quality");
        QTest::addColumn<QString>("headlineA");
        QTest::addRow("display score") << true << 74.26 << "Recipe A — 74.3 (Boilie)";
        QTest::addRow("scores without the valid flag") << false << 74.26 << "Recipe A — 61.2 (Boilie)";
        QTest::addRow("negative display score") << true << -1.0 << "Recipe A — 61.2 (Boilie)";
    }
    void compareHeadlines()
    {
        QFETCH(bool, scoresValid);
        QFETCH(double, quality);
        QFETCH(QString, headlineA);
        const QString text = RecipePerformanceBreakdownDialog::compareText(
            breakdownWith(2, BaitType::Boilie), breakdownWith(2, BaitType::Boilie, 58.0),
            scores(scoresValid, quality), BreakdownDisplayScores());
        // The first line is A's headline. B gets default display scores, so its headline further
        // down shows its own final score of 58.0.
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), headlineA);
        QVERIFY(text.contains(QStringLiteral("\n\n====================\n\nRecipe B — 58.0 (Boilie)\n")));
    }

    // The type block needs two valid breakdowns of different bait types. An invalid B removes the
    // change table as well, although its type differs from A's.
    void compareRecipeTypeBlock_data()
    {
        QTest::addColumn<QString>("typeB");
        QTest::addColumn<bool>("validB");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("typeBlock");
        QTest::addRow("boilie and popup") << "popup" << true << true << true;
        QTest::addRow("same bait type") << "boilie" << true << true << false;
        QTest::addRow("boilie and wafter") << "wafter" << true << true << true;
        QTest::addRow("B invalid") << "popup" << false << false << false;
    }
    void compareRecipeTypeBlock()
    {
        QFETCH(QString, typeB);
        QFETCH(bool, validB);
        QFETCH(bool, table);
        QFETCH(bool, typeBlock);
        RecipePerformanceBreakdown a = breakdownWith(2, BaitType::Boilie, 60.0);
        a.recipeTypeModifierNotes << QStringLiteral("Feed bait weighting.");
        RecipePerformanceBreakdown b = breakdownWith(2, baitTypeFromText(typeB), 64.5);
        // The notes are present in every row, also for equal bait types, so a missing block comes
        // from the type comparison and not from empty notes.
        b.recipeTypeModifierNotes << QStringLiteral("Buoyancy weighted.") << QStringLiteral("Hook bait nutrition note.");
        b.valid = validB;
        const QString text = RecipePerformanceBreakdownDialog::compareText(a, b, BreakdownDisplayScores(),
                                                                           BreakdownDisplayScores());
        QCOMPARE(text.contains(QStringLiteral("Recipe Quality change")), table);
        if (table)
            QVERIFY2(text.contains(QStringLiteral("Before: 60.0\n↓\nAfter: 64.5\nChange: +4.5")), qPrintable(text));
        // Each note gets its own line with the letter of its recipe, so B's two notes give two
        // lines.
        const QString block = QStringLiteral("\n\nRecipe-type difference\nA: Feed bait weighting.\n"
                                             "B: Buoyancy weighted.\nB: Hook bait nutrition note.");
        QCOMPARE(text.endsWith(block), typeBlock);
        // endsWith fixes the place of the block; this check also catches a block that turns up
        // elsewhere when none is expected.
        QCOMPARE(text.contains(QStringLiteral("Recipe-type difference")), typeBlock);
    }

    // The impact button exists in the compare window only when a callback is passed.
    void compareWindowCallback()
    {
        ModalWatcher watcher;
        int calls = 0;
        QString title;
        bool hadButton = false;
        watcher.expect([&](QDialog *dialog) {
            title = dialog->windowTitle();
            auto *impact = dialog->findChild<QPushButton *>(QStringLiteral("breakdownImpactButton"));
            hadButton = impact;
            if (impact)
                impact->click();
        });
        RecipePerformanceBreakdownDialog::showCompare(nullptr, breakdownWith(1), breakdownWith(1), [&] { ++calls; });
        QCOMPARE(title, QStringLiteral("Recipe Performance Compare"));
        QVERIFY(hadButton);
        QCOMPARE(calls, 1);

        // hadButton is still true from the first window, so the final check also fails if this
        // lambda is never run.
        watcher.expect([&](QDialog *dialog) { hadButton = dialog->findChild<QPushButton *>(QStringLiteral("breakdownImpactButton")); });
        RecipePerformanceBreakdownDialog::showCompare(nullptr, breakdownWith(1), breakdownWith(1));
        QVERIFY(!hadButton);
    }
};

QTEST_MAIN(TestRecipePerformanceBreakdownDialog)
#include "TestRecipePerformanceBreakdownDialog.moc"
