/*
 * Checks how a stored reference profile selection may change: by acknowledging newer content of
 * the same profile or by reassigning it to another one. Each eligibility table asks for a verdict
 * first, then runs the matching operation on the same input and expects that verdict as the block
 * reason. Other tests follow the metadata a change writes, drops or carries into its history, and
 * the preview of an imported reference. Profiles differ mainly in their protein minimum, which is
 * enough to change the fingerprint. Times come from a manual clock that is reset before each test
 * or table row.
 */
#include "reference/ReferenceSelectionChange.h"

#include "platform/Clock.h"
#include "platform/DiagnosticSwitches.h"
#include "support/LogCapture.h"

#include <QtTest>

namespace {

// Builds a profile with one target, a protein minimum, and the id doubling as display name. Two
// calls with equal arguments give equal fingerprints, which the "same fingerprint" row relies on,
// while minimums of 10 and 12 for the same id give different ones. Tests that need an archived
// profile or a modification time set it on the result.
ReferenceProfile profile(const QString &id, double proteinMin, int version = 1)
{
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = id;
    p.version = version;
    ReferenceTargetProperty protein;
    protein.propertyId = QStringLiteral("protein");
    protein.min = proteinMin;
    p.targetProperties = {protein};
    return p;
}

/** A selection of `id` stored against content with protein minimum `storedMin`; empty fingerprint for -1. */
ReferenceProfileSelection selectionOf(const QString &id, double storedMin)
{
    ReferenceProfileSelection s;
    s.profileId = id;
    s.status = ReferenceSelectionStatus::Active;
    // Zero would still store a fingerprint; just a negative minimum leaves it empty. The id is
    // trimmed for the fingerprint but not for the selection, so for " balanced" the blank in the
    // id is the thing at fault, not content built under a different id.
    if (storedMin >= 0)
        s.selectedProfileFingerprint = referenceProfileFingerprint(profile(id.trimmed(), storedMin));
    return s;
}

// Without the key the QVariant is invalid and converts to an empty list, so a size check covers a
// selection that has no history. Check that the list has an entry before calling first() on it.
QVariantList historyOf(const ReferenceProfileSelection &selection)
{
    return selection.metadata.value(QStringLiteral("referenceProfileChangeHistory")).toList();
}

} // namespace

// Qt Test runs the private slots as tests, apart from the set-up and clean-up names it reserves. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per
// row, so a new table test needs both declarations.
class TestReferenceSelectionChange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void acknowledgeEligibilityTable_data();
    void acknowledgeEligibilityTable();
    void reassignEligibilityTable_data();
    void reassignEligibilityTable();
    void namesAndTexts();
    void acknowledgeRefreshesSelection();
    void secondAcknowledgeKeepsPreviousModifiedAt();
    void blockedChangeLeavesNothing();
    void reassignKeepsOnlyHistory();
    void reassignSource_data();
    void reassignSource();
    void firstSelectionHistory();
    void historyKeepsNewestTwenty();
    void importedPreview_data();
    void importedPreview();

private:
    // Installed by address once for the whole run, so it has to remain this one object; init()
    // assigns a new value into it instead of creating another clock.
    ManualClock m_clock;
};

void TestReferenceSelectionChange::initTestCase()
{
    // The variable is put into the environment before the diagnostic switches are applied. Several
    // tests below count log lines of the reference change code.
    qputenv("QVN_REFERENCE_PROFILE_DIAG", "1");
    applyDiagnosticSwitches();
    Clock::setInstance(&m_clock);
}

void TestReferenceSelectionChange::cleanupTestCase()
{
    // The clock is a member of this object, so the global pointer to it is cleared before the
    // object goes away.
    Clock::setInstance(nullptr);
}

void TestReferenceSelectionChange::init()
{
    // Assigning a new clock drops the time a former test advanced. Each test and each table row
    // therefore starts at 07:08:09 UTC, which the literal times further down are computed from.
    m_clock = ManualClock();
    m_clock.setUtcBase(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9), Qt::UTC));
}

