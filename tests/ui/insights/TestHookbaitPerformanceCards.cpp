/*
 * These tests fill a HookbaitPerformanceView by hand, pass it to a mechanical or biological card
 * through setView, and compare the texts, tooltips and accessibility strings the card then shows.
 * The builder functions supply one rich mechanical view and a sparse biological one, and a test
 * changes just the fields it is about. Labels are read back through the probe helpers, by exact
 * text or by prefix, so the expected strings fix wording, number format and punctuation together.
 * Figures are expected with a decimal comma where a GermanNumbers object is in scope and with a
 * point elsewhere. The last test leaves the cards aside and checks the shared label and layout
 * routines directly.
 */
#include "ui/common/MarkingTranslator.h"
#include "ui/insights/HookbaitBiologicalPerformanceCard.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/HookbaitMechanicalPerformanceCard.h"
#include "ui/insights/HookbaitCardProbe.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

using namespace HookbaitCardProbe;

namespace {

// The key serves as both id and label key. The cap flag is derived from the factor: the default
// 1.0 leaves it false, while 0.6 sets it and makes the card add "Local cap applied (60,0%)." to
// the row.
HookbaitPerformanceGroupRow group(const QString &key, double score, double weight, double points, double cap = 1.0)
{
    HookbaitPerformanceGroupRow row;
    row.groupId = key;
    row.labelKey = key;
    row.score01 = score;
    row.weight = weight;
    row.contributionPoints = points;
    row.localCapApplied = cap < 1.0;
    row.localCapFactor = cap;
    return row;
}

// The figures are chosen to agree with each other, so a wrong one stands out in the expected
// texts. Each contribution is score × weight × 100, for example 0.64 × 0.30 × 100 = 19.2, and the
// adjustment takes 67.5 down by 7.5 to 60.0. Several tests share this view, so changing a number
// here means changing their expected strings too.
HookbaitPerformanceView mechanicalView()
{
    HookbaitPerformanceView view;
    view.available = true;
    view.titleKey = QStringLiteral("title_mechanical_performance");
    view.score100 = 60.0;
    view.preAdjustmentScore100 = 67.5;
    view.availabilityKey = QStringLiteral("availability_confidence_limited");
    view.confidence01 = 0.625;
    view.contextKey = QStringLiteral("context_wafter_mechanical");
    view.groups = {group(QStringLiteral("group_physics_suitability"), 0.5, 0.35, 17.5, 0.6),
                   group(QStringLiteral("group_structural_matrix"), 0.64, 0.30, 19.2, 0.8),
                   group(QStringLiteral("group_release_compatibility"), 0.9, 0.15, 13.5)};
    HookbaitPerformanceAdjustmentRow cap;
    cap.adjustmentId = QStringLiteral("mechanical_global_cap");
    cap.kindKey = QStringLiteral("adj_global_cap");
    // This key is already a readable sentence, and the tooltip is expected to show it unchanged.
    cap.reasonKey = QStringLiteral("Weak structure caps the score.");
    cap.scoreBefore = 67.5;
    cap.scoreAfter = 60.0;
    cap.deltaPoints = -7.5;
    view.adjustments = {cap};
    view.strengthKeys = {QStringLiteral("low_breakdown_risk")};
    // The repeated key is deliberate: mechanicalRows needs it to see whether duplicates survive.
    view.limitingFactorKeys = {QStringLiteral("weak_binding"), QStringLiteral("weak_binding")};
    view.disclaimerKeys = {QStringLiteral("disclaimer_provisional_mechanical")};
    return view;
}

// Just the two key lists vary. Groups, adjustments and confidence keep their defaults, which keeps
// the deduplication tests about bullets alone.
HookbaitPerformanceView biologicalView(const QStringList &strengths, const QStringList &limiting)
{
    HookbaitPerformanceView view;
    view.available = true;
    view.titleKey = QStringLiteral("title_biological_performance");
    view.score100 = 41.25;
    view.availabilityKey = QStringLiteral("availability_available");
    view.contextKey = QStringLiteral("context_biological");
    view.strengthKeys = strengths;
    view.limitingFactorKeys = limiting;
    return view;
}

// Returns the bullet texts below a header, without their markers. An empty result has several
// causes: no such header, a hidden header, or a header with nothing under it. A test that must
// tell these apart has to check the header itself as well.
QStringList bulletsUnder(const QWidget *card, const QString &header)
{
    // A header's bullets live in the list widget that follows it in the card's layout.
    QLabel *headerLabel = labelWithText(card, header);
    // isVisibleTo asks whether the label would show if the card did, so the answer does not depend
    // on a window being on screen.
    if (!headerLabel || !headerLabel->isVisibleTo(card))
        return {};
    QLayout *layout = card->layout();
    // indexOf gives -1 for a widget that is not directly in this layout, and the header may also
    // be the last item. Both cases, like a following item that holds no widget, end in a null list
    // and so in no bullets.
    const int at = layout->indexOf(headerLabel);
    QWidget *list = at >= 0 && at + 1 < layout->count() ? layout->itemAt(at + 1)->widget() : nullptr;
    QStringList bullets;
    // Each text starts with a bullet sign and a space, two characters in all, so "• Weak binding"
    // becomes "Weak binding".
    for (const QString &text : list ? visibleTexts(list) : QStringList{})
        bullets << text.mid(2);
    return bullets;
}

} // namespace

