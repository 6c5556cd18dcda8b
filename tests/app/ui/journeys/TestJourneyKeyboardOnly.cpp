#include "workbench/recipes/RecipeWorkbench.h"
#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "support/ui/AccessibleNames.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include "core/Recipe.h"
#include "core/RecipeVersion.h"
#include "ui/inventory/InventoryTab.h"
#include "ui/production/BatchesTab.h"
#include "ui/recipes/RecipesTab.h"
#include "support/ui/ThemeForScope.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "models/IngredientFilterProxy.h"
#include "ui/catalog/CatalogTab.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/insightstab/OptimizationPreviewDialog.h"
#include "support/ui/JourneyRecipes.h"
#include "workbench/recipes/families/RecipeWorkspace.h"
#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryRecords.h"
#include "inventory/InventoryTableDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <QtTest>

namespace {

/**
 * Keys as a keyboard user presses them, each to whatever has the focus then (the
 * window when nothing has), counted. `tabTo` presses Tab until `target` has the
 * focus, as a user walks to a control, and fails after `limit` presses.
 */
class KeyCount
{
public:
    explicit KeyCount(QWidget *window) : m_window(window) {}

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ++m_count;
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_window.data(), key, modifiers);
        QCoreApplication::processEvents();
    }
    void type(const QString &text)
    {
        for (const QChar c : text) {
            ++m_count;
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : m_window.data(), c.toLatin1());
        }
        QCoreApplication::processEvents();
    }
    bool tabTo(const QWidget *target, int limit = 80)
    {
        for (int i = 0; i < limit && QApplication::focusWidget() != target; ++i)
            press(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }
    /** Left or Right on the main tab bar until tab `index` is current. */
    bool switchTab(QTabWidget *tabs, int index)
    {
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < tabs->count() && tabs->currentIndex() != index; ++i)
            press(tabs->currentIndex() < index ? Qt::Key_Right : Qt::Key_Left);
        return tabs->currentIndex() == index;
    }
    int count() const { return m_count; }

private:
    QPointer<QWidget> m_window;
    int m_count = 0;
};

/** The window started over a fresh data folder and active, so that keys reach it; null when it did not start. */
MainWindow *startActive(JourneyWindow &journey)
{
    MainWindow *window = journey.isValid() ? journey.start() : nullptr;
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(focus->metaObject()->className()), focus->objectName())
                 : QStringLiteral("nothing");
}

/**
 * True when `widget` is a scroll area around controls of its own: as a Tab stop it
 * shows no focus and Space or Enter on it does nothing, and its controls scroll
 * into view when they take the focus themselves.
 */
bool isPaneOfControls(const QWidget *widget)
{
    const auto *area = qobject_cast<const QScrollArea *>(widget);
    if (!area || !area->widget())
        return false;
    const QList<QWidget *> children = area->widget()->findChildren<QWidget *>();
    return std::any_of(children.cbegin(), children.cend(), [area](const QWidget *child) {
        return child->isVisibleTo(area) && (child->focusPolicy() & Qt::TabFocus);
    });
}

/** True when some of `widget` is inside its window and every pane around it, as the user sees it. */
bool onScreen(const QWidget *widget)
{
    QRect shown = widget->rect();
    for (const QWidget *inner = widget; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget()) {
        shown = shown.translated(inner->pos()) & inner->parentWidget()->rect();
        if (shown.isEmpty())
            return false;
    }
    return true;
}

/**
 * Why the focus on `widget` is not seen, or empty when it is: a Tab stop the user cannot
 * see (hidden, or scrolled out of its pane), or a pane that draws no focus of its own.
 */
QString unseenFocus(QWidget *widget)
{
    if (!widget)
        return QStringLiteral("no focus");
    if (!widget->isVisible() || !onScreen(widget))
        return QStringLiteral("not on screen");
    if (qobject_cast<QScrollArea *>(widget) || qobject_cast<QGraphicsView *>(widget))
        return QStringLiteral("a pane that draws no focus");
    const QByteArray type = widget->metaObject()->className();
    if (type == "QWidget" || type == "QFrame" || type == "QStackedWidget")
        return QStringLiteral("a plain container, which draws no focus");
    return {};
}

} // namespace

