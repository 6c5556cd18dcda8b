/*
 * Pins down the hydration arithmetic: gram sums and batch totals, the water absorption of a dry
 * mix, the band a percentage falls into, and the words shown for that band. Bands are plain
 * integers from 0 (too dry) to 4 (wet), and the labels are tested from those integers rather than
 * from a percentage. Helpers build recipe lines and a two-entry absorption map, so the expected
 * numbers can be worked out by hand. Bait type texts select the limits, and most of the band rows
 * sit on or next to a limit.
 */
#include "AnalysisTestSupport.h"

#include "analysis/HydrationModel.h"
#include "analysis/Workability.h"
#include "core/AppSettings.h"
#include "core/BatchRecipeSnapshot.h"
#include "core/Recipe.h"

#include <QtTest>

namespace {

// A line built without an id has an empty ingredientId, which is what sends the absorption lookup
// to the name instead.
RecipeLine line(const QString &name, double grams, const QString &type, const QString &id = QString())
{
    RecipeLine l;
    l.name = name;
    l.gramsPerKg = grams;
    l.type = type;
    l.ingredientId = id;
    return l;
}

Recipe recipeOf(const QList<RecipeLine> &items)
{
    Recipe recipe;
    recipe.items = items;
    return recipe;
}

// The two values are far apart so that a weighted mean differs from either of them and from the
// 0.55 default.
IngredientIntelligenceMap absorptionMap()
{
    IngredientIntelligenceMap map;
    IngredientIntelligence semolina;
    semolina.waterAbsorption = 0.9;
    map.insert(QStringLiteral("semolina"), semolina);
    IngredientIntelligence fishmeal;
    fishmeal.waterAbsorption = 0.3;
    map.insert(QStringLiteral("lt94_fishmeal"), fishmeal);
    return map;
}

} // namespace

