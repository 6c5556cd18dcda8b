#pragma once

#include "core/Recipe.h"

#include <QString>

/**
 * The last improvement suggestion applied in the recipes tab, kept so that the
 * banner can undo it while the recipe still is what the change produced.
 */
struct GuidedImprovementUndo
{
    bool active = false;
    /** The recipe as it was before the change. */
    Recipe recipeBefore;
    /** The analysis cache key of the recipe right after the change. */
    QString keyAfter;
    QString candidateName;
    QString donorName;
    /** Grams per kilogram the apply result moved in this recipe (not the suggestion's nominal dose). */
    double candidateGrams = 0.0;
    double donorGrams = 0.0;
    QString suggestionId;
};
