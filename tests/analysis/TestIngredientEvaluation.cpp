/*
 * Runs ingredient lines through the evaluation step and checks what they leave in a
 * CompositionCoreState. The tests fill a knowledge map or a catalog, get a fresh state from
 * LoopFixture::begin(), and then take one of two routes. Some call identifyLine() to see how a
 * line is recognised, partly followed by accumulateAttractantSignals() for the attractor sums; the
 * others call evaluateIngredientLine(), which also appends to the state's lines, sums and texts.
 * Results add up across calls on one state, so the order of the calls matters in tests with
 * several lines. The catalog has to be filled before begin(), while the map may still grow
 * afterwards.
 */
#include "analysis/insights/CompositionCoreState.h"
#include "analysis/insights/IngredientEvaluation.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "support/NearCompare.h"

#include <QTest>

#include <cmath>
#include <memory>

using TestSupport::catalogLine;
using TestSupport::configFor;
using TestSupport::knowledge;
using TestSupport::makeRecipe;
using TestSupport::TestLine;

using namespace RecipeInsightsService;

namespace {

// A call state on a 1000 g dry mix with no other non-dry lines, against `map`.
struct LoopFixture
{
    // The state keeps the address of this map, so entries inserted after begin() are still found,
    // and the fixture must stay where it is while the state is in use.
    IngredientIntelligenceMap map;
    IngredientCatalog catalog;
    Recipe recipe = makeRecipe({});
    QList<InventoryIngredientRow> rows;
    InsightConfig config;
    // Declared last, so it is destroyed first, before the map, catalog and config that it was
    // given.
    std::unique_ptr<CompositionCoreState> state;

    // Builds a new state from the current members and frees the one before it. A reference from an
    // earlier begin() is dangling after the next call.
    CompositionCoreState &begin(double weightedGrams = 1000.0)
    {
        // The choice is made at this moment: a catalog that is empty now is passed as null, and
        // rows added later would not change that. Tests with catalog rows therefore fill them
        // first.
        config.catalog = catalog.isEmpty() ? nullptr : &catalog;
        state = std::make_unique<CompositionCoreState>(recipe, rows, config);
        state->intelligence = &map;
        state->dryGrams = 1000.0;
        state->weightedGrams = weightedGrams;
        // With both divisors at 1000, grams turn into fractions that are easy to check by hand: a
        // 100 g line is 100 / 1000 = 0.1 of the dry mix.
        state->lineDryDivisor = 1000.0;
        state->dryDivisor = 1000.0;
        return *state;
    }
};

} // namespace

// QTest runs the private slots as tests. They share no members, because every test body makes its
// own LoopFixture.
class TestIngredientEvaluation : public QObject
{
    Q_OBJECT

private slots:
    void unknownIngredientTakesTheDefaults();
    void catalogOverlayIsLogged();
    void tagsAndSignalTags();
    // A slot whose name ends in _data is not a test itself. QTest calls it before the slot of the
    // same name, which then runs once for every row.
    void wordTestsAgreeWithTheTexts_data();
    void wordTestsAgreeWithTheTexts();
    void preservationLineIsQualityNeutral();
    void fatAndOxidation_data();
    void fatAndOxidation();
    void glycerineIsNeutralised();
    void attractorSignals();
    void liquidAttractors_data();
    void liquidAttractors();
    void knowledgeAdjustments();
    void contributionTextsAreLimited();
    void structureOnlyWritesNoTexts();
    void digestibilityEvidence();
    void usageRangeTexts();
};

