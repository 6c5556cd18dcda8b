/*
 * Turns a time view made of text keys and 0 to 1 shares into translated lines, a row of checkpoint
 * columns and a list of disclaimers. setView() keeps a copy and calls refreshAll() of the base
 * class; the overrides rebuildDetailRows() and refreshTexts() then work from that copy alone. Key
 * wording goes through textForKey() and its table, and the shares through hookbaitPercent().
 * clear() empties both detail layouts itself and writes the empty texts.
 */
#include "ui/insights/HookbaitTimeModelCard.h"

#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/common/WrappedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Pairs of key and English source text. QT_TRANSLATE_NOOP only marks the text for translation; the
// lookup in textForKey() translates it at the time of use, so the table stays valid across
// language changes. The context named in each entry must match the one passed there. Keys with the
// same wording, such as surface_unavailable and core_unavailable, share one translation.
constexpr const char *kKeys[][2] = {
    {"availability_available", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Available")},
    {"availability_confidence_limited", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Confidence limited")},
    {"availability_insufficient_evidence", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Insufficient evidence")},
    {"availability_not_applicable", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Not applicable")},
    {"checkpoint_initial", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Initial")},
    {"checkpoint_6h", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "6 hours")},
    {"checkpoint_12h", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "12 hours")},
    {"checkpoint_24h", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "24 hours")},
    {"surface_firm", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Firm")},
    {"surface_slightly_softened", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Slightly softened")},
    {"surface_softened", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Softened")},
    {"surface_strongly_softened", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Strongly softened")},
    {"surface_unavailable", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Unavailable")},
    {"core_stable", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Stable")},
    {"core_moderately_weakened", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Moderately weakened")},
    {"core_weak", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Weak")},
    {"core_failure_risk", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Failure risk")},
    {"core_unavailable", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Unavailable")},
    {"release_initial_signal", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Initial signal")},
    {"release_strong", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Strong release")},
    {"release_sustained", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Sustained release")},
    {"release_declining", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Declining release")},
    {"release_low_remaining", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Low remaining release")},
    {"release_unavailable", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Unavailable")},
    {"usability_suitable", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Structurally suitable")},
    {"usability_suitable_softening", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Suitable with softening")},
    {"usability_reduced", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Reduced structural reliability")},
    {"usability_failure_risk", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Structural failure risk")},
    {"usability_unavailable", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Unavailable")},
    {"label_initial_balance_suitability", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Initial balance suitability")},
    {"label_initial_lift_stability_suitability", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Initial lift/stability suitability")},
    {"label_effective_balance_suitability", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Effective balance suitability")},
    {"label_effective_lift_stability_suitability", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Effective lift/stability suitability")},
    {"label_relative_balance_retention", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Relative balance retention")},
    {"label_relative_lift_stability_retention", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Relative lift/stability retention")},
    {"relative_retention_undefined_zero_baseline", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "undefined at zero baseline")},
    {"basis_wafter_balance", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Wafter balance basis")},
    {"basis_popup_lift", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Popup lift basis")},
    {"disclaimer_time_confidence_cap_55", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Time-model confidence is capped (provisional methodology).")},
    {"disclaimer_time_not_field_calibrated", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Not field-calibrated against timed immersion trials.")},
    {"disclaimer_time_no_exact_duration", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Does not predict exact usable duration.")},
    {"disclaimer_time_no_water_temp", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Water temperature is not modeled.")},
    {"disclaimer_time_no_hair_security", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Hair-rig security is not assessed.")},
    {"disclaimer_time_drying_density", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Drying level and finished density are not measured inputs.")},
    {"disclaimer_time_no_fish_response", QT_TRANSLATE_NOOP("HookbaitTimeModelCard", "Does not predict fish response.")},
};

// Appends a wrapping label to the column, which must already have a layout because
// column->layout() is used directly. The label is returned so the caller can style it; the column
// owns it.
QLabel *columnLabel(QWidget *column, const QString &text)
{
    auto *label = new WrappedLabel(text, column);
    label->setWordWrap(true);
    column->layout()->addWidget(label);
    return label;
}

} // namespace

HookbaitTimeModelCard::HookbaitTimeModelCard(QWidget *parent) : HookbaitCardBase(parent)
{
    m_title = addLabel(kHookbaitTitleStyle);
    m_availability = addLabel();
    m_confidence = addLabel();
    m_initial = addLabel();
    // The columns live in their own container, so they can be thrown away and rebuilt without
    // disturbing the header labels.
    m_checkpoints = new QWidget(this);
    auto *row = new QHBoxLayout(m_checkpoints);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Added at this point so the columns sit above the disclaimer header and list that follow.
    cardLayout()->addWidget(m_checkpoints);
    m_disclaimerHeader = addLabel();
    m_disclaimers = addList(2);
    // Uses the labels and both detail layouts, so it can only run once they all exist; it also
    // leaves the new card hidden.
    clear();
}

HookbaitTimeModelCard::~HookbaitTimeModelCard() = default;

void HookbaitTimeModelCard::setView(const HookbaitTimeView &view)
{
    m_view = view;
    // Follows the view's own flag, not the mere fact of a call: an unavailable view is stored, but
    // yields no columns and empty header lines.
    m_hasPresentation = view.available;
    setVisible(view.available);
    // Comes after the copy and the flag, since both overrides read them.
    refreshAll();
}

void HookbaitTimeModelCard::clear()
{
    // Reset before refreshTexts() below, which would otherwise write lines from the default view
    // instead of emptying them.
    m_hasPresentation = false;
    m_view = HookbaitTimeView();
    clearCardLayout(static_cast<QBoxLayout *>(m_checkpoints->layout()));
    clearCardLayout(static_cast<QBoxLayout *>(m_disclaimers->layout()));
    hide();
    refreshTexts();
}

QString HookbaitTimeModelCard::textForKey(const QString &key)
{
    // A key missing from the table is shown as it is: "checkpoint_6h" becomes "6 hours", while an
    // unlisted key appears literally on the card.
    return hookbaitCardKeyText("HookbaitTimeModelCard", kKeys, key).value_or(key);
}

void HookbaitTimeModelCard::rebuildDetailRows()
{
    auto *row = static_cast<QBoxLayout *>(m_checkpoints->layout());
    auto *list = static_cast<QBoxLayout *>(m_disclaimers->layout());
    // Both layouts are emptied before the availability check, so an unavailable view also removes
    // the columns and bullets of the previous one.
    clearCardLayout(row);
    clearCardLayout(list);
    if (!m_hasPresentation)
        return;

    for (const HookbaitTimeCheckpointRow &checkpoint : m_view.checkpoints) {
        auto *column = new QFrame(m_checkpoints);
        applyInsightColumnFrame(column);
        // Lets every column grow sideways, so the checkpoints spread over the width of the card.
        column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Must exist before the first columnLabel() call, which adds to the column's layout.
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(4);
        columnLabel(column, textForKey(checkpoint.labelKey))->setStyleSheet(QStringLiteral("font-weight:700;"));
        columnLabel(column, tr("Surface: %1").arg(textForKey(checkpoint.surfaceKey)));
        columnLabel(column, tr("Core: %1").arg(textForKey(checkpoint.coreKey)));
        // Shares become percentages with one decimal, so 0.8 reads "80.0%".
        columnLabel(column, tr("Retention: %1").arg(hookbaitPercent(checkpoint.retention01)));
        columnLabel(column, tr("Release: %1").arg(hookbaitPercent(checkpoint.release01)));
        columnLabel(column, tr("Remaining signal: %1").arg(hookbaitPercent(checkpoint.remainingSignal01)));
        // The caption comes from the view because the measure varies:
        // "label_effective_balance_suitability" gives "Effective balance suitability", and another
        // key gives the lift/stability wording.
        columnLabel(column, tr("%1: %2").arg(textForKey(checkpoint.effectiveLabelKey),
                                             hookbaitPercent(checkpoint.effectiveSuitability01)));
        // A relative value needs a baseline to compare with. When it is undefined, a dash and the
        // reason replace the number, for instance "Relative balance retention: — (undefined at
        // zero baseline)".
        if (checkpoint.relativeRetentionDefined) {
            columnLabel(column, tr("%1: %2").arg(textForKey(checkpoint.relativeLabelKey),
                                                 hookbaitPercent(checkpoint.relativeRetention01)));
        } else {
            columnLabel(column, tr("%1: — (%2)").arg(textForKey(checkpoint.relativeLabelKey),
                                                     textForKey(checkpoint.relativeRetentionNoteKey)));
        }
        // Takes up the spare height, so a column with fewer wrapped lines keeps its text at the
        // top beside a taller one.
        layout->addStretch(1);
        addCardRow(row, column, 1);
    }
    // Bullets hold text translated at this moment, so a new language reaches them only when this
    // method runs again.
    for (const QString &key : m_view.disclaimerKeys)
        addCardRow(list, makeMutedBulletLabel(m_disclaimers, textForKey(key)));
}

void HookbaitTimeModelCard::refreshTexts()
{
    // The title and the disclaimer heading are set with or without a view, so an empty card still
    // has its accessible name.
    const QString title = tr("Time-Aware Behavior");
    m_title->setText(title);
    setAccessibleName(title);
    m_disclaimerHeader->setText(tr("Disclaimers"));
    // Showing these children does not reveal a hidden card, because Qt displays a child only while
    // its parents are visible.
    m_disclaimerHeader->show();
    m_disclaimers->show();
    if (!m_hasPresentation) {
        // Old values must not remain once the view is gone, so the lines are emptied before the
        // early return.
        m_availability->clear();
        m_confidence->clear();
        m_initial->clear();
        setAccessibleDescription(tr("Time-aware behavior card (empty)."));
        return;
    }
    // Looked up once and used twice, so the visible line and the accessible description carry the
    // same wording.
    const QString availability = textForKey(m_view.availabilityKey);
    m_availability->setText(tr("Availability: %1").arg(availability));
    m_confidence->setText(tr("Confidence: %1").arg(hookbaitPercent(m_view.confidence01)));
    // As in the columns, the caption is a key from the view, so it can name balance or
    // lift/stability.
    m_initial->setText(
        tr("%1: %2").arg(textForKey(m_view.initialSuitabilityLabelKey), hookbaitPercent(m_view.initialSuitability01)));
    // The word "four" is fixed text, while rebuildDetailRows() makes one column per entry; a
    // change in the number of checkpoints needs this sentence changed too.
    setAccessibleDescription(tr("Time-aware behavior with four immersion checkpoints. Availability %1.").arg(availability));
}
