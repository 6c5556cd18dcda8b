/*
 * Runs the guided plan builder on small hand-made recipes and compares the grams and log lines it
 * produces. Many tests build a GuidedPlanState directly with the Lines helper, run one planning or
 * cleanup step on it and read the amounts back by line position. Others start from a
 * GuidedPlanRequest, either through guidedPlanStart followed by later steps, or through
 * guidedStructuredBuckets for a whole plan. Line positions link everything: a position in the
 * catalog is also the position in the amounts, search texts, buckets and caps. With Lines, the
 * order is to add the lines, call ready(), set flags or budgets, and then run the step.
 */
#include "core/Ingredient.h"
#include "guided/GuidedFinalCleanup.h"
#include "guided/GuidedStructuredPlan.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QTest>

namespace {

// Derives the id from the name, so "Sea Salt" becomes "sea_salt". Two calls with the same name
// give ingredients with equal ids, which the donor test does on purpose. The tab text is turned
// into the form by knownRecipeLineType; tests pass "liquid" for liquids.
Ingredient make(const QString &name, const QString &tab = QStringLiteral("dry"))
{
    Ingredient ingredient;
    ingredient.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    ingredient.name = name;
    ingredient.form = knownRecipeLineType(tab);
    return ingredient;
}

/** A state over `catalog` whose every line is a dry candidate with the given amount, bucket and cap. */
struct Lines
{
    // The state holds raw pointers into this catalog once ready() has run, so the two must live
    // and stay together.
    IngredientCatalog catalog;
    GuidedPlanState state;

    // Extends the parallel lists by one entry each so that one position addresses the same line
    // everywhere. The default bucket of -1 keeps the line out of itemBucket, bucketItems and
    // dryCandidates. The default cap of -1 leaves no entry in roleCaps, whereas a cap of 0 would
    // be stored as a real cap.
    void add(const Ingredient &ingredient, double amount, int bucket = -1, double cap = -1.0)
    {
        catalog.append(ingredient);
        state.amounts.append(amount);
        // Empty text and a null pointer only hold the place here; ready() overwrites both by
        // position, which needs the lists to be as long as the catalog already.
        state.searchTexts.append(QString());
        state.ingredients.append(nullptr);
        // Read after the appends, so the new line is the last one: the first call gives 0, the
        // second 1.
        const int i = int(state.amounts.size() - 1);
        if (bucket >= 0) {
            state.itemBucket.insert(i, bucket);
            state.bucketItems[bucket].append(i);
            state.dryCandidates.append(i);
        }
        if (cap >= 0.0)
            state.roleCaps.insert(i, cap);
    }

    /** Binds the ingredients once the catalog no longer grows. */
    GuidedPlanState &ready()
    {
        // Appending to a QList may move its elements, so the addresses are taken only here, after
        // the last add(). A later add() could leave earlier pointers dangling and would leave its
        // own line with a null pointer until ready() ran again.
        const GuidedCatalog guided = GuidedCatalog::of(&catalog, 0);
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            state.ingredients[i] = &catalog.at(i);
            state.searchTexts[i] = guided.searchText(i);
        }
        return state;
    }
};

// Selects every catalog entry in catalog order, so the n-th amount of the plan belongs to the n-th
// ingredient. The catalog is passed on by address, which is why the tests keep it in a named local
// while the request is in use.
GuidedPlanRequest request(const IngredientCatalog &catalog, int type, const QString &style = QString())
{
    GuidedPlanRequest r;
    r.catalog = GuidedCatalog::of(&catalog, 0);
    for (int i = 0; i < catalog.size(); ++i)
        r.selections << i;
    r.type = type;
    r.boilieStyle = style;
    return r;
}

