/*
 * Splits a recipe property into one row per recipe line plus residuals for what the lines do not
 * explain. decomposeCost fills the rows, residuals and sums, then finalizeRows derives directions
 * and shares and sorts the rows. termSum must be set before finalizeRows, which divides by it.
 * termCoverage rates a result by its terms against its residuals, while decomposeCost works out a
 * coverage of its own. canonicalText renders a result as text that does not depend on row order.
 */
#include "analysis/metrics/PropertyContribution.h"

#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <algorithm>
#include <cmath>

namespace {

// Values within this distance of zero count as neutral, and magnitudes this close count as equal
// when sorting.
constexpr double kValueEps = 1e-12;
constexpr double kMassEps = 1e-9;

// A line without an ingredient id is keyed by its index, for example "idx_3".
QString lineKey(const RecipeLine &line)
{
    return line.ingredientId.isEmpty() ? QStringLiteral("idx_%1").arg(line.ingredientIndex) : line.ingredientId;
}

int directionRank(ContributionDirection direction)
{
    switch (direction) {
    case ContributionDirection::Positive:
        return 0;
    case ContributionDirection::Neutral:
        return 1;
    case ContributionDirection::Negative:
        return 2;
    }
    return 3;
}

// Larger magnitudes come first whatever their sign, so -5 precedes 3. At equal magnitude a
// positive row precedes a negative one, and the key settles what remains. Directions must be set
// beforehand.
bool rowBefore(const ContributionRow &a, const ContributionRow &b)
{
    const double absA = std::abs(a.value);
    const double absB = std::abs(b.value);
    if (std::abs(absA - absB) > kValueEps)
        return absA > absB;
    if (a.direction != b.direction)
        return directionRank(a.direction) < directionRank(b.direction);
    if (std::abs(a.value - b.value) > kValueEps)
        return absA > absB;
    return a.key < b.key;
}

// Twelve significant digits hide rounding noise: 0.1 + 0.2 comes out as "0.3".
QString canonicalNumber(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

void PropertyContribution::sortRows(QList<ContributionRow> &rows)
{
    // Stable, so rows that tie even on the key, such as one ingredient on two lines, keep their
    // recipe order.
    std::stable_sort(rows.begin(), rows.end(), rowBefore);
}

// magnitudeShare divides by the sum of absolute values, signedShare by termSum. Rows 6 and -2 with
// a termSum of 4 get magnitude shares 0.75 and 0.25, and signed shares 1.5 and -0.5. When a
// divisor is about zero, that share is left as it was.
void PropertyContribution::finalizeRows(PropertyContributionResult &result)
{
    double magnitude = 0.0;
    for (const ContributionRow &row : std::as_const(result.rows))
        magnitude += std::abs(row.value);
    const bool hasTermSum = std::abs(result.termSum) > kMassEps;
    for (ContributionRow &row : result.rows) {
        if (row.value > kValueEps)
            row.direction = ContributionDirection::Positive;
        else if (row.value < -kValueEps)
            row.direction = ContributionDirection::Negative;
        else
            row.direction = ContributionDirection::Neutral;
        if (magnitude > kValueEps)
            row.magnitudeShare = std::abs(row.value) / magnitude;
        if (hasTermSum)
            row.signedShare = row.value / result.termSum;
    }
    // Has to follow the loop, since the ordering reads the directions set there.
    sortRows(result.rows);
}

void PropertyContribution::termCoverage(PropertyContributionResult &result)
{
    double residual = 0.0;
    // Absolute values keep residuals of opposite sign from cancelling out. Terms of 3 with
    // residuals of 1 and -1 give 3 / 5 = 0.6.
    for (const ContributionResidual &r : std::as_const(result.residuals))
        residual += std::abs(r.value);
    const double terms = std::abs(result.termSum);
    if (terms + residual <= kValueEps) {
        result.coverage01 = result.rows.isEmpty() ? 0.0 : 1.0;
        return;
    }
    result.coverage01 = std::clamp(terms / (terms + residual), 0.0, 1.0);
}

PropertyContributionResult PropertyContribution::decomposeCost(const PropertyContributionInput &input)
{
    PropertyContributionResult result;
    result.propertyId = QStringLiteral("cost");
    result.decompositionClass = DecompositionClass::Exact;
    result.source = QStringLiteral("recipe_cost_breakdown");
    result.quantity = QStringLiteral("recipe.total_cost_per_kg");
    result.unit = QStringLiteral("currency_recipe");
    result.metadata.insert(QStringLiteral("amount_basis"), QStringLiteral("g_per_kg"));
    result.metadata.insert(QStringLiteral("data_snapshot"), QStringLiteral("live_inventory_catalog"));
    // The descriptive fields are filled before this check, so an unavailable result still names
    // its property, quantity and unit.
    if (!input.recipe || !input.inventoryRows) {
        result.notes << QStringLiteral("missing_recipe_or_inventory");
        result.decompositionClass = DecompositionClass::NotAvailable;
        return result;
    }

    double lineCost = 0.0;
    double coveredGrams = 0.0;
    double missingGrams = 0.0;
    for (qsizetype i = 0; i < input.recipe->items.size(); ++i) {
        const RecipeLine &line = input.recipe->items.at(i);
        ContributionRow row;
        row.key = lineKey(line);
        row.amount = line.gramsPerKg;
        row.amountUnit = QStringLiteral("g_per_kg");
        row.method = QStringLiteral("cost.line");
        const InventoryIngredientRow *stock = inventoryRowForIndex(*input.inventoryRows, line.ingredientIndex);
        // Line prices, when supplied, replace the stock prices altogether; a line without a
        // positive price there does not fall back to stock. They are looked up by position in the
        // recipe, stock by ingredient index.
        const double price = input.linePrices ? input.linePrices->value(i) : stock ? stock->costPerUnit : 0.0;
        // Written as a negation so that NaN counts as missing too, along with zero and negative
        // prices. The line still gets a row, and its grams go to the missing mass.
        if (!(price > 0.0)) {
            row.status = 1;
            row.missingReason = QStringLiteral("missing_cost");
            row.attributes.insert(QStringLiteral("missing_cost"), true);
            missingGrams += line.gramsPerKg;
        } else {
            // Prices are per gram or millilitre, amounts per kilogram of mix.
            row.value = price * line.gramsPerKg;
            row.status = 2;
            row.valueSource = QStringLiteral("inventory_cost");
            lineCost += row.value;
            coveredGrams += line.gramsPerKg;
        }
        result.rows.append(row);
    }

    // Eggs belong to no recipe line, so their cost is a residual: it enters total but not termSum,
    // and the rows' shares cover the ingredients alone.
    const double eggCost = input.eggCostPerUnit * input.recipe->eggsPerKg;
    if (eggCost > 0.0) {
        result.residuals.append({eggCost, QStringLiteral("currency_recipe"),
                                 QStringLiteral("contribution.residual.recipe_constant"),
                                 QVariantMap{{QStringLiteral("label"), QStringLiteral("eggs")}}});
    }
    if (missingGrams > kMassEps) {
        // The value is 0 because the cost is unknown; the unpriced mass travels in the attributes
        // instead.
        result.residuals.append({0.0, QStringLiteral("currency_recipe"),
                                 QStringLiteral("contribution.residual.missing_metadata"),
                                 QVariantMap{{QStringLiteral("missing_mass_g"), missingGrams}}});
        result.notes << QStringLiteral("missing_cost_metadata");
    }
    result.termSum = lineCost;
    result.total = eggCost + lineCost;
    finalizeRows(result);

    const double grams = coveredGrams + missingGrams;
    // Share of the mass that has a price: 800 g priced and 200 g unpriced give 0.8, and a recipe
    // without mass gives 1. Once eggs cost something, the lines' share of the cost replaces it, so
    // lines of 6 and eggs of 2 give 0.75.
    result.coverage01 = grams > kMassEps ? coveredGrams / grams : 1.0;
    if (eggCost > 0.0 && result.total > kValueEps)
        result.coverage01 = std::clamp(lineCost / result.total, 0.0, 1.0);
    result.completeness = missingGrams > kMassEps ? 1 : 2;
    return result;
}

// Covers ids, source, total and values only; shares, coverage, notes and row status do not affect
// the text.
QString PropertyContribution::canonicalText(const PropertyContributionResult &result)
{
    QStringList terms;
    terms.reserve(result.rows.size());
    for (const ContributionRow &row : result.rows)
        terms << row.key + QLatin1Char('=') + canonicalNumber(row.value);
    // Sorting the finished strings makes equal results give equal text whatever order their rows
    // are in.
    terms.sort(Qt::CaseSensitive);
    QStringList residuals;
    residuals.reserve(result.residuals.size());
    for (const ContributionResidual &r : result.residuals)
        residuals << r.id + QLatin1Char('=') + canonicalNumber(r.value);
    residuals.sort(Qt::CaseSensitive);
    const QStringList parts = {result.propertyId,        result.quantity,
                               result.source,            canonicalNumber(result.total),
                               terms.join(QLatin1Char('|')), residuals.join(QLatin1Char('|'))};
    // The control character 0x1F separates the fields, since '|' already separates entries within
    // a list.
    return parts.join(QChar(0x1F));
}
