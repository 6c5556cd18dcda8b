// Composition of a report from a finished analysis: identity, statement
// families, summary, confidence, coverage, sections and omissions.
#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "analysis/explainabilityreport/RecipeExplainabilityComposer.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QtTest>

#include <limits>

namespace RE = RecipeExplainability;
using Type = RecipeExplainabilityStatementType;
using Severity = RecipeExplainabilitySeverity;
using Strategy = RecipeExplainabilityStrategy;
using State = FunctionalSystemState;
using Expression = FunctionalExpressionState;

namespace {

// Builds one analysed system. Coverage is fixed at Partial, so a test that needs another coverage
// has to overwrite it on the returned value. The default 0.7 and WellExpressed make a system that
// is neither uncertain nor held back, which leaves the state as the deciding input in short calls.
FunctionalSystemResult system(const QString &id, State state, Expression expression = Expression::WellExpressed,
                              double confidence = 0.7, const QString &explanation = QString())
{
    FunctionalSystemResult r;
    r.systemId = id;
    r.state = state;
    r.expressionState = expression;
    r.confidence01 = confidence;
    r.coverage = RelationshipCoverage::Partial;
    r.explanation = explanation;
    return r;
}

// Fills just the text fields the composer chooses between. The suggestion, candidate id and
// confidence keep their type's defaults, and recommendationsAndTradeOffs sets them by hand where
// they matter.
RecipeImprovementItem item(const QString &title, const QString &ruleKey, const QString &reason = QString(),
                           const QString &tradeOff = QString())
{
    RecipeImprovementItem i;
    i.title = title;
    i.ruleKey = ruleKey;
    i.reason = reason;
    i.tradeOff = tradeOff;
    return i;
}

// Runs the composer on an analysis with a fixed name and bait type. The input carries a pointer to
// the caller's insight, so the insight has to live until compose returns. No reference profile is
// set, which puts ReferenceProfile among the omitted sections.
RecipeExplainabilityReport composeFor(const RecipeCompositionInsight &insight, const QString &baitType = "boilie",
                                      const QString &name = "Test bait")
{
    RecipeExplainabilityInput input;
    input.recipeName = name;
    input.baitType = baitTypeFromText(baitType);
    input.insight = &insight;
    return RE::compose(input);
}

// Keeps the order of the statements in the report, so comparing the result with a list checks the
// numbering, the count and the relative order of one statement family at once.
QStringList idsOf(const RecipeExplainabilityReport &r, Type type)
{
    QStringList ids;
    for (const RecipeExplainabilityStatement &s : r.statements) {
        if (s.statementType == type)
            ids.append(s.statementId);
    }
    return ids;
}

// The result points into the report's own list. It stays valid while that report lives and its
// statements are not changed, so callers keep the report in a named variable. A null result means
// that no statement has the id, and several tests use that to check for absence.
const RecipeExplainabilityStatement *find(const RecipeExplainabilityReport &r, const QString &id)
{
    for (const RecipeExplainabilityStatement &s : r.statements) {
        if (s.statementId == id)
            return &s;
    }
    return nullptr;
}

} // namespace

// The two enums travel through QVariant in the data table of leakageQualification. Without these
// declarations, made before first use, addColumn and QFETCH could not handle them.
Q_DECLARE_METATYPE(FunctionalSystemState)
Q_DECLARE_METATYPE(FunctionalExpressionState)

class TestRecipeExplainabilityComposer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function, and again for each row of a
    // data-driven one, so no row sees a clock left over from the row before.
    void init();
    void cleanup();
    void reportIdentity_data();
    void reportIdentity();
    void emptyAnalysisBoilie();
    void strengthsFollowTheSelection();
    void crossSystemEffects();
    void interactions_data();
    void interactions();
    void recommendationsAndTradeOffs();
    void leakageQualification_data();
    void leakageQualification();
    void proteinCoverageUncertainty_data();
    void proteinCoverageUncertainty();
    void uncertaintyOrderAndPreservation();
    void referenceProfile_data();
    void referenceProfile();
    void suppressedStrengthLeavesItsSection();
    void unavailableCoverageIsTheWorst();
    void helpers();
    void redaction_data();
    void redaction();
    void participantNames_data();
    void participantNames();
    void closingDiagnosticLine();

private:
    // Kept as a member because Clock is given its address in init. A local there would be gone
    // before the test body asked for the time.
    ManualClock m_clock;
};

void TestRecipeExplainabilityComposer::init()
{
    // The 890 milliseconds are deliberate input for reportIdentity: the expected time stamp ends
    // at second 07, so the fraction is cut off and neither printed nor rounded up to 08.
    m_clock.setUtcBase(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC));
    Clock::setInstance(&m_clock);
}

void TestRecipeExplainabilityComposer::cleanup()
{
    // Takes the test's clock out again, so the global hook does not keep an address inside this
    // object after the object is destroyed.
    Clock::setInstance(nullptr);
}

// Each row gives a recipe name and the report id derived from it. The id is always the normalised
// name between a fixed prefix and the schema suffix.
void TestRecipeExplainabilityComposer::reportIdentity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reportId");
    // The outer blanks are trimmed, capitals are lowered, inner blanks become underscores and the
    // sign is dropped: "My Bait #1" gives my_bait_1.
    QTest::addRow("blanks and a sign") << "  My Bait #1 " << "rexplain.my_bait_1.v1";
    QTest::addRow("empty name") << "" << "rexplain.unnamed.v1";
    // Once the signs are dropped nothing is left, so the name falls back to the same word as an
    // empty one. The fallback has to be chosen after the clean-up, not before it.
    QTest::addRow("only signs") << "#!?" << "rexplain.unnamed.v1";
    // Blank, dash, dash, blank: four characters become four underscores. Runs are not merged, and
    // merging them would change the ids of such recipes.
    QTest::addRow("dashes and blanks") << "a -- b" << "rexplain.a____b.v1";
    QTest::addRow("tab and underscore") << "Krill\tMix_2" << "rexplain.krill_mix_2.v1";
    // Accented letters count as letters: they are lowered and kept, not stripped like the signs. A
    // filter limited to ASCII would break this row.
    QTest::addRow("letters beyond ASCII") << "Fűszeres Gombóc" << "rexplain.fűszeres_gombóc.v1";
}

