#include "workbench/recipes/RecipeWorkbench.h"
#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "core/RecipeVersion.h"
#include "core/inventory/InventoryItem.h"
#include "session/AppSession.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/keyboard/UnfocusedWheelGuard.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

/**
 * Nine amounts that come to exactly a kilogram of dry mix (two of them with a
 * second decimal), typed one after the other: the base-mix warning is on
 * screen from the first to the eighth and gone after the ninth.
 */
const QStringList kTyped{QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("150"),
                         QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("80"),
                         QStringLiteral("50"),  QStringLiteral("10.04"), QStringLiteral("9.96")};

/** The nine dry ingredients of the boilie, all in the first start's stock, in the order they are added. */
const QStringList kLines{QStringLiteral("LT94 Fishmeal"), QStringLiteral("Semolina"),
                         QStringLiteral("Soya Flour Full Fat"), QStringLiteral("Maize Flour"),
                         QStringLiteral("Milk Powder"), QStringLiteral("Krill Meal"),
                         QStringLiteral("Robin Red"), QStringLiteral("Betaine"), QStringLiteral("Sea Salt")};

/** Types `text` key by key into whatever has the keyboard focus, as a keyboard does. */
void typeKeys(const QString &text)
{
    for (const QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCoreApplication::processEvents();
    }
}

/** A double click on the picker row named `name`, as the user adds a line; false without such a row. */
bool addFromPicker(QTableWidget *picker, const QString &name)
{
    for (int row = 0; row < picker->rowCount(); ++row) {
        QTableWidgetItem *item = picker->item(row, 0);
        if (!item || item->text() != name)
            continue;
        picker->scrollToItem(item);
        const QPoint centre = picker->visualItemRect(item).center();
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(picker->viewport(), Qt::LeftButton, {}, centre);
        return true;
    }
    return false;
}

/** The number of a grams cell ("12.5 g"); the journey runs in the C locale. */
double shownAmount(const QTableView *table, int row)
{
    const QModelIndex item = table->model()->index(row, 1);
    bool ok = false;
    const double value = item.isValid() ? item.data().toString().section(QLatin1Char(' '), 0, 0).toDouble(&ok) : 0.0;
    return ok ? value : qQNaN();
}

QString shownText(const QTableView *table, int row)
{
    return table->model()->index(row, 1).data().toString();
}

/** Where the table's first row is drawn, in window coordinates: what the pointer aims at. */
int tableTop(const QTableView *table)
{
    return table->viewport()->mapTo(table->window(), QPoint(0, 0)).y();
}

/** The amounts of the active version of `familyName` in a recipes file; empty when missing. */
QList<double> savedAmounts(const QString &path, const QString &familyName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue &family : QJsonDocument::fromJson(file.readAll()).array()) {
        if (!family.toObject().value(QStringLiteral("familyName")).toString().startsWith(familyName))
            continue;
        for (const QJsonValue &version : family.toObject().value(QStringLiteral("versions")).toArray()) {
            if (!version.toObject().value(QStringLiteral("isActive")).toBool())
                continue;
            QList<double> amounts;
            for (const QJsonValue &line : version.toObject().value(QStringLiteral("items")).toArray())
                amounts << line.toObject().value(QStringLiteral("gramsPerKg")).toDouble();
            return amounts;
        }
    }
    return {};
}

/** What the wheel could change in the left column: the version's own values and the version shown. */
QString leftColumnState(const RecipesTab *tab, const QComboBox *versions)
{
    const RecipeVersion *version = tab->workbench()->selection().version();
    if (!version)
        return QStringLiteral("no version");
    return QStringLiteral("eggs %1, water %2, egg source %3, shown %4")
        .arg(version->eggsPerKg)
        .arg(version->extraWaterMlPerKg)
        .arg(int(version->eggSourceMode))
        .arg(versions->currentText());
}

/** The value a control shows, to see that the wheel left it. */
QString controlValue(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->text();
    return control->property("value").toString();
}

/** The picker's search field of the recipes tab; null without one. */
QLineEdit *pickerSearch(const RecipesTab *tab)
{
    auto *filterBar = tab->findChild<IngredientPickerFilterBar *>(QStringLiteral("recipePickerFilterBar"));
    return filterBar ? filterBar->searchEdit() : nullptr;
}

