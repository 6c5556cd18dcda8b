/*
 * Checks how wafter advice is turned into visible text, on three levels: the whole section, a path
 * card and a single recommendation card. The helpers at the top build advice with fixed values,
 * and the tests hand it to a widget and read the labels back through HookbaitCardProbe. Most
 * widgets are never shown, so visibility is judged by isHidden() or relative to the root widget.
 * Kinds, states and availabilities are plain integers here, and the expected texts show which
 * wording each number leads to.
 */
#include "ui/common/MarkingTranslator.h"
#include "ui/insights/BoilieToWafterAdvisorSection.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitExplanationSection.h"
#include "ui/insights/WafterDevelopmentPathCard.h"
#include "ui/insights/WafterDevelopmentRecommendationCard.h"
#include "ui/insights/WafterRecommendationExplanationBlock.h"

#include <QLabel>
#include <QLayout>
#include <QtTest>

using namespace HookbaitCardProbe;

// Lets a QVariant hold the struct, which the test data column and QFETCH in operationText() need.
// The macro has to stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(WafterFormulationOperation)

namespace {

// The integers select wording: kind picks the verb, a nonzero liquid switches from g/kg to ml/kg,
// and availability picks the note in brackets. operationText_data() has an example of each.
WafterFormulationOperation operation(int kind, const QString &name, double delta, int liquid, int availability)
{
    WafterFormulationOperation op;
    op.kind = kind;
    op.displayName = name;
    op.delta = delta;
    op.liquid = liquid;
    op.availability = availability;
    return op;
}

// The id is formed from the priority, so recommendations with different priorities in one path
// also differ in id, for example rec-0 and rec-1.
WafterDevelopmentRecommendation recommendation(int kind, int priority)
{
    WafterDevelopmentRecommendation r;
    r.recommendationId = QStringLiteral("rec-%1").arg(priority);
    r.targetKind = kind;
    r.priority = priority;
    r.goalId = QStringLiteral("goal_mechanical_balance");
    r.reasonIds = {QStringLiteral("reason_wafter_balance_gap"), QStringLiteral("reason_release_alignment")};
    r.operations = {operation(0, QStringLiteral("Cork dust"), 12.5, 0, 1),
                    operation(1, QStringLiteral("Semolina"), -8.0, 0, 0)};
    r.limitations = {QStringLiteral("not_measured_buoyancy_guarantee")};
    // The balanced pair goes from 1 to 2 and the HNV pair from 0 to 3, so a card that reads the
    // wrong pair shows a different text.
    r.baseline.balancedReadiness = 1;
    r.baseline.hnvReadiness = 0;
    // Chosen with two decimals so that rounding shows: 48.26 appears as 48.3 and 61.04 as 61.0.
    r.baseline.mechanicalScore100 = 48.26;
    r.baseline.biologicalScore100 = 50.0;
    r.projected.balancedReadiness = 2;
    r.projected.hnvReadiness = 3;
    r.projected.mechanicalScore100 = 61.04;
    r.projected.biologicalScore100 = 50.0;
    r.gateImproved = true;
    r.gatePassed = false;
    // Set by hand and not worked out from the operations above, so the tests cover only how these
    // flags are displayed.
    r.dryMassPreserved = true;
    r.liquidBasisPreserved = true;
    r.confidence01 = 0.64;
    return r;
}

// Gives the two paths different states: the balanced one has a recommendation to show, the HNV one
// is already aligned and has none.
BoilieToWafterAdvice advice(int availability, double confidence)
{
    BoilieToWafterAdvice a;
    a.applicable = true;
    a.availability = availability;
    a.confidence01 = confidence;
    a.balancedPath.targetKind = 0;
    a.balancedPath.currentReadiness = 1;
    a.balancedPath.projectedReadiness = 2;
    a.balancedPath.recommendations = {recommendation(0, 1)};
    a.hnvPath.targetKind = 1;
    a.hnvPath.currentReadiness = 3;
    a.hnvPath.projectedReadiness = 3;
    a.hnvPath.gatesCurrentlyPassed = true;
    a.hnvPath.gatesProjectedPassed = true;
    a.hnvPath.status = int(WafterDevelopmentPathStatus::AlreadyAligned);
    return a;
}

} // namespace

class TestBoilieToWafterAdvisorSection : public QObject
{
    Q_OBJECT

private slots:
    void refusedAdviceClears_data();
    void refusedAdviceClears();
    void availabilityLineAndBlockers();
    void pathShowsAtMostThreeCards();
    void emptyReasonAndExplanation_data();
    void emptyReasonAndExplanation();
    void recommendationCardTexts();
    void operationText_data();
    void operationText();
    void cardsStackBelow720_data();
    void cardsStackBelow720();
    void languageChangeRetranslates();
};

