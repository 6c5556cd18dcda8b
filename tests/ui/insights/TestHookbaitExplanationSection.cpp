/*
 * Covers the path from performance figures to the "Why this result?" area. The first tests feed
 * dimensions, release evidence and target results to the summary builder and compare its
 * sentences. The later ones give a section widget summary sentences and an explanation set, then
 * check its bullets, cards, title and accessible text, including replacement, clearing and a
 * language change. The last two put the recommendation block through the same kind of set, where
 * the rules for missing content differ. Small builders at the top create the inputs for both
 * halves.
 */
#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitExplanationCard.h"
#include "ui/insights/HookbaitExplanationSection.h"
#include "presentation/hookbait/HookbaitWhyResultSummary.h"
#include "ui/insights/WafterRecommendationExplanationBlock.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <optional>

using namespace HookbaitCardProbe;
using K = HookbaitExplanationKind;

namespace {

// The expected sentences are written out in full instead of being taken from the builder, so a
// change of wording there has to be repeated here knowingly.
const QString kMechanical =
    QStringLiteral("Mechanical performance is materially stronger than biological performance for this formulation.");
const QString kBiological =
    QStringLiteral("Biological performance is materially stronger than mechanical performance for this formulation.");
const QString kBalanced =
    QStringLiteral("Mechanical and biological performance are relatively balanced for this formulation.");
const QString kRetention = QStringLiteral("Structural retention evidence is stronger than soluble release potential.");
const QString kRelease = QStringLiteral("Soluble release potential exceeds structural retention evidence.");
const QString kLowButWithin =
    QStringLiteral("Release is low on the absolute scale but remains within Balanced and HNV target ranges.");
const QString kEmptyState =
    QStringLiteral("Detailed explanation is limited because supporting metric evidence is incomplete.");

// The headline key doubles as the id, and the body stays unset, so the headline alone decides
// whether a card has content. A key such as "made_up" has no text and thus gives an item that must
// not produce a card.
HookbaitExplanationItem explainItem(K kind, const QString &headline)
{
    HookbaitExplanationItem item;
    item.explanationId = headline;
    item.kind = kind;
    item.headlineKey = headline;
    item.confidence01 = 0.5;
    return item;
}

// Applicability is passed separately from the items so that tests can build contradictory sets,
// such as one that has items but is not applicable.
HookbaitExplanationSet explanationSet(bool applicable, const QList<HookbaitExplanationItem> &items)
{
    HookbaitExplanationSet set;
    set.applicable = applicable;
    set.items = items;
    return set;
}

// The score is given on its own and not summed from the groups, so tests can vary one without the
// other. Groups keep the order of the list, which matters where two have equal points.
HookbaitPerformanceDimension dimension(double score, const QList<std::pair<const char *, double>> &groups)
{
    HookbaitPerformanceDimension result;
    result.score100 = score;
    for (const auto &[id, points] : groups) {
        HookbaitGroupContribution group;
        group.groupId = QLatin1String(id);
        group.contributionPoints = points;
        result.contributions << group;
    }
    return result;
}

// The physics target comes first and is below target, so code that took the first entry instead of
// searching for the release id would report the wrong status. With evaluated false, the release
// target keeps the given status but is marked unavailable, which lets a test check that
// availability wins.
HookbaitTargetProfileResult target(bool evaluated, HookbaitTargetStatus status)
{
    HookbaitTargetProfileResult result;
    HookbaitTargetResult other;
    other.id = QStringLiteral("physics_balance");
    other.available = true;
    other.status = HookbaitTargetStatus::BelowTarget;
    HookbaitTargetResult release;
    release.id = QStringLiteral("soluble_release_potential");
    release.available = evaluated;
    release.status = status;
    result.targets = {other, release};
    return result;
}

// The level is passed in and not derived from the soluble value; callers have to keep the two
// consistent themselves.
HookbaitReleaseEvidence release(double soluble, double retention, ReleaseEvidenceLevel level)
{
    HookbaitReleaseEvidence evidence;
    evidence.solubleReleasePotential01 = soluble;
    evidence.structuralRetentionEvidence01 = retention;
    evidence.solubleReleaseLevel = level;
    evidence.evaluated = true;
    return evidence;
}

// Finds the bullet lines by object name, so renaming those labels in the section would make this
// return an empty list.
QStringList observationLines(const HookbaitExplanationSection &section)
{
    QStringList lines;
    for (const QLabel *label : section.findChildren<QLabel *>(QStringLiteral("hookbaitWhyResultObservationLine")))
        lines << label->text();
    return lines;
}

// Searches all descendants, hidden ones included. A replaced card that was still waiting for
// deletion as a child would be counted too, so the size checks below also prove that old cards are
// gone at once.
QList<HookbaitExplanationCard *> cards(const QWidget &parent)
{
    return parent.findChildren<HookbaitExplanationCard *>();
}

} // namespace

