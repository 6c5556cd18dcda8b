#include "workbench/recipes/RecipeWorkbench.h"
#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/DisplayLanguage.h"
#include "core/RecipeVersion.h"
#include "core/inventory/InventoryItem.h"
#include "session/AppSession.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

/** The search line of the Recipes tab's picker; null when the tab has none. */
QLineEdit *pickerSearch(const JourneyWindow::RecipesParts &parts)
{
    auto *filterBar = parts.tab->findChild<IngredientPickerFilterBar *>(QStringLiteral("recipePickerFilterBar"));
    return filterBar ? filterBar->searchEdit() : nullptr;
}

/** The two languages these walks are made in: English, and German, whose words are longer. */
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("English") << QStringLiteral("en");
    QTest::addRow("German") << QStringLiteral("de");
}

/** Starts the window at 1280×800 in `language`. */
bool startIn(JourneyWindow &journey, const QString &language)
{
    if (!journey.isValid() || !journey.start())
        return false;
    return language == QLatin1String("en") || journey.switchLanguage(language);
}

/** Switches the Recipes tab to the Recipe Lab with a click on its button. */
bool openLab(const JourneyWindow::RecipesParts &parts)
{
    auto *lab = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipeLabModeButton"));
    if (!lab)
        return false;
    QTest::mouseClick(lab, Qt::LeftButton);
    return JourneyWindow::waitFor([&] { return parts.tab->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; });
}

} // namespace

/**
 * The edges of building a recipe in the Recipes tab by keyboard: an ingredient
 * picked again takes the user to the line it already has; the Recipe Lab's
 * catalog reads in the order of the names it shows; a restart opens the recipe
 * last worked on; a search the stock cannot answer says so and stocks the one
 * ingredient picked, or takes the recipe along into the Lab; the Lab with no
 * recipe yet says so and nothing of the lock of the recipe left behind.
 */
class TestJourneyRecipeEdges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pickedAgainGoesToItsLine_data();
    void pickedAgainGoesToItsLine();
    void labCatalogInShownNamesOrder();
    void restartOpensTheRecipeLastWorkedOn();
    void emptySearchStocksTheOneIngredientPicked();
    void partialStockMatchOffersTheCatalog_data();
    void partialStockMatchOffersTheCatalog();
    void designInLabTakesTheRecipeAlong();
    void emptyLabSpeaksOfNoLock_data();
    void emptyLabSpeaksOfNoLock();
    void emptyLabDiagnosisTextsAreWhole_data();
    void emptyLabDiagnosisTextsAreWhole();
    void lineFarOutsideItsRangeIsMarked_data();
    void lineFarOutsideItsRangeIsMarked();
};

void TestJourneyRecipeEdges::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyRecipeEdges::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestJourneyRecipeEdges::pickedAgainGoesToItsLine_data()
{
    // The showcase's lines are stored with English names; German shows and names them in German.
    addLanguageRows();
}

