/*
 * Turns a recipe's oil score into at most one advice hit. addOilLoadRules converts the score to an
 * intensity and runs the high-oil rule, the low-oil rule or neither. The high-oil rule pairs each
 * recipe line with its stock row and catalog ingredient, gathers the lines that carry the oil and
 * picks one. A liquid oil gets a fixed range, while for a dry line candidate doses moved into a
 * lower-oil base are simulated first. Texts and numbers gather in a HighOilDraft, because the hit
 * is added first and its item is completed from the draft afterwards.
 */
#include "advisor/OilLoadAdviceRules.h"

#include "core/DisplayNumber.h"
#include "advisor/AdviceCatalogIndex.h"
#include "advisor/AdviceDoseReasons.h"
#include "advisor/AdviceRuleStages.h"
#include "advisor/BoundaryDoseSearch.h"
#include "advisor/CandidateDecisionExplanations.h"
#include "advisor/OilDoseSimulation.h"
#include "advisor/ProteinCandidateSearch.h"
#include "advisor/RecipeCharacterMutationGuard.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Gives the free functions here a tr() in the context RecipeImprovementAdvisor. The context is
// part of the lookup, so under another name the translations stored for this one would not be
// found.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

// Plain, case-sensitive substring search. The words are in lower case, so callers pass normalised
// text. It also matches inside longer words, as "nut" does in "walnut".
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(), [&text](const char *w) { return text.contains(QLatin1String(w)); });
}

// A missing value counts as 0, so a figure known to one source alone wins. With 0.10 on the stock
// row and 0.18 in the catalog the result is 0.18; with neither it is 0, which reaches none of the
// minimum contents tested below.
double largerValue(const OptionalNumber &rowValue, const OptionalNumber &ingredientValue)
{
    return std::max(rowValue.valueOr(0.0), ingredientValue.valueOr(0.0));
}

// Either pointer may be null; that source then counts as an empty number. The same holds for
// fatOf.
double oilContentOf(const InventoryIngredientRow *row, const Ingredient *ingredient)
{
    return largerValue(row ? row->oilContent : OptionalNumber(), ingredient ? ingredient->oilContent : OptionalNumber());
}

double fatOf(const InventoryIngredientRow *row, const Ingredient *ingredient)
{
    return largerValue(row ? row->fat : OptionalNumber(), ingredient ? ingredient->fat : OptionalNumber());
}

