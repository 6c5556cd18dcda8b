/*
 * Checks how a saved catalog takes in bundled default rows and their amino profiles, and what the
 * merge and the start-up summaries write to the log. Each test builds small catalogs in memory
 * with ingredient(), makes the call, then compares the catalog, the counters and the captured log
 * lines. The log checks rest on shared process state: initTestCase sets the filter rule for the
 * whole run, while bootSummaries turns on an environment switch that cleanup takes back.
 */
#include "support/LogCapture.h"

#include "catalog/CatalogMerge.h"
#include "platform/DiagnosticSwitches.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

// Fills the first `aminoValues` slots with 3.0, 4.0, 5.0 and so on and leaves the others at their
// default. With 0 values, `source` and `confidence` are ignored, so such a row carries no
// provenance at all. The count is not checked against the size of the profile.
Ingredient ingredient(const QString &id, int aminoValues = 0, const QString &source = "literature_estimate",
                      double confidence = 0.6)
{
    Ingredient r;
    r.id = id;
    r.name = id;
    for (int i = 0; i < aminoValues; ++i)
        r.aminoProfile[i] = 3.0 + i;
    if (aminoValues > 0) {
        r.aminoProfileSource = source;
        r.aminoProfileConfidence = confidence;
    }
    return r;
}

// Keeps catalog order, so comparing the list also proves where new rows were placed.
QStringList ids(const IngredientCatalog &catalog)
{
    QStringList list;
    for (const Ingredient &r : catalog)
        list << r.id;
    return list;
}

} // namespace

class TestCatalogMerge : public QObject
{
    Q_OBJECT
private slots:
    // Qt drops debug messages of a category that is switched off, so the rule has to be set before
    // the first capture.
    void initTestCase() { setExtraLogFilterRules(QStringLiteral("qvn.catalog.debug=true")); }
    // Runs after every test function and data row, also after a failed one. The variable is
    // removed first, so that applying the switches again no longer finds it set.
    void cleanup() { qunsetenv("QVN_DEBUG_AMINO_DATA"); applyDiagnosticSwitches(); }
    void appendsOnlyNewKeys();
    void aminoDecisions_data();
    void aminoDecisions();
    void unreadableTableChangesNothing();
    void bootSummaries();
};

void TestCatalogMerge::appendsOnlyNewKeys()
{
    // The row with a blank id must survive the merge untouched and match nothing, not even the
    // blank built-in id below.
    IngredientCatalog catalog{ingredient("krill_meal"), ingredient(" "), ingredient("my_mix")};
    catalog[2].userAdded = true;
    Ingredient fresh = ingredient("hemp_oil");
    fresh.userAdded = fresh.userModified = true; // as a stray table value would say
    // " KRILL_MEAL " matches the saved krill_meal once case and outer blanks are ignored, and the
    // empty id is skipped. That leaves hemp_oil and tiger_nut: two rows appended, one counted as
    // existing.
    const IngredientCatalog builtIn{ingredient(" KRILL_MEAL "), fresh, ingredient(""), ingredient("tiger_nut")};
    int appended = 0;
    LogCapture log;
    CatalogMergeCounters c;
    QCOMPARE(mergeBundledDefaultsAndSyncAmino(catalog, builtIn, &c, [&appended] { ++appended; }), 2);
    QCOMPARE(ids(catalog), (QStringList{"krill_meal", " ", "my_mix", "hemp_oil", "tiger_nut"}));
    // Index 3 is hemp_oil, the first appended row. Its two user flags were set in the built-in
    // table and must be cleared on the way in.
    QVERIFY(!catalog[3].userAdded && !catalog[3].userModified);
    QCOMPARE(appended, 2);
    QCOMPARE(c.existing, 1);
    QCOMPARE(log.linesContaining("action=added_new_default").size(), 2);
    QCOMPARE(log.linesContaining("[CATALOG_MERGE] action=kept_existing_user_row count=1").size(), 1);

    // Nothing new and nothing existing: neither line.
    IngredientCatalog empty;
    LogCapture quiet;
    QCOMPARE(mergeBundledDefaultsAndSyncAmino(empty, IngredientCatalog{ingredient("")}, &c), 0);
    QVERIFY(quiet.linesContaining("[CATALOG_MERGE]").isEmpty());
}

void TestCatalogMerge::aminoDecisions_data()
{
    QTest::addColumn<int>("savedValues");
    QTest::addColumn<bool>("savedUserAdded");
    QTest::addColumn<int>("builtInValues");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("profileCopied");
    // Here both sides hold twelve values, so the user flag alone decides against the copy.
    QTest::addRow("custom row keeps its profile") << 12 << true << 12 << "skippedCustom" << false;
    QTest::addRow("no built-in profile, saved has one") << 12 << false << 0 << "skippedExisting" << false;
    // Two and three values both count as no profile. The row below relies on the same limit: three
    // saved values are too few to protect the row from being overwritten.
    QTest::addRow("neither has a profile") << 2 << false << 3 << "skippedNoBundledProfile" << false;
    QTest::addRow("three values adopt twelve") << 3 << false << 12 << "synced" << true;
}

