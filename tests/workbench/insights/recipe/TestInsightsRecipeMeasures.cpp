/*
 * Checks the figures worked out from a recipe, its analysis and the stock: hydration band, cost
 * per kilogram, inputs to the limiting factors, suggestion context and reference panel. The
 * helpers in the unnamed namespace build one small recipe, stock rows that match it and a profile,
 * so that the expected numbers can be worked out by hand. Some tests run measureInsightsRecipe,
 * while others fill InsightsRecipeMeasures themselves and hand it to the next stage, which keeps a
 * failure in one stage apart from the others. The last test runs the whole chain from stock to
 * panel and text cards. Every test builds its own objects, so their order does not matter.
 */
#include "workbench/insights/recipe/InsightsRecipeMeasures.h"

#include "core/ReferenceProfile.h"
#include "workbench/insights/cards/InsightsTextCards.h"
#include "reference/ReferenceProfileSet.h"

#include <QtTest>

namespace {

/** 600 g of fishmeal and 400 g of semolina, with `eggs` eggs per kilogram. */
Recipe pricedBoilie(double eggs)
{
    Recipe recipe;
    recipe.name = QStringLiteral("Measured boilie");
    recipe.eggsPerKg = eggs;
    // Each line holds index, name, type, grams per kilogram and id. The grams add up to 1000, so a
    // price per gram times a line's grams is directly that line's share of the cost per kilogram.
    recipe.items = {RecipeLine{0, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 600.0, QStringLiteral("fm")},
                    RecipeLine{1, QStringLiteral("Semolina"), RecipeLineType::Dry, 400.0, QStringLiteral("sem")}};
    return recipe;
}

// The indexes 0 and 1 and the ids "fm" and "sem" are those of the lines in pricedBoilie, so the
// rows can be matched to the recipe. A price of 0.0 stands for an ingredient without a known
// price, not for a free one.
QList<InventoryIngredientRow> stock(double fishmealPerGram, double semolinaPerGram = 0.0)
{
    InventoryIngredientRow fishmeal;
    fishmeal.ingredientIndex = 0;
    fishmeal.id = QStringLiteral("fm");
    fishmeal.name = QStringLiteral("Fishmeal");
    fishmeal.form = RecipeLineType::Dry;
    fishmeal.costPerUnit = fishmealPerGram;
    InventoryIngredientRow semolina;
    semolina.ingredientIndex = 1;
    semolina.id = QStringLiteral("sem");
    semolina.name = QStringLiteral("Semolina");
    semolina.form = RecipeLineType::Dry;
    semolina.costPerUnit = semolinaPerGram;
    return {fishmeal, semolina};
}

/** A profile with a hardness range 0.4..0.7 and a cost target. */
ReferenceProfile hardProfile(const QString &id)
{
    ReferenceProfile profile;
    profile.profileId = id;
    profile.displayName = id;
    profile.version = 1;
    ReferenceTargetProperty hardness;
    hardness.propertyId = QStringLiteral("hardness");
    hardness.min = 0.4;
    hardness.max = 0.7;
    // Cost gets an upper bound only, while hardness has both ends, so the profile holds a
    // one-sided and a two-sided target.
    ReferenceTargetProperty cost;
    cost.propertyId = QStringLiteral("cost");
    cost.max = 10.0;
    profile.targetProperties = {hardness, cost};
    return profile;
}

/** The measures of `recipe` over `rows`, dates written as in the United Kingdom. */
InsightsRecipeMeasures measure(const Recipe &recipe, const RecipeCompositionInsight &insight,
                               const QList<InventoryIngredientRow> &rows, double eggCost)
{
    // The request holds plain pointers to this local and to the arguments. They are valid until
    // this function returns, which is long enough because the measures come back by value.
    const InsightConfig config;
    InsightsMeasureRequest request;
    request.recipe = &recipe;
    request.insight = &insight;
    request.config = &config;
    request.inventoryRows = &rows;
    request.eggCostPerUnit = eggCost;
    // A fixed locale keeps dates in the measured texts independent of the machine that runs the
    // test. costSaysWhichPricesItIsAt_data builds its expected date with the same one.
    request.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    return measureInsightsRecipe(request);
}

// The selection is made from the profile itself, with no look at a library, so a test can select a
// profile that its ReferenceProfileSet does not hold. With no eggs, the two dry lines are the
// whole cost.
Recipe withSelection(const ReferenceProfile &profile)
{
    Recipe recipe = pricedBoilie(0.0);
    recipe.referenceProfileSelection = makeReferenceProfileSelection(profile, ReferenceSelectionSource::UserSelected);
    return recipe;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs a slot once for each row that
// the slot of the same name ending in _data has added. A renamed test therefore needs its data
// slot renamed with it.
class TestInsightsRecipeMeasures : public QObject
{
    Q_OBJECT

private slots:
    void hydrationBandKeys_data();
    void hydrationBandKeys();
    void costPerKilogram_data();
    void costPerKilogram();
    void withoutStockHydrationIsUnavailable();
    void limitingInputsCarryMeasures_data();
    void limitingInputsCarryMeasures();
    void suggestionContextReadsNameAndNotes_data();
    void suggestionContextReadsNameAndNotes();
    void referenceEvaluation_data();
    void referenceEvaluation();
    void costSaysWhichPricesItIsAt_data();
    void costSaysWhichPricesItIsAt();
};

void TestInsightsRecipeMeasures::hydrationBandKeys_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("key");
    QTest::addRow("0") << 0 << "too_dry";
    QTest::addRow("1") << 1 << "dry_firm";
    QTest::addRow("2") << 2 << "workable";
    QTest::addRow("3") << 3 << "soft";
    QTest::addRow("4") << 4 << "wet_sticky";
    // Bands outside 0 to 4 give an empty key on both sides, so a caller can pass an unchecked
    // number and test the result for emptiness.
    QTest::addRow("outside") << 5 << "";
    QTest::addRow("negative") << -1 << "";
}

void TestInsightsRecipeMeasures::hydrationBandKeys()
{
    QFETCH(int, band);
    QFETCH(QString, key);
    QCOMPARE(insightsHydrationBandKey(band), key);
}

void TestInsightsRecipeMeasures::costPerKilogram_data()
{
    QTest::addColumn<double>("pricePerGram");
    QTest::addColumn<double>("semolinaPerGram");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<double>("eggCost");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("costPerKg");

    // 600 g of fishmeal at `pricePerGram` and 400 g of semolina at `semolinaPerGram`.
    QTest::addRow("every line priced") << 0.005 << 0.002 << 0.0 << 0.25 << true << 3.8;
    // The two lines cost 600 × 0.005 + 400 × 0.002 = 3.80, and 4 eggs at 0.25 add 1.00, which
    // gives 4.80.
    QTest::addRow("eggs add their cost") << 0.005 << 0.002 << 4.0 << 0.25 << true << 4.8;
    // Fishmeal alone would come to 3.00, but a partial sum would pass for the full cost, so one
    // unpriced line leaves the whole figure unknown. The last column is not read in such rows.
    QTest::addRow("a line unpriced: cost not known") << 0.005 << 0.0 << 0.0 << 0.25 << false << 0.0;
    QTest::addRow("only eggs priced: cost not known") << 0.0 << 0.0 << 4.0 << 0.25 << false << 0.0;
    QTest::addRow("nothing priced: cost not known") << 0.0 << 0.0 << 4.0 << 0.0 << false << 0.0;
}

void TestInsightsRecipeMeasures::costPerKilogram()
{
    QFETCH(double, pricePerGram);
    QFETCH(double, semolinaPerGram);
    QFETCH(double, eggs);
    QFETCH(double, eggCost);
    QFETCH(bool, known);
    QFETCH(double, costPerKg);

    const Recipe recipe = pricedBoilie(eggs);
    const QList<InventoryIngredientRow> rows = stock(pricePerGram, semolinaPerGram);
    const RecipeCompositionInsight insight;
    const InsightsRecipeMeasures measures = measure(recipe, insight, rows, eggCost);

    // The contribution results are there in every row, even where nothing has a price. Only the
    // total in costPerKg depends on complete prices.
    QVERIFY(measures.cost && measures.protein && measures.fat);
    QCOMPARE(measures.costPerKg.has_value(), known);
    // The check above has already ended the test if has_value() differs from `known`, so the
    // optional is not dereferenced while empty.
    if (known)
        QCOMPARE(*measures.costPerKg, costPerKg);
    // These hold for every row of prices, including the ones with no price at all: hydration and
    // shelf support need the stock rows but not their costs.
    QVERIFY(measures.hydration.hasEstimate);
    QVERIFY(!measures.hydration.estimateUnavailable);
    QVERIFY(!measures.hydration.band.isEmpty());
    QVERIFY(measures.shelfSupport.evaluated);
}

void TestInsightsRecipeMeasures::withoutStockHydrationIsUnavailable()
{
    const Recipe recipe = pricedBoilie(2.0);
    RecipeCompositionInsight insight;
    insight.hasPreservationSupport = true;
    // Built by hand rather than through measure(), because inventoryRows and config have to stay
    // at their defaults here. That is what tells measureInsightsRecipe that there is no stock to
    // work from.
    InsightsMeasureRequest request;
    request.recipe = &recipe;
    request.insight = &insight;
    const InsightsRecipeMeasures measures = measureInsightsRecipe(request);
    QVERIFY(measures.hydration.estimateUnavailable);
    QVERIFY(!measures.hydration.hasEstimate);
    QVERIFY(!measures.cost && !measures.protein && !measures.fat);
    QVERIFY(!measures.costPerKg);
    // The analysis's own preservation finding counts without stock.
    QVERIFY(measures.shelfSupport.preservationInEstimate);
    QVERIFY(measures.shelfSupport.anySupport);
}

void TestInsightsRecipeMeasures::limitingInputsCarryMeasures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("buoyancy");
    QTest::addColumn<bool>("liftChecked");
    QTest::addColumn<bool>("lowLift");