class TestJourneyKeyboardOnly : public QObject
{
    Q_OBJECT
private slots:
    void aRecipeByKeysAndOutOfItsTable();
    void batchesTabReachesCommit();
    void everyControlHasAName();
    void boxesReadWhatTheyChoose();
    void stockWithALotByKeys();
    void emptyStockIsFilledByEnterAsItSays();
    void enterPressesTheFocusedDialogButton_data();
    void enterPressesTheFocusedDialogButton();
    void batchCommitByKeys();
    void outcomeByKeys();
    void productionLogDatesTakeOneTabEach();
    void recipeRoadsKeepTheFocus();
    void recipesTabStopsAreControls_data();
    void recipesTabStopsAreControls();
    void pageTabStopsShowTheFocus_data();
    void pageTabStopsShowTheFocus();
    void labTabStopsShowTheFocus();
    void knowledgeButtonDrawsItsFocus_data();
    void knowledgeButtonDrawsItsFocus();
    void tagsButtonKeepsItsPlaceWithTheFocus_data();
    void tagsButtonKeepsItsPlaceWithTheFocus();
    void enterKeepsTheEditedStockCell_data();
    void enterKeepsTheEditedStockCell();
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
void TestJourneyKeyboardOnly::boxesReadWhatTheyChoose()
{
    // Boxes beside each other read what each chooses, not their item or a sentence of their tooltip.
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    const struct
    {
        int tab;
        QStringList names;
    } expected[] = {
        {MainWindow::InsightsTab, {QStringLiteral("Goal Profile"), QStringLiteral("Preservation Profile")}},
        {MainWindow::CompareTab, {QStringLiteral("Left recipe"), QStringLiteral("Right recipe")}},
        {MainWindow::BatchesTab, {QStringLiteral("Recipe"), QStringLiteral("Version"), QStringLiteral("Time range")}},
        {MainWindow::ProductionLogTab, {QStringLiteral("Recipe"), QStringLiteral("Lot"), QStringLiteral("Operator")}},
    };
    for (const auto &tab : expected) {
        QWidget *page = journey.openTab(tab.tab);
        QTest::qWait(tab.tab == MainWindow::InsightsTab ? 1500 : 300);
        const QStringList names = AccessibleNames::readNames(page);
        for (const QString &name : tab.names)
            QVERIFY2(names.contains(name), qPrintable(name + QStringLiteral(" not among: ") + names.join(QStringLiteral(" | "))));
    }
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
        return recipes->workbench()->selection().recipe() && recipes->workbench()->selection().recipe()->name.startsWith(QStringLiteral("By keys"));
    }));
    // The window manager gives the window back its activation when the dialog closes; offscreen, the test does.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *picker = recipes->findChild<QTableWidget *>(QStringLiteral("recipePickerTable"));
    auto *table = recipes->findChild<QTableView *>(QStringLiteral("recipeTable"));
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
        QCOMPARE(table->model()->rowCount(), line + 1);
        QVERIFY2(JourneyWindow::waitFor([&] {
            return QApplication::focusWidget() && table->viewport()->isAncestorOf(QApplication::focusWidget());
        }, 3000), "the new line's amount is open for typing");
        QCOMPARE(table->currentIndex().column(), 1);
        // Typed at a person's pace, each key to whatever has the focus then: the line's analysis arrives meanwhile.
        for (const QChar digit : QString::number(amounts.at(line))) {
            ++keys;
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
            QTest::qWait(30);
        }
        press(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(30);
    }
    const RecipeVersion *version = recipes->workbench()->selection().version();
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
    QVERIFY(recipes->workbench()->selection().recipe()->name.startsWith(QStringLiteral("By keys")));
    // Through the recipe list and out again: it does not open another recipe.
    auto *list = recipes->findChild<QTableWidget *>(QStringLiteral("recipeList"));
    QVERIFY(list);
    list->setFocus(Qt::TabFocusReason);
    press(list, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != list);
    QVERIFY(recipes->workbench()->selection().recipe()->name.startsWith(QStringLiteral("By keys")));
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

void TestJourneyKeyboardOnly::stockWithALotByKeys()
{
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    AppSession *session = journey.session();
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::InventoryTab));
    InventoryTab *inventory = window->inventoryTab();
    QTableWidget *table = inventory->table();
    QVERIFY(table->model()->rowCount() > 0);
    // Into the stock table, onto its first ingredient, on to Manage Lots.
    QVERIFY2(keys.tabTo(table), qPrintable(focusName()));
    keys.press(Qt::Key_Down);
    const int row = table->currentIndex().row();
    QVERIFY(row >= 0);
    const int catalogIndex = session->inventoryItems().at(row).ingredientIndex;
    const qsizetype lotsBefore = session->inventoryLotStore().lotsForIngredient(catalogIndex, true).size();
    auto *manage = inventory->findChild<QPushButton *>(QStringLiteral("manageLotsButton"));
    QVERIFY(manage);
    QVERIFY2(keys.tabTo(manage), qPrintable(focusName()));

    bool entryOpened = false;
    journey.handleNextDialog([&](QWidget *lots) {
        QAbstractButton *create = JourneyWindow::button(lots, QStringLiteral("Create lot"));
        QVERIFY(create);
        QVERIFY2(keys.tabTo(create), qPrintable(focusName()));
        journey.handleNextDialog([&](QWidget *entry) {
            entryOpened = true;
            // The form opens on its first field: supplier, its lot number, then on to the amount and the cost.
            keys.type(QStringLiteral("Mill"));
            keys.press(Qt::Key_Tab);
            keys.type(QStringLiteral("BK-7"));
            auto *quantity = entry->findChild<QDoubleSpinBox *>();
            QVERIFY(quantity);
            QVERIFY2(keys.tabTo(quantity), qPrintable(focusName()));
            keys.press(Qt::Key_A, Qt::ControlModifier);
            keys.type(QStringLiteral("2500"));
            QCheckBox *costKnown = nullptr;
            for (QCheckBox *box : entry->findChildren<QCheckBox *>()) {
                if (box->text().contains(QLatin1String("cost")))
                    costKnown = box;
            }
            QVERIFY(costKnown);
            QVERIFY2(keys.tabTo(costKnown), qPrintable(focusName()));
            keys.press(Qt::Key_Space);
            keys.press(Qt::Key_Tab);
            keys.press(Qt::Key_A, Qt::ControlModifier);
            keys.type(QStringLiteral("0.012"));
            // On through the storage, status and notes to Save.
            QAbstractButton *save = JourneyWindow::button(entry, QStringLiteral("Save"));
            QVERIFY(save);
            QVERIFY2(keys.tabTo(save), qPrintable(focusName()));
            keys.press(Qt::Key_Space);
        });
        keys.press(Qt::Key_Space);
        QVERIFY(JourneyWindow::waitFor([&] { return entryOpened && QApplication::activeModalWidget() == lots; }));
        keys.press(Qt::Key_Escape);
    });
    keys.press(Qt::Key_Space);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && !QApplication::activeModalWidget(); }));
    QVERIFY(entryOpened);
    const QList<const InventoryLot *> lots = session->inventoryLotStore().lotsForIngredient(catalogIndex, true);
    QCOMPARE(lots.size(), lotsBefore + 1);
    const InventoryLot *made = nullptr;
    for (const InventoryLot *lot : lots) {
        if (lot->supplierLotNumber == QLatin1String("BK-7"))
            made = lot;
    }
    QVERIFY(made);
    QCOMPARE(made->supplierName, QStringLiteral("Mill"));
    QCOMPARE(made->remainingQuantity, 2500.0);
    qInfo().noquote() << "keys for stock with a lot:" << keys.count();
}

