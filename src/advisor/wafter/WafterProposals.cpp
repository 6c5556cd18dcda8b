/*
 * Sorts the recipe's own lines and the catalog's other ingredients into role lists, then pairs
 * list entries with a ladder of doses to build proposals. A proposal built here moves equal mass
 * between two ingredients, one of them a carrier, so the total stays level. Candidates flow from
 * collectWafterCandidateIngredients into generateWafterProposals, whose helpers check the dosage
 * windows and append to the shared WafterProposalGeneration. applyWafterOperations later writes
 * the operations of a proposal into a recipe. Candidates keep pointers into the catalog, so the
 * catalog must stay alive and unchanged while the lists are in use.
 */
#include "WafterProposals.h"
#include "analysis/catalogprep/AnalysisLines.h"

#include "analysis/physics/BuoyancyClassification.h"
#include "analysis/hookbait/RecipeIdentity.h"
#include "core/Recipe.h"
#include "platform/StatusCode.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions below a tr() of their own. Translations are looked up under the context
// "WafterProposals", not the class name, so changing that text would orphan existing translations.
class WafterProposalsText
{
    Q_DECLARE_TR_FUNCTIONS(WafterProposals)
};

// Checked before each append, and proposals are appended one at a time, so a list that starts
// empty cannot grow past this count.
constexpr int kProposalLimit = 24;
// Slack in g/kg for comparing amounts that went through floating-point arithmetic. A line at or
// below it counts as empty.
constexpr double kGramsEpsilon = 1e-9;
// Equals the largest dose of the ladder in generateWafterProposals, so a registered carrier can
// give up any ladder dose in full.
constexpr double kCarrierMinimumGrams = 20.0;
// Catalog-only ingredients stop being admitted once the three role lists hold this many.
constexpr int kCatalogAdmissionLimit = 40;
// Usage limits are stored in percent of the dry mix; recipe amounts are g/kg.
constexpr double kPercentToGramsPerKg = 10.0;

// Ignores case, so a category stored as "Binder" matches "BINDER" as well.
bool categoryIs(const Ingredient &ingredient, const char *id)
{
    return ingredient.primaryCategoryId.compare(QLatin1String(id), Qt::CaseInsensitive) == 0;
}

// A number that is present can still be NaN or infinite, and a NaN would slip through range checks
// because every ordered comparison with it is false.
bool knownFinite(const OptionalNumber &number)
{
    return number.has && std::isfinite(number.value);
}

bool isFull(const WafterProposalGeneration &generation)
{
    return generation.proposals.size() >= kProposalLimit;
}

// The kind follows from whether the recipe already holds the ingredient, and the current amount is
// 0 when it does not. The operation is marked as dry, which lets it balance a carrier reduction in
// operationsPreserveDryMass.
WafterFormulationOperation addedOperation(const Recipe &recipe, const WafterCandidateIngredient &candidate,
                                          double dose)
{
    const int kind = candidate.inRecipe ? int(WafterOperationKind::Increase) : int(WafterOperationKind::Add);
    return makeWafterOperation(candidate.ingredientId, candidate.displayName, kind,
                               recipeLineGrams(recipe, candidate.ingredientId), dose, 0, candidate.inRecipe,
                               candidate.inInventory, true);
}

