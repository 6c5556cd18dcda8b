/*
 * Shows one trade-off between two properties as a sentence with an evidence button for each. The
 * constructor builds and connects the widgets once; setTradeoff fills them and may be called again
 * for another pair. A click emits evidenceRequested with the id of that button's property, taken
 * from the stored trade-off.
 */
#include "ui/compare/IntelligentCompareTradeoffCard.h"

#include "ui/compare/IntelligentCompareText.h"
#include "ui/common/WrappedLabel.h"
#include "reference/ReferenceProfileTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The buttons have no text until setTradeoff is called.
IntelligentCompareTradeoffCard::IntelligentCompareTradeoffCard(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    m_sentence = new WrappedLabel(this);
    m_sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_sentence->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The sentence is built from recipe names, so any markup in them is shown literally instead of
    // being rendered.
    m_sentence->setTextFormat(Qt::PlainText);
    layout->addWidget(m_sentence);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_first = new QPushButton(this);
    m_second = new QPushButton(this);
    for (QPushButton *button : {m_first, m_second}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
        row->addWidget(button);
    }
    // Takes up the spare width, keeping both buttons at the left.
    row->addStretch(1);
    layout->addLayout(row);
    // The ids are read at click time, so a card filled again reports its new pair.
    connect(m_first, &QPushButton::clicked, this, [this] { emit evidenceRequested(m_tradeoff.propertyAId); });
    connect(m_second, &QPushButton::clicked, this, [this] { emit evidenceRequested(m_tradeoff.propertyBId); });
}

void IntelligentCompareTradeoffCard::setTradeoff(const IntelligentCompareTradeoff &tradeoff,
                                                 const QString &recipeAName, const QString &recipeBName,
                                                 const QString &sharedProfile)
{
    // The click handlers read this copy, so it must be replaced together with the button texts, or
    // a click would report the previous pair.
    m_tradeoff = tradeoff;
    const QString text = IntelligentCompare::tradeoffSentence(tradeoff, recipeAName, recipeBName, sharedProfile);
    m_sentence->setText(text);
    // Labels are for display only; the signal carries the ids.
    const QString first = referencePropertyLabel(tradeoff.propertyAId);
    const QString second = referencePropertyLabel(tradeoff.propertyBId);
    m_first->setText(IntelligentCompareText::tr("Evidence: %1").arg(first));
    m_second->setText(IntelligentCompareText::tr("Evidence: %1").arg(second));
    // A property may stand in several trade-offs: its button says which one it belongs to.
    m_first->setAccessibleName(IntelligentCompareText::tr("Evidence: %1, in the trade-off with %2").arg(first, second));
    // The arguments are swapped, so each button names its own property first and the other one
    // second.
    m_second->setAccessibleName(IntelligentCompareText::tr("Evidence: %1, in the trade-off with %2").arg(second, first));
    setAccessibleName(IntelligentCompareText::tr("Trade-off: %1 and %2").arg(first, second));
    setAccessibleDescription(text);
}

QString IntelligentCompareTradeoffCard::sentence() const
{
    return m_sentence->text();
}
