/*
 * Builds one effect cell per recipe line for the selected metric. It first drops digestibility
 * rows that may not be credited and, for the two metrics that use it, decomposes the recipe's fat
 * once; a switch on the metric then hands each line to one cell builder. The builders look the
 * line's key up in the attribution profile, the digestibility rows or the fat index, and several
 * fall back on name and keyword tests where no ledger covers the line. Nothing is kept between
 * calls: the shared tables are locals passed by const reference, and each line starts with a fresh
 * cell.
 */
#include "presentation/metricexplanations/IngredientEffectExplanation.h"

#include "presentation/metricexplanations/MetricExplanationText.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "presentation/metricexplanations/PropertyEffectRules.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/PropertyContribution.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// Gives the free functions a `tr()` in the context "MetricExplanation", the same context that the
// vocabulary's tables are marked with, so that both find their translations in one place.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MetricExplanation)
};
using namespace MetricExplanation;
using namespace MetricExplanation::keywords;

// The share is optional because a decomposition row may come without one; `fatIncreaseLevel` then
// grades by grams alone.
struct FatLedgerRow
{
    double fatGrams = 0.0;
    std::optional<double> share;
};

/** Fat rows of the dry-mix decomposition by lower-case key; a later row of the same key wins. */
using FatLedgerIndex = QHash<QString, FatLedgerRow>;

// Runs the fat decomposition once per explanation so that each line needs just a hash lookup.
// Other metrics, and a null catalog, give an empty index, which the cell builders read as "no fat
// was allocated".
FatLedgerIndex fatLedgerIndex(DiagnosisMetric metric, const Recipe &recipe,
                              const QList<InventoryIngredientRow> &catalogRows, const QList<Ingredient> *catalog)
{
    FatLedgerIndex index;
    if ((metric != DiagnosisMetric::FatOil && metric != DiagnosisMetric::RecipeQuality) || !catalog)
        return index;
    PropertyContributionInput input;
    // The input holds addresses of the caller's objects, so it must not outlive this call; it is
    // used up by the decomposition just below.
    input.recipe = &recipe;
    input.inventoryRows = &catalogRows;
    input.catalog = catalog;
    input.eggLiquidMl = 55.0;
    input.nutritionBasis = 0;
    const PropertyContributionResult fat = PropertyContribution::decomposeFat(input);
    for (const ContributionRow &row : fat.rows) {
        // Rows at or below this threshold stay out, so finding a key in the index already means
        // measurable fat. `fatOilCell` relies on this: a line it finds gets at least a weak
        // increase.
        if (row.value > 1e-6)
            index.insert(row.key.toLower(), {row.value, row.signedShare});
    }
    return index;
}

/** The catalog ingredient of `line`: by id, else by name (both in any case); null when none. */
const Ingredient *catalogIngredientOf(const RecipeLine &line, const QList<Ingredient> *catalog)
{
    if (!catalog)
        return nullptr;
    const QString id = line.ingredientId.trimmed();
    const QString name = line.name.trimmed();
    // Inside the display refresh the catalog's preparation answers from its tables: a scan per
    // line was most of the effect column's time.
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(*catalog)) {
        // A line that has an id is looked up by id alone; the name counts just for a line without
        // one. Ids are folded with `toLower` and names with `toCaseFolded`, each to suit the table
        // it is looked up in.
        const int row = !id.isEmpty() ? prepared->firstRowOfFoldedId(id.toLower())
                        : name.isEmpty() ? -1
                                         : prepared->firstRowOfFoldedName(name.toCaseFolded());
        // The pointer refers into the caller's list and is valid as long as that list is not
        // changed.
        return row >= 0 ? &catalog->at(row) : nullptr;
    }
    const Ingredient *byName = nullptr;
    for (const Ingredient &ingredient : *catalog) {
        // An id match ends the scan at once, while a name match is merely remembered, because a
        // later row could still match the id.
        if (!id.isEmpty() && ingredient.id.compare(id, Qt::CaseInsensitive) == 0)
            return &ingredient;
        if (!byName && !name.isEmpty() && ingredient.name.compare(name, Qt::CaseInsensitive) == 0)
            byName = &ingredient;
    }
    // A line whose id is not in the catalog gives null even if its name was found, the same answer
    // as the prepared tables give. Otherwise the result would depend on whether a preparation is
    // active.
    return id.isEmpty() ? byName : nullptr;
}