void TestBoilieToWafterAdvisorSection::refusedAdviceClears_data()
{
    QTest::addColumn<bool>("ran");
    QTest::addColumn<int>("availability");

    // The first column is copied into the applicable field. This row keeps that field true and is
    // refused for its availability of 3 alone, while the next has availability 0 and is refused
    // for the field alone.
    QTest::addRow("not applicable although it ran") << true << 3;
    QTest::addRow("did not run") << false << 0;
}

void TestBoilieToWafterAdvisorSection::refusedAdviceClears()
{
    QFETCH(bool, ran);
    QFETCH(int, availability);
    BoilieToWafterAdvisorSection section;
    // Valid advice comes first, so the checks below prove that the section went from shown to
    // cleared and was not merely hidden from the start.
    section.setAdvice(advice(0, 0.8));
    QVERIFY(!section.isHidden());
    QVERIFY(section.isEnabled());
    BoilieToWafterAdvice refused = advice(availability, 0.8);
    refused.applicable = ran;
    section.setAdvice(refused);
    QVERIFY(section.isHidden());
    QVERIFY(!section.isEnabled());
    QCOMPARE(section.focusPolicy(), Qt::NoFocus);
    QVERIFY(section.balancedCard()->isHidden());
    QVERIFY(section.hnvCard()->isHidden());
    // labelWithText() also finds hidden labels, so a null result means the old line was really
    // removed and not just put out of sight.
    QVERIFY(!labelWithText(&section, QStringLiteral("Availability: Available · Confidence: 80%")));
}

void TestBoilieToWafterAdvisorSection::availabilityLineAndBlockers()
{
    BoilieToWafterAdvisorSection section;
    // The confidence is shown as a whole percentage: 0.726 becomes 73%.
    BoilieToWafterAdvice a = advice(1, 0.726);
    // The first id has a sentence of its own. The second has none and falls back to the general
    // line, and both share one label, separated by a line break.
    a.limitations = {QStringLiteral("blocker_mechanical_viability"), QStringLiteral("blocker_other")};
    section.setAdvice(a);
    const QStringList texts = visibleTexts(&section);
    QCOMPARE(texts.mid(0, 3),
             (QStringList{"Wafter Development Advisor", "Availability: Confidence limited · Confidence: 73%",
                          "Critical blocker: mechanical viability must be improved first.\nAdditional analytical "
                          "limitation"}));
    QCOMPARE(texts.last(), QStringLiteral("Analytical preview only. No recipe changes were applied. Processing, "
                                          "drying and density affect real Wafter behavior."));
    QCOMPARE(section.accessibleName(), QStringLiteral("Wafter Development Advisor"));

    // The same section is used again, so a blocker line left over from the previous advice would
    // be caught.
    a.limitations.clear();
    section.setAdvice(a);
    QVERIFY(visibleLabelsStartingWith(&section, QStringLiteral("Critical blocker")).isEmpty());
}

void TestBoilieToWafterAdvisorSection::pathShowsAtMostThreeCards()
{
    WafterDevelopmentPath path;
    path.targetKind = 0;
    // Priorities 0 to 4 in list order. The first three are shown, so one critical and one medium
    // heading are expected, and the entries with priorities 3 and 4 are dropped.
    for (int i = 0; i < 5; ++i)
        path.recommendations << recommendation(0, i);
    WafterDevelopmentPathCard card(0);
    card.setPath(path);
    QCOMPARE(card.objectName(), QStringLiteral("wafterDevelopmentPathBalanced"));
    for (int i = 0; i < WafterDevelopmentPathCard::kShownRecommendations; ++i)
        QVERIFY(!card.recommendationCard(i)->isHidden());
    QCOMPARE(visibleLabelsStartingWith(&card, QStringLiteral("Critical priority")).size(), 1);
    QCOMPARE(visibleLabelsStartingWith(&card, QStringLiteral("Medium priority")).size(), 1);
    QVERIFY(visibleLabelsStartingWith(&card, QStringLiteral("Low priority")).isEmpty());
    // Five recommendations still leave three card widgets, shown or hidden, so the surplus entries
    // get no widget at all.
    QCOMPARE(card.findChildren<WafterDevelopmentRecommendationCard *>().size(), 3);

    // Going from five entries to one checks that cards filled earlier are hidden again when the
    // path gets shorter.
    path.recommendations = path.recommendations.mid(0, 1);
    card.setPath(path);
    QVERIFY(!card.recommendationCard(0)->isHidden());
    QVERIFY(card.recommendationCard(1)->isHidden());
    QVERIFY(card.recommendationCard(2)->isHidden());
}

