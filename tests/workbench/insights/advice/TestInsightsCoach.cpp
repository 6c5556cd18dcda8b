/*
 * Checks how InsightsCoach turns ranked opportunities into cards, a hint and a list of settled
 * rows, and how long a status set on an opportunity lasts. The coach gets its opportunities from a
 * builder function and is refreshed with a version text. The helpers supply a builder that returns
 * the same numbered opportunities each time, so what changes in view() comes from the statuses or
 * the version. The free functions coachRecipeIdentity, which makes such a version text from a
 * recipe, and coachActionMode are tested as well.
 */
#include "workbench/insights/advice/InsightsCoach.h"

#include "analysis/results/RecipeCompositionInsight.h"

#include <QtTest>

namespace {

/** `count` opportunities "o1" … ranked in order; the first `withoutActions` have no action. */
RecipeCoachState stateWith(int count, int withoutActions = 0)
{
    RecipeCoachState state;
    // Set even when count is 0, which gives a valid state without opportunities, a different case
    // from a coach that was never refreshed.
    state.valid = true;
    // The same text for each build, so two refreshes do not differ in their evidence.
    state.evidenceFingerprint = QStringLiteral("fixed");
    for (int i = 1; i <= count; ++i) {
        RecipeCoachOpportunity o = RecipeCoach::makeOpportunity(QStringLiteral("o%1").arg(i),
                                                                RecipeCoachDomain::StructureHardness,
                                                                QStringLiteral("Opportunity %1").arg(i),
                                                                QString(), QStringLiteral("reason %1").arg(i));
        // With count 2 and withoutActions 1, o1 gets no action and o2 gets all three.
        if (i > withoutActions) {
            // One action more than a card shows, and the order matters: cardLines expects
            // ReviewRecipe as the second button.
            o.actions = {RecipeCoach::makeAction(RecipeCoachActionKind::OpenFunctionalSystems),
                         RecipeCoach::makeAction(RecipeCoachActionKind::ReviewRecipe),
                         RecipeCoach::makeAction(RecipeCoachActionKind::OpenAminoIntelligence)};
        }
        // Written without spaces here; the card's evidence line has to show them as separate
        // words.
        o.sourceNames = {QStringLiteral("PerformanceBreakdown"), QStringLiteral("ControlledAnalysis")};
        state.opportunities.append(o);
    }
    return state;
}

InsightsCoach coachWith(int count, int withoutActions = 0)
{
    InsightsCoach coach;
    // The counts are captured by value because the builder lives on in the returned coach and is
    // needed again on later refreshes.
    coach.setBuilder([count, withoutActions](const RecipeCompositionInsight &, RecipeCoachGoal) {
        return stateWith(count, withoutActions);
    });
    // Tests that want statuses to survive must refresh with this same text; a different one starts
    // afresh.
    coach.refresh(QStringLiteral("version-1"), RecipeCompositionInsight());
    return coach;
}

// The name matches the one in the unchanged identity row. Tests vary the amount through the
// parameter and set other fields on the returned recipe.
Recipe recipeOf(double fishmealGrams)
{
    Recipe recipe;
    recipe.name = QStringLiteral("Base");
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, fishmealGrams, QStringLiteral("fm")}};
    return recipe;
}

} // namespace

class TestInsightsCoach : public QObject
{
    Q_OBJECT

private slots:
    void activeCards_data();
    void activeCards();
    void dismissAndRestore();
    void cardLines();
    void noActionsNoDismiss();
    void newRecipeVersionForgetsStatuses();
    void emptyCoach();
    void identityFollowsContent_data();
    void identityFollowsContent();
    void actionModes_data();
    void actionModes();
};

void TestInsightsCoach::activeCards_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("viewAll");
    // At most three cards are shown, but the hint counts all active ones: 4 gives 3 cards, the
    // number 4 in the hint and a way to view the rest. With 3 nothing is left over, so that stays
    // hidden.
    QTest::newRow("four") << 4 << 3 << "4 active priorities remaining." << true;
    QTest::newRow("three") << 3 << 3 << "3 active priorities remaining." << false;
    // One is the only count here that takes the singular wording.
    QTest::newRow("one") << 1 << 1 << "1 active priority remaining." << false;
}

