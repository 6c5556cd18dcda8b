/*
 * Checks how ingredient explanations turn a recipe, a binding attribution profile, analysis
 * ledgers and an optional catalog into one effect cell per ingredient key for a chosen metric.
 * Most tests build a fresh Fixture, ask it for a map, look up a key and compare the text, level,
 * direction and tone of its cell. A slot with the suffix "_data" supplies the rows for the slot of
 * the same name, which then runs once per row. Other tests call the helpers for grading fat,
 * spotting oils and joining overall effects directly. The last test takes the longer path: it
 * loads a showcase catalog, analyses a recipe, captures the ledgers from the result and explains
 * from those.
 */
#include "core/DisplayLanguage.h"
#include "presentation/metricexplanations/IngredientEffectExplanation.h"
#include "analysis/catalogprep/PreparedCatalog.h"

#include "presentation/metricexplanations/AnalysisAttributionCapture.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "analysis/ShowcaseFixture.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QtTest>

#include <optional>

namespace {

// The names these tests read are the English ones.
const DisplayLanguage kEnglishNames = displayLanguageOf(QStringLiteral("en"));

} // namespace

using namespace MetricExplanation;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

// QTest stores column values as QVariant, so both enums are registered here for addColumn and
// QFETCH. The macro specialises a Qt template and must stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(DiagnosisMetric)
Q_DECLARE_METATYPE(InfluenceDirection)

namespace {

/** A recipe with binders, liquids, an oil, soluble material and a flavour, and the analysis data it needs. */
struct Fixture
{
    // The ids must give distinct keys, because cells() expects as many map entries as there are
    // lines. Salmon Oil has no id on purpose: its key falls back to its name, so the tests look it
    // up as "Salmon Oil". The lines with a "zz_" id appear in neither the profile nor the ledgers,
    // so their effects come from the kind, name and key of the line.
    Recipe recipe = recipeOf({
        recipeLine(QStringLiteral("Egg albumin"), 50.0, QStringLiteral("dry"), QStringLiteral("egg_albumin")),
        recipeLine(QStringLiteral("Wheat gluten"), 40.0, QStringLiteral("dry"), QStringLiteral("wheat_gluten")),
        recipeLine(QStringLiteral("Semolina"), 500.0, QStringLiteral("dry"), QStringLiteral("semolina")),
        recipeLine(QStringLiteral("Salmon Oil"), 30.0, QStringLiteral("liquid")),
        recipeLine(QStringLiteral("Water"), 100.0, QStringLiteral("liquid"), QStringLiteral("zz_water")),
        recipeLine(QStringLiteral("Corn Steep Liquor powder"), 20.0, QStringLiteral("dry"),
                   QStringLiteral("zz_csl_powder")),
        recipeLine(QStringLiteral("Krill meal"), 7.5, QStringLiteral("dry"), QStringLiteral("krill_meal")),
        recipeLine(QStringLiteral("Strawberry flavour"), 5.0, QStringLiteral("flavour"), QStringLiteral("zz_flavour")),
        recipeLine(QStringLiteral("Fat blend"), 10.0, QStringLiteral("liquid"), QStringLiteral("zz_liquid_fat")),
        recipeLine(QStringLiteral("Fat blend dry"), 10.0, QStringLiteral("dry"), QStringLiteral("zz_dry_fat_blend")),
        recipeLine(QStringLiteral("Boilie base mix"), 100.0, QStringLiteral("dry"), QStringLiteral("zz_boilie_base")),
    });
    // A lambda called on the spot fills the profile, so each Fixture starts with its own copy that
    // a test may change. Values are given by position: key, a text left empty here, mechanism,
    // contribution and rule id.
    FunctionalBindingAttributionProfile profile = [] {
        FunctionalBindingAttributionProfile p;
        p.present = true;
        // Egg albumin appears in two spellings to show that keys match regardless of case: the
        // Overall cell must combine both rows into "Thermal Set +++ · Dough Cohesion +". Wheat
        // gluten has elasticity alone, which counts for Binding but not for Hardness. Semolina's
        // 0.005 is small enough to be near-neutral.
        p.attributions = {
            {QStringLiteral("egg_albumin"), QString(), QStringLiteral("thermal_set"), 0.09,
             QStringLiteral("explicit_albumin_heat_set")},
            {QStringLiteral("EGG_ALBUMIN"), QString(), QStringLiteral("dough_cohesion"), 0.02, QString()},
            {QStringLiteral("wheat_gluten"), QString(), QStringLiteral("elasticity"), 0.1, QString()},
            {QStringLiteral("semolina"), QString(), QStringLiteral("dough_cohesion"), 0.005, QString()},
        };
        return p;
    }();
    // The valid flag has to be set along with the rows; invalidLedgersGiveNoDigestibility() clears
    // it to show that rows alone have no effect.
    AnalysisLedgers ledgers = [] {
        AnalysisLedgers l;
        l.valid = true;
        // Krill meal has two rows that differ in case and size, so a test can tell which one is
        // used. Semolina's 0.007 lies just below the weakest level, while 0.01 in qualityStages()
        // is enough for a single plus.
        l.digestibilityRows = {{QStringLiteral("KRILL_MEAL"), 0.05}, {QStringLiteral("krill_meal"), 0.5},
                               {QStringLiteral("semolina"), 0.007}};
        return l;
    }();
    // Stays empty in these tests, so names and amounts have to come from the recipe lines.
    QList<InventoryIngredientRow> rows;

