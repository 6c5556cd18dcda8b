// An accepted suggestion is rebuilt from its advice item, checked against the
// recipe as it is now and applied to a copy, or refused with a named status.
#include "advisor/RecipeContentKey.h"
#include "advisor/RecommendationMutationApply.h"
#include "core/RecipeImprovementAdvice.h"
#include "support/Builders.h"

#include <QTest>

#include <cmath>

// Runs table-driven checks of the path from an advice item to a changed recipe. The item is first
// turned into a mutation, then planned against a recipe and two content keys, then applied to a
// copy; every stage reports a numeric status, where 0 means no refusal. The later tests pin the
// text key that tells whether a recipe still has the content the advice was made for. Recipe is
// registered as a metatype because the data tables hold whole recipes, and QTest stores each cell
// by its metatype.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// Stands for a content key but is not computed from the recipes below. Planning only compares the
// two keys it is handed, so one text can serve every recipe as long as both sides match.
const QString kKey = QStringLiteral("items=a|eggs=4");

/** A proven replacement: 20 g/kg of gluten taken from fishmeal, its metric key with blanks around it. */
RecipeImprovementItem provenItem()
{
    // The tests start from this item and spoil one thing at a time, so it has to pass every check
    // by itself; otherwise a refusal row could fail for the wrong reason.
    RecipeImprovementItem item = TestSupport::glutenExchange(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"));
    item.targetMetric = QStringLiteral(" Binding ");
    return item;
}

/** 1000 g of dry mix: 600 g fishmeal, 400 g semolina, one liquid line. */
Recipe baseRecipe()
{
    // The dry lines add up to 600 + 400 = 1000 g, which gives a mass scale of exactly 1. The 30 g
    // of oil is liquid and stays out of that sum.
    Recipe r = recipeOf({recipeLine("Fishmeal", 600.0, "dry", "fishmeal"), recipeLine("Semolina", 400.0, "dry", "semolina"),
                         recipeLine("Salmon Oil", 30.0, "liquid", "salmon_oil")},
                        4.0, 50.0);
    r.mlPerEgg = 55.0;
    return r;
}

// Returns the grams of the first line with exactly this id. A missing line gives -1 rather than 0,
// so an ingredient that was never added cannot be mistaken for one present at 0 g.
double gramsOf(const Recipe &r, const QString &id)
{
    for (const RecipeLine &line : r.items) {
        if (line.ingredientId == id)
            return line.gramsPerKg;
    }
    return -1.0;
}

} // namespace

