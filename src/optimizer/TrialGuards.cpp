/*
 * Decides which trial recipes the optimizer may analyse, keep or show. Recipes are reduced to
 * ingredient keys and grams, and from these come the duplicate signature, the changed grams, the
 * line shares and the count of new ingredients that the guards test. Guards read their limits and
 * the source recipe from a GuardContext and count some rejections in its tally. The last step
 * keeps two winners side by side, the best raw score and the best recipe whose diff is worth
 * previewing.
 */
#include "optimizer/TrialGuards.h"

#include "catalog/CanonicalIngredientKey.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Ingredient.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/FinishedProblems.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/IngredientTraits.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/RecipeDiff.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Serves both as the least gain that counts as better and as the zero band for the sign of an
// adjustment.
constexpr double kStrictGain = 0.000000001;
// A preview may score up to this much below the current one and still replace it when its change
// list is richer.
constexpr double kPreviewRichnessWindow = 0.5;

bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String w) { return text.contains(w); });
}

// The caller passes the keyword text it has already built; the name is searched as well, for the
// two spellings with "acid".
bool isCaseinLike(const Ingredient &ingredient, const QString &kw)
{
    const QString name = ingredient.name.toLower();
    return kw.contains(QLatin1String("casein")) || name.contains(QLatin1String("acid casein"))
           || name.contains(QLatin1String("acid_casein"));
}

QString normalizedAction(const OptimizationChange &change)
{
    return change.action.trimmed().toLower();
}

// An adjustment counts by its sign, so one of about 0 g is neither an add nor a reduction. The
// named actions count whatever their grams are.
bool isAddLike(const OptimizationChange &change)
{
    const QString action = normalizedAction(change);
    return action == QLatin1String("add") || action == QLatin1String("increase")
           || (action == QLatin1String("adjust") && change.grams > kStrictGain);
}

bool isReduceLike(const OptimizationChange &change)
{
    const QString action = normalizedAction(change);
    return action == QLatin1String("reduce") || action == QLatin1String("remove")
           || (action == QLatin1String("adjust") && change.grams < -kStrictGain);
}

} // namespace

// Two recipes with the same signature are the same state to the search. Amounts are rounded to
// half grams, so 12.2 g becomes 12.0 and 12.3 g becomes 12.5, and tiny differences do not cost
// another analysis. Every line takes part, not only the dry ones.
QString recipeStateSignature(const Recipe &recipe)
{
    QStringList entries;
    entries.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        // std::round rounds halves away from zero, as the signature wants.
        const double amount = std::round(line.gramsPerKg * 2.0) / 2.0;
        entries.append(recipeLineIngredientKey(line) + QLatin1Char(':') + QString::number(amount, 'f', 1));
    }
    // Sorting makes the signature independent of the order of the lines.
    std::sort(entries.begin(), entries.end());
    return entries.join(QLatin1Char('|'));
}

// Sums the absolute difference per key, so a swap counts twice: 30 g moved from one ingredient to
// a new one gives 60. Limits compared with this value have to allow for that.
double changedGramsBetween(const Recipe &a, const Recipe &b)
{
    const QMap<QString, double> before = dryGramsByLineKey(a);
    const QMap<QString, double> after = dryGramsByLineKey(b);
    double changed = 0.0;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        changed += std::abs(after.value(it.key(), 0.0) - it.value());
    // Only keys that are new in `b` are added here; shared keys were counted in the first loop.
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        if (!before.contains(it.key()))
            changed += std::abs(it.value());
    }
    return changed;
}

// Looks at single lines, so an ingredient split over two lines is not added up. A line of 450 g in
// 1000 g gives 45. An empty dry mix gives 0 and passes any share limit.
double largestDryLineSharePct(const Recipe &recipe)
{
    const double total = RecipeMath::dryGramsOfRecipe(recipe);
    if (total <= 0.000000001)
        return 0.0;
    double largest = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (RecipeMath::isDryLine(line))
            largest = std::max(largest, std::max(line.gramsPerKg, 0.0));
    }
    return largest / total * 100.0;
}

