/*
 * Checks the CSV text, the .xlsx workbook and the JSON bytes that RecipeCompareExports makes from
 * a comparison of two recipes. Most ingredient tests pass recipe lines through dataOf(), which
 * gives real comparison rows with fixed names, costs and time, then compare the export with
 * literal text or with cells read back by XlsxSheetReader. The test of the dry total goes through
 * versionsData() instead, and the metric and character sections are filled by hand. Tests that
 * write files use a temporary folder of their own, so none depends on another having run first.
 */
#include "compare/IntelligentCompare.h"
#include "compare/RecipeCompareExports.h"
#include "compare/RecipeComparisonEngine.h"
#include "core/AppSettings.h"
#include "core/RecipeVersionSnapshot.h"
#include "support/Builders.h"
#include "support/NearCompare.h"
#include "support/XlsxSheetReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::recipeLine;

namespace {

// Sets a name, version 1 and the lines; all other fields keep their defaults, so a test that
// depends on one of them must set it itself.
RecipeVersionSnapshot entry(const QString &name, const QList<RecipeLine> &lines)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = name;
    snapshot.versionNumber = 1;
    snapshot.versionLabel = QStringLiteral("1");
    snapshot.items = lines;
    return snapshot;
}

// Runs the real row builder over the two line lists, so the exporters are tested with rows as the
// engine makes them. An empty list stands for a recipe without ingredients, which turns every line
// of the other side into an added or removed one.
RecipeCompareExportData dataOf(const QList<RecipeLine> &a, const QList<RecipeLine> &b, bool hide, bool percent)
{
    RecipeCompareExportData data;
    // These names differ from the snapshots' "A" and "B", so the heading "A: Spring (v1)" checked
    // in the workbook shows that the exporter reads these fields.
    data.recipeAName = QStringLiteral("Spring");
    data.recipeAVersion = QStringLiteral("1");
    data.recipeBName = QStringLiteral("Autumn");
    data.recipeBVersion = QStringLiteral("2");
    data.rows = buildCompareIngredientRows(entry(QStringLiteral("A"), a), entry(QStringLiteral("B"), b));
    data.hideIdentical = hide;
    data.showPercent = percent;
    // The workbook test expects B minus A, 3.0 - 2.5 = 0.5, in cell B14, so a change here must be
    // carried over there.
    data.costA = 2.5;
    data.costB = 3.0;
    // A fixed time keeps the "Generated: 2026-01-02 03:04" line the same on every run.
    data.generatedAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    return data;
}

} // namespace

// Qt Test runs the private slots; one whose name ends in _data fills the table that its partner
// then reads row by row. A new test has to be declared here as a private slot, or it is not run.
class TestRecipeCompareExports : public QObject
{
    Q_OBJECT

private slots:
    void csvEscape_data();
    void csvEscape();
    void ingredientCsv_data();
    void ingredientCsv();
    void metricSectionOnlyWhenCompared();
    void characterSection();
    void workbookOfIdenticalRecipes();
    void workbookRows_data();
    void workbookRows();
    void workbookTotalCountsEveryLine();
    void workbookKeepsOldFileOnFailure();
    void workbookOpensInLibreOffice();
    void intelligentJsonIsTheModelsJson();
};

