/*
 * Checks the two steps that judge how an ingredient holds a dough together: tag text is broken
 * into normalised tokens, then a key, tokens, category and gluten value select a mechanism with
 * its factors. The profile rows feed tokens in directly, so a fault in the tokenizer does not
 * disturb them. Many rows carry evidence for more than one mechanism, and the expected name shows
 * which one has priority.
 */
#include "analysis/insights/FunctionalBindingProfile.h"

#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "support/NearCompare.h"

#include <QTest>

using namespace RecipeInsightsService;

class TestFunctionalBindingProfile : public QObject
{
    Q_OBJECT

private slots:
    void tokens();
    void profiles_data();
    void profiles();
};

// Tokens come from the knowledge record and the catalog row together, and the comparison is
// between sets, so neither order nor duplicates matter.
void TestFunctionalBindingProfile::tokens()
{
    IngredientIntelligence knowledge;
    // A space separates words but also keeps the phrase, so "Plant protein" gives plant, protein
    // and plant_protein. A hyphen does not split: "egg-white" gives egg_white alone. The empty
    // parts after the last commas must add no token.
    knowledge.tags = QStringLiteral("Plant protein, egg-white ,,");
    Ingredient row;
    // The pipe and the semicolon separate tags just as the comma does, and Cereal is lowered to
    // cereal.
    row.functionalTags = QStringLiteral("binder|heat set;Cereal");
    const QSet<QString> expected{QStringLiteral("plant"),     QStringLiteral("protein"),  QStringLiteral("plant_protein"),
                                 QStringLiteral("egg_white"), QStringLiteral("binder"),   QStringLiteral("heat"),
                                 QStringLiteral("set"),       QStringLiteral("heat_set"), QStringLiteral("cereal")};
    QCOMPARE(structureTokens(knowledge, &row), expected);

    Ingredient blank;
    blank.functionalTags = QStringLiteral("   ");
    // Blank row tags add nothing, which leaves the four tokens of the knowledge record: plant,
    // protein, plant_protein and egg_white.
    QCOMPARE(structureTokens(knowledge, &blank).size(), 4);
    // A null row is valid input, and without tags on either side the set is empty.
    QCOMPARE(structureTokens(IngredientIntelligence{}, nullptr), QSet<QString>());
}

