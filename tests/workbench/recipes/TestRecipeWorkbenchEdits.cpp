/*
 * Exercises the workbench's recipe logic through Qt Test: dry totals, egg source, name lookup,
 * hookbait figures and improvements with their undo. Data-driven cases get their rows from the
 * matching `_data` slot, and each case starts with a fresh session and workbench built by
 * `init()`. The two rename cases build a stocked session of their own instead. The improvement
 * cases share one showcase fixture and follow a fixed order: publish the snapshot, hand the
 * catalog and generation to the workbench, analyse, then plan or apply. An improvement is accepted
 * only while the recipe still matches the content that was analysed.
 */
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/improvements/RecipeImprovements.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include "analysis/ShowcaseFixture.h"
#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "core/AppSettings.h"
#include "catalog/IngredientEditDiff.h"
#include "core/RecipeVersion.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/Builders.h"
#include "support/RecipeWorkbenchOverSession.h"
#include "support/SessionStock.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Built on the first call and kept until the program ends. The improvement cases hand the address
// of its catalog to workbenches, so it has to outlive each of them; a fixture local to a test
// would be gone before `cleanup()` destroys the workbench.
ShowcaseFixture &editsShowcase()
{
    static ShowcaseFixture fixture;
    return fixture;
}

// The egg source cases rely on this line to count as egg powder, so the name must stay one that
// the egg logic recognises. Otherwise rows expecting Mixed or WholeEggPowder would fail.
RecipeLine wholeEggPowder(double grams)
{
    return TestSupport::recipeLine(QStringLiteral("Whole Egg Powder"), grams);
}

// The index is the ingredient's place in the session catalog, not the row's place in the inventory
// list. The rename test stocks indices 3 and 4, which become rows 0 and 1.
InventoryIngredientRow inventoryRow(int index, const QString &id, const QString &name)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.id = id;
    row.name = name;
    row.form = RecipeLineType::Dry;
    return row;
}

// Fish meal is present either way, so with and without powder differ in one line only. Fields not
// set here, such as the egg source mode and the review mark, keep the defaults of RecipeVersion;
// callers set the ones their case depends on.
RecipeVersion versionWith(double eggsPerKg, bool withPowder)
{
    RecipeVersion version;
    version.eggsPerKg = eggsPerKg;
    version.items = {TestSupport::recipeLine(QStringLiteral("Fish Meal"), 500.0)};
    if (withPowder)
        version.items.append(wholeEggPowder(40.0));
    return version;
}

} // namespace

/** The edits and figures the recipes editor asks of the workbench, without any widget. */
class TestRecipeWorkbenchEdits : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dryLineTotal_data();
    void dryLineTotal();
    void eggCountEditInfersTheSource_data();
    void eggCountEditInfersTheSource();
    void eggSourceChoice_data();
    void eggSourceChoice();
    void renamedRowsAreFoundByTheirNewName_data();
    void renamedRowsAreFoundByTheirNewName();
    void catalogNamesReachTheRows();
    void eggSourceFollowsTheEvaluation_data();
    void eggSourceFollowsTheEvaluation();
    void hookbaitPhysicsReadsTheKnowledgeSetHere();
    void improvementBelongsToTheAnalysedContent_data();
    void improvementBelongsToTheAnalysedContent();
    void storedImprovementIsKeptForTheRecipeAfterIt();

private:
    /** A workbench over an empty session of its own, for the cases that stock nothing. */
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared between the folder and the workbench so that implicit destruction, which runs in
    // reverse, also takes the workbench down first, then the session, then the folder.
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

// Runs before each test function and each data row, so no egg source, analysis or undo leaks from
// one row to the next. If the check fails, Qt Test does not run that test body, which would
// otherwise dereference an empty `m_workbench`.
void TestRecipeWorkbenchEdits::init()
{
    QVERIFY(TestSupport::startRecipeWorkbenchOverSession(m_dir, m_session, m_workbench));
}

