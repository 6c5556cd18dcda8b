/*
 * Checks how binding attributions, meaning an ingredient key, a mechanism, a magnitude and an
 * optional rule id, become the texts shown to the user. The tests climb in layers: single
 * sentences and display names first, then contributor rows grouped per ingredient, then the effect
 * cell that bindingInfluence() fills for one ingredient and one metric. The upper layers reuse
 * wording tested lower down, so a changed sentence can fail tests at several levels. Names are
 * resolved in English, and the one piece of shared state is the resource path of
 * IngredientNameLocalizer, which displayNames() swaps and puts back.
 */
#include "presentation/metricexplanations/BindingMechanismAttribution.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Ingredient.h"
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

namespace {

// Puts the arguments into the aggregate's own field order, where the label comes second and the
// rule id last. The two optional values moved to the end here, so check the order of both when
// adding a field.
FunctionalBindingAttribution attribution(const QString &key, const QString &mechanism, double magnitude,
                                         const QString &ruleId = QString(), const QString &label = QString())
{
    return {key, label, mechanism, magnitude, ruleId};
}

// Marks the profile as present, because an absent one gives no rows whatever attributions it
// holds; contributorRowsGroupAndOrder() checks that case.
FunctionalBindingAttributionProfile profileOf(const QList<FunctionalBindingAttribution> &attributions)
{
    FunctionalBindingAttributionProfile profile;
    profile.present = true;
    profile.attributions = attributions;
    return profile;
}

// These ids are compared as text and also decide the wording: an id the code does not know is
// printed as it stands, as the "swelling" rows show.
const QString kCohesion = QStringLiteral("dough_cohesion");
const QString kThermal = QStringLiteral("thermal_set");
const QString kElastic = QStringLiteral("elasticity");

} // namespace

// Qt Test runs the private slots in the order declared here and pairs a test with its data by
// name, so renaming a test means renaming its _data slot as well.
class TestBindingMechanismAttribution : public QObject
{
    Q_OBJECT

private slots:
    void explicitRuleTexts_data();
    void explicitRuleTexts();
    void mechanismSentences_data();
    void mechanismSentences();
    void contributorSentences_data();
    void contributorSentences();
    void displayNames_data();
    void displayNames();
    void displayNameOfKnownId();
    void displayNameFromRecipeAndCatalog();
    void contributorRowsGroupAndOrder();
    void contributorRowThresholds();
    void contributorRowNames();
    void contributorRowLimits();
    void hardnessSetDropsElasticityOnly();
    void bindingCellSmallTotals_data();
    void bindingCellSmallTotals();
    void bindingCellUsesFirstExplicitRule();
    void bindingCellWithoutRuleExplainsEachMechanism();
    void structureCellLevelOne();
    void saturationContext();
};

// The start column holds just the opening words, so the rest of a text can be reworded without
// touching the table. An empty start means that no text may come back at all.
void TestBindingMechanismAttribution::explicitRuleTexts_data()
{
    QTest::addColumn<QString>("ruleId");
    QTest::addColumn<QString>("ingredient");
    QTest::addColumn<QString>("start");
    // The rule id outranks the ingredient: salmon_oil alone would give the oil text, as a later
    // row shows.
    QTest::addRow("albumin rule ignores the text") << "explicit_albumin_heat_set" << "salmon_oil"
                                                   << "Egg albumin strengthens";
    QTest::addRow("fresh eggs") << "fresh_egg_existing_structural_effect" << "" << "Fresh eggs provide";
    QTest::addRow("birdfood rule has no text") << "birdfood_composition_limited" << "" << "";
    // A rule id without a text of its own does not end the search; the ingredient text is looked
    // at next, here matching "CSL" in capitals.
    QTest::addRow("unknown rule, csl in any case") << "birdfood_composition_limited" << "Liquid CSL"
                                                   << "Hydrolysed / soluble peptide";
    QTest::addRow("betaine") << "" << "betaine_hcl" << "Betaine is highly";
    QTest::addRow("yeast") << "" << "brewers_yeast" << "Yeast extracts contribute";
    QTest::addRow("oil after underscore") << "" << "salmon_oil" << "This ingredient increases Fat & Oil";
    QTest::addRow("oil as a spaced word") << "" << "Salmon Oil" << "This ingredient increases Fat & Oil";
    // "Boilie" contains the letters "oil", so a plain substring search would describe the base mix
    // as an oil. The match has to respect word borders, with an underscore or a space counting as
    // one.
    QTest::addRow("boilie is no oil") << "" << "Boilie base mix" << "";
    QTest::addRow("rule ids are case-sensitive") << "EXPLICIT_ALBUMIN_HEAT_SET" << "" << "";
}

