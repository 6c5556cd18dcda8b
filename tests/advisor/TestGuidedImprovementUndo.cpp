// The undo record of an applied improvement: when it stays, what Undo may do,
// and what it puts back.
#include "advisor/GuidedImprovementUndo.h"
#include "advisor/RecommendationMutationApply.h"
#include "core/RecipeVersion.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

// Builds the record of a move of 25 g from Fishmeal to Wheat Gluten, with the recipe as it stood
// before: 500 g of each of two dry lines and 4 eggs per kg. keyAfter is the key the recipe must
// still have for the record to count as current; the tests vary either this key or the current
// one.
GuidedImprovementUndo activeRecord(const QString &keyAfter)
{
    GuidedImprovementUndo record;
    record.active = true;
    record.keyAfter = keyAfter;
    record.recipeBefore = TestSupport::makeRecipe({{"fishmeal", "Fishmeal", "dry", 500.0},
                                                   {"semolina", "Semolina", "dry", 500.0}},
                                                  4.0);
    // Set apart from the builder call so that a restore has a non-zero water value to bring back.
    record.recipeBefore.extraWaterMlPerKg = 20.0;
    record.candidateName = QStringLiteral("Wheat Gluten");
    record.donorName = QStringLiteral("Fishmeal");
    record.candidateGrams = 25.0;
    record.donorGrams = 25.0;
    record.suggestionId = QStringLiteral("improve.low_binding");
    return record;
}

// Checks that a record carries nothing usable. A failing QVERIFY here returns from this helper
// only: the failure is recorded, but the calling test runs on.
void verifyDefault(const GuidedImprovementUndo &record)
{
    QVERIFY(!record.active);
    QVERIFY(record.recipeBefore.items.isEmpty());
    QVERIFY(record.keyAfter.isEmpty());
    QVERIFY(record.candidateName.isEmpty());
    QVERIFY(record.donorName.isEmpty());
    QVERIFY(record.suggestionId.isEmpty());
    QCOMPARE(record.candidateGrams, 0.0);
    QCOMPARE(record.donorGrams, 0.0);
}

} // namespace

// Follows the record through its life: fromApplyResult() creates it, dropIfStale() empties it once
// the recipe has moved on, checkUndo() decides whether an undo may run, and restoreInto() writes
// the old recipe back. Most tests start from activeRecord() and change the one thing they are
// about.
class TestGuidedImprovementUndo : public QObject
{
    Q_OBJECT
private slots:
    void dropIfStale_data();
    void dropIfStale();
    void checkUndo_data();
    void checkUndo();
    void restoreBringsBackLinesAndEggSettings();
    void bannerText_data();
    void bannerText();
    void fromApplyResult();
    void clearReasons();
};

// The record under test has the key "key-after", so only that text counts as unchanged. An empty
// current key stands for no recipe and is as stale as a different one.
void TestGuidedImprovementUndo::dropIfStale_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("currentKey");
    QTest::addColumn<bool>("stillActive");
    QTest::addRow("unchanged recipe keeps the banner") << true << "key-after" << true;
    QTest::addRow("any amount change drops it") << true << "key-after-edit" << false;
    QTest::addRow("no current recipe drops it") << true << "" << false;
    QTest::addRow("an inactive record stays inactive") << false << "key-after" << false;
}

void TestGuidedImprovementUndo::dropIfStale()
{
    QFETCH(bool, active);
    QFETCH(QString, currentKey);
    QFETCH(bool, stillActive);

    GuidedImprovementUndo record = activeRecord(QStringLiteral("key-after"));
    record.active = active;
    // The return value tells whether the record is still active afterwards, so it must agree with
    // the flag checked next.
    QCOMPARE(record.dropIfStale(currentKey), stillActive);
    QCOMPARE(record.active, stillActive);
    // A surviving record must still hold its two old lines. The row that starts inactive takes
    // neither branch, so what its other fields hold is left open.
    if (stillActive)
        QCOMPARE(record.recipeBefore.items.size(), 2);
    else if (active)
        verifyDefault(record);   // nothing of the old improvement may linger for a later undo
}

