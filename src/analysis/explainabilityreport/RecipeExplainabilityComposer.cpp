/*
 * Turns a recipe's analysis insight into an explainability report. compose fills the identifying
 * fields and the strategy, then lets the add helpers append their statements to the one report
 * they share, each family with its own numbering. The consistency rules run next, and after them
 * come the values derived from the statements: mean confidence, executive summary, overall
 * coverage and section order. That order has to hold, since a statement added later would be
 * missing from those values. The remaining functions supply ids, ranks, readable names and a hash
 * of the source data.
 */
#include "analysis/explainabilityreport/RecipeExplainabilityComposer.h"

#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "analysis/explainabilityreport/RecipeExplainabilityConsistency.h"
#include "analysis/explainabilityreport/RecipeExplainabilityStrategy.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/knowledge/FunctionalSystem.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace RecipeExplainability {

namespace {

using Statement = RecipeExplainabilityStatement;
using Type = RecipeExplainabilityStatementType;
using Severity = RecipeExplainabilitySeverity;

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExplainability)
};

// Keeps NaN and infinity out of a statement's confidence, where validateReport would raise a
// blocking issue for them.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

QString coverageIdOf(RelationshipCoverage coverage)
{
    return IngredientRelationship::coverageId(coverage);
}

// The lower bounds belong to the higher word: 0.75 is High, 0.74 Medium, 0.55 Medium and 0.54 Low.
QString confidenceWord(double m)
{
    if (m >= 0.75)
        return Text::tr("High");
    if (m >= 0.55)
        return Text::tr("Medium");
    if (m >= 0.35)
        return Text::tr("Low");
    return Text::tr("Very low");
}

// Fills the fields common to the statement families. Evidence is left empty, so each caller has to
// append at least one reference before storing the statement: validateReport blocks a statement
// without evidence unless it is an Appendix. The family and number must be unique together,
// because they form the id.
Statement makeStatement(const QString &family, int number, Type type, const QString &title, const QString &body,
                        Severity severity, double confidence, const QString &coverageId)
{
    Statement s;
    s.statementId = statementId(family, number);
    s.statementType = type;
    s.title = title;
    s.body = body;
    s.severity = severity;
    s.confidence01 = confidence;
    s.coverageId = coverageId;
    return s;
}

QString strategyTexts(const QList<RecipeExplainabilityStrategy> &strategies)
{
    QStringList texts;
    texts.reserve(strategies.size());
    for (RecipeExplainabilityStrategy strategy : strategies)
        texts.append(strategyText(strategy));
    return texts.join(QStringLiteral(", "));
}

void addStrategy(RecipeExplainabilityReport &r, const FunctionalSystemSnapshot &fs)
{
    QString body = Text::tr("Primary strategy assessed as %1.").arg(strategyText(r.primaryStrategy));
    if (!r.secondaryStrategies.isEmpty())
        body += QLatin1Char(' ') + Text::tr("Secondary strategies: %1.").arg(strategyTexts(r.secondaryStrategies));
    // A balance confidence that is zero, negative or NaN fails the comparison below and is
    // replaced by 0.6.
    const double balance = fs.balance.overallConfidence01;
    Statement s =
        makeStatement(QStringLiteral("strategy"), 1, Type::Strategy, Text::tr("Primary strategy"), body, Severity::Info,
                      balance > 0.0 ? balance : 0.6, coverageIdOf(fs.balance.overallCoverage));
    s.evidenceReferences.append({QStringLiteral("system"), strategyId(r.primaryStrategy)});
    s.relatedSystemIds = fs.strongestSystems;
    r.statements.append(s);
}

// Writes one statement per system in the given order, so strength.1 belongs to the first entry.
// The system's own explanation is preferred; a sentence built from its name and state stands in
// when that is blank.
void addStrengths(RecipeExplainabilityReport &r, const QList<const FunctionalSystemResult *> &top)
{
    int n = 0;
    for (const FunctionalSystemResult *system : top) {
        const QString name = FunctionalSystem::displayName(system->systemId);
        QString body = system->explanation.trimmed();
        if (body.isEmpty())
            body = Text::tr("%1 is %2 in this recipe.").arg(name, FunctionalSystem::stateLabel(system->state));
        Statement s =
            makeStatement(QStringLiteral("strength"), ++n, Type::Strength, Text::tr("Strength: %1").arg(name), body,
                          Severity::Positive, finiteOr(system->confidence01, 0.5), coverageIdOf(system->coverage));
        s.evidenceReferences.append({QStringLiteral("system"), system->systemId});
        s.relatedSystemIds = {system->systemId};
        s.relatedIngredientIds = system->primaryContributors;
        r.statements.append(s);
    }
}

