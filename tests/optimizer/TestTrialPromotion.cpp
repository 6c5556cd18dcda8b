/*
 * Checks when a scored trial replaces the best recipe of a search and which rule stops it
 * otherwise. Every test starts at a best score of 60 and hands promoteCandidate a score, a list of
 * changes and a trial recipe built from that same list, so recipe and list cannot disagree. The
 * rules depend on bait type, style and profile. A promotion updates score, recipe, changes and
 * flags together, and a refusal leaves them as they were. Log lines are compared too, because the
 * boolean result alone would not show which rule decided.
 */
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/PopupNormalization.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QTest>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

// Lets the data table of the rules test hold whole change lists in a column.
Q_DECLARE_METATYPE(QList<OptimizationChange>)

namespace {

// Grams are positive for reductions as well; trialOf turns the sign. The text is read as Latin-1,
// so names outside that range would be garbled.
OptimizationChange change(const char *action, const char *name, double grams)
{
    return OptimizationChange{QString::fromLatin1(action), QString::fromLatin1(name), grams};
}

Recipe startRecipe()
{
    return recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Semolina", 400.0), recipeLine("Soya flour", 200.0)});
}

/** The start recipe with the changes applied: additions as new lines, reductions on their line. */
Recipe trialOf(const QList<OptimizationChange> &changes)
{
    Recipe trial = startRecipe();
    // Each change works on the result of the one before, so several changes add up. An action
    // other than add is taken as a reduction: 10 g of semolina is passed on as -10 and leaves 390
    // g of the 400.
    for (const OptimizationChange &c : changes) {
        if (c.action == QLatin1String("add"))
            trial.items.append(recipeLine(c.ingredient, c.grams));
        else
            trial = recipeWithLineDelta(trial, c.ingredient, -c.grams);
    }
    return trial;
}

/** A search at best score 60 on the start recipe, promoting trials built from their change lists. */
struct Run : TestSupport::SearchRun
{
    Run(const QString &baitType, const QString &styleId, int profile)
        : SearchRun(startRecipe(), baitTypeFromText(baitType), profile)
    {
        // The base class takes no style, so it is set once the baseline exists and before a
        // promotion reads it.
        baseline.styleId = styleId;
    }
    // The outcome carries over within one Run: a second call is measured against whatever the
    // first one promoted.
    bool promote(double score, const QList<OptimizationChange> &changes)
    {
        return BaseOptimizer::promoteCandidate(inputs(), s, score, trialOf(changes), changes);
    }
};

} // namespace

class TestTrialPromotion : public QObject
{
    Q_OBJECT
private slots:
    // Scores sit on both sides of each threshold. A gain of 0.1 is refused and 0.11 accepted. A
    // boilie without additions, or one with a single addition under profile 2, needs 0.5. Rows
    // with scores of 80 or 90 show refusals that no gain can lift.
    void rules_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<OptimizationChange>>("changes");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("promoted");
        QTest::addColumn<QString>("line");

