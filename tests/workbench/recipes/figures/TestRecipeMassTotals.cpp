/*
 * Compares the dry and non-dry sums that massTotalsOf takes from recipe lines with the Base Mix
 * that the editor's baseMixMass takes from a version holding the same lines. The two split the
 * lines differently: the sums look at the lines alone, while the Base Mix also depends on the
 * version's accounting mode and on which lines count as part of the egg system.
 */
#include "workbench/recipes/figures/RecipeMassTotals.h"

#include "analysis/water/DryMassAccounting.h"
#include "core/RecipeVersion.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/Builders.h"
#include "workbench/recipes/editor/RecipeAmountEntry.h"

#include <QtTest>

using TestSupport::recipeLine;

namespace {

// The default mode keeps egg-system lines in the Base Mix, so the rows of massTotals depend on
// line types alone.
RecipeVersion versionOf(const QList<RecipeLine> &lines, MassAccountingMode mode = MassAccountingMode::LegacyUnified)
{
    RecipeVersion version;
    version.items = lines;
    version.massAccountingMode = mode;
    return version;
}

/** The Base Mix as the editor reads it, with the egg-system test and no inventory or catalog. */
double baseMixOf(const RecipeVersion &version)
{
    return RecipeAmountEntry::baseMixMass(
        version, [](const RecipeLine &line) { return RecipeMath::isEggSystemDryLine(line, {}, nullptr); });
}

} // namespace

class TestRecipeMassTotals : public QObject
{
    Q_OBJECT

private slots:
    void massTotals_data();
    void massTotals();
    void eggSystemLineLeavesBaseMixInAccountingModeOne();
};

void TestRecipeMassTotals::massTotals_data()
{
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<double>("dry");
    QTest::addColumn<double>("nonDry");
    QTest::addColumn<double>("baseMix");

    // Dry is 400 + 300 = 700 and non-dry 20 + 50 = 70. The flavour counts as non-dry but still
    // joins the Base Mix, giving 720; the liquid stays out of it.
    QTest::addRow("dry, flavour and liquid")
        << QList<RecipeLine>{recipeLine("Fishmeal", 400), recipeLine("Semolina", 300),
                             recipeLine("Sweetener", 20, "flavour"), recipeLine("Liver liquid", 50, "liquid")}
        << 700.0 << 70.0 << 720.0;
    // A file's word for the kind is read in any case; a line without one is dry.
    QTest::addRow("upper-case Dry is dry")
        << QList<RecipeLine>{recipeLine("Fishmeal", 400), recipeLine("Semolina", 300, "Dry")} << 700.0 << 0.0
        << 700.0;
    // A line with an empty type adds its 100 g to the dry sum too, making both figures 500.
    QTest::addRow("empty type joins the Base Mix")
        << QList<RecipeLine>{recipeLine("Fishmeal", 400), recipeLine("Mystery", 100, "")} << 500.0 << 0.0 << 500.0;
    QTest::addRow("no lines") << QList<RecipeLine>{} << 0.0 << 0.0 << 0.0;
}

void TestRecipeMassTotals::massTotals()
{
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(double, dry);
    QFETCH(double, nonDry);
    QFETCH(double, baseMix);

    const RecipeMassTotals totals = massTotalsOf(lines);
    const double actualBase = baseMixOf(versionOf(lines));
    QVERIFY2(qAbs(totals.dry_gPerKg - dry) < 1e-9,
             qPrintable(QStringLiteral("dry %1, expected %2").arg(totals.dry_gPerKg).arg(dry)));
    QVERIFY2(qAbs(totals.nonDry_gPerKg - nonDry) < 1e-9,
             qPrintable(QStringLiteral("non-dry %1, expected %2").arg(totals.nonDry_gPerKg).arg(nonDry)));
    QVERIFY2(qAbs(actualBase - baseMix) < 1e-9,
             qPrintable(QStringLiteral("Base Mix %1, expected %2").arg(actualBase).arg(baseMix)));
}

void TestRecipeMassTotals::eggSystemLineLeavesBaseMixInAccountingModeOne()
{
    const QList<RecipeLine> lines{recipeLine("Fishmeal", 500, "dry", "fishmeal"),
                                  recipeLine("Whole egg powder", 100, "dry", "whole_egg_powder")};
    // The same lines under both modes: unified keeps the egg powder, 500 + 100 = 600, and the
    // split mode leaves 500.
    const RecipeVersion unified = versionOf(lines, MassAccountingMode::LegacyUnified);
    const RecipeVersion split = versionOf(lines, MassAccountingMode::BasePlusEggSystem);

    QCOMPARE(baseMixOf(unified), 600.0);
    const double splitBase = baseMixOf(split);
    QVERIFY2(qAbs(splitBase - 500.0) < 1e-9, qPrintable(QStringLiteral("Base Mix %1, expected 500").arg(splitBase)));
    // The dry sum stays at 600 even for the split version, because it never sees the mode.
    QCOMPARE(massTotalsOf(split.items).dry_gPerKg, 600.0);
}

QTEST_GUILESS_MAIN(TestRecipeMassTotals)
#include "TestRecipeMassTotals.moc"
