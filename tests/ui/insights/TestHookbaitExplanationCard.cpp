/*
 * Checks what an explanation card shows, hides and speaks for a given item. The static lookups
 * from key to text and from metric id to label are tested directly; most other tests fill a card
 * through setItem() and compare its visible labels, accessible texts or hidden state. Their input
 * comes from two small builders, which set plain fields and leave the rest at the struct defaults.
 * The final test compares the emitted keys with a pinned list of keys that have no text, in both
 * directions, so keys, texts and list have to change together.
 */
#include "advisor/wafter/HookbaitExplanationEntries.h"
#include "advisor/wafter/HookbaitExplanationTextKeys.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitExplanationCard.h"

#include <QLabel>
#include <QtTest>

using namespace HookbaitCardProbe;
using K = HookbaitExplanationKind;

// Lets the struct travel as a test data column: rebuild_data() adds a column of this type and
// rebuild() fetches it by the same type.
Q_DECLARE_METATYPE(HookbaitExplanationItem)

namespace {

// Builds the smallest item the tests need; callers add evidence, metric ids and limitation ids
// afterwards. The fixed confidence of 0.8 is what the accessible text tests expect to read back as
// "Confidence: 80%", so changing it here breaks them.
HookbaitExplanationItem item(K kind, const QString &headline, const QString &body)
{
    HookbaitExplanationItem result;
    result.explanationId = QStringLiteral("test_item");
    result.kind = kind;
    result.headlineKey = headline;
    result.bodyKey = body;
    result.confidence01 = 0.8;
    return result;
}

// Values are fractions, so 0.4 is expected on the card as 40.0%. The two flags, not the numbers,
// say whether a value exists: a current value of 0.0 with hasCurrent false stands for a missing
// reading, not for a measured zero.
HookbaitExplanationEvidence evidence(const QString &id, bool hasCurrent, double current, bool hasProjected = false,
                                     double projected = 0.0, const QString &gate = QString())
{
    HookbaitExplanationEvidence result;
    result.id = id;
    result.hasCurrent = hasCurrent;
    result.current = current;
    result.hasProjected = hasProjected;
    result.projected = projected;
    result.gateId = gate;
    return result;
}

// Has to match the card's wording exactly, as it is compared with a visible label.
const QString kUnavailable = QStringLiteral("Evidence note unavailable");

/** The visible label texts of a card, title first. */
QStringList shown(const HookbaitExplanationCard &card)
{
    return visibleTexts(&card);
}

} // namespace

