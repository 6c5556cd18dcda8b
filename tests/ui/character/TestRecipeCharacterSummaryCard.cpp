/*
 * Passes descriptions to RecipeCharacterSummaryCard and checks which lines, buttons, tooltips and
 * signals come out. Tests mostly start from described(), a completely filled description, and
 * change the fields they are about before handing it to setDescription(). Child widgets are looked
 * up by object name, and shownLines() collects the visible texts in order. The state tests let
 * RecipeCharacter::describe() build the description instead, so they cover that function and the
 * card together.
 */
#include "ui/character/RecipeCharacterSummaryCard.h"

#include "analysis/character/RecipeCharacterTexts.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/MarkingTranslator.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

/** A described recipe with every line filled and no version change. */
RecipeCharacterDescription described()
{
    RecipeCharacterDescription d;
    d.valid = true;
    d.hasRecipe = true;
    d.hasIngredients = true;
    d.state = RecipeCharacterDescriptionState::Described;
    d.headline = QStringLiteral("Marine fishmeal");
    d.situation = QStringLiteral("Several character directions are similarly prominent.");
    d.supportingLine = QStringLiteral("Supporting: Cereal / seed");
    d.accentLine = QStringLiteral("Accent: Sweet");
    d.functionalLine = QStringLiteral("Functional Context: Structural base");
    d.clarityTitle = QStringLiteral("Character Clarity");
    d.clarityLabel = QStringLiteral("Clear");
    d.complexityTitle = QStringLiteral("Character Complexity");
    d.complexityLabel = QStringLiteral("Simple");
    d.confidenceTitle = QStringLiteral("Character Confidence");
    d.confidenceLabel = QStringLiteral("High");
    d.primaryIssue = QStringLiteral("Lane evidence coverage is low.");
    d.detailsAvailable = true;
    d.viewDetailsText = QStringLiteral("View Character Details");
    d.accessibleSummary = QStringLiteral("Recipe Character. Marine fishmeal");
    return d;
}

} // namespace

// The card is created anew for each data row, which matters because it keeps some state between
// descriptions, as helpTooltipsKeptWhenEmpty() shows.
class TestRecipeCharacterSummaryCard : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_card = std::make_unique<RecipeCharacterSummaryCard>(); }
    void cleanup() { m_card.reset(); }

    void initialState();
    void invalidDescriptionHidesCard();
    void describedLines();
    void blankHeadlineIsHidden();
    void stateDescriptions_data();
    void stateDescriptions();
    void levelLines_data();
    void levelLines();
    void helpTooltipsKeptWhenEmpty();
    void changeButton_data();
    void changeButton();
    void buttonSignals();
    void helpRelatedAction();
    void languageChangeKeepsDescriptionTexts();

private:
    // Finds labels by object name; the result is null if no child label has that name.
    QLabel *label(const char *name) const { return m_card->findChild<QLabel *>(QString::fromLatin1(name)); }
    QPushButton *button(const char *name) const
    {
        return m_card->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    /** Texts of the description lines that are not hidden, headline first, title left out. */
    QStringList shownLines() const;

    std::unique_ptr<RecipeCharacterSummaryCard> m_card;
};

// Relies on isHidden(), which reports the flag set on the line itself and therefore works although
// most tests never show the card. The title is skipped by its object name, so the first entry is
// the headline or the state message.
QStringList TestRecipeCharacterSummaryCard::shownLines() const
{
    QStringList out;
    for (QLabel *line : m_card->findChildren<QLabel *>()) {
        if (line->objectName() != QLatin1String("recipeCharacterSummaryTitle") && !line->isHidden())
            out << line->text();
    }
    return out;
}

void TestRecipeCharacterSummaryCard::initialState()
{
    QCOMPARE(m_card->objectName(), QStringLiteral("recipesRecipeCharacterSummary"));
    QVERIFY(!m_card->isHidden());
    QCOMPARE(label("recipeCharacterSummaryTitle")->text(), QStringLiteral("Recipe Character"));
    // The prompt must stand alone: the other lines have no text yet and are hidden.
    QCOMPARE(shownLines(), QStringList{QStringLiteral("Select a recipe to view its character.")});
    QVERIFY(button("recipeCharacterViewDetailsButton")->isHidden());
    QVERIFY(button("recipeCharacterViewChangeButton")->isHidden());
    auto *frame = m_card->findChild<QFrame *>(QStringLiteral("recipeCharacterSummaryCard"));
    QVERIFY(frame);
    QCOMPARE(frame->property("card"), QVariant(true));
    // property() returns an invalid QVariant for a dynamic property that was never set, so this
    // asserts that the card has no "role" at all.
    QVERIFY(!m_card->property("role").isValid());
    QVERIFY(m_card->findChild<ContextHelpButton *>(QStringLiteral("recipeCharacterSummaryHelp")));
}

