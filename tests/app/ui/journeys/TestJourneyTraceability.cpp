#include "app/ui/MainWindow.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/PdfText.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>

using namespace JourneyStock;

namespace {

/** Every text a person can read on `page`: labels, buttons, combo entries, table cells and headers. */
QStringList textsOn(QWidget *page)
{
    QStringList texts;
    for (QLabel *label : page->findChildren<QLabel *>())
        texts << label->text();
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>())
        texts << button->text();
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!model)
            continue;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                texts << model->index(row, column).data().toString()
                      << model->index(row, column).data(Qt::ToolTipRole).toString();
            }
        }
    }
    return texts;
}

} // namespace

/*
 * A producer traces a batch back to its raw materials: fishmeal from the
 * supplier's lot F-7731 and from a delivery nobody numbered. The production
 * record and the lot certificate name both, and no screen of the batches, the
 * log or the overview shows the program's own keys.
 */
class TestJourneyTraceability : public QObject
{
    Q_OBJECT
private slots:
    void recordsNameTheLotsUsed();
};

void TestJourneyTraceability::recordsNameTheLotsUsed()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);
    AppSession *session = journey.session();
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const double fishmealPerKg = gramsPerKgOf(showcase, QStringLiteral("lt94_fishmeal"));
    // F-7731 expires first and holds half of what the batch takes; the rest comes from the unnumbered lot.
    const double used = 4.0 * fishmealPerKg;
    QString failure;
    QVERIFY2(stockForRecipe(journey, showcase, 4.0, QStringLiteral("lt94_fishmeal"),
                            [used](InventoryLotManagerDialog *lots) {
                                lots->createLotFrom(
                                    receivedLot(lots, used / 2.0, 0.0115, QStringLiteral("F-7731"), QStringLiteral("Mill"), 60));
                                lots->createLotFrom(receivedLot(lots, 2000, 0.013, QString(), QStringLiteral("Mill"), 150));
                            },
                            &failure),
             qPrintable(failure));
    const QString fishmealName = session->catalog().at(catalogIndexOf(*session, QStringLiteral("lt94_fishmeal"))).name;
    const QString unnumbered = QStringLiteral("%1 lot received %2").arg(fishmealName, QDate::currentDate().toString(Qt::ISODate));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) reads the sheet's and the certificate's text");

    // The sheet for the bench, printed from the plan before the batch is made: its size and the lots it will draw.
    QVERIFY2(planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 4.0, &failure), qPrintable(failure));
    journey.answer(QStringLiteral("Export"));
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(window->batchesTab()->findChild<QPushButton *>(QStringLiteral("batchProductionSheetButton")),
                      Qt::LeftButton);
    const QString sheetPath = waitForExport(AppDataPaths::exportsProductionDir(), QStringLiteral("pdf"));
    QVERIFY(!sheetPath.isEmpty());
    const QString sheet = TestSupport::pdfText(pdftotext, sheetPath);
    QVERIFY2(sheet.contains(QStringLiteral("Batch size: 4.00 kg")) && sheet.contains(QStringLiteral("F-7731"))
                 && sheet.contains(fishmealName) && !sheet.contains(QStringLiteral("lt94_fishmeal")),
             qPrintable(sheet));
    // The unnumbered lot is named as a person knows it, its name wrapped in its cell.
    const QString read = TestSupport::pdfText(pdftotext, sheetPath, false).simplified();
    QVERIFY2(read.contains(unnumbered) && !read.contains(QStringLiteral("ilot.")), qPrintable(read));

    QVERIFY2(commitBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 4.0, &failure), qPrintable(failure));
    const QString expectedLine = QStringLiteral("%1: F-7731, %2").arg(fishmealName, unnumbered);

    // The production log's detail of the run.
    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *table = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(JourneyWindow::waitFor([table] { return table->model()->rowCount() == 1; }));
    table->selectRow(0);
    auto *lots = log->findChild<QLabel *>(QStringLiteral("productionLogLotsDetail"));
    QVERIFY(lots);
    QVERIFY2(lots->isVisible() && lots->text().contains(expectedLine), qPrintable(lots->text()));

    // What a person reads on the batches, log and overview tabs holds no key of the program's own.
    const QRegularExpression key(QStringLiteral("\\b[a-z]+_[a-z_]+\\b|ilot\\."));
    for (const int tab : {int(MainWindow::BatchesTab), int(MainWindow::ProductionLogTab), int(MainWindow::OverviewTab)}) {
        QWidget *page = journey.openTab(tab);
        if (tab == MainWindow::ProductionLogTab)
            table->selectRow(0);
        const QStringList texts = textsOn(page);
        // The walk reads what is on screen: each of these tabs names the batch's recipe.
        QVERIFY2(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Elite Balanced Fishmeal")),
                 qPrintable(QStringLiteral("tab %1").arg(tab)));
        for (const QString &text : texts)
            QVERIFY2(!key.match(text).hasMatch(), qPrintable(QStringLiteral("tab %1 shows: %2").arg(tab).arg(text)));
    }

    // A second start, in a wide window, reads the lots back with the record.
    journey.restart(1920, 1080);
    log = journey.openTab(MainWindow::ProductionLogTab);
    table = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(JourneyWindow::waitFor([table] { return table->model()->rowCount() == 1; }));
    table->selectRow(0);
    // The columns take the wide window's room: none of it is left empty beside a cut recipe name.
    QHeaderView *header = table->horizontalHeader();
    QVERIFY2(JourneyWindow::waitFor([header, table] { return header->length() >= table->viewport()->width(); }),
             qPrintable(QStringLiteral("%1 px of columns in %2 px").arg(header->length()).arg(table->viewport()->width())));
    QVERIFY2(log->findChild<QLabel *>(QStringLiteral("productionLogLotsDetail"))->text().contains(expectedLine),
             qPrintable(log->findChild<QLabel *>(QStringLiteral("productionLogLotsDetail"))->text()));

    // The lot certificate, as a PDF reader shows it.
    QAction *certificate =
        menuAction(log->findChild<QPushButton *>(QStringLiteral("productionLogExport")), QStringLiteral("Export Lot Certificate"));
    QVERIFY(certificate);
    journey.answer(QStringLiteral("Export"));
    journey.answer(QStringLiteral("OK"));
    certificate->trigger();
    const QString pdfPath = waitForExport(AppDataPaths::exportsReportsDir(), QStringLiteral("pdf"));
    QVERIFY(!pdfPath.isEmpty());
    const QString text = TestSupport::pdfText(pdftotext, pdfPath);
    QVERIFY2(text.contains(QStringLiteral("Raw material lots")) && text.contains(QStringLiteral("F-7731"))
                 && text.contains(unnumbered),
             qPrintable(text));
}

QTEST_MAIN(TestJourneyTraceability)
#include "TestJourneyTraceability.moc"