// With neither a map entry nor a catalog, a line still gets a full set of values, and
// knowledgeMissing tells them apart from real knowledge.
void TestIngredientEvaluation::unknownIngredientTakesTheDefaults()
{
    LoopFixture f;
    CompositionCoreState &s = f.begin();
    const CoreLine l = identifyLine(s, catalogLine("mystery_meal_x", "Mystery", 100));
    QVERIFY(l.knowledgeMissing);
    QCOMPARE(l.knowledge.binding, 0.3);
    QCOMPARE(l.knowledge.solubility, 0.3);
    QCOMPARE(l.knowledge.digestibility, 0.4);
    QCOMPARE(l.knowledge.oil, 0.05);
    QCOMPARE(l.knowledge.leakage, 0.35);
    // -1 stands for "no hardness known". hasHardness has to be false with it, or the -1 would
    // enter the hardness average as a value.
    QCOMPARE(l.knowledge.hardness, -1.0);
    QVERIFY(!l.hasHardness);
    QCOMPARE(l.lookupKey, QStringLiteral("mystery_meal_x"));
    // An unknown ingredient is still registered: its key is noted as analysed and it gets a
    // synergy reference.
    QCOMPARE(s.analysedKeys, QStringList{"mystery_meal_x"});
    QCOMPARE(s.synergyRefs.size(), 1);
    QCOMPARE(l.dryFraction, 0.1);
}

// A digestibility set in the catalog replaces the one from the map, and both outcomes, replaced or
// not, are logged.
void TestIngredientEvaluation::catalogOverlayIsLogged()
{
    LoopFixture f;
    f.map.insert(QStringLiteral("maize_meal"), knowledge(0.4, 0.2, 0.5, 0.04, 0.1, 0.5, 0.6, 0.3, QString(), QString()));
    f.map.insert(QStringLiteral("rice_flour"), knowledge(0.4, 0.2, 0.5, 0.04, 0.1, 0.5, 0.6, 0.3, QString(), QString()));
    Ingredient maize;
    maize.id = QStringLiteral("maize_meal");
    // The blanks around the name check that it is trimmed. The recipe line calls the ingredient
    // "maize", so the expected "Maize Meal" also shows that the catalog name wins over the name on
    // the line.
    maize.name = QStringLiteral(" Maize Meal ");
    maize.digestibility.set(0.9);
    // Its digestibility stays unset, so the catalog row is found but has nothing to overlay, and
    // the 0.5 from the map must survive.
    Ingredient rice;
    rice.id = QStringLiteral("rice_flour");
    rice.name = QStringLiteral("Rice Flour");
    f.catalog << maize << rice;
    CompositionCoreState &s = f.begin();
    s.verbose = true;
    // Has to exist before the two identifyLine() calls, as it collects what they log. The captured
    // lines follow the order of the calls: maize at 0, rice at 1.
    AnalysisLogCapture capture;
    const CoreLine overlaid = identifyLine(s, catalogLine("maize_meal", "maize", 100));
    const CoreLine plain = identifyLine(s, catalogLine("rice_flour", "rice", 100));
    QCOMPARE(overlaid.displayName, QStringLiteral("Maize Meal"));
    QCOMPARE(overlaid.knowledge.digestibility, 0.9);
    const QStringList lines = capture.containing(QStringLiteral("[CATALOG_OVERLAY_APPLIED]"));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains(QStringLiteral("beforeDigestibility=0.5 afterDigestibility=0.9")), qPrintable(lines.at(0)));
    QVERIFY(lines.at(0).contains(QStringLiteral("overlayApplied=true")));
    QVERIFY2(lines.at(1).contains(QStringLiteral("overlayApplied=false")), qPrintable(lines.at(1)));
    QCOMPARE(plain.knowledge.digestibility, 0.5);
}

