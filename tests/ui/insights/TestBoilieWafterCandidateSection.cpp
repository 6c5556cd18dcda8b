#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "presentation/hookbait/HookbaitAnalysisPresentation.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/insights/BoilieToWafterAdvisorSection.h"
#include "ui/insights/BoilieWafterCandidateSection.h"
#include "ui/insights/HookbaitAnalysisV2Section.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitFeedContextSelector.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QtTest>

using namespace HookbaitCardProbe;

namespace {

HookbaitAnalysisPresentation candidatePresentation()
{
    HookbaitAnalysisPresentation p;
    p.context = HookbaitPresentationContext::BoilieWafterCandidate;
    p.sourceBaitType = 0;
    p.visible = true;
    p.bannerTitleKey = QStringLiteral("banner_title_wafter_candidate");
    p.candidateSignalBlockedKey = QStringLiteral("candidate_sa_blocked_same_composition");
    return p;
}

BoilieWafterCandidateAnalysis candidate(bool applicable, HookbaitAvailability availability)
{
    BoilieWafterCandidateAnalysis analysis;
    analysis.applicable = applicable;
    analysis.availability = availability;
    return analysis;
}

BoilieToWafterAdvice ranAdvice()
{
    BoilieToWafterAdvice advice;
    advice.applicable = true;
    advice.availability = 0;
    advice.confidence01 = 0.7;
    advice.balancedPath.status = int(WafterDevelopmentPathStatus::AlreadyAligned);
    advice.hnvPath.status = int(WafterDevelopmentPathStatus::NoSafeImprovement);
    return advice;
}

QCheckBox *box(const BoilieWafterCandidateSection &section)
{
    return section.findChild<QCheckBox *>(QStringLiteral("boilieWafterCandidateOptIn"));
}

QLabel *trust(const BoilieWafterCandidateSection &section)
{
    return section.findChild<QLabel *>(QStringLiteral("boilieWafterPhysicsTrust"));
}

const QString kDescription = QStringLiteral(
    "Analyze this Boilie formulation as a potential Wafter without changing or duplicating the recipe.");

} // namespace

class TestBoilieWafterCandidateSection : public QObject
{
    Q_OBJECT

private slots:
    void startsHidden();
    void programmaticChangesEmitNothing_data();
    void programmaticChangesEmitNothing();
    void userToggleEmitsAndSwitchesLayout();
    void availabilityLine_data();
    void availabilityLine();
    void candidateWithoutAnalysisKeepsText();
    void physicsTrustText_data();
    void physicsTrustText();
    void embeddedSectionAndAdvisor();
    void resultsFollowTheBoxInLayoutAndTabOrder();
    void resetDropsResultsOnly();
    void languageChangeKeepsStopText();
};

void TestBoilieWafterCandidateSection::startsHidden()
{
    BoilieWafterCandidateSection section;
    QVERIFY(section.isHidden());
    QVERIFY(!box(section)->isChecked());
    QVERIFY(section.analysisSection()->isHidden());
    QVERIFY(!section.analysisSection()->isEnabled());
    QVERIFY(section.advisorSection()->isHidden());
    QCOMPARE(section.analysisSection()->objectName(), QStringLiteral("boilieWafterCandidateAnalysisV2"));
    QCOMPARE(section.advisorSection()->objectName(), QStringLiteral("boilieToWafterAdvisorSectionHost"));
    section.setEligible(true);
    QCOMPARE(visibleTexts(&section), (QStringList{"Optional Wafter Analysis", kDescription}));
    QCOMPARE(box(section)->text(), QStringLiteral("Analyze as Wafter candidate"));
}

void TestBoilieWafterCandidateSection::programmaticChangesEmitNothing_data()
{
    QTest::addColumn<bool>("eligibleAfter");
    QTest::addColumn<bool>("checkedAfter");

    QTest::addRow("setOptIn") << true << true;
    QTest::addRow("setEligible false while checked") << false << false;
}

