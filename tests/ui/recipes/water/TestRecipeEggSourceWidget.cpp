/*
 * Drives the egg source panel with states taken from the recipe evaluation. evaluate builds a
 * recipe and runs it through RecipeMath, setEvaluation puts the result on the panel, and the tests
 * then find buttons and labels by their text and ask whether they would be visible. Signal spies
 * confirm that user actions leave the panel as requests, while values set from outside stay
 * silent. Later tests cover the compact note, the height of wrapped labels and line breaks inside
 * quantities.
 */
#include "ui/recipes/water/RecipeEggSourceWidget.h"

#include "analysis/eggs/EggSourceEditorState.h"
#include "core/AppSettings.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/Builders.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>

namespace {

/** A real evaluation of a recipe with the given egg products. */
EggSourceEditorState evaluate(const QList<RecipeLine> &eggLines, double eggsPerKg, double extraWater,
                              EggSourceMode mode, bool explicitlySelected, bool readOnly = false)
{
    // The semolina line gives the recipe some content other than egg. In the expected texts the
    // grams of the egg lines come back unchanged as g/kg.
    QList<RecipeLine> lines{TestSupport::recipeLine(QStringLiteral("Semolina"), 400, QStringLiteral("dry"),
                                                    QStringLiteral("semolina"))};
    lines += eggLines;
    Recipe recipe = TestSupport::recipeOf(lines, eggsPerKg, extraWater);
    // Pinned because the recommended water is worked out from it; with another egg volume the 340
    // ml/kg in the tests would no longer hold.
    recipe.mlPerEgg = 55.0;
    recipe.eggSourceMode = mode;
    recipe.eggSourceModeSet = true;
    recipe.eggSourceExplicitlySelected = explicitlySelected;
    return RecipeMath::evaluateEggSourceMode(recipe, AppSettings(), {}, nullptr, readOnly);
}

// The last argument, not the name, makes a line count as whole egg powder, so a test can use two
// names for one kind.
RecipeLine wholeEggPowder(const QString &name = QStringLiteral("Whole egg powder"), double grams = 100)
{
    return TestSupport::recipeLine(name, grams, QStringLiteral("dry"), QStringLiteral("whole_egg_powder"));
}

QPushButton *buttonWithText(const QWidget &widget, const QString &text)
{
    // findChildren also returns hidden buttons, so a hit says nothing about visibility; callers
    // add shown for that. The match is exact, and null means that no button has the text.
    for (QPushButton *button : widget.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

/** The label's text with the no-break spaces and word joiners that glue units read as plain spaces and nothing. */
QString plainText(const QLabel *label)
{
    QString text = label->text();
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.remove(QChar(0x2060));
    return text;
}

QLabel *labelContaining(const QWidget &widget, const QString &text)
{
    // The first label in child order wins, so the text must be specific enough to pick one.
    // Matching runs on the plain text, because a search with ordinary spaces would miss units
    // glued with no-break spaces.
    for (QLabel *label : widget.findChildren<QLabel *>()) {
        if (plainText(label).contains(text))
            return label;
    }
    return nullptr;
}

bool shown(const QWidget *child, const QWidget &panel)
{
    // isVisibleTo asks whether the child would show if the panel did, so a test need not open a
    // window. A null child counts as not shown, which means that !shown(...) also holds when the
    // widget does not exist.
    return child && child->isVisibleTo(&panel);
}

const QString kFreshAlsoEntered = QStringLiteral("Fresh eggs are also entered. Select Mixed or set fresh eggs to zero.");

} // namespace

class TestRecipeEggSourceWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test by its name plus _data, so the two names have to change
    // together.
    void mismatchOffersActions_data();
    void mismatchOffersActions();
    void mismatchActionsEmitTheirSignals();
    void waterButtonState_data();
    void waterButtonState();
    void wholeEggPowderLines_data();
    void wholeEggPowderLines();
    void reviewBannerOnlyForUnconfirmedMixed_data();
    void reviewBannerOnlyForUnconfirmedMixed();
    void valuesFromTheTabEmitNothing_data();
    void valuesFromTheTabEmitNothing();
    void typedEggsEmitOnChangeAndOnFinish();
    void noRecipeDisablesInputs();
    void compactNoteAfterLanguageChange();
    void wrappedTextsGetTheirHeight_data();
    void wrappedTextsGetTheirHeight();
    void numbersKeepTheirUnits_data();
    void numbersKeepTheirUnits();
};

void TestRecipeEggSourceWidget::mismatchOffersActions_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("readOnly");
    // Two independent switches block editing: the lock set on the panel and the read-only flag
    // inside the state.
    QTest::addRow("editable") << false << false;
    QTest::addRow("locked by the tab") << true << false;
    QTest::addRow("historical version") << false << true;
}

