/*
 * Checks the analysis that treats a boilie recipe as a wafter, and the fingerprints that tie a
 * result to its recipe. The first tests settle which recipe edits change the content fingerprint
 * and how session ids are created. The next ones hand completeBoilieWafterCandidate a prepared
 * insight and follow its sections into availability, confidence, non-claims and the result
 * fingerprint. The last ones run analyzeBoilieAsWafterCandidate as a whole, with a boilie, with
 * recipes it refuses and with null input. Table rows carry small edit functions applied to a newly
 * built base, so no row depends on another.
 */
#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "analysis/hookbait/RecipeIdentity.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"
#include "support/WafterAdvisorFixtures.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace TestSupport;

namespace {

using RecipeEdit = std::function<void(Recipe &)>;

// Both lines have an id. The numbers feed the pinned hashes in contentFingerprintText, so changing
// one here means those constants no longer match.
Recipe identityRecipe()
{
    Recipe recipe;
    recipe.name = QStringLiteral("R");
    recipe.eggsPerKg = 4.0;
    recipe.extraWaterMlPerKg = 55.0;
    recipe.mlPerEgg = 50.0;
    recipe.items << recipeLine(QStringLiteral("Ingredient X"), 250.0, QStringLiteral("dry"), QStringLiteral("X"))
                 << recipeLine(QStringLiteral("Ingredient Y"), 10.5, QStringLiteral("liquid"), QStringLiteral("Y"));
    return recipe;
}

/** An insight whose hook-bait sections satisfy every availability rule, release confidence 0.45. */
RecipeCompositionInsight availableInsight()
{
    // The sections are borrowed from a fixture model. The time model stays unset, which the
    // availability rules accept.
    const BoilieWafterCandidateAnalysis model =
        wafterCandidateOf(wafterFixtureBoilie(), HookbaitAvailability::Available);
    RecipeCompositionInsight insight;
    insight.hookbaitReleaseEvidence = model.releaseEvidence;
    // Dereferences the optional, so the fixture model has to carry release evidence. It is
    // overwritten after the copy to leave the rest of the section as it was.
    insight.hookbaitReleaseEvidence->confidence01 = 0.45;
    insight.hookbaitTargetBalanced = model.balancedProfile;
    insight.hookbaitTargetHnv = model.hnvProfile;
    insight.hookbaitDualPerformance = model.dualPerformance;
    return insight;
}

using InsightEdit = std::function<void(RecipeCompositionInsight &)>;

HookbaitTimeModel timeModel(HookbaitAvailability availability)
{
    HookbaitTimeModel model;
    model.availability = availability;
    model.trajectoryFingerprint = QStringLiteral("timefp");
    return model;
}

} // namespace

// QTest columns need a registered metatype. The macro specialises a Qt template and therefore has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RecipeEdit)
Q_DECLARE_METATYPE(InsightEdit)

class TestBoilieWafterCandidate : public QObject
{
    Q_OBJECT

private slots:
    void contentFingerprintText();
    void contentFingerprintChanges_data();
    void contentFingerprintChanges();
    void customLines();
    void sessionIds();
    void sha1OfText();
    void availabilityRules_data();
    void availabilityRules();
    void nonClaimsAndStrengths();
    void resultFingerprint();
    void projectedAnalysisOfABoilie();
    void notACandidate_data();
    void notACandidate();
    void debugLines();
};

void TestBoilieWafterCandidate::contentFingerprintText()
{
    // Head in the order eggs, extra water, ml per egg; entries sorted.
    Recipe recipe = identityRecipe();
    // Puts the lines in reverse order; the expected hash still belongs to the sorted entries.
    std::swap(recipe.items[0], recipe.items[1]);
    // Pins the hashed text down to field order and number format. A change to either gives other
    // hashes, and fingerprints kept from earlier runs would stop matching.
    QCOMPARE(recipeContentFingerprint(recipe), QStringLiteral("c3ba8992547d2ed0e12290d78ac7e394b36121db"));
    recipe.items.clear();
    // A recipe without lines still gets a fingerprint, made from the head alone.
    QCOMPARE(recipeContentFingerprint(recipe), QStringLiteral("165fbf95ac6541cbabffe406c79134a64dab9968"));
}