class TestRecommendationMutationApply : public QObject
{
    Q_OBJECT
private slots:
    // The first row is accepted, and the refusal rows each depart from it in one respect, so the
    // status can be put down to that change. Statuses are written as plain numbers: renumbering
    // the enum breaks these rows even if the behaviour stays the same.
    void buildingChecksTheItem_data()
    {
        QTest::addColumn<MutationKind>("kind");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("simulated");
        QTest::addColumn<QString>("candidateId");
        QTest::addColumn<QString>("donorId");
        QTest::addColumn<double>("candidateDose");
        QTest::addColumn<double>("donorDose");
        QTest::addColumn<QString>("recipeKey");
        QTest::addColumn<int>("status");

        const MutationKind dry = MutationKind::DryReplacement;
        const QString meaningful = QStringLiteral("MEANINGFUL_TARGET_IMPROVEMENT");
        QTest::addRow("proven replacement") << dry << meaningful << true << "gluten" << "fishmeal" << 20.0 << 20.0
                                            << kKey << 0;
        // Accepted like the upper-case form, so the outcome is matched without regard to case, and
        // a weak improvement is enough.
        QTest::addRow("lower-case weak outcome accepted") << dry << "weak_target_improvement" << true << "gluten"
                                                          << "fishmeal" << 20.0 << 20.0 << kKey << 0;
        QTest::addRow("manual advice unsupported") << MutationKind::ManualAdvisory << meaningful << true << "gluten"
                                                   << "fishmeal" << 20.0 << 20.0 << kKey << 1;
        QTest::addRow("no kind unsupported") << MutationKind::None << meaningful << true << "gluten" << "fishmeal" << 20.0
                                                << 20.0 << kKey << 1;
        QTest::addRow("blank recipe key stale") << dry << meaningful << true << "gluten" << "fishmeal" << 20.0
                                                << 20.0 << "  " << 2;
        QTest::addRow("no improvement incomplete") << dry << "NO_TARGET_IMPROVEMENT" << true << "gluten"
                                                   << "fishmeal" << 20.0 << 20.0 << kKey << 14;
        QTest::addRow("empty outcome incomplete") << dry << "" << true << "gluten" << "fishmeal" << 20.0 << 20.0
                                                  << kKey << 14;
        QTest::addRow("not simulated incomplete") << dry << meaningful << false << "gluten" << "fishmeal" << 20.0
                                                  << 20.0 << kKey << 14;
        QTest::addRow("no candidate") << dry << meaningful << true << " " << "fishmeal" << 20.0 << 20.0 << kKey
                                      << 3;
        QTest::addRow("no donor") << dry << meaningful << true << "gluten" << "" << 20.0 << 20.0 << kKey << 4;
        // Both ids name the same ingredient once case is ignored. An exchange of an ingredient
        // with itself gets its own status, 10, instead of passing as a valid pair.
        QTest::addRow("ids differing by case") << dry << meaningful << true << "Fishmeal" << "fishMEAL" << 20.0
                                               << 20.0 << kKey << 10;
        // Candidate and donor doses must match so that the dry mass stays constant. This row and
        // the next bracket the tolerance: a gap of 0.000001 g/kg passes, a gap of 0.00001 g/kg is
        // refused with 6.
        QTest::addRow("doses within 1e-6") << dry << meaningful << true << "gluten" << "fishmeal" << 20.0
                                           << 20.000001 << kKey << 0;
        QTest::addRow("doses 1e-5 apart") << dry << meaningful << true << "gluten" << "fishmeal" << 20.0
                                          << 20.00001 << kKey << 6;
        // The two doses are equal here, so the match alone is not enough: a dose of nothing is
        // refused with the same status as unequal doses.
        QTest::addRow("zero dose") << dry << meaningful << true << "gluten" << "fishmeal" << 0.0 << 0.0 << kKey
                                   << 6;
    }

    void buildingChecksTheItem()
    {
        // QFETCH finds a column by the variable's name, so these names must stay the same as the
        // strings given to addColumn.
        QFETCH(MutationKind, kind);
        QFETCH(QString, outcome);
        QFETCH(bool, simulated);
        QFETCH(QString, candidateId);
        QFETCH(QString, donorId);
        QFETCH(double, candidateDose);
        QFETCH(double, donorDose);
        QFETCH(QString, recipeKey);
        QFETCH(int, status);

        // Fields without a column keep their accepted values from the proven item; only the ones
        // under test are overwritten.
        RecipeImprovementItem item = provenItem();
        item.mutationKind = kind;
        item.targetOutcome = outcome;
        item.simulated = simulated;
        item.candidateId = candidateId;
        item.donorId = donorId;
        item.suggestedAmount = candidateDose;
        item.donorAmount = donorDose;
        const RecommendationMutation m = recommendationMutationFromAdvice(item, recipeKey);
        QVERIFY2(int(m.status) == status, qPrintable(QStringLiteral("%1 (%2) expected %3")
                                                         .arg(int(m.status))
                                                         .arg(mutationApplyStatusName(int(m.status)))
                                                         .arg(status)));
        QCOMPARE(m.valid, status == 0);
    }

