/*
 * Holds the Balanced and HNV cards and arranges them by the available width. setPresentation()
 * passes each card its bait type and profile and sets the section's visibility. Both it and
 * resizeEvent() then call updateResponsiveLayout(), which replaces the layout inside m_cards only
 * when the width crosses the limit.
 */
#include "ui/insights/HookbaitTargetProfilesSection.h"

#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/HookbaitTargetProfileCard.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HookbaitTargetProfilesSection::HookbaitTargetProfilesSection(QWidget *parent) : QFrame(parent)
{
    applyInsightCardFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    m_title = new WrappedLabel(this);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QLatin1String(kHookbaitTitleStyle));
    layout->addWidget(m_title);
    m_cards = new QWidget(this);
    // Starts horizontal to match the initial true of m_wideLayout; with another start, the first
    // wide update would return early and leave the wrong arrangement.
    auto *cards = new QHBoxLayout(m_cards);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(12);
    m_balanced = new HookbaitTargetProfileCard(m_cards);
    m_hnv = new HookbaitTargetProfileCard(m_cards);
    cards->addWidget(m_balanced, 1);
    cards->addWidget(m_hnv, 1);
    layout->addWidget(m_cards);
    retranslate();
    hide();
}

HookbaitTargetProfilesSection::~HookbaitTargetProfilesSection() = default;

void HookbaitTargetProfilesSection::setPresentation(const HookbaitTargetPresentation &presentation)
{
    m_presentation = presentation;
    m_hasPresentation = true;
    // Bait type comes before the profile, so an empty card stores it and builds its bands just
    // once.
    m_balanced->setBaitType(presentation.baitType);
    m_hnv->setBaitType(presentation.baitType);
    m_balanced->setProfile(presentation.balanced);
    m_hnv->setProfile(presentation.hnv);
    setVisible(presentation.visible);
    retranslate();
    updateResponsiveLayout();
}

void HookbaitTargetProfilesSection::clear()
{
    m_hasPresentation = false;
    m_presentation = HookbaitTargetPresentation();
    m_balanced->clear();
    m_hnv->clear();
    hide();
    retranslate();
}

void HookbaitTargetProfilesSection::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateResponsiveLayout();
}

void HookbaitTargetProfilesSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void HookbaitTargetProfilesSection::retranslate()
{
    const QString title = tr("Hookbait Target Profiles");
    m_title->setText(title);
    setAccessibleName(title);
    setAccessibleDescription(tr("Balanced and HNV analytical target profiles for the current hookbait."));
}

void HookbaitTargetProfilesSection::updateResponsiveLayout()
{
    const bool wide = width() >= 720;
    // At 720 px the cards sit side by side, at 719 px they stack. Returning when nothing changed
    // avoids a new layout on every resize event.
    if (wide == m_wideLayout)
        return;
    QLayout *old = m_cards->layout();
    old->removeWidget(m_balanced);
    old->removeWidget(m_hnv);
    // A widget holds one layout at a time, so the old one must be gone before the next is
    // installed. The cards survive because m_cards is their parent, not the layout.
    delete old;
    QBoxLayout *layout = wide ? static_cast<QBoxLayout *>(new QHBoxLayout(m_cards))
                              : static_cast<QBoxLayout *>(new QVBoxLayout(m_cards));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Equal stretch gives both cards the same share of the width; stacked, they get no stretch and
    // follow their own heights.
    layout->addWidget(m_balanced, wide ? 1 : 0);
    layout->addWidget(m_hnv, wide ? 1 : 0);
    m_wideLayout = wide;
}
