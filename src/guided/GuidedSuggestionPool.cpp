#include "guided/GuidedSuggestionPool.h"

#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedSelection.h"
#include "guided/GuidedShelfRules.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedSuggestionKeywords.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("RecipesTab", text);
}

class Pool
{
public:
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

struct KeyRow
{
    QStringList triggers;
    QStringList keywords;
    int score;
};

QList<KeyRow> keyRows()
{
    return {
        {{tr("Protein base"), tr("Base / structure")},
         {"soya flour", "soy flour", "full-fat soy flour", "full fat soy flour", "defatted soya flour",
          "defatted soy flour", "soya protein", "soy protein"},
         210},
        {{tr("Milk protein"), tr("Protein base")},
         {"acid casein", "casein", "calcium caseinate", "sodium caseinate", "milk protein", "milk proteins",
          "whey protein", "whey protein concentrate", "whey", "lactalbumin"},
         220},
        {{tr("Fishmeal / marine meal"), tr("Protein base")},
         {"lt94", "lt-94", "cpsp", "pre-digested fishmeal", "predigested fishmeal", "pre digested fishmeal",
          "fishmeal", "fish meal", "krill meal", "shrimp meal", "squid meal"},
         230},
        {{tr("Cereal / carrier"), tr("Base / structure")},
         {"semolina", "wheat flour", "wholemeal flour", "maize flour", "maize meal", "corn flour", "cornmeal",
          "corn meal", "rice flour", "oatmeal", "biscuit meal", "bread crumb", "breadcrumb"},
         160},
        {{tr("Birdfood")}, {"birdfood", "bird food", "eggfood", "egg food", "red factor", "nectarblend",
                            "clo birdfood", "clo"}, 150},
        {{tr("Nut / seed")}, {"peanut flour", "tigernut", "tiger nut", "hemp meal", "hemp flour", "nut meal",
                              "seed meal"}, 140},
    };
}

bool anyOf(const QStringList &labels, const QStringList &wanted)
{
    return std::any_of(wanted.cbegin(), wanted.cend(), [&labels](const QString &label) { return labels.contains(label); });
}

} // namespace

bool guidedIsNeutralReferencePreview(const GuidedPoolRequest &request)
{
    return request.plan.valid && request.baseCategories.isEmpty() && request.functionalLayers.isEmpty()
        && guidedIsNeutralPrimaryStrategy(request.type, request.primary)
        && guidedIsNeutralSecondaryStrategy(request.secondary) && guidedIsNeutralBudget(request.budget)
        && guidedIsNeutralUsagePurpose(request.type, request.usagePurpose);
}

