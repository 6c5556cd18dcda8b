#include "core/HookbaitSetupSnapshot.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "core/Vocabulary.h"

#include <QRegularExpression>
#include <QUuid>
#include <QtTest>

class TestRecipeRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaultVersionHasStoredDefaults();
    void lockAfterProduction_data();
    void lockAfterProduction();
    void defaultRecipeIsABoilieWithCompleteCost();
    void defaultLineIsUnresolved();
    void referenceSelectionEmptiness_data();
    void referenceSelectionEmptiness();
    void recipeFromVersionCopiesFieldsAndSetsBaitType_data();
    void recipeFromVersionCopiesFieldsAndSetsBaitType();
    void sessionIdIsCreatedOnceAndKeptByCopies();
    void sessionIdOfBlankOrPaddedRecipe_data();
    void sessionIdOfBlankOrPaddedRecipe();
    void sessionIdWithoutRecipeIsEmpty();
    void eggSourceModeRoundTrip_data();
    void eggSourceModeRoundTrip();
    void eggSourceModeUnknownTexts_data();
    void eggSourceModeUnknownTexts();
    void massAccountingModeRoundTrip_data();
    void massAccountingModeRoundTrip();
    void recipeTypeRoundTrip_data();
    void recipeTypeRoundTrip();
    void coverageStateRoundTrip_data();
    void coverageStateRoundTrip();
    void referenceSelectionStatusAndSourceRoundTrip_data();
    void referenceSelectionStatusAndSourceRoundTrip();
    void usagePurposeIsStoredOnlyWhenKnown_data();
    void usagePurposeIsStoredOnlyWhenKnown();
    void showcaseNoteMustMatchExactly_data();
    void showcaseNoteMustMatchExactly();
    void hookbaitSnapshotDefaultsToBoilieWithNothingDiagnosed();
    void recordsAreRegisteredMetatypes();
};

void TestRecipeRecords::lockAfterProduction_data()
{
    // Versions by letter: "l" locked, "a" the active draft, "i" an inactive draft.
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("produced");
    QTest::addColumn<QString>("noteBefore");
    QTest::addColumn<QString>("producedNoteAfter");
    QTest::addColumn<int>("versionsAfter");
    QTest::addColumn<int>("activeAfter");

    QTest::addRow("only v1: locked, a new draft") << "a" << 0 << "" << "\nLocked after production" << 2 << 1;
    QTest::addRow("note kept once") << "a" << 0 << "Batch\nLocked after production"
                                    << "Batch\nLocked after production" << 2 << 1;
    QTest::addRow("older unlocked version takes over") << "ia" << 1 << "First" << "First\nLocked after production"
                                                       << 2 << 0;
    QTest::addRow("the first unlocked of v1 locked, v2, v3") << "lia" << 2 << "" << "\nLocked after production" << 3
                                                             << 1;
    QTest::addRow("out of range: nothing changes") << "la" << 2 << "" << "" << 2 << 1;
}

