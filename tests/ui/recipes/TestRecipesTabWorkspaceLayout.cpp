/*
 * Checks how the recipes tab divides its width between the navigation, editor and analysis panes,
 * and how that division is kept per workspace. Each test opens a tab on a temporary data folder,
 * gives the splitter an exact pixel width and then reads pane sizes, change marks, the save timer
 * or the layout file. A user's change goes from the splitter or a toggle into the active
 * workspace's profile, which is marked and starts a 400 ms timer; the timer's write clears the
 * mark, while a workspace switch or a reset writes without that wait. The later tests look inside
 * the panes, at stacking, button widths and scrolling. Layout files a test plants have to be on
 * disk before makeTab(), because opening the tab loads them.
 */
#include "ui/recipes/navigation/RecipesNavigationPanel.h"
#include "core/AppSettings.h"
#include "platform/AppDataPaths.h"
#include "storage/PersistenceManager.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "support/Builders.h"
#include "support/FixtureFiles.h"
#include "support/NearCompare.h"
#include "ui/common/StandardMessages.h"
#include "ui/recipes/editor/RecipeEffectColumn.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "ui/recipes/editor/RecipeTableColumnFitter.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/cards/RecipeAnalysisBodyScroll.h"
#include "ui/recipes/workspaces/RecipesWorkspaceController.h"
#include "ui/recipes/workspaces/RecipesWorkspaceSplit.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QAbstractSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// Pane widths in pixels, in the splitter's order from left to right. A hidden pane counts as 0,
// because QSplitter reports that size for it, and sizes() returns -1 three times when the splitter
// does not hold exactly three panes, which matches no expected row.
struct Split
{
    int navigation;
    int editor;
    int analysis;
};

// Builds a profile from its three shares of the width. A remembered width of 0 stands for "none
// remembered", so the ratios decide the size; the two pinned-closed flags keep the defaults of the
// struct and have to be set by the caller when a row needs them.
RecipesWorkspaceProfile profileOf(double navigation, double editor, double analysis, int navigationWidth = 0,
                                  int analysisWidth = 0)
{
    RecipesWorkspaceProfile profile;
    profile.navigationRatio = navigation;
    profile.editorRatio = editor;
    profile.analysisRatio = analysis;
    profile.lastExpandedNavigationWidth = navigationWidth;
    profile.lastExpandedAnalysisWidth = analysisWidth;
    return profile;
}

// The navigation share of 0.2 differs from the default 0.17 on purpose of the checks below:
// reading 0.2 back proves that the profile came from the file, reading 0.17 proves that the
// defaults replaced it.
const QByteArray kValidProfile = R"({"navigationRatio": 0.2, "editorRatio": 0.5, "analysisRatio": 0.3,
    "lastExpandedNavigationWidth": 300, "lastExpandedAnalysisWidth": 500,
    "navigationUserPinnedClosed": false, "analysisUserPinnedClosed": true})";
// "editorRatio" is missing.
const QByteArray kBrokenProfile = R"({"navigationRatio": 0.2, "analysisRatio": 0.3,
    "lastExpandedNavigationWidth": 300, "lastExpandedAnalysisWidth": 500,
    "navigationUserPinnedClosed": false, "analysisUserPinnedClosed": true})";

// Pastes the two profile texts in unchanged, so a row can damage one workspace and leave the other
// sound. Schema 1 is the version the loader accepts in these tests; with 2, both profiles are
// replaced even though their texts are valid.
QByteArray layoutFile(int schema, const QByteArray &myRecipes, const QByteArray &recipeLab)
{
    return "{\"schemaVersion\": " + QByteArray::number(schema) + ", \"profiles\": {\"MyRecipes\": " + myRecipes
           + ", \"RecipeLab\": " + recipeLab + "}}";
}

} // namespace

// Qt Test carries column values in QVariant, so a custom type used with addColumn() and QFETCH has
// to be declared as a metatype. The macro specialises a Qt template and therefore stands outside
// the unnamed namespace that holds Split.
Q_DECLARE_METATYPE(Split)
Q_DECLARE_METATYPE(RecipesWorkspaceProfile)
Q_DECLARE_METATYPE(RecipeWorkspace)

class TestRecipesTabWorkspaceLayout : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once, but init() and cleanup() around every data row. A row
    // thus starts with its own folder, settings and session, and cannot lean on what the row
    // before it left behind.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs a function ending in _data before init() and before the rows of the test it
    // belongs to. Such a function can therefore build plain values for its columns, but has no
    // open tab or session of its own test to read from.
    void splitterSizesFromProfile_data();
    void splitterSizesFromProfile();
    void captureIntoActiveProfile_data();
    void captureIntoActiveProfile();
    void loadMarksDamagedProfiles_data();
    void loadMarksDamagedProfiles();
    void splitterMoveMarksOnlyUserMoves_data();
    void splitterMoveMarksOnlyUserMoves();
    void windowResizeKeepsTheRatios_data();
    void windowResizeKeepsTheRatios();
    void panelToggle_data();
    void panelToggle();
    void widthClassesShowTheirPanels_data();
    void widthClassesShowTheirPanels();
    void pickerLeavesTheRecipeTableItsTitles_data();
    void pickerLeavesTheRecipeTableItsTitles();
    void editorStacksBelowBothMinimums_data();
    void editorStacksBelowBothMinimums();
    void versionButtonsReadWhole_data();
    void versionButtonsReadWhole();
    void reopenAnalysis_data();
    void reopenAnalysis();
    void resetLayout_data();
    void resetLayout();
    void workspaceSwitchKeepsEachLayout_data();
    void workspaceSwitchKeepsEachLayout();
    void workspaceSwitchWritesTheLayout_data();
    void workspaceSwitchWritesTheLayout();
    void sidebarKeepsFocusedWidgetInView_data();
    void sidebarKeepsFocusedWidgetInView();
    void scrollResetRequestsCoalesce_data();
    void scrollResetRequestsCoalesce();
    void userScrollingReleasesThePin_data();
    void userScrollingReleasesThePin();

private:
    // Has to run before split(), scrollPin(), saveTimer(), controller() or sizes(), which look
    // their objects up in the open tab or its workbench.
    void makeTab();
    RecipesWorkspaceSplit *split() const { return part<RecipesWorkspaceSplit>("recipesWorkspaceSplit"); }
    RecipeAnalysisBodyScroll *scrollPin() const
    {
        return part<RecipeAnalysisBodyScroll>("recipesAnalysisBodyScrollPin");
    }
    /** The workbench's wait from a layout change to its write. */
    QTimer *saveTimer() const
    {
        auto *timer = m_workbench->findChild<QTimer *>(QStringLiteral("recipesLayoutSaveTimer"));
        Q_ASSERT(timer);
        return timer;
    }
    // Looked up by type and without a name, so this relies on the tab having a single controller
    // among its children; with a second one findChild() would return whichever it meets first.
    RecipesWorkspaceController *controller() const { return m_tab->findChild<RecipesWorkspaceController *>(); }
    /** The grid of the version row's buttons. */
    QGridLayout *versionButtons() const
    {
        return part<QWidget>("recipeVersionRow")->findChild<QGridLayout *>();
    }
    /** Shows the tab so that its splitter is `splitterWidth` px wide (handles take no room). */
    void showWithSplitterWidth(int splitterWidth, int height = 760);
    /** A tab that is never shown, with its splitter `width` px wide. */
    void sizeHiddenSplitter(int width);
    // Reads the sizes as the splitter holds them at this moment. After a panel was hidden or shown
    // again, the event loop has to run first, or the old widths may still be reported.
    Split sizes() const;
    // A profile counts as changed while it differs from what the file should hold: after a user's
    // move, or after a load that had to replace a damaged profile. Writing the layout takes the
    // mark away again.
    bool dirty(RecipesWorkspaceLayoutState::Profile profile) const
    {
        return m_tab->workbench()->workspaceLayout().isChanged(profile);
    }

    // Lives from init() to cleanup(), longer than the tab, so a write that is still under way
    // while the tab closes finds its folder in place.
    std::unique_ptr<TestSupport::TemporaryDataFolder> m_data;
};

// QSettings and QStandardPaths build their locations from these two names. Names of the test's own
// keep its settings apart from those of the installed application and of other test programs.
void TestRecipesTabWorkspaceLayout::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("QVNTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TestRecipesTabWorkspaceLayout"));
}

