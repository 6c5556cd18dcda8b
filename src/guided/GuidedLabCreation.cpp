/*
 * Turns a guided creation request into the lines, egg settings and notes of a recipe version.
 * Lines come by one of two routes: a resolved reference plan with replacements and extras, or the
 * structured planner working on the user's selection. The dry total of those lines then steers the
 * egg step, after which the wafter base line, the preservation support and the note follow. That
 * order matters, because each step reads what the earlier ones left in the version.
 * GuidedCreationOutcome gathers the texts and totals along the way, and the note is written from
 * it. A free experiment skips all of this and gets just a name, a purpose and a note.
 */
#include "guided/GuidedLabCreation.h"

#include "analysis/eggs/EggSystem.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/RecipeUsagePurpose.h"
#include "optimizer/PreservationSupport.h"
#include "guided/GuidedAdditivePlan.h"
#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedCerealKinds.h"
#include "guided/GuidedDialogRules.h"
#include "guided/GuidedMarineKinds.h"
#include "guided/GuidedPopupBase.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedCreationNotes.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedPreservationTexts.h"
#include "guided/GuidedReferenceExtraDry.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedStructuredPlan.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gives the free functions here a tr() in the "GuidedText" context. Request fields such as the
// budget and the egg system are compared with these translated strings, so they must arrive in the
// language the application is showing.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

// Used both as the amount on the egg powder line and as the powder weight from which the water is
// worked out, so the two stay in step.
constexpr double PowderGramsPerKg = 87.5;
constexpr double FreshEggsPerKg = 7.0;
constexpr double DryEggPopupWaterMlPerKg = 480.0;
constexpr double BoilieEggThresholdG = 900.0;

// NaN, infinity, zero and negative values all give 55 ml, so later steps can rely on a positive,
// finite egg size.
double eggLiquidOrDefault(double eggLiquidMl)
{
    return std::isfinite(eggLiquidMl) && eggLiquidMl > 0.0 ? eggLiquidMl : 55.0;
}

// Ids and names match case-insensitively, so two catalog rows of one ingredient are one line.
QString identityKey(const Ingredient &ingredient)
{
    // The "id:" and "n:" prefixes keep an id from matching another ingredient's name.
    // fillFromReferencePlan builds the same form from recipe lines, so a change here must be made
    // there too.
    const QString id = ingredient.id.trimmed().toLower();
    return id.isEmpty() ? QStringLiteral("n:") + ingredient.name.trimmed().toLower() : QStringLiteral("id:") + id;
}

RecipeLine lineFor(const Ingredient &ingredient, double amount)
{
    RecipeLine line;
    // The line is tied to its ingredient by id and name, not by catalog position. The amount goes
    // into gramsPerKg for liquids as well, where the outcome texts show it as ml.
    line.ingredientIndex = -1;
    line.name = ingredient.name;
    line.type = guidedRecipeSectionOf(ingredient);
    line.gramsPerKg = amount;
    line.ingredientId = ingredient.id;
    return line;
}

const Ingredient *resolveLine(const RecipeLine &line, const GuidedCatalog &catalog)
{
    // Trimming only tests whether there is an id; the comparison itself is exact. An id that
    // matches no catalog entry falls through to the name, and the first entry with that name wins.
    // The returned pointer refers to the catalog's own entry, so it must not outlive the catalog.
    const QString id = line.ingredientId.trimmed();
    if (!id.isEmpty()) {
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            if (catalog.at(i).id == line.ingredientId)
                return &catalog.at(i);
        }
    }
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        if (catalog.at(i).name.compare(line.name, Qt::CaseInsensitive) == 0)
            return &catalog.at(i);
    }
    return nullptr;
}

// The mode and its flags are written together, so a version given an egg source here also counts
// as explicitly chosen, needs no review and accounts for its mass as base plus egg system.
void setEggSource(RecipeVersion &version, EggSourceMode mode)
{
    version.eggSourceMode = mode;
    version.eggSourceExplicitlySelected = true;
    version.eggSourceReviewRequired = false;
    version.eggSourceModeSet = true;
    version.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
}

bool isEggPowderLine(const RecipeLine &line)
{
    const QString name = line.name.toLower();
    const QString id = line.ingredientId.toLower();
    return name.contains(QLatin1String("egg powder")) || id.contains(QLatin1String("egg_powder"));
}

