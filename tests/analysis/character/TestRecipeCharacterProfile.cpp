/*
 * Runs small recipes through RecipeCharacter::computeProfile and checks the resulting profile:
 * availability, dominant lanes, coverage, issues, sort order and the three verdicts. The catalog
 * lookup is built once in initTestCase and shared by the tests that use the fixture catalog; the
 * tests of an absent lookup and of usage ranges bring their own. The last three tests skip recipes
 * and call clarityOf, complexityOf and confidenceOf directly on hand-built group summaries, which
 * lets them probe exact limits. Table-driven tests take their rows from the function of the same
 * name ending in _data.
 */
#include "CharacterFixture.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterProfile.h"
#include "platform/InstallDataPath.h"
#include "support/Builders.h"

#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

namespace Lane = CharacterLane;
using TestSupport::recipeLine;

// The id doubles as the display name. An empty id gives a line without an ingredient reference,
// which the profile reports under "missing_id".
RecipeLine dry(const QString &id, double grams)
{
    return recipeLine(id, grams, QStringLiteral("dry"), id);
}

// The TestSupport:: qualifier in the body matters: without it the call would find this function
// first and recurse.
Recipe recipeOf(const QList<RecipeLine> &lines)
{
    Recipe recipe = TestSupport::recipeOf(lines);
    recipe.name = QStringLiteral("Character test");
    return recipe;
}

// Returns the first match, or nullptr if that ingredient has no entry in the lane, so callers
// verify the pointer before using it. The pointer refers into p.contributions and is valid only
// while the profile lives; don't pass a temporary.
const CharacterContribution *findContribution(const RecipeCharacterProfile &p, const QString &id, int lane)
{
    for (const CharacterContribution &c : p.contributions) {
        if (c.ingredientId == id && c.lane == lane)
            return &c;
    }
    return nullptr;
}

// Derived entries are skipped, so asking for the derived marine lane gives 0.0, the same result as
// for an absent lane. That keeps sums over real lanes free of double counting.
double shareOf(const CharacterGroupSummary &summary, int lane)
{
    for (const CharacterLaneShare &s : summary.laneShares) {
        if (s.lane == lane && !s.derived)
            return s.share01;
    }
    return 0.0;
}

// Fills in laneShares alone; dominance, state and level counts keep their defaults, and a test
// that needs them sets them afterwards. The derived marine entry goes last, the position
// computeProfile gives it in marineFamilyIsDerived.
CharacterGroupSummary sharesOf(std::initializer_list<std::pair<int, double>> lanes, bool derivedMarine = false)
{
    CharacterGroupSummary summary;
    for (const auto &[lane, share] : lanes)
        summary.laneShares << CharacterLaneShare{lane, CharacterRole::None, share, false};
    if (derivedMarine)
        summary.laneShares << CharacterLaneShare{Lane::Marine, CharacterRole::None, 0.5, true};
    return summary;
}

} // namespace

// Lets the summary travel through a QVariant, which addColumn and QFETCH use in the complexity
// test. The macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(CharacterGroupSummary)

class TestRecipeCharacterProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot with its _data slot by name alone, so both must be renamed together or
    // the test loses its rows.
    void emptyRecipe_data();
    void emptyRecipe();
    void withoutCatalogEveryLineIsUnknown_data();
    void withoutCatalogEveryLineIsUnknown();
    void sensoryStrengthFromUsageRange_data();
    void sensoryStrengthFromUsageRange();
    void equalBasesAreMixed();
    void clearFishmealProfile();
    void cerealAndBinderAreATechnicalNeutralBase();
    void marineFamilyIsDerived();
    void functionalTieNamesTheFirstLane();
    void issuesAndContributionsAreSorted();
    void mixedMeasures_data();
    void mixedMeasures();
    void waterIsAWord_data();
    void waterIsAWord();
    void clarity_data();
    void clarity();
    void complexity_data();
    void complexity();
    void confidence_data();
    void confidence();

private:
    // Set by initTestCase and only read afterwards, so the tests don't depend on the order they
    // run in.
    CatalogIngredientLookup m_lookup;
};