void TestRecipeWorkbenchEdits::cleanup()
{
    // The workbench goes first because it works over the session, and the folder goes last because
    // destroying a QTemporaryDir deletes it from disk.
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

void TestRecipeWorkbenchEdits::dryLineTotal_data()
{
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<double>("grams");
    QTest::addColumn<bool>("deviates");
    QTest::addColumn<bool>("far");
    using TestSupport::recipeLine;
    // An empty mix is 1000 g short of a kilogram, yet neither flag is expected: with no dry lines
    // there is nothing to warn about.
    QTest::addRow("empty mix") << QList<RecipeLine>{} << 0.0 << false << false;
    QTest::addRow("exactly a kilogram") << QList<RecipeLine>{recipeLine("Fish Meal", 600.0), recipeLine("Semolina", 400.0)}
                                        << 1000.0 << false << false;
    QTest::addRow("rounding of the typed amounts")
        << QList<RecipeLine>{recipeLine("Fish Meal", 600.4), recipeLine("Semolina", 400.0)} << 1000.4 << false << false;
    // Liquids are not part of the dry basis.
    QTest::addRow("liquid lines left out")
        << QList<RecipeLine>{recipeLine("Fish Meal", 1000.0), recipeLine("Salmon Oil", 80.0, QStringLiteral("liquid"))}
        << 1000.0 << false << false;
    // Together with the neighbouring rows this brackets the limits: 0.4 g off is accepted as
    // rounding, 20 g off counts as a deviation, and only the 99599 g excess of the last row is
    // also far.
    QTest::addRow("normalised, not far") << QList<RecipeLine>{recipeLine("Fish Meal", 620.0), recipeLine("Semolina", 400.0)}
                                         << 1020.0 << true << false;
    QTest::addRow("typing slip") << QList<RecipeLine>{recipeLine("Fish Meal", 600.0), recipeLine("Semolina", 99999.0)}
                                 << 100599.0 << true << true;
}

void TestRecipeWorkbenchEdits::dryLineTotal()
{
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(double, grams);
    QFETCH(bool, deviates);
    QFETCH(bool, far);
    const DryLineTotal total = dryLineTotalOf(TestSupport::recipeOf(lines));
    // Compared with a tolerance because sums such as 600.4 + 400.0 are floating-point; the message
    // gives both totals when a row fails.
    QVERIFY2(qAbs(total.grams - grams) < 1e-9, qPrintable(QStringLiteral("%1 g, expected %2 g").arg(total.grams).arg(grams)));
    QCOMPARE(total.deviatesFromKilogram, deviates);
    QCOMPARE(total.farFromKilogram, far);
}

void TestRecipeWorkbenchEdits::eggCountEditInfersTheSource_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("startMode");
    QTest::addColumn<bool>("withPowder");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("review");
    QTest::addColumn<bool>("modeSet");
    // The modes travel through the table as plain integers and are cast back to EggSourceMode in
    // the test, so the enum needs no meta type registration to be a column type.
    const int none = int(EggSourceMode::None);
    const int fresh = int(EggSourceMode::FreshEggs);
    const int powder = int(EggSourceMode::WholeEggPowder);
    const int mixed = int(EggSourceMode::Mixed);
    QTest::addRow("eggs typed: fresh eggs") << false << none << false << 8.0 << fresh << false << false;
    QTest::addRow("eggs beside powder: mixed, to review") << false << powder << true << 8.0 << mixed << true << false;
    QTest::addRow("eggs removed: none") << false << fresh << false << 0.0 << none << false << false;
    // With the count back at 0 and the 40 g powder line still there, Mixed falls back to
    // WholeEggPowder. The row above has no powder either, so it ends at None.
    QTest::addRow("eggs removed beside powder: powder") << false << mixed << true << 0.0 << powder << false << false;
    // The user's own choice is never overwritten by the inference.
    QTest::addRow("chosen source kept") << true << powder << false << 8.0 << powder << false << true;
}

