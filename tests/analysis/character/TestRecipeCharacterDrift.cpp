/*
 * Compares two recipe character profiles and checks how the result is classified, worded,
 * previewed and cached. Small builders make profiles that differ in chosen lanes, confidence,
 * issues or functional shares; evaluate() turns a pair into a drift, and previewBlock() turns that
 * drift plus the ranking availability into display text. The cache tests start from an empty local
 * cache and depend on the order of stores, because age and the current scope decide what is still
 * found. The last test runs real recipes through driftOfChange() and checks that a cached after
 * profile is used in place of a new computation.
 */
#include "CharacterFixture.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterDrift.h"
#include "analysis/character/RecipeCharacterTexts.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QtTest>

namespace {

namespace Lane = CharacterLane;
namespace Role = CharacterRole;
namespace Band = CharacterDriftBand;
namespace Assessment = CharacterDriftAssessment;
namespace Impact = CharacterDriftImpact;
namespace Confidence = CharacterConfidence;
using CharacterFixture::share;

// The same sentence is expected as the impact text, as the closing evidence line and as the
// ranking note for low confidence. The tests share one literal, so a change of wording has to
// reach all three places together.
const QString kLimited = QStringLiteral("Limited \u2014 because supporting character evidence is incomplete.");
const QString kProcessingLine = QStringLiteral("Processing classification is still limited for one or more ingredients.");
const QString kSupports = QStringLiteral("Supports existing character");

// Sets flag, lane, state and shares together so that the group does not contradict itself. The
// share list is replaced, not extended, which leaves one dominant lane holding 1.0 of the group.
void setDominant(CharacterGroupSummary &summary, int lane)
{
    summary.hasDominant = true;
    summary.dominantLane = lane;
    summary.state = CharacterGroupState::Resolved;
    summary.laneShares = {share(lane, 1.0, Role::Dominant)};
}

/** An available, confident profile; a negative lane leaves that group without a primary lane. */
RecipeCharacterProfile profile(int baseLane, int sensoryLane, int confidence = Confidence::High)
{
    RecipeCharacterProfile p = CharacterFixture::comparableProfile();
    p.recipeKey = QStringLiteral("recipe");
    p.recipeFingerprint = QStringLiteral("111");
    p.confidence = confidence;
    // Availability is held twice, on the profile and on its primary character. It is copied here
    // once; a test that changes p.availability afterwards leaves the primary copy at the fixture's
    // value unless it copies again, as technicalBase() does.
    p.primary.availability = p.availability;
    // Zero counts as a real lane and a negative number means none. The group and the primary
    // character must name the same lane, so both are filled in the same branch.
    if (baseLane >= 0) {
        setDominant(p.base, baseLane);
        p.primary.baseLane = baseLane;
        p.primary.hasBaseLane = true;
    }
    if (sensoryLane >= 0) {
        setDominant(p.sensory, sensoryLane);
        p.primary.sensoryLane = sensoryLane;
        p.primary.hasSensoryLane = true;
    }
    return p;
}

// Takes the profile by value, so the caller's copy stays as it was and can serve as the before
// side of the same row. Just the shares are set; no dominant lane is marked on the functional
// group.
RecipeCharacterProfile withFunctional(RecipeCharacterProfile p, QList<CharacterLaneShare> shares)
{
    p.functional.laneShares = std::move(shares);
    return p;
}

// Has neither a base nor a sensory lane; its whole weight lies in one functional lane. The
// availability is changed after profile() has run, so it must be copied to the primary character
// again.
RecipeCharacterProfile technicalBase()
{
    RecipeCharacterProfile p = profile(-1, -1);
    p.availability = CharacterAvailability::TechnicalNeutralBase;
    p.primary.availability = p.availability;
    p.functional.laneShares = {share(Lane::TechnicalNeutralBase, 1.0, Role::Dominant)};
    return p;
}

// Appends to a copy, so issues already on the profile are kept and the argument itself is not
// changed.
RecipeCharacterProfile withIssue(RecipeCharacterProfile p, const QString &code)
{
    p.issues << code;
    return p;
}

// Scope and index are the parts that vary; the index becomes the after fingerprint. Two calls with
// the same arguments therefore give equal keys, which the cache tests rely on to find an earlier
// entry again.
CharacterDriftKey key(const QString &scope, int index)
{
    CharacterDriftKey k;
    k.scope = scope;
    k.afterFingerprint = QString::number(index);
    k.baitType = BaitType::Boilie;
    k.catalogFingerprint = QStringLiteral("42");
    return k;
}

// The band serves as a marker that tells one stored entry from another. The after profile stays at
// its defaults, since these cache tests do not look at it.
CharacterDriftCacheEntry entryWithBand(int band)
{
    CharacterDriftCacheEntry entry;
    entry.drift.band = band;
    return entry;
}

} // namespace

