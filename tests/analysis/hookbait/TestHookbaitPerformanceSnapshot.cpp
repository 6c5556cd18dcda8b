/*
 * Checks how a hookbait verdict is condensed into a storable snapshot, validated, and carried to
 * JSON and back. The setup and its presentation go into build, whose result toJson writes and
 * fromJson reads. A wrong schema, type or count makes fromJson refuse the whole object, whereas a
 * damaged buoyancy or target is dropped and the rest kept. isValid is the rule that ties these
 * steps together: build returns nothing when it would be broken, and what the reader returns must
 * satisfy it.
 */
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "analysis/hookbait/HookbaitPerformanceSnapshot.h"
#include "support/NearCompare.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse to an object gives an empty QJsonObject and no error. In stored() a
// malformed override therefore changes nothing, so look at the raw string first when a row behaves
// like the complete one.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

/** A stored pop-up snapshot with `extra` keys merged over it. */
QJsonObject stored(const QByteArray &extra = "{}")
{
    // The code list holds a padded and an empty entry on purpose. The reading test expects two
    // clean codes from these three entries.
    QJsonObject o = parse(R"({"schemaVersion":1,"effectiveType":"popup","liftClass":"moderate",
        "buoyancyKnown":true,"buoyancy01":0.62,"densityKnown":true,"density01":0.41,"physicsConfidence":"medium",
        "evidence":{"relevantCount":3,"explicitCount":2,"estimatedCount":0,"missingCount":1},
        "target":{"available":true,"sourceId":"popup","lower01":0.4,"upper01":0.7,"status":"within_target"},
        "limitationCodes":["qualitative_prediction"," no_physical_force ",""],"sourceRevision":"r12"})");
    const QJsonObject overrides = parse(extra);
    // The merge is shallow: an override replaces the whole value of its key. A row that changes
    // "evidence" or "target" must repeat each nested field it still needs, as the negative count
    // row does.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

HookbaitSetupSnapshot popupSetup(HookbaitLiftClass lift)
{
    HookbaitSetupSnapshot s;
    s.baitKind = int(BaitType::Popup);
    s.effectiveType = QStringLiteral("popup");
    s.isPopup = s.isHookbait = s.physicsApplicable = true;
    s.liftClass = int(lift);
    s.buoyancyKnown = s.densityKnown = true;
    s.buoyancy01 = 0.3;
    s.density01 = 0.8;
    s.physicsConfidence = int(HookbaitPhysicsConfidence::High);
    s.explicitCount = 3;
    s.relevantCount = 3;
    s.limitationFlags = 1 + 2 + 4 + 8;
    // Needed for the presentation to show a target at all; without it the built snapshot would
    // have none to store.
    s.overlayAvailable = true;
    s.targetProfileId = QStringLiteral("popup");
    s.sourceRevision = QStringLiteral("41");
    return s;
}

// Sets only bounds and label and leaves the kind at its default. "Club" differs from the profile
// id "popup", so a test can tell which of the two was taken as the source.
std::optional<MetricTarget> target(double lower, double upper)
{
    MetricTarget t;
    t.lower = lower;
    t.upper = upper;
    t.sourceLabel = QStringLiteral("Club");
    return t;
}

} // namespace

// The slots share no members, so they can run singly or in any order.
class TestHookbaitPerformanceSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void defaultState();
    void buildFromVerdict();
    void noSnapshotWithoutHookbait();
    void reading_data();
    void reading();
    void invertedTargetIsDroppedAndNotRewritten();
    void writeAndReadBack();
    void validity_data();
    void validity();
};