// The order matters: the folder has to exist before its path goes into the environment, and the
// environment has to be set before the session opens and before AppDataPaths is asked for a file.
// The session's directory comes last, since it is derived from the path that results.
void TestRecipesTabWorkspaceLayout::init()
{
    // Each test gets its own data folder, so layout files never leak between tests.
    m_data = std::make_unique<TestSupport::TemporaryDataFolder>();
    QVERIFY(m_data->isValid());
    // On Linux QStandardPaths takes its data location from this variable when it is asked, so a
    // path looked up earlier would still point to the previous folder. The value stays set after
    // the test; the next init() replaces it.
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
    m_settings = AppSettings();
    openSession();
    // The session stands on the folder the application's data files default to, as at a start.
    m_session->setDataDirectory(QFileInfo(AppDataPaths::recipesWorkspaceLayoutFile()).absolutePath());
}

// Qt Test calls this even when a check ended the test early. The tab is closed before the folder
// is removed, because the tab and its workbench still refer to files inside it.
void TestRecipesTabWorkspaceLayout::cleanup()
{
    closeTab();
    m_data.reset();
}

// With handles of zero width the panes fill the splitter exactly, so an expected split adds up to
// the tested width, as 220 + 620 + 360 = 1200. With the style's own handles the sums would fall
// short by a number of pixels that differs between platforms.
void TestRecipesTabWorkspaceLayout::makeTab()
{
    openTab();
    part<QSplitter>("recipesWorkspaceSplitter")->setHandleWidth(0);
}

// The splitter cannot be sized directly here, since the shown tab's layout would set it back; the
// tab is made wider by its left and right margins instead. The last comparison catches a tab that
// refused the width, for example because its minimum is larger. A failed check leaves this helper
// alone: the calling test goes on, but is recorded as failed.
void TestRecipesTabWorkspaceLayout::showWithSplitterWidth(int splitterWidth, int height)
{
    const QMargins margins = m_tab->layout()->contentsMargins();
    m_tab->resize(splitterWidth + margins.left() + margins.right(), height);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    QCoreApplication::processEvents();
    QCOMPARE(part<QSplitter>("recipesWorkspaceSplitter")->width(), splitterWidth);
}

void TestRecipesTabWorkspaceLayout::sizeHiddenSplitter(int width)
{
    // Never shown, the tab does not lay its splitter out again.
    part<QSplitter>("recipesWorkspaceSplitter")->resize(width, 600);
}

// Guards the indexing: the list has one entry per pane, and a splitter with another number of
// panes yields -1/-1/-1, so the comparison fails with a readable message instead of reading past
// the end.
Split TestRecipesTabWorkspaceLayout::sizes() const
{
    const QList<int> list = part<QSplitter>("recipesWorkspaceSplitter")->sizes();
    return list.size() == 3 ? Split{list[0], list[1], list[2]} : Split{-1, -1, -1};
}

// ---------------------------------------------------------------------------

void TestRecipesTabWorkspaceLayout::splitterSizesFromProfile_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<RecipesWorkspaceProfile>("profile");
    QTest::addColumn<Split>("expected");

    // The default shares are 0.17, 0.55 and 0.28. At 1200 px they give 204, 660 and 336;
    // navigation is lifted to 220 and analysis to 360, and the editor gets the rest, 620. At 1000
    // px the three minimums 220 + 420 + 360 use up the width exactly. At 1600 px no share is under
    // its minimum: 272, 880 and 448.
    const RecipesWorkspaceProfile defaults;
    QTest::addRow("1200 px: navigation and analysis lifted to their minimums")
        << 1200 << defaults << Split{220, 620, 360};
    QTest::addRow("1000 px: every panel at its minimum") << 1000 << defaults << Split{220, 420, 360};
    QTest::addRow("1600 px: the ratios") << 1600 << defaults << Split{272, 880, 448};
    QTest::addRow("0.5/0.5/0 is replaced by the default ratios")
        << 1600 << profileOf(0.5, 0.5, 0.0) << Split{272, 880, 448};
    // The remembered widths 300 and 500 are taken as they are, and the editor receives 1600 - 300
    // - 500 = 800 in place of the 880 its ratio asks for.
    QTest::addRow("remembered widths win over the ratios")
        << 1600 << profileOf(0.17, 0.55, 0.28, 300, 500) << Split{300, 800, 500};
    // The limit leaves the other two panes their minimums: 420 + 360 = 780, so at 1600 px
    // navigation may have up to 820 and the stored 821 is one too many. The ratio then gives 0.17
    // * 1600 = 272.
    QTest::addRow("a navigation width above W - 780 falls back to the ratio")
        << 1600 << profileOf(0.17, 0.55, 0.28, 821, 0) << Split{272, 880, 448};
    // The counterpart for analysis: navigation and editor need 220 + 420 = 640, which leaves 960,
    // and 961 is dropped in favour of 0.28 * 1600 = 448. Both rows sit one pixel past their limit,
    // so an off-by-one in the comparison shows up here.
    QTest::addRow("an analysis width above W - 640 falls back to the ratio")
        << 1600 << profileOf(0.17, 0.55, 0.28, 0, 961) << Split{272, 880, 448};
    // Each width passes its own limit (400 is within 420, 540 within 560), yet together they leave
    // the editor 1200 - 940 = 260 px. It lacks 160 px to its minimum of 420, so both sides give up
    // 80: 400 becomes 320 and 540 becomes 460.
    QTest::addRow("the editor's shortfall comes half from each side")
        << 1200 << profileOf(0.17, 0.55, 0.28, 400, 540) << Split{320, 420, 460};
}

// Applies a profile to a splitter of known width and compares whole pixels. The tab stays hidden,
// so no width class or window layout takes part and the result depends on the profile and the
// width alone.
void TestRecipesTabWorkspaceLayout::splitterSizesFromProfile()
{
    QFETCH(int, width);
    QFETCH(RecipesWorkspaceProfile, profile);
    QFETCH(Split, expected);

    makeTab();
    sizeHiddenSplitter(width);
    QSignalSpy moved(part<QSplitter>("recipesWorkspaceSplitter"), &QSplitter::splitterMoved);
    split()->applyRatios(profile);

    const Split actual = sizes();
    QVERIFY2(actual.navigation == expected.navigation && actual.editor == expected.editor
                 && actual.analysis == expected.analysis,
             qPrintable(QStringLiteral("got %1/%2/%3")
                            .arg(actual.navigation)
                            .arg(actual.editor)
                            .arg(actual.analysis)));
    // Sizing by code must not look like a drag, since splitterMoved is what marks a profile as
    // changed. The guard flag has to be down again afterwards too, or the user's next drag would
    // be taken for the split's own sizing and not be kept.
    QCOMPARE(moved.count(), 0);
    QVERIFY(!split()->applyingSizes());
}

void TestRecipesTabWorkspaceLayout::captureIntoActiveProfile_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<Split>("setSizes");
    QTest::addColumn<bool>("analysisHidden");
    QTest::addColumn<RecipesWorkspaceProfile>("before");
    QTest::addColumn<bool>("userClosedAnalysis");
    QTest::addColumn<RecipesWorkspaceProfile>("expected");

    // With three open panes the shares are the widths over their sum, 220/1200, 620/1200 and
    // 360/1200, and the two side widths are remembered as they stand.
    QTest::addRow("all panels open")
        << 1200 << Split{220, 620, 360} << false << RecipesWorkspaceProfile() << false
        << profileOf(220.0 / 1200, 620.0 / 1200, 360.0 / 1200, 220, 360);
    // The hidden pane reports 0 px, so its remembered 480 stands in for it and the sum becomes 220
    // + 980 + 480 = 1680, more than the splitter's 1200. Without this the analysis share would
    // shrink to nothing and the panel could not come back at a sensible size.
    QTest::addRow("a hidden analysis panel counts with its last open width")
        << 1200 << Split{220, 980, 0} << true << profileOf(0.17, 0.55, 0.28, 0, 480) << true
        << profileOf(220.0 / 1680, 980.0 / 1680, 480.0 / 1680, 220, 480);
    QTest::addRow("a hidden analysis panel without a width counts with its ratio")
        << 1200 << Split{220, 980, 0} << true << RecipesWorkspaceProfile() << true
        << profileOf(220.0 / 1560, 980.0 / 1560, 360.0 / 1560, 220, 0);
    // Navigation's 220 px are less than 4 percent of a 6000 px splitter, and the editor takes
    // nearly the whole rest. Such shares are rejected and the default three stored instead, while
    // the measured navigation width of 220 is still remembered.
    QTest::addRow("shares that are not valid become the defaults")
        << 6000 << Split{220, 5780, 0} << true << profileOf(0.02, 0.96, 0.02) << false
        << profileOf(0.17, 0.55, 0.28, 220, 0);
}

