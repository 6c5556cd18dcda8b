/*
 * Builds preview dialogs from hand-made results, with no optimizer behind them, and checks
 * buttons, texts, return codes, height and the character section. The helpers give a plain
 * successful result and matching inputs, and a test alters the few fields it is about before it
 * constructs the dialog. Tests that call choose() queue a click or close first, because choose()
 * blocks until the dialog ends.
 */
#include "ui/insightstab/OptimizationPreviewDialog.h"

#include "analysis/character/CharacterFixture.h"
#include "analysis/character/RecipeCharacterDrift.h"
#include "support/Builders.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// The scores agree with each other: 70.0 plus a delta of 1.0 gives 71.0. canApply keeps its
// default here, so a test that depends on a given value sets it.
OptimizationResult candidateResult()
{
    OptimizationResult result;
    result.baseline.isBoilie = true;
    result.baseline.valid = true;
    result.baseline.recipeQuality = 70.0;
    result.hasCandidate = true;
    result.scoreDelta = 1.0;
    result.optimizedDisplayScore = 71.0;
    result.changes = {OptimizationChange{QStringLiteral("add"), QStringLiteral("Krill meal"), 15.0}};
    return result;
}

// Goal 2 goes with the text "Attraction", and preservation 0 stands for no target, which
// applyState() checks by its text. The base recipe and the catalog stay unset; only
// characterSection() fills them in.
OptimizationPreviewInputs inputsFor(bool lab = false)
{
    OptimizationPreviewInputs inputs;
    inputs.goal = 2;
    inputs.preservation = 0;
    inputs.goalText = QStringLiteral("Attraction");
    inputs.isLab = lab;
    return inputs;
}

/** A fishmeal, birdfood and semolina boilie named by the character catalog. */
Recipe marineBoilie()
{
    // The lines add up to 1000 g (400 + 300 + 300). The same recipe serves as the base and as the
    // start of the optimized one, so the two differ only by what the test appends.
    Recipe recipe = TestSupport::recipeOf(
        {TestSupport::recipeLine(QStringLiteral("test_fishmeal"), 400.0, QStringLiteral("dry"), QStringLiteral("test_fishmeal")),
         TestSupport::recipeLine(QStringLiteral("test_birdfood"), 300.0, QStringLiteral("dry"), QStringLiteral("test_birdfood")),
         TestSupport::recipeLine(QStringLiteral("test_semolina"), 300.0, QStringLiteral("dry"), QStringLiteral("test_semolina"))});
    recipe.name = QStringLiteral("Marine");
    recipe.baitType = BaitType::Boilie;
    return recipe;
}

} // namespace

class TestOptimizationPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void applyState_data();
    void applyState();
    void addMissingReturnsTwo();
    void closingReturnsZero();
    void buttonsStayOnAShortScreen();
    void noCandidateOffersNoApply();
    void characterSection_data();
    void characterSection();
};

// Each row names the expected state of Apply, its reason code and its tooltip. The reasons are
// compared as exact strings.
void TestOptimizationPreviewDialog::applyState_data()
{
    QTest::addColumn<bool>("canApply");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("toolTip");
    QTest::addRow("ready") << true << false << false << true << "ready" << "";
    // The reason shows in the tooltip alone: the page label is expected only for `missing || lab`,
    // which is false in this row.
    QTest::addRow("cannot apply") << false << false << false << false << "can_apply_false"
                                  << "This optimization cannot be applied yet.";
    // canApply is false here as in the row above, yet the expected reason is the missing
    // ingredients, so the more specific cause has to win.
    QTest::addRow("missing ingredients") << false << true << false << false << "missing_ingredients"
                                         << "Add missing ingredients before applying this optimization.";
    // canApply is true, and Apply must still be off: being a lab recipe outweighs a result that
    // could be applied.
    QTest::addRow("lab recipe") << true << false << true << false << "recipe_lab"
                                << "Recipe Lab recipes are test-only. Save as My Recipe before applying production changes.";
}