void TestRecipeCharacterSummaryCard::invalidDescriptionHidesCard()
{
    RecipeCharacterDescription d = described();
    // Everything else stays filled in, so the valid flag alone must hide the card.
    d.valid = false;
    m_card->setDescription(d);
    QVERIFY(m_card->isHidden());
    // Hiding is not final: the next valid description has to bring the card back without a call to
    // show().
    m_card->setDescription(described());
    QVERIFY(!m_card->isHidden());
}

void TestRecipeCharacterSummaryCard::describedLines()
{
    RecipeCharacterDescription d = described();
    // Names in description texts come from user data and must never be read as markup.
    d.headline = QStringLiteral("<b>Tom's</b> mix");
    m_card->setDescription(d);
    // Compares order as well as content. Each level line joins its title and label with a colon,
    // so "Character Clarity" and "Clear" become one line.
    QCOMPARE(shownLines(), (QStringList{d.headline, d.situation, d.supportingLine, d.accentLine, d.functionalLine,
                                        QStringLiteral("Character Clarity: Clear"),
                                        QStringLiteral("Character Complexity: Simple"),
                                        QStringLiteral("Character Confidence: High"), d.primaryIssue}));
    // Hidden labels are checked as well, because another description may put user text into them.
    for (QLabel *line : m_card->findChildren<QLabel *>())
        QVERIFY2(line->textFormat() == Qt::PlainText, qPrintable(line->text()));
    QPushButton *details = button("recipeCharacterViewDetailsButton");
    QVERIFY(!details->isHidden());
    QVERIFY(details->isEnabled());
    // The tooltip explains why the button is disabled, as stateDescriptions() checks, so an
    // enabled button must have none.
    QVERIFY(details->toolTip().isEmpty());
    QCOMPARE(m_card->accessibleName(), QStringLiteral("Recipe Character"));
    QCOMPARE(m_card->accessibleDescription(), d.accessibleSummary);
}

void TestRecipeCharacterSummaryCard::blankHeadlineIsHidden()
{
    RecipeCharacterDescription d = described();
    // Whitespace counts as blank when the card decides whether to show the line, but the label
    // still receives the text untrimmed.
    d.headline = QStringLiteral("   ");
    m_card->setDescription(d);
    QLabel *headline = label("recipeCharacterHeadline");
    QVERIFY(headline->isHidden());
    QCOMPARE(headline->text(), d.headline);
}

void TestRecipeCharacterSummaryCard::stateDescriptions_data()
{
    QTest::addColumn<bool>("hasRecipe");
    QTest::addColumn<bool>("hasIngredients");
    QTest::addColumn<bool>("updating");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("detailsShown");

    // The one state in which the details button is hidden; in the other rows it is shown but
    // disabled.
    QTest::addRow("no recipe") << false << false << false << RecipeCharacter::noRecipeText() << false;
    QTest::addRow("no ingredients") << true << false << false << RecipeCharacter::emptyRecipeText() << true;
    QTest::addRow("updating") << true << true << true << RecipeCharacter::updatingText() << true;
    QTest::addRow("metadata pending") << true << true << false << RecipeCharacter::metadataPendingText() << true;
}

void TestRecipeCharacterSummaryCard::stateDescriptions()
{
    QFETCH(bool, hasRecipe);
    QFETCH(bool, hasIngredients);
    QFETCH(bool, updating);
    QFETCH(QString, message);
    QFETCH(bool, detailsShown);

    RecipeCharacterDescriptionRequest request;
    request.hasRecipe = hasRecipe;
    request.hasIngredients = hasIngredients;
    request.updating = updating;
    // True for each row, including those named after another state. The first three rows therefore
    // also fix the precedence: a missing recipe, missing ingredients and a running update each win
    // over pending metadata.
    request.metadataPending = true;
    m_card->setDescription(RecipeCharacter::describe(request));

    QCOMPARE(shownLines(), QStringList{message});
    QPushButton *details = button("recipeCharacterViewDetailsButton");
    QCOMPARE(!details->isHidden(), detailsShown);
    // In the "no recipe" row the button is hidden, so its enabled state and tooltip are left
    // unchecked.
    if (detailsShown) {
        QVERIFY(!details->isEnabled());
        QCOMPARE(details->toolTip(), message);
    }
    QVERIFY(button("recipeCharacterViewChangeButton")->isHidden());
}

