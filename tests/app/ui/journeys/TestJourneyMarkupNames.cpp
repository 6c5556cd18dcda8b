#include "support/ui/JourneyWindow.h"
#include "support/ui/MarkupNames.h"

#include "app/ui/MainWindow.h"
#include "catalog/IngredientEditDiff.h"
#include "core/Recipe.h"
#include "session/AppSession.h"
#include "support/ui/JourneyStock.h"
#include "ui/inventory/InventoryLotManagerDialog.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/inventory/InventoryTab.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

/**
 * A recipe file from someone else can name its recipe in markup. Named so, the recipe
 * goes every road a user takes with it (created, renamed, asked about before a deletion,
 * locked, shown on every tab), and no label, box or view on the way draws the name as a link or a picture.
 * A shared catalog, stock list or backup can name an ingredient, a supplier, a lot and a note so too:
 * every tool tip that shows one shows it as written and opens no file.
 */
class TestJourneyMarkupNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameShownAsWrittenOnEveryRoad_data();
    void nameShownAsWrittenOnEveryRoad();
    void tipsShowNamesAsWritten_data();
    void tipsShowNamesAsWritten();
};

namespace {

/** A new recipe named `name` through the New Recipe dialog, with three lines from the picker. */
bool newRecipeOfThreeLines(JourneyWindow &journey, const JourneyWindow::RecipesParts &parts, const QString &name)
{
    journey.handleNextDialog([&](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit")), name);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(parts.tab->findChild<QAbstractButton *>(QStringLiteral("newRecipeButton")), Qt::LeftButton);
    return JourneyWindow::waitFor([&] { return parts.versions->currentText().startsWith(QStringLiteral("v1")); })
           && JourneyWindow::addPickerLines(parts.picker, parts.recipeTable, 3) == 3;
}

} // namespace

void TestJourneyMarkupNames::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyMarkupNames::nameShownAsWrittenOnEveryRoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("a link") << MarkupNames::link();
    QTest::addRow("a picture") << MarkupNames::picture();
}

void TestJourneyMarkupNames::nameShownAsWrittenOnEveryRoad()
{
    QFETCH(QString, name);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    RecipesTab *tab = parts.tab;
    QComboBox *versions = parts.versions;
    QStringList places;
    const auto look = [&](QWidget *root, const QString &where) {
        for (const QString &place : MarkupNames::placesDrawingMarkup(root, name))
            places << where + QStringLiteral(": ") + place;
    };

    // Three lines, so the analysis, compare and insights have a recipe to show.
    QVERIFY(newRecipeOfThreeLines(journey, parts, name));
    look(window, QStringLiteral("Recipes"));

    // Rename, answered with the same name: the dialog shows it in its field.
    journey.handleNextDialog([&](QWidget *dialog) {
        look(dialog, QStringLiteral("Rename dialog"));
        static_cast<QDialog *>(dialog)->reject();
    });
    QTest::mouseClick(tab->findChild<QAbstractButton *>(QStringLiteral("recipeRenameRecipeButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));

    // Delete asks with the name; the answer is Cancel, and the recipe stays.
    QString asked;
    journey.handleNextDialog([&](QWidget *dialog) {
        look(dialog, QStringLiteral("Delete confirmation"));
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            asked = box->text();
        JourneyWindow::button(dialog, QStringLiteral("Cancel"))->click();
    });
    QTest::mouseClick(tab->findChild<QAbstractButton *>(QStringLiteral("recipeDeleteRecipeButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return !asked.isEmpty(); }));
    QVERIFY2(asked.contains(name), qPrintable(asked));
    QVERIFY(versions->count() > 0);

    // Locked, the version's name reaches the lock note and the version list.
    QAbstractButton *lock = JourneyWindow::button(tab, QStringLiteral("Lock"));
    QVERIFY(lock);
    QTest::mouseClick(lock, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return JourneyWindow::button(tab, QStringLiteral("Unlock")); }));
    look(window, QStringLiteral("Recipes, locked"));

    journey.walkTabs([&](QWidget *page, const QString &where) { look(page, where); });

    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
    QVERIFY2(places.isEmpty(), qPrintable(places.join(QLatin1Char('\n'))));
}

void TestJourneyMarkupNames::tipsShowNamesAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("large red text") << MarkupNames::largeRedText();
    QTest::addRow("a picture behind a style") << MarkupNames::styledPicture();
    QTest::addRow("a picture") << MarkupNames::picture();
}

void TestJourneyMarkupNames::tipsShowNamesAsWritten()
{
    QFETCH(QString, name);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    AppSession *session = journey.session();
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QStringList places;
    QStringList literal;
    const auto look = [&](const QWidget *root, const QString &where) {
        QStringList shown;
        for (const QString &place : MarkupNames::tipsDrawingMarkup(root, name, &shown))
            places << where + QStringLiteral(": ") + place;
        for (const QString &place : std::as_const(shown))
            literal << where + QStringLiteral(": ") + place;
    };

    // A recipe of that name with three lines, the first line's ingredient named so by a shared catalog.
    QVERIFY(newRecipeOfThreeLines(journey, parts, name));
    QVERIFY(parts.tab->workbench()->selection().recipe() && !parts.tab->workbench()->selection().recipe()->items.isEmpty());
    const int index = JourneyStock::catalogIndexOf(*session, parts.tab->workbench()->selection().recipe()->items.first().ingredientId);
    QVERIFY(index >= 0);
    Ingredient renamed = session->catalog().at(index);
    renamed.name = name;
    QVERIFY(session->editIngredient(index, renamed, IngredientEditDiff::NameChanged).ok);

    // In stock with a supplier and a note of that name, and received as a lot numbered so.
    journey.openTab(MainWindow::InventoryTab);
    InventoryTab *inventory = window->inventoryTab();
    if (JourneyStock::rowOf(*session, index) < 0)
        inventory->addIngredientRow(index);
    QVERIFY(JourneyStock::rowOf(*session, index) >= 0);
    QList<InventoryItem> items = session->inventoryItems();
    for (InventoryItem &item : items) {
        if (item.ingredientIndex == index) {
            item.supplier = name;
            item.notes = name;
        }
    }
    session->setInventoryItems(items);
    inventory->table()->setCurrentCell(JourneyStock::rowOf(*session, index), 0);
    const auto manageLots = [&](const std::function<void(InventoryLotManagerDialog *)> &inside) {
        bool opened = false;
        journey.handleNextDialog([&](QWidget *dialog) {
            if (auto *lots = qobject_cast<InventoryLotManagerDialog *>(dialog)) {
                inside(lots);
                opened = true;
            }
            dialog->close();
        });
        QTest::mouseClick(inventory->findChild<QPushButton *>(QStringLiteral("manageLotsButton")), Qt::LeftButton);
        return JourneyWindow::waitFor([&] { return opened; });
    };
    QVERIFY(manageLots([&](InventoryLotManagerDialog *lots) {
        lots->createLotFrom(JourneyStock::receivedLot(lots, 2500, 0.0115, name, name, 150));
    }));
    QVERIFY(manageLots([&](InventoryLotManagerDialog *lots) { look(lots, QStringLiteral("Manage lots")); }));
    // The stock's history and the recipe's versions keep whole names and lots in their cells' tips.
    const auto lookInDialog = [&](QWidget *from, const QString &button, const QString &where) {
        journey.handleNextDialog([&, where](QWidget *dialog) {
            look(dialog, where);
            dialog->close();
        });
        QTest::mouseClick(from->findChild<QPushButton *>(button), Qt::LeftButton);
        return JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; });
    };
    QVERIFY(lookInDialog(inventory, QStringLiteral("transactionHistoryButton"), QStringLiteral("Stock history")));
    journey.openRecipesTab();
    QVERIFY(lookInDialog(parts.tab, QStringLiteral("versionHistoryButton"), QStringLiteral("Version history")));

    journey.walkTabs([&](QWidget *page, const QString &where) { look(page, where); });
    // The insights of that recipe, its cards' tips among them.
    journey.openTab(MainWindow::InsightsTab);
    QComboBox *analysed = window->insightsTab()->recipeSelector();
    analysed->setCurrentIndex(analysed->findText(name, Qt::MatchContains));
    QVERIFY(analysed->currentText().contains(name));
    QTest::qWait(1500);
    look(window->insightsTab(), QStringLiteral("Insights of the recipe"));
    look(window, QStringLiteral("Window"));

    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
    QVERIFY2(places.isEmpty(), qPrintable(places.join(QLatin1Char('\n'))));
    // The name does reach tips, written as it is: the compare bar's and the stock history's.
    for (const QString &where : {QStringLiteral("Compare: "), QStringLiteral("Stock history: ")})
        QVERIFY2(!literal.filter(where).isEmpty(), qPrintable(where + QStringLiteral("no tip shows the name")));
}

QTEST_MAIN(TestJourneyMarkupNames)
#include "TestJourneyMarkupNames.moc"