// Every test builds its own widgets and inputs on the stack, so no state passes from one test or
// data row to the next.
class TestHookbaitExplanationSection : public QObject
{
    Q_OBJECT

private slots:
    void summaryComparison_data();
    void summaryComparison();
    void summaryGroupsAndRelease_data();
    void summaryGroupsAndRelease();
    void summaryIsCappedAtFour();
    void emptyOrInapplicableResultClears_data();
    void emptyOrInapplicableResultClears();
    void itemsWithoutContentShowTheEmptyState();
    void summaryWithoutResultShowsBullets();
    void cardsFollowTheSetAndAreReplaced();
    void titleFollowsTheExplanationText_data();
    void titleFollowsTheExplanationText();
    void languageChangeRebuildsCards();
    void blockKeepsItsTitleWithoutContent();
    void blockShowsCardsAndClears();
};

// The rows fix the margin from both sides: a lead of 60 - 52 = 8 is named as material, while 60 -
// 52.5 = 7.5 still counts as balanced. The third row has the same lead of 8 in the other
// direction.
void TestHookbaitExplanationSection::summaryComparison_data()
{
    QTest::addColumn<double>("mechanical");
    QTest::addColumn<double>("biological");
    QTest::addColumn<QString>("sentence");

    QTest::addRow("difference of 8 is material") << 60.0 << 52.0 << kMechanical;
    QTest::addRow("difference of 7.5 is balanced") << 60.0 << 52.5 << kBalanced;
    QTest::addRow("biology ahead") << 50.0 << 58.0 << kBiological;
    // A comparison with a NaN is false whichever way round it is made, so neither side may be
    // declared ahead and the balanced sentence is expected.
    QTest::addRow("not a number") << std::nan("") << 50.0 << kBalanced;
}

void TestHookbaitExplanationSection::summaryComparison()
{
    QFETCH(double, mechanical);
    QFETCH(double, biological);
    QFETCH(QString, sentence);
    const HookbaitPerformanceDimension mech = dimension(mechanical, {});
    const HookbaitPerformanceDimension bio = dimension(biological, {});
    // The positions follow the input struct: mechanical, biological, release evidence, balanced
    // target, HNV target. The inputs hold pointers, so both dimensions have to outlive the call.
    // Without groups or evidence, only the comparison sentence can result.
    QCOMPARE(buildHookbaitWhyResultSummary({&mech, &bio, nullptr, nullptr, nullptr}), QStringList{sentence});
}