/** Appends the limitation statement; returns whether the leakage qualification applies. */
bool addLimitation(RecipeExplainabilityReport &r, const FunctionalSystemResult *limit)
{
    // Without a limiting system a neutral statement is still written, so the PrimaryLimitation
    // section is filled in either case and its section rule needs no reason for omission.
    if (!limit) {
        Statement s =
            makeStatement(QStringLiteral("limitation"), 1, Type::Limitation, Text::tr("Primary limitation"),
                          Text::tr("No single dominant limitation was identified with the available evidence."),
                          Severity::Info, 0.5, QStringLiteral("Partial"));
        s.evidenceReferences.append({QStringLiteral("system"), QStringLiteral("RecipeFunctionalSystems")});
        r.statements.append(s);
        return false;
    }
    const QString name = FunctionalSystem::displayName(limit->systemId);
    const bool restricted = isExpressionRestricted(limit->expressionState);
    QString body = limit->explanation.trimmed();
    // A strong system whose expression is restricted gets its own wording, because naming the
    // state alone would not show why it is a limitation. Both generated sentences are used only
    // when the system brings no explanation.
    if (body.isEmpty() && limit->state == FunctionalSystemState::Strong && restricted)
        body = Text::tr("%1 is strong but expression is %2, which may limit how the system presents in use.")
                   .arg(name, FunctionalSystem::expressionLabel(limit->expressionState));
    else if (body.isEmpty())
        body = Text::tr("%1 is assessed as %2.").arg(name, FunctionalSystem::stateLabel(limit->state));
    // A conflict raises the severity from Caution to Warning and also takes part in the return
    // value.
    const bool conflicted = limit->state == FunctionalSystemState::Conflicted;
    Statement s =
        makeStatement(QStringLiteral("limitation"), 1, Type::Limitation, Text::tr("Primary limitation: %1").arg(name),
                      body, conflicted ? Severity::Warning : Severity::Caution, finiteOr(limit->confidence01, 0.5),
                      coverageIdOf(limit->coverage));
    s.evidenceReferences.append({QStringLiteral("system"), limit->systemId});
    s.relatedSystemIds = {limit->systemId};
    s.limitationReferences = limit->limitations;
    r.statements.append(s);
    // The flag is meant for addRecommendations. LeakageRelease that is Strong but restricted gives
    // true, as does LeakageRelease in the Limited state; any other system gives false, however
    // limited it is.
    return limit->systemId == QLatin1String("LeakageRelease")
           && (restricted || limit->state == FunctionalSystemState::Limited || conflicted);
}

// Takes the first four effects in the order of the snapshot, without ranking them, and numbers
// them from 1.
void addCrossSystem(RecipeExplainabilityReport &r, const QList<CrossSystemEffect> &effects)
{
    const int count = qMin(4, int(effects.size()));
    for (int i = 0; i < count; ++i) {
        const CrossSystemEffect &e = effects.at(i);
        const QString source = FunctionalSystem::displayName(e.sourceSystemId);
        const QString target = FunctionalSystem::displayName(e.targetSystemId);
        QString body = e.explanation.trimmed();
        if (body.isEmpty())
            body = Text::tr("%1 %2 %3 (%4).")
                       .arg(source, FunctionalSystem::effectLabel(e.effectType), target,
                            FunctionalSystem::magnitudeId(e.magnitude));
        const bool caution =
            e.effectType == CrossSystemEffectType::Restricts || e.effectType == CrossSystemEffectType::CompetesWith;
        Statement s = makeStatement(QStringLiteral("crosssystem"), i + 1, Type::CrossSystem,
                                    Text::tr("%1 and %2: how they relate").arg(source, target), body,
                                    caution ? Severity::Caution : Severity::Info, finiteOr(e.confidence01, 0.5),
                                    QStringLiteral("Partial"));
        // The rule id may be empty. The two system references below are added regardless, so the
        // statement has evidence even without a rule.
        if (!e.ruleId.isEmpty())
            s.evidenceReferences.append({QStringLiteral("rule"), e.ruleId});
        s.evidenceReferences.append({QStringLiteral("system"), e.sourceSystemId});
        s.evidenceReferences.append({QStringLiteral("system"), e.targetSystemId});
        s.relatedSystemIds = {e.sourceSystemId, e.targetSystemId};
        r.statements.append(s);
    }
}

