/*
 * Words an advice item's ingredient change for the user and tries dry replacements on a recipe.
 * The text side resolves ingredient names first, then builds the add and reduce lines; items
 * without an exact replacement show their suggestion or title. The recipe side adds grams to a
 * candidate, takes the same grams from a dry donor line and checks that the dry total held. Both
 * replacement functions work on a copy and assign it back at the end, so a refused change leaves
 * the caller's recipe as it was. Manual advice is marked separately, and such items then read
 * through the inexact text path.
 */
#include "advisor/RecommendationMutation.h"

#include "core/DisplayNumber.h"
#include "advisor/WorkerAuditCounters.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

// Exists to give the free functions below a tr() with a fixed translation context; renaming it
// here would detach the existing translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecommendationMutationPresentation)
};

// Views and a length test first: every trial of every search asks these of every line.
bool sameIgnoringCase(QStringView text, QStringView key)
{
    return text.size() == key.size() && text.compare(key, Qt::CaseInsensitive) == 0;
}

// Trims the line's fields but not the key, so callers pass a trimmed key. They also rule out an
// empty one first, as it would match a line with a blank id.
bool matchesKey(const RecipeLine &line, const QString &key)
{
    return sameIgnoringCase(QStringView(line.ingredientId).trimmed(), key)
           || sameIgnoringCase(QStringView(line.name).trimmed(), key);
}

// Non-dry lines with the same key are passed over. The pointer goes into `recipe.items` and must
// not be kept across an append.
RecipeLine *dryLineMatching(Recipe &recipe, const QString &key)
{
    for (RecipeLine &line : recipe.items) {
        if (RecipeMath::isDryLine(line) && matchesKey(line, key))
            return &line;
    }
    return nullptr;
}

} // namespace

bool isMachineKey(const QString &text)
{
    return !text.isEmpty() && text.contains(QLatin1Char('_'));
}

QString humanizeIngredientKey(const QString &text)
{
    return OptimizerDecisionExplanation::identifierAsWords(text);
}

// Tries sources in order and takes the first result that is not a machine key: localized name,
// given name, name resolved through recipe and catalog. Only when all fail is the key itself
// turned into words, so an underscore name is never returned untouched by the first three steps.
QString mutationIngredientDisplayName(const QString &id, const QString &name, const Recipe *recipe,
                                      const IngredientCatalog *catalog, const DisplayLanguage &language)
{
    const QString n = name.trimmed();
    const QString i = id.trimmed();
    // The id first: an item stores the matching (English) name of a built-in
    // ingredient, which the language names its own way; a name of the user's own stays.
    if (!i.isEmpty()) {
        const QString localized = IngredientNameLocalizer::displayNameFor(i, n.isEmpty() ? i : n, language).trimmed();
        if (!localized.isEmpty() && !isMachineKey(localized))
            return localized;
    }
    if (!n.isEmpty() && !isMachineKey(n))
        return n;
    const QString resolved =
        OptimizerDecisionExplanation::ingredientDisplayName(n.isEmpty() ? i : n, recipe, catalog).trimmed();
    if (!resolved.isEmpty() && !isMachineKey(resolved))
        return resolved;
    if (!i.isEmpty())
        return humanizeIngredientKey(i);
    // With no id, a name that gets this far is empty or a machine key, because a readable one was
    // returned above.
    return n.isEmpty() ? Text::tr("Unknown ingredient") : humanizeIngredientKey(n);
}

QString addAmountText(double grams, const QString &name)
{
    return Text::tr("Add %1 g %2").arg(displayNumber(grams, 0), name);
}

// Name and number go in with one `arg` call, so a name that contains "%2" is not taken for a
// placeholder. The order differs from the add line: here the name is %1.
QString reduceAmountText(double grams, const QString &name)
{
    return Text::tr("Reduce %1 by %2 g").arg(name, displayNumber(grams, 0));
}

QString dryReplacementActionText(double addGrams, const QString &candidateName, double reduceGrams,
                                 const QString &donorName)
{
    return addAmountText(addGrams, candidateName) + QLatin1Char('\n') + reduceAmountText(reduceGrams, donorName);
}

