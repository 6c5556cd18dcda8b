/*
 * Checks the built-in reference profiles in data/reference_profiles against real recipes: the
 * showcases plus a pop-up and a wafter defined here. initTestCase loads the ingredient fixture and
 * the profile set once, and the later tests only read them. Each evaluation first collects a
 * recipe's actual values through the analysis, workability and shelf-life code, then compares them
 * with the targets of one profile. The tests ask that the files load without issues, that recipes
 * fit the profiles meant for them, and that buoyancy keeps the bait types apart. A change to a
 * profile band, a showcase recipe or one of those models can therefore fail here.
 */
#include "analysis/water/MoistureModel.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/water/Workability.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/AppSettings.h"
#include "core/ReferenceProfileValidation.h"
#include "reference/BuiltInReferenceProfileTexts.h"
#include "reference/ReferenceProfileActuals.h"
#include "reference/ReferenceProfileEvaluation.h"
#include "reference/ReferenceProfileSet.h"
#include "storage/ShowcaseRecipes.h"
#include "support/Builders.h"
#include "support/FixturePaths.h"

#include "analysis/ShowcaseFixture.h"

#include <QtTest>

#include <utility>

using namespace TestSupport;

// Lets a Recipe travel through a QTest data column: addColumn and QFETCH need the type known to
// the meta-object system.
Q_DECLARE_METATYPE(Recipe)

