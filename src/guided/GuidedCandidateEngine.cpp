/*
 * Ranks catalog ingredients for a guided context and groups the ranked list into shelves.
 * computeCandidates scores each ingredient through scoreWithRules, removes the excluded ones and
 * sorts the rest; only then does it fill shelves, which refer to candidates by their position in
 * that sorted list. Shelves are ordered by weight before near-duplicates are dropped, so the
 * heavier one survives. buildCandidates adds a memory of one result, while the static functions
 * leave that memory alone. The last functions turn reason keys and shelf titles into display text.
 */
#include "guided/GuidedCandidateEngine.h"

#include "catalog/EffectiveAnalyticalIdentity.h"
#include "core/GuidedReasonText.h"

#include <algorithm>

// The order counts beyond lookup: scoring walks this list when it adds tag reasons, and a reason
// list holds only five, so earlier tags are more likely to be shown.
const QStringList &guidedCandidateTagVocabulary()
{
    static const QStringList vocabulary{
        QStringLiteral("SOLUBLE"),     QStringLiteral("HYDROLYSED"),    QStringLiteral("NATURAL_ATTRACTOR"),
        QStringLiteral("AMINO_RICH"),  QStringLiteral("YEAST"),         QStringLiteral("COLD_WATER"),
        QStringLiteral("MARINE_SOURCE"), QStringLiteral("BINDER"),      QStringLiteral("HIGH_ENERGY"),
        QStringLiteral("HIGH_PROTEIN"), QStringLiteral("BUOYANT"),      QStringLiteral("PRESERVATIVE")};
    return vocabulary;
}

// When the list is full, later keys are dropped rather than replacing earlier ones, so the order
// of calls in scoreWithRules is the priority of the reasons.
void appendGuidedReasonKey(QStringList &keys, const QString &key)
{
    if (key.isEmpty() || keys.contains(key) || keys.size() >= 5)
        return;
    keys << key;
}

int guidedCountSetMatches(const QSet<QString> &set, const QSet<QString> &ruleSet)
{
    if (set.isEmpty() || ruleSet.isEmpty())
        return 0;
    int count = 0;
    for (const QString &entry : ruleSet) {
        if (set.contains(entry))
            ++count;
    }
    return count;
}

bool guidedSetsIntersect(const QSet<QString> &matchedTags, const QSet<QString> &shelfTags)
{
    for (const QString &tag : shelfTags) {
        if (matchedTags.contains(tag))
            return true;
    }
    return false;
}

// The final comparison by id makes the order independent of the catalog's order for distinct ids,
// which std::sort alone would not guarantee on ties. With equal scores of 30, a base score of 20
// goes before one of 18.
bool guidedCandidateLess(const GuidedCandidate &a, const GuidedCandidate &b)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (a.baseScore != b.baseScore)
        return a.baseScore > b.baseScore;
    if (a.available != b.available)
        return a.available;
    return a.ingredientId < b.ingredientId;
}

bool guidedShelfLess(const GuidedCandidateShelf &a, const GuidedCandidateShelf &b,
                     const QList<GuidedShelfDefinition> &definitions)
{
    auto weight = [&definitions](const QString &id) {
        // A shelf without a definition weighs 0. If an id is defined more than once, the last
        // definition counts.
        int found = 0;
        for (const GuidedShelfDefinition &definition : definitions) {
            if (definition.id == id)
                found = definition.orderWeight;
        }
        return found;
    };
    const int wa = weight(a.shelfId);
    const int wb = weight(b.shelfId);
    if (wa != wb)
        return wa > wb;
    return a.shelfId < b.shelfId;
}

QList<GuidedCandidateShelf> guidedDropNearDuplicateShelves(const QList<GuidedCandidateShelf> &ordered)
{
    QList<GuidedCandidateShelf> accepted;
    for (const GuidedCandidateShelf &shelf : ordered) {
        const QSet<int> a(shelf.candidatePositions.begin(), shelf.candidatePositions.end());
        bool duplicate = false;
        // Comparison is with kept shelves only, so a dropped shelf cannot cause another to be
        // dropped.
        for (const GuidedCandidateShelf &kept : std::as_const(accepted)) {
            const QSet<int> b(kept.candidatePositions.begin(), kept.candidatePositions.end());
            const int any = int((a | b).size());
            // Six shared positions out of seven in the union give 600 / 7 = 85, a duplicate; five
            // out of six give 83 and stay. The check for `any` avoids dividing by zero when both
            // shelves are empty.
            if (any > 0 && 100 * int((a & b).size()) / any >= 85) {
                duplicate = true;
                break;
            }
        }
        if (!duplicate)
            accepted << shelf;
    }
    return accepted;
}