// The empty My Inventory names Enter beside the double click; Enter on a catalog row stocks it.
void TestJourneyKeyboardOnly::emptyStockIsFilledByEnterAsItSays()
{
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    AppSession *session = journey.session();
    session->setInventoryItems({});
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::InventoryTab));
    InventoryTab *inventory = window->inventoryTab();
    QStringList shown;
    for (const QLabel *label : inventory->findChildren<QLabel *>()) {
        if (label->isVisible())
            shown << label->text();
    }
    const QString said = shown.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("Double-click or press Enter on an ingredient in the Ingredient Catalog")),
             qPrintable(said));

    QVERIFY(keys.switchTab(window->tabs(), MainWindow::CatalogTab));
    CatalogTab *catalog = window->catalogTab();
    QTableView *view = catalog->view(catalog->typeTabs()->currentIndex());
    QVERIFY(view);
    QVERIFY2(keys.tabTo(view), qPrintable(focusName()));
    keys.press(Qt::Key_Down);
    QVERIFY(view->currentIndex().isValid());
    const int chosen = catalog->proxy(catalog->typeTabs()->currentIndex())->mapToSource(view->currentIndex()).row();
    keys.press(Qt::Key_Return);
    QVERIFY(JourneyWindow::waitFor([session] { return session->inventoryItems().size() == 1; }));
    QCOMPARE(session->inventoryItems().first().ingredientIndex, chosen);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::InventoryTab));
    QCOMPARE(inventory->table()->rowCount(), 1);
    QVERIFY(inventory->table()->isVisible());
}

void TestJourneyKeyboardOnly::enterPressesTheFocusedDialogButton_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("typesAPackage");
    // Create lot is no default: Qt gave its Enter to Close, and the lot manager shut.
    QTest::addRow("Manage Lots, Create lot") << QStringLiteral("manageLotsButton") << QStringLiteral("Create lot") << false;
    // Add Supplier was the dialog's default: Enter on Apply Price, or in the address, asked for a new supplier.
    QTest::addRow("Price Intelligence, Apply Price")
        << QStringLiteral("priceIntelligenceButton") << QStringLiteral("Apply Price") << true;
}

