/*
 * Clicks the widgets of a live RecipesTab, or emits their signals, and checks the result in the
 * workbench, the stored families, the tab's own signals, recorded messages or the number of
 * dialogs opened. init() builds a new session and tab with a three-row catalogue for each data
 * row. show() then stores families, picks a row and version, loads it and lets posted refreshes
 * finish before the test acts. Dialogs that block the caller are counted and answered by
 * dialogsOpenedBy(), which runs the action under a timer. Several tests enable a button by force,
 * so that the handler's own condition decides and not the button state.
 */
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"
#include "advisor/SuggestedImprovementsPresentation.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/FixturePaths.h"
#include "support/NearCompare.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/HelpTopic.h"
#include "ui/diagnosis/GuidedImprovementPreviewDialog.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/diagnosis/RecipeImprovementDialog.h"
#include "ui/diagnosis/RecipeWarningDialog.h"
#include "ui/explain/OptimizerDecisionExplanationDialog.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "ui/recipes/cards/RecipeStatusLines.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

/** Versions by letter: "a" active draft, "L" active and locked, "i" inactive draft, "l" inactive and locked. */
RecipeFamily family(const QString &name, const QString &kinds = QStringLiteral("a"))
{
    // Each letter of `kinds` becomes one version, so "ia" gives version 1 as an inactive draft and
    // version 2 as the active one. All versions hold 600 g fishmeal and 400 g semolina, 1000 g in
    // total, which the percent and exchange tests count on.
    RecipeFamily f;
    f.familyName = name;
    f.type = RecipeType::Boilie;
    for (int i = 0; i < kinds.size(); ++i) {
        RecipeVersion v;
        // Version numbers start at 1 while the selection works with indexes from 0: index 1 is
        // version number 2.
        v.versionNumber = i + 1;
        v.name = name;
        const QChar kind = kinds.at(i);
        v.isActive = kind == QLatin1Char('a') || kind == QLatin1Char('L');
        v.isLocked = kind == QLatin1Char('L') || kind == QLatin1Char('l');
        v.items = {TestSupport::recipeLine(QStringLiteral("Fishmeal"), 600.0, QStringLiteral("dry"),
                                           QStringLiteral("fishmeal")),
                   TestSupport::recipeLine(QStringLiteral("Semolina"), 400.0, QStringLiteral("dry"),
                                           QStringLiteral("semolina"))};
        f.versions.append(v);
    }
    // Called after the versions are appended, so that it sees the finished family.
    f.ensureValidIds();
    return f;
}

/** 20 g wheat gluten in for 20 g of `donor` out, proven by a simulation. */
RecipeImprovementItem exchangeSuggestion(const QString &donor = QStringLiteral("fishmeal"))
{
    return TestSupport::glutenExchange(donor, donor);
}

/** Every family as stored, for comparing before and after. */
QJsonArray stored(const QList<RecipeFamily> &list)
{
    // Comparing JSON covers every field that toJson() writes, as well as the order of the
    // families, so a test can claim that nothing stored has changed without listing fields.
    QJsonArray array;
    for (const RecipeFamily &f : list)
        array.append(f.toJson());
    return array;
}

// Wraps a suggestion in the type that the panel's signals carry. Only the title and the item are
// filled in; the other fields keep their defaults.
RecipeSuggestedImprovementPresentation presentationOf(const RecipeImprovementItem &item)
{
    RecipeSuggestedImprovementPresentation presentation;
    presentation.title = item.title;
    presentation.item = item;
    return presentation;
}

/**
 * Runs `action` while a watcher closes every visible dialog of type T that
 * opens meanwhile (after `whileOpen` saw it); returns how many it closed.
 */
template<typename T>
int dialogsOpenedBy(const std::function<void()> &action, const std::function<void(T *)> &whileOpen = {})
{
    // A dialog that blocks runs its own event loop, and the timer keeps firing inside it while
    // `action` has not yet returned. That is how a dialog can be answered from the thread that is
    // waiting for it.
    int opened = 0;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // The cast also accepts subclasses, so T = QDialog counts any dialog, while a specific
            // T leaves other dialogs alone. A blocking dialog of another type would not be closed
            // here.
            auto *dialog = qobject_cast<T *>(widget);
            // Top-level widgets include dialogs that are built but not shown, or already closed
            // and not yet deleted. Skipping hidden ones keeps them from being counted.
            if (!dialog || !dialog->isVisible())
                continue;
            // Counted before `whileOpen`, which may close the dialog itself. Since the dialog is
            // gone by the end of the same tick, the next tick does not count it again.
            ++opened;
            if (whileOpen)
                whileOpen(dialog);
            // `whileOpen` may have answered the dialog already; its answer stands.
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    // The watcher works only while `action` runs an event loop. A dialog shown without blocking
    // the caller would still be open after stop() and would not be in the result.
    watcher.start();
    action();
    watcher.stop();
    return opened;
}

} // namespace

/*
 * The tab's buttons, lists and panels reach their handlers, and the handlers
 * that exist only as connection targets keep to their conditions.
 */
class TestRecipesTabWiring : public QObject, protected RecipesTabFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void amountSwitchAnnouncesEveryClick_data();
    void amountSwitchAnnouncesEveryClick();
    void labSelectorSelectsListedRowsOnly_data();
    void labSelectorSelectsListedRowsOnly();
    void improveNeedsAdviceItems_data();
    void improveNeedsAdviceItems();
    void whyNeedsACachedAnalysis_data();
    void whyNeedsACachedAnalysis();
    void activeVersionLocked_data();
    void activeVersionLocked();
    void detailedDiagnosticsRequests_data();
    void detailedDiagnosticsRequests();
    void secondDiagnosticsRequestWhileOpenIsIgnored();
    void previewRefusals_data();
    void previewRefusals();
    void previewAppliesOnlyWhenConfirmed_data();
    void previewAppliesOnlyWhenConfirmed();

    void listSelectionLoadsTheRecipe();
    void listRendersTheWorkbenchPick();
    void versionSelectorAndBackToCurrent();
    void pickerDoubleClickAddsALine();
    void filterBarSearchesThePicker();
    void modeButtonsSwitchTheWorkspace();
    void navigationButtonsReachTheirOperations_data();
    void navigationButtonsReachTheirOperations();
    void addLabIngredientsButtonAsksThenRequests();
    void emptyStateActions_data();
    void emptyStateActions();
    void characterCardRequests_data();
    void characterCardRequests();

