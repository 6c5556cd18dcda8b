// Explanation items: vocabularies, factory priorities, canonical order, the append
// rule, fingerprints, the forbidden-claim rule, code classifiers and metric changes.
#include "presentation/hookbait/HookbaitExplanation.h"
#include "support/NearCompare.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <limits>

// Registers the struct with Qt's metatype system so that QVariant can carry it. The canonicalOrder
// table stores whole items in its columns, and addColumn and QFETCH need this declaration at
// global scope before they are used.
Q_DECLARE_METATYPE(HookbaitExplanationItem)

using K = HookbaitExplanationKind;
using S = HookbaitExplanationSeverity;

namespace {

// Fixes the headline, body and confidence, so a test varies just the id, kind and severity. The
// priority is left to the factory, which is why the tests can check how it was derived.
HookbaitExplanationItem item(const QString &id, K kind, S severity)
{
    return makeHookbaitExplanationItem(id, kind, severity, QStringLiteral("headline_x"), QStringLiteral("body_x"), 0.5);
}

// Fills the lists that the fingerprint covers. The metric ids are entered as b before a, so the
// digest text "a_metric,b_metric" can come out only if the fingerprint sorts them. The gate list
// stays empty on purpose of the digest check, which expects a "supportingGateIds=" line with
// nothing after it.
HookbaitExplanationItem richItem()
{
    HookbaitExplanationItem rich = item(QStringLiteral("mechanical_limit_weak_retention_evidence"), K::Limitation,
                                        S::Material);
    rich.supportingMetricIds = {QStringLiteral("b_metric"), QStringLiteral("a_metric")};
    rich.limitationIds = {QStringLiteral("weak_retention_evidence")};
    // One entry has current, projected and delta values (0.75 - 0.5 = 0.25), the other a current
    // value alone, so both shapes of evidence text are hashed. These numbers are exact in binary
    // and print to six decimals without rounding.
    rich.evidence = {makeNormalizedChangeEvidence(QStringLiteral("m"), 0.5, 0.75),
                     makeNormalizedEvidence(QStringLiteral("n"), 0.125)};
    return rich;
}

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row, so the two names must be changed
// together.
class TestHookbaitExplanation : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void factoryPriority_data();
    void factoryPriority();
    void canonicalOrder_data();
    void canonicalOrder();
    void appendKeepsFirstItem();
    void evidenceFactories();
    void itemFingerprint();
    void fingerprintIgnoresListOrder();
    void fingerprintUnderCommaLocale();
    void linesFingerprint();
    void forbiddenClaims_data();
    void forbiddenClaims();
    void classifiers_data();
    void classifiers();
    void metricChange_data();
    void metricChange();
};

// The first column holds the result of the call, worked out while the table is built. That lets
// three lookups with different meanings share one test body.
void TestHookbaitExplanation::names_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::addRow("kind strength") << hookbaitExplanationKindName(0) << "strength";
    QTest::addRow("kind preview disclaimer") << hookbaitExplanationKindName(12) << "preview_disclaimer";
    // 12 still has a name of its own, so 13 and -1 are the nearest values outside the range. Both
    // must give "limitation" rather than an empty name.
    QTest::addRow("kind 13 falls back") << hookbaitExplanationKindName(13) << "limitation";
    QTest::addRow("kind -1 falls back") << hookbaitExplanationKindName(-1) << "limitation";
    QTest::addRow("severity critical") << hookbaitExplanationSeverityName(3) << "critical";
    QTest::addRow("severity 4 falls back") << hookbaitExplanationSeverityName(4) << "info";
    QTest::addRow("context signal") << hookbaitExplanationContextName(7) << "signal_advantage_comparison";
    QTest::addRow("context candidate") << hookbaitExplanationContextName(2) << "boilie_wafter_candidate_current";
    QTest::addRow("context 8 falls back") << hookbaitExplanationContextName(8) << "native_wafter_current";
}