// Emitted keys that the card has no text for yet; each shows as "Evidence note
// unavailable" and is then dropped or replaced by a supporting metric. A key
// added to the builders without a text fails `everyEmittedKeyHasText`.
static const QStringList kKeysWithoutText = {
    QStringLiteral("headline_empty_path_none"),
    QStringLiteral("headline_profile_limitation"),
    QStringLiteral("headline_high_release_with_controlled_breakdown"),
    QStringLiteral("body_high_release_with_controlled_breakdown"),
    QStringLiteral("headline_high_release_with_weak_retention"),
    QStringLiteral("body_high_release_with_weak_retention"),
    QStringLiteral("headline_strong_retention_low_breakdown"),
    QStringLiteral("body_strong_retention_low_breakdown"),
    QStringLiteral("body_empty_path_none"),
    QStringLiteral("headline_empty_path_already_aligned"),
    QStringLiteral("body_empty_path_already_aligned"),
    QStringLiteral("headline_empty_path_no_safe_improvement"),
    QStringLiteral("body_empty_path_no_safe_improvement"),
    QStringLiteral("headline_empty_path_insufficient_evidence"),
    QStringLiteral("body_empty_path_insufficient_evidence"),
    QStringLiteral("headline_empty_path_no_eligible_ingredient"),
    QStringLiteral("body_empty_path_no_eligible_ingredient"),
    QStringLiteral("headline_empty_path_mechanical_blocker"),
    QStringLiteral("body_empty_path_mechanical_blocker"),
    QStringLiteral("headline_no_invented_need_for_change"),
    QStringLiteral("body_no_invented_need_for_change"),
    QStringLiteral("headline_recommendation_projected_improvement"),
    QStringLiteral("body_recommendation_projected_improvement"),
    QStringLiteral("headline_recommendation_gate_change"),
    QStringLiteral("body_recommendation_gate_change"),
    QStringLiteral("headline_recommendation_tradeoff"),
    QStringLiteral("body_recommendation_tradeoff"),
    QStringLiteral("headline_no_material_analytical_tradeoff"),
    QStringLiteral("headline_unchanged_biological"),
    QStringLiteral("body_unchanged_biological"),
    QStringLiteral("headline_recommendation_confidence_warning"),
    QStringLiteral("body_recommendation_confidence_warning"),
    QStringLiteral("headline_recommendation_preview_disclaimer"),
    QStringLiteral("body_recommendation_preview_disclaimer"),
};

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. The names therefore have to stay
// paired.
class TestHookbaitExplanationCard : public QObject
{
    Q_OBJECT

private slots:
    void textForKey_data();
    void textForKey();
    void metricLabel_data();
    void metricLabel();
    void title_data();
    void title();
    void rebuild_data();
    void rebuild();
    void unlistedTokensOnlyHideTheCard();
    void accessibleTextsCarryConfidence();
    void numbersInTheGermanInterface();
    void clearForgetsTheItem();
    void languageChangeRebuilds();
    void everyEmittedKeyHasText();
};

// The rows pin the lookup's fallbacks as well as its known keys. Text that already reads as a
// sentence or a capitalised word comes back unchanged, while an underscore token without an entry
// turns into the unavailable note instead of leaking to the user.
void TestHookbaitExplanationCard::textForKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::addRow("section title") << "why_candidate_behaves" << "Why this Wafter candidate behaves this way";
    QTest::addRow("one of several keys") << "body_mechanical_mandatory_blocker"
                                         << "A mandatory gate is limiting Mechanical Performance.";
    QTest::addRow("readiness family") << "body_profile_readiness_partially_aligned"
                                      << "Profile readiness based on mandatory gates and evidence.";
    QTest::addRow("signal family") << "body_signal_advantage_strong_advantage"
                                   << "Signal Advantage comparison summary.";
    QTest::addRow("body of a tag") << "body_low_breakdown_risk" << "Low breakdown risk";
    // A prefix with nothing after it counts as no text, just like an empty key, and not as an
    // unknown token. Callers can thus tell "nothing to say" from "something we cannot name".
    QTest::addRow("body alone") << "body_" << "";
    QTest::addRow("empty") << "" << "";
    QTest::addRow("metric id") << "soluble_release_potential01" << "Soluble release potential";
    QTest::addRow("checkpoint") << "Hour6" << "6 hours";
    QTest::addRow("sentence key") << "Requires future calibrated time model." << "Requires future calibrated time model.";
    QTest::addRow("plain sentence") << "Dried for two days." << "Dried for two days.";
    QTest::addRow("single word") << "Provisional" << "Provisional";
    QTest::addRow("unknown token") << "abc_def" << "Evidence note unavailable";
    // Differs from headline_tradeoff, which has a text, only in its capital letter, so the lookup
    // must not ignore case.
    QTest::addRow("case matters") << "Headline_tradeoff" << "Evidence note unavailable";
}

void TestHookbaitExplanationCard::textForKey()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(HookbaitExplanationCard::textForKey(key), text);
}

