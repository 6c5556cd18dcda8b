/*
 * Turns a recipe into the values the egg source editor displays and words the mismatches between
 * the egg source mode and the eggs found. The evaluation first has the egg system computed, then
 * settles the mode from the dry egg found there, and derives issues, review flag and water flags
 * from both. The mismatch rules stand twice, as messages in `validateEggSourceMode` and as enum
 * values in the evaluation, so a change to one switch belongs in the other too.
 */
#include "analysis/eggs/EggSourceEditorState.h"

#include "analysis/eggs/EggIngredientRecognition.h"
#include "analysis/eggs/EggSystem.h"
#include "core/AppSettings.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gives `tr` the translation context "RecipeMath". Lookups are keyed by that name, so renaming it
// would detach the messages from their existing translations.
class RecipeMathText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeMath)
};

// In ml. A difference of exactly 0.5 counts neither as met nor as above, because both comparisons
// below are strict.
constexpr double kWaterTolerance = 0.5;

// Replaces NaN and infinity only; a negative value passes through unchanged.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

QStringList validateEggSourceMode(const EggSourceSelection &selection, double eggsPerKg,
                                  const EggSystemState &eggSystem)
{
    // NaN, infinite and negative values all count as no fresh eggs here, so Fresh eggs mode with
    // -1 egg gives two messages: eggs are zero, and the number is not valid.
    const bool fresh = std::isfinite(eggsPerKg) && eggsPerKg > 1e-9;
    const bool dry = EggSystem::hasDryEgg(eggSystem);
    QStringList messages;
    switch (selection.mode) {
    case EggSourceMode::None:
        if (fresh || dry)
            messages << RecipeMathText::tr("Egg source mode is None, but egg sources are present in the recipe.");
        break;
    case EggSourceMode::FreshEggs:
        if (!fresh)
            messages << RecipeMathText::tr("Egg source is Fresh eggs, but eggs per kilogram is zero.");
        if (dry)
            messages << RecipeMathText::tr(
                "Egg source mode is Fresh eggs, but a whole-egg replacement ingredient is present.");
        break;
    case EggSourceMode::WholeEggPowder:
        if (fresh)
            messages << RecipeMathText::tr("Egg source mode is Whole egg powder, but fresh eggs are present.");
        if (!dry)
            messages << RecipeMathText::tr(
                "Egg source mode is Whole egg powder, but no WEP/Compound ingredient is present.");
        break;
    case EggSourceMode::Mixed:
        if (!(fresh && dry))
            messages << RecipeMathText::tr(
                "Egg source mode is Mixed, but both fresh eggs and a whole-egg replacement are required.");
        break;
    }
    if (!std::isfinite(eggsPerKg) || eggsPerKg < 0.0)
        messages << RecipeMathText::tr("Eggs per kilogram is not a valid number.");
    return messages;
}

QString eggSourceIssueText(EggSourceIssue issue)
{
    // Indexed by the numeric value of `EggSourceIssue`, so the entries must stay in the enum's
    // order. The macro only marks the texts for extraction; translation happens on each call,
    // which lets the static table outlive a change of language.
    static const char *const kTexts[] = {
        QT_TRANSLATE_NOOP("EggSourceEditorState", "Fresh egg mode is selected, but no fresh eggs are entered."),
        QT_TRANSLATE_NOOP("EggSourceEditorState",
                          "Whole egg powder is also present. Select Mixed or remove the replacement ingredient."),
        QT_TRANSLATE_NOOP("EggSourceEditorState",
                          "Fresh eggs are also entered. Select Mixed or set fresh eggs to zero."),
        QT_TRANSLATE_NOOP("EggSourceEditorState",
                          "Whole egg powder mode is selected, but no whole-egg replacement ingredient is present."),
        QT_TRANSLATE_NOOP("EggSourceEditorState", "Mixed mode requires fresh eggs."),
        QT_TRANSLATE_NOOP("EggSourceEditorState", "Mixed mode requires a whole-egg replacement ingredient."),
        QT_TRANSLATE_NOOP("EggSourceEditorState", "Egg sources are present although None is selected."),
    };
    const int index = static_cast<int>(issue);
    // A value outside the enum gives an empty string instead of a read past the table.
    if (index < 0 || index >= int(std::size(kTexts)))
        return QString();
    return QCoreApplication::translate("EggSourceEditorState", kTexts[index]);
}

