#include "ui/common/MarkingTranslator.h"
#include "ui/insights/HookbaitAnalysisV2Section.h"
#include "ui/insights/HookbaitBiologicalPerformanceCard.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitExplanationSection.h"
#include "ui/insights/HookbaitFeedContextSelector.h"
#include "ui/insights/HookbaitMechanicalPerformanceCard.h"
#include "ui/insights/HookbaitReleaseStructureCard.h"
#include "ui/insights/HookbaitSignalAdvantageCard.h"
#include "ui/insights/HookbaitTargetProfilesSection.h"
#include "ui/insights/HookbaitTimeModelCard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace HookbaitCardProbe;

namespace {

const QString kCandidateNote =
    QStringLiteral("Signal Advantage is not shown for the same-composition candidate. A distinct hookbait and "
                   "feeding-bait formulation is required for a meaningful comparison.");

HookbaitPerformanceView performance(const QString &title)
{
    HookbaitPerformanceView view;
    view.available = true;
    view.titleKey = title;
    view.score100 = 55.0;
    view.confidence01 = 0.7;
    HookbaitPerformanceGroupRow group;
    group.groupId = QStringLiteral("group_structural_matrix");
    group.labelKey = group.groupId;
    group.score01 = 0.6;
    group.weight = 0.3;
    group.contributionPoints = 18.0;
    view.groups = {group};
    return view;
}

HookbaitAnalysisPresentation nativeWafter()
{
    HookbaitAnalysisPresentation p;
    p.context = HookbaitPresentationContext::NativeWafter;
    p.visible = true;
    p.bannerTitleKey = QStringLiteral("banner_title_hookbait_analysis");
    p.bannerContextKey = QStringLiteral("banner_context_native_wafter");
    p.bannerExplainKey = QStringLiteral("banner_explain_native_wafter");
    p.separateDimensionsKey = QStringLiteral("explain_separate_dimensions");
    p.mechanical = performance(QStringLiteral("title_mechanical_performance"));
    p.biological = performance(QStringLiteral("title_biological_performance"));
    p.signalAdvantage.available = true;
    p.signalAdvantage.feedSelected = true;
    p.signalAdvantage.feedLabel = QStringLiteral("Feed boilie");
    p.signalAdvantage.statusKey = QStringLiteral("sa_advantage");
    return p;
}

HookbaitAnalysisPresentation candidate()
{
    HookbaitAnalysisPresentation p = nativeWafter();
    p.context = HookbaitPresentationContext::BoilieWafterCandidate;
    p.bannerTitleKey = QStringLiteral("banner_title_wafter_candidate");
    p.bannerContextKey = QStringLiteral("banner_context_boilie_candidate");
    p.bannerExplainKey = QStringLiteral("banner_explain_boilie_candidate");
    p.bannerDetailKeys = {QStringLiteral("banner_detail_original_remains_boilie"),
                          QStringLiteral("banner_detail_rq_unchanged"),
                          QStringLiteral("banner_detail_no_convert_duplicate")};
    p.candidateSignalBlockedKey = QStringLiteral("candidate_sa_blocked_same_composition");
    p.signalAdvantage = HookbaitSignalAdvantageView();
    p.signalAdvantage.blockedCandidate = true;
    return p;
}

template<typename T>
T *child(const HookbaitAnalysisV2Section &section)
{
    T *found = section.findChild<T *>();
    Q_ASSERT(found);
    return found;
}

} // namespace

class TestHookbaitAnalysisV2Section : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenAndEmpty();
    void nativePresentationFillsCards();
    void invisiblePresentationHidesEverything();
    void candidateHidesSelectorAndShowsNote();
    void feedComparisonOff();
    void performanceCardsStackBelow720_data();
    void performanceCardsStackBelow720();
    void unknownBannerKeyShowsRaw();
    void clearKeepsSelectorHidden();
    void explanationCallsReachTheSection();
    void selectorSignalsAreForwarded();
    void languageChangeRetranslatesBanner();
};

void TestHookbaitAnalysisV2Section::startsHiddenAndEmpty()
{
    HookbaitAnalysisV2Section section;
    QVERIFY(section.isHidden());
    QCOMPARE(section.objectName(), QStringLiteral("insightCard"));
    QCOMPARE(section.accessibleName(), QStringLiteral("Hookbait Analysis"));
    QCOMPARE(section.explanationSection()->objectName(), QStringLiteral("hookbaitExplanationSection"));
    QVERIFY(visibleTexts(&section).value(0) != QStringLiteral("Hookbait Analysis"));
}