void TestRecipeExplainabilityComposer::reportIdentity()
{
    QFETCH(QString, name);
    QFETCH(QString, reportId);
    const RecipeCompositionInsight insight;
    RecipeExplainabilityInput input;
    input.recipeName = name;
    input.baitType = BaitType::Popup;
    input.insight = &insight;
    // The id is copied to the report even though the input never marks the profile as usable.
    // Usability decides whether a statement is made, which referenceProfile tests.
    input.assignedReferenceProfileId = QStringLiteral("profile.x");
    const RecipeExplainabilityReport r = RE::compose(input);
    QCOMPARE(r.reportId, reportId);
    // The report keeps the name exactly as given, outer blanks included. The clean-up touches the
    // id alone.
    QCOMPARE(r.recipeName, name);
    QCOMPARE(r.baitType, BaitType::Popup);
    QCOMPARE(r.assignedReferenceProfileId, QStringLiteral("profile.x"));
    QCOMPARE(r.generatedAtUtc, QStringLiteral("2026-03-04T05:06:07Z"));
    QCOMPARE(r.schemaVersion, 1);
    QVERIFY(!r.frozen);
    QVERIFY(r.isUsable());
}

void TestRecipeExplainabilityComposer::emptyAnalysisBoilie()
{
    RecipeCompositionInsight insight;
    // Sits exactly on the threshold of the protein check, which is strict, so no uncertainty
    // statement appears and the report holds nothing but its fixed parts.
    insight.finishedProteinCoverage01 = 0.5;
    const RecipeExplainabilityReport r = composeFor(insight);

    QCOMPARE(r.primaryStrategy, Strategy::MixedOrUnclear);
    QVERIFY(r.secondaryStrategies.isEmpty());
    QStringList ids;
    for (const RecipeExplainabilityStatement &s : r.statements)
        ids.append(s.statementId);
    // The full list in order. A summary, a strategy and a limitation are stated even when the
    // analysis found nothing, and the summary comes first although its text draws on the other
    // two.
    QCOMPARE(ids, (QStringList{"stmt.summary.1", "stmt.strategy.1", "stmt.limitation.1"}));
    const RecipeExplainabilityStatement &strategy = r.statements.at(1);
    // The confidence that comes with a default balance. When the balance carries its own value the
    // strategy takes that instead, as unavailableCoverageIsTheWorst shows with 0.8.
    QVN_COMPARE_NEAR(strategy.confidence01, 0.6, 1e-12);
    QCOMPARE(strategy.body, QStringLiteral("Primary strategy assessed as Mixed or unclear."));
    QCOMPARE(strategy.evidenceReferences.first().id, QStringLiteral("MixedOrUnclear"));
    const RecipeExplainabilityStatement &limitation = r.statements.at(2);
    QCOMPARE(limitation.title, QStringLiteral("Primary limitation"));
    QCOMPARE(limitation.body, QStringLiteral("No single dominant limitation was identified with the available evidence."));
    QCOMPARE(limitation.severity, Severity::Info);
    // The fallback limitation brings its own Partial coverage. That value takes part in the
    // overall coverage, and a later test relies on it being the worst one left.
    QCOMPARE(limitation.coverageId, QStringLiteral("Partial"));
    QCOMPARE(limitation.evidenceReferences.first().id, QStringLiteral("RecipeFunctionalSystems"));

    QCOMPARE(r.sectionOrder, (QStringList{"ExecutiveSummary", "PrimaryLimitation", "Strategy"}));
    QCOMPARE(r.omittedSections, (QStringList{"KeyStrengths", "CrossSystemEffects", "Interactions", "Recommendations",
                                             "TradeOffs", "Uncertainty", "ReferenceProfile"}));
    // Runs parallel to omittedSections: the reason at an index explains the section at the same
    // index, such as no_tradeoff_text for TradeOffs in fifth place. Adding or moving a section
    // means changing both lists together.
    QCOMPARE(r.omittedReasons,
             (QStringList{"no_strong_or_adequate_systems", "no_cross_system_effects", "no_active_interactions",
                          "no_improvement_suggestions", "no_tradeoff_text", "no_uncertainty_signals",
                          "no_usable_reference_profile"}));
    QCOMPARE(r.executiveSummary,
             QStringLiteral("This recipe is explained primarily as Mixed or unclear. No single dominant limitation was "
                            "identified with the available evidence. Overall explanatory confidence is approximately "
                            "Medium."));
    const RecipeExplainabilityStatement &summary = r.statements.first();
    QCOMPARE(summary.body, r.executiveSummary);
    QVN_COMPARE_NEAR(summary.confidence01, 0.55, 1e-12);
    QCOMPARE(summary.statementType, Type::Summary);
    // The plain mean over the three statements: summary 0.55, strategy 0.6 and limitation 0.5 add
    // up to 1.65, and a third of that is 0.55.
    QVN_COMPARE_NEAR(r.overallConfidence01, (0.55 + 0.6 + 0.5) / 3.0, 1e-12);
    // The default balance has no coverage; nothing better replaces the worst.
    QCOMPARE(r.overallCoverageId, QStringLiteral("Unavailable"));
    QVERIFY(r.contradictionsSuppressed.isEmpty());
    QVERIFY(RE::validateReport(r).ok);

    // A null insight is the same empty analysis.
    RecipeExplainabilityInput input;
    input.baitType = BaitType::Boilie;
    const RecipeExplainabilityReport fromNull = RE::compose(input);
    // The summary is the one thing compared here. It does not mention protein coverage, so the 0.5
    // set on the first insight makes no difference to the match.
    QCOMPARE(fromNull.executiveSummary, r.executiveSummary);
}

