#pragma once

#include "presentation/hookbait/HookbaitTargetPresentation.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;

/**
 * One hook-bait target profile (Balanced or HNV): title, intent, readiness, a
 * mandatory-gate summary, one band widget per target metric, a suitability
 * sentence and a footnote.
 */
class HookbaitTargetProfileCard : public QFrame
{
    Q_OBJECT

public:
    /** An empty card. */
    explicit HookbaitTargetProfileCard(QWidget *parent = nullptr);
    ~HookbaitTargetProfileCard() override;

    /** Copies the profile and recreates its band widgets. */
    void setProfile(const HookbaitTargetProfilePresentation &profile);
    /** The bait type the band indicators are drawn for; recreates the bands of a held profile. */
    void setBaitType(int baitType);
    /** Back to no profile; deletes the band widgets. */
    void clear();

    /** "HNV" or "Balanced"; empty without a profile. */
    QString profileTitle() const;
    /** The mandatory-gate summary line. */
    QString gateSummaryText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuildBands();
    void retranslate();
    QString readinessText() const;

    HookbaitTargetProfilePresentation m_profile;
    bool m_hasProfile = false;
    int m_baitType = 0;

    QLabel *m_title = nullptr;
    QLabel *m_intent = nullptr;
    QLabel *m_readiness = nullptr;
    QLabel *m_gates = nullptr;
    QWidget *m_bands = nullptr;
    QLabel *m_suitability = nullptr;
    QLabel *m_footnote = nullptr;
};
