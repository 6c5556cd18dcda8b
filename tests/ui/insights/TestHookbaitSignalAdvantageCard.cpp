/*
 * Drives the signal advantage card and the feed selector through their public setters and child
 * widgets, then compares what a user or screen reader would get. The card tests start from one
 * filled view, change a field or two, and read back the visible texts, so they check which fields
 * decide between the notice, the inactive intro and the comparison lines. The selector tests put
 * signal spies on the widget to separate programmatic changes, which must stay silent, from combo
 * and button actions, which must be reported. Expected numbers use a decimal comma where a
 * GermanNumbers object is in scope and a point elsewhere.
 */
#include "ui/common/MarkingTranslator.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitFeedContextSelector.h"
#include "ui/insights/HookbaitSignalAdvantageCard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace HookbaitCardProbe;

namespace {

const QString kTitle = QStringLiteral("Biological Signal Advantage");
const QString kBlocked = QStringLiteral("Signal Advantage is not shown for Wafter candidate analysis because the "
                                        "composition is unchanged from the original Boilie.");
const QString kIntro = QStringLiteral("Compare this hookbait’s biological signal profile against a selected feeding "
                                      "Boilie. Select a feed below to enable the comparison.");

// Returns a view that is complete enough to show a comparison: available, feed selected, two
// component rows and three disclaimers. Tests that need another state copy it and flip single
// flags, so the leftover values prove that the flag alone suppresses them.
HookbaitSignalAdvantageView comparedView(double index)
{
    HookbaitSignalAdvantageView view;
    view.available = true;
    view.feedSelected = true;
    view.feedLabel = QStringLiteral("Feed A");
    view.statusKey = QStringLiteral("sa_advantage");
    view.index = index;
    view.confidence01 = 0.5;
    HookbaitSignalComponentRow row;
    row.groupKey = QStringLiteral("group_nutritional_amino_quality");
    row.hookbait01 = 0.6;
    row.feed01 = 0.4;
    row.delta = 0.2;
    row.statusKey = QStringLiteral("sa_strong_advantage");
    // Copied from the first row and then overridden field by field, so a field added to the first
    // row carries over here unless it is set again. This group key has no display text in the
    // card: comparisonLines expects the raw key, while the first row's key becomes "Nutritional
    // and amino quality".
    HookbaitSignalComponentRow lower = row;
    lower.groupKey = QStringLiteral("hydrolysate_peptide_signal");
    lower.hookbait01 = 0.1;
    lower.feed01 = 0.25;
    lower.delta = -0.15;
    lower.statusKey = QStringLiteral("sa_strong_disadvantage");
    view.components = {row, lower};
    view.disclaimerKeys = {QStringLiteral("disclaimer_sa_not_catch_probability"),
                           QStringLiteral("disclaimer_sa_not_guaranteed_performance"),
                           QStringLiteral("disclaimer_sa_mechanical_separate")};
    return view;
}

// With the placeholder at combo index 0, s1 sits at index 1 and s2 at index 2; the selector tests
// rely on these positions.
QList<HookbaitFeedContextSelector::FeedOption> feeds()
{
    return {{QStringLiteral("s1"), QStringLiteral("Fishmeal feed")}, {QStringLiteral("s2"), QStringLiteral("Nut feed")}};
}

} // namespace

class TestHookbaitSignalAdvantageCard : public QObject
{
    Q_OBJECT

private slots:
    void cardStates_data();
    void cardStates();
    void comparisonLines();
    void signedIndex_data();
    void signedIndex();
    void cardLanguageChange();
    void selectorSettersNeverEmit();
    void selectorUserChoices();
    void selectorLanguageChange();
};

void TestHookbaitSignalAdvantageCard::cardStates_data()
{
    QTest::addColumn<int>("state"); // 0 cleared, 1 blocked with values, 2 neither available nor blocked
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("description");

    QTest::addRow("new card inactive") << 0
                                       << QStringList{kTitle, kIntro,
                                                      "Feed selector is shown separately. No feed selected yet."}
                                       << "Biological signal advantage comparison is inactive until a feed is selected.";
    // The notice serves both as the only body text and as the accessible description, so a screen
    // reader gets the reason too.
    QTest::addRow("blocked shows only the notice") << 1 << QStringList{kTitle, kBlocked} << kBlocked;
    QTest::addRow("unavailable view inactive")
        << 2 << QStringList{kTitle, kIntro, "Feed selector is shown separately. No feed selected yet."}
        << "Biological signal advantage comparison is inactive until a feed is selected.";
}

