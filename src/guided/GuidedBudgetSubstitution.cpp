/*
 * Finds cheaper substitutes for costly dry lines of a reference plan and writes the chosen ones
 * back into a copy of the plan. A line's text is classed by keywords, the class selects a rule,
 * and the rule's aliases are searched in the catalog to produce an offer with amounts, a mode and
 * a default tick. A further pass unticks offers that exceed the caps on defaults. Chosen records
 * find their lines again by line key, so they must be applied to a plan that yields the same keys.
 * Lines replaced by hand are left out both when offering and when applying.
 */
#include "guided/GuidedBudgetSubstitution.h"

#include "core/DisplayNumber.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedMarineKinds.h"
#include "guided/GuidedTexts.h"
#include "platform/DiagnosticSwitches.h"

#include <QHash>

#include <cmath>

namespace {

// Neither trims nor drops empty parts. An empty alias is skipped later by walkCandidates, though
// it still uses up a rank.
QStringList words(const char *list)
{
    return QString::fromUtf8(list).split(QLatin1Char('|'));
}

bool detailLines()
{
    return diagnosticSwitchSet("QVN_DEBUG_GUIDED_BUILDER");
}

// One positive test is enough. walkCandidates relies on this to keep liquids from replacing dry
// ingredients and the other way round.
bool isLiquid(const Ingredient &ingredient, const QString &text)
{
    return labGuidedIsLiquidOrHumectant(ingredient, text) || guidedIsLiquidIngredient(ingredient, text);
}

// Collapses runs of whitespace to single spaces, so that an alias of several words can be found in
// a text with irregular spacing.
QString simplifiedText(const GuidedCatalog &catalog, int index)
{
    return catalog.searchText(index).simplified();
}

// One hit of the catalog walk. An index of -1 means no hit, rank is the 1-based position of the
// alias in its rule, and pass points to a string literal, so nothing has to free it.
struct Match
{
    int index = -1;
    QString alias;
    const char *pass = "";
    int rank = 0;
};

/** Walks aliases, then passes, then the catalog; `accept` decides each match, `visit` may stop the walk. */
template<typename Visit>
void walkCandidates(const GuidedBudgetRule &rule, const GuidedCatalog &catalog, int fromIndex, Visit visit)
{
    // An invalid fromIndex does not stop the walk. It just turns off the liquid comparison below,
    // since there is no original to compare with.
    const bool fromValid = fromIndex >= 0 && fromIndex < catalog.size();
    const bool fromLiquid = fromValid && isLiquid(catalog.at(fromIndex), catalog.searchText(fromIndex));
    int rank = 0;
    for (const QString &alias : rule.substituteAliases) {
        // Raised before the empty test, so that the logged rank equals the alias's position in the
        // rule even when blank aliases come before it.
        ++rank;
        const QString a = alias.trimmed().toLower();
        if (a.isEmpty())
            continue;
        // Both passes finish for one alias before the next alias begins, so alias order outweighs
        // match quality: a loose hit on the first alias is visited before an exact hit on the
        // second. An entry can be visited more than once, because an exact name also satisfies the
        // contains pass.
        for (const char *pass : {"exact_name", "contains"}) {
            const bool exact = pass[0] == 'e';
            for (qsizetype i = 0; i < catalog.size(); ++i) {
                if (int(i) == fromIndex)
                    continue;
                const QString &n = catalog.texts->nameKey(i);
                if (n.isEmpty())
                    continue;
                const QString t = simplifiedText(catalog, int(i));
                // The exact pass compares the name key alone. The contains pass also accepts the
                // alias anywhere in the search text, so an entry can match through words that are
                // not in its name.
                const bool matched = exact ? n == a : (n.contains(a) || t.contains(a));
                if (!matched)
                    continue;
                if (fromValid && isLiquid(catalog.at(i), t) != fromLiquid)
                    continue;
                if (guidedBudgetCandidateExcluded(int(rule.premiumClass), t))
                    continue;
                // A false result ends the whole walk, not just the current pass or alias.
                if (!visit(Match{int(i), alias, pass, rank}))
                    return;
            }
        }
    }
}

void logCandidate(const GuidedBudgetRule &rule, const GuidedCatalog &catalog, int fromIndex, const Match &match)
{
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_BUDGET_SUB_CANDIDATE] ruleId=" << rule.id
                                          << " fromIndex=" << fromIndex << " toIndex=" << match.index
                                          << " toName=" << catalog.at(match.index).name << " alias=" << match.alias
                                          << " reason=" << match.pass << " rank=" << match.rank;
}

void logNoCandidate(const GuidedBudgetRule &rule)
{
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_BUDGET_SUB_SKIPPED] reason=no_candidate ruleId=" << rule.id;
}