GuidedCandidateEngine &GuidedCandidateEngine::instance()
{
    static GuidedCandidateEngine engine;
    return engine;
}

GuidedCandidateResult GuidedCandidateEngine::buildCandidates(const GuidedBuilderContext &context,
                                                             const IngredientCatalog &catalog,
                                                             const QSet<QString> &inStockIds, const QDateTime &now)
{
    const QByteArray fingerprint = context.fingerprint();
    // Only the fingerprint is compared, not the catalog, stock or time passed in. A context whose
    // inventorySignature was not refreshed would get the earlier result.
    if (m_hasLast && m_lastFingerprint == fingerprint) {
        m_last.fromCache = true;
        return m_last;
    }
    GuidedCandidateResult result = computeCandidates(context, catalog, inStockIds, now);
    result.contextFingerprint = fingerprint;
    result.fromCache = false;
    m_lastFingerprint = fingerprint;
    m_last = result;
    m_hasLast = true;
    return result;
}

GuidedCandidate GuidedCandidateEngine::scoreIngredient(int catalogIndex, const Ingredient &ingredient,
                                                       const GuidedBuilderContext &context,
                                                       const QSet<QString> &inStockIds,
                                                       const IngredientCatalog &catalog, const QDateTime &now)
{
    // Builds the rule table for this one call; a loop over many ingredients should share one
    // table, as computeCandidates does.
    return scoreWithRules(catalogIndex, ingredient, context, inStockIds, catalog, now, guidedBuiltinContextRules());
}

