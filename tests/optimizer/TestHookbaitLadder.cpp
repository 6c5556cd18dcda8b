/*
 * Checks how hookbaitCandidateLadder scores one ingredient against a set of goal keys and a
 * numbered profile. Its result either is decided, and then priority holds the number, or carries a
 * running ladderScore, and the table test reads whichever applies. Further tests cover the
 * needsLift flag and the debug lines written behind two switches. The small helpers build
 * ingredients with just the fields a row needs, so a score can be traced to few inputs.
 */
#include "core/Ingredient.h"
#include "optimizer/HookbaitLadder.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

Q_DECLARE_METATYPE(Ingredient)

namespace {

Ingredient ing(const QString &id, const QString &name, const QString &tags = QString())
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.functionalTags = tags;
    return i;
}

// Takes the ingredient by value and returns the changed copy, so a shared base such as cork or
// oily stays as it was for later rows.
template<typename Edit>
Ingredient edited(Ingredient i, Edit edit)
{
    edit(i);
    return i;
}

QSet<QString> goals(const QStringList &keys)
{
    return QSet<QString>(keys.begin(), keys.end());
}

} // namespace

class TestHookbaitLadder : public QObject
{
    Q_OBJECT
private slots:
    void ladder_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<QStringList>("goalKeys");
        // The row names give the numbering: 0 balanced, 1 digestibility, 2 attraction, 3
        // structure, 4 hardness.
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("decided");
        QTest::addColumn<double>("score");

        const Ingredient flavour = ing("tutti", "Tutti", "flavour");
        // Decided rows state the final priority. Under structure and hardness a flavour stops at
        // -40, while the profiles below leave the result open and only add to the score.
        QTest::addRow("flavour under structure ends at -40") << flavour << QStringList{} << 3 << true << -40.0;
        QTest::addRow("flavour under hardness ends at -40") << flavour << QStringList{} << 4 << true << -40.0;
        QTest::addRow("flavour under attraction costs only the word rule")
            << flavour << QStringList{} << 2 << false << -48.0;
        // Written as a sum to show the parts: the same 48 as under attraction, plus 12 for this
        // profile, makes -60.
        QTest::addRow("flavour under digestibility costs 12 more")
            << flavour << QStringList{} << 1 << false << -48.0 - 12.0;
        QTest::addRow("flavour under balanced is free") << flavour << QStringList{} << 0 << false << 0.0;

        QTest::addRow("plasma under structure") << ing("p", "Blood", "plasma") << QStringList{} << 3 << false << 36.0;
        // As a filler it scores -40, slightly below the -38 of an ingredient with no role in the
        // next row.
        QTest::addRow("semolina filler under structure")
            << ing("s", "Semolina", "cereal,semolina") << QStringList{} << 3 << false << -40.0;
        QTest::addRow("no role under structure") << ing("x", "Kelp", "seaweed") << QStringList{} << 3 << false
                                                 << -38.0;
        QTest::addRow("casein binder under hardness")
            << ing("c", "Casein", "casein,binder") << QStringList{} << 4 << false << 36.0;
        QTest::addRow("maize filler under hardness") << ing("m", "Maize meal", "cereal") << QStringList{} << 4
                                                     << false << -36.0;
        QTest::addRow("lift material under hardness") << ing("k", "Cork", "cork") << QStringList{} << 4 << false
                                                      << 0.0;
        // Lands on the -38 of an ingredient without a role instead of the -40 of a filler, so the
        // flour wording alone must not make it one.
        QTest::addRow("protein flour is no filler")
            << edited(ing("f", "Pea protein flour", "legume"), [](Ingredient &i) { i.protein.set(10.0); })
            << QStringList{} << 3 << false << -38.0;

        // Oil content is held as a fraction, so 0.3 means 30 percent. Profile 0 and the empty
        // goals keep other rules out, leaving the -10 to the oil alone.
        const Ingredient oily = edited(ing("o", "Hemp", "oil,seed"), [](Ingredient &i) { i.oilContent.set(0.3); });
        QTest::addRow("an oil of 30 percent as a fraction is penalised") << oily << QStringList{} << 0 << false
                                                                          << -10.0;
        QTest::addRow("an oil of 5 percent is not")
            << edited(oily, [](Ingredient &i) { i.oilContent.set(0.05); }) << QStringList{} << 0 << false << 0.0;

