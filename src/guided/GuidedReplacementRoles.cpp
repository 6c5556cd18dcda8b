/*
 * Works out which catalog ingredients can take the place of a reference line and applies the
 * user's choices to a plan. Lines and ingredients alike get a role from keywords in their texts
 * through guidedReplacementRoleOf. guidedReplacementCandidates then combines a strict family check
 * by forbidden and required words with a score by role pair, and sorts what is left.
 * guidedApplyManualReplacements works on a copy of the plan and repeats the index, liquid and
 * family checks, because records can be older than the catalog they are applied with. The role and
 * keyword tables are constant, so the functions share no changing state.
 */
#include "guided/GuidedReplacementRoles.h"

#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedTexts.h"
#include "platform/DiagnosticSwitches.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Plain substring search that minds case, so the text must already be lower case, and a word also
// matches inside a longer one.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// True for the two roles in either order, so callers needn't test a pair twice.
bool rolesAre(int a, int b, GuidedReplacementRole x, GuidedReplacementRole y)
{
    return (a == int(x) && b == int(y)) || (a == int(y) && b == int(x));
}

} // namespace

// Scores a candidate against the line's role; the first rule that fits decides, so their order
// matters. The text rules come before the role match: for a BirdfoodTexture line, a candidate with
// maize grits in its text gets 60 even if its own role is BirdfoodTexture, which would otherwise
// give 100.
int guidedReplacementCompatibility(int lineRole, int recipeType, int candidateRole, const QString &text,
                                   QString *reason, int *tier)
{
    // Both output pointers may be null. A lower tier marks a closer match, though 0 stands for the
    // same role as well as for the zero score at the end.
    auto decide = [&](const char *why, int level, int score) {
        if (reason)
            *reason = QString::fromLatin1(why);
        if (tier)
            *tier = level;
        return score;
    };
    using R = GuidedReplacementRole;
    if (lineRole == int(R::BirdfoodTexture)
        && containsAny(text, {"maize grits", "micronized maize", "toasted maize meal"}))
        return decide("texture_carrier_fallback", 2, 60);
    if (lineRole == int(R::MilkProteinBinder)
        && (candidateRole == int(R::BinderHardener) || containsAny(text, {"egg albumin", "albumen"})))
        return decide("milk_binder_hardener_fallback", 2, 65);
    if (lineRole == int(R::SolubleAttractor) && containsAny(text, {"brewers yeast", "brewer's yeast"}))
        return decide("yeast_fallback", 2, 60);
    // Only wafters (type 1) accept one of these bases for the other; in other types such a pair
    // falls through to score 0.
    if (recipeType == 1 && rolesAre(lineRole, candidateRole, R::PopupBase, R::WafterBase))
        return decide("popup_wafter_base_family", 1, 80);
    // Two Unknown roles are equal but say nothing about the ingredients, so they are kept from
    // scoring 100.
    if (candidateRole == lineRole && lineRole != int(R::Unknown))
        return decide("exact_role_family", 0, 100);
    if (rolesAre(lineRole, candidateRole, R::CerealBinder, R::PlantProteinCarrier))
        return decide("cereal_plant_carrier", 1, 70);
    // Despite its reason text this is the no-match result: guidedReplacementCandidates discards
    // scores that aren't above 0.
    return decide("compatible", 0, 0);
}

// Higher score first, then lower tier, then name without regard to case. Full ties give false both
// ways, as the sort requires. Two candidates with score 60 and tier 2 are ordered by name alone.
bool guidedReplacementCandidateBefore(const GuidedReplacementCandidate &a, const GuidedReplacementCandidate &b)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (a.tier != b.tier)
        return a.tier < b.tier;
    return a.name.toLower() < b.name.toLower();
}

