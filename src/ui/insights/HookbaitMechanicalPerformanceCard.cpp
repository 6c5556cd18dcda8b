/*
 * Supplies the wording of the mechanical score card, while the base class builds the widgets and
 * fills them from the view. The base asks for fixed sentences through text() and for the texts of
 * the view's keys through keyText(), which the class forwards to the static textForKey and its
 * table.
 */
#include "ui/insights/HookbaitMechanicalPerformanceCard.h"

namespace {

// Must equal the context written in each table entry, or the lookup at run time finds no
// translation and the English source text appears. The entries repeat it as a literal because the
// translation tools read the macro from the source and cannot follow a constant.
constexpr const char *kContext = "HookbaitMechanicalPerformanceCard";

// Pairs of key and English source text. QT_TRANSLATE_NOOP only marks the text for extraction, so
// the translation happens at each lookup and follows the current language.
constexpr const char *kKeys[][2] = {
    {"title_mechanical_performance", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Mechanical Performance")},
    {"context_wafter_mechanical",
     QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard",
                       "Wafter mechanical context: balance, structure and release compatibility.")},
    {"context_popup_mechanical",
     QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard",
                       "Popup mechanical context: lift, stability, structure and release compatibility.")},
    {"group_physics_suitability", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Physics suitability")},
    {"group_structural_matrix", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Structural matrix")},
    {"group_retention_breakdown_control",
     QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Retention and breakdown control")},
    {"group_release_compatibility", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Release compatibility")},
    {"disclaimer_provisional_mechanical",
     QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard",
                       "Mechanical scores are provisional analytical guidance, not field guarantees.")},
    {"strong_structural_matrix", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Strong structural matrix")},
    {"strong_retention_evidence", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Strong retention evidence")},
    {"low_breakdown_risk", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Low breakdown risk")},
    {"release_compatible_structure",
     QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Release-compatible structure")},
    {"suitable_hookbait_balance", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Suitable hookbait balance")},
    {"strong_popup_lift", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Strong popup lift")},
    {"stable_popup_buoyancy", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Stable popup buoyancy")},
    {"weak_binding", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Weak binding")},
    {"weak_structure", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Weak structure")},
    {"elevated_breakdown_risk", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Elevated breakdown risk")},
    {"weak_retention_evidence", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Weak retention evidence")},
    {"unsuitable_hookbait_balance",
     QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Unsuitable hookbait balance")},
    {"insufficient_popup_lift", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Insufficient popup lift")},
    {"weak_popup_stability", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Weak popup stability")},
    {"strong_structural_retention",
     QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Strong structural retention")},
    {"limited_breakdown_risk", QT_TRANSLATE_NOOP("HookbaitMechanicalPerformanceCard", "Limited breakdown risk")},
};

} // namespace

// The false selects the plain bullet lists, with one row for each key and no merging of repeats.
// initialise() is called here and not by the base constructor, because it ends up in text(), and a
// virtual call made during base construction would not reach this class.
HookbaitMechanicalPerformanceCard::HookbaitMechanicalPerformanceCard(QWidget *parent)
    : HookbaitPerformanceCardBase(false, parent)
{
    initialise();
}

HookbaitMechanicalPerformanceCard::~HookbaitMechanicalPerformanceCard() = default;

QString HookbaitMechanicalPerformanceCard::textForKey(const QString &key)
{
    return hookbaitPerformanceKeyText(kContext, kKeys, key);
}

QString HookbaitMechanicalPerformanceCard::text(Text which) const
{
    switch (which) {
    case Text::DefaultTitle:
        // tr() uses the class name as its context, so this title shares its translation with the
        // "title_mechanical_performance" entry.
        return tr("Mechanical Performance");
    case Text::ScopeNote:
        return tr("This score is Mechanical only — physical suitability, structure, retention and release "
                  "compatibility. It is not a catch prediction.");
    // The base fills in score, availability and confidence in this order. A translation may move
    // the markers but has to keep all three.
    case Text::AccessibleDescription:
        return tr("Mechanical performance score %1. Availability %2. Confidence %3.");
    case Text::AccessibleEmpty:
        return tr("Mechanical performance card (empty).");
    }
    // Reached only by a value outside the cases above, which gives an empty text.
    return {};
}
