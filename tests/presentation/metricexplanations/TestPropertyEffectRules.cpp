/*
 * Pins down how ingredient names, keys, amounts and physical kind turn into explanation texts,
 * contributor rows and overall effects. The table-driven tests feed inputs that could fit several
 * rules and identify the winning rule by the text that comes back, so reordering rules breaks them
 * even when each rule still works alone. The row tests build small recipes and check selection,
 * order, level and merging. The overall tests pass empty or hand-filled profiles and ledgers and
 * read the two output lists filled through pointers. No test depends on another, since each one
 * builds its own data.
 */
#include "core/DisplayLanguage.h"
#include "presentation/metricexplanations/PropertyEffectRules.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QtTest>

namespace {

// The names these tests read are the English ones.
const DisplayLanguage kEnglishNames = displayLanguageOf(QStringLiteral("en"));

} // namespace

using namespace MetricExplanation;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

// QTest::addColumn and QFETCH carry the enum inside a QVariant, so it has to be known as a meta
// type. The macro specialises a Qt template and therefore has to stand at global scope, outside
// the anonymous namespaces, and before the first table that uses the type.
Q_DECLARE_METATYPE(DiagnosisMetric)

namespace {

// The kind "dry" makes the amount read in g. Leaving out the id passes an empty one on to the
// builder.
RecipeLine dry(const QString &name, double grams, const QString &id = QString())
{
    return recipeLine(name, grams, QStringLiteral("dry"), id);
}

RecipeLine liquid(const QString &name, double grams, const QString &id = QString())
{
    return recipeLine(name, grams, QStringLiteral("liquid"), id);
}

} // namespace

class TestPropertyEffectRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by name alone: the slot with the suffix _data runs first
    // and the test then runs once for each row. Renaming one without the other leaves QFETCH with
    // no data.
    void digestibilityRuleOrder_data();
    void digestibilityRuleOrder();
    void digestibilityAmounts();
    void fatOilRuleOrder_data();
    void fatOilRuleOrder();
    void fatOilGramsSentence();
    void solubleMobileTest_data();
    void solubleMobileTest();
    void releaseTexts_data();
    void releaseTexts();
    void solubleRowsLimitAndLevels();
    void solubleRowsMergeCanonicalLines();
    void overallFullListKeepsDigestibilityDetail();
    void overallNegativeMechanismWordedUp();
    void overallLiquidOilAlone();
    void overallReleaseAndMissingLists();
};

// Values are streamed in the order the columns were added. String literals are stored as QString,
// which is why text columns are declared with that type.
void TestPropertyEffectRules::digestibilityRuleOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addRow("calanus") << "calanus_oil" << "" << "Hydrolysed marine/plankton protein";
    // The two words are split between key and name, so the rule has to look at both together. A
    // check of the key alone would miss it.
    QTest::addRow("plankton and hydro apart") << "plankton_x" << "hydrolysed" << "Hydrolysed marine/plankton protein";
    // Holds both krill and hydrolysate. The hydrolysate wording has to win, so its rule stands
    // ahead of the one for plain marine meals.
    QTest::addRow("hydrolysate before krill") << "krill_hydrolysate" << "" << "Hydrolysed marine protein/peptide";
    QTest::addRow("predigest stem") << "predigested_fish" << "" << "Hydrolysed marine protein/peptide";
    QTest::addRow("nectar blend") << "x" << "Nectar Blend" << "Its protein/nutritional profile";
    // "fishmeal" also ends in "meal" and would get the small plant/cereal text if that rule came
    // first.
    QTest::addRow("fishmeal before meal") << "fishmeal" << "" << "High-quality marine protein";
    QTest::addRow("yeast") << "brewers_yeast" << "" << "Provides a moderately digestible";
    QTest::addRow("whey") << "whey_protein" << "" << "Concentrated protein ingredient";
    // "meal" counts here without a word boundary, unlike "oil" in the fat rules below.
    QTest::addRow("meal inside a word") << "cornmeal" << "" << "Provides a small plant/cereal";
    QTest::addRow("whole egg powder falls through") << "whole_egg_powder" << "Whole Egg Powder"
                                                    << "Provides a digestible protein/nutritional";
}

void TestPropertyEffectRules::digestibilityRuleOrder()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, start);
    const RecipeLine line = dry(name, 20.0, key);
    // The recipe is empty, so the 20 g in the text can come from nowhere but the line.
    const QString text = digestibilityRules(key, name, Recipe(), &line);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    // The leading blank in the expected ending keeps an amount such as 120 g from passing as 20 g.
    QVERIFY2(text.endsWith(QStringLiteral(" 20 g.")), qPrintable(text));
}