// The rows also fix the order of the checks when several reasons apply. The expected value travels
// as an int, so the enum needs no registration as a metatype for the data table.
void TestGuidedImprovementUndo::checkUndo_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("hasActiveVersion");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("inspectingHistorical");
    QTest::addColumn<QString>("currentKey");
    QTest::addColumn<int>("expected");

    using C = GuidedImprovementUndoCheck;
    QTest::addRow("unchanged editable recipe restores") << true << true << false << false << "k" << int(C::Restore);
    QTest::addRow("inactive record does nothing") << false << true << false << false << "k" << int(C::Inactive);
    QTest::addRow("locked after applying: cleared without a message")
        << true << true << true << false << "k" << int(C::NotEditable);
    QTest::addRow("historical version inspected") << true << true << false << true << "k" << int(C::NotEditable);
    QTest::addRow("no active version") << true << false << false << false << "k" << int(C::NotEditable);
    // Both NotEditable and Stale would fit here; the editing check has to come first, because the
    // two outcomes have different clear reasons.
    QTest::addRow("locked and changed: not editable wins")
        << true << true << true << false << "other" << int(C::NotEditable);
    QTest::addRow("recipe changed since") << true << true << false << false << "other" << int(C::Stale);
    // The record's key is "k", so an empty current key is a mismatch and gives Stale, even though
    // the version itself can be edited.
    QTest::addRow("no current recipe") << true << true << false << false << "" << int(C::Stale);
}

void TestGuidedImprovementUndo::checkUndo()
{
    QFETCH(bool, active);
    QFETCH(bool, hasActiveVersion);
    QFETCH(bool, locked);
    QFETCH(bool, inspectingHistorical);
    QFETCH(QString, currentKey);
    QFETCH(int, expected);

    GuidedImprovementUndo record = activeRecord(QStringLiteral("k"));
    record.active = active;
    RecipeVersion version;
    version.isLocked = locked;
    // A null version pointer is how the caller says that there is no active version; it must lead
    // to NotEditable and not be dereferenced.
    const GuidedImprovementUndoCheck check
        = record.checkUndo(hasActiveVersion ? &version : nullptr, inspectingHistorical, currentKey);
    QCOMPARE(int(check), expected);
}

// Starts from a version as it looks after the improvement, 475 + 500 + 25 g, and expects the 500 +
// 500 g of the record. Fields that the record does not restore are given recognisable values, so
// that overwriting them would show.
void TestGuidedImprovementUndo::restoreBringsBackLinesAndEggSettings()
{
    const GuidedImprovementUndo record = activeRecord(QStringLiteral("k"));

    RecipeVersion version;
    version.name = QStringLiteral("Carp Mix");
    version.notes = QStringLiteral("Keep these notes");
    version.goalProfileId = QStringLiteral("attraction");
    version.eggSourceMode = EggSourceMode::FreshEggs;
    version.items = TestSupport::makeRecipe({{"fishmeal", "Fishmeal", "dry", 475.0},
                                             {"semolina", "Semolina", "dry", 500.0},
                                             {"gluten", "Wheat Gluten", "dry", 25.0}})
                        .items;
    // The improvement moved only lines; the egg settings must come back all the same.
    version.eggsPerKg = 6.0;
    // 60 differs from the 55 ml that the recipe builder puts into the record, so the later check
    // can tell a restored value from an untouched one.
    version.mlPerEgg = 60.0;
    version.extraWaterMlPerKg = 0.0;

    record.restoreInto(version);

    // Two lines and not three: the line list is replaced as a whole, so the gluten line that the
    // improvement added disappears instead of staying at 0 g.
    QCOMPARE(version.items.size(), 2);
    QCOMPARE(version.items.at(0).ingredientId, QStringLiteral("fishmeal"));
    QVN_COMPARE_NEAR(version.items.at(0).gramsPerKg, 500.0, 1e-12);
    QCOMPARE(version.items.at(1).ingredientId, QStringLiteral("semolina"));
    QVN_COMPARE_NEAR(version.eggsPerKg, 4.0, 1e-12);
    QVN_COMPARE_NEAR(version.mlPerEgg, 55.0, 1e-12);
    QVN_COMPARE_NEAR(version.extraWaterMlPerKg, 20.0, 1e-12);
    // From here on the values are the version's own. An undo takes back the recipe numbers, not
    // the name, the notes, the goal or the egg source mode.
    QCOMPARE(version.name, QStringLiteral("Carp Mix"));
    QCOMPARE(version.notes, QStringLiteral("Keep these notes"));
    QCOMPARE(version.goalProfileId, QStringLiteral("attraction"));
    QCOMPARE(version.eggSourceMode, EggSourceMode::FreshEggs);
}