// Stores a profile, arranges the panes by hand and lets captureRatios() turn them back into
// ratios: the reverse of splitterSizesFromProfile(). The ratios are quotients of whole pixels,
// hence a tolerance instead of an exact comparison.
void TestRecipesTabWorkspaceLayout::captureIntoActiveProfile()
{
    QFETCH(int, width);
    QFETCH(Split, setSizes);
    QFETCH(bool, analysisHidden);
    QFETCH(RecipesWorkspaceProfile, before);
    QFETCH(bool, userClosedAnalysis);
    QFETCH(RecipesWorkspaceProfile, expected);

    makeTab();
    sizeHiddenSplitter(width);
    // The assignment replaces the whole profile including its pinned-closed flags. It therefore
    // precedes the request that closes the analysis panel, whose pin is expected in the captured
    // profile.
    m_tab->workbench()->workspaceLayout().profile(RecipesWorkspaceLayoutState::MyRecipes) = before;
    if (userClosedAnalysis)
        controller()->requestAnalysisVisible(false, width);
    if (analysisHidden)
        part<QWidget>("recipesAnalysisPanel")->hide();
    // The sizes are set after the panel is hidden, so that the splitter shares its width among the
    // remaining panes and the 0 in the row stands for a pane that is really out of the layout.
    part<QSplitter>("recipesWorkspaceSplitter")->setSizes({setSizes.navigation, setSizes.editor, setSizes.analysis});

    split()->captureRatios();

    const RecipesWorkspaceProfile &captured = m_tab->workbench()->workspaceLayout().profile(RecipesWorkspaceLayoutState::MyRecipes);
    QVN_COMPARE_NEAR(captured.navigationRatio, expected.navigationRatio, 1e-9);
    QVN_COMPARE_NEAR(captured.editorRatio, expected.editorRatio, 1e-9);
    QVN_COMPARE_NEAR(captured.analysisRatio, expected.analysisRatio, 1e-9);
    QCOMPARE(captured.lastExpandedNavigationWidth, expected.lastExpandedNavigationWidth);
    QCOMPARE(captured.lastExpandedAnalysisWidth, expected.lastExpandedAnalysisWidth);
    // Hidden and closed by the user are two different states. The last row hides the panel without
    // a request, as a narrow window would, and the profile must then not claim that the user
    // wanted it closed.
    QCOMPARE(captured.analysisUserPinnedClosed, userClosedAnalysis);
    QCOMPARE(captured.navigationUserPinnedClosed, false);
    // The other workspace's profile is not touched.
    const RecipesWorkspaceProfile &lab = m_tab->workbench()->workspaceLayout().profile(RecipesWorkspaceLayoutState::RecipeLab);
    QCOMPARE(lab.lastExpandedNavigationWidth, 0);
    QVN_COMPARE_NEAR(lab.navigationRatio, 0.17, 1e-12);
}

void TestRecipesTabWorkspaceLayout::loadMarksDamagedProfiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("myRecipesMarked");
    QTest::addColumn<bool>("recipeLabMarked");
    QTest::addColumn<double>("myRecipesNavigationRatio");

    // A missing file is the normal first start: defaults, and nothing marked. A file that exists
    // but cannot be used is marked for rewriting, per profile where one half is sound (one broken
    // profile leaves the other at 0.2 and unmarked), and for both when the schema or the JSON
    // itself fails.
    QTest::addRow("no file") << QByteArray() << false << false << 0.17;
    QTest::addRow("both profiles readable") << layoutFile(1, kValidProfile, kValidProfile) << false << false << 0.2;
    QTest::addRow("broken Recipe Lab profile") << layoutFile(1, kValidProfile, kBrokenProfile) << false << true << 0.2;
    QTest::addRow("broken My Recipes profile") << layoutFile(1, kBrokenProfile, kValidProfile) << true << false
                                               << 0.17;
    QTest::addRow("unknown schema version") << layoutFile(2, kValidProfile, kValidProfile) << true << true << 0.17;
    QTest::addRow("not JSON") << QByteArray("{schemaVersion") << true << true << 0.17;
}

// Follows one file through load, inspection and the next save. The marks decide what write() does,
// so they are checked first, together with the fact that opening the tab neither started the timer
// nor touched the file.
void TestRecipesTabWorkspaceLayout::loadMarksDamagedProfiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, myRecipesMarked);
    QFETCH(bool, recipeLabMarked);
    QFETCH(double, myRecipesNavigationRatio);

    const QString path = AppDataPaths::recipesWorkspaceLayoutFile();
    if (!file.isEmpty())
        QVERIFY(TestSupport::writeFile(path, file));
    makeTab();

    QVERIFY(m_tab->workbench()->workspaceLayout().isLoaded());
    QCOMPARE(dirty(RecipesWorkspaceLayoutState::MyRecipes), myRecipesMarked);
    QCOMPARE(dirty(RecipesWorkspaceLayoutState::RecipeLab), recipeLabMarked);
    QVN_COMPARE_NEAR(m_tab->workbench()->workspaceLayout().profile(RecipesWorkspaceLayoutState::MyRecipes).navigationRatio,
                     myRecipesNavigationRatio, 1e-12);
    // Loading itself writes nothing.
    QVERIFY(!saveTimer()->isActive());
    // The fixture's reader returns the text "<unreadable>" for a file it cannot open, so the row
    // without a file proves here that loading did not create one.
    QCOMPARE(TestSupport::readFile(path), file.isEmpty() ? QByteArray("<unreadable>") : file);

    // The next save rewrites exactly what was replaced; a sound file stays as it is.
    QVERIFY(split()->write());
    if (!myRecipesMarked && !recipeLabMarked) {
        QCOMPARE(QFile::exists(path), !file.isEmpty());
        return;
    }
    // The session's writer thread writes it; read once it is done.
    m_session->flushPending();
    // The rewritten file has to load with status OK, including the rows where the input was not
    // JSON or had an unknown schema. The readable ratio of the sound profile survives the rewrite,
    // and the marks are gone.
    const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
    QCOMPARE(reread.status, int(RecipesWorkspaceLayoutOk));
    QVN_COMPARE_NEAR(reread.myRecipes.navigationRatio, myRecipesNavigationRatio, 1e-12);
    QVERIFY(!dirty(RecipesWorkspaceLayoutState::MyRecipes));
    QVERIFY(!dirty(RecipesWorkspaceLayoutState::RecipeLab));
}

void TestRecipesTabWorkspaceLayout::splitterMoveMarksOnlyUserMoves_data()
{
    QTest::addColumn<QString>("guard");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("myRecipesMarked");
    QTest::addColumn<bool>("recipeLabMarked");

    QTest::addRow("user drag in My Recipes") << QString() << false << true << false;
    QTest::addRow("user drag in the Recipe Lab") << QString() << true << false << true;
    // The split's own sizing is not the user's: it marks nothing and starts no save.
    QTest::addRow("stored ratios applied") << QStringLiteral("ratios") << false << false << false;
    QTest::addRow("the tab closes and reopens a panel") << QStringLiteral("sizes") << false << false << false;
}

// Tells a drag by the user from sizing by code. The guard column picks the source of the move: the
// stored ratios, closing and reopening a panel, or, when empty, the signal QSplitter sends during
// a drag.
void TestRecipesTabWorkspaceLayout::splitterMoveMarksOnlyUserMoves()
{
    QFETCH(QString, guard);
    QFETCH(bool, lab);
    QFETCH(bool, myRecipesMarked);
    QFETCH(bool, recipeLabMarked);

    makeTab();
    sizeHiddenSplitter(1200);
    // setSizes() does not emit splitterMoved, so this alone marks nothing. It prepares a
    // navigation width of 300 px, a value that differs from the default layout's 220 at this width
    // and can be recognised in the profile and in the file.
    part<QSplitter>("recipesWorkspaceSplitter")->setSizes({300, 540, 360});
    if (lab)
        m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::RecipeLab);
    if (guard == QLatin1String("ratios")) {
        split()->applyRatios(RecipesWorkspaceProfile());
    } else if (guard == QLatin1String("sizes")) {
        split()->hidePanel(part<QWidget>("recipesAnalysisPanel"), part<QPushButton>("recipesAnalysisToggle"), true);
        split()->restoreAnalysisPanel();
    } else {
        // Stands in for the mouse: 300 is the handle's position and 1 the handle between
        // navigation and editor. The handler reads the widths from the splitter, which is why they
        // had to be set beforehand.
        emit part<QSplitter>("recipesWorkspaceSplitter")->splitterMoved(300, 1);
    }

    QCOMPARE(dirty(RecipesWorkspaceLayoutState::MyRecipes), myRecipesMarked);
    QCOMPARE(dirty(RecipesWorkspaceLayoutState::RecipeLab), recipeLabMarked);
    const bool saved = myRecipesMarked || recipeLabMarked;
    // The timer runs exactly when a profile was marked. Its 400 ms gather the many signals of one
    // drag into a single write.
    QCOMPARE(saveTimer()->isActive(), saved);
    QCOMPARE(saveTimer()->interval(), 400);
    const auto key = lab ? RecipesWorkspaceLayoutState::RecipeLab : RecipesWorkspaceLayoutState::MyRecipes;
    // The unmarked rows keep 0 here: applying ratios or reopening a panel must not turn a computed
    // width into one the user chose, since a remembered width would later win over the ratio.
    QCOMPARE(m_tab->workbench()->workspaceLayout().profile(key).lastExpandedNavigationWidth, saved ? 300 : 0);

    if (saved) {
        // The timer's write lands in the file and clears the marks. The file is written on the
        // writer thread, so it may land a moment after the timer has fired.
        QTRY_VERIFY(!saveTimer()->isActive());
        QTRY_COMPARE(loadRecipesWorkspaceLayout(AppDataPaths::recipesWorkspaceLayoutFile()).status,
                     int(RecipesWorkspaceLayoutOk));
        const RecipesWorkspaceLayoutLoadResult reread =
            loadRecipesWorkspaceLayout(AppDataPaths::recipesWorkspaceLayoutFile());
        QCOMPARE((lab ? reread.recipeLab : reread.myRecipes).lastExpandedNavigationWidth, 300);
        QVERIFY(!dirty(key));
    }
}