// Covers the three sources of the amount: the recipe's matching lines added up, then the given
// line when the recipe has no match, then zero when there is no line either.
void TestPropertyEffectRules::digestibilityAmounts()
{
    const RecipeLine first = dry(QStringLiteral("Krill A"), 7.5, QStringLiteral("krill_meal"));
    // The second id is spelt "Krill Meal" and still counts as krill_meal, so the sum is 7.5 + 2.5
    // = 10. It is printed without a decimal, while 7.5 keeps its one and the missing amount reads
    // "0.0".
    const Recipe recipe = recipeOf({first, dry(QStringLiteral("Krill B"), 2.5, QStringLiteral("Krill Meal"))});
    const QString summed = digestibilityRules(QStringLiteral("krill_meal"), QString(), recipe, &first);
    QVERIFY2(summed.endsWith(QStringLiteral("at 10 g.")), qPrintable(summed));
    const QString own = digestibilityRules(QStringLiteral("krill_meal"), QString(), Recipe(), &first);
    QVERIFY2(own.endsWith(QStringLiteral("at 7.5 g.")), qPrintable(own));
    const QString none = digestibilityRules(QStringLiteral("krill_meal"), QString(), Recipe(), nullptr);
    QVERIFY2(none.endsWith(QStringLiteral("at 0.0 g.")), qPrintable(none));
}

// The oil rule is tested against names that merely contain its letters, and the full-fat rule
// against soy names that fit both. The expected starts differ from rule to rule, so a wrong order
// shows up at once.
void TestPropertyEffectRules::fatOilRuleOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addRow("salmon_oil") << "salmon_oil" << "" << "Added oil contributes";
    QTest::addRow("Salmon Oil by name") << "x1" << "Salmon Oil" << "Added oil contributes";
    // The letters "oil" sit inside "boilie". The oil rule must not fire on them, and the row ends
    // at the general text.
    QTest::addRow("boilie is no oil") << "boilie_base" << "Boilie base mix" << "Intrinsic ingredient fat";
    // The key contains "soya_flour" as well, so the full-fat rule has to be tried before the soy
    // rule. The word "fat" is not needed for this key, while "Full fat milk" below is recognised
    // by "full" and "fat".
    QTest::addRow("soya_flour_full without fat") << "soya_flour_full" << "" << "High intrinsic fat content";
    QTest::addRow("full and fat") << "x" << "Full fat milk" << "High intrinsic fat content";
    QTest::addRow("full-fat soy phrase") << "x" << "Full-fat soy" << "High intrinsic fat content";
    QTest::addRow("birdfood") << "birdfood_mix" << "" << "This birdfood contains";
    QTest::addRow("marine") << "krill_meal" << "" << "This marine meal contains";
    QTest::addRow("soya_flour") << "soya_flour" << "" << "This soy / soya ingredient";
    QTest::addRow("otherwise") << "peanut_butter" << "" << "Intrinsic ingredient fat";
}

void TestPropertyEffectRules::fatOilRuleOrder()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, start);
    // With a null line there is no ingredient amount to relate the 5 g of fat to, so the sentence
    // starting with "About" has to stay away whichever rule wins.
    const QString text = fatOilRules(key, name, 5.0, nullptr);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("About")), qPrintable(text));
}

// The grams sentence needs both a fat amount and an ingredient amount above zero. 42.37 is rounded
// to 42.4 and the whole 100 is printed without a decimal.
void TestPropertyEffectRules::fatOilGramsSentence()
{
    const RecipeLine line = dry(QStringLiteral("Salmon oil powder"), 100.0, QStringLiteral("salmon_oil"));
    QCOMPARE(fatOilRules(QStringLiteral("salmon_oil"), QString(), 42.37, &line),
             QStringLiteral("Added oil contributes directly to Fat & Oil Load. About 42.4 g fat from 100 g."));
    QCOMPARE(fatOilRules(QStringLiteral("salmon_oil"), QString(), 0.0, &line),
             QStringLiteral("Added oil contributes directly to Fat & Oil Load."));
    // Here the fat is positive but the line weighs 0 g, the mirror image of the case above.
    const RecipeLine empty = dry(QStringLiteral("Salmon oil powder"), 0.0, QStringLiteral("salmon_oil"));
    QCOMPARE(fatOilRules(QStringLiteral("salmon_oil"), QString(), 3.0, &empty),
             QStringLiteral("Added oil contributes directly to Fat & Oil Load."));
}