void TestJourneyKeyboardOnly::enterPressesTheFocusedDialogButton()
{
    QFETCH(QString, opener);
    QFETCH(QString, target);
    QFETCH(bool, typesAPackage);
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    AppSession *session = journey.session();
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::InventoryTab));
    InventoryTab *inventory = window->inventoryTab();
    QTableWidget *table = inventory->table();
    QVERIFY(table->model()->rowCount() > 0);
    QVERIFY2(keys.tabTo(table), qPrintable(focusName()));
    keys.press(Qt::Key_Down);
    const int row = table->currentIndex().row();
    QVERIFY(row >= 0);
    const QString ingredientId = session->inventoryItems().at(row).ingredientId;
    auto *open = inventory->findChild<QPushButton *>(opener);
    QVERIFY(open);
    QVERIFY2(keys.tabTo(open), qPrintable(focusName()));

    QString followedBy;
    bool stayedOpen = false;
    journey.handleNextDialog([&](QWidget *dialog) {
        // Open again over a box it opened, the dialog is still the test's, not a new box to close.
        JourneyWindow::driveYourself(dialog);
        // Left open by a failed check, the dialog would hold the test.
        const auto closeOnLeave = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->close();
        });
        if (typesAPackage) {
            // The address typed and Enter: no box opens, the dialog keeps the address.
            auto *url = dialog->findChild<QLineEdit *>(QStringLiteral("productUrlEdit"));
            QVERIFY(url);
            QVERIFY2(keys.tabTo(url), qPrintable(focusName()));
            keys.type(QStringLiteral("https://shop.test/fish-meal"));
            keys.press(Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::activeModalWidget(), dialog);
            QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
            // 10.00 for a 1 kg pack in euros, typed field by field.
            auto *price = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("packagePriceSpin"));
            auto *size = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("packageSizeSpin"));
            auto *currency = dialog->findChild<QComboBox *>(QStringLiteral("currencyCombo"));
            QVERIFY(price && size && currency);
            QVERIFY2(keys.tabTo(price), qPrintable(focusName()));
            keys.press(Qt::Key_A, Qt::ControlModifier);
            keys.type(QStringLiteral("10"));
            QVERIFY2(keys.tabTo(size), qPrintable(focusName()));
            keys.press(Qt::Key_A, Qt::ControlModifier);
            keys.type(QStringLiteral("1"));
            QVERIFY2(keys.tabTo(currency), qPrintable(focusName()));
            keys.type(QStringLiteral("EUR"));
            QCOMPARE(currency->currentText(), QStringLiteral("EUR"));
            journey.answer(QStringLiteral("Yes"));
        } else {
            journey.handleNextDialog([&](QWidget *next) {
                followedBy = next->windowTitle();
                stayedOpen = dialog->isVisible();
                keys.press(Qt::Key_Escape);
            });
        }
        QAbstractButton *wanted = JourneyWindow::button(dialog, target);
        QVERIFY(wanted);
        QVERIFY2(wanted->isEnabled(), qPrintable(target));
        QVERIFY2(keys.tabTo(wanted), qPrintable(focusName()));
        keys.press(Qt::Key_Return);
        QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
        // Back in the dialog (the lot manager stays, the price dialog closes on the applied price): Esc leaves it.
        JourneyWindow::waitFor([&] { return !dialog->isVisible() || QApplication::activeModalWidget() == dialog; });
        if (dialog->isVisible())
            keys.press(Qt::Key_Escape);
    });
    keys.press(Qt::Key_Return);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && !QApplication::activeModalWidget(); }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    if (typesAPackage) {
        // The question named the price before it was asked, and the stock's cost is 0.010 per gram on disk.
        const QString asked = journey.boxTexts().join(QLatin1Char('\n'));
        QVERIFY2(asked.contains(QLatin1String("10.00/kg")), qPrintable(asked));
        journey.restart();
        const QList<InventoryItem> items = journey.session()->inventoryItems();
        const auto item = std::find_if(items.cbegin(), items.cend(),
                                       [&](const InventoryItem &i) { return i.ingredientId == ingredientId; });
        QVERIFY(item != items.cend());
        QVERIFY2(std::abs(item->costPerUnit - 0.010) < 1e-12, qPrintable(QString::number(item->costPerUnit)));
    } else {
        QCOMPARE(followedBy, QStringLiteral("Lot details"));
        QVERIFY2(stayedOpen, "the lot manager closed on Enter");
    }
}

void TestJourneyKeyboardOnly::batchCommitByKeys()
{
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    AppSession *session = journey.session();
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::BatchesTab));
    QWidget *page = window->batchesTab();
    auto *recipe = page->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    auto *size = page->findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"));
    auto *commit = page->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QVERIFY(recipe && size && commit);
    QVERIFY2(JourneyWindow::waitFor([&] { return commit->isEnabled(); }), "a showcase recipe with its example stock");
    // The recipe the list offers first, 2.5 kg of it, then Commit Batch.
    QVERIFY2(keys.tabTo(recipe), qPrintable(focusName()));
    QVERIFY2(keys.tabTo(size), qPrintable(focusName()));
    keys.press(Qt::Key_A, Qt::ControlModifier);
    keys.type(QStringLiteral("2.5"));
    QVERIFY2(keys.tabTo(commit), qPrintable(focusName()));
    QCOMPARE(size->value(), 2.5);
    const std::optional<RecipeVersionSnapshot> entry = window->batchesTab()->selectedRecipeEntry();
    QVERIFY(entry);
    // Each question is answered by keys: the risky one defaults to Cancel, so the user moves to its button first.
    const auto answerByKeys = [&keys](const QString &buttonText) {
        return [&keys, buttonText](QWidget *box) {
            QAbstractButton *wanted = JourneyWindow::button(box, buttonText);
            QVERIFY2(wanted, qPrintable(buttonText));
            for (int i = 0; i < 6 && QApplication::focusWidget() != wanted; ++i)
                keys.press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), wanted);
            keys.press(Qt::Key_Space);
        };
    };
    journey.handleNextDialog(answerByKeys(QStringLiteral("Commit Batch")));
    if (!entry->isLocked)
        journey.handleNextDialog(answerByKeys(QStringLiteral("Yes")));
    const qsizetype before = session->batchHistory().size();
    keys.press(Qt::Key_Space);
    QVERIFY2(JourneyWindow::waitFor([&] { return session->batchHistory().size() == before + 1; }),
             qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    QCOMPARE(session->batchHistory().last().batchKg, 2.5);
    qInfo().noquote() << "keys for a batch commit:" << keys.count();
}

