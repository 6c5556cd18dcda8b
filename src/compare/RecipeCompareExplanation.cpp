/*
 * Turns a finished comparison of two recipes into a short written explanation and renders it as
 * HTML. The summary gives every changed row a line kind, a role, a sentence and a score in a
 * single pass, ranks the sentences and keeps the best four. Nutrient shifts come from a separate
 * weighted mean over each recipe's dry lines, while watch-outs and headline read the flags and
 * balances collected in that pass. The role decides both wording and score, so the order of the
 * role tests shapes the whole result. No state outlives a call.
 */
#include "compare/RecipeCompareExplanation.h"

#include "analysis/metrics/RecipeFigures.h"
#include "core/DisplayNumber.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "presentation/insighttexts/RecipeProfileSummary.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

using InventoryByIndex = QHash<int, const InventoryIngredientRow *>;

/** The first inventory row of every catalog index, so each line is found without a scan. */
InventoryByIndex indexInventory(const QList<InventoryIngredientRow> &rows)
{
    // The values point at elements of the caller's list, so the index is valid only while that
    // list lives unmodified. Both users here hold it by const reference until they are done.
    InventoryByIndex index;
    index.reserve(rows.size());
    for (const InventoryIngredientRow &row : rows) {
        // QHash::insert replaces an existing value, so without this test the last row of a
        // repeated index would win.
        if (!index.contains(row.ingredientIndex))
            index.insert(row.ingredientIndex, &row);
    }
    return index;
}

// Matches inside words and by exact case, so callers lower the text first and pass lower-case
// stems: "anchov" covers anchovy and anchovies, "sorb" covers sorbate and sorbitol.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// A mean weighted by mass: each dry line adds grams × percent / 100 as grams of nutrient, and the
// sums are divided by the dry mass at the end. 600 g at 50 % and 400 g at 10 % give 300 + 40 = 340
// g in 1000 g, so 34 %. The divisor is the summed dry mass, so the lines need not add up to 1000
// g.
DryMixNutrition nutritionOf(const Recipe &recipe, const InventoryByIndex &inventory)
{
    DryMixNutrition result;
    double dryMass = 0.0;
    double protein = 0.0;
    double fat = 0.0;
    double fibre = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type != RecipeLineType::Dry)
            continue;
        // The mass counts even when no inventory row is found below, which understates an
        // incomplete nutrient. Its flag is what keeps summarize() from showing such a percentage.
        dryMass += line.gramsPerKg;
        const InventoryIngredientRow *row = inventory.value(line.ingredientIndex, nullptr);
        // A line without data is not 0 %: the nutrient is marked incomplete instead.
        result.proteinComplete = result.proteinComplete && row && row->protein.has;
        // A flag once cleared stays cleared. A missing row clears all three, while a row that
        // lacks only fat leaves protein and fibre usable.
        result.fatComplete = result.fatComplete && row && row->fat.has;
        result.fibreComplete = result.fibreComplete && row && row->fiber.has;
        if (!row)
            continue;
        protein += line.gramsPerKg * (row->protein.has ? row->protein.value : 0.0) / 100.0;
        fat += line.gramsPerKg * (row->fat.has ? row->fat.value : 0.0) / 100.0;
        fibre += line.gramsPerKg * (row->fiber.has ? row->fiber.value : 0.0) / 100.0;
    }
    // Avoids a division by zero. A recipe without any dry line returns 0 % with all flags still
    // true, so it counts as complete.
    if (dryMass <= 0.0)
        return result;
    result.protein = protein / dryMass * 100.0;
    result.fat = fat / dryMass * 100.0;
    result.fibre = fibre / dryMass * 100.0;
    return result;
}

} // namespace

QString RecipeCompareExplanation::amountText(double grams)
{
    // Written as the interface language writes numbers, like every amount on screen.
    return displayNumber(grams, grams <= 10.0 ? 1 : 0);
}

bool RecipeCompareExplanation::isLiquidKind(RecipeLineType kind)
{
    return kind == RecipeLineType::Liquid || kind == RecipeLineType::Flavour;
}

