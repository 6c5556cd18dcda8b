/*
 * Feeds a four-checkpoint time model through the real presentation builder and checks how the card
 * turns the result into header lines, four framed columns and disclaimers. The tests cover wording
 * for both buoyancy bases, unknown keys, clearing, a language change and the contrast of the
 * column borders in three themes. Because the view comes from buildTimeView, a change in that
 * function can fail these tests as well as a change in the card.
 */
#include "presentation/hookbait/HookbaitAnalysisPresentation.h"
#include "analysis/results/HookbaitTimeModel.h"
#include "support/ColourContrast.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/insights/HookbaitCardProbe.h"
#include "ui/insights/HookbaitTimeModelCard.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QtTest>

using namespace HookbaitCardProbe;

namespace {

/** A time view as the presentation builds it from a four-checkpoint model; the 12-hour relative value undefined. */
HookbaitTimeView builtView(int basis)
{
    HookbaitTimeModel model;
    model.applicable = true;
    model.availability = HookbaitAvailability::ConfidenceLimited;
    model.confidence = 0.55;
    model.initialBuoyancySuitability01 = 0.825;
    model.buoyancySemanticBasis = basis;
    for (int i = 0; i < 4; ++i) {
        HookbaitTimeCheckpoint c;
        c.checkpoint = i;
        c.surfaceClass = i;
        c.coreClass = i;
        // Values that fall with the checkpoint make a swapped column noticeable: retention runs
        // 95, 85, 75, 65 percent and remaining release 100, 75, 50, 25 percent. The other numbers
        // are the same in all four.
        c.structuralRetention01 = 0.95 - 0.1 * i;
        c.releaseIntensity01 = 0.125;
        c.remainingRelease01 = 1.0 - 0.25 * i;
        c.effectiveBuoyancySuitability01 = 0.8;
        // The relative value is filled in for each checkpoint, also the one flagged unavailable,
        // so the "undefined" text has to come from the flag and not from a missing number.
        c.relativeBuoyancyAvailable = i != 2;
        c.relativeBuoyancyRetention01 = 0.97;
        model.checkpoints << c;
    }
    return HookbaitAnalysisPresentation::buildTimeView(&model, 1);
}

// Finds the checkpoint columns by their frame shape. QLabel derives from QFrame, so findChildren
// also returns the labels, and only the StyledPanel test keeps them out; the card itself is
// excluded too. A column drawn with another shape would no longer be found by the tests below.
QList<QFrame *> columns(const HookbaitTimeModelCard &card)
{
    QList<QFrame *> found;
    for (QFrame *frame : card.findChildren<QFrame *>()) {
        if (frame != &card && frame->frameShape() == QFrame::StyledPanel)
            found << frame;
    }
    return found;
}

} // namespace

class TestHookbaitTimeModelCard : public QObject
{
    Q_OBJECT

private slots:
    void newCardIsHidden();
    void columns_data();
    void columns();
    void unknownKeysShownVerbatim();
    void emptyDisclaimersKeepHeader();
    void languageChangeRebuildsColumns();
    void columnBordersVisible_data();
    void columnBordersVisible();
};

void TestHookbaitTimeModelCard::newCardIsHidden()
{
    HookbaitTimeModelCard card;
    QVERIFY(card.isHidden());
    QCOMPARE(card.accessibleDescription(), QStringLiteral("Time-aware behavior card (empty)."));
    QCOMPARE(card.accessibleName(), QStringLiteral("Time-Aware Behavior"));
}

// The basis changes the words only, "balance" or "lift/stability"; the percentages are equal in
// both rows because the model's numbers do not depend on it.
void TestHookbaitTimeModelCard::columns_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("effective");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("undefinedRelative");

    QTest::addRow("wafter") << 0 << "Initial balance suitability: 82,5%" << "Effective balance suitability: 80,0%"
                            << "Relative balance retention: 97,0%"
                            << "Relative balance retention: — (undefined at zero baseline)";
    QTest::addRow("lift basis") << 1 << "Initial lift/stability suitability: 82,5%"
                                << "Effective lift/stability suitability: 80,0%"
                                << "Relative lift/stability retention: 97,0%"
                                << "Relative lift/stability retention: — (undefined at zero baseline)";
}

