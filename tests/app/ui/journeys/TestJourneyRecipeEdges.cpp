#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "core/RecipeVersion.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

/**
 * The edges of building a recipe in the Recipes tab by keyboard: an ingredient
 * picked again takes the user to the line it already has; the Recipe Lab's
 * catalog reads in the order of the names it shows.
 */
class TestJourneyRecipeEdges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pickedAgainGoesToItsLine();
    void labCatalogInShownNamesOrder();
};

void TestJourneyRecipeEdges::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyRecipeEdges::pickedAgainGoesToItsLine()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QTableWidget *recipeTable = parts.recipeTable;
    QTableWidget *picker = parts.picker;
    QVERIFY2(JourneyWindow::waitFor([&] { return recipeTable->rowCount() > 1 && picker->rowCount() > 0; }),
             "no showcase recipe or no stock is shown");
    auto *filterBar = parts.tab->findChild<IngredientPickerFilterBar *>(QStringLiteral("recipePickerFilterBar"));
    QLineEdit *search = filterBar ? filterBar->searchEdit() : nullptr;
    QVERIFY(search);

    // A line of the recipe that the stock offers again: the last one, away from where the cursor starts.
    int held = -1;
    QString name;
    for (int row = recipeTable->rowCount() - 1; row >= 0 && held < 0; --row) {
        const QString line = recipeTable->item(row, 0)->text();
        if (!picker->findItems(line, Qt::MatchExactly).isEmpty()) {
            held = row;
            name = line;
        }
    }
    QVERIFY2(held > 0, "no line of the showcase is offered by the picker");
    const int lines = recipeTable->rowCount();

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

    QCOMPARE(recipeTable->rowCount(), lines);
    QVERIFY2(recipeTable->hasFocus(), QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                  : "nothing has the focus");
    QCOMPARE(recipeTable->currentRow(), held);
    QCOMPARE(recipeTable->currentColumn(), 1);
    const QStringList toasts = JourneyWindow::toastTexts();
    QVERIFY2(std::any_of(toasts.cbegin(), toasts.cend(),
                         [&](const QString &text) { return text.contains(name) && text.contains(QStringLiteral("already")); }),
             qPrintable(toasts.join(QStringLiteral(" | "))));

    // The next number typed is that line's amount.
    for (const QChar c : QStringLiteral("42"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(parts.tab->currentVersion()->items.at(held).gramsPerKg, 42.0);
    QCOMPARE(int(parts.tab->currentVersion()->items.size()), lines);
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
    QVERIFY(JourneyWindow::waitFor([&] { return parts.tab->currentWorkspace() == RecipeWorkspace::RecipeLab; }));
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

QTEST_MAIN(TestJourneyRecipeEdges)
#include "TestJourneyRecipeEdges.moc"
