/*
 * Feeds hand-built inputs to a shown ReferenceProfilePanel and checks it through its visible
 * labels, buttons and bars, its accessors and its signals. shownInput() builds the content from
 * row(), updateFromAnalysis() hands it to the panel, and the lookup helpers read back the result.
 * Those helpers call settle() first, because an update may replace widgets whose deletion is still
 * queued. They also count visible widgets alone, so a test has to show its panel before it
 * searches.
 */
#include "ui/reference/ReferenceProfilePanel.h"

#include "reference/ReferenceProfileSet.h"
#include "ui/reference/ReferenceTargetBar.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

/** Lets the layouts show their new rows and delete the replaced ones. */
void settle()
{
    QCoreApplication::processEvents();
    // processEvents() does not deliver deferred deletions posted at the current loop level, so
    // they are sent explicitly here; the null receiver means for all objects. Without this step
    // findChildren() could still return widgets already given up with deleteLater().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Derives the texts from the id so that a test can predict them: row("m4", 5) yields "Label m4"
// and "Status m4", which the panel joins as "Label m4 — Status m4".
ReferenceProfilePanelRow row(const QString &id, int displayStatus)
{
    ReferenceProfilePanelRow r;
    r.propertyId = id;
    r.label = QStringLiteral("Label ") + id;
    r.statusText = QStringLiteral("Status ") + id;
    r.displayStatus = displayStatus;
    r.actualPosition = 0.5;
    return r;
}

// Adds the strength rows before the data-needed rows and lists each id in the matching id list.
// shownInput(6, 5) gives s0 to s5 followed by m0 to m4, eleven rows in all. With at least one
// strength, rows[0] is s0, and detailFollowsRecipe() relies on that.
ReferenceProfilePanelInput shownInput(int strengths, int missing)
{
    ReferenceProfilePanelInput input;
    input.selection.profileId = QStringLiteral("balanced");
    input.selection.status = ReferenceSelectionStatus::Active;
    input.profile = ReferenceProfile();
    // The angle brackets are deliberate content: namesShowLiterally() looks for this exact text on
    // a label.
    input.content.displayName = QStringLiteral("Balanced <all-round>");
    for (int i = 0; i < strengths; ++i) {
        input.content.rows << row(QStringLiteral("s%1").arg(i), 0);
        input.content.strengthPropertyIds << QStringLiteral("s%1").arg(i);
    }
    for (int i = 0; i < missing; ++i) {
        input.content.rows << row(QStringLiteral("m%1").arg(i), 5);
        input.content.dataNeededPropertyIds << QStringLiteral("m%1").arg(i);
    }
    return input;
}

// Returns null when no visible button has exactly this text, and the tests use that to assert
// absence. isVisible() is also false while a parent is hidden, so on a panel that was not shown
// this finds nothing.
QPushButton *buttonWithText(QWidget *root, const QString &text)
{
    settle();
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

/** Bars the panel shows. */
int liveBars(QWidget *root)
{
    // Settling first keeps bars of replaced rows out of the count.
    settle();
    int n = 0;
    for (ReferenceTargetBar *bar : root->findChildren<ReferenceTargetBar *>())
        n += bar->isVisible() ? 1 : 0;
    return n;
}

// Compares the whole text, so a row is found by its complete "label — status" line and not by a
// part of it.
bool hasLabel(QWidget *root, const QString &text)
{
    settle();
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text && label->isVisible())
            return true;
    }
    return false;
}

} // namespace

// QtTest runs the private slots in the order of their declaration. Each one builds its own panel,
// so no state passes from one test to the next.
class TestReferenceProfilePanel : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void showAllSurvivesUpdates();
    void suggestionSignal();
    void requestSignals();
    void detailFollowsRecipe();
    void namesShowLiterally();
};

