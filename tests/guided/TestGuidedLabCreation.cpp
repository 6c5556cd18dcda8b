/*
 * Runs the Lab recipe filling from request to finished version and checks the lines, eggs, water,
 * goal and notes it leaves behind. Most tests build a request, wrap a catalog with revision 0 so
 * that its texts are built anew, call guidedFillLabVersion and inspect both the version and the
 * returned outcome. Several also resolve the reference plan themselves, to learn which lines to
 * expect without fixing catalog positions in the test. The shipped catalog is loaded once before
 * the first test and then only read, while the egg and foundation tests use small catalogs of
 * their own. The last argument of the fill tells a created recipe (true, notes are written) from a
 * preview (false).
 */
#include "guided/GuidedBudgetSubstitution.h"
#include "guided/GuidedLabCreation.h"
#include "guided/GuidedPopupBase.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"
#include "support/BuiltInKnowledge.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

/*
 * Filling a new Lab recipe from the builder's choices: eggs, the reference
 * recipe with its optional liquids and budget substitutions, the structured
 * starter path, and the blank free-experiment recipe.
 */
class TestGuidedLabCreation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eggSystem_data();
    void eggSystem();
    void referenceStylesReachAKilogram_data();
    void referenceStylesReachAKilogram();
    void dryEggPopupBaseGetsWater_data();
    void dryEggPopupBaseGetsWater();
    void budgetSubstitutionsOnlyForEconomy_data();
    void budgetSubstitutionsOnlyForEconomy();
    void uncheckedReferenceLiquidIsNotWritten();
    void checkedAdditionJoinsTheReferenceRecipe();
    void withoutStarterAmountsEveryChoiceStartsAtZero();
    void previewFillLeavesNotesAlone();
    void preservationTargetAddsSupport_data();
    void preservationTargetAddsSupport();
    void freeExperimentRecipeIsBlank_data();
    void freeExperimentRecipeIsBlank();
    void goalFollowsThePrimaryStrategy_data();
    void goalFollowsThePrimaryStrategy();
    void foundationPassCompletesTheBase_data();
    void foundationPassCompletesTheBase();
    void structuredBoilieGetsItsFoundation();
    void wafterKeepsOneBaseLine_data();
    void wafterKeepsOneBaseLine();

private:
    // The form is left unset, so what the guided code makes of such an ingredient rests on its
    // category and its texts. Tests that need a definite form set it afterwards or use dry().
    static Ingredient ingredient(const QString &id, const QString &name, const QString &category)
    {
        Ingredient result;
        result.id = id;
        result.name = name;
        result.category = category;
        return result;
    }
    // A plain request with type 0 (boilie), fresh eggs and no budget rule, which each test then
    // changes in the one point it is about. Starter amounts are left at their default, and the
    // tests that want none switch them off.
    GuidedCreationRequest boilieRequest(const QString &styleId) const
    {
        GuidedCreationRequest request;
        request.name = QStringLiteral("Test bait");
        request.type = 0;
        request.primaryStrategy = QStringLiteral("Balanced");
        request.secondaryStrategy = QStringLiteral("None");
        request.budget = QStringLiteral("Not considered");
        request.eggSystem = QStringLiteral("Fresh eggs");
        request.usagePurpose = QStringLiteral("Feeding boilie");
        request.styleId = styleId;
        return request;
    }

    // With the form fixed to dry, the neutral category "Base" does not matter for telling dry from
    // liquid.
    static Ingredient dry(const QString &id, const QString &name)
    {
        Ingredient result = ingredient(id, name, QStringLiteral("Base"));
        result.form = RecipeLineType::Dry;
        return result;
    }
    // Indices: 0 semolina, 1 soya flour, 2 wheat flour, 3 rice flour, 4 acid casein, 5 whey protein,
    // 6 fishmeal, 7 LT94 fishmeal, 8 CPSP, 9 krill meal, 10 squid meal, 11 garlic liquid, 12 second semolina.
    static IngredientCatalog foundationCatalog()
    {
        // The only entry with a liquid form. It lets a test start from a selection that fills no
        // foundation group and no fishmeal role.
        Ingredient liquid = ingredient(QStringLiteral("garlic_liquid"), QStringLiteral("Garlic Liquid"),
                                       QStringLiteral("Liquid"));
        liquid.form = RecipeLineType::Liquid;
        return {dry(QStringLiteral("semolina"), QStringLiteral("Semolina")),
                dry(QStringLiteral("soya_flour"), QStringLiteral("Soya Flour")),
                dry(QStringLiteral("wheat_flour"), QStringLiteral("Wheat Flour")),
                dry(QStringLiteral("rice_flour"), QStringLiteral("Rice Flour")),
                dry(QStringLiteral("acid_casein"), QStringLiteral("Acid Casein")),
                dry(QStringLiteral("whey_protein"), QStringLiteral("Whey Protein")),
                dry(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal")),
                dry(QStringLiteral("lt94"), QStringLiteral("LT94 Fishmeal")),
                dry(QStringLiteral("cpsp"), QStringLiteral("CPSP 90")),
                dry(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal")),
                dry(QStringLiteral("squid_meal"), QStringLiteral("Squid Meal")),
                liquid,
                dry(QStringLiteral("semolina_fine"), QStringLiteral("Semolina Fine"))};
    }

    // Filled once in initTestCase. The catalogIndex of a plan line is a position in this list, so
    // tests must not reorder or extend it.
    IngredientCatalog m_shipped;
};

// Qt Test calls this before all other slots and skips them if it fails, so no test has to check
// for an empty catalog.
void TestGuidedLabCreation::initTestCase()
{
    // The loader returns an error text, and an empty one means success.
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_shipped);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Guards against a load that reports no error but brings in only a fragment, with which many
    // later failures would be hard to read.
    QVERIFY(m_shipped.size() > 100);
}

