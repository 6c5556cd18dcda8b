/*
 * Works out how much propylene glycol, potassium sorbate and salt a recipe lacks for a chosen
 * preservation profile, adds them, and folds the outcome into an optimization result. A status
 * computed from the recipe's liquid base drives `applyTarget`, which returns a plan holding the
 * new recipe, setting changes and notes. `mergeSuggestions` then diffs the recipes and turns
 * preservation-related differences into suggestions. The two steps also communicate through note
 * texts, so the wording of some notes is part of the logic. The free functions at the end find
 * catalog entries and recognize preservation items by text.
 */
#include "optimizer/PreservationSupport.h"

#include "analysis/preservation/PreservationSystem.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "core/DisplayNumber.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/OptimizationSuggestion.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/Suggestions.h"
#include "optimizer/TrialScoring.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Amounts at or below this count as nothing, so rounding residue triggers neither an addition nor
// a note.
constexpr double kNoAmount = 1e-9;
// Applied to each of the three shortfalls separately, in ml for glycol and in grams for sorbate
// and salt.
constexpr double kMetTolerance = 0.5;
// Smallest difference that `diffRecipes` reports; going from 5.0 g to 5.6 g yields no change
// entry.
constexpr double kDiffStep_g = 1.0;
// Separates "not in the recipe" from "very little of it": going from 8 g to 0.5 g is an "adjust"
// of -7.5, while going from 8 g to 0 g is a "remove".
constexpr double kAbsent_g = 1e-4;

QString num(double value)
{
    return QString::number(value);
}

// Gives an empty text when the ingredient carries no preservation data, so such an entry cannot
// match by role and is left to the text searches.
QString role(const Ingredient &ingredient)
{
    return ingredient.preservation.present ? ingredient.preservation.role.trimmed().toLower() : QString();
}

QString nameAndId(const Ingredient &ingredient)
{
    return (ingredient.name + QLatin1Char(' ') + ingredient.id).toLower();
}

/** Which preservation ingredient a lower-cased text names, in the merge's order; 0 none. */
enum class PreservationKind { None, PropyleneGlycol, PotassiumSorbate, Salt };

// The first matching test wins, so a text that would pass several of them gets the earliest kind.
// The argument must already be lower-cased, as the callers here do.
PreservationKind preservationKindOf(const QString &lowerText)
{
    if (isPropyleneGlycolIngredient(lowerText))
        return PreservationKind::PropyleneGlycol;
    if (isPotassiumSorbateIngredient(lowerText))
        return PreservationKind::PotassiumSorbate;
    if (isSaltIngredient(lowerText))
        return PreservationKind::Salt;
    return PreservationKind::None;
}

// Fills the status in steps: liquid base, target amounts for that base, amounts already in the
// recipe, and the shortfall of each. Profile 0 or an inactive target returns early with the
// amounts not worked out, so callers check `valid` before using them.
PreservationTargetStatus targetStatus(const Recipe &recipe, int profile, double eggLiquidMl,
                                      const QList<Ingredient> *catalog)
{
    PreservationTargetStatus status;
    status.profile = profile;
    if (profile == 0)
        return status;
    status.liquid = ShelfLifeEstimator::liquidBaseForPreservation(recipe, eggLiquidMl);
    status.target = ShelfLifeEstimator::preservationTargetPlan(profile, status.liquid.liquidBaseMl);
    status.valid = status.target.active;
    if (!status.valid)
        return status;
    double sorbate = 0.0;
    double salt = 0.0;
    double propyleneGlycol = 0.0;
    for (const RecipeLine &line : recipe.items) {
        const PreservationLineClass cls = PreservationSystem::classifyLine(
            line, ShelfLifeEstimator::findCatalogIngredientForLine(catalog, line));
        sorbate += cls.potassiumSorbateG;
        salt += cls.saltG;
        propyleneGlycol += cls.propyleneGlycolMl;
    }
    // Uses the glycol figure of the liquid base when there is one and the sum over the lines
    // otherwise. The two are alternatives and are not added together, which would count the same
    // glycol twice.
    status.currentPropyleneGlycol =
        status.liquid.propyleneGlycolMl > kNoAmount ? status.liquid.propyleneGlycolMl : propyleneGlycol;
    status.currentPotassiumSorbate = sorbate;
    status.currentSalt = salt;
    // Clamped at zero, so a surplus never becomes a negative addition: a target of 30 ml with 12
    // ml present gives 18, with 40 ml present it gives 0. A recipe above target therefore loses
    // nothing.
    status.propyleneGlycolAdd = std::max(0.0, status.target.targetPropyleneGlycolMl - status.currentPropyleneGlycol);
    status.potassiumSorbateAdd = std::max(0.0, status.target.sorbateTargetG - status.currentPotassiumSorbate);
    status.saltAdd = std::max(0.0, status.target.saltTargetG - status.currentSalt);
    return status;
}