void TestRecipeEggSourceWidget::mismatchOffersActions()
{
    QFETCH(bool, locked);
    QFETCH(bool, readOnly);

    RecipeEggSourceWidget panel;
    // The lock is set first, so it must outlast the evaluation that arrives after it.
    panel.setEditingLocked(locked);
    panel.setEvaluation(evaluate({wholeEggPowder()}, 1.5, 0.0, EggSourceMode::WholeEggPowder, true, readOnly));

    QLabel *issue = labelContaining(panel, kFreshAlsoEntered);
    QVERIFY2(shown(issue, panel), "the mismatch message must show whatever the lock");
    QCOMPARE(issue->accessibleName(), QStringLiteral("Source does not match recipe contents. ") + kFreshAlsoEntered);

    const bool actions = !locked && !readOnly;
    QPushButton *toMixed = buttonWithText(panel, QStringLiteral("Change mode to Mixed"));
    QPushButton *toZero = buttonWithText(panel, QStringLiteral("Set fresh eggs to zero"));
    QVERIFY(toMixed && toZero);
    QCOMPARE(shown(toMixed, panel), actions);
    QCOMPARE(shown(toZero, panel), actions);
    QCOMPARE(shown(toMixed->parentWidget(), panel), actions);
    QVERIFY(!shown(buttonWithText(panel, QStringLiteral("Focus egg ingredients")), panel));
    // Powder mode is already set, and switching to fresh eggs would make the powder the mismatch,
    // so neither change may be offered.
    QVERIFY(!shown(buttonWithText(panel, QStringLiteral("Change mode to Fresh eggs")), panel));
    QVERIFY(!shown(buttonWithText(panel, QStringLiteral("Change mode to Whole egg powder")), panel));

    auto *eggs = panel.findChild<QDoubleSpinBox *>();
    QVERIFY(eggs);
    QVERIFY2(shown(eggs, panel), "fresh eggs are entered, so their row shows even in powder mode");
    QCOMPARE(eggs->value(), 1.5);
    QCOMPARE(eggs->isEnabled(), actions);
}

void TestRecipeEggSourceWidget::mismatchActionsEmitTheirSignals()
{
    RecipeEggSourceWidget panel;
    panel.setEvaluation(evaluate({wholeEggPowder()}, 1.5, 0.0, EggSourceMode::WholeEggPowder, true));
    QSignalSpy modes(&panel, &RecipeEggSourceWidget::changeModeRequested);
    QSignalSpy zero(&panel, &RecipeEggSourceWidget::setFreshEggsToZeroRequested);

    // click() needs an enabled button, not a visible window. Checking both counters after each
    // click shows that neither action sets off the other.
    buttonWithText(panel, QStringLiteral("Change mode to Mixed"))->click();
    QCOMPARE(modes.size(), 1);
    QCOMPARE(modes.at(0).at(0).value<EggSourceMode>(), EggSourceMode::Mixed);
    QCOMPARE(zero.size(), 0);

    buttonWithText(panel, QStringLiteral("Set fresh eggs to zero"))->click();
    QCOMPARE(zero.size(), 1);
    QCOMPARE(modes.size(), 1);
}