namespace {

// Compared as a whole with the loaded ids, so the alphabetical order matters as much as the
// content. The list also supplies the profile columns of everyRecipeAgainstEveryProfile, so a new
// built-in profile must be entered here.
const QStringList kReservedIds = {"balanced", "campaign", "cold_water", "hybrid_gen31",
                                  "instant",  "popup",    "river",      "wafter"};

// A classic pop-up paste: cork dust and egg albumen for lift and a hard skin, caseinate
// and whey for binding, eggs only.
Recipe popupFixture()
{
    // The dry lines add up to 1000, so each amount divided by ten is its percentage of the dry
    // mix: 150 of cork dust is 15 %. Keep the sum when shifting amounts, or all the shares move.
    Recipe recipe = recipeOf({recipeLine(QStringLiteral("Rice flour"), 200, QStringLiteral("dry"), QStringLiteral("rice_flour")),
                              recipeLine(QStringLiteral("Cork dust"), 150, QStringLiteral("dry"), QStringLiteral("cork_dust")),
                              recipeLine(QStringLiteral("Egg albumin"), 150, QStringLiteral("dry"), QStringLiteral("egg_albumin")),
                              recipeLine(QStringLiteral("Sodium caseinate"), 150, QStringLiteral("dry"),
                                         QStringLiteral("sodium_caseinate")),
                              recipeLine(QStringLiteral("Whey protein"), 100, QStringLiteral("dry"), QStringLiteral("whey_protein")),
                              recipeLine(QStringLiteral("Semolina"), 100, QStringLiteral("dry"), QStringLiteral("semolina")),
                              recipeLine(QStringLiteral("Egg white powder"), 50, QStringLiteral("dry"),
                                         QStringLiteral("egg_white_powder")),
                              recipeLine(QStringLiteral("Robin red"), 50, QStringLiteral("dry"), QStringLiteral("robin_red")),
                              recipeLine(QStringLiteral("Maize flour"), 50, QStringLiteral("dry"), QStringLiteral("maize_flour"))},
                             8.0, 0.0);
    // The name is also a key: ownProfilesOf compares it in full to find the profile this recipe
    // must meet. After a rename here alone, everyRecipeAgainstEveryProfile_data would stop on the
    // empty answer.
    recipe.name = QStringLiteral("Pop-up fixture");
    recipe.baitType = BaitType::Popup;
    return recipe;
}

// A wafter: a fishmeal and birdfood base lightened with caseinate, albumen and some cork.
Recipe wafterFixture()
{
    // Again 1000 of dry mix in total, with 8 % cork dust where the pop-up has 15 %.
    Recipe recipe = recipeOf({recipeLine(QStringLiteral("LT94 fishmeal"), 150, QStringLiteral("dry"), QStringLiteral("lt94_fishmeal")),
                              recipeLine(QStringLiteral("Semolina"), 200, QStringLiteral("dry"), QStringLiteral("semolina")),
                              recipeLine(QStringLiteral("Sodium caseinate"), 150, QStringLiteral("dry"),
                                         QStringLiteral("sodium_caseinate")),
                              recipeLine(QStringLiteral("Egg albumin"), 100, QStringLiteral("dry"), QStringLiteral("egg_albumin")),
                              recipeLine(QStringLiteral("Whey protein"), 100, QStringLiteral("dry"), QStringLiteral("whey_protein")),
                              recipeLine(QStringLiteral("Red factor birdfood"), 150, QStringLiteral("dry"),
                                         QStringLiteral("red_factor_birdfood")),
                              recipeLine(QStringLiteral("Cork dust"), 80, QStringLiteral("dry"), QStringLiteral("cork_dust")),
                              recipeLine(QStringLiteral("Maize flour"), 70, QStringLiteral("dry"), QStringLiteral("maize_flour"))},
                             8.0, 60.0);
    // Matched in full by ownProfilesOf, as with the pop-up name.
    recipe.name = QStringLiteral("Wafter fixture");
    recipe.baitType = BaitType::Wafter;
    return recipe;
}

// Puts a whole evaluation on one line for failure messages, so that a miss on one property can be
// read beside the others. A row reads like "fat=status (7.250)", with "-" in place of the number
// when the recipe has no actual value for it.
QString rowsText(const ReferenceProfileEvaluation &evaluation)
{
    QStringList parts;
    for (const ReferenceProfileEvaluationRow &row : evaluation.rows) {
        parts.append(QStringLiteral("%1=%2 (%3)")
                         .arg(row.propertyId, referenceTargetStatusName(row.status),
                              row.actualValue ? QString::number(*row.actualValue, 'f', 3) : QStringLiteral("-")));
    }
    return parts.join(QStringLiteral(", "));
}

// Only the two outermost statuses count as far. A row may be neither far nor inside, so !isFar is
// a weaker demand than isInside, and the tests choose between them on purpose.
bool isFar(ReferenceTargetStatus status)
{
    return status == ReferenceTargetStatus::FarLow || status == ReferenceTargetStatus::FarHigh;
}

// Returns the first row for the property, or null when the profile sets no target on it. The
// pointer leads into evaluation.rows, so the evaluation must be a living local and not a temporary
// passed in the call.
const ReferenceProfileEvaluationRow *rowOf(const ReferenceProfileEvaluation &evaluation, const QString &propertyId)
{
    for (const ReferenceProfileEvaluationRow &row : evaluation.rows) {
        if (row.propertyId == propertyId)
            return &row;
    }
    return nullptr;
}

bool isInside(ReferenceTargetStatus status)
{
    return status == ReferenceTargetStatus::Excellent || status == ReferenceTargetStatus::WithinTarget;
}

// The profiles each recipe's own notes name: the elite fishmeal bait is made for campaign
// fishing, the krill and birdfood baits are all-round food baits, the fixtures are hook baits.
QStringList ownProfilesOf(const QString &recipeName)
{
    // Showcases are recognised by a part of their name, the two fixtures by the whole name. A
    // showcase whose name holds none of these words gets an empty list, which the data function
    // treats as an error, so a new showcase needs a line here.
    if (recipeName.contains(QLatin1String("Elite Balanced Fishmeal")))
        return {QStringLiteral("campaign")};
    if (recipeName.contains(QLatin1String("Krill")) || recipeName.contains(QLatin1String("Birdfood")))
        return {QStringLiteral("balanced")};
    if (recipeName == QLatin1String("Pop-up fixture"))
        return {QStringLiteral("popup")};
    if (recipeName == QLatin1String("Wafter fixture"))
        return {QStringLiteral("wafter")};
    return {};
}

QList<Recipe> showcasesAndFixtures()
{
    QList<Recipe> recipes = ShowcaseRecipes();
    recipes << popupFixture() << wafterFixture();
    return recipes;
}

} // namespace

class TestBuiltInReferenceProfiles : public QObject
{
    Q_OBJECT

private:
    // Supplies the config and the catalog for every evaluation, so actualsOf gives meaningful
    // values only after initTestCase has loaded it.
    ShowcaseFixture m_fixture;
    ReferenceProfileSet m_set;

    // The actual values as the insights view collects them: one analysis, the rolling
    // hydration of the workability model and the air-dried shelf-life estimate.
    ReferenceProfileActuals actualsOf(const Recipe &recipe) const
    {
        // Each of the last three values goes to the collector with a flag that tells whether it is
        // known. Hydration counts only with some dry weight, shelf life only when the estimate is
        // valid and above zero days, and the last value is always handed over as unknown. Without
        // the flags a zero would be judged as a real measurement.
        const RecipeCompositionInsight insight =
            RecipeInsightsService::analyzeComposition(recipe, {}, m_fixture.config(), false);
        const WorkabilityState work =
            MoistureModel::computeWorkability(recipe, AppSettings(), {}, &m_fixture.catalog, -1.0);
        const ShelfLifeEstimate shelf = ShelfLifeEstimator::estimate(recipe, {}, m_fixture.config(),
                                                                     int(DryingProfile::AirDry));
        return collectReferenceProfileActuals(insight, work.effectiveHydrationPct, work.dryGrams > 0.0,
                                              shelf.finalDays, shelf.valid && shelf.finalDays > 0.0, 0.0, false);
    }

