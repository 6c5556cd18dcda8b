/*
 * Checks how a recipe snapshot becomes a batch plan, with its amounts, costs, shortages, hydration
 * and notes, and how a committed batch is read back as a recipe with its figures. The plan tests
 * fill a PlanRequest, pass it to buildPlan and compare the finished texts and numbers in the
 * returned PlanState. Table-driven tests take their rows from the slot of the same name ending in
 * _data. The tests share no member data. What reaches beyond a single test function is the
 * installed translators and the bundled name index, and both must be in place before the call that
 * builds the texts.
 */
#include "analysis/water/HydrationModel.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/production/ProductionRecord.h"
#include "production/BatchHistoryView.h"
#include "production/BatchPlanning.h"
#include "support/Builders.h"
#include "ui/common/MarkingTranslator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {

// Builds a recipe line from a type word instead of an enum value, so the tests that use it also
// run recipeLineTypeFromWord. An index of -1 makes a line whose ingredient is invalid. The
// ingredientId stays at its default, and a test that needs one sets it on the result.
RecipeLine line(int index, const QString &name, const QString &type, double gramsPerKg)
{
    RecipeLine l;
    l.ingredientIndex = index;
    l.name = name;
    l.type = recipeLineTypeFromWord(type);
    l.gramsPerKg = gramsPerKg;
    return l;
}

// Stands in for a shipped translation of the drying items.
class GermanDrying : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so the lookup goes on to
        // other translators and finally to the source text. Texts of other contexts therefore stay
        // in English during the test.
        if (qstrcmp(context, "BatchPlanning") != 0)
            return QString();
        // Built on the first call and kept. A source text without an entry yields a default
        // QString, which is null and so falls through like a foreign context does.
        static const QHash<QString, QString> words{{"Air dry (standard)", "Lufttrocknung (Standard)"},
                                                   {"Freezer bait", "Gefrierköder"},
                                                   {"Dehydrator", "Dörrgerät"},
                                                   {"Shelf-stable hard", "Lagerfähig hart"}};
        return words.value(QString::fromUtf8(source));
    }
    // The base class counts as empty until a translation file is loaded, and installTranslator
    // reports failure for an empty translator. This one answers from its table, so it has to say
    // that it has content.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. It
// runs a slot ending in _data first and then calls the test of that name once per row. A new test
// must be declared here as a private slot, or it is not run.
class TestBatchPlanning : public QObject
{
    Q_OBJECT
private slots:
    void money_data();
    void money();
    void lotIds_data();
    void lotIds();
    void dryingCodes_data();
    void dryingCodes();
    void dryingCodesInAnotherLanguage();
    void confirmationText_data();
    void confirmationText();
    void recipeProblems_data();
    void recipeProblems();
    void scaledPlan();
    void aPriceNobodyKnowsLeavesTheCostIncomplete_data();
    void aPriceNobodyKnowsLeavesTheCostIncomplete();
    void planCostsAndRepeatedNames();
    void planWithoutEggs();
    void shortLinesAreMarkedTogether_data();
    void shortLinesAreMarkedTogether();
    void oneFigurePerName();
    void notesSayWhatTheFiguresMean_data();
    void notesSayWhatTheFiguresMean();
    void planShowsNamesInTheRequestLanguage();
    void oneWordOnTheDough_data();
    void oneWordOnTheDough();
    void recipeOfACommittedBatch();
    void shelfLifeReadsTheStoredVersion_data();
    void shelfLifeReadsTheStoredVersion();
    void committedBatchFigures_data();
    void committedBatchFigures();
    void shelfLifeOfALoggedBatchReadsItsMeasuredMoisture();
};

void TestBatchPlanning::money_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    // The expected form is a symbol or code, one space and two decimals, so 3.0 reads "$ 3.00".
    QTest::addRow("USD") << "USD" << 3.0 << "$ 3.00";
    QTest::addRow("GBP") << "GBP" << 3.0 << "£ 3.00";
    QTest::addRow("EUR") << "EUR" << 12.5 << "€ 12.50";
    // The currency code is matched without regard to case: "usd" gets the dollar sign and is not
    // printed as an unknown code.
    QTest::addRow("lower-case usd") << "usd" << 3.0 << "$ 3.00";
    // A zloty or forint batch is not priced in euros.
    QTest::addRow("zloty") << "PLN" << 3.0 << "PLN 3.00";
    // A code without a symbol of its own is printed as it is. There is no thousands separator
    // either: 1250.0 becomes "1250.00".
    QTest::addRow("forint") << "HUF" << 1250.0 << "HUF 1250.00";
}

void TestBatchPlanning::money()
{
    QFETCH(QString, currency);
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(BatchPlanning::formatMoney(amount, currency), text);
}

