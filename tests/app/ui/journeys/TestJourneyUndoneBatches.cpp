#include "app/ui/MainWindow.h"
#include "core/xlsx/XlsxReader.h"
#include "production/ProductionOutcome.h"
#include "session/AppSession.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"
#include "ui/production/BatchesTab.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace JourneyStock;

namespace {

const QString kName = QStringLiteral("Elite Balanced Fishmeal");

QString euros(double amount)
{
    return QStringLiteral("€ %1").arg(amount, 0, 'f', 2);
}

/** The "deleted" mark of each run in the production log file, by batch id; empty when it cannot be read. */
QHash<QString, bool> deletedMarksOnDisk(const QString &path)
{
    QHash<QString, bool> marks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return marks;
    for (const QJsonValue &run : QJsonDocument::fromJson(file.readAll()).array())
        marks.insert(run.toObject().value(QStringLiteral("batchId")).toString(),
                     run.toObject().value(QStringLiteral("deleted")).toBool(false));
    return marks;
}

/** The column of `model` whose header reads `title`, or -1. */
int columnTitled(const QAbstractItemModel *model, const QString &title)
{
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal).toString() == title)
            return column;
    }
    return -1;
}

/** The row of the sheet whose column titled `title` reads `text`, or -1. */
int sheetRowWith(const XlsxSheet &sheet, const QString &title, const QString &text)
{
    for (int column = sheet.firstColumn; column <= sheet.lastColumn; ++column) {
        if (sheet.cell(sheet.firstRow, column).text != title)
            continue;
        for (int row = sheet.firstRow + 1; row <= sheet.lastRow; ++row) {
            if (sheet.cell(row, column).text == text)
                return row;
        }
    }
    return -1;
}

/** The text of the sheet's cell in `row` under the header `title`. */
QString sheetCell(const XlsxSheet &sheet, int row, const QString &title)
{
    for (int column = sheet.firstColumn; column <= sheet.lastColumn; ++column) {
        if (sheet.cell(sheet.firstRow, column).text == title)
            return sheet.cell(row, column).text;
    }
    return QStringLiteral("(no column %1)").arg(title);
}

} // namespace

/*
 * A bait maker commits two 1 kg batches, finds the second one was a mistake
 * and deletes it in the batch history. Its run stays in the production log
 * marked as deleted (the log, its file and its workbook say so); the Overview
 * counts only the batch that was made, and names the deleted one it left out;
 * the next batch gets a lot number of its own, never the deleted batch's.
 */
class TestJourneyUndoneBatches : public QObject
{
    Q_OBJECT
private slots:
    void aDeletedBatchIsKeptButNotCounted();
    void afterADeleteTheTabPlansAgain();
};

