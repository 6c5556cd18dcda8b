/*
 * Finds up to two protein ingredients to suggest for a recipe and puts such targets into words.
 * findProteinCandidates takes the limiting amino group and its good sources from the analysis, and
 * judges from the names whether the recipe is marine. The group selects a table of search rows,
 * which are matched first; good sources fill in when fewer than two targets come back. The
 * recipe's character then adds a bonus to each score before the list is sorted and cut. The text
 * functions work on finished targets, and the oil-load rules use one of them too.
 */
#include "advisor/ProteinCandidateSearch.h"

#include "advisor/AdviceCatalogIndex.h"
#include "advisor/AdvisorLog.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Supplies tr() in the same context that the QT_TRANSLATE_NOOP marks below name. The two must
// agree, or the dose texts are not found.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

// One search to run. The dose is the untranslated source text, translated when the request is
// built, and skipAt is passed on as the request's skipAtRecipeAmount.
struct ProteinRow
{
    QStringList keywords;
    const char *dose;
    double skipAt;
};

// The mark lets lupdate collect the text but leaves it untranslated. A tr() here would run at
// program start, when a translator is normally not yet installed.
const char *const k10to20 = QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "10–20 g/kg");
const char *const k10to25 = QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "10–25 g/kg");
const char *const k10to30 = QT_TRANSLATE_NOOP("RecipeImprovementAdvisor", "10–30 g/kg");

ProteinRow row(std::initializer_list<const char *> words, const char *dose, double skipAt)
{
    QStringList keywords;
    for (const char *word : words)
        keywords.append(QString::fromUtf8(word));
    return {keywords, dose, skipAt};
}

/** The rows shared by the tables, so a row reads the same wherever it appears. */
ProteinRow cpsp() { return row({"CPSP 90", "pre digested fishmeal"}, k10to20, 10); }
ProteinRow lt94() { return row({"LT94 Fishmeal", "LT94"}, k10to30, 15); }
ProteinRow fishmeal() { return row({"Fishmeal"}, k10to30, 20); }
ProteinRow krill() { return row({"Krill Meal"}, k10to20, 10); }
ProteinRow squid() { return row({"Squid Meal"}, k10to20, 10); }
ProteinRow liver() { return row({"Liver Powder"}, k10to20, 10); }
ProteinRow plasma() { return row({"Blood Plasma"}, k10to20, 10); }
ProteinRow casein() { return row({"Casein"}, k10to25, 15); }
ProteinRow whey() { return row({"Whey Protein"}, k10to25, 15); }
ProteinRow lactalbumin() { return row({"Lactalbumin"}, k10to20, 15); }
ProteinRow mpc() { return row({"Milk Protein Concentrate", "MPC85", "MPC 85"}, k10to25, 15); }
ProteinRow yeast() { return row({"Yeast Extract"}, k10to20, 10); }
ProteinRow albumen() { return row({"Egg Albumen"}, k10to20, 10); }
ProteinRow wholeEgg() { return row({"Whole Egg Powder"}, k10to20, 10); }

// The order is a ranking, since the base score depends on a row's place. An empty key and groups
// without a table of their own, such as threonine, get the general list. Its fourteen rows are the
// figure behind the score bound in findProteinCandidates, so a longer list means working out that
// bound again.
QList<ProteinRow> tableFor(const QString &key)
{
    if (key == QLatin1String("phenylalanine_tyrosine"))
        return {liver(), plasma(), casein(), whey(), krill(), squid(), lt94(), fishmeal()};
    if (key == QLatin1String("lysine"))
        return {cpsp(), lt94(), plasma(), casein(), whey(), yeast(), fishmeal()};
    if (key == QLatin1String("methionine_cystine"))
        return {krill(), squid(), liver(), albumen(), wholeEgg(), fishmeal()};
    return {cpsp(),   lt94(),        fishmeal(), krill(), squid(), liver(),   plasma(),
            casein(), whey(),        lactalbumin(), mpc(), yeast(), albumen(), wholeEgg()};
}

// The list refers to its words without owning them. That works because the rows are static tables
// initialised in braces, whose words last as long as the table; a row built in a function and
// returned would refer to words that are gone.
struct BonusRow
{
    std::initializer_list<const char *> words;
    double bonus;
};

} // namespace