    QTest::addRow("boilie: no lift check") << int(BaitType::Boilie) << 10.0 << false << false;
    QTest::addRow("wafter: no lift check") << int(BaitType::Wafter) << 10.0 << false << false;
    // The limit is strict: a pop-up at 29.9 counts as low on lift and one at exactly 30.0 does
    // not. The first two rows score 10.0, far below the limit, to show that the other kinds are
    // left out by kind and not by score.
    QTest::addRow("pop-up below 30") << int(BaitType::Popup) << 29.9 << true << true;
    QTest::addRow("pop-up at 30") << int(BaitType::Popup) << 30.0 << true << false;
}

void TestInsightsRecipeMeasures::limitingInputsCarryMeasures()
{
    QFETCH(int, kind);
    QFETCH(double, buoyancy);
    QFETCH(bool, liftChecked);
    QFETCH(bool, lowLift);

    RecipeCompositionInsight insight;
    insight.buoyancyScore = buoyancy;
    InsightsRecipeMeasures measures;
    measures.hydration.hasEstimate = true;
    measures.hydration.band = QStringLiteral("wet_sticky");
    measures.hydration.rollingHydrationPercent = 70.0;
    // An assigned empty result makes the optional engaged, which is what counts as present here.
    // Protein stays unset, so of the three only cost can reach the contributions checked below.
    measures.cost = PropertyContributionResult();
    measures.cost->propertyId = QStringLiteral("cost");
    measures.fat = PropertyContributionResult();
    measures.shelfSupport.evaluated = true;

    const LimitingFactorInputs inputs = insightsLimitingFactorInputs(BaitType(kind), insight, measures);
    // Checked before the optional is dereferenced on the next line; QVERIFY leaves the test on
    // failure.
    QVERIFY(inputs.hydration);
    QCOMPARE(inputs.hydration->band, QStringLiteral("wet_sticky"));
    QVERIFY(inputs.shelfLifeSupport && inputs.shelfLifeSupport->evaluated);
    // Cost and protein feed the findings; fat belongs to the reference panel only.
    QCOMPARE(inputs.contributions.size(), 1);
    QCOMPARE(inputs.contributions.first().propertyId, QStringLiteral("cost"));
    QVERIFY(!inputs.amino);
    QCOMPARE(inputs.buoyancy.has_value(), liftChecked);
    if (liftChecked)
        QCOMPARE(inputs.buoyancy->noCredibleLift, lowLift);
}

