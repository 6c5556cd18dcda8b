/*
 * Presents one target profile as a column of text lines around a stack of metric bands.
 * rebuildBands() destroys and creates the band widgets from the held profile, while retranslate()
 * rewrites the labels and gives the existing bands their rows again. setProfile() runs them in
 * that order, so the second finds one band per row at the same index. Without a profile the title,
 * intent and suitability are empty and the readiness lines report missing evidence.
 */
#include "ui/insights/HookbaitTargetProfileCard.h"

#include "ui/common/theme/StyleManager.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/HookbaitTargetBandWidget.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

HookbaitTargetProfileCard::HookbaitTargetProfileCard(QWidget *parent) : QFrame(parent)
{
    applyInsightCardFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);
    // Each call appends its label to the layout at once, so the order of the calls below is the
    // order on screen.
    const auto label = [this, layout](const QString &style) {
        auto *l = new WrappedLabel(this);
        l->setWordWrap(true);
        if (!style.isEmpty())
            l->setStyleSheet(style);
        layout->addWidget(l);
        return l;
    };
    m_title = label(QStringLiteral("font-weight:700; color:%1;").arg(StyleManager::accentColor().name()));
    m_title->setProperty("role", QStringLiteral("section-title"));
    m_intent = label(QString());
    m_readiness = label(QStringLiteral("font-weight:600;"));
    m_gates = label(QString());
    // The bands get a container and layout of their own, so they can be cleared without touching
    // the labels, and a band's layout index equals its row index.
    m_bands = new QWidget(this);
    auto *bands = new QVBoxLayout(m_bands);
    bands->setContentsMargins(0, 4, 0, 4);
    bands->setSpacing(8);
    layout->addWidget(m_bands);
    m_suitability = label(QString());
    m_footnote = label(QString());
    applyMutedNoteStyle(m_footnote);
    // Side by side the shorter card keeps its spacing; the spare height goes below the footnote.
    layout->addStretch(1);
    // Needs the labels and the band layout to exist, so it ends the constructor.
    clear();
}

HookbaitTargetProfileCard::~HookbaitTargetProfileCard() = default;

void HookbaitTargetProfileCard::setProfile(const HookbaitTargetProfilePresentation &profile)
{
    m_profile = profile;
    m_hasProfile = true;
    rebuildBands();
    retranslate();
}

void HookbaitTargetProfileCard::setBaitType(int baitType)
{
    m_baitType = baitType;
    // A band receives its bait type when it is created, so a held profile needs new bands. Without
    // a profile the value is only stored, and setProfile() uses it later.
    if (m_hasProfile)
        rebuildBands();
}

void HookbaitTargetProfileCard::clear()
{
    m_profile = HookbaitTargetProfilePresentation();
    m_hasProfile = false;
    // The cast holds because the constructor gives m_bands a QVBoxLayout and nothing here replaces
    // it.
    clearCardLayout(static_cast<QBoxLayout *>(m_bands->layout()));
    retranslate();
}

void HookbaitTargetProfileCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

QString HookbaitTargetProfileCard::profileTitle() const
{
    if (!m_hasProfile)
        return {};
    // An exact, case-sensitive match: "hnv" gives HNV, and every other key gives Balanced.
    return m_profile.profileKey == QLatin1String("hnv") ? tr("HNV") : tr("Balanced");
}

QString HookbaitTargetProfileCard::readinessText() const
{
    if (!m_hasProfile)
        return tr("Insufficient evidence");
    // Codes 1 to 3 have their own wording; 0 and values outside that range read as insufficient
    // evidence.
    switch (m_profile.readiness) {
    case 1:
        return tr("Mandatory targets not met");
    case 2:
        return tr("Partially aligned");
    case 3:
        return tr("Aligned");
    default:
        return tr("Insufficient evidence");
    }
}

QString HookbaitTargetProfileCard::gateSummaryText() const
{
    // Readiness 0 outranks the counts: with two failed targets it still gives "Evidence
    // insufficient", while readiness 1 with the same count gives "2 mandatory targets not met".
    if (!m_hasProfile || m_profile.readiness == 0)
        return tr("Evidence insufficient");
    if (m_profile.failedMandatoryCount == 1)
        return tr("1 mandatory target not met");
    if (m_profile.failedMandatoryCount > 1)
        return tr("%1 mandatory targets not met").arg(m_profile.failedMandatoryCount);
    // No counted failure is not enough to report success; mandatoryPassed must also be set,
    // otherwise the evidence is called insufficient.
    if (m_profile.mandatoryPassed)
        return tr("All mandatory gates met");
    return tr("Evidence insufficient");
}

void HookbaitTargetProfileCard::rebuildBands()
{
    auto *layout = static_cast<QBoxLayout *>(m_bands->layout());
    // Runs before the profile check, so old bands are removed even when there is nothing to
    // replace them.
    clearCardLayout(layout);
    if (!m_hasProfile)
        return;
    const QString title = profileTitle();
    for (const HookbaitTargetMetricRow &row : m_profile.metrics) {
        auto *band = new HookbaitTargetBandWidget(m_bands);
        // Context goes in first: the band has no metric yet and merely stores it, then setMetric()
        // builds the scale once with the right title and bait type.
        band->setProfileContext(title, m_baitType);
        band->setMetric(row);
        addCardRow(layout, band);
    }
}

void HookbaitTargetProfileCard::retranslate()
{
    const bool hnv = m_profile.profileKey == QLatin1String("hnv");
    const QString title = profileTitle();
    m_title->setText(title);
    m_intent->setText(!m_hasProfile ? QString()
                      : hnv ? tr("Emphasizes naturally derived soluble biological signal while maintaining mandatory "
                                 "hookbait viability.")
                            : tr("Emphasizes balanced physical behavior, controlled release and dependable structural "
                                 "performance."));
    // Also runs without a profile, where readinessText() and gateSummaryText() supply their
    // insufficient evidence wording.
    m_readiness->setText(tr("Readiness: %1").arg(readinessText()));
    m_gates->setText(gateSummaryText());
    m_suitability->setText(!m_hasProfile ? QString()
                           : hnv ? tr("Suitable for formulations designed around naturally derived soluble signals, "
                                      "hydrolysates, amino acids and food-based attraction while retaining hookbait "
                                      "viability.")
                                 : tr("Suitable for users seeking controlled release, structural dependability and "
                                      "balanced hookbait behavior."));
    m_footnote->setText(tr("Target bands are provisional analytical guides. They are not guarantees of fish response "
                           "or exact field duration."));
    setAccessibleName(title);
    setAccessibleDescription(tr("%1 profile. Readiness %2. %3.").arg(title, readinessText(), gateSummaryText()));
    if (!m_hasProfile)
        return;
    // The band widgets stay; each takes its row again so its texts follow the language.
    auto *layout = m_bands->layout();
    // Pairs bands and rows by index and stops at the shorter of the two. The qobject_cast skips a
    // layout item that holds no band widget.
    for (int i = 0; i < layout->count() && i < m_profile.metrics.size(); ++i) {
        if (auto *band = qobject_cast<HookbaitTargetBandWidget *>(layout->itemAt(i)->widget()))
            band->setMetric(m_profile.metrics.at(i));
    }
}