// Lets Qt hold the profile in a test data column. The macro specialises a Qt template, so it must
// stand at global scope, outside the unnamed namespace, and before addColumn() first uses the
// type.
Q_DECLARE_METATYPE(RecipeCharacterProfile)

class TestRecipeCharacterDrift : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row.
    // Renaming one half alone breaks the pair, and the QFETCH calls then find no data.
    void evaluate_data();
    void evaluate();
    void weakEvidenceLines_data();
    void weakEvidenceLines();
    void issuesAreMergedInOrder();
    void summaryText();
    void rankingAvailability_data();
    void rankingAvailability();
    void accessibleSummary_data();
    void accessibleSummary();
    void keyText();
    void cacheEvictsOldestStore();
    void cacheRestoreMakesNewest();
    void otherScopeEmptiesCache();
    void driftOfChangeUsesCache();
};

// Values must be streamed in column order and with the column's exact type, which Qt Test checks
// at run time. The int() casts make the constants match the int columns.
void TestRecipeCharacterDrift::evaluate_data()
{
    QTest::addColumn<RecipeCharacterProfile>("before");
    QTest::addColumn<RecipeCharacterProfile>("after");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("assessment");
    QTest::addColumn<int>("impact");
    QTest::addColumn<QString>("impactText");
    QTest::addColumn<bool>("disclose");

    const RecipeCharacterProfile dairySweet = profile(Lane::DairyCream, Lane::Sweet);
    // Identical profiles still get a positive impact: an unchanged dominant base counts as
    // strengthened. The base is named although a sensory lane is present too; the next row shows
    // the sensory lane taking over when there is no base lane.
    QTest::addRow("identical") << dairySweet << dairySweet << int(Band::EssentiallyUnchanged) << int(Assessment::Full)
                               << int(Impact::StrengthensBaseIdentity) << kSupports << false;
    const RecipeCharacterProfile sweetOnly = profile(-1, Lane::Sweet);
    QTest::addRow("identical, only a sensory lane")
        << sweetOnly << sweetOnly << int(Band::EssentiallyUnchanged) << int(Assessment::Full)
        << int(Impact::StrengthensSensoryDirection) << kSupports << false;
    const RecipeCharacterProfile bare = profile(-1, -1);
    // Assessment and impact are independent results. With High confidence the comparison itself is
    // Full, yet there is no lane whose impact could be named, so the impact is NotAssessed.
    QTest::addRow("identical, no primary lane") << bare << bare << int(Band::EssentiallyUnchanged)
                                                << int(Assessment::Full) << int(Impact::NotAssessed)
                                                << QStringLiteral("Not assessed") << false;

    const RecipeCharacterProfile structural =
        withFunctional(dairySweet, {share(Lane::StructuralBase, 1.0, Role::Dominant)});
    const RecipeCharacterProfile mixedFunctional = withFunctional(
        dairySweet, {share(Lane::StructuralBase, 0.9, Role::Dominant), share(Lane::DenseNutritive, 0.1)});
    // The functional shares go from 1.0 to 0.9 and 0.1 while base and sensory stay the same. The
    // band ignores this move, but the impact reports it ahead of the strengthened base that an
    // identical pair would get.
    QTest::addRow("functional move only") << structural << mixedFunctional << int(Band::EssentiallyUnchanged)
                                          << int(Assessment::Full) << int(Impact::FunctionalContextOnly)
                                          << QStringLiteral("Functional context only") << false;

    const RecipeCharacterProfile technical = technicalBase();
    // Same band and impact code as the row above, but a different sentence. The wording depends on
    // the before profile as well as the drift, which is why impactText() takes both.
    QTest::addRow("technical base, functional move")
        << technical
        << withFunctional(technical, {share(Lane::TechnicalNeutralBase, 0.9, Role::Dominant),
                                      share(Lane::StructuralBase, 0.1)})
        << int(Band::EssentiallyUnchanged) << int(Assessment::Full) << int(Impact::FunctionalContextOnly)
        << QStringLiteral("No final character is established for this technical base.") << false;
    // Just a sensory share with the Accent role is added, without a dominant lane. That is enough
    // to move a technical base from unchanged to a noticeable shift and to ask for disclosure.
    RecipeCharacterProfile accented = technical;
    accented.sensory.laneShares = {share(Lane::Fruity, 1.0, Role::Accent)};
    QTest::addRow("technical base, accent added")
        << technical << accented << int(Band::NoticeableShift) << int(Assessment::Full) << int(Impact::AddsAccent)
        << QStringLiteral("Introduces a food direction to the current technical neutral base.") << true;

    // Dairy to fishmeal and sweet to spicy move together. The result is the strongest band used in
    // this table, and the impact names the base change rather than the sensory one.
    QTest::addRow("base and sensory dominants change")
        << dairySweet << profile(Lane::Fishmeal, Lane::Spicy) << int(Band::MajorTransformation)
        << int(Assessment::Full) << int(Impact::ChangesBaseIdentity)
        << QStringLiteral("Changes dominant base identity") << true;
    // Medium confidence on one side lowers the assessment from Full to Partial. The impact
    // sentence and the disclosure are kept, unlike in the low-confidence row that follows.
    QTest::addRow("medium confidence after")
        << dairySweet << profile(Lane::DairyCream, Lane::Spicy, Confidence::Medium) << int(Band::NoticeableShift)
        << int(Assessment::Partial) << int(Impact::ChangesSensoryDirection)
        << QStringLiteral("Changes dominant sensory direction") << true;
    // The lanes are those of the row where both dominants change, so band and impact code are the
    // same. Low confidence before the change turns the assessment to Limited, replaces the
    // sentence with the limitation and suppresses the disclosure despite the major band.
    QTest::addRow("low before confidence, major change")
        << profile(Lane::DairyCream, Lane::Sweet, Confidence::Low) << profile(Lane::Fishmeal, Lane::Spicy)
        << int(Band::MajorTransformation) << int(Assessment::Limited) << int(Impact::ChangesBaseIdentity) << kLimited
        << false;

    const QString caveat = QStringLiteral("yeast_processing_classification_uncertain");
    // The issue code alone, present on the before side, takes an otherwise identical High
    // confidence pair from Full to Partial. It does not replace the impact sentence.
    QTest::addRow("processing caveat") << withIssue(dairySweet, caveat) << dairySweet
                                       << int(Band::EssentiallyUnchanged) << int(Assessment::Partial)
                                       << int(Impact::StrengthensBaseIdentity) << kSupports << false;
    // The two weaknesses add up: the caveat alone gives Partial and Low confidence alone gives
    // Limited, but together they give Unassessable. Band and impact are still worked out, in
    // contrast to the next row.
    QTest::addRow("processing caveat, low before confidence")
        << withIssue(profile(Lane::DairyCream, Lane::Sweet, Confidence::Low), caveat) << dairySweet
        << int(Band::EssentiallyUnchanged) << int(Assessment::Unassessable) << int(Impact::StrengthensBaseIdentity)
        << kLimited << false;

    // One side without availability is enough to stop the comparison. Lanes and confidence are
    // still those of a strong profile, so the availability alone leads to NotAssessed here.
    RecipeCharacterProfile unavailable = dairySweet;
    unavailable.availability = CharacterAvailability::Unavailable;
    QTest::addRow("not comparable") << dairySweet << unavailable << int(Band::NotAssessed)
                                    << int(Assessment::Unassessable) << int(Impact::NotAssessed)
                                    << RecipeCharacterDrift::unassessableText() << false;
}

