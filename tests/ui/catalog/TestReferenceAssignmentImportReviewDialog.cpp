/*
 * Feeds ReferenceAssignmentImportReviewDialog with matches made from a four-row catalog, then
 * works its check boxes and buttons as a user would. catalog() and summaryOf() set up one exact
 * match, one that differs in capitals, one ambiguous name and one web address. The tests then read
 * the table texts, the accepted matches, the removed ingredient indexes and the notices. The
 * notifier and the reference picker are replaced by lambdas, so a test decides what is picked and
 * sees what is reported.
 */
#include "support/Builders.h"
#include "ui/catalog/ReferenceAssignmentImportReviewDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using TestSupport::identityRow;

namespace {

IngredientCatalog catalog()
{
    // Two rows differ only in the capitals of their names, which is what makes an import
    // ambiguous. The order counts, because summaryOf() takes row 3 as the ingredient that all the
    // matches belong to.
    return {identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QStringLiteral("Meals")),
            identityRow(QStringLiteral("fish_a"), QStringLiteral("Fish Meal"), QStringLiteral("Meals")),
            identityRow(QStringLiteral("fish_b"), QStringLiteral("fish meal"), QStringLiteral("Meals")),
            identityRow(QStringLiteral("my_mix"), QStringLiteral("My Mix"), QStringLiteral("Meals"), true)};
}

ReferenceImportSummary summaryOf(const IngredientCatalog &rows)
{
    // "KRILL MEAL" fits one row once capitals are ignored. "FISH MEAL" equals neither spelling
    // exactly and fits both without regard to capitals, so no single reference can be chosen.
    return summarizeReferenceImport({matchImportedReference(QStringLiteral("QVN AP Krill Meal"), 3, rows.at(3), rows, displayLanguageOf(QStringLiteral("en"))),
                                     matchImportedReference(QStringLiteral("QVN KRILL MEAL"), 3, rows.at(3), rows, displayLanguageOf(QStringLiteral("en"))),
                                     matchImportedReference(QStringLiteral("QVN FISH MEAL"), 3, rows.at(3), rows, displayLanguageOf(QStringLiteral("en"))),
                                     matchImportedReference(QStringLiteral("www.shop.de"), 3, rows.at(3), rows, displayLanguageOf(QStringLiteral("en")))});
}

QCheckBox *checkAt(QTableWidget *table, int row)
{
    // The check box sits inside the widget of column 0, so it is looked up among that widget's
    // children. The result is null when the cell has no widget.
    QWidget *cell = table->cellWidget(row, 0);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

QPushButton *button(QWidget *dialog, const QString &text)
{
    // Buttons are found by their exact text, so a changed wording gives null here.
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

class TestReferenceAssignmentImportReviewDialog : public QObject
{
    Q_OBJECT
private slots:
    void showsRowsAndSummary();
    void buttonsDriveTheReview_data();
    void buttonsDriveTheReview();
};

void TestReferenceAssignmentImportReviewDialog::showsRowsAndSummary()
{
    // The dialog gets the address of this catalog, so the catalog is declared first and outlives
    // it.
    const IngredientCatalog rows = catalog();
    ReferenceAssignmentImportReviewDialog dialog(summaryOf(rows), &rows);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Imported Reference Assignments"));
    QTableWidget *table = dialog.table();
    // Four matches go in but only three rows come out: the web address gets no row.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Result"));
    QVERIFY(checkAt(table, 0)->isChecked());
    QVERIFY(checkAt(table, 1)->isChecked());
    // The ambiguous row cannot be ticked until a reference is picked. The other two start ticked,
    // which gives the two accepted matches checked below.
    QVERIFY(!checkAt(table, 2)->isEnabled());
    QCOMPARE(table->item(2, 4)->text(), QStringLiteral("Fish Meal · fish meal"));
    QVERIFY(dialog.summaryText().startsWith(QStringLiteral("Exact: 1 · Capitalization-insensitive: 1")));
    QVERIFY(button(&dialog, QStringLiteral("Accept")) != nullptr);
    QCOMPARE(dialog.acceptedMatches().size(), 2);
}

void TestReferenceAssignmentImportReviewDialog::buttonsDriveTheReview_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("notices");
    // Two rows start accepted. Picking a reference for the ambiguous one makes three, a cancelled
    // pick leaves two, and removing one leaves one. The removed index is 3, the ingredient's index
    // given in summaryOf(), and not the table row, which is 0.
    QTest::addRow("untick then accept safe matches") << "safe" << 2 << QList<int>{} << 1;
    QTest::addRow("change the ambiguous row") << "change" << 3 << QList<int>{} << 0;
    QTest::addRow("cancelled pick changes nothing") << "cancel pick" << 2 << QList<int>{} << 0;
    QTest::addRow("remove a row") << "remove" << 1 << QList<int>{3} << 0;
}

void TestReferenceAssignmentImportReviewDialog::buttonsDriveTheReview()
{
    QFETCH(QString, action);
    QFETCH(int, accepted);
    QFETCH(QList<int>, removed);
    QFETCH(int, notices);
    const IngredientCatalog rows = catalog();
    ReferenceAssignmentImportReviewDialog dialog(summaryOf(rows), &rows);
    QStringList shown;
    dialog.setNotifier([&shown](const QString &, const QString &text) { shown << text; });
    dialog.setReferencePicker([&action](QWidget *) {
        // An id stands for a choice in the picker, and a null QString for a cancelled one.
        return action == QLatin1String("change") ? QStringLiteral("fish_b") : QString();
    });
    QTableWidget *table = dialog.table();
    if (action == QLatin1String("safe")) {
        checkAt(table, 0)->setChecked(false);
        checkAt(table, 1)->setChecked(false);
        // Both ticks are off first, so the two matches accepted at the end can only come from the
        // button.
        QCOMPARE(dialog.acceptedMatches().size(), 0);
        button(&dialog, QStringLiteral("Accept safe matches"))->click();
    } else if (action.endsWith(QLatin1String("pick")) || action == QLatin1String("change")) {
        // The row is made current before the click, because the button works on the current row.
        table->setCurrentCell(2, 1);
        button(&dialog, QStringLiteral("Change Reference"))->click();
        if (action == QLatin1String("change")) {
            QCOMPARE(table->item(2, 5)->text(), QStringLiteral("Exact name"));
            QVERIFY(checkAt(table, 2)->isChecked());
        } else {
            QCOMPARE(table->item(2, 5)->text(),
                     QStringLiteral("Ambiguous reference · Select reference manually"));
        }
    } else {
        table->setCurrentCell(0, 1);
        button(&dialog, QStringLiteral("Remove"))->click();
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Removed"));
        QVERIFY(!checkAt(table, 0)->isEnabled());
        // Ticking it again by hand is refused.
        checkAt(table, 0)->setEnabled(true);
        checkAt(table, 0)->setChecked(true);
    }
    QCOMPARE(dialog.acceptedMatches().size(), accepted);
    QCOMPARE(dialog.removedIngredientIndexes(), removed);
    QCOMPARE(shown.size(), notices);
    // Guards first(), which must not be called on an empty list. The one match named in the notice
    // is the krill row that differs in capitals.
    if (notices > 0)
        QVERIFY(shown.first().contains(QStringLiteral("including 1 capitalization-insensitive match(es)")));
}

QTEST_MAIN(TestReferenceAssignmentImportReviewDialog)
#include "TestReferenceAssignmentImportReviewDialog.moc"