void TestHookbaitTimeModelCard::columns()
{
    QFETCH(int, basis);
    QFETCH(QString, initial);
    QFETCH(QString, effective);
    QFETCH(QString, relative);
    QFETCH(QString, undefinedRelative);

    const GermanNumbers german;
    HookbaitTimeModelCard card;
    card.setView(builtView(basis));
    QVERIFY(!card.isHidden());
    const QStringList texts = visibleTexts(&card);
    QVERIFY(texts.contains(QStringLiteral("Availability: Confidence limited")));
    QVERIFY(texts.contains(QStringLiteral("Confidence: 55,0%")));
    QVERIFY2(texts.contains(initial), qPrintable(texts.join(QLatin1Char('\n'))));

    // The leading :: is required: inside this class the plain name means the test slot columns(),
    // which hides the helper.
    const QList<QFrame *> framed = ::columns(card);
    QCOMPARE(framed.size(), 4);
    const QStringList titles{QStringLiteral("Initial"), QStringLiteral("6 hours"), QStringLiteral("12 hours"),
                             QStringLiteral("24 hours")};
    auto *row = qobject_cast<QHBoxLayout *>(framed.first()->parentWidget()->layout());
    QVERIFY(row);
    for (int i = 0; i < 4; ++i) {
        const QStringList column = visibleTexts(framed.at(i));
        // Eight lines per column in a fixed order: the title, five lines on surface, core,
        // retention, release and remaining signal, then effective and relative suitability. The
        // indexes used here and in the language test rest on that order.
        QCOMPARE(column.size(), 8);
        QCOMPARE(column.at(0), titles.at(i));
        QCOMPARE(column.at(6), effective);
        QCOMPARE(column.at(7), i == 2 ? undefinedRelative : relative);
        // Equal stretch gives the four columns the same share of spare width.
        QCOMPARE(row->stretch(i), 1);
    }
    // For checkpoint 1, retention is 0.95 - 0.1 = 0.85 and remaining release 1.0 - 0.25 = 0.75.
    // Surface and core both have class 1 but expect different words, so the two scales must not
    // share one text table.
    QCOMPARE(visibleTexts(framed.at(1)).mid(1, 5),
             (QStringList{QStringLiteral("Surface: Slightly softened"), QStringLiteral("Core: Moderately weakened"),
                          QStringLiteral("Retention: 85,0%"), QStringLiteral("Release: 12,5%"),
                          QStringLiteral("Remaining signal: 75,0%")}));
    QVERIFY(texts.contains(QStringLiteral("Disclaimers")));
    QVERIFY(texts.contains(QStringLiteral("• Does not predict fish response.")));
    QCOMPARE(card.accessibleDescription(),
             QStringLiteral("Time-aware behavior with four immersion checkpoints. Availability Confidence limited."));
}

void TestHookbaitTimeModelCard::unknownKeysShownVerbatim()
{
    HookbaitTimeModelCard card;
    HookbaitTimeView view = builtView(0);
    // Changed after the view is built, so the unknown key reaches the card directly. It must
    // appear as it is, inside the normal "Surface:" line, and not leave the line blank.
    view.checkpoints[0].surfaceKey = QStringLiteral("surface_glazed");
    card.setView(view);
    QVERIFY(labelWithText(&card, QStringLiteral("Surface: surface_glazed")));
    QCOMPARE(HookbaitTimeModelCard::textForKey(QStringLiteral("Some sentence.")), QStringLiteral("Some sentence."));
}

