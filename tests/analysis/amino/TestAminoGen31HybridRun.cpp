#include "analysis/amino/gen31/AminoGen31HybridRun.h"

#include "analysis/amino/AminoFixtures.h"
#include "analysis/results/AminoLimitingResult.h"
#include "analysis/amino/gen31/AminoGen31Fingerprint.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/ReferenceCodes.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QRegularExpression>
#include <QtTest>

#include <limits>

using namespace AminoGen31;
using AminoFixtures::configWith;
using AminoFixtures::recipe;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Ingredient material(const char *id, const char *category, double protein, const char *tab = "dry",
                    const char *unit = "g")
{
    Ingredient i = AminoFixtures::ingredient(QString::fromLatin1(id), QString::fromLatin1(id),
                                             QString::fromLatin1(category), protein);
    i.form = knownRecipeLineType(QString::fromLatin1(tab));
    i.unit = QString::fromLatin1(unit);
    return i;
}

/** Every group exactly at the reference pattern: each of its groups has ratio 1. */
void setBalancedProfile(Ingredient &i)
{
    AminoFixtures::setProfile(i, {7.0, 2.1, 2.1, 4.2, 1.1, 6.0, 8.0, 4.4, 5.2, 4.75, 4.75, 2.5},
                              QStringLiteral("measured"));
}

/**
 * balanced_meal and lysine_poor_meal: measured, 50 % protein; lysine_poor_meal
 * has lysine at 0.5, threonine at 0.7, valine and histidine at 0.8 of the
 * reference. plain_protein: 50 % protein without amino values. maize_flour: no
 * protein. copied_meal: user-added, borrows balanced_meal's profile by reference.
 * mystery_liquid and mystery_powder: unknown nutritional role. bad_meal: amino
 * and protein values that the tests spoil.
 */
IngredientCatalog catalog()
{
    Ingredient balanced = material("balanced_meal", "Marine Protein", 50);
    setBalancedProfile(balanced);
    Ingredient poor = material("lysine_poor_meal", "Marine Protein", 50);
    AminoFixtures::setProfile(poor, {3.5, 2.1, 2.1, 2.94, 1.1, 6.0, 8.0, 4.4, 4.16, 4.75, 4.75, 2.0},
                              QStringLiteral("measured"));
    Ingredient copied = material("copied_meal", "Marine Protein", 50);
    copied.userAdded = true;
    copied.hasReferenceAssignment = true;
    copied.referenceAssignment.referenceIngredientId = QStringLiteral("balanced_meal");
    copied.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    copied.referenceAssignment.policy.useAminoProfile = true;
    Ingredient bad = material("bad_meal", "Marine Protein", 50);
    setBalancedProfile(bad);
    return {balanced,
            poor,
            material("plain_protein", "Plant Protein", 50),
            material("maize_flour", "Flour", 0),
            copied,
            material("mystery_liquid", "Liquid Attractor", 5, "liquid", "ml"),
            material("mystery_powder", "Additive", 20),
            bad};
}

constexpr int kBadMeal = 7;

HybridResult run(const Recipe &r, const IngredientCatalog &c, const Thresholds *thresholds = nullptr)
{
    return runHybridModel(r, {}, configWith(&c), nullptr, thresholds);
}

AminoLimitingResult authoritative(std::initializer_list<const char *> names, double coverage = 0.0)
{
    AminoLimitingResult result;
    result.valid = true;
    result.coverage = coverage;
    for (const char *name : names) {
        LimitingAminoGroup group;
        group.name = QString::fromLatin1(name);
        result.limitingGroups.append(group);
    }
    return result;
}

bool isDigest(const QString &fingerprint)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{40}$"));
    return hex.match(fingerprint).hasMatch();
}

} // namespace