namespace {

struct RoleRow
{
    const char *id;
    const char *label;
};

// Indexed directly by the role number, so the order of rows must follow the enum values. The bound
// of 16 in guidedReplacementRoleId and guidedReplacementRoleLabel is the last index and has to
// grow with the table. Labels are only marked for translation here and translated at each call.
const RoleRow kRoles[] = {
    {"Unknown", QT_TRANSLATE_NOOP("GuidedText", "General")},
    {"MarineProteinAnchor", QT_TRANSLATE_NOOP("GuidedText", "Marine protein")},
    {"CerealBinder", QT_TRANSLATE_NOOP("GuidedText", "Cereal / binder")},
    {"PlantProteinCarrier", QT_TRANSLATE_NOOP("GuidedText", "Plant protein / carrier")},
    {"MilkProteinBinder", QT_TRANSLATE_NOOP("GuidedText", "Milk protein / binder")},
    {"BirdfoodTexture", QT_TRANSLATE_NOOP("GuidedText", "Birdfood / texture")},
    {"NutSeedCarrier", QT_TRANSLATE_NOOP("GuidedText", "Nut / seed carrier")},
    {"SolubleAttractor", QT_TRANSLATE_NOOP("GuidedText", "Soluble attractor")},
    {"SaltMineral", QT_TRANSLATE_NOOP("GuidedText", "Salt / mineral")},
    {"ShelfPreservative", QT_TRANSLATE_NOOP("GuidedText", "Preservative support")},
    {"HumectantLiquid", QT_TRANSLATE_NOOP("GuidedText", "Humectant liquid")},
    {"PopupBase", QT_TRANSLATE_NOOP("GuidedText", "Pop-up base")},
    {"WafterBase", QT_TRANSLATE_NOOP("GuidedText", "Wafter base")},
    {"FlavourSignal", QT_TRANSLATE_NOOP("GuidedText", "Flavour signal")},
    {"VisualSupport", QT_TRANSLATE_NOOP("GuidedText", "Visual support")},
    {"OilEnergy", QT_TRANSLATE_NOOP("GuidedText", "Oil / energy")},
    {"BinderHardener", QT_TRANSLATE_NOOP("GuidedText", "Binder / hardener")},
};

// What an ingredient's text must satisfy to replace a line of one role: nothing from forbidden and
// something from required.
struct FamilyRule
{
    GuidedReplacementRole role;
    // Start of the refusal reason, for example marine_forbidden_family or marine_required_missing.
    const char *prefix;
    GuidedKeywordList forbidden;
    GuidedKeywordList required;
};

// Built once on first use. A role without a row fails the family check whatever its score would
// be. The required lists also have to admit the fallbacks of guidedReplacementCompatibility: maize
// grits is listed under birdfood and brewers yeast under soluble, and without them a candidate
// known only by such a word would be refused before it is scored.
const QList<FamilyRule> &familyRules()
{
    using R = GuidedReplacementRole;
    static const QList<FamilyRule> rules{
        {R::MarineProteinAnchor, "marine",
         GuidedKeywordList("pumpkin seed flour|soy flour|soya flour|maize|corn|rice|wheat|semolina|birdfood|casein|"
                           "whey|milk|pop-up base|popup base|airball|flavour|flavor|oil|salt|preservative"),
         GuidedKeywordList("fishmeal|fish meal|krill meal|shrimp meal|squid meal|salmon meal|herring meal|sardine meal|"
                           "anchovy meal|tuna meal|crayfish meal|marine meal|pre-digested fishmeal|"
                           "predigested fishmeal|cpsp|hydrolysed fishmeal|hydrolyzed fishmeal|"
                           "low temperature fishmeal|lt94")},
        {R::CerealBinder, "cereal",
         GuidedKeywordList("popup plain base mix|popup base mix|pop-up base mix|airball|casein|whey|fishmeal|fish meal|"
                           "krill meal|oil|flavour|flavor|preservative|salt"),
         GuidedKeywordList("semolina|pre-cooked semolina|wheat flour|wholemeal flour|maize flour|corn flour|maize meal|"
                           "corn meal|rice flour|buckwheat flour|rye flour|oat flour|oatmeal|arrowroot|potato flour|"
                           "tapioca flour|cornmeal|maize grits|micronized maize|breadcrumb|bread crumb|bread meal")},
        {R::MilkProteinBinder, "milk",
         GuidedKeywordList("semolina|wheat flour|wholemeal flour|maize flour|corn flour|rice flour|fishmeal|fish meal|"
                           "birdfood|amino acid|aminol|betaine|salt|sorbate|preservative|popup base|pop-up base"),
         GuidedKeywordList("acid casein|casein|rennet casein|calcium caseinate|sodium caseinate|caseinate blend|"
                           "whey protein|whey protein concentrate|whey protein isolate|whey hydrolysate|lactalbumin|"
                           "milk protein|milk protein concentrate|milk protein isolate|skimmed milk powder|"
                           "milk powder|sweet whey powder|vitamealo|egg albumin")},
        {R::BirdfoodTexture, "birdfood",
         GuidedKeywordList("clove powder|spice|flavour|flavor|salt|sorbate|preservative|oil|popup base|pop-up base"),
         GuidedKeywordList("birdfood|clo|egg biscuit|biscuit meal|red factor|robin red|nectarblend|ptx|fine birdfood|"
                           "bread crumb|bread meal|insect birdfood|maize grits|micronized maize|toasted maize meal")},
        {R::SolubleAttractor, "soluble",
         GuidedKeywordList("cellulose powder|goat milk powder|semolina|wheat flour|wholemeal flour|maize flour|"
                           "corn flour|rice flour|popup base|pop-up base|salt|sorbate|preservative|oil|flavour|flavor"),
         GuidedKeywordList("betaine|betaine hcl|aminol|amino acid|alanine|glutamic acid|glycine|aspartic acid|"
                           "fish hydrolysate powder|liver hydrolysate powder|krill hydrolysate powder|liver powder|"
                           "liver meal|glm powder|yeast extract|autolysed yeast|brewers yeast|brewer's yeast|"
                           "fish solubles powder|nucleotides|inosine|gmp|imp")},
        {R::SaltMineral, "salt",
         GuidedKeywordList("sorbate|citric acid|acidifier|preservative|flavour|flavor|amino|betaine|hydrolysate"),
         GuidedKeywordList("rock salt|sea salt|salt|mineral salt|sodium chloride")},
        {R::ShelfPreservative, "preservative", GuidedKeywordList("polysorbate|tocopherol|emulsifier|oil|flavour|flavor"),
         GuidedKeywordList("potassium sorbate|sorbate|citric acid|acidifier|calcium propionate")},
        {R::PopupBase, "popup_wafter",
         GuidedKeywordList("airball|cork dust|cork balls|buoyancy dust|semolina|wheat flour|maize flour|corn flour|"
                           "rice flour|fishmeal|fish meal|casein|whey|milk protein"),
         GuidedKeywordList("popup plain base mix|pop-up base mix|popup base mix|wafter base mix|whole egg powder")},
    };
    return rules;
}

// The keywords are lower case with single spaces, so the text is brought to the same shape: line
// breaks and double blanks collapse to one space.
QString simplifiedLower(const QString &text)
{
    return text.trimmed().toLower().simplified();
}

// Either test is enough to count as liquid, so both must say no before an ingredient is taken as
// dry.
bool isLiquidCandidate(const Ingredient &ingredient, const QString &text)
{
    return labGuidedIsLiquidOrHumectant(ingredient, text) || guidedIsLiquidIngredient(ingredient, text);
}

} // namespace