void TestRecipeWorkbenchEdits::eggCountEditInfersTheSource()
{
    QFETCH(bool, chosen);
    QFETCH(int, startMode);
    QFETCH(bool, withPowder);
    QFETCH(double, eggs);
    QFETCH(int, mode);
    QFETCH(bool, review);
    QFETCH(bool, modeSet);
    RecipeVersion version = versionWith(0.0, withPowder);
    version.eggSourceMode = EggSourceMode(startMode);
    version.eggSourceExplicitlySelected = chosen;
    // Both flags start equal and must come out unchanged: an inferred mode may change
    // `eggSourceMode` but must not make the source look like one the user has set.
    version.eggSourceModeSet = chosen;
    version.eggSourceReviewRequired = false;
    // Called on the class, without a workbench: the inference needs nothing beyond the version,
    // its lines and the new count. For example, a powder line plus 8 eggs turns WholeEggPowder
    // into Mixed and raises the review mark.
    RecipeEditor::setVersionEggsPerKg(version, eggs);
    QCOMPARE(version.eggsPerKg, eggs);
    QCOMPARE(int(version.eggSourceMode), mode);
    QCOMPARE(version.eggSourceReviewRequired, review);
    QCOMPARE(version.eggSourceModeSet, modeSet);
    QCOMPARE(version.eggSourceExplicitlySelected, chosen);
}

void TestRecipeWorkbenchEdits::eggSourceChoice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("explicitChoice");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<bool>("withPowder");
    QTest::addColumn<bool>("needsReview");
    QTest::addColumn<bool>("review");
    QTest::addColumn<bool>("eggSystemApart");
    const int none = int(EggSourceMode::None);
    const int fresh = int(EggSourceMode::FreshEggs);
    const int powder = int(EggSourceMode::WholeEggPowder);
    // `needsReview` is the answer for the pairing of mode and content, while `review` is the mark
    // left on the version after applying. They agree for an explicit choice and part only in the
    // last row, where the mode was inferred.
    QTest::addRow("fresh eggs chosen, eggs there") << fresh << true << 8.0 << false << false << false << true;
    QTest::addRow("fresh eggs chosen, none typed") << fresh << true << 0.0 << false << true << true << true;
    // Review is due whenever the chosen source and the content disagree. Here 8 fresh eggs
    // contradict a powder choice and no powder line backs it, whereas the next row has the powder
    // and no eggs, and passes.
    QTest::addRow("powder chosen beside fresh eggs") << powder << true << 8.0 << false << true << true << true;
    QTest::addRow("powder chosen, powder there") << powder << true << 0.0 << true << false << false << true;
    // "None" keeps the mass accounting the recipe had.
    QTest::addRow("none chosen, eggs there") << none << true << 8.0 << false << true << true << false;
    QTest::addRow("none chosen, nothing there") << none << true << 0.0 << false << false << false << false;
    // Not the user's choice: only the mode moves and the stored review mark stays.
    QTest::addRow("inferred fresh eggs, none typed") << fresh << false << 0.0 << false << true << false << false;
}

void TestRecipeWorkbenchEdits::eggSourceChoice()
{
    QFETCH(int, mode);
    QFETCH(bool, explicitChoice);
    QFETCH(double, eggs);
    QFETCH(bool, withPowder);
    QFETCH(bool, needsReview);
    QFETCH(bool, review);
    QFETCH(bool, eggSystemApart);
    RecipeVersion version = versionWith(eggs, withPowder);
    // Starts from the unified accounting so that a switch is visible. Only an explicit choice of a
    // real egg source moves it to BasePlusEggSystem; an explicit None and an inferred mode both
    // leave it alone.
    version.massAccountingMode = MassAccountingMode::LegacyUnified;
    const RecipeWorkbench &workbench = *m_workbench;
    // Asked before the mode is applied, because `applyEggSourceMode` changes the version. The
    // question takes no `explicitChoice`, which is why the inferred row still answers true.
    QCOMPARE(workbench.figures().eggSourceChoiceNeedsReview(version, EggSourceMode(mode)), needsReview);
    workbench.editor().applyEggSourceMode(version, EggSourceMode(mode), explicitChoice);
    QCOMPARE(int(version.eggSourceMode), mode);
    QCOMPARE(version.eggSourceExplicitlySelected, explicitChoice);
    QCOMPARE(version.eggSourceModeSet, explicitChoice);
    // The inferred row expects false here although review would be due. It shows the stored mark
    // being left alone, and so depends on a new RecipeVersion starting without that mark.
    QCOMPARE(version.eggSourceReviewRequired, review);
    QCOMPARE(version.massAccountingMode,
             eggSystemApart ? MassAccountingMode::BasePlusEggSystem : MassAccountingMode::LegacyUnified);
}