void TestRecipeCharacterDrift::evaluate()
{
    QFETCH(RecipeCharacterProfile, before);
    QFETCH(RecipeCharacterProfile, after);
    QFETCH(int, band);
    QFETCH(int, assessment);
    QFETCH(int, impact);
    QFETCH(QString, impactText);
    QFETCH(bool, disclose);

    const RecipeCharacterDrift drift = RecipeCharacterDrift::evaluate(before, after);
    QCOMPARE(drift.band, band);
    QCOMPARE(drift.assessment, assessment);
    QCOMPARE(drift.impact, impact);
    QCOMPARE(RecipeCharacterDrift::impactText(drift, before), impactText);
    QCOMPARE(drift.discloseChange, disclose);

    // The preview must repeat the disclosure flag and impact sentence of the drift it is given.
    // The ranking availability comes from the before profile, as the recipe's current character
    // decides whether the option is offered.
    const CharacterDriftPreview preview = RecipeCharacterDrift::previewBlock(
        before, after, drift, RecipeCharacterDrift::reasonCode(before), true);
    QCOMPARE(preview.showDisclosure, disclose);
    QCOMPARE(preview.impactText, impactText);
    QCOMPARE(preview.bandSentence, RecipeCharacterDrift::bandSentence(band));
    // The size is checked before at(4), which asserts on an index out of range. The scoring
    // sentence is fifth, after the current, after, band and impact lines; weak evidence may add
    // further lines behind it, hence "at least five".
    QVERIFY2(preview.lines.size() >= 5, qPrintable(preview.lines.join(QLatin1Char('|'))));
    QCOMPARE(preview.lines.at(4), QStringLiteral("Character assessment does not alter technical scoring."));
}