void TestRecipeEggSourceWidget::waterButtonState_data()
{
    // 100 g/kg whole egg powder with 55 ml per egg: (55 − 12.5) × 100 / 12.5 = 340 ml/kg recommended.
    QTest::addColumn<double>("extraWater");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addRow("recommendation met") << 340.0 << false << QStringLiteral("Recommendation met") << false;
    // The recommendation counts as met while the gap is small: 340 − 339.7 = 0.3 ml/kg. At 400 the
    // surplus is 60 and at 100 the shortfall is 240; the button is enabled for a shortfall in an
    // editable state.
    QTest::addRow("within half a millilitre") << 339.7 << false << QStringLiteral("Recommendation met") << false;
    QTest::addRow("above the recommendation")
        << 400.0 << false << QStringLiteral("Manual extra water exceeds the recommendation by 60 ml/kg") << false;
    QTest::addRow("water missing") << 100.0 << false << QStringLiteral("Add remaining 240 ml/kg") << true;
    QTest::addRow("water missing, read-only") << 100.0 << true << QStringLiteral("Apply remaining water") << false;
}

void TestRecipeEggSourceWidget::waterButtonState()
{
    QFETCH(double, extraWater);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    RecipeEggSourceWidget panel;
    const EggSourceEditorState state =
        evaluate({wholeEggPowder()}, 0.0, extraWater, EggSourceMode::WholeEggPowder, true, readOnly);
    // Checked before the panel sees the state, so that a wrong calculation is reported as such and
    // not as a missing button text.
    QVERIFY2(qAbs(state.recommendedWaterMl - 340.0) < 1e-6,
             qPrintable(QStringLiteral("recommended %1 ml/kg, expected 340").arg(state.recommendedWaterMl)));
    panel.setEvaluation(state);

    QPushButton *apply = buttonWithText(panel, text);
    QVERIFY2(apply, qPrintable(QStringLiteral("no button reads \"%1\"").arg(text)));
    QVERIFY(shown(apply, panel));
    QCOMPARE(apply->isEnabled(), enabled);
    QVERIFY(shown(labelContaining(panel, QStringLiteral("Recommended for WEP: 340.0 ml/kg")), panel));

    QSignalSpy requests(&panel, &RecipeEggSourceWidget::applyRemainingWaterRequested);
    // A disabled button ignores click(), so the expected count is zero there.
    apply->click();
    QCOMPARE(requests.size(), enabled ? 1 : 0);
}

void TestRecipeEggSourceWidget::wholeEggPowderLines_data()
{
    QTest::addColumn<QList<RecipeLine>>("eggLines");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    // 100 g of powder at 12.5 g per egg makes 8.0 equivalents. The names are listed when two
    // powders add up, here 50 + 50 g; a single powder gets no name line.
    QTest::addRow("one powder") << QList<RecipeLine>{wholeEggPowder()} << int(EggSourceMode::WholeEggPowder)
                                << QStringLiteral("100.0 g/kg\n8.0 egg equivalents");
    QTest::addRow("two powders name both")
        << QList<RecipeLine>{wholeEggPowder(QStringLiteral("Whole egg powder"), 50),
                             wholeEggPowder(QStringLiteral("Dried whole egg"), 50)}
        << int(EggSourceMode::WholeEggPowder)
        << QStringLiteral("100.0 g/kg\n8.0 egg equivalents\nWhole egg powder, Dried whole egg");
    QTest::addRow("powder mode without powder") << QList<RecipeLine>{} << int(EggSourceMode::WholeEggPowder)
                                                << QStringLiteral("None present");
    // An empty expectation means that the heading is hidden, unlike powder mode without powder,
    // which keeps it and says that none is present.
    QTest::addRow("mode none without eggs") << QList<RecipeLine>{} << int(EggSourceMode::None) << QString();
}