void TestBoilieWafterCandidateSection::programmaticChangesEmitNothing()
{
    QFETCH(bool, eligibleAfter);
    QFETCH(bool, checkedAfter);
    BoilieWafterCandidateSection section;
    section.setEligible(true);
    QSignalSpy spy(&section, &BoilieWafterCandidateSection::optInToggled);
    section.setOptIn(true);
    QVERIFY(section.isActive());
    QCOMPARE(box(section)->text(), QStringLiteral("Stop Wafter candidate analysis"));
    section.setEligible(eligibleAfter);
    QCOMPARE(box(section)->isChecked(), checkedAfter);
    QCOMPARE(section.isHidden(), !eligibleAfter);
    QCOMPARE(spy.count(), 0);
}

void TestBoilieWafterCandidateSection::userToggleEmitsAndSwitchesLayout()
{
    BoilieWafterCandidateSection section;
    section.setEligible(true);
    QSignalSpy spy(&section, &BoilieWafterCandidateSection::optInToggled);
    box(section)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), true);
    QVERIFY(!labelWithText(&section, kDescription)->isVisibleTo(&section));
    QVERIFY(section.analysisSection()->isEnabled());
    QCOMPARE(section.analysisSection()->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(box(section)->accessibleName(), QStringLiteral("Stop Wafter candidate analysis"));

    section.setCandidateAnalysis(candidatePresentation(), candidate(true, HookbaitAvailability::Available));
    section.setAdvice(ranAdvice());
    QVERIFY(!section.analysisSection()->isHidden());
    QVERIFY(!section.advisorSection()->isHidden());

    box(section)->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toBool(), false);
    QVERIFY(section.analysisSection()->isHidden());
    QVERIFY(!section.analysisSection()->isEnabled());
    QCOMPARE(section.analysisSection()->focusPolicy(), Qt::NoFocus);
    QVERIFY(section.advisorSection()->isHidden());
    QVERIFY(labelWithText(&section, kDescription)->isVisibleTo(&section));
}

void TestBoilieWafterCandidateSection::availabilityLine_data()
{
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");

    QTest::addRow("available") << true << 0 << "Wafter candidate analysis is available for this composition." << true;
    QTest::addRow("confidence limited") << true << 1 << "Confidence-limited Wafter candidate analysis." << true;
    QTest::addRow("insufficient, not applicable")
        << false << 2 << "Candidate analysis unavailable: insufficient analytical evidence." << false;
    QTest::addRow("not applicable") << true << 3 << "Wafter candidate analysis is not applicable." << true;
}

void TestBoilieWafterCandidateSection::availabilityLine()
{
    QFETCH(bool, applicable);
    QFETCH(int, availability);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    BoilieWafterCandidateSection section;
    section.setEligible(true);
    section.setOptIn(true);
    section.setCandidateAnalysis(candidatePresentation(), candidate(applicable, HookbaitAvailability(availability)));
    QLabel *line = labelWithText(&section, text);
    QVERIFY2(line, qPrintable(text));
    QCOMPARE(line->isVisibleTo(&section), shown);
}

void TestBoilieWafterCandidateSection::candidateWithoutAnalysisKeepsText()
{
    BoilieWafterCandidateSection section;
    section.setEligible(true);
    section.setOptIn(true);
    const QString available = QStringLiteral("Wafter candidate analysis is available for this composition.");
    section.setCandidateAnalysis(candidatePresentation(), candidate(true, HookbaitAvailability::Available));
    QVERIFY(labelWithText(&section, available)->isVisibleTo(&section));
    section.setCandidateAnalysis(candidatePresentation(), std::nullopt);
    QLabel *line = labelWithText(&section, available);
    QVERIFY(line);
    QVERIFY(!line->isVisibleTo(&section));
}

void TestBoilieWafterCandidateSection::physicsTrustText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("shown");

    QTest::addRow("trimmed while active") << "  Density was measured.  " << true << "Density was measured.";
    QTest::addRow("blank while active") << "   " << true << "";
    QTest::addRow("text while not opted in") << "Density was measured." << false << "";
}