    // Passes no catalog, so no fat decomposition runs and FatOil results from this fixture rest on
    // what the line itself reveals. Tests that need fat rows call explainIngredients directly.
    IngredientEffectMap explain(DiagnosisMetric metric) const
    {
        return explainIngredients(metric, profile, ledgers, recipe, rows, nullptr, kEnglishNames);
    }
};

// The usual text for a line without influence. FatOil for liquid oils and fats, and RecipeQuality
// for lines that reach no stage, say "No direct attribution" instead, so the two texts are not
// interchangeable.
const QString kNoEffect = QStringLiteral("No relevant effect");
// Used for liquids whose influence comes through the recipe's total. Such a cell has level 2 but a
// neutral direction, so level alone does not mean that something rises.
const QString kAggregate = QStringLiteral("Aggregate influence");

// Builds a dry catalog row whose id is also its name. Fat is in percent: 10.0 on a 100 g line
// yields 10 g of fat.
Ingredient food(const QString &id, double fat)
{
    Ingredient i = TestSupport::identityRow(id, id, QStringLiteral("dry"));
    i.fat.set(fat);
    return i;
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them as tests, pairing each with
// its "_data" slot. The tests share no members, so each can be run alone or moved.
class TestIngredientEffectExplanation : public QObject
{
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void liquidTexts_data();
    void liquidTexts();
    void releaseCellTexts();
    void digestibilityUsesFirstLedgerRow();
    void invalidLedgersGiveNoDigestibility();
    void overallCellLevels();
    void overallCellFromLine();
    void qualityStages();
    void fatGrades_data();
    void fatGrades();
    void fatLedgerFromCatalog();
    void oilKeywordIsAWord_data();
    void oilKeywordIsAWord();
    void laterLineWins();
    void zeroAmountLineQuotesZero();
    void metricOutsideRange();
    void profileFromInsight();
    void propertyOnlyWhereCarried_data();
    void propertyOnlyWhereCarried();
};

void TestIngredientEffectExplanation::cells_data()
{
    // The values streamed into a row must follow this column order, and the names and types must
    // match the QFETCH calls in cells(). A mismatch shows up at run time, not when compiling.
    QTest::addColumn<DiagnosisMetric>("metric");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<int>("level");
    QTest::addColumn<InfluenceDirection>("direction");
    QTest::addColumn<bool>("caution");
    using D = DiagnosisMetric;
    using I = InfluenceDirection;
    QTest::addRow("binding albumin") << D::Binding << "egg_albumin" << "Strong contributor" << 3 << I::Up << false;
    QTest::addRow("binding gluten elasticity") << D::Binding << "wheat_gluten" << "Strong contributor" << 3 << I::Up
                                               << false;
    QTest::addRow("binding near-neutral") << D::Binding << "semolina" << "Near-neutral" << 1 << I::Neutral << false;
    // Water has no attribution row, yet its liquid kind is enough for the aggregate text. The dry
    // boilie base further down, also without a row, gets no effect.
    QTest::addRow("binding liquid") << D::Binding << "zz_water" << kAggregate << 2 << I::Neutral << false;
    QTest::addRow("binding flavour") << D::Binding << "zz_flavour" << kNoEffect << 0 << I::Neutral << false;
    QTest::addRow("binding dry without attribution") << D::Binding << "zz_boilie_base" << kNoEffect << 0
                                                     << I::Neutral << false;
    // The same 0.1 of elasticity that makes gluten a strong contributor to Binding must not leak
    // into Hardness.
    QTest::addRow("hardness elasticity only") << D::Hardness << "wheat_gluten" << kNoEffect << 0 << I::Neutral
                                              << false;
    QTest::addRow("hardness albumin") << D::Hardness << "egg_albumin" << "Strong contributor" << 3 << I::Up << false;
    QTest::addRow("structure near-neutral") << D::Structure << "semolina" << "Structural support" << 1
                                            << I::Neutral << false;
    QTest::addRow("structure albumin") << D::Structure << "egg_albumin" << "Strong structural support" << 3 << I::Up
                                       << false;
    // The caution tone marks an increase that is not necessarily desirable. QTest reads a plain
    // literal in a QString column as UTF-8, which is how the arrow matches the cell text.
    QTest::addRow("solubility csl") << D::Solubility << "zz_csl_powder" << "\u2191 Raises" << 2 << I::Up << true;
    QTest::addRow("solubility oil") << D::Solubility << "Salmon Oil" << kNoEffect << 0 << I::Neutral << false;
    QTest::addRow("leakage csl") << D::Leakage << "zz_csl_powder" << "\u2191 Raises" << 2 << I::Up << true;
    // Oil is treated differently by the two release metrics: it has no effect on Solubility but an
    // aggregate, cautioned one on Leakage.
    QTest::addRow("leakage oil") << D::Leakage << "Salmon Oil" << kAggregate << 2 << I::Neutral << true;
    // "Boilie" contains the letters "oil", so a plain substring search would wrongly turn this row
    // into an aggregate influence.
    QTest::addRow("leakage boilie is no oil") << D::Leakage << "zz_boilie_base" << kNoEffect << 0 << I::Neutral
                                              << false;
    QTest::addRow("digestibility krill") << D::Digestibility << "krill_meal" << "Moderate contributor" << 2 << I::Up
                                         << false;
    // Semolina does have a ledger row, but 0.007 is too small to show. The next row covers the
    // other way to get no effect, which is having no ledger row at all.
    QTest::addRow("digestibility below weak") << D::Digestibility << "semolina" << kNoEffect << 0 << I::Neutral
                                              << false;
    QTest::addRow("digestibility no row") << D::Digestibility << "egg_albumin" << kNoEffect << 0 << I::Neutral
                                          << false;
    // A liquid oil without a fat row is not reported as having no effect. It keeps level 0 and a
    // neutral direction but carries the caution tone, so the reader sees that the amount is merely
    // unattributed.
    QTest::addRow("fat liquid oil") << D::FatOil << "Salmon Oil" << "No direct attribution" << 0 << I::Neutral
                                    << true;
    QTest::addRow("fat liquid fat") << D::FatOil << "zz_liquid_fat" << "No direct attribution" << 0 << I::Neutral
                                    << true;
    // The word "fat" counts for liquid lines only. This dry blend therefore needs a fat row from a
    // catalog, and without one it shows no effect.
    QTest::addRow("fat dry fat without row") << D::FatOil << "zz_dry_fat_blend" << kNoEffect << 0 << I::Neutral
                                             << false;
    QTest::addRow("fat boilie is no oil") << D::FatOil << "zz_boilie_base" << kNoEffect << 0 << I::Neutral << false;
    QTest::addRow("fat flavour") << D::FatOil << "zz_flavour" << kNoEffect << 0 << I::Neutral << false;
    // Three plus signs still give level 2 here: the quality cell does not take its level from the
    // stage's strength, unlike the Overall cell for the same ingredient, which reaches 3.
    QTest::addRow("quality albumin structure") << D::RecipeQuality << "egg_albumin" << "Structure +++" << 2 << I::Up
                                               << false;
    QTest::addRow("quality krill nutrition") << D::RecipeQuality << "krill_meal" << "Nutrition ++" << 2 << I::Up
                                             << false;
    QTest::addRow("quality csl attraction") << D::RecipeQuality << "zz_csl_powder" << "Attraction +" << 2 << I::Up
                                            << false;
    QTest::addRow("quality oil") << D::RecipeQuality << "Salmon Oil" << "Fat & Oil +" << 2 << I::Up << false;
    // A flavour reaches none of the quality stages, and the fallback text of this metric differs
    // from the one used for Overall below.
    QTest::addRow("quality flavour") << D::RecipeQuality << "zz_flavour" << "No direct attribution" << 0
                                     << I::Neutral << false;
    // The cell level is that of the stronger part: three pluses and one plus give 3, not a sum or
    // an average.
    QTest::addRow("overall albumin") << D::Overall << "egg_albumin" << "Thermal Set +++ \u00b7 Dough Cohesion +" << 3
                                     << I::Up << false;
    // Overall shows the fat of a liquid oil as a rise, although FatOil gives the same line no
    // direct attribution.
    QTest::addRow("overall liquid oil") << D::Overall << "Salmon Oil" << "Fat & Oil ++" << 2 << I::Up << false;
    QTest::addRow("overall flavour") << D::Overall << "zz_flavour" << kNoEffect << 0 << I::Neutral << false;
}

void TestIngredientEffectExplanation::cells()
{
    QFETCH(DiagnosisMetric, metric);
    QFETCH(QString, key);
    QFETCH(QString, effect);
    QFETCH(int, level);
    QFETCH(InfluenceDirection, direction);
    QFETCH(bool, caution);
    const Fixture f;
    const IngredientEffectMap map = f.explain(metric);
    // Lines without influence must have a cell too, so a smaller map means that a line was dropped
    // or that two lines ended up with the same key.
    QCOMPARE(map.size(), f.recipe.items.size());
    // Must come before value(), which returns a default cell for an absent key and would hide the
    // real cause behind a text mismatch.
    QVERIFY2(map.contains(key), qPrintable(key));
    const IngredientEffectCell cell = map.value(key);
    QCOMPARE(cell.effectText, effect);
    QCOMPARE(cell.level, level);
    QCOMPARE(cell.direction, direction);
    QCOMPARE(cell.cautionTone, caution);
    // These three hold for each row, including those without effect: a cell must always be marked
    // present and have a name and an explanation.
    QVERIFY(cell.present);
    QVERIFY(!cell.ingredientName.isEmpty());
    QVERIFY(!cell.detailText.isEmpty());
}

void TestIngredientEffectExplanation::liquidTexts_data()
{
    QTest::addColumn<DiagnosisMetric>("metric");
    // Only the start of the detail text is compared. Binding and Hardness share their first
    // sentence, so their prefixes run into the second one to tell them apart.
    QTest::addColumn<QString>("start");
    QTest::addRow("binding") << DiagnosisMetric::Binding
                             << "This ingredient contributes to the recipe's total liquid load. Liquid weakening";
    QTest::addRow("hardness") << DiagnosisMetric::Hardness
                              << "This ingredient contributes to the recipe's total liquid load. The current model";
    QTest::addRow("structure") << DiagnosisMetric::Structure << "Liquid load can open or weaken the finished matrix";
}

void TestIngredientEffectExplanation::liquidTexts()
{
    QFETCH(DiagnosisMetric, metric);
    QFETCH(QString, start);
    const Fixture f;
    const IngredientEffectCell cell = f.explain(metric).value(QStringLiteral("zz_water"));
    QCOMPARE(cell.effectText, kAggregate);
    QVERIFY2(cell.detailText.startsWith(start), qPrintable(cell.detailText));
    // The inner parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the commas inside the braces. Neutral aggregate cells are expected in an even
    // grey.
    QVERIFY(cellColour(cell) == (EffectRgb{120, 120, 120}));
}

void TestIngredientEffectExplanation::releaseCellTexts()
{
    const Fixture f;
    const IngredientEffectCell solubility = f.explain(DiagnosisMetric::Solubility).value(QStringLiteral("zz_csl_powder"));
    // The whole text is compared, including the blank lines between paragraphs. The 20 g is the
    // amount of the recipe line, and a whole number is quoted without decimals.
    QCOMPARE(solubility.detailText,
             QStringLiteral("EFFECT: Solubility \u2014 raises\n\nWHY: This ingredient increases the recipe's "
                            "soluble/mobile fraction at 20 g.\n\nATTRIBUTION: This indicates direction of influence, "
                            "not whether higher Solubility is better for the current bait objective."));
    const IngredientEffectCell leakage = f.explain(DiagnosisMetric::Leakage).value(QStringLiteral("zz_csl_powder"));
    // The last paragraph is headed CONTEXT here but ATTRIBUTION for Solubility, so the two texts
    // cannot share one template unchanged.
    QCOMPARE(leakage.detailText,
             QStringLiteral("EFFECT: Leakage \u2014 raises\n\nWHY: Soluble/mobile material increases washout and "
                            "release potential at 20 g.\n\nCONTEXT: Direction means increases Leakage, not that "
                            "higher Leakage is desirable."));
    // The amber tone goes with cautionTone; an Up direction without caution is not covered by this
    // colour check.
    QVERIFY(cellColour(leakage) == (EffectRgb{160, 120, 40}));
}

void TestIngredientEffectExplanation::digestibilityUsesFirstLedgerRow()
{
    const Fixture f;
    const IngredientEffectCell cell = f.explain(DiagnosisMetric::Digestibility).value(QStringLiteral("krill_meal"));
    // The first row (0.05) decides, not the later, larger one.
    QCOMPARE(cell.level, 2);
    // The amount keeps its decimal, 7.5 g, whereas the whole 20 g in releaseCellTexts() has none.
    QCOMPARE(cell.detailText,
             QStringLiteral("EFFECT: Digestibility \u2014 Moderate contributor\n\nWHY: High-quality marine protein with "
                            "strong digestibility support at 7.5 g.\n\nATTRIBUTION: Relative Digestibility Index "
                            "contribution (not % digested)."));
}

void TestIngredientEffectExplanation::invalidLedgersGiveNoDigestibility()
{
    Fixture f;
    // The rows stay filled and just the flag changes, which proves that the flag alone switches
    // the ledger off.
    f.ledgers.valid = false;
    const IngredientEffectMap digestibility = f.explain(DiagnosisMetric::Digestibility);
    for (const IngredientEffectCell &cell : digestibility)
        QCOMPARE(cell.effectText, kNoEffect);
    // Without ledgers the Nutrition stage never shows.
    QCOMPARE(f.explain(DiagnosisMetric::RecipeQuality).value(QStringLiteral("krill_meal")).effectText,
             QStringLiteral("No direct attribution"));
}

void TestIngredientEffectExplanation::overallCellLevels()
{
    IngredientEffectCell cell;
    // Effects are taken in the order given. B is dropped for its level 0, and A and C fill the two
    // places, so D is left out although it is the strongest.
    overallEffectCell(cell, QStringLiteral("Mix"),
                      {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 0}, {QStringLiteral("C"), 2},
                       {QStringLiteral("D"), 3}},
                      {QStringLiteral("one"), QStringLiteral("two")});
    QCOMPARE(cell.effectText, QStringLiteral("A + \u00b7 C ++"));
    // The level is the highest among the effects shown: A has 1 and C has 2, which gives 2. The 3
    // of the omitted D must not count.
    QCOMPARE(cell.level, 2);
    QCOMPARE(cell.direction, InfluenceDirection::Up);
    QCOMPARE(cell.detailText, QStringLiteral("one\n\ntwo"));
    QVERIFY(cell.present);

    // With nothing above level 0 the cell falls back to the common text, even though a sentence
    // was passed in.
    IngredientEffectCell none;
    overallEffectCell(none, QStringLiteral("Mix"), {{QStringLiteral("B"), 0}}, {QStringLiteral("x")});
    QCOMPARE(none.effectText, kNoEffect);
    QCOMPARE(none.level, 0);
}

void TestIngredientEffectExplanation::overallCellFromLine()
{
    const Fixture f;
    const IngredientEffectCell cell = f.explain(DiagnosisMetric::Overall).value(QStringLiteral("krill_meal"));
    // The first krill row, 0.05, yields two pluses here too, matching the level 2 of the
    // Digestibility metric.
    QCOMPARE(cell.effectText, QStringLiteral("Digestibility ++"));
    QVERIFY2(cell.detailText.startsWith(QStringLiteral("Digestibility \u2014 moderate positive\nHigh-quality marine")),
             qPrintable(cell.detailText));
}

void TestIngredientEffectExplanation::qualityStages()
{
    Fixture f;
    // One line that qualifies for four stages at once: an attribution of 0.05 for Structure, a
    // ledger row of 0.01 for Nutrition, the word "oil" for fat, and a name that suits Attraction.
    f.recipe.items.append(recipeLine(QStringLiteral("Oil amino hydrolysate"), 25.0, QStringLiteral("liquid"),
                                     QStringLiteral("zz_oil_amino")));
    f.profile.attributions.append({QStringLiteral("zz_oil_amino"), QString(), QStringLiteral("dough_cohesion"), 0.05,
                                   QString()});
    f.ledgers.digestibilityRows.append({QStringLiteral("zz_oil_amino"), 0.01});
    const IngredientEffectCell cell = f.explain(DiagnosisMetric::RecipeQuality).value(QStringLiteral("zz_oil_amino"));
    // The short text stops after three stages. Attraction, the fourth, is missing here but must
    // still appear in the details below.
    QCOMPARE(cell.effectText, QStringLiteral("Structure ++ \u00b7 Nutrition + \u00b7 Fat & Oil +"));
    QCOMPARE(cell.level, 2);
    const QStringList paragraphs = cell.detailText.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs.at(0), QStringLiteral("EFFECT: Recipe Quality stage influence"));
    // Paragraphs are separated by a blank line and the stage sentences within one by a single line
    // break, so the text has to be split in this order.
    const QStringList sentences = paragraphs.at(1).split(QLatin1Char('\n'));
    QCOMPARE(sentences.size(), 4);
    QVERIFY(sentences.at(3).startsWith(QStringLiteral("Attraction \u2014")));
    QVERIFY(paragraphs.at(2).startsWith(QStringLiteral("ATTRIBUTION: Exact Recipe Quality")));