void TestRecipeExplainabilityComposer::strengthsFollowTheSelection()
{
    RecipeCompositionInsight insight;
    // Five systems that separate the selection rules. Structure and Solubility are Strong but
    // restricted, so they are passed over as strengths. Of the rest, Strong goes before Adequate
    // and higher confidence goes first within a state: Nutrition 0.8, Binding 0.6, then
    // Digestibility, whose 0.95 does not lift it over a Strong system.
    insight.functionalSystems.systems = {
        system("Structure", State::Strong, Expression::PartiallyRestricted, 0.9),
        system("Binding", State::Strong, Expression::WellExpressed, 0.6, "  Binding holds the bait together.  "),
        system("Nutrition", State::Strong, Expression::WellExpressed, 0.8),
        system("Digestibility", State::Adequate, Expression::WellExpressed, 0.95),
        system("Solubility", State::Strong, Expression::StronglyRestricted, std::numeric_limits<double>::quiet_NaN()),
    };
    // Index 2 is Nutrition, the system expected to become the first strength. Reordering the list
    // above would attach the ingredient to another system and break the check on
    // relatedIngredientIds.
    insight.functionalSystems.systems[2].primaryContributors = {QStringLiteral("fishmeal_lt94")};
    const RecipeExplainabilityReport r = composeFor(insight);
    QCOMPARE(idsOf(r, Type::Strength), (QStringList{"stmt.strength.1", "stmt.strength.2", "stmt.strength.3"}));
    const RecipeExplainabilityStatement *first = find(r, QStringLiteral("stmt.strength.1"));
    QCOMPARE(first->title, QStringLiteral("Strength: Nutrition"));
    // With no explanation on the system, the sentence is built from its label and state. Binding
    // below has a written one, which is used instead with its outer blanks trimmed.
    QCOMPARE(first->body, QStringLiteral("Nutrition is Strong in this recipe."));
    QCOMPARE(first->severity, Severity::Positive);
    QCOMPARE(first->relatedIngredientIds, QStringList{"fishmeal_lt94"});
    QCOMPARE(first->coverageId, QStringLiteral("Partial"));
    QCOMPARE(find(r, QStringLiteral("stmt.strength.2"))->body, QStringLiteral("Binding holds the bait together."));
    QCOMPARE(find(r, QStringLiteral("stmt.strength.3"))->title, QStringLiteral("Strength: Digestibility"));
    // The summary lists the systems in the same order as the strength statements, so a change to
    // the ranking shows up in both places.
    QVERIFY(r.executiveSummary.contains(QStringLiteral("Strongest systems in evidence: Nutrition, Binding, Digestibility.")));
    // Strong and held back: Structure (0.9) before the NaN-confidence Solubility.
    QCOMPARE(find(r, QStringLiteral("stmt.limitation.1"))->title, QStringLiteral("Primary limitation: Structure"));
    QCOMPARE(find(r, QStringLiteral("stmt.limitation.1"))->body,
             QStringLiteral("Structure is strong but expression is Partially restricted, which may limit how the "
                            "system presents in use."));
    // The state in brackets is still Strong: a system becomes the limitation here because its
    // expression is held back, not because it is weak.
    QVERIFY(r.executiveSummary.contains(QStringLiteral("Primary limitation centers on Structure (Strong).")));
}

void TestRecipeExplainabilityComposer::crossSystemEffects()
{
    RecipeCompositionInsight insight;
    // Six effects go in and four statements are expected, so the last two are cut. The first four
    // keep their input order, which is why the checks below can rely on the numbers 1 to 4.
    for (int i = 0; i < 6; ++i) {
        CrossSystemEffect e;
        e.sourceSystemId = QStringLiteral("Binding");
        e.targetSystemId = QStringLiteral("LeakageRelease");
        e.effectType = i == 0 ? CrossSystemEffectType::Restricts
                       : i == 1 ? CrossSystemEffectType::Supports
                       : i == 2 ? CrossSystemEffectType::CompetesWith
                                : CrossSystemEffectType::Balances;
        e.magnitude = QualitativeMagnitude::Strong;
        e.confidence01 = 0.65;
        // A rule id on the first effect alone shows its influence on the evidence: three
        // references with it, two without it, since the source and target systems are listed
        // either way.
        e.ruleId = i == 0 ? QStringLiteral("rule_binding_leak") : QString();
        // The fourth effect has a written explanation. It replaces the generated sentence of
        // source, effect type, target and magnitude, and it is trimmed first.
        e.explanation = i == 3 ? QStringLiteral(" Balanced by design. ") : QString();
        insight.functionalSystems.crossSystemEffects.append(e);
    }
    const RecipeExplainabilityReport r = composeFor(insight);
    QCOMPARE(idsOf(r, Type::CrossSystem),
             (QStringList{"stmt.crosssystem.1", "stmt.crosssystem.2", "stmt.crosssystem.3", "stmt.crosssystem.4"}));
    const RecipeExplainabilityStatement *restricts = find(r, QStringLiteral("stmt.crosssystem.1"));
    // Restricts and CompetesWith are raised to Caution while Supports stays Info, so the severity
    // follows the effect type. Confidence and magnitude are the same for all six.
    QCOMPARE(restricts->severity, Severity::Caution);
    // Titles and bodies show the readable label "Leakage & release", while the evidence and the
    // related ids keep the raw LeakageRelease, so other code can still match on the id.
    QCOMPARE(restricts->title, QStringLiteral("Binding and Leakage & release: how they relate"));
    QCOMPARE(restricts->body, QStringLiteral("Binding Restricts Leakage & release (Strong)."));
    QCOMPARE(restricts->evidenceReferences.size(), 3);
    QCOMPARE(restricts->evidenceReferences.at(0).kind, QStringLiteral("rule"));
    QCOMPARE(restricts->evidenceReferences.at(0).id, QStringLiteral("rule_binding_leak"));
    QCOMPARE(restricts->evidenceReferences.at(2).id, QStringLiteral("LeakageRelease"));
    QCOMPARE(restricts->relatedSystemIds, (QStringList{"Binding", "LeakageRelease"}));
    QCOMPARE(find(r, QStringLiteral("stmt.crosssystem.2"))->severity, Severity::Info);
    QCOMPARE(find(r, QStringLiteral("stmt.crosssystem.2"))->evidenceReferences.size(), 2);
    QCOMPARE(find(r, QStringLiteral("stmt.crosssystem.3"))->severity, Severity::Caution);
    QCOMPARE(find(r, QStringLiteral("stmt.crosssystem.4"))->body, QStringLiteral("Balanced by design."));
    QVERIFY(r.sectionOrder.contains(QStringLiteral("CrossSystemEffects")));
    QVERIFY(!r.omittedSections.contains(QStringLiteral("CrossSystemEffects")));
}

