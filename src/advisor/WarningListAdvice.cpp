/*
 * Adjusts a list of advice items to what the recipe's warnings say, in two separate passes over
 * the caller's list. One turns the findings into four yes/no signals by searching their text for
 * fixed phrases, then drops or rewrites items that add a conflicting ingredient. The other walks a
 * fixed table and appends a review item for each row whose finding exists and whose rule key is
 * not yet in the list. Both rest on the same lower-case substring search, so the phrase lists must
 * stay in step with the wording of findings and suggestions.
 */
#include "advisor/WarningListAdvice.h"

#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

// The entries must be lower case, because the search lowers the text it looks in but not the
// words.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *w : list)
        result.append(QString::fromUtf8(w));
    return result;
}

QString findingText(const RecipeDiagnosticFinding &finding)
{
    return finding.key + QLatin1Char(' ') + finding.title + QLatin1Char(' ') + finding.text;
}

const QStringList &hardStructureWords()
{
    static const QStringList w = words(
        {"very hard", "signal release may take longer", "structure and release", "hard structure", "rigid"});
    return w;
}

// "dense bait" raises the egg signal for the guard but is absent from the egg row of the rule
// table, so a finding with that phrase alone adds no egg review item.
const QStringList &eggSignalWords()
{
    static const QStringList w = words({"high egg content", "egg content", "rubbery", "dense bait"});
    return w;
}

// The same five phrases stand in the drying row of the rule table; change both together, or a
// finding could trigger the guard without its review item.
const QStringList &waterRetentionWords()
{
    static const QStringList w = words({"internal water retention", "water retention", "low drying loss",
                                        "retains too much water", "drying efficiency"});
    return w;
}

const QStringList &oilLoadWords()
{
    static const QStringList w =
        words({"high oil", "oil load", "cold water attraction", "oil ingredients with starch binders"});
    return w;
}

const QStringList &strongStructureBuilders()
{
    static const QStringList w = words({"wheat gluten", "gluten", "egg albumen", "egg albumin", "blood plasma",
                                        "whole egg powder", "egg compound", "casein"});
    return w;
}

// "egg product" is the one entry that the strong builders lack, so it is caught under egg and
// water signals but not under hardness alone.
const QStringList &eggBasedIngredients()
{
    static const QStringList w =
        words({"whole egg powder", "egg albumen", "egg albumin", "egg compound", "egg product"});
    return w;
}

// makeReviewOnly sets action 5, so a rewritten item no longer counts as an addition and a second
// guard pass leaves its text alone.
bool addsIngredient(const RecipeImprovementItem &item)
{
    return item.ingredientAction == 0 || item.ingredientAction == 3;
}

// -1 marks an absent amount and the range text goes too, so the item no longer counts as having a
// target when suggestions are ranked.
void makeReviewOnly(RecipeImprovementItem &item)
{
    item.amountText.clear();
    item.currentAmount = -1.0;
    item.suggestedAmount = -1.0;
    item.amountDelta = 0.0;
    item.ingredientAction = 5;
    item.actionParam = false;
}

// Name and id go together, so the id cannot keep pointing at an ingredient the text no longer
// offers. A candidate whose name matches nothing in `risky` stays.
void clearCandidateNaming(RecipeImprovementItem &item, const QStringList &risky)
{
    if (lowerTextContainsAny(item.candidateName, risky)) {
        item.candidateName.clear();
        item.candidateId.clear();
    }
}

/** The protein item without its risky alternatives, or review-only when the first one is risky. */
void guardProteinItem(RecipeImprovementItem &item, const QStringList &risky)
{
    // The split needs the literal " or ". "Add whey or egg albumin or fish meal" gives three
    // pieces and is rejoined as "Add whey or fish meal", with amounts and action unchanged.
    const QString separator = QStringLiteral(" or ");
    const QStringList pieces = item.suggestion.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (pieces.size() >= 2 && !lowerTextContainsAny(pieces.first(), risky)) {
        QStringList kept{pieces.first()};
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            if (!lowerTextContainsAny(pieces.at(i), risky))
                kept.append(pieces.at(i));
        }
        item.suggestion = kept.join(separator);
    } else {
        // Reached when the first piece is risky, since it carries the start of the sentence, or
        // when there is just one piece, even if only the candidate name was risky.
        item.suggestion = Text::tr("Review amino balance using a protein source that does not increase hardness.");
        makeReviewOnly(item);
    }
    clearCandidateNaming(item, risky);
}

