/*
 * Checks how two lists of nutrient targets are compared and how the result is counted, sorted and
 * worded. The lowest level is a single target, reduced to a value kind and an optional
 * representative value. Next come whole lists given to diffTargetLists(), and last a stored
 * selection whose snapshot buildProfileUpdateDiff() compares with the current profile. Absent
 * numbers are empty optionals throughout, so an expected "no value" stays distinct from an
 * expected zero.
 */
#include "reference/ProfileUpdateDiff.h"

#include <QtTest>

#include <cmath>
#include <optional>

// Qt Test keeps table cells as meta types, so both types must be declared before addColumn() and
// QFETCH use them. The macro has to stand at global scope, ahead of the anonymous namespace.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(ReferenceTargetProperty)

namespace {

using Bound = std::optional<double>;

// Takes all three bounds, so a case can describe a range, a one-sided limit, a preferred value or
// nothing at all by passing nullopt.
ReferenceTargetProperty target(const QString &id, Bound min, Bound max, Bound preferred)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.min = min;
    t.max = max;
    t.preferred = preferred;
    return t;
}

ReferenceProfile profileWith(const QList<ReferenceTargetProperty> &targets)
{
    ReferenceProfile p;
    p.profileId = QStringLiteral("balanced");
    p.targetProperties = targets;
    return p;
}

// Seventeen significant digits are enough to tell any two doubles apart, so a failure message
// shows differences that a shorter format would round away.
QString describe(const Bound &value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("unset");
}

} // namespace

class TestProfileUpdateDiff : public QObject
{
    Q_OBJECT
private slots:
    void valueKinds_data();
    void valueKinds();
    void singleProperty_data();
    void singleProperty();
    void rowsSortedAndCounted();
    void unsupportedPropertyWarnsPerSide();
    void selectionDiff();
    void texts();
};

void TestProfileUpdateDiff::valueKinds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Bound>("min");
    QTest::addColumn<Bound>("max");
    QTest::addColumn<Bound>("preferred");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Bound>("representative");
    const Bound none;
    // A preferred value is taken even when a range is present: 10 to 20 with 15 preferred stands
    // for 15.
    QTest::addRow("preferred wins") << "protein" << Bound(10) << Bound(20) << Bound(15)
                                    << int(ProfileUpdateValueKind::KnownValue) << Bound(15);
    // A real range has no single value to stand for it; no midpoint is made up, so the kind is
    // Unknown.
    QTest::addRow("range has none") << "protein" << Bound(10) << Bound(20) << none
                                    << int(ProfileUpdateValueKind::Unknown) << none;
    // A range of 5 to 5 leaves one possible number and therefore counts as a known value.
    QTest::addRow("equal bounds") << "protein" << Bound(5) << Bound(5) << none
                                  << int(ProfileUpdateValueKind::KnownValue) << Bound(5);
    // A lone limit, lower here and upper in the next row, serves as the representative value
    // itself.
    QTest::addRow("minimum only") << "protein" << Bound(5) << none << none << int(ProfileUpdateValueKind::KnownValue)
                                  << Bound(5);
    QTest::addRow("maximum only") << "fat" << none << Bound(9) << none << int(ProfileUpdateValueKind::KnownValue)
                                  << Bound(9);
    // NaN equals nothing, so this pair must be handled as two differing bounds. The result is the
    // same as for a true range, and neither NaN nor 9 may be returned.
    QTest::addRow("NaN bound differs") << "fat" << Bound(std::nan("")) << Bound(9) << none
                                       << int(ProfileUpdateValueKind::Unknown) << none;
    QTest::addRow("no bound") << "fat" << none << none << none << int(ProfileUpdateValueKind::Unknown) << none;
    // Zero is judged with a tolerance: 1e-10 is classed as explicit zero, yet the representative
    // value keeps the original number instead of being rounded to 0.
    QTest::addRow("tiny is zero") << "fat" << none << none << Bound(1e-10)
                                  << int(ProfileUpdateValueKind::ExplicitZero) << Bound(1e-10);
    // An unsupported property id overrides the kind but does not remove the number, so the
    // representative value is still 1.
    QTest::addRow("unsupported") << "sweetness" << Bound(1) << none << none
                                 << int(ProfileUpdateValueKind::Unsupported) << Bound(1);
}