// Qt Test runs the private slots as test cases, and a slot ending in _data supplies the rows for
// the slot of the same name without that ending. Every test builds its own widgets, so none relies
// on what an earlier one left behind.
class TestHookbaitPerformanceCards : public QObject
{
    Q_OBJECT

private slots:
    void newCardsAreHiddenAndEmpty();
    void mechanicalRows();
    void unavailableViewHidesLikeClear();
    void noAdjustmentsHidesTheList();
    void biologicalDeduplication_data();
    void biologicalDeduplication();
    void textForKeyFallbacks_data();
    void textForKeyFallbacks();
    void languageChangeRebuildsWithSameNumbers();
    void clearCardLayoutDeletesAtOnce();
};

// A card must be hidden and already describe itself as empty before any setView call, since a
// screen reader can query it at that point.
void TestHookbaitPerformanceCards::newCardsAreHiddenAndEmpty()
{
    HookbaitMechanicalPerformanceCard mechanical;
    HookbaitBiologicalPerformanceCard biological;
    QVERIFY(mechanical.isHidden());
    QVERIFY(biological.isHidden());
    QCOMPARE(mechanical.accessibleName(), QStringLiteral("Mechanical Performance"));
    QCOMPARE(biological.accessibleName(), QStringLiteral("Biological Performance"));
    QVERIFY(mechanical.accessibleDescription().endsWith(QStringLiteral("(empty).")));
    QVERIFY(biological.accessibleDescription().endsWith(QStringLiteral("(empty).")));
    // The object name and the property are plain strings, so a misspelling in the card would still
    // compile; these checks are what notices it.
    QCOMPARE(mechanical.objectName(), QStringLiteral("insightCard"));
    QCOMPARE(mechanical.property("card").toBool(), true);
}

