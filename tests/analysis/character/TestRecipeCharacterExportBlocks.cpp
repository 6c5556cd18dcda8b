/*
 * Turns character profiles and comparisons into the text blocks used by exports and checks their
 * wording, rounding, limits and fallbacks. One shared fishmeal profile feeds both the sheet block
 * for a single recipe and the compare block for two; requests carry plain pointers to local
 * objects, and a null pointer means that the part is absent. The compare tests fill the comparison
 * by hand, so notes and issues can be checked without computing a real difference.
 */
#include "CharacterFixture.h"

#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "analysis/character/RecipeCharacterExportBlocks.h"
#include "analysis/character/RecipeCharacterTexts.h"

#include <QtTest>

#include <limits>

namespace {

namespace Lane = CharacterLane;
namespace Role = CharacterRole;
namespace Magnitude = CharacterChangeMagnitude;
namespace State = CharacterComparisonState;
using CharacterFixture::share;

/** An available fishmeal profile with a sweet accent and two base lanes over the row threshold. */
RecipeCharacterProfile fishmealProfile()
{
    RecipeCharacterProfile p = CharacterFixture::comparableProfile();
    p.recipeKey = QStringLiteral("r1");
    p.versionKey = QStringLiteral("v2");
    p.recipeFingerprint = QStringLiteral("987");
    // The primary character has its own availability, which must agree with the profile's. The
    // same holds for the base lane, set both there and in the base group.
    p.primary.availability = p.availability;
    p.primary.baseLane = Lane::Fishmeal;
    p.primary.hasBaseLane = true;
    p.base.hasDominant = true;
    p.base.dominantLane = Lane::Fishmeal;
    // The shares 0.7 and 0.3 add up to the whole group, with the dominant lane first. The row
    // tests expect them in this order.
    p.base.laneShares = {share(Lane::Fishmeal, 0.7, Role::Dominant), share(Lane::CerealSeed, 0.3, Role::Supporting)};
    // An accent without a dominant sensory lane does not reach the headline, which stays "Marine
    // fishmeal". It still yields one sensory row.
    p.sensory.laneShares = {share(Lane::Sweet, 1.0, Role::Accent)};
    p.clarity = CharacterClarity::Clear;
    p.complexity = CharacterComplexity::Simple;
    // Chosen so that rounding shows: the text becomes 33% while the numeric field must keep 0.333.
    p.functionalCoverage01 = 0.333;
    p.contributions = {CharacterFixture::contribution(QStringLiteral("fm"), CharacterLaneGroup::BaseIdentity,
                                                      Lane::Fishmeal, 0.7)};
    return p;
}

// Lane and kind are what the note text is made of, for example "Fishmeal: Added"; the remaining
// fields keep their defaults.
CharacterLaneChange laneChange(int lane, int kind)
{
    CharacterLaneChange change;
    change.lane = lane;
    change.kind = kind;
    return change;
}

// Flattens a row to label, left, right and note, so that a whole table can be compared at once.
// Empty cells stay visible as adjacent bars: a row with just a left value of High ends in
// "High||".
QStringList rowTexts(const QList<CharacterCompareRow> &rows)
{
    QStringList out;
    for (const CharacterCompareRow &row : rows)
        out << row.label + QLatin1Char('|') + row.left + QLatin1Char('|') + row.right + QLatin1Char('|') + row.note;
    return out;
}

} // namespace

class TestRecipeCharacterExportBlocks : public QObject
{
    Q_OBJECT

private slots:
    void percentText_data();
    void percentText();
    void sheetWithoutProfile();
    void sheetFromProfile();
    void sheetCoverageIsClamped();
    void sheetRowsOnlyOnRequest_data();
    void sheetRowsOnlyOnRequest();
    void sheetIssuesFallBackToCodes();
    void compareWithoutComparison_data();
    void compareWithoutComparison();
    void compareNotes_data();
    void compareNotes();
    void compareIssues();
};

void TestRecipeCharacterExportBlocks::percentText_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");

    // 0.125 has an exact binary form, so the value is truly 12.5 percent and the row tests the
    // rounding rule rather than a representation error. Rounding half to even would give 12.
    QTest::addRow("half rounds away from zero") << 0.125 << QStringLiteral("13%");
    QTest::addRow("just below half") << 0.1249 << QStringLiteral("12%");
    QTest::addRow("over one is clamped") << 1.2 << QStringLiteral("100%");
    QTest::addRow("negative is clamped") << -0.3 << QStringLiteral("0%");
    // Comparisons with NaN are false, so range checks alone can let it through. The expected
    // result is a plain 0%, the same as for a negative value.
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("0%");
}

void TestRecipeCharacterExportBlocks::percentText()
{
    QFETCH(double, fraction);
    QFETCH(QString, text);
    QCOMPARE(RecipeCharacter::percentText(fraction), text);
}

