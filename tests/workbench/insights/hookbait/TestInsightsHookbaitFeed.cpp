/*
 * Tests the list of feeding boilies and then the insights workbench itself, run over a session
 * with lambdas in place of the real analysis and advice. The workbench tests make the view
 * visible, hand over recipes, change a selection, an opt-in or a recipe, and read the outcome from
 * displayState(). What was recomputed and what was reused is told from recorded caller tags,
 * captured log lines and collected dumps. The settings come before the recipes, because setRecipes
 * already triggers an analysis.
 */
#include "workbench/insights/hookbait/InsightsHookbaitFeed.h"
#include "workbench/insights/InsightsWorkbench.h"

#include "support/HookbaitFixtures.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QJsonDocument>
#include <QJsonObject>
#include "support/InsightsWorkbenchOverSession.h"
#include "support/SessionStock.h"

#include <QtTest>

#include <optional>

namespace {

// The id is the session id by which a recipe is chosen as feed, so names may repeat but ids should
// differ within a test. An empty id gives a recipe that the options list leaves out.
Recipe makeRecipe(const QString &name, const QString &type, const QString &id)
{
    Recipe recipe;
    recipe.name = name;
    recipe.baitType = baitTypeFromText(type);
    recipe.runtimeSessionId = id;
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 1000.0, QStringLiteral("fm")}};
    return recipe;
}

} // namespace

class TestInsightsHookbaitFeed : public QObject
{
    Q_OBJECT

private slots:
    void feedOptions();
    void feedAnalysesByCallerTag();
    void wafterCandidateOptInAndCache();
    void nativeSectionExplanations_data();
    void nativeSectionExplanations();
    void advisorDumpFollowsTheSwitch_data();
    void advisorDumpFollowsTheSwitch();
};

// Seven recipes go in and three options come out. The wafter drops out by its type, the [LAB]
// recipe by its name, one for lack of an id, and w2 because it is the recipe the list is made for.
void TestInsightsHookbaitFeed::feedOptions()
{
    const QList<Recipe> recipes = {makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a1")),
                                   makeRecipe(QStringLiteral("Wafer"), QStringLiteral("wafter"), QStringLiteral("w")),
                                   makeRecipe(QStringLiteral("B"), QStringLiteral("boilie"), QStringLiteral("b")),
                                   makeRecipe(QStringLiteral("[LAB] Test"), QStringLiteral("boilie"), QStringLiteral("l")),
                                   makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a2")),
                                   makeRecipe(QStringLiteral("No id"), QStringLiteral("boilie"), QString()),
                                   makeRecipe(QStringLiteral("Self"), QStringLiteral("boilie"), QStringLiteral("w2"))};
    const QList<InsightsFeedOption> options = insightsFeedBoilieOptions(recipes, QStringLiteral("w2"));
    // Options keep the order of the recipes, so a2 comes after b. The number counts recipes of the
    // same name: the second A is Boilie 2 although it is the third option, and B, whose name is
    // unique, gets none.
    QCOMPARE(options, (QList<InsightsFeedOption>{{"a1", "A (Boilie 1)"}, {"b", "B"}, {"a2", "A (Boilie 2)"}}));
}

