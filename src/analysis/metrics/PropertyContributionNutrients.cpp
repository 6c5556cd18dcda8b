/*
 * Splits the fat or protein grams of one nutrition computation into a row per counted line. Both
 * public entry points run the same routine and differ only in the constant descriptor they hand
 * it. Data goes from the nutrition breakdown to rows and a total, then to residuals for whatever
 * the rows do not explain, then to shares, term coverage and the weight coverage summary. The
 * class and completeness are settled last, because they depend on the finished residual list. No
 * state is kept between calls.
 */
#include "analysis/metrics/PropertyContribution.h"

#include "analysis/AnalysisLog.h"
#include "analysis/nutrition/DryNutrition.h"
#include "core/Recipe.h"

#include <QDebug>

#include <cmath>

namespace {

constexpr double kValueEps = 1e-12;
constexpr double kMassEps = 1e-9;
// Serves two units: percentage points when looking for a cap gap, and grams per kilogram when
// comparing the term sum with the total.
constexpr double kPercentEps = 1e-6;

/** What distinguishes the fat and the protein decomposition. */
struct NutrientMember
{
    // Besides choosing the grams to read, this turns on the missing-data residual and the
    // explanatory notes, which fat results do not get.
    bool protein;
    const char *propertyId;
    const char *quantity;
    const char *method;
    const char *percentKey;
};

constexpr NutrientMember kFat{false, "oil", "final_bait.fat_grams", "oil.line", "fat_pct"};
constexpr NutrientMember kProtein{true, "protein", "final_bait.protein_grams", "protein.line", "protein_pct"};

// Values other than 0 and 2, negative ones included, fall to AsMixed, so there is no error path
// for an unknown basis.
NutritionBasis basisOf(qint32 basis)
{
    if (basis == 0)
        return NutritionBasis::DryMix;
    if (basis == 2)
        return NutritionBasis::FinishedBait;
    return NutritionBasis::AsMixed;
}

double nutrientGrams(const NutritionBreakdownLine &line, bool protein)
{
    return protein ? line.proteinGrams : line.fatGrams;
}

// Kept apart from the grams because 0 g is ambiguous: the flag tells a line known to hold none
// from a line without data.
bool nutrientKnown(const NutritionBreakdownLine &line, bool protein)
{
    return protein ? line.hasProtein : line.hasFat;
}

bool coverageSwitchOn()
{
    return lcAnalysisCoverage().isDebugEnabled();
}

PropertyContributionResult decompose(const PropertyContributionInput &input, const NutrientMember &member)
{
    PropertyContributionResult result;
    result.propertyId = QLatin1String(member.propertyId);
    result.decompositionClass = DecompositionClass::Partial;
    result.source = QStringLiteral("FinalBaitNutrition");
    result.quantity = QLatin1String(member.quantity);
    result.unit = QStringLiteral("g_per_kg");
    result.metadata.insert(QStringLiteral("amount_basis"), QStringLiteral("g_per_kg"));
    if (member.protein)
        result.metadata.insert(QStringLiteral("nutrition_basis"), input.nutritionBasis);
    else
        result.metadata.insert(QStringLiteral("note"),
                               QStringLiteral("Decomposes FinalBaitNutrition fat, not Insights oilScore"));
    result.metadata.insert(QStringLiteral("data_snapshot"), QStringLiteral("live_inventory_catalog"));

    // This return leaves rows, total and completeness at their defaults; a protein result also
    // names the reason in a note.
    if (!input.recipe || !input.inventoryRows) {
        result.decompositionClass = DecompositionClass::NotAvailable;
        if (member.protein)
            result.notes << QStringLiteral("missing_recipe_or_inventory");
        return result;
    }

    NutritionBreakdown breakdown;
    const DryNutritionResult nutrition =
        RecipeMath::computeDryNutrition(*input.recipe, *input.inventoryRows, input.catalog, input.eggLiquidMl,
                                        basisOf(input.nutritionBasis), 0.0, &breakdown);
    if (!nutrition.valid) {
        if (member.protein)
            result.notes << QStringLiteral("nutrition_invalid");
        return result;
    }

    const bool dryOnly = input.nutritionBasis == 0;
    double unknownMass = 0.0;
    for (const NutritionBreakdownLine &line : std::as_const(breakdown.lines)) {
        // The line type is optional, and an empty optional compares unequal to Dry, so a line
        // without a type is skipped here as well.
        if (dryOnly && line.lineType != RecipeLineType::Dry)
            continue;
        ContributionRow row;
        row.key = line.label;
        row.amount = line.grams;
        row.amountUnit = QStringLiteral("g_per_kg");
        row.value = nutrientGrams(line, member.protein);
        row.method = QLatin1String(member.method);
        const bool known = nutrientKnown(line, member.protein);
        // A line without data still gets its row, so it stays visible with status 1 instead of
        // vanishing from the list.
        row.status = known ? 2 : 1;
        if (!known && member.protein)
            unknownMass += line.grams;
        result.termSum += row.value;
        result.rows.append(row);
    }

    // The total comes from the breakdown's group sums and not from termSum, so the comparison at
    // the end really tests the rows against a separate figure.
    if (member.protein) {
        result.total = dryOnly ? breakdown.dryProteinGrams
                               : breakdown.liquidProteinGrams + breakdown.dryProteinGrams + breakdown.eggProteinGrams;
    } else {
        result.total =
            dryOnly ? breakdown.dryFatGrams : breakdown.liquidFatGrams + breakdown.dryFatGrams + breakdown.eggFatGrams;
    }

    // The reported percentage is capped at 0..100; whatever the cap cut off
    // from the summed grams is shown as a residual, not hidden in the rows.
    const double percent = member.protein ? nutrition.proteinPct : nutrition.fatPct;
    // Example: 600 g in a basis mass of 500 g is 120 %, reported as 100. The gap is -20 points,
    // and the residual becomes -20 * 500 / 100 = -100 g.
    const double gap = percent - 100.0 * result.total / breakdown.basisMass;
    if (std::abs(gap) > kPercentEps) {
        result.residuals.append({gap * breakdown.basisMass / 100.0, QStringLiteral("g_per_kg"),
                                 QStringLiteral("contribution.residual.clamping"), QVariantMap()});
    }
    // The residual's value is 0, so it takes nothing from the term coverage. Its presence alone
    // keeps the result from being Exact and sets completeness to 1; the affected grams travel in
    // the attributes.
    if (member.protein && unknownMass > kMassEps) {
        result.residuals.append({0.0, QStringLiteral("g_per_kg"), QStringLiteral("contribution.residual.missing_metadata"),
                                 QVariantMap{{QStringLiteral("unknown_mass_g"), unknownMass}}});
        result.notes << QStringLiteral("missing_nutrition_metadata");
    }

    // Has to follow the loop and the residuals: shares are fractions of the summed terms, and term
    // coverage weighs those terms against the residuals.
    PropertyContribution::finalizeRows(result);
    PropertyContribution::termCoverage(result);
    PropertyContribution::analyticalCoverageDiag(result, breakdown, input.nutritionBasis, member.protein);

    // Lines lacking fat data add no residual, so they do not prevent Exact; they show in the row
    // status and the coverage summary.
    if (result.residuals.isEmpty() && std::abs(result.termSum - result.total) < kPercentEps) {
        result.decompositionClass = DecompositionClass::Exact;
        result.coverage01 = 1.0;
        result.completeness = 2;
    } else {
        result.completeness = result.residuals.isEmpty() ? 2 : 1;
    }
    result.metadata.insert(QLatin1String(member.percentKey), percent);
    return result;
}

} // namespace