void TestOptimizationPreviewDialog::applyState()
{
    QFETCH(bool, canApply);
    QFETCH(bool, missing);
    QFETCH(bool, lab);
    QFETCH(bool, enabled);
    QFETCH(QString, reason);
    QFETCH(QString, toolTip);
    OptimizationResult result = candidateResult();
    result.canApply = canApply;
    // The list and the flag are set together so that the result is consistent, and before the
    // dialog is constructed from it.
    if (missing) {
        result.missingIngredients = {QStringLiteral("Krill meal")};
        result.hasInventoryIssues = true;
    }
    OptimizationPreviewDialog dialog(result, inputsFor(lab), nullptr);
    // Stops the test here if there is no button, since the next lines dereference the pointer.
    QVERIFY(dialog.applyButton());
    QCOMPARE(dialog.applyButton()->isEnabled(), enabled);
    QCOMPARE(dialog.applyButton()->toolTip(), toolTip);
    QCOMPARE(dialog.applyReason(), reason);
    // The button is absent, not just disabled, when nothing is missing, so callers must expect a
    // null pointer.
    QCOMPARE(dialog.addMissingButton() != nullptr, missing);
    // An Apply that is off says why on the page, not only in a tooltip.
    QCOMPARE(dialog.disabledApplyLabel() != nullptr, missing || lab);
    if (missing) {
        // For missing ingredients the page label and the tooltip are worded differently; for a lab
        // recipe both carry the same text.
        QCOMPARE(dialog.disabledApplyLabel()->text(), QStringLiteral("Apply is disabled because required ingredients are missing."));
        QVERIFY(dialog.addMissingButton()->styleSheet().contains(QStringLiteral("bold")));
    } else if (lab) {
        QCOMPARE(dialog.disabledApplyLabel()->text(), toolTip);
    }
    QVERIFY(dialog.goalColumnText().startsWith(QStringLiteral("Optimization successful")));
    QCOMPARE(dialog.preservationColumnText(), QStringLiteral("No preservation target selected."));
}

// Only the list of missing ingredients is filled, not hasInventoryIssues, so the list alone must
// be enough to bring up the button.
void TestOptimizationPreviewDialog::addMissingReturnsTwo()
{
    OptimizationResult result = candidateResult();
    result.canApply = false;
    result.missingIngredients = {QStringLiteral("Krill meal")};
    OptimizationPreviewDialog dialog(result, inputsFor(), nullptr);
    // A zero timer fires once choose() runs its event loop. It has to be queued beforehand, since
    // nothing after choose() runs until the dialog has ended.
    QTimer::singleShot(0, dialog.addMissingButton(), &QPushButton::click);
    QCOMPARE(dialog.choose(), int(OptimizationPreviewDialog::AddMissing));
}

void TestOptimizationPreviewDialog::buttonsStayOnAShortScreen()
{
    // The tallest form: missing ingredients, the disabled-Apply line and the character section.
    OptimizationResult result = candidateResult();
    result.canApply = false;
    result.hasInventoryIssues = true;
    result.missingIngredients = {QStringLiteral("Krill meal"), QStringLiteral("Squid powder"),
                                 QStringLiteral("Liver extract")};
    OptimizationPreviewDialog dialog(result, inputsFor(), nullptr);
    // Measured before fitToHeight(), which is expected to lower this minimum. Taking it from the
    // layout keeps the test independent of font and style sizes.
    const int full = dialog.layout()->totalMinimumSize().height();
    // A laptop screen shorter than the full form.
    const int available = full - 150;
    // If the form needs 900 pixels, it gets 750 here. The missing 150 may not come from squeezing
    // a text area below 140, as the loop at the end checks.
    dialog.fitToHeight(available);
    // The layout's minimum is checked as well as the height, because a larger minimum would push
    // the window past the limit again.
    QVERIFY2(dialog.layout()->totalMinimumSize().height() <= available,
             qPrintable(QStringLiteral("%1 > %2").arg(dialog.layout()->totalMinimumSize().height()).arg(available)));
    QVERIFY(dialog.height() <= available);
    dialog.show();
    // Applies the layout now, so the button's position read below is its final one and not that of
    // an unplaced widget.
    dialog.layout()->activate();
    // mapTo() converts the button's corner to dialog coordinates, so contains() can test that the
    // whole button lies inside the dialog.
    const QRect cancel(dialog.cancelButton()->mapTo(&dialog, QPoint(0, 0)), dialog.cancelButton()->size());
    QVERIFY(dialog.rect().contains(cancel));
    // The text areas keep a usable height.
    for (QPlainTextEdit *text : dialog.findChildren<QPlainTextEdit *>())
        QVERIFY(text->minimumHeight() >= 140);
}

