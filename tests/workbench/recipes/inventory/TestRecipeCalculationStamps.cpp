/*
 * Runs recipe edits through the workbench's stamps object and reads the session afterwards for the
 * stored grams, the calculation time of each version and the number of change signals. init()
 * installs a two-version carp mix in My Recipes and selects it, because commands that carry no
 * address act on the selection. The tables hold the commands as callables, so one test body can
 * check edits of very different kinds. The tests for stamping other families add a copy of the mix
 * to the Lab and show that one instead.
 */
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include "core/inventory/InventoryIngredientRow.h"
#include "session/AppSession.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "support/RecipeWorkbenchOverSession.h"
#include "support/SessionStock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The id is the name in lower case, the same rule stockRow() follows, so "Fishmeal" in a recipe
// and "Fishmeal" in the stock both become "fishmeal".
RecipeLine line(const QString &name, double gramsPerKg)
{
    RecipeLine l;
    l.name = name;
    l.ingredientId = name.toLower();
    l.type = RecipeLineType::Dry;
    l.gramsPerKg = gramsPerKg;
    return l;
}

// Sets only what identifies the row and its form; the other fields keep their defaults. The id
// must stay in step with line(), or recipe lines would no longer share an id with the stock.
InventoryIngredientRow stockRow(int index, const QString &name)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.id = name.toLower();
    row.name = name;
    row.form = knownRecipeLineType(QStringLiteral("Dry"));
    return row;
}

/** Version 1 inactive, version 2 active; both of semolina and fishmeal, which the stock holds. */
RecipeFamily carpMix()
{
    RecipeFamily family;
    family.familyName = QStringLiteral("Carp mix");
    for (int number = 1; number <= 2; ++number) {
        RecipeVersion version;
        version.versionNumber = number;
        version.name = family.familyName;
        // Version 2 is active but sits at position 1 of the list, which is why the tests read
        // stored(1) for the edited version and stored(0) for the untouched one.
        version.isActive = number == 2;
        // The tests address these lines by position: 0 is semolina with 600 g per kg, 1 is
        // fishmeal with 300.
        version.items = {line(QStringLiteral("Semolina"), 600.0), line(QStringLiteral("Fishmeal"), 300.0)};
        family.versions.append(version);
    }
    return family;
}

} // namespace

using StampedCommand = std::function<OperationStatus(RecipeCalculationStamps &)>;
// Needed for the callable to travel through the test tables as a column value.
Q_DECLARE_METATYPE(StampedCommand)

/**
 * A line edit through the stamps: a version is stamped with the stock only
 * once its edit went through, only where the stock is read, only the active
 * version, and only the one the edit touched.
 */
class TestRecipeCalculationStamps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stampsFollowAcceptedEdits_data();
    void stampsFollowAcceptedEdits();
    void onlyTheEditedVersionIsStamped_data();
    void onlyTheEditedVersionIsStamped();
    void typedAmounts_data();
    void typedAmounts();
    void noShownLineTakesNoAmount();

private:
    // Takes a position in the first family of My Recipes, not a version number: stored(1) is
    // version 2.
    const RecipeVersion &stored(int version) const { return m_session->myRecipeFamilies().at(0).versions.at(version); }

    // Members are destroyed in reverse order of declaration, so the workbench goes before the
    // session and the session before the directory, as in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
    /** The workbench's own: a workbench over a session reads its stock. */
    RecipeInventoryLink *m_link = nullptr;
    // Points into m_workbench and is valid only as long as that lives.
    RecipeCalculationStamps *m_stamps = nullptr;
};

void TestRecipeCalculationStamps::init()
{
    QVERIFY(TestSupport::startRecipeWorkbenchOverSession(m_dir, m_session, m_workbench));
    TestSupport::stockSession(*m_session, {stockRow(0, QStringLiteral("Semolina")), stockRow(1, QStringLiteral("Fishmeal"))});
    m_link = &m_workbench->inventoryLink();
    m_stamps = &m_workbench->stamps();
    // The family has to be in the list before selectFamily(0) below can refer to it.
    m_session->installMyRecipeFamilies({carpMix()});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.setWorkspace(RecipeWorkspace::MyRecipes);
    selection.selectFamily(0);
    // With -1 in place of a position, the edits of these tests land in the active version, at
    // position 1.
    selection.selectVersion(-1);
}