/** The hybrid run end to end: input checks, eligibility, unknown roles, ranking and its fingerprint. */
class TestAminoGen31HybridRun : public QObject
{
    Q_OBJECT

private slots:
    void emptyRecipe()
    {
        const IngredientCatalog c = catalog();
        const HybridResult r = run(recipe({}), c);
        QVERIFY(!r.rejected);
        QCOMPARE(r.dryFormulationMass, 0.0);
        QCOMPARE(r.eligibility, Eligibility::NotApplicableNoNutritionalProtein);
        QCOMPARE(r.groups.size(), kGroupCount);
        QVERIFY(r.limitingGroupIds.isEmpty());
        QVERIFY(!r.rankingAvailable);
        QVERIFY(isDigest(r.fingerprint));
    }

    void inputCheck_data()
    {
        QTest::addColumn<int>("acid");
        QTest::addColumn<double>("aminoValue");
        QTest::addColumn<double>("protein");
        QTest::addColumn<QString>("code");

        QTest::addRow("amino -1 is unknown") << 3 << -1.0 << 50.0 << QString();
        QTest::addRow("amino -1 within 1e-12") << 3 << -1.0 - 5e-13 << 50.0 << QString();
        QTest::addRow("amino -1.5") << 3 << -1.5 << 50.0 << "negative_quantitative_amino_value";
        QTest::addRow("amino NaN") << 11 << kNaN << 50.0 << "non_finite_amino_value";
        QTest::addRow("amino infinite") << 0 << kInf << 50.0 << "non_finite_amino_value";
        QTest::addRow("protein -1 is unknown") << 0 << 7.0 << -1.0 << QString();
        QTest::addRow("protein -5") << 0 << 7.0 << -5.0 << "negative_quantitative_protein_value";
        QTest::addRow("protein NaN") << 0 << 7.0 << kNaN << "non_finite_protein_value";
        QTest::addRow("amino error before protein error") << 5 << kNaN << -5.0 << "non_finite_amino_value";
        QTest::addRow("negative amino before NaN protein") << 5 << -2.0 << kNaN
                                                           << "negative_quantitative_amino_value";
    }
    void inputCheck()
    {
        QFETCH(int, acid);
        QFETCH(double, aminoValue);
        QFETCH(double, protein);
        QFETCH(QString, code);
        IngredientCatalog c = catalog();
        c[kBadMeal].aminoProfile[std::size_t(acid)] = aminoValue;
        c[kBadMeal].protein.set(protein);
        const HybridResult r = run(recipe({{"balanced_meal", "", "dry", 300}, {"bad_meal", "", "dry", 100}}), c);
        QCOMPARE(r.rejectionCode, code);
        QCOMPARE(r.rejected, !code.isEmpty());
        if (code.isEmpty()) {
            QCOMPARE(r.groups.size(), kGroupCount);
            QVERIFY(isDigest(r.fingerprint));
            return;
        }
        QCOMPARE(r.fingerprint, QStringLiteral("rejected:") + code);
        QCOMPARE(r.eligibility, Eligibility::UnknownNoEligibleGroups);
        QVERIFY(r.groups.isEmpty());
        QCOMPARE(r.dryFormulationMass, 0.0);
        QVERIFY(r.linePolicyKeys.isEmpty());
    }

    void firstBadLineWins()
    {
        IngredientCatalog c = catalog();
        c[kBadMeal].protein.set(-5.0);
        c[1].aminoProfile[0] = kNaN; // lysine_poor_meal, on the later line
        const HybridResult r = run(recipe({{"bad_meal", "", "dry", 100}, {"lysine_poor_meal", "", "dry", 100}}), c);
        QCOMPARE(r.rejectionCode, QStringLiteral("negative_quantitative_protein_value"));
    }

    void inputCheckFindsIngredientsByIdOnly_data()
    {
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<bool>("rejected");
        QTest::addRow("id not in the catalog") << "ghost_meal" << false;
        QTest::addRow("empty id") << "" << true;
    }
    void inputCheckFindsIngredientsByIdOnly()
    {
        QFETCH(QString, lineId);
        QFETCH(bool, rejected);
        IngredientCatalog c = catalog();
        c[kBadMeal].aminoProfile[0] = -1.5;
        Recipe r = recipe({{"balanced_meal", "", "dry", 300}, {"", "", "dry", 100}});
        r.items[1].ingredientId = lineId;
        r.items[1].ingredientIndex = kBadMeal;
        const HybridResult result = run(r, c);
        QCOMPARE(result.rejected, rejected);
        if (!rejected) // the index still finds the line's dry mass
            QVN_COMPARE_NEAR(result.dryFormulationMass, 400.0, 1e-12);
    }