void TestBindingMechanismAttribution::explicitRuleTexts()
{
    QFETCH(QString, ruleId);
    QFETCH(QString, ingredient);
    QFETCH(QString, start);
    const QString text = explicitIngredientRules(ruleId, ingredient);
    if (start.isEmpty())
        QVERIFY2(text.isEmpty(), qPrintable(text));
    else
        QVERIFY2(text.startsWith(start), qPrintable(text));
    // Having a text and being an explicit rule are separate questions. The betaine row returns a
    // text although its empty rule id is not explicit, and birdfood_composition_limited is a rule
    // id that does not count as explicit.
    QCOMPARE(isExplicitRule(ruleId), ruleId == QLatin1String("explicit_albumin_heat_set")
                                         || ruleId == QLatin1String("fresh_egg_existing_structural_effect"));
}

// The columns follow the parameters of heatSetRules(): mechanism, rule id, key and display name.
// The ingredient family is read from key or name, and the mechanism then picks the sentence.
void TestBindingMechanismAttribution::mechanismSentences_data()
{
    QTest::addColumn<QString>("mechanism");
    QTest::addColumn<QString>("ruleId");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    // The same maize meal gets a cereal sentence for thermal set but the generic one for cohesion,
    // since the flour sentence is not used for a meal.
    QTest::addRow("maize meal thermal set is cereal solids") << kThermal << "" << "maize_meal" << "Maize meal"
                                                             << "Cereal protein and starch solids";
    QTest::addRow("maize meal cohesion is generic") << kCohesion << "" << "maize_meal" << "Maize meal"
                                                    << "It contributes cohesive solids";
    QTest::addRow("plasma thermal set") << kThermal << "" << "blood_plasma" << "" << "Concentrated heat-set protein";
    QTest::addRow("gluten cohesion") << kCohesion << "" << "wheat_gluten" << "" << "Wheat gluten forms";
    QTest::addRow("flour cohesion") << kCohesion << "" << "rice_flour" << "" << "The flour contributes";
    // The key "x" says nothing, so the gluten sentence can come only from the name, and in spite
    // of its capital letter.
    QTest::addRow("gluten elasticity") << kElastic << "" << "x" << "Vital Gluten" << "Gluten provides elastic";
    QTest::addRow("other elasticity") << kElastic << "" << "soy" << "" << "Its functional profile provides limited";
    // The key says gluten and the rule says plasma; the rule's text must win. This also shows that
    // the explicit check comes before the ingredient families.
    QTest::addRow("explicit rule wins") << kThermal << "explicit_plasma_heat_set" << "wheat_gluten" << ""
                                        << "Blood plasma supports";
    QTest::addRow("unknown mechanism with name") << "swelling" << "" << "psyllium" << "Psyllium"
                                                 << "Psyllium contributes through swelling.";
    // With no display name, the raw key opens the sentence, unchanged and without a capital.
    QTest::addRow("unknown mechanism without name") << "swelling" << "" << "psyllium" << ""
                                                    << "psyllium contributes through swelling.";
}