void TestRecipeEggSourceWidget::wholeEggPowderLines()
{
    QFETCH(QList<RecipeLine>, eggLines);
    QFETCH(int, mode);
    QFETCH(QString, expected);

    RecipeEggSourceWidget panel;
    panel.setEvaluation(evaluate(eggLines, 0.0, 0.0, static_cast<EggSourceMode>(mode), true));
    QLabel *heading = labelContaining(panel, QStringLiteral("Whole egg powder per kg Base Mix"));
    QVERIFY(heading);
    QCOMPARE(shown(heading, panel), !expected.isEmpty());
    if (!expected.isEmpty()) {
        QLabel *value = nullptr;
        for (QLabel *label : panel.findChildren<QLabel *>()) {
            if (plainText(label) == expected)
                value = label;
        }
        QVERIFY2(shown(value, panel), qPrintable(QStringLiteral("no visible label reads \"%1\"").arg(expected)));
    }
}

void TestRecipeEggSourceWidget::reviewBannerOnlyForUnconfirmedMixed_data()
{
    QTest::addColumn<bool>("explicitlySelected");
    QTest::addColumn<bool>("banner");
    QTest::addRow("inferred legacy mix") << false << true;
    QTest::addRow("confirmed by the user") << true << false;
}

void TestRecipeEggSourceWidget::reviewBannerOnlyForUnconfirmedMixed()
{
    QFETCH(bool, explicitlySelected);
    QFETCH(bool, banner);

    EggSourceEditorState state = evaluate({wholeEggPowder()}, 2.0, 0.0, EggSourceMode::Mixed, explicitlySelected);
    state.needsReview = true; // still flagged, as an older file may carry it
    RecipeEggSourceWidget panel;
    panel.setEvaluation(state);
    auto *frame = panel.findChild<QWidget *>(QStringLiteral("eggSourceReviewBanner"));
    QVERIFY(frame);
    // An explicit choice outranks the flag: with needsReview still true the banner stays hidden.
    QCOMPARE(shown(frame, panel), banner);
    if (banner) {
        QVERIFY(shown(labelContaining(panel, QStringLiteral("Fresh eggs: 2.0 /kg\nWEP: 100.0 g/kg")), panel));
        QSignalSpy confirm(&panel, &RecipeEggSourceWidget::confirmMixedRequested);
        QSignalSpy focus(&panel, &RecipeEggSourceWidget::focusEggIngredientsRequested);
        buttonWithText(panel, QStringLiteral("Confirm Mixed"))->click();
        buttonWithText(panel, QStringLiteral("Review ingredients"))->click();
        QCOMPARE(confirm.size(), 1);
        QCOMPARE(focus.size(), 1);
    }
}

void TestRecipeEggSourceWidget::valuesFromTheTabEmitNothing_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("shownEggs");
    QTest::addColumn<double>("shownWater");
    // The same value goes to both fields. The water field shows whole millilitres, so 3.5 becomes
    // 4; negative input and NaN end at 0 in both.
    QTest::addRow("ordinary") << 3.5 << 3.5 << 4.0;
    QTest::addRow("negative") << -2.0 << 0.0 << 0.0;
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0.0;
}

void TestRecipeEggSourceWidget::valuesFromTheTabEmitNothing()
{
    QFETCH(double, value);
    QFETCH(double, shownEggs);
    QFETCH(double, shownWater);

    RecipeEggSourceWidget panel;
    // The starting values 1 and 10 differ from the values set later, so both fields really change
    // and the silence cannot come from an unchanged value.
    panel.setEvaluation(evaluate({}, 1.0, 10.0, EggSourceMode::FreshEggs, true));
    QSignalSpy eggs(&panel, &RecipeEggSourceWidget::eggsPerKgEdited);
    QSignalSpy water(&panel, &RecipeEggSourceWidget::extraWaterEdited);
    panel.setEggsPerKgValue(value);
    panel.setExtraWaterValue(value);
    QCOMPARE(eggs.size(), 0);
    QCOMPARE(water.size(), 0);
    QCOMPARE(panel.eggsPerKg(), shownEggs);
    auto spins = panel.findChildren<QDoubleSpinBox *>();
    // Child order matters here: index 0 is the eggs field, index 1 the extra water.
    QCOMPARE(spins.size(), 2);
    QCOMPARE(spins.at(1)->value(), shownWater);

    // Afterwards the user's own edits are heard again.
    spins.at(1)->setValue(25.0);
    QCOMPARE(water.size(), 1);
    QCOMPARE(water.at(0).at(0).toDouble(), 25.0);
}