// The untranslated id, used here in log lines. A number outside 1 to 16 gives the Unknown row
// instead of reading past the table.
QString guidedReplacementRoleId(int role)
{
    return QString::fromLatin1(kRoles[role >= 1 && role <= 16 ? role : 0].id);
}

// Same fallback as for the id: a role out of range is shown as General.
QString guidedReplacementRoleLabel(int role)
{
    return GuidedText::tr(kRoles[role >= 1 && role <= 16 ? role : 0].label);
}

// Tests two texts, first the names alone and then all the gathered fields, against an ordered
// keyword table. A null ingredient leaves only the line's alias and name to go by. Reference lines
// and candidates both get their roles here, so changing a keyword row shifts both sides of the
// comparison.
GuidedReplacementRole guidedReplacementRoleOf(int recipeType, const GuidedReferencePlanLine &line,
                                              const Ingredient *ingredient)
{
    QString text = line.alias + QLatin1Char(' ') + line.name;
    // The line's own name decides first: descriptions mention words in passing
    // ("precipitated with mineral acid") that would give a casein the salt role.
    const QString nameText = simplifiedLower(text + QLatin1Char(' ') + (ingredient ? ingredient->name : QString()));
    if (ingredient) {
        const QString form = recipeLineTypeWord(ingredient->form);
        for (const QString *field : {&ingredient->name, &ingredient->id, &ingredient->category, &form,
                                     &ingredient->functionalTags, &ingredient->intelligenceTags,
                                     &ingredient->functionalRole, &ingredient->description, &ingredient->notes})
            text += QLatin1Char(' ') + *field;
    }
    const QString t = simplifiedLower(text);
    using R = GuidedReplacementRole;
    static const GuidedKeywordList popup("popup plain base mix|pop-up plain base mix|popup base mix|pop-up base mix");
    static const GuidedKeywordList wafter(
        "popup plain base mix|pop-up plain base mix|popup base mix|pop-up base mix|wafter base");
    // The base checks come before the table, since a base mix that names casein or flour would
    // otherwise get the milk or cereal role. They read the full text, so a mention in the
    // description is enough. For a boilie (type 0) neither applies and a base mix goes through the
    // table like other ingredients.
    if (recipeType == 2 && popup.foundIn(t))
        return R::PopupBase;
    if (recipeType == 1 && wafter.foundIn(t))
        return R::WafterBase;
    // The first matching row wins, so the order is part of the rule. Soya flour matches soya and
    // becomes PlantProteinCarrier; if the CerealBinder row stood earlier, its word flour would
    // claim it.
    static const QList<QPair<R, GuidedKeywordList>> rows{
        {R::ShelfPreservative, GuidedKeywordList("potassium sorbate|sorbate|citric acid|acidifier|preservative|benzoate")},
        {R::SaltMineral, GuidedKeywordList("sea salt|rock salt|salt|sodium chloride|mineral")},
        {R::HumectantLiquid,
         GuidedKeywordList::literal("propylene glycol| pg |glycerin|glycerine|glycerol|humectant")},
        {R::MarineProteinAnchor,
         GuidedKeywordList("lt94|low temperature fishmeal|fishmeal|fish meal|cpsp|predigested fishmeal|"
                           "pre-digested fishmeal|krill meal|shrimp meal|squid meal|marine meal")},
        {R::MilkProteinBinder, GuidedKeywordList("acid casein|casein|calcium caseinate|rennet casein|whey|whey protein|"
                                                 "milk protein|lactalbumin|vitamealo")},
        {R::BinderHardener, GuidedKeywordList("egg albumin|albumen|blood plasma|wheat gluten|gluten|hardener")},
        {R::BirdfoodTexture, GuidedKeywordList("birdfood|eggfood|clo|red factor|nectarblend|robin red")},
        {R::NutSeedCarrier, GuidedKeywordList("tigernut|tiger nut|peanut|hemp|seed|nut meal")},
        {R::PlantProteinCarrier, GuidedKeywordList("soya|soy|pea protein|lupin|bean meal")},
        {R::CerealBinder, GuidedKeywordList("semolina|wheat flour|wholemeal flour|maize flour|maize meal|corn flour|"
                                            "corn meal|rice flour|breadcrumb|cereal|flour")},
        {R::SolubleAttractor, GuidedKeywordList("betaine|hydrolysate|liver powder|yeast extract|glm|amino|soluble|"
                                                "aminol|fish protein hydrolysate")},
        {R::OilEnergy, GuidedKeywordList("oil|salmon oil|hemp oil|fish oil")},
        {R::FlavourSignal, GuidedKeywordList("flavour|flavor|sweetener|scopex|vanilla|fruit|spice")},
        {R::VisualSupport, GuidedKeywordList("colour|color|dye|pigment|visual")},
    };
    // The names are tried against every row before the full text is tried at all. With the loops
    // the other way round, a passing word in a description could win through an early row over a
    // clear name match in a later one.
    for (const QString *candidate : {&nameText, &t}) {
        for (const auto &row : rows) {
            if (row.second.foundIn(*candidate))
                return row.first;
        }
    }
    return R::Unknown;
}

