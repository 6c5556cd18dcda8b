#pragma once

#include "core/ReferenceProfile.h"

#include <QString>

#include <optional>

struct ReferenceValueEvidence;

// What the user reads of the reference-profile vocabulary. Texts are translated in the
// context "ReferenceProfile"; numbers use "." and no grouping whatever the language.

/**
 * The label of a property id ("oil" gives "Oil level"); an id outside the table comes
 * back with "_" as blanks and its first letter upper-cased, untranslated.
 */
QString referencePropertyLabel(const QString &propertyId);

/** "Low", "Medium", "High", "Critical"; an unknown number gives "Medium". */
QString referenceImportanceLabel(ReferenceTargetImportance importance);

/** "High confidence", "Medium confidence", "Low confidence" or "Confidence unknown". */
QString referenceConfidenceLabel(const ReferenceValueEvidence &evidence);

/**
 * `value` in its unit kind: "percent" 1 decimal and "%", "ratio01"/"score01" 2 decimals,
 * "score100" none, "days" none and " d", anything else 2 decimals; "n/a" when not finite.
 */
QString formatReferenceValue(double value, const QString &unitKind);

/**
 * "min – max", "≥ min" or "≤ max", then "Preferred: p", joined by " · "; "n/a" when
 * nothing is set. The bounds are shown as given, also when inverted.
 */
QString formatReferenceTargetRange(const std::optional<double> &min, const std::optional<double> &max,
                                   const std::optional<double> &preferred, const QString &unitKind);

/**
 * Where a property sits in the reference panel (lower first): 0 attraction and
 * buoyancy, 1 nutrition, 2 amino, 3 dough, 4 anything else, 5 release, 6 shelf life, 7 cost.
 */
int referencePropertyGroup(const QString &propertyId);
