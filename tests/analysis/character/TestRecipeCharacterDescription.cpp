/*
 * Checks how RecipeCharacter::describe() turns a request, made of a profile pointer, flags and
 * limits, into texts, lane rows, contribution rows and version change lines. Most tests take
 * dairyProfile(), change the fields they are about, wrap it with requestFor() and compare the
 * returned description with exact English strings. Table-driven slots fetch their inputs from the
 * _data slot of the same name, which Qt Test runs first. The slots share no mutable state, so each
 * can be run alone. A request points to its profile and comparison instead of owning them, so the
 * tests keep both as locals that outlive the describe() call.
 */
#include "CharacterFixture.h"

#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "analysis/character/RecipeCharacterTexts.h"

#include <QtTest>

namespace {

namespace Lane = CharacterLane;
namespace Role = CharacterRole;
namespace State = RecipeCharacterDescriptionState;
using CharacterFixture::contribution;
using CharacterFixture::share;
// Group codes for the contributions and changes built below, kept as int because those structs are
// filled with plain integers.
constexpr int kBase = CharacterLaneGroup::BaseIdentity;
constexpr int kSensory = CharacterLaneGroup::SensoryDirection;
constexpr int kFunctional = CharacterLaneGroup::FunctionalTechnical;

/** A request for a selected recipe with lines and the given profile. */
RecipeCharacterDescriptionRequest requestFor(const RecipeCharacterProfile *profile)
{
    RecipeCharacterDescriptionRequest request;
    // Only the pointer is stored, so the profile must live until describe() has run. A null
    // pointer is a valid input and leads to the Unavailable state.
    request.profile = profile;
    request.hasRecipe = true;
    request.hasIngredients = true;
    return request;
}

/** An available dairy profile with a sweet dominant sensory lane. */
RecipeCharacterProfile dairyProfile()
{
    RecipeCharacterProfile p = CharacterFixture::comparableProfile();
    // The primary part has its own availability beside the profile's. A test that later changes
    // p.availability alone, as technicalBaseLines() does, leaves this one at its earlier value.
    p.primary.availability = p.availability;
    p.primary.baseLane = Lane::DairyCream;
    // Each lane code is paired with a flag that says whether it counts, so a test that sets a lane
    // has to set its flag too. The functional pair is left to the tests that need it.
    p.primary.hasBaseLane = true;
    // Together with the dairy base lane this gives the headline "Sweet creamy", which stateOrder()
    // and measuresAndSummary() compare literally.
    p.primary.sensoryLane = Lane::Sweet;
    p.primary.hasSensoryLane = true;
    p.clarity = CharacterClarity::Clear;
    p.complexity = CharacterComplexity::Layered;
    p.confidence = CharacterConfidence::Medium;
    return p;
}

// Reduces the rows to their ids, so that one comparison covers which lanes are kept, their order
// and the absence of duplicates.
QStringList rowIds(const QList<CharacterLaneRow> &rows)
{
    QStringList out;
    for (const CharacterLaneRow &row : rows)
        out << row.laneId;
    return out;
}

// Builds keys such as "cream/Sweet". The lane label is part of the key because one ingredient can
// have rows on several lanes, and the id alone would not tell those rows apart.
QStringList contributionKeys(const RecipeCharacterDescription &d)
{
    QStringList out;
    for (const CharacterContributionRow &row : d.contributionRows)
        out << row.ingredientId + QLatin1Char('/') + row.laneLabel;
    return out;
}

} // namespace

// Each private slot is a test function, except those ending in _data, which fill the table for the
// slot they are named after. Renaming one of such a pair without the other breaks the link,
// because Qt Test matches them by name.
class TestRecipeCharacterDescription : public QObject
{
    Q_OBJECT

private slots:
    void stateOrder_data();
    void stateOrder();
    void unavailableTexts();
    void joinLaneLabels_data();
    void joinLaneLabels();
    void laneLines();
    void technicalBaseLines();
    void laneRows();
    void measuresAndSummary();
    void coverageIsNotClamped_data();
    void coverageIsNotClamped();
    void primaryIssue_data();
    void primaryIssue();
    void contributionOrder();
    void contributionEligibility();
    void contributionLimit_data();
    void contributionLimit();
    void details();
    void versionChange();
    void versionChangeWithoutComparison();
};