// Compares whole line lists, so order and count both matter. Strong evidence gives five lines, Low
// confidence adds one after the scoring sentence, and a processing caveat adds two.
void TestRecipeCharacterDrift::weakEvidenceLines_data()
{
    QTest::addColumn<RecipeCharacterProfile>("before");
    QTest::addColumn<QStringList>("lines");

    const QString current = QStringLiteral("Current: Sweet creamy");
    const QString after = QStringLiteral("After suggested change: Sweet creamy");
    const QString unchanged = QStringLiteral("Essentially unchanged");
    const QString scoring = QStringLiteral("Character assessment does not alter technical scoring.");

    QTest::addRow("full evidence") << profile(Lane::DairyCream, Lane::Sweet)
                                   << QStringList{current, after, unchanged, kSupports, scoring};
    // The impact text and the evidence line both carry the sentence.
    QTest::addRow("low before confidence") << profile(Lane::DairyCream, Lane::Sweet, Confidence::Low)
                                           << QStringList{current, after, unchanged, kLimited, scoring, kLimited};
    // With a caveat the impact line keeps its normal wording, and the weakness shows at the end:
    // first the processing sentence, then the general limitation. With Low confidence it is the
    // impact line itself that changes.
    QTest::addRow("processing caveat")
        << withIssue(profile(Lane::DairyCream, Lane::Sweet), QStringLiteral("hydrolysate_classification_uncertain"))
        << QStringList{current, after, unchanged, kSupports, scoring, kProcessingLine, kLimited};
}

void TestRecipeCharacterDrift::weakEvidenceLines()
{
    QFETCH(RecipeCharacterProfile, before);
    QFETCH(QStringList, lines);

    // The after side has the same lanes and strong evidence in each row, so the extra lines can
    // come from the before profile alone and the band stays unchanged.
    const RecipeCharacterProfile after = profile(Lane::DairyCream, Lane::Sweet);
    const RecipeCharacterDrift drift = RecipeCharacterDrift::evaluate(before, after);
    const CharacterDriftPreview preview =
        RecipeCharacterDrift::previewBlock(before, after, drift, RecipeCharacterDrift::reasonCode(before), false);
    QCOMPARE(preview.lines, lines);
}