void TestBatchPlanning::lotIds_data()
{
    QTest::addColumn<QStringList>("lots");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QString>("next");
    // Counting restarts with the day. The lot 251214-004 has another date prefix, so the first lot
    // of 251215 is 001 and not 005.
    QTest::addRow("first of the day") << QStringList{"251214-004"} << QStringList{} << "251215-001";
    QTest::addRow("largest plus one, junk ignored")
        << QStringList{"251215-001", "251215-007", "251215-x", "251215-3-1", "251215-"} << QStringList{}
        << "251215-008";
    // The counter is read as a number and padded to three digits: 009 plus one is 010.
    QTest::addRow("two digits") << QStringList{"251215-009"} << QStringList{} << "251215-010";
    // Three digits are the minimum width and not a limit, so 999 is followed by 1000 and does not
    // wrap round to a number already issued.
    QTest::addRow("four digits") << QStringList{"251215-999"} << QStringList{} << "251215-1000";
    // The batch of 251215-002 was deleted: it left the history, its run stayed in the log.
    QTest::addRow("a deleted batch's lot is not issued again")
        << QStringList{"251215-001"} << QStringList{"251215-001", "251215-002"} << "251215-003";
    // With an empty history the log alone has to keep the number taken: 001 is in the log, so 002
    // is next.
    QTest::addRow("every batch of the day deleted") << QStringList{} << QStringList{"251215-001"} << "251215-002";
    // One more than the largest counter a file can hold wrapped round to a negative lot id.
    QTest::addRow("a counter past any day's batches is no counter")
        << QStringList{"251215-004", "251215-9223372036854775807", "251215-1e300", "251215-+500"} << QStringList{}
        << "251215-005";
}

void TestBatchPlanning::lotIds()
{
    QFETCH(QStringList, lots);
    QFETCH(QStringList, logged);
    QFETCH(QString, next);
    QList<BatchRecord> history;
    for (const QString &lot : lots) {
        BatchRecord b;
        b.lotId = lot;
        history.append(b);
    }
    QList<ProductionRecord> log;
    for (const QString &lot : logged) {
        ProductionRecord r;
        r.lotId = lot;
        // A lot that is in the log but not in the history belongs to a deleted batch, so the
        // record is marked as one. The expected ids show that nextLotId still counts such records.
        r.deleted = !lots.contains(lot);
        log.append(r);
    }
    // The date is fixed, which gives the prefix 251215 used throughout the table and keeps the
    // result independent of the day the test runs.
    QCOMPARE(BatchPlanning::nextLotId(history, log, QDate(2025, 12, 15)), next);
}

void TestBatchPlanning::dryingCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    // Code and list index are different numbers. Air dry is code 1 at index 0 and freezer bait is
    // code 0 at index 1, while the other two profiles have the same number for both. Using one in
    // place of the other would swap the first two profiles.
    QTest::addRow("air dry") << "Air dry (standard)" << 1 << 0;
    QTest::addRow("freezer bait") << "Freezer bait" << 0 << 1;
    QTest::addRow("lower-case freezer") << "freezer bait" << 0 << 1;
    QTest::addRow("dehydrator") << "Dehydrator" << 2 << 2;
    // Blanks around the text are ignored, so the padded label still gives code 3.
    QTest::addRow("shelf-stable") << " Shelf-stable hard " << 3 << 3;
    // A text that matches no profile falls back to air drying, code 1 at index 0.
    QTest::addRow("unknown") << "Sun" << 1 << 0;
}

void TestBatchPlanning::dryingCodes()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(int, index);
    QCOMPARE(BatchPlanning::dryingCodeForText(text), code);
    QCOMPARE(BatchPlanning::dryingIndexForText(text), index);
    // Closes the circle: the index found for the text must lead back to the code found for the
    // same text. The unknown text passes too, because both of its lookups fall back to air drying.
    QCOMPARE(BatchPlanning::dryingCodeForIndex(index), code);
}