/** Checked by default, and why. */
QPair<bool, QString> defaultPolicy(GuidedPremiumClass premium, int mode, double lineAmount, double replaceAmount,
                                   const QString &fromName, const Ingredient &substitute, const QString &s)
{
    const bool partial = mode == int(GuidedBudgetSubMode::PartialSplit);
    // Fish solubles need a test of their own, because guidedIsMarineFishmealCandidate turns down
    // "fish solubles powder", which is the first alias of the marine attractor rule.
    const bool marine = guidedIsMarineFishmealCandidate(substitute, s) || s.contains(QLatin1String("fish solubles"))
                        || s.contains(QLatin1String("fish soluble")) || s.contains(QLatin1String("marine"));
    QPair<bool, QString> result;
    // Gives the first verdict by class: the split classes are ticked when the mode is a split, and
    // birdfood when it is a full replacement. The checks after the switch can still revoke a tick.
    switch (premium) {
    case GuidedPremiumClass::MarinePremiumProtein:
        result = {partial, partial ? QStringLiteral("marine_protein_partial_split")
                                   : QStringLiteral("marine_protein_not_partial_split")};
        break;
    case GuidedPremiumClass::MarinePremiumAttractor:
        result = {partial && marine, partial && marine ? QStringLiteral("marine_attractor_marine_fallback")
                                                       : QStringLiteral("marine_attractor_non_marine_fallback")};
        break;
    case GuidedPremiumClass::MilkPremiumProtein:
        result = {partial, partial ? QStringLiteral("milk_protein_partial_split")
                                   : QStringLiteral("milk_protein_not_partial_split")};
        break;
    case GuidedPremiumClass::BirdfoodPremiumTexture:
        result = {!partial, !partial ? QStringLiteral("birdfood_full_replace")
                                     : QStringLiteral("birdfood_not_full_replace")};
        break;
    case GuidedPremiumClass::NutSeedPremiumCarrier:
        result = {partial, partial ? QStringLiteral("nut_seed_partial_split")
                                   : QStringLiteral("nut_seed_not_partial_split")};
        break;
    case GuidedPremiumClass::SolublePremiumAttractor:
        result = {true, QStringLiteral("soluble_premium_default")};
        break;
    case GuidedPremiumClass::PopupWafterPremiumBase:
        result = {false, QStringLiteral("popup_wafter_protected")};
        break;
    // Liquid attractors and oils end up here, so their offers start unticked.
    default:
        result = {false, QStringLiteral("role_default_off")};
        break;
    }
    // From here on, each check that applies overwrites the verdict and its reason, so the last one
    // supplies the logged reason. None of them turns a tick on.
    if (premium == GuidedPremiumClass::MarinePremiumAttractor && s.contains(QLatin1String("yeast extract")))
        result = {false, QStringLiteral("marine_attractor_yeast_fallback")};
    // The limit is inclusive and looks at the whole line, not the replaced part: a soluble line of
    // 15 g is unticked, one of 16 g passes this check.
    if (premium == GuidedPremiumClass::SolublePremiumAttractor && lineAmount <= 15.0)
        result = {false, QStringLiteral("small_soluble_attractor")};
    // Tests the original's name, not the substitute's: liver powder may be suggested as a
    // replacement, but replacing it is not ticked by default.
    if (fromName.trimmed().toLower().contains(QLatin1String("liver powder")))
        result = {false, QStringLiteral("liver_powder_original")};
    if (replaceAmount <= 0.05)
        result = {false, QStringLiteral("replace_amount_too_small")};
    return result;
}

} // namespace

