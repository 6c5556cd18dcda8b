#pragma once

#include "core/RecipeLineType.h"

#include <QString>
#include <QStringList>

struct Ingredient;

/*
 * Functional classes of an analysed line: preservation agents, sea salt,
 * humectants, binder proteins, the binding effect and whether a leakage value
 * can be trusted. Tag arguments are the line's ingredient tag list (lower case,
 * "-" and " " read as "_") compared element by element; text arguments are
 * lower case. Pure functions, safe on any thread.
 */
namespace RecipeInsightsService {

/**
 * Whether the line is a preservation agent (propylene glycol, sorbate,
 * antioxidants, "preservative", ...) by its key, name, category and tags text.
 * Such a line carries no quality weight.
 */
bool preservationClass(const QString &key, const QString &name, const QString &category,
                       const QString &tagsText);

/** Whether the key or the lower-cased name names sea salt. */
bool isSeaSalt(const QString &key, const QString &lowerName);

/**
 * Whether the lower-cased name is a humectant (propylene glycol, glycerin and
 * glyceryl compounds); polysorbates and polyglyceryl esters are not.
 */
bool isHumectant(const QString &lowerName);

/**
 * Whether the line is a binder protein: tagged "binder", or of the category
 * "Binder" (the catalog row's, else `fallbackCategory`) and tagged "protein".
 */
bool isBinderProtein(const QStringList &tags, const Ingredient *catalogRow,
                     const QString &fallbackCategory);

/**
 * Binding effect of a line, 0..1: the binding value clamped, reduced to 0 for
 * non-binder liquids, flavours and hydrolysates and to a fifth for non-binder
 * extracts and attractors.
 */
double bindingEffect(double binding, RecipeLineType lineKind, const QStringList &tags,
                     bool binderProtein);

/**
 * Whether a knowledge leakage value can be used: not without knowledge, not
 * for a flavour-like line whose leakage is only a copy of its solubility, and
 * only when finite and not negative.
 */
bool leakageValueUsable(bool knowledgeMissing, const QStringList &tags, double leakage,
                        double solubility);

} // namespace RecipeInsightsService