// Each number starts at 0.0 beside a known flag that is false, so a zero counts as a measurement
// only when its flag is set. The schema version already starts at 1, which lets the hand-filled
// snapshots further down leave it alone.
void TestHookbaitPerformanceSnapshot::defaultState()
{
    // The start state of the builder and the reader: nothing known, nothing claimed.
    const HookbaitPerformanceSnapshot snapshot;
    QCOMPARE(snapshot.schemaVersion, 1);
    QVERIFY(snapshot.effectiveType.isEmpty());
    QVERIFY(snapshot.liftClass.isEmpty() && snapshot.physicsConfidence.isEmpty());
    QVERIFY(!snapshot.buoyancyKnown && !snapshot.densityKnown);
    QCOMPARE(snapshot.buoyancy01, 0.0);
    QCOMPARE(snapshot.density01, 0.0);
    QCOMPARE(snapshot.relevantCount, 0);
    QCOMPARE(snapshot.explicitCount, 0);
    QCOMPARE(snapshot.estimatedCount, 0);
    QCOMPARE(snapshot.missingCount, 0);
    QVERIFY(!snapshot.targetAvailable);
    QVERIFY(snapshot.targetSourceId.isEmpty() && snapshot.targetStatus.isEmpty());
    QVERIFY(!snapshot.targetLowerKnown && !snapshot.targetUpperKnown);
    QCOMPARE(snapshot.targetLower01, 0.0);
    QCOMPARE(snapshot.targetUpper01, 0.0);
    QVERIFY(snapshot.limitationCodes.isEmpty());
    QVERIFY(snapshot.sourceRevision.isEmpty());
    // Without a type it is not a snapshot of anything yet.
    QVERIFY(!HookbaitPerformanceSnapshot::isValid(snapshot));
}

// Builds three times from the same setup: with a named target, with a blank target id and with no
// target. The setup goes to both builders each time, because the snapshot draws on the setup and
// on the presentation made from it.
void TestHookbaitPerformanceSnapshot::buildFromVerdict()
{
    const HookbaitSetupSnapshot setup = popupSetup(HookbaitLiftClass::Weak);
    const auto presentation = HookbaitPerformancePresentationBuilder::build({setup, target(0.4, 0.7)});
    const std::optional<HookbaitPerformanceSnapshot> s = HookbaitPerformanceSnapshot::build(setup, presentation);
    QVERIFY(s);
    QCOMPARE(s->effectiveType, QStringLiteral("popup"));
    QCOMPARE(s->liftClass, QStringLiteral("none")); // weak lift is stored as "none"
    QCOMPARE(s->physicsConfidence, QStringLiteral("high"));
    QVN_COMPARE_NEAR(s->buoyancy01, 0.3, 1e-12);
    QVN_COMPARE_NEAR(s->density01, 0.8, 1e-12);
    QCOMPARE(s->explicitCount, 3);
    QVERIFY(s->targetAvailable);
    QCOMPARE(s->targetSourceId, QStringLiteral("popup"));
    // The stored status is a fixed key and not the displayed text: 0.3 is less than the lower
    // bound 0.4, shown as "Below target" and stored as "below_target".
    QCOMPARE(s->targetStatus, QStringLiteral("below_target"));
    QVN_COMPARE_NEAR(s->targetLower01, 0.4, 1e-12);
    QVN_COMPARE_NEAR(s->targetUpper01, 0.7, 1e-12);
    QCOMPARE(s->limitationCodes, (QStringList{"qualitative_prediction", "no_physical_force", "no_hook_weight_model",
                                              "no_diameter_physics"}));
    QCOMPARE(s->sourceRevision, QStringLiteral("41"));

    // Without a target profile id the presentation's source names the target.
    HookbaitSetupSnapshot unnamed = setup;
    // Blanks rather than an empty string, so the id has to be trimmed before it is judged absent.
    unnamed.targetProfileId = QStringLiteral("  ");
    const auto unnamedSnapshot = HookbaitPerformanceSnapshot::build(
        unnamed, HookbaitPerformancePresentationBuilder::build({unnamed, target(0.4, 0.7)}));
    QVERIFY(unnamedSnapshot);
    QCOMPARE(unnamedSnapshot->targetSourceId, QStringLiteral("Club"));

    // The setup still carries an overlay flag and a profile id, but neither creates a target
    // without a MetricTarget. The status is then empty, not "unknown".
    const auto untargeted =
        HookbaitPerformanceSnapshot::build(setup, HookbaitPerformancePresentationBuilder::build({setup, std::nullopt}));
    QVERIFY(untargeted);
    QVERIFY(!untargeted->targetAvailable);
    QVERIFY(untargeted->targetStatus.isEmpty());
}