bool allWithin(const PreservationTargetStatus &status, double tolerance)
{
    return status.propyleneGlycolAdd <= tolerance && status.potassiumSorbateAdd <= tolerance
           && status.saltAdd <= tolerance;
}

// Raises the existing line if the recipe has the ingredient and appends a new line otherwise, so
// an ingredient does not end up on two lines. The existing line is addressed by name, or by id
// when the catalog name is empty.
Recipe withIngredient(const Recipe &recipe, const Ingredient &ingredient, double grams)
{
    if (recipeHasCatalogIngredient(recipe, ingredient))
        return recipeWithLineDelta(recipe, ingredient.name.isEmpty() ? ingredient.id : ingredient.name, grams);
    return recipeWithAddedIngredient(recipe, ingredient, grams);
}

QString wholeNumber(double value)
{
    return QString::number(std::round(value), 'f', 0);
}

} // namespace

// Read-only check of a recipe. `met` is worked out only for a valid target, and a negative
// tolerance counts as zero.
PreservationTargetStatus PreservationSupport::evaluateTarget(const Recipe &recipe, int preservationProfile,
                                                             double eggLiquidMl, double tolerance,
                                                             const QList<Ingredient> *catalog)
{
    PreservationTargetStatus status = targetStatus(recipe, preservationProfile, eggLiquidMl, catalog);
    if (status.valid)
        status.met = allWithin(status, std::max(tolerance, 0.0));
    return status;
}

