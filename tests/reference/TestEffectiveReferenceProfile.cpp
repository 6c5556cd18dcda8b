/*
 * Checks how the profile in force for a recipe is chosen, and which profiles are suggested for a
 * given context. A selection stored in the recipe is tested against a conflicting environment,
 * then the environment fallback is tested with recipes that store none. The suggestion tests
 * compare the complete ordered result. The profiles are built in memory, so nothing here depends
 * on the shipped files, and each case sets its environment variables before it asks for the
 * effective profile.
 */
#include "core/Recipe.h"
#include "reference/EffectiveReferenceProfile.h"
#include "reference/ReferenceProfileSet.h"
#include "support/ScopedSwitch.h"

#include <QtTest>

#include <memory>

namespace {

// The content depends on the id alone, so two calls with one id give equal profiles.
// recipeSelection relies on this: it takes the fingerprint from a fresh copy and expects it to
// match the profile inside the set.
ReferenceProfile profileWithId(const QString &id)
{
    ReferenceProfile profile;
    profile.profileId = id;
    profile.displayName = id;
    ReferenceTargetProperty protein;
    protein.propertyId = QStringLiteral("protein");
    protein.unitId = QStringLiteral("percent");
    protein.min = 14.0;
    protein.max = 20.0;
    profile.targetProperties = {protein};
    return profile;
}

// Takes the ids as given, so a case can leave out a profile, or pass no ids at all to get an empty
// set.
ReferenceProfileSet setOf(const QStringList &ids)
{
    QList<ReferenceProfile> profiles;
    for (const QString &id : ids)
        profiles.append(profileWithId(id));
    ReferenceProfileSet set;
    set.setProfiles(profiles);
    return set;
}

const QStringList kAllIds = {"balanced", "campaign", "cold_water", "hybrid_gen31",
                             "instant",  "popup",    "river",      "wafter"};

// Both environment switches for one case; empty text means unset.
struct EnvironmentCase
{
    // Held by pointer because the constructor to use, with or without a value, is known only at
    // run time. The switches last as long as this object, so a test must keep it as a named local
    // until the effective profile has been computed.
    std::unique_ptr<ScopedSwitch> enabled;
    std::unique_ptr<ScopedSwitch> id;

    EnvironmentCase(const QString &enabledValue, const QString &idValue)
    {
        // The test is isNull, not isEmpty: a default-constructed QString takes the form without a
        // value, while an empty but non-null text is passed on as an empty value.
        enabled = enabledValue.isNull() ? std::make_unique<ScopedSwitch>("QVN_REFERENCE_PROFILE")
                                        : std::make_unique<ScopedSwitch>("QVN_REFERENCE_PROFILE",
                                                                         enabledValue.toUtf8());
        id = idValue.isNull() ? std::make_unique<ScopedSwitch>("QVN_REFERENCE_PROFILE_ID")
                              : std::make_unique<ScopedSwitch>("QVN_REFERENCE_PROFILE_ID", idValue.toUtf8());
    }
};

} // namespace

class TestEffectiveReferenceProfile : public QObject
{
    Q_OBJECT

private slots:
    void recipeSelection_data();
    void recipeSelection();
    void environmentFallback_data();
    void environmentFallback();
    void suggestions_data();
    void suggestions();
    void suggestionMetadataKeepsBaitType();
};

void TestEffectiveReferenceProfile::recipeSelection_data()
{
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<int>("storedStatus");
    QTest::addColumn<bool>("matchingFingerprint");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("hasProfile");

    // The numbers are ReferenceSelectionStatus values, as the row names show: 0 none, 1 active, 2
    // missing, 3 changed, 4 legacy without fingerprint. The second column is what the recipe
    // stores, the fourth what must come out.
    QTest::addRow("matching fingerprint is active") << "popup" << 1 << true << 1 << true;
    QTest::addRow("changed profile") << "popup" << 1 << false << 3 << true;
    // The id is in no profile of the set, although "balanced" is there and the environment asks
    // for it. The result must be missing, not a replacement.
    QTest::addRow("unknown id is missing, no fallback") << "gone" << 1 << true << 2 << false;
    // The state stays none, yet the profile is still found and returned, so a set profile pointer
    // alone doesn't mean that the selection is active.
    QTest::addRow("id with status none stays none") << "popup" << 0 << true << 0 << true;
    QTest::addRow("legacy without fingerprint") << "river" << 4 << false << 4 << true;
}