void TestRecipeCharacterDescription::stateOrder_data()
{
    QTest::addColumn<bool>("hasRecipe");
    QTest::addColumn<bool>("hasIngredients");
    QTest::addColumn<bool>("updating");
    QTest::addColumn<bool>("metadataPending");
    QTest::addColumn<bool>("withProfile");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message"); // also the headline; empty: not a message state

    // The other four flags are set as well, so the row passes only if the missing recipe is tested
    // ahead of them.
    QTest::addRow("recipe test comes first") << false << true << true << true << true << int(State::NoRecipe)
                                             << RecipeCharacter::noRecipeText();
    // Without ingredients and with a profile at hand, a running update still decides the state.
    QTest::addRow("updating before empty") << true << false << true << false << true << int(State::Updating)
                                           << RecipeCharacter::updatingText();
    // Here a profile exists and metadata is pending, yet the missing ingredients win over both.
    QTest::addRow("empty recipe") << true << false << false << true << true << int(State::NoIngredients)
                                  << RecipeCharacter::emptyRecipeText();
    // Pending metadata counts only while there is no profile; the next row differs from this one
    // just in having a profile and is described normally.
    QTest::addRow("metadata pending") << true << true << false << true << false << int(State::MetadataPending)
                                      << RecipeCharacter::metadataPendingText();
    QTest::addRow("pending does not hide a profile") << true << true << false << true << true
                                                     << int(State::Described) << QString();
    // The message column stays empty because this state has a headline but no status text, so the
    // shared message checks would not fit. Its texts are checked in unavailableTexts().
    QTest::addRow("no profile") << true << true << false << false << false << int(State::Unavailable) << QString();
}

void TestRecipeCharacterDescription::stateOrder()
{
    QFETCH(bool, hasRecipe);
    QFETCH(bool, hasIngredients);
    QFETCH(bool, updating);
    QFETCH(bool, metadataPending);
    QFETCH(bool, withProfile);
    QFETCH(int, state);
    QFETCH(QString, message);

    const RecipeCharacterProfile profile = dairyProfile();
    RecipeCharacterDescriptionRequest request;
    // The profile is built in either case, so the pointer stays valid for the whole function and
    // only the request decides whether it is seen.
    request.profile = withProfile ? &profile : nullptr;
    request.hasRecipe = hasRecipe;
    request.hasIngredients = hasIngredients;
    request.updating = updating;
    request.metadataPending = metadataPending;

    const RecipeCharacterDescription d = RecipeCharacter::describe(request);
    QVERIFY(d.valid);
    QCOMPARE(d.state, state);
    QCOMPARE(d.viewDetailsText, QStringLiteral("View Character Details"));
    // Details are offered for a described profile only, not for one that is present but hidden
    // behind another state.
    QCOMPARE(d.detailsAvailable, state == State::Described);
    // In a message state one text serves as headline, accessible summary and status. Labels and
    // contribution rows must be empty even in the rows that pass a profile, so no stale character
    // shows next to the message.
    if (!message.isEmpty()) {
        QCOMPARE(d.headline, message);
        QCOMPARE(d.accessibleSummary, message);
        QCOMPARE(d.statusText, message);
        QVERIFY(d.clarityLabel.isEmpty());
        QVERIFY(d.contributionRows.isEmpty());
    }
    // The flags of the request are still passed on in these states, so a reader of the description
    // can tell an updating recipe from no recipe.
    if (state == State::Updating)
        QVERIFY(d.hasRecipe);
    if (state == State::MetadataPending || state == State::Unavailable)
        QVERIFY(d.hasRecipe && d.hasIngredients);
    if (state == State::Described)
        QCOMPARE(d.headline, QStringLiteral("Sweet creamy"));
}

void TestRecipeCharacterDescription::unavailableTexts()
{
    const RecipeCharacterDescription d = RecipeCharacter::describe(requestFor(nullptr));
    QCOMPARE(d.state, int(State::Unavailable));
    QCOMPARE(d.headline, QStringLiteral("Recipe character unknown"));
    // The situation text carries the explanation here, while statusText stays empty, unlike in the
    // message states.
    QCOMPARE(d.situation, RecipeCharacter::undeterminedText());
    QCOMPARE(d.accessibleSummary, d.headline);
    QVERIFY(d.statusText.isEmpty());
    QVERIFY(!d.detailsAvailable);
    // The id comes from a profile, so without one there is nothing to name.
    QVERIFY(d.availabilityId.isEmpty());
}

void TestRecipeCharacterDescription::joinLaneLabels_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<int>("leftOut");

    const QStringList three{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Two labels fit and "C" is dropped, so the count of labels left out is 3 - 2 = 1.
    QTest::addRow("two of three") << three << 2 << QStringLiteral("A \u00b7 B") << 1;
    QTest::addRow("all") << three << 5 << QStringLiteral("A \u00b7 B \u00b7 C") << 0;
    QTest::addRow("max 0") << three << 0 << QString() << 3;
    // A negative limit acts like 0: nothing is joined and the three labels are reported as left
    // out, not five.
    QTest::addRow("negative max") << three << -2 << QString() << 3;
    QTest::addRow("no labels") << QStringList{} << 2 << QString() << 0;
}

