#include "production/ProductionObservationCodes.h"
#include "support/StandInTranslation.h"
#include "ui/production/ProductionLogTableModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QtTest>

#include <memory>

namespace {

// Recipe, lot and feedback (0 none, 1 process notes, 2 structured) of one run; every run of the fixture at one time.
ProductionRecord logRun(const QString &id, const QString &recipe, const QString &lot, int feedbackStatus)
{
    ProductionRecord r;
    r.batchId = id;
    r.recipeName = recipe;
    r.lotId = lot;
    r.recipeVersion = 1;
    r.batchKg = 2.0;
    r.operatorName = QStringLiteral("Sam");
    r.producedAtUtc = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
    // Status 0 takes neither branch and leaves the observations at their defaults. Notes alone
    // make status 1; a single structured outcome is enough for status 2.
    if (feedbackStatus == 1) {
        r.hasProcessObservations = true;
        r.processObservations.notes = QStringLiteral("cracked in the boil");
    } else if (feedbackStatus == 2) {
        r.hasProcessObservations = true;
        r.processObservations.shelfOutcomeId = QStringLiteral("acceptable");
    }
    return r;
}

// The IDs run from A to D in list order, so a letter minus 'A' is the run's index here;
// sortOrders() relies on that. B and D tie on recipe and on feedback, which lets the sorts show
// what happens to equal cells.
QList<ProductionRecord> fourRuns()
{
    return {logRun(QStringLiteral("A"), QStringLiteral("beta"), QStringLiteral("L1"), 2),
            logRun(QStringLiteral("B"), QStringLiteral("Alpha"), QStringLiteral("L2"), 0),
            logRun(QStringLiteral("C"), QStringLiteral("alpha"), QStringLiteral("L3"), 1),
            logRun(QStringLiteral("D"), QStringLiteral("Alpha"), QStringLiteral("L4"), 0)};
}

ProductionLogView::Table fourLogRuns()
{
    return ProductionLogView::Table(fourRuns(), {});
}

// A title's place in the list is its column number: "Batch kg" stands at 5, and the eight titles
// match the column count of 8.
QStringList logHeaders()
{
    return {QStringLiteral("Produced At"), QStringLiteral("Lot"),      QStringLiteral("Batch ID"),
            QStringLiteral("Recipe"),      QStringLiteral("Version"),  QStringLiteral("Batch kg"),
            QStringLiteral("Operator"),    QStringLiteral("Feedback")};
}

// Joins the batch IDs from the top row down. With one letter per ID, the character at position r
// names the run in row r.
QString shownLogIds(const ProductionLogTableModel &model)
{
    QString ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids += model.recordAt(r).batchId;
    return ids;
}

} // namespace

class TestProductionLogTableModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cellsAreAnsweredFromTheRows();
    void sortOrders_data();
    void sortOrders();
    void equalCellsKeepTheOrderOfTheLastSort();
    void selectionFollowsItsRowThroughASort();

private:
    // Held by the object rather than by one test, because the words must outlast initTestCase()
    // and serve each test after it.
    std::unique_ptr<TestSupport::ScopedStandInTranslation> m_words;
};

void TestProductionLogTableModel::initTestCase()
{
    // Feedback words whose alphabetical order is not the status order, as another language may
    // give them: "measured" (structured) < "none" < "notes".
    m_words = std::make_unique<TestSupport::ScopedStandInTranslation>(
        "ProductionFeedbackStatus", QHash<QByteArray, QString>{{"No feedback", QStringLiteral("none")},
                                                               {"Process notes", QStringLiteral("notes")},
                                                               {"Structured feedback", QStringLiteral("measured")}});
    QCOMPARE(feedbackStatusText(2), QStringLiteral("measured"));
}

void TestProductionLogTableModel::cleanupTestCase()
{
    m_words.reset();
}