private:
    /** Shows `list` in `workspace` with row `row` loaded (its active version unless `version` ≥ 0). */
    void show(RecipeWorkspace workspace, const QList<RecipeFamily> &list, int row, int version = -1);
    /** Runs the refreshes that loading posted to the event loop. */
    static void drainPosted();

    // Kept so that a test can compare the number of picker rows with the catalogue size instead of
    // a fixed number.
    QList<Ingredient> m_catalog;
    // Messages the tab raised through its prompts, each stored as "title|text".
    QStringList m_messages;
};

// The registry is one shared instance, so a single load serves all the tabs that init() builds
// later.
void TestRecipesTabWiring::initTestCase()
{
    // The filter bar fills its category combos from the registry when it is built.
    const OperationStatus loaded = QvnCategoryRegistry::instance().ensureLoaded(
        TestPaths::buildDataFile(QStringLiteral("category_registry_v1.json")));
    QVERIFY2(loaded.ok, qPrintable(loaded.message));
}

// Catalogue and settings are in place before openTab(), so the tab is built on them. The prompt
// hooks can only follow, because they belong to the tab just created.
void TestRecipesTabWiring::init()
{
    openSession();
    QVERIFY(m_dir->isValid());
    m_settings = AppSettings();
    // The rows of the recipe list should be the test's own families, since the tests address them
    // by fixed index.
    m_settings.showPrebuiltRecipes = false;
    const QString dry = QStringLiteral("dry");
    // Wheat gluten, which the exchange suggestion brings in, is deliberately no catalogue row
    // here; tests that count picker rows expect these three.
    m_catalog = {TestSupport::identityRow(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), dry),
                 TestSupport::identityRow(QStringLiteral("salmon_meal"), QStringLiteral("Salmon Meal"), dry),
                 TestSupport::identityRow(QStringLiteral("semolina"), QStringLiteral("Semolina"), dry)};
    m_session->setCatalog(m_catalog);
    openTab();
    // One test object serves all tests and data rows, so messages of the row before have to be
    // dropped.
    m_messages.clear();
    // Messages are recorded instead of shown. A real message box would block the test, and the
    // recorded text lets previewRefusals() tell one refusal from another.
    m_tab->prompts.message = [this](int, const QString &title, const QString &text) {
        m_messages.append(title + QLatin1Char('|') + text);
    };
    m_tab->prompts.toast = [](const QString &, int) {};
}

void TestRecipesTabWiring::cleanup()
{
    closeTab();
}

// The order matters: families are stored first, then the workspace is chosen, then the list is
// filled and its row picked, and only then the version, because it refers to the picked family. An
// empty list leaves no recipe, which several tests use.
void TestRecipesTabWiring::show(RecipeWorkspace workspace, const QList<RecipeFamily> &list, int row, int version)
{
    setFamilies(workspace, list);
    m_tab->workbench()->selection().setWorkspace(workspace);
    m_tab->refreshRecipeList(row);
    // A version of -1 stands for the active version; 0 or more picks that index, even if it is an
    // older one.
    m_tab->workbench()->selection().selectVersion(version);
    m_tab->loadRecipeToEditor(false);
    drainPosted();
}

void TestRecipesTabWiring::drainPosted()
{
    // Handling one posted event may post another. Three passes let such follow-up work run as
    // well, so it does not land in the middle of what the test measures.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------
// Handlers behind the connections

void TestRecipesTabWiring::amountSwitchAnnouncesEveryClick_data()
{
    // Each letter in `clicks` is one button press, and `announced` holds one flag for each press,
    // true for percent. The last column is what the first recipe line shows after the final click.
    QTest::addColumn<QString>("clicks"); // g grams, p percent
    QTest::addColumn<QList<bool>>("announced");
    QTest::addColumn<QString>("firstAmount");

    // 600 g of 1000 g is 60.0 %. The second press changes nothing on screen but is still
    // announced.
    QTest::addRow("percent clicked twice") << "pp" << QList<bool>{true, true} << "60.0 %";
    QTest::addRow("grams while grams are shown") << "g" << QList<bool>{false} << "600.0 g";
    QTest::addRow("percent, then grams") << "pg" << QList<bool>{true, false} << "600.0 g";
}

void TestRecipesTabWiring::amountSwitchAnnouncesEveryClick()
{
    QFETCH(QString, clicks);
    QFETCH(QList<bool>, announced);
    QFETCH(QString, firstAmount);

    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("One"))}, 0);
    // Created after show(), so that only signals caused by the clicks are recorded.
    QSignalSpy spy(m_tab.get(), &RecipesTab::amountDisplayModeChanged);
    const int refreshesBefore = m_tab->displayRefreshCount();
    for (const QChar click : clicks)
        (click == QLatin1Char('p') ? part<QPushButton>("recipePercentButton") : part<QPushButton>("recipeGramsButton"))
            ->click();

    QList<bool> modes;
    // as_const keeps the range loop from detaching the spy's list, which would copy it.
    for (const QList<QVariant> &arguments : std::as_const(spy))
        modes.append(arguments.at(0).toBool());
    QCOMPARE(modes, announced);
    // Every click rebuilds the table and refreshes the display, changed or not.
    QCOMPARE(m_tab->displayRefreshCount() - refreshesBefore, int(clicks.size()));
    // Row 0, column 1 of the table model is the amount of the first recipe line, the fishmeal.
    QCOMPARE(part<QTableView>("recipeTable")->model()->index(0, 1).data().toString(), firstAmount);
}