void TestRecipeCharacterProfile::initTestCase()
{
    // Comes before the categories are loaded, so that an install path looked up from here on leads
    // to the build's data directory.
    setInstallDataDirOverride(TestPaths::buildDataDir());
    CharacterFixture::loadShippedCategories();
    const IngredientCatalog catalog = CharacterFixture::characterCatalog();
    // The catalog is a local that ends with this function while m_lookup lives on, so the lookup
    // must not point back into it.
    m_lookup = RecipeCharacter::buildCatalogLookup(&catalog);
    // A failure here makes Qt Test skip all the test functions, rather than letting each fail on a
    // null lookup.
    QVERIFY(m_lookup);
}

void TestRecipeCharacterProfile::emptyRecipe_data()
{
    QTest::addColumn<double>("grams");
    QTest::addRow("zero") << 0.0;
    QTest::addRow("negative") << -50.0;
    // NaN compares false with everything, so a plain "mass <= 0" test would let it through; the
    // mass check has to catch it as well.
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestRecipeCharacterProfile::emptyRecipe()
{
    QFETCH(double, grams);
    // One line has a catalog id and one has none, yet the issue list must hold exactly one entry.
    // Without usable mass the lines aren't judged singly, so neither an unknown ingredient nor a
    // contribution is reported.
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_fishmeal"), grams), dry(QString(), grams)});
    const RecipeCharacterProfile p =
        RecipeCharacter::computeProfile(recipe, m_lookup, RecipeCharacterCacheKey{"r1", "v1", "fp", "cf"});
    QCOMPARE(p.issues, QStringList{QStringLiteral("empty_recipe_mass")});
    QCOMPARE(p.availability, int(CharacterAvailability::Unknown));
    QCOMPARE(p.clarity, int(CharacterClarity::Insufficient));
    QCOMPARE(p.complexity, int(CharacterComplexity::Unknown));
    QCOMPARE(p.confidence, int(CharacterConfidence::Insufficient));
    // QCOMPARE on doubles allows a relative error, which shrinks to nothing around zero, so these
    // three checks demand exactly 0.0.
    QCOMPARE(p.clarityScore01, 0.0);
    QCOMPARE(p.complexityScore01, 0.0);
    QCOMPARE(p.confidenceScore01, 0.0);
    QVERIFY(p.contributions.isEmpty());
    QCOMPARE(p.base.state, int(CharacterGroupState::NoEvidence));
    QCOMPARE(p.sensory.state, int(CharacterGroupState::NoEvidence));
    QCOMPARE(p.functional.state, int(CharacterGroupState::NoEvidence));
    // The identifying parts of the key are filled in even when there is nothing to compute, so an
    // empty profile can still be matched to its recipe and version.
    QCOMPARE(p.recipeKey, QStringLiteral("r1"));
    QCOMPARE(p.versionKey, QStringLiteral("v1"));
    QCOMPARE(p.recipeFingerprint, QStringLiteral("fp"));
}

void TestRecipeCharacterProfile::withoutCatalogEveryLineIsUnknown_data()
{
    QTest::addColumn<bool>("emptyLookup");
    QTest::addRow("no lookup") << false;
    QTest::addRow("empty lookup") << true;
}

void TestRecipeCharacterProfile::withoutCatalogEveryLineIsUnknown()
{
    QFETCH(bool, emptyLookup);
    // Covers a null shared pointer as well as a valid pointer to an index without entries; both
    // must lead to the same profile.
    const CatalogIngredientLookup lookup =
        emptyLookup ? std::make_shared<const CatalogIngredientIndex>() : CatalogIngredientLookup();
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_fishmeal"), 600), dry(QString(), 400)});
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, lookup, {});

    // Both lines are unresolved, so (600 + 400) / 1000 = 1.0 of the mass is unknown.
    QCOMPARE(p.unknownShare01, 1.0);
    QCOMPARE(p.baseCoverage01, 0.0);
    QCOMPARE(p.availability, int(CharacterAvailability::Unknown));
    QCOMPARE(p.confidence, int(CharacterConfidence::Insufficient));
    QVERIFY2(p.issues.contains(QStringLiteral("insufficient_character_coverage"))
                 && p.issues.contains(QStringLiteral("unknown_ingredient")),
             qPrintable(p.issues.join(QLatin1Char(','))));
    QVERIFY(std::is_sorted(p.issues.cbegin(), p.issues.cend()));

    // A line without an id gets the placeholder "missing_id" and its own provenance. It keeps its
    // 400 g for display but contributes 0.0, so unknown mass never counts as evidence for a base.
    const CharacterContribution *noId = findContribution(p, QStringLiteral("missing_id"), Lane::BaseUnknown);
    QVERIFY(noId);
    QCOMPARE(noId->contribution01, 0.0);
    QCOMPARE(noId->grams, 400.0);
    QCOMPARE(noId->provenance, QStringLiteral("missing_ingredient_id"));
    // An id that the lookup can't resolve stays visible under its own name instead of the
    // placeholder, so the user can tell which ingredient is meant.
    const CharacterContribution *unresolved = findContribution(p, QStringLiteral("test_fishmeal"), Lane::BaseUnknown);
    QVERIFY(unresolved);
    QCOMPARE(unresolved->contribution01, 0.0);
    QCOMPARE(p.base.state, int(CharacterGroupState::NoEvidence));
}