void TestRecipeRecords::lockAfterProduction()
{
    QFETCH(QString, kinds);
    QFETCH(int, produced);
    QFETCH(QString, noteBefore);
    QFETCH(QString, producedNoteAfter);
    QFETCH(int, versionsAfter);
    QFETCH(int, activeAfter);

    RecipeFamily family;
    family.familyName = QStringLiteral("Carp");
    for (int i = 0; i < kinds.size(); ++i) {
        RecipeVersion version;
        version.versionNumber = i + 1;
        version.isLocked = kinds.at(i) == QLatin1Char('l');
        version.isActive = kinds.at(i) == QLatin1Char('a');
        RecipeLine line;
        line.gramsPerKg = 500.0;
        version.items = {line};
        family.versions.append(version);
    }
    if (produced < family.versions.size())
        family.versions[produced].versionNote = noteBefore;
    const QDateTime at(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
    const bool inRange = produced < kinds.size();
    QCOMPARE(family.lockAfterProduction(produced, at), inRange);

    QCOMPARE(family.versions.size(), versionsAfter);
    QCOMPARE(family.activeFlagIndex(), activeAfter);
    if (!inRange)
        return;
    const RecipeVersion &locked = family.versions.at(produced);
    QVERIFY(locked.isLocked);
    QCOMPARE(locked.lockedAt, at);
    QVERIFY(!locked.isActive);
    QCOMPARE(locked.versionNote, producedNoteAfter);
    QVERIFY(!family.versions.at(activeAfter).isLocked);
    if (versionsAfter > kinds.size()) {
        const RecipeVersion &draft = family.versions.last();
        QCOMPARE(draft.versionNumber, kinds.size() + 1);
        QCOMPARE(draft.versionNote, QStringLiteral("Draft created after production"));
        QVERIFY(draft.lockedAt.isNull());
        QVERIFY(draft.versionId != locked.versionId);
        QVERIFY(!QUuid::fromString(draft.versionId).isNull());
        QCOMPARE(draft.items.size(), locked.items.size());
    }
}

void TestRecipeRecords::defaultVersionHasStoredDefaults()
{
    const RecipeVersion v;
    QCOMPARE(v.versionNumber, 1);
    QVERIFY(v.createdAt.isNull());
    QVERIFY(v.lockedAt.isNull());
    QVERIFY(!v.isActive);
    QVERIFY(!v.isLocked);
    QVERIFY(v.items.isEmpty());
    QVERIFY(v.costLines.isEmpty());
    QVERIFY(v.costComplete);
    QCOMPARE(v.totalCost, 0.0);
    QCOMPARE(v.eggSourceMode, EggSourceMode::None);
    QVERIFY(!v.eggSourceModeSet);
    QCOMPARE(v.massAccountingMode, MassAccountingMode::LegacyUnified);
    QVERIFY(v.referenceProfileSelection.isEmpty());

    const AnalyticalCoverage &c = v.analyticalCoverage;
    QVERIFY(!c.hasCoverage);
    QVERIFY(!c.hasPercentages);
    QCOMPARE(c.protein.state, CoverageState::Unavailable);
    QCOMPARE(c.fat.state, CoverageState::Unavailable);
    QCOMPARE(c.fiber.state, CoverageState::Unavailable);
    QCOMPARE(c.fallbackDensity, 0.6);
    QVERIFY(!c.usedDensityFallback);
}

void TestRecipeRecords::defaultRecipeIsABoilieWithCompleteCost()
{
    const Recipe r;
    QCOMPARE(r.baitType, BaitType::Boilie);
    QVERIFY(r.costComplete);
    QVERIFY(r.items.isEmpty());
    QVERIFY(r.runtimeSessionId.isEmpty());
    QCOMPARE(r.eggSourceMode, EggSourceMode::None);
    QCOMPARE(r.massAccountingMode, MassAccountingMode::LegacyUnified);
    QVERIFY(r.referenceProfileSelection.isEmpty());
}

void TestRecipeRecords::defaultLineIsUnresolved()
{
    const RecipeLine line;
    QCOMPARE(line.ingredientIndex, -1);
    QCOMPARE(line.gramsPerKg, 0.0);
    QCOMPARE(line.type, RecipeLineType::Dry);
    QVERIFY(line.ingredientId.isEmpty());
}

void TestRecipeRecords::referenceSelectionEmptiness_data()
{
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("empty");

    QTest::addRow("default") << QString() << 0 << true;
    QTest::addRow("blank id") << QStringLiteral("   ") << 0 << true;
    QTest::addRow("id set") << QStringLiteral("ref.popup") << 0 << false;
    QTest::addRow("status without id") << QString() << 2 << false;
}

void TestRecipeRecords::referenceSelectionEmptiness()
{
    QFETCH(QString, profileId);
    QFETCH(int, status);
    QFETCH(bool, empty);

    ReferenceProfileSelection selection;
    selection.profileId = profileId;
    selection.status = static_cast<ReferenceSelectionStatus>(status);
    QCOMPARE(selection.isEmpty(), empty);
}

void TestRecipeRecords::recipeFromVersionCopiesFieldsAndSetsBaitType_data()
{
    QTest::addColumn<int>("familyType");
    QTest::addColumn<QString>("baitType");

    QTest::addRow("boilie family") << 0 << QStringLiteral("boilie");
    QTest::addRow("wafter family") << 1 << QStringLiteral("wafter");
    QTest::addRow("popup family") << 2 << QStringLiteral("popup");
    QTest::addRow("unknown type") << 7 << QStringLiteral("boilie");
    QTest::addRow("negative type") << -1 << QStringLiteral("boilie");
}

void TestRecipeRecords::recipeFromVersionCopiesFieldsAndSetsBaitType()
{
    QFETCH(int, familyType);
    QFETCH(QString, baitType);

    RecipeVersion v;
    v.name = QStringLiteral("Krill Wafter");
    v.notes = QStringLiteral("dry 2 days");
    v.eggsPerKg = 8.5;
    v.mlPerEgg = 52.0;
    v.extraWaterMlPerKg = 30.0;
    v.eggSourceMode = EggSourceMode::Mixed;
    v.eggSourceExplicitlySelected = true;
    v.eggSourceReviewRequired = true;
    v.eggSourceModeSet = true;
    v.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
    v.items = {{3, QStringLiteral("Krill Meal"), RecipeLineType::Dry, 250.0, QStringLiteral("krill_meal")}};
    v.inventoryFingerprint = QStringLiteral("fp1");
    v.lastCalculatedAtUtc = QStringLiteral("2026-01-01T10:00:00Z");
    v.costLines = {{3, 0.012, QStringLiteral("Krill Meal")}};
    v.dryLinesCost = 3.0;
    v.otherLinesCost = 0.5;
    v.eggCost = 2.125;
    v.totalCost = 5.625;
    v.costComplete = false;
    v.usagePurpose = QStringLiteral("Hookbait");
    v.goalProfileId = QStringLiteral("goal.hookbait");
    v.referenceProfileSelection.profileId = QStringLiteral("ref.wafter");
    v.referenceProfileSelection.status = ReferenceSelectionStatus::Active;

    const Recipe r = Recipe::fromVersion(v, baitTypeFromInt(familyType));
    QCOMPARE(r.baitType, baitTypeFromText(baitType));
    QCOMPARE(r.name, v.name);
    QCOMPARE(r.notes, v.notes);
    QCOMPARE(r.eggsPerKg, 8.5);
    QCOMPARE(r.mlPerEgg, 52.0);
    QCOMPARE(r.extraWaterMlPerKg, 30.0);
    QCOMPARE(r.eggSourceMode, EggSourceMode::Mixed);
    QVERIFY(r.eggSourceExplicitlySelected);
    QVERIFY(r.eggSourceReviewRequired);
    QVERIFY(r.eggSourceModeSet);
    QCOMPARE(r.massAccountingMode, MassAccountingMode::BasePlusEggSystem);
    QCOMPARE(r.items.size(), 1);
    QCOMPARE(r.items.first().ingredientId, QStringLiteral("krill_meal"));
    QCOMPARE(r.items.first().gramsPerKg, 250.0);
    QCOMPARE(r.inventoryFingerprint, v.inventoryFingerprint);
    QCOMPARE(r.lastCalculatedAtUtc, v.lastCalculatedAtUtc);
    QCOMPARE(r.costLines.size(), 1);
    QCOMPARE(r.costLines.first().costPerUnit, 0.012);
    QCOMPARE(r.dryLinesCost, 3.0);
    QCOMPARE(r.otherLinesCost, 0.5);
    QCOMPARE(r.eggCost, 2.125);
    QCOMPARE(r.totalCost, 5.625);
    QVERIFY(!r.costComplete);
    QCOMPARE(r.usagePurpose, v.usagePurpose);
    QCOMPARE(r.goalProfileId, v.goalProfileId);
    QCOMPARE(r.referenceProfileSelection.profileId, QStringLiteral("ref.wafter"));
    QCOMPARE(r.referenceProfileSelection.status, ReferenceSelectionStatus::Active);
    QVERIFY(r.runtimeSessionId.isEmpty());
}

void TestRecipeRecords::sessionIdIsCreatedOnceAndKeptByCopies()
{
    Recipe r;
    const QString first = ensureRecipeSessionId(&r);
    static const QRegularExpression uuidForm(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QVERIFY2(uuidForm.match(first).hasMatch(), qPrintable(first));
    QCOMPARE(r.runtimeSessionId, first);
    QCOMPARE(ensureRecipeSessionId(&r), first);

    Recipe copy = r;
    QCOMPARE(ensureRecipeSessionId(&copy), first);

    Recipe other;
    QVERIFY(ensureRecipeSessionId(&other) != first);
}

void TestRecipeRecords::sessionIdOfBlankOrPaddedRecipe_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("expected");

    QTest::addRow("blank is replaced") << QStringLiteral("  \t ") << true << QString();
    QTest::addRow("padded is returned trimmed")
        << QStringLiteral("  abc-123  ") << false << QStringLiteral("abc-123");
}

void TestRecipeRecords::sessionIdOfBlankOrPaddedRecipe()
{
    QFETCH(QString, stored);
    QFETCH(bool, replaced);
    QFETCH(QString, expected);

    Recipe r;
    r.runtimeSessionId = stored;
    const QString id = ensureRecipeSessionId(&r);
    if (replaced) {
        QCOMPARE(id.size(), 36);
        QCOMPARE(r.runtimeSessionId, id);
    } else {
        QCOMPARE(id, expected);
    }
}

void TestRecipeRecords::sessionIdWithoutRecipeIsEmpty()
{
    QVERIFY(ensureRecipeSessionId(nullptr).isEmpty());
}

void TestRecipeRecords::eggSourceModeRoundTrip_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");

    QTest::addRow("none") << 0 << QStringLiteral("none");
    QTest::addRow("fresh eggs") << 1 << QStringLiteral("freshEggs");
    QTest::addRow("whole-egg powder") << 2 << QStringLiteral("wholeEggPowder");
    QTest::addRow("mixed") << 3 << QStringLiteral("mixed");
}

