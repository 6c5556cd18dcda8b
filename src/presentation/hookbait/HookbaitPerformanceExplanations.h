#pragma once

#include "presentation/hookbait/HookbaitExplanation.h"
#include "core/BaitType.h"

struct HookbaitPerformanceDimension;

/**
 * Appends the mechanical dimension's items: viability blockers, mechanical
 * limiting factors, strongest and weakest group, other score adjustments and the
 * release, retention and breakdown codes. Pop-up mode (pop-up context or bait
 * kind 2) speaks of lift and stability instead of wafter balance.
 */
void addMechanicalPerformanceExplanations(QList<HookbaitExplanationItem> &items,
                                          const HookbaitPerformanceDimension &mechanical,
                                          HookbaitExplanationContext context, BaitType baitKind);

/**
 * Appends the biological dimension's items: strongest and weakest group, its codes
 * (never one that would claim fish behaviour) and a warning when the evidence is limited.
 */
void addBiologicalPerformanceExplanations(QList<HookbaitExplanationItem> &items,
                                          const HookbaitPerformanceDimension &biological);

/** The fixed headline and body keys both builders can emit. */
QStringList hookbaitPerformanceExplanationKeys();
