/*
 * Checks how knowledge results (detected ingredient relationships, functional systems and the
 * explainability report) get onto a composition insight. Some tests call the input builders and
 * the attach step directly on hand-made insights; others go through the relationship input, the
 * gate that decides whether attachments run, the analysis core and the full entry. Tests that use
 * shipped knowledge depend on the data directory that initTestCase sets before the others run. The
 * simulation scope and the insight cache outlive a single call, so the tests that touch them end
 * the scope or clear the cache themselves.
 */
#include "analysis/insights/CompositionCore.h"
#include "analysis/insights/KnowledgeAttachments.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/knowledge/RelationshipRecipeInput.h"
#include "core/Recipe.h"
#include "platform/InstallDataPath.h"

#include "support/Builders.h"

#include <QTest>

#include <cmath>

using namespace RecipeInsightsService;

namespace {

// A boilie holding both members of a shipped relationship (krill with fishmeal).
Recipe marineBoilie()
{
    // The dry lines add up to 1000 g, so 300 g is 30 % of them. Krill meal has to stay at index 1,
    // because shippedRelationshipDetected removes that index to leave fishmeal without its
    // partner.
    Recipe recipe = TestSupport::makeRecipe({{"lt94_fishmeal", "LT94 fishmeal", "dry", 300.0},
                                             {"krill_meal", "Krill meal", "dry", 100.0},
                                             {"semolina", "Semolina", "dry", 600.0}},
                                            8.0);
    recipe.name = QStringLiteral("Marine boilie");
    recipe.baitType = BaitType::Boilie;
    return recipe;
}

// Returns a pointer into the snapshot's own list, so the snapshot must outlive the result. Null
// means the relationship has no entry at all, which is different from an entry whose state is not
// Active.
const DetectedInteraction *findInteraction(const IngredientRelationshipSnapshot &snapshot, const QString &id)
{
    for (const DetectedInteraction &detected : snapshot.detectedInteractions) {
        if (detected.relationshipId == id)
            return &detected;
    }
    return nullptr;
}

// Both conditions are needed: a run that evaluated relationships and detected none also has an
// empty list, but its evaluated count is above zero.
bool relationshipsDefault(const RecipeCompositionInsight &insight)
{
    return insight.interactionEvidence.detectedInteractions.isEmpty()
        && insight.interactionEvidence.evaluatedRelationshipCount == 0;
}

// The summary is tested without trimming, so even a summary of spaces counts as a change from the
// default here, whereas the attach step treats such a summary as missing.
bool knowledgeDefault(const RecipeCompositionInsight &insight)
{
    return relationshipsDefault(insight) && insight.functionalSystems.systems.isEmpty()
        && insight.explainabilityReport.executiveSummary.isEmpty() && insight.explainabilityReport.statements.isEmpty();
}

} // namespace

class TestKnowledgeAttachments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void majorIngredients_data();
    void majorIngredients();
    void scoresPassedAsTheyAre();
    void profileFlag_data();
    void profileFlag();
    void attachKeepsPresentResults();
    void attachFillsMissingResults_data();
    void attachFillsMissingResults();

    void relationshipInput_data();
    void relationshipInput();
    void attachmentGate_data();
    void attachmentGate();
    void coreAttachments_data();
    void coreAttachments();
    void shippedRelationshipDetected();
    void popupGetsKnowledgeResults();
};

void TestKnowledgeAttachments::initTestCase()
{
    // The test run has to supply this variable. A failed check here ends the run of the class, as
    // Qt Test does not go on to the test functions after initTestCase fails.
    const QString data = qEnvironmentVariable("QVN_TEST_BUILD_DATA_DIR");
    QVERIFY2(!data.isEmpty(), "QVN_TEST_BUILD_DATA_DIR is not set");
    setInstallDataDirOverride(data);
}

