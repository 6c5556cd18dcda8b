#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "support/ui/AccessibleNames.h"
#include "support/ui/JourneyWindow.h"

#include "core/Recipe.h"
#include "core/RecipeVersion.h"
#include "ui/recipes/RecipesTab.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <QtTest>

class TestJourneyKeyboardOnly : public QObject
{
    Q_OBJECT
private slots:
    void aRecipeByKeysAndOutOfItsTable();
    void batchesTabReachesCommit();
    void everyControlHasAName();
};

void TestJourneyKeyboardOnly::everyControlHasAName()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    QStringList unnamed;
    QStringList repeated;
    journey.walkTabs([&unnamed, &repeated](QWidget *page, const QString &where) {
        for (const QString &control : AccessibleNames::unnamedControls(page))
            unnamed << where + QStringLiteral(": ") + control;
        // A button on every card, metric, row or suggestion says of which one.
        for (const QString &name : AccessibleNames::repeatedNames(page))
            repeated << where + QStringLiteral(": ") + name;
    });
    unnamed.removeDuplicates();
    for (const QString &control : std::as_const(unnamed))
        qWarning().noquote() << "no accessible name:" << control;
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("%1 controls without a name").arg(unnamed.size())));
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QLatin1Char('\n'))));
}
void TestJourneyKeyboardOnly::aRecipeByKeysAndOutOfItsTable()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    journey.openTab(MainWindow::RecipesTab);
    window->tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    int keys = 0;
    // Keys go where the focus is; with none (a dialog just closed) to the window, as the system sends them.
    const auto press = [&keys, window](QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ++keys;
        QTest::keyClick(target ? target : window, key, modifiers);
    };
    const auto type = [&keys](QWidget *target, const QString &text) {
        keys += int(text.size());
        QTest::keyClicks(target, text);
    };

    // A new recipe: Ctrl+N, its name, Return.
    journey.handleNextDialog([&](QWidget *dialog) {
        QWidget *name = QApplication::focusWidget();
        QVERIFY(name && dialog->isAncestorOf(name));
        type(name, QStringLiteral("By keys"));
        press(name, Qt::Key_Return);
    });
    press(window->tabs()->tabBar(), Qt::Key_N, Qt::ControlModifier);
    RecipesTab *recipes = window->recipesTab();
    QVERIFY(JourneyWindow::waitFor([&] {
        return recipes->currentRecipe() && recipes->currentRecipe()->name.startsWith(QStringLiteral("By keys"));
    }));
    // The window manager gives the window back its activation when the dialog closes; offscreen, the test does.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *picker = recipes->findChild<QTableWidget *>(QStringLiteral("recipePickerTable"));
    auto *table = recipes->findChild<QTableWidget *>(QStringLiteral("recipeTable"));
    QVERIFY(picker && table);
    QVERIFY(JourneyWindow::waitFor([&] { return picker->rowCount() >= 3; }));
    // Three ingredients the picker offers, each found by its name.
    QStringList names;
    for (int row = 0; row < picker->rowCount() && names.size() < 3; ++row) {
        if (!picker->isRowHidden(row) && picker->item(row, 0))
            names << picker->item(row, 0)->text();
    }
    QCOMPARE(names.size(), 3);
    const QList<int> amounts{400, 250, 50};
    for (int line = 0; line < 3; ++line) {
        press(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        auto *search = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY2(search && recipes->isAncestorOf(search), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + QLatin1Char(' ') + QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()) : QStringLiteral("no focus")));
        type(search, names.at(line));
        QVERIFY(JourneyWindow::waitFor([&] {
            const int row = [&] {
                for (int r = 0; r < picker->rowCount(); ++r)
                    if (!picker->isRowHidden(r))
                        return r;
                return -1;
            }();
            return row >= 0 && picker->item(row, 0)->text() == names.at(line);
        }));
        if (line == 1) {
            // From the search into the list, then Enter on the row.
            press(search, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), picker);
            press(picker, Qt::Key_Return);
        } else {
            press(search, Qt::Key_Return);
        }
        QCOMPARE(table->rowCount(), line + 1);
        QVERIFY2(JourneyWindow::waitFor([&] {
            return QApplication::focusWidget() && table->viewport()->isAncestorOf(QApplication::focusWidget());
        }, 3000), "the new line's amount is open for typing");
        QCOMPARE(table->currentColumn(), 1);
        // Typed at a person's pace, each key to whatever has the focus then: the line's analysis arrives meanwhile.
        for (const QChar digit : QString::number(amounts.at(line))) {
            ++keys;
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
            QTest::qWait(30);
        }
        press(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(30);
    }
    const RecipeVersion *version = recipes->currentVersion();
    QVERIFY(version);
    QCOMPARE(version->items.size(), 3);
    QList<int> typed;
    for (const RecipeLine &item : version->items)
        typed << int(std::lround(item.gramsPerKg));
    std::sort(typed.begin(), typed.end());
    QCOMPARE(typed, (QList<int>{50, 250, 400}));

    // Tab leaves the table for the next control; the recipe stays the one made.
    table->setFocus(Qt::TabFocusReason);
    press(table, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    QVERIFY(next && next != table && !table->isAncestorOf(next));
    QVERIFY(recipes->currentRecipe()->name.startsWith(QStringLiteral("By keys")));
    // Through the recipe list and out again: it does not open another recipe.
    auto *list = recipes->findChild<QTableWidget *>(QStringLiteral("recipeList"));
    QVERIFY(list);
    list->setFocus(Qt::TabFocusReason);
    press(list, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != list);
    QVERIFY(recipes->currentRecipe()->name.startsWith(QStringLiteral("By keys")));
    qInfo().noquote() << "keys for a recipe of three lines:" << keys;
}

void TestJourneyKeyboardOnly::batchesTabReachesCommit()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *page = journey.openTab(MainWindow::BatchesTab);
    auto *commit = page->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    auto *recipe = page->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    QVERIFY(commit && recipe);
    QVERIFY2(JourneyWindow::waitFor([&] { return commit->isEnabled(); }), "a showcase recipe with its example stock");
    recipe->setFocus(Qt::TabFocusReason);
    int tabs = 0;
    while (QApplication::focusWidget() != commit && tabs < 40) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++tabs;
    }
    QVERIFY2(QApplication::focusWidget() == commit,
             qPrintable(QStringLiteral("after %1 Tabs the focus is on %2").arg(tabs).arg(
                 QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())));
    qInfo().noquote() << "Tabs from the recipe to Commit Batch:" << tabs;
}

QTEST_MAIN(TestJourneyKeyboardOnly)
#include "TestJourneyKeyboardOnly.moc"