void TestRecipesTabWorkspaceLayout::windowResizeKeepsTheRatios_data()
{
    QTest::addColumn<bool>("userMoved");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Split>("expected");
    // A window opened larger than a 1280 px screen and fitted to it.
    QTest::addRow("defaults follow the window down") << false << 1480 << 1260 << Split{220, 680, 360};
    QTest::addRow("defaults follow the window up") << false << 1200 << 1600 << Split{272, 880, 448};
    // Qt's own rule afterwards: the editor, the only stretching pane, takes the difference.
    QTest::addRow("the user's split stays") << true << 1480 << 1260 << Split{252, 594, 414};
}

// Compares a window resize before and after the user has touched the splitter. Until then the
// ratios are applied to the new width; afterwards the pixel widths of the side panes stay.
void TestRecipesTabWorkspaceLayout::windowResizeKeepsTheRatios()
{
    QFETCH(bool, userMoved);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Split, expected);

    makeTab();
    showWithSplitterWidth(from);
    // The stored ratios are applied after the tab is shown, so the test waits for that. Resizing
    // or reporting a move earlier would mix the first sizing with the step under test.
    QTRY_VERIFY(split()->storedRatiosApplied());
    if (userMoved) {
        const Split shown = sizes();
        // Reports a move to the position the handle already has. The widths do not change; what
        // changes is that the split now counts as the user's.
        emit part<QSplitter>("recipesWorkspaceSplitter")->splitterMoved(shown.navigation, 1);
    }
    const QMargins margins = m_tab->layout()->contentsMargins();
    m_tab->resize(to + margins.left() + margins.right(), m_tab->height());
    QCoreApplication::processEvents();

    const Split actual = sizes();
    QVERIFY2(actual.navigation == expected.navigation && actual.editor == expected.editor
                 && actual.analysis == expected.analysis,
             qPrintable(QStringLiteral("got %1/%2/%3").arg(actual.navigation).arg(actual.editor).arg(actual.analysis)));
}

void TestRecipesTabWorkspaceLayout::panelToggle_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("panelShownAfter");
    QTest::addColumn<bool>("saved");

    // The refusals come from the width class: at 950 px the analysis panel has no place, at 760 px
    // neither side panel has. A refused request must leave no trace, so no signal, mark, save or
    // pin is expected; closing a panel at 1400 px leaves all of these.
    QTest::addRow("showing analysis in a narrow workspace is refused") << 950 << true << true << false << false;
    QTest::addRow("showing navigation in a compact workspace is refused") << 760 << false << true << false << false;
    QTest::addRow("closing analysis in a wide workspace") << 1400 << true << false << false << true;
    QTest::addRow("closing navigation in a wide workspace") << 1400 << false << false << false << true;
}

// Works through the toggle button, the way a click does. In the refused rows the button is checked
// by the test and has to be unchecked again by the tab, so that it keeps agreeing with the panel.
void TestRecipesTabWorkspaceLayout::panelToggle()
{
    QFETCH(int, width);
    QFETCH(bool, analysis);
    QFETCH(bool, checked);
    QFETCH(bool, panelShownAfter);
    QFETCH(bool, saved);

    makeTab();
    showWithSplitterWidth(width);
    QPushButton *toggle
        = analysis ? part<QPushButton>("recipesAnalysisToggle") : part<QPushButton>("recipesNavigationToggle");
    QWidget *panel = analysis ? part<QWidget>("recipesAnalysisPanel") : part<QWidget>("recipesNavigationScroll");
    // Created after the tab is shown, so that panels opened or closed by the first layout are not
    // counted as results of the toggle.
    QSignalSpy visibility(m_tab.get(), analysis ? &RecipesTab::analysisPanelVisibilityChanged
                                                : &RecipesTab::navigationPanelVisibilityChanged);

    toggle->setChecked(checked);

    QCOMPARE(!panel->isHidden(), panelShownAfter);
    QCOMPARE(toggle->isChecked(), panelShownAfter);
    QCOMPARE(visibility.count(), saved ? 1 : 0);
    QCOMPARE(dirty(RecipesWorkspaceLayoutState::MyRecipes), saved);
    QCOMPARE(saveTimer()->isActive(), saved);
    const RecipesWorkspaceProfile &profile = m_tab->workbench()->workspaceLayout().profile(RecipesWorkspaceLayoutState::MyRecipes);
    QCOMPARE(analysis ? profile.analysisUserPinnedClosed : profile.navigationUserPinnedClosed, saved);
}

void TestRecipesTabWorkspaceLayout::widthClassesShowTheirPanels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<RecipesWorkspaceMode>("widthClass");
    QTest::addColumn<bool>("navigationShown");
    QTest::addColumn<bool>("analysisShown");

    // The four widths fall into four classes. Wide and standard show three panes, narrow drops
    // analysis, compact drops navigation as well, and the editor stays throughout. At 950 px the
    // three minimums, 1000 px together, would not fit, while the remaining 220 + 420 do.
    QTest::addRow("wide") << 1400 << RecipesWorkspaceMode::Wide << true << true;
    QTest::addRow("standard at 1100 px") << 1100 << RecipesWorkspaceMode::Standard << true << true;
    QTest::addRow("narrow") << 950 << RecipesWorkspaceMode::Narrow << true << false;
    QTest::addRow("compact") << 760 << RecipesWorkspaceMode::Compact << false << false;
}

void TestRecipesTabWorkspaceLayout::widthClassesShowTheirPanels()
{
    QFETCH(int, width);
    QFETCH(RecipesWorkspaceMode, widthClass);
    QFETCH(bool, navigationShown);
    QFETCH(bool, analysisShown);

    makeTab();
    // The class is announced while the tab is first laid out, so the spy has to exist before the
    // tab is shown. The last signal counts, because layout may pass through other widths on its
    // way.
    QSignalSpy classes(m_tab.get(), &RecipesTab::workspaceModeChanged);
    showWithSplitterWidth(width);

    QVERIFY(!classes.isEmpty());
    QCOMPARE(classes.last().at(0).value<RecipesWorkspaceMode>(), widthClass);
    QCOMPARE(!part<QWidget>("recipesNavigationScroll")->isHidden(), navigationShown);
    QCOMPARE(!part<QWidget>("recipesAnalysisPanel")->isHidden(), analysisShown);
    QCOMPARE(part<QPushButton>("recipesNavigationToggle")->isChecked(), navigationShown);
    QCOMPARE(part<QPushButton>("recipesAnalysisToggle")->isChecked(), analysisShown);

    // The shown panels sit side by side inside the splitter, none under its minimum.
    QList<QPair<QWidget *, int>> shown;
    if (navigationShown)
        shown.append({part<QWidget>("recipesNavigationScroll"), 220});
    shown.append({part<QWidget>("recipesEditorPanel"), 420});
    if (analysisShown)
        shown.append({part<QWidget>("recipesAnalysisPanel"), 360});
    // QRect::right() is the last pixel inside the rectangle, so neighbours without a handle touch
    // when the next left equals right + 1. Starting at -1 lets the first pane begin at 0, and the
    // check after the loop keeps the last one inside the splitter.
    int right = -1;
    for (const auto &[panel, minimum] : shown) {
        const QRect geometry = panel->geometry();
        QVERIFY2(geometry.left() > right, qPrintable(panel->objectName() + QStringLiteral(" overlaps")));
        QVERIFY2(geometry.width() >= minimum,
                 qPrintable(QStringLiteral("%1 is %2 px").arg(panel->objectName()).arg(geometry.width())));
        right = geometry.right();
    }
    QVERIFY(right < part<QSplitter>("recipesWorkspaceSplitter")->width());
    // Nor do the picker and the ingredients overlap inside the editor, or leave it.
    const QRect picker = part<QWidget>("recipesPickerHost")->geometry();
    const QRect ingredients = part<QWidget>("recipesIngredientsHost")->geometry();
    QVERIFY2(!picker.intersects(ingredients),
             qPrintable(QStringLiteral("picker %1..%2, ingredients %3..%4")
                            .arg(picker.left())
                            .arg(picker.right())
                            .arg(ingredients.left())
                            .arg(ingredients.right())));
    QVERIFY(part<QWidget>("recipesEditorPanel")->rect().contains(picker.united(ingredients)));

    // Saves a picture of the tab per width when the variable names a folder. Without it the test
    // does nothing more, and the picture takes no part in the result.
    const QString shots = qEnvironmentVariable("QVN_LAYOUT_SHOTS_DIR");
    if (!shots.isEmpty())
        m_tab->grab().save(shots + QStringLiteral("/recipes_tab_%1.png").arg(width));
}