void TestIngredientEvaluation::tagsAndSignalTags()
{
    LoopFixture f;
    // The tag text holds capitals, a space, a hyphen and an empty entry. Expected are lower case,
    // underscores in place of blank and hyphen, and no tag for the empty entry.
    f.map.insert(QStringLiteral("blend_x"), knowledge(0.3, 0.3, 0.5, 0.05, 0.3, -1, 0.6, 0.3, QString(),
                                                      QStringLiteral("Marine Protein, fish-meal, , Oil")));
    CompositionCoreState &s = f.begin();
    const CoreLine tagged = identifyLine(s, catalogLine("blend_x", "Blend", 100));
    // Compares the first three tags alone, because tags derived from the name or the signals may
    // follow those from the knowledge.
    QCOMPARE(tagged.tags.mid(0, 3), (QStringList{"marine_protein", "fish_meal", "oil"}));

    // No id and no map entry, so the name has to raise the fishmeal flag, and the flag brings the
    // tags. A count of exactly 1 catches a missing tag as well as a doubled one.
    const CoreLine fishmeal = identifyLine(s, catalogLine("", "LT94 Fishmeal", 100));
    QVERIFY(fishmeal.signalFlags.isFishmeal);
    QCOMPARE(fishmeal.tags.count(QStringLiteral("marine")), 1);
    QCOMPARE(fishmeal.tags.count(QStringLiteral("protein")), 1);

    // "yeast" is already there and must keep its place without being added again. The new tags
    // come in the function's own order, krill, marine, extract, although the yeast extract flag is
    // set first here.
    QStringList tags{QStringLiteral("yeast")};
    LineSignalFlags flags;
    flags.isYeastExtract = true;
    flags.isKrill = true;
    flags.isMarine = true;
    addSignalTags(tags, flags);
    QCOMPARE(tags, (QStringList{"yeast", "krill", "marine", "extract"}));
}

// The rows mix names and tags so that the tested words are partly present and partly absent. The
// last row has no tags and a name with none of the words, for the case where nothing matches.
void TestIngredientEvaluation::wordTestsAgreeWithTheTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("knowledgeTags");
    QTest::addRow("yeast extract, last bits") << "yeast_extract_x" << "Yeast Extract" << "yeast, extract";
    QTest::addRow("full-fat soya flour") << "soya_x" << "Full Fat Soya Flour" << "protein, seed";
    QTest::addRow("salmon oil") << "salmon_oil_x" << "Salmon Oil" << "oil, fish, marine";
    QTest::addRow("whey and tiger nut") << "whey_x" << "Whey Tigernut Blend" << "milk, nut";
    QTest::addRow("nothing") << "plain_x" << "Plain" << "";
}

// The identity answers the word tests from bits worked out once; they must be
// what searching the lower-cased name and the tags gives, the later words
// (past bit 31) included.
void TestIngredientEvaluation::wordTestsAgreeWithTheTexts()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, knowledgeTags);
    LoopFixture f;
    f.map.insert(id, knowledge(0.3, 0.3, 0.5, 0.05, 0.3, -1, 0.6, 0.3, QString(), knowledgeTags));
    CompositionCoreState &s = f.begin();
    const CoreLine classified = identifyLine(s, catalogLine(id, name, 100));
    QVERIFY(classified.wordBitsSet);
    CoreLine searched = classified;
    // The copy has the same name and tags but may no longer answer from the stored bits, so it
    // must search the texts. Any difference between the two objects then comes from the bits.
    searched.wordBitsSet = false;

    const auto names = [](const CoreLine &l) {
        // The answers are gathered in a list because QCOMPARE names the first index that differs.
        // That index counts through the words in the order written here.
        return QList<bool>{l.nameHas("amino"), l.nameHas("soy"), l.nameHas("soya"), l.nameHas("flour"),
                           l.nameHas("full fat"), l.nameHas("fullfat"), l.nameHas("salmon oil"),
                           l.nameHas("tigernut"), l.nameHas("whey"), l.nameHas("yeast"),
                           l.nameHas("yeast extract")};
    };
    const auto tags = [](const CoreLine &l) {
        return QList<bool>{l.hasTag("additive"), l.hasTag("fish"), l.hasTag("marine"), l.hasTag("milk"),
                           l.hasTag("nut"), l.hasTag("oil"), l.hasTag("protein"), l.hasTag("seed"),
                           l.hasTag("soluble"), l.hasTag("yeast")};
    };
    QCOMPARE(names(classified), names(searched));
    QCOMPARE(tags(classified), tags(searched));
    const QString lower = name.toLower();
    // Comparing the two ways with each other would miss a mistake they share, so a few answers are
    // also checked against the raw texts of the row.
    QCOMPARE(classified.nameHas("yeast extract"), lower.contains(QLatin1String("yeast extract")));
    QCOMPARE(classified.nameHas("whey"), lower.contains(QLatin1String("whey")));
    QCOMPARE(classified.hasTag("yeast"), knowledgeTags.contains(QLatin1String("yeast")));
}