// Describes the first dry line above its limit, or returns an empty text when there is none. A
// line of 300 g in 1000 g is 30 percent: too much under the general limit of 28, fine for a binder
// with 35.
QString popupLineShareIssue(const QList<Ingredient> &catalog, const Recipe &recipe)
{
    const double total = RecipeMath::dryGramsOfRecipe(recipe);
    if (total <= 0.000000001)
        return QString();
    for (const RecipeLine &line : recipe.items) {
        if (!RecipeMath::isDryLine(line))
            continue;
        const Ingredient *ingredient = BaseOptimizer::findCatalogIngredientByKey(catalog, line.name);
        const QString name = line.name.toLower();
        const QString text = ingredient ? ingredientKeywordText(*ingredient) + QLatin1Char(' ') + name : name;
        double limit = 28.0;
        // Tested before the binder and albumin traits, so a binder whose text also contains "base"
        // gets the wide limit.
        if (containsAny(text, {QLatin1String("popup"), QLatin1String("base"), QLatin1String("cork")})) {
            limit = 85.0;
        } else if (ingredient) {
            const IngredientTraits traits = classifyIngredientTraits(*ingredient);
            if (traits.isAlbumin || traits.isBinder)
                limit = 35.0;
        } else if (text.contains(QLatin1String("binder")) || text.contains(QLatin1String("albumin"))) {
            limit = 35.0;
        }
        const double share = std::max(line.gramsPerKg, 0.0) / total * 100.0;
        if (share > limit + 0.000001)
            return QStringLiteral("%1 %2% > %3%")
                .arg(line.name.trimmed(), QString::number(share, 'f', 1), QString::number(limit, 'f', 0));
    }
    return QString();
}

// Counts distinct keys: one new ingredient on two lines counts once, and removed ingredients do
// not count.
int newIngredientKeyCount(const Recipe &before, const Recipe &after)
{
    QSet<QString> known;
    for (const RecipeLine &line : before.items)
        known.insert(recipeLineIngredientKey(line));
    QSet<QString> added;
    for (const RecipeLine &line : after.items) {
        const QString key = recipeLineIngredientKey(line);
        if (!key.isEmpty() && !known.contains(key))
            added.insert(key);
    }
    return int(added.size());
}

// The id takes precedence and the name is used only when the id is blank. An id-based line and a
// name-only line therefore match only if both give the same key.
QString recipeLineIngredientKey(const RecipeLine &line)
{
    if (!line.ingredientId.trimmed().isEmpty())
        return canonicalIngredientKey(line.ingredientId);
    return optimizerIngredientKey(line.name);
}

// Lines with the same key are added together and negative grams count as 0. When `names` is given,
// the last non-blank name of a key wins, and entries already in the map are not cleared.
QMap<QString, double> dryGramsByIngredientKey(const Recipe &recipe, QMap<QString, QString> *names)
{
    QMap<QString, double> amounts;
    for (const RecipeLine &line : recipe.items) {
        if (!RecipeMath::isDryLine(line))
            continue;
        const QString key = recipeLineIngredientKey(line);
        if (key.isEmpty())
            continue;
        amounts[key] += std::max(line.gramsPerKg, 0.0);
        if (names && !line.name.trimmed().isEmpty())
            names->insert(key, line.name);
    }
    return amounts;
}

// "amino" in the keyword text is needed but not enough: a hydrolysate, yeast, soluble, liver or
// casein word, the word "protein" or a protein value of 20 or more makes it a real ingredient
// rather than an additive.
bool isAminoOnlyAdditive(const Ingredient &ingredient)
{
    const QString kw = ingredientKeywordText(ingredient);
    if (!kw.contains(QLatin1String("amino")))
        return false;
    if (containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("soluble"),
                         QLatin1String("liver")}))
        return false;
    if (isCaseinLike(ingredient, kw))
        return false;
    const bool proteinLike = kw.contains(QLatin1String("protein"))
                             || (ingredient.protein.isSet() && ingredient.protein.value >= 20.0);
    return !proteinLike;
}