void TestBindingMechanismAttribution::mechanismSentences()
{
    QFETCH(QString, mechanism);
    QFETCH(QString, ruleId);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, start);
    const QString text = heatSetRules(mechanism, ruleId, key, name);
    QVERIFY2(text.startsWith(start), qPrintable(text));
}

// The lists mechanisms and ruleIds run in parallel: entry i of both describes one item, so they
// must have the same length in every row.
void TestBindingMechanismAttribution::contributorSentences_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("mechanisms");
    QTest::addColumn<QStringList>("ruleIds");
    QTest::addColumn<QString>("sentence");
    // The first item's rule is not an explicit one and must be passed over rather than stop the
    // search. The gluten sentence then comes from the second item, although the key "x" gives no
    // hint of gluten.
    QTest::addRow("second item's explicit rule") << "x" << "" << QStringList{kThermal, kCohesion}
                                                  << QStringList{"birdfood_composition_limited", "explicit_wheat_gluten_network"}
                                                  << "Wheat gluten contributes mainly through dough cohesion and elasticity.";
    // The elastic clause is added because an elasticity item is present; the heat-set part belongs
    // to the fresh egg sentence even though no thermal-set item is given.
    QTest::addRow("fresh eggs with elasticity") << "egg_source:fresh" << "" << QStringList{kCohesion, kElastic}
                                                << QStringList{"", ""}
                                                << "Provides strong dough-cohesion and heat-set support, with "
                                                   "additional elastic support.";
    QTest::addRow("semolina without elasticity") << "semolina" << "" << QStringList{kThermal} << QStringList{""}
                                                 << "Cereal proteins and starches support heat setting and uncooked "
                                                    "dough cohesion.";
    // The items arrive with elasticity first, yet cohesion is named first: the sentence uses its
    // own fixed order and not the order of the input.
    QTest::addRow("mechanism list") << "soy_isolate" << "Soy isolate" << QStringList{kElastic, kCohesion}
                                    << QStringList{"", ""} << "Provides dough cohesion, elastic support.";
    // A mechanism outside the known ones is not listed; if nothing is left to name, the general
    // sentence stands in.
    QTest::addRow("nothing known") << "soy_isolate" << "" << QStringList{"swelling"} << QStringList{""}
                                   << "Contributes structural support at the current inclusion.";
}

void TestBindingMechanismAttribution::contributorSentences()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QStringList, mechanisms);
    QFETCH(QStringList, ruleIds);
    QFETCH(QString, sentence);
    QList<MechanismItem> items;
    for (int i = 0; i < mechanisms.size(); ++i)
        items.append({mechanisms.at(i), ruleIds.at(i), 0.05});
    // Compared in full, unlike the tables above, because the joining of the parts is what is being
    // tested.
    QCOMPARE(contributorSentence(key, name, items), sentence);
}

// Both egg sources are recognised by the form of the key, and the other keys are turned into
// readable text. Case and outer spaces do not matter for the fresh egg key, and a suffix such as
// ":2" is accepted.
void TestBindingMechanismAttribution::displayNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addRow("fresh eggs key") << "egg_source:fresh" << "Fresh eggs";
    QTest::addRow("fresh eggs any case and spaces") << "  EGG_SOURCE:Fresh  " << "Fresh eggs";
    QTest::addRow("fresh eggs with suffix") << "egg_source:fresh:2" << "Fresh eggs";
    QTest::addRow("fresh eggs underscore") << "egg_source_fresh" << "Fresh eggs";
    QTest::addRow("whole egg powder source") << "egg_source:wep" << "Whole Egg Powder";
    QTest::addRow("whole egg powder id") << "my_whole_egg_powder" << "Whole Egg Powder";
    QTest::addRow("unknown key made readable") << "pre_cooked_semolina" << "Pre cooked semolina";
    // Underscore and colon both become spaces, a run of spaces shrinks to one, and the first
    // letter is raised: "x_unknown:  thing" turns into "X unknown thing".
    QTest::addRow("colon and spaces collapse") << "x_unknown:  thing" << "X unknown thing";
}