void TestRecipeWorkbenchEdits::renamedRowsAreFoundByTheirNewName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("changed");
    QTest::addRow("renamed") << QStringLiteral("Fishmeal LT94") << true;
    // The edit is still submitted, with no change flag set, so this row checks that an edit
    // without a rename leaves both the rows and the lookup intact.
    QTest::addRow("name unchanged") << QStringLiteral("Fish Meal") << false;
}

void TestRecipeWorkbenchEdits::renamedRowsAreFoundByTheirNewName()
{
    QFETCH(QString, name);
    QFETCH(bool, changed);
    QTemporaryDir dir;
    AppSession session;
    session.setDataDirectory(dir.path());
    session.runLoadStep(AppSession::LoadStage::Finish);
    TestSupport::stockSession(session, {inventoryRow(3, QStringLiteral("fish_meal"), QStringLiteral("Fish Meal")),
                                        inventoryRow(4, QStringLiteral("semolina"), QStringLiteral("Semolina"))});
    // Declared after the session, so it is destroyed before it.
    RecipeWorkbench workbench(&session);
    // Looking the name up before the rename matters: any index the workbench keeps has then been
    // used under the old name, and the later checks can catch one that was not brought up to date.
    QVERIFY(workbench.inventoryRowByName(QStringLiteral("Fish Meal")));

    // A rename renames the session's rows in place; they are not rebuilt.
    Ingredient renamed = session.catalog().at(3);
    renamed.name = name;
    // The change flags have to match the edit. NameChanged is passed only when the name really
    // differs, and 0 otherwise.
    QVERIFY(session.editIngredient(3, renamed, changed ? quint32(IngredientEditDiff::NameChanged) : 0u).ok);
    const QString expected = changed ? name : QStringLiteral("Fish Meal");
    QCOMPARE(workbench.inventoryRows().at(0).name, expected);
    // The neighbour at catalog index 4 must keep its name: the rename may reach only the row whose
    // `ingredientIndex` is 3.
    QCOMPARE(workbench.inventoryRows().at(1).name, QStringLiteral("Semolina"));
    // The lookup follows the rows: a stale name index would still find the old name.
    const InventoryIngredientRow *found = workbench.inventoryRowByName(expected);
    QVERIFY(found);
    // Checks the catalog index as well as the name, so a lookup that returned the right name from
    // the wrong row would fail.
    QCOMPARE(found->ingredientIndex, 3);
    if (changed)
        QVERIFY(!workbench.inventoryRowByName(QStringLiteral("Fish Meal")));
}

// Unlike the rename test, which edits one ingredient, this replaces the whole catalog. Rows are
// expected to take their names from the new catalog through their index: row 0 becomes
// "Fischmehl", while row 1, whose entry is unchanged, stays "Own Mix".
void TestRecipeWorkbenchEdits::catalogNamesReachTheRows()
{
    QTemporaryDir dir;
    AppSession session;
    session.setDataDirectory(dir.path());
    session.runLoadStep(AppSession::LoadStage::Finish);
    TestSupport::stockSession(session, {inventoryRow(0, QStringLiteral("fish_meal"), QStringLiteral("Fish Meal")),
                                        inventoryRow(1, QStringLiteral("own_mix"), QStringLiteral("Own Mix"))});
    RecipeWorkbench workbench(&session);
    // As in the rename test, the lookup is used once under the old name so that a stale index
    // would show up after `setCatalog`.
    QVERIFY(workbench.inventoryRowByName(QStringLiteral("Fish Meal")));

    // Another catalog with the same ingredients under other names, as a language's names.
    IngredientCatalog catalog = session.catalog();
    // Only the name differs and the order is kept, since rows refer to ingredients by position in
    // the catalog.
    catalog[0].name = QStringLiteral("Fischmehl");
    session.setCatalog(catalog);
    QCOMPARE(workbench.inventoryRows().at(0).name, QStringLiteral("Fischmehl"));
    QCOMPARE(workbench.inventoryRows().at(1).name, QStringLiteral("Own Mix"));
    QVERIFY(workbench.inventoryRowByName(QStringLiteral("Fischmehl")));
    QVERIFY(!workbench.inventoryRowByName(QStringLiteral("Fish Meal")));
    QVERIFY(workbench.inventoryRowByName(QStringLiteral("Own Mix")));
}