    // A name with "full" or a key with "full_fat" counts as a fat source.
    Fixture g;
    // Each line has a single hint: the first in its name, with a key that says nothing, the second
    // in its key, with a plain name. Both are dry, so the rule for liquid fats cannot be what lets
    // them through.
    g.recipe.items = {recipeLine(QStringLiteral("Soya Fullfat"), 50.0, QStringLiteral("dry"), QStringLiteral("zz_1")),
                      recipeLine(QStringLiteral("Soya"), 50.0, QStringLiteral("dry"), QStringLiteral("zz_full_fat_2"))};
    const IngredientEffectMap map = g.explain(DiagnosisMetric::RecipeQuality);
    QCOMPARE(map.value(QStringLiteral("zz_1")).effectText, QStringLiteral("Fat & Oil +"));
    QCOMPARE(map.value(QStringLiteral("zz_full_fat_2")).effectText, QStringLiteral("Fat & Oil +"));
}

void TestIngredientEffectExplanation::fatGrades_data()
{
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("level");
    // A real share is never negative, so -1 can stand for "no share" in a plain double column;
    // fatGrades() turns it into an empty optional.
    const double none = -1.0;
    // Grams and share are judged separately and the higher grade wins. From 3 g or a share of 0.05
    // the grade is 2, from 8 g or 0.12 it is 3, otherwise 1. So 1 g with a share of 0.12 still
    // reaches 3.
    QTest::addRow("7.9 g without share") << 7.9 << none << 2;
    QTest::addRow("8.0 g without share") << 8.0 << none << 3;
    QTest::addRow("2.9 g, share 0.05") << 2.9 << 0.05 << 2;
    QTest::addRow("2.9 g, share 0.049") << 2.9 << 0.049 << 1;
    QTest::addRow("1 g, share 0.12") << 1.0 << 0.12 << 3;
    QTest::addRow("3 g without share") << 3.0 << none << 2;
    QTest::addRow("0.5 g without share") << 0.5 << none << 1;
}

