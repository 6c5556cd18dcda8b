/*
 * Runs recipe edits through RecipeEditor and RecipeWorkbench against a session and compares the
 * outcome in the session's stored families, the workbench revision and the emitted signals. init()
 * builds a fresh session and workbench, show() then installs one family with two versions and
 * picks what is on display, and a test function issues its edit. The larger tests are driven by
 * tables whose rows carry the edit itself as a callable, so one test body serves many edits.
 * Zero-based index 1 is the active version and index 0 the earlier one. Spies and listeners are
 * attached after show(), so that only the signals of the edit under test are counted.
 */
#include "workbench/recipes/RecipeWorkbench.h"

#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/RecipeWorkbenchOverSession.h"
#include "support/SessionStock.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using TestSupport::carpMixFamily;
using TestSupport::dryLine;

// What the selection points at before an edit. Active and Locked pick the same version and differ
// only in how the family is built; Historical picks index 0, and Nothing picks no family at all.
enum class Shown { Active, Locked, Historical, Nothing };

} // namespace

using Command = std::function<OperationStatus(RecipeEditor &)>;
using VersionCheck = std::function<bool(const RecipeVersion &)>;
/** One of the editor's edits as the workbench takes it. */
using WorkbenchEdit = std::function<OperationStatus(RecipeWorkbench &)>;
// QTest::addColumn and QFETCH pass values through the meta-type system, so the types used as table
// columns are declared to it here, callables included.
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(WorkbenchEdit)
Q_DECLARE_METATYPE(RecipeEditRefresh::Now)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(VersionCheck)

/**
 * The recipe edits as calls on the workbench, over a session and without a
 * widget: what each refuses and why, and that an accepted one reaches the
 * session as an announced change of a new revision.
 */
class TestRecipeWorkbenchCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each row of a table too, not just around each function, so no
    // row sees what an earlier one stored.
    void init();
    void cleanup();

    // Qt Test pairs a slot with its table by name: the one ending in _data fills the rows and the
    // slot without the suffix runs once per row. Renaming one without the other breaks the pair.
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void acceptedEditsReachTheSession_data();
    void acceptedEditsReachTheSession();
    void insightsEditsAreAddressed();
    void optimizedResultsAreAddressed_data();
    void optimizedResultsAreAddressed();
    void lockingFollowsTheActiveVersion();
    void editsTellTheDisplayOnce_data();
    void editsTellTheDisplayOnce();
    void batchWeightTellsTheDisplay();
    void freshEggsToZeroTakeTheirCost();

private:
    /** Installs `family` in "My Recipes" and picks it as `shown` says. */
    void show(Shown shown);
    // Reads straight from the session, so it shows what was stored and not what an editor
    // believes. The index is zero-based and must exist. The result is a reference: take a copy to
    // compare with a later state, and fetch it again after an edit that may add versions.
    const RecipeVersion &stored(int version) const { return m_session->myRecipeFamilies().at(0).versions.at(version); }

    // Declared in order of dependence: the workbench works over the session. Members are destroyed
    // in reverse, the same order that cleanup() uses.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};


// A failed check here makes Qt Test skip the test function, so the tests use the pointers without
// testing them.
void TestRecipeWorkbenchCommands::init()
{
    QVERIFY(TestSupport::startRecipeWorkbenchOverSession(m_dir, m_session, m_workbench));
}

