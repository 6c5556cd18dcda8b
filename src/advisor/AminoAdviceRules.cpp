/*
 * Turns the finished protein share and the limiting amino result of a composition insight into
 * rule hits on the caller's list. The amino rule takes one of two paths, a detailed item for a
 * well-supported result or a cautious one for a weak result, and both ask the protein candidate
 * search for ingredients. When candidates exist, the first one names the item; otherwise a general
 * sentence stands in. Both paths append the hit first and then complete it through the last
 * element of the list, so nothing else may be appended in between. Labels stay English for the log
 * and are translated only for sentences.
 */
#include "advisor/AminoAdviceRules.h"

#include "advisor/AdviceTargetMatching.h"
#include "advisor/CandidateDecisionExplanations.h"
#include "advisor/ProteinCandidateSearch.h"
#include "analysis/amino/AminoTrace.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"

#include <QCoreApplication>

namespace {

// Gives the free functions here a `tr` in the advisor's translation context, since the Qt macro
// needs a class to sit in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

// The match is case sensitive and the words are lower case, so callers lower the text first. An
// empty word list gives false.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (text.contains(QLatin1String(w)))
            return true;
    }
    return false;
}

// The advice used when the candidate search finds nothing. The tests run in order and the first
// match wins, so either member of a pair is enough: "Cystine" gets the egg or marine text.
// Threonine and tryptophan have a label of their own but no branch here and take the closing
// general sentence.
QString fallbackSuggestion(const QString &groupName)
{
    const QString name = groupName.toLower();
    if (containsAny(name, {"methionine", "cystine"}))
        return Text::tr("Consider varied egg or marine proteins in small steps.");
    if (name.contains(QLatin1String("lysine")))
        return Text::tr("Consider marine or milk protein variety in small steps.");
    if (containsAny(name, {"phenylalanine", "tyrosine"}))
        return Text::tr("Consider a broader animal protein mix in small steps.");
    if (name.contains(QLatin1String("arginine")))
        return Text::tr("Consider marine, yeast, or varied protein sources in small steps.");
    return Text::tr("Consider broader high-quality protein diversity in small steps.");
}

// Shared by the detailed and the low-confidence item, so both state the same cost.
QString aminoTradeOff()
{
    return Text::tr("Adding higher-quality protein may improve amino balance, but it can increase cost.");
}

// Feeds only the candidate log line and does not steer the advice.
bool inventoryAvailable(const QList<InventoryIngredientRow> &rows)
{
    return !rows.isEmpty();
}

// A null catalog pointer counts as an empty catalog. Like the inventory test, this only informs
// the log.
bool catalogAvailable(const InsightConfig &config)
{
    return config.catalog && !config.catalog->isEmpty();
}

