#pragma once

#include "core/BaitType.h"

#include <QString>

struct RecipeCompositionInsight;

/*
 * What the hook-bait evidence models share: which bait kinds they serve, their
 * fingerprint and number format, and which member of the composition insight
 * stands for each analysis value they read. Pure functions, safe on any thread.
 */

/**
 * True for a wafter and a pop-up, and for a boilie only when `boilieAuditEnabled`.
 * Records that carry the kind as an integer convert it with `baitTypeFromInt`.
 */
bool isHookbaitModelApplicable(BaitType baitKind, bool boilieAuditEnabled);

/**
 * The first 16 characters of the lower-case hexadecimal SHA-256 of the UTF-8
 * bytes of `canonicalText`.
 */
QString hookbaitFingerprint(const QString &canonicalText);

/** `value` in fixed notation with `decimals` decimals and a point, whatever the locale. */
QString hookbaitFixed(double value, int decimals);

/**
 * The pop-up's initial lift (air content), 0..100: the pop-up scorer keeps it
 * in `buoyancyScore`. −1 for every other bait kind, where that member holds a
 * different buoyancy.
 */
double hookbaitPopupLiftScore(const RecipeCompositionInsight &insight, BaitType baitKind);

/** The pop-up's buoyancy stability after a 24-hour soak, 0..100; negative when not computed. */
double hookbaitPopupStabilityScore(const RecipeCompositionInsight &insight);

/**
 * The processed-matrix integrity, 0..1. The composition insight holds no separate
 * integrity value, so the structure score / 100 (clamped) stands in for it.
 */
double hookbaitMatrixIntegrity01(const RecipeCompositionInsight &insight);