void TestJourneyUndoneBatches::aDeletedBatchIsKeptButNotCounted()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    AppSession *session = journey.session();
    // Every line priced, so each batch has one cost for the Overview to add up.
    priceEveryItem(*session, 0.004);

    QString failure;
    QVERIFY2(planBatch(journey, kName, 1.0, &failure), qPrintable(failure));
    QVERIFY2(commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    // The lock of the version the batch was made of reaches the tab after its save: the editable copy joins it.
    auto *versions = journey.window()->batchesTab()->findChild<QComboBox *>(QStringLiteral("batchVersionCombo"));
    QVERIFY(versions);
    QVERIFY(JourneyWindow::waitFor([versions] { return versions->count() == 2; }));
    QVERIFY2(planBatch(journey, kName, 1.0, &failure), qPrintable(failure));
    QVERIFY2(commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    QCOMPARE(session->productionRecords().size(), 2);
    const BatchRecord kept = session->batchHistory().first();
    const BatchRecord undone = session->batchHistory().last();
    QVERIFY(kept.costComplete && undone.costComplete);
    QVERIFY(kept.lotId != undone.lotId);
    const ProductionOutcome keptOutcome = productionOutcome(session->productionRecords().first());
    QVERIFY(keptOutcome.hasFinishedKg && keptOutcome.finishedKg > 0.0);

    // Delete the second batch from the history, as the user does: its row, the button, the confirmation.
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history);
    QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 2; }));
    int row = 0;
    while (row < 2 && !history->model()->index(row, 0).data(Qt::ToolTipRole).toString().contains(undone.batchId))
        ++row;
    QVERIFY2(row < 2, qPrintable(undone.batchId));
    history->selectRow(row);
    history->setCurrentIndex(history->model()->index(row, 0));
    journey.answer(QStringLiteral("Delete"));
    QTest::mouseClick(JourneyWindow::button(batches, QStringLiteral("Delete selected batch…")), Qt::LeftButton);
    QVERIFY2(JourneyWindow::waitFor([session] { return session->batchHistory().size() == 1; }),
             qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    // The box speaks the user's words: no type or field name of the program (a CamelCase word such as
    // "BatchCommit") tells what happens to the stock.
    // The batch id and the recipe's name are the user's own; the rest is the program's wording.
    const QString deleteBox = QString(journey.boxTexts().last()).remove(undone.batchId).remove(undone.recipeName);
    QVERIFY2(deleteBox.contains(QStringLiteral("Inventory gets back")), qPrintable(deleteBox));
    const QRegularExpression internalName(QStringLiteral("\\b[A-Z][a-z]+[A-Z]\\w*|\\b[a-z]+[A-Z]\\w*|\\w_\\w"));
    QVERIFY2(!internalName.match(deleteBox).hasMatch(),
             qPrintable(internalName.match(deleteBox).captured() + QStringLiteral(" in: ") + deleteBox));
    QCOMPARE(session->batchHistory().first().batchId, kept.batchId);

    // The run is still in the log, marked in memory and in the file.
    QCOMPARE(session->productionRecords().size(), 2);
    const QString logPath = journey.dataFile(QStringLiteral("production_log.json"));
    QVERIFY2(JourneyWindow::waitFor([&] { return deletedMarksOnDisk(logPath).value(undone.batchId); }),
             "the production log file does not mark the deleted batch's run");
    QCOMPARE(deletedMarksOnDisk(logPath).value(kept.batchId, true), false);

    const auto checkRecords = [&](const QString &when) {
        // The Overview: one batch made, its kilograms and its cost; the deleted one named and left out.
        QWidget *overview = journey.openTab(MainWindow::OverviewTab);
        QCOMPARE(cardValue(overview, QStringLiteral("Batches")), QStringLiteral("1 (1 deleted, not counted)"));
        QVERIFY2(cardValue(overview, QStringLiteral("Produced kg"))
                     .startsWith(QStringLiteral("%1 kg").arg(keptOutcome.finishedKg, 0, 'f', 2)),
                 qPrintable(when + QStringLiteral(": ") + cardValue(overview, QStringLiteral("Produced kg"))));
        QCOMPARE(cardValue(overview, QStringLiteral("Total cost")), euros(kept.totalCost));

        // The log lists both runs and names the deleted one.
        QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
        auto *table = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
        QVERIFY(table);
        QAbstractItemModel *rows = table->model();
        QVERIFY(JourneyWindow::waitFor([rows] { return rows->rowCount() == 2; }));
        const int batchColumn = columnTitled(rows, QStringLiteral("Batch ID"));
        QVERIFY(batchColumn >= 0);
        QStringList shown;
        for (int r = 0; r < rows->rowCount(); ++r)
            shown << rows->index(r, batchColumn).data().toString();
        QVERIFY2(shown.contains(undone.batchId + QStringLiteral(" (deleted)")) && shown.contains(kept.batchId),
                 qPrintable(when + QStringLiteral(": ") + shown.join(QStringLiteral(" | "))));

        // The log's workbook, as a spreadsheet program reads it.
        const QString xlsxPath = exportProductionLogWorkbook(journey, log);
        QVERIFY2(!xlsxPath.isEmpty(), qPrintable(when));
        XlsxReader reader;
        QVERIFY(reader.open(xlsxPath).ok);
        const XlsxSheet &sheet = reader.sheet(0);
        const int undoneRow = sheetRowWith(sheet, QStringLiteral("Batch ID"), undone.batchId);
        const int keptRow = sheetRowWith(sheet, QStringLiteral("Batch ID"), kept.batchId);
        QVERIFY2(undoneRow > 0 && keptRow > 0, qPrintable(when));
        QCOMPARE(sheetCell(sheet, undoneRow, QStringLiteral("Batch deleted")), QStringLiteral("Deleted"));
        QCOMPARE(sheetCell(sheet, keptRow, QStringLiteral("Batch deleted")), QString());
        QVERIFY2(JourneyWindow::waitFor([&journey] { return journey.pendingAnswers() == 0; }), qPrintable(when));
    };
    checkRecords(QStringLiteral("after the delete"));
    if (QTest::currentTestFailed())
        return;

    // A second start reads the mark back.
    QVERIFY(journey.restart(1280, 800));
    session = journey.session();
    QVERIFY(session->productionRecords().last().deleted);
    QVERIFY(!session->productionRecords().first().deleted);
    checkRecords(QStringLiteral("after a restart"));
    if (QTest::currentTestFailed())
        return;

    // The next batch: a lot number never issued before, not the deleted batch's.
    QVERIFY2(planBatch(journey, kName, 1.0, &failure), qPrintable(failure));
    QVERIFY2(commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    const QString next = session->batchHistory().last().lotId;
    QVERIFY2(next != undone.lotId && next != kept.lotId, qPrintable(next));
    QCOMPARE(next, undone.lotId.section(QLatin1Char('-'), 0, 0) + QStringLiteral("-003"));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
}


/*
 * The bait maker deletes the batch just committed, by keys, and goes on to make
 * it again: the tab plans the recipe as before (it kept showing the deleted
 * batch, with Commit Batch disabled, until another recipe was picked).
 */
void TestJourneyUndoneBatches::afterADeleteTheTabPlansAgain()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    MainWindow *window = journey.window();
    AppSession *session = journey.session();
    QString failure;
    QVERIFY2(planBatch(journey, kName, 1.0, &failure), qPrintable(failure));
    QVERIFY2(commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    QCOMPARE(session->batchHistory().size(), 1);

    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    auto *commit = batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QAbstractButton *remove = JourneyWindow::button(batches, QStringLiteral("Delete selected batch…"));
    QVERIFY(history && commit && remove);
    QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 1; }));
    // The row by Space, the button by Tab, Enter on it: the committed batch is shown and Commit is off.
    auto *filter = batches->findChild<QLineEdit *>(QStringLiteral("batchHistoryFilter"));
    QVERIFY(filter);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    filter->setFocus(Qt::ShortcutFocusReason);
    for (int presses = 0; presses < 5 && QApplication::focusWidget() != history; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), history);
    QTest::keyClick(history, Qt::Key_Space);
    QVERIFY(history->selectionModel()->hasSelection());
    QVERIFY(!commit->isEnabled());
    for (int presses = 0; presses < 10 && QApplication::focusWidget() != remove; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), remove);
    journey.answer(QStringLiteral("Delete"));
    QTest::keyClick(remove, Qt::Key_Return);
    QVERIFY2(JourneyWindow::waitFor([session] { return session->batchHistory().isEmpty(); }),
             qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));

    // The stock came back and the recipe is planned again: Commit Batch makes it a second time.
    QVERIFY2(JourneyWindow::waitFor([commit] { return commit->isEnabled(); }), qPrintable(commit->toolTip()));
    const std::optional<RecipeVersionSnapshot> entry = window->batchesTab()->selectedRecipeEntry();
    QVERIFY(entry);
    journey.answer(QStringLiteral("Commit Batch"));
    if (!entry->isLocked)
        journey.answer(QStringLiteral("Yes"));
    commit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(commit, Qt::Key_Return);
    QVERIFY2(JourneyWindow::waitFor([session] { return session->batchHistory().size() == 1; }),
             qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QVERIFY(JourneyWindow::waitFor([&journey] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
}

QTEST_MAIN(TestJourneyUndoneBatches)
#include "TestJourneyUndoneBatches.moc"