// Joins the descriptive fields for the family check. Unlike guidedReplacementRoleOf it leaves out
// the id. Description and notes count too, so a forbidden word in either is enough to refuse an
// ingredient.
QString guidedReplacementFamilyText(const Ingredient &ingredient)
{
    const QStringList parts{ingredient.name,           ingredient.category,        recipeLineTypeWord(ingredient.form),
                            ingredient.functionalRole, ingredient.functionalTags,  ingredient.intelligenceTags,
                            ingredient.description,    ingredient.notes};
    return simplifiedLower(parts.join(QLatin1Char(' ')));
}

// The reason is written only on a refusal; on success the caller's string keeps its old value.
// Forbidden words are tested first: for a marine line, a text with both fishmeal and salt is
// refused as marine_forbidden_family, although fishmeal satisfies the required list.
bool guidedReplacementFamilyCompatible(int lineRole, const Ingredient &candidate, QString *reason)
{
    // Wafter bases have no row of their own and share the pop-up one.
    const int role = lineRole == int(GuidedReplacementRole::WafterBase) ? int(GuidedReplacementRole::PopupBase)
                                                                         : lineRole;
    for (const FamilyRule &rule : familyRules()) {
        if (int(rule.role) != role)
            continue;
        const QString text = guidedReplacementFamilyText(candidate);
        if (rule.forbidden.foundIn(text)) {
            if (reason)
                *reason = QLatin1String(rule.prefix) + QLatin1String("_forbidden_family");
            return false;
        }
        // A good role can't make up for a missing word: for a milk line, wheat gluten has the
        // BinderHardener role worth 65, but with no word of the milk list in its text it is
        // refused here.
        if (!rule.required.foundIn(text)) {
            if (reason)
                *reason = QLatin1String(rule.prefix) + QLatin1String("_required_missing");
            return false;
        }
        return true;
    }
    // Reached when the table has no row for the role, for example PlantProteinCarrier or Unknown.
    if (reason)
        *reason = QStringLiteral("role_not_strictly_supported");
    return false;
}