// Computes the shortfalls once from the incoming recipe and fills them in turn: glycol, sorbate,
// salt. `plan.target` therefore describes the recipe before the additions. Without a profile or a
// valid target the plan returns the recipe unaltered, with `changed` not set. An ingredient
// missing from the catalog only adds a note, and the other additions still go ahead.
PreservationSupportPlan PreservationSupport::applyTarget(const Recipe &recipe, int preservationProfile,
                                                         const QList<Ingredient> &catalog,
                                                         const QList<InventoryIngredientRow> &inventoryRows,
                                                         double eggLiquidMl, const PreservationSupportOptions &options)
{
    Q_UNUSED(inventoryRows);
    PreservationSupportPlan plan;
    plan.recipe = recipe;
    if (preservationProfile == 0)
        return plan;
    plan.target = targetStatus(recipe, preservationProfile, eggLiquidMl, &catalog);
    if (!plan.target.valid)
        return plan;
    // The tolerance decides about the target as a whole. Once one shortfall exceeds 0.5, the
    // smaller ones are filled too: salt short by 3 g and sorbate by 0.2 g leads to both additions.
    plan.target.met = allWithin(plan.target, kMetTolerance);
    if (plan.target.met) {
        // `mergeSuggestions` looks for exactly this text, so both places must use the same
        // wording.
        plan.notes.append(tr("Selected preservation target already met."));
        return plan;
    }

    Recipe working = recipe;
    const PreservationTargetStatus &status = plan.target;
    if (status.propyleneGlycolAdd > kNoAmount) {
        const Ingredient *glycol = findPropyleneGlycolIngredient(catalog);
        // The part up to the colon is the prefix by which `mergeSuggestions` recognizes a missing
        // ingredient, and the rest is read back as its name. A translation has to keep that split,
        // and the same goes for the sorbate and salt notes below.
        if (!glycol) {
            plan.notes.append(tr("Missing preservation ingredient: Propylene Glycol"));
        } else {
            // The millilitre figure is also what is passed on as the line amount, one to one.
            const double addition = status.propyleneGlycolAdd;
            working = withIngredient(working, *glycol, addition);
            const double eggs = working.eggsPerKg;
            const double water = working.extraWaterMlPerKg;
            const EggSourceMode eggSource = working.eggSourceMode;

            // Liquid is traded in a fixed order: extra water first, then egg liquid, and what is
            // left raises the total. For 40 ml of glycol with 25 ml of water, 6 eggs and 50 ml per
            // egg, the water drops to 0 and 15 ml remain. With `reduceLiquidEggs` set, these
            // replace 15 ml of egg, which is 0.3 eggs, so 5.7 eggs stay and the net increase is 0.
            const double waterReplaced = options.replaceExtraWater ? std::min(addition, std::max(water, 0.0)) : 0.0;
            working.extraWaterMlPerKg = std::max(0.0, water - waterReplaced);
            double remainder = addition - waterReplaced;
            double eggLiquidReplaced = 0.0;
            double eggsReduced = 0.0;
            if (remainder > kNoAmount) {
                // Negative egg counts or volumes count as zero, so no more egg liquid can be
                // replaced than the recipe holds.
                const double available = std::max(eggs, 0.0) * std::max(eggLiquidMl, 0.0);
                eggLiquidReplaced = std::min(remainder, available);
                if (options.reduceLiquidEggs) {
                    // An egg volume of practically zero must not be used as a divisor.
                    eggsReduced = eggLiquidMl <= kNoAmount ? 0.0 : eggLiquidReplaced / eggLiquidMl;
                    working.eggsPerKg = std::max(0.0, eggs - eggsReduced);
                    remainder = std::max(0.0, remainder - eggLiquidReplaced);
                } else {
                    // The skip is flagged only if there was egg liquid that could have been
                    // replaced. Both egg amounts are then reset, so the plan reports no
                    // replacement and the whole remainder counts as net liquid increase.
                    if (available > kNoAmount && eggLiquidReplaced > kNoAmount)
                        plan.eggReplacementSkipped = true;
                    eggLiquidReplaced = 0.0;
                    eggsReduced = 0.0;
                }
            }
            // Recorded only if water was really replaced. `delta` is after minus before and so
            // negative here: from 25 ml to 0 gives -25. The egg source mode is the same on both
            // sides, because only the amount changes.
            if (waterReplaced > kNoAmount) {
                OptimizationSettingChange change;
                change.kind = 1;
                change.before = water;
                change.after = working.extraWaterMlPerKg;
                change.delta = change.after - change.before;
                change.eggSourceModeBefore = eggSource;
                change.eggSourceModeAfter = eggSource;
                change.physical = true;
                change.id = QStringLiteral("opt.preservation_physical_water");
                change.text = tr("Physical water change: replace actual extra water with preservation liquid.");
                plan.settingChanges.append(change);
            }
            // Same layout as the water entry but with `kind` 0 and `physical` false, so readers
            // can tell the proposed egg reduction from the actual water change.
            if (eggsReduced > kNoAmount) {
                OptimizationSettingChange change;
                change.kind = 0;
                change.before = eggs;
                change.after = working.eggsPerKg;
                change.delta = change.after - change.before;
                change.eggSourceModeBefore = eggSource;
                change.eggSourceModeAfter = eggSource;
                change.physical = false;
                change.id = QStringLiteral("opt.preservation_egg_reduce");
                change.text = tr("Proposed egg-source change: reduce fresh eggs when replacing wet-phase dosing "
                                 "liquid.");
                plan.settingChanges.append(change);
            }
            // These fields must be set before `replacementTexts` runs, since it builds its notes
            // from them.
            plan.propyleneGlycolAdded = addition;
            plan.extraWaterReplaced = waterReplaced;
            plan.eggLiquidReplaced = eggLiquidReplaced;
            plan.eggsReduced = eggsReduced;
            plan.netLiquidIncrease = remainder;
            plan.changed = true;
            replacementTexts(plan, status.liquid);
            if (plan.eggReplacementSkipped)
                plan.notes.append(tr("Liquid egg replacement was skipped to avoid lowering bait-performance score."));
            qCDebug(lcOptimizer).noquote() << "[PRESERVATION_SUPPORT] pgAdd=" + num(addition)
                                           << "waterReduced=" + num(waterReplaced)
                                           << "eggLiquidReduced=" + num(eggLiquidReplaced)
                                           << "eggsReduced=" + num(eggsReduced)
                                           << "netLiquidIncrease=" + num(remainder)
                                           << "ingredient=" + glycol->name;
        }
    }
    if (status.potassiumSorbateAdd > kNoAmount) {
        if (const Ingredient *sorbate = findPotassiumSorbateIngredient(catalog)) {
            working = withIngredient(working, *sorbate, status.potassiumSorbateAdd);
            plan.changed = true;
            qCDebug(lcOptimizer).noquote() << "[PRESERVATION_SUPPORT] sorbateAdd=" + num(status.potassiumSorbateAdd)
                                           << "ingredient=" + sorbate->name;
        } else {
            plan.notes.append(tr("Missing preservation ingredient: Potassium Sorbate"));
        }
    }
    if (status.saltAdd > kNoAmount) {
        if (const Ingredient *salt = findSaltIngredient(catalog)) {
            working = withIngredient(working, *salt, status.saltAdd);
            plan.changed = true;
            qCDebug(lcOptimizer).noquote() << "[PRESERVATION_SUPPORT] saltAdd=" + num(status.saltAdd)
                                           << "ingredient=" + salt->name;
        } else {
            plan.notes.append(tr("Missing preservation ingredient: Salt"));
        }
    }
    // Assigned only here, after all additions, so the early returns above hand back the incoming
    // recipe.
    plan.recipe = working;
    return plan;
}