void TestBindingMechanismAttribution::displayNames()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    // No name tables: every plain key is unknown to the localizer.
    IngredientNameLocalizer::setResourcePathPattern(QStringLiteral(":/no-such-folder/translations_%1.json"));
    const QString shown = displayNameForKey(key, Recipe(), nullptr, kEnglishNames);
    // Put back before the comparison, not after it: a failing QCOMPARE returns at once, and the
    // pattern is global, so the later tests would then run without name tables.
    IngredientNameLocalizer::setResourcePathPattern(QStringLiteral(":/data/translations_%1.json"));
    QCOMPARE(shown, name);
}

void TestBindingMechanismAttribution::displayNameOfKnownId()
{
    // A built-in id without recipe line or catalog row is shown by its localized name.
    const QString shown = displayNameForKey(QStringLiteral("pre_cooked_semolina"), Recipe(), nullptr, kEnglishNames);
    // The exact name is left to the translation table. The check asks that the id is not shown in
    // any casing and that no underscore remains.
    QVERIFY2(shown.compare(QLatin1String("pre_cooked_semolina"), Qt::CaseInsensitive) != 0
                 && !shown.contains(QLatin1Char('_')),
             qPrintable(shown));
}

// Walks through the order in which a name is looked up: recipe line first, then the catalog if one
// is passed, then the key itself made readable. The catalog pointer may be null.
void TestBindingMechanismAttribution::displayNameFromRecipeAndCatalog()
{
    const Recipe recipe = recipeOf({
        recipeLine(QStringLiteral("  My Mix  "), 10.0, QStringLiteral("dry"), QStringLiteral("zz_private_mix")),
        recipeLine(QStringLiteral("Named only"), 10.0, QStringLiteral("dry")),
    });
    // A recipe line wins, found through its id in any case or through its canonical key.
    QCOMPARE(displayNameForKey(QStringLiteral("ZZ_PRIVATE_MIX"), recipe, nullptr, kEnglishNames), QStringLiteral("My Mix"));
    // Space and hyphen stand where the id has underscores, so this match works through the
    // canonical form and not by ignoring case alone. The name comes back without the spaces around
    // it.
    QCOMPARE(displayNameForKey(QStringLiteral("zz private-mix"), recipe, nullptr, kEnglishNames), QStringLiteral("My Mix"));
    // This line carries no id, so it can be found only through its name.
    QCOMPARE(displayNameForKey(QStringLiteral("named only"), recipe, nullptr, kEnglishNames), QStringLiteral("Named only"));

    QList<Ingredient> catalog;
    Ingredient row;
    row.id = QStringLiteral("zz_catalog_only");
    row.name = QStringLiteral("Catalog Only Row");
    row.userAdded = true;
    catalog.append(row);
    QCOMPARE(displayNameForKey(QStringLiteral("zz-catalog-only"), recipe, &catalog, kEnglishNames), QStringLiteral("Catalog Only Row"));
    // The same key without the catalog falls through to the readable form, where the hyphens stay
    // and just the first letter changes.
    QCOMPARE(displayNameForKey(QStringLiteral("zz-catalog-only"), recipe, nullptr, kEnglishNames), QStringLiteral("Zz-catalog-only"));
}