void TestReferenceSelectionChange::acknowledgeEligibilityTable_data()
{
    QTest::addColumn<QString>("selectionId");
    QTest::addColumn<double>("storedMin"); // -1: no fingerprint stored
    QTest::addColumn<QString>("profileId"); // empty: no library profile
    QTest::addColumn<int>("owner");
    QTest::addColumn<bool>("historical");
    QTest::addColumn<QString>("expected");
    // Owner kinds travel through the table as int and are cast back after QFETCH. This also lets a
    // table hold a number that no enumerator has.
    const int insights = int(ReferenceOwnerKind::ActiveInsights);
    // The library profile is always built with minimum 12, so a stored minimum of 12 means nothing
    // has changed and there is nothing to acknowledge. A selection without a fingerprint cannot
    // match, and the next row expects it to be eligible.
    QTest::addRow("same fingerprint") << "balanced" << 12.0 << "balanced" << insights << false << "SameFingerprint";
    QTest::addRow("no stored fingerprint") << "balanced" << -1.0 << "balanced" << insights << false << "Eligible";
    QTest::addRow("stale fingerprint") << "balanced" << 10.0 << "balanced" << insights << false << "Eligible";
    // The content differs as well (10 against 12), yet the id decides: an acknowledgement stays
    // within one profile, and moving to another is left to reassignment.
    QTest::addRow("other profile") << "balanced" << 10.0 << "cold_water" << insights << false << "ProfileIdMismatch";
    QTest::addRow("missing profile") << "balanced" << 10.0 << "" << insights << false << "MissingProfile";
    // The id is judged as stored, without trimming it into a valid one. An id of blanks alone is a
    // different case: the next row expects it to count as no selection, although a fingerprint is
    // stored with it.
    QTest::addRow("leading blank") << " balanced" << 10.0 << "balanced" << insights << false << "InvalidCanonicalId";
    QTest::addRow("no selection") << "  " << 10.0 << "balanced" << insights << false << "MissingSelection";
    QTest::addRow("historical flag") << "balanced" << 10.0 << "balanced" << insights << true << "HistoricalImmutable";
    // Two rules apply here, a frozen owner and no library profile. The expected name pins their
    // order: the owner is judged before the profile is looked at.
    QTest::addRow("frozen before profile")
        << "balanced" << 10.0 << "" << int(ReferenceOwnerKind::FrozenRecipeVersion) << false << "HistoricalImmutable";
    QTest::addRow("historical snapshot")
        << "balanced" << 10.0 << "balanced" << int(ReferenceOwnerKind::HistoricalSnapshot) << false
        << "HistoricalImmutable";
    QTest::addRow("unknown owner") << "balanced" << 10.0 << "balanced" << int(ReferenceOwnerKind::Unknown) << false
                                   << "OwnerReadOnly";
}

void TestReferenceSelectionChange::acknowledgeEligibilityTable()
{
    QFETCH(QString, selectionId);
    QFETCH(double, storedMin);
    QFETCH(QString, profileId);
    QFETCH(int, owner);
    QFETCH(bool, historical);
    QFETCH(QString, expected);
    const ReferenceProfile current = profile(profileId, 12);
    const ReferenceProfileSelection selection = selectionOf(selectionId, storedMin);
    // The profile object is built even for an empty id; passing null is what tells the code that
    // the library has no such profile.
    const ReferenceProfile *found = profileId.isEmpty() ? nullptr : &current;
    const auto ownerKind = static_cast<ReferenceOwnerKind>(owner);
    QCOMPARE(acknowledgeEligibilityName(acknowledgeEligibility(selection, found, ownerKind, historical)), expected);

    // The operation applies the same rule and says what blocked it.
    LogCapture log;
    const ReferenceSelectionChangeResult result =
        acknowledgeReferenceProfileUpdate(selection, found, ownerKind, historical);
    QCOMPARE(result.applied, expected == QLatin1String("Eligible"));
    // The block reason is the eligibility name itself and is empty after success. This ties the
    // operation to the verdict checked above, so a rule added to one and not to the other fails
    // here.
    QCOMPARE(result.blockReason, result.applied ? QString() : expected);
    if (!result.applied)
        QCOMPARE(log.linesContaining(QStringLiteral("acknowledge_blocked %1|%2").arg(expected, selectionId)).size(),
                 1);
}

