/*
 * Calls the text-writing stage on a core state filled by hand, so each rule can be driven to its
 * threshold without a full analysis. WarningFixture builds that state with neutral values, a test
 * changes the few fields it is about, runs writeCompositionWarnings or writeShelfTexts once, and
 * then reads the insight lists, the analysis notes and the flags left on the state. Fields must be
 * set before the call, since the texts are written during it. Most rules come with a value on each
 * side of their limit, or with a similar name that must not match.
 */
#include "analysis/insights/CompositionCoreState.h"
#include "analysis/insights/CompositionWarnings.h"

#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

#include <cmath>
#include <memory>

using TestSupport::TestLine;
using TestSupport::configFor;
using TestSupport::knowledge;
using TestSupport::makeRecipe;

using namespace RecipeInsightsService;

namespace {

// A call state with neutral aggregates that trigger few texts; each test
// moves the values it is about.
struct WarningFixture
{
    // The state is built from these members and goes on reading them: rows appended after
    // construction are still seen by the warnings. They must therefore outlive the state, which
    // their order ensures because members are destroyed in reverse, and the fixture must stay in
    // place once built.
    Recipe recipe;
    QList<InventoryIngredientRow> rows;
    InsightConfig config;
    std::unique_ptr<CompositionCoreState> state;

    explicit WarningFixture(const Recipe &r = makeRecipe({{"semolina", "Semolina", "dry", 1000}}))
        : recipe(r)
    {
        state = std::make_unique<CompositionCoreState>(recipe, rows, config);
        CompositionCoreState &s = *state;
        // With a divisor of 1000, grams turn directly into fractions of the dry mix. Recipes whose
        // lines do not add up to 1000 g are not rescaled here.
        s.dryGrams = 1000.0;
        s.dryDivisor = 1000.0;
        // Midway between the limits the tests use: below 0.2 the mix is called crumbly, above 0.65
        // binder-heavy. The solubility below likewise lies between 0.35 and 0.8.
        s.bindingScore = 0.5;
        s.solubilityScore = 0.5;
        s.hardnessScore = 0.5;
        s.digestibilityScore = 0.6;
        // Above 7.9, a level that still brings a fish oil suggestion, while the intensity of 0.3
        // stays well under the limit near 0.633 for too much oil.
        s.oilLevel = 9.0;
        s.oilIntensity = 0.3;
        s.leakageSum = 0.4;
        s.bindingSum = 0.4;
        s.solubilitySum = 0.4;
        s.digestibilitySum = 0.3;
        s.proteinGroup = 300.0;
        s.insight.oilScore = 0.6;
        // Between the two shelf limits, so neither the warning below 40 nor the note above 75 is
        // written.
        s.shelfStabilityScore = 70.0;
        // Each recipe line becomes one analysed line, with its id as key at the same index. Unlike
        // in the core, lines of the same ingredient are not merged.
        for (const RecipeLine &line : recipe.items) {
            CoreLine core;
            core.line = line;
            s.lines.append(core);
            s.analysedKeys.append(line.ingredientId);
        }
    }

    // These let a test pass *f to the functions under test and reach the state's fields with f->,
    // while f.rows and f.recipe still name the fixture's own members.
    CompositionCoreState &operator*() { return *state; }
    CompositionCoreState *operator->() { return state.get(); }
};

const QStringList &listOf(const RecipeCompositionInsight &insight, const QString &name)
{
    // Maps the short word in a test row to a list of the insight. A name not matched here,
    // including "warnings", falls through to the warnings list, so a misspelt word would check
    // that list. The reference points into the argument, which has to outlive its use.
    if (name == QLatin1String("performance"))
        return insight.performanceWarnings;
    if (name == QLatin1String("optimization"))
        return insight.optimizationSuggestions;
    if (name == QLatin1String("conflicts"))
        return insight.ingredientConflicts;
    if (name == QLatin1String("formulation"))
        return insight.formulationSuggestions;
    if (name == QLatin1String("nutrition"))
        return insight.nutritionDetails;
    return insight.warnings;
}

} // namespace