EggSourceEditorState RecipeMath::evaluateEggSourceMode(const Recipe &recipe, const AppSettings &settings,
                                                       const QList<InventoryIngredientRow> &inventoryRows,
                                                       const QList<Ingredient> *catalog, bool readOnly)
{
    EggSourceEditorState state;
    state.readOnly = readOnly;
    state.valid = true;
    state.eggsPerKg = finiteOrZero(recipe.eggsPerKg);
    state.extraWaterMlPerKg = finiteOrZero(recipe.extraWaterMlPerKg);
    state.eggLiquidMl = settings.effectiveEggLiquidMl();
    state.modeSet = recipe.eggSourceModeSet;
    state.explicitlySelected = recipe.eggSourceExplicitlySelected;

    // Must precede the mode logic: whether dry egg is present, and with it the inferred and the
    // settled mode, comes from this result.
    state.eggSystem = computeEggSystem(recipe, settings, inventoryRows, catalog);
    state.recommendedWaterMl = state.eggSystem.recommendedWepWaterMl;
    state.remainingWaterMl = state.eggSystem.remainingRecommendationMl;

    state.wholeEggPowderEquivalents = EggSystem::powderEggEquivalent(state.eggSystem);
    state.eggCompoundEquivalents = EggSystem::compoundEggEquivalent(state.eggSystem);
    state.hasDryEgg = EggSystem::hasDryEgg(state.eggSystem);

    const bool dry = state.hasDryEgg;
    const EggSourceSelection inferred = inferEggSourceSelection(state.eggsPerKg, dry);
    state.inferredMode = inferred.mode;
    // Follows the stored mode once one was set or chosen, and otherwise equals the inferred mode.
    // The two can therefore differ, for example stored FreshEggs over a recipe that has since
    // gained egg powder.
    state.effectiveMode = RecipeMath::settledEggSource(recipe, dry).mode;

    // The validation sees the recipe's own value so that an invalid one is reported.
    EggSourceSelection effective;
    effective.mode = state.effectiveMode;
    effective.explicitlySelected = state.explicitlySelected;
    // Serves only the review flag below; the texts themselves are not put in the state, which
    // carries `issues` instead.
    const QStringList messages = validateEggSourceMode(effective, recipe.eggsPerKg, state.eggSystem);

    const bool fresh = state.eggsPerKg > 1e-9;
    switch (state.effectiveMode) {
    case EggSourceMode::FreshEggs:
        if (!fresh)
            state.issues << EggSourceIssue::FreshModeWithoutFreshEggs;
        if (dry)
            state.issues << EggSourceIssue::FreshModeWithDryReplacement;
        break;
    case EggSourceMode::WholeEggPowder:
        if (fresh)
            state.issues << EggSourceIssue::PowderModeWithFreshEggs;
        if (!dry)
            state.issues << EggSourceIssue::PowderModeWithoutReplacement;
        break;
    case EggSourceMode::Mixed:
        if (!fresh)
            state.issues << EggSourceIssue::MixedWithoutFreshEggs;
        if (!dry)
            state.issues << EggSourceIssue::MixedWithoutReplacement;
        break;
    case EggSourceMode::None:
        if (fresh || dry)
            state.issues << EggSourceIssue::NoneModeWithEggSources;
        break;
    }

    // An explicit choice silences the inferred Mixed and the stored review request, but not a
    // mismatch: FreshEggs chosen by the user with zero eggs still needs review.
    state.needsReview = (!state.explicitlySelected
                         && (inferred.mode == EggSourceMode::Mixed || recipe.eggSourceReviewRequired))
                        || !messages.isEmpty();

    const double recommended = state.recommendedWaterMl;
    const double extra = state.extraWaterMlPerKg;
    // With 85 ml recommended, 84.6 ml extra is met, 86 ml is above with 1 ml excess, and 84 ml is
    // neither and leaves 1 ml to apply. Without a recommendation all these flags stay false,
    // whatever water was entered.
    state.recommendationMet = recommended > 1e-9 && std::abs(extra - recommended) < kWaterTolerance;
    state.aboveRecommendation = recommended > 1e-9 && extra > recommended + kWaterTolerance;
    state.excessWaterMl = state.aboveRecommendation ? extra - recommended : 0.0;
    state.canApplyRemainingWater = !readOnly && recommended > 1e-9 && state.remainingWaterMl > kWaterTolerance
                                   && !state.aboveRecommendation;

    state.wholeEggPowderLines = dryLineNames(recipe.items, lineIsWholeEggPowder);
    state.eggCompoundLines = dryLineNames(recipe.items, lineIsEggCompound);
    // For display: albumin does not count as a whole-egg replacement, so these lines raise no
    // issue above.
    state.albuminLines = dryLineNames(recipe.items, lineMentionsAlbumin);
    return state;
}
