/*
 * Tests how the recipe coach turns analysis results into ranked opportunities. Small builders
 * create advice items, breakdown rows and system results; buildOpportunities gathers them, merges
 * those that belong together, weighs their evidence and sorts the list. The lower-level steps,
 * addSource, detectConflicts, classifyEvidence, setGainRange, rankScore and setGoal, are also
 * called directly. The last group covers applyControlledEvidence, which lays the statuses and
 * measured gains of a session over a built state and drops outdated ones when the evidence
 * fingerprint changes. Ids, reasons and texts are compared literally, so they act as a contract.
 */
#include "advisor/RecipeCoach.h"
#include "advisor/RecipeCoachOpportunities.h"
#include "advisor/RecipeCoachRanking.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "optimizer/OptimizationResult.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace RecipeCoach;

// Declaring the element type is enough for Qt to accept QList<RecipeCoachEvidenceSource> as a test
// column, which classification_data relies on.
Q_DECLARE_METATYPE(RecipeCoachEvidenceSource)

namespace {

using Class = RecipeCoachEvidenceClass;
using Conf = RecipeCoachConfidence;

// Stands for a value that could not be computed. It must never reach a gain range, because
// comparisons with NaN are false and would upset both limits and sorting.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// By default a source supports and does not contradict. The two flags are independent, so a
// contradicting source in these tests passes false and true explicitly.
RecipeCoachEvidenceSource source(const QString &name, Class cls, bool supports = true, bool contradicts = false,
                                 const QString &note = QString())
{
    RecipeCoachEvidenceSource s;
    s.name = name;
    s.evidenceClass = cls;
    s.supports = supports;
    s.contradicts = contradicts;
    s.note = note;
    return s;
}

// The domain is a plain number stored in category, and it decides which items the coach merges.
// Without an ingredient id the candidate fields stay empty. Tests that look at ingredient actions
// pass their own action number instead of the default 5.
RecipeImprovementItem adviceItem(const QString &rule, int domain, const QString &title, const QString &reason,
                                 const QString &ingredientId = QString(), int action = 5)
{
    RecipeImprovementItem item;
    item.ruleKey = rule;
    item.category = domain;
    item.title = title;
    item.reason = reason;
    item.candidateId = ingredientId;
    item.candidateName = ingredientId.isEmpty() ? QString() : ingredientId + QStringLiteral(" name");
    item.ingredientAction = action;
    item.confidence = 0.7;
    return item;
}

// The id alone decides the family of a row, for example "structure_weighted"; category merely
// repeats it.
PerformanceContribution row(const QString &id, double value)
{
    PerformanceContribution r;
    r.contributionId = id;
    r.category = id;
    r.contribution = value;
    return r;
}

// The default confidence of 0.8 lies well above the 0.3 limit tested in functionalSystems_data, so
// a system is not dropped for low confidence unless a test asks for it.
FunctionalSystemResult system(const QString &id, FunctionalSystemState state, double confidence = 0.8)
{
    FunctionalSystemResult r;
    r.systemId = id;
    r.state = state;
    r.confidence01 = confidence;
    return r;
}

// The valid flag is set here because a default insight counts as having no breakdown, as
// emptyAnalysis relies on.
RecipeCompositionInsight breakdownInsight(std::initializer_list<PerformanceContribution> rows)
{
    RecipeCompositionInsight insight;
    insight.performanceBreakdown.valid = true;
    for (const PerformanceContribution &r : rows)
        insight.performanceBreakdown.contributions.append(r);
    return insight;
}

// Returns a pointer into the state's own list, or null when the id is absent, which the tests also
// use to prove that an opportunity was dropped or merged. The pointer must not be kept across a
// call that sorts or changes the list.
const RecipeCoachOpportunity *findById(const RecipeCoachState &state, const QString &id)
{
    for (const RecipeCoachOpportunity &o : state.opportunities) {
        if (o.id == id)
            return &o;
    }
    return nullptr;
}

/** The ranking example: base 80, one breakdown source, Medium, gain 0.9..2.4. */
RecipeCoachOpportunity rankedExample()
{
    RecipeCoachOpportunity o = makeOpportunity(QStringLiteral("coach.bd.structure"),
                                               RecipeCoachDomain::StructureHardness, QStringLiteral("t"),
                                               QString(), QString());
    o.basePriority = 80;
    addSource(&o, source(QStringLiteral("PerformanceBreakdown"), Class::ExactPipelineAttribution));
    // Set by hand because classifyEvidence is not run for this example. Medium is also what a
    // single exact source earns there.
    o.confidence = Conf::Medium;
    // The range matches a net loss of 3 points, the case worked out in breakdownFamilies_data.
    setGainRange(&o, 0.9, 2.4, RecipeCoachGainKind::NumericalRange, QStringLiteral("performance_breakdown_delta"));
    return o;
}

} // namespace