// Entries whose keys differ in case or outer spaces belong to one ingredient. Albumin adds up to
// 0.02 + 0.05 + 0.04 = 0.11 and semolina to 0.02 + 0.01 = 0.03, so albumin leads although semolina
// comes first in the profile.
void TestBindingMechanismAttribution::contributorRowsGroupAndOrder()
{
    const FunctionalBindingAttributionProfile profile = profileOf({
        attribution(QStringLiteral("semolina"), kThermal, 0.02),
        attribution(QStringLiteral("Egg_Albumin"), kCohesion, 0.02, QString(), QStringLiteral("Egg albumin")),
        attribution(QStringLiteral(" egg_albumin "), kThermal, 0.05, QStringLiteral("explicit_albumin_heat_set")),
        attribution(QStringLiteral("egg_albumin"), kThermal, 0.04),
        attribution(QStringLiteral("semolina"), kCohesion, 0.01),
    });
    const QList<MetricExplanationRow> rows = mechanismContributorRows(profile, Recipe(), nullptr, {}, 5, kEnglishNames);
    QCOMPARE(rows.size(), 2);
    const MetricExplanationRow &albumin = rows.at(0);
    // The id keeps the spelling of the group's first entry, while the later spellings only add to
    // it.
    QCOMPARE(albumin.id, QStringLiteral("Egg_Albumin"));
    QCOMPARE(albumin.label, QStringLiteral("Egg albumin"));
    QCOMPARE(albumin.level, 3);
    QCOMPARE(albumin.direction, InfluenceDirection::Up);
    QCOMPARE(albumin.sourceKey, QStringLiteral("functional_binding"));
    QCOMPARE(albumin.rowKind, QStringLiteral("ingredient"));
    QVERIFY(!albumin.hasKnowledgeNote);
    // Two thermal-set entries form one line of 0.09 ("Strong"), listed before cohesion 0.02 ("Weak").
    QCOMPARE(albumin.detail, QStringLiteral("Egg albumin strengthens the heat-set protein network during cooking.\n"
                                            "Mechanisms:\n  Thermal Set \u2014 Strong\n  Dough Cohesion \u2014 Weak"));
    QCOMPARE(rows.at(1).id, QStringLiteral("semolina"));
    // A total of 0.03 reaches level 2, against level 3 for the 0.11 above; the level follows the
    // sum of the group and not its largest entry.
    QCOMPARE(rows.at(1).level, 2);

    // A copy that differs in the flag alone, which proves that the flag and not an empty list
    // suppresses the rows.
    FunctionalBindingAttributionProfile absent = profile;
    absent.present = false;
    QVERIFY(mechanismContributorRows(absent, Recipe(), nullptr, {}, 5, kEnglishNames).isEmpty());
}

// The limit is exclusive: exactly 1e-9 gets no row and 1.1e-9 gets one. A negative magnitude is
// dropped even when large, and so is a key that is blank after trimming.
void TestBindingMechanismAttribution::contributorRowThresholds()
{
    const FunctionalBindingAttributionProfile profile = profileOf({
        attribution(QStringLiteral("at_threshold"), kCohesion, 1e-9),
        attribution(QStringLiteral("negative"), kCohesion, -0.5),
        attribution(QStringLiteral("  "), kCohesion, 0.5),
        attribution(QStringLiteral("just_above"), kCohesion, 1.1e-9),
    });
    const QList<MetricExplanationRow> rows = mechanismContributorRows(profile, Recipe(), nullptr, {}, 5, kEnglishNames);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).id, QStringLiteral("just_above"));
    // Passing the limit earns a row but no strength: the level stays 0 and the mechanism reads as
    // Neutral.
    QCOMPARE(rows.at(0).level, 0);
    QVERIFY2(rows.at(0).detail.endsWith(QStringLiteral("Dough Cohesion \u2014 Neutral")), qPrintable(rows.at(0).detail));
}