void TestGuidedImprovementUndo::bannerText_data()
{
    QTest::addColumn<double>("added");
    QTest::addColumn<double>("removed");
    QTest::addColumn<QString>("expected");
    // U+2212 is the typographic minus sign; a banner written with the ASCII hyphen would not
    // match.
    const QString minus(QChar(0x2212));
    // 12.46 is rounded to one decimal, giving 12,5, and 3.0 keeps its decimal as 3,0. The comma
    // comes from the German locale that the test sets.
    QTest::addRow("one decimal") << 12.46 << 3.0
                                 << "Improvement applied\n+12,5 g Wheat Gluten\n" + minus + "3,0 g Fishmeal";
    // 0.04 rounds to 0,0, and both lines are still written: a tiny amount does not hide its line.
    QTest::addRow("tiny amounts") << 0.04 << 0.04
                                  << "Improvement applied\n+0,0 g Wheat Gluten\n" + minus + "0,0 g Fishmeal";
}

void TestGuidedImprovementUndo::bannerText()
{
    QFETCH(double, added);
    QFETCH(double, removed);
    QFETCH(QString, expected);

    // The grams are written as the interface language writes numbers: a German one here.
    const QLocale previous;
    // The default locale is global to the process, so the former one is kept in previous and put
    // back below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    GuidedImprovementUndo record = activeRecord(QStringLiteral("k"));
    record.candidateGrams = added;
    record.donorGrams = removed;
    const QString text = record.bannerText();
    // Must come before the comparison: QCOMPARE returns from the function when it fails, and the
    // German default would then stay in force for the tests that follow.
    QLocale::setDefault(previous);
    QCOMPARE(text, expected);

    // An emptied record has no banner, so the text is empty and not a heading with blank names.
    record.reset();
    QVERIFY(record.bannerText().isEmpty());
}

void TestGuidedImprovementUndo::fromApplyResult()
{
    RecommendationMutationApplyResult result;
    result.applied = true;
    // Only the recipe of the helper's record is used here, so its key can be empty.
    result.before = activeRecord(QString()).recipeBefore;
    result.mutation.candidateName = QStringLiteral("Wheat Gluten");
    result.mutation.donorName = QStringLiteral("Fishmeal");
    // The two amounts differ, 30 against 29.5 g, so a mix-up of candidate and donor grams would be
    // noticed.
    result.candidateGrams = 30.0;
    result.donorGrams = 29.5;

    const GuidedImprovementUndo record
        = GuidedImprovementUndo::fromApplyResult(result, QStringLiteral("improve.low_binding"), QStringLiteral("k2"));
    QVERIFY(record.active);
    QCOMPARE(record.keyAfter, QStringLiteral("k2"));
    QCOMPARE(record.candidateName, QStringLiteral("Wheat Gluten"));
    QCOMPARE(record.donorName, QStringLiteral("Fishmeal"));
    QVN_COMPARE_NEAR(record.candidateGrams, 30.0, 1e-12);
    QVN_COMPARE_NEAR(record.donorGrams, 29.5, 1e-12);
    QCOMPARE(record.suggestionId, QStringLiteral("improve.low_binding"));
    QCOMPARE(record.recipeBefore.items.size(), 2);
    QVN_COMPARE_NEAR(record.recipeBefore.eggsPerKg, 4.0, 1e-12);

    // The names, the grams and the old recipe are still filled in; the flag alone must be enough
    // to give a default record, so that a failed apply offers no undo.
    result.applied = false;
    verifyDefault(GuidedImprovementUndo::fromApplyResult(result, QStringLiteral("id"), QStringLiteral("k2")));
}

// Pins the exact strings for three outcomes. A restore is reported as plain "undo", while the two
// refusals each have a name of their own.
void TestGuidedImprovementUndo::clearReasons()
{
    QCOMPARE(GuidedImprovementUndo::clearReason(GuidedImprovementUndoCheck::NotEditable),
             QStringLiteral("undo_not_editable"));
    QCOMPARE(GuidedImprovementUndo::clearReason(GuidedImprovementUndoCheck::Stale), QStringLiteral("undo_stale"));
    QCOMPARE(GuidedImprovementUndo::clearReason(GuidedImprovementUndoCheck::Restore), QStringLiteral("undo"));
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGuidedImprovementUndo)
#include "TestGuidedImprovementUndo.moc"