// Takes things down from the user to the used: first the workbench, then the session it works
// over, and last the temporary directory, whose destructor removes its files.
void TestRecipeWorkbenchCommands::cleanup()
{
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

// Installs a fresh family each time, then narrows the selection from workspace to family to
// version, as each index has a meaning only inside the choice before it.
void TestRecipeWorkbenchCommands::show(Shown shown)
{
    // Only Locked asks for a locked family. For Historical the active version is therefore
    // unlocked, and a refusal there can come only from looking at the earlier version.
    m_session->installMyRecipeFamilies({carpMixFamily(shown == Shown::Locked)});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.setWorkspace(RecipeWorkspace::MyRecipes);
    // An index of -1 picks no family, which the edits answer with "no_version".
    selection.selectFamily(shown == Shown::Nothing ? -1 : 0);
    // Here -1 stands for no earlier version picked: edits then go to the active one at index 1.
    // Index 0 is the earlier version.
    selection.selectVersion(shown == Shown::Historical ? 0 : -1);
}

// Two groups of rows. The first ten give bad input to an editable version, so the input must be
// the reason; the other 24 give acceptable input to a version that takes no edits, so the state
// must be the reason.
void TestRecipeWorkbenchCommands::refusalsChangeNothing_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("code");

    // The lambdas capture these by value because they run later, after this function has returned.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::addRow("negative grams") << Shown::Active << Command([](RecipeEditor &w) { return w.setLineAmount(0, -5.0); })
                                    << "negative";
    QTest::addRow("NaN grams") << Shown::Active << Command([nan](RecipeEditor &w) { return w.setLineAmount(1, nan); })
                               << "not_finite";
    QTest::addRow("infinite grams")
        << Shown::Active << Command([infinity](RecipeEditor &w) { return w.setLineAmount(1, infinity); })
        << "not_finite";
    // The family has two lines, at 0 and 1, so 2 is the first index past them.
    QTest::addRow("a line past the end") << Shown::Active
                                         << Command([](RecipeEditor &w) { return w.setLineAmount(2, 10.0); })
                                         << "no_line";
    // The index here is -1, which lies before the first line. Both ends of the range are refused
    // with the same code.
    QTest::addRow("removing a line past the end")
        << Shown::Active << Command([](RecipeEditor &w) { return w.removeLine(-1); }) << "no_line";
    QTest::addRow("an added line below zero")
        << Shown::Active << Command([](RecipeEditor &w) { return w.addLine(dryLine(QStringLiteral("Salt"), -1.0)); })
        << "negative";
    // NaN compares false with everything, so a test for "below zero" alone would let it through.
    // For eggs the expected code is "negative", unlike the "not_finite" that line amounts give.
    QTest::addRow("NaN eggs") << Shown::Active << Command([nan](RecipeEditor &w) { return w.setEggsPerKg(nan); })
                              << "negative";
    QTest::addRow("water below zero") << Shown::Active
                                      << Command([](RecipeEditor &w) { return w.setExtraWater(-0.5); })
                                      << "negative";
    // The eggs and water are acceptable values, so the line of -600 g is what gets the whole dough
    // refused.
    QTest::addRow("a dough with a negative line")
        << Shown::Active
        << Command([](RecipeEditor &w) { return w.setDough({dryLine(QStringLiteral("Semolina"), -600.0)}, 4.0, 0.0); })
        << "negative";
    // Two spaces are not an empty string: the name has to be judged without its surrounding
    // blanks.
    QTest::addRow("a blank name") << Shown::Active
                                  << Command([](RecipeEditor &w) { return w.renameRecipe(QStringLiteral("  ")); })
                                  << "blank_name";

    // The version is a record of what was made: every edit of its content is refused.
    const QList<std::pair<const char *, Command>> edits{
        {"amount", [](RecipeEditor &w) { return w.setLineAmount(0, 500.0); }},
        {"added line", [](RecipeEditor &w) { return w.addLine(dryLine(QStringLiteral("Salt"), 10.0)); }},
        {"removed line", [](RecipeEditor &w) { return w.removeLine(0); }},
        {"eggs", [](RecipeEditor &w) { return w.setEggsPerKg(2.0); }},
        {"water", [](RecipeEditor &w) { return w.setExtraWater(50.0); }},
        {"egg source", [](RecipeEditor &w) { return w.setEggSource(EggSourceMode::FreshEggs, true); }},
        {"notes", [](RecipeEditor &w) { return w.setNotes(QStringLiteral("softer")); }},
        {"dough", [](RecipeEditor &w) { return w.setDough({dryLine(QStringLiteral("Semolina"), 900.0)}, 0.0, 0.0); }},
    };
    // Eight edits in three states give 24 rows. The state decides the code whatever the edit is,
    // so a new edit of the version's content needs just one entry in the list above.
    for (const auto &[name, command] : edits) {
        QTest::addRow("locked version: %s", name) << Shown::Locked << command << "version_locked";
        QTest::addRow("earlier version: %s", name) << Shown::Historical << command << "historical_version";
        QTest::addRow("nothing picked: %s", name) << Shown::Nothing << command << "no_version";
    }
}