// No row enables both sides, which keeps the comparison sentence out of the expected lists. A
// soluble value of -1.0 means that no release evidence is passed at all, and the flag withinBoth
// decides whether the HNV target is evaluated; the balanced target always is.
void TestHookbaitExplanationSection::summaryGroupsAndRelease_data()
{
    QTest::addColumn<bool>("withMechanical");
    QTest::addColumn<bool>("withBiological");
    QTest::addColumn<QStringList>("bioGroups");
    QTest::addColumn<double>("soluble");
    QTest::addColumn<double>("retention");
    QTest::addColumn<bool>("withinBoth");
    QTest::addColumn<QStringList>("sentences");

    // Biological groups as "id=points".
    using Groups = QStringList;
    const Groups none;
    // The fixed mechanical groups hold 10, 20 and 20 points. Structural matrix and release
    // compatibility tie for the lead, and the earlier one in the list is named.
    QTest::addRow("mechanical only, strongest group")
        << true << false << none << -1.0 << 0.0 << false
        << QStringList{"Structural matrix is the strongest mechanical contribution group."};
    // The values 0.30 and 0.50 do give the retention sentence further down, where the biological
    // side is present. Here both sides are absent, so the evidence must stay unused.
    QTest::addRow("neither side, release ignored") << false << false << none << 0.3 << 0.5 << false << QStringList{};
    // Release availability and natural attraction tie for the weakest place with 4 points, and the
    // first of them is named. Nutrition leads with 30 points, which brings the second sentence.
    QTest::addRow("weak release group limits, nutrition strong")
        << false << true
        << Groups{"nutritional_amino_quality=30", "release_availability=4", "natural_attraction=4"}
        << -1.0 << 0.0 << false
        << QStringList{"Release availability is a limiting biological contribution area.",
                       "Nutritional and amino quality remains comparatively strong on the biological side."};
    // Nutrition is the weakest group here, with 2 points against 20, but it is never named as a
    // limiting area; nor is the next weakest group named in its place.
    QTest::addRow("weakest nutrition is no limiting area")
        << false << true << Groups{"natural_attraction=20", "nutritional_amino_quality=2"} << -1.0 << 0.0
        << false << QStringList{};
    // The weakest group has an id without a known name. The result is silence, not a sentence with
    // a raw id, and natural attraction does not move up to replace it.
    QTest::addRow("unknown weakest group") << false << true << Groups{"soluble_extra=1", "natural_attraction=5"}
                                           << -1.0 << 0.0 << false << QStringList{};
    // The next rows bracket the margin between release and retention: a gap of 0.20 gives a
    // sentence in either direction, while 0.30 against 0.40 gives none.
    QTest::addRow("retention above release") << false << true << none << 0.30 << 0.50 << false
                                             << QStringList{kRetention};
    QTest::addRow("within the margin") << false << true << none << 0.30 << 0.40 << false << QStringList{};
    QTest::addRow("release above retention") << false << true << none << 0.70 << 0.50 << false
                                             << QStringList{kRelease};
    // The gap between 0.10 and 0.20 is too small for the retention sentence, so the expected line
    // comes from the very low level together with both targets being within range. The row after
    // it repeats the numbers with the HNV target unevaluated, and the sentence disappears.
    QTest::addRow("low release within both targets") << false << true << none << 0.10 << 0.20 << true
                                                     << QStringList{kLowButWithin};
    QTest::addRow("low release, a target unevaluated") << false << true << none << 0.10 << 0.20 << false
                                                       << QStringList{};
}

void TestHookbaitExplanationSection::summaryGroupsAndRelease()
{
    QFETCH(bool, withMechanical);
    QFETCH(bool, withBiological);
    QFETCH(QStringList, bioGroups);
    QFETCH(double, soluble);
    QFETCH(double, retention);
    QFETCH(bool, withinBoth);
    QFETCH(QStringList, sentences);

    const HookbaitPerformanceDimension mech =
        dimension(60.0, {{"physics_suitability", 10.0}, {"structural_matrix", 20.0}, {"release_compatibility", 20.0}});
    HookbaitPerformanceDimension bio = dimension(0.0, {});
    // Splits entries such as "release_availability=4" at the equals sign into id and points. List
    // order is kept, which the row with tied groups depends on.
    for (const QString &entry : bioGroups) {
        HookbaitGroupContribution group;
        group.groupId = entry.section(QLatin1Char('='), 0, 0);
        group.contributionPoints = entry.section(QLatin1Char('='), 1).toDouble();
        bio.contributions << group;
    }
    // Derives a level that fits the row: 0.10 becomes VeryLow, 0.30 and 0.70 become Moderate. For
    // -1.0 the level does not matter, because the evidence pointer stays null below.
    const HookbaitReleaseEvidence evidence =
        release(soluble, retention, soluble < 0.15 ? ReleaseEvidenceLevel::VeryLow : ReleaseEvidenceLevel::Moderate);
    const HookbaitTargetProfileResult balanced = target(true, HookbaitTargetStatus::WithinTarget);
    const HookbaitTargetProfileResult hnv = target(withinBoth, HookbaitTargetStatus::WithinTarget);
    HookbaitWhyResultInputs inputs;
    inputs.mechanical = withMechanical ? &mech : nullptr;
    inputs.biological = withBiological ? &bio : nullptr;
    inputs.releaseEvidence = soluble >= 0.0 ? &evidence : nullptr;
    inputs.balancedTarget = &balanced;
    inputs.hnvTarget = &hnv;
    QCOMPARE(buildHookbaitWhyResultSummary(inputs), sentences);
}

