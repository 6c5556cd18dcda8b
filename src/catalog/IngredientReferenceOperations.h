#pragma once

// The four operations that give a custom ingredient a confirmed identity or a
// comparable reference, and take them away again. They change only the ingredient
// passed in; on failure they return a failed status (its code, and a message the
// user can act on) and change nothing.

#include "platform/OperationStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;

/**
 * Records that `ingredient` is the catalog ingredient `canonicalId` (confirmed by the
 * user, at `nowUtc`, with the suggestion's `confidence01` and `evidenceIds`). An active
 * assignment to another ingredient is disabled ("superseded_by_identity_mapping").
 * Fails with "invalid_canonical_id", "missing_canonical_target" (no exact id match),
 * "custom_to_custom_forbidden" or "self_mapping_forbidden".
 */
OperationStatus confirmIdentityMapping(Ingredient &ingredient, const QString &canonicalId, double confidence01,
                                       const QStringList &evidenceIds, const QList<Ingredient> *catalog,
                                       const QDateTime &nowUtc);

/**
 * Gives `ingredient` a new active assignment to the catalog ingredient `referenceId`
 * under the default policy, with its current fingerprint. Fails with
 * "invalid_reference_target" (no exact id match, a custom target or a blank id),
 * "invalid_reference_id" or "identity_mapping_blocks_profile".
 */
OperationStatus assignReference(Ingredient &ingredient, const QString &referenceId, const QList<Ingredient> *catalog,
                                const QDateTime &nowUtc);

/**
 * Removes the identity mapping; an assignment it had superseded becomes active again
 * (at `nowUtc`). Always true.
 */
bool clearIdentityMapping(Ingredient &ingredient, const QDateTime &nowUtc);

/** Removes the reference assignment. Always true. */
bool clearReferenceAssignment(Ingredient &ingredient);

/** "yyyy-MM-ddTHH:mm:ssZ" of `utc`, as the reference records store their times. */
QString referenceUtcText(const QDateTime &utc);