void TestEffectiveReferenceProfile::recipeSelection()
{
    QFETCH(QString, profileId);
    QFETCH(int, storedStatus);
    QFETCH(bool, matchingFingerprint);
    QFETCH(int, state);
    QFETCH(bool, hasProfile);

    // The environment would pick another profile; a recipe's own selection wins.
    EnvironmentCase env(QStringLiteral("1"), QStringLiteral("balanced"));
    const ReferenceProfileSet set = setOf(kAllIds);
    Recipe recipe;
    recipe.referenceProfileSelection.profileId = profileId;
    recipe.referenceProfileSelection.status = static_cast<ReferenceSelectionStatus>(storedStatus);
    // Status 4 leaves the fingerprint empty. Otherwise it is either computed from an equal profile
    // or set to forty times "a" as one that differs. For "gone" it is computed as well, so that
    // row fails on the id and not on the fingerprint.
    if (storedStatus != 4) {
        recipe.referenceProfileSelection.selectedProfileFingerprint =
            matchingFingerprint ? referenceProfileFingerprint(profileWithId(profileId)) : QString(40, QLatin1Char('a'));
    }
    const EffectiveReferenceProfile effective = effectiveReferenceProfile(recipe, set, true);
    QCOMPARE(int(effective.state), state);
    // The returned selection carries the new state and not the stored one: in the "changed
    // profile" row the recipe stores 1 and both fields must read 3.
    QCOMPARE(effective.selection.status, effective.state);
    QCOMPARE(effective.selection.profileId, profileId);
    QCOMPARE(effective.profile != nullptr, hasProfile);
    // Compares addresses, not contents: the result points at the profile inside the set, so the
    // set must outlive it.
    if (hasProfile)
        QCOMPARE(effective.profile, set.findProfile(profileId));
    QVERIFY(!effective.fromLegacyEnvironment);
}

void TestEffectiveReferenceProfile::environmentFallback_data()
{
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("envId");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<QString>("profileId");

    // Stays null, which EnvironmentCase turns into an unset variable.
    const QString unset;
    QTest::addRow("wafter bait type with blanks") << "1" << unset << true << " Wafter " << "wafter";
    QTest::addRow("popup bait type") << "2" << unset << true << "popup" << "popup";
    QTest::addRow("boilie gives balanced") << "1" << unset << true << "boilie" << "balanced";
    QTest::addRow("empty bait type gives balanced") << "1" << unset << true << "" << "balanced";
    QTest::addRow("blank id falls back to the bait type") << "1" << "  " << true << "popup" << "popup";
    QTest::addRow("id from the environment") << "1" << "river" << true << "popup" << "river";
    // Unlike the row of blanks, this id has content, so the bait type isn't consulted. The lookup
    // uses the text with its spaces, finds nothing, and no profile results.
    QTest::addRow("id looked up untrimmed") << "1" << " river " << true << "boilie" << "";
    // The switch counts as on only for a positive whole number: 1 and 2 above enable the fallback,
    // while 0, -2, "yes" and an unset variable leave it off.
    QTest::addRow("switch 0") << "0" << unset << true << "boilie" << "";
    QTest::addRow("negative switch") << "-2" << unset << true << "boilie" << "";
    QTest::addRow("word switch") << "yes" << unset << true << "boilie" << "";
    QTest::addRow("switch unset") << unset << unset << true << "boilie" << "";
    QTest::addRow("fallback not allowed") << "1" << unset << false << "boilie" << "";
}

void TestEffectiveReferenceProfile::environmentFallback()
{
    QFETCH(QString, enabled);
    QFETCH(QString, envId);
    QFETCH(bool, allow);
    QFETCH(QString, baitType);
    QFETCH(QString, profileId);

    EnvironmentCase env(enabled, envId);
    const ReferenceProfileSet set = setOf(kAllIds);
    Recipe recipe;
    recipe.baitType = baitTypeFromText(baitType);
    const EffectiveReferenceProfile effective = effectiveReferenceProfile(recipe, set, allow);
    // An empty expected id stands for no profile at all. The selection must then be wholly empty
    // too, so that nothing of a rejected environment id remains in it.
    if (profileId.isEmpty()) {
        QVERIFY(!effective.profile);
        QVERIFY(!effective.fromLegacyEnvironment);
        QVERIFY(effective.selection.isEmpty());
        QCOMPARE(effective.state, ReferenceSelectionStatus::None);
        return;
    }
    // Has to precede the next line, which dereferences the pointer.
    QVERIFY(effective.profile);
    QCOMPARE(effective.profile->profileId, profileId);
    QVERIFY(effective.fromLegacyEnvironment);
    QCOMPARE(effective.state, ReferenceSelectionStatus::Active);
    QCOMPARE(effective.selection.status, ReferenceSelectionStatus::Active);
    QCOMPARE(effective.selection.source, ReferenceSelectionSource::LegacyEnvironment);
    QCOMPARE(effective.selection.profileId, profileId);
    // The recipe stored no fingerprint, so the fallback must fill it from the profile it found,
    // like a selection made by hand.
    QCOMPARE(effective.selection.selectedProfileFingerprint, referenceProfileFingerprint(*effective.profile));
}