// Builds one swap, +dose of `added` and -dose of `carrier`, and drops it silently when any check
// fails. With a carrier at 200 g/kg, a new binder and a dose of 10, the binder goes from 0 to 10
// and the carrier from 200 to 190. `balance` changes only the goal, metrics and reason, not the
// operations.
void proposeMechanical(WafterProposalGeneration &generation, const WafterCandidateIngredient &added,
                       const WafterCandidateIngredient &carrier, double dose, bool balance)
{
    if (isFull(generation) || !added.ingredient || !carrier.ingredient)
        return;
    const WafterDosageWindow addedWindow = wafterDosageWindow(*added.ingredient, added.lineKind);
    const WafterDosageWindow carrierWindow = wafterDosageWindow(*carrier.ingredient, carrier.lineKind);
    // The moved amount has to fit the windows of both ingredients, not just that of the one being
    // added.
    if (!addedWindow.valid || !carrierWindow.valid || dosesWithinWindow({dose}, addedWindow).isEmpty()
        || dosesWithinWindow({dose}, carrierWindow).isEmpty())
        return;
    const Recipe &recipe = *generation.recipe;
    const double carrierGrams = recipeLineGrams(recipe, carrier.ingredientId);
    // The carrier must cover the whole dose because makeWafterOperation stops at zero. With 12
    // g/kg of carrier and a dose of 15, only 12 would leave while 15 came in, yet the deltas would
    // still sum to zero and operationsPreserveDryMass would not notice.
    if (dose > carrierGrams + kGramsEpsilon)
        return;

    WafterDevelopmentProposal proposal;
    proposal.priority = int(WafterRecommendationPriority::Critical);
    proposal.operations << addedOperation(recipe, added, dose)
                        << makeWafterOperation(carrier.ingredientId, carrier.displayName,
                                               int(WafterOperationKind::Reduce), carrierGrams, -dose, 0, true,
                                               carrier.inInventory, true);
    if (balance) {
        proposal.goalId = QStringLiteral("goal_mechanical_balance");
        proposal.focusMetricIds = QStringList{QStringLiteral("physics_balance")};
        proposal.reasonIds = QStringList{QStringLiteral("reason_wafter_balance_gap")};
    } else {
        proposal.goalId = QStringLiteral("goal_mechanical_structure");
        proposal.focusMetricIds =
            QStringList{QStringLiteral("structural_retention_evidence"), QStringLiteral("structural_breakdown_risk")};
        proposal.reasonIds = QStringList{QStringLiteral("reason_structure_retention_gap")};
    }
    generation.proposals << proposal;
}

// Tries every dose on one binder and carrier pair before moving to the next pair. Three binders,
// two carriers and four doses make 24 attempts, enough to fill the proposal limit alone, so the
// sort order of the lists decides who gets a place.
void structureLoop(WafterProposalGeneration &generation, const WafterCandidateLists &lists,
                   const QList<double> &ladder)
{
    const qsizetype binders = std::min<qsizetype>(3, lists.binders.size());
    const qsizetype carriers = std::min<qsizetype>(2, lists.carriers.size());
    for (qsizetype b = 0; b < binders; ++b)
        for (qsizetype c = 0; c < carriers; ++c)
            for (double dose : ladder)
                proposeMechanicalStructure(generation, lists.binders.at(b), lists.carriers.at(c), dose);
}

} // namespace

// Repeated lines of one ingredient are not summed. applyWafterOperations also changes the first
// match, so the amount read here belongs to the line that gets changed there.
double recipeLineGrams(const Recipe &recipe, const QString &ingredientId)
{
    for (const RecipeLine &line : recipe.items) {
        if (line.ingredientId == ingredientId)
            return line.gramsPerKg;
    }
    return 0.0;
}

double recipeLiquidBasisGrams(const Recipe &recipe)
{
    double total = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type != RecipeLineType::Dry)
            total += line.gramsPerKg;
    }
    return total;
}

// The result points into the catalog itself and must not be kept beyond a change to it. The search
// is linear, so avoid calling it in nested loops.
const Ingredient *findWafterCatalogIngredient(const IngredientCatalog *catalog, const QString &id)
{
    if (!catalog)
        return nullptr;
    for (const Ingredient &ingredient : *catalog) {
        if (ingredient.id == id)
            return &ingredient;
    }
    return nullptr;
}

bool isIngredientInInventory(const QList<InventoryIngredientRow> *rows, const QString &id)
{
    if (!rows)
        return false;
    return std::any_of(rows->cbegin(), rows->cend(), [&id](const InventoryIngredientRow &row) { return row.id == id; });
}

