/*
 * Pins the limits that decide whether a trial recipe is worth scoring, showing or keeping. A trial
 * is compared with its source recipe through a GuardContext, which carries the bait kind, profile,
 * new-ingredient limit and catalog, and optionally a tally of refusals. The tests sit just inside
 * and just outside each limit, mostly on a 1000 g mix. The boolean results differ in sense: the
 * two reject functions return true for a refusal, while skipDuplicateState and previewQualityGate
 * return true when the trial may go on. The last test feeds one BestCandidates object step by
 * step, so its calls depend on their order.
 */
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/TrialGuards.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QTest>

// Recipe and OptimizationChange must be known to Qt's meta-type system because the data tables
// below store recipes and lists of changes in their columns.
Q_DECLARE_METATYPE(Recipe)
Q_DECLARE_METATYPE(OptimizationChange)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// Derives the id from the name, so "Rice flour" becomes rice_flour. Protein stays unset for a
// negative argument, whereas 0 would be stored as a real value.
Ingredient row(const QString &name, const QString &tags, double protein = -1.0)
{
    Ingredient i;
    i.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    i.name = name;
    i.functionalTags = tags;
    if (protein >= 0.0)
        i.protein.set(protein);
    return i;
}

// The list is static because guardFor stores its address, which has to stay valid after the call
// returns. Amino binder and Betaine share the amino acid tag, and the preview gate tests rely on
// the binder tag being what sets them apart.
const QList<Ingredient> &catalog()
{
    static const QList<Ingredient> rows{
        row(QStringLiteral("Casein"), QStringLiteral("casein")),
        row(QStringLiteral("Rice flour"), QStringLiteral("cereal")),
        row(QStringLiteral("Tiger nut"), QStringLiteral("nut")),
        row(QStringLiteral("Egg albumin"), QStringLiteral("binder,albumin")),
        row(QStringLiteral("Cork base"), QStringLiteral("popup,base")),
        row(QStringLiteral("Betaine"), QStringLiteral("amino acid")),
        row(QStringLiteral("Soy isolate"), QStringLiteral("plant"), 90.0),
        row(QStringLiteral("Amino binder"), QStringLiteral("amino acid,binder")),
    };
    return rows;
}

OptimizationChange change(const QString &action, const QString &ingredient, double grams)
{
    return OptimizationChange{action, ingredient, grams};
}

// Keeps pointers to the source and the catalog and copies neither. The source must outlive the
// context, so a temporary recipe must not be passed. No tally is attached here; a test that counts
// refusals sets its own.
GuardContext guardFor(const Recipe &source, bool popupLike, int profile, int maxNew = 3)
{
    GuardContext context;
    context.sourceRecipe = &source;
    context.popupLike = popupLike;
    context.profile = profile;
    context.maxNewIngredients = maxNew;
    context.catalog = &catalog();
    return context;
}

// Static for the same reason as the catalog: its address goes into guard contexts. The lines add
// up to 300 + 300 + 400 = 1000 g, so 10 g is one percent.
const Recipe &boilie()
{
    static const Recipe recipe = recipeOf({recipeLine("Fishmeal", 300.0), recipeLine("Semolina", 300.0),
                                           recipeLine("Soya flour", 400.0)});
    return recipe;
}

} // namespace

class TestTrialGuards : public QObject
{
    Q_OBJECT
private slots:
    // Amounts are rounded to steps of 0.5 g. 40.24 is 80.48 steps and falls to 80, which is 40.0
    // g; 40.25 is 80.5 steps and rises to 81, which is 40.5 g. Negative amounts keep their sign.
    void signatureRoundsToHalfGrams_data()
    {
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("signature");
        QTest::addRow("40.24 g") << 40.24 << "fishmeal:40.0";
        QTest::addRow("40.25 g rounds half away from zero") << 40.25 << "fishmeal:40.5";
        QTest::addRow("40.26 g") << 40.26 << "fishmeal:40.5";
        QTest::addRow("-5 g") << -5.0 << "fishmeal:-5.0";
    }
    void signatureRoundsToHalfGrams()
    {
        QFETCH(double, grams);
        QTEST(recipeStateSignature(recipeOf({recipeLine("Fishmeal", grams)})), "signature");
    }