// Builds the list anew on each call, so the descriptions are translated at that moment. Order
// matters: guidedPremiumClassOf tests the last rule first and then the others from the top, so the
// pop-up and wafter rule must stay last. Where rules share a keyword the earlier one takes it:
// "amino blend" stands in both the soluble and the liquid rule and is classed as soluble.
QList<GuidedBudgetRule> guidedBudgetSubstitutionRules()
{
    using P = GuidedPremiumClass;
    // Aliases are given in order of preference, since the catalog walk takes them in turn. The
    // ratio is the share of the line to replace, and the two flags after it ask for a full
    // replacement and demand a split.
    auto rule = [](const char *id, P premium, const char *keywords, const char *aliases, double ratio, bool full,
                   bool partial, const char *description) {
        return GuidedBudgetRule{QString::fromLatin1(id), premium, words(keywords), words(aliases), ratio, full,
                                partial, GuidedText::tr(description)};
    };
    return {
        rule("marine_premium_protein", P::MarinePremiumProtein,
             "krill meal|squid meal|glm|green lipped mussel|mussel meal|cpsp|pre-digested fishmeal|predigested fishmeal|"
             "enzyme treated fishmeal|fermented fishmeal",
             "LT94 Fishmeal|Low Temperature Fishmeal|Sardine Meal|Anchovy Meal|Chilean Fishmeal|Danish Fishmeal|Fishmeal",
             0.5, false, true,
             QT_TRANSLATE_NOOP("GuidedText",
                               "Reduces expensive marine proteins while keeping the marine/fishmeal profile.")),
        rule("marine_premium_attractor", P::MarinePremiumAttractor,
             "hydrolysed fishmeal|hydrolyzed fishmeal|hydrolysed fish protein|hydrolyzed fish protein|"
             "fish protein hydrolysate|fish hydrolysate powder|krill hydrolysate|squid hydrolysate|shrimp hydrolysate|"
             "mussel hydrolysate|soluble marine protein|fish amino compound|marine amino blend",
             "Fish Solubles Powder|LT94 Fishmeal|Low Temperature Fishmeal|Liver Powder|Fishmeal|Yeast Extract Powder",
             0.5, false, true,
             QT_TRANSLATE_NOOP("GuidedText", "Reduces expensive soluble attractors while keeping attraction support.")),
        rule("milk_premium_protein", P::MilkPremiumProtein,
             "acid casein|rennet casein|calcium caseinate|lactalbumin|vitamealo|vitamenalo|hydrolysed milk protein",
             "Whey Protein|Whey Protein Concentrate|Milk Powder|Skimmed Milk Powder|Milk Protein Concentrate|"
             "Caseinate Blend",
             0.5, false, true,
             QT_TRANSLATE_NOOP("GuidedText", "Reduces premium milk proteins with lower-cost milk protein support.")),
        rule("birdfood_premium_texture", P::BirdfoodPremiumTexture, "robin red|nectarblend|ptx",
             "Red Factor Birdfood|CLO Birdfood|Birdfood Egg Biscuit|Egg Biscuit|Biscuit Meal", 1.0, true, false,
             QT_TRANSLATE_NOOP("GuidedText", "Uses economical birdfood texture alternatives.")),
        rule("nut_seed_premium_carrier", P::NutSeedPremiumCarrier,
             "tigernut|tiger nut|hazelnut|almond meal|walnut meal|brazil nut|pumpkin seed meal|sunflower kernel meal|"
             "sesame seed meal|hemp seed meal|expensive nut meal|expensive nut meals",
             "Soya Flour|Defatted Soya Flour|Maize Meal|CLO Birdfood|Biscuit Meal", 0.5, false, true,
             QT_TRANSLATE_NOOP("GuidedText",
                               "Reduces expensive nut/seed meals while keeping bulk and carrier function.")),
        rule("soluble_premium_attractor", P::SolublePremiumAttractor,
             "betaine|betaine hcl|aminol|amino blend|amino acid concentrate|glm powder|liver hydrolysate|"
             "hydrolysed liver powder|yeast nucleotides|nucleotides|rna yeast extract",
             "Yeast Extract Powder|Brewers Yeast|Liver Powder|Fish Solubles Powder", 0.5, false, true,
             QT_TRANSLATE_NOOP("GuidedText", "Reduces premium soluble attractors with economical attractor support.")),
        rule("liquid_premium_attractor", P::LiquidPremiumAttractor,
             "liquid hydrolysate|fish protein hydrolysate|liquid liver|liquid amino|amino blend",
             "CSL|Liquid Yeast|Corn Steep Liquor|Liquid liver", 0.5, false, true,
             QT_TRANSLATE_NOOP("GuidedText", "Reduces premium liquids with lower-cost liquid food support.")),
        rule("premium_oil", P::PremiumOil, "salmon oil|hemp oil|nut oil|krill oil", "Fish Oil|Vegetable Oil", 0.5,
             false, false,
             QT_TRANSLATE_NOOP("GuidedText", "Reduces premium oils while keeping some energy/lipid support.")),
        rule("popup_wafter_premium_base", P::PopupWafterPremiumBase,
             "popup plain base mix|pop-up plain base mix|wafter base|high buoyancy popup base",
             "Popup Plain Base Mix with Whole Egg Powder|PopUp Plain Base Mix|Wafter Base Mix", 0.0, false, true,
             QT_TRANSLATE_NOOP("GuidedText",
                               "Popup/wafter base is not automatically budget-substituted because it controls "
                               "buoyancy.")),
    };
}

QString guidedPremiumClassId(int premiumClass)
{
    static const char *const ids[] = {"Unknown",
                                      "MarinePremiumProtein",
                                      "MarinePremiumAttractor",
                                      "MilkPremiumProtein",
                                      "BirdfoodPremiumTexture",
                                      "NutSeedPremiumCarrier",
                                      "SolublePremiumAttractor",
                                      "LiquidPremiumAttractor",
                                      "PremiumOil",
                                      "PopupWafterPremiumBase"};
    // Any number outside 1 to 9 is mapped to entry 0, "Unknown", which keeps the array access in
    // range.
    return QString::fromLatin1(ids[premiumClass >= 1 && premiumClass <= 9 ? premiumClass : 0]);
}

// Joins the plan line's words with the catalog entry's fields, including tags, description and
// notes, so a keyword can hit in free text as well as in the name. Without an ingredient, the
// line's alias and name have to do. The result is lower case with single spaces, the shape in
// which the keyword lists are written.
QString guidedBudgetMatchText(const GuidedReferencePlanLine &line, const Ingredient *ingredient)
{
    QString text = line.alias + QLatin1Char(' ') + line.name;
    if (ingredient) {
        // Held in a local variable because the loop below takes the address of each field, which a
        // temporary could not offer.
        const QString form = recipeLineTypeWord(ingredient->form);
        for (const QString *field : {&ingredient->name, &ingredient->category, &ingredient->intelligenceTags,
                                     &ingredient->functionalTags, &form, &ingredient->functionalRole,
                                     &ingredient->description, &ingredient->notes})
            text += QLatin1Char(' ') + *field;
    }
    return text.trimmed().toLower().simplified();
}

