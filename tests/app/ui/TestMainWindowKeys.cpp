/*
 * Sends the main window's shortcuts as key events and checks what each one did: search, help, new
 * recipe, line removal, Esc on a notice, and moving between the main tabs. A fresh JourneyWindow
 * is started before a test function or data row and dropped after it, so no window is carried
 * over; the notice test alone runs without one. Several tests open a tab, put the focus on the tab
 * bar and press the key there. Boxes and dialogs block while they are open, so their answers are
 * registered before the key is pressed.
 */
#include "workbench/recipes/RecipeWorkbench.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowPrompts.h"
#include "core/Recipe.h"
#include "core/RecipeVersion.h"
#include "session/AppSession.h"
#include "ui/recipes/RecipesTab.h"
#include "support/ui/JourneyWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

/**
 * The main window's keys, pressed where a user presses them: on the tab bar
 * of a tab, with the tab's own controls shown.
 */
class TestMainWindowKeys : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchKeyReachesTheTabsSearch_data();
    void searchKeyReachesTheTabsSearch();
    void helpKeyOpensTheTabsHelp_data();
    void helpKeyOpensTheTabsHelp();
    void newRecipeKeyStartsARecipe();
    void deleteKeyRemovesTheSelectedLine();
    void escClosesTheFolderNotice();
    void ctrlTabMovesBetweenTheMainTabs_data();
    void ctrlTabMovesBetweenTheMainTabs();

private:
    std::unique_ptr<JourneyWindow> m_journey;
    // Not owned here and valid only while m_journey lives, so cleanup clears it before resetting
    // the journey.
    MainWindow *m_window = nullptr;
};

namespace {

/** The help ("i") button of `page` in view, null when it has none. */
QToolButton *helpButtonOf(QWidget *page)
{
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        // The button is recognised by its dynamic "role" property, not by an object name. Hidden
        // ones are passed over, since an inner page out of view may have a help button of its own.
        if (button->property("role").toString() == QLatin1String("tab-info") && button->isVisible())
            return button;
    }
    return nullptr;
}

/** Focus on the window's tab bar, as after a click on the tab's title. */
void focusTabBar(MainWindow *window)
{
    // Keyboard focus takes effect only in the active window, so activation comes first. Processing
    // the events lets both changes settle before the caller sends its key.
    window->activateWindow();
    window->tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

/** Every control of `page` a click or Tab can put the cursor in, as shown now. */
QList<QWidget *> focusableControls(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        // StrongFocus and WheelFocus contain the TabFocus bit, so such widgets pass the mask too.
        // A widget with a focus proxy is left out because setFocus on it would put the focus on
        // the proxy instead.
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy())
            controls << widget;
    }
    return controls;
}

} // namespace

