#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct Ingredient;
struct Recipe;

/** One scored line that a pop-up or wafter trial may reduce. */
struct ReduceTargetCandidate
{
    double score = 0.0;
    /** The recipe line's name, unchanged. */
    QString name;
};

/**
 * The names of `candidates`, best score first (of equal scores the earlier stays
 * first), at most `limit` and no two of one canonical key; a name without a key
 * is passed over. The boilie and the pop-up reduce targets both end with it.
 */
QStringList bestDistinctReduceTargets(QList<ReduceTargetCandidate> candidates, int limit);

/**
 * The dry lines a pop-up or wafter trial may reduce to make room, best first,
 * at most `limit` names and no two of one canonical key. Lines under the
 * minimum amount (12 g/kg for profiles 1, 2, 7, else 15), protected keys, the
 * pop-up base mix and the carriers of the profile (attraction and digestion for
 * 1, 2, 7; structure and hardness for 3, 4, 5) are never targets. Of two equal
 * scores the earlier line stays first. Logs the skips (first 8 per reason) and
 * the targets at debug level.
 */
QStringList popupReduceTargets(const Recipe &recipe, int profile, const QList<Ingredient> &catalog, int limit,
                               const QSet<QString> &protectedKeys);

/**
 * The pop-up base mix: the name says "pop-up", "popup", "base mix" or "plain
 * base", or the ingredient's keyword text holds two of "cork", "popup" and "base".
 */
bool isPopupBaseLine(const Ingredient *ingredient, const QString &lineName);

/** The line carries attraction or digestion (hydrolysate, yeast, nucleotide, betaine, milk protein, soluble marine). */
bool isAttrDigProtectedLine(const Ingredient *ingredient, const QString &nameLower, const QString &keywordText);

/** The line carries structure or hardness (a strong binder, casein, albumin, plasma or gluten). */
bool isStructHardProtectedLine(const Ingredient *ingredient, const QString &nameLower, const QString &keywordText);