void TestJourneyRecipeEdges::pickedAgainGoesToItsLine()
{
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(startIn(journey, language));
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QTableView *recipeTable = parts.recipeTable;
    QTableWidget *picker = parts.picker;
    QVERIFY2(JourneyWindow::waitFor([&] { return recipeTable->model()->rowCount() > 1 && picker->rowCount() > 0; }),
             "no showcase recipe or no stock is shown");
    QLineEdit *search = pickerSearch(parts);
    QVERIFY(search);

    // A line of the recipe that the stock offers again: the last one, away from where the cursor starts.
    int held = -1;
    QString name;
    for (int row = recipeTable->model()->rowCount() - 1; row >= 0 && held < 0; --row) {
        const QString line = recipeTable->model()->index(row, 0).data().toString();
        if (!picker->findItems(line, Qt::MatchExactly).isEmpty()) {
            held = row;
            name = line;
        }
    }
    QVERIFY2(held > 0, "no line of the showcase is offered by the picker");
    const int lines = recipeTable->model()->rowCount();

    // Searched for and picked from the list with Down and Enter, as a new line is.
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(search, name);
    QVERIFY(JourneyWindow::waitFor([&] {
        const QList<QTableWidgetItem *> found = picker->findItems(name, Qt::MatchExactly);
        return !found.isEmpty() && !picker->isRowHidden(found.first()->row());
    }));
    QTest::keyClick(search, Qt::Key_Down);
    for (int step = 0; step < picker->rowCount() && picker->currentItem()
                       && picker->item(picker->currentRow(), 0)->text() != name;
         ++step)
        QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(picker->item(picker->currentRow(), 0)->text(), name);
    QTest::keyClick(picker, Qt::Key_Return);
    QCoreApplication::processEvents();

    QCOMPARE(recipeTable->model()->rowCount(), lines);
    QVERIFY2(recipeTable->hasFocus(), QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                  : "nothing has the focus");
    QCOMPARE(recipeTable->currentIndex().row(), held);
    QCOMPARE(recipeTable->currentIndex().column(), 1);
    // The toast names the line as the table shows it.
    const QString said =
        QCoreApplication::translate("RecipesTab",
                                    "%1 is already in the recipe: its amount is selected, type a number to change it.")
            .arg(name);
    const QStringList toasts = JourneyWindow::toastTexts();
    QVERIFY2(toasts.contains(said), qPrintable(toasts.join(QStringLiteral(" | ")) + QStringLiteral(" / ") + said));

    // The next number typed is that line's amount.
    for (const QChar c : QStringLiteral("42"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(parts.tab->workbench()->selection().version()->items.at(held).gramsPerKg, 42.0);
    QCOMPARE(int(parts.tab->workbench()->selection().version()->items.size()), lines);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

void TestJourneyRecipeEdges::labCatalogInShownNamesOrder()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QVERIFY(journey.switchLanguage(QStringLiteral("de")));
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *lab = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipeLabModeButton"));
    QVERIFY(lab);
    QTest::mouseClick(lab, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.tab->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    QTableWidget *picker = parts.picker;
    QVERIFY(JourneyWindow::waitFor([&] { return picker->rowCount() > 100; }));

    QStringList shown;
    for (int row = 0; row < picker->rowCount(); ++row) {
        if (!picker->isRowHidden(row))
            shown << picker->item(row, 0)->text();
    }
    // Acid casein is "Säurekasein" here: among the S's, not between "Acesulfam K" and "Agar-Agar".
    const qsizetype acidCasein = shown.indexOf(QStringLiteral("Säurekasein"));
    const qsizetype agar = shown.indexOf(QStringLiteral("Agar-Agar"));
    QVERIFY2(acidCasein >= 0 && agar >= 0, qPrintable(shown.mid(0, 20).join(QStringLiteral(", "))));
    QVERIFY2(acidCasein > agar, qPrintable(shown.mid(qMax<qsizetype>(0, acidCasein - 3), 6).join(QStringLiteral(", "))));
    // And every neighbour pair in the German dictionary order.
    QCollator german{QLocale(QLocale::German, QLocale::Germany)};
    german.setCaseSensitivity(Qt::CaseInsensitive);
    german.setNumericMode(true);
    for (qsizetype i = 1; i < shown.size(); ++i)
        QVERIFY2(german.compare(shown.at(i - 1), shown.at(i)) <= 0,
                 qPrintable(QStringLiteral("\"%1\" before \"%2\"").arg(shown.at(i - 1), shown.at(i))));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

/*
 * The user makes a recipe, carries it on to v2, goes back to look at v1 and
 * quits. The next start shows that recipe at v1, in Recipes and in Compare,
 * not the first showcase of the list.
 */
void TestJourneyRecipeEdges::restartOpensTheRecipeLastWorkedOn()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    const QString name = QStringLiteral("Journey Return Mix");
    journey.handleNextDialog([&](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit")), name);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(parts.tab->findChild<QAbstractButton *>(QStringLiteral("newRecipeButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.versions->currentText().startsWith(QStringLiteral("v1")); }));
    QCOMPARE(JourneyWindow::addPickerLines(parts.picker, parts.recipeTable, 2), 2);
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *history = dialog->findChild<QListWidget *>(QStringLiteral("versionHistoryList"));
        for (int row = 0; row < history->count(); ++row) {
            if (history->item(row)->text().startsWith(QStringLiteral("v1")))
                history->setCurrentRow(row);
        }
        JourneyWindow::button(dialog, QStringLiteral("Create New Version"))->click();
    });
    QTest::mouseClick(JourneyWindow::button(parts.tab, QStringLiteral("History")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.versions->currentText().startsWith(QStringLiteral("v2")); }));
    // Back to v1 in the version box, by keyboard.
    parts.versions->setFocus(Qt::TabFocusReason);
    QTest::keyClick(parts.versions, Qt::Key_Up);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.versions->currentText().startsWith(QStringLiteral("v1")); }));

    MainWindow *window = journey.restart();
    QVERIFY(window);
    parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *list = parts.tab->findChild<QTableWidget *>(QStringLiteral("recipeList"));
    QVERIFY(list && list->currentItem());
    QVERIFY2(list->currentItem()->text().contains(name), qPrintable(list->currentItem()->text()));
    QVERIFY2(parts.versions->currentText().startsWith(QStringLiteral("v1")), qPrintable(parts.versions->currentText()));
    QCOMPARE(parts.recipeTable->model()->rowCount(), 2);

    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    auto *leftRecipe = compare->findChild<QComboBox *>(QStringLiteral("compareLeftRecipe"));
    auto *leftVersion = compare->findChild<QComboBox *>(QStringLiteral("compareLeftVersion"));
    QVERIFY(leftRecipe && leftVersion);
    QVERIFY2(JourneyWindow::waitFor([&] { return leftRecipe->currentText().startsWith(name); }),
             qPrintable(leftRecipe->currentText()));
    QCOMPARE(leftVersion->currentData().toInt(), 1);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