class TestCompositionWarnings : public QObject
{
    Q_OBJECT

private slots:
    void textsAtTheirThresholds_data();
    void textsAtTheirThresholds();
    void greenLippedMusselSetsTheTrigger_data();
    void greenLippedMusselSetsTheTrigger();
    void pairRules();
    void oilAndSolubleArePairedOnlyAsWords_data();
    void oilAndSolubleArePairedOnlyAsWords();
    void complexes();
    void complexTestsFollowTheLineName_data();
    void complexTestsFollowTheLineName();
    void tagSynergiesReadEachEntrysTags_data();
    void tagSynergiesReadEachEntrysTags();
    void suggestedIngredientsAndCosts();
    void weakPointsAndShelfTexts();
    void gramAdjustments_data();
    void gramAdjustments();
};

void TestCompositionWarnings::textsAtTheirThresholds_data()
{
    // The first four columns are written over the neutral values; the other three name the list,
    // the text and whether it is expected there.
    QTest::addColumn<double>("binding");
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("oilLevel");
    QTest::addColumn<double>("oilIntensity");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");

    const QString binderHeavy = QStringLiteral("Mix is binder-heavy. Consider increasing soluble ingredients.");
    const QString highLow = QStringLiteral("High binding combined with low solubility may reduce bait leakage");
    // The limit itself does not count: 0.65 gives neither text, 0.651 gives both. The solubility
    // of 0.2 is needed for the conflict, which requires high binding and low solubility together.
    QTest::addRow("binding 0.65 is not binder-heavy") << 0.65 << 0.2 << 9.0 << 0.3 << "performance" << binderHeavy << false;
    QTest::addRow("binding 0.65 no conflict") << 0.65 << 0.2 << 9.0 << 0.3 << "conflicts" << highLow << false;
    QTest::addRow("binding 0.651 binder-heavy") << 0.651 << 0.2 << 9.0 << 0.3 << "performance" << binderHeavy << true;
    QTest::addRow("binding 0.651 conflict") << 0.651 << 0.2 << 9.0 << 0.3 << "conflicts" << highLow << true;
    // The percentage follows the distance from 0.65 in hundredths: 0.75 gives 10 and 0.71 gives 6.
    // At 0.95 the distance would be 30, and the cap brings it down to 20.
    QTest::addRow("reduce binders 10") << 0.75 << 0.5 << 9.0 << 0.3 << "optimization"
                                       << "Reduce strong binders by approximately 10% to improve leakage" << true;
    QTest::addRow("reduce binders 6") << 0.71 << 0.5 << 9.0 << 0.3 << "optimization"
                                      << "Reduce strong binders by approximately 6% to improve leakage" << true;
    QTest::addRow("reduce binders capped 20") << 0.95 << 0.5 << 9.0 << 0.3 << "optimization"
                                              << "Reduce strong binders by approximately 20% to improve leakage" << true;
    QTest::addRow("binding 0.95 very strong") << 0.95 << 0.5 << 9.0 << 0.3 << "conflicts"
                                              << "Very strong binding ingredients may harden the bait excessively" << true;
    // QString::arg replaces %1 and leaves the second percent sign in the text, so arg(15) yields
    // "15%".
    const QString increase = QStringLiteral(
        "Increase soluble ingredients by approximately %1% (yeast extract, liver powder, hydrolysates)");
    // The distance from 0.35 is just 0.1 hundredths, yet the text says 5, the smallest step. At
    // 0.1 the distance is 25 and the text stops at 15.
    QTest::addRow("solubility 0.349 gives 5") << 0.5 << 0.349 << 9.0 << 0.3 << "optimization" << increase.arg(5) << true;
    QTest::addRow("solubility 0.38 none") << 0.5 << 0.38 << 9.0 << 0.3 << "optimization" << increase.arg(5) << false;
    QTest::addRow("solubility 0.1 gives 15") << 0.5 << 0.1 << 9.0 << 0.3 << "optimization" << increase.arg(15) << true;
    // Exactly 0.35 no longer counts as low. The absent text is the one with 5 %, which is what a
    // value just under the limit would produce.
    QTest::addRow("solubility 0.35 none") << 0.5 << 0.35 << 9.0 << 0.3 << "optimization" << increase.arg(5) << false;
    const QString fishOil = QStringLiteral("Energy density is low. Consider adding %1% fish oil or salmon oil");
    // The suggestion shrinks as the oil level rises, from 5 % at level 0 to 4 % at level 2, and
    // does not fall below 3 %, even at 7.9.
    QTest::addRow("oil level 0 gives 5") << 0.5 << 0.5 << 0.0 << 0.3 << "optimization" << fishOil.arg(5) << true;
    QTest::addRow("oil level 2 gives 4") << 0.5 << 0.5 << 2.0 << 0.3 << "optimization" << fishOil.arg(4) << true;
    QTest::addRow("oil level 7.9 gives 3") << 0.5 << 0.5 << 7.9 << 0.3 << "optimization" << fishOil.arg(3) << true;
    // The energy texts use a lower limit than the fish oil suggestion: 4.9 counts as low and 5
    // does not. The two rows look at different texts in different lists.
    QTest::addRow("oil level 4.9 energy low") << 0.5 << 0.5 << 4.9 << 0.3 << "formulation"
                                              << "Energy level is low. Small additions of salmon oil or fish oil may "
                                                 "improve caloric value."
                                              << true;
    QTest::addRow("oil level 5 no energy text") << 0.5 << 0.5 << 5.0 << 0.3 << "performance"
                                                << "Oil level is low. Energy density may be limited." << false;
    const QString oilCold = QStringLiteral("High oil intensity may reduce cold water attraction.");
    // The two values enclose the limit closely, so a small shift of it makes one of these rows
    // fail.
    QTest::addRow("oil intensity 0.633") << 0.5 << 0.5 << 9.0 << 0.633 << "performance" << oilCold << false;
    QTest::addRow("oil intensity 0.6334") << 0.5 << 0.5 << 9.0 << 0.6334 << "performance" << oilCold << true;
    // The same intensity with solubility lowered from 0.5 to 0.2 brings in the conflict text as
    // well.
    QTest::addRow("oil intensity 0.6334 low solubility")
        << 0.5 << 0.2 << 9.0 << 0.6334 << "conflicts"
        << "High oil intensity with low solubility may suppress attraction release" << true;
    // Here the lower limit is exclusive: 0.19 warns and 0.2 does not.
    QTest::addRow("binding 0.19 crumbles") << 0.19 << 0.5 << 9.0 << 0.3 << "warnings"
                                           << "Low binding may cause crumbly boilies" << true;
    QTest::addRow("binding 0.2 no crumble") << 0.2 << 0.5 << 9.0 << 0.3 << "warnings"
                                            << "Low binding may cause crumbly boilies" << false;
    QTest::addRow("solubility 0.81 very soluble") << 0.5 << 0.81 << 9.0 << 0.3 << "warnings"
                                                  << "Very soluble mix may break down too quickly" << true;
}

