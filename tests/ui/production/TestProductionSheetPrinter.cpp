/*
 * Prints production sheets and checks what really lands on each page: literal text, page count,
 * order of sections, footer and page breaks. Three tests write a PDF through `printTo` and read it
 * back with poppler's pdftotext, one of them also with pdftoppm; where a tool is not found they
 * skip the checks that need it. The fourth takes the lines of each page straight from
 * `ProductionSheetBuilder::pageLines` and needs no external program. A bad page break shows only
 * at certain sheet lengths, so two tests sweep the number of ingredient rows through a range
 * instead of picking one.
 */
#include "analysis/character/RecipeCharacterTexts.h"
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

#include <utility>

namespace {

// The common starting sheet. Its name, notes and ingredient names hold `<`, `>` and `&`, which
// rich text would swallow or turn into entities unless the printer escapes them, and the name ends
// in two bait-type suffixes that the title must lose. The 60 lines are numbered from 0, so "Meal
// 59 <fine>" is the last.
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

// `markupSheet` with `rows` ingredient lines: its first, then "Meal 1" and on.
ProductionSheetContent sheetOfRows(int rows)
{
    ProductionSheetContent sheet = markupSheet();
    // The kept line is "Meal 0 <fine>", the only one with markup. With `rows` = 3 the sheet lists
    // "Meal 0 <fine>", "Meal 1" and "Meal 2", so the last name is "Meal " and `rows` - 1. A count
    // below 1 still leaves this one line.
    sheet.lines = sheet.lines.mid(0, 1);
    for (int i = 1; i < rows; ++i)
        sheet.lines.append({QStringLiteral("Meal %1").arg(i), QStringLiteral("dry"), 10.0, 25.0, QStringLiteral("g"), {}});
    return sheet;
}

// Prints `sheet` into a PDF at `path` on a page of `pageSize`.
void printTo(const QString &path, const QPageSize &pageSize, const ProductionSheetContent &sheet)
{
    // The printer is local to this function, so the PDF is finished and closed by the time a
    // caller opens it or hands it to an external tool.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(pageSize);
    printer.setPageOrientation(QPageLayout::Portrait);
    ProductionSheetBuilder::print(printer, sheet);
}

/**
 * The pages `text` is printed on, read from its first line through the lines that follow it
 * until the whole of it is read; empty when it is not printed whole.
 */
QList<int> pagesOf(const QList<QStringList> &pages, const QString &text)
{
    // The pages are flattened into one run of lines, each with its page number, so that a text can
    // be followed over a page break as easily as over a line break.
    QList<std::pair<int, QString>> lines;
    for (int page = 0; page < pages.size(); ++page)
        for (const QString &line : pages.at(page))
            lines.append({page, line});
    // Each line is tried as the start, so a line that merely begins like the text does not hide a
    // whole copy further on. For the text "a b c" with "a b" on page 0 and "c" on page 1, `read`
    // grows from "a b" to "a b c" and the result is {0, 1}.
    for (qsizetype first = 0; first < lines.size(); ++first) {
        QString read;
        QList<int> spanned;
        for (qsizetype i = first; i < lines.size(); ++i) {
            // A line the layout broke at a hyphen reads on without a space.
            const bool hyphenated = read.endsWith(QLatin1Char('-'));
            read += (read.isEmpty() || hyphenated ? QString() : QStringLiteral(" ")) + lines.at(i).second;
            // What is read so far must stay a prefix of the text; the first line that does not
            // continue it ends this attempt, and the search goes on from the line after `first`.
            if (!text.startsWith(read))
                break;
            // A page is noted once however many of its lines belong to the text. Lines come in
            // page order, so the result is ascending.
            if (!spanned.contains(lines.at(i).first))
                spanned << lines.at(i).first;
            if (read == text)
                return spanned;
        }
    }
    return {};
}

// Runs a program to its end and returns its standard output. `ok` turns false when the program
// cannot start, runs longer than 60 seconds, crashes or exits with a code other than 0. The output
// is returned in those cases too, so callers have to check `ok` before they judge the text.
QString run(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Qt Test runs each private slot as a test, except the `_data` one, which supplies the rows for
// the slot of the same name. The tests share no state: each builds its own sheets and its own
// printer or temporary directory.
class TestProductionSheetPrinter : public QObject
{
    Q_OBJECT

private slots:
    void printsLiterallyOnSeveralPages();
    void unusablePageStillPrints();
    void everyPageHoldsWorkAndTheFooter();
    void shortNotesAndTitlesAreNotCutByAPage_data();
    void shortNotesAndTitlesAreNotCutByAPage();
};

// Checks the print in two ways: the extracted text shows that characters and suffixes come out
// right, and the rendered images show that the sheet spans several pages of the right size.
void TestProductionSheetPrinter::printsLiterallyOnSeveralPages()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftoppm.isEmpty() || pdftotext.isEmpty())
        QSKIP("poppler-utils (pdftoppm, pdftotext) is not installed here");
    QTemporaryDir dir;
    // With QVN_SHOTS_DIR set, the PDF is written there and outlives the test; otherwise it goes
    // away with `dir`. The page images go into the temporary directory in either case, so the
    // listing further down finds only those of this run.
    const QString shots = qEnvironmentVariable("QVN_SHOTS_DIR");
    const QString pdf = QDir(shots.isEmpty() ? dir.path() : shots).filePath(QStringLiteral("production_sheet.pdf"));
    printTo(pdf, QPageSize(QPageSize::A4), markupSheet());

