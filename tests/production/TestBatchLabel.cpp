/*
 * Checks how a batch request becomes a printed label: identity, sizes, dates, ingredient lines,
 * nutrition, moisture and costs. The label tests fill a BatchLabelRequest, add a catalog, a
 * production record or a recipe version where the case needs one, then compare the fields from
 * buildBatchLabel or the text from formatBatchLabelText. takeProductionRecord and
 * takeRecipeVersion change the request itself, so they have to run before the label that should
 * reflect them is built. Two tests go through BatchCommitService first, to hold the label to what
 * a committed batch records. The class has no fields, so nothing carries over from one test to the
 * next.
 */
#include "production/BatchLabel.h"

#include "core/CurrencyFormat.h"
#include "core/production/ProductionRecord.h"
#include "production/BatchCommitService.h"
#include "production/BatchPlanning.h"
#include "storage/ProductionLogFile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// The smallest request the label code accepts: no catalog, no items, no frozen lines, no costs and
// no production time. Tests add just what their case is about, so a default added here would
// change what the "missing data" cases see, such as the dash for an unknown date.
BatchLabelRequest requestFor(double batchKg, double wetMixKg)
{
    BatchLabelRequest request;
    // The blanks around the id are deliberate: identityAndBatchSize and incompleteLabelText expect
    // the label to show "B1", which proves that the id is trimmed.
    request.batch.batchId = QStringLiteral(" B1 ");
    request.batch.recipeName = QStringLiteral("Krill");
    request.batch.recipeVersion = 3;
    request.batch.batchKg = batchKg;
    request.batch.wetMixKg = wetMixKg;
    request.batch.dryingProfile = QStringLiteral("Freezer bait");
    return request;
}

/** One catalog ingredient: a meal of 60 % protein, 10 % fat, 1 % fibre. */
IngredientCatalog fishmealCatalog()
{
    // The round numbers keep expected values easy to work out: 1 kg of this meal holds 600 g
    // protein, 100 g fat and 10 g fibre. nutritionWhateverTheBatchSize relies on the 600 g, so
    // change both together.
    Ingredient meal;
    meal.id = QStringLiteral("fishmeal");
    meal.name = QStringLiteral("Fishmeal");
    meal.form = RecipeLineType::Dry;
    meal.protein.set(60.0);
    meal.fat.set(10.0);
    meal.fiber.set(1.0);
    return {meal};
}

/** The batch holds `grams` of the catalog's first ingredient. */
void withMeal(BatchLabelRequest &request, const IngredientCatalog &catalog, double grams)
{
    // The request keeps a pointer to the caller's catalog, so the catalog must outlive each label
    // built from the request. It must also hold at least one ingredient, because first() is called
    // on it below.
    request.catalog = &catalog;
    BatchItem item;
    item.ingredientIndex = 0;
    item.ingredientId = catalog.first().id;
    item.ingredientName = catalog.first().name;
    item.amount = grams;
    // Replaces the whole item list, so a second call does not add to the first. The amount is in
    // grams for the whole batch and is not checked against batchKg: a 2 kg batch of pure meal
    // needs 2000.
    request.batch.items = {item};
}

} // namespace

// Qt Test runs each private slot as a test. A slot named like a test with "_data" at the end is
// not run as a test itself: it fills the table, and the test then runs once per row. A renamed
// test therefore needs its data slot renamed with it.
class TestBatchLabel : public QObject
{
    Q_OBJECT
private slots:
    void identityAndBatchSize_data();
    void identityAndBatchSize();
    void ingredientLines_data();
    void ingredientLines();
    void productionDate();
    void rebuildFromFrozenLines();
    void incompleteLabelText();
    void completeLabel_data();
    void completeLabel();
    void nutritionWhateverTheBatchSize_data();
    void nutritionWhateverTheBatchSize();
    void loggedOutcomeOnTheLabel();
    void incompleteCostOnTheLabel_data();
    void incompleteCostOnTheLabel();
    void moistureAsPlanned_data();
    void moistureAsPlanned();
    void recordWithoutLineKinds_data();
    void recordWithoutLineKinds();
    void exportFileNames_data();
    void exportFileNames();
    void versionTheBatchWasMadeOf_data();
    void versionTheBatchWasMadeOf();
};