void TestJourneyKeyboardOnly::outcomeByKeys()
{
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    AppSession *session = journey.session();
    // A committed batch to record the outcome of; the example stock is in no lots.
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *commit = batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QVERIFY(commit && JourneyWindow::waitFor([commit] { return commit->isEnabled(); }));
    QString failure;
    QVERIFY2(JourneyStock::commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    QVERIFY(JourneyWindow::waitFor([session] { return session->productionRecords().size() == 1; }));
    // The window manager gives the window back its activation when the boxes close; offscreen, the test does.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::ProductionLogTab));
    // The log's page takes its place a few turns after the key, as the user sees it.
    QVERIFY(JourneyWindow::waitFor([window] { return window->pageInPlace(MainWindow::ProductionLogTab); }));
    QWidget *log = window->tabs()->currentWidget();
    auto *records = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    auto *edit = log->findChild<QPushButton *>(QStringLiteral("productionLogEditObservations"));
    QVERIFY(records && edit);
    QVERIFY(JourneyWindow::waitFor([records] { return records->model()->rowCount() == 1; }));
    // The record, then Edit observations; in the dialog the Outcome page, its finished mass, Save.
    QVERIFY2(keys.tabTo(records), qPrintable(focusName()));
    // The focus lands on the only row without choosing it; Space chooses it.
    keys.press(Qt::Key_Space);
    QVERIFY2(keys.tabTo(edit), qPrintable(focusName()));
    QVERIFY(edit->isEnabled());
    journey.handleNextDialog([&keys](QWidget *dialog) {
        auto *pages = dialog->findChild<QTabWidget *>();
        QVERIFY(pages);
        QVERIFY2(keys.tabTo(pages->tabBar()), qPrintable(focusName()));
        for (int i = 0; i < pages->count() && pages->tabText(pages->currentIndex()) != QLatin1String("Outcome"); ++i)
            keys.press(Qt::Key_Right);
        QCOMPARE(pages->tabText(pages->currentIndex()), QStringLiteral("Outcome"));
        auto *finished = dialog->findChild<QLineEdit *>(QStringLiteral("obs_finishedMassKg"));
        QVERIFY(finished);
        QVERIFY2(keys.tabTo(finished), qPrintable(focusName()));
        keys.press(Qt::Key_A, Qt::ControlModifier);
        keys.type(QStringLiteral("7.6"));
        keys.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->findChild<QCheckBox *>(QStringLiteral("measured_finishedMassKg")));
        keys.press(Qt::Key_Space);
        QAbstractButton *save = JourneyWindow::button(dialog, QStringLiteral("Save"));
        QVERIFY(save);
        QVERIFY2(keys.tabTo(save), qPrintable(focusName()));
        keys.press(Qt::Key_Space);
    });
    keys.press(Qt::Key_Space);
    QVERIFY2(JourneyWindow::waitFor([session] {
                 return session->productionRecords().first().processObservations.finishedMassKg().hasValue;
             }),
             qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    QCOMPARE(session->productionRecords().first().processObservations.finishedMassKg().value, 7.6);
    // Back on the log the run is still chosen and the focus on Edit observations, which opened the
    // dialog: the rebuilt table had dropped the run, the button went off and the focus left it.
    QVERIFY(JourneyWindow::waitFor([records] { return records->selectionModel()->hasSelection(); }));
    QVERIFY(edit->isEnabled());
    // Offscreen no window manager gives the window its activation back: its focus widget is where the keys go then.
    QCOMPARE(window->focusWidget(), edit);
    qInfo().noquote() << "keys for an outcome:" << keys.count();
}

void TestJourneyKeyboardOnly::productionLogDatesTakeOneTabEach()
{
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::ProductionLogTab));
    QVERIFY(JourneyWindow::waitFor([window] { return window->pageInPlace(MainWindow::ProductionLogTab); }));
    QWidget *log = window->tabs()->currentWidget();
    const QList<QDateEdit *> dates = log->findChildren<QDateEdit *>();
    QCOMPARE(dates.size(), 2);
    QDateEdit *from = dates.at(0);
    QDateEdit *to = dates.at(1);
    const QString fromBefore = from->text();
    const QString toBefore = to->text();
    // From the filters into the From date, then one Tab on to To and one out of it, as past any field.
    QVERIFY2(keys.tabTo(from), qPrintable(focusName()));
    keys.press(Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == to, qPrintable(focusName()));
    keys.press(Qt::Key_Tab);
    QWidget *after = QApplication::focusWidget();
    QVERIFY2(after && after != to && after != from && log->isAncestorOf(after), qPrintable(focusName()));
    // And back by one Shift+Tab each.
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY2(QApplication::focusWidget() == to, qPrintable(focusName()));
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY2(QApplication::focusWidget() == from, qPrintable(focusName()));
    // The dates were passed, not changed.
    QCOMPARE(from->text(), fromBefore);
    QCOMPARE(to->text(), toBefore);
}

