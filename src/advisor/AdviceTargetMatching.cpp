/*
 * Turns requests for ingredients into concrete suggestions, and ties finished advice to recipe
 * warnings. `matchAdviceTargets` normalises recipe lines and stock rows once, skips a request the
 * recipe already covers, then searches the stock and, when no stocked row matches, the catalog
 * index. What it finds goes through `appendAdviceTarget`, whose `seenKeys` set is shared within
 * one search so that an ingredient is offered once. `linkAdviceToWarnings` is a separate pass over
 * items that already have their `ruleKey`; it takes merge key, order and sometimes the priority
 * from a matching warning.
 */
#include "advisor/AdviceTargetMatching.h"

#include "advisor/AdviceCatalogIndex.h"
#include "advisor/AdvisorLog.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"

#include <algorithm>

namespace {

/** True when `text` is lower-case ASCII letters and digits in single-spaced words: its own normal form. */
bool isNormalizedAscii(QLatin1StringView text)
{
    // Starting from a blank lets one test refuse both a leading and a double blank, and makes the
    // final check fail for empty text. "soy oil" passes; " oil", "oil " and "Oil" do not.
    char previous = ' ';
    for (const char c : text) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!word && (c != ' ' || previous == ' '))
            return false;
        previous = c;
    }
    return previous != ' ';
}

} // namespace

bool containsAnyNormalizedKeyword(const QString &normalizedText, std::initializer_list<const char *> keywords)
{
    // The tables' keywords are nearly all in their normal form already; those
    // are searched as they are, without building a text per call.
    for (const char *keyword : keywords) {
        const QLatin1StringView literal(keyword);
        if (isNormalizedAscii(literal)) {
            // A substring search, not a word search: "oil" is also found in "foil". The comparison
            // is case-sensitive, so the caller has to pass normalised text.
            if (normalizedText.contains(literal))
                return true;
            continue;
        }
        const QString normalized = normalizeMatchText(QString::fromUtf8(keyword));
        // A keyword that normalises to nothing is skipped, because every text contains the empty
        // string.
        if (!normalized.isEmpty() && normalizedText.contains(normalized))
            return true;
    }
    return false;
}

QList<NormalizedRecipeLine> normalizedRecipeLines(const Recipe &recipe)
{
    QList<NormalizedRecipeLine> lines;
    lines.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items)
        lines.append({normalizeMatchText(line.name), normalizeMatchText(line.ingredientId), line.gramsPerKg});
    return lines;
}