void TestIngredientEffectExplanation::fatGrades()
{
    QFETCH(double, grams);
    QFETCH(double, share);
    QFETCH(int, level);
    const std::optional<double> s = share < 0.0 ? std::nullopt : std::optional<double>(share);
    QCOMPARE(fatIncreaseLevel(grams, s), level);
}

void TestIngredientEffectExplanation::fatLedgerFromCatalog()
{
    // Pure fat, and by far the richest row of the catalog. If the decomposition counted liquids,
    // this line's 30 g would outweigh the other two and change their shares.
    Ingredient oil = food(QStringLiteral("salmon_oil"), 100.0);
    oil.form = RecipeLineType::Liquid;
    oil.isOil = true;
    const QList<Ingredient> catalog = {food(QStringLiteral("fish_meal"), 10.0), food(QStringLiteral("wheat_flour"), 0.1),
                                       oil};
    const Recipe recipe = recipeOf({
        recipeLine(QStringLiteral("fish_meal"), 100.0, QStringLiteral("dry"), QStringLiteral("fish_meal"), 0),
        recipeLine(QStringLiteral("wheat_flour"), 900.0, QStringLiteral("dry"), QStringLiteral("wheat_flour"), 1),
        recipeLine(QStringLiteral("salmon_oil"), 30.0, QStringLiteral("liquid"), QStringLiteral("salmon_oil"), 2),
    });
    const QList<InventoryIngredientRow> rows;
    const IngredientEffectMap map =
        explainIngredients(DiagnosisMetric::FatOil, FunctionalBindingAttributionProfile(), AnalysisLedgers(), recipe,
                           rows, &catalog, kEnglishNames);
    const IngredientEffectCell fish = map.value(QStringLiteral("fish_meal"));
    // 100 g at 10 percent gives 10 g of fat, which is above the 8 g limit for the top grade.
    QCOMPARE(fish.effectText, QStringLiteral("Strong increase"));
    QCOMPARE(fish.level, 3);
    QCOMPARE(fish.direction, InfluenceDirection::Up);
    QVERIFY(fish.cautionTone);
    QVERIFY2(fish.detailText.contains(QStringLiteral("About 10.0 g fat from 100 g.")), qPrintable(fish.detailText));
    // 0.9 g of 10.9 g: a share of about 0.083 makes it moderate although below 3 g.
    QCOMPARE(map.value(QStringLiteral("wheat_flour")).effectText, QStringLiteral("Moderate increase"));
    // The dry-mix decomposition gives the liquid oil no row.
    QCOMPARE(map.value(QStringLiteral("salmon_oil")).effectText, QStringLiteral("No direct attribution"));

    // Without a catalog no decomposition runs.
    const IngredientEffectMap bare = explainIngredients(DiagnosisMetric::FatOil, FunctionalBindingAttributionProfile(),
                                                        AnalysisLedgers(), recipe, rows, nullptr, kEnglishNames);
    QCOMPARE(bare.value(QStringLiteral("fish_meal")).effectText, kNoEffect);

    const IngredientEffectMap quality = explainIngredients(
        DiagnosisMetric::RecipeQuality, FunctionalBindingAttributionProfile(), AnalysisLedgers(), recipe, rows, &catalog, kEnglishNames);
    // The quality stage shows a single plus although FatOil grades the same 10 g as strong: here
    // it tells that fat is supplied, not how much.
    QCOMPARE(quality.value(QStringLiteral("fish_meal")).effectText, QStringLiteral("Fat & Oil +"));
}