void TestBatchLabel::identityAndBatchSize_data()
{
    // The type given here must match the one in the QFETCH of the test, and so must the name; a
    // mismatch shows up only when the test runs.
    QTest::addColumn<double>("batchKg");
    QTest::addColumn<double>("wetMixKg");
    QTest::addColumn<QString>("wetShown");
    // The batch is the size the recipe was scaled to; the wet mass has its own name.
    QTest::addRow("no wet mix") << 4.0 << 0.0 << "";
    // The same 4 kg batch in both rows, so the batch size has to read 4.00 whether or not a wet
    // mass is known. An empty wetShown means that the label leaves the wet mass out.
    QTest::addRow("wet mix 5.2") << 4.0 << 5.2 << "5.20";
}

void TestBatchLabel::identityAndBatchSize()
{
    QFETCH(double, batchKg);
    QFETCH(double, wetMixKg);
    QFETCH(QString, wetShown);
    const BatchLabel label = buildBatchLabel(requestFor(batchKg, wetMixKg));
    QCOMPARE(label.batchKgText, QStringLiteral("4.00"));
    QCOMPARE(label.wetMixKgText, wetShown);
    const QString text = formatBatchLabelText(label);
    QVERIFY2(text.contains(QStringLiteral("Batch size: 4.00 kg")), qPrintable(text));
    // Guards against the wet mass being printed as the batch size, which would show 5.2 where the
    // recipe was scaled to 4.
    QVERIFY2(!text.contains(QStringLiteral("Batch: 5.2")), qPrintable(text));
    // Comparing two booleans covers both rows with one line: the wet mix line must be there for
    // 5.2 kg and must be absent for 0 kg.
    QCOMPARE(text.contains(QStringLiteral("Wet mix: 5.20 kg")), !wetShown.isEmpty());
    QCOMPARE(label.batchId, QStringLiteral("B1"));
    // No lot was set on the batch, and the label shows a dash for it instead of an empty field.
    QCOMPARE(label.lotId, QStringLiteral("—"));
    QCOMPARE(label.recipeTitle, QStringLiteral("Krill v3"));
    QCOMPARE(label.dryingText, QStringLiteral("Freezer bait"));
    // No items and no frozen lines: nothing to rebuild.
    QVERIFY(label.incomplete);
    QVERIFY(label.finishedKgText.isEmpty());
}

void TestBatchLabel::ingredientLines_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("last");
    // Thirteen results for thirteen ingredients is no one-to-one match: twelve are listed by name
    // and the last line sums up the one left over. The trace item is not counted in "1 more",
    // otherwise it would read 2.
    QTest::addRow("thirteen") << 13 << 13 << "… and 1 more ingredients";
    // Exactly twelve still fit, so no summary line follows. The last one is 1.0 g of 89 g, which
    // is 1.12 % and prints as 1.1%.
    QTest::addRow("twelve") << 12 << 12 << "I12 — 1.0 g (1.1%)";
}

void TestBatchLabel::ingredientLines()
{
    QFETCH(int, listed);
    QFETCH(int, lines);
    QFETCH(QString, last);
    QList<BatchItem> items;
    for (int i = 1; i <= listed; ++i) {
        BatchItem item;
        item.ingredientName = QStringLiteral("I%1").arg(i);
        // Amounts fall from 13 g for I1 to 3 g for I11, which sum to 88 g. I12 is set to 1 g
        // instead of 2, giving the total of 89 g that the expected shares rest on: 13 / 89 is 14.6
        // %.
        item.amount = 14.0 - i;
        if (i == 12)
            item.amount = 1.0;
        items << item;
    }
    BatchItem tiny;
    tiny.ingredientName = QStringLiteral("Trace");
    // At the one decimal used on the label, 0.01 g would print as 0.0 g. The item comes last in
    // the list, so it would also displace the expected last line if it were not dropped.
    tiny.amount = 0.01;
    items << tiny;
    const QStringList result = batchLabelIngredientLines(items);
    QCOMPARE(result.size(), lines);
    QVERIFY(!result.join(QLatin1Char('\n')).contains(QStringLiteral("Trace")));
    if (listed == 12) {
        // The trace item counts neither as a line nor in the total (89 g).
        QCOMPARE(result.first(), QStringLiteral("I1 — 13.0 g (14.6%)"));
    }
    QCOMPARE(result.last(), last);
}