void TestGuidedLabCreation::eggSystem_data()
{
    // Eggs and water are the values expected after the call. A powder of -1 means that no powder
    // line may exist, which differs from a line with 0 g.
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("dryTotal");
    QTest::addColumn<QString>("system");
    QTest::addColumn<double>("eggLiquid");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<double>("water");
    QTest::addColumn<double>("powder");

    // A version starts with 3 eggs and 10 ml water so "left alone" and "set to 0" differ.
    QTest::addRow("boilie just short of a kilogram") << 0 << 899.0 << "Fresh eggs" << 55.0 << 0.0 << 0.0 << -1.0;
    // 900 g of dry mix is the first total at which a boilie gets its seven eggs. At 899 g the
    // starting 3 eggs and 10 ml are not kept but cleared to zero.
    QTest::addRow("boilie at the threshold") << 0 << 900.0 << "Fresh eggs" << 55.0 << 7.0 << 0.0 << -1.0;
    // The powder replaces seven eggs of 55 ml: 7 x 55 = 385, which is 87.5 g of powder plus 297.5
    // ml of water.
    QTest::addRow("powder at 55 ml") << 0 << 1000.0 << "Whole egg powder + water" << 55.0 << 0.0 << 297.5 << 87.5;
    // An egg size of 0 means "not set" and gives the same amounts as 55 ml.
    QTest::addRow("powder without a setting") << 0 << 1000.0 << "Whole egg powder + water" << 0.0 << 0.0 << 297.5
                                              << 87.5;
    // The 900 g threshold is for boilies only: a wafter with 300 g of dry mix still gets its eggs.
    QTest::addRow("wafter has no threshold") << 1 << 300.0 << "Fresh eggs" << 55.0 << 7.0 << 0.0 << -1.0;
    QTest::addRow("manual leaves the fields") << 0 << 1000.0 << "Manual / no egg guidance" << 55.0 << 3.0 << 10.0
                                              << -1.0;
}