class TestRecipeCoach : public QObject
{
    Q_OBJECT

private slots:
    // Numbers outside an enum must still give a usable id: source 12 falls back to
    // PerformanceBreakdown, domain 9 to StructureHardness, action -1 to NoDirectAction and status
    // 9 to NotInvestigated. The valid neighbours are tested beside them, so a shifted id table
    // would show up.
    void ids_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::addRow("source 0") << sourceId(RecipeCoachSource(0)) << "PerformanceBreakdown";
        QTest::addRow("source 12 out of range") << sourceId(RecipeCoachSource(12)) << "PerformanceBreakdown";
        QTest::addRow("source 7") << sourceId(RecipeCoachSource(7)) << "RecipeWarnings";
        QTest::addRow("domain 9 out of range") << domainId(RecipeCoachDomain(9)) << "StructureHardness";
        QTest::addRow("domain 8") << domainId(RecipeCoachDomain(8)) << "ProductionReadiness";
        QTest::addRow("action 8") << actionKindId(RecipeCoachActionKind(8)) << "NoDirectAction";
        QTest::addRow("action -1") << actionKindId(RecipeCoachActionKind(-1)) << "NoDirectAction";
        QTest::addRow("action 0") << actionKindId(RecipeCoachActionKind(0)) << "OpenPerformanceBreakdown";
        QTest::addRow("goal 0") << goalId(RecipeCoachGoal(0)) << "None";
        QTest::addRow("goal 6") << goalId(RecipeCoachGoal(6)) << "LongSessionBait";
        QTest::addRow("status 4") << statusId(RecipeCoachStatus(4)) << "Dismissed";
        QTest::addRow("status 9") << statusId(RecipeCoachStatus(9)) << "NotInvestigated";
        QTest::addRow("class 5") << evidenceClassId(Class(5)) << "ExactControlledResult";
        QTest::addRow("class 6") << evidenceClassId(Class(6)) << "Unknown";
        QTest::addRow("shown controlled") << sourceDisplayName("ControlledAnalysis") << "Controlled Analysis";
        QTest::addRow("shown explainability") << sourceDisplayName("Explainability") << "Recipe Explainability";
        // A source name that the coach does not know is shown unchanged rather than replaced or
        // left blank.
        QTest::addRow("shown unknown") << sourceDisplayName("Lab notes") << "Lab notes";
        QTest::addRow("label impact") << actionLabel(RecipeCoachActionKind::OpenControlledIngredientAnalysis)
                                      << "Analyze ingredient impact…";
        // An action kind without a label of its own gets the same text as having no direct action.
        QTest::addRow("label reference") << actionLabel(RecipeCoachActionKind::OpenReferenceProfiles)
                                         << "No direct action";
    }
    void ids()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // One opportunity goes through three stages: untouched, after a rejected range and after an
    // accepted one. Reusing it shows that a rejected range does not block a later valid one.
    void gainRangeAndTexts()
    {
        RecipeCoachOpportunity o;
        QCOMPARE(RecipeCoach::gainText(o), QStringLiteral("Expected effect not quantified"));
        QCOMPARE(statusText(o.status), QStringLiteral("Not investigated"));
        QCOMPARE(confidenceText(o.confidence), QStringLiteral("Unknown confidence"));

        // One NaN end is enough to reject the whole range. The opportunity is then marked as
        // unquantified instead of keeping the valid 5.0.
        setGainRange(&o, 5.0, kNaN, RecipeCoachGainKind::NumericalRange, QStringLiteral("x"));
        QVERIFY(!o.hasGain);
        QVERIFY(o.gainUnquantified);

        // The ends arrive in the wrong order and are swapped, so 5.0 and 2.0 become low 2.0 and
        // high 5.0. Later code can therefore rely on low not being above high.
        setGainRange(&o, 5.0, 2.0, RecipeCoachGainKind::NumericalRange, QStringLiteral("basis"));
        QVERIFY(o.gainCounts());
        QVN_COMPARE_NEAR(o.gainLow, 2.0, 1e-12);
        QVN_COMPARE_NEAR(o.gainHigh, 5.0, 1e-12);
        QCOMPARE(o.gainBasis, QStringLiteral("basis"));
    }

    // Kind 2 is a measured delta and kind 1 a numerical range. The single-number wording needs
    // both a measured kind and equal ends. A measured range from 1.2 to 3.0 is still worded as
    // expected, and an estimated range shows both ends even when they are equal.
    void gainTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("expected");
        QTest::addRow("measured equal") << 2 << 3.0 << 3.0 << "Measured benefit: 3.0 points";
        QTest::addRow("measured range") << 2 << 1.2 << 3.0 << "Expected benefit: 1.2–3.0 points";
        QTest::addRow("range equal") << 1 << 3.0 << 3.0 << "Expected benefit: 3.0–3.0 points";
    }
    void gainTexts()
    {
        QFETCH(int, kind);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, expected);
        RecipeCoachOpportunity o;
        setGainRange(&o, low, high, RecipeCoachGainKind(kind), QString());
        QCOMPARE(RecipeCoach::gainText(o), expected);
    }

    // The switch counts as on only for a number other than zero, so "yes" leaves it off. The
    // expected 2 lines come from the two logDiag calls below and have nothing to do with the value
    // "2".
    void diagnosticSwitch_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("lines");
        QTest::addRow("not a number") << QByteArray("yes") << 0;
        QTest::addRow("zero") << QByteArray("0") << 0;
        QTest::addRow("two") << QByteArray("2") << 2;
    }
    void diagnosticSwitch()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, lines);
        // The rows run in one process with different values, so logDiag has to follow the current
        // setting. A value remembered from the first row would keep the last one silent.
        // ScopedSwitch must stay alive while logDiag is called.
        const ScopedSwitch on("QVN_RECIPE_COACH_DIAG", value);
        LogCapture capture;
        logDiag(QStringLiteral("stage_a"), QStringLiteral("detail"));
        logDiag(QStringLiteral("stage_b"));
        const QStringList written = capture.linesContaining(QStringLiteral("[QVN_RECIPE_COACH_DIAG]"));
        QCOMPARE(written.size(), lines);
        if (lines > 0) {
            // A stage without detail is written without a trailing space, which the exact
            // comparison would reveal.
            QCOMPARE(written.at(0), QStringLiteral("[QVN_RECIPE_COACH_DIAG] stage_a detail"));
            QCOMPARE(written.at(1), QStringLiteral("[QVN_RECIPE_COACH_DIAG] stage_b"));
        }
    }

    // Confidence is given as a number: 1 is Low, 2 Medium and 3 High, with 0 for no evidence. The
    // rows move from none through single and agreeing sources to conflicts, and the reason string
    // tells apart cases that end at the same level.
    void classification_data()
    {
        QTest::addColumn<QList<RecipeCoachEvidenceSource>>("sources");
        QTest::addColumn<int>("confidence");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("conflict");

        const QString bd = QStringLiteral("PerformanceBreakdown");
        const QString fs = QStringLiteral("FunctionalSystems");
        QTest::addRow("no sources") << QList<RecipeCoachEvidenceSource>{} << 0 << "no_evidence" << false;
        QTest::addRow("advisor only") << QList{source("ImprovementAdvisor", Class::ValidatedAdvisorEvidence)} << 2
                                      << "validated_advisor" << false;
        QTest::addRow("breakdown plus systems")
            << QList{source(bd, Class::ExactPipelineAttribution), source(fs, Class::AnalyticalSystemEvidence)} << 3
            << "exact_attribution_plus_support" << false;
        QTest::addRow("breakdown alone") << QList{source(bd, Class::ExactPipelineAttribution)} << 2
                                         << "exact_attribution_single" << false;
        // Two entries from the same source are not independent proof. They count as one analytical
        // source and stay at 1, while two different analytical sources in the next row reach 2.
        QTest::addRow("two systems sources count once")
            << QList{source(fs, Class::AnalyticalSystemEvidence), source(fs, Class::AnalyticalSystemEvidence)} << 1
            << "single_analytical" << false;
        QTest::addRow("systems and amino agree")
            << QList{source(fs, Class::AnalyticalSystemEvidence), source("AminoIntelligence", Class::AnalyticalSystemEvidence)}
            << 2 << "multiple_analytical_agree" << false;
        // Exact evidence alone would give 2. The contradicting system pulls it down to 1 and sets
        // the conflict flag.
        QTest::addRow("breakdown against systems")
            << QList{source(bd, Class::ExactPipelineAttribution), source(fs, Class::AnalyticalSystemEvidence, false, true)}
            << 1 << "conflicting_evidence" << true;
        // A controlled result settles the question, so confidence returns to 2. The conflict flag
        // stays true, because the two other sources still disagree and the user should see that.
        QTest::addRow("controlled overrides conflict")
            << QList{source(bd, Class::ExactPipelineAttribution), source(fs, Class::AnalyticalSystemEvidence, false, true),
                     source("ControlledAnalysis", Class::ExactControlledResult)}
            << 2 << "controlled_overrides_conflict" << true;
        // A conflict needs two sides. With nothing in support there is nothing to contradict, so
        // the source is classified like any single analytical one.
        QTest::addRow("contradiction alone is no conflict")
            << QList{source(fs, Class::AnalyticalSystemEvidence, false, true)} << 1 << "single_analytical" << false;
        QTest::addRow("informational only") << QList{source("Explainability", Class::InformationalEvidence)} << 1
                                            << "informational_or_insufficient" << false;
    }
    void classification()
    {
        QFETCH(QList<RecipeCoachEvidenceSource>, sources);
        QFETCH(int, confidence);
        QFETCH(QString, reason);
        QFETCH(bool, conflict);
        RecipeCoachOpportunity o;
        // The sources have to be in place before detectConflicts runs, as it compares them with
        // one another. The classification follows last, so that it sees the finished conflict
        // state.
        for (const RecipeCoachEvidenceSource &s : std::as_const(sources))
            addSource(&o, s);
        detectConflicts(&o);
        QCOMPARE(o.hasConflict, conflict);
        const RecipeCoachClassification c = classifyEvidence(o);
        QCOMPARE(int(c.confidence), confidence);
        QCOMPARE(c.reason, reason);
        if (conflict) {
            // The names are not in insertion order, since PerformanceBreakdown was added first. In
            // the row with a controlled result, ControlledAnalysis is not listed among the
            // disagreeing sources.
            QCOMPARE(o.conflictSources,
                     QStringList({QStringLiteral("FunctionalSystems"), QStringLiteral("PerformanceBreakdown")}));
            QCOMPARE(o.conflictNote, QStringLiteral("Evidence sources disagree on this opportunity."));
        }
    }

    // Two orders are kept side by side. sources is sorted, with FunctionalSystems before
    // PerformanceBreakdown and the analytical entry before the informational one, while
    // sourceNames keeps each name once in the order of arrival.
    void sourcesStaySorted()
    {
        RecipeCoachOpportunity o;
        addSource(&o, source("PerformanceBreakdown", Class::ExactPipelineAttribution));
        addSource(&o, source("FunctionalSystems", Class::InformationalEvidence, true, false, "weak"));
        addSource(&o, source("FunctionalSystems", Class::AnalyticalSystemEvidence, true, false, "strong"));
        QCOMPARE(o.sourceNames, QStringList({"PerformanceBreakdown", "FunctionalSystems"}));
        QCOMPARE(o.sources.at(0).note, QStringLiteral("strong"));
        QCOMPARE(o.sources.at(1).note, QStringLiteral("weak"));
        QCOMPARE(o.sources.at(2).name, QStringLiteral("PerformanceBreakdown"));
        QCOMPARE(int(strongestEvidenceClass(o)), int(Class::ExactPipelineAttribution));
        // All three entries support, but two of them share a name, so the count of supporting
        // sources is 2. This is the count by which repeated evidence is kept from raising
        // confidence.
        QCOMPARE(supportingSourceCount(o), 2);
    }

    // The general score of 170 holds the base of 80 and a gain term of 7, leaving 83 for the other
    // terms. The example lies in the structure domain, so the hard hookbait goal adds 50 (220) and
    // maximum attraction takes away 20 (150).
    void rankScores_data()
    {
        QTest::addColumn<int>("goal");
        QTest::addColumn<double>("gainHigh");
        QTest::addColumn<int>("expected");
        QTest::addRow("general") << 0 << 2.4 << 170;
        QTest::addRow("hard hookbait") << 2 << 2.4 << 220;
        QTest::addRow("maximum attraction") << 1 << 2.4 << 150;
        QTest::addRow("gain 35 capped at 20") << 0 << 35.0 << 188;   // gain term 25 instead of 7
    }
    void rankScores()
    {
        QFETCH(int, goal);
        QFETCH(double, gainHigh);
        QFETCH(int, expected);
        RecipeCoachOpportunity o = rankedExample();
        // Only the upper end changes between the rows, so the difference between 170 and 188 comes
        // from the gain term alone: 170 - 7 + 25 = 188.
        o.gainHigh = gainHigh;
        QCOMPARE(rankScore(o, RecipeCoachGoal(goal)), expected);
    }

    // The opportunities carry no sources and no gain, so without a goal their order is settled by
    // id. They are added in a different order from the expected one, which shows that setGoal
    // really sorts.
    void rankingOrderAndTags()
    {
        RecipeCoachState state;
        const auto add = [&state](const QString &id, RecipeCoachDomain domain) {
            RecipeCoachOpportunity o = makeOpportunity(id, domain, id, QString(), QString());
            state.opportunities.append(o);
        };
        add(QStringLiteral("coach.fs.attraction"), RecipeCoachDomain::Attraction);
        add(QStringLiteral("coach.bd.amino"), RecipeCoachDomain::AminoNutrition);
        add(QStringLiteral("coach.bd.structure"), RecipeCoachDomain::StructureHardness);
        add(QStringLiteral("Zeta"), RecipeCoachDomain::Cost);
        add(QStringLiteral("alpha"), RecipeCoachDomain::Cost);

        setGoal(&state, RecipeCoachGoal::None);
        QStringList order;
        for (const RecipeCoachOpportunity &o : std::as_const(state.opportunities))
            order << o.id;
        // Ids are compared with case, so "Zeta" comes before "alpha": capital letters have lower
        // character codes. This gives a fixed order that does not depend on the locale.
        QCOMPARE(order, QStringList({"Zeta", "alpha", "coach.bd.amino", "coach.bd.structure", "coach.fs.attraction"}));

        // The goal lifts the attraction entry from last place to first. The amino entry gets the
        // tag as well, although it is not the top one, and the structure entry gets none.
        setGoal(&state, RecipeCoachGoal::MaximumAttraction);
        QCOMPARE(state.opportunities.at(0).id, QStringLiteral("coach.fs.attraction"));
        QCOMPARE(findById(state, "coach.bd.amino")->goalTags, QStringList({"MaximumAttraction"}));
        QVERIFY(findById(state, "coach.bd.structure")->goalTags.isEmpty());

        // Returning to no goal restores the old order, but the attraction entry still carries its
        // tag. A tag tells which goal an entry serves, not which goal is active.
        setGoal(&state, RecipeCoachGoal::None);
        QCOMPARE(findById(state, "coach.fs.attraction")->goalTags, QStringList({"MaximumAttraction"}));
        QCOMPARE(state.opportunities.at(0).id, QStringLiteral("Zeta"));
    }

    // Four advice items become three opportunities. The first two are joined, with the first one
    // giving the id, title and note. The two egg rules have the same domain number but keep
    // separate entries, so an equal domain alone does not force a merge.
    void adviceMerging()
    {
        RecipeCompositionInsight insight;
        insight.improvementAdvice.items = {
            adviceItem("improve.low_binding", 0, "Improve binding", "Binding is low", "egg_albumen", 0),
            adviceItem("improve.too_hard", 0, "Soften", "Too hard", "wheat_gluten", 1),
            adviceItem("improve.egg_high", 0, "Fewer eggs", "Egg share high"),
            adviceItem("improve.egg_mixed_system", 0, "One egg system", "Mixed egg system"),
        };
        // A rule order as high as 999 must not push the priority to zero or below; the merged
        // entry ends at 1.
        insight.improvementAdvice.items[0].ruleOrder = 999;
        // The amount comes from a different field for each item. The change of 20 g becomes an
        // "Add" action, while the suggested amount of 35 g becomes a "Quantity" action.
        insight.improvementAdvice.items[0].amountDelta = 20.0;
        insight.improvementAdvice.items[1].suggestedAmount = 35.0;
        const RecipeCoachState state = buildOpportunities(insight, RecipeCoachGoal::None);
        QVERIFY(state.valid);
        QCOMPARE(state.opportunities.size(), 3);

        const RecipeCoachOpportunity *merged = findById(state, "improve.low_binding");
        QVERIFY(merged);
        QVERIFY(!findById(state, "improve.too_hard"));
        QCOMPARE(merged->title, QStringLiteral("Improve binding"));
        // Both items come from the improvement advisor, so merging them must not look like two
        // sources. The note of the second item is not kept, and confidence stays at the Medium of
        // a single advisor.
        QCOMPARE(merged->sources.size(), 1);
        QCOMPARE(merged->sources.at(0).note, QStringLiteral("Binding is low"));
        QCOMPARE(merged->whyNow, QStringLiteral("Binding is low"));
        QCOMPARE(merged->basePriority, 1);
        // One action opens the advice and is not repeated for the second item. After it comes one
        // ingredient action per merged item, in the order of the items.
        QCOMPARE(merged->actions.size(), 3);
        QCOMPARE(merged->actions.at(0).kind, RecipeCoachActionKind::OpenRecipeImprovementAdvice);
        QCOMPARE(merged->actions.at(1).mode, QStringLiteral("Add"));
        QVN_COMPARE_NEAR(merged->actions.at(1).amount, 20.0, 1e-12);
        QCOMPARE(merged->actions.at(2).mode, QStringLiteral("Quantity"));
        QVN_COMPARE_NEAR(merged->actions.at(2).amount, 35.0, 1e-12);
        QCOMPARE(merged->confidence, Conf::Medium);
        QCOMPARE(merged->evidenceReason, QStringLiteral("validated_advisor"));

        QVERIFY(findById(state, "improve.egg_high"));
        QVERIFY(findById(state, "improve.egg_mixed_system"));
    }

    // Structure and binding rows form one family and are added up. A sum of -4 + 1 = -3 gives a
    // gain from 0.9 to 2.4, which is 0.3 and 0.8 times the loss. With -2 + 3 = 1 the family is not
    // a net loss, so no gain is claimed, but the negative structure row still yields an
    // opportunity.
    void breakdownFamilies_data()
    {
        QTest::addColumn<double>("structure");
        QTest::addColumn<double>("binding");
        QTest::addColumn<double>("sourceValue");
        QTest::addColumn<bool>("hasGain");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addRow("net loss") << -4.0 << 1.0 << -3.0 << true << 0.9 << 2.4;
        QTest::addRow("net gain") << -2.0 << 3.0 << 1.0 << false << 0.0 << 0.0;
    }
    void breakdownFamilies()
    {
        QFETCH(double, structure);
        QFETCH(double, binding);
        QFETCH(double, sourceValue);
        QFETCH(bool, hasGain);
        QFETCH(double, low);
        QFETCH(double, high);
        // The positive attraction row must not create an opportunity of its own, which the
        // expected size of 1 confirms.
        const RecipeCompositionInsight insight = breakdownInsight(
            {row("structure_weighted", structure), row("binding_weighted", binding), row("attraction_weighted", 2.0)});
        const RecipeCoachState state = buildOpportunities(insight, RecipeCoachGoal::None);
        QCOMPARE(state.opportunities.size(), 1);
        const RecipeCoachOpportunity &o = state.opportunities.at(0);
        QCOMPARE(o.id, QStringLiteral("coach.bd.structure"));
        QCOMPARE(o.sources.size(), 1);
        QVN_COMPARE_NEAR(o.sources.at(0).value, sourceValue, 1e-12);
        QCOMPARE(o.gainCounts(), hasGain);
        // With a single opportunity the state's flag is simply the opposite of that opportunity's
        // gain, and the total equals its upper end.
        QCOMPARE(state.noQuantifiedGain, !hasGain);
        if (hasGain) {
            QCOMPARE(o.gainKind, RecipeCoachGainKind::NumericalRange);
            QVN_COMPARE_NEAR(o.gainLow, low, 1e-9);
            QVN_COMPARE_NEAR(o.gainHigh, high, 1e-9);
            QVN_COMPARE_NEAR(state.gainHighTotal, high, 1e-9);
        }
        QCOMPARE(o.actions.size(), 1);
        QCOMPARE(o.actions.at(0).kind, RecipeCoachActionKind::OpenPerformanceBreakdown);
    }

    // Advice and breakdown describe the same structure problem and become one entry. The advice id
    // survives, so a status stored under that id still finds its opportunity.
    void adviceAndBreakdownMergeUnderDomain()
    {
        RecipeCompositionInsight insight = breakdownInsight({row("structure_weighted", -4.0)});
        insight.improvementAdvice.items = {adviceItem("improve.low_binding", 0, "Improve binding", "Binding is low")};
        const RecipeCoachState state = buildOpportunities(insight, RecipeCoachGoal::None);
        QCOMPARE(state.opportunities.size(), 1);
        const RecipeCoachOpportunity &o = state.opportunities.at(0);
        QCOMPARE(o.id, QStringLiteral("improve.low_binding"));
        QCOMPARE(o.sourceNames, QStringList({"ImprovementAdvisor", "PerformanceBreakdown"}));
        // The advisor alone or the breakdown alone would give Medium. Together they form an exact
        // source with support and reach High.
        QCOMPARE(o.confidence, Conf::High);
        QCOMPARE(o.evidenceReason, QStringLiteral("exact_attribution_plus_support"));
        // The strongest supporting source's note explains the opportunity.
        QCOMPARE(o.whyNow, QStringLiteral("A negative exact score-stage contribution reduces Recipe Performance."));
        // The advice item brings no gain, so the range must come from the breakdown and survive
        // the merge.
        QVERIFY(o.gainCounts());
    }

    // The limit of 0.3 is inclusive: 0.3 passes and 0.29 is dropped, even though Limited is a
    // valid finding. State 6, not evaluable, gives an ".insufficient" entry instead of a real
    // problem, and state 7, not applicable, gives nothing. An empty expectedId means that no
    // opportunity may appear.
    void functionalSystems_data()
    {
        QTest::addColumn<QString>("systemId");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<int>("expectedConfidence");
        QTest::addRow("preservation developing at 0.3") << "Preservation" << 2 << 0.3 << "coach.fs.preservation" << 1;
        QTest::addRow("structure limited at 0.29") << "Structure" << 3 << 0.29 << "" << 0;
        QTest::addRow("attraction conflicted") << "Attraction" << 5 << 0.8 << "coach.fs.attraction" << 1;
        QTest::addRow("nutrition not evaluable")
            << "Nutrition" << 6 << 0.8 << "coach.fs.nutrition.insufficient" << 1;
        QTest::addRow("leakage not applicable") << "LeakageRelease" << 7 << 0.8 << "" << 0;
    }
    void functionalSystems()
    {
        QFETCH(QString, systemId);
        QFETCH(int, state);
        QFETCH(double, confidence);
        QFETCH(QString, expectedId);
        QFETCH(int, expectedConfidence);
        RecipeCompositionInsight insight;
        insight.functionalSystems.systems = {system(systemId, FunctionalSystemState(state), confidence)};
        const RecipeCoachState built = buildOpportunities(insight, RecipeCoachGoal::None);
        if (expectedId.isEmpty()) {
            QVERIFY(built.opportunities.isEmpty());
            return;
        }
        QCOMPARE(built.opportunities.size(), 1);
        const RecipeCoachOpportunity &o = built.opportunities.at(0);
        QCOMPARE(o.id, expectedId);
        QCOMPARE(int(o.confidence), expectedConfidence);
        // An entry about missing data must not compete with real findings, so it is marked as
        // informational and gets the low base priority of 10.
        if (expectedId.endsWith(QLatin1String(".insufficient"))) {
            QVERIFY(o.informationalOnly);
            QCOMPARE(o.evidenceReason, QStringLiteral("informational_or_insufficient"));
            QCOMPARE(o.basePriority, 10);
        }
    }

    // Two systems that cannot be evaluated give one informational entry, not two. Its id comes
    // from the first of them, Structure.
    void allNotEvaluableIsInformational()
    {
        RecipeCompositionInsight insight;
        insight.functionalSystems.systems = {system("Structure", FunctionalSystemState::NotEvaluable),
                                             system("Binding", FunctionalSystemState::NotEvaluable)};
        const RecipeCoachState state = buildOpportunities(insight, RecipeCoachGoal::None);
        QCOMPARE(state.opportunities.size(), 1);
        const RecipeCoachOpportunity &o = state.opportunities.at(0);
        QCOMPARE(o.id, QStringLiteral("coach.fs.structure.insufficient"));
        QCOMPARE(o.confidence, Conf::Low);
        QCOMPARE(o.evidenceReason, QStringLiteral("informational_or_insufficient"));
        QCOMPARE(o.actions.size(), 2);
    }

    // The same preservation problem is fed in through the breakdown, the functional systems and
    // the advice. With preservation support in the recipe it has to vanish from all three,
    // otherwise the coach would recommend something already present.
    void shelfStabilizedDropsPreservation()
    {
        RecipeCompositionInsight insight = breakdownInsight({row("preservation_weighted", -2.0)});
        insight.hasPreservationSupport = true;
        insight.functionalSystems.systems = {system("Preservation", FunctionalSystemState::Limited),
                                             system("Preservation", FunctionalSystemState::NotEvaluable)};
        insight.improvementAdvice.items = {adviceItem("improve.shelf_support", 4, "Shelf", "Needs support"),
                                           adviceItem("improve.salt_level", 4, "Salt", "Salt")};
        const RecipeCoachState stabilized = buildOpportunities(insight, RecipeCoachGoal::None);
        QVERIFY(!findById(stabilized, "coach.bd.preservation"));
        QVERIFY(!findById(stabilized, "coach.fs.preservation"));
        QVERIFY(!findById(stabilized, "improve.shelf_support"));
        QVERIFY(!findById(stabilized, "improve.salt_level"));

        // Switching the flag off with otherwise equal input brings the shelf advice back. This
        // proves that the flag removed it earlier and not some other property of the items.
        insight.hasPreservationSupport = false;
        const RecipeCoachState open = buildOpportunities(insight, RecipeCoachGoal::None);
        QVERIFY(findById(open, "improve.shelf_support"));
    }

    // The breakdown reports a structure loss, while a score of 60 says that the structure is good
    // enough, and that is the conflict. At 54 there is none. When score and release evidence both
    // object, the note based on the release evidence is used.
    void structureConflict_data()
    {
        QTest::addColumn<double>("structureScore");
        QTest::addColumn<bool>("releaseSound");
        QTest::addColumn<bool>("conflict");
        QTest::addColumn<QString>("note");
        QTest::addRow("score 60") << 60.0 << false << true
                                  << "Structure score already supports this wafter/popup; binding-metric advice should "
                                     "not be read as rapid softening.";
        QTest::addRow("release evidence wins") << 60.0 << true << true
                                               << "Hookbait Release Evidence shows very low structural breakdown risk "
                                                  "and strong retention, which conflicts with rapid-softening structure "
                                                  "advice.";
        QTest::addRow("score 54 not sound") << 54.0 << false << false << "";
    }
    void structureConflict()
    {
        QFETCH(double, structureScore);
        QFETCH(bool, releaseSound);
        QFETCH(bool, conflict);
        QFETCH(QString, note);
        RecipeCompositionInsight insight = breakdownInsight({row("structure_weighted", -4.0)});
        insight.structureScore = structureScore;
        if (releaseSound) {
            // A breakdown risk of 0.05 and a retention of 0.5 count as sound here. The evaluated
            // flag is set too, because the values describe an evaluation that has taken place.
            HookbaitReleaseEvidence release;
            release.evaluated = true;
            release.structuralBreakdownRisk01 = 0.05;
            release.structuralRetentionEvidence01 = 0.5;
            insight.hookbaitReleaseEvidence = release;
        }
        const RecipeCoachState state = buildOpportunities(insight, RecipeCoachGoal::None);
        QCOMPARE(state.opportunities.size(), 1);
        const RecipeCoachOpportunity &o = state.opportunities.at(0);
        QCOMPARE(o.hasConflict, conflict);
        if (!conflict)
            return;
        // The conflict sentence is appended to the existing reason after a space, so the reason
        // itself remains readable. Confidence drops from the Medium of a single exact source to
        // Low.
        QVERIFY2(o.whyNow.endsWith(QLatin1String(" Evidence sources disagree on this opportunity.")), qPrintable(o.whyNow));
        QCOMPARE(o.confidence, Conf::Low);
        // The insight contains no system results at all. The coach adds the objection itself under
        // the name FunctionalSystems, so it has to be searched for among the sources. The check
        // against cend comes before the first access.
        const auto fs = std::find_if(o.sources.cbegin(), o.sources.cend(),
                                     [](const RecipeCoachEvidenceSource &s) { return s.name == "FunctionalSystems"; });
        QVERIFY(fs != o.sources.cend());
        QCOMPARE(fs->note, note);
        QVERIFY(fs->contradicts);
    }

    // Two kinds of evidence without a shared domain stay separate: the limiting amino group gets
    // its fixed id and priority 72, and the warning statement gets priority 70.
    void aminoAndExplainability()
    {
        RecipeCompositionInsight insight;
        insight.aminoLimiting.valid = true;
        insight.aminoLimiting.limitingGroups.append(LimitingAminoGroup{QStringLiteral("Lysine"), 0.8, 20.0, QString()});
        RecipeExplainabilityStatement st;
        st.statementType = RecipeExplainabilityStatementType::Recommendation;
        st.severity = RecipeExplainabilitySeverity::Warning;
        st.title = QStringLiteral("Raise the soluble fraction for faster leakage in cold water");
        // The related system decides the domain, so LeakageRelease leads to LeakageSolubility
        // without any reading of the title.
        st.relatedSystemIds = {QStringLiteral("LeakageRelease")};
        insight.explainabilityReport.statements = {st};
        // The copy differs from the warning in severity and id only. As two opportunities are
        // expected in total, its Info severity must be what keeps it out.
        RecipeExplainabilityStatement info = st;
        info.severity = RecipeExplainabilitySeverity::Info;
        info.statementId = QStringLiteral("ignored");
        insight.explainabilityReport.statements.append(info);

        const RecipeCoachState state = buildOpportunities(insight, RecipeCoachGoal::None);
        QCOMPARE(state.opportunities.size(), 2);
        const RecipeCoachOpportunity *amino = findById(state, "coach.amino.limiting");
        QVERIFY(amino);
        QCOMPARE(amino->basePriority, 72);
        QCOMPARE(amino->actions.at(0).kind, RecipeCoachActionKind::OpenAminoIntelligence);
        // The statement has no id, so the first 24 characters of its title, "Raise the soluble
        // fracti", take its place. The summary still holds the full title.
        const RecipeCoachOpportunity *explain = findById(state, "coach.explain." + st.title.left(24));
        QVERIFY(explain);
        QCOMPARE(explain->domain, RecipeCoachDomain::LeakageSolubility);
        QCOMPARE(explain->basePriority, 70);
        QCOMPARE(explain->summary, st.title);
    }

    // The upper end of the gain is the suggestion's own impact of 4.0, not the total score change
    // of 2.0. The gain counts as a measured delta although it has a width, and the 30 g go into
    // the controlled analysis action unchanged.
    void optimizerPreview()
    {
        OptimizationResult preview;
        preview.hasCandidate = true;
        preview.scoreDelta = 2.0;
        OptimizationSuggestion s;
        s.action = QStringLiteral("add");
        s.ingredientName = QStringLiteral("tiger_nut_flour");
        s.grams = 30.0;
        s.goal = QStringLiteral("More attraction");
        s.scoreImpact = 4.0;
        preview.suggestions = {s};
        const RecipeCoachState state = buildOpportunities(RecipeCompositionInsight(), RecipeCoachGoal::None, &preview);
        QCOMPARE(state.opportunities.size(), 1);
        const RecipeCoachOpportunity &o = state.opportunities.at(0);
        QCOMPARE(o.id, QStringLiteral("coach.opt.tiger_nut_flour"));
        QCOMPARE(o.gainKind, RecipeCoachGainKind::MeasuredDelta);
        QVN_COMPARE_NEAR(o.gainLow, 1.2, 1e-9);
        QVN_COMPARE_NEAR(o.gainHigh, 4.0, 1e-9);
        QCOMPARE(o.actions.size(), 2);
        QCOMPARE(o.actions.at(1).kind, RecipeCoachActionKind::OpenControlledIngredientAnalysis);
        QCOMPARE(o.actions.at(1).mode, QStringLiteral("Add"));
        QVN_COMPARE_NEAR(o.actions.at(1).amount, 30.0, 1e-12);

        // The suggestion is still there, but a total improvement of 0.5 is too small to be
        // offered, so the list stays empty.
        preview.scoreDelta = 0.5;
        QVERIFY(buildOpportunities(RecipeCompositionInsight(), RecipeCoachGoal::None, &preview).opportunities.isEmpty());
    }

    // No evidence is a valid result and not an error. The state is marked valid, the totals are
    // zero, the goal is kept and a fingerprint of full length exists, so a later change can still
    // be noticed.
    void emptyAnalysis()
    {
        const RecipeCoachState state = buildOpportunities(RecipeCompositionInsight(), RecipeCoachGoal::WinterBait);
        QVERIFY(state.valid);
        QVERIFY(state.opportunities.isEmpty());
        QVERIFY(state.noQuantifiedGain);
        QCOMPARE(state.gainLowTotal, 0.0);
        QCOMPARE(state.gainHighTotal, 0.0);
        QCOMPARE(state.goal, RecipeCoachGoal::WinterBait);
        QCOMPARE(state.evidenceFingerprint.size(), 40);
    }

    // Values enter the fingerprint rounded to four decimals. -1.23441 and -1.23444 both become
    // -1.2344 and match, while -1.23446 becomes -1.2345 and differs. Tiny numerical noise
    // therefore does not reset a session.
    void fingerprint_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("same");
        QTest::addRow("fifth decimal hidden") << -1.23441 << -1.23444 << true;
        QTest::addRow("rounds apart") << -1.23444 << -1.23446 << false;
    }
    void fingerprint()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, same);
        const QString fa = evidenceFingerprint(breakdownInsight({row("structure_weighted", a)}));
        const QString fb = evidenceFingerprint(breakdownInsight({row("structure_weighted", b)}));
        QCOMPARE(fa == fb, same);
    }

    // The two fingerprints differ, so the evidence has changed since the session was last used.
    // Each id stands for one rule about what may survive that.
    void sessionAfterFingerprintChange()
    {
        RecipeCoachState state;
        state.evidenceFingerprint = QStringLiteral("new-fingerprint-0000");
        for (const char *id : {"a.previewed", "b.dismissed", "c.applied", "d.applied_unrecorded"})
            state.opportunities.append(makeOpportunity(id, RecipeCoachDomain::Attraction, id, QString(), QString()));

        RecipeCoachSession session;
        session.lastFingerprint = QStringLiteral("old-fingerprint-0000");
        // Of five statuses two remain. Previewed is dropped because it refers to the old evidence,
        // Dismissed is a user decision and stays, and Applied stays only when appliedIds confirms
        // it. The entry "gone" is removed despite being dismissed, since no opportunity has that
        // id any more.
        session.statusById = {{"a.previewed", RecipeCoachStatus::Previewed},
                              {"b.dismissed", RecipeCoachStatus::Dismissed},
                              {"c.applied", RecipeCoachStatus::Applied},
                              {"d.applied_unrecorded", RecipeCoachStatus::Applied},
                              {"gone", RecipeCoachStatus::Dismissed}};
        session.appliedIds = {QStringLiteral("c.applied")};
        // Gains follow the same clean-up: the one for the vanished id is deleted, the one for an
        // existing id is kept.
        session.measuredGainById = {{"gone", 3.0}, {"b.dismissed", 1.0}};

        // The invalidation is reported through the diagnostic log, which is silent unless the
        // switch is on.
        const ScopedSwitch on("QVN_RECIPE_COACH_DIAG", "1");
        LogCapture capture;
        applyControlledEvidence(&state, &session);
        QCOMPARE(capture.linesContaining("evidence_fingerprint_invalidation").size(), 1);
        // The log shortens both fingerprints to their first 12 characters, so
        // "old-fingerprint-0000" appears as "old-fingerpr".
        QVERIFY(capture.linesContaining("old=old-fingerpr new=new-fingerpr").size() == 1);

        QCOMPARE(session.lastFingerprint, state.evidenceFingerprint);
        QCOMPARE(session.statusById.size(), 2);
        QCOMPARE(session.statusById.value("b.dismissed"), RecipeCoachStatus::Dismissed);
        QCOMPARE(session.statusById.value("c.applied"), RecipeCoachStatus::Applied);
        QVERIFY(!session.measuredGainById.contains("gone"));
        QVERIFY(session.measuredGainById.contains("b.dismissed"));
        QCOMPARE(session.appliedIds.size(), 1);
        // The cleaned session is also written onto the opportunities. Those whose status was
        // dropped return to NotInvestigated.
        QCOMPARE(findById(state, "a.previewed")->status, RecipeCoachStatus::NotInvestigated);
        QCOMPARE(findById(state, "b.dismissed")->status, RecipeCoachStatus::Dismissed);
        QCOMPARE(findById(state, "c.applied")->status, RecipeCoachStatus::Applied);
        QCOMPARE(findById(state, "d.applied_unrecorded")->status, RecipeCoachStatus::NotInvestigated);
    }

    // An empty lastFingerprint means that the session has not been used yet and does not count as
    // changed evidence. The Previewed status therefore survives, and the current fingerprint is
    // stored for the next comparison.
    void firstApplicationKeepsStatuses()
    {
        RecipeCoachState state;
        state.evidenceFingerprint = QStringLiteral("fp");
        state.opportunities.append(makeOpportunity("x", RecipeCoachDomain::Attraction, "x", QString(), QString()));
        RecipeCoachSession session;
        session.statusById = {{"x", RecipeCoachStatus::Previewed}};
        applyControlledEvidence(&state, &session);
        QCOMPARE(state.opportunities.at(0).status, RecipeCoachStatus::Previewed);
        QCOMPARE(session.lastFingerprint, QStringLiteral("fp"));
        // Either argument may be null, in which case the call must return without touching the
        // other one.
        applyControlledEvidence(&state, nullptr);
        applyControlledEvidence(nullptr, &session);
    }

    // Only a finite gain above zero is accepted. Zero, negative and NaN values leave the
    // opportunity without a gain, so a failed or harmful trial is never shown as a benefit.
    void measuredGain_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<bool>("taken");
        QTest::addRow("zero") << 0.0 << false;
        QTest::addRow("negative") << -1.0 << false;
        QTest::addRow("nan") << kNaN << false;
        QTest::addRow("four and a half") << 4.5 << true;
    }
    void measuredGain()
    {
        QFETCH(double, gain);
        QFETCH(bool, taken);
        RecipeCoachState state;
        state.evidenceFingerprint = QStringLiteral("fp");
        RecipeCoachOpportunity o = makeOpportunity("coach.bd.amino", RecipeCoachDomain::AminoNutrition, "t", QString(), QString());
        // Starting from one exact source, which alone gives Medium, makes the rise to High below
        // attributable to the controlled result.
        addSource(&o, source("PerformanceBreakdown", Class::ExactPipelineAttribution));
        state.opportunities.append(o);
        RecipeCoachSession session;
        session.measuredGainById.insert("coach.bd.amino", gain);

        applyControlledEvidence(&state, &session);
        const RecipeCoachOpportunity &after = state.opportunities.at(0);
        QCOMPARE(after.gainCounts(), taken);
        if (!taken)
            return;
        // The measured value fills both ends of the range, 4.5 and 4.5, so the text shows a single
        // number and calls it measured.
        QCOMPARE(RecipeCoach::gainText(after), QStringLiteral("Measured benefit: 4.5 points"));
        QCOMPARE(after.confidence, Conf::High);
        QCOMPARE(after.evidenceReason, QStringLiteral("exact_controlled_result"));
        QCOMPARE(after.gainBasis, QStringLiteral("controlled_analysis"));

        // Applying the session again adds another ControlledAnalysis entry, giving 1 + 1 + 1 = 3
        // sources. The names and the supporting count stay at two, so repeated calls cannot
        // inflate the evidence.
        applyControlledEvidence(&state, &session);
        const RecipeCoachOpportunity &twice = state.opportunities.at(0);
        QCOMPARE(twice.sources.size(), 3);
        QCOMPARE(twice.sourceNames, QStringList({"PerformanceBreakdown", "ControlledAnalysis"}));
        QCOMPARE(supportingSourceCount(twice), 2);
    }

    // buildOpportunities shows the session's status on the result but leaves the caller's session
    // unchanged: its lastFingerprint is still empty. Updating the session takes a separate
    // applyControlledEvidence call.
    void buildLaysSessionCopy()
    {
        RecipeCompositionInsight insight = breakdownInsight({row("structure_weighted", -4.0)});
        RecipeCoachSession session;
        session.statusById.insert("coach.bd.structure", RecipeCoachStatus::Dismissed);
        const RecipeCoachState state = buildOpportunities(insight, RecipeCoachGoal::None, nullptr, &session);
        QCOMPARE(state.opportunities.at(0).status, RecipeCoachStatus::Dismissed);
        QVERIFY(session.lastFingerprint.isEmpty());
    }
};

// No window system is needed, as the tests work on plain values. The moc include below must stay
// in this source file because the test class is declared here.
QTEST_GUILESS_MAIN(TestRecipeCoach)
#include "TestRecipeCoach.moc"
