#pragma once

#include <QString>
#include <QStringList>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

namespace RecipeInsightsService {

/**
 * Whether `list` holds a text like `text`: equal, or one containing the other,
 * both trimmed and lower-cased. An empty text is never contained.
 */
bool containsSimilarText(const QStringList &list, const QString &text);

/**
 * Appends `message` to the usage-purpose warnings unless a similar text is
 * already among the insight's warnings, performance warnings, nutrition notes
 * or usage-purpose warnings; the id, metric, value and threshold only go into
 * the debug log.
 */
void addUsagePurposeWarning(RecipeCompositionInsight &insight, const QString &recipeName, const QString &purpose,
                            const QString &warningId, const QString &message, const QString &metricKey,
                            double value, double threshold);

/**
 * Warns when a boilie's scores do not suit the purpose it is marked for in
 * the options ("Feeding boilie", "Hookbait", "Hard hookbait", exactly, after
 * trimming). Pop-ups, wafters and other purposes get nothing.
 */
void applyUsagePurposeWarnings(const Recipe &recipe, const InsightConfig &config, RecipeCompositionInsight &insight);

} // namespace RecipeInsightsService