void TestRecipeCompareExports::csvEscape_data()
{
    // QFETCH finds a column by its name and type, so both must match the test function, and each
    // row gives its values in the order of these columns.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addRow("comma") << QStringLiteral("a,b") << QStringLiteral("\"a,b\"");
    // Each inner quote is doubled and then the field is wrapped, so the result ends in three
    // quotes: the doubled one and the closing one.
    QTest::addRow("quote") << QStringLiteral("say \"hi\"") << QStringLiteral("\"say \"\"hi\"\"\"");
    QTest::addRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
    // A bare carriage return ends a row in spreadsheet readers, so it is quoted like a line feed.
    QTest::addRow("carriage return alone") << QStringLiteral("a\rb") << QStringLiteral("\"a\rb\"");
    QTest::addRow("plain") << QStringLiteral("Fish meal") << QStringLiteral("Fish meal");
    // A spreadsheet would evaluate a cell that starts with = or @, so an apostrophe goes in front.
    // Nothing in this text needs quoting, so no outer quotes appear.
    QTest::addRow("formula stays text") << QStringLiteral("=1+1") << QStringLiteral("'=1+1");
    QTest::addRow("at sign") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    // The apostrophe stands inside the outer quotes, so it has to be added before quoting. In
    // front of the finished field it would hide the opening quote from a CSV reader, which would
    // then split the text at its comma.
    QTest::addRow("formula with comma") << QStringLiteral("=HYPERLINK(\"x\",\"y\")")
                                        << QStringLiteral("\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"");
}

void TestRecipeCompareExports::csvEscape()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(RecipeCompareExports::csvEscape(text), field);
}

void TestRecipeCompareExports::ingredientCsv_data()
{
    QTest::addColumn<QList<RecipeLine>>("a");
    QTest::addColumn<QList<RecipeLine>>("b");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("csv");
    const QList<RecipeLine> fish = {recipeLine(QStringLiteral("fishmeal"), 300)};
    const QList<RecipeLine> fishKrill = {recipeLine(QStringLiteral("fishmeal"), 350), recipeLine(QStringLiteral("krill"), 50)};
    // Fishmeal goes from 300 to 350, so the percentage is 50 / 300 = 16.7. Krill is missing from
    // A: its A field is empty rather than 0.0, and with no base to divide by its percentage is
    // written as 0.0.
    QTest::addRow("with percent") << fish << fishKrill << true << true
                                  << QStringLiteral("Ingredient,Recipe A,Recipe B,Delta,Delta %\nfishmeal,300.0,350.0,50.0,"
                                                    "16.7\nkrill,,50.0,50.0,0.0\n");
    QTest::addRow("without percent") << fish << fishKrill << true << false
                                     << QStringLiteral("Ingredient,Recipe A,Recipe B,Delta\nfishmeal,300.0,350.0,50.0\n"
                                                       "krill,,50.0,50.0\n");
    // Hiding the only, unchanged row still leaves the header line, so the text is never empty
    // here.
    QTest::addRow("identical, hidden") << fish << fish << true << true
                                       << QStringLiteral("Ingredient,Recipe A,Recipe B,Delta,Delta %\n");
    // The mirror case: krill is missing from B, so the B field is empty and the delta is the whole
    // amount with a minus sign, 0 - 50 = -50.0.
    QTest::addRow("removed") << fishKrill << fish << false << false
                             << QStringLiteral("Ingredient,Recipe A,Recipe B,Delta\nfishmeal,350.0,300.0,-50.0\n"
                                               "krill,50.0,,-50.0\n");
    // Ingredient names pass through the same escaping as other text, so a name like a formula gets
    // its apostrophe here too.
    QTest::addRow("formula name") << QList<RecipeLine>{} << QList<RecipeLine>{recipeLine(QStringLiteral("=1+1"), 5)}
                                  << true << false
                                  << QStringLiteral("Ingredient,Recipe A,Recipe B,Delta\n'=1+1,,5.0,5.0\n");
    // The difference of 0.00004 disappears at one decimal and must read 0.0. The row is listed
    // because hiding is off.
    QTest::addRow("tiny delta") << QList<RecipeLine>{recipeLine(QStringLiteral("x"), 10)}
                                << QList<RecipeLine>{recipeLine(QStringLiteral("x"), 10.00004)} << false << false
                                << QStringLiteral("Ingredient,Recipe A,Recipe B,Delta\nx,10.0,10.0,0.0\n");
}

void TestRecipeCompareExports::ingredientCsv()
{
    QFETCH(QList<RecipeLine>, a);
    QFETCH(QList<RecipeLine>, b);
    QFETCH(bool, hide);
    QFETCH(bool, percent);
    QFETCH(QString, csv);
    QCOMPARE(RecipeCompareExports::csvText(dataOf(a, b, hide, percent)), csv);
}