void TestRecipeCharacterDrift::issuesAreMergedInOrder()
{
    RecipeCharacterProfile before = profile(Lane::DairyCream, Lane::Sweet);
    // The empty code must vanish from the merged list instead of leaving a blank entry.
    before.issues = {QStringLiteral("unknown_ingredient"), QString()};
    before.base.issues = {QStringLiteral("dominance_tie")};
    before.functional.issues = {QStringLiteral("functional_only")};
    // The copy is taken after the issues are set, so the functional code sits on both sides and
    // must still be left out. The base tie is cleared from the copy below and therefore reaches
    // the result from the before profile alone.
    RecipeCharacterProfile after = before;
    // The shared code stands second here but first in the result, because the before profile is
    // merged first and a code already present is not added again.
    after.issues = {QStringLiteral("missing_character_metadata"), QStringLiteral("unknown_ingredient")};
    after.base.issues = {};
    after.sensory.issues = {QStringLiteral("low_lane_coverage")};
    // Different bait types make the comparison add a code of its own, which neither profile
    // carries.
    after.baitType = BaitType::Popup;
    before.baitType = BaitType::Boilie;

    const RecipeCharacterDrift drift = RecipeCharacterDrift::evaluate(before, after);
    // Profiles first, then the comparison's own bait-type code, then the summaries; the functional summary never.
    const QStringList expected{QStringLiteral("unknown_ingredient"), QStringLiteral("missing_character_metadata"),
                               QStringLiteral("cross_bait_type_functional_context"),
                               QStringLiteral("dominance_tie"), QStringLiteral("low_lane_coverage")};
    QCOMPARE(drift.issues, expected);
}

// Base and confidence are equal on both sides, so sweet to spicy is the whole change. The summary
// joins the band sentence and the impact sentence with one line break and no trailing one.
void TestRecipeCharacterDrift::summaryText()
{
    const RecipeCharacterProfile before = profile(Lane::DairyCream, Lane::Sweet);
    const RecipeCharacterDrift drift = RecipeCharacterDrift::evaluate(before, profile(Lane::DairyCream, Lane::Spicy));
    QCOMPARE(RecipeCharacterDrift::summaryText(drift, before),
             QStringLiteral("Noticeable character shift.\nChanges dominant sensory direction"));
}

// The available flag follows the availability value, not the confidence: Available and Mixed give
// true even at Insufficient, while the technical, unknown and unavailable rows give false at High.
// A reason code can therefore accompany an option that is still offered.
void TestRecipeCharacterDrift::rankingAvailability_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<int>("confidence");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("reasonCode");
    QTest::addColumn<QString>("previewNote");

    const QString unavailable = QStringLiteral("Character-aware ranking is unavailable because evidence is insufficient.");
    namespace A = CharacterAvailability;
    QTest::addRow("available, high") << int(A::Available) << int(Confidence::High) << true << QString() << QString();
    QTest::addRow("available, medium") << int(A::Available) << int(Confidence::Medium) << true << QString()
                                       << QString();
    QTest::addRow("available, low") << int(A::Available) << int(Confidence::Low) << true
                                    << QStringLiteral("low_character_confidence_limited") << kLimited;
    QTest::addRow("available, insufficient") << int(A::Available) << int(Confidence::Insufficient) << true
                                             << QStringLiteral("insufficient_character_confidence") << unavailable;
    QTest::addRow("technical base") << int(A::TechnicalNeutralBase) << int(Confidence::High) << false
                                    << QStringLiteral("technical_neutral_base_no_final_character")
                                    << QStringLiteral("No final character is established for this technical base.");
    // Mixed availability is decided before confidence. The Insufficient value here would give the
    // confidence reason in the row for Available, but the mixed reason and its own note win.
    QTest::addRow("mixed, insufficient")
        << int(A::Mixed) << int(Confidence::Insufficient) << true << QStringLiteral("mixed_character_weak_influence")
        << QStringLiteral("Mixed character: soft preservation may retain the broad foundation.");
    QTest::addRow("unknown") << int(A::Unknown) << int(Confidence::High) << false
                             << QStringLiteral("character_impact_unavailable") << unavailable;
    QTest::addRow("unavailable") << int(A::Unavailable) << int(Confidence::High) << false
                                 << QStringLiteral("character_impact_unavailable") << unavailable;
}