void TestRecipeExplainabilityComposer::interactions_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QStringList>("participants");
    QTest::addColumn<bool>("experimental");
    QTest::addColumn<QString>("body");

    // Without an explanation the body is made from the participants: ids become capitalised words,
    // joined by a plus sign and followed by the activation state.
    QTest::addRow("ids turned into names") << "" << QStringList{"fish_oil", "krill-meal"} << false
                                           << "Fish Oil + Krill Meal — Active.";
    QTest::addRow("a written name stays") << "" << QStringList{"Fish Oil"} << false << "Fish Oil — Active.";
    QTest::addRow("no participants") << "" << QStringList{} << false
                                     << "A documented ingredient relationship was detected (Active).";
    // The relationship id and the internal wording are taken out and the gaps closed, but the
    // sentence is not reworded, hence the remaining "work per together". The expected text has to
    // keep that.
    QTest::addRow("internal tokens removed")
        << "Fishmeal and krill rel.fishmeal_krill work per QVN internal pairing rules  together." << QStringList{}
        << false << "Fishmeal and krill work per together.";
    // The written explanation wins over the participant, so A B does not appear. The evidence note
    // is added after it as a sentence of its own.
    QTest::addRow("experimental") << "Early trials pair these." << QStringList{"a_b"} << true
                                  << "Early trials pair these. Evidence status: experimental.";
}

void TestRecipeExplainabilityComposer::interactions()
{
    QFETCH(QString, explanation);
    QFETCH(QStringList, participants);
    QFETCH(bool, experimental);
    QFETCH(QString, body);
    DetectedInteraction d;
    d.relationshipId = QStringLiteral("rel_pair");
    d.activationState = RelationshipActivationState::Active;
    d.relationshipType = RelationshipType::Synergistic;
    d.coverage = RelationshipCoverage::Limited;
    // Confidence that is not finite becomes the neutral 0.5. Infinity is not clamped to 1, which
    // would turn a broken value into full certainty.
    d.confidence01 = std::numeric_limits<double>::infinity();
    d.explanation = explanation;
    d.matchedParticipants = participants;
    d.experimental = experimental;
    RecipeCompositionInsight insight;
    insight.interactionEvidence.detectedInteractions = {d};
    const RecipeExplainabilityReport r = composeFor(insight);
    const RecipeExplainabilityStatement *s = find(r, QStringLiteral("stmt.interaction.1"));
    // QVERIFY leaves the test function on failure, so a missing statement is reported here and the
    // pointer is not used below.
    QVERIFY(s);
    QCOMPARE(s->title, QStringLiteral("Interaction: Synergistic"));
    QCOMPARE(s->body, body);
    QCOMPARE(s->severity, experimental ? Severity::Caution : Severity::Info);
    QVN_COMPARE_NEAR(s->confidence01, 0.5, 1e-12);
    QCOMPARE(s->coverageId, QStringLiteral("Limited"));
    QCOMPARE(s->relatedRelationshipIds, QStringList{"rel_pair"});
    // The names are made readable in the body alone. The related ids stay as they were matched, so
    // they can still be looked up.
    QCOMPARE(s->relatedIngredientIds, participants);
    QCOMPARE(s->evidenceReferences.first().kind, QStringLiteral("relationship"));
}

