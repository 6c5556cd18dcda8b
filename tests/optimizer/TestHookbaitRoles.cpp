/*
 * Checks how an ingredient's id, name, tags and buoyancy figures are turned into roles, and how
 * those roles are scored against buoyancy goals. Token matching comes first because role rows lean
 * on it; the role predicates are then tested side by side, followed by buoyancyIssueReasons, which
 * returns a number and writes a reason word through a reference. The last table covers the sorting
 * into dry, liquid and flavour. Ingredients are built by local helpers, so fields a row does not
 * mention keep their defaults.
 */
#include "core/IngredientFieldRules.h"
#include "core/Ingredient.h"
#include "optimizer/HookbaitRoles.h"

#include <QTest>

Q_DECLARE_METATYPE(Ingredient)

namespace {

// The third argument fills functionalTags and the fourth intelligenceTags, so a row can show which
// of the two a match came from.
Ingredient ing(const QString &id, const QString &name, const QString &functionalTags = QString(),
               const QString &tags = QString())
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.functionalTags = functionalTags;
    i.intelligenceTags = tags;
    return i;
}

// A negative density means none is given and leaves the field unset, which is not the same as
// zero: 0.0 would be stored.
Ingredient withBuoyancy(Ingredient i, double factor, bool explicitFactor, double density = -1.0)
{
    i.buoyancyFactor = factor;
    i.buoyancyFactorExplicit = explicitFactor;
    if (density >= 0.0)
        i.density.set(density);
    return i;
}

QSet<QString> goals(const QStringList &keys)
{
    return QSet<QString>(keys.begin(), keys.end());
}

} // namespace

class TestHookbaitRoles : public QObject
{
    Q_OBJECT
private slots:
    void tokens()
    {
        const Ingredient popup = ing("p", "Pop base", "Pop-Up, Base");
        // Tags are split at commas, trimmed and lower-cased, while the hyphen stays part of the
        // token.
        QCOMPARE(ingredientTokens(popup), (QStringList{"pop-up", "base"}));
        QVERIFY(hasLiftMaterialToken(popup));
        // The token asked for is trimmed and lower-cased too. A blank one matches nothing, and
        // neither does an empty list.
        QVERIFY(hasIngredientToken(popup, "  Base "));
        QVERIFY(!hasIngredientToken(popup, "  "));
        QVERIFY(!hasAnyIngredientToken(popup, {}));

        // These tags sit in intelligenceTags alone. Whole words count: cork is found in "cork
        // granules", but the underscored form is not, and air is not found inside airball.
        const Ingredient cork = ing("c", "Cork", QString(), "cork granules");
        QVERIFY(hasIngredientToken(cork, "cork"));
        QVERIFY(!hasIngredientToken(cork, "cork_granules"));
        QVERIFY(!hasIngredientToken(ing("a", "Air", "airball"), "air"));
    }