// Drops indices outside the catalog and repeats of an ingredient, keeping the first of each in the
// user's order. With nine entries, {4, -1, 4, 9} becomes {4}. Later code indexes the catalog with
// these values without checking again.
QList<int> workingSelection(const QList<int> &indices, const GuidedCatalog &catalog)
{
    QList<int> selection;
    QSet<QString> taken;
    for (const int index : indices) {
        if (index < 0 || index >= catalog.size())
            continue;
        const QString key = identityKey(catalog.at(index));
        if (taken.contains(key))
            continue;
        taken.insert(key);
        selection.append(index);
    }
    return selection;
}

// Works through successive copies of the plan: `resolved` as it came, `manual` after the user's
// replacements, `substituted` after budget swaps and `plan` after merging. The earlier copies are
// kept because the texts and the protected set below compare against them. Lines are appended to
// version.items, which the caller has emptied.
void fillFromReferencePlan(const GuidedCreationRequest &request, const GuidedCatalog &catalog,
                           const GuidedReferencePlan &resolved, const QList<int> &selection, RecipeVersion &version,
                           GuidedCreationOutcome &outcome)
{
    const GuidedReferencePlan manual = guidedApplyManualReplacements(resolved, request.manualReplacements, catalog);
    // Lines the user replaced by hand take precedence over the budget: these keys are handed to
    // the substitution step and consulted again when the protected indices are gathered. Blank
    // keys name no line and are left out.
    QSet<QString> manualKeys;
    for (const GuidedManualReplacementRecord &record : request.manualReplacements) {
        if (!record.lineKey.trimmed().isEmpty())
            manualKeys.insert(record.lineKey);
    }
    GuidedReferencePlan substituted = manual;
    // Substitutions only ever trade quality for price, so no other budget applies them.
    const bool economy = request.budget.trimmed().compare(Text::tr("Economy"), Qt::CaseInsensitive) == 0;
    if (!request.budgetSubstitutions.isEmpty()) {
        if (economy) {
            substituted = guidedApplyBudgetSubstitutions(manual, request.budgetSubstitutions, catalog, manualKeys,
                                                         &outcome.budgetSubstitutionTexts,
                                                         &outcome.budgetSubstitutionsApplied);
        } else {
            for (const GuidedBudgetSubstitutionRecord &record : request.budgetSubstitutions)
                qCDebug(lcGuided).noquote() << "[LAB_GUIDED_BUDGET_SUB_SKIPPED]" << "reason=budget_not_economy"
                                            << "lineKey=" + record.lineKey << "ruleId=" + record.ruleId;
        }
    }
    // Merging comes last because a replacement may point at an ingredient the plan already holds,
    // which leaves two lines for it.
    const GuidedReferencePlan plan =
        guidedMergeDuplicateReferenceLines(substituted, catalog, QStringLiteral("after_manual_and_budget"));
    outcome.referenceId = plan.referenceId;

    // Line keys are built from the position and content in `resolved`, so this has to pair
    // `resolved` with `manual` and not with the merged plan, whose positions may differ.
    for (qsizetype i = 0; i < resolved.dryLines.size() && i < manual.dryLines.size(); ++i) {
        const QString key = guidedReferenceLineKey(resolved.referenceId, int(i), resolved.dryLines.at(i));
        for (const GuidedManualReplacementRecord &record : request.manualReplacements) {
            if (record.lineKey != key)
                continue;
            // A replacement is reported only if the line really holds the new ingredient now, so a
            // record that could not be applied leaves no text. The first record for a key decides,
            // and later ones are not looked at.
            if (record.fromIndex >= 0 && record.fromIndex < catalog.size() && record.toIndex >= 0
                && record.toIndex < catalog.size() && manual.dryLines.at(i).catalogIndex == record.toIndex)
                outcome.manualReplacementTexts.append(QStringLiteral("%1 → %2 — %3 g")
                                                          .arg(catalog.displayName(record.fromIndex),
                                                               catalog.displayName(record.toIndex),
                                                               guidedAmountText(manual.dryLines.at(i).amount)));
            break;
        }
    }

    // Positions in version.items of the reference's dry lines, for the balancing call at the end.
    // They stay correct because until then lines are only appended; inserting or removing one in
    // between would shift them.
    QList<int> donorPositions;
    for (const GuidedReferencePlanLine &line : plan.dryLines) {
        if (line.amount <= 0.0) {
            qCWarning(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_ZERO_AMOUNT_SKIPPED]"
                                          << "referenceId=" + plan.referenceId << "name=" + line.name;
            continue;
        }
        if (line.catalogIndex < 0 || line.catalogIndex >= catalog.size())
            continue;
        donorPositions.append(int(version.items.size()));
        version.items.append(lineFor(catalog.at(line.catalogIndex), line.amount));
    }
    const QSet<int> selected(selection.cbegin(), selection.cend());
    for (const GuidedReferencePlanLine &line : plan.liquidLines) {
        // A reference liquid is optional: the user's check in the list decides.
        if (!selected.contains(line.catalogIndex) || request.uncheckedReferenceLiquids.contains(line.catalogIndex)) {
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_LIQUID_SKIPPED_UNSELECTED]"
                                        << "referenceId=" + plan.referenceId << "name=" + line.name;
            continue;
        }
        if (line.amount <= 0.0 || line.catalogIndex >= catalog.size())
            continue;
        version.items.append(lineFor(catalog.at(line.catalogIndex), line.amount));
        outcome.referenceLiquidTexts.append(
            QStringLiteral("%1 — %2 ml").arg(catalog.displayName(line.catalogIndex, line.name),
                                             guidedAmountText(line.amount)));
    }

    // Checked additions are planned as controlled extras around the reference recipe; the
    // reference's own ingredients, before and after replacements, are never added twice.
    QSet<int> protectedIndices;
    QSet<int> finalDry;
    QSet<int> finalLiquid;
    for (const GuidedReferencePlanLine &line : resolved.dryLines)
        protectedIndices.insert(line.catalogIndex);
    for (const GuidedReferencePlanLine &line : plan.dryLines)
        finalDry.insert(line.catalogIndex);
    for (const GuidedReferencePlanLine &line : plan.liquidLines)
        finalLiquid.insert(line.catalogIndex);
    // Both sides of a replacement are protected. If A was swapped for B and A is still checked, A
    // must not come back as an extra, and B is already in the recipe.
    for (const GuidedManualReplacementRecord &record : request.manualReplacements) {
        protectedIndices.insert(record.fromIndex);
        protectedIndices.insert(record.toIndex);
    }
    // Budget records block their ingredients only where they could have been applied: under the
    // economy budget, and on lines without a manual replacement. Under another budget a checked
    // ingredient named in such a record can still become an extra.
    if (economy) {
        for (const GuidedBudgetSubstitutionRecord &record : request.budgetSubstitutions) {
            if (!manualKeys.contains(record.lineKey)) {
                protectedIndices.insert(record.fromIndex);
                protectedIndices.insert(record.toIndex);
            }
        }
    }
    QList<int> candidates;
    for (const int index : selection) {
        if (protectedIndices.contains(index) || finalDry.contains(index) || finalLiquid.contains(index)) {
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_ADDITIVE_SKIP_PROTECTED_BASE]"
                                        << "name=" + catalog.at(index).name << "index=" + QString::number(index);
            continue;
        }
        candidates.append(index);
    }
    // With nothing left to add, the reference amounts stay as they are and the balancing step is
    // not reached.
    if (candidates.isEmpty())
        return;
    const GuidedAdditivePlan extras = guidedBuildAdditivePlan(
        candidates, nullptr, catalog, finalDry, finalLiquid,
        [](const Ingredient &, const QString &) { return QString(); });
    // The index checks above miss a second catalog row of the same ingredient, so extras are also
    // compared by identity with the lines already placed. Each liquid extra adds its own key,
    // which stops a repeat within the extras too.
    QSet<QString> lineKeys;
    for (const RecipeLine &line : std::as_const(version.items))
        lineKeys.insert(line.ingredientId.trimmed().isEmpty() ? QStringLiteral("n:") + line.name.trimmed().toLower()
                                                              : QStringLiteral("id:")
                                                                    + line.ingredientId.trimmed().toLower());
    for (const GuidedAdditivePlanItem &item : extras.liquidItems) {
        // Amounts of 0.1 or less, as well as NaN and infinity, make no line; fillStructured uses
        // the same limit.
        if (item.catalogIndex < 0 || item.catalogIndex >= catalog.size() || !std::isfinite(item.amount)
            || item.amount <= 0.1)
            continue;
        const Ingredient &ingredient = catalog.at(item.catalogIndex);
        if (lineKeys.contains(identityKey(ingredient)))
            continue;
        lineKeys.insert(identityKey(ingredient));
        version.items.append(lineFor(ingredient, item.amount));
        outcome.liquidExtraTexts.append(
            QStringLiteral("%1 — %2 ml").arg(catalog.displayName(item.catalogIndex), guidedAmountText(item.amount)));
    }
    // Liquid extras went straight into the recipe, but dry ones are collected first, since they
    // have to be fitted in together with the reference's dry lines. Their texts give the planned
    // amounts, noted before that balancing.
    QList<GuidedExtraDry> dryExtras;
    for (const GuidedAdditivePlanItem &item : extras.dryItems) {
        if (item.catalogIndex >= 0 && item.catalogIndex < catalog.size() && std::isfinite(item.amount)
            && item.amount > 0.1) {
            dryExtras.append({item.catalogIndex, item.amount});
            outcome.dryExtraTexts.append(QStringLiteral("%1 — %2 g")
                                             .arg(catalog.displayName(item.catalogIndex), guidedAmountText(item.amount)));
        }
    }
    guidedBalanceReferenceExtraDry(version.items, donorPositions, dryExtras, catalog, request.type);
}