/** Starts a recipe named `name` by the New button, its box answered; true once v1 of it shows. */
bool startRecipe(JourneyWindow &journey, const JourneyWindow::RecipesParts &parts, const QString &name)
{
    journey.handleNextDialog([name](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit")), name);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(parts.tab->findChild<QAbstractButton *>(QStringLiteral("newRecipeButton")), Qt::LeftButton);
    return JourneyWindow::waitFor([&] { return parts.versions->currentText().startsWith(QStringLiteral("v1")); });
}

} // namespace

/**
 * A bait maker types a new recipe with the keyboard only: one click on the
 * first amount, then a number and Enter for each of nine lines. Every number
 * lands in its own line while the base-mix line above the table changes its
 * words, the wheel over the left column scrolls it and changes nothing, and
 * the file keeps what the cells show.
 */
class TestJourneyKeyboardRecipe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nineAmountsByKeyboard();
    void recipeListKeepsTheKeysAfterAClick();
    void enterPressesTheButtonTabbedTo();
    void addToInventoryWithoutASearchOffersTheRecipesLines();
    void tabIntoTheTableLandsOnAnAmount();
    void firstLineTakesItsAmountByKeys();
};

void TestJourneyKeyboardRecipe::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyKeyboardRecipe::nineAmountsByKeyboard()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    RecipesTab *tab = parts.tab;
    QTableView *recipeTable = parts.recipeTable;
    QTableWidget *picker = parts.picker;
    QComboBox *versions = parts.versions;
    auto *baseMix = tab->findChild<QLabel *>(QStringLiteral("recipeBaseMixTotalIndicator"));
    QVERIFY(recipeTable && picker && versions && baseMix);

    // Wheat gluten is in the catalog, not in the first start's stock: the empty picker says so and offers the ways on.
    QLineEdit *search = pickerSearch(tab);
    auto *emptyState = tab->findChild<QLabel *>(QStringLiteral("recipePickerEmptyLabel"));
    QVERIFY(search && emptyState);
    const auto searchPicker = [&](const QString &text) {
        search->clear();
        QTest::keyClicks(search, text);
        return JourneyWindow::waitFor([&] { return search->text() == text && (picker->rowCount() > 0 || emptyState->isVisible()); });
    };
    QVERIFY(searchPicker(QStringLiteral("gluten")));
    QVERIFY2(JourneyWindow::waitFor([&] { return emptyState->text().contains(QStringLiteral("Wheat Gluten")); }),
             qPrintable(emptyState->text()));
    QVERIFY2(emptyState->text().contains(QStringLiteral("not in stock")), qPrintable(emptyState->text()));
    QAbstractButton *designInLab = JourneyWindow::button(tab, QStringLiteral("Design in Recipe Lab"));
    QVERIFY(designInLab);
    QTest::mouseClick(designInLab, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return tab->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    QVERIFY2(JourneyWindow::waitFor([&] {
                 return picker->rowCount() > 0 && !picker->findItems(QStringLiteral("Wheat Gluten"), Qt::MatchExactly).isEmpty();
             }),
             "Recipe Lab does not offer the gluten the search asked for");
    QTest::mouseClick(JourneyWindow::button(tab, QStringLiteral("My Recipes")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return tab->workbench()->selection().workspace() == RecipeWorkspace::MyRecipes; }));

    // "Add to Inventory…" asks which of the matches and how much, by keys, and leaves the user on the recipe.
    QVERIFY(searchPicker(QStringLiteral("gluten")));
    journey.handleNextDialog([](QWidget *dialog) {
        auto *choices = dialog->findChild<QListWidget *>(QStringLiteral("stockIngredientList"));
        if (!choices) {
            dialog->close();
            return;
        }
        while (choices->currentItem() && choices->currentItem()->text() != QStringLiteral("Wheat Gluten")
               && choices->currentRow() < choices->count() - 1)
            QTest::keyClick(choices, Qt::Key_Down);
        QTest::keyClick(choices, Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(JourneyWindow::button(tab, QStringLiteral("Add to Inventory…")), Qt::LeftButton);
    QCOMPARE(window->tabs()->currentIndex(), int(MainWindow::RecipesTab));
    const QList<InventoryItem> &items = journey.session()->inventoryItems();
    QVERIFY(std::any_of(items.cbegin(), items.cend(), [](const InventoryItem &item) {
        return item.ingredientId == QLatin1String("wheat_gluten") && item.quantity == 500.0;
    }));
    QVERIFY(searchPicker(QString()));

    const QString name = QStringLiteral("Keyboard Boilie");
    QVERIFY(startRecipe(journey, parts, name));

    for (const QString &line : kLines) {
        const int before = recipeTable->model()->rowCount();
        QVERIFY2(addFromPicker(picker, line), qPrintable(line));
        QVERIFY(JourneyWindow::waitFor([&] { return recipeTable->model()->rowCount() > before; }, 2000));
    }
    QCOMPARE(recipeTable->model()->rowCount(), kTyped.size());

    // One click on the first amount; from here on only keys.
    window->activateWindow();
    QTest::mouseClick(recipeTable->viewport(), Qt::LeftButton, {},
                      recipeTable->visualRect(recipeTable->model()->index(0, 1)).center());
    QVERIFY(JourneyWindow::waitFor([&] { return recipeTable->hasFocus(); }));
    QCOMPARE(recipeTable->currentIndex().column(), 1);

    const int top = tableTop(recipeTable);
    bool warned = false;
    for (int row = 0; row < kTyped.size(); ++row) {
        QCOMPARE(recipeTable->currentIndex().row(), row);
        QList<QString> others;
        for (int other = 0; other < recipeTable->model()->rowCount(); ++other)
            others << shownText(recipeTable, other);
        // The keys go where the user's keyboard goes: the focused table, then its editor.
        typeKeys(kTyped.at(row));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();

        const double typed = kTyped.at(row).toDouble();
        QVERIFY2(std::abs(shownAmount(recipeTable, row) - typed) < 1e-9,
                 qPrintable(QStringLiteral("line %1 shows \"%2\" after \"%3\"").arg(row).arg(shownText(recipeTable, row),
                                                                                         kTyped.at(row))));
        for (int other = 0; other < recipeTable->model()->rowCount(); ++other) {
            if (other != row)
                QVERIFY2(shownText(recipeTable, other) == others.at(other),
                         qPrintable(QStringLiteral("typing into line %1 changed line %2 to \"%3\"")
                                        .arg(row)
                                        .arg(other)
                                        .arg(shownText(recipeTable, other))));
        }
        if (row + 1 < kTyped.size()) {
            warned = warned || baseMix->text().contains(QStringLiteral("under a kilogram"));
            QVERIFY2(baseMix->text().contains(QStringLiteral("under a kilogram")), qPrintable(baseMix->text()));
        }
        // Nothing above the table grew with the warning: the next line is where the pointer left it.
        QVERIFY2(tableTop(recipeTable) == top,
                 qPrintable(QStringLiteral("the table moved from %1 to %2 px after line %3 (\"%4\")")
                                .arg(top)
                                .arg(tableTop(recipeTable))
                                .arg(row)
                                .arg(baseMix->text())));
    }
    QVERIFY(warned);
    QVERIFY2(!baseMix->text().contains(QStringLiteral("kilogram")), qPrintable(baseMix->text()));
    QCOMPARE(shownText(recipeTable, 7), QStringLiteral("10.04 g"));

    // Twenty grams less on the first line: said, by how much.
    QTest::mouseClick(recipeTable->viewport(), Qt::LeftButton, {},
                      recipeTable->visualRect(recipeTable->model()->index(0, 1)).center());
    QTest::keyClick(recipeTable, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeKeys(QStringLiteral("280"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(shownAmount(recipeTable, 0), 280.0);
    QVERIFY2(baseMix->text().contains(QStringLiteral("980 g")) && baseMix->text().contains(QStringLiteral("20 g under a kilogram")),
             qPrintable(baseMix->text()));
    QCOMPARE(tableTop(recipeTable), top);

    // Escape leaves the amount as it was.
    QTest::mouseClick(recipeTable->viewport(), Qt::LeftButton, {},
                      recipeTable->visualRect(recipeTable->model()->index(2, 1)).center());
    typeKeys(QStringLiteral("999"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(shownAmount(recipeTable, 2), 150.0);
    QCOMPARE(tab->workbench()->selection().version()->items.at(2).gramsPerKg, 150.0);

    // The wheel over every value control of the left column, focused and not, changes nothing.
    auto *column = tab->findChild<QScrollArea *>(QStringLiteral("recipesNavigationScroll"));
    QVERIFY(column);
    const QString before = leftColumnState(tab, versions);
    int turned = 0;
    for (QWidget *control : column->widget()->findChildren<QWidget *>()) {
        if (!UnfocusedWheelGuard::guards(control) || !control->isVisible() || !control->isEnabled())
            continue;
        for (bool focused : {false, true}) {
            if (focused)
                control->setFocus(Qt::OtherFocusReason);
            else
                recipeTable->setFocus(Qt::OtherFocusReason);
            const QString value = controlValue(control);
            for (const QPoint delta : {QPoint(0, -120), QPoint(0, 120)}) {
                const QPointF at = QRectF(control->rect()).center();
                QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(control, &wheel);
                QCoreApplication::processEvents();
            }
            QVERIFY2(controlValue(control) == value,
                     qPrintable(QStringLiteral("%1 %2 went from \"%3\" to \"%4\"")
                                    .arg(focused ? QStringLiteral("focused") : QStringLiteral("unfocused"),
                                         control->objectName(), value, controlValue(control))));
        }
        ++turned;
    }
    QVERIFY2(turned >= 2, "the left column shows at least the version box and a value of the egg source");
    QCOMPARE(leftColumnState(tab, versions), before);

    // The file holds what the cells show.
    const QString path = journey.dataFile(QStringLiteral("recipes_autosave.json"));
    QList<double> shown;
    for (int row = 0; row < recipeTable->model()->rowCount(); ++row)
        shown << shownAmount(recipeTable, row);
    const auto savedAsShown = [&] {
        const QList<double> saved = savedAmounts(path, name);
        if (saved.size() != shown.size())
            return false;
        for (int i = 0; i < saved.size(); ++i) {
            if (std::abs(saved.at(i) - shown.at(i)) > 1e-9)
                return false;
        }
        return true;
    };
    QVERIFY2(JourneyWindow::waitFor(savedAsShown), qPrintable(QStringLiteral("the file holds %1 line(s), first %2")
                                                                   .arg(savedAmounts(path, name).size())
                                                                   .arg(savedAmounts(path, name).value(0))));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestJourneyKeyboardRecipe)
void TestJourneyKeyboardRecipe::recipeListKeepsTheKeysAfterAClick()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *list = parts.tab->findChild<QTableWidget *>(QStringLiteral("recipeList"));
    QVERIFY(list);
    // A first start lists the three showcases.
    QVERIFY(JourneyWindow::waitFor([list] { return list->rowCount() >= 3; }));
    const int last = list->rowCount() - 1;
    const auto shownName = [&parts] { return parts.tab->workbench()->selection().version() ? parts.tab->workbench()->selection().version()->name : QString(); };

    // A click on the second recipe opens it, and the list keeps the keys: End, Up and Home move in it.
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::qWait(500);
    QCOMPARE(list->currentRow(), 1);
    const QString opened = shownName();
    QVERIFY(!opened.isEmpty());
    QVERIFY2(QApplication::focusWidget() == list,
             QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    const struct
    {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_End, last}, {Qt::Key_Up, last - 1}, {Qt::Key_Home, 0}};
    for (const auto &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QTest::qWait(400);
        QCOMPARE(list->currentRow(), step.row);
        QVERIFY2(QApplication::focusWidget() == list, "the key took the focus out of the list");
    }
    // The recipe the list is on is the one shown.
    QVERIFY2(JourneyWindow::waitFor([&] { return shownName() != opened; }, 3000), qPrintable(shownName()));
}

#include "TestJourneyKeyboardRecipe.moc"

/**
 * A bait maker searches for an ingredient the stock does not hold, tabs from
 * the search to "Add to Inventory…" and presses Enter, as on any button: the
 * box that asks which ingredient opens, and the chosen one goes into stock.
 */
void TestJourneyKeyboardRecipe::enterPressesTheButtonTabbedTo()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QLineEdit *search = pickerSearch(parts.tab);
    auto *emptyState = parts.tab->findChild<QLabel *>(QStringLiteral("recipePickerEmptyLabel"));
    QVERIFY(search && emptyState);
    QTest::keyClicks(search, QStringLiteral("wheat gluten"));
    QVERIFY(JourneyWindow::waitFor([&] { return emptyState->isVisible(); }));
    QAbstractButton *addToInventory = JourneyWindow::button(parts.tab, QStringLiteral("Add to Inventory…"));
    QVERIFY(addToInventory);

    window->activateWindow();
    search->setFocus(Qt::ShortcutFocusReason);
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != addToInventory; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == addToInventory, "Tab from the search does not reach \"Add to Inventory…\"");

    bool asked = false;
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *choices = dialog->findChild<QListWidget *>(QStringLiteral("stockIngredientList"));
        if (!choices) {
            dialog->close();
            return;
        }
        asked = true;
        QTest::keyClick(choices, Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(addToInventory, Qt::Key_Return);
    QVERIFY2(JourneyWindow::waitFor([&] { return asked; }, 3000), "Enter on the focused button did nothing");
    const QList<InventoryItem> &items = journey.session()->inventoryItems();
    QVERIFY(std::any_of(items.cbegin(), items.cend(), [](const InventoryItem &item) {
        return item.ingredientId == QLatin1String("wheat_gluten") && item.quantity == 500.0;
    }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

/**
 * A new bait maker removes the example stock and, on the recipe, presses "Add to
 * Inventory…" under "Your inventory has no stock yet." without searching first:
 * the box offers the recipe's own lines (it did nothing), and the line chosen is
 * in stock, on disk, at the next start.
 */
void TestJourneyKeyboardRecipe::addToInventoryWithoutASearchOffersTheRecipesLines()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    journey.openTab(MainWindow::InventoryTab);
    QAbstractButton *removeExamples = JourneyWindow::button(window->inventoryTab(), QStringLiteral("Remove example stock"));
    QVERIFY(removeExamples);
    journey.answer(QStringLiteral("Remove example stock"));
    QTest::mouseClick(removeExamples, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.session()->inventoryItems().isEmpty(); }));

    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QLineEdit *search = pickerSearch(parts.tab);
    auto *emptyState = parts.tab->findChild<QLabel *>(QStringLiteral("recipePickerEmptyLabel"));
    QVERIFY(search && emptyState);
    QVERIFY(search->text().isEmpty());
    QVERIFY(JourneyWindow::waitFor([&] { return emptyState->isVisible(); }));
    QVERIFY2(emptyState->text().contains(QLatin1String("no stock")), qPrintable(emptyState->text()));
    QVERIFY(parts.recipeTable->model()->rowCount() > 1);
    const QString firstLine = parts.recipeTable->model()->index(0, 0).data().toString();
    const QString secondLine = parts.recipeTable->model()->index(1, 0).data().toString();
    QAbstractButton *addToInventory = JourneyWindow::button(parts.tab, QStringLiteral("Add to Inventory…"));
    QVERIFY(addToInventory);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    search->setFocus(Qt::ShortcutFocusReason);
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != addToInventory; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == addToInventory, "Tab from the search does not reach \"Add to Inventory…\"");

    QStringList offered;
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *choices = dialog->findChild<QListWidget *>(QStringLiteral("stockIngredientList"));
        if (!choices) {
            dialog->close();
            return;
        }
        for (int row = 0; row < choices->count(); ++row)
            offered << choices->item(row)->text();
        // The recipe's second line, 2 kg of it.
        QTest::keyClick(choices, Qt::Key_Down);
        QTest::keyClick(choices, Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(addToInventory, Qt::Key_Return);
    QVERIFY2(JourneyWindow::waitFor([&] { return !offered.isEmpty(); }, 3000), "the button asked nothing");
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    QVERIFY2(offered.size() >= 2 && offered.at(0) == firstLine && offered.at(1) == secondLine,
             qPrintable(offered.join(QStringLiteral(", "))));
    const auto stockedAs = [](const AppSession &session) {
        const QList<InventoryItem> &items = session.inventoryItems();
        return items.size() == 1 ? items.first().quantity : -1.0;
    };
    QCOMPARE(stockedAs(*journey.session()), 2000.0);

    journey.restart();
    QCOMPARE(stockedAs(*journey.session()), 2000.0);
    const QList<InventoryItem> &items = journey.session()->inventoryItems();
    const IngredientCatalog &catalog = journey.session()->catalog();
    QVERIFY(items.first().ingredientIndex >= 0 && items.first().ingredientIndex < catalog.size());
    QCOMPARE(catalog.at(items.first().ingredientIndex).name, secondLine);
}

/**
 * After a new version the cursor is elsewhere; the bait maker tabs from the
 * search into the recipe's table and types a number: it is the first line's
 * amount, not nothing (the table had no cell, or the ingredient's name, which
 * takes no typing).
 */
void TestJourneyKeyboardRecipe::tabIntoTheTableLandsOnAnAmount()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QTableView *recipeTable = parts.recipeTable;
    QVERIFY(startRecipe(journey, parts, QStringLiteral("Tabbed Boilie")));
    for (const QString &line : {kLines.at(0), kLines.at(1)}) {
        const int before = recipeTable->model()->rowCount();
        QVERIFY2(addFromPicker(parts.picker, line), qPrintable(line));
        QVERIFY(JourneyWindow::waitFor([&] { return recipeTable->model()->rowCount() > before; }, 2000));
    }
    // The table as a fresh version leaves it: no cell chosen, or the name of the first line.
    for (const int column : {-1, 0}) {
        recipeTable->setCurrentIndex(recipeTable->model()->index(column < 0 ? -1 : 0, column));
        window->activateWindow();
        QLineEdit *search = pickerSearch(parts.tab);
        QVERIFY(search);
        search->setFocus(Qt::ShortcutFocusReason);
        QVERIFY(JourneyWindow::waitFor([&] { return QApplication::focusWidget() == search; }));
        for (int presses = 0; presses < 20 && QApplication::focusWidget() && QApplication::focusWidget() != recipeTable;
             ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == recipeTable, "Tab from the search does not reach the recipe's table");
        const QString typed = column < 0 ? QStringLiteral("260") : QStringLiteral("270");
        typeKeys(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY2(shownAmount(recipeTable, 0) == typed.toDouble(),
                 qPrintable(QStringLiteral("\"%1\" typed after Tab, the first line shows \"%2\"")
                                .arg(typed, shownText(recipeTable, 0))));
    }
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

/**
 * An empty recipe, and its first line by keys only: Ctrl+F, part of the name,
 * Enter adds the line, and the amount typed next lands in it, as on every line
 * after; the focus is never on the Remove button, where a further Enter would
 * take the line out again.
 */
void TestJourneyKeyboardRecipe::firstLineTakesItsAmountByKeys()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QTableView *recipeTable = parts.recipeTable;
    QVERIFY(startRecipe(journey, parts, QStringLiteral("First Line Boilie")));
    QCOMPARE(recipeTable->model()->rowCount(), 0);
    auto *remove = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipeRemoveIngredientButton"));
    QVERIFY(remove);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    const struct
    {
        QString search;
        QString line;
        QString amount;
    } lines[] = {{QStringLiteral("lt94"), QStringLiteral("LT94 Fishmeal"), QStringLiteral("250")},
                 {QStringLiteral("semol"), QStringLiteral("Semolina"), QStringLiteral("200")}};
    int row = 0;
    for (const auto &line : lines) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F,
                        Qt::ControlModifier);
        QVERIFY2(QApplication::focusWidget() == pickerSearch(parts.tab), "Ctrl+F does not reach the picker's search");
        typeKeys(line.search);
        QVERIFY(JourneyWindow::waitFor([&] {
            return parts.picker->rowCount() > 0 && parts.picker->item(0, 0)->text() == line.line;
        }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(JourneyWindow::waitFor([&] { return recipeTable->model()->rowCount() == row + 1; }));
        // A person reads the new line before typing: the line's analysis arrives meanwhile.
        QTest::qWait(600);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus != remove, qPrintable(QStringLiteral("after adding %1 the focus is on Remove").arg(line.line)));
        QVERIFY2(focus && recipeTable->viewport()->isAncestorOf(focus),
                 qPrintable(QStringLiteral("after adding %1 the focus is on %2 \"%3\"")
                                .arg(line.line,
                                     focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("nothing"),
                                     focus ? focus->objectName() : QString())));
        QCOMPARE(recipeTable->currentIndex().row(), row);
        QCOMPARE(recipeTable->currentIndex().column(), 1);
        typeKeys(line.amount);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY2(JourneyWindow::waitFor([&] { return shownAmount(recipeTable, row) == line.amount.toDouble(); }, 3000),
                 qPrintable(QStringLiteral("\"%1\" typed after adding %2, the line shows \"%3\"")
                                .arg(line.amount, line.line, shownText(recipeTable, row))));
        QCOMPARE(recipeTable->model()->rowCount(), row + 1);
        ++row;
    }
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}