void TestRecipeWorkbenchCommands::refusalsChangeNothing()
{
    QFETCH(Shown, shown);
    QFETCH(Command, command);
    QFETCH(QString, code);
    show(shown);
    // The JSON is a copy of the whole family, so a change that slipped into the other version or
    // into the family's own fields would show as well.
    const QJsonObject before = m_session->myRecipeFamilies().at(0).toJson();
    const quint64 revision = m_workbench->revision();
    QSignalSpy announced(m_session.get(), &AppSession::recipesChanged);

    const OperationStatus status = command(m_workbench->editor());

    QVERIFY(!status.ok);
    QCOMPARE(status.code, code);
    // The reason is what the editor shows: never empty for a refused edit.
    QVERIFY2(!status.message.trimmed().isEmpty(), qPrintable(code));
    QCOMPARE(m_session->myRecipeFamilies().at(0).toJson(), before);
    QCOMPARE(m_workbench->revision(), revision);
    // A refusal must also be silent: a signal without a change would make listeners redo work for
    // nothing.
    QCOMPARE(announced.count(), 0);
}

// Each row pairs an edit with a predicate on the version that should have taken it. The values are
// stored as given, with no arithmetic on them, so the predicates can compare doubles with ==.
void TestRecipeWorkbenchCommands::acceptedEditsReachTheSession_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<VersionCheck>("applied");

    QTest::addRow("amount") << Command([](RecipeEditor &w) { return w.setLineAmount(1, 250.0); })
                            << VersionCheck(
                                   [](const RecipeVersion &v) { return v.items.at(1).gramsPerKg == 250.0; });
    // Zero is the lowest amount allowed, and it keeps the line: item 0 is still there with 0 g.
    // Only removeLine() takes a line away.
    QTest::addRow("zero is an amount") << Command([](RecipeEditor &w) { return w.setLineAmount(0, 0.0); })
                                       << VersionCheck(
                                              [](const RecipeVersion &v) { return v.items.at(0).gramsPerKg == 0.0; });
    // A new line goes to the end: two lines become three and Salt sits at index 2, so the indexes
    // of the others stay valid.
    QTest::addRow("added line")
        << Command([](RecipeEditor &w) { return w.addLine(dryLine(QStringLiteral("Salt"), 10.0)); })
        << VersionCheck(
               [](const RecipeVersion &v) { return v.items.size() == 3 && v.items.at(2).name == QLatin1String("Salt"); });
    QTest::addRow("removed line") << Command([](RecipeEditor &w) { return w.removeLine(0); })
                                  << VersionCheck([](const RecipeVersion &v) {
                                         return v.items.size() == 1 && v.items.at(0).name == QLatin1String("Fishmeal");
                                     });
    QTest::addRow("water") << Command([](RecipeEditor &w) { return w.setExtraWater(45.5); })
                           << VersionCheck(
                                  [](const RecipeVersion &v) { return v.extraWaterMlPerKg == 45.5; });
    QTest::addRow("explicit egg source")
        << Command([](RecipeEditor &w) { return w.setEggSource(EggSourceMode::FreshEggs, true); })
        << VersionCheck([](const RecipeVersion &v) {
               // Both parts matter: the mode, and the mark that it was chosen explicitly, which
               // comes from the second argument.
               return v.eggSourceMode == EggSourceMode::FreshEggs && v.eggSourceExplicitlySelected;
           });
    QTest::addRow("notes") << Command([](RecipeEditor &w) { return w.setNotes(QStringLiteral("Roll at 18 mm")); })
                           << VersionCheck(
                                  [](const RecipeVersion &v) { return v.notes == QLatin1String("Roll at 18 mm"); });
}