void TestRecipeExplainabilityComposer::recommendationsAndTradeOffs()
{
    RecipeCompositionInsight insight;
    // The first item has no title, so its rule key takes that place in the title and in the
    // summary. The body comes from the suggestion, the candidate becomes the related ingredient,
    // and the NaN confidence ends up as 0.5.
    RecipeImprovementItem first = item(QString(), QStringLiteral("improve.low_binding"), QString(),
                                       QStringLiteral("  Firmer skin.  "));
    first.suggestion = QStringLiteral("Add more binder.");
    first.candidateId = QStringLiteral("egg_albumin");
    first.confidence = std::numeric_limits<double>::quiet_NaN();
    const RecipeImprovementItem second = item(QStringLiteral("Lower the oil"), QString());
    const RecipeImprovementItem third = item(QStringLiteral("Add salt"), QStringLiteral("improve.shelf_support"),
                                             QStringLiteral("Keeps longer."));
    // Four items are offered and three recommendations are expected, so the item titled Fourth is
    // dropped, in input order and not by any ranking of the texts.
    insight.improvementAdvice.items = {first, second, third, item(QStringLiteral("Fourth"), QStringLiteral("x.y"))};
    const RecipeExplainabilityReport r = composeFor(insight);

    QCOMPARE(idsOf(r, Type::Recommendation),
             (QStringList{"stmt.recommendation.1", "stmt.recommendation.2", "stmt.recommendation.3"}));
    QCOMPARE(idsOf(r, Type::TradeOff), (QStringList{"stmt.tradeoff.1", "stmt.tradeoff.2"}));
    const RecipeExplainabilityStatement *r1 = find(r, QStringLiteral("stmt.recommendation.1"));
    QCOMPARE(r1->title, QStringLiteral("Primary recommendation: improve.low_binding"));
    QCOMPARE(r1->body, QStringLiteral("Add more binder."));
    QVN_COMPARE_NEAR(r1->confidence01, 0.5, 1e-12);
    QCOMPARE(r1->relatedIngredientIds, QStringList{"egg_albumin"});
    const RecipeExplainabilityStatement *r2 = find(r, QStringLiteral("stmt.recommendation.2"));
    QCOMPARE(r2->title, QStringLiteral("Secondary recommendation: Lower the oil"));
    QCOMPARE(r2->body, QStringLiteral("See suggestion ."));
    // An item without a rule key still needs something to refer to, so the id is made from its
    // position counted from one: the second item gives suggestion.2.
    QCOMPARE(r2->relatedRecommendationIds, QStringList{"suggestion.2"});
    QVERIFY(r2->relatedIngredientIds.isEmpty());
    // The trade-off follows its recommendation; the second item has no text for one.
    const RecipeExplainabilityStatement *t1 = find(r, QStringLiteral("stmt.tradeoff.1"));
    QCOMPARE(t1->title, QStringLiteral("Trade-off: improve.low_binding"));
    QCOMPARE(t1->body, QStringLiteral("Firmer skin."));
    QCOMPARE(t1->severity, Severity::Caution);
    const RecipeExplainabilityStatement *t2 = find(r, QStringLiteral("stmt.tradeoff.2"));
    QCOMPARE(t2->title, QStringLiteral("Trade-off: Add salt"));
    // The third item has no trade-off text of its own, and its reason is used. Trade-offs are
    // numbered separately, so this one is number 2 although it belongs to recommendation 3.
    QCOMPARE(t2->body, QStringLiteral("Keeps longer."));
    QCOMPARE(t2->relatedRecommendationIds, QStringList{"improve.shelf_support"});
    int position1 = -1;
    int positionT1 = -1;
    for (int i = 0; i < r.statements.size(); ++i) {
        if (r.statements.at(i).statementId == QLatin1String("stmt.recommendation.1"))
            position1 = i;
        if (r.statements.at(i).statementId == QLatin1String("stmt.tradeoff.1"))
            positionT1 = i;
    }
    // The trade-off stands directly behind its recommendation rather than after the whole family.
    // Both positions start at -1, so if neither statement were found the comparison would be -1
    // with 0 and still fail.
    QCOMPARE(positionT1, position1 + 1);
    QVERIFY(r.executiveSummary.contains(QStringLiteral("Primary recommendation: improve.low_binding.")));
    QVERIFY(r.sectionOrder.contains(QStringLiteral("Recommendations")));
    QVERIFY(r.sectionOrder.contains(QStringLiteral("TradeOffs")));
}

void TestRecipeExplainabilityComposer::leakageQualification_data()
{
    QTest::addColumn<FunctionalSystemState>("state");
    QTest::addColumn<FunctionalExpressionState>("expression");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("qualified");

    // Two conditions must hold for a qualification: the release system is held back, and the first
    // item is about soluble attraction. Strong alone does not rule it out, because a restricted
    // expression counts as held back too.
    QTest::addRow("restricted release, soluble attraction")
        << State::Strong << Expression::PartiallyRestricted << "Improve soluble attraction" << true;
    QTest::addRow("limited release") << State::Limited << Expression::WellExpressed << "More soluble attraction" << true;
    QTest::addRow("conflicted release") << State::Conflicted << Expression::Unknown << "soluble attraction" << true;
    // This row and the next fail one condition each: here release is limited but the title is
    // about oil, there the title fits but release is strong and well expressed.
    QTest::addRow("item not about solubility") << State::Limited << Expression::WellExpressed << "Lower the oil"
                                               << false;
    QTest::addRow("release is no limitation") << State::Strong << Expression::WellExpressed
                                              << "Improve soluble attraction" << false;
}

void TestRecipeExplainabilityComposer::leakageQualification()
{
    QFETCH(FunctionalSystemState, state);
    QFETCH(FunctionalExpressionState, expression);
    QFETCH(QString, title);
    QFETCH(bool, qualified);
    RecipeCompositionInsight insight;
    insight.functionalSystems.systems = {system("LeakageRelease", state, expression, 0.6)};
    // The second item mentions soluble attraction in every row, so when it stays unqualified the
    // cause is its position and not its wording.
    const RecipeImprovementItem soluble = item(QStringLiteral("Improve soluble attraction"), QStringLiteral("r.a"),
                                               QStringLiteral("Why."));
    insight.improvementAdvice.items = {item(title, QStringLiteral("r.b"), QStringLiteral("Why.")), soluble};
    const RecipeExplainabilityReport r = composeFor(insight);
    const QString qualification = QStringLiteral(
        "Qualification: leakage/release expression is restricted, so increasing soluble attraction may not fully "
        "express without addressing matrix release constraints.");
    // Testing the end of the body shows that the sentence is added behind the item's own text.
    // Comparing with the flag covers the rows that expect it and those that do not in a single
    // check.
    QCOMPARE(find(r, QStringLiteral("stmt.recommendation.1"))->body.endsWith(qualification), qualified);
    // Only the first recommendation is ever qualified.
    QVERIFY(!find(r, QStringLiteral("stmt.recommendation.2"))->body.contains(qualification));
}

