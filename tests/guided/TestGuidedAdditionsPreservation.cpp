/*
 * Checks the additive plan builder and the preservation texts on tiny catalogs and recipes made in
 * place. A selection is a list of positions in the catalog, so the order in which a test lists its
 * ingredients decides what each index means. Plans are compared as kept items with their amounts
 * plus notes on what was dropped and why. The preservation tests look for phrases in the generated
 * HTML, and often for the absence of one.
 */
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "guided/GuidedAdditivePlan.h"
#include "guided/GuidedPreservationTexts.h"
#include "support/LogCapture.h"

#include <QTest>

namespace {

// The id is the lower-case name with underscores, so "Sea Salt" becomes "sea_salt". The line
// helper below uses the same rule, which gives a recipe line and a catalog ingredient of the same
// name the same id.
Ingredient make(const QString &name, const QString &tab = QStringLiteral("dry"))
{
    Ingredient ingredient;
    ingredient.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    ingredient.name = name;
    ingredient.form = knownRecipeLineType(tab);
    return ingredient;
}

// The amount goes into the grams field for liquids as well; the preservation texts then show it as
// ml/kg.
RecipeLine line(const QString &name, const QString &type, double amount)
{
    RecipeLine l;
    l.name = name;
    l.ingredientId = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    l.type = recipeLineTypeFromWord(type);
    l.gramsPerKg = amount;
    return l;
}

// Joins name and amount, so one comparison covers which items were kept, their order and their
// dose. Whole amounts print without decimals: 10.0 becomes "10".
QStringList names(const QList<GuidedAdditivePlanItem> &items)
{
    QStringList out;
    for (const GuidedAdditivePlanItem &item : items)
        out << QStringLiteral("%1=%2").arg(item.name).arg(item.amount);
    return out;
}

// Labels everything as a binder except names containing "Sorbate", which get an empty role. That
// lets one plan hold both binder doses and a preservative dose.
GuidedRoleLabel binderRole()
{
    return [](const Ingredient &ingredient, const QString &) {
        return ingredient.name.contains(QLatin1String("Sorbate")) ? QString() : QStringLiteral("Binder / Structure");
    };
}

} // namespace