    ReferenceProfileEvaluation evaluate(const QString &profileId, const Recipe &recipe) const
    {
        // An unknown id yields a default evaluation without rows. A loop over its rows would then
        // pass without checking anything, so callers first assert that rows, or the one row they
        // need, exist.
        const ReferenceProfile *profile = m_set.findProfile(profileId);
        return profile ? evaluateRecipeAgainstReferenceProfile(*profile, actualsOf(recipe))
                       : ReferenceProfileEvaluation();
    }

private slots:
    void initTestCase();
    void shippedFolderLoadsCleanly();
    void unitsAreThoseOfTheProperties();
    void translationListMatchesTheFiles();
    void matchingRecipeHasNoFarRow_data();
    void matchingRecipeHasNoFarRow();
    void buoyancySeparatesBaitTypes_data();
    void buoyancySeparatesBaitTypes();
    void everyRecipeAgainstEveryProfile_data();
    void everyRecipeAgainstEveryProfile();
    void baitTypeFixturesLeaveTheOtherBuoyancyBands_data();
    void baitTypeFixturesLeaveTheOtherBuoyancyBands();
};

void TestBuiltInReferenceProfiles::initTestCase()
{
    // A failure here makes QTest skip the other test functions, so none of them runs on a
    // half-loaded catalog.
    QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    // The outcome of loading is not asserted at this point; shippedFolderLoadsCleanly does that
    // and prints the collected errors.
    m_set.loadDirectory(TestPaths::sourceFile(QStringLiteral("data/reference_profiles")));
}

void TestBuiltInReferenceProfiles::shippedFolderLoadsCleanly()
{
    QVERIFY2(m_set.ok, qPrintable(m_set.errors.join(QLatin1Char(' '))));
    QCOMPARE(m_set.failedCount, 0);
    QVERIFY2(m_set.errors.isEmpty(), qPrintable(m_set.errors.join(QLatin1Char(' '))));
    // List equality covers a missing file, an extra file and a changed load order in one step.
    QCOMPARE(m_set.loadedProfileIds, kReservedIds);
    for (const ReferenceProfile &profile : m_set.profiles) {
        QVERIFY(isReservedBuiltInProfileId(profile.profileId));
        QCOMPARE(profile.source, QStringLiteral("starter"));
        QCOMPARE(profile.provenance.sourceName, QStringLiteral("QVN starter"));
        QVERIFY2(!profile.targetProperties.isEmpty(), qPrintable(profile.profileId));
        const QList<ReferenceProfileIssue> issues = reviewReferenceProfileIssues(profile);
        // Gathers all issues of a profile as "code:subject" before asserting, so one run shows the
        // full list and not just the first. An issue without a subject ends in the bare colon.
        QStringList codes;
        for (const ReferenceProfileIssue &issue : issues)
            codes.append(issue.code + QLatin1Char(':') + issue.subject.value_or(QString()));
        QVERIFY2(issues.isEmpty(), qPrintable(profile.profileId + QLatin1String(": ") + codes.join(QLatin1Char(' '))));
        for (const ReferenceTargetProperty &target : profile.targetProperties) {
            QVERIFY2(target.propertyId != QLatin1String("cost"), qPrintable(profile.profileId));
            // Trimmed first, so a note made of blanks counts as missing.
            QVERIFY2(!target.notes.trimmed().isEmpty(), qPrintable(profile.profileId + QLatin1Char('/') + target.propertyId));
        }
    }
}

void TestBuiltInReferenceProfiles::unitsAreThoseOfTheProperties()
{
    // The unit of each property is the one its actual value comes in.
    const ReferenceProfileActuals actuals = collectReferenceProfileActuals(RecipeCompositionInsight(), 0, false, 0,
                                                                           false, 0, false);
    for (const ReferenceProfile &profile : m_set.profiles) {
        for (const ReferenceTargetProperty &target : profile.targetProperties) {
            // The collector was given an empty insight and every flag as false, yet it must still
            // list each property with its unit. That lets the units be checked without any recipe.
            // A null here means that a profile targets a property the collector doesn't know.
            const ReferenceProfileActualValue *actual = actuals.find(target.propertyId);
            QVERIFY2(actual, qPrintable(profile.profileId + QLatin1Char('/') + target.propertyId));
            QVERIFY2(target.unitId == actual->unitKind,
                     qPrintable(QStringLiteral("%1/%2: %3, expected %4")
                                    .arg(profile.profileId, target.propertyId, target.unitId, actual->unitKind)));
        }
    }
}

