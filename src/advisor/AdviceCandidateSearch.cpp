/*
 * Chooses the ingredients that recipe advice can name: binders and solubles to add, and recipe
 * lines that may give way to a soluble. Each of the three searches builds a fixed list of keyword
 * requests and passes it to `matchAdviceTargets`; the binder search then adds a family bonus,
 * sorts and cuts, while the two soluble searches return the matches as they come. The donor search
 * works the other way round: it walks the recipe's own lines, filters them with the name
 * predicates and ranks them with data from the pinned analysis snapshot. Nothing but constant word
 * tables outlives a call.
 */
#include "advisor/AdviceCandidateSearch.h"

#include "advisor/AdvisorLog.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

struct Text
{
    // Gives `tr()` the translation context "RecipeImprovementAdvisor", which is a namespace here
    // and so has no `tr()` of its own. Translations are found by this context, so renaming it
    // would leave the dose texts untranslated.
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

AdviceTargetRequest request(QStringList keywords, const QString &doseText, double skipAt)
{
    AdviceTargetRequest s;
    s.keywords = std::move(keywords);
    s.doseText = doseText;
    s.skipAtRecipeAmount = skipAt;
    return s;
}

// Names that differ only in case count as equal here, so neither is placed before the other.
bool lessIgnoringCase(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

QStringList displayNames(const QList<AdviceTarget> &targets)
{
    QStringList names;
    names.reserve(targets.size());
    for (const AdviceTarget &t : targets)
        names.append(t.displayName);
    return names;
}

} // namespace

bool isBinderIngredient(const QString &name, const QString &id)
{
    static const QStringList words{
        QStringLiteral("Semolina"),          QStringLiteral("Wheat Gluten"),      QStringLiteral("Egg Albumen"),
        QStringLiteral("Egg Albumin"),       QStringLiteral("Whole Egg Powder"),  QStringLiteral("Egg Compound"),
        QStringLiteral("Rennet Casein"),     QStringLiteral("Acid Casein"),       QStringLiteral("Calcium Caseinate"),
        QStringLiteral("Casein"),            QStringLiteral("Milk Protein Concentrate"), QStringLiteral("MPC85"),
        QStringLiteral("MPC 85"),            QStringLiteral("Rice Flour"),        QStringLiteral("Ground Rice"),
        QStringLiteral("Maize Meal"),        QStringLiteral("Potato Starch"),     QStringLiteral("Wheat Flour"),
        QStringLiteral("Gluten")};
    return matchesAnyKeyword(name, id, words);
}

bool isSolubleCandidateIngredient(const QString &name, const QString &id)
{
    static const QStringList words{QStringLiteral("Yeast Extract"), QStringLiteral("Brewers Yeast"),
                                   QStringLiteral("Whey Protein"), QStringLiteral("Lactalbumin")};
    return matchesAnyKeyword(name, id, words);
}

// Tests plain substrings, not whole words: "Flavoured Semolina" counts as an additive because it
// contains "flavour". A new word must be lower case, as the text is lowered before the search, and
// short words reach far.
bool isAdditiveLikeIngredient(const QString &name, const QString &id)
{
    static const char *const words[] = {"preservative", "sorbate",    "benzoate",    "antioxidant",
                                        "flavour",      "flavor",     "sweetener",   "colour",
                                        "color",        "dye",        "vitamin",     "citric acid",
                                        "lactic acid",  "acidifier",  "humectant",   "glycerine",
                                        "glycerin",     "propylene glycol"};
    // The space keeps a single word from forming across the end of the name and the start of the
    // id. With both empty the text is just that space, so the trim is what lets the empty test
    // below succeed.
    const QString text = (name + QLatin1Char(' ') + id).toLower().trimmed();
    if (text.isEmpty())
        return true;
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// The first row with a matching word decides, so row order matters if a name fits two families.
// For protein-heavy recipes the plant and egg families rise while the milk proteins fall: semolina
// goes from 900 to 1050, the caseins from 560 to 420. A name that fits no row gets 0 and keeps its
// bare match score.
double binderRankBonus(const AdviceTarget &candidate, bool proteinHeavy)
{
    struct Row
    {
        // The word arrays behind these lists live as long as the table they initialise, which is
        // static. A `Row` copied out of a shorter-lived table would point at dead words.
        std::initializer_list<const char *> words;
        double general;
        double heavy;
    };
    static const Row rows[] = {
        {{"semolina"}, 900.0, 1050.0},
        {{"wheat gluten", "gluten"}, 850.0, 1000.0},
        {{"egg albumen"}, 800.0, 920.0},
        {{"whole egg powder", "egg compound"}, 700.0, 820.0},
        {{"rennet casein", "acid casein", "calcium caseinate", "casein"}, 560.0, 420.0},
        {{"milk protein concentrate"}, 500.0, 360.0},
        {{"rice flour", "ground rice", "maize meal"}, 300.0, 300.0},
    };
    const QString name = normalizeMatchText(candidate.displayName);
    for (const Row &row : rows) {
        if (containsAnyNormalizedKeyword(name, row.words))
            return proteinHeavy ? row.heavy : row.general;
    }
    return 0.0;
}

namespace RecipeImprovementAdvisor {

QList<AdviceTarget> findBinderCandidates(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                         const InsightConfig &config, const RecipeCompositionInsight &insight)
{
    // A value that is not a number fails the comparison and reads as general.
    const bool proteinHeavy = insight.finishedProteinPct >= 28.0;
    const QString band10to30 = Text::tr("10–30 g/kg");
    const QString band10to20 = Text::tr("10–20 g/kg");
    const QString band10to25 = Text::tr("10–25 g/kg");
    // Each request pairs a dose text with a separate skip amount. Nothing ties the two together,
    // so a changed band needs its number checked by hand.
    const QList<AdviceTargetRequest> requests{
        request({QStringLiteral("Semolina")}, band10to30, 20.0),
        request({QStringLiteral("Wheat Gluten")}, band10to20, 10.0),
        request({QStringLiteral("Egg Albumen")}, band10to20, 10.0),
        request({QStringLiteral("Whole Egg Powder")}, band10to20, 10.0),
        request({QStringLiteral("Egg Compound")}, band10to20, 10.0),
        request({QStringLiteral("Rennet Casein")}, band10to25, 15.0),
        request({QStringLiteral("Acid Casein")}, band10to25, 15.0),
        request({QStringLiteral("Calcium Caseinate")}, band10to25, 15.0),
        request({QStringLiteral("Casein")}, band10to25, 15.0),
        request({QStringLiteral("Milk Protein Concentrate"), QStringLiteral("MPC85"), QStringLiteral("MPC 85")},
             band10to25, 15.0),
        request({QStringLiteral("Rice Flour")}, band10to30, 20.0),
        request({QStringLiteral("Ground Rice")}, band10to30, 20.0),
        request({QStringLiteral("Maize Meal")}, band10to30, 20.0),
    };
    QList<AdviceTarget> targets = matchAdviceTargets(recipe, inventoryRows, config, requests, {});
    // Taken before the bonus and the sort, so the log can show the order in which the targets were
    // matched.
    const QStringList unranked = displayNames(targets);
    const QString tag = proteinHeavy ? QStringLiteral("|binder_rank_protein_heavy")
                                     : QStringLiteral("|binder_rank_general");
    for (AdviceTarget &target : targets) {
        // The bonus is added to the match score and does not replace it, so a better match can
        // overtake a neighbouring family: gluten at 70 + 850 = 920 passes semolina at 10 + 900 =
        // 910.
        target.score += binderRankBonus(target, proteinHeavy);
        target.sourceTag += tag;
    }
    std::sort(targets.begin(), targets.end(), [](const AdviceTarget &a, const AdviceTarget &b) {
        // Scores closer than 1e-9 count as a tie, so rounding noise does not decide the order and
        // the name does.
        if (std::abs(a.score - b.score) > 1e-9)
            return a.score > b.score;
        return lessIgnoringCase(a.displayName, b.displayName);
    });
    const QStringList ranked = displayNames(targets);
    // Cut only after sorting, so the six best stay; `ranked` was filled before and still lists the
    // dropped ones for the log.
    if (targets.size() > 6)
        targets.resize(6);
    if (lcAdvisor().isDebugEnabled()) {
        qCDebug(lcAdvisor).noquote().nospace() << "[RECIPE_ADVICE_TARGETS]" << " rule=" << "binder_candidate_ranking"
                                     << " recipe=" << recipe.name << " recipeIdentity="
                                     << (proteinHeavy ? "protein_heavy" : "general") << " original="
                                     << unranked.join(QLatin1String(" | ")) << " ranked="
                                     << ranked.join(QLatin1String(" | ")) << " selected="
                                     << displayNames(targets).join(QLatin1String(" | ")) << " fallback="
                                     << (targets.isEmpty() ? "yes" : "no");
    }
    return targets;
}

QList<AdviceTarget> findHardnessSolubleCandidates(const Recipe &recipe,
                                                  const QList<InventoryIngredientRow> &inventoryRows,
                                                  const InsightConfig &config)
{
    const QString band = Text::tr("20–40 g/kg");
    const QList<AdviceTargetRequest> requests{
        request({QStringLiteral("Yeast Extract"), QStringLiteral("Soluble Yeast Extract"),
              QStringLiteral("Yeast Extract Brocacel")},
             band, 999.0),
        request({QStringLiteral("Brewers Yeast")}, band, 999.0),
        request({QStringLiteral("Whey Protein"), QStringLiteral("Whey Powder")}, band, 999.0),
        request({QStringLiteral("Lactalbumin")}, band, 999.0),
    };
    return matchAdviceTargets(recipe, inventoryRows, config, requests, {});
}

// Shares its yeast extract request with the hardness search, but with the lower band of 10–25
// instead of 20–40 g/kg, so one product can be advised by both with different doses.
QList<AdviceTarget> findAttractionSolubleCandidates(const Recipe &recipe,
                                                    const QList<InventoryIngredientRow> &inventoryRows,
                                                    const InsightConfig &config)
{
    const QString band = Text::tr("10–25 g/kg");
    const QList<AdviceTargetRequest> requests{
        request({QStringLiteral("Yeast Extract"), QStringLiteral("Soluble Yeast Extract"),
              QStringLiteral("Yeast Extract Brocacel")},
             band, 999.0),
        request({QStringLiteral("Hydrolyzed Fish Protein"), QStringLiteral("CPSP 90"),
              QStringLiteral("pre digested fishmeal")},
             band, 999.0),
        request({QStringLiteral("Liver Powder")}, band, 999.0),
    };
    return matchAdviceTargets(recipe, inventoryRows, config, requests, {});
}

QList<HardnessDonor> collectHardnessDonors(const Recipe &recipe)
{
    // A failed load leaves no snapshot: every donor is then ranked by amount alone.
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    // Must be a named local that lives to the end of the function: the map below and the records
    // found in it are read through plain pointers while the loop runs. It comes after
    // `ensurePublished`, so that a snapshot loaded by that call can be pinned.
    const SharedAnalysisDataSnapshot::ScopedPin pin(nullptr);
    const IngredientIntelligenceMap *intelligence = SharedAnalysisDataSnapshot::pinnedIntelligence();

    QList<HardnessDonor> donors;
    for (const RecipeLine &line : recipe.items) {
        // The small addend keeps a line that rounding left just under the limit: 19.9999999995
        // passes, 19.99 does not.
        if (line.type != RecipeLineType::Dry || line.gramsPerKg + 1e-9 < 20.0)
            continue;
        const QString name = line.name.trimmed();
        const QString id = line.ingredientId.trimmed();
        // The exclusions win over the binder test, so a line that is both binder and additive or
        // soluble is no donor. A line with neither name nor id also ends here, since an empty text
        // counts as additive.
        if (isAdditiveLikeIngredient(name, id) || isSolubleCandidateIngredient(name, id)
            || !isBinderIngredient(name, id))
            continue;
        const IngredientIntelligenceEntry entry = IngredientIdentity::lookupIntelligenceByNameOrId(intelligence, id, name);
        HardnessDonor donor;
        donor.recipeAmount = line.gramsPerKg;
        // A negative hardness in the record means unknown and is treated like a missing entry. A
        // known one of 0.6 at 50 g/kg scores 1000030, and even a hardness of 0 still scores
        // 1000000.
        if (entry && entry.record->hardness >= 0.0) {
            donor.hardness = entry.record->hardness;
            // Known hardness ranks ahead of any amount-only estimate.
            donor.score = line.gramsPerKg * donor.hardness + 1000000.0;
        } else {
            // A negative binding is raised to 0, so it cannot pull the score below the amount.
            // With binding 0.5, 100 g/kg scores 150; without an entry it scores 100.
            const double binding = entry ? std::max(entry.record->binding, 0.0) : 0.0;
            donor.hardness = -1.0;
            donor.score = line.gramsPerKg * (1.0 + binding);
        }
        // The key prefers the id while the display name prefers the name; each falls back to the
        // other when its first choice is empty.
        donor.key = normalizeMatchKey(id.isEmpty() ? name : id);
        donor.displayName = name.isEmpty() ? id : name;
        // Catches a text that is not empty but normalises to nothing, which would leave the donor
        // without a usable key.
        if (donor.key.isEmpty())
            continue;
        // Lines are not merged: an ingredient on two lines yields two donors with the same key,
        // each with its own amount.
        donors.append(donor);
    }
    std::sort(donors.begin(), donors.end(), [](const HardnessDonor &a, const HardnessDonor &b) {
        if (std::abs(a.score - b.score) > 1e-9)
            return a.score > b.score;
        // Equal scores can hide different amounts: 100 g/kg at hardness 0.5 and 50 g/kg at 1.0
        // both give 1000050, and the larger line goes first.
        if (std::abs(a.recipeAmount - b.recipeAmount) > 1e-9)
            return a.recipeAmount > b.recipeAmount;
        return lessIgnoringCase(a.displayName, b.displayName);
    });
    if (donors.size() > 4)
        donors.resize(4);
    return donors;
}

} // namespace RecipeImprovementAdvisor