void TestRecipeCharacterProfile::sensoryStrengthFromUsageRange_data()
{
    QTest::addColumn<double>("minimum"); // < 0: absent
    QTest::addColumn<double>("maximum"); // < 0: absent
    QTest::addColumn<double>("strength"); // before the assignment's weight of 0.55
    QTest::addColumn<bool>("missingRange");
    // The dose of 10 g counts as 1 percent although it is the only line, so the percentage isn't
    // taken of the recipe's own mass. Strength is dose over maximum: 1 / 2 = 0.5. Values are
    // written as -1.0 rather than -1 because Qt Test requires the streamed type to match the
    // column's type.
    QTest::addRow("1 percent of a 2 percent maximum") << -1.0 << 2.0 << 0.5 << false;
    QTest::addRow("minimum below the maximum") << 1.0 << 2.0 << 0.5 << false;
    // The larger of the two bounds is the divisor, so swapped bounds still work: 1 / 4 = 0.25.
    QTest::addRow("minimum above the maximum") << 4.0 << 2.0 << 0.25 << false;
    // 1 / 0.5 would be 2, and the strength is capped at 1.0.
    QTest::addRow("beyond the maximum") << -1.0 << 0.5 << 1.0 << false;
    // A minimum alone isn't enough to scale by. The strength falls back to 0.35 and the missing
    // range is reported.
    QTest::addRow("no maximum") << 0.5 << -1.0 << 0.35 << true;
    // A maximum of zero is treated like an absent one, which also avoids dividing by zero.
    QTest::addRow("zero maximum") << -1.0 << 0.0 << 0.35 << true;
}

void TestRecipeCharacterProfile::sensoryStrengthFromUsageRange()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, strength);
    QFETCH(bool, missingRange);

    // A plain oil: full sensory participation, not a sensory additive, one sensory lane ("oily", weight 0.55).
    Ingredient oil = CharacterFixture::row(QStringLiteral("test_oil"), QStringLiteral("OIL"));
    // Only a negative value leaves the field unset. Zero is set, so the "zero maximum" row reaches
    // the calculation as a present but unusable bound.
    if (minimum >= 0)
        oil.usageMin.set(minimum);
    if (maximum >= 0)
        oil.usageMax.set(maximum);
    // Each row needs its own usage range, so it builds a one-ingredient catalog instead of using
    // m_lookup.
    const IngredientCatalog catalog{oil};
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(
        recipeOf({dry(QStringLiteral("test_oil"), 10.0)}), RecipeCharacter::buildCatalogLookup(&catalog), {});

    const CharacterContribution *c = findContribution(p, QStringLiteral("test_oil"), Lane::Oily);
    QVERIFY(c);
    // The lane weight multiplies the strength: the first row expects 0.5 × 0.55 = 0.275, the
    // fallback rows 0.35 × 0.55 = 0.1925.
    QVERIFY2(qAbs(c->contribution01 - strength * 0.55) < 1e-6,
             qPrintable(QStringLiteral("got %1, expected %2").arg(c->contribution01).arg(strength * 0.55)));
    // The issue must show both on the contribution that caused it and on the whole profile, and
    // must be absent from both when a usable maximum exists.
    QCOMPARE(c->issues.contains(QStringLiteral("missing_sensory_usage_range")), missingRange);
    QCOMPARE(p.issues.contains(QStringLiteral("missing_sensory_usage_range")), missingRange);
    // The unit follows the kind of the recipe line, not the ingredient: an oil entered as "dry" is
    // measured in grams.
    QCOMPARE(c->unit, QStringLiteral("g"));
}

