/*
 * Checks the quick-start dialog from the outside, by building it, finding its widgets in the
 * object tree and clicking its real buttons. The helper cards() turns the step frames into plain
 * Card values, and the card tests compare those with the expected texts. Every test builds its own
 * dialog, so no state passes from one to the next. The tests without a guide argument rely on the
 * built-in eight steps, while the blank-text test passes three steps of its own.
 */
#include "support/QuickStartGuide.h"
#include "ui/help/QuickStartDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct Card
{
    QString heading;
    QString description;
    QPushButton *button = nullptr;
};

// Finds the frames by object name at any depth, so renaming that object in the dialog makes this
// return an empty list. The button pointers still belong to the dialog and must not be used after
// it is gone.
QList<Card> cards(const QuickStartDialog &dialog)
{
    QList<Card> found;
    for (QFrame *frame : dialog.findChildren<QFrame *>(QStringLiteral("quickStartStepCard"))) {
        Card card;
        const QList<QLabel *> labels = frame->findChildren<QLabel *>();
        // value() yields a null pointer past the end of the list, so a card with fewer than two
        // labels gives an empty string. The heading has to come before the description among the
        // frame's children.
        card.heading = labels.value(0) ? labels.value(0)->text() : QString();
        card.description = labels.value(1) ? labels.value(1)->text() : QString();
        const QList<QPushButton *> buttons = frame->findChildren<QPushButton *>();
        card.button = buttons.isEmpty() ? nullptr : buttons.first();
        found << card;
    }
    return found;
}

} // namespace

/* The quick-start guide: its cards, the ids their buttons send and what a blank step shows. */
class TestQuickStartDialog : public QObject
{
    Q_OBJECT
private slots:
    void cardsOfTheGuide();
    void buttonsSendTheirIds_data();
    void buttonsSendTheirIds();
    void blankTextsLeaveOutTheirParts();
    void closeButtonCloses();
};

void TestQuickStartDialog::cardsOfTheGuide()
{
    QuickStartDialog dialog(nullptr);
    const QList<Card> shown = cards(dialog);
    QCOMPARE(shown.size(), 8);
    QCOMPARE(shown.first().heading, QStringLiteral("1. Explore ingredients"));
    QCOMPARE(shown.last().heading, QStringLiteral("8. Protect your data"));
    // The third and fifth cards share this button text although they send different ids,
    // my_recipes and diagnosis.
    QCOMPARE(shown.at(2).button->text(), QStringLiteral("Open My Recipes"));
    QCOMPARE(shown.at(4).button->text(), QStringLiteral("Open My Recipes"));
    for (const Card &card : shown)
        QVERIFY2(card.button && !card.description.isEmpty(), qPrintable(card.heading));
}

void TestQuickStartDialog::buttonsSendTheirIds_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("id");
    const QStringList ids{"catalog", "inventory", "my_recipes", "guided_builder", "diagnosis", "batches",
                          "production_log", "settings_data"};
    for (int i = 0; i < ids.size(); ++i)
        QTest::addRow("%d %s", i + 1, qPrintable(ids[i])) << i << ids[i];
}

void TestQuickStartDialog::buttonsSendTheirIds()
{
    QFETCH(int, card);
    QFETCH(QString, id);
    QuickStartDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A spy records only what is emitted after its construction, so it has to exist before the
    // click.
    QSignalSpy requested(&dialog, &QuickStartDialog::stepActionRequested);
    cards(dialog).at(card).button->click();
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().first().toString(), id);
    // The guide stays open behind the area it opened.
    QVERIFY(dialog.isVisible());
}

void TestQuickStartDialog::blankTextsLeaveOutTheirParts()
{
    QuickStartGuide guide;
    guide.intro = QStringLiteral("   ");
    guide.steps = {makeQuickStartStep("a", "First", "Text", "   "), makeQuickStartStep("b", "Second", " ", "Go"),
                   makeQuickStartStep("c", "Third", "More", QString())};
    QVERIFY(!guide.steps[0].hasAction);
    QVERIFY(guide.steps[1].hasAction);
    QuickStartDialog dialog(nullptr, guide);
    const QList<Card> shown = cards(dialog);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(0).heading, QStringLiteral("1. First"));
    QVERIFY(!shown.at(0).button);
    QCOMPARE(shown.at(1).heading, QStringLiteral("2. Second"));
    // Holds for a missing label as well as for an empty one, since cards() returns an empty string
    // for both.
    QVERIFY(shown.at(1).description.isEmpty());
    QCOMPARE(shown.at(1).button->text(), QStringLiteral("Go"));
    QCOMPARE(shown.at(2).heading, QStringLiteral("3. Third"));
    QVERIFY(!shown.at(2).button);
    // Rebuilding replaces the cards instead of adding to them.
    dialog.setGuide(quickStartGuide());
    // Appending would give 11 cards here. The count is taken without returning to the event loop,
    // so the three old frames must no longer be found once setGuide() returns.
    QCOMPARE(cards(dialog).size(), 8);
}

void TestQuickStartDialog::closeButtonCloses()
{
    QuickStartDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Close)->text(), QStringLiteral("Close"));
    buttons->button(QDialogButtonBox::Close)->click();
    QVERIFY(!dialog.isVisible());
    // Rejected is also the initial result of a QDialog, so the visibility check above is what
    // proves the closing.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestQuickStartDialog)
#include "TestQuickStartDialog.moc"