void TestProfileUpdateDiff::valueKinds()
{
    QFETCH(QString, id);
    QFETCH(Bound, min);
    QFETCH(Bound, max);
    QFETCH(Bound, preferred);
    QFETCH(int, kind);
    QFETCH(Bound, representative);
    const ReferenceTargetProperty t = target(id, min, max, preferred);
    QCOMPARE(int(t.updateValueKind()), kind);
    const Bound value = t.representativeValue();
    // Presence is compared first, which makes it certain that both optionals are set before they
    // are dereferenced. qFuzzyCompare() works relative to the size of its operands and does not
    // suit an expected value of exactly 0; the table has none.
    QVERIFY2(value.has_value() == representative.has_value()
                 && (!value || qFuzzyCompare(*value, *representative)),
             qPrintable(QStringLiteral("got %1, expected %2").arg(describe(value), describe(representative))));
}

void TestProfileUpdateDiff::singleProperty_data()
{
    QTest::addColumn<QList<ReferenceTargetProperty>>("oldTargets");
    QTest::addColumn<QList<ReferenceTargetProperty>>("newTargets");
    QTest::addColumn<int>("change");
    QTest::addColumn<Bound>("delta");
    QTest::addColumn<Bound>("relative");
    QTest::addColumn<int>("changedCount");
    const Bound none;
    // Wraps one protein target in a list. Both sides of a comparison then concern the same
    // property, which is what makes a single result row possible.
    const auto pref = [](double v) { return QList{target("protein", std::nullopt, std::nullopt, v)}; };
    const auto range = [](double lo, double hi) { return QList{target("protein", lo, hi, std::nullopt)}; };

    // The difference of 1e-8 lies within the tolerance for equal values, so the row is unchanged
    // and not counted. The delta is still reported as measured instead of being set to 0.
    QTest::addRow("30 to 30.00000001") << pref(30) << pref(30.00000001) << int(ProfileUpdateChangeKind::Unchanged)
                                       << Bound(0.00000001) << Bound(0.00000001 / 30) << 0;
    // The relative change is the delta divided by the old value, here 1 / 30.
    QTest::addRow("30 to 31") << pref(30) << pref(31) << int(ProfileUpdateChangeKind::TargetValueIncreased)
                              << Bound(1) << Bound(1.0 / 30) << 1;
    // The divisor is the old value again, so the way back is -1 / 31 and not the mirror image of
    // the row above.
    QTest::addRow("31 to 30") << pref(31) << pref(30) << int(ProfileUpdateChangeKind::TargetValueDecreased)
                              << Bound(-1) << Bound(-1.0 / 31) << 1;
    // Leaving or reaching zero has change kinds of its own, which take the place of increased and
    // decreased. Neither a delta nor a relative change is given for them.
    QTest::addRow("0 to 5") << pref(0) << pref(5) << int(ProfileUpdateChangeKind::ExplicitZeroBecameNonZero) << none
                            << none << 1;
    QTest::addRow("5 to 0") << pref(5) << pref(0) << int(ProfileUpdateChangeKind::NonZeroBecameExplicitZero) << none
                            << none << 1;
    // Two zeros do have a delta, 0, but no relative change, because that would divide by an old
    // value of 0.
    QTest::addRow("0 to 0") << pref(0) << pref(0) << int(ProfileUpdateChangeKind::Unchanged) << Bound(0) << none << 0;
    // Neither side has a representative value, so there is nothing to subtract. The row counts as
    // unchanged although both bounds have moved.
    QTest::addRow("range 10-20 to 12-25") << range(10, 20) << range(12, 25) << int(ProfileUpdateChangeKind::Unchanged)
                                          << none << none << 0;
    // Here only the new side has a single value. The change is one of knowledge, not of amount, so
    // it is counted but has no delta.
    QTest::addRow("range to preferred") << range(10, 20) << pref(15)
                                        << int(ProfileUpdateChangeKind::UnknownBecameKnown) << none << none << 1;
    QTest::addRow("preferred to range") << pref(15) << range(10, 20)
                                        << int(ProfileUpdateChangeKind::KnownBecameUnknown) << none << none << 1;
    // The two targets are written differently but both stand for 5, and the comparison goes by
    // that value: delta 0 and no change counted.
    QTest::addRow("minimum 5 against 5-5")
        << QList{target("protein", 5, std::nullopt, std::nullopt)} << range(5, 5)
        << int(ProfileUpdateChangeKind::Unchanged) << Bound(0) << Bound(0) << 0;
    // An empty list stands for a side without the property. One missing side leaves nothing to
    // measure against, yet the row is counted as changed.
    QTest::addRow("added") << QList<ReferenceTargetProperty>{} << pref(30) << int(ProfileUpdateChangeKind::TargetAdded)
                           << none << none << 1;
    QTest::addRow("removed") << pref(30) << QList<ReferenceTargetProperty>{}
                             << int(ProfileUpdateChangeKind::TargetRemoved) << none << none << 1;
}