void TestJourneyKeyboardOnly::recipeRoadsKeepTheFocus()
{
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    AppSession *session = journey.session();
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::RecipesTab));
    RecipesTab *recipes = window->recipesTab();

    // From the main tab bar on to the Recipes tab's own bar, and along it to Recipe Lab.
    auto *myRecipes = recipes->findChild<QPushButton *>(QStringLiteral("recipeMyRecipesModeButton"));
    auto *lab = recipes->findChild<QPushButton *>(QStringLiteral("recipeLabModeButton"));
    QVERIFY(myRecipes && lab);
    QVERIFY2(keys.tabTo(myRecipes, 5), qPrintable(focusName()));
    keys.press(Qt::Key_Right);
    QVERIFY(JourneyWindow::waitFor([&] { return recipes->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    QCOMPARE(QApplication::focusWidget(), lab);

    // The guided builder by Enter alone: each press takes the next step, the last one makes the recipe.
    auto *builder = recipes->findChild<QPushButton *>(QStringLiteral("recipeGuidedBuilderButton"));
    QVERIFY(builder);
    QVERIFY2(keys.tabTo(builder), qPrintable(focusName()));
    const QString name = QStringLiteral("Entered by keys");
    QList<int> pagesSeen;
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *pages = dialog->findChild<QStackedWidget *>(QStringLiteral("guidedPages"));
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("guidedNameEdit"));
        QVERIFY(pages && nameEdit);
        QVERIFY2(keys.tabTo(nameEdit), qPrintable(focusName()));
        keys.press(Qt::Key_A, Qt::ControlModifier);
        keys.type(name);
        pagesSeen << pages->currentIndex();
        for (int step = 0; step < pages->count() - 1; ++step) {
            keys.press(Qt::Key_Return);
            pagesSeen << pages->currentIndex();
        }
        keys.press(Qt::Key_Return);
        // A builder that Enter did not close is closed, so that the walk ends and says why.
        if (dialog->isVisible())
            qobject_cast<QDialog *>(dialog)->reject();
    });
    keys.press(Qt::Key_Space);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && !QApplication::activeModalWidget(); }));
    QCOMPARE(pagesSeen, (QList<int>{0, 1, 2, 3}));
    const auto made = [session, &name] {
        for (const RecipeFamily &family : session->recipeLabFamilies()) {
            if (family.familyName == name)
                return true;
        }
        return false;
    };
    QVERIFY2(JourneyWindow::waitFor(made), "Enter on the last page made no recipe");

    // The optimizer's preview closed with Escape gives the focus back to the button that opened it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::InsightsTab));
    InsightsTab *insights = window->insightsTab();
    QVERIFY(JourneyRecipes::chooseByKeyboard(insights->goalProfileSelector(), QStringLiteral("Balanced")));
    OptimizationProgressButton *optimize = insights->grid().optimizeButton;
    QVERIFY(optimize && JourneyWindow::waitFor([optimize] { return optimize->isEnabled(); }));
    QVERIFY2(keys.tabTo(optimize, 200), qPrintable(focusName()));
    bool previewed = false;
    journey.handleNextDialog([&](QWidget *preview) {
        previewed = qobject_cast<OptimizationPreviewDialog *>(preview);
        keys.press(Qt::Key_Escape);
    });
    keys.press(Qt::Key_Space);
    QVERIFY2(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && optimize->isEnabled(); }, 120000),
             "the preview did not open");
    QVERIFY(previewed);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY2(JourneyWindow::waitFor([optimize] { return QApplication::focusWidget() == optimize; }, 2000),
             qPrintable(focusName()));
    qInfo().noquote() << "keys for the recipe roads' focus walk:" << keys.count();
}

void TestJourneyKeyboardOnly::recipesTabStopsAreControls_data()
{
    QTest::addColumn<RecipeWorkspace>("workspace");
    QTest::addColumn<bool>("inBuilder");
    QTest::addRow("My Recipes") << RecipeWorkspace::MyRecipes << false;
    QTest::addRow("Recipe Lab") << RecipeWorkspace::RecipeLab << false;
    QTest::addRow("guided builder") << RecipeWorkspace::RecipeLab << true;
}

void TestJourneyKeyboardOnly::recipesTabStopsAreControls()
{
    // Every Tab along the Recipes tab and the guided builder lands on something a key
    // acts on: a stop on a pane that only holds controls showed no focus, and Space
    // there did nothing, as if the key was lost.
    QFETCH(RecipeWorkspace, workspace);
    QFETCH(bool, inBuilder);
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::RecipesTab));
    RecipesTab *recipes = window->recipesTab();
    auto *myRecipes = recipes->findChild<QPushButton *>(QStringLiteral("recipeMyRecipesModeButton"));
    QVERIFY(myRecipes);
    QVERIFY2(keys.tabTo(myRecipes, 5), qPrintable(focusName()));
    if (workspace == RecipeWorkspace::RecipeLab) {
        keys.press(Qt::Key_Right);
        QVERIFY(JourneyWindow::waitFor([&] { return recipes->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    }
    // Round the whole page, back to where the walk began.
    QStringList deadStops;
    bool roundTrip = false;
    const auto walkRound = [&] {
        QWidget *start = QApplication::focusWidget();
        for (int press = 1; press <= 200 && !roundTrip; ++press) {
            keys.press(Qt::Key_Tab);
            if (isPaneOfControls(QApplication::focusWidget()))
                deadStops << QStringLiteral("Tab %1: %2").arg(press).arg(focusName());
            roundTrip = QApplication::focusWidget() == start;
        }
    };
    if (inBuilder) {
        auto *builder = recipes->findChild<QPushButton *>(QStringLiteral("recipeGuidedBuilderButton"));
        QVERIFY(builder);
        QVERIFY2(keys.tabTo(builder), qPrintable(focusName()));
        journey.handleNextDialog([&](QWidget *dialog) {
            walkRound();
            qobject_cast<QDialog *>(dialog)->reject();
        });
        keys.press(Qt::Key_Space);
        QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && !QApplication::activeModalWidget(); }));
    } else {
        walkRound();
    }
    QVERIFY2(roundTrip, qPrintable(focusName()));
    QVERIFY2(deadStops.isEmpty(), qPrintable(deadStops.join(QLatin1Char('\n'))));
}