// Appends nothing when the text builder declines, for example at a first ratio of 0.9 or more. The
// low-confidence item does not step in then, because the branch has already been chosen by the
// caller.
void addDetailedAminoItem(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                          const QList<InventoryIngredientRow> &inventoryRows, const RecipeCompositionInsight &insight,
                          const InsightConfig &config)
{
    using namespace RecipeImprovementAdvisor;
    // Logged before the builder can decline, so a gate line with allowDetailed=1 and no applied
    // line after it means that no item was added.
    logAminoAdviceGate(insight, true);
    QString suggestion;
    QString reason;
    QString label;
    QString amountText;
    if (!buildAminoAdviceTexts(recipe, inventoryRows, insight, config, &suggestion, &reason, &label, &amountText))
        return;
    // The builder has searched with the same arguments but hands back only texts. The list itself
    // is needed here for the item's name, id and decisions.
    const QList<AdviceTarget> candidates = findProteinCandidates(recipe, inventoryRows, insight, config);
    logAdviceTargets(QStringLiteral("amino_limitation_support"), recipe, candidates, candidates.isEmpty(), label,
                     inventoryAvailable(inventoryRows), catalogAvailable(config));
    addRuleHit(hits, sequence, QStringLiteral("improve.amino_limit"), Text::tr("Improve amino balance"), suggestion,
               amountText, reason, QStringLiteral("Medium"), 3, 3, 1, aminoTradeOff(), 0.7);
    // This refers into the list's own storage, so it is good only until the next append to `hits`.
    RecipeImprovementItem &item = hits.last().item;
    if (!candidates.isEmpty()) {
        // The id goes with the name: the sentences built from the item name the ingredient in the interface language.
        item.candidateName = candidates.first().displayName;
        item.candidateId = candidates.first().key;
        // Replaces the builder's suggestion, which was made from the whole candidate list, so that
        // the sentence speaks of the same single ingredient as the name and id above.
        item.suggestion = addTargetsActionText({candidates.first()}, false, config.language);
        buildTargetDecisions(item, candidates, 0);
        item.predictionText = Text::tr("Its amino/protein profile is predicted to improve the limiting amino evidence "
                                       "while producing acceptable secondary effects.");
    }
    // The metric and the detail are set with or without candidates; the prediction above needs a
    // candidate to refer to.
    item.targetMetric = QStringLiteral("digestibility");
    item.detail = Text::tr("The current recipe protein/amino composition does not provide enough support for this "
                           "limiting amino pair.");
    logAminoAdviceApplied(label, insight.aminoLimiting.dominantSource, insight.aminoLimiting.confidenceLabel);
}

// Handles a result that is invalid or too weak for the detailed item. It still adds an item when
// the result is valid or at least one protein ingredient was counted; with neither, there is
// nothing to advise on and only trace lines can follow.
void addLowConfidenceAminoItem(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                               const QList<InventoryIngredientRow> &inventoryRows,
                               const RecipeCompositionInsight &insight, const InsightConfig &config)
{
    using namespace RecipeImprovementAdvisor;
    logAminoAdviceGate(insight, false);
    const AminoLimitingResult &amino = insight.aminoLimiting;
    if (amino.valid || amino.proteinIngredients > 0) {
        // Used twice: it closes the reason, and it is the whole suggestion when no candidate is
        // found.
        const QString catalogSentence =
            Text::tr("Adding more catalog ingredients with known amino profiles may improve analysis quality.");
        const QString reason =
            Text::tr("Amino analysis confidence is currently limited because most protein sources are "
                     "estimated from broad ingredient classes.")
            + QLatin1Char(' ') + catalogSentence;
        const QList<AdviceTarget> candidates = findProteinCandidates(recipe, inventoryRows, insight, config);
        logAdviceTargets(QStringLiteral("amino_analysis_limited_confidence"), recipe, candidates,
                         candidates.isEmpty(), QStringLiteral("low_confidence"), inventoryAvailable(inventoryRows),
                         catalogAvailable(config));
        const QString suggestion = candidates.isEmpty() ? catalogSentence : addTargetsActionText(candidates, true, config.language);
        const QString amountText = candidates.isEmpty()
                                       ? Text::tr("Recipe-dependent, use small incremental adjustments")
                                       : Text::tr("Fine-tune gradually and re-check recipe");
        addRuleHit(hits, sequence, QStringLiteral("improve.amino_limit"), Text::tr("Fine-tune amino balance"),
                   suggestion, amountText, reason, QStringLiteral("Low"), 3, 3, 2, aminoTradeOff(), 0.45);
        // Narrows the suggestion from all candidates to the first, in step with the name and id.
        // Without candidates the hit stays as it was appended.
        if (!candidates.isEmpty()) {
            RecipeImprovementItem &item = hits.last().item;
            item.candidateName = candidates.first().displayName;
            item.candidateId = candidates.first().key;
            item.suggestion = addTargetsActionText({candidates.first()}, true, config.language);
        }
    }
    // Marks that the detailed path was not taken. It is written whether or not the cautious item
    // was added.
    if (AminoTrace::dataSwitchOn())
        AminoTrace::write({QStringLiteral("[AMINO_ADVISOR_SUPPRESSED]"), QStringLiteral("reason="),
                           QStringLiteral("low_confidence")});
}

} // namespace