MutationPresentation buildRecommendationMutationPresentation(const RecipeImprovementItem &item, const Recipe *recipe,
                                                             const IngredientCatalog *catalog,
                                                             const DisplayLanguage &language)
{
    MutationPresentation p;
    p.kind = item.mutationKind;
    p.candidateDisplayName = mutationIngredientDisplayName(item.candidateId, item.candidateName, recipe, catalog, language);
    // All four conditions are needed before the text may promise an exact change. Without a donor
    // or with an amount near zero, the reduce line, donor name and prediction note stay empty.
    const bool exact = p.kind == MutationKind::DryReplacement && !item.donorId.trimmed().isEmpty()
                       && item.donorAmount > 1e-9 && item.suggestedAmount > 1e-9;
    if (exact) {
        p.donorDisplayName = mutationIngredientDisplayName(item.donorId, item.donorName, recipe, catalog, language);
        p.exactDryReplacement = true;
        p.actionLine = addAmountText(item.suggestedAmount, p.candidateDisplayName);
        p.reduceLine = reduceAmountText(item.donorAmount, p.donorDisplayName);
        p.changeText = p.actionLine + QLatin1Char('\n') + p.reduceLine;
        p.predictionNote = Text::tr("Prediction assumes this exact replacement.");
        return p;
    }
    const QString suggestion = item.suggestion.trimmed();
    p.actionLine = suggestion.isEmpty() ? item.title.trimmed()
                                        : OptimizerDecisionExplanation::humanizeActionText(suggestion);
    p.changeText = p.actionLine;
    return p;
}

// The id wins over the name as key, and the name counts only when the id is blank.
bool addCandidateGrams(Recipe &recipe, const QString &candidateId, const QString &candidateName, double grams)
{
    if (grams <= 1e-9)
        return false;
    const QString id = candidateId.trimmed();
    const QString key = id.isEmpty() ? candidateName.trimmed() : id;
    if (key.isEmpty())
        return false;
    for (RecipeLine &line : recipe.items) {
        // The first match gains the grams whatever its type. If that line is not dry, the dry
        // total later falls by the donor's loss, and the total check in the replacement functions
        // refuses the change.
        if (matchesKey(line, key)) {
            line.gramsPerKg += grams;
            return true;
        }
    }
    // The new line carries the key as its ingredient id, even when the key came from the name, so
    // a later lookup with the same key finds this line instead of appending a second one.
    RecipeLine added;
    added.ingredientIndex = -1;
    added.name = candidateName.isEmpty() ? key : candidateName;
    added.type = RecipeLineType::Dry;
    added.gramsPerKg = grams;
    added.ingredientId = key;
    recipe.items.append(added);
    return true;
}

QString defaultDonorKey(const Recipe &recipe, const QString &candidateId, WorkerAuditCounters *audit)
{
    if (audit)
        ++audit->donorSelections;
    const QString candidate = candidateId.trimmed();
    const RecipeLine *best = nullptr;
    for (const RecipeLine &line : recipe.items) {
        // Lines at zero grams can still be picked. If nothing heavier exists, the trial then
        // refuses the donor as too small.
        if (!RecipeMath::isDryLine(line) || line.gramsPerKg <= -1.0)
            continue;
        // Leaves out the candidate's own line, which could otherwise be the heaviest and end up
        // replacing itself. A blank candidate id leaves nothing out.
        if (!candidate.isEmpty() && sameIgnoringCase(QStringView(line.ingredientId).trimmed(), candidate))
            continue;
        // The strict comparison keeps the earlier line on a tie: with 300, 400 and 400 g the
        // second line is the donor.
        if (!best || line.gramsPerKg > best->gramsPerKg)
            best = &line;
    }
    if (!best)
        return QString();
    const QString id = best->ingredientId.trimmed();
    return id.isEmpty() ? best->name.trimmed() : id;
}