// The section needs both a Compared state and the flag. Each condition is tested alone first, and
// the text must stay empty because the function appends to what the caller already has.
void TestRecipeCompareExports::metricSectionOnlyWhenCompared()
{
    InsightDeltaResult delta;
    delta.state = InsightDeltaState::Unavailable;
    QString csv;
    RecipeCompareExports::appendInsightDeltaCsv(csv, delta, true);
    QVERIFY(csv.isEmpty());
    delta.state = InsightDeltaState::Compared;
    InsightDeltaRow row;
    row.label = QStringLiteral("Hydration, total");
    row.valueA = 50.0;
    row.valueB = 52.5;
    row.difference = 2.5;
    row.decimals = 1;
    row.unitCode = QStringLiteral("pp");
    row.comparison = MetricComparison::informational(QStringLiteral("hydration"), 50.0, 52.5,
                                                     QStringLiteral("Hydration"), QString());
    // The copy keeps the numbers 50.0 and 52.5, but the expected line shows the texts, so for this
    // row the text fields must win over the values. It also keeps the comparison, which is why
    // both lines read "Informational".
    InsightDeltaRow text = row;
    text.label = QStringLiteral("Egg source mode");
    text.textA = QStringLiteral("None");
    text.textB = QStringLiteral("Fresh eggs");
    text.textDelta = QStringLiteral("\u2014");
    text.unitCode = QStringLiteral("text");
    delta.rows << row << text;
    RecipeCompareExports::appendInsightDeltaCsv(csv, delta, false);
    QVERIFY(csv.isEmpty());
    RecipeCompareExports::appendInsightDeltaCsv(csv, delta, true);
    // The section opens with a line feed, which leaves a blank line between it and the ingredient
    // table before it. The label with a comma is quoted.
    QCOMPARE(csv, QStringLiteral("\nMetric,Recipe A,Recipe B,B-A Delta,Result,Reason,Unit\n"
                                 "\"Hydration, total\",50.0,52.5,2.5,Informational,Informational metric,pp\n"
                                 "Egg source mode,None,Fresh eggs,\u2014,Informational,Informational metric,text\n"));
}

// A block as constructed is not available and adds nothing, even with the flag on.
void TestRecipeCompareExports::characterSection()
{
    RecipeCharacterCompareBlock block;
    QString csv;
    RecipeCompareExports::appendCharacterComparisonCsv(csv, block, true);
    QVERIFY(csv.isEmpty());
    block.available = true;
    block.title = QStringLiteral("Recipe Character Comparison");
    block.rows << CharacterCompareRow{QStringLiteral("Identity"), QStringLiteral("Fish"), QStringLiteral("Nut"), QString()};
    block.notes << QStringLiteral("Marine lane fell");
    block.disclaimer = QStringLiteral("Derived, not a quality score.");
    RecipeCompareExports::appendCharacterComparisonCsv(csv, block, true);
    // Notes and the disclaimer follow the rows as lines of their own, padded with empty fields to
    // the four columns of the header.
    QCOMPARE(csv, QStringLiteral("\nRecipe Character Comparison\nField,Left,Right,Note\nIdentity,Fish,Nut,\n"
                                 "Character change,Marine lane fell,,\nNote,\"Derived, not a quality score.\",,\n"));
}