// Appends one note for each amount in the plan that is above zero. It only reads the amounts, so
// calling it twice for one plan would repeat the notes.
void PreservationSupport::replacementTexts(PreservationSupportPlan &plan, const PreservationLiquidBase &liquid)
{
    if (plan.extraWaterReplaced > kNoAmount)
        plan.notes.append(tr("Propylene Glycol replaces %1 ml/kg of extra water.")
                              .arg(wholeNumber(plan.extraWaterReplaced)));
    if (plan.eggLiquidReplaced > kNoAmount)
        plan.notes.append(tr("Propylene Glycol replaces %1 ml/kg of liquid egg contribution.")
                              .arg(wholeNumber(plan.eggLiquidReplaced)));
    if (plan.eggsReduced > kNoAmount) {
        // Whole egg counts are shown without decimals and others with one: 2.0 becomes "2" and 0.3
        // stays "0.3". The small tolerance absorbs the rounding error of the division that
        // produced the value.
        const bool whole = std::abs(plan.eggsReduced - std::round(plan.eggsReduced)) <= 1e-6;
        plan.notes.append(tr("Liquid eggs reduced by %1 eggs/kg to keep the liquid phase balanced.")
                              .arg(displayNumber(plan.eggsReduced, whole ? 0 : 1)));
    }
    if (plan.netLiquidIncrease > kNoAmount)
        plan.notes.append(tr("Not enough free water or liquid egg contribution to fully replace Propylene Glycol; "
                             "net liquid increases by %1 ml/kg.")
                              .arg(wholeNumber(plan.netLiquidIncrease)));
    if (liquid.liquidMl > kNoAmount || liquid.flavourMl > kNoAmount || liquid.oilMl > kNoAmount)
        plan.notes.append(tr("Functional liquids, flavours and oils are included in the preservation target but are "
                             "not reduced automatically."));
}

