#pragma once

#include "presentation/hookbait/HookbaitExplanation.h"

#include <QFrame>
#include <QStringList>

class QLabel;
class QVBoxLayout;

/**
 * "Why this result?": a summary card with a title and bullet sentences,
 * followed by one explanation card per item that has something to show. The
 * section keeps the set it was given and rebuilds every card from it.
 */
class HookbaitExplanationSection : public QFrame
{
    Q_OBJECT

public:
    /** A new section is empty and hidden. */
    explicit HookbaitExplanationSection(QWidget *parent = nullptr);
    ~HookbaitExplanationSection() override;

    /** Forgets set and summary, deletes every card and hides. The title key is kept. */
    void clear();
    /**
     * Stores the set; shows and rebuilds when it is applicable with items or a
     * summary is held, else clears.
     */
    void setExplanationResult(const HookbaitExplanationSet &set);
    /** Stores the already translated summary sentences; rebuilds when there is anything to show. */
    void setWhyResultSummary(const QStringList &lines);
    /** "why_candidate_behaves" selects the candidate title, anything else "Why this result?". */
    void setExplanationText(const QString &key);

    /** The set last given; the default set after `clear`. */
    const HookbaitExplanationSet &explanationResult() const { return m_set; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void rebuildObservations(bool emptyState);

    HookbaitExplanationSet m_set;
    QStringList m_summaryLines;
    bool m_hasContent = false;
    QString m_explanationText;

    QFrame *m_summaryCard = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_observations = nullptr;
    QVBoxLayout *m_observationsLayout = nullptr;
    QVBoxLayout *m_cardsLayout = nullptr;
};
