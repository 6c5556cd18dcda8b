/*
 * Refreshes a RecipesTab or runs its selection scenarios while the log is captured, then checks
 * which diagnostic lines and JSON audit records come out. Before each test init() opens the tab on
 * one picked showcase recipe. A test then clears or sets switches with ScopedSwitch, opens a
 * LogCapture and makes the call under test, so setup lines stay out of the counts. Audit lines go
 * through auditRecords(), which turns them into JSON objects in log order. The selection tests
 * replace the recipe list through listFamilies() and drive the tab's RecipesSelectionDiagnostics
 * child.
 */
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/recipes/RecipesSelectionDiagnostics.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Switch names for ScopedSwitch: the name alone turns a switch off for the scope, a name with a
// value turns it on. The log tag need not equal the name. Audit lines carry kAudit's text in
// brackets, but the tests look for [RecipesEditTrace] with kEditTrace and for [UI_SCORE] with
// kPopupScore.
const char *const kAudit = "QVN_AUDIT_GUI_FREEZE";
const char *const kEditTrace = "QVN_RECIPES_EDIT_TRACE";
const char *const kPopupScore = "QVN_DEBUG_POPUP_SCORE";

/** The audit records of one function among the captured lines. */
QList<QJsonObject> auditRecords(const LogCapture &log, const QString &function)
{
    // Records keep the order of the log. Callers rely on that when they read first() as the begin
    // record of a pair and last() as its end record.
    QList<QJsonObject> records;
    for (const QString &line : log.linesContaining(QStringLiteral("[QVN_AUDIT_GUI_FREEZE]"))) {
        // The text before the first brace is the log prefix and is cut off. A line that holds no
        // valid JSON parses to an empty object, whose missing "function" reads as an empty string,
        // so it is left out without failing the test.
        const int start = line.indexOf(QLatin1Char('{'));
        const QJsonObject record = QJsonDocument::fromJson(line.mid(start).toUtf8()).object();
        // The whole name must match. "RecipesTab::runRecipeDisplayRefresh" therefore does not pick
        // up the records of "BSFD runRecipeDisplayRefresh stages", which are counted separately.
        if (record.value(QStringLiteral("function")).toString() == function)
            records.append(record);
    }
    return records;
}

} // namespace

// QObject has to stay the first base, because moc expects it there when a class has several bases.
// The fixture supplies m_tab, m_session and the part<T>() lookup used throughout.
class TestRecipesTabTraces : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once, but init() and cleanup() around every test function and
    // every data row, so no row sees the tab of the row before.
    void initTestCase();
    void init();
    void cleanup();

    void scoreSourceLineWithoutSwitches_data();
    void scoreSourceLineWithoutSwitches();
    void switchedLinesOnlyWithTheirSwitch_data();
    void switchedLinesOnlyWithTheirSwitch();
    void stageRecordNamesTheStagesRun_data();
    void stageRecordNamesTheStagesRun();
    void canonicalHitReusesWithoutRebuild();
    void emptyStateTrace();
    void selectionCycleSteps_data();
    void selectionCycleSteps();
    void selectionScenariosNeedTheAuditAndMyRecipes();
    void rowSwitchProbeStartsAwayFromAFirstEliteRow();
    void threeBuiltInsAddTheRapidSwitch();

private:
    /** The tab's selection scenarios, found by their object name. */
    RecipesSelectionDiagnostics *diagnostics() const
    {
        // The lookup needs both the type and the object name to match. Renaming the object in the
        // tab breaks the selection tests here although nothing else changed.
        auto *found = m_tab->findChild<RecipesSelectionDiagnostics *>(QStringLiteral("recipesSelectionDiagnostics"));
        Q_ASSERT(found);
        return found;
    }
    /** Lists `users` user families and `builtIns` built-in showcase families, in that order. */
    void listFamilies(int users, int builtIns, const QString &firstUserName = QStringLiteral("User 0"));
};

// Publishes the showcases once for the whole run. If this fails, Qt Test runs none of the tests,
// and the fixture's error text is printed as the reason.
void TestRecipesTabTraces::initTestCase()
{
    QVERIFY2(publishShowcase(), qPrintable(showcase().error));
}

