/*
 * Drives the application's main window through one batch from commit to export, and checks each
 * figure shown against what was typed in or what the recipe works out to. The setup gives the
 * first recipe family a second version and keeps copies of both, which the test later uses as its
 * own expected values. The test is one long chain: the committed batch feeds the log, the logged
 * outcome feeds the dashboard, label and sheet, and a restart at the end shows the outcome was
 * stored. Box answers are given before the action that raises the boxes, and results are polled
 * for rather than read at once.
 */
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/water/MoistureModel.h"
#include "app/ui/MainWindow.h"
#include "core/RecipeFamily.h"
#include "core/xlsx/XlsxReader.h"
#include "platform/AppDataPaths.h"
#include "production/BatchPlanning.h"
#include "session/AppSession.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

namespace journey_batch_records {

// Expected side of the comparison sheet's total, added up from the recipe lines apart from the
// application's own report. Lines of other types are left out and a negative amount counts as
// zero: dry lines of 300 and -5 with a non-dry line of 50 give 300. No items gives 0.
double dryGramsOf(const RecipeVersion &version)
{
    double grams = 0.0;
    for (const RecipeLine &line : version.items) {
        if (line.type == RecipeLineType::Dry)
            grams += std::max(0.0, line.gramsPerKg);
    }
    return grams;
}

} // namespace journey_batch_records

/*
 * A bait maker commits a 5 kg batch, weighs what came off the drying racks and
 * logs it, then reads the dashboard, the log, the label and the sheets, and
 * compares the recipe's two versions: every figure is the one they measured or
 * the recipe's own, whatever the batch size.
 */
class TestJourneyBatchRecords : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot before the test slot and skips the test if it fails, so the test can
    // rely on the two versions being there.
    void initTestCase();
    void recordsTellTheTruth();

private:
    // Shared by both slots, so the test carries on in the application the setup has already
    // started and restarted.
    JourneyWindow m_journey;
    QString m_familyName;
    // Copies taken from the edited list before it is handed to the session. They stay as they are
    // whatever the session later does to its versions, such as locking the first one.
    RecipeVersion m_v1;
    RecipeVersion m_v2;
};

void TestJourneyBatchRecords::initTestCase()
{
    QVERIFY(m_journey.isValid());
    QVERIFY(m_journey.start(1280, 800));
    // The first start brings the showcase recipes and their stock. The first one
    // gets a second version: one line more, one line less, one line changed.
    QList<RecipeFamily> families = m_journey.session()->myRecipeFamilies();
    QVERIFY2(!families.isEmpty(), "a first start has no recipes to commit");
    // A reference into the local list, not a copy: the edits below reach the session only because
    // the whole list is handed back to it.
    RecipeFamily &family = families.first();
    QVERIFY(!family.versions.isEmpty());
    m_familyName = family.familyName;
    RecipeVersion second = family.versions.first();
    // With at least three lines, the changed line (first), the copied line (second) and the
    // dropped line (last) are three different ones. With two, the copied line would also be the
    // dropped one.
    QVERIFY(second.items.size() >= 3);
    // The copy must not carry the first version's identity. The id is emptied here and the ids are
    // put in order once the copy is in the family.
    second.versionId.clear();
    second.versionNumber = family.nextVersionNumber();
    second.isActive = false;
    second.isLocked = false;
    // Together the three edits give a known difference in dry grams. If all the lines touched are
    // dry and the dropped one held 30 g, version 2 comes to 50 + 40 - 30 = 60 g/kg more than
    // version 1.
    second.items.first().gramsPerKg += 50.0;
    RecipeLine added = second.items.at(1);
    added.name = QStringLiteral("Extra ") + added.name;
    added.gramsPerKg = 40.0;
    second.items.removeLast();
    second.items.append(added);
    family.versions.append(second);
    family.ensureValidIds();
    // Read only after the append and the id step, so both copies are complete. The new version was
    // appended, so it is the last one.
    m_v1 = family.versions.first();
    m_v2 = family.versions.last();
    m_journey.session()->setRecipeFamilies(families);
    QVERIFY(m_journey.restart(1280, 800));
    // Checks after the restart that both versions were stored, before the test builds on them.
    QCOMPARE(m_journey.session()->myRecipeFamilies().first().versions.size(), 2);
}