void TestIngredientEffectExplanation::oilKeywordIsAWord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("oil");
    // Either the name or the id may carry the keyword, and an underscore separates words just as a
    // space does. "oil" counts for dry and liquid lines alike, while "fat" needs a liquid line, as
    // the rows for liquid and dry fat show.
    QTest::addRow("salmon_oil id") << "Salmon" << "salmon_oil" << "dry" << true;
    QTest::addRow("Salmon Oil name") << "Salmon Oil" << "x12" << "dry" << true;
    QTest::addRow("Salmon Oil without id") << "Salmon Oil" << "" << "liquid" << true;
    QTest::addRow("Boilie base mix") << "Boilie base mix" << "" << "dry" << false;
    QTest::addRow("boilie id") << "Base" << "boilie_base" << "liquid" << false;
    QTest::addRow("liquid fat") << "Liquid fat" << "x13" << "liquid" << true;
    QTest::addRow("dry fat") << "Dry fat" << "x14" << "dry" << false;
    // The line is liquid, so the kind cannot be the reason for the refusal: "Fathead" merely
    // starts with the keyword.
    QTest::addRow("fathead is no fat") << "Fathead extract" << "x15" << "liquid" << false;
}

void TestIngredientEffectExplanation::oilKeywordIsAWord()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, kind);
    QFETCH(bool, oil);
    const RecipeLine line = recipeLine(name, 10.0, kind, id);
    // The key is derived from the line in the same way as for the map, so an empty id falls back
    // to the name.
    QCOMPARE(looksLikeOilOrFat(line, ingredientKeyOf(line)), oil);
}