void TestRecipeWorkbenchCommands::acceptedEditsReachTheSession()
{
    QFETCH(Command, command);
    QFETCH(VersionCheck, applied);
    show(Shown::Active);
    // A copy, not a reference: a reference would follow the stored version and the comparison
    // below would be of a thing with itself.
    const RecipeVersion earlier = stored(0);
    const quint64 revision = m_workbench->revision();
    QSignalSpy announced(m_session.get(), &AppSession::recipesChanged);

    const OperationStatus status = command(m_workbench->editor());

    QVERIFY2(status.ok, qPrintable(status.message));
    QVERIFY(applied(stored(1)));
    // Only the shown version changes; the record of version 1 stays as it was.
    QCOMPARE(stored(0).toJson(), earlier.toJson());
    // One edit is one step of the revision and one signal. An edit that wrote its parts separately
    // would fail here even if the stored result were right.
    QCOMPARE(m_workbench->revision(), revision + 1);
    QCOMPARE(announced.count(), 1);
}

// The calls ending in At take their target as an address and do not look at the selection, but
// they keep the rules of the other edits about missing and locked versions.
void TestRecipeWorkbenchCommands::insightsEditsAreAddressed()
{
    show(Shown::Active);
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    // The insights address a version whatever the editor shows.
    selection.selectFamily(-1);
    // Workspace, family index and version index, the last two zero-based: this is the second
    // version of the first family.
    const RecipeVersionAddress active{RecipeWorkspace::MyRecipes, 0, 1};
    // The id is stored without the blanks around it.
    QVERIFY(m_workbench->editor().setGoalProfileAt(active, QStringLiteral("  digestibility ")).ok);
    QCOMPARE(stored(1).goalProfileId, QStringLiteral("digestibility"));
    // The dough replaces the list of lines instead of adding to it, so two lines become one.
    QVERIFY(m_workbench->editor().setDoughAt(active, {dryLine(QStringLiteral("Tiger nut"), 1000.0)}, 0.0, 0.0).ok);
    QCOMPARE(stored(1).items.size(), 1);

    // The family has versions 0 and 1, so an address with version 5 leads nowhere. It is answered
    // with a code and not by falling back to another version.
    const OperationStatus nowhere = m_workbench->editor().setGoalProfileAt({RecipeWorkspace::MyRecipes, 0, 5}, QString());
    QCOMPARE(nowhere.code, QStringLiteral("no_version"));

    // Installing again replaces the edited family, so version 1 is back to its two lines and is
    // now locked. The address still fits because it holds only indexes.
    m_session->installMyRecipeFamilies({carpMixFamily(true)});
    // An empty dough would leave no lines if it were written, so the two lines counted below show
    // that the lock stopped it.
    const OperationStatus locked = m_workbench->editor().setDoughAt(active, {}, 0.0, 0.0);
    QCOMPARE(locked.code, QStringLiteral("version_locked"));
    QCOMPARE(stored(1).items.size(), 2);
}

void TestRecipeWorkbenchCommands::optimizedResultsAreAddressed_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("asNewVersion");
    // Index of the version expected to hold the result: 1 is the addressed version itself, 2 is a
    // copy appended after it.
    QTest::addColumn<int>("takenBy");

    // A locked version is a record of what was made: the result goes into a copy, asked or not.
    QTest::addRow("draft, in place") << false << false << 1;
    QTest::addRow("draft, new version asked") << false << true << 2;
    QTest::addRow("locked") << true << false << 2;
}

