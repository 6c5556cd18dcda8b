#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"
#include "core/BaitType.h"

#include <QList>
#include <QString>

struct RecipeCompositionInsight;
struct RecipeImprovementItem;

/**
 * What the composition analysis and the recipe compare engine hand to
 * composition. `insight` is read only and must outlive the call; null stands
 * for an empty analysis.
 */
struct RecipeExplainabilityInput
{
    QString recipeName;
    BaitType baitType = BaitType::Boilie;
    const RecipeCompositionInsight *insight = nullptr;
    QString assignedReferenceProfileId;
    /** The assigned profile may be cited in the report. */
    bool referenceProfileUsable = false;
};

/**
 * Composition of a recipe's explainability report from a finished analysis:
 * strategy, statements by family, consistency rules, summary, confidence,
 * coverage, section order and omissions. Runs on whatever thread runs the
 * analysis (GUI, advice and optimizer workers) with bounded work: at most three
 * strengths, four cross-system effects, three interactions and three
 * recommendations. Shown texts are translated in "RecipeExplainability" at
 * each call.
 */
namespace RecipeExplainability {

/**
 * The report of one analysis; never fails. Pure apart from its diagnostic
 * lines and the clock read for `generatedAtUtc`. The hashes of the closing
 * diagnostic line are computed only while the diagnostic switch is on.
 */
RecipeExplainabilityReport compose(const RecipeExplainabilityInput &input);

/** "stmt.<family>.<number>". */
QString statementId(const QString &family, int number);
/** "Complete" 0, "Partial" 1, "Limited" 2, "LegacyUnknown" 3, anything else 4 (exact match). */
int coverageRank(const QString &coverageId);
/** The mean of the finite confidences; 0.5 when there is none. */
double meanConfidence(const QList<RecipeExplainabilityStatement> &statements);
bool hasStatementType(const RecipeExplainabilityReport &report, RecipeExplainabilityStatementType type);
/** Lists `sectionId` with `reasonCode` as omitted unless `present`. */
void markOmitted(RecipeExplainabilityReport &report, const QString &sectionId, bool present,
                 const QString &reasonCode);
/**
 * Appends an Uncertainty statement (Caution, coverage "Limited") numbered by
 * `counter`, which it advances.
 */
void addUncertainty(int &counter, RecipeExplainabilityReport &report, const QString &title, const QString &body,
                    const QString &evidenceKind, const QString &evidenceId, double confidence01);
/**
 * The recipe name as an id part: trimmed and in lower case, letters and digits
 * kept, white space, "-" and "_" as "_", the rest dropped; "unnamed" when
 * nothing is left.
 */
QString reportSlug(const QString &recipeName);
/** A participant as shown: id-like tokens in capitalised words, names unchanged. */
QString participantDisplayName(const QString &participant);
/** Whether a suggestion is about soluble attraction (rule id, title or description). */
bool mentionsSolubleAttraction(const RecipeImprovementItem &item);
/**
 * Removes internal statement, relationship and rule ids ("stmt.", "rel.",
 * "rule.") and internal-rule wording, then tidies the white space. The two
 * patterns are compiled once per process.
 */
QString redactInternalTokens(const QString &text);
/**
 * 64 lower-case hex digits: SHA-256 of the compact JSON of the insight's
 * functional systems and relationship evidence, which ties a report to the
 * evidence it was composed from.
 */
QString sourceHash(const RecipeCompositionInsight &insight);

} // namespace RecipeExplainability