// The selector entries carry a list row as their data. Rows of this table offer a good one, none,
// one too large and a negative one; a refused choice leaves row 0 current and loads nothing.
void TestRecipesTabWiring::labSelectorSelectsListedRowsOnly_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<QVariant>("entryData"); // an entry appended to the selector; invalid: none appended
    QTest::addColumn<int>("choose");         // selector index; -1: the appended entry
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("expectedLoads");

    QTest::addRow("listed Lab recipe") << true << QVariant() << 1 << 1 << 1;
    QTest::addRow("entry without data") << true << QVariant(QStringLiteral("none")) << -1 << 0 << 0;
    QTest::addRow("row beyond the list") << true << QVariant(5) << -1 << 0 << 0;
    QTest::addRow("negative row") << true << QVariant(-1) << -1 << 0 << 0;
    QTest::addRow("ignored in My Recipes") << false << QVariant() << 1 << 0 << 0;
}

void TestRecipesTabWiring::labSelectorSelectsListedRowsOnly()
{
    QFETCH(bool, lab);
    QFETCH(QVariant, entryData);
    QFETCH(int, choose);
    QFETCH(int, expectedRow);
    QFETCH(int, expectedLoads);

    const QList<RecipeFamily> list = {family(QStringLiteral("One")), family(QStringLiteral("Two"))};
    // The Lab gets its families even when My Recipes is shown. The selector then has entries in
    // both cases, and the last data row tests the workspace condition and not an empty selector.
    setFamilies(RecipeWorkspace::RecipeLab, list);
    show(lab ? RecipeWorkspace::RecipeLab : RecipeWorkspace::MyRecipes, list, 0);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 0);
    {
        // Fill the selector without choosing anything yet.
        const QSignalBlocker blocker(part<QComboBox>("recipeLabRecipeSelector"));
        // Fills the selector directly from the workbench rows, so its content does not depend on
        // whether the tab has filled it for the current workspace.
        m_tab->findChild<RecipesNavigationPanel *>()->showLabRecipes(RecipeFamilyRows(*m_workbench).labSelectorNames(),
                                                                  RecipeFamilyRows(*m_workbench).pickedRow());
        if (entryData.isValid()) {
            // A string in the data column is only a sign for "add an entry without data". Other
            // valid values are attached to the entry as they are.
            if (entryData.typeId() == QMetaType::QString)
                part<QComboBox>("recipeLabRecipeSelector")->addItem(QStringLiteral("Broken"));
            else
                part<QComboBox>("recipeLabRecipeSelector")->addItem(QStringLiteral("Broken"), entryData);
        }
        // Put on entry 0 while signals are blocked. A combo box reports only a change of index, so
        // the later choice of another entry is certain to emit.
        part<QComboBox>("recipeLabRecipeSelector")->setCurrentIndex(0);
    }
    // Two families fill indexes 0 and 1, so an appended entry sits at count() - 1, which is 2.
    const int index = choose < 0 ? part<QComboBox>("recipeLabRecipeSelector")->count() - 1 : choose;

    const quint64 revisionBefore = m_tab->workbench()->revision();
    part<QComboBox>("recipeLabRecipeSelector")->setCurrentIndex(index);
    drainPosted();

    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), expectedRow);
    // Every load starts a new revision: a second load, through the list's own signal, would show here.
    QCOMPARE(int(m_tab->workbench()->revision() - revisionBefore), expectedLoads);
    const Recipe *shown = m_tab->workbench()->selection().recipe();
    QVERIFY(shown);
    // The row and the loaded recipe are checked separately, as the list could move without the
    // recipe following it.
    QCOMPARE(shown->name, list.at(expectedRow).familyName);
}

// The button opens its dialog only for advice that is valid and has items. Two rows end without
// such advice for different reasons: there is no recipe, or start-up is still in progress.
void TestRecipesTabWiring::improveNeedsAdviceItems_data()
{
    QTest::addColumn<bool>("startup");
    QTest::addColumn<bool>("withRecipe");
    QTest::addColumn<int>("dialogs");

    QTest::addRow("no recipe") << false << false << 0;
    QTest::addRow("start-up builds no advice") << true << true << 0;
    QTest::addRow("advice with items") << false << true << 1;
}

void TestRecipesTabWiring::improveNeedsAdviceItems()
{
    QFETCH(bool, startup);
    QFETCH(bool, withRecipe);
    QFETCH(int, dialogs);

    // Set before the recipe is loaded, so the refreshes that follow already run in the start-up
    // state and build no advice.
    m_tab->setStartupHydrationInProgress(startup);
    QList<RecipeFamily> list;
    if (withRecipe)
        list.append(family(QStringLiteral("One")));
    // With an empty list, row 0 names nothing and the workbench stays without a recipe.
    show(RecipeWorkspace::MyRecipes, list, 0);
    m_tab->updateRecipeDisplay();
    // The fixture recipe draws advice once start-up is over; the case rests on it.
    const RecipeImprovementAdvice &advice = m_tab->workbench()->displayState()->advice;
    QCOMPARE(advice.valid && !advice.items.isEmpty(), dialogs > 0);
    // Left enabled by an earlier recipe: the advice alone decides.
    part<QPushButton>("recipeDiagnosticsImproveButton")->setEnabled(true);

    QCOMPARE(dialogsOpenedBy<RecipeImprovementDialog>(
                 [this] { part<QPushButton>("recipeDiagnosticsImproveButton")->click(); }),
             dialogs);
}