void TestRecipeWorkbenchCommands::optimizedResultsAreAddressed()
{
    QFETCH(bool, locked);
    QFETCH(bool, asNewVersion);
    QFETCH(int, takenBy);
    show(locked ? Shown::Locked : Shown::Active);
    // The insights address a version whatever the editor shows, and no tab is there to follow.
    m_workbench->selection().selectFamily(-1);
    // An undo offer is put in place first, so that its absence at the end shows that applying a
    // result withdraws it. Without this the last check would pass on the editor's initial state.
    GuidedImprovementUndo offered;
    offered.active = true;
    m_workbench->editor().recordImprovement(offered);
    // The result differs from the installed version in lines, eggs (6 against 4) and water (35 ml
    // against 20), so each value found later must have come from here.
    Recipe result;
    result.items = {dryLine(QStringLiteral("Tiger nut"), 700.0), dryLine(QStringLiteral("Semolina"), 300.0)};
    result.eggsPerKg = 6.0;
    result.extraWaterMlPerKg = 35.0;
    result.goalProfileId = QStringLiteral("digestibility");
    QSignalSpy edited(m_workbench.get(), &RecipeWorkbench::versionChanged);
    QSignalSpy used(m_workbench.get(), &RecipeWorkbench::ingredientsUsed);

    const InsightsApplyOutcome outcome = m_workbench->applyOptimizedRecipeAt(
        {RecipeWorkspace::MyRecipes, 0, 1}, result, asNewVersion, QStringLiteral("Apply Optimization"));

    QVERIFY2(outcome.status.ok, qPrintable(outcome.status.message));
    QVERIFY(outcome.written.ok);
    QCOMPARE(outcome.newVersion, takenBy == 2);
    QCOMPARE(outcome.address.version, takenBy);
    // The index counts from 0 and the number shown to people from 1: a result in place is index 1
    // and version 2, a copy is index 2 and version 3.
    QCOMPARE(outcome.versionNumber, takenBy + 1);
    QCOMPARE(m_session->myRecipeFamilies().at(0).versions.size(), qsizetype(takenBy + 1));
    // Fetched after the call, since appending a version can move the stored ones.
    const RecipeVersion &took = stored(takenBy);
    // The version that took the result is the active one and open to edits, even when the one it
    // was copied from is locked.
    QVERIFY(took.isActive);
    QVERIFY(!took.isLocked);
    QCOMPARE(took.items.size(), 2);
    QCOMPARE(took.items.first().ingredientId, QStringLiteral("tiger nut"));
    QCOMPARE(took.eggsPerKg, 6.0);
    QCOMPARE(took.extraWaterMlPerKg, 35.0);
    QCOMPARE(took.goalProfileId, QStringLiteral("digestibility"));
    // The version addressed keeps what it was when the result went elsewhere.
    if (takenBy == 2) {
        QCOMPARE(stored(1).items.first().ingredientId, QStringLiteral("semolina"));
        QCOMPARE(stored(1).isLocked, locked);
        // The note names the source by its number, so the addressed index 1 reads as version 2.
        QCOMPARE(took.versionNote, QStringLiteral("Created from version 2"));
    }
    // Lines, eggs, water and goal change together but are announced once, with the address of the
    // version that took them and not the one that was asked for.
    QCOMPARE(edited.size(), 1);
    QCOMPARE(edited.first().at(0).value<RecipeVersionAddress>().version, takenBy);
    // The view that shows recipes is to follow the version that took the result.
    QVERIFY(edited.first().at(1).value<RecipeVersionFields>().testFlag(RecipeVersionField::Shown));
    QCOMPARE(used.size(), 1);
    // The ids come in the order of the result's lines.
    QCOMPARE(used.first().at(0).toStringList(), (QStringList{QStringLiteral("tiger nut"), QStringLiteral("semolina")}));
    QVERIFY(!m_workbench->editor().improvementUndo().active);

    // Nothing outside "My Recipes" takes a result.
    const InsightsApplyOutcome nowhere = m_workbench->applyOptimizedRecipeAt(
        {RecipeWorkspace::RecipeLab, 0, 0}, result, false, QStringLiteral("Apply Optimization"));
    QVERIFY(!nowhere.status.ok);
    // The refused call adds no signal: the count is still the one from the first call.
    QCOMPARE(edited.size(), 1);
}

