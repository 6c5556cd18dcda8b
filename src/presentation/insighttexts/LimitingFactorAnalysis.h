#pragma once

#include "presentation/insighttexts/LimitingFactorFinding.h"
#include "analysis/findings/LimitingFactorInputs.h"

#include <QList>
#include <QString>

/** Options of the "What limits this recipe?" panel. */
struct LimitingFactorPanelOptions
{
    /** Append the confidence as a percentage to each detail. */
    bool showConfidence = false;
    /** Show each row's source label in brackets. */
    bool showSource = true;
    /** Findings shown; 0 or less means 5. */
    int maxRows = 5;
    /** Lead with the bold "What limits this recipe?"; off where the host already shows it as its title. */
    bool showTitle = true;
};

/** Display texts of one finding. */
struct LimitingFactorRow
{
    QString title;
    QString detail;
    QString severityLabel;
    QString sourceLabel;
    QString kindLabel;
};

struct LimitingFactorHeadline
{
    QString headline;
    QList<LimitingFactorRow> rows;
};

/**
 * What limits a recipe: findings from the analysis results, merged, ranked and
 * tiered into one result, and the panel text of that result. Every function is
 * pure; texts are translated in the context "LimitingFactor" when shown.
 */
namespace LimitingFactorAnalysis {

/** Whether `id` is a dotted lower-case factor id ("^[a-z][a-z0-9_.-]*$", no leading, trailing or double point). */
bool isValidFactorId(const QString &id);

/** "key=value" of the identity parameters a finding holds, sorted and joined with ";"; empty when none. */
QString identityParameters(const QMap<QString, QVariant> &parameters);

/** The text that tells two findings apart; equal keys mean the same finding. */
QString identityKey(const LimitingFactorFinding &finding);

/** Checks id, source, title, magnitude, improvement and confidence of one finding. */
LimitingFactorValidation validateFinding(const LimitingFactorFinding &finding);

/** Validates every finding, repeated identities, the dominant identity and the counts. */
LimitingFactorValidation validateResult(const LimitingFactorResult &result);

/** Runs the producers on `inputs`, merges, ranks and tiers their findings and validates the outcome. */
LimitingFactorResult aggregate(const LimitingFactorInputs &inputs);

/** The findings of `result` with suppressed ones dropped and duplicates (same merge key) merged. */
QList<LimitingFactorFinding> mergeFindings(const LimitingFactorResult &result);

/** Merges, ranks and tiers the findings of `result` in place and sets counts and dominant identity. */
void finalizeTiers(LimitingFactorResult &result);

/** The ranking score of a finding from its kind, severity and impact. */
int priorityScore(const LimitingFactorFinding &finding);

/** True when `a` ranks before `b`. */
bool rankBefore(const LimitingFactorFinding &a, const LimitingFactorFinding &b);

/** `text` as a valid factor id part: lower case, other characters as "_", "unknown" when empty. */
QString sanitizeIdPart(const QString &text);

/** Data-quality and limiting amino findings of an amino result; none when it was not computed. */
QList<LimitingFactorFinding> aminoFindings(const AminoLimitingResult &amino);
/** The pop-up lift blocker or the hook-bait technology finding, or none. */
QList<LimitingFactorFinding> buoyancyFindings(const BuoyancyLiftInput &input);
/** Coverage and residual findings of one property decomposition. */
QList<LimitingFactorFinding> contributionFindings(const PropertyContributionResult &contribution);
/** The hydration estimate finding, or none. */
QList<LimitingFactorFinding> hydrationFindings(const HydrationWorkabilityInput &input);
/** The missing-preservation finding, or none. */
QList<LimitingFactorFinding> shelfLifeFindings(const ShelfLifeSupportFlags &flags);

/** Domain code of a guided balance key by the first text it contains. */
int balanceKeyDomain(const QString &key);
/** One finding per guided balance issue; strengths and a soft empty selection are skipped. */
QList<LimitingFactorFinding> guidedBalanceFindings(const GuidedBalanceResult &balance);
/** At most three deviation findings of a reference-profile outcome. */
QList<LimitingFactorFinding> referenceProfileFindings(const ReferenceProfileOutcome &outcome);
/** One advisory-conflict finding per conflict entry. */
QList<LimitingFactorFinding> synergyFindings(const QList<IngredientSynergyEntry> &entries);

/** The HTML of the "What limits this recipe?" card. */
QString panelHtml(const LimitingFactorResult &result, const LimitingFactorPanelOptions &options);
/** The headline and the display rows of the first findings. */
LimitingFactorHeadline headline(const LimitingFactorResult &result, const LimitingFactorPanelOptions &options);
/** The display texts of one finding. */
LimitingFactorRow severityText(const LimitingFactorFinding &finding, const LimitingFactorPanelOptions &options);
/** The note that a limiting factor is no verdict on the recipe. */
QString panelNote();
/** Display label of a source-system id; the id itself when unknown, "Analysis" when empty. */
QString sourceSystemLabel(const QString &sourceSystem);
/** Display text of a finding's text key, tried in the finding contexts; "Evaluation unavailable" when empty. */
QString unavailableText(const QString &key);

} // namespace LimitingFactorAnalysis