// The false rows bind as much as the true ones: if notes or display names counted, a harmless edit
// would make an existing candidate look outdated.
void TestBoilieWafterCandidate::contentFingerprintChanges_data()
{
    QTest::addColumn<RecipeEdit>("edit");
    QTest::addColumn<bool>("changes");

    // The lambda is wrapped in RecipeEdit because QTest checks the type streamed into a column,
    // and a bare lambda has a type of its own.
    QTest::addRow("line order") << RecipeEdit([](Recipe &r) { r.items.move(0, 1); }) << false;
    QTest::addRow("notes") << RecipeEdit([](Recipe &r) { r.notes = QStringLiteral("roll at 14 mm"); }) << false;
    QTest::addRow("usage purpose and goal") << RecipeEdit([](Recipe &r) {
        r.usagePurpose = QStringLiteral("Hookbait");
        r.goalProfileId = QStringLiteral("attraction");
    }) << false;
    // Where a line has an id, the id identifies it and the name is ignored. Lines without one are
    // covered by customLines.
    QTest::addRow("display name and catalog index of an id line") << RecipeEdit([](Recipe &r) {
        r.items[0].name = QStringLiteral("Renamed");
        r.items[0].ingredientIndex = 7;
    }) << false;
    QTest::addRow("blanks around the id") << RecipeEdit([](Recipe &r) {
        r.items[0].ingredientId = QStringLiteral(" X ");
    }) << false;
    // Amounts count to about four decimals: 250.00001 rounds to 250.0000 and disappears, while
    // 250.0001 in the next row remains.
    QTest::addRow("250 to 250.00001 g") << RecipeEdit([](Recipe &r) { r.items[0].gramsPerKg = 250.00001; }) << false;
    QTest::addRow("250 to 250.0001 g") << RecipeEdit([](Recipe &r) { r.items[0].gramsPerKg = 250.0001; }) << true;
    QTest::addRow("bait type wafter") << RecipeEdit([](Recipe &r) { r.baitType = BaitType::Wafter; }) << true;
    // The recipe name is taken as it stands, unlike the ingredient id, whose surrounding blanks
    // are dropped.
    QTest::addRow("name with a trailing blank") << RecipeEdit([](Recipe &r) { r.name += QLatin1Char(' '); }) << true;
    QTest::addRow("ml per egg") << RecipeEdit([](Recipe &r) { r.mlPerEgg = 55.0; }) << true;
    QTest::addRow("line kind") << RecipeEdit([](Recipe &r) { r.items[1].type = RecipeLineType::Flavour; }) << true;
    // The copy is identical to the first line, so removing duplicates while sorting would hide the
    // doubled amount.
    QTest::addRow("ingredient listed twice") << RecipeEdit([](Recipe &r) { r.items << r.items.first(); }) << true;
}

void TestBoilieWafterCandidate::contentFingerprintChanges()
{
    QFETCH(RecipeEdit, edit);
    QFETCH(bool, changes);
    const Recipe before = identityRecipe();
    Recipe after = before;
    edit(after);
    QCOMPARE(recipeContentFingerprint(after) != recipeContentFingerprint(before), changes);
}

void TestBoilieWafterCandidate::customLines()
{
    // Two custom (id-less) lines: swapping one for another must show, or a stale candidate passes.
    Recipe custom = identityRecipe();
    custom.items << recipeLine(QStringLiteral("Garlic paste"), 20.0, QStringLiteral("dry"));
    Recipe swapped = custom;
    swapped.items.last().name = QStringLiteral("Tiger nut flour");
    QVERIFY(recipeContentFingerprint(custom) != recipeContentFingerprint(swapped));
    Recipe respelled = custom;
    // Differs only in case and in the number of blanks, both of which are evened out for a custom
    // name before hashing.
    respelled.items.last().name = QStringLiteral("garlic  paste");
    QCOMPARE(recipeContentFingerprint(respelled), recipeContentFingerprint(custom));
}

