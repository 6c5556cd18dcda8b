/*
 * Drives an InsightsWorkbench without widgets and checks when it analyses a recipe, with which
 * inputs, and what it shows afterwards. Most tests build a CountingWorkbench, make the view
 * visible and push lists or move the selection, then read the outcome from the display state, the
 * refresh counter, the dirty flag and signal spies. Order matters: what arrives while the view is
 * hidden or startup hydration is active is only kept and marked dirty, and is analysed once the
 * view shows or a deferred update runs. Some tests leave the workbench out and call
 * installInsightsRecipeList or goalSelectorModel directly.
 */
#include "workbench/insights/InsightsWorkbench.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/metrics/GoalProfile.h"
#include "workbench/insights/recipe/InsightsRecipeList.h"
#include "core/ReferenceProfile.h"
#include "session/AppSession.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include "support/InsightsWorkbenchOverSession.h"

#include <QtTest>

namespace {

// The type text goes through baitTypeFromText here, so the workbench receives a BaitType and not
// the spelling a test passed. An empty id stands for a recipe that arrives without a session id.
Recipe makeRecipe(const QString &name, const QString &type = QStringLiteral("boilie"), const QString &id = QString())
{
    Recipe recipe;
    recipe.name = name;
    recipe.baitType = baitTypeFromText(type);
    recipe.runtimeSessionId = id;
    // One dry line at 1000 g per kg, linked by the id "fm". Tests that install a catalog give
    // their fishmeal the same id, and the drift test calculates with the 1000.
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 1000.0, QStringLiteral("fm")}};
    return recipe;
}

/** A workbench whose analysis and advice only record what they were given. */
struct CountingWorkbench
{
    // Has to be declared before the reference below, which binds to a member of this object:
    // members are initialised in declaration order.
    InsightsWorkbenchOverSession over;
    InsightsWorkbench &workbench = over.workbench;
    // Stays empty. The workbench holds its address, so the list has to live as long as refreshes
    // can run.
    QList<InventoryIngredientRow> rows;
    QList<Recipe> analysed;
    QList<InsightConfig> configs;

    CountingWorkbench()
    {
        // The lambda captures this and appends to the lists of the fixture it was created in, so a
        // fixture has to stay where it was built. The returned insight is empty; tests that need
        // content in it install their own analyzer.
        workbench.setAnalyzer([this](const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                     const InsightConfig &config) {
            analysed.append(recipe);
            configs.append(config);
            return RecipeCompositionInsight();
        });
        // Answers with empty advice and records nothing; only the analyzer's calls are counted.
        workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                      const RecipeCompositionInsight &, const InsightConfig &) {
            return RecipeImprovementAdvice();
        });
        // An empty list is enough for an analysis to run. A null pointer would stop it, as
        // invalidIndexLogs shows.
        workbench.setInventoryRows(&rows);
    }
};

// Reduces the selector to its labels in display order, so content and order are compared in one
// step.
QStringList goalLabels(const GoalSelectorModel &model)
{
    QStringList labels;
    for (const GoalSelectorItem &item : model.items)
        labels.append(item.label);
    return labels;
}

} // namespace

// The slots share no members, so no workbench state passes from one test to the next. Qt Test
// calls a slot ending in _data before its namesake and then runs the namesake once per row.
class TestInsightsWorkbench : public QObject
{
    Q_OBJECT

private slots:
    void hiddenListsRefreshOnceWhenShown();
    void hydrationDefersUntilShown();
    void visibleListRefreshesAtOnce();
    void emptyListRunsNothing();
    void selectionFollowsSessionId_data();
    void selectionFollowsSessionId();
    void sessionIdsCarryOverByNameAndType();
    void eggLiquid_data();
    void eggLiquid();
    void amountDisplayModeMarksDirtyOnlyOnChange();
    void hidingRaisesFlagsAndAdvancesGenerations();
    void invalidIndexLogs();
    void popupIsAnalysedAsPopup();
    void analysisRequestCarriesInputs();
    void refreshPreparesTheCatalogOncePerRevision();
    void characterNamesFollowTheCatalogAndTheLanguage();
    void analysisReadsTheSessionAsEachListArrives();
    void labNoticeFollowsPrefix_data();
    void labNoticeFollowsPrefix();
    void goalSelectorItems_data();
    void goalSelectorItems();
    void choosingGoalAnnouncesAndRefreshes();
    void selectionMoveResetsBaselinesOnce();
    void selectByKey();
    void breakdownDriftFollowsTheSameRecipe();
    void referencePanelFollowsTheLibrary();
    void workingRecipeKind_data();
    void workingRecipeKind();
    void workingRecipeIgnoresAStaleState();
};

// Lists pushed while hidden are not queued: the second replaces the first, and showing the view
// costs one analysis however many lists came before.
void TestInsightsWorkbench::hiddenListsRefreshOnceWhenShown()
{
    CountingWorkbench fixture;
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("First"))});
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("Second")), makeRecipe(QStringLiteral("Third"))});
    QCOMPARE(fixture.workbench.refreshCount(), 0);
    QVERIFY(fixture.workbench.dirty());

    // Showing the view runs the pending refresh by itself. The first list's recipe is gone by
    // then, so the selection is index 0 of the second list, "Second", and "First" is never
    // analysed.
    fixture.workbench.setViewVisible(true);
    QCOMPARE(fixture.workbench.refreshCount(), 1);
    QCOMPARE(fixture.analysed.size(), 1);
    QCOMPARE(fixture.analysed.first().name, QStringLiteral("Second"));
    QVERIFY(!fixture.workbench.dirty());
    // Nothing new arrived: a second deferred update does nothing.
    QVERIFY(!fixture.workbench.runDeferredUpdate());
    QCOMPARE(fixture.workbench.refreshCount(), 1);
}