void TestHookbaitTimeModelCard::emptyDisclaimersKeepHeader()
{
    HookbaitTimeModelCard card;
    HookbaitTimeView view = builtView(0);
    view.disclaimerKeys.clear();
    card.setView(view);
    QVERIFY(visibleTexts(&card).contains(QStringLiteral("Disclaimers")));
    QVERIFY(visibleLabelsStartingWith(&card, QStringLiteral("• ")).isEmpty());

    // clear hides the card and removes the columns before it returns; the check runs without any
    // event processing in between.
    card.clear();
    QVERIFY(card.isHidden());
    QVERIFY(::columns(card).isEmpty());
}

void TestHookbaitTimeModelCard::languageChangeRebuildsColumns()
{
    HookbaitTimeModelCard card;
    card.setView(builtView(0));
    MarkingTranslator translator("HookbaitTimeModelCard");
    translator.install();
    // The columns are looked up only after the translator is installed, since frames fetched
    // earlier might have been replaced. Finding four, not eight, shows that no old column is left
    // behind.
    const QList<QFrame *> framed = ::columns(card);
    QCOMPARE(framed.size(), 4);
    const QStringList column = visibleTexts(framed.at(3));
    QCOMPARE(column.at(0), MarkingTranslator::marked(QStringLiteral("24 hours")));
    // The last checkpoint has retention 0.95 - 0.3 = 0.65. The point in 65.0% is expected because
    // no GermanNumbers object is in scope here.
    QCOMPARE(column.at(3), MarkingTranslator::marked(QStringLiteral("Retention: %1")).arg(QStringLiteral("65.0%")));
    QVERIFY(visibleTexts(&card).contains(MarkingTranslator::marked(QStringLiteral("%1: %2"))
                                             .arg(MarkingTranslator::marked(QStringLiteral("Initial balance suitability")),
                                                  QStringLiteral("82.5%"))));
}

void TestHookbaitTimeModelCard::columnBordersVisible_data()
{
    QTest::addColumn<StyleManager::Theme>("theme");
    QTest::addRow("light") << StyleManager::Theme::Light;
    QTest::addRow("dark") << StyleManager::Theme::Dark;
    QTest::addRow("gold") << StyleManager::Theme::QvnGold;
}

void TestHookbaitTimeModelCard::columnBordersVisible()
{
    QFETCH(StyleManager::Theme, theme);
    // Applied to the whole application before the card exists, so the card and its columns take
    // their style from this theme from the start.
    StyleManager::instance()->applyTheme(qApp, theme);
    HookbaitTimeModelCard card;
    card.setView(builtView(0));
    card.resize(900, 420);
    card.show();
    // The card has to be on screen and laid out before it is grabbed, otherwise the column
    // positions read below would not match the picture.
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const QImage image = card.grab().toImage();
    const QList<QFrame *> framed = ::columns(card);
    QCOMPARE(framed.size(), 4);
    for (const QFrame *column : framed) {
        // Left edge against the column's margin, half-way down where no corner rounds it.
        const QPoint edge = column->mapTo(&card, QPoint(0, column->height() / 2));
        const QColor border = image.pixelColor(edge);
        // Five pixels further in lies past the border line, on the column's own fill, at the same
        // height as the border sample.
        const QColor inside = image.pixelColor(edge + QPoint(5, 0));
        // The sheets' card borders stand about 1.25:1 off the gold card fill; the
        // style's own panel frame is shaded from the window colour and stays near 1:1.
        const double ratio = TestSupport::contrastRatio(border, inside);
        // The limit sits between the two figures named above: a border at 1.25:1 passes with some
        // room for rendering differences, while a frame near 1:1 fails.
        QVERIFY2(ratio >= 1.15, qPrintable(QStringLiteral("%1 border %2 on %3: %4:1")
                                               .arg(column->objectName(), border.name(), inside.name())
                                               .arg(ratio, 0, 'f', 2)));
    }
}

QTEST_MAIN(TestHookbaitTimeModelCard)
#include "TestHookbaitTimeModelCard.moc"
