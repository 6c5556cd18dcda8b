#pragma once

#include <QFrame>

#include <optional>

class BoilieToWafterAdvisorSection;
class HookbaitAnalysisV2Section;
class QCheckBox;
class QLabel;
struct BoilieToWafterAdvice;
struct BoilieWafterCandidateAnalysis;
struct HookbaitAnalysisPresentation;

/**
 * "Optional Wafter Analysis": for a boilie, an opt-in box; once opted in, the
 * same composition analysed as a wafter candidate in an embedded hook-bait
 * section and the Wafter Development Advisor. The recipe stays a boilie and
 * is neither changed nor copied.
 */
class BoilieWafterCandidateSection : public QFrame
{
    Q_OBJECT

public:
    /** A new section is hidden, not eligible and not opted in. */
    explicit BoilieWafterCandidateSection(QWidget *parent = nullptr);
    ~BoilieWafterCandidateSection() override;

    /** Offers the section (boilies) or hides and empties it without emitting `optInToggled`. */
    void setEligible(bool eligible);
    /** Drops the candidate results; eligibility and the box are kept. */
    void reset();
    /** Restores a remembered choice without emitting `optInToggled`. */
    void setOptIn(bool optIn);
    /** Shows the candidate presentation; the availability line follows a given candidate. */
    void setCandidateAnalysis(const HookbaitAnalysisPresentation &presentation,
                              const std::optional<BoilieWafterCandidateAnalysis> &candidate);
    /** The physics-trust note; blank hides it. */
    void setPhysicsTrustText(const QString &text);
    /** Hands the advisor result to the Wafter Development Advisor. */
    void setAdvice(const BoilieToWafterAdvice &advice);

    /** Eligible and opted in. */
    bool isActive() const;
    /**
     * The embedded candidate analysis and advisor. Most boilies are never analysed as
     * wafters, so both are made on first use, here or when the user opts in.
     */
    HookbaitAnalysisV2Section *analysisSection();
    BoilieToWafterAdvisorSection *advisorSection();

signals:
    /** The user checked or unchecked the opt-in box. */
    void optInToggled(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateState();
    void retranslate();
    void clearResults();
    /** Makes the analysis and the advisor, hidden and empty, below the physics note. */
    void ensureResultSections();

    bool m_eligible = false;
    bool m_candidateApplicable = false;
    QLabel *m_title = nullptr;
    QLabel *m_description = nullptr;
    QCheckBox *m_optIn = nullptr;
    QLabel *m_availability = nullptr;
    QLabel *m_physicsTrust = nullptr;
    HookbaitAnalysisV2Section *m_analysis = nullptr;
    BoilieToWafterAdvisorSection *m_advisor = nullptr;
};