void TestCompositionWarnings::textsAtTheirThresholds()
{
    QFETCH(double, binding);
    QFETCH(double, solubility);
    QFETCH(double, oilLevel);
    QFETCH(double, oilIntensity);
    QFETCH(QString, list);
    QFETCH(QString, text);
    QFETCH(bool, present);
    WarningFixture f;
    f->bindingScore = binding;
    f->solubilityScore = solubility;
    f->oilLevel = oilLevel;
    f->oilIntensity = oilIntensity;
    writeCompositionWarnings(*f);
    const QStringList &texts = listOf(f->insight, list);
    // One check serves both kinds of row, since containment is compared with the expected flag.
    // The message prints the whole list, which shows what was written instead.
    QVERIFY2(texts.contains(text) == present, qPrintable(texts.join(QLatin1String(" | "))));
}

void TestCompositionWarnings::greenLippedMusselSetsTheTrigger_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("glm");
    QTest::addRow("Green Lipped Mussel") << "Green Lipped Mussel" << true;
    QTest::addRow("GLM") << "GLM" << true;
    QTest::addRow("Krill Meal") << "Krill Meal" << false;
}

void TestCompositionWarnings::greenLippedMusselSetsTheTrigger()
{
    QFETCH(QString, name);
    QFETCH(bool, glm);
    Recipe recipe = makeRecipe({{"semolina", "Semolina", "dry", 900}, {"x", "x", "dry", 100}});
    // The id stays "x", so the mussel can be recognised by the line name alone.
    recipe.items[1].name = name;
    WarningFixture f(recipe);
    // These three values remove the soluble signals, so the low solubility texts appear unless a
    // trigger ingredient silences them. Krill Meal is the counter-example that leaves them in
    // place.
    f->solubilityScore = 0.1;
    f->signalBlend = 0.0;
    f->solubilitySum = 0.0;
    writeCompositionWarnings(*f);
    // The flags are results that the call stores on the state, so they are read after it.
    QCOMPARE(f->hasGLM, glm);
    // Any trigger silences the low-soluble suggestion.
    QCOMPARE(f->showLowSolubleWarning, !glm);
    const QString suggestion =
        QStringLiteral("Soluble trigger level is low. Yeast extract or hydrolysates may improve attraction");
    QCOMPARE(f->insight.formulationSuggestions.contains(suggestion), !glm);
    QCOMPARE(f->insight.performanceWarnings.contains(
                 QStringLiteral("Solubility is low. Attraction leakage may be limited.")),
             !glm);
}