namespace {

/** The stock the session holds of catalog ingredient `id`; -1 without an inventory item. */
double stockOf(const AppSession &session, const QString &id)
{
    for (const InventoryItem &item : session.inventoryItems()) {
        if (item.ingredientId.compare(id, Qt::CaseInsensitive) == 0)
            return item.quantity;
    }
    return -1.0;
}

/**
 * Answers "Add to Inventory" by keys: Down to `name`, Enter, the quantity, Enter. The
 * names the list offered go into `offered`; a box without the list and the quantity is closed.
 */
void stockByKeys(QWidget *dialog, const QString &name, const QString &quantity, QStringList *offered)
{
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("stockIngredientList"));
    if (!list || !dialog->findChild<QWidget *>(QStringLiteral("stockQuantityBox"))) {
        dialog->close();
        return;
    }
    for (int row = 0; row < list->count(); ++row)
        *offered << list->item(row)->text();
    while (list->currentItem() && list->currentItem()->text() != name && list->currentRow() < list->count() - 1)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), quantity);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace

/*
 * A search for what the stock lacks: a best match that holds only part of the
 * search in its name is said to be one before Enter adds it, the empty state names
 * only what really is not in stock, "Add to Inventory…" stocks the one ingredient the user picks with
 * the quantity typed, and the user is back at the picker with it highlighted,
 * where Enter makes it the recipe's next line.
 */