void TestReferenceProfilePanel::initialState()
{
    ReferenceProfilePanel panel;
    panel.show();
    QCOMPARE(panel.state().nameText, QStringLiteral("No reference profile selected"));
    QVERIFY(hasLabel(&panel, QStringLiteral("No reference profile selected")));
    QVERIFY(buttonWithText(&panel, QStringLiteral("Choose profile")));
    // The clear button stays visible but disabled without a selection, whereas the three buttons
    // checked next must not be visible at all.
    QVERIFY(!buttonWithText(&panel, QStringLiteral("Clear profile"))->isEnabled());
    QVERIFY(!buttonWithText(&panel, QStringLiteral("Show all properties")));
    QVERIFY(!buttonWithText(&panel, QStringLiteral("Use suggestion")));
    QVERIFY(!buttonWithText(&panel, QStringLiteral("Review update")));
    QVERIFY(panel.detailText().isEmpty());
    QCOMPARE(liveBars(&panel), 0);
}

// Collapsed, the panel shows four of the six strengths and three of the five data-needed rows;
// expanded, it shows all of them. Only the strengths have bars, so the expanded count is 6 and not
// 11.
void TestReferenceProfilePanel::showAllSurvivesUpdates()
{
    ReferenceProfilePanel panel;
    panel.show();
    panel.updateFromAnalysis(shownInput(6, 5));
    QCOMPARE(liveBars(&panel), 4);
    // This pointer is used again after the next update, so the panel has to keep the same button
    // and change its text rather than create a new one.
    QPushButton *showAll = buttonWithText(&panel, QStringLiteral("Show all properties"));
    QVERIFY(showAll);
    showAll->click();
    QVERIFY(panel.showAllProperties());
    QCOMPARE(showAll->text(), QStringLiteral("Show fewer properties"));
    QCOMPARE(liveBars(&panel), 6);
    QVERIFY(hasLabel(&panel, QStringLiteral("Label m4 — Status m4")));

    // Equal content arrives a second time: a refresh must not fold the list the user has opened.
    panel.updateFromAnalysis(shownInput(6, 5));
    QCOMPARE(liveBars(&panel), 6);
    QCOMPARE(showAll->text(), QStringLiteral("Show fewer properties"));

    showAll->click();
    QCOMPARE(liveBars(&panel), 4);
    // m3 hidden and m2 still shown pins the collapsed limit at three data-needed rows.
    QVERIFY(!hasLabel(&panel, QStringLiteral("Label m3 — Status m3")));
    QVERIFY(hasLabel(&panel, QStringLiteral("Label m2 — Status m2")));
}

void TestReferenceProfilePanel::suggestionSignal()
{
    ReferenceProfile popup;
    popup.profileId = QStringLiteral("popup");
    popup.displayName = QStringLiteral("Pop-up");
    // Declared before the panel, which gets its address, so the set is destroyed after the panel.
    ReferenceProfileSet set;
    set.setProfiles({popup});

    ReferenceProfilePanel panel;
    panel.show();
    panel.setProfileSet(&set);
    ReferenceProfilePanelInput input;
    ReferenceProfileSuggestion first, second;
    first.profileId = QStringLiteral("popup");
    second.profileId = QStringLiteral("balanced");
    // The first suggestion is the one offered. It carries just an id, so the "Pop-up" in the label
    // has to come from the profile set; "balanced" is not in that set.
    input.suggestions = {first, second};
    panel.updateFromAnalysis(input);
    QVERIFY(hasLabel(&panel, QStringLiteral("Suggested: Pop-up")));

    // A spy records emissions from its construction on, so it has to exist before the click.
    QSignalSpy spy(&panel, &ReferenceProfilePanel::acceptSuggestionRequested);
    QPushButton *use = buttonWithText(&panel, QStringLiteral("Use suggestion"));
    QVERIFY(use);
    use->click();
    QCOMPARE(spy.count(), 1);
    // The first argument of the first emission: the signal carries the profile id, not the display
    // name.
    QCOMPARE(spy.first().first().toString(), QStringLiteral("popup"));
}

