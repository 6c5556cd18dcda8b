/*
 * Shows one advisor recommendation as a framed column of labels with an explanation block at the
 * bottom. setRecommendation stores a copy and refresh derives the texts from it, so a language
 * change can rewrite the card without help from the caller. The static functions turn advisor
 * keys, readiness numbers and operations into translated text, with textForKey as the shared
 * lookup for keys. clear drops the copy together with its flag, which keeps a later language
 * change from filling an empty card.
 */
#include "ui/insights/WafterDevelopmentRecommendationCard.h"

#include "core/DisplayNumber.h"
#include "advisor/wafter/BoilieToWafterAdvisor.h"
#include "advisor/wafter/WafterAdviceExplanations.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/WafterRecommendationExplanationBlock.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Pairs of advisor key and English source text. QT_TRANSLATE_NOOP only marks the text for the
// translation tools and leaves the literal as it is; textForKey translates it when called. The
// context written here must stay equal to the class name, because tr() looks the text up under
// that name and would otherwise fall back to the English source.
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

// Scans the table from the top and returns the first match, so a second row with the same key
// would never be shown. Nothing is cached: each call gives the text in the language installed at
// that moment.
QString WafterDevelopmentRecommendationCard::textForKey(const QString &key)
{
    for (const auto &row : kKeys) {
        if (key == QLatin1String(row[0]))
            return tr(row[1]);
    }
    // An unknown key still yields a visible text. An advisor code without a row in the table
    // appears like this even where a goal or a priority is expected.
    return tr("Additional analytical limitation");
}

namespace {

// A free function has no tr() of its own, so it borrows the card's and both words are looked up in
// the card's translation context.
QString yesNo(bool value)
{
    return value ? WafterDevelopmentRecommendationCard::tr("Yes") : WafterDevelopmentRecommendationCard::tr("No");
}

} // namespace

// Creates the widgets once; later updates only change their texts. The order of the addLabel calls
// is the order from top to bottom, and the closing clear() needs all labels and the block to exist
// already.
WafterDevelopmentRecommendationCard::WafterDevelopmentRecommendationCard(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("wafterDevelopmentRecommendationCard"));
    // A thin outline keeps consecutive recommendations apart; the selector leaves the children alone.
    setStyleSheet(QStringLiteral("QFrame#wafterDevelopmentRecommendationCard { border: 1px solid palette(mid); "
                                 "border-radius: 6px; }"));
    // Lets the card take keyboard focus, so the accessible name and description set in refresh()
    // can be reached without a mouse.
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    const auto addLabel = [this, layout](bool wrap) {
        auto *label = new QLabel(this);
        label->setWordWrap(wrap);
        layout->addWidget(label);
        return label;
    };
    m_title = addLabel(false);
    m_title->setStyleSheet(QStringLiteral("font-weight:600;"));
    m_goal = addLabel(false);
    m_operations = addLabel(true);
    m_readiness = addLabel(true);
    m_preservation = addLabel(true);
    m_limitations = addLabel(true);
    applyMutedNoteStyle(m_limitations);
    m_explanation = new WafterRecommendationExplanationBlock(this);
    layout->addWidget(m_explanation);
    clear();
}

WafterDevelopmentRecommendationCard::~WafterDevelopmentRecommendationCard() = default;

// A second call may follow directly, without clear() in between, because refresh() rewrites all
// labels and the explanation block.
void WafterDevelopmentRecommendationCard::setRecommendation(const WafterDevelopmentRecommendation &recommendation)
{
    m_recommendation = recommendation;
    m_hasRecommendation = true;
    setCardPresent(this, true);
    refresh();
}

// Resetting the flag matters as much as emptying the labels: with it still set, the next language
// change would run refresh() on the default recommendation and put text into the hidden card.
void WafterDevelopmentRecommendationCard::clear()
{
    m_recommendation = WafterDevelopmentRecommendation();
    m_hasRecommendation = false;
    setCardPresent(this, false);
    for (QLabel *label : {m_title, m_goal, m_operations, m_readiness, m_preservation, m_limitations})
        label->clear();
    m_explanation->clear();
}

// The labels hold finished strings, so they must be written again when the language changes. The
// event goes on to QFrame in either case.
void WafterDevelopmentRecommendationCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_hasRecommendation)
        refresh();
    QFrame::changeEvent(event);
}

QString WafterDevelopmentRecommendationCard::readinessText(int readiness)
{
    switch (readiness) {
    case 0:
        return tr("Insufficient evidence");
    case 1:
        return tr("Mandatory gates not met");
    case 2:
        return tr("Partially aligned");
    case 3:
        return tr("Aligned");
    default:
        return tr("Unknown");
    }
}

