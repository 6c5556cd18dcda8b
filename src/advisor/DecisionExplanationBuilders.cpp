/*
 * Turns a proposed recipe change, from the optimizer or from an advisor recommendation, into a
 * report with its reasons, predicted effects, alternatives and confidence. Both builders run the
 * same path: fill the plain fields, stop early when recipe or insight is absent, look up the cache
 * by an id made from the request, re-analyse a changed copy of the recipe, compare it with the
 * current insight, and store the finished report. The recommendation builder must first work out
 * the metric, the grams and a trial recipe, and falls back to an advisory report when no trial can
 * be made. The explanation cache is shared state and is read here under its mutex.
 */
#include "advisor/DecisionExplanationBuilders.h"

#include "core/DisplayNumber.h"
#include "advisor/RecommendationMutation.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/AnalysisLanguage.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"
#include "optimizer/OptimizationResult.h"

#include <QCryptographicHash>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace OptimizerDecisionExplanation {

namespace {

// Gives the free functions in this file a static tr() with the translation context
// "OptimizerDecisionExplanation", as they have no QObject class to take one from.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OptimizerDecisionExplanation)
};

bool isLiquidOrFlavour(const RecipeLine &line)
{
    return line.type == RecipeLineType::Liquid || line.type == RecipeLineType::Flavour;
}

// Equality without regard to case. It does not trim, so callers trim first. Two empty strings
// count as equal, which is why isExcluded and addGramsToLine test for an empty key before they
// compare.
bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/*
 * The language part of an explanation id: a report holds translated texts and
 * ingredient names, so one made in another language is another report.
 */
QString languageKey(const DecisionExplanationContext &context)
{
    // English ingredient names can be switched on while the analysis language stays the same, so
    // the flag needs its own mark in the key; without it a report with the other set of names
    // would be returned from the cache.
    return RecipeInsightsService::analysisLanguage(context.options)
        + (context.options.language.englishNames ? QStringLiteral("+en-names") : QString());
}

/** The cached report of `id`, looked up under the cache mutex. */
std::optional<OptimizerDecisionExplanationReport> lookUp(const QString &id)
{
    // The lock is held until the return value has been built, because locals are destroyed only
    // after the return expression is evaluated. The caller therefore works on its own report and
    // needs no lock.
    QMutexLocker lock(&cacheMutex());
    return findCached(id);
}

/*
 * One whole-recipe analysis of `simulated` with the context's options and a
 * copy of its catalog; empty when the live recipe no longer equals the copy
 * taken before the run, since the comparison would then mix two recipes.
 */
std::optional<RecipeCompositionInsight> simulate(const DecisionExplanationContext &context, const Recipe &liveCopy,
                                                 const Recipe &simulated, const QString &tag)
{
    InsightConfig options = simulationOptions(context.options, tag);
    // options.catalog points at this local copy, so the options must not be used after this
    // function returns. A null context catalog becomes an empty one, so the analysis gets a valid
    // pointer either way.
    const IngredientCatalog catalog = context.catalog ? *context.catalog : IngredientCatalog();
    options.catalog = &catalog;
    RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(simulated, {}, options, false);
    // The comparison comes after the analysis so that an edit made while it was running is noticed
    // too. context.recipe is dereferenced without a test here; both builders have returned already
    // when it is null.
    if (!recipeUnchanged(liveCopy, *context.recipe))
        return std::nullopt;
    return insight;
}