void TestRecipesTabTraces::init()
{
    openShowcaseTab();

    QVERIFY(listFirstShowcase());
    // A current cell needs an existing row, so the table gets its single row before row 0 is made
    // current. The check after it matters because several tests dereference selection().recipe()
    // without asking again.
    part<QTableWidget>("recipeList")->setRowCount(1);
    part<QTableWidget>("recipeList")->setCurrentCell(0, 0);
    QVERIFY(m_tab->workbench()->selection().recipe());
}

void TestRecipesTabTraces::cleanup()
{
    closeTab();
}

// Flags travel as int, here and in the other tables, and are cast back to the enum in the test. An
// immediate edit ends before the score is shown, hence no line for that row.
void TestRecipesTabTraces::scoreSourceLineWithoutSwitches_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expectedLines");
    QTest::addRow("full refresh") << int(RefreshFull) << 1;
    QTest::addRow("scheduled edit") << int(RefreshScheduledEdit) << 1;
    QTest::addRow("immediate edit reaches no score") << int(RefreshImmediateEdit) << 0;
}

// The score source line belongs to no switch: with all three off, a refresh that reaches the score
// must write it exactly once, and a refresh that does not must stay silent.
void TestRecipesTabTraces::scoreSourceLineWithoutSwitches()
{
    QFETCH(int, flags);
    QFETCH(int, expectedLines);
    // All three switches are turned off explicitly, so a value set outside the test cannot bring
    // in extra lines and upset the empty checks at the end.
    const ScopedSwitch audit(kAudit);
    const ScopedSwitch edit(kEditTrace);
    const ScopedSwitch popup(kPopupScore);
    // A copy of the name, so the comparison does not depend on the recipe pointer staying valid
    // through the refresh.
    const QString name = m_tab->workbench()->selection().recipe()->name;

    LogCapture log;
    m_tab->runRecipeDisplayRefresh(RecipesRefreshFlags(RecipesRefreshFlag(flags)), QStringLiteral("test"));
    const QStringList lines = log.linesContaining(QStringLiteral("[UI_SCORE_SOURCE]"));
    QCOMPARE(lines.size(), expectedLines);
    for (const QString &line : lines) {
        QVERIFY2(line.contains(QStringLiteral("tab=Recipes")) && line.contains(name)
                     && line.contains(QStringLiteral("analysisIndex=")),
                 qPrintable(line));
        // The line names the number the screen shows, not only the index it comes from.
        QVERIFY(part<MetricStatusIndicator>("recipeQualityIndicator")->hasStatus());
        // Rebuilds the number as text with one decimal, so 78.44 becomes "78.4". A status that
        // carries no value gives "-1.0", and the line must then say the same.
        const QString shown = QString::number(
            part<MetricStatusIndicator>("recipeQualityIndicator")->status().value.value_or(-1.0), 'f', 1);
        // The trailing space closes the number. Without it a logged 78.41 would also match a shown
        // 78.4, and a difference in rounding would pass unnoticed.
        QVERIFY2(line.contains(QStringLiteral("shownScore=") + shown + QLatin1Char(' ')), qPrintable(line + " / " + shown));
        QVERIFY2(line.contains(QStringLiteral("source=RecipeDisplayState::displayScore")), qPrintable(line));
    }
    // No switch set: nothing but the score source.
    QVERIFY(log.linesContaining(QStringLiteral("[QVN_AUDIT_GUI_FREEZE]")).isEmpty());
    QVERIFY(log.linesContaining(QStringLiteral("[RecipesEditTrace]")).isEmpty());
    QVERIFY(log.linesContaining(QStringLiteral("[UI_SCORE]")).isEmpty());
}