void TestInsightsWorkbench::hydrationDefersUntilShown()
{
    CountingWorkbench fixture;
    // Visible from the start, so hydration is the only thing that can hold the refresh back.
    fixture.workbench.setViewVisible(true);
    fixture.workbench.setStartupHydrationActive(true);
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("A"))});
    // Even an explicit request is held back while hydration is active; the counter stays at 0.
    fixture.workbench.updateInsights();
    QCOMPARE(fixture.workbench.refreshCount(), 0);
    // Ending hydration marks the workbench dirty but leaves the refresh pending. It takes
    // runDeferredUpdate(), which returns true when it had work to do, to run it.
    fixture.workbench.setStartupHydrationActive(false);
    QVERIFY(fixture.workbench.dirty());
    QVERIFY(fixture.workbench.runDeferredUpdate());
    QCOMPARE(fixture.workbench.refreshCount(), 1);
    // Ending hydration again is no change and marks nothing.
    fixture.workbench.setStartupHydrationActive(false);
    QVERIFY(!fixture.workbench.dirty());
}

void TestInsightsWorkbench::visibleListRefreshesAtOnce()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    // Attached after the view is shown, so the spy counts only what the lists and selections below
    // cause.
    QSignalSpy states(&fixture.workbench, &InsightsWorkbench::displayStateChanged);
    // Two recipes arrive but one state is announced, because only the selected recipe, the first,
    // is analysed.
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("A")), makeRecipe(QStringLiteral("B"))});
    QCOMPARE(states.size(), 1);
    QCOMPARE(fixture.workbench.displayState()->workingCopy.name, QStringLiteral("A"));
    fixture.workbench.selectRecipe(1);
    QCOMPARE(states.size(), 2);
    QCOMPARE(fixture.workbench.displayState()->recipeIndex, 1);
    // Picking the shown recipe again is no change.
    fixture.workbench.selectRecipe(1);
    QCOMPARE(states.size(), 2);
}

void TestInsightsWorkbench::emptyListRunsNothing()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    QSignalSpy lists(&fixture.workbench, &InsightsWorkbench::recipeListChanged);
    // Set by hand so the test can see that an empty list clears the flag. Left dirty, the
    // workbench would keep asking for a refresh that has no recipe to work on.
    fixture.workbench.markDirty();
    fixture.workbench.setRecipes({});
    QCOMPARE(lists.size(), 1);
    // The signal's second argument is the selected index, and -1 means that nothing is selected.
    QCOMPARE(lists.first().at(1).toInt(), -1);
    QVERIFY(!fixture.workbench.dirty());
    QCOMPARE(fixture.workbench.refreshCount(), 0);
    QCOMPARE(fixture.workbench.currentRecipeIndex(), -1);
}

// In the first row "b" is selected at index 1 and sits at index 2 of the new list, so the
// selection has to follow the id and not the position.
void TestInsightsWorkbench::selectionFollowsSessionId_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selectedAfter");

    // Names double as session ids; an id "-" means the recipe arrives without one.
    QTest::addRow("moved recipe stays selected") << QStringList{"a", "b", "c"} << 1 << QStringList{"c", "a", "b"}
                                                 << 2;
    // "c" was selected at index 2 and is gone. The new list has "d" at index 2, so keeping the old
    // index would silently select another recipe; the expected answer is index 0.
    QTest::addRow("removed recipe falls back to the first")
        << QStringList{"a", "b", "c"} << 2 << QStringList{"a", "b", "d"} << 0;
}

void TestInsightsWorkbench::selectionFollowsSessionId()
{
    QFETCH(QStringList, before);
    QFETCH(int, selectedBefore);
    QFETCH(QStringList, after);
    QFETCH(int, selectedAfter);

    // The view is never shown here, so the selection has to be settled as the list arrives and not
    // during a refresh.
    CountingWorkbench fixture;
    QList<Recipe> first;
    for (const QString &id : before)
        first.append(makeRecipe(id.toUpper(), QStringLiteral("boilie"), id));
    fixture.workbench.setRecipes(first);
    fixture.workbench.selectRecipe(selectedBefore);
    QList<Recipe> second;
    for (const QString &id : after)
        second.append(makeRecipe(id.toUpper(), QStringLiteral("boilie"), id));
    fixture.workbench.setRecipes(second);
    QCOMPARE(fixture.workbench.currentRecipeIndex(), selectedAfter);
}