    bool ok = false;
    // `-layout` keeps the cells of a table row side by side as on the page, and `-` as the output
    // file sends the text to standard output, which is what `run` returns.
    const QString text = run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok);
    QVERIFY(ok);
    // Markup characters print as themselves, and both bait-type suffixes are gone from the title.
    QVERIFY2(text.contains(QStringLiteral("Tiger <Nut> & Co")), qPrintable(text.left(400)));
    QVERIFY(!text.contains(QStringLiteral("(popup)")));
    QVERIFY(!text.contains(QStringLiteral("&amp;")));
    // The last of the 60 rows is looked for, since a table cut off at the first page end would
    // still show the early ones.
    QVERIFY(text.contains(QStringLiteral("Meal 59 <fine>")));
    QVERIFY(text.contains(QStringLiteral("Check all measurements before production.")));

    // Sixty ingredient rows do not fit one page; every page renders.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // pdftoppm writes one PNG per page and adds the page number to the prefix, hence the
    // `page*.png` pattern below. A resolution of 40 dpi is enough to check page sizes and keeps
    // the rendering quick.
    run(pdftoppm, {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf, prefix}, &ok);
    QVERIFY(ok);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QVERIFY2(pages.size() >= 2, qPrintable(pages.join(QLatin1Char(' '))));
    for (const QString &page : pages) {
        // A null image means that the file could not be read as a picture. The two pixels of
        // tolerance below take up rounding of the page size.
        const QImage image(dir.filePath(page));
        QVERIFY(!image.isNull());
        // A4 portrait at 40 dpi: 331 x 468 pixels.
        QVERIFY(qAbs(image.width() - 331) <= 2 && qAbs(image.height() - 468) <= 2);
    }
}