// An empty list gives 0.
double sumOf(const QList<double> &values)
{
    double sum = 0.0;
    for (double value : values)
        sum += value;
    return sum;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name. A failing QVERIFY or QCOMPARE returns from the slot at once, so
// checks such as the one on guidedPlanStart also guard the reads by index that follow.
class TestGuidedStructuredPlan : public QObject
{
    Q_OBJECT

private slots:
    // Covers two different kinds of nothing. No selections give an empty list, yet the totals line
    // is still logged with 0. Two selections into an empty catalog give two zeros, so the result
    // keeps one entry for each selection even when the position matches no ingredient.
    void emptyPlanLogsZeros()
    {
        LogCapture log("qvn.guided.builder");
        const IngredientCatalog catalog{make(QStringLiteral("Semolina"))};
        GuidedPlanRequest r = request(catalog, 0);
        r.selections.clear();
        QVERIFY(guidedStructuredBuckets(r).isEmpty());
        // Counted before the second plan runs, so only lines from the first plan can be in the
        // capture.
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_STRUCTURED_TOTALS] dryTotal=0")).size(), 1);
        const IngredientCatalog none;
        GuidedPlanRequest noCatalog = request(none, 0);
        noCatalog.selections = {0, 1};
        QCOMPARE(guidedStructuredBuckets(noCatalog), (QList<double>{0.0, 0.0}));
    }

    // The type numbers are 1 for a wafter, 2 for a pop-up and 0 for a boilie. Cork appears under
    // two types to show that the starter amount depends on the type as well: 80 in a wafter but 30
    // in a boilie.
    void wafterAndPopupStarters_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addRow("wafter") << 1 << QStringList{QStringLiteral("Cork Granules"), QStringLiteral("Semolina")}
                                << QList<double>{80, 80};
        QTest::addRow("pop-up") << 2 << QStringList{QStringLiteral("Egg Albumin"), QStringLiteral("Airball Powder")}
                                << QList<double>{50, 250};
        QTest::addRow("boilie cork") << 0 << QStringList{QStringLiteral("Cork Granules")} << QList<double>{30};
    }

    // The lines are added without a bucket and at 0 g, so any amount found afterwards was set by
    // guidedPlanHookbaitBase.
    void wafterAndPopupStarters()
    {
        QFETCH(int, type);
        QFETCH(QStringList, names);
        QFETCH(QList<double>, amounts);
        Lines lines;
        for (const QString &name : names)
            lines.add(make(name), 0.0);
        GuidedPlanState &state = lines.ready();
        // The step is run alone, so its list of base positions has to be filled by hand.
        for (int i = 0; i < names.size(); ++i)
            state.base << i;
        GuidedPlanRequest r;
        r.type = type;
        guidedPlanHookbaitBase(state, r);
        QCOMPARE(state.amounts, amounts);
    }

    // The dry lines come to 80 + 7 = 87, far from the 1000 g that a boilie plan reaches. Exact
    // starter amounts in the result therefore show that a wafter plan is left unscaled.
    void wafterPlanIsNotNormalised()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Semolina")), make(QStringLiteral("Sea Salt")),
                                        make(QStringLiteral("Propylene Glycol"), QStringLiteral("liquid"))};
        QCOMPARE(guidedStructuredBuckets(request(catalog, 1)), (QList<double>{80, 7, 30}));
    }

    // Each powder starts at 20 g, as the wafter half shows. Ten of them make 200 g, which is over
    // the boilie limit of 180, so each is scaled by 180 / 200 to 18 g. The wafter keeps 20 g each
    // because the limit is not applied there.
    void pureFunctionalItemsShareAtMost180InABoilie()
    {
        IngredientCatalog catalog;
        for (int i = 0; i < 10; ++i)
            catalog << make(QStringLiteral("Hydrolysate Powder %1").arg(i));
        GuidedPlanState boilie;
        QVERIFY(guidedPlanStart(boilie, request(catalog, 0)));
        // std::as_const keeps the range loop from detaching the QList.
        for (double amount : std::as_const(boilie.amounts))
            QVERIFY2(TestSupport::isNear(amount, 18.0, 1e-9), qPrintable(QString::number(amount)));
        GuidedPlanState wafter;
        QVERIFY(guidedPlanStart(wafter, request(catalog, 1)));
        for (double amount : std::as_const(wafter.amounts))
            QCOMPARE(amount, 20.0);
    }

    // After guidedPlanStart the gluten is listed in binderSplit with 0 g, since its grams are
    // handed out by later steps. It comes after the semolina in dryCandidates although it was
    // selected first, so that list does not follow selection order and must not be read as if it
    // did.
    void binderJoinsTheDryCandidates()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Wheat Gluten")), make(QStringLiteral("Semolina"))};
        GuidedPlanState state;
        QVERIFY(guidedPlanStart(state, request(catalog, 0)));
        QCOMPARE(state.binderSplit, QList<int>{0});
        QCOMPARE(state.amounts[0], 0.0);
        QCOMPARE(state.dryCandidates, (QList<int>{1, 0}));
    }

    // Follows one line through four steps, each of which reads what the one before left in the
    // state. The salt takes 7 g, so the base budget is 1000 - 7 = 993. Rice flour is the only base
    // ingredient, so bucket 3 receives the shares of the empty buckets too, all 993 g.
    void orphanedSharesMoveToPresentBuckets()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Rice Flour")), make(QStringLiteral("Sea Salt"))};
        const GuidedPlanRequest r = request(catalog, 0, QStringLiteral("balanced_commercial"));
        GuidedPlanState state;
        QVERIFY(guidedPlanStart(state, r));
        guidedPlanBuckets(state, r);
        QVERIFY(TestSupport::isNear(state.baseBudget, 993.0, 1e-9));
        QVERIFY(TestSupport::isNear(state.shares[3], 993.0, 1e-6));
        guidedPlanSplitShares(state);
        QVERIFY(TestSupport::isNear(state.amounts[0], 993.0, 1e-6));
        // Capping comes after the split and is what brings the single flour from 993 g down to 160
        // g. The grams cut off here are not placed again by this step.
        guidedPlanStyleCaps(state);
        QCOMPARE(state.amounts[0], 160.0);
    }

    void marineSplit_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<double>>("shares");
        QTest::addRow("LT94 and CPSP") << QStringList{QStringLiteral("LT94 Fishmeal"), QStringLiteral("CPSP 90")}
                                       << QList<double>{0.71, 0.29};
    }

    // Both lines share bucket 0 with 400 g to divide: 0.71 x 400 = 284 for the LT94 and 0.29 x 400
    // = 116 for the CPSP. As 116 is below 120, the cap changes nothing in this case.
    void marineSplit()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<double>, shares);
        Lines lines;
        for (const QString &name : names)
            lines.add(make(name), 0.0, 0);
        GuidedPlanState &state = lines.ready();
        state.shares[0] = 400.0;
        guidedPlanSplitShares(state);
        QVERIFY(TestSupport::isNear(state.amounts[0], 0.71 * 400.0, 1e-9));
        // The CPSP part is capped at 120.
        QVERIFY(TestSupport::isNear(state.amounts[1], 116.0, 1e-9));
        Q_UNUSED(shares);
    }

    // Two buckets are divided in one call. The milk share of 100 g splits evenly into 50 and 50.
    // The cereal share of 500 g would give 250 each if split evenly, but the two flours stop at
    // 180, so 140 g of that share is not in the amounts after this step.
    void milkAndCerealSplits()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Acid Casein")), 0.0, 1);
        lines.add(make(QStringLiteral("Whey Protein")), 0.0, 1);
        lines.add(make(QStringLiteral("Wheat Flour")), 0.0, 3);
        lines.add(make(QStringLiteral("Rice Flour")), 0.0, 3);
        GuidedPlanState &state = lines.ready();
        state.shares[1] = 100.0;
        state.shares[3] = 500.0;
        state.isMarine = true;
        guidedPlanSplitShares(state);
        QCOMPARE(state.amounts[0], 50.0);
        QCOMPARE(state.amounts[1], 50.0);
        QCOMPARE(state.amounts[2], 180.0);
        QCOMPARE(state.amounts[3], 180.0);
    }

    // A maximum of 5 percent means 50 g in a kilogram, so the garlic powder falls from 80 to 50 g.
    // The semolina has the same maximum, amount and bucket and still keeps 80 g, so a stored
    // maximum alone does not cause a clamp; the kind of ingredient matters too.
    void usageClamp()
    {
        Lines lines;
        Ingredient powder = make(QStringLiteral("Garlic Powder"));
        powder.usageMax = OptionalNumber(5.0);
        Ingredient semolina = make(QStringLiteral("Semolina"));
        semolina.usageMax = OptionalNumber(5.0);
        lines.add(powder, 80.0, 4);
        lines.add(semolina, 80.0, 4);
        GuidedPlanState &state = lines.ready();
        guidedPlanUsageClamp(state);
        QCOMPARE(state.amounts[0], 50.0);
        QCOMPARE(state.amounts[1], 80.0);
    }

    // The floor is 25 g, and a donor can give only what it has above it. In the first row 100 and
    // 40 have 75 and 15 to spare, 90 in all, so a request for 50 takes about 41.67 and 8.33 and
    // leaves 58.33 and 31.67.
    void donorsGiveInProportion_data()
    {
        QTest::addColumn<QList<double>>("donors");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<double>("taken");
        QTest::addColumn<QList<double>>("after");
        QTest::addRow("100 and 40 asked for 50") << QList<double>{100, 40} << 50.0 << 50.0
                                                 << QList<double>{100 - 75.0 / 90 * 50, 40 - 15.0 / 90 * 50};
        QTest::addRow("25 and 20 give nothing") << QList<double>{25, 20} << 50.0 << 0.0 << QList<double>{25, 20};
        // The first donor gives its 30 g and stops at 25, while the second is lifted from 10 to
        // 25. The returned 30 does not subtract that lift, so the donors' sum falls from 65 to 50,
        // by 15 and not by 30.
        QTest::addRow("30 available, a donor below the floor rises") << QList<double>{55, 10} << 50.0 << 30.0
                                                                     << QList<double>{25, 25};
    }

    void donorsGiveInProportion()
    {
        QFETCH(QList<double>, donors);
        QFETCH(double, wanted);
        QFETCH(double, taken);
        QFETCH(QList<double>, after);
        Lines lines;
        QList<int> positions;
        for (double amount : donors) {
            lines.add(make(QStringLiteral("Semolina")), amount, 3);
            // The size is read before the append, so it is the position of the line just added.
            positions << int(positions.size());
        }
        GuidedPlanState &state = lines.ready();
        // The last argument is the floor in grams, and the return value is what was really taken,
        // which can be less than what was wanted.
        QVERIFY(TestSupport::isNear(guidedTakeFromDonors(state, positions, wanted, 25.0), taken, 1e-9));
        for (qsizetype i = 0; i < after.size(); ++i)
            QVERIFY2(TestSupport::isNear(state.amounts[i], after[i], 0.01), qPrintable(QString::number(state.amounts[i])));
    }

    // The full 30 g goes to the better scoring CPSP, from 10 to 40, and the krill meal gets no
    // part of it. The second call offers only the krill meal, still at 110, which has room for 10
    // g below its cap of 120. The return value is the amount placed, so 20 of the 30 g are
    // reported as not given.
    void bestMarineMealReceivesWithinItsCap()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Krill Meal")), 110.0, 0, 120.0);
        lines.add(make(QStringLiteral("CPSP 90")), 10.0, 0, 120.0);
        GuidedPlanState &state = lines.ready();
        // CPSP scores 1000 against the krill meal's 900.
        QVERIFY(TestSupport::isNear(guidedGiveToBestMarineMeal(state, {0, 1}, 30.0), 30.0, 1e-9));
        QCOMPARE(state.amounts[1], 40.0);
        QVERIFY(TestSupport::isNear(guidedGiveToBestMarineMeal(state, {0}, 30.0), 10.0, 1e-9));
        QCOMPARE(state.amounts[0], 120.0);
    }

    // The fishmeal starts at 150 and the wanted floor is 220, so 70 g are needed. From 300 g of
    // cereals all 70 can come, leaving 230. From 120 g only 40 can be taken before the cereals
    // reach 80, so the fishmeal stops at 190, short of its floor.
    void fishmealFloor_data()
    {
        QTest::addColumn<double>("cereals");
        QTest::addColumn<double>("fishmeal");
        QTest::addColumn<double>("cerealAfter");
        QTest::addRow("300 g of cereals") << 300.0 << 220.0 << 230.0;
        QTest::addRow("120 g of cereals keep 80") << 120.0 << 190.0 << 80.0;
    }

    void fishmealFloor()
    {
        QFETCH(double, cereals);
        QFETCH(double, fishmeal);
        QFETCH(double, cerealAfter);
        Lines lines;
        lines.add(make(QStringLiteral("Fishmeal")), 150.0, 0, 250.0);
        // The cereal amount is halved over two lines in buckets 3 and 4, which shows that both
        // buckets act as donors. The check below looks at their sum, not at how the loss is
        // divided.
        lines.add(make(QStringLiteral("Wheat Flour")), cereals / 2.0, 3, 250.0);
        lines.add(make(QStringLiteral("Semolina")), cereals / 2.0, 4, 250.0);
        GuidedPlanState &state = lines.ready();
        state.hasFishmealCategory = true;
        LogCapture log("qvn.guided.builder");
        guidedPlanMarineFloor(state);
        QVERIFY2(TestSupport::isNear(state.amounts[0], fishmeal, 1e-6), qPrintable(QString::number(state.amounts[0])));
        QVERIFY(TestSupport::isNear(state.amounts[1] + state.amounts[2], cerealAfter, 1e-6));
        // The log states the wanted floor, so it reads 220 even in the row where only 190 is
        // reached.
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_MARINE_FLOOR] wanted=220")).size(), 1);
    }

    // The two caseins hold 400 g together against a limit of 320 for milk in total; their own caps
    // of 400 do not come into play. The excess of 80 is divided between fishmeal and flour, 40 g
    // each, so the sum stays at 600 g.
    void milkCapMovesTheExcess()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Acid Casein")), 200.0, 1, 400.0);
        lines.add(make(QStringLiteral("Calcium Caseinate")), 200.0, 1, 400.0);
        lines.add(make(QStringLiteral("Fishmeal")), 100.0, 0, 250.0);
        lines.add(make(QStringLiteral("Wheat Flour")), 100.0, 3, 250.0);
        GuidedPlanState &state = lines.ready();
        state.isMilk = true;
        guidedPlanMilkCap(state);
        QVERIFY(TestSupport::isNear(state.amounts[0] + state.amounts[1], 320.0, 1e-9));
        QVERIFY(TestSupport::isNear(state.amounts[2], 140.0, 1e-9));
        QVERIFY(TestSupport::isNear(state.amounts[3], 140.0, 1e-9));
    }

    // The three lines make 1005 g against a budget of 1000, so 5 g must go. The rice flour,
    // already below five grams, is neither cut further nor raised, and the two large lines bear
    // the whole loss.
    void trimKeepsFiveGrams()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Wheat Flour")), 500.0, 3);
        lines.add(make(QStringLiteral("Semolina")), 501.0, 4);
        lines.add(make(QStringLiteral("Rice Flour")), 4.0, 3);
        GuidedPlanState &state = lines.ready();
        state.baseBudget = 1000.0;
        guidedPlanFillOrTrim(state);
        QVERIFY(TestSupport::isNear(state.baseSum(), 1000.0, 1e-6));
        QCOMPARE(state.amounts[2], 4.0);
    }

    // Both lines sit at their caps of 100, so the normal fill finds no room for the missing 100 g.
    // The step then sets fillFailed, logs the failure and still brings the base to 300 g by
    // putting both lines at 150, above their caps. Code that reads the amounts after a failed fill
    // cannot rely on the caps.
    void fillStopsAtCapsAndLogsTheFailure()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Wheat Flour")), 100.0, 3, 100.0);
        lines.add(make(QStringLiteral("Semolina")), 100.0, 4, 100.0);
        GuidedPlanState &state = lines.ready();
        state.baseBudget = 300.0;
        LogCapture log("qvn.guided.builder");
        guidedPlanFillOrTrim(state);
        QVERIFY(state.fillFailed);
        QCOMPARE(state.amounts[0], 150.0);
        QCOMPARE(state.amounts[1], 150.0);
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_DRY_NORMALIZE_FAILED]")).size(), 1);
    }

    // One tiny line is removed and another is raised, and the freed grams pay for it. The sum is
    // 124 g before and after, as 20.67 + 103.33 makes 124 once the nut meal is at 0.
    void tinyItems()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Wheat Gluten")), 12.0, 4, 80.0);
        lines.add(make(QStringLiteral("Peanut Meal")), 12.0, 5);
        lines.add(make(QStringLiteral("Wheat Flour")), 100.0, 3);
        GuidedPlanState &state = lines.ready();
        state.style = QStringLiteral("balanced_commercial");
        LogCapture log("qvn.guided.builder");
        guidedPlanTinyItems(state);
        // 12 g freed, 8 g of them raise the gluten to 20; the other 4 g spread over flour and gluten.
        QCOMPARE(state.amounts[1], 0.0);
        QVERIFY(TestSupport::isNear(state.amounts[0], 20.0 + 20.0 / 120.0 * 4.0, 1e-9));
        QVERIFY(TestSupport::isNear(state.amounts[2], 100.0 + 100.0 / 120.0 * 4.0, 1e-9));
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_TINY_DRY_REMOVED]")).size(), 1);
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_TINY_DRY_RAISED]")).size(), 1);
    }

    // The cereals hold 520 g and are limited to 430 in this style, which frees 90 g. The fishmeal
    // takes all of it, from 150 to 240, and stays below its own cap of 250.
    void marineCerealCap()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Wheat Flour")), 260.0, 3, 300.0);
        lines.add(make(QStringLiteral("Semolina")), 260.0, 4, 300.0);
        lines.add(make(QStringLiteral("LT94 Fishmeal")), 150.0, 0, 250.0);
        GuidedPlanState &state = lines.ready();
        state.styleId = QStringLiteral("marine_fishmeal");
        guidedPlanMarineCerealCap(state);
        QVERIFY(TestSupport::isNear(state.amounts[0] + state.amounts[1], 430.0, 1e-9));
        QVERIFY(TestSupport::isNear(state.amounts[2], 240.0, 1e-9));
    }

    // The lines add up to 995 g, so 5 g are missing. They are shared among the four base lines in
    // proportion to their grams, 650 in all, which gives the fishmeal 200 / 650 x 5, or about 1.54
    // g more.
    void finalNonZeroTotal()
    {
        Lines lines;
        lines.add(make(QStringLiteral("LT94 Fishmeal")), 200.0, 0);
        lines.add(make(QStringLiteral("Semolina")), 150.0, 4);
        lines.add(make(QStringLiteral("Wheat Flour")), 150.0, 3);
        lines.add(make(QStringLiteral("Rice Flour")), 150.0, 3);
        // Not a base slot: no receiver, but counted in the dry total.
        lines.add(make(QStringLiteral("Betaine")), 345.0, 6);
        GuidedPlanState &state = lines.ready();
        state.styleId = QStringLiteral("marine_fishmeal");
        state.style = QStringLiteral("marine_fishmeal");
        guidedPlanFinalNonZeroTotal(state);
        QVERIFY2(TestSupport::isNear(state.dryTotal(), 1000.0, 1e-9), qPrintable(QString::number(state.dryTotal())));
        QCOMPARE(state.amounts[4], 345.0);
        QVERIFY(TestSupport::isNear(state.amounts[0], 200.0 + 200.0 / 650.0 * 5.0, 1e-9));
    }

    // The two lines hold 980 g and have no room below their caps of 490, yet the budget is 1000.
    // Only the fallback scale can close the gap of 20 g, and the log line proves that this path
    // was taken.
    void dryGuaranteeFallbackScale()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Wheat Flour")), 490.0, 3, 490.0);
        lines.add(make(QStringLiteral("Semolina")), 490.0, 4, 490.0);
        GuidedPlanState &state = lines.ready();
        state.baseBudget = 1000.0;
        LogCapture log("qvn.guided.builder");
        guidedPlanDryGuarantee(state);
        QVERIFY(TestSupport::isNear(state.baseSum(), 1000.0, 1e-6));
        QCOMPARE(log.linesContaining(QStringLiteral("usedFallbackScale=true")).size(), 1);
    }

    // The guarantee steps are not run here, so the total of 850 reaches the logging step unchanged
    // and must be reported as incomplete.
    void incompleteDryTargetIsLogged()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Wheat Flour")), 850.0, 3);
        GuidedPlanState &state = lines.ready();
        state.base = {0};
        LogCapture log("qvn.guided.builder");
        guidedPlanLogTotals(state, GuidedPlanRequest());
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_DRY_TARGET_INCOMPLETE] dryTotal=850")).size(), 1);
    }

    // Pairs show where each rule ends: casein at 10 g is dropped without the milk category but
    // raised to 40 with it, and semolina is raised to 30 from 10 g but left alone at 15. The trace
    // row keeps its 0.05 g, so amounts that small are not treated as tiny lines. An empty reason
    // means that the log is not checked for that row.
    void cleanupTinyLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("milkCategory");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("reason");
        QTest::addRow("casein without milk") << QStringLiteral("Acid Casein") << 10.0 << false << 0.0
                                             << QStringLiteral("milkNotSelected");
        QTest::addRow("casein with milk") << QStringLiteral("Acid Casein") << 10.0 << true << 40.0
                                          << QStringLiteral("milkMin40");
        QTest::addRow("semolina") << QStringLiteral("Semolina") << 10.0 << false << 30.0
                                  << QStringLiteral("cerealMin30");
        QTest::addRow("semolina at 15") << QStringLiteral("Semolina") << 15.0 << false << 15.0 << QString();
        QTest::addRow("cpsp without marine") << QStringLiteral("CPSP 90") << 10.0 << false << 0.0
                                             << QStringLiteral("unclassifiedTiny");
        QTest::addRow("trace") << QStringLiteral("Mystery") << 0.05 << false << 0.05 << QString();
    }

    void cleanupTinyLines()
    {
        QFETCH(QString, name);
        QFETCH(double, amount);
        QFETCH(bool, milkCategory);
        QFETCH(double, after);
        QFETCH(QString, reason);
        Lines lines;
        // The cap of 1e9 is far beyond a one-kilogram mix, so it cannot hold back the raise being
        // tested.
        lines.add(make(name), amount, 3, 1e9);
        // A shelf line that is never touched, and a fixed functional dose that fills the mix to 1000 g
        // after the rule, so that the rebalancing has nothing to do.
        lines.add(make(QStringLiteral("Sea Salt")), 3.0, -1);
        // For the semolina row this is 1000 - 3 - 30 = 967 g. The mix is at 980 g before the rule
        // and at exactly 1000 after it.
        lines.add(make(QStringLiteral("Betaine")), 1000.0 - 3.0 - after, -1);
        GuidedPlanState &state = lines.ready();
        // These numbers are positions fixed by the order of the add() calls above: 1 is the salt
        // and 2 the betaine. Adding a line before them would shift both.
        state.shelf = {1};
        state.pureFunctional = {2};
        GuidedCleanupFlags flags;
        flags.milkCategory = milkCategory;
        LogCapture log("qvn.guided.builder");
        guidedFinalCleanup(state, flags);
        if (!reason.isEmpty())
            QCOMPARE(log.linesContaining(QStringLiteral("reason=") + reason).size(), 1);
        QVERIFY2(TestSupport::isNear(state.amounts[0], after, 1e-9), qPrintable(QString::number(state.amounts[0])));
        QCOMPARE(state.amounts[1], 3.0);
        QCOMPARE(state.amounts[2], 1000.0 - 3.0 - after);
    }

    // The first mix is 30 g too heavy and the flour alone pays, from 200 to 170. In the second,
    // flour at 40 g gives nothing, so the mix stays at 1030. In the third, 10 g are missing and
    // the flour is at its cap of 100, so the whey goes from 70 to 80.
    void cleanupRebalances_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QList<double>>("caps");
        QTest::addColumn<QList<double>>("after");
        QTest::addRow("1030 trims the wheat flour")
            << QStringList{QStringLiteral("Wheat Flour"), QStringLiteral("Acid Casein"), QStringLiteral("Betaine")}
            << QList<double>{200, 60, 770} << QList<double>{1e9, 1e9, 1e9} << QList<double>{170, 60, 770};
        QTest::addRow("1030 with nothing to trim")
            << QStringList{QStringLiteral("Wheat Flour"), QStringLiteral("Betaine")} << QList<double>{40, 990}
            << QList<double>{1e9, 1e9} << QList<double>{40, 990};
        QTest::addRow("990 raises the whey")
            << QStringList{QStringLiteral("Wheat Flour"), QStringLiteral("Whey Protein"), QStringLiteral("Betaine")}
            << QList<double>{100, 70, 820} << QList<double>{100, 160, 1e9} << QList<double>{100, 80, 820};
    }

    void cleanupRebalances()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<double>, amounts);
        QFETCH(QList<double>, caps);
        QFETCH(QList<double>, after);
        Lines lines;
        // Every line goes into bucket 3, so any difference in treatment comes from the ingredient,
        // its amount or its cap and not from the bucket.
        for (qsizetype i = 0; i < names.size(); ++i)
            lines.add(make(names[i]), amounts[i], 3, caps[i]);
        GuidedPlanState &state = lines.ready();
        guidedFinalCleanup(state, GuidedCleanupFlags());
        for (qsizetype i = 0; i < after.size(); ++i)
            QVERIFY2(TestSupport::isNear(state.amounts[i], after[i], 1e-6),
                     qPrintable(QStringLiteral("%1: %2").arg(names[i]).arg(state.amounts[i])));
    }

    // The fishmeal can rise by only 50 g before its cap of 250, which is the added=50 in the log
    // although the phase aims at 280. The CPSP is then lifted from 20 to at least 40. The amounts
    // are checked as lower bounds because the same cleanup call also rebalances the total.
    void cleanupMarineRaises()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Fishmeal")), 200.0, 0, 250.0);
        lines.add(make(QStringLiteral("CPSP 90")), 20.0, 0, 120.0);
        GuidedPlanState &state = lines.ready();
        GuidedCleanupFlags flags;
        flags.marineProfile = true;
        LogCapture log("qvn.guided.builder");
        guidedFinalCleanup(state, flags);
        QCOMPARE(log.linesContaining(QStringLiteral("phase=coreRaise280 added=50")).size(), 1);
        QCOMPARE(log.linesContaining(QStringLiteral("phase=solubleRaise40")).size(), 1);
        QVERIFY(state.amounts[0] >= 250.0 - 1e-9);
        QVERIFY(state.amounts[1] >= 40.0 - 1e-9);
    }

    // Two semolinas compete for one slot; the pre-cooked one wins and the plain one is set to 0,
    // with its former 100 g in the log. No line fills the predigested slot, which is logged as
    // well and does not stop the plan.
    void marineTemplateKeepsTheBestOfASlot()
    {
        Lines lines;
        lines.add(make(QStringLiteral("Semolina")), 100.0, 4);
        lines.add(make(QStringLiteral("Pre-cooked Semolina")), 100.0, 4);
        lines.add(make(QStringLiteral("LT94 Fishmeal")), 200.0, 0);
        GuidedPlanState &state = lines.ready();
        state.styleId = QStringLiteral("marine_fishmeal");
        state.baseBudget = 350.0;
        LogCapture log("qvn.guided.builder");
        guidedPlanMarineTemplate(state, GuidedPlanRequest());
        QCOMPARE(state.amounts[0], 0.0);
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_DUPLICATE_REMOVED] slot=semolina name=Semolina "
                                                    "previousAmount=100")).size(),
                 1);
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_MISSING_PREDIGESTED]")).size(), 1);
        // 230 main fishmeal and 120 semolina already make the budget of 350.
        QVERIFY(TestSupport::isNear(state.amounts[2], 230.0, 1e-9));
        QVERIFY(TestSupport::isNear(state.amounts[1], 120.0, 1e-9));
    }

    // The ingredient is just called "x", so the result rests on the text argument. The fishmeal
    // check accepts a capital F and refuses a hydrolysed fishmeal, even though that text contains
    // the same word.
    void cleanupText()
    {
        QVERIFY(!guidedFlavourOrShelfKind(QStringLiteral("sodium caseinate sorbate"), make(QStringLiteral("x"))));
        QVERIFY(guidedFlavourOrShelfKind(QStringLiteral("Caseinate sorbate"), make(QStringLiteral("x"))));
        QVERIFY(!guidedCleanupIsFishmeal(QStringLiteral("hydrolysed fishmeal")));
        QVERIFY(guidedCleanupIsFishmeal(QStringLiteral("Danish Fishmeal")));
    }

    // Runs the whole chain for a boilie with dry, functional, shelf and liquid lines. The liquid
    // is selected last so that its amount can be subtracted: only the dry lines have to reach 1000
    // g, and the 20 of the liquid come on top. The tolerance of 0.5 allows for small rounding
    // differences.
    void boiliePlanReachesOneKilogram()
    {
        const IngredientCatalog catalog{make(QStringLiteral("LT94 Fishmeal")), make(QStringLiteral("Semolina")),
                                        make(QStringLiteral("Wheat Flour")), make(QStringLiteral("Acid Casein")),
                                        make(QStringLiteral("Soya Flour")), make(QStringLiteral("Betaine")),
                                        make(QStringLiteral("Sea Salt")), make(QStringLiteral("CSL"), QStringLiteral("liquid"))};
        const QList<double> amounts = guidedStructuredBuckets(request(catalog, 0, QStringLiteral("balanced_commercial")));
        const double dry = sumOf(amounts) - amounts.last();
        QVERIFY2(TestSupport::isNear(dry, 1000.0, 0.5), qPrintable(QString::number(dry)));
        QCOMPARE(amounts.last(), 20.0);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. It also defines main(), so
// this source needs a test program of its own. The .moc include below is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestGuidedStructuredPlan)
#include "TestGuidedStructuredPlan.moc"
