#include "ui/recipes/workspaces/RecipesWorkspacePanels.h"

#include "ui/recipes/workspaces/RecipesWorkspaceController.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QToolButton>
#include <QtTest>

using namespace RecipesWorkspacePanels;

class TestRecipesWorkspacePanels : public QObject
{
    Q_OBJECT

private slots:
    void panelMinimumWidths_data();
    void panelMinimumWidths();
    void toggleStates_data();
    void toggleStates();
    void focusLeavesHiddenPanel_data();
    void focusLeavesHiddenPanel();
    void sidebarNeverScrollsSideways();
};

void TestRecipesWorkspacePanels::panelMinimumWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("navigationVisible");
    QTest::addColumn<bool>("analysisVisible");
    QTest::addColumn<int>("navigationMinimum");
    QTest::addColumn<int>("editorMinimum");
    QTest::addColumn<int>("analysisMinimum");
    // Start values of 7 show which minimums were left alone.
    QTest::addRow("900 px with both side panels") << 900 << true << true << 0 << 0 << 0;
    QTest::addRow("1000 px fits all three") << 1000 << true << true << 220 << 420 << 360;
    QTest::addRow("700 px without analysis") << 700 << true << false << 220 << 420 << 7;
    QTest::addRow("639 px without analysis") << 639 << true << false << 0 << 0 << 0;
    QTest::addRow("editor only") << 420 << false << false << 7 << 420 << 7;
    QTest::addRow("no width yet") << 0 << true << true << 7 << 7 << 7;
}

void TestRecipesWorkspacePanels::panelMinimumWidths()
{
    QFETCH(int, width);
    QFETCH(bool, navigationVisible);
    QFETCH(bool, analysisVisible);
    QFETCH(int, navigationMinimum);
    QFETCH(int, editorMinimum);
    QFETCH(int, analysisMinimum);

    QSplitter splitter;
    auto *navigation = new QWidget;
    auto *editor = new QWidget;
    auto *analysis = new QWidget;
    for (QWidget *panel : {navigation, editor, analysis}) {
        panel->setMinimumWidth(7);
        splitter.addWidget(panel);
    }
    QSignalSpy moved(&splitter, &QSplitter::splitterMoved);
    applyPanelMinimumWidths(&splitter, navigation, editor, analysis, width, navigationVisible, analysisVisible);
    QCOMPARE(navigation->minimumWidth(), navigationMinimum);
    QCOMPARE(editor->minimumWidth(), editorMinimum);
    QCOMPARE(analysis->minimumWidth(), analysisMinimum);
    QCOMPARE(moved.size(), 0);
}

void TestRecipesWorkspacePanels::toggleStates_data()
{
    QTest::addColumn<int>("classWidth");
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<int>("workspaceWidth");
    QTest::addColumn<bool>("analysisToggle");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("description");

    QTest::addRow("analysis shown") << 1400 << false << 1400 << true << true << true
                                    << QStringLiteral("Hide analysis") << QStringLiteral("Analysis panel expanded");
    QTest::addRow("analysis closed, room to show")
        << 1400 << true << 1400 << true << false << true << QStringLiteral("Show analysis")
        << QStringLiteral("Analysis panel collapsed");
    QTest::addRow("analysis closed, 1033 px")
        << 1100 << true << 1033 << true << false << false << QStringLiteral("Widen the workspace to show analysis")
        << QStringLiteral("Analysis panel collapsed");
    QTest::addRow("analysis hidden by narrow class")
        << 900 << false << 1100 << true << false << false << QStringLiteral("Widen the workspace to show analysis")
        << QStringLiteral("Analysis panel collapsed");
    QTest::addRow("navigation shown") << 900 << false << 900 << false << true << true
                                      << QStringLiteral("Hide navigation")
                                      << QStringLiteral("Navigation panel expanded");
    QTest::addRow("navigation hidden by compact class")
        << 700 << false << 700 << false << false << false << QStringLiteral("Widen the workspace to show navigation")
        << QStringLiteral("Navigation panel collapsed");
    QTest::addRow("navigation closed, room to show")
        << 900 << true << 900 << false << false << true << QStringLiteral("Show navigation")
        << QStringLiteral("Navigation panel collapsed");
}