// A page of 60 points is 60/72 inch, about 21 mm, wide. Printing on it must still give a PDF with
// readable text.
void TestProductionSheetPrinter::unusablePageStillPrints()
{
    // A page of 60 x 60 points leaves no usable rectangle: the document is laid out as A4.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tiny.pdf"));
    ProductionSheetContent sheet = markupSheet();
    // Without ingredient lines the sheet is down to its title, notes and footer, which is all this
    // test needs.
    sheet.lines.clear();
    printTo(pdf, QPageSize(QSizeF(60.0, 60.0), QPageSize::Point), sheet);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The signature is checked before the tool is looked for, so a machine without poppler still
    // proves that a PDF was written.
    QVERIFY(bytes.startsWith("%PDF-"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed here");
    bool ok = false;
    // The whole sentence has to be found in one piece: a line break between two of its words in
    // the extracted text makes the check fail.
    const QString text = run(pdftotext, {pdf, QStringLiteral("-")}, &ok);
    QVERIFY(ok);
    // Laid out A4-wide, the footer sentence stays on one line instead of a word per line.
    QVERIFY2(text.contains(QStringLiteral("Check all measurements before production.")), qPrintable(text));
}

// Prints 41 sheets, of 20 to 60 rows, and checks for each that the ingredients come first, that
// each page carries the footer along with something else, and that the last of several pages is
// not nearly empty.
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
        ProductionSheetContent sheet = sheetOfRows(rows);
        // Switches on the analysis section, so that there is something after the table whose
        // position can be compared with the ingredients.
        sheet.hasCharacter = true;
        sheet.primaryCharacter = QStringLiteral("Savoury fish");
        const QString pdf = dir.filePath(QStringLiteral("rows%1.pdf").arg(rows));
        printTo(pdf, QPageSize(QPageSize::A4), sheet);
        bool ok = false;
        const QString text = run(pdftotext, {pdf, QStringLiteral("-")}, &ok);
        QVERIFY(ok);
        // pdftotext ends each page with a form feed, so two pages come as "A\fB\f" and split into
        // "A", "B" and an empty rest. That rest is dropped, or it would count as a page without a
        // footer.
        QStringList pages = text.split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        QVERIFY(!pages.isEmpty());
        // The bench works from the ingredients: the table starts the first page, before any analysis.
        QVERIFY2(pages.first().contains(QStringLiteral("Meal 0 <fine>")), qPrintable(pages.first().left(300)));
        // `indexOf` gives -1 for a missing title, which is never greater than the other position,
        // so a sheet without the analysis fails as well. The last ingredient is "Meal 19" to "Meal
        // 59" here, two digits long, so it cannot be found inside the name of another row.
        const qsizetype character = text.indexOf(QStringLiteral("Recipe Character"));
        QVERIFY2(character > text.indexOf(QStringLiteral("Meal %1").arg(rows - 1)),
                 qPrintable(QStringLiteral("%1 rows: the analysis comes before the last ingredient").arg(rows)));
        for (int page = 0; page < pages.size(); ++page) {
            // Both closing sentences are taken out of a copy of the page; if only white space is
            // left, the page holds no part of the sheet itself.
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
            // Counted without the closing sentences and without empty lines, the last page needs
            // at least four lines. A sheet of one page is exempt, since it has no earlier page to
            // take a spill.
            const QStringList lines = last.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(lines.size() > 3, qPrintable(QStringLiteral("%1 rows: the last page holds only: %2")
                                                     .arg(rows)
                                                     .arg(lines.join(QStringLiteral(" | ")))));
        }
    }
}

// Each row names a section and the notes printed in it. The section travels as an int and is cast
// back to the enum in the test. The order of the notes matters: the first becomes the section's
// note, and the character section takes the second as its limit note.
void TestProductionSheetPrinter::shortNotesAndTitlesAreNotCutByAPage_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("notes");
    const QString twoSentences = QStringLiteral(
        "Hookbait behavior is a qualitative prediction based on available ingredient physics data. Hook weight, "
        "bait diameter and real-world water conditions are not modelled.");
    QTest::addRow("recipe character")
        << int(ProductionSheetSection::Character)
        << QStringList{RecipeCharacter::exportDisclaimer(), RecipeCharacter::catalogSnapshotNote()};
    // The longer first note takes up more lines than the one in the row above, which gives a page
    // end more places to fall inside it.
    QTest::addRow("recipe character, a longer note")
        << int(ProductionSheetSection::Character)
        << QStringList{RecipeCharacter::exportDisclaimer() + QLatin1Char(' ') + twoSentences,
                       RecipeCharacter::catalogSnapshotNote()};
    QTest::addRow("hookbait performance") << int(ProductionSheetSection::Hookbait) << QStringList{twoSentences};
    QTest::addRow("egg system") << int(ProductionSheetSection::EggSystem) << QStringList{twoSentences};
}