void TestRecipeWorkbenchEdits::eggSourceFollowsTheEvaluation_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("startMode");
    QTest::addColumn<bool>("withPowder");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("review");
    const int none = int(EggSourceMode::None);
    const int fresh = int(EggSourceMode::FreshEggs);
    const int powder = int(EggSourceMode::WholeEggPowder);
    const int mixed = int(EggSourceMode::Mixed);
    // Every case has 8 fresh eggs per kilogram; the review mark starts set.
    QTest::addRow("editable, not chosen: follows") << false << false << none << false << fresh << false;
    QTest::addRow("editable, not chosen, beside powder: mixed to review") << false << false << none << true << mixed << true;
    QTest::addRow("editable, chosen: kept, no review mark") << false << true << powder << false << powder << false;
    // Eggs and powder are both present, which in the editable row above turns None into Mixed.
    // Read-only versions must not be rewritten just by being looked at, so None and the review
    // mark both stay.
    QTest::addRow("locked or inspected: as written") << true << false << none << true << none << true;
}

void TestRecipeWorkbenchEdits::eggSourceFollowsTheEvaluation()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, chosen);
    QFETCH(int, startMode);
    QFETCH(bool, withPowder);
    QFETCH(int, mode);
    QFETCH(bool, review);
    RecipeVersion version = versionWith(8.0, withPowder);
    version.eggSourceMode = EggSourceMode(startMode);
    version.eggSourceExplicitlySelected = chosen;
    // Starting with the mark set lets the rows show it being cleared: 8 eggs without powder infer
    // FreshEggs, which needs no review, and a chosen source loses the mark while its mode is kept.
    version.eggSourceReviewRequired = true;
    // Built from the version's own lines and egg count, so the recipe being evaluated and the
    // version being updated describe the same content.
    const Recipe recipe = TestSupport::recipeOf(version.items, version.eggsPerKg);
    const RecipeWorkbench &workbench = *m_workbench;
    // Works in two directions: it updates `version` in place and returns the state for the editor,
    // which must carry the read-only flag through.
    const EggSourceEditorState state = workbench.figures().followEggSource(version, recipe, readOnly);
    QCOMPARE(state.readOnly, readOnly);
    QCOMPARE(int(version.eggSourceMode), mode);
    QCOMPARE(version.eggSourceReviewRequired, review);
}

// Shows that the figures use the ingredient knowledge given to this workbench. The same recipe and
// context are evaluated before and after the knowledge is set, so any change in the counts comes
// from that alone.
void TestRecipeWorkbenchEdits::hookbaitPhysicsReadsTheKnowledgeSetHere()
{
    Recipe recipe = TestSupport::recipeOf({TestSupport::catalogLine(QStringLiteral("cork_dust"), QStringLiteral("Cork Dust"), 200.0),
                                           TestSupport::catalogLine(QStringLiteral("semolina"), QStringLiteral("Semolina"), 800.0)});
    recipe.baitType = BaitType::Popup;
    HookbaitSetupContext context;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;

    RecipeWorkbench &workbench = *m_workbench;
    const HookbaitSetupSnapshot unknown = workbench.figures().hookbaitPhysics(recipe, context);
    QVERIFY(unknown.isPopup);
    QCOMPARE(unknown.explicitCount, 0);
    // Without knowledge neither of the two lines has an explicit buoyancy factor, so both count as
    // missing.
    QCOMPARE(unknown.missingCount, 2);

    IngredientIntelligence cork;
    // The flag goes with the value, so that a factor that was given can be told apart from the
    // field's default.
    cork.hasBuoyancyFactor = true;
    cork.buoyancyFactor = 0.9;
    IngredientIntelligenceMap intelligence;
    // The key comes from the same helper for a recipe line rather than from a literal id, so the
    // entry is filed under the key for that line. Semolina gets no entry, which moves the counts
    // from 0 explicit and 2 missing to 1 and 1.
    intelligence.insert(hookbaitLineIngredientKey(recipe.items.at(0)), cork);
    workbench.setIngredientIntelligence(&intelligence);
    const HookbaitSetupSnapshot known = workbench.figures().hookbaitPhysics(recipe, context);
    QCOMPARE(known.explicitCount, 1);
    QCOMPARE(known.missingCount, 1);
}