// A recipe that arrives without a session id takes over the id of an earlier recipe with the same
// name and bait type. Each old id is given out once, in list order: the first two twins get id-1
// and id-2, and the third finds none left.
void TestInsightsWorkbench::sessionIdsCarryOverByNameAndType()
{
    // The twins' types are spelled "boilie", "Boilie" and "BOILIE" across the two lists and still
    // match, since the comparison sees the parsed type.
    const QList<Recipe> previous = {makeRecipe(QStringLiteral("Twin"), QStringLiteral("boilie"), QStringLiteral("id-1")),
                                    makeRecipe(QStringLiteral("Twin"), QStringLiteral("Boilie"), QStringLiteral("id-2")),
                                    makeRecipe(QStringLiteral("Other"), QStringLiteral("wafter"), QStringLiteral("id-3"))};
    // "Other" changes from wafter to popup between the lists, so its name alone must not earn it
    // id-3.
    const QList<Recipe> incoming = {makeRecipe(QStringLiteral("Twin"), QStringLiteral("BOILIE")),
                                    makeRecipe(QStringLiteral("Twin"), QStringLiteral("boilie")),
                                    makeRecipe(QStringLiteral("Twin"), QStringLiteral("boilie")),
                                    makeRecipe(QStringLiteral("Other"), QStringLiteral("popup"))};
    const InsightsRecipeListInstall installed = installInsightsRecipeList(previous, incoming, {});
    QCOMPARE(installed.recipes.at(0).runtimeSessionId, QStringLiteral("id-1"));
    QCOMPARE(installed.recipes.at(1).runtimeSessionId, QStringLiteral("id-2"));
    // No unclaimed twin left, and another type is another recipe: new ids.
    for (int i : {2, 3}) {
        const QString id = installed.recipes.at(i).runtimeSessionId;
        QVERIFY2(!id.isEmpty() && !id.startsWith(QLatin1String("id-")), qPrintable(id));
    }
    // The two new ids must also differ from each other, or a selection that follows the id could
    // land on the wrong recipe.
    QVERIFY(installed.recipes.at(2).runtimeSessionId != installed.recipes.at(3).runtimeSessionId);

    // Without a remembered id the index, then the text, decides.
    InsightsSelectionMemory memory;
    // Index 5 lies outside the four incoming recipes, so the remembered text decides and finds
    // "Other" at index 3.
    memory.index = 5;
    memory.text = QStringLiteral("Other");
    QCOMPARE(installInsightsRecipeList({}, incoming, memory).selectedIndex, 3);
    // Index 2 is in range and wins, although the text is still "Other" and would lead to 3.
    memory.index = 2;
    QCOMPARE(installInsightsRecipeList({}, incoming, memory).selectedIndex, 2);
}

// Zero and negative amounts are replaced by 55; a positive amount is kept as given.
void TestInsightsWorkbench::eggLiquid_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");
    QTest::addRow("zero") << 0.0 << 55.0;
    QTest::addRow("negative") << -3.0 << 55.0;
    QTest::addRow("positive") << 42.5 << 42.5;
}

void TestInsightsWorkbench::eggLiquid()
{
    QFETCH(double, given);
    QFETCH(double, stored);
    CountingWorkbench fixture;
    // The settings' egg, read as each list arrives.
    const auto useEgg = [&fixture](double ml) {
        AppSettings settings = fixture.over.session.settings();
        settings.eggLiquidMl = ml;
        fixture.over.session.setSettings(settings);
        fixture.workbench.setRecipes({makeRecipe(QStringLiteral("A"))});
    };
    // A valid 12 goes in first. It shows that a zero or negative amount that follows yields 55 and
    // does not leave the previous value standing.
    useEgg(12.0);
    useEgg(given);
    // The view is still hidden at this point: the egg amount is taken over when the list arrives,
    // without an analysis.
    QCOMPARE(fixture.workbench.eggLiquidMl(), stored);
    fixture.workbench.setViewVisible(true);
    // Now visible, the same list is analysed at once, and its config has to carry the amount the
    // workbench reports.
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("A"))});
    QCOMPARE(fixture.configs.last().eggLiquidMl, stored);
}

void TestInsightsWorkbench::amountDisplayModeMarksDirtyOnlyOnChange()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    // False is the starting mode, so this call changes nothing and must not mark anything.
    fixture.workbench.setAmountDisplayMode(false);
    QVERIFY(!fixture.workbench.dirty());
    // A real change marks the workbench dirty and leaves it so when the call returns. The
    // preservation profile behaves differently: setting it on a visible recipe refreshes at once.
    fixture.workbench.setAmountDisplayMode(true);
    QVERIFY(fixture.workbench.dirty());
    QCOMPARE(fixture.workbench.refreshCount(), 0);
}

// Hiding acts on advice jobs in two ways. The raised flag tells a running job to stop, and the
// advanced generation means that a number taken before hiding no longer matches the current one.
void TestInsightsWorkbench::hidingRaisesFlagsAndAdvancesGenerations()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    const AdviceCancelFlag binding = fixture.workbench.freshBindingAdviceCancel();
    const AdviceCancelFlag solHard = fixture.workbench.freshSolHardAdviceCancel();
    // Read after the flags were handed out, so the +1 expected below counts the hiding alone.
    const quint64 bindingGeneration = fixture.workbench.bindingAdviceGeneration();
    const quint64 solHardGeneration = fixture.workbench.solHardAdviceGeneration();
    fixture.workbench.setViewVisible(false);
    QVERIFY(binding->load());
    QVERIFY(solHard->load());
    QCOMPARE(fixture.workbench.bindingAdviceGeneration(), bindingGeneration + 1);
    QCOMPARE(fixture.workbench.solHardAdviceGeneration(), solHardGeneration + 1);
    // No job of the shown refresh was out: what shows is complete, showing again redoes nothing.
    QVERIFY(!fixture.workbench.dirty());

    // A list pushed while hidden stops running jobs early but moves no generation.
    const AdviceCancelFlag next = fixture.workbench.freshBindingAdviceCancel();
    // A list pushed while hidden raises the flag of the job handed out just before. The generation
    // stays at the value hiding gave it, one above the start and not two.
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("A"))});
    QVERIFY(next->load());
    QCOMPARE(fixture.workbench.bindingAdviceGeneration(), bindingGeneration + 1);
}

