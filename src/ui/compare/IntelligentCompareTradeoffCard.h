#pragma once

#include "compare/IntelligentCompare.h"

#include <QFrame>

class QLabel;
class QPushButton;

/** One trade-off of the intelligent panel: its sentence and an evidence button per property. */
class IntelligentCompareTradeoffCard : public QFrame
{
    Q_OBJECT

public:
    explicit IntelligentCompareTradeoffCard(QWidget *parent = nullptr);

    /** Stores the pair and sets the sentence and both buttons; the texts are plain. */
    void setTradeoff(const IntelligentCompareTradeoff &tradeoff, const QString &recipeAName,
                     const QString &recipeBName, const QString &sharedProfile);
    QString sentence() const;
    QPushButton *firstButton() const { return m_first; }
    QPushButton *secondButton() const { return m_second; }

signals:
    void evidenceRequested(const QString &propertyId);

private:
    IntelligentCompareTradeoff m_tradeoff;
    QLabel *m_sentence = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_second = nullptr;
};