// The first group of the breakdown decides. If the breakdown is empty or that key is blank, the
// key is read from the name of the first limiting group. An empty result means that no group was
// recognised, and tableFor then gives the general list.
QString limitingAminoKey(const RecipeCompositionInsight &insight)
{
    const AminoLimitingResult &amino = insight.aminoLimiting;
    // The group breakdown is the model's recommendation list: limiting groups
    // in order, each with its good protein sources.
    if (!amino.groupBreakdown.isEmpty()) {
        const QString key = amino.groupBreakdown.first().key.trimmed();
        if (!key.isEmpty())
            return key;
    }
    if (amino.limitingGroups.isEmpty())
        return QString();
    const QString name = amino.limitingGroups.first().name.toLower();
    // The first rule that matches wins, so isoleucine must stand before leucine: "isoleucine"
    // contains "leucine" and would otherwise get the wrong key. Either word of a pair is enough,
    // so "Methionine + Cystine" and "Cysteine" both give methionine_cystine.
    static const struct
    {
        std::initializer_list<const char *> words;
        const char *key;
    } rules[] = {
        {{"methionine", "cystine", "cysteine"}, "methionine_cystine"},
        {{"lysine"}, "lysine"},
        {{"threonine"}, "threonine"},
        {{"tryptophan"}, "tryptophan"},
        {{"phenylalanine", "tyrosine"}, "phenylalanine_tyrosine"},
        {{"arginine"}, "arginine"},
        {{"valine"}, "valine"},
        {{"isoleucine"}, "isoleucine"},
        {{"leucine"}, "leucine"},
    };
    for (const auto &rule : rules) {
        for (const char *word : rule.words) {
            if (name.contains(QLatin1String(word)))
                return QString::fromLatin1(rule.key);
        }
    }
    return QString();
}

// Reads the same first group as limitingAminoKey, so the key and the hints belong together.
// Without a breakdown there are no hints, even when a key could be read from a group's name.
QStringList aminoHintKeywords(const RecipeCompositionInsight &insight)
{
    const auto &recommendations = insight.aminoLimiting.groupBreakdown;
    if (recommendations.isEmpty())
        return {};
    QStringList keywords;
    for (QString source : recommendations.first().goodSources) {
        // Brings the separators to one sign before splitting: "Casein or whey/egg, krill" gives
        // four parts. The spaces around "or" keep words that merely contain those letters whole.
        source.replace(QLatin1String(" or "), QLatin1String("|"));
        source.replace(QLatin1Char('/'), QLatin1Char('|'));
        source.replace(QLatin1Char(','), QLatin1Char('|'));
        for (const QString &part : source.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QString normalized = normalizeMatchText(part);
            // Compared after normalising, so two spellings that normalise alike are kept once, at
            // the place of the first.
            if (!normalized.isEmpty() && !keywords.contains(normalized))
                keywords.append(normalized);
        }
    }
    return keywords;
}

// One word found anywhere in the names or ids is enough, whatever the amount: a recipe with 5 g/kg
// of krill meal counts as marine. The names in the ingredient shares are searched as well as the
// recipe lines.
bool isMarineRecipeIdentity(const Recipe &recipe, const RecipeCompositionInsight &insight)
{
    QString text;
    for (const RecipeLine &line : recipe.items) {
        text += normalizeMatchText(line.name) + QLatin1Char(' ') + normalizeMatchText(line.ingredientId)
                + QLatin1Char(' ');
    }
    for (const InsightShare &share : insight.ingredientShares)
        text += normalizeMatchText(share.first) + QLatin1Char(' ');
    static const QStringList words = normalizeKeywordList(
        {QStringLiteral("fishmeal"), QStringLiteral("fish meal"), QStringLiteral("cpsp"), QStringLiteral("krill"),
         QStringLiteral("squid"), QStringLiteral("liver"), QStringLiteral("marine"), QStringLiteral("hydrolyzed fish"),
         QStringLiteral("fish protein")});
    return std::any_of(words.cbegin(), words.cend(), [&text](const QString &word) { return text.contains(word); });
}

// The first matching row gives the bonus, so narrower names stand before wider ones: "pre digested
// fishmeal" gets 900 in a marine recipe although it also holds "fishmeal", worth 800. Whey protein
// is worth 450 there and 850 in a general recipe. A name in no row gets 0. No bonus exceeds 900,
// and findProteinCandidates relies on that when it leaves the hints out.
double proteinIdentityBonus(const AdviceTarget &target, bool marine)
{
    static const BonusRow marineRows[] = {
        {{"cpsp", "pre digested fishmeal", "hydrolyzed fish protein"}, 900},
        {{"lt94", "fishmeal", "fish meal"}, 800},
        {{"liver powder", "liver"}, 700},
        {{"krill meal", "krill"}, 650},
        {{"squid meal", "squid"}, 600},
        {{"blood plasma"}, 550},
        {{"yeast extract"}, 500},
        {{"whey protein", "milk protein concentrate", "lactalbumin"}, 450},
        {{"casein", "acid casein", "rennet casein"}, 400},
    };
    static const BonusRow generalRows[] = {
        {{"whey protein", "milk protein concentrate"}, 850},
        {{"casein", "acid casein", "rennet casein"}, 800},
        {{"lactalbumin"}, 780},
        {{"blood plasma"}, 700},
        {{"cpsp", "pre digested fishmeal", "hydrolyzed fish protein"}, 650},
        {{"lt94", "fishmeal", "fish meal"}, 600},
        {{"yeast extract"}, 560},
        {{"liver powder", "krill meal", "squid meal"}, 550},
    };
    const QString name = normalizeMatchText(target.displayName);
    if (marine) {
        for (const BonusRow &r : marineRows) {
            if (containsAnyNormalizedKeyword(name, r.words))
                return r.bonus;
        }
    } else {
        for (const BonusRow &r : generalRows) {
            if (containsAnyNormalizedKeyword(name, r.words))
                return r.bonus;
        }
    }
    return 0.0;
}