// The first match wins and one member of a pair is enough, so a group named "Cystine" becomes
// "methionine + cystine". The result is also the key for the translated form, so a new label needs
// the same marker and context or it would show in English.
QString limitingAminoLabel(const LimitingAminoGroup &group)
{
    // The words as they stand inside an advice sentence, lower case; marked for translation
    // here and translated where a sentence takes them (`shownLimitingAminoLabel`).
    const QString name = group.name.toLower();
    if (containsAny(name, {"methionine", "cystine"}))
        return QStringLiteral(QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "methionine + cystine"));
    if (name.contains(QLatin1String("lysine")))
        return QStringLiteral(QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "lysine"));
    if (name.contains(QLatin1String("threonine")))
        return QStringLiteral(QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "threonine"));
    if (name.contains(QLatin1String("tryptophan")))
        return QStringLiteral(QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "tryptophan"));
    if (containsAny(name, {"phenylalanine", "tyrosine"}))
        return QStringLiteral(QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "phenylalanine + tyrosine"));
    if (name.contains(QLatin1String("arginine")))
        return QStringLiteral(QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "arginine"));
    return QStringLiteral(QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "amino acids"));
}

// The key is a run-time string, which is why the label's literals carry the translation markers.
// The temporary byte array lives until the end of the statement, so the pointer is good for the
// whole call.
QString shownLimitingAminoLabel(const LimitingAminoGroup &group)
{
    return Text::tr(limitingAminoLabel(group).toUtf8().constData());
}

// `allowDetailed` reports the branch the caller is already in; nothing is tested here. Leaving
// early also spares the number formatting when tracing is off.
void logAminoAdviceGate(const RecipeCompositionInsight &insight, bool allowDetailed)
{
    if (!AminoTrace::dataSwitchOn())
        return;
    AminoTrace::write({QStringLiteral("[AMINO_ADVISOR_GATE]"), QStringLiteral("coverage="),
                       AminoTrace::fixed(insight.aminoLimiting.coverage, 2), QStringLiteral("confidence="),
                       AminoTrace::fixed(insight.aminoLimiting.avgConfidence, 2), QStringLiteral("allowDetailed="),
                       QString::number(allowDetailed ? 1 : 0)});
}

// Takes the untranslated label, so the trace reads the same in every interface language.
void logAminoAdviceApplied(const QString &limitingLabel, const QString &dominantSource,
                           const QString &confidenceLabel)
{
    if (!AminoTrace::dataSwitchOn())
        return;
    AminoTrace::write({QStringLiteral("[AMINO_ADVISOR_APPLIED]"), QStringLiteral("limiting="), limitingLabel,
                       QStringLiteral("source="), dominantSource, QStringLiteral("confidence="), confidenceLabel});
}