void TestEffectiveReferenceProfile::suggestions_data()
{
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<bool>("cold");
    QTest::addColumn<bool>("campaign");
    QTest::addColumn<QStringList>("expected"); // "id/priority/confidence/reason suffix"

    // The order is part of the expectation, highest priority first: 100 for the bait type, 80 for
    // cold water, 70 for a long campaign. "balanced" at 10 appears only when nothing else was
    // suggested, as the cold water row shows, and a profile absent from the set is never offered.
    QTest::addRow("popup upper case with both flags")
        << kAllIds << "POPUP" << true << true
        << QStringList{"popup/100/high/bait_type_popup", "cold_water/80/medium/cold_water_context",
                       "campaign/70/medium/long_campaign_context"};
    QTest::addRow("boilie") << kAllIds << "boilie" << false << false
                            << QStringList{"balanced/10/low/general_balanced"};
    QTest::addRow("wafter") << kAllIds << " wafter" << false << true
                            << QStringList{"wafter/100/high/bait_type_wafter",
                                           "campaign/70/medium/long_campaign_context"};
    QTest::addRow("no wafter profile gives balanced")
        << QStringList{"balanced", "popup"} << "wafter" << false << false
        << QStringList{"balanced/10/low/general_balanced"};
    QTest::addRow("cold water only, no balanced")
        << kAllIds << "" << true << false << QStringList{"cold_water/80/medium/cold_water_context"};
    QTest::addRow("empty set") << QStringList{} << "popup" << true << true << QStringList{};
    QTest::addRow("no balanced in the set") << QStringList{"popup"} << "boilie" << false << false << QStringList{};
}

void TestEffectiveReferenceProfile::suggestions()
{
    QFETCH(QStringList, available);
    QFETCH(QString, baitType);
    QFETCH(bool, cold);
    QFETCH(bool, campaign);
    QFETCH(QStringList, expected);

    ReferenceProfileSuggestionContext context;
    context.baitType = baitTypeFromText(baitType);
    // The same purpose is set in every row, yet a boilie still gets only "balanced", so this text
    // must not bring in a hook bait profile.
    context.usagePurpose = QStringLiteral("Hookbait");
    context.coldWaterContext = cold;
    context.longCampaignContext = campaign;
    const QList<ReferenceProfileSuggestion> suggestions = suggestReferenceProfiles(context, setOf(available));
    QStringList got;
    for (const ReferenceProfileSuggestion &s : suggestions) {
        // The prefix is asserted before it is cut off, so that the short reason in the expected
        // text can't hide a wrong id.
        QVERIFY(s.reasonId.startsWith(QLatin1String("reference_profile.suggestion.")));
        // The first two calls use up %1 and %2, and the last one fills %3 and %4 together, which
        // gives "popup/100/high/bait_type_popup".
        got.append(QStringLiteral("%1/%2/%3/%4")
                       .arg(s.profileId)
                       .arg(s.priority)
                       .arg(s.confidence, s.reasonId.mid(QStringLiteral("reference_profile.suggestion.").size())));
    }
    QCOMPARE(got, expected);
}

void TestEffectiveReferenceProfile::suggestionMetadataKeepsBaitType()
{
    ReferenceProfileSuggestionContext context;
    context.baitType = BaitType::Popup;
    const QList<ReferenceProfileSuggestion> suggestions = suggestReferenceProfiles(context, setOf(kAllIds));
    // With both context flags off only the bait type speaks. The size is checked first because
    // first() needs a non-empty list.
    QCOMPARE(suggestions.size(), 1);
    QCOMPARE(suggestions.first().metadata.size(), 1);
    // The metadata must hold the bait type as its lower-case text, not as the number of the enum.
    QCOMPARE(suggestions.first().metadata.value(QStringLiteral("baitType")).toString(), QStringLiteral("popup"));
}

QTEST_GUILESS_MAIN(TestEffectiveReferenceProfile)
#include "TestEffectiveReferenceProfile.moc"