void TestIngredientEffectExplanation::laterLineWins()
{
    // The second id begins with a space. Keys are trimmed, so both lines share one key and the map
    // holds one cell rather than two.
    const Recipe recipe = recipeOf({
        recipeLine(QStringLiteral("Krill meal"), 10.0, QStringLiteral("dry"), QStringLiteral("krill_meal")),
        recipeLine(QStringLiteral("Krill hydro"), 5.0, QStringLiteral("liquid"), QStringLiteral(" krill_meal")),
    });
    const QList<InventoryIngredientRow> rows;
    const IngredientEffectMap map = explainIngredients(DiagnosisMetric::Solubility, FunctionalBindingAttributionProfile(),
                                                       AnalysisLedgers(), recipe, rows, nullptr, kEnglishNames);
    QCOMPARE(map.size(), 1);
    const IngredientEffectCell cell = map.value(QStringLiteral("krill_meal"));
    QCOMPARE(cell.effectText, QStringLiteral("\u2191 Raises"));
    // The amount is the summed 15 of both lines, in ml because one is liquid.
    QVERIFY2(cell.detailText.contains(QStringLiteral("at 15 ml.")), qPrintable(cell.detailText));
}

void TestIngredientEffectExplanation::zeroAmountLineQuotesZero()
{
    // An amount of zero does not remove the ingredient: the cell keeps its explanation and quotes
    // "0.0 g" instead of leaving the number out.
    const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Betaine"), 0.0, QStringLiteral("dry"),
                                               QStringLiteral("zz_betaine"))});
    const QList<InventoryIngredientRow> rows;
    const IngredientEffectCell cell =
        explainIngredients(DiagnosisMetric::Solubility, FunctionalBindingAttributionProfile(), AnalysisLedgers(), recipe,
                           rows, nullptr, kEnglishNames)
            .value(QStringLiteral("zz_betaine"));
    QVERIFY2(cell.detailText.contains(QStringLiteral("fraction at 0.0 g.")), qPrintable(cell.detailText));
}

