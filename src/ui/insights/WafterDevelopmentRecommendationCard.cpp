#include "ui/insights/WafterDevelopmentRecommendationCard.h"

namespace {

constexpr const char *kKeys[][2] = {
    {"goal_mechanical_balance",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Improve Wafter balance suitability")},
    {"goal_mechanical_structure", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Improve structural retention")},
    {"goal_balanced_release",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Align soluble release with Balanced target")},
    {"goal_hnv_soluble_signal",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Strengthen natural soluble biological signal")},
    {"goal_review_data", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Review analytical evidence")},
    {"critical", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Critical")},
    {"high", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "High")},
    {"medium", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Medium")},
    {"low", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Low")},
    {"in_recipe", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "In recipe")},
    {"in_inventory", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "In inventory")},
    {"available_in_catalog", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Available in catalog")},
    {"not_in_inventory", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Not currently in inventory")},
    {"op_review_data",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Review data — exact amount change withheld")},
    {"analytical_preview_only", QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Analytical preview only.")},
    {"no_recipe_changes_applied",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "No recipe changes were applied.")},
    {"processing_drying_density_affect_real_wafter",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard",
                       "Processing, drying and density affect real Wafter behavior.")},
    {"not_fish_response_prediction",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Not a fish-response prediction.")},
    {"not_measured_buoyancy_guarantee",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Not a measured buoyancy guarantee.")},
    {"limitation_withhold_exact_ops",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard",
                       "Exact ingredient amount operations withheld due to insufficient evidence.")},
    {"limitation_liquid_basis_changed",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard",
                       "Total liquid load changes; liquid basis is not preserved.")},
    {"reason_insufficient_evidence",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard",
                       "Analytical evidence is insufficient for an exact amount change.")},
    {"reason_wafter_balance_gap",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Wafter balance suitability is below the target band.")},
    {"reason_structure_retention_gap",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Structural retention is below the required gate.")},
    {"reason_release_alignment",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Soluble release is outside the preferred alignment band.")},
    {"reason_release_above_balanced",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Soluble release is above the Balanced preference.")},
    {"blocker_mechanical_viability",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard",
                       "Critical blocker: mechanical viability must be improved first.")},
    {"dosage_evidence_missing_flavour",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard",
                       "Flavour dosage evidence is missing; exact liquid dose withheld.")},
    {"dosage_bounds_invalid",
     QT_TRANSLATE_NOOP("WafterDevelopmentRecommendationCard", "Ingredient dosage bounds are invalid or unresolved.")},
};

} // namespace

QString WafterDevelopmentRecommendationCard::textForKey(const QString &key)
{
    for (const auto &row : kKeys) {
        if (key == QLatin1String(row[0]))
            return tr(row[1]);
    }
    return tr("Additional analytical limitation");
}