// Both conditions are needed: a recipe on screen and an analysis that still belongs to it. Each of
// the first two rows takes away exactly one of them.
void TestRecipesTabWiring::whyNeedsACachedAnalysis_data()
{
    QTest::addColumn<bool>("cached");
    QTest::addColumn<bool>("withRecipe");
    QTest::addColumn<int>("dialogs");

    QTest::addRow("no analysis cached") << false << true << 0;
    QTest::addRow("no current recipe") << true << false << 0;
    QTest::addRow("analysis cached") << true << true << 1;
}

void TestRecipesTabWiring::whyNeedsACachedAnalysis()
{
    QFETCH(bool, cached);
    QFETCH(bool, withRecipe);
    QFETCH(int, dialogs);

    QList<RecipeFamily> list;
    if (withRecipe)
        list.append(family(QStringLiteral("One")));
    show(RecipeWorkspace::MyRecipes, list, 0);
    m_tab->updateRecipeDisplay();
    // The refresh analysed the recipe; an edit's cache clear makes that analysis stale.
    if (!cached)
        m_tab->clearAnalysisCache(QStringLiteral("edit"));
    // Confirms the starting state before the signal is sent, so a missing dialog can be put down
    // to the missing analysis or recipe.
    QCOMPARE(m_tab->workbench()->currentAnalysis() != nullptr, cached && withRecipe);
    RecipeSuggestedImprovementsPanel *panel
        = part<RecipeAnalysisFindingsHost>("recipeAnalysisFindingsHost")->suggestedImprovementsPanel();
    QVERIFY(panel);

    // The signal is sent with a made-up suggestion, not by a click in the panel. The test then
    // does not depend on which suggestions the analysis happens to find.
    const int opened = dialogsOpenedBy<OptimizerDecisionExplanationDialog>(
        [panel] { emit panel->whyRequested(presentationOf(exchangeSuggestion())); });
    QCOMPARE(opened, dialogs);
}

// The lock is that of the active version, whatever version is on screen. In "iL" with index 0 the
// draft is shown but version 2 is active and locked, so the answer is true; "la" is the reverse.
void TestRecipesTabWiring::activeVersionLocked_data()
{
    QTest::addColumn<QString>("kinds"); // empty: no family
    QTest::addColumn<int>("inspect");
    QTest::addColumn<bool>("locked");

    QTest::addRow("no recipe selected") << "" << -1 << false;
    QTest::addRow("active draft") << "a" << -1 << false;
    QTest::addRow("locked active version") << "L" << -1 << true;
    QTest::addRow("older draft shown, active locked") << "iL" << 0 << true;
    QTest::addRow("older locked shown, active draft") << "la" << 0 << false;
    // Without an active version there is nothing that could be locked, so the answer is false and
    // not an error.
    QTest::addRow("no active version") << "i" << -1 << false;
}

void TestRecipesTabWiring::activeVersionLocked()
{
    QFETCH(QString, kinds);
    QFETCH(int, inspect);
    QFETCH(bool, locked);

    QList<RecipeFamily> list;
    if (!kinds.isEmpty())
        list.append(family(QStringLiteral("One"), kinds));
    // This stops short of show(): the answer comes from the selection alone, so nothing has to be
    // loaded into the editor.
    setFamilies(RecipeWorkspace::MyRecipes, list);
    m_tab->refreshRecipeList(0);
    m_tab->workbench()->selection().selectVersion(inspect);
    QCOMPARE(m_tab->workbench()->selection().activeVersionLocked(), locked);
}

// The view can be asked for by its button or by the first help action of the diagnosis panel. The
// second action leads to the character details, so it must not open a diagnostics dialog.
void TestRecipesTabWiring::detailedDiagnosticsRequests_data()
{
    QTest::addColumn<QString>("request"); // button, action1, action2
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<bool>("withReport");
    QTest::addColumn<int>("dialogs");

    QTest::addRow("button with a report") << "button" << true << true << 1;
    QTest::addRow("button with nothing to show") << "button" << true << false << 0;
    // click() on a disabled Qt button does nothing, so the request never arrives although a report
    // exists.
    QTest::addRow("disabled button") << "button" << false << true << 0;
    QTest::addRow("help action 1 of the diagnosis panel") << "action1" << true << true << 1;
    QTest::addRow("help action 2 of the diagnosis panel") << "action2" << true << true << 0;
}

void TestRecipesTabWiring::detailedDiagnosticsRequests()
{
    QFETCH(QString, request);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, withReport);
    QFETCH(int, dialogs);

    // No recipe: the refresh before opening finds no warnings and writes no report.
    QList<RecipeFamily> list;
    if (withReport)
        list.append(family(QStringLiteral("One")));
    show(RecipeWorkspace::MyRecipes, list, 0);
    m_tab->updateRecipeDisplay();
    const QString report = m_tab->workbench()->displayState()->quickReport;
    // Confirms that the heading is present exactly when a recipe was loaded. The rows without a
    // report rest on this.
    QCOMPARE(report.startsWith(QStringLiteral("Recipe Quick Diagnostics\n")), withReport);
    // Set after the refresh, so the state asked for by the row is the one in force when the click
    // comes.
    part<QPushButton>("recipeDiagnosticsViewButton")->setEnabled(buttonEnabled);
    // The baseline is taken once the report is written. A further refresh between here and the
    // dialog would mean it was built again.
    const int refreshesBefore = m_tab->displayRefreshCount();

    QString shownReport;
    const int opened = dialogsOpenedBy<RecipeWarningDialog>(
        [this, &request] {
            if (request == QLatin1String("button"))
                part<QPushButton>("recipeDiagnosticsViewButton")->click();
            else
                emit part<RecipeDiagnosisPanel>("recipeDiagnosisPanel")
                    ->helpRelatedActionRequested(request == QLatin1String("action1")
                                                     ? HelpRelatedAction::OpenDetailedDiagnostics
                                                     : HelpRelatedAction::OpenCharacterDetails);
        },
        [&shownReport](RecipeWarningDialog *dialog) {
            // Joins the text of all labels in the dialog, so the check does not depend on which
            // label holds the report.
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                shownReport += label->text();
        });
    QCOMPARE(opened, dialogs);
    if (dialogs > 0) {
        // Only the first line of the report is looked for, which is enough to tell that it reached
        // the dialog and leaves the dialog free in how it lays out the rest.
        QVERIFY2(shownReport.contains(report.section(QLatin1Char('\n'), 0, 0)), qPrintable(shownReport));
        // The report of the shown revision is reused, not rebuilt.
        QCOMPARE(m_tab->displayRefreshCount(), refreshesBefore);
    }
    // Whatever happened, the view is not left marked open: a later request with a report opens it.
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("One"))}, 0);
    m_tab->updateRecipeDisplay();
    auto *view = part<QPushButton>("recipeDiagnosticsViewButton");
    view->setEnabled(true);
    QCOMPARE(dialogsOpenedBy<RecipeWarningDialog>([view] { view->click(); }), 1);
}

