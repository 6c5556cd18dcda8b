#include "ui/insights/HookbaitBiologicalPerformanceCard.h"

namespace {

constexpr const char *kContext = "HookbaitBiologicalPerformanceCard";

constexpr const char *kKeys[][2] = {
    {"title_biological_performance", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Biological Performance")},
    {"availability_available", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Available")},
    {"availability_confidence_limited", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Confidence limited")},
    {"availability_insufficient_evidence",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Insufficient evidence")},
    {"availability_not_applicable", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Not applicable")},
    {"context_biological",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard",
                       "Biological context: soluble signal content and release availability.")},
    {"group_soluble_biological_signal",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Soluble biological signal")},
    {"group_natural_attraction", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Natural attraction")},
    {"group_nutritional_amino_quality",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Nutritional and amino quality")},
    {"group_release_availability", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Release availability")},
    {"adj_viability_gate", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Viability gate")},
    {"adj_global_cap", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Global cap")},
    {"adj_confidence_cap", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Confidence cap")},
    {"adj_availability_suppression",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Availability suppression")},
    {"adj_unknown", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Adjustment")},
    {"disclaimer_not_catch_probability",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Biological score is not a catch probability.")},
    {"disclaimer_flavour_capped",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard",
                       "Flavour contribution is capped relative to food-based signals.")},
    {"disclaimer_release_without_content",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard",
                       "Release potential without biological content does not raise this score.")},
    {"disclaimer_content_without_release",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard",
                       "Biological content without release availability is limited in effect.")},
    {"strong_soluble_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong soluble biological signal")},
    {"strong_soluble_amino_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong soluble amino signal")},
    {"strong_hydrolysate_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong hydrolysate signal")},
    {"strong_natural_attraction", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong natural attraction")},
    {"strong_nutritional_quality", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong nutritional quality")},
    {"strong_amino_quality", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong amino quality")},
    {"meaningful_release_availability",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Meaningful release availability")},
    {"weak_soluble_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Weak soluble biological signal")},
    {"weak_release_availability", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Weak release availability")},
    {"low_release_availability", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Weak release availability")},
    {"low_natural_attractor_density",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Low natural attractor density")},
    {"flavour_dominated", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Flavour-dominated profile")},
    {"flavour_only_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Flavour-dominated profile")},
    {"incomplete_amino_evidence", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Incomplete amino evidence")},
    {"incomplete_nutrition_evidence",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Incomplete nutrition evidence")},
};

} // namespace

HookbaitBiologicalPerformanceCard::HookbaitBiologicalPerformanceCard(QWidget *parent)
    : HookbaitPerformanceCardBase(true, parent)
{
    initialise();
}

HookbaitBiologicalPerformanceCard::~HookbaitBiologicalPerformanceCard() = default;

QString HookbaitBiologicalPerformanceCard::textForKey(const QString &key)
{
    return hookbaitPerformanceKeyText(kContext, kKeys, key, tr("Evidence note unavailable"));
}

QString HookbaitBiologicalPerformanceCard::text(Text which) const
{
    switch (which) {
    case Text::DefaultTitle:
        return tr("Biological Performance");
    case Text::ScopeNote:
        return tr("This score is Biological only — soluble signal, natural attraction, nutritional quality and "
                  "release availability. It is not a catch prediction.");
    case Text::Score:
        return tr("Score: %1");
    case Text::Availability:
        return tr("Availability: %1");
    case Text::Confidence:
        return tr("Confidence: %1");
    case Text::PreAdjustment:
        return tr("Pre-adjustment score: %1");
    case Text::FinalScore:
        return tr("Final score: %1");
    case Text::Strengths:
        return tr("Strengths");
    case Text::LimitingFactors:
        return tr("Limiting factors");
    case Text::GroupLine:
        return tr("%1: %2  (weight %3, contribution %4 pts)");
    case Text::LocalCap:
        return tr("Local cap applied (%1).");
    case Text::AdjustmentLine:
        return tr("%1: %2 pts (%3 → %4)");
    case Text::AccessibleDescription:
        return tr("Biological performance score %1. Availability %2. Confidence %3.");
    case Text::AccessibleEmpty:
        return tr("Biological performance card (empty).");
    case Text::EvidenceNoteUnavailable:
        return tr("Evidence note unavailable");
    }
    return {};
}