// Checks both ends of choose(): closing the window gives Closed, and clicking Apply gives Apply.
void TestOptimizationPreviewDialog::closingReturnsZero()
{
    OptimizationPreviewDialog dialog(candidateResult(), inputsFor(), nullptr);
    QTimer::singleShot(0, &dialog, &QDialog::close);
    QCOMPARE(dialog.choose(), int(OptimizationPreviewDialog::Closed));
    OptimizationPreviewDialog again(candidateResult(), inputsFor(), nullptr);
    // click() does nothing on a disabled button and choose() would then keep waiting, so this step
    // needs candidateResult() to yield an enabled Apply.
    QTimer::singleShot(0, again.applyButton(), &QPushButton::click);
    QCOMPARE(again.choose(), int(OptimizationPreviewDialog::Apply));
}

// Without a candidate the Apply button does not exist at all, unlike the disabled one in
// applyState(), while Cancel stays available.
void TestOptimizationPreviewDialog::noCandidateOffersNoApply()
{
    OptimizationResult result = candidateResult();
    result.hasCandidate = false;
    result.changes.clear();
    result.canApply = false;
    result.message = QStringLiteral("No better variant.");
    OptimizationPreviewDialog dialog(result, inputsFor(), nullptr);
    QVERIFY(!dialog.applyButton());
    QVERIFY(dialog.cancelButton());
}

void TestOptimizationPreviewDialog::characterSection_data()
{
    QTest::addColumn<bool>("withCatalog");
    QTest::addColumn<bool>("optionEnabled");
    QTest::addRow("no catalog: not assessed") << false << false;
    QTest::addRow("catalog: the option is offered") << true << true;
}

void TestOptimizationPreviewDialog::characterSection()
{
    QFETCH(bool, withCatalog);
    QFETCH(bool, optionEnabled);
    CharacterFixture::loadShippedCategories();
    // The inputs carry only a pointer to this catalog. It is declared before the dialog and so is
    // destroyed after it.
    const IngredientCatalog catalog = CharacterFixture::characterCatalog();
    OptimizationResult result = candidateResult();
    result.canApply = true;
    result.optimizedRecipe = marineBoilie();
    // Adds 60 g of krill to the 1000 g base, which gives the section a difference to describe.
    result.optimizedRecipe.items.append(TestSupport::recipeLine(QStringLiteral("test_krill"), 60.0, QStringLiteral("dry"),
                                                                QStringLiteral("test_krill")));
    OptimizationPreviewInputs inputs = inputsFor();
    inputs.baseRecipe = marineBoilie();
    inputs.catalog = withCatalog ? &catalog : nullptr;
    OptimizationPreviewDialog dialog(result, inputs, nullptr);

    QFrame *section = dialog.findChild<QFrame *>(QStringLiteral("optimizationCharacterImpactSection"));
    QVERIFY(section);
    // The lookup by object name and the accessor must lead to the same widget.
    QCOMPARE(section, dialog.characterSection());
    QCheckBox *option = dialog.preserveCharacterCheck();
    QCOMPARE(option->objectName(), QStringLiteral("optimizationPreserveCharacterCheck"));
    QCOMPARE(option->isEnabled(), optionEnabled);
    // The option starts checked when it is offered; without a catalog it is both disabled and
    // unchecked.
    QCOMPARE(option->isChecked(), optionEnabled);
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("optimizationCharacterImpactHelp")));
    QLabel *body = dialog.characterBodyLabel();
    if (!optionEnabled) {
        QCOMPARE(body->text(), RecipeCharacterDrift::unassessableText());
        QCOMPARE(section->accessibleDescription(), body->text());
        // isHidden() tells whether the label itself was hidden. The dialog is never shown in this
        // test, so isVisible() would be false for a label that was not hidden too.
        QVERIFY(dialog.characterDisclosureLabel()->isHidden());
        return;
    }
    QVERIFY2(body->text().startsWith(QStringLiteral("Current: ")), qPrintable(body->text()));
    const QString before = body->text();
    // The option changes the section's state only: the texts of the candidate stay.
    option->click();
    QVERIFY(!option->isChecked());
    QVERIFY(option->isEnabled());
    QCOMPARE(body->text(), before);
    // The line breaks belong to the match: "checked" alone is also found inside "unchecked", so a
    // bare search could not tell the two states apart.
    QVERIFY(section->accessibleDescription().contains(QStringLiteral("\nunchecked\n")));
    option->click();
    QVERIFY(option->isChecked());
    QVERIFY(section->accessibleDescription().contains(QStringLiteral("\nchecked\n")));
}

// Supplies a main() of its own, so these tests build as a separate program. The include below
// brings in the meta-object code for the class declared in this .cpp.
QTEST_MAIN(TestOptimizationPreviewDialog)
#include "TestOptimizationPreviewDialog.moc"