/** Ids and grams of the lines: what makes two candidates different proposals. */
QString recipeFingerprint(const Recipe &recipe)
{
    // Each line adds "id=grams;" to the hashed text, so 300 g of semolina and 50 g of egg_albumin
    // give "semolina=300;egg_albumin=50;". The order of the lines counts: the same lines in
    // another order give another fingerprint. Names and line types have no influence.
    QByteArray text;
    for (const RecipeLine &line : recipe.items) {
        text += line.ingredientId.toUtf8();
        text += '=';
        text += QByteArray::number(line.gramsPerKg, 'g', 12);
        text += ';';
    }
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

// Words one optimizer change for the proposal text. An empty result means the change is too small
// to mention, and the caller leaves it out.
QString changePhrase(const OptimizationChange &change, const Recipe *recipe, const IngredientCatalog *catalog,
                     const DisplayLanguage &language)
{
    // A change the caller built by hand may name its line by id or name only: the line gives the id.
    QString id = change.ingredientId.trimmed();
    // The first line whose id or name equals the change's ingredient supplies the id. When no line
    // matches, the id stays empty and the name below comes from the change's own text.
    if (id.isEmpty() && recipe) {
        for (const RecipeLine &line : recipe->items) {
            if (sameText(line.ingredientId.trimmed(), change.ingredient.trimmed())
                || sameText(line.name.trimmed(), change.ingredient.trimmed())) {
                id = line.ingredientId.trimmed();
                break;
            }
        }
    }
    const QString readable = ingredientDisplayName(change.ingredient, recipe, catalog);
    const QString name =
        id.isEmpty() ? readable : mutationIngredientDisplayName(id, readable, recipe, catalog, language);
    const QString action = change.action.toLower();
    // The direction is taken from the action word and the sign of the grams is dropped: "reduce"
    // with -30 and "reduce" with 30 both read as a reduction by 30 g.
    const double grams = std::abs(change.grams);
    // An add of 0.4 g gives no phrase. A replacement is still worded below the limit, since the
    // swap itself is the message.
    if (grams < 0.5 && !action.contains(QLatin1String("replace")))
        return QString();
    const QString amount = displayNumber(grams, 0);
    // The action is matched by lower-cased word stems, so "Increase" and "increased" both count as
    // adding. Adding is tested first and wins when an action holds stems of both groups. Other
    // actions, replacements among them, keep their own verb in the general phrase at the end.
    if (action.contains(QLatin1String("add")) || action.contains(QLatin1String("increas")))
        return Text::tr("Add %1 g of %2").arg(amount, name);
    if (action.contains(QLatin1String("reduc")) || action.contains(QLatin1String("decreas"))
        || action.contains(QLatin1String("cut")))
        return Text::tr("Reduce %1 by %2 g").arg(name, amount);
    return humanizeActionText(QStringLiteral("%1 %2 %3 g").arg(change.action, name, amount));
}

// Picks the dry line that receives the grams of a reduction, leaving out the line that is being
// reduced. `excluded` may be an id or a name; when it is empty, nothing is left out.
QString defaultDryDonorExcept(const Recipe &recipe, const QString &excluded)
{
    const QString skip = excluded.trimmed();
    auto isExcluded = [&skip](const RecipeLine &line) {
        return !skip.isEmpty() && (sameText(line.ingredientId.trimmed(), skip) || sameText(line.name.trimmed(), skip));
    };
    static const char *const preferred[] = {"semolina", "rice_flour", "cornmeal_coarse", "wholemeal_flour",
                                            "nectarblend"};
    // The order of the preferred list decides, not the order of the recipe: with cornmeal_coarse
    // on the first line and rice_flour on the fifth, the result is rice_flour. The list's own
    // spelling is returned, so the id is lower case here as in the fallback loop.
    for (const char *id : preferred) {
        const QString want = QLatin1String(id);
        for (const RecipeLine &line : recipe.items) {
            if (!isExcluded(line) && sameText(line.ingredientId.trimmed(), want))
                return want;
        }
    }
    for (const RecipeLine &line : recipe.items) {
        const QString id = line.ingredientId.trimmed();
        if (!isLiquidOrFlavour(line) && !id.isEmpty() && !isExcluded(line))
            return id.toLower();
    }
    // This last resort does not look at `excluded` or at the recipe. If semolina is the only dry
    // line and is itself reduced, it becomes its own target; the move then cancels out, and
    // tryRecommendation counts a trial equal to the original as Failed.
    return QStringLiteral("semolina");
}

/** The report fields of the recommendation's primary metric as it stands now. */
void setCurrentValue(OptimizerDecisionExplanationReport &report, const QList<DecisionMetricSnapshot> &before)
{
    // Only the snapshot with the report's metric key is used, so report.metricKey must be set
    // before this call. With no such snapshot, hasCurrentValue stays as it was and no range text
    // is written.
    for (const DecisionMetricSnapshot &snapshot : before) {
        if (snapshot.metricKey != report.metricKey)
            continue;
        report.currentValue = snapshot.value;
        report.hasCurrentValue = true;
        if (snapshot.hasPreferredRange) {
            const PropertyMetric metric = PropertyMetric(snapshot.propertyId);
            const std::optional<PreferredRange> range =
                PropertyMetricSemantics::preferredRange(metric, BaitType::Boilie, PropertyTarget::NormalFoodBoilie);
            if (range) {
                report.preferredRangeText =
                    Text::tr("Preferred %1\u2013%2")
                        .arg(displayNumber(range->lower, 0), displayNumber(range->upper, 0));
                report.rangeStatusText = rangeStatusLabel(
                    int(PropertyMetricSemantics::rangeStatus(snapshot.value, range, metric, BaitType::Boilie)));
            }
        }
        break;
    }
    if (!report.hasCurrentValue)
        return;
    // For these three metrics a fixed text replaces any range text set in the loop above. A range
    // status found there is kept.
    if (report.metricKey == QLatin1String("drying_loss"))
        report.preferredRangeText = Text::tr("Preferred: 60 g/kg dry matter or higher");
    else if (report.metricKey == QLatin1String("finished_yield"))
        report.preferredRangeText = Text::tr("Typical target: up to 95%");
    else if (report.metricKey == QLatin1String("finished_moisture"))
        report.preferredRangeText = Text::tr("Interpret alongside preservation support and drying profile");
}

// Finds the cause by falling back: the item's issue text first, then its reason. The reason is
// quoted as it stands only for action 3 with a named candidate; for action 1 a sentence about the
// candidate's current inclusion takes its place. In other cases the result is empty, so no cause
// is claimed.
QString rootCauseOf(const RecipeImprovementItem &item, const Recipe *recipe)
{
    const QString issue = item.issueText.trimmed();
    if (!issue.isEmpty())
        return issue;
    const QString reason = item.reason.trimmed();
    if (!reason.isEmpty() && !item.candidateName.isEmpty() && item.ingredientAction == 3)
        return reason;
    if (!reason.isEmpty() && item.ingredientAction == 1 && !item.candidateName.isEmpty())
        return Text::tr("Current inclusion of %1 contributes to the issue above.")
            .arg(ingredientDisplayName(item.candidateName, recipe, nullptr));
    return QString();
}

// Collects up to three options that were considered but not taken, in the order in which the
// decisions are stored. The candidate itself is left out twice over, by its chosen flag and by its
// name, so it cannot appear as its own alternative when only the flag is unset.
QList<DecisionAlternative> alternativesOf(const RecipeImprovementItem &item, const DecisionExplanationContext &c)
{
    QList<DecisionAlternative> list;
    for (const CandidateDecision &decision : item.candidateDecisions) {
        if (decision.chosen)
            continue;
        if (!item.candidateName.isEmpty() && sameText(decision.displayName, item.candidateName))
            continue;
        DecisionAlternative alternative;
        alternative.name = decision.displayName;
        // The code is filled in before the text, because notSelectedReasonText gets both the code
        // and the alternative. A decision without a code counts as "lower_ranking"; a recorded
        // explanation takes precedence over the text made from the code.
        alternative.reasonCode = decision.reasonCode.isEmpty() ? QStringLiteral("lower_ranking") : decision.reasonCode;
        alternative.reasonText = decision.explanation.isEmpty()
                                     ? notSelectedReasonText(alternative.reasonCode, alternative)
                                     : decision.explanation;
        // A tried replacement: the dose went in and the donor gave up its grams.
        const bool hasReplacement = decision.evaluated && !decision.donorId.trimmed().isEmpty();
        alternative.grams = decision.dose;
        alternative.donorName = decision.donorId;
        alternative.donorGrams = decision.donorDose;
        // Doses are copied for every listed decision, but an action text needs an evaluated
        // decision, a donor and both amounts above 1e-9. donorName holds the donor's id; the
        // readable name is looked up only for the action text.
        if (hasReplacement && !alternative.donorName.trimmed().isEmpty() && alternative.grams > 1e-9
            && alternative.donorGrams > 1e-9) {
            const QString donor = mutationIngredientDisplayName(decision.donorId, QString(), c.recipe, c.catalog,
                                                                 c.options.language);
            alternative.actionText =
                dryReplacementActionText(alternative.grams, alternative.name, alternative.donorGrams, donor);
        }
        list.append(alternative);
        if (list.size() == 3)
            break;
    }
    return list;
}

// None means that there is nothing to try, for lack of an amount, an ingredient, a needed donor or
// a supported action. Failed means that the change was tried but did not take hold. The caller
// treats both as advisory; only Applied leads to a simulation.
enum class Trial { None, Failed, Applied };

/** Tries the recommendation's change on `trial` (a copy of the context recipe). */
Trial tryRecommendation(const RecipeImprovementItem &item, double amount, const Recipe &original, Recipe &trial)
{
    const QString id = item.candidateId.trimmed();
    const QString name = item.candidateName;
    const QString replacement = item.donorId.trimmed();
    const bool hasIngredient = !id.isEmpty() || !name.trimmed().isEmpty();
    if (amount <= 1e-9 || !hasIngredient)
        return Trial::None;
    bool ok = false;
    if (item.ingredientAction == 1) {
        const QString source = id.isEmpty() ? name : id;
        // The donor is chosen from the untouched recipe, with the reduced line excluded so that
        // the grams have somewhere else to go. A donor named by the item takes precedence.
        const QString target = replacement.isEmpty() ? defaultDryDonorExcept(original, source) : replacement;
        ok = moveGramsBetweenDryLines(trial, source, amount, target);
    } else if (item.ingredientAction == 0 || item.ingredientAction == 3) {
        const bool boilie = original.baitType == BaitType::Boilie;
        // An exact dry replacement names its donor, so the trial counts only if that very donor
        // gave up the grams. If another line was used, the simulation would predict a different
        // change from the one shown to the user, and the result is Failed.
        if (boilie && item.mutationKind == MutationKind::DryReplacement) {
            if (replacement.isEmpty() || item.donorAmount <= 1e-9)
                return Trial::None;
            QString used;
            ok = trialApplyDryReplacement(trial, id, name, amount, replacement, &used) && sameText(used, replacement);
        } else if (boilie) {
            // Other boilie additions also need a named donor, but the donor that was actually used
            // is not compared here.
            if (replacement.isEmpty())
                return Trial::None;
            ok = trialApplyDryReplacement(trial, id, name, amount, replacement);
        } else {
            ok = addGramsToLine(trial, id, name, amount);
        }
    } else {
        return Trial::None;
    }
    // A change that lands where it started predicts nothing; it is no simulation.
    if (ok && recipeUnchanged(trial, original))
        ok = false;
    return ok ? Trial::Applied : Trial::Failed;
}

void setRecommendationConfidence(OptimizerDecisionExplanationReport &report, const RecipeImprovementItem &item,
                                 const RecipeCompositionInsight &insight)
{
    const int eligibility = item.evidence.eligibility;
    // Eligibility 1 or 2 caps the result at Low, whatever the item's confidence and even after a
    // successful simulation. Amino coverage of 0.75 or more for a category 3 item changes only the
    // note, not the level.
    if (eligibility == 1 || eligibility == 2) {
        report.confidence = DecisionConfidence::Low;
        const bool strongAmino =
            item.category == 3 && insight.aminoLimiting.valid && insight.aminoLimiting.coverage >= 0.75;
        report.confidenceNote =
            strongAmino ? Text::tr("Amino coverage is strong, but supporting structural or catalog evidence for the "
                                   "proposed substitute is incomplete.")
                        : Text::tr("Some required ingredient properties are only partially covered.");
        return;
    }
    const double c = item.confidence;
    const DecisionConfidence base = c >= 0.55 ? DecisionConfidence::Medium : DecisionConfidence::Low;
    if (!report.simulated) {
        report.confidence = base;
        report.confidenceNote = Text::tr("Direction is supported by analysis, but an exact simulation was not run.");
    } else if (c >= 0.6) {
        report.confidence = c >= 0.75 ? DecisionConfidence::VeryHigh : DecisionConfidence::High;
        report.confidenceNote =
            Text::tr("Whole-recipe simulation and relevant ingredient recognition support this prediction.");
    } else {
        report.confidence = base;
        report.confidenceNote =
            Text::tr("Simulation is available; supporting ingredient data coverage is moderate.");
    }
}

} // namespace