// Folds a plan into an existing result. For a changed plan the candidate recipe and the change
// list are replaced, while suggestions, setting changes and evidence notes are added to what is
// there. `recipe` is the reference for the diff, so differences unrelated to preservation also
// appear in `changes` if the plan was built on another recipe.
void PreservationSupport::mergeSuggestions(OptimizationResult &result, const Recipe &recipe,
                                           const PreservationSupportPlan &plan,
                                           const QList<InventoryIngredientRow> &inventoryRows)
{
    if (!plan.changed) {
        // A target already met makes earlier preservation advice pointless, so it is removed. For
        // other unchanged plans, such as one without a profile, the existing suggestions and
        // changes stay.
        if (plan.notes.contains(tr("Selected preservation target already met."))) {
            removePreservationSuggestions(result.suggestions);
            removePreservationChanges(result.changes);
        }
        result.evidenceNotes.append(plan.notes);
        return;
    }

    result.optimizedRecipe = plan.recipe;
    result.hasCandidate = true;
    result.changes = diffRecipes(recipe, plan.recipe);

    QList<OptimizationSuggestion> suggestions = result.suggestions;
    // Walks the whole diff, but only the three preservation kinds yield a suggestion; the
    // `continue` in the `None` case skips to the next change, not just out of the switch.
    for (const OptimizationChange &change : std::as_const(result.changes)) {
        QString note;
        switch (preservationKindOf(change.ingredient.toLower())) {
        case PreservationKind::PropyleneGlycol:
            note = tr("Add Propylene Glycol to reach the selected preservation target.");
            break;
        case PreservationKind::PotassiumSorbate:
            note = tr("Add Potassium Sorbate for preservation support.");
            break;
        case PreservationKind::Salt:
            note = tr("Add Salt for preservation support.");
            break;
        case PreservationKind::None:
            continue;
        }
        const double grams = std::abs(change.grams);
        // A suggestion for the same name, ignoring case, within less than 1 g counts as already
        // there: 20.4 g against 21.0 g is skipped, 20 g against 21 g is added. Suggestions
        // appended earlier in this loop are compared as well.
        const bool present = std::any_of(suggestions.cbegin(), suggestions.cend(), [&](const OptimizationSuggestion &s) {
            return s.ingredientName.compare(change.ingredient, Qt::CaseInsensitive) == 0
                   && std::abs(s.grams - grams) < 1.0;
        });
        if (present)
            continue;
        OptimizationSuggestion suggestion;
        suggestion.action = change.action.trimmed().toLower() == QLatin1String("add") ? QStringLiteral("add")
                                                                                      : QStringLiteral("increase");
        suggestion.ingredientName = change.ingredient;
        suggestion.ingredientId = change.ingredientId;
        suggestion.grams = grams;
        suggestion.goal = tr("Preservation target support");
        suggestion.note = note;
        suggestions.append(suggestion);
    }
    result.suggestions = suggestions;
    result.preservationChanges.append(plan.settingChanges);

    // Missing names come from two sources: changes checked against the inventory, and plan notes
    // about ingredients the catalog lacks. The latter never became a recipe line, so the diff
    // cannot show them.
    QStringList missing = missingIngredientNames(result.changes, inventoryRows);
    const QString missingPrefix = tr("Missing preservation ingredient:");
    for (const QString &note : plan.notes) {
        if (!note.startsWith(missingPrefix, Qt::CaseInsensitive))
            continue;
        // Cuts the name out of the note: "Missing preservation ingredient: Salt" gives "Salt".
        const QString name = note.mid(missingPrefix.size()).trimmed();
        if (!name.isEmpty())
            missing.append(name);
    }
    // The same name can arrive from both sources.
    missing.removeDuplicates();
    // A single missing ingredient blocks applying the result. With none missing, `canApply` is set
    // only if there are changes; otherwise it keeps the value it came in with.
    if (!missing.isEmpty()) {
        result.missingIngredients = missing;
        result.hasInventoryIssues = true;
        result.canApply = false;
    } else if (!result.changes.isEmpty()) {
        result.canApply = true;
    }
    result.evidenceNotes.append(plan.notes);
    qCDebug(lcOptimizer).noquote() << "[PRESERVATION_SUPPORT] mergedChanges=" + QString::number(result.changes.size())
                                   << "suggestions=" + QString::number(result.suggestions.size());
}