void TestRecipeCharacterDrift::rankingAvailability()
{
    QFETCH(int, availability);
    QFETCH(int, confidence);
    QFETCH(bool, available);
    QFETCH(QString, reasonCode);
    QFETCH(QString, previewNote);

    RecipeCharacterProfile before = profile(Lane::DairyCream, Lane::Sweet, confidence);
    // The lanes stay in place and just the profile's own availability changes, so the expected
    // reason cannot come from missing lanes.
    before.availability = availability;
    const CharacterRankingAvailability a = RecipeCharacterDrift::reasonCode(before);
    QCOMPARE(a.available, available);
    QCOMPARE(a.enabledByDefault, available);
    QCOMPARE(a.reasonCode, reasonCode);

    // The profile is compared with itself because the two checks below concern the ranking option,
    // not a recipe change. The note shown to the user must fit the reason code found above.
    const CharacterDriftPreview preview = RecipeCharacterDrift::previewBlock(
        before, before, RecipeCharacterDrift::evaluate(before, before), a, true);
    QCOMPARE(preview.optionAvailable, available);
    QCOMPARE(preview.rankingNote, previewNote);
}

void TestRecipeCharacterDrift::accessibleSummary_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("prefer");
    QTest::addColumn<QString>("state");

    QTest::addRow("available, preferred") << true << true << QStringLiteral("checked");
    QTest::addRow("available, not preferred") << true << false << QStringLiteral("unchecked");
    // A preference cannot tick an option that is not offered, so the state is "checked" just when
    // both flags are true.
    QTest::addRow("unavailable, preferred") << false << true << QStringLiteral("unchecked");
}

void TestRecipeCharacterDrift::accessibleSummary()
{
    QFETCH(bool, available);
    QFETCH(bool, prefer);
    QFETCH(QString, state);

    const RecipeCharacterProfile before = profile(Lane::DairyCream, Lane::Sweet);
    // Both dominant lanes change at High confidence, which gives a drift that asks for disclosure.
    // The last sentence of the expected summary depends on that.
    const RecipeCharacterProfile after = profile(Lane::Fishmeal, Lane::Spicy);
    const RecipeCharacterDrift drift = RecipeCharacterDrift::evaluate(before, after);
    // Filled by hand rather than by reasonCode(), which would report these strong profiles as
    // available and leave the unavailable row untested.
    CharacterRankingAvailability availability;
    availability.available = available;
    availability.enabledByDefault = available;

    const CharacterDriftPreview p = RecipeCharacterDrift::previewBlock(before, after, drift, availability, prefer);
    QCOMPARE(p.optionChecked, state == QLatin1String("checked"));
    // Fixes the reading order: title, option label, state, the unavailable note if needed, the
    // preview lines, and the disclosure last. The state word doubles as the expected check mark
    // above, so text and flag cannot drift apart.
    QStringList expected{QStringLiteral("Recipe Character"), QStringLiteral("Prefer character-preserving suggestions"),
                         state};
    if (!available)
        expected << QStringLiteral("Character-aware ranking is unavailable because evidence is insufficient.");
    expected << p.lines
             << QStringLiteral("This optimization substantially changes the detected Recipe Character, including the "
                               "dominant recipe direction.");
    QVERIFY(p.showDisclosure);
    // Splitting on line breaks works because no part contains one itself. A part with an embedded
    // break would yield an extra entry and fail here.
    QCOMPARE(p.accessibleSummary.split(QLatin1Char('\n')), expected);
}

void TestRecipeCharacterDrift::keyText()
{
    // The scope already contains a separator, so it fills the first two fields. Then come index 7,
    // the bait type and the catalogue fingerprint 42; the two ones are values that key() does not
    // set.
    const CharacterDriftKey k = key(QStringLiteral("recipe|111"), 7);
    QCOMPARE(k.toString(), QStringLiteral("recipe|111|7|boilie|1|42|1"));
}