// Follows one feeding boilie from being chosen, through a plain refresh and an edit, to its
// removal, and counts how often it is analysed.
void TestInsightsHookbaitFeed::feedAnalysesByCallerTag()
{
    InsightsWorkbenchOverSession over;
    InsightsWorkbench &workbench = over.workbench;
    QList<InventoryIngredientRow> rows;
    QStringList tags;
    // The tag tells the analysis of the shown recipe from that of the feeding boilie, and the list
    // keeps the order of the calls. The result itself can stay empty.
    workbench.setAnalyzer([&tags](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &config) {
        tags.append(config.auditCallerTag);
        return RecipeCompositionInsight();
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &, const RecipeCompositionInsight &,
                                  const InsightConfig &) { return RecipeImprovementAdvice(); });
    workbench.setInventoryRows(&rows);
    workbench.setViewVisible(true);
    const Recipe wafter = makeRecipe(QStringLiteral("Wafter"), QStringLiteral("wafter"), QStringLiteral("w"));
    const Recipe boilie = makeRecipe(QStringLiteral("Feed"), QStringLiteral("boilie"), QStringLiteral("f"));
    workbench.setRecipes({wafter, boilie});
    // The wafter comes first in the list and is the recipe shown. With no feed chosen it is
    // analysed once.
    QCOMPARE(tags, QStringList{QStringLiteral("Insights.Base")});
    QCOMPARE(workbench.displayState()->feedOptions.size(), 1);

    tags.clear();
    workbench.setHookbaitFeedSelection(QStringLiteral("f"));
    // Choosing a feed refreshes everything: the base analysis runs again, followed by one for the
    // boilie, marked by the suffix.
    QCOMPARE(tags, (QStringList{QStringLiteral("Insights.Base"), QStringLiteral("Insights.Base|hookbaitFeed")}));
    QCOMPARE(workbench.displayState()->feedSessionId, QStringLiteral("f"));

    // An unchanged refresh reuses the comparison.
    tags.clear();
    workbench.updateInsights();
    // The base analysis is not reused, so its tag appears again; the missing second tag is what
    // shows that the comparison was kept.
    QCOMPARE(tags, QStringList{QStringLiteral("Insights.Base")});
    QCOMPARE(workbench.feedAnalysisCount(), 1);

    // An edit of the feeding boilie compares again.
    Recipe edited = boilie;
    // The id stays f, so the choice survives the edit. Going from 1000 to 990 changes the content
    // alone, and that must be enough to make the kept comparison stale.
    edited.items[0].gramsPerKg = 990.0;
    tags.clear();
    workbench.setRecipes({wafter, edited});
    // One base analysis and one new comparison.
    QCOMPARE(tags.size(), 2);

    // The chosen boilie leaves the list: the comparison goes with it.
    workbench.setRecipes({wafter});
    QVERIFY(workbench.displayState()->feedSessionId.isEmpty());
    // Bringing back the same boilie with the same id does not restore the choice.
    workbench.setRecipes({wafter, boilie});
    QVERIFY(workbench.displayState()->feedSessionId.isEmpty());
    // Two comparisons over the whole test: one when the feed was chosen, one after the edit.
    QCOMPARE(workbench.feedAnalysisCount(), 2);
}

// Follows the opt-in of one boilie through a change of selection, a refresh and an edit. The cache
// is observed through the log, so the test depends on the texts cache=miss and cache=hit.
void TestInsightsHookbaitFeed::wafterCandidateOptInAndCache()
{
    InsightsWorkbenchOverSession over;
    InsightsWorkbench &workbench = over.workbench;
    QList<InventoryIngredientRow> rows;
    workbench.setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
        return RecipeCompositionInsight();
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &, const RecipeCompositionInsight &,
                                  const InsightConfig &) { return RecipeImprovementAdvice(); });
    workbench.setInventoryRows(&rows);
    workbench.setViewVisible(true);
    const Recipe a = makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a"));
    const Recipe b = makeRecipe(QStringLiteral("B"), QStringLiteral("boilie"), QStringLiteral("b"));
    workbench.setRecipes({a, b});
    // A boilie is eligible from the start, but nothing is computed until the user opts in.
    QVERIFY(workbench.displayState()->wafterCandidateEligible);
    QVERIFY(!workbench.displayState()->wafterCandidateOptIn);
    QVERIFY(!workbench.displayState()->wafterCandidate);

    // Capturing starts before the opt-in, so that its miss is counted.
    LogCapture log("qvn.workbench.insights.wafter");
    // The candidate is there as soon as the call returns; no separate refresh is needed.
    workbench.setWafterCandidateOptIn(true);
    QVERIFY(workbench.displayState()->wafterCandidateOptIn);
    QVERIFY(workbench.displayState()->wafterCandidate.has_value());
    QCOMPARE(log.linesContaining(QStringLiteral("cache=miss")).size(), 1);
    // The choice belongs to A only.
    workbench.selectRecipe(1);
    QVERIFY(!workbench.displayState()->wafterCandidateOptIn);
    // Going back to A brings its opt-in back without setting it again.
    workbench.selectRecipe(0);
    QVERIFY(workbench.displayState()->wafterCandidateOptIn);
    const bool applicable = workbench.displayState()->wafterCandidate->applicable;
    QVERIFY(applicable);
    workbench.updateInsights();
    // An unchanged refresh reuses an applicable reading; one that did not apply is tried again.
    QCOMPARE(log.linesContaining(QStringLiteral("cache=hit")).size(), applicable ? 1 : 0);
    Recipe edited = a;
    edited.items[0].gramsPerKg = 990.0;
    // Taken as a baseline, since the steps above may have logged more than the first miss. The
    // edit must add exactly one.
    const int misses = int(log.linesContaining(QStringLiteral("cache=miss")).size());
    workbench.setRecipes({edited, b});
    QCOMPARE(log.linesContaining(QStringLiteral("cache=miss")).size(), misses + 1);
    // A wafter is no candidate.
    workbench.setRecipes({makeRecipe(QStringLiteral("W"), QStringLiteral("wafter"), QStringLiteral("w"))});
    QVERIFY(!workbench.displayState()->wafterCandidateEligible);
}