void TestHookbaitPerformanceCards::mechanicalRows()
{
    // Declared before the card, so it is in place when setView builds the texts and is destroyed
    // after the card.
    const GermanNumbers german;
    HookbaitMechanicalPerformanceCard card;
    card.setView(mechanicalView());
    QVERIFY(!card.isHidden());
    const QStringList texts = visibleTexts(&card);
    // Score, weight and cap factor are fractions shown as percentages (0.64 as 64,0%), while the
    // contribution is already in points and is printed as it stands.
    QVERIFY2(texts.contains(QStringLiteral("Structural matrix: 64,0%  (weight 30,0%, contribution 19,2 pts) Local cap "
                                           "applied (80,0%).")),
             qPrintable(texts.join(QLatin1Char('\n'))));
    QVERIFY(texts.contains(QStringLiteral("Physics suitability: 50,0%  (weight 35,0%, contribution 17,5 pts) Local cap "
                                          "applied (60,0%).")));
    // contains() on a string list compares whole entries, so this also proves that no cap sentence
    // follows when the factor is 1.0.
    QVERIFY(texts.contains(QStringLiteral("Release compatibility: 90,0%  (weight 15,0%, contribution 13,5 pts)")));
    QVERIFY(texts.contains(QStringLiteral("Score: 60,0")));
    QVERIFY(texts.contains(QStringLiteral("Final score: 60,0")));
    QVERIFY(texts.contains(QStringLiteral("Pre-adjustment score: 67,5")));
    QVERIFY(texts.contains(QStringLiteral("Availability: Confidence limited")));
    QVERIFY(texts.contains(QStringLiteral("Confidence: 62,5%")));
    QVERIFY(texts.contains(QStringLiteral("Wafter mechanical context: balance, structure and release compatibility.")));
    // The label carries the change first, then the scores before and after. The pointer is checked
    // before its tooltip is read, so a wording change fails the test and does not crash it.
    QLabel *adjustment = labelWithText(&card, QStringLiteral("Global cap: -7,5 pts (67,5 → 60,0)"));
    QVERIFY(adjustment);
    QCOMPARE(adjustment->toolTip(), QStringLiteral("Weak structure caps the score."));
    // The mechanical card keeps a key listed twice as two bullets.
    QCOMPARE(bulletsUnder(&card, QStringLiteral("Limiting factors")),
             (QStringList{QStringLiteral("Weak binding"), QStringLiteral("Weak binding")}));
    QCOMPARE(bulletsUnder(&card, QStringLiteral("Strengths")), QStringList{QStringLiteral("Low breakdown risk")});
    QCOMPARE(card.accessibleDescription(),
             QStringLiteral("Mechanical performance score 60,0. Availability Confidence limited. Confidence 62,5%."));
    // No figure of the card keeps the English decimal point in a German interface.
    const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
    // Only a point between two digits matches, so "60.0" would fail while the full stop ending a
    // sentence passes.
    for (const QString &text : texts)
        QVERIFY2(!text.contains(decimalPoint), qPrintable(text));

    // An empty reason gives no tooltip.
    HookbaitPerformanceView view = mechanicalView();
    // The same card takes a second view here, so the tooltip from the first must not remain. The
    // label is looked up again because the earlier pointer belongs to the earlier view.
    view.adjustments[0].reasonKey.clear();
    card.setView(view);
    QCOMPARE(labelWithText(&card, QStringLiteral("Global cap: -7,5 pts (67,5 → 60,0)"))->toolTip(), QString());
}

// The second view has the same content as the first and differs only in its available flag. Hiding
// and emptying therefore depend on that flag and not on missing data, and the first setView makes
// sure there is something to remove.
void TestHookbaitPerformanceCards::unavailableViewHidesLikeClear()
{
    HookbaitMechanicalPerformanceCard card;
    card.setView(mechanicalView());
    HookbaitPerformanceView view = mechanicalView();
    view.available = false;
    card.setView(view);
    QVERIFY(card.isHidden());
    QVERIFY(visibleLabelsStartingWith(&card, QStringLiteral("Structural matrix")).isEmpty());
    QVERIFY(!labelWithText(&card, QStringLiteral("Score: 60.0")));
    QCOMPARE(card.accessibleDescription(), QStringLiteral("Mechanical performance card (empty)."));
    // The scope note is fixed and stays.
    QVERIFY(labelWithText(&card, QStringLiteral("This score is Mechanical only — physical suitability, structure, "
                                                "retention and release compatibility. It is not a catch prediction.")));
}

// The two score lines stay even with no adjustments, and each key list governs its own header:
// clearing the strengths removes "Strengths" but leaves "Limiting factors".
void TestHookbaitPerformanceCards::noAdjustmentsHidesTheList()
{
    HookbaitMechanicalPerformanceCard card;
    HookbaitPerformanceView view = mechanicalView();
    view.adjustments.clear();
    view.strengthKeys.clear();
    card.setView(view);
    const QStringList texts = visibleTexts(&card);
    QVERIFY(texts.contains(QStringLiteral("Pre-adjustment score: 67.5")));
    QVERIFY(texts.contains(QStringLiteral("Final score: 60.0")));
    QVERIFY(!texts.contains(QStringLiteral("Strengths")));
    QVERIFY(texts.contains(QStringLiteral("Limiting factors")));
    QVERIFY(visibleLabelsStartingWith(&card, QStringLiteral("Global cap")).isEmpty());
}