void TestHookbaitAnalysisV2Section::nativePresentationFillsCards()
{
    HookbaitAnalysisV2Section section;
    section.setPresentation(nativeWafter());
    QVERIFY(!section.isHidden());
    const QStringList texts = visibleTexts(&section);
    QCOMPARE(texts.mid(0, 4),
             (QStringList{"Hookbait Analysis", "Context: Native Wafter",
                          "Evaluates Wafter mechanical and biological behavior for this recipe.",
                          "Mechanical and Biological Performance are separate analytical dimensions. They are not "
                          "combined into one score."}));
    QCOMPARE(section.accessibleDescription(),
             QStringLiteral("Evaluates Wafter mechanical and biological behavior for this recipe."));
    QVERIFY(!child<HookbaitMechanicalPerformanceCard>(section)->isHidden());
    QVERIFY(!child<HookbaitBiologicalPerformanceCard>(section)->isHidden());
    // Views that are not available leave their cards hidden.
    QVERIFY(child<HookbaitReleaseStructureCard>(section)->isHidden());
    QVERIFY(child<HookbaitTimeModelCard>(section)->isHidden());
    QVERIFY(child<HookbaitTargetProfilesSection>(section)->isHidden());
    QVERIFY(!section.feedSelector()->isHidden());
    QVERIFY(!section.signalAdvantageCard()->isHidden());
    QVERIFY(!labelWithText(&section, kCandidateNote));

    HookbaitAnalysisPresentation noComparison = nativeWafter();
    noComparison.signalAdvantage = HookbaitSignalAdvantageView();
    section.setPresentation(noComparison);
    QVERIFY(section.signalAdvantageCard()->isHidden());
    QVERIFY(!section.feedSelector()->isHidden());
}

void TestHookbaitAnalysisV2Section::invisiblePresentationHidesEverything()
{
    HookbaitAnalysisV2Section section;
    HookbaitAnalysisPresentation p = nativeWafter();
    p.visible = false;
    section.setPresentation(p);
    QVERIFY(section.isHidden());
    // The cards were filled all the same.
    QVERIFY(!child<HookbaitMechanicalPerformanceCard>(section)->isHidden());
    section.setSignalAdvantageEnabled(true);
    QVERIFY(section.feedSelector()->isHidden());
}

void TestHookbaitAnalysisV2Section::candidateHidesSelectorAndShowsNote()
{
    HookbaitAnalysisV2Section section;
    section.setPresentation(candidate());
    QVERIFY(!section.isHidden());
    QVERIFY(section.feedSelector()->isHidden());
    QLabel *note = labelWithText(&section, kCandidateNote);
    QVERIFY(note);
    QVERIFY(note->isVisibleTo(&section));
    QCOMPARE(note->accessibleName(), kCandidateNote);
    QVERIFY(visibleTexts(&section).contains(QStringLiteral(
        "Original recipe remains a Boilie.\nOriginal Boilie Recipe Quality remains unchanged.\nNo recipe was "
        "converted or duplicated.")));

    // Back to a native presentation: the note goes, the selector returns.
    section.setPresentation(nativeWafter());
    QVERIFY(!note->isVisibleTo(&section));
    QVERIFY(!section.feedSelector()->isHidden());
}

void TestHookbaitAnalysisV2Section::feedComparisonOff()
{
    HookbaitAnalysisV2Section section;
    section.setPresentation(nativeWafter());
    QVERIFY(!section.signalAdvantageCard()->isHidden());
    section.setSignalAdvantageEnabled(false);
    QVERIFY(section.feedSelector()->isHidden());
    // Cleared, not hidden: the card stays in its inactive state.
    QVERIFY(!section.signalAdvantageCard()->isHidden());
    QVERIFY(!visibleTexts(section.signalAdvantageCard()).contains(QStringLiteral("Advantage")));

    section.setPresentation(nativeWafter());
    QVERIFY(section.feedSelector()->isHidden());
    QVERIFY(!section.signalAdvantageCard()->isHidden());
    QVERIFY(!labelWithText(&section, kCandidateNote));

    section.setSignalAdvantageEnabled(true);
    QVERIFY(!section.feedSelector()->isHidden());
}

void TestHookbaitAnalysisV2Section::performanceCardsStackBelow720_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("stacked");

    QTest::addRow("719 px") << 719 << true;
    QTest::addRow("720 px") << 720 << false;
    QTest::addRow("1200 px") << 1200 << false;
    QTest::addRow("400 px") << 400 << true;
}