        const Ingredient cork = ing("c", "Cork granules", "cork");
        // The bonus stands in for a missing buoyancy figure: cork gets 16 from its token because
        // no explicit factor is set.
        QTest::addRow("cork gets the fallback lift bonus") << cork << QStringList{"weak_lift"} << 0 << false << 16.0;
        QTest::addRow("cork and float word") << ing("c", "Cork", "cork,float") << QStringList{"weak_lift"} << 0
                                             << false << 25.0;
        // A stated factor of 0.3 takes the place of the guess from the token, so the 16 of the
        // plain cork row drops to 0.
        QTest::addRow("explicit buoyancy suppresses the bonus")
            << edited(cork, [](Ingredient &i) { i.buoyancyFactor = 0.3; i.buoyancyFactorExplicit = true; })
            << QStringList{"weak_lift"} << 0 << false << 0.0;
        // The 16 equals what ballast earns for excessive_buoyancy alone in the debug test below,
        // so the lift need neither adds to it nor takes from it here.
        QTest::addRow("ballast with lift need and too much lift")
            << edited(ing("calcium_carbonate", "Chalk"), [](Ingredient &i) { i.density.set(0.9); })
            << QStringList{"weak_lift", "excessive_buoyancy"} << 0 << false << 16.0;
        QTest::addRow("a heavy binder without lift")
            << edited(ing("a", "Albumin", "binder"), [](Ingredient &i) { i.density.set(0.8); })
            << QStringList{"buoyancy"} << 0 << false << -24.0;
        // The explicit factor of 0.3 lifts the penalty but earns nothing in its place, so the
        // score is 0 and not positive.
        QTest::addRow("an explicitly buoyant binder escapes the binder penalty")
            << edited(ing("a", "Light binder", "binder"),
                      [](Ingredient &i) { i.buoyancyFactor = 0.3; i.buoyancyFactorExplicit = true; })
            << QStringList{"weak_lift"} << 0 << false << 0.0;
        // Same cork and profile as the 16-point row; only the goal differs, which ties the bonus
        // to the lift need.
        QTest::addRow("no lift need and no direction key leave cork alone") << cork << QStringList{"attraction"} << 0
                                                                            << false << 0.0;
    }
    // The decided flag is checked first because it selects which of the two numbers is compared; a
    // wrong flag ends the row before the score is read.
    void ladder()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(QStringList, goalKeys);
        QFETCH(int, profile);
        QFETCH(double, score);
        const HookbaitLadderResult result = hookbaitCandidateLadder(ingredient, goals(goalKeys), profile);
        QTEST(result.decided, "decided");
        QVN_COMPARE_NEAR(result.decided ? result.priority : result.ladderScore, score, 1e-9);
    }

    void liftNeed_data()
    {
        QTest::addColumn<QStringList>("goalKeys");
        QTest::addColumn<bool>("needsLift");
        QTest::addRow("weak lift") << QStringList{"weak_lift"} << true;
        QTest::addRow("buoyancy alone") << QStringList{"buoyancy"} << true;
        // The plain buoyancy key gives way once a direction problem is present, since that problem
        // may call for less lift rather than more.
        QTest::addRow("buoyancy with a direction problem") << QStringList{"buoyancy", "unstable_buoyancy"} << false;
        QTest::addRow("none") << QStringList{} << false;
    }
    void liftNeed()
    {
        QFETCH(QStringList, goalKeys);
        QTEST(hookbaitCandidateLadder(ing("x", "X"), goals(goalKeys), 0).needsLift, "needsLift");
    }

    // The first half expects silence and so relies on neither switch being set when the test
    // starts. Its capture ends with the block, which keeps the second capture's line counts to the
    // second pair of calls.
    void debugLinesFollowTheirSwitches()
    {
        // Only the flag is set and the factor keeps its default, which the log shows as 0.000.
        const Ingredient explicitZero = edited(ing("e", "Explicit"), [](Ingredient &i) { i.buoyancyFactorExplicit = true; });
        const Ingredient ballast = ing("shell_powder", "Shell");
        {
            LogCapture log("qvn.optimizer");
            hookbaitCandidateLadder(explicitZero, goals({"weak_lift"}), 0);
            hookbaitCandidateLadder(ballast, goals({"excessive_buoyancy"}), 0);
            QVERIFY(log.linesContaining("[HOOKBAIT_D3_BONUS_GATE]").isEmpty());
            QVERIFY(log.linesContaining("[BUOYANCY_DIRECTION_RELEVANCE]").isEmpty());
        }
        // Set at all is on, whatever the value.
        const ScopedSwitch gateSwitch("QVN_DEBUG_HOOKBAIT_D3", "");
        const ScopedSwitch directionSwitch("QVN_DEBUG_BUOYANCY_DIRECTION", "0");
        LogCapture log("qvn.optimizer");
        hookbaitCandidateLadder(explicitZero, goals({"weak_lift"}), 0);
        hookbaitCandidateLadder(ballast, goals({"excessive_buoyancy"}), 0);
        const QStringList gate = log.linesContaining("[HOOKBAIT_D3_BONUS_GATE]");
        // Two calls but one line: the gate logs for the weak_lift call and not for the other. The
        // size check also guards constFirst, which needs a non-empty list.
        QCOMPARE(gate.size(), 1);
        // An explicit factor of zero does not suppress the bonus, unlike the 0.3 in the table
        // above; fallback is 0 as well because this ingredient has no lift token.
        QVERIFY2(gate.constFirst().contains("explicitBuoyancy=1 buoyancyFactor=0.000 suppressed=0 fallback=0"),
                 qPrintable(gate.constFirst()));
        const QStringList direction = log.linesContaining("[BUOYANCY_DIRECTION_RELEVANCE]");
        QCOMPARE(direction.size(), 1);
        // The ingredient sets no density, so the 0.600 is a default filled in for it. Only
        // fragments are compared, leaving the rest of the line free to change.
        QVERIFY2(direction.constFirst().contains("problem=excessive_buoyancy") &&
                     direction.constFirst().contains("density=0.600 support=ballast adjust=16.0"),
                 qPrintable(direction.constFirst()));
    }
};

QTEST_GUILESS_MAIN(TestHookbaitLadder)
#include "TestHookbaitLadder.moc"
