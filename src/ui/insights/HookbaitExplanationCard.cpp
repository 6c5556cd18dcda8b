/*
 * Turns one explanation item, made of text keys, metric ids and numbers, into up to five stacked
 * labels plus an accessible name and description. Each new item and each language change runs the
 * same rebuild, which resolves the keys to translated text, drops what repeats the title or a
 * neighbouring text, and hides the card when only the title is left. Three constant tables drive
 * the lookup: exact keys, key prefixes and metric names. A key that none of them knows resolves to
 * one fixed note, which also serves as the marker for "no text" that the rebuild tests for. The
 * card keeps the item rather than the finished strings, because the strings are valid for one
 * language only.
 */
#include "ui/insights/HookbaitExplanationCard.h"

#include "core/DisplayNumber.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/common/WrappedLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <array>

namespace {

// Must stay equal to the context literal in the QT_TRANSLATE_NOOP entries below. Qt looks a text
// up by context and source together, so a mismatch would leave the table texts in their source
// language.
constexpr const char *kContext = "HookbaitExplanationCard";

// Translates at call time. The tables hold source texts, since they are built before a translator
// can be relied on and have to serve every later language as well.
QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

/** One text and the keys that give it; unused key slots stay null. */
struct KeyRow
{
    // The source text, marked for extraction but not yet translated; it goes through translated()
    // on its way out.
    const char *text;
    // Room for six aliases per text. Slots a row leaves out are value-initialised to null, which
    // listHolds skips; a row with a seventh key does not compile until the size is raised.
    std::array<const char *, 6> keys;
};

// Searched from top to bottom by textForKey with whole-key, case-sensitive comparison, so the
// first row holding a key wins and a key should appear in one row only. Several keys may share a
// text: "Hour6" and "checkpoint_6h" both give "6 hours". Keys are compared as Latin-1, while the
// texts are UTF-8 and may hold characters such as the long dash.
const KeyRow kKeyRows[] = {
    // Section and block titles.
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Why this result?"), {"why_this_result"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "What changed?"), {"what_changed"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Why this Wafter candidate behaves this way"), {"why_candidate_behaves"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Why this change helps"), {"why_this_change_helps"}},
    // Headlines and bodies.
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No material analytical trade-off was detected."),
     {"no_material_analytical_tradeoff", "headline_no_material_tradeoff", "body_no_material_tradeoff"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Analytical preview only."), {"analytical_preview_only"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No recipe changes were applied."), {"no_recipe_changes_applied"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Release is not the same as structural breakdown."),
     {"release_vs_breakdown_distinction", "body_release_vs_breakdown_distinction", "headline_release_vs_breakdown",
      "headline_release_vs_breakdown_distinction"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Mechanical viability remains limited."),
     {"headline_mechanical_viability_limited", "body_mechanical_viability_remains_limited"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Biological Performance remains effectively unchanged."),
     {"biological_unchanged", "body_biological_effectively_unchanged", "headline_biological_unchanged"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Candidate analysis only — no recipe conversion."),
     {"candidate_analysis_not_conversion", "headline_candidate_analysis_not_conversion",
      "body_candidate_analysis_not_conversion"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No conversion is implied."), {"no_recipe_conversion_implied"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Unresolved limitation"), {"unresolved_limitation", "headline_unresolved_limitation"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "A mandatory gate is limiting Mechanical Performance."),
     {"headline_mandatory_blocker", "body_mandatory_blocker", "headline_mechanical_mandatory_blocker",
      "body_mechanical_mandatory_blocker", "headline_mechanical_limiting_factor"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strongest Mechanical contribution group."),
     {"headline_mechanical_strongest_group", "body_mechanical_strongest_group"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Weakest Mechanical contribution group."),
     {"headline_mechanical_weakest_group", "body_mechanical_weakest_group"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strongest Biological contribution group."),
     {"headline_biological_strongest_group", "body_biological_strongest_group"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Weakest Biological contribution group."),
     {"headline_biological_weakest_group", "body_biological_weakest_group"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Intended analytical goal of this recommendation."),
     {"headline_recommendation_goal", "body_recommendation_goal"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "The proposed formulation changes drive the projected result."),
     {"headline_recommendation_formulation_changes", "recommendation_formulation_changes"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "The proposed operation drives the projected result."),
     {"headline_recommendation_single_operation", "recommendation_single_operation"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Main projected improvement from existing before/after evidence."),
     {"headline_main_projected_improvement", "body_main_projected_improvement"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "The mandatory gate changes based on the projected summary."),
     {"headline_gate_effect", "body_gate_repaired"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Opposing meaningful metric changes were detected."), {"headline_tradeoff", "body_tradeoff"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Profile readiness based on mandatory gates and evidence."), {"headline_profile_readiness"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Mandatory profile gates are not met."),
     {"headline_profile_failed_mandatory_gates", "body_profile_failed_mandatory_gates"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Largest advisory target deviation."),
     {"headline_profile_advisory_deviation", "body_profile_advisory_deviation"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Already aligned — no unnecessary changes suggested."),
     {"headline_already_aligned", "body_already_aligned"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No safe improvement was found under existing safeguards."),
     {"headline_no_safe_improvement", "body_no_safe_improvement"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Mechanical blocker must be resolved before development steps."),
     {"headline_mechanical_blocker_empty", "body_mechanical_blocker_empty"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Confidence limited."),
     {"headline_confidence_warning", "body_confidence_warning", "headline_biological_confidence_warning",
      "body_biological_confidence_warning"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Signal Advantage comparison summary."), {"headline_signal_advantage"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "An active score adjustment is limiting the result."),
     {"headline_active_adjustment", "body_active_adjustment", "headline_mechanical_active_adjustment",
      "body_mechanical_active_adjustment"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "High soluble release with low structural breakdown risk."),
     {"headline_release_high_low_breakdown", "body_release_high_low_breakdown",
      "headline_high_release_with_low_breakdown", "body_high_release_with_low_breakdown"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "High soluble release with elevated structural breakdown risk."),
     {"headline_release_high_high_breakdown", "body_release_high_high_breakdown",
      "headline_high_release_with_elevated_breakdown", "body_high_release_with_elevated_breakdown"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Low soluble release with strong structural retention."),
     {"headline_release_low_strong_retention", "body_release_low_strong_retention",
      "headline_low_release_with_strong_retention", "body_low_release_with_strong_retention"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Analytical preview only. No recipe changes were applied."),
     {"headline_preview_disclaimer", "body_preview_disclaimer"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Primary strength"), {"headline_mechanical_strength", "headline_biological_strength"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Primary limitation"), {"headline_mechanical_limitation", "headline_biological_limitation"}},
    // Time model.
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Not field calibrated."), {"time_model_not_field_calibrated", "not_field_calibrated"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Finished density was not measured."), {"finished_density_not_measured"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Four-checkpoint analytical model."),
     {"headline_time_model_trajectory", "body_time_model_trajectory", "four_checkpoint_model"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Initial"), {"Initial", "checkpoint_initial"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "6 hours"), {"Hour6", "checkpoint_6h"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "12 hours"), {"Hour12", "checkpoint_12h"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "24 hours"), {"Hour24", "checkpoint_24h"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Confidence capped at 55%."), {"time_model_confidence_capped_55"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No exact-duration guarantee."), {"time_model_no_exact_duration"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No fish-response prediction."), {"time_model_no_fish_response"}},
    // Strength and weakness tags.
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Low breakdown risk"), {"low_breakdown_risk"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Limited breakdown risk"), {"limited_breakdown_risk"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong structural retention"), {"strong_structural_retention"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong structural matrix"), {"strong_structural_matrix"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong retention evidence"), {"strong_retention_evidence"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong soluble release potential"), {"strong_soluble_release_potential"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Meaningful release quality"), {"meaningful_release_quality"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Release-compatible structure"), {"release_compatible_structure"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Suitable hookbait balance"), {"suitable_hookbait_balance"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong popup lift"), {"strong_popup_lift"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Stable popup buoyancy"), {"stable_popup_buoyancy"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Weak binding"), {"weak_binding"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Weak structure"), {"weak_structure"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Elevated breakdown risk"), {"elevated_breakdown_risk"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Weak retention evidence"), {"weak_retention_evidence"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Unsuitable hookbait balance"), {"unsuitable_hookbait_balance"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Insufficient popup lift"), {"insufficient_popup_lift"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Weak popup stability"), {"weak_popup_stability"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong soluble biological signal"), {"strong_soluble_signal"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong soluble amino signal"), {"strong_soluble_amino_signal"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong hydrolysate signal"), {"strong_hydrolysate_signal"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong nutritional quality"), {"strong_nutritional_quality"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong amino quality"), {"strong_amino_quality"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Meaningful release availability"), {"meaningful_release_availability"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Low natural attractor density"), {"low_natural_attractor_density"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Incomplete amino evidence"), {"incomplete_amino_evidence"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Incomplete nutrition evidence"), {"incomplete_nutrition_evidence"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Weak release availability"), {"low_release_availability", "weak_release_availability"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Flavour-dominated profile"), {"flavour_dominated", "flavour_only"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Flavour-only signal"), {"flavour_only_signal"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Strong natural attraction"), {"strong_natural_attraction"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Weak soluble biological signal"), {"weak_soluble_signal"}},
    // Limitations and non-claims; the last rows take whole sentences other models emit.
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Hair retention is not modeled"), {"hair_retention_not_modeled"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Shape retention is not modeled"), {"shape_retention_not_modeled", "exact_shape_retention_not_modeled"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Mass retention is not modeled"), {"mass_retention_not_modeled"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Surface versus core separation unavailable"), {"surface_core_separation_unavailable"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Time-based predictions unavailable"), {"time_prediction_unavailable"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Insufficient physical or release evidence."), {"insufficient_physical_or_release_evidence"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Biological evidence is limited."), {"biological_evidence_limited"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Relative buoyancy retention undefined at zero baseline."),
     {"relative_buoyancy_retention_unavailable_zero_baseline"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No exact mass-loss claim."), {"no_exact_mass_loss_claim"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No exact-duration claim."), {"no_exact_duration_claim"}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No hair-retention metric exists in the repository."),
     {"No hair-retention metric exists in the repository.", "No hair retention metric exists in the repository."}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No shape-retention metric exists in the repository."),
     {"No shape-retention metric exists in the repository."}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "No mass-retention metric exists in the repository."),
     {"No mass-retention metric exists in the repository."}},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Requires future calibrated time model."), {"Requires future calibrated time model."}},
};

/** Keys that stand for a whole family: every key with the prefix gives the text. */
const std::pair<const char *, const char *> kPrefixRows[] = {
    {"body_profile_readiness_", QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Profile readiness based on mandatory gates and evidence.")},
    {"body_signal_advantage_", QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Signal Advantage comparison summary.")},
};

/** A metric label and what selects it: base keys, whole ids and group forms. */
struct MetricRow
{
    // Untranslated source text, like the one in KeyRow.
    const char *label;
    // Compared with the id after baseMetricKey has cut its suffix, so one entry covers the plain
    // id and its suffixed forms.
    std::array<const char *, 2> baseKeys;
    // Compared with the id exactly as it arrived. The "metric_" forms need this list because
    // baseMetricKey cuts endings only and leaves that prefix in place.
    std::array<const char *, 3> ids;
    // The "group_" spelling of the metric, or null for a row that has none.
    const char *groupForm;
};

// A metric can be reached in three ways, and metricLabel tries them all on one row before it goes
// to the next. For instance "structural_matrix_contribution_points" is found by its base key
// "structural_matrix", "metric_popup_lift" by the whole id, and "group_structural_matrix" by the
// group form.
const MetricRow kMetricRows[] = {
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Soluble release potential"),
     {"soluble_release_potential"},
     {"soluble_release_potential", "soluble_release_potential01", "metric_soluble_release_potential"},
     nullptr},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Structural breakdown risk"),
     {"structural_breakdown_risk"},
     {"structural_breakdown_risk", "structural_breakdown_risk01", "metric_structural_breakdown_risk"},
     nullptr},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Structural retention evidence"),
     {"structural_retention_evidence"},
     {"structural_retention_evidence", "structural_retention_evidence01", "metric_structural_retention_evidence"},
     nullptr},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Release quality"), {"release_quality"}, {"metric_release_quality"}, nullptr},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Evidence confidence"), {"evidence_confidence"}, {"metric_evidence_confidence"}, nullptr},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Physics suitability"), {"physics_suitability"}, {}, "group_physics_suitability"},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Structural matrix"), {"structural_matrix"}, {}, "group_structural_matrix"},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Retention and breakdown control"),
     {"retention_breakdown_control", "retention_and_breakdown_control"},
     {},
     "group_retention_breakdown_control"},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Release compatibility"), {"release_compatibility"}, {}, "group_release_compatibility"},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Soluble biological signal"), {"soluble_biological_signal"}, {}, "group_soluble_biological_signal"},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Natural attraction"), {"natural_attraction"}, {}, "group_natural_attraction"},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Nutritional and amino quality"),
     {"nutritional_amino_quality", "nutritional_and_amino_quality"},
     {},
     "group_nutritional_amino_quality"},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Release availability"), {"release_availability"}, {}, "group_release_availability"},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Physics balance"), {"physics_balance"}, {"metric_physics_balance"}, nullptr},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Popup lift"), {"popup_lift"}, {"metric_popup_lift"}, nullptr},
    {QT_TRANSLATE_NOOP("HookbaitExplanationCard", "Popup stability"), {"popup_stability"}, {"metric_popup_stability"}, nullptr},
};

// Takes the array size as a template parameter so that the key, base key and id lists, which
// differ in length, share one comparison.
template<std::size_t N>
bool listHolds(const std::array<const char *, N> &list, const QString &value)
{
    // The null test matters for more than unused slots: an empty QString equals a QLatin1String
    // built from null. Without it, evidence with an empty id would match the free second base key
    // slot of the first metric row and be labelled "Soluble release potential".
    for (const char *entry : list) {
        if (entry && value == QLatin1String(entry))
            return true;
    }
    return false;
}

// Gives the heading for a kind. Rebuild also uses it as the text that headline, body and notes are
// checked against, so rewording a title can change which of those lines are dropped as repeats.
QString kindTitle(HookbaitExplanationKind kind)
{
    using K = HookbaitExplanationKind;
    // There is no default branch, which lets compilers warn when a kind has no case here. A value
    // without a case falls through to the neutral title after the switch.
    switch (kind) {
    case K::Strength:
        return HookbaitExplanationCard::tr("Primary strength");
    case K::Limitation:
        return HookbaitExplanationCard::tr("Main limitation");
    case K::MandatoryBlocker:
        return HookbaitExplanationCard::tr("Mandatory blocker");
    case K::GateChange:
        return HookbaitExplanationCard::tr("Gate repaired");
    // Both kinds share one title, so the reader sees no difference between them in the heading.
    case K::CausalChange:
    case K::ProjectedImprovement:
        return HookbaitExplanationCard::tr("Projected improvement");
    case K::TradeOff:
        return HookbaitExplanationCard::tr("Trade-off");
    case K::UnchangedArea:
        return HookbaitExplanationCard::tr("Remains effectively unchanged");
    case K::ConfidenceWarning:
        return HookbaitExplanationCard::tr("Confidence limited");
    case K::UnsupportedClaim:
        return HookbaitExplanationCard::tr("Unsupported claim withheld");
    case K::Goal:
        return HookbaitExplanationCard::tr("Intended analytical goal");
    case K::SecondaryEffect:
        return HookbaitExplanationCard::tr("Secondary effect");
    case K::PreviewDisclaimer:
        return HookbaitExplanationCard::tr("Analytical preview only");
    }
    return HookbaitExplanationCard::tr("Explanation");
}

// Both a text for the reader and the marker textForKey returns for a token it cannot resolve. It
// is fetched anew for each use, so marker and resolved text are in the same language when they are
// compared within one rebuild.
QString evidenceNoteUnavailable()
{
    return HookbaitExplanationCard::tr("Evidence note unavailable");
}

// Treats two texts as the same when they differ only in spacing or in closing punctuation, as
// "Confidence limited" and "Confidence limited." do. Letter case still counts.
bool sameText(const QString &a, const QString &b)
{
    return HookbaitExplanationCard::normalizeWhitespace(a) == HookbaitExplanationCard::normalizeWhitespace(b)
           || HookbaitExplanationCard::comparableText(a) == HookbaitExplanationCard::comparableText(b);
}

// Creates a wrapping label at the bottom of the layout, so the order of the calls is the order on
// the card. The parent widget owns the label and deletes it; callers keep a plain pointer.
QLabel *addLabel(QWidget *parent, QVBoxLayout *layout)
{
    auto *label = new WrappedLabel(parent);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

// An empty text hides the label instead of leaving it blank, because a box layout gives a hidden
// widget neither height nor spacing.
void showText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

HookbaitExplanationCard::HookbaitExplanationCard(QWidget *parent) : QFrame(parent)
{
    // The object name lets style sheets and widget searches address this card.
    setObjectName(QStringLiteral("hookbaitExplanationCard"));
    // The card only displays text, so it stays out of the keyboard focus chain.
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    // The five labels are children of the card and are destroyed with it, which is why the
    // destructor has nothing to release.
    m_title = addLabel(this, layout);
    m_title->setStyleSheet(QStringLiteral("font-weight:600;"));
    m_headline = addLabel(this, layout);
    m_body = addLabel(this, layout);
    m_metrics = addLabel(this, layout);
    m_notes = addLabel(this, layout);
    applyMutedNoteStyle(m_notes);
    // Has to come last: it walks all five label pointers, so each must be set by then. It leaves a
    // new card hidden until an item arrives.
    clear();
}

HookbaitExplanationCard::~HookbaitExplanationCard() = default;

// Stores the item so that a language change can build the texts again without the caller. It
// replaces the previous item completely; nothing is merged.
void HookbaitExplanationCard::setItem(const HookbaitExplanationItem &item)
{
    m_item = item;
    m_hasItem = true;
    // Shown before the rebuild, not after it, because rebuild hides the card again when the item
    // yields no text. In the reverse order an empty card would stay on screen.
    show();
    rebuild();
}

// Forgets the item as well as the texts, so a later language change finds nothing to rebuild.
// hideEverything differs in that it keeps the item.
void HookbaitExplanationCard::clear()
{
    m_hasItem = false;
    m_item = HookbaitExplanationItem();
    hide();
    for (QLabel *label : {m_title, m_headline, m_body, m_metrics, m_notes})
        label->clear();
    // The accessible texts are set apart from the labels, so they have to be reset too or a screen
    // reader could still be given the old explanation.
    setAccessibleName(QString());
    setAccessibleDescription(QString());
}

// The title is left out of the check on purpose: a heading alone does not count as content, the
// same rule rebuild applies when it decides to hide the card.
bool HookbaitExplanationCard::hasVisibleContent() const
{
    // isHidden reports whether the card itself was hidden, unlike isVisible, which is also false
    // while a parent is off screen. A filled card on a page not yet shown therefore still counts
    // as having content.
    if (!m_hasItem || isHidden())
        return false;
    for (const QLabel *label : {m_headline, m_body, m_metrics, m_notes}) {
        if (!label->isHidden() && !label->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

// The outcome for an item that gives no text. m_item and m_hasItem stay as they are, so the next
// language change evaluates the same item again.
void HookbaitExplanationCard::hideEverything()
{
    for (QLabel *label : {m_title, m_headline, m_body, m_metrics, m_notes}) {
        label->clear();
        label->hide();
    }
    setAccessibleName(QString());
    setAccessibleDescription(QString());
    hide();
}

// Works in a fixed order: resolve the texts, remove repeats, gather metric lines and notes, then
// either hide the card or fill the labels. Nothing on the widget is touched before that last
// decision, and each stage relies on the texts the earlier ones left over.
void HookbaitExplanationCard::rebuild()
{
    if (!m_hasItem)
        return;
    const QString title = kindTitle(m_item.kind);
    QString headline = textForKey(m_item.headlineKey);
    QString body = textForKey(m_item.bodyKey);

    // An empty or unknown body borrows the first supporting metric that has a name.
    if (body.isEmpty() || isEvidenceNoteUnavailable(body)) {
        // Cleared first because it may hold the "unavailable" note. If no supporting metric has a
        // name either, the body then stays empty and its label is hidden.
        body.clear();
        for (const QString &id : std::as_const(m_item.supportingMetricIds)) {
            const QString text = textForKey(id);
            if (!text.isEmpty() && !isEvidenceNoteUnavailable(text)) {
                body = text;
                break;
            }
        }
    }
    // Runs before the body is checked, so the body is compared with what the reader will really
    // see. For a ConfidenceWarning with headline_confidence_warning and body_confidence_warning,
    // the headline "Confidence limited." repeats the title and goes; the body, now without a
    // headline, is compared with the title and goes as well.
    if (!headline.isEmpty() && sameText(headline, title))
        headline.clear();
    if (!headline.isEmpty() && !body.isEmpty()) {
        if (sameText(body, headline))
            body.clear();
    } else if (!body.isEmpty() && sameText(body, title)) {
        body.clear();
    }
    // An unknown headline key is dropped silently. Unlike unknown limitations, it does not set
    // missingEvidence, so it adds no note to the metric lines.
    if (isEvidenceNoteUnavailable(headline))
        headline.clear();
    if (isEvidenceNoteUnavailable(body))
        body.clear();

    // Collects every gap in evidence and limitations into one flag, so that several unknown ids
    // lead to a single note.
    bool missingEvidence = false;
    QStringList metricLines;
    for (const HookbaitExplanationEvidence &evidence : std::as_const(m_item.evidence)) {
        bool recognised = false;
        // The line can be empty for a known metric too, for example when it carries only a
        // projected value or a gate with an unknown name. The else branch reports such a case as
        // missing, while an entry with neither value nor gate is skipped without a note.
        const QString line = contributionLine(evidence, recognised);
        if (recognised && !line.isEmpty())
            appendUniqueLine(metricLines, line);
        else if (evidence.hasCurrent || evidence.hasProjected || !evidence.gateId.isEmpty())
            missingEvidence = true;
    }

    QStringList notes;
    // Limitations pass three filters: unknown ids only raise the flag, texts already shown above
    // are skipped, and the rest are kept once each in their original order.
    for (const QString &id : std::as_const(m_item.limitationIds)) {
        const QString note = textForKey(id);
        if (note.isEmpty())
            continue;
        if (isEvidenceNoteUnavailable(note)) {
            missingEvidence = true;
            continue;
        }
        // Headline and body are tested only when not empty. The comparison ignores closing
        // punctuation, so a note is dropped even where its text ends in a full stop and the title
        // does not.
        if (sameText(note, title) || (!headline.isEmpty() && sameText(note, headline))
            || (!body.isEmpty() && sameText(note, body)))
            continue;
        // Different ids can share a text: "shape_retention_not_modeled" and
        // "exact_shape_retention_not_modeled" give the same sentence, which is then listed once.
        // Only spacing is evened out here, so notes that differ in punctuation both stay.
        const QString normalized = normalizeWhitespace(note);
        bool taken = false;
        for (const QString &earlier : std::as_const(notes))
            taken = taken || normalizeWhitespace(earlier) == normalized;
        if (!taken)
            notes << note;
    }
    // Unknown notes and unnamed metrics are reported once, as the last metric line.
    if (missingEvidence)
        appendUniqueLine(metricLines, evidenceNoteUnavailable());

    // The title is never empty, so it is not asked about; without any other text it would say
    // nothing about the result.
    if (headline.isEmpty() && body.isEmpty() && metricLines.isEmpty() && notes.isEmpty()) {
        hideEverything();
        return;
    }
    show();
    // Every label is written on every pass, including those with no text now, so nothing from the
    // previous item or language can remain.
    showText(m_title, title);
    showText(m_headline, headline);
    showText(m_body, body);
    showText(m_metrics, metricLines.join(QLatin1Char('\n')));
    showText(m_notes, notes.join(QStringLiteral(" · ")));

    // The headline joins the title in the name, and the description below starts with the body, so
    // a screen reader does not get the headline twice.
    setAccessibleName(headline.isEmpty() ? title : title + QStringLiteral(" — ") + headline);
    QStringList description;
    if (!body.isEmpty())
        description << body;
    // The confidence appears here only, not in any label. It is a fraction shown as a whole
    // percentage: 0.55 becomes 55. The last percent sign in the pattern has no digit after it, so
    // arg() leaves it as a literal character.
    description << metricLines << notes
                << tr("Confidence: %1%").arg(displayNumber(m_item.confidence01 * 100.0, 0));
    setAccessibleDescription(description.join(QLatin1Char(' ')));
}

// Qt sends LanguageChange when a translator is installed or removed. The texts are resolved from
// the stored keys again, since finished strings cannot be translated back. The base class receives
// every event, including this one.
void HookbaitExplanationCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_hasItem)
        rebuild();
    QFrame::changeEvent(event);
}

// Resolves a key from the most specific rule to the most general and stops at the first hit. An
// empty key gives an empty text, which callers must tell apart from the "unavailable" note that an
// unknown token gives.
QString HookbaitExplanationCard::textForKey(const QString &key)
{
    if (key.isEmpty())
        return QString();
    for (const KeyRow &row : kKeyRows) {
        if (listHolds(row.keys, key))
            return translated(row.text);
    }
    // Has to precede the "body_" step below. That step would turn "body_signal_advantage_x" into
    // "signal_advantage_x", which no longer starts with the family's prefix.
    for (const auto &[prefix, text] : kPrefixRows) {
        if (key.startsWith(QLatin1String(prefix)))
            return translated(text);
    }
    // Lets a body key reuse the text of its bare key: "body_release_quality" becomes
    // "release_quality" and ends up as the metric label "Release quality". Each call removes five
    // characters, so the recursion ends; a key of just "body_" gives an empty text.
    if (key.startsWith(QLatin1String("body_")))
        return textForKey(key.mid(5));
    const QString label = metricLabel(key);
    if (!label.isEmpty())
        return label;
    // A plain sentence passes (and may have a translation); a token never reaches the user.
    if (!key.contains(QLatin1Char('_')) || key.contains(QLatin1Char(' ')))
        return QCoreApplication::translate(kContext, key.toUtf8().constData());
    // Reached by keys that contain an underscore and no space, the shape of an internal token.
    return evidenceNoteUnavailable();
}

// Reduces the spellings of a metric id to the one used in the base key lists. An id without a
// known ending comes back unchanged.
QString HookbaitExplanationCard::baseMetricKey(const QString &metricId)
{
    QString key = metricId;
    // The order matters, as only the first matching ending is cut. With "01" ahead of
    // "_group_value01", the id "structural_matrix_group_value01" would become
    // "structural_matrix_group_value" instead of "structural_matrix" and find no row.
    for (const char *suffix : {"_contribution_points", "_group_value01", "01"}) {
        if (key.endsWith(QLatin1String(suffix))) {
            key.chop(int(qstrlen(suffix)));
            break;
        }
    }
    // Covers an id with a separator before the digits: "popup_lift_01" loses "01", then the
    // underscore, and becomes "popup_lift".
    if (key.endsWith(QLatin1Char('_')))
        key.chop(1);
    return key;
}

// Returns an empty string for an unknown metric, not the "unavailable" note. contributionLine
// relies on this to recognise an id, and textForKey to move on to its last rules.
QString HookbaitExplanationCard::metricLabel(const QString &metricId)
{
    const QString base = baseMetricKey(metricId);
    // An id that already begins with "group_" is used as it is, so the prefix is not doubled;
    // otherwise the form is built from the base key.
    const QString groupForm =
        metricId.startsWith(QLatin1String("group_")) ? metricId : QStringLiteral("group_") + base;
    for (const MetricRow &row : kMetricRows) {
        if (listHolds(row.baseKeys, base) || listHolds(row.ids, metricId)
            || (row.groupForm && groupForm == QLatin1String(row.groupForm)))
            return translated(row.label);
    }
    return QString();
}

// Sets `recognised` on every path, so the caller can tell an unknown metric from a known one that
// has nothing to print. Both cases return an empty line.
QString HookbaitExplanationCard::contributionLine(const HookbaitExplanationEvidence &evidence, bool &recognised)
{
    const QString label = metricLabel(evidence.id);
    recognised = !label.isEmpty();
    if (!recognised)
        return QString();
    QStringList parts;
    // A projected value is printed only next to a current one, as the second half of the arrow;
    // alone it adds no part.
    if (evidence.hasCurrent) {
        // The ending of the id selects the unit. Both kinds of value are fractions scaled by 100:
        // a contribution of 0.125 is written as 12.5 pts, while any other metric going from 0.4 to
        // 0.5 is written as 40.0% → 50.0%.
        if (evidence.id.endsWith(QLatin1String("_contribution_points"))) {
            const QString now = hookbaitOneDecimal(evidence.current * 100.0);
            // All values go into one arg() call, which fills the places in a single pass. With
            // chained calls, a percent sign followed by a digit inside the label could be taken
            // for a place marker.
            parts << (evidence.hasProjected
                          ? tr("%1: contribution %2 → %3 pts")
                                .arg(label, now, hookbaitOneDecimal(evidence.projected * 100.0))
                          : tr("%1: contribution %2 pts").arg(label, now));
        } else {
            const QString now = hookbaitPercent(evidence.current);
            parts << (evidence.hasProjected ? tr("%1: %2 → %3").arg(label, now, hookbaitPercent(evidence.projected))
                                            : tr("%1: %2").arg(label, now));
        }
    }
    if (!evidence.gateId.isEmpty()) {
        const QString gate = textForKey(evidence.gateId);
        // A gate without a known name is left out, so a line that also has values keeps them. If
        // the gate was the only content, the line is empty and rebuild reports the gap.
        if (!isEvidenceNoteUnavailable(gate))
            parts << tr("Gate: %1").arg(gate);
    }
    return parts.join(QStringLiteral(" · "));
}

// Trims the ends and turns each inner run of white space into one space, so "a \n b" becomes "a
// b". The result is meant for comparison; the texts shown keep their own spacing.
QString HookbaitExplanationCard::normalizeWhitespace(const QString &text)
{
    // Static, so the pattern is compiled once, on first use. The Unicode option makes \s match
    // spaces outside ASCII too, such as the no-break space.
    static const QRegularExpression runs(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    QString normalized = text.trimmed();
    normalized.replace(runs, QStringLiteral(" "));
    return normalized;
}

QString HookbaitExplanationCard::comparableText(const QString &text)
{
    QString comparable = normalizeWhitespace(text);
    // Cuts one mark at a time and trims after each cut, because a space may stand before or
    // between marks: "Done ?!." shrinks to "Done ?!", "Done ?" and then "Done". A text made only
    // of such marks ends up empty.
    while (!comparable.isEmpty()
           && (comparable.endsWith(QLatin1Char('.')) || comparable.endsWith(QLatin1Char('!'))
               || comparable.endsWith(QLatin1Char('?')))) {
        comparable.chop(1);
        comparable = comparable.trimmed();
    }
    return comparable;
}

// Keeps the first of several equal lines and the order of arrival. Lines are compared with their
// white space evened out but stored unchanged, and closing punctuation still makes them different.
void HookbaitExplanationCard::appendUniqueLine(QStringList &lines, const QString &line)
{
    if (line.isEmpty())
        return;
    const QString normalized = normalizeWhitespace(line);
    for (const QString &existing : std::as_const(lines)) {
        if (normalizeWhitespace(existing) == normalized)
            return;
    }
    lines << line;
}

// False for an empty text, so callers that need real content test for emptiness as well. The check
// compares translated text, which means a string from an earlier language would not be recognised.
bool HookbaitExplanationCard::isEvidenceNoteUnavailable(const QString &text)
{
    return normalizeWhitespace(text) == normalizeWhitespace(evidenceNoteUnavailable());
}
