/*
 * Checks how protein is totalled for a recipe: the dry mass summed from its lines, the nutritional
 * protein summed from evidence records, and the lower and upper protein bounds left by ingredients
 * whose nutritional role is unknown. The unknown-role tests start from preset dry and protein
 * masses, so those figures need not match the recipe lines. The two summing functions are tested
 * separately, each starting from a default result and a RunCatalog built over the catalog and a
 * recipe. One small fixed catalog supplies the ingredients for nearly all cases, and its entry
 * order matters to one of them.
 */
#include "analysis/amino/gen31/AminoGen31ProteinBasis.h"

#include "analysis/amino/AminoFixtures.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <limits>

using namespace AminoGen31;
using AminoFixtures::recipe;

namespace {

// The id is passed twice to the fixture, and protein is a percentage: 20 means that 10 g carry 2
// g. Form and unit are set afterwards because together they decide how the physical state is
// classified.
Ingredient material(const char *id, const char *category, const char *tab, const char *unit, double protein)
{
    Ingredient i = AminoFixtures::ingredient(QString::fromLatin1(id), QString::fromLatin1(id),
                                             QString::fromLatin1(category), protein);
    i.form = knownRecipeLineType(QString::fromLatin1(tab));
    i.unit = QString::fromLatin1(unit);
    return i;
}

/**
 * Materials of unknown nutritional role (a category that says nothing about
 * protein) in every physical form, and two of known role.
 */
IngredientCatalog catalog()
{
    Ingredient withDensity = material("dense_liquid", "Liquid Attractor", "liquid", "ml", 5);
    // Apart from its id, this entry differs from mystery_liquid only in having a density, so it
    // shows whether a stored density is enough to turn millilitres into grams.
    withDensity.density.set(1.1);
    // Keep the order: dryFormulation reaches mystery_powder by its position, index 2. New entries
    // belong at the end.
    return {
        material("fish_meal", "Marine Protein", "dry", "g", 60),
        material("maize_flour", "Flour", "dry", "g", 0),
        material("mystery_powder", "Additive", "dry", "g", 20),
        // A stated protein within the zero tolerance declares none.
        material("trace_powder", "Additive", "dry", "g", 1e-13),
        material("mystery_liquid", "Liquid Attractor", "liquid", "ml", 5),
        withDensity,
        material("liquid_by_mass", "Liquid Attractor", "liquid", "g", 8),
        material("d141_synthetic_liquid_mass_ww", "Liquid Attractor", "liquid", "g", 10),
        material("contradictory", "Additive", "dry", "ml", 4), // dry tab, volume unit: state unknown
        material("stateless", "Additive", "", "", 3),
    };
}

// Presets what the unknown-role pass reads as its starting point. For 900 g dry and 300 g protein
// the concentration is 300 / 900 * 1000 = 333.3 g per kg. The dry mass must not be zero.
HybridResult basis(double dry, double protein)
{
    HybridResult result;
    result.dryFormulationMass = dry;
    result.nutritionalProteinMass = protein;
    result.proteinGPerKgDry = protein / dry * 1000.0;
    return result;
}

// The result is taken by value and returned, so a caller can still compare the outcome with the
// untouched starting figures.
HybridResult unknownRoles(const Recipe &r, HybridResult result, const IngredientCatalog *c)
{
    evaluateUnknownRoles(r, c, defaultThresholds(), materialityLimits(), result);
    return result;
}

} // namespace

/** The nutritional protein, the dry formulation and the unknown-role pass of the hybrid run. */
class TestAminoGen31ProteinBasis : public QObject
{
    Q_OBJECT

private slots:
    // The dry and protein columns are the preset masses the lines are judged against, not sums
    // over the recipe. That lets one 10 g line be tested against different formulations.
    void unknownRoleOutcome_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("protein");
        QTest::addColumn<QString>("basisWord");
        QTest::addColumn<int>("risk");
        QTest::addColumn<bool>("material");
        QTest::addColumn<bool>("resolvable");
        QTest::addColumn<double>("upperBound"); // NaN: absent
        QTest::addColumn<QStringList>("notes");