bool isStrategicAddIngredient(const Ingredient &ingredient)
{
    // Has to come first, as later tests are looser. An amino product with a protein value of 19
    // and no other telling word would pass the 18 limit below.
    if (isAminoOnlyAdditive(ingredient))
        return false;
    const QString kw = ingredientKeywordText(ingredient);
    if (containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("soluble"),
                         QLatin1String("liver")}))
        return true;
    if (isCaseinLike(ingredient, kw))
        return true;
    if (kw.contains(QLatin1String("protein")) || kw.contains(QLatin1String("milk"))
        || (ingredient.protein.isSet() && ingredient.protein.value >= 18.0))
        return true;
    // Both values must be set and above their limits; a missing one does not count as good.
    if (ingredient.digestibility.isSet() && ingredient.digestibility.value > 0.35 && ingredient.solubility.isSet()
        && ingredient.solubility.value > 0.28)
        return true;
    return containsAny(kw, {QLatin1String("binder"), QLatin1String("albumin"), QLatin1String("gluten")});
}

// Rates how varied a change list is. Adding 20 g twice and reducing 40 g gives 3 + 2 + 2 + 1 = 8.
// A plain swap of 40 g gives 2 + 1 - 3 - 4 = -4, so it loses to nearly any broader list.
double previewRichnessScore(const QList<OptimizationChange> &changes)
{
    int adds = 0;
    int reduces = 0;
    double sum = 0.0;
    double largest = 0.0;
    for (const OptimizationChange &change : changes) {
        adds += isAddLike(change) ? 1 : 0;
        reduces += isReduceLike(change) ? 1 : 0;
        sum += std::abs(change.grams);
        largest = std::max(largest, std::abs(change.grams));
    }
    double score = 0.0;
    if (changes.size() >= 3)
        score += 3.0;
    if (adds >= 2)
        score += 2.0;
    if (adds >= 1 && reduces >= 1)
        score += 2.0;
    if (sum > kStrictGain && largest < 0.7 * sum)
        score += 1.0;
    if (changes.size() == 2 && adds == 1 && reduces == 1)
        score -= 3.0;
    if (changes.size() < 3 && largest >= 40.0)
        score -= 4.0;
    return score;
}

double finishedProblemAdjustedScore(double score, const QStringList &baselineCodes, const QStringList &candidateCodes,
                                    int profile)
{
    return score + finishedProblemAdjustment(baselineCodes, candidateCodes, profile);
}

// True means the state is new and the trial may go on; false means it was seen before. The call
// also records the state, so asking twice about the same recipe gives true and then false.
bool BaseOptimizer::skipDuplicateState(QSet<QString> &seenStates, const Recipe &recipe)
{
    const QString signature = recipeStateSignature(recipe);
    if (seenStates.contains(signature)) {
        qCDebug(lcOptimizer).noquote() << "[OPT][DEDUP] skipped duplicate state";
        return false;
    }
    seenStates.insert(signature);
    return true;
}

// True means rejected. Since both sides of a swap count, moving 80 g makes 160 changed grams: over
// the ordinary limit of 150, but within the 180 of popup profiles 3 to 5. Exactly on the limit
// passes.
bool BaseOptimizer::rejectTooDestructive(const GuardContext &context, const Recipe &trial)
{
    const double changed = changedGramsBetween(*context.sourceRecipe, trial);
    double limit = 150.0;
    if (context.popupLike) {
        switch (context.profile) {
        case 0:
        case 6:
            limit = 155.0;
            break;
        case 3:
        case 4:
        case 5:
            limit = 180.0;
            break;
        default:
            limit = 170.0;
            break;
        }
    }
    if (changed > limit) {
        qCDebug(lcOptimizer).noquote().nospace()
            << "[OPT] rejected — too destructive: " << changed << " limit=" << limit;
        if (context.tally)
            ++context.tally->tooDestructive;
        return true;
    }
    return false;
}