void TestRecipeCharacterDrift::cacheEvictsOldestStore()
{
    RecipeCharacterDriftCache cache;
    const QString scope = QStringLiteral("recipe|111");
    // Fills the cache exactly, with keys 0 to capacity minus one. The literals 63 and 64 further
    // down assume a capacity of 64 and must change with the constant.
    for (int i = 0; i < RecipeCharacterDrift::kDriftCacheCapacity; ++i)
        RecipeCharacterDrift::storeDrift(cache, key(scope, i), entryWithBand(i % 4));
    // A lookup does not refresh an entry: key 0 stays the oldest.
    QVERIFY(RecipeCharacterDrift::cachedDrift(cache, key(scope, 0)).has_value());

    // Keys 0 to 63 are present, so key 64 is one too many and pushes out key 0. Finding 1, 63 and
    // 64 afterwards shows that a single entry was dropped, from the old end.
    RecipeCharacterDrift::storeDrift(cache, key(scope, 64), entryWithBand(Band::NoticeableShift));
    QVERIFY(!RecipeCharacterDrift::cachedDrift(cache, key(scope, 0)).has_value());
    for (int i : {1, 63, 64})
        QVERIFY2(RecipeCharacterDrift::cachedDrift(cache, key(scope, i)).has_value(), qPrintable(QString::number(i)));
}

void TestRecipeCharacterDrift::cacheRestoreMakesNewest()
{
    RecipeCharacterDriftCache cache;
    const QString scope = QStringLiteral("recipe|111");
    // The same band goes in for each key, so a major band found later must come from the second
    // store of key 0.
    for (int i = 0; i < RecipeCharacterDrift::kDriftCacheCapacity; ++i)
        RecipeCharacterDrift::storeDrift(cache, key(scope, i), entryWithBand(Band::EssentiallyUnchanged));
    // Storing an existing key replaces its value and moves it to the new end. Key 1 is then the
    // oldest, and key 64 evicts it; had key 0 kept its place, it would have been lost instead.
    RecipeCharacterDrift::storeDrift(cache, key(scope, 0), entryWithBand(Band::MajorTransformation));
    RecipeCharacterDrift::storeDrift(cache, key(scope, 64), entryWithBand(Band::NoticeableShift));

    const std::optional<CharacterDriftCacheEntry> restored = RecipeCharacterDrift::cachedDrift(cache, key(scope, 0));
    QVERIFY(restored.has_value());
    QCOMPARE(restored->drift.band, int(Band::MajorTransformation));
    QVERIFY(!RecipeCharacterDrift::cachedDrift(cache, key(scope, 1)).has_value());
}

void TestRecipeCharacterDrift::otherScopeEmptiesCache()
{
    RecipeCharacterDriftCache cache;
    RecipeCharacterDrift::storeDrift(cache, key(QStringLiteral("a|1"), 1), entryWithBand(Band::CompatibleVariation));
    // A reset compares scopes, not whole keys. Index 2 differs from the stored index 1, but the
    // scope is the same, so the entry survives.
    RecipeCharacterDrift::resetCache(cache, key(QStringLiteral("a|1"), 2));
    QVERIFY(RecipeCharacterDrift::cachedDrift(cache, key(QStringLiteral("a|1"), 1)).has_value());

    // Now the index matches and the scope differs, which empties the cache.
    RecipeCharacterDrift::resetCache(cache, key(QStringLiteral("a|2"), 1));
    QVERIFY(!RecipeCharacterDrift::cachedDrift(cache, key(QStringLiteral("a|1"), 1)).has_value());

    // A store applies the same rule without an explicit reset: writing under scope c drops what
    // was written under scope b. One cache thus holds entries for a single before recipe at a
    // time.
    RecipeCharacterDrift::storeDrift(cache, key(QStringLiteral("b|1"), 1), entryWithBand(Band::CompatibleVariation));
    RecipeCharacterDrift::storeDrift(cache, key(QStringLiteral("c|1"), 2), entryWithBand(Band::CompatibleVariation));
    QVERIFY(!RecipeCharacterDrift::cachedDrift(cache, key(QStringLiteral("b|1"), 1)).has_value());
    QVERIFY(RecipeCharacterDrift::cachedDrift(cache, key(QStringLiteral("c|1"), 2)).has_value());
}