// recipeSessionId only reads and trims. ensureRecipeSessionId also creates an id when nothing but
// blanks is stored and writes it into the recipe, so it needs a pointer and returns an empty text
// for null.
void TestBoilieWafterCandidate::sessionIds()
{
    QCOMPARE(ensureRecipeSessionId(nullptr), QString());

    Recipe blank;
    blank.runtimeSessionId = QStringLiteral("   ");
    QCOMPARE(recipeSessionId(blank), QString());
    const QString created = ensureRecipeSessionId(&blank);
    // 36 characters are a UUID without braces: 32 hex digits and 4 hyphens.
    QCOMPARE(created.size(), 36);
    QCOMPARE(created, created.toLower());
    QVERIFY(!created.contains(QLatin1Char('{')));
    QCOMPARE(blank.runtimeSessionId, created);
    // The second call has to find the stored id; creating another one would cut the tie to results
    // from the same session.
    QCOMPARE(ensureRecipeSessionId(&blank), created);

    Recipe padded;
    padded.runtimeSessionId = QStringLiteral("  abc  ");
    QCOMPARE(recipeSessionId(padded), QStringLiteral("abc"));
    QCOMPARE(ensureRecipeSessionId(&padded), QStringLiteral("abc"));
    // An existing id is trimmed in the answer only, and the stored text is left alone.
    QCOMPARE(padded.runtimeSessionId, QStringLiteral("  abc  "));
}

void TestBoilieWafterCandidate::sha1OfText()
{
    // The well-known SHA-1 of these three bytes, so the text is hashed in an 8-bit encoding;
    // UTF-16 would give another value.
    QCOMPARE(sha1HexOfText(QStringLiteral("abc")), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    QCOMPARE(sha1HexOfText(QStringLiteral("na|opt_in_off")),
             QStringLiteral("4f8ff4a7f47e4ebcf51aec1b2a7100345ac74e0f"));
}

// Availability is given as a number: 0 is available, 1 confidence limited, 2 insufficient
// evidence. Missing or unevaluated release evidence gives 2, weak confidence gives 1, and the
// worst of the remaining sections decides once the confidence is good enough.
void TestBoilieWafterCandidate::availabilityRules_data()
{
    QTest::addColumn<InsightEdit>("edit");
    QTest::addColumn<int>("availability");
    QTest::addColumn<double>("confidence");

    QTest::addRow("release confidence 0.45") << InsightEdit([](RecipeCompositionInsight &) {}) << 0 << 0.45;
    // 0.45 passes and 0.41 does not, so the limit lies between them. The value itself is still
    // reported unchanged.
    QTest::addRow("release confidence 0.41") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitReleaseEvidence->confidence01 = 0.41;
    }) << 1 << 0.41;
    QTest::addRow("release confidence 1.3 is clamped") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitReleaseEvidence->confidence01 = 1.3;
    }) << 0 << 1.0;
    // NaN compares false with any number and could slip through a simple clamp. It has to become
    // 0.0 and count as weak confidence.
    QTest::addRow("release confidence not finite") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitReleaseEvidence->confidence01 = std::numeric_limits<double>::quiet_NaN();
    }) << 1 << 0.0;
    QTest::addRow("confidence flagged insufficient") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitReleaseEvidence->confidenceSufficient = false;
    }) << 1 << 0.45;
    QTest::addRow("no release evidence") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitReleaseEvidence.reset();
    }) << 2 << 0.0;
    // The confidence is still passed on here, whereas the row above has no section to read it from
    // and reports 0.
    QTest::addRow("release not evaluated") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitReleaseEvidence->evaluated = false;
    }) << 2 << 0.45;
    QTest::addRow("no HNV profile") << InsightEdit([](RecipeCompositionInsight &i) { i.hookbaitTargetHnv.reset(); })
                                    << 2 << 0.45;
    // Readiness fails the candidate only when both profiles lack evidence; one usable profile is
    // enough, as the next row shows. A profile that is absent altogether already gives 2.
    QTest::addRow("both profiles insufficient") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitTargetBalanced->readiness = HookbaitReadiness::InsufficientEvidence;
        i.hookbaitTargetHnv->readiness = HookbaitReadiness::InsufficientEvidence;
    }) << 2 << 0.45;
    QTest::addRow("one profile insufficient") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitTargetHnv->readiness = HookbaitReadiness::InsufficientEvidence;
    }) << 0 << 0.45;
    // Insufficient mechanics alone would point to 2, but confidence is judged first and settles
    // the result at 1.
    QTest::addRow("low confidence wins over insufficient mechanics") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitReleaseEvidence->confidence01 = 0.30;
        i.hookbaitDualPerformance->mechanical.availability = HookbaitAvailability::InsufficientEvidence;
    }) << 1 << 0.30;
    QTest::addRow("mechanical limited, biological insufficient") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitDualPerformance->mechanical.availability = HookbaitAvailability::ConfidenceLimited;
        i.hookbaitDualPerformance->biological.availability = HookbaitAvailability::InsufficientEvidence;
    }) << 2 << 0.45;
    QTest::addRow("mechanical not applicable counts as available") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitDualPerformance->mechanical.availability = HookbaitAvailability::NotApplicable;
    }) << 0 << 0.45;
    // The time model is optional: the base insight has none and is available, but once present its
    // availability counts like that of the other sections.
    QTest::addRow("time model limited") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitTimeModel = timeModel(HookbaitAvailability::ConfidenceLimited);
    }) << 1 << 0.45;
    QTest::addRow("time model insufficient") << InsightEdit([](RecipeCompositionInsight &i) {
        i.hookbaitTimeModel = timeModel(HookbaitAvailability::InsufficientEvidence);
    }) << 2 << 0.45;
}

