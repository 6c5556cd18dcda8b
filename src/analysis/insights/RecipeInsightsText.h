#pragma once

#include <QCoreApplication>

/**
 * Translation context "RecipeInsights" of the composition analysis texts.
 * Only a carrier of `tr`; it has no members.
 */
struct RecipeInsightsText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeInsights)
};