    void duplicateStatesIgnoreLineOrder()
    {
        QSet<QString> seen;
        const Recipe a = recipeOf({recipeLine("Fishmeal", 10.0), recipeLine("Salt", 2.0, "liquid")});
        // The lines are swapped and the salt is 2.1 g instead of 2.0 g. 2.1 g is 4.2 steps and
        // rounds back to 2.0 g, so both recipes have one signature.
        const Recipe b = recipeOf({recipeLine("Salt", 2.1, "liquid"), recipeLine("Fishmeal", 10.0)});
        LogCapture log("qvn.optimizer");
        // True means the state was new and is now stored in the set; false means it was met
        // before. The same set has to be passed to each call for this to work.
        QVERIFY(BaseOptimizer::skipDuplicateState(seen, a));
        QVERIFY(!BaseOptimizer::skipDuplicateState(seen, b));
        QCOMPARE(log.linesContaining("[OPT][DEDUP] skipped duplicate state").size(), 1);
        QVERIFY(BaseOptimizer::skipDuplicateState(seen, recipeOf({recipeLine("Fishmeal", 10.5)})));
    }

    // Moving grams from one line to another counts twice, once for the loss and once for the gain.
    // Boilies pass at 150 g changed and fail at 152. Pop-ups pass at 155 and fail at 156 in the
    // rows for profiles 0 and 6, at 180 and 182 for 3 and 5, and at 170 and 172 for 2 and -1.
    void destructiveLimits_data()
    {
        QTest::addColumn<double>("moved");
        QTest::addColumn<bool>("popupLike");
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("rejected");
        QTest::addRow("boilie, 75 g moved is 150 g changed") << 75.0 << false << 0 << false;
        QTest::addRow("boilie, 76 g moved is 152 g changed") << 76.0 << false << 0 << true;
        QTest::addRow("pop-up balanced, 77.5 g") << 77.5 << true << 0 << false;
        QTest::addRow("pop-up balanced, 78 g") << 78.0 << true << 6 << true;
        QTest::addRow("pop-up structure, 90 g") << 90.0 << true << 3 << false;
        QTest::addRow("pop-up structure, 91 g") << 91.0 << true << 5 << true;
        QTest::addRow("pop-up attraction, 85 g") << 85.0 << true << 2 << false;
        QTest::addRow("pop-up none, 86 g") << 86.0 << true << -1 << true;
    }
    void destructiveLimits()
    {
        QFETCH(double, moved);
        QFETCH(bool, popupLike);
        QFETCH(int, profile);
        const Recipe &source = boilie();
        Recipe trial = source;
        // What leaves the first line enters the second, so the total stays at 1000 g and just the
        // amount of change is tested.
        trial.items[0].gramsPerKg -= moved;
        trial.items[1].gramsPerKg += moved;
        QCOMPARE(changedGramsBetween(source, trial), 2.0 * moved);
        GuardTally tally;
        GuardContext guard = guardFor(source, popupLike, profile);
        guard.tally = &tally;
        QFETCH(bool, rejected);
        QCOMPARE(BaseOptimizer::rejectTooDestructive(guard, trial), rejected);
        // The tally is what later tells the user why nothing was found.
        QCOMPARE(tally.tooDestructive, rejected ? 1 : 0);
        // A refusal must raise its own counter alone, or the reason given later would be wrong.
        QCOMPARE(tally.identityDrift, 0);
    }