// Only a report that reaches the end is cached. The exits for a missing candidate and for an
// aborted simulation come before storeCached, so a later request for the same candidate starts
// afresh instead of getting the incomplete report.
OptimizerDecisionExplanationReport explainOptimizationCandidate(const OptimizationResult &result,
                                                                const DecisionExplanationContext &context)
{
    OptimizerDecisionExplanationReport report;
    report.actionId = QStringLiteral("optimizer.apply");
    report.title = Text::tr("Apply Optimization candidate");
    report.category = Text::tr("Optimizer profile");
    report.generation = context.generation;
    report.applicable = result.hasCandidate;
    report.summary = result.message;
    // context.recipe and context.insight are dereferenced from here on, so this test has to come
    // before the id is built: the id already needs the recipe's fingerprint.
    if (!context.recipe || !context.insight || !result.hasCandidate) {
        report.evidenceBasis = DecisionEvidenceBasis::Unavailable;
        report.confidence = DecisionConfidence::Low;
        report.confidenceNote = Text::tr("No optimizer candidate is available to explain.");
        return report;
    }
    // The optimizer always passes generation 1: the recipes keep candidates of equal score apart.
    report.explanationId = QStringLiteral("opt|%1|%2|%3|%4|%5|%6")
                               .arg(QString::number(context.generation), QString::number(context.optimizationProfile),
                                    QString::number(result.optimizedDisplayScore, 'f', 3),
                                    recipeFingerprint(*context.recipe), recipeFingerprint(result.optimizedRecipe),
                                    languageKey(context));
    if (std::optional<OptimizerDecisionExplanationReport> cached = lookUp(report.explanationId))
        return *cached;

    // This copy is the reference for the whole report. simulate compares it with the live recipe
    // after the analysis, and the metric rows and names use it too, so all parts speak of one
    // state of the recipe.
    const Recipe live = *context.recipe;
    const std::optional<RecipeCompositionInsight> simulated = simulate(
        context, live, result.optimizedRecipe, QStringLiteral("DecisionExplanation.OptimizationResultSim"));
    if (!simulated) {
        markSimulationAborted(report);
        return report;
    }

    report.metricKey = QStringLiteral("recipe_quality");
    report.metricLabel = metricLabel(report.metricKey);
    report.currentValue = recipeQualityScore(*context.insight);
    report.hasCurrentValue = true;
    buildMetricRows(report, *context.insight, live, *simulated, result.optimizedRecipe, report.metricKey,
                    QStringLiteral("carp_attraction"));
    report.simulated = true;
    report.evidenceBasis = DecisionEvidenceBasis::Simulated;
    report.predictionNote =
        Text::tr("Predicted values compare the current recipe with the optimizer candidate using the same analysis "
                 "pipeline.");

    QStringList phrases;
    // The limit counts phrases that were kept, not changes that were looked at: of seven changes,
    // three of them under 0.5 g, the other four are all listed. When none is left, a general
    // sentence stands in.
    for (const OptimizationChange &change : result.changes) {
        if (change.ingredient.trimmed().isEmpty())
            continue;
        const QString phrase = changePhrase(change, &live, context.catalog, context.options.language);
        if (phrase.isEmpty())
            continue;
        phrases.append(phrase);
        if (phrases.size() == 4)
            break;
    }
    report.proposedChange = phrases.isEmpty() ? Text::tr("Apply the optimizer candidate recipe changes.")
                                              : phrases.join(QStringLiteral("; "));

    // Keeps up to four notes as reasons, one per line. A note is dropped for its score claim only
    // if it holds both words: "Quality rises by 3 points" goes, while "Quality stays level"
    // remains.
    QStringList kept;
    for (const QString &note : result.evidenceNotes) {
        if (containsInternalTokens(note))
            continue;
        // Score-point claims are not what a simulation predicts.
        if (note.contains(QLatin1String("points"), Qt::CaseInsensitive)
            && note.contains(QLatin1String("quality"), Qt::CaseInsensitive))
            continue;
        const QString trimmed = note.trimmed();
        if (trimmed.isEmpty())
            continue;
        kept.append(trimmed);
        if (kept.size() == 4)
            break;
    }
    report.whyThisOption = kept.isEmpty()
                               ? Text::tr("Selected as the optimizer candidate that best advances the active "
                                          "profile objective under current constraints.")
                               : kept.join(QLatin1Char('\n'));

    // The level is fixed because this line is reached only when the simulation has returned a
    // result; the earlier exits set their own state.
    report.confidence = DecisionConfidence::High;
    report.confidenceNote = Text::tr("Candidate was produced by the optimizer and re-analysed as a whole recipe.");

    // Suggestions serve as alternatives only when their goal says "not selected" or "rejected", in
    // any case of letters. The goal is passed on as the reason text, and the list ends at three
    // entries.
    for (const OptimizationSuggestion &suggestion : result.suggestions) {
        const QString goal = suggestion.goal;
        if (goal.trimmed().isEmpty())
            continue;
        if (!goal.contains(QLatin1String("not selected"), Qt::CaseInsensitive)
            && !goal.contains(QLatin1String("rejected"), Qt::CaseInsensitive))
            continue;
        DecisionAlternative alternative;
        alternative.name = ingredientDisplayName(suggestion.ingredientName, &live, nullptr);
        alternative.reasonText = goal;
        alternative.reasonCode = QStringLiteral("optimizer_recorded");
        report.alternatives.append(alternative);
        if (report.alternatives.size() == 3)
            break;
    }

    storeCached(report);
    return report;
}