/** A row's lookup key; none for an id of white space only. */
QString rowKey(const InventoryIngredientRow &row)
{
    if (!row.id.trimmed().isEmpty())
        return normalizeMatchKey(row.id);
    if (!row.id.isEmpty())
        return QString();
    // An empty id is replaced by the name written like an id: "Full Fat-Soya" becomes
    // "full_fat_soya" before normalising. The last replace turns any spaces left by normalising
    // back into underscores, so the key can equal the key of a real id.
    QString name = row.name.trimmed().toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return normalizeMatchText(name).replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The catalog names the line when it has an ingredient. Otherwise the line's own id and name are
// used, and the stock row fills in whichever of the two is blank. An empty result means that
// nothing identifies the line, and collectOilLoadTargets then skips it.
QString lineDisplayName(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient,
                        const DisplayLanguage &language)
{
    if (ingredient) {
        // Inside an analysis the catalog's index remembers its rows' names.
        qsizetype position = -1;
        if (const AdviceCatalogIndex::Ptr index = AdviceCatalogIndex::holding(ingredient, &position))
            return index->displayName(*ingredient, position, language);
        return IngredientNameLocalizer::displayName(*ingredient, language);
    }
    QString id = line.ingredientId.trimmed();
    if (id.isEmpty() && row)
        id = row->id.trimmed();
    QString name = line.name.trimmed();
    if (name.isEmpty() && row)
        name = row->name.trimmed();
    if (id.isEmpty() && name.isEmpty())
        return QString();
    return IngredientNameLocalizer::displayNameForMode(id, name, IngredientNameMode::Automatic, language);
}

// An id decides the key when there is one, so two lines with the same id but different names count
// as one ingredient. Without an id the shown name in underscore form stands in.
QString lineKey(const RecipeLine &line, const QString &displayName)
{
    if (line.ingredientId.trimmed().isEmpty())
        return normalizeMatchText(displayName).replace(QLatin1Char(' '), QLatin1Char('_'));
    return normalizeMatchKey(line.ingredientId);
}

void sortAndCut(QList<AdviceTarget> &targets)
{
    // Scores no more than 1e-9 apart count as equal, so rounding noise does not decide the order;
    // the name does.
    std::sort(targets.begin(), targets.end(), [](const AdviceTarget &a, const AdviceTarget &b) {
        if (std::abs(a.score - b.score) > 1e-9)
            return a.score > b.score;
        return a.displayName.compare(b.displayName, Qt::CaseInsensitive) < 0;
    });
    if (targets.size() > 2)
        targets.resize(2);
}

// The steps are counted from 9.5, the limit that also appears in addOilLoadRules. An intensity of
// 10.2 lies 0.7 above it and reads "slightly", 11.0 reads "clearly", and 12.0, exactly 2.5 above,
// already reads "well above".
QString intensitySentence(double intensity)
{
    const double d = intensity - 9.5;
    if (d <= 0.0)
        return Text::tr("Oil Load intensity is not above the Moderate band. Oil Load evaluates formulation-level lipid "
                        "pressure and is not the same as finished-bait nutritional fat %.");
    if (d < 1.0)
        return Text::tr("Oil Load is only slightly above the Moderate intensity band.");
    if (d < 2.5)
        return Text::tr("Oil Load remains clearly above the Moderate intensity band.");
    return Text::tr("Oil Load remains well above the Moderate intensity band.");
}

// Rounds for the text alone; the dose stored in the item keeps its fraction. 12.5 is shown as 13,
// since std::round takes halves away from zero.
QString wholeNumber(double value)
{
    return displayNumber(std::round(value), 0);
}

/** The trimmed name, else id, of the first recipe line whose id has the key of `id`. */
QString recipeLineNameForId(const Recipe &recipe, const QString &id)
{
    const QString key = normalizeMatchKey(id);
    // An empty key is refused, because it would otherwise equal the key of a line that has no id.
    for (const RecipeLine &line : recipe.items) {
        if (!key.isEmpty() && normalizeMatchKey(line.ingredientId) == key)
            return line.name.trimmed().isEmpty() ? line.ingredientId.trimmed() : line.name.trimmed();
    }
    return QString();
}

/** What the high-oil rule decided before it becomes a hit. */
struct HighOilDraft
{
    QString title;
    QString suggestion;
    QString amountText;
    QString reason;
    QString tradeOff;
    QString priority = QStringLiteral("Medium");
    // With 5 the item gets neither amountDelta nor suggestedAmount; addHighOilRule writes those
    // under action 1.
    int action = 5;
    double confidence = 0.55;
    /** Set for a dry target whose candidate fields the item keeps. */
    bool hasChosenName = false;
    QString name;
    // In g/kg, like the dose below. A 0 in either leaves the matching amount fields of the item
    // unset.
    double current = 0.0;
    double dose = 0.0;
    std::optional<DoseSearchSummary> summary;
};

// Works in three steps: pick one target, choose texts and numbers by what the target and the
// simulation give, then add the hit and complete its item. The caller must already have decided
// that the load is high, since no threshold is checked here.
void addHighOilRule(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                    const QList<InventoryIngredientRow> &inventoryRows, const RecipeCompositionInsight &insight,
                    const InsightConfig &config, const CompositionEngine &engine, double intensity)
{
    using namespace RecipeImprovementAdvisor;
    QList<AdviceTarget> targets = collectOilLoadTargets(recipe, inventoryRows, config);
    orderKrillLast(targets);
    if (targets.size() > 2)
        targets.resize(2);
    logAdviceTargets(QStringLiteral("high_oil_coldwater_risk"), recipe, targets, targets.isEmpty(),
                     QStringLiteral("oil_or_high_fat_reduction_dynamic"), !inventoryRows.isEmpty(),
                     config.catalog && !config.catalog->isEmpty());

    const QString bandKey = oilIntensityBand(intensity);
    const QString intensityText = intensitySentence(intensity);
    const QString evaluation = Text::tr("Oil Load evaluates formulation-level lipid pressure. It is not the same as "
                                        "finished-bait nutritional fat %.");
    const QString space(QLatin1Char(' '));
    const QString krillCharacter =
        Text::tr("Further reduction may weaken the recipe's intended marine/Krill character.");
    const QString reviewTitle = Text::tr("Review oil load trade-off");
    const QString optional = Text::tr("optional consideration");

    HighOilDraft d;
    d.title = Text::tr("Reduce oil load");
    d.reason = intensityText + space
               + Text::tr("Higher Oil Load can slow leakage in colder water, but High is not automatically a defect — "
                          "interpret with release, digestibility, structure, and intended use.");
    d.tradeOff = Text::tr("Reducing oil may improve cold-water release, but it can lower energy density and change the "
                          "bait profile.");

    int chosenIndex = 0;
    const AdviceTarget *chosen = nullptr;
    bool chosenKrill = false;
    const RuleStage targetStage = targets.isEmpty() ? RuleStage::NoCandidate : RuleStage::Found;
    if (targetStage == RuleStage::NoCandidate) {
        d.suggestion = Text::tr("Consider reducing fish oil or high-fat meals");
        d.amountText = optional;
        d.reason = intensityText + space + evaluation;
        d.action = 5;
        d.confidence = 0.55;
    } else {
        // Takes the first target that is neither liquid nor krill. The list is all liquid or all
        // dry, so for liquids, and for a list of krill alone, the index stays 0 and the first
        // target is taken.
        for (int i = 0; i < targets.size(); ++i) {
            if (!mentionsKrill(targets.at(i)) && !targets.at(i).sourceTag.contains(QLatin1String("liquid"))) {
                chosenIndex = i;
                break;
            }
        }
        // This pointer leads into targets, and chosenIndex is handed to buildTargetDecisions at
        // the end, so the list must not be sorted, cut or extended from here on.
        chosen = &targets.at(chosenIndex);
        chosenKrill = mentionsKrill(*chosen);
    }

    // A liquid oil is not simulated; its range is the fixed 5–10 ml/kg that the target's doseText
    // also shows. hasChosenName stays false, so the item carries the texts and the metric but no
    // candidate fields.
    if (chosen && chosen->sourceTag.contains(QLatin1String("liquid"))) {
        d.suggestion = reduceTargetsActionText({*chosen}, config.language);
        d.amountText = Text::tr("about %1–%2 ml/kg").arg(5).arg(10);
        d.action = 1;
        d.confidence = 0.58;
    } else if (chosen) {
        d.hasChosenName = true;
        d.name = chosen->displayName;
        d.current = chosen->lineAmount;

        // The prediction starts out as the present state. If there is no base or no dose is found,
        // the difference is 0, `improves` is false and the dose stays 0, which leads to the
        // trade-off texts.
        QString predictedBandKey = bandKey;
        double predictedOil = insight.oilScore;
        bool leavesHigh = false;
        const QString base = findLowerOilDryBase(recipe);
        RuleStage doseStage = RuleStage::NotEvaluated;
        // The base takes up the mass removed from the chosen line. Without one the search is
        // skipped.
        if (!base.isEmpty()) {
            const QList<OilDoseCandidate> candidates =
                simulateOilDoseCandidates(recipe, chosen->key, base, insight, config, inventoryRows, engine);
            const BoundaryDoseSelection selection = selectBoundaryDose(candidates);
            // Doses whose simulation failed are left out of the count. Any stage other than Found
            // leaves the dose at 0 and the summary empty.
            const auto analysed = std::count_if(candidates.cbegin(), candidates.cend(),
                                                [](const OilDoseCandidate &c) { return c.simulationValid; });
            doseStage = searchStage(int(analysed), selection.found);
            if (doseStage == RuleStage::Found) {
                d.dose = selection.selected.actualDose;
                predictedBandKey = selection.selected.predictedBand;
                // Dividing by 15 puts the predicted intensity on the scale of insight.oilScore, so
                // that the two can be compared: 9.0 becomes 0.6, which against a present score of
                // 0.7 is a drop of 0.1.
                predictedOil = selection.selected.predictedIntensity / 15.0;
                leavesHigh = selection.selected.boundaryReached;
                d.summary = buildDoseSearchSummary(selection);
            }
        }
        // A drop of 1e-6 or less counts as no change, so rounding noise from the simulation is not
        // reported as an improvement.
        const bool improves = insight.oilScore - predictedOil > 1e-6;
        const double predictedIntensity = oilLoadIntensity(predictedOil);
        const QString predicted =
            Text::tr("Predicted Oil Load effective fat: %1% → %2% (intensity %3 → %4).")
                .arg(displayNumber(intensity, 1), displayNumber(predictedIntensity, 1),
                     bandLabelText(bandKey), bandLabelText(predictedBandKey));
        const DoseSearchSummary summary = d.summary.value_or(DoseSearchSummary());
        const bool withDose = d.dose > 1e-9;
        // The firm advice needs all three: a dose, the boundary reached and a real drop. No other
        // dry outcome sets action 1, so this one alone brings amounts into the item.
        if (withDose && leavesHigh && improves) {
            // Both values go into one arg() call, so a percent sign with a digit inside an
            // ingredient name is not taken for a place marker.
            d.suggestion =
                Text::tr("Replacing about %1 g/kg of %2 with a lower-oil dry base is predicted to move Oil Load "
                         "toward Moderate.")
                    .arg(wholeNumber(d.dose), d.name);
            d.amountText = Text::tr("about %1 g/kg").arg(wholeNumber(d.dose));
            d.reason = intensityText + space + evaluation + space + predicted;
            appendDoseReason(summary, &d.reason, d.name);
            d.priority = QStringLiteral("Medium");
            d.action = 1;
            d.confidence = 0.62;
        } else if (withDose && !improves) {
            d.title = reviewTitle;
            d.suggestion = Text::tr("Reducing %1 is not predicted to change Oil Load meaningfully. Prefer lowering "
                                    "higher-oil meals or explicit oils if Oil Load needs attention.")
                               .arg(d.name);
            d.amountText = optional;
            d.reason = intensityText + space + evaluation;
            d.priority = QStringLiteral("Low");
            d.action = 5;
            // Withdraws the candidate. A reduction without effect is not offered as a move, so the
            // function returns below before any candidate id, amount or decision is written.
            d.hasChosenName = false;
            d.current = 0.0;
            d.dose = 0.0;
            d.confidence = 0.45;
        } else {
            // Two cases end here: no dose at all, or a dose that lowers the load without reaching
            // the boundary. Both are matters to weigh up, hence the Low priority and action 5.
            d.title = reviewTitle;
            d.priority = QStringLiteral("Low");
            d.action = 5;
            const QString trade = Text::tr("Oil Load remains High, but further reduction of key marine ingredients may "
                                           "compromise the recipe's intended character. Treat this as a formulation "
                                           "trade-off rather than a mandatory correction.");
            // Krill is chosen when the dry list holds nothing else. The warning about the recipe's
            // character is therefore tested before the dose and replaces the dose text even if a
            // dose was found.
            if (chosenKrill && (targets.size() == 1 || mentionsKrill(targets.last()))) {
                d.suggestion = trade;
                d.amountText = optional;
                d.reason = intensityText + space + krillCharacter;
                d.tradeOff = krillCharacter;
                d.confidence = 0.5;
            } else if (!withDose) {
                d.suggestion = trade;
                d.amountText = optional;
                d.reason = intensityText;
                d.confidence = 0.48;
            } else {
                d.suggestion =
                    Text::tr("Reducing %1 by about %2 g/kg (replaced into a lower-oil dry base) may lower Oil "
                             "Load, but is not expected to leave the High band.")
                        .arg(d.name, wholeNumber(d.dose));
                d.amountText = Text::tr("about %1 g/kg").arg(wholeNumber(d.dose));
                d.reason = intensityText + space + evaluation + space + predicted;
                appendDoseReason(summary, &d.reason, d.name);
                if (chosenKrill)
                    d.tradeOff = krillCharacter;
                d.confidence = 0.52;
            }
        }
    }

    addRuleHit(hits, sequence, QStringLiteral("improve.high_oil"), d.title, d.suggestion, d.amountText, d.reason,
               d.priority, 1, d.action, 2, d.tradeOff, d.confidence);
    // The reference leads into the list, so nothing may be added to hits while the item is being
    // filled.
    RecipeImprovementItem &item = hits.last().item;
    item.targetMetric = QStringLiteral("fat_oil");
    if (!d.hasChosenName)
        return;
    item.candidateName = d.name;
    item.candidateId = chosen->key;
    if (d.current > 0.0)
        item.currentAmount = d.current;
    item.amountUnit = QStringLiteral("g/kg");
    item.doseSearch = d.summary;
    if (d.dose > 1e-9) {
        if (item.ingredientAction == 1) {
            // The delta is stored as a positive number although it is a reduction. With 120 g/kg
            // in the recipe and a dose of 30, the delta is 30 and the suggested amount 90; a dose
            // above the line's amount gives 0, not a negative amount.
            item.amountDelta = d.dose;
            item.suggestedAmount = std::max(d.current - d.dose, 0.0);
        }
        // Set for a trade-off with a dose as well as for a firm move, because the character check
        // below needs the receiving base in both cases.
        item.donorId = findLowerOilDryBase(recipe);
        item.predictionText =
            Text::tr("Selected because its Oil Load contribution is higher than the other evaluated dry "
                     "contributors, while preserving dry-mix mass.");
    }
    buildTargetDecisions(item, targets, chosenIndex);
    if (d.dose > 1e-9 && !chosen->key.trimmed().isEmpty())
        // The oil source is what the move reduces; the lower-oil base receives it.
        RecipeCharacterMutationGuard::annotate(&item, recipe, config.catalog, chosen->key, d.name, d.current, d.dose,
                                               item.donorId, recipeLineNameForId(recipe, item.donorId), config.language);
}

// The texts are fixed: neither the recipe nor the stock is consulted, so the oils named are
// general suggestions.
void addLowOilRule(QList<RuleHit> &hits, int &sequence)
{
    RecipeImprovementAdvisor::addRuleHit(
        hits, sequence, QStringLiteral("improve.low_oil"), Text::tr("Increase energy signal"),
        Text::tr("Consider fish oil, salmon oil, or hemp oil"), Text::tr("+3–8 ml/kg"),
        Text::tr("Oil contribution appears low for long-session energy signal."), QStringLiteral("Low"), 2, 0, 2,
        Text::tr("Adding oil may raise energy density, but too much can slow cold-water leakage."), 0.55);
}

} // namespace