// Category or keyword alone is enough. Binders are barred from the carrier role, so a structure
// swap cannot pair an ingredient with itself.
bool isWafterBinderIngredient(const Ingredient &ingredient)
{
    return categoryIs(ingredient, "BINDER")
           || ingredientMatchesAnyKeyword(ingredient, {QStringLiteral("binder"), QStringLiteral("egg_albumin"),
                                                       QStringLiteral("albumin")});
}

// Category or keyword decides first. Failing that, an ingredient measured in drops or millilitres
// with a very low usage limit is taken as a flavour.
bool isWafterFlavourIngredient(const Ingredient &ingredient)
{
    if (categoryIs(ingredient, "FLAVOUR")
        || ingredientMatchesAnyKeyword(ingredient, {QStringLiteral("flavour"), QStringLiteral("flavor"),
                                                    QStringLiteral("sweetener"), QStringLiteral("acid")}))
        return true;
    const QString unit = ingredient.unit.trimmed().toLower();
    if (!unit.contains(QLatin1String("drop")) && !unit.contains(QLatin1String("ml")))
        return false;
    if (!knownFinite(ingredient.usageMax))
        return false;
    // A limit of 0.3 percent gives 3 g/kg and counts as a flavour, while 0.5 percent gives exactly
    // 5 and does not. A zero or negative limit says nothing about strength and is turned down.
    const double maximum = ingredient.usageMax.value * kPercentToGramsPerKg;
    return maximum > 0.0 && maximum < 5.0;
}

// The flavour test comes first, so an ingredient that fits both roles is a flavour even when its
// category is LIQUID_FOOD. The line type is not looked at, so a dry powder can qualify through a
// keyword.
bool isWafterLiquidFoodIngredient(const Ingredient &ingredient)
{
    if (isWafterFlavourIngredient(ingredient))
        return false;
    return categoryIs(ingredient, "LIQUID_FOOD")
           || ingredientMatchesAnyKeyword(ingredient,
                                          {QStringLiteral("soluble"), QStringLiteral("hydrolysed"),
                                           QStringLiteral("hydrolysate"), QStringLiteral("yeast"),
                                           QStringLiteral("nucleotide"), QStringLiteral("free_amino")});
}

// The exclusions outrank the keywords: a flour that also counts as a binder is no carrier. Without
// a keyword, the ingredient needs a known density of at least 0.85 and no explicit buoyancy
// factor.
bool isWafterCarrierIngredient(const Ingredient &ingredient)
{
    if (isPopupBuoyancyIngredient(ingredient) || isWafterBinderIngredient(ingredient)
        || isWafterFlavourIngredient(ingredient))
        return false;
    if (ingredientMatchesAnyKeyword(ingredient, {QStringLiteral("cereal"), QStringLiteral("semolina"),
                                                 QStringLiteral("flour"), QStringLiteral("carrier")}))
        return true;
    return knownFinite(ingredient.density) && ingredient.density.value >= 0.85 && !ingredient.buoyancyFactorExplicit;
}

// The roles are tested independently, so one ingredient can land in several lists.
void registerWafterCandidateIngredient(WafterCandidateLists &lists, const Recipe &recipe, const QString &ingredientId,
                                       const QString &displayName, RecipeLineType lineKind,
                                       const Ingredient *ingredient, bool inRecipe, bool inInventory)
{
    if (!ingredient)
        return;
    const WafterCandidateIngredient candidate{ingredientId, displayName, lineKind, ingredient, inRecipe, inInventory};
    const bool dry = candidate.lineKind == RecipeLineType::Dry;
    if (dry && isBuoyancyAidIngredient(*ingredient))
        lists.buoyancyAids << candidate;
    if (dry && isWafterBinderIngredient(*ingredient))
        lists.binders << candidate;
    // Dryness is not required here, so foods on liquid lines are listed too;
    // proposeReleaseAlignment turns those away later.
    if (isWafterLiquidFoodIngredient(*ingredient) && !isWafterFlavourIngredient(*ingredient))
        lists.solubleFoods << candidate;
    // A carrier is the side that gives up mass, so it must already be in the recipe in a useful
    // amount.
    if (inRecipe && dry && isWafterCarrierIngredient(*ingredient)
        && recipeLineGrams(recipe, ingredientId) >= kCarrierMinimumGrams)
        lists.carriers << candidate;
}