void addInteractions(RecipeExplainabilityReport &r, const QList<DetectedInteraction> &top)
{
    int n = 0;
    for (const DetectedInteraction &d : top) {
        const QString activation = IngredientRelationship::activationLabel(d.activationState);
        QString body;
        // A supplied explanation goes through redactInternalTokens because it can carry internal
        // ids that are not meant for the reader. The generated sentence below uses display names
        // instead.
        if (!d.explanation.trimmed().isEmpty()) {
            body = redactInternalTokens(d.explanation);
        } else {
            QStringList names;
            for (const QString &participant : d.matchedParticipants)
                names.append(participantDisplayName(participant));
            // Two participants A and B are shown as "A + B — activation."; with no participants a
            // general sentence names the activation alone.
            body = names.isEmpty() ? Text::tr("A documented ingredient relationship was detected (%1).").arg(activation)
                                   : Text::tr("%1 — %2.").arg(names.join(QStringLiteral(" + ")), activation);
        }
        // The experimental mark is added to either form of the body, and it also turns the
        // severity from Info to Caution.
        if (d.experimental)
            body += QLatin1Char(' ') + Text::tr("Evidence status: experimental.");
        Statement s =
            makeStatement(QStringLiteral("interaction"), ++n, Type::Interaction,
                          Text::tr("Interaction: %1").arg(IngredientRelationship::typeLabel(d.relationshipType)), body,
                          d.experimental ? Severity::Caution : Severity::Info, finiteOr(d.confidence01, 0.5),
                          coverageIdOf(d.coverage));
        s.evidenceReferences.append({QStringLiteral("relationship"), d.relationshipId});
        s.relatedRelationshipIds = {d.relationshipId};
        // The related ids keep the participants as detected; the display names serve the body
        // alone.
        s.relatedIngredientIds = d.matchedParticipants;
        r.statements.append(s);
    }
}

// Covers at most the first three items: the first is Primary, the others Secondary. Each item
// gives a recommendation and, where there is text for it, a trade-off that follows directly and
// carries the same recommendation id.
void addRecommendations(RecipeExplainabilityReport &r, const QList<RecipeImprovementItem> &items, bool leakageFlag)
{
    const int count = qMin(3, int(items.size()));
    // Trade-offs are counted apart from recommendations. If the first item has no trade-off text
    // and the second has, the second yields recommendation.2 and tradeoff.1.
    int tradeOffs = 0;
    for (int i = 0; i < count; ++i) {
        const RecipeImprovementItem &item = items.at(i);
        const double confidence = finiteOr(item.confidence, 0.5);
        // An item without a rule key is identified by its position, so the second becomes
        // suggestion.2. The id is what links the recommendation to its trade-off.
        const QString recommendationId =
            item.ruleKey.isEmpty() ? QStringLiteral("suggestion.%1").arg(i + 1) : item.ruleKey;
        const QString shownTitle = item.title.isEmpty() ? item.ruleKey : item.title;
        const auto priority = i == 0 ? RecipeExplainabilityPriority::Primary : RecipeExplainabilityPriority::Secondary;
        QString body = item.reason.trimmed();
        if (body.isEmpty())
            body = item.suggestion.trimmed();
        if (body.isEmpty())
            body = Text::tr("See suggestion %1.").arg(item.ruleKey);
        // The qualification is tied to the first item and needs both the flag from addLimitation
        // and wording about soluble attraction. It tells the reader that the advice may have
        // little effect while release is restricted.
        if (i == 0 && leakageFlag && mentionsSolubleAttraction(item))
            body +=
                QLatin1Char(' ')
                + Text::tr("Qualification: leakage/release expression is restricted, so increasing soluble attraction "
                           "may not fully express without addressing matrix release constraints.");
        Statement s = makeStatement(QStringLiteral("recommendation"), i + 1, Type::Recommendation,
                                    Text::tr("%1 recommendation: %2").arg(priorityText(priority), shownTitle), body,
                                    Severity::Info, confidence, QStringLiteral("Partial"));
        s.evidenceReferences.append({QStringLiteral("recommendation"), recommendationId});
        s.relatedRecommendationIds = {recommendationId};
        if (!item.candidateId.isEmpty())
            s.relatedIngredientIds = {item.candidateId};
        r.statements.append(s);

        QString tradeOff = item.tradeOff.trimmed();
        // The reason stands in for a blank trade-off text; the item gets no trade-off statement
        // when both are blank.
        if (tradeOff.isEmpty())
            tradeOff = item.reason.trimmed();
        if (tradeOff.isEmpty())
            continue;
        Statement t = makeStatement(QStringLiteral("tradeoff"), ++tradeOffs, Type::TradeOff,
                                    Text::tr("Trade-off: %1").arg(item.title.isEmpty() ? recommendationId : item.title),
                                    tradeOff, Severity::Caution, confidence, QStringLiteral("Partial"));
        t.evidenceReferences.append({QStringLiteral("recommendation"), recommendationId});
        t.relatedRecommendationIds = {recommendationId};
        r.statements.append(t);
    }
}