    // Blank text must not reach the reader. A name of only spaces and a cleared name both fall
    // back to the ingredient id, and a blank suggestion still yields a label. The key loses its
    // surrounding blanks, while the metric is lower-cased as well: " Binding " becomes "binding".
    void mutationCarriesTheItemTrimmed()
    {
        RecipeImprovementItem item = provenItem();
        item.candidateName = QStringLiteral("  ");
        item.donorName.clear();
        item.suggestion = QStringLiteral("   ");
        const RecommendationMutation m = recommendationMutationFromAdvice(item, QStringLiteral(" k "));
        QVERIFY(m.valid);
        QCOMPARE(m.recipeKey, QStringLiteral("k"));
        QCOMPARE(m.targetMetric, QStringLiteral("binding"));
        QCOMPARE(m.candidateName, QStringLiteral("wheat_gluten"));
        QCOMPARE(m.donorName, QStringLiteral("fishmeal"));
        QCOMPARE(m.label, QStringLiteral("Improve Binding"));
    }

    void statusNames_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::addRow("none") << 0 << "None";
        QTest::addRow("stale") << 2 << "StaleRecommendation";
        QTest::addRow("not editable") << 8 << "RecipeNotEditable";
        QTest::addRow("donor not dry") << 11 << "DonorNotDry";
        QTest::addRow("simulation incomplete") << 14 << "SimulationIncomplete";
        // The function takes a plain int, so numbers outside the enum can arrive. Both ends, 15
        // and -1, get the name of a refusal instead of an empty text or a read past the names.
        QTest::addRow("above the range") << 15 << "UnsupportedMutation";
        QTest::addRow("negative") << -1 << "UnsupportedMutation";
    }

    void statusNames()
    {
        QFETCH(int, status);
        QFETCH(QString, name);
        QCOMPARE(mutationApplyStatusName(status), name);
    }

    // The advice item is the same in every row; only the recipe and the keys vary. The scale
    // column is the dry mass divided by 1000 g, and in rows where the plan reports no valid mass
    // basis its value is not compared.
    void planningChecksTheCurrentRecipe_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("adviceKey");
        QTest::addColumn<QString>("currentKey");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("scale");

        QTest::addRow("ready at 1000 g") << baseRecipe() << kKey << kKey << 0 << 1.0;
        // Planning compares the keys exactly. Building a mutation trims its key, but that does not
        // rescue advice whose key differs by a single blank.
        QTest::addRow("key with a trailing space") << baseRecipe() << kKey + QLatin1Char(' ') << kKey << 2 << 1.0;
        QTest::addRow("other content") << baseRecipe() << kKey << QStringLiteral("items=b") << 2 << 1.0;
        // The donor is liquid here too, yet the status is 7 and not 11: the lack of any dry mass
        // is reported ahead of the donor's type.
        QTest::addRow("no dry line") << recipeOf({recipeLine("Fishmeal", 50.0, "liquid", "fishmeal")}) << kKey
                                     << kKey << 7 << 1.0;
        // The donor id exists but only on a liquid line, which is told apart from a donor that is
        // absent altogether (11 against 4 in the next row).
        QTest::addRow("liquid-only donor")
            << recipeOf({recipeLine("Semolina", 1000.0, "dry", "semolina"), recipeLine("Fish", 50.0, "liquid", "fishmeal")})
            << kKey << kKey << 11 << 1.0;
        QTest::addRow("donor missing") << recipeOf({recipeLine("Semolina", 1000.0, "dry", "semolina")}) << kKey
                                       << kKey << 4 << 1.0;
        // 800 g of dry mix: the 20 g/kg dose moves 16 g, more than the 15.9 g the donor holds.
        QTest::addRow("donor 15.9 g for 16 g")
            << recipeOf({recipeLine("Fishmeal", 15.9, "dry", "fishmeal"), recipeLine("Semolina", 784.1, "dry", "semolina")})
            << kKey << kKey << 5 << 0.8;
        // The boundary case: 20 g/kg times 0.8 is 16 g, exactly what the donor holds, so using it
        // up completely is allowed.
        QTest::addRow("donor 16 g for 16 g")
            << recipeOf({recipeLine("Fishmeal", 16.0, "dry", "fishmeal"), recipeLine("Semolina", 784.0, "dry", "semolina")})
            << kKey << kKey << 0 << 0.8;
    }

    void planningChecksTheCurrentRecipe()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, adviceKey);
        QFETCH(QString, currentKey);
        QFETCH(int, status);
        QFETCH(double, scale);

        const RecommendationMutationPlan plan =
            planRecommendationMutation(provenItem(), recipe, adviceKey, currentKey, 0.42, true);
        QVERIFY2(int(plan.planStatus) == status, qPrintable(QStringLiteral("%1 expected %2")
                                                                .arg(mutationApplyStatusName(int(plan.planStatus)),
                                                                     mutationApplyStatusName(status))));
        QCOMPARE(plan.ready, status == 0);
        // A stale plan is not even valid. For the other refusals this test only requires that the
        // plan is not ready.
        if (status == 2)
            QVERIFY(!plan.valid);
        if (plan.massBasisValid)
            QVERIFY2(std::abs(plan.massScale - scale) < 1e-9,
                     qPrintable(QStringLiteral("scale %1 expected %2").arg(plan.massScale).arg(scale)));
        if (plan.ready) {
            QVERIFY(plan.hasBaseline);
            // For a current value of 0.42 the plan expects 0.45, so the item's predicted gain of
            // 0.03 is carried over to the recipe as it is now.
            QVERIFY2(std::abs(plan.expectedTargetValue - 0.45) < 1e-9,
                     qPrintable(QString::number(plan.expectedTargetValue)));
        }
    }

    // Doses are per 1000 g of dry mix, so the grams moved depend on the recipe's own dry mass; the
    // 10 g of water does not count. Fishmeal goes from 500 to 484 g and a new gluten line gets 16
    // g, which leaves the dry mass at 484 + 300 + 16 = 800 g.
    void applyingMovesScaledGramsOnACopy()
    {
        // 800 g of dry mix: scale 0.8, so 20 g/kg moves 16 g.
        Recipe recipe = recipeOf({recipeLine("Fishmeal", 500.0, "dry", "fishmeal"), recipeLine("Semolina", 300.0, "dry", "semolina"),
                                  recipeLine("Water", 10.0, "liquid", "water")},
                                 3.0);
        const RecommendationMutationApplyResult r =
            applyRecommendationMutation(provenItem(), recipe, kKey, kKey, true);
        QVERIFY2(r.applied, qPrintable(mutationApplyStatusName(int(r.status))));
        QCOMPARE(int(r.status), 0);
        QVERIFY2(std::abs(r.massScale - 0.8) < 1e-9, qPrintable(QString::number(r.massScale)));
        QVERIFY2(std::abs(r.candidateGrams - 16.0) < 1e-9, qPrintable(QString::number(r.candidateGrams)));
        QVERIFY2(std::abs(gramsOf(r.after, "fishmeal") - 484.0) < 1e-9,
                 qPrintable(QString::number(gramsOf(r.after, "fishmeal"))));
        QVERIFY2(std::abs(gramsOf(r.after, "wheat_gluten") - 16.0) < 1e-9,
                 qPrintable(QString::number(gramsOf(r.after, "wheat_gluten"))));
        // These lines were never recalculated, so they are compared exactly, without a tolerance.
        // Both the stored snapshot and the caller's recipe must still hold the old amount.
        QCOMPARE(gramsOf(r.before, "fishmeal"), 500.0);
        QCOMPARE(gramsOf(recipe, "fishmeal"), 500.0);
        QCOMPARE(r.mutation.candidateName, QStringLiteral("Wheat Gluten"));
    }

    // Each row trips one guard only: the first has matching keys, the second an editable recipe.
    void refusalsKeepTheRecipeGiven_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("currentKey");
        QTest::addColumn<int>("status");
        QTest::addRow("not editable") << false << kKey << 8;
        QTest::addRow("stale key") << true << QStringLiteral("other") << 2;
    }

    void refusalsKeepTheRecipeGiven()
    {
        QFETCH(bool, editable);
        QFETCH(QString, currentKey);
        QFETCH(int, status);
        const Recipe recipe = baseRecipe();
        const RecommendationMutationApplyResult r =
            applyRecommendationMutation(provenItem(), recipe, kKey, currentKey, editable);
        QCOMPARE(int(r.status), status);
        QVERIFY(!r.applied);
        QCOMPARE(r.before.items.size(), recipe.items.size());
        // After a refusal the result's new recipe has no lines, so a caller must look at applied
        // before using it; the recipe as given is kept in before.
        QVERIFY(r.after.items.isEmpty());
        if (!editable) // refused before anything was planned
            QVERIFY(r.mutation.candidateId.isEmpty());
    }

    // The second recipe lists its lines in another order, with other case, blanks around the type
    // and id, and "x" as the name of the fishmeal line. Its key is still equal, because lines are
    // sorted, type and id are normalised, and the name plays no part. 400.0004 g becomes 400.000
    // at three decimals, so tiny rounding differences do not make advice stale.
    void contentKeyIgnoresOrderCaseAndBlanks()
    {
        const Recipe a = recipeOf({recipeLine("Fishmeal", 600.0, "dry", "fishmeal"), recipeLine("Semolina", 400.0, "dry", "semolina")}, 4.0);
        const Recipe b = recipeOf({recipeLine("semolina", 400.0004, " DRY ", " Semolina "), recipeLine("x", 600.0, "Dry", "FISHMEAL")}, 4.0);
        QCOMPARE(recipeAnalysisContentKey(a, 55.0, 3, true), recipeAnalysisContentKey(b, 55.0, 3, true));
        // Pins the full text, so a changed field order or number of decimals shows up here. The
        // mass mode is read from the recipe instead of being written as a number.
        QCOMPARE(recipeAnalysisContentKey(a, 55.0, 3, true),
                 QStringLiteral("items=dry|fishmeal|600.000;dry|semolina|400.000|eggs=4.000|mlEgg=55.00|water=0.000|"
                                "bait=boilie|mass=%1|gen=3|cat=1")
                     .arg(int(a.massAccountingMode)));
    }

    // Each row changes one input of the key and leaves the others alone, so a field dropped from
    // the key makes exactly its own row fail.
    void contentKeyChangesWithContent_data()
    {
        QTest::addColumn<Recipe>("changed");
        QTest::addColumn<quint64>("generation");
        QTest::addColumn<bool>("catalog");
        const Recipe base = recipeOf({recipeLine("Fishmeal", 600.0, "dry", "fishmeal")}, 4.0);
        Recipe grams = base;
        grams.items[0].gramsPerKg = 600.002;
        Recipe water = base;
        water.extraWaterMlPerKg = 10.0;
        Recipe bait = base;
        bait.baitType = BaitType::Popup;
        // 600.002 differs from 600.000 in the last decimal the key keeps. The quint64 casts are
        // needed because QTest requires a cell to have exactly its column's type; a bare 1 would
        // be an int.
        QTest::addRow("grams at the third decimal") << grams << quint64(1) << true;
        QTest::addRow("extra water") << water << quint64(1) << true;
        QTest::addRow("bait type") << bait << quint64(1) << true;
        QTest::addRow("new snapshot") << base << quint64(2) << true;
        QTest::addRow("no catalog") << base << quint64(1) << false;
    }

    void contentKeyChangesWithContent()
    {
        QFETCH(Recipe, changed);
        QFETCH(quint64, generation);
        QFETCH(bool, catalog);
        // Must stay identical to the base recipe in the data function. If the two drifted apart,
        // every row would differ for that reason alone and the test would prove nothing.
        const Recipe base = recipeOf({recipeLine("Fishmeal", 600.0, "dry", "fishmeal")}, 4.0);
        QVERIFY(recipeAnalysisContentKey(base, 55.0, 1, true)
                != recipeAnalysisContentKey(changed, 55.0, generation, catalog));
    }
};

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included after the class,
// at the end of the file.
QTEST_GUILESS_MAIN(TestRecommendationMutationApply)
#include "TestRecommendationMutationApply.moc"