void TestIngredientEffectExplanation::metricOutsideRange()
{
    const Fixture f;
    // The casts produce values that no metric handles. Each line must still receive a cell marked
    // present, so the caller can show a full table.
    for (int metric : {9, -1, 42}) {
        const IngredientEffectMap map = f.explain(static_cast<DiagnosisMetric>(metric));
        QCOMPARE(map.size(), f.recipe.items.size());
        for (const IngredientEffectCell &cell : map) {
            QCOMPARE(cell.effectText, kNoEffect);
            QVERIFY(cell.present);
        }
    }
    // An empty map comes from a recipe without lines, not from an unknown metric or missing data.
    QVERIFY(explainIngredients(DiagnosisMetric::Binding, f.profile, f.ledgers, Recipe(), f.rows, nullptr, kEnglishNames).isEmpty());
}

void TestIngredientEffectExplanation::profileFromInsight()
{
    const Fixture f;
    // An insight that has not been evaluated must count as having no profile, so albumin shows no
    // effect even though its line is in the recipe.
    RecipeCompositionInsight insight;
    const IngredientEffectCell before =
        explainIngredients(DiagnosisMetric::Binding, insight, f.ledgers, f.recipe, f.rows, nullptr, kEnglishNames)
            .value(QStringLiteral("egg_albumin"));
    QCOMPARE(before.effectText, kNoEffect);

    // The profile counts as present once the dough structure is marked as evaluated. The
    // contribution added below then supplies its single row.
    insight.doughStructure.evaluated = true;
    insight.doughStructure.cohesionRaw = 0.4;
    insight.doughStructure.cohesion01 = 0.42;
    DoughStructureContribution c;
    c.id = QStringLiteral("egg_albumin");
    c.name = QStringLiteral("Egg albumin");
    // The names shift in the conversion: the enum in kind becomes the text "thermal_set" in the
    // attribution's mechanism, while this struct's mechanism ends up as the rule id.
    c.kind = DoughMechanism::ThermalSet;
    c.contribution = 0.05;
    c.mechanism = QStringLiteral("explicit_albumin_heat_set");
    insight.doughStructure.contributions.append(c);
    const FunctionalBindingAttributionProfile profile = bindingAttributionProfile(insight);
    QVERIFY(profile.present);
    QCOMPARE(profile.attributions.size(), 1);
    QCOMPARE(profile.attributions.at(0).ruleId, QStringLiteral("explicit_albumin_heat_set"));
    QCOMPARE(profile.attributions.at(0).mechanism, QStringLiteral("thermal_set"));

    const IngredientEffectCell after =
        explainIngredients(DiagnosisMetric::Binding, insight, f.ledgers, f.recipe, f.rows, nullptr, kEnglishNames)
            .value(QStringLiteral("egg_albumin"));
    // The contribution of 0.05 passes through the conversion and gives a moderate level. This
    // overload must therefore build the same profile as bindingAttributionProfile().
    QCOMPARE(after.effectText, QStringLiteral("Moderate contributor"));
    QVERIFY2(after.detailText.contains(QStringLiteral("WHY: Egg albumin strengthens")), qPrintable(after.detailText));
}