void TestInsightsRecipeMeasures::suggestionContextReadsNameAndNotes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("cold");
    QTest::addColumn<bool>("campaign");

    QTest::addRow("neither") << "Spring mix" << "" << false << false;
    // Upper-case "COLD" here and "Campaign" in the next row show that letter case does not matter.
    // One word stands in the name and the other in the notes, so both texts have to be read.
    QTest::addRow("cold in the name") << "COLD water fishmeal" << "" << true << false;
    QTest::addRow("campaign in the notes") << "Spring mix" << "for a long Campaign" << false << true;
    QTest::addRow("cold name, campaign notes") << "Cold mix" << "campaign bait" << true << true;
}

void TestInsightsRecipeMeasures::suggestionContextReadsNameAndNotes()
{
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(bool, cold);
    QFETCH(bool, campaign);
    Recipe recipe;
    recipe.name = name;
    recipe.notes = notes;
    recipe.baitType = BaitType::Popup;
    const ReferenceProfileSuggestionContext context = insightsSuggestionContext(recipe);
    QCOMPARE(context.coldWaterContext, cold);
    QCOMPARE(context.longCampaignContext, campaign);
    QCOMPARE(context.baitType, BaitType::Popup);
}

void TestInsightsRecipeMeasures::referenceEvaluation_data()
{
    QTest::addColumn<bool>("inLibrary");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("evaluated");

    QTest::addRow("profile shown") << true << true << int(ReferenceSelectionStatus::Active) << true;
    QTest::addRow("no analysis of the recipe") << true << false << int(ReferenceSelectionStatus::Active) << false;
    QTest::addRow("profile no longer in the library")
        << false << true << int(ReferenceSelectionStatus::MissingProfile) << false;
}