void TestRecipeWorkbenchCommands::lockingFollowsTheActiveVersion()
{
    show(Shown::Active);
    QVERIFY(m_workbench->editor().setVersionLocked(true).ok);
    QVERIFY(stored(1).isLocked);
    // The time of locking goes with the lock: it is set here and cleared again on unlocking, so a
    // valid time means a locked version.
    QVERIFY(stored(1).lockedAt.isValid());
    // The same edit is tried under the lock and after it, so the lock alone explains the different
    // answers.
    QCOMPARE(m_workbench->editor().setLineAmount(0, 1.0).code, QStringLiteral("version_locked"));
    QVERIFY(m_workbench->editor().setVersionLocked(false).ok);
    QVERIFY(!stored(1).isLocked);
    QVERIFY(!stored(1).lockedAt.isValid());
    QVERIFY(m_workbench->editor().setLineAmount(0, 1.0).ok);

    // While an earlier version is inspected the lock button means nothing.
    m_workbench->selection().selectVersion(0);
    QCOMPARE(m_workbench->editor().setVersionLocked(true).code, QStringLiteral("historical_version"));
    // The refusal must not fall through to the active version, which is not the one on display at
    // that moment.
    QVERIFY(!stored(1).isLocked);
}

// Ten edits give three rows each: accepted on the active version, refused on a locked one and
// refused on an earlier one. Three more rows are refused for reasons of their own.
void TestRecipeWorkbenchCommands::editsTellTheDisplayOnce_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<WorkbenchEdit>("edit");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<RecipeEditRefresh::Now>("now");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("immediateReason");
    QTest::addColumn<RecipeVersionFields>("fields");

    using Now = RecipeEditRefresh::Now;
    // An edit with what its announcement must carry: how much is redrawn at once, the two reasons,
    // and the parts of the version that changed. The reasons are filled for BatchTotals and empty
    // for Reload and Everything.
    struct Edit
    {
        const char *name;
        WorkbenchEdit edit;
        Now now;
        const char *reason;
        const char *immediateReason;
        // These name what is stored, not what was asked for: a target hydration reports Water,
        // because that is the part it changes.
        RecipeVersionFields fields;
    };
    using F = RecipeVersionField;
    // 900 g of dry lines, 4 eggs and 20 ml of water: every edit below changes something.
    const QList<Edit> edits{
        {"typed amount", [](RecipeWorkbench &w) { return w.typeAmount(1, 250.0, false).status; }, Now::BatchTotals,
         "ingredient_amount", "ingredient_amount_immediate", F::Lines},
        {"added line",
         [](RecipeWorkbench &w) {
             return w.addLine(dryLine(QStringLiteral("Salt"), 10.0), IngredientUsageSource::MyRecipesPickerAdd);
         },
         Now::Reload, "", "", F::Lines},
        {"removed line", [](RecipeWorkbench &w) { return w.removeLine(0); }, Now::Reload, "", "", F::Lines},
        {"eggs", [](RecipeWorkbench &w) { return w.setEggsPerKg(3.0); }, Now::BatchTotals, "egg_settings",
         "egg_settings_immediate", F::Eggs},
        {"egg source", [](RecipeWorkbench &w) { return w.setEggSource(EggSourceMode::FreshEggs, true); },
         Now::BatchTotals, "egg_mode", "egg_mode_immediate", F::Eggs},
        {"extra water", [](RecipeWorkbench &w) { return w.setExtraWater(50.0); }, Now::BatchTotals, "extra_water",
         "extra_water_immediate", F::Water},
        {"target hydration", [](RecipeWorkbench &w) { return w.setTargetHydration(60.0); }, Now::BatchTotals,
         "hydration_target", "hydration_immediate", F::Water},
        {"mixed eggs confirmed", [](RecipeWorkbench &w) { return w.confirmMixedEggSource(); }, Now::Everything, "", "",
         F::Eggs},
        {"fresh eggs to zero", [](RecipeWorkbench &w) { return w.setFreshEggsToZero(); }, Now::Everything, "", "",
         F::Eggs},
        {"whole dough",
         [](RecipeWorkbench &w) { return w.setShownDough({dryLine(QStringLiteral("Semolina"), 1000.0)}, 2.0, 10.0); },
         Now::Everything, "", "", F::Lines | F::Eggs | F::Water},
    };
    for (const Edit &e : edits) {
        QTest::addRow("%s", e.name) << Shown::Active << e.edit << true << e.now << QString::fromLatin1(e.reason)
                                    << QString::fromLatin1(e.immediateReason) << e.fields;
        // A refused edit changed nothing, so there is nothing to draw again.
        QTest::addRow("locked: %s", e.name) << Shown::Locked << e.edit << false << e.now << QString() << QString()
                                            << RecipeVersionFields();
        // The expected refresh of a refused row is never compared, as the test returns before it
        // gets there. Only the silence is checked.
        QTest::addRow("earlier version: %s", e.name) << Shown::Historical << e.edit << false << e.now << QString()
                                                     << QString() << RecipeVersionFields();
    }
    QTest::addRow("an amount below zero")
        << Shown::Active << WorkbenchEdit([](RecipeWorkbench &w) { return w.typeAmount(1, -5.0, false).status; })
        << false << Now::BatchTotals << QString() << QString() << RecipeVersionFields();
    // Without egg powder no water is missing: the button has nothing to add.
    QTest::addRow("no remaining water")
        << Shown::Active << WorkbenchEdit([](RecipeWorkbench &w) { return w.addRemainingWater(); }) << false
        << Now::Everything << QString() << QString() << RecipeVersionFields();
    // With no family picked there is no dough to work out the water for.
    QTest::addRow("a target without a recipe")
        << Shown::Nothing << WorkbenchEdit([](RecipeWorkbench &w) { return w.setTargetHydration(60.0); }) << false
        << Now::BatchTotals << QString() << QString() << RecipeVersionFields();
}

