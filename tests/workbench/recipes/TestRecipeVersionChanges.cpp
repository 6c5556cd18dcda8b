/*
 * Runs a table of RecipeWorkbench commands, each on a newly installed "Carp mix", and checks the
 * signal each one sends. A row gives the lock state to start from, the command as a function, and
 * the version index and field flags the signal should carry. The one test body installs the
 * family, picks it, starts listening, runs the command and compares. Indices count from 0, so v1
 * is 0, v2 is 1 and a newly added v3 is 2.
 */
#include "workbench/recipes/RecipeWorkbench.h"

#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/RecipeWorkbenchOverSession.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// What a view hears of a change of a version: every command of the workbench that changed
// a version sends `versionChanged` once, with the address of the version it changed and
// the parts it touched; a refused command, or one that found nothing to change, sends none.

namespace {

using TestSupport::carpMixFamily;
using TestSupport::dryLine;

/** The shared "Carp mix" (see carpMixFamily) with the goal "attraction" on both versions. */
RecipeFamily carpMix(bool activeLocked)
{
    // The goal is set on both versions so that the rows can rely on it: setting "digestibility" is
    // a change for v1 as for v2, and setting "attraction" is none.
    RecipeFamily family = carpMixFamily(activeLocked);
    for (RecipeVersion &version : family.versions)
        version.goalProfileId = QStringLiteral("attraction");
    return family;
}

/** A result the insights tab would apply: other lines, eggs and water, made for another goal. */
Recipe optimizedResult()
{
    // The two lines add up to 1000. The goal differs from the "attraction" of carpMix, which is
    // why the rows that apply this result expect the goal flag beside lines, eggs and water.
    Recipe result;
    result.items = {dryLine(QStringLiteral("Tiger nut"), 700.0), dryLine(QStringLiteral("Semolina"), 300.0)};
    result.eggsPerKg = 6.0;
    result.extraWaterMlPerKg = 35.0;
    result.goalProfileId = QStringLiteral("digestibility");
    return result;
}

/** A command of the workbench; its status says whether it went through. */
using Change = std::function<OperationStatus(RecipeWorkbench &)>;

} // namespace

// Lets a QVariant hold the function, which the test data table needs to store it in a column. The
// macro has to stand at global scope, so it comes after the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestRecipeVersionChanges : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachChangeTellsItsVersionOnce_data();
    void eachChangeTellsItsVersionOnce();

private:
    // Each member is used by the ones below it, and members are destroyed from the last to the
    // first, so this order must stay.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

void TestRecipeVersionChanges::init()
{
    // The helper fills all three owners. If it fails, Qt Test skips the test function for that
    // row, so the body may use the pointers without checking them.
    QVERIFY(TestSupport::startRecipeWorkbenchOverSession(m_dir, m_session, m_workbench));
}

