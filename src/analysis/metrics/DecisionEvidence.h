#pragma once

#include "core/AnalyticalCoverage.h"
#include "core/EvidencePresentation.h"
#include "core/OptimizationProfile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct DryNutritionResult;
struct Ingredient;
struct InventoryIngredientRow;
struct OptimizationResult;
struct Recipe;

/** May a decision be shown as a recommendation. The integers are stored as they are. */
enum class DecisionEligibility : int {
    Eligible = 0,
    EligibleWithPartialEvidence = 1,
    NotEvaluable = 2,
    HistoricalResult = 3,
};

/** One property a decision needs. */
struct RequiredProperty
{
    /** A property id such as "protein". */
    QString id;
    bool required = true;
};

/** The coverage part of a decision: which of its required properties were backed by data. */
struct EvidenceCoverage
{
    CoverageState state = CoverageState::Unavailable;
    /** Mean coverage of the required properties, 0..1; unset when any of them is unknown. */
    std::optional<double> coverage01;
    QStringList requiredProperties;
    /** Complete or partial. */
    QStringList availableProperties;
    QStringList partialProperties;
    QStringList unavailableProperties;
    QStringList legacyProperties;
    bool usedConversionFallback = false;
};

/** The evidence of one optimizer objective. */
struct ObjectiveEvidence
{
    /** An "optimizer." rule id. */
    QString objectiveId;
    EvidenceCoverage coverage;
    /** The eligibility is not `NotEvaluable`. */
    bool evaluable = false;
};

/**
 * The evidence of one decision (an advice rule, an optimizer objective, a
 * comparison conclusion): whether its required data was there. Missing data is
 * never treated as zero: a decision without it is not evaluable.
 *
 * All functions are reentrant; texts are translated in the context
 * "DecisionEvidence".
 */
struct DecisionEvidence
{
    Q_DECLARE_TR_FUNCTIONS(DecisionEvidence)

public:
    QString decisionId;
    /** The builders set it equal to `decisionId`. */
    QString ruleId;
    QStringList requiredProperties;
    DecisionEligibility eligibility = DecisionEligibility::NotEvaluable;
    EvidenceCoverage coverage;
    /** The decision was produced and shown. */
    bool generated = false;
    /** The decision was withheld because its data was unavailable. */
    bool suppressed = false;
    /** Short machine key of a withheld or not evaluable decision; empty otherwise. */
    QString reason;
    bool historical = false;
    bool fallback = false;

    /**
     * The properties a rule or objective key needs (exact, case-sensitive key):
     * "improve.low_protein" needs "protein", "optimizer.Structure" needs
     * "binding" and "hardness", "strength.X" and "weakness.X" need "X"; an
     * unknown key needs nothing.
     */
    static QList<RequiredProperty> requiredPropertiesFor(const QString &ruleKey);

    /**
     * Coverage of one property by a nutrition result: "protein", "fat" and
     * "fiber" from the result's coverage (no data at all when the result is not
     * valid); any other property is not backed by nutrition data and counts as
     * complete.
     */
    static NutrientCoverage propertyCoverage(const QString &propertyId, const DryNutritionResult &nutrition);

    /**
     * The evidence coverage of properties `ids` with coverages `coverages`
     * (entry i belongs to id i). `historical` turns unrecorded coverage into
     * `LegacyUnknown` instead of `Unavailable`. A state outside 0..3 counts as
     * unavailable. The mean coverage is set only when every entry's fraction is
     * known and the state is complete or partial.
     */
    static EvidenceCoverage fromPropertyAvailability(const QStringList &ids, const QList<NutrientCoverage> &coverages,
                                                     bool historical, bool usedConversionFallback);

    /** Complete is eligible, partial eligible with partial evidence, anything else not evaluable. */
    static DecisionEligibility eligibilityForState(CoverageState state);

    /** "Eligible", "EligibleWithPartialEvidence", "HistoricalResult"; "NotEvaluable" for every other value. */
    static QString eligibilityKey(DecisionEligibility eligibility);

    /** "optimizer.Digestibility" … "optimizer.HighProtein"; "optimizer.Balanced" for balanced, none and others. */
    static QString objectiveRuleId(OptimizationProfile profile);

    /**
     * Fills the objective evidence of `result` for `profile` from the recipe's
     * nutrition (55 ml per egg, as-mixed basis): state, evidence list,
     * evaluated and unevaluated objectives, and appends its notes. A not
     * evaluable objective adds "Some objectives could not be evaluated" to the
     * message once and, for the high-protein profile, clears `canApply`.
     * Profile `None` only resets the four evidence fields. Defined with the
     * optimizer, which owns the result record.
     */
    static void evaluateObjectives(OptimizationResult &result, OptimizationProfile profile, const Recipe &recipe,
                                   const QList<InventoryIngredientRow> &inventoryRows,
                                   const QList<Ingredient> *catalog);

    /**
     * Writes the "[QVN_DECISION_EVIDENCE_DIAG]" info line of `evidence` while
     * the QVN_DECISION_EVIDENCE_DIAG switch is on; nothing otherwise.
     */
    static void logDiagnostics(const DecisionEvidence &evidence);

    /**
     * The texts of an evidence coverage: the coverage headline, the eligibility
     * label, how many required properties were available (or the mean
     * coverage), and the notes that say what was missing.
     */
    static EvidencePresentation summaryText(const EvidenceCoverage &coverage, DecisionEligibility eligibility);

    /** Headline of a coverage state ("Recommendation supported by complete data" …). */
    static QString coverageSummaryLabel(CoverageState state);

    /** `text` qualified by the coverage it rests on; complete coverage leaves it unchanged. */
    static QString limitingFactorCoverageText(const QString &text, CoverageState state);

    /** Label of an eligibility ("Eligible" …); "Not evaluable" for any other value. */
    static QString eligibilityLabel(DecisionEligibility eligibility);

    /** "Required data is unavailable". */
    static QString unavailableText();
    /** "Missing data was not treated as zero". */
    static QString missingNotZeroText();
    /** "Recommendation based on partial data". */
    static QString partialDataText();
};