void TestRecipeCharacterProfile::equalBasesAreMixed()
{
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_fishmeal"), 500), dry(QStringLiteral("test_birdfood"), 500)});
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, m_lookup, {});
    QCOMPARE(p.base.state, int(CharacterGroupState::Tie));
    QVERIFY(p.base.issues.contains(QStringLiteral("dominance_tie")));
    // The tie stays in the base group's own list. On the profile it is expressed by the Mixed
    // availability instead of by an issue.
    QVERIFY(!p.issues.contains(QStringLiteral("dominance_tie")));
    QCOMPARE(p.availability, int(CharacterAvailability::Mixed));
    QCOMPARE(p.primary.availability, int(CharacterAvailability::Mixed));
    QCOMPARE(p.clarity, int(CharacterClarity::Mixed));
    QCOMPARE(p.clarityScore01, 0.40);
}

void TestRecipeCharacterProfile::clearFishmealProfile()
{
    Recipe recipe = recipeOf({dry(QStringLiteral("test_fishmeal"), 600), dry(QStringLiteral("test_semolina"), 400)});
    recipe.baitType = BaitType::Boilie;
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, m_lookup, {});

    // The bait type is carried over from the recipe unchanged.
    QCOMPARE(p.baitType, BaitType::Boilie);
    QCOMPARE(p.availability, int(CharacterAvailability::Available));
    QVERIFY(p.primary.hasBaseLane);
    QCOMPARE(p.primary.baseLane, int(Lane::Fishmeal));
    QVERIFY(p.primary.hasSensoryLane);
    QCOMPARE(p.primary.sensoryLane, int(Lane::MarineSignal));
    // Semolina's structural base dominates the functional group; the fishmeal's food base supports it and names it.
    QCOMPARE(p.functional.dominantLane, int(Lane::StructuralBase));
    QCOMPARE(p.primary.functionalLane, int(Lane::NaturalFoodBase));
    // 600 g fishmeal at 1.0 and 400 g semolina at 0.85 of a 1000 g food mass.
    QVERIFY2(qAbs(p.baseCoverage01 - 0.94) < 1e-9, qPrintable(QString::number(p.baseCoverage01)));
    QVERIFY2(qAbs(p.functionalCoverage01 - 0.4) < 1e-9, qPrintable(QString::number(p.functionalCoverage01)));
    QVERIFY2(qAbs(p.sensoryCoverage01 - 0.21) < 1e-9, qPrintable(QString::number(p.sensoryCoverage01)));
    QCOMPARE(p.clarity, int(CharacterClarity::Clear));
    QCOMPARE(p.complexity, int(CharacterComplexity::Layered));
    QCOMPARE(p.confidence, int(CharacterConfidence::High));
    QCOMPARE(p.clarityScore01, 0.85);
    QCOMPARE(p.complexityScore01, 0.55);
    QCOMPARE(p.confidenceScore01, 0.85);
    // The whole list must be empty, so an issue newly raised for ordinary known ingredients fails
    // here. The joined list is printed to show which one it was.
    QVERIFY2(p.issues.isEmpty(), qPrintable(p.issues.join(QLatin1Char(','))));
    QCOMPARE(p.unknownShare01, 0.0);
}