// Has three outcomes: Unavailable without recipe or insight, Advisory when the change cannot be
// tried, and Simulated when it can. Advisory and simulated reports are cached; an unavailable or
// aborted one is not.
OptimizerDecisionExplanationReport explainRecipeImprovement(const RecipeImprovementItem &item,
                                                            const DecisionExplanationContext &context)
{
    OptimizerDecisionExplanationReport report;
    report.actionId = item.ruleKey;
    report.title = item.title.isEmpty() ? item.suggestion : item.title;
    report.proposedChange = item.suggestion;
    report.ingredientId = item.candidateId;
    report.ingredientName = item.candidateName;
    report.detailText = item.detail;
    report.category = item.category == 0   ? Text::tr("Structure / Hardness")
                      : item.category == 1 ? Text::tr("Release / Lipid balance")
                                           : Text::tr("Recipe improvement");
    report.summary = item.reason;
    report.generation = context.generation;
    report.applicable = true;
    if (!context.recipe || !context.insight) {
        report.evidenceBasis = DecisionEvidenceBasis::Unavailable;
        report.confidence = DecisionConfidence::Low;
        report.confidenceNote = Text::tr("Authoritative recipe analysis was not available for this explanation.");
        return report;
    }

    // The id rests on the request alone and a hit drops everything computed
    // for the request, so the look-up comes before any of that work.
    report.explanationId = QStringLiteral("adv|%1|%2|%3|%4|%5|%6")
                               .arg(QString::number(context.generation), item.ruleKey, item.candidateId,
                                    item.suggestion, QString::number(context.optimizationProfile),
                                    languageKey(context));
    // Unlike the id of an optimizer candidate, this one holds no recipe fingerprint.
    // context.generation stands for the state of the recipe, so it must differ after an edit, or
    // the report made for the earlier recipe is returned.
    if (std::optional<OptimizerDecisionExplanationReport> cached = lookUp(report.explanationId))
        return *cached;

    const Recipe live = *context.recipe;
    // The metric key comes first: the label, the current value and later the primary metric row
    // all depend on it.
    report.metricKey = metricKeyForItem(item);
    report.metricLabel = metricLabel(report.metricKey);
    const QList<DecisionMetricSnapshot> before = buildMetricSnapshots(*context.insight, &live);
    setCurrentValue(report, before);
    report.rootCause = rootCauseOf(item, &live);
    report.rootCauseFallback = report.rootCause;

    report.proposedChange = humanizeActionText(item.suggestion.isEmpty() ? item.title : item.suggestion);
    report.mutationKind = item.mutationKind;
    report.replacementId = item.donorId;
    report.replacementGrams = item.donorAmount;
    const MutationPresentation presentation = buildRecommendationMutationPresentation(item, &live, context.catalog,
                                                                                          context.options.language);
    // An exact replacement has its own wording with both names, which overrides the humanized
    // suggestion set above. In the other case the candidate is named from its name or, failing
    // that, its id; with neither, the ingredient name from the item stays.
    if (presentation.exactDryReplacement) {
        report.proposedChange = presentation.changeText;
        report.replacementName = presentation.donorDisplayName;
        report.ingredientName = presentation.candidateDisplayName;
        report.proposedChangeNote = presentation.predictionNote;
    } else if (!item.candidateName.isEmpty() || !item.candidateId.isEmpty()) {
        report.ingredientName =
            ingredientDisplayName(item.candidateName.isEmpty() ? item.candidateId : item.candidateName, &live);
    }

    report.alternatives = alternativesOf(item, context);
    report.whyThisOption = item.whyThisOption;
    const int eligibility = item.evidence.eligibility;
    // The general reason is used only if the item brings none and has a named candidate.
    // Eligibility 1 and 2 are left out, as these are the items whose confidence is held at Low,
    // and a claim of predicted improvement would contradict that. The wording depends on
    // report.alternatives, which must be filled by now.
    if (report.whyThisOption.isEmpty() && !item.candidateName.isEmpty() && eligibility != 1 && eligibility != 2) {
        report.whyThisOption =
            report.alternatives.isEmpty()
                ? Text::tr(
                    "Its amino/protein or functional profile is predicted to improve the limiting evidence while "
                    "producing acceptable secondary effects.")
                : Text::tr("Its profile is predicted to address the limiting evidence while keeping secondary effects "
                           "acceptable compared with the other options considered.");
    }
    // The albumin note is added on a new line after any reason, or becomes the reason when there
    // is none.
    const QString albumin = eggAlbuminNoteForItem(item);
    if (!albumin.isEmpty())
        report.whyThisOption += (report.whyThisOption.isEmpty() ? QString() : QStringLiteral("\n")) + albumin;

    report.amountGrams = recommendationAmountGrams(item);
    // The trial starts as a copy, so `live` stays as the "before" side of the comparison. An
    // amount of 0 ends in Trial::None and thus in an advisory report.
    Recipe trial = live;
    const Trial outcome = tryRecommendation(item, report.amountGrams, live, trial);
    const QString formulationNote = item.tradeOff.trimmed();
    if (outcome != Trial::Applied) {
        report.evidenceBasis = DecisionEvidenceBasis::Advisory;
        report.predictionNote =
            Text::tr("This suggestion is advisory. An exact whole-recipe simulation was not available "
                     "for this action type.");
        // Without a simulation there are no numbers to compare, so the item's trade-off becomes a
        // row with just a label and a note.
        if (!formulationNote.isEmpty()) {
            DecisionMetricDelta row;
            row.metricLabel = tradeOffTitle(item.tradeOff);
            row.note = item.tradeOff;
            report.tradeOffs.append(row);
        }
    } else {
        const std::optional<RecipeCompositionInsight> simulated =
            simulate(context, live, trial, QStringLiteral("DecisionExplanation.SuggestionSim"));
        // The recipe changed during the analysis, so the proposal was worked out for a state that
        // no longer exists. The report is marked as not applicable and is not cached.
        if (!simulated) {
            markSimulationAborted(report);
            report.applicable = false;
            return report;
        }
        // The primary row is always kept, so it leads the effects whenever both analyses have the metric.
        buildMetricRows(report, *context.insight, live, *simulated, trial, report.metricKey,
                        QStringLiteral("recipe_quality"));
        report.simulated = true;
        report.evidenceBasis = DecisionEvidenceBasis::Simulated;
        report.predictionNote = Text::tr("Predicted values come from a whole-recipe simulation of the proposed change. "
                                         "They are not per-ingredient score points.");
        // The item's own note is added only if the simulation found no trade-offs; computed rows
        // take precedence over it.
        if (!formulationNote.isEmpty() && report.tradeOffs.isEmpty()) {
            DecisionMetricDelta row;
            row.metricLabel = Text::tr("Formulation note");
            row.note = item.tradeOff;
            report.tradeOffs.append(row);
        }
    }
    setRecommendationConfidence(report, item, *context.insight);
    storeCached(report);
    return report;
}