void TestRecipeCharacterSummaryCard::levelLines_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");

    QTest::addRow("title and label") << QStringLiteral("Character Clarity") << QStringLiteral("Mixed") << true
                                     << QStringLiteral("Character Clarity: Mixed");
    // The title decides whether the line is shown: a label without a title is hidden, while a
    // title without a label stays.
    QTest::addRow("no title hides a label") << QString() << QStringLiteral("Mixed") << false << QString();
    // The separator is kept even without a label, so the expected text ends in a colon and a
    // space.
    QTest::addRow("title without label") << QStringLiteral("Character Clarity") << QString() << true
                                         << QStringLiteral("Character Clarity: ");
}

void TestRecipeCharacterSummaryCard::levelLines()
{
    QFETCH(QString, title);
    QFETCH(QString, value);
    QFETCH(bool, shown);
    QFETCH(QString, text);

    RecipeCharacterDescription d = described();
    d.clarityTitle = title;
    d.clarityLabel = value;
    // Complexity and confidence keep their labels but lose their titles, so their lines must
    // disappear in each row. The final check looks for the complexity line.
    d.complexityTitle.clear();
    d.confidenceTitle.clear();
    m_card->setDescription(d);
    const QStringList lines = shownLines();
    // The hidden case searches for the label text "Mixed" inside the lines, so a line showing the
    // label without its title would also be caught.
    if (shown)
        QVERIFY2(lines.contains(text), qPrintable(lines.join(QLatin1Char('|'))));
    else
        QVERIFY2(lines.filter(value).isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY(!lines.contains(QStringLiteral("Character Complexity: Simple")));
}

void TestRecipeCharacterSummaryCard::helpTooltipsKeptWhenEmpty()
{
    RecipeCharacterDescription d = described();
    d.clarityHelp = QStringLiteral("Clarity is not a quality score.");
    m_card->setDescription(d);
    // Searches by text at each call instead of keeping a pointer. The cast gives both return
    // statements the type QLabel *, which the deduced return type of the lambda requires.
    auto clarityLine = [this] {
        for (QLabel *line : m_card->findChildren<QLabel *>()) {
            if (line->text().startsWith(QStringLiteral("Character Clarity")))
                return line;
        }
        return static_cast<QLabel *>(nullptr);
    };
    QVERIFY(clarityLine());
    QCOMPARE(clarityLine()->toolTip(), d.clarityHelp);
    // An empty help text must not clear the tooltip: the one from the previous description stays
    // in place on the same card.
    d.clarityHelp.clear();
    m_card->setDescription(d);
    QCOMPARE(clarityLine()->toolTip(), QStringLiteral("Clarity is not a quality score."));
}

void TestRecipeCharacterSummaryCard::changeButton_data()
{
    QTest::addColumn<bool>("hasVersionChange");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("shownCaption");

    QTest::addRow("change, view available") << true << true << QStringLiteral("Compare versions") << true
                                            << QStringLiteral("Compare versions");
    // An empty caption is replaced by the card's own "View Character Change".
    QTest::addRow("fallback caption") << true << true << QString() << true << QStringLiteral("View Character Change");
    // The caption is set on the button even while it is hidden.
    QTest::addRow("change, view not available") << true << false << QStringLiteral("Compare versions") << false
                                                << QStringLiteral("Compare versions");
    QTest::addRow("no change") << false << true << QString() << false << QStringLiteral("View Character Change");
}

void TestRecipeCharacterSummaryCard::changeButton()
{
    QFETCH(bool, hasVersionChange);
    QFETCH(bool, available);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QFETCH(QString, shownCaption);

    RecipeCharacterDescription d = described();
    d.hasVersionChange = hasVersionChange;
    d.versionChangeAvailable = available;
    d.viewChangeText = caption;
    d.versionChangeText = QStringLiteral("Since previous version: Slightly shifted");
    m_card->setDescription(d);
    QPushButton *change = button("recipeCharacterViewChangeButton");
    // The button needs both a version change and an available view to be shown.
    QCOMPARE(!change->isHidden(), shown);
    // Enabling follows availability alone, so in the "no change" row the button is hidden yet
    // enabled.
    QCOMPARE(change->isEnabled(), available);
    QCOMPARE(change->text(), shownCaption);
    // Holds for the "no change" row too: the line appears because it has text, whatever
    // hasVersionChange says.
    QVERIFY(shownLines().contains(d.versionChangeText));
}

void TestRecipeCharacterSummaryCard::buttonSignals()
{
    RecipeCharacterDescription d = described();
    // Both flags are needed, otherwise the change button would be hidden and there would be
    // nothing to click.
    d.hasVersionChange = true;
    d.versionChangeAvailable = true;
    m_card->setDescription(d);
    m_card->show();
    QSignalSpy details(m_card.get(), &RecipeCharacterSummaryCard::viewCharacterDetailsRequested);
    QSignalSpy change(m_card.get(), &RecipeCharacterSummaryCard::viewCharacterChangeRequested);
    QSignalSpy help(m_card.get(), &RecipeCharacterSummaryCard::helpRelatedActionRequested);

    // Each click must raise its own counter and leave the other one alone, which would expose two
    // buttons wired to the same signal. The help signal has to stay silent throughout.
    QTest::mouseClick(button("recipeCharacterViewChangeButton"), Qt::LeftButton);
    QCOMPARE(change.count(), 1);
    QCOMPARE(details.count(), 0);
    QTest::mouseClick(button("recipeCharacterViewDetailsButton"), Qt::LeftButton);
    QCOMPARE(details.count(), 1);
    QCOMPARE(change.count(), 1);
    QCOMPARE(help.count(), 0);
}

void TestRecipeCharacterSummaryCard::helpRelatedAction()
{
    QSignalSpy spy(m_card.get(), &RecipeCharacterSummaryCard::helpRelatedActionRequested);
    auto *help = m_card->findChild<ContextHelpButton *>();
    QVERIFY(help);
    // The call has to return while the dialog still exists, since the dialog is then looked up as
    // a child of the help button and clicked from here.
    help->showHelpDialog();
    auto *dialog = help->findChild<QDialog *>();
    QVERIFY(dialog);
    auto *related = dialog->findChild<QPushButton *>(QStringLiteral("contextHelpRelatedActionButton"));
    QVERIFY(related);
    QTest::mouseClick(related, Qt::LeftButton);
    // Waits with the event loop running, so the signal may also arrive some time after the click.
    QTRY_COMPARE(spy.count(), 1);
    // The card passes the chosen action on as the first argument of its own signal.
    QCOMPARE(spy.first().first().value<HelpRelatedAction>(), HelpRelatedAction::OpenCharacterDetails);
}

void TestRecipeCharacterSummaryCard::languageChangeKeepsDescriptionTexts()
{
    RecipeCharacterDescription d = described();
    // With no caption in the description the button uses the card's own text, which can follow the
    // language. A caption supplied by the description would be fixed text like the headline.
    d.viewDetailsText.clear();
    m_card->setDescription(d);
    MarkingTranslator translator("RecipeCharacter");
    // No new description follows, so each change checked below must come from the card's reaction
    // to the language switch.
    translator.install();
    QCOMPARE(label("recipeCharacterSummaryTitle")->text(), MarkingTranslator::marked(QStringLiteral("Recipe Character")));
    // The headline arrived as finished text and must not be touched, whereas the title, the
    // fallback caption and the accessible name belong to the card and are translated again.
    QCOMPARE(label("recipeCharacterHeadline")->text(), QStringLiteral("Marine fishmeal"));
    QCOMPARE(button("recipeCharacterViewDetailsButton")->text(),
             MarkingTranslator::marked(QStringLiteral("View Character Details")));
    QCOMPARE(m_card->accessibleName(), MarkingTranslator::marked(QStringLiteral("Recipe Character")));
    // Style sheets and hosts find the help button by the card's name, also after the switch.
    QTRY_VERIFY(m_card->findChild<ContextHelpButton *>(QStringLiteral("recipeCharacterSummaryHelp")));
}

QTEST_MAIN(TestRecipeCharacterSummaryCard)
#include "TestRecipeCharacterSummaryCard.moc"