// The strengthHeader column is needed because an empty bullet list alone does not say whether the
// header is shown.
void TestHookbaitPerformanceCards::biologicalDeduplication_data()
{
    QTest::addColumn<QStringList>("strengths");
    QTest::addColumn<QStringList>("limiting");
    QTest::addColumn<QStringList>("strengthBullets");
    QTest::addColumn<QStringList>("limitingBullets");
    QTest::addColumn<bool>("strengthHeader");

    // Different keys can lead to the same text, so duplicates are judged by the displayed words
    // and not by the key.
    QTest::addRow("two weak-release keys, one bullet")
        << QStringList{} << QStringList{"weak_release_availability", "low_release_availability"} << QStringList{}
        << QStringList{"Weak release availability"} << false;
    // Four keys give two bullets. The two flavour keys share one text, and the two unknown tokens
    // share one note, which comes last although an unknown token was first in the input.
    QTest::addRow("unknown tokens give one closing note")
        << QStringList{} << QStringList{"mystery_token", "flavour_dominated", "other_token", "flavour_only_signal"}
        << QStringList{} << QStringList{"Flavour-dominated profile", "Evidence note unavailable"} << false;
    // Unlike limiting factors, unknown strengths produce no note. The header still shows because
    // the key list was not empty.
    QTest::addRow("unknown tokens as strengths give nothing, header stays")
        << QStringList{"mystery_token", "other_token"} << QStringList{} << QStringList{} << QStringList{} << true;
    // Both bullets are expected: the texts share their opening words, but neither contains the
    // other.
    QTest::addRow("contained text is skipped")
        << QStringList{"strong_soluble_signal", "strong_soluble_amino_signal"} << QStringList{}
        << QStringList{"Strong soluble biological signal", "Strong soluble amino signal"} << QStringList{} << true;
    QTest::addRow("readable sentence kept")
        << QStringList{} << QStringList{"Too little soluble food.", "mystery_token"} << QStringList{}
        << QStringList{"Too little soluble food.", "Evidence note unavailable"} << false;
}

void TestHookbaitPerformanceCards::biologicalDeduplication()
{
    QFETCH(QStringList, strengths);
    QFETCH(QStringList, limiting);
    QFETCH(QStringList, strengthBullets);
    QFETCH(QStringList, limitingBullets);
    QFETCH(bool, strengthHeader);

    HookbaitBiologicalPerformanceCard card;
    card.setView(biologicalView(strengths, limiting));
    QCOMPARE(bulletsUnder(&card, QStringLiteral("Strengths")), strengthBullets);
    QCOMPARE(bulletsUnder(&card, QStringLiteral("Limiting factors")), limitingBullets);
    QCOMPARE(visibleTexts(&card).contains(QStringLiteral("Strengths")), strengthHeader);
    // The limiting header follows the input list, not the bullets that remain after deduplication.
    QCOMPARE(visibleTexts(&card).contains(QStringLiteral("Limiting factors")), !limiting.isEmpty());
}

// Each card has its own key table plus some shared keys. The rows show what happens to a key the
// table lacks: with an underscore and no space it becomes the note, while with a space, or with no
// underscore, it is returned as it is.
void TestHookbaitPerformanceCards::textForKeyFallbacks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mechanical");
    QTest::addColumn<QString>("biological");

    QTest::addRow("shared key") << "adj_unknown" << "Adjustment" << "Adjustment";
    QTest::addRow("mechanical only") << "strong_popup_lift" << "Strong popup lift" << "Evidence note unavailable";
    QTest::addRow("biological only") << "flavour_only_signal" << "Evidence note unavailable"
                                     << "Flavour-dominated profile";
    QTest::addRow("sentence unchanged") << "Not_a token here" << "Not_a token here" << "Not_a token here";
    QTest::addRow("word without underscore") << "Stable" << "Stable" << "Stable";
    // "weak_binding" is a known mechanical key, but with a capital it misses the table and, having
    // an underscore, falls to the note.
    QTest::addRow("case-sensitive") << "Weak_binding" << "Evidence note unavailable" << "Evidence note unavailable";
}