void TestBoilieWafterCandidate::availabilityRules()
{
    QFETCH(InsightEdit, edit);
    QFETCH(int, availability);
    QFETCH(double, confidence);
    RecipeCompositionInsight insight = availableInsight();
    edit(insight);
    BoilieWafterCandidateAnalysis candidate;
    completeBoilieWafterCandidate(candidate, insight);
    QVERIFY(candidate.applicable);
    // Comparing names instead of numbers makes a failure readable.
    QCOMPARE(hookbaitAvailabilityName(int(candidate.availability)), hookbaitAvailabilityName(availability));
    QVN_COMPARE_NEAR(candidate.confidence, confidence, 1e-12);
    // A section that is absent in the insight has to stay absent in the candidate, since a
    // default-filled one would pass for evidence.
    QCOMPARE(candidate.releaseEvidence.has_value(), insight.hookbaitReleaseEvidence.has_value());
    QCOMPARE(candidate.timeModel.has_value(), insight.hookbaitTimeModel.has_value());
    QCOMPARE(candidate.fingerprint.size(), 40);
}

void TestBoilieWafterCandidate::nonClaimsAndStrengths()
{
    RecipeCompositionInsight insight = availableInsight();
    // Only one of the four codes is new: the first is already a fixed non-claim, the second is
    // empty and the last repeats the third.
    for (const char *code : {"fish_response_not_predicted", "", "density_fallback_used", "density_fallback_used"}) {
        HookbaitEvidenceLimitation limitation;
        limitation.code = QString::fromLatin1(code);
        insight.hookbaitReleaseEvidence->limitations << limitation;
    }
    insight.hookbaitReleaseEvidence->strengths = QStringList{QStringLiteral("strong_release"), QString(),
                                                             QStringLiteral("strong_release")};
    BoilieWafterCandidateAnalysis candidate;
    completeBoilieWafterCandidate(candidate, insight);
    // Ten fixed entries plus density_fallback_used make 11. The fixed ones come first, at index 0
    // to 9.
    QCOMPARE(candidate.nonClaims.size(), 11);
    QCOMPARE(candidate.nonClaims.at(0), QStringLiteral("candidate_analysis_not_physical_conversion"));
    QCOMPARE(candidate.nonClaims.at(9), QStringLiteral("fish_response_not_predicted"));
    QCOMPARE(candidate.nonClaims.count(QStringLiteral("fish_response_not_predicted")), 1);
    QCOMPARE(candidate.nonClaims.at(10), QStringLiteral("density_fallback_used"));
    QCOMPARE(candidate.strengths, QStringList{QStringLiteral("strong_release")});

    QStringList list{QStringLiteral("no_buoyancy_system_added")};
    boilieWafterCandidateNonClaims(list);
    // One of the ten fixed entries was in the list already, so only nine are added.
    QCOMPARE(list.size(), 10);
}

