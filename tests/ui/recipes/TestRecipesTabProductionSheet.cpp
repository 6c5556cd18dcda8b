/*
 * Checks the two production sheets the recipes tab can export: the spreadsheet, written to a file
 * and read back cell by cell, and the PDF sheet, examined as content and as HTML. A test first
 * puts one "Fish Mix" family into the session, then stock rows with prices, and then makes the
 * first list row current, so that the tab has a version to show. After that it may turn the batch
 * spin box, and it asks the tab's export object for the data. The expected amounts and costs
 * follow from grams per kilogram times the batch weight, so a change to the installed lines or
 * prices has to be carried into the expected cells.
 */
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "production/ProductionSheetContent.h"
#include "production/ProductionSheetWorkbook.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/XlsxSheetReader.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/exchange/RecipeProductionSheetExport.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/exchange/RecipeProductionSheet.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <tuple>

using TestSupport::catalogLine;

namespace {

// Builds one stock row. The type word goes through knownRecipeLineType, so "dry", "liquid" and
// "oil" are read as the program reads them. The price is per gram: 0.002 makes 400 g cost 0.80.
InventoryIngredientRow row(const QString &id, const QString &name, const QString &type, double costPerGram)
{
    InventoryIngredientRow r;
    r.id = id;
    r.name = name;
    r.form = knownRecipeLineType(type);
    r.costPerUnit = costPerGram;
    return r;
}

} // namespace

// QObject has to stay the first base, as moc requires it; the fixture is a protected base that
// supplies the session, the tab, the settings and the lookup of widgets by object name.
class TestRecipesTabProductionSheet : public QObject, protected RecipesTabFixture {
    Q_OBJECT
private slots:
    // Runs before each test and before each data row. The settings start from their defaults every
    // time, since the currency rows change them, and they are complete before openTab() so that
    // the tab starts with them.
    void init()
    {
        openSession();
        QVERIFY(m_dir->isValid());
        m_settings = AppSettings();
        m_settings.showPrebuiltRecipes = false;
        openTab();
    }

    void cleanup() { closeTab(); }

    // With no family installed and no row chosen, gathering gives back data with an empty name and
    // no rows, and needs no special call from the test.
    void withoutVersionNothingIsGathered()
    {
        const ProductionSheetWorkbookData data = sheets()->workbookData();
        QVERIFY(data.versionName.isEmpty());
        QVERIFY(data.rows.isEmpty());
    }

    // The cost column is the 1.4 per kilogram times the batch, formatted: 1.4 × 2.5 = 3.50 and 1.4
    // × 0.5 = 0.70. The three currencies show that the symbol follows the setting.
    void batchAndCurrencyComeFromTheTab_data()
    {
        QTest::addColumn<double>("batchKg");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("batchCostText");

        // 400 g × 0.002 + 600 g × 0.001 = 1.4 per kilogram.
        QTest::addRow("2.5 kg in dollars") << 2.5 << QStringLiteral("USD") << 2 << QStringLiteral("$ 3.50");
        // With a precision of 0 the 1.4 is rounded for display, so "£ 1" is expected, without a
        // decimal point.
        QTest::addRow("1 kg in pounds, no decimals") << 1.0 << QStringLiteral("GBP") << 0 << QStringLiteral("£ 1");
        QTest::addRow("0.5 kg in euro") << 0.5 << QStringLiteral("EUR") << 2 << QStringLiteral("€ 0.70");
    }

