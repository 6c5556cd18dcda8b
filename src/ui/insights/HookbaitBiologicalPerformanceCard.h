#pragma once

#include "ui/insights/HookbaitPerformanceCardBase.h"

/** The hook bait's biological score: soluble signal, natural attraction, nutritional quality and release availability; strengths and limiting factors are de-duplicated. */
class HookbaitBiologicalPerformanceCard : public HookbaitPerformanceCardBase
{
    Q_OBJECT

public:
    /** A new card is hidden and empty. */
    explicit HookbaitBiologicalPerformanceCard(QWidget *parent = nullptr);
    ~HookbaitBiologicalPerformanceCard() override;

    /** The card's text of a key: its own and the shared keys translated, unlisted tokens "Evidence note unavailable", sentences unchanged. */
    static QString textForKey(const QString &key);

protected:
    QString text(Text which) const override;
    QString keyText(const QString &key) const override { return textForKey(key); }
};