void TestFunctionalBindingProfile::profiles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QString>("category");
    QTest::addColumn<double>("gluten");
    QTest::addColumn<QString>("mechanism");
    QTest::addColumn<double>("cohesion");
    QTest::addColumn<double>("elasticity");
    QTest::addColumn<double>("thermalSet");
    QTest::addColumn<double>("confidence");

    // The liquid token outranks the albumin key; the powder row further down, with no such token,
    // gets the full heat-set factors.
    QTest::addRow("liquid albumin is non-structural")
        << "egg_albumin" << QStringList{"liquid"} << QString() << 0.0
        << "non_structural_hydrolysate_or_liquid" << 0.0 << 0.0 << 0.0 << 0.9;
    // A flavour token cancels the binder token, which by itself would earn cohesion 0.45.
    QTest::addRow("flavoured binder") << "x" << QStringList{"binder", "flavour"} << QString() << 0.0
                                      << "micro_additive_protected" << 0.0 << 0.0 << 0.0 << 0.9;
    // Elasticity follows the gluten value, limited to 1.0, so 1.4 counts as 1.0. The next row
    // shows that gluten 0 removes the elasticity but leaves cohesion at 1.0.
    QTest::addRow("wheat gluten clamps G") << "wheat_gluten" << QStringList() << QString() << 1.4
                                           << "explicit_wheat_gluten_network" << 1.0 << 1.0 << 0.72 << 0.95;
    QTest::addRow("wheat gluten without gluten") << "wheat_gluten" << QStringList() << QString() << 0.0
                                                 << "explicit_wheat_gluten_network" << 1.0 << 0.0 << 0.72 << 0.95;
    QTest::addRow("albumin") << "egg_white_powder" << QStringList{"protein"} << QString() << 0.0
                             << "explicit_albumin_heat_set" << 0.82 << 0.18 << 1.0 << 0.95;
    QTest::addRow("plasma") << "blood_plasma_powder" << QStringList() << QString() << 0.0
                            << "explicit_plasma_heat_set" << 0.82 << 0.16 << 1.0 << 0.95;
    QTest::addRow("whole egg") << "egg_compound" << QStringList() << QString() << 0.0
                               << "explicit_whole_egg_system" << 0.7 << 0.12 << 0.88 << 0.9;
    QTest::addRow("casein") << "rennet_casein" << QStringList() << QString() << 0.0
                            << "explicit_casein_cohesion_thermal_limited" << 0.82 << 0.12 << 0.3 << 0.82;
    QTest::addRow("whey") << "whey_protein_isolate" << QStringList() << QString() << 0.0
                          << "explicit_whey_family_heat_set" << 0.72 << 0.1 << 0.72 << 0.82;
    // The precooked form outranks the cereal token, so cohesion is 0.38 and not the 0.62 that
    // plain semolina reaches below.
    QTest::addRow("precooked semolina") << "pre_cooked_semolina" << QStringList{"cereal"} << QString() << 0.0
                                        << "precooked_cereal_birdfood_limited" << 0.38 << 0.05 << 0.32 << 0.62;
    // There is no plant token here; the category supplies that evidence in spite of its spaces and
    // capitals. The binder token lifts cohesion to 0.38, against 0.28 in the next row.
    QTest::addRow("plant protein binder by category")
        << "soy_isolate" << QStringList{"protein", "binder"} << " Plant Protein " << 0.0
        << "plant_protein_binder_secondary_support" << 0.38 << 0.0 << 0.24 << 0.62;
    QTest::addRow("plant protein by token") << "pea" << QStringList{"protein", "plant"} << QString() << 0.0
                                            << "plant_protein_secondary_support" << 0.28 << 0.0 << 0.18 << 0.58;
    // Both cereal rows fit cohesion 0.55 + 0.35 * gluten and elasticity 0.6 * gluten: 0.5 gives
    // 0.725 and 0.3, while 0.2 gives 0.62 and 0.12.
    QTest::addRow("cereal with gluten 0.5") << "maize_flour" << QStringList{"cereal"} << QString() << 0.5
                                            << "explicit_cereal_starch_system" << 0.725 << 0.3 << 0.72 << 0.72;
    QTest::addRow("semolina by category") << "semolina" << QStringList() << "Cereal" << 0.2
                                          << "explicit_cereal_starch_system" << 0.62 << 0.12 << 0.72 << 0.9;
    // Birdfood outranks the binder token in the choice of mechanism, yet that token still decides
    // the factors: 0.32 and 0.25 with it, zeros without it.
    QTest::addRow("birdfood binder") << "bf" << QStringList{"birdfood", "binder"} << QString() << 0.0
                                     << "birdfood_composition_limited" << 0.32 << 0.0 << 0.25 << 0.45;
    QTest::addRow("birdfood") << "bf" << QStringList() << "Birdfood" << 0.0 << "birdfood_composition_limited"
                              << 0.0 << 0.0 << 0.0 << 0.45;
    // The binder evidence comes from the category and the protein evidence from the token. Protein
    // alone, as in the fishmeal row, earns no cohesion.
    QTest::addRow("binder protein") << "bp" << QStringList{"protein"} << "binder" << 0.0
                                    << "explicit_binder_protein_fallback" << 0.78 << 0.08 << 0.42 << 0.68;
    QTest::addRow("binder") << "gum" << QStringList{"binder"} << QString() << 0.0 << "explicit_binder_fallback"
                            << 0.45 << 0.0 << 0.15 << 0.55;
    QTest::addRow("protein") << "fishmeal" << QStringList{"protein"} << QString() << 0.0
                             << "intact_protein_not_structural_binder" << 0.0 << 0.0 << 0.0 << 0.78;
    QTest::addRow("nothing known") << "mystery" << QStringList() << QString() << 0.0
                                   << "no_structural_mechanism_evidence" << 0.0 << 0.0 << 0.0 << 0.55;
}

void TestFunctionalBindingProfile::profiles()
{
    QFETCH(QString, key);
    QFETCH(QStringList, tokens);
    QFETCH(QString, category);
    QFETCH(double, gluten);
    QFETCH(QString, mechanism);
    QFETCH(double, cohesion);
    QFETCH(double, elasticity);
    QFETCH(double, thermalSet);
    QFETCH(double, confidence);

    Ingredient row;
    row.category = category;
    const QSet<QString> tokenSet(tokens.begin(), tokens.end());
    const FunctionalBindingProfile p =
        functionalBindingProfile(key, tokenSet, category.isNull() ? nullptr : &row, gluten);
    QCOMPARE(p.mechanism, mechanism);
    // The factors use an explicit tolerance because many expected values are 0, where the relative
    // comparison of QCOMPARE is too strict. The confidences are at least 0.45, so QCOMPARE suits
    // them.
    QVN_COMPARE_NEAR(p.cohesionFactor, cohesion, 1e-12);
    QVN_COMPARE_NEAR(p.elasticityFactor, elasticity, 1e-12);
    QVN_COMPARE_NEAR(p.thermalSetFactor, thermalSet, 1e-12);
    QCOMPARE(p.confidence, confidence);
}

QTEST_GUILESS_MAIN(TestFunctionalBindingProfile)
#include "TestFunctionalBindingProfile.moc"
