/*
 * Decides which ingredients may enter the optimizer's pools and in what order. An ingredient first
 * passes a usage and evidence check, then the allow list; one refused there can still reach the
 * support pool through an attractor name. Rules per profile place the allowed ones, and a score
 * per profile orders both pools before they are cut to their caps. A separate entry admits single
 * ingredients to a pop-up pool under the same allow list, with the caller's key set keeping out
 * duplicates. The pools hold pointers, so the ingredients must outlive them and stay at the same
 * address.
 */
#include "optimizer/RealismRules.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "optimizer/BaitTypePredicates.h"
#include "optimizer/IngredientTraits.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int kFreezerProfile = 6;
// Below this size the primary pool is reported in the log; nothing else depends on it.
constexpr qsizetype kThinPrimaryPool = 15;

// Plain, case-sensitive substring test: the words are lower case, so the text must be lowered
// beforehand.
bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String w) { return text.contains(w); });
}

// "clo" (cod liver oil) is matched as a whole word: as a plain substring it would
// let any clove flavour or oil past the gate.
bool namesBaitClassic(const QString &nameLower)
{
    static const QStringList names{
        QStringLiteral("krill"),      QStringLiteral("krill meal"),   QStringLiteral("shrimp meal"),
        QStringLiteral("fishmeal"),   QStringLiteral("anchovy"),      QStringLiteral("tuna"),
        QStringLiteral("liver powder"), QStringLiteral("liver meal"), QStringLiteral("brewers yeast"),
        QStringLiteral("yeast"),      QStringLiteral("birdfood"),     QStringLiteral("robin red"),
        QStringLiteral("glm"),        QStringLiteral("green lipped mussel"), QStringLiteral("kelp"),
        QStringLiteral("algae"),      QStringLiteral("garlic"),       QStringLiteral("spice"),
        QStringLiteral("paprika"),    QStringLiteral("insect meal"),  QStringLiteral("mealworm"),
    };
    // A substring is enough here, so "krill hydrolysate" matches through "krill".
    if (std::any_of(names.begin(), names.end(), [&nameLower](const QString &n) { return nameLower.contains(n); }))
        return true;
    return containsWord(nameLower, u"clo");
}

// Tested on the joined text of name, category, role and tags, so a single tag is enough to refuse:
// a soya flour tagged "vitamin" fails on the tag.
bool hasRefusedWord(const QString &text)
{
    return containsAny(text, {
        QLatin1String("flavour"), QLatin1String("flavor"), QLatin1String("aroma"), QLatin1String("colour"),
        QLatin1String("color"), QLatin1String("dye"), QLatin1String("pigment"), QLatin1String("preservative"),
        QLatin1String("preservation"), QLatin1String("acid"), QLatin1String("hcl"), QLatin1String("hydrochloride"),
        QLatin1String("butyric"), QLatin1String("citric"), QLatin1String("sorbate"), QLatin1String("benzoate"),
        QLatin1String("sweetener"), QLatin1String("intense sweetener"), QLatin1String("betaine"),
        QLatin1String("taurine"), QLatin1String("glycine"), QLatin1String("alanine"), QLatin1String("lysine"),
        QLatin1String("methionine"), QLatin1String("arginine"), QLatin1String("amino acid"),
        QLatin1String("free amino"), QLatin1String("monomer"), QLatin1String("enzyme"), QLatin1String("vitamin"),
        QLatin1String("mineral"), QLatin1String("salt"), QLatin1String("chemical"), QLatin1String("extract"),
        QLatin1String("essential oil"), QLatin1String("liquid attractor"), QLatin1String("liquid food"),
        QLatin1String("oil"),
    });
}

bool hasBulkWord(const QString &text)
{
    return containsAny(text, {
        QLatin1String("meal"), QLatin1String("flour"), QLatin1String("semolina"), QLatin1String("soya"),
        QLatin1String("soy"), QLatin1String("birdfood"), QLatin1String("biscuit"), QLatin1String("crumb"),
        QLatin1String("protein"), QLatin1String("casein"), QLatin1String("caseinate"), QLatin1String("lactalbumin"),
        QLatin1String("fishmeal"), QLatin1String("krill meal"), QLatin1String("shrimp meal"), QLatin1String("yeast"),
        QLatin1String("liver powder"), QLatin1String("hydrolysate powder"), QLatin1String("egg powder"),
        QLatin1String("whole egg powder"), QLatin1String("egg albumin"), QLatin1String("albumin"),
        QLatin1String("whey"), QLatin1String("milk protein"), QLatin1String("gluten"), QLatin1String("starch"),
        QLatin1String("rice"), QLatin1String("maize"), QLatin1String("cereal"), QLatin1String("nut meal"),
        QLatin1String("tigernut"), QLatin1String("blood meal"), QLatin1String("plasma"), QLatin1String("cork dust"),
    });
}