// Each row names one switch, a marker that appears only with it, and flags for a refresh that gets
// as far as the code writing the marker. The analysis, advice and stage rows use a full refresh;
// the batch-only rows use an immediate edit.
void TestRecipesTabTraces::switchedLinesOnlyWithTheirSwitch_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("marker");

    QTest::addRow("edit trace, full refresh") << QByteArray(kEditTrace) << QByteArray("") << int(RefreshFull)
                                              << QStringLiteral("flags=");
    QTest::addRow("edit trace, batch only") << QByteArray(kEditTrace) << QByteArray("1")
                                            << int(RefreshImmediateEdit) << QStringLiteral("batchOnly=1");
    QTest::addRow("score probe") << QByteArray(kPopupScore) << QByteArray("1") << int(RefreshFull)
                                 << QStringLiteral("[UI_SCORE] baitType=");
    // This marker is raw JSON text with its quotes, so it matches only while the record is written
    // compactly, without a space after the colon.
    QTest::addRow("audit, outer scope of a batch-only call")
        << QByteArray(kAudit) << QByteArray("1") << int(RefreshImmediateEdit)
        << QStringLiteral("\"function\":\"RecipesTab::runRecipeDisplayRefresh\"");
    QTest::addRow("audit, analysis scope") << QByteArray(kAudit) << QByteArray("1") << int(RefreshFull)
                                           << QStringLiteral("RecipesTab::analyzeComposition+contribution");
    QTest::addRow("audit, advice scope") << QByteArray(kAudit) << QByteArray("1") << int(RefreshFull)
                                         << QStringLiteral("RecipeWorkbench::buildRecipeImprovementAdvice cheap+defer");
    QTest::addRow("audit, stage record") << QByteArray(kAudit) << QByteArray("1") << int(RefreshFull)
                                         << QStringLiteral("BSFD runRecipeDisplayRefresh stages");
}

// Runs the same refresh twice, first with the switch off and then on. The first half shows that
// the marker needs the switch, the second that the chosen flags really reach it; either half alone
// could pass for the wrong reason.
void TestRecipesTabTraces::switchedLinesOnlyWithTheirSwitch()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(int, flags);
    QFETCH(QString, marker);
    const RecipesRefreshFlags refresh{RecipesRefreshFlag(flags)};

    {
        // The inner scope ends this switch and this capture before the second run starts, so the
        // two runs share neither setting nor lines.
        const ScopedSwitch off(name.constData());
        LogCapture log;
        m_tab->runRecipeDisplayRefresh(refresh, QStringLiteral("off"));
        QVERIFY2(log.linesContaining(marker).isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }
    // A repeated refresh of an unchanged revision reuses the kept analysis, as
    // canonicalHitReusesWithoutRebuild() shows. The new revision keeps the second run from being
    // such a repeat.
    m_tab->workbench()->editor().bumpRevision();
    {
        const ScopedSwitch on(name.constData(), value);
        LogCapture log;
        m_tab->runRecipeDisplayRefresh(refresh, QStringLiteral("on"));
        QVERIFY2(!log.linesContaining(marker).isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }
}

// Expected stages are listed alphabetically, because the test sorts the keys it finds before
// comparing. A new row has to keep that order.
void TestRecipesTabTraces::stageRecordNamesTheStagesRun_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("stages");
    QTest::addRow("immediate edit: totals only") << int(RefreshImmediateEdit) << QStringList{"batchScaling"};
    QTest::addRow("full refresh: totals and analysis")
        << int(RefreshFull) << QStringList{"analyzeComposition", "batchScaling"};
    QTest::addRow("analysis and score: no totals") << (int(RefreshAnalysis) | int(RefreshScore))
                                                   << QStringList{"analyzeComposition"};
    QTest::addRow("diagnostics view: the batch labels count as totals")
        << int(RefreshDiagnosticsView) << QStringList{"analyzeComposition", "batchScaling"};
}

// The stages of one refresh are reported twice: in the tab's lastRefreshTrace() and in the audit
// record. Both must name exactly the stages that ran, so a skipped stage may not appear with a
// zero time.
void TestRecipesTabTraces::stageRecordNamesTheStagesRun()
{
    QFETCH(int, flags);
    QFETCH(QStringList, stages);
    const ScopedSwitch audit(kAudit, "1");
    LogCapture log;
    m_tab->runRecipeDisplayRefresh(RecipesRefreshFlags(RecipesRefreshFlag(flags)), QStringLiteral("stages"));

    QStringList kept = m_tab->lastRefreshTrace().stageMs.keys();
    kept.sort();
    QCOMPARE(kept, stages);
    const QList<QJsonObject> records = auditRecords(log, QStringLiteral("BSFD runRecipeDisplayRefresh stages"));
    // The stage record is a single summary, not a begin and end pair, so the count is one where
    // scope records count two.
    QCOMPARE(records.size(), 1);
    const QJsonObject &record = records.first();
    QStringList written = record.value(QStringLiteral("stages")).toObject().keys();
    written.sort();
    QCOMPARE(written, stages);
    // "stages" here is the reason text handed to the refresh above, which happens to equal the key
    // of the stage object. The source class is "builtin" because init() picks a showcase recipe.
    QCOMPARE(record.value(QStringLiteral("reason")).toString(), QStringLiteral("stages"));
    QCOMPARE(record.value(QStringLiteral("sourceClass")).toString(), QStringLiteral("builtin"));
    QCOMPARE(record.value(QStringLiteral("isBuiltInShowcase")).toBool(), true);
    QCOMPARE(record.value(QStringLiteral("recipe")).toString(), m_tab->workbench()->selection().recipe()->name);
    QVERIFY(record.contains(QStringLiteral("durationMs")));
}