void TestKnowledgeAttachments::majorIngredients_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    // Nine names are non-blank, so "i" is the one the limit of eight cuts off. If blank entries
    // used up places, the result would stop at "f" with six names.
    QTest::addRow("twelve entries, three blank: first eight non-blank")
        << QStringList{"a", "", "b", "c", "  ", "d", "e", "f", "\t", "g", "h", "i"}
        << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
    QTest::addRow("fewer than eight")
        << QStringList{"x", "y"} << QStringList{"x", "y"};
    // Spaces matter for deciding whether a name is blank, but the name that is passed on keeps its
    // padding.
    QTest::addRow("names kept as stored") << QStringList{" padded ", "plain"} << QStringList{" padded ", "plain"};
    QTest::addRow("none") << QStringList{} << QStringList{};
}

void TestKnowledgeAttachments::majorIngredients()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    RecipeCompositionInsight insight;
    // Shares fall by one per name (50, 49, 48 and so on), so the order of the list is also the
    // order by share.
    double share = 50.0;
    for (const QString &name : names)
        insight.ingredientShares.append({name, share--});
    const FunctionalSystemAnalysisInput input = functionalSystemInput(Recipe(), insight);
    QCOMPARE(input.contributionNames, expected);
}

void TestKnowledgeAttachments::scoresPassedAsTheyAre()
{
    // A default insight: scores the scorer did not set go in at their defaults
    // (0, not −1), coverages at −1.
    const RecipeCompositionInsight defaults;
    const FunctionalSystemAnalysisInput fromDefaults = functionalSystemInput(Recipe(), defaults);
    // QCOMPARE on doubles is a relative comparison, which against 0.0 passes for an exact zero and
    // not for a tiny remainder.
    QCOMPARE(fromDefaults.bindingScore, 0.0);
    QCOMPARE(fromDefaults.structureScore, 0.0);
    QCOMPARE(fromDefaults.airContentScore, 0.0);
    QCOMPARE(fromDefaults.finishedProteinCoverage01, -1.0);
    QVERIFY(fromDefaults.preservationMetadataLimited);
    QVERIFY(!fromDefaults.shelfLifeEstimate);

    // Distinct values show each score lands in its own member.
    RecipeCompositionInsight insight;
    insight.bindingScore = 0.11;
    insight.solubilityScore = 0.12;
    insight.digestibilityScore = 0.13;
    insight.oilScore = 0.14;
    insight.leakageScore = 0.15;
    insight.porosityScore = 0.16;
    insight.structureScore = 17.0;
    insight.attractionScore = 18.0;
    // This score is read back below as airContentScore, the one value in the list whose member
    // name differs between insight and input.
    insight.buoyancyScore = 19.0;
    insight.finishedProteinCoverage01 = 0.20;
    insight.finishedFatCoverage01 = 0.21;
    Recipe recipe;
    recipe.baitType = BaitType::Popup;
    const FunctionalSystemAnalysisInput input = functionalSystemInput(recipe, insight);
    const QList<double> got{input.bindingScore,  input.solubilityScore, input.digestibilityScore,
                            input.oilScore,      input.leakageScore,    input.porosityScore,
                            input.structureScore, input.attractionScore, input.airContentScore,
                            input.finishedProteinCoverage01, input.finishedFatCoverage01};
    const QList<double> want{0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 17.0, 18.0, 19.0, 0.20, 0.21};
    QCOMPARE(got, want);
    QVERIFY(input.hasBaitType);
    QCOMPARE(input.baitType, BaitType::Popup);
}

void TestKnowledgeAttachments::profileFlag_data()
{
    QTest::addColumn<QString>("profileId");
    // The enum value travels through the table as an int and is cast back in profileFlag.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("usable");

    // The flag needs both a non-blank id and an Active selection. The second and third rows each
    // take away one of the two, and the last takes away both.
    QTest::addRow("selected profile") << "carp_balanced" << int(ReferenceSelectionStatus::Active) << true;
    QTest::addRow("id of spaces") << "   " << int(ReferenceSelectionStatus::Active) << false;
    QTest::addRow("id without selection") << "carp_balanced" << int(ReferenceSelectionStatus::None) << false;
    QTest::addRow("no selection") << "" << int(ReferenceSelectionStatus::None) << false;
}

