#pragma once

#include "presentation/metricexplanations/MetricExplanationRecords.h"
#include "analysis/functional/IngredientFunctionalKnowledge.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct RecipeImprovementAdvice;
struct RecipeImprovementItem;
struct RecipeIngredientKnowledgeView;

/**
 * What an advice item's proposed ingredient does, in the words of its plain
 * functional knowledge: one role excerpt and one watch-out excerpt per item,
 * chosen by the property the advice is about and never repeating the advice's
 * own texts. Stateless; runs on the advisor's thread (the GUI thread or a
 * background advice job) and takes no locks.
 *
 * The item fields used: `candidateId` (the proposed ingredient), `targetMetric`
 * (the property key), `category`, and `reason`, `predictionText` and `detail`
 * (the advice's own texts). Written: `roleTextPresent`, `roleTextKey`,
 * `roleText`, `watchOutPresent` and `watchOutText`; the remaining role-text
 * flags are only cleared.
 */
namespace MetricExplanation {

/** `applyRoleTexts` on every item of the advice, in order, with the same view (may be null). */
void applyAdviceRoleTexts(RecipeImprovementAdvice &advice, const RecipeIngredientKnowledgeView *view);

/**
 * Clears the item's role-text fields, then fills the role and watch-out excerpts
 * of its proposed ingredient. Calling it again gives the same fields, so the
 * advisor may run it once per analysis and once more after merging.
 */
void applyRoleTexts(RecipeImprovementItem &item, const RecipeIngredientKnowledgeView *view);

/**
 * The plain units of an ingredient: from the view's entry of the id, else from
 * the first entry with plain knowledge and the same preferred canonical id,
 * else (no view, or nothing there) from the knowledge access in the interface
 * language. Empty for a blank id or an ingredient without plain knowledge.
 */
QList<PlainKnowledgeUnitText> ifkRoleTexts(const QString &ingredientId, const RecipeIngredientKnowledgeView *view);

/**
 * The unit keys tried for the item's role text, by its trimmed, lower-cased
 * property key, else by its category; at least "whatIsIt".
 */
QStringList knowledgeSections(const RecipeImprovementItem &item);

/** The first unit of exactly that key that is available and not blank. */
std::optional<PlainKnowledgeUnitText> findPlainUnit(const QList<PlainKnowledgeUnitText> &units, const QString &key);

/**
 * Whether the excerpt only repeats the advice context (both compared trimmed
 * and lower-cased): one contains the other, or the excerpt's first sentence,
 * when its full stop lies past index 20, is inside the context. A blank
 * context or excerpt never repeats.
 */
bool repeatsAdviceText(const QString &context, const QString &excerpt);

/** The unit keys tried for an ingredient row's knowledge note of a metric; empty for Overall and Recipe Quality. */
QStringList roleSections(DiagnosisMetric metric);

} // namespace MetricExplanation
