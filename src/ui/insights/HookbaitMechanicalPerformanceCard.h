#pragma once

#include "ui/insights/HookbaitPerformanceCardBase.h"

/** The hook bait's mechanical score: physical suitability, structure, retention and release compatibility. */
class HookbaitMechanicalPerformanceCard : public HookbaitPerformanceCardBase
{
    Q_OBJECT

public:
    /** A new card is hidden and empty. */
    explicit HookbaitMechanicalPerformanceCard(QWidget *parent = nullptr);
    ~HookbaitMechanicalPerformanceCard() override;

    /** The card's text of a key: its own and the shared keys translated, unlisted tokens "Evidence note unavailable", sentences unchanged. */
    static QString textForKey(const QString &key);

protected:
    QString text(Text which) const override;
    QString keyText(const QString &key) const override { return textForKey(key); }
};