void TestHookbaitExplanation::names()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Limitation appears twice because its priority depends on severity: 2 when critical, 4 when
// material. A lower number sorts earlier.
void TestHookbaitExplanation::factoryPriority_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("severity");
    QTest::addColumn<int>("priority");
    QTest::addRow("critical limitation") << int(K::Limitation) << int(S::Critical) << 2;
    QTest::addRow("material limitation") << int(K::Limitation) << int(S::Material) << 4;
    QTest::addRow("strength") << int(K::Strength) << int(S::Info) << 3;
    QTest::addRow("mandatory blocker") << int(K::MandatoryBlocker) << int(S::Critical) << 1;
    QTest::addRow("goal") << int(K::Goal) << int(S::Info) << 1;
    QTest::addRow("gate change") << int(K::GateChange) << int(S::Material) << 2;
    QTest::addRow("confidence warning") << int(K::ConfidenceWarning) << int(S::Caution) << 5;
    QTest::addRow("unchanged area") << int(K::UnchangedArea) << int(S::Info) << 6;
    QTest::addRow("preview disclaimer") << int(K::PreviewDisclaimer) << int(S::Info) << 6;
    // 100 lies well behind the table's priorities, which run from 1 to 6 here, so an item of
    // unknown kind sinks to the end even when it is critical.
    QTest::addRow("out-of-range kind") << 40 << int(S::Critical) << 100;
}

void TestHookbaitExplanation::factoryPriority()
{
    QFETCH(int, kind);
    QFETCH(int, severity);
    QFETCH(int, priority);
    // The casts let a row carry a number that no enumerator has, such as 40, through to the
    // factory.
    const HookbaitExplanationItem made = item(QStringLiteral("x"), K(kind), S(severity));
    QCOMPARE(made.priority, priority);
    // The factory leaves the fingerprint empty. It is filled in when the item is appended to a
    // list, as appendKeepsFirstItem checks.
    QVERIFY(made.fingerprint.isEmpty());
    if (kind == 40)
        QCOMPARE(hookbaitExplanationKindName(int(made.kind)), QStringLiteral("limitation"));
}

// In each row the first item must sort ahead of the second. Where priority or severity should
// decide, the ids are "z" and then "a", so an order that looked at the id too early would come out
// reversed.
void TestHookbaitExplanation::canonicalOrder_data()
{
    QTest::addColumn<HookbaitExplanationItem>("first");
    QTest::addColumn<HookbaitExplanationItem>("second");
    QTest::addRow("critical limitation before strength")
        << item(QStringLiteral("z"), K::Limitation, S::Critical) << item(QStringLiteral("a"), K::Strength, S::Info);
    // Both items have priority 4, so the comparison moves on to severity, and the more severe one
    // goes first.
    QTest::addRow("material before caution at priority 4")
        << item(QStringLiteral("z"), K::Limitation, S::Material) << item(QStringLiteral("a"), K::TradeOff, S::Caution);
    QTest::addRow("id order at equal priority and severity")
        << item(QStringLiteral("alpha"), K::Strength, S::Info) << item(QStringLiteral("beta"), K::Strength, S::Info);
    // Ids compare by character code: "Z" is 0x5A and "a" is 0x61. A comparison that ignored case
    // or followed the locale would put "alpha" first.
    QTest::addRow("upper-case before lower-case")
        << item(QStringLiteral("Zeta"), K::Strength, S::Info) << item(QStringLiteral("alpha"), K::Strength, S::Info);
    // Priority 6 stands against the fallback 100, so the critical severity of the second item
    // never comes into play.
    QTest::addRow("out-of-range kind after table priorities")
        << item(QStringLiteral("z"), K::PreviewDisclaimer, S::Info) << item(QStringLiteral("a"), K(99), S::Critical);
    // If 9 were taken at face value it would outrank critical, which is 3, and "b" would come
    // first. Counted as info, it ties with the first item and the id decides.
    QTest::addRow("out-of-range severity ranks with info")
        << item(QStringLiteral("a"), K::Strength, S::Info) << item(QStringLiteral("b"), K::Strength, S(9));
}