// Runs over the whole catalog and returns at most 12 entries, best first. Both counters may be
// null.
QList<GuidedReplacementCandidate> guidedReplacementCandidates(int recipeType, int lineRole,
                                                              const GuidedReferencePlanLine &line,
                                                              const GuidedCatalog &catalog, int fromIndex,
                                                              int *considered, int *accepted)
{
    QList<GuidedReplacementCandidate> candidates;
    int consideredCount = 0;
    // Without a valid starting ingredient the family check is left out, and only liquid state,
    // role and score decide.
    const bool fromValid = fromIndex >= 0 && fromIndex < catalog.size();
    const bool logRejects = diagnosticSwitchSet("QVN_DEBUG_GUIDED_REPLACEMENT_REJECTS");
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        if (int(i) == fromIndex || catalog.texts->nameKey(i).isEmpty())
            continue;
        const Ingredient &ingredient = catalog.at(i);
        const QString t = catalog.searchText(i).simplified();
        // A dry line is offered only dry ingredients and a liquid line only liquid ones;
        // mismatches aren't counted as considered.
        if (isLiquidCandidate(ingredient, t) != line.liquid)
            continue;
        ++consideredCount;
        // Wraps the ingredient as a line, with its name as both alias and name, so that it can go
        // through the same role function as a reference line.
        const GuidedReferencePlanLine self{int(i), ingredient.name, ingredient.name, 0.0, false};
        const int role = int(guidedReplacementRoleOf(recipeType, self, &ingredient));
        if (role == int(GuidedReplacementRole::Unknown))
            continue;
        if (fromValid) {
            QString why;
            if (!guidedReplacementFamilyCompatible(lineRole, ingredient, &why)) {
                if (logRejects) {
                    qCDebug(lcGuided).noquote().nospace()
                        << "[LAB_GUIDED_REPLACEMENT_CANDIDATE_REJECTED] role=" << guidedReplacementRoleId(lineRole)
                        << " from=" << catalog.at(fromIndex).name << " to=" << ingredient.name << " reason=" << why;
                }
                continue;
            }
        }
        QString why;
        int tier = 0;
        // Scored on the catalog's search text, while the family check above reads the text from
        // guidedReplacementFamilyText.
        const int score = guidedReplacementCompatibility(lineRole, recipeType, role, t, &why, &tier);
        if (score <= 0)
            continue;
        candidates.append({int(i), ingredient.name, role, score, tier, why});
    }
    if (considered)
        *considered = consideredCount;
    // Counted before the list is cut: with 20 matches this reports 20 while 12 are returned.
    if (accepted)
        *accepted = int(candidates.size());
    // Sorting has to come before the cut so that the 12 kept are the best ones. Being stable, it
    // leaves full ties in catalog order.
    std::stable_sort(candidates.begin(), candidates.end(), guidedReplacementCandidateBefore);
    if (candidates.size() > 12)
        candidates.resize(12);
    return candidates;
}

