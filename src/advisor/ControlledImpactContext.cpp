// The methods of `ControlledImpactContext` (declared in ControlledImpact.h). They
// build and compare recipes through the runners and texts, which themselves rest on
// the records and words of ControlledImpact.cpp, so they live apart from those.

#include "ControlledImpact.h"

#include "advisor/ControlledImpactRunners.h"
#include "advisor/ControlledImpactTexts.h"
#include "analysis/metrics/ScorePresentation.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// Gives the tr calls of this file the translation context "ControlledIngredientImpact", the same
// one `htmlReport` names for its title. Changing it here would detach these texts from their
// translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ControlledIngredientImpact)
};

ControlledImpactValidation fail(const QString &code, const QString &message)
{
    return {false, code, message};
}

// Infinity would pass the comparison alone, hence the finiteness test; NaN fails as well.
bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0.0;
}

} // namespace

using namespace ControlledIngredientImpact;

// Starts a new analysis state. An identity or capture time that the caller supplies is kept, so a
// supplied identity must be the fingerprint of the recipe: `baselineIsStale` and `canApply`
// compare against it without computing it again.
void ControlledImpactContext::setBaseline(const ControlledImpactBaseline &newBaseline)
{
    baseline = newBaseline;
    if (baseline.valid && baseline.recipeIdentity.isEmpty())
        baseline.recipeIdentity = recipeFingerprint(baseline.recipe);
    if (baseline.valid && baseline.capturedAtUtc.isEmpty())
        baseline.capturedAtUtc = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    // Cached and current results were measured against the earlier baseline. They go even when the
    // identity is the same, since the new insight may come from other settings or rows.
    clearCache();
    resetResult();
    uiDiag(QStringLiteral("baseline_set"), QStringLiteral("fp=") + baseline.recipeIdentity.left(12));
}

// Touches neither result nor series. `hasResult` and `canApply` read the stored request together
// with the stored outcome, so the request has to be the one the outcome was run for, and it has to
// be set before `setDiminishingResult`, which takes the ingredient id from it.
void ControlledImpactContext::setRequest(const ControlledImpactRequest &newRequest)
{
    request = newRequest;
}

ControlledImpactValidation ControlledImpactContext::validateRequest(const ControlledImpactRequest &req) const
{
    if (!baseline.valid)
        return fail(QStringLiteral("no_baseline"), Text::tr("No analysis baseline is available."));
    if (req.ingredientId.trimmed().isEmpty())
        return fail(QStringLiteral("no_ingredient"), Text::tr("Select an ingredient."));
    // The sum over all lines of the ingredient. A line that holds 0 g therefore counts as not
    // present, just like a missing line.
    const double current = ingredientAmount(baseline.recipe, req.ingredientId);
    const bool present = current > 1e-9;
    const ControlledImpactValidation notPresent =
        fail(QStringLiteral("not_present"), Text::tr("The selected ingredient is not in the recipe."));
    switch (req.mode) {
    case ControlledImpactMode::Remove:
        if (!present)
            return notPresent;
        break;
    // Presence is not asked for here: adding to an ingredient the recipe lacks starts from 0 g.
    case ControlledImpactMode::Add:
        if (!positiveFinite(req.proposedAmountG))
            return fail(QStringLiteral("invalid_amount"), Text::tr("Enter a positive amount to add."));
        break;
    case ControlledImpactMode::Quantity:
        // Zero is allowed and means removal; `appliedRecipe` drops the lines for it.
        if (!std::isfinite(req.proposedAmountG) || req.proposedAmountG < 0.0)
            return fail(QStringLiteral("invalid_amount"), Text::tr("Amount cannot be negative."));
        if (!present)
            return notPresent;
        break;
    case ControlledImpactMode::Replace: {
        const QString replacement = req.replacementIngredientId.trimmed();
        if (replacement.isEmpty())
            return fail(QStringLiteral("no_replacement"), Text::tr("Select a replacement ingredient."));
        if (replacement == req.ingredientId.trimmed())
            return fail(QStringLiteral("same_replacement"),
                        Text::tr("Source and replacement ingredients must differ."));
        if (!present)
            return notPresent;
        // With the amount preserved the proposed one is ignored, so a leftover 0 or negative entry
        // in the request does not refuse it.
        const double amount = req.preserveOriginalAmount ? current : req.proposedAmountG;
        if (!positiveFinite(amount))
            return fail(QStringLiteral("invalid_amount"), Text::tr("Enter a positive replacement amount."));
        break;
    }
    case ControlledImpactMode::DiminishingReturns:
        // Two increments are the least that give a marginal gain to compare with the one before.
        // As with Add, the ingredient may be absent and the series then starts at 0 g.
        if (req.incrementsG.size() < 2)
            return fail(QStringLiteral("insufficient_increments"),
                        Text::tr("Diminishing-returns tests require at least two increments."));
        if (!std::all_of(req.incrementsG.cbegin(), req.incrementsG.cend(), positiveFinite))
            return fail(QStringLiteral("invalid_amount"), Text::tr("Increments must be positive."));
        break;
    }
    // A mode value outside the enumerators matches no case and passes here; `buildAppliedRecipe`
    // refuses it afterwards as "unknown_mode".
    return {true, QString(), QString()};
}

