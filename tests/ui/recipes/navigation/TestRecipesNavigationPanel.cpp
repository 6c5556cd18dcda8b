// The recipes tab's left pane: each action reaches the tab through its own signal, and the
// pane shows the controls of the workspace it is told.
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "ui/common/UiEmptyStateWidget.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using PanelSignal = void (RecipesNavigationPanel::*)();

// Pairs a button's object name with a member pointer to its signal. PanelSignal takes no
// arguments, so signals that carry an index do not fit in the table and are tested by
// selectorsReportTheChosenEntry().
struct ActionSignal
{
    const char *buttonName;
    PanelSignal signal;
};

// Every button of the pane with the one signal its click must send.
const ActionSignal kActions[] = {
    {"recipeGuidedBuilderButton", &RecipesNavigationPanel::guidedBuilderRequested},
    {"newRecipeButton", &RecipesNavigationPanel::newRecipeRequested},
    {"recipeRenameRecipeButton", &RecipesNavigationPanel::renameRecipeRequested},
    {"recipeDeleteRecipeButton", &RecipesNavigationPanel::deleteRecipeRequested},
    {"recipeExportRecipeButton", &RecipesNavigationPanel::exportRecipeRequested},
    {"recipeImportRecipeButton", &RecipesNavigationPanel::importRecipeRequested},
    {"recipeNotesButton", &RecipesNavigationPanel::notesRequested},
    {"recipeExportProductionSheetButton", &RecipesNavigationPanel::exportProductionSheetRequested},
    {"recipeExportPdfButton", &RecipesNavigationPanel::exportPdfRequested},
    {"recipeSaveAsMyRecipeButton", &RecipesNavigationPanel::saveAsMyRecipeRequested},
    {"versionHistoryButton", &RecipesNavigationPanel::historyRequested},
    {"recipeBackToCurrentButton", &RecipesNavigationPanel::backToCurrentRequested},
    {"versionLockButton", &RecipesNavigationPanel::lockRequested},
    {"recipeDeleteVersionButton", &RecipesNavigationPanel::deleteVersionRequested},
};

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and for data-driven tests
// around each row. Every run therefore starts with a new panel, and changes such as a button
// enabled by force do not reach the next one.
class TestRecipesNavigationPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachButtonSendsItsOwnRequest_data();
    void eachButtonSendsItsOwnRequest();
    void selectorsReportTheChosenEntry();
    void workspaceControls_data();
    void workspaceControls();
    void emptyListOffersFollowTheWorkspace();

private:
    // Finds a child by object name and type. A missing one ends the whole run through qFatal with
    // its name, so callers can use the result without a null check.
    template<typename T>
    T *part(const char *name) const
    {
        T *found = m_panel->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("missing %s", name);
        return found;
    }

    // The host owns the panel as its Qt parent; m_panel only borrows it and must not be deleted
    // separately.
    std::unique_ptr<QWidget> m_host;
    RecipesNavigationPanel *m_panel = nullptr;
};

void TestRecipesNavigationPanel::init()
{
    m_host = std::make_unique<QWidget>();
    m_panel = new RecipesNavigationPanel(m_host.get());
}

void TestRecipesNavigationPanel::cleanup()
{
    // Deletes the panel along with its host, after which the borrowed pointer is cleared.
    m_host.reset();
    m_panel = nullptr;
}

void TestRecipesNavigationPanel::eachButtonSendsItsOwnRequest_data()
{
    QTest::addColumn<int>("action");
    // The row carries the index into kActions and is labelled with the button name, so an entry
    // added to the table is tested without further changes here.
    for (int i = 0; i < int(std::size(kActions)); ++i)
        QTest::addRow("%s", kActions[i].buttonName) << i;
}

// Listens to all signals of the table during a single click. This finds a missing signal as well
// as a button that sends a neighbour's signal or two at once.
void TestRecipesNavigationPanel::eachButtonSendsItsOwnRequest()
{
    QFETCH(int, action);
    // QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const ActionSignal &each : kActions)
        spies.push_back(std::make_unique<QSignalSpy>(m_panel, each.signal));

    auto *button = part<QPushButton>(kActions[action].buttonName);
    // Some start disabled (the delete-version button waits for a version); the wiring is what is tested.
    button->setEnabled(true);
    button->click();

    // The spies stand in the order of kActions, so index i names both the signal and its button.
    // For action 0 the first spy must count 1 and the others 0.
    for (int i = 0; i < int(spies.size()); ++i)
        QVERIFY2(spies.at(std::size_t(i))->count() == (i == action ? 1 : 0),
                 qPrintable(QStringLiteral("a click of %1 sent %2 × the signal of %3")
                                .arg(QString::fromLatin1(kActions[action].buttonName))
                                .arg(spies.at(std::size_t(i))->count())
                                .arg(QString::fromLatin1(kActions[i].buttonName))));
}