void TestHookbaitExplanationSection::summaryIsCappedAtFour()
{
    const HookbaitPerformanceDimension mech = dimension(70.0, {{"physics_suitability", 30.0}});
    const HookbaitPerformanceDimension bio =
        dimension(40.0, {{"nutritional_amino_quality", 30.0}, {"soluble_biological_signal", 1.0}});
    const HookbaitReleaseEvidence evidence = release(0.1, 0.6, ReleaseEvidenceLevel::VeryLow);
    const HookbaitTargetProfileResult within = target(true, HookbaitTargetStatus::WithinTarget);
    const QStringList sentences = buildHookbaitWhyResultSummary({&mech, &bio, &evidence, &within, &within});
    QCOMPARE(sentences,
             (QStringList{kMechanical, "Physics suitability is the strongest mechanical contribution group.",
                          "Soluble biological signal is a limiting biological contribution area.",
                          "Nutritional and amino quality remains comparatively strong on the biological side."}));
    // The target carries the status WithinTarget but is not available; a stale status must not be
    // reported for a target that was never evaluated.
    QCOMPARE(solubleReleaseTargetStatus(target(false, HookbaitTargetStatus::WithinTarget)),
             HookbaitTargetStatus::Unavailable);
}

void TestHookbaitExplanationSection::emptyOrInapplicableResultClears_data()
{
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<bool>("withItems");

    QTest::addRow("not applicable") << false << true;
    QTest::addRow("no items") << true << false;
}

// A valid result is shown first, so that the second call really has cards and text to remove; on a
// new section the checks would prove little.
void TestHookbaitExplanationSection::emptyOrInapplicableResultClears()
{
    QFETCH(bool, applicable);
    QFETCH(bool, withItems);
    HookbaitExplanationSection section;
    section.setExplanationResult(explanationSet(true, {explainItem(K::TradeOff, QStringLiteral("headline_tradeoff"))}));
    QVERIFY(!section.isHidden());
    QList<HookbaitExplanationItem> items;
    if (withItems)
        items << explainItem(K::TradeOff, QStringLiteral("headline_tradeoff"));
    section.setExplanationResult(explanationSet(applicable, items));
    QVERIFY(section.isHidden());
    QVERIFY(cards(section).isEmpty());
    // Holds for both rows, even though the set without items was passed in as applicable. The
    // section must drop the stored result and not keep the rejected one.
    QVERIFY(!section.explanationResult().applicable);
    QVERIFY(section.accessibleDescription().isEmpty());
}

// One item has an unknown headline and the other none, so neither yields a card. The set itself is
// applicable and not empty, and therefore the section stays visible and explains the gap instead
// of vanishing.
void TestHookbaitExplanationSection::itemsWithoutContentShowTheEmptyState()
{
    HookbaitExplanationSection section;
    section.setExplanationResult(
        explanationSet(true, {explainItem(K::Strength, QStringLiteral("made_up")), explainItem(K::Goal, QString())}));
    QVERIFY(!section.isHidden());
    QVERIFY(cards(section).isEmpty());
    QCOMPARE(visibleTexts(&section), (QStringList{"Why this result?", kEmptyState}));
    QCOMPARE(section.accessibleDescription(), QStringLiteral("Why this result? ") + kEmptyState);
}