// Matches amounts to the selection by position. With starter amounts, a selection {3, 8} given
// {250, 0.05} yields one line, for entry 3 at 250. Without them both entries become lines at 0, so
// the user finds every chosen ingredient and fills in the amounts.
void fillStructured(const GuidedCreationRequest &request, const GuidedCatalog &catalog, const QList<int> &selection,
                    RecipeVersion &version)
{
    QList<double> amounts(selection.size(), 0.0);
    if (request.addStarterAmounts && !selection.isEmpty()) {
        GuidedPlanRequest plan;
        plan.catalog = catalog;
        plan.selections = selection;
        plan.type = request.type;
        plan.primary = request.primaryStrategy;
        plan.secondary = request.secondaryStrategy;
        plan.eggSystem = request.eggSystem;
        plan.baseCategories = request.baseCategories;
        plan.layers = request.functionalLayers;
        plan.boilieStyle = request.styleId;
        amounts = guidedStructuredBuckets(plan);
    }
    for (qsizetype i = 0; i < selection.size(); ++i) {
        const Ingredient &ingredient = catalog.at(selection.at(i));
        // A result shorter than the selection counts as 0 for the missing entries instead of
        // reading past the end.
        const double amount = i < amounts.size() ? amounts.at(i) : 0.0;
        if (request.addStarterAmounts) {
            if (!std::isfinite(amount) || amount <= 0.1) {
                qCDebug(lcGuided).noquote() << "[LAB_GUIDED_SKIP_ZERO_AMOUNT]" << "name=" + ingredient.name
                                            << "amount=" + QString::number(amount);
                continue;
            }
            version.items.append(lineFor(ingredient, amount));
        } else {
            version.items.append(lineFor(ingredient, 0.0));
        }
    }
}

} // namespace