void TestInsightsRecipeMeasures::referenceEvaluation()
{
    QFETCH(bool, inLibrary);
    QFETCH(bool, analysed);
    QFETCH(int, status);
    QFETCH(bool, evaluated);

    const ReferenceProfile chosen = hardProfile(QStringLiteral("firm"));
    ReferenceProfileSet set;
    // The library holds a profile in either case. Without `chosen` it still has "other", so the
    // status MissingProfile comes from an id that is not found and not from an empty library.
    set.setProfiles(inLibrary ? QList<ReferenceProfile>{chosen} : QList<ReferenceProfile>{hardProfile(QStringLiteral("other"))});
    const Recipe recipe = withSelection(chosen);
    RecipeCompositionInsight insight;
    insight.hardnessScore = 0.5;
    InsightsRecipeMeasures measures;
    measures.hydration.hasEstimate = true;
    measures.hydration.rollingHydrationPercent = 52.0;
    measures.costPerKg = 4.5;
    measures.cost = PropertyContributionResult();
    measures.cost->propertyId = QStringLiteral("cost");
    // The callback counts its own calls through a reference to this local, which shows whether the
    // estimate was asked for at all and not just whether its result was used.
    int shelfAsked = 0;
    const InsightsReferenceResult result =
        buildInsightsReference(recipe, insight, measures, set, analysed, [&shelfAsked]() -> std::optional<double> {
            ++shelfAsked;
            return 21.0;
        });

    // The status follows the library alone: the row without an analysis is still Active although
    // nothing is evaluated. Evaluation needs both the profile and the analysis.
    QCOMPARE(int(result.panel.selection.status), status);
    QCOMPARE(result.panel.profile.has_value(), inLibrary);
    QCOMPARE(result.hardnessTarget.has_value(), evaluated);
    // The shelf-life estimate runs an analysis: only for a profile that is evaluated.
    QCOMPARE(shelfAsked, evaluated ? 1 : 0);
    QCOMPARE(result.panel.contributions.isEmpty(), !evaluated);
    // Without an evaluation hardnessTarget is empty, so the test has to stop before the lines
    // below dereference it.
    if (!evaluated) {
        QVERIFY(result.actuals.values.isEmpty());
        return;
    }
    // Comparing with an optional also covers an unset bound: it would fail the comparison instead
    // of being read.
    QCOMPARE(result.hardnessTarget->lower, std::optional<double>(0.4));
    QCOMPARE(result.hardnessTarget->upper, std::optional<double>(0.7));
    QVERIFY(!result.panel.content.rows.isEmpty());
    const struct
    {
        // Each value can be traced to one source: 52.0 is the rolling hydration set above, 21.0 is
        // what the callback returned and 4.5 is costPerKg.
        const char *id;
        double value;
    } expected[] = {{"rolling_hydration", 52.0}, {"shelf_life_days", 21.0}, {"cost", 4.5}};
    for (const auto &e : expected) {
        const ReferenceProfileActualValue *value = result.actuals.find(QLatin1String(e.id));
        // The pointer is tested before hasValue, since find() may give none. The id is the failure
        // message, so the log names the value that was at fault.
        QVERIFY2(value && value->hasValue, e.id);
        QCOMPARE(value->value, e.value);
    }
}