void TestRecipeWorkbenchEdits::improvementBelongsToTheAnalysedContent_data()
{
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<bool>("editedSince");
    QTest::addColumn<bool>("applies");
    QTest::addRow("the analysed recipe") << true << false << true;
    QTest::addRow("edited since the analysis") << true << true << false;
    QTest::addRow("no analysis kept") << false << false << false;
}

void TestRecipeWorkbenchEdits::improvementBelongsToTheAnalysedContent()
{
    QFETCH(bool, analysed);
    QFETCH(bool, editedSince);
    QFETCH(bool, applies);
    // `&&` publishes the snapshot only after a successful load. A failed load ends the test here
    // with the fixture's error text.
    QVERIFY2(editsShowcase().load() && SharedAnalysisDataSnapshot::publish(editsShowcase().snapshot),
             qPrintable(editsShowcase().error));
    RecipeWorkbench &workbench = *m_workbench;
    workbench.setCatalog(&editsShowcase().catalog);
    // Read after publishing, so that the workbench works with the generation of the snapshot just
    // published and not an earlier one.
    workbench.setSnapshotGeneration(SharedAnalysisDataSnapshot::currentGeneration());
    Recipe recipe = showcaseEliteBalancedFishmeal();
    // A copy, not a reference: it keeps the original amount for the comparison at the end.
    const RecipeLine donor = recipe.items.first();
    QVERIFY2(donor.gramsPerKg > 40.0, "the donor must hold the exchanged grams");
    const RecipeImprovementItem exchange = TestSupport::glutenExchange(donor.ingredientId, donor.name);
    RecipeRefreshContext context;
    context.revision = 1;
    context.hasVersion = true;
    // Without this call the workbench holds no analysis to tie the improvement to, and the "no
    // analysis kept" row must be turned down in the same way as an edited recipe.
    if (analysed)
        (void)workbench.refresh(&recipe, RefreshAnalysis, QStringLiteral("test"), context);
    // Changes a line other than the donor. The donor still holds enough grams, so the refusal can
    // only come from the content no longer matching the analysis, even for a 5 g change elsewhere.
    if (editedSince)
        recipe.items[1].gramsPerKg += 5.0;

    const RecommendationMutationPlan plan = workbench.improvements().planImprovement(exchange, recipe);
    QCOMPARE(plan.ready, applies);
    // Applying is tried even when the plan is not ready, since it must refuse by itself and not
    // rely on callers having looked at the plan.
    const RecommendationMutationApplyResult result = workbench.improvements().applyImprovement(exchange, recipe);
    QCOMPARE(result.applied, applies);
    if (applies) {
        const auto gluten = std::find_if(result.after.items.cbegin(), result.after.items.cend(),
                                         [](const RecipeLine &line) { return line.ingredientId == QLatin1String("wheat_gluten"); });
        // Must come before the next line, which dereferences the iterator. The exchange has two
        // sides: the gluten line reaches the suggested amount and the donor line shrinks.
        QVERIFY(gluten != result.after.items.cend());
        QCOMPARE(gluten->gramsPerKg, exchange.suggestedAmount);
        QVERIFY(result.after.items.first().gramsPerKg < donor.gramsPerKg);
    } else {
        // Missing and outdated analyses are reported with the same status, by the plan and by the
        // apply result alike.
        QCOMPARE(int(result.status), int(MutationApplyStatus::StaleRecommendation));
        QCOMPARE(int(plan.planStatus), int(MutationApplyStatus::StaleRecommendation));
    }
}