// An unset or zero maximum counts as no limit, and exactly 5 passes; only values strictly between
// 0 and 5 are held back.
bool usageMaxBelowFive(const Ingredient &ingredient)
{
    return ingredient.usageMax.isSet() && ingredient.usageMax.value > 0.0 && ingredient.usageMax.value < 5.0;
}

double valueOrZero(const OptionalNumber &n)
{
    return n.isSet() ? n.value : 0.0;
}

// An unset number is never above the bar, so missing data cannot qualify an ingredient.
bool above(const OptionalNumber &n, double bar)
{
    return n.isSet() && n.value > bar;
}

// Unset protein counts as below the bar, the reverse of how above() treats missing data. A flavour
// without a protein value is therefore handled as a low-protein one.
bool proteinBelow(const Ingredient &ingredient, double bar)
{
    return !ingredient.protein.isSet() || ingredient.protein.value < bar;
}

struct PoolCaps
{
    qsizetype primary;
    qsizetype support;
};

// Largest pool sizes, applied after sorting. Profile 5 has no case of its own and gets 120 and 20
// for pop-ups and wafters too.
PoolCaps poolCaps(int profile, bool popupLike)
{
    switch (profile) {
    case 0:
    case 6:
        return popupLike ? PoolCaps{80, 12} : PoolCaps{120, 20};
    case 3:
        return popupLike ? PoolCaps{40, 6} : PoolCaps{60, 12};
    case 4:
        return popupLike ? PoolCaps{35, 5} : PoolCaps{50, 10};
    case 1:
    case 2:
    case 7:
        return popupLike ? PoolCaps{50, 10} : PoolCaps{70, 15};
    default:
        return PoolCaps{120, 20};
    }
}

// The flags are not exclusive. passOver drops the ingredient from both pools, and when primary and
// support are both set the caller files it as primary only.
struct PoolRules
{
    bool passOver = false;
    bool primary = false;
    bool support = false;
};

// Reads the ingredient without a null check, so the caller must have skipped traits that have
// none. The flags matter just for allow-listed ingredients; the others go to support whatever the
// rules say.
PoolRules poolRules(const IngredientTraits &t, int profile, bool popupLike, bool attractionOrLeakage)
{
    const Ingredient &i = *t.ingredient;
    const QString &kw = t.keywordText;
    PoolRules r;
    switch (profile) {
    case 1:
    case 7:
        // Solubility alone is not enough for primary: a soluble ingredient also needs protein,
        // otherwise it falls to support.
        r.primary = t.isHydrolysate || t.isYeast || t.isMilk || t.isEnzyme || (t.isSoluble && t.isProtein);
        r.support = t.isSoluble || above(i.solubility, 0.28) || kw.contains(QLatin1String("leakage"));
        break;
    case 2:
        r.primary = t.isHydrolysate || t.isYeast || t.isAmino || t.isSoluble || t.mentionsLiquid || t.isLiquidForm
                    || t.isLiver;
        r.support = above(i.digestibility, 0.32) || t.isBinder || t.isCasein || t.isGluten;
        break;
    case 3:
        if (popupLike) {
            r.primary = t.isPopupBase || t.isBinder || t.isCasein || t.isGluten;
            r.support = t.isPopupBase || t.isCasein || t.isGluten;
        } else {
            r.primary = t.isBinder || t.isCasein || t.isAlbumin || t.isGluten || t.isPlasma
                        || (kw.contains(QLatin1String("protein")) && !t.isFlavourOrColour);
            // For boilies, support is opened by an attraction or leakage goal; without either, no
            // allow-listed ingredient gets there under this profile.
            r.support = attractionOrLeakage && (t.isHydrolysate || t.isYeast || t.isSoluble);
        }
        break;
    case 4:
        if (popupLike) {
            r.primary = t.isAlbumin || t.isPlasma || t.isCasein || t.isBinder;
            r.support = r.primary;
        } else {
            r.primary = t.isAlbumin || t.isPlasma || t.isCasein || t.isBinder || t.isGluten;
            r.support = attractionOrLeakage
                        && (t.isSoluble || t.isHydrolysate || t.isYeast || above(i.solubility, 0.3));
        }
        break;
    case 0:
    case 6:
        r.support = t.isHydrolysate || t.isYeast || t.isSoluble || t.isLiver;
        if (popupLike) {
            const bool listed = t.isPopupBase || t.isBinder || t.isSoluble || t.isHydrolysate || t.isYeast
                                || t.isProtein || t.isMilk || t.isAlbumin || t.isCasein
                                || above(i.digestibility, 0.15) || above(i.solubility, 0.15);
            // Keeps flavours and colours from qualifying on a modest number alone. One with
            // protein 4, not soluble, with digestibility 0.2 is listed through the 0.15 bar yet
            // stays out of primary, unless it is a hydrolysate.
            const bool weakFlavour = t.isFlavourOrColour && proteinBelow(i, 6.0) && !t.isSoluble;
            r.primary = listed && (!weakFlavour || t.isHydrolysate);
        } else {
            // Stricter than the pop-up branch, which only denies primary: here a low-protein
            // flavour or colour leaves both pools, unless one of the other traits vouches for it.
            r.passOver = t.isFlavourOrColour && proteinBelow(i, 5.0) && !t.isProtein && !t.isSoluble
                         && !t.isHydrolysate && !t.isYeast;
            r.primary = t.isHydrolysate || t.isYeast || t.isSoluble || t.isBinder || t.isCasein || t.isAlbumin
                        || t.isGluten || t.isPlasma || t.isMilk || t.isLiver || t.isProtein
                        || containsAny(kw, {QLatin1String("fishmeal"), QLatin1String("cereal"),
                                            QLatin1String("semolina"), QLatin1String("birdfood")})
                        || above(i.digestibility, 0.17) || above(i.solubility, 0.17) || above(i.binding, 0.17);
        }
        break;
    default:
        // Profile 5 and unknown profiles take every allow-listed ingredient as primary, so their
        // support pool is filled by attractor names alone.
        r.primary = true;
        r.support = false;
        break;
    }
    return r;
}

} // namespace