namespace RecipeImprovementAdvisor {

// Makes a full pass for each criterion, the strongest first, so a row with the same catalog index
// wins over an earlier row that merely shares the name. The result points into inventoryRows and
// holds as long as that list is unchanged.
const InventoryIngredientRow *findInventoryRowForLine(const RecipeLine &line,
                                                      const QList<InventoryIngredientRow> &inventoryRows)
{
    if (inventoryRows.isEmpty())
        return nullptr;
    // A negative index means that the line has none. Comparing it would pair the line with any row
    // that holds the same negative value.
    if (line.ingredientIndex >= 0) {
        for (const InventoryIngredientRow &row : inventoryRows) {
            if (row.ingredientIndex == line.ingredientIndex)
                return &row;
        }
    }
    const QString key = normalizeMatchKey(line.ingredientId);
    // An empty key is not compared, or a line without an id would take the first row without a
    // key.
    if (!key.isEmpty()) {
        for (const InventoryIngredientRow &row : inventoryRows) {
            if (rowKey(row) == key)
                return &row;
        }
    }
    const QString name = normalizeMatchText(line.name);
    if (!name.isEmpty()) {
        for (const InventoryIngredientRow &row : inventoryRows) {
            if (normalizeMatchText(row.name) == name)
                return &row;
        }
    }
    return nullptr;
}

// The result points into config.catalog and must not outlive it. A negative row number means not
// found, and that is when the name is tried.
const Ingredient *findCatalogIngredientForLine(const RecipeLine &line, const InsightConfig &config)
{
    if (!config.catalog)
        return nullptr;
    const AdviceCatalogIndex::Ptr index = AdviceCatalogIndex::of(config);
    int row = index->firstRowOfMatchKey(normalizeMatchKey(line.ingredientId));
    if (row < 0)
        row = index->firstRowOfMatchName(normalizeMatchText(line.name));
    return row >= 0 ? &config.catalog->at(row) : nullptr;
}

bool isLiquidOilLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient,
                     const DisplayLanguage &language)
{
    if (ingredient && ingredient->isOil)
        return true;
    const bool liquid = line.type == RecipeLineType::Liquid;
    // Flavours are judged by name alone. The content test at the end asks for a liquid, so a
    // flavour with 50 percent fat, no oil word and no catalog oil flag is not an oil.
    if (liquid || line.type == RecipeLineType::Flavour) {
        // Whole words: "oil" inside "boiled" or "boilie" names no oil.
        static const QStringList oilWords = normalizeKeywordList(
            {QStringLiteral("fish oil"), QStringLiteral("salmon oil"), QStringLiteral("hemp oil"),
             QStringLiteral("cod liver oil"), QStringLiteral("liver oil"), QStringLiteral("krill oil"),
             QStringLiteral("tuna oil"), QStringLiteral("sardine oil"), QStringLiteral("anchovy oil"),
             QStringLiteral("oil")});
        if (containsAnyWord(normalizeMatchText(lineDisplayName(line, row, ingredient, language)), oilWords))
            return true;
    }
    return liquid && (oilContentOf(row, ingredient) >= 0.25 || fatOf(row, ingredient) >= 40.0);
}

