#include "ui/insights/BoilieToWafterAdvisorSection.h"

#include "core/DisplayNumber.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/WafterDevelopmentPathCard.h"
#include "ui/common/WrappedLabel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace {

// Below this width the two path cards are stacked.
constexpr int kSideBySideWidth = 720;

} // namespace

BoilieToWafterAdvisorSection::BoilieToWafterAdvisorSection(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("boilieToWafterAdvisorSection"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(6);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_title = new QLabel(this);
    m_title->setStyleSheet(QLatin1String(kHookbaitTitleStyle));
    layout->addWidget(m_title);
    m_availability = new WrappedLabel(this);
    m_availability->setWordWrap(true);
    layout->addWidget(m_availability);
    m_blockers = new WrappedLabel(this);
    m_blockers->setWordWrap(true);
    layout->addWidget(m_blockers);
    m_cards = new QWidget(this);
    auto *cards = new QHBoxLayout(m_cards);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(12);
    m_balanced = new WafterDevelopmentPathCard(0, m_cards);
    m_hnv = new WafterDevelopmentPathCard(1, m_cards);
    cards->addWidget(m_balanced, 1);
    cards->addWidget(m_hnv, 1);
    layout->addWidget(m_cards);
    m_footnote = new WrappedLabel(this);
    m_footnote->setWordWrap(true);
    applyMutedNoteStyle(m_footnote);
    layout->addWidget(m_footnote);
    retranslate();
    clear();
}

BoilieToWafterAdvisorSection::~BoilieToWafterAdvisorSection() = default;

void BoilieToWafterAdvisorSection::setAdvice(const BoilieToWafterAdvice &advice)
{
    if (!advice.applicable || advice.availability == int(HookbaitAvailability::NotApplicable)) {
        clear();
        return;
    }
    m_advice = advice;
    m_hasAdvice = true;
    setCardPresent(this, true);
    retranslate();
    m_balanced->setPath(m_advice.balancedPath);
    m_hnv->setPath(m_advice.hnvPath);
    updateResponsiveLayout();
}

void BoilieToWafterAdvisorSection::clear()
{
    m_advice = BoilieToWafterAdvice();
    m_hasAdvice = false;
    setCardPresent(this, false);
    m_balanced->clear();
    m_hnv->clear();
    m_availability->clear();
    m_blockers->clear();
}

bool BoilieToWafterAdvisorSection::isWideLayout() const
{
    return qobject_cast<QHBoxLayout *>(m_cards->layout()) != nullptr;
}

void BoilieToWafterAdvisorSection::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateResponsiveLayout();
}

void BoilieToWafterAdvisorSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_hasAdvice) {
            m_balanced->setPath(m_advice.balancedPath);
            m_hnv->setPath(m_advice.hnvPath);
        }
    }
    QFrame::changeEvent(event);
}

void BoilieToWafterAdvisorSection::retranslate()
{
    m_title->setText(tr("Wafter Development Advisor"));
    m_footnote->setText(tr("Analytical preview only. No recipe changes were applied. Processing, drying and density "
                           "affect real Wafter behavior."));
    setAccessibleName(tr("Wafter Development Advisor"));
    setAccessibleDescription(tr("Read-only Balanced and HNV development recommendations for the opted-in Boilie "
                                "Wafter candidate analysis."));
    if (!m_hasAdvice)
        return;
    QString availability;
    switch (m_advice.availability) {
    case 0:
        availability = tr("Available");
        break;
    case 1:
        availability = tr("Confidence limited");
        break;
    case 2:
        availability = tr("Insufficient evidence");
        break;
    case 3:
        availability = tr("Not applicable");
        break;
    default:
        break;
    }
    m_availability->setText(tr("Availability: %1 · Confidence: %2%")
                                .arg(availability, displayNumber(m_advice.confidence01 * 100.0, 0)));
    QStringList blockers;
    for (const QString &key : std::as_const(m_advice.limitations)) {
        blockers << (key == QLatin1String("blocker_mechanical_viability")
                         ? tr("Critical blocker: mechanical viability must be improved first.")
                         : tr("Additional analytical limitation"));
    }
    m_blockers->setText(blockers.join(QLatin1Char('\n')));
    m_blockers->setVisible(!blockers.isEmpty());
}

void BoilieToWafterAdvisorSection::updateResponsiveLayout()
{
    // Width 0 comes before the first layout pass and counts as wide.
    const bool wide = width() == 0 || width() >= kSideBySideWidth;
    if (wide == isWideLayout())
        return;
    QLayout *old = m_cards->layout();
    old->removeWidget(m_balanced);
    old->removeWidget(m_hnv);
    delete old;
    QBoxLayout *layout = wide ? static_cast<QBoxLayout *>(new QHBoxLayout(m_cards))
                              : static_cast<QBoxLayout *>(new QVBoxLayout(m_cards));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_balanced, wide ? 1 : 0);
    layout->addWidget(m_hnv, wide ? 1 : 0);
}