/**
 * The ledgers without the digestibility rows of lines whose ingredient the
 * catalog keeps out of bulk nutrition (salt, preservatives, colours: a bulk
 * nutrition weight of 0). Their digestibility is a placeholder of the scoring,
 * not a property they carry, so no cell may credit them with it however much
 * of the mix they are.
 */
AnalysisLedgers creditedLedgers(const AnalysisLedgers &ledgers, const Recipe &recipe,
                                const QList<Ingredient> *catalog)
{
    QSet<QString> uncarried;
    for (const RecipeLine &line : recipe.items) {
        const Ingredient *ingredient = catalogIngredientOf(line, catalog);
        // The weight counts only when the handling record is present; an ingredient without one
        // keeps its digestibility rows.
        if (ingredient && ingredient->nutritionHandling.present
            && ingredient->nutritionHandling.bulkNutritionWeight <= 0.0)
            uncarried.insert(ingredientKeyOf(line).toLower());
    }
    // With nothing to remove, the ledgers go back unchanged and no row list has to be filtered.
    if (uncarried.isEmpty())
        return ledgers;
    // The removal works on a copy because the caller's ledgers are const and may serve other
    // metrics. Keys are lowered on both sides, so the letter case of a ledger key does not matter.
    AnalysisLedgers credited = ledgers;
    credited.digestibilityRows.removeIf([&uncarried](const DigestibilityLedgerRow &row) {
        return uncarried.contains(row.ingredientKey.toLower());
    });
    return credited;
}

// For effects known for the whole recipe but not per line. Level 2 with a neutral direction sets
// the cell apart from "no effect", which is neutral with level 0: `cellCompactText` shows "0" for
// the latter but not for this one. The name and the caution tone are left to the caller.
void setAggregate(IngredientEffectCell &cell, const QString &detail)
{
    cell.effectText = Text::tr("Aggregate influence");
    cell.detailText = detail;
    cell.direction = InfluenceDirection::Neutral;
    cell.level = 2;
    cell.present = true;
}

// Tries the line's own attributions first and the liquid wording second. A liquid that does carry
// an attribution, such as egg with a heat-set entry, is thus explained by its mechanism and not by
// the recipe's liquid load.
void mechanismCell(IngredientEffectCell &cell, DiagnosisMetric metric, const QSet<QString> &mechanisms,
                   const FunctionalBindingAttributionProfile &profile, const Recipe &recipe, const RecipeLine &line,
                   const QString &key, const QString &name)
{
    MechanismTotals totals;
    MechanismRuleIds ruleIds;
    collectMechanismTotals(profile, key, mechanisms, totals, ruleIds);
    // Tests for entries, not for a sum above zero: attributions that cancel out still count as
    // attributed and are explained as such.
    if (!totals.isEmpty()) {
        bindingInfluence(recipe, profile, cell, name, key, sumMechanismTotals(totals), totals, ruleIds, metric);
        return;
    }
    if (!isLiquidLine(line)) {
        setNoRelevantEffect(cell, name);
        return;
    }
    switch (metric) {
    case DiagnosisMetric::Binding:
        setAggregate(cell,
                     Text::tr("This ingredient contributes to the recipe's total liquid load. Liquid weakening of "
                              "Binding is calculated at recipe level and is not uniquely assigned to this "
                              "individual liquid."));
        break;
    case DiagnosisMetric::Hardness:
        setAggregate(cell, Text::tr("This ingredient contributes to the recipe's total liquid load. The current model "
                                    "calculates structural / Hardness weakening at recipe level and does not uniquely "
                                    "assign the resulting Hardness reduction to this individual liquid."));
        break;
    // Structure arrives here, since this builder is called for Binding, Structure and Hardness and
    // the other two have their own wording above.
    default:
        setAggregate(cell,
                     Text::tr(
                         "Liquid load can open or weaken the finished matrix at recipe level (aggregate effect)."));
        break;
    }
}

