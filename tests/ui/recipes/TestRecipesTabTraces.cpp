#include "analysis/ShowcaseFixture.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "ui/recipes/RecipesTab.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

ShowcaseFixture &fixture()
{
    static ShowcaseFixture fx;
    return fx;
}

const char *const kAudit = "QVN_AUDIT_GUI_FREEZE";
const char *const kEditTrace = "QVN_RECIPES_EDIT_TRACE";
const char *const kPopupScore = "QVN_DEBUG_POPUP_SCORE";

/** The audit records of one function among the captured lines. */
QList<QJsonObject> auditRecords(const LogCapture &log, const QString &function)
{
    QList<QJsonObject> records;
    for (const QString &line : log.linesContaining(QStringLiteral("[QVN_AUDIT_GUI_FREEZE]"))) {
        const int start = line.indexOf(QLatin1Char('{'));
        const QJsonObject record = QJsonDocument::fromJson(line.mid(start).toUtf8()).object();
        if (record.value(QStringLiteral("function")).toString() == function)
            records.append(record);
    }
    return records;
}

} // namespace

class TestRecipesTabTraces : public QObject
{
    Q_OBJECT
private slots:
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

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    AppSettings m_settings;
    std::unique_ptr<RecipesTab> m_tab;
};

void TestRecipesTabTraces::initTestCase()
{
    QVERIFY2(fixture().load(), qPrintable(fixture().error));
    QVERIFY(SharedAnalysisDataSnapshot::publish(fixture().snapshot));
}

void TestRecipesTabTraces::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir->path());
    m_settings = AppSettings();
    m_tab = std::make_unique<RecipesTab>(&m_settings, nullptr);
    m_tab->setSession(m_session.get());
    m_tab->setCatalogIngredients(&fixture().catalog);

    QList<RecipeFamily> families;
    RecipesTab::appendBuiltInShowcaseFamilies(families);
    QVERIFY(!families.isEmpty());
    families = {families.first()};
    RecipesTab::ensureRecipeFamilyIds(families);
    m_session->myRecipeFamiliesForEditing() = families;
    m_tab->recipeList->setRowCount(1);
    m_tab->recipeList->setCurrentCell(0, 0);
    QVERIFY(m_tab->currentRecipe());
}

void TestRecipesTabTraces::cleanup()
{
    m_tab.reset();
    m_session.reset();
    m_dir.reset();
}

void TestRecipesTabTraces::scoreSourceLineWithoutSwitches_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expectedLines");
    QTest::addRow("full refresh") << int(RefreshFull) << 1;
    QTest::addRow("scheduled edit") << int(RefreshScheduledEdit) << 1;
    QTest::addRow("immediate edit reaches no score") << int(RefreshImmediateEdit) << 0;
}

void TestRecipesTabTraces::scoreSourceLineWithoutSwitches()
{
    QFETCH(int, flags);
    QFETCH(int, expectedLines);
    const ScopedSwitch audit(kAudit);
    const ScopedSwitch edit(kEditTrace);
    const ScopedSwitch popup(kPopupScore);
    const QString name = m_tab->currentRecipe()->name;

    LogCapture log;
    m_tab->runRecipeDisplayRefresh(RecipesRefreshFlags(RecipesRefreshFlag(flags)), QStringLiteral("test"));
    const QStringList lines = log.linesContaining(QStringLiteral("[UI_SCORE_SOURCE]"));
    QCOMPARE(lines.size(), expectedLines);
    for (const QString &line : lines) {
        QVERIFY2(line.contains(QStringLiteral("tab=Recipes")) && line.contains(name)
                     && line.contains(QStringLiteral("barRounded=")),
                 qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral(
                     "source=RecipeInsightsService::analyzeComposition+BaseOptimizer::selectDisplayScore(catalog_aware)")),
                 qPrintable(line));
    }
    // No switch set: nothing but the score source.
    QVERIFY(log.linesContaining(QStringLiteral("[QVN_AUDIT_GUI_FREEZE]")).isEmpty());
    QVERIFY(log.linesContaining(QStringLiteral("[RecipesEditTrace]")).isEmpty());
    QVERIFY(log.linesContaining(QStringLiteral("[UI_SCORE]")).isEmpty());
}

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
    QTest::addRow("audit, outer scope of a batch-only call")
        << QByteArray(kAudit) << QByteArray("1") << int(RefreshImmediateEdit)
        << QStringLiteral("\"function\":\"RecipesTab::runRecipeDisplayRefresh\"");
    QTest::addRow("audit, analysis scope") << QByteArray(kAudit) << QByteArray("1") << int(RefreshFull)
                                           << QStringLiteral("RecipesTab::analyzeComposition+contribution");
    QTest::addRow("audit, advice scope") << QByteArray(kAudit) << QByteArray("1") << int(RefreshFull)
                                         << QStringLiteral("RecipesTab::buildRecipeImprovementAdvice cheap+defer");
    QTest::addRow("audit, stage record") << QByteArray(kAudit) << QByteArray("1") << int(RefreshFull)
                                         << QStringLiteral("BSFD runRecipeDisplayRefresh stages");
}