void TestBatchPlanning::dryingCodesInAnotherLanguage()
{
    // Texts are read and labels are made while the German translator is installed. QCOMPARE leaves
    // the function at the first mismatch, so the comparisons wait until the translator has been
    // removed.
    GermanDrying german;
    QCoreApplication::installTranslator(&german);
    const QStringList labels = BatchPlanning::dryingProfileLabels();
    const int freezer = BatchPlanning::dryingCodeForText(QStringLiteral("Gefrierköder"));
    const int shelf = BatchPlanning::dryingCodeForText(QStringLiteral("Lagerfähig hart"));
    // The English label must still be understood while another language is active, because a batch
    // may have been stored before the language was changed.
    const int english = BatchPlanning::dryingCodeForText(QStringLiteral("Dehydrator"));
    // A batch committed in English is read in the language of the day; the user's own words stay.
    const QString committedInEnglish = BatchPlanning::dryingProfileText(QStringLiteral(" freezer bait"));
    const QString committedInGerman = BatchPlanning::dryingProfileText(QStringLiteral("Gefrierköder"));
    const QString ownWords = BatchPlanning::dryingProfileText(QStringLiteral("Sun on the balcony"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(committedInEnglish, QStringLiteral("Gefrierköder"));
    QCOMPARE(committedInGerman, QStringLiteral("Gefrierköder"));
    QCOMPARE(ownWords, QStringLiteral("Sun on the balcony"));
    QCOMPARE(labels.at(1), QStringLiteral("Gefrierköder"));
    QCOMPARE(freezer, 0);
    QCOMPARE(shelf, 3);
    QCOMPARE(english, 2);
    // An index beyond the four profiles gives code 1, the same fallback as an unknown text.
    QCOMPARE(BatchPlanning::dryingCodeForIndex(7), 1);
}

void TestBatchPlanning::confirmationText_data()
{
    QTest::addColumn<double>("kg");
    QTest::addColumn<QString>("text");
    // The amount is shown with two decimals, so 2.5 reads "2.50 kg".
    QTest::addRow("2.5") << 2.5 << "Commit batch: 2.50 kg";
    QTest::addRow("1") << 1.0 << "Commit batch: 1.00 kg";
    QTest::addRow("0.25") << 0.25 << "Commit batch: 0.25 kg";
    QTest::addRow("largest") << 1000.0 << "Commit batch: 1000.00 kg";
}

void TestBatchPlanning::confirmationText()
{
    QFETCH(double, kg);
    QFETCH(QString, text);
    QCOMPARE(BatchPlanning::commitConfirmationText(kg), text);
}

void TestBatchPlanning::recipeProblems_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QString>("problem");
    // Each problem row breaks one condition, and the last row breaks none. The line names count
    // from zero, so the invalid second line is reported as "L1".
    QTest::addRow("no selection") << false << true << QList<int>{0} << "No recipe selected.";
    QTest::addRow("row outside") << true << false << QList<int>{0} << "Invalid recipe selection.";
    QTest::addRow("no lines") << true << true << QList<int>{} << "Recipe has no ingredients.";
    QTest::addRow("second line invalid") << true << true << QList<int>{0, -1} << "Ingredient \"L1\" is invalid.";
    // An empty text means that the recipe can be used.
    QTest::addRow("valid") << true << true << QList<int>{0, 1} << "";
}

void TestBatchPlanning::recipeProblems()
{
    QFETCH(bool, selection);
    QFETCH(bool, inside);
    QFETCH(QList<int>, indices);
    QFETCH(QString, problem);
    RecipeVersionSnapshot snapshot;
    for (int i = 0; i < indices.size(); ++i)
        snapshot.items.append(line(indices.at(i), QStringLiteral("L%1").arg(i), "dry", 100));
    QCOMPARE(BatchPlanning::recipeProblem(selection, inside, snapshot), problem);
}

void TestBatchPlanning::aPriceNobodyKnowsLeavesTheCostIncomplete_data()
{
    QTest::addColumn<double>("lineCost");
    QTest::addColumn<bool>("stocked");
    QTest::addColumn<double>("stockCostPerUnit");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("lineCostText");
    QTest::addColumn<bool>("locked");
    // One semolina line of 1,000 g and two eggs at 0.25 each.
    QTest::addRow("stock without a cost, no priced lot") << 0.0 << true << 0.0 << "Cost\nincomplete" << "—" << false;
    QTest::addRow("no stock of it") << 0.0 << false << 0.0 << "Cost\nincomplete" << "—" << false;
    QTest::addRow("a priced lot, the item's own cost never entered")
        << 2.5 << true << 0.0 << "Total cost at today's stock\n€ 3.00" << "€ 2.50" << false;
    // The semolina costs 1000 × 0.002 = 2.00 and the two eggs 0.50, which makes 2.50.
    QTest::addRow("stock with a cost") << 2.0 << true << 0.002 << "Total cost at today's stock\n€ 2.50" << "€ 2.00" << false;
    // A locked version's own cost is at the prices it kept; the plan draws today's lots and says so.
    QTest::addRow("a locked version at today's stock")
        << 2.0 << true << 0.002 << "Total cost at today's stock\n€ 2.50" << "€ 2.00" << true;
    QTest::addRow("a locked version without a price") << 0.0 << true << 0.0 << "Cost\nincomplete" << "—" << true;
}

void TestBatchPlanning::aPriceNobodyKnowsLeavesTheCostIncomplete()
{
    QFETCH(double, lineCost);
    QFETCH(bool, stocked);
    QFETCH(double, stockCostPerUnit);
    QFETCH(QString, total);
    QFETCH(QString, lineCostText);
    QFETCH(bool, locked);
    BatchPlanning::PlanRequest request;
    request.snapshot.isLocked = locked;
    request.snapshot.items = {line(0, "Semolina", "dry", 1000)};
    request.snapshot.eggsPerKg = 2;
    request.settings.eggCostPerUnit = 0.25;
    // Line costs are handed in from outside and matched to the recipe lines by position. The plan
    // adds the eggs from the settings.
    request.lineCosts = {lineCost};
    // Without this row the inventory is empty, which is the case of an ingredient that is not
    // stocked at all. The 5000 g are ample for the 1000 g line, so a shortage plays no part here.
    if (stocked) {
        InventoryIngredientRow row;
        row.ingredientIndex = 0;
        row.quantity = 5000;
        row.costPerUnit = stockCostPerUnit;
        request.inventoryRows = {row};
    }
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    QCOMPARE(plan.totalCostText, total);
    QCOMPARE(plan.costRows.first().second, lineCostText);
    // The incomplete text starts with "Cost" and the complete one with "Total cost", so the first
    // word tells which of the two the row expects.
    QCOMPARE(plan.costComplete, !total.startsWith(QStringLiteral("Cost")));
    // The eggs alone are no share of a cost nobody knows.
    QCOMPARE(plan.costShare.isEmpty(), !plan.costComplete);
    // The donut's centre says what the total says: beside the priced eggs it read "No costs recorded".
    const BatchHistoryView::CostChart chart =
        BatchHistoryView::costChart(plan.costShare, plan.costComplete, QStringLiteral("EUR"));
    // A complete total has a heading line and then the sum, and the chart's centre shows the part
    // after the first line break, such as "€ 3.00". An incomplete total appears there whole, with
    // both of its lines.
    QCOMPARE(chart.centreText, plan.costComplete ? total.section(QLatin1Char('\n'), 1) : total);
}

void TestBatchPlanning::scaledPlan()
{
    // Quantities in the snapshot are per kilogram of recipe and batchKg scales them: 700 g/kg at 2
    // kg is 1400 g, and 10 eggs per kg are 20 eggs.
    BatchPlanning::PlanRequest request;
    request.snapshot.name = QStringLiteral("Spring mix");
    request.snapshot.items = {line(0, "Semolina", "dry", 700), line(1, "Liquid liver", "liquid", 150)};
    request.snapshot.eggsPerKg = 10;
    request.snapshot.extraWaterMlPerKg = 20;
    request.batchKg = 2.0;
    request.settings.eggLiquidMl = 55;
    request.settings.eggCostPerUnit = 0.25;
    // These costs are for the whole batch, at 1400 g and 300 ml, and not per kilogram. A changed
    // batch size needs new line costs from the caller.
    request.lineCosts = {1400 * 0.002, 300 * 0.01};

    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    // The rows are the recipe lines in their own order, then the extra water, then the eggs. Water
    // and eggs come from separate snapshot fields and get a row although they are not recipe
    // lines.
    QCOMPARE(plan.ingredientRows.size(), 4);
    QCOMPARE(plan.ingredientRows.at(0).amountText, QStringLiteral("1400.0 g"));
    QCOMPARE(plan.ingredientRows.at(1).amountText, QStringLiteral("300.0 ml"));
    QCOMPARE(plan.ingredientRows.at(2).name, QStringLiteral("Extra water"));
    QCOMPARE(plan.ingredientRows.at(2).amountText, QStringLiteral("40 ml"));
    QCOMPARE(plan.ingredientRows.at(3).amountText, QStringLiteral("1100 ml (20.0 pcs)"));
    QCOMPARE(plan.dryMixText, QStringLiteral("Dry mix\n1400.0 g"));
    // The liquid phase is the liver, the water and the eggs: 300 + 40 + 20 × 55 = 1440 ml. Divided
    // by the 1400 g of dry mix that is 102.9 %.
    QCOMPARE(plan.liquidPhaseText, QStringLiteral("Liquid phase\n1440 ml"));
    // Without an oil or a flavour every gram of liquid wets the dough: both hydrations agree, each under its name.
    QCOMPARE(plan.hydrationText, QStringLiteral("Rolling hydration: 102.9% (Wet / sticky)\nLiquid to dry mix: 102.9%"));
    // The unit is tied to the number by a no-break space here, so a comparison with an ordinary
    // space would fail.
    QCOMPARE(plan.freshEggsText, QStringLiteral("Fresh eggs: 20.0  •  Egg liquid: 1100\u00a0ml"));
    // 1400 × 0.002 + 300 × 0.01 + 20 eggs × 0.25
    QVERIFY2(qAbs(plan.totalCost - 10.8) < 1e-9, qPrintable(QString::number(plan.totalCost)));
    QCOMPARE(plan.totalCostText, QStringLiteral("Total cost at today's stock\n€ 10.80"));
    QCOMPARE(plan.costRows.last(), (QPair<QString, QString>{"Fresh eggs", "€ 5.00"}));
    QVERIFY(plan.dryingTimeText.startsWith(QStringLiteral("Drying time\n")));

    // The same request is used again at a quarter of the size. The amounts follow, 700 × 0.5 = 350
    // g, but the drying time must not. The line costs still belong to the larger batch, and for
    // that reason no cost is compared here.
    request.batchKg = 0.5;
    const BatchPlanning::PlanState quarter = BatchPlanning::buildPlan(request);
    QCOMPARE(quarter.ingredientRows.at(0).amountText, QStringLiteral("350.0 g"));
    QCOMPARE(quarter.dryingTimeText, plan.dryingTimeText);
}

void TestBatchPlanning::planCostsAndRepeatedNames()
{
    BatchPlanning::PlanRequest request;
    // Two lines share a name but point at different ingredients, 0 and 2. The third has no valid
    // ingredient and no entry in lineCosts, so the list of costs is shorter than the list of lines
    // and must not be read past its end.
    request.snapshot.items = {line(0, "Fishmeal", "dry", 500), line(2, "Fishmeal", "Dry", 250),
                              line(-1, "Unknown", "dry", 100)};
    request.batchKg = 5.0;
    request.lineCosts = {2500 * 0.002, 1250 * 0.004};
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    QCOMPARE(plan.ingredientRows.at(0).costText, QStringLiteral("€ 5.00"));
    // "Dry" is read as a dry line, weighed in grams.
    QCOMPARE(plan.ingredientRows.at(1).amountText, QStringLiteral("1250.0 g"));
    // The line without a cost shows a dash, while the two priced lines still add up to 10.0.
    QCOMPARE(plan.ingredientRows.at(2).costText, QStringLiteral("—"));
    QCOMPARE(plan.totalCost, 10.0);
    // The shares are kept per line and not merged by name: two Fishmeal entries of 5.0 each, not
    // one of 10.0.
    QCOMPARE(plan.costShare.size(), 2);
    QCOMPARE(plan.costShare.at(0), (QPair<QString, double>{"Fishmeal", 5.0}));
}

void TestBatchPlanning::planWithoutEggs()
{
    BatchPlanning::PlanRequest request;
    request.snapshot.items = {line(0, "Semolina", "dry", 1000)};
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    // Without eggs the summary still appears, with zeros, but the table gets no egg row and no
    // water row.
    QCOMPARE(plan.freshEggsText, QStringLiteral("Fresh eggs: 0  •  Egg liquid: 0\u00a0ml"));
    QCOMPARE(plan.ingredientRows.size(), 1);
}

void TestBatchPlanning::shortLinesAreMarkedTogether_data()
{
    QTest::addColumn<double>("cpspStock");
    QTest::addColumn<double>("semolinaStock");
    QTest::addColumn<QStringList>("shortNames");
    QTest::addColumn<QString>("summary");
    // 5 kg of 110 g/kg CPSP (550 g), 117 g/kg semolina (585 g) and 13 ml/kg oil (65 ml, stocked).
    QTest::addRow("one short") << 300.0 << 1000.0 << QStringList{"CPSP"}
                               << "Not enough stock for this batch:\n"
                                  "• CPSP: needs 550.0 g, 300.0 g in stock (250.0 g missing)";
    QTest::addRow("both short, listed at once")
        << 300.0 << 500.0 << QStringList{"CPSP", "Semolina"}
        << "Not enough stock for this batch:\n• CPSP: needs 550.0 g, 300.0 g in stock (250.0 g missing)\n"
           "• Semolina: needs 585.0 g, 500.0 g in stock (85.0 g missing)";
    // A negative stock stands for an ingredient without an inventory row. The plan must treat it
    // as 0 g in stock, so the whole 550 g are missing.
    QTest::addRow("no row is no stock") << -1.0 << 1000.0 << QStringList{"CPSP"}
                                        << "Not enough stock for this batch:\n"
                                           "• CPSP: needs 550.0 g, 0.0 g in stock (550.0 g missing)";
    // A line is short when the need exceeds the stock. Equal amounts are enough and leave both the
    // list and the summary empty.
    QTest::addRow("exactly enough") << 550.0 << 585.0 << QStringList{} << "";
}

void TestBatchPlanning::shortLinesAreMarkedTogether()
{
    QFETCH(double, cpspStock);
    QFETCH(double, semolinaStock);
    QFETCH(QStringList, shortNames);
    QFETCH(QString, summary);
    const auto row = [](int index, double quantity) {
        InventoryIngredientRow r;
        r.ingredientIndex = index;
        r.quantity = quantity;
        return r;
    };
    BatchPlanning::PlanRequest request;
    // Semolina on two lines: 100 + 17 g/kg count together.
    request.snapshot.items = {line(1, "CPSP", "dry", 110), line(2, "Semolina", "dry", 100),
                              line(3, "Salmon oil", "liquid", 13), line(2, "Semolina", "dry", 17)};
    request.batchKg = 5.0;
    request.inventoryRows = {row(2, semolinaStock), row(3, 100.0)};
    if (cpspStock >= 0.0)
        request.inventoryRows.prepend(row(1, cpspStock));
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    QStringList names;
    for (const BatchPlanning::ShortIngredient &s : plan.shortages)
        names << s.name;
    // Compares order as well as content. Shortages follow the recipe, and semolina is listed once
    // although it stands on two lines.
    QCOMPARE(names, shortNames);
    QCOMPARE(plan.shortageSummaryText, summary);
    // Every row of a short ingredient is marked, with the missing amount in its tool tip.
    for (const BatchPlanning::PlanIngredientRow &r : plan.ingredientRows) {
        // The check is by name, so both semolina rows must carry the mark when their joint need is
        // not covered.
        QCOMPARE(r.isShort, shortNames.contains(r.name));
        QCOMPARE(r.shortText.contains(QLatin1String("Short by")), r.isShort);
    }
}

void TestBatchPlanning::oneFigurePerName()
{
    // 5 kg of dry mix, 6 eggs of 55 ml and 200 g of flavour per kg: 1650 ml of egg liquid and 1000 g of
    // flavour, 2650 ml of liquid phase, 53.0 % hydration over the powder; the dough rolls at 43.0 %, the
    // flavour working it at half its grams.
    BatchPlanning::PlanRequest request;
    request.snapshot.items = {line(0, "Dry 0", "dry", 600), line(1, "Dry 1", "dry", 400),
                              line(8, "Scopex", "flavour", 200)};
    request.snapshot.eggsPerKg = 6.0;
    request.snapshot.baitType = BaitType::Boilie;
    request.settings.eggLiquidMl = 55;
    request.batchKg = 5.0;
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    // Gathers the texts that state a percentage or a volume, so that two different values under
    // one name are found even when they stand in different fields.
    const QStringList shown = QStringList{plan.hydrationText, plan.liquidPhaseText, plan.freshEggsText} + plan.notes;
    const QString screen = shown.join(QLatin1Char('\n'));

    // Each figure a percentage or a volume is given under one name has one value on the screen.
    const QList<std::tuple<const char *, double>> figures{
        {R"((?<![Rr]olling )[Hh]ydration:? ([0-9.]+) ?%)", 53.0},
        {R"([Rr]olling hydration:? ([0-9.]+) ?%)", 43.0},
        {R"(Liquid to dry mix:? ([0-9.]+) ?%)", 53.0},
        {R"(Liquid phase\n([0-9.]+) ml)", 2650.0},
        {R"((?<!Egg )(?<!phase)[Ll]iquid:? ([0-9.]+) ml)", 2650.0},
        {R"(Egg liquid:? ([0-9.]+) ml)", 1650.0},
    };
    // The look-behinds keep similar names apart: plain "hydration" skips the rolling figure, and
    // plain "liquid" skips the egg liquid. A space before the percent sign is optional, because
    // the notes write "43.0 %" and the hydration text "43.0%".
    for (const auto &[pattern, expected] : figures) {
        const QRegularExpression figure{QString::fromLatin1(pattern)};
        for (auto it = figure.globalMatch(screen); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The figures are shown with one decimal, so 0.05 covers the rounding. A pattern that
            // finds nothing passes here, which is why the checks after the loop ask for the main
            // figures by their exact text.
            QVERIFY2(qAbs(m.captured(1).toDouble() - expected) < 0.05,
                     qPrintable(QStringLiteral("'%1' where %2 is %3:\n%4")
                                    .arg(m.captured(0), QString::fromLatin1(pattern)).arg(expected).arg(screen)));
        }
    }
    QVERIFY2(screen.contains(QLatin1String("rolling hydration 43.0 %")), qPrintable(screen));
    // The totals' hydration is shown, under a name of its own beside the rolling one and its verdict.
    QVERIFY2(plan.hydrationText.contains(QLatin1String("Liquid to dry mix: 53.0%"))
                 && plan.hydrationText.startsWith(QLatin1String("Rolling hydration: 43.0% (Too dry)")),
             qPrintable(plan.hydrationText));
}

void TestBatchPlanning::notesSayWhatTheFiguresMean_data()
{
    QTest::addColumn<QList<double>>("dryLines");
    QTest::addColumn<double>("eggsPerKg");
    QTest::addColumn<double>("liquidPerKg");
    QTest::addColumn<double>("flavourPerKg");
    QTest::addColumn<QStringList>("notesContain");
    // A powder mix: 1000 g/kg, no eggs, 30 ml/kg liquid: 3 % hydration, far below the 50 % a boilie dough needs.
    QTest::addRow("cannot form a dough") << QList<double>{600, 400} << 0.0 << 30.0 << 0.0
                                         << QStringList{"cannot form a dough", "rolling hydration 3.0 %"};
    // 1050 g/kg of dry lines: 5 kg of recipe is 5.25 kg of powder.
    QTest::addRow("mix over a kilogram") << QList<double>{600, 450} << 10.0 << 0.0 << 0.0
                                         << QStringList{"1050 g per kg", "5.00 kg batch is 5.25 kg of dry mix"};
    // Ten eggs of 55 ml are 550 ml over 1000 g of powder. That is 55 %, above the 50 % a boilie
    // dough needs, and the mix is exactly one kilogram, so there is nothing to note.
    QTest::addRow("a dough of one kilogram") << QList<double>{600, 400} << 10.0 << 0.0 << 0.0 << QStringList{};
    // 6 eggs (330 ml) and 200 g of flavour liquid: 53 % of liquid over the powder, but a flavour works
    // the dough at half its grams, so the dough rolls at 330 + 100 = 43 %, as the recipes tab rates it.
    QTest::addRow("flavour that does not wet the dough")
        << QList<double>{600, 400} << 6.0 << 0.0 << 200.0 << QStringList{"cannot form a dough", "rolling hydration 43.0 %"};
}

void TestBatchPlanning::notesSayWhatTheFiguresMean()
{
    QFETCH(QList<double>, dryLines);
    QFETCH(double, eggsPerKg);
    QFETCH(double, liquidPerKg);
    QFETCH(double, flavourPerKg);
    QFETCH(QStringList, notesContain);
    BatchPlanning::PlanRequest request;
    for (int i = 0; i < dryLines.size(); ++i)
        request.snapshot.items << line(i, QStringLiteral("Dry %1").arg(i), "dry", dryLines.at(i));
    // A zero in the table means that the recipe has no such line, rather than a line of 0 g.
    if (liquidPerKg > 0.0)
        request.snapshot.items << line(9, "Water", "liquid", liquidPerKg);
    if (flavourPerKg > 0.0)
        request.snapshot.items << line(8, "Scopex", "flavour", flavourPerKg);
    request.snapshot.eggsPerKg = eggsPerKg;
    request.snapshot.baitType = BaitType::Boilie;
    request.settings.eggLiquidMl = 55;
    request.batchKg = 5.0;
    const QString notes = BatchPlanning::buildPlan(request).notes.join(QLatin1Char('\n'));
    for (const QString &part : notesContain)
        QVERIFY2(notes.contains(part), qPrintable(notes));
    // An empty list is an expectation of its own: the plan must have no notes at all. Without this
    // check the loop above would pass such a row whatever the notes said.
    if (notesContain.isEmpty())
        QVERIFY2(notes.isEmpty(), qPrintable(notes));
}

void TestBatchPlanning::planShowsNamesInTheRequestLanguage()
{
    // A catalog line shows the name the recipes tab shows; the user's own name stays as typed.
    IngredientNameLocalizer::setBundledNameIndex({{QStringLiteral("krill_meal"), QStringLiteral("Krill meal")}});
    // The index has an entry for krill_meal, and the line carries that id together with the
    // bundled name. The id user_mix has no entry, so its name has nothing to be translated from.
    RecipeLine krill = line(0, "Krill meal", "dry", 600);
    krill.ingredientId = QStringLiteral("krill_meal");
    RecipeLine own = line(1, "My secret mix", "dry", 400);
    own.ingredientId = QStringLiteral("user_mix");
    BatchPlanning::PlanRequest request;
    request.snapshot.items = {krill, own};
    request.language = displayLanguageOf(QStringLiteral("de"));
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    // The index is not part of the request and would stay set for later tests. It is cleared
    // before the first QCOMPARE because a failed comparison returns at once. The plan already
    // holds its finished names by then.
    IngredientNameLocalizer::setBundledNameIndex({});
    QCOMPARE(plan.ingredientRows.size(), 2);
    QCOMPARE(plan.ingredientRows.at(0).name, QStringLiteral("Krillmehl"));
    QCOMPARE(plan.costRows.at(0).first, QStringLiteral("Krillmehl"));
    QCOMPARE(plan.ingredientRows.at(1).name, QStringLiteral("My secret mix"));
}

void TestBatchPlanning::oneWordOnTheDough_data()
{
    QTest::addColumn<QList<RecipeLine>>("liquids");
    QTest::addColumn<QString>("grade");
    // The words the texture grade of these mixes would give: none of them stands beside the verdict.
    QTest::addRow("soft") << QList<RecipeLine>{line(1, "Liver", "liquid", 220)} << "Soft";
    QTest::addRow("soft, low")
        << QList<RecipeLine>{line(1, "Glycerine", "glycerine", 40), line(2, "Liver", "liquid", 260)} << "Low";
    QTest::addRow("hemp oil, firm") << QList<RecipeLine>{line(1, "Hemp oil", "oil", 110)} << "High";
    QTest::addRow("dry only") << QList<RecipeLine>{} << "Balanced";
}

void TestBatchPlanning::oneWordOnTheDough()
{
    // The plan's one word on the dough is the rolling dough's verdict; a texture grade of the finished
    // bait beside it ("Very soft / Medium" under "(Firm / plasticized)") read as a second verdict.
    QFETCH(QList<RecipeLine>, liquids);
    QFETCH(QString, grade);
    BatchPlanning::PlanRequest request;
    request.snapshot.items = QList<RecipeLine>{line(0, "Semolina", "dry", 1000)} + liquids;
    MarkingTranslator translator("RecipeGrade");
    // Installed before buildPlan because the plan's texts are put into words there. The check
    // below looks for the [x] mark in the finished texts.
    translator.install();
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    const QString shown = plan.finishedBaitText + QLatin1Char('\n') + plan.hydrationText;
    QVERIFY2(!shown.contains(QStringLiteral("[x]")) && !shown.contains(QStringLiteral("Texture"))
                 && !plan.finishedBaitText.contains(grade),
             qPrintable(shown));
    // The expected verdict is calculated from the same snapshot, settings, stock, catalog and bait
    // type that the plan had. The test thus compares two routes to one label and does not depend
    // on the wording of the label.
    const DoughWorkability dough = RecipeMath::doughWorkability(BatchPlanning::recipeFromBatchSnapshot(request.snapshot),
                                                                request.settings, request.inventoryRows,
                                                                request.catalog, request.snapshot.baitType);
    QVERIFY2(plan.hydrationText.contains(QLatin1Char('(') + dough.label + QLatin1Char(')')), qPrintable(shown));
}

void TestBatchPlanning::recipeOfACommittedBatch()
{
    BatchRecord batch;
    batch.recipeName = QStringLiteral("Gone");
    // Reading a batch back divides by its size: 700 g over 2 kg is 350 g/kg, and 16 eggs are 8 per
    // kg.
    batch.batchKg = 2.0;
    batch.eggsUsed = 16.0;
    BatchItem fishmeal;
    fishmeal.ingredientName = QStringLiteral("Fishmeal");
    fishmeal.amount = 700.0;
    BatchItem odd;
    odd.ingredientName = QStringLiteral("Odd");
    odd.amount = -10.0;
    batch.items = {fishmeal, odd};
    const Recipe recipe = BatchPlanning::recipeFromBatchRecord(batch);
    QCOMPARE(recipe.eggsPerKg, 8.0);
    // The batch here sets no egg size, and the recipe comes out with 55 ml per egg.
    QCOMPARE(recipe.mlPerEgg, 55.0);
    QCOMPARE(recipe.items.size(), 2);
    QCOMPARE(recipe.items.at(0).gramsPerKg, 350.0);
    QCOMPARE(recipe.items.at(0).type, RecipeLineType::Dry);
    // A negative amount becomes 0 and does not reduce the recipe. The line itself is kept, so the
    // number of lines still matches the batch.
    QCOMPARE(recipe.items.at(1).gramsPerKg, 0.0);

    // A batch without a weight cannot be converted to amounts per kilogram. The result is an empty
    // recipe, not a division by zero.
    batch.batchKg = 0.0;
    QVERIFY(BatchPlanning::recipeFromBatchRecord(batch).items.isEmpty());
}

void TestBatchPlanning::shelfLifeReadsTheStoredVersion_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<double>("firstGrams");
    QTest::addRow("stored under the same name") << QStringLiteral("Krill Mix") << 610.0;
    QTest::addRow("stored in another case") << QStringLiteral("KRILL mix") << 610.0;
    QTest::addRow("no longer stored: the committed lines") << QStringLiteral("Other") << 350.0;
}