void TestRecipeEggSourceWidget::typedEggsEmitOnChangeAndOnFinish()
{
    RecipeEggSourceWidget panel;
    panel.setEvaluation(evaluate({}, 1.0, 0.0, EggSourceMode::FreshEggs, true));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *eggs = panel.findChild<QDoubleSpinBox *>();
    QVERIFY(eggs && eggs->isEnabled());
    eggs->setFocus();
    // Without the selection the typed digits would be added to the number already there.
    eggs->selectAll();
    QSignalSpy edited(&panel, &RecipeEggSourceWidget::eggsPerKgEdited);
    QTest::keyClicks(eggs, QStringLiteral("2.5"));
    QCOMPARE(edited.size(), 0); // no keyboard tracking
    QTest::keyClick(eggs, Qt::Key_Return);
    // Return commits the text, which reports the changed value and also the end of editing.
    // Listeners therefore get 2.5 twice and must accept the repeat.
    QCOMPARE(edited.size(), 2);
    QCOMPARE(edited.at(0).at(0).toDouble(), 2.5);
    QCOMPARE(edited.at(1).at(0).toDouble(), 2.5);
}

void TestRecipeEggSourceWidget::noRecipeDisablesInputs()
{
    RecipeEggSourceWidget panel;
    EggSourceEditorState none;
    none.readOnly = true;
    panel.setEvaluation(none);
    for (QWidget *input : panel.findChildren<QDoubleSpinBox *>())
        QVERIFY(!input->isEnabled());
    QVERIFY(!panel.findChild<QComboBox *>()->isEnabled());
    // A width hint of 0 lets a narrow column shrink the panel, while the height keeps a real
    // minimum.
    QCOMPARE(panel.minimumSizeHint().width(), 0);
    QVERIFY(panel.minimumHeight() > 0);
}

void TestRecipeEggSourceWidget::compactNoteAfterLanguageChange()
{
    const QString longNote = QStringLiteral("Workability recommendation for the WEP portion only. Not applied "
                                            "automatically. Not a shelf-life guarantee.");
    RecipeEggSourceWidget panel;
    panel.setEvaluation(evaluate({wholeEggPowder()}, 0.0, 0.0, EggSourceMode::WholeEggPowder, true));
    QVERIFY(labelContaining(panel, longNote));

    panel.setDensity(RecipeEggSourceWidget::Compact);
    // Retranslating sets the texts anew, and a panel that forgot its density would bring the long
    // note back here. sendEvent delivers at once, so the event can live on the stack.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&panel, &languageChange);
    QLabel *note = labelContaining(panel, QStringLiteral("WEP water advice only — not auto-applied."));
    QVERIFY(shown(note, panel));
    QCOMPARE(note->toolTip(), longNote);

    // The same label is reused, so the pointer stays valid: back in full density the long text
    // moves from the tooltip into the label.
    panel.setDensity(RecipeEggSourceWidget::Full);
    QCOMPARE(note->text(), longNote);
    QVERIFY(note->toolTip().isEmpty());
}

void TestRecipeEggSourceWidget::wrappedTextsGetTheirHeight_data()
{
    QTest::addColumn<int>("width");
    QTest::addRow("narrow column") << 200;
    QTest::addRow("wide column") << 420;
}