// Qt Test calls this before each test function and each data row, and skips the test when a check
// here fails, so the tests use m_window without checking it again.
void TestMainWindowKeys::init()
{
    // The folder notice is shown on its own: the window's box watcher would answer it.
    if (QLatin1String(QTest::currentTestFunction()) == QLatin1String("escClosesTheFolderNotice"))
        return;
    m_journey = std::make_unique<JourneyWindow>();
    QVERIFY(m_journey->isValid());
    m_window = m_journey->start();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestMainWindowKeys::cleanup()
{
    m_window = nullptr;
    m_journey.reset();
}

void TestMainWindowKeys::searchKeyReachesTheTabsSearch_data()
{
    QTest::addColumn<int>("tab");
    QTest::addRow("Ingredient Catalog") << int(MainWindow::CatalogTab);
    QTest::addRow("My Inventory") << int(MainWindow::InventoryTab);
    QTest::addRow("Recipes: the picker's search") << int(MainWindow::RecipesTab);
    QTest::addRow("Batches: the history filter") << int(MainWindow::BatchesTab);
    QTest::addRow("Production Log") << int(MainWindow::ProductionLogTab);
}

void TestMainWindowKeys::searchKeyReachesTheTabsSearch()
{
    QFETCH(int, tab);
    JourneyWindow &journey = *m_journey;
    MainWindow *window = m_window;
    QWidget *page = journey.openTab(tab);
    focusTabBar(window);
    // The key goes to the tab bar and not into the page, so handling at window level has to bring
    // the focus to the field.
    QTest::keyClick(window->tabs()->tabBar(), Qt::Key_F, Qt::ControlModifier);
    // Whichever line edit received the focus is accepted, as each tab has a field of its own; it
    // only has to lie inside the page that was opened.
    auto *search = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(search && page->isAncestorOf(search),
             qPrintable(QStringLiteral("focus on %1").arg(QApplication::focusWidget()
                                                              ? QApplication::focusWidget()->objectName()
                                                              : QStringLiteral("nothing"))));
    QVERIFY(search->isClearButtonEnabled());
    // A field may go without a tooltip, but one that has a tooltip must name the key in it.
    QVERIFY2(search->toolTip().isEmpty() || search->toolTip().contains(QStringLiteral("Ctrl+F")),
             qPrintable(search->toolTip()));
    QCOMPARE(window->tabs()->currentIndex(), tab);
}

// Each tab listed here needs a help button in view as soon as it is opened, or helpButtonOf
// returns null and the row fails.
void TestMainWindowKeys::helpKeyOpensTheTabsHelp_data()
{
    QTest::addColumn<int>("tab");
    QTest::addRow("Ingredient Catalog") << int(MainWindow::CatalogTab);
    QTest::addRow("My Inventory") << int(MainWindow::InventoryTab);
    QTest::addRow("Insights") << int(MainWindow::InsightsTab);
    QTest::addRow("Compare") << int(MainWindow::CompareTab);
    QTest::addRow("Batches") << int(MainWindow::BatchesTab);
    QTest::addRow("Production Log") << int(MainWindow::ProductionLogTab);
    QTest::addRow("Overview") << int(MainWindow::OverviewTab);
}

void TestMainWindowKeys::helpKeyOpensTheTabsHelp()
{
    QFETCH(int, tab);
    JourneyWindow &journey = *m_journey;
    MainWindow *window = m_window;
    QWidget *page = journey.openTab(tab);
    QToolButton *help = helpButtonOf(page);
    QVERIFY(help);
    QVERIFY2(help->toolTip().contains(QStringLiteral("F1")), qPrintable(help->toolTip()));
    // The spy counts clicks on the button itself, so F1 must act through the same button as the
    // mouse, and exactly once. It has to exist before the key is pressed.
    QSignalSpy opened(help, &QToolButton::clicked);
    focusTabBar(window);
    QTest::keyClick(window->tabs()->tabBar(), Qt::Key_F1);
    QCOMPARE(opened.count(), 1);
    // Not the welcome: no box opened.
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
}

void TestMainWindowKeys::newRecipeKeyStartsARecipe()
{
    JourneyWindow &journey = *m_journey;
    MainWindow *window = m_window;
    // Starting on another tab makes the later check of the current tab meaningful: the key itself
    // must have switched to the recipes.
    journey.openTab(MainWindow::InventoryTab);
    const int before = int(journey.session()->myRecipeFamilies().size());
    QString dialogTitle;
    // The title also serves as the sign that the handler ran: it stays empty until a dialog
    // appears, and the wait below ends when it is filled.
    journey.handleNextDialog([&dialogTitle](QWidget *dialog) {
        dialogTitle = dialog->windowTitle();
        // The name field has the focus when the dialog opens; Return accepts.
        QWidget *name = QApplication::focusWidget();
        QVERIFY(name && dialog->isAncestorOf(name));
        QTest::keyClicks(name, QStringLiteral("Keyed in"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    focusTabBar(window);
    QTest::keyClick(window->tabs()->tabBar(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(JourneyWindow::waitFor([&] { return !dialogTitle.isEmpty(); }, 5000));
    QCOMPARE(dialogTitle, QStringLiteral("New Recipe"));
    QCOMPARE(window->tabs()->currentIndex(), int(MainWindow::RecipesTab));
    // Exactly one family more than before: the key must not create the recipe twice.
    QCOMPARE(int(journey.session()->myRecipeFamilies().size()), before + 1);
    const Recipe *current = window->recipesTab()->workbench()->selection().recipe();
    QVERIFY(current);
    QVERIFY2(current->name.startsWith(QStringLiteral("Keyed in")), qPrintable(current->name));
    auto *button = window->recipesTab()->findChild<QPushButton *>(QStringLiteral("newRecipeButton"));
    QVERIFY(button);
    QVERIFY2(button->toolTip().contains(QStringLiteral("Ctrl+N")), qPrintable(button->toolTip()));
}

void TestMainWindowKeys::deleteKeyRemovesTheSelectedLine()
{
    QWidget *page = m_journey->openTab(MainWindow::RecipesTab);
    auto *table = page->findChild<QTableView *>(QStringLiteral("recipeTable"));
    QVERIFY(table);
    const RecipeVersion *version = m_window->recipesTab()->workbench()->selection().version();
    // At least two lines are needed, because the second one, row 1, is removed.
    QVERIFY(version && version->items.size() > 1);
    const int lines = int(version->items.size());
    // The text is read before anything is removed; afterwards row 1 shows a different line or
    // none.
    const QString removed = table->model()->index(1, 0).data().toString();
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(table->model()->index(1, 0));
    table->selectRow(1);
    // A Delete pressed by mistake is asked about, as the Remove button's removal is; Cancel keeps the line.
    m_journey->answer(QStringLiteral("Cancel"));
    QTest::keyClick(table, Qt::Key_Delete);
    // The pending count falls to 0 once a box has taken the queued answer, which shows that the
    // key did open a box.
    QVERIFY(JourneyWindow::waitFor([&] { return m_journey->pendingAnswers() == 0; }, 3000));
    QVERIFY2(m_journey->boxTexts().last().contains(removed), qPrintable(m_journey->boxTexts().last()));
    // Cancel must leave the number of lines as it was, read from the current version and not from
    // the table.
    QCOMPARE(int(m_window->recipesTab()->workbench()->selection().version()->items.size()), lines);
    m_journey->answer(QStringLiteral("Remove"));
    // The box took the activation with it; the key goes to the window the user is back in.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_Delete);
    QVERIFY(JourneyWindow::waitFor([&] { return m_journey->pendingAnswers() == 0; }, 3000));
    // Fetched again, because the earlier pointer need not be the current version after the
    // removal.
    version = m_window->recipesTab()->workbench()->selection().version();
    QCOMPARE(int(version->items.size()), lines - 1);
    // The removed text must be gone from every row, which can hold only if no other line of the
    // recipe shows the same text.
    for (int row = 0; row < table->model()->rowCount(); ++row)
        QVERIFY(table->model()->index(row, 0).data().toString() != removed);
    auto *remove = m_window->recipesTab()->findChild<QPushButton *>(QStringLiteral("recipeRemoveIngredientButton"));
    QVERIFY(remove);
    // The key's name differs between platforms, so the expected text is taken from QKeySequence
    // instead of being written out.
    QVERIFY2(remove->toolTip().contains(QKeySequence(QKeySequence::Delete).toString(QKeySequence::NativeText)),
             qPrintable(remove->toolTip()));
}

void TestMainWindowKeys::escClosesTheFolderNotice()
{
    QWidget parent;
    parent.show();
    // Closing may delete the box while the key is still being handled. The QPointer is then null,
    // which counts as closed below.
    QPointer<QWidget> box;
    bool closedByEsc = false;
    // managedFolderNotice blocks until the box is closed, so the key press is scheduled beforehand
    // and runs in the event loop of the box.
    QTimer::singleShot(0, [&] {
        box = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<QMessageBox *>(box.data()));
        QTest::keyClick(box, Qt::Key_Escape);
        closedByEsc = !box || !box->isVisible();
        // Without it the box would wait here for ever.
        if (!closedByEsc && box)
            static_cast<QMessageBox *>(box.data())->button(QMessageBox::Ok)->click();
    });
    // Goes in as true and must come back as true: Esc declines to open the folder but leaves the
    // update choice alone.
    bool checkForUpdates = true;
    const bool openFolder =
        MainWindowPrompts().managedFolderNotice(&parent, QStringLiteral("/tmp/Quorvane"), &checkForUpdates);
    QVERIFY(closedByEsc);
    QVERIFY(!openFolder);
    QVERIFY(checkForUpdates);
}

void TestMainWindowKeys::ctrlTabMovesBetweenTheMainTabs_data()
{
    QTest::addColumn<int>("tab");
    // The loop covers the enum from CatalogTab to AboutTab inclusive, so a main tab added between
    // them gets its row without a change here. The values also serve as tab positions.
    for (int tab = MainWindow::CatalogTab; tab <= MainWindow::AboutTab; ++tab)
        QTest::addRow("%d", tab) << tab;
}

void TestMainWindowKeys::ctrlTabMovesBetweenTheMainTabs()
{
    // Wherever the cursor is on a tab (a table, an inner tab bar, a text field), Ctrl+Tab goes to the next
    // main tab and Ctrl+Shift+Tab back: inner tab widgets and editors took the key on some tabs.
    QFETCH(int, tab);
    QTabWidget *tabs = m_window->tabs();
    const int count = tabs->count();
    QWidget *page = m_journey->openTab(tab);
    // The list is taken once, while the tab is in view; the loop below leaves the tab and returns
    // to it for each control.
    const QList<QWidget *> controls = focusableControls(page);
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        // Leaving the tab and coming back can change what it shows, so a control that was in view
        // when listed may be hidden by now.
        if (!control->isVisible())
            continue;
        control->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QWidget *focused = QApplication::focusWidget();
        // A control may pass the focus on or refuse it. Without a focused widget inside the page
        // there is nothing to test for it.
        if (!focused || !page->isAncestorOf(focused))
            continue;
        const QString where = QStringLiteral("%1 (%2)").arg(focused->objectName(), focused->metaObject()->className());
        QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        // The modulo makes the last tab lead to the first: with 9 tabs, tab 8 gives (8 + 1) % 9 =
        // 0.
        QVERIFY2(tabs->currentIndex() == (tab + 1) % count, qPrintable(QStringLiteral("Ctrl+Tab on %1 left tab %2")
                                                                             .arg(where)
                                                                             .arg(tabs->currentIndex())));
        // The next tab may have given the focus to nothing, in which case the way back is pressed
        // on the tab bar.
        QWidget *there = QApplication::focusWidget();
        // Qt reports Shift+Tab as Key_Backtab, so that key is sent together with the Shift
        // modifier.
        QTest::keyClick(there ? there : tabs->tabBar(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(tabs->currentIndex() == tab, qPrintable(QStringLiteral("Ctrl+Shift+Tab from the tab after %1 on %2")
                                                              .arg(tab)
                                                              .arg(where)));
    }
}

QTEST_MAIN(TestMainWindowKeys)
#include "TestMainWindowKeys.moc"
