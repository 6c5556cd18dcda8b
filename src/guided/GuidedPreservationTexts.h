#pragma once

#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <QString>
#include <QStringList>

struct PreservationLiquidBase;
struct PreservationSupportPlan;
struct RecipeVersion;

/*
 * The guided builder's side of the preservation target: the recipe the
 * preservation planner works on, and the HTML texts of the preview and the
 * review page (liquid basis, target, planned ingredients, notes, propylene
 * glycol replacement, a buoyancy caution). Inserted texts are escaped; user
 * texts are translated in the context "GuidedText".
 */

/** 0 None, 1 ThreeMonths, 2 SixMonths, 3 TwelvePlusMonths; other values behave as None. */
enum class PreservationProfile : int { None = 0, ThreeMonths = 1, SixMonths = 2, TwelvePlusMonths = 3 };

/** "<p><b>Preservation:</b> label</p>": `currentText` for a non-zero profile, else "None". */
QString guidedPreservationSummaryHtml(int profile, const QString &currentText);
/**
 * The liquid basis block followed by the target block naming the profile as
 * `profileText` (the choice as the builder shows it); empty for None or a
 * profile without a target.
 */
QString guidedPreservationTargetHtml(int profile, const QString &profileText, const Recipe &recipe, double mlPerEgg);
/** The liquid basis block: components above 0.5 ml/kg and the total. */
QString guidedPreservationBasisHtml(const PreservationLiquidBase &basis);
/** The planned preservation ingredients, the planner's notes, the replacement plan and a hook-bait caution. */
QString guidedPreservationPlanHtml(int profile, const Recipe &recipe, double mlPerEgg, const IngredientCatalog &catalog,
                                   int recipeType);
/** What the added propylene glycol replaces; empty when less than 0.5 ml/kg is added. */
QString guidedPgReplacementPlanHtml(const PreservationSupportPlan &plan);
/** The recipe the planner works on, built from a finished guided version. */
Recipe guidedPreservationApply(const RecipeVersion &version, int recipeType);
/** `labels` without the shelf-support base categories (compared normalised). */
QStringList guidedWithoutShelfSupportLabels(const QStringList &labels);
/** `labels` without the "Shelf stability" layer (compared normalised). */
QStringList guidedWithoutShelfStabilityLabel(const QStringList &labels);