    void badProteinBasisRejects()
    {
        const IngredientCatalog c = catalog();
        const HybridResult r = run(recipe({{"balanced_meal", "", "dry", kInf}, {"maize_flour", "", "dry", 500}}), c);
        QVERIFY(r.rejected);
        QCOMPARE(r.rejectionCode, QStringLiteral("non_finite_or_negative_protein_mass"));
        QCOMPARE(r.fingerprint, QStringLiteral("rejected:non_finite_or_negative_protein_mass"));
        QCOMPARE(r.eligibility, Eligibility::UnknownNoEligibleGroups);
        QVERIFY(r.groups.isEmpty());
        QVN_COMPARE_NEAR(r.dryFormulationMass, 500.0, 1e-12); // what was computed stays
    }

    void withoutCatalog()
    {
        const Recipe r = recipe({{"balanced_meal", "", "dry", 300}});
        const HybridResult result = runHybridModel(r, {}, InsightConfig());
        QVERIFY(!result.rejected);
        QVERIFY(result.physicalStateUnresolved);
        QCOMPARE(result.eligibility, Eligibility::InsufficientEvidence);
        QCOMPARE(result.groups.size(), kGroupCount);
        QVERIFY(result.linePolicyKeys.isEmpty());
        QCOMPARE(result.proteinUpperBoundGPerKg.value_or(-1.0), result.proteinLowerBoundGPerKg);
    }

    void eligibility_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<int>("eligibility");
        QTest::addColumn<double>("proteinPerKgDry");
        QTest::addColumn<double>("directShare");