// Two spellings of one name meet in the same key: "Fish  Meal-65%" becomes "fish_meal_65".
QString RecipeCompareExplanation::normalizedNameKey(const QString &text)
{
    // Asked for every line of both recipes per table row: one pass instead of three regular
    // expression passes. A run of ASCII white space is one '_', a '-' is '_', and anything but
    // a-z, 0-9 and '_' goes.
    const QString lowered = text.trimmed().toLower();
    QString key;
    key.reserve(lowered.size());
    bool inSpace = false;
    for (const QChar c : lowered) {
        const char16_t u = c.unicode();
        // The range from tab to carriage return also takes in line feed, vertical tab and form
        // feed.
        if (u == u' ' || (u >= u'\t' && u <= u'\r')) {
            if (!inSpace)
                key += QLatin1Char('_');
            inSpace = true;
            continue;
        }
        // Any other character ends the run, even one that is dropped. "a - b" therefore yields
        // three underscores: one for each space and one for the dash.
        inSpace = false;
        if (u == u'-')
            key += QLatin1Char('_');
        else if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_')
            key += c;
    }
    return key;
}

// Tests index, id and name on one line before moving to the next, so an earlier line that matches
// by name wins over a later one that matches by index.
std::optional<RecipeLineType> RecipeCompareExplanation::lineKindForRow(const CompareIngredientRow &row, const Recipe &recipe)
{
    const QString rowKey = normalizedNameKey(row.name);
    for (const RecipeLine &line : recipe.items) {
        // Negative indexes are left out, otherwise two entries that both carry -1 would match
        // without being the same ingredient. The empty-id test below guards the id comparison in
        // the same way.
        if (row.ingredientIndex >= 0 && row.ingredientIndex == line.ingredientIndex)
            return line.type;
        if (!row.ingredientId.isEmpty() && row.ingredientId.compare(line.ingredientId, Qt::CaseInsensitive) == 0)
            return line.type;
        if (rowKey == normalizedNameKey(line.name))
            return line.type;
    }
    return {};
}

// Id and name are joined with a space so that the end of one and the start of the other cannot
// form a keyword together.
bool RecipeCompareExplanation::isMarineProteinRow(const CompareIngredientRow &row)
{
    const QString text = (row.ingredientId + QLatin1Char(' ') + row.name).toLower();
    return containsAny(text, {"fish", "krill", "squid", "shrimp", "prawn", "mussel", "crab", "marine", "halibut",
                              "salmon", "tuna", "sardine", "anchov"});
}

// Every marine row is an animal row too. summarize() relies on this when it splits the dry animal
// rows into marine and other.
bool RecipeCompareExplanation::isAnimalProteinRow(const CompareIngredientRow &row)
{
    const QString text = (row.ingredientId + QLatin1Char(' ') + row.name).toLower();
    return isMarineProteinRow(row) || containsAny(text, {"blood", "meat", "liver", "insect"});
}

// The first matching test wins, so the order is part of the rule. "Wheat gluten" is a binder
// before "wheat" can make it cereal, and "corn oil" is cereal because that test precedes the oil
// test. The inventory row may be null; then keywords alone decide.
IngredientChangeRole RecipeCompareExplanation::ingredientRole(const CompareIngredientRow &row,
                                                              RecipeLineType lineKind,
                                                              const InventoryIngredientRow *inventoryRow)
{
    // The line kind outranks every keyword: a liquid line named after soya is still a liquid line.
    if (isLiquidKind(lineKind))
        return IngredientChangeRole::LiquidLine;
    const QString text = (row.ingredientId + QLatin1Char(' ') + row.name).toLower();
    // A measured binding strength counts only when the inventory has one, so a missing value is
    // not read as weak binding; the keywords can still make the row a binder.
    if ((inventoryRow && inventoryRow->bindingStrength.has && inventoryRow->bindingStrength.value >= 0.55)
        || containsAny(text, {"casein", "albumin", "gluten", "binder"}))
        return IngredientChangeRole::Binder;
    // A fish, krill or meat meal is a protein, not cereal bulk, though its name ends in "meal".
    const bool animalMeal = isAnimalProteinRow(row);
    if (!animalMeal && containsAny(text, {"semolina", "maize", "corn", "soya", "soy", "wheat", "cereal", "meal"}))
        return IngredientChangeRole::CerealBulk;
    // This goes by name, so a dry line can get the role too. ingredientChangeLine() then words it
    // as a liquid extract but still measures it in grams.
    if (containsAny(text, {"hydro", "extract", "soluble", "liquid"}))
        return IngredientChangeRole::LiquidExtract;
    if (containsAny(text, {"oil", "lipid"})
        || (inventoryRow && inventoryRow->oilContent.has && inventoryRow->oilContent.value >= 35.0))
        return IngredientChangeRole::Oil;
    if (containsAny(text, {"sorb", "benzo", "preserv", "humect", "glycer"}))
        return IngredientChangeRole::Preservative;
    return IngredientChangeRole::Other;
}

