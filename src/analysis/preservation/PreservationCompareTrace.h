#pragma once

#include <QList>
#include <QString>

struct Ingredient;
struct PreservationLineMeta;
struct Recipe;

/*
 * A diagnostic that prints, line by line, the preservation power of a recipe
 * under four rules (legacy words, current, metadata role-and-strength "g2d",
 * transition) so that a rule change can be checked against real recipes. It
 * changes no result and writes only while "QVN_DEBUG_PRESERVATION_COMPARE" is
 * set.
 */
namespace PreservationSystem {

/** True when "QVN_DEBUG_PRESERVATION_COMPARE" is set. */
bool compareTraceEnabled();

/**
 * Writes the comparison trace of `recipe` as debug lines of the analysis log;
 * `currentTotal` is the summed power the caller computed. Does nothing (and
 * does not walk the recipe) while the switch is unset.
 */
void compareLegacyRoles(const Recipe &recipe, const QList<Ingredient> *catalog, double currentTotal);

/**
 * Power by the legacy word rule on a lower-cased name: propylene glycol 0.7 ×
 * amount, else glycerin 0.8 + salt 0.5 + sorbate 2 per gram. A negative
 * amount counts as 0.
 */
double legacyPower(const QString &lowerName, double amount);

/** "pg", "glycerin", "salt", "sorbate", "benzoate_gate_only" or "none" for a lower-cased name. */
QString legacyRoleLabel(const QString &lowerName);

/**
 * Power from the metadata role weight and the strongest of the average
 * inhibition and the water-activity reduction; the legacy power for lines
 * without metadata; 0 for a role without weight or a block without strengths.
 */
double g2dPower(const PreservationLineMeta &meta, const QString &lowerName, double amount);

/** The trimmed, lower-cased id is "sodium_benzoate" or "calcium_propionate". */
bool isBenzoateOrPropionateId(const QString &id);

/** The id is one of the six preservation ingredients the rules know by id. */
bool isKnownPreservationId(const QString &id);

/** Sorbate, sea salt, propylene glycol or glycerin by id (never benzoate or propionate). */
bool isG2dActiveId(const QString &id);

} // namespace PreservationSystem