// Opens the report from the status lines and, while it is still open, asks again with the button.
// The two entries must share one guard, since a guard kept by each alone would let the second
// dialog through.
void TestRecipesTabWiring::secondDiagnosticsRequestWhileOpenIsIgnored()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("One"))}, 0);
    m_tab->updateRecipeDisplay();
    // The refresh wrote the report of the shown revision.
    QCOMPARE(m_tab->workbench()->displayState()->quickReportRevision, m_tab->workbench()->revision());
    part<QPushButton>("recipeDiagnosticsViewButton")->setEnabled(true);

    int nested = 0;
    // A second timer is needed because the outer watcher is still inside its own callback while
    // the nested click runs.
    QTimer nestedWatcher;
    nestedWatcher.setInterval(5);
    connect(&nestedWatcher, &QTimer::timeout, [&nested] {
        int visible = 0;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<RecipeWarningDialog *>(widget); dialog && dialog->isVisible())
                ++visible;
        }
        // A second view would be a second visible dialog: close it so the test goes on.
        if (visible > 1) {
            // Closing the topmost dialog ends the event loop that the nested click would be
            // waiting in, so the test fails on the count below instead of hanging.
            ++nested;
            QApplication::activeModalWidget()->close();
        }
    });
    const int opened = dialogsOpenedBy<RecipeWarningDialog>([this] { part<RecipeStatusLines>("recipeStatusLines")->openReport(); },
                                                           [this, &nestedWatcher](RecipeWarningDialog *) {
                                                               nestedWatcher.start();
                                                               // If the guard works, this click returns at once and
                                                               // the nested timer has nothing to close.
                                                               part<QPushButton>("recipeDiagnosticsViewButton")
                                                                   ->click();
                                                               nestedWatcher.stop();
                                                           });
    QCOMPARE(opened, 1);
    QCOMPARE(nested, 0);
}

// Two refusals are silent: a historical version on screen and a locked active version. The others
// explain themselves, either as stale advice or as a suggestion that does not fit the recipe. An
// empty message column means that no message may appear.
void TestRecipesTabWiring::previewRefusals_data()
{
    QTest::addColumn<QString>("kinds"); // empty: no recipe
    QTest::addColumn<int>("inspect");
    QTest::addColumn<QString>("adviceKey"); // "current": the shown recipe analysed; "": an edit made it stale
    QTest::addColumn<QString>("donor");
    QTest::addColumn<QString>("message");

    const QString stale = QStringLiteral("Preview|This suggestion is no longer current because the recipe has "
                                         "changed.\nRe-analyze to generate an updated suggestion.");
    const QString notApplicable = QStringLiteral("Preview|This suggestion cannot be applied to the current recipe.");
    // Index 0 of "ia" is the older draft, while version 2 is the active one, so the shown version
    // is historical.
    QTest::addRow("historical version shown") << "ia" << 0 << "current" << "fishmeal" << QString();
    QTest::addRow("locked active version") << "L" << -1 << "current" << "fishmeal" << QString();
    QTest::addRow("no recipe") << "" << -1 << "current" << "fishmeal" << notApplicable;
    QTest::addRow("advice for older content") << "a" << -1 << "older content" << "fishmeal" << stale;
    QTest::addRow("no analysis yet") << "a" << -1 << "" << "fishmeal" << stale;
    // The advice is current, but the exchange would take 20 g out of an ingredient that the recipe
    // does not contain, so there is nothing to take it from.
    QTest::addRow("donor not in the recipe") << "a" << -1 << "current" << "krill_meal" << notApplicable;
}

// Whatever the reason for a refusal, three things hold: no preview dialog opens, the expected
// message or none is raised, and the stored families stay as they were.
void TestRecipesTabWiring::previewRefusals()
{
    QFETCH(QString, kinds);
    QFETCH(int, inspect);
    QFETCH(QString, adviceKey);
    QFETCH(QString, donor);
    QFETCH(QString, message);

    QList<RecipeFamily> list;
    if (!kinds.isEmpty())
        list.append(family(QStringLiteral("One"), kinds));
    show(RecipeWorkspace::MyRecipes, list, 0, inspect);
    m_tab->updateRecipeDisplay();
    // Two ways to lose the analysis. In the first, semolina goes from 400 to 390 g in the store,
    // so the content no longer matches what was analysed; in the second, the cached analysis
    // itself is cleared.
    if (adviceKey == QLatin1String("older content")) {
        // Changed behind the analysis's back: the advice was built for the content before.
        editFamilies(RecipeWorkspace::MyRecipes,
                     [](QList<RecipeFamily> &list) { list[0].versions.last().items[1].gramsPerKg -= 10.0; });
    } else if (adviceKey.isEmpty()) {
        m_tab->clearAnalysisCache(QStringLiteral("edit"));
    }
    // Taken after the change above, so the later comparison shows only what the preview request
    // did.
    const QJsonArray before = stored(families(RecipeWorkspace::MyRecipes));
    RecipeSuggestedImprovementsPanel *panel
        = part<RecipeAnalysisFindingsHost>("recipeAnalysisFindingsHost")->suggestedImprovementsPanel();

    const int opened = dialogsOpenedBy<GuidedImprovementPreviewDialog>(
        [panel, &donor] { emit panel->previewRequested(presentationOf(exchangeSuggestion(donor))); });
    QCOMPARE(opened, 0);
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(stored(families(RecipeWorkspace::MyRecipes)), before);
}