void TestRecipeRecords::eggSourceModeRoundTrip()
{
    QFETCH(int, mode);
    QFETCH(QString, text);

    const auto m = static_cast<EggSourceMode>(mode);
    QCOMPARE(eggSourceModeToString(m), text);
    bool ok = false;
    QCOMPARE(eggSourceModeFromString(text, &ok), m);
    QVERIFY(ok);
    QCOMPARE(eggSourceModeFromString(QStringLiteral(" ") + text + QStringLiteral(" "), &ok), m);
    QVERIFY(ok);
}

void TestRecipeRecords::eggSourceModeUnknownTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::addRow("empty") << QString();
    QTest::addRow("other case") << QStringLiteral("FreshEggs");
    QTest::addRow("snake case") << QStringLiteral("fresh_eggs");
    QTest::addRow("number") << QStringLiteral("2");
}

void TestRecipeRecords::eggSourceModeUnknownTexts()
{
    QFETCH(QString, text);

    bool ok = true;
    QCOMPARE(eggSourceModeFromString(text, &ok), EggSourceMode::None);
    QVERIFY(!ok);
}

void TestRecipeRecords::massAccountingModeRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("known");

    QTest::addRow("legacy unified") << QStringLiteral("legacy_unified") << 0 << true;
    QTest::addRow("base plus egg system") << QStringLiteral("base_plus_egg_system") << 1 << true;
    QTest::addRow("unknown falls back to legacy") << QStringLiteral("egg_only") << 0 << false;
    QTest::addRow("empty falls back to legacy") << QString() << 0 << false;
}