// The spaces between the fields stop the end of one and the start of the next from forming a false
// word. Lower case is what the word lists expect.
QString realismText(const Ingredient &ingredient)
{
    return QStringList{ingredient.name, ingredient.category, ingredient.functionalRole, ingredient.intelligenceTags,
                       ingredient.functionalTags}
        .join(QLatin1Char(' '))
        .toLower();
}

bool realismAllowList(const Ingredient &ingredient, int profile)
{
    // Comes first, so under this profile even flavours and acids pass. The usage limit is not
    // tested here either; buildRealismPools applies it on its own beforehand.
    if (profile == kFreezerProfile) {
        qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][ALLOW_FREEZER_PERMISSIVE]" << ingredient.name;
        return true;
    }
    // Looks at the name alone and wins over the refused words and the usage limit: "garlic
    // extract" passes although "extract" is refused below.
    if (namesBaitClassic(ingredient.name.toLower())) {
        qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][WHITELIST_ALLOW]" << ingredient.name;
        return true;
    }
    const QString text = realismText(ingredient);
    if (hasRefusedWord(text))
        return false;
    if (usageMaxBelowFive(ingredient))
        return false;
    // Having nothing against it is not enough: an ingredient that is neither refused nor named as
    // a bulk material is still turned down.
    return hasBulkWord(text);
}

bool isAttractorAdditiveName(const Ingredient &ingredient)
{
    return containsAny(ingredient.name.toLower(),
                       {QLatin1String("betaine"), QLatin1String("csl"), QLatin1String("yeast"),
                        QLatin1String("extract"), QLatin1String("hydrolysate"), QLatin1String("liver"),
                        QLatin1String("krill"), QLatin1String("oil"), QLatin1String("flavour")});
}

// Only the order within a pool matters, so scores of different profiles are not comparable. Unset
// values count as 0. With solubility 0.5, digestibility 0.8 and protein 60, profile 1 gives 7.5 +
// 24 + 24 = 55.5, while profile 7 weighs protein higher and gives 64.5.
double realismPoolScore(const Ingredient &i, int profile)
{
    const double p = valueOrZero(i.protein);
    const double d = valueOrZero(i.digestibility);
    const double s = valueOrZero(i.solubility);
    const double b = valueOrZero(i.binding);
    const double a = valueOrZero(i.attraction);
    switch (profile) {
    case 1:
        return 15.0 * s + 30.0 * d + 0.4 * p;
    case 2:
        return 20.0 * a + 25.0 * s + 10.0 * d;
    case 3:
        return 34.0 * b + 8.0 * d + 2.0 * s + 0.18 * p;
    case 4:
        return 22.0 * b + 0.6 * p + 2.0 * d;
    case 7:
        return 15.0 * s + 30.0 * d + 0.55 * p;
    case 0:
    case 6:
        return 22.0 * d + p + 18.0 * s + 12.0 * b;
    default:
        return p;
    }
}

