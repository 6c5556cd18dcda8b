#pragma once

#include <QString>
#include <QStringList>

struct RecipeCompositionInsight;

/**
 * Small helpers the insight explanation texts share. All pure.
 */

/** A fraction that may arrive as 0..100: above 1.5 it is divided by 100, then clamped to 0..1. */
double toUnitFraction(double x);

/** Appends `text` unless it is empty, `list` already holds `cap` entries, or holds the same text. */
void appendUniqueCapped(QStringList &list, const QString &text, int cap);

/**
 * True when a composition group of `insight` whose lower-cased key contains one
 * of the non-empty `keywords` (lower-cased) has a share of at least
 * `threshold` percent.
 */
bool hasCompositionGroup(const RecipeCompositionInsight &insight, const QStringList &keywords, double threshold);