void TestRecipeRecords::massAccountingModeRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(bool, known);

    bool ok = !known;
    const MassAccountingMode parsed = massAccountingModeFromString(text, &ok);
    QCOMPARE(int(parsed), mode);
    QCOMPARE(ok, known);
    if (known)
        QCOMPARE(massAccountingModeToString(parsed), text);
}

void TestRecipeRecords::recipeTypeRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("stored");

    QTest::addRow("boilie") << QStringLiteral("boilie") << 0 << true << QStringLiteral("boilie");
    QTest::addRow("wafter") << QStringLiteral("wafter") << 1 << true << QStringLiteral("wafter");
    QTest::addRow("popup") << QStringLiteral("popup") << 2 << true << QStringLiteral("popup");
    QTest::addRow("hyphenated pop-up is stored as popup") << QStringLiteral("pop-up") << 2 << true
                                                         << QStringLiteral("popup");
    QTest::addRow("Pop_Up with blanks") << QStringLiteral(" Pop_Up ") << 2 << true << QStringLiteral("popup");
    QTest::addRow("BOIL") << QStringLiteral("BOIL") << 0 << true << QStringLiteral("boilie");
    QTest::addRow("plural wafters is unknown") << QStringLiteral("wafters") << 0 << false << QStringLiteral("boilie");
    QTest::addRow("empty") << QString() << 0 << false << QStringLiteral("boilie");
}

