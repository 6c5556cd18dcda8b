#pragma once

#include "presentation/hookbait/HookbaitAnalysisPresentation.h"
#include "presentation/hookbait/HookbaitExplanation.h"

#include <QFrame>
#include <QStringList>

class HookbaitBiologicalPerformanceCard;
class HookbaitExplanationSection;
class HookbaitFeedContextSelector;
class HookbaitMechanicalPerformanceCard;
class HookbaitReleaseStructureCard;
class HookbaitSignalAdvantageCard;
class HookbaitTargetProfilesSection;
class HookbaitTimeModelCard;
class QBoxLayout;
class QLabel;

/**
 * Every hook-bait evidence card of one recipe under a banner: both performance
 * cards (stacked below 720 px), "Why this result?", release and structure,
 * target profiles, time-aware behaviour and the feed comparison. It computes
 * nothing: the caller pushes the presentation and the explanations in.
 */
class HookbaitAnalysisV2Section : public QFrame
{
    Q_OBJECT

public:
    /** A new section is empty and hidden, with the feed comparison on. */
    explicit HookbaitAnalysisV2Section(QWidget *parent = nullptr);
    ~HookbaitAnalysisV2Section() override;

    /** Back to the empty presentation: every card cleared, the selector reset and hidden, the section hidden. */
    void clear();
    /** Shows one presentation; the section is visible exactly when the presentation is. */
    void setPresentation(const HookbaitAnalysisPresentation &presentation);
    /** Hands the explanation set to the "Why this result?" section. */
    void setExplanationResult(const HookbaitExplanationSet &set);
    /** Hands the title key ("why_this_result", "why_candidate_behaves") to the explanation section. */
    void setExplanationText(const QString &key);
    /** Hands the translated summary sentences to the explanation section. */
    void setWhyResultSummary(const QStringList &lines);
    /** Offers the feed comparison or not; off clears the signal card and hides the selector. */
    void setSignalAdvantageEnabled(bool enabled);
    /** Through this the caller fills and selects the feed options. */
    HookbaitFeedContextSelector *feedSelector() const { return m_selector; }

    /** The banner text of a key; a key no table lists is returned unchanged. */
    static QString textForKey(const QString &key);

    /** True while the two performance cards are stacked. */
    bool isPerformanceStacked() const;
    HookbaitExplanationSection *explanationSection() const { return m_explanation; }
    HookbaitSignalAdvantageCard *signalAdvantageCard() const { return m_signalCard; }

signals:
    /** The user chose another feed; empty when none is selected. */
    void feedSelectionChanged(const QString &feedSessionId);
    /** The user pressed "Remove comparison". */
    void removeComparisonRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshBanner();
    void refreshPerformanceLayout();

    HookbaitAnalysisPresentation m_presentation;
    bool m_hasPresentation = false;
    bool m_signalAdvantageEnabled = true;

    QLabel *m_title = nullptr;
    QLabel *m_context = nullptr;
    QLabel *m_explain = nullptr;
    QLabel *m_details = nullptr;
    QLabel *m_separateNote = nullptr;
    QWidget *m_performanceRow = nullptr;
    QBoxLayout *m_performanceLayout = nullptr;
    HookbaitMechanicalPerformanceCard *m_mechanical = nullptr;
    HookbaitBiologicalPerformanceCard *m_biological = nullptr;
    HookbaitExplanationSection *m_explanation = nullptr;
    HookbaitReleaseStructureCard *m_releaseStructure = nullptr;
    HookbaitTargetProfilesSection *m_targets = nullptr;
    HookbaitTimeModelCard *m_time = nullptr;
    HookbaitFeedContextSelector *m_selector = nullptr;
    HookbaitSignalAdvantageCard *m_signalCard = nullptr;
    QLabel *m_candidateNote = nullptr;
};