// A preservative is recorded with its real amount but must not influence the quality figures.
void TestIngredientEvaluation::preservationLineIsQualityNeutral()
{
    LoopFixture f;
    f.map.insert(QStringLiteral("potassium_sorbate"),
                 knowledge(0.9, 0.9, 0.9, 0.05, 0.3, 0.5, 0.6, 0.3, QString(), QStringLiteral("protein, cereal")));
    CompositionCoreState &s = f.begin();
    s.verbose = true;
    AnalysisLogCapture capture;
    evaluateIngredientLine(s, catalogLine("potassium_sorbate", "Potassium sorbate", 100));
    // Refers to an element of s.lines, so no further line may be evaluated while it is in use.
    const CoreLine &l = s.lines.first();
    QVERIFY(l.preservation);
    QCOMPARE(l.qualityWeight, 0.0);
    QCOMPARE(capture.containing(QStringLiteral("[QUALITY_NEUTRAL_PRESERVATION_INGREDIENT]")).size(), 1);
    // No adjustments (the protein bonus would make 0.95), zero weights, no texts.
    QCOMPARE(l.knowledge.digestibility, 0.9);
    // The line still leaves an entry in the shares and in the digestibility sources, with weight 0
    // rather than being left out.
    QCOMPARE(s.insight.ingredientShares.size(), 1);
    QCOMPARE(s.insight.ingredientShares.first().second, 0.0);
    QCOMPARE(s.digestibilitySources.size(), 1);
    QCOMPARE(s.digestibilitySources.first().confidenceWeight, 0.0);
    // The fraction keeps the true amount, 100 / 1000 = 0.1; the zero weight applies to quality and
    // not to the quantity in the mix.
    QCOMPARE(s.fractionMap.value(QStringLiteral("potassium_sorbate")), 0.1);
    QCOMPARE(s.bindingSum, 0.0);
    QVERIFY(s.insight.structureDetails.isEmpty());
    QVERIFY(s.insight.nutritionDetails.isEmpty());
}

// The oilContent column is what the map says; the later columns are what the evaluation makes of
// it, in percent of the 1000 g base for the three fat figures.
void TestIngredientEvaluation::fatAndOxidation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("oilContent");
    QTest::addColumn<double>("fatPercent");
    QTest::addColumn<double>("freeOil");
    QTest::addColumn<double>("dryFat");
    QTest::addColumn<double>("oxidation");
    QTest::addColumn<bool>("liquidOil");
    // 20 g is 2 % of 1000 g, and a liquid oil counts as 95 % fat: 2 × 0.95 = 1.9. The stored
    // content of 0.05 would have given just 0.1.
    QTest::addRow("salmon oil") << "Salmon Oil" << "liquid" << 20.0 << 0.05 << 1.9 << 1.9 << 0.0 << 0.04 << true;
    // A full-fat soya line gets more fat than its stored content gives: 10 % of the mix × 0.2
    // would be 2.0, expected is 2.2.
    QTest::addRow("full fat soya flour") << "Full Fat Soya Flour" << "dry" << 100.0 << 0.2 << 2.2 << 0.0 << 2.2
                                         << 0.17 << false;
    // "Defatted" contains "fat" but must not be taken for full fat. The stored content is used as
    // it is: 10 × 0.02 = 0.2, with no oxidation load.
    QTest::addRow("defatted soya flour") << "Defatted Soya Flour" << "dry" << 100.0 << 0.02 << 0.2 << 0.0 << 0.2
                                         << 0.0 << false;
    // The hyphenated spelling has to be recognised too. Without that the fat would be 10 × 0.1 =
    // 1.0 and not 2.1.
    QTest::addRow("full-fat with a hyphen") << "Full-fat Soya Grits" << "dry" << 100.0 << 0.1 << 2.1 << 0.0 << 2.1
                                            << 0.06 << false;
    // A liquid that is not an oil adds 10 × 0.01 = 0.1 to the total fat, but to neither of the two
    // parts. Total fat is thus not the sum of free oil and dry fat on such lines.
    QTest::addRow("liquid non-oil") << "Molasses" << "liquid" << 100.0 << 0.01 << 0.1 << 0.0 << 0.0 << 0.0 << false;
}