// The generators read only the first few entries of a list, so this order decides which
// ingredients are ever proposed. Something both in the recipe and in stock ranks as in the recipe.
void sortWafterCandidateIngredients(QList<WafterCandidateIngredient> &list)
{
    auto rank = [](const WafterCandidateIngredient &c) { return c.inRecipe ? 0 : (c.inInventory ? 1 : 2); };
    std::stable_sort(list.begin(), list.end(), [&rank](const WafterCandidateIngredient &a,
                                                       const WafterCandidateIngredient &b) {
        const int ra = rank(a);
        const int rb = rank(b);
        if (ra != rb)
            return ra < rb;
        return a.ingredientId < b.ingredientId;
    });
}

// Recipe lines are registered before the catalog pass, so they count towards the admission limit
// but are never refused by it.
WafterCandidateLists collectWafterCandidateIngredients(const Recipe &recipe, const IngredientCatalog *catalog,
                                                       const QList<InventoryIngredientRow> *rows)
{
    WafterCandidateLists lists;
    // One pass over the rows instead of one per catalog ingredient.
    QSet<QString> stocked;
    if (rows) {
        stocked.reserve(rows->size());
        for (const InventoryIngredientRow &row : *rows)
            stocked.insert(row.id);
    }
    for (const RecipeLine &line : recipe.items) {
        const Ingredient *ingredient = findWafterCatalogIngredient(catalog, line.ingredientId);
        const QString name = line.name.isEmpty() ? line.ingredientId : line.name;
        registerWafterCandidateIngredient(lists, recipe, line.ingredientId, name, line.type, ingredient, true,
                                          stocked.contains(line.ingredientId));
    }
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            // Ingredients the recipe holds in a real amount were registered by the loop above,
            // with their own line type.
            if (recipeLineGrams(recipe, ingredient.id) > kGramsEpsilon)
                continue;
            const bool inInventory = stocked.contains(ingredient.id);
            // An ingredient with two of these roles counts twice. Carriers are left out because an
            // ingredient from this pass is not in the recipe and cannot become one.
            const qsizetype admitted =
                lists.buoyancyAids.size() + lists.binders.size() + lists.solubleFoods.size();
            // At a count of 40 one more unstocked ingredient is still considered; at 41 it is
            // skipped. The loop goes on rather than stopping, because a stocked ingredient further
            // down must still be admitted.
            if (!inInventory && admitted > kCatalogAdmissionLimit)
                continue;
            // There is no recipe line to take a type from, so the ingredient enters as dry. That
            // agrees with the dry line applyWafterOperations creates for an operation with
            // `liquid` at 0.
            registerWafterCandidateIngredient(lists, recipe, ingredient.id, ingredient.name, RecipeLineType::Dry,
                                              &ingredient, false, inInventory);
        }
    }
    sortWafterCandidateIngredients(lists.buoyancyAids);
    sortWafterCandidateIngredients(lists.binders);
    sortWafterCandidateIngredients(lists.solubleFoods);
    sortWafterCandidateIngredients(lists.carriers);
    return lists;
}

