#pragma once

#include <QFrame>

class QLabel;
struct EvidencePresentation;

/**
 * The evidence behind one recommendation: a frame holding one selectable,
 * word-wrapped label. Hidden and empty when new; it keeps no text of its own,
 * so its owner fills it again after a language change.
 */
class DecisionEvidenceBadge : public QFrame
{
    Q_OBJECT

public:
    explicit DecisionEvidenceBadge(QWidget *parent = nullptr);

    /**
     * Shows the headline and eligibility of `presentation`, with its detail and
     * notes as the tooltip, and shows the badge; a presentation without a
     * headline clears and hides it.
     */
    void setPresentation(const EvidencePresentation &presentation);

private:
    QLabel *m_label = nullptr;
};