void TestKnowledgeAttachments::profileFlag()
{
    QFETCH(QString, profileId);
    QFETCH(int, status);
    QFETCH(bool, usable);
    Recipe recipe;
    recipe.name = QStringLiteral("R");
    recipe.baitType = BaitType::Wafter;
    recipe.referenceProfileSelection.profileId = profileId;
    recipe.referenceProfileSelection.status = ReferenceSelectionStatus(status);
    const RecipeCompositionInsight insight;
    const RecipeExplainabilityInput input = explainabilityInput(recipe, insight);
    QCOMPARE(input.referenceProfileUsable, usable);
    // The id is handed on unchanged even when it is not usable, so "   " arrives as three spaces.
    // Whether a profile counts has to be read from the flag, not from the id being non-empty.
    QCOMPARE(input.assignedReferenceProfileId, profileId);
    QCOMPARE(input.recipeName, QStringLiteral("R"));
    QCOMPARE(input.baitType, BaitType::Wafter);
    // The input holds the address of the insight rather than a copy, so the insight must stay
    // alive for as long as the input is used.
    QCOMPARE(input.insight, &insight);
}

void TestKnowledgeAttachments::attachKeepsPresentResults()
{
    RecipeCompositionInsight insight;
    FunctionalSystemResult system;
    // A made-up id and time text mark the result as this test's own; if the systems were composed
    // again, the markers would be gone.
    system.systemId = QStringLiteral("core_filled");
    insight.functionalSystems.systems.append(system);
    insight.functionalSystems.generatedAtUtc = QStringLiteral("core-time");
    // Statements without a summary still make a report.
    insight.explainabilityReport.reportId = QStringLiteral("core-report");
    insight.explainabilityReport.statements.append(RecipeExplainabilityStatement());

    // The recipe has shipped ingredients from which new results could be composed, so unchanged
    // markers show that present results win over composing.
    attachExplainability(insight, marineBoilie());
    QCOMPARE(insight.functionalSystems.systems.size(), 1);
    QCOMPARE(insight.functionalSystems.systems.first().systemId, QStringLiteral("core_filled"));
    QCOMPARE(insight.functionalSystems.generatedAtUtc, QStringLiteral("core-time"));
    QCOMPARE(insight.explainabilityReport.reportId, QStringLiteral("core-report"));
    QCOMPARE(insight.explainabilityReport.statements.size(), 1);
}

void TestKnowledgeAttachments::attachFillsMissingResults_data()
{
    QTest::addColumn<QString>("summary");
    // Both rows stand for a missing report: the summary is judged after trimming, and there are no
    // statements that would make it count as present.
    QTest::addRow("empty summary") << QString();
    QTest::addRow("summary of spaces") << QStringLiteral("   ");
}

void TestKnowledgeAttachments::attachFillsMissingResults()
{
    QFETCH(QString, summary);
    RecipeCompositionInsight insight;
    insight.bindingScore = 0.6;
    insight.structureScore = 70.0;
    // The old id must disappear, which shows that the report is replaced as a whole and not just
    // given a summary.
    insight.explainabilityReport.reportId = QStringLiteral("stale");
    insight.explainabilityReport.executiveSummary = summary;

    attachExplainability(insight, marineBoilie());
    QVERIFY2(!insight.functionalSystems.systems.isEmpty(), "the shipped registry covers systems");
    QVERIFY(insight.explainabilityReport.reportId != QStringLiteral("stale"));
    // Either part is enough, the same rule by which attachKeepsPresentResults has a report with
    // statements and no summary count as present.
    QVERIFY2(!insight.explainabilityReport.executiveSummary.trimmed().isEmpty()
                 || !insight.explainabilityReport.statements.isEmpty(),
             "a composed report");
}

