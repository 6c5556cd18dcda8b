#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QtTest>

namespace {

/** A combo's index other than its current one, or -1 with fewer than two entries; `skip` is avoided too. */
int anotherIndex(const QComboBox *combo, int skip = -1)
{
    for (int index = combo->count() - 1; index >= 0; --index) {
        if (index != combo->currentIndex() && index != skip)
            return index;
    }
    return -1;
}

} // namespace

/**
 * Views the user set are there again at the next start: the batch plan and the
 * history's filter after a close and after a kill (written when they change, not
 * only at the close), and Compare's pair of versions.
 */
class TestJourneyViewsThatStay : public QObject
{
    Q_OBJECT

private slots:
    void batchViewStays_data();
    void batchViewStays();
    void comparePairStays();
};

void TestJourneyViewsThatStay::batchViewStays_data()
{
    // How the program ended before the next start: through its close, or killed.
    QTest::addColumn<bool>("killed");
    QTest::addRow("closed") << false;
    QTest::addRow("killed") << true;
}

void TestJourneyViewsThatStay::batchViewStays()
{
    QFETCH(bool, killed);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *recipe = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    auto *filter = batches->findChild<QLineEdit *>(QStringLiteral("batchHistoryFilter"));
    auto *range = batches->findChild<QComboBox *>(QStringLiteral("batchHistoryRange"));
    QVERIFY(recipe && filter && range);
    QVERIFY(JourneyWindow::waitFor([&] { return recipe->count() >= 2; }));
    const int planned = anotherIndex(recipe);
    QVERIFY(planned >= 0);
    recipe->setCurrentIndex(planned);
    const QString plannedName = recipe->currentText();
    QTest::keyClicks(filter, QStringLiteral("Robin"));
    range->setCurrentIndex(2);
    const QString rangeName = range->currentText();

    if (killed) {
        // What a kill keeps is what was written while the program ran.
        const QString state = journey.dataFile(QStringLiteral("ui_state.bin"));
        JourneyWindow::waitFor([&] { return QFileInfo::exists(state); }, 3000);
        journey.kill();
    } else {
        journey.quit();
    }
    QVERIFY(journey.start());
    batches = journey.openTab(MainWindow::BatchesTab);
    recipe = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    filter = batches->findChild<QLineEdit *>(QStringLiteral("batchHistoryFilter"));
    range = batches->findChild<QComboBox *>(QStringLiteral("batchHistoryRange"));
    QVERIFY(recipe && filter && range);
    QVERIFY2(JourneyWindow::waitFor([&] { return recipe->currentText() == plannedName; }, 3000),
             qPrintable(QStringLiteral("the plan shows \"%1\", was \"%2\"").arg(recipe->currentText(), plannedName)));
    QCOMPARE(filter->text(), QStringLiteral("Robin"));
    QCOMPARE(range->currentText(), rangeName);
}

void TestJourneyViewsThatStay::comparePairStays()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    auto *left = compare->findChild<QComboBox *>(QStringLiteral("compareLeftRecipe"));
    auto *right = compare->findChild<QComboBox *>(QStringLiteral("compareRightRecipe"));
    QVERIFY(left && right);
    QVERIFY(JourneyWindow::waitFor([&] { return left->count() >= 3 && left->currentIndex() >= 0; }));
    // A pair the program would not open on by itself: both sides moved from where it opened.
    const int opened = left->currentIndex();
    left->setCurrentIndex(anotherIndex(left));
    const int chosenRight = anotherIndex(right, left->currentIndex());
    QVERIFY(chosenRight >= 0);
    right->setCurrentIndex(chosenRight);
    const QString leftName = left->currentText();
    const QString rightName = right->currentText();
    QVERIFY(left->currentIndex() != opened && leftName != rightName);

    QVERIFY(journey.restart());
    compare = journey.openTab(MainWindow::CompareTab);
    left = compare->findChild<QComboBox *>(QStringLiteral("compareLeftRecipe"));
    right = compare->findChild<QComboBox *>(QStringLiteral("compareRightRecipe"));
    QVERIFY(left && right);
    QVERIFY2(JourneyWindow::waitFor([&] { return left->currentText() == leftName && right->currentText() == rightName; }, 3000),
             qPrintable(QStringLiteral("Compare opened on \"%1\" / \"%2\", was set to \"%3\" / \"%4\"")
                            .arg(left->currentText(), right->currentText(), leftName, rightName)));
}

QTEST_MAIN(TestJourneyViewsThatStay)
#include "TestJourneyViewsThatStay.moc"