        // Pairs a milk ingredient with a marine one, so this one list breaks the fish style
        // through the casein and the milk style through the krill meal. It adds 40 g and removes
        // nothing, which shows that promotion accepts a heavier mix.
        const QList<OptimizationChange> twoAdds{change("add", "Casein", 20), change("add", "Krill meal", 20)};
        const QList<OptimizationChange> reduceOnly{change("reduce", "Semolina", 10)};
        QTest::addRow("margin: 60.1 is refused") << "boilie" << "balanced_commercial" << -1 << twoAdds << 60.1
                                                 << false << "reason=score_margin";
        QTest::addRow("margin: 60.11 is promoted") << "boilie" << "balanced_commercial" << -1 << twoAdds << 60.11
                                                   << true << "[OPT_PROMOTE_ACCEPT]";
        QTest::addRow("boilie without adds at 60.5") << "boilie" << "balanced_commercial" << 0 << reduceOnly << 60.5
                                                     << true << "[OPT_PROFILE_RELAX]";
        QTest::addRow("boilie without adds at 60.49") << "boilie" << "balanced_commercial" << 0 << reduceOnly
                                                      << 60.49 << false << "[OPT_ADD_BLOCK_WEAK_NO_ADD]";
        QTest::addRow("pop-up without adds, whatever the score") << "popup" << "popup_mix" << -1 << reduceOnly
                                                                 << 90.0 << false << "[OPT_ADD_BLOCK]";
        QTest::addRow("attraction, one add 0.4 above") << "boilie" << "balanced_commercial" << 2
                                                       << QList<OptimizationChange>{change("add", "Krill meal", 20)}
                                                       << 60.4 << false << "reason=profile_block";
        QTest::addRow("attraction, one add 0.5 above") << "boilie" << "balanced_commercial" << 2
                                                       << QList<OptimizationChange>{change("add", "Krill meal", 20)}
                                                       << 60.5 << true << "[OPT_PROFILE_RELAX]";
        QTest::addRow("attraction, two adds 0.11 above") << "boilie" << "balanced_commercial" << 2 << twoAdds
                                                         << 60.11 << true << "[OPT_PROFILE_PASS]";
        // Both high protein rows score 60.2 with two additions, so the casein makes the difference
        // and not the gain or the count.
        QTest::addRow("high protein, two adds without protein family")
            << "boilie" << "balanced_commercial" << 7
            << QList<OptimizationChange>{change("add", "Brewers yeast", 20), change("add", "Wheat flour", 20)} << 60.2
            << false << "reason=profile_block";
        QTest::addRow("high protein, two adds with casein")
            << "boilie" << "balanced_commercial" << 7
            << QList<OptimizationChange>{change("add", "Casein", 20), change("add", "Brewers yeast", 20)} << 60.2
            << true << "[OPT_PROFILE_PASS]";
        QTest::addRow("hardness refuses an incompatible add") << "boilie" << "balanced_commercial" << 4 << twoAdds
                                                              << 90.0 << false
                                                              << "reason=profile_incompatible_add";
        // The same kind of mismatch that blocks profile 4 ends in a warning here, and the trial is
        // still promoted.
        QTest::addRow("balanced only logs an incompatible add")
            << "boilie" << "balanced_commercial" << 0
            << QList<OptimizationChange>{change("add", "Casein", 20), change("add", "Salmon oil", 20)} << 60.2 << true
            << "[OPT_PROFILE_COMPAT_PROMOTE_WARN]";
        QTest::addRow("fish style refuses a milk add") << "boilie" << "marine_fishmeal" << -1 << twoAdds << 80.0
                                                       << false << "milk breaks fish-style";
        QTest::addRow("milk style refuses a fish add") << "boilie" << "milk_protein" << -1 << twoAdds << 80.0
                                                       << false << "fish breaks milk-style";
    }
    void rules()
    {
        QFETCH(QString, baitType);
        QFETCH(QString, styleId);
        QFETCH(int, profile);
        QFETCH(QList<OptimizationChange>, changes);
        QFETCH(double, score);
        QFETCH(bool, promoted);
        QFETCH(QString, line);

        // A fresh Run for each row keeps one row's promotion from raising the score the next has
        // to beat.
        Run run(baitType, styleId, profile);
        LogCapture log("qvn.optimizer");
        QCOMPARE(run.promote(score, changes), promoted);
        QVERIFY2(!log.linesContaining(line).isEmpty(), qPrintable(line));
        // Both flags must follow the result; a refusal that set either of them could end or freeze
        // a search that has found nothing.
        QCOMPARE(run.s.bestChangesLocked, promoted);
        QCOMPARE(run.s.earlyStop, promoted);
        QVN_COMPARE_NEAR(run.s.bestScore, promoted ? score : 60.0, 1e-12);
        QVN_COMPARE_NEAR(run.s.promotedScore, promoted ? score : 60.0, 1e-12);
        QCOMPARE(run.s.bestChanges.size(), promoted ? changes.size() : 0);
        // Two additions give 5 lines against the 3 at the start. A reduction keeps 3 lines, so in
        // those rows the change list is what shows the promotion.
        QCOMPARE(run.s.bestRecipe.items.size(), promoted ? trialOf(changes).items.size() : run.start.items.size());
    }

    void laterPromotionMustBeatTheNewBest()
    {
        Run run(QStringLiteral("boilie"), QStringLiteral("balanced_commercial"), -1);
        const QList<OptimizationChange> first{change("add", "Casein", 20), change("add", "Krill meal", 20)};
        const QList<OptimizationChange> second{change("add", "Casein", 30), change("add", "Brewers yeast", 20)};
        QVERIFY(run.promote(61.0, first));
        // 61.05 is well above the start score but just 0.05 above the new best of 61.0, less than
        // the margin. The check after it shows that the first change list is still in place.
        QVERIFY(!run.promote(61.05, second));
        QCOMPARE(run.s.bestChanges.at(1).ingredient, QStringLiteral("Krill meal"));
        // A gain of 0.2 is enough, and the lock set by the first promotion does not stop a better
        // trial from replacing it.
        QVERIFY(run.promote(61.2, second));
        QVN_COMPARE_NEAR(run.s.bestScore, 61.2, 1e-12);
        QCOMPARE(run.s.bestChanges.at(1).ingredient, QStringLiteral("Brewers yeast"));
        // trialOf appends additions in list order, so the last recipe line must be the last
        // addition of the second list.
        QCOMPARE(run.s.bestRecipe.items.constLast().name, QStringLiteral("Brewers yeast"));
    }
};

QTEST_GUILESS_MAIN(TestTrialPromotion)
#include "TestTrialPromotion.moc"
