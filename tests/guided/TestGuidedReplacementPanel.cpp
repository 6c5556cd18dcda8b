/*
 * Drives the replacement panel without any widget and reads the outcome from view(), records() and
 * the captured log. A record comes about in a fixed order: setCustomize(true), refresh with a
 * plan, selectBase on a reference line, then selectCandidate. The tests share the shipped catalog
 * that initTestCase loads once, while each builds its own panel, so no choice leaks from one test
 * to the next. The later tests take the same path backwards and check how a record is shown again,
 * dropped, or never possible.
 */
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedReplacementPanel.h"
#include "support/BuiltInKnowledge.h"
#include "support/LogCapture.h"

#include <QTest>

/*
 * The manual replacement panel without widgets: listing the reference lines,
 * candidates and status texts, making and dropping 1:1 records, and the
 * reasons logged when a record goes away.
 */
class TestGuidedReplacementPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void switchedOffShowsNothing();
    void choosingACandidateMakesOneRecord();
    void storedChoiceIsShownAgain();
    void droppedRecordsSayWhy_data();
    void droppedRecordsSayWhy();
    void lineWithoutCandidates();

private:
    // A marine plan: its first line has candidates in the shipped catalog.
    GuidedReferencePlan marinePlan() const
    {
        // Resolved anew on each call against m_catalog, so it gives a usable plan only after
        // initTestCase has filled that catalog.
        return guidedResolveReferencePlan(
            guidedSelectReferenceStyle(0, QStringLiteral("boilie_marine_fishmeal_feeding"),
                                       QStringLiteral("Feeding boilie")),
            m_catalog);
    }
    // The panel on the first line with a candidate, and that candidate's row.
    int firstLineWithCandidates(GuidedReplacementPanel &panel) const
    {
        // The search changes the panel: selectBase moves it to each row in turn, so on success it
        // is left on the returned row and the caller can go straight to selectCandidate. Candidate
        // row 0 is "Do not replace", hence a line needs more than one row to offer a real choice.
        for (int row = 0; row < panel.view().baseItems.size(); ++row) {
            panel.selectBase(row, m_catalog);
            if (panel.view().candidates.size() > 1)
                return row;
        }
        // Also reached when the panel lists no lines; callers check for it before using the row.
        return -1;
    }

    // m_catalog is built from the address of this member. Declared first, it is destroyed last.
    IngredientCatalog m_shipped;
    GuidedCatalog m_catalog;
};

void TestGuidedReplacementPanel::initTestCase()
{
    // The loader returns an error text, empty on success. A failed check here makes Qt Test skip
    // the remaining tests, which could not build their plan.
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_shipped);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_catalog = GuidedCatalog::of(&m_shipped, 0);
    QVERIFY(marinePlan().valid);
}

void TestGuidedReplacementPanel::switchedOffShowsNothing()
{
    GuidedReplacementPanel panel;
    const GuidedReferencePlan plan = marinePlan();
    // The plan is valid and has lines, so the empty view can only come from the switch being off.
    panel.refresh(plan.referenceId, plan, 0, m_catalog);
    QVERIFY(!panel.view().panelVisible);
    QVERIFY(panel.view().baseItems.isEmpty());
    QCOMPARE(panel.view().status, QStringLiteral("Select a reference ingredient to see compatible replacements."));

    panel.setCustomize(true);
    panel.refresh(plan.referenceId, plan, 0, m_catalog);
    QVERIFY(panel.view().panelVisible);
    QVERIFY(panel.view().baseEnabled);
    // The refresh selects the first line by itself, and its candidates are filled without a
    // selectBase call.
    QCOMPARE(panel.view().currentBase, 0);
    QVERIFY(panel.view().baseItems.first().text.contains(QStringLiteral(" g — ")));
    QCOMPARE(panel.view().candidates.first().text, QStringLiteral("Do not replace"));
}

void TestGuidedReplacementPanel::choosingACandidateMakesOneRecord()
{
    GuidedReplacementPanel panel;
    panel.setCustomize(true);
    const GuidedReferencePlan plan = marinePlan();
    panel.refresh(plan.referenceId, plan, 0, m_catalog);
    const int line = firstLineWithCandidates(panel);
    QVERIFY(line >= 0);
    const QString key = panel.view().baseItems.at(line).lineKey;
    panel.selectCandidate(1, m_catalog);
    QCOMPARE(panel.records().size(), 1);
    // Records hold the index in the catalog, not the row in the candidate list.
    QCOMPARE(panel.records().first().toIndex, panel.view().candidates.at(1).catalogIndex);
    QVERIFY(panel.view().status.startsWith(QStringLiteral("Will replace: ")));
    // The number of candidates depends on the shipped catalog, so a second choice is tried only if
    // there is one. It must overwrite the record of the same line, leaving the count at 1.
    if (panel.view().candidates.size() > 2) {
        panel.selectCandidate(2, m_catalog);
        QCOMPARE(panel.records().size(), 1);
        QCOMPARE(panel.records().first().toIndex, panel.view().candidates.at(2).catalogIndex);
    }
    QCOMPARE(panel.findRecord(key)->lineKey, key);
    // Row 0 takes the record away again instead of storing a replacement by nothing.
    panel.selectCandidate(0, m_catalog);
    QVERIFY(panel.records().isEmpty());
    QCOMPARE(panel.view().status,
             QStringLiteral("Select a compatible replacement. The original base ingredient will be kept."));
}