void TestJourneyRecipeEdges::emptySearchStocksTheOneIngredientPicked()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(JourneyWindow::waitFor([&] { return parts.recipeTable->model()->rowCount() > 1 && parts.picker->rowCount() > 0; }));
    QLineEdit *search = pickerSearch(parts);
    QVERIFY(search);
    auto *emptyLabel = parts.tab->findChild<QLabel *>(QStringLiteral("recipePickerEmptyLabel"));
    QVERIFY(emptyLabel);
    AppSession &session = *journey.session();
    QVERIFY2(stockOf(session, QStringLiteral("wheat_flour")) > 0.0, "the example stock holds no wheat flour");
    QCOMPARE(stockOf(session, QStringLiteral("wheat_gluten")), -1.0);
    const qsizetype items = session.inventoryItems().size();

    auto *partialNote = parts.tab->findChild<QLabel *>(QStringLiteral("recipePickerPartialMatchNote"));
    QVERIFY(partialNote);
    // "wheat glu" finds only Wheat Flour in stock: said before Enter would add it.
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(search, QStringLiteral("wheat glu"));
    QVERIFY(JourneyWindow::waitFor([&] { return parts.picker->rowCount() > 0 && partialNote->isVisible(); }));
    QCOMPARE(parts.picker->item(0, 0)->text(), QStringLiteral("Wheat Flour"));
    QVERIFY2(partialNote->text().contains(QStringLiteral("Wheat Flour"))
                 && partialNote->text().contains(QStringLiteral("\u201cwheat\u201d")),
             qPrintable(partialNote->text()));
    search->clear();

    QTest::keyClicks(search, QStringLiteral("gluten"));
    QVERIFY(JourneyWindow::waitFor([&] { return parts.picker->rowCount() == 0 && emptyLabel->isVisible(); }));
    // Wheat flour is in stock: it is not among what "is not in stock".
    QVERIFY2(emptyLabel->text().contains(QStringLiteral("Wheat Gluten")), qPrintable(emptyLabel->text()));
    QVERIFY2(!emptyLabel->text().contains(QStringLiteral("Wheat Flour")), qPrintable(emptyLabel->text()));

    QStringList offered;
    journey.handleNextDialog([&](QWidget *dialog) {
        stockByKeys(dialog, QStringLiteral("Wheat Gluten"), QStringLiteral("500"), &offered);
    });
    auto *addToInventory = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipePickerAddToInventoryButton"));
    QVERIFY(addToInventory && addToInventory->isVisible());
    QTest::mouseClick(addToInventory, Qt::LeftButton);
    QVERIFY2(offered.contains(QStringLiteral("Wheat Gluten")), qPrintable(offered.join(QStringLiteral(", "))));
    QVERIFY2(!offered.contains(QStringLiteral("Wheat Flour")), qPrintable(offered.join(QStringLiteral(", "))));

    // One ingredient more, with the quantity typed; the others of the search were not added.
    QCOMPARE(session.inventoryItems().size(), items + 1);
    QCOMPARE(stockOf(session, QStringLiteral("wheat_gluten")), 500.0);
    QCOMPARE(window->tabs()->currentIndex(), int(MainWindow::RecipesTab));
    // Back at the line: the new stock is highlighted in the picker, and Enter adds it.
    // The window manager gives the window back its activation when the dialog closes; offscreen, the test does.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY2(JourneyWindow::waitFor([&] { return parts.picker->hasFocus() && parts.picker->currentItem(); }),
             qPrintable(QStringLiteral("%1 rows, focus on %2")
                            .arg(parts.picker->rowCount())
                            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())));
    QCOMPARE(parts.picker->currentItem()->text(), QStringLiteral("Wheat Gluten"));
    const int lines = parts.recipeTable->model()->rowCount();
    QTest::keyClick(parts.picker, Qt::Key_Return);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.recipeTable->model()->rowCount() == lines + 1; }));
    QCOMPARE(parts.tab->workbench()->selection().version()->items.constLast().ingredientId, QStringLiteral("wheat_gluten"));

    // Now the stock has it: "wheat glu" begins its name, and nothing needs saying.
    search->setFocus(Qt::TabFocusReason);
    search->clear();
    QTest::keyClicks(search, QStringLiteral("wheat glu"));
    QVERIFY(JourneyWindow::waitFor([&] {
        return parts.picker->rowCount() > 0 && parts.picker->item(0, 0)->text() == QStringLiteral("Wheat Gluten");
    }));
    QVERIFY2(!partialNote->isVisible(), qPrintable(partialNote->text()));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

