/*
 * Renders one stored presentation as a banner and a column of evidence cards. The constructor
 * builds the widgets once and leaves the section hidden; setPresentation() keeps a copy, then
 * fills or clears the cards by the flags in it, and clear() empties them again. The explanation
 * section is fed separately through three forwarding setters, so a new presentation leaves its
 * content alone. A language change replays the stored copy, which is why m_presentation and
 * m_hasPresentation have to change together. Choices made in the feed selector leave through this
 * section's own signals.
 */
#include "ui/insights/HookbaitAnalysisV2Section.h"

#include "ui/insights/HookbaitBiologicalPerformanceCard.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/HookbaitExplanationSection.h"
#include "ui/insights/HookbaitFeedContextSelector.h"
#include "ui/insights/HookbaitMechanicalPerformanceCard.h"
#include "ui/insights/HookbaitReleaseStructureCard.h"
#include "ui/insights/HookbaitSignalAdvantageCard.h"
#include "ui/insights/HookbaitTargetProfilesSection.h"
#include "ui/insights/HookbaitTimeModelCard.h"
#include "ui/common/WrappedLabel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace {

// Below this width the two performance cards no longer fit side by side.
constexpr int kSideBySideWidth = 720;

// QT_TRANSLATE_NOOP only marks a text for the translation tools and yields the plain literal, so
// the table can be constexpr; textForKey() translates at lookup time and follows the current
// language. The context must stay equal to the class name, because tr() searches there and
// otherwise falls back to the English text.
constexpr const char *kKeys[][2] = {
    {"banner_title_hookbait_analysis", QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Hookbait Analysis")},
    {"banner_title_wafter_candidate", QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Wafter Candidate Analysis")},
    {"banner_context_native_wafter", QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Context: Native Wafter")},
    {"banner_context_native_popup", QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Context: Native Popup")},
    {"banner_context_boilie_candidate",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Context: Boilie analyzed as Wafter candidate")},
    {"banner_explain_native_wafter",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section",
                       "Evaluates Wafter mechanical and biological behavior for this recipe.")},
    {"banner_explain_native_popup",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Evaluates Popup mechanical and biological behavior. Lift and "
                                                    "stability are part of mechanical viability.")},
    {"banner_explain_boilie_candidate",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Temporary analytical view of this Boilie as a Wafter "
                                                    "candidate. The original recipe is unchanged.")},
    {"banner_detail_original_remains_boilie",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Original recipe remains a Boilie.")},
    {"banner_detail_rq_unchanged",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Original Boilie Recipe Quality remains unchanged.")},
    {"banner_detail_no_convert_duplicate",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "No recipe was converted or duplicated.")},
    {"explain_separate_dimensions",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section", "Mechanical and Biological Performance are separate analytical "
                                                    "dimensions. They are not combined into one score.")},
    {"candidate_sa_blocked_same_composition",
     QT_TRANSLATE_NOOP("HookbaitAnalysisV2Section",
                       "Signal Advantage is not shown for the same-composition candidate. A distinct hookbait and "
                       "feeding-bait formulation is required for a meaningful comparison.")},
};

// The parent owns the label and the layout only places it, so the order of calls is the order on
// screen. A null style leaves the default look.
QLabel *addWrappedLabel(QWidget *parent, QBoxLayout *layout, const char *style = nullptr)
{
    auto *label = new WrappedLabel(parent);
    label->setWordWrap(true);
    if (style)
        label->setStyleSheet(QLatin1String(style));
    layout->addWidget(label);
    return label;
}

} // namespace

HookbaitAnalysisV2Section::HookbaitAnalysisV2Section(QWidget *parent) : QFrame(parent)
{
    applyInsightCardFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    m_title = addWrappedLabel(this, layout, kHookbaitTitleStyle);
    m_context = addWrappedLabel(this, layout);
    m_explain = addWrappedLabel(this, layout);
    m_details = addWrappedLabel(this, layout);
    m_separateNote = addWrappedLabel(this, layout, "opacity:0.95;");

    m_performanceRow = new QWidget(this);
    // A plain QBoxLayout, because refreshPerformanceLayout() switches its direction at run time.
    // The stretch of 1 on both cards gives them equal shares of the row.
    m_performanceLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_performanceRow);
    m_performanceLayout->setContentsMargins(0, 0, 0, 0);
    m_performanceLayout->setSpacing(12);
    m_mechanical = new HookbaitMechanicalPerformanceCard(m_performanceRow);
    m_biological = new HookbaitBiologicalPerformanceCard(m_performanceRow);
    m_performanceLayout->addWidget(m_mechanical, 1);
    m_performanceLayout->addWidget(m_biological, 1);
    layout->addWidget(m_performanceRow);

    m_explanation = new HookbaitExplanationSection(this);
    m_explanation->setObjectName(QStringLiteral("hookbaitExplanationSection"));
    layout->addWidget(m_explanation);
    m_releaseStructure = new HookbaitReleaseStructureCard(this);
    layout->addWidget(m_releaseStructure);
    m_targets = new HookbaitTargetProfilesSection(this);
    layout->addWidget(m_targets);
    m_time = new HookbaitTimeModelCard(this);
    layout->addWidget(m_time);
    m_selector = new HookbaitFeedContextSelector(this);
    layout->addWidget(m_selector);
    m_signalCard = new HookbaitSignalAdvantageCard(this);
    layout->addWidget(m_signalCard);
    m_candidateNote = addWrappedLabel(this, layout);
    m_candidateNote->hide();

    connect(m_selector, &HookbaitFeedContextSelector::feedSelectionChanged, this,
            &HookbaitAnalysisV2Section::feedSelectionChanged);
    connect(m_selector, &HookbaitFeedContextSelector::removeComparisonRequested, this,
            &HookbaitAnalysisV2Section::removeComparisonRequested);
    setAccessibleName(tr("Hookbait Analysis"));
    hide();
}