        // NaN marks a row that expects no upper bound. It never compares equal to anything, itself
        // included, so the test body has to detect it with std::isnan.
        const double absent = std::numeric_limits<double>::quiet_NaN();
        // Fish meal has a known role, so nothing is uncertain and the upper bound equals the lower
        // one, 333.3.
        QTest::addRow("no unknown-role line") << recipe({{"fish_meal", "", "dry", 500}}) << 900.0 << 300.0
                                              << "none" << int(UnknownRoleRisk::None) << false << true
                                              << 300.0 / 900.0 * 1000.0 << QStringList();
        // Equivalent 2 g: 2.2 g/kg dry, 0.0022 of the dry mass, 0.0067 of the protein, 0.011 protein-bearing.
        QTest::addRow("10 g at 20 percent is immaterial")
            << recipe({{"mystery_powder", "", "dry", 10}}) << 900.0 << 300.0 << "dry_mass_g"
            << int(UnknownRoleRisk::ImmaterialWarned) << false << true << 302.0 / 900.0 * 1000.0
            << QStringList{QStringLiteral("unknown_role:mystery_powder:dry_mass_g"),
                           QStringLiteral("immaterial_unknown_role_warning")};
        // The same 2 g of possible protein now matters because of where it falls: the bounds are
        // 34 and 36 g per kg, one on each side of the floor, so eligibility depends on the unknown
        // role.
        QTest::addRow("the same 10 g across the low-protein floor")
            << recipe({{"mystery_powder", "", "dry", 10}}) << 1000.0 << 34.0 << "dry_mass_g"
            << int(UnknownRoleRisk::MaterialEligibilityRisk) << true << true << 36.0
            << QStringList{QStringLiteral("material_eligibility_crossing")};
        // 100 g at 20 percent is 20 g of possible protein, which lifts the upper bound from 300 to
        // 320. No floor is near, so the size of the amount alone makes it material.
        QTest::addRow("100 g at 20 percent")
            << recipe({{"mystery_powder", "", "dry", 100}}) << 1000.0 << 300.0 << "dry_mass_g"
            << int(UnknownRoleRisk::MaterialCoverageRisk) << true << true << 320.0
            << QStringList{QStringLiteral("material_unresolved_declared_protein")};
        // Without a usable density the 3 ml have no mass, hence no protein equivalent and no upper
        // bound. The next row repeats this with 1 ml, which stays below the materiality limit but
        // is just as unresolvable.
        QTest::addRow("3 ml by volume") << recipe({{"mystery_liquid", "", "liquid", 3}}) << 1000.0 << 300.0
                                        << "volume_only_no_physical_density"
                                        << int(UnknownRoleRisk::MaterialUnresolvedMassBasis) << true << false
                                        << absent
                                        << QStringList{QStringLiteral("material_unresolved_liquid_mass_basis")};
        QTest::addRow("1 ml by volume") << recipe({{"mystery_liquid", "", "liquid", 1}}) << 1000.0 << 300.0
                                        << "volume_only_no_physical_density" << int(UnknownRoleRisk::ImmaterialWarned)
                                        << false << false << absent
                                        << QStringList{QStringLiteral("immaterial_unknown_role_warning"),
                                                       QStringLiteral("unresolved_mass_basis_below_materiality_threshold")};
        // The mass is known here, but not what the protein percentage refers to. A single gram is
        // already material, unlike the single millilitre above.
        QTest::addRow("liquid by mass with protein")
            << recipe({{"liquid_by_mass", "", "liquid", 1}}) << 1000.0 << 300.0 << "protein_declaration_basis_unknown"
            << int(UnknownRoleRisk::MaterialCoverageRisk) << true << false << absent
            << QStringList{QStringLiteral("material_protein_declaration_basis_unknown")};
        // Tab, unit and category match liquid_by_mass; only the id and the protein figure differ,
        // yet this line resolves. 5 g at 10 percent add 0.5 g, giving 300.5.
        QTest::addRow("documented liquid mass")
            << recipe({{"d141_synthetic_liquid_mass_ww", "", "liquid", 5}}) << 1000.0 << 300.0
            << "documented_mass_quantity_and_mass_based_protein" << int(UnknownRoleRisk::ImmaterialWarned) << false
            << true << 300.5 << QStringList{QStringLiteral("immaterial_unknown_role_warning")};
        // Distinct reasons are joined with a plus sign, and not in recipe order: trace_powder
        // comes first in the recipe but its reason comes last. It adds no protein, so the upper
        // bound is that of mystery_powder alone.
        QTest::addRow("two resolved reasons")
            << recipe({{"trace_powder", "", "dry", 10}, {"mystery_powder", "", "dry", 10}}) << 900.0 << 300.0
            << "dry_mass_g+no_declared_protein" << int(UnknownRoleRisk::ImmaterialWarned) << false << true
            << 302.0 / 900.0 * 1000.0 << QStringList{QStringLiteral("unknown_role:trace_powder:no_declared_protein")};
        // One unresolved line removes the upper bound for the whole recipe, although the 2 g from
        // the powder are known. The empty list means that no particular note is checked.
        QTest::addRow("resolved and unresolved")
            << recipe({{"mystery_powder", "", "dry", 10}, {"mystery_liquid", "", "liquid", 1}}) << 900.0 << 300.0
            << "unresolved_or_mixed" << int(UnknownRoleRisk::ImmaterialWarned) << false << false << absent
            << QStringList{};
        // The dry tab does not win over the millilitre unit: the line is handled as a volume, and
        // 1 ml is immaterial.
        QTest::addRow("unknown state with a volume unit")
            << recipe({{"contradictory", "", "dry", 1}}) << 1000.0 << 300.0 << "volume_only_no_physical_density"
            << int(UnknownRoleRisk::ImmaterialWarned) << false << false << absent << QStringList{};
        // The recipe line itself says dry, yet the outcome is not dry_mass_g as for the powders,
        // so the line type alone does not settle the physical state.
        QTest::addRow("unknown state without a unit")
            << recipe({{"stateless", "", "dry", 1}}) << 1000.0 << 300.0 << "protein_declaration_basis_unknown"
            << int(UnknownRoleRisk::MaterialCoverageRisk) << true << false << absent
            << QStringList{QStringLiteral("material_protein_declaration_basis_unknown")};
        // 600 g of 1000 g is a dry share of 0.6, but with no protein to add the upper bound stays
        // at 300. The risk therefore remains immaterial, and the large share gets a note of its
        // own.
        QTest::addRow("large dry share without protein")
            << recipe({{"trace_powder", "", "dry", 600}}) << 1000.0 << 300.0 << "no_declared_protein"
            << int(UnknownRoleRisk::ImmaterialWarned) << false << true << 300.0
            << QStringList{QStringLiteral("large_zero_protein_dry_unknown_warned")};
    }
    void unknownRoleOutcome()
    {
        // This local hides the recipe() helper for the rest of the function.
        QFETCH(Recipe, recipe);
        QFETCH(double, dry);
        QFETCH(double, protein);
        QFETCH(QString, basisWord);
        QFETCH(int, risk);
        QFETCH(bool, material);
        QFETCH(bool, resolvable);
        QFETCH(double, upperBound);
        QFETCH(QStringList, notes);

        const IngredientCatalog c = catalog();
        const HybridResult r = unknownRoles(recipe, basis(dry, protein), &c);
        QCOMPARE(r.unknownRoleBasis, basisWord);
        // Both sides go through the id lookup so that a failure shows risk ids instead of bare
        // enum numbers.
        QCOMPARE(unknownRoleRiskId(int(r.unknownRoleRisk)), unknownRoleRiskId(risk));
        QCOMPARE(r.unknownRoleMaterial, material);
        QCOMPARE(r.proteinEquivalentResolvable, resolvable);
        QCOMPARE(r.unknownRoleProteinEquivalent.has_value(), resolvable);
        QVN_COMPARE_NEAR(r.proteinLowerBoundGPerKg, protein / dry * 1000.0, 1e-9);
        // A mismatch returns from the test here, so the comparison below runs only when a bound is
        // both present and expected.
        QCOMPARE(r.proteinUpperBoundGPerKg.has_value(), !std::isnan(upperBound));
        if (r.proteinUpperBoundGPerKg)
            QVN_COMPARE_NEAR(*r.proteinUpperBoundGPerKg, upperBound, 1e-9);
        QCOMPARE(r.boundsStable, r.proteinUpperBoundGPerKg.has_value());
        // Checked in one direction only: a material role must raise the ranking risk, while
        // immaterial rows say nothing about it.
        if (material)
            QVERIFY(r.rankingRisk);
        // The expected notes are a subset; further notes in the result do not fail the row.
        for (const QString &note : std::as_const(notes))
            QVERIFY2(r.unknownRoleNotes.contains(note), qPrintable(note + QStringLiteral(" missing from ")
                                                                   + r.unknownRoleNotes.join(QLatin1Char(','))));
        QCOMPARE(r.unknownRoleLines.size(), r.unknownRoleLineCount);
        // Holds because every row other than the first uses unknown-role ingredients only. A row
        // mixing known and unknown roles would need its own expected count.
        QCOMPARE(r.unknownRoleLineCount, qint32(basisWord == QLatin1String("none") ? 0 : recipe.items.size()));
    }

    void unknownRoleFigures()
    {
        const IngredientCatalog c = catalog();
        const HybridResult r = unknownRoles(
            recipe({{"mystery_powder", "", "dry", 10}, {"dense_liquid", "", "liquid", 2}, {"fish_meal", "", "dry", 500}}),
            basis(900.0, 300.0), &c);
        // Three lines go in, but fish meal has a known role and is not counted.
        QCOMPARE(r.unknownRoleLineCount, 2);
        QVN_COMPARE_NEAR(r.unknownRoleDryFraction01, 10.0 / 900.0, 1e-12);
        QVN_COMPARE_NEAR(r.unknownRoleLiquidVolume, 2.0, 1e-12);
        // The powder's 2 g are known, yet the total fraction stays at zero because the liquid
        // cannot be resolved.
        QCOMPARE(r.unknownRoleProteinEquivalentFraction01, 0.0); // not resolvable
        QVERIFY(r.unknownRoleNotes.contains(QStringLiteral("legacy_density_field_not_physical:dense_liquid")));
        const UnknownRoleLine &dry = r.unknownRoleLines.at(0);
        QCOMPARE(dry.physicalStateWord, QStringLiteral("dry"));
        QVERIFY(dry.resolved);
        // The fallback of -1 turns a missing value into a failed comparison instead of an invalid
        // read. Expected is 10 g * 20 percent = 2 g.
        QVN_COMPARE_NEAR(dry.proteinEquivalent.value_or(-1.0), 2.0, 1e-12);
        QVN_COMPARE_NEAR(dry.declaredProteinPercent, 20.0, 1e-12);
        const UnknownRoleLine &liquid = r.unknownRoleLines.at(1);
        QCOMPARE(liquid.physicalStateWord, QStringLiteral("liquid"));
        QVERIFY(!liquid.resolved);
        QVERIFY(!liquid.proteinEquivalent);
    }

    void sameIngredientOnTwoLines()
    {
        const IngredientCatalog c = catalog();
        const HybridResult r = unknownRoles(
            recipe({{"mystery_powder", "", "dry", 5}, {"mystery_powder", "", "dry", 5}}), basis(900.0, 300.0), &c);
        QCOMPARE(r.unknownRoleLines.size(), 2);
        // Notes are written per line and may repeat, whereas the id list below holds each
        // ingredient once.
        QCOMPARE(r.unknownRoleNotes.count(QStringLiteral("unknown_role:mystery_powder:dry_mass_g")), 2);
        QCOMPARE(r.unknownRoleIngredientIds, QStringList{QStringLiteral("mystery_powder")});
        QVN_COMPARE_NEAR(r.unknownRoleProteinEquivalent.value_or(-1.0), 2.0, 1e-12);
        // The fraction is taken of the dry mass, 2 / 900, not of the 300 g of protein.
        QVN_COMPARE_NEAR(r.unknownRoleProteinEquivalentFraction01, 2.0 / 900.0, 1e-15);
        QVN_COMPARE_NEAR(r.unknownRoleDryFraction01, 10.0 / 900.0, 1e-15);
        QVERIFY(r.boundsStable);
        QVERIFY(!r.eligibilityRisk);
        QVERIFY(!r.rankingRisk);
    }

    void skippedLines()
    {
        // Amounts that are not finite or at most zero, and lines without an ingredient, are not unknown-role lines.
        const IngredientCatalog c = catalog();
        const HybridResult r = unknownRoles(recipe({{"mystery_powder", "", "dry", -5},
                                                    {"mystery_powder", "", "dry", std::numeric_limits<double>::infinity()},
                                                    {"mystery_powder", "", "dry", 0},
                                                    {"nowhere", "", "dry", 50}}),
                                            basis(900.0, 300.0), &c);
        QCOMPARE(r.unknownRoleLineCount, 0);
        QCOMPARE(r.unknownRoleBasis, QStringLiteral("none"));
    }

    void withoutCatalogOnlyTheBounds()
    {
        HybridResult start = basis(900.0, 300.0);
        // Stale values are planted to prove that the pass resets its own fields even when there is
        // no catalog to work with.
        start.unknownRoleBasis = QStringLiteral("stale");
        start.unknownRoleLineCount = 3;
        const HybridResult r = unknownRoles(recipe({{"mystery_powder", "", "dry", 10}}), start, nullptr);
        QCOMPARE(r.unknownRoleBasis, QStringLiteral("none"));
        QCOMPARE(r.unknownRoleLineCount, 0);
        // The tolerance of zero demands the exact starting concentration. Both bounds collapse
        // onto it, since the powder cannot be looked up.
        QVN_COMPARE_NEAR(r.proteinLowerBoundGPerKg, start.proteinGPerKgDry, 0.0);
        QVN_COMPARE_NEAR(r.proteinUpperBoundGPerKg.value_or(-1.0), start.proteinGPerKgDry, 0.0);
        QVERIFY(r.unknownRoleNotes.isEmpty());
    }

    void linePolicyKeyJoinsBothClassifications()
    {
        Ingredient meal = material("fish_meal", "Marine Protein", "dry", "g", 60);
        // Padding and capitals must disappear from the key, otherwise one ingredient could appear
        // under several keys. The other parts are the physical state and the role, each followed
        // by the reason for it.
        meal.id = QStringLiteral("  Fish_Meal ");
        QCOMPARE(linePolicyKey(meal, classifyPhysicalState(meal), classifyNutritionalRole(meal)),
                 QStringLiteral("fish_meal:dry:explicit_tab_dry:protein_bound_nutritional:category_protein_bearing"));
    }

    void dryFormulation()
    {
        const IngredientCatalog c = catalog();
        Recipe r = recipe({{"maize_flour", "", "dry", 400},
                           {"fish_meal", "", "dry", 300},
                           {"mystery_liquid", "", "liquid", 50},
                           {"fish_meal", "", "dry", std::numeric_limits<double>::quiet_NaN()},
                           {"maize_flour", "", "dry", -20},
                           {"ghost", "", "dry", 100}}); // found through its catalog index
        // The id ghost is not in the catalog, so only this index leads to mystery_powder. It is
        // set before RunCatalog is built from the recipe.
        r.items[5].ingredientIndex = 2;
        HybridResult result;
        sumPhysicalDryFormulation(result, r, RunCatalog(&c, r));
        // 400 + 300 + 100 = 800. The liquid is left out, and so are the lines with NaN and -20,
        // which would otherwise spoil or reduce the sum.
        QVN_COMPARE_NEAR(result.dryFormulationMass, 800.0, 1e-12);
        QVERIFY(!result.physicalStateUnresolved);
        QVERIFY(result.nutritionalRoleUnresolved); // the liquid and the indexed powder
        // The liquid has a key although its amount is not in the dry mass. The two skipped lines
        // name ingredients that are already listed.
        QCOMPARE(result.linePolicyKeys.size(), 4);
        QVERIFY(std::is_sorted(result.linePolicyKeys.cbegin(), result.linePolicyKeys.cend(), aminoKeyLess));
        QVERIFY(result.linePolicyKeys.first().startsWith(QStringLiteral("fish_meal:dry:")));
        QVERIFY(result.linePolicyKeys.last().startsWith(QStringLiteral("mystery_powder:dry:")));
    }

    void unresolvedStateAndNoCatalog_data()
    {
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<double>("grams");
        QTest::addColumn<bool>("unresolved");
        QTest::addRow("unknown ingredient, positive amount") << true << 10.0 << true;
        QTest::addRow("unknown ingredient, zero amount") << true << 0.0 << false;
        QTest::addRow("no catalog") << false << 10.0 << true;
    }
    void unresolvedStateAndNoCatalog()
    {
        QFETCH(bool, withCatalog);
        QFETCH(double, grams);
        QFETCH(bool, unresolved);
        const IngredientCatalog c = catalog();
        // Without a catalog the recipe names fish_meal, which the catalog does hold, so the
        // unresolved state can only come from the absent catalog.
        const Recipe r = recipe({{withCatalog ? "nowhere" : "fish_meal", "", "dry", grams}});
        HybridResult result;
        sumPhysicalDryFormulation(result, r, RunCatalog(withCatalog ? &c : nullptr, r));
        QCOMPARE(result.physicalStateUnresolved, unresolved);
        QCOMPARE(result.dryFormulationMass, 0.0);
        QVERIFY(result.linePolicyKeys.isEmpty());
    }

    void nutritionalProtein()
    {
        const IngredientCatalog c = catalog();
        const auto record = [](const char *id, double protein, EvidenceClass evidenceClass, bool excluded = false) {
            LineEvidence line;
            line.ingredientId = QString::fromLatin1(id);
            line.proteinMassGPerKg = protein;
            line.evidenceClass = evidenceClass;
            line.excludedFromProtein = excluded;
            return line;
        };
        const QList<LineEvidence> lines = {
            record("fish_meal", 100.0, EvidenceClass::Measured),
            record("fish_meal", 50.0, EvidenceClass::ComparableReference),
            record("not_in_catalog", 30.0, EvidenceClass::LegacyBucket), // counts: nothing says otherwise
            record("", 20.0, EvidenceClass::LiteratureEstimate),
            record("mystery_powder", 40.0, EvidenceClass::Measured), // unknown role is not nutritional
            record("fish_meal", 60.0, EvidenceClass::Measured, true),
            record("fish_meal", 1e-13, EvidenceClass::Measured),
        };
        // The recipe is empty because the evidence records carry their own ingredient ids.
        const Recipe r = recipe({});
        HybridResult result;
        sumNutritionalProtein(result, lines, RunCatalog(&c, r));
        // 100 + 50 + 30 + 20 = 200. The 40 of unknown role and the 60 marked as excluded are left
        // out.
        QVN_COMPARE_NEAR(result.nutritionalProteinMass, 200.0, 1e-12);
        // Only the measured 100 and the literature estimate of 20 count as direct; the comparable
        // reference and the legacy bucket do not.
        QVN_COMPARE_NEAR(result.directClassProteinMass, 120.0, 1e-12);
        QVN_COMPARE_NEAR(result.directProteinMass, 120.0, 1e-12);

        // Without a catalog every record with protein counts.
        HybridResult bare;
        sumNutritionalProtein(bare, lines, RunCatalog(nullptr, r));
        // The 40 from mystery_powder now count as well, since no role can be looked up. The
        // excluded 60 still do not, because that flag sits on the record itself.
        QVN_COMPARE_NEAR(bare.nutritionalProteinMass, 240.0, 1e-12);
    }
};

// Runs the tests on a core application without a GUI. The moc include that follows is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAminoGen31ProteinBasis)
#include "TestAminoGen31ProteinBasis.moc"
