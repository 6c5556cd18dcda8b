/*
 * Turns an optimizer result into the texts and button states of the optimization preview.
 * buildOptimizationPreviewSummary settles the before and after numbers first, and the goal and
 * preservation texts read them from there. goalFoundImprovement decides for both the goal text and
 * the apply offer whether anything was found, so the two agree. isPreservationSupportText divides
 * the evidence notes between the goal text and the preservation text. Throughout, goal 5 takes the
 * shelf-stable path and goal -1 stands for no goal.
 */
#include "workbench/insights/optimization/InsightsOptimizationPreview.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/metrics/ScorePresentation.h"
#include "catalog/IngredientNameLocalizer.h"
#include "optimizer/PreservationSupport.h"
#include "workbench/insights/InsightsLog.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions of this file a static tr(). Its context must stay equal to the one in
// the QT_TRANSLATE_NOOP marks of formatPreservationTargetPlan, or those lines would not find their
// translation.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InsightsOptimizationPreview)
};

QString oneDecimal(double value)
{
    return displayNumber(value, 1);
}

// Writes one titled block and ends it with a blank line. An empty group writes nothing, so no
// title stands alone. Notes are left out for popups and wafters.
void appendSuggestionGroup(QString &text, const QString &title, const QList<OptimizationSuggestion> &group,
                           bool popupOrWafter, const DisplayLanguage &language)
{
    if (group.isEmpty())
        return;
    text += title + QLatin1Char('\n');
    for (const OptimizationSuggestion &suggestion : group) {
        const QString line = suggestionActionText(suggestion, language);
        // The form of arg() that takes several strings fills all places in one pass, so a "%2"
        // inside an ingredient name is not taken for a place.
        text += suggestion.goal.trimmed().isEmpty()
                    ? Text::tr("  • %1").arg(line)
                    : Text::tr("  • %1\n    %2: %3").arg(line, Text::tr("Goal"), suggestion.goal);
        text += QLatin1Char('\n');
        if (!popupOrWafter && !suggestion.note.trimmed().isEmpty())
            text += QStringLiteral("    ") + suggestion.note + QLatin1Char('\n');
    }
    text += QLatin1Char('\n');
}

// Writes the suggestions in up to three parts: those with any other action at once in list order,
// then the reductions, then the increases. The two groups are collected during the loop and
// written after it, so a reduction that comes first in the list still appears below an addition.
void appendSuggestionLines(QString &text, const QList<OptimizationSuggestion> &suggestions, bool popupOrWafter,
                           int goal, const DisplayLanguage &language)
{
    // For goal 5 only the notes are listed, without action or amount. Popups and wafters take the
    // general path even for this goal, where their notes are dropped.
    if (!popupOrWafter && goal == 5) {
        for (const OptimizationSuggestion &suggestion : suggestions)
            text += QStringLiteral("• ") + suggestion.note + QLatin1Char('\n');
        text += QLatin1Char('\n');
        return;
    }
    QList<OptimizationSuggestion> reduce;
    QList<OptimizationSuggestion> increase;
    for (const OptimizationSuggestion &suggestion : suggestions) {
        const QString action = suggestion.action.trimmed();
        // The action is compared trimmed and without case, so " Reduce" joins the group. An empty
        // or unknown action falls through and is written as its own entry.
        if (action.compare(QLatin1String("reduce"), Qt::CaseInsensitive) == 0) {
            reduce.append(suggestion);
            continue;
        }
        if (action.compare(QLatin1String("increase"), Qt::CaseInsensitive) == 0) {
            increase.append(suggestion);
            continue;
        }
        const QString line = suggestionActionText(suggestion, language);
        text += suggestion.goal.trimmed().isEmpty()
                    ? Text::tr("• %1").arg(line)
                    : Text::tr("• %1\n  %2: %3").arg(line, Text::tr("Goal"), suggestion.goal);
        text += QLatin1Char('\n');
        if (!popupOrWafter && !suggestion.note.trimmed().isEmpty())
            text += QStringLiteral("  ") + suggestion.note + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    appendSuggestionGroup(text, Text::tr("Reduce amounts:"), reduce, popupOrWafter, language);
    appendSuggestionGroup(text, Text::tr("Increase amounts:"), increase, popupOrWafter, language);
}

} // namespace

// Filters a copy, because optimizationPreviewOffer looks for preservation suggestions in the
// result's full list.
QList<OptimizationSuggestion> goalColumnSuggestions(const OptimizationResult &result)
{
    QList<OptimizationSuggestion> suggestions = result.suggestions;
    removePreservationSuggestions(suggestions);
    return suggestions;
}