// Classes a line in two stages: ordinary staples are sorted out first, then the rules' keyword
// lists are tried and the first hit wins. Unknown covers both a staple and a text that no list
// matches, and the offers skip such a line.
GuidedPremiumClass guidedPremiumClassOf(const GuidedReferencePlanLine &line, const Ingredient *ingredient)
{
    const QString t = guidedBudgetMatchText(line, ingredient);
    static const GuidedKeywordList processed("cpsp|pre-digested|predigested|hydrolysed|hydrolyzed|"
                                             "enzyme treated fishmeal|fermented fishmeal|krill|squid|mussel|glm");
    static const GuidedKeywordList core(
        "lt94|low temperature fishmeal|fishmeal|fish meal|standard fishmeal|white fishmeal|semolina|wheat flour|"
        "wholemeal flour|maize flour|maize meal|corn flour|corn meal|rice flour|soya flour|soy flour|defatted soya|"
        "rock salt|sea salt|salt|csl|corn steep liquor|brewers yeast|yeast extract powder");
    // A staple word alone ends the search, but a word for a processed or premium source overrides
    // it. "lt94 fishmeal" is a staple and yields Unknown; "fermented fishmeal" also contains
    // "fishmeal", yet is on the processed list and goes on to the rules, where it becomes
    // MarinePremiumProtein.
    if (!processed.foundIn(t) && core.foundIn(t)) {
        if (detailLines()) {
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_BUDGET_SUB_SKIPPED] reason=never_substitute_core ingredient="
                << (ingredient ? ingredient->name : line.name) << " role=Unknown";
        }
        return GuidedPremiumClass::Unknown;
    }
    // The rule lists, pop-up and wafter bases first, prepared once.
    static const QList<QPair<GuidedPremiumClass, GuidedKeywordList>> lists = [] {
        // Filled on first use and kept afterwards. It stores classes and keywords but no
        // descriptions, so text translated at that moment is not carried along.
        QList<QPair<GuidedPremiumClass, GuidedKeywordList>> out;
        const QList<GuidedBudgetRule> rules = guidedBudgetSubstitutionRules();
        // The pop-up and wafter class goes first because it is barred from substitution: a base
        // whose text also names a premium ingredient must be recognised as a base before another
        // rule can claim it.
        out.append({rules.last().premiumClass, GuidedKeywordList(rules.last().premiumKeywords)});
        for (qsizetype i = 0; i + 1 < rules.size(); ++i)
            out.append({rules[i].premiumClass, GuidedKeywordList(rules[i].premiumKeywords)});
        return out;
    }();
    for (const auto &entry : lists) {
        if (entry.second.foundIn(t))
            return entry.first;
    }
    return GuidedPremiumClass::Unknown;
}

// Judges by the text alone; the ingredient parameter is unnamed and unused. The text is normalised
// here, so callers may pass it in any case or spacing.
bool guidedIsMarineFishmealCandidate(const Ingredient &, const QString &searchText)
{
    const QString s = searchText.toLower().simplified();
    static const GuidedKeywordList notFishmeal(
        "fish solubles powder|fish soluble powder|liver powder|yeast extract|whey protein|birdfood|bird food");
    static const GuidedKeywordList fishmeal("lt94|fishmeal|fish meal|low temperature fishmeal|white fishmeal|"
                                            "sardine meal|anchovy meal|chilean fishmeal|danish fishmeal");
    // Rejection comes before acceptance, so an entry whose text mentions fishmeal is still refused
    // if it also names liver powder, yeast extract or another word of the first list.
    if (notFishmeal.foundIn(s))
        return false;
    return fishmeal.foundIn(s);
}

// Takes the class as a number, in the order shown by guidedPremiumClassId, and expects lower-case
// text. Class 9, the pop-up and wafter base, is exempt from all exclusions, since its own aliases
// contain "popup" and the floater test would reject them.
bool guidedBudgetCandidateExcluded(int premiumClass, const QString &t)
{
    if (premiumClass == 9)
        return false;
    static const GuidedKeywordList floaters("popup|pop-up|airball|cork");
    if (floaters.foundIn(t))
        return true;
    static const GuidedKeywordList additives("salt|sorbate|preservative|flavour|flavor|sweetener|colour|color");
    static const GuidedKeywordList birdfood("salt|sorbate|preservative|oil|flavour|flavor");
    static const GuidedKeywordList oil("salt|sorbate|preservative|flavour|flavor|powder");
    // The word lists follow what the class replaces. Birdfood (4) bars oils but not sweetener or
    // colour words, and oils (8) bar powders. Liquid attractors (7) have no list of their own, so
    // the floater test above is their sole filter.
    switch (premiumClass) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
        return additives.foundIn(t);
    case 4:
        return birdfood.foundIn(t);
    case 8:
        return oil.foundIn(t);
    default:
        return false;
    }
}

int guidedFindBudgetCandidate(const GuidedBudgetRule &rule, const GuidedCatalog &catalog, int fromIndex,
                              QString *alias)
{
    // With an empty set nothing counts as offered, so the first hit of the walk is the answer.
    return guidedFindDiverseBudgetCandidate(rule, catalog, fromIndex, {}, alias);
}

