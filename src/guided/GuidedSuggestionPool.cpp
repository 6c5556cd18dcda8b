/*
 * Builds the scored set of catalog ingredients that the guided builder can suggest for one
 * request. A series of passes feeds a Pool: keyword matches, engine candidates, reference plan
 * lines, category rows, base ingredients, and for boilies the marine slots, foundation cereals and
 * blueprint lists. A pass can add an ingredient or raise its score but not lower it, so the
 * strongest reason wins. The boilie filter sits between the passes and needs the positions rebuilt
 * after it. Keyword tests are cached per catalog as bit flags, shared between calls under a mutex.
 */
#include "guided/GuidedSuggestionPool.h"

#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedCerealKinds.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedSelection.h"
#include "guided/GuidedShelfRules.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedSuggestionKeywords.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

#include <memory>

namespace {

// Gives the free functions here a tr() in the "GuidedText" context, so the labels get the same
// translations as those in the requests they are compared with.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

// Keeps one entry per catalog index. The list holds the entries in the order they were first
// added, and the hash maps each index to its list position, so a repeated add needs no search.
class Pool
{
public:
    // Raises the score of a known ingredient and leaves its name and place alone. Adding index 7
    // with 160, then 230, then 80 leaves one entry with 230.
    void addOrRaise(int index, const QString &name, int score)
    {
        if (const auto found = m_positions.constFind(index); found != m_positions.cend()) {
            GuidedPoolEntry &entry = m_entries[*found];
            entry.score = std::max(entry.score, score);
            return;
        }
        m_positions.insert(index, m_entries.size());
        m_entries.append({index, name, score});
    }
    bool contains(int index) const { return m_positions.contains(index); }
    // Hands out the list for direct changes. Changing scores is harmless, but removing or
    // reordering entries makes the stored positions wrong until rebuildPositions is called.
    QList<GuidedPoolEntry> &entries() { return m_entries; }
    void rebuildPositions()
    {
        m_positions.clear();
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            m_positions.insert(m_entries.at(i).catalogIndex, i);
    }

private:
    QList<GuidedPoolEntry> m_entries;
    QHash<int, qsizetype> m_positions;
};

// Links category labels to ingredient words: if any trigger is among the chosen categories,
// ingredients holding any of the words get at least the score.
struct KeyRow
{
    QStringList triggers;
    QStringList keywords;
    int score;
};

// Made anew on each call so that the triggers follow the current language. Rows can share a
// trigger: "Protein base" activates the rows scored 210, 220 and 230, and an ingredient that fits
// several keeps the highest.
QList<KeyRow> keyRows()
{
    return {
        {{Text::tr("Protein base"), Text::tr("Base / structure")},
         {"soya flour", "soy flour", "full-fat soy flour", "full fat soy flour", "defatted soya flour",
          "defatted soy flour", "soya protein", "soy protein"},
         210},
        {{Text::tr("Milk protein"), Text::tr("Protein base")},
         {"acid casein", "casein", "calcium caseinate", "sodium caseinate", "milk protein", "milk proteins",
          "whey protein", "whey protein concentrate", "whey", "lactalbumin"},
         220},
        {{Text::tr("Fishmeal / marine meal"), Text::tr("Protein base")},
         {"lt94", "lt-94", "cpsp", "pre-digested fishmeal", "predigested fishmeal", "pre digested fishmeal", "fishmeal",
          "fish meal", "krill meal", "shrimp meal", "squid meal"},
         230},
        {{Text::tr("Cereal / carrier"), Text::tr("Base / structure")},
         {"semolina", "wheat flour", "wholemeal flour", "maize flour", "maize meal", "corn flour", "cornmeal",
          "corn meal", "rice flour", "oatmeal", "biscuit meal", "bread crumb", "breadcrumb"},
         160},
        {{Text::tr("Birdfood")},
         {"birdfood", "bird food", "eggfood", "egg food", "red factor", "nectarblend", "clo birdfood", "clo"},
         150},
        {{Text::tr("Nut / seed")},
         {"peanut flour", "tigernut", "tiger nut", "hemp meal", "hemp flour", "nut meal", "seed meal"},
         140},
    };
}

// One bit per test result. Rows start at bit 8, so the sixth row uses 256 << 5 = 8192, and 16 bits
// have room for eight rows. A ninth would be cut off by the cast to quint16 and never match.
enum PoolFlag : quint16 {
    BuoyancyItem = 1 << 0,
    ReferenceFamily = 1 << 1,
    StructuralCereal = 1 << 2,
    ShelfItem = 1 << 3,
    // Boilie-only passes, so the type-dependent filters are taken for a boilie.
    FoundationCereal = 1 << 4,
    MarineSlotExcluded = 1 << 5,
    // Bits 8 and up: the key-ingredient rows, in `keyRows` order.
    KeyRowBase = 1 << 8,
};

// The keyword tests of the pool depend on the ingredient alone, so they are
// taken once per catalog revision instead of on every preview refresh.
std::shared_ptr<const QList<quint16>> poolFlags(const GuidedCatalog &catalog, const QList<KeyRow> &rows)
{
    static QMutex mutex;
    // A weak pointer identifies the texts without keeping an old catalog alive. Once those texts
    // are gone it locks to null, so new texts at the same address cannot be mistaken for them.
    static std::weak_ptr<const GuidedCatalogTexts> cachedTexts;
    static std::shared_ptr<const QList<quint16>> cachedFlags;
    // The lock is held while the flags are computed, so threads arriving together wait for one
    // result instead of scanning the catalog several times.
    const QMutexLocker locker(&mutex);
    if (cachedFlags && cachedTexts.lock() == catalog.texts && cachedFlags->size() == catalog.size())
        return cachedFlags;
    static const QStringList cerealWords{"semolina",  "wheat flour", "soya flour", "soy flour", "maize meal",
                                         "maize flour", "corn meal", "corn flour", "rice flour"};
    auto flags = std::make_shared<QList<quint16>>(catalog.size(), quint16(0));
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        const QString &text = catalog.searchText(i);
        quint16 value = 0;
        if (labGuidedIsBuoyancyItem(text))
            value |= BuoyancyItem;
        if (labGuidedMatchesReferenceFamily(text))
            value |= ReferenceFamily;
        if (labGuidedTextContainsAnyKeyword(text, cerealWords))
            value |= StructuralCereal;
        if (guidedShelfIngredientAccepted(catalog.at(i)) != GuidedCoreShelfKind::None)
            value |= ShelfItem;
        if (guidedHasCerealBaseKind(text) && !guidedExcludedFromFoundation(catalog.at(i), text, 0))
            value |= FoundationCereal;
        if (guidedExcludedFromBaseMixSlots(catalog.at(i), text, 0))
            value |= MarineSlotExcluded;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            // The flags depend on the keywords of a row but not on its translated triggers, so the
            // cached result stays usable after a language change.
            if (labGuidedTextContainsAnyKeyword(text, rows.at(row).keywords))
                value |= quint16(KeyRowBase << row);
        }
        (*flags)[i] = value;
    }
    cachedTexts = catalog.texts;
    cachedFlags = flags;
    return cachedFlags;
}