// Recognises a preservation note by a phrase in it, since notes are plain strings without a kind.
// A phrase counts anywhere in the text, so a note that merely contains "replaces" is taken for one
// too. A change to the wording of the notes needs the same change here.
bool isPreservationSupportText(const QString &text)
{
    static const char *const phrases[] = {
        QT_TRANSLATE_NOOP("PreservationSupport", "Preservation target support"),
        QT_TRANSLATE_NOOP("PreservationSupport", "Missing preservation ingredient:"),
        QT_TRANSLATE_NOOP("PreservationSupport", "Selected preservation target already met."),
        QT_TRANSLATE_NOOP("PreservationSupport", "replaces"),
        QT_TRANSLATE_NOOP("PreservationSupport", "net liquid increases"),
        QT_TRANSLATE_NOOP("PreservationSupport", "Liquid egg replacement was skipped"),
        QT_TRANSLATE_NOOP("PreservationSupport", "bait-performance score."),
        QT_TRANSLATE_NOOP("PreservationSupport", "score-safe"),
    };
    for (const char *phrase : phrases) {
        // Both the English phrase and its translation are tried, because a note may be in either
        // language.
        if (text.contains(QLatin1String(phrase), Qt::CaseInsensitive)
            || text.contains(QCoreApplication::translate("PreservationSupport", phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Builds a neutral "adjust" phrase whose signed amount carries the direction, and leaves the final
// wording to humanizeActionText. The name is looked up by id when there is one; without an id only
// the stored name is left to go by.
QString suggestionActionText(const OptimizationSuggestion &suggestion, const DisplayLanguage &language)
{
    const QString id = suggestion.ingredientId.trimmed();
    const QString name = id.isEmpty()
                             ? OptimizerDecisionExplanation::ingredientDisplayName(suggestion.ingredientName)
                             : IngredientNameLocalizer::displayNameFor(id, suggestion.ingredientName, language);
    const QString action = suggestion.action.trimmed().toLower();
    double grams = suggestion.grams;
    // The action decides the sign, whichever sign the amount was stored with: "reduce" with 30 or
    // -30 gives -30, "increase" gives 30. Any other action keeps the stored sign.
    if (action == QLatin1String("reduce"))
        grams = -std::abs(grams);
    else if (action == QLatin1String("increase"))
        grams = std::abs(grams);
    return OptimizerDecisionExplanation::humanizeActionText(
        QStringLiteral("adjust %1 %2 g").arg(name, QString::number(grams, 'f', 0)));
}

// Compares the candidate's dry total with that of the recipe it started from. Without a candidate
// there is no result to measure, so the note is empty.
QString optimizationDryMixNote(const OptimizationPreviewSummary &summary, const Recipe &baseRecipe)
{
    if (!summary.hasCandidate)
        return {};
    return optimizationDryMixText(RecipeMath::dryGramsOfRecipe(summary.recipe), RecipeMath::dryGramsOfRecipe(baseRecipe));
}

// Returns an empty text when there is nothing to tell: a total that shows as exactly 1000.0 g, or
// one that is not above zero. A result of 1000.04 g rounds to 1000.0 and stays silent; 1030.04 g
// is reported as 1030.0 g, 30.0 g over.
QString optimizationDryMixText(double resultDryGrams, double baseDryGrams)
{
    // Tenths, as the editor's figure shows them: a rounding of the amounts is no finding.
    const auto shown = [](double grams) { return std::round(grams * 10.0) / 10.0; };
    const double grams = shown(resultDryGrams);
    const double off = grams - 1000.0;
    // Written as a negated comparison so that NaN also ends here. The exact test against 0 works
    // because the amount was rounded to tenths before.
    if (!(grams > 0.0) || off == 0.0)
        return {};
    const QString amount = oneDecimal(grams);
    const QString distance = oneDecimal(std::abs(off));
    QString text = off > 0.0 ? Text::tr("The result's dry mix is %1 g, %2 g over a kilogram.").arg(amount, distance)
                             : Text::tr("The result's dry mix is %1 g, %2 g under a kilogram.").arg(amount, distance);
    const double before = shown(baseDryGrams);
    text += QLatin1Char(' ');
    // Both totals are already tenths, so they are either equal or about 0.1 apart; 0.05 only
    // absorbs binary rounding.
    if (std::abs(before - grams) < 0.05)
        text += Text::tr("The recipe's own dry mix was the same: the optimizer keeps the total it was given.");
    else
        text += Text::tr("The optimizer changed single lines (the recipe had %1 g) and did not scale the others.")
                    .arg(oneDecimal(before));
    text += QLatin1Char(' ')
            + Text::tr("The scores are worked out on the mix scaled to 1000 g; bring the dry lines to 1000 g "
                             "after applying, or a batch will not be what they describe.");
    return text;
}

// Collects the before and after values that the preview shows. The search's own scores are filled
// in first, and the card's numbers then replace them where the result has them. The caller's
// shelf-life texts take precedence over the day ranges in the result.
OptimizationPreviewSummary buildOptimizationPreviewSummary(const OptimizationResult &result, int goal,
                                                           const QString &shelfLifeBefore,
                                                           const QString &shelfLifeAfter)
{
    const OptimizationBaseline &baseline = result.baseline;
    OptimizationPreviewSummary summary;
    summary.valid = true;
    summary.hasCandidate = result.hasCandidate;
    summary.publicRqBefore = ScorePresentation::calibratedQualityScore(baseline.recipeQuality);
    // Chooses the score to calibrate as the "after" value. Goal 5 uses the normal quality unless
    // it is negative. A boilie without a candidate keeps its baseline, so the preview shows no
    // change; with one, it uses the optimized score, or baseline plus delta when that score is not
    // positive: 70 and 2.5 give 72.5. Other baits use the optimized score as it is.
    double after = result.optimizedDisplayScore;
    if (goal == 5 && result.normalQualityAfter >= 0.0)
        after = result.normalQualityAfter;
    else if (baseline.isBoilie)
        after = !result.hasCandidate                  ? baseline.recipeQuality
                : result.optimizedDisplayScore > 0.0 ? result.optimizedDisplayScore
                                                     : result.scoreDelta + baseline.recipeQuality;
    summary.publicRqAfter = ScorePresentation::calibratedQualityScore(after);
    // The cards' own numbers when the view has them: the one the card shows now, and the one
    // it will show after the apply. The search's internal score is a ranking, not a prediction.
    if (goal != 5 && result.shownQualityScore >= 0.0 && result.appliedQualityScore >= 0.0) {
        // Both sides are replaced together or not at all. A card number against a calibrated
        // search score would show a change that comes only from the two scales.
        summary.publicRqBefore = result.shownQualityScore;
        summary.publicRqAfter = result.appliedQualityScore;
    }
    // The percentages become fractions limited to 0..1 before scoring, so 130 counts as 1.0.
    summary.publicCaBefore = CarpAttractionDisplay::score100(std::clamp(baseline.carpAttractionPercent / 100.0, 0.0, 1.0));
    summary.publicCaAfter = CarpAttractionDisplay::score100(std::clamp(result.carpAttraction / 100.0, 0.0, 1.0));
    // As for the quality: the card's number now and the card's number after the apply, both read
    // from the analyses the card itself makes, not from the search's truncated percentage.
    if (result.shownCarpAttraction >= 0 && result.appliedCarpAttraction >= 0) {
        summary.publicCaBefore = result.shownCarpAttraction;
        summary.publicCaAfter = result.appliedCarpAttraction;
    }
    summary.shelfStableScoreBefore = baseline.performanceScore;
    summary.shelfStableScoreAfter = result.optimizedDisplayScore;
    // An empty text from the caller falls back to the result's range, so 30 and 60 read "30-60
    // days".
    summary.shelfLifeBefore = !shelfLifeBefore.isEmpty()
                                  ? shelfLifeBefore
                                  : QStringLiteral("%1-%2 days").arg(result.shelfLifeBeforeMinDays).arg(result.shelfLifeBeforeMaxDays);
    summary.shelfLifeAfter = !shelfLifeAfter.isEmpty()
                                 ? shelfLifeAfter
                                 : QStringLiteral("%1-%2 days").arg(result.shelfLifeAfterMinDays).arg(result.shelfLifeAfterMaxDays);
    // Copied even without a candidate, so readers must check hasCandidate first, as
    // optimizationDryMixNote and preservationPreviewText do.
    summary.recipe = result.optimizedRecipe;
    qCDebug(lcInsights).noquote().nospace()
        << "[OPT_PREVIEW_SIM_RESULT] hasCandidate=" << summary.hasCandidate << " publicRqBefore=" << summary.publicRqBefore
        << " publicRqAfter=" << summary.publicRqAfter << " publicCaBefore=" << summary.publicCaBefore
        << " publicCaAfter=" << summary.publicCaAfter << " shelfLifeBefore=" << summary.shelfLifeBefore
        << " shelfLifeAfter=" << summary.shelfLifeAfter;
    return summary;
}

// Tells whether the goal search found something worth showing. Goal 5 needs a candidate and a
// message that does not report free water as still too high; the phrase is looked for in its
// translated form. The other goals accept a candidate, or a score gain above 0.01 without one.
bool goalFoundImprovement(const OptimizationResult &result, int goal)
{
    if (goal == 5)
        return result.hasCandidate
               && !result.message.contains(Text::tr("Free water remains too high"), Qt::CaseInsensitive);
    return result.hasCandidate || result.scoreDelta > 0.01;
}

// Decides what the user may do with the result: the inventory card, the message, the Apply button
// with its explanations, and the button that adds missing ingredients. All of it hangs on
// nothingFound and the count of missing ingredients, which are therefore worked out first.
OptimizationPreviewOffer optimizationPreviewOffer(const OptimizationResult &result, int goal, bool isLab,
                                                  const DisplayLanguage &language, const QStringList &stockedAtZero)
{
    // The lists hold the names the inventory is matched by; the user reads them in the interface language.
    const auto shownName = [&result, &language](const QString &name) {
        // The list holds names only, so the id needed for translation is taken from the change
        // with the same name, compared trimmed and without case. A name without such a change is
        // shown as it stands.
        for (const OptimizationChange &change : result.changes) {
            if (!change.ingredientId.trimmed().isEmpty()
                && change.ingredient.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return IngredientNameLocalizer::displayNameFor(change.ingredientId.trimmed(), name, language);
        }
        return name;
    };
    OptimizationPreviewOffer offer;
    // Preservation additions count as something to offer even when the goal search itself found
    // nothing.
    const bool preservationAdditions =
        std::any_of(result.suggestions.cbegin(), result.suggestions.cend(), isPreservationSuggestion);
    // The goal column's "No improvement found." must not sit beside an offer to apply or to buy ingredients.
    const bool nothingFound =
        goal != -1 && !result.canApply && !goalFoundImprovement(result, goal) && !preservationAdditions;
    // With nothing found the missing list counts as empty, which also hides the button that adds
    // ingredients.
    const int missing = nothingFound ? 0 : int(result.missingIngredients.size());
    // The card can appear with its headline alone when there are inventory issues but no missing
    // names. The result's message is used only when there are no inventory issues, so the two
    // never appear together.
    if (result.hasInventoryIssues && !nothingFound) {
        offer.showInventoryCard = true;
        offer.inventoryText = Text::tr("Optimization found but cannot apply yet.");
        if (missing > 0) {
            offer.inventoryText += QStringLiteral("\n\n") + Text::tr("Missing ingredients:");
            for (const QString &name : result.missingIngredients)
                offer.inventoryText += QStringLiteral("\n• ") + shownName(name);
            offer.inventoryText += QStringLiteral("\n\n") + Text::tr("Add to inventory to apply.");
        }
    } else if (!result.hasInventoryIssues && !result.canApply && !result.message.trimmed().isEmpty()) {
        offer.messageText = result.message;
    }
    if (!stockedAtZero.isEmpty() && !nothingFound) {
        // Applying is now possible, but the batch still needs the ingredients bought.
        QString text = Text::tr("Added to Inventory with 0 g of stock:");
        for (const QString &name : stockedAtZero)
            text += QStringLiteral("\n• ") + shownName(name);
        text += QStringLiteral("\n\n") + Text::tr("Enter the stock you buy in My Inventory before you make a batch.");
        // Joins an inventory text that is already there instead of replacing it, and opens the
        // card on its own otherwise.
        offer.inventoryText = offer.showInventoryCard ? offer.inventoryText + QStringLiteral("\n\n") + text : text;
        offer.showInventoryCard = true;
    }
    // Changes without a candidate are enough for an offer, so a preservation-only result can be
    // applied too.
    const bool offered = !nothingFound && (result.hasCandidate || !result.changes.isEmpty());
    offer.applyVisible = offered;
    // A visible button still needs the optimizer's consent, no missing ingredient and a recipe
    // that is not from the Lab.
    offer.applyEnabled = offered && result.canApply && missing == 0 && !isLab;
    const QString labRule = Text::tr("Recipe Lab recipes are test-only. Save as My Recipe before applying "
                                           "production changes.");
    if (offered) {
        // Missing ingredients are named before the Lab rule because the user can settle them
        // first; the Lab text follows once none are missing. An enabled button gets no tooltip.
        if (missing > 0)
            offer.applyToolTip = Text::tr("Add missing ingredients before applying this optimization.");
        else if (isLab)
            offer.applyToolTip = labRule;
        else if (!result.canApply)
            offer.applyToolTip = Text::tr("This optimization cannot be applied yet.");
    }
    if (offered && !result.canApply && missing > 0)
        offer.disabledApplyNote = Text::tr("Apply is disabled because required ingredients are missing.");
    else if (offered && isLab && missing == 0)
        // Once the missing ingredients are stocked a Lab recipe's Apply stays off: the user reads why.
        offer.disabledApplyNote = labRule;
    offer.showAddMissing = missing > 0;
    // The first matching case wins, so a Lab recipe that also lacks ingredients reports
    // "missing_ingredients". "disabled" is left for a result that may be applied but has neither a
    // candidate nor changes.
    offer.reason = offer.applyEnabled                ? QStringLiteral("ready")
                   : missing > 0                     ? QStringLiteral("missing_ingredients")
                   : result.canApply && isLab        ? QStringLiteral("recipe_lab")
                   : result.canApply                 ? QStringLiteral("disabled")
                                                     : QStringLiteral("can_apply_false");
    return offer;
}

// The text for a preview without a goal. Popups and wafters are judged by a performance score and
// other baits by the quality index, so the label is chosen once and used in both sentences.
QString noGoalPreviewText(const OptimizationResult &result, int preservation)
{
    const OptimizationBaseline &baseline = result.baseline;
    const QString label = baseline.isPopup || baseline.isWafter ? Text::tr("Performance score")
                                                                : Text::tr("Recipe Quality Index");
    QStringList lines = {Text::tr("No performance optimization selected."), QString(),
                         Text::tr("Preservation support will be applied without reducing the displayed %1.").arg(label),
                         QString(), Text::tr("Use the Preservation Profile column to review shelf-stability additions.")};
    // The unchanged score is shown only for a valid baseline and a chosen preservation target;
    // otherwise there is no figure to set against the additions.
    if (preservation == 0)
        lines << QString() << Text::tr("No optimization or preservation target selected.");
    else if (baseline.valid)
        lines << QString()
              << QStringLiteral("%1: %2 (%3)").arg(label, oneDecimal(baseline.displayScore), Text::tr("unchanged"));
    return lines.join(QLatin1Char('\n'));
}

// Writes the goal column from top to bottom: headline, baseline, score changes, reasons,
// suggestions, the optimizer's message and the remark on preservation. Each part ends with its own
// line breaks, so parts can be left out without touching their neighbours, and the final trim
// removes what is left over.
QString goalProfilePreviewText(const OptimizationResult &result, int goal, int preservation,
                               const QList<OptimizationSuggestion> &goalSuggestions,
                               const OptimizationPreviewSummary &summary, const DisplayLanguage &language)
{
    const OptimizationBaseline &baseline = result.baseline;
    qCDebug(lcInsights).noquote().nospace()
        << "[OPT_CALL_CHAIN] entering buildOptimizationProfilePreviewSection canApply=" << result.canApply
        << " changes=" << result.changes.size() << " suggestions=" << result.suggestions.size();
    const bool shelf = goal == 5;
    const bool improved = goalFoundImprovement(result, goal);
    // False only for goal 5 without an improvement, which has a headline of its own.
    const bool showDetails = !shelf || improved;
    QString text;
    // A score gain above 0.25 counts as a success and a smaller one as minor, so 0.3 and 0.2 get
    // different headlines.
    if (!result.canApply && !improved)
        text += Text::tr("No improvement found.\n\n");
    else if (shelf && !showDetails)
        text += Text::tr("No complete shelf-stable correction found\n\n");
    else
        text += result.scoreDelta > 0.25 ? Text::tr("Optimization successful\n\n") : Text::tr("Minor improvement found\n\n");
    qCDebug(lcInsights).noquote().nospace() << "[OPT_UI_DECISION] canApply=" << result.canApply
                                            << " scoreDelta=" << result.scoreDelta;

    const QString filled = Text::tr("Baseline Recipe Quality Score: %1").arg(oneDecimal(summary.publicRqBefore));
    // Finds the raw score in an English summary, so that "Baseline performance: 75.6" is replaced,
    // label and number, by the score shown to the user.
    static const QRegularExpression baselinePattern(QStringLiteral("(Baseline recipe quality|Baseline performance):\\s*[\\d.]+"),
                                                    QRegularExpression::CaseInsensitiveOption);
    QString summaryLine = baseline.summary;
    summaryLine.replace(baselinePattern, filled);
    // An unchanged line means the English pattern did not match: the replacement has "Score"
    // before the colon, so a match can't give back the same text.
    if (summaryLine == baseline.summary && baseline.isBoilie) {
        // A summary in another language keeps its words, but its closing number is the raw index: the
        // line read 75.6 over a Recipe Quality Score of 88.6. It shows the shown score as the English one does.
        static const QRegularExpression closingNumber(QStringLiteral("[\\d.]+\\s*$"));
        summaryLine.replace(closingNumber, oneDecimal(summary.publicRqBefore));
    }
    // Without a summary the baseline line is still written, so the changes below have a starting
    // point.
    if (summaryLine.trimmed().isEmpty())
        summaryLine = filled;
    text += summaryLine + QStringLiteral("\n\n");

    if (improved) {
        if (!shelf) {
            text += OptimizerDecisionExplanation::formatPredictedChange(Text::tr("Recipe Quality Score"),
                                                                        summary.publicRqBefore, summary.publicRqAfter, 1,
                                                                        QString())
                    + QStringLiteral("\n\n");
            // A change under 0.05 may not show at one decimal. When the search's own score did
            // rise, this line explains why an improvement is reported beside two nearly equal
            // numbers.
            if (std::abs(summary.publicRqAfter - summary.publicRqBefore) < 0.05 && result.scoreDelta > 0.01)
                text += Text::tr("Internal ranking improved; public Recipe Quality is essentially unchanged.\n\n");
            if (baseline.isBoilie)
                text += OptimizerDecisionExplanation::formatPredictedChange(Text::tr("Carp Attraction"),
                                                                            summary.publicCaBefore, summary.publicCaAfter,
                                                                            0, QString())
                        + QStringLiteral("\n\n");
        } else {
            // The plus sign is added by hand from zero upwards: 60 to 72.5 reads as an improvement
            // of +12.5.
            const double change = summary.shelfStableScoreAfter - summary.shelfStableScoreBefore;
            text += Text::tr("Shelf-stable conversion found\n\n");
            text += Text::tr("Shelf Stable Score: %1 -> %2 (Improvement: %3%4)\n")
                        .arg(oneDecimal(summary.shelfStableScoreBefore), oneDecimal(summary.shelfStableScoreAfter),
                             change >= 0.0 ? QStringLiteral("+") : QString(), oneDecimal(change));
            text += OptimizerDecisionExplanation::formatPredictedChange(Text::tr("Recipe Quality Score"),
                                                                        summary.publicRqBefore, summary.publicRqAfter, 1,
                                                                        QString())
                    + QLatin1Char('\n');
            if (result.hasShelfLifeRange) {
                text += Text::tr("Shelf life:\nBefore: %1\nAfter: %2\n").arg(summary.shelfLifeBefore, summary.shelfLifeAfter);
                // The margin of 1e-9 keeps floating-point noise from raising the warning when
                // quality did not really fall. The warning belongs to the shelf-life block and is
                // left out with it.
                if (summary.publicRqBefore > summary.publicRqAfter + 1e-9)
                    text += Text::tr("This conversion improves storage stability but may reduce normal bait quality.\n");
            }
            text += QLatin1Char('\n');
        }
    } else {
        text += Text::tr("No meaningful improvement found.\n");
    }

    if (!shelf && !improved) {
        // Reasons for an improvement that was not found would contradict the headline; the user
        // learns instead which check stopped the candidates.
        if (!result.stopReasons.isEmpty()) {
            text += Text::tr("Why nothing was found:") + QLatin1Char('\n');
            for (const QString &reason : result.stopReasons)
                text += QStringLiteral("• ") + reason + QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    } else if (!shelf) {
        text += Text::tr("Why this improves your bait:") + QLatin1Char('\n');
        // Without any note the heading still gets one line below it.
        if (result.evidenceNotes.isEmpty()) {
            text += QStringLiteral("• ") + Text::tr("No major structural changes detected") + QLatin1Char('\n');
        } else {
            for (const QString &note : result.evidenceNotes) {
                // Notes about score points speak of the search's internal scale, which differs
                // from the score shown above. A note is dropped only when it has "points" together
                // with "quality" or "optimizer"; "points" alone stays.
                const bool internalScoreNote =
                    note.contains(QLatin1String("points"), Qt::CaseInsensitive)
                    && (note.contains(QLatin1String("quality"), Qt::CaseInsensitive)
                        || note.contains(QLatin1String("optimizer"), Qt::CaseInsensitive));
                // Preservation notes are left out here because preservationPreviewText writes them
                // in its own column.
                if (isPreservationSupportText(note) || OptimizerDecisionExplanation::containsInternalTokens(note)
                    || internalScoreNote)
                    continue;
                text += QStringLiteral("• ") + note + QLatin1Char('\n');
            }
        }
        text += QLatin1Char('\n');
    } else {
        if (result.hasCandidate) {
            text += Text::tr("Shelf-stable conversion applied.\n");
            text += result.freeWaterReduced ? Text::tr("Free water reduced and preservation system added.\n")
                                            : Text::tr("Preservation system added, but free water was not reduced.\n");
        } else {
            text += Text::tr("No complete shelf-stable correction found\n");
            text += QStringLiteral("Free water remains too high for true shelf stability.\nPreservation alone is not "
                                   "sufficient.\n");
        }
        // Shelf-stable notes are written without a bullet and pass only the preservation filter,
        // not the tests for internal wording.
        if (!result.evidenceNotes.isEmpty()) {
            text += QLatin1Char('\n');
            for (const QString &note : result.evidenceNotes) {
                if (!isPreservationSupportText(note))
                    text += note + QLatin1Char('\n');
            }
        }
        text += QLatin1Char('\n');
    }

    if (!goalSuggestions.isEmpty()) {
        text += Text::tr("Suggestions:") + QLatin1Char('\n');
        appendSuggestionLines(text, goalSuggestions, baseline.isPopup || baseline.isWafter, goal, language);
    }
    // The optimizer's message explains why Apply is not possible, so a result that can be applied
    // does not show it.
    if (!result.canApply && !result.message.isEmpty())
        text += result.message + QStringLiteral("\n\n");
    if (preservation != 0)
        text += Text::tr("Displayed score change comes from the Goal Profile only. Preservation changes are shown "
                         "separately.")
                + QStringLiteral("\n\n");
    qCDebug(lcInsights).noquote().nospace()
        << "[OPT_CALL_CHAIN] leaving buildOptimizationProfilePreviewSection canApply=" << result.canApply
        << " changes=" << result.changes.size() << " suggestions=" << result.suggestions.size();
    return text.trimmed();
}

// Whole amounts lose their decimal: 2.0000001 reads "2", while 2.4 keeps one. The tolerance of
// 1e-6 takes in the noise of computed doses.
QString preservationAmountText(double value)
{
    return std::abs(value - std::round(value)) <= 1e-6 ? QString::number(std::llround(value)) : oneDecimal(value);
}

// Lays out the liquid basis, the present doses, the target doses and what has to be added.
// `current` supplies only the present doses; everything else comes from `planned`. An invalid plan
// gives an empty string, which preservationPreviewText answers with a short heading of its own.
QString formatPreservationTargetPlan(const PreservationTargetStatus &current, const PreservationTargetStatus &planned,
                                     bool popup, bool wafter)
{
    if (!planned.valid)
        return QString();
    const PreservationLiquidBase &liquid = planned.liquid;
    const auto rounded = [](double value) { return QString::number(std::llround(value)); };
    QStringList lines = {Text::tr("Preservation Target"), Text::tr("Target: %1").arg(planned.target.label), QString(),
                         Text::tr("Liquid basis for preservation target:")};
    // One row for each part of the liquid basis, in the order shown. The formats are only marked
    // for translation here and translated in the loop below.
    const struct
    {
        double value;
        const char *format;
    } basis[] = {
        {liquid.liquidMl, QT_TRANSLATE_NOOP("InsightsOptimizationPreview", "• Functional liquids: %1 ml/kg")},
        {liquid.flavourMl, QT_TRANSLATE_NOOP("InsightsOptimizationPreview", "• Flavours: %1 ml/kg")},
        {liquid.oilMl, QT_TRANSLATE_NOOP("InsightsOptimizationPreview", "• Oils: %1 ml/kg")},
        {liquid.eggLiquidMl, QT_TRANSLATE_NOOP("InsightsOptimizationPreview", "• Liquid eggs: %1 ml/kg")},
        {liquid.extraWaterMl, QT_TRANSLATE_NOOP("InsightsOptimizationPreview", "• Extra water: %1 ml/kg")},
        {liquid.propyleneGlycolMl,
         QT_TRANSLATE_NOOP("InsightsOptimizationPreview", "• Existing PG: %1 ml/kg already present")}};
    for (const auto &entry : basis) {
        // Rows are rounded to whole millilitres, so values up to 0.5 are left out and no row reads
        // 0 ml/kg.
        if (entry.value > 0.5)
            lines << Text::tr(entry.format).arg(rounded(entry.value));
    }
    // A fraction of 0.07 times 100 is slightly more than 7 in binary; preservationAmountText shows
    // it as "7".
    const double fractionPct = planned.target.propyleneGlycolFraction * 100.0;
    lines << Text::tr("• Total target basis: %1 ml/kg").arg(rounded(planned.target.liquidBaseMl)) << QString()
          << Text::tr("Current recipe preservation:")
          << Text::tr("• Propylene Glycol: %1 ml/kg").arg(rounded(current.currentPropyleneGlycol))
          << Text::tr("• Potassium sorbate: %1 g/kg").arg(preservationAmountText(current.currentPotassiumSorbate))
          << Text::tr("• Salt: %1 g/kg").arg(preservationAmountText(current.currentSalt)) << QString()
          << Text::tr("Target dose:")
          << Text::tr("• Propylene Glycol: %1 ml/kg (%2% of liquid)")
                 .arg(rounded(planned.target.targetPropyleneGlycolMl), preservationAmountText(fractionPct))
          << Text::tr("• Potassium sorbate: %1 g/kg").arg(preservationAmountText(planned.target.sorbateTargetG))
          << Text::tr("• Salt: %1 g/kg").arg(preservationAmountText(planned.target.saltTargetG)) << QString();
    if (planned.met) {
        lines << Text::tr("Preservation target already met.") << Text::tr("No additional preservation ingredients required.");
    } else {
        QStringList additions;
        if (planned.propyleneGlycolAdd > 0.5)
            additions << Text::tr("• Propylene Glycol: +%1 ml/kg").arg(rounded(planned.propyleneGlycolAdd));
        if (planned.potassiumSorbateAdd > 0.5)
            additions << Text::tr("• Potassium sorbate: +%1 g/kg").arg(preservationAmountText(planned.potassiumSorbateAdd));
        if (planned.saltAdd > 0.5)
            additions << Text::tr("• Salt: +%1 g/kg").arg(preservationAmountText(planned.saltAdd));
        // The heading waits until the list is known to have entries, because all additions may be
        // too small to show.
        if (!additions.isEmpty())
            lines << Text::tr("Planned preservation additions:") << additions;
    }
    // Splits the added glycol into three parts that together make up the whole amount. With 50 ml
    // added, 20 ml of extra water and 25 ml of liquid egg, the water gives way for 20, the egg for
    // 25 of the remaining 30, and 5 ml is new liquid.
    const double added = planned.propyleneGlycolAdd;
    if (added > 0.5) {
        // Added glycol takes the place of extra water first, then of liquid egg; the rest adds liquid.
        const double water = std::max(0.0, std::min(added, liquid.extraWaterMl));
        const double rest = added - water;
        // The lower limits of 0 keep a negative egg or water amount from turning into extra glycol
        // in the later parts.
        const double egg = std::min(std::max(0.0, liquid.eggLiquidMl), std::max(0.0, rest));
        const double net = std::max(0.0, rest - egg);
        lines << QString() << Text::tr("PG replacement plan:");
        if (water > 0.5)
            lines << Text::tr("• Replace extra water: %1 ml/kg").arg(rounded(water));
        if (egg > 0.5)
            lines << Text::tr("• Replace liquid egg contribution: %1 ml/kg").arg(rounded(egg));
        if (net > 0.5)
            lines << Text::tr("• Net liquid increase: %1 ml/kg").arg(rounded(net));
        // Tells the user that these liquids stay as they are, and is written only when the recipe
        // has some of them.
        if (liquid.liquidMl > 0.5 || liquid.flavourMl > 0.5 || liquid.oilMl > 0.5)
            lines << Text::tr("Functional liquids, flavours and oils are not automatically reduced.");
        if (popup)
            lines << QString()
                  << Text::tr("Note: Propylene Glycol increases the liquid phase and may affect popup buoyancy. Re-check "
                              "Popup Performance after applying.");
        if (wafter)
            lines << QString()
                  << Text::tr("Note: Propylene Glycol may affect wafter balance and sink rate. Re-check wafter "
                              "behaviour after applying.");
    }
    return lines.join(QLatin1Char('\n'));
}

// Compares the recipe as it stands with the recipe the goal profile would leave, and shows which
// preservation additions the latter still needs. Target 0 ends at once with a fixed line.
QString preservationPreviewText(const OptimizationResult &result, int goal, int preservation,
                                const QString &preservationText, const Recipe &baseRecipe, double eggLiquidMl,
                                const OptimizationPreviewSummary &summary)
{
    if (preservation == 0)
        return Text::tr("No preservation target selected.");
    // Both evaluations use the same target, egg volume and remaining arguments, so they differ
    // only through the recipe.
    const PreservationTargetStatus current =
        PreservationSupport::evaluateTarget(baseRecipe, preservation, eggLiquidMl, 0.5, nullptr);
    // Without a candidate the plan is made for the base recipe itself, and both evaluations see
    // the same amounts.
    Recipe goalOnly = baseRecipe;
    if (summary.hasCandidate) {
        // The candidate as the goal profile alone would leave it.
        goalOnly = PreservationSupport::applyChanges(summary.recipe, result.changes);
        // Set after applyChanges so that the recipe's own egg and water amounts have the last
        // word. The replacement plan counts on them as liquid that glycol can take the place of.
        goalOnly.eggsPerKg = baseRecipe.eggsPerKg;
        goalOnly.extraWaterMlPerKg = baseRecipe.extraWaterMlPerKg;
    }
    const PreservationTargetStatus planned =
        PreservationSupport::evaluateTarget(goalOnly, preservation, eggLiquidMl, 0.5, nullptr);
    const QString body = formatPreservationTargetPlan(current, planned, result.baseline.isPopup, result.baseline.isWafter);
    QString text;
    // An invalid plan still gets a heading, with the caller's target name when it is not blank.
    if (body.isEmpty()) {
        text = Text::tr("Preservation Target");
        if (!preservationText.trimmed().isEmpty())
            text += QLatin1Char('\n') + Text::tr("Target: %1").arg(preservationText);
    } else {
        text = body;
    }
    // Picks up exactly the notes that the goal text leaves out as preservation notes.
    for (const QString &note : result.evidenceNotes) {
        if (isPreservationSupportText(note))
            text += QLatin1Char('\n') + note;
    }
    // The closing remark depends on whether a goal is selected: with goal -1 there is no score
    // change in the other column to point to.
    text += QLatin1Char('\n')
            + (goal == -1 ? Text::tr("Preservation Profile affects shelf stability only. Recipe Quality Index / "
                                     "Performance is kept separate.")
                          : Text::tr("Recipe Quality Index change in the left column reflects the selected Goal "
                                     "Profile only."));
    return text.trimmed();
}