void TestIngredientEvaluation::fatAndOxidation()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(double, grams);
    QFETCH(double, oilContent);
    QFETCH(double, fatPercent);
    QFETCH(double, freeOil);
    QFETCH(double, dryFat);
    QFETCH(double, oxidation);
    QFETCH(bool, liquidOil);
    LoopFixture f;
    IngredientIntelligence k = knowledge(0.3, 0.3, 0.5, 0.05, 0.3, -1, 0.6, 0.3, QString(), QString());
    k.oilContent = oilContent;
    // The key "item" says nothing about the ingredient, so that the name and the type of the line
    // decide how its fat is counted.
    f.map.insert(QStringLiteral("item"), k);
    CompositionCoreState &s = f.begin();
    RecipeLine l = catalogLine("item", "", grams);
    l.name = name;
    l.type = recipeLineTypeFromWord(kind);
    evaluateIngredientLine(s, l);
    QVN_COMPARE_NEAR(s.fatPercent, fatPercent, 1e-9);
    QVN_COMPARE_NEAR(s.freeOilPercent, freeOil, 1e-9);
    QVN_COMPARE_NEAR(s.dryFatPercent, dryFat, 1e-9);
    QVN_COMPARE_NEAR(s.oxidationLoad, oxidation, 1e-9);
    QCOMPARE(s.liquidOil, liquidOil);
}

// Glycerine is a liquid tagged "oil" here, yet it must not be counted as one.
void TestIngredientEvaluation::glycerineIsNeutralised()
{
    LoopFixture f;
    f.map.insert(QStringLiteral("salmon_oil"), knowledge(0, 0, 0, 0.9, 0, -1, 0.9, 0, QString(), QStringLiteral("oil")));
    f.map.insert(QStringLiteral("glycerine"), knowledge(0, 0.9, 0, 0.05, 0, -1, 1.2, 0, QString(), QStringLiteral("oil")));
    CompositionCoreState &s = f.begin();
    s.verbose = true;
    AnalysisLogCapture capture;
    // The salmon oil goes first, so that there is a liquidOil flag and a free oil sum which the
    // glycerine could disturb.
    evaluateIngredientLine(s, catalogLine("salmon_oil", "Salmon Oil", 20, "liquid"));
    QVERIFY(s.liquidOil);
    const double before = s.fatPercent;
    evaluateIngredientLine(s, catalogLine("glycerine", "Glycerine", 30, "liquid"));
    // Evaluating the glycerine clears the flag that the salmon oil had set, while the free oil
    // stays at the 1.9 from the salmon oil.
    QVERIFY(!s.liquidOil);
    // 30 g is 3 % of the base, and 3 × 0.06 = 0.18. Counted like an oil at 95 % it would have
    // added 2.85.
    QVN_COMPARE_NEAR(s.fatPercent - before, 0.18, 1e-9);
    QVN_COMPARE_NEAR(s.freeOilPercent, 1.9, 1e-9);
    QCOMPARE(capture.containing(QStringLiteral("[SHELF_HUMECTANT_NEUTRALIZED]")).size(), 1);
}