void TestProfileUpdateDiff::singleProperty()
{
    QFETCH(QList<ReferenceTargetProperty>, oldTargets);
    QFETCH(QList<ReferenceTargetProperty>, newTargets);
    QFETCH(int, change);
    QFETCH(Bound, delta);
    QFETCH(Bound, relative);
    QFETCH(int, changedCount);

    const ProfileUpdateDiff diff = diffTargetLists(oldTargets, newTargets, "a", "b", "f1", "f2");
    // The lists name at most one property, protein, so exactly one row is due. That is also why
    // the unchanged count below must be 1 minus the changed count.
    QCOMPARE(diff.rows.size(), 1);
    const ProfileTargetDiffRow &row = diff.rows.first();
    QCOMPARE(row.propertyId, QStringLiteral("protein"));
    QCOMPARE(int(row.change), change);
    QCOMPARE(diff.changedCount, changedCount);
    QCOMPARE(diff.unchangedCount, 1 - changedCount);
    // The tolerance of 1e-12 absorbs rounding in the subtraction but is far finer than the
    // smallest expected figures, 1e-8 and about 3.3e-10, so a result wrongly set to 0 would fail.
    QVERIFY2(row.delta.has_value() == delta.has_value() && (!delta || std::fabs(*row.delta - *delta) <= 1e-12),
             qPrintable(QStringLiteral("delta %1, expected %2").arg(describe(row.delta), describe(delta))));
    QVERIFY2(row.relativeChange.has_value() == relative.has_value()
                 && (!relative || std::fabs(*row.relativeChange - *relative) <= 1e-12),
             qPrintable(QStringLiteral("relative %1, expected %2")
                            .arg(describe(row.relativeChange), describe(relative))));
}

void TestProfileUpdateDiff::rowsSortedAndCounted()
{
    // A later target of one property replaces the earlier one within its list.
    const QList<ReferenceTargetProperty> oldTargets = {
        target("protein", std::nullopt, std::nullopt, 20), target("fat", 5, std::nullopt, std::nullopt),
        target("protein", std::nullopt, std::nullopt, 25)};
    // Protein ends at 25 in the old list and is 25 here, so it is unchanged; had the earlier 20
    // been kept, it would show as increased. Fat is missing here and binding is new.
    const QList<ReferenceTargetProperty> newTargets = {target("protein", std::nullopt, std::nullopt, 25),
                                                       target("binding", 0.4, 0.8, std::nullopt)};
    const ProfileUpdateDiff diff = diffTargetLists(oldTargets, newTargets, "old", "new", "f-old", "f-new");
    QStringList ids;
    QList<int> changes;
    for (const ProfileTargetDiffRow &row : diff.rows) {
        ids << row.propertyId;
        changes << int(row.change);
    }
    // Rows come sorted by property id, not in the order of either input list, where protein stands
    // first.
    QCOMPARE(ids, (QStringList{"binding", "fat", "protein"}));
    QCOMPARE(changes, (QList<int>{int(ProfileUpdateChangeKind::TargetAdded), int(ProfileUpdateChangeKind::TargetRemoved),
                                  int(ProfileUpdateChangeKind::Unchanged)}));
    // Added and removed rows both count as changes, which gives two next to the one unchanged
    // protein row.
    QCOMPARE(diff.changedCount, 2);
    QCOMPARE(diff.unchangedCount, 1);
    QCOMPARE(diff.oldProfileId, QStringLiteral("old"));
    QCOMPARE(diff.newFingerprint, QStringLiteral("f-new"));
    QVERIFY(diff.warnings.isEmpty());
}

