/*
 * A version counts as showcase by its note alone.
 */
#include "core/RecipeVersion.h"

#include "core/Vocabulary.h"

bool RecipeVersion::isBuiltInShowcase() const
{
    return isBuiltInShowcaseNote(versionNote);
}