void TestRecipesTabWorkspaceLayout::pickerLeavesTheRecipeTableItsTitles_data()
{
    QTest::addColumn<int>("width");
    // At 1280 px the editor is the middle of three panels.
    QTest::addRow("laptop screen") << 1256;
    QTest::addRow("full HD") << 1896;
    // Just wide enough for both side by side: the picker gives up most of its third.
    QTest::addRow("three panels, tight") << 1150;
}

// Fills the table with long names and effect texts before the tab is shown, then checks that the
// picker leaves enough width for them. The picker has both a floor, what its own layout needs, and
// a ceiling, so the editor's space is not simply split by a fixed share.
void TestRecipesTabWorkspaceLayout::pickerLeavesTheRecipeTableItsTitles()
{
    QFETCH(int, width);

    makeTab();
    // Lines like a real recipe's: long names, short amounts, effect texts.
    QTableView *table = part<QTableView>("recipeTable");
    setFamilies(RecipeWorkspace::MyRecipes,
                {TestSupport::oneVersionFamily(QStringLiteral("Layout boilie"), RecipeType::Boilie,
                                               {TestSupport::recipeLine(QStringLiteral("CPSP 90 Pre-digested Fishmeal"), 110.0),
                                                TestSupport::recipeLine(QStringLiteral("Potassium Sorbate"), 3.0),
                                                TestSupport::recipeLine(QStringLiteral("Hydrolyzed Fish Protein"), 40.0)})});
    RecipeWorkspaceSelection &selection = m_tab->workbench()->selection();
    selection.setWorkspace(RecipeWorkspace::MyRecipes);
    selection.selectFamily(0);
    // Passing -1 names no particular version; the check that follows makes sure that the selection
    // still ends up on one, as the table would otherwise have no lines to show.
    selection.selectVersion(-1);
    QVERIFY(selection.version());
    IngredientEffectMap effects;
    // Two of the three lines get an effect. "Potassium Sorbate" has none, so the effect column is
    // measured with an empty cell among the filled ones.
    for (const auto &[name, text] : {std::pair{"CPSP 90 Pre-digested Fishmeal", "Digestibility +++"},
                                     std::pair{"Hydrolyzed Fish Protein", "Attraction +++"}}) {
        IngredientEffectCell cell;
        cell.present = true;
        cell.effectText = QString::fromUtf8(text);
        cell.ingredientName = QString::fromUtf8(name);
        cell.direction = InfluenceDirection::Up;
        cell.level = 3;
        // A line without an id is found by its name.
        effects.insert(QString::fromUtf8(name), cell);
    }
    auto *effectColumn = m_tab->findChild<RecipeEffectColumn *>(QStringLiteral("recipesEffectColumn"));
    QVERIFY(effectColumn);
    effectColumn->setEffects(effects, 0);
    m_tab->refreshRecipeTable(false);
    // Confirms that the table shows the three recipe lines before anything is measured; with an
    // empty table the width checks would say nothing about real names.
    QCOMPARE(table->model()->rowCount(), 3);
    showWithSplitterWidth(width);
    QCoreApplication::processEvents();

    const QRect picker = part<QWidget>("recipesPickerHost")->geometry();
    const QRect ingredients = part<QWidget>("recipesIngredientsHost")->geometry();
    QVERIFY2(picker.right() < ingredients.left(), "the picker stays beside the ingredients");
    // Never narrower than its filters need, nor wider than a comfortable width.
    const int pickerLeast = part<QWidget>("recipesPickerHost")->layout()->minimumSize().width();
    QVERIFY2(picker.width() >= pickerLeast, qPrintable(QStringLiteral("%1 < %2").arg(picker.width()).arg(pickerLeast)));
    // The ceiling is 300 px unless the filters need more than that, in which case their need wins.
    // Without the maximum, long filter texts would make the two bounds contradict each other.
    QVERIFY2(picker.width() <= std::max(pickerLeast, 300), qPrintable(QString::number(picker.width())));

    const auto *fitter = table->findChild<RecipeTableColumnFitter *>();
    QVERIFY(fitter);
    const int effect = table->horizontalHeader()->sectionSize(RecipeEffectColumn::kColumn);
    const int title = table->horizontalHeader()->sectionSizeHint(RecipeEffectColumn::kColumn);
    const QString sizes = QStringLiteral("picker %1 (least %2), table viewport %3 of %4, effect %5 of title %6")
                              .arg(picker.width())
                              .arg(pickerLeast)
                              .arg(table->viewport()->width())
                              .arg(fitter->readableWidth())
                              .arg(effect)
                              .arg(title);
    // The names keep their readable width and the effect title reads whole ("Contribution", not "Co…").
    QVERIFY2(table->viewport()->width() >= fitter->readableWidth(), qPrintable(sizes));
    QVERIFY2(effect >= title, qPrintable(sizes));
}

void TestRecipesTabWorkspaceLayout::editorStacksBelowBothMinimums_data()
{
    // The editor's inner width relative to the picker's and the ingredients' minimums side by side.
    QTest::addColumn<bool>("stackedBefore");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("stacked");
    // The switch has a dead band. Side by side, the columns stack as soon as one pixel is missing;
    // once stacked, they return at 8 px above the combined minimum and not at 7. Without the band,
    // a width on the border could make the layout flip back and forth.
    QTest::addRow("exactly both") << false << 0 << false;
    QTest::addRow("one pixel short") << false << -1 << true;
    QTest::addRow("stacked, just above both") << true << 7 << true;
    QTest::addRow("stacked, past the band") << true << 8 << false;
}