// Starts from a default cap by line type, lets the catalog's limit lower it, then applies a
// tighter cap for flavours or liquids. A dry ingredient with usage limits of 0.5 and 3 percent
// gets a window of 5 to 30 g/kg.
WafterDosageWindow wafterDosageWindow(const Ingredient &ingredient, RecipeLineType lineKind)
{
    WafterDosageWindow window;
    const bool flavourLike = lineKind == RecipeLineType::Flavour || isWafterFlavourIngredient(ingredient);
    const bool liquid = lineKind == RecipeLineType::Liquid;
    const bool minimumKnown = knownFinite(ingredient.usageMin) && ingredient.usageMin.value >= 0.0;
    const bool maximumKnown = knownFinite(ingredient.usageMax);
    // Meaningful only together with `maximumKnown`, so every use of it has to be guarded by that
    // flag.
    const double usageMaximum = ingredient.usageMax.value * kPercentToGramsPerKg;

    double maximum = liquid ? 20.0 : 40.0;
    const double minimum = minimumKnown ? ingredient.usageMin.value * kPercentToGramsPerKg : 0.0;
    // The catalog can lower the cap but not raise it: 6 percent would be 60 g/kg, and a dry
    // ingredient stays at 40. A limit of zero or less is ignored.
    if (maximumKnown && usageMaximum > 0.0 && usageMaximum < maximum)
        maximum = usageMaximum;
    window.boundsFromDefaults = !ingredient.usageMin.has && !ingredient.usageMax.has;
    if (flavourLike) {
        // A flavour without a known upper limit gets no computed validity. The bounds and a reason
        // id are filled in, and `valid` keeps its default.
        if (!maximumKnown) {
            window.boundsFromDefaults = true;
            window.minAmount = minimum;
            window.maxAmount = maximum;
            window.reasonId = QStringLiteral("dosage_evidence_missing_flavour");
            return window;
        }
        // The smallest ladder dose is 5 g/kg, so this cap keeps flavour-like ingredients out of
        // every ladder-driven proposal.
        maximum = std::min(maximum, 2.0);
    } else if (liquid) {
        maximum = std::min(maximum, 15.0);
    }
    window.minAmount = minimum;
    window.maxAmount = maximum;
    // A maximum of 0.5 g/kg is enough by itself, matching the smallest dose dosesWithinWindow
    // accepts. Below that the range must be wider than 0.25, so 0 to 0.3 passes and 0 to 0.2 does
    // not.
    window.valid = maximum > minimum + 0.25 || maximum >= 0.5;
    if (!window.valid)
        window.reasonId = QStringLiteral("dosage_bounds_invalid");
    return window;
}

// Doses under 0.5 g/kg are dropped whatever the window says. A window of 8 to 15 keeps 10 and 15
// out of 5, 10, 15 and 20. The proposal helpers pass a single dose and read an empty result as a
// refusal.
QList<double> dosesWithinWindow(const QList<double> &doses, const WafterDosageWindow &window)
{
    QList<double> inside;
    if (!window.valid)
        return inside;
    for (double dose : doses) {
        if (!std::isfinite(dose) || dose < 0.5)
            continue;
        if (window.minAmount > 0.0 && dose < window.minAmount - kGramsEpsilon)
            continue;
        if (dose > window.maxAmount + kGramsEpsilon)
            continue;
        inside << dose;
    }
    return inside;
}

WafterFormulationOperation makeWafterOperation(const QString &ingredientId, const QString &displayName, int kind,
                                               double currentAmount, double delta, int liquid, bool inRecipe,
                                               bool inInventory, bool inCatalog)
{
    WafterFormulationOperation op;
    op.ingredientId = ingredientId;
    op.displayName = displayName;
    op.kind = kind;
    op.currentAmount = currentAmount;
    op.delta = delta;
    // Only the projection is clamped; `delta` keeps the requested value. Taking 15 from 12 gives a
    // projection of 0 with a delta of -15.
    op.projectedAmount = std::max(currentAmount + delta, 0.0);
    op.liquid = liquid;
    op.inRecipe = inRecipe;
    op.inInventory = inInventory;
    op.inCatalog = inCatalog;
    // The first true flag wins, so an ingredient in the recipe is reported that way even when it
    // is also in stock.
    op.availability = int(inRecipe      ? WafterCandidateAvailability::InRecipe
                          : inInventory ? WafterCandidateAvailability::InInventory
                          : inCatalog   ? WafterCandidateAvailability::AvailableInCatalog
                                        : WafterCandidateAvailability::NotInInventory);
    // The token is a hash of ingredient, kind, delta and liquid flag, so the same change gets the
    // same token on any recipe and under any display name. Deltas that agree to four decimals
    // share a token.
    op.token = sha1HexOfText(ingredientId + QLatin1Char('|') + QString::number(kind) + QLatin1Char('|')
                             + QString::number(delta, 'f', 4) + QLatin1Char('|') + QString::number(liquid));
    return op;
}

