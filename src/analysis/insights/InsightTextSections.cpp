/*
 * Sorts free-text analysis notes into the section lists of an insight and keeps those lists short
 * and free of repeats. The filing step orders the shares, asks the router for a target list per
 * note, then removes repeats and only afterwards truncates. The influence lines are appended in a
 * separate call that applies no section limit, so lines added after filing come on top of it.
 * Apart from the shared memo of routing decisions, the code works on the insight or list passed
 * in.
 */
#include "analysis/insights/InsightTextSections.h"

#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/FunctionalInfluenceShares.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "core/SharedMemo.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr qsizetype kSectionLimit = 12;
constexpr int kInfluenceLines = 5;

// The match is a case-sensitive substring test, so callers pass lower-cased text and lower-case
// words.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// The stable sort leaves equal shares in their incoming order.
void sortSharesLargestFirst(QList<InsightShare> &shares)
{
    std::stable_sort(shares.begin(), shares.end(),
                     [](const InsightShare &a, const InsightShare &b) { return a.second > b.second; });
}

} // namespace

namespace RecipeInsightsService {

void removeDuplicateTexts(QStringList &texts)
{
    // A section holds a dozen texts or so, mostly without repeats: the kept
    // ones are scanned in place, and a list without repeats is not copied.
    constexpr qsizetype kScanLimit = 48;
    // The in-place scan compares each text with all kept ones, so its cost grows with the square
    // of the length; longer lists use a hash set instead.
    if (texts.size() > kScanLimit) {
        QSet<QString> seen;
        QStringList kept;
        kept.reserve(texts.size());
        for (const QString &text : std::as_const(texts)) {
            if (seen.contains(text))
                continue;
            seen.insert(text);
            kept.append(text);
        }
        texts = kept;
        return;
    }
    qsizetype kept = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        bool repeated = false;
        for (qsizetype j = 0; j < kept && !repeated; ++j)
            repeated = texts.at(j) == text;
        if (repeated)
            continue;
        // Kept texts move down over the gaps: for A, B, A, C the second A is skipped, C moves from
        // index 3 to 2 and the list shrinks to three.
        if (kept != i)
            texts[kept] = texts.at(i);
        ++kept;
    }
    if (kept != texts.size())
        texts.resize(kept);
}

void truncateTexts(QStringList &texts, qsizetype n)
{
    // Without the size test, resizing a shorter list would pad it with empty strings.
    if (texts.size() > n)
        texts.resize(n);
}

QStringList *routeAnalysisNote(RecipeCompositionInsight &insight, const QString &note)
{
    enum class Section { None, Behaviour, Attraction, Nutrition, Structure };
    // The same few dozen note texts are routed in every analysis: the word
    // tests are remembered by text for every thread.
    static SharedMemo<Section> memo;
    // The memo holds the section and not a list pointer, because the lists belong to one insight.
    // The first matching group wins: "Soluble protein" goes to attraction, since "soluble" is
    // tested before "protein".
    const Section section = memo.get(note, [&] {
        const QString lower = note.toLower();
        if (containsAny(lower, {"breakdown", "release profile", "rolling", "season", "bait style", "diffusion"}))
            return Section::Behaviour;
        if (containsAny(lower, {"attraction", "trigger", "yeast", "hydrolysate", "soluble", "amino"}))
            return Section::Attraction;
        if (containsAny(lower, {"protein", "digestibility", "energy", "oil", "feeding"}))
            return Section::Nutrition;
        if (containsAny(lower, {"binder", "dough", "egg", "firmness", "structure", "rolling"}))
            return Section::Structure;
        return Section::None;
    });
    switch (section) {
    case Section::Behaviour:
        return &insight.behaviourInsights;
    case Section::Attraction:
        return &insight.attractionDetails;
    case Section::Nutrition:
        return &insight.nutritionDetails;
    case Section::Structure:
        return &insight.structureDetails;
    case Section::None:
        break;
    }
    // The filing step drops a note that gets a null target.
    return nullptr;
}

void fileAnalysisNotes(RecipeCompositionInsight &insight, QStringList notes)
{
    sortSharesLargestFirst(insight.ingredientShares);

    // std::unique removes only neighbouring repeats, so the notes must be sorted first; they are
    // therefore also appended in sorted order.
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    for (const QString &note : std::as_const(notes)) {
        if (QStringList *section = routeAnalysisNote(insight, note))
            section->append(note);
    }

    // The lists may already hold texts before the notes arrive, so repeats are looked for again.
    // Doing it before the cut keeps a repeat from using up a place: 13 texts with one repeat all
    // survive as 12.
    for (QStringList *list : {&insight.behaviourInsights, &insight.attractionDetails, &insight.nutritionDetails,
                              &insight.structureDetails, &insight.warnings, &insight.formulationSuggestions,
                              &insight.optimizationSuggestions, &insight.ingredientConflicts})
        removeDuplicateTexts(*list);
    for (QStringList *section : {&insight.behaviourInsights, &insight.attractionDetails, &insight.nutritionDetails,
                                 &insight.structureDetails})
        truncateTexts(*section, kSectionLimit);
}

void addInfluenceLines(RecipeCompositionInsight &insight, const InsightConfig &config, const QString &recipeName)
{
    // Shares of the whole influence: the raw values are capped one by one and added up to 124 %.
    QList<InsightShare> shares = functionalInfluenceShares(insight.ingredientShares);
    sortSharesLargestFirst(shares);
    int added = 0;
    for (const InsightShare &share : std::as_const(shares)) {
        if (added >= kInfluenceLines)
            break;
        // Exactly 3.0 passes and 2.9 does not; a skipped share does not count towards the five
        // lines.
        if (share.second < 3.0)
            continue;
        const Ingredient *ingredient = resolveCatalogIdentity(config, QString(), share.first, recipeName);
        QString name = ingredient ? ingredient->name.trimmed() : QString();
        // An unresolved or unnamed ingredient is shown by its share key, so "krill_meal" reads
        // "krill meal".
        if (name.isEmpty()) {
            name = share.first;
            name.replace(QLatin1Char('_'), QLatin1Char(' '));
        }
        // Both values go into one arg() call, so a "%2" inside an ingredient name is not taken for
        // a placeholder.
        insight.structureDetails.append(RecipeInsightsText::tr("%1 drives %2% of recipe functional influence")
                                            .arg(name, QString::number(share.second, 'f', 1)));
        ++added;
    }
}

} // namespace RecipeInsightsService