// Checks the comparison in both directions, since a sort needs a strict order: two items that each
// claim to precede the other would make its result undefined.
void TestHookbaitExplanation::canonicalOrder()
{
    QFETCH(HookbaitExplanationItem, first);
    QFETCH(HookbaitExplanationItem, second);
    QVERIFY(hookbaitExplanationLess(first, second));
    QVERIFY(!hookbaitExplanationLess(second, first));
    // Starts in the wrong order, so a sort that did nothing would fail.
    QList<HookbaitExplanationItem> list{second, first};
    sortHookbaitExplanations(list);
    QCOMPARE(list.first().explanationId, first.explanationId);
}

// Follows one list through three appends: a new id, a repeated id and an id that differs only in
// case.
void TestHookbaitExplanation::appendKeepsFirstItem()
{
    QList<HookbaitExplanationItem> items;
    appendHookbaitExplanationItem(items, item(QStringLiteral("a"), K::Strength, S::Info));
    const QString firstFingerprint = items.first().fingerprint;
    QCOMPARE(firstFingerprint.size(), 16);
    // The stored item already carries its fingerprint when it is hashed again. An equal result
    // means that field is not part of its own input.
    QCOMPARE(firstFingerprint, hookbaitExplanationItemFingerprint(items.first()));

    // The second item would rank higher, with priority 1 against 3, yet the id alone decides: the
    // list keeps what it had, including the old fingerprint.
    appendHookbaitExplanationItem(items, item(QStringLiteral("a"), K::MandatoryBlocker, S::Critical));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().kind, K::Strength);
    QCOMPARE(items.first().fingerprint, firstFingerprint);

    // Ids compare case-sensitively, so "A" is a new item.
    appendHookbaitExplanationItem(items, item(QStringLiteral("A"), K::Strength, S::Info));
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.last().explanationId, QStringLiteral("A"));
}

// The has flags say which numbers of the evidence are meaningful, so each factory must set exactly
// the ones it fills in.
void TestHookbaitExplanation::evidenceFactories()
{
    const HookbaitExplanationEvidence plain = makeNormalizedEvidence(QStringLiteral("m"), 0.3);
    QVERIFY(plain.hasCurrent && !plain.hasProjected && !plain.hasDelta && !plain.hasRange);
    QCOMPARE(plain.unit, QStringLiteral("normalized_01"));
    const HookbaitExplanationEvidence change = makeNormalizedChangeEvidence(QStringLiteral("m"), 0.3, 0.2);
    QVERIFY(change.hasCurrent && change.hasProjected && change.hasDelta);
    // The delta is projected minus current, 0.2 - 0.3 = -0.1, and is negative for a fall. The
    // subtraction is not exact in binary, hence the tolerance.
    QVN_COMPARE_NEAR(change.delta, -0.1, 1e-12);
}