// Writes the projected amounts as absolute values and does not use the deltas. The recipe must
// therefore hold the amounts the operations were built from, and of two operations on one
// ingredient the later one overwrites the earlier.
OperationStatus applyWafterOperations(Recipe *recipe, const QList<WafterFormulationOperation> &operations)
{
    if (!recipe)
        return OperationStatus::failure(QStringLiteral("null_recipe"),
                                        WafterProposalsText::tr("No recipe was given to change."));
    for (const WafterFormulationOperation &op : operations) {
        // Review operations change nothing and are skipped before validation, so they may lack an
        // ingredient id.
        if (op.kind == int(WafterOperationKind::Review))
            continue;
        if (op.ingredientId.trimmed().isEmpty()) {
            return OperationStatus::failure(QStringLiteral("empty_ingredient"),
                                            WafterProposalsText::tr("A change names no ingredient."));
        }
        // The finite test is needed separately: a NaN is not less than anything, and the clamp in
        // makeWafterOperation lets it through.
        if (!std::isfinite(op.projectedAmount) || op.projectedAmount < -kGramsEpsilon) {
            return OperationStatus::failure(
                QStringLiteral("negative_projected"),
                WafterProposalsText::tr("The change of %1 would leave a negative amount.").arg(op.ingredientId));
        }
        // `kind` is a plain int, so values outside the known range are passed over. They have
        // already gone through the checks above and can still cause a failure there.
        if (op.kind > int(WafterOperationKind::Review) || op.kind < 0)
            continue;
        auto line = std::find_if(recipe->items.begin(), recipe->items.end(),
                                 [&op](const RecipeLine &l) { return l.ingredientId == op.ingredientId; });
        if (op.kind == int(WafterOperationKind::Reduce)) {
            if (line == recipe->items.end()) {
                return OperationStatus::failure(
                    QStringLiteral("reduce_missing"),
                    WafterProposalsText::tr("%1 cannot be reduced: the recipe does not hold it.").arg(op.ingredientId));
            }
            line->gramsPerKg = std::max(op.projectedAmount, 0.0);
            // A line reduced to nothing is removed rather than left at zero. The removal
            // invalidates `line`, so the iterator must not be touched afterwards.
            if (line->gramsPerKg <= kGramsEpsilon) {
                recipe->items.removeIf([&op](const RecipeLine &l) {
                    return l.ingredientId == op.ingredientId && l.gramsPerKg <= kGramsEpsilon;
                });
            }
            continue;
        }
        // Add and Increase share this path, so an Add for an ingredient already present updates
        // its line instead of creating a second one.
        if (line != recipe->items.end()) {
            line->gramsPerKg = op.projectedAmount;
        } else {
            recipe->items << RecipeLine{-1, op.displayName,
                                        op.liquid == 1 ? RecipeLineType::Liquid : RecipeLineType::Dry,
                                        op.projectedAmount, op.ingredientId};
        }
    }
    return OperationStatus::success();
}

bool operationsPreserveDryMass(const QList<WafterFormulationOperation> &operations)
{
    double sum = 0.0;
    int counted = 0;
    for (const WafterFormulationOperation &op : operations) {
        if (op.kind == int(WafterOperationKind::Review))
            continue;
        // One liquid operation fails the whole set, even when its delta is zero.
        if (op.liquid != 0)
            return false;
        sum += op.delta;
        ++counted;
    }
    // The count keeps an empty or review-only set from passing just because its sum is zero.
    return counted > 0 && std::abs(sum) <= 1e-6;
}