void addUncertainties(RecipeExplainabilityReport &r, const RecipeCompositionInsight &insight)
{
    const FunctionalSystemSnapshot &fs = insight.functionalSystems;
    // One counter runs through all sources, and addUncertainty advances it by reference. Two
    // system reasons and one interaction reason take the numbers 1, 2 and 3, so ids stay unique
    // within the family.
    int counter = 1;
    for (const QString &reason : fs.unknownReasons)
        addUncertainty(counter, r, Text::tr("Functional systems uncertainty"), reason, QStringLiteral("system"),
                       QStringLiteral("RecipeFunctionalSystems"), 0.4);
    for (const QString &reason : insight.interactionEvidence.unknownReasons)
        addUncertainty(counter, r, Text::tr("Interaction uncertainty"), reason, QStringLiteral("relationship"),
                       QStringLiteral("RecipeInteractionEvidence"), 0.4);
    const double protein = insight.finishedProteinCoverage01;
    // A non-finite or negative coverage is skipped, and 0.5 itself adds nothing. A coverage of
    // 0.42 is shown as 0.42 and is also the confidence of the statement.
    if (std::isfinite(protein) && protein >= 0.0 && protein < 0.5)
        addUncertainty(counter, r, Text::tr("Finished protein coverage"),
                       Text::tr("Finished protein coverage is below 0.5 (%1), limiting nutritional certainty.")
                           .arg(QString::number(protein, 'f', 2)),
                       QStringLiteral("analytical"), QStringLiteral("finishedProteinCoverage01"), protein);
    // Two signals can point to limited preservation data: the coverage of the system itself or a
    // reason code in the snapshot. They share one statement, so having both does not report it
    // twice. The system may be absent, hence the pointer test before its coverage is read.
    const FunctionalSystemResult *preservation = findSystem(fs, QStringLiteral("Preservation"));
    if ((preservation && preservation->coverage == RelationshipCoverage::Limited)
        || fs.unknownReasons.contains(QLatin1String("preservationMetadataLimited")))
        addUncertainty(counter, r, Text::tr("Preservation data"),
                       Text::tr("Preservation data appears limited; shelf-life interpretation should be treated "
                                "cautiously."),
                       QStringLiteral("system"), QStringLiteral("Preservation"), 0.35);
}

void addReferenceProfile(RecipeExplainabilityReport &r, const RecipeExplainabilityInput &input)
{
    // Both the flag and a non-blank id are required. Without the statement, orderSections lists
    // ReferenceProfile as omitted.
    if (!input.referenceProfileUsable || input.assignedReferenceProfileId.trimmed().isEmpty())
        return;
    const QString id = input.assignedReferenceProfileId;
    Statement s = makeStatement(QStringLiteral("reference"), 1, Type::ReferenceProfile, Text::tr("Reference profile"),
                                Text::tr("Assigned reference profile %1 is usable for comparison context.").arg(id),
                                Severity::Info, 0.7, QStringLiteral("Partial"));
    s.evidenceReferences.append({QStringLiteral("profile"), id});
    r.statements.append(s);
}