void TestInsightsCoach::activeCards()
{
    QFETCH(int, count);
    QFETCH(int, cards);
    QFETCH(QString, hint);
    QFETCH(bool, viewAll);
    const InsightsCoachView view = coachWith(count).view();
    QCOMPARE(view.cards.size(), cards);
    QCOMPARE(view.hint, hint);
    QCOMPARE(view.viewAllVisible, viewAll);
    // The cards keep the ranking of the builder, so the first opportunity leads.
    QCOMPARE(view.cards.first().id, QStringLiteral("o1"));
    QVERIFY(view.doneRows.isEmpty());
}

void TestInsightsCoach::dismissAndRestore()
{
    InsightsCoach coach = coachWith(1);
    coach.setStatus(QStringLiteral("o1"), RecipeCoachStatus::Dismissed);
    InsightsCoachView view = coach.view();
    // The opportunity still exists, so the hint counts zero active ones and does not switch to the
    // text for a recipe without suggestions.
    QCOMPARE(view.hint, QStringLiteral("0 active priorities remaining."));
    QVERIFY(view.cards.isEmpty());
    QCOMPARE(view.doneHeader, QStringLiteral("Completed / dismissed (1)"));
    QCOMPARE(view.doneRows.size(), 1);
    QCOMPARE(view.doneRows.first().text, QStringLiteral("Opportunity 1 — Dismissed"));
    QVERIFY(view.doneRows.first().restorable);

    // An applied one is settled too, but cannot be restored from the list.
    InsightsCoach applied = coachWith(2);
    // Of the two opportunities only o2 is settled, so it is the first settled row while o1 stays
    // active.
    applied.setStatus(QStringLiteral("o2"), RecipeCoachStatus::Applied);
    QVERIFY(!applied.view().doneRows.first().restorable);
    QVERIFY(applied.session().appliedIds.contains(QStringLiteral("o2")));

    coach.restore(QStringLiteral("o1"));
    view = coach.view();
    QCOMPARE(view.cards.size(), 1);
    // Only the beginning is compared, as the confidence that follows is not fixed by this test.
    QVERIFY(view.cards.first().statusLine.startsWith(QStringLiteral("Status: Not investigated  |  Confidence: ")));
    QVERIFY(view.doneRows.isEmpty());

    // A status survives a refresh of the same version.
    coach.setStatus(QStringLiteral("o1"), RecipeCoachStatus::Previewed);
    // The builder's opportunities carry no Previewed status, so finding it afterwards means the
    // coach kept it under the unchanged version text.
    coach.refresh(QStringLiteral("version-1"), RecipeCompositionInsight());
    QCOMPARE(coach.state().opportunities.first().status, RecipeCoachStatus::Previewed);
}

void TestInsightsCoach::cardLines()
{
    const InsightsCoachCard card = coachWith(1).view().cards.first();
    QCOMPARE(card.whyNowLine, QStringLiteral("Why now? reason 1"));
    QCOMPARE(card.evidenceLine, QStringLiteral("Evidence: ✓ Performance Breakdown  ✓ Controlled Analysis"));
    // stateWith sets no effect figure, and the line then says so instead of staying empty.
    QCOMPARE(card.effectLine, QStringLiteral("Expected effect not quantified"));
    // Two of the three actions get a button in the card.
    QCOMPARE(card.actions.size(), 2);
    // The card takes the first two actions in builder order, which leaves out
    // OpenAminoIntelligence.
    QCOMPARE(card.actions.at(1).kind, RecipeCoachActionKind::ReviewRecipe);
    QVERIFY(card.dismissible);
}

void TestInsightsCoach::noActionsNoDismiss()
{
    // Gives o1 no action and o2 three. Having an action is what makes a card dismissible.
    const InsightsCoachView view = coachWith(2, 1).view();
    QVERIFY(!view.cards.at(0).dismissible);
    QVERIFY(view.cards.at(0).actions.isEmpty());
    QVERIFY(view.cards.at(1).dismissible);
}