void TestKnowledgeAttachments::relationshipInput_data()
{
    QTest::addColumn<QList<double>>("grams");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("expectedIds");
    QTest::addColumn<QList<double>>("expectedPercent");

    // The lines total 800 g, so 200 g gives 200 / 800 = 25 % and 600 g gives 75 %.
    QTest::addRow("800 g with a 200 g line") << QList<double>{200.0, 600.0} << QStringList{"a", "b"}
                                              << QStringList{"a", "b"} << QList<double>{25.0, 75.0};
    // With a total of zero there is nothing to divide by: the amounts are still listed with their
    // grams, but their percent stays unset.
    QTest::addRow("all lines 0 g: no percents") << QList<double>{0.0, 0.0} << QStringList{"a", "b"}
                                                << QStringList{"a", "b"} << QList<double>{};
    // Lines without an id are dropped from the list but still count in the total: 100 / (100 + 100
    // + 200) = 25 %. Leaving them out of the total would make "c" 100 %.
    QTest::addRow("blank ids left out, trimmed ids kept")
        << QList<double>{100.0, 100.0, 200.0} << QStringList{"  ", " c ", ""} << QStringList{"c"}
        << QList<double>{25.0};
    // The total takes in positive lines, here 100 g, which gives -50 % and 100 %. A signed total
    // of 50 g would give -100 % and 200 % instead.
    QTest::addRow("negative line counts only in the list")
        << QList<double>{-50.0, 100.0} << QStringList{"n", "p"} << QStringList{"n", "p"}
        << QList<double>{-50.0, 100.0};
}

void TestKnowledgeAttachments::relationshipInput()
{
    QFETCH(QList<double>, grams);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, expectedIds);
    QFETCH(QList<double>, expectedPercent);
    Recipe recipe;
    // Each row must give as many ids as grams, since both lists are read with the same index.
    for (qsizetype i = 0; i < grams.size(); ++i) {
        RecipeLine line;
        line.ingredientId = ids.at(i);
        line.name = QStringLiteral("line %1").arg(i);
        line.type = RecipeLineType::Dry;
        line.gramsPerKg = grams.at(i);
        recipe.items.append(line);
    }
    const RelationshipRecipeInput input = RelationshipRecipeInput::fromRecipe(recipe);
    QStringList gotIds;
    QList<double> gotPercent;
    for (const RelationshipIngredientAmount &amount : input.amounts) {
        gotIds << amount.ingredientId;
        QVERIFY(amount.hasGrams);
        if (amount.hasPercent)
            gotPercent << amount.percent;
    }
    QCOMPARE(gotIds, expectedIds);
    // The sizes are compared first because QCOMPARE leaves the function on a mismatch, which keeps
    // the indexes in the loop below within both lists.
    QCOMPARE(gotPercent.size(), expectedPercent.size());
    for (qsizetype i = 0; i < gotPercent.size(); ++i)
        QVERIFY2(std::abs(gotPercent.at(i) - expectedPercent.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("%1 vs %2").arg(gotPercent.at(i)).arg(expectedPercent.at(i))));
}

void TestKnowledgeAttachments::attachmentGate_data()
{
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("runs");

    // The rows follow one rule: force makes the attachments run whatever else is set, and without
    // force either the skip switch or an active simulation stops them.
    QTest::addRow("plain analysis") << false << false << false << true;
    QTest::addRow("skipped") << true << false << false << false;
    QTest::addRow("skipped but forced") << true << true << false << true;
    QTest::addRow("dose-search simulation") << false << false << true << false;
    QTest::addRow("simulation forced") << false << true << true << true;
}

void TestKnowledgeAttachments::attachmentGate()
{
    QFETCH(bool, skip);
    QFETCH(bool, force);
    QFETCH(bool, simulation);
    QFETCH(bool, runs);
    InsightConfig config;
    config.skipPostScore = skip;
    config.forcePostScore = force;
    // The optional lets the scope be opened on a condition and still live after the if block; a
    // plain local inside that block would end at its closing brace.
    std::optional<RecommendationSimulationScope> scope;
    if (simulation)
        scope.emplace();
    QCOMPARE(recommendationSimulationActive(), simulation);
    QCOMPARE(knowledgeAttachmentsRun(config), runs);
    // Ending the scope must lower the flag again. If it stayed up, later analyses would be taken
    // for simulations and would lose their attachments.
    scope.reset();
    QVERIFY(!recommendationSimulationActive());
}