// The sentences on strategy, limitation and confidence are written in each case; those on the
// strongest systems and the recommendation depend on their lists. The result is therefore never
// blank, which isUsable requires of a report. The mean is passed in because the summary statement
// does not exist yet.
QString executiveSummary(const RecipeExplainabilityReport &r, const QList<const FunctionalSystemResult *> &top,
                         const FunctionalSystemResult *limit, const QList<RecipeImprovementItem> &items, double mean)
{
    QStringList sentences;
    sentences.append(Text::tr("This recipe is explained primarily as %1.").arg(strategyText(r.primaryStrategy)));
    if (!top.isEmpty()) {
        QStringList names;
        for (const FunctionalSystemResult *system : top)
            names.append(FunctionalSystem::displayName(system->systemId));
        sentences.append(Text::tr("Strongest systems in evidence: %1.").arg(names.join(QStringLiteral(", "))));
    }
    if (limit)
        sentences.append(
            Text::tr("Primary limitation centers on %1 (%2).")
                .arg(FunctionalSystem::displayName(limit->systemId), FunctionalSystem::stateLabel(limit->state)));
    else
        sentences.append(Text::tr("No single dominant limitation was identified with the available evidence."));
    if (!items.isEmpty()) {
        const RecipeImprovementItem &first = items.first();
        sentences.append(
            Text::tr("Primary recommendation: %1.").arg(first.title.isEmpty() ? first.ruleKey : first.title));
    }
    sentences.append(Text::tr("Overall explanatory confidence is approximately %1.").arg(confidenceWord(mean)));
    return sentences.join(QLatin1Char(' '));
}

// Finds the weakest coverage, where a higher rank is weaker: a start of Complete followed by
// Partial, Limited and Partial ends at Limited.
QString overallCoverage(const QString &start, const QList<Statement> &statements)
{
    QString current = start;
    for (const Statement &s : statements) {
        if (coverageRank(current) < coverageRank(s.coverageId)) {
            // An empty id has rank 4, like an unknown one, and would otherwise displace a real
            // coverage.
            if (!s.coverageId.isEmpty())
                current = s.coverageId;
        } else if (current.isEmpty()) {
            // An empty start has the top rank, so no statement can outrank it; this branch lets
            // the first non-empty id take its place.
            current = s.coverageId;
        }
    }
    return current;
}

// Ties a section of the report to the statement type that fills it.
struct SectionRule
{
    const char *sectionId;
    Type type;
    const char *omittedReason; // null: never listed as omitted
};

// The array order is the section order of the report, which differs from the order in which
// compose appends the statements: strengths and the limitation come before the strategy. Strategy
// and PrimaryLimitation have no reason code because addStrategy and addLimitation each append a
// statement on every run.
const SectionRule kSections[] = {
    {"KeyStrengths", Type::Strength, "no_strong_or_adequate_systems"},
    {"PrimaryLimitation", Type::Limitation, nullptr},
    {"Strategy", Type::Strategy, nullptr},
    {"CrossSystemEffects", Type::CrossSystem, "no_cross_system_effects"},
    {"Interactions", Type::Interaction, "no_active_interactions"},
    {"Recommendations", Type::Recommendation, "no_improvement_suggestions"},
    {"TradeOffs", Type::TradeOff, "no_tradeoff_text"},
    {"Uncertainty", Type::Uncertainty, "no_uncertainty_signals"},
    {"ReferenceProfile", Type::ReferenceProfile, "no_usable_reference_profile"},
};

// Derives the section lists from the statement types present, so it has to run once the statements
// are final. ExecutiveSummary leads without a test. The lists are rebuilt from scratch, which
// keeps a repeated call from doubling entries.
void orderSections(RecipeExplainabilityReport &r)
{
    r.sectionOrder = {QStringLiteral("ExecutiveSummary")};
    r.omittedSections.clear();
    r.omittedReasons.clear();
    for (const SectionRule &rule : kSections) {
        const bool present = hasStatementType(r, rule.type);
        if (present)
            r.sectionOrder.append(QLatin1String(rule.sectionId));
        if (rule.omittedReason)
            markOmitted(r, QLatin1String(rule.sectionId), present, QLatin1String(rule.omittedReason));
    }
}

// Gives compose an object to refer to when the input has no insight. It lives until the program
// ends, so the reference stays valid, and the language makes its first construction thread-safe
// for concurrent composition.
const RecipeCompositionInsight &emptyInsight()
{
    static const RecipeCompositionInsight empty;
    return empty;
}

} // namespace

// Family strength and number 2 give stmt.strength.2. The stmt. prefix is one of those
// redactInternalTokens removes from shown text.
QString statementId(const QString &family, int number)
{
    return QStringLiteral("stmt.%1.%2").arg(family).arg(number);
}