// One row of the review table. An empty `findingKey` means search by words alone; a null `detail`
// or `targetMetric` leaves that field of the item at its default. The display texts are stored
// untranslated and go through tr() when an item is built.
struct WarningItemRule
{
    const char *ruleKey;
    const char *findingKey;
    std::initializer_list<const char *> words;
    const char *title;
    const char *priorityText;
    int priorityLevel;
    int category;
    double confidence;
    int ruleOrder;
    const char *suggestion;
    const char *reason;
    const char *tradeOff;
    const char *detail;
    const char *targetMetric;
};

} // namespace

bool lowerTextContainsAny(const QString &text, const QStringList &words)
{
    const QString lower = text.toLower();
    for (const QString &word : words) {
        if (!word.isEmpty() && lower.contains(word))
            return true;
    }
    return false;
}

// The key pass runs over the whole list first, so an exact key late in the list beats a word match
// near its start. The result points into `warnings.findings` and is valid only while that list
// lives unchanged.
const RecipeDiagnosticFinding *findWarningFinding(const RecipeWarningList &warnings, const QString &key,
                                                  const QStringList &words)
{
    if (!key.isEmpty()) {
        for (const RecipeDiagnosticFinding &finding : warnings.findings) {
            if (finding.key == key)
                return &finding;
        }
    }
    for (const RecipeDiagnosticFinding &finding : warnings.findings) {
        if (lowerTextContainsAny(findingText(finding), words))
            return &finding;
    }
    return nullptr;
}

bool warningListMentionsAny(const RecipeWarningList &warnings, const QStringList &words)
{
    for (const RecipeDiagnosticFinding &finding : warnings.findings) {
        if (lowerTextContainsAny(findingText(finding), words))
            return true;
    }
    return false;
}

bool adviceItemMentionsAny(const RecipeImprovementItem &item, const QStringList &words)
{
    return lowerTextContainsAny(item.suggestion + QLatin1Char(' ') + item.candidateName, words);
}