// Magnitudes fall from 0.05 to 0.02 so that the rows keep the order of the input and can be
// checked by index.
void TestBindingMechanismAttribution::contributorRowNames()
{
    const FunctionalBindingAttributionProfile profile = profileOf({
        attribution(QStringLiteral("egg_source:fresh"), kCohesion, 0.05, QString(), QStringLiteral("Yolks")),
        attribution(QStringLiteral("soybean_meal"), kCohesion, 0.04, QString(), QStringLiteral("  Soybean meal ")),
        attribution(QStringLiteral("zz_under"), kCohesion, 0.03, QString(), QStringLiteral("zz_under_label")),
        attribution(QStringLiteral("zz_src"), kCohesion, 0.02, QString(), QStringLiteral("Egg SOURCE powder")),
    });
    const QList<MetricExplanationRow> rows = mechanismContributorRows(profile, Recipe(), nullptr, {}, 5, kEnglishNames);
    QCOMPARE(rows.size(), 4);
    // The fresh egg name beats the label "Yolks" that came with the attribution.
    QCOMPARE(rows.at(0).label, QStringLiteral("Fresh eggs"));
    QCOMPARE(rows.at(1).label, QStringLiteral("Soybean meal"));
    // A label with underscores is not shown; the name is made from the key instead. The row after
    // it does the same for a label containing "source" in any case.
    QCOMPARE(rows.at(2).label, QStringLiteral("Zz under"));
    QCOMPARE(rows.at(3).label, QStringLiteral("Zz src"));
}

// The magnitudes rise with the index, from 0.01 to 0.06, so with a limit of 5 the entry that must
// go is the first one added. Cutting the list before sorting would drop ingredient_5 instead.
void TestBindingMechanismAttribution::contributorRowLimits()
{
    QList<FunctionalBindingAttribution> six;
    for (int i = 0; i < 6; ++i)
        six.append(attribution(QStringLiteral("ingredient_%1").arg(i), kCohesion, 0.01 * (i + 1)));
    const QList<MetricExplanationRow> rows = mechanismContributorRows(profileOf(six), Recipe(), nullptr, {}, 5, kEnglishNames);
    QCOMPARE(rows.size(), 5);
    for (const MetricExplanationRow &row : rows)
        QVERIFY2(row.id != QLatin1String("ingredient_0"), "the weakest group must get no row");
    QCOMPARE(rows.first().id, QStringLiteral("ingredient_5"));
    // The limit is a maximum: two groups give two rows, with no padding.
    QCOMPARE(mechanismContributorRows(profileOf(six.mid(0, 2)), Recipe(), nullptr, {}, 5, kEnglishNames).size(), 2);
}

// The filter works on entries before they are summed. gluten_only has nothing but elasticity and
// gets no row, although 0.2 would otherwise lead; semolina keeps just its thermal 0.05, hence
// level 2 despite the 0.5 of elasticity. The other row tests pass an empty set, which filters
// nothing.
void TestBindingMechanismAttribution::hardnessSetDropsElasticityOnly()
{
    const FunctionalBindingAttributionProfile profile = profileOf({
        attribution(QStringLiteral("gluten_only"), kElastic, 0.2),
        attribution(QStringLiteral("semolina"), kThermal, 0.05),
        attribution(QStringLiteral("semolina"), kElastic, 0.5),
    });
    const QList<MetricExplanationRow> rows =
        mechanismContributorRows(profile, Recipe(), nullptr, hardnessMechanisms(), 5, kEnglishNames);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).id, QStringLiteral("semolina"));
    QCOMPARE(rows.at(0).level, 2);
    QVERIFY(!rows.at(0).detail.contains(QStringLiteral("Elasticity")));
}

// Two different kinds of small: 5e-7 counts as no effect at level 0, while 0.005 in either
// direction is near-neutral at level 1. All rows expect a Neutral direction, so the sign of a
// small total is not shown as an influence.
void TestBindingMechanismAttribution::bindingCellSmallTotals_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<int>("level");
    QTest::addRow("tiny total") << 5e-7 << "No relevant effect" << 0;
    QTest::addRow("near-neutral") << 0.005 << "Near-neutral" << 1;
    QTest::addRow("near-neutral negative") << -0.005 << "Near-neutral" << 1;
}