// Computes the border from the widgets' own minimums instead of a fixed number, because fonts and
// styles change them, and then steps around it by single pixels.
void TestRecipesTabWorkspaceLayout::editorStacksBelowBothMinimums()
{
    QFETCH(bool, stackedBefore);
    QFETCH(int, offset);
    QFETCH(bool, stacked);

    makeTab();
    showWithSplitterWidth(1400);
    QWidget *panel = part<QWidget>("recipesEditorPanel");
    const QMargins margins = panel->layout()->contentsMargins();
    const auto *columns = qobject_cast<QBoxLayout *>(panel->layout()->itemAt(0)->layout());
    QVERIFY(columns);
    // The margins surround the columns, so they are added to each panel width below; both then
    // describes the inner width alone: picker minimum, spacing and ingredients minimum.
    const int frame = margins.left() + margins.right();
    const int both = part<QWidget>("recipesPickerHost")->minimumWidth() + columns->spacing()
        + part<QWidget>("recipesIngredientsHost")->minimumSizeHint().width();
    // The picker's least is what its filters need with their rows stacked: far less than 420 px.
    QVERIFY2(part<QWidget>("recipesPickerHost")->minimumWidth() < 260,
             qPrintable(QString::number(part<QWidget>("recipesPickerHost")->minimumWidth())));

    // Brings the columns into the starting direction from far away, half or twice the needed
    // width, so the dead band cannot influence it. The panel is visible, so resize() delivers its
    // event before returning and the direction can be read at once.
    panel->resize(stackedBefore ? both / 2 + frame : 2 * both + frame, panel->height());
    QCOMPARE(columns->direction(), stackedBefore ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    panel->resize(both + offset + frame, panel->height());
    QCOMPARE(columns->direction(), stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Stacked, the picker spans the editor; beside the ingredients it takes its share.
    QCOMPARE(part<QWidget>("recipesPickerHost")->maximumWidth() == QWIDGETSIZE_MAX, stacked);
}

void TestRecipesTabWorkspaceLayout::versionButtonsReadWhole_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<int>("slack");
    QTest::addColumn<bool>("stacked");

    // The slack is counted from the width that the three buttons need in one line with the row's
    // own texts. Zero still fits; one pixel less moves "Lock" and the delete button to a second
    // line.
    QTest::addRow("short texts, room to spare") << QStringLiteral("History") << QStringLiteral("Lock") << 40 << false;
    QTest::addRow("exactly the room of all three") << QStringLiteral("Historique") << QStringLiteral("Verrouiller") << 0
                                                   << false;
    QTest::addRow("one pixel short") << QStringLiteral("Historique") << QStringLiteral("Verrouiller") << -1 << true;
    QTest::addRow("a long unlock text") << QStringLiteral("Historique") << QStringLiteral("Déverrouiller") << -60
                                        << true;
}

// Squeezes the version row to a chosen width and checks where its buttons land. The needed width
// is measured after the texts are set, since French texts ask for more room than English ones and
// the border moves with them.
void TestRecipesTabWorkspaceLayout::versionButtonsReadWhole()
{
    QFETCH(QString, history);
    QFETCH(QString, lock);
    QFETCH(int, slack);
    QFETCH(bool, stacked);

    makeTab();
    showWithSplitterWidth(1600);
    // A navigation pane wide enough for every row: the row's own maximum sets its width.
    part<QSplitter>("recipesWorkspaceSplitter")->setSizes({500, 700, 400});
    part<QPushButton>("versionHistoryButton")->setText(history);
    part<QPushButton>("versionLockButton")->setText(lock);
    QWidget *row = part<QWidget>("recipeVersionRow");
    const int spacing = versionButtons()->horizontalSpacing();
    const int needed = part<QPushButton>("versionHistoryButton")->sizeHint().width() + spacing
        + part<QPushButton>("versionLockButton")->sizeHint().width() + spacing
        + part<QPushButton>("recipeDeleteVersionButton")->sizeHint().width();
    // The minimum is dropped first: Qt lets a minimum win over a smaller maximum, so the row would
    // otherwise stay wider than the width under test.
    row->setMinimumWidth(0);
    row->setMaximumWidth(needed + slack);
    row->resize(needed + slack, row->height());
    QCoreApplication::processEvents();
    // Makes the grid place its buttons now, since changing texts and columns only schedules a new
    // layout, and the geometry read below could still be the old one.
    versionButtons()->activate();

    const QRect historyRect = part<QPushButton>("versionHistoryButton")->geometry();
    const QRect lockRect = part<QPushButton>("versionLockButton")->geometry();
    QCOMPARE(lockRect.top() > historyRect.top(), stacked);
    // Neither text is cut: each button has at least the width its text asks for.
    QVERIFY2(historyRect.width() >= part<QPushButton>("versionHistoryButton")->sizeHint().width(),
             qPrintable(QStringLiteral("history %1 < %2")
                            .arg(historyRect.width())
                            .arg(part<QPushButton>("versionHistoryButton")->sizeHint().width())));
    QVERIFY2(lockRect.width() >= part<QPushButton>("versionLockButton")->sizeHint().width(),
             qPrintable(QStringLiteral("lock %1 < %2")
                            .arg(lockRect.width())
                            .arg(part<QPushButton>("versionLockButton")->sizeHint().width())));
    // The delete button stays beside "Lock", never on a line of its own.
    QCOMPARE(part<QPushButton>("recipeDeleteVersionButton")->geometry().top(), lockRect.top());
}

void TestRecipesTabWorkspaceLayout::reopenAnalysis_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<bool>("refreshed");

    // An edit made while the panel is hidden leaves its contents out of date, so reopening
    // refreshes them once; without an edit the refresh is saved. At 900 px the three minimums need
    // 1000, so the panel is opened with a minimum of 0.
    QTest::addRow("wide, after an edit") << 1400 << true << 360 << true;
    QTest::addRow("wide, nothing changed") << 1400 << false << 360 << false;
    QTest::addRow("900 px beside the navigation") << 900 << false << 0 << false;
}

// Closes the analysis panel, optionally changes the recipe, and reopens it through the split. The
// refresh counter is read between closing and reopening, so refreshes from the first display do
// not count.
void TestRecipesTabWorkspaceLayout::reopenAnalysis()
{
    QFETCH(int, width);
    QFETCH(bool, edited);
    QFETCH(int, minimumWidth);
    QFETCH(bool, refreshed);

    makeTab();
    showWithSplitterWidth(width);
    const int openWidth = sizes().analysis;
    // At 1400 px the panel is open and has to be closed first; at 900 px the narrow class has
    // already hidden it. Both paths meet at the same starting point, a hidden panel.
    if (!part<QWidget>("recipesAnalysisPanel")->isHidden())
        split()->hidePanel(part<QWidget>("recipesAnalysisPanel"), part<QPushButton>("recipesAnalysisToggle"),
                                  true);
    QVERIFY(part<QWidget>("recipesAnalysisPanel")->isHidden());
    if (edited)
        m_tab->workbench()->editor().bumpRevision();
    const int refreshesBefore = m_tab->displayRefreshCount();
    const Split before = sizes();

    split()->restoreAnalysisPanel();

    QVERIFY(!part<QWidget>("recipesAnalysisPanel")->isHidden());
    QCOMPARE(part<QWidget>("recipesAnalysisPanel")->minimumWidth(), minimumWidth);
    QCOMPARE(m_tab->displayRefreshCount(), refreshesBefore + (refreshed ? 1 : 0));
    if (refreshed)
        QCOMPARE(m_tab->lastDisplayRefreshReason(), QStringLiteral("analysis_restored"));
    if (minimumWidth > 0) {
        // Back with the width it had when it was closed.
        QCOMPARE(sizes().analysis, openWidth);
        // Catches a panel that returns at the right width but without room being taken from the
        // editor. The sum equals the tested width because the handles take no space.
        QCOMPARE(sizes().navigation + sizes().editor + sizes().analysis, width);
    } else {
        // Too narrow for all three minimums: they are dropped, the sizes left to the splitter.
        QCOMPARE(part<QWidget>("recipesEditorPanel")->minimumWidth(), 0);
        QCOMPARE(part<QWidget>("recipesNavigationScroll")->minimumWidth(), 0);
        QCOMPARE(sizes().navigation, before.navigation);
    }
}

void TestRecipesTabWorkspaceLayout::resetLayout_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("details");

    QTest::addRow("My Recipes") << false << true
                                << QStringLiteral(
                                       "This resets the active My Recipes layout only. Recipe data is not changed.");
    QTest::addRow("Recipe Lab") << true << true
                                << QStringLiteral(
                                       "This resets the active Recipe Lab layout only. Recipe data is not changed.");
    QTest::addRow("cancelled") << false << false
                               << QStringLiteral(
                                      "This resets the active My Recipes layout only. Recipe data is not changed.");
}

// Starts both workspaces with the same custom layout, so that after the reset the untouched one
// can be told from the reset one in the file. The cancelled row runs the same path up to the
// question and expects both to be unchanged.
void TestRecipesTabWorkspaceLayout::resetLayout()
{
    QFETCH(bool, lab);
    QFETCH(bool, confirmed);
    QFETCH(QString, details);

    const RecipesWorkspaceProfile custom = profileOf(0.2, 0.5, 0.3, 300, 500);
    RecipesWorkspaceLayout stored;
    stored.myRecipes = custom;
    stored.recipeLab = custom;
    // Saved before the tab opens, as the tab reads the file then. The navigation width of 300
    // shown at 1400 px confirms that the custom layout was loaded and that the reset really has
    // something to undo.
    QVERIFY(saveRecipesWorkspaceLayout(AppDataPaths::recipesWorkspaceLayoutFile(), stored));

    makeTab();
    if (lab)
        m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::RecipeLab);
    QList<UiDestructiveConfirmation> asked;
    QStringList toasts;
    // The prompts are replaced before the action is triggered, so no dialog blocks the test. The
    // callback records what was asked and answers with the row's choice.
    m_tab->prompts.confirm = [&](const UiDestructiveConfirmation &confirmation) {
        asked.append(confirmation);
        return confirmed;
    };
    m_tab->prompts.toast = [&](const QString &text, int) { toasts.append(text); };
    showWithSplitterWidth(1400);
    QCOMPARE(sizes().navigation, 300);

    part<QAction>("recipeResetLayoutAction")->trigger();

    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("Reset Layout"));
    QCOMPARE(asked[0].question, QStringLiteral("Reset the Recipes workspace layout?"));
    QCOMPARE(asked[0].impact, details);
    QCOMPARE(asked[0].confirmLabel, QStringLiteral("Reset Layout"));
    QVERIFY(!asked[0].irreversible);
    QCOMPARE(toasts, confirmed ? QStringList{QStringLiteral("Layout Reset")} : QStringList());

    m_session->flushPending();
    const RecipesWorkspaceLayoutLoadResult reread =
        loadRecipesWorkspaceLayout(AppDataPaths::recipesWorkspaceLayoutFile());
    const RecipesWorkspaceProfile &active = lab ? reread.recipeLab : reread.myRecipes;
    const RecipesWorkspaceProfile &other = lab ? reread.myRecipes : reread.recipeLab;
    QCOMPARE(other.lastExpandedNavigationWidth, 300);
    QVN_COMPARE_NEAR(other.navigationRatio, 0.2, 1e-12);
    if (!confirmed) {
        QCOMPARE(active.lastExpandedNavigationWidth, 300);
        QCOMPARE(sizes().navigation, 300);
        return;
    }
    // Written at once with the default split, which the splitter now shows.
    QVERIFY(!saveTimer()->isActive());
    // The default shares of 1400 px are whole numbers: 0.17 gives 238, 0.28 gives 392, and the
    // editor keeps 770. No rounding enters, so the stored ratios can be compared closely with
    // 0.17, 0.55 and 0.28.
    QCOMPARE(sizes().navigation, 238);
    QCOMPARE(sizes().analysis, 392);
    QVN_COMPARE_NEAR(active.navigationRatio, 0.17, 1e-9);
    QVN_COMPARE_NEAR(active.editorRatio, 0.55, 1e-9);
    QVN_COMPARE_NEAR(active.analysisRatio, 0.28, 1e-9);
    QCOMPARE(active.analysisUserPinnedClosed, false);
    // The controller's own memory of the open width has to go as well; -1 means it has none. If it
    // kept the old value, reopening the panel later could bring back the width that was just
    // reset.
    QCOMPARE(controller()->lastExpandedAnalysisWidth(), -1);
}