void ControlledImpactContext::resetResult()
{
    result = ControlledImpactResult();
    series = DiminishingReturnsSeries();
    diminishingClass = DiminishingReturnsClass::InsufficientEvidence;
}

void ControlledImpactContext::setResult(const ControlledImpactResult &newResult)
{
    result = newResult;
    series = DiminishingReturnsSeries();
    diminishingClass = DiminishingReturnsClass::InsufficientEvidence;
}

// Reads the baseline and the current request, so both must be in place. The summary spans the
// whole series: with a baseline quality of 50 and step scores 53, 55 and 56 it reports 50 to 56, a
// delta of 6.
void ControlledImpactContext::setDiminishingResult(const DiminishingReturnsSeries &newSeries)
{
    series = newSeries;
    diminishingClass = classifySeries(series);
    // Emptied before the early return, so an invalid series cannot leave an earlier single-change
    // result standing.
    result = ControlledImpactResult();
    if (!series.valid || series.scoreAfter.isEmpty() || !baseline.valid)
        return;
    result.qualityBefore = baseline.insight.recipeQualityScore;
    result.qualityAfter = series.scoreAfter.last();
    result.qualityDelta = result.qualityAfter - result.qualityBefore;
    result.displayScoreBefore = ScorePresentation::calibratedQualityScore(result.qualityBefore);
    result.displayScoreAfter = ScorePresentation::calibratedQualityScore(result.qualityAfter);
    result.displayScoreDelta = result.displayScoreAfter - result.displayScoreBefore;
    result.scope = AttributionScope::SingleIngredientControlledChange;
    result.ingredientId = request.ingredientId;
    result.changeKind = ControlledChangeKind::AmountChanged;
    result.valid = true;
}

bool ControlledImpactContext::hasResult() const
{
    return request.mode == ControlledImpactMode::DiminishingReturns ? series.valid : result.valid;
}

bool ControlledImpactContext::baselineIsStale(const Recipe &currentRecipe) const
{
    return !baseline.valid || recipeFingerprint(currentRecipe) != baseline.recipeIdentity;
}

bool ControlledImpactContext::lookupCachedResult(const QString &key, ControlledImpactResult *out) const
{
    if (!out)
        return false;
    const auto it = resultCache.constFind(key);
    if (it == resultCache.constEnd())
        return false;
    *out = it.value();
    // A stored result that is not valid has been copied into `out` by now, yet the call reports
    // false; callers go by the return value.
    return out->valid;
}

void ControlledImpactContext::storeCachedResult(const QString &key, const ControlledImpactResult &cached)
{
    resultCache.insert(key, cached);
}

void ControlledImpactContext::clearCache()
{
    resultCache.clear();
}

// Replaces the whole map. Keys are trimmed because `appliedRecipe` looks them up trimmed; an
// ingredient without a form gets no entry and is later taken as dry.
void ControlledImpactContext::setLineTypes(const QList<InventoryIngredientRow> &rows, const IngredientCatalog *catalog)
{
    lineTypes.clear();
    // Catalog first so that the rows, the analysis's own view, win.
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            if (!ingredient.id.trimmed().isEmpty() && ingredient.form)
                lineTypes.insert(ingredient.id.trimmed(), *ingredient.form);
        }
    }
    for (const InventoryIngredientRow &row : rows) {
        const QString key = ingredientLookupKey(row).trimmed();
        // Inserting overwrites the catalog's entry for the same id. A row without a form leaves
        // that entry in place.
        if (!key.isEmpty() && row.form)
            lineTypes.insert(key, *row.form);
    }
}

