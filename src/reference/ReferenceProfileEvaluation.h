#pragma once

#include "core/ReferenceProfile.h"
#include "reference/ReferenceProfileActuals.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

struct PropertyContributionResult;

/** One target of a profile compared with the recipe's actual value. */
struct ReferenceProfileEvaluationRow
{
    QString propertyId;
    /** A finite actual value was found. */
    bool hasActual = false;
    std::optional<double> actualValue;
    std::optional<double> targetMin;
    std::optional<double> targetMax;
    std::optional<double> targetPreferred;
    /** Actual value minus the target centre; set only on classified rows. */
    std::optional<double> deviation;
    ReferenceTargetStatus status = ReferenceTargetStatus::MissingData;
    ReferenceTargetImportance importance = ReferenceTargetImportance::Medium;
    ReferenceValueEvidence evidence;
    /** 1 when an actual value was found, 0 when it was missing. */
    double coverage01 = 1.0;
    /** The status word of a classified row; "missing_actual" or "empty_target" otherwise. */
    QString reasonCode;
    QString unitId;
    /** "source_system" of the actual value; contribution links are added here. */
    QVariantMap details;
};

/** A recipe compared with every target of one reference profile. */
struct ReferenceProfileEvaluation
{
    QString profileId;
    QString profileDisplayName;
    /** One per target, most severe first. */
    QList<ReferenceProfileEvaluationRow> rows;
    /** Far off target, or slightly off with importance high or critical; ascending. */
    QStringList deviationPropertyIds;
    /** Excellent or within target with importance medium or above; ascending. */
    QStringList matchedPropertyIds;
    int comparableCount = 0;
    /** Rows with a missing actual value or a target without bound. */
    int notComparableCount = 0;
    /** comparableCount / rows; 0 without rows. */
    double coverage01 = 0.0;
    /** Excellent or within-target rows (any importance) / comparableCount; 0 when nothing compared. */
    double matchRatio01 = 0.0;
    /** Left empty here; the panel starts its messages from it. */
    QStringList notes;
    ReferenceValueEvidence evidence;
    /** "defined_count": the number of rows. */
    QVariantMap details;

    /**
     * Identifies the outcome: the profile id, the sorted "<id>=<status>" texts joined
     * by "|", and the coverage with six decimals, joined by U+001F.
     */
    QString identityText() const;
};

/**
 * Compares `actuals` with each target of `profile`. Pure and never fails: missing
 * values and targets without bounds become rows that count as not comparable.
 */
ReferenceProfileEvaluation evaluateRecipeAgainstReferenceProfile(const ReferenceProfile &profile,
                                                                 const ReferenceProfileActuals &actuals);

/**
 * Where the finite value `actual` stands against `target`: inside (excellent near the
 * preferred value or in the middle half of the range, else within target), or below
 * or above by at most the tolerance share of the target's scale (slightly) or more
 * (far). Not comparable without any bound.
 */
ReferenceTargetStatus classifyReferenceTarget(double actual, const ReferenceTargetProperty &target);

/**
 * Links each row to the first contribution of the same property ("fat" rows to the
 * "oil" contribution, which carries the fat decomposition): sets
 * "related_contribution_identity" and "contribution_property_id" in the row's details.
 * Rows without a contribution stay as they are.
 */
void linkTargetRowsToContributions(ReferenceProfileEvaluation &evaluation,
                                   const QList<PropertyContributionResult> &contributions);