void TestBoilieWafterCandidate::resultFingerprint()
{
    BoilieWafterCandidateAnalysis candidate;
    completeBoilieWafterCandidate(candidate, availableInsight());
    const QString fingerprint = candidate.fingerprint;
    // The candidate carries its fingerprint by now, so an equal result means that this field is
    // not part of the hashed text.
    QCOMPARE(boilieWafterCandidateFingerprint(candidate), fingerprint);

    BoilieWafterCandidateAnalysis reordered = candidate;
    // Only the order changes, and the hash must not depend on it.
    reordered.nonClaims.move(0, 5);
    QCOMPARE(boilieWafterCandidateFingerprint(reordered), fingerprint);

    BoilieWafterCandidateAnalysis sixthDecimal = candidate;
    // 0.45 becomes 0.450001, which six decimals still show. The smaller step below gives
    // 0.4500001, which rounds back to 0.450000.
    sixthDecimal.confidence += 0.000001;
    QVERIFY(boilieWafterCandidateFingerprint(sixthDecimal) != fingerprint);
    BoilieWafterCandidateAnalysis seventhDecimal = candidate;
    seventhDecimal.confidence += 0.0000001;
    QCOMPARE(boilieWafterCandidateFingerprint(seventhDecimal), fingerprint);

    BoilieWafterCandidateAnalysis subModel = candidate;
    // A single text inside a nested section has to reach the hash, or two different results could
    // share a fingerprint.
    subModel.dualPerformance->biological.note = QStringLiteral("capped");
    QVERIFY(boilieWafterCandidateFingerprint(subModel) != fingerprint);

    BoilieWafterCandidateAnalysis withoutHnv = candidate;
    withoutHnv.hnvProfile.reset();
    QVERIFY(boilieWafterCandidateFingerprint(withoutHnv) != fingerprint);
}

void TestBoilieWafterCandidate::projectedAnalysisOfABoilie()
{
    // The config is given the address of the catalog, so the catalog is declared first and
    // outlives it.
    const IngredientCatalog catalog = wafterFixtureCatalog();
    const InsightConfig config = wafterFixtureConfig(&catalog);
    const QList<InventoryIngredientRow> rows;
    Recipe recipe = wafterFixtureBoilie();
    recipe.usagePurpose = QStringLiteral("Feeding boilie");
    const Recipe before = recipe;

    const BoilieWafterCandidateAnalysis candidate = analyzeBoilieAsWafterCandidate({&recipe, &rows, &config});
    QVERIFY(candidate.applicable);
    QCOMPARE(candidate.sourceBaitType, 0);
    QCOMPARE(candidate.candidateBaitType, 1);
    // Has to be the hash of the boilie that was passed in. The bait type is part of the hash, so
    // taking it from the wafter projection would give another value.
    QCOMPARE(candidate.contentFingerprint, recipeContentFingerprint(before));
    // Asks for at least ten entries, as limitations in the release evidence can add more.
    QCOMPARE(candidate.nonClaims.mid(0, 10).size(), 10);
    QCOMPARE(candidate.fingerprint, boilieWafterCandidateFingerprint(candidate));
    // The availability follows from whatever sections the projection carried.
    if (!candidate.releaseEvidence)
        QCOMPARE(candidate.availability, HookbaitAvailability::InsufficientEvidence);
    // The projection must not write to the caller's recipe, neither its bait type nor its content.
    QCOMPARE(recipe.baitType, BaitType::Boilie);
    QCOMPARE(recipeContentFingerprint(recipe), recipeContentFingerprint(before));
    // A second run on the same input has to give the same hash; a random or time-dependent value
    // in the hashed text would show here.
    QCOMPARE(analyzeBoilieAsWafterCandidate({&recipe, &rows, &config}).fingerprint, candidate.fingerprint);
}

void TestBoilieWafterCandidate::notACandidate_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("source");
    QTest::addRow("wafter") << QStringLiteral("wafter") << QStringLiteral("Test") << 1;
    QTest::addRow("pop-up by type") << QStringLiteral("pop-up") << QStringLiteral("Test") << 2;
}