// The flags are tested in the order added, removed, increased, and what remains is a decrease. An
// added line states its amount in B, the others the size of the change: maize raised from 200 to
// 225 g reads "increased by 25 g/kg, adding cereal bulk".
QString RecipeCompareExplanation::ingredientChangeLine(const CompareIngredientRow &row, RecipeLineType lineKind,
                                                       IngredientChangeRole role, bool added, bool removed,
                                                       bool increased)
{
    const QString unit = isLiquidKind(lineKind) ? tr("ml") : tr("g");
    const QString &name = row.shownName();
    const QString amount = amountText(added ? row.amountB : std::abs(row.delta));
    QString pattern;
    switch (role) {
    case IngredientChangeRole::LiquidLine:
    case IngredientChangeRole::LiquidExtract:
        pattern = added     ? tr("%1 was added at %2 %3/kg, raising liquid phase and attraction potential.")
                  : removed ? tr("%1 was removed, lowering liquid phase.")
                  : increased
                      ? tr("%1 increased by %2 %3/kg, raising liquid dry matter and attraction potential.")
                      : tr("%1 decreased by %2 %3/kg, lowering liquid phase.");
        break;
    case IngredientChangeRole::Binder:
        pattern = added       ? tr("%1 was added at %2 %3/kg, supporting binding and protein structure.")
                  : removed   ? tr("%1 was removed, reducing binding support.")
                  : increased ? tr("%1 increased by %2 %3/kg, supporting firmness and protein structure.")
                              : tr("%1 decreased by %2 %3/kg, reducing binding support.");
        break;
    case IngredientChangeRole::CerealBulk:
        pattern = added       ? tr("%1 was added at %2 %3/kg.")
                  : removed   ? tr("%1 was removed, reducing cereal bulk.")
                  : increased ? tr("%1 increased by %2 %3/kg, adding cereal bulk.")
                              : tr("%1 decreased by %2 %3/kg, reducing cereal bulk.");
        break;
    case IngredientChangeRole::Oil:
        pattern = added       ? tr("%1 was added at %2 %3/kg.")
                  : removed   ? tr("%1 was removed.")
                  : increased ? tr("%1 increased by %2 %3/kg, raising oil level.")
                              : tr("%1 decreased by %2 %3/kg.");
        break;
    case IngredientChangeRole::Preservative:
        pattern = added       ? tr("%1 was added at %2 %3/kg, adding preservation support.")
                  : removed   ? tr("%1 was removed.")
                  : increased ? tr("%1 increased by %2 %3/kg.")
                              : tr("%1 decreased by %2 %3/kg.");
        break;
    case IngredientChangeRole::Other:
        pattern = added       ? tr("%1 was added at %2 %3/kg.")
                  : removed   ? tr("%1 was removed.")
                  : increased ? tr("%1 increased by %2 %3/kg.")
                              : tr("%1 decreased by %2 %3/kg.");
        break;
    }
    // The removal sentences hold only %1, so the amount and unit have no place to go.
    if (removed)
        return pattern.arg(name);
    // The three-argument form fills all places in one pass, so a "%2" inside an ingredient name is
    // not replaced.
    return pattern.arg(name, amount, unit);
}

// Builds an index for this one call. summarize() calls nutritionOf() directly so that both recipes
// and the row loop share one index.
DryMixNutrition RecipeCompareExplanation::dryMixNutrition(const Recipe &recipe,
                                                          const QList<InventoryIngredientRow> &inventoryRows)
{
    return nutritionOf(recipe, indexInventory(inventoryRows));
}