void TestRecipeCharacterDescription::joinLaneLabels()
{
    QFETCH(QStringList, labels);
    QFETCH(int, max);
    QFETCH(QString, joined);
    QFETCH(int, leftOut);

    // No row expects -99, so a call that failed to write the count would be caught by the check on
    // leftOut.
    int left = -99;
    QCOMPARE(RecipeCharacter::joinLaneLabels(labels, max, &left), joined);
    QCOMPARE(left, leftOut);
    // The count is an optional output: passing null must not change the joined text.
    QCOMPARE(RecipeCharacter::joinLaneLabels(labels, max, nullptr), joined);
}

void TestRecipeCharacterDescription::laneLines()
{
    RecipeCharacterProfile p = dairyProfile();
    // Making the structural base the functional lane is what removes it from the supporting lanes
    // below and moves it to the functional line.
    p.primary.functionalLane = Lane::StructuralBase;
    p.primary.hasFunctionalLane = true;
    // The functional lane and a lane without character are not supporting lanes to show.
    p.supportingLanes = {Lane::Birdfood, Lane::StructuralBase, Lane::Salty, Lane::Nutty, Lane::Fruity};
    // The unknown sensory lane has no character to show, so it must vanish from the line without
    // being counted as one more.
    p.accentLanes = {Lane::SensoryUnknown, Lane::Spicy};

    RecipeCharacterDescription d = RecipeCharacter::describe(requestFor(&p));
    // Of the five supporting lanes, the structural base and Salty are filtered out first.
    // Birdfood, Nutty and Fruity remain, two are shown under the default limit and "1 more" counts
    // Fruity alone. Counting before filtering would give 3.
    QCOMPARE(d.supportingLine, QStringLiteral("Supporting: Birdfood \u00b7 Nutty and 1 more"));
    QCOMPARE(d.accentLine, QStringLiteral("Accent: Spicy"));
    QCOMPARE(d.functionalLine, QStringLiteral("Functional Context: Structural base"));

    // Lanes left out of a join that shows nothing leave the line empty.
    RecipeCharacterDescriptionRequest request = requestFor(&p);
    // Three supporting lanes still pass the filter, but with a limit of 0 the line must not shrink
    // to a bare "and 3 more". The negative accent limit checks the same for the other line.
    request.maxSupportingLanes = 0;
    request.maxAccentLanes = -1;
    d = RecipeCharacter::describe(request);
    QVERIFY2(d.supportingLine.isEmpty(), qPrintable(d.supportingLine));
    QVERIFY2(d.accentLine.isEmpty(), qPrintable(d.accentLine));
}

void TestRecipeCharacterDescription::technicalBaseLines()
{
    RecipeCharacterProfile p = dairyProfile();
    // This availability changes the texts on its own: the sweet and dairy lanes are still set, but
    // they no longer shape the headline.
    p.availability = CharacterAvailability::TechnicalNeutralBase;
    p.primary.functionalLane = Lane::StructuralBase;
    p.primary.hasFunctionalLane = true;
    // The technical neutral base is already the headline, so listing it again as a supporting lane
    // would repeat it; only Birdfood is left.
    p.supportingLanes = {Lane::TechnicalNeutralBase, Lane::Birdfood};
    p.functional.laneShares = {share(Lane::TechnicalNeutralBase, 0.01), share(Lane::StructuralBase, 0.6, Role::Dominant),
                               share(Lane::DenseNutritive, 0.3)};

    const RecipeCharacterDescription d = RecipeCharacter::describe(requestFor(&p));
    QCOMPARE(d.headline, QStringLiteral("Technical neutral base"));
    // The functional line follows the availability and not the functional lane, which is set to
    // the structural base above.
    QCOMPARE(d.functionalLine, QStringLiteral("Functional Context: Technical neutral base"));
    QCOMPARE(d.supportingLine, QStringLiteral("Supporting: Birdfood"));
    // Both the technical neutral base and the structural base are left out, even though the latter
    // is dominant with 0.6. For an available profile laneRows() expects both to be kept.
    QCOMPARE(rowIds(d.functionalRows), QStringList{QStringLiteral("dense_nutritive")});
    QCOMPARE(d.availabilityId, QStringLiteral("TechnicalNeutralBase"));
}