// The statement is added from 0 up to, but not including, 0.5. A negative number or NaN is not
// treated as low coverage, so neither produces a sentence with a meaningless figure in it.
void TestRecipeExplainabilityComposer::proteinCoverageUncertainty_data()
{
    QTest::addColumn<double>("coverage");
    QTest::addColumn<bool>("added");
    QTest::addRow("at the threshold") << 0.5 << false;
    QTest::addRow("just below") << 0.49 << true;
    QTest::addRow("zero") << 0.0 << true;
    QTest::addRow("negative") << -0.1 << false;
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TestRecipeExplainabilityComposer::proteinCoverageUncertainty()
{
    QFETCH(double, coverage);
    QFETCH(bool, added);
    RecipeCompositionInsight insight;
    insight.finishedProteinCoverage01 = coverage;
    const RecipeExplainabilityReport r = composeFor(insight);
    // The analysis is otherwise empty, so the protein statement, if it is made, is the first
    // uncertainty and gets number 1.
    const RecipeExplainabilityStatement *s = find(r, QStringLiteral("stmt.uncertainty.1"));
    QCOMPARE(s != nullptr, added);
    // Rows that expect no statement end here, because s is null for them.
    if (!added)
        return;
    QCOMPARE(s->title, QStringLiteral("Finished protein coverage"));
    // The figure is printed with two decimals, so the zero row reads "(0.00)" and the one just
    // below the threshold "(0.49)".
    QCOMPARE(s->body, QStringLiteral("Finished protein coverage is below 0.5 (%1), limiting nutritional certainty.")
                          .arg(QString::number(coverage, 'f', 2)));
    // The coverage itself serves as the confidence of the statement: the less protein is covered,
    // the less weight the statement carries in the overall mean.
    QVN_COMPARE_NEAR(s->confidence01, coverage, 1e-12);
    QCOMPARE(s->coverageId, QStringLiteral("Limited"));
    QCOMPARE(s->severity, Severity::Caution);
}

// Triggers the four sources of uncertainty at once to pin their order: functional systems,
// interactions, protein coverage, preservation. The numbers follow from that order, so swapping
// two sources would change the statement ids.
void TestRecipeExplainabilityComposer::uncertaintyOrderAndPreservation()
{
    RecipeCompositionInsight insight;
    insight.functionalSystems.unknownReasons = {QStringLiteral("noAttractionData")};
    insight.interactionEvidence.unknownReasons = {QStringLiteral("rel_unknown")};
    insight.finishedProteinCoverage01 = 0.2;
    FunctionalSystemResult preservation = system("Preservation", State::Developing);
    // Overrides the Partial coverage the helper sets. Limited coverage on this system is the input
    // for the fourth statement.
    preservation.coverage = RelationshipCoverage::Limited;
    insight.functionalSystems.systems = {preservation};
    const RecipeExplainabilityReport r = composeFor(insight);
    QStringList titles;
    for (const RecipeExplainabilityStatement &s : r.statements) {
        if (s.statementType == Type::Uncertainty)
            titles.append(s.statementId + QLatin1Char(' ') + s.title);
    }
    QCOMPARE(titles, (QStringList{"stmt.uncertainty.1 Functional systems uncertainty",
                                  "stmt.uncertainty.2 Interaction uncertainty",
                                  "stmt.uncertainty.3 Finished protein coverage",
                                  "stmt.uncertainty.4 Preservation data"}));
    QCOMPARE(find(r, QStringLiteral("stmt.uncertainty.2"))->evidenceReferences.first().id,
             QStringLiteral("RecipeInteractionEvidence"));
    // The statement carries 0.35 and not the 0.7 stored on the system, so the system's confidence
    // is not passed on as it stands.
    QVN_COMPARE_NEAR(find(r, QStringLiteral("stmt.uncertainty.4"))->confidence01, 0.35, 1e-12);

    // Without a Preservation system the reason token stands in for it.
    RecipeCompositionInsight token;
    token.functionalSystems.unknownReasons = {QStringLiteral("preservationMetadataLimited")};
    const RecipeExplainabilityReport t = composeFor(token);
    // One token yields two statements: the general one for functional system reasons, as for any
    // reason in that list, and the preservation one behind it.
    QCOMPARE(idsOf(t, Type::Uncertainty), (QStringList{"stmt.uncertainty.1", "stmt.uncertainty.2"}));
    QCOMPARE(find(t, QStringLiteral("stmt.uncertainty.2"))->title, QStringLiteral("Preservation data"));
}

// A statement needs both a usable flag and an id that is not blank. The second row shows that the
// flag alone is not enough, which keeps a sentence with no profile name out of the report.
void TestRecipeExplainabilityComposer::referenceProfile_data()
{
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("stated");
    QTest::addRow("usable profile") << "hnv_balanced" << true << true;
    QTest::addRow("blank id marked usable") << "   " << true << false;
    QTest::addRow("not usable") << "hnv_balanced" << false << false;
}

void TestRecipeExplainabilityComposer::referenceProfile()
{
    QFETCH(QString, profileId);
    QFETCH(bool, usable);
    QFETCH(bool, stated);
    const RecipeCompositionInsight insight;
    RecipeExplainabilityInput input;
    input.insight = &insight;
    input.assignedReferenceProfileId = profileId;
    input.referenceProfileUsable = usable;
    const RecipeExplainabilityReport r = RE::compose(input);
    const RecipeExplainabilityStatement *s = find(r, QStringLiteral("stmt.reference.1"));
    QCOMPARE(s != nullptr, stated);
    // A section belongs either to the omitted list or to the section order. The two checks use
    // opposite values of the same flag, so a section found in both lists, or in neither, fails.
    QCOMPARE(r.omittedSections.contains(QStringLiteral("ReferenceProfile")), !stated);
    QCOMPARE(r.sectionOrder.contains(QStringLiteral("ReferenceProfile")), stated);
    if (stated) {
        QCOMPARE(s->body, QStringLiteral("Assigned reference profile hnv_balanced is usable for comparison context."));
        QCOMPARE(s->evidenceReferences.first().kind, QStringLiteral("profile"));
        QVN_COMPARE_NEAR(s->confidence01, 0.7, 1e-12);
    }
}

void TestRecipeExplainabilityComposer::suppressedStrengthLeavesItsSection()
{
    RecipeCompositionInsight insight;
    // Attraction qualifies as a strength, while the explanation of Binding says that attraction is
    // limited. The two statements contradict each other and the strength is the one that gives
    // way, although nothing is wrong with its own system data.
    insight.functionalSystems.systems = {
        system("Attraction", State::Strong, Expression::WellExpressed, 0.4),
        system("Binding", State::Limited, Expression::WellExpressed, 0.9, "Attraction is limited by a tight skin."),
    };
    const RecipeExplainabilityReport r = composeFor(insight);
    QVERIFY(idsOf(r, Type::Strength).isEmpty());
    // An entry holds the rule's name, a colon and the id of the removed statement, so the log
    // still tells which statement it was after it has left the report.
    QCOMPARE(r.contradictionsSuppressed, QStringList{"attraction_strong_vs_limited:stmt.strength.1"});
    // Sections have to be worked out after the suppression. Done earlier, KeyStrengths would be
    // listed with no statement left in it.
    QVERIFY(!r.sectionOrder.contains(QStringLiteral("KeyStrengths")));
    QCOMPARE(r.omittedSections.first(), QStringLiteral("KeyStrengths"));
    // The summary names the systems as chosen, before the rules ran.
    QVERIFY(r.executiveSummary.contains(QStringLiteral("Strongest systems in evidence: Attraction.")));
}

void TestRecipeExplainabilityComposer::unavailableCoverageIsTheWorst()
{
    RecipeCompositionInsight insight;
    insight.functionalSystems.balance.overallCoverage = RelationshipCoverage::Complete;
    insight.functionalSystems.balance.overallConfidence01 = 0.8;
    FunctionalSystemResult binding = system("Binding", State::Strong);
    binding.coverage = RelationshipCoverage::Unavailable;
    insight.functionalSystems.systems = {binding};
    // The balance says Complete, yet one system without coverage pulls the whole report down: the
    // overall value is the worst found, not an average or the balance's own figure.
    QCOMPARE(composeFor(insight).overallCoverageId, QStringLiteral("Unavailable"));

    binding.coverage = RelationshipCoverage::Complete;
    // The list holds its own copy of the system, so the changed coverage reaches the analysis
    // through this second assignment.
    insight.functionalSystems.systems = {binding};
    // The limitation fallback is Partial, the worst left.
    const RecipeExplainabilityReport r = composeFor(insight);
    QCOMPARE(r.overallCoverageId, QStringLiteral("Partial"));
    QVN_COMPARE_NEAR(find(r, QStringLiteral("stmt.strategy.1"))->confidence01, 0.8, 1e-12);
}

void TestRecipeExplainabilityComposer::helpers()
{
    QCOMPARE(RE::statementId(QStringLiteral("tradeoff"), 12), QStringLiteral("stmt.tradeoff.12"));
    QCOMPARE(RE::coverageRank(QStringLiteral("Complete")), 0);
    QCOMPARE(RE::coverageRank(QStringLiteral("LegacyUnknown")), 3);
    // Names are matched with their exact case, so "partial" is not recognised and ranks 4, the
    // same as an empty text. Unrecognised text ranks below LegacyUnknown and cannot make a report
    // look better covered.
    QCOMPARE(RE::coverageRank(QStringLiteral("partial")), 4);
    QCOMPARE(RE::coverageRank(QString()), 4);

    RecipeExplainabilityStatement a;
    a.confidence01 = 0.2;
    RecipeExplainabilityStatement b;
    b.confidence01 = std::numeric_limits<double>::quiet_NaN();
    RecipeExplainabilityStatement c;
    c.confidence01 = 0.6;
    QVN_COMPARE_NEAR(RE::meanConfidence({}), 0.5, 1e-12);
    // When no finite value is left the mean is the neutral 0.5, the same as for an empty list,
    // which also avoids dividing by zero.
    QVN_COMPARE_NEAR(RE::meanConfidence({b}), 0.5, 1e-12);
    // The NaN is left out of both sum and count: (0.2 + 0.6) / 2 = 0.4. Counting it as 0.5 would
    // give about 0.433 and fail.
    QVN_COMPARE_NEAR(RE::meanConfidence({a, b, c}), 0.4, 1e-12);

    RecipeImprovementItem solubleTitle;
    // Matches with a capital inside the phrase, so case is ignored. The word soluble is not enough
    // by itself, as the "Soluble binder" item at the end shows.
    solubleTitle.title = QStringLiteral("Improve Soluble release");
    QVERIFY(RE::mentionsSolubleAttraction(solubleTitle));
    // The words are matched, not the rule id's dotted form.
    RecipeImprovementItem dottedRule;
    dottedRule.ruleKey = QStringLiteral("improve.soluble_signal");
    QVERIFY(!RE::mentionsSolubleAttraction(dottedRule));
    RecipeImprovementItem described;
    // The title is empty here, so the match has to come from the suggestion text: both fields are
    // searched.
    described.suggestion = QStringLiteral("Raise Soluble Attraction with liver powder.");
    QVERIFY(RE::mentionsSolubleAttraction(described));
    QVERIFY(!RE::mentionsSolubleAttraction(item(QStringLiteral("Soluble binder"), QStringLiteral("improve.binding"))));
}

void TestRecipeExplainabilityComposer::redaction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("redacted");
    QTest::addRow("statement id") << "See stmt.strength.1 for more." << "See for more.";
    QTest::addRow("rule id in capitals") << "Per RULE.Binding_Low here" << "Per here";
    // The full stop is not part of the wording that is removed, so it stays behind with the blank
    // in front of it.
    QTest::addRow("wording") << "Based on QVN internal rules." << "Based on .";
    QTest::addRow("pairing guidance") << "qvn INTERNAL pairing guidance says so" << "says so";
    // The text contains "rel.fish", but in the middle of a word. An id has to start at a word
    // boundary, otherwise ordinary words would be cut in two.
    QTest::addRow("id inside a word stays") << "Carrel.fish stays" << "Carrel.fish stays";
    // Redaction can leave an empty text, so callers need wording to fall back on.
    QTest::addRow("only an id") << "rule.binding_low" << "";
    // White space is tidied even when there is nothing to redact: tabs and line breaks become
    // single blanks and the ends are trimmed.
    QTest::addRow("white space tidied") << "  a \n\t b  " << "a b";
}