// An inapplicable result would hide the section on its own; the summary sentences are what keep it
// open. Bullets and cards are independent sources of content.
void TestHookbaitExplanationSection::summaryWithoutResultShowsBullets()
{
    HookbaitExplanationSection section;
    section.setWhyResultSummary({kBalanced, QStringLiteral("   ")});
    section.setExplanationResult(explanationSet(false, {}));
    QVERIFY(!section.isHidden());
    // The blank line shows nothing, yet it keeps the empty-state sentence away.
    QCOMPARE(visibleTexts(&section), (QStringList{"Why this result?", QStringLiteral("• ") + kBalanced}));
    QVERIFY(!section.findChild<QLabel *>(QStringLiteral("hookbaitWhyResultEmptyState")));
}

// Follows one section through filling, replacing and clearing. Of the three items the middle one
// has no text, so two cards remain, in the order of the set and below the summary bullet.
void TestHookbaitExplanationSection::cardsFollowTheSetAndAreReplaced()
{
    HookbaitExplanationSection section;
    section.setWhyResultSummary({kRetention});
    section.setExplanationResult(explanationSet(
        true, {explainItem(K::Limitation, QStringLiteral("headline_tradeoff")),
               explainItem(K::Strength, QStringLiteral("made_up")),
               explainItem(K::Strength, QStringLiteral("headline_mechanical_strongest_group"))}));
    QList<HookbaitExplanationCard *> first = cards(section);
    QCOMPARE(first.size(), 2);
    QCOMPARE(visibleTexts(&section),
             (QStringList{"Why this result?", QStringLiteral("• ") + kRetention, "Main limitation",
                          "Opposing meaningful metric changes were detected.", "Primary strength",
                          "Strongest Mechanical contribution group."}));
    QCOMPARE(observationLines(section).size(), 1);
    // The bullet sign is decoration for the eye only: the accessible text contains the sentence
    // without it, followed by the name of the first card.
    QVERIFY(section.accessibleDescription().startsWith(QStringLiteral("Why this result? ") + kRetention
                                                       + QStringLiteral(" Main limitation — Opposing")));

    // QPointer turns null when its object is destroyed. It is checked right after the next call,
    // with no event loop in between, so the old card has to be deleted immediately and not merely
    // scheduled for deletion.
    QPointer<HookbaitExplanationCard> old = first.first();
    section.setExplanationResult(explanationSet(true, {explainItem(K::TradeOff, QStringLiteral("headline_tradeoff"))}));
    QVERIFY(old.isNull());
    QCOMPARE(cards(section).size(), 1);
    // The summary was set once and survives a new explanation result. A count of 1 shows that the
    // rebuild neither lost the bullet nor added it a second time.
    QCOMPARE(observationLines(section).size(), 1);

    // Unlike a new result, clear() removes the summary as well; otherwise the remaining bullet
    // would keep the section visible.
    section.clear();
    QVERIFY(section.isHidden());
    QVERIFY(cards(section).isEmpty());
    QVERIFY(observationLines(section).isEmpty());
}

// Only the candidate key has a title of its own here. The other keys, "what_changed" and the empty
// key included, fall back to the default question.
void TestHookbaitExplanationSection::titleFollowsTheExplanationText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");

    QTest::addRow("candidate") << "why_candidate_behaves" << "Why this Wafter candidate behaves this way";
    QTest::addRow("native") << "why_this_result" << "Why this result?";
    QTest::addRow("what changed") << "what_changed" << "Why this result?";
    QTest::addRow("empty") << "" << "Why this result?";
}