void TestRecipeCharacterExportBlocks::sheetWithoutProfile()
{
    // An empty request has a null profile. The block is then marked unavailable but still carries
    // title, headline, catalogue note and disclaimer, so an export can print it without a special
    // case.
    const RecipeCharacterSheetBlock b = RecipeCharacter::productionSheetBlock({});
    QVERIFY(!b.available);
    QCOMPARE(b.headline, RecipeCharacter::undeterminedText());
    QCOMPARE(b.title, QStringLiteral("Recipe Character"));
    QCOMPARE(b.catalogNote, RecipeCharacter::catalogSnapshotNote());
    QCOMPARE(b.disclaimer, RecipeCharacter::exportDisclaimer());
    // The two comparisons above would also pass if both sides were empty, so the texts are checked
    // for content as well.
    QVERIFY(!b.disclaimer.isEmpty() && !b.catalogNote.isEmpty());
    QVERIFY(b.primaryCharacter.isEmpty());
    QCOMPARE(b.availability, int(CharacterAvailability::Unknown));
}

void TestRecipeCharacterExportBlocks::sheetFromProfile()
{
    const RecipeCharacterProfile p = fishmealProfile();
    // The request stores the address of the profile, so the profile must live until the block has
    // been built.
    RecipeCharacterSheetBlockRequest request;
    request.profile = &p;
    const RecipeCharacterSheetBlock b = RecipeCharacter::productionSheetBlock(request);
    QVERIFY(b.available);
    QCOMPARE(b.recipeKey, QStringLiteral("r1"));
    QCOMPARE(b.versionKey, QStringLiteral("v2"));
    QCOMPARE(b.recipeFingerprint, QStringLiteral("987"));
    QCOMPARE(b.modelVersion, 1);
    QCOMPARE(b.headline, QStringLiteral("Marine fishmeal"));
    QCOMPARE(b.primaryCharacter, QStringLiteral("Marine fishmeal"));
    QCOMPARE(b.clarityLabel, QStringLiteral("Clear"));
    QCOMPARE(b.functionalCoverageText, QStringLiteral("33%"));
    // The number is passed on unrounded for further use, and rounding is confined to the text. The
    // tolerance allows for floating-point noise but would catch a value rounded to 0.33.
    QVERIFY2(qAbs(b.functionalCoverage - 0.333) < 1e-12, qPrintable(QString::number(b.functionalCoverage)));
    QVERIFY(b.issues.isEmpty());
}

void TestRecipeCharacterExportBlocks::sheetCoverageIsClamped()
{
    RecipeCharacterProfile p = fishmealProfile();
    // A coverage above one is possible in a profile. The sheet cuts 1.2 down to 100%, whereas the
    // description built from the same profile below still shows 120%, so the clamp belongs to the
    // sheet block and not to the profile.
    p.baseCoverage01 = 1.2;
    RecipeCharacterSheetBlockRequest request;
    request.profile = &p;
    QCOMPARE(RecipeCharacter::productionSheetBlock(request).baseCoverageText, QStringLiteral("100%"));

    RecipeCharacterDescriptionRequest describeRequest;
    describeRequest.profile = &p;
    describeRequest.hasRecipe = true;
    describeRequest.hasIngredients = true;
    QVERIFY2(RecipeCharacter::describe(describeRequest).baseCoverageText.endsWith(QStringLiteral("120%")),
             "the live description keeps the overshoot");
}

// Rows need both the request flag and a positive limit. The first row has a limit of 6 but no flag
// and gets nothing; the last has the flag and a limit of 0, which means no rows and not "no
// limit".
void TestRecipeCharacterExportBlocks::sheetRowsOnlyOnRequest_data()
{
    QTest::addColumn<bool>("includeRows");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<QStringList>("baseRows");
    QTest::addColumn<int>("sensoryRows");

    QTest::addRow("as the exports call it") << false << 6 << QStringList() << 0;
    QTest::addRow("with rows") << true << 6 << QStringList{QStringLiteral("fishmeal|Dominant|70%"),
                                                           QStringLiteral("cereal_seed|Supporting|30%")}
                               << 1;
    // The limit applies to each group separately: the base list is cut from two rows to one, while
    // the sensory row remains. The dominant lane is the one kept.
    QTest::addRow("limited to one") << true << 1 << QStringList{QStringLiteral("fishmeal|Dominant|70%")} << 1;
    QTest::addRow("no rows allowed") << true << 0 << QStringList() << 0;
}

