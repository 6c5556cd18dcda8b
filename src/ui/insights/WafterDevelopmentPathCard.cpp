/*
 * Shows the development path of one profile, whose kind is fixed at construction. setPath() stores
 * a copy and refresh() writes the title, the readiness block, the empty state and the
 * recommendation cards from it, so a language change can simply run refresh() again.
 * Recommendations and the empty state exclude each other. clear() drops the path and empties every
 * child.
 */
#include "ui/insights/WafterDevelopmentPathCard.h"

#include "advisor/wafter/WafterAdviceExplanations.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/HookbaitExplanationSection.h"
#include "ui/insights/WafterDevelopmentRecommendationCard.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A free function has no translation context of its own, so it borrows the tr() of the card class.
QString yesNo(bool value)
{
    return value ? WafterDevelopmentPathCard::tr("Yes") : WafterDevelopmentPathCard::tr("No");
}

} // namespace

WafterDevelopmentPathCard::WafterDevelopmentPathCard(int profileKind, QWidget *parent)
    : QFrame(parent), m_profileKind(profileKind)
{
    // Kind 1 is HNV and any other value is treated as Balanced, here and in refresh().
    setObjectName(profileKind == 1 ? QStringLiteral("wafterDevelopmentPathHnv")
                                   : QStringLiteral("wafterDevelopmentPathBalanced"));
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    m_title = new QLabel(this);
    m_title->setStyleSheet(QStringLiteral("font-weight:700;"));
    layout->addWidget(m_title);
    m_readiness = new WrappedLabel(this);
    m_readiness->setWordWrap(true);
    layout->addWidget(m_readiness);
    m_emptyState = new WrappedLabel(this);
    m_emptyState->setWordWrap(true);
    layout->addWidget(m_emptyState);
    m_explanation = new HookbaitExplanationSection(this);
    m_explanation->setObjectName(QStringLiteral("wafterPathEmptyExplanation"));
    layout->addWidget(m_explanation);
    auto *cards = new QVBoxLayout;
    cards->setSpacing(6);
    // The recommendation cards are created once and reused; refresh() fills or clears them instead
    // of creating widgets for each path.
    for (auto &card : m_cards) {
        card = new WafterDevelopmentRecommendationCard(this);
        card->clear();
        cards->addWidget(card);
    }
    layout->addLayout(cards);
    // Side by side both paths get one height; the shorter keeps its lines together at the top.
    layout->addStretch(1);
    clear();
}

WafterDevelopmentPathCard::~WafterDevelopmentPathCard() = default;

void WafterDevelopmentPathCard::setPath(const WafterDevelopmentPath &path)
{
    m_path = path;
    m_hasPath = true;
    setCardPresent(this, true);
    refresh();
}

void WafterDevelopmentPathCard::clear()
{
    m_path = WafterDevelopmentPath();
    // A default path need not carry this card's kind, so it is set again to keep the empty path
    // tied to the same profile.
    m_path.targetKind = m_profileKind;
    m_hasPath = false;
    setCardPresent(this, false);
    m_title->clear();
    m_readiness->clear();
    m_emptyState->clear();
    m_explanation->clear();
    for (WafterDevelopmentRecommendationCard *card : m_cards)
        card->clear();
}

QString WafterDevelopmentPathCard::readinessText(int readiness)
{
    // Codes 0 to 3 have wording; anything else reads "Unknown" and is not passed off as
    // insufficient evidence.
    switch (readiness) {
    case 0:
        return tr("Insufficient evidence");
    case 1:
        return tr("Mandatory gates not met");
    case 2:
        return tr("Partially aligned");
    case 3:
        return tr("Aligned");
    default:
        return tr("Unknown");
    }
}

void WafterDevelopmentPathCard::refresh()
{
    const bool hnv = m_profileKind == 1;
    m_title->setText(hnv ? tr("HNV development path") : tr("Balanced development path"));
    // One label holds all four lines. The single arg() call fills the four markers together.
    m_readiness->setText(tr("Current readiness: %1\nBest projected readiness: %2\nMandatory gates currently passed: "
                            "%3\nMandatory gates projected passed: %4")
                             .arg(readinessText(m_path.currentReadiness), readinessText(m_path.projectedReadiness),
                                  yesNo(m_path.gatesCurrentlyPassed), yesNo(m_path.gatesProjectedPassed)));

    QString emptyText;
    // The status is stored as an int, hence the casts. None and unlisted values leave the text
    // empty, which hides the label below.
    switch (m_path.status) {
    case int(WafterDevelopmentPathStatus::AlreadyAligned):
        emptyText = tr("Already aligned — no unnecessary changes suggested.");
        break;
    case int(WafterDevelopmentPathStatus::NoSafeImprovement):
        emptyText = tr("No safe improvement found.");
        break;
    case int(WafterDevelopmentPathStatus::InsufficientEvidence):
        emptyText = tr("Insufficient evidence — exact recommendation withheld.");
        break;
    case int(WafterDevelopmentPathStatus::NoEligibleIngredient):
        emptyText = tr("No eligible ingredient found.");
        break;
    case int(WafterDevelopmentPathStatus::MechanicalBlocker):
        emptyText = tr("Mechanical blocker must be resolved first.");
        break;
    default:
        break;
    }
    const bool hasRecommendations = !m_path.recommendations.isEmpty();
    m_emptyState->setText(emptyText);
    // Recommendations win over the status text: NoEligibleIngredient shows its sentence with an
    // empty list, but not when there is one entry.
    m_emptyState->setVisible(!emptyText.isEmpty() && !hasRecommendations);

    // An explanation is built only when there is nothing to recommend and the status gives a
    // reason; in the other cases the previous one is removed.
    if (hasRecommendations || m_path.status == int(WafterDevelopmentPathStatus::None)) {
        m_explanation->clear();
    } else {
        m_explanation->setExplanationResult(buildWafterPathExplanations(
            hnv ? HookbaitExplanationContext::HnvAdvisorRecommendation
                : HookbaitExplanationContext::BalancedAdvisorRecommendation,
            m_path, {}));
    }

    // Goes through every slot, not just the filled ones, so a shorter path leaves no old card
    // behind. With one recommendation, slot 0 is filled and the rest are cleared; entries beyond
    // kShownRecommendations are not displayed.
    for (int i = 0; i < kShownRecommendations; ++i) {
        if (i < m_path.recommendations.size())
            m_cards[i]->setRecommendation(m_path.recommendations.at(i));
        else
            m_cards[i]->clear();
    }
    // Reads the labels back, so it must follow the setText() calls above.
    setAccessibleName(m_title->text());
    setAccessibleDescription(m_readiness->text());
}

void WafterDevelopmentPathCard::changeEvent(QEvent *event)
{
    // Without a path the labels are meant to stay empty; refresh() would fill them with the title
    // and readiness of a default path.
    if (event->type() == QEvent::LanguageChange && m_hasPath)
        refresh();
    QFrame::changeEvent(event);
}
