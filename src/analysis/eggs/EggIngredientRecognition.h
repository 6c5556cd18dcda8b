#pragma once

#include "core/RecipeLine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * Egg tests on a recipe line's own id and name, without the catalog. The text
 * tested is the ingredient id, a space and the name, lower-cased, with every
 * "-" and every space replaced by "_"; the word tests are case-sensitive
 * substring tests on that text.
 */

/** True when the line's text contains "egg_compound" or "eggcompound". */
bool lineIsEggCompound(const RecipeLine &line);

/**
 * True when the line's text contains an egg compound word or a whole egg
 * powder word ("whole_egg_powder", "egg_powder", "dried_whole_egg",
 * "full_egg_powder").
 */
bool lineIsWholeEggReplacement(const RecipeLine &line);

/** True for a whole-egg replacement that is not an egg compound. */
bool lineIsWholeEggPowder(const RecipeLine &line);

/**
 * True when the lower-cased ingredient id, a space and the name contain
 * "albumin" or "albumen". Milk proteins such as lactalbumin are not excluded.
 */
bool lineMentionsAlbumin(const RecipeLine &line);

/**
 * Display names of the dry lines that satisfy
 * `predicate`: the trimmed name, else the id; empty names are skipped and a
 * name already listed (compared without case) is not added again. Order of
 * first appearance.
 */
QStringList dryLineNames(const QList<RecipeLine> &lines, const std::function<bool(const RecipeLine &)> &predicate);