// Applying takes 20 g out of the 600 g of fishmeal and leaves 580 g. Cancelling leaves the amount
// alone.
void TestRecipesTabWiring::previewAppliesOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<double>("fishmealAfter");

    QTest::addRow("apply pressed") << true << 580.0;
    QTest::addRow("cancelled") << false << 600.0;
}

void TestRecipesTabWiring::previewAppliesOnlyWhenConfirmed()
{
    QFETCH(bool, confirm);
    QFETCH(double, fishmealAfter);

    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("One"))}, 0);
    m_tab->updateRecipeDisplay();
    // The cached analysis has to belong to the content on screen. Otherwise the request would be
    // turned down as stale, as in previewRefusals(), and no dialog would open.
    QCOMPARE(m_tab->workbench()->currentAnalysisKey(), m_tab->workbench()->analysisCacheKey(*m_tab->workbench()->selection().recipe()));
    RecipeSuggestedImprovementsPanel *panel
        = part<RecipeAnalysisFindingsHost>("recipeAnalysisFindingsHost")->suggestedImprovementsPanel();

    QString body;
    const int opened = dialogsOpenedBy<GuidedImprovementPreviewDialog>(
        [panel] { emit panel->previewRequested(presentationOf(exchangeSuggestion())); },
        [confirm, &body](GuidedImprovementPreviewDialog *dialog) {
            // Read before the click, because applying closes the dialog. Without `confirm` nothing
            // is clicked here, and the watcher then rejects the dialog, which is the cancel case.
            body = dialog->bodyText();
            if (confirm)
                dialog->findChild<QPushButton *>(QStringLiteral("guidedImprovementApplyButton"))->click();
        });
    QCOMPARE(opened, 1);
    // 1000 g of dry mix: the exchange is 20 g each way.
    QVERIFY2(body.contains(QStringLiteral("+20 g Wheat Gluten")), qPrintable(body));
    QVERIFY(m_messages.isEmpty());

    // Starts at an amount no recipe line has, so a missing fishmeal line fails both rows instead
    // of passing as zero.
    double fishmeal = -1.0;
    bool hasGluten = false;
    for (const RecipeLine &l : families(RecipeWorkspace::MyRecipes).at(0).versions.at(0).items) {
        if (l.ingredientId == QLatin1String("fishmeal"))
            fishmeal = l.gramsPerKg;
        hasGluten = hasGluten || l.ingredientId == QLatin1String("wheat_gluten");
    }
    QVN_COMPARE_NEAR(fishmeal, fishmealAfter, 1e-9);
    QCOMPARE(hasGluten, confirm);
    // An undo record becomes active only with an applied change. After a cancel there is nothing
    // to take back.
    QCOMPARE(m_tab->workbench()->editor().improvementUndo().active, confirm);
}

// ---------------------------------------------------------------------------
// The real widgets reach their handlers

void TestRecipesTabWiring::listSelectionLoadsTheRecipe()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("One")), family(QStringLiteral("Two"))}, 0);
    QCOMPARE(m_tab->workbench()->selection().recipe()->name, QStringLiteral("One"));
    // The name is compared right after the selection, without draining events, so the pick has to
    // reach the workbench within the signal itself.
    part<QTableWidget>("recipeList")->selectRow(1);
    QCOMPARE(m_tab->workbench()->selection().recipe()->name, QStringLiteral("Two"));
    // The title wraps the name in the Unicode isolate marks U+2068 and U+2069, which keep a
    // right-to-left name from reordering the text around it. The newline shows that the name fills
    // the first line alone.
    QVERIFY2(part<QLabel>("recipeAnalysisTitleLabel")->text().startsWith(QStringLiteral("\u2068Two\u2069\n")),
             qPrintable(part<QLabel>("recipeAnalysisTitleLabel")->text()));
}

// Each workspace keeps its own pick in the workbench, and the list only displays it. The test
// leaves My Recipes on row 2, gives the Lab row 1 and changes between them; neither pick may leak
// into the other.
void TestRecipesTabWiring::listRendersTheWorkbenchPick()
{
    setFamilies(RecipeWorkspace::RecipeLab, {family(QStringLiteral("L0")), family(QStringLiteral("L1"))});
    show(RecipeWorkspace::MyRecipes,
         {family(QStringLiteral("One")), family(QStringLiteral("Two")), family(QStringLiteral("Three"))}, 0);
    part<QTableWidget>("recipeList")->selectRow(2);
    QCOMPARE(m_tab->workbench()->selection().familyIndex(), 2);

    // The Lab opens on the pick made for it, My Recipes comes back to its own.
    m_tab->workbench()->selection().selectFamilyIn(RecipeWorkspace::RecipeLab, 1);
    m_tab->setMode(RecipeWorkspace::RecipeLab);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 1);
    QCOMPARE(part<QComboBox>("recipeLabRecipeSelector")->currentIndex(), 1);
    QCOMPARE(m_tab->workbench()->selection().recipe()->name, QStringLiteral("L1"));
    m_tab->setMode(RecipeWorkspace::MyRecipes);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 2);
    QCOMPARE(m_tab->workbench()->selection().recipe()->name, QStringLiteral("Three"));

    // The widget alone is not the pick: a row moved behind the tab's back changes nothing.
    {
        // With its signals blocked, the list moves without telling the tab, so widget and
        // workbench now disagree on purpose.
        const QSignalBlocker blocker(part<QTableWidget>("recipeList"));
        part<QTableWidget>("recipeList")->setCurrentCell(0, 0);
    }
    QCOMPARE(m_tab->workbench()->selection().recipe()->name, QStringLiteral("Three"));
    // Picking through the tab brings both together again: the workbench changes to "One" and the
    // list shows row 0.
    m_tab->selectRecipeRow(0);
    QCOMPARE(m_tab->workbench()->selection().recipe()->name, QStringLiteral("One"));
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 0);
}