bool isHighFatDryLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient,
                      const DisplayLanguage &language)
{
    if (line.type == RecipeLineType::Liquid || (ingredient && ingredient->isOil))
        return false;
    const QString name = normalizeMatchText(lineDisplayName(line, row, ingredient, language));
    const QString text = name + QLatin1Char(' ') + normalizeMatchKey(line.ingredientId);
    const double oil = oilContentOf(row, ingredient);
    const double fat = fatOf(row, ingredient);
    // This test has to come before the name list: "full fat whole egg powder" with an oil content
    // of 0.10 would otherwise be accepted for "full fat". From 0.12 on, egg powders are judged
    // like other lines.
    if (oil < 0.12
        && containsAny(text, {"whole_egg_powder", "whole egg powder", "volleipulver", "egg_compound", "egg compound",
                              "egg_yolk", "yolk_powder"}))
        return false;
    // The first words are enough by themselves, while general ones need an oil content of 0.12: a
    // "maize meal" at 0.04 is left out, a "sesame seed" at 0.45 is taken. Under any other name it
    // takes 0.25, or 0.12 together with 8 percent fat, so 0.15 with 5 percent fat fails.
    return containsAny(name, {"full fat", "tigernut", "peanut", "hemp", "krill meal", "salmon meal"})
           || (containsAny(name, {"nut", "seed", "fishmeal", "meal"}) && oil >= 0.12) || oil >= 0.25
           || (oil >= 0.12 && fat >= 8.0);
}