void TestBuiltInReferenceProfiles::translationListMatchesTheFiles()
{
    // Builds the expected list as name, description, name, description in load order. Any edited
    // text, a swapped pair or a new profile in the files must be mirrored in
    // builtInReferenceProfileTextSources, or the comparison fails.
    QStringList fromFiles;
    for (const ReferenceProfile &profile : m_set.profiles)
        fromFiles << profile.displayName << profile.description;
    QCOMPARE(builtInReferenceProfileTextSources(), fromFiles);
}

void TestBuiltInReferenceProfiles::matchingRecipeHasNoFarRow_data()
{
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<Recipe>("recipe");
    // Every showcase is held to "balanced" here, including the elite fishmeal whose own profile is
    // "campaign". That is bearable because this test only forbids far rows; the strict demand on
    // the own profile is made in everyRecipeAgainstEveryProfile.
    for (const Recipe &recipe : ShowcaseRecipes())
        QTest::addRow("balanced: %s", qPrintable(recipe.name)) << "balanced" << recipe;
    QTest::addRow("campaign: elite balanced fishmeal") << "campaign" << showcaseEliteBalancedFishmeal();
    QTest::addRow("popup: pop-up fixture") << "popup" << popupFixture();
    QTest::addRow("wafter: wafter fixture") << "wafter" << wafterFixture();
}

void TestBuiltInReferenceProfiles::matchingRecipeHasNoFarRow()
{
    QFETCH(QString, profileId);
    QFETCH(Recipe, recipe);
    const ReferenceProfileEvaluation evaluation = evaluate(profileId, recipe);
    // Catches a mistyped profile id, for which evaluate returns no rows and the loop below would
    // have nothing to reject.
    QVERIFY2(!evaluation.rows.isEmpty(), qPrintable(profileId));
    for (const ReferenceProfileEvaluationRow &row : evaluation.rows)
        QVERIFY2(!isFar(row.status), qPrintable(rowsText(evaluation)));
    // Everything these recipes are judged on can be computed for them.
    QCOMPARE(evaluation.notComparableCount, 0);
}

void TestBuiltInReferenceProfiles::buoyancySeparatesBaitTypes_data()
{
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<int>("status");
    // The status travels as an int, which QTest can store and fetch without a metatype for the
    // enum.
    const int farLow = int(ReferenceTargetStatus::FarLow);
    // No showcase is a floating bait, so each must land far below the pop-up band, not merely
    // outside it. The rows after the loop test the wafter band with the elite fishmeal, and then
    // the opposite case: the pop-up must lie far above the bands of "balanced" and "river".
    for (const Recipe &recipe : ShowcaseRecipes())
        QTest::addRow("popup: %s", qPrintable(recipe.name)) << "popup" << recipe << farLow;
    QTest::addRow("wafter: elite balanced fishmeal") << "wafter" << showcaseEliteBalancedFishmeal() << farLow;
    QTest::addRow("balanced: pop-up fixture") << "balanced" << popupFixture() << int(ReferenceTargetStatus::FarHigh);
    QTest::addRow("river: pop-up fixture") << "river" << popupFixture() << int(ReferenceTargetStatus::FarHigh);
}

void TestBuiltInReferenceProfiles::buoyancySeparatesBaitTypes()
{
    QFETCH(QString, profileId);
    QFETCH(Recipe, recipe);
    QFETCH(int, status);
    const ReferenceProfileEvaluation evaluation = evaluate(profileId, recipe);
    // Without this flag a profile that lost its buoyancy target would pass, since the comparison
    // in the loop would never run.
    bool found = false;
    for (const ReferenceProfileEvaluationRow &row : evaluation.rows) {
        if (row.propertyId == QLatin1String("buoyancy")) {
            found = true;
            QVERIFY2(int(row.status) == status, qPrintable(rowsText(evaluation)));
        }
    }
    QVERIFY(found);
    // The evaluation reports the miss a second time in its list of deviating properties, and both
    // must agree.
    QVERIFY(evaluation.deviationPropertyIds.contains(QStringLiteral("buoyancy")));
}