// The widgets are descendants of this section and Qt deletes them with it, so the raw pointers
// need no cleanup.
HookbaitAnalysisV2Section::~HookbaitAnalysisV2Section() = default;

QString HookbaitAnalysisV2Section::textForKey(const QString &key)
{
    // Exact, case-sensitive match. "banner_context_native_popup" gives "Context: Native Popup"; an
    // unlisted "abc" comes back as "abc", so an unknown key shows up on screen instead of leaving
    // a blank.
    for (const auto &row : kKeys) {
        if (key == QLatin1String(row[0]))
            return tr(row[1]);
    }
    return key;
}

void HookbaitAnalysisV2Section::setPresentation(const HookbaitAnalysisPresentation &presentation)
{
    // The copy and the flag come first because refreshBanner() reads the member and returns early
    // while the flag is false. During a language change the argument is m_presentation itself.
    m_presentation = presentation;
    m_hasPresentation = true;
    refreshBanner();

    const HookbaitAnalysisPresentation &p = m_presentation;
    // Each card below is either filled or cleared, so no figures of the previous recipe remain
    // next to the new ones. The target profiles go by `visible`, the others by `available`.
    if (p.mechanical.available)
        m_mechanical->setView(p.mechanical);
    else
        m_mechanical->clear();
    if (p.biological.available)
        m_biological->setView(p.biological);
    else
        m_biological->clear();
    if (p.releaseStructure.available)
        m_releaseStructure->setView(p.releaseStructure);
    else
        m_releaseStructure->clear();
    if (p.targets.visible)
        m_targets->setPresentation(p.targets);
    else
        m_targets->clear();
    if (p.time.available)
        m_time->setView(p.time);
    else
        m_time->clear();

    const bool candidate = p.context == HookbaitPresentationContext::BoilieWafterCandidate;
    // Three outcomes: a native hook bait with the comparison on gets the selector, plus the signal
    // card if a result is available; a native one with it off gets neither selector nor note; a
    // candidate gets the note instead of the selector, whatever the switch says.
    if (m_signalAdvantageEnabled && !candidate) {
        m_selector->setSelectorVisible(true);
        if (p.signalAdvantage.available) {
            m_signalCard->setView(p.signalAdvantage);
            m_signalCard->show();
        } else {
            m_signalCard->clear();
            m_signalCard->hide();
        }
        m_candidateNote->hide();
    } else {
        m_selector->setSelectorVisible(false);
        // The card keeps its visibility: inside the candidate it stays in its inactive state.
        m_signalCard->clear();
        if (candidate) {
            const QString note = textForKey(p.candidateSignalBlockedKey);
            m_candidateNote->setText(note);
            m_candidateNote->setAccessibleName(note);
            m_candidateNote->show();
        } else {
            m_candidateNote->hide();
        }
    }

    setVisible(p.visible);
    setAccessibleDescription(textForKey(p.bannerExplainKey));
    refreshPerformanceLayout();
}