void TestRecipeVersionChanges::cleanup()
{
    // Taken down from the user to the used: the workbench works over the session, and the session
    // over the folder.
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

void TestRecipeVersionChanges::eachChangeTellsItsVersionOnce_data()
{
    // One row is one command. When "told" is false, the test does not look at version and fields;
    // those rows carry -1 and no flags as fillers.
    QTest::addColumn<bool>("locked");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("told");
    QTest::addColumn<int>("version");
    QTest::addColumn<RecipeVersionFields>("fields");

    using F = RecipeVersionField;
    // Lines, eggs and water together, for commands that replace the whole dough. Rows that touch
    // more add their flags to it with "|".
    const RecipeVersionFields dough = F::Lines | F::Eggs | F::Water;
    // The editor's edits of the shown version, v2 of "Carp mix".
    QTest::addRow("typed amount") << false
                                  << Change([](RecipeWorkbench &w) { return w.typeAmount(1, 250.0, false).status; })
                                  << true << 1 << RecipeVersionFields(F::Lines);
    QTest::addRow("added line") << false << Change([](RecipeWorkbench &w) {
        return w.addLine(dryLine(QStringLiteral("Salt"), 10.0), IngredientUsageSource::MyRecipesPickerAdd);
    }) << true << 1 << RecipeVersionFields(F::Lines);
    QTest::addRow("removed line") << false << Change([](RecipeWorkbench &w) { return w.removeLine(0); }) << true << 1
                                  << RecipeVersionFields(F::Lines);
    QTest::addRow("eggs") << false << Change([](RecipeWorkbench &w) { return w.setEggsPerKg(3.0); }) << true << 1
                          << RecipeVersionFields(F::Eggs);
    QTest::addRow("egg source") << false
                                << Change([](RecipeWorkbench &w) {
                                       return w.setEggSource(EggSourceMode::FreshEggs, true);
                                   })
                                << true << 1 << RecipeVersionFields(F::Eggs);
    QTest::addRow("mixed eggs confirmed") << false
                                          << Change([](RecipeWorkbench &w) { return w.confirmMixedEggSource(); })
                                          << true << 1 << RecipeVersionFields(F::Eggs);
    // Expecting a signal here depends on the eggs carpMixFamily starts with: if there were nothing
    // to set to zero, the command would have nothing to tell.
    QTest::addRow("fresh eggs to zero") << false << Change([](RecipeWorkbench &w) { return w.setFreshEggsToZero(); })
                                        << true << 1 << RecipeVersionFields(F::Eggs);
    QTest::addRow("extra water") << false << Change([](RecipeWorkbench &w) { return w.setExtraWater(50.0); }) << true
                                 << 1 << RecipeVersionFields(F::Water);
    // A target hydration is told as a change of the water alone; lines and eggs are not flagged.
    QTest::addRow("target hydration") << false
                                      << Change([](RecipeWorkbench &w) { return w.setTargetHydration(60.0); })
                                      << true << 1 << RecipeVersionFields(F::Water);
    // One command sets lines, eggs and water, and the three flags must come in a single signal,
    // not in one signal each.
    QTest::addRow("whole dough") << false << Change([](RecipeWorkbench &w) {
        return w.setShownDough({dryLine(QStringLiteral("Semolina"), 1000.0)}, 2.0, 10.0);
    }) << true << 1 << dough;
    // A preview of the batch: a locked version is scaled too, and only the scale changed.
    QTest::addRow("batch weight of a locked version") << true << Change([](RecipeWorkbench &w) {
        // The status of changeBatchWeight is not at hand here, so the function reports success
        // itself and the signal alone shows whether the change happened.
        w.changeBatchWeight(2.5);
        return OperationStatus::success();
    }) << true << 1 << RecipeVersionFields(F::BatchWeight);

    // Another view's changes, by address: the goal of v1 while v2 is shown.
    QTest::addRow("goal of another version") << false << Change([](RecipeWorkbench &w) {
        // The address reads workspace, family 0, version 0. The signal must name version 0, the
        // one addressed, although version 1 is the one shown.
        return w.setGoalProfileAt({RecipeWorkspace::MyRecipes, 0, 0}, QStringLiteral("digestibility"));
    }) << true << 0 << RecipeVersionFields(F::Goal);
    QTest::addRow("reference profile") << false << Change([](RecipeWorkbench &w) {
        ReferenceProfileSelection selection;
        selection.profileId = QStringLiteral("classic_boilie");
        selection.status = ReferenceSelectionStatus::Active;
        return w.setReferenceProfileSelectionAt({RecipeWorkspace::MyRecipes, 0, 1}, selection);
    }) << true << 1 << RecipeVersionFields(F::Profile);
    QTest::addRow("optimized result in place") << false << Change([](RecipeWorkbench &w) {
        // The third argument, false, asks for the result in place. The version keeps its index 1,
        // and the flags are those of the dough, the goal and the shown version.
        return w.applyOptimizedRecipeAt({RecipeWorkspace::MyRecipes, 0, 1}, optimizedResult(), false,
                                        QStringLiteral("Apply Optimization"))
            .status;
    }) << true << 1 << (dough | F::Goal | F::Shown);
    // The result goes into a new v3, carried on from the version addressed, which the view follows.
    QTest::addRow("optimized result as a new version") << false << Change([](RecipeWorkbench &w) {
        // With true the result is added as a version of its own. The family has indices 0 and 1,
        // so the new one is told as 2, with the added flag on top.
        return w.applyOptimizedRecipeAt({RecipeWorkspace::MyRecipes, 0, 1}, optimizedResult(), true,
                                        QStringLiteral("Apply Optimization"))
            .status;
    }) << true << 2 << (dough | F::Goal | F::Added | F::Shown);
    QTest::addRow("optimized result for a locked version") << true << Change([](RecipeWorkbench &w) {
        // Passes false as the in-place row does, but the version is locked, so the result must go
        // into a new version. The expected index and flags are therefore those of the row above.
        return w.applyOptimizedRecipeAt({RecipeWorkspace::MyRecipes, 0, 1}, optimizedResult(), false,
                                        QStringLiteral("Apply Optimization"))
            .status;
    }) << true << 2 << (dough | F::Goal | F::Added | F::Shown);

    // The life cycle's changes of the picked family.
    QTest::addRow("locked") << false << Change([](RecipeWorkbench &w) { return w.setActiveVersionLocked(true); })
                            << true << 1 << RecipeVersionFields(F::Lock);
    // Starts from a locked version; unlocking one that is already unlocked changes nothing, as a
    // later row checks.
    QTest::addRow("unlocked") << true << Change([](RecipeWorkbench &w) { return w.setActiveVersionLocked(false); })
                              << true << 1 << RecipeVersionFields(F::Lock);
    QTest::addRow("renamed") << false
                             << Change([](RecipeWorkbench &w) { return w.renameShownRecipe(QStringLiteral("Pike mix")); })
                             << true << 1 << RecipeVersionFields(F::Name);
    QTest::addRow("a version deleted") << false << Change([](RecipeWorkbench &w) {
        // The command answers with a bool, which is wrapped in a status so that a refusal shows up
        // as "not_removed" when the row fails. The signal carries the index the version had before
        // it was deleted.
        return w.removePickedVersion(0) ? OperationStatus::success()
                                        : OperationStatus::failure(QStringLiteral("not_removed"), QString());
    }) << true << 0 << RecipeVersionFields(F::Removed);
    QTest::addRow("a family deleted") << false << Change([](RecipeWorkbench &w) {
        // With the family gone there is no version to name, so the address keeps family 0 and
        // gives -1 as its version.
        return w.removeFamily(0) ? OperationStatus::success()
                                 : OperationStatus::failure(QStringLiteral("not_removed"), QString());
    }) << true << -1 << RecipeVersionFields(F::Removed);
    // A locked version is carried on too: the copy is the editable one.
    QTest::addRow("a version carried on") << true << Change([](RecipeWorkbench &w) {
        // The command returns the index of the new version, here 2, after the existing 0 and 1.
        // The note is made from 2 because it counts versions from 1. Unlike an optimized result,
        // the copy is told without dough or goal flags.
        return w.carryPickedVersionOn(1, RecipeWorkbench::createdFromNote(2)) == 2
            ? OperationStatus::success()
            : OperationStatus::failure(QStringLiteral("not_carried_on"), QString());
    }) << true << 2 << (F::Added | F::Shown);

    // Refused, or nothing to change: nothing is told.
    QTest::addRow("a blank name") << false
                                  << Change([](RecipeWorkbench &w) { return w.renameShownRecipe(QStringLiteral(" ")); })
                                  << false << -1 << RecipeVersionFields();
    // The row starts unlocked, so asking for an unlocked version asks for what is already there.
    QTest::addRow("the lock it has") << false
                                     << Change([](RecipeWorkbench &w) { return w.setActiveVersionLocked(false); })
                                     << false << -1 << RecipeVersionFields();
    // The family has two versions, so 2 is the first index past the end.
    QTest::addRow("a version past the end deleted") << false << Change([](RecipeWorkbench &w) {
        return w.removePickedVersion(2) ? OperationStatus::success()
                                        : OperationStatus::failure(QStringLiteral("not_removed"), QString());
    }) << false << -1 << RecipeVersionFields();
    // Only one family is installed, so index 1 is already past the end.
    QTest::addRow("a family past the end deleted") << false << Change([](RecipeWorkbench &w) {
        return w.removeFamily(1) ? OperationStatus::success()
                                 : OperationStatus::failure(QStringLiteral("not_removed"), QString());
    }) << false << -1 << RecipeVersionFields();
    QTest::addRow("a version past the end carried on") << false << Change([](RecipeWorkbench &w) {
        // Any index from 0 up would count as carried on; a negative one is taken as the refusal.
        return w.carryPickedVersionOn(2, RecipeWorkbench::createdFromNote(3)) >= 0
            ? OperationStatus::success()
            : OperationStatus::failure(QStringLiteral("not_carried_on"), QString());
    }) << false << -1 << RecipeVersionFields();
    // The same command as in "typed amount" above; only the lock differs, so the lock is what
    // stops it.
    QTest::addRow("amount of a locked version")
        << true << Change([](RecipeWorkbench &w) { return w.typeAmount(1, 250.0, false).status; }) << false << -1
        << RecipeVersionFields();
    // The version is unlocked here, so it is the amount itself that is refused.
    QTest::addRow("an amount below zero")
        << false << Change([](RecipeWorkbench &w) { return w.typeAmount(1, -5.0, false).status; }) << false << -1
        << RecipeVersionFields();
    QTest::addRow("water of a locked version")
        << true << Change([](RecipeWorkbench &w) { return w.setExtraWater(50.0); }) << false << -1
        << RecipeVersionFields();
    QTest::addRow("goal of a locked version") << true << Change([](RecipeWorkbench &w) {
        return w.setGoalProfileAt({RecipeWorkspace::MyRecipes, 0, 1}, QStringLiteral("digestibility"));
    }) << false << -1 << RecipeVersionFields();
    // The goal it has already: the command succeeds, and nothing changed.
    QTest::addRow("the goal it has") << false << Change([](RecipeWorkbench &w) {
        return w.setGoalProfileAt({RecipeWorkspace::MyRecipes, 0, 1}, QStringLiteral("attraction"));
    }) << false << -1 << RecipeVersionFields();
    // Version 5 does not exist in a family of two. Nothing may be added in its place either, as
    // that would send a signal.
    QTest::addRow("optimized result for no version") << false << Change([](RecipeWorkbench &w) {
        return w.applyOptimizedRecipeAt({RecipeWorkspace::MyRecipes, 0, 5}, optimizedResult(), false,
                                        QStringLiteral("Apply Optimization"))
            .status;
    }) << false << -1 << RecipeVersionFields();
}

void TestRecipeVersionChanges::eachChangeTellsItsVersionOnce()
{
    QFETCH(bool, locked);
    QFETCH(Change, change);
    QFETCH(bool, told);
    QFETCH(int, version);
    QFETCH(RecipeVersionFields, fields);
    // The family is installed anew for each row, so no command sees what another row changed.
    m_session->installMyRecipeFamilies({carpMix(locked)});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.setWorkspace(RecipeWorkspace::MyRecipes);
    // Picking the family shows its v2, index 1, which is the version the editor's commands then
    // work on without an address.
    selection.selectFamily(0);
    // Listening starts only after installing and picking, so signals from the setup cannot be
    // counted as the command's.
    QSignalSpy changed(m_workbench.get(), &RecipeWorkbench::versionChanged);

    const OperationStatus status = change(*m_workbench);

    // The status is left unchecked in these rows because it varies: setting the goal a version has
    // already succeeds, while a refused command fails. Silence is what they have in common.
    if (!told) {
        QCOMPARE(changed.count(), 0);
        return;
    }
    // Stands before the count so that a command refused by mistake fails with its code and
    // message, not with a bare "0 instead of 1".
    QVERIFY2(status.ok, qPrintable(status.code + QLatin1Char(' ') + status.message));
    QCOMPARE(changed.count(), 1);
    const auto address = changed.first().at(0).value<RecipeVersionAddress>();
    // Compared as int so that a failure prints the two numbers.
    QCOMPARE(int(address.workspace), int(RecipeWorkspace::MyRecipes));
    QCOMPARE(address.family, 0);
    QCOMPARE(address.version, version);
    const auto toldFields = changed.first().at(1).value<RecipeVersionFields>();
    // The flags must match exactly: one too many fails the row just as one missing does. The
    // message gives both sets in hex, so the bit that differs can be read off.
    QVERIFY2(toldFields == fields,
             qPrintable(QStringLiteral("told 0x%1, expected 0x%2").arg(uint(toldFields), 0, 16).arg(uint(fields), 0, 16)));
    // What a listener reads when it is told is the change, stored: the version changed, or the
    // list without the family removed.
    if (version >= 0 && !fields.testFlag(RecipeVersionField::Removed))
        QVERIFY(m_workbench->selection().versionAt(address));
    // Rows that expect silence have returned above, so only the deleted family gets here with -1.
    // It was the single family installed, which leaves an empty list.
    if (version < 0)
        QCOMPARE(m_session->myRecipeFamilies().size(), qsizetype(0));
}

// No window or widget is needed, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestRecipeVersionChanges)
#include "TestRecipeVersionChanges.moc"