// The first full refresh analyses the recipe and rebuilds its contribution presentation. The
// second, with nothing changed between, still writes the analysis scope but reports the kept state
// and must not enter the rebuild at all.
void TestRecipesTabTraces::canonicalHitReusesWithoutRebuild()
{
    const ScopedSwitch audit(kAudit, "1");
    const QString rebuild = QStringLiteral("RecipesTab::rebuildContributionPresentation");
    const QString analyze = QStringLiteral("RecipesTab::analyzeComposition+contribution");
    {
        LogCapture log;
        m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("first"));
        const QList<QJsonObject> ends = auditRecords(log, analyze);
        QCOMPARE(ends.size(), 2); // begin and end
        QCOMPARE(ends.last().value(QStringLiteral("cacheClass")).toString(), QStringLiteral("analysed"));
        QCOMPARE(ends.last().value(QStringLiteral("reused")).toBool(), false);
        QCOMPARE(auditRecords(log, rebuild).size(), 2);
    }
    // A new capture, since the first one ended with its block. The empty check on the rebuild
    // below would otherwise also see the two records of the first refresh.
    LogCapture log;
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("again"));
    const QList<QJsonObject> ends = auditRecords(log, analyze);
    QCOMPARE(ends.size(), 2);
    QCOMPARE(ends.last().value(QStringLiteral("cacheClass")).toString(), QStringLiteral("kept_state"));
    QCOMPARE(ends.last().value(QStringLiteral("reused")).toBool(), true);
    QVERIFY(auditRecords(log, rebuild).isEmpty());
}

void TestRecipesTabTraces::emptyStateTrace()
{
    const ScopedSwitch audit(kAudit, "1");
    const ScopedSwitch edit(kEditTrace, "1");
    // Taking the rows away also takes away the current row, and the workbench then has no recipe.
    // That is confirmed before the capture starts, so the refresh is known to meet the empty
    // state.
    part<QTableWidget>("recipeList")->setRowCount(0);
    QVERIFY(!m_tab->workbench()->selection().recipe());
    LogCapture log;
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("none"));
    QCOMPARE(log.linesContaining(QStringLiteral("empty=1")).size(), 1);
    QVERIFY(log.linesContaining(QStringLiteral("[UI_SCORE_SOURCE]")).isEmpty());
    QVERIFY(auditRecords(log, QStringLiteral("BSFD runRecipeDisplayRefresh stages")).isEmpty());
    // The outer scope still writes its begin and end record, although the refresh goes no further
    // than the empty state: no score source and no stage record are written.
    QCOMPARE(auditRecords(log, QStringLiteral("RecipesTab::runRecipeDisplayRefresh")).size(), 2);
}

// A user family is a copy of the first showcase with a new name and cleared version notes;
// selectionCycleSteps() confirms that such rows are classed as "user". With users 2 and builtIns 1
// the rows are "User 0", "User 1" and the first showcase.
void TestRecipesTabTraces::listFamilies(int users, int builtIns, const QString &firstUserName)
{
    QList<RecipeFamily> showcases;
    appendShowcaseFamilies(showcases);
    // Also guards showcases.at(i) in the built-in loop, which needs every index below builtIns to
    // exist.
    QVERIFY(showcases.size() >= builtIns);
    QList<RecipeFamily> families;
    for (int i = 0; i < users; ++i) {
        RecipeFamily user = showcases.first();
        user.familyName = i == 0 ? firstUserName : QStringLiteral("User %1").arg(i);
        for (RecipeVersion &version : user.versions)
            version.versionNote.clear();
        families.append(user);
    }
    for (int i = 0; i < builtIns; ++i)
        families.append(showcases.at(i));
    // The families are installed before the table gets its rows, so that a row which becomes
    // current already has a family behind it.
    m_session->installMyRecipeFamilies(families);
    part<QTableWidget>("recipeList")->setRowCount(int(families.size()));
}