void TestGuidedLabCreation::eggSystem()
{
    QFETCH(int, type);
    QFETCH(double, dryTotal);
    QFETCH(QString, system);
    QFETCH(double, eggLiquid);
    QFETCH(double, eggs);
    QFETCH(double, water);
    QFETCH(double, powder);

    // The egg powder has to be in the catalog, since the powder system adds it to the recipe as a
    // line with that ingredient's id.
    const IngredientCatalog ingredients{ingredient(QStringLiteral("semolina"), QStringLiteral("Semolina"),
                                                   QStringLiteral("Cereal")),
                                        ingredient(QStringLiteral("whole_egg_powder"),
                                                   QStringLiteral("Whole Egg Powder"), QStringLiteral("Egg"))};
    const GuidedCatalog catalog = GuidedCatalog::of(&ingredients, 0);
    RecipeVersion version;
    // Values that no egg system would set by itself, so a field that was never touched can be told
    // from one that was reset.
    version.eggsPerKg = 3.0;
    version.extraWaterMlPerKg = 10.0;
    RecipeLine base;
    base.name = QStringLiteral("Semolina");
    base.ingredientId = QStringLiteral("semolina");
    base.type = RecipeLineType::Dry;
    base.gramsPerKg = dryTotal;
    version.items.append(base);

    guidedApplyEggSystem(version, type, system, dryTotal, catalog, eggLiquid);
    QCOMPARE(version.eggsPerKg, eggs);
    QCOMPARE(version.extraWaterMlPerKg, water);
    // The line is looked up by id because its position and the displayed name are not part of the
    // rule.
    const auto powderLine = std::find_if(version.items.cbegin(), version.items.cend(), [](const RecipeLine &line) {
        return line.ingredientId == QLatin1String("whole_egg_powder");
    });
    if (powder < 0) {
        QVERIFY(powderLine == version.items.cend());
    } else {
        QVERIFY(powderLine != version.items.cend());
        QCOMPARE(powderLine->gramsPerKg, powder);
        // Choosing powder also switches how the recipe counts: the egg source and the mass
        // accounting mode must change with the line, or the powder would be weighed under the
        // wrong rule.
        QCOMPARE(version.eggSourceMode, EggSourceMode::WholeEggPowder);
        QCOMPARE(version.massAccountingMode, MassAccountingMode::BasePlusEggSystem);
    }
    // Seven eggs appear only in the fresh egg rows. The manual row keeps its 3 eggs, and its
    // source mode is left unchecked here.
    if (eggs == 7.0)
        QCOMPARE(version.eggSourceMode, EggSourceMode::FreshEggs);
}

void TestGuidedLabCreation::referenceStylesReachAKilogram_data()
{
    QTest::addColumn<QString>("styleId");
    // The style id doubles as the row name, so a failure names the style that missed its total.
    for (const char *id : {"boilie_marine_fishmeal_feeding", "boilie_balanced_commercial_feeding",
                           "boilie_sweet_creamy_milk_feeding", "boilie_birdfood_feeding", "boilie_nut_seed_feeding",
                           "boilie_insect_feeding", "boilie_spicy_feeding"})
        QTest::addRow("%s", id) << QString::fromLatin1(id);
}

void TestGuidedLabCreation::referenceStylesReachAKilogram()
{
    QFETCH(QString, styleId);
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    RecipeVersion version;
    const GuidedCreationOutcome outcome = guidedFillLabVersion(boilieRequest(styleId), catalog, version, false);
    QVERIFY(outcome.usedReferencePlan);
    QVERIFY(!version.items.isEmpty());
    // Half a gram of play covers the rounding of the single lines, and the message shows the total
    // that was reached.
    QVERIFY2(std::abs(outcome.dryTotal - 1000.0) <= 0.5, qPrintable(QString::number(outcome.dryTotal)));
    // Follows from the total: a boilie with fresh eggs and at least 900 g of dry mix gets seven.
    QCOMPARE(version.eggsPerKg, 7.0);
    QCOMPARE(version.usagePurpose, QStringLiteral("Feeding boilie"));
    // Lines carry id and name, resolved later by the tab.
    for (const RecipeLine &line : std::as_const(version.items)) {
        QCOMPARE(line.ingredientIndex, -1);
        QVERIFY(!line.ingredientId.isEmpty());
    }
}

// Types 2 and 1 are the pop-up and the wafter, the two kinds whose reference may rest on a
// ready-made base mix.
void TestGuidedLabCreation::dryEggPopupBaseGetsWater_data()
{
    QTest::addColumn<int>("type");
    QTest::addRow("pop-up") << 2;
    QTest::addRow("wafter") << 1;
}

void TestGuidedLabCreation::dryEggPopupBaseGetsWater()
{
    QFETCH(int, type);
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    // The plan is resolved here a second time, only to learn which kind of base the fill will
    // meet. With no style id and no purpose, the type alone picks the style.
    const GuidedReferencePlan plan =
        guidedResolveReferencePlan(guidedSelectReferenceStyle(type, QString(), QString()), catalog);
    QVERIFY(plan.valid);
    GuidedCreationRequest request = boilieRequest(QString());
    request.type = type;
    // Manual egg guidance leaves eggs and water as they are, so any water found afterwards was
    // added for the base mix.
    request.eggSystem = QStringLiteral("Manual / no egg guidance");
    RecipeVersion version;
    guidedFillLabVersion(request, catalog, version, false);
    // Both outcomes are accepted, depending on the shipped reference: a base that contains dry egg
    // needs 480 ml of water and no eggs, any other base gets no water at all.
    if (guidedPlanHasDryEggPopupBase(plan)) {
        QCOMPARE(version.extraWaterMlPerKg, 480.0);
        QCOMPARE(version.eggsPerKg, 0.0);
    } else {
        QCOMPARE(version.extraWaterMlPerKg, 0.0);
    }
    // The request still says "Feeding boilie", but a purpose is stored for boilies only.
    QVERIFY(version.usagePurpose.isEmpty());
}