        // 50 % protein meals over a protein-free flour, 1000 g/kg dry in all.
        QTest::addRow("34.9 g/kg dry") << recipe({{"balanced_meal", "", "dry", 69.8}, {"maize_flour", "", "dry", 930.2}})
                                       << int(Eligibility::NotApplicableLowProtein) << 34.9 << 1.0;
        QTest::addRow("35.0 g/kg dry") << recipe({{"balanced_meal", "", "dry", 70}, {"maize_flour", "", "dry", 930}})
                                       << int(Eligibility::Eligible) << 35.0 << 1.0;
        QTest::addRow("share 0.29, 19 g/kg direct")
            << recipe({{"balanced_meal", "", "dry", 38}, {"plain_protein", "", "dry", 93}, {"maize_flour", "", "dry", 869}})
            << int(Eligibility::InsufficientEvidence) << 65.5 << 19.0 / 65.5;
        // Past the evidence rule, a direct coverage of 0.29 leaves no group to rank.
        QTest::addRow("share 0.29, 20 g/kg direct")
            << recipe({{"balanced_meal", "", "dry", 40}, {"plain_protein", "", "dry", 98}, {"maize_flour", "", "dry", 862}})
            << int(Eligibility::UnknownNoEligibleGroups) << 69.0 << 20.0 / 69.0;
        QTest::addRow("share 0.30, 15 g/kg direct")
            << recipe({{"balanced_meal", "", "dry", 30}, {"plain_protein", "", "dry", 70}, {"maize_flour", "", "dry", 900}})
            << int(Eligibility::UnknownNoEligibleGroups) << 50.0 << 0.3;
        QTest::addRow("no protein") << recipe({{"maize_flour", "", "dry", 1000}})
                                    << int(Eligibility::NotApplicableNoNutritionalProtein) << 0.0 << 0.0;
        QTest::addRow("material unknown role")
            << recipe({{"balanced_meal", "", "dry", 200}, {"maize_flour", "", "dry", 800}, {"mystery_liquid", "", "liquid", 3}})
            << int(Eligibility::UnknownDueToUnresolvedNutritionalRoles) << 100.0 << 1.0;
        QTest::addRow("line without ingredient")
            << recipe({{"balanced_meal", "", "dry", 200}, {"ghost", "", "dry", 5}})
            << int(Eligibility::InsufficientEvidence) << 500.0 << 1.0;
    }
    void eligibility()
    {
        QFETCH(Recipe, recipe);
        QFETCH(int, eligibility);
        QFETCH(double, proteinPerKgDry);
        QFETCH(double, directShare);
        const IngredientCatalog c = catalog();
        const HybridResult r = run(recipe, c);
        QVERIFY(!r.rejected);
        QCOMPARE(eligibilityId(int(r.eligibility)), eligibilityId(eligibility));
        QVN_COMPARE_NEAR(r.proteinGPerKgDry, proteinPerKgDry, 1e-9);
        QVN_COMPARE_NEAR(r.directEvidenceShare01, directShare, 1e-12);
        QCOMPARE(r.groups.size(), kGroupCount);
        if (r.eligibility != Eligibility::Eligible)
            QVERIFY(r.limitingGroupIds.isEmpty());
    }

    void unknownRoleFiguresReachTheResult()
    {
        const IngredientCatalog c = catalog();
        const HybridResult r = run(
            recipe({{"balanced_meal", "", "dry", 200}, {"maize_flour", "", "dry", 800}, {"mystery_liquid", "", "liquid", 3}}),
            c);
        QVERIFY(r.unknownRoleMaterial);
        QCOMPARE(r.unknownRoleRisk, UnknownRoleRisk::MaterialUnresolvedMassBasis);
        QVERIFY(r.nutritionalRoleUnresolved);
        QVERIFY(!r.physicalStateUnresolved);
        QVN_COMPARE_NEAR(r.dryFormulationMass, 1000.0, 1e-12);
        QVN_COMPARE_NEAR(r.unknownRoleLiquidVolume, 3.0, 1e-12);
        const DisplayDiagnostic d = shadowDiagnostic(authoritative({"Lysine"}), r);
        QVERIFY(d.unresolvedRolesMaterial);
        QVERIFY(d.experimentalWithheld);
        QVERIFY(d.notes.contains(DisplayNote::UnresolvedRolesWithheld));
    }

    void limitingGroupsOfALysinePoorMeal()
    {
        const IngredientCatalog c = catalog();
        const HybridResult r = run(recipe({{"lysine_poor_meal", "", "dry", 400}, {"maize_flour", "", "dry", 600}}), c);
        QCOMPARE(r.eligibility, Eligibility::Eligible);
        // Valine ties histidine at 0.8 and loses on its id; it stays ranked without a place.
        QCOMPARE(r.limitingGroupIds,
                 (QStringList{QStringLiteral("lysine"), QStringLiteral("threonine"), QStringLiteral("histidine")}));
        QVERIFY(r.rankingAvailable);
        QVN_COMPARE_NEAR(r.groups.at(0).ratioToReference.value_or(-1), 0.5, 1e-12);
        QCOMPARE(r.groups.at(7).rankingState, RankingState::Ranked);
        QCOMPARE(r.groups.at(7).limitingRank, 0);
        QCOMPARE(r.groups.at(0).evidenceIndication, EvidenceIndication::MeasuredSupported);
        QCOMPARE(r.groups.at(0).completeness, Completeness::FullPrimary);
        QCOMPARE(r.groups.at(4).rankingState, RankingState::EligibleNotMateriallyLimiting);
        QVERIFY(r.fingerprint.size() == 40 && !runFingerprintText(r).endsWith(QLatin1Char('|')));
        QVERIFY(runFingerprintText(r).endsWith(QStringLiteral("|lysine,threonine,histidine")));
    }

    void comparableReferenceIsNeverRanked()
    {
        const IngredientCatalog c = catalog();
        const HybridResult r = run(recipe({{"lysine_poor_meal", "", "dry", 200}, {"copied_meal", "", "dry", 200}}), c);
        QVERIFY(!r.rejected);
        QVN_COMPARE_NEAR(r.comparableReferenceShare01, 0.5, 1e-12);
        QVN_COMPARE_NEAR(r.directEvidenceShare01, 0.5, 1e-12); // eligible before the groups are ranked
        for (const GroupResult &group : r.groups) {
            QCOMPARE(group.completeness, Completeness::FullComparableCompleted);
            QCOMPARE(group.rankingState, RankingState::IneligibleComparablePolicy);
        }
        QCOMPARE(r.eligibility, Eligibility::UnknownNoEligibleGroups);
        QVERIFY(r.limitingGroupIds.isEmpty());
    }

    void sameInputsSameResult()
    {
        const IngredientCatalog c = catalog();
        const Recipe r = recipe({{"lysine_poor_meal", "", "dry", 300},
                                 {"balanced_meal", "", "dry", 100},
                                 {"mystery_powder", "", "dry", 10},
                                 {"maize_flour", "", "dry", 590}});
        const HybridResult first = run(r, c);
        const HybridResult second = run(r, c);
        QVERIFY(isDigest(first.fingerprint));
        QCOMPARE(second.fingerprint, first.fingerprint);
        QCOMPARE(runFingerprintText(second), runFingerprintText(first));
        QCOMPARE(second.limitingGroupIds, first.limitingGroupIds);
        QCOMPARE(second.linePolicyKeys, first.linePolicyKeys);

        // The line order of the recipe does not matter apart from the unknown-role lines.
        Recipe reordered = r;
        std::swap(reordered.items[0], reordered.items[3]);
        std::swap(reordered.items[1], reordered.items[0]);
        QCOMPARE(run(reordered, c).fingerprint, first.fingerprint);
    }

    void fingerprintFollowsUnknownRoleLineOrder()
    {
        IngredientCatalog c = catalog();
        Ingredient other = c.at(6);
        other.id = QStringLiteral("other_powder");
        c.append(other);
        const Recipe r = recipe({{"balanced_meal", "", "dry", 400},
                                 {"mystery_powder", "", "dry", 5},
                                 {"other_powder", "", "dry", 5}});
        Recipe swapped = r;
        std::swap(swapped.items[1], swapped.items[2]);
        const HybridResult a = run(r, c);
        const HybridResult b = run(swapped, c);
        QCOMPARE(a.unknownRoleIngredientIds, b.unknownRoleIngredientIds);
        QCOMPARE(a.eligibility, b.eligibility);
        QVERIFY(a.fingerprint != b.fingerprint);
    }

    void fingerprintIgnoresTheCallersThresholds()
    {
        const IngredientCatalog c = catalog();
        const Recipe r = recipe({{"lysine_poor_meal", "", "dry", 400}, {"maize_flour", "", "dry", 600}});
        Thresholds lower;
        lower.lowProteinFloorGPerKgDry = 30.0;
        lower.directProteinFloorGPerKgDry = 10.0;
        lower.rankingTieTolerance = 1e-10;
        const HybridResult tuned = run(r, c, &lower);
        const HybridResult plain = run(r, c);
        QCOMPARE(tuned.limitingGroupIds, plain.limitingGroupIds);
        QCOMPARE(tuned.fingerprint, plain.fingerprint);
    }

    void fingerprintWithoutLimitingGroupsEndsWithSeparator()
    {
        const IngredientCatalog c = catalog();
        const HybridResult r = run(recipe({{"balanced_meal", "", "dry", 400}, {"maize_flour", "", "dry", 600}}), c);
        QCOMPARE(r.eligibility, Eligibility::Eligible);
        QVERIFY(r.limitingGroupIds.isEmpty());
        const QString text = runFingerprintText(r);
        QVERIFY(text.endsWith(QLatin1Char('|')));
        QVERIFY(text.startsWith(QStringLiteral("amino_hybrid_core_gen31_4.12d_shadow_v6|")));
        QVERIFY(text.contains(QStringLiteral("|eligible|phys_resolved|role_resolved|")));
        QVERIFY(text.contains(QStringLiteral("|primary_only|prod_auth_false|")));
    }

    void fallbackModeOfTheDeclarations()
    {
        const IngredientCatalog c = catalog();
        const Recipe r = recipe({{"lysine_poor_meal", "", "dry", 400}, {"maize_flour", "", "dry", 600}});
        FallbackDeclarationMap declarations;
        declarations.insert(QStringLiteral("a_none"), FallbackDeclaration{});
        FallbackDeclaration comparable;
        comparable.mode = FallbackMode::Comparable;
        declarations.insert(QStringLiteral("b_comparable"), comparable);
        FallbackDeclaration estimate;
        estimate.mode = FallbackMode::Estimate;
        declarations.insert(QStringLiteral("c_estimate"), estimate);
        const HybridResult result = runHybridModel(r, {}, configWith(&c), &declarations);
        QCOMPARE(result.fallbackMode, qint32(FallbackMode::Comparable));
        QVERIFY(!result.primaryOnly);
        QCOMPARE(result.groups.at(0).completeness, Completeness::FullMixedPrimary);

        const FallbackDeclarationMap empty;
        const HybridResult none = runHybridModel(r, {}, configWith(&c), &empty);
        QCOMPARE(none.fallbackMode, 0);
        QVERIFY(none.primaryOnly);
    }

    void diagnosticForRecipe()
    {
        const IngredientCatalog c = catalog();
        const Recipe r = recipe({{"lysine_poor_meal", "", "dry", 400}, {"maize_flour", "", "dry", 600}});
        const DisplayDiagnostic d =
            shadowDiagnosticForRecipe(authoritative({"Lysine", "methionine_cystine"}), r, {}, configWith(&c));
        QCOMPARE(d.state, 0);
        QCOMPARE(d.experimentalLimitingGroups, (QList<qint32>{0, 2, 9}));
        QCOMPARE(d.sharedLimitingGroups, QList<qint32>{0});
        QCOMPARE(d.currentOnlyGroups, QList<qint32>{1});
        QCOMPARE(d.experimentalOnlyGroups, (QList<qint32>{2, 9}));
        QCOMPARE(d.fingerprint, run(r, c).fingerprint);

        IngredientCatalog spoiled = c;
        spoiled[1].aminoProfile[0] = -1.5;
        const DisplayDiagnostic rejected =
            shadowDiagnosticForRecipe(authoritative({"Lysine"}), r, {}, configWith(&spoiled));
        QCOMPARE(rejected.state, 2);
        QCOMPARE(rejected.fingerprint, QStringLiteral("rejected:negative_quantitative_amino_value"));
    }

    void runCatalogMatchesTheLineLookups()
    {
        IngredientCatalog c = catalog();
        c.append(c.at(0)); // a second row with balanced_meal's id: the first one wins
        Recipe r = recipe({{"balanced_meal", "", "dry", 1}, {"ghost", "", "dry", 1}, {"", "", "dry", 1},
                           {"", "", "dry", 1}, {"ghost", "", "dry", 1}});
        r.items[1].ingredientIndex = 2;
        r.items[2].ingredientIndex = 3;
        r.items[3].ingredientIndex = 99;
        const RunCatalog prepared(&c, r);
        for (int i = 0; i < r.items.size(); ++i) {
            QCOMPARE(prepared.lineIngredient(i), lineCatalogIngredient(&c, r.items.at(i)));
            QCOMPARE(prepared.lineIngredientByIdOnly(i), lineIngredientById(&c, r.items.at(i)));
        }
        QCOMPARE(prepared.lineIngredient(0), &c.at(0));
        QCOMPARE(prepared.lineIngredient(1), &c.at(2));
        QCOMPARE(prepared.lineIngredientByIdOnly(1), nullptr);
        QCOMPARE(prepared.lineIngredientByIdOnly(2), &c.at(3));
        QCOMPARE(prepared.lineIngredient(3), nullptr);
        QCOMPARE(prepared.firstWithId(QString()), nullptr);
        QCOMPARE(lineCatalogIngredient(nullptr, r.items.at(0)), nullptr);
        QVERIFY(!RunCatalog(nullptr, r).hasCatalog());
        QCOMPARE(RunCatalog(nullptr, r).lineIngredient(2), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestAminoGen31HybridRun)
#include "TestAminoGen31HybridRun.moc"