void proposeMechanicalBalance(WafterProposalGeneration &generation, const WafterCandidateIngredient &aid,
                              const WafterCandidateIngredient &carrier, double dose)
{
    proposeMechanical(generation, aid, carrier, dose, true);
}

void proposeMechanicalStructure(WafterProposalGeneration &generation, const WafterCandidateIngredient &binder,
                                const WafterCandidateIngredient &carrier, double dose)
{
    proposeMechanical(generation, binder, carrier, dose, false);
}

// The sign of `signedDose` is dropped; `add` alone sets the direction. Both directions trade
// against the same carrier, and a proposal that fails a check is left out without notice.
void proposeReleaseAlignment(WafterProposalGeneration &generation, const WafterCandidateLists &lists,
                             const WafterCandidateIngredient &candidate, double signedDose, bool add)
{
    if (isFull(generation) || !candidate.ingredient || isWafterFlavourIngredient(*candidate.ingredient))
        return;
    const double dose = std::abs(signedDose);
    const WafterDosageWindow window = wafterDosageWindow(*candidate.ingredient, candidate.lineKind);
    if (!window.valid || dosesWithinWindow({dose}, window).isEmpty())
        return;
    const Recipe &recipe = *generation.recipe;
    const double candidateGrams = recipeLineGrams(recipe, candidate.ingredientId);
    // Only an ingredient the recipe holds in at least the full dose can be reduced, for the same
    // reason a carrier has to cover its dose.
    if (!add && (dose > candidateGrams + kGramsEpsilon || !candidate.inRecipe))
        return;
    // Both operations are written as dry, so moving a liquid line would distort the dry mass
    // balance. Without a carrier there is nothing to trade against.
    if (candidate.lineKind == RecipeLineType::Liquid || lists.carriers.isEmpty())
        return;
    // Registered carriers are all in the recipe, so after sorting the first one is simply that
    // with the lowest ingredient id, not the heaviest.
    const WafterCandidateIngredient &carrier = lists.carriers.first();
    const double carrierGrams = recipeLineGrams(recipe, carrier.ingredientId);

    WafterDevelopmentProposal proposal;
    if (add) {
        // Needed only when adding, since in the other direction the carrier gains mass.
        if (dose > carrierGrams + kGramsEpsilon)
            return;
        proposal.goalId = generation.targetKind == 1 ? QStringLiteral("goal_hnv_soluble_signal")
                                                     : QStringLiteral("goal_balanced_release");
        proposal.focusMetricIds =
            QStringList{QStringLiteral("soluble_release_potential"), QStringLiteral("release_quality")};
        proposal.reasonIds = QStringList{QStringLiteral("reason_release_alignment")};
        // On a blocked path release proposals drop to Low, while the mechanical ones stay
        // Critical.
        proposal.priority =
            int(generation.blocked ? WafterRecommendationPriority::Low : WafterRecommendationPriority::High);
        proposal.operations << addedOperation(recipe, candidate, dose)
                            << makeWafterOperation(carrier.ingredientId, carrier.displayName,
                                                   int(WafterOperationKind::Reduce), carrierGrams, -dose, 0, true,
                                                   carrier.inInventory, true);
    } else {
        proposal.goalId = QStringLiteral("goal_balanced_release");
        proposal.focusMetricIds = QStringList{QStringLiteral("soluble_release_potential")};
        proposal.reasonIds = QStringList{QStringLiteral("reason_release_above_balanced")};
        proposal.priority =
            int(generation.blocked ? WafterRecommendationPriority::Low : WafterRecommendationPriority::Medium);
        proposal.operations << makeWafterOperation(candidate.ingredientId, candidate.displayName,
                                                   int(WafterOperationKind::Reduce), candidateGrams, -dose, 0,
                                                   candidate.inRecipe, candidate.inInventory, true)
                            << makeWafterOperation(carrier.ingredientId, carrier.displayName,
                                                   int(WafterOperationKind::Increase), carrierGrams, dose, 0, true,
                                                   carrier.inInventory, true);
    }
    generation.proposals << proposal;
}