void TestRecipeCharacterDescription::laneRows()
{
    RecipeCharacterProfile p = dairyProfile();
    // Two of these five survive. The unknown lane is dropped despite its 0.2, Egg because 0.049 is
    // too small for a lane without a role, and Marine because it is marked as derived.
    p.base.laneShares = {share(Lane::DairyCream, 0.6, Role::Dominant), share(Lane::Fishmeal, 0.3),
                         share(Lane::BaseUnknown, 0.2), share(Lane::Egg, 0.049),
                         share(Lane::Marine, 0.3, Role::None, true)};
    // Neutral and unknown sensory lanes are dropped whatever their share, here 0.3 and 0.1, while
    // Fruity stays as an accent at 0.05.
    p.sensory.laneShares = {share(Lane::Sweet, 0.5, Role::Dominant), share(Lane::NeutralSensory, 0.3),
                            share(Lane::SensoryUnknown, 0.1), share(Lane::Fruity, 0.05, Role::Accent)};
    // Open release is kept at 0.01 because it has a role, whereas dense nutritive with the same
    // share and no role is dropped. The technical neutral base is kept even at 0.0 and appears
    // twice to test duplicates.
    p.functional.laneShares = {share(Lane::StructuralBase, 0.7, Role::Dominant), share(Lane::TechnicalNeutralBase, 0.0),
                               share(Lane::OpenReleaseOriented, 0.01, Role::Supporting),
                               share(Lane::DenseNutritive, 0.01), share(Lane::TechnicalNeutralBase, 0.2)};

    const RecipeCharacterDescription d = RecipeCharacter::describe(requestFor(&p));
    QCOMPARE(rowIds(d.baseRows), (QStringList{QStringLiteral("dairy_cream"), QStringLiteral("fishmeal")}));
    QCOMPARE(rowIds(d.sensoryRows), (QStringList{QStringLiteral("sweet"), QStringLiteral("fruity")}));
    // Kept by share, role or lane, and each lane once.
    QCOMPARE(rowIds(d.functionalRows),
             (QStringList{QStringLiteral("structural_base"), QStringLiteral("technical_neutral_base"),
                          QStringLiteral("open_release_oriented")}));
    // When a lane occurs twice the first entry wins, so the row shows 0.0 and neither the later
    // 0.2 nor a sum.
    QCOMPARE(d.functionalRows[1].share, 0.0);
    const CharacterLaneRow &dairy = d.baseRows.first();
    // The label is display text and differs from the id "dairy_cream", so code that has to
    // identify a lane should use laneId.
    QCOMPARE(dairy.laneLabel, QStringLiteral("Dairy"));
    QCOMPARE(dairy.roleLabel, QStringLiteral("Dominant"));
    QCOMPARE(dairy.role, int(Role::Dominant));
    QCOMPARE(dairy.share, 0.6);
    QVERIFY(dairy.note.isEmpty());
}

void TestRecipeCharacterDescription::measuresAndSummary()
{
    RecipeCharacterProfile p = dairyProfile();
    p.recipeKey = QStringLiteral("r");
    p.versionKey = QStringLiteral("v");
    p.recipeFingerprint = QStringLiteral("fp");
    p.supportingLanes = {Lane::Birdfood};
    // This code supplies the last sentence of the accessible summary checked below.
    p.issues = {QStringLiteral("low_lane_coverage")};
    // The map is empty on purpose: this test is about which object comes back, not about what it
    // holds.
    auto names = std::make_shared<const QHash<QString, QString>>();

    RecipeCharacterDescriptionRequest request = requestFor(&p);
    request.ingredientNames = names;
    const RecipeCharacterDescription d = RecipeCharacter::describe(request);
    QCOMPARE(d.state, int(State::Described));
    QCOMPARE(d.recipeKey, QStringLiteral("r"));
    QCOMPARE(d.versionKey, QStringLiteral("v"));
    QCOMPARE(d.recipeFingerprint, QStringLiteral("fp"));
    QCOMPARE(d.availabilityId, QStringLiteral("Available"));
    // A profile that can be described needs no explanation, so the situation text stays empty.
    QVERIFY(d.situation.isEmpty());
    QCOMPARE(d.clarityLabel, QStringLiteral("Clear"));
    QCOMPARE(d.complexityLabel, QStringLiteral("Layered"));
    QCOMPARE(d.confidenceLabel, QStringLiteral("Medium"));
    QVERIFY(d.clarityHelp.endsWith(QStringLiteral("It is not a quality score.")));
    QVERIFY(d.statusText.isEmpty());
    // Pointer equality proves that the description shares the caller's map instead of copying it.
    // Whoever still holds a writable pointer to that map would therefore change what the
    // description sees.
    QVERIFY(d.ingredientNames.get() == names.get());
    // Fixes the order of the spoken text: headline, supporting lanes, the three measures, then the
    // main issue. Each part ends in a single full stop, so a change to one part must keep its
    // punctuation.
    QCOMPARE(d.accessibleSummary,
             QStringLiteral("Recipe Character. Sweet creamy. Supporting: Birdfood. Character Clarity: Clear. "
                            "Character Complexity: Layered. Character Confidence: Medium. "
                            "Lane evidence coverage is low."));
}