void TestGuidedLabCreation::budgetSubstitutionsOnlyForEconomy_data()
{
    // The budget names are the texts of the request. Only "Economy" opens the way for
    // substitutions.
    QTest::addColumn<QString>("budget");
    QTest::addColumn<bool>("applied");
    QTest::addRow("economy") << "Economy" << true;
    QTest::addRow("balanced") << "Balanced" << false;
    QTest::addRow("premium") << "Premium" << false;
    QTest::addRow("not considered") << "Not considered" << false;
}

void TestGuidedLabCreation::budgetSubstitutionsOnlyForEconomy()
{
    QFETCH(QString, budget);
    QFETCH(bool, applied);
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    GuidedCreationRequest request = boilieRequest(QStringLiteral("boilie_marine_fishmeal_feeding"));
    const GuidedReferencePlan plan =
        guidedResolveReferencePlan(guidedSelectReferenceStyle(0, request.styleId, request.usagePurpose), catalog);
    // The offers are computed from the plan and do not depend on the chosen budget, so every row
    // has one at hand.
    const QList<GuidedBudgetSubstitutionOffer> offers =
        guidedBudgetSubstitutionOffers(plan.referenceId, plan, catalog, {});
    QVERIFY(!offers.isEmpty());

    RecipeVersion plain;
    // Filled while the budget is still "Not considered", this is the reference recipe that the
    // other version is measured against.
    guidedFillLabVersion(request, catalog, plain, false);
    request.budget = budget;
    // The offer goes into the request in each row. What is tested is that the budget decides, not
    // that an offer is absent.
    request.budgetSubstitutions.append(offers.first());
    RecipeVersion substituted;
    const GuidedCreationOutcome outcome = guidedFillLabVersion(request, catalog, substituted, false);
    QCOMPARE(outcome.budgetSubstitutionsApplied > 0, applied);
    // Compares id and amount with two decimals, so differences too small to show in a recipe do
    // not count as a change.
    const auto lines = [](const RecipeVersion &version) {
        QStringList texts;
        for (const RecipeLine &line : version.items)
            texts.append(line.ingredientId + QLatin1Char('=') + QString::number(line.gramsPerKg, 'f', 2));
        return texts;
    };
    // Applied, the lines differ from the plain reference recipe; skipped, they are the same.
    QCOMPARE(lines(substituted) != lines(plain), applied);
    QCOMPARE(outcome.budgetSubstitutionTexts.isEmpty(), !applied);
}

void TestGuidedLabCreation::uncheckedReferenceLiquidIsNotWritten()
{
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    // Find a style with reference liquids.
    GuidedCreationRequest request;
    GuidedReferencePlan plan;
    // Which shipped style has liquids may change with the data, so the types are tried in turn and
    // the first plan with a liquid line is used. The request keeps the matching type and style
    // after the break.
    for (int type : {0, 1, 2}) {
        request = boilieRequest(type == 0 ? QStringLiteral("boilie_balanced_commercial_feeding") : QString());
        request.type = type;
        plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(type, request.styleId, request.usagePurpose),
                                          catalog);
        if (plan.liquidLines.size() >= 1)
            break;
    }
    QVERIFY2(!plan.liquidLines.isEmpty(), "no shipped reference style has a liquid line");
    // All reference liquids are selected, the dropped one included. The unchecked set must
    // therefore win over the selection.
    for (const GuidedReferencePlanLine &line : plan.liquidLines)
        request.selectedIndices.append(line.catalogIndex);
    const int dropped = plan.liquidLines.first().catalogIndex;
    request.uncheckedReferenceLiquids.insert(dropped);

    RecipeVersion version;
    const GuidedCreationOutcome outcome = guidedFillLabVersion(request, catalog, version, false);
    const QString droppedId = m_shipped.at(dropped).id;
    QVERIFY(std::none_of(version.items.cbegin(), version.items.cend(),
                         [&](const RecipeLine &line) { return line.ingredientId == droppedId; }));
    // One text per liquid that was written. With three liquids in the plan, two remain.
    QCOMPARE(outcome.referenceLiquidTexts.size(), plan.liquidLines.size() - 1);
}