// The context is carried as an int and compared as one. The last row expects the same context as
// the first, because it follows from the bait type and not from the presence of results.
void TestInsightsHookbaitFeed::nativeSectionExplanations_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<bool>("withEvidence");
    QTest::addColumn<int>("context");

    QTest::addRow("wafter") << QStringLiteral("wafter") << true << int(HookbaitExplanationContext::NativeWafterCurrent);
    QTest::addRow("pop-up") << QStringLiteral("popup") << true << int(HookbaitExplanationContext::NativePopupCurrent);
    QTest::addRow("wafter without hook-bait results")
        << QStringLiteral("wafter") << false << int(HookbaitExplanationContext::NativeWafterCurrent);
}

// Feeds prepared hook-bait results through the analyzer and checks that the workbench explains
// them, or stays empty when there are none.
void TestInsightsHookbaitFeed::nativeSectionExplanations()
{
    QFETCH(QString, baitType);
    QFETCH(bool, withEvidence);
    QFETCH(int, context);

    const TestSupport::HookbaitCase hookbait =
        baitType == QLatin1String("popup") ? TestSupport::popupCase() : TestSupport::neutralWafterCase();
    // Built for all rows; without evidence its results are simply not attached to the insight.
    const TestSupport::HookbaitChain chain = TestSupport::buildHookbaitChain(hookbait);
    RecipeCompositionInsight analysed = hookbait.insight;
    if (withEvidence) {
        analysed.hookbaitReleaseEvidence = chain.release;
        analysed.hookbaitTargetBalanced = chain.balanced;
        analysed.hookbaitTargetHnv = chain.hnv;
        analysed.hookbaitDualPerformance = chain.dual;
        analysed.hookbaitTimeModel = chain.time;
    }
    InsightsWorkbenchOverSession over;
    InsightsWorkbench &workbench = over.workbench;
    QList<InventoryIngredientRow> rows;
    // The same analyzer serves the shown recipe and the feeding boilie, so it has to tell them
    // apart by bait type.
    workbench.setAnalyzer([&analysed](const Recipe &recipe, const QList<InventoryIngredientRow> &, const InsightConfig &) {
        // The feeding boilie gets a plain analysis; the hook bait its evidence.
        return recipe.baitType == BaitType::Boilie ? RecipeCompositionInsight() : analysed;
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &, const RecipeCompositionInsight &,
                                  const InsightConfig &) { return RecipeImprovementAdvice(); });
    workbench.setInventoryRows(&rows);
    workbench.setViewVisible(true);
    // Keeps the ingredients of the fixture, which the prepared results belong to. The id h keeps
    // it distinct from the feed's f.
    Recipe recipe = hookbait.recipe;
    recipe.name = QStringLiteral("Hook");
    recipe.baitType = baitTypeFromText(baitType);
    recipe.runtimeSessionId = QStringLiteral("h");
    const Recipe feed = makeRecipe(QStringLiteral("Feed"), QStringLiteral("boilie"), QStringLiteral("f"));
    workbench.setRecipes({recipe, feed});

    // Read only until the feed is chosen; the checks after that fetch the display state anew.
    const InsightsDisplayData &shown = *workbench.displayState();
    QCOMPARE(int(shown.hookbaitExplanations.context), context);
    QCOMPARE(shown.hookbaitExplanations.applicable, withEvidence);
    // Without evidence the items and the summary must be empty, not filled with general text.
    QCOMPARE(shown.hookbaitExplanations.items.isEmpty(), !withEvidence);
    QCOMPARE(shown.hookbaitWhySummary.isEmpty(), !withEvidence);
    if (!withEvidence)
        return;
    // Each result of the analysis is among the explained sources.
    for (const QString &source : {chain.release.fingerprint, chain.balanced.fingerprint, chain.hnv.fingerprint,
                                  chain.time.trajectoryFingerprint})
        QVERIFY2(shown.hookbaitExplanations.sources.contains(source), qPrintable(source));
    // Copied as a number before the feed selection changes the state, so that the growth can be
    // measured.
    const qsizetype sourcesAlone = shown.hookbaitExplanations.sources.size();

    // A chosen feeding boilie adds its comparison to what is explained.
    workbench.setHookbaitFeedSelection(QStringLiteral("f"));
    QCOMPARE(workbench.displayState()->feedSessionId, QStringLiteral("f"));
    // Exactly one source more, even though the boilie's own analysis is an empty insight.
    QCOMPARE(workbench.displayState()->hookbaitExplanations.sources.size(), sourcesAlone + 1);
}