// Joins verb, name, signed amount, unit and availability. A Reduce operation with liquid 1 and
// delta -5 reads as Reduce, the name, a negative amount in ml/kg and the availability in brackets.
QString WafterDevelopmentRecommendationCard::operationText(const WafterFormulationOperation &operation)
{
    const QString availability = textForKey(wafterCandidateAvailabilityName(operation.availability));
    // A review returns before delta and liquid are read, so its line carries neither an amount nor
    // the ingredient name.
    if (operation.kind == int(WafterOperationKind::Review))
        return tr("%1 (%2)").arg(textForKey(QStringLiteral("op_review_data")), availability);
    // Only the value 1 counts as liquid; other values are written in g/kg.
    const QString unit = operation.liquid == 1 ? tr("ml/kg") : tr("g/kg");
    // The sign is always written: a reader must not take a reduction for an addition.
    const QString amount = operation.delta >= 0.0 ? QStringLiteral("+") + hookbaitOneDecimal(operation.delta)
                                                  : displayNumber(operation.delta, 1);
    QString verb;
    switch (operation.kind) {
    case int(WafterOperationKind::Increase):
        verb = tr("Increase");
        break;
    case int(WafterOperationKind::Reduce):
        verb = tr("Reduce");
        break;
    case int(WafterOperationKind::Add):
        verb = tr("Add");
        break;
    case int(WafterOperationKind::Replace):
        verb = tr("Replace");
        break;
    default:
        verb = tr("Review");
        break;
    }
    // For this one availability the brackets hold two texts, "Available in catalog; Not currently
    // in inventory". The others use the single text looked up above.
    const QString where = operation.availability == int(WafterCandidateAvailability::AvailableInCatalog)
                              ? tr("%1; %2").arg(textForKey(QStringLiteral("available_in_catalog")),
                                                 textForKey(QStringLiteral("not_in_inventory")))
                              : availability;
    // One arg() call fills all markers in a single pass. With chained calls, an ingredient name
    // containing a percent sign and a digit could be taken for a marker and swallow a later value.
    return tr("%1 %2 by %3 %4 (%5)").arg(verb, operation.displayName, amount, unit, where);
}

// Does not test m_hasRecommendation itself: setRecommendation() sets the flag before calling, and
// changeEvent() checks it.
void WafterDevelopmentRecommendationCard::refresh()
{
    const WafterDevelopmentRecommendation &r = m_recommendation;
    // Kind 1 selects the HNV readiness and explanation context; every other value is handled as
    // Balanced. The mechanical and biological scores do not depend on it.
    const bool hnv = r.targetKind == 1;
    m_title->setText(tr("%1 priority recommendation").arg(textForKey(wafterRecommendationPriorityName(r.priority))));
    const QString goal = textForKey(r.goalId);
    m_goal->setText(goal);

    // The reasons share one line and each operation gets its own, so two reasons and two
    // operations give three lines. Without reasons the text starts with the first operation.
    QStringList lines;
    if (!r.reasonIds.isEmpty()) {
        QStringList reasons;
        for (const QString &key : r.reasonIds)
            reasons << textForKey(key);
        lines << reasons.join(QStringLiteral(" · "));
    }
    for (const WafterFormulationOperation &operation : r.operations)
        lines << operationText(operation);
    m_operations->setText(lines.join(QLatin1Char('\n')));

    const int current = hnv ? r.baseline.hnvReadiness : r.baseline.balancedReadiness;
    const int projected = hnv ? r.projected.hnvReadiness : r.projected.balancedReadiness;
    // Kept in variables because the accessible description repeats them; the label and the screen
    // reader then give the same rounded numbers.
    const QString mechanicalNow = hookbaitOneDecimal(r.baseline.mechanicalScore100);
    const QString mechanicalThen = hookbaitOneDecimal(r.projected.mechanicalScore100);
    m_readiness->setText(tr("Current → projected readiness: %1 → %2\nMechanical Performance: %3 → %4\n"
                            "Biological Performance: %5 → %6\nMandatory gate improved: %7\nMandatory gate passed: %8")
                             .arg(readinessText(current), readinessText(projected), mechanicalNow, mechanicalThen,
                                  hookbaitOneDecimal(r.baseline.biologicalScore100),
                                  hookbaitOneDecimal(r.projected.biologicalScore100), yesNo(r.gateImproved),
                                  yesNo(r.gatePassed)));
    // Confidence is stored as a fraction and shown as a percentage: 0.8 becomes 80. The last
    // percent sign of the pattern has no digit after it, so arg() leaves it in the text.
    m_preservation->setText(tr("Dry mass preserved: %1 · Liquid basis preserved: %2 · Confidence: %3%")
                                .arg(yesNo(r.dryMassPreserved), yesNo(r.liquidBasisPreserved),
                                     displayNumber(r.confidence01 * 100.0, 0)));
    QStringList limitations;
    for (const QString &key : r.limitations)
        limitations << textForKey(key);
    m_limitations->setText(limitations.join(QStringLiteral(" · ")));
    // A hidden label takes no room in the layout, so no gap stays above the explanation block. The
    // same call shows the label again when a later recommendation has limitations.
    m_limitations->setVisible(!limitations.isEmpty());

    WafterRecommendationExplanationInput input;
    input.context = hnv ? HookbaitExplanationContext::HnvAdvisorRecommendation
                        : HookbaitExplanationContext::BalancedAdvisorRecommendation;
    // The input holds a pointer, not a copy. It refers to the member m_recommendation, which stays
    // alive throughout the call below.
    input.recommendation = &r;
    m_explanation->setExplanationResult(buildWafterRecommendationExplanations(input));

    setAccessibleName(m_title->text());
    // Has to come after setExplanationResult(), which brings the block's description up to date.
    // If that call cleared the block, its part is empty and the text ends with the two scores.
    setAccessibleDescription(tr("%1. %2. Mechanical Performance changes from %3 to %4. %5")
                                 .arg(m_title->text(), goal, mechanicalNow, mechanicalThen,
                                      m_explanation->accessibleDescription()));
}