void TestBindingMechanismAttribution::bindingCellSmallTotals()
{
    QFETCH(double, total);
    QFETCH(QString, effect);
    QFETCH(int, level);
    // The recipe has to hold this ingredient, because the INCLUSION paragraph takes its 5.0 g from
    // the matching line.
    const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Albumin"), 5.0, QStringLiteral("dry"),
                                               QStringLiteral("egg_albumin"))});
    const MechanismTotals totals{{kThermal, total}};
    const MechanismRuleIds rules{{kThermal, QStringLiteral("explicit_albumin_heat_set")}};
    IngredientEffectCell cell;
    bindingInfluence(recipe, profileOf({}), cell, QStringLiteral("Albumin"), QStringLiteral("egg_albumin"), total,
                     totals, rules, DiagnosisMetric::Binding);
    QCOMPARE(cell.effectText, effect);
    QCOMPARE(cell.level, level);
    QCOMPARE(cell.direction, InfluenceDirection::Neutral);
    QVERIFY(cell.present);
    QVERIFY(!cell.cautionTone);
    QCOMPARE(cell.ingredientName, QStringLiteral("Albumin"));
    // Only the near-neutral cell has its text checked paragraph by paragraph; the tiny total is
    // covered by the fields above.
    if (level == 1) {
        const QStringList lines = cell.detailText.split(QStringLiteral("\n\n"));
        // The count is checked first, since the reads by index below need all five paragraphs, and
        // the whole text is printed on failure.
        QVERIFY2(lines.size() == 5, qPrintable(cell.detailText));
        QVERIFY(lines.at(0).startsWith(QStringLiteral("EFFECT: Binding influence")));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("WHY: Near-neutral means")));
        QCOMPARE(lines.at(2), QStringLiteral("INCLUSION: Current recipe inclusion is 5.0 g. Strength labels scale "
                                             "with dose as well as mechanism."));
        QCOMPARE(lines.at(3), QStringLiteral("MECHANISM: Egg albumin strengthens the heat-set protein network "
                                             "during cooking."));
        // With a total of 0.005 the mechanism line says Neutral as well, even though an explicit
        // rule supplies its explanation.
        QCOMPARE(lines.at(4), QStringLiteral("Thermal Set \u2014 Neutral"));
    }
}

// Thermal set carries a rule id that is not explicit, so the WHY text has to come from the
// cohesion entry behind it. With an explicit rule found, the mechanism lines stay bare and get no
// sentences of their own.
void TestBindingMechanismAttribution::bindingCellUsesFirstExplicitRule()
{
    const MechanismTotals totals{{kThermal, 0.06}, {kCohesion, 0.03}};
    const MechanismRuleIds rules{{kThermal, QStringLiteral("birdfood_composition_limited")},
                                 {kCohesion, QStringLiteral("explicit_whole_egg_system")}};
    IngredientEffectCell cell;
    bindingInfluence(Recipe(), profileOf({}), cell, QStringLiteral("Mix"), QStringLiteral("zz_mix"), 0.09, totals,
                     rules, DiagnosisMetric::Binding);
    // The cell is judged by the total and each line by its own share: 0.09 is strong, while its
    // parts 0.06 and 0.03 are both moderate.
    QCOMPARE(cell.effectText, QStringLiteral("Strong contributor"));
    QCOMPARE(cell.level, 3);
    QCOMPARE(cell.direction, InfluenceDirection::Up);
    const QStringList lines = cell.detailText.split(QStringLiteral("\n\n"));
    // The empty recipe has no line to take grams from, so there is no INCLUSION paragraph among
    // the five: effect, combined support, reason and two mechanisms.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Combined structural support")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("WHY: Whole Egg Powder contributes")));
    QCOMPARE(lines.at(3), QStringLiteral("Thermal Set \u2014 moderate positive"));
    QCOMPARE(lines.at(4), QStringLiteral("Dough Cohesion \u2014 moderate positive"));
}