void TestBoilieToWafterAdvisorSection::emptyReasonAndExplanation_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("withRecommendation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("explained");

    QTest::addRow("no safe improvement") << 2 << false << "No safe improvement found." << true;
    // Same status as the row above, but with a recommendation present both the reason and its
    // explanation disappear. An empty text means that none of the three known reasons may be
    // visible.
    QTest::addRow("reason with recommendations") << 2 << true << "" << false;
    QTest::addRow("already aligned") << 1 << false << "Already aligned — no unnecessary changes suggested." << true;
    QTest::addRow("mechanical blocker") << 5 << false << "Mechanical blocker must be resolved first." << true;
    QTest::addRow("no reason") << 0 << false << "" << false;
}

void TestBoilieToWafterAdvisorSection::emptyReasonAndExplanation()
{
    QFETCH(int, status);
    QFETCH(bool, withRecommendation);
    QFETCH(QString, text);
    QFETCH(bool, explained);
    WafterDevelopmentPath path;
    path.targetKind = 1;
    path.status = status;
    if (withRecommendation)
        path.recommendations << recommendation(1, 2);
    WafterDevelopmentPathCard card(1);
    card.setPath(path);
    const QStringList texts = visibleTexts(&card);
    QCOMPARE(texts.value(0), QStringLiteral("HNV development path"));
    // The path sets only its kind and status, so these lines show the defaults of the other
    // fields: readiness 0 reads as insufficient evidence and both gates as not passed.
    QCOMPARE(texts.value(1), QStringLiteral("Current readiness: Insufficient evidence\nBest projected readiness: "
                                            "Insufficient evidence\nMandatory gates currently passed: No\nMandatory "
                                            "gates projected passed: No"));
    // Tests presence and absence in one comparison: the expected sentence must be there and the
    // other two must not. With an empty text all three have to be missing.
    for (const QString &empty : {QStringLiteral("No safe improvement found."),
                                 QStringLiteral("Already aligned — no unnecessary changes suggested."),
                                 QStringLiteral("Mechanical blocker must be resolved first.")})
        QCOMPARE(texts.contains(empty), empty == text);
    QCOMPARE(!card.emptyExplanation()->isHidden(), explained);
    QCOMPARE(card.accessibleName(), QStringLiteral("HNV development path"));
}

void TestBoilieToWafterAdvisorSection::recommendationCardTexts()
{
    WafterDevelopmentRecommendationCard card;
    // A new card stays hidden until it receives a recommendation, and clear() has to bring it back
    // to that state.
    QVERIFY(card.isHidden());
    card.setRecommendation(recommendation(1, 1));
    QVERIFY(!card.isHidden());
    QVERIFY(card.isEnabled());
    const QStringList texts = visibleTexts(&card);
    // Each entry is one label, in widget order. The third joins the two reasons with a dot and
    // then puts each operation on its own line.
    QCOMPARE(texts.mid(0, 6),
             (QStringList{
                 "High priority recommendation", "Improve Wafter balance suitability",
                 "Wafter balance suitability is below the target band. · Soluble release is outside the preferred "
                 "alignment band.\nIncrease Cork dust by +12.5 g/kg (In inventory)\nReduce Semolina by -8.0 g/kg "
                 "(In recipe)",
                 // An HNV recommendation reads the HNV readiness.
                 "Current → projected readiness: Insufficient evidence → Aligned\nMechanical Performance: 48.3 → "
                 "61.0\nBiological Performance: 50.0 → 50.0\nMandatory gate improved: Yes\nMandatory gate passed: No",
                 "Dry mass preserved: Yes · Liquid basis preserved: Yes · Confidence: 64%",
                 "Not a measured buoyancy guarantee."}));
    auto *block = card.findChild<WafterRecommendationExplanationBlock *>();
    QVERIFY(block);
    QVERIFY(!block->isHidden());
    QVERIFY(texts.contains(QStringLiteral("Why this change helps")));
    // The description for assistive tools is a separate text that repeats the heading, goal and
    // score change, so it has to be kept in step with the labels.
    QVERIFY(card.accessibleDescription().startsWith(
        QStringLiteral("High priority recommendation. Improve Wafter balance suitability. Mechanical Performance "
                       "changes from 48.3 to 61.0. Why this change helps")));

    card.clear();
    QVERIFY(card.isHidden());
    QVERIFY(!card.isEnabled());
    // The explanation block is checked by itself because isHidden() reports a widget's own flag
    // and not that of its hidden parent.
    QVERIFY(block->isHidden());
}

