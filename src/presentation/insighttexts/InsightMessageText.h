#pragma once

#include <QString>

struct RecipeCompositionInsight;

/**
 * The insight's own warning texts as one lower-cased search text: each
 * warning, ingredient conflict and finished-bait problem text followed by a
 * blank, then the finished-bait problem keys joined by blanks. The advice
 * rules and the score explanation look for words in it.
 */
QString insightMessageText(const RecipeCompositionInsight &insight);
