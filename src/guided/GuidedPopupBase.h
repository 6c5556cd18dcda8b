#pragma once

#include "guided/GuidedCatalog.h"

#include <QString>
#include <QStringList>

struct RecipeVersion;

/*
 * The pop-up plain base mix in the guided builder: the text tests that tell a
 * base-mix line or ingredient, the catalog search that finds the base mix, and
 * the pinning of a guided wafter version to one base-mix line. Pure functions
 * apart from their debug lines (category "qvn.guided.builder"); any thread.
 */

/**
 * Trimmed, lower case, '-', '/', ',' and '_' as blanks, runs of blanks as one.
 * Not trimmed again, so a blank left where a separator stood at an end stays.
 */
QString guidedNormalizeAliasText(const QString &text);
/** Airball, foam with buoyancy or cork, or cork dust in the lower-cased `text`. */
bool guidedIsBuoyancyMaterialText(const QString &text);
/** Whether `text` (any case, any separators) names the pop-up base mix. */
bool guidedIsPopupBaseMixText(const QString &text);
/** A lower-cased search text naming a plain pop-up base that carries egg ("whole egg", "egg powder", "wholeegg"). */
bool guidedIsPopupPlainEggBaseText(const QString &searchText);

/**
 * The catalog index of the pop-up base for `aliases`: first an exact name or id
 * match (longest alias first, buoyancy materials and liquids skipped), else the
 * dry plain egg base whose name scores highest. -1 without a catalog, without
 * aliases or when nothing fits.
 */
int guidedFindPopupBaseCandidate(const GuidedCatalog &catalog, const QStringList &aliases);
/** `guidedFindPopupBaseCandidate` with the names and ids of the plain base mix with whole egg powder. */
int guidedFindPopupPlainBaseMix(const GuidedCatalog &catalog);

/**
 * Leaves `version` with exactly one pop-up plain base-mix line at 300 g/kg: the
 * first matching line is kept (later ones are erased), or a dry line is put in
 * front, named after the catalog's base mix, or after the built-in name and id
 * when the catalog is empty or has none. `recipeName` only names the recipe in
 * the debug line.
 */
void ensureGuidedWafterBaseLine(RecipeVersion &version, const GuidedCatalog &catalog, const QString &recipeName);