void TestInsightsWorkbench::invalidIndexLogs()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    QSignalSpy empty(&fixture.workbench, &InsightsWorkbench::emptyRefresh);
    // Has to exist before the call below, since it can only catch lines written while it is alive.
    LogCapture log("qvn.workbench.insights");
    // No list was ever set, so the index is -1. The refresh logs it, emits emptyRefresh and leaves
    // the counter alone.
    fixture.workbench.updateInsights();
    QCOMPARE(log.linesContaining(QStringLiteral("[UI_RECIPE_ERROR] invalid index=")),
             QStringList{QStringLiteral("[UI_RECIPE_ERROR] invalid index=-1")});
    QCOMPARE(empty.size(), 1);
    QCOMPARE(fixture.workbench.refreshCount(), 0);

    // Without stock rows nothing is analysed either, and nothing is logged as an error.
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("A"))});
    // Taken after the push, because the visible list has already been analysed once. The
    // comparison below then shows that the next update adds nothing.
    const int analysed = fixture.analysed.size();
    fixture.workbench.setInventoryRows(nullptr);
    fixture.workbench.updateInsights();
    QCOMPARE(fixture.analysed.size(), analysed);
    // Two in total: one for the invalid index and one for the absent rows. The list push between
    // them was a normal refresh and emitted none.
    QCOMPARE(empty.size(), 2);
}

void TestInsightsWorkbench::popupIsAnalysedAsPopup()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    // The hyphenated spelling is deliberate: it has to arrive as BaitType::Popup, and the purpose
    // set next gives the workbench something to leave out.
    Recipe popup = makeRecipe(QStringLiteral("Sweet corn"), QStringLiteral("pop-up"));
    popup.usagePurpose = QStringLiteral("Hookbait");
    fixture.workbench.setRecipes({popup});
    QCOMPARE(fixture.analysed.size(), 1);
    QCOMPARE(fixture.analysed.first().baitType, BaitType::Popup);
    QCOMPARE(fixture.workbench.displayState()->baitKind, BaitType::Popup);
    // A pop-up takes no usage purpose into the analysis or the display, even when the recipe
    // stores one. A boilie keeps its purpose, as analysisRequestCarriesInputs checks.
    QVERIFY(fixture.configs.first().usagePurpose.isEmpty());
    QVERIFY(fixture.workbench.displayState()->displayPurpose.isEmpty());
    // The list's copy keeps what the session stored.
    QCOMPARE(fixture.workbench.recipes().first().usagePurpose, QStringLiteral("Hookbait"));

    // A boilie named as a pop-up stays a boilie: the recipe's kind decides, not its name.
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("Pop-Up Special"))});
    QCOMPARE(fixture.analysed.last().baitType, BaitType::Boilie);
    QCOMPARE(fixture.workbench.displayState()->baitKind, BaitType::Boilie);
}

void TestInsightsWorkbench::analysisRequestCarriesInputs()
{
    CountingWorkbench fixture;
    AppSession &session = fixture.over.session;
    // Even an empty catalog gives the session a revision, and the check below expects the config
    // to carry one above zero.
    session.setCatalog({});
    fixture.workbench.setViewVisible(true);
    Recipe boilie = makeRecipe(QStringLiteral("Classic"));
    boilie.usagePurpose = QStringLiteral("Hard hookbait");
    fixture.workbench.setRecipes({boilie});
    // On a visible recipe this refreshes at once, which makes two configs: one from the list and
    // one from the profile. The last is examined because only it carries the 2.
    fixture.workbench.setPreservationProfile(2);
    QCOMPARE(fixture.configs.size(), 2);
    // Its catalog is compared by address below: the config points at the session's own catalog and
    // not at a copy, so it must not be used after the session is gone.
    const InsightConfig config = fixture.configs.last();
    // The session's catalog, revisions and language as they are now.
    QCOMPARE(config.catalog, &session.catalog());
    QVERIFY(config.catalogRevision > 0);
    QCOMPARE(config.catalogRevision, session.catalogRevision());
    QCOMPARE(config.inventoryRevision, session.inventoryRowsFingerprint());
    QCOMPARE(config.language, session.displayLanguage());
    QCOMPARE(config.preservationProfile, 2);
    QCOMPARE(config.usagePurpose, QStringLiteral("Hard hookbait"));
    // The refresh asks the analyzer for a base pass, with binding deferred and advice left out,
    // and the caller tag says so.
    QVERIFY(config.deferBinding);
    QVERIFY(config.omitAdvice);
    QCOMPARE(config.auditCallerTag, QStringLiteral("Insights.Base"));
    QCOMPARE(fixture.workbench.displayState()->displayPurpose, QStringLiteral("Hard hookbait"));
}