void TestKnowledgeAttachments::coreAttachments_data()
{
    // The analysis attaches its knowledge exactly when the gate lets it run.
    attachmentGate_data();
}

void TestKnowledgeAttachments::coreAttachments()
{
    QFETCH(bool, skip);
    QFETCH(bool, force);
    QFETCH(bool, simulation);
    QFETCH(bool, runs);
    const bool attached = runs;
    InsightConfig config;
    config.skipPostScore = skip;
    config.forcePostScore = force;
    // Stays open until the function returns, by the early return as well, so the analysis below
    // runs inside the simulation.
    std::optional<RecommendationSimulationScope> scope;
    if (simulation)
        scope.emplace();
    // Calls the core without going through analyzeComposition, so the results found here were
    // attached within the core and not by the outer entry.
    const RecipeCompositionInsight insight
        = analyzeCompositionCore(marineBoilie(), {}, config, false, true, false);
    if (!attached) {
        QVERIFY2(knowledgeDefault(insight), "the three knowledge results stay as a default insight has them");
        return;
    }
    // The count of evaluated relationships is checked rather than the detected ones, because it
    // shows that the evaluation ran whatever it found.
    QVERIFY(insight.interactionEvidence.evaluatedRelationshipCount > 0);
    QVERIFY(!insight.functionalSystems.systems.isEmpty());
    QVERIFY(!insight.explainabilityReport.executiveSummary.trimmed().isEmpty());
}

void TestKnowledgeAttachments::shippedRelationshipDetected()
{
    const RecipeCompositionInsight both = analyzeComposition(marineBoilie(), {}, InsightConfig(), false);
    const DetectedInteraction *detected
        = findInteraction(both.interactionEvidence, QStringLiteral("attraction.krill_fishmeal"));
    // This check has to come before the pointer is read: QVERIFY2 leaves the function on failure,
    // so a null result is not dereferenced.
    QVERIFY2(detected, "krill with fishmeal is detected");
    QCOMPARE(detected->activationState, RelationshipActivationState::Active);
    QVERIFY(detected->matchedParticipants.contains(QStringLiteral("krill_meal")));

    Recipe fishmealOnly = marineBoilie();
    // Index 1 is the krill meal, so fishmeal is the one participant left.
    fishmealOnly.items.removeAt(1);
    const RecipeCompositionInsight one = analyzeComposition(fishmealOnly, {}, InsightConfig(), false);
    const DetectedInteraction *partial
        = findInteraction(one.interactionEvidence, QStringLiteral("attraction.krill_fishmeal"));
    // Two outcomes are accepted: no entry for the relationship, or an entry in a state other than
    // Active. The null test comes first so that the state is read from a real entry.
    QVERIFY2(!partial || partial->activationState != RelationshipActivationState::Active,
             "one participant alone does not activate it");
}

void TestKnowledgeAttachments::popupGetsKnowledgeResults()
{
    // The pop-up scorer fills neither; the entry attaches both, on the cached road too.
    Recipe popup = marineBoilie();
    popup.name = QStringLiteral("Marine pop-up");
    popup.baitType = BaitType::Popup;
    // An empty cache makes the first pass compute its result; the second pass can then take the
    // stored one, and must carry the same attachments.
    insightCache().clear();
    for (int pass = 0; pass < 2; ++pass) {
        const RecipeCompositionInsight insight = analyzeComposition(popup, {}, InsightConfig(), true);
        QVERIFY2(!insight.functionalSystems.systems.isEmpty(), qPrintable(QStringLiteral("pass %1").arg(pass)));
        QVERIFY2(!insight.explainabilityReport.executiveSummary.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("pass %1").arg(pass)));
    }
}

// Runs on a QCoreApplication, so no display is needed. The .moc include below has to stay, because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestKnowledgeAttachments)
#include "TestKnowledgeAttachments.moc"