// Covers three separate reasons for an empty result: a setup that is not a hookbait, a
// presentation that is not applicable, and a value that would make the snapshot invalid.
void TestHookbaitPerformanceSnapshot::noSnapshotWithoutHookbait()
{
    HookbaitSetupSnapshot boilie;
    QVERIFY(!HookbaitPerformanceSnapshot::build(boilie, HookbaitPerformancePresentationBuilder::build({boilie, {}})));

    const HookbaitSetupSnapshot popup = popupSetup(HookbaitLiftClass::Moderate);
    // The setup is a good pop-up here, so the default presentation alone is what stops the build.
    HookbaitPerformancePresentation notApplicable;
    QVERIFY(!HookbaitPerformanceSnapshot::build(popup, notApplicable));

    // A buoyancy outside the unit interval would not be valid, so nothing is built.
    HookbaitSetupSnapshot broken = popup;
    // Counts as an error because popupSetup marks the buoyancy as known. The builder gives up the
    // whole snapshot, while the reader merely treats such a value as unknown.
    broken.buoyancy01 = 1.5;
    QVERIFY(!HookbaitPerformanceSnapshot::build(broken, HookbaitPerformancePresentationBuilder::build({broken, {}})));
}

// In rows that are not readable, the columns after the false are fillers, since the test returns
// before using them.
void TestHookbaitPerformanceSnapshot::reading_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("liftClass");
    QTest::addColumn<bool>("buoyancyKnown");
    QTest::addColumn<bool>("targetAvailable");

    QTest::addRow("complete") << stored() << true << "popup" << "moderate" << true << true;
    // The type is trimmed and lower-cased before it is matched. The hyphen and underscore
    // spellings further down also end up as "popup", so later code has one word to compare with.
    QTest::addRow("type with spaces and capitals") << stored(R"({"effectiveType":" PopUp "})") << true << "popup"
                                                   << "moderate" << true << true;
    QTest::addRow("wafter") << stored(R"({"effectiveType":"wafter"})") << true << "wafter" << "moderate" << true
                            << true;
    QTest::addRow("pop-up spelling") << stored(R"({"effectiveType":"pop-up"})") << true << "popup" << "moderate" << true
                                     << true;
    QTest::addRow("pop_up spelling") << stored(R"({"effectiveType":" Pop_Up"})") << true << "popup" << "moderate"
                                     << true << true;
    QTest::addRow("boilie") << stored(R"({"effectiveType":"boilie"})") << false << "" << "" << false << false;
    // A higher version is refused outright instead of being read as far as possible.
    QTest::addRow("newer schema") << stored(R"({"schemaVersion":2})") << false << "" << "" << false << false;
    // Written as a lambda called on the spot because stored() can add or replace keys but cannot
    // remove one.
    QTest::addRow("no schema") << [] {
        QJsonObject o = stored();
        o.remove(QStringLiteral("schemaVersion"));
        return o;
    }() << false << "" << "" << false << false;
    QTest::addRow("empty object") << QJsonObject() << false << "" << "" << false << false;
    // A count below zero discards the whole object, unlike a bad buoyancy or target. The other
    // counts are repeated since the override replaces all of "evidence".
    QTest::addRow("negative missing count")
        << stored(R"({"evidence":{"relevantCount":3,"explicitCount":2,"estimatedCount":0,"missingCount":-1}})")
        << false << "" << "" << false << false;
    // 5e-10 above one is tolerated as rounding noise. The next row is 2e-9 above and loses its
    // buoyancy, so the accepted slack lies between the two.
    QTest::addRow("buoyancy within the slack") << stored(R"({"buoyancy01":1.0000000005})") << true << "popup"
                                               << "moderate" << true << true;
    QTest::addRow("buoyancy beyond the slack") << stored(R"({"buoyancy01":1.000000002})") << true << "popup"
                                               << "moderate" << false << true;
    // The flag alone is not believed: without a number beside it the buoyancy is read as unknown.
    QTest::addRow("buoyancy flag without value") << [] {
        QJsonObject o = stored();
        o.remove(QStringLiteral("buoyancy01"));
        return o;
    }() << true << "popup" << "moderate" << false << true;
    // A number written as text is not converted, even though "0.5" would be in range.
    QTest::addRow("buoyancy as text") << stored(R"({"buoyancy01":"0.5"})") << true << "popup" << "moderate" << false
                                      << true;
    QTest::addRow("empty lift class") << stored(R"({"liftClass":""})") << true << "popup" << "unknown" << true << true;
    // An unfamiliar word is kept after trimming and lower-casing, so code that uses liftClass
    // cannot assume a closed set of values. Only an empty one becomes "unknown".
    QTest::addRow("unexpected lift word kept") << stored(R"({"liftClass":" Floaty "})") << true << "popup" << "floaty"
                                               << true << true;
    // One bound outside the unit interval removes the entire target, although 0.7 by itself is
    // fine. The type, lift class and buoyancy survive.
    QTest::addRow("lower bound out of range") << stored(R"({"target":{"available":true,"lower01":1.5,"upper01":0.7}})")
                                              << true << "popup" << "moderate" << true << false;
    // Good bounds do not outweigh the flag saying that the target is not available.
    QTest::addRow("target not available") << stored(R"({"target":{"available":false,"lower01":0.1,"upper01":0.2}})")
                                          << true << "popup" << "moderate" << true << false;
}