void TestCompositionWarnings::pairRules()
{
    const QString conflict = QStringLiteral("Egg albumin combined with fishmeal may produce overly hard boilies");
    // A pair rule must hold whichever ingredient comes first, and going over the pairs must not
    // report it twice, hence the count of exactly one.
    for (bool albuminFirst : {true, false}) {
        WarningFixture f(albuminFirst ? makeRecipe({{"egg_albumin", "Egg Albumin", "dry", 100},
                                                    {"fishmeal_lt94", "Fishmeal LT94", "dry", 900}})
                                      : makeRecipe({{"fishmeal_lt94", "Fishmeal LT94", "dry", 900},
                                                    {"egg_albumin", "Egg Albumin", "dry", 100}}));
        writeCompositionWarnings(*f);
        QCOMPARE(f->insight.ingredientConflicts.count(conflict), 1);
    }

    // Semolina and egg albumin: 0.04 × 0.05 + 0.02, with or without the record.
    const QString note = QStringLiteral("Semolina + egg albumin strongly improves binding strength");
    for (bool recordHoldsPair : {false, true}) {
        WarningFixture f(makeRecipe({{"semolina", "Semolina", "dry", 100}, {"egg_albumin", "Egg Albumin", "dry", 40}}));
        // The gain is scaled by the smaller fraction of the pair, 0.04 and not 0.1: 0.04 × 0.05 =
        // 0.002, plus the fixed 0.02, makes 0.022.
        f->fractionMap.insert(QStringLiteral("semolina"), 0.1);
        f->fractionMap.insert(QStringLiteral("egg_albumin"), 0.04);
        if (recordHoldsPair) {
            // A synergy record for the same pair, with its ids in the opposite order to the
            // recipe. The score must stay at 0.022, so the pair is not counted twice, and the
            // built-in note is left out.
            IngredientSynergyEntry entry;
            entry.ingredientIds = {QStringLiteral("egg_albumin"), QStringLiteral("semolina")};
            f->synergyEntries = {entry};
        }
        writeCompositionWarnings(*f);
        QVERIFY2(std::abs(f->insight.synergyScore - 0.022) < 1e-12, qPrintable(QString::number(f->insight.synergyScore)));
        QCOMPARE(f->analysisNotes.contains(note), !recordHoldsPair);
    }
}

void TestCompositionWarnings::oilAndSolubleArePairedOnlyAsWords_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");
    const QString oil = QStringLiteral("High oil ingredients with starch binders may reduce leakage");
    const QString solubles = QStringLiteral("Birdfood with solubles increases leakage");
    QTest::addRow("fish oil") << "fish_oil" << "semolina" << oil << true;
    // "boilie" contains the letters "oil", and "insoluble" in the last row contains "soluble".
    // Both would match in a plain substring search, so they pin the comparison to whole words.
    QTest::addRow("boilie base mix is no oil") << "boilie_base_mix" << "semolina" << oil << false;
    QTest::addRow("fish solubles") << "red_birdfood" << "fish_solubles" << solubles << true;
    QTest::addRow("insoluble fibre is no soluble") << "red_birdfood" << "insoluble_fibre" << solubles << false;
}

