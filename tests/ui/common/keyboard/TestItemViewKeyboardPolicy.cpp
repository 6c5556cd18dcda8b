/*
 * Checks that Tab, Shift+Tab, F6 and Shift+F6 carry the focus out of a table, tree or list to the
 * neighbouring field without changing the current row or the selection. It also checks that
 * Ctrl+Tab still switches the tab page and that F6 leaves an open cell editor with its text kept.
 * One filter, installed before the first test, serves the whole run, so the tests rely on it
 * without naming it. Each test builds its own page, waits for its window to become active and then
 * sends the key to the widget that has the focus.
 */
#include "ui/common/keyboard/ItemViewKeyboardPolicy.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

/**
 * A page the way a tab is built: a field before a view of three rows, one
 * after it, in a tab widget with a second page. The policy is installed on
 * the application as the main window installs it.
 */
class TestItemViewKeyboardPolicy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysLeaveTheView_data();
    void keysLeaveTheView();
    void ctrlTabSwitchesTheTabs();
    void f6LeavesAnOpenCellEditor();

private:
    // The tab widget owns the other three through Qt's parent chain, so the plain pointers are
    // valid only while tabs lives.
    struct Page {
        std::unique_ptr<QTabWidget> tabs;
        QLineEdit *before = nullptr;
        QAbstractItemView *view = nullptr;
        QLineEdit *after = nullptr;
    };
    static Page makePage(const QString &kind);
};

void TestItemViewKeyboardPolicy::initTestCase()
{
    // The test object is the filter's parent, which keeps the filter alive across all test
    // functions and deletes it at the end.
    QCoreApplication::instance()->installEventFilter(new ItemViewKeyboardPolicy(this));
}

TestItemViewKeyboardPolicy::Page TestItemViewKeyboardPolicy::makePage(const QString &kind)
{
    Page page;
    page.tabs = std::make_unique<QTabWidget>();
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    // Qt's focus chain follows the order of creation, so before, view and after must be created in
    // this order for Tab to visit them so.
    page.before = new QLineEdit(body);
    layout->addWidget(page.before);
    if (kind == QLatin1String("table")) {
        auto *table = new QTableWidget(3, 3, body);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1,%2").arg(row).arg(column)));
        // Selecting whole rows makes row 1 three selected indexes, (1,0) to (1,2). A move from
        // cell to cell inside that row would leave them unchanged, which is why the test compares
        // the current index as well.
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        page.view = table;
    } else if (kind == QLatin1String("tree")) {
        auto *tree = new QTreeWidget(body);
        tree->setColumnCount(2);
        for (int row = 0; row < 3; ++row)
            tree->addTopLevelItem(new QTreeWidgetItem({QString::number(row), QStringLiteral("x")}));
        page.view = tree;
    } else {
        auto *list = new QListWidget(body);
        list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        page.view = list;
    }
    layout->addWidget(page.view);
    page.after = new QLineEdit(body);
    layout->addWidget(page.after);
    page.tabs->addTab(body, QStringLiteral("one"));
    // Ctrl+Tab needs a second page to switch to.
    page.tabs->addTab(new QLineEdit, QStringLiteral("two"));
    page.tabs->show();
    page.tabs->activateWindow();
    return page;
}

void TestItemViewKeyboardPolicy::keysLeaveTheView_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("forward");

    // Three kinds by four keys give twelve rows. The forward column says which neighbour must get
    // the focus: true for the field after the view, false for the one before it.
    for (const char *kind : {"table", "tree", "list"}) {
        QTest::addRow("%s: Tab goes to the next control", kind) << kind << int(Qt::Key_Tab) << 0 << true;
        // Qt reports Shift+Tab as its own key, Key_Backtab, with Shift still set, while Shift+F6
        // stays Key_F6 and differs from F6 only by the modifier.
        QTest::addRow("%s: Shift+Tab goes back", kind) << kind << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false;
        QTest::addRow("%s: F6 goes to the next control", kind) << kind << int(Qt::Key_F6) << 0 << true;
        QTest::addRow("%s: Shift+F6 goes back", kind) << kind << int(Qt::Key_F6) << int(Qt::ShiftModifier) << false;
    }
}

void TestItemViewKeyboardPolicy::keysLeaveTheView()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, forward);

    Page page = makePage(kind);
    // hasFocus() is true only in an active window, so the focus checks below would fail without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(page.tabs.get()));
    QAbstractItemView *view = page.view;
    // The middle row is current, so a step up or down by mistake would both show.
    view->setCurrentIndex(view->model()->index(1, 0));
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    QVERIFY(!selected.isEmpty());
    view->setFocus(Qt::TabFocusReason);
    QVERIFY(view->hasFocus());

    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QWidget *expected = forward ? page.after : page.before;
    QVERIFY2(expected->hasFocus(), qPrintable(QStringLiteral("focus is on %1").arg(
                                       QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                   : "nothing")));
    // Going through a view is not choosing a row in it.
    QCOMPARE(view->currentIndex(), view->model()->index(1, 0));
    QCOMPARE(view->selectionModel()->selectedIndexes(), selected);

    // Coming back in leaves the row as it was, too.
    QTest::keyClick(expected, forward ? Qt::Key_Backtab : Qt::Key_Tab, forward ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(view->hasFocus());
    QCOMPARE(view->selectionModel()->selectedIndexes(), selected);
    // Inside the view the arrows still move.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 2);
}

void TestItemViewKeyboardPolicy::ctrlTabSwitchesTheTabs()
{
    Page page = makePage(QStringLiteral("table"));
    QVERIFY(QTest::qWaitForWindowActive(page.tabs.get()));
    page.view->setCurrentIndex(page.view->model()->index(0, 0));
    page.view->setFocus(Qt::TabFocusReason);
    // QTabWidget handles Ctrl+Tab itself once the press reaches it, going from page 0 to page 1.
    // The current cell must still be (0,0), since a table that took the Tab would move on to
    // (0,1).
    QTest::keyClick(page.view, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(page.tabs->currentIndex(), 1);
    QCOMPARE(page.view->currentIndex(), page.view->model()->index(0, 0));
}

void TestItemViewKeyboardPolicy::f6LeavesAnOpenCellEditor()
{
    Page page = makePage(QStringLiteral("table"));
    QVERIFY(QTest::qWaitForWindowActive(page.tabs.get()));
    auto *table = static_cast<QTableWidget *>(page.view);
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(1, 1);
    table->editItem(table->item(1, 1));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // The fields around the table are line edits too, so the cast alone does not prove that the
    // focus is in a cell editor.
    QVERIFY(table->isAncestorOf(editor));
    editor->setText(QStringLiteral("typed"));
    // The result is read from the item afterwards, not from the editor, which the view closes when
    // the editing ends.
    QTest::keyClick(editor, Qt::Key_F6);
    QVERIFY(page.after->hasFocus());
    // Leaving keeps what was typed, as a click elsewhere does.
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("typed"));
}

QTEST_MAIN(TestItemViewKeyboardPolicy)
#include "TestItemViewKeyboardPolicy.moc"