// Each row gives an id, the key left after stripping and the label for the user. Endings such as
// _contribution_points, _group_value01 and 01 are removed from the base key, whereas the prefixes
// group_ and metric_ stay in it and are missing only from the label.
void TestHookbaitExplanationCard::metricLabel_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("label");

    QTest::addRow("contribution points") << "physics_suitability_contribution_points" << "physics_suitability"
                                         << "Physics suitability";
    QTest::addRow("group value") << "natural_attraction_group_value01" << "natural_attraction" << "Natural attraction";
    QTest::addRow("group form") << "group_release_availability" << "group_release_availability"
                                << "Release availability";
    QTest::addRow("long group name") << "retention_and_breakdown_control" << "retention_and_breakdown_control"
                                     << "Retention and breakdown control";
    QTest::addRow("metric prefix") << "metric_physics_balance" << "metric_physics_balance" << "Physics balance";
    // Removing only the digits would leave "popup_lift_", which is not the expected key; the
    // underscore before them has to go too.
    QTest::addRow("trailing underscore") << "popup_lift_01" << "popup_lift" << "Popup lift";
    // An id without a label still gets its base key, but the label is empty. The empty label is
    // the signal for "unknown"; no name is made up from the id.
    QTest::addRow("unknown") << "finished_density01" << "finished_density" << "";
}

void TestHookbaitExplanationCard::metricLabel()
{
    QFETCH(QString, id);
    QFETCH(QString, base);
    QFETCH(QString, label);
    QCOMPARE(HookbaitExplanationCard::baseMetricKey(id), base);
    QCOMPARE(HookbaitExplanationCard::metricLabel(id), label);
}

// Kinds are plain integers here so that a row can hold a value outside the enumeration. The rows
// therefore depend on the numeric values of the enumerators: inserting or reordering kinds means
// updating these numbers. Kinds 4 and 10 share one title on purpose of the table, and 13 checks
// the fallback title.
void TestHookbaitExplanationCard::title_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");

    QTest::addRow("causal change") << 4 << "Projected improvement";
    QTest::addRow("projected improvement") << 10 << "Projected improvement";
    QTest::addRow("unchanged area") << 6 << "Remains effectively unchanged";
    QTest::addRow("preview disclaimer") << 12 << "Analytical preview only";
    QTest::addRow("outside the vocabulary") << 13 << "Explanation";
}

void TestHookbaitExplanationCard::title()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    HookbaitExplanationCard card;
    // The headline is there only to give the card something to show, since a card without any
    // usable text hides and would have no visible title to compare.
    card.setItem(item(K(kind), QStringLiteral("headline_tradeoff"), QString()));
    QVERIFY(card.hasVisibleContent());
    // value(0) returns an empty string for an empty list, so a card without labels fails the
    // comparison instead of stopping the program on a bad index.
    QCOMPARE(shown(card).value(0), title);
}