void TestRecipeCharacterProfile::cerealAndBinderAreATechnicalNeutralBase()
{
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_semolina"), 800), dry(QStringLiteral("test_starch"), 200)});
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, m_lookup, {});

    QCOMPARE(p.base.dominantLane, int(Lane::CerealSeed));
    // Semolina also appears in clearFishmealProfile. The difference here is that no sensory lane
    // dominates, so the base is recognised as cereal but the recipe has no final character.
    QVERIFY(!p.sensory.hasDominant);
    QCOMPARE(p.availability, int(CharacterAvailability::TechnicalNeutralBase));
    QCOMPARE(p.primary.functionalLane, int(Lane::TechnicalNeutralBase));
    QVERIFY(p.primary.hasFunctionalLane);
    QCOMPARE(p.functional.state, int(CharacterGroupState::TechnicalBase));
    QVERIFY(p.functional.hasDominant);
    QCOMPARE(p.functional.dominantLane, int(Lane::TechnicalNeutralBase));
    // The functional summary names the technical lane as dominant, and the share list has to
    // agree: its last entry is that lane, with the Dominant role and a full share of 1.0.
    const CharacterLaneShare last = p.functional.laneShares.last();
    QCOMPARE(last.lane, int(Lane::TechnicalNeutralBase));
    QCOMPARE(last.role, int(CharacterRole::Dominant));
    QCOMPARE(last.share01, 1.0);
    QVERIFY(p.issues.contains(QStringLiteral("technical_base_without_final_character")));
    // Matches the "technical base" row of clarity_data: such a base is rated Moderate however
    // large its leading share is.
    QCOMPARE(p.clarity, int(CharacterClarity::Moderate));
}

void TestRecipeCharacterProfile::marineFamilyIsDerived()
{
    // Semolina weighs 500 × 0.85 = 425 against 300 for fishmeal, so neither marine ingredient
    // leads alone; only their sum passes one half.
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_fishmeal"), 300), dry(QStringLiteral("test_krill"), 200),
                                    dry(QStringLiteral("test_semolina"), 500)});
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, m_lookup, {});

    // Three real lanes plus the derived marine entry.
    QCOMPARE(p.base.laneShares.size(), 4);
    const CharacterLaneShare marine = p.base.laneShares.last();
    QCOMPARE(marine.lane, int(Lane::Marine));
    QVERIFY(marine.derived);
    // Without a role the derived entry can't be taken for a dominant or supporting lane.
    QCOMPARE(marine.role, int(CharacterRole::None));
    // shareOf ignores derived entries, so the expected value comes from the two real lanes alone
    // and can't pick up the figure under test.
    const double expected = shareOf(p.base, Lane::Fishmeal) + shareOf(p.base, Lane::Crustacean);
    QVERIFY2(expected > 0.5 && qAbs(marine.share01 - expected) < 1e-12,
             qPrintable(QStringLiteral("%1 vs %2").arg(marine.share01).arg(expected)));
    // Only the real lanes are ordered: the derived entry stays last although it is the largest.
    QVERIFY(marine.share01 > p.base.laneShares.first().share01);
}

void TestRecipeCharacterProfile::functionalTieNamesTheFirstLane()
{
    // 350 g fishmeal (food base 0.55) and 550 g casein (structural base 0.35) weigh the same in the functional group.
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_fishmeal"), 350), dry(QStringLiteral("test_casein"), 550)});
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, m_lookup, {});

    QVERIFY(p.functional.issues.contains(QStringLiteral("dominance_tie")));
    // Unlike the base group in equalBasesAreMixed, a functional tie is noted as an issue but the
    // group still counts as resolved, and the recipe stays Available.
    QCOMPARE(p.functional.state, int(CharacterGroupState::Resolved));
    QCOMPARE(p.functional.supportingLanes, QList<int>{Lane::NaturalFoodBase});
    // The food base is only listed as supporting, yet it is the lane that names the primary
    // function, as in clearFishmealProfile.
    QCOMPARE(p.primary.functionalLane, int(Lane::NaturalFoodBase));
    QCOMPARE(p.base.dominantLane, int(Lane::DairyCream));
    QCOMPARE(p.base.supportingLanes, QList<int>{Lane::Fishmeal});
    // The profile's list equals the base group's; the functional group's supporting lane isn't
    // merged into it.
    QCOMPARE(p.supportingLanes, QList<int>{Lane::Fishmeal});
    QCOMPARE(p.availability, int(CharacterAvailability::Available));
    // Casein leads the base as DairyCream, but that says nothing about flavour, so the profile
    // adds a reminder without losing its availability.
    QVERIFY(p.issues.contains(QStringLiteral("milk_not_auto_creamy_flavour")));
}