void TestReferenceSelectionChange::reassignEligibilityTable_data()
{
    QTest::addColumn<QString>("currentId");
    QTest::addColumn<int>("currentStatus");
    QTest::addColumn<QString>("replacementId"); // empty: unavailable
    QTest::addColumn<bool>("replacementArchived");
    QTest::addColumn<int>("owner");
    QTest::addColumn<bool>("historical");
    QTest::addColumn<QString>("expected");
    const int active = int(ReferenceSelectionStatus::Active);
    const int none = int(ReferenceSelectionStatus::None);
    const int insights = int(ReferenceOwnerKind::ActiveInsights);
    QTest::addRow("other profile") << "balanced" << active << "cold_water" << false << insights << false << "Eligible";
    // With status None and no id there is no current profile to compare, so reassignment also
    // serves as the way to make a first selection.
    QTest::addRow("first selection") << "" << none << "cold_water" << false << insights << false << "Eligible";
    // The replacement is built with minimum 15 and the current selection with 12, so the contents
    // differ. Reassigning to the same id is still refused, because a content change within one
    // profile goes through acknowledgement.
    QTest::addRow("same profile") << "balanced" << active << "balanced" << false << insights << false << "SameProfile";
    QTest::addRow("archived replacement")
        << "balanced" << active << "cold_water" << true << insights << false << "ReplacementArchived";
    QTest::addRow("no replacement") << "balanced" << active << "" << false << insights << false
                                    << "ReplacementUnavailable";
    QTest::addRow("invalid replacement id")
        << "balanced" << active << "Cold Water" << false << insights << false << "InvalidReplacementId";
    QTest::addRow("invalid current id") << "Balanced" << active << "cold_water" << false << insights << false
                                        << "InvalidCurrentId";
    // The id is the same invalid one as in the row above. With status None it does not count as a
    // current selection, so its form does not block the change.
    QTest::addRow("invalid current id without status")
        << "Balanced" << none << "cold_water" << false << insights << false << "Eligible";
    // No replacement is given either, so this row fixes the order: a frozen owner is reported
    // before an unavailable replacement.
    QTest::addRow("frozen") << "balanced" << active << "" << false << int(ReferenceOwnerKind::FrozenRecipeVersion)
                            << false << "HistoricalImmutable";
    QTest::addRow("historical flag") << "balanced" << active << "cold_water" << false << insights << true
                                     << "HistoricalImmutable";
    QTest::addRow("unknown owner") << "balanced" << active << "cold_water" << false
                                   << int(ReferenceOwnerKind::Unknown) << false << "UnsupportedSurface";
    // Number 12 is not a known owner kind and is treated as read-only, whereas the Unknown
    // enumerator in the row above gives UnsupportedSurface. The two fallbacks differ, so they have
    // to stay apart.
    QTest::addRow("owner outside the list")
        << "balanced" << active << "cold_water" << false << 12 << false << "OwnerReadOnly";
}

void TestReferenceSelectionChange::reassignEligibilityTable()
{
    QFETCH(QString, currentId);
    QFETCH(int, currentStatus);
    QFETCH(QString, replacementId);
    QFETCH(bool, replacementArchived);
    QFETCH(int, owner);
    QFETCH(bool, historical);
    QFETCH(QString, expected);
    ReferenceProfileSelection current = selectionOf(currentId, 12);
    current.status = static_cast<ReferenceSelectionStatus>(currentStatus);
    ReferenceProfile replacement = profile(replacementId, 15);
    replacement.archived = replacementArchived;
    const ReferenceProfile *found = replacementId.isEmpty() ? nullptr : &replacement;
    const auto ownerKind = static_cast<ReferenceOwnerKind>(owner);
    QCOMPARE(reassignEligibilityName(reassignEligibility(current, found, ownerKind, historical)), expected);

    LogCapture log;
    const ReferenceSelectionChangeResult result =
        reassignReferenceProfile(current, found, ownerKind, historical, QStringLiteral("user_picker"));
    QCOMPARE(result.applied, expected == QLatin1String("Eligible"));
    QCOMPARE(result.blockReason, result.applied ? QString() : expected);
    if (!result.applied)
        QCOMPARE(log.linesContaining(QStringLiteral("reassign_blocked %1|%2").arg(expected, replacementId)).size(), 1);
}