void TestBoilieWafterCandidate::notACandidate()
{
    QFETCH(QString, baitType);
    QFETCH(QString, name);
    QFETCH(int, source);
    const IngredientCatalog catalog = wafterFixtureCatalog();
    const InsightConfig config = wafterFixtureConfig(&catalog);
    const QList<InventoryIngredientRow> rows;
    Recipe recipe = wafterFixtureBoilie();
    recipe.baitType = baitTypeFromText(baitType);
    recipe.name = name;

    const BoilieWafterCandidateAnalysis candidate = analyzeBoilieAsWafterCandidate({&recipe, &rows, &config});
    QVERIFY(!candidate.applicable);
    QCOMPARE(candidate.sourceBaitType, source);
    QCOMPARE(candidate.availability, HookbaitAvailability::NotApplicable);
    // A refused recipe is still identified by its content, but there is no result to fingerprint
    // and nothing to disclaim.
    QCOMPARE(candidate.contentFingerprint, recipeContentFingerprint(recipe));
    QVERIFY(candidate.fingerprint.isEmpty());
    QVERIFY(candidate.nonClaims.isEmpty());

    // Null rows count as missing input, unlike the empty list used above. Even the content
    // fingerprint stays empty, although the recipe is there.
    const BoilieWafterCandidateAnalysis missing = analyzeBoilieAsWafterCandidate({&recipe, nullptr, &config});
    QVERIFY(!missing.applicable);
    QVERIFY(missing.contentFingerprint.isEmpty());
}

void TestBoilieWafterCandidate::debugLines()
{
    // The switch and the capture have to exist before the first analysis, as the lines are written
    // during the calls.
    ScopedSwitch on("QVN_BOILIE_WAFTER_CANDIDATE_DEBUG", "1");
    LogCapture log("qvn.analysis.hookbait.candidate");
    const IngredientCatalog catalog = wafterFixtureCatalog();
    const InsightConfig config = wafterFixtureConfig(&catalog);
    const QList<InventoryIngredientRow> rows;
    Recipe boilie = wafterFixtureBoilie();
    // Set before the copy below, so both recipes log the same id. It has 36 characters, of which
    // the log lines show the first 24.
    boilie.runtimeSessionId = QStringLiteral("0123456789abcdef0123456789abcdef0123");
    Recipe wafter = boilie;
    wafter.baitType = BaitType::Wafter;

    // Each of the three calls writes one line, in this order: missing input, refused recipe,
    // analysed boilie.
    analyzeBoilieAsWafterCandidate({nullptr, &rows, &config});
    analyzeBoilieAsWafterCandidate({&wafter, &rows, &config});
    const BoilieWafterCandidateAnalysis candidate = analyzeBoilieAsWafterCandidate({&boilie, &rows, &config});

    const QStringList lines = log.linesContaining(QStringLiteral("[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG]"));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG] reason=missing_input applicable=0"));
    // The refused recipe logs its source bait as the number 1, while the analysed one logs the
    // name.
    QCOMPARE(lines.at(1), QStringLiteral("[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG] sessionId=0123456789abcdef01234567 "
                                         "sourceBait=1 candidateBait=wafter applicable=0 availability=not_applicable"));
    // The content and result fingerprints are cut to 12 characters in the log, so the expected
    // text has to be cut as well.
    const QString applicable = QStringLiteral("[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG] sessionId=0123456789abcdef01234567 "
                                              "contentFp=%1 sourceBait=boilie candidateBait=wafter applicable=1 "
                                              "availability=%2")
                                   .arg(candidate.contentFingerprint.left(12),
                                        hookbaitAvailabilityName(int(candidate.availability)));
    // Only the beginning and the end of this line are fixed; the part between them is left open.
    QVERIFY2(lines.at(2).startsWith(applicable), qPrintable(lines.at(2)));
    QVERIFY2(lines.at(2).endsWith(QStringLiteral(" fp=") + candidate.fingerprint.left(12)), qPrintable(lines.at(2)));
}

// The slots are bodies outside a class that lives in this .cpp file, so its moc output is included
// at the end. No GUI application is created.
QTEST_GUILESS_MAIN(TestBoilieWafterCandidate)
#include "TestBoilieWafterCandidate.moc"