void TestJourneyRecipeEdges::partialStockMatchOffersTheCatalog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("catalogMatch");
    QTest::addRow("wheat glu") << QStringLiteral("wheat glu") << QStringLiteral("Wheat Gluten");
    QTest::addRow("wheat protein") << QStringLiteral("wheat protein") << QStringLiteral("Wheat Protein Hydrolysate");
}

/*
 * A search whose only stock match shares one word of it (Wheat Flour for "wheat
 * glu"): beside the best match, the catalog ingredient the search meant is named
 * and "Add to Inventory…" offers it, as after a search that found no stock.
 */
void TestJourneyRecipeEdges::partialStockMatchOffersTheCatalog()
{
    QFETCH(QString, typed);
    QFETCH(QString, catalogMatch);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(JourneyWindow::waitFor([&] { return parts.picker->rowCount() > 0; }));
    QLineEdit *search = pickerSearch(parts);
    auto *partialNote = parts.tab->findChild<QLabel *>(QStringLiteral("recipePickerPartialMatchNote"));
    auto *addToInventory = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipePickerAddToInventoryButton"));
    QVERIFY(search && partialNote && addToInventory);
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(search, typed);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.picker->rowCount() > 0 && partialNote->isVisible(); }));
    QCOMPARE(parts.picker->item(0, 0)->text(), QStringLiteral("Wheat Flour"));
    QVERIFY2(partialNote->text().contains(catalogMatch), qPrintable(partialNote->text()));
    QVERIFY2(addToInventory->isVisible(), "no \"Add to Inventory…\" beside the partial match");

    const qsizetype items = journey.session()->inventoryItems().size();
    QStringList offered;
    journey.handleNextDialog([&](QWidget *dialog) {
        stockByKeys(dialog, catalogMatch, QStringLiteral("250"), &offered);
    });
    QTest::mouseClick(addToInventory, Qt::LeftButton);
    QVERIFY2(offered.contains(catalogMatch), qPrintable(offered.join(QStringLiteral(", "))));
    // What is in stock is not offered for stocking.
    QVERIFY2(!offered.contains(QStringLiteral("Wheat Flour")), qPrintable(offered.join(QStringLiteral(", "))));
    // One item more, the one picked, with the quantity typed.
    QCOMPARE(journey.session()->inventoryItems().size(), items + 1);
    QCOMPARE(journey.session()->inventoryItems().constLast().quantity, 250.0);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

/*
 * A search the stock cannot answer, and "Design in Recipe Lab": the Lab opens on
 * a copy of the recipe being built, with its lines, and the catalog answers the
 * search there; the recipe in My Recipes stays as it was.
 */