void TestInsightsHookbaitFeed::advisorDumpFollowsTheSwitch_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("set");
    QTest::addColumn<bool>("optIn");
    QTest::addColumn<int>("dumps");

    // Two dumps: one from opting in, one from the refresh that follows. Setting the recipes adds
    // none, as the opt-in has not been given yet.
    QTest::addRow("switch 1, opted in") << QByteArray("1") << true << true << 2;
    // The value 0 switches the dump off just as an unset variable does, so being set is not
    // enough.
    QTest::addRow("switch 0") << QByteArray("0") << true << true << 0;
    // The value is not used in this row; the false in the second column selects the unset case.
    QTest::addRow("switch unset") << QByteArray() << false << true << 0;
    QTest::addRow("switch 1, not opted in") << QByteArray("1") << true << false << 0;
}

void TestInsightsHookbaitFeed::advisorDumpFollowsTheSwitch()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, set);
    QFETCH(bool, optIn);
    QFETCH(int, dumps);

    // An optional, so that one of two constructors can be picked and the guard still lasts to the
    // end of the test. Declared before the workbench, it is in place when the workbench is built
    // and is destroyed after it.
    std::optional<ScopedSwitch> scoped;
    if (set)
        scoped.emplace("QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG", value);
    else
        scoped.emplace("QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG");
    InsightsWorkbenchOverSession over;
    InsightsWorkbench &workbench = over.workbench;
    // Three ingredients in stock.
    QList<InventoryIngredientRow> rows(3);
    // Distinct ids and names, so that three rows give three catalog entries, as the count at the
    // end expects.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        rows[i].id = QStringLiteral("stock%1").arg(i);
        rows[i].name = QStringLiteral("Stock %1").arg(i);
        rows[i].form = RecipeLineType::Dry;
    }
    // The stock goes into the session here instead of through setInventoryRows, so the catalog and
    // the inventory count both come from it.
    TestSupport::stockSession(over.session, rows);
    workbench.setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
        return RecipeCompositionInsight();
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &, const RecipeCompositionInsight &,
                                  const InsightConfig &) { return RecipeImprovementAdvice(); });
    QList<QByteArray> written;
    // Collects the dumps in memory, which lets the test count them and parse the last one.
    workbench.setAdvisorDumpWriter([&written](const QByteArray &json) { written.append(json); });
    workbench.setViewVisible(true);
    workbench.setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a"))});
    if (optIn)
        workbench.setWafterCandidateOptIn(true);
    // Every refresh that advises writes the dump again, a cached candidate too.
    workbench.updateInsights();
    QCOMPARE(written.size(), dumps);
    // The rows that expect no dump end here, since last() needs a non-empty list.
    if (written.isEmpty())
        return;
    QJsonParseError error;
    // The last dump is the one written by the plain refresh, so its content is checked rather than
    // that of the opt-in.
    const QJsonObject dump = QJsonDocument::fromJson(written.last(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(dump.value(QStringLiteral("itemIds")).toVariant().toStringList(), QStringList{QStringLiteral("fm")});
    QCOMPARE(dump.value(QStringLiteral("inventoryCount")).toInt(), 3);
    // The session's catalog: the three stocked ingredients.
    QCOMPARE(dump.value(QStringLiteral("catalogCount")).toInt(), 3);
    // Indented, as a person reads it.
    QVERIFY(written.last().contains("\n    \"eggsPerKg\""));
}

QTEST_GUILESS_MAIN(TestInsightsHookbaitFeed)
#include "TestInsightsHookbaitFeed.moc"
