/*
 * Checks how the advisor explains, for each candidate of an improvement item, why it was or was
 * not chosen. Small helpers make candidates and simulated trials by hand, so no catalog, recipe or
 * analysis is needed. The tests hand these to the two decision builders, one working from a chosen
 * index and the other from a binding search result, and then read the decisions written into the
 * item. Reason codes and English sentences are compared word for word, so rewording an explanation
 * means changing the expected text here too. The last test covers the ordering that puts krill
 * candidates behind the others.
 */
#include "advisor/CandidateDecisionExplanations.h"
#include "core/RecipeImprovementAdvice.h"

#include <QtTest>

namespace {

AdviceTarget target(const QString &name, bool fromInventory, double score = 0.0)
{
    AdviceTarget t;
    t.displayName = name;
    // The key is derived from the name, so "Rice Flour" becomes "rice_flour". The binding tests
    // file trials under this key, so two candidates of one list need different names or they would
    // share a trial.
    t.key = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    t.fromInventory = fromInventory;
    // Stock and catalog origin exclude each other here: a candidate that is not in stock counts as
    // a catalog match.
    t.fromCatalog = !fromInventory;
    t.sourceTag = fromInventory ? QStringLiteral("inventory_match") : QStringLiteral("catalog_match");
    t.score = score;
    return t;
}

MutationTrialResult trialWith(TargetOutcome outcome, int points)
{
    MutationTrialResult trial;
    trial.evaluated = true;
    trial.targetOutcome = outcome;
    trial.targetDeltaPoints = points;
    // The delta is the points as a fraction, so 3 points give 0.03 and both fields agree in sign.
    trial.targetDelta = points / 100.0;
    trial.dose = 20.0;
    // The donor dose and donor id are the same for each trial; bindingDecisionReasons reads
    // exactly these values back from the decision.
    trial.donorDose = 20.0;
    trial.donorId = QStringLiteral("rice_flour");
    return trial;
}

// Shared by the rows of both builders in which egg albumin loses to a casein, which holds the two
// to the same sentence.
const QString kAlbuminNote = QStringLiteral("Egg Albumin is considered here for stronger heat-set structure. It is "
                                            "not treated as a nutritional equivalent to Casein or Calcium "
                                            "Caseinate.");

} // namespace

// QtTest runs each test once per row of the function with the same name plus "_data", so the names
// of a pair must change together. No state is kept between tests: each builds its own item.
class TestCandidateDecisionExplanations : public QObject
{
    Q_OBJECT

private slots:
    void targetDecisionReasons_data();
    void targetDecisionReasons();
    void chosenIndexIsClamped_data();
    void chosenIndexIsClamped();
    void emptyListClearsEarlierDecisions();
    void bindingDecisionReasons_data();
    void bindingDecisionReasons();
    void bindingDecisionsWithoutAChoice();
    void krillTargetsComeLast();
};

void TestCandidateDecisionExplanations::targetDecisionReasons_data()
{
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<bool>("chosenInStock");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<bool>("otherInStock");
    QTest::addColumn<QString>("reasonCode");
    QTest::addColumn<QString>("explanation");
    QTest::addRow("caseinate beside chosen egg albumin")
        << "Egg Albumin" << false << "Calcium Caseinate" << false << "heat_set_vs_nutrition"
        << "Calcium Caseinate was not selected for this structure objective; Egg Albumin was preferred for heat-set "
           "support rather than as a nutritional casein replacement.";
    QTest::addRow("egg albumin beside chosen caseinate")
        << "Calcium Caseinate" << false << "Egg Albumin" << false << "heat_set_vs_nutrition" << kAlbuminNote;
    QTest::addRow("a plain albumin name counts as egg albumin")
        << "Rennet Casein" << false << "Albumin" << true << "heat_set_vs_nutrition" << kAlbuminNote;
    // The counterpart of the row above: "Albumin" alone gets the heat-set note, while "Albumin
    // Powder" falls through to the stock reason, which applies because the chosen casein is in
    // stock.
    QTest::addRow("albumin powder is not egg albumin")
        << "Rennet Casein" << true << "Albumin Powder" << false << "outside_inventory"
        << "Albumin Powder was not preferred because it is outside current inventory.";
    // Being out of stock is a reason only against a chosen candidate that is in stock. With both
    // from the catalog, the ranking decides.
    QTest::addRow("chosen from the catalog never makes outside inventory")
        << "Semolina" << false << "Rice Flour" << false << "lower_ranking"
        << "Rice Flour was evaluated but showed a smaller predicted improvement for the current objective.";
    QTest::addRow("both in stock") << "Semolina" << true << "Rice Flour" << true << "lower_ranking"
                                   << "Rice Flour was evaluated but showed a smaller predicted improvement for the "
                                      "current objective.";
}