class TestHydrationModel : public QObject
{
    Q_OBJECT

private slots:
    void bands_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("hydration");
        QTest::addColumn<int>("band");
        // The popup limits are 40, 44, 50 and 55. The lower two belong to the band above them, so
        // 40 is band 1 and 44 is band 2; the upper two belong to the band below, so 50 is still 2
        // and 55 still 3.
        QTest::addRow("popup 39.99") << "popup" << 39.99 << 0;
        QTest::addRow("popup 40") << "popup" << 40.0 << 1;
        QTest::addRow("popup 43.99") << "popup" << 43.99 << 1;
        QTest::addRow("popup 44") << "popup" << 44.0 << 2;
        QTest::addRow("popup 50") << "popup" << 50.0 << 2;
        QTest::addRow("popup 50.01") << "popup" << 50.01 << 3;
        QTest::addRow("popup 55") << "popup" << 55.0 << 3;
        QTest::addRow("popup 55.01") << "popup" << 55.01 << 4;
        QTest::addRow("spaced mixed-case popup") << " PopUp " << 44.0 << 2;
        // Trimming and case folding are the only tolerance for the name shown here: the hyphen
        // makes it an unknown type. Unknown types start band 1 at 50, like the empty type below,
        // so 44 is too dry although a popup would be workable.
        QTest::addRow("pop-up is not popup") << "pop-up" << 44.0 << 0;
        QTest::addRow("wafter 46.99") << "wafter" << 46.99 << 0;
        QTest::addRow("wafter 51") << "wafter" << 51.0 << 2;
        QTest::addRow("wafter 57.01") << "wafter" << 57.01 << 3;
        QTest::addRow("wafter 62.01") << "wafter" << 62.01 << 4;
        QTest::addRow("boilie 53.99") << "boilie" << 53.99 << 1;
        QTest::addRow("boilie 60") << "boilie" << 60.0 << 2;
        QTest::addRow("boilie 66") << "boilie" << 66.0 << 3;
        QTest::addRow("empty type 66.01") << "" << 66.01 << 4;
        QTest::addRow("empty type 49.99") << "" << 49.99 << 0;
    }

    void bands()
    {
        QFETCH(QString, baitType);
        QFETCH(double, hydration);
        QTEST(RecipeMath::classifyHydrationBand(hydration, baitType), "band");
    }

    // The normal range spans bands 1 and 2: for a popup it runs from 40, where band 1 starts, to
    // 50, where band 2 ends. Limits changed in one function have to change in the other.
    void normalRange_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("minPct");
        QTest::addColumn<double>("maxPct");
        QTest::addRow("popup") << "popup" << 40.0 << 50.0;
        QTest::addRow("wafter") << "Wafter" << 47.0 << 57.0;
        QTest::addRow("boilie") << "boilie" << 50.0 << 60.0;
    }

    void normalRange()
    {
        QFETCH(QString, baitType);
        // -1 lies outside every expected range, so an output that is left unwritten fails the
        // comparison.
        double minPct = -1;
        double maxPct = -1;
        RecipeMath::normalHydrationRange(baitType, &minPct, &maxPct);
        QTEST(minPct, "minPct");
        QTEST(maxPct, "maxPct");
    }

    void absorption_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<bool>("withMap");
        QTest::addColumn<double>("expected");
        // 0.55 is the default when no dry line has a known absorption: an empty recipe, liquids
        // alone, no map, or an ingredient the map lacks.
        QTest::addRow("no lines") << QList<RecipeLine>{} << true << 0.55;
        QTest::addRow("only liquids") << QList<RecipeLine>{line("Semolina", 100, "liquid", "semolina")} << true << 0.55;
        QTest::addRow("no map") << QList<RecipeLine>{line("Semolina", 500, "dry", "semolina")} << false << 0.55;
        QTest::addRow("unknown dry mix")
            << QList<RecipeLine>{line("Mystery Meal", 1000, "dry", "mystery_meal")} << true << 0.55;
        // The mean is weighted by grams: (500 * 0.9 + 500 * 0.3) / 1000 = 0.6.
        QTest::addRow("weighted by id")
            << QList<RecipeLine>{line("Semolina", 500, "dry", "semolina"), line("LT94", 500, "dry", "lt94_fishmeal")}
            << true << 0.6;
        // The id decides, so a translated name does not matter.
        QTest::addRow("renamed line keeps its absorption")
            << QList<RecipeLine>{line("Hartweizengrieß", 1000, "dry", "semolina")} << true << 0.9;
        // A line that carries an id is looked up by that id alone. Using the name as well would
        // lend a home-made blend the 0.9 of semolina.
        QTest::addRow("an id not in the map never falls back to the name")
            << QList<RecipeLine>{line("Semolina", 1000, "dry", "home_made_blend")} << true << 0.55;
        QTest::addRow("line without id found by its name")
            << QList<RecipeLine>{line("Semolina", 1000, "dry")} << true << 0.9;
        // Liquid grams stay out of the weights; counting the 400 g of water would pull the result
        // below 0.9.
        QTest::addRow("liquids do not dilute")
            << QList<RecipeLine>{line("Semolina", 800, "dry", "semolina"), line("Water", 400, "liquid", "water")}
            << true << 0.9;
    }

    void absorption()
    {
        QFETCH(QList<RecipeLine>, items);
        QFETCH(bool, withMap);
        QFETCH(double, expected);
        const IngredientIntelligenceMap map = absorptionMap();
        const double actual = RecipeMath::absorptionFactor(recipeOf(items), withMap ? &map : nullptr);
        QVERIFY2(qAbs(actual - expected) < 1e-9, qPrintable(QStringLiteral("%1 != %2").arg(actual).arg(expected)));
    }

    void gramSums()
    {
        // "Dry" in another case is not a dry line; a negative amount counts 0.
        const Recipe recipe = recipeOf({line("Base", 600, "dry"), line("Other", 400, "Dry"), line("Oil", 50, "liquid"),
                                        line("Damaged", -30, "dry")});
        // The damaged line leaves 600 rather than 570, and the line typed "Dry" joins the oil in
        // the other sum: 400 + 50 = 450.
        QCOMPARE(RecipeMath::dryGramsOfLines(recipe), 600.0);
        QCOMPARE(RecipeMath::nonDryGramsOfLines(recipe), 450.0);
    }

    void scaledTotals()
    {
        BatchRecipeSnapshot snapshot;
        snapshot.items = {line("Base", 1000, "dry"), line("Liver", 50, "liquid"), line("Scopex", 10, "flavour")};
        snapshot.eggsPerKg = 6;
        snapshot.mlPerEgg = 70; // not used: the settings decide
        snapshot.extraWaterMlPerKg = 40;
        AppSettings settings;
        settings.eggLiquidMl = 50;
        const ScaledHydrationTotals totals = RecipeMath::scaledHydrationTotals(snapshot, 2.5, settings);
        QCOMPARE(totals.dryGrams, 2500.0);
        // At factor 2.5 the liquid side is liver 125, flavour 25 and extra water 100, so flavours
        // count here too. Eggs are kept apart as a number.
        QCOMPARE(totals.liquidGrams, 250.0);
        QCOMPARE(totals.eggs, 15.0);
        // Eggs enter at 50 ml each: (750 + 250) / 2500 is 40 %. The snapshot's 70 ml would give 52
        // %.
        QCOMPARE(totals.hydrationPct, (15.0 * 50 + 250.0) / 2500.0 * 100.0);

        // Without dry grams there is nothing to divide by, and the percentage is 0 although eggs
        // and water are still set.
        snapshot.items = {line("Liver", 50, "liquid")};
        QCOMPARE(RecipeMath::scaledHydrationTotals(snapshot, 1.0, settings).hydrationPct, 0.0);
    }

    void labels_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("humectant");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("note");
        // Humectants alter the note in bands 0 and 1 but the label in band 1 alone. From band 2
        // upwards the usual wording stays, as the row with the flag set shows.
        QTest::addRow("0") << 0 << false << "Too dry" << "too dry for popup";
        QTest::addRow("0 humectant") << 0 << true << "Too dry"
                                     << "Dry-side hydration, but humectants may improve rolling";
        QTest::addRow("1") << 1 << false << "Firm" << "dry / firm for popup";
        QTest::addRow("1 humectant") << 1 << true << "Firm / plasticized" << "Firm but plasticized dough";
        QTest::addRow("2") << 2 << true << "Workable" << "workable for popup";
        QTest::addRow("3") << 3 << false << "Soft" << "soft for popup";
        QTest::addRow("4") << 4 << false << "Wet / sticky" << "wet / sticky for popup";
        // Numbers outside 0 to 4 give empty texts on both sides of the range.
        QTest::addRow("out of range") << 5 << false << "" << "";
        QTest::addRow("negative") << -1 << true << "" << "";
    }

    void labels()
    {
        QFETCH(int, band);
        QFETCH(bool, humectant);
        QTEST(MoistureModel::workabilityLabel(band, humectant), "label");
        QTEST(MoistureModel::workabilityNote(band, QStringLiteral("  PopUp "), humectant), "note");
    }

    void noteWithoutBaitType()
    {
        // An empty bait type must not leave a gap at the end of the sentence, so a general phrase
        // takes its place.
        QCOMPARE(MoistureModel::workabilityNote(2, QString(), false), QStringLiteral("workable for this bait"));
    }
};

QTEST_GUILESS_MAIN(TestHydrationModel)
#include "TestHydrationModel.moc"