namespace RecipeImprovementAdvisor {

// An item takes at most one branch, so their order decides: oil drop first, then protein items,
// then hardness, then egg and water. Survivors keep their order.
void applyStructureReleaseGuard(QList<RecipeImprovementItem> &items, const RecipeWarningList &warnings)
{
    const bool hard = warningListMentionsAny(warnings, hardStructureWords());
    const bool egg = warningListMentionsAny(warnings, eggSignalWords());
    const bool water = warningListMentionsAny(warnings, waterRetentionWords());
    const bool oil = warningListMentionsAny(warnings, oilLoadWords());
    if (!hard && !egg && !water && !oil)
        return;

    static const QStringList oilWords = words({"oil", "fat"});
    QStringList proteinRisky;
    if (hard)
        proteinRisky = strongStructureBuilders();
    // With both hard and egg set, the eight builders already include four of the egg entries, so
    // just "egg product" is added. With the oil signal alone the list stays empty and protein
    // items pass unchanged.
    if (egg || water) {
        for (const QString &w : eggBasedIngredients()) {
            if (!proteinRisky.contains(w))
                proteinRisky.append(w);
        }
    }

    QList<RecipeImprovementItem> kept;
    kept.reserve(items.size());
    for (RecipeImprovementItem item : std::as_const(items)) {
        const bool adds = addsIngredient(item);
        // Category 3 is exempt, so a protein source naming oil or fat survives. Outside it, the
        // low-oil rule is dropped by its key, whatever its action or wording.
        if (oil && item.category != 3
            && (item.ruleKey == QLatin1String("improve.low_oil") || (adds && adviceItemMentionsAny(item, oilWords))))
            continue;
        if (item.category == 3 && adds) {
            if (!proteinRisky.isEmpty() && adviceItemMentionsAny(item, proteinRisky))
                guardProteinItem(item, proteinRisky);
        } else if (hard && adds && (item.category == 0 || item.category == 1)
                   && adviceItemMentionsAny(item, strongStructureBuilders())) {
            // Tested before the egg branch, so an egg albumin addition in category 0 gets this
            // text when both signals are set. Categories other than 0 and 1 are not caught here.
            item.suggestion =
                Text::tr("Test breakdown time first. If breakdown is too fast, add a small amount of neutral "
                         "structure ingredient rather than strong binders.");
            item.tradeOff = Text::tr("Adding strong binders can slow release and increase hardness.");
            clearCandidateNaming(item, strongStructureBuilders());
            makeReviewOnly(item);
        } else if ((egg || water) && adds && item.category != 3
                   && adviceItemMentionsAny(item, eggBasedIngredients())) {
            item.suggestion =
                Text::tr("Avoid adding more egg-based ingredients; test the finished bait texture and adjust "
                         "other components instead.");
            item.tradeOff =
                Text::tr("Adding more egg-based ingredients can increase density, rubbery texture, and water "
                         "retention.");
            clearCandidateNaming(item, eggBasedIngredients());
            makeReviewOnly(item);
        }
        kept.append(item);
    }
    items = kept;
}

void addWarningListAdvice(QList<RecipeImprovementItem> &items, const RecipeWarningList &warnings)
{
    // In the suggestions panel the two level 2 rows tie on priority; if the goal ranks them
    // equally, drying (0.65) comes before egg (0.55), since confidence is compared before rule
    // order.
    static const WarningItemRule rules[] = {
        {"improve.broken_lines", "data.broken_lines", {"broken ingredient", "broken line"},
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Fix broken ingredient lines"), "High", 0, 8, 1.0, 5,
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor",
                           "Review the ingredient table and replace or remove broken lines."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Broken ingredient references can make analysis, costing, "
                                                       "and production quantities unreliable."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor",
                           "No formulation trade-off; this should be fixed before production."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor",
                           "This recipe contains ingredient lines that no longer match the catalog."),
         nullptr},
        {"improve.inventory_stale", "inventory.stale", {"inventory"},
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Review inventory changes"), "Medium", 1, 6, 1.0, 15,
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Check updated inventory costs and quantities, then accept "
                                                       "inventory changes if they are correct."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Outdated inventory snapshots can make recipe cost and "
                                                       "production availability inaccurate."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor",
                           "Accepting inventory changes updates the recipe baseline for future comparisons."),
         nullptr, nullptr},
        {"improve.egg_high", "", {"high egg content", "egg content", "rubbery"},
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Review egg level"), "Low", 2, 0, 0.55, 120,
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Test the finished bait texture before changing egg level."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Higher egg content can improve binding but may make the "
                                                       "bait denser or more rubbery."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Reducing egg may improve texture and leakage, but can "
                                                       "reduce binding and durability."),
         nullptr, nullptr},
        {"improve.water_retention", "",
         {"internal water retention", "water retention", "low drying loss", "retains too much water",
          "drying efficiency"},
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Review drying profile"), "Low", 2, 0, 0.65, 125,
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Increase drying time or adjust the drying profile if you "
                                                       "need a harder finished bait."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Water-retentive recipes may stay softer and may need longer "
                                                       "drying for the same final firmness."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "Longer drying can reduce leakage and make the bait harder."),
         QT_TRANSLATE_NOOP("RecipeImprovementAdvisor",
                           "Predicted drying loss is lower than typical for this drying profile."),
         "drying_loss"},
    };
    for (const WarningItemRule &rule : rules) {
        const QString ruleKey = QString::fromLatin1(rule.ruleKey);
        // Checks the list as it stands now, so an item already holding this rule key, from the
        // caller or an earlier call, is not doubled.
        const bool present = std::any_of(items.cbegin(), items.cend(),
                                         [&ruleKey](const RecipeImprovementItem &i) { return i.ruleKey == ruleKey; });
        if (present)
            continue;
        QStringList ruleWords;
        for (const char *w : rule.words)
            ruleWords.append(QString::fromLatin1(w));
        const RecipeDiagnosticFinding *finding =
            findWarningFinding(warnings, QString::fromLatin1(rule.findingKey), ruleWords);
        if (!finding)
            continue;
        RecipeImprovementItem item;
        item.ruleKey = ruleKey;
        item.mergeKey = finding->key;
        item.title = Text::tr(rule.title);
        item.priorityText = QString::fromLatin1(rule.priorityText);
        item.priorityLevel = rule.priorityLevel;
        item.category = rule.category;
        item.confidence = rule.confidence;
        item.ruleOrder = rule.ruleOrder;
        // Action 5 with amounts left at their defaults makes a review item, which the guard does
        // not treat as an addition.
        item.ingredientAction = 5;
        item.suggestion = Text::tr(rule.suggestion);
        item.reason = Text::tr(rule.reason);
        item.tradeOff = Text::tr(rule.tradeOff);
        if (rule.detail)
            item.detail = Text::tr(rule.detail);
        if (rule.targetMetric)
            item.targetMetric = QString::fromLatin1(rule.targetMetric);
        items.append(item);
    }
}

} // namespace RecipeImprovementAdvisor