// Rebuilds the digest from literal text instead of calling any presentation helper. A change to a
// field name, a separator, the number of decimals or the list order therefore shows up here.
void TestHookbaitExplanation::itemFingerprint()
{
    HookbaitExplanationItem rich = richItem();
    // The documented digest: sorted "key=value" lines joined by line feeds, SHA-256, 16 hex.
    QStringList lines{QStringLiteral("explanationId=mechanical_limit_weak_retention_evidence"),
                      QStringLiteral("kind=limitation"),
                      QStringLiteral("severity=material"),
                      QStringLiteral("priority=4"),
                      QStringLiteral("headlineKey=headline_x"),
                      QStringLiteral("bodyKey=body_x"),
                      QStringLiteral("confidence01=0.500000"),
                      QStringLiteral("supportingMetricIds=a_metric,b_metric"),
                      QStringLiteral("supportingGateIds="),
                      QStringLiteral("limitationIds=weak_retention_evidence"),
                      QStringLiteral("evidence=m|c=0.500000|p=0.750000|d=0.250000|u=normalized_01;"
                                     "n|c=0.125000|u=normalized_01")};
    // The lines above follow the order of the fields for reading. The digest wants them sorted,
    // which puts bodyKey first and supportingMetricIds last.
    lines.sort();
    // There is no line feed after the last line, and 16 hex digits are the first 8 bytes of the
    // hash.
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    QCOMPARE(hookbaitExplanationItemFingerprint(rich), expected);

    // A material limitation normally has priority 4. Setting 5 by hand must change the digest, so
    // the stored priority is hashed and not derived again from kind and severity.
    HookbaitExplanationItem moved = rich;
    moved.priority = 5;
    QVERIFY(hookbaitExplanationItemFingerprint(moved) != expected);
    // Only the flag changes, not the range values, so whether a range is present counts by itself.
    HookbaitExplanationItem ranged = rich;
    ranged.evidence[1].hasRange = true;
    QVERIFY(hookbaitExplanationItemFingerprint(ranged) != expected);
}

// Reverses the metric ids and the evidence together. The caller may collect either in any order,
// so the fingerprint has to sort them before hashing.
void TestHookbaitExplanation::fingerprintIgnoresListOrder()
{
    HookbaitExplanationItem rich = richItem();
    HookbaitExplanationItem reordered = rich;
    std::reverse(reordered.supportingMetricIds.begin(), reordered.supportingMetricIds.end());
    std::reverse(reordered.evidence.begin(), reordered.evidence.end());
    QCOMPARE(hookbaitExplanationItemFingerprint(reordered), hookbaitExplanationItemFingerprint(rich));
}

// German writes 0.5 as 0,5. If the number text followed the default locale, the same item would
// get another fingerprint on another machine.
void TestHookbaitExplanation::fingerprintUnderCommaLocale()
{
    const HookbaitExplanationItem rich = richItem();
    const QString pointFingerprint = hookbaitExplanationItemFingerprint(rich);
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString commaFingerprint = hookbaitExplanationItemFingerprint(rich);
    // Restored before the comparison, because a failing QCOMPARE leaves the slot at once and the
    // later tests would then run under the German locale.
    QLocale::setDefault(previous);
    QCOMPARE(commaFingerprint, pointFingerprint);
}

// The input b, empty, a, B must become "B\na\nb": the empty line is dropped, the rest is sorted by
// character code, and capitals come before small letters.
void TestHookbaitExplanation::linesFingerprint()
{
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray("B\na\nb"), QCryptographicHash::Sha256).toHex().left(16));
    QCOMPARE(hookbaitLinesFingerprint({QStringLiteral("b"), QString(), QStringLiteral("a"), QStringLiteral("B")}),
             expected);
    // A trailing blank counts as content, so lines are not trimmed before hashing.
    QVERIFY(hookbaitLinesFingerprint({QStringLiteral("a")}) != hookbaitLinesFingerprint({QStringLiteral("a ")}));
}

// The rows show that the claim words are found anywhere in a code and in any letter case. The
// false rows come close to a match and guard against a rule that is too broad.
void TestHookbaitExplanation::forbiddenClaims_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("forbidden");
    QTest::addRow("catch in capitals") << "MORE_CATCHES" << true;
    QTest::addRow("fish response") << "fish_response_not_predicted" << true;
    QTest::addRow("feeding mixed case") << "strong_Feeding_trigger" << true;
    QTest::addRow("fish preference") << "fish_preference_high" << true;
    QTest::addRow("bite") << "quick_bites" << true;
    // "feed" alone is allowed, while "Feeding" above is not.
    QTest::addRow("a feed rate") << "a_feed_rate" << false;
    QTest::addRow("fishability") << "fishability" << false;
    // "responsive" and "response" part at the last letter of the shorter word, so a search for
    // "fish_response" does not hit here.
    QTest::addRow("fish responsive is a near miss") << "not_fish_responsive" << false;
    QTest::addRow("plain soluble signal") << "strong_soluble_signal" << false;
}