void TestCompositionWarnings::oilAndSolubleArePairedOnlyAsWords()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, text);
    QFETCH(bool, present);
    WarningFixture f(makeRecipe({{"a", "A", "dry", 500}, {"b", "B", "dry", 500}}));
    // Just the keys are replaced; the recipe lines remain "a" and "b". The pair rules must
    // therefore take these words from the analysed keys.
    f->analysedKeys = {first, second};
    writeCompositionWarnings(*f);
    // The oil text is a conflict and the solubles text a note. Looking in both places lets one
    // column serve both rules.
    QCOMPARE(f->insight.ingredientConflicts.contains(text) || f->analysisNotes.contains(text), present);
}

void TestCompositionWarnings::complexes()
{
    WarningFixture f(makeRecipe({{"fishmeal_lt94", "LT94 Fishmeal", "dry", 600}, {"whey", "Whey", "dry", 400}}));
    // The group weights are set directly because the stage reads them ready-made from the state.
    // The lines supply just the names that the fishmeal texts look for.
    f->marineWeight = 0.2;
    f->krillWeight = 0.1;
    f->hydrolysateWeight = 0.06;
    writeCompositionWarnings(*f);
    QVERIFY(f->analysisNotes.contains(QStringLiteral("Marine Amino Complex detected (fishmeal + krill + hydrolysates)")));
    QVERIFY2(std::abs(f->insight.synergyScore - 0.0448) < 1e-12, qPrintable(QString::number(f->insight.synergyScore)));
    QVERIFY(f->analysisNotes.contains(QStringLiteral("Fishmeal works well with yeast extract to boost soluble attraction")));
    QVERIFY(f->analysisNotes.contains(
        QStringLiteral("Fishmeal mixes often benefit from hydrolysates such as liver powder or fish hydrolysate")));

    // Fishmeal with milk writes the digestibility complex twice; the filing keeps one.
    WarningFixture milk(makeRecipe({{"fishmeal_lt94", "LT94 Fishmeal", "dry", 600}, {"whey", "Whey", "dry", 400}}));
    milk->marineWeight = 0.2;
    milk->milkWeight = 0.2;
    writeCompositionWarnings(*milk);
    // The notes on the state are still unfiltered, so the repeated text is visible here.
    QCOMPARE(milk->analysisNotes.count(
                 QStringLiteral("Digestibility Complex detected (marine proteins + milk proteins)")),
             2);
    // Two rules contribute: 0.2 × 0.05 + 0.03 from one and a fixed 0.04 from the other, together
    // 0.08.
    QVN_COMPARE_NEAR(milk->insight.synergyScore, (0.2 * 0.05 + 0.03 + 0.04), 1e-12);
}

// The line tests behind the complexes are remembered per analysed key and
// name: a line of the same key under another name must be tested again.
void TestCompositionWarnings::complexTestsFollowTheLineName_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<bool>("firstHint");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<bool>("secondHint");
    QTest::addRow("fish meal, then flour") << "Fish Meal blend" << true << "Wheat Flour" << false;
    QTest::addRow("flour, then fish meal") << "Rice Flour" << false << "LT94 Blend" << true;
    // A name that already contains yeast extract needs no advice to add it, so the hint is absent
    // although the line is fishmeal.
    QTest::addRow("fish meal, then yeast extract fish meal") << "Fishmeal mix" << true << "Fishmeal yeast extract"
                                                             << false;
}

void TestCompositionWarnings::complexTestsFollowTheLineName()
{
    QFETCH(QString, firstName);
    QFETCH(bool, firstHint);
    QFETCH(QString, secondName);
    QFETCH(bool, secondHint);
    const QString hint = QStringLiteral("Fishmeal works well with yeast extract to boost soluble attraction");
    // Both names run one after the other under the same id, each with a new fixture. A result
    // remembered under the id alone would survive from the first pass and give the second name the
    // wrong answer.
    for (const auto &[name, expected] : {std::pair{firstName, firstHint}, std::pair{secondName, secondHint}}) {
        // The byte array is kept in a variable because constData points into it and has to stay
        // valid while the recipe is built.
        const QByteArray utf8 = name.toUtf8();
        WarningFixture f(makeRecipe({{"custom_blend", utf8.constData(), "dry", 1000}}));
        writeCompositionWarnings(*f);
        QVERIFY2(f->analysisNotes.contains(hint) == expected, qPrintable(name));
    }
}

