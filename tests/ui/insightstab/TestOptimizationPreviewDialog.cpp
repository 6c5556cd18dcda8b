#include "ui/insightstab/OptimizationPreviewDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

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

OptimizationPreviewInputs inputsFor(bool lab = false)
{
    OptimizationPreviewInputs inputs;
    inputs.goal = 2;
    inputs.preservation = 0;
    inputs.goalText = QStringLiteral("Attraction");
    inputs.isLab = lab;
    return inputs;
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
    void noCandidateOffersNoApply();
};

void TestOptimizationPreviewDialog::applyState_data()
{
    QTest::addColumn<bool>("canApply");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("toolTip");
    QTest::addRow("ready") << true << false << false << true << "ready" << "";
    QTest::addRow("cannot apply") << false << false << false << false << "can_apply_false"
                                  << "This optimization cannot be applied yet.";
    QTest::addRow("missing ingredients") << false << true << false << false << "missing_ingredients"
                                         << "Add missing ingredients before applying this optimization.";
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
    if (missing) {
        result.missingIngredients = {QStringLiteral("Krill meal")};
        result.hasInventoryIssues = true;
    }
    OptimizationPreviewDialog dialog(result, inputsFor(lab), nullptr);
    QVERIFY(dialog.applyButton());
    QCOMPARE(dialog.applyButton()->isEnabled(), enabled);
    QCOMPARE(dialog.applyButton()->toolTip(), toolTip);
    QCOMPARE(dialog.applyReason(), reason);
    QCOMPARE(dialog.addMissingButton() != nullptr, missing);
    QCOMPARE(dialog.disabledApplyLabel() != nullptr, missing);
    if (missing) {
        QCOMPARE(dialog.disabledApplyLabel()->text(), QStringLiteral("Apply is disabled because required ingredients are missing."));
        QVERIFY(dialog.addMissingButton()->styleSheet().contains(QStringLiteral("bold")));
    }
    QVERIFY(dialog.goalColumnText().startsWith(QStringLiteral("Optimization successful")));
    QCOMPARE(dialog.preservationColumnText(), QStringLiteral("No preservation target selected."));
}

void TestOptimizationPreviewDialog::addMissingReturnsTwo()
{
    OptimizationResult result = candidateResult();
    result.canApply = false;
    result.missingIngredients = {QStringLiteral("Krill meal")};
    OptimizationPreviewDialog dialog(result, inputsFor(), nullptr);
    QTimer::singleShot(0, dialog.addMissingButton(), &QPushButton::click);
    QCOMPARE(dialog.choose(), int(OptimizationPreviewDialog::AddMissing));
}

void TestOptimizationPreviewDialog::closingReturnsZero()
{
    OptimizationPreviewDialog dialog(candidateResult(), inputsFor(), nullptr);
    QTimer::singleShot(0, &dialog, &QDialog::close);
    QCOMPARE(dialog.choose(), int(OptimizationPreviewDialog::Closed));
    OptimizationPreviewDialog again(candidateResult(), inputsFor(), nullptr);
    QTimer::singleShot(0, again.applyButton(), &QPushButton::click);
    QCOMPARE(again.choose(), int(OptimizationPreviewDialog::Apply));
}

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

QTEST_MAIN(TestOptimizationPreviewDialog)
#include "TestOptimizationPreviewDialog.moc"