void TestBoilieWafterCandidateSection::physicsTrustText()
{
    QFETCH(QString, text);
    QFETCH(bool, active);
    QFETCH(QString, shown);
    BoilieWafterCandidateSection section;
    section.setEligible(true);
    section.setOptIn(active);
    section.setPhysicsTrustText(text);
    QCOMPARE(trust(section)->isVisibleTo(&section), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(trust(section)->text(), shown);
}

void TestBoilieWafterCandidateSection::embeddedSectionAndAdvisor()
{
    BoilieWafterCandidateSection section;
    section.setEligible(true);
    section.setOptIn(true);
    section.setCandidateAnalysis(candidatePresentation(), candidate(true, HookbaitAvailability::Available));
    // The same composition is never compared with itself.
    QVERIFY(section.analysisSection()->feedSelector()->isHidden());
    QVERIFY(labelWithText(section.analysisSection(),
                          QStringLiteral("Signal Advantage is not shown for the same-composition candidate. A "
                                         "distinct hookbait and feeding-bait formulation is required for a "
                                         "meaningful comparison.")));
    section.setAdvice(ranAdvice());
    QVERIFY(!section.advisorSection()->isHidden());
    QVERIFY(labelWithText(section.advisorSection(), QStringLiteral("Availability: Available · Confidence: 70%")));
}

void TestBoilieWafterCandidateSection::resetDropsResultsOnly()
{
    BoilieWafterCandidateSection section;
    section.setEligible(true);
    section.setOptIn(true);
    section.setCandidateAnalysis(candidatePresentation(), candidate(true, HookbaitAvailability::Available));
    section.setPhysicsTrustText(QStringLiteral("Density was measured."));
    section.setAdvice(ranAdvice());
    section.reset();
    QVERIFY(box(section)->isChecked());
    QVERIFY(!section.isHidden());
    QVERIFY(section.analysisSection()->isHidden());
    QVERIFY(section.advisorSection()->isHidden());
    QVERIFY(!trust(section)->isVisibleTo(&section));
    QVERIFY(!labelWithText(&section, QStringLiteral("Wafter candidate analysis is available for this composition.")));
}

void TestBoilieWafterCandidateSection::languageChangeKeepsStopText()
{
    BoilieWafterCandidateSection section;
    section.setEligible(true);
    section.setOptIn(true);
    MarkingTranslator translator("BoilieWafterCandidateSection");
    translator.install();
    const QString stop = MarkingTranslator::marked(QStringLiteral("Stop Wafter candidate analysis"));
    QCOMPARE(box(section)->text(), stop);
    QCOMPARE(box(section)->accessibleName(), stop);
    QCOMPARE(section.accessibleName(), MarkingTranslator::marked(QStringLiteral("Optional Wafter Analysis")));
}

void TestBoilieWafterCandidateSection::resultsFollowTheBoxInLayoutAndTabOrder()
{
    // Results made only when the user opts in must still read, and tab, as if made with the box.
    QWidget window;
    auto *windowLayout = new QVBoxLayout(&window);
    auto *section = new BoilieWafterCandidateSection(&window);
    windowLayout->addWidget(section);
    auto *later = new QPushButton(QStringLiteral("later"), &window);
    windowLayout->addWidget(later);
    section->setEligible(true);
    box(*section)->click();

    // The tab order after the box, each run of widgets named by the part it belongs to (what
    // the results add later, as they fill, comes last either way).
    QStringList reached;
    for (QWidget *widget = box(*section)->nextInFocusChain(); widget && widget != box(*section);
         widget = widget->nextInFocusChain()) {
        QString part;
        if (widget == section->analysisSection() || section->analysisSection()->isAncestorOf(widget))
            part = QStringLiteral("analysis");
        else if (widget == section->advisorSection() || section->advisorSection()->isAncestorOf(widget))
            part = QStringLiteral("advisor");
        else if (widget == later)
            part = QStringLiteral("later");
        if (!part.isEmpty() && (reached.isEmpty() || reached.last() != part))
            reached << part;
    }
    const QStringList expected{QStringLiteral("analysis"), QStringLiteral("advisor"), QStringLiteral("later")};
    QVERIFY2(reached == expected, qPrintable(reached.join(QStringLiteral(", "))));

    section->setCandidateAnalysis(candidatePresentation(), candidate(true, HookbaitAvailability::Available));
    section->setAdvice(ranAdvice());
    const QLayout *layout = section->layout();
    QCOMPARE(layout->indexOf(section->analysisSection()), layout->indexOf(trust(*section)) + 1);
    QCOMPARE(layout->indexOf(section->advisorSection()), layout->indexOf(trust(*section)) + 2);
    QVERIFY(!section->analysisSection()->isHidden());
}

QTEST_MAIN(TestBoilieWafterCandidateSection)
#include "TestBoilieWafterCandidateSection.moc"
