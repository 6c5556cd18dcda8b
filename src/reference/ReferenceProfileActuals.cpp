#include "reference/ReferenceProfileActuals.h"

#include "analysis/results/RecipeCompositionInsight.h"

#include <algorithm>
#include <cmath>

namespace {

// Not applicable: the collector has no confidence of its own to report.
constexpr int kEvidenceNotApplicable = 5;

// Without any limiting amino acid the balance is only meaningful when enough of
// the protein has amino data behind it.
constexpr double kMinCoverageForUnlimitedBalance = 0.4;

} // namespace

void ReferenceProfileActuals::append(const QString &propertyId, bool hasValue, double value, const QString &unitKind,
                                     const QString &sourceSystem)
{
    ReferenceProfileActualValue actual;
    actual.propertyId = propertyId;
    actual.hasValue = hasValue && std::isfinite(value);
    actual.value = value;
    actual.unitKind = unitKind;
    actual.evidence.level = kEvidenceNotApplicable;
    actual.sourceSystem = sourceSystem;
    values.append(actual);
}

const ReferenceProfileActualValue *ReferenceProfileActuals::find(const QString &propertyId) const
{
    for (const ReferenceProfileActualValue &actual : values) {
        if (actual.propertyId == propertyId)
            return &actual;
    }
    return nullptr;
}

ReferenceProfileActuals collectReferenceProfileActuals(const RecipeCompositionInsight &insight,
                                                       double rollingHydrationPct, bool hasRollingHydration,
                                                       double shelfLifeDays, bool hasShelfLifeDays,
                                                       double costPerKg, bool hasCostPerKg)
{
    const QString percent = QStringLiteral("percent");
    const QString score01 = QStringLiteral("score01");
    const QString score100 = QStringLiteral("score100");
    const QString ratio01 = QStringLiteral("ratio01");
    const QString nutrition = QStringLiteral("final_bait_nutrition");
    const QString insights = QStringLiteral("recipe_insights");
    const QString amino = QStringLiteral("amino");

    ReferenceProfileActuals actuals;
    actuals.values.reserve(15);
    actuals.append(QStringLiteral("protein"), insight.finishedProteinPct >= 0.0, insight.finishedProteinPct, percent,
                   nutrition);
    actuals.append(QStringLiteral("fat"), insight.finishedFatPct >= 0.0, insight.finishedFatPct, percent, nutrition);
    actuals.append(QStringLiteral("oil"), true, insight.oilScore, score01, insights);
    actuals.append(QStringLiteral("solubility"), true, insight.solubilityScore, score01, insights);
    actuals.append(QStringLiteral("leakage"), true, insight.leakageScore, score01, insights);
    actuals.append(QStringLiteral("binding"), true, insight.bindingScore, score01, insights);
    actuals.append(QStringLiteral("hardness"), true, insight.hardnessScore, score01, insights);
    actuals.append(QStringLiteral("digestibility"), true, insight.digestibilityScore, score01, insights);
    actuals.append(QStringLiteral("buoyancy"), true, insight.buoyancyScore, score100, insights);
    actuals.append(QStringLiteral("attraction"), true, insight.attractionScore, score100, insights);

    const AminoLimitingResult &limiting = insight.aminoLimiting;
    actuals.append(QStringLiteral("amino_coverage"), limiting.valid, limiting.coverage, ratio01, amino);
    double balance = 1.0;
    bool hasBalance = false;
    if (limiting.valid && !limiting.limitingGroups.isEmpty()) {
        balance = limiting.limitingGroups.constFirst().ratio;
        hasBalance = true;
    } else if (limiting.valid) {
        hasBalance = limiting.coverage >= kMinCoverageForUnlimitedBalance;
    }
    actuals.append(QStringLiteral("amino_balance"), hasBalance, balance, ratio01, amino);

    actuals.append(QStringLiteral("rolling_hydration"), hasRollingHydration, rollingHydrationPct, percent,
                   QStringLiteral("moisture_model"));
    actuals.append(QStringLiteral("shelf_life_days"), hasShelfLifeDays, shelfLifeDays, QStringLiteral("days"),
                   QStringLiteral("shelf_life"));
    actuals.append(QStringLiteral("cost"), hasCostPerKg, costPerKg, QStringLiteral("currency_per_kg"),
                   QStringLiteral("property_contribution"));

    std::sort(actuals.values.begin(), actuals.values.end(),
              [](const ReferenceProfileActualValue &a, const ReferenceProfileActualValue &b) {
                  return a.propertyId < b.propertyId;
              });
    return actuals;
}