void TestRecipeCharacterDrift::driftOfChangeUsesCache()
{
    CharacterFixture::loadShippedCategories();
    // The catalogue is a named local declared ahead of the lookup, so the address handed to
    // buildCatalogLookup() remains valid for as long as the lookup exists.
    const IngredientCatalog catalog = CharacterFixture::characterCatalog();
    const CatalogIngredientLookup lookup = RecipeCharacter::buildCatalogLookup(&catalog);
    const QString catalogFingerprint = RecipeCharacter::catalogFingerprint(lookup);

    Recipe current;
    current.name = QStringLiteral("Fishmeal mix");
    for (const char *id : {"test_fishmeal", "test_semolina"}) {
        const QString name = QString::fromLatin1(id);
        current.items << TestSupport::recipeLine(name, 500.0, QStringLiteral("dry"), name);
    }
    // The amounts go from 500 and 500 to 100, 500 and 400. Both add up to 1000, so the drift comes
    // from the shifted mix and not from a different total.
    Recipe changed = current;
    changed.items[0].gramsPerKg = 100.0;
    changed.items << TestSupport::recipeLine(QStringLiteral("test_birdfood"), 400.0, QStringLiteral("dry"),
                                             QStringLiteral("test_birdfood"));

    const RecipeCharacterProfile before = RecipeCharacter::computeProfile(
        current, lookup, RecipeCharacter::cacheKey(RecipeCharacter::driftRecipeKey(current), QString(), current, lookup));
    RecipeCharacterProfile uncachedAfter;
    // A null cache forces a full computation, and the optional last argument hands back the after
    // profile. Both serve as the reference for the cached calls below.
    const RecipeCharacterDrift uncached =
        RecipeCharacter::driftOfChange(before, catalogFingerprint, changed, lookup, nullptr, &uncachedAfter);
    QCOMPARE(uncachedAfter.recipeFingerprint, RecipeCharacter::recipeFingerprint(changed));

    RecipeCharacterDriftCache cache;
    // Rebuilds by hand the key that driftOfChange() uses, with the scope made of the before
    // recipe's key and fingerprint. If the two ways of building it part, the lookup below finds
    // nothing and the test fails.
    CharacterDriftKey k;
    k.scope = before.recipeKey + QLatin1Char('|') + before.recipeFingerprint;
    k.afterFingerprint = RecipeCharacter::recipeFingerprint(changed);
    k.baitType = changed.baitType;
    k.catalogFingerprint = catalogFingerprint;
    const RecipeCharacterDrift first = RecipeCharacter::driftOfChange(before, catalogFingerprint, changed, lookup, &cache);
    const std::optional<CharacterDriftCacheEntry> stored = RecipeCharacterDrift::cachedDrift(cache, k);
    QVERIFY(stored.has_value());
    QCOMPARE(stored->afterProfile.recipeFingerprint, uncachedAfter.recipeFingerprint);

    // A hit serves the stored after profile: a marked entry shows it was not computed again.
    CharacterDriftCacheEntry marked = *stored;
    // Gives the stored after profile the character of the before recipe, while its stored drift
    // keeps the old band. The second call returns the unchanged band, so a hit evaluates the drift
    // again from the stored profile rather than returning the stored drift.
    marked.afterProfile.base = before.base;
    marked.afterProfile.sensory = before.sensory;
    marked.afterProfile.functional = before.functional;
    marked.afterProfile.primary = before.primary;
    RecipeCharacterDrift::storeDrift(cache, k, marked);
    const RecipeCharacterDrift second = RecipeCharacter::driftOfChange(before, catalogFingerprint, changed, lookup, &cache);
    QCOMPARE(first.band, uncached.band);
    QCOMPARE(first.impact, uncached.impact);
    // Needed for the last check to mean something: if the real change were itself unchanged, the
    // second result would not show which profile was used.
    QVERIFY2(first.band != Band::EssentiallyUnchanged, qPrintable(QString::number(first.band)));
    QCOMPARE(second.band, int(Band::EssentiallyUnchanged));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc include must follow,
// because a Q_OBJECT class defined in a .cpp file gets its generated code that way.
QTEST_GUILESS_MAIN(TestRecipeCharacterDrift)
#include "TestRecipeCharacterDrift.moc"