// Prefers the first candidate that is not in the offered set. If all hits were offered before, it
// falls back to the very first hit, so variety is a preference and does not cost a line its offer.
// The result is -1 when the walk finds nothing, and the alias, cleared at the start, is then
// empty.
int guidedFindDiverseBudgetCandidate(const GuidedBudgetRule &rule, const GuidedCatalog &catalog, int fromIndex,
                                     const QSet<int> &offered, QString *alias)
{
    if (alias)
        alias->clear();
    Match first;
    Match chosen;
    const bool detail = detailLines();
    walkCandidates(rule, catalog, fromIndex, [&](const Match &match) {
        // Remembers the best-placed hit even if it was offered before, as the fallback for a walk
        // that finds nothing new.
        if (first.index < 0)
            first = match;
        if (offered.contains(match.index)) {
            if (detail) {
                qCDebug(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_BUDGET_DIVERSITY_CANDIDATE_SKIP] ruleId=" << rule.id << " alias=" << match.alias
                    << " candidate=" << catalog.at(match.index).name << " reason=already_suggested_replacement";
            }
            // Keeps the walk going past a candidate that is already offered; the false below stops
            // it at the first new one.
            return true;
        }
        chosen = match;
        return false;
    });
    const Match result = chosen.index >= 0 ? chosen : first;
    if (result.index < 0) {
        logNoCandidate(rule);
        return -1;
    }
    if (alias)
        *alias = result.alias;
    logCandidate(rule, catalog, fromIndex, result);
    return result.index;
}

// Goes through the dry lines in plan order, with at most one offer per line and 12 in all. Earlier
// lines therefore have first choice of substitutes, and premium lines after the twelfth offer get
// none. The plan itself is not changed.
QList<GuidedBudgetSubstitutionOffer> guidedBudgetSubstitutionOffers(const QString &referenceId,
                                                                    const GuidedReferencePlan &plan,
                                                                    const GuidedCatalog &catalog,
                                                                    const QSet<QString> &manualKeys)
{
    const QList<GuidedBudgetRule> rules = guidedBudgetSubstitutionRules();
    QList<GuidedBudgetSubstitutionOffer> offers;
    QSet<int> offered;
    for (qsizetype i = 0; i < plan.dryLines.size(); ++i) {
        const GuidedReferencePlanLine &line = plan.dryLines[i];
        const QString key = guidedReferenceLineKey(referenceId, int(i), line);
        // The key must be formed exactly as in guidedApplyBudgetSubstitutions, from reference id,
        // position and line, or a stored offer would not find its line again.
        if (manualKeys.contains(key)) {
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_BUDGET_SUB_SKIPPED] reason=manual_replacement_wins lineKey=" << key;
            continue;
        }
        // Guards the catalog access that follows: a line not tied to a catalog entry has an index
        // out of range and gets no offer.
        if (line.catalogIndex < 0 || line.catalogIndex >= catalog.size())
            continue;
        const Ingredient &from = catalog.at(line.catalogIndex);
        const GuidedPremiumClass premium = guidedPremiumClassOf(line, &from);
        if (premium == GuidedPremiumClass::Unknown)
            continue;
        const GuidedBudgetRule *rule = nullptr;
        for (const GuidedBudgetRule &candidate : rules) {
            if (candidate.premiumClass == premium) {
                // Points into the local rule list, which stays unchanged until the function
                // returns.
                rule = &candidate;
                break;
            }
        }
        if (!rule)
            continue;
        if (detailLines()) {
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_BUDGET_RULE_MATCH] referenceId=" << referenceId << " lineKey=" << key
                << " ingredient=" << from.name << " role=" << guidedPremiumClassId(int(premium))
                << " ruleId=" << rule->id;
        }
        // Two independent barriers: the class itself is protected, and a rule with a ratio of 0
        // has nothing to replace. The pop-up and wafter rule meets both.
        if (premium == GuidedPremiumClass::PopupWafterPremiumBase || rule->replaceRatio <= 0.0) {
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_BUDGET_SUB_SKIPPED] reason=protected_popup_wafter_base lineKey=" << key
                << " ruleId=" << rule->id;
            continue;
        }
        // Passing the substitutes offered so far steers later lines to other ingredients where the
        // rule's aliases allow it.
        const int to = guidedFindDiverseBudgetCandidate(*rule, catalog, line.catalogIndex, offered);
        if (to < 0)
            continue;
        const bool full = (rule->preferFullReplace
                           || (premium == GuidedPremiumClass::MarinePremiumAttractor && line.amount < 25.0))
                          && !rule->requirePartialSplit;
        GuidedBudgetSubstitutionOffer offer;
        offer.ruleId = rule->id;
        offer.lineKey = key;
        offer.fromIndex = line.catalogIndex;
        offer.toIndex = to;
        offer.fromName = from.name;
        offer.toName = catalog.at(to).name;
        offer.originalAmount = line.amount;
        offer.mode = int(full ? GuidedBudgetSubMode::FullReplace : GuidedBudgetSubMode::PartialSplit);
        if (full) {
            offer.replaceAmount = line.amount;
            offer.keepOriginalAmount = 0.0;
        } else {
            // Clamped between 0 and the line's amount, so a ratio above 1 could not take more than
            // is there. A line of 100 g with ratio 0.5 gives 50 g replaced and 50 g kept; the two
            // parts add up to the line, which the check on applying requires.
            offer.replaceAmount = std::max(0.0, std::min(line.amount, line.amount * rule->replaceRatio));
            offer.keepOriginalAmount = std::max(0.0, line.amount - offer.replaceAmount);
        }
        offer.role = int(premium);
        offer.description = rule->description;
        // Has to follow the mode and the amounts, because the policy depends on both.
        const auto policy = defaultPolicy(premium, offer.mode, line.amount, offer.replaceAmount, offer.fromName,
                                          catalog.at(to), simplifiedText(catalog, to));
        offer.checkedByDefault = policy.first;
        const char *checked = offer.checkedByDefault ? "true" : "false";
        qCDebug(lcGuided).noquote().nospace()
            << "[LAB_GUIDED_BUDGET_SUB_DEFAULT_POLICY] lineKey=" << key << " from=" << offer.fromName
            << " to=" << offer.toName << " role=" << guidedPremiumClassId(offer.role) << " checkedByDefault=" << checked
            << " reason=" << policy.second;
        qCDebug(lcGuided).noquote().nospace()
            << "[LAB_GUIDED_BUDGET_SUB_SUGGESTION] referenceId=" << referenceId << " lineKey=" << key
            << " from=" << offer.fromName << " to=" << offer.toName << " mode=" << guidedBudgetSubModeId(offer.mode)
            << " originalAmount=" << offer.originalAmount << " replaceAmount=" << offer.replaceAmount
            << " keepOriginalAmount=" << offer.keepOriginalAmount << " checkedByDefault=" << checked
            << " ruleId=" << offer.ruleId;
        offers.append(offer);
        offered.insert(to);
        if (offers.size() >= 12)
            break;
    }
    return offers;
}

