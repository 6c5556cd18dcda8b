/*
 * Builds small batch histories, shows them through BatchHistoryTableModel and checks what the
 * model answers for each role. Records made by committed() go oldest first into historyTable(),
 * whose result is handed to setTable() together with the column headers. Rows come out in the
 * opposite order, so the last record of a history is row 0. The tests cover cell texts, tooltips,
 * the lock picture and the lookup of a row by batch id.
 */
#include "ui/production/BatchHistoryTableModel.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Both weights are the same for every record, so a weight cell can be checked in whichever row it
// stands. Fields not set here keep their defaults, which is why the expected tooltip ends right
// after "Produced by: ".
BatchRecord committed(const QString &id, const QString &recipe)
{
    BatchRecord b;
    b.batchId = id;
    b.recipeName = recipe;
    b.batchKg = 2.5;
    b.finishedKg = 2.05;
    return b;
}

/** Oldest first, as the history holds them: the table shows them newest first. */
BatchHistoryView::Table historyTable(const QList<BatchRecord> &history)
{
    return BatchHistoryView::Table(history, AppSettings(), {}, nullptr);
}

const QStringList kHistoryHeaders = {QStringLiteral("Recipe"), QStringLiteral("Wet (kg)"),
                                     QStringLiteral("Finished (kg)")};

} // namespace

class TestBatchHistoryTableModel : public QObject
{
    Q_OBJECT
private slots:
    void cellsAreAnsweredFromTheRows();
    void aLockedRecipeShowsTheLockAsAPicture();
    void rowOfBatch_data();
    void rowOfBatch();
};

void TestBatchHistoryTableModel::cellsAreAnsweredFromTheRows()
{
    BatchHistoryTableModel model;
    // Stays attached while the model changes and turns an inconsistent signal or index into a test
    // failure. It must exist before the first setTable() to watch that reset too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 0);
    model.setTable(historyTable({committed(QStringLiteral("B1"), QStringLiteral("Tiger")),
                                 committed(QStringLiteral("B2"), QStringLiteral("Spring mix"))}),
                   kHistoryHeaders);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Finished (kg)"));
    // B1 is first in the history and so the older of the two; it lands in row 1, below B2.
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Tiger"));
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("2.50"));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("2.05 (estimated)"));
    // Maps a shown row back to its place in the history: with two records, row 1 is history index
    // 0.
    QCOMPARE(model.table().historyIndex(1), 0);
    // The batch's details sit behind the recipe name only.
    QCOMPARE(model.index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Batch ID: B1\nProduced by: "));
    QVERIFY(!model.index(1, 1).data(Qt::ToolTipRole).isValid());
    QVERIFY(!(model.index(0, 0).flags() & Qt::ItemIsEditable));

    // The column count follows the headers, not the rows: an empty table still has three columns,
    // while the model without headers above had none.
    model.setTable({}, kHistoryHeaders);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 3);
}

void TestBatchHistoryTableModel::aLockedRecipeShowsTheLockAsAPicture()
{
    // A stock Linux desktop has no font with the lock sign and drew a box before the name.
    BatchRecord locked = committed(QStringLiteral("B1"), QStringLiteral("Tiger"));
    locked.recipeWasLocked = true;
    const BatchRecord open = committed(QStringLiteral("B2"), QStringLiteral("Spring mix"));
    BatchHistoryTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTable(historyTable({locked, open}), kHistoryHeaders);
    // Created after setTable(), so it counts only what setLockMark() emits: one change signal for
    // the whole table.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QPixmap lockPicture(14, 14);
    lockPicture.fill(Qt::red);
    model.setLockMark(QIcon(lockPicture));
    QCOMPARE(changed.size(), 1);

    // The name stays free of any lock sign; the mark is given only through the decoration role,
    // and only in the recipe column of the locked row.
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Tiger"));
    const QIcon shown = model.index(1, 0).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.pixmap(14, 14).toImage().pixelColor(7, 7), QColor(Qt::red));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Spring mix"));
    QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(!model.index(1, 1).data(Qt::DecorationRole).isValid());
}

void TestBatchHistoryTableModel::rowOfBatch_data()
{
    QTest::addColumn<QString>("batchId");
    QTest::addColumn<int>("row");
    // Newest first: B10 is shown above B1, whose id begins B10's.
    QTest::addRow("a prefix of a newer id") << QStringLiteral("B1") << 1;
    QTest::addRow("the newer id") << QStringLiteral("B10") << 0;
    QTest::addRow("padded") << QStringLiteral(" B1 ") << 1;
    QTest::addRow("padded in the history") << QStringLiteral("B2") << 2;
    // -1 stands for an id that no row has. The lookup ignores blanks around an id but not its
    // case, so "b1" does not find "B1".
    QTest::addRow("not shown") << QStringLiteral("B3") << -1;
    QTest::addRow("other case") << QStringLiteral("b1") << -1;
}

void TestBatchHistoryTableModel::rowOfBatch()
{
    QFETCH(QString, batchId);
    QFETCH(int, row);
    BatchHistoryTableModel model;
    // Shown newest first, these become B10 in row 0, B1 in row 1 and "B2 " in row 2. The blank
    // after B2 belongs to the stored id, so the lookup has to trim both sides of the comparison.
    model.setTable(historyTable({committed(QStringLiteral("B2 "), QStringLiteral("Spring mix")),
                                 committed(QStringLiteral("B1"), QStringLiteral("Tiger")),
                                 committed(QStringLiteral("B10"), QStringLiteral("Tiger"))}),
                   kHistoryHeaders);
    QCOMPARE(model.rowOfBatch(batchId), row);
}

// Pixmaps and icons need a running GUI application, which this macro creates. The .moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestBatchHistoryTableModel)
#include "TestBatchHistoryTableModel.moc"
