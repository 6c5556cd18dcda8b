#include "ui/production/ProductionLogTableModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QtTest>

namespace {

// Recipe, lot and feedback of four runs; the feedback texts sort in another order than their status numbers.
ProductionLogView::Row logRow(const QString &id, const QString &recipe, const QString &lot, int feedbackStatus)
{
    static const QStringList feedbackTexts = {QStringLiteral("none"), QStringLiteral("notes"),
                                              QStringLiteral("measured")};
    ProductionLogView::Row r;
    r.batchId = id;
    r.cells = {QStringLiteral("2025-03-01 09:00"), lot, id, recipe, QStringLiteral("1"), QStringLiteral("2.00"),
               QStringLiteral("Sam"), feedbackTexts.at(feedbackStatus)};
    r.feedbackStatus = feedbackStatus;
    r.feedbackToolTip = QStringLiteral("Feedback of %1").arg(id);
    return r;
}

QList<ProductionLogView::Row> fourLogRuns()
{
    return {logRow(QStringLiteral("A"), QStringLiteral("beta"), QStringLiteral("L1"), 2),
            logRow(QStringLiteral("B"), QStringLiteral("Alpha"), QStringLiteral("L2"), 0),
            logRow(QStringLiteral("C"), QStringLiteral("alpha"), QStringLiteral("L3"), 1),
            logRow(QStringLiteral("D"), QStringLiteral("Alpha"), QStringLiteral("L4"), 0)};
}

QStringList logHeaders()
{
    return {QStringLiteral("Produced At"), QStringLiteral("Lot"),      QStringLiteral("Batch ID"),
            QStringLiteral("Recipe"),      QStringLiteral("Version"),  QStringLiteral("Batch kg"),
            QStringLiteral("Operator"),    QStringLiteral("Feedback")};
}

QString shownLogIds(const ProductionLogTableModel &model)
{
    QString ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids += model.rowAt(r).batchId;
    return ids;
}

} // namespace

class TestProductionLogTableModel : public QObject
{
    Q_OBJECT
private slots:
    void cellsAreAnsweredFromTheRows();
    void sortOrders_data();
    void sortOrders();
    void equalCellsKeepTheOrderOfTheLastSort();
    void selectionFollowsItsRowThroughASort();
};

void TestProductionLogTableModel::cellsAreAnsweredFromTheRows()
{
    ProductionLogTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setHeaders(logHeaders());
    model.setRows(fourLogRuns());
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 8);
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Batch kg"));

    QCOMPARE(model.index(1, ProductionLogTableModel::RecipeColumn).data().toString(), QStringLiteral("Alpha"));
    QCOMPARE(model.index(0, ProductionLogTableModel::FeedbackColumn).data().toString(), QStringLiteral("measured"));
    // The weight alone is right-aligned; the feedback cell alone explains itself.
    for (int c = 0; c < model.columnCount(); ++c) {
        const QModelIndex cell = model.index(2, c);
        const bool weight = c == ProductionLogTableModel::BatchKgColumn;
        QCOMPARE(cell.data(Qt::TextAlignmentRole).isValid(), weight);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                 c == ProductionLogTableModel::FeedbackColumn ? QStringLiteral("Feedback of C") : QString());
        QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
        QVERIFY(cell.flags() & Qt::ItemIsSelectable);
    }
    QCOMPARE(Qt::Alignment(model.index(0, ProductionLogTableModel::BatchKgColumn).data(Qt::TextAlignmentRole).toInt()),
             Qt::AlignRight | Qt::AlignVCenter);

    // New titles of the same columns (a language change) keep the rows.
    QStringList german = logHeaders();
    german[ProductionLogTableModel::RecipeColumn] = QStringLiteral("Rezept");
    model.setHeaders(german);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.headerData(ProductionLogTableModel::RecipeColumn, Qt::Horizontal).toString(),
             QStringLiteral("Rezept"));
}

void TestProductionLogTableModel::sortOrders_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("ids");
    // Capitals first (code unit order); the two "Alpha" runs keep the order they came in.
    QTest::addRow("recipe ascending") << int(ProductionLogTableModel::RecipeColumn) << Qt::AscendingOrder
                                      << QStringLiteral("BDCA");
    QTest::addRow("recipe descending") << int(ProductionLogTableModel::RecipeColumn) << Qt::DescendingOrder
                                       << QStringLiteral("ACBD");
    // By status number (none, notes, measured), not by the feedback text.
    QTest::addRow("feedback ascending") << int(ProductionLogTableModel::FeedbackColumn) << Qt::AscendingOrder
                                        << QStringLiteral("BDCA");
    QTest::addRow("feedback descending") << int(ProductionLogTableModel::FeedbackColumn) << Qt::DescendingOrder
                                         << QStringLiteral("ACBD");
    QTest::addRow("lot descending") << int(ProductionLogTableModel::LotColumn) << Qt::DescendingOrder
                                    << QStringLiteral("DCBA");
    QTest::addRow("no column") << -1 << Qt::AscendingOrder << QStringLiteral("ABCD");
    QTest::addRow("past the last column") << 8 << Qt::AscendingOrder << QStringLiteral("ABCD");
}

void TestProductionLogTableModel::sortOrders()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, ids);
    ProductionLogTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setHeaders(logHeaders());
    model.setRows(fourLogRuns());
    model.sort(column, order);
    QCOMPARE(shownLogIds(model), ids);
    // The cells moved with their rows.
    for (int r = 0; r < model.rowCount(); ++r)
        QCOMPARE(model.index(r, ProductionLogTableModel::LotColumn).data().toString(),
                 fourLogRuns().at(ids.at(r).unicode() - 'A').cells.at(ProductionLogTableModel::LotColumn));
}

void TestProductionLogTableModel::equalCellsKeepTheOrderOfTheLastSort()
{
    ProductionLogTableModel model;
    model.setHeaders(logHeaders());
    model.setRows(fourLogRuns());
    // D before B by lot; the recipe sort then leaves the two "Alpha" runs in that order.
    model.sort(ProductionLogTableModel::LotColumn, Qt::DescendingOrder);
    model.sort(ProductionLogTableModel::RecipeColumn, Qt::AscendingOrder);
    QCOMPARE(shownLogIds(model), QStringLiteral("DBCA"));
}

void TestProductionLogTableModel::selectionFollowsItsRowThroughASort()
{
    ProductionLogTableModel model;
    model.setHeaders(logHeaders());
    model.setRows(fourLogRuns());
    QItemSelectionModel selection(&model);
    selection.setCurrentIndex(model.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(model.rowAt(2).batchId, QStringLiteral("C"));

    model.sort(ProductionLogTableModel::LotColumn, Qt::DescendingOrder);
    QCOMPARE(selection.currentIndex().row(), 1);
    QCOMPARE(model.rowAt(selection.currentIndex().row()).batchId, QStringLiteral("C"));
    const QModelIndexList selected = selection.selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 1);
}

QTEST_MAIN(TestProductionLogTableModel)
#include "TestProductionLogTableModel.moc"