void TestInsightsCoach::newRecipeVersionForgetsStatuses()
{
    // Three opportunities allow three different statuses, among them Applied, which the list
    // itself offers no way to restore.
    InsightsCoach coach = coachWith(3);
    coach.setStatus(QStringLiteral("o1"), RecipeCoachStatus::Dismissed);
    coach.setStatus(QStringLiteral("o2"), RecipeCoachStatus::Applied);
    coach.setStatus(QStringLiteral("o3"), RecipeCoachStatus::Previewed);
    // An amount edit gives a new identity: every status goes.
    coach.refresh(coachRecipeIdentity(recipeOf(250.0)), RecipeCompositionInsight());
    for (const RecipeCoachOpportunity &opportunity : coach.state().opportunities)
        QCOMPARE(opportunity.status, RecipeCoachStatus::NotInvestigated);
    // The applied ids are kept in the session apart from the opportunities, so they need their own
    // check.
    QVERIFY(coach.session().appliedIds.isEmpty());
    QCOMPARE(coach.view().hint, QStringLiteral("3 active priorities remaining."));
}

void TestInsightsCoach::emptyCoach()
{
    // This coach has neither a builder nor a refresh behind it. It must show the same hint as a
    // valid state with zero opportunities.
    InsightsCoach invalid;
    QCOMPARE(invalid.view().hint, QStringLiteral("No coaching suggestions found for this recipe."));
    QVERIFY(!invalid.view().hasOpportunities);
    const InsightsCoachView none = coachWith(0).view();
    QCOMPARE(none.hint, QStringLiteral("No coaching suggestions found for this recipe."));
    QVERIFY(!none.viewAllVisible);
}

void TestInsightsCoach::identityFollowsContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<double>("grams");
    QTest::addColumn<bool>("same");
    QTest::newRow("unchanged") << "Base" << "boilie" << 300.0 << true;
    // Amounts count to three decimals of a gram: 300.0004 equals 300.000 and keeps the identity,
    // while 300.001 changes it.
    QTest::newRow("below the third decimal") << "Base" << "boilie" << 300.0004 << true;
    QTest::newRow("amount") << "Base" << "boilie" << 300.001 << false;
    QTest::newRow("name") << "Base 2" << "boilie" << 300.0 << false;
    QTest::newRow("bait type") << "Base" << "popup" << 300.0 << false;
}

void TestInsightsCoach::identityFollowsContent()
{
    QFETCH(QString, name);
    QFETCH(QString, baitType);
    QFETCH(double, grams);
    QFETCH(bool, same);
    Recipe changed = recipeOf(grams);
    changed.name = name;
    // recipeOf leaves the bait type at its default, so the unchanged row also depends on boilie
    // being read as that default.
    changed.baitType = baitTypeFromText(baitType);
    const QString identity = coachRecipeIdentity(recipeOf(300.0));
    // Rules out an empty identity, which would make the comparison below succeed for any two
    // recipes.
    QCOMPARE(identity.size(), 40);
    QCOMPARE(coachRecipeIdentity(changed) == identity, same);
}

// The mode text is matched with its case. A text that does not match, such as add in lower case or
// an empty one, ends as Remove. The modes travel as int, which spares this test a metatype
// declaration.
void TestInsightsCoach::actionModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("expected");
    QTest::newRow("Add") << "Add" << int(ControlledImpactMode::Add);
    QTest::newRow("Quantity") << "Quantity" << int(ControlledImpactMode::Quantity);
    QTest::newRow("Replace") << "Replace" << int(ControlledImpactMode::Replace);
    QTest::newRow("lower case") << "add" << int(ControlledImpactMode::Remove);
    QTest::newRow("empty") << "" << int(ControlledImpactMode::Remove);
}

void TestInsightsCoach::actionModes()
{
    QFETCH(QString, mode);
    QFETCH(int, expected);
    RecipeCoachAction action = RecipeCoach::makeAction(RecipeCoachActionKind::OpenControlledIngredientAnalysis);
    action.mode = mode;
    QCOMPARE(int(coachActionMode(action)), expected);
}

QTEST_GUILESS_MAIN(TestInsightsCoach)
#include "TestInsightsCoach.moc"