// Catalog indices whose search text holds a keyword of `keywords` and is no
// buoyancy item; a blueprint's lists are few and fixed, so each is scanned
// once per catalog revision.
QList<int> blueprintListMatches(const GuidedCatalog &catalog, const QStringList &keywords)
{
    static GuidedCatalogIndexMemo memo;
    // The joining character does not occur in ordinary words, so {"a b"} and {"a", "b"} get
    // different keys and cannot share a cached result.
    return memo.find(catalog, keywords.join(QChar(0x1f)), [&catalog, &keywords] {
        QList<int> matches;
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            const QString &text = catalog.searchText(i);
            if (!catalog.at(i).name.trimmed().isEmpty() && !labGuidedIsBuoyancyItem(text)
                && guidedTextContainsAnyKeyword(text, keywords))
                matches.append(int(i));
        }
        return matches;
    });
}

// Labels are compared whole and with case. The answer is false when either list is empty, so a
// request without categories activates no category rule.
bool anyOf(const QStringList &labels, const QStringList &wanted)
{
    return std::any_of(wanted.cbegin(), wanted.cend(), [&labels](const QString &label) { return labels.contains(label); });
}

} // namespace

// True when a valid plan exists and no choice departs from its neutral value. One chosen category
// or layer is enough to make it false.
bool guidedIsNeutralReferencePreview(const GuidedPoolRequest &request)
{
    return request.plan.valid && request.baseCategories.isEmpty() && request.functionalLayers.isEmpty()
        && guidedIsNeutralPrimaryStrategy(request.type, request.primary)
        && guidedIsNeutralSecondaryStrategy(request.secondary) && guidedIsNeutralBudget(request.budget)
        && guidedIsNeutralUsagePurpose(request.type, request.usagePurpose);
}