void TestInsightsRecipeMeasures::costSaysWhichPricesItIsAt_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("pricesKept");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("drivers");

    // The date is written by Qt in the locale that measure() uses, so the expected text does not
    // depend on how a Qt release spells its short format.
    const QString lockDate = QLocale(QLocale::English, QLocale::UnitedKingdom)
                                 .toString(QDate(2026, 11, 3), QLocale::ShortFormat);
    // Today 3.00 + 0.80 a kilogram, at the lock 2.40 + 0.40.
    QTest::addRow("draft") << false << false << QStringLiteral("3.80 at today's prices")
                           << QStringLiteral("• Fishmeal — 78.9%\n• Semolina — 21.1%\nat today's prices");
    QTest::addRow("locked version at the prices it was made at")
        << true << true << QStringLiteral("2.80 at the prices of %1").arg(lockDate)
        << QStringLiteral("• Fishmeal — 85.7%\n• Semolina — 14.3%\nat the prices of %1").arg(lockDate);
    QTest::addRow("locked version from a file that kept no prices")
        << true << false << QStringLiteral("3.80 at today's prices (its own prices were not kept)")
        << QStringLiteral("• Fishmeal — 78.9%\n• Semolina — 21.1%\nat today's prices (its own prices were not kept)");
}

void TestInsightsRecipeMeasures::costSaysWhichPricesItIsAt()
{
    QFETCH(bool, locked);
    QFETCH(bool, pricesKept);
    QFETCH(QString, actual);
    QFETCH(QString, drivers);

    // Fishmeal went from 4.00 to 5.00 a kilogram and semolina from 1.00 to 2.00 since the lock.
    const ReferenceProfile chosen = hardProfile(QStringLiteral("firm"));
    ReferenceProfileSet set;
    set.setProfiles({chosen});
    Recipe recipe = withSelection(chosen);
    recipe.versionLocked = locked;
    // Noon UTC keeps the date at 3 November whether it is read as UTC or as local time in nearly
    // any zone: at UTC-8 it is 04:00 and at UTC+10 it is 22:00 on the same day.
    recipe.versionLockedAt = QDateTime(QDate(2026, 11, 3), QTime(12, 0), Qt::UTC);
    // These prices are per gram, as in the stock: 600 × 0.004 + 400 × 0.001 = 2.80, of which
    // fishmeal is 2.40 or 85.7%. With no cost lines, a locked recipe falls back to today's 3.80
    // and says so.
    if (pricesKept) {
        recipe.costLines = {RecipeCostLine{0, 0.004, QStringLiteral("Fishmeal")},
                            RecipeCostLine{1, 0.001, QStringLiteral("Semolina")}};
    }
    const QList<InventoryIngredientRow> rows = stock(0.005, 0.002);
    RecipeCompositionInsight insight;
    insight.hardnessScore = 0.5;
    const InsightsRecipeMeasures measures = measure(recipe, insight, rows, 0.0);
    const InsightsReferenceResult result = buildInsightsReference(
        recipe, insight, measures, set, true, []() -> std::optional<double> { return std::nullopt; });

    const int row = referencePanelRowIndex(result.panel.content, QStringLiteral("cost"));
    // The row index is used with at() next, which must not be given a negative index.
    QVERIFY(row >= 0);
    QCOMPARE(result.panel.content.rows.at(row).actualText, actual);
    // The cost drivers card splits the same figure.
    const InsightsTextCards cards = buildInsightsTextCards(insight, BaitType::Boilie, {}, nullptr,
                                                           displayLanguageOf(QStringLiteral("en")), &measures);
    // The card gets the same measures as the panel, so its percentages and its words about the
    // prices have to agree with the cost shown there.
    QCOMPARE(cards.costDrivers.body, drivers);
}

QTEST_GUILESS_MAIN(TestInsightsRecipeMeasures)
#include "TestInsightsRecipeMeasures.moc"