// The kind decides in some rows and not in others. Corn steep and amino names count even when dry,
// yeast and the hydro stem count when liquid, and being liquid is not enough by itself, as water
// shows.
void TestPropertyEffectRules::solubleMobileTest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("soluble");
    QTest::addRow("corn steep powder, dry") << "Corn Steep Liquor powder" << "dry" << true;
    QTest::addRow("brewers yeast, dry") << "Brewers yeast" << "dry" << false;
    QTest::addRow("brewers yeast, liquid") << "Brewers yeast" << "liquid" << true;
    QTest::addRow("liquid food") << "Liquid food" << "liquid" << true;
    QTest::addRow("amino compound") << "Amino blend" << "dry" << true;
    QTest::addRow("liquid hydro stem") << "Hydrolysed squid" << "liquid" << true;
    QTest::addRow("dry hydro stem") << "Hydrolysed squid" << "dry" << false;
    QTest::addRow("plain liquid") << "Water" << "liquid" << false;
}

void TestPropertyEffectRules::solubleMobileTest()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, soluble);
    // The id and the key are the same meaningless "x7", so the result can depend on nothing but
    // name and kind.
    const RecipeLine line = recipeLine(name, 10.0, kind, QStringLiteral("x7"));
    QCOMPARE(isSolubleMobileIngredient(line, QStringLiteral("x7")), soluble);
}

// The same ingredient may be worded differently for solubility and leakage, so calanus and krill
// meal appear once for each metric. Krill meal has no release text of its own and shows the two
// general sentences.
void TestPropertyEffectRules::releaseTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<DiagnosisMetric>("metric");
    QTest::addColumn<QString>("text");
    using D = DiagnosisMetric;
    QTest::addRow("krill meal falls through, solubility") << "krill_meal" << D::Solubility
        << "This ingredient increases the recipe's soluble/mobile fraction at 5 g.";
    QTest::addRow("krill meal falls through, leakage") << "krill_meal" << D::Leakage
        << "Soluble/mobile material increases washout and release potential at 5 g.";
    QTest::addRow("krill hydrolysate") << "krill_hydrolysate" << D::Solubility
        << "Hydrolysed marine protein and peptides increase the soluble/mobile fraction and release potential at 5 g.";
    QTest::addRow("cpsp") << "cpsp_90" << D::Leakage
        << "Predigested fish protein supplies soluble peptides that increase release potential at 5 g.";
    QTest::addRow("calanus, solubility") << "calanus" << D::Solubility
        << "Hydrolysed marine/plankton peptides increase the soluble and mobile fraction of the mix at 5 g.";
    QTest::addRow("calanus, leakage") << "calanus" << D::Leakage
        << "Hydrolysed marine/plankton peptides increase the soluble and mobile fraction and therefore raise "
           "washout / release potential at 5 g.";
    QTest::addRow("yeast") << "yeast_extract" << D::Leakage
        << "Soluble yeast compounds contribute mobile food signals and release-active material at 5 g.";
    QTest::addRow("hydrolysate") << "squid_hydrolysate" << D::Leakage
        << "Hydrolysed / soluble peptide material increases the soluble-mobile fraction and release potential at 5 g.";
    QTest::addRow("betaine") << "betaine" << D::Solubility
        << "Betaine is highly water-soluble, so its inclusion increases the recipe's soluble/mobile fraction at 5 g.";
}

void TestPropertyEffectRules::releaseTexts()
{
    QFETCH(QString, key);
    QFETCH(DiagnosisMetric, metric);
    QFETCH(QString, text);
    // The amount is handed over as finished text and placed before the full stop, so no unit logic
    // is involved. The empty name leaves the choice to the key, and the whole sentence is
    // compared, not just its start.
    QCOMPARE(solubleReleaseRules(key, QString(), QStringLiteral("5 g"), metric), text);
}