namespace RecipeImprovementAdvisor {

// On false no output has been touched, so a caller must check the result before using the texts.
// The candidate search runs even when neither the suggestion nor the amount is asked for.
bool buildAminoAdviceTexts(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                           const RecipeCompositionInsight &insight, const InsightConfig &config, QString *suggestion,
                           QString *reason, QString *limitingLabel, QString *amountText)
{
    // The empty test has to stand before the ratio test, because taking the first element of an
    // empty list is invalid. A ratio of 0.85 goes on, 0.9 stops.
    const AminoLimitingResult &amino = insight.aminoLimiting;
    // A ratio that is not a number does not stop the builder: only a known ratio of 0.9 or more does.
    if (!amino.valid || amino.limitingGroups.isEmpty() || amino.limitingGroups.first().ratio >= 0.9)
        return false;
    const LimitingAminoGroup &group = amino.limitingGroups.first();
    // The log keeps the English words; the sentences speak the interface language.
    const QString label = shownLimitingAminoLabel(group);
    if (limitingLabel)
        *limitingLabel = limitingAminoLabel(group);

    // The candidates decide the suggestion and the amount together: with some, the amount text
    // names no grams; without any, it gives the fixed range of 10–30 g/kg.
    const QList<AdviceTarget> candidates = findProteinCandidates(recipe, inventoryRows, insight, config);
    if (!candidates.isEmpty()) {
        if (suggestion)
            *suggestion = adviceTargetActionText(Text::tr("Add"), candidates, config.language);
        if (amountText)
            *amountText = Text::tr("Fine-tune gradually and re-check recipe");
    } else {
        if (suggestion)
            *suggestion = fallbackSuggestion(group.name);
        if (amountText)
            *amountText = Text::tr("10–30 g/kg");
    }

    // The wording weakens with the evidence. A confidence of 0.8 from "Literature" gets the first
    // sentence, 0.8 from an undocumented source gets the second, and 0.5 gets the third whatever
    // the source. A confidence that is not a number fails both tests and also ends at the third.
    if (reason) {
        const bool documented = amino.dominantSource == QLatin1String("Measured")
                                || amino.dominantSource == QLatin1String("Literature");
        if (amino.avgConfidence >= 0.75 && documented)
            *reason = Text::tr("Based on available ingredient amino profiles, %1 may be the primary estimated limiting "
                               "amino signal.")
                          .arg(label);
        else if (amino.avgConfidence >= 0.55)
            *reason = Text::tr("Estimated amino analysis suggests %1 could be relatively limited.").arg(label);
        else
            *reason =
                Text::tr("Estimated limiting amino signal: %1 may be relatively limited in this approximate profile.")
                    .arg(label);
        // Added to whichever sentence was chosen. As the detailed rule starts at a coverage of
        // 0.4, its items carry this addition from 0.4 to below 0.6.
        if (amino.coverage < 0.6)
            *reason +=
                QLatin1Char(' ') + Text::tr("Some ingredients in this recipe currently use estimated amino profiles.");
    }
    return true;
}

// Needs no candidate search: the texts name fixed ingredient kinds, so the item does not depend on
// the inventory or the catalog.
void addLowProteinRule(QList<RuleHit> &hits, int &sequence, const RecipeCompositionInsight &insight)
{
    const double protein = insight.finishedProteinPct;
    // Written as a negated range so that a share that is not a number is turned away too. 0.0 adds
    // the item; 20.0 and negative values do not.
    if (!(protein >= 0.0 && protein < 20.0))
        return;
    addRuleHit(hits, sequence, QStringLiteral("improve.low_protein"), Text::tr("Strengthen nutritional profile"),
               Text::tr("Consider fishmeal, milk protein concentrate, whey protein, or lactalbumin"),
               Text::tr("+20–60 g/kg high-protein component"), Text::tr("Nutritional protein signal may be limited."),
               QStringLiteral("Medium"), 3, 3, 1,
               Text::tr(
                   "Adding protein may strengthen the nutritional signal, but it can raise cost and change texture."),
               0.6);
}

// Takes exactly one branch, so a call adds at most one amino item. A valid result with coverage
// 0.5 but confidence 0.44 goes to the low-confidence branch, since all three conditions must hold.
void addAminoLimitRule(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                       const QList<InventoryIngredientRow> &inventoryRows, const RecipeCompositionInsight &insight,
                       const InsightConfig &config)
{
    const AminoLimitingResult &amino = insight.aminoLimiting;
    // Comparisons with a value that is not a number fail, so such a result takes the low-confidence branch.
    if (amino.valid && amino.coverage >= 0.4 && amino.avgConfidence >= 0.45)
        addDetailedAminoItem(hits, sequence, recipe, inventoryRows, insight, config);
    else
        addLowConfidenceAminoItem(hits, sequence, recipe, inventoryRows, insight, config);
}

} // namespace RecipeImprovementAdvisor