void TestJourneyKeyboardOnly::pageTabStopsShowTheFocus_data()
{
    QTest::addColumn<int>("tab");
    QTest::addRow("Insights") << int(MainWindow::InsightsTab);
    QTest::addRow("Compare") << int(MainWindow::CompareTab);
    QTest::addRow("Batches") << int(MainWindow::BatchesTab);
    QTest::addRow("Production Log") << int(MainWindow::ProductionLogTab);
    QTest::addRow("Overview") << int(MainWindow::OverviewTab);
}

void TestJourneyKeyboardOnly::pageTabStopsShowTheFocus()
{
    // Tab from the tab bar round the page and back: every stop is a control the user sees take
    // the focus. A page that scrolls gave its scroll area a stop of its own, where the focus
    // went out of sight once a round, as if a key press was lost.
    QFETCH(int, tab);
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), tab));
    QVERIFY(JourneyWindow::waitFor([window, tab] { return window->pageInPlace(tab); }));
    QWidget *page = window->tabs()->currentWidget();
    QWidget *start = QApplication::focusWidget();
    QVERIFY2(start == window->tabs()->tabBar(), qPrintable(focusName()));

    QStringList unseen;
    QList<QWidget *> stops;
    bool roundTrip = false;
    for (int press = 1; press <= 200 && !roundTrip; ++press) {
        keys.press(Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        roundTrip = focus == start;
        if (roundTrip)
            break;
        if (const QString why = unseenFocus(focus); !why.isEmpty())
            unseen << QStringLiteral("Tab %1: %2, %3").arg(press).arg(focusName(), why);
        stops << focus;
    }
    QVERIFY2(roundTrip, qPrintable(focusName()));
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QLatin1Char('\n'))));
    // What the page's scroll areas hold is still walked to.
    for (const QScrollArea *area : page->findChildren<QScrollArea *>()) {
        if (!area->isVisible() || !isPaneOfControls(area))
            continue;
        const bool reached = std::any_of(stops.cbegin(), stops.cend(),
                                         [area](const QWidget *stop) { return area->widget()->isAncestorOf(stop); });
        QVERIFY2(reached, qPrintable(QStringLiteral("no Tab reaches the controls in %1").arg(area->objectName())));
    }
}

/*
 * The Recipe Lab with a recipe in it, walked round by Tab from its mode button: every stop
 * is a control the user sees take the focus (the analysis column beside the table once
 * took a stop of its own that showed nothing), and at each stop the one widget that
 * says it has the focus is the focus widget (or a part that hands its focus to it).
 */
void TestJourneyKeyboardOnly::labTabStopsShowTheFocus()
{
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::RecipesTab));
    RecipesTab *recipes = window->recipesTab();
    auto *myRecipes = recipes->findChild<QPushButton *>(QStringLiteral("recipeMyRecipesModeButton"));
    QVERIFY(myRecipes);
    // The showcase taken into the Lab as a search the stock cannot answer offers it: a Lab recipe
    // with its lines and its analysis column filled.
    auto *search = recipes->findChild<IngredientPickerFilterBar *>(QStringLiteral("recipePickerFilterBar"));
    QVERIFY(search && search->searchEdit());
    QVERIFY(JourneyWindow::waitFor([&] { return recipes->workbench()->selection().version(); }));
    search->searchEdit()->setFocus(Qt::TabFocusReason);
    keys.type(QStringLiteral("gluten"));
    auto *design = recipes->findChild<QPushButton *>(QStringLiteral("recipePickerDesignInLabButton"));
    QVERIFY(design);
    QVERIFY(JourneyWindow::waitFor([&] { return design->isVisible(); }));
    QVERIFY2(keys.tabTo(design), qPrintable(focusName()));
    keys.press(Qt::Key_Space);
    QVERIFY(JourneyWindow::waitFor([&] { return recipes->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    QVERIFY(recipes->workbench()->selection().version() && !recipes->workbench()->selection().version()->items.isEmpty());
    search->searchEdit()->clear();
    QTest::qWait(800);
    myRecipes->setFocus(Qt::TabFocusReason);

    QWidget *start = QApplication::focusWidget();
    QStringList faults;
    bool roundTrip = false;
    for (int press = 1; press <= 250 && !roundTrip; ++press) {
        keys.press(Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        roundTrip = focus == start;
        if (const QString why = unseenFocus(focus); !why.isEmpty())
            faults << QStringLiteral("Tab %1: %2, %3").arg(press).arg(focusName(), why);
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget == focus || !widget->hasFocus())
                continue;
            // A part that hands its focus on (a view's viewport) says it has it too.
            QWidget *end = widget;
            while (end->focusProxy())
                end = end->focusProxy();
            if (end != focus)
                faults << QStringLiteral("Tab %1: %2 \"%3\" says it has the focus beside %4")
                              .arg(press)
                              .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), focusName());
        }
    }
    QVERIFY2(roundTrip, qPrintable(focusName()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestJourneyKeyboardOnly::knowledgeButtonDrawsItsFocus_data()
{
    QTest::addColumn<StyleManager::Theme>("theme");
    QTest::addRow("light") << StyleManager::Theme::Light;
    QTest::addRow("dark") << StyleManager::Theme::Dark;
    QTest::addRow("gold") << StyleManager::Theme::QvnGold;
}

/*
 * Shift+Tab from the recipe table lands on "Functional Knowledge", a flat button
 * whose theme rule took its border off: the stop showed nothing. Drawn with the
 * focus, it must look other than without.
 */
void TestJourneyKeyboardOnly::knowledgeButtonDrawsItsFocus()
{
    QFETCH(StyleManager::Theme, theme);
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    const ThemeForScope themed(theme);
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::RecipesTab));
    RecipesTab *recipes = window->recipesTab();
    auto *table = recipes->findChild<QTableView *>(QStringLiteral("recipeTable"));
    auto *knowledge = recipes->findChild<QToolButton *>(QStringLiteral("recipeIfkOpenButton"));
    QVERIFY(table && knowledge);
    QVERIFY(JourneyWindow::waitFor([&] { return table->model()->rowCount() > 0 && knowledge->isVisible(); }));
    QTest::qWait(300);
    const QImage without = knowledge->grab().toImage();
    table->setFocus(Qt::TabFocusReason);
    keys.press(Qt::Key_Backtab);
    QVERIFY2(QApplication::focusWidget() == knowledge, qPrintable(focusName()));
    QTest::qWait(100);
    const QImage with = knowledge->grab().toImage();
    // A ring is drawn round the edge, where the button is otherwise its background: the text
    // the focus moved by a pixel or two is no ring.
    QVERIFY(with.size() == without.size() && with.width() > 8 && with.height() > 8);
    int edge = 0;
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (x > 1 && x < with.width() - 2 && y > 1 && y < with.height() - 2)
                continue;
            ++edge;
            changed += with.pixel(x, y) != without.pixel(x, y);
        }
    }
    QVERIFY2(changed * 2 >= edge, qPrintable(QStringLiteral("%1 of the %2 pixels round the edge change with the focus")
                                                 .arg(changed)
                                                 .arg(edge)));
}