// Sums the grams for each ingredient in both recipes and compares the totals, so splitting or
// merging lines of one ingredient gives no change. "add" and "remove" carry positive grams,
// "adjust" a signed difference: none to 8 g is add 8, 8 g to none is remove 8, 12 g to 5 g is
// adjust -7. `applyChanges` relies on these sign rules.
QList<OptimizationChange> PreservationSupport::diffRecipes(const Recipe &before, const Recipe &after)
{
    // Keys in order of first appearance, so the list reads the same on every run.
    QStringList order;
    QHash<QString, QString> names;
    QHash<QString, QString> ids;
    QHash<QString, double> totalsBefore;
    QHash<QString, double> totalsAfter;
    const auto collect = [&](const Recipe &recipe, QHash<QString, double> &totals) {
        for (const RecipeLine &line : recipe.items) {
            const QString id = line.ingredientId.trimmed();
            // The id identifies an ingredient and the name stands in only when the id is blank.
            // Lines that yield no key are left out of the comparison.
            const QString key = optimizerIngredientKey(id.isEmpty() ? line.name : id);
            if (key.isEmpty())
                continue;
            if (!names.contains(key)) {
                order.append(key);
                names.insert(key, line.name.isEmpty() ? line.ingredientId : line.name);
            }
            // The first line with a given key may have no id, so a later line can still supply it.
            if (ids.value(key).isEmpty())
                ids.insert(key, id);
            // Negative amounts count as zero and cannot cancel out another line of the same
            // ingredient.
            totals[key] += std::max(0.0, line.gramsPerKg);
        }
    };
    // The order of these two calls matters: the earlier recipe sets the display names and the
    // sequence, and ingredients found only in the later one follow at the end.
    collect(before, totalsBefore);
    collect(after, totalsAfter);

    QList<OptimizationChange> changes;
    for (const QString &key : std::as_const(order)) {
        const double b = totalsBefore.value(key, 0.0);
        const double a = totalsAfter.value(key, 0.0);
        if (std::abs(a - b) < kDiffStep_g)
            continue;
        // `value` returns a temporary, whose lifetime this const reference extends to the end of
        // the loop pass.
        const QString &name = names.value(key);
        const QString id = ids.value(key);
        if (b <= kAbsent_g && a > kDiffStep_g)
            changes.append(OptimizationChange{QStringLiteral("add"), name, std::abs(a), id});
        else if (b > kAbsent_g && a <= kAbsent_g)
            changes.append(OptimizationChange{QStringLiteral("remove"), name, std::abs(b), id});
        else
            changes.append(OptimizationChange{QStringLiteral("adjust"), name, a - b, id});
    }
    return changes;
}

// Applies the inverse of each preservation change to a copy: "add" of 20 g gives -20, "adjust" of
// -7 gives +7, "remove" of 8 g gives +8. Changes to other ingredients and unknown actions are
// passed over. Lines are addressed by ingredient name, not by id.
Recipe PreservationSupport::applyChanges(const Recipe &recipe, const QList<OptimizationChange> &changes)
{
    Recipe copy = recipe;
    for (const OptimizationChange &change : changes) {
        if (preservationKindOf(change.ingredient.toLower()) == PreservationKind::None)
            continue;
        const QString action = change.action.trimmed().toLower();
        double delta = 0.0;
        if (action == QLatin1String("add"))
            delta = -std::abs(change.grams);
        else if (action == QLatin1String("adjust") || action == QLatin1String("increase"))
            delta = -change.grams;
        else if (action == QLatin1String("remove"))
            delta = std::abs(change.grams);
        else
            continue;
        copy = recipeWithLineDelta(copy, change.ingredient, delta);
    }
    return copy;
}

// Returns the first entry, in catalog order, whose name, id or tags contain the term, ignoring
// case. The pointer refers into the list, so it is valid only while the catalog lives and is not
// modified; this also holds for the finders below.
const Ingredient *findCatalogIngredientByText(const QList<Ingredient> &catalog, const QString &term)
{
    const QString needle = term.toLower();
    for (const Ingredient &ingredient : catalog) {
        const QString text = QStringList{ingredient.name, ingredient.id, ingredient.functionalTags,
                                         ingredient.intelligenceTags}
                                 .join(QLatin1Char(' '))
                                 .toLower();
        if (text.contains(needle))
            return &ingredient;
    }
    return nullptr;
}