    void batchAndCurrencyComeFromTheTab()
    {
        QFETCH(double, batchKg);
        QFETCH(QString, currency);
        QFETCH(int, precision);
        QFETCH(QString, batchCostText);

        // The settings are changed and announced before the recipe is installed, so what the sheet
        // gathers later already carries the currency and precision of this data row.
        m_settings.currency = currency;
        m_settings.precision = precision;
        applySettings();
        // The cost the tab shows for the version: 400 g at 0.002 and 600 g at 0.001 a gram, no eggs, 1.40 a
        // kilogram. A line without a row would leave it incomplete, as the tab says it.
        installPricedFishMix({catalogLine(QStringLiteral("qvn_fishmeal"), QStringLiteral("Fishmeal"), 400.0),
                              catalogLine(QStringLiteral("qvn_semolina"), QStringLiteral("Semolina"), 600.0)},
                             QStringLiteral("Roll at 18 mm."));
        part<QDoubleSpinBox>("recipeBatchWeightSpin")->setValue(batchKg);

        // The rows are gathered after the spin box has its value, because the amounts and the
        // batch cost depend on it. Two rows are expected, as both catalog lines have stock.
        const ProductionSheetWorkbookData data = sheets()->workbookData();
        QCOMPARE(data.rows.size(), 2);
        QCOMPARE(data.notes, QStringLiteral("Roll at 18 mm."));

        const QString path = m_dir->filePath(QStringLiteral("sheet.xlsx"));
        // The file is written from the gathered data and opened again by a separate reader, so the
        // checks below cover both the gathering and the cell layout.
        const OperationStatus written = ProductionSheetWorkbook::write(path, data);
        QVERIFY2(written.ok, qPrintable(written.message));
        XlsxSheetReader sheet;
        QVERIFY2(sheet.open(path), qPrintable(sheet.errorText()));
        QCOMPARE(sheet.cell(QStringLiteral("A1")), QStringLiteral("Fish Mix"));
        // B6 holds the batch weight as a number. C10 is the second ingredient row, semolina: 600 g
        // per kilogram gives 1500 g at 2.5 kg and 300 g at 0.5 kg.
        QVERIFY2(std::abs(sheet.number(QStringLiteral("B6")) - batchKg) < 1e-9,
                 qPrintable(sheet.cell(QStringLiteral("B6"))));
        QVERIFY2(std::abs(sheet.number(QStringLiteral("C10")) - 600.0 * batchKg) < 1e-9,
                 qPrintable(sheet.cell(QStringLiteral("C10"))));
        // A11 is the first cell under the two ingredient rows. It stays empty here because no line
        // was left out; the test with the ghost line finds its note in this cell.
        QCOMPARE(sheet.cell(QStringLiteral("A11")), QString());
        // The cost cell is compared as text, since the currency symbol, the space and the number
        // of decimals are all part of what is checked.
        QCOMPARE(sheet.cell(QStringLiteral("H18")), batchCostText);
        QCOMPARE(sheet.cell(QStringLiteral("G18")), QStringLiteral("Batch cost"));
        // Dry lines only: 1000 g of dry mix per kilogram.
        QCOMPARE(sheet.cell(QStringLiteral("H6")), QStringLiteral("1000.0 g"));
    }

    // One of the three lines has an id that putStock never gets. Per kilogram the lines are 400 +
    // 50 + 600 = 1050 g, so a 2 kg batch is 2100 g, of which the ghost line is 100 g.
    void aLineWithoutStockHasNoRowAndLeavesTheCostIncomplete()
    {
        installPricedFishMix({catalogLine(QStringLiteral("qvn_fishmeal"), QStringLiteral("Fishmeal"), 400.0),
                              catalogLine(QStringLiteral("ghost_meal"), QStringLiteral("Ghost meal"), 50.0),
                              catalogLine(QStringLiteral("qvn_semolina"), QStringLiteral("Semolina"), 600.0)},
                             QString());
        part<QDoubleSpinBox>("recipeBatchWeightSpin")->setValue(2.0);

        // The ghost line has no stock row: no sheet row and no price, so neither the sheet nor the tab
        // passes the two priced lines off as the version's cost.
        const ProductionSheetWorkbookData data = sheets()->workbookData();
        QCOMPARE(data.rows.size(), 2);
        for (const ProductionSheetWorkbookRow &sheetRow : data.rows)
            QVERIFY2(sheetRow.name != QStringLiteral("Ghost meal"), qPrintable(sheetRow.name));
        // Adding up the priced lines would give 1.4 × 2 = 2.80. The flag is what keeps that sum
        // from being shown as the cost, and the text in H18 below is its visible form.
        QVERIFY(!data.costComplete);
        const QString path = m_dir->filePath(QStringLiteral("sheet.xlsx"));
        const OperationStatus written = ProductionSheetWorkbook::write(path, data);
        QVERIFY2(written.ok, qPrintable(written.message));
        XlsxSheetReader sheet;
        QVERIFY2(sheet.open(path), qPrintable(sheet.errorText()));
        // Under the two rows, the line left out is named with its 2 kg amount: the rows alone add up to
        // 2,000 g of the 2,100 g of dry mix.
        QCOMPARE(sheet.cell(QStringLiteral("A11")),
                 QStringLiteral("Not listed, as not in stock: Ghost meal (100.0 g). The totals count them."));
        QCOMPARE(sheet.cell(QStringLiteral("G18")), QStringLiteral("Batch cost"));
        QCOMPARE(sheet.cell(QStringLiteral("H18")), QStringLiteral("Incomplete (a line has no inventory price)"));
        // Polled rather than compared once, so the tab has turns of the event loop in which to
        // bring its own label up to date.
        QTRY_COMPARE(part<QLabel>("recipeTotalCostValue")->text(), QStringLiteral("incomplete"));
    }