// The synergy tags are remembered per entry's tag text; rows reuse the keys
// "a" and "b" with other tags, so tags remembered per key would show here.
void TestCompositionWarnings::tagSynergiesReadEachEntrysTags_data()
{
    QTest::addColumn<QString>("tagsA");
    QTest::addColumn<QString>("tagsB");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("present");
    const QString marineYeast = QStringLiteral("Marine + Yeast synergy detected (enhanced amino attraction)");
    const QString milk = QStringLiteral("Milk protein synergy improves digestibility");
    const QString yeastExtract = QStringLiteral("Yeast + Extract synergy improves soluble attraction");
    const QString birdfoodOil = QStringLiteral("Birdfood + Oil synergy improves leakage");
    QTest::addRow("marine and yeast on two lines") << "marine, protein" << "yeast" << marineYeast << true;
    QTest::addRow("marine alone") << "marine, protein" << "cereal" << marineYeast << false;
    // Upper case and surrounding spaces in the tag text must not prevent a match.
    QTest::addRow("tags are lower-cased") << "Marine" << " YEAST " << marineYeast << true;
    // Milk needs the protein tag as well, and a single line can supply both. The next row leaves
    // out protein and expects no note.
    QTest::addRow("milk protein on one line") << "milk, protein" << "" << milk << true;
    QTest::addRow("milk without protein") << "milk" << "cereal" << milk << false;
    QTest::addRow("yeast extract") << "yeast, extract" << "" << yeastExtract << true;
    // "yeasty" and "extracts" begin with the searched tags but are different words.
    QTest::addRow("a whole word only") << "yeasty, extracts" << "" << yeastExtract << false;
    QTest::addRow("birdfood and oil") << "birdfood" << "oil" << birdfoodOil << true;
    QTest::addRow("birdfood without oil") << "birdfood" << "hydrolysate" << birdfoodOil << false;
}

void TestCompositionWarnings::tagSynergiesReadEachEntrysTags()
{
    QFETCH(QString, tagsA);
    QFETCH(QString, tagsB);
    QFETCH(QString, note);
    QFETCH(bool, present);
    IngredientIntelligenceMap map;
    // Both records have equal numbers, so the tags alone decide the outcome. The map keys equal
    // the line ids, which is how a line finds its record.
    map.insert(QStringLiteral("a"), knowledge(0.3, 0.3, 0.5, 0.0, 0.3, 0.3, 0.5, 0.3, QStringLiteral("Other"), tagsA));
    map.insert(QStringLiteral("b"), knowledge(0.3, 0.3, 0.5, 0.0, 0.3, 0.3, 0.5, 0.3, QStringLiteral("Other"), tagsB));
    WarningFixture f(makeRecipe({{"a", "A", "dry", 500}, {"b", "B", "dry", 500}}));
    // The state keeps a plain pointer to the local map. The map is declared before the fixture and
    // so outlives it.
    f->intelligence = &map;
    writeCompositionWarnings(*f);
    QCOMPARE(f->analysisNotes.contains(note), present);
}