QString aminoHintDoseText(const QString &name)
{
    const QString n = normalizeMatchText(name);
    if (containsAnyNormalizedKeyword(n, {"casein", "milk protein concentrate", "whey protein", "lactalbumin"}))
        return Text::tr(k10to25);
    return Text::tr(k10to20);
}

// Adds a good-source match as a target, unless its key is empty or already taken or the recipe
// holds enough of it. The score is not set here, so the identity bonus alone ranks a hint. When
// the result is false, neither the list nor the set has changed.
bool appendAminoHintTarget(QSet<QString> &seenKeys, const Recipe &recipe, QList<AdviceTarget> &targets,
                           const QString &name, const QString &id, double stockQuantity, bool fromInventory,
                           bool fromCatalog)
{
    const QString key = id.trimmed().isEmpty()
                            ? normalizeMatchText(name).replace(QLatin1Char(' '), QLatin1Char('_'))
                            : normalizeMatchKey(id);
    if (key.isEmpty() || seenKeys.contains(key))
        return false;
    AdviceTargetRequest request;
    request.keywords = {name, id};
    // The limit is inclusive: a recipe with 14.9 of the ingredient can still get the hint, one
    // with 15.0 cannot.
    if (recipeAmountForKeywords(recipe, request) >= 15.0)
        return false;
    AdviceTarget target;
    target.displayName = name.trimmed();
    target.key = key;
    target.doseText = aminoHintDoseText(name);
    target.sourceTag = QStringLiteral("amino_hint_match");
    target.stockQuantity = stockQuantity;
    target.fromInventory = fromInventory;
    target.fromCatalog = fromCatalog;
    targets.append(target);
    seenKeys.insert(key);
    return true;
}

// Gives the stored names, not the localised ones; findProteinCandidates uses them for its debug
// line.
QStringList adviceTargetNames(const QList<AdviceTarget> &targets)
{
    QStringList names;
    names.reserve(targets.size());
    for (const AdviceTarget &target : targets)
        names.append(target.displayName);
    return names;
}

QString adviceTargetShownName(const AdviceTarget &target, const DisplayLanguage &language)
{
    const QString name = target.displayName.trimmed();
    if (name.isEmpty())
        return QString();
    // The key of a catalog or stock match is its ingredient id; a name-only match's
    // key is its name, which the localizer gives back unless the catalog knows it.
    const QString shown = IngredientNameLocalizer::displayNameFor(target.key, name, language).trimmed();
    // A blank answer from the localizer does not blank the advice; the stored name is shown
    // instead.
    return shown.isEmpty() ? name : shown;
}

// Gives "Casein by 10–25 g/kg", or the name alone when the target has no dose text.
QString adviceTargetPhrase(const AdviceTarget &target, const DisplayLanguage &language)
{
    const QString name = adviceTargetShownName(target, language);
    if (name.isEmpty())
        return QString();
    const QString dose = target.doseText.trimmed();
    if (dose.isEmpty())
        return name;
    return Text::tr("%1 by %2").arg(name, target.doseText);
}

// Names at most two targets, so callers put the best ones first: "Add Casein by 10–25 g/kg or
// Krill Meal by 10–20 g/kg". A third would be left out of the text. A blank verb or an empty list
// gives an empty string.
QString adviceTargetActionText(const QString &verb, const QList<AdviceTarget> &targets,
                               const DisplayLanguage &language)
{
    if (verb.trimmed().isEmpty() || targets.isEmpty())
        return QString();
    if (targets.size() == 1)
        return verb + QLatin1Char(' ') + adviceTargetPhrase(targets.first(), language);
    return verb + QLatin1Char(' ')
           + Text::tr("%1 or %2").arg(adviceTargetPhrase(targets.at(0), language),
                                      adviceTargetPhrase(targets.at(1), language));
}

QString addTargetsActionText(const QList<AdviceTarget> &targets, bool consider, const DisplayLanguage &language)
{
    if (targets.isEmpty())
        return QString();
    return adviceTargetActionText(consider ? Text::tr("Consider adding") : Text::tr("Add"), targets, language);
}