// Six lines are soluble and the limit is five, so the smallest, 1 g of liver extract, has to go.
// Semolina is by far the heaviest at 300 g and would lead the list if it were counted.
void TestPropertyEffectRules::solubleRowsLimitAndLevels()
{
    const Recipe recipe = recipeOf({
        dry(QStringLiteral("Betaine"), 40.0, QStringLiteral("zz_betaine")),
        dry(QStringLiteral("Molasses powder"), 15.0, QStringLiteral("zz_molasses")),
        dry(QStringLiteral("Csl powder"), 14.9, QStringLiteral("zz_csl")),
        dry(QStringLiteral("Amino mix"), 5.0, QStringLiteral("zz_amino")),
        dry(QStringLiteral("Squid hydrolysate"), 3.0, QStringLiteral("zz_hydrolysate")),
        dry(QStringLiteral("Liver extract"), 1.0, QStringLiteral("zz_liver_extract")),
        dry(QStringLiteral("Semolina"), 300.0, QStringLiteral("semolina")),
    });
    const QList<MetricExplanationRow> rows =
        solubleContributorRows(recipe, nullptr, DiagnosisMetric::Leakage, 5, kEnglishNames);
    // QCOMPARE leaves the test function when it fails, so this size check also protects the at()
    // calls below.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0).id, QStringLiteral("zz_betaine"));
    QCOMPARE(rows.at(0).level, 3);
    // 15.0 g reaches level 2 and 14.9 g stays at level 1, which fixes the boundary at 15 with 15
    // itself included.
    QCOMPARE(rows.at(1).level, 2);
    QCOMPARE(rows.at(2).level, 1);
    for (const MetricExplanationRow &row : rows) {
        QVERIFY2(row.id != QLatin1String("zz_liver_extract"), "the smallest must be left out");
        QCOMPARE(row.sourceKey, QStringLiteral("soluble_release"));
        QCOMPARE(row.rowKind, QStringLiteral("ingredient"));
        QCOMPARE(row.direction, InfluenceDirection::Up);
    }
    // The metric decides the source key: leakage rows carry "soluble_release", solubility rows
    // "soluble_mobile".
    QCOMPARE(solubleContributorRows(recipe, nullptr, DiagnosisMetric::Solubility, 1, kEnglishNames).at(0).sourceKey,
             QStringLiteral("soluble_mobile"));
    QVERIFY(solubleContributorRows(recipeOf({dry(QStringLiteral("Semolina"), 300.0)}), nullptr,
                                   DiagnosisMetric::Solubility, 5, kEnglishNames)
                .isEmpty());
}

// Two spellings of one id, one dry and one liquid, have to become a single row. Without the merge
// the ingredient would take two places of the limit, each with too low an amount.
void TestPropertyEffectRules::solubleRowsMergeCanonicalLines()
{
    const Recipe recipe = recipeOf({
        dry(QStringLiteral("Squid Hydrolysate"), 10.0, QStringLiteral("Zz Squid Hydrolysate")),
        liquid(QStringLiteral("Squid hydrolysate liquid"), 12.0, QStringLiteral("zz_squid_hydrolysate")),
    });
    const QList<MetricExplanationRow> rows =
        solubleContributorRows(recipe, nullptr, DiagnosisMetric::Solubility, 5, kEnglishNames);
    QCOMPARE(rows.size(), 1);
    // The line that uses the canonical id itself names the row.
    QCOMPARE(rows.at(0).id, QStringLiteral("zz_squid_hydrolysate"));
    // The level is taken from the sum, 10 + 12 = 22, and not from either line: each of them is
    // below 15 and would give level 1. The merged amount reads in ml although one part is dry.
    QCOMPARE(rows.at(0).level, 2);
    QVERIFY2(rows.at(0).detail.endsWith(QStringLiteral("at 22 ml.")), qPrintable(rows.at(0).detail));
}

// Four mechanisms compete for three places. They come out by size, 0.5, 0.1 and 0.05, and
// elasticity at 0.01 does not appear. The differently cased id still belongs to the ingredient,
// and a mechanism without a display title, swelling, keeps its raw name.
void TestPropertyEffectRules::overallFullListKeepsDigestibilityDetail()
{
    FunctionalBindingAttributionProfile profile;
    profile.present = true;
    profile.attributions = {
        {QStringLiteral("zz_oil_binder"), QString(), QStringLiteral("thermal_set"), 0.1, QString()},
        {QStringLiteral("ZZ_OIL_BINDER"), QString(), QStringLiteral("dough_cohesion"), 0.05, QString()},
        {QStringLiteral("zz_oil_binder"), QString(), QStringLiteral("elasticity"), 0.01, QString()},
        {QStringLiteral("zz_oil_binder"), QString(), QStringLiteral("swelling"), 0.5, QString()},
    };
    AnalysisLedgers ledgers;
    ledgers.valid = true;
    // The larger value belongs to another ingredient and must be skipped. The 0.04 of the matching
    // row is what reads as moderate.
    ledgers.digestibilityRows = {{QStringLiteral("other"), 0.5}, {QStringLiteral("zz_oil_binder"), 0.04}};
    const RecipeLine line = liquid(QStringLiteral("Oil binder hydrolysate"), 20.0, QStringLiteral("zz_oil_binder"));
    QList<OverallEffect> effects;
    QStringList details;
    overallLineEffects(QStringLiteral("zz_oil_binder"), QStringLiteral("Oil binder hydrolysate"), profile, ledgers,
                       line, &effects, &details);
    QCOMPARE(effects.size(), 3);
    QCOMPARE(effects.at(0).label, QStringLiteral("swelling"));
    QCOMPARE(effects.at(1).label, QStringLiteral("Thermal Set"));
    QCOMPARE(effects.at(1).level, 3);
    QCOMPARE(effects.at(2).label, QStringLiteral("Dough Cohesion"));
    // The digestibility detail is still added; Fat & Oil and Release add nothing.
    QCOMPARE(details.size(), 4);
    QVERIFY2(details.at(3).startsWith(QStringLiteral("Digestibility \u2014 moderate positive\n")), qPrintable(details.at(3)));
    QVERIFY2(details.at(3).endsWith(QStringLiteral("at 20 ml.")), qPrintable(details.at(3)));
}