    void roles_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<bool>("weighting");
        QTest::addColumn<bool>("neutral");
        QTest::addColumn<bool>("reinforcement");
        QTest::addColumn<bool>("colour");
        // The id settles it, although a factor of 0.3 and a density of 0.2 both point to something
        // light.
        QTest::addRow("shell powder by id, light") << withBuoyancy(ing("oyster_shell_powder", "Shell"), 0.3, true, 0.2)
                                                   << true << false << false << false;
        // Neither id nor tags help here, so the figures decide. The next row drops the density and
        // loses the role: a negative factor alone is not enough.
        QTest::addRow("negative factor and dense") << withBuoyancy(ing("x", "Dense"), -0.1, false, 0.85)
                                                   << true << false << false << false;
        QTest::addRow("negative factor, density absent") << withBuoyancy(ing("x", "Dense"), -0.1, false)
                                                         << false << false << false << false;
        QTest::addRow("ballast token") << ing("x", "Lead", "ballast") << true << false << false << false;
        QTest::addRow("wafter base") << ing("w", "Wafter mix", "wafter_base") << false << true << false << false;
        QTest::addRow("resin system by id") << ing("hookbait_resin_system", "Resin") << false << false << true << false;
        QTest::addRow("fiber in the tags") << ing("f", "Fibre", "fiber") << false << false << true << false;
        QTest::addRow("glitter by name") << ing("g", "Gold Glitter") << false << false << false << true;
        QTest::addRow("color tag") << ing("d", "Dye", "color") << false << false << false << true;
        QTest::addRow("plain meal") << ing("m", "Fishmeal", "protein") << false << false << false << false;
    }
    // All four predicates run on each row, so a row also proves that its ingredient does not slip
    // into a second role.
    void roles()
    {
        QFETCH(Ingredient, ingredient);
        QTEST(isWeightingAgentIngredient(ingredient), "weighting");
        QTEST(isNeutralBaseIngredient(ingredient), "neutral");
        QTEST(isStabilityReinforcementIngredient(ingredient), "reinforcement");
        QTEST(isColourOrSparkleAdditive(ingredient), "colour");
    }

    void buoyancyReasons_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<QStringList>("goalKeys");
        QTest::addColumn<double>("adjust");
        QTest::addColumn<QString>("reason");
        // Chosen to pull both ways: the id makes it ballast while the factor of 0.6 makes it lift.
        const Ingredient heavyLift = withBuoyancy(ing("calcium_carbonate", "Chalk"), 0.6, true, 0.9);
        // The -2 matches 16 for ballast, as seen in the ladder test's log, less the 18 charged to
        // a microballoon below. The reason still names the ballast.
        QTest::addRow("too much lift, ballast that also lifts") << heavyLift << QStringList{"excessive_buoyancy"}
                                                                << -2.0 << "ballast";
        // Had wafter_too_heavy decided, ballast would be penalised, as the shell powder row shows
        // with -16. The result equals the row above instead.
        QTest::addRow("both groups present: too much lift decides")
            << heavyLift << QStringList{"wafter_too_heavy", "excessive_buoyancy"} << -2.0 << "ballast";
        QTest::addRow("too buoyant wafter, neutral base") << ing("n", "Neutral", "neutral_buoyancy_base")
                                                          << QStringList{"wafter_too_buoyant"} << 14.0 << "neutral";
        QTest::addRow("too much lift, a microballoon") << ing("m", "Micro", "microballoons")
                                                       << QStringList{"excessive_buoyancy"} << -18.0
                                                       << "extreme_lift_penalty";
        // The colour tag takes nothing off here, whereas a colour additive without a role loses 10
        // under unstable_buoyancy below.
        QTest::addRow("heavy wafter, coloured cork keeps 14")
            << ing("c", "Cork", "cork,color") << QStringList{"wafter_too_heavy"} << 14.0 << "moderate_lift";
        // Strong lift helps a heavy wafter, but less than moderate lift does: 6 against the 14 of
        // cork.
        QTest::addRow("heavy wafter, microballoon") << ing("m", "Micro", "microballoons")
                                                    << QStringList{"wafter_too_heavy"} << 6.0 << "extreme_lift_mild";
        QTest::addRow("heavy wafter, ballast") << ing("shell_powder", "Shell") << QStringList{"wafter_too_heavy"}
                                               << -16.0 << "ballast_penalty";
        QTest::addRow("unstable, reinforcement") << ing("pva_fiber_x", "PVA") << QStringList{"unstable_buoyancy"}
                                                 << 12.0 << "stability";
        // An empty reason does not imply a zero adjustment: here -10 comes without a word.
        QTest::addRow("unstable, colour without a role") << ing("g", "Glow powder")
                                                         << QStringList{"unstable_buoyancy"} << -10.0 << "";
        QTest::addRow("unstable, cork") << ing("c", "Cork", "cork") << QStringList{"unstable_buoyancy"} << 4.0
                                        << "cork_mild";
        QTest::addRow("no direction key") << heavyLift << QStringList{"weak_lift", "buoyancy"} << 0.0 << "";
    }
    void buoyancyReasons()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(QStringList, goalKeys);
        // Starts with a leftover value so that a call which forgets to write the reason fails,
        // above all in the rows that expect an empty one.
        QString reason = QStringLiteral("stale");
        const double adjust = buoyancyIssueReasons(ingredient, goals(goalKeys), reason);
        QTEST(adjust, "adjust");
        QTEST(reason, "reason");
        // Works because the one row with weak_lift is also the one without a direction key. A new
        // row mixing the two would need its own expected column.
        QCOMPARE(hasBuoyancyDirectionProblem(goals(goalKeys)), !goalKeys.contains("weak_lift"));
    }

    void liquidKind_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<QString>("kind");
        // Built by hand because ing has no parameter for the flag. The name contains flavour on
        // purpose, to show that the flag is looked at first.
        Ingredient humectant = ing("x", "Strawberry flavour humectant blend");
        humectant.isHumectant = true;
        QTest::addRow("humectant flag beats flavour") << humectant << "liquid";
        QTest::addRow("flavour by name") << ing("x", "Strawberry flavour") << "flavour";
        // The name says nothing about flavour, so the kind can only come from the form word, given
        // here in the other spelling. The lambda is called on the spot to fit the extra step into
        // the row.
        QTest::addRow("flavor by tab") << [] { Ingredient i = ing("x", "Tutti"); readIngredientFormWord(i, QStringLiteral("Flavor")); return i; }()
                                       << "flavour";
        QTest::addRow("glycerine by id") << ing("vegetable_glycerine", "VG") << "liquid";
        QTest::addRow("plain dry") << ing("fishmeal", "Fishmeal", "protein") << "dry";
    }
    void liquidKind()
    {
        QFETCH(Ingredient, ingredient);
        // The kind is compared as its word, so the table needs no enum column and a failure prints
        // readable text.
        QTEST(recipeLineTypeWord(ingredientLiquidKind(ingredient)), "kind");
    }
};

// The class is declared in a .cpp with Q_OBJECT, so its moc output has to be included after it.
// The guiless main suffices, as no test here needs a GUI.
QTEST_GUILESS_MAIN(TestHookbaitRoles)
#include "TestHookbaitRoles.moc"
