#pragma once

#include <QtGlobal>

struct RecipeCompositionInsight;

/**
 * An estimate of the heap `insight` keeps alive, in bytes: every text and list
 * of the insight and of each part it carries (score trace, dough, advice,
 * explainability report, breakdown, hook-bait results …), counted as the last
 * holder would free it (see `HeapBytes`). Walks the insight once; meant for a
 * cache that weighs an entry when it stores it, not for every read.
 */
qsizetype insightHeapBytes(const RecipeCompositionInsight &insight);
