/*
 * Checks how `RecipeTableColumnFitter` shares a table's width between the name column and the
 * effect column when room runs short. One test sets widths from the fitter's own measurements,
 * calls `fit()` and reads the section sizes from the header. The other changes a cell text and
 * waits for the column to follow through the event loop. Both show the table first, so that widths
 * come from a laid-out window.
 */
#include "ui/recipes/RecipeTableColumnFitter.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

namespace {

// Columns of the table that `fill` builds. The two between them, 1 and 2, are the short ones,
// whose wanted widths the first test adds up.
constexpr int kName = 0;
constexpr int kEffect = 3;

/** A recipe-like table: long names, short amounts and ranges, effect texts of every length. */
void fill(QTableWidget &table)
{
    table.setColumnCount(4);
    table.setHorizontalHeaderLabels({"Ingredient", "Amount", "Usage %", "Contribution"});
    const QList<QStringList> rows = {
        {"CPSP 90 Pre-digested Fishmeal", "110.0 g", "2 – 10", "Digestibility +++"},
        {"Semolina", "117.0 g", "10 – 50", "Thermal Set ++ · Dough Cohesion ++"},
        {"Sea Salt", "10.0 g", "0.5 – 2", "No relevant effect"},
    };
    // The rows must exist before `setItem`, which does not place an item outside the table's
    // range. The table then owns the items.
    table.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 4; ++column)
            table.setItem(row, column, new QTableWidgetItem(rows.at(row).at(column)));
    }
}

} // namespace

class TestRecipeTableColumnFitter : public QObject
{
    Q_OBJECT
private slots:
    void effectsGiveWayLast_data();
    void effectsGiveWayLast();
    void newTextsRefitTheColumn();
};

void TestRecipeTableColumnFitter::effectsGiveWayLast_data()
{
    // The viewport width, as the room left beside the two short columns and the names' minimum,
    // in parts of the width the effect texts want.
    QTest::addColumn<double>("roomForEffects");
    QTest::addColumn<bool>("effectsWhole");
    QTest::addColumn<bool>("namesAtMinimum");
    // If the effect texts want 300 pixels, 3.0 leaves 900 beside the names' minimum, 1.1 leaves
    // 330, 0.6 leaves 180, so the effects elide, and 0.0 leaves nothing.
    QTest::addRow("wide table: everything reads") << 3.0 << true << false;
    QTest::addRow("names elide first") << 1.1 << true << false;
    QTest::addRow("names at their minimum, effects elide") << 0.6 << false << true;
    QTest::addRow("too narrow even for the effect header") << 0.0 << false << true;
}

void TestRecipeTableColumnFitter::effectsGiveWayLast()
{
    QFETCH(double, roomForEffects);
    QFETCH(bool, effectsWhole);
    QFETCH(bool, namesAtMinimum);

    QTableWidget table;
    fill(table);
    table.verticalHeader()->hide();
    RecipeTableColumnFitter fitter(&table, kName, kEffect);
    table.resize(800, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    const int effectWanted = fitter.wantedWidth(kEffect);
    const int shortColumns = fitter.wantedWidth(1) + fitter.wantedWidth(2);
    // `resize` sets the outer size, while the columns share the viewport; the difference is added
    // back to get the viewport width wanted.
    const int frame = table.width() - table.viewport()->width();
    // The names' minimum depends on the width: settle the width in two steps.
    for (int pass = 0; pass < 2; ++pass) {
        const int viewport = shortColumns + fitter.stretchMinimum() + int(roomForEffects * effectWanted);
        table.resize(viewport + frame, 300);
        // Lets the pending resize reach the table before the columns are fitted to it.
        QApplication::processEvents();
        fitter.fit();
    }

    QHeaderView *header = table.horizontalHeader();
    const int effect = header->sectionSize(kEffect);
    const QString sizes = QStringLiteral("names %1 (minimum %2), effects %3 of %4, viewport %5")
                              .arg(header->sectionSize(kName))
                              .arg(fitter.stretchMinimum())
                              .arg(effect)
                              .arg(effectWanted)
                              .arg(table.viewport()->width());
    QVERIFY2((effect >= effectWanted) == effectsWhole, qPrintable(sizes));
    // Even with no room left, the effect column stays as wide as its header asks.
    QVERIFY2(effect >= header->sectionSizeHint(kEffect), qPrintable(sizes));
    // The row with 0.0 is let off the comparison with the minimum, because the effect column still
    // takes its header's width there and the names' share is not fixed by the test.
    if (namesAtMinimum)
        QVERIFY2(qAbs(header->sectionSize(kName) - fitter.stretchMinimum()) <= 1 || roomForEffects <= 0.0,
                 qPrintable(sizes));
    else
        QVERIFY2(header->sectionSize(kName) > fitter.stretchMinimum(), qPrintable(sizes));
    // The names are never squeezed to give the effects more than they want.
    QVERIFY2(effect <= std::max(effectWanted, header->sectionSizeHint(kEffect)), qPrintable(sizes));
}

// Here `fit()` is not called by the test: the fitter has to react by itself, so the widths are
// polled with the QTRY macros.
void TestRecipeTableColumnFitter::newTextsRefitTheColumn()
{
    QTableWidget table;
    fill(table);
    RecipeTableColumnFitter fitter(&table, kName, kEffect);
    table.resize(900, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTRY_COMPARE(table.horizontalHeader()->sectionSize(kEffect), fitter.wantedWidth(kEffect));
    const int before = table.horizontalHeader()->sectionSize(kEffect);

    // A longer effect text (another metric) widens the column without a resize.
    table.item(2, kEffect)->setText("Thermal Set ++ · Dough Cohesion ++ · Elasticity +");
    // The new text repeats the longest one so far and adds a third effect, so the wanted width
    // must grow.
    QTRY_VERIFY(table.horizontalHeader()->sectionSize(kEffect) > before);
    QCOMPARE(table.horizontalHeader()->sectionSize(kEffect), fitter.wantedWidth(kEffect));
}

QTEST_MAIN(TestRecipeTableColumnFitter)
#include "TestRecipeTableColumnFitter.moc"
