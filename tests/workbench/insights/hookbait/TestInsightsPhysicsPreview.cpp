/*
 * Checks how physics scores turn into label texts and bar values, first from an estimate filled in
 * by hand, then through soakPreview for a recipe that yields only zeros.
 */
#include "workbench/insights/hookbait/InsightsPhysicsPreview.h"

#include "core/Recipe.h"

#include <QtTest>

class TestInsightsPhysicsPreview : public QObject
{
    Q_OBJECT

private slots:
    void rounding_data();
    void rounding();
    void noSnapshotGivesZeros();
};

void TestInsightsPhysicsPreview::rounding_data()
{
    QTest::addColumn<double>("lift");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("bar");
    QTest::addRow("100.4") << 100.4 << "Lift: 100" << 100;
    // The text shows the rounded score while the bar stops at 100; below zero the text keeps -3
    // and the bar stops at 0.
    QTest::addRow("100.6") << 100.6 << "Lift: 101" << 100;
    // Halves round up, not to the even neighbour, which would give 0.
    QTest::addRow("0.5") << 0.5 << "Lift: 1" << 1;
    // Rounds to a plain 0, without a minus sign.
    QTest::addRow("-0.4") << -0.4 << "Lift: 0" << 0;
    QTest::addRow("-3") << -3.0 << "Lift: -3" << 0;
}

void TestInsightsPhysicsPreview::rounding()
{
    QFETCH(double, lift);
    QFETCH(QString, label);
    QFETCH(int, bar);
    BaitPhysicsEstimate estimate;
    estimate.liftScore = lift;
    // Two decimals for density: 61.256 becomes 61.26.
    estimate.densityScore = 61.256;
    estimate.balanceScore = 49.5;
    const InsightsPhysicsPreview preview = physicsPreviewFrom(estimate);
    QCOMPARE(preview.liftText, label);
    QCOMPARE(preview.liftBar, bar);
    QCOMPARE(preview.densityText, QStringLiteral("Density: 61.26"));
    QCOMPARE(preview.balanceText, QStringLiteral("Balance: 50"));
}

void TestInsightsPhysicsPreview::noSnapshotGivesZeros()
{
    Recipe recipe;
    recipe.items = {RecipeLine{-1, QStringLiteral("Cork dust"), RecipeLineType::Dry, 1000.0, QString()}};
    const InsightsPhysicsPreview preview = soakPreview(recipe, 6);
    QCOMPARE(preview.liftText, QStringLiteral("Lift: 0"));
    // A zero density keeps its two decimals.
    QCOMPARE(preview.densityText, QStringLiteral("Density: 0.00"));
    QCOMPARE(preview.balanceBar, 0);
}

QTEST_GUILESS_MAIN(TestInsightsPhysicsPreview)
#include "TestInsightsPhysicsPreview.moc"
