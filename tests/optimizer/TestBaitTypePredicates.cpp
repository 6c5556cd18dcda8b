/*
 * Turns stored texts, recipe names and stored integers into one of three bait kinds and checks
 * that the helpers downstream agree on the result. Qt Test calls each _data slot first and then
 * runs the slot of the same name once per row, so rows share no state. The first pair goes from
 * text to kind and then feeds that kind to the predicates, the recipe copy and the hook-bait
 * helpers. The second pair starts from an integer, where an unknown value has to stay
 * distinguishable from a boilie.
 */
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/hookbait/HookbaitRecordKind.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "optimizer/BaitTypePredicates.h"

#include <QTest>

/*
 * A stored text is read through the one table of the file readers, a recipe
 * name through its marks; from there on every form of the bait type takes that
 * kind: the optimizer's tests, the working copy of a version and the hook-bait
 * models' helpers.
 */
class TestBaitTypePredicates : public QObject
{
    Q_OBJECT

private slots:
    void everyFormReadsTheOneRule_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<BaitType>("textKind");
        QTest::addColumn<bool>("textRecognised");
        // Kept apart from textKind because the two readings are independent: the text "wafter"
        // beside the name "Trial popup" gives wafter for one and pop-up for the other.
        QTest::addColumn<BaitType>("nameKind");

        const BaitType boilie = BaitType::Boilie;
        const BaitType wafter = BaitType::Wafter;
        const BaitType popup = BaitType::Popup;
        QTest::addRow("boilie") << "boilie" << "Spring mix" << boilie << true << boilie;
        QTest::addRow("boil") << "boil" << "Spring mix" << boilie << true << boilie;
        QTest::addRow("popup") << "popup" << "Spring mix" << popup << true << boilie;
        QTest::addRow("pop-up") << "pop-up" << "Spring mix" << popup << true << boilie;
        QTest::addRow("pop_up") << "pop_up" << "Spring mix" << popup << true << boilie;
        QTest::addRow("POPUP with blanks") << "  POPUP " << "Spring mix" << popup << true << boilie;
        QTest::addRow("wafter") << "wafter" << "Spring mix" << wafter << true << boilie;
        QTest::addRow("Wafter with blanks") << " Wafter  " << "Spring mix" << wafter << true << boilie;
        // An unreadable text still yields boilie, so the flag is all that separates this fallback
        // from a text that really says boilie.
        QTest::addRow("empty") << "" << "Spring mix" << boilie << false << boilie;
        QTest::addRow("empty, popup name") << "" << "Trial popup" << boilie << false << popup;
        QTest::addRow("empty, pop-up name") << "" << "Trial Pop-Up" << boilie << false << popup;
        QTest::addRow("empty, wafter name") << "" << "Summer WAFTER" << boilie << false << wafter;
        QTest::addRow("empty, both marks") << "" << "Popup or wafter" << boilie << false << popup;
        QTest::addRow("boilie text, popup name") << "boilie" << "Trial popup" << boilie << true << popup;
        QTest::addRow("wafter text, popup name") << "wafter" << "Trial popup" << wafter << true << popup;
        // Words are matched whole: a known word with something attached, such as popup_mix or
        // wafters, falls back to boilie.
        QTest::addRow("unknown word popup_mix") << "popup_mix" << "Spring mix" << boilie << false << boilie;
        QTest::addRow("unknown word wafters") << "wafters" << "Spring mix" << boilie << false << boilie;
        QTest::addRow("unknown word hookbait, popup name") << "hookbait" << "Trial popup" << boilie << false << popup;
        QTest::addRow("pop up with a space") << "pop up" << "Spring mix" << boilie << false << boilie;
        QTest::addRow("boil inside a name marks nothing") << "" << "Boiled mix" << boilie << false << boilie;
    }
    void everyFormReadsTheOneRule()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(BaitType, textKind);
        QFETCH(bool, textRecognised);
        QFETCH(BaitType, nameKind);

        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails the comparison below.
        bool recognised = !textRecognised;
        QCOMPARE(baitTypeFromText(stored, &recognised), textKind);
        QCOMPARE(recognised, textRecognised);
        QCOMPARE(baitTypeFromRecipeName(name), nameKind);
        const BaitType recipeKind = textKind;

        QCOMPARE(isPopupBaitType(recipeKind), recipeKind == BaitType::Popup);
        QCOMPARE(isWafterBaitType(recipeKind), recipeKind == BaitType::Wafter);
        QCOMPARE(isBoilieBaitType(recipeKind), recipeKind == BaitType::Boilie);
        // Writing a kind out as a word or an integer and reading it back has to give the same
        // kind, or a saved recipe would change its type on loading.
        QCOMPARE(baitTypeFromText(baitTypeWord(recipeKind)), recipeKind);
        QCOMPARE(baitTypeFromInt(int(recipeKind)), recipeKind);

        // The name may point to another kind than the one passed in. For "boilie" with "Trial
        // popup" the copy must stay a boilie, so the explicit kind wins over the name.
        RecipeVersion version;
        version.name = name;
        QCOMPARE(Recipe::fromVersion(version, recipeKind).baitType, recipeKind);

        // The hook-bait models serve the hook-bait kinds, a boilie only on request.
        QCOMPARE(isHookbaitModelApplicable(recipeKind, false), isHookbaitType(recipeKind));
        QVERIFY(isHookbaitModelApplicable(recipeKind, true));
        RecipeCompositionInsight insight;
        // With 70 put in, a pop-up gets 70 back; the other two kinds get -1, which stands for no
        // score and not for a low one.
        insight.buoyancyScore = 70.0;
        QCOMPARE(hookbaitPopupLiftScore(insight, recipeKind), recipeKind == BaitType::Popup ? 70.0 : -1.0);
    }

    // Records that store the kind as an integer: the three kinds, and integers
    // that name none, which no model reads as a boilie.
    void storedIntegers_data()
    {
        // For 3 and -1 the plain conversion still answers boilie, whereas the record lookup
        // answers with an empty optional.
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("known");
        QTest::addColumn<BaitType>("kind");
        QTest::addRow("0 boilie") << 0 << true << BaitType::Boilie;
        QTest::addRow("1 wafter") << 1 << true << BaitType::Wafter;
        QTest::addRow("2 pop-up") << 2 << true << BaitType::Popup;
        QTest::addRow("3 names no kind") << 3 << false << BaitType::Boilie;
        QTest::addRow("-1 names no kind") << -1 << false << BaitType::Boilie;
    }
    void storedIntegers()
    {
        QFETCH(int, stored);
        QFETCH(bool, known);
        QFETCH(BaitType, kind);
        QCOMPARE(baitTypeFromInt(stored), kind);
        QCOMPARE(hookbaitRecordKind(stored).has_value(), known);
        // The comparison above leaves the slot on a mismatch, so the optional is dereferenced just
        // when it holds a value.
        if (known) {
            QCOMPARE(*hookbaitRecordKind(stored), kind);
            QCOMPARE(baitTypeFromText(baitTypeWord(kind)), kind);
        }
        // Asking for boilies does not let unknown integers in: 0 is accepted with true and refused
        // with false, while 3 is refused both times.
        QCOMPARE(isHookbaitRecordApplicable(stored, true), known);
        QCOMPARE(isHookbaitRecordApplicable(stored, false), known && isHookbaitType(kind));
    }
};

QTEST_GUILESS_MAIN(TestBaitTypePredicates)
#include "TestBaitTypePredicates.moc"