void TestInsightsWorkbench::refreshPreparesTheCatalogOncePerRevision()
{
    // A refresh looks every line up in the catalog's preparation of its revision; preparing
    // the whole catalog again inside a refresh costs more than the refresh's own lookups.
    CountingWorkbench fixture;
    Ingredient fishmeal;
    fishmeal.id = QStringLiteral("fm");
    fishmeal.name = QStringLiteral("Fishmeal");
    Ingredient birdfood;
    birdfood.id = QStringLiteral("bf");
    birdfood.name = QStringLiteral("Birdfood");
    fixture.over.session.setCatalog({fishmeal, birdfood});
    const IngredientCatalog &catalog = fixture.over.session.catalog();
    fixture.workbench.setViewVisible(true);
    // The first refresh at this catalog revision happens here, before the first probe, so the one
    // preparation it may need is not counted.
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("First")), makeRecipe(QStringLiteral("Second"))});
    QCOMPARE(fixture.analysed.size(), 1);
    // Each PreparedCatalog takes the next serial number, so two probes reveal how many were made
    // between them. With 10 before and 11 after, 11 - 10 - 1 gives 0; one preparation inside the
    // refresh would make it 12 and the result 1.
    const quint64 before = PreparedCatalog(catalog, 0).serial();
    fixture.workbench.selectRecipe(1);
    const quint64 after = PreparedCatalog(catalog, 0).serial();
    QCOMPARE(fixture.analysed.size(), 2);
    // Shows that the refresh really produced evidence. Without this check a refresh that skipped
    // its lookups would pass as well.
    QVERIFY(fixture.workbench.displayState()->metricEvidence.size() > 0);
    QCOMPARE(after - before - 1, quint64(0));
}

void TestInsightsWorkbench::characterNamesFollowTheCatalogAndTheLanguage()
{
    // The Recipe Character card names ingredients from a table of the whole catalog: made
    // once for a catalog revision and language, and again when either changes.
    CountingWorkbench fixture;
    Ingredient fishmeal;
    fishmeal.id = QStringLiteral("fm");
    fishmeal.name = QStringLiteral("Fishmeal");
    const IngredientCatalog catalog{fishmeal};
    // Catalog, revisions and language are set by hand. No list is pushed in this test, because a
    // list makes the workbench read these inputs from its session again.
    fixture.workbench.setCatalog(&catalog);
    fixture.workbench.setRevisions(7, 11);
    fixture.workbench.setLanguage(displayLanguageOf(QStringLiteral("en")));
    const CharacterIngredientNames first = fixture.workbench.characterIngredientNames();
    QCOMPARE(first->value(QStringLiteral("fm")), QStringLiteral("Fishmeal"));
    // The same pointer, not merely equal content: the second call must hand back the table already
    // built.
    QCOMPARE(fixture.workbench.characterIngredientNames().get(), first.get());

    // The catalog above holds its own copy of the ingredient, so this rename reaches only the one
    // built next.
    fishmeal.name = QStringLiteral("Fish meal LT94");
    const IngredientCatalog renamed{fishmeal};
    fixture.workbench.setCatalog(&renamed);
    // Only the first number, the catalog revision, moves from 7 to 8; the second stays at 11. That
    // is enough to have the names read again.
    fixture.workbench.setRevisions(8, 11);
    QCOMPARE(fixture.workbench.characterIngredientNames()->value(QStringLiteral("fm")),
             QStringLiteral("Fish meal LT94"));

    // Holding on to the old table while asking for the next lets the pointer comparison below tell
    // a new table from a reused one.
    const CharacterIngredientNames english = fixture.workbench.characterIngredientNames();
    // The revision stays at 8, so the language alone has to cause the new table.
    fixture.workbench.setLanguage(displayLanguageOf(QStringLiteral("de")));
    QVERIFY(fixture.workbench.characterIngredientNames().get() != english.get());
}

// Works on a session and a workbench of its own, without the fixture's row list, so that rows,
// catalog, revisions and egg values can only come from the session.
void TestInsightsWorkbench::analysisReadsTheSessionAsEachListArrives()
{
    AppSession session;
    Ingredient fishmeal;
    fishmeal.id = QStringLiteral("fm");
    fishmeal.name = QStringLiteral("Fishmeal");
    session.setCatalog({fishmeal});
    AppSettings settings = session.settings();
    settings.eggLiquidMl = 48.0;
    settings.eggCostPerUnit = 0.4;
    session.setSettings(settings);

    InsightsWorkbench workbench(&session);
    // Keeps the address of the rows the analyzer received, so the check below can tell the
    // session's own list from a copy with equal content.
    const QList<InventoryIngredientRow> *analysedRows = nullptr;
    QList<InsightConfig> configs;
    workbench.setAnalyzer([&](const Recipe &, const QList<InventoryIngredientRow> &rows, const InsightConfig &config) {
        analysedRows = &rows;
        configs.append(config);
        return RecipeCompositionInsight();
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                  const RecipeCompositionInsight &, const InsightConfig &) {
        return RecipeImprovementAdvice();
    });
    // Visible before the list arrives, so hydration is the only reason for the missing analysis.
    workbench.setViewVisible(true);
    // The session has not run its load steps: a list that arrives meanwhile is kept, not analysed.
    workbench.setRecipes({makeRecipe(QStringLiteral("Classic"))});
    QVERIFY(workbench.startupHydrationActive());
    QCOMPARE(configs.size(), 0);
    // What the session's last load step does; this session is never loaded.
    workbench.setStartupHydrationActive(false);
    // Ending hydration only marks the work as pending, so the test runs it explicitly to get the
    // single analysis counted next.
    workbench.runDeferredUpdate();
    QCOMPARE(configs.size(), 1);
    QCOMPARE(configs.last().catalog, &session.catalog());
    QCOMPARE(configs.last().catalogRevision, session.catalogRevision());
    QCOMPARE(configs.last().inventoryRevision, session.inventoryRowsFingerprint());
    QCOMPARE(analysedRows, &session.inventoryRows());
    QCOMPARE(workbench.eggLiquidMl(), 48.0);
    QCOMPARE(workbench.eggCostPerUnit(), 0.4);
    // Compared by address: the workbench uses the session's cache and keeps no separate one.
    QCOMPARE(workbench.sharedCharacterCache(), &session.characterCache());

    // The session changes; the next list the window hands on is analysed with it.
    const quint64 before = session.catalogRevision();
    // Setting a catalog raises the session's revision. Nothing is passed to the workbench yet; it
    // picks up the change with the next list.
    session.setCatalog({fishmeal, fishmeal});
    settings.eggLiquidMl = 60.0;
    session.setSettings(settings);
    workbench.setRecipes({makeRecipe(QStringLiteral("Classic"))});
    QVERIFY(!configs.isEmpty());
    // Only a higher revision is required, not a particular step, so the test does not depend on
    // how far one change moves the number.
    QVERIFY2(configs.last().catalogRevision > before,
             qPrintable(QStringLiteral("%1 after %2").arg(configs.last().catalogRevision).arg(before)));
    QCOMPARE(workbench.eggLiquidMl(), 60.0);
}