// An explicit target metric wins and is the only route that does not depend on wording. Otherwise
// stems are searched in the item's joined, lower-cased texts, and the order of the tests decides
// between several hits: "Harden with more binder" gives "binding", as "bind" is tested before
// "hard". With no hit the key is "recipe_quality".
QString metricKeyForItem(const RecipeImprovementItem &item)
{
    const QString explicitKey = item.targetMetric.trimmed();
    if (!explicitKey.isEmpty())
        return explicitKey.toLower();
    const QString t = (item.ruleKey + item.title + item.reason + item.issueText + item.suggestion).toLower();
    auto has = [&t](const char *word) { return t.contains(QLatin1String(word)); };
    if (item.ruleKey.contains(QLatin1String("shelf")) || has("preserv") || has("shelf"))
        return QStringLiteral("finished_moisture");
    if (item.ruleKey.contains(QLatin1String("water_retention")) || has("drying profile") || has("drying loss"))
        return QStringLiteral("drying_loss");
    if (has("oil") || has("fat"))
        return QStringLiteral("fat_oil");
    if (has("bind"))
        return QStringLiteral("binding");
    if (has("hard"))
        return QStringLiteral("hardness");
    if (has("solub"))
        return QStringLiteral("solubility");
    if (has("leak"))
        return QStringLiteral("leakage");
    if (has("digest") || has("amino") || has("protein"))
        return QStringLiteral("digestibility");
    if (has("struct"))
        return QStringLiteral("structure");
    return QStringLiteral("recipe_quality");
}