void TestRecipeCharacterDescription::coverageIsNotClamped_data()
{
    QTest::addColumn<double>("coverage");
    QTest::addColumn<QString>("percent");

    // 0.125 is exact in binary, so 12.5 is a true half. It has to go up to 13; rounding halves to
    // the even number would give 12.
    QTest::addRow("0.125 rounds up") << 0.125 << QStringLiteral("13");
    QTest::addRow("1.004") << 1.004 << QStringLiteral("100");
    // 100.6 rounds to 101. A clamp to 1.0 before formatting would give 100 and fail, while the row
    // with 1.004 gives 100 either way.
    QTest::addRow("1.006 over a hundred") << 1.006 << QStringLiteral("101");
    QTest::addRow("zero") << 0.0 << QStringLiteral("0");
}

void TestRecipeCharacterDescription::coverageIsNotClamped()
{
    QFETCH(double, coverage);
    QFETCH(QString, percent);

    RecipeCharacterProfile p = dairyProfile();
    // The same value goes into all three coverages, so the base, sensory and functional texts are
    // held to one rounding rule.
    p.baseCoverage01 = coverage;
    p.sensoryCoverage01 = coverage;
    p.functionalCoverage01 = coverage;
    const RecipeCharacterDescription d = RecipeCharacter::describe(requestFor(&p));
    QCOMPARE(d.baseCoverageText, QStringLiteral("Base evidence coverage: %1%").arg(percent));
    QCOMPARE(d.sensoryCoverageText, QStringLiteral("Sensory evidence coverage: %1%").arg(percent));
    QCOMPARE(d.functionalCoverageText, QStringLiteral("Functional evidence coverage: %1%").arg(percent));
}

void TestRecipeCharacterDescription::primaryIssue_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<int>("distinctTexts");

    // Expected texts are taken from issueText() itself, so these rows test which code is chosen
    // and stay valid when a wording changes.
    const QString crossUnit = RecipeCharacter::issueText(QStringLiteral("cross_unit_comparison_limited"));
    const QString sensoryRange = RecipeCharacter::issueText(QStringLiteral("missing_sensory_usage_range"));
    const QString tie = RecipeCharacter::issueText(QStringLiteral("dominance_tie"));
    const QString additional = RecipeCharacter::issueText(QStringLiteral("something_else"));
    // The tie is listed second and still becomes the primary issue, so rank decides before list
    // position. Both texts remain in d.issues, hence the 2.
    QTest::addRow("priority 4 beats 90")
        << 0 << QStringList{"cross_unit_comparison_limited", "dominance_tie"} << tie << 2;
    // The cross-unit code gives way as soon as another code can take its place. The next row has
    // the same codes and differs only in availability, which is enough to keep cross-unit as the
    // primary issue.
    QTest::addRow("cross-unit replaced by the next code")
        << 0 << QStringList{"cross_unit_comparison_limited", "missing_sensory_usage_range"} << sensoryRange << 2;
    QTest::addRow("cross-unit stays while unknown")
        << 3 << QStringList{"cross_unit_comparison_limited", "missing_sensory_usage_range"} << crossUnit << 2;
    QTest::addRow("cross-unit alone stays") << 0 << QStringList{"cross_unit_comparison_limited"} << crossUnit << 1;
    QTest::addRow("empty mass beats everything")
        << 0 << QStringList{"dominance_tie", "low_lane_coverage", "empty_recipe_mass"}
        << RecipeCharacter::issueText(QStringLiteral("empty_recipe_mass")) << 3;
    // With equal rank the order of the profile's list decides, so sorting must not swap equal
    // entries.
    QTest::addRow("first of equal priority") << 0 << QStringList{"unknown_ingredient", "missing_character_metadata"}
                                             << RecipeCharacter::issueText(QStringLiteral("unknown_ingredient")) << 2;
    // Both codes map to the same general text, which is listed once; the last column therefore
    // counts distinct texts, not codes.
    QTest::addRow("unrecognised codes give one text") << 0 << QStringList{"odd_one", "odd_two"} << additional << 1;
    // An empty code adds no text, so two codes give one entry, and that entry becomes the primary
    // issue.
    QTest::addRow("empty code falls to the first text")
        << 0 << QStringList{"", "missing_sensory_usage_range"} << sensoryRange << 1;
    QTest::addRow("no codes") << 0 << QStringList{} << QString() << 0;
}