void TestBatchPlanning::shelfLifeReadsTheStoredVersion()
{
    QFETCH(QString, storedName);
    QFETCH(double, firstGrams);
    BatchRecord batch;
    batch.recipeName = QStringLiteral("Krill Mix");
    batch.batchKg = 2.0;
    BatchItem krill;
    krill.ingredientName = QStringLiteral("Krill Meal");
    krill.amount = 700.0;
    batch.items = {krill};
    RecipeVersionSnapshot stored;
    stored.name = storedName;
    stored.items = {TestSupport::recipeLine(QStringLiteral("Krill Meal"), 610.0)};
    const Recipe recipe = BatchPlanning::shelfLifeRecipeOf(batch, {stored});
    QCOMPARE(recipe.items.size(), 1);
    QCOMPARE(recipe.items.at(0).gramsPerKg, firstGrams);
}

void TestBatchPlanning::committedBatchFigures_data()
{
    QTest::addColumn<bool>("hasEggs");
    QTest::addColumn<bool>("hasLiquid");
    QTest::addColumn<bool>("frozenEggs");
    QTest::addColumn<bool>("hasLiquidPhase");
    QTest::addColumn<double>("liquidPhase_ml");
    QTest::addColumn<bool>("eggsRecorded");
    QTest::addColumn<double>("freshEggs");
    // 12 eggs of 50 ml (the settings') beside 300 ml of recorded liquid.
    QTest::addRow("eggs and liquid recorded") << true << true << false << true << 900.0 << true << 12.0;
    QTest::addRow("liquid without eggs") << false << true << false << true << 300.0 << false << 0.0;
    // Eggs alone do not make a liquid phase. Without recorded liquid the figure is reported as
    // absent, not as 600 ml of egg.
    QTest::addRow("eggs without liquid: no liquid phase") << true << false << false << false << 0.0 << true << 12.0;
    QTest::addRow("nothing recorded") << false << false << false << false << 0.0 << false << 0.0;
    // The production record's frozen count stands in when the batch kept none; the liquid phase does not.
    QTest::addRow("eggs from the production record") << false << true << true << true << 300.0 << true << 7.0;
}