void HookbaitAnalysisV2Section::clear()
{
    // With the flag down, a later language change does not bring the old recipe back.
    // m_signalAdvantageEnabled is kept, so the caller's choice also holds for the next
    // presentation.
    m_hasPresentation = false;
    m_presentation = HookbaitAnalysisPresentation();
    m_mechanical->clear();
    m_biological->clear();
    m_releaseStructure->clear();
    m_time->clear();
    m_targets->clear();
    m_explanation->clear();
    m_signalCard->clear();
    m_selector->resetSelection();
    m_selector->setSelectorVisible(false);
    m_candidateNote->clear();
    m_candidateNote->hide();
    hide();
}

void HookbaitAnalysisV2Section::setExplanationResult(const HookbaitExplanationSet &set)
{
    m_explanation->setExplanationResult(set);
}

void HookbaitAnalysisV2Section::setExplanationText(const QString &key)
{
    m_explanation->setExplanationText(key);
}

void HookbaitAnalysisV2Section::setWhyResultSummary(const QStringList &lines)
{
    m_explanation->setWhyResultSummary(lines);
}

void HookbaitAnalysisV2Section::setSignalAdvantageEnabled(bool enabled)
{
    m_signalAdvantageEnabled = enabled;
    // Without a visible presentation the selector stays hidden even when enabled; the stored flag
    // is applied again by the next setPresentation().
    m_selector->setSelectorVisible(enabled && m_hasPresentation && m_presentation.visible);
    if (!enabled)
        m_signalCard->clear();
}

bool HookbaitAnalysisV2Section::isPerformanceStacked() const
{
    return m_performanceLayout->direction() == QBoxLayout::TopToBottom;
}

void HookbaitAnalysisV2Section::refreshBanner()
{
    if (!m_hasPresentation)
        return;
    m_title->setText(textForKey(m_presentation.bannerTitleKey));
    m_context->setText(textForKey(m_presentation.bannerContextKey));
    m_explain->setText(textForKey(m_presentation.bannerExplainKey));
    // One line per key: two keys give two lines in a single label. Without keys the label is
    // hidden, so the column leaves no gap for it.
    QStringList details;
    for (const QString &key : std::as_const(m_presentation.bannerDetailKeys))
        details << textForKey(key);
    m_details->setText(details.join(QLatin1Char('\n')));
    m_details->setVisible(!m_presentation.bannerDetailKeys.isEmpty());
    m_separateNote->setText(textForKey(m_presentation.separateDimensionsKey));
    setAccessibleName(m_title->text());
}

void HookbaitAnalysisV2Section::refreshPerformanceLayout()
{
    if (!m_performanceLayout || !m_mechanical || !m_biological)
        return;
    // Strict comparison on the width of the whole section, margins included: 719 stacks the cards,
    // 720 puts them side by side.
    m_performanceLayout->setDirection(width() < kSideBySideWidth ? QBoxLayout::TopToBottom
                                                                 : QBoxLayout::LeftToRight);
}

void HookbaitAnalysisV2Section::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    refreshPerformanceLayout();
}

void HookbaitAnalysisV2Section::changeEvent(QEvent *event)
{
    // The stored banner fields are keys, not translated texts, so sending the presentation through
    // again looks them up in the new language. Without one there is nothing to redo; the event
    // reaches the base class in both cases.
    if (event->type() == QEvent::LanguageChange && m_hasPresentation)
        setPresentation(m_presentation);
    QFrame::changeEvent(event);
}