PropertyContributionResult PropertyContribution::decomposeFat(const PropertyContributionInput &input)
{
    return decompose(input, kFat);
}

PropertyContributionResult PropertyContribution::decomposeProtein(const PropertyContributionInput &input)
{
    return decompose(input, kProtein);
}

// Weighs lines by grams, not by count: 300 g with data and 100 g without give 300 / 400 = 0.75,
// however many lines make up each part.
void PropertyContribution::analyticalCoverageDiag(PropertyContributionResult &result,
                                                  const NutritionBreakdown &breakdown, qint32 basis, bool protein)
{
    ContributionCoverageSummary &summary = result.coverageSummary;
    // Starts from zero so that a second call on the same result does not add to the earlier
    // counts.
    summary = ContributionCoverageSummary();
    summary.computed = true;
    for (const NutritionBreakdownLine &line : breakdown.lines) {
        if (basis == 0 && line.lineType != RecipeLineType::Dry)
            continue;
        // An oil entered as a liquid has no protein to be missing.
        const bool oil = line.lineType && *line.lineType != RecipeLineType::Dry && !line.hasProtein && line.proteinGrams <= kValueEps
                         && line.hasFat && line.fatGrams > kValueEps;
        // Matters for the bases that include liquids; at basis 0 the check above lets through dry
        // lines alone, which never count as oil here.
        if (protein && oil)
            continue;
        ++summary.eligible;
        summary.eligibleW += line.grams;
        if (nutrientKnown(line, protein)) {
            ++summary.available;
            summary.availableW += line.grams;
        } else {
            ++summary.unavailable;
            summary.unavailableW += line.grams;
        }
    }
    summary.coverage01 = summary.eligibleW > kValueEps ? summary.availableW / summary.eligibleW : 0.0;

    // The summary is already stored at this point, so the logging switch has no influence on the
    // result.
    if (!coverageSwitchOn())
        return;
    qCDebug(lcAnalysisCoverage).noquote().nospace()
        << "[QVN_ANALYTICAL_COVERAGE_DIAG] property=" << result.propertyId << " eligible=" << summary.eligible
        << " available=" << summary.available << " unavailable=" << summary.unavailable
        << " eligibleW=" << summary.eligibleW << " availableW=" << summary.availableW
        << " unavailableW=" << summary.unavailableW << " coverage01=" << summary.coverage01;
}