// Traces one dry attractor through all the sums, then repeats it with a reduced quality weight.
void TestIngredientEvaluation::attractorSignals()
{
    LoopFixture f;
    f.map.insert(QStringLiteral("yeast_extract"),
                 knowledge(0.1, 0.9, 0.7, 0.01, 0.5, -1, 0.6, 0.3, QString(), QStringLiteral("yeast, extract")));
    CompositionCoreState &s = f.begin();
    CoreLine l = identifyLine(s, catalogLine("yeast_extract", "Yeast Extract", 15));
    accumulateAttractantSignals(s, l);
    // 15 g of 1000 g is a share of 0.015, and 0.015 × 1.2 = 0.018 for both loads.
    QVN_COMPARE_NEAR(s.dryAttractorLoad, 0.018, 1e-9);
    QVN_COMPARE_NEAR(s.digestiveSignalLoad, 0.018, 1e-9);
    QVN_COMPARE_NEAR(s.attractantPoints, 0.15, 1e-9);
    QVN_COMPARE_NEAR(s.attractantShare, 0.015, 1e-9);
    QCOMPARE(s.attractorLineCount, 1);
    QCOMPARE(s.microAttractorCount, 1);

    // This begin() frees the state behind `s`, so `s` must not be used from here on. The line `l`
    // is a copy held by the test and can be changed and passed again.
    CompositionCoreState &reduced = f.begin();
    l.qualityWeight = 0.3;
    accumulateAttractantSignals(reduced, l);
    // The load shrinks with the quality weight, 0.018 × 0.3 = 0.0054, but the counters do not take
    // fractions: at weight 0.3 the line is not counted at all.
    QVN_COMPARE_NEAR(reduced.dryAttractorLoad, 0.018 * 0.3, 1e-9);
    QCOMPARE(reduced.attractorLineCount, 0);
    QCOMPARE(reduced.microAttractorCount, 0);
}

// 50 g is a share of 0.05, and a recognised liquid attractor enters with the factor 1.75, so its
// load is 0.0875.
void TestIngredientEvaluation::liquidAttractors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<double>("load");
    QTest::addRow("liquid food without tags") << "Liquid Food Blend" << "" << 0.05 * 1.75;
    // "Amino" in the name would suggest an attractor, but a line whose tag is plain oil adds
    // nothing. The next row has the same name and shows that a hydrolysate tag outweighs the oil
    // tag.
    QTest::addRow("plain oil named amino") << "Amino Oil" << "oil" << 0.0;
    QTest::addRow("oil tagged hydrolysate") << "Amino Oil" << "oil, hydrolysate" << 0.05 * 1.75;
    QTest::addRow("csl") << "CSL" << "" << 0.05 * 1.75;
}

void TestIngredientEvaluation::liquidAttractors()
{
    QFETCH(QString, name);
    QFETCH(QString, tags);
    QFETCH(double, load);
    LoopFixture f;
    f.map.insert(QStringLiteral("liquid_x"), knowledge(0, 0.5, 0.5, 0.05, 0.4, -1, 1.0, 0, QString(), tags));
    CompositionCoreState &s = f.begin();
    RecipeLine l = catalogLine("liquid_x", "", 50, "liquid");
    l.name = name;
    accumulateAttractantSignals(s, identifyLine(s, l));
    QVN_COMPARE_NEAR(s.liquidAttractorLoad, load, 1e-9);
}