void TestCatalogMerge::aminoDecisions()
{
    QFETCH(int, savedValues);
    QFETCH(bool, savedUserAdded);
    QFETCH(int, builtInValues);
    QFETCH(QString, counter);
    QFETCH(bool, profileCopied);
    IngredientCatalog catalog{ingredient("krill_meal", savedValues)};
    catalog[0].userAdded = savedUserAdded;
    Ingredient builtIn = ingredient("krill_meal", builtInValues);
    // A marker that ingredient() does not produce (its first value is 3.0), so finding it in the
    // catalog proves the copy. It also gives the row with 0 built-in values a single one, still
    // too few for a profile.
    builtIn.aminoProfile[0] = 42.0;
    CatalogMergeCounters c;
    // Zero even when a profile is synced: the result counts appended rows only.
    QCOMPARE(mergeBundledDefaultsAndSyncAmino(catalog, IngredientCatalog{builtIn}, &c), 0);
    // All four counters are compared, so a decision that raised the right counter and a second one
    // as well would fail.
    const QHash<QString, int> counters{{"skippedCustom", c.skippedCustom},
                                       {"skippedExisting", c.skippedExisting},
                                       {"skippedNoBundledProfile", c.skippedNoBundledProfile},
                                       {"synced", c.synced}};
    for (auto it = counters.constBegin(); it != counters.constEnd(); ++it)
        QVERIFY2(it.value() == (it.key() == counter ? 1 : 0), qPrintable(it.key()));
    QCOMPARE(catalog[0].aminoProfile[0] == 42.0, profileCopied);
}

void TestCatalogMerge::unreadableTableChangesNothing()
{
    IngredientCatalog catalog{ingredient("krill_meal")};
    CatalogMergeCounters c;
    // A leftover value shows that the counters are reset even when the table cannot be read.
    c.synced = 7;
    QCOMPARE(mergeBundledDefaultsAndSyncAmino(catalog, QStringLiteral("/nonexistent/catalog.csv"), &c), 0);
    QCOMPARE(c.synced, 0);
    QCOMPARE(catalog.size(), 1);
}

void TestCatalogMerge::bootSummaries()
{
    qputenv("QVN_DEBUG_AMINO_DATA", "1");
    applyDiagnosticSwitches();
    // Only "a" and "b" have enough values to be usable, which gives 2 of 4 or 50.0 percent. "c"
    // names a literature source, yet the summary expects it under unknown, because its two values
    // do not make a usable profile.
    IngredientCatalog catalog{ingredient("a", 12, "measured", 0.8), ingredient("b", 12, "", 0.0),
                              ingredient("c", 2), ingredient("d")};
    catalog[3].userAdded = true;
    catalog[1].userModified = true;
    LogCapture log;
    // The counts 3 and 1 are passed through to the log, while the modified, added and effective
    // counts come from the catalog itself. This one call must write both summary lines checked
    // below.
    logCatalogBootSummary("built_in.csv", "ingredients.json", 3, 1, catalog);
    QCOMPARE(log.linesContaining("[CATALOG_BOOT] defaultCatalogPath=built_in.csv userCatalogPath=ingredients.json "
                                 "loadedUserCount=3 mergedNewDefaultCount=1 userModifiedCount=1 "
                                 "userAddedCount=1 effectiveCount=4")
                 .size(),
             1);
    // "b" has no confidence and no source: counted twice as invalid; "c" has two values, "d" none.
    QCOMPARE(log.linesContaining("[AMINO_CATALOG_BOOT_SUMMARY] catalogRows=4 usableAminoProfiles=2 "
                                 "coveragePct=50.0 sourceMeasured=1 sourceManufacturerSpec=0 "
                                 "sourceLiteratureEstimate=0 sourceUnknown=3 confidenceHigh=1 "
                                 "confidenceMedium=0 confidenceLow=0 confidenceMissing=2 invalidProfiles=3")
                 .size(),
             1);

    LogCapture empty;
    // With no rows the coverage must come out as 0.0 rather than as the result of dividing by
    // zero.
    logAminoCatalogBootSummary({});
    QCOMPARE(empty.linesContaining("catalogRows=0 usableAminoProfiles=0 coveragePct=0.0").size(), 1);
}

QTEST_GUILESS_MAIN(TestCatalogMerge)
#include "TestCatalogMerge.moc"