void TestReferenceSelectionChange::namesAndTexts()
{
    QCOMPARE(referenceOwnerKindName(ReferenceOwnerKind::ImportedMutableRecipe), QStringLiteral("ImportedMutableRecipe"));
    // Numbers outside an enum must still give a usable name or text. Each function has its own
    // fallback: Unknown for owner kinds, MissingSelection for acknowledging and UnsupportedSurface
    // for reassigning, as the casts of 9, 8, -1 and 12 show.
    QCOMPARE(referenceOwnerKindName(static_cast<ReferenceOwnerKind>(9)), QStringLiteral("Unknown"));
    QCOMPARE(acknowledgeEligibilityText(AcknowledgeEligibility::ProfileIdMismatch),
             QString::fromUtf8("Canonical profile ID mismatch \u2014 use reassignment instead"));
    QCOMPARE(acknowledgeEligibilityName(static_cast<AcknowledgeEligibility>(8)), QStringLiteral("MissingSelection"));
    QCOMPARE(acknowledgeEligibilityText(static_cast<AcknowledgeEligibility>(-1)),
             QStringLiteral("No reference profile is selected"));
    QCOMPARE(reassignEligibilityName(ReassignEligibility::PersistenceUnavailable),
             QStringLiteral("PersistenceUnavailable"));
    QCOMPARE(reassignEligibilityName(static_cast<ReassignEligibility>(12)), QStringLiteral("UnsupportedSurface"));
    QCOMPARE(reassignEligibilityText(ReassignEligibility::ReplacementArchived),
             QString::fromUtf8("Replacement profile is archived \u2014 restore it first"));
}

