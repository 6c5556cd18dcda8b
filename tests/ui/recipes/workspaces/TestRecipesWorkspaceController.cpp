#include "ui/recipes/workspaces/RecipesWorkspaceController.h"

#include <QSignalSpy>
#include <QtTest>

using Controller = RecipesWorkspaceController;

class TestRecipesWorkspaceController : public QObject
{
    Q_OBJECT

private slots:
    void firstEvaluation_data();
    void firstEvaluation();
    void hysteresis_data();
    void hysteresis();
    void sameOrInvalidWidthChangesNothing();
    void widthClassVisibility_data();
    void widthClassVisibility();
    void panelRequests_data();
    void panelRequests();
    void pinnedPanelStaysClosedWhenWidening();
    void profileStateAndRememberedWidths_data();
    void profileStateAndRememberedWidths();
    void ratiosFollowTheWidthUntilTheUserSplits_data();
    void ratiosFollowTheWidthUntilTheUserSplits();
};

void TestRecipesWorkspaceController::firstEvaluation_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    QTest::addRow("1319") << 1319 << 1;
    QTest::addRow("1320") << 1320 << 0;
    QTest::addRow("1080") << 1080 << 1;
    QTest::addRow("1079") << 1079 << 2;
    QTest::addRow("840") << 840 << 2;
    QTest::addRow("839") << 839 << 3;
    QTest::addRow("1") << 1 << 3;
}

void TestRecipesWorkspaceController::firstEvaluation()
{
    QFETCH(int, width);
    QFETCH(int, expected);
    Controller controller;
    QSignalSpy modes(&controller, &Controller::modeChanged);
    QVERIFY(!controller.hasWidthClass());
    QVERIFY(controller.updateForWidth(width));
    QVERIFY(controller.hasWidthClass());
    QCOMPARE(int(controller.widthClass()), expected);
    QCOMPARE(controller.lastWidth(), width);
    // Even class 0, equal to the initial value, is announced once.
    QCOMPARE(modes.size(), 1);
    QCOMPARE(int(modes.at(0).at(0).value<RecipesWorkspaceMode>()), expected);
}

void TestRecipesWorkspaceController::hysteresis_data()
{
    QTest::addColumn<int>("startWidth");
    QTest::addColumn<int>("startClass");
    QTest::addColumn<int>("nextWidth");
    QTest::addColumn<int>("expected");

    QTest::addRow("wide keeps at 1280") << 1400 << 0 << 1280 << 0;
    QTest::addRow("wide to standard at 1279") << 1400 << 0 << 1279 << 1;
    QTest::addRow("wide to narrow at 1039") << 1400 << 0 << 1039 << 2;
    QTest::addRow("wide to narrow at 820") << 1400 << 0 << 820 << 2;
    QTest::addRow("wide to compact at 800") << 1400 << 0 << 800 << 3;
    QTest::addRow("standard keeps at 1300") << 1200 << 1 << 1300 << 1;
    QTest::addRow("standard keeps at 1040") << 1200 << 1 << 1040 << 1;
    QTest::addRow("standard to wide at 1320") << 1200 << 1 << 1320 << 0;
    QTest::addRow("standard to narrow at 1039") << 1200 << 1 << 1039 << 2;
    QTest::addRow("standard to compact at 819") << 1200 << 1 << 819 << 3;
    QTest::addRow("narrow keeps at 820") << 900 << 2 << 820 << 2;
    QTest::addRow("narrow keeps at 1079") << 900 << 2 << 1079 << 2;
    QTest::addRow("narrow to compact at 819") << 900 << 2 << 819 << 3;
    QTest::addRow("narrow to standard at 1080") << 900 << 2 << 1080 << 1;
    QTest::addRow("narrow to wide at 1320") << 900 << 2 << 1320 << 0;
    QTest::addRow("compact keeps at 859") << 800 << 3 << 859 << 3;
    QTest::addRow("compact to narrow at 860") << 800 << 3 << 860 << 2;
    QTest::addRow("compact to standard at 1080") << 800 << 3 << 1080 << 1;
    QTest::addRow("compact to wide at 1320") << 800 << 3 << 1320 << 0;
}

void TestRecipesWorkspaceController::hysteresis()
{
    QFETCH(int, startWidth);
    QFETCH(int, startClass);
    QFETCH(int, nextWidth);
    QFETCH(int, expected);

    Controller controller;
    controller.updateForWidth(startWidth);
    QCOMPARE(int(controller.widthClass()), startClass);

    QSignalSpy modes(&controller, &Controller::modeChanged);
    const bool changed = controller.updateForWidth(nextWidth);
    QCOMPARE(int(controller.widthClass()), expected);
    QCOMPARE(changed, expected != startClass);
    QCOMPARE(modes.size(), expected != startClass ? 1 : 0);
    if (!modes.isEmpty())
        QCOMPARE(int(modes.at(0).at(0).value<RecipesWorkspaceMode>()), expected);
}