OperationStatus ControlledImpactContext::canApply(const Recipe &currentRecipe) const
{
    if (!hasResult())
        return OperationStatus::failure(QStringLiteral("no_result"), Text::tr("Run an analysis before applying."));
    // A series holds several amounts, so there is no one recipe to apply, and this is refused
    // before any recipe is compared.
    if (request.mode == ControlledImpactMode::DiminishingReturns) {
        return OperationStatus::failure(QStringLiteral("not_single_change"),
                                        Text::tr("Diminishing-returns results cannot be applied directly."));
    }
    // Builds the recipe only for its status, so that permission and the later apply rest on the
    // same checks. Notes do not enter the fingerprint, so editing them does not block applying.
    if (baseline.valid && recipeFingerprint(currentRecipe) == baseline.recipeIdentity)
        return buildAppliedRecipe(request).status;
    return OperationStatus::failure(QStringLiteral("recipe_changed"),
                                    Text::tr("The source recipe changed after this analysis was opened."));
}

// Writes `message` on a refusal only; after success it still holds what the caller put there.
bool ControlledImpactContext::canApply(const Recipe &currentRecipe, QString *message) const
{
    const OperationStatus allowed = canApply(currentRecipe);
    if (!allowed && message)
        *message = allowed.message;
    return allowed.ok;
}

// Validation has to come first, because `appliedRecipe` checks nothing itself and would take a
// negative or missing amount as it stands.
ControlledImpactApplied ControlledImpactContext::buildAppliedRecipe(const ControlledImpactRequest &req) const
{
    ControlledImpactApplied applied;
    const ControlledImpactValidation validation = validateRequest(req);
    if (!validation.ok) {
        applied.status = OperationStatus::failure(validation.code, validation.message);
        return applied;
    }
    applied.recipe = appliedRecipe(req);
    // A valid request without a recipe is either a step series or a mode value no case knows; the
    // two get different codes.
    if (!applied.recipe) {
        applied.status =
            req.mode == ControlledImpactMode::DiminishingReturns
                ? OperationStatus::failure(QStringLiteral("not_single_change"),
                                           Text::tr("Diminishing-returns mode cannot be applied as a single "
                                                    "change."))
                : OperationStatus::failure(QStringLiteral("unknown_mode"),
                                           Text::tr("This kind of change cannot be applied."));
    }
    return applied;
}

std::optional<Recipe> ControlledImpactContext::appliedRecipe(const ControlledImpactRequest &req) const
{
    const Recipe &recipe = baseline.recipe;
    // The type matters for a line that has to be appended. An id that `setLineTypes` did not
    // record falls back to dry.
    const auto typeOf = [this](const QString &id) {
        return lineTypes.value(id.trimmed(), RecipeLineType::Dry);
    };
    switch (req.mode) {
    case ControlledImpactMode::Add:
        // The helper is given the new total, not the increase: 50 g present and 20 g to add give
        // 70 g.
        return withIngredientAmountNamed(recipe, req.ingredientId,
                                         ingredientAmount(recipe, req.ingredientId) + req.proposedAmountG,
                                         req.ingredientName, typeOf(req.ingredientId));
    case ControlledImpactMode::Quantity:
        // The same 1e-9 limit `validateRequest` uses for presence, so an amount it would call
        // absent leaves no line behind.
        if (req.proposedAmountG > 1e-9)
            return withIngredientAmountNamed(recipe, req.ingredientId, req.proposedAmountG, req.ingredientName,
                                             typeOf(req.ingredientId));
        return withoutIngredient(recipe, req.ingredientId);
    case ControlledImpactMode::Remove:
        return withoutIngredient(recipe, req.ingredientId);
    case ControlledImpactMode::Replace: {
        // Read from the untouched baseline recipe, before the source is taken out of the copy;
        // afterwards the sum would be 0.
        const double amount =
            req.preserveOriginalAmount ? ingredientAmount(recipe, req.ingredientId) : req.proposedAmountG;
        return withIngredientAmountNamed(withoutIngredient(recipe, req.ingredientId), req.replacementIngredientId,
                                         amount, req.replacementName, typeOf(req.replacementIngredientId));
    }
    case ControlledImpactMode::DiminishingReturns:
        return std::nullopt;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return std::nullopt;
}
