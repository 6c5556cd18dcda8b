#pragma once

#include <QString>

/*
 * The keys through which the hook-bait presentation talks to its cards: each
 * model enumeration or group id becomes a stable snake_case key, and each card
 * turns the keys it shows into text through its own table. Changing a key here
 * changes every table that translates it. Pure functions; values outside a
 * table give that table's last key.
 */

/** "native_wafter" (0 and any unknown value), "native_popup" (1), "boilie_wafter_candidate" (2). */
QString hookbaitPresentationContextKey(int context);

/** "availability_available", "…_confidence_limited", "…_insufficient_evidence"; else "availability_not_applicable". */
QString hookbaitAvailabilityKey(int availability);

/** "adj_viability_gate", "adj_global_cap", "adj_confidence_cap", "adj_availability_suppression"; else "adj_unknown". */
QString hookbaitAdjustmentKindKey(int kind);

/** "sa_strong_disadvantage" (0) … "sa_insufficient_evidence" (5); else "sa_not_applicable". */
QString hookbaitSignalAdvantageStatusKey(int status);

/** "initial", "hour6", "hour12", "hour24" for 0..3; else "initial". */
QString hookbaitCheckpointId(int checkpoint);

/** "checkpoint_initial", "checkpoint_6h", "checkpoint_12h", "checkpoint_24h"; else "checkpoint_initial". */
QString hookbaitCheckpointLabelKey(int checkpoint);

/** "surface_firm" … "surface_strongly_softened" for 0..3; else "surface_unavailable". */
QString hookbaitSurfaceStateKey(int state);

/** "core_stable" … "core_failure_risk" for 0..3; else "core_unavailable". */
QString hookbaitCoreStateKey(int state);

/** "release_initial_signal" … "release_low_remaining" for 0..4; else "release_unavailable". */
QString hookbaitReleaseStateKey(int state);

/** "usability_suitable" … "usability_failure_risk" for 0..3; else "usability_unavailable". */
QString hookbaitUsabilityStateKey(int state);

/** The key of a mechanical group id, compared exactly; an unknown id is returned unchanged. */
QString hookbaitMechanicalGroupKey(const QString &groupId);

/** The key of a biological group id, compared exactly; an unknown id is returned unchanged. */
QString hookbaitBiologicalGroupKey(const QString &groupId);

/**
 * The key of a signal comparison id by the first of "soluble", "natural",
 * "nutritional"/"amino", "release" it contains (any case); else the id unchanged.
 */
QString hookbaitSignalGroupKey(const QString &componentId);