    // Two limits are at work. The count limit refuses more new ingredients than maxNew, and 0
    // switches it off. The gram limit shows with three new ones: 3 * 36 = 108 g passes and 109 g
    // does not, while two new ones with 200 g pass. Pop-ups are exempt even with five new ones and
    // 250 g.
    void identityDrift_data()
    {
        QTest::addColumn<int>("newLines");
        QTest::addColumn<double>("gramsEach");
        QTest::addColumn<int>("maxNew");
        QTest::addColumn<bool>("popupLike");
        QTest::addColumn<bool>("rejected");
        QTest::addRow("three new with 108 g pass") << 3 << 36.0 << 3 << false << false;
        QTest::addRow("three new with 109 g are refused") << 3 << 109.0 / 3.0 << 3 << false << true;
        QTest::addRow("four new are over the count") << 4 << 1.0 << 3 << false << true;
        QTest::addRow("four new, no count limit") << 4 << 1.0 << 0 << false << false;
        QTest::addRow("two new with 200 g pass") << 2 << 100.0 << 3 << false << false;
        QTest::addRow("pop-ups never drift") << 5 << 50.0 << 3 << true << false;
    }
    void identityDrift()
    {
        QFETCH(int, newLines);
        QFETCH(double, gramsEach);
        QFETCH(int, maxNew);
        QFETCH(bool, popupLike);
        Recipe trial = boilie();
        // Numbered names give each added line its own key; equal names would count as one new
        // ingredient.
        for (int i = 0; i < newLines; ++i)
            trial.items.append(recipeLine(QStringLiteral("Extra %1").arg(i), gramsEach));
        QCOMPARE(newIngredientKeyCount(boilie(), trial), newLines);
        GuardTally tally;
        GuardContext guard = guardFor(boilie(), popupLike, 0, maxNew);
        guard.tally = &tally;
        QFETCH(bool, rejected);
        QCOMPARE(BaseOptimizer::rejectIdentityDrift(guard, trial), rejected);
        QCOMPARE(tally.identityDrift, rejected ? 1 : 0);
    }