    // An empty refusal means the sheet may be exported. The rows cover each reason alone: the
    // wrong workspace, a recipe without a name, and a named recipe whose one line has no stock
    // row.
    void pdfSheetIsRefusedOrEmpty_data()
    {
        QTest::addColumn<bool>("lab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<QString>("refusal");
        QTest::addRow("Recipe Lab gives an empty sheet") << true << QStringLiteral("Fish Mix") << true
                                                         << QStringLiteral("Cannot export production sheet PDF "
                                                                           "because recipe data is missing.");
        QTest::addRow("empty name refused although it has lines")
            << false << QString() << true
            << QStringLiteral("Cannot export production sheet PDF because recipe data is missing.");
        QTest::addRow("no resolvable lines refused")
            << false << QStringLiteral("Fish Mix") << false
            << QStringLiteral("Cannot export production sheet PDF because the selected recipe has no ingredients.");
        QTest::addRow("complete sheet goes on") << false << QStringLiteral("Fish Mix") << true << QString();
    }

    // The Recipe Lab sheet has neither a name nor lines, yet it is refused for missing data and
    // not for missing ingredients. The check on the name therefore has to win over the check on
    // the lines.
    void pdfSheetIsRefusedOrEmpty()
    {
        QFETCH(bool, lab);
        QFETCH(QString, name);
        QFETCH(bool, withLines);
        QFETCH(QString, refusal);
        installFishMix(lab ? RecipeWorkspace::RecipeLab : RecipeWorkspace::MyRecipes, name, withLines);
        const ProductionSheetContent sheet = sheets()->pdfContent();
        if (lab) {
            QVERIFY(sheet.recipeName.isEmpty());
            QVERIFY(sheet.lines.isEmpty());
        }
        QCOMPARE(RecipeProductionSheet::pdfRefusal(sheet), refusal);
    }

    // Takes the same recipe at 1 kg and at 0.5 kg and compares the two sheets. The name carries
    // "(boilie)" on purpose: the printed heading further down is expected without it.
    void pdfSheetScalesToTheBatch()
    {
        installFishMix(RecipeWorkspace::MyRecipes, QStringLiteral("Fish Mix (boilie)"), true);
        part<QDoubleSpinBox>("recipeBatchWeightSpin")->setValue(1.0);
        const ProductionSheetContent full = sheets()->pdfContent();
        part<QDoubleSpinBox>("recipeBatchWeightSpin")->setValue(0.5);
        const ProductionSheetContent half = sheets()->pdfContent();

        QCOMPARE(half.lines.size(), 3);
        QCOMPARE(half.versionLine, QStringLiteral("v2 • Draft"));
        for (int i = 0; i < half.lines.size(); ++i) {
            const ProductionSheetLine &line = half.lines.at(i);
            // The amount per kilogram stays as the recipe has it and the batch amount follows the
            // spin box: fishmeal is 500 g per kilogram and 250 g in the half batch.
            QVERIFY2(std::abs(line.batchAmount - line.perKg * 0.5) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2 vs %3").arg(line.name).arg(line.batchAmount).arg(line.perKg)));
        }
        // A liquid line is measured in ml; a line the file calls "oil" is a liquid too.
        QCOMPARE(half.lines.at(1).unit, QStringLiteral("ml"));
        QCOMPARE(half.lines.at(2).unit, QStringLiteral("ml"));
        QCOMPARE(half.lines.at(0).unit, QStringLiteral("g"));
        const QList<QPair<double, double>> halved{{half.eggsTotal, full.eggsTotal},
                                                  {half.extraWaterTotalMl, full.extraWaterTotalMl},
                                                  {half.totalDryMixG, full.totalDryMixG},
                                                  {half.estimatedWetMassG, full.estimatedWetMassG},
                                                  {half.estimatedFinishedMassG, full.estimatedFinishedMassG}};
        // Twice the half-batch value must equal the full one. The check for a value above zero
        // matters as much, since totals left at 0 would pass the doubling without having been
        // calculated.
        for (const auto &pair : halved)
            QVERIFY2(std::abs(pair.first * 2.0 - pair.second) < 1e-9 && pair.second > 0.0,
                     qPrintable(QStringLiteral("%1 vs %2").arg(pair.first).arg(pair.second)));
        QVERIFY(!half.hasHookbait);
        QVERIFY(ProductionSheetBuilder::buildHtml(half).contains(QStringLiteral("<h1>Fish Mix</h1>")));

        // The egg system is printed for the batch: six eggs and 40 ml of water per kilogram.
        for (const auto &[sheet, eggs, water] : {std::tuple{full, QStringLiteral("6.0"), QStringLiteral("40")},
                                                 std::tuple{half, QStringLiteral("3.0"), QStringLiteral("20")}}) {
            // Joined for the failure message, so that a missing line is reported together with the
            // lines that were there. value(0) gives an empty string for an empty list, where at(0)
            // would assert.
            const QString joined = sheet.eggSystemLines.join(QLatin1String(" | "));
            QCOMPARE(sheet.eggSystemLines.value(0), QStringLiteral("Egg preparation"));
            QVERIFY2(sheet.eggSystemLines.contains(QStringLiteral("Fresh eggs: %1").arg(eggs)), qPrintable(joined));
            QVERIFY2(sheet.eggSystemLines.contains(QStringLiteral("Planned extra water: %1 ml").arg(water)),
                     qPrintable(joined));
            QVERIFY2(sheet.eggSystemLines.contains(QStringLiteral("Actual extra water: %1 ml").arg(water)),
                     qPrintable(joined));
        }
        const QString html = ProductionSheetBuilder::buildHtml(half);
        // The egg lines are looked for in the HTML too, with their table markup and the named
        // anchors of title and note, so a renamed anchor or a changed column span shows up here.
        QVERIFY(html.contains(QStringLiteral("<th colspan=\"2\"><a name=\"title-eggs\">Egg system</a></th>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td colspan=\"2\">Fresh eggs: 3.0</td></tr>")));
        QVERIFY(html.contains(QStringLiteral("<em><a name=\"note-eggs\">Egg-system values are a cross-reference summary.")));
    }

private:
    /** The tab's sheets of the version it shows. */
    RecipeProductionSheetExport *sheets() const
    {
        return part<RecipeProductionSheetExport>("recipeProductionSheetExport");
    }
    /** "Fish Mix" v2 of `items` in My Recipes, chosen, over fishmeal at 0.002 and semolina at 0.001 a gram. */
    void installPricedFishMix(const QList<RecipeLine> &items, const QString &notes)
    {
        RecipeFamily family;
        family.familyName = QStringLiteral("Fish Mix");
        RecipeVersion version;
        version.name = QStringLiteral("Fish Mix");
        version.versionNumber = 2;
        version.isActive = true;
        version.notes = notes;
        version.items = items;
        family.versions = {version};
        // The family goes into the session before a row is made current, because choosing the row
        // is what makes the tab take up the version.
        m_session->installMyRecipeFamilies({family});
        putStock({
            row(QStringLiteral("qvn_fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("dry"), 0.002),
            row(QStringLiteral("qvn_semolina"), QStringLiteral("Semolina"), QStringLiteral("dry"), 0.001)});
        auto *list = part<QTableWidget>("recipeList");
        // The table gets its one row by hand, since setCurrentCell(0, 0) chooses nothing in a
        // table without rows.
        list->setRowCount(1);
        list->setCurrentCell(0, 0);
    }

    // Installs a version with 6 eggs and 40 ml of water per kilogram in the given workspace.
    // Unlike installPricedFishMix it can leave the name empty or use a line that stock does not
    // know, which the refusal rows need.
    void installFishMix(RecipeWorkspace workspace, const QString &name, bool withLines)
    {
        RecipeFamily family;
        family.familyName = name;
        RecipeVersion version;
        version.name = name;
        version.versionNumber = 2;
        version.isActive = true;
        version.eggsPerKg = 6.0;
        version.extraWaterMlPerKg = 40.0;
        if (withLines) {
            // The second and third lines spell their types "Liquid" and "oil". Both must come out
            // measured in ml, so the words are part of the test.
            version.items = {catalogLine(QStringLiteral("qvn_fishmeal"), QStringLiteral("Fishmeal"), 500.0),
                             catalogLine(QStringLiteral("qvn_liver"), QStringLiteral("Liver liquid"), 30.0,
                                         QStringLiteral("Liquid")),
                             catalogLine(QStringLiteral("qvn_salmon_oil"), QStringLiteral("Salmon oil"), 20.0,
                                         QStringLiteral("oil"))};
        } else {
            // The version still has an item, but no stock row matches its id. The sheet thus ends
            // up without lines although the recipe itself is not empty.
            version.items = {catalogLine(QStringLiteral("ghost"), QStringLiteral("Ghost"), 500.0)};
        }
        family.versions = {version};
        if (workspace == RecipeWorkspace::RecipeLab)
            m_session->installRecipeLabFamilies({family});
        else
            m_session->installMyRecipeFamilies({family});
        // The workspace is set before the row is chosen, so that row 0 stands for the family just
        // installed and not for one in the other list.
        m_tab->workbench()->selection().setWorkspace(workspace);
        putStock({
            row(QStringLiteral("qvn_fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("dry"), 0.002),
            row(QStringLiteral("qvn_liver"), QStringLiteral("Liver liquid"), QStringLiteral("liquid"), 0.01),
            row(QStringLiteral("qvn_salmon_oil"), QStringLiteral("Salmon oil"), QStringLiteral("oil"), 0.005)});
        auto *list = part<QTableWidget>("recipeList");
        list->setRowCount(1);
        list->setCurrentCell(0, 0);
    }
};

// QTEST_MAIN also creates the application object that widgets need. The moc output is included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestRecipesTabProductionSheet)
#include "TestRecipesTabProductionSheet.moc"