void TestHookbaitExplanationSection::titleFollowsTheExplanationText()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    HookbaitExplanationSection section;
    // Starts with the candidate title, so that the rows expecting the default prove a real change
    // back. The second key arrives after the result, which means that the title must update on an
    // already filled section.
    section.setExplanationText(QStringLiteral("why_candidate_behaves"));
    section.setExplanationResult(explanationSet(true, {explainItem(K::TradeOff, QStringLiteral("headline_tradeoff"))}));
    section.setExplanationText(key);
    QCOMPARE(section.findChild<QLabel *>(QStringLiteral("hookbaitWhyResultTitle"))->text(), title);
    // The key survives clear, so a later result keeps the title.
    section.clear();
    section.setExplanationResult(explanationSet(true, {explainItem(K::TradeOff, QStringLiteral("headline_tradeoff"))}));
    QCOMPARE(section.findChild<QLabel *>(QStringLiteral("hookbaitWhyResultTitle"))->text(), title);
}

void TestHookbaitExplanationSection::languageChangeRebuildsCards()
{
    HookbaitExplanationSection section;
    section.setExplanationResult(explanationSet(true, {explainItem(K::TradeOff, QStringLiteral("headline_tradeoff"))}));
    // Section and card texts belong to separate translation contexts, so each needs its own
    // translator: the first marks the section title, the second the card's title and headline. Two
    // language changes follow one another, yet every text may carry its marker once, so a rebuild
    // has to start from the source texts and not from what the labels currently show.
    MarkingTranslator sectionTranslator("HookbaitExplanationSection");
    sectionTranslator.install();
    MarkingTranslator cardTranslator("HookbaitExplanationCard");
    cardTranslator.install();
    const QStringList texts = visibleTexts(&section);
    QCOMPARE(texts, (QStringList{MarkingTranslator::marked("Why this result?"), MarkingTranslator::marked("Trade-off"),
                                 MarkingTranslator::marked("Opposing meaningful metric changes were detected.")}));
}

// The block differs from the section here: an applicable set whose items have no text leaves just
// the title, with no sentence about missing evidence. A new block stays hidden until it gets such
// a set.
void TestHookbaitExplanationSection::blockKeepsItsTitleWithoutContent()
{
    WafterRecommendationExplanationBlock block;
    QVERIFY(block.isHidden());
    block.setExplanationResult(explanationSet(true, {explainItem(K::Goal, QStringLiteral("made_up"))}));
    QVERIFY(!block.isHidden());
    QCOMPARE(visibleTexts(&block), QStringList{"Why this change helps"});
    QCOMPARE(block.accessibleName(), QStringLiteral("Why this change helps"));
    QCOMPARE(block.accessibleDescription(), QStringLiteral("Why this change helps"));
}

void TestHookbaitExplanationSection::blockShowsCardsAndClears()
{
    WafterRecommendationExplanationBlock block;
    block.setExplanationResult(explanationSet(
        true, {explainItem(K::Goal, QStringLiteral("headline_recommendation_goal")),
               explainItem(K::PreviewDisclaimer, QStringLiteral("headline_preview_disclaimer"))}));
    QCOMPARE(cards(block).size(), 2);
    // The disclaimer headline begins with the words of its card title but says more, so both
    // remain. Only a headline equal to the title is dropped as a repeat.
    QCOMPARE(visibleTexts(&block),
             (QStringList{"Why this change helps", "Intended analytical goal",
                          "Intended analytical goal of this recommendation.", "Analytical preview only",
                          "Analytical preview only. No recipe changes were applied."}));
    // The set still contains an item with a valid headline, so it is the applicable flag alone
    // that empties the block. The accessible name has to go as well, or a hidden block would keep
    // describing old content.
    block.setExplanationResult(explanationSet(false, {explainItem(K::Goal, QStringLiteral("headline_tradeoff"))}));
    QVERIFY(block.isHidden());
    QVERIFY(cards(block).isEmpty());
    QVERIFY(block.accessibleName().isEmpty());
}

QTEST_MAIN(TestHookbaitExplanationSection)
#include "TestHookbaitExplanationSection.moc"