// Extends the selection in place and assigns no amounts; those come later from the structured
// planner. Additions go after the user's own picks, so the existing order is kept. A group or role
// without a suitable catalog entry is passed over silently.
void guidedAddFoundationIngredients(QList<int> &selection, const GuidedCatalog &catalog, int type,
                                    const QString &styleId)
{
    struct FoundationGroup
    {
        const char *kind;
        const char *key;
        QStringList keywords;
    };
    static const QList<FoundationGroup> groups{
        {"Semolina", "semolina", {QStringLiteral("semolina"), QStringLiteral("pre-cooked semolina")}},
        {"SoyFlour",
         "soy",
         {QStringLiteral("soya flour full fat"), QStringLiteral("full-fat soy"), QStringLiteral("full fat soy"),
          QStringLiteral("soy flour"), QStringLiteral("soya flour"), QStringLiteral("soya meal"),
          QStringLiteral("soy meal")}},
        {"WheatWholemeal", "wheatWholemeal", {QStringLiteral("wholemeal flour"), QStringLiteral("wheat flour")}},
        {"RiceMaize",
         "riceMaize",
         {QStringLiteral("rice flour"), QStringLiteral("maize flour"), QStringLiteral("maize meal"),
          QStringLiteral("corn flour")}},
        {"AcidCasein",
         "milkBinder",
         {QStringLiteral("acid casein"), QStringLiteral("caseinate blend"), QStringLiteral("sodium caseinate"),
          QStringLiteral("calcium caseinate")}},
        {"WheyMilk",
         "wheyMilk",
         {QStringLiteral("whey protein"), QStringLiteral("whey protein concentrate"),
          QStringLiteral("milk protein concentrate"), QStringLiteral("milk powder"),
          QStringLiteral("skimmed milk powder"), QStringLiteral("vitamealo"), QStringLiteral("vitamelo"),
          QStringLiteral("calf milk replacer")}},
    };
    if (catalog.isEmpty())
        return;
    // Every group is searched: a base needs its carrier, binder and milk parts whatever was checked.
    for (const FoundationGroup &group : groups) {
        // Rebuilt for each group so that an ingredient added for an earlier group is also passed
        // as taken to the next search.
        const QSet<int> taken(selection.cbegin(), selection.cend());
        const int found = guidedFirstDryBaseForKeywords(catalog, &taken, type, group.keywords);
        if (found < 0)
            continue;
        selection.append(found);
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_CREATE_FORCE_FOUNDATION]"
                                    << "missing=" + QString::fromLatin1(group.key)
                                    << "addedName=" + catalog.at(found).name
                                    << "addedIndex=" + QString::number(found)
                                    << "kind=" + QString::fromLatin1(group.kind);
    }
    if (guidedStyleIdOf(styleId) != QLatin1String("marine_fishmeal"))
        return;
    // A marine base holds a main fishmeal, a predigested one and a support meal: the best of each is anchored.
    for (const int role : {1, 2, 3}) {
        // One selected ingredient of the role is enough, whether the user checked it or a
        // foundation group above brought it in.
        const bool alreadyHad = std::any_of(selection.cbegin(), selection.cend(), [&](int index) {
            return index >= 0 && index < catalog.size()
                && guidedSolubleAttractorKind(catalog.at(index), catalog.searchText(index)) == role;
        });
        int anchor = -1;
        if (!alreadyHad) {
            // Starting at -1 lets an ingredient with score 0 qualify. Only a strictly higher score
            // replaces the current best, so with scores 0, 2, 2 the second entry is taken and ties
            // go to catalog order.
            int best = -1;
            for (qsizetype i = 0; i < catalog.size(); ++i) {
                if (selection.contains(int(i)))
                    continue;
                const Ingredient &ingredient = catalog.at(i);
                const QString &text = catalog.searchText(i);
                if (guidedExcludedFromBaseMixSlots(ingredient, text, type)
                    || guidedSolubleAttractorKind(ingredient, text) != role)
                    continue;
                const int score = guidedMarineMealKind(ingredient, text);
                if (score > best) {
                    best = score;
                    anchor = int(i);
                }
            }
            if (anchor >= 0)
                selection.append(anchor);
        }
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_CREATE_FORCE_MARINE_ROLE_ANCHOR]"
                                    << "role=" + guidedMarineRoleKey(role)
                                    << "alreadyHad=" + QString::number(int(alreadyHad))
                                    << "added=" + QString::number(int(anchor >= 0))
                                    << "name=" + (anchor >= 0 ? catalog.at(anchor).name : QStringLiteral("-"));
    }
}