// Shows how tags change the stored knowledge during evaluation, and which hardness values may
// enter the average.
void TestIngredientEvaluation::knowledgeAdjustments()
{
    LoopFixture f;
    f.map.insert(QStringLiteral("cereal_x"), knowledge(0.4, 0.5, 0.5, 0.02, 0.2, -1, 0.6, 0.3, QString(),
                                                       QStringLiteral("cereal")));
    f.map.insert(QStringLiteral("additive_x"), knowledge(0.6, 0.2, 0.5, 0.02, 0.2, 0.4, 0.6, 0.3, QString(),
                                                         QStringLiteral("additive")));
    f.map.insert(QStringLiteral("binder_additive"), knowledge(0.6, 0.2, 0.5, 0.02, 0.2, 0.4, 0.6, 0.3, QString(),
                                                              QStringLiteral("additive, binder")));
    CompositionCoreState &s = f.begin();
    evaluateIngredientLine(s, catalogLine("cereal_x", "Cereal X", 100));
    // The checks on the cereal come before the next line is evaluated, since appending to s.lines
    // may move its elements and leave this reference invalid.
    const CoreLine &cereal = s.lines.last();
    // The cereal tag lifts binding from 0.4 to 0.55, lowers solubility from 0.5 to 0.25 and fills
    // in the hardness that the map left at -1.
    QCOMPARE(cereal.knowledge.binding, 0.55);
    QCOMPARE(cereal.knowledge.solubility, 0.25);
    QCOMPARE(cereal.knowledge.hardness, 0.55);
    // The filled-in 0.55 is an assumption and not knowledge, so hasHardness stays false and the
    // cereal's grams stay out of the hardness sums.
    QVERIFY(!cereal.hasHardness);
    QCOMPARE(s.hardnessGrams, 0.0);

    evaluateIngredientLine(s, catalogLine("additive_x", "Additive X", 100));
    // An additive is taken as a weak binder that dissolves well: binding falls from 0.6 to 0.3 and
    // solubility rises from 0.2 to 0.5.
    QCOMPARE(s.lines.last().knowledge.binding, 0.3);
    QCOMPARE(s.lines.last().knowledge.solubility, 0.5);
    QVN_COMPARE_NEAR(s.hardnessGrams, 100.0, 1e-9);
    // The sum is weighted by grams: 100 × 0.4 = 40. Divided by hardnessGrams it gives 0.4 back,
    // which would not hold if the cereal's 100 g were included.
    QVN_COMPARE_NEAR(s.ingredientHardnessSum, 40.0, 1e-9);
    evaluateIngredientLine(s, catalogLine("binder_additive", "Binder Additive", 100));
    // A "binder" tag beside "additive" keeps the stored binding.
    QCOMPARE(s.lines.last().knowledge.binding, 0.6);
}

void TestIngredientEvaluation::contributionTextsAreLimited()
{
    LoopFixture f;
    CompositionCoreState &s = f.begin();
    // Nine lines, one more than the list takes. The names count from 0, so the eighth and last
    // text kept is that of Binder 7: the first texts stay and a later one is dropped.
    for (int n = 0; n < 9; ++n) {
        const QString key = QStringLiteral("binder_%1").arg(n);
        // Inserted after begin(), which works because the state points to the fixture's map.
        f.map.insert(key, knowledge(0.8, 0.1, 0.5, 0.02, 0.2, -1, 0.6, 0.3, QString(), QString()));
        RecipeLine l = catalogLine("", "", 80);
        l.ingredientId = key;
        l.name = QStringLiteral("Binder %1").arg(n);
        evaluateIngredientLine(s, l);
    }
    QCOMPARE(s.insight.structureDetails.size(), 8);
    QCOMPARE(s.insight.structureDetails.last(), QStringLiteral("Binder 7 supports binding"));
}

void TestIngredientEvaluation::structureOnlyWritesNoTexts()
{
    LoopFixture f;
    // High values and 100 g against an optimum of 10 g give the evaluation reasons to write texts,
    // so empty lists can be put down to structureOnly.
    IngredientIntelligence k = knowledge(0.8, 0.9, 0.9, 0.7, 0.2, -1, 0.6, 0.3, QString(), QStringLiteral("protein"));
    k.optimalMax_g = 10.0;
    f.map.insert(QStringLiteral("rich"), k);
    CompositionCoreState &s = f.begin();
    s.structureOnly = true;
    evaluateIngredientLine(s, catalogLine("rich", "Rich", 100));
    QVERIFY(s.insight.structureDetails.isEmpty());
    QVERIFY(s.insight.attractionDetails.isEmpty());
    QVERIFY(s.insight.nutritionDetails.isEmpty());
    QVERIFY(s.insight.performanceWarnings.isEmpty());
    // The mode suppresses the texts alone; the sums must still be formed.
    QVERIFY(s.bindingSum > 0.0);
    QVERIFY(s.digestibilitySum > 0.0);
}

