/*
 * Settles contradictions between the statements of a composed report, changing the report in place
 * and returning an entry for each change. Three rules run in a fixed order, each on the statement
 * list the one before it left. The first two pick a clashing pair by statement type and body text
 * and remove at most one statement each; the third keeps its statements and tones them down.
 * Statements are addressed by list index, so an index is good only until the next removal.
 */
#include "analysis/explainabilityreport/RecipeExplainabilityConsistency.h"

#include "analysis/CaseInsensitiveText.h"
#include "analysis/explainabilityreport/RecipeExplainability.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace RecipeExplainability {

namespace {

using Statement = RecipeExplainabilityStatement;
using Type = RecipeExplainabilityStatementType;
using Entries = QList<RecipeExplainabilityConsistencyEntry>;

bool has(const QString &text, QLatin1String part)
{
    return containsCaseInsensitive(text, part);
}

// Records a change both in the returned entries and in the report, there as "rule:statement".
// Rewrites are recorded too, so a statement listed in `contradictionsSuppressed` can still be
// present in the report.
void mark(RecipeExplainabilityReport &report, Entries &entries, const QString &ruleId, const QString &statementId,
          const QString &reason)
{
    entries.append({ruleId, statementId, reason});
    report.contradictionsSuppressed.append(ruleId + QLatin1Char(':') + statementId);
}

// One match is enough. The system id must equal "Attraction" exactly, while title and body match
// in any letter case.
bool concernsAttraction(const Statement &s)
{
    return s.relatedSystemIds.contains(QLatin1String("Attraction")) || has(s.title, QLatin1String("attraction"))
           || has(s.body, QLatin1String("attraction"));
}

bool isStrongCandidate(const Statement &s)
{
    return s.statementType == Type::Strength
           || (s.severity == RecipeExplainabilitySeverity::Positive && has(s.body, QLatin1String("strong")));
}

bool isLimitedCandidate(const Statement &s)
{
    return s.statementType == Type::Limitation || has(s.body, QLatin1String("limited"));
}

/** Highest confidence, first in list order on ties; a NaN confidence never wins. */
void keepBest(int &best, const QList<Statement> &statements, int candidate)
{
    const double c = statements.at(candidate).confidence01;
    // Without this a NaN seen first would be taken while `best` is still -1, and as comparisons
    // with NaN are false, no later candidate could replace it.
    if (std::isnan(c))
        return;
    if (best < 0 || c > statements.at(best).confidence01)
        best = candidate;
}

void attractionStrongVsLimited(RecipeExplainabilityReport &report, Entries &entries)
{
    const QList<Statement> &statements = report.statements;
    int strong = -1;
    int limited = -1;
    for (int i = 0; i < statements.size(); ++i) {
        const Statement &s = statements.at(i);
        if (!concernsAttraction(s))
            continue;
        // The two tests are independent: a Strength whose body says "limited" competes on both
        // sides. If it wins both, the indices are equal and nothing is removed.
        if (isStrongCandidate(s))
            keepBest(strong, statements, i);
        if (isLimitedCandidate(s))
            keepBest(limited, statements, i);
    }
    if (strong < 0 || limited < 0 || strong == limited)
        return;
    // A tie keeps the strength.
    const bool dropLimited = statements.at(strong).confidence01 >= statements.at(limited).confidence01;
    // With strong 0.7 against limited 0.6 the limitation goes; with 0.6 against 0.7 the strength
    // goes.
    suppressStatement(report, entries, dropLimited ? limited : strong, QStringLiteral("attraction_strong_vs_limited"),
                      QStringLiteral("Suppress contradictory Attraction strength"));
}

void expressionWellVsRestricted(RecipeExplainabilityReport &report, Entries &entries)
{
    // Systems in the order statements first name them, so the pick does not
    // depend on hashing and a report composes the same way every run.
    QStringList order;
    // System to statement index. A later statement on the same system overwrites the earlier one,
    // so the last of each kind is compared.
    QHash<QString, int> wellBy;
    QHash<QString, int> restrictedBy;
    for (int i = 0; i < report.statements.size(); ++i) {
        const Statement &s = report.statements.at(i);
        if (s.statementType != Type::Strength && s.statementType != Type::Limitation)
            continue;
        const bool well = has(s.body, QLatin1String("WellExpressed")) || has(s.body, QLatin1String("well expressed"));
        const bool restricted =
            has(s.body, QLatin1String("StronglyRestricted")) || has(s.body, QLatin1String("strongly restricted"));
        if (!well && !restricted)
            continue;
        for (const QString &system : s.relatedSystemIds) {
            if (!order.contains(system))
                order.append(system);
            if (well)
                wellBy.insert(system, i);
            if (restricted)
                restrictedBy.insert(system, i);
        }
    }
    for (const QString &system : std::as_const(order)) {
        const auto w = wellBy.constFind(system);
        const auto r = restrictedBy.constFind(system);
        // Equal indices mean one statement says both things, which leaves no second statement to
        // drop.
        if (w == wellBy.cend() || r == restrictedBy.cend() || *w == *r)
            continue;
        // The restricted side is dropped whatever the confidences are.
        suppressStatement(report, entries, *r, QStringLiteral("expression_well_vs_restricted"),
                          QStringLiteral("Suppress contradictory expression for %1").arg(system));
        // The removal has shifted later statements down by one, so the indices left in both maps
        // may point at the wrong statement.
        return;
    }
}

void experimentalAsEstablished(RecipeExplainabilityReport &report, Entries &entries)
{
    const QString ruleId = QStringLiteral("experimental_as_established");
    for (Statement &s : report.statements) {
        if (s.statementType != Type::Interaction || !has(s.body, QLatin1String("experimental")))
            continue;
        // An experimental interaction is left alone unless its body also says "established" or its
        // severity is Positive.
        if (!has(s.body, QLatin1String("established")) && s.severity != RecipeExplainabilitySeverity::Positive)
            continue;
        s.severity = RecipeExplainabilitySeverity::Caution;
        // Keeps the phrase from being added to a body that already carries it; the severity is set
        // to Caution either way.
        if (!has(s.body, QLatin1String("Evidence status: experimental")))
            s.body += QLatin1Char(' ')
                      + QCoreApplication::translate("RecipeExplainability", "Evidence status: experimental.");
        mark(report, entries, ruleId, s.statementId, QStringLiteral("Rewrote experimental interaction tone"));
        logDiag(QStringLiteral("contradiction_rewritten"), ruleId);
    }
}

} // namespace

void suppressStatement(RecipeExplainabilityReport &report, Entries &entries, int index, const QString &ruleId,
                       const QString &reason)
{
    if (index < 0 || index >= report.statements.size())
        return;
    // Copied before the removal, because the id is still needed for the diagnostic line
    // afterwards.
    const QString statementId = report.statements.at(index).statementId;
    mark(report, entries, ruleId, statementId, reason);
    report.statements.removeAt(index);
    logDiag(QStringLiteral("contradiction_suppressed"), ruleId + QLatin1Char(' ') + statementId);
}

QList<RecipeExplainabilityConsistencyEntry> applyConsistencyRules(RecipeExplainabilityReport *report)
{
    // A null report gives an empty list.
    Entries entries;
    if (!report)
        return entries;
    if (!report->statements.isEmpty())
        attractionStrongVsLimited(*report, entries);
    expressionWellVsRestricted(*report, entries);
    experimentalAsEstablished(*report, entries);
    return entries;
}

} // namespace RecipeExplainability