void TestHookbaitExplanation::forbiddenClaims()
{
    QFETCH(QString, code);
    QFETCH(bool, forbidden);
    QCOMPARE(isForbiddenHookbaitClaimCode(code), forbidden);
}

// The three classifiers are asked independently about the same code, and their answers may
// overlap: insufficient_popup_lift is both a blocker and a pop-up code.
void TestHookbaitExplanation::classifiers_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("blocker");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("balance");
    QTest::addRow("unsuitable balance") << "unsuitable_hookbait_balance" << true << false << true;
    // This text is contained in the "unsuitable" code above. The balance check accepts both, but
    // the blocker check must tell them apart.
    QTest::addRow("suitable balance") << "suitable_hookbait_balance" << false << false << true;
    QTest::addRow("insufficient lift") << "insufficient_popup_lift" << true << true << false;
    QTest::addRow("strong lift") << "strong_popup_lift" << false << true << false;
    QTest::addRow("viability anywhere") << "low_structural_viability_x" << true << false << false;
    // Unlike the forbidden-claim check, these classifiers respect letter case, so capitals make
    // all three answer false.
    QTest::addRow("case matters") << "Weak_Popup_Stability" << false << false << false;
    QTest::addRow("breakdown risk") << "elevated_breakdown_risk" << true << false << false;
}

void TestHookbaitExplanation::classifiers()
{
    QFETCH(QString, code);
    QFETCH(bool, blocker);
    QFETCH(bool, popup);
    QFETCH(bool, balance);
    QCOMPARE(isMechanicalBlockerCode(code), blocker);
    QCOMPARE(isPopupMechanicalCode(code), popup);
    QCOMPARE(isHookbaitBalanceCode(code), balance);
}

// A positive improvement means the change is for the better, whichever way the metric itself
// moved. Rows that add nothing carry 0.0 as a filler, which the test does not read.
void TestHookbaitExplanation::metricChange_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QString>("metric");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("added");
    QTest::addColumn<double>("improvement");
    // For a risk, lower is better, so the sign is turned: 0.40 - 0.30 = +0.10.
    QTest::addRow("breakdown risk falling improves") << "structural_breakdown_risk" << 0.40 << 0.30 << true << true
                                                     << 0.10;
    QTest::addRow("other breakdown risk id") << "hour24_breakdown_risk" << 0.2 << 0.5 << true << true << -0.3;
    // The same fall in a metric where higher is better stays negative: 0.30 - 0.40 = -0.10.
    QTest::addRow("soluble release falling worsens") << "soluble_release_potential" << 0.40 << 0.30 << true << true
                                                     << -0.10;
    // A value that is not finite is rejected even though the caller passes valid as true.
    QTest::addRow("NaN before") << "mechanical_score01" << nan << 0.3 << true << false << 0.0;
    QTest::addRow("infinite after") << "mechanical_score01" << 0.3 << inf << true << false << 0.0;
    QTest::addRow("not valid") << "mechanical_score01" << 0.3 << 0.4 << false << false << 0.0;
}

void TestHookbaitExplanation::metricChange()
{
    QFETCH(QString, metric);
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(bool, valid);
    QFETCH(bool, added);
    QFETCH(double, improvement);
    // Starts with one entry, so a count of 1 afterwards means that nothing was added and the
    // earlier entry was not removed.
    QList<HookbaitMetricChange> changes{{QStringLiteral("existing"), 0.0, 0.0, 0.0}};
    addHookbaitMetricChange(changes, metric, before, after, valid);
    QCOMPARE(changes.size(), added ? 2 : 1);
    if (added) {
        QCOMPARE(changes.last().metricId, metric);
        QVN_COMPARE_NEAR(changes.last().improvement, improvement, 1e-12);
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHookbaitExplanation)
#include "TestHookbaitExplanation.moc"