// Adds up capped partial scores: base from categories and tags, context from rules and style, then
// inventory, favourite and recency points, minus penalties. An early return leaves the status at
// its default, Excluded, with identity, categories and user flags filled in but all scores at
// zero.
GuidedCandidate GuidedCandidateEngine::scoreWithRules(int catalogIndex, const Ingredient &ingredient,
                                                      const GuidedBuilderContext &context,
                                                      const QSet<QString> &inStockIds,
                                                      const IngredientCatalog &catalog, const QDateTime &now,
                                                      const QList<GuidedContextRule> &rules)
{
    QString primary;
    QString secondary;
    QSet<QString> tags;
    // Scoring and shelves below work with these resolved categories and tags, not with the
    // ingredient's own fields.
    resolveEffectiveIngredientFields(ingredient, &catalog, &primary, &secondary, &tags, nullptr);
    GuidedCandidate c;
    c.ingredientId = ingredient.id;
    c.catalogIndex = catalogIndex;
    c.primaryCategory = primary;
    c.secondaryCategory = secondary;
    c.favourite = ingredient.isFavourite();
    c.usedRecently = ingredient.usedRecently(now);
    c.available = ingredient.isInMyIngredients() || inStockIds.contains(ingredient.id);
    if (ingredient.isHidden() || ingredient.name.trimmed().isEmpty() || ingredient.id.trimmed().isEmpty())
        return c;
    // Ownership is a hard filter only in this scope; in the others a missing ingredient merely
    // goes without inventory points.
    if (context.catalogScope == GuidedCatalogScope::OwnedOnly && !c.available)
        return c;
    c.status = GuidedCandidateStatus::Eligible;

    if (!primary.isEmpty())
        c.baseScore += 8;
    if (!secondary.isEmpty()) {
        c.baseScore += 12;
        appendGuidedReasonKey(c.reasonKeys, QStringLiteral("guided.reason.secondary_") + secondary.toLower());
    }
    // matchedTags receives vocabulary tags only, and shelves match against it, so a shelf tag
    // outside the vocabulary never matches. Context rules look at the full `tags` instead.
    for (const QString &tag : guidedCandidateTagVocabulary()) {
        if (!tags.contains(tag))
            continue;
        c.matchedTags.insert(tag);
        c.baseScore += 3;
        appendGuidedReasonKey(c.reasonKeys, QStringLiteral("guided.reason.tag_") + tag.toLower());
    }
    // Both categories and six tags give 8 + 12 + 18 = 38; a seventh tag would make 41 and is cut
    // to 40.
    c.baseScore = std::min(c.baseScore, 40);

    int bonus = 0;
    int penalty = 0;
    bool strongPenalty = false;
    for (const GuidedContextRule &rule : rules) {
        // A rule without a predicate is skipped, whereas a shelf definition without one applies to
        // every context.
        if (!rule.predicate || !rule.predicate(context))
            continue;
        // A rule pays its bonus once, however many of its tags match. The same rule may also
        // penalise the ingredient below.
        if (rule.boostedSecondaryCategories.contains(secondary) || guidedCountSetMatches(tags, rule.boostedTags) > 0) {
            bonus += rule.bonus;
            appendGuidedReasonKey(c.reasonKeys, rule.reasonKey);
        }
        if (rule.penalizedSecondaryCategories.contains(secondary) || guidedCountSetMatches(tags, rule.penalizedTags) > 0) {
            penalty += rule.penalty;
            // Strength belongs to a single rule: two penalties of 6 add up to 12 but do not count
            // as strong.
            if (rule.penalty >= 10)
                strongPenalty = true;
        }
    }
    if (context.styleId.contains(QLatin1String("marine")) && primary == QLatin1String("MARINE")) {
        bonus += 8;
        appendGuidedReasonKey(c.reasonKeys, QStringLiteral("guided.reason.marine_style"));
    }
    if (context.styleId.contains(QLatin1String("milk")) && primary == QLatin1String("MILK"))
        bonus += 8;
    // These 6 points come on top of the 3 the tag already earned. Its reason key is the one the
    // tag loop builds, so it is not listed twice.
    if (context.proteinFocus && tags.contains(QStringLiteral("HIGH_PROTEIN"))) {
        bonus += 6;
        appendGuidedReasonKey(c.reasonKeys, QStringLiteral("guided.reason.tag_high_protein"));
    }
    c.contextScore = std::min(bonus, 20);
    c.penaltyScore = std::min(penalty, 20);
    // The capped values are compared. A bonus of 8 against one penalty of 12 discourages, but 25
    // against 30 become 20 and 20 and do not. Discouraged candidates stay in the results; only
    // Excluded ones are removed.
    if (strongPenalty && c.contextScore < c.penaltyScore)
        c.status = GuidedCandidateStatus::Discouraged;

    if (c.available && context.catalogScope != GuidedCatalogScope::FullCatalog) {
        // Under OwnedOnly everything that got this far is available, so the 6 points go to all
        // alike; under PreferOwned the 12 points lift owned ingredients above others.
        c.inventoryScore = context.catalogScope == GuidedCatalogScope::PreferOwned ? 12 : 6;
        appendGuidedReasonKey(c.reasonKeys, QStringLiteral("guided.reason.inventory_available"));
    }
    if (c.favourite) {
        c.favouriteScore = 5;
        // The 5 points are given regardless, but the reason needs some merit of its own: a primary
        // category alone gives 8 and stays silent, a secondary category gives 12 and passes.
        if (c.status == GuidedCandidateStatus::Eligible && c.contextScore + c.baseScore > 11)
            appendGuidedReasonKey(c.reasonKeys, QStringLiteral("guided.reason.favourite"));
    }
    if (c.usedRecently)
        c.recencyScore = 3;
    // Penalties cannot push the score below zero. The caps limit it to 40 + 20 + 12 + 5 + 3 = 80.
    c.score = std::max(0, c.baseScore + c.contextScore + c.inventoryScore + c.favouriteScore + c.recencyScore
                              - c.penaltyScore);
    if (c.reasonKeys.size() > 5)
        c.reasonKeys.resize(5);
    return c;
}