// In "ia" the active version has index 1. Choosing index 0 in the combo makes the view historical,
// which must bring up the button that leads back.
void TestRecipesTabWiring::versionSelectorAndBackToCurrent()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("One"), QStringLiteral("ia"))}, 0);
    QCOMPARE(m_tab->workbench()->selection().versionIndex(), 1);

    part<QComboBox>("versionCombo")->setCurrentIndex(0);
    QCOMPARE(m_tab->workbench()->selection().versionIndex(), 0);
    QVERIFY(m_tab->workbench()->selection().inspectingHistoricalVersion());
    // Not isVisibleTo: a narrow tab may hide the whole navigation pane.
    QVERIFY(!part<QPushButton>("recipeBackToCurrentButton")->isHidden());

    // An active undo record is planted while the old version is shown. Going back to the current
    // version must drop it, as the last check confirms.
    GuidedImprovementUndo record;
    record.active = true;
    m_tab->workbench()->editor().recordImprovement(record);
    part<QPushButton>("recipeBackToCurrentButton")->click();
    QCOMPARE(m_tab->workbench()->selection().versionIndex(), 1);
    QVERIFY(!m_tab->workbench()->selection().inspectingHistoricalVersion());
    // The combo has to follow the button, otherwise it would still name the old version.
    QCOMPARE(part<QComboBox>("versionCombo")->currentIndex(), 1);
    QVERIFY(!m_tab->workbench()->editor().improvementUndo().active);
}