void TestBoilieToWafterAdvisorSection::operationText_data()
{
    QTest::addColumn<WafterFormulationOperation>("op");
    QTest::addColumn<QString>("text");

    QTest::addRow("increase from inventory") << operation(0, "Cork dust", 12.5, 0, 1)
                                             << "Increase Cork dust by +12,5 g/kg (In inventory)";
    QTest::addRow("reduce keeps its own sign") << operation(1, "Semolina", -8.0, 0, 0)
                                               << "Reduce Semolina by -8,0 g/kg (In recipe)";
    // Availability 2 is the one that produces two notes, joined by a semicolon.
    QTest::addRow("catalog only names both") << operation(2, "Egg albumin", 20.0, 0, 2)
                                             << "Add Egg albumin by +20,0 g/kg (Available in catalog; Not currently in "
                                                "inventory)";
    // A delta of zero still gets a plus sign, and liquid 1 changes the unit to ml/kg.
    QTest::addRow("liquid in millilitres") << operation(3, "Fish hydrolysate", 0.0, 1, 3)
                                           << "Replace Fish hydrolysate by +0,0 ml/kg (Not currently in inventory)";
    // Kind 4 leaves out the name, the amount and the unit, even though a delta of 5.0 is given.
    // Only the availability note remains.
    QTest::addRow("review has no amount") << operation(4, "Flavour", 5.0, 1, 0)
                                          << "Review data — exact amount change withheld (In recipe)";
    // A kind outside the known range borrows the verb of kind 4 but keeps the name and amount,
    // unlike a real review.
    QTest::addRow("unknown action reads as review") << operation(9, "Flavour", 5.0, 0, 1)
                                                    << "Review Flavour by +5,0 g/kg (In inventory)";
}

void TestBoilieToWafterAdvisorSection::operationText()
{
    QFETCH(WafterFormulationOperation, op);
    QFETCH(QString, text);
    // The destructor restores the previous locale even when the comparison fails and returns
    // early, so later tests do not inherit the decimal comma.
    const GermanNumbers german;
    QCOMPARE(WafterDevelopmentRecommendationCard::operationText(op), text);
}

void TestBoilieToWafterAdvisorSection::cardsStackBelow720_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");

    // The two rows on either side of the limit fix it exactly: 720 already counts as wide.
    QTest::addRow("719 px stacks") << 719 << false;
    QTest::addRow("720 px side by side") << 720 << true;
    // Zero is an exception to the limit, since it lies below 720 and is still expected to be wide.
    QTest::addRow("width 0 counts as wide") << 0 << true;
}

void TestBoilieToWafterAdvisorSection::cardsStackBelow720()
{
    QFETCH(int, width);
    QFETCH(bool, wide);
    BoilieToWafterAdvisorSection section;
    section.setAdvice(advice(0, 0.9));
    // Starting narrow makes the wide rows a real change of layout instead of a check of the
    // initial state.
    section.resize(500, 400);
    QVERIFY(!section.isWideLayout());
    section.resize(width, 400);
    QCOMPARE(section.isWideLayout(), wide);
    // The cards survive every relayout.
    QCOMPARE(section.balancedCard()->parentWidget()->layout()->count(), 2);
}

void TestBoilieToWafterAdvisorSection::languageChangeRetranslates()
{
    BoilieToWafterAdvisorSection section;
    // The texts are set before any translator is installed, so marked texts can only appear if the
    // widgets rebuild them on the language change.
    section.setAdvice(advice(0, 0.5));
    MarkingTranslator sectionTranslator("BoilieToWafterAdvisorSection");
    sectionTranslator.install();
    MarkingTranslator pathTranslator("WafterDevelopmentPathCard");
    pathTranslator.install();
    MarkingTranslator cardTranslator("WafterDevelopmentRecommendationCard");
    cardTranslator.install();
    // Marking an empty string leaves just the mark, which then serves as a prefix for the expected
    // texts.
    const QString m = MarkingTranslator::marked(QString());
    const QStringList texts = visibleTexts(&section);
    QCOMPARE(texts.value(0), m + QStringLiteral("Wafter Development Advisor"));
    QVERIFY(texts.contains(m + QStringLiteral("Balanced development path")));
    // The mark is expected twice because the sentence and the word put into it are translated
    // separately.
    QVERIFY(texts.contains(m + QStringLiteral("%1 priority recommendation").arg(m + QStringLiteral("High"))));
}

QTEST_MAIN(TestBoilieToWafterAdvisorSection)
#include "TestBoilieToWafterAdvisorSection.moc"