void TestIngredientEffectExplanation::propertyOnlyWhereCarried_data()
{
    QTest::addColumn<double>("saltGrams");
    QTest::addColumn<QString>("ingredient");
    QTest::addColumn<DiagnosisMetric>("metric");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("shown");

    // Salt carries no protein, fat or digestibility; a slip of 99,999 g makes it most of the mix.
    const struct
    {
        // A plain C string, because the row title is formatted in printf style. Each word is a
        // part of the effect text that does not depend on the grade, such as "increase" in both
        // "Strong increase" and "Moderate increase".
        const char *name;
        DiagnosisMetric metric;
        const char *word;
    } withoutSalt[] = {
        {"overall digestibility", DiagnosisMetric::Overall, "Digestibility"},
        {"digestibility", DiagnosisMetric::Digestibility, "contributor"},
        {"nutrition stage", DiagnosisMetric::RecipeQuality, "Nutrition"},
        {"fat and oil", DiagnosisMetric::FatOil, "increase"},
    };
    // The other lines add up to 985 g. With 15 g salt is 1.5 percent of the mix; with 99,999 g it
    // is about 99 percent, and the 300 g of fishmeal shrink to about 0.3 percent.
    for (double grams : {15.0, 99999.0}) {
        for (const auto &row : withoutSalt) {
            QTest::addRow("sea salt %g g, %s", grams, row.name)
                << grams << QStringLiteral("sea_salt") << row.metric << QString::fromLatin1(row.word) << false;
        }
        // The protein sources still carry the score, however small their share of the mass.
        QTest::addRow("fishmeal beside %g g of salt, digestibility", grams)
            << grams << QStringLiteral("fishmeal") << DiagnosisMetric::Digestibility << QStringLiteral("contributor")
            << true;
    }
}

void TestIngredientEffectExplanation::propertyOnlyWhereCarried()
{
    QFETCH(double, saltGrams);
    QFETCH(QString, ingredient);
    QFETCH(DiagnosisMetric, metric);
    QFETCH(QString, word);
    QFETCH(bool, shown);

    ShowcaseFixture fixture;
    // The catalog and the configuration are read from the fixture further down, so loading has to
    // succeed first. A failed QVERIFY2 returns from the test at once.
    QVERIFY2(fixture.load(), qPrintable(fixture.error));
    Recipe recipe = recipeOf(
        {recipeLine(QStringLiteral("Fishmeal"), 300.0, QStringLiteral("dry"), QStringLiteral("fishmeal")),
         recipeLine(QStringLiteral("Semolina"), 250.0, QStringLiteral("dry"), QStringLiteral("semolina")),
         recipeLine(QStringLiteral("Soya Flour"), 150.0, QStringLiteral("dry"), QStringLiteral("soya_flour")),
         recipeLine(QStringLiteral("Birdfood Mix"), 100.0, QStringLiteral("dry"), QStringLiteral("birdfood_mixes")),
         recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("krill_meal")),
         recipeLine(QStringLiteral("Liver Powder"), 85.0, QStringLiteral("dry"), QStringLiteral("liver_powder")),
         recipeLine(QStringLiteral("Sea Salt"), saltGrams, QStringLiteral("dry"), QStringLiteral("sea_salt"))},
        6.0);
    recipe.baitType = BaitType::Boilie;
    const RecipeCompositionInsight insight =
        RecipeInsightsService::analyzeComposition(recipe, {}, fixture.config(), false);
    const AnalysisLedgers ledgers = captureAnalysisAttributions(insight);
    // Without valid ledgers no digestibility would show at all, and the salt rows that expect none
    // would pass for the wrong reason.
    QVERIFY(ledgers.valid);

    const IngredientEffectMap map = explainIngredients(metric, insight, ledgers, recipe, {}, &fixture.catalog, kEnglishNames);
    // A missing key would give an empty text, which contains no word and would satisfy the rows
    // that expect shown to be false.
    QVERIFY(map.contains(ingredient));
    const QString text = map.value(ingredient).effectText;
    // Comparing with the flag lets one check serve both kinds of row: the word must be absent for
    // salt and present for fishmeal.
    QVERIFY2(text.contains(word) == shown, qPrintable(text));

    // The display refresh runs inside the catalog's preparation: its lookups find the same rows.
    const PreparedCatalogScope scope(PreparedCatalog::of(fixture.catalog, 1));
    // The scope object lives until the end of the function and so covers this second call, while
    // the first map was made before it existed. Equal texts show that the prepared lookups do not
    // alter the result.
    const IngredientEffectMap prepared =
        explainIngredients(metric, insight, ledgers, recipe, {}, &fixture.catalog, kEnglishNames);
    QCOMPARE(prepared.value(ingredient).effectText, text);
}

// Runs the tests with a QCoreApplication, so no display is needed. The class is declared in a
// source file, which is why its generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TestIngredientEffectExplanation)
#include "TestIngredientEffectExplanation.moc"