RecipeCompareSummary RecipeCompareExplanation::summarize(const Recipe &recipeA, const Recipe &recipeB,
                                                         const CompareTotals &totals,
                                                         const QList<CompareIngredientRow> &compareRows,
                                                         const RecipeCost &costA, const RecipeCost &costB,
                                                         const QList<InventoryIngredientRow> &inventoryRows)
{
    RecipeCompareSummary summary;
    double largestLineChange = 0.0;
    for (const CompareIngredientRow &row : compareRows) {
        // A row found in one recipe only counts with its whole amount there.
        const double change = row.presentInA && row.presentInB ? std::abs(row.delta)
                              : row.presentInA                 ? row.amountA
                                                               : row.amountB;
        largestLineChange = std::max(largestLineChange, change);
    }
    const double costDelta = costB.totalCost - costA.totalCost;
    // All three limits must hold. Two lines that move 5 g in opposite directions leave the dry
    // total at 0, yet the line limit already makes the recipes differ.
    const bool verySimilar =
        std::abs(totals.dryGramsDelta) < 10.0 && largestLineChange < 5.0 && std::abs(costDelta) < 0.5;
    // Without rows there is nothing to rank or word. Similar recipes that do have rows run through
    // everything below and only get the fixed headline at the end.
    if (verySimilar && compareRows.isEmpty()) {
        summary.headline = tr("The selected recipes are very similar; only small changes were detected.");
        summary.hasContent = true;
        return summary;
    }

    const InventoryByIndex inventory = indexInventory(inventoryRows);
    QList<IngredientChangeEntry> entries;
    // What the headline names, from the changed rows themselves: read from the sentences, a dry
    // hydrolysate's "raising liquid dry matter" made one 25 g dry line a "liquid change".
    bool marineChanged = false;
    bool otherAnimalChanged = false;
    bool liquidChanged = false;
    bool cerealChanged = false;
    // Counts rows, not grams: two binders removed and one added give -1. Only the sign is used, by
    // the structure watch-out.
    int bindingBalance = 0;
    double oilBalance = 0.0;
    for (const CompareIngredientRow &row : compareRows) {
        if (row.unchanged)
            continue;
        // B is asked first, so a line that changed its kind is described as it stands in B. A
        // removed ingredient is normally found in A only.
        std::optional<RecipeLineType> found = lineKindForRow(row, recipeB);
        if (!found)
            found = lineKindForRow(row, recipeA);
        // A row no line stands for is weighed, as a dry line is.
        const RecipeLineType kind = found.value_or(RecipeLineType::Dry);
        const InventoryIngredientRow *inventoryRow =
            row.ingredientIndex >= 0 ? inventory.value(row.ingredientIndex, nullptr) : nullptr;
        const IngredientChangeRole role = ingredientRole(row, kind, inventoryRow);
        const bool added = row.isAdded();
        const bool removed = row.isRemoved();
        const bool both = row.presentInA && row.presentInB;
        // Differences within ±0.0001 are rounding noise. Such a row is neither increased nor
        // decreased and is skipped below.
        const bool increased = both && row.delta > 0.0001;
        const bool decreased = both && row.delta < -0.0001;
        // Summed with its sign, so a rise of 20 g in one oil and a fall of 8 g in another leave 12
        // g, below the 15 g watch-out.
        if (role == IngredientChangeRole::Oil)
            oilBalance += row.delta;
        if (!(added || removed || increased || decreased))
            continue;
        if (role == IngredientChangeRole::Binder)
            bindingBalance += (added || increased) ? 1 : -1;
        // Liver, blood or insect meal is an animal protein, not a marine one: the headline names which.
        const bool dryAnimal = kind == RecipeLineType::Dry && isAnimalProteinRow(row);
        marineChanged = marineChanged || (dryAnimal && isMarineProteinRow(row));
        otherAnimalChanged = otherAnimalChanged || (dryAnimal && !isMarineProteinRow(row));
        liquidChanged = liquidChanged || isLiquidKind(kind);
        cerealChanged = cerealChanged || role == IngredientChangeRole::CerealBulk;
        // A change is large by its grams and by its share of what the line held: betaine halved from
        // 20 to 10 g is the change of a run that raised eight lines by 10 g each, though it moved
        // fewer grams than any of them. The square root keeps a flavour tripled from 1 to 3 g from
        // outranking a fishmeal cut from 300 to 250 g. An added or removed line changed wholly.
        const double moved = added ? row.amountB : removed ? row.amountA : std::abs(row.delta);
        const double held = std::max(row.amountA, row.amountB);
        // The share is 1 when neither amount is above zero, which avoids dividing by zero, and it
        // is capped at 1 in case the change exceeds both amounts.
        const double share = added || removed || held <= 0.0 ? 1.0 : std::min(1.0, moved / held);
        // Halving 20 g gives 0.5 × √10 ≈ 1.58, while raising 100 g to 110 g gives 10/110 × √10 ≈
        // 0.29, although both moved 10 g.
        double score = share * std::sqrt(moved);
        // The role factor is applied last and lifts rows of similar score past one another: a
        // binder at 1.58 rises to about 1.98. Cereal, oil and other rows keep their score.
        switch (role) {
        case IngredientChangeRole::LiquidLine:
        case IngredientChangeRole::LiquidExtract:
            score *= 1.35;
            break;
        case IngredientChangeRole::Binder:
            score *= 1.25;
            break;
        case IngredientChangeRole::Preservative:
            score *= 1.15;
            break;
        default:
            break;
        }
        entries.append({score, ingredientChangeLine(row, kind, role, added, removed, increased)});
    }
    // A stable sort leaves rows of equal score in table order, so the same comparison gives the
    // same list each time.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const IngredientChangeEntry &l, const IngredientChangeEntry &r) { return l.score > r.score; });
    // std::as_const keeps the range loop from detaching the Qt list, which would copy it if it
    // were shared.
    for (const IngredientChangeEntry &entry : std::as_const(entries)) {
        if (summary.majorChanges.size() >= 4)
            break;
        // Two rows with the same name and change would produce the same sentence. The repeat takes
        // no slot, so the next entry moves up.
        if (!entry.line.isEmpty() && !summary.majorChanges.contains(entry.line))
            summary.majorChanges.append(entry.line);
    }

    const DryMixNutrition nutritionA = nutritionOf(recipeA, inventory);
    const DryMixNutrition nutritionB = nutritionOf(recipeB, inventory);
    // Whole sentences per nutrient and direction: the verb agrees with the nutrient's gender in
    // several languages, so "increased" cannot be translated once and slotted in.
    struct Nutrient
    {
        const char *rose;
        const char *fell;
        const char *name;
        double a;
        double b;
        bool complete;
    };
    // QT_TR_NOOP only marks the text for extraction; the translation happens where tr() is called
    // on the pointer below.
    const Nutrient nutrients[] = {
        {QT_TR_NOOP("Protein increased from %1% to %2%."), QT_TR_NOOP("Protein decreased from %1% to %2%."),
         QT_TR_NOOP("protein"), nutritionA.protein, nutritionB.protein,
         nutritionA.proteinComplete && nutritionB.proteinComplete},
        {QT_TR_NOOP("Fat increased from %1% to %2%."), QT_TR_NOOP("Fat decreased from %1% to %2%."), QT_TR_NOOP("fat"),
         nutritionA.fat, nutritionB.fat, nutritionA.fatComplete && nutritionB.fatComplete},
        {QT_TR_NOOP("Fibre increased from %1% to %2%."), QT_TR_NOOP("Fibre decreased from %1% to %2%."),
         QT_TR_NOOP("fibre"), nutritionA.fibre, nutritionB.fibre,
         nutritionA.fibreComplete && nutritionB.fibreComplete},
    };
    QStringList incomplete;
    for (const Nutrient &nutrient : nutrients) {
        // An incomplete nutrient gets no shift line however large its shift, since the difference
        // could come from missing data alone.
        if (!nutrient.complete) {
            incomplete.append(tr(nutrient.name));
            continue;
        }
        const double shift = nutrient.b - nutrient.a;
        // The unrounded values decide, so 30.04 to 31.01 is left out although it would show as
        // 30.0 and 31.0.
        if (std::abs(shift) >= 1.0) {
            summary.nutrition.append(tr(shift > 0.0 ? nutrient.rose : nutrient.fell)
                                         .arg(displayNumber(nutrient.a, 1), displayNumber(nutrient.b, 1)));
        }
    }
    // Only worth saying when something changed: identical recipes need no nutrition caveat. The
    // nutrients stand as a list in brackets, where every language can leave them as they are.
    if (!incomplete.isEmpty() && !entries.isEmpty())
        summary.nutrition.append(tr("Nutrition data of some dry ingredients is incomplete (%1), so that shift is not "
                                    "shown.")
                                     .arg(incomplete.join(tr(", "))));

    // With a missing price on either side, the cost difference may reflect the gap and not the
    // recipe.
    const bool pricedBoth = costA.complete && costB.complete;
    // The order of these tests is their priority, because only two lines are kept. Liquid up 25 ml
    // and cost up 1.5 fill the list, so the binding and oil warnings are not added.
    if (totals.liquidMlDelta >= 20.0)
        summary.watchOuts.append(tr("Higher liquid phase — check drying and leakage risk."));
    if (costDelta >= 1.0 && pricedBoth && summary.watchOuts.size() < 2)
        summary.watchOuts.append(tr("Cost per kg rose noticeably."));
    // The liquid limit is lower here than above: at 15 ml more liquid a loss of binding is
    // reported, though the liquid alone is not.
    if (bindingBalance < 0 && totals.liquidMlDelta > 10.0 && summary.watchOuts.size() < 2)
        summary.watchOuts.append(tr("Binding fell while liquid rose — review structure."));
    if (oilBalance >= 15.0 && summary.watchOuts.size() < 2)
        summary.watchOuts.append(tr("Oil increase may affect shelf and leakage."));

    if (verySimilar) {
        summary.headline = tr("The selected recipes are very similar; only small changes were detected.");
    } else {
        // The headline names only the first two drivers, so the order of the appends decides what
        // is left out: with marine, liquid and cereal changes, cereal goes unmentioned.
        QStringList drivers;
        if (marineChanged)
            drivers.append(tr("marine proteins"));
        if (otherAnimalChanged)
            drivers.append(tr("animal proteins"));
        // The total counts as well as the rows, so a shift of 5 ml is named even if no single
        // liquid row was marked as changed.
        if (liquidChanged || std::abs(totals.liquidMlDelta) >= 5.0)
            drivers.append(tr("liquid changes"));
        if (cerealChanged)
            drivers.append(tr("cereal and bulk ingredients"));
        if (!drivers.isEmpty())
            summary.headline = tr("Recipe B differs mainly through %1.").arg(drivers.mid(0, 2).join(tr(" and ")));
        else if (!summary.majorChanges.isEmpty())
            summary.headline = tr("Recipe B differs mainly through the ingredient changes below.");
        else
            summary.headline = tr("Formulation totals changed without major ingredient line shifts.");
    }
    summary.hasContent =
        !summary.headline.isEmpty() || !summary.majorChanges.isEmpty() || !summary.nutrition.isEmpty();
    return summary;
}

QString RecipeCompareExplanation::html(const RecipeCompareSummary &summary)
{
    // A default-constructed summary ends here too, so callers can render one before two recipes
    // are chosen.
    if (!summary.hasContent)
        return tr("<p style='margin:0;'>Select two recipes to see what changed.</p>");
    QString out;
    // The headline is plain text and is escaped only here, where it enters the markup.
    if (!summary.headline.isEmpty())
        out += QStringLiteral("<p style='margin:0 0 2px 0;padding:0;'>%1</p>").arg(summary.headline.toHtmlEscaped());
    const QString listStyle = QStringLiteral("margin:0 0 4px 14px;padding:0;");
    htmlBulletSection(out, listStyle, tr("Major changes"), summary.majorChanges);
    htmlBulletSection(out, listStyle, tr("Nutrition"), summary.nutrition);
    htmlBulletSection(out, listStyle, tr("Watch-outs"), summary.watchOuts);
    return out;
}
