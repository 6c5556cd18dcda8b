#include "support/ui/JourneyWindow.h"
#include "support/ui/MarkupNames.h"

#include "app/ui/MainWindow.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QtTest>

/**
 * A recipe file from someone else can name its recipe in markup. Named so, the recipe
 * goes every road a user takes with it (created, renamed, asked about before a deletion,
 * locked, shown on every tab), and no label, box or view on the way draws the name as a link or a picture.
 */
class TestJourneyMarkupNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameShownAsWrittenOnEveryRoad_data();
    void nameShownAsWrittenOnEveryRoad();
};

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
    QTableWidget *recipeTable = parts.recipeTable;
    QTableWidget *picker = parts.picker;
    QComboBox *versions = parts.versions;
    QStringList places;
    const auto look = [&](QWidget *root, const QString &where) {
        for (const QString &place : MarkupNames::placesDrawingMarkup(root, name))
            places << where + QStringLiteral(": ") + place;
    };

    journey.handleNextDialog([&](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit")), name);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(tab->findChild<QAbstractButton *>(QStringLiteral("newRecipeButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return versions->currentText().startsWith(QStringLiteral("v1")); }));
    // Three lines, so the analysis, compare and insights have a recipe to show.
    QCOMPARE(JourneyWindow::addPickerLines(picker, recipeTable, 3), 3);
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

QTEST_MAIN(TestJourneyMarkupNames)
#include "TestJourneyMarkupNames.moc"