// Covers the layout with no ingredient rows: the header stays in row 6, row 7 stays empty and the
// summary starts in row 8.
void TestRecipeCompareExports::workbookOfIdenticalRecipes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("same.xlsx"));
    const QList<RecipeLine> lines = {recipeLine(QStringLiteral("fishmeal"), 300)};
    const OperationStatus written = RecipeCompareExports::writeWorkbook(path, dataOf(lines, lines, true, true));
    QVERIFY2(written.ok, qPrintable(written.message));
    // A successful write must not leave its temporary file beside the workbook.
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
    XlsxSheetReader sheet;
    QVERIFY2(sheet.open(path), qPrintable(sheet.errorText()));
    QCOMPARE(sheet.cell(QStringLiteral("A1")), QStringLiteral("Recipe Comparison Report"));
    QCOMPARE(sheet.cell(QStringLiteral("A2")), QStringLiteral("Generated: 2026-01-02 03:04"));
    QCOMPARE(sheet.cell(QStringLiteral("A3")), QStringLiteral("A: Spring (v1)   vs   B: Autumn (v2)"));
    QCOMPARE(sheet.cell(QStringLiteral("E6")), QStringLiteral("Δ %"));
    QVERIFY(!sheet.hasCell(QStringLiteral("A7")));
    QCOMPARE(sheet.cell(QStringLiteral("A8")), QStringLiteral("Summary"));
    // The three figures under the summary heading must be true zeros: QCOMPARE on doubles is
    // relative, so against 0.0 it accepts no small remainder.
    QCOMPARE(sheet.number(QStringLiteral("B9")), 0.0);
    QCOMPARE(sheet.number(QStringLiteral("B10")), 0.0);
    QCOMPARE(sheet.number(QStringLiteral("B11")), 0.0);
    QVN_COMPARE_NEAR(sheet.number(QStringLiteral("B14")), 0.5, 1e-12);
    QCOMPARE(sheet.rowHeight(6), 22.0);
    QVERIFY(sheet.mergedRanges().contains(QStringLiteral("A1:F1")));
}

void TestRecipeCompareExports::workbookRows_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("header");
    QTest::addRow("with percent") << true << QStringLiteral("Δ %");
    QTest::addRow("without percent") << false << QStringLiteral("Status");
}

// With three rows in 7 to 9 and an empty row 10, the summary heading moves to row 11. Cell
// addresses below the header therefore depend on the number of rows listed.
void TestRecipeCompareExports::workbookRows()
{
    QFETCH(bool, percent);
    QFETCH(QString, header);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.xlsx"));
    // Each line is a separate case: "Gone" exists in A alone, "Zero" has a base of 0, and "=1+1"
    // has a name like a formula and a change too small to show.
    const QList<RecipeLine> a = {recipeLine(QStringLiteral("Gone"), 40), recipeLine(QStringLiteral("Zero"), 0),
                                 recipeLine(QStringLiteral("=1+1"), 10)};
    const QList<RecipeLine> b = {recipeLine(QStringLiteral("Zero"), 12), recipeLine(QStringLiteral("=1+1"), 10.00004)};
    const OperationStatus written = RecipeCompareExports::writeWorkbook(path, dataOf(a, b, false, percent));
    QVERIFY2(written.ok, qPrintable(written.message));
    XlsxSheetReader sheet;
    QVERIFY(sheet.open(path));
    QCOMPARE(sheet.cell(QStringLiteral("E6")), header);
    // Rows by name: "=1+1", "Gone", "Zero".
    QCOMPARE(sheet.cell(QStringLiteral("A7")), QStringLiteral("=1+1"));
    // The stored number itself must be 0, not just its display, so the 0.00004 has to be rounded
    // away before the cell is written.
    QCOMPARE(sheet.number(QStringLiteral("D7")), 0.0);
    QCOMPARE(sheet.cell(QStringLiteral("A8")), QStringLiteral("Gone"));
    // The workbook marks a missing side with a dash, where the CSV leaves the field empty.
    QCOMPARE(sheet.cell(QStringLiteral("C8")), QStringLiteral("-"));
    QCOMPARE(sheet.number(QStringLiteral("D8")), -40.0);
    // Column E says "removed" in both modes, so a removed line does not show a percentage of -100.
    QCOMPARE(sheet.cell(QStringLiteral("E8")), QStringLiteral("removed"));
    // From 0 to 12 there is no base for a percentage, so the cell holds a dash; without
    // percentages the same cell gives the status.
    QCOMPARE(sheet.cell(QStringLiteral("E9")), percent ? QStringLiteral("-") : QStringLiteral("changed"));
    QCOMPARE(sheet.cell(QStringLiteral("A11")), QStringLiteral("Summary"));
    QCOMPARE(sheet.number(QStringLiteral("B13")), 1.0);
}