void TestRecipeExplainabilityComposer::redaction()
{
    QFETCH(QString, text);
    QFETCH(QString, redacted);
    QCOMPARE(RE::redactInternalTokens(text), redacted);
}

// Decides whether a participant is an id to be made readable or a name already written by a
// person. Lower-case words joined by underscores or dashes are rewritten, and the outer blanks go
// first.
void TestRecipeExplainabilityComposer::participantNames_data()
{
    QTest::addColumn<QString>("participant");
    QTest::addColumn<QString>("shown");
    QTest::addRow("id") << " fish_oil " << "Fish Oil";
    QTest::addRow("dashed id") << "krill-meal" << "Krill Meal";
    QTest::addRow("name") << "Fish Oil" << "Fish Oil";
    // The capitals mark it as a written name, so the underscore is left alone. The lower-case
    // fish_oil above is treated as an id.
    QTest::addRow("name with underscore stays") << "Fish_Oil" << "Fish_Oil";
    // A short token without a separator is not capitalised, since there is no sign that it is an
    // id made of words.
    QTest::addRow("short token") << "ab" << "ab";
    QTest::addRow("blank") << "   " << "";
}

void TestRecipeExplainabilityComposer::participantNames()
{
    QFETCH(QString, participant);
    QFETCH(QString, shown);
    QCOMPARE(RE::participantDisplayName(participant), shown);
}