void TestHookbaitPerformanceCards::textForKeyFallbacks()
{
    QFETCH(QString, key);
    QFETCH(QString, mechanical);
    QFETCH(QString, biological);
    QCOMPARE(HookbaitMechanicalPerformanceCard::textForKey(key), mechanical);
    QCOMPARE(HookbaitBiologicalPerformanceCard::textForKey(key), biological);
}

// The cards receive their views once, before any translator exists. Whatever changes later must
// come from the card rebuilding its texts from the view it was given.
void TestHookbaitPerformanceCards::languageChangeRebuildsWithSameNumbers()
{
    HookbaitMechanicalPerformanceCard mechanical;
    mechanical.setView(mechanicalView());
    HookbaitBiologicalPerformanceCard biological;
    biological.setView(biologicalView({}, {QStringLiteral("weak_release_availability")}));
    {
        // The inner block limits the translators' lifetime, so the code after it sees the cards
        // with both gone.
        MarkingTranslator translator("HookbaitMechanicalPerformanceCard");
        translator.install();
        // The score lines and headers both cards show are translated in the cards' shared context.
        MarkingTranslator shared("HookbaitPerformanceCard");
        shared.install();
        const QStringList texts = visibleTexts(&mechanical);
        // The templates and the label are marked as translated, but the numbers are not. The
        // four-argument arg() fills all places in one pass, so the percent signs in the inserted
        // values cannot be taken for place markers.
        QVERIFY2(texts.contains(MarkingTranslator::marked(QStringLiteral("%1: %2  (weight %3, contribution %4 pts)"))
                                        .arg(MarkingTranslator::marked(QStringLiteral("Structural matrix")),
                                             QStringLiteral("64.0%"), QStringLiteral("30.0%"), QStringLiteral("19.2"))
                                    + QLatin1Char(' ')
                                    + MarkingTranslator::marked(QStringLiteral("Local cap applied (%1)."))
                                          .arg(QStringLiteral("80.0%"))),
                 qPrintable(texts.join(QLatin1Char('\n'))));
        QVERIFY(texts.contains(MarkingTranslator::marked(QStringLiteral("Score: %1")).arg(QStringLiteral("60.0"))));
        QCOMPARE(mechanical.accessibleName(), MarkingTranslator::marked(QStringLiteral("Mechanical Performance")));
        // Another context is not touched.
        QVERIFY(visibleTexts(&biological).contains(QStringLiteral("• Weak release availability")));
    }
    // Qt posts the language change to top-level widgets and does not deliver it at once, so it is
    // flushed here before the untranslated text is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(visibleTexts(&mechanical).contains(QStringLiteral("Score: 60.0")));
}

// The QPointers turn null when their labels are destroyed. No event loop runs between the call and
// the checks, so deleteLater() would fail this test.
void TestHookbaitPerformanceCards::clearCardLayoutDeletesAtOnce()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QLabel> first = makeBulletLabel(&host, QStringLiteral("one"));
    QPointer<QLabel> second = makeMutedBulletLabel(&host, QStringLiteral("two"));
    layout->addWidget(first);
    layout->addWidget(second);
    // A stretch is a layout item without a widget, so the count of 0 below also covers items that
    // have nothing to delete but themselves.
    layout->addStretch(1);
    QCOMPARE(first->text(), QStringLiteral("• one"));
    QCOMPARE(second->property("role").toString(), QStringLiteral("muted"));
    clearCardLayout(layout);
    QCOMPARE(layout->count(), 0);
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    // A null layout must be accepted and do nothing.
    clearCardLayout(nullptr);
}

QTEST_MAIN(TestHookbaitPerformanceCards)
#include "TestHookbaitPerformanceCards.moc"