void TestReferenceSelectionChange::acknowledgeRefreshesSelection()
{
    ReferenceProfile old = profile(QStringLiteral("balanced"), 10);
    ReferenceProfileSelection selection = makeReferenceProfileSelection(old, ReferenceSelectionSource::SuggestedAccepted);
    selection.metadata.insert(QStringLiteral("userNote"), QStringLiteral("kept"));
    const QString selectedAt = selection.selectedUtc;

    ReferenceProfile current = profile(QStringLiteral("balanced"), 14, 3);
    current.modifiedAt = QStringLiteral("2026-05-01T00:00:00Z");
    // Moves the clock from 07:08:09 to 07:09:09, so the time of selection and the time of the
    // change differ. Without this step a change that overwrote selectedUtc would go unnoticed.
    m_clock.advanceMs(60'000);
    LogCapture log;
    const ReferenceSelectionChangeResult result =
        acknowledgeReferenceProfileUpdate(selection, &current, ReferenceOwnerKind::ActiveInsights, false);
    QVERIFY(result.applied);
    const ReferenceProfileSelection &next = result.selection;
    QCOMPARE(next.selectedProfileFingerprint, referenceProfileFingerprint(current));
    QCOMPARE(next.selectedProfileVersion, QStringLiteral("3"));
    // Acknowledging refreshes the content the selection stands for, not the choice itself, so the
    // source, the time of selection and unrelated metadata such as the user's note have to
    // survive.
    QCOMPARE(next.source, ReferenceSelectionSource::SuggestedAccepted);
    QCOMPARE(next.selectedUtc, selectedAt);
    QCOMPARE(next.modifiedUtc, QStringLiteral("2026-05-06T07:09:09Z"));
    QCOMPARE(next.metadata.value("userNote").toString(), QStringLiteral("kept"));
    QCOMPARE(next.metadata.value("acknowledgedAt").toString(), next.modifiedUtc);
    QCOMPARE(next.metadata.value("previousFingerprint").toString(), referenceProfileFingerprint(old));
    QCOMPARE(next.metadata.value("newFingerprint").toString(), referenceProfileFingerprint(current));
    QCOMPARE(next.metadata.value("profileModifiedAtUtc").toString(), current.modifiedAt);
    // The old profile had no modification time, and the key is left out rather than stored empty.
    // The next test shows when it does appear.
    QVERIFY2(!next.metadata.contains("previousProfileModifiedAt"), "a fresh selection has no earlier profile time");
    // The snapshot now holds the new targets.
    const QList<ReferenceTargetProperty> snapshot = readTargetSnapshotJson(next.metadata);
    QCOMPARE(snapshot.size(), 1);
    QVERIFY2(snapshot.first().min && qFuzzyCompare(*snapshot.first().min, 14.0), "snapshot must carry the new minimum");
    // One row changed, the protein minimum from 10 to 14. The version also went from 1 to 3 but
    // does not count as a changed target.
    QCOMPARE(result.diff.changedCount, 1);

    const QVariantList history = historyOf(next);
    QCOMPARE(history.size(), 1);
    const QVariantMap entry = history.first().toMap();
    QCOMPARE(entry.value("operation").toString(), QStringLiteral("Acknowledge"));
    QCOMPARE(entry.value("reason").toString(), QStringLiteral("fingerprint_changed"));
    QCOMPARE(entry.value("ownerKind").toString(), QStringLiteral("ActiveInsights"));
    QCOMPARE(entry.value("previousFingerprint").toString(), referenceProfileFingerprint(old));
    QCOMPARE(entry.value("changedAt").toString(), next.modifiedUtc);
    QCOMPARE(log.linesContaining(QStringLiteral("acknowledge_completed id=balanced changed=1")).size(), 1);
}

void TestReferenceSelectionChange::secondAcknowledgeKeepsPreviousModifiedAt()
{
    ReferenceProfileSelection selection =
        makeReferenceProfileSelection(profile(QStringLiteral("balanced"), 10), ReferenceSelectionSource::UserSelected);
    ReferenceProfile first = profile(QStringLiteral("balanced"), 12);
    first.modifiedAt = QStringLiteral("2026-05-01T00:00:00Z");
    // The result feeds the next call, so the second acknowledgement sees the metadata written by
    // the first. The profile time stored here is what later becomes the previous one.
    selection = acknowledgeReferenceProfileUpdate(selection, &first, ReferenceOwnerKind::ActiveRecipe, false).selection;
    ReferenceProfile second = profile(QStringLiteral("balanced"), 13);
    second.modifiedAt = QStringLiteral("2026-05-03T00:00:00Z");
    const ReferenceSelectionChangeResult result =
        acknowledgeReferenceProfileUpdate(selection, &second, ReferenceOwnerKind::ActiveRecipe, false);
    QVERIFY(result.applied);
    QCOMPARE(result.selection.metadata.value("previousProfileModifiedAt").toString(), first.modifiedAt);
    QCOMPARE(result.selection.metadata.value("newProfileModifiedAt").toString(), second.modifiedAt);
    // The clock does not move between the two changes, so both entries carry the same time and are
    // still kept as two.
    QCOMPARE(historyOf(result.selection).size(), 2);
}

void TestReferenceSelectionChange::blockedChangeLeavesNothing()
{
    const ReferenceProfile current = profile(QStringLiteral("balanced"), 12);
    const ReferenceProfileSelection selection = selectionOf(QStringLiteral("balanced"), 12);
    const ReferenceSelectionChangeResult result =
        acknowledgeReferenceProfileUpdate(selection, &current, ReferenceOwnerKind::ActiveRecipe, false);
    QVERIFY(!result.applied);
    // A blocked change returns an empty selection, not a copy of the input. Callers have to look
    // at applied before they store the result, or they would replace a good selection with
    // nothing.
    QVERIFY(result.selection.isEmpty());
    QVERIFY(result.diff.rows.isEmpty());
}

void TestReferenceSelectionChange::reassignKeepsOnlyHistory()
{
    const ReferenceProfile balanced = profile(QStringLiteral("balanced"), 10);
    ReferenceProfile updated = profile(QStringLiteral("balanced"), 11);
    ReferenceProfileSelection current = makeReferenceProfileSelection(balanced, ReferenceSelectionSource::UserSelected);
    // Acknowledging first gives the selection both a history and acknowledgement keys, so that the
    // reassignment below has something to keep and something to drop.
    current = acknowledgeReferenceProfileUpdate(current, &updated, ReferenceOwnerKind::ActiveRecipe, false).selection;
    QVERIFY(current.metadata.contains("acknowledgedAt"));

    const ReferenceProfile coldWater = profile(QStringLiteral("cold_water"), 20, 2);
    LogCapture log;
    const ReferenceSelectionChangeResult result = reassignReferenceProfile(
        current, &coldWater, ReferenceOwnerKind::ActiveInsights, false, QStringLiteral("suggestion_accepted"));
    QVERIFY(result.applied);
    const ReferenceProfileSelection &next = result.selection;
    QCOMPARE(next.profileId, QStringLiteral("cold_water"));
    QCOMPARE(next.source, ReferenceSelectionSource::UserSelected);
    QCOMPARE(next.selectedProfileFingerprint, referenceProfileFingerprint(coldWater));
    // These keys describe an acknowledgement of the former profile and would be wrong beside the
    // new one. The history list is carried over, with the reassignment appended after the older
    // entry.
    QVERIFY(!next.metadata.contains("acknowledgedAt"));
    QVERIFY(!next.metadata.contains("newFingerprint"));
    QCOMPARE(next.metadata.value("previousProfileId").toString(), QStringLiteral("balanced"));
    // The previous fingerprint is that of the content acknowledged last, with minimum 11, not that
    // of the content first selected with minimum 10.
    QCOMPARE(next.metadata.value("previousFingerprint").toString(), referenceProfileFingerprint(updated));
    QCOMPARE(next.metadata.value("reassignedAt").toString(), next.modifiedUtc);
    QCOMPARE(next.metadata.value("snapshotProfileId").toString(), QStringLiteral("cold_water"));
    const QVariantList history = historyOf(next);
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(0).toMap().value("operation").toString(), QStringLiteral("Acknowledge"));
    const QVariantMap last = history.at(1).toMap();
    QCOMPARE(last.value("operation").toString(), QStringLiteral("Reassign"));
    QCOMPARE(last.value("reason").toString(), QStringLiteral("suggestion_accepted"));
    QCOMPARE(last.value("newProfileId").toString(), QStringLiteral("cold_water"));
    QCOMPARE(log.linesContaining(QStringLiteral("reassign_completed from=balanced to=cold_water changed=1")).size(), 1);
}