// The prefix is matched with its case: "[Lab] Krill" is a lab recipe, "[lab] Krill" an ordinary
// name.
void TestInsightsWorkbench::labNoticeFollowsPrefix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("lab");
    QTest::addRow("lab recipe") << "[Lab] Krill" << true;
    QTest::addRow("lower-case prefix") << "[lab] Krill" << false;
}

void TestInsightsWorkbench::labNoticeFollowsPrefix()
{
    QFETCH(QString, name);
    QFETCH(bool, lab);
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    fixture.workbench.setRecipes({makeRecipe(name)});
    QCOMPARE(fixture.workbench.displayState()->labRecipe, lab);
    // The notice has text exactly when the recipe counts as a lab recipe, so flag and text cannot
    // drift apart.
    QCOMPARE(fixture.workbench.displayState()->labNotice.isEmpty(), !lab);
}

void TestInsightsWorkbench::goalSelectorItems_data()
{
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("legacyIndex");
    QTest::addColumn<QString>("toolTipStart");

    // The fixed entries in display order. A goal outside this list gets an extra entry at index 1,
    // right after "None", so the stored goal stays visible and selected while the others move down
    // by one.
    const QStringList regular = {"None", "Balanced", "Attraction", "Digestibility", "Structural Robustness",
                                 "Hardness"};
    QStringList legacy = regular;
    legacy.insert(1, QStringLiteral("Legacy: Freezer"));
    QStringList unknown = regular;
    unknown.insert(1, QStringLiteral("Unsupported goal (mystery)"));
    QTest::addRow("legacy freezer") << "legacy_freezer" << legacy << 1 << GoalProfile::legacyIndexOf("legacy_freezer")
                                    << "Legacy Goal Profile";
    QTest::addRow("unknown goal") << "mystery" << unknown << 1 << -1 << "Unsupported Goal Profile";
    // An empty goal selects "None", which has no legacy index and therefore reports -1.
    QTest::addRow("empty goal") << "" << regular << 0 << -1 << "";
    // Blanks around the id are ignored. Hardness sits at position 5 but has legacy index 4, so the
    // two numbers must not be used for one another.
    QTest::addRow("hardness with blanks") << "  hardness " << regular << 5 << 4 << "";
}

void TestInsightsWorkbench::goalSelectorItems()
{
    QFETCH(QString, goal);
    QFETCH(QStringList, labels);
    QFETCH(int, selected);
    QFETCH(int, legacyIndex);
    QFETCH(QString, toolTipStart);
    const GoalSelectorModel model = goalSelectorModel(goal);
    QCOMPARE(goalLabels(model), labels);
    QCOMPARE(model.selected, selected);
    QCOMPARE(model.items.at(selected).legacyIndex, legacyIndex);
    // An empty expectation means that the row makes no claim about the tooltip, not that the
    // tooltip has to be empty.
    if (!toolTipStart.isEmpty())
        QVERIFY2(model.items.at(selected).toolTip.startsWith(toolTipStart), qPrintable(model.items.at(selected).toolTip));
}

void TestInsightsWorkbench::choosingGoalAnnouncesAndRefreshes()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    Recipe recipe = makeRecipe(QStringLiteral("Freezer mix"));
    recipe.goalProfileId = QStringLiteral("legacy_freezer");
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("Other")), recipe});
    fixture.workbench.selectRecipe(1);
    // Read after the list and the selection have caused their own refreshes, so the +1 below
    // belongs to the chosen goal alone.
    const int refreshes = fixture.workbench.refreshCount();
    QSignalSpy goals(&fixture.workbench, &InsightsWorkbench::goalProfileIdChanged);

    GoalSelectorModel model = fixture.workbench.goalSelector();
    // Six fixed entries plus the legacy one, because the selected recipe stores legacy_freezer.
    QCOMPARE(model.items.size(), 7);
    fixture.workbench.chooseGoal(model.items.at(3)); // Attraction, below the legacy item
    QCOMPARE(goals.size(), 1);
    // The signal carries the recipe's index first and the new goal id second.
    QCOMPARE(goals.first().at(0).toInt(), 1);
    QCOMPARE(goals.first().at(1).toString(), QStringLiteral("attraction"));
    QCOMPARE(fixture.workbench.refreshCount(), refreshes + 1);
    // The model has to be fetched again. The recipe no longer stores the legacy goal, so that
    // entry disappears and the positions after it move up; Attraction goes from 3 to 2.
    model = fixture.workbench.goalSelector();
    QCOMPARE(goalLabels(model).contains(QStringLiteral("Legacy: Freezer")), false);
    QCOMPARE(model.items.at(model.selected).goalId, QStringLiteral("attraction"));

    fixture.workbench.chooseGoal(model.items.at(0)); // None clears the goal
    QCOMPARE(goals.last().at(1).toString(), QString());
    QCOMPARE(fixture.workbench.recipes().at(1).goalProfileId, QString());

    // Without a selection nothing changes.
    fixture.workbench.setRecipes({});
    // The item is a valid one from the earlier model, so the missing selection is the only reason
    // for ignoring it. The spy stays at the two signals from Attraction and None.
    fixture.workbench.chooseGoal(model.items.at(2));
    QCOMPARE(goals.size(), 2);
}