// Solubility and Leakage have no ledger per line here, so the cell rests on what kind of
// ingredient the line is. The soluble test comes first; an oily line that also passes it is shown
// as raising Leakage and not as an aggregate.
void releaseCell(IngredientEffectCell &cell, DiagnosisMetric metric, const Recipe &recipe, const RecipeLine &line,
                 const QString &key, const QString &name)
{
    if (isSolubleMobileIngredient(line, key)) {
        // The amount is summed over the lines that share the key; the line itself is passed as the
        // fallback for a sum of zero.
        const QString reason = solubleReleaseRules(key, name, amountTextForKey(recipe, key, &line), metric);
        cell.effectText = QStringLiteral("\u2191 ") + Text::tr("Raises");
        cell.detailText =
            metric == DiagnosisMetric::Leakage
                ? Text::tr("EFFECT: Leakage \u2014 raises\n\nWHY: %1\n\nCONTEXT: Direction means increases "
                           "Leakage, not that higher Leakage is desirable.")
                      .arg(reason)
                : Text::tr("EFFECT: Solubility \u2014 raises\n\nWHY: %1\n\nATTRIBUTION: This indicates "
                           "direction of influence, not whether higher Solubility is better for the current "
                           "bait objective.")
                      .arg(reason);
        cell.direction = InfluenceDirection::Up;
        // A fixed level, because no measured contribution stands behind it: the cell tells a
        // direction, not a strength.
        cell.level = 2;
        cell.present = true;
        // More leakage or solubility is neither good nor bad in itself, so the cell takes the
        // caution colour instead of the green of a gain.
        cell.cautionTone = true;
        return;
    }
    if (metric == DiagnosisMetric::Leakage && looksLikeOilOrFat(line, key)) {
        setAggregate(cell, Text::tr("Oil can adjust Leakage via recipe-level retention / oil terms. The model does not "
                                    "uniquely assign that delta to this ingredient."));
        cell.cautionTone = true;
        return;
    }
    setNoRelevantEffect(cell, name);
}