void TestReferenceSelectionChange::reassignSource_data()
{
    QTest::addColumn<int>("currentSource");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("expected");
    QTest::addRow("hand-picked") << int(ReferenceSelectionSource::UserSelected) << int(ReferenceOwnerKind::ActiveRecipe)
                                 << int(ReferenceSelectionSource::UserSelected);
    QTest::addRow("imported selection") << int(ReferenceSelectionSource::Imported)
                                        << int(ReferenceOwnerKind::ActiveRecipe)
                                        << int(ReferenceSelectionSource::Imported);
    // An imported recipe turns the source into Imported even when the current selection was an
    // accepted suggestion. The row before shows the other way in: an imported selection keeps its
    // source under an ordinary recipe.
    QTest::addRow("imported recipe") << int(ReferenceSelectionSource::SuggestedAccepted)
                                     << int(ReferenceOwnerKind::ImportedMutableRecipe)
                                     << int(ReferenceSelectionSource::Imported);
}

void TestReferenceSelectionChange::reassignSource()
{
    QFETCH(int, currentSource);
    QFETCH(int, owner);
    QFETCH(int, expected);
    ReferenceProfileSelection current = selectionOf(QStringLiteral("balanced"), 12);
    current.source = static_cast<ReferenceSelectionSource>(currentSource);
    const ReferenceProfile coldWater = profile(QStringLiteral("cold_water"), 20);
    const ReferenceSelectionChangeResult result =
        reassignReferenceProfile(current, &coldWater, static_cast<ReferenceOwnerKind>(owner), false, QString());
    QVERIFY(result.applied);
    QCOMPARE(int(result.selection.source), expected);
    QVERIFY2(!historyOf(result.selection).first().toMap().contains("reason"), "an empty reason is left out");
}

void TestReferenceSelectionChange::firstSelectionHistory()
{
    const ReferenceProfile coldWater = profile(QStringLiteral("cold_water"), 20);
    const ReferenceSelectionChangeResult result = reassignReferenceProfile(
        ReferenceProfileSelection(), &coldWater, ReferenceOwnerKind::ActiveInsights, false, QStringLiteral("user_picker"));
    QVERIFY(result.applied);
    const QVariantList history = historyOf(result.selection);
    QCOMPARE(history.size(), 1);
    // A missing key also converts to an empty string, so these two checks hold whether the entry
    // stores empty values or leaves the keys out.
    QCOMPARE(history.first().toMap().value("previousProfileId").toString(), QString());
    QCOMPARE(history.first().toMap().value("previousFingerprint").toString(), QString());
}

void TestReferenceSelectionChange::historyKeepsNewestTwenty()
{
    ReferenceProfileSelection selection;
    // Each entry gets its own number and its own second, so the ends of the list show both which
    // entries were dropped and that the order was kept.
    for (int i = 1; i <= 25; ++i) {
        appendReferenceProfileChangeHistory(selection, QStringLiteral("Reassign"), QString(), QString(),
                                            QStringLiteral("p%1").arg(i), QString(), ReferenceOwnerKind::ActiveRecipe,
                                            QStringLiteral("op%1").arg(i));
        m_clock.advanceMs(1000);
    }
    const QVariantList history = historyOf(selection);
    QCOMPARE(history.size(), 20);
    // Of 25 entries the oldest five go, which leaves op6 to op25. Five seconds had passed when op6
    // was appended, hence 07:08:14 for a start at 07:08:09.
    QCOMPARE(history.first().toMap().value("reason").toString(), QStringLiteral("op6"));
    QCOMPARE(history.last().toMap().value("reason").toString(), QStringLiteral("op25"));
    QCOMPARE(history.first().toMap().value("changedAt").toString(), QStringLiteral("2026-05-06T07:08:14Z"));
}