void TestBuiltInReferenceProfiles::everyRecipeAgainstEveryProfile_data()
{
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<bool>("ownProfile");
    for (const Recipe &recipe : showcasesAndFixtures()) {
        // A failed check returns from the data function at once. Without it a recipe with no known
        // profile would have ownProfile false in all its rows and would silently escape the strict
        // test.
        QVERIFY2(!ownProfilesOf(recipe.name).isEmpty(), qPrintable(recipe.name));
        // Pairs the recipe with all eight ids. The pop-up fixture, for example, gets eight rows,
        // of which only the one for "popup" has ownProfile true.
        for (const QString &profileId : kReservedIds) {
            QTest::addRow("%s: %s", qPrintable(profileId), qPrintable(recipe.name))
                << profileId << recipe << ownProfilesOf(recipe.name).contains(profileId);
        }
    }
}

void TestBuiltInReferenceProfiles::everyRecipeAgainstEveryProfile()
{
    QFETCH(QString, profileId);
    QFETCH(Recipe, recipe);
    QFETCH(bool, ownProfile);
    const ReferenceProfile *profile = m_set.findProfile(profileId);
    // Must come before the row count is compared, because that line dereferences the profile.
    QVERIFY(profile);
    const ReferenceProfileEvaluation evaluation = evaluate(profileId, recipe);
    // Every target of every profile can be judged on every built-in recipe.
    QCOMPARE(evaluation.rows.size(), profile->targetProperties.size());
    // With the row count equal to the target count, a zero here means that each target found an
    // actual value.
    QCOMPARE(evaluation.notComparableCount, 0);
    // Fat and the oil score measure one lipid load: a profile that accepts the one must not
    // find the other far off.
    const ReferenceProfileEvaluationRow *fat = rowOf(evaluation, QStringLiteral("fat"));
    const ReferenceProfileEvaluationRow *oil = rowOf(evaluation, QStringLiteral("oil"));
    // A profile may set a target on just one of the two, or on neither; then there is nothing to
    // compare.
    if (fat && oil) {
        // Both directions are checked. Fat within target with oil at FarHigh fails, while oil
        // slightly outside its band is still accepted.
        QVERIFY2(!(isInside(fat->status) && isFar(oil->status)), qPrintable(rowsText(evaluation)));
        QVERIFY2(!(isInside(oil->status) && isFar(fat->status)), qPrintable(rowsText(evaluation)));
    }
    // A recipe meets the profile its notes name on every target: a showcase that misses its
    // own profile anywhere teaches the user the wrong band.
    if (ownProfile) {
        // Stricter than matchingRecipeHasNoFarRow: a row that is slightly off, though not far,
        // already fails.
        for (const ReferenceProfileEvaluationRow &row : evaluation.rows)
            QVERIFY2(isInside(row.status), qPrintable(row.propertyId + QLatin1String(": ") + rowsText(evaluation)));
    }
}

void TestBuiltInReferenceProfiles::baitTypeFixturesLeaveTheOtherBuoyancyBands_data()
{
    // One recipe per bait type and the profile that holds that type's buoyancy band.
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<bool>("sameType");
    // The first part of each pair is both the type of the recipe and the id of the profile whose
    // band it should meet, so the one list serves as both axes of the table.
    const QList<std::pair<QString, Recipe>> types = {{QStringLiteral("balanced"), showcaseEliteBalancedFishmeal()},
                                                     {QStringLiteral("wafter"), wafterFixture()},
                                                     {QStringLiteral("popup"), popupFixture()}};
    for (const auto &[recipeType, recipe] : types) {
        // Three recipes against three bands give nine rows. sameType is true in the three where a
        // recipe meets its own band, such as the wafter fixture on "wafter", and false in the
        // other six.
        for (const auto &band : types) {
            QTest::addRow("%s band: %s", qPrintable(band.first), qPrintable(recipe.name))
                << band.first << recipe << (band.first == recipeType);
        }
    }
}

void TestBuiltInReferenceProfiles::baitTypeFixturesLeaveTheOtherBuoyancyBands()
{
    QFETCH(QString, profileId);
    QFETCH(Recipe, recipe);
    QFETCH(bool, sameType);
    const ReferenceProfileEvaluation evaluation = evaluate(profileId, recipe);
    const ReferenceProfileEvaluationRow *row = rowOf(evaluation, QStringLiteral("buoyancy"));
    QVERIFY(row);
    // One comparison covers both demands: inside its own band and outside the two others. A
    // foreign band need only be missed, not missed by far, so neighbouring bands may lie close but
    // a recipe must not fit two of them.
    QVERIFY2(isInside(row->status) == sameType, qPrintable(rowsText(evaluation)));
}

QTEST_GUILESS_MAIN(TestBuiltInReferenceProfiles)
#include "TestBuiltInReferenceProfiles.moc"