// Generation order is also a claim on the limited places. Three aids, three carriers and four
// doses are 36 attempts, so if enough of them pass, balance proposals take all 24 places and
// structure and release goals get none.
void generateWafterProposals(WafterProposalGeneration &generation, const WafterCandidateLists &lists,
                             const WafterCandidateSnapshot &baseline, bool confidenceLimited,
                             const IngredientCatalog *catalog, const QList<InventoryIngredientRow> *rows)
{
    if (!generation.recipe)
        return;
    // With limited confidence only the two smallest steps are tried, which keeps the proposed
    // changes small.
    const QList<double> ladder = confidenceLimited ? QList<double>{5.0, 10.0} : QList<double>{5.0, 10.0, 15.0, 20.0};

    if (generation.blocked || baseline.physicsBalance01 < 0.42) {
        const qsizetype aids = std::min<qsizetype>(3, lists.buoyancyAids.size());
        const qsizetype carriers = std::min<qsizetype>(3, lists.carriers.size());
        for (qsizetype a = 0; a < aids; ++a)
            for (qsizetype c = 0; c < carriers; ++c)
                for (double dose : ladder)
                    proposeMechanicalBalance(generation, lists.buoyancyAids.at(a), lists.carriers.at(c), dose);
        structureLoop(generation, lists, ladder);
        // Two mechanical proposals are enough to leave release goals out on a blocked path. With
        // none or one, generation goes on and the release proposals come in at low priority.
        if (generation.blocked && generation.proposals.size() >= 2)
            return;
    } else if (baseline.structuralRetentionEvidence01 > 0.0 && baseline.structuralRetentionEvidence01 < 0.45) {
        // Reached only on an unblocked path with balance of at least 0.42. The retention range is
        // open at both ends: 0.3 triggers it, while exactly 0 and 0.45 do not.
        structureLoop(generation, lists, ladder);
    }

    const qsizetype solubles = std::min<qsizetype>(4, lists.solubleFoods.size());
    // This target adds soluble foods whatever the baseline's soluble release is, and returns
    // before the range checks used for the other path.
    if (generation.targetKind == 1) {
        for (qsizetype s = 0; s < solubles; ++s) {
            const WafterCandidateIngredient &food = lists.solubleFoods.at(s);
            if (isWafterFlavourIngredient(*food.ingredient))
                continue;
            for (double dose : ladder)
                proposeReleaseAlignment(generation, lists, food, dose, true);
        }
        return;
    }
    // Above 0.72 soluble foods are reduced, between 0 and 0.35 they are added, and from 0.35 to
    // 0.72 or at exactly 0 nothing is proposed.
    const double soluble = baseline.solubleReleasePotential01;
    if (soluble > 0.72 && catalog) {
        // Walks the recipe instead of the sorted food list, because only something the recipe
        // holds can be reduced. Candidates here follow the order of the recipe lines.
        for (const RecipeLine &line : generation.recipe->items) {
            const Ingredient *ingredient = findWafterCatalogIngredient(catalog, line.ingredientId);
            if (!ingredient || !isWafterLiquidFoodIngredient(*ingredient) || isWafterFlavourIngredient(*ingredient))
                continue;
            const WafterCandidateIngredient candidate{line.ingredientId, line.name, line.type,
                                                      ingredient, true, isIngredientInInventory(rows, line.ingredientId)};
            for (double dose : ladder) {
                // The count includes mechanical proposals made earlier. If five exist already, at
                // most three reductions follow, and with eight or more there are none.
                if (generation.proposals.size() >= 8)
                    return;
                proposeReleaseAlignment(generation, lists, candidate, -dose, false);
            }
        }
    } else if (soluble > 0.0 && soluble < 0.35) {
        // Doses climb for one food before the next is tried, and any that do not fit its window or
        // the carrier are dropped inside the call.
        for (qsizetype s = 0; s < solubles; ++s)
            for (double dose : ladder)
                proposeReleaseAlignment(generation, lists, lists.solubleFoods.at(s), dose, true);
    }
}