// Each row lists the complete visible texts in order: title, then headline, body, evidence and
// notes as far as they survive. Evidence lines share one label and are joined by line breaks;
// notes share another and are joined by a middle dot. Because whole lists are compared, an extra
// label fails a row just as a missing one does.
void TestHookbaitExplanationCard::rebuild_data()
{
    QTest::addColumn<HookbaitExplanationItem>("item");
    QTest::addColumn<QStringList>("texts");

    // The unlisted body gives no usable text, so the card turns to the supporting metrics. The
    // first id has no text either and is passed over; the second supplies the line. The order of
    // the ids therefore matters.
    HookbaitExplanationItem fallback = item(K::Limitation, QString(), QStringLiteral("body_unlisted_code"));
    fallback.supportingMetricIds = {QStringLiteral("abc_def"), QStringLiteral("soluble_release_potential01")};
    QTest::addRow("unlisted body falls back to a metric") << fallback
                                                          << QStringList{"Main limitation", "Soluble release potential"};

    HookbaitExplanationItem confidence =
        item(K::ConfidenceWarning, QStringLiteral("headline_confidence_warning"), QStringLiteral("body_tradeoff"));
    QTest::addRow("headline repeating the title is dropped")
        << confidence << QStringList{"Confidence limited", "Opposing meaningful metric changes were detected."};

    HookbaitExplanationItem repeated =
        item(K::Limitation, QStringLiteral("headline_tradeoff"), QStringLiteral("body_tradeoff"));
    QTest::addRow("body repeating the headline is dropped")
        << repeated << QStringList{"Main limitation", "Opposing meaningful metric changes were detected."};

    // With the body dropped as a repeat of the title, the limitation note is what remains under
    // the title. The duplicate check must work even when there is no headline between them.
    HookbaitExplanationItem onlyBody = item(K::ConfidenceWarning, QString(), QStringLiteral("body_confidence_warning"));
    onlyBody.limitationIds = {QStringLiteral("biological_evidence_limited")};
    QTest::addRow("lone body repeating the title is dropped")
        << onlyBody << QStringList{"Confidence limited", "Biological evidence is limited."};

    // Covers three forms of evidence. Contribution points are scaled by 100 and shown as points,
    // so 0.123 and 0.145 become 12.3 → 14.5 pts; the plain metric 0.4 becomes 40.0%; the third has
    // neither a current nor a projected value and leaves no line.
    HookbaitExplanationItem points = item(K::CausalChange, QStringLiteral("headline_main_projected_improvement"), {});
    points.evidence = {evidence(QStringLiteral("physics_suitability_contribution_points"), true, 0.123, true, 0.145),
                       evidence(QStringLiteral("soluble_release_potential01"), true, 0.4),
                       evidence(QStringLiteral("structural_breakdown_risk01"), false, 0.0)};
    QTest::addRow("contribution and percent lines")
        << points
        << QStringList{"Projected improvement", "Main projected improvement from existing before/after evidence.",
                       "Physics suitability: contribution 12.3 → 14.5 pts\nSoluble release potential: 40.0%"};

    // A known gate is appended to its own evidence line after a middle dot. The gate "x_y" has no
    // text, and here that means leaving the gate out, not writing the unavailable note: the
    // measured 50.0% is still worth showing alone.
    HookbaitExplanationItem gate = item(K::GateChange, QStringLiteral("headline_gate_effect"), {});
    gate.evidence = {evidence(QStringLiteral("metric_physics_balance"), true, 0.35, true, 0.52,
                              QStringLiteral("hair_retention_not_modeled")),
                     evidence(QStringLiteral("metric_popup_lift"), true, 0.5, false, 0.0, QStringLiteral("x_y"))};
    QTest::addRow("gate text, unknown gate left out")
        << gate
        << QStringList{"Gate repaired", "The mandatory gate changes based on the projected summary.",
                       "Physics balance: 35.0% → 52.0% · Gate: Hair retention is not modeled\nPopup lift: 50.0%"};

    // Two different ids lead to the same label and the same value, so both would print "Structural
    // matrix: 70.0%". Duplicates have to be found on the finished line, because comparing ids
    // would miss this pair.
    HookbaitExplanationItem twice = item(K::Strength, QStringLiteral("headline_mechanical_strongest_group"), {});
    twice.evidence = {evidence(QStringLiteral("structural_matrix_group_value01"), true, 0.7),
                      evidence(QStringLiteral("group_structural_matrix"), true, 0.7)};
    QTest::addRow("same line once") << twice
                                    << QStringList{"Primary strength", "Strongest Mechanical contribution group.",
                                                   "Structural matrix: 70.0%"};

    // The metric without a label comes first in the evidence, yet its unavailable note is expected
    // last, after the readable release quality line, and only once.
    HookbaitExplanationItem unnamed = item(K::Limitation, QStringLiteral("headline_unresolved_limitation"), {});
    unnamed.evidence = {evidence(QStringLiteral("finished_density01"), true, 0.3),
                        evidence(QStringLiteral("release_quality01"), true, 0.55),
                        evidence(QStringLiteral("hardness01"), false, 0.0, true, 0.4)};
    // Two shape retention ids resolve to the same note, which is shown once. The unknown id adds
    // nothing while readable notes exist. The full sentence is itself a lookup key: its text comes
    // back with "hair-retention" hyphenated, so it is not simply passed through.
    unnamed.limitationIds = {QStringLiteral("shape_retention_not_modeled"), QStringLiteral("unknown_limit"),
                             QStringLiteral("exact_shape_retention_not_modeled"),
                             QStringLiteral("No hair retention metric exists in the repository.")};
    QTest::addRow("one final unavailable line, notes deduplicated")
        << unnamed
        << QStringList{"Main limitation", "Unresolved limitation",
                       "Release quality: 55.0%\nEvidence note unavailable",
                       "Shape retention is not modeled · No hair-retention metric exists in the repository."};

    // Both limitation ids resolve to sentences already on the card, one as the body and one as the
    // headline. With both dropped there is no notes label at all, which is why the expected list
    // ends with the body.
    HookbaitExplanationItem noteLikeBody =
        item(K::Limitation, QStringLiteral("headline_tradeoff"), QStringLiteral("body_no_material_tradeoff"));
    noteLikeBody.limitationIds = {QStringLiteral("no_material_analytical_tradeoff"),
                                  QStringLiteral("headline_tradeoff")};
    QTest::addRow("notes repeating body or headline are dropped")
        << noteLikeBody
        << QStringList{"Main limitation", "Opposing meaningful metric changes were detected.",
                       "No material analytical trade-off was detected."};
}