// The high-oil rule calls this with its one liquid target, which gives a text such as "Reduce Fish
// Oil by 5–10 ml/kg".
QString reduceTargetsActionText(const QList<AdviceTarget> &targets, const DisplayLanguage &language)
{
    if (targets.isEmpty())
        return QString();
    return adviceTargetActionText(Text::tr("Reduce"), targets, language);
}

namespace RecipeImprovementAdvisor {

// Returns the best target first, and an empty list when neither the table rows nor the hints give
// a match. Stock and catalog are not changed; the targets carry what the advice needs from them.
QList<AdviceTarget> findProteinCandidates(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const RecipeCompositionInsight &insight, const InsightConfig &config)
{
    const bool marine = isMarineRecipeIdentity(recipe, insight);
    const QString key = limitingAminoKey(insight);
    const QStringList preferred = aminoHintKeywords(insight);

    QList<AdviceTargetRequest> requests;
    for (const ProteinRow &r : tableFor(key)) {
        AdviceTargetRequest request;
        request.keywords = r.keywords;
        request.doseText = Text::tr(r.dose);
        request.skipAtRecipeAmount = r.skipAt;
        requests.append(request);
    }
    QList<AdviceTarget> targets = matchAdviceTargets(recipe, inventoryRows, config, requests, preferred);
    // Taken before hints and bonuses come in, so that the debug line can show the matcher's own
    // order beside the final one.
    const QStringList original = adviceTargetNames(targets);

    // A request's target scores at least 970 (base of the last of fourteen
    // rows plus the catalog's 100) and a hint's at most 900 (its identity
    // bonus), so with two request targets no hint reaches the two kept: the
    // hints, which grow with the catalog, are only gathered when they can
    // count or for the debug line.
    const bool debug = lcAdvisor().isDebugEnabled();
    if (targets.size() < 2 || debug) {
        QSet<QString> seen;
        // Starts with the keys already matched, so a hint cannot list the same ingredient a second
        // time.
        for (const AdviceTarget &target : std::as_const(targets))
            seen.insert(target.key);
        // Stock is searched before the catalog, so an ingredient found in both keeps its quantity
        // and its stock mark; the catalog row is then refused as seen. A row without a protein
        // figure is passed over, as is one below 20.
        for (const InventoryIngredientRow &row : inventoryRows) {
            if (row.quantity > 0.0 && matchesAnyKeyword(row.name, row.id, preferred) && row.protein.has
                && row.protein.value >= 20.0)
                appendAminoHintTarget(seen, recipe, targets, row.name, row.id, row.quantity, true, false);
        }
        const QStringList preferredKeys = normalizeKeywordList(preferred);
        if (config.catalog && !preferredKeys.isEmpty()) {
            for (const int r : AdviceCatalogIndex::of(config)->rowsMatching(preferredKeys)) {
                const Ingredient &ingredient = config.catalog->at(r);
                // Wider than the test for stock: a usable amino profile is enough here, even with
                // a protein figure that is missing or below 20.
                if ((ingredient.protein.has && ingredient.protein.value >= 20.0)
                    || ingredient.hasUsableAminoProfile())
                    appendAminoHintTarget(seen, recipe, targets, ingredient.name, ingredient.id, 0.0, false, true);
            }
        }
    }

    const QString identityTag =
        marine ? QStringLiteral("|recipe_identity_marine") : QStringLiteral("|recipe_identity_general");
    for (AdviceTarget &target : targets) {
        // The bonus can reverse the matcher's order, so sorting has to wait for it. In a marine
        // recipe, casein at 1050 ends at 1450, while krill meal at 1000 ends at 1650 and moves
        // ahead.
        target.score += proteinIdentityBonus(target, marine);
        target.sourceTag += identityTag;
    }
    std::sort(targets.begin(), targets.end(), [](const AdviceTarget &a, const AdviceTarget &b) {
        if (std::abs(a.score - b.score) > 1e-9)
            return a.score > b.score;
        return a.displayName.compare(b.displayName, Qt::CaseInsensitive) < 0;
    });
    // Copied before the cut, so that the debug line also shows the candidates that were dropped.
    const QStringList ranked = adviceTargetNames(targets);
    if (targets.size() > 2)
        targets.resize(2);

    if (lcAdvisor().isDebugEnabled())
        qCDebug(lcAdvisor).noquote().nospace() << "[RECIPE_ADVICE_TARGETS]" << " rule=" << "amino_candidate_ranking"
                                     << " recipe=" << recipe.name << " recipeIdentity="
                                     << (marine ? "marine" : "general") << " original="
                                     << original.join(QLatin1String(" | ")) << " ranked="
                                     << ranked.join(QLatin1String(" | ")) << " selected="
                                     << adviceTargetNames(targets).join(QLatin1String(" | ")) << " fallback="
                                     << (targets.isEmpty() ? "yes" : "no");
    return targets;
}

} // namespace RecipeImprovementAdvisor
