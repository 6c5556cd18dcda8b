/*
 * Runs small recipes against a five-row catalog and checks the base mix rules: share limits, the
 * 1000 g dry mix total and the lookup that ties a recipe line to its catalog row. Hook-bait
 * breaches come back as violations and clear the ok flag, while boilie findings are warnings that
 * leave it set. The share functions are also tested directly, since the rules depend on their
 * figures. Shared state is limited to the constant catalog.
 */
#include "analysis/catalogprep/PreparedCatalog.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/BaseMixCatalogIngredient.h"
#include "optimizer/BaseMixRules.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationResult.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

#include <memory>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// A negative protein leaves the field unset, which is different from a stored 0; the milk row
// relies on this.
Ingredient row(const QString &id, const QString &name, const QString &tags, double protein = -1.0)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.functionalTags = tags;
    if (protein >= 0.0)
        i.protein.set(protein);
    return i;
}

// Built once and returned by reference, so row pointers from separate lookups can be compared with
// each other.
const QList<Ingredient> &catalog()
{
    static const QList<Ingredient> rows{row("popup_base", "Pop-up Base", "popup|base", 30.0),
                                        row("fishmeal", "Fishmeal", "protein,marine", 65.0),
                                        row("wheat_gluten", "Wheat Gluten", "binder", 75.0),
                                        row("semolina", "Semolina", "cereal", 10.0),
                                        row("milk", "Milk Protein", "milk,protein")};
    return rows;
}

/** A hook-bait recipe of `base` g base mix and `rest` g fishmeal. */
Recipe hookbait(const QString &baitType, double base, double rest)
{
    // The base line carries a catalog id while the fishmeal line gives just a name, so both ways
    // of finding a row are used.
    Recipe r = recipeOf({recipeLine("Pop-up Base", base, "dry", "popup_base"), recipeLine("Fishmeal", rest)});
    r.baitType = baitTypeFromText(baitType);
    return r;
}

} // namespace

