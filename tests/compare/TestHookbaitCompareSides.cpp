/*
 * Checks how one side of a hookbait comparison is built from a recipe and how it is put into
 * words. Finished side values go through sideText and must give an exact string, while small
 * recipes go through buildSide, with or without the profiles read from disk. The slots ending in
 * _data supply rows, and Qt Test runs the matching slot once for each row. The boilie case follows
 * the result one step further, into the presentation builder.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "compare/HookbaitCompareSides.h"
#include "core/Recipe.h"
#include "reference/ReferenceProfileSet.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::recipeLine;

// Lets QTest::addColumn and QFETCH carry the type in a QVariant; the macro has to stand outside
// the namespace, where the full type is known.
Q_DECLARE_METATYPE(HookbaitCompareSide)

namespace {

HookbaitCompareSide popupSide()
{
    HookbaitCompareSide side;
    side.applicable = 1;
    side.typeLabel = QStringLiteral("Popup");
    side.liftLabel = QStringLiteral("Strong");
    side.buoyancyKnown = true;
    side.buoyancy01 = 0.5;
    side.confidenceLabel = QStringLiteral("Medium");
    // The three counts add up to relevantCount, and the text shows each as a share of it: 3 of 6
    // is 50%, 2 of 6 is 33%, 1 of 6 is 17%.
    side.explicitCount = 3;
    side.estimatedCount = 2;
    side.missingCount = 1;
    side.relevantCount = 6;
    side.targetShown = true;
    side.targetCompatibility = QStringLiteral("Within target");
    return side;
}

// The ingredient lines are the same for each type, so results that differ between calls come from
// the bait type or the name.
Recipe hookbait(const QString &type)
{
    Recipe recipe = TestSupport::recipeOf({recipeLine(QStringLiteral("Cork dust"), 200),
                                           recipeLine(QStringLiteral("Egg albumin"), 300),
                                           recipeLine(QStringLiteral("Fish meal"), 500)},
                                          4.0);
    recipe.name = QStringLiteral("Test ") + type;
    recipe.baitType = baitTypeFromText(type);
    return recipe;
}

ReferenceProfileSet builtInProfiles()
{
    const QString folder = qEnvironmentVariable("QVN_TEST_SOURCE_DIR") + QStringLiteral("/data/reference_profiles");
    QList<ReferenceProfile> profiles;
    for (const QString &id : {QStringLiteral("popup"), QStringLiteral("wafter")}) {
        ReferenceProfile profile;
        // A file that cannot be read is left out without an error here, so a test that relies on
        // both profiles has to check the count.
        if (readBuiltInReferenceProfileFile(folder + QLatin1Char('/') + id + QStringLiteral(".json"), &profile).ok)
            profiles << profile;
    }
    ReferenceProfileSet set;
    set.setProfiles(profiles);
    return set;
}

} // namespace

class TestHookbaitCompareSides : public QObject
{
    Q_OBJECT

private slots:
    void sideText_data();
    void sideText();
    void builtInTargetComesFromTheProfileSet_data();
    void builtInTargetComesFromTheProfileSet();
    void boilieSideIsNotApplicable();
};

void TestHookbaitCompareSides::sideText_data()
{
    QTest::addColumn<HookbaitCompareSide>("side");
    QTest::addColumn<QString>("text");
    const QString full = QStringLiteral("A: Popup \u00B7 Strong \u00B7 Buoyancy %1% \u00B7 Confidence Medium \u00B7 "
                                        "Explicit 50% \u00B7 Estimated 33% \u00B7 Missing 17% \u00B7 Within target");
    HookbaitCompareSide side = popupSide();
    // 0.675 is 67.5 percent and must read 68, so a half goes up instead of being cut off.
    side.buoyancy01 = 0.675;
    QTest::addRow("0.675 rounds to 68") << side << full.arg(68);
    side.buoyancy01 = 0.004;
    QTest::addRow("0.004 rounds to 0") << side << full.arg(0);
    side.buoyancy01 = 0.995;
    QTest::addRow("0.995 rounds to 100") << side << full.arg(100);
    side = popupSide();
    side.buoyancyKnown = false;
    side.liftLabel.clear();
    side.confidenceLabel.clear();
    // With relevantCount at 0 a share has no base, so one phrase replaces the three percentages.
    side.explicitCount = side.estimatedCount = side.missingCount = side.relevantCount = 0;
    side.targetShown = false;
    QTest::addRow("empty parts left out, evidence kept")
        << side << QStringLiteral("A: Popup \u00B7 Evidence unavailable \u00B7 Informational");
    side = popupSide();
    // targetShown stays true, yet an empty status must read as Informational and not leave a bare
    // separator at the end.
    side.targetCompatibility.clear();
    QTest::addRow("target without status text") << side
                                                << QStringLiteral("A: Popup \u00B7 Strong \u00B7 Buoyancy 50% \u00B7 "
                                                                  "Confidence Medium \u00B7 Explicit 50% \u00B7 Estimated "
                                                                  "33% \u00B7 Missing 17% \u00B7 Informational");
    // Only the label is set; the other fields keep their defaults, and the text ends after the
    // label.
    HookbaitCompareSide boilie;
    boilie.notApplicableLabel = QStringLiteral("Not applicable");
    QTest::addRow("not applicable") << boilie << QStringLiteral("A: Not applicable");
}

void TestHookbaitCompareSides::sideText()
{
    QFETCH(HookbaitCompareSide, side);
    QFETCH(QString, text);
    QCOMPARE(HookbaitCompareSides::sideText(side, QStringLiteral("A")), text);
}

void TestHookbaitCompareSides::builtInTargetComesFromTheProfileSet_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("withProfiles");
    QTest::addRow("pop-up with profiles") << QStringLiteral("popup") << true;
    QTest::addRow("pop-up without profiles") << QStringLiteral("popup") << false;
    QTest::addRow("wafter with profiles") << QStringLiteral("wafter") << true;
}

void TestHookbaitCompareSides::builtInTargetComesFromTheProfileSet()
{
    QFETCH(QString, type);
    QFETCH(bool, withProfiles);
    const ReferenceProfileSet profiles = withProfiles ? builtInProfiles() : ReferenceProfileSet();
    // Makes an unreadable profile file fail here and not later as a target that is not shown.
    if (withProfiles)
        QCOMPARE(profiles.profiles.size(), 2);
    const RecipeCompositionInsight insight;
    const HookbaitCompareInput side = HookbaitCompareSides::buildSide(hookbait(type), insight, nullptr, profiles);
    QVERIFY(side.snapshot.isHookbait);
    QCOMPARE(side.presentation.applicable, 1);
    QCOMPARE(side.presentation.targetShown, withProfiles);
    // Without intelligence every line lacks physics metadata.
    QCOMPARE(side.snapshot.explicitCount, 0);
}

void TestHookbaitCompareSides::boilieSideIsNotApplicable()
{
    // Profiles are passed in, so it is the bait type, not a lack of targets, that makes the side
    // not applicable.
    const RecipeCompositionInsight insight;
    const HookbaitCompareInput side =
        HookbaitCompareSides::buildSide(hookbait(QStringLiteral("boilie")), insight, nullptr, builtInProfiles());
    QVERIFY(!side.snapshot.isHookbait);
    const HookbaitComparePresentation both = HookbaitComparePresentationBuilder::build(side, side);
    QCOMPARE(both.applicable, 0);
}

QTEST_GUILESS_MAIN(TestHookbaitCompareSides)
#include "TestHookbaitCompareSides.moc"