bool BaseOptimizer::rejectIdentityDrift(const GuardContext &context, const Recipe &trial)
{
    if (context.popupLike)
        return false;
    const int added = newIngredientKeyCount(*context.sourceRecipe, trial);
    // A maximum of 0 or less switches the first test off. The second always applies: three new
    // ingredients are accepted only while the total change stays at 108 g or below.
    const bool drift = (context.maxNewIngredients > 0 && added > context.maxNewIngredients)
                       || (added > 2 && changedGramsBetween(*context.sourceRecipe, trial) > 108.0);
    if (drift && context.tally)
        ++context.tally->identityDrift;
    return drift;
}

bool BaseOptimizer::previewQualityGate(const GuardContext &context, const QList<OptimizationChange> &changes)
{
    int adds = 0;
    int reduces = 0;
    for (const OptimizationChange &change : changes) {
        adds += isAddLike(change) ? 1 : 0;
        reduces += isReduceLike(change) ? 1 : 0;
    }
    // A short list passes only with two adds, so a single add paid for by one reduction is not
    // shown as a preview.
    if (changes.size() < 3 && adds < 2)
        return false;
    if (context.popupLike || (context.profile != 0 && context.profile != 6))
        return true;

    bool strategic = false;
    int counted = 0;
    for (const OptimizationChange &change : changes) {
        // Without a catalog no add can be judged, so profiles 0 and 6 then end at the failing
        // branch below.
        if (!isAddLike(change) || !context.catalog)
            continue;
        const Ingredient *ingredient = findCatalogIngredientByKey(*context.catalog, change.ingredient);
        if (!ingredient)
            continue;
        const bool isStrategic = isStrategicAddIngredient(*ingredient);
        strategic = strategic || isStrategic;
        if (isStrategic
            || containsAny(ingredientKeywordText(*ingredient), {QLatin1String("binder"), QLatin1String("casein"),
                                                                QLatin1String("albumin"), QLatin1String("gluten")}))
            ++counted;
    }
    if (strategic)
        return true;
    // Reached when no add was strategic. What can still have been counted are amino-only additives
    // whose text names a binder, albumin or gluten; two of them plus a reduction are needed.
    if (reduces == 0 || counted < 2) {
        qCDebug(lcOptimizer).noquote().nospace()
            << "[OPT][PREVIEW_SKIP] balanced preview-quality gate failed diffSteps="
                                       << changes.size();
        return false;
    }
    return true;
}

// Updates the raw winner and the preview winner independently: a trial that fails the preview gate
// can still be the best raw one, and a trial below the best raw score can still become the
// preview.
void BaseOptimizer::logBestScores(const GuardContext &context, BestCandidates &best, const Recipe &trial,
                                  double score)
{
    if (std::isnan(score))
        return;
    // Popups may change their dry total; other trials may exceed the source recipe by 1 g at most.
    if (!context.popupLike && RecipeMath::dryGramsOfRecipe(trial) > RecipeMath::dryGramsOfRecipe(*context.sourceRecipe) + 1.0 + kStrictGain)
        return;
    if (score > best.bestRawScore + kStrictGain) {
        best.bestRawScore = score;
        best.bestRawRecipe = trial;
        qCDebug(lcOptimizer).noquote().nospace() << "[OPT][BEST_RAW] score=" << score;
    }
    const QList<OptimizationChange> changes = classifyRecipeDiff(*context.sourceRecipe, trial);
    if (!previewQualityGate(context, changes))
        return;
    bool take = !best.hasPreview || score > best.bestPreviewScore + kStrictGain;
    // Near ties go to the richer list. With a current preview at 70.0, a trial at 69.6 can replace
    // it and one at 69.5 cannot. The stored score then drops to 69.6, and the next comparison
    // starts from there.
    if (!take && score > best.bestPreviewScore - kPreviewRichnessWindow) {
        const QList<OptimizationChange> current = classifyRecipeDiff(*context.sourceRecipe, best.bestPreviewRecipe);
        take = previewRichnessScore(changes) > previewRichnessScore(current);
    }
    if (!take)
        return;
    best.hasPreview = true;
    best.bestPreviewScore = score;
    best.bestPreviewRecipe = trial;
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][BEST_PREVIEW] score=" << score << " diff=" << changes.size();
}