void TestRecipeCharacterProfile::issuesAndContributionsAreSorted()
{
    // The lines are out of order on purpose: known and unknown ones alternate, and the line
    // without an id comes last. Sorted output can't then be a by-product of input order.
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_semolina"), 500),
                                    recipeLine(QStringLiteral("Mystery"), 30, QStringLiteral("liquid"),
                                               QStringLiteral("mystery_liquid")),
                                    dry(QStringLiteral("test_fishmeal"), 500), dry(QString(), 20)});
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, m_lookup, {});

    const qsizetype cross = p.issues.indexOf(QStringLiteral("cross_unit_comparison_limited"));
    const qsizetype unknown = p.issues.indexOf(QStringLiteral("unknown_ingredient"));
    // indexOf gives -1 for an absent issue, so this one condition proves that both are present and
    // in alphabetical order.
    QVERIFY2(cross >= 0 && unknown > cross, qPrintable(p.issues.join(QLatin1Char(','))));
    QVERIFY(std::is_sorted(p.issues.cbegin(), p.issues.cend()));
    // Two lines can't be resolved here, so a per-line issue could appear twice; the set has the
    // same size as the list only if each issue is listed once.
    QCOMPARE(QSet<QString>(p.issues.cbegin(), p.issues.cend()).size(), p.issues.size());

    QVERIFY(std::is_sorted(p.contributions.cbegin(), p.contributions.cend(), RecipeCharacter::contributionBefore));
    // The smallest line, entered last, moves to the front of the sorted contributions.
    QCOMPARE(p.contributions.first().ingredientId, QStringLiteral("missing_id"));
    const CharacterContribution *liquid = findContribution(p, QStringLiteral("mystery_liquid"), Lane::BaseUnknown);
    QVERIFY(liquid);
    // The unit comes from the line's kind, so it is known even when the ingredient isn't.
    QCOMPARE(liquid->unit, QStringLiteral("ml"));
}

void TestRecipeCharacterProfile::mixedMeasures_data()
{
    QTest::addColumn<QString>("secondKind");
    QTest::addColumn<bool>("crossUnit");
    QTest::addRow("dry and liquid") << "liquid" << true;
    // The kind is capitalised here but lower case in waterIsAWord_data; a flavour must count as a
    // separate measure from dry grams in this spelling too. Qt Test stores the bare literal as a
    // QString, matching the column.
    QTest::addRow("dry and flavour") << "Flavour" << true;
    QTest::addRow("two dry lines") << "dry" << false;
}

void TestRecipeCharacterProfile::mixedMeasures()
{
    QFETCH(QString, secondKind);
    QFETCH(bool, crossUnit);
    // Ingredients and amounts are the same in each row, so the kind of the second line alone
    // decides whether the issue appears.
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_fishmeal"), 600),
                                    recipeLine(QStringLiteral("oil"), 40, secondKind, QStringLiteral("test_oil"))});
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, m_lookup, {});
    QCOMPARE(p.issues.contains(QStringLiteral("cross_unit_comparison_limited")), crossUnit);
}

void TestRecipeCharacterProfile::waterIsAWord_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lane"); // -1: the line takes part in no lane
    // The id begins with "water" but is a different word; a plain prefix or substring match would
    // drop the flavour as water.
    QTest::addRow("watermelon flavour is fruity") << "watermelon_flavour" << "flavour" << int(Lane::Fruity);
    QTest::addRow("spring water takes no part") << "spring_water" << "liquid" << -1;
}

void TestRecipeCharacterProfile::waterIsAWord()
{
    QFETCH(QString, id);
    QFETCH(QString, kind);
    QFETCH(int, lane);
    const Recipe recipe = recipeOf({dry(QStringLiteral("test_fishmeal"), 1000), recipeLine(id, 5, kind, id)});
    const RecipeCharacterProfile p = RecipeCharacter::computeProfile(recipe, m_lookup, {});
    // Counts entries in whatever lane. For water the result must be zero, which also rules out an
    // entry under BaseUnknown.
    const qsizetype lines = std::count_if(p.contributions.cbegin(), p.contributions.cend(),
                                          [&](const CharacterContribution &c) { return c.ingredientId == id; });
    if (lane < 0) {
        // QCOMPARE wants both sides to have the same type, hence the explicit qsizetype.
        QCOMPARE(lines, qsizetype(0));
    } else {
        const CharacterContribution *c = findContribution(p, id, lane);
        QVERIFY(c);
        QVERIFY(c->contribution01 > 0.0);
        // The contribution has to reach the sensory group's shares as well, not just the list of
        // contributions.
        QVERIFY(shareOf(p.sensory, lane) > 0.0);
    }
}