void TestRecipeCharacterDescription::primaryIssue()
{
    QFETCH(int, availability);
    QFETCH(QStringList, codes);
    QFETCH(QString, primary);
    QFETCH(int, distinctTexts);

    RecipeCharacterProfile p = dairyProfile();
    // Only the profile's availability is replaced; the tables use raw codes so that a row can pair
    // any code list with any availability.
    p.availability = availability;
    p.issues = codes;
    const RecipeCharacterDescription d = RecipeCharacter::describe(requestFor(&p));
    QCOMPARE(d.primaryIssue, primary);
    QCOMPARE(d.issues.size(), distinctTexts);
}

void TestRecipeCharacterDescription::contributionOrder()
{
    RecipeCharacterProfile p = dairyProfile();
    // Milk is ahead of cream by only 5e-13. The expected order puts cream first, so such a tiny
    // difference has to count as equal; an exact comparison of doubles would place milk second.
    p.contributions = {contribution(QStringLiteral("milk"), kBase, Lane::DairyCream, 0.3 + 5e-13),
                       contribution(QStringLiteral("cream"), kSensory, Lane::Sweet, 0.3),
                       contribution(QStringLiteral("cream"), kSensory, Lane::Creamy, 0.3),
                       contribution(QStringLiteral("whey"), kBase, Lane::DairyCream, 0.6)};
    auto names = std::make_shared<QHash<QString, QString>>();
    names->insert(QStringLiteral("cream"), QStringLiteral("Double cream"));
    // The key differs from the ingredient id "whey" in case only. Lookup is case-sensitive, so the
    // row finds no name and falls back to the id.
    names->insert(QStringLiteral("Whey"), QStringLiteral("Not the same id"));
    RecipeCharacterDescriptionRequest request = requestFor(&p);
    request.ingredientNames = names;

    const RecipeCharacterDescription d = RecipeCharacter::describe(request);
    // Whey leads with 0.6. The three rows around 0.3 count as ties and are ordered by text, which
    // also puts Creamy ahead of Sweet although the profile lists Sweet first.
    QCOMPARE(contributionKeys(d), (QStringList{QStringLiteral("whey/Dairy"), QStringLiteral("cream/Creamy"),
                                               QStringLiteral("cream/Sweet"), QStringLiteral("milk/Dairy")}));
    QCOMPARE(d.contributionRows[0].ingredientName, QStringLiteral("whey"));
    QCOMPARE(d.contributionRows[1].ingredientName, QStringLiteral("Double cream"));
    QCOMPARE(d.contributionRows[1].groupLabel, QStringLiteral("Sensory"));
    QCOMPARE(d.contributionRows[0].shareText, QStringLiteral("60%"));
    QCOMPARE(d.contributionRows[0].evidenceLabel, QStringLiteral("Catalog match"));
    // The profile keeps its own order.
    QCOMPARE(p.contributions.first().ingredientId, QStringLiteral("milk"));
}

void TestRecipeCharacterDescription::contributionEligibility()
{
    RecipeCharacterProfile p = dairyProfile();
    // Flavour and salt have the same share of 0.01, but only flavour has a role. That alone makes
    // it eligible, while oil qualifies through its 0.02.
    CharacterContribution flagged = contribution(QStringLiteral("flavour"), kSensory, Lane::Fruity, 0.01, Role::Accent);
    flagged.issues = {QStringLiteral("missing_sensory_usage_range"), QStringLiteral("dominance_tie")};
    p.contributions = {flagged, contribution(QStringLiteral("salt"), kSensory, Lane::Salty, 0.01),
                       contribution(QStringLiteral("oil"), kSensory, Lane::Oily, 0.02)};
    RecipeCharacterDescriptionRequest request = requestFor(&p);
    request.maxContributionRows = 1;

    const RecipeCharacterDescription d = RecipeCharacter::describe(request);
    QCOMPARE(contributionKeys(d), QStringList{QStringLiteral("oil/Oily")});
    // The accent row is eligible and hidden by the limit; the salt row is not counted at all.
    QCOMPARE(d.hiddenContributionCount, 1);

    // Raising the limit brings the accent row back and salt stays away, which shows that salt was
    // removed by eligibility and not by the limit.
    request.maxContributionRows = 12;
    const RecipeCharacterDescription all = RecipeCharacter::describe(request);
    QCOMPARE(contributionKeys(all), (QStringList{QStringLiteral("oil/Oily"), QStringLiteral("flavour/Fruity")}));
    QCOMPARE(all.contributionRows[1].shareText, QStringLiteral("1%"));
    QCOMPARE(all.contributionRows[1].roleLabel, QStringLiteral("Accent"));
    // The contribution carries two codes, but a row has space for one text and takes the first
    // code in the list.
    QCOMPARE(all.contributionRows[1].issueText, RecipeCharacter::issueText(QStringLiteral("missing_sensory_usage_range")));
    QVERIFY(all.contributionRows[0].issueText.isEmpty());
    QCOMPARE(all.hiddenContributionCount, 0);
}