// The labels are the expected selections of one cycle, in order. They show how the cycle adapts:
// steps that need a second user, a user or another built-in are dropped or renamed when the list
// has none.
void TestRecipesTabTraces::selectionCycleSteps_data()
{
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("builtIns");
    QTest::addColumn<QStringList>("labels");

    QTest::addRow("no families") << 0 << 0 << QStringList{};
    // With one row there is nowhere to move away to, so the two "away" steps of a built-in are
    // missing.
    QTest::addRow("one built-in: first and revisit only")
        << 0 << 1 << QStringList{"builtin0_first", "builtin0_revisit"};
    // The revisit keeps its label even though no built-in was visited in between; the label names
    // the step's place in the cycle, not what happened before it.
    QTest::addRow("one user: selected twice") << 1 << 0 << QStringList{"userA_first", "builtin_to_userA_revisit"};
    // Ten steps: three around the user row, four for the built-in (away, first, away, revisit) and
    // three crossing between the two kinds.
    QTest::addRow("one user, one built-in")
        << 1 << 1
        << QStringList{"userA_first",      "userA_to_builtin0",  "builtin_to_userA_revisit", "builtin0_away_user",
                       "builtin0_first",   "builtin0_away2",     "builtin0_revisit",         "cross_user",
                       "cross_user_to_elite", "cross_elite_to_user"};
    QTest::addRow("two users, no built-in") << 2 << 0
                                            << QStringList{"userA_first", "userA_to_userB", "userB_to_userA_revisit"};
    // Without a user row, each built-in moves away to the other one. Four steps for each of the
    // two give eight.
    QTest::addRow("two built-ins: away to the other")
        << 0 << 2
        << QStringList{"builtin0_away_other", "builtin0_first", "builtin0_away2", "builtin0_revisit",
                       "builtin1_away_other", "builtin1_first", "builtin1_away2", "builtin1_revisit"};
}

void TestRecipesTabTraces::selectionCycleSteps()
{
    QFETCH(int, users);
    QFETCH(int, builtIns);
    QFETCH(QStringList, labels);
    // The list is built before the switch and the capture, so selection changes caused by the
    // setup leave no records in the counts below.
    listFamilies(users, builtIns);
    const ScopedSwitch audit(kAudit, "1");
    LogCapture log;
    diagnostics()->runBsfdCycle();

    const QList<QJsonObject> starts = auditRecords(log, QStringLiteral("BSFD cycle start"));
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.first().value(QStringLiteral("userRows")).toInt(), users);
    QCOMPARE(starts.first().value(QStringLiteral("builtinRows")).toInt(), builtIns);
    QStringList written;
    for (const QJsonObject &record : auditRecords(log, QStringLiteral("BSFD cycle select"))) {
        written.append(record.value(QStringLiteral("label")).toString());
        // The flag, the source class and the row position are three separate statements about the
        // same family, and they must agree in every record.
        const bool builtIn = record.value(QStringLiteral("isBuiltInShowcase")).toBool();
        QCOMPARE(record.value(QStringLiteral("sourceClass")).toString(),
                 builtIn ? QStringLiteral("builtin") : QStringLiteral("user"));
        // Built-in families follow the user families in the list.
        QCOMPARE(builtIn, record.value(QStringLiteral("row")).toInt() >= users);
    }
    QCOMPARE(written, labels);
    const QList<QJsonObject> ends = auditRecords(log, QStringLiteral("BSFD cycle selectAndDrain"));
    // Each selection is followed by one drain record, so both kinds are equally many; for the row
    // without families both counts are zero.
    QCOMPARE(ends.size(), labels.size());
    for (const QJsonObject &end : ends)
        QVERIFY(end.contains(QStringLiteral("durationMs")) && end.contains(QStringLiteral("hasCanonicalInsight")));
    // The cycle reports its completion even when there was nothing to select. The rapid switch
    // stays out because no row here has more than two built-ins.
    QCOMPARE(auditRecords(log, QStringLiteral("BSFD cycle complete")).size(), 1);
    QVERIFY(auditRecords(log, QStringLiteral("BSFD rapid builtin switch")).isEmpty());
}