bool trialApplyDryReplacement(Recipe &recipe, const QString &candidateId, const QString &candidateName, double grams,
                              const QString &donorKey, QString *usedDonorKey, WorkerAuditCounters *audit)
{
    // Written as a negated comparison so that NaN is refused as well.
    if (!(grams > 1e-9))
        return false;
    QString donor = donorKey.trimmed();
    if (donor.isEmpty())
        donor = defaultDonorKey(recipe, candidateId, audit);
    if (donor.isEmpty())
        return false;
    // The dose is per kilogram of dry mix; a recipe whose dry lines do not sum
    // to exactly 1000 g moves the same share of its own dry total.
    const double dryTotal = RecipeMath::dryGramsOfRecipe(recipe);
    if (!(dryTotal > 0.0) || !std::isfinite(dryTotal))
        return false;
    // For example, 50 g per kg on a dry total of 800 g moves 50 × 800 / 1000 = 40 g.
    const double moved = grams * dryTotal / 1000.0;
    Recipe copy = recipe;
    if (!addCandidateGrams(copy, candidateId, candidateName, moved))
        return false;
    // Looked up after the addition, because appending a line may move the list's storage and leave
    // an earlier pointer dangling.
    RecipeLine *donorLine = dryLineMatching(copy, donor);
    if (!donorLine || moved > donorLine->gramsPerKg + 1e-9)
        return false;
    donorLine->gramsPerKg -= moved;
    // Catches a candidate whose grams landed outside the dry mix: moving 40 g out of 800 g would
    // leave 760 g, far beyond the tolerance.
    if (std::abs(RecipeMath::dryGramsOfRecipe(copy) - dryTotal) > 0.02)
        return false;
    recipe = copy;
    if (usedDonorKey)
        *usedDonorKey = donor;
    return true;
}

// Unlike the trial, this takes grams as they are, without scaling, and never picks a donor itself.
// The plan in RecommendationMutationApply.cpp scales the dose before calling it.
bool applyDryReplacementKeepingDryTotal(Recipe &recipe, const QString &candidateId, const QString &candidateName,
                                        double grams, const QString &donorKey, QString *usedDonorKey)
{
    const QString donor = donorKey.trimmed();
    // Built by the same rule as the key in `addCandidateGrams`, so the comparison with the donor
    // uses the key that will really be looked up.
    const QString candidateKey = candidateId.trimmed().isEmpty() ? candidateName.trimmed() : candidateId.trimmed();
    if (!(grams > 1e-9) || donor.isEmpty() || candidateKey.isEmpty()
        || candidateKey.compare(donor, Qt::CaseInsensitive) == 0)
        return false;
    // The donor's stock is measured on the unchanged recipe, so grams added in the copy cannot
    // make it look sufficient.
    const RecipeLine *original = dryLineMatching(recipe, donor);
    if (!original || grams > original->gramsPerKg + 1e-9)
        return false;
    const double dryTotal = RecipeMath::dryGramsOfRecipe(recipe);
    if (!(dryTotal > 0.0) || !std::isfinite(dryTotal))
        return false;
    Recipe copy = recipe;
    if (!addCandidateGrams(copy, candidateId, candidateName, grams))
        return false;
    // Found again because `original` points into the caller's recipe, while the grams must come
    // off the copy.
    RecipeLine *donorLine = dryLineMatching(copy, donor);
    if (!donorLine || grams > donorLine->gramsPerKg + 1e-9)
        return false;
    donorLine->gramsPerKg -= grams;
    if (std::abs(RecipeMath::dryGramsOfRecipe(copy) - dryTotal) > 0.02)
        return false;
    recipe = copy;
    if (usedDonorKey)
        *usedDonorKey = donor;
    return true;
}

// Each case is a whole sentence rather than joined fragments, so a translation can place the name
// and the range where its grammar needs them.
QString dryMixRebalanceSuggestion(const QString &name, const QString &range, bool inRecipe)
{
    const QString n = name.trimmed();
    const QString r = range.trimmed();
    if (!inRecipe) {
        if (r.isEmpty())
            return Text::tr("Consider adding %1 and rebalance the dry mix to keep 1000 g. Exact replacement was not "
                            "simulated.")
                .arg(n);
        return Text::tr("Consider adding %1 within %2 and rebalance the dry mix to keep 1000 g. Exact replacement was "
                        "not simulated.")
            .arg(n, r);
    }
    if (r.isEmpty())
        return Text::tr("Consider increasing %1 and rebalance the dry mix to keep 1000 g. Exact replacement was not "
                        "simulated.")
            .arg(n);
    return Text::tr(
               "Consider increasing %1 within %2 and rebalance the dry mix to keep 1000 g. Exact replacement was not "
               "simulated.")
        .arg(n, r);
}