void TestRecipeCharacterExportBlocks::sheetRowsOnlyOnRequest()
{
    QFETCH(bool, includeRows);
    QFETCH(int, maxRows);
    QFETCH(QStringList, baseRows);
    QFETCH(int, sensoryRows);

    const RecipeCharacterProfile p = fishmealProfile();
    // The braces fill the request by position: profile, row flag, row limit. Reordering those
    // members would change what this call means.
    const RecipeCharacterSheetBlock b = RecipeCharacter::productionSheetBlock({&p, includeRows, maxRows});
    QStringList base;
    for (const CharacterSheetRow &row : b.baseRows)
        base << row.laneId + QLatin1Char('|') + row.roleLabel + QLatin1Char('|') + row.shareText;
    QCOMPARE(base, baseRows);
    QCOMPARE(b.sensoryRows.size(), sensoryRows);
}

void TestRecipeCharacterExportBlocks::sheetIssuesFallBackToCodes()
{
    // Unknown availability without contributions is described as an empty recipe, which lists no issues.
    RecipeCharacterProfile p;
    // Two codes with a text of their own and two without, to show both paths in one list.
    p.issues = {QStringLiteral("empty_recipe_mass"), QStringLiteral("unknown_ingredient"),
                QStringLiteral("some_new_code"), QStringLiteral("another_new_code")};
    RecipeCharacterSheetBlockRequest request;
    request.profile = &p;
    const RecipeCharacterSheetBlock b = RecipeCharacter::productionSheetBlock(request);
    // A block counts as available once a profile is given, even if that profile says nothing about
    // the character. Headline and primary character then differ: the first asks for ingredients,
    // the second states the unknown result.
    QVERIFY(b.available);
    QCOMPARE(b.headline, QStringLiteral("Add ingredients to establish recipe character."));
    QCOMPARE(b.primaryCharacter, QStringLiteral("Recipe character unknown"));
    QVERIFY(b.supportingLine.isEmpty() && b.clarityLabel.isEmpty());
    const QString other = QStringLiteral("Additional character evidence limitations apply.");
    // The issues come straight from the profile's codes, in their order. Both unfamiliar codes map
    // to the same general sentence, and it is listed twice because repeats are not merged. The
    // outer parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(b.issues, (QStringList{RecipeCharacter::issueText(QStringLiteral("empty_recipe_mass")),
                                    RecipeCharacter::issueText(QStringLiteral("unknown_ingredient")), other, other}));
}

void TestRecipeCharacterExportBlocks::compareWithoutComparison_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("available");

    // One profile is enough to make the block available, even with no comparison and nothing on
    // the right.
    QTest::addRow("only a left profile") << true << true;
    QTest::addRow("no profiles") << false << false;
}

void TestRecipeCharacterExportBlocks::compareWithoutComparison()
{
    QFETCH(bool, left);
    QFETCH(bool, available);

    const RecipeCharacterProfile p = fishmealProfile();
    RecipeCharacterCompareBlockRequest request;
    // The right profile and the comparison stay unset, so both labels must fall back to
    // "Comparison Unknown" and no notes or issues appear.
    request.leftProfile = left ? &p : nullptr;
    const RecipeCharacterCompareBlock b = RecipeCharacter::compareBlock(request);
    QCOMPARE(b.available, available);
    QCOMPARE(b.title, QStringLiteral("Recipe Character Comparison"));
    QCOMPARE(b.leftTitle, QStringLiteral("Left recipe character"));
    QCOMPARE(b.rightTitle, QStringLiteral("Right recipe character"));
    QCOMPARE(b.disclaimer, RecipeCharacter::exportDisclaimer());
    QCOMPARE(b.catalogNote, RecipeCharacter::catalogSnapshotNote());
    QCOMPARE(b.comparisonStateLabel, QStringLiteral("Comparison Unknown"));
    QCOMPARE(b.changeMagnitudeLabel, QStringLiteral("Comparison Unknown"));
    QCOMPARE(b.comparisonState, int(State::Unknown));
    QCOMPARE(b.changeMagnitude, int(Magnitude::Unknown));
    QVERIFY(b.notes.isEmpty() && b.issues.isEmpty());

    const QString undetermined = RecipeCharacter::undeterminedText();
    const QString leftHeadline = left ? QStringLiteral("Marine fishmeal") : undetermined;
    // A missing profile is shown in two ways: the character cell gets the undetermined text, but
    // the confidence cell stays empty. Without a comparison there are two rows; the drift row is
    // added once one is given.
    const QString leftConfidence = left ? QStringLiteral("High") : QString();
    QCOMPARE(rowTexts(b.rows), (QStringList{QStringLiteral("Primary character|") + leftHeadline + QLatin1Char('|')
                                                + undetermined + QLatin1Char('|'),
                                            QStringLiteral("Character Confidence|") + leftConfidence
                                                + QStringLiteral("||")}));
}