void TestGuidedLabCreation::checkedAdditionJoinsTheReferenceRecipe()
{
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    GuidedCreationRequest request = boilieRequest(QStringLiteral("boilie_balanced_commercial_feeding"));
    const GuidedReferencePlan plan =
        guidedResolveReferencePlan(guidedSelectReferenceStyle(0, request.styleId, request.usagePurpose), catalog);
    QVERIFY(plan.valid && !plan.dryLines.isEmpty());
    // Found by name, ignoring case, because positions in the shipped catalog are not fixed. The
    // value stays -1 when there is no such entry.
    int garlic = -1;
    for (qsizetype i = 0; i < m_shipped.size() && garlic < 0; ++i) {
        if (m_shipped.at(i).name.compare(QStringLiteral("Garlic Powder"), Qt::CaseInsensitive) == 0)
            garlic = int(i);
    }
    QVERIFY2(garlic >= 0, "the shipped catalog has no Garlic Powder");
    // This ingredient is in the recipe already through the plan, so selecting it as well sets up
    // the duplicate.
    const int referenceLine = plan.dryLines.first().catalogIndex;
    // A reference ingredient checked again is not added twice.
    request.selectedIndices = {garlic, referenceLine};
    RecipeVersion version;
    const GuidedCreationOutcome outcome = guidedFillLabVersion(request, catalog, version, false);
    QVERIFY(outcome.usedReferencePlan);
    // Counts the lines instead of asking for one, so a second line for the same ingredient is
    // noticed.
    const auto countOf = [&version](const QString &id) {
        return std::count_if(version.items.cbegin(), version.items.cend(),
                             [&id](const RecipeLine &line) { return line.ingredientId == id; });
    };
    QCOMPARE(countOf(m_shipped.at(garlic).id), 1);
    QCOMPARE(countOf(m_shipped.at(referenceLine).id), 1);
    const auto garlicLine = std::find_if(version.items.cbegin(), version.items.cend(), [&](const RecipeLine &line) {
        return line.ingredientId == m_shipped.at(garlic).id;
    });
    // A line alone would not do: with starter amounts the extra has to get a share of the mix.
    QVERIFY(garlicLine->gramsPerKg > 0.0);
    // The donors give up what the extra takes: the dry mix stays a kilogram.
    QVERIFY2(std::abs(outcome.dryTotal - 1000.0) <= 0.5, qPrintable(QString::number(outcome.dryTotal)));
}

void TestGuidedLabCreation::withoutStarterAmountsEveryChoiceStartsAtZero()
{
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    GuidedCreationRequest request = boilieRequest(QStringLiteral("boilie_balanced_commercial_feeding"));
    request.addStarterAmounts = false;
    // Repeats and indices outside the catalog give one line per ingredient.
    request.selectedIndices = {3, 7, 3, -1, int(m_shipped.size()), 11};
    RecipeVersion version;
    // A value left over from before, to show that the fill resets it and does not merely leave it
    // alone.
    version.eggsPerKg = 4.0;
    const GuidedCreationOutcome outcome = guidedFillLabVersion(request, catalog, version, false);
    // The style id is still set in the request. Switching the amounts off is what keeps the
    // reference recipe out.
    QVERIFY(!outcome.usedReferencePlan);
    // Of 3, 7, 3, -1, size and 11, the repeat and the two positions outside the catalog fall away,
    // which leaves 3, 7 and 11. No base ingredients are added to such a choice.
    QCOMPARE(version.items.size(), 3);
    for (const RecipeLine &line : std::as_const(version.items))
        QCOMPARE(line.gramsPerKg, 0.0);
    // The lines keep the order of the selection: 3 comes first and 11 last.
    QCOMPARE(version.items.at(0).ingredientId, m_shipped.at(3).id);
    QCOMPARE(version.items.at(2).ingredientId, m_shipped.at(11).id);
    // No egg guidance without amounts.
    QCOMPARE(version.eggsPerKg, 0.0);
}