void TestRecipeCharacterDescription::contributionLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("hidden");

    // The loop in contributionLimit() adds 30 contributions, so rows and hidden must add up to 30
    // in each row: 12 + 18, 24 + 6, 30 + 0 and 0 + 30.
    QTest::addRow("default limit") << 12 << 12 << 18;
    QTest::addRow("insights limit") << 24 << 24 << 6;
    QTest::addRow("above the count") << 40 << 30 << 0;
    QTest::addRow("negative counts as zero") << -3 << 0 << 30;
}

void TestRecipeCharacterDescription::contributionLimit()
{
    QFETCH(int, limit);
    QFETCH(int, rows);
    QFETCH(int, hidden);

    RecipeCharacterProfile p = dairyProfile();
    // Shares run from 0.03 to 0.059, large enough for each contribution to be eligible without a
    // role. They rise with i, so the last one added, "i29", has to be sorted to the front.
    for (int i = 0; i < 30; ++i)
        p.contributions << contribution(QStringLiteral("i%1").arg(i, 2, 10, QLatin1Char('0')), kBase, Lane::Fishmeal,
                                        0.03 + 0.001 * i);
    RecipeCharacterDescriptionRequest request = requestFor(&p);
    request.maxContributionRows = limit;
    const RecipeCharacterDescription d = RecipeCharacter::describe(request);
    QCOMPARE(d.contributionRows.size(), rows);
    QCOMPARE(d.hiddenContributionCount, hidden);
    // The guard is needed for the row with the negative limit, because first() must not be called
    // on an empty list.
    if (rows > 0)
        QCOMPARE(d.contributionRows.first().ingredientId, QStringLiteral("i29"));
}

void TestRecipeCharacterDescription::details()
{
    RecipeCharacterProfile p = dairyProfile();
    p.sensory.laneShares = {share(Lane::Sweet, 1.0, Role::Dominant)};
    RecipeCharacterDescriptionRequest request = requestFor(&p);
    RecipeCharacterDescription d = RecipeCharacter::describe(request);
    // Details are built on request only, so a caller that does not set includeDetails gets an
    // empty structure.
    QVERIFY(!d.hasDetails);
    QVERIFY(d.details.groups.isEmpty());

    request.includeDetails = true;
    d = RecipeCharacter::describe(request);
    QVERIFY(d.hasDetails);
    // There is one entry per lane group even when a group has no lanes; index 1 is the sensory
    // group, which holds the single Sweet share.
    QCOMPARE(d.details.groups.size(), 3);
    QCOMPARE(d.details.groups[1].lanes.size(), 1);
    QCOMPARE(d.details.availability, int(CharacterAvailability::Available));
}