// Every digestibility value carries its origin, and the origin sets how much weight it gets.
void TestIngredientEvaluation::digestibilityEvidence()
{
    LoopFixture f;
    Ingredient row;
    row.id = QStringLiteral("catalog_only");
    row.name = QStringLiteral("Catalog Only");
    row.digestibility.set(0.8);
    f.catalog << row;
    CompositionCoreState &s = f.begin();
    evaluateIngredientLine(s, catalogLine("catalog_only", "Catalog Only", 100));
    evaluateIngredientLine(s, catalogLine("nowhere", "Nowhere", 100));
    // The map has no entry for this line, but a value set in the catalog counts as explicit, with
    // confidence 0.9.
    QCOMPARE(s.digestibilitySources.at(0).source, QStringLiteral("EXPLICIT"));
    QCOMPARE(s.digestibilitySources.at(0).sourceConfidence, 0.9);
    QCOMPARE(s.digestibilitySources.at(0).digestibility, 0.8);
    QCOMPARE(s.digestibilitySources.at(1).source, QStringLiteral("FALLBACK"));
    QCOMPARE(s.digestibilitySources.at(1).sourceConfidence, 0.25);
    // No tags: tag factor 0.95 gives the adjustment −0.011.
    QVN_COMPARE_NEAR(s.digestibilitySources.at(1).adjustedDigestibility, 0.4 - 0.011, 1e-9);
    // The weight is the share in the mix times the confidence of the source: 0.1 × 0.25 = 0.025.
    QVN_COMPARE_NEAR(s.digestibilitySources.at(1).confidenceWeight, 0.1 * 0.25, 1e-9);
}

void TestIngredientEvaluation::usageRangeTexts()
{
    LoopFixture f;
    IngredientIntelligence over = knowledge(0.3, 0.3, 0.5, 0.05, 0.3, -1, 0.6, 0.3, QString(), QString());
    over.optimalMax_g = 100.0;
    over.safeMax_g = 150.0;
    // Starts as a copy of `over`, so limits not set again below are those of `over`; `tiny`
    // likewise keeps the safe limit of 150 g.
    IngredientIntelligence under = over;
    under.optimalMin_g = 12.5;
    under.optimalMax_g = 150.0;
    // A limit of 0 means that none is set. The 10 g of this line are above 0 and still must give
    // no warning; the optimum of 0 in `tiny` is read the same way.
    under.safeMax_g = 0.0;
    IngredientIntelligence tiny = over;
    tiny.optimalMin_g = 0.00001;
    tiny.optimalMax_g = 0.0;
    f.map.insert(QStringLiteral("over"), over);
    f.map.insert(QStringLiteral("under"), under);
    f.map.insert(QStringLiteral("tiny"), tiny);
    CompositionCoreState &s = f.begin();
    evaluateIngredientLine(s, catalogLine("over", "Over", 200));
    evaluateIngredientLine(s, catalogLine("under", "Under", 10));
    evaluateIngredientLine(s, catalogLine("tiny", "Tiny", 0.000001));
    // 200 g is above both limits, 100 and 150, and gives two separate texts, the optimal one
    // first.
    QCOMPARE(s.insight.performanceWarnings,
             (QStringList{"Over exceeds optimal functional range", "Over exceeds safe functional limit"}));
    QCOMPARE(s.insight.formulationSuggestions,
             (QStringList{QStringLiteral("Under may be underused (optimal 12.5–150 g)"),
                          QStringLiteral("Tiny may be underused (optimal 1e-05–0 g)")}));
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code must be included
// after it.
QTEST_GUILESS_MAIN(TestIngredientEvaluation)
#include "TestIngredientEvaluation.moc"
