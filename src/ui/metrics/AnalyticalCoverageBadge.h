#pragma once

#include <QFrame>

class QLabel;
struct EvidencePresentation;

/**
 * The coverage of one nutrient value next to it: a frame holding one
 * selectable, word-wrapped label. Visible and empty when new; it keeps no text
 * of its own, so its owner fills it again after a language change.
 */
class AnalyticalCoverageBadge : public QFrame
{
    Q_OBJECT

public:
    explicit AnalyticalCoverageBadge(QWidget *parent = nullptr);

    /**
     * Shows the headline and value of `presentation`; its detail and notes
     * become the tooltip and its accessible text the accessible name.
     */
    void setPresentation(const EvidencePresentation &presentation);

private:
    QLabel *m_label = nullptr;
};