// Lays out 61 sheets for each data row and requires that all notes of the section share one page,
// that no page ends on a title and that no ingredient is lost or doubled when blocks move.
void TestProductionSheetPrinter::shortNotesAndTitlesAreNotCutByAPage()
{
    QFETCH(int, section);
    QFETCH(QStringList, notes);
    // These are compared with a page's whole last line, so a longer line that merely contains such
    // a title does not count.
    const QStringList titles{QStringLiteral("Summary"), QStringLiteral("Hookbait Performance"),
                             QStringLiteral("Recipe Character"), QStringLiteral("Egg system"), QStringLiteral("Notes:")};
    // One printer serves all the layouts, set up like the one in `printTo`: high resolution, PDF,
    // A4 portrait.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // As the ingredient list grows, the notes and the titles before them come to every place on the page.
    for (int rows = 10; rows <= 70; ++rows) {
        ProductionSheetContent sheet = sheetOfRows(rows);
        // More follows the section, as on a sheet of a recipe with eggs and notes: a cut at the sheet's
        // very end is mended by printing the sheet smaller.
        sheet.eggSystemLines = {QStringLiteral("Egg preparation"), QStringLiteral("Fresh eggs: 3.0")};
        sheet.notes = QStringLiteral("Boil for two minutes, then dry for three days on a rack.\n").repeated(30);
        // Only the section under test is filled in, with all its fields set so that it has its
        // rows above the note. The other sections stay out, which keeps the notes looked for below
        // unambiguous.
        switch (ProductionSheetSection(section)) {
        case ProductionSheetSection::Character:
            sheet.hasCharacter = true;
            sheet.primaryCharacter = QStringLiteral("Savoury fish");
            sheet.supportingCharacter = QStringLiteral("Sweet cream");
            sheet.accentCharacter = QStringLiteral("Spice");
            sheet.functionalContext = QStringLiteral("Attraction in cold water");
            sheet.characterClarity = QStringLiteral("Clear");
            sheet.characterComplexity = QStringLiteral("Layered");
            sheet.characterConfidence = QStringLiteral("Moderate");
            sheet.baseEvidenceCoverage = QStringLiteral("82%");
            sheet.sensoryEvidenceCoverage = QStringLiteral("64%");
            sheet.functionalEvidenceCoverage = QStringLiteral("40%");
            sheet.evidenceAndLimitations = QStringLiteral("Two ingredients lack sensory data");
            sheet.characterNote = notes.at(0);
            sheet.characterLimitNote = notes.at(1);
            break;
        case ProductionSheetSection::Hookbait:
            sheet.hasHookbait = true;
            sheet.hookbaitTypeLabel = QStringLiteral("Pop-up");
            sheet.relativeLiftSupport = QStringLiteral("Strong");
            sheet.buoyancyTendency = QStringLiteral("46%");
            sheet.physicsConfidence = QStringLiteral("Moderate");
            sheet.physicsEvidence = QStringLiteral("Explicit 4 · Estimated 2 · Missing 1");
            sheet.hookbaitNote = notes.at(0);
            break;
        case ProductionSheetSection::EggSystem:
            // Replaces the two egg lines set above for the other cases with three, and the note is
            // added to them.
            sheet.eggSystemLines = {QStringLiteral("Egg preparation"), QStringLiteral("Fresh eggs: 3.0"),
                                    QStringLiteral("Planned extra water: 40 ml")};
            sheet.eggSystemNote = notes.at(0);
            break;
        default:
            break;
        }
        const QList<QStringList> pages = ProductionSheetBuilder::pageLines(printer, sheet);
        const QString where = QStringLiteral("%1 rows, %2 pages").arg(rows).arg(pages.size());
        // Gathers the pages of all the notes together. If the first note is on page 0 and the
        // second runs over pages 0 and 1, the list is {0, 1} and the check for a single page
        // fails, as it does when two whole notes stand on different pages.
        QList<int> notePages;
        for (const QString &note : notes) {
            const QList<int> spanned = pagesOf(pages, note);
            QVERIFY2(!spanned.isEmpty(), qPrintable(where + QStringLiteral(": a note is not printed whole: ") + note));
            for (int page : spanned)
                if (!notePages.contains(page))
                    notePages << page;
        }
        QStringList printed;
        for (int page = 0; page < pages.size(); ++page) {
            QVERIFY2(!pages.at(page).isEmpty(), qPrintable(where + QStringLiteral(": an empty page")));
            // The check above for an empty page has to come first, because `last()` needs at least
            // one line. A title in this place would be parted from the content it announces.
            const QString &pageEnd = pages.at(page).last();
            QVERIFY2(!titles.contains(pageEnd),
                     qPrintable(where + QStringLiteral(": page %1 ends on the title %2").arg(page + 1).arg(pageEnd)));
            // Joined into one list for the count of ingredients below. That count compares whole
            // lines, so "Meal 1" is not found in "Meal 10"; it starts at 1 because the line
            // numbered 0 is printed with its "<fine>" ending.
            printed << pages.at(page);
        }
        // The list has at least one entry here, since each note was found on some page, so
        // `first()` and `last()` in the message are valid.
        QVERIFY2(notePages.size() == 1, qPrintable(where + QStringLiteral(": the notes run from page %1 to page %2")
                                                               .arg(notePages.first() + 1)
                                                               .arg(notePages.last() + 1)));
        // Moved, not lost: every ingredient is printed once.
        for (int i = 1; i < rows; ++i)
            QCOMPARE(printed.count(QStringLiteral("Meal %1").arg(i)), 1);
    }
}

QTEST_MAIN(TestProductionSheetPrinter)
#include "TestProductionSheetPrinter.moc"
