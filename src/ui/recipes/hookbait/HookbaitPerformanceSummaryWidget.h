#pragma once

#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "ui/recipes/hookbait/HookbaitCardParts.h"

#include <QWidget>

class MetricStatusIndicator;
class QLabel;

/**
 * The recipe editor's card summarising how a pop-up or wafter is predicted to
 * behave: type, lift or buoyancy tendency, physics confidence, the buoyancy on
 * a banded scale against a calibrated target when there is one, and the model's
 * limits. Every text comes ready-made in a `HookbaitPerformancePresentation`;
 * the card only lays it out. Hidden, and taking no space, when the
 * presentation does not apply.
 */
class HookbaitPerformanceSummaryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HookbaitPerformanceSummaryWidget(QWidget *parent = nullptr);

    /** Shows a copy of `presentation` when it applies, else hides the card. */
    void setPresentation(const HookbaitPerformancePresentation &presentation);
    /** Back to the default presentation: hidden, empty accessible texts. */
    void clear();

    bool hasPresentation() const { return m_hasPresentation; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateFixedTexts();
    void applyPresentation();
    void applyThemeStyles();
    void updateAccessibility();

    HookbaitPerformancePresentation m_presentation;
    bool m_hasPresentation = false;

    HookbaitCardParts::Shell m_shell;
    QLabel *m_behaviourTitle = nullptr;
    QLabel *m_behaviour = nullptr;
    QLabel *m_confidence = nullptr;
    QLabel *m_tendencyHeading = nullptr;
    MetricStatusIndicator *m_indicator = nullptr;
    QLabel *m_compatibility = nullptr;
    QLabel *m_evidence = nullptr;
    QLabel *m_limitsHeading = nullptr;
    QLabel *m_limitations = nullptr;
};