void TestRecipesTabWiring::pickerDoubleClickAddsALine()
{
    show(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Trial"))}, 0);
    // "salmon" matches one of the three catalogue rows, so row 0 of the picker is Salmon Meal,
    // although that is not the first row of the catalogue. The handler has to go by the filtered
    // row.
    part<RecipeIngredientPicker>("recipesIngredientPicker")->filter(QStringLiteral("salmon"));
    QCOMPARE(part<QTableWidget>("recipePickerTable")->rowCount(), 1);

    // The signal is emitted directly, which leaves out mouse positions and the need for a visible
    // table.
    emit part<QTableWidget>("recipePickerTable")->cellDoubleClicked(0, 0);
    const QList<RecipeLine> &items = families(RecipeWorkspace::RecipeLab).at(0).versions.at(0).items;
    // The two lines of the family plus the new one make three. The new line goes to the end, and
    // the existing order stays.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.last().ingredientId, QStringLiteral("salmon_meal"));
}

void TestRecipesTabWiring::filterBarSearchesThePicker()
{
    show(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Trial"))}, 0);
    // Starts from the unfiltered picker, so the drop from three rows to one can only come from the
    // search field.
    part<RecipeIngredientPicker>("recipesIngredientPicker")->filter(QString());
    QCOMPARE(part<QTableWidget>("recipePickerTable")->rowCount(), int(m_catalog.size()));

    auto *search = part<IngredientPickerFilterBar>("recipePickerFilterBar")->findChild<QLineEdit *>();
    QVERIFY(search);
    // The result is read straight after setText(), without running the event loop. The filter
    // therefore has to be applied at once and not after a delay.
    search->setText(QStringLiteral("semol"));
    QCOMPARE(part<QTableWidget>("recipePickerTable")->rowCount(), 1);
    QCOMPARE(part<QTableWidget>("recipePickerTable")->item(0, 0)->text(), QStringLiteral("Semolina"));
}

// The two workspaces hold different families, so the name after the return shows that My Recipes
// has its own recipe loaded again and not the Lab's.
void TestRecipesTabWiring::modeButtonsSwitchTheWorkspace()
{
    setFamilies(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Trial"))});
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Mine"))}, 0);

    part<QPushButton>("recipeLabModeButton")->click();
    QCOMPARE(m_tab->workbench()->selection().workspace(), RecipeWorkspace::RecipeLab);
    // The button must also show the new mode, so that its pressed state and the workspace do not
    // drift apart.
    QVERIFY(part<QPushButton>("recipeLabModeButton")->isChecked());
    part<QPushButton>("recipeMyRecipesModeButton")->click();
    QCOMPARE(m_tab->workbench()->selection().workspace(), RecipeWorkspace::MyRecipes);
    QCOMPARE(m_tab->workbench()->selection().recipe()->name, QStringLiteral("Mine"));
}

// Without a recipe each operation gives one characteristic answer, which identifies it. The notes
// row has the "title|text" form because its answer is expected through the tab's message prompt,
// the other two as plain text of a message box.
void TestRecipesTabWiring::navigationButtonsReachTheirOperations_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected"); // what the operation answers without a recipe

    QTest::addRow("export recipe") << "exportRecipeButton" << "Please select a recipe to export.";
    QTest::addRow("export PDF") << "exportPdfButton" << "Please select a recipe first.";
    QTest::addRow("notes") << "notesButton" << "Recipe Notes|Please select a recipe first";
}

void TestRecipesTabWiring::navigationButtonsReachTheirOperations()
{
    QFETCH(QString, button);
    QFETCH(QString, expected);

    show(RecipeWorkspace::MyRecipes, {}, 0);
    QPushButton *target = button == QLatin1String("exportRecipeButton") ? part<QPushButton>("recipeExportRecipeButton")
        : button == QLatin1String("exportPdfButton")                    ? part<QPushButton>("recipeExportPdfButton")
                                                                        : part<QPushButton>("recipeNotesButton");
    // Availability is another matter: the click itself must reach the operation.
    target->setEnabled(true);
    // Collects answers from both routes, message boxes and recorded prompts. The comparison with a
    // single entry also fails when an operation answers twice or another one answers as well.
    QStringList answers;
    dialogsOpenedBy<QMessageBox>([target] { target->click(); },
                                 [&answers](QMessageBox *box) { answers.append(box->text()); });
    answers += m_messages;
    QCOMPARE(answers, QStringList{expected});
}

// Nothing is requested until the question is answered with Yes; the request then goes out once as
// a signal of the tab.
void TestRecipesTabWiring::addLabIngredientsButtonAsksThenRequests()
{
    show(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Trial"))}, 0);
    QSignalSpy requested(m_tab.get(), &RecipesTab::addLabIngredientsToInventoryRequested);
    part<QPushButton>("recipeAddLabIngredientsButton")->setEnabled(true);
    const int asked
        = dialogsOpenedBy<QMessageBox>([this] { part<QPushButton>("recipeAddLabIngredientsButton")->click(); },
                                       [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    QCOMPARE(asked, 1);
    QCOMPARE(requested.count(), 1);
    // The signal carries the ingredient ids of the recipe, in the order of its lines.
    QCOMPARE(requested.at(0).at(0).toStringList(),
             (QStringList{QStringLiteral("fishmeal"), QStringLiteral("semolina")}));
}

// The primary action leads to a new recipe in both workspaces. The secondary one differs: My
// Recipes picks a file to import, while the Lab opens a dialog.
void TestRecipesTabWiring::emptyStateActions_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<int>("newRecipeDialogs");
    QTest::addColumn<int>("filePicks");

    QTest::addRow("My Recipes: new recipe") << false << true << 1 << 0;
    QTest::addRow("My Recipes: import") << false << false << 0 << 1;
    QTest::addRow("Recipe Lab: start recipe") << true << true << 1 << 0;
    // The Lab's second action opens the guided builder.
    QTest::addRow("Recipe Lab: guided builder") << true << false << 1 << 0;
}

void TestRecipesTabWiring::emptyStateActions()
{
    QFETCH(bool, lab);
    QFETCH(bool, primary);
    QFETCH(int, newRecipeDialogs);
    QFETCH(int, filePicks);

    show(lab ? RecipeWorkspace::RecipeLab : RecipeWorkspace::MyRecipes, {}, 0);
    int picks = 0;
    // Stands in for the file picker and returns an empty path, as a cancelled choice would, so
    // only the question is counted and no file is read.
    m_tab->prompts.pickImportFile = [&picks](const QString &, const QString &, const QString &) {
        ++picks;
        return QString();
    };
    UiEmptyStateWidget *empty = part<UiEmptyStateWidget>("recipeListEmptyState");
    // T is QDialog because the dialogs behind these actions differ in type; any that opens is
    // counted and rejected.
    const int dialogs = dialogsOpenedBy<QDialog>([empty, primary] {
        if (primary)
            emit empty->primaryActionClicked();
        else
            emit empty->secondaryActionClicked();
    });
    QCOMPARE(dialogs, newRecipeDialogs);
    QCOMPARE(picks, filePicks);
    // Each dialog was rejected and no file was chosen, so neither workspace may have gained a
    // family.
    QVERIFY(families(RecipeWorkspace::MyRecipes).isEmpty());
    QVERIFY(families(RecipeWorkspace::RecipeLab).isEmpty());
}

// The flag tells the receiver whether to focus on the change: only the change request sends true.
// Help action 1 belongs to the diagnostics view, so the empty list means that no signal may leave
// the tab.
void TestRecipesTabWiring::characterCardRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QList<bool>>("focusFlags"); // one entry per request sent

    QTest::addRow("details") << "details" << QList<bool>{false};
    QTest::addRow("change") << "change" << QList<bool>{true};
    QTest::addRow("help action 2") << "help2" << QList<bool>{false};
    QTest::addRow("help action 1 is not the card's") << "help1" << QList<bool>{};
}

void TestRecipesTabWiring::characterCardRequests()
{
    QFETCH(QString, request);
    QFETCH(QList<bool>, focusFlags);

    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("One"), QStringLiteral("ia"))}, 0);
    // Created after show(), so that signals sent while loading would not be counted as requests.
    QSignalSpy spy(m_tab.get(), &RecipesTab::viewRecipeCharacterDetailsRequested);
    RecipeCharacterSummaryCard *card = part<RecipeCharacterSummaryCard>("recipesRecipeCharacterSummaryHost");
    if (request == QLatin1String("details"))
        emit card->viewCharacterDetailsRequested();
    else if (request == QLatin1String("change"))
        emit card->viewCharacterChangeRequested();
    else
        emit card->helpRelatedActionRequested(request == QLatin1String("help2")
                                                  ? HelpRelatedAction::OpenCharacterDetails
                                                  : HelpRelatedAction::OpenDetailedDiagnostics);

    QList<bool> flags;
    for (const QList<QVariant> &arguments : std::as_const(spy)) {
        QCOMPARE(arguments.at(0).toString(), m_tab->workbench()->selection().pickedFamilyKey());
        // The version is sent as its number and not as its index. The active version of "ia" has
        // index 1 and number 2.
        QCOMPARE(arguments.at(1).toString(), QStringLiteral("2"));
        flags.append(arguments.at(2).toBool());
    }
    // Comparing the whole list checks the number of signals too. For help action 1 the loop above
    // never runs, and only this line does the checking.
    QCOMPARE(flags, focusFlags);
}

// QTEST_MAIN sets up a QApplication when the widgets module is in use, which must exist before a
// test can build the tab.
QTEST_MAIN(TestRecipesTabWiring)
#include "TestRecipesTabWiring.moc"