RealismPools buildRealismPools(const QList<IngredientTraits> &traits, int profile, BaitType baitType,
                               const QSet<QString> &goalKeys)
{
    const bool popupLike = isPopupBaitType(baitType) || isWafterBaitType(baitType);
    const PoolCaps caps = poolCaps(profile, popupLike);
    const bool attractionOrLeakage =
        goalKeys.contains(QStringLiteral("attraction")) || goalKeys.contains(QStringLiteral("leakage"));

    RealismPools pools;
    for (const IngredientTraits &t : traits) {
        const Ingredient *ingredient = t.ingredient;
        if (!ingredient || usageMaxBelowFive(*ingredient))
            continue;
        // All three signs must be missing together: match confidence, keyword text and protein. A
        // single one keeps the entry in play.
        if (ingredient->matchConfidence < 0.05 && ingredientKeywordText(*ingredient).isEmpty()
            && (!ingredient->protein.isSet() || ingredient->protein.value <= 0.01))
            continue;
        const bool allowListed = realismAllowList(*ingredient, profile);
        const bool attractor = isAttractorAdditiveName(*ingredient);
        if (!allowListed && !attractor) {
            qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][REJECT_POOL]" << ingredient->name;
            continue;
        }
        // Fish oil is the typical case: the allow list refuses "oil", but the attractor names
        // contain it, so it can serve as support and never as primary.
        const bool supportOnly = !allowListed;
        const PoolRules rules = poolRules(t, profile, popupLike, attractionOrLeakage);
        bool toSupport = supportOnly;
        if (allowListed) {
            if (rules.passOver)
                continue;
            if (rules.primary && !pools.primaryPool.contains(ingredient))
                pools.primaryPool.append(ingredient);
            toSupport = rules.support;
        }
        // The primary check keeps the pools disjoint, so an ingredient with both flags set is not
        // offered twice.
        if (toSupport && !pools.primaryPool.contains(ingredient) && !pools.supportPool.contains(ingredient))
            pools.supportPool.append(ingredient);
    }

    // Scored once per ingredient, so the sorts look values up instead of recomputing them for
    // every comparison. Each pool entry came from these traits and therefore has a score.
    QHash<const Ingredient *, double> scores;
    for (const IngredientTraits &t : traits) {
        if (t.ingredient)
            scores.insert(t.ingredient, realismPoolScore(*t.ingredient, profile));
    }
    // Stable, so equal scores keep catalog order and runs repeat exactly.
    const auto byScore = [&scores](const Ingredient *a, const Ingredient *b) { return scores.value(a) > scores.value(b); };
    std::stable_sort(pools.primaryPool.begin(), pools.primaryPool.end(), byScore);
    std::stable_sort(pools.supportPool.begin(), pools.supportPool.end(), byScore);

    // Cutting has to follow the sort, otherwise the caps would drop ingredients by catalog
    // position instead of by lowest score.
    if (pools.primaryPool.size() > caps.primary)
        pools.primaryPool.resize(caps.primary);
    if (pools.supportPool.size() > caps.support)
        pools.supportPool.resize(caps.support);
    if (popupLike && (profile == 3 || profile == 4)) {
        // Ties support to the size of the already cut primary pool, with at least 4 places. Under
        // profile 3 the cap is 6: 2 primaries allow 4, 5 allow 5, and 40 allow 6.
        const qsizetype limit =
            std::max<qsizetype>(4, std::min<qsizetype>(caps.support, std::max<qsizetype>(1, pools.primaryPool.size())));
        if (pools.supportPool.size() > limit)
            pools.supportPool.resize(limit);
    }
    if (pools.primaryPool.size() < kThinPrimaryPool)
        qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][STRICT_NO_EMERGENCY_FILL] primaryPool="
                + QString::number(pools.primaryPool.size());
    return pools;
}

void admitPopupPoolIngredient(const Ingredient &ingredient, QList<const Ingredient *> &pool,
                              QSet<QString> &admittedKeys, int profile)
{
    // The id identifies the ingredient and the name stands in when there is none, so entries that
    // share a canonical key are admitted once.
    const QString key = canonicalIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);
    if (key.isEmpty() || admittedKeys.contains(key))
        return;
    if (realismAllowList(ingredient, profile)) {
        // Only admitted keys are remembered; a rejected ingredient is tested and logged again when
        // it comes back.
        admittedKeys.insert(key);
        // Stores the address of the argument, so the caller must pass an element that outlives the
        // pool, not a temporary.
        pool.append(&ingredient);
    } else {
        qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][REJECT_TRIAL]" << ingredient.name;
    }
}