// Applies records to a copy of the plan and leaves the input as it is. Records are first indexed
// by line key, then the lines are walked and each match is validated, and finally records without
// a line are reported. A refused record leaves its line unchanged. Both output pointers may be
// null; notes is emptied first and then receives a label for each applied record.
GuidedReferencePlan guidedApplyBudgetSubstitutions(const GuidedReferencePlan &plan,
                                                   const QList<GuidedBudgetSubstitutionRecord> &records,
                                                   const GuidedCatalog &catalog, const QSet<QString> &manualKeys,
                                                   QStringList *notes, int *appliedCount)
{
    GuidedReferencePlan result = plan;
    double before = 0.0;
    for (const GuidedReferencePlanLine &line : plan.dryLines) {
        // Non-finite amounts are left out of this sum and of the one at the end, since a single
        // NaN would make both totals and their comparison useless.
        if (std::isfinite(line.amount))
            before += line.amount;
    }
    if (notes)
        notes->clear();
    int applied = 0;
    int skipped = 0;
    QHash<QString, GuidedBudgetSubstitutionRecord> byKey;
    for (const GuidedBudgetSubstitutionRecord &record : records) {
        if (record.lineKey.trimmed().isEmpty()) {
            ++skipped;
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_BUDGET_SUB_SKIPPED] reason=empty_line_key ruleId=" << record.ruleId;
        } else if (manualKeys.contains(record.lineKey)) {
            ++skipped;
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_BUDGET_SUB_SKIPPED] reason=manual_replacement_override lineKey=" << record.lineKey
                << " ruleId=" << record.ruleId;
        } else {
            // A later record with the same key overwrites an earlier one, so a line is substituted
            // at most once.
            byKey.insert(record.lineKey, record);
        }
    }
    QSet<QString> matched;
    QList<GuidedReferencePlanLine> lines;
    auto skip = [&skipped](const GuidedBudgetSubstitutionRecord &record, const char *reason) {
        ++skipped;
        qCDebug(lcGuided).noquote().nospace()
            << "[LAB_GUIDED_BUDGET_SUB_SKIPPED] reason=" << reason << " lineKey=" << record.lineKey
            << " ruleId=" << record.ruleId << " from=" << record.fromName << " to=" << record.toName;
    };
    for (qsizetype i = 0; i < plan.dryLines.size(); ++i) {
        GuidedReferencePlanLine line = plan.dryLines[i];
        // The position is that of the original plan, not of the growing result. A split adds a
        // line to the result, so counting there would shift the keys of the lines after it.
        const QString key = guidedReferenceLineKey(plan.referenceId, int(i), line);
        const auto found = byKey.constFind(key);
        if (found == byKey.constEnd()) {
            lines << line;
            continue;
        }
        // Noted before validation, so that a refused record is not reported a second time as
        // line_not_found.
        matched.insert(key);
        const GuidedBudgetSubstitutionRecord &record = *found;
        // The first test that fails names the reason. A split must have two positive parts that
        // match the line's present amount within 1 g: for a 100 g line, 50 + 49.5 is accepted and
        // 50 + 48 is refused, which catches a record made for another amount.
        const char *reason = nullptr;
        if (record.role == 0 || record.ruleId.trimmed().isEmpty())
            reason = "invalid_role_or_rule";
        else if (line.liquid)
            reason = "liquid_line_not_supported";
        else if (record.toIndex < 0 || record.toIndex >= catalog.size())
            reason = "replacement_index_invalid";
        else if (record.toIndex == line.catalogIndex || record.toIndex == record.fromIndex)
            reason = "replacement_same_as_original";
        else if (record.mode == int(GuidedBudgetSubMode::FullReplace) && record.replaceAmount <= 0.0)
            reason = "replace_amount_invalid";
        else if (record.mode == int(GuidedBudgetSubMode::PartialSplit)
                 && (record.keepOriginalAmount <= 0.0 || record.replaceAmount <= 0.0
                     || std::abs(record.keepOriginalAmount + record.replaceAmount - line.amount) > 1.0))
            reason = "split_amount_invalid";
        else if (record.mode != int(GuidedBudgetSubMode::FullReplace)
                 && record.mode != int(GuidedBudgetSubMode::PartialSplit))
            reason = "unknown_mode";
        if (reason) {
            skip(record, reason);
            lines << line;
            continue;
        }
        const QString newName = catalog.at(record.toIndex).name;
        if (record.mode == int(GuidedBudgetSubMode::FullReplace)) {
            // Saved before the name is overwritten, because the alias and the log line still need
            // it.
            const QString oldName = line.name;
            // The line keeps its own amount and the record's replaceAmount is not copied, so a
            // full replacement cannot change the dry total.
            line.catalogIndex = record.toIndex;
            line.name = newName;
            line.alias = QStringLiteral("budget: %1 -> %2").arg(oldName, newName);
            line.liquid = false;
            lines << line;
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_BUDGET_SUB_APPLIED] mode=FullReplace lineKey=" << record.lineKey << " from=" << oldName
                << " to=" << newName << " amount=" << line.amount;
        } else {
            // The original line shrinks to the kept part and the substitute follows directly after
            // it with the replaced part. Its alias can use line.name because a split does not
            // rename the original.
            line.amount = record.keepOriginalAmount;
            line.liquid = false;
            lines << line;
            lines << GuidedReferencePlanLine{record.toIndex, QStringLiteral("Budget substitute for %1").arg(line.name),
                                             newName, record.replaceAmount, false};
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_BUDGET_SUB_APPLIED] mode=PartialSplit lineKey=" << record.lineKey
                << " from=" << line.name << " to=" << newName << " keepOriginalAmount=" << record.keepOriginalAmount
                << " replaceAmount=" << record.replaceAmount
                << " originalAmount=" << record.keepOriginalAmount + record.replaceAmount;
        }
        ++applied;
        if (notes)
            notes->append(guidedBudgetSubstitutionLabel(record, catalog));
    }
    // Reports records whose key fits no line of this plan. Blank keys and manual replacements were
    // counted in the first loop and are passed over here.
    for (const GuidedBudgetSubstitutionRecord &record : records) {
        if (record.lineKey.trimmed().isEmpty() || manualKeys.contains(record.lineKey) || matched.contains(record.lineKey))
            continue;
        // A record replaced by a later one with the same key counts once, through the later one.
        if (byKey.value(record.lineKey).ruleId != record.ruleId || byKey.value(record.lineKey).toIndex != record.toIndex)
            continue;
        skip(record, "line_not_found");
    }
    result.dryLines = lines;
    // Summed again from the lines instead of adjusted, so that it agrees with what the list now
    // holds.
    result.dryTotal = 0.0;
    for (const GuidedReferencePlanLine &line : std::as_const(result.dryLines)) {
        if (std::isfinite(line.amount))
            result.dryTotal += line.amount;
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_BUDGET_SUMMARY] selected=" << records.size()
                                          << " applied=" << applied << " skipped=" << skipped
                                          << " dryTotalBefore=" << before << " dryTotalAfter=" << result.dryTotal;
    // The split tolerance lets the total drift: 50 + 49.2 on a 100 g line passes but loses 0.8 g
    // and triggers this warning. Small drifts of several splits can add up too. The plan is
    // returned all the same.
    if (std::abs(result.dryTotal - before) > 0.5) {
        qCWarning(lcGuided).noquote().nospace() << "[LAB_GUIDED_BUDGET_DRY_TOTAL_CHANGED] dryTotalBefore=" << before
                                                << " dryTotalAfter=" << result.dryTotal;
    }
    if (appliedCount)
        *appliedCount = applied;
    return result;
}