// A higher rank means weaker coverage. The match is exact, and an empty or unknown id ranks
// weakest of all.
int coverageRank(const QString &coverageId)
{
    if (coverageId == QLatin1String("Complete"))
        return 0;
    if (coverageId == QLatin1String("Partial"))
        return 1;
    if (coverageId == QLatin1String("Limited"))
        return 2;
    if (coverageId == QLatin1String("LegacyUnknown"))
        return 3;
    return 4;
}

// Non-finite confidences are left out of both the sum and the count: 0.8, NaN and 0.6 give 0.7.
// With nothing to average the result is a neutral 0.5, which also avoids a division by zero.
double meanConfidence(const QList<RecipeExplainabilityStatement> &statements)
{
    double sum = 0.0;
    int count = 0;
    for (const Statement &s : statements) {
        if (std::isfinite(s.confidence01)) {
            sum += s.confidence01;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.5;
}

bool hasStatementType(const RecipeExplainabilityReport &report, RecipeExplainabilityStatementType type)
{
    for (const Statement &s : report.statements) {
        if (s.statementType == type)
            return true;
    }
    return false;
}

// Both lists grow together, so a reason is found at the index of its section.
void markOmitted(RecipeExplainabilityReport &report, const QString &sectionId, bool present, const QString &reasonCode)
{
    if (present)
        return;
    report.omittedSections.append(sectionId);
    report.omittedReasons.append(reasonCode);
}

// Uses the counter's current value for the id and then advances it. The fixed Limited coverage has
// a wider effect: a single uncertainty brings the overall coverage of the report to Limited or
// weaker.
void addUncertainty(int &counter, RecipeExplainabilityReport &report, const QString &title, const QString &body,
                    const QString &evidenceKind, const QString &evidenceId, double confidence01)
{
    Statement s = makeStatement(QStringLiteral("uncertainty"), counter++, Type::Uncertainty, title, body,
                                Severity::Caution, confidence01, QStringLiteral("Limited"));
    s.evidenceReferences.append({evidenceKind, evidenceId});
    report.statements.append(s);
}

// Letters and digits of any script are kept in lower case, spaces, hyphens and underscores each
// become one underscore, and other characters vanish: "Fish-Mix 20 mm!" gives fish_mix_20_mm. Runs
// are not collapsed, and a name with nothing left gives unnamed. Different names can share a slug,
// as "A-b" and "a b" do, so a report id does not identify one recipe.
QString reportSlug(const QString &recipeName)
{
    const QString lower = recipeName.trimmed().toLower();
    QString slug;
    slug.reserve(lower.size());
    for (const QChar c : lower) {
        if (c.isLetterOrNumber())
            slug.append(c);
        else if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            slug.append(QLatin1Char('_'));
    }
    return slug.isEmpty() ? QStringLiteral("unnamed") : slug;
}

QString participantDisplayName(const QString &participant)
{
    const QString t = participant.trimmed();
    if (t.isEmpty())
        return t;
    // An underscore alone is enough to treat the text as an id that needs a display name; other
    // text is shown trimmed but otherwise unchanged.
    if (OptimizerDecisionExplanation::isInternalIdentifier(t) || t.contains(QLatin1Char('_')))
        return OptimizerDecisionExplanation::ingredientDisplayName(t);
    return t;
}

// Looks for two fixed English phrases, ignoring case, in the rule key, title and suggestion; the
// reason is not searched. The spaces between the parts keep the last word of one from fusing with
// the first word of the next.
bool mentionsSolubleAttraction(const RecipeImprovementItem &item)
{
    const QString text = (item.ruleKey + QLatin1Char(' ') + item.title + QLatin1Char(' ') + item.suggestion).toLower();
    return text.contains(QLatin1String("soluble attraction")) || text.contains(QLatin1String("improve soluble"));
}

// Removes ids that start with stmt., rel. or rule. and a few fixed phrases, in any case. The word
// boundary protects longer words, so barrel.x stays. simplified() then closes the gaps: "Boosts
// rel.fish_01 release" becomes "Boosts release".
QString redactInternalTokens(const QString &text)
{
    static const QRegularExpression internalIds(QStringLiteral("\\b(?:stmt|rel|rule)\\.[A-Za-z0-9_.-]+"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression internalWording(
        QStringLiteral("\\bQVN internal (?:rules|pairing rules|pairing guidance)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.remove(internalIds);
    out.remove(internalWording);
    return out.simplified();
}

// Covers the functional systems and the interaction evidence alone. A change in the improvement
// advice or the recipe name leaves this hash as it was, though it can change contentHash.
QString sourceHash(const RecipeCompositionInsight &insight)
{
    const QJsonObject source{{QStringLiteral("functionalSystems"), insight.functionalSystems.toJson()},
                             {QStringLiteral("interactionEvidence"), insight.interactionEvidence.toJson()}};
    const QByteArray bytes = QJsonDocument(source).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

RecipeExplainabilityReport compose(const RecipeExplainabilityInput &input)
{
    // A null insight is replaced by an empty one, so a report is still composed.
    const RecipeCompositionInsight &insight = input.insight ? *input.insight : emptyInsight();
    const FunctionalSystemSnapshot &fs = insight.functionalSystems;

    RecipeExplainabilityReport r;
    r.recipeName = input.recipeName;
    r.baitType = input.baitType;
    r.assignedReferenceProfileId = input.assignedReferenceProfileId;
    r.generatedAtUtc = Clock::instance().currentUtc().toUTC().toString(Qt::ISODate);
    // The id depends on the recipe name alone, so composing the same recipe again gives the same
    // id even when the content differs. contentHash clears it together with the time set above.
    r.reportId = QStringLiteral("rexplain.%1.v%2").arg(reportSlug(input.recipeName)).arg(1);
    if (diagEnabled())
        logDiag(QStringLiteral("compose_begin"),
                QStringLiteral("recipe=%1 bait=%2 systems=%3")
                    .arg(input.recipeName, baitTypeWord(input.baitType), QString::number(fs.systems.size())));

    const RecipeExplainabilityStrategyAssessment strategy = assessStrategy(insight, input.baitType);
    r.primaryStrategy = strategy.primary;
    r.secondaryStrategies = strategy.secondary;

    const QList<const FunctionalSystemResult *> top = topSystems(fs, 3);
    const FunctionalSystemResult *limit = primaryLimitation(fs);
    const QList<RecipeImprovementItem> &items = insight.improvementAdvice.items;
    r.statements.reserve(16);
    addStrategy(r, fs);
    addStrengths(r, top);
    // Has to come before addRecommendations, which uses the flag to qualify its first item.
    const bool leakageFlag = addLimitation(r, limit);
    addCrossSystem(r, fs.crossSystemEffects);
    addInteractions(r, topInteractions(insight.interactionEvidence, 3));
    addRecommendations(r, items, leakageFlag);
    addUncertainties(r, insight);
    addReferenceProfile(r, input);

    // Receives the whole report by pointer, after the add helpers and before anything is derived
    // from the statements, so that the mean, the summary and the sections reflect the report as
    // the rules leave it.
    const QList<RecipeExplainabilityConsistencyEntry> actions = applyConsistencyRules(&r);
    logDiag(QStringLiteral("contradiction_count"), QString::number(actions.size()));

    // Taken before the summary statement exists. That statement then carries this mean as its own
    // confidence, so the second average below keeps the value apart from rounding: four statements
    // averaging 0.6 plus one of 0.6 still give 0.6.
    const double mean = meanConfidence(r.statements);
    r.executiveSummary = executiveSummary(r, top, limit, items, mean);
    Statement summary =
        makeStatement(QStringLiteral("summary"), 1, Type::Summary, Text::tr("Executive summary"), r.executiveSummary,
                      Severity::Info, mean, coverageIdOf(fs.balance.overallCoverage));
    summary.evidenceReferences.append({QStringLiteral("system"), strategyId(r.primaryStrategy)});
    // Placed in front, so the summary is the first statement although it is built last.
    r.statements.prepend(summary);

    r.overallConfidence01 = meanConfidence(r.statements);
    r.overallCoverageId = overallCoverage(coverageIdOf(fs.balance.overallCoverage), r.statements);
    orderSections(r);

    // Composition runs in every analysis and optimizer trial: the two hashes
    // are only worth their cost when someone reads the line.
    if (diagEnabled())
        logDiag(QStringLiteral("compose_end"),
                QStringLiteral("strategy=%1 statements=%2 confidence=%3 contentHash=%4 sourceHash=%5 contradictions=%6")
                    .arg(strategyId(r.primaryStrategy), QString::number(r.statements.size()),
                         QString::number(r.overallConfidence01, 'f', 3), contentHash(r), sourceHash(insight),
                         QString::number(r.contradictionsSuppressed.size())));
    return r;
}

} // namespace RecipeExplainability