// Tries the most direct source first: the stored delta, then the suggested amount, then the first
// number in the amount text. The result is never negative; the direction follows from the item's
// action.
double recommendationAmountGrams(const RecipeImprovementItem &item)
{
    if (std::abs(item.amountDelta) > 1e-9)
        return std::abs(item.amountDelta);
    if (item.suggestedAmount > 1e-9) {
        // For action 1 the suggested amount is the level to end at, so the change is the
        // difference: from 120 g to 90 g gives 30 g. For actions 0 and 3 it is the dose itself.
        if (item.ingredientAction == 1 && item.currentAmount > 1e-9)
            return std::abs(item.currentAmount - item.suggestedAmount);
        if (item.ingredientAction == 0 || item.ingredientAction == 3)
            return item.suggestedAmount;
    }
    static const QRegularExpression number(QStringLiteral("(\\d+(?:[.,]\\d+)?)"));
    const QRegularExpressionMatch m = number.match(item.amountText);
    if (m.hasMatch()) {
        bool ok = false;
        const double value = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && value > 0.0)
            return value;
    }
    return 0.0;
}

QString defaultDryDonor(const Recipe &recipe)
{
    return defaultDryDonorExcept(recipe, QString());
}

// The id is the key, and the name steps in when the id is empty. The first line that matches by id
// or by name takes the grams, whatever its type; a false result leaves the recipe unchanged.
bool addGramsToLine(Recipe &recipe, const QString &id, const QString &name, double grams)
{
    if (grams <= 1e-9)
        return false;
    const QString trimmedId = id.trimmed();
    const QString key = trimmedId.isEmpty() ? name.trimmed() : trimmedId;
    if (key.isEmpty())
        return false;
    const QString trimmedName = name.trimmed();
    for (RecipeLine &line : recipe.items) {
        if (sameText(line.ingredientId.trimmed(), key)
            || (!trimmedName.isEmpty() && sameText(line.name.trimmed(), trimmedName))) {
            line.gramsPerKg += grams;
            return true;
        }
    }
    // The new line takes the key as its id, so a later call with the same id or name finds it and
    // adds to it instead of appending a second line.
    RecipeLine added;
    added.ingredientIndex = -1;
    added.name = name.isEmpty() ? key : name;
    added.type = RecipeLineType::Dry;
    added.gramsPerKg = grams;
    added.ingredientId = key;
    recipe.items.append(added);
    return true;
}