// The content flag and the hidden state are checked separately, because a parent can rely on the
// flag while the user sees the widget state; the two must agree.
void TestHookbaitExplanationCard::rebuild()
{
    QFETCH(HookbaitExplanationItem, item);
    QFETCH(QStringList, texts);
    HookbaitExplanationCard card;
    card.setItem(item);
    QVERIFY(card.hasVisibleContent());
    QVERIFY(!card.isHidden());
    QCOMPARE(shown(card), texts);
}

// Separates two cases that look alike. Unknown headline and body tokens leave nothing to show, so
// the card hides and drops its accessible name; an unknown limitation id, in contrast, is
// reported. Using one card for both also proves that a hidden card comes back with the next item.
void TestHookbaitExplanationCard::unlistedTokensOnlyHideTheCard()
{
    HookbaitExplanationCard card;
    card.setItem(item(K::Strength, QStringLiteral("headline_made_up"), QStringLiteral("body_made_up")));
    QVERIFY(card.isHidden());
    QVERIFY(!card.hasVisibleContent());
    QVERIFY(shown(card).isEmpty());
    QVERIFY(card.accessibleName().isEmpty());

    // Only an unknown note: the card reports it rather than hiding.
    HookbaitExplanationItem note = item(K::Strength, QStringLiteral("headline_made_up"), QString());
    note.limitationIds = {QStringLiteral("made_up_limit")};
    card.setItem(note);
    QVERIFY(card.hasVisibleContent());
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
    // without them, the comma in the list would split it into two macro arguments.
    QCOMPARE(shown(card), (QStringList{"Primary strength", kUnavailable}));
}

// The accessible name joins title and headline with a dash. The description carries the rest,
// joined by single spaces: body, evidence, notes and finally the confidence. Note the two formats:
// evidence 0.81 reads 81.0% with a decimal, confidence 0.8 reads 80% without.
void TestHookbaitExplanationCard::accessibleTextsCarryConfidence()
{
    HookbaitExplanationItem full = item(K::Strength, QStringLiteral("headline_biological_strongest_group"),
                                        QStringLiteral("body_strong_amino_quality"));
    full.evidence = {evidence(QStringLiteral("nutritional_amino_quality_group_value01"), true, 0.81)};
    full.limitationIds = {QStringLiteral("biological_evidence_limited")};
    HookbaitExplanationCard card;
    card.setItem(full);
    QCOMPARE(card.accessibleName(), QStringLiteral("Primary strength — Strongest Biological contribution group."));
    QCOMPARE(card.accessibleDescription(),
             QStringLiteral("Strong amino quality Nutritional and amino quality: 81.0% Biological evidence is "
                            "limited. Confidence: 80%"));
    // The confidence is only spoken, never shown.
    QVERIFY(visibleLabelsStartingWith(&card, QStringLiteral("Confidence")).isEmpty());
}