void TestHookbaitSignalAdvantageCard::cardStates()
{
    QFETCH(int, state);
    QFETCH(QStringList, texts);
    QFETCH(QString, description);

    HookbaitSignalAdvantageCard card;
    if (state == 1) {
        // Everything else still describes a valid comparison, with available left true, so the row
        // passes only if the blocked flag takes precedence over it.
        HookbaitSignalAdvantageView blocked = comparedView(0.3);
        blocked.blockedCandidate = true;
        card.setView(blocked);
    } else if (state == 2) {
        HookbaitSignalAdvantageView inactive = comparedView(0.3);
        // feedSelected stays true and the component rows stay filled; available being false is
        // enough to bring back the same texts as a new card.
        inactive.available = false;
        card.setView(inactive);
    }
    QCOMPARE(visibleTexts(&card), texts);
    QCOMPARE(card.accessibleName(), kTitle);
    QCOMPARE(card.accessibleDescription(), description);
    // Disclaimers are the lines that start with a bullet, and they belong to the comparison state
    // only, although both modified views still carry their keys.
    QVERIFY(visibleLabelsStartingWith(&card, QStringLiteral("• ")).isEmpty());
}

void TestHookbaitSignalAdvantageCard::comparisonLines()
{
    const GermanNumbers german;
    HookbaitSignalAdvantageCard card;
    HookbaitSignalAdvantageView view = comparedView(0.34);
    view.mechanicalLimited = true;
    card.setView(view);
    const QStringList texts = visibleTexts(&card);
    // Comparing the whole list fixes the order of the lines and also fails on an extra one. The
    // index 0.34 becomes +0,3 with one decimal and a plus sign, while a row's delta is a
    // percentage without a plus: 0.2 gives 20,0% and -0.15 gives -15,0%.
    QCOMPARE(texts,
             (QStringList{kTitle, QStringLiteral("Status: Advantage"), QStringLiteral("Advantage index: +0,3"),
                          QStringLiteral("Confidence: 50,0%"),
                          QStringLiteral("Nutritional and amino quality — hookbait 60,0%, feed 40,0%, delta 20,0% "
                                         "(Strong advantage)"),
                          QStringLiteral("hydrolysate_peptide_signal — hookbait 10,0%, feed 25,0%, delta -15,0% "
                                         "(Strong disadvantage)"),
                          QStringLiteral("Mechanical limitation: hookbait mechanical viability constrains "
                                         "interpretation of biological signal advantage."),
                          QStringLiteral("• Signal advantage is not a catch probability."),
                          QStringLiteral("• Advantage does not guarantee field performance."),
                          QStringLiteral("• Mechanical performance is evaluated separately.")}));
    QCOMPARE(card.accessibleDescription(),
             QStringLiteral("Signal advantage status Advantage, index +0,3, confidence 50,0%."));

    // The same card is reused on purpose: a second setView must take away lines that the first one
    // added, and clear must then drop the component rows and return to the intro.
    view.mechanicalLimited = false;
    card.setView(view);
    QVERIFY(visibleLabelsStartingWith(&card, QStringLiteral("Mechanical limitation")).isEmpty());
    card.clear();
    QVERIFY(visibleLabelsStartingWith(&card, QStringLiteral("Nutritional")).isEmpty());
    QVERIFY(visibleTexts(&card).contains(kIntro));
}

// Rounding to one decimal comes before the choice of sign. -0.26 rounds to -0,3 and keeps its
// minus, but 0.04 and -0.04 both round to zero and must read 0,0, with neither "+0,0" nor "-0,0".
void TestHookbaitSignalAdvantageCard::signedIndex_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << 0.0 << "0,0";
    QTest::addRow("positive") << 0.34 << "+0,3";
    QTest::addRow("negative") << -0.26 << "-0,3";
    QTest::addRow("tiny positive") << 0.04 << "0,0";
    QTest::addRow("tiny negative") << -0.04 << "0,0";
}

void TestHookbaitSignalAdvantageCard::signedIndex()
{
    QFETCH(double, index);
    QFETCH(QString, text);
    const GermanNumbers german;
    // Checked once on the static formatter and once through the label, so the card cannot drift to
    // a formatting of its own.
    QCOMPARE(HookbaitSignalAdvantageCard::formatSignedIndex(index), text);
    HookbaitSignalAdvantageCard card;
    card.setView(comparedView(index));
    QVERIFY(visibleTexts(&card).contains(QStringLiteral("Advantage index: ") + text));
}

void TestHookbaitSignalAdvantageCard::cardLanguageChange()
{
    HookbaitSignalAdvantageCard card;
    card.setView(comparedView(0.34));
    // Installed after the view is set, so the expected texts can only appear if the card writes
    // its labels again from the view it holds.
    MarkingTranslator translator("HookbaitSignalAdvantageCard");
    translator.install();
    const QStringList texts = visibleTexts(&card);
    QVERIFY2(texts.contains(MarkingTranslator::marked(QStringLiteral("Advantage index: %1")).arg(QStringLiteral("+0.3"))),
             qPrintable(texts.join(QLatin1Char('\n'))));
    // The line is translated in three pieces: the template, the group name and the status word.
    // Each is marked separately, and the numbers are filled in after translation.
    QVERIFY(texts.contains(MarkingTranslator::marked(QStringLiteral("%1 — hookbait %2, feed %3, delta %4 (%5)"))
                               .arg(MarkingTranslator::marked(QStringLiteral("Nutritional and amino quality")),
                                    QStringLiteral("60.0%"), QStringLiteral("40.0%"), QStringLiteral("20.0%"),
                                    MarkingTranslator::marked(QStringLiteral("Strong advantage")))));
}