// Without any rule id, the explanation moves under the mechanism: label and sentence form one
// paragraph, joined by a single line break. The sentence is the flour one that heatSetRules()
// gives for rice_flour and cohesion.
void TestBindingMechanismAttribution::bindingCellWithoutRuleExplainsEachMechanism()
{
    const MechanismTotals totals{{kCohesion, 0.02}};
    IngredientEffectCell cell;
    bindingInfluence(Recipe(), profileOf({}), cell, QStringLiteral("Rice flour"), QStringLiteral("rice_flour"), 0.02,
                     totals, {}, DiagnosisMetric::Hardness);
    QCOMPARE(cell.effectText, QStringLiteral("Weak contributor"));
    QCOMPARE(cell.detailText,
             QStringLiteral("EFFECT: Hardness influence from heat-set / cohesion mechanisms (not exact Hardness "
                            "points).\n\nDough Cohesion \u2014 Weak positive adjustment\nThe flour contributes "
                            "cohesive cereal solids that help the uncooked dough hold together."));
}

// Structure uses its own wording: a total of 0.02 reads "Structural support" here, where the
// Hardness cell above calls the same total a "Weak contributor". Direction is Up at level 1,
// unlike the near-neutral Binding cell, which has level 1 too but no direction.
void TestBindingMechanismAttribution::structureCellLevelOne()
{
    const MechanismTotals totals{{kThermal, 0.012}, {kCohesion, 0.008}};
    IngredientEffectCell cell;
    bindingInfluence(Recipe(), profileOf({}), cell, QStringLiteral("Semolina"), QStringLiteral("semolina"), 0.02,
                     totals, {}, DiagnosisMetric::Structure);
    QCOMPARE(cell.effectText, QStringLiteral("Structural support"));
    QCOMPARE(cell.level, 1);
    QCOMPARE(cell.direction, InfluenceDirection::Up);
    const QStringList lines = cell.detailText.split(QStringLiteral("\n\n"));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QStringLiteral("EFFECT: Structure \u2014 Support"));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("WHY: This ingredient supports Structure")));
    QCOMPARE(lines.at(2), QStringLiteral("Mechanisms:"));
    // Even the smaller share, 0.008 for cohesion, is listed as Weak, so each mechanism keeps a
    // line of its own.
    QCOMPARE(lines.at(3), QStringLiteral("Thermal Set \u2014 Weak"));
    QCOMPARE(lines.at(4), QStringLiteral("Dough Cohesion \u2014 Weak"));
    QVERIFY(lines.at(5).startsWith(QStringLiteral("CONTEXT: The final Structure score")));
}

// The note depends on how far the limited cohesion lies below the raw value. A gap of 0.5 - 0.47 =
// 0.03 brings it up in the Hardness cell; a gap of 0.5 - 0.49 = 0.01 leaves it out of the Binding
// cell.
void TestBindingMechanismAttribution::saturationContext()
{
    FunctionalBindingAttributionProfile profile = profileOf({});
    profile.doughCohesionRaw = 0.5;
    profile.doughCohesion01 = 0.47;
    const MechanismTotals totals{{kCohesion, 0.05}};
    const QString saturation = QStringLiteral("CONTEXT: The recipe already has strong structural support");
    IngredientEffectCell cell;
    bindingInfluence(Recipe(), profile, cell, QStringLiteral("Gluten"), QStringLiteral("wheat_gluten"), 0.05, totals,
                     {}, DiagnosisMetric::Hardness);
    QVERIFY2(cell.detailText.contains(saturation), qPrintable(cell.detailText));
    profile.doughCohesion01 = 0.49;
    // A fresh cell, so that the text of the first call cannot be mistaken for output of the second
    // when the note is expected to be missing.
    cell = IngredientEffectCell();
    bindingInfluence(Recipe(), profile, cell, QStringLiteral("Gluten"), QStringLiteral("wheat_gluten"), 0.05, totals,
                     {}, DiagnosisMetric::Binding);
    QVERIFY2(!cell.detailText.contains(saturation), qPrintable(cell.detailText));
}

// Runs the tests with a core application and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestBindingMechanismAttribution)
#include "TestBindingMechanismAttribution.moc"