// Keeps the sum of the lines: moving 40 g from semolina at 300 g to rice_flour at 100 g leaves 260
// g and 140 g. The source is found by id or name, the target by id only, and liquid and flavour
// lines are passed over for both.
bool moveGramsBetweenDryLines(Recipe &recipe, const QString &source, double grams, const QString &targetId)
{
    const QString from = source.trimmed();
    if (grams <= 1e-9 || from.isEmpty())
        return false;
    const QString to = targetId.trimmed();
    RecipeLine *sourceLine = nullptr;
    RecipeLine *targetLine = nullptr;
    for (RecipeLine &line : recipe.items) {
        if (isLiquidOrFlavour(line))
            continue;
        if (!sourceLine && (sameText(line.ingredientId.trimmed(), from) || sameText(line.name.trimmed(), from)))
            sourceLine = &line;
        if (!targetLine && sameText(line.ingredientId.trimmed(), to))
            targetLine = &line;
    }
    // All tests come before the first write, so false means the recipe is untouched. The tolerance
    // lets a line be emptied completely despite rounding; asking for 60 g from a line of 50 g
    // fails.
    if (!sourceLine || grams > sourceLine->gramsPerKg + 1e-9)
        return false;
    sourceLine->gramsPerKg -= grams;
    if (targetLine) {
        targetLine->gramsPerKg += grams;
        return true;
    }
    // Appending may reallocate the list and invalidate sourceLine and targetLine, so the source
    // must be reduced before this point and neither pointer used afterwards.
    RecipeLine added;
    added.ingredientIndex = -1;
    added.name = to;
    added.ingredientId = to;
    added.type = RecipeLineType::Dry;
    added.gramsPerKg = grams;
    recipe.items.append(added);
    return true;
}

