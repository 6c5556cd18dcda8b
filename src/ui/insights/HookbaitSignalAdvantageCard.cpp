/*
 * Shows a signal comparison in one of three states: the comparison itself, a notice that it is
 * blocked, or an invitation to select a feed. setView and clear only store the view and two flags,
 * then refresh everything from them. The rows are rebuilt only for the comparison state, and
 * refreshTexts sets the wording before it switches the widgets. The card does not show or hide
 * itself, only its contents.
 */
#include "ui/insights/HookbaitSignalAdvantageCard.h"

#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/common/WrappedLabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Holds the wording for statuses, groups, disclaimers and the blocked notice. The context in each
// row must equal the one textForKey passes, or the translation is not found. A missing row shows
// up on the card as the raw key.
constexpr const char *kKeys[][2] = {
    {"sa_strong_disadvantage", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Strong disadvantage")},
    {"sa_disadvantage", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Disadvantage")},
    {"sa_similar", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Similar")},
    {"sa_advantage", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Advantage")},
    {"sa_strong_advantage", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Strong advantage")},
    {"sa_insufficient_evidence", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Insufficient evidence")},
    {"sa_not_applicable", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Not applicable")},
    {"group_soluble_biological_signal", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Soluble biological signal")},
    {"group_natural_attraction", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Natural attraction")},
    {"group_nutritional_amino_quality",
     QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Nutritional and amino quality")},
    {"group_release_availability", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Release availability")},
    {"availability_available", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Available")},
    {"availability_confidence_limited", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Confidence limited")},
    {"availability_insufficient_evidence", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Insufficient evidence")},
    {"availability_not_applicable", QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Not applicable")},
    {"disclaimer_sa_not_catch_probability",
     QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Signal advantage is not a catch probability.")},
    {"disclaimer_sa_not_guaranteed_performance",
     QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Advantage does not guarantee field performance.")},
    {"disclaimer_sa_mechanical_separate",
     QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard", "Mechanical performance is evaluated separately.")},
    {"candidate_sa_blocked_same_composition",
     QT_TRANSLATE_NOOP("HookbaitSignalAdvantageCard",
                       "Signal Advantage is not shown for Wafter candidate analysis because the composition is "
                       "unchanged from the original Boilie.")},
};

} // namespace

// Title, intro, hint and blocked notice sit directly in the card, while everything belonging to
// the comparison sits in one container. That way a single setVisible call switches the whole
// comparison.
HookbaitSignalAdvantageCard::HookbaitSignalAdvantageCard(QWidget *parent) : HookbaitCardBase(parent)
{
    m_title = addLabel(kHookbaitTitleStyle);
    m_intro = addLabel();
    m_hint = addLabel();
    m_hint->setProperty("role", QStringLiteral("muted"));
    m_blockedNotice = addLabel("padding:8px; border:1px solid palette(mid);");
    m_comparison = new QWidget(this);
    auto *comparison = new QVBoxLayout(m_comparison);
    comparison->setContentsMargins(0, 0, 0, 0);
    comparison->setSpacing(6);
    m_status = addLabel(m_comparison, comparison, "font-weight:600;");
    m_index = addLabel(m_comparison, comparison);
    m_confidence = addLabel(m_comparison, comparison);
    m_groups = addList(m_comparison, comparison, 4);
    m_mechanical = addLabel(m_comparison, comparison, "font-weight:600;");
    m_disclaimers = addList(m_comparison, comparison, 2);
    // The container joins the card's layout last, which places it below the notices. clear() must
    // follow, because the refresh it starts uses every widget created above.
    cardLayout()->addWidget(m_comparison);
    clear();
}

HookbaitSignalAdvantageCard::~HookbaitSignalAdvantageCard() = default;

// m_hasPresentation is set even for a view that is not available, so the code below tests
// view.available as well. Such a view leads to the inactive texts unless it is blocked.
void HookbaitSignalAdvantageCard::setView(const HookbaitSignalAdvantageView &view)
{
    m_view = view;
    m_hasPresentation = true;
    m_blocked = view.blockedCandidate;
    refreshAll();
}

// Takes the same refresh path as setView, which removes the old rows and brings back the intro and
// hint. The card itself is not hidden.
void HookbaitSignalAdvantageCard::clear()
{
    m_view = HookbaitSignalAdvantageView();
    m_hasPresentation = false;
    m_blocked = false;
    refreshAll();
}

// Unlike the release card's lookup, this one has no fallback note: an unlisted key is returned as
// it came, underscores included.
QString HookbaitSignalAdvantageCard::textForKey(const QString &key)
{
    return hookbaitCardKeyText("HookbaitSignalAdvantageCard", kKeys, key).value_or(key);
}

// The sign is decided on the rounded number, not the raw one: 0.06 becomes 0.1 and gets a plus,
// while 0.04 becomes 0.0 and gets none. QString::number ignores the locale, so the comparison with
// "0.0" holds in every language. Negative values get nothing added here.
QString HookbaitSignalAdvantageCard::formatSignedIndex(double index)
{
    const QString text = hookbaitOneDecimal(index);
    // A value that rounds to zero gets no sign, in whatever way the language writes that zero.
    return index > 0.0 && QString::number(index, 'f', 1) != QLatin1String("0.0") ? QLatin1Char('+') + text : text;
}

void HookbaitSignalAdvantageCard::rebuildDetailRows()
{
    // The casts are unchecked and rely on both lists having a box layout, so a change of layout
    // type there must be matched here.
    auto *groups = static_cast<QBoxLayout *>(m_groups->layout());
    auto *disclaimers = static_cast<QBoxLayout *>(m_disclaimers->layout());
    clearCardLayout(groups);
    clearCardLayout(disclaimers);
    // The same condition as for showing the comparison in applyStateVisibility; the two must stay
    // alike, or the container would appear without its rows. Both lists are already empty at this
    // point, so leaving early keeps no old rows.
    if (!m_hasPresentation || m_blocked || !m_view.available)
        return;
    for (const HookbaitSignalComponentRow &row : m_view.components) {
        // The delta comes from the view and is not worked out from the two values beside it.
        // Passing all five texts to one arg() call fills them in a single pass, so a percent sign
        // in one text cannot be taken for a placeholder.
        auto *label = new WrappedLabel(tr("%1 — hookbait %2, feed %3, delta %4 (%5)")
                                     .arg(textForKey(row.groupKey), hookbaitPercent(row.hookbait01),
                                          hookbaitPercent(row.feed01), hookbaitPercent(row.delta),
                                          textForKey(row.statusKey)),
                                 m_groups);
        label->setWordWrap(true);
        addCardRow(groups, label);
    }
    for (const QString &key : m_view.disclaimerKeys)
        addCardRow(disclaimers, makeMutedBulletLabel(m_disclaimers, textForKey(key)));
}

void HookbaitSignalAdvantageCard::refreshTexts()
{
    refreshStateTexts();
    applyStateVisibility();
}

// Title, intro and hint are worded in every state, even while hidden. After that each branch sets
// its own accessible description, so a screen reader hears about the current state only.
void HookbaitSignalAdvantageCard::refreshStateTexts()
{
    const QString title = tr("Biological Signal Advantage");
    m_title->setText(title);
    m_intro->setText(tr("Compare this hookbait’s biological signal profile against a selected feeding Boilie. Select "
                        "a feed below to enable the comparison."));
    m_hint->setText(tr("Feed selector is shown separately. No feed selected yet."));
    setAccessibleName(title);
    // Blocked is tested first and therefore wins over an available view. The notice has a fixed
    // key and needs nothing else from the view.
    if (m_blocked) {
        const QString notice = textForKey(QStringLiteral("candidate_sa_blocked_same_composition"));
        m_blockedNotice->setText(notice);
        setAccessibleDescription(notice);
        return;
    }
    if (m_hasPresentation && m_view.available) {
        const QString status = textForKey(m_view.statusKey);
        const QString index = formatSignedIndex(m_view.index);
        const QString confidence = hookbaitPercent(m_view.confidence01);
        m_status->setText(tr("Status: %1").arg(status));
        m_index->setText(tr("Advantage index: %1").arg(index));
        m_confidence->setText(tr("Confidence: %1").arg(confidence));
        m_mechanical->setText(tr("Mechanical limitation: hookbait mechanical viability constrains interpretation of "
                                 "biological signal advantage."));
        // This line depends on the view and not only on the state, so it is switched here. As a
        // child of the container it still appears only when the comparison does.
        m_mechanical->setVisible(m_view.mechanicalLimited);
        setAccessibleDescription(
            tr("Signal advantage status %1, index %2, confidence %3.").arg(status, index, confidence));
        return;
    }
    setAccessibleDescription(tr("Biological signal advantage comparison is inactive until a feed is selected."));
}

// Exactly one of comparison, blocked and inactive is true. A view that is both available and
// blocked gives comparison false and inactive false, leaving just the notice; a cleared card gives
// inactive alone.
void HookbaitSignalAdvantageCard::applyStateVisibility()
{
    const bool comparison = m_hasPresentation && m_view.available && !m_blocked;
    const bool inactive = !comparison && !m_blocked;
    m_comparison->setVisible(comparison);
    m_blockedNotice->setVisible(m_blocked);
    m_intro->setVisible(inactive);
    m_hint->setVisible(inactive);
}