// Swaps the ingredient of matching dry lines and leaves their amounts alone. A record that fails a
// check is logged and skipped, so one stale record doesn't stop the rest. Keys are built with the
// plan's referenceId, so records fit only if they were made under that same id.
GuidedReferencePlan guidedApplyManualReplacements(const GuidedReferencePlan &plan,
                                                  const QList<GuidedManualReplacementRecord> &records,
                                                  const GuidedCatalog &catalog)
{
    GuidedReferencePlan result = plan;
    QHash<QString, GuidedManualReplacementRecord> byKey;
    for (const GuidedManualReplacementRecord &record : records) {
        // Blank keys are left out, and of two records with the same key the later one wins.
        if (!record.lineKey.trimmed().isEmpty())
            byKey.insert(record.lineKey, record);
    }
    const double before = plan.dryTotal;
    QSet<QString> matched;
    int applied = 0;
    int skipped = 0;
    auto skip = [&skipped](const QString &key, const QString &reason, const QString &from, const QString &to) {
        ++skipped;
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REPLACEMENT_SKIPPED] lineKey=" << key
                                              << " reason=" << reason << " from=" << from << " to=" << to;
    };
    for (qsizetype n = 0; n < result.dryLines.size(); ++n) {
        GuidedReferencePlanLine &line = result.dryLines[n];
        // Taken before the line is rewritten below, because the line itself goes into the key.
        const QString key = guidedReferenceLineKey(result.referenceId, int(n), line);
        const auto found = byKey.constFind(key);
        if (found == byKey.constEnd())
            continue;
        // Marked before the checks, so a record refused by one of them isn't reported a second
        // time as line_not_found.
        matched.insert(key);
        const GuidedManualReplacementRecord &record = *found;
        if (record.toIndex < 0 || record.toIndex >= catalog.size()) {
            skip(key, QStringLiteral("replacement_index_invalid"), line.name, QString::number(record.toIndex));
            continue;
        }
        const Ingredient &replacement = catalog.at(record.toIndex);
        if (line.liquid || record.liquid) {
            skip(key, QStringLiteral("liquid_replacement_not_supported"), line.name, replacement.name);
            continue;
        }
        // The liquid flags only tell what was stored, so the replacement itself is tested by the
        // same rule as in the candidate search.
        if (isLiquidCandidate(replacement, catalog.searchText(record.toIndex).simplified())) {
            skip(key, QStringLiteral("replacement_is_liquid"), line.name, replacement.name);
            continue;
        }
        // Names the original in the log lines. The record's index is preferred and the line's own
        // is the fallback; with neither in the catalog the line stays as it was.
        int original = -1;
        if (record.fromIndex >= 0 && record.fromIndex < catalog.size())
            original = record.fromIndex;
        else if (line.catalogIndex >= 0 && line.catalogIndex < catalog.size())
            original = line.catalogIndex;
        if (original < 0) {
            skip(key, QStringLiteral("original_index_invalid"), line.name, replacement.name);
            continue;
        }
        QString why;
        // Judged by the role stored in the record, not by one worked out anew from the line.
        if (!guidedReplacementFamilyCompatible(record.role, replacement, &why)) {
            skip(key, why.isEmpty() ? QStringLiteral("candidate_not_compatible") : why, catalog.at(original).name,
                 replacement.name);
            continue;
        }
        // The line's amount wins: with 150 in the record and 148 in the line, the difference is
        // logged and 148 stays.
        if (std::abs(record.amount - line.amount) > 0.5) {
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REPLACEMENT_AMOUNT_DIFFERENT] lineKey=" << key
                                                  << " recordAmount=" << record.amount
                                                  << " lineAmount=" << line.amount;
        }
        line.catalogIndex = record.toIndex;
        line.name = replacement.name;
        // Keeps a trace of the origin: alias LT94 replaced by Krill meal reads "LT94 -> Krill
        // meal". An alias that already holds an arrow stays as it is, so arrows don't pile up if a
        // plan is processed again.
        if (line.alias.trimmed().isEmpty())
            line.alias = replacement.name;
        else if (!line.alias.contains(QLatin1String(" -> ")))
            line.alias = line.alias + QLatin1String(" -> ") + replacement.name;
        line.liquid = false;
        ++applied;
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REPLACEMENT_APPLIED] lineKey=" << key
                                              << " from=" << catalog.at(original).name << " to=" << replacement.name
                                              << " amount=" << line.amount
                                              << " role=" << guidedReplacementRoleId(record.role);
    }
    // Catches records whose key no line had. Blank keys are passed over silently, so applied plus
    // skipped can be less than requested.
    for (const GuidedManualReplacementRecord &record : records) {
        if (record.lineKey.trimmed().isEmpty() || matched.contains(record.lineKey))
            continue;
        skip(record.lineKey, QStringLiteral("line_not_found"), QString::number(record.fromIndex),
             QString::number(record.toIndex));
    }
    result.dryTotal = 0.0;
    for (const GuidedReferencePlanLine &line : std::as_const(result.dryLines))
        result.dryTotal += line.amount;
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REPLACEMENT_CREATE_SUMMARY] requested=" << records.size()
                                          << " applied=" << applied << " skipped=" << skipped
                                          << " dryTotalBefore=" << before << " dryTotalAfter=" << result.dryTotal;
    // No amount was changed above, so a gap over 0.5 means that the incoming dryTotal didn't agree
    // with its own lines: a stored 1000 with lines adding up to 990 gives the warning, and 990 is
    // returned.
    if (std::abs(result.dryTotal - before) > 0.5) {
        qCWarning(lcGuided).noquote().nospace() << "[LAB_GUIDED_REPLACEMENT_DRY_TOTAL_CHANGED] dryTotalBefore=" << before
                                                << " dryTotalAfter=" << result.dryTotal;
    }
    return result;
}