QList<GuidedPoolEntry> guidedSuggestionPool(const GuidedPoolRequest &request)
{
    const GuidedCatalog &catalog = request.catalog;
    if (catalog.isEmpty())
        return {};
    const qsizetype size = catalog.size();
    const auto buoyancyAllowed = [&](qsizetype index) {
        return request.type != 0 || !labGuidedIsBuoyancyItem(catalog.searchText(index));
    };
    Pool pool;

    const QStringList keywords =
        labGuidedCollectSuggestions(request.primary, request.secondary, request.budget, request.type,
                                    request.usagePurpose, request.baseCategories, request.functionalLayers);
    for (const GuidedKeywordMatch &match : labGuidedMatchIngredientsByKeywords(catalog.ingredients, keywords, 80))
        pool.addOrRaise(match.catalogIndex, match.name, match.score);

    const QStringList &base = request.baseCategories;
    const bool wantsBase =
        anyOf(base, {tr("Base / structure"), tr("Protein base"), tr("Binder / structure"), tr("Cereal / carrier"),
                     tr("Birdfood"), tr("Milk protein"), tr("Fishmeal / marine meal"), tr("Nut / seed"),
                     tr("Digestible bulk")})
        || QStringList{tr("Feeding boilie"), tr("Long-session food bait"), tr("Prebaiting bait"), tr("Freezer bait")}
               .contains(request.usagePurpose);
    const bool wantsStructure = anyOf(base, {tr("Base / structure"), tr("Cereal / carrier")});

    if (request.plan.valid) {
        for (const QList<GuidedReferencePlanLine> *lines : {&request.plan.dryLines, &request.plan.liquidLines}) {
            for (const GuidedReferencePlanLine &line : *lines) {
                if (line.catalogIndex >= 0 && line.catalogIndex < size)
                    pool.addOrRaise(line.catalogIndex, catalog.at(line.catalogIndex).name,
                                    GuidedReferenceLineScore);
            }
        }
    }

    for (const KeyRow &row : keyRows()) {
        if (!anyOf(base, row.triggers))
            continue;
        for (qsizetype i = 0; i < size; ++i) {
            const QString name = catalog.at(i).name.trimmed();
            if (name.isEmpty() || !buoyancyAllowed(i)
                || !labGuidedTextContainsAnyKeyword(catalog.searchText(i), row.keywords))
                continue;
            pool.addOrRaise(int(i), name, row.score);
        }
    }

    const QStringList cerealWords{"semolina",  "wheat flour", "soya flour", "soy flour", "maize meal",
                                  "maize flour", "corn meal", "corn flour", "rice flour"};
    if (wantsStructure) {
        for (GuidedPoolEntry &entry : pool.entries()) {
            if (entry.catalogIndex >= 0 && entry.catalogIndex < size && buoyancyAllowed(entry.catalogIndex)
                && labGuidedTextContainsAnyKeyword(catalog.searchText(entry.catalogIndex), cerealWords))
                entry.score = std::max(entry.score, 150);
        }
    }
    if (wantsBase || wantsStructure) {
        for (qsizetype i = 0; i < size; ++i) {
            const QString name = catalog.at(i).name.trimmed();
            if (pool.contains(int(i)) || name.isEmpty() || !buoyancyAllowed(i))
                continue;
            const QString &text = catalog.searchText(i);
            if (wantsStructure && labGuidedTextContainsAnyKeyword(text, cerealWords))
                pool.addOrRaise(int(i), name, 150);
            else if (wantsBase && labGuidedMatchesReferenceFamily(text))
                pool.addOrRaise(int(i), name, 80);
        }
    }

    if (request.type == 0) {
        QList<GuidedPoolEntry> &entries = pool.entries();
        entries.removeIf([&](const GuidedPoolEntry &entry) {
            if (entry.catalogIndex < 0 || entry.catalogIndex >= size)
                return true;
            const QString &text = catalog.searchText(entry.catalogIndex);
            const bool shelf = guidedShelfIngredientAccepted(catalog.at(entry.catalogIndex)) != GuidedCoreShelfKind{};
            return !shelf && labGuidedIsBuoyancyItem(text);
        });
        pool.rebuildPositions();
    }

    if (request.type == 0 && !request.plan.valid && guidedStyleIdOf(request.styleId) == QLatin1String("marine_fishmeal")) {
        QHash<int, std::pair<int, int>> best; // slot -> (index, preference)
        for (qsizetype i = 0; i < size; ++i) {
            if (catalog.at(i).name.trimmed().isEmpty())
                continue;
            const int slot = int(guidedBaseMixSlotOf(catalog.at(i), catalog.searchText(i)));
            if (slot == 0 || slot == 10 || slot == 11)
                continue;
            const int preference = guidedBaseMixPreferenceScore(catalog.at(i), catalog.searchText(i));
            const auto found = best.constFind(slot);
            if (found == best.cend() || preference > found->second)
                best.insert(slot, {int(i), preference});
        }
        const std::pair<int, int> slotScores[] = {{1, 3500}, {2, 3400}, {4, 3300}, {7, 3200}, {5, 3100},
                                             {6, 3000}, {3, 2900}, {8, 2800}, {9, 2700}};
        for (const auto &[slot, score] : slotScores) {
            if (slot == 8 && !anyOf(base, {tr("Milk protein"), tr("Protein base")}))
                continue;
            if (slot == 9 && !base.contains(tr("Birdfood")))
                continue;
            if (const auto found = best.constFind(slot); found != best.cend())
                pool.addOrRaise(found->first, catalog.at(found->first).name.trimmed(), score);
        }
    }
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_MATCH_COUNTS]" << "refs=" + QString::number(pool.entries().size());
    return pool.entries();
}