void TestReferenceProfilePanel::requestSignals()
{
    ReferenceProfilePanel panel;
    panel.show();
    ReferenceProfilePanelInput input = shownInput(1, 0);
    // This status is what brings up "Review update"; initialState() shows the button missing
    // without it.
    input.selection.status = ReferenceSelectionStatus::ProfileUpdated;
    panel.updateFromAnalysis(input);

    QSignalSpy choose(&panel, &ReferenceProfilePanel::chooseProfileRequested);
    QSignalSpy clear(&panel, &ReferenceProfilePanel::clearProfileRequested);
    QSignalSpy library(&panel, &ReferenceProfilePanel::manageLibraryRequested);
    QSignalSpy review(&panel, &ReferenceProfilePanel::acknowledgeUpdateRequested);
    buttonWithText(&panel, QStringLiteral("Change profile"))->click();
    buttonWithText(&panel, QStringLiteral("Clear profile"))->click();
    buttonWithText(&panel, QStringLiteral("Reference Profile Library"))->click();
    buttonWithText(&panel, QStringLiteral("Review update"))->click();
    // The counts are read after all four clicks, so a button that also emitted another one's
    // signal would raise that count to 2.
    QCOMPARE(choose.count(), 1);
    QCOMPARE(clear.count(), 1);
    QCOMPARE(library.count(), 1);
    QCOMPARE(review.count(), 1);
}

// The open detail belongs to a property id, not to a row's position or text. The test takes it
// through a changed row, a missing row and a missing profile.
void TestReferenceProfilePanel::detailFollowsRecipe()
{
    ReferenceProfilePanel panel;
    panel.show();
    panel.updateFromAnalysis(shownInput(2, 0));
    // Both rows may offer such a button; the first visible one found has to be that of s0.
    QPushButton *details = buttonWithText(&panel, QStringLiteral("Details"));
    QVERIFY(details);
    details->click();
    QVERIFY(panel.detailText().startsWith(QStringLiteral("<b>Label s0</b>")));

    // The same property in the next refresh: the detail is rebuilt from the new row.
    ReferenceProfilePanelInput next = shownInput(2, 0);
    // The id stays "s0" and just the label changes, so the detail can be found again by id and
    // must show the new text.
    next.content.rows[0].label = QStringLiteral("Renamed s0");
    panel.updateFromAnalysis(next);
    QVERIFY(panel.detailText().startsWith(QStringLiteral("<b>Renamed s0</b>")));

    // A recipe whose profile lacks that property drops the stale detail.
    panel.updateFromAnalysis(shownInput(0, 1));
    QVERIFY(panel.detailText().isEmpty());

    // Opens the detail again, since the step above emptied it; otherwise the last check would pass
    // without testing anything.
    panel.updateFromAnalysis(shownInput(2, 0));
    buttonWithText(&panel, QStringLiteral("Details"))->click();
    QVERIFY(!panel.detailText().isEmpty());
    // Switching to a recipe without a profile clears the detail too.
    panel.updateFromAnalysis(ReferenceProfilePanelInput());
    QVERIFY(panel.detailText().isEmpty());
    QCOMPARE(liveBars(&panel), 0);
}

void TestReferenceProfilePanel::namesShowLiterally()
{
    ReferenceProfilePanel panel;
    panel.show();
    panel.updateFromAnalysis(shownInput(1, 0));
    bool found = false;
    for (QLabel *label : panel.findChildren<QLabel *>()) {
        // With automatic format detection Qt could take "<all-round>" for a tag and drop it from
        // the display, so the label has to be set to plain text explicitly.
        if (label->text() == QStringLiteral("Balanced <all-round>")) {
            found = true;
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
    // Without this check the test would pass when no label carries the name.
    QVERIFY(found);
}

QTEST_MAIN(TestReferenceProfilePanel)
#include "TestReferenceProfilePanel.moc"
