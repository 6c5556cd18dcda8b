#pragma once

#include "core/Ingredient.h"

#include <QString>
#include <QStringList>

/*
 * The texts of the guided builder's preview for one ingredient: the group
 * heading it is listed under and its role label, plus the small tests the
 * dialog uses when it pre-selects dry functional suggestions. Headings and
 * labels are translated in the context "GuidedText"; strategy and layer labels
 * are compared in their translated form. Pure apart from one debug line.
 */

/** Pop-up (2) or wafter (1), or a usage purpose or primary strategy naming a hook bait. */
bool guidedHasHookbaitIntent(int baitType, const QString &primary, const QString &usagePurpose);

/**
 * The group heading of `ingredient` ("Dry Base Mix Suggestions", "Dry Functional
 * Suggestions", "Liquid Suggestions", "Shelf / Support Suggestions" or
 * "Hookbait / Buoyancy Suggestions"). `searchText` is its guided search text;
 * `layers` the chosen functional layer labels.
 */
QString guidedDryFunctionalSuggestions(const Ingredient &ingredient, const QString &searchText, int baitType,
                                       const QString &primary, const QString &usagePurpose, const QStringList &layers);

/** The translated role label of `ingredient` for the bait type and primary strategy ("Suggested Ingredient" when nothing fits). */
QString guidedSuggestIngredient(const Ingredient &ingredient, const QString &searchText, int baitType,
                                const QString &primary);

/**
 * The row text `text` ("name — role") of a lift material that does not break down
 * (plastic or glass spheres, resin balloons, expanded polymer, foam) with the few
 * words that say what it is; any other ingredient's text unchanged.
 */
QString guidedCautionedRowText(const Ingredient &ingredient, const QString &text);
/** The row tooltip `tip` of such a lift material with the whole caution in front; any other unchanged. */
QString guidedCautionedRowTip(const Ingredient &ingredient, const QString &tip);

/** The ingredient's base-mix slot is milk protein, or `text` names a milk protein or milk powder (any case). */
bool guidedIsMilkProteinName(const Ingredient &ingredient, const QString &searchText, const QString &text);
/** 0 none, 1 hydrolysate or soluble protein powder, 2 yeast/liver/betaine/amino, 3 mussel or krill powder, 4 other attractor words. */
int guidedAttractorPowderKind(const QString &text);
/** Either strategy text names high attraction, "instant" or "attraction" (any case). */
bool guidedIsHighAttractionIntent(const QString &primary, const QString &secondary);
/** The trimmed, lower-cased text names "instant", "attraction", "attractor" or warm water. */
bool guidedTextHasAttractionOrWarmWater(const QString &text);
/** The lower-case text names a marine meal (LT94, fishmeal, CPSP, predigested, krill, shrimp, squid or mussel meal). */
bool guidedIsMarineMealText(const QString &text);