// Fills the selectors from code and checks that the signals carry the chosen index; the recipe
// list reports only that its selection changed.
void TestRecipesNavigationPanel::selectorsReportTheChosenEntry()
{
    QSignalSpy versions(m_panel, &RecipesNavigationPanel::versionChosen);
    QSignalSpy labRecipes(m_panel, &RecipesNavigationPanel::labRecipeChosen);
    QSignalSpy listSelection(m_panel, &RecipesNavigationPanel::recipeListSelectionChanged);

    auto *versionCombo = part<QComboBox>("versionCombo");
    versionCombo->addItems({QStringLiteral("v1"), QStringLiteral("v2")});
    versionCombo->setCurrentIndex(1);
    auto *labSelector = part<QComboBox>("recipeLabRecipeSelector");
    labSelector->addItems({QStringLiteral("A (boilie)"), QStringLiteral("B (popup)"), QStringLiteral("C (wafter)")});
    labSelector->setCurrentIndex(2);

    // Two signals for each box: adding entries to an empty combo box moves its index from -1 to 0,
    // and setCurrentIndex() then moves it to 1 or 2. The last signal holds the final choice.
    QCOMPARE(versions.count(), 2);
    QCOMPARE(versions.last().at(0).toInt(), 1);
    QCOMPARE(labRecipes.count(), 2);
    QCOMPARE(labRecipes.last().at(0).toInt(), 2);

    auto *list = part<QTableWidget>("recipeList");
    list->setRowCount(2);
    list->setItem(0, 0, new QTableWidgetItem(QStringLiteral("A")));
    list->setItem(1, 0, new QTableWidgetItem(QStringLiteral("B")));
    list->selectRow(1);
    QCOMPARE(listSelection.count(), 1);
    {
        // The tab moves the list quietly while it picks a family itself.
        const QSignalBlocker blocker(list);
        list->selectRow(0);
    }
    QCOMPARE(listSelection.count(), 1);
}

// Covers all four combinations, since visibility depends on the workspace alone while some buttons
// also need an open version.
void TestRecipesNavigationPanel::workspaceControls_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("hasVersion");
    QTest::addRow("My Recipes with a version") << false << true;
    QTest::addRow("My Recipes, nothing open") << false << false;
    QTest::addRow("Lab with a recipe") << true << true;
    QTest::addRow("empty Lab") << true << false;
}

void TestRecipesNavigationPanel::workspaceControls()
{
    QFETCH(bool, lab);
    QFETCH(bool, hasVersion);
    m_panel->showWorkspace(lab, hasVersion);

    // These controls belong to My Recipes, so they are hidden exactly when lab is true; the second
    // group is the reverse. isHidden() reads each widget's own state, which works although the
    // panel is never shown.
    for (const char *name : {"recipeList", "newRecipeButton", "recipeVersionRow", "recipeVersionStatusLabel",
                             "recipeExportRecipeButton", "recipeImportRecipeButton",
                             "recipeExportProductionSheetButton", "recipeExportPdfButton"})
        QVERIFY2(part<QWidget>(name)->isHidden() == lab, name);
    for (const char *name : {"recipeLabRecipeLabel", "recipeLabRecipeSelector", "recipeGuidedBuilderButton",
                             "recipeSaveAsMyRecipeButton"})
        QVERIFY2(part<QWidget>(name)->isHidden() == !lab, name);

    // A Lab recipe is saved as My Recipe only once one is open; a PDF needs a version to print.
    QCOMPARE(part<QPushButton>("recipeSaveAsMyRecipeButton")->isEnabled(), lab && hasVersion);
    QCOMPARE(part<QPushButton>("recipeExportPdfButton")->isEnabled(), !lab && hasVersion);
    // Guided Builder needs no open version: it is enabled in an empty Lab too.
    QCOMPARE(part<QPushButton>("recipeGuidedBuilderButton")->isEnabled(), lab);
    // In the Lab the exchange buttons say why production actions wait for "Save as My Recipe".
    QCOMPARE(part<QPushButton>("recipeExportRecipeButton")->toolTip().isEmpty(), !lab);
}

// The first argument of showListEmptyState() selects the workspace, the second says whether the
// list is empty. The same two buttons serve both workspaces: their texts change, while the clicks
// keep arriving as the primary or secondary signal.
void TestRecipesNavigationPanel::emptyListOffersFollowTheWorkspace()
{
    auto *emptyState = part<UiEmptyStateWidget>("recipeListEmptyState");
    QSignalSpy primary(m_panel, &RecipesNavigationPanel::emptyListPrimaryRequested);
    QSignalSpy secondary(m_panel, &RecipesNavigationPanel::emptyListSecondaryRequested);

    m_panel->showListEmptyState(false, true);
    QVERIFY(!emptyState->isHidden());
    // Looked up once and used again after the next call, so the panel has to relabel these buttons
    // rather than replace them.
    auto *primaryButton = emptyState->findChild<QPushButton *>(QStringLiteral("uiEmptyStatePrimaryAction"));
    auto *secondaryButton = emptyState->findChild<QPushButton *>(QStringLiteral("uiEmptyStateSecondaryAction"));
    QVERIFY(primaryButton && secondaryButton);
    QCOMPARE(primaryButton->text(), QStringLiteral("New Recipe"));
    QCOMPARE(secondaryButton->text(), QStringLiteral("Import Recipe"));
    primaryButton->click();
    QCOMPARE(primary.count(), 1);
    QCOMPARE(secondary.count(), 0);

    m_panel->showListEmptyState(true, true);
    QCOMPARE(primaryButton->text(), QStringLiteral("Start Recipe"));
    QCOMPARE(secondaryButton->text(), QStringLiteral("Guided Builder"));
    secondaryButton->click();
    // Exactly one signal, although the empty state has now been set up twice: a repeated call must
    // not connect the button a second time.
    QCOMPARE(secondary.count(), 1);

    // A list with recipes shows no offers.
    m_panel->showListEmptyState(true, false);
    QVERIFY(emptyState->isHidden());
}

QTEST_MAIN(TestRecipesNavigationPanel)
#include "TestRecipesNavigationPanel.moc"