void TestHookbaitAnalysisV2Section::performanceCardsStackBelow720()
{
    QFETCH(int, width);
    QFETCH(bool, stacked);
    HookbaitAnalysisV2Section section;
    section.setPresentation(nativeWafter());
    section.resize(width, 900);
    QCOMPARE(section.width(), width);
    QCOMPARE(section.isPerformanceStacked(), stacked);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    const QWidget *mechanical = child<HookbaitMechanicalPerformanceCard>(section);
    const QWidget *biological = child<HookbaitBiologicalPerformanceCard>(section);
    if (stacked)
        QVERIFY2(biological->y() > mechanical->y(), "stacked cards must sit one below the other");
    else
        QVERIFY2(biological->x() > mechanical->x() && biological->y() == mechanical->y(),
                 "wide cards must sit side by side");
}

void TestHookbaitAnalysisV2Section::unknownBannerKeyShowsRaw()
{
    HookbaitAnalysisV2Section section;
    HookbaitAnalysisPresentation p = nativeWafter();
    p.bannerTitleKey = QStringLiteral("banner_title_future");
    section.setPresentation(p);
    QCOMPARE(visibleTexts(&section).value(0), QStringLiteral("banner_title_future"));
    QCOMPARE(section.accessibleName(), QStringLiteral("banner_title_future"));
}

void TestHookbaitAnalysisV2Section::clearKeepsSelectorHidden()
{
    HookbaitAnalysisV2Section section;
    section.feedSelector()->setFeedOptions({{QStringLiteral("feed-1"), QStringLiteral("Feed boilie")}});
    section.feedSelector()->setSelectedFeedSessionId(QStringLiteral("feed-1"));
    section.setPresentation(candidate());
    section.setExplanationResult([] {
        HookbaitExplanationSet set;
        set.applicable = true;
        HookbaitExplanationItem item;
        item.headlineKey = QStringLiteral("headline_tradeoff");
        set.items = {item};
        return set;
    }());
    section.clear();
    QVERIFY(section.isHidden());
    QVERIFY(section.feedSelector()->isHidden());
    QVERIFY(section.feedSelector()->selectedFeedSessionId().isEmpty());
    QVERIFY(section.explanationSection()->isHidden());
    QVERIFY(!labelWithText(&section, kCandidateNote));
    section.setSignalAdvantageEnabled(true);
    QVERIFY(section.feedSelector()->isHidden());
}

void TestHookbaitAnalysisV2Section::explanationCallsReachTheSection()
{
    HookbaitAnalysisV2Section section;
    section.setPresentation(nativeWafter());
    section.setExplanationText(QStringLiteral("why_candidate_behaves"));
    section.setWhyResultSummary({QStringLiteral("One sentence.")});
    section.setExplanationResult(HookbaitExplanationSet());
    HookbaitExplanationSection *explanation = section.explanationSection();
    QVERIFY(!explanation->isHidden());
    QCOMPARE(visibleTexts(explanation),
             (QStringList{"Why this Wafter candidate behaves this way", QStringLiteral("• One sentence.")}));
}

void TestHookbaitAnalysisV2Section::selectorSignalsAreForwarded()
{
    HookbaitAnalysisV2Section section;
    section.setPresentation(nativeWafter());
    section.feedSelector()->setFeedOptions({{QStringLiteral("feed-1"), QStringLiteral("Feed boilie")}});
    QSignalSpy chosen(&section, &HookbaitAnalysisV2Section::feedSelectionChanged);
    QSignalSpy removed(&section, &HookbaitAnalysisV2Section::removeComparisonRequested);
    auto *combo = section.feedSelector()->findChild<QComboBox *>();
    QVERIFY(combo);
    combo->setCurrentIndex(1);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("feed-1"));
    auto *remove = section.feedSelector()->findChild<QPushButton *>(QStringLiteral("hookbaitRemoveComparison"));
    QVERIFY(remove);
    remove->click();
    QCOMPARE(removed.count(), 1);
}

void TestHookbaitAnalysisV2Section::languageChangeRetranslatesBanner()
{
    HookbaitAnalysisV2Section section;
    section.setPresentation(candidate());
    MarkingTranslator translator("HookbaitAnalysisV2Section");
    translator.install();
    QCOMPARE(visibleTexts(&section).value(0), MarkingTranslator::marked(QStringLiteral("Wafter Candidate Analysis")));
    QVERIFY(labelWithText(&section, MarkingTranslator::marked(kCandidateNote)));
}

QTEST_MAIN(TestHookbaitAnalysisV2Section)
#include "TestHookbaitAnalysisV2Section.moc"