void TestRecipesWorkspaceController::sameOrInvalidWidthChangesNothing()
{
    Controller controller;
    QSignalSpy modes(&controller, &Controller::modeChanged);
    QVERIFY(!controller.updateForWidth(0));
    QVERIFY(!controller.updateForWidth(-20));
    QVERIFY(!controller.hasWidthClass());
    QCOMPARE(controller.lastWidth(), -1);

    QVERIFY(controller.updateForWidth(900));
    QVERIFY(!controller.updateForWidth(900));
    QCOMPARE(modes.size(), 1);
}

void TestRecipesWorkspaceController::widthClassVisibility_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<bool>("navigation");
    QTest::addRow("wide") << 1400 << true << true;
    QTest::addRow("standard") << 1100 << true << true;
    QTest::addRow("narrow") << 900 << false << true;
    QTest::addRow("compact") << 700 << false << false;
}

void TestRecipesWorkspaceController::widthClassVisibility()
{
    QFETCH(int, width);
    QFETCH(bool, analysis);
    QFETCH(bool, navigation);

    Controller controller;
    QSignalSpy analysisSpy(&controller, &Controller::analysisVisibilityChanged);
    QSignalSpy navigationSpy(&controller, &Controller::navigationVisibilityChanged);
    controller.applyWidthClassVisibility(); // before any width: nothing
    QVERIFY(analysisSpy.isEmpty() && navigationSpy.isEmpty());

    controller.updateForWidth(width);
    controller.applyWidthClassVisibility();
    QCOMPARE(controller.analysisVisible(), analysis);
    QCOMPARE(controller.navigationVisible(), navigation);
    QCOMPARE(controller.analysisAutoHidden(), !analysis);
    QCOMPARE(controller.navigationAutoHidden(), !navigation);
    QCOMPARE(analysisSpy.size(), analysis ? 0 : 1);
    QCOMPARE(navigationSpy.size(), navigation ? 0 : 1);

    // Back to wide: auto-hidden panels return.
    controller.updateForWidth(1600);
    controller.applyWidthClassVisibility();
    QVERIFY(controller.analysisVisible());
    QVERIFY(controller.navigationVisible());
}

void TestRecipesWorkspaceController::panelRequests_data()
{
    QTest::addColumn<int>("classWidth");
    QTest::addColumn<bool>("analysisPanel");
    QTest::addColumn<bool>("startVisible");
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("requestWidth");
    QTest::addColumn<int>("expected");

    QTest::addRow("show hidden analysis in class 1 at 1100")
        << 1100 << true << false << true << 1100 << int(Controller::Applied);
    QTest::addRow("show analysis that is shown") << 1400 << true << true << true << 1400 << int(Controller::Unchanged);
    QTest::addRow("hide analysis that is hidden")
        << 1100 << true << false << false << 1100 << int(Controller::Unchanged);
    QTest::addRow("show analysis in class 1 at 1033")
        << 1100 << true << false << true << 1033 << int(Controller::TooNarrow);
    QTest::addRow("show analysis in class 2") << 1000 << true << false << true << 1400
                                              << int(Controller::RefusedByWidthClass);
    QTest::addRow("hide analysis in class 1") << 1100 << true << true << false << 1100 << int(Controller::Applied);
    QTest::addRow("show navigation at 679 in class 2")
        << 1000 << false << false << true << 679 << int(Controller::TooNarrow);
    QTest::addRow("show navigation at 680 in class 2")
        << 1000 << false << false << true << 680 << int(Controller::Applied);
    QTest::addRow("show navigation in class 3") << 700 << false << false << true << 1400
                                                << int(Controller::RefusedByWidthClass);
    QTest::addRow("hide navigation in class 3") << 700 << false << true << false << 700 << int(Controller::Unchanged);
}

void TestRecipesWorkspaceController::panelRequests()
{
    QFETCH(int, classWidth);
    QFETCH(bool, analysisPanel);
    QFETCH(bool, startVisible);
    QFETCH(bool, show);
    QFETCH(int, requestWidth);
    QFETCH(int, expected);

    Controller controller;
    controller.updateForWidth(classWidth);
    if (!startVisible) {
        // The user closed the panel earlier (or the class hid it).
        if (analysisPanel)
            controller.requestAnalysisVisible(false, classWidth);
        else
            controller.requestNavigationVisible(false, classWidth);
    }
    controller.applyWidthClassVisibility();
    const bool visibleBefore = analysisPanel ? controller.analysisVisible() : controller.navigationVisible();
    const bool pinnedBefore =
        analysisPanel ? controller.analysisUserPinnedClosed() : controller.navigationUserPinnedClosed();

    QSignalSpy spy(&controller, analysisPanel ? &Controller::analysisVisibilityChanged
                                              : &Controller::navigationVisibilityChanged);
    const int result = analysisPanel ? controller.requestAnalysisVisible(show, requestWidth)
                                     : controller.requestNavigationVisible(show, requestWidth);
    QCOMPARE(result, expected);

    const bool visible = analysisPanel ? controller.analysisVisible() : controller.navigationVisible();
    const bool pinned =
        analysisPanel ? controller.analysisUserPinnedClosed() : controller.navigationUserPinnedClosed();
    if (result == Controller::Applied) {
        QCOMPARE(visible, show);
        QCOMPARE(pinned, !show);
        QCOMPARE(spy.size(), visibleBefore != show ? 1 : 0);
    } else {
        QCOMPARE(visible, visibleBefore);
        QCOMPARE(pinned, pinnedBefore);
        QCOMPARE(spy.size(), 0);
    }
}