void TestRecipeWorkbenchCommands::editsTellTheDisplayOnce()
{
    QFETCH(Shown, shown);
    QFETCH(WorkbenchEdit, edit);
    QFETCH(bool, accepted);
    QFETCH(RecipeEditRefresh::Now, now);
    QFETCH(QString, reason);
    QFETCH(QString, immediateReason);
    QFETCH(RecipeVersionFields, fields);
    show(shown);
    const quint64 revision = m_workbench->revision();
    QList<RecipeEditRefresh> told;
    QList<RecipeVersionFields> toldFields;
    // What a listener finds when it is told: the edit stored, at its new revision.
    QList<quint64> revisionWhenTold;
    // A QSignalSpy would keep only the arguments, while the refresh has to be read during the
    // signal, so the listener copies it then. The lambda refers to the local lists and stays
    // connected until the workbench is destroyed, so nothing may make the workbench announce a
    // change after this function ends.
    connect(m_workbench.get(), &RecipeWorkbench::versionChanged, this,
            [&](const RecipeVersionAddress &, RecipeVersionFields changed) {
                told << m_workbench->editRefresh();
                toldFields << changed;
                revisionWhenTold << m_workbench->revision();
            });
    QSignalSpy announced(m_session.get(), &AppSession::recipesChanged);

    const OperationStatus status = edit(*m_workbench);

    QCOMPARE(status.ok, accepted);
    if (!accepted) {
        QCOMPARE(told.size(), 0);
        QCOMPARE(m_workbench->revision(), revision);
        QCOMPARE(announced.count(), 0);
        return;
    }
    // Holds for edits of several parts too: the whole dough touches lines, eggs and water and is
    // still told once.
    QCOMPARE(told.size(), 1);
    QCOMPARE(announced.count(), 1);
    QVERIFY(m_workbench->revision() > revision);
    // The edit must be complete before it is told. If the signal came first, a listener would
    // redraw from the old version, and the revision it saw would be the lower one.
    QCOMPARE(revisionWhenTold.first(), m_workbench->revision());
    const RecipeEditRefresh &refresh = told.first();
    QCOMPARE(refresh.now, now);
    QCOMPARE(refresh.reason, reason);
    QCOMPARE(refresh.immediateReason, immediateReason);
    // The whole set must match, so a part named without having changed fails just as a missing one
    // does.
    QCOMPARE(uint(toldFields.first()), uint(fields));
    // The pace belongs to the announcement: read after it, it is the default again.
    QVERIFY(m_workbench->editRefresh().reason.isEmpty());
    QVERIFY(m_workbench->editRefresh().immediateReason.isEmpty());
}

