/*
 * Checks the insights tab inside a real main window: which recipes it is handed, that its analyses
 * wait, and that what it announces reaches the recipes tab or a message box. Each test loads a
 * session from one temporary directory, builds a window on it and calls updateBatchesRecipes to
 * hand the recipes over. Both sides speak of a recipe by its position in that list, so the order
 * must be the same in the two tabs.
 */
#include "app/ui/MainWindow.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/FixturePaths.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

QStringList namesOf(const QList<Recipe> &recipes)
{
    QStringList names;
    for (const Recipe &recipe : recipes)
        names.append(recipe.name);
    return names;
}

/** A window over a session read from `dataDir`, the insights tab handed its recipes. */
struct FedWindow
{
    // Declared before the window so that it is destroyed after it; the window is given a pointer
    // to this session.
    AppSession session;
    std::unique_ptr<MainWindow> window;

    explicit FedWindow(const QString &dataDir)
    {
        session.setDataDirectory(dataDir);
        session.loadAll();
        window = std::make_unique<MainWindow>(&session, nullptr, nullptr);
        window->updateBatchesRecipes();
    }
};

} // namespace

/*
 * The insights tab in its window: it is handed the recipes of both workspaces
 * after start-up, and the changes it announces reach the recipes tab, which
 * owns the recipes.
 */
class TestMainWindowInsights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabIsPlacedAndFed();
    void goalChoiceReachesTheRecipe();
    void applyBoxSaysTheResultsDryMix();

private:
    // Shared by all tests of the class, so whatever one session saves here can be read by the
    // loadAll of the next.
    QTemporaryDir m_data;
};

void TestMainWindowInsights::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_data.isValid());
    setInstallDataDirOverride(TestPaths::buildDataDir());
}

void TestMainWindowInsights::tabIsPlacedAndFed()
{
    AppSession session;
    session.setDataDirectory(m_data.path());
    session.loadAll();
    MainWindow window(&session, nullptr, nullptr);
    InsightsTab *tab = window.insightsTab();
    QVERIFY(tab);
    // The enum value is used as a tab position, so inserting or moving a tab means changing the
    // enum with it.
    QCOMPARE(window.tabs()->widget(MainWindow::InsightsTab), tab);
    // Analyses wait until the tab is shown: nothing ran during construction.
    tab->workbench()->setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
        return RecipeCompositionInsight();
    });
    QVERIFY(!tab->workbench()->startupHydrationActive());
    QCOMPARE(tab->workbench()->refreshCount(), 0);

    window.updateBatchesRecipes();
    const QStringList expected = namesOf(window.recipesTab()->workbench()->snapshots().insightsRecipes());
    // Two empty lists would compare equal below without a single recipe having been handed over.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(namesOf(tab->workbench()->recipes()), expected);
    QCOMPARE(tab->recipeSelector()->count(), expected.size());
    // These two compare addresses: the workbench must look at the session's own rows and catalog,
    // not at copies that could fall behind.
    QCOMPARE(tab->workbench()->inventoryRows(), &session.inventoryRows());
    QCOMPARE(tab->workbench()->catalog(), &session.catalog());
    // The new recipes leave the tab marked as out of date while the refresh count stays 0, because
    // the tab has not been shown yet.
    QVERIFY(tab->workbench()->dirty());
    QCOMPARE(tab->workbench()->refreshCount(), 0);
}

void TestMainWindowInsights::goalChoiceReachesTheRecipe()
{
    FedWindow fed(m_data.path());
    MainWindow &window = *fed.window;
    InsightsTab *tab = window.insightsTab();
    const QList<Recipe> pushed = tab->workbench()->recipes();
    QVERIFY(!pushed.isEmpty());
    // With more than one recipe the last position is not 0, so a handler that ignored the index
    // would change another recipe and fail here.
    const int last = int(pushed.size()) - 1;
    emit tab->goalProfileIdChanged(last, QStringLiteral("attraction"));
    const QList<Recipe> after = window.recipesTab()->workbench()->snapshots().insightsRecipes();
    // The same name at the same position shows that the list did not shift, so the goal read next
    // belongs to the recipe that was changed.
    QCOMPARE(after.at(last).name, pushed.at(last).name);
    QCOMPARE(after.at(last).goalProfileId, QStringLiteral("attraction"));
}

void TestMainWindowInsights::applyBoxSaysTheResultsDryMix()
{
    FedWindow fed(m_data.path());
    MainWindow &window = *fed.window;
    InsightsTab *tab = window.insightsTab();
    const QList<Recipe> pushed = tab->workbench()->recipes();
    int index = -1;
    // Not every position can be applied to; the loop stops at the first valid one, since index is
    // then no longer negative.
    for (int i = 0; i < pushed.size() && index < 0; ++i) {
        if (window.recipesTab()->workbench()->insightsApplyTarget(i).valid)
            index = i;
    }
    QVERIFY2(index >= 0, "no recipe of My Recipes to apply to");
    // A result 30 g short of the recipe's kilogram, as the optimizer's preview says it.
    Recipe result = pushed.at(index);
    // The line must hold more than 30 g to stay above zero: one of 500 g becomes 470 g, and a dry
    // mix of 1000 g becomes 970 g.
    const auto dry = std::find_if(result.items.begin(), result.items.end(),
                                  [](const RecipeLine &line) { return line.type == RecipeLineType::Dry && line.gramsPerKg > 30.0; });
    QVERIFY(dry != result.items.end());
    dry->gramsPerKg -= 30.0;

    QString said;
    // The message box blocks inside the emit below, so its answer has to be scheduled first. The
    // timer fires in the box's own event loop, keeps both texts and rejects the box, which lets
    // the emit return. If no box is active, said stays empty and the checks at the end fail.
    QTimer::singleShot(0, &window, [&said] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        said = box->text() + QLatin1Char('\n') + box->informativeText();
        box->reject();
    });
    emit tab->recipeOptimized(index, result);
    QVERIFY2(said.contains(QStringLiteral("under a kilogram")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("optimizer")), qPrintable(said));
}

QTEST_MAIN(TestMainWindowInsights)
#include "TestMainWindowInsights.moc"