// Sums the lines that are not liquid. The catalog ingredient decides when the line can be
// resolved, and the line's own section is used only when it cannot. Lines of 600 and 350 dry with
// 20 of a liquid give 950.
double guidedVersionDryTotal(const RecipeVersion &version, const GuidedCatalog &catalog)
{
    double total = 0.0;
    for (const RecipeLine &line : version.items) {
        const Ingredient *ingredient = resolveLine(line, catalog);
        if (ingredient) {
            if (guidedIsLiquidIngredient(*ingredient, guidedIngredientSearchText(*ingredient)))
                continue;
        } else {
            if (line.type == RecipeLineType::Liquid || line.type == RecipeLineType::Flavour)
                continue;
        }
        total += line.gramsPerKg;
    }
    return total;
}

// Sets eggs, water and, for egg powder, the powder line. An `eggSystem` other than the two handled
// here leaves the version's eggs and water untouched, so the caller has to reset them first. The
// text must match the translated label exactly, including case.
void guidedApplyEggSystem(RecipeVersion &version, int type, const QString &eggSystem, double dryTotal,
                          const GuidedCatalog &catalog, double eggLiquidMl)
{
    // For type 0 a dry mix below 900 g is taken as incomplete and gets neither eggs nor water: 899
    // stops here, 900 goes on. The egg source and egg size keep their earlier values.
    if (type == 0 && dryTotal < BoilieEggThresholdG) {
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_EGG_SKIPPED_INCOMPLETE_DRY]"
                                    << "dryTotal=" + QString::number(dryTotal);
        version.eggsPerKg = 0.0;
        version.extraWaterMlPerKg = 0.0;
        return;
    }
    const double liquid = eggLiquidOrDefault(eggLiquidMl);
    if (eggSystem == Text::tr("Fresh eggs")) {
        version.eggsPerKg = FreshEggsPerKg;
        version.extraWaterMlPerKg = 0.0;
        version.mlPerEgg = liquid;
        setEggSource(version, EggSourceMode::FreshEggs);
    } else if (eggSystem == Text::tr("Whole egg powder + water")) {
        version.eggsPerKg = 0.0;
        version.mlPerEgg = liquid;
        // The water is worked out from the powder weight and the egg size, and it is set even if
        // no powder line can be placed below.
        EggSystemState state;
        state.wholeEggPowderG = PowderGramsPerKg;
        version.extraWaterMlPerKg = EggSystem::recommendedWepWaterMl(state, liquid);
        setEggSource(version, EggSourceMode::WholeEggPowder);
        bool placed = false;
        // An egg powder line already in the recipe is set to the fixed weight, replacing whatever
        // amount it had. Only the first such line is changed, so a second one keeps its grams.
        for (RecipeLine &line : version.items) {
            if (isEggPowderLine(line)) {
                line.gramsPerKg = PowderGramsPerKg;
                placed = true;
                break;
            }
        }
        if (!placed) {
            for (qsizetype i = 0; i < catalog.size() && !placed; ++i) {
                const Ingredient &ingredient = catalog.at(i);
                if (!guidedIsEggPowderIngredient(ingredient, catalog.searchText(i)))
                    continue;
                // The ingredient may already have a line whose name and id lack the wording
                // isEggPowderLine looks for. It is then passed over in favour of the next egg
                // powder, so one ingredient never gets a second line here.
                const bool referred = std::any_of(version.items.cbegin(), version.items.cend(),
                                                  [&ingredient](const RecipeLine &line) {
                                                      return (!ingredient.id.trimmed().isEmpty()
                                                              && line.ingredientId.trimmed().compare(
                                                                     ingredient.id.trimmed(), Qt::CaseInsensitive)
                                                                     == 0)
                                                          || line.name.compare(ingredient.name, Qt::CaseInsensitive)
                                                                 == 0;
                                                  });
                if (referred)
                    continue;
                version.items.append(lineFor(ingredient, PowderGramsPerKg));
                placed = true;
            }
            if (!placed)
                qCDebug(lcGuided).noquote() << "[LAB_GUIDED_EGG_NO_POWDER_INGREDIENT]";
        }
    }
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_EGG_SYSTEM]" << "system=" + eggSystem
                                << "eggsPerKg=" + QString::number(version.eggsPerKg)
                                << "extraWater=" + QString::number(version.extraWaterMlPerKg);
}