void TestBatchLabel::productionDate()
{
    BatchLabelRequest request = requestFor(2.0, 0.0);
    // Neither a production time nor a batch timestamp is set yet, so there is no date to show.
    QCOMPARE(buildBatchLabel(request).productionDate, QStringLiteral("—"));
    request.productionTimeUtc = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    const QString fromRecord = buildBatchLabel(request).productionDate;
    // The label shows the local day of a UTC time in the short format of the locale. The expected
    // value is converted the same way, so the test holds in whatever time zone and locale it runs.
    QCOMPARE(fromRecord, QLocale().toString(request.productionTimeUtc.toLocalTime().date(), QLocale::ShortFormat));
    // A batch without a production record takes its own timestamp.
    request.productionTimeUtc = QDateTime();
    request.batch.timestampUtc = QStringLiteral("2024-07-04T12:00:00Z");
    QCOMPARE(buildBatchLabel(request).productionDate,
             QLocale().toString(QDateTime(QDate(2024, 7, 4), QTime(12, 0), Qt::UTC).toLocalTime().date(),
                                QLocale::ShortFormat));
}

void TestBatchLabel::rebuildFromFrozenLines()
{
    BatchLabelRequest request = requestFor(5.0, 0.0);
    request.hasFrozen = true;
    // The frozen line holds 250 g for the whole 5 kg batch, and the rebuilt recipe counts per kg:
    // 250 / 5 = 50 g. The batch has no items here, so the recipe line can only come from the
    // frozen ones.
    request.frozen.items = {ProductionRecordItem{0, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 0.0, 250.0, 0.0, {}}};
    Recipe recipe;
    QVERIFY(rebuildRecipeFromBatch(request, &recipe));
    QCOMPARE(recipe.items.size(), 1);
    QCOMPARE(recipe.items.first().gramsPerKg, 50.0);
    // A wet mix below the accounted mass gives no extra water.
    request.batch.wetMixKg = 0.1;
    QVERIFY(rebuildRecipeFromBatch(request, &recipe));
    QCOMPARE(recipe.extraWaterMlPerKg, 0.0);
    // Amounts per kg need a batch size to divide by. With 0 kg the rebuild reports failure through
    // its return value, which callers have to check before they use the recipe.
    request.batch.batchKg = 0.0;
    QVERIFY(!rebuildRecipeFromBatch(request, &recipe));
}

void TestBatchLabel::incompleteLabelText()
{
    BatchLabelRequest request = requestFor(2.0, 0.0);
    request.batch.lotNote = QStringLiteral("  first run ");
    const QString text = batchLabelText(request);
    // Compares the start of the text exactly, so the rule of 32 dashes, the blank line and the
    // order of id and lot are all fixed. A change to the layout has to be made here too.
    QVERIFY(text.startsWith(QString(32, QLatin1Char('-')) + QStringLiteral("\n\nBatch ID: B1\nLot: —\n")));
    // Without a rebuilt recipe there is no finished mass. The finished line then shows a dash
    // while the yield stays blank after its colon, and the trailing space in "Yield: " is part of
    // the expected text.
    QVERIFY2(text.contains(QStringLiteral("\nProduction\nBatch size: 2.00 kg\nFinished: —\nYield: \nDrying: Freezer bait\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\nLabel data incomplete\n")));
    // The batch has a lot note, yet the label text carries no "Note:" line.
    QVERIFY(!text.contains(QStringLiteral("Note:")));
    QVERIFY(text.endsWith(QString(32, QLatin1Char('-')) + QLatin1Char('\n')));
}

void TestBatchLabel::completeLabel_data()
{
    QTest::addColumn<double>("eggs");
    QTest::addColumn<bool>("eggsLine");
    QTest::addRow("eight eggs") << 8.0 << true;
    // An egg count this small gets no line although hasEggs is true, so the amount decides and not
    // the flag alone.
    QTest::addRow("0.05 eggs") << 0.05 << false;
}