// Both scenarios are guarded twice, by the audit switch and by the workspace. The list has rows to
// select, so silence can come only from the guards.
void TestRecipesTabTraces::selectionScenariosNeedTheAuditAndMyRecipes()
{
    listFamilies(1, 1);
    {
        const ScopedSwitch audit(kAudit);
        LogCapture log;
        diagnostics()->runBsfdCycle();
        diagnostics()->runPfsrProbe();
        QVERIFY(log.linesContaining(QStringLiteral("BSFD cycle")).isEmpty());
        QVERIFY(log.linesContaining(QStringLiteral("PFSR")).isEmpty());
    }
    const ScopedSwitch audit(kAudit, "1");
    {
        m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::RecipeLab);
        LogCapture log;
        diagnostics()->runBsfdCycle();
        diagnostics()->runPfsrProbe();
        QVERIFY(auditRecords(log, QStringLiteral("BSFD cycle start")).isEmpty());
        QVERIFY(auditRecords(log, QStringLiteral("PFSR selectNoDrain")).isEmpty());
        // Back to My Recipes, so that the out-of-range calls below are stopped by the row check
        // and not by the workspace.
        m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    }
    // One user and one built-in fill rows 0 and 1, which makes row 2 the first index past the end.
    LogCapture log;
    // A row outside the list writes nothing.
    diagnostics()->selectRowNoDrain(2, QStringLiteral("beyond"));
    diagnostics()->selectRowAndDrain(RecipesSelectionCycleEntry{2, QStringLiteral("x"), false, QString()},
                                   QStringLiteral("beyond"));
    QVERIFY(log.linesContaining(QStringLiteral("beyond")).isEmpty());
}

void TestRecipesTabTraces::rowSwitchProbeStartsAwayFromAFirstEliteRow()
{
    listFamilies(2, 0, QStringLiteral("ELITE Krill"));
    // The probe starts from the "ELITE" row. Its first selection must then be row 1, a real change
    // of row that the last check can see.
    part<QTableWidget>("recipeList")->setCurrentCell(0, 0);
    const ScopedSwitch audit(kAudit, "1");
    LogCapture log;
    diagnostics()->runPfsrProbe();
    const QList<QJsonObject> records = auditRecords(log, QStringLiteral("PFSR selectNoDrain"));
    // One begin and one end record mean a single selection. With two rows and the first one
    // skipped, row 1 is the only one left to visit.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.first().value(QStringLiteral("label")).toString(), QStringLiteral("rowA_first"));
    QCOMPARE(records.first().value(QStringLiteral("row")).toInt(), 1);
    QCOMPARE(records.first().value(QStringLiteral("bsfdCycle")).toBool(), false);
    QCOMPARE(records.last().value(QStringLiteral("phase")).toString(), QStringLiteral("end"));
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 1);
}

void TestRecipesTabTraces::threeBuiltInsAddTheRapidSwitch()
{
    listFamilies(0, 3);
    const ScopedSwitch audit(kAudit, "1");
    LogCapture log;
    diagnostics()->runBsfdCycle();
    // Three built-ins with four steps each give twelve selections. The rapid switch writes records
    // under its own name and does not add to this number.
    QCOMPARE(auditRecords(log, QStringLiteral("BSFD cycle select")).size(), 12);
    const QList<QJsonObject> rapid = auditRecords(log, QStringLiteral("BSFD rapid builtin switch"));
    QCOMPARE(rapid.size(), 2);
    QCOMPARE(rapid.first().value(QStringLiteral("phase")).toString(), QStringLiteral("begin"));
    QVERIFY(rapid.first().contains(QStringLiteral("solHardStarted")));
    const QJsonObject &end = rapid.last();
    QCOMPARE(end.value(QStringLiteral("phase")).toString(), QStringLiteral("end"));
    // Only the presence of these values is checked, since times and job counts differ from run to
    // run. The key doubles as the failure message and tells which one is missing.
    for (const char *key : {"durationMs", "solHardCancelRequested", "bindingCancelRequested", "peakActiveJobs"})
        QVERIFY2(end.contains(QLatin1String(key)), key);
    // The rapid switch ends back on the first built-in row.
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 0);
    QCOMPARE(auditRecords(log, QStringLiteral("BSFD cycle complete")).size(), 1);
}

// The .moc include after this line is needed because the Q_OBJECT class is declared in a .cpp;
// without it the meta-object code is not compiled in and linking fails.
QTEST_MAIN(TestRecipesTabTraces)
#include "TestRecipesTabTraces.moc"
#include "storage/ShowcaseRecipes.h"
