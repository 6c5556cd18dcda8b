#include "production/ProductionSheetContent.h"
#include "ui/production/ProductionSheetPrinter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ProductionSheetContent markupSheet()
{
    ProductionSheetContent sheet;
    sheet.recipeName = QStringLiteral("Tiger <Nut> & Co (popup) (WAFTER)");
    sheet.versionLine = QStringLiteral("v2 • Draft");
    sheet.generatedAt = QStringLiteral("2026-05-01 08:30");
    sheet.batchKg = 2.5;
    sheet.totalDryMixG = 2500.0;
    sheet.notes = QStringLiteral("Salt < 2 % & sugar\nRoll at 16 mm.");
    for (int i = 0; i < 60; ++i)
        sheet.lines.append({QStringLiteral("Meal %1 <fine>").arg(i), QStringLiteral("dry"), 10.0, 25.0,
                            QStringLiteral("g"), {}});
    return sheet;
}

// Prints `sheet` into a PDF at `path` on a page of `pageSize`.
void printTo(const QString &path, const QPageSize &pageSize, const ProductionSheetContent &sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(pageSize);
    printer.setPageOrientation(QPageLayout::Portrait);
    ProductionSheetBuilder::print(printer, sheet);
}

QString run(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestProductionSheetPrinter : public QObject
{
    Q_OBJECT

private slots:
    void printsLiterallyOnSeveralPages();
    void unusablePageStillPrints();
    void everyPageHoldsWorkAndTheFooter();
};

void TestProductionSheetPrinter::printsLiterallyOnSeveralPages()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftoppm.isEmpty() || pdftotext.isEmpty())
        QSKIP("poppler-utils (pdftoppm, pdftotext) is not installed here");
    QTemporaryDir dir;
    const QString shots = qEnvironmentVariable("QVN_SHOTS_DIR");
    const QString pdf = QDir(shots.isEmpty() ? dir.path() : shots).filePath(QStringLiteral("production_sheet.pdf"));
    printTo(pdf, QPageSize(QPageSize::A4), markupSheet());

    bool ok = false;
    const QString text = run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok);
    QVERIFY(ok);
    // Markup characters print as themselves, and both bait-type suffixes are gone from the title.
    QVERIFY2(text.contains(QStringLiteral("Tiger <Nut> & Co")), qPrintable(text.left(400)));
    QVERIFY(!text.contains(QStringLiteral("(popup)")));
    QVERIFY(!text.contains(QStringLiteral("&amp;")));
    QVERIFY(text.contains(QStringLiteral("Meal 59 <fine>")));
    QVERIFY(text.contains(QStringLiteral("Check all measurements before production.")));

    // Sixty ingredient rows do not fit one page; every page renders.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(pdftoppm, {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf, prefix}, &ok);
    QVERIFY(ok);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QVERIFY2(pages.size() >= 2, qPrintable(pages.join(QLatin1Char(' '))));
    for (const QString &page : pages) {
        const QImage image(dir.filePath(page));
        QVERIFY(!image.isNull());
        // A4 portrait at 40 dpi: 331 x 468 pixels.
        QVERIFY(qAbs(image.width() - 331) <= 2 && qAbs(image.height() - 468) <= 2);
    }
}

void TestProductionSheetPrinter::unusablePageStillPrints()
{
    // A page of 60 x 60 points leaves no usable rectangle: the document is laid out as A4.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tiny.pdf"));
    ProductionSheetContent sheet = markupSheet();
    sheet.lines.clear();
    printTo(pdf, QPageSize(QSizeF(60.0, 60.0), QPageSize::Point), sheet);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return;
    bool ok = false;
    const QString text = run(pdftotext, {pdf, QStringLiteral("-")}, &ok);
    QVERIFY(ok);
    // Laid out A4-wide, the footer sentence stays on one line instead of a word per line.
    QVERIFY2(text.contains(QStringLiteral("Check all measurements before production.")), qPrintable(text));
}

void TestProductionSheetPrinter::everyPageHoldsWorkAndTheFooter()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed here");
    const QString footer = QStringLiteral("Check all measurements before production.");
    QTemporaryDir dir;
    // Where the last page ends depends on how many rows the sheet has: a footer printed after the
    // last table fell alone onto a page of its own for some of these counts.
    for (int rows = 20; rows <= 60; ++rows) {
        ProductionSheetContent sheet = markupSheet();
        sheet.lines = sheet.lines.mid(0, 1);
        for (int i = 1; i < rows; ++i)
            sheet.lines.append({QStringLiteral("Meal %1").arg(i), QStringLiteral("dry"), 10.0, 25.0, QStringLiteral("g"), {}});
        sheet.hasCharacter = true;
        sheet.primaryCharacter = QStringLiteral("Savoury fish");
        const QString pdf = dir.filePath(QStringLiteral("rows%1.pdf").arg(rows));
        printTo(pdf, QPageSize(QPageSize::A4), sheet);
        bool ok = false;
        const QString text = run(pdftotext, {pdf, QStringLiteral("-")}, &ok);
        QVERIFY(ok);
        QStringList pages = text.split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        QVERIFY(!pages.isEmpty());
        // The bench works from the ingredients: the table starts the first page, before any analysis.
        QVERIFY2(pages.first().contains(QStringLiteral("Meal 0 <fine>")), qPrintable(pages.first().left(300)));
        const qsizetype character = text.indexOf(QStringLiteral("Recipe Character"));
        QVERIFY2(character > text.indexOf(QStringLiteral("Meal %1").arg(rows - 1)),
                 qPrintable(QStringLiteral("%1 rows: the analysis comes before the last ingredient").arg(rows)));
        for (int page = 0; page < pages.size(); ++page) {
            QString work = pages.at(page);
            work.remove(footer).remove(QStringLiteral("Production sheet generated from Quorvane."));
            QVERIFY2(!work.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 rows: page %2 of %3 holds only the footer").arg(rows).arg(page + 1).arg(pages.size())));
            QVERIFY2(pages.at(page).contains(footer),
                     qPrintable(QStringLiteral("%1 rows: page %2 has no footer").arg(rows).arg(page + 1)));
        }
        // Nor does a last page carry a line or two of the sheet alone: a small spill is fitted onto the pages before.
        if (pages.size() > 1) {
            QString last = pages.last();
            last.remove(footer).remove(QStringLiteral("Production sheet generated from Quorvane."));
            const QStringList lines = last.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(lines.size() > 3, qPrintable(QStringLiteral("%1 rows: the last page holds only: %2")
                                                     .arg(rows)
                                                     .arg(lines.join(QStringLiteral(" | ")))));
        }
    }
}

QTEST_MAIN(TestProductionSheetPrinter)
#include "TestProductionSheetPrinter.moc"