class TestGuidedAdditionsPreservation : public QObject
{
    Q_OBJECT

private slots:
    // Two liquids fit and the third is dropped. The flavour counts against the same limit as the
    // plain liquids, although its form differs.
    void liquidExtras()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Propylene Glycol"), QStringLiteral("liquid")),
                                        make(QStringLiteral("Stevia Sweetener"), QStringLiteral("liquid")),
                                        make(QStringLiteral("Scopex Flavour"), QStringLiteral("flavour"))};
        // Has to exist before the plan is built, because the drop is logged during that call.
        LogCapture log("qvn.guided.builder");
        const GuidedAdditivePlan plan =
            guidedBuildAdditivePlan({0, 1, 2}, nullptr, GuidedCatalog::of(&catalog, 0), {}, {}, GuidedRoleLabel());
        QCOMPARE(names(plan.liquidItems),
                 (QStringList{QStringLiteral("Propylene Glycol=10"), QStringLiteral("Stevia Sweetener=3")}));
        QCOMPARE(plan.dropNotes, QStringList{QStringLiteral("normal_liquid_cap:Scopex Flavour")});
        QCOMPARE(log.linesContaining(QStringLiteral("reason=normal_liquid_cap")).size(), 1);
    }

    // Wheat flour is kept at 50 and semolina falls to the mass cap, yet the sorbate listed after
    // it still gets in: one drop does not close the plan to smaller doses.
    void dryExtrasAndTheMassCap()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Wheat Flour")), make(QStringLiteral("Semolina")),
                                        make(QStringLiteral("Potassium Sorbate"))};
        const GuidedAdditivePlan plan =
            guidedBuildAdditivePlan({0, 1, 2}, nullptr, GuidedCatalog::of(&catalog, 0), {}, {}, binderRole());
        // The sorbate keeps its 3 g dose; the band would have lifted it to 9.75 g.
        QCOMPARE(names(plan.dryItems), (QStringList{QStringLiteral("Wheat Flour=50"), QStringLiteral("Potassium Sorbate=3")}));
        QCOMPARE(plan.dropNotes, QStringList{QStringLiteral("normal_dry_mass_cap:Semolina")});
    }

    void referenceLinesAndPriorities()
    {
        // Positions matter here: semolina is 0 and is passed below as a reference line, while 1 to
        // 3 compete for two dry places.
        const IngredientCatalog catalog{make(QStringLiteral("Semolina")), make(QStringLiteral("Liver Powder")),
                                        make(QStringLiteral("Betaine")), make(QStringLiteral("Yeast Extract"))};
        const QHash<int, GuidedAdditionSource> sources{{1, GuidedAdditionSource::UsagePurpose},
                                                       {2, GuidedAdditionSource::PrimaryStrategy},
                                                       {3, GuidedAdditionSource::SecondaryStrategy}};
        // The selection also holds -4, which is no catalog position and must not become an item.
        const GuidedAdditivePlan plan = guidedBuildAdditivePlan({-4, 0, 1, 2, 3}, &sources,
                                                                GuidedCatalog::of(&catalog, 0), {0}, {0},
                                                                GuidedRoleLabel());
        QCOMPARE(plan.dropNotes.first(), QStringLiteral("reference_dry_base:Semolina"));
        QCOMPARE(plan.dryItems.size(), 2);
        // Liver powder comes first in the selection but loses its place: the two strategy sources
        // rank above usage purpose, and the primary one leads.
        QCOMPARE(plan.dryItems[0].name, QStringLiteral("Betaine"));
        QCOMPARE(plan.dryItems[1].name, QStringLiteral("Yeast Extract"));
        QCOMPARE(plan.dropNotes.last(), QStringLiteral("normal_dry_count_cap:Liver Powder"));
    }

    // Values outside the enum must still give an answer. 9 falls back to the "Other" key and sorts
    // at 1000, while -1 has an empty title.
    void sourceTables()
    {
        QCOMPARE(guidedAdditionSourceKey(GuidedAdditionSource(9)), QStringLiteral("Other"));
        QCOMPARE(guidedAdditionsSourceOrder(GuidedAdditionSource(9)), 1000);
        QCOMPARE(guidedAdditivePlanKindOrder(GuidedAdditionSource::FunctionalLayer), 2);
        QCOMPARE(guidedAdditionsSourceTitle(GuidedAdditionSource::Budget), QStringLiteral("Budget Additions"));
        QVERIFY(guidedAdditionsSourceTitle(GuidedAdditionSource(-1)).isEmpty());
        // The word "meal" alone does not make a binder; the maize does.
        QVERIFY(!guidedIsBinderOrStructureText(QStringLiteral("krill meal")));
        QVERIFY(guidedIsBinderOrStructureText(QStringLiteral("maize meal")));
        // Comparisons with NaN are false, so a plain range check could let it through into a
        // recipe amount.
        QCOMPARE(guidedClampAdditiveDryAmount(QStringLiteral("betaine"), std::nan("")), 0.0);
    }

    void targetTexts()
    {
        Recipe recipe;
        recipe.items = {line(QStringLiteral("CSL"), QStringLiteral("liquid"), 100.0)};
        // The profile is named as the builder's choice shows it, in the interface language.
        const QString html = guidedPreservationTargetHtml(3, QStringLiteral("Conservation 12+ mois"), recipe, 55.0);
        QVERIFY2(html.contains(QStringLiteral("Target: Conservation 12+ mois")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("(22.5% of liquid)")), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("Potassium sorbate: target 3 g/kg")));
        QVERIFY(html.contains(QStringLiteral("Salt: target 10 g/kg")));
        QVERIFY(html.contains(QStringLiteral("Functional liquids: 100 ml/kg")));
        // Profile 0 and the unknown profile 7 give no text at all, not an empty frame.
        QVERIFY(guidedPreservationTargetHtml(0, {}, recipe, 55.0).isEmpty());
        QVERIFY(guidedPreservationTargetHtml(7, {}, recipe, 55.0).isEmpty());
        const QString two = guidedPreservationTargetHtml(2, {}, recipe, 55.0);
        QVERIFY2(two.contains(QStringLiteral("(15% of liquid)")), qPrintable(two));
    }

    // The recipe already holds 9.6 of propylene glycol beside 100 of other liquid, so the little
    // that may still be lacking is not offered as an item.
    void smallPgNeedShowsNoItem()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Propylene Glycol"), QStringLiteral("liquid")),
                                        make(QStringLiteral("Potassium Sorbate")), make(QStringLiteral("Sea Salt"))};
        Recipe recipe;
        recipe.baitType = BaitType::Popup;
        recipe.items = {line(QStringLiteral("CSL"), QStringLiteral("liquid"), 100.0),
                        line(QStringLiteral("Propylene Glycol"), QStringLiteral("liquid"), 9.6)};
        const QString html = guidedPreservationPlanHtml(1, recipe, 55.0, catalog, 2);
        QVERIFY2(!html.contains(QStringLiteral("Propylene Glycol: +")), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("PG replacement plan")));
        // The recipe is a popup, but the caution belongs to added glycol and must stay away when
        // none is added.
        QVERIFY(!html.contains(QStringLiteral("buoyancy")));
        // Shows that the plan has content, so the absences checked above are not those of an empty
        // text.
        QVERIFY2(html.contains(QStringLiteral("Potassium sorbate: +3 g/kg")), qPrintable(html));
        QVERIFY(guidedPreservationPlanHtml(1, recipe, 55.0, IngredientCatalog(), 2).isEmpty());
    }

    // The recipe has no glycol, so the whole target is lacking: 22.5% of 100 is 22.5, shown
    // rounded as 23. The recipe's own bait type is left unset; the last argument decides on the
    // caution, with 2 giving it and 0 not.
    void pgNeedForAPopupGetsTheCaution()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Propylene Glycol"), QStringLiteral("liquid"))};
        Recipe recipe;
        recipe.items = {line(QStringLiteral("CSL"), QStringLiteral("liquid"), 100.0)};
        const QString popup = guidedPreservationPlanHtml(3, recipe, 55.0, catalog, 2);
        QVERIFY2(popup.contains(QStringLiteral("Propylene Glycol: +23 ml/kg")), qPrintable(popup));
        QVERIFY(popup.contains(QStringLiteral("PG may affect buoyancy")));
        QVERIFY(!guidedPreservationPlanHtml(3, recipe, 55.0, catalog, 0).contains(QStringLiteral("PG may affect")));
    }

    // Profile 0 reads "None" whatever name is passed, and a name is escaped before it enters the
    // HTML.
    void summaryAndFilters()
    {
        QCOMPARE(guidedPreservationSummaryHtml(0, QStringLiteral("x")), QStringLiteral("<p><b>Preservation:</b> None</p>"));
        QCOMPARE(guidedPreservationSummaryHtml(1, QStringLiteral("3 <months>")),
                 QStringLiteral("<p><b>Preservation:</b> 3 &lt;months&gt;</p>"));
        // Case and spacing are ignored, also around the slash, but the whole label has to match:
        // the one ending in "extra" stays.
        QCOMPARE(guidedWithoutShelfSupportLabels({QStringLiteral("salt/mineral  SUPPORT"), QStringLiteral("Birdfood"),
                                                  QStringLiteral("Salt / mineral support extra")}),
                 (QStringList{QStringLiteral("Birdfood"), QStringLiteral("Salt / mineral support extra")}));
        QCOMPARE(guidedWithoutShelfStabilityLabel({QStringLiteral("shelf_stability"), QStringLiteral("Attraction")}),
                 QStringList{QStringLiteral("Attraction")});
    }

    // The bait type comes from the second argument, and items and eggs are carried over. The usage
    // purpose is left empty even though the version has one.
    void applyBuildsThePlannerRecipe()
    {
        RecipeVersion version;
        version.name = QStringLiteral("W");
        version.usagePurpose = QStringLiteral("Feeding boilie");
        version.eggsPerKg = 4.0;
        version.items = {line(QStringLiteral("Semolina"), QStringLiteral("dry"), 500.0)};
        const Recipe wafter = guidedPreservationApply(version, 1);
        QCOMPARE(wafter.baitType, BaitType::Wafter);
        QCOMPARE(wafter.items.size(), 1);
        QCOMPARE(wafter.eggsPerKg, 4.0);
        QVERIFY(wafter.usagePurpose.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGuidedAdditionsPreservation)
#include "TestGuidedAdditionsPreservation.moc"