void TestRecipesTabTraces::switchedLinesOnlyWithTheirSwitch()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(int, flags);
    QFETCH(QString, marker);
    const RecipesRefreshFlags refresh{RecipesRefreshFlag(flags)};

    {
        const ScopedSwitch off(name.constData());
        LogCapture log;
        m_tab->runRecipeDisplayRefresh(refresh, QStringLiteral("off"));
        QVERIFY2(log.linesContaining(marker).isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }
    ++m_tab->recipeRevision;
    {
        const ScopedSwitch on(name.constData(), value);
        LogCapture log;
        m_tab->runRecipeDisplayRefresh(refresh, QStringLiteral("on"));
        QVERIFY2(!log.linesContaining(marker).isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }
}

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

void TestRecipesTabTraces::stageRecordNamesTheStagesRun()
{
    QFETCH(int, flags);
    QFETCH(QStringList, stages);
    const ScopedSwitch audit(kAudit, "1");
    LogCapture log;
    m_tab->runRecipeDisplayRefresh(RecipesRefreshFlags(RecipesRefreshFlag(flags)), QStringLiteral("stages"));

    QStringList kept = m_tab->lastRefreshTrace.stageMs.keys();
    kept.sort();
    QCOMPARE(kept, stages);
    const QList<QJsonObject> records = auditRecords(log, QStringLiteral("BSFD runRecipeDisplayRefresh stages"));
    QCOMPARE(records.size(), 1);
    const QJsonObject &record = records.first();
    QStringList written = record.value(QStringLiteral("stages")).toObject().keys();
    written.sort();
    QCOMPARE(written, stages);
    QCOMPARE(record.value(QStringLiteral("reason")).toString(), QStringLiteral("stages"));
    QCOMPARE(record.value(QStringLiteral("sourceClass")).toString(), QStringLiteral("builtin"));
    QCOMPARE(record.value(QStringLiteral("isBuiltInShowcase")).toBool(), true);
    QCOMPARE(record.value(QStringLiteral("recipe")).toString(), m_tab->currentRecipe()->name);
    QVERIFY(record.contains(QStringLiteral("durationMs")));
}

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
        QCOMPARE(ends.last().value(QStringLiteral("cacheClass")).toString(), QStringLiteral("canonical_miss"));
        QCOMPARE(ends.last().value(QStringLiteral("reused")).toBool(), false);
        QCOMPARE(auditRecords(log, rebuild).size(), 2);
    }
    LogCapture log;
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("again"));
    const QList<QJsonObject> ends = auditRecords(log, analyze);
    QCOMPARE(ends.size(), 2);
    QCOMPARE(ends.last().value(QStringLiteral("cacheClass")).toString(), QStringLiteral("canonical_hit"));
    QCOMPARE(ends.last().value(QStringLiteral("reused")).toBool(), true);
    QVERIFY(auditRecords(log, rebuild).isEmpty());
}

void TestRecipesTabTraces::emptyStateTrace()
{
    const ScopedSwitch audit(kAudit, "1");
    const ScopedSwitch edit(kEditTrace, "1");
    m_tab->recipeList->setRowCount(0);
    QVERIFY(!m_tab->currentRecipe());
    LogCapture log;
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("none"));
    QCOMPARE(log.linesContaining(QStringLiteral("empty=1")).size(), 1);
    QVERIFY(log.linesContaining(QStringLiteral("[UI_SCORE_SOURCE]")).isEmpty());
    QVERIFY(auditRecords(log, QStringLiteral("BSFD runRecipeDisplayRefresh stages")).isEmpty());
    QCOMPARE(auditRecords(log, QStringLiteral("RecipesTab::runRecipeDisplayRefresh")).size(), 2);
}

QTEST_MAIN(TestRecipesTabTraces)
#include "TestRecipesTabTraces.moc"
