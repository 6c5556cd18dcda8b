#pragma once

#include "presentation/hookbait/HookbaitTargetPresentation.h"

#include <QFrame>

class HookbaitTargetProfileCard;
class QLabel;

/** The "Hookbait Target Profiles" frame: the Balanced and HNV cards side by side, stacked below 720 px. */
class HookbaitTargetProfilesSection : public QFrame
{
    Q_OBJECT

public:
    /** A hidden, empty section. */
    explicit HookbaitTargetProfilesSection(QWidget *parent = nullptr);
    ~HookbaitTargetProfilesSection() override;

    /** Fills both cards; the section is shown exactly when the presentation is visible. */
    void setPresentation(const HookbaitTargetPresentation &presentation);
    /** Empties both cards and hides the section. */
    void clear();

    /** True while the cards sit side by side. */
    bool isWideLayout() const { return m_wideLayout; }
    HookbaitTargetProfileCard *balancedCard() const { return m_balanced; }
    HookbaitTargetProfileCard *hnvCard() const { return m_hnv; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateResponsiveLayout();

    HookbaitTargetPresentation m_presentation;
    bool m_hasPresentation = false;
    bool m_wideLayout = true;
    QLabel *m_title = nullptr;
    QWidget *m_cards = nullptr;
    HookbaitTargetProfileCard *m_balanced = nullptr;
    HookbaitTargetProfileCard *m_hnv = nullptr;
};