void TestHookbaitExplanationCard::numbersInTheGermanInterface()
{
    // Kept as a named local and created before the card is filled, so that it lives until the
    // comparison is done.
    const GermanNumbers german;
    HookbaitExplanationItem points = item(K::CausalChange, QString(), QString());
    // 0.0456 becomes 4.56 points, rounded to one decimal and written 4,6; 0.1 becomes 10,0 and
    // keeps its zero. With no headline or body, the evidence label directly follows the title,
    // hence index 1 below.
    points.evidence = {evidence(QStringLiteral("release_availability_contribution_points"), true, 0.0456, true, 0.1)};
    HookbaitExplanationCard card;
    card.setItem(points);
    QCOMPARE(shown(card).value(1), QStringLiteral("Release availability: contribution 4,6 → 10,0 pts"));
}

void TestHookbaitExplanationCard::clearForgetsTheItem()
{
    HookbaitExplanationCard card;
    card.setItem(item(K::TradeOff, QStringLiteral("headline_tradeoff"), QString()));
    QVERIFY(card.hasVisibleContent());
    card.clear();
    QVERIFY(card.isHidden());
    QVERIFY(!card.hasVisibleContent());
    QVERIFY(card.accessibleDescription().isEmpty());
    // The search also returns hidden labels, so this catches text that is merely out of sight and
    // could reappear with the next item.
    for (const QLabel *label : card.findChildren<QLabel *>())
        QVERIFY(label->text().isEmpty());
}

void TestHookbaitExplanationCard::languageChangeRebuilds()
{
    HookbaitExplanationItem translated = item(K::Limitation, QStringLiteral("headline_tradeoff"), QString());
    translated.evidence = {evidence(QStringLiteral("soluble_release_potential01"), true, 0.25)};
    HookbaitExplanationCard card;
    card.setItem(translated);
    // Installed only after the item was set, and setItem() is not called again. The card therefore
    // has to keep its item and rebuild from it when the language change arrives.
    MarkingTranslator translator("HookbaitExplanationCard");
    translator.install();
    // Marking an empty string yields the bare marker, which can then be put in front of the
    // expected texts.
    const QString marked = MarkingTranslator::marked(QString());
    QCOMPARE(shown(card),
             (QStringList{marked + "Main limitation", marked + "Opposing meaningful metric changes were detected.",
                          marked + marked + "Soluble release potential: 25.0%"}));
    QVERIFY(card.accessibleDescription().endsWith(marked + QStringLiteral("Confidence: 80%")));
}

// Collects all the keys without text before failing, so that one run lists every text to be
// written. An empty text counts as missing, just like the unavailable note, unless the key is
// pinned.
void TestHookbaitExplanationCard::everyEmittedKeyHasText()
{
    QStringList missing;
    for (const QString &key : hookbaitExplanationTextKeys()) {
        const QString text = HookbaitExplanationCard::textForKey(key);
        if ((text.isEmpty() || HookbaitExplanationCard::isEvidenceNoteUnavailable(text))
            && !kKeysWithoutText.contains(key)) {
            // One line each: the failure message alone is cut short.
            qWarning("key without text: %s", qPrintable(key));
            missing << key;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("keys without text: ") + missing.join(QStringLiteral(", "))));
    // A pinned key that gains a text or is no longer emitted must leave the list, so the list stays true.
    const QStringList emitted = hookbaitExplanationTextKeys();
    for (const QString &key : kKeysWithoutText) {
        QVERIFY2(emitted.contains(key), qPrintable(key));
        QVERIFY2(HookbaitExplanationCard::isEvidenceNoteUnavailable(HookbaitExplanationCard::textForKey(key)),
                 qPrintable(key));
    }
}

// Supplies main() and the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file, so its generated code has to
// be compiled in here.
QTEST_MAIN(TestHookbaitExplanationCard)
#include "TestHookbaitExplanationCard.moc"
