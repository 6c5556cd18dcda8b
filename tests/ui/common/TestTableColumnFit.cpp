#include "ui/common/TableColumnFit.h"

#include <QHeaderView>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

class TestTableColumnFit : public QObject
{
    Q_OBJECT

private slots:
    // A history of years is fitted to the rows a screen of it shows: a wide value further down
    // (a row of the past the user has not scrolled to) leaves the column as its shown rows need.
    void columnsFollowTheRowsAScreenShows_data()
    {
        QTest::addColumn<bool>("onTheFirstScreen");
        QTest::addRow("a wide value in view widens its column") << true;
        QTest::addRow("a wide value past the first screen leaves it") << false;
    }
    void columnsFollowTheRowsAScreenShows()
    {
        QFETCH(bool, onTheFirstScreen);
        QTableView table;
        table.verticalHeader()->setDefaultSectionSize(24);
        const int screenRows = table.screen()->availableGeometry().height() / 24 + 1;
        // Far fewer rows than Qt reads by default (1,000), far more than a screen shows.
        const int rows = screenRows + 200;
        QStandardItemModel model(rows, 2);
        for (int r = 0; r < rows; ++r) {
            model.setItem(r, 0, new QStandardItem(QStringLiteral("Recipe %1").arg(r)));
            model.setItem(r, 1, new QStandardItem(QStringLiteral("1.5")));
        }
        const QString wide = QStringLiteral("a value far wider than every other value of its column");
        const int wideRow = onTheFirstScreen ? 3 : screenRows + 100;
        model.item(wideRow, 1)->setText(wide);
        table.setModel(&model);
        table.resize(400, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        fitColumnsToShownRows(&table, {40, 40}, 0);

        const int wideText = table.fontMetrics().horizontalAdvance(wide);
        const int width = table.horizontalHeader()->sectionSize(1);
        if (onTheFirstScreen)
            QVERIFY2(width >= wideText, qPrintable(QStringLiteral("width %1, the text %2").arg(width).arg(wideText)));
        else
            QVERIFY2(width < wideText, qPrintable(QStringLiteral("width %1, the text %2").arg(width).arg(wideText)));
        QCOMPARE(table.horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    }
};

QTEST_MAIN(TestTableColumnFit)
#include "TestTableColumnFit.moc"