void TestBatchPlanning::committedBatchFigures()
{
    QFETCH(bool, hasEggs);
    QFETCH(bool, hasLiquid);
    QFETCH(bool, frozenEggs);
    QFETCH(bool, hasLiquidPhase);
    QFETCH(double, liquidPhase_ml);
    QFETCH(bool, eggsRecorded);
    QFETCH(double, freshEggs);
    BatchRecord batch;
    batch.recipeName = QStringLiteral("Krill Mix");
    batch.batchKg = 2.0;
    // The flags separate "not recorded" from a recorded zero, so each is set together with its
    // amount.
    batch.hasEggs = hasEggs;
    batch.eggsUsed = hasEggs ? 12.0 : 0.0;
    batch.hasLiquidMl = hasLiquid;
    batch.liquidMlUsed = hasLiquid ? 300.0 : 0.0;
    BatchItem krill;
    krill.ingredientName = QStringLiteral("Krill Meal");
    krill.amount = 700.0;
    batch.items = {krill};
    ProductionRecord production;
    production.frozen.hasEggProductionSummary = true;
    production.frozen.hasFreshEggsExact = true;
    // Seven differs from the batch's own twelve, so the result shows where the count came from. At
    // 50 ml the seven eggs would be 350 ml, yet the expected liquid phase stays at the recorded
    // 300 ml.
    production.frozen.freshEggsExact = 7.0;
    AppSettings settings;
    settings.eggLiquidMl = 50.0;

    // The production record is optional. A null pointer stands for a batch without one, and then
    // no frozen count can stand in.
    const BatchPlanning::CommittedBatchFigures figures = BatchPlanning::committedBatchFigures(
        batch, frozenEggs ? &production : nullptr, {}, settings, {}, nullptr);
    QCOMPARE(figures.hasLiquidPhase, hasLiquidPhase);
    QVERIFY2(qAbs(figures.liquidPhase_ml - liquidPhase_ml) < 1e-9,
             qPrintable(QStringLiteral("liquid phase %1 ml, expected %2").arg(figures.liquidPhase_ml).arg(liquidPhase_ml)));
    QCOMPARE(figures.eggsRecorded, eggsRecorded);
    QVERIFY2(qAbs(figures.eggs.freshEggs - freshEggs) < 1e-9,
             qPrintable(QStringLiteral("fresh eggs %1, expected %2").arg(figures.eggs.freshEggs).arg(freshEggs)));
}