void TestGuidedLabCreation::previewFillLeavesNotesAlone()
{
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    const GuidedCreationRequest request = boilieRequest(QStringLiteral("boilie_balanced_commercial_feeding"));
    RecipeVersion preview;
    preview.notes = QStringLiteral("mine");
    guidedFillLabVersion(request, catalog, preview, false);
    // A preview may be filled into a version that carries the user's own notes, and it must not
    // write to them.
    QCOMPARE(preview.notes, QStringLiteral("mine"));

    RecipeVersion created;
    created.notes = QStringLiteral("mine");
    guidedFillLabVersion(request, catalog, created, true);
    // The creation note is appended after a blank line, so the existing text stays in front.
    QVERIFY(created.notes.startsWith(QStringLiteral("mine\n\n")));
    // "mine" and the two line breaks take 6 characters, so a size above 10 means that a real note
    // follows.
    QVERIFY(created.notes.size() > 10);
    // Writing the note must not change the recipe: the preview has to show as many lines as the
    // created version gets.
    QCOMPARE(created.items.size(), preview.items.size());
}

void TestGuidedLabCreation::preservationTargetAddsSupport_data()
{
    // Profile 0 is no target, and 3 is the twelve-month one.
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("withNote");
    QTest::addColumn<bool>("changed");
    QTest::addRow("none") << 0 << true << false;
    QTest::addRow("twelve months") << 3 << true << true;
    // In a preview the target changes nothing, neither lines nor notes. Support is added only when
    // the recipe is created.
    QTest::addRow("twelve months in the review") << 3 << false << false;
}

void TestGuidedLabCreation::preservationTargetAddsSupport()
{
    QFETCH(int, profile);
    QFETCH(bool, withNote);
    QFETCH(bool, changed);
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    GuidedCreationRequest request = boilieRequest(QStringLiteral("boilie_balanced_commercial_feeding"));
    RecipeVersion plain;
    // Filled with the same note setting and before the profile is set, so any difference between
    // the two versions comes from the preservation target.
    guidedFillLabVersion(request, catalog, plain, withNote);
    request.preservationProfile = profile;
    RecipeVersion preserved;
    const GuidedCreationOutcome outcome = guidedFillLabVersion(request, catalog, preserved, withNote);
    const auto lines = [](const RecipeVersion &version) {
        QStringList texts;
        for (const RecipeLine &line : version.items)
            texts.append(line.ingredientId + QLatin1Char('=') + QString::number(line.gramsPerKg, 'f', 2));
        return texts;
    };
    QCOMPARE(lines(preserved) != lines(plain), changed);
    // The planner's notes reach the creation note, under their heading, and only there.
    QCOMPARE(preserved.notes.contains(QStringLiteral("Preservation target support:")),
             !outcome.preservationNotes.isEmpty());
    // Without a note the planner has nothing to report, which also makes both sides of the
    // comparison above false.
    if (!withNote)
        QVERIFY(outcome.preservationNotes.isEmpty());
    // The note names the reference's dry total, as the review did, whatever support was added.
    const auto referenceTotal = [](const RecipeVersion &version) {
        // Takes the rest of the line after the label. A version without a note gives an empty
        // string.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Reference dry total: ([^\\n]*)")).match(version.notes);
        return match.hasMatch() ? match.captured(1) : QString();
    };
    QCOMPARE(referenceTotal(preserved), referenceTotal(plain));
    // In the preview row both totals are empty and equal by default. This check makes sure that
    // the rows with a note really compared something.
    if (withNote)
        QVERIFY(!referenceTotal(preserved).isEmpty());
}

void TestGuidedLabCreation::freeExperimentRecipeIsBlank_data()
{
    // The last column is what the version must hold in the end, which differs from the purpose
    // passed in for two of the three rows.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("stored");
    QTest::addRow("boilie") << 0 << "Hookbait" << "Hookbait";
    // A boilie without a purpose falls back to "Feeding boilie".
    QTest::addRow("boilie without purpose") << 0 << "" << "Feeding boilie";
    // The purpose of another bait type is dropped, even when one is given.
    QTest::addRow("pop-up") << 2 << "Pop-up hookbait" << "";
}

void TestGuidedLabCreation::freeExperimentRecipeIsBlank()
{
    QFETCH(int, type);
    QFETCH(QString, purpose);
    QFETCH(QString, stored);
    RecipeVersion version;
    // A line from earlier use of the version. The free recipe has to start empty, so it must be
    // gone afterwards.
    RecipeLine line;
    line.name = QStringLiteral("leftover");
    version.items.append(line);
    guidedFillFreeExperimentVersion(version, QStringLiteral("  Trial  "), type, purpose);
    QVERIFY(version.items.isEmpty());
    // Blanks around the name are cut off before it is stored.
    QCOMPARE(version.name, QStringLiteral("Trial"));
    QCOMPARE(version.usagePurpose, stored);
    QVERIFY(version.notes.contains(QStringLiteral("Free Experiment")));
}