void TestRecipeRecords::recipeTypeRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(bool, known);
    QFETCH(QString, stored);

    bool ok = !known;
    const RecipeType parsed = baitTypeFromText(text, &ok);
    QCOMPARE(int(parsed), type);
    QCOMPARE(ok, known);
    QCOMPARE(baitTypeWord(parsed), stored);
    // The stored word reads back as the same kind.
    QCOMPARE(baitTypeFromText(baitTypeWord(parsed)), parsed);
    QCOMPARE(baitTypeFromInt(type), parsed);
}

void TestRecipeRecords::coverageStateRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("known");

    QTest::addRow("complete") << QStringLiteral("Complete") << 0 << true;
    QTest::addRow("partial") << QStringLiteral("Partial") << 1 << true;
    QTest::addRow("unavailable") << QStringLiteral("Unavailable") << 2 << true;
    QTest::addRow("legacy unknown") << QStringLiteral("LegacyUnknown") << 3 << true;
    QTest::addRow("unknown text") << QStringLiteral("Limited") << 3 << false;
}

void TestRecipeRecords::coverageStateRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(bool, known);

    bool ok = !known;
    const CoverageState parsed = coverageStateFromString(text, &ok);
    QCOMPARE(int(parsed), state);
    QCOMPARE(ok, known);
    if (known)
        QCOMPARE(coverageStateToString(parsed), text);
}

void TestRecipeRecords::referenceSelectionStatusAndSourceRoundTrip_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("sourceText");

    QTest::addRow("0") << 0 << QStringLiteral("none") << QStringLiteral("user_selected");
    QTest::addRow("1") << 1 << QStringLiteral("active") << QStringLiteral("suggested_accepted");
    QTest::addRow("2") << 2 << QStringLiteral("missing_profile") << QStringLiteral("imported");
    QTest::addRow("3") << 3 << QStringLiteral("profile_updated") << QStringLiteral("default_workspace");
    QTest::addRow("4") << 4 << QStringLiteral("legacy") << QStringLiteral("legacy_environment");
}

void TestRecipeRecords::referenceSelectionStatusAndSourceRoundTrip()
{
    QFETCH(int, value);
    QFETCH(QString, statusText);
    QFETCH(QString, sourceText);

    const auto status = static_cast<ReferenceSelectionStatus>(value);
    const auto source = static_cast<ReferenceSelectionSource>(value);
    QCOMPARE(referenceSelectionStatusName(status), statusText);
    QCOMPARE(referenceSelectionSourceName(source), sourceText);

    bool ok = false;
    QCOMPARE(parseReferenceSelectionStatus(statusText, &ok), status);
    QVERIFY(ok);
    QCOMPARE(parseReferenceSelectionSource(sourceText, &ok), source);
    QVERIFY(ok);

    QCOMPARE(parseReferenceSelectionStatus(QStringLiteral("retired"), &ok),
             ReferenceSelectionStatus::None);
    QVERIFY(!ok);
    QCOMPARE(parseReferenceSelectionSource(QStringLiteral("wizard"), &ok),
             ReferenceSelectionSource::UserSelected);
    QVERIFY(!ok);
}