void TestInsightsWorkbench::selectionMoveResetsBaselinesOnce()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("A")), makeRecipe(QStringLiteral("B"))});
    // The first recipe to be shown counts as a move too, since nothing was selected before.
    QVERIFY(fixture.workbench.displayState()->selectionMoved);
    const int resets = fixture.workbench.baselineResetCount();
    // Refreshing the same recipe again is no move. A reset here would discard the baseline that
    // later refreshes compare with.
    fixture.workbench.updateInsights();
    QVERIFY(!fixture.workbench.displayState()->selectionMoved);
    QCOMPARE(fixture.workbench.baselineResetCount(), resets);
    fixture.workbench.selectRecipe(1);
    QVERIFY(fixture.workbench.displayState()->selectionMoved);
    QCOMPARE(fixture.workbench.baselineResetCount(), resets + 1);
}

void TestInsightsWorkbench::selectByKey()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("Alpha"), QStringLiteral("boilie"), QStringLiteral("s-1")),
                                  makeRecipe(QStringLiteral("Beta"), QStringLiteral("boilie"), QStringLiteral("s-2"))});
    QSignalSpy moves(&fixture.workbench, &InsightsWorkbench::selectionChanged);
    // A key of blanks is refused, like an unknown name, and neither disturbs the current
    // selection.
    QVERIFY(!fixture.workbench.selectRecipeByKey(QStringLiteral("   ")));
    QVERIFY(!fixture.workbench.selectRecipeByKey(QStringLiteral("Gamma")));
    QCOMPARE(fixture.workbench.currentRecipeIndex(), 0);
    // The key is trimmed first and then matched against the session id; further down the recipe's
    // name works as well.
    QVERIFY(fixture.workbench.selectRecipeByKey(QStringLiteral(" s-2 ")));
    QCOMPARE(fixture.workbench.currentRecipeIndex(), 1);
    QVERIFY(fixture.workbench.selectRecipeByKey(QStringLiteral("Alpha")));
    QCOMPARE(fixture.workbench.currentRecipeIndex(), 0);
    // One move from 0 to 1 and one back. The two refused keys announced nothing.
    QCOMPARE(moves.size(), 2);
    const int refreshes = fixture.workbench.refreshCount();
    // Choosing the recipe already selected still returns true, as the key was found, but causes no
    // refresh.
    QVERIFY(fixture.workbench.selectRecipeByKey(QStringLiteral("Alpha")));
    QCOMPARE(fixture.workbench.refreshCount(), refreshes);
}

void TestInsightsWorkbench::breakdownDriftFollowsTheSameRecipe()
{
    CountingWorkbench fixture;
    // The nutrition category carries a hundredth of the first line's amount.
    fixture.workbench.setAnalyzer([](const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                     const InsightConfig &) {
        RecipeCompositionInsight insight;
        insight.performanceBreakdown.valid = true;
        insight.performanceBreakdown.generatedAtUtc = QStringLiteral("2026-01-01T00:00:00Z");
        PerformanceContribution row;
        row.categoryId = QStringLiteral("nutrition");
        row.category = QStringLiteral("Nutrition");
        row.contribution = recipe.items.first().gramsPerKg / 100.0;
        insight.performanceBreakdown.contributions = {row};
        return insight;
    });
    fixture.workbench.setViewVisible(true);
    // Both recipes get fixed session ids, so the edited A in the second list is recognised as the
    // same recipe and its earlier breakdown can serve as baseline.
    Recipe a = makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("s-a"));
    const Recipe b = makeRecipe(QStringLiteral("B"), QStringLiteral("boilie"), QStringLiteral("s-b"));
    fixture.workbench.setRecipes({a, b});
    QVERIFY2(!fixture.workbench.displayState()->breakdownDrift.valid, "the first refresh has no baseline");

    // Moves the contribution from 1000 / 100 = 10 to 800 / 100 = 8, so the drift expected below is
    // 8 - 10 = -2.
    a.items.first().gramsPerKg = 800.0;
    fixture.workbench.setRecipes({a, b});
    const PerformanceBreakdownDelta drift = fixture.workbench.displayState()->breakdownDrift;
    QVERIFY(drift.valid);
    QCOMPARE(drift.baselineSource, QStringLiteral("InsightsRefresh"));
    QCOMPARE(drift.baselineGeneratedAtUtc, QStringLiteral("2026-01-01T00:00:00Z"));
    QCOMPARE(drift.rows.size(), 1);
    QCOMPARE(drift.rows.first().contribution, -2.0);

    // Another recipe's breakdown is no baseline.
    fixture.workbench.selectRecipe(1);
    QVERIFY(!fixture.workbench.displayState()->breakdownDrift.valid);
    // Back on A the drift is still invalid: the refresh just before was B's, and A's older
    // breakdown is not brought back as a baseline.
    fixture.workbench.selectRecipe(0);
    QVERIFY(!fixture.workbench.displayState()->breakdownDrift.valid);
}