class TestBaseMixRules : public QObject
{
    Q_OBJECT
private slots:
    void hookbaitRules_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("rest");
        QTest::addColumn<QStringList>("violations");
        // The two rows enclose the lower limit for a pop-up: 720 of 1000 g is 72 % and fails, 725
        // g is 72.5 % and passes.
        QTest::addRow("popup base 72 percent") << "popup" << 720.0 << 280.0 << QStringList{"Popup base too low"};
        QTest::addRow("popup base 72.5 percent") << "popup" << 725.0 << 275.0 << QStringList{};
        // The total has a small tolerance: 800.1 + 200 = 1000.1 g still passes, 1000.2 g does not.
        QTest::addRow("popup dry mix 1000.1 g") << "popup" << 800.1 << 200.0 << QStringList{};
        QTest::addRow("popup dry mix 1000.2 g") << "popup" << 800.2 << 200.0
                                                << QStringList{"Popup dry mix must total 1000 g"};
        // Both breaches are reported, the base first. The share is taken from the actual total,
        // 100 / 300 = 33.3 %, and not from the nominal 1000 g.
        QTest::addRow("popup low base and off total") << "popup" << 100.0 << 200.0
                                                      << QStringList{"Popup base too low",
                                                                     "Popup dry mix must total 1000 g"};
        // With no dry mix neither rule applies, although a total of 0 g is far from 1000 g.
        QTest::addRow("popup empty dry mix") << "popup" << 0.0 << 0.0 << QStringList{};
        QTest::addRow("wafter 54.9 percent") << "wafter" << 549.0 << 451.0
                                             << QStringList{"Wafter base outside optimal range"};
        // Both ends of the wafter range belong to it: 55 % and 65 % pass, 54.9 % and 65.1 % do
        // not.
        QTest::addRow("wafter 55 percent") << "wafter" << 550.0 << 450.0 << QStringList{};
        QTest::addRow("wafter 65 percent") << "wafter" << 650.0 << 350.0 << QStringList{};
        QTest::addRow("wafter 65.1 percent") << "wafter" << 651.0 << 349.0
                                             << QStringList{"Wafter base outside optimal range"};
        // 650 of 1100 g is 59.1 %, inside the range, so the total is the sole breach.
        QTest::addRow("wafter off total") << "wafter" << 650.0 << 450.0
                                          << QStringList{"Wafter dry mix must total 1000 g"};
    }
    void hookbaitRules()
    {
        QFETCH(QString, baitType);
        QFETCH(double, base);
        QFETCH(double, rest);
        const BaseMixCheck check =
            BaseOptimizer::checkConstraints(hookbait(baitType, base, rest), {}, OptimizerConstraints{}, catalog());
        QTEST(check.violations, "violations");
        QCOMPARE(check.ok, check.violations.isEmpty());
        QVERIFY(check.warnings.isEmpty());
        // Without dry mix there is nothing to divide by, and the share is reported as -1.
        if (base + rest > 0.0)
            QVN_COMPARE_NEAR(check.baseSharePct, base / (base + rest) * 100.0, 1e-9);
        else
            QCOMPARE(check.baseSharePct, -1.0);
    }

    void boilieWarnings_data()
    {
        QTest::addColumn<double>("gluten");
        QTest::addColumn<double>("semolina");
        QTest::addColumn<double>("fishmeal");
        QTest::addColumn<QStringList>("warnings");
        QTest::addRow("36 percent binder") << 360.0 << 0.0 << 640.0 << QStringList{"High binder share (>35%)"};
        QTest::addRow("35 percent binder is not above") << 350.0 << 0.0 << 650.0 << QStringList{};
        // Semolina is 600 of 700 g, or 85.7 %. Protein is 60 g from semolina plus 65 g from
        // fishmeal, 125 / 700 = 17.9 %, so both warnings appear, cereal first.
        QTest::addRow("cereal above one half and low protein")
            << 0.0 << 600.0 << 100.0 << QStringList{"High cereal share", "Low protein (<20%)"};
    }
    void boilieWarnings()
    {
        QFETCH(double, gluten);
        QFETCH(double, semolina);
        QFETCH(double, fishmeal);
        const Recipe recipe = recipeOf({recipeLine("Wheat Gluten", gluten), recipeLine("Semolina", semolina),
                                        recipeLine("Fishmeal", fishmeal)});
        const BaseMixCheck check = checkBaseMixRules(recipe, {}, OptimizerConstraints{}, catalog());
        QTEST(check.warnings, "warnings");
        QVERIFY(check.ok);
        // A boilie has no base share to report, so the field holds -1 although the dry mix is not
        // empty.
        QCOMPARE(check.baseSharePct, -1.0);
    }

    void emptyBoilieIsLowInProtein()
    {
        // Unlike an empty pop-up, an empty boilie is not passed over: it gets the low protein
        // warning.
        const BaseMixCheck check = checkBaseMixRules(Recipe(), {}, OptimizerConstraints{}, catalog());
        QCOMPARE(check.warnings, QStringList{"Low protein (<20%)"});
        QVERIFY(check.ok);
    }

    void liquidLinesAreNotDryMix()
    {
        Recipe recipe = hookbait(QStringLiteral("popup"), 725.0, 275.0);
        // The type is written with blanks and capitals to show that it is still read as liquid. If
        // the line counted, the share would be 1025 / 1300 = 78.8 % and the total would break the
        // 1000 g rule.
        recipe.items.append(recipeLine("Pop-up Base", 300.0, " LIQUID ", "popup_base"));
        QVN_COMPARE_NEAR(popupBaseSharePct(recipe, catalog()), 72.5, 1e-9);
        QVERIFY(checkBaseMixRules(recipe, {}, OptimizerConstraints{}, catalog()).ok);
    }

    void shares()
    {
        // The unknown line finds no catalog row but its 400 g still count in the total, so gluten
        // is 200 of 1000 g.
        const Recipe recipe = recipeOf({recipeLine("Wheat Gluten", 200.0), recipeLine("fishmeal", 300.0),
                                        recipeLine("Unknown", 400.0), recipeLine("Milk Protein", 100.0)});
        QVN_COMPARE_NEAR(binderSharePct(recipe, catalog()), 20.0, 1e-9);
        // Gluten 75 % of 200 g, fishmeal 65 % of 300 g, milk protein without a value counts 0.
        QVN_COMPARE_NEAR(proteinSharePct(recipe, catalog()), (150.0 + 195.0) / 1000.0 * 100.0, 1e-9);
        // A dry mix without any base gives 0, not the -1 used for an empty one.
        QCOMPARE(popupBaseSharePct(recipe, catalog()), 0.0);
    }

    void catalogIngredientOfLine_data()
    {
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<QString>("lineName");
        QTest::addColumn<QString>("expectedId");
        // A matching id decides even when the name says something else; the name is consulted if
        // the id is empty or finds nothing.
        QTest::addRow("by id") << "semolina" << "Something" << "semolina";
        // The catalog spells this name with a space, so spelling differences of this kind must not
        // prevent a match.
        QTest::addRow("by name") << "" << "Wheat-Gluten" << "wheat_gluten";
        QTest::addRow("name is an id") << "" << "popup_base" << "popup_base";
        QTest::addRow("stale id falls back to the name") << "gone" << "Fishmeal" << "fishmeal";
        QTest::addRow("nothing") << "" << "Krill" << "";
    }
    void catalogIngredientOfLine()
    {
        QFETCH(QString, lineId);
        QFETCH(QString, lineName);
        QFETCH(QString, expectedId);
        const RecipeLine line = recipeLine(lineName, 10.0, "dry", lineId);
        const Ingredient *scanned = baseMixCatalogIngredient(line, catalog());
        // A failed lookup returns null, which is turned into an empty string to match the last
        // row.
        QCOMPARE(scanned ? scanned->id : QString(), expectedId);
        // A search's prepared catalog answers the same.
        const PreparedCatalogScope scope(std::make_shared<const PreparedCatalog>(catalog(), 1));
        // The scope object lives until the slot ends, so this lookup runs with the prepared
        // catalog in place. Pointers are compared: it has to be the same row, not an equal copy.
        QCOMPARE(baseMixCatalogIngredient(line, catalog()), scanned);
    }
};

QTEST_GUILESS_MAIN(TestBaseMixRules)
#include "TestBaseMixRules.moc"