void TestRecipeCharacterDescription::versionChange()
{
    RecipeCharacterComparison comparison;
    comparison.state = CharacterComparisonState::PartiallyComparable;
    comparison.magnitude = CharacterChangeMagnitude::MeaningfullyChanged;
    // Ten lane changes exceed the eight lines that are shown, so the cap is really exercised.
    for (int i = 0; i < 10; ++i) {
        CharacterLaneChange change;
        change.group = kSensory;
        // The lane codes are consecutive integers from Sweet on, and i % 5 runs through five of
        // them twice. The first change is Sweet itself, which the line check relies on.
        change.lane = Lane::Sweet + i % 5;
        change.leftShare01 = 0.125;
        change.rightShare01 = 0.3;
        change.kind = CharacterChangeKind::Increased;
        comparison.laneChanges << change;
    }
    for (int i = 0; i < 9; ++i) {
        CharacterIngredientChange change;
        // Only "fishmeal" gets a name in the map below; "x1" to "x8" have to appear under their
        // ids.
        change.ingredientId = i == 0 ? QStringLiteral("fishmeal") : QStringLiteral("x%1").arg(i);
        change.group = kBase;
        change.lane = Lane::Fishmeal;
        change.kind = CharacterChangeKind::Increased;
        // The kind says increased for x1 while its delta is negative. The expected line says
        // "decreased", so the wording follows the sign of the delta here.
        change.delta = i == 1 ? -0.1 : 0.1;
        comparison.ingredientChanges << change;
    }
    // A removed ingredient keeps its kind whatever the sign of its delta.
    comparison.ingredientChanges[2].kind = CharacterChangeKind::Removed;
    // A delta of zero reads as "unchanged" although the kind is still Increased.
    comparison.ingredientChanges[3].delta = 0.0;
    // One ordinary code, one that is shown as the functional context note, and one empty string
    // that must not leave a blank note behind.
    comparison.issues = {QStringLiteral("dominance_tie"), QStringLiteral("cross_bait_type_functional_context"),
                         QString()};

    const RecipeCharacterProfile p = dairyProfile();
    auto names = std::make_shared<QHash<QString, QString>>();
    names->insert(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal LT94"));
    RecipeCharacterDescriptionRequest request = requestFor(&p);
    request.ingredientNames = names;
    request.versionComparison = &comparison;
    request.hasPreviousVersion = true;
    request.previousVersionLabel = QStringLiteral("v1");
    request.currentVersionLabel = QStringLiteral("v2");

    const RecipeCharacterDescription d = RecipeCharacter::describe(request);
    QVERIFY(d.hasVersionChange);
    QVERIFY(d.versionChangeAvailable);
    QVERIFY(d.hasVersionComparison);
    QCOMPARE(d.versionChangeMagnitude, int(CharacterChangeMagnitude::MeaningfullyChanged));
    QCOMPARE(d.versionChangeText, QStringLiteral("Since previous version: Meaningfully changed"));
    QCOMPARE(d.viewChangeText, QStringLiteral("View Character Change"));
    QCOMPARE(d.versionComparisonTitle, QStringLiteral("Character Change from Previous Version"));
    // The title form capitalises both words, while versionChangeText uses sentence case for the
    // same magnitude, so the two texts cannot share one string.
    QCOMPARE(d.versionComparisonSummary, QStringLiteral("Meaningfully Changed \u2014 Partially Comparable"));
    QCOMPARE(d.previousVersionLabel, QStringLiteral("v1"));
    QCOMPARE(d.currentVersionLabel, QStringLiteral("v2"));
    QCOMPARE(d.laneChangeLines.size(), 8);
    // Shares are rounded like the coverages: 0.125 becomes 13% and 0.3 becomes 30%.
    QCOMPARE(d.laneChangeLines.first(), QStringLiteral("Sweet: Increased (13% \u2192 30%)"));
    // Nine ingredient changes are cut to six lines, in the order of the comparison.
    QCOMPARE(d.ingredientChangeLines.size(), 6);
    QCOMPARE(d.ingredientChangeLines[0], QStringLiteral("Fishmeal LT94 changed a contribution: Fishmeal (increased)."));
    QCOMPARE(d.ingredientChangeLines[1], QStringLiteral("x1 changed a contribution: Fishmeal (decreased)."));
    QCOMPARE(d.ingredientChangeLines[2], QStringLiteral("x2 changed a contribution: Fishmeal (removed)."));
    QCOMPARE(d.ingredientChangeLines[3], QStringLiteral("x3 changed a contribution: Fishmeal (unchanged)."));
    QCOMPARE(d.comparisonNotes,
             (QStringList{RecipeCharacter::issueText(QStringLiteral("dominance_tie")),
                          RecipeCharacter::functionalContextNote()}));
}

void TestRecipeCharacterDescription::versionChangeWithoutComparison()
{
    const RecipeCharacterProfile p = dairyProfile();
    const RecipeCharacterComparison comparison;
    RecipeCharacterDescriptionRequest request = requestFor(&p);
    // The comparison is present but hasPreviousVersion is not set, and that alone must suppress
    // the change. The second half of the test reverses the case, with a previous version but no
    // comparison.
    request.versionComparison = &comparison;
    RecipeCharacterDescription d = RecipeCharacter::describe(request);
    QVERIFY2(!d.hasVersionChange && !d.versionChangeAvailable, "no previous version, no change");
    QVERIFY(d.versionChangeText.isEmpty());

    request.hasPreviousVersion = true;
    request.versionComparison = nullptr;
    d = RecipeCharacter::describe(request);
    QVERIFY(!d.hasVersionChange);
    QVERIFY(!d.hasVersionComparison);
    // Without a comparison the magnitude falls back to Unknown, so it cannot be mistaken for "no
    // change".
    QCOMPARE(d.versionChangeMagnitude, int(CharacterChangeMagnitude::Unknown));
    QVERIFY(d.laneChangeLines.isEmpty());
}

// Generates a main() with a QCoreApplication and no GUI, so the test also runs where no display
// exists.
QTEST_GUILESS_MAIN(TestRecipeCharacterDescription)
#include "TestRecipeCharacterDescription.moc"