bool isEggAlbuminName(const QString &text)
{
    const QString t = text.toLower();
    // The bare word counts only when it is the whole text, so "whey albumin" does not match. The
    // underscore forms let ingredient ids match as well as display names.
    return t.contains(QLatin1String("egg albumin")) || t.contains(QLatin1String("egg albumen"))
           || t == QLatin1String("albumin") || t.contains(QLatin1String("egg_albumin"))
           || t.contains(QLatin1String("egg_albumen"));
}

bool isCaseinName(const QString &text)
{
    const QString t = text.toLower();
    // Acid, rennet and micellar casein all carry the word itself; caseinates are another protein.
    return !t.contains(QLatin1String("caseinate")) && t.contains(QLatin1String("casein"));
}

bool isCaseinateName(const QString &text)
{
    const QString t = text.toLower();
    return t.contains(QLatin1String("caseinate"));
}

QString eggAlbuminNote()
{
    return Text::tr(
        "Egg Albumin is considered here for stronger heat-set structure. It is not treated as a nutritional "
        "equivalent to Casein or Calcium Caseinate.");
}

QString eggAlbuminNoteForItem(const RecipeImprovementItem &item)
{
    // The texts are joined so that albumin and casein may stand in different fields, for example
    // the candidate name and the reason.
    const QString t = (item.suggestion + item.candidateName + item.reason).toLower();
    if (!isEggAlbuminName(t))
        return QString();
    // Together these tests accept any mention of casein: isCaseinName turns down a text that holds
    // "caseinate", and isCaseinateName accepts it. Without such a mention, the note appears only
    // for rules with "binding" in their key.
    if (isCaseinName(t) || t.contains(QLatin1String("acid casein")) || t.contains(QLatin1String("rennet casein"))
        || isCaseinateName(t))
        return eggAlbuminNote();
    return item.ruleKey.contains(QLatin1String("binding"), Qt::CaseInsensitive) ? eggAlbuminNote() : QString();
}

} // namespace OptimizerDecisionExplanation
