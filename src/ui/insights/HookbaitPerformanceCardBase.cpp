/*
 * Builds and fills the performance score card shared by its derived classes, which supply the
 * wording through text() and keyText(). A derived constructor calls initialise() once to create
 * the labels and lists; after that setView() stores a view and clear() goes back to the empty
 * state. The rows of variable number are made anew by rebuildDetailRows, while refreshTexts sets
 * the fixed labels and the accessible texts. Both go by m_hasPresentation, so it has to be set
 * before either runs.
 */
#include "ui/insights/HookbaitPerformanceCardBase.h"

#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/common/WrappedLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Both cards show these alike, so they are translated once.
struct PerformanceText
{
    // Gives the struct a tr() with this context. It has to match the context in kSharedKeys, so
    // that all shared texts are found in one place.
    Q_DECLARE_TR_FUNCTIONS(HookbaitPerformanceCard)
};

constexpr const char *kSharedKeys[][2] = {
    {"availability_available", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Available")},
    {"availability_confidence_limited", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Confidence limited")},
    {"availability_insufficient_evidence", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Insufficient evidence")},
    {"availability_not_applicable", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Not applicable")},
    {"adj_viability_gate", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Viability gate")},
    {"adj_global_cap", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Global cap")},
    {"adj_confidence_cap", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Confidence cap")},
    {"adj_availability_suppression", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Availability suppression")},
    {"adj_unknown", QT_TRANSLATE_NOOP("HookbaitPerformanceCard", "Adjustment")},
};

} // namespace

std::optional<QString> hookbaitPerformanceSharedKeyText(const QString &key)
{
    return hookbaitCardKeyText("HookbaitPerformanceCard", kSharedKeys, key);
}

// addDeduplicatedBullets recognises an unknown key by comparing with this text. A keyText() that
// worded the case differently would have its note shown as an ordinary bullet.
QString hookbaitPerformanceUnavailableText()
{
    return PerformanceText::tr("Evidence note unavailable");
}

// Only stores the flag. The widgets wait for initialise(), since filling them needs the virtual
// functions of the derived class.
HookbaitPerformanceCardBase::HookbaitPerformanceCardBase(bool biological, QWidget *parent)
    : HookbaitCardBase(parent), m_biological(biological)
{
}

HookbaitPerformanceCardBase::~HookbaitPerformanceCardBase() = default;

void HookbaitPerformanceCardBase::initialise()
{
    m_title = addLabel(kHookbaitTitleStyle);
    m_score = addLabel("font-weight:600;");
    m_availability = addLabel();
    m_confidence = addLabel();
    m_context = addLabel();
    m_scope = addLabel("font-style:italic;");
    m_groups = addList(4);
    m_preAdjustment = addLabel();
    m_adjustments = addList(2);
    m_finalScore = addLabel("font-weight:600;");
    m_strengthsHeader = addLabel();
    m_strengths = addList(2);
    m_limitingHeader = addLabel();
    m_limiting = addList(2);
    m_disclaimers = addList(2);
    // Side by side the row gives both cards one height; the shorter keeps its rows together at the top.
    cardLayout()->addStretch(1);
    // Needs every label and list above, so it stays the last step.
    clear();
}

void HookbaitPerformanceCardBase::setView(const HookbaitPerformanceView &view)
{
    m_view = view;
    // Set before refreshAll(), because the texts and rows depend on it. A view that is not
    // available is stored too, but the card is hidden and treated as empty.
    m_hasPresentation = view.available;
    setVisible(view.available);
    refreshAll();
}

void HookbaitPerformanceCardBase::clear()
{
    // Lowered before refreshTexts(), which then writes the default title and the empty description
    // instead of reading keys from the blank view.
    m_hasPresentation = false;
    m_view = HookbaitPerformanceView();
    for (QWidget *list : {m_groups, m_adjustments, m_strengths, m_limiting, m_disclaimers})
        clearCardLayout(listLayout(list));
    hide();
    refreshTexts();
}

void HookbaitPerformanceCardBase::rebuildDetailRows()
{
    // Clearing comes before the check, so that a view that is not available leaves no rows of the
    // former one behind.
    for (QWidget *list : {m_groups, m_adjustments, m_strengths, m_limiting, m_disclaimers})
        clearCardLayout(listLayout(list));
    if (!m_hasPresentation)
        return;

    for (const HookbaitPerformanceGroupRow &group : m_view.groups) {
        // The four values go into one arg() call, which replaces all markers in a single pass.
        // With chained calls a "%" and digit inside an inserted text could be taken for a marker.
        QString line = PerformanceText::tr("%1: %2  (weight %3, contribution %4 pts)")
                           .arg(keyText(group.labelKey), hookbaitPercent(group.score01), hookbaitPercent(group.weight),
                                hookbaitOneDecimal(group.contributionPoints));
        // The note joins the same label, so it wraps together with its group's line.
        if (group.localCapApplied)
            line += QLatin1Char(' ') + PerformanceText::tr("Local cap applied (%1).").arg(hookbaitPercent(group.localCapFactor));
        auto *label = new WrappedLabel(line, m_groups);
        label->setWordWrap(true);
        addCardRow(listLayout(m_groups), label);
    }
    // Change, before and after are shown as the view gives them; nothing is calculated here. The
    // kind "adj_global_cap" with -8, 78 and 70 fills the pattern as "Global cap", -8, 78 and 70,
    // each number passed through hookbaitOneDecimal.
    for (const HookbaitPerformanceAdjustmentRow &adjustment : m_view.adjustments) {
        auto *label = new WrappedLabel(PerformanceText::tr("%1: %2 pts (%3 → %4)")
                                     .arg(keyText(adjustment.kindKey), hookbaitOneDecimal(adjustment.deltaPoints),
                                          hookbaitOneDecimal(adjustment.scoreBefore),
                                          hookbaitOneDecimal(adjustment.scoreAfter)),
                                 m_adjustments);
        label->setWordWrap(true);
        if (!adjustment.reasonKey.isEmpty())
            label->setToolTip(keyText(adjustment.reasonKey));
        addCardRow(listLayout(m_adjustments), label);
    }
    // The biological card merges repeated texts, and only its limiting list mentions unknown keys:
    // on the strengths side they are left out. The other card shows one bullet for each key, in
    // the view's order.
    if (m_biological) {
        addDeduplicatedBullets(listLayout(m_strengths), m_strengths, m_view.strengthKeys, false);
        addDeduplicatedBullets(listLayout(m_limiting), m_limiting, m_view.limitingFactorKeys, true);
    } else {
        for (const QString &key : m_view.strengthKeys)
            addCardRow(listLayout(m_strengths), makeBulletLabel(m_strengths, keyText(key)));
        for (const QString &key : m_view.limitingFactorKeys)
            addCardRow(listLayout(m_limiting), makeBulletLabel(m_limiting, keyText(key)));
    }
    for (const QString &key : m_view.disclaimerKeys)
        addCardRow(listLayout(m_disclaimers), makeMutedBulletLabel(m_disclaimers, keyText(key)));
}

void HookbaitPerformanceCardBase::addDeduplicatedBullets(QVBoxLayout *layout, QWidget *parent, const QStringList &keys,
                                                         bool gatherUnknown)
{
    const QString unavailable = hookbaitPerformanceUnavailableText();
    QStringList shown;
    bool unknownMet = false;
    for (const QString &key : keys) {
        const QString keyTextValue = keyText(key);
        if (keyTextValue.isEmpty())
            continue;
        if (keyTextValue == unavailable) {
            // One closing note for every unknown token instead of one per token.
            unknownMet = true;
            continue;
        }
        bool duplicate = false;
        // A text is dropped when a row already shown contains it, so the order of the keys
        // matters: after "Strong retention evidence" the text "retention evidence" is skipped, but
        // in the opposite order both stay. The comparison is case-sensitive.
        for (const QString &existing : shown)
            duplicate = duplicate || existing.contains(keyTextValue);
        if (duplicate)
            continue;
        shown << keyTextValue;
        addCardRow(layout, makeBulletLabel(parent, keyTextValue));
    }
    // Placed after the loop, so the note closes the list and appears once however many unknown
    // keys there were. It is left out when a shown sentence already contains it.
    if (gatherUnknown && unknownMet) {
        bool already = false;
        for (const QString &existing : shown)
            already = already || existing.contains(unavailable);
        if (!already)
            addCardRow(layout, makeBulletLabel(parent, unavailable));
    }
}

void HookbaitPerformanceCardBase::refreshTexts()
{
    const QString title = m_hasPresentation ? keyText(m_view.titleKey) : text(Text::DefaultTitle);
    m_title->setText(title);
    setAccessibleName(title);
    m_scope->setText(text(Text::ScopeNote));
    // Labels that depend on the view are emptied, so that no old score remains readable. Title and
    // scope note are set in both states.
    if (!m_hasPresentation) {
        for (QLabel *label : {m_score, m_availability, m_confidence, m_context, m_preAdjustment, m_finalScore,
                              m_strengthsHeader, m_limitingHeader})
            label->clear();
        setAccessibleDescription(text(Text::AccessibleEmpty));
        return;
    }
    const QString score = hookbaitOneDecimal(m_view.score100);
    const QString availability = keyText(m_view.availabilityKey);
    const QString confidence = hookbaitPercent(m_view.confidence01);
    m_score->setText(PerformanceText::tr("Score: %1").arg(score));
    m_availability->setText(PerformanceText::tr("Availability: %1").arg(availability));
    m_confidence->setText(PerformanceText::tr("Confidence: %1").arg(confidence));
    m_context->setText(keyText(m_view.contextKey));
    m_preAdjustment->setText(PerformanceText::tr("Pre-adjustment score: %1").arg(hookbaitOneDecimal(m_view.preAdjustmentScore100)));
    // Shows the same value as the score at the top; the score before adjustments has its own label
    // and its own field in the view.
    m_finalScore->setText(PerformanceText::tr("Final score: %1").arg(score));
    m_strengthsHeader->setText(PerformanceText::tr("Strengths"));
    m_limitingHeader->setText(PerformanceText::tr("Limiting factors"));
    const bool strengths = !m_view.strengthKeys.isEmpty();
    const bool limiting = !m_view.limitingFactorKeys.isEmpty();
    m_strengthsHeader->setVisible(strengths);
    m_strengths->setVisible(strengths);
    m_limitingHeader->setVisible(limiting);
    m_limiting->setVisible(limiting);
    m_adjustments->setVisible(!m_view.adjustments.isEmpty());
    m_groups->setVisible(true);
    m_preAdjustment->setVisible(true);
    m_disclaimers->setVisible(true);
    // The derived class's sentence must hold the markers %1 to %3 for score, availability and
    // confidence. The texts are the ones already put in the labels, so a screen reader gets the
    // same values as the eye.
    setAccessibleDescription(text(Text::AccessibleDescription).arg(score, availability, confidence));
}