void TestHookbaitPerformanceSnapshot::reading()
{
    QFETCH(QJsonObject, object);
    QFETCH(bool, readable);
    QFETCH(QString, type);
    QFETCH(QString, liftClass);
    QFETCH(bool, buoyancyKnown);
    QFETCH(bool, targetAvailable);

    const std::optional<HookbaitPerformanceSnapshot> s = HookbaitPerformanceSnapshot::fromJson(object);
    QCOMPARE(s.has_value(), readable);
    if (!s)
        return;
    QCOMPARE(s->effectiveType, type);
    QCOMPARE(s->liftClass, liftClass);
    QCOMPARE(s->buoyancyKnown, buoyancyKnown);
    QCOMPARE(s->targetAvailable, targetAvailable);
    // From here on the expected values are constants, because no readable row overrides these
    // keys. They show that dropping one part leaves its neighbours intact.
    QVERIFY(s->densityKnown);
    QCOMPARE(s->physicsConfidence, QStringLiteral("medium"));
    QCOMPARE(s->missingCount, 1);
    QCOMPARE(s->limitationCodes, (QStringList{"qualitative_prediction", "no_physical_force"}));
    QCOMPARE(s->sourceRevision, QStringLiteral("r12"));
    // Holds for the rows with damaged input too, so whatever the reader drops must be gone before
    // it returns.
    QVERIFY(HookbaitPerformanceSnapshot::isValid(*s));
}

// Each bound is in range by itself and only their order is wrong, 0.7 before 0.4. The dropped
// target leaves no trace when written again, so reading and saving such a record removes it for
// good.
void TestHookbaitPerformanceSnapshot::invertedTargetIsDroppedAndNotRewritten()
{
    const auto s = HookbaitPerformanceSnapshot::fromJson(
        stored(R"({"target":{"available":true,"lower01":0.7,"upper01":0.4,"status":""}})"));
    QVERIFY(s);
    QVERIFY(!s->targetAvailable);
    QVERIFY(HookbaitPerformanceSnapshot::isValid(*s));
    QVERIFY(!HookbaitPerformanceSnapshot::toJson(*s).contains(QStringLiteral("target")));

    // Bounds are optional: a target can be available with neither of them known. A status of
    // blanks is read as "unknown".
    const auto unknownStatus =
        HookbaitPerformanceSnapshot::fromJson(stored(R"({"target":{"available":true,"status":"  "}})"));
    QVERIFY(unknownStatus && unknownStatus->targetAvailable);
    QCOMPARE(unknownStatus->targetStatus, QStringLiteral("unknown"));
    QVERIFY(!unknownStatus->targetLowerKnown && !unknownStatus->targetUpperKnown);
}