// The first row with the key wins, in any letter case. Invalid ledgers are treated like ledgers
// without a row, so callers need one null check for both.
const DigestibilityLedgerRow *digestibilityRowOf(const AnalysisLedgers &ledgers, const QString &key)
{
    if (!ledgers.valid)
        return nullptr;
    for (const DigestibilityLedgerRow &row : ledgers.digestibilityRows) {
        if (row.ingredientKey.compare(key, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

void digestibilityCell(IngredientEffectCell &cell, const AnalysisLedgers &ledgers, const Recipe &recipe,
                       const RecipeLine &line, const QString &key, const QString &name)
{
    const DigestibilityLedgerRow *row = digestibilityRowOf(ledgers, key);
    // A row with a tiny share ends like a missing row: 0.005 grades as 0 and gives "No relevant
    // effect", while 0.05 grades as 2 and reads "Moderate contributor".
    const InfluenceLevel level = row ? strengthLevel(row->relativeContribution) : 0;
    if (level == 0) {
        setNoRelevantEffect(cell, name);
        return;
    }
    const QString label = influenceLabel(DiagnosisMetric::Digestibility, level, InfluenceDirection::Up);
    cell.effectText = label;
    cell.detailText =
        Text::tr("EFFECT: Digestibility \u2014 %1\n\nWHY: %2\n\nATTRIBUTION: Relative Digestibility Index "
                 "contribution (not % digested).")
            .arg(label, digestibilityRules(key, name, recipe, &line));
    cell.direction = InfluenceDirection::Up;
    cell.level = level;
    cell.present = true;
}

// Has three outcomes: allocated fat is graded, an oil without allocated fat says so openly, and
// any other line has no relevant effect.
void fatOilCell(IngredientEffectCell &cell, const FatLedgerIndex &fatIndex, const RecipeLine &line,
                const QString &key, const QString &name)
{
    // The index is keyed in lower case, so both lookups must lower their text. The second try with
    // the line's name finds rows that the decomposition keyed by name although the line has an id.
    auto found = fatIndex.constFind(key.toLower());
    if (found == fatIndex.constEnd())
        found = fatIndex.constFind(line.name.toLower());
    if (found != fatIndex.constEnd()) {
        const FatLedgerRow &row = *found;
        // The level is at least 1 here, so the last branch of the wording below stands for exactly
        // level 1. A row with 2 g and a share of 0.06 gets level 2 through its share and reads
        // "Moderate increase".
        cell.level = fatIncreaseLevel(row.fatGrams, row.share);
        const QString word = cell.level == 3   ? Text::tr("Strong increase")
                             : cell.level == 2 ? Text::tr("Moderate increase")
                                               : Text::tr("Weak increase");
        cell.effectText = word;
        cell.detailText =
            Text::tr("EFFECT: Fat & Oil Load \u2014 %1\n\nWHY: %2\n\nCONTEXT: This cell reflects nutrition "
                     "fat grams attributed to this line. Oil Load band decisions use the separate Oil Load "
                     "intensity signal.")
                .arg(word, fatOilRules(key, name, row.fatGrams, &line));
        cell.direction = InfluenceDirection::Up;
        cell.present = true;
        cell.cautionTone = true;
        return;
    }
    if (looksLikeOilOrFat(line, key)) {
        cell.effectText = Text::tr("No direct attribution");
        cell.detailText =
            Text::tr("This looks like an oil/fat ingredient, but the nutrition fat ledger did not allocate "
                     "measurable fat grams for this line in the current recipe snapshot.");
        cell.direction = InfluenceDirection::Neutral;
        // Level 0 but with caution tone: the cell counts as empty in compact form, yet its colour
        // still hints that an oil was expected to show fat.
        cell.level = 0;
        cell.present = true;
        cell.cautionTone = true;
        return;
    }
    setNoRelevantEffect(cell, name);
}

// Collects the quality stages that a line touches, each tested on its own, so a line may gather up
// to four. Structure and Nutrition are graded from attributions and ledger rows; Fat & Oil and
// Attraction are yes-or-no findings and carry a single plus.
void qualityStageCell(IngredientEffectCell &cell, const FunctionalBindingAttributionProfile &profile,
                      const AnalysisLedgers &ledgers, const FatLedgerIndex &fatIndex, const RecipeLine &line,
                      const QString &key)
{
    QStringList labels;
    QStringList sentences;

    MechanismTotals totals;
    MechanismRuleIds ruleIds;
    collectMechanismTotals(profile, key, allMechanisms(), totals, ruleIds);
    // The signed sum is graded, so opposite attributions weaken each other: 0.05 and -0.045 leave
    // 0.005, which is level 0 and drops the Structure label.
    const InfluenceLevel structure = totals.isEmpty() ? 0 : strengthLevel(sumMechanismTotals(totals));
    if (structure != 0) {
        labels << Text::tr("Structure") + QLatin1Char(' ') + levelMarks(structure);
        sentences << Text::tr("Structure \u2014 Heat-set / cohesion mechanisms support the Structure stage.");
    }

    // These are the credited ledgers, so a line kept out of bulk nutrition has no row and gains no
    // Nutrition label.
    const DigestibilityLedgerRow *row = digestibilityRowOf(ledgers, key);
    const InfluenceLevel nutrition = row ? strengthLevel(row->relativeContribution) : 0;
    if (nutrition != 0) {
        labels << Text::tr("Nutrition") + QLatin1Char(' ') + levelMarks(nutrition);
        sentences << Text::tr("Nutrition \u2014 Its protein/nutritional profile contributes to the Nutrition stage.");
    }

    // Any one sign is enough: allocated fat, an oil by its name, or a "full" in the name or
    // "full_fat" in the key. The last two catch full-fat meals even when the fat index is empty,
    // as it is without a catalog.
    if (fatIndex.contains(key.toLower()) || looksLikeOilOrFat(line, key) || has(line.name, u"full")
        || has(key, u"full_fat")) {
        labels << Text::tr("Fat & Oil") + QStringLiteral(" +");
        sentences << Text::tr("Fat & Oil \u2014 Its intrinsic lipid content contributes to the Fat & Oil stage.");
    }

    if (isSolubleMobileIngredient(line, key)) {
        labels << Text::tr("Attraction") + QStringLiteral(" +");
        sentences << Text::tr("Attraction \u2014 Soluble/mobile food signals contribute to the Attraction stage.");
    }

    if (labels.isEmpty()) {
        cell.effectText = Text::tr("No direct attribution");
        cell.detailText =
            Text::tr("This ingredient can influence Recipe Quality stages, but QVN cannot safely allocate "
                     "exact Recipe Quality points to it. Stage totals remain recipe-level.");
        cell.direction = InfluenceDirection::Neutral;
        cell.level = 0;
        cell.present = true;
        return;
    }
    // The column shows at most three labels, in the order in which they were added, while the
    // tooltip lists each stage. With all four found, Attraction appears in the tooltip alone.
    cell.effectText = labels.mid(0, 3).join(QStringLiteral(" \u00b7 "));
    cell.detailText =
        Text::tr("EFFECT: Recipe Quality stage influence\n\n%1\n\nATTRIBUTION: Exact Recipe Quality stage "
                 "totals are not divided across individual ingredients.")
            .arg(sentences.join(QLatin1Char('\n')));
    cell.direction = InfluenceDirection::Up;
    // Fixed, since the stages may have different grades and no single value would stand for them;
    // the marks in the text carry the grades.
    cell.level = 2;
    cell.present = true;
}

} // namespace

namespace MetricExplanation {

bool looksLikeOilOrFat(const RecipeLine &line, const QString &key)
{
    // Name and key are joined by a space so a word at the end of the name stays a word.
    const QString text = line.name + QLatin1Char(' ') + key;
    if (hasWord(text, u"oil"))
        return true;
    // "fat" counts for liquids alone because dry goods use the word as a description: a powder
    // named "low fat milk" must not pass as an oil.
    return isLiquidLine(line) && hasWord(text, u"fat");
}

// Adds to what the maps already hold and does not clear them, so a caller wanting the totals of
// one key must pass empty maps. A mechanism gets an entry only when an attribution matched, which
// is why callers may test the totals with `isEmpty`.
void collectMechanismTotals(const FunctionalBindingAttributionProfile &profile, const QString &key,
                            const QSet<QString> &mechanisms, MechanismTotals &totals, MechanismRuleIds &ruleIds)
{
    if (!profile.present)
        return;
    for (const FunctionalBindingAttribution &a : profile.attributions) {
        if (a.ingredientKey.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (!mechanisms.isEmpty() && !mechanisms.contains(a.mechanism))
            continue;
        totals[a.mechanism] += a.magnitude;
        QString &rule = ruleIds[a.mechanism];
        // Only the first non-empty rule is kept, so a later entry adds to the magnitude without
        // changing the rule that explains it.
        if (rule.isEmpty())
            rule = a.ruleId;
    }
}

// Grams and share are alternatives, and the higher grade wins: 2 g with a share of 0.13 gives 3,
// and 3.5 g with a share of 0.02 gives 2. The result is never 0, so callers must first make sure
// that there is fat at all.
InfluenceLevel fatIncreaseLevel(double fatGrams, std::optional<double> share)
{
    if ((share && *share >= 0.12) || fatGrams >= 8.0)
        return 3;
    if ((share && *share >= 0.05) || fatGrams >= 3.0)
        return 2;
    return 1;
}

// Signs are kept, so mechanisms pulling in opposite directions reduce each other. Empty totals
// give 0.
double sumMechanismTotals(const MechanismTotals &totals)
{
    double sum = 0.0;
    for (double v : totals)
        sum += v;
    return sum;
}

void overallEffectCell(IngredientEffectCell &cell, const QString &displayName, const QList<OverallEffect> &effects,
                       const QStringList &detailLines)
{
    cell.ingredientName = displayName;
    QStringList parts;
    InfluenceLevel level = 0;
    // The limit applies to the position in the list, before levels are looked at. Levels 0, 2, 1,
    // 3 give two labels and a cell level of 2, since the fourth effect is not read; the order of
    // the list therefore decides what is shown.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, effects.size()); ++i) {
        const OverallEffect &e = effects.at(i);
        if (e.level != 0)
            parts << e.label + QLatin1Char(' ') + levelMarks(e.level);
        level = std::max(level, e.level);
    }
    // The detail lines are dropped too in this case, so the tooltip does not explain effects that
    // the cell does not show.
    if (parts.isEmpty()) {
        setNoRelevantEffect(cell, displayName);
        return;
    }
    cell.effectText = parts.join(QStringLiteral(" \u00b7 "));
    cell.detailText = detailLines.join(QStringLiteral("\n\n"));
    cell.direction = InfluenceDirection::Up;
    cell.level = level;
    cell.present = true;
}

IngredientEffectMap explainIngredients(DiagnosisMetric metric, const RecipeCompositionInsight &insight,
                                       const AnalysisLedgers &ledgers, const Recipe &recipe,
                                       const QList<InventoryIngredientRow> &catalogRows,
                                       const QList<Ingredient> *catalog, const DisplayLanguage &language)
{
    return explainIngredients(metric, bindingAttributionProfile(insight), ledgers, recipe, catalogRows, catalog,
                              language);
}

IngredientEffectMap explainIngredients(DiagnosisMetric metric, const FunctionalBindingAttributionProfile &profile,
                                       const AnalysisLedgers &analysisLedgers, const Recipe &recipe,
                                       const QList<InventoryIngredientRow> &catalogRows,
                                       const QList<Ingredient> *catalog, const DisplayLanguage &language)
{
    IngredientEffectMap map;
    // Has to come before the loop: the Overall, Digestibility and Recipe Quality cells all read
    // these filtered ledgers, and must agree on which lines get no credit.
    const AnalysisLedgers ledgers = creditedLedgers(analysisLedgers, recipe, catalog);
    const QSet<QString> all = allMechanisms();
    const QSet<QString> hardness = hardnessMechanisms();
    const FatLedgerIndex fatIndex = fatLedgerIndex(metric, recipe, catalogRows, catalog);

    for (const RecipeLine &line : recipe.items) {
        const QString key = ingredientKeyOf(line);
        const QString name = displayNameForKey(key, recipe, catalog, language);
        IngredientEffectCell cell;
        // Set up front because several builders, such as `setAggregate`, leave the name alone, and
        // the tooltip begins with it.
        cell.ingredientName = name;
        switch (metric) {
        case DiagnosisMetric::Overall: {
            QList<OverallEffect> effects;
            QStringList details;
            overallLineEffects(key, name, profile, ledgers, line, &effects, &details);
            overallEffectCell(cell, name, effects, details);
            break;
        }
        case DiagnosisMetric::Binding:
        case DiagnosisMetric::Structure:
            mechanismCell(cell, metric, all, profile, recipe, line, key, name);
            break;
        case DiagnosisMetric::Hardness:
            mechanismCell(cell, metric, hardness, profile, recipe, line, key, name);
            break;
        case DiagnosisMetric::Solubility:
        case DiagnosisMetric::Leakage:
            releaseCell(cell, metric, recipe, line, key, name);
            break;
        case DiagnosisMetric::Digestibility:
            digestibilityCell(cell, ledgers, recipe, line, key, name);
            break;
        case DiagnosisMetric::FatOil:
            fatOilCell(cell, fatIndex, line, key, name);
            break;
        case DiagnosisMetric::RecipeQuality:
            qualityStageCell(cell, profile, ledgers, fatIndex, line, key);
            break;
        // The metric may come from a plain integer, so values outside the enumeration land here
        // and still give each line a cell.
        default:
            setNoRelevantEffect(cell, name);
            break;
        }
        // The key must be the one from `ingredientKeyOf`, unchanged in case, because `cellForLine`
        // finds the cell again through the same function and the map compares exactly.
        map.insert(key, cell);
    }
    return map;
}

} // namespace MetricExplanation