void TestCompositionWarnings::suggestedIngredientsAndCosts()
{
    Recipe recipe = makeRecipe({{"a", "Wheat Gluten", "dry", 150},
                                {"b", "Fishmeal", "dry", 300},
                                {"c", "GLM powder", "dry", 50},
                                {"d", "Krill meal", "dry", 100},
                                {"e", "Liver powder", "dry", 100},
                                {"f", "Squid powder", "dry", 300}});
    WarningFixture f(recipe);
    const double prices[] = {1.0, 2.0, 40.0, 6.0, 5.0, 1.0};
    const char *names[] = {"Wheat Gluten", "Fishmeal", "GLM powder", "Krill meal", "Liver powder", "Squid powder"};
    for (int n = 0; n < 6; ++n) {
        InventoryIngredientRow row;
        // Inventory rows are matched to the recipe lines by name here, so these names must agree
        // with those in the recipe.
        row.name = QLatin1String(names[n]);
        row.costPerUnit = prices[n];
        f.rows.append(row);
    }
    // Binding is moved up, and solubility and oil intensity down, so that the three suggestions
    // appear together in one run.
    f->bindingScore = 0.8;
    f->solubilityScore = 0.3;
    f->oilIntensity = 0.05;
    writeCompositionWarnings(*f);
    const RecipeCompositionInsight &i = f->insight;

    QCOMPARE(i.suggestedIngredients, (QStringList{"Brewers Yeast", "CLO Birdfood", "Salmon Oil"}));
    // Nothing in the inventory covers the suggestions yet, so the whole list comes back as
    // missing.
    QCOMPARE(i.missingInventoryIngredients, (QStringList{"Brewers Yeast", "CLO Birdfood", "Salmon Oil"}));

    // Costs: 0.15, 0.6, 2.0, 0.6, 0.5, 0.3 → total 4.15; GLM holds 48.2 %.
    QCOMPARE(i.costShares.size(), 6);
    // Cost shares keep the order of the recipe lines; GLM powder is third although it costs the
    // most. Its 50 g at a price of 40 make up 2.0 of the 4.15.
    QVN_COMPARE_NEAR(i.costShares.at(2).second, 2.0 / 4.15 * 100.0, 1e-9);
    const QStringList &opt = i.optimizationSuggestions;
    QVERIFY(opt.contains(QStringLiteral("GLM powder contributes a large share of recipe cost")));
    // Fishmeal costs 0.6 of 4.15, about 14.5 %, too little for the large-share text. The premium
    // text below is a separate rule and still applies to it.
    QVERIFY(!opt.contains(QStringLiteral("Fishmeal contributes a large share of recipe cost")));
    QVERIFY(opt.contains(QStringLiteral(
        "GLM powder is expensive. Consider squid powder, liver powder or krill hydrolysate.")));
    QVERIFY(opt.contains(QStringLiteral("Cost optimization available: fishmeal is a premium cost driver. Partial "
                                        "replacement with CPSP or poultry protein may reduce cost, but could change "
                                        "nutrition and attraction performance.")));
    // Wheat gluten is the cheapest of six lines: no cost-driver text for it, only the soften text.
    QVERIFY(opt.contains(QStringLiteral("Consider reducing Wheat Gluten by ~20 g to soften mix")));
    QVERIFY(opt.contains(QStringLiteral("Squid powder is premium. Partial replacement with fish hydrolysate may reduce cost")));

    InventoryIngredientRow yeast;
    // Spelt with a small y, unlike the suggestion, so the inventory lookup must ignore case.
    yeast.name = QStringLiteral("Brewers yeast");
    f.rows.append(yeast);
    // A new fixture is used because the first one already holds the lists of its own run. Its rows
    // are assigned after construction and are still seen by the state.
    WarningFixture stocked(recipe);
    stocked.rows = f.rows;
    stocked->bindingScore = 0.8;
    stocked->solubilityScore = 0.3;
    stocked->oilIntensity = 0.05;
    writeCompositionWarnings(*stocked);
    QCOMPARE(stocked->insight.missingInventoryIngredients, (QStringList{"CLO Birdfood", "Salmon Oil"}));
}