void TestCandidateDecisionExplanations::targetDecisionReasons()
{
    QFETCH(QString, chosenName);
    QFETCH(bool, chosenInStock);
    QFETCH(QString, otherName);
    QFETCH(bool, otherInStock);
    QFETCH(QString, reasonCode);
    QFETCH(QString, explanation);
    RecipeImprovementItem item;
    RecipeImprovementAdvisor::buildTargetDecisions(
        item, {target(chosenName, chosenInStock, 900.0), target(otherName, otherInStock, 800.0)}, 0);
    QCOMPARE(item.candidateDecisions.size(), 2);
    const CandidateDecision &chosen = item.candidateDecisions.at(0);
    QVERIFY(chosen.chosen);
    // Reasons explain a rejection, so the chosen candidate carries none.
    QVERIFY(chosen.reasonCode.isEmpty() && chosen.explanation.isEmpty());
    QCOMPARE(chosen.score, 900.0);
    const CandidateDecision &other = item.candidateDecisions.at(1);
    QVERIFY(!other.chosen);
    QCOMPARE(other.reasonCode, reasonCode);
    QCOMPARE(other.explanation, explanation);
    // This builder is given no trials, so the dose stays at -1, which cannot be mistaken for a
    // real amount, and the decision is not marked as evaluated.
    QCOMPARE(other.donorDose, -1.0);
    QVERIFY(!other.evaluated);
}

void TestCandidateDecisionExplanations::chosenIndexIsClamped_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("chosen");
    QTest::addRow("negative picks the first") << -1 << 0;
    QTest::addRow("past the end picks the last") << 7 << 2;
    QTest::addRow("in range") << 1 << 1;
}