namespace {

// Decides from the unit and the wording together. A unit of "g/kg" or plain "g" counts as grams;
// "ml/kg" contains a "g" too, but its "ml" rules it out.
bool isGramAddition(const RecipeImprovementItem &item)
{
    const QString unit = item.amountUnit.toLower();
    const QString text = (item.amountText + item.suggestion).toLower();
    const bool grams = unit.contains(QLatin1String("g/kg")) || text.contains(QLatin1String("g/kg"))
                       || (unit.contains(QLatin1Char('g')) && !unit.contains(QLatin1String("ml")));
    // A category 2 item with "oil" in its rule key counts as liquid even when its amount is in
    // grams. The rule key is compared case-sensitively, unlike the unit and text, which were
    // lowered.
    const bool liquid = unit.contains(QLatin1String("ml")) || text.contains(QLatin1String("ml/kg"))
                        || (item.category == 2 && item.ruleKey.contains(QLatin1String("oil")));
    return grams && !liquid;
}

// Falls back step by step: a concrete amount text, the words after "by" in the suggestion, the
// suggested amount, then a general phrase.
QString manualRange(const RecipeImprovementItem &item)
{
    const QString amount = item.amountText.trimmed();
    const bool vague = amount.isEmpty() || amount.contains(QLatin1String("fine-tune"), Qt::CaseInsensitive)
                       || amount.contains(QLatin1String("recipe-dependent"), Qt::CaseInsensitive)
                       || amount.contains(QLatin1String("optional"), Qt::CaseInsensitive);
    if (!vague)
        return amount;
    // Captures up to the end of the suggestion: "Increase milk powder by 20-40 g/kg" gives "20-40
    // g/kg", and any words after the amount come along. Static, so the pattern is built once.
    static const QRegularExpression byRange(QStringLiteral("\\bby\\s+(.+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = byRange.match(item.suggestion.trimmed());
    if (match.hasMatch())
        return match.captured(1).trimmed();
    if (item.suggestedAmount > 0.0)
        return QStringLiteral("%1 g/kg").arg(displayNumber(item.suggestedAmount, 0));
    return Text::tr("the suggested range");
}

// "Increasing" only reads true for an ingredient the recipe already weighs out.
bool recipeHasCandidate(const Recipe &recipe, const RecipeImprovementItem &item)
{
    const QString id = item.candidateId.trimmed();
    const QString name = item.candidateName.trimmed();
    for (const RecipeLine &line : recipe.items) {
        // A line at zero, below zero or NaN does not count as holding the ingredient, so the
        // advice then says "adding".
        if (!(line.gramsPerKg > 0.0))
            continue;
        if ((!id.isEmpty() && matchesKey(line, id)) || (!name.isEmpty() && matchesKey(line, name)))
            return true;
    }
    return false;
}

} // namespace

void markManualDryAdditions(RecipeImprovementAdvice &advice, const Recipe &recipe, const DisplayLanguage &language)
{
    for (RecipeImprovementItem &item : advice.items) {
        // Simulated replacements keep their kind and text. Of the rest, only actions 0 and 3 go on
        // to the gram test.
        if (item.mutationKind == MutationKind::DryReplacement
            || (item.ingredientAction != 0 && item.ingredientAction != 3))
            continue;
        if (!isGramAddition(item))
            continue;
        // Set before the wording is looked at, so an item that already mentions rebalancing also
        // becomes manual. `recommendationMutationFromAdvice` then refuses to apply it.
        item.mutationKind = MutationKind::ManualAdvisory;
        if (item.suggestion.contains(QLatin1String("rebalance the dry mix"), Qt::CaseInsensitive))
            continue;
        // Must be read before the suggestion is overwritten, since the range may come from that
        // text.
        const QString range = manualRange(item);
        if (item.candidateName.trimmed().isEmpty()) {
            // Without a candidate name there is nothing to build a new sentence around, so the
            // item's own text stays and the rebalancing request is appended.
            const QString base = item.suggestion.trimmed().isEmpty() ? item.title.trimmed() : item.suggestion.trimmed();
            item.suggestion = base + QLatin1Char(' ')
                              + Text::tr("Rebalance the dry mix to keep 1000 g. Exact replacement was not simulated.");
        } else {
            // The stored candidate name is the matching (English) one; the sentence is the user's.
            const QString name =
                mutationIngredientDisplayName(item.candidateId, item.candidateName, &recipe, nullptr, language);
            item.suggestion = dryMixRebalanceSuggestion(name, range, recipeHasCandidate(recipe, item));
        }
    }
}