void TestRecipesWorkspaceController::pinnedPanelStaysClosedWhenWidening()
{
    Controller controller;
    controller.updateForWidth(1100);
    controller.applyWidthClassVisibility();
    QCOMPARE(controller.requestAnalysisVisible(false, 1100), int(Controller::Applied));
    QVERIFY(controller.analysisUserPinnedClosed());

    controller.updateForWidth(1500);
    controller.applyWidthClassVisibility();
    QVERIFY(!controller.analysisVisible());

    QCOMPARE(controller.requestAnalysisVisible(true, 1500), int(Controller::Applied));
    QVERIFY(controller.analysisVisible());
    QVERIFY(!controller.analysisUserPinnedClosed());
}

void TestRecipesWorkspaceController::profileStateAndRememberedWidths_data()
{
    QTest::addColumn<int>("navigationWidth");
    QTest::addColumn<int>("analysisWidth");
    QTest::addColumn<int>("expectedNavigation");
    QTest::addColumn<int>("expectedAnalysis");
    QTest::addRow("219 and 359 load as none") << 219 << 359 << -1 << -1;
    QTest::addRow("220 and 360 are kept") << 220 << 360 << 220 << 360;
    QTest::addRow("file default 0") << 0 << 0 << -1 << -1;
    QTest::addRow("wide panels") << 480 << 900 << 480 << 900;
}

void TestRecipesWorkspaceController::profileStateAndRememberedWidths()
{
    QFETCH(int, navigationWidth);
    QFETCH(int, analysisWidth);
    QFETCH(int, expectedNavigation);
    QFETCH(int, expectedAnalysis);

    Controller controller;
    controller.updateForWidth(900);
    controller.applyWidthClassVisibility();
    QVERIFY(controller.analysisAutoHidden());

    controller.setProfileState(true, false, navigationWidth, analysisWidth);
    QVERIFY(controller.navigationUserPinnedClosed());
    QVERIFY(!controller.analysisUserPinnedClosed());
    QVERIFY(!controller.analysisAutoHidden());
    QCOMPARE(controller.lastExpandedNavigationWidth(), expectedNavigation);
    QCOMPARE(controller.lastExpandedAnalysisWidth(), expectedAnalysis);
    // Visibility and class are left for the next evaluation.
    QVERIFY(controller.navigationVisible());
    QCOMPARE(int(controller.widthClass()), 2);
    QCOMPARE(controller.lastWidth(), 900);

    controller.rememberAnalysisWidth(359, 360);
    QCOMPARE(controller.lastExpandedAnalysisWidth(), expectedAnalysis);
    controller.rememberAnalysisWidth(420, 360);
    controller.rememberNavigationWidth(230, 220);
    QCOMPARE(controller.lastExpandedAnalysisWidth(), 420);
    QCOMPARE(controller.lastExpandedNavigationWidth(), 230);
    controller.forgetExpandedWidths();
    QCOMPARE(controller.lastExpandedAnalysisWidth(), -1);
    QCOMPARE(controller.lastExpandedNavigationWidth(), -1);
}

void TestRecipesWorkspaceController::ratiosFollowTheWidthUntilTheUserSplits_data()
{
    // 0 for "never applied".
    QTest::addColumn<int>("appliedAt");
    QTest::addColumn<bool>("userSplit");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("reapply");
    QTest::addRow("narrower window") << 1480 << false << 1260 << true;
    QTest::addRow("wider window") << 1260 << false << 1900 << true;
    QTest::addRow("same width") << 1260 << false << 1260 << false;
    QTest::addRow("below the ratios' minimum") << 1260 << false << 999 << false;
    QTest::addRow("at the ratios' minimum") << 1260 << false << 1000 << true;
    QTest::addRow("never applied") << 0 << false << 1260 << false;
    QTest::addRow("the user's split") << 1480 << true << 1260 << false;
}

void TestRecipesWorkspaceController::ratiosFollowTheWidthUntilTheUserSplits()
{
    QFETCH(int, appliedAt);
    QFETCH(bool, userSplit);
    QFETCH(int, width);
    QFETCH(bool, reapply);

    RecipesWorkspaceController controller;
    if (appliedAt > 0)
        controller.noteRatiosApplied(appliedAt);
    if (userSplit)
        controller.noteUserSplit();
    QCOMPARE(controller.userSplit(), userSplit);
    QCOMPARE(controller.ratiosWantWidth(width), reapply);
}

QTEST_MAIN(TestRecipesWorkspaceController)
#include "TestRecipesWorkspaceController.moc"