void TestRecipeExplainabilityComposer::closingDiagnosticLine()
{
    RecipeCompositionInsight insight;
    insight.functionalSystems.systems = {system("Binding", State::Strong)};
    {
        // The inner block ends this switch and its capture before the second pair is created, so
        // the silent run and the logging run do not overlap.
        ScopedSwitch off("QVN_RECIPE_EXPLAINABILITY_DIAG");
        LogCapture capture;
        composeFor(insight);
        QVERIFY(capture.containing(QStringLiteral("QVN_RECIPE_EXPLAINABILITY_DIAG")).isEmpty());
    }
    ScopedSwitch on("QVN_RECIPE_EXPLAINABILITY_DIAG", "1");
    LogCapture capture;
    const RecipeExplainabilityReport r = composeFor(insight);
    // Exact counts matter: one composition writes one opening line, one contradiction count and
    // one closing line, so a second pass through the composer would show up here.
    QCOMPARE(capture.containing(QStringLiteral("compose_begin recipe=Test bait bait=boilie systems=1")).size(), 1);
    QCOMPARE(capture.containing(QStringLiteral("contradiction_count 0")).size(), 1);
    const QStringList end = capture.containing(QStringLiteral("compose_end"));
    QCOMPARE(end.size(), 1);
    // Built from the returned report with the same three decimals, so the logged figures must
    // describe the final report and not an earlier stage. Passing the four texts in one arg call
    // fills the places in a single pass, so a percent sign inside a value is not taken for a place
    // marker.
    const QString expected = QStringLiteral("strategy=MixedOrUnclear statements=%1 confidence=%2 contentHash=%3 "
                                            "sourceHash=%4 contradictions=0")
                                 .arg(QString::number(r.statements.size()),
                                      QString::number(r.overallConfidence01, 'f', 3), RE::contentHash(r),
                                      RE::sourceHash(insight));
    // The start of the line is left open by comparing the end alone. On failure the logged line
    // itself is printed, which shows which figure differs.
    QVERIFY2(end.first().endsWith(expected), qPrintable(end.first()));

    // The source hash follows the evidence only.
    RecipeCompositionInsight same = insight;
    // A score outside the hashed evidence leaves the hash equal, while the added unknown reason
    // below changes it. Bringing the score into the hash would break the first check.
    same.oilScore = 0.9;
    QCOMPARE(RE::sourceHash(same), RE::sourceHash(insight));
    same.interactionEvidence.unknownReasons = {QStringLiteral("x")};
    QVERIFY(RE::sourceHash(same) != RE::sourceHash(insight));
}

// Supplies a main function with a core application and no GUI, so the test runs without a display.
// The moc file is included below because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_GUILESS_MAIN(TestRecipeExplainabilityComposer)
#include "TestRecipeExplainabilityComposer.moc"