void TestProfileUpdateDiff::unsupportedPropertyWarnsPerSide()
{
    // The number rises from 1 to 2, but the unsupported id takes precedence and the row is not
    // reported as an increase.
    const ProfileUpdateDiff diff = diffTargetLists({target("sweetness", 1, std::nullopt, std::nullopt)},
                                                   {target("sweetness", 2, std::nullopt, std::nullopt)}, "a", "a", "",
                                                   "");
    QCOMPARE(diff.rows.size(), 1);
    QCOMPARE(int(diff.rows.first().change), int(ProfileUpdateChangeKind::UnsupportedProperty));
    QCOMPARE(diff.changedCount, 1);
    // Each side that names the property adds its own warning, the old side first. The order
    // matters because the lists are compared as a whole.
    QCOMPARE(diff.warnings, (QStringList{"unsupported_old:sweetness", "unsupported_new:sweetness"}));
}

void TestProfileUpdateDiff::selectionDiff()
{
    // Fat has just an upper limit of 9, so the snapshot made from this profile further down must
    // also carry a one-sided target correctly.
    const ReferenceProfile current = profileWith({target("protein", std::nullopt, std::nullopt, 30),
                                                  target("fat", std::nullopt, 9, std::nullopt)});

    // No snapshot: every current target is new, and nothing is reported.
    ReferenceProfileSelection bare;
    bare.profileId = QStringLiteral("balanced");
    bare.selectedProfileFingerprint = QStringLiteral("stale");
    ProfileUpdateDiff diff = buildProfileUpdateDiff(bare, current);
    QCOMPARE(diff.rows.size(), 2);
    for (const ProfileTargetDiffRow &row : diff.rows)
        QCOMPARE(int(row.change), int(ProfileUpdateChangeKind::TargetAdded));
    QVERIFY(diff.warnings.isEmpty());
    // The old fingerprint is handed on as the selection stored it, even when out of date. The new
    // one is worked out from the current profile.
    QCOMPARE(diff.oldFingerprint, QStringLiteral("stale"));
    QCOMPARE(diff.newFingerprint, referenceProfileFingerprint(current));

    // A snapshot of the same content changes nothing.
    const ReferenceProfileSelection same = makeReferenceProfileSelection(current, ReferenceSelectionSource::UserSelected);
    diff = buildProfileUpdateDiff(same, current);
    QCOMPARE(diff.changedCount, 0);
    // Both targets still get a row and are counted; an empty result would also show no changes, so
    // this line tells the two apart.
    QCOMPARE(diff.unchangedCount, 2);

    // The snapshot reader's codes come ahead of the comparison's own warnings.
    ReferenceProfileSelection doubled = same;
    // toList() returns a copy, so the edited entries have to be inserted into the metadata again
    // below to take effect.
    QVariantList entries = doubled.metadata.value("targetSnapshot").toList();
    // The first entry is protein, as in the profile's own order, which is why the expected code
    // names that property.
    entries.append(entries.first());
    // An entry with nothing but an id is still read as a target, so the comparison can warn about
    // it. The current profile lacks sweetness, hence no matching warning for the new side.
    entries.append(QVariantMap{{"propertyId", "sweetness"}});
    doubled.metadata.insert("targetSnapshot", entries);
    diff = buildProfileUpdateDiff(doubled, current);
    QCOMPARE(diff.warnings, (QStringList{"duplicate:protein", "unsupported_old:sweetness"}));
}

void TestProfileUpdateDiff::texts()
{
    QCOMPARE(profileUpdateChangeText(ProfileUpdateChangeKind::ExplicitZeroBecameNonZero),
             QStringLiteral("Explicit zero became non-zero"));
    // A number outside the enum must still give a readable text. Changes fall back to the
    // unsupported wording and value kinds, below, to the unknown one.
    QCOMPARE(profileUpdateChangeText(static_cast<ProfileUpdateChangeKind>(42)), QStringLiteral("Unsupported property"));
    QCOMPARE(profileUpdateValueKindText(ProfileUpdateValueKind::ExplicitZero), QStringLiteral("Explicit zero"));
    QCOMPARE(profileUpdateValueKindText(static_cast<ProfileUpdateValueKind>(9)),
             QStringLiteral("Unknown / unavailable"));
}

QTEST_GUILESS_MAIN(TestProfileUpdateDiff)
#include "TestProfileUpdateDiff.moc"