void TestReferenceSelectionChange::importedPreview_data()
{
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<QString>("snapshot"); // "none", "good", "unsupported"
    QTest::addColumn<bool>("staleFingerprint");
    QTest::addColumn<QString>("library"); // "", "active", "archived"
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("malformed");
    QTest::addColumn<bool>("mismatch");
    QTest::addColumn<bool>("archived");
    QTest::addColumn<QStringList>("issues");

    // A good snapshot and a library profile are both present, yet an unusable id ends the preview
    // early: no flag is set and the issue list alone tells why.
    QTest::addRow("blank id") << " " << "good" << false << "active" << "UnsupportedLegacyReference" << false << false
                              << false << false << QStringList{"empty_profile_id"};
    QTest::addRow("invalid id") << "Balanced" << "good" << false << "" << "InvalidCanonicalId" << false << false
                                << false << false << QStringList{"invalid_canonical_id"};
    // Usable and malformed are not opposites. A snapshot with an entry for an unsupported property
    // still counts as usable, and the flag records that something in it was not understood.
    QTest::addRow("unsupported property in snapshot")
        << "balanced" << "unsupported" << false << "" << "MissingWithUsableSnapshot" << true << true << false << false
        << QStringList{};
    QTest::addRow("archived with stale fingerprint") << "balanced" << "good" << true << "archived"
                                                     << "ResolvedArchived" << true << false << true << true
                                                     << QStringList{};
    // Having no snapshot at all differs from having a bad one, so neither flag is set and the
    // library profile alone resolves the reference.
    QTest::addRow("no snapshot key is not malformed") << "balanced" << "none" << false << "active" << "ResolvedActive"
                                                      << false << false << false << false << QStringList{};
}

void TestReferenceSelectionChange::importedPreview()
{
    QFETCH(QString, storedId);
    QFETCH(QString, snapshot);
    QFETCH(bool, staleFingerprint);
    QFETCH(QString, library);
    QFETCH(QString, state);
    QFETCH(bool, usable);
    QFETCH(bool, malformed);
    QFETCH(bool, mismatch);
    QFETCH(bool, archived);
    QFETCH(QStringList, issues);

    ReferenceProfile current = profile(QStringLiteral("balanced"), 12);
    current.archived = library == QLatin1String("archived");
    // The library profile has minimum 12, so 10 gives a stale fingerprint and 12 a matching one
    // for the id "balanced".
    ReferenceProfileSelection selection = selectionOf(storedId, staleFingerprint ? 10 : 12);
    if (snapshot == QLatin1String("good")) {
        writeTargetSnapshotJson(selection, current);
        // Inserted after the snapshot is written so that it replaces any id already stored under
        // this key. The snapshot then names the same profile as the selection, even where the row
        // uses an id other than "balanced".
        selection.metadata.insert("snapshotProfileId", storedId.trimmed());
    } else if (snapshot == QLatin1String("unsupported")) {
        selection.metadata.insert("targetSnapshot",
                                  QVariantList{QVariantMap{{"propertyId", "sweetness"}, {"unitId", "percent"}}});
    }

    LogCapture log;
    const ImportedProfileReferencePreview preview =
        previewImportedProfileReference(selection, library.isEmpty() ? nullptr : &current);
    QCOMPARE(profileReferenceStateName(preview.state), state);
    QCOMPARE(preview.hasUsableSnapshot, usable);
    QCOMPARE(preview.snapshotMalformed, malformed);
    QCOMPARE(preview.fingerprintMismatch, mismatch);
    QCOMPARE(preview.profileArchived, archived);
    QCOMPARE(preview.invalidProfileId, state == QLatin1String("InvalidCanonicalId"));
    QCOMPARE(preview.issues, issues);
    // Only a reference that got as far as resolution is logged.
    QCOMPARE(log.linesContaining(QStringLiteral("import_preview id=%1 state=%2 snap=%3")
                                     .arg(storedId, state)
                                     .arg(usable ? 1 : 0))
                 .size(),
             issues.isEmpty() ? 1 : 0);
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReferenceSelectionChange)
#include "TestReferenceSelectionChange.moc"
