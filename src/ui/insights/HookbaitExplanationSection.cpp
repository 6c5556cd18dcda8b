/*
 * Shows the reasons behind a result as a titled summary card with bullet lines, followed by a
 * column of explanation cards. The setters store the set, the summary sentences and the title key,
 * and rebuild() makes the rows and cards anew from that stored state, so nothing is patched in
 * place. m_hasContent is raised by setExplanationResult and dropped by clear(), and it decides
 * whether a new title key or a language change triggers a rebuild. A summary alone is also enough
 * for rebuild() to bring the section up.
 */
#include "ui/insights/HookbaitExplanationSection.h"

#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/HookbaitExplanationCard.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

HookbaitExplanationSection::HookbaitExplanationSection(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("hookbaitExplanationSection"));
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(4);

    m_summaryCard = new QFrame(this);
    applyInsightCardFrame(m_summaryCard);
    m_summaryCard->setProperty("hookbaitWhyResultSummaryCard", true);
    auto *summary = new QVBoxLayout(m_summaryCard);
    summary->setContentsMargins(12, 12, 12, 12);
    summary->setSpacing(6);
    m_title = new WrappedLabel(m_summaryCard);
    m_title->setObjectName(QStringLiteral("hookbaitWhyResultTitle"));
    m_title->setStyleSheet(QLatin1String(kHookbaitTitleStyle));
    m_title->setWordWrap(true);
    summary->addWidget(m_title);
    m_observations = new QWidget(m_summaryCard);
    m_observations->setObjectName(QStringLiteral("hookbaitWhyResultObservations"));
    m_observationsLayout = new QVBoxLayout(m_observations);
    m_observationsLayout->setContentsMargins(0, 0, 0, 0);
    m_observationsLayout->setSpacing(2);
    summary->addWidget(m_observations);
    layout->addWidget(m_summaryCard);

    m_cardsLayout = new QVBoxLayout;
    m_cardsLayout->setContentsMargins(0, 0, 0, 0);
    m_cardsLayout->setSpacing(4);
    layout->addLayout(m_cardsLayout);
    // Comes last because clear() touches both inner layouts, the title and the summary card, which
    // must exist by then.
    clear();
}

HookbaitExplanationSection::~HookbaitExplanationSection() = default;

void HookbaitExplanationSection::clear()
{
    m_hasContent = false;
    m_set = HookbaitExplanationSet();
    m_summaryLines.clear();
    hide();
    clearCardLayout(m_cardsLayout);
    clearCardLayout(m_observationsLayout);
    m_observations->hide();
    m_title->clear();
    m_summaryCard->hide();
    m_summaryCard->setAccessibleName(QString());
    m_summaryCard->setAccessibleDescription(QString());
    setAccessibleName(QString());
    setAccessibleDescription(QString());
}

void HookbaitExplanationSection::setExplanationResult(const HookbaitExplanationSet &set)
{
    m_set = set;
    // A held summary keeps the section up even when the set has no items: 0 items with 2 sentences
    // rebuilds, 0 items with 0 sentences falls through to clear(), which also drops the set just
    // stored. The summary outlives a new set, so the caller replaces it when the result changes.
    if ((set.applicable && !set.items.isEmpty()) || !m_summaryLines.isEmpty()) {
        m_hasContent = true;
        show();
        rebuild();
        return;
    }
    clear();
}

void HookbaitExplanationSection::setWhyResultSummary(const QStringList &lines)
{
    m_summaryLines = lines;
    // With content present even an empty list rebuilds, so that the former bullets disappear.
    if (m_hasContent || !m_summaryLines.isEmpty())
        rebuild();
}

void HookbaitExplanationSection::setExplanationText(const QString &key)
{
    m_explanationText = key;
    if (m_hasContent)
        rebuild();
}

void HookbaitExplanationSection::changeEvent(QEvent *event)
{
    // Title and card texts are translated while rebuilding. The summary sentences arrive
    // translated and are shown again as held, so the caller has to pass them anew for a new
    // language.
    if (event->type() == QEvent::LanguageChange && m_hasContent)
        rebuild();
    QFrame::changeEvent(event);
}

void HookbaitExplanationSection::rebuild()
{
    if (!m_hasContent && m_summaryLines.isEmpty())
        return;
    clearCardLayout(m_cardsLayout);
    QStringList cardDescriptions;
    // as_const keeps the loop from detaching the shared item list.
    for (const HookbaitExplanationItem &item : std::as_const(m_set.items)) {
        auto *card = new HookbaitExplanationCard(this);
        card->setItem(item);
        // A card can be judged only after setItem() has turned its keys into texts. One without
        // content is deleted before it enters the layout, so it leaves no gap and adds nothing to
        // the descriptions.
        if (!card->hasVisibleContent()) {
            card->hide();
            card->setParent(nullptr);
            delete card;
            continue;
        }
        m_cardsLayout->addWidget(card);
        cardDescriptions << card->accessibleName() << card->accessibleDescription();
    }
    // Every kept card adds two entries, even if they are blank, so an empty list means that no
    // card was kept.
    const bool emptyState = cardDescriptions.isEmpty() && m_summaryLines.isEmpty();

    const QString title = m_explanationText == QLatin1String("why_candidate_behaves")
                              ? tr("Why this Wafter candidate behaves this way")
                              : tr("Why this result?");
    m_title->setText(title);
    // Must run before the accessible text is put together, since that reads the empty-state
    // sentence back from the label created here.
    rebuildObservations(emptyState);
    m_summaryCard->show();

    QStringList summary = m_summaryLines;
    if (emptyState) {
        if (const auto *empty = m_observations->findChild<QLabel *>(QStringLiteral("hookbaitWhyResultEmptyState")))
            summary << empty->text();
    }
    const QString summaryDescription = summary.join(QLatin1Char(' '));
    m_summaryCard->setAccessibleName(title);
    m_summaryCard->setAccessibleDescription(summaryDescription);
    setAccessibleName(QString());
    // The section's own description carries the whole content in reading order: with the sentences
    // "A." and "B." it starts "Why this result? A. B." and goes on with each card's name and
    // description.
    setAccessibleDescription((QStringList{title, summaryDescription} + cardDescriptions).join(QLatin1Char(' ')));
    show();
}

void HookbaitExplanationSection::rebuildObservations(bool emptyState)
{
    clearCardLayout(m_observationsLayout);
    const auto addLine = [this](const QString &text, const char *objectName) {
        auto *label = new WrappedLabel(text, m_observations);
        label->setObjectName(QLatin1String(objectName));
        label->setWordWrap(true);
        addCardRow(m_observationsLayout, label);
    };
    for (const QString &line : std::as_const(m_summaryLines)) {
        // Blank sentences get no row, as they would show a lone bullet.
        if (!line.trimmed().isEmpty())
            addLine(QStringLiteral("• ") + line, "hookbaitWhyResultObservationLine");
    }
    if (emptyState)
        addLine(tr("Detailed explanation is limited because supporting metric evidence is incomplete."),
                "hookbaitWhyResultEmptyState");
    // Without a row the container is hidden, so it takes no space under the title.
    m_observations->setVisible(m_observationsLayout->count() > 0);
}