// Starts from a snapshot with few fields set, to show what is left out, then adds a partial target
// and reads everything back.
void TestHookbaitPerformanceSnapshot::writeAndReadBack()
{
    HookbaitPerformanceSnapshot s;
    s.effectiveType = QStringLiteral("wafter");
    s.liftClass = QStringLiteral("strong");
    s.physicsConfidence = QStringLiteral("low");
    s.relevantCount = 4;
    s.estimatedCount = 4;
    s.buoyancyKnown = true;
    s.buoyancy01 = 0.25;
    s.limitationCodes = {QStringLiteral("heuristic_dominant")};

    const QJsonObject o = HookbaitPerformanceSnapshot::toJson(s);
    // QJsonObject returns its keys sorted, so the list is alphabetical and not in writing order.
    // The unknown density, the unavailable target and the empty revision have no key at all.
    QCOMPARE(o.keys(), (QStringList{"buoyancy01", "buoyancyKnown", "effectiveType", "evidence", "liftClass",
                                    "limitationCodes", "physicsConfidence", "schemaVersion"}));
    QVERIFY(o.value(QStringLiteral("schemaVersion")).isDouble());
    QCOMPARE(o.value(QStringLiteral("evidence")).toObject().value(QStringLiteral("estimatedCount")).toInt(), 4);
    QCOMPARE(o.value(QStringLiteral("limitationCodes")).toArray().size(), 1);

    s.targetAvailable = true;
    s.targetUpperKnown = true;
    s.targetUpper01 = 0.6;
    s.sourceRevision = QStringLiteral("7");
    const QJsonObject target = HookbaitPerformanceSnapshot::toJson(s).value(QStringLiteral("target")).toObject();
    // Only the known upper bound is written next to the flag. The lower bound, source id and
    // status are omitted instead of being stored as zero or empty text.
    QCOMPARE(target.keys(), (QStringList{"available", "upper01"}));

    const auto back = HookbaitPerformanceSnapshot::fromJson(HookbaitPerformanceSnapshot::toJson(s));
    QVERIFY(back);
    QCOMPARE(back->effectiveType, s.effectiveType);
    QCOMPARE(back->liftClass, s.liftClass);
    QCOMPARE(back->physicsConfidence, s.physicsConfidence);
    QCOMPARE(back->estimatedCount, 4);
    // Density was never written, and its absence has to come back as unknown rather than as a
    // known 0.0.
    QVERIFY(back->buoyancyKnown && !back->densityKnown);
    QVERIFY(back->targetAvailable && back->targetUpperKnown && !back->targetLowerKnown);
    QVN_COMPARE_NEAR(back->targetUpper01, 0.6, 1e-12);
    QCOMPARE(back->targetStatus, QStringLiteral("unknown")); // an unwritten status reads as unknown
    QCOMPARE(back->sourceRevision, QStringLiteral("7"));
}

// The first column is a keyword that the test translates into one change. An empty word, or one
// the test does not recognise, leaves the valid base untouched.
void TestHookbaitPerformanceSnapshot::validity_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("valid");

    QTest::addRow("as built") << "" << true;
    QTest::addRow("schema 2") << "schema" << false;
    QTest::addRow("boilie type") << "type" << false;
    QTest::addRow("negative count") << "count" << false;
    QTest::addRow("known density out of range") << "density" << false;
    // Uses the same -0.01 as the row above. A number is judged only when its known flag is set, so
    // here it does no harm; the inverted bounds follow the same rule through targetAvailable.
    QTest::addRow("unknown density out of range") << "hiddenDensity" << true;
    QTest::addRow("inverted target bounds") << "inverted" << false;
    QTest::addRow("inverted bounds without target") << "invertedHidden" << true;
    QTest::addRow("equal within slack") << "nearlyEqual" << true;
}

void TestHookbaitPerformanceSnapshot::validity()
{
    QFETCH(QString, change);
    QFETCH(bool, valid);
    // The base is a pop-up with a target from 0.3 to 0.6, valid as it stands, so a failure can be
    // traced to the single change made below.
    HookbaitPerformanceSnapshot s;
    s.effectiveType = QStringLiteral("popup");
    s.targetAvailable = true;
    s.targetLowerKnown = s.targetUpperKnown = true;
    s.targetLower01 = 0.3;
    s.targetUpper01 = 0.6;
    if (change == QLatin1String("schema")) {
        s.schemaVersion = 2;
    } else if (change == QLatin1String("type")) {
        s.effectiveType = QStringLiteral("boilie");
    } else if (change == QLatin1String("count")) {
        s.explicitCount = -1;
    } else if (change == QLatin1String("density")) {
        // The default is unknown, so without this line the value would be ignored and the snapshot
        // would stay valid.
        s.densityKnown = true;
        s.density01 = -0.01;
    } else if (change == QLatin1String("hiddenDensity")) {
        s.density01 = -0.01;
    } else if (change == QLatin1String("inverted")) {
        // Moves the lower bound above the upper one at 0.6, leaving both inside the unit interval.
        s.targetLower01 = 0.7;
    } else if (change == QLatin1String("invertedHidden")) {
        s.targetLower01 = 0.7;
        s.targetAvailable = false;
    } else if (change == QLatin1String("nearlyEqual")) {
        // Exceeds the upper bound by 5e-10, the same excess that the reader accepts above one, so
        // rounding cannot turn two equal bounds into an inverted pair.
        s.targetLower01 = 0.6000000005;
    }
    QCOMPARE(HookbaitPerformanceSnapshot::isValid(s), valid);
}

// Defines main(), so this test has to be linked as an executable of its own, apart from any other
// file that uses the macro.
QTEST_GUILESS_MAIN(TestHookbaitPerformanceSnapshot)
#include "TestHookbaitPerformanceSnapshot.moc"