void TestRecipesWorkspacePanels::toggleStates()
{
    QFETCH(int, classWidth);
    QFETCH(bool, closeFirst);
    QFETCH(int, workspaceWidth);
    QFETCH(bool, analysisToggle);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);
    QFETCH(QString, description);

    RecipesWorkspaceController controller;
    controller.updateForWidth(classWidth);
    controller.applyWidthClassVisibility();
    if (closeFirst) {
        if (analysisToggle)
            controller.requestAnalysisVisible(false, classWidth);
        else
            controller.requestNavigationVisible(false, classWidth);
    }

    QToolButton button;
    button.setCheckable(true);
    button.setChecked(!checked);
    QSignalSpy toggled(&button, &QToolButton::toggled);
    if (analysisToggle)
        updateAnalysisPanelToggle(&button, controller, workspaceWidth);
    else
        updateNavigationPanelToggle(&button, controller, workspaceWidth);

    QCOMPARE(button.isChecked(), checked);
    QCOMPARE(button.isEnabled(), enabled);
    QCOMPARE(button.toolTip(), toolTip);
    QCOMPARE(button.accessibleDescription(), description);
    QCOMPARE(toggled.size(), 0); // syncing the button is not a user request
}

void TestRecipesWorkspacePanels::focusLeavesHiddenPanel_data()
{
    QTest::addColumn<bool>("focusInPanel");
    QTest::addColumn<bool>("fallbackEnabled");
    QTest::addColumn<QString>("expectedFocus");
    QTest::addRow("to the toggle") << true << true << QStringLiteral("toggle");
    QTest::addRow("disabled toggle, first candidate") << true << false << QStringLiteral("filter");
    QTest::addRow("focus elsewhere stays") << false << true << QStringLiteral("table");
}

void TestRecipesWorkspacePanels::focusLeavesHiddenPanel()
{
    QFETCH(bool, focusInPanel);
    QFETCH(bool, fallbackEnabled);
    QFETCH(QString, expectedFocus);

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *panel = new QWidget;
    auto *panelLayout = new QHBoxLayout(panel);
    auto *inside = new QLineEdit;
    inside->setObjectName(QStringLiteral("inside"));
    panelLayout->addWidget(inside);
    auto *toggle = new QToolButton;
    toggle->setObjectName(QStringLiteral("toggle"));
    toggle->setFocusPolicy(Qt::StrongFocus);
    toggle->setEnabled(fallbackEnabled);
    auto *filter = new QLineEdit;
    filter->setObjectName(QStringLiteral("filter"));
    auto *table = new QLineEdit;
    table->setObjectName(QStringLiteral("table"));
    for (QWidget *widget : {static_cast<QWidget *>(panel), static_cast<QWidget *>(toggle),
                            static_cast<QWidget *>(filter), static_cast<QWidget *>(table)})
        layout->addWidget(widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    (focusInPanel ? inside : table)->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == (focusInPanel ? inside : table));
    transferFocusFromPanel(panel, toggle, {nullptr, filter, table});
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), expectedFocus);
}

void TestRecipesWorkspacePanels::sidebarNeverScrollsSideways()
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto *content = new QWidget;
    content->setMinimumWidth(900);
    area.setWidget(content);
    area.resize(300, 400);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    syncSidebarContentWidth(&area);
    const int viewport = area.viewport()->width();
    QCOMPARE(content->minimumWidth(), 0);
    QCOMPARE(content->maximumWidth(), viewport);
    QCOMPARE(content->width(), viewport);
    QCOMPARE(area.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area.horizontalScrollBar()->value(), 0);

    syncSidebarContentWidth(nullptr); // no area: nothing to do, no crash
}

QTEST_MAIN(TestRecipesWorkspacePanels)
#include "TestRecipesWorkspacePanels.moc"