GuidedCandidateResult GuidedCandidateEngine::computeCandidates(const GuidedBuilderContext &context,
                                                               const IngredientCatalog &catalog,
                                                               const QSet<QString> &inStockIds, const QDateTime &now)
{
    GuidedCandidateResult result;
    // The rule table once per computation, not per ingredient.
    const QList<GuidedContextRule> rules = guidedBuiltinContextRules();
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        GuidedCandidate c = scoreWithRules(int(i), catalog.at(i), context, inStockIds, catalog, now, rules);
        if (c.status != GuidedCandidateStatus::Excluded)
            result.candidates.append(std::move(c));
    }
    // Must precede the shelves: they store positions in this list, and reordering it afterwards
    // would make them point at other candidates.
    std::sort(result.candidates.begin(), result.candidates.end(), guidedCandidateLess);

    const QList<GuidedShelfDefinition> definitions = guidedBuiltinShelfDefinitions();
    QList<GuidedCandidateShelf> kept;
    for (const GuidedShelfDefinition &definition : definitions) {
        if (definition.predicate && !definition.predicate(context))
            continue;
        GuidedCandidateShelf shelf{definition.id, definition.title, definition.descriptionKeys, {}};
        const bool supportShelf = definition.id == GuidedShelfIds::ColdWaterSupport
                                  || definition.id == GuidedShelfIds::NaturalAttractors;
        // Walking in rank order and stopping at maxItems gives each shelf its best matches, best
        // first. One candidate may appear on several shelves.
        for (qsizetype p = 0; p < result.candidates.size() && shelf.candidatePositions.size() < definition.maxItems;
             ++p) {
            const GuidedCandidate &c = result.candidates[p];
            // One matching criterion is enough, and an empty criterion matches nothing.
            bool accepted = (!definition.primaryCategories.isEmpty()
                             && definition.primaryCategories.contains(c.primaryCategory))
                            || (!definition.secondaryCategories.isEmpty()
                                && definition.secondaryCategories.contains(c.secondaryCategory))
                            || (!definition.tags.isEmpty() && guidedSetsIntersect(c.matchedTags, definition.tags));
            // supportTags widen just these two shelves, and not when the definition names primary
            // categories without any tags.
            if (!accepted && supportShelf)
                accepted = guidedSetsIntersect(c.matchedTags, definition.supportTags)
                           && (definition.primaryCategories.isEmpty() || !definition.tags.isEmpty());
            if (accepted)
                shelf.candidatePositions << int(p);
        }
        // A shelf with too few matches is left out entirely.
        if (shelf.candidatePositions.size() >= definition.minItems)
            kept << shelf;
    }
    // Sorting comes before the duplicate check because that check keeps whichever shelf it meets
    // first.
    std::stable_sort(kept.begin(), kept.end(), [&definitions](const GuidedCandidateShelf &a, const GuidedCandidateShelf &b) {
        return guidedShelfLess(a, b, definitions);
    });
    result.shelves = guidedDropNearDuplicateShelves(kept);
    return result;
}

QStringList GuidedCandidateEngine::topReasonKeys(const QStringList &keys)
{
    QStringList out;
    for (const QString &key : keys) {
        if (key.isEmpty() || out.contains(key))
            continue;
        out << key;
        if (out.size() == 5)
            break;
    }
    return out;
}

QString GuidedCandidateEngine::reasonText(const QString &key)
{
    return guidedReasonText(key);
}

// Without usable keys there is no heading, just the trimmed text. The limit of five applies before
// texts are looked up, so a key with an empty text is skipped and not replaced by a sixth.
QString GuidedCandidateEngine::recommendedBecause(const QString &text, const QStringList &reasonKeys)
{
    const QString trimmed = text.trimmed();
    const QStringList keys = topReasonKeys(reasonKeys);
    if (keys.isEmpty())
        return trimmed;
    QString out = trimmed + QLatin1Char('\n') + tr("Recommended because:");
    for (const QString &key : keys) {
        const QString reason = reasonText(key);
        if (!reason.isEmpty())
            out += QStringLiteral("\n\u2022 ") + reason;
    }
    return out;
}

QString GuidedCandidateEngine::shelfTitleText(const QString &title)
{
    // Results carry the untranslated title, so translation happens on display and follows the
    // current language even for a remembered result.
    return QCoreApplication::translate("GuidedCandidateEngine", title.toUtf8().constData());
}