void TestCompositionWarnings::weakPointsAndShelfTexts()
{
    WarningFixture f;
    f->triggerWeight = 0.0;
    // This small amount of yeast turns the trigger text into "modest" and also keeps the warning
    // about missing soluble triggers in marine bait away, although the trigger weight is zero.
    f->yeastWeight = 0.07;
    f->proteinGroup = 100.0;
    f->marineWeight = 0.2;
    // Liquid oil and the oil group are added before dividing: (20 + 30) / 1000 = 0.05. That share
    // is enough to avoid the energy density warning checked below.
    f->liquidOilGrams = 20.0;
    f->oilGroup = 30.0;
    writeCompositionWarnings(*f);
    QCOMPARE(f->oilShare, 0.05);
    const QStringList &warnings = f->insight.warnings;
    QVERIFY(warnings.contains(QStringLiteral("Weak point detected: Soluble trigger level is modest")));
    QVERIFY(warnings.contains(QStringLiteral("Weak point detected: Protein density may be too low for long-term foodbait")));
    QVERIFY(!warnings.contains(QStringLiteral("Weak point detected: Energy density is low which may limit feeding duration")));
    QVERIFY(!warnings.contains(QStringLiteral("Weak point detected: Marine bait lacks soluble amino triggers")));

    // The values surround both limits. 39.9 warns, exactly 40 says nothing, and 75.1 earns the
    // note. The warning goes to the insight while the praise goes to the analysis notes.
    for (const auto &[score, inWarnings, inNotes] :
         {std::tuple{39.9, true, false}, std::tuple{40.0, false, false}, std::tuple{75.1, false, true}}) {
        WarningFixture shelf;
        shelf->shelfStabilityScore = score;
        // The shelf texts have a function of their own, so each score is tested without the other
        // warning rules running.
        writeShelfTexts(*shelf);
        QCOMPARE(shelf->insight.performanceWarnings.contains(
                     QStringLiteral("Shelf life may be limited due to high water activity")),
                 inWarnings);
        QCOMPARE(shelf->analysisNotes.contains(QStringLiteral("Recipe shows good shelf life stability")), inNotes);
    }
}

void TestCompositionWarnings::gramAdjustments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("binding");
    // The complete list of expected gram texts; an empty list means that no adjustment may appear.
    QTest::addColumn<QStringList>("texts");
    // The reduction grows with the grams of the line but is held between 20 and 80 g, so a small
    // line gets 20 and the 900 g of semolina in the next row stop at 80.
    QTest::addRow("wheat gluten raised to 20") << "Wheat Gluten" << "dry" << 150.0 << 0.8
                                               << QStringList{"Consider reducing Wheat Gluten by ~20 g to soften mix"};
    QTest::addRow("semolina capped at 80") << "Semolina" << "dry" << 900.0 << 0.8
                                           << QStringList{"Consider reducing Semolina by ~80 g to soften mix"};
    // Birdfood is raised, not reduced, and its 24 g are 8 % of the 300 g.
    QTest::addRow("birdfood 300 g") << "Red Birdfood" << "dry" << 300.0 << 0.8
                                    << QStringList{"Increasing Red Birdfood by ~24 g may improve leakage"};
    // "Buckwheat" contains "wheat", so this row shows that the name is not matched by a plain
    // substring.
    QTest::addRow("buckwheat is no wheat") << "Buckwheat Flour" << "dry" << 300.0 << 0.8 << QStringList();
    // At exactly 0.7 the softening advice is still off; the rows with 0.8 have it.
    QTest::addRow("binding 0.7 adjusts nothing") << "Wheat Gluten" << "dry" << 150.0 << 0.7 << QStringList();
    QTest::addRow("liquid lines are not adjusted") << "Wheat Syrup" << "liquid" << 150.0 << 0.8 << QStringList();
}

void TestCompositionWarnings::gramAdjustments()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(double, grams);
    QFETCH(double, binding);
    QFETCH(QStringList, texts);
    Recipe recipe = makeRecipe({{"x", "x", "dry", 0}});
    // The placeholder line is filled in before the fixture copies the recipe. A later change to
    // this variable would not reach the state.
    recipe.items[0].name = name;
    recipe.items[0].type = recipeLineTypeFromWord(kind);
    recipe.items[0].gramsPerKg = grams;
    WarningFixture f(recipe);
    f->bindingScore = binding;
    writeCompositionWarnings(*f);
    QStringList adjustments;
    for (const QString &text : f->insight.optimizationSuggestions) {
        // The tilde separates the gram texts from the general advice, which says "by
        // approximately" and also appears at a binding of 0.8.
        if (text.contains(QLatin1String(" by ~")))
            adjustments << text;
    }
    // Comparing the whole filtered list also catches a second, unwanted adjustment for the same
    // line.
    QCOMPARE(adjustments, texts);
}

QTEST_GUILESS_MAIN(TestCompositionWarnings)
#include "TestCompositionWarnings.moc"