QList<AdviceTarget> collectOilLoadTargets(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &config)
{
    // Both lists are filled in one pass, because it is not known before the last line whether the
    // recipe holds a liquid oil.
    QList<AdviceTarget> liquid;
    QList<AdviceTarget> dry;
    QSet<QString> taken;
    for (const RecipeLine &line : recipe.items) {
        const InventoryIngredientRow *row = findInventoryRowForLine(line, inventoryRows);
        const Ingredient *ingredient = findCatalogIngredientForLine(line, config);
        const QString name = lineDisplayName(line, row, ingredient, config.language);
        const QString key = lineKey(line, name);
        // Keys enter `taken` when a line is accepted. The first accepted line of an ingredient
        // supplies the amount, and later lines with the same key are skipped.
        if (name.isEmpty() || taken.contains(key))
            continue;
        AdviceTarget target;
        target.displayName = name;
        target.key = key;
        target.lineAmount = std::max(line.gramsPerKg, 0.0);
        if (isLiquidOilLine(line, row, ingredient, config.language)) {
            target.doseText = Text::tr("5–10 ml/kg");
            target.sourceTag = QStringLiteral("recipe_liquid_oil");
            // The 2000 is the same for each liquid, so among them the larger amount comes first.
            target.score = target.lineAmount + 2000.0;
            liquid.append(target);
            taken.insert(key);
        } else if (isHighFatDryLine(line, row, ingredient, config.language)) {
            const double oil = oilContentOf(row, ingredient);
            target.sourceTag = QStringLiteral("recipe_high_fat_dry");
            // Amount times oil content leads: 100 g/kg at 0.25 scores 2500 + 25 + 1 = 2526, ahead
            // of 50 g/kg at 0.40 with 2000 + 40 + 0.5 = 2040.5. The last term still ranks lines by
            // amount when they were accepted by name and their oil content is unknown.
            target.score = target.lineAmount * oil * 100.0 + oil * 100.0 + target.lineAmount * 0.01;
            dry.append(target);
            taken.insert(key);
        }
    }
    if (!liquid.isEmpty()) {
        sortAndCut(liquid);
        return liquid;
    }
    sortAndCut(dry);
    return dry;
}

void addOilLoadRules(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                     const QList<InventoryIngredientRow> &inventoryRows, const RecipeCompositionInsight &insight,
                     const InsightConfig &config, const CompositionEngine &engine)
{
    const double intensity = oilLoadIntensity(insight.oilScore);
    // The upper limit 9.5 / 15 is about 0.633. A value of 0.70 runs the high rule and 0.10 the low
    // one, while 0.40 with an intensity outside the high band adds no hit.
    const double oilNorm = normalizedMetric(insight.oilScore);
    // The band key, never the analysis's translated band text, opens the gate.
    if (isHighOilBand(oilIntensityBand(intensity)) || oilNorm >= 9.5 / 15.0)
        addHighOilRule(hits, sequence, recipe, inventoryRows, insight, config, engine, intensity);
    else if (oilNorm < 0.22)
        addLowOilRule(hits, sequence);
}

} // namespace RecipeImprovementAdvisor