void TestInsightsWorkbench::referencePanelFollowsTheLibrary()
{
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("firm");
    profile.displayName = QStringLiteral("Firm");
    profile.version = 1;
    ReferenceTargetProperty hardness;
    hardness.propertyId = QStringLiteral("hardness");
    hardness.min = 0.2;
    hardness.max = 0.9;
    profile.targetProperties = {hardness};

    CountingWorkbench fixture;
    // The library is in place before the list arrives, so the first refresh can already resolve
    // the recipe's selection.
    fixture.workbench.setReferenceProfiles({profile});
    fixture.workbench.setViewVisible(true);
    Recipe recipe = makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("s-a"));
    // The recipe stores only a selection made from the profile. Whether that profile can be found
    // is decided against the library, which is why the status can change without touching the
    // recipe.
    recipe.referenceProfileSelection = makeReferenceProfileSelection(profile, ReferenceSelectionSource::UserSelected);
    fixture.workbench.setRecipes({recipe});
    ReferenceProfilePanelInput panel = fixture.workbench.referencePanelInput();
    QCOMPARE(panel.selection.status, ReferenceSelectionStatus::Active);
    QVERIFY(!panel.content.rows.isEmpty());
    QVERIFY(!panel.contributions.isEmpty());

    // Removed from the library: the panel says the profile is missing and evaluates nothing.
    fixture.workbench.setReferenceProfiles({});
    fixture.workbench.updateInsights();
    panel = fixture.workbench.referencePanelInput();
    // The recipe still names "firm", so the status is MissingProfile and not that of a recipe
    // without a selection.
    QCOMPARE(panel.selection.status, ReferenceSelectionStatus::MissingProfile);
    QVERIFY(panel.content.rows.isEmpty());
    QVERIFY(!panel.profile);
}

// The stored type decides the kind and its spelling may vary. A name containing "popup" does not
// override a stored boilie, and an empty type ends up as boilie.
void TestInsightsWorkbench::workingRecipeKind_data()
{
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<BaitType>("expected");
    QTest::addRow("boilie") << QStringLiteral("boilie") << QStringLiteral("Fish") << BaitType::Boilie;
    QTest::addRow("stored pop-up spelling") << QStringLiteral("pop-up") << QStringLiteral("Corn") << BaitType::Popup;
    QTest::addRow("pop_up") << QStringLiteral("pop_up") << QStringLiteral("Corn") << BaitType::Popup;
    QTest::addRow("wafter") << QStringLiteral("wafter") << QStringLiteral("Corn") << BaitType::Wafter;
    QTest::addRow("stored boilie named popup") << QStringLiteral("boilie") << QStringLiteral("Trial popup")
                                               << BaitType::Boilie;
    QTest::addRow("empty type, plain name") << QString() << QStringLiteral("Fish") << BaitType::Boilie;
}

void TestInsightsWorkbench::workingRecipeKind()
{
    QFETCH(QString, storedType);
    QFETCH(QString, name);
    QFETCH(BaitType, expected);
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    // Index 0 is the shown one (read from the state); index 1 was never analysed (settled by the rule).
    fixture.workbench.setRecipes({makeRecipe(name, storedType, QStringLiteral("s-0")),
                                  makeRecipe(name, storedType, QStringLiteral("s-1"))});
    QCOMPARE(fixture.workbench.displayState()->recipeIndex, 0);
    // Both ways of finding the kind have to agree, or a recipe's kind could change merely because
    // it was selected.
    for (int index : {0, 1}) {
        const InsightsWorkingRecipe working = fixture.workbench.workingRecipe(index);
        QCOMPARE(working.kind, expected);
        QCOMPARE(working.recipe.baitType, expected);
    }
    QCOMPARE(fixture.workbench.workingRecipe(0).kind, fixture.workbench.displayState()->baitKind);
}

void TestInsightsWorkbench::workingRecipeIgnoresAStaleState()
{
    CountingWorkbench fixture;
    fixture.workbench.setViewVisible(true);
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("Corn"), QStringLiteral("popup"), QStringLiteral("s"))});
    QCOMPARE(fixture.workbench.workingRecipe(0).kind, BaitType::Popup);
    // Hidden, the list changes the same recipe's type: the state still shows the pop-up, the list does not.
    fixture.workbench.setViewVisible(false);
    // The session id "s" and the name are the same as before, so matching either is not enough to
    // reuse the displayed state; the type has to be compared as well.
    fixture.workbench.setRecipes({makeRecipe(QStringLiteral("Corn"), QStringLiteral("wafter"), QStringLiteral("s"))});
    QCOMPARE(fixture.workbench.displayState()->baitKind, BaitType::Popup);
    const InsightsWorkingRecipe working = fixture.workbench.workingRecipe(0);
    QCOMPARE(working.kind, BaitType::Wafter);
    QCOMPARE(working.recipe.baitType, BaitType::Wafter);
}

// Runs the tests under a QCoreApplication, without a GUI, so they must not create widgets. The
// generated moc code is included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestInsightsWorkbench)
#include "TestInsightsWorkbench.moc"