// The definitions that follow belong to slots declared in the class above, so moc and the test
// runner know them although they come after main.
QTEST_GUILESS_MAIN(TestGuidedLabCreation)
#include "TestGuidedLabCreation.moc"

void TestGuidedLabCreation::goalFollowsThePrimaryStrategy_data()
{
    // An empty goal is a result of its own: the strategy names something, such as a season or a
    // cost, that no goal profile stands for.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("goal");
    QTest::addRow("balanced") << 0 << "Balanced" << "balanced";
    QTest::addRow("attraction") << 0 << "High attraction" << "attraction";
    QTest::addRow("digestibility") << 0 << "Digestibility focused" << "digestibility";
    QTest::addRow("season says nothing") << 0 << "Winter bait" << "";
    QTest::addRow("cost says nothing") << 0 << "Low-cost formulation" << "";
    // Pop-ups have their own wording for a strategy, but it leads to the same goal id as the
    // boilie's "Balanced".
    QTest::addRow("pop-up balanced") << 2 << "Popup balanced" << "balanced";
    QTest::addRow("hard pop-up") << 2 << "Hard hookbait" << "hardness";
    QTest::addRow("neutral wafter") << 1 << "Neutral buoyancy" << "";
}

void TestGuidedLabCreation::goalFollowsThePrimaryStrategy()
{
    QFETCH(int, type);
    QFETCH(QString, primary);
    QFETCH(QString, goal);
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    GuidedCreationRequest request = boilieRequest(QString());
    request.type = type;
    request.primaryStrategy = primary;
    RecipeVersion version;
    // An old id is put in first. Rows that expect an empty goal pass only if the fill clears the
    // field, not if it skips it.
    version.goalProfileId = QStringLiteral("legacy_freezer");
    guidedFillLabVersion(request, catalog, version, false);
    QCOMPARE(version.goalProfileId, goal);
}

void TestGuidedLabCreation::foundationPassCompletesTheBase_data()
{
    // Selection and result are positions in foundationCatalog(). The order counts: what was
    // selected stays in front, and the additions follow group by group.
    QTest::addColumn<QString>("styleId");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QList<int>>("expected");
    // Foundation groups in order: semolina, soy, wheat, rice/maize, casein, whey/milk.
    QTest::addRow("empty balanced") << "boilie_balanced_commercial_feeding" << QList<int>{}
                                    << QList<int>{0, 1, 2, 3, 4, 5};
    // A selected semolina does not count as the group's filler. The pass still adds one, and as 0
    // is taken it picks 12, "Semolina Fine".
    QTest::addRow("semolina taken: the next semolina fills the group")
        << "boilie_balanced_commercial_feeding" << QList<int>{0} << QList<int>{0, 12, 1, 2, 3, 4, 5};
    // After the six groups the marine style adds one ingredient per role: LT94 (7) rather than
    // plain fishmeal (6), then CPSP (8) and krill (9). Squid (10) stays out.
    QTest::addRow("marine adds the best of each role")
        << "boilie_marine_fishmeal_feeding" << QList<int>{11} << QList<int>{11, 0, 1, 2, 3, 4, 5, 7, 8, 9};
    // The plain fishmeal already fills the main role, so LT94 is not added on top, while CPSP and
    // krill still are.
    QTest::addRow("marine keeps a held main fishmeal")
        << "boilie_marine_fishmeal_feeding" << QList<int>{6} << QList<int>{6, 0, 1, 2, 3, 4, 5, 8, 9};
}

void TestGuidedLabCreation::foundationPassCompletesTheBase()
{
    QFETCH(QString, styleId);
    // Fetched as a changeable copy, because the pass extends the list in place.
    QFETCH(QList<int>, selection);
    QFETCH(QList<int>, expected);
    const IngredientCatalog ingredients = foundationCatalog();
    const GuidedCatalog catalog = GuidedCatalog::of(&ingredients, 0);
    // The 0 is the boilie type. The style id decides whether the marine roles are filled after the
    // groups.
    guidedAddFoundationIngredients(selection, catalog, 0, styleId);
    QCOMPARE(selection, expected);
}