void TestRecipeRecords::usagePurposeIsStoredOnlyWhenKnown_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");

    QTest::addRow("feeding boilie") << QStringLiteral("Feeding boilie") << QStringLiteral("Feeding boilie");
    QTest::addRow("hookbait padded") << QStringLiteral("  Hookbait ") << QStringLiteral("Hookbait");
    QTest::addRow("hard hookbait") << QStringLiteral("Hard hookbait") << QStringLiteral("Hard hookbait");
    QTest::addRow("other case") << QStringLiteral("hookbait") << QString();
    QTest::addRow("free text") << QStringLiteral("Spod mix") << QString();
    QTest::addRow("empty") << QString() << QString();
}

void TestRecipeRecords::usagePurposeIsStoredOnlyWhenKnown()
{
    QFETCH(QString, input);
    QFETCH(QString, stored);
    QCOMPARE(storableUsagePurpose(input), stored);
}

void TestRecipeRecords::showcaseNoteMustMatchExactly_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("showcase");

    QTest::addRow("exact marker") << QStringLiteral("Built-in showcase preset") << true;
    QTest::addRow("lower-case b") << QStringLiteral("built-in showcase preset") << false;
    QTest::addRow("trailing blank") << QStringLiteral("Built-in showcase preset ") << false;
    QTest::addRow("empty") << QString() << false;
}

void TestRecipeRecords::showcaseNoteMustMatchExactly()
{
    QFETCH(QString, note);
    QFETCH(bool, showcase);

    RecipeVersion v;
    v.versionNote = note;
    QCOMPARE(v.isBuiltInShowcase(), showcase);
    QCOMPARE(isBuiltInShowcaseNote(note), showcase);
}

void TestRecipeRecords::hookbaitSnapshotDefaultsToBoilieWithNothingDiagnosed()
{
    const HookbaitSetupSnapshot s;
    QCOMPARE(s.effectiveType, QStringLiteral("boilie"));
    QVERIFY(!s.isHookbait);
    QVERIFY(!s.isPopup);
    QVERIFY(!s.isWafter);
    QCOMPARE(s.liftClass, int(HookbaitLiftClass::NotApplicable));
    QVERIFY(!s.buoyancyKnown);
    QVERIFY(!s.densityKnown);
    QCOMPARE(s.physicsConfidence, 0);
    QCOMPARE(s.limitationFlags, 0);
    QCOMPARE(s.relevantCount, 0);
    QVERIFY(s.diagnosisCode.isEmpty());
    QVERIFY(s.targetProfileId.isEmpty());
}

void TestRecipeRecords::recordsAreRegisteredMetatypes()
{
    QCOMPARE(QByteArray(QMetaType::fromType<ReferenceProfileSelection>().name()),
             QByteArray("ReferenceProfileSelection"));
    QCOMPARE(QByteArray(QMetaType::fromType<HookbaitSetupSnapshot>().name()),
             QByteArray("HookbaitSetupSnapshot"));

    HookbaitSetupSnapshot s;
    s.isHookbait = true;
    s.effectiveType = QStringLiteral("popup");
    const QVariant carried = QVariant::fromValue(s);
    QCOMPARE(carried.value<HookbaitSetupSnapshot>().effectiveType, QStringLiteral("popup"));
    QVERIFY(carried.value<HookbaitSetupSnapshot>().isHookbait);
}

QTEST_GUILESS_MAIN(TestRecipeRecords)
#include "TestRecipeRecords.moc"