// The batch weight goes the same way to the display as an edit does, but it is not an edit of the
// version: it works under a lock and leaves the revision alone.
void TestRecipeWorkbenchCommands::batchWeightTellsTheDisplay()
{
    show(Shown::Locked);
    const quint64 revision = m_workbench->revision();
    QList<RecipeEditRefresh> told;
    QList<RecipeVersionFields> toldFields;
    connect(m_workbench.get(), &RecipeWorkbench::versionChanged, this,
            [&](const RecipeVersionAddress &, RecipeVersionFields changed) {
                told << m_workbench->editRefresh();
                toldFields << changed;
            });
    QSignalSpy announced(m_session.get(), &AppSession::recipesChanged);

    // A preview of the batch, so a locked version is scaled too.
    m_workbench->changeBatchWeight(2.5);

    // Amounts are kept per kg, so a weight of 2.5 gives a factor of 2.5.
    QCOMPARE(m_workbench->batchScaleFactor(), 2.5);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().now, RecipeEditRefresh::Now::BatchTotals);
    QCOMPARE(told.first().immediateReason, QStringLiteral("batch_weight"));
    // The version did not change: nothing for the analysis, nor for its texts.
    QVERIFY(told.first().reason.isEmpty());
    QCOMPARE(uint(toldFields.first()), uint(RecipeVersionFields(RecipeVersionField::BatchWeight)));
    // The session announces a change here although the revision stands still, so a listener cannot
    // take an unchanged revision to mean that nothing happened.
    QCOMPARE(m_workbench->revision(), revision);
    // The batch snapshots other views read carry the weight.
    QCOMPARE(announced.count(), 1);
}

void TestRecipeWorkbenchCommands::freshEggsToZeroTakeTheirCost()
{
    // The prices have to be in stock before the stamps are refreshed, because the costs are worked
    // out from them. The ids must match those of the recipe's lines.
    TestSupport::stockSession(*m_session, {TestSupport::pricedStockRow(QStringLiteral("semolina"), 0.002),
                                           TestSupport::pricedStockRow(QStringLiteral("fishmeal"), 0.004)});
    show(Shown::Active);
    m_workbench->stamps().refresh(false);
    // 4 eggs at the default 0.25 each; 600 g at 0.002 and 300 g at 0.004.
    QVERIFY2(std::abs(stored(1).eggCost - 1.0) < 1e-9, qPrintable(QString::number(stored(1).eggCost)));
    // 600 x 0.002 is 1.2 and 300 x 0.004 is 1.2, which with 1.0 for the eggs makes 3.4. Prices
    // like 0.002 have no exact binary form, hence the tolerance.
    QVERIFY2(std::abs(stored(1).totalCost - 3.4) < 1e-9, qPrintable(QString::number(stored(1).totalCost)));

    QVERIFY(m_workbench->setFreshEggsToZero().ok);

    QCOMPARE(stored(1).eggsPerKg, 0.0);
    QVERIFY2(std::abs(stored(1).eggCost) < 1e-9, qPrintable(QString::number(stored(1).eggCost)));
    // Taking the 1.0 for eggs from 3.4 leaves 2.4, the two lines alone. The stamps are not
    // refreshed by hand after the edit, so it must bring the stored costs up to date itself.
    QVERIFY2(std::abs(stored(1).totalCost - 2.4) < 1e-9, qPrintable(QString::number(stored(1).totalCost)));
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRecipeWorkbenchCommands)
#include "TestRecipeWorkbenchCommands.moc"
