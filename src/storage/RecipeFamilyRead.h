#pragma once

#include "core/RecipeFamily.h"

#include <QByteArrayView>

#include <optional>

/**
 * Reading a recipe family from its stored form, shared by the two roads that
 * read it: `RecipeFamily::fromJson` over a parsed object, and
 * `readRecipeFamilyFromText` straight from the object's text. What a family
 * only knows once all of it is read is settled here once (a version's in
 * `settleReadVersion`), so the two roads cannot drift apart.
 */

/**
 * Makes a family read field by field whole: an active index outside its
 * versions points at the first, and a usage purpose is kept on boilies only.
 */
void settleReadFamily(RecipeFamily &family);

/**
 * The family in `element`, the text of one object of a workspace file, read in
 * one pass over it with the values `RecipeFamily::fromJson` reads from the
 * parsed object. Nothing when the text holds anything this reader does not take
 * (a value of an unexpected type, a repeated key, an escaped key, text the parser
 * might refuse): the caller then parses it. `isFamily` says whether the object
 * has a family's name or versions (a record of another store has neither).
 */
std::optional<RecipeFamily> readRecipeFamilyFromText(QByteArrayView element, bool *isFamily);