void TestRecipeCharacterProfile::clarity_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<bool>("dominant");
    QTest::addColumn<double>("topShare");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<int>("clarity");
    // The first three rows share the same strong figures, 0.9 and 0.9, and differ only in
    // availability, so availability is decided before shares and coverage. It is passed as a plain
    // number, which ties the table to the numeric order of the availability values.
    QTest::addRow("unknown") << 3 << true << 0.9 << 0.9 << int(CharacterClarity::Insufficient);
    QTest::addRow("mixed") << 2 << true << 0.9 << 0.9 << int(CharacterClarity::Mixed);
    QTest::addRow("technical base") << 1 << true << 0.9 << 0.9 << int(CharacterClarity::Moderate);
    // Both limits are inclusive. The next row has a larger share, 0.6, but its coverage of 0.34
    // misses 0.35 and it drops to Moderate.
    QTest::addRow("clear at 0.45 and 0.35") << 0 << true << 0.45 << 0.35 << int(CharacterClarity::Clear);
    QTest::addRow("low coverage is moderate") << 0 << true << 0.6 << 0.34 << int(CharacterClarity::Moderate);
    // The lower limit is inclusive too: 0.28 is still Moderate, while 0.27 is Insufficient even at
    // a coverage of 0.9.
    QTest::addRow("moderate at 0.28") << 0 << true << 0.28 << 0.9 << int(CharacterClarity::Moderate);
    QTest::addRow("below 0.28") << 0 << true << 0.27 << 0.9 << int(CharacterClarity::Insufficient);
    QTest::addRow("no dominant base") << 0 << false << 0.9 << 0.9 << int(CharacterClarity::Insufficient);
}

void TestRecipeCharacterProfile::clarity()
{
    QFETCH(int, availability);
    QFETCH(bool, dominant);
    QFETCH(double, topShare);
    QFETCH(double, coverage);
    QFETCH(int, clarity);
    // The dominant lane set below holds only 0.1. Code that read that lane's share instead of the
    // leading one would fall under 0.28 and fail the Clear rows.
    CharacterGroupSummary base = sharesOf({{Lane::CerealSeed, topShare}, {Lane::Fishmeal, 0.1}});
    base.hasDominant = dominant;
    base.dominantLane = Lane::Fishmeal; // the leading share counts, whichever lane dominates
    QCOMPARE(RecipeCharacter::clarityOf(availability, base, coverage), clarity);
}

void TestRecipeCharacterProfile::complexity_data()
{
    QTest::addColumn<CharacterGroupSummary>("base");
    QTest::addColumn<CharacterGroupSummary>("sensory");
    QTest::addColumn<int>("complexity");
    // Lanes of both groups are counted together: 3 + 2 = 5 makes Complex, and a share of exactly
    // 0.08 still counts.
    QTest::addRow("five lanes at 0.08")
        << sharesOf({{Lane::Fishmeal, 0.08}, {Lane::Birdfood, 0.08}, {Lane::CerealSeed, 0.08}})
        << sharesOf({{Lane::Sweet, 0.08}, {Lane::Spicy, 0.08}}) << int(CharacterComplexity::Complex);
    // At 0.079 one lane falls out, leaving four, which is Layered.
    QTest::addRow("one of them at 0.079")
        << sharesOf({{Lane::Fishmeal, 0.08}, {Lane::Birdfood, 0.08}, {Lane::CerealSeed, 0.079}})
        << sharesOf({{Lane::Sweet, 0.08}, {Lane::Spicy, 0.08}}) << int(CharacterComplexity::Layered);
    // Two real lanes give Simple. Counting the derived entry would make three, and three are
    // Layered, as the last row shows.
    QTest::addRow("derived marine does not count")
        << sharesOf({{Lane::Fishmeal, 0.3}, {Lane::Crustacean, 0.2}}, true) << sharesOf({})
        << int(CharacterComplexity::Simple);
    // None of these lanes counts despite their large shares, so the count is zero and the result
    // is Unknown rather than Simple.
    QTest::addRow("lanes without character do not count")
        << sharesOf({{Lane::BaseUnknown, 0.9}}) << sharesOf({{Lane::NeutralSensory, 0.5}, {Lane::Salty, 0.5}})
        << int(CharacterComplexity::Unknown);
    QTest::addRow("three lanes") << sharesOf({{Lane::Fishmeal, 0.5}, {Lane::Egg, 0.5}})
                                 << sharesOf({{Lane::Sweet, 0.9}}) << int(CharacterComplexity::Layered);
}