void TestJourneyRecipeEdges::designInLabTakesTheRecipeAlong()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(JourneyWindow::waitFor([&] { return parts.recipeTable->model()->rowCount() > 1 && parts.picker->rowCount() > 0; }));
    const RecipeVersion built = *parts.tab->workbench()->selection().version();
    const QString builtName = parts.tab->workbench()->selection().recipe()->name;
    const qsizetype labRecipes = journey.session()->recipeLabFamilies().size();
    QLineEdit *search = pickerSearch(parts);
    QVERIFY(search);
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(search, QStringLiteral("gluten"));
    auto *design = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipePickerDesignInLabButton"));
    QVERIFY(design);
    QVERIFY(JourneyWindow::waitFor([&] { return design->isVisible(); }));
    QTest::mouseClick(design, Qt::LeftButton);

    QVERIFY(JourneyWindow::waitFor([&] { return parts.tab->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    QCOMPARE(journey.session()->recipeLabFamilies().size(), labRecipes + 1);
    const RecipeVersion *copy = parts.tab->workbench()->selection().version();
    QVERIFY(copy);
    QVERIFY2(parts.tab->workbench()->selection().recipe()->name != builtName, qPrintable(parts.tab->workbench()->selection().recipe()->name));
    QCOMPARE(copy->items.size(), built.items.size());
    for (qsizetype line = 0; line < built.items.size(); ++line) {
        QCOMPARE(copy->items.at(line).ingredientId, built.items.at(line).ingredientId);
        QCOMPARE(copy->items.at(line).gramsPerKg, built.items.at(line).gramsPerKg);
    }
    QCOMPARE(parts.recipeTable->model()->rowCount(), int(built.items.size()));
    // The search went along, and the catalog answers it.
    QCOMPARE(search->text(), QStringLiteral("gluten"));
    QVERIFY(JourneyWindow::waitFor([&] {
        return !parts.picker->findItems(QStringLiteral("Wheat Gluten"), Qt::MatchExactly).isEmpty();
    }));
    // My Recipes keeps the recipe as it was.
    bool originalKept = false;
    for (const RecipeFamily &family : journey.session()->myRecipeFamilies()) {
        for (const RecipeVersion &version : family.versions)
            originalKept = originalKept || (version.versionId == built.versionId && version.items.size() == built.items.size());
    }
    QVERIFY(originalKept);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

void TestJourneyRecipeEdges::emptyLabSpeaksOfNoLock_data()
{
    addLanguageRows();
}

/*
 * The user locks the showcase the first start opens as production-approved: its
 * editor says it is locked and offers a new version. The user switches to the
 * Recipe Lab, which has no recipe yet: it says it is empty, and neither the lock
 * note nor "Create New Version" is left standing there.
 */
void TestJourneyRecipeEdges::emptyLabSpeaksOfNoLock()
{
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(startIn(journey, language));
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *lockButton = parts.tab->findChild<QAbstractButton *>(QStringLiteral("versionLockButton"));
    QVERIFY(lockButton);
    QTest::mouseClick(lockButton, Qt::LeftButton);
    auto *lockNote = parts.tab->findChild<QLabel *>(QStringLiteral("editorLockNoteLabel"));
    auto *createVersion = parts.tab->findChild<QAbstractButton *>(QStringLiteral("createVersionButton"));
    auto *listEmpty = parts.tab->findChild<QWidget *>(QStringLiteral("recipeListEmptyState"));
    QVERIFY(lockNote && createVersion && listEmpty);
    QVERIFY(JourneyWindow::waitFor([&] { return lockNote->isVisible() && createVersion->isVisible(); }));
    QVERIFY(journey.session()->recipeLabFamilies().isEmpty());

    QVERIFY(openLab(parts));
    QVERIFY(JourneyWindow::waitFor([&] { return listEmpty->isVisible(); }));
    QVERIFY2(!lockNote->isVisible(), qPrintable(lockNote->text()));
    QVERIFY(!createVersion->isVisible());
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

void TestJourneyRecipeEdges::emptyLabDiagnosisTextsAreWhole_data()
{
    addLanguageRows();
}

/*
 * The empty Lab at 1280×800: every diagnosis row without data says "Not enough
 * data" and its status on as many lines as the words need, none cut at the bottom.
 */
void TestJourneyRecipeEdges::emptyLabDiagnosisTextsAreWhole()
{
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(startIn(journey, language));
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(openLab(parts));
    QTest::qWait(200);

    int checked = 0;
    for (QLabel *primary : parts.tab->findChildren<QLabel *>(QStringLiteral("recipeDiagnosticMetricPrimary"))) {
        if (!primary->isVisible())
            continue;
        // The label sits in the row's text column, in the row.
        QWidget *card = primary->parentWidget()->parentWidget();
        auto *title = card->findChild<QLabel *>(QStringLiteral("recipeDiagnosticMetricTitle"));
        ++checked;
        const QString where = title ? title->text() + QStringLiteral(": ") + primary->text() : primary->text();
        const int needed = primary->heightForWidth(primary->width());
        QVERIFY2(primary->height() >= needed,
                 qPrintable(QStringLiteral("%1 is %2 px high, its lines need %3").arg(where).arg(primary->height()).arg(needed)));
        const QRect inCard(primary->mapTo(card, QPoint(0, 0)), primary->size());
        QVERIFY2(card->rect().contains(inCard),
                 qPrintable(QStringLiteral("%1 reaches past its row").arg(where)));
    }
    QVERIFY(checked > 0);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

void TestJourneyRecipeEdges::lineFarOutsideItsRangeIsMarked_data()
{
    // German words are longer: the line above the table must still hold them whole.
    addLanguageRows();
}

/*
 * A slip of a unit: 900 ml of liquid liver a kilogram, where 5 to 60 ml is its
 * use. Typed by keys into a new recipe, the amount is taken and its usage-range
 * cell and the Base Mix line above the table say it is far outside its range,
 * the table staying where it was; 30 ml, typed over it, takes both marks away.
 */
void TestJourneyRecipeEdges::lineFarOutsideItsRangeIsMarked()
{
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(startIn(journey, language));
    MainWindow *window = journey.window();
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QTableView *recipeTable = parts.recipeTable;
    auto *baseMix = parts.tab->findChild<QLabel *>(QStringLiteral("recipeBaseMixTotalIndicator"));
    QVERIFY(baseMix);
    journey.handleNextDialog([](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit")), QStringLiteral("Slip Mix"));
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(parts.tab->findChild<QAbstractButton *>(QStringLiteral("newRecipeButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.versions->currentText().startsWith(QStringLiteral("v1")); }));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    const DisplayLanguage shown = displayLanguageOf(language);
    const QString semolina = IngredientNameLocalizer::translatedName(QStringLiteral("semolina"), QString(), shown);
    const QString liver = IngredientNameLocalizer::translatedName(QStringLiteral("liquid_liver"), QString(), shown);
    const auto typeKeys = [](const QString &text) {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCoreApplication::processEvents();
    };
    // The semolina makes the kilogram of dry mix, so that the line above the table has nothing else to say.
    int top = 0;
    for (const auto &[name, amount] : {std::pair{semolina, QStringLiteral("1000")}, std::pair{liver, QStringLiteral("900")}}) {
        const int row = recipeTable->model()->rowCount();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F, Qt::ControlModifier);
        QVERIFY2(QApplication::focusWidget() == pickerSearch(parts), "Ctrl+F does not reach the picker's search");
        // Typed up to a letter the test's key table lacks ("ß"); the list is walked from there with Down.
        QString typed;
        for (const QChar c : name) {
            if (c.unicode() >= 0x80 || typed.size() >= 12)
                break;
            typed += c;
        }
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QVERIFY2(JourneyWindow::waitFor([&] {
                     const QList<QTableWidgetItem *> found = parts.picker->findItems(name, Qt::MatchExactly);
                     return !found.isEmpty() && !parts.picker->isRowHidden(found.first()->row());
                 }),
                 qPrintable(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int step = 0; step < parts.picker->rowCount() && parts.picker->currentItem()
                           && parts.picker->item(parts.picker->currentRow(), 0)->text() != name;
             ++step)
            QTest::keyClick(parts.picker, Qt::Key_Down);
        QCOMPARE(parts.picker->item(parts.picker->currentRow(), 0)->text(), name);
        QTest::keyClick(parts.picker, Qt::Key_Return);
        QVERIFY(JourneyWindow::waitFor([&] { return recipeTable->model()->rowCount() == row + 1; }));
        QTest::qWait(300);
        QCOMPARE(recipeTable->currentIndex().row(), row);
        QCOMPARE(recipeTable->currentIndex().column(), 1);
        top = recipeTable->viewport()->mapTo(window, QPoint(0, 0)).y();
        typeKeys(amount);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(JourneyWindow::waitFor([&] {
            return parts.tab->workbench()->selection().version()->items.at(row).gramsPerKg == amount.toDouble();
        }, 3000));
    }
    QCOMPARE(parts.tab->workbench()->selection().version()->items.at(1).ingredientId, QStringLiteral("liquid_liver"));

    // The header's words: what follows the Base Mix figure, with the one line counted.
    const QString format = QCoreApplication::translate("RecipeStatusLines", "%1 \u00b7 \u26a0 Far outside usage range: %2");
    const QString counted = format.mid(format.indexOf(QStringLiteral("%1")) + 2).replace(QStringLiteral("%2"), QStringLiteral("1"));
    // The range cell as it is drawn and as a screen reader reads it.
    const auto marked = [&](int row) {
        const QModelIndex cell = recipeTable->model()->index(row, 2);
        return cell.data(Qt::ForegroundRole).value<QColor>() == StyleManager::warningColor()
            && cell.data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("\u26a0"));
    };
    const auto rangeCell = [&](int row) {
        const QModelIndex cell = recipeTable->model()->index(row, 2);
        return cell.data().toString() + QStringLiteral(" in ") + cell.data(Qt::ForegroundRole).value<QColor>().name()
            + QStringLiteral(", read \"") + cell.data(Qt::AccessibleTextRole).toString() + QLatin1Char('"');
    };
    QVERIFY2(JourneyWindow::waitFor([&] { return baseMix->text().endsWith(counted); }, 3000),
             qPrintable(baseMix->text() + QStringLiteral(" / ") + rangeCell(1)));
    QVERIFY2(marked(1), qPrintable(rangeCell(1)));
    QVERIFY2(recipeTable->model()->index(1, 2).data().toString().endsWith(QStringLiteral("6")), qPrintable(rangeCell(1)));
    QVERIFY2(!marked(0), qPrintable(rangeCell(0)));
    const QString tip = recipeTable->model()->index(1, 2).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("900")), qPrintable(tip));
    QVERIFY2(!baseMix->styleSheet().isEmpty(), "the header is not in the warning colour");
    // Whole at 1280×800, and the table below did not move for it.
    QCOMPARE(window->size(), QSize(1280, 800));
    const QRect drawn(baseMix->mapTo(window, QPoint(0, 0)), baseMix->size());
    QVERIFY2(window->rect().contains(drawn), "the header reaches past the window");
    if (baseMix->wordWrap()) {
        QVERIFY2(baseMix->height() >= baseMix->heightForWidth(baseMix->width()),
                 qPrintable(QStringLiteral("%1 px high, its lines need %2: %3")
                                .arg(baseMix->height()).arg(baseMix->heightForWidth(baseMix->width())).arg(baseMix->text())));
    } else {
        QVERIFY2(baseMix->fontMetrics().horizontalAdvance(baseMix->text()) <= baseMix->contentsRect().width(),
                 qPrintable(baseMix->text()));
    }
    QCOMPARE(recipeTable->viewport()->mapTo(window, QPoint(0, 0)).y(), top);

    // 30 ml typed over the slip: the marks go.
    recipeTable->setFocus(Qt::TabFocusReason);
    while (recipeTable->currentIndex().row() > 1)
        QTest::keyClick(recipeTable, Qt::Key_Up);
    while (recipeTable->currentIndex().row() < 1)
        QTest::keyClick(recipeTable, Qt::Key_Down);
    QCOMPARE(recipeTable->currentIndex().column(), 1);
    typeKeys(QStringLiteral("30"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.tab->workbench()->selection().version()->items.at(1).gramsPerKg == 30.0; }, 3000));
    QVERIFY2(JourneyWindow::waitFor([&] { return !baseMix->text().contains(QStringLiteral("\u26a0")); }, 3000), qPrintable(baseMix->text()));
    QVERIFY2(!marked(1), qPrintable(rangeCell(1)));
    QVERIFY2(baseMix->styleSheet().isEmpty(), qPrintable(baseMix->styleSheet()));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestJourneyRecipeEdges)
#include "TestJourneyRecipeEdges.moc"