void TestCandidateDecisionExplanations::chosenIndexIsClamped()
{
    QFETCH(int, index);
    QFETCH(int, chosen);
    RecipeImprovementItem item;
    // All three scores are equal, so the index alone decides: of three candidates, -1 must choose
    // position 0 and 7 must choose position 2.
    RecipeImprovementAdvisor::buildTargetDecisions(
        item, {target("A", false), target("B", false), target("C", false)}, index);
    QCOMPARE(item.candidateDecisions.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(item.candidateDecisions.at(i).chosen, i == chosen);
}

void TestCandidateDecisionExplanations::emptyListClearsEarlierDecisions()
{
    RecipeImprovementItem item;
    // A leftover decision is planted before each call, because an empty result would prove nothing
    // on a list that was empty already.
    item.candidateDecisions.append(CandidateDecision());
    RecipeImprovementAdvisor::buildTargetDecisions(item, {}, 0);
    QVERIFY(item.candidateDecisions.isEmpty());
    item.candidateDecisions.append(CandidateDecision());
    RecipeImprovementAdvisor::buildBindingCandidateDecisions(item, {}, BindingCandidateSearchResult());
    QVERIFY(item.candidateDecisions.isEmpty());
}

void TestCandidateDecisionExplanations::bindingDecisionReasons_data()
{
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<bool>("otherInStock");
    // The outcome travels as an int, which needs no metatype registration, and is cast back when
    // the trial is made.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("reasonCode");
    QTest::addColumn<QString>("explanation");
    QTest::addRow("wrong direction even in stock")
        << "Rice Flour" << true << int(TargetOutcome::WrongDirection) << -1 << "wrong_direction"
        << "Rice Flour was evaluated but predicted Binding would move in the wrong direction.";
    // The candidate is also out of stock beside a chosen one in stock, yet the weak result is the
    // reason given: a trial's outcome comes before the stock reason.
    QTest::addRow("weak with one point") << "Rice Flour" << false << int(TargetOutcome::WeakImprovement) << 1
                                         << "insufficient_improvement"
                                         << "Rice Flour was evaluated but showed negligible predicted Binding "
                                            "improvement (1).";
    QTest::addRow("no improvement with zero points")
        << "Rice Flour" << false << int(TargetOutcome::NoImprovement) << 0 << "insufficient_improvement"
        << "Rice Flour was evaluated but showed negligible predicted Binding improvement (0).";
    // Three reasons could apply here: wrong direction, out of stock, and egg albumin beside a
    // casein. The expected code shows that the casein comparison comes first.
    QTest::addRow("egg albumin beside chosen casein")
        << "Egg Albumen" << false << int(TargetOutcome::WrongDirection) << -1 << "heat_set_vs_nutrition"
        << kAlbuminNote;
    QTest::addRow("meaningful but smaller, out of stock")
        << "Rice Flour" << false << int(TargetOutcome::MeaningfulImprovement) << 2 << "outside_inventory"
        << "Rice Flour was not preferred because it is outside current inventory.";
}

void TestCandidateDecisionExplanations::bindingDecisionReasons()
{
    QFETCH(QString, otherName);
    QFETCH(bool, otherInStock);
    QFETCH(int, outcome);
    QFETCH(int, points);
    QFETCH(QString, reasonCode);
    QFETCH(QString, explanation);
    // The first candidate is the winner and is in stock, so a row with the other out of stock can
    // reach the stock reason.
    const QList<AdviceTarget> candidates{target("Acid Casein", true), target(otherName, otherInStock)};
    BindingCandidateSearchResult search;
    search.bestIndex = 0;
    search.trialsByCandidate.insert(candidates.at(0).key, trialWith(TargetOutcome::MeaningfulImprovement, 3));
    search.trialsByCandidate.insert(candidates.at(1).key, trialWith(TargetOutcome(outcome), points));

    RecipeImprovementItem item;
    RecipeImprovementAdvisor::buildBindingCandidateDecisions(item, candidates, search);
    QCOMPARE(item.candidateDecisions.size(), 2);
    QVERIFY(item.candidateDecisions.at(0).chosen);
    QCOMPARE(item.candidateDecisions.at(0).targetOutcome, QStringLiteral("MEANINGFUL_TARGET_IMPROVEMENT"));
    const CandidateDecision &other = item.candidateDecisions.at(1);
    QCOMPARE(other.reasonCode, reasonCode);
    QCOMPARE(other.explanation, explanation);
    QVERIFY(other.evaluated);
    QCOMPARE(other.targetDeltaPoints, points);
    QCOMPARE(other.donorDose, 20.0);
    QCOMPARE(other.donorId, QStringLiteral("rice_flour"));
}

void TestCandidateDecisionExplanations::bindingDecisionsWithoutAChoice()
{
    // This pair would give the heat-set reason if either were chosen. The search result is left at
    // its defaults, so there is no winner to compare with and both must fall back to the ranking
    // reason.
    const QList<AdviceTarget> candidates{target("Acid Casein", false), target("Egg Albumen", true)};
    BindingCandidateSearchResult search;
    RecipeImprovementItem item;
    RecipeImprovementAdvisor::buildBindingCandidateDecisions(item, candidates, search);
    QCOMPARE(item.candidateDecisions.size(), 2);
    for (const CandidateDecision &d : std::as_const(item.candidateDecisions)) {
        QVERIFY(!d.chosen);
        QCOMPARE(d.reasonCode, QStringLiteral("lower_ranking"));
        QVERIFY(!d.evaluated);
        QCOMPARE(d.targetOutcome, QStringLiteral("NOT_EVALUABLE"));
        QCOMPARE(d.donorDose, -1.0);
    }
}

void TestCandidateDecisionExplanations::krillTargetsComeLast()
{
    // Krill has the highest score, so sorting by score alone would put it first. The two squids
    // tie at 200 to show that equal scores keep their input order.
    QList<AdviceTarget> targets{target("Krill Meal", false, 500.0), target("Fish Meal", false, 100.0),
                                target("Squid A", false, 200.0), target("Squid B", false, 200.0)};
    orderKrillLast(targets);
    QStringList order;
    for (const AdviceTarget &t : std::as_const(targets))
        order << t.displayName;
    // The parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(order, (QStringList{"Squid A", "Squid B", "Fish Meal", "Krill Meal"}));

    // Only the key names krill here, between an underscore and a hyphen, so the display name alone
    // is not enough to recognise it.
    AdviceTarget byKey = target("Antarctic Meal", false);
    byKey.key = QStringLiteral("antarctic_krill-meal");
    QVERIFY(mentionsKrill(byKey));
    QVERIFY(!mentionsKrill(target("Fish Meal", false)));
}

QTEST_GUILESS_MAIN(TestCandidateDecisionExplanations)
#include "TestCandidateDecisionExplanations.moc"