void TestProductionLogTableModel::cellsAreAnsweredFromTheRows()
{
    ProductionLogTableModel model;
    // The tester watches the model through its signals and reports a broken model contract as a
    // test failure, so it must be attached before the titles and rows are set.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setHeaders(logHeaders());
    model.setTable(fourLogRuns());
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 8);
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Batch kg"));

    // The expected texts are formatted, not raw: version 1 reads "v1" and 2.0 kg reads "2.00".
    QCOMPARE(model.index(1, ProductionLogTableModel::RecipeColumn).data().toString(), QStringLiteral("Alpha"));
    QCOMPARE(model.index(0, ProductionLogTableModel::FeedbackColumn).data().toString(), QStringLiteral("measured"));
    QCOMPARE(model.index(2, ProductionLogTableModel::LotColumn).data().toString(), QStringLiteral("L3"));
    QCOMPARE(model.index(2, ProductionLogTableModel::VersionColumn).data().toString(), QStringLiteral("v1"));
    QCOMPARE(model.index(2, ProductionLogTableModel::BatchKgColumn).data().toString(), QStringLiteral("2.00"));
    QCOMPARE(model.cellText(2, ProductionLogTableModel::RecipeColumn), QStringLiteral("alpha"));
    // The weight alone is right-aligned; the feedback cell alone explains itself.
    for (int c = 0; c < model.columnCount(); ++c) {
        // Row 2 is run C, whose status is 1 (notes only), hence the tooltip about a missing
        // structured outcome.
        const QModelIndex cell = model.index(2, c);
        const bool weight = c == ProductionLogTableModel::BatchKgColumn;
        // Other columns must answer with an invalid value, not with a default alignment, so that
        // the view applies its own.
        QCOMPARE(cell.data(Qt::TextAlignmentRole).isValid(), weight);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                 c == ProductionLogTableModel::FeedbackColumn
                     ? QStringLiteral("Process observations are recorded, but no structured production outcome has been added.")
                     : QString());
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
    // Descending is not the ascending list read backwards, which would be "ACDB". The comparison
    // is turned round, but the tied runs B and D still keep their incoming order.
    QTest::addRow("recipe descending") << int(ProductionLogTableModel::RecipeColumn) << Qt::DescendingOrder
                                       << QStringLiteral("ACBD");
    // By status number (none, notes, measured), not by the feedback text.
    QTest::addRow("feedback ascending") << int(ProductionLogTableModel::FeedbackColumn) << Qt::AscendingOrder
                                        << QStringLiteral("BDCA");
    QTest::addRow("feedback descending") << int(ProductionLogTableModel::FeedbackColumn) << Qt::DescendingOrder
                                         << QStringLiteral("ACBD");
    QTest::addRow("lot descending") << int(ProductionLogTableModel::LotColumn) << Qt::DescendingOrder
                                    << QStringLiteral("DCBA");
    // A column outside 0 to 7 must leave the rows as they came, here on both sides of the range.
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
    model.setTable(fourLogRuns());
    // The tester is still attached, so the signals of the sort itself are checked too.
    model.sort(column, order);
    QCOMPARE(shownLogIds(model), ids);
    // The cells moved with their rows.
    for (int r = 0; r < model.rowCount(); ++r)
        QCOMPARE(model.index(r, ProductionLogTableModel::LotColumn).data().toString(),
                 fourRuns().at(ids.at(r).unicode() - 'A').lotId);
}

// On a fresh table the same recipe sort gives "BDCA". "DBCA" can only come from the earlier lot
// sort, so each sort must start from the shown order and be stable.
void TestProductionLogTableModel::equalCellsKeepTheOrderOfTheLastSort()
{
    ProductionLogTableModel model;
    model.setHeaders(logHeaders());
    model.setTable(fourLogRuns());
    // D before B by lot; the recipe sort then leaves the two "Alpha" runs in that order.
    model.sort(ProductionLogTableModel::LotColumn, Qt::DescendingOrder);
    model.sort(ProductionLogTableModel::RecipeColumn, Qt::AscendingOrder);
    QCOMPARE(shownLogIds(model), QStringLiteral("DBCA"));
}

void TestProductionLogTableModel::selectionFollowsItsRowThroughASort()
{
    ProductionLogTableModel model;
    model.setHeaders(logHeaders());
    model.setTable(fourLogRuns());
    QItemSelectionModel selection(&model);
    // Selects the whole of row 2, run C. The selection model holds persistent indexes, which stay
    // right only if the model moves them along when it sorts.
    selection.setCurrentIndex(model.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(model.recordAt(2).batchId, QStringLiteral("C"));

    model.sort(ProductionLogTableModel::LotColumn, Qt::DescendingOrder);
    // Lots descending give D, C, B, A, so run C goes from row 2 to row 1.
    QCOMPARE(selection.currentIndex().row(), 1);
    QCOMPARE(model.recordAt(selection.currentIndex().row()).batchId, QStringLiteral("C"));
    // selectedRows() lists a row only when all its columns are selected, so one entry at row 1
    // shows that the complete row moved and nothing stayed behind at row 2.
    const QModelIndexList selected = selection.selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 1);
}

QTEST_MAIN(TestProductionLogTableModel)
#include "TestProductionLogTableModel.moc"