void TestBatchLabel::completeLabel()
{
    QFETCH(double, eggs);
    QFETCH(bool, eggsLine);
    const IngredientCatalog catalog = fishmealCatalog();
    BatchLabelRequest request = requestFor(2.0, 2.6);
    withMeal(request, catalog, 2000.0);
    request.batch.eggsUsed = eggs;
    request.batch.hasEggs = true;
    // costPerKgFinished stays unset. The label then prints the total but leaves the cost per kg
    // empty, even though it has an estimated finished mass that the 12.0 could be divided by.
    request.batch.totalCost = 12.0;
    const BatchLabel label = buildBatchLabel(request);
    QVERIFY(!label.incomplete);
    QVERIFY(label.hasNutrition);
    QVERIFY(label.proteinPct > 0.0);
    QVERIFY(!label.finishedKgText.isEmpty());
    QVERIFY(label.yieldText.endsWith(QLatin1Char('%')));
    QCOMPARE(label.eggsText.isEmpty(), !eggsLine);
    // The eggs do not appear among the ingredients and do not enter the shares: the meal is 100.0%
    // of the list even in the row with eight eggs.
    QCOMPARE(label.ingredientLines, QStringList{"Fishmeal — 2000.0 g (100.0%)"});
    QVERIFY(!label.totalCostText.isEmpty());
    QVERIFY(label.costPerKgText.isEmpty());
    const QString text = formatBatchLabelText(label);
    // The basis is named: the recipes tab shows the same nutrients over the dry mix.
    QVERIFY2(text.contains(QStringLiteral("---------- Nutrition (finished bait) ----------\nProtein: ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\nIngredients\nFishmeal — 2000.0 g (100.0%)\n")));
}

void TestBatchLabel::nutritionWhateverTheBatchSize_data()
{
    QTest::addColumn<double>("batchKg");
    QTest::addRow("1 kg") << 1.0;
    QTest::addRow("2 kg") << 2.0;
    QTest::addRow("5 kg") << 5.0;
}

void TestBatchLabel::nutritionWhateverTheBatchSize()
{
    QFETCH(double, batchKg);
    // One recipe: a 60 % protein, 10 % fat meal with 300 ml water per kg of dry mix.
    const IngredientCatalog catalog = fishmealCatalog();
    const auto labelOf = [&catalog](double kg) {
        // Water is given only through the wet mass: 1 kg of meal and 0.3 kg of water make 1.3 kg
        // per kg of dry mix. Both masses grow with the batch, so the recipe per kg stays the same.
        BatchLabelRequest request = requestFor(kg, 1.3 * kg);
        request.batch.dryingProfile = QStringLiteral("Air dry");
        withMeal(request, catalog, 1000.0 * kg);
        return buildBatchLabel(request);
    };
    const BatchLabel label = labelOf(batchKg);
    QVERIFY(label.hasNutrition);
    // The protein of the batch (600 g per kg of dry mix) over its finished mass, as printed.
    const double finishedKg = label.finishedKgText.toDouble();
    QVERIFY2(finishedKg > 0.0, qPrintable(label.finishedKgText));
    const double expected = 600.0 * batchKg / (finishedKg * 1000.0) * 100.0;
    // The divisor was read back from text with two decimals. Being off by up to 0.005 kg on a mass
    // near 1 kg is about half a percent, hence the relative tolerance of 1 %.
    QVERIFY2(qAbs(label.proteinPct - expected) < 0.01 * expected,
             qPrintable(QStringLiteral("protein %1 %, expected %2 %").arg(label.proteinPct).arg(expected)));
    // Compared with the 1 kg label directly, without the rounded text in between, so the tolerance
    // can be tiny. A value that was not divided by the batch size would be five times too high in
    // the 5 kg row.
    const BatchLabel oneKg = labelOf(1.0);
    QVERIFY2(qAbs(label.proteinPct - oneKg.proteinPct) < 1e-6 && qAbs(label.fatPct - oneKg.fatPct) < 1e-6
                 && qAbs(label.fiberPct - oneKg.fiberPct) < 1e-6,
             qPrintable(QStringLiteral("%1/%2/%3 against 1 kg %4/%5/%6")
                            .arg(label.proteinPct)
                            .arg(label.fatPct)
                            .arg(label.fiberPct)
                            .arg(oneKg.proteinPct)
                            .arg(oneKg.fatPct)
                            .arg(oneKg.fiberPct)));
    QVERIFY2(qAbs(label.moisturePct - oneKg.moisturePct) < 1e-6,
             qPrintable(QStringLiteral("%1 against %2").arg(label.moisturePct).arg(oneKg.moisturePct)));
}