QString guidedBudgetSubstitutionLabel(const GuidedBudgetSubstitutionRecord &record)
{
    // Any mode other than a full replacement gets the split wording. The arguments are filled in
    // by one call of arg with several strings, so a name that contains "%1" is not expanded again.
    if (record.mode == int(GuidedBudgetSubMode::FullReplace))
        return GuidedText::tr("%1 → %2 — %3 g")
            .arg(record.fromName, record.toName, guidedBudgetFormatGrams(record.replaceAmount));
    return GuidedText::tr("%1 → keep %2 g + %3 %4 g")
        .arg(record.fromName, guidedBudgetFormatGrams(record.keepOriginalAmount), record.toName,
             guidedBudgetFormatGrams(record.replaceAmount));
}

// Puts the catalog's display names into a copy, so the names stored in the record stay as they
// were, and leaves the wording to the other overload.
QString guidedBudgetSubstitutionLabel(const GuidedBudgetSubstitutionRecord &record, const GuidedCatalog &catalog)
{
    GuidedBudgetSubstitutionRecord shown = record;
    shown.fromName = catalog.displayName(record.fromIndex, record.fromName);
    shown.toName = catalog.displayName(record.toIndex, record.toName);
    return guidedBudgetSubstitutionLabel(shown);
}

// Shows whole grams when the value lies within 0.05 of one, otherwise one decimal: 12.04 is shown
// from 12, 12.34 from 12.3 and 12.97 from 13. Non-finite input counts as 0.
QString guidedBudgetFormatGrams(double grams)
{
    const double x = std::isfinite(grams) ? grams : 0.0;
    const double n = std::round(x);
    // Rounding a small negative such as -0.03 gives a negative zero; the comparison with 0.0 swaps
    // it for a plain zero, so no minus sign can appear.
    if (std::abs(x - n) < 0.05)
        return displayNumber(n == 0.0 ? 0.0 : n, 0);
    return displayNumber(std::round(x * 10.0) / 10.0, 1);
}