// Entries are returned in the order they were first added, not sorted by score. An empty catalog
// gives an empty result without reasons or shelves.
GuidedSuggestionPoolResult guidedSuggestionPool(const GuidedPoolRequest &request)
{
    GuidedSuggestionPoolResult result;
    const GuidedCatalog &catalog = request.catalog;
    if (catalog.isEmpty())
        return result;
    const qsizetype size = catalog.size();
    const QList<KeyRow> rows = keyRows();
    // The holder shares ownership of the flags for the whole call. Another thread may replace the
    // cached list meanwhile, and the reference below would dangle without it.
    const std::shared_ptr<const QList<quint16>> flagsHolder = poolFlags(catalog, rows);
    const QList<quint16> &flags = *flagsHolder;
    // Bars buoyancy items from the category and base passes for type 0 alone. The keyword,
    // candidate and plan passes do not ask it, which is why the boilie filter is still needed
    // later.
    const auto buoyancyAllowed = [&](qsizetype index) {
        return request.type != 0 || !(flags.at(index) & BuoyancyItem);
    };
    Pool pool;

    const QStringList keywords =
        labGuidedCollectSuggestions(request.primary, request.secondary, request.budget, request.type,
                                    request.usagePurpose, request.baseCategories, request.functionalLayers);
    for (const GuidedKeywordMatch &match : labGuidedMatchIngredientsByKeywords(
             catalog.ingredients, keywords, 80, [&catalog](qsizetype index) { return catalog.searchText(index); }))
        pool.addOrRaise(match.catalogIndex, match.name, match.score);

    if (const GuidedCandidateResult *engine = request.candidates.get()) {
        QHash<int, int> best;
        // A QHash has no defined iteration order, so first appearances are recorded separately
        // while the hash collects the best score of each index.
        QList<int> order;
        for (const GuidedCandidate &candidate : engine->candidates) {
            if (candidate.status == GuidedCandidateStatus::Excluded || candidate.catalogIndex < 0)
                continue;
            result.candidateReasons.insert(candidate.catalogIndex, candidate.reasonKeys);
            const int score = candidate.score + GuidedCandidateScoreBonus;
            auto found = best.find(candidate.catalogIndex);
            if (found == best.end()) {
                best.insert(candidate.catalogIndex, score);
                order.append(candidate.catalogIndex);
            } else {
                *found = std::max(*found, score);
            }
        }
        // The candidates come best first, so the new entries keep the engine's order.
        for (const int index : std::as_const(order)) {
            if (index >= size)
                continue;
            const QString name = catalog.at(index).name.trimmed();
            if (!name.isEmpty())
                pool.addOrRaise(index, name, best.value(index));
        }
        for (const GuidedCandidateShelf &shelf : engine->shelves) {
            const QString title = GuidedCandidateEngine::shelfTitleText(shelf.title);
            QStringList &reasons = result.shelfReasons[title];
            for (const QString &key : shelf.descriptionKeys)
                reasons.append(GuidedCandidateEngine::reasonText(key));
            for (const int position : shelf.candidatePositions) {
                if (position < 0 || position >= engine->candidates.size())
                    continue;
                const int index = engine->candidates.at(position).catalogIndex;
                // An ingredient listed on several shelves keeps the title of the first one, so the
                // order of the shelves matters.
                if (index >= 0 && !result.candidateShelf.contains(index))
                    result.candidateShelf.insert(index, title);
            }
        }
    }

    const QStringList &base = request.baseCategories;
    const bool wantsBase =
        anyOf(base, {Text::tr("Base / structure"), Text::tr("Protein base"), Text::tr("Binder / structure"),
                     Text::tr("Cereal / carrier"), Text::tr("Birdfood"), Text::tr("Milk protein"),
                     Text::tr("Fishmeal / marine meal"), Text::tr("Nut / seed"), Text::tr("Digestible bulk")})
        || QStringList{Text::tr("Feeding boilie"), Text::tr("Long-session food bait"), Text::tr("Prebaiting bait"),
                       Text::tr("Freezer bait")}
               .contains(request.usagePurpose);
    // Both labels also count for wantsBase, so wantsStructure implies it. The narrower flag
    // decides whether cereals get the higher score.
    const bool wantsStructure = anyOf(base, {Text::tr("Base / structure"), Text::tr("Cereal / carrier")});

    if (request.plan.valid) {
        for (const QList<GuidedReferencePlanLine> *lines : {&request.plan.dryLines, &request.plan.liquidLines}) {
            for (const GuidedReferencePlanLine &line : *lines) {
                // Plan lines may carry an index outside the catalog; such lines are skipped
                // because the index is used to read the name.
                if (line.catalogIndex >= 0 && line.catalogIndex < size)
                    pool.addOrRaise(line.catalogIndex, catalog.at(line.catalogIndex).name,
                                    GuidedReferenceLineScore);
            }
        }
    }

    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (!anyOf(base, rows.at(row).triggers))
            continue;
        const quint16 bit = quint16(KeyRowBase << row);
        for (qsizetype i = 0; i < size; ++i) {
            if (!(flags.at(i) & bit) || !buoyancyAllowed(i))
                continue;
            const QString name = catalog.at(i).name.trimmed();
            if (!name.isEmpty())
                pool.addOrRaise(int(i), name, rows.at(row).score);
        }
    }

    // Lifts cereals that are already in the pool, since the next pass skips known entries. An
    // entry at 90 becomes 150, while one at 160 stays.
    if (wantsStructure) {
        for (GuidedPoolEntry &entry : pool.entries()) {
            if (entry.catalogIndex >= 0 && entry.catalogIndex < size && buoyancyAllowed(entry.catalogIndex)
                && (flags.at(entry.catalogIndex) & StructuralCereal))
                entry.score = std::max(entry.score, 150);
        }
    }
    if (wantsBase || wantsStructure) {
        for (qsizetype i = 0; i < size; ++i) {
            if (pool.contains(int(i)) || !buoyancyAllowed(i))
                continue;
            const quint16 flag = flags.at(i);
            // The cereal test comes first, so an ingredient that is both a cereal and of the
            // reference family gets 150 and not 80. With "Cereal / carrier" alone, a soya flour
            // fits no triggered row and depends on this rule for its 150.
            const bool cereal = wantsStructure && (flag & StructuralCereal);
            if (!cereal && !(wantsBase && (flag & ReferenceFamily)))
                continue;
            const QString name = catalog.at(i).name.trimmed();
            if (!name.isEmpty())
                pool.addOrRaise(int(i), name, cereal ? 150 : 80);
        }
    }

    if (request.type == 0) {
        QList<GuidedPoolEntry> &entries = pool.entries();
        entries.removeIf([&](const GuidedPoolEntry &entry) {
            if (entry.catalogIndex < 0 || entry.catalogIndex >= size)
                return true;
            const quint16 flag = flags.at(entry.catalogIndex);
            // A buoyancy item stays in a boilie pool if it also counts as a shelf item. The passes
            // after this filter are not covered by it and rely on their own exclusions.
            return !(flag & ShelfItem) && (flag & BuoyancyItem);
        });
        // Removal shifts later entries forward. With the old positions, addOrRaise would raise the
        // score of a different ingredient or index past the end.
        pool.rebuildPositions();
    }

    if (request.type == 0 && !request.plan.valid && guidedStyleIdOf(request.styleId) == QLatin1String("marine_fishmeal")) {
        QHash<int, std::pair<int, int>> best; // slot -> (index, preference)
        for (qsizetype i = 0; i < size; ++i) {
            if (catalog.at(i).name.trimmed().isEmpty())
                continue;
            if (flags.at(i) & MarineSlotExcluded)
                continue;
            const int slot = int(guidedBaseMixSlotOf(catalog.at(i), catalog.searchText(i)));
            if (slot == 0 || slot == 10 || slot == 11)
                continue;
            const int preference = guidedBaseMixPreferenceScore(catalog.at(i), catalog.searchText(i));
            const auto found = best.constFind(slot);
            // The strict comparison keeps the earlier catalog entry on a tie, so the choice for a
            // slot is stable for a given catalog order.
            if (found == best.cend() || preference > found->second)
                best.insert(slot, {int(i), preference});
        }
        // The order sets both rank and insertion: slot 7 comes before 5, 6 and 3. Slots 8 and 9
        // have further conditions below, and slots left out of this table get no boost.
        const std::pair<int, int> slotScores[] = {{1, 3500}, {2, 3400}, {4, 3300}, {7, 3200}, {5, 3100},
                                             {6, 3000}, {3, 2900}, {8, 2800}, {9, 2700}};
        for (const auto &[slot, score] : slotScores) {
            if (slot == 8 && !anyOf(base, {Text::tr("Milk protein"), Text::tr("Protein base")}))
                continue;
            if (slot == 9 && !base.contains(Text::tr("Birdfood")))
                continue;
            if (const auto found = best.constFind(slot); found != best.cend())
                pool.addOrRaise(found->first, catalog.at(found->first).name.trimmed(), score);
        }
    }
    if (request.guided && request.type == 0 && !request.plan.valid) {
        const QString styleId = guidedStyleIdOf(request.styleId);
        for (qsizetype i = 0; i < size; ++i) {
            if (!(flags.at(i) & FoundationCereal))
                continue;
            const QString name = catalog.at(i).name.trimmed();
            if (name.isEmpty())
                continue;
            const int score = guidedCerealBasePriority(catalog.searchText(i), styleId) + GuidedFoundationScoreBase;
            pool.addOrRaise(int(i), name, score);
            qCDebug(lcGuided).noquote()
                << "[LAB_GUIDED_FORCE_FOUNDATION]" << "name=" + name << "index=" + QString::number(i)
                << "kind=" + guidedCerealBaseKindKey(guidedCerealBaseKind(catalog.searchText(i)))
                << "style=" + styleId << "score=" + QString::number(score);
        }
        // The list table below points into this object, so it has to stay alive until the loop is
        // done.
        const GuidedBlueprint blueprint = guidedStyleBlueprint(request.type, request.styleId, request.usagePurpose,
                                                               request.primary, request.secondary);
        // An ingredient in several lists keeps the best value: required and functional gives 950,
        // not 1600.
        const std::pair<const QStringList *, int> lists[] = {{&blueprint.requiredDryBase, 950},
                                                             {&blueprint.preferredDryBase, 700},
                                                             {&blueprint.preferredDryFunctional, 650},
                                                             {&blueprint.preferredLiquid, 650}};
        for (const auto &[keywords, score] : lists) {
            if (keywords->isEmpty())
                continue;
            for (const int index : blueprintListMatches(catalog, *keywords))
                pool.addOrRaise(index, catalog.at(index).name.trimmed(), score);
        }
    }
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_MATCH_COUNTS]" << "refs=" + QString::number(pool.entries().size());
    result.entries = pool.entries();
    return result;
}