void TestRecipeCompareExports::workbookTotalCountsEveryLine()
{
    // A: 500 g meal + 500 g corn. B: the meal, 300 g krill added, the corn removed, 100 ml water.
    const RecipeVersionSnapshot a = entry(QStringLiteral("A"), {recipeLine(QStringLiteral("Meal"), 500),
                                                                recipeLine(QStringLiteral("Corn"), 500)});
    const RecipeVersionSnapshot b =
        entry(QStringLiteral("B"), {recipeLine(QStringLiteral("Meal"), 500), recipeLine(QStringLiteral("Krill"), 300),
                                    recipeLine(QStringLiteral("Water"), 100, QStringLiteral("liquid"))});
    // Uses versionsData() rather than dataOf(), because the total is worked out from the two
    // versions and not from values a test could set.
    RecipeCompareExportData data = RecipeCompareExports::versionsData(a, b, {}, AppSettings(), nullptr, DisplayLanguage{});
    data.generatedAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("total.xlsx"));
    const OperationStatus written = RecipeCompareExports::writeWorkbook(path, data);
    QVERIFY2(written.ok, qPrintable(written.message));
    XlsxSheetReader sheet;
    QVERIFY(sheet.open(path));
    int totalRow = 0;
    // The place of the total depends on how many rows come before it, so it is found by its label.
    // A totalRow of 0 means not found and ends the test before a cell address is built from it.
    for (int row = 7; row < 40 && totalRow == 0; ++row) {
        if (sheet.cell(QStringLiteral("A%1").arg(row)) == QStringLiteral("Total Δ dry (g/kg)"))
            totalRow = row;
    }
    QVERIFY(totalRow > 0);
    // 800 g of dry lines against 1000 g: the shared meal alone would say 0.
    QCOMPARE(sheet.number(QStringLiteral("B%1").arg(totalRow)), -200.0);
}

// The parent folder does not exist, so the file cannot be created. The writer must report this
// through the status, with a message to show, and leave nothing at the path.
void TestRecipeCompareExports::workbookKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("missing/out.xlsx"));
    const OperationStatus written = RecipeCompareExports::writeWorkbook(missingFolder, dataOf({}, {}, true, true));
    QVERIFY(!written.ok);
    QVERIFY(!written.message.isEmpty());
    QVERIFY(!QFile::exists(missingFolder));
}

void TestRecipeCompareExports::workbookOpensInLibreOffice()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // QSKIP leaves the function and reports the test as skipped, so a machine without LibreOffice
    // does not fail.
    if (soffice.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed here");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("office.xlsx"));
    QVERIFY(RecipeCompareExports::writeWorkbook(path, dataOf({recipeLine(QStringLiteral("x"), 1)}, {}, true, true)).ok);
    QProcess process;
    process.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                            QStringLiteral("--outdir"), dir.path(), path});
    // The limit is two minutes, as a first headless start can be slow. A program that fails to
    // start also gives false here.
    QVERIFY(process.waitForFinished(120000));
    // The converter names its output after the input, so office.xlsx becomes office.csv. The
    // file's existence is the proof that the workbook could be read.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("office.csv"))));
}

void TestRecipeCompareExports::intelligentJsonIsTheModelsJson()
{
    IntelligentCompareReport report;
    report.recipeAName = QStringLiteral("Spring");
    // The fingerprint is computed from the report before it is stored in it, so the name has to be
    // set first.
    report.reportFingerprint = IntelligentCompare::reportFingerprint(report);
    const QByteArray bytes = RecipeCompareExports::intelligentCompareJsonBytes(report);
    // The export may differ from the model's own JSON by the final line feed and nothing else.
    QCOMPARE(bytes, IntelligentCompare::reportToJson(report).toUtf8() + '\n');
}

// Creates a main() with a QCoreApplication, so the tests need no display. The .moc include below
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRecipeCompareExports)
#include "TestRecipeCompareExports.moc"