void TestRecipeEggSourceWidget::wrappedTextsGetTheirHeight()
{
    QFETCH(int, width);
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    auto *panel = new RecipeEggSourceWidget;
    layout->addWidget(panel);
    panel->setEvaluation(evaluate({wholeEggPowder()}, 1.5, 0.0, EggSourceMode::WholeEggPowder, true));
    column.setFixedWidth(width);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    // The section is opened before adjustSize, so that the column's new height includes the
    // details.
    for (QToolButton *button : panel->findChildren<QToolButton *>()) {
        if (button->text() == QStringLiteral("Effective egg contribution"))
            button->setChecked(true);
    }
    // The width is fixed, so only the height adapts; processEvents lets pending layout work take
    // effect before the labels are measured.
    column.adjustSize();
    QApplication::processEvents();

    QLabel *details = labelContaining(*panel, QStringLiteral("Recommended WEP water is advisory until applied."));
    QVERIFY(shown(details, *panel));
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(panel) || !label->wordWrap() || label->width() <= 0)
            continue;
        // heightForWidth gives the height the text needs once wrapped at the width the label
        // really got; anything less cuts off lines.
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(label->height() >= needed, qPrintable(QStringLiteral("\"%1\" is %2 px high, needs %3 px")
                                                           .arg(label->text().left(30))
                                                           .arg(label->height())
                                                           .arg(needed)));
    }
}

void TestRecipeEggSourceWidget::numbersKeepTheirUnits_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("quantity");
    QTest::addRow("recommended water") << "Recommended for WEP:" << "340.0 ml/kg";
    QTest::addRow("current water") << "Current extra water:" << "100 ml/kg";
    QTest::addRow("remaining water") << "Remaining recommendation:" << "240.0 ml/kg";
    QTest::addRow("powder per kilogram") << "egg equivalents" << "100.0 g/kg";
    QTest::addRow("egg equivalents") << "egg equivalents" << "8.0 egg";
}

void TestRecipeEggSourceWidget::numbersKeepTheirUnits()
{
    QFETCH(QString, line);
    QFETCH(QString, quantity);

    RecipeEggSourceWidget panel;
    panel.setEvaluation(evaluate({wholeEggPowder()}, 0.0, 100.0, EggSourceMode::WholeEggPowder, true));
    const QLabel *label = labelContaining(panel, line);
    QVERIFY2(label, qPrintable(line));
    const QString plain = plainText(label);
    const qsizetype start = plain.indexOf(quantity);
    QVERIFY2(start >= 0, qPrintable(plain));

    // The label's own text may hold word joiners: find each plain character in it.
    const QString text = label->text();
    // Turns an index in the plain text into one in the raw text. It counts the characters that are
    // not joiners and then steps over joiners that follow, so it lands on a visible character: in
    // a text of 5, joiner, slash, plain index 1 gives raw index 2. No-break spaces were replaced
    // one for one and need no correction.
    const auto textIndex = [&text](qsizetype plainIndex) {
        qsizetype index = 0;
        for (qsizetype counted = 0; counted < plainIndex || (index < text.size() && text.at(index) == QChar(0x2060));
             ++index) {
            if (text.at(index) != QChar(0x2060))
                ++counted;
        }
        return index;
    };
    // A line may not break after the space between number and unit, nor after a slash inside the unit.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    int gluePoints = 0;
    // For 340.0 ml/kg the checks run at i = 6, after the space, and at i = 9, after the slash.
    for (qsizetype i = 1; i < quantity.size(); ++i) {
        if (quantity.at(i - 1) != QLatin1Char(' ') && quantity.at(i - 1) != QLatin1Char('/'))
            continue;
        ++gluePoints;
        // A joiner may sit between the two characters, so each raw position after the separator up
        // to the next visible character is tested; a break at one of them is enough to split the
        // quantity.
        for (qsizetype at = textIndex(start + i - 1) + 1; at <= textIndex(start + i); ++at) {
            lines.setPosition(int(at));
            QVERIFY2(!lines.isAtBoundary(), qPrintable(QStringLiteral("\"%1\" may break before \"%2\"")
                                                           .arg(plain, plain.mid(start + i))));
        }
    }
    // Without this, a quantity with no space or slash would pass untested.
    QVERIFY(gluePoints > 0);
}

QTEST_MAIN(TestRecipeEggSourceWidget)
#include "TestRecipeEggSourceWidget.moc"