void TestRecipeCalculationStamps::cleanup()
{
    // Both pointers refer to parts of the workbench, so they are cleared before it is destroyed.
    m_stamps = nullptr;
    m_link = nullptr;
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

void TestRecipeCalculationStamps::stampsFollowAcceptedEdits_data()
{
    QTest::addColumn<StampedCommand>("command");
    // readsStock decides whether the link gets a fingerprint provider; accepted is the status the
    // command should return. A stamp is expected only where both are true.
    QTest::addColumn<bool>("readsStock");
    QTest::addColumn<bool>("accepted");

    // Shared by two rows that differ only in readsStock, so a different outcome can come only from
    // the stock being read or not.
    const StampedCommand amount = [](RecipeCalculationStamps &s) { return s.setLineAmount(1, 250.0); };
    QTest::addRow("an amount") << amount << true << true;
    QTest::addRow("an added line")
        << StampedCommand([](RecipeCalculationStamps &s) { return s.addLine(line(QStringLiteral("Semolina"), 50.0)); })
        << true << true;
    QTest::addRow("a line below zero is not added, nor stamped")
        << StampedCommand([](RecipeCalculationStamps &s) { return s.addLine(line(QStringLiteral("Semolina"), -1.0)); })
        << true << false;
    QTest::addRow("a removed line") << StampedCommand([](RecipeCalculationStamps &s) { return s.removeLine(0); })
                                    << true << true;
    QTest::addRow("eggs") << StampedCommand([](RecipeCalculationStamps &s) { return s.setEggsPerKg(3.0); }) << true
                          << true;
    QTest::addRow("a refused amount is not stamped")
        << StampedCommand([](RecipeCalculationStamps &s) { return s.setLineAmount(1, -5.0); }) << true << false;
    QTest::addRow("a line out of range is not stamped")
        << StampedCommand([](RecipeCalculationStamps &s) { return s.removeLine(7); }) << true << false;
    QTest::addRow("without the stock, nothing is stamped") << amount << false << true;

    // The whole dough an impact result, the optimizer or the advice hands over.
    const QList<RecipeLine> dough{line(QStringLiteral("Semolina"), 500.0), line(QStringLiteral("Fishmeal"), 400.0)};
    // The dough is captured by value because the callable runs after this function has returned
    // and its locals are gone.
    QTest::addRow("an applied impact result")
        << StampedCommand([dough](RecipeCalculationStamps &s) { return s.setDough(dough, 4.0, 20.0); }) << true << true;
    QTest::addRow("an applied optimizer result")
        << StampedCommand([dough](RecipeCalculationStamps &s) { return s.applyDough(dough, 4.0, 20.0); }) << true
        << true;
    QTest::addRow("an optimizer result applied by address")
        << StampedCommand([dough](RecipeCalculationStamps &s) {
               // The address gives workspace, family position and version position: 0 and 1 mean
               // the carp mix and its version 2, the same version the selection leads to.
               return s.applyDoughAt({RecipeWorkspace::MyRecipes, 0, 1}, dough, 4.0, 20.0);
           })
        << true << true;
    QTest::addRow("an applied improvement")
        << StampedCommand([dough](RecipeCalculationStamps &s) { return s.applyLines(dough); }) << true << true;
    QTest::addRow("a dough below zero is not applied, nor stamped")
        << StampedCommand([](RecipeCalculationStamps &s) {
               return s.applyLines({line(QStringLiteral("Semolina"), -1.0)});
           })
        << true << false;
    // Each row starts from a fresh workbench with no improvement applied, so undo has nothing to
    // go back to.
    QTest::addRow("nothing to undo is not stamped")
        << StampedCommand([](RecipeCalculationStamps &s) { return s.undoImprovement(); }) << true << false;
}

void TestRecipeCalculationStamps::stampsFollowAcceptedEdits()
{
    QFETCH(StampedCommand, command);
    QFETCH(bool, readsStock);
    QFETCH(bool, accepted);
    // The link reads the session's stock unless it is told to read none.
    m_link->setFingerprintProvider(readsStock ? std::function<QString()>([] { return QStringLiteral("stock-1"); })
                                              : std::function<QString()>());
    // Created after init() has installed the families, so only signals caused by the command are
    // counted.
    QSignalSpy announced(m_session.get(), &AppSession::recipesChanged);

    const OperationStatus status = command(*m_stamps);

    QCOMPARE(status.ok, accepted);
    // For the row without stock this is true && false: no stamp is expected, yet the edit itself
    // is accepted and still announced once.
    const bool stamped = readsStock && accepted;
    QCOMPARE(!stored(1).lastCalculatedAtUtc.isEmpty(), stamped);
    // The inspected-only earlier version keeps what it was calculated from.
    QVERIFY(stored(0).lastCalculatedAtUtc.isEmpty());
    // A refusal is no change: nothing to save. An edit is announced once, its new stamps with it.
    QCOMPARE(announced.count(), accepted ? 1 : 0);
}

void TestRecipeCalculationStamps::onlyTheEditedVersionIsStamped_data()
{
    QTest::addColumn<StampedCommand>("command");
    // Workspace and family name the one place where a stamp is expected. The enum travels as an
    // int and is cast back in the test.
    QTest::addColumn<int>("workspace");
    QTest::addColumn<int>("family");

    // Both workspaces hold the carp mix, the Lab's shown; its version 2 is the active one.
    QTest::addRow("an amount in the Lab")
        << StampedCommand([](RecipeCalculationStamps &s) { return s.setLineAmount(1, 250.0); })
        << int(RecipeWorkspace::RecipeLab) << 0;
    // The Lab is the shown workspace here, so the address has to win over the selection: the stamp
    // belongs in My Recipes and the Lab must stay as it was.
    QTest::addRow("an optimizer result for My Recipes by address")
        << StampedCommand([](RecipeCalculationStamps &s) {
               return s.applyDoughAt({RecipeWorkspace::MyRecipes, 0, 1}, {line(QStringLiteral("Semolina"), 900.0)},
                                     0.0, 0.0);
           })
        << int(RecipeWorkspace::MyRecipes) << 0;
    QTest::addRow("a new family in My Recipes") << StampedCommand([](RecipeCalculationStamps &s) {
        // addFamily() returns a position rather than a status, so the result is translated to fit
        // the callable. init() already put one family at 0, which makes 1 the expected position,
        // and also the family this row expects to be stamped.
        const int added = s.addFamily(RecipeWorkspace::MyRecipes, carpMix());
        return added == 1 ? OperationStatus::success() : OperationStatus::failure(QStringLiteral("not_added"), {});
    }) << int(RecipeWorkspace::MyRecipes) << 1;
}

void TestRecipeCalculationStamps::onlyTheEditedVersionIsStamped()
{
    QFETCH(StampedCommand, command);
    QFETCH(int, workspace);
    QFETCH(int, family);
    // Installed before the spies exist, so this setup does not add to the counts below.
    m_session->installRecipeLabFamilies({carpMix()});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.setWorkspace(RecipeWorkspace::RecipeLab);
    selection.selectFamily(0);
    selection.selectVersion(-1);
    // The return type is spelled out because a lambda would otherwise deduce a plain value and
    // copy the version. For the carp mix activeFlagIndex() is 1, the position of version 2.
    const auto activeOf = [this](RecipeWorkspace list, int index) -> const RecipeVersion & {
        const QList<RecipeFamily> &families = m_workbench->selection().familiesOf(list);
        return families.at(index).versions.at(families.at(index).activeFlagIndex());
    };
    QSignalSpy mine(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy lab(m_session.get(), &AppSession::labRecipesChanged);

    QVERIFY(command(*m_stamps).ok);

    const RecipeWorkspace edited = RecipeWorkspace(workspace);
    QVERIFY(!activeOf(edited, family).lastCalculatedAtUtc.isEmpty());
    // No other version's lines changed: nothing else is stamped, and the other workspace is not saved.
    for (RecipeWorkspace list : {RecipeWorkspace::MyRecipes, RecipeWorkspace::RecipeLab}) {
        // The sizes are read after the command, so an added family is included. In that row My
        // Recipes has positions 0 and 1: 1 is skipped as the edited one, while 0 and the Lab's
        // family must be unstamped.
        for (int index = 0; index < m_workbench->selection().familiesOf(list).size(); ++index) {
            if (list != edited || index != family)
                QVERIFY(activeOf(list, index).lastCalculatedAtUtc.isEmpty());
        }
    }
    // Each workspace has its own signal, so one edit must raise exactly one of the two, once.
    QCOMPARE(mine.count(), edited == RecipeWorkspace::MyRecipes ? 1 : 0);
    QCOMPARE(lab.count(), edited == RecipeWorkspace::RecipeLab ? 1 : 0);
}

void TestRecipeCalculationStamps::typedAmounts_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("changed");

    // Line 1 holds 300 g of fishmeal.
    const int none = int(RecipeAmountEntry::Refusal::None);
    QTest::addRow("a new amount") << 1 << 250.0 << none << true;
    // Typing 300 over 300 is accepted but not a change: changed() is false, while the amount still
    // counts as stored, is stamped and is announced.
    QTest::addRow("the amount it had") << 1 << 300.0 << none << false;
    QTest::addRow("below zero") << 1 << -5.0 << int(RecipeAmountEntry::Refusal::Negative) << false;
    // Infinity is not below zero, so it needs a check of its own and is refused for its own
    // reason.
    QTest::addRow("not finite") << 1 << qInf() << int(RecipeAmountEntry::Refusal::NotFinite) << false;
}

void TestRecipeCalculationStamps::typedAmounts()
{
    // This local hides the helper line() for the rest of the function.
    QFETCH(int, line);
    QFETCH(double, typed);
    QFETCH(int, refusal);
    QFETCH(bool, changed);
    QSignalSpy announced(m_session.get(), &AppSession::recipesChanged);

    const TypedAmount amount = m_stamps->typeAmount(line, typed, false);

    const bool accepted = refusal == int(RecipeAmountEntry::Refusal::None);
    QCOMPARE(amount.entry.accepted, accepted);
    QCOMPARE(int(amount.entry.refusal), refusal);
    QCOMPARE(amount.stored(), accepted);
    QCOMPARE(amount.changed(), changed);
    QCOMPARE(amount.ingredientId, QStringLiteral("fishmeal"));
    // The amount before the entry is reported for refused input too, as is the ingredient id
    // above.
    QCOMPARE(amount.gramsBefore, 300.0);
    // Typing 250 leaves 250 in the session; typing -5 leaves the 300 that was there.
    QCOMPARE(stored(1).items.at(line).gramsPerKg, accepted ? typed : 300.0);
    // A stored amount is stamped with the stock like any other line edit; a refused one changes nothing.
    QCOMPARE(!stored(1).lastCalculatedAtUtc.isEmpty(), accepted);
    QCOMPARE(announced.count(), accepted ? 1 : 0);
}

void TestRecipeCalculationStamps::noShownLineTakesNoAmount()
{
    // The lines are at 0 and 1, so 2 is the first position past the end.
    QVERIFY(!m_stamps->typeAmount(2, 50.0, false).stored());
    // With no family selected, even position 0, which exists in the stored recipe, must take no
    // amount.
    m_workbench->selection().selectFamily(-1);
    QVERIFY(!m_stamps->typeAmount(0, 50.0, false).stored());
    QCOMPARE(stored(1).items.at(0).gramsPerKg, 600.0);
}

QTEST_GUILESS_MAIN(TestRecipeCalculationStamps)
#include "TestRecipeCalculationStamps.moc"