void TestJourneyKeyboardOnly::tagsButtonKeepsItsPlaceWithTheFocus_data()
{
    knowledgeButtonDrawsItsFocus_data();
}

/*
 * Tab onto the picker's Tags button: its focus ring took the place of its frame and its
 * padding, so the button shrank to its text, the arrow ran over "Tags" and the filters
 * below it moved. The focus is drawn; nothing moves.
 */
void TestJourneyKeyboardOnly::tagsButtonKeepsItsPlaceWithTheFocus()
{
    QFETCH(StyleManager::Theme, theme);
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    const ThemeForScope themed(theme);
    KeyCount keys(window);
    QVERIFY(keys.switchTab(window->tabs(), MainWindow::RecipesTab));
    RecipesTab *recipes = window->recipesTab();
    QToolButton *tags = nullptr;
    for (QToolButton *button : recipes->findChildren<QToolButton *>()) {
        if (button->isVisible() && button->property("role").toString() == QLatin1String("filter-button"))
            tags = button;
    }
    QVERIFY(tags);
    QWidget *bar = tags->parentWidget();
    const auto places = [bar] {
        QList<QRect> rects;
        for (const QWidget *child : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            rects << (child->isVisible() ? child->geometry() : QRect());
        return rects;
    };
    QTest::qWait(100);
    const QList<QRect> without = places();
    // From the stop before it, as Tab reaches it.
    QWidget *before = tags->previousInFocusChain();
    while (before != tags && !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
        before = before->previousInFocusChain();
    before->setFocus(Qt::TabFocusReason);
    keys.press(Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == tags, qPrintable(focusName()));
    QVERIFY(tags->property("keyboardFocusVisible").toBool());
    QTest::qWait(100);
    QCOMPARE(places(), without);
}

void TestJourneyKeyboardOnly::enterKeepsTheEditedStockCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("typed");
    QTest::addRow("Quantity") << int(InventoryColumn::Quantity) << 900.0;
    QTest::addRow("Cost") << int(InventoryColumn::Cost) << 0.5;
    QTest::addRow("Min") << int(InventoryColumn::Min) << 5.0;
}

/*
 * Enter in an inventory cell stores the value and leaves the cell current, as the table's
 * editor closes it: the table built again after the edit and made the row's first cell, the
 * ingredient's name, current, so the next arrow key or edit started from there.
 */
void TestJourneyKeyboardOnly::enterKeepsTheEditedStockCell()
{
    QFETCH(int, column);
    QFETCH(double, typed);
    JourneyWindow journey;
    MainWindow *window = startActive(journey);
    QVERIFY(window);
    AppSession *session = journey.session();
    journey.openTab(MainWindow::InventoryTab);
    QTableWidget *table = window->inventoryTab()->table();
    const int row = 2;
    QVERIFY(table->rowCount() > row);
    const auto stored = [session, row, column] {
        const InventoryItem &item = session->inventoryItems().at(row);
        return column == int(InventoryColumn::Quantity) ? item.quantity
               : column == int(InventoryColumn::Cost)   ? item.costPerUnit
                                                        : item.minStock;
    };
    QVERIFY(stored() != typed);
    QVERIFY(JourneyWindow::typeIntoCell(table, row, column, QString::number(typed)));
    QVERIFY2(JourneyWindow::waitFor([&] { return stored() == typed; }), qPrintable(QString::number(stored())));
    // The table is built again from the stored value once the editor has let go.
    QTest::qWait(200);
    QCOMPARE(table->currentRow(), row);
    QCOMPARE(table->currentColumn(), column);
}

QTEST_MAIN(TestJourneyKeyboardOnly)
#include "TestJourneyKeyboardOnly.moc"