    // A line's share is its grams over the dry total, and an empty text means no issue. 362.4 of
    // 1000 g is 36.24 percent, shown as 36.2, above the binder limit of 35. Shares exactly on a
    // limit pass, as albumin at 35 and the popup mix at 85 percent show.
    void lineShares_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("issue");
        QTest::addRow("unknown binder line over 35 percent")
            << recipeOf({recipeLine("Egg binder mix", 362.4), recipeLine("Cork base", 637.6)})
            << "Egg binder mix 36.2% > 35%";
        QTest::addRow("catalog albumin up to 35 percent")
            << recipeOf({recipeLine("Egg albumin", 350.0), recipeLine("Cork base", 650.0)}) << "";
        QTest::addRow("unknown popup line up to 85 percent")
            << recipeOf({recipeLine("My popup mix", 850.0), recipeLine("Whey", 150.0)}) << "";
        QTest::addRow("unknown whey limited to 28 percent")
            << recipeOf({recipeLine("My popup mix", 700.0), recipeLine("Whey", 300.0)}) << "Whey 30.0% > 28%";
        // Counted as dry, 900 g of whey in 1900 g would be about 47 percent and break the 28
        // percent limit. Left out, the largest share is cork base at 80 percent.
        QTest::addRow("liquids do not count")
            << recipeOf({recipeLine("Cork base", 800.0), recipeLine("Fishmeal", 200.0),
                         recipeLine("Whey", 900.0, "liquid")})
            << "";
        // With liquids alone the dry total is 0, so there is no share to compute and no issue to
        // report.
        QTest::addRow("empty dry mix") << recipeOf({recipeLine("Oil", 10.0, "liquid")}) << "";
    }
    void lineShares()
    {
        QFETCH(Recipe, recipe);
        QTEST(popupLineShareIssue(catalog(), recipe), "issue");
    }

    void largestShareIgnoresLiquidsAndSumsNothing()
    {
        // The fishmeal lines are judged singly at 30 percent each, so semolina wins with 40;
        // merged they would reach 60. changedGramsBetween does the opposite and adds lines of one
        // key: 300 + 300 equals 600, and the missing oil does not count.
        const Recipe recipe = recipeOf({recipeLine("Fishmeal", 300.0), recipeLine("Fishmeal", 300.0),
                                        recipeLine("Semolina", 400.0), recipeLine("Oil", 500.0, "liquid")});
        QVN_COMPARE_NEAR(largestDryLineSharePct(recipe), 40.0, 1e-9);
        QVN_COMPARE_NEAR(largestDryLineSharePct(recipeOf({recipeLine("Oil", 5.0, "liquid")})), 0.0, 1e-12);
        QVN_COMPARE_NEAR(changedGramsBetween(recipe, recipeOf({recipeLine("Fishmeal", 600.0),
                                                               recipeLine("Semolina", 400.0)})),
                         0.0, 1e-9);
    }

    // For a balanced boilie two additions and a reduction are not enough; the additions must also
    // bring something strategic or counted binders. A negative adjust serves as the reduction, a
    // positive one does not. A single addition fails even for pop-ups and other profiles, and
    // without a log line, whereas the balanced refusals write one.
    void previewGate_data()
    {
        QTest::addColumn<QList<OptimizationChange>>("changes");
        QTest::addColumn<bool>("popupLike");
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("skipLines");
        const QList<OptimizationChange> plain{change("add", "Rice flour", 20), change("add", "Tiger nut", 20),
                                              change("reduce", "Semolina", -40)};
        QTest::addRow("balanced boilie, two plain adds and a reduce") << plain << false << 0 << false << 1;
        QList<OptimizationChange> withCasein = plain;
        // Replaces just the second addition, so the changed result can come from the casein alone.
        withCasein[1].ingredient = QStringLiteral("Casein");
        QTest::addRow("casein is strategic") << withCasein << false << 0 << true << 0;
        QTest::addRow("two counted binder adds and a reduce")
            << QList<OptimizationChange>{change("add", "Amino binder", 10), change("increase", "Amino binder", 5),
                                         change("adjust", "Semolina", -15)}
            << false << 6 << true << 0;
        QTest::addRow("counted binder adds without a reduce")
            << QList<OptimizationChange>{change("add", "Amino binder", 10), change("increase", "Amino binder", 5),
                                         change("adjust", "Semolina", 3)}
            << false << 0 << false << 1;
        QTest::addRow("a single add never") << QList<OptimizationChange>{change("add", "Casein", 10)} << true << 2
                                            << false << 0;
        QTest::addRow("other profiles pass") << plain << false << 2 << true << 0;
        QTest::addRow("pop-ups pass") << plain << true << 0 << true << 0;
        QTest::addRow("amino-only betaine is not strategic")
            << QList<OptimizationChange>{change("add", "Betaine", 5), change("add", "Rice flour", 5),
                                         change("remove", "Semolina", -10)}
            << false << 0 << false << 1;
    }
    void previewGate()
    {
        QFETCH(QList<OptimizationChange>, changes);
        QFETCH(bool, popupLike);
        QFETCH(int, profile);
        QFETCH(int, skipLines);
        LogCapture log("qvn.optimizer");
        QTEST(BaseOptimizer::previewQualityGate(guardFor(boilie(), popupLike, profile), changes), "passes");
        const QStringList skips = log.linesContaining("[OPT][PREVIEW_SKIP] balanced preview-quality gate failed");
        QCOMPARE(skips.size(), skipLines);
        // diffSteps must equal the length of the change list, which ties the log line to the list
        // under test.
        if (skipLines > 0)
            QVERIFY2(skips.constFirst().contains(QStringLiteral("diffSteps=%1").arg(changes.size())),
                     qPrintable(skips.constFirst()));
    }

    // The order of the values matters: several additions with a reduction rank above an empty
    // list, a bare pair ranks level with it, and one large addition ranks below it.
    void richness_data()
    {
        QTest::addColumn<QList<OptimizationChange>>("changes");
        QTest::addColumn<double>("score");
        QTest::addRow("two adds and a reduce, balanced")
            << QList<OptimizationChange>{change("add", "A", 10), change("add", "B", 10), change("reduce", "C", -20)}
            << 8.0;
        QTest::addRow("bare add and reduce pair")
            << QList<OptimizationChange>{change("add", "A", 20), change("reduce", "C", -20)} << 0.0;
        QTest::addRow("one large add") << QList<OptimizationChange>{change("add", "A", 40)} << -4.0;
        QTest::addRow("empty") << QList<OptimizationChange>{} << 0.0;
    }
    void richness()
    {
        QFETCH(QList<OptimizationChange>, changes);
        QFETCH(double, score);
        QVN_COMPARE_NEAR(previewRichnessScore(changes), score, 1e-12);
    }

    void bestScoresTrackRawAndPreview()
    {
        const Recipe &source = boilie();
        const GuardContext popupGuard = guardFor(source, true, 2);
        // Raw and preview candidates start from the source, with the raw score at 50. The same
        // object then passes through all the steps below.
        BestCandidates best;
        best.bestRawScore = 50.0;
        best.bestRawRecipe = source;
        best.bestPreviewRecipe = source;

        Recipe singleAdd = source;
        singleAdd.items[2].gramsPerKg -= 20.0;
        singleAdd.items.append(recipeLine("Casein", 20.0));
        BaseOptimizer::logBestScores(popupGuard, best, singleAdd, 52.0);
        QVN_COMPARE_NEAR(best.bestRawScore, 52.0, 1e-12);
        QCOMPARE(best.bestRawRecipe.items.size(), 4);
        QVERIFY2(!best.hasPreview, "an add with one reduce is no preview");

        Recipe twoAdds = source;
        twoAdds.items.append(recipeLine("Casein", 15.0));
        twoAdds.items.append(recipeLine("Egg albumin", 15.0));
        // 51 lies below the raw best of 52, so the two tracks separate here: the trial becomes the
        // first preview while the raw candidate stays.
        BaseOptimizer::logBestScores(popupGuard, best, twoAdds, 51.0);
        QVERIFY(best.hasPreview);
        QVN_COMPARE_NEAR(best.bestPreviewScore, 51.0, 1e-12);
        QVN_COMPARE_NEAR(best.bestRawScore, 52.0, 1e-12);

        // Within 0.5 below, a richer list replaces the preview; a poorer one does not.
        Recipe richer = source;
        richer.items[1].gramsPerKg -= 10.0;
        richer.items[2].gramsPerKg -= 20.0;
        richer.items.append(recipeLine("Casein", 10.0));
        richer.items.append(recipeLine("Egg albumin", 10.0));
        richer.items.append(recipeLine("Rice flour", 10.0));
        // 50.6 is 0.4 below the preview score of 51, inside the 0.5 allowance, so the three
        // additions with two reductions win on richness.
        BaseOptimizer::logBestScores(popupGuard, best, richer, 50.6);
        QVN_COMPARE_NEAR(best.bestPreviewScore, 50.6, 1e-12);
        // 50.55 is just 0.05 below, but this list has two additions and no reduction, so closeness
        // alone does not replace the preview.
        BaseOptimizer::logBestScores(popupGuard, best, twoAdds, 50.55);
        QVN_COMPARE_NEAR(best.bestPreviewScore, 50.6, 1e-12);
        Recipe alsoRich = richer;
        alsoRich.items[0].gramsPerKg -= 5.0;
        alsoRich.items.append(recipeLine("Soy isolate", 5.0));
        // 50.0 is 0.6 below 50.6 and outside the allowance, so richness no longer helps. The line
        // count confirms it: the kept recipe has 6 lines, this one 7.
        BaseOptimizer::logBestScores(popupGuard, best, alsoRich, 50.0);
        QVN_COMPARE_NEAR(best.bestPreviewScore, 50.6, 1e-12);
        QCOMPARE(best.bestPreviewRecipe.items.size(), richer.items.size());

        // A boilie trial more than 1 g heavier than the source is ignored.
        BaseOptimizer::logBestScores(guardFor(source, false, 2), best, twoAdds, 90.0);
        QVN_COMPARE_NEAR(best.bestRawScore, 52.0, 1e-12);
    }
};

QTEST_GUILESS_MAIN(TestTrialGuards)
#include "TestTrialGuards.moc"
