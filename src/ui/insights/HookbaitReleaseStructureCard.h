#pragma once

#include "presentation/hookbait/HookbaitAnalysisPresentation.h"

#include "ui/insights/HookbaitCardBase.h"

class QLabel;

/**
 * The hook bait's release and structure evidence: five metrics, each with its
 * value, its absolute level on the generic 0–100 scale and, where a Balanced
 * or HNV target profile applies, its target fit; then strengths, issues and
 * limitations. Computes nothing but texts.
 */
class HookbaitReleaseStructureCard : public HookbaitCardBase
{
    Q_OBJECT

public:
    /** A new card is hidden and empty. */
    explicit HookbaitReleaseStructureCard(QWidget *parent = nullptr);
    ~HookbaitReleaseStructureCard() override;

    /** Copies the view, shows the card exactly when it is available and rebuilds rows and texts. */
    void setView(const HookbaitReleaseStructureView &view);
    /** Forgets the view, empties every list and hides the card. */
    void clear();

    /** A listed key's text; an unlisted token "Evidence note unavailable"; known model sentences translated. */
    static QString textForKey(const QString &key);
    /** The absolute level band legend; its limits follow the release evidence levels. */
    static QString bandLegend();

private:
    void rebuildDetailRows() override;
    void refreshTexts() override;
    QString levelFitLine(const HookbaitReleaseMetricRow &row) const;
    static QString targetStatusText(const QString &statusKey);

    bool m_hasPresentation = false;
    HookbaitReleaseStructureView m_view;

    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QWidget *m_metrics = nullptr;
    QLabel *m_strengthsHeader = nullptr;
    QWidget *m_strengths = nullptr;
    QLabel *m_issuesHeader = nullptr;
    QWidget *m_issues = nullptr;
    QLabel *m_limitationsHeader = nullptr;
    QWidget *m_limitations = nullptr;
};