void TestGuidedLabCreation::structuredBoilieGetsItsFoundation()
{
    // A catalog the reference recipe cannot resolve in: the checked choice gets a base before amounts are planned.
    const IngredientCatalog ingredients{dry(QStringLiteral("soy_meal"), QStringLiteral("Soy Meal")),
                                        dry(QStringLiteral("corn_flour"), QStringLiteral("Corn Flour")),
                                        dry(QStringLiteral("sodium_caseinate"), QStringLiteral("Sodium Caseinate")),
                                        dry(QStringLiteral("vitamealo"), QStringLiteral("Vitamealo")),
                                        dry(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"))};
    const GuidedCatalog catalog = GuidedCatalog::of(&ingredients, 0);
    GuidedCreationRequest request = boilieRequest(QStringLiteral("boilie_balanced_commercial_feeding"));
    // Only the krill meal is chosen, so any other line in the result was added as foundation.
    request.selectedIndices = {4};
    RecipeVersion withAmounts;
    const GuidedCreationOutcome outcome = guidedFillLabVersion(request, catalog, withAmounts, false);
    // Makes sure the structured path was taken. If the reference recipe could be resolved here,
    // the rest of the test would prove nothing about the foundation pass.
    QVERIFY(!outcome.usedReferencePlan);
    QStringList ids;
    for (const RecipeLine &line : std::as_const(withAmounts.items))
        ids.append(line.ingredientId);
    QVERIFY2(ids.size() > 1, qPrintable(ids.join(u',')));
    // Either of the two flours and meals will do: the test asks for a base, not for a certain
    // choice among the groups.
    QVERIFY2(ids.contains(QStringLiteral("soy_meal")) || ids.contains(QStringLiteral("corn_flour")),
             qPrintable(ids.join(u',')));

    // Without starter amounts the choice stays as it was made.
    request.addStarterAmounts = false;
    // A fresh version is used, so the lines of the first fill cannot be mistaken for a foundation.
    RecipeVersion withoutAmounts;
    guidedFillLabVersion(request, catalog, withoutAmounts, false);
    QCOMPARE(withoutAmounts.items.size(), 1);
    QCOMPARE(withoutAmounts.items.at(0).ingredientId, QStringLiteral("krill_meal"));
}

void TestGuidedLabCreation::wafterKeepsOneBaseLine_data()
{
    // The rows cross the ways a second base line could slip in: the preview, the creation with its
    // note, the preservation support, and a bare choice without amounts.
    QTest::addColumn<bool>("withNote");
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("starter");
    QTest::addRow("review") << false << 0 << true;
    QTest::addRow("created") << true << 0 << true;
    QTest::addRow("created with preservation") << true << 3 << true;
    // Without starter amounts no reference recipe is used: the base line comes from the lock alone.
    QTest::addRow("choices without amounts") << true << 0 << false;
}

void TestGuidedLabCreation::wafterKeepsOneBaseLine()
{
    QFETCH(bool, withNote);
    QFETCH(int, profile);
    QFETCH(bool, starter);
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    GuidedCreationRequest request = boilieRequest(QString());
    request.addStarterAmounts = starter;
    // With no reference recipe the version gets its lines from the selection, so two arbitrary
    // entries are chosen.
    if (!starter)
        request.selectedIndices = {3, 11};
    request.type = 1;
    request.primaryStrategy = QStringLiteral("Wafter balanced");
    request.usagePurpose = QStringLiteral("Wafter hookbait");
    // Keeps the egg systems out of it, so they add neither a powder line nor water.
    request.eggSystem = QStringLiteral("Manual / no egg guidance");
    request.preservationProfile = profile;
    RecipeVersion version;
    guidedFillLabVersion(request, catalog, version, withNote);
    QVERIFY(!version.items.isEmpty());
    int baseLines = 0;
    for (const RecipeLine &line : std::as_const(version.items)) {
        // Id and name are tested together, so a base mix is recognised by either of them.
        if (guidedIsPopupBaseMixText(line.ingredientId + QLatin1Char(' ') + line.name))
            ++baseLines;
    }
    // Exactly one: zero would mean that the base was lost, two that it was added again to a recipe
    // that had it.
    QCOMPARE(baseLines, 1);
    for (const RecipeLine &line : std::as_const(version.items)) {
        // The base is held at 300 g in each row, even in the one without starter amounts, where a
        // boilie's choices would all stand at zero.
        if (guidedIsPopupBaseMixText(line.ingredientId + QLatin1Char(' ') + line.name))
            QCOMPARE(line.gramsPerKg, 300.0);
    }
}