void TestJourneyBatchRecords::recordsTellTheTruth()
{
    using namespace journey_batch_records;
    using namespace JourneyStock;
    MainWindow *window = m_journey.window();
    AppSession *session = m_journey.session();

    // Commit 5 kg of version 1 on the Batches tab.
    QWidget *batches = m_journey.openTab(MainWindow::BatchesTab);
    auto *recipe = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    QVERIFY(recipe);
    // Matched by the start of the text, so an entry may carry more after the family name. A result
    // of -1 means no such entry.
    const int recipeIndex = recipe->findText(m_familyName, Qt::MatchStartsWith);
    QVERIFY2(recipeIndex >= 0, qPrintable(m_familyName));
    recipe->setCurrentIndex(recipeIndex);
    // Looked up without an object name, so this takes the first double spin box found in the tab.
    // Another one placed ahead of it would receive the 5 kg instead.
    auto *size = batches->findChild<QDoubleSpinBox *>();
    QVERIFY(size);
    size->setValue(5.0);
    auto *commit = batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QVERIFY(commit);
    // The button may not be ready straight after the recipe and size are set. If it stays
    // disabled, its tooltip becomes the failure message.
    QVERIFY2(JourneyWindow::waitFor([commit] { return commit->isEnabled(); }), qPrintable(commit->toolTip()));
    m_journey.answer(QStringLiteral("Commit Batch"));
    m_journey.answer(QStringLiteral("Yes"));
    // The lock of v1 makes v2, of other amounts, the current version: the commit offers a new version from v1.
    m_journey.answer(QStringLiteral("Keep v2"));
    QTest::mouseClick(commit, Qt::LeftButton);
    // The stored record is the sign that the commit went through. On a timeout the message lists
    // the boxes no answer was given for, which usually tells what held it up.
    QVERIFY2(JourneyWindow::waitFor([session] { return session->productionRecords().size() == 1; }),
             qPrintable(m_journey.unanswered().join(QStringLiteral("\n---\n"))));
    const QString batchId = session->productionRecords().first().batchId;
    QCOMPARE(session->batchHistory().size(), 1);
    QCOMPARE(session->batchHistory().first().batchKg, 5.0);

    // Log the outcome: 7.6 kg weighed, a note and a hardness rating.
    QWidget *log = m_journey.openTab(MainWindow::ProductionLogTab);
    auto *table = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(table);
    QAbstractItemModel *logRows = table->model();
    QVERIFY(JourneyWindow::waitFor([logRows] { return logRows->rowCount() == 1; }));
    table->selectRow(0);
    m_journey.handleNextDialog([](QWidget *box) {
        auto *finished = box->findChild<QLineEdit *>(QStringLiteral("obs_finishedMassKg"));
        // Selects whatever the field already holds so that the typed figure replaces it; otherwise
        // 7.6 would be added to the existing text.
        finished->selectAll();
        QTest::keyClicks(finished, QStringLiteral("7.6"));
        // The box is ticked only if the dialog has one. The log is later expected to show the mass
        // as weighed.
        if (auto *measured = box->findChild<QCheckBox *>(QStringLiteral("measured_finishedMassKg")))
            measured->setChecked(true);
        QTest::keyClicks(box->findChild<QPlainTextEdit *>(QStringLiteral("obs_notes")), QStringLiteral("Rolled well"));
        auto *hardness = box->findChild<QComboBox *>(QStringLiteral("obs_hardnessVsExpectedId"));
        // The rating is optional here: it is set only when the field is enabled, and no later
        // check depends on it.
        if (hardness && hardness->isEnabled())
            hardness->setCurrentIndex(hardness->findData(QStringLiteral("softer")));
        if (QAbstractButton *save = JourneyWindow::button(box, QStringLiteral("Save")))
            save->click();
    });
    QTest::mouseClick(log->findChild<QPushButton *>(QStringLiteral("productionLogEditObservations")), Qt::LeftButton);
    // Waits for the value to reach the record, not just for the dialog to close, since everything
    // below reads the stored outcome.
    QVERIFY2(JourneyWindow::waitFor([session] {
                 return session->productionRecords().first().processObservations.finishedMassKg().hasValue;
             }),
             qPrintable(m_journey.unanswered().join(QStringLiteral("\n---\n"))));
    QCOMPARE(session->productionRecords().first().processObservations.finishedMassKg().value, 7.6);

    // The log and the dashboard show what was weighed, and one batch is no verdict.
    const QStringList headers = [logRows] {
        QStringList titles;
        for (int c = 0; c < logRows->columnCount(); ++c)
            titles << logRows->headerData(c, Qt::Horizontal).toString();
        return titles;
    }();
    // Must come before the lookup below, where a missing title would give index -1.
    QVERIFY(headers.contains(QStringLiteral("Finished kg")));
    QVERIFY(JourneyWindow::waitFor([logRows, headers] {
        return logRows->index(0, int(headers.indexOf(QStringLiteral("Finished kg")))).data().toString()
               == QStringLiteral("7.60 (weighed)");
    }));
    QWidget *overview = m_journey.openTab(MainWindow::OverviewTab);
    QCOMPARE(cardValue(overview, QStringLiteral("Produced kg")), QStringLiteral("7.60 kg"));
    const QString banner = overview->findChild<QLabel *>(QStringLiteral("overviewInsightText"))->text();
    // The word "stable" may appear only together with the remark about too few batches. A banner
    // without that word passes as it is.
    QVERIFY2(!banner.contains(QStringLiteral("stable")) || banner.contains(QStringLiteral("Too few batches")),
             qPrintable(banner));
    for (QLabel *action : overview->findChild<QWidget *>(QStringLiteral("overviewRecommendationPanel"))
                              ->findChildren<QLabel *>())
        QVERIFY2(!action->text().contains(QStringLiteral("running smoothly")), qPrintable(action->text()));

    // The label: exported as PDF, and its protein is the recipe's at any batch size.
    m_journey.openTab(MainWindow::ProductionLogTab);
    table->selectRow(0);
    QAction *pdf = JourneyWindow::menuAction(log->findChild<QPushButton *>(QStringLiteral("productionLogExportLabel")),
                              QStringLiteral("Export as PDF…"));
    QVERIFY(pdf);
    // The logo chosen in the label editor has since broken: the export says so, not only "completed".
    const QString brokenLogo = m_journey.dataFile(QStringLiteral("logo.png"));
    {
        // The file exists and can be read but holds plain text, so the failure lies in decoding
        // the picture, not in finding it. The inner block closes the file before the export reads
        // it.
        QFile logo(brokenLogo);
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write("not a picture any more");
    }
    {
        QSettings platform(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
        platform.setValue(QStringLiteral("branding/logoPath"), brokenLogo);
        // Writes the setting out at once, so that other settings objects can see it before the
        // export starts.
        platform.sync();
    }
    // Remembers how many boxes were seen so far, so the check below looks only at text raised by
    // this export.
    const qsizetype boxesBefore = m_journey.boxTexts().size();
    m_journey.answer(QStringLiteral("Export"));
    m_journey.answer(QStringLiteral("OK"));
    m_journey.answer(QStringLiteral("OK"));
    pdf->trigger();
    const QString pdfPath = waitForExport(AppDataPaths::exportsLabelsDir(), QStringLiteral("pdf"));
    QVERIFY(!pdfPath.isEmpty());
    // All three answers must be used up first. The PDF can already be on disk while a message box
    // is still to come, and its text would then be missing from the list.
    QVERIFY(JourneyWindow::waitFor([this] { return m_journey.pendingAnswers() == 0; }));
    const QStringList exportBoxes = m_journey.boxTexts().mid(boxesBefore);
    QVERIFY2(exportBoxes.join(QLatin1Char('\n')).contains(QStringLiteral("exported with the built-in logo")),
             qPrintable(exportBoxes.join(QStringLiteral("\n---\n"))));
    QFile pdfFile(pdfPath);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.read(5) == QByteArrayLiteral("%PDF-"));

    const QString labelText = shownLabelText(m_journey, log);
    QVERIFY2(labelText.contains(QStringLiteral("Finished: 7.60 kg")), qPrintable(labelText));
    const QRegularExpressionMatch protein =
        QRegularExpression(QStringLiteral("Protein: ([0-9.]+) %")).match(labelText);
    QVERIFY2(protein.hasMatch(), qPrintable(labelText));
    // The recipe's own finished-bait protein: one kilogram of version 1, dried as the batch was.
    Recipe perKg;
    perKg.items = m_v1.items;
    perKg.eggsPerKg = m_v1.eggsPerKg;
    perKg.mlPerEgg = session->settings().eggLiquidMl;
    perKg.extraWaterMlPerKg = m_v1.extraWaterMlPerKg;
    // Uses the drying profile stored with the batch, because the water left in the bait changes
    // the finished mass and with it the protein percentage.
    const MoistureResult dried = MoistureModel::computeResult(
        MoistureModel::computeInputs(perKg, session->settings(), session->inventoryRows(), &session->catalog()),
        BatchPlanning::dryingCodeForText(session->batchHistory().first().dryingProfile));
    QVERIFY(dried.valid);
    const DryNutritionResult recipeNutrition =
        RecipeMath::computeDryNutrition(perKg, session->inventoryRows(), &session->catalog(),
                                        session->settings().eggLiquidMl, NutritionBasis::FinishedBait, dried.finalMass);
    QVERIFY(recipeNutrition.valid);
    // The tolerance covers rounding to one decimal, which is off by 0.05 at most, plus a little
    // for floating point: 23.45 shown as 23.5 still passes, 23.6 does not.
    QVERIFY2(qAbs(protein.captured(1).toDouble() - recipeNutrition.proteinPct) <= 0.051,
             qPrintable(QStringLiteral("label %1 %, recipe %2 %").arg(protein.captured(1)).arg(recipeNutrition.proteinPct)));

    // The production-log sheet carries the outcome, the notes, the amounts and the cost.
    QAction *excel = JourneyWindow::menuAction(log->findChild<QPushButton *>(QStringLiteral("productionLogExport")),
                                QStringLiteral("Export Excel (all)"));
    QVERIFY(excel);
    m_journey.answer(QStringLiteral("Export"));
    m_journey.answer(QStringLiteral("OK"));
    excel->trigger();
    const QString xlsxPath = waitForExport(AppDataPaths::exportsProductionDir(), QStringLiteral("xlsx"));
    QVERIFY(!xlsxPath.isEmpty());
    XlsxReader reader;
    QVERIFY(reader.open(xlsxPath).ok);
    const XlsxSheet &sheet = reader.sheet(0);
    QCOMPARE(cellUnder(sheet, QStringLiteral("Batch ID")).text, batchId);
    // Compared as a number, unlike the dashboard and the label, where the same mass is checked as
    // the text 7.60.
    QCOMPARE(cellUnder(sheet, QStringLiteral("Finished kg")).number, 7.6);
    QCOMPARE(cellUnder(sheet, QStringLiteral("Finished kg basis")).text, QStringLiteral("Weighed"));
    QCOMPARE(cellUnder(sheet, QStringLiteral("Outcome notes")).text, QStringLiteral("Rolled well"));
    QVERIFY(!cellUnder(sheet, QStringLiteral("Ingredients used")).text.isEmpty());
    // The first start's stock has no prices: the sheet says so instead of what the priced part came to.
    QVERIFY(!session->batchHistory().first().costComplete);
    QCOMPARE(cellUnder(sheet, QStringLiteral("Total cost")).text, BatchPlanning::incompleteCostText());

    // Compare version 1 with version 2: the changed lines, and totals over every line.
    QWidget *compare = m_journey.openTab(MainWindow::CompareTab);
    // Picks one side of the comparison. The recipe goes first and the wait lets its versions fill
    // in; the version is then chosen by its number, held as item data, not by the text shown.
    const auto pick = [compare](const char *recipeName, const char *versionName, const QString &family, int number) {
        auto *recipes = compare->findChild<QComboBox *>(QLatin1String(recipeName));
        auto *versions = compare->findChild<QComboBox *>(QLatin1String(versionName));
        QVERIFY(recipes && versions);
        recipes->setCurrentIndex(recipes->findText(family));
        QVERIFY(JourneyWindow::waitFor([versions] { return versions->count() >= 2; }));
        QVERIFY(versions->findData(number) >= 0);
        versions->setCurrentIndex(versions->findData(number));
    };
    pick("compareLeftRecipe", "compareLeftVersion", m_v1.name, m_v1.versionNumber);
    pick("compareRightRecipe", "compareRightVersion", m_v2.name, m_v2.versionNumber);
    auto *rows = compare->findChild<QTableWidget *>(QStringLiteral("compareIngredientTable"));
    QVERIFY(rows);
    QVERIFY(JourneyWindow::waitFor([rows] { return rows->rowCount() >= 3; }));
    auto *compareExcel = qobject_cast<QPushButton *>(JourneyWindow::button(compare, QStringLiteral("Export Excel…")));
    QVERIFY(compareExcel);
    {
        m_journey.answer(QStringLiteral("Export"));
        m_journey.answer(QStringLiteral("OK"));
        QTest::mouseClick(compareExcel, Qt::LeftButton);
        QString comparePath;
        // The path is set inside the polled condition, so the poll that succeeds leaves the file
        // found in the variable for the reader.
        QVERIFY(JourneyWindow::waitFor([&comparePath] {
            comparePath = newestFile(AppDataPaths::exportsComparisonsDir(), QStringLiteral("xlsx"));
            return !comparePath.isEmpty();
        }));
        XlsxReader compared;
        QVERIFY(compared.open(comparePath).ok);
        const XlsxSheet &report = compared.sheet(0);
        bool found = false;
        // The row of the total depends on how many lines the report has, so it is searched for by
        // its title in the first column; the figure stands one column to the right.
        for (int r = report.firstRow; r <= report.lastRow; ++r) {
            if (report.cell(r, report.firstColumn).text == QStringLiteral("Total Δ dry (g/kg)")) {
                found = true;
                const double expected = dryGramsOf(m_v2) - dryGramsOf(m_v1);
                QVERIFY2(qAbs(report.cell(r, report.firstColumn + 1).number - expected) < 1e-6,
                         qPrintable(QStringLiteral("sheet %1, lines %2")
                                        .arg(report.cell(r, report.firstColumn + 1).number)
                                        .arg(expected)));
            }
        }
        // Without this, a report lacking the total row would pass, as the comparison inside the
        // loop would never run.
        QVERIFY(found);
    }

    // A second start reads the outcome back.
    Q_UNUSED(window);
    QVERIFY(m_journey.restart(1280, 800));
    // Looked up afresh, since the widgets fetched earlier belong to the run before the restart.
    QWidget *again = m_journey.openTab(MainWindow::OverviewTab);
    QCOMPARE(cardValue(again, QStringLiteral("Produced kg")), QStringLiteral("7.60 kg"));
    // Checked last so that it covers the whole journey: a box that came up without a prepared
    // answer fails the test even if every figure was right.
    QVERIFY2(m_journey.unanswered().isEmpty(), qPrintable(m_journey.unanswered().join(QStringLiteral("\n---\n"))));
}

// Supplies the main function with the application object that widgets need. The moc include below
// it is required because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestJourneyBatchRecords)
#include "TestJourneyBatchRecords.moc"