// The literals 0 and 1 stand for the values of GuidedBudgetSubMode and must stay in step with
// them; the names appear in the log.
QString guidedBudgetSubModeId(int mode)
{
    if (mode == 0)
        return QStringLiteral("FullReplace");
    if (mode == 1)
        return QStringLiteral("PartialSplit");
    return QStringLiteral("Unknown");
}

// True for splits of the five classes listed here, which guidedBudgetDefaultChecks limits as a
// group. Birdfood, liquid attractors, oils and pop-up bases do not count towards that limit, nor
// does a full replacement of any class.
bool guidedIsIdentitySplit(const GuidedBudgetSubstitutionRecord &record)
{
    if (record.mode != int(GuidedBudgetSubMode::PartialSplit))
        return false;
    switch (GuidedPremiumClass(record.role)) {
    case GuidedPremiumClass::MarinePremiumProtein:
    case GuidedPremiumClass::MarinePremiumAttractor:
    case GuidedPremiumClass::MilkPremiumProtein:
    case GuidedPremiumClass::NutSeedPremiumCarrier:
    case GuidedPremiumClass::SolublePremiumAttractor:
        return true;
    default:
        return false;
    }
}

// Decides which offers start ticked. It takes them in list order, so earlier offers use up the
// caps first. An offer that is unticked by policy stays so; the caps can remove ticks but not add
// them.
GuidedBudgetDefaultChecks guidedBudgetDefaultChecks(const QList<GuidedBudgetSubstitutionOffer> &offers,
                                                    const GuidedCatalog &catalog)
{
    constexpr int TotalCap = 4;
    constexpr int IdentitySplitCap = 3;
    GuidedBudgetDefaultChecks result;
    // The list runs parallel to the offers, one entry for each, including the unticked ones, so
    // that callers can look up an offer's tick by its position.
    result.checked.reserve(offers.size());
    QSet<int> usedSubstitutes;
    for (const GuidedBudgetSubstitutionOffer &offer : offers) {
        bool keep = offer.checkedByDefault;
        // The index is checked before the catalog is read; an offer with an index out of range
        // does not count as LT94-like.
        const bool lt94Like = offer.toIndex >= 0 && offer.toIndex < catalog.size()
            && guidedIsLt94Fishmeal(catalog.at(offer.toIndex), catalog.searchText(offer.toIndex));
        const bool identitySplit = guidedIsIdentitySplit(offer);
        const char *reason = nullptr;
        // A varied base keeps its character: one use per substitute, one LT94-like meal, few checks in all.
        if (keep) {
            // The first cap that applies names the reason. With three identity splits ticked, a
            // fourth is refused by the identity cap, while a birdfood replacement can still take
            // the fourth and last place.
            if (usedSubstitutes.contains(offer.toIndex))
                reason = "same_replacement_already_checked";
            else if (lt94Like && result.lt94LikeChecked > 0)
                reason = "lt94_like_default_cap";
            else if (result.defaultChecked >= TotalCap)
                reason = "total_cap";
            else if (identitySplit && result.identitySplitChecked >= IdentitySplitCap)
                reason = "identity_split_cap";
        }
        if (reason) {
            keep = false;
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_BUDGET_DEFAULT_CAP_SKIP]" << "lineKey=" + offer.lineKey
                                        << "ruleId=" + offer.ruleId << "from=" + offer.fromName
                                        << "to=" + offer.toName << "reason=" + QString::fromLatin1(reason)
                                        << "defaultCheckedCount=" + QString::number(result.defaultChecked)
                                        << "identitySplitCount=" + QString::number(result.identitySplitChecked);
        }
        // Counters and used substitutes change for kept offers alone, so a refused offer does not
        // block a later one with the same substitute.
        if (keep) {
            ++result.defaultChecked;
            usedSubstitutes.insert(offer.toIndex);
            if (lt94Like) {
                ++result.lt94LikeChecked;
                // Adds up the replaced grams, not the whole line: splitting 100 g in half
                // contributes 50.
                result.lt94LikeAddedAmount += offer.replaceAmount;
            }
            if (identitySplit)
                ++result.identitySplitChecked;
        }
        result.checked.append(keep);
    }
    return result;
}

// Inserts a record or replaces the one with the same line key and rule id. Records for one line
// under different rules can stand side by side, and guidedApplyBudgetSubstitutions then takes the
// later one.
bool guidedUpsertBudgetSubstitution(QList<GuidedBudgetSubstitutionRecord> &records,
                                    const GuidedBudgetSubstitutionRecord &record)
{
    // Refuses a record that could not be applied: it needs a line key, a rule id and non-negative
    // indexes. The list is unchanged in that case, and the upper bound of the indexes is left to
    // the applying code, which knows the catalog.
    if (record.lineKey.trimmed().isEmpty() || record.ruleId.trimmed().isEmpty() || record.fromIndex < 0
        || record.toIndex < 0)
        return false;
    for (GuidedBudgetSubstitutionRecord &existing : records) {
        if (existing.lineKey == record.lineKey && existing.ruleId == record.ruleId) {
            // Overwritten in place, so the record keeps its position and with it its precedence
            // over other records for the same line.
            existing = record;
            return true;
        }
    }
    records.append(record);
    return true;
}