void TestRecipesTabWorkspaceLayout::workspaceSwitchKeepsEachLayout_data()
{
    QTest::addColumn<RecipesWorkspaceProfile>("labStored");
    QTest::addColumn<Split>("labSplit");
    QTest::addColumn<bool>("labAnalysisShown");

    // At 1400 px the remembered 350 and 420 leave the editor 630. Without them the ratios 0.2, 0.5
    // and 0.3 give 280, 700 and 420. With the panel closed its 420 px go to the editor: 630 + 420
    // = 1050.
    QTest::addRow("the Lab's own open widths") << profileOf(0.25, 0.45, 0.30, 350, 420) << Split{350, 630, 420} << true;
    QTest::addRow("the Lab's ratios without open widths")
        << profileOf(0.2, 0.5, 0.3) << Split{280, 700, 420} << true;
    RecipesWorkspaceProfile closedAnalysis = profileOf(0.25, 0.45, 0.30, 350, 420);
    closedAnalysis.analysisUserPinnedClosed = true;
    QTest::addRow("the Lab keeps its analysis panel closed") << closedAnalysis << Split{350, 1050, 0} << false;
}

// Switches to the Lab and back, with different splits in both. My Recipes has to return at exactly
// 300/700/400 and with its analysis panel open, even after a Lab that keeps that panel closed.
void TestRecipesTabWorkspaceLayout::workspaceSwitchKeepsEachLayout()
{
    QFETCH(RecipesWorkspaceProfile, labStored);
    QFETCH(Split, labSplit);
    QFETCH(bool, labAnalysisShown);

    RecipesWorkspaceLayout stored;
    stored.recipeLab = labStored;
    QVERIFY(saveRecipesWorkspaceLayout(AppDataPaths::recipesWorkspaceLayoutFile(), stored));
    makeTab();
    showWithSplitterWidth(1400);
    // The user drags My Recipes away from its default split.
    part<QSplitter>("recipesWorkspaceSplitter")->setSizes({300, 700, 400});
    emit part<QSplitter>("recipesWorkspaceSplitter")->splitterMoved(300, 1);

    m_tab->setMode(RecipeWorkspace::RecipeLab);
    // The splitter lays out a hidden or re-shown panel on its next event.
    QCoreApplication::processEvents();

    const Split lab = sizes();
    QVERIFY2(lab.navigation == labSplit.navigation && lab.editor == labSplit.editor
                 && lab.analysis == labSplit.analysis,
             qPrintable(QStringLiteral("Lab %1/%2/%3").arg(lab.navigation).arg(lab.editor).arg(lab.analysis)));
    QCOMPARE(!part<QWidget>("recipesAnalysisPanel")->isHidden(), labAnalysisShown);
    QCOMPARE(part<QPushButton>("recipesAnalysisToggle")->isChecked(), labAnalysisShown);

    m_tab->setMode(RecipeWorkspace::MyRecipes);
    QCoreApplication::processEvents();

    const Split back = sizes();
    QVERIFY2(back.navigation == 300 && back.editor == 700 && back.analysis == 400,
             qPrintable(QStringLiteral("My Recipes %1/%2/%3")
                            .arg(back.navigation)
                            .arg(back.editor)
                            .arg(back.analysis)));
    QVERIFY(!part<QWidget>("recipesAnalysisPanel")->isHidden());
    QVERIFY(part<QPushButton>("recipesAnalysisToggle")->isChecked());
}

void TestRecipesTabWorkspaceLayout::workspaceSwitchWritesTheLayout_data()
{
    QTest::addColumn<bool>("userMoved");
    QTest::addColumn<RecipeWorkspace>("target");
    QTest::addColumn<bool>("written");

    // Three outcomes: a switch writes a marked layout without waiting for the timer, a switch with
    // nothing marked creates no file, and choosing the workspace already shown is no switch, so
    // the mark and the running timer stay.
    QTest::addRow("a dragged split is written at once") << true << RecipeWorkspace::RecipeLab << true;
    QTest::addRow("an untouched layout writes nothing") << false << RecipeWorkspace::RecipeLab << false;
    QTest::addRow("the shown workspace again: nothing, the pending save keeps waiting")
        << true << RecipeWorkspace::MyRecipes << false;
}

// The file's mere existence is the evidence, which works because the temporary folder starts
// without one. The third row reads the timer during its 400 ms wait, so a slow step added between
// the drag and the checks would let the save happen first.
void TestRecipesTabWorkspaceLayout::workspaceSwitchWritesTheLayout()
{
    QFETCH(bool, userMoved);
    QFETCH(RecipeWorkspace, target);
    QFETCH(bool, written);

    makeTab();
    // The Lab's own split moves the splitter when the Lab opens; the tab's own sizing counts as no change.
    m_tab->workbench()->workspaceLayout().profile(RecipesWorkspaceLayoutState::RecipeLab) = profileOf(0.2, 0.5, 0.3, 350, 420);
    showWithSplitterWidth(1400);
    if (userMoved) {
        part<QSplitter>("recipesWorkspaceSplitter")->setSizes({300, 700, 400});
        emit part<QSplitter>("recipesWorkspaceSplitter")->splitterMoved(300, 1);
        QVERIFY(saveTimer()->isActive());
    }
    const QString path = AppDataPaths::recipesWorkspaceLayoutFile();
    QVERIFY(!QFile::exists(path));

    m_tab->setMode(target);

    const bool switched = target == RecipeWorkspace::RecipeLab;
    QCOMPARE(m_tab->workbench()->selection().workspace(), target);
    // The layout is written on the writer thread: once it is idle, a file not there was not written.
    m_session->persistenceManager()->waitForPendingWrites();
    QCOMPARE(QFile::exists(path), written);
    // What is still to be saved waits for the timer; a switch leaves nothing behind for it.
    const bool pending = userMoved && !switched;
    QCOMPARE(saveTimer()->isActive(), pending);
    QCOMPARE(dirty(RecipesWorkspaceLayoutState::MyRecipes), pending);
    QVERIFY(!dirty(RecipesWorkspaceLayoutState::RecipeLab));
    if (switched)
        QCOMPARE(sizes().navigation, 350);
    if (written) {
        // Both profiles go into the same file. My Recipes carries the dragged 300 and 400, and the
        // Lab's 350 is written along with them although the Lab itself was not marked.
        const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
        QCOMPARE(reread.status, int(RecipesWorkspaceLayoutOk));
        QCOMPARE(reread.myRecipes.lastExpandedNavigationWidth, 300);
        QCOMPARE(reread.myRecipes.lastExpandedAnalysisWidth, 400);
        QCOMPARE(reread.recipeLab.lastExpandedNavigationWidth, 350);
    }
}

