#include "ui/insights/BoilieWafterCandidateSection.h"

#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "presentation/hookbait/HookbaitAnalysisPresentation.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/keyboard/TabOrderRun.h"
#include "ui/insights/BoilieToWafterAdvisorSection.h"
#include "ui/insights/HookbaitAnalysisV2Section.h"
#include "ui/insights/HookbaitCardRoutines.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

BoilieWafterCandidateSection::BoilieWafterCandidateSection(QWidget *parent) : QFrame(parent)
{
    applyInsightCardFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    m_title = new WrappedLabel(this);
    m_title->setStyleSheet(QLatin1String(kHookbaitTitleStyle));
    m_description = new WrappedLabel(this);
    m_description->setStyleSheet(QStringLiteral("opacity:0.9;"));
    m_optIn = new QCheckBox(this);
    m_optIn->setObjectName(QStringLiteral("boilieWafterCandidateOptIn"));
    connect(m_optIn, &QCheckBox::toggled, this, [this](bool checked) {
        updateState();
        emit optInToggled(checked);
    });
    m_availability = new WrappedLabel(this);
    m_physicsTrust = new WrappedLabel(this);
    m_physicsTrust->setObjectName(QStringLiteral("boilieWafterPhysicsTrust"));
    m_physicsTrust->setStyleSheet(QStringLiteral("opacity:0.92;"));
    m_physicsTrust->hide();
    for (QWidget *child :
         std::initializer_list<QWidget *>{m_title, m_description, m_optIn, m_availability, m_physicsTrust})
        layout->addWidget(child);
    retranslate();
    updateState();
    hide();
}

BoilieWafterCandidateSection::~BoilieWafterCandidateSection() = default;

void BoilieWafterCandidateSection::ensureResultSections()
{
    if (m_analysis)
        return;
    m_analysis = new HookbaitAnalysisV2Section(this);
    m_analysis->setObjectName(QStringLiteral("boilieWafterCandidateAnalysisV2"));
    // The same composition against itself says nothing: no feed comparison here.
    m_analysis->setSignalAdvantageEnabled(false);
    m_advisor = new BoilieToWafterAdvisorSection(this);
    m_advisor->setObjectName(QStringLiteral("boilieToWafterAdvisorSectionHost"));
    auto *box = static_cast<QVBoxLayout *>(layout());
    const int below = box->indexOf(m_physicsTrust) + 1;
    box->insertWidget(below, m_analysis);
    box->insertWidget(below + 1, m_advisor);
    // Made after everything else in the window, they would come last in its tab order:
    // put them, with everything inside them, back behind the box.
    QWidget *previous = m_optIn;
    for (QWidget *section : {static_cast<QWidget *>(m_analysis), static_cast<QWidget *>(m_advisor)})
        previous = TabOrderRun::moveAfter(previous, section);
    m_analysis->clear();
    setCardPresent(m_analysis, false);
    m_advisor->clear();
}

HookbaitAnalysisV2Section *BoilieWafterCandidateSection::analysisSection()
{
    ensureResultSections();
    return m_analysis;
}

BoilieToWafterAdvisorSection *BoilieWafterCandidateSection::advisorSection()
{
    ensureResultSections();
    return m_advisor;
}

bool BoilieWafterCandidateSection::isActive() const
{
    return m_eligible && m_optIn->isChecked();
}

void BoilieWafterCandidateSection::clearResults()
{
    m_candidateApplicable = false;
    if (m_analysis) {
        m_analysis->clear();
        m_advisor->clear();
    }
    m_physicsTrust->clear();
    m_physicsTrust->hide();
    m_availability->clear();
}

void BoilieWafterCandidateSection::setEligible(bool eligible)
{
    m_eligible = eligible;
    setVisible(eligible);
    if (!eligible) {
        {
            const QSignalBlocker blocker(m_optIn);
            m_optIn->setChecked(false);
        }
        clearResults();
        updateState();
    }
    updateState();
}

void BoilieWafterCandidateSection::reset()
{
    clearResults();
    updateState();
}

void BoilieWafterCandidateSection::setOptIn(bool optIn)
{
    if (m_optIn->isChecked() != optIn) {
        const QSignalBlocker blocker(m_optIn);
        m_optIn->setChecked(optIn);
    }
    updateState();
}

void BoilieWafterCandidateSection::setCandidateAnalysis(
    const HookbaitAnalysisPresentation &presentation, const std::optional<BoilieWafterCandidateAnalysis> &candidate)
{
    m_candidateApplicable = candidate && candidate->applicable;
    analysisSection()->setPresentation(presentation);
    if (candidate) {
        switch (candidate->availability) {
        case HookbaitAvailability::Available:
            m_availability->setText(tr("Wafter candidate analysis is available for this composition."));
            break;
        case HookbaitAvailability::ConfidenceLimited:
            m_availability->setText(tr("Confidence-limited Wafter candidate analysis."));
            break;
        case HookbaitAvailability::InsufficientEvidence:
            m_availability->setText(tr("Candidate analysis unavailable: insufficient analytical evidence."));
            break;
        default:
            m_availability->setText(tr("Wafter candidate analysis is not applicable."));
            break;
        }
    }
    updateState();
}

void BoilieWafterCandidateSection::setPhysicsTrustText(const QString &text)
{
    const QString trimmed = text.trimmed();
    m_physicsTrust->setText(trimmed);
    m_physicsTrust->setVisible(!trimmed.isEmpty() && isActive());
}

void BoilieWafterCandidateSection::setAdvice(const BoilieToWafterAdvice &advice)
{
    advisorSection()->setAdvice(advice);
}

void BoilieWafterCandidateSection::updateState()
{
    const bool active = isActive();
    const QString boxText = active ? tr("Stop Wafter candidate analysis") : tr("Analyze as Wafter candidate");
    m_optIn->setText(boxText);
    m_optIn->setAccessibleName(boxText);
    m_description->setVisible(m_eligible && !active);
    m_availability->setVisible(active && m_candidateApplicable);
    m_physicsTrust->setVisible(active && !m_physicsTrust->text().trimmed().isEmpty());
    if (active) {
        ensureResultSections();
        m_analysis->setEnabled(true);
        m_analysis->setFocusPolicy(Qt::StrongFocus);
    } else if (m_analysis) {
        m_analysis->clear();
        setCardPresent(m_analysis, false);
        m_advisor->clear();
    }
}

void BoilieWafterCandidateSection::retranslate()
{
    const QString title = tr("Optional Wafter Analysis");
    m_title->setText(title);
    setAccessibleName(title);
    const QString description =
        tr("Analyze this Boilie formulation as a potential Wafter without changing or duplicating the recipe.");
    setAccessibleDescription(description);
    m_description->setText(description);
    const QString boxText = m_optIn->isChecked() ? tr("Stop Wafter candidate analysis")
                                                 : tr("Analyze as Wafter candidate");
    m_optIn->setText(boxText);
    m_optIn->setAccessibleName(boxText);
    m_optIn->setAccessibleDescription(tr("When enabled, evaluates the same composition with the Wafter analytical "
                                         "pipeline. The original recipe remains a Boilie."));
}

void BoilieWafterCandidateSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}