void TestRecipeCharacterProfile::complexity()
{
    QFETCH(CharacterGroupSummary, base);
    QFETCH(CharacterGroupSummary, sensory);
    QFETCH(int, complexity);
    QCOMPARE(RecipeCharacter::complexityOf(base, sensory), complexity);
}

void TestRecipeCharacterProfile::confidence_data()
{
    QTest::addColumn<double>("unknownShare");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<QStringList>("issues");
    QTest::addColumn<int>("detailedLanes");
    QTest::addColumn<int>("clarity");
    QTest::addColumn<int>("confidence");
    // Held as an int because the column is an int; streaming the enumerator itself could give Qt
    // Test a different type and abort the row.
    const int clear = CharacterClarity::Clear;
    // The baseline: the rows below change one input at a time, so each shows which input alone
    // lowers the confidence.
    QTest::addRow("high") << 0.0 << 0.8 << QStringList{} << 1 << clear << int(CharacterConfidence::High);
    QTest::addRow("clear without detailed evidence") << 0.0 << 0.8 << QStringList{} << 0 << clear
                                                     << int(CharacterConfidence::Low);
    QTest::addRow("moderate") << 0.0 << 0.8 << QStringList{} << 1 << int(CharacterClarity::Moderate)
                              << int(CharacterConfidence::Medium);
    QTest::addRow("mixed") << 0.0 << 0.8 << QStringList{} << 1 << int(CharacterClarity::Mixed)
                           << int(CharacterConfidence::Medium);
    // The texts mean nothing here, so it is the number of issues that lowers the result.
    QTest::addRow("three issues") << 0.0 << 0.8 << QStringList{"a", "b", "c"} << 1 << clear
                                  << int(CharacterConfidence::Low);
    // A single issue is enough when it concerns processing, and likewise in the next row when it
    // marks a classification as uncertain.
    QTest::addRow("processing issue") << 0.0 << 0.8 << QStringList{"processing_classification_pending_phase8"} << 1
                                      << clear << int(CharacterConfidence::Low);
    QTest::addRow("uncertain issue") << 0.0 << 0.8 << QStringList{"yeast_processing_classification_uncertain"} << 1
                                     << clear << int(CharacterConfidence::Low);
    // Unknown mass lowers the result in two steps: a share of 0.16 gives Low, 0.36 gives
    // Insufficient, even with clear character and no issues.
    QTest::addRow("some unknown mass") << 0.16 << 0.8 << QStringList{} << 1 << clear << int(CharacterConfidence::Low);
    QTest::addRow("much unknown mass") << 0.36 << 0.8 << QStringList{} << 1 << clear
                                       << int(CharacterConfidence::Insufficient);
    QTest::addRow("low coverage") << 0.0 << 0.14 << QStringList{} << 1 << clear
                                  << int(CharacterConfidence::Insufficient);
}

void TestRecipeCharacterProfile::confidence()
{
    QFETCH(double, unknownShare);
    QFETCH(double, coverage);
    QFETCH(QStringList, issues);
    QFETCH(int, detailedLanes);
    QFETCH(int, clarity);
    QFETCH(int, confidence);
    CharacterGroupSummary base;
    const CharacterGroupSummary sensory;
    // Index 1 keeps one lane in every row, and index 0 receives the detailed lanes. The row with
    // zero detailed lanes therefore still has evidence, just none at the most detailed level, and
    // must come out as Low.
    base.levelCounts = {0, 1, 0, 0};
    base.levelCounts[0] = detailedLanes;
    QCOMPARE(RecipeCharacter::confidenceOf(unknownShare, coverage, issues, base, sensory, clarity), confidence);
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestRecipeCharacterProfile)
#include "TestRecipeCharacterProfile.moc"