double recipeAmountForKeywords(const QList<NormalizedRecipeLine> &lines, const QStringList &normalizedKeywords)
{
    if (normalizedKeywords.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (const NormalizedRecipeLine &line : lines) {
        if (matchesNormalizedKeywords(line.name, line.id, normalizedKeywords))
            sum += std::max(line.grams, 0.0);
    }
    return sum;
}

double recipeAmountForKeywords(const Recipe &recipe, const AdviceTargetRequest &request)
{
    const QStringList keywords = normalizeKeywordList(request.keywords);
    if (keywords.isEmpty())
        return 0.0;
    return recipeAmountForKeywords(normalizedRecipeLines(recipe), keywords);
}

bool appendAdviceTarget(QSet<QString> &seenKeys, QList<AdviceTarget> &targets, const QString &name,
                        const QString &id, const QString &doseText, double recipeAmount, double score,
                        bool fromInventory, bool fromCatalog, double stockQuantity, const QString &sourceTag)
{
    const QString displayName = name.trimmed();
    if (displayName.isEmpty())
        return false;
    const QString trimmedId = id.trimmed();
    // The id decides when there is one: rows with the same id but different names are one
    // ingredient, while equal names with different ids stay apart.
    const QString key = trimmedId.isEmpty() ? normalizeMatchKey(displayName) : normalizeMatchKey(trimmedId);
    if (key.isEmpty() || seenKeys.contains(key))
        return false;
    AdviceTarget target;
    target.displayName = displayName;
    target.key = key;
    target.doseText = doseText;
    target.lineAmount = 0.0;
    target.recipeAmount = recipeAmount;
    target.stockQuantity = stockQuantity;
    target.score = score;
    target.fromInventory = fromInventory;
    target.fromCatalog = fromCatalog;
    target.sourceTag = sourceTag;
    targets.append(target);
    // Recorded only together with the append; a refused target leaves both containers as they
    // were.
    seenKeys.insert(key);
    return true;
}

namespace RecipeImprovementAdvisor {

QList<AdviceTarget> matchAdviceTargets(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                       const InsightConfig &config, const QList<AdviceTargetRequest> &requests,
                                       const QStringList &preferredKeywords)
{
    QList<AdviceTarget> targets;
    QSet<QString> seenKeys;
    const QStringList preferred = normalizeKeywordList(preferredKeywords);
    // Normalised once, when first needed: every request scans the same rows and
    // lines, and normalising them per request was most of the advice's time.
    // The catalog's rows are looked up in its index, kept per catalog revision.
    const QList<NormalizedRecipeLine> lines = normalizedRecipeLines(recipe);
    QList<std::pair<QString, QString>> inventoryKeys;
    AdviceCatalogIndex::Ptr catalogIndex;
    for (int i = 0; i < requests.size(); ++i) {
        const AdviceTargetRequest &request = requests.at(i);
        const QStringList keywords = normalizeKeywordList(request.keywords);
        const double recipeAmount = recipeAmountForKeywords(lines, keywords);
        // Reaching the limit is enough: with 20, matching lines of 12 and 8 g/kg skip the request,
        // 19.9 g/kg do not. A limit of 0 skips it even when nothing matches.
        if (recipeAmount >= request.skipAtRecipeAmount)
            continue;
        if (keywords.isEmpty())
            continue;
        // The first request starts at 1000, the fourth at 970. The bonuses below are larger than
        // one step, so a stock match of the fourth request (1170 and more) outscores a plain
        // catalog match of the first (1100); the list itself stays in request order.
        const double base = 1000.0 - 10.0 * i;

        const InventoryIngredientRow *bestRow = nullptr;
        double bestRowScore = 0.0;
        if (inventoryKeys.isEmpty() && !inventoryRows.isEmpty()) {
            inventoryKeys.reserve(inventoryRows.size());
            // Rows without stock are included, since `inventoryKeys` is read with the index of
            // `inventoryRows`; leaving one out would pair later rows with the wrong name and id.
            for (const InventoryIngredientRow &row : inventoryRows)
                inventoryKeys.append({normalizeMatchText(row.name), normalizeMatchText(row.id.trimmed())});
        }
        for (qsizetype r = 0; r < inventoryRows.size(); ++r) {
            const InventoryIngredientRow &row = inventoryRows.at(r);
            // The negated form refuses NaN along with zero and negative stock.
            if (!(row.quantity > 0.0))
                continue;
            const QString &name = inventoryKeys.at(r).first;
            const QString &id = inventoryKeys.at(r).second;
            if (!matchesNormalizedKeywords(name, id, keywords))
                continue;
            // The cap holds the stock term below the 25 points of a preferred match. In the first
            // request, 50000 in stock scores 1209.999, while a preferred row with 100 in stock
            // scores 1225.1.
            double score = std::min(row.quantity, 9999.0) * 0.001 + base + 200.0;
            if (!preferred.isEmpty() && matchesNormalizedKeywords(name, id, preferred))
                score += 25.0;
            // Only a strictly higher score replaces, so the earlier row wins a tie.
            if (!bestRow || score > bestRowScore) {
                bestRow = &row;
                bestRowScore = score;
            }
        }
        if (bestRow) {
            // A refused duplicate still finishes the request: stock was found for it.
            appendAdviceTarget(seenKeys, targets, bestRow->name, bestRow->id.trimmed(), request.doseText, recipeAmount,
                               bestRowScore, true, false, bestRow->quantity, QStringLiteral("inventory_match"));
            continue;
        }
        if (!config.catalog)
            continue;
        if (!catalogIndex)
            catalogIndex = AdviceCatalogIndex::of(config);
        const int best = catalogIndex->bestRowMatching(keywords, preferred, *config.catalog);
        if (best < 0)
            continue;
        const Ingredient &ingredient = config.catalog->at(best);
        double score = (ingredient.userAdded ? 1.0 : 0.0) + base + 100.0;
        if (!preferred.isEmpty()
            && matchesNormalizedKeywords(catalogIndex->matchName(best), catalogIndex->matchId(best), preferred))
            score += 25.0;
        // There is no second choice: if this ingredient was already offered for an earlier
        // request, the append is refused and the request yields nothing. In the first request the
        // score is at most 1126 (preferred and user-added), below the 1200 a stock match starts
        // from.
        appendAdviceTarget(seenKeys, targets, ingredient.name, ingredient.id, request.doseText, recipeAmount, score,
                           false, true, 0.0, QStringLiteral("catalog_match"));
    }
    return targets;
}

void logAdviceTargets(const QString &rule, const Recipe &recipe, const QList<AdviceTarget> &targets, bool fallback,
                      const QString &reason, bool inventoryAvailable, bool catalogAvailable)
{
    if (!lcAdvisor().isDebugEnabled())
        return;
    QStringList names;
    QStringList tags;
    for (const AdviceTarget &target : targets) {
        names.append(target.displayName);
        tags.append(target.sourceTag);
    }
    qCDebug(lcAdvisor).noquote().nospace() << "[RECIPE_ADVICE_TARGETS]" << " rule=" << rule << " recipe=" << recipe.name
                                 << " selected=" << names.join(QLatin1String(" | ")) << " fallback="
                                 << (fallback ? "yes" : "no") << " reason=" << reason << " candidateReason="
                                 << tags.join(QLatin1String(" | ")) << " inventoryAvailable="
                                 << (inventoryAvailable ? 1 : 0) << " catalogAvailable=" << (catalogAvailable ? 1 : 0);
}

namespace {

struct WarningLink
{
    const char *ruleKey;
    const char *exactKey;
    std::initializer_list<const char *> words;
};

int priorityClass(int value)
{
    // Values outside 0 to 2 fall into the last class, so -1 or 7 never outranks a known level.
    return (value >= 0 && value <= 2) ? value : 3;
}

} // namespace

void linkAdviceToWarnings(QList<RecipeImprovementItem> &items, const RecipeWarningList &warnings)
{
    // The braces initialise `words` directly, which keeps the arrays behind it alive as long as
    // this static table; a `WarningLink` filled from a temporary list would point at a dead array.
    // Words have to be lower case, like the texts they are searched in.
    static const WarningLink links[] = {
        {"improve.high_oil", nullptr, {"high oil", "cold water", "oil load"}},
        {"improve.too_hard", nullptr, {"very hard", "rigid", "signal release may take longer"}},
        {"improve.low_binding", nullptr, {"binding", "soften quickly"}},
        {"improve.low_solubility", nullptr, {"leakage", "solub"}},
        {"improve.high_solubility", nullptr, {"breakdown", "solub"}},
        {"improve.amino_limit", "amino.coverage.low", {"amino"}},
        {"improve.low_protein", nullptr, {"protein"}},
        {"improve.shelf_support", nullptr, {"shelf", "preserv", "moisture"}},
    };
    QStringList findingTexts;
    findingTexts.reserve(warnings.findings.size());
    for (const RecipeDiagnosticFinding &finding : warnings.findings)
        findingTexts.append(
            (finding.key + QLatin1Char(' ') + finding.title + QLatin1Char(' ') + finding.text).toLower());

    for (RecipeImprovementItem &item : items) {
        if (!item.mergeKey.isEmpty())
            continue;
        const WarningLink *link = nullptr;
        for (const WarningLink &candidate : links) {
            if (item.ruleKey == QLatin1String(candidate.ruleKey)) {
                link = &candidate;
                break;
            }
        }
        if (!link)
            continue;
        int match = -1;
        if (link->exactKey) {
            // The exact key is tried on the whole list before any word: "amino.coverage.low" in
            // fourth place wins over a first finding that merely mentions "amino".
            for (int i = 0; i < warnings.findings.size() && match < 0; ++i) {
                if (warnings.findings.at(i).key == QLatin1String(link->exactKey))
                    match = i;
            }
        }
        // Findings form the outer loop, so their order decides and not the order of the words: a
        // first finding with "oil load" beats a second one with "high oil".
        for (int i = 0; i < findingTexts.size() && match < 0; ++i) {
            for (const char *word : link->words) {
                if (findingTexts.at(i).contains(QLatin1String(word))) {
                    match = i;
                    break;
                }
            }
        }
        if (match < 0)
            continue;
        const RecipeDiagnosticFinding &finding = warnings.findings.at(match);
        item.mergeKey = finding.key;
        item.ruleOrder = finding.order + 200;
        // The level only moves to a smaller class: severity 0 replaces level 2, severity 2 leaves
        // level 1 alone, and severity 5 counts as 3 and replaces nothing.
        if (priorityClass(finding.severity) < priorityClass(item.priorityLevel))
            item.priorityLevel = finding.severity;
    }
}

} // namespace RecipeImprovementAdvisor