void TestHookbaitSignalAdvantageCard::selectorSettersNeverEmit()
{
    HookbaitFeedContextSelector selector;
    // Both spies are attached before the first setter call, so the zero counts at the end cover
    // filling, selecting, refilling, falling back and resetting.
    QSignalSpy changed(&selector, &HookbaitFeedContextSelector::feedSelectionChanged);
    QSignalSpy removed(&selector, &HookbaitFeedContextSelector::removeComparisonRequested);
    auto *combo = selector.findChild<QComboBox *>();
    auto *hint = labelWithText(&selector, QStringLiteral("Select a feeding Boilie session to compare biological "
                                                         "signal profiles. No feed is selected by default."));
    QVERIFY(combo && hint);

    selector.setFeedOptions(feeds());
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Select feeding Boilie..."));
    // The placeholder carries an empty id, which is also what stands for "no feed" in the
    // selection signal.
    QCOMPARE(combo->itemData(0).toString(), QString());
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(hint->isVisibleTo(&selector));

    selector.setSelectedFeedSessionId(QStringLiteral("s2"));
    QCOMPARE(combo->currentIndex(), 2);
    // isVisibleTo asks whether the hint would show if the selector did. The selector is never
    // shown here, so isVisible would be false in every case.
    QVERIFY(!hint->isVisibleTo(&selector));

    // The chosen feed survives a refill that still offers it, even at another position.
    selector.setFeedOptions({{QStringLiteral("s0"), QStringLiteral("New feed")}, feeds().at(0), feeds().at(1)});
    QCOMPARE(selector.selectedFeedSessionId(), QStringLiteral("s2"));
    QCOMPARE(combo->currentIndex(), 3);

    // A refill without it falls back to the placeholder and shows the hint.
    selector.setFeedOptions({feeds().at(0)});
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(hint->isVisibleTo(&selector));

    selector.setSelectedFeedSessionId(QStringLiteral("s1"));
    // An id that is not on offer drops the earlier choice of s1 instead of keeping it.
    selector.setSelectedFeedSessionId(QStringLiteral("unknown"));
    QCOMPARE(combo->currentIndex(), 0);
    selector.setSelectedFeedSessionId(QStringLiteral("s1"));
    selector.resetSelection();
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(removed.count(), 0);
}

void TestHookbaitSignalAdvantageCard::selectorUserChoices()
{
    HookbaitFeedContextSelector selector;
    selector.setFeedOptions(feeds());
    QSignalSpy changed(&selector, &HookbaitFeedContextSelector::feedSelectionChanged);
    QSignalSpy removed(&selector, &HookbaitFeedContextSelector::removeComparisonRequested);
    auto *combo = selector.findChild<QComboBox *>();
    auto *button = selector.findChild<QPushButton *>(QStringLiteral("hookbaitRemoveComparison"));
    QVERIFY(button);

    // Changing the combo directly stands in for the user. The selector's own setters move the same
    // index, so it has to tell the two apart to emit here and stay silent there.
    combo->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("s1"));
    // Going back to the placeholder counts as a choice as well and is reported with an empty id.
    combo->setCurrentIndex(0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toString(), QString());

    combo->setCurrentIndex(2);
    // Index 2 raised the count to three. The click resets the combo to the placeholder but emits
    // only the removal request, so a listener gets one notification and not two.
    button->click();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(combo->currentIndex(), 0);
}

void TestHookbaitSignalAdvantageCard::selectorLanguageChange()
{
    // Never given any options, so its combo has no items at all; a language change must not slip a
    // placeholder into it.
    HookbaitFeedContextSelector empty;
    HookbaitFeedContextSelector selector;
    selector.setFeedOptions(feeds());
    selector.setSelectedFeedSessionId(QStringLiteral("s2"));
    QSignalSpy changed(&selector, &HookbaitFeedContextSelector::feedSelectionChanged);
    MarkingTranslator translator("HookbaitFeedContextSelector");
    translator.install();
    auto *combo = selector.findChild<QComboBox *>();
    QCOMPARE(combo->itemText(0), MarkingTranslator::marked(QStringLiteral("Select feeding Boilie...")));
    // The placeholder text is replaced while s2 stays selected, and no selection signal goes out
    // for it.
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(empty.findChild<QComboBox *>()->count(), 0);
    QCOMPARE(selector.accessibleName(), MarkingTranslator::marked(QStringLiteral("Biological Signal Advantage")));
}

QTEST_MAIN(TestHookbaitSignalAdvantageCard)
#include "TestHookbaitSignalAdvantageCard.moc"