void TestRecipeCharacterExportBlocks::compareNotes_data()
{
    QTest::addColumn<int>("magnitude");
    QTest::addColumn<double>("sensoryDistance");
    QTest::addColumn<bool>("crossBaitType");
    QTest::addColumn<int>("laneChanges");
    QTest::addColumn<QStringList>("notes");

    const QString unchanged = RecipeCharacter::unchangedText();
    const QString largest = QStringLiteral("Largest Character Changes");
    // The unchanged note needs a preserved magnitude and no distance at all. The next row has the
    // same magnitude with a sensory distance of 0.01, and the note is gone.
    QTest::addRow("preserved, no distance") << int(Magnitude::Preserved) << 0.0 << false << 0
                                            << QStringList{unchanged, largest};
    QTest::addRow("preserved, sensory 0.01") << int(Magnitude::Preserved) << 0.01 << false << 0
                                             << QStringList{largest};
    // Fixes the order of notes: bait-type context first, then the heading, then the lane changes.
    // The heading also appears in the rows above, which have no lane changes.
    QTest::addRow("other bait type") << int(Magnitude::SlightlyShifted) << 0.05 << true << 1
                                     << QStringList{RecipeCharacter::functionalContextNote(), largest,
                                                    QStringLiteral("Fishmeal: Added")};
    // Ten changes go in and six come out, which is the limit when the request does not set one.
    // The heading is not counted, so seven notes are expected.
    QStringList six{largest};
    for (int i = 0; i < 6; ++i)
        six << QStringLiteral("Fishmeal: Added");
    QTest::addRow("ten lane changes") << int(Magnitude::MeaningfullyChanged) << 0.3 << false << 10 << six;
}

void TestRecipeCharacterExportBlocks::compareNotes()
{
    QFETCH(int, magnitude);
    QFETCH(double, sensoryDistance);
    QFETCH(bool, crossBaitType);
    QFETCH(int, laneChanges);
    QFETCH(QStringList, notes);

    RecipeCharacterComparison c;
    c.state = State::Comparable;
    c.magnitude = magnitude;
    c.sensory.distance01 = sensoryDistance;
    c.functional.crossBaitType = crossBaitType;
    for (int i = 0; i < laneChanges; ++i)
        c.laneChanges << laneChange(Lane::Fishmeal, CharacterChangeKind::Added);
    const RecipeCharacterProfile p = fishmealProfile();
    RecipeCharacterCompareBlockRequest request;
    // The same profile stands on both sides, so nothing in the notes can come from a difference
    // between profiles; they must come from the comparison.
    request.leftProfile = &p;
    request.rightProfile = &p;
    request.comparison = &c;

    const RecipeCharacterCompareBlock b = RecipeCharacter::compareBlock(request);
    QVERIFY(b.available);
    QCOMPARE(b.notes, notes);
    // The size is checked before at(2) is used. In the drift row the cells do not mean left and
    // right recipe: the left one holds the magnitude and the right one the comparison state.
    QCOMPARE(b.rows.size(), 3);
    QCOMPARE(b.rows.at(2).label, QStringLiteral("Character drift"));
    QCOMPARE(b.rows.at(2).left, RecipeCharacter::changeMagnitudeLabel(magnitude));
    QCOMPARE(b.rows.at(2).right, QStringLiteral("Comparable"));
}

void TestRecipeCharacterExportBlocks::compareIssues()
{
    RecipeCharacterComparison c;
    c.state = State::PartiallyComparable;
    c.magnitude = Magnitude::SlightlyShifted;
    // With the limit of 1 set below, the first change in the list is kept and the second is
    // dropped, which gives "Sweet: Increased".
    c.laneChanges = {laneChange(Lane::Sweet, CharacterChangeKind::Increased),
                     laneChange(Lane::CerealSeed, CharacterChangeKind::Removed)};
    // Three codes become two sentences: the first has its own text, the empty one is skipped, and
    // the last falls back to the general sentence. That last code does not bring up the bait-type
    // note either, since the note depends on the crossBaitType flag, which is not set here.
    c.issues = {QStringLiteral("low_lane_coverage"), QString(), QStringLiteral("cross_bait_type_functional_context")};
    RecipeCharacterCompareBlockRequest request;
    request.comparison = &c;
    request.maxLaneChanges = 1;

    const RecipeCharacterCompareBlock b = RecipeCharacter::compareBlock(request);
    QVERIFY2(b.available, "a comparison makes the block available even without profiles");
    QCOMPARE(b.comparisonState, int(State::PartiallyComparable));
    QCOMPARE(b.notes, (QStringList{QStringLiteral("Largest Character Changes"), QStringLiteral("Sweet: Increased")}));
    QCOMPARE(b.issues, (QStringList{QStringLiteral("Lane evidence coverage is low."),
                                    QStringLiteral("Additional character evidence limitations apply.")}));
}

QTEST_GUILESS_MAIN(TestRecipeCharacterExportBlocks)
#include "TestRecipeCharacterExportBlocks.moc"