void TestRecipesTabWorkspaceLayout::sidebarKeepsFocusedWidgetInView_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");

    // The panel scrolls as little as it needs to: a widget below the view ends 12 px above the
    // lower edge, one above the view starts 12 px below the upper edge, and one with room on both
    // sides causes no move. At the very top the bar's minimum prevents the full margin.
    QTest::addRow("widget below the view: 12 px to spare below it")
        << QStringLiteral("middle") << QStringLiteral("top") << QStringLiteral("bottom margin");
    QTest::addRow("widget above the view: 12 px to spare above it")
        << QStringLiteral("middle") << QStringLiteral("end") << QStringLiteral("top margin");
    QTest::addRow("visible with room on both sides: no move")
        << QStringLiteral("middle") << QStringLiteral("middle") << QStringLiteral("unchanged");
    QTest::addRow("first widget from the end: clamped at the top")
        << QStringLiteral("first") << QStringLiteral("end") << QStringLiteral("top");
    QTest::addRow("focus entering the egg source below the view")
        << QStringLiteral("egg field") << QStringLiteral("top") << QStringLiteral("bottom margin");
}

// Brings a widget into view from different starting positions and measures the result in viewport
// coordinates. Most rows call the panel directly; the egg field goes through a focus event, which
// covers the way keyboard users reach it.
void TestRecipesTabWorkspaceLayout::sidebarKeepsFocusedWidgetInView()
{
    QFETCH(QString, target);
    QFETCH(QString, start);
    QFETCH(QString, expected);

    makeTab();
    // Tall fillers push the sidebar's own widgets far below a short view.
    auto *box = qobject_cast<QVBoxLayout *>(part<QWidget>("recipeLeftSidebarContent")->layout());
    QVERIFY(box);
    // The widgets are created without a parent; insertWidget() hands them to the sidebar content,
    // which deletes them together with the tab.
    auto fixed = [](int height) {
        auto *widget = new QWidget;
        widget->setFixedHeight(height);
        return widget;
    };
    QWidget *first = fixed(30);
    QWidget *middle = fixed(30);
    box->insertWidget(0, first);
    box->insertWidget(1, fixed(1200));
    box->insertWidget(2, middle);
    box->insertWidget(3, fixed(1200));
    showWithSplitterWidth(1400, 600);

    QScrollBar *bar = part<QScrollArea>("recipesNavigationScroll")->verticalScrollBar();
    QWidget *viewport = part<QScrollArea>("recipesNavigationScroll")->viewport();
    // The fillers and the two small widgets are 2460 px high, on top of the sidebar's own
    // contents. A range this long ensures that every starting position can be reached and that
    // "middle" is out of view from both ends.
    QVERIFY(bar->maximum() > 2400);
    QWidget *widget = target == QLatin1String("first") ? first : middle;
    if (target == QLatin1String("egg field")) {
        const QList<QAbstractSpinBox *> fields
            = part<RecipeEggSourceWidget>("recipeEggSourceWidget")->findChildren<QAbstractSpinBox *>();
        QVERIFY(!fields.isEmpty());
        widget = fields.first();
    }
    // Taken relative to the scrolled content, so the value does not depend on the bar's position.
    // Scrolling to 100 px less leaves the widget 100 px below the upper edge, well clear of the 12
    // px margin.
    const int top = widget->mapTo(part<QWidget>("recipeLeftSidebarContent"), QPoint(0, 0)).y();
    if (start == QLatin1String("end"))
        bar->setValue(bar->maximum());
    else if (start == QLatin1String("middle"))
        bar->setValue(top - 100);
    else
        bar->setValue(0);
    const int startValue = bar->value();

    if (target == QLatin1String("egg field")) {
        // Sent straight to the spin box, so the test does not depend on the window being active,
        // which a real focus change would need. The event still passes the event filters installed
        // on the widget.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(widget, &focusIn);
    } else {
        m_tab->findChild<RecipesNavigationPanel *>()->ensureWidgetVisible(widget);
    }

    const int topInView = widget->mapTo(viewport, QPoint(0, 0)).y();
    const int bottomInView = topInView + widget->height();
    if (expected == QLatin1String("bottom margin"))
        QCOMPARE(bottomInView + 12, viewport->height());
    else if (expected == QLatin1String("top margin"))
        QCOMPARE(topInView, 12);
    else if (expected == QLatin1String("top"))
        QCOMPARE(bar->value(), bar->minimum());
    else
        QCOMPARE(bar->value(), startValue);
    QCOMPARE(part<QScrollArea>("recipesNavigationScroll")->horizontalScrollBar()->value(), 0);
}

void TestRecipesTabWorkspaceLayout::scrollResetRequestsCoalesce_data()
{
    QTest::addColumn<bool>("firstToTop");
    QTest::addColumn<bool>("secondToTop");
    QTest::addColumn<bool>("atTop");

    // A request for the top wins whichever comes first, so a later plain request cannot cancel it.
    // Two plain ones leave the position alone.
    QTest::addRow("plain, then to the top") << false << true << true;
    QTest::addRow("to the top, then plain") << true << false << true;
    QTest::addRow("two plain requests keep the position") << false << false << false;
}

// Issues two requests before the event loop runs again and expects one reset that combines them.
// The tall filler is needed to give the body something to scroll.
void TestRecipesTabWorkspaceLayout::scrollResetRequestsCoalesce()
{
    QFETCH(bool, firstToTop);
    QFETCH(bool, secondToTop);
    QFETCH(bool, atTop);

    makeTab();
    auto *tall = new QWidget;
    tall->setFixedHeight(3000);
    part<QWidget>("recipesAnalysisBody")->layout()->addWidget(tall);
    showWithSplitterWidth(1400, 600);
    // Waits for the reset that belongs to the first show. If it were still pending, the new
    // requests could join it and the generation would not count them separately.
    QTRY_VERIFY(!scrollPin()->resetPending());
    QScrollBar *bar = part<QScrollArea>("recipesAnalysisBodyScroll")->verticalScrollBar();
    // The first show pins the body to its top; the user has scrolled away since, by wheel.
    QWidget *viewport = part<QScrollArea>("recipesAnalysisBodyScroll")->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // One notch downwards, as an angle delta of -120. It releases the pin, after which the bar may
    // be set to 500 and stays there; with the pin still holding it would be returned to the top.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    QVERIFY(!scrollPin()->pinnedToTop());
    bar->setValue(500);
    QCOMPARE(bar->value(), 500);

    const quint64 generation = scrollPin()->resetGeneration();
    scrollPin()->scheduleReset(firstToTop);
    scrollPin()->scheduleReset(secondToTop);
    // The generation grows by one per scheduled reset and not per request, so an increase of
    // exactly one proves that the second request joined the first.
    QCOMPARE(scrollPin()->resetGeneration(), generation + 1);
    QTRY_VERIFY(!scrollPin()->resetPending());
    QCoreApplication::processEvents();

    QCOMPARE(bar->value(), atTop ? bar->minimum() : 500);
    QCOMPARE(scrollPin()->pinnedToTop(), atTop);
}

void TestRecipesTabWorkspaceLayout::userScrollingReleasesThePin_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pinnedAfter");

    QTest::addRow("wheel on the body") << QStringLiteral("wheel") << false;
    QTest::addRow("slider pressed") << QStringLiteral("slider") << false;
    QTest::addRow("no user input: the pin holds") << QString() << true;
}

// Pins the body to its top and then moves the bar by code. With the pin in force the bar goes back
// to its minimum, which protects the position while contents change; after a wheel turn or a press
// on the slider the new value 400 stands.
void TestRecipesTabWorkspaceLayout::userScrollingReleasesThePin()
{
    QFETCH(QString, input);
    QFETCH(bool, pinnedAfter);

    makeTab();
    auto *tall = new QWidget;
    tall->setFixedHeight(3000);
    part<QWidget>("recipesAnalysisBody")->layout()->addWidget(tall);
    showWithSplitterWidth(1400, 600);
    QScrollBar *bar = part<QScrollArea>("recipesAnalysisBodyScroll")->verticalScrollBar();
    scrollPin()->scheduleReset(true);
    QTRY_VERIFY(scrollPin()->pinnedToTop());
    QCoreApplication::processEvents();

    QWidget *viewport = part<QScrollArea>("recipesAnalysisBodyScroll")->viewport();
    if (input == QLatin1String("wheel")) {
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
    } else if (input == QLatin1String("slider")) {
        // The signal alone stands for the user taking hold of the slider, without mouse
        // coordinates that would depend on the style.
        emit bar->sliderPressed();
    }
    // The same call in all three rows, so the input before it is the sole difference. The bar is
    // read right afterwards without running the event loop: a pin that holds has to correct the
    // value at once.
    bar->setValue(400);

    QCOMPARE(scrollPin()->pinnedToTop(), pinnedAfter);
    QCOMPARE(bar->value(), pinnedAfter ? bar->minimum() : 400);
}

QTEST_MAIN(TestRecipesTabWorkspaceLayout)
#include "TestRecipesTabWorkspaceLayout.moc"