// Searches in two passes, so the entry with the exact id and role wins even if a looser text match
// stands earlier in the catalog. The second pass leaves out emulsifiers, whose names can mention
// propylene glycol as well.
const Ingredient *findPropyleneGlycolIngredient(const QList<Ingredient> &catalog)
{
    for (const Ingredient &ingredient : catalog) {
        if (role(ingredient) == QLatin1String("humectant") && ingredient.id == QLatin1String("propylene_glycol"))
            return &ingredient;
    }
    for (const Ingredient &ingredient : catalog) {
        if (!isEmulsifierIngredient(ingredient) && mentionsPropyleneGlycol(nameAndId(ingredient)))
            return &ingredient;
    }
    return nullptr;
}

// Same two passes as for glycol: exact id and role first, then name and id text.
const Ingredient *findPotassiumSorbateIngredient(const QList<Ingredient> &catalog)
{
    for (const Ingredient &ingredient : catalog) {
        if (role(ingredient) == QLatin1String("preservative") && ingredient.id == QLatin1String("potassium_sorbate"))
            return &ingredient;
    }
    for (const Ingredient &ingredient : catalog) {
        if (isPotassiumSorbateIngredient(nameAndId(ingredient)))
            return &ingredient;
    }
    return nullptr;
}

const Ingredient *findSaltIngredient(const QList<Ingredient> &catalog)
{
    for (const Ingredient &ingredient : catalog) {
        if (role(ingredient) == QLatin1String("salt"))
            return &ingredient;
    }
    // The texts go from narrow to wide. A plain "salt" search also hits words such as "unsalted"
    // and looks at the tags, so it comes last.
    if (const Ingredient *seaSalt = findCatalogIngredientByText(catalog, QStringLiteral("sea salt")))
        return seaSalt;
    return findCatalogIngredientByText(catalog, QStringLiteral("salt"));
}

// A match by id or by name is enough, so a line without an id is still found by its name. Empty
// keys are excluded on purpose, because two blank keys would otherwise count as equal.
bool recipeHasCatalogIngredient(const Recipe &recipe, const Ingredient &ingredient)
{
    const QString idKey = optimizerIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);
    const QString nameKey = optimizerIngredientKey(ingredient.name);
    for (const RecipeLine &line : recipe.items) {
        const QString lineId = line.ingredientId.trimmed();
        const QString lineIdKey = lineId.isEmpty() ? QString() : optimizerIngredientKey(lineId);
        if (!idKey.isEmpty() && !lineIdKey.isEmpty() && idKey == lineIdKey)
            return true;
        if (!nameKey.isEmpty() && nameKey == optimizerIngredientKey(line.name))
            return true;
    }
    return false;
}

// Judges by the ingredient name alone, whatever the action or amount, so a salt change made for
// another reason is removed too.
void removePreservationChanges(QList<OptimizationChange> &changes)
{
    changes.removeIf([](const OptimizationChange &change) {
        return preservationKindOf(change.ingredient.toLower()) != PreservationKind::None;
    });
}

void removePreservationSuggestions(QList<OptimizationSuggestion> &suggestions)
{
    suggestions.removeIf(isPreservationSuggestion);
}

// Looks at name, goal and note together, so a suggestion can qualify through its wording even if
// its ingredient is not a preservative. The order of the tests matters.
bool isPreservationSuggestion(const OptimizationSuggestion &suggestion)
{
    const QString text =
        (suggestion.ingredientName + QLatin1Char(' ') + suggestion.goal + QLatin1Char(' ') + suggestion.note).toLower();
    if (text.contains(QLatin1String("preservation")))
        return true;
    // "polysorbate" contains "sorbate", so it has to be ruled out before the test below. As
    // "preservation" is tested earlier, a polysorbate suggestion that mentions it still counts.
    if (text.contains(QLatin1String("polysorbate")))
        return false;
    // "propylenglykol" needs its own test because that spelling contains neither "propylene" nor
    // "glycol".
    return text.contains(QLatin1String("sorbate")) || text.contains(QLatin1String("salt"))
           || (text.contains(QLatin1String("propylene")) && text.contains(QLatin1String("glycol")))
           || text.contains(QLatin1String("propylenglykol"));
}