// Rebuilds the version's lines from scratch but keeps its name when the request has none.
// `withNote` controls more than the note: preservation support and the second pinning of the
// wafter line also run only when it is true, so a call without it returns the recipe before
// preservation.
GuidedCreationOutcome guidedFillLabVersion(const GuidedCreationRequest &request, const GuidedCatalog &catalog,
                                           RecipeVersion &version, bool withNote)
{
    GuidedCreationOutcome outcome;
    version.items.clear();
    if (!request.name.trimmed().isEmpty())
        version.name = request.name.trimmed();
    if (request.type == 0) {
        version.usagePurpose = canonicalUsagePurposeText(request.usagePurpose);
        if (version.usagePurpose.isEmpty())
            version.usagePurpose = QStringLiteral("Feeding boilie");
    } else {
        version.usagePurpose.clear();
    }
    // The goal follows the strategy the user chose, read in its untranslated form.
    version.goalProfileId =
        GoalProfile::goalForPrimaryStrategy(guidedChoiceSourceText(request.primaryStrategy));
    // These need clearing because the egg step is skipped without starter amounts and may leave
    // them alone even when it runs. Otherwise values from an earlier fill would survive.
    version.eggsPerKg = 0.0;
    version.extraWaterMlPerKg = 0.0;
    version.mlPerEgg = eggLiquidOrDefault(request.eggLiquidMl);

    const GuidedReferenceStyle style =
        guidedSelectReferenceStyle(request.type, request.styleId, request.usagePurpose);
    GuidedReferencePlan plan;
    if (!catalog.isEmpty())
        plan = guidedResolveReferencePlan(style, catalog);
    // Set even when the plan ends up unused, for example without starter amounts.
    // usedReferencePlan tells whether the lines really came from it.
    outcome.referenceId = plan.referenceId;
    outcome.referenceName = plan.displayName;

    // The note's reference total is the one the review showed: what the reference filled in,
    // before preservation support adds its lines to the dry mix.
    double referenceDryTotal = 0.0;
    if (!catalog.isEmpty()) {
        QList<int> selection = workingSelection(request.selectedIndices, catalog);
        outcome.usedReferencePlan = request.addStarterAmounts && plan.valid && !plan.referenceId.isEmpty();
        if (outcome.usedReferencePlan) {
            fillFromReferencePlan(request, catalog, plan, selection, version, outcome);
        } else {
            // An empty selection gets no foundation, so a request with nothing checked stays empty
            // on this route instead of turning into a recipe of added base meals.
            if (request.addStarterAmounts && request.type == 0 && !selection.isEmpty())
                guidedAddFoundationIngredients(selection, catalog, request.type, request.styleId);
            fillStructured(request, catalog, selection, version);
        }
        // Measured before the egg step, which needs it for the 900 g limit. An egg powder line
        // added there is therefore not part of this total.
        outcome.dryTotal = guidedVersionDryTotal(version, catalog);
        referenceDryTotal = outcome.dryTotal;
        if (request.addStarterAmounts)
            guidedApplyEggSystem(version, request.type, request.eggSystem, outcome.dryTotal, catalog,
                                 request.eggLiquidMl);
        // Has to follow the egg step. With fresh eggs that step leaves 7 eggs and no water, which
        // become 0 eggs and 480 ml here; water already worked out for egg powder is above 0 and is
        // kept.
        if (outcome.usedReferencePlan && request.type != 0 && guidedPlanHasDryEggPopupBase(plan)
            && version.extraWaterMlPerKg <= 0.0) {
            // The pop-up base already carries its egg as powder; it only needs the water.
            version.eggsPerKg = 0.0;
            version.extraWaterMlPerKg = DryEggPopupWaterMlPerKg;
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_DRY_EGG_REFERENCE_WATER_APPLIED]"
                                        << "referenceId=" + plan.referenceId
                                        << "reason=dry_egg_popup_wafter_default";
        }
    }
    const QString lockName = request.name.trimmed().isEmpty() ? version.name : request.name.trimmed();
    if (request.type == 1)
        ensureGuidedWafterBaseLine(version, catalog, lockName);

    // Works on a recipe built from the version, after eggs and water are settled, because the
    // options let it replace extra water and reduce liquid eggs.
    if (withNote && request.preservationProfile != 0 && !catalog.isEmpty()) {
        const Recipe recipe = guidedPreservationApply(version, request.type);
        const double eggLiquid = version.mlPerEgg > 0.0 ? version.mlPerEgg : eggLiquidOrDefault(request.eggLiquidMl);
        PreservationSupportOptions options;
        options.replaceExtraWater = true;
        options.reduceLiquidEggs = true;
        const PreservationSupportPlan preservation = PreservationSupport::applyTarget(
            recipe, request.preservationProfile, *catalog.ingredients, {}, eggLiquid, options);
        // The lines are taken over only if something changed, while water and eggs are copied back
        // in either case.
        if (preservation.changed)
            version.items = preservation.recipe.items;
        version.extraWaterMlPerKg = preservation.recipe.extraWaterMlPerKg;
        version.eggsPerKg = preservation.recipe.eggsPerKg;
        outcome.preservationNotes = preservation.notes;
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PRESERVATION_APPLY]"
                                    << "profile=" + QString::number(request.preservationProfile)
                                    << "changed=" + QString::number(int(preservation.changed))
                                    << "notes=" + QString::number(preservation.notes.size());
        // Support lines can alter the dry mix, so the outcome's total is taken again.
        // referenceDryTotal keeps the earlier figure for the note.
        outcome.dryTotal = guidedVersionDryTotal(version, catalog);
    }
    // Preservation may rewrite the lines, so the wafter's base line is pinned again.
    if (withNote && request.type == 1)
        ensureGuidedWafterBaseLine(version, catalog, lockName);

    // Built last so that the eggs and water it states are the final ones, after the pop-up water
    // and preservation steps.
    if (withNote) {
        GuidedCreationNoteInput note;
        note.recipeName = request.name;
        note.type = request.type;
        note.usagePurpose = request.usagePurpose;
        note.styleText = request.styleId;
        note.primary = request.primaryStrategy;
        note.secondary = request.secondaryStrategy;
        note.budget = request.budget;
        note.referenceId = outcome.referenceId;
        note.baseDisplayName = outcome.referenceName;
        note.referenceDryTotal = referenceDryTotal;
        note.manualReplacements = outcome.manualReplacementTexts;
        note.budgetSubstitutions = outcome.budgetSubstitutionTexts;
        note.referenceLiquids = outcome.referenceLiquidTexts;
        note.dryExtras = outcome.dryExtraTexts;
        note.liquidExtras = outcome.liquidExtraTexts;
        note.eggsPerKg = version.eggsPerKg;
        note.extraWaterMlPerKg = version.extraWaterMlPerKg;
        QString text = guidedCreationNotes(note);
        if (!outcome.preservationNotes.isEmpty()) {
            text += QStringLiteral("\n\n") + Text::tr("Preservation target support:");
            for (const QString &line : std::as_const(outcome.preservationNotes))
                text += QStringLiteral("\n• ") + line;
        }
        // Notes are not cleared the way the lines are: existing text stays on top and the new
        // block follows after a blank line. Filling the same version twice with a note thus leaves
        // two blocks.
        version.notes = version.notes.trimmed().isEmpty() ? text : version.notes + QStringLiteral("\n\n") + text;
    }
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_FINAL_SUMMARY]" << "name=" + request.name
                                << "type=" + QString::number(request.type) << "referenceId=" + outcome.referenceId
                                << "useReferencePlan=" + QString::number(int(outcome.usedReferencePlan))
                                << "finalDryTotal=" + QString::number(outcome.dryTotal);
    return outcome;
}

// Leaves an empty recipe for the user to build, without touching eggs, water or the goal profile.
// Unlike guidedFillLabVersion it takes the name as given, so a blank one clears the version's
// name.
void guidedFillFreeExperimentVersion(RecipeVersion &version, const QString &name, int type,
                                     const QString &usagePurpose)
{
    version.name = name.trimmed();
    version.items.clear();
    if (type == 0) {
        version.usagePurpose = canonicalUsagePurposeText(usagePurpose);
        // Type 0 always ends up with a purpose, using the feeding one when the given text has no
        // canonical form; other types carry none.
        if (version.usagePurpose.isEmpty())
            version.usagePurpose = QStringLiteral("Feeding boilie");
    } else {
        version.usagePurpose.clear();
    }
    const QString note = guidedFreeExperimentNote(type, usagePurpose);
    version.notes = version.notes.trimmed().isEmpty() ? note : version.notes + QStringLiteral("\n\n") + note;
}