void TestBatchPlanning::shelfLifeOfALoggedBatchReadsItsMeasuredMoisture()
{
    Ingredient meal;
    meal.id = QStringLiteral("fishmeal");
    meal.name = QStringLiteral("Fishmeal");
    meal.form = RecipeLineType::Dry;
    meal.protein.set(60.0);
    const QList<Ingredient> catalog{meal};
    BatchRecord batch;
    batch.recipeName = QStringLiteral("Hard");
    batch.batchKg = 2.0;
    batch.wetMixKg = 2.6;
    batch.dryingProfile = QStringLiteral("Shelf-stable hard");
    BatchItem item;
    item.ingredientIndex = 0;
    item.ingredientId = meal.id;
    item.ingredientName = meal.name;
    item.amount = 2000.0;
    batch.items = {item};
    AppSettings settings;
    // Builds a fresh production record for each call, so the two results differ by the logged
    // moisture alone. A negative value means that no measurement was logged.
    const auto rangeWith = [&](double loggedMoisture) {
        ProductionRecord production;
        if (loggedMoisture >= 0.0)
            production.processObservations.setFinalMoisturePct(
                makeObservationValue(loggedMoisture, ObservationSourceType::Measured, QStringLiteral("%"), 1.0));
        return BatchPlanning::committedBatchFigures(batch, &production, {}, settings, {}, &catalog).shelfLifeRange;
    };
    const QString dried = rangeWith(-1.0);
    // Guards the comparison below: an empty estimate would differ from the soft one too and let
    // the test pass for the wrong reason.
    QVERIFY2(!dried.isEmpty(), "the hard-dried batch has no shelf-life estimate");
    // A bait weighed at 30 % moisture is soft whatever the drying was meant to reach.
    const QString soft = rangeWith(30.0);
    QVERIFY2(soft != dried, qPrintable(QStringLiteral("%1 at 30 %, %2 as dried").arg(soft, dried)));
    // The estimate is a text, so its unit is what can be checked. A soft bait must not be given
    // weeks or months, even though the profile of the batch is still the hard-dried one.
    QVERIFY2(!soft.contains(QStringLiteral("month")) && !soft.contains(QStringLiteral("week")), qPrintable(soft));
}

// Creates a QCoreApplication, which installing translators requires, without needing a display.
// The moc file is included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_GUILESS_MAIN(TestBatchPlanning)
#include "TestBatchPlanning.moc"