// The size of the value sets the level and the sign does not reach the heading: -0.05 gives level
// 2 and reads "moderate positive". The 0.007 of the other mechanism is too small to give an
// effect.
void TestPropertyEffectRules::overallNegativeMechanismWordedUp()
{
    FunctionalBindingAttributionProfile profile;
    profile.present = true;
    profile.attributions = {{QStringLiteral("zz"), QString(), QStringLiteral("dough_cohesion"), -0.05, QString()},
                            {QStringLiteral("zz"), QString(), QStringLiteral("thermal_set"), 0.007, QString()}};
    QList<OverallEffect> effects;
    QStringList details;
    overallLineEffects(QStringLiteral("zz"), QStringLiteral("Zz"), profile, AnalysisLedgers(),
                       dry(QStringLiteral("Zz"), 10.0, QStringLiteral("zz")), &effects, &details);
    QCOMPARE(effects.size(), 1);
    QCOMPARE(effects.at(0).level, 2);
    QVERIFY2(details.at(0).startsWith(QStringLiteral("Dough Cohesion \u2014 moderate positive\n")), qPrintable(details.at(0)));
}

// Profile and ledgers are default-constructed, so the effect has to come from the line itself: an
// oil in the name, a liquid kind and 30 ml, which gives level 2.
void TestPropertyEffectRules::overallLiquidOilAlone()
{
    QList<OverallEffect> effects;
    QStringList details;
    const RecipeLine line = liquid(QStringLiteral("Salmon Oil"), 30.0);
    overallLineEffects(QStringLiteral("Salmon Oil"), QStringLiteral("Salmon Oil"),
                       FunctionalBindingAttributionProfile(), AnalysisLedgers(), line, &effects, &details);
    QCOMPARE(effects.size(), 1);
    QCOMPARE(effects.at(0).label, QStringLiteral("Fat & Oil"));
    QCOMPARE(effects.at(0).level, 2);
    QCOMPARE(details, QStringList{QStringLiteral("This ingredient increases Fat & Oil Load and can weaken structural "
                                                 "retention at higher inclusion levels.")});

    // "oil" inside "Boilie" is no oil.
    effects.clear();
    // Both lists are emptied so that the check below speaks for the second call alone.
    details.clear();
    overallLineEffects(QStringLiteral("boilie_dip"), QStringLiteral("Boilie dip"), FunctionalBindingAttributionProfile(),
                       AnalysisLedgers(), liquid(QStringLiteral("Boilie dip"), 30.0), &effects, &details);
    QVERIFY(effects.isEmpty());
}

// A liquid soluble ingredient gets the Release effect from its name and kind, without any profile
// or ledger data.
void TestPropertyEffectRules::overallReleaseAndMissingLists()
{
    QList<OverallEffect> effects;
    QStringList details;
    const RecipeLine line = liquid(QStringLiteral("Liquid CSL"), 30.0, QStringLiteral("zz_csl"));
    overallLineEffects(QStringLiteral("zz_csl"), QStringLiteral("Liquid CSL"), FunctionalBindingAttributionProfile(),
                       AnalysisLedgers(), line, &effects, &details);
    QCOMPARE(effects.size(), 1);
    QCOMPARE(effects.at(0).label, QStringLiteral("Release"));
    QVERIFY(details.at(0).startsWith(QStringLiteral("Increases soluble/mobile material")));

    // With one output list missing, nothing goes into the other one either. A second detail for
    // the same line would raise the count to 2.
    overallLineEffects(QStringLiteral("zz_csl"), QStringLiteral("Liquid CSL"), FunctionalBindingAttributionProfile(),
                       AnalysisLedgers(), line, nullptr, &details);
    QCOMPARE(details.size(), 1);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because a class with Q_OBJECT is defined in a .cpp, and it has to follow that class.
QTEST_GUILESS_MAIN(TestPropertyEffectRules)
#include "TestPropertyEffectRules.moc"