// Follows one improvement through its whole life on a stored version: analyse, apply, store, check
// the undo, restore. Applying only yields a result; the session's version is changed by storing it
// and changed back by the restore.
void TestRecipeWorkbenchEdits::storedImprovementIsKeptForTheRecipeAfterIt()
{
    QVERIFY2(editsShowcase().load() && SharedAnalysisDataSnapshot::publish(editsShowcase().snapshot),
             qPrintable(editsShowcase().error));
    RecipeWorkbench &workbench = *m_workbench;
    workbench.setCatalog(&editsShowcase().catalog);
    workbench.setSnapshotGeneration(SharedAnalysisDataSnapshot::currentGeneration());
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    RecipeFamily family;
    family.familyName = showcase.name;
    RecipeVersion version;
    version.versionNumber = 1;
    version.isActive = true;
    // The lines, eggs and extra water are copied over so that the recipe later rebuilt from the
    // version has the showcase's content.
    version.items = showcase.items;
    version.eggsPerKg = showcase.eggsPerKg;
    version.extraWaterMlPerKg = showcase.extraWaterMlPerKg;
    family.versions = {version};
    m_session->installMyRecipeFamilies({family});
    // Needed before storing: neither `storeImprovement` nor `restoreBeforeImprovement` is told
    // which family to write to, so the selection has to point at the installed one.
    workbench.selection().selectFamily(0);
    // Rebuilds the recipe from the session on each call. Storing and restoring change the
    // session's version, so a recipe fetched earlier, such as `before`, keeps the old amounts and
    // can be compared with the new ones.
    const auto shown = [this] {
        return Recipe::fromVersion(m_session->myRecipeFamilies().at(0).versions.at(0), RecipeType::Boilie);
    };
    const Recipe before = shown();
    RecipeRefreshContext context;
    // Uses the workbench's current revision, since installing the families and selecting one have
    // come before the analysis.
    context.revision = workbench.revision();
    context.hasVersion = true;
    (void)workbench.refresh(&before, RefreshAnalysis, QStringLiteral("test"), context);
    const RecipeLine donor = before.items.first();
    const RecipeImprovementItem exchange = TestSupport::glutenExchange(donor.ingredientId, donor.name);
    const RecommendationMutationApplyResult result = workbench.improvements().applyImprovement(exchange, before);
    QVERIFY(result.applied);

    QVERIFY(workbench.improvements().storeImprovement(result, exchange.title).ok);

    // The version holds the improved lines, and the undo belongs to it as the editor shows it.
    const Recipe after = shown();
    QCOMPARE(after.items.size(), result.after.items.size());
    QVERIFY(after.items.first().gramsPerKg < donor.gramsPerKg);
    QVERIFY(workbench.editor().improvementUndo().active);
    // True goes with an undo that still stands for the recipe shown: the next check answers
    // Restore for the same content.
    QVERIFY(workbench.improvements().dropStaleImprovement(&after));
    QCOMPARE(int(workbench.improvements().checkImprovementUndo(&m_session->myRecipeFamilies().at(0).versions.at(0), false, &after)),
             int(GuidedImprovementUndoCheck::Restore));

    QVERIFY(workbench.improvements().restoreBeforeImprovement().ok);
    // Read from the session again, so this checks what was written back to the version and not
    // merely what the restore call reported. The line count and the donor's grams must equal those
    // before the improvement.
    const Recipe restored = shown();
    QCOMPARE(restored.items.size(), before.items.size());
    QCOMPARE(restored.items.first().gramsPerKg, donor.gramsPerKg);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestRecipeWorkbenchEdits)
#include "TestRecipeWorkbenchEdits.moc"