void TestBatchLabel::loggedOutcomeOnTheLabel()
{
    const IngredientCatalog catalog = fishmealCatalog();
    BatchLabelRequest request = requestFor(5.0, 6.5);
    request.batch.dryingProfile = QStringLiteral("Air dry");
    withMeal(request, catalog, 5000.0);
    request.batch.totalCost = 26.0;
    request.batch.costPerKgFinished = 4.0;
    // Must be built before takeProductionRecord: the same request is reused, and afterwards it
    // would already carry the weighed mass and the measured moisture.
    const BatchLabel estimated = buildBatchLabel(request);

    ProductionRecord record;
    record.batchId = request.batch.batchId;
    record.processObservations.setFinishedMassKg(
        makeObservationValue(5.2, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    record.processObservations.setFinalMoisturePct(
        makeObservationValue(30.0, ObservationSourceType::Measured, QStringLiteral("%"), 1.0));
    takeProductionRecord(request, record);
    const BatchLabel logged = buildBatchLabel(request);
    QCOMPARE(logged.finishedKgText, QStringLiteral("5.20"));
    // The label says which mass is weighed and which is the commit's estimate.
    QVERIFY2(formatBatchLabelText(logged).contains(QStringLiteral("Finished: 5.20 kg (weighed)")),
             qPrintable(formatBatchLabelText(logged)));
    QVERIFY2(formatBatchLabelText(estimated).contains(QStringLiteral("kg (estimated)")),
             qPrintable(formatBatchLabelText(estimated)));
    // 5.2 kg of 6.5 kg wet dough.
    QCOMPARE(logged.yieldText, QStringLiteral("80.0%"));
    QCOMPARE(logged.moisturePct, 30.0);
    // 26 over the weighed 5.2 kg, not the commit's 4.00 per estimated kg.
    QCOMPARE(estimated.costPerKgText, formatCurrencyAmount(4.0, request.settings.currency, request.settings.precision));
    QCOMPARE(logged.costPerKgText, formatCurrencyAmount(5.0, request.settings.currency, request.settings.precision));
    // The composition stays the recipe's.
    QCOMPARE(logged.proteinPct, estimated.proteinPct);
    // Weighed at 30 % moisture the bait keeps days, not what the drying was meant to give.
    QVERIFY2(logged.shelfLifeText != estimated.shelfLifeText,
             qPrintable(QStringLiteral("%1 | %2").arg(logged.shelfLifeText, estimated.shelfLifeText)));
    QVERIFY2(!logged.shelfLifeText.contains(QStringLiteral("month")), qPrintable(logged.shelfLifeText));
}

void TestBatchLabel::incompleteCostOnTheLabel_data()
{
    QTest::addColumn<bool>("weighed");
    QTest::addRow("estimated mass") << false;
    QTest::addRow("weighed mass") << true;
}

void TestBatchLabel::incompleteCostOnTheLabel()
{
    QFETCH(bool, weighed);
    const IngredientCatalog catalog = fishmealCatalog();
    BatchLabelRequest request = requestFor(1.0, 1.5);
    // The finished mass is known in both rows, as an estimate or as 1.2 kg weighed, so a cost per
    // kg could be worked out. The flag costComplete has to stop that on both paths.
    withMeal(request, catalog, 1000.0);
    // Only the eggs were priced: 1.75 is what the priced part came to, not the batch's cost.
    request.batch.totalCost = 1.75;
    request.batch.costPerKgFinished = 1.19;
    request.batch.costComplete = false;
    if (weighed) {
        ProductionRecord record;
        record.batchId = request.batch.batchId;
        record.processObservations.setFinishedMassKg(
            makeObservationValue(1.2, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
        takeProductionRecord(request, record);
    }
    const QString text = formatBatchLabelText(buildBatchLabel(request));
    const QString word = BatchPlanning::incompleteCostText();
    QVERIFY2(text.contains(QStringLiteral("Cost / kg: %1\n").arg(word)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Total cost: %1\n").arg(word)), qPrintable(text));
    // None of the partial figures may reach the label: the priced total, the stored cost per kg,
    // or about 1.46, which is 1.75 divided by the weighed 1.2 kg.
    for (double priced : {1.75, 1.19, 1.75 / 1.2})
        QVERIFY2(!text.contains(formatCurrencyAmount(priced, request.settings.currency, request.settings.precision)),
                 qPrintable(text));
}

void TestBatchLabel::moistureAsPlanned_data()
{
    QTest::addColumn<double>("eggsPerKg");
    QTest::addColumn<double>("extraWaterMlPerKg");
    QTest::addColumn<double>("flavourGramsPerKg");
    QTest::addColumn<double>("batchKg");
    QTest::addRow("meal and water") << 0.0 << 180.0 << 0.0 << 4.0;
    QTest::addRow("six eggs per kg") << 6.0 << 0.0 << 0.0 << 4.0;
    QTest::addRow("eggs, water and a flavour") << 6.0 << 40.0 << 25.0 << 4.0;
    // An odd size makes the amounts uneven, 2370 g of meal and 59.25 g of flavour, so rounding on
    // the way from plan to label would show here and not in the 4 kg rows.
    QTest::addRow("eggs, water and a flavour, odd size") << 6.0 << 40.0 << 25.0 << 2.37;
}

void TestBatchLabel::moistureAsPlanned()
{
    QFETCH(double, eggsPerKg);
    QFETCH(double, extraWaterMlPerKg);
    QFETCH(double, flavourGramsPerKg);
    QFETCH(double, batchKg);
    // The batches tab plans the batch, the commit records it, the label prints it:
    // one batch, so one residual moisture on all of them.
    Ingredient meal;
    meal.id = QStringLiteral("fishmeal");
    meal.name = QStringLiteral("Fishmeal");
    meal.form = RecipeLineType::Dry;
    meal.protein.set(60.0);
    meal.fat.set(10.0);
    meal.fiber.set(1.0);
    Ingredient flavour;
    flavour.id = QStringLiteral("scopex");
    flavour.name = QStringLiteral("Scopex");
    flavour.form = RecipeLineType::Liquid;
    const IngredientCatalog catalog{meal, flavour};

    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("Krill");
    snapshot.versionNumber = 1;
    snapshot.eggsPerKg = eggsPerKg;
    snapshot.mlPerEgg = 55.0;
    snapshot.extraWaterMlPerKg = extraWaterMlPerKg;
    // The first number of a line is the position of its ingredient in the catalog above, so the
    // order of both lists must agree.
    snapshot.items = {RecipeLine{0, meal.name, RecipeLineType::Dry, 1000.0, meal.id}};
    if (flavourGramsPerKg > 0.0)
        snapshot.items.append(RecipeLine{1, flavour.name, RecipeLineType::Flavour, flavourGramsPerKg, flavour.id});

    BatchPlanning::PlanRequest plan;
    plan.snapshot = snapshot;
    plan.batchKg = batchKg;
    plan.dryingCode = BatchPlanning::dryingCodeForText(QStringLiteral("Air dry"));
    plan.catalog = &catalog;
    const BatchPlanning::PlanState planned = BatchPlanning::buildPlan(plan);
    QVERIFY(planned.moistureValid);

    BatchCommitRequest commit;
    commit.recipeName = snapshot.name;
    commit.batchKg = batchKg;
    // Wet mass and yield factor are taken from the plan instead of being typed in. With numbers of
    // its own, the commit would describe another batch and the comparison at the end would mean
    // nothing.
    commit.wetMixKg = planned.wetMixKg;
    commit.dryingProfile = QStringLiteral("Air dry");
    commit.yieldFactor = planned.commitYieldFactor;
    commit.entry = snapshot;
    commit.catalog = &catalog;
    commit.nowUtc = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    commit.today = QDate(2026, 3, 1);
    for (qsizetype i = 0; i < snapshot.items.size(); ++i) {
        commit.ingredientIndices << snapshot.items.at(i).ingredientIndex;
        // The snapshot counts per kg and the commit for the whole batch: 25 g/kg of flavour
        // becomes 100 g at 4 kg. Indices and amounts are parallel lists and must be filled in the
        // same order.
        commit.amounts << snapshot.items.at(i).gramsPerKg * batchKg;
    }
    // One cost per amount, in the same order. The value itself plays no part in the moisture.
    const QList<double> costs(commit.amounts.size(), 0.01);
    const BatchRecord batch = BatchCommitService::buildBatchRecord(commit, QStringLiteral("B1"), costs,
                                                                   QStringLiteral("260301-001"));
    const ProductionRecord record = BatchCommitService::buildProductionRecord(commit, batch, costs);

    BatchLabelRequest request;
    request.batch = batch;
    request.catalog = &catalog;
    takeProductionRecord(request, record);
    const BatchLabel label = buildBatchLabel(request);
    QVERIFY(label.hasNutrition);
    // The tolerance is in percentage points of moisture, so plan and label agree to about the
    // first decimal.
    QVERIFY2(qAbs(label.moisturePct - planned.residualMoisturePct) < 0.05,
             qPrintable(QStringLiteral("label %1 %, plan %2 %").arg(label.moisturePct).arg(planned.residualMoisturePct)));
}

void TestBatchLabel::recordWithoutLineKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addRow("a liquid") << QStringLiteral("Liquid Liver") << QStringLiteral("liquid");
    QTest::addRow("a flavour") << QStringLiteral("Scopex") << QStringLiteral("flavour");
}

/**
 * A log written before the record kept each line's kind reads as the record that kept
 * them, with the ingredients' stock rows gone since: the label's figures do not move.
 */
void TestBatchLabel::recordWithoutLineKinds()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    Ingredient meal;
    meal.id = QStringLiteral("fishmeal");
    meal.name = QStringLiteral("Fishmeal");
    meal.form = RecipeLineType::Dry;
    meal.protein.set(60.0);
    meal.fat.set(10.0);
    meal.fiber.set(1.0);
    Ingredient wet;
    wet.id = name.toLower();
    wet.name = name;
    wet.form = knownRecipeLineType(kind);
    wet.protein.set(20.0);
    const IngredientCatalog catalog{meal, wet};

    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("Krill");
    snapshot.versionNumber = 1;
    snapshot.eggsPerKg = 6.0;
    snapshot.mlPerEgg = 55.0;
    snapshot.items = {RecipeLine{0, meal.name, RecipeLineType::Dry, 1000.0, meal.id},
                      RecipeLine{1, wet.name, recipeLineTypeFromWord(kind), 60.0, wet.id}};
    BatchCommitRequest commit;
    commit.recipeName = snapshot.name;
    commit.batchKg = 2.0;
    commit.wetMixKg = 2.9;
    commit.dryingProfile = QStringLiteral("Air dry");
    commit.yieldFactor = 0.8;
    commit.entry = snapshot;
    commit.catalog = &catalog;
    commit.nowUtc = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    commit.today = QDate(2026, 3, 1);
    for (const RecipeLine &line : snapshot.items) {
        commit.ingredientIndices << line.ingredientIndex;
        commit.amounts << line.gramsPerKg * commit.batchKg;
    }
    const QList<double> costs(commit.amounts.size(), 0.01);
    const BatchRecord batch = BatchCommitService::buildBatchRecord(commit, QStringLiteral("B1"), costs,
                                                                   QStringLiteral("260301-001"));
    const ProductionRecord record = BatchCommitService::buildProductionRecord(commit, batch, costs);
    // Makes sure the new record does hold the kind of the second line. Without it, the comparison
    // below could pass with two records that both lack it.
    QVERIFY(record.frozen.items.value(1).type == knownRecipeLineType(kind));

    // The same record as an older file holds it: its lines without a "type".
    QJsonObject file = writeProductionRecordJson(record);
    QJsonObject frozen = file.value(QStringLiteral("frozen")).toObject();
    QJsonArray items;
    for (const QJsonValue &item : frozen.value(QStringLiteral("items")).toArray()) {
        QJsonObject line = item.toObject();
        line.remove(QStringLiteral("type"));
        items.append(line);
    }
    // QJsonObject::value returns a copy, so the changed lines have to be put back into "frozen"
    // and that object back into the file. Without both inserts the kinds would still be in the
    // JSON.
    frozen.insert(QStringLiteral("items"), items);
    file.insert(QStringLiteral("frozen"), frozen);
    const ProductionRecord old = readProductionRecordJson(file);
    QCOMPARE(old.frozen.items.size(), 2);
    // Proves that a missing kind is read as "not known" and not as some default kind, which the
    // label would take for a fact.
    QVERIFY(!old.frozen.items.at(1).type.has_value());

    // Batch and catalog are the same for both labels, so a difference between them can come only
    // from the record passed in.
    const auto labelOf = [&](const ProductionRecord &r) {
        BatchLabelRequest request;
        request.batch = batch;
        request.catalog = &catalog;
        takeProductionRecord(request, r);
        return buildBatchLabel(request);
    };
    const BatchLabel kept = labelOf(record);
    const BatchLabel read = labelOf(old);
    QVERIFY(kept.hasNutrition && read.hasNutrition);
    for (const auto &[what, a, b] : {std::tuple{"protein", kept.proteinPct, read.proteinPct},
                                     std::tuple{"fat", kept.fatPct, read.fatPct},
                                     std::tuple{"moisture", kept.moisturePct, read.moisturePct}})
        QVERIFY2(qAbs(a - b) < 1e-9, qPrintable(QStringLiteral("%1: %2 % with kinds, %3 % without").arg(QLatin1String(what)).arg(a).arg(b)));
    QCOMPARE(read.finishedKgText, kept.finishedKgText);
    QCOMPARE(read.yieldText, kept.yieldText);
}

void TestBatchLabel::exportFileNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    // Outer blanks are trimmed first and inner ones become underscores. The order matters:
    // otherwise the name would start and end with an underscore.
    QTest::addRow("blanks") << " B 17 a " << "B_17_a";
    // Characters that a file name may not hold are removed, not replaced. The double backslash is
    // a single one in the string.
    QTest::addRow("slashes and colons") << "2025/03:01\\x" << "20250301x";
    QTest::addRow("only removed characters") << " <>:\"/\\|?* " << "batch";
    // An id with nothing left falls back to a fixed word, so the file name is never just the
    // prefix: the test below gets "Batch_batch".
    QTest::addRow("empty") << "" << "batch";
}

void TestBatchLabel::exportFileNames()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(sanitizeExportFileName(id), name);
    QCOMPARE(QStringLiteral("Batch_%1").arg(sanitizeExportFileName(id)), QStringLiteral("Batch_") + name);
}

void TestBatchLabel::versionTheBatchWasMadeOf_data()
{
    QTest::addColumn<QString>("versionId");
    QTest::addColumn<double>("gramsPerKg");
    QTest::addColumn<double>("eggsPerKg");
    QTest::addColumn<bool>("taken");
    // A 2 kg batch drew 1600 g of meal and 8 eggs: 800 g/kg and 4 eggs/kg.
    QTest::addRow("the version as committed") << "v-1" << 800.0 << 4.0 << true;
    // 810 g/kg would have drawn 1620 g for 2 kg, not the 1600 g on the batch. The id still
    // matches, so the amounts must be compared as well.
    QTest::addRow("its amount changed since") << "v-1" << 810.0 << 4.0 << false;
    QTest::addRow("its eggs changed since") << "v-1" << 800.0 << 5.0 << false;
    QTest::addRow("another version") << "v-2" << 800.0 << 4.0 << false;
}

void TestBatchLabel::versionTheBatchWasMadeOf()
{
    QFETCH(QString, versionId);
    QFETCH(double, gramsPerKg);
    QFETCH(double, eggsPerKg);
    QFETCH(bool, taken);
    const IngredientCatalog catalog = fishmealCatalog();
    BatchLabelRequest request = requestFor(2.0, 3.0);
    withMeal(request, catalog, 1600.0);
    request.batch.recipeFamilyId = QStringLiteral("f-1");
    request.batch.recipeVersionId = QStringLiteral("v-1");
    request.batch.eggsUsed = 8.0;
    request.batch.hasEggs = true;

    RecipeFamily family;
    family.familyId = QStringLiteral("f-1");
    RecipeVersion version;
    version.versionId = versionId;
    version.eggsPerKg = eggsPerKg;
    // The user's own name for the line: the label takes the version's lines as Recipes shows them.
    version.items = {RecipeLine{0, QStringLiteral("My fishmeal"), RecipeLineType::Dry, gramsPerKg, QStringLiteral("fishmeal")}};
    family.versions = {version};
    // Sets madeOf only if the version has the batch's id and its amounts and eggs, scaled to 2 kg,
    // match what was used. Otherwise madeOf stays empty, which is why it is read below only when
    // taken is true.
    takeRecipeVersion(request, {family});
    QCOMPARE(request.madeOf.has_value(), taken);
    if (taken) {
        QCOMPARE(request.madeOf->items.first().name, QStringLiteral("My fishmeal"));
        QCOMPARE(request.madeOf->eggsPerKg, 4.0);
    }
}

// Runs without a GUI application, so the tests need no display. The class with Q_OBJECT is defined
// in a source file, so the moc include has to follow it.
QTEST_GUILESS_MAIN(TestBatchLabel)
#include "TestBatchLabel.moc"