void TestGuidedReplacementPanel::storedChoiceIsShownAgain()
{
    GuidedReplacementPanel panel;
    panel.setCustomize(true);
    const GuidedReferencePlan plan = marinePlan();
    panel.refresh(plan.referenceId, plan, 0, m_catalog);
    const int line = firstLineWithCandidates(panel);
    QVERIFY(line >= 0);
    panel.selectCandidate(1, m_catalog);
    const int chosen = panel.records().first().toIndex;
    // Another line, then a fresh refresh: the line shows its record again.
    panel.refresh(plan.referenceId, plan, 0, m_catalog);
    // Selecting the line must find the stored record and move currentCandidate to its row. That
    // value is a position in the list, so it is turned into a catalog index before comparing.
    panel.selectBase(line, m_catalog);
    QCOMPARE(panel.view().candidates.at(panel.view().currentCandidate).catalogIndex, chosen);
    QVERIFY(panel.view().status.startsWith(QStringLiteral("Will replace: ")));
    QVERIFY(panel.view().status.endsWith(QStringLiteral("This is a 1:1 base substitution, not an extra ingredient.")));
}

void TestGuidedReplacementPanel::droppedRecordsSayWhy_data()
{
    // The event text picks the branch in droppedRecordsSayWhy. "none" is not compared there and
    // takes the final else, which selects candidate row 0.
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("reason");
    QTest::addRow("switch turned off") << "off" << "reason=customize_unchecked";
    QTest::addRow("lines no longer resolve") << "unresolved" << "reason=reference_line_missing";
    QTest::addRow("no plan lines") << "empty" << "reason=no_reference_lines";
    QTest::addRow("do not replace") << "none" << "reason=candidate_none";
}

void TestGuidedReplacementPanel::droppedRecordsSayWhy()
{
    QFETCH(QString, event);
    QFETCH(QString, reason);
    GuidedReplacementPanel panel;
    panel.setCustomize(true);
    const GuidedReferencePlan plan = marinePlan();
    panel.refresh(plan.referenceId, plan, 0, m_catalog);
    QVERIFY(firstLineWithCandidates(panel) >= 0);
    panel.selectCandidate(1, m_catalog);
    QCOMPARE(panel.records().size(), 1);
    // Copied now, because the record is gone by the time the log line is checked for its key.
    const QString key = panel.records().first().lineKey;

    // Capturing starts after the record is made, so the single line expected below belongs to the
    // drop alone.
    const LogCapture log("qvn.guided.builder");
    if (event == QLatin1String("off")) {
        // Switching off empties the lists at once, with no refresh in between.
        panel.setCustomize(false);
        QVERIFY(panel.view().candidates.isEmpty());
        QVERIFY(panel.view().baseItems.isEmpty());
    } else if (event == QLatin1String("unresolved")) {
        // The lines stay in the plan but point at no catalog entry. The reference id is unchanged,
        // so the record is dropped because of its line and not because another reference was
        // chosen.
        GuidedReferencePlan unresolved = plan;
        for (GuidedReferencePlanLine &line : unresolved.dryLines)
            line.catalogIndex = -1;
        panel.refresh(plan.referenceId, unresolved, 0, m_catalog);
        QVERIFY(!panel.view().baseEnabled);
        QCOMPARE(panel.view().status, QStringLiteral("No replaceable reference ingredients found."));
    } else if (event == QLatin1String("empty")) {
        panel.refresh(plan.referenceId, GuidedReferencePlan(), 0, m_catalog);
        QCOMPARE(panel.view().status, QStringLiteral("No replaceable reference ingredients found."));
    } else {
        panel.selectCandidate(0, m_catalog);
    }
    QVERIFY(panel.records().isEmpty());
    const QStringList cleared = log.linesContaining(QStringLiteral("[LAB_GUIDED_REPLACEMENT_CLEARED]"));
    QCOMPARE(cleared.size(), 1);
    QVERIFY2(cleared.first().contains(reason), qPrintable(cleared.first()));
    QVERIFY(cleared.first().contains(key));
}

void TestGuidedReplacementPanel::lineWithoutCandidates()
{
    // A catalog of the plan's own first ingredient alone offers nothing to replace it with.
    const GuidedReferencePlan plan = marinePlan();
    // The new catalog holds one ingredient, at index 0. The copied line still carries its index in
    // the shipped catalog and is therefore set to 0 below.
    const IngredientCatalog single{m_shipped.at(plan.dryLines.first().catalogIndex)};
    const GuidedCatalog catalog = GuidedCatalog::of(&single, 0);
    GuidedReferencePlan onePlan;
    onePlan.referenceId = plan.referenceId;
    onePlan.dryLines.append(plan.dryLines.first());
    onePlan.dryLines.first().catalogIndex = 0;
    // Set by hand, since this plan does not come from the resolver.
    onePlan.valid = true;
    GuidedReplacementPanel panel;
    panel.setCustomize(true);
    panel.refresh(onePlan.referenceId, onePlan, 0, catalog);
    QCOMPARE(panel.view().baseItems.size(), 1);
    QCOMPARE(panel.view().candidates.size(), 1);
    QCOMPARE(panel.view().status, QStringLiteral("No compatible replacement candidates found."));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestGuidedReplacementPanel)
#include "TestGuidedReplacementPanel.moc"
